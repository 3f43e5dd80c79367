// SPDX-License-Identifier: GPL-3.0-or-later
// The class's funnel: beside a dot that several runs share, the count the engine lays out stands
// in the plot's ink; a dot of one run has none.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/klasresultaat/klasvenster.h"
#include "engine/klasresultaat/trechter.h"
#include "window_test_support.h"
#include "windows/klasresultaat/trechter_plot.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

class TrechterPlotTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void countsStandBesideSharedDots_data();
    void countsStandBesideSharedDots();
};

namespace {

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// Pixels of the ink within the area, given in the plot's units: near its colour, so that neither
// the paper nor P(n)'s line, which may pass beside the dot, counts.
int inkPixels(const QImage& image, QRectF area, QColor ink)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels =
        QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect() & image.rect();
    int found = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            found += distance(image.pixelColor(x, y), ink) < 150;
    return found;
}

// Seeds of runs of ten groups of 23: three with the same number favourable, and one other.
struct Zaden {
    std::vector<std::uint32_t> zelfde;
    std::uint32_t anders = 0;
};

Zaden ZoekZaden()
{
    Zaden zaden;
    const std::int64_t doel = Naspelen(23, 10, 1u);
    for (std::uint32_t zaad = 1; zaden.zelfde.size() < 3 || zaden.anders == 0; ++zaad) {
        if (Naspelen(23, 10, zaad) == doel) {
            if (zaden.zelfde.size() < 3)
                zaden.zelfde.push_back(zaad);
        } else if (zaden.anders == 0) {
            zaden.anders = zaad;
        }
    }
    return zaden;
}

std::string Code(std::uint32_t zaad)
{
    return DeelcodeTekst({23, 10, Naspelen(23, 10, zaad), zaad});
}

} // namespace

void TrechterPlotTest::initTestCase()
{
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void TrechterPlotTest::countsStandBesideSharedDots_data()
{
    QTest::addColumn<int>("gedeeld"); // how many runs share the first one's dot
    QTest::addRow("three on one dot") << 3;
    QTest::addRow("every dot its own") << 1;
}

void TrechterPlotTest::countsStandBesideSharedDots()
{
    QFETCH(int, gedeeld);
    const Zaden zaden = ZoekZaden();
    std::string codes = Code(zaden.anders) + "\n";
    for (int i = 0; i < gedeeld; ++i)
        codes += Code(zaden.zelfde[static_cast<std::size_t>(i)]) + "\n";

    windowTest::ProgramWindows windows;
    TForm4* klas = windows.klas();
    klas->show();
    QVERIFY(QTest::qWaitForWindowExposed(klas));
    windowTest::child<QPlainTextEdit>(klas, "Codes")->setPlainText(QString::fromStdString(codes));
    QTest::mouseClick(windowTest::child<QPushButton>(klas, "Toevoegen"), Qt::LeftButton);
    QTRY_VERIFY(klas->controller().AllesNagespeeld());
    QTRY_COMPARE(klas->controller().TrechterGegevens().runs.size(),
                 static_cast<std::size_t>(gedeeld + 1));

    auto* view = windowTest::child<TrechterPlot>(klas, "Trechter");
    QApplication::processEvents();
    const QImage image = view->picture();
    const plot::Plot geometry = view->geometry();
    const Trechter trechter = klas->controller().TrechterGegevens();
    const std::vector<Telling> tellingen = TrechterTellingen(geometry, trechter);
    // Right of the first run's dot, as high as a line of text.
    const plot::Point stip =
        geometry.at(10, 10.0 * static_cast<double>(Naspelen(23, 10, zaden.zelfde[0])));
    const double radius = plot::RunMarks(geometry, trechter.runs).radius;
    const QRectF naast(stip.x + radius + 1, stip.y - geometry.fontPixels / 2.0,
                       geometry.fontPixels * 2.0, geometry.fontPixels);
    const int inkt = inkPixels(image, naast, view->colours().ink);
    if (gedeeld > 1) {
        QCOMPARE(tellingen.size(), std::size_t{1});
        QCOMPARE(tellingen[0].tekst, std::string("3×"));
        QVERIFY2(inkt > 10, qPrintable(QString::number(inkt)));
    } else {
        QVERIFY(tellingen.empty());
        QCOMPARE(inkt, 0);
    }
}

// A screen that holds the class window at its designed size.
int main(int argc, char** argv)
{
    return windowTest::runOnScreens<TrechterPlotTest>(
        R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 2400, "height": 1600}]})", argc,
        argv);
}

#include "trechter_plot_test.moc"
