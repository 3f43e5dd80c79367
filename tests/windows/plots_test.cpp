// SPDX-License-Identifier: GPL-3.0-or-later
// The program's plots as drawn on screen: every number of an axis stands at its tick, and every
// legend entry's swatch shows the colour of what it names, in the course plot and in the class's
// funnel. A number drawn off its tick, or two legend entries swapped, shows here.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "window_test_support.h"
#include "windows/klasresultaat/trechter_plot.h"
#include "windows/verloop/verloop_plot.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

class PlotsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void numbersStandAtTheirTicks_data();
    void numbersStandAtTheirTicks();
    void legendSwatchesShowWhatTheyName_data();
    void legendSwatchesShowWhatTheyName();

private:
    // The plot named, shown with something in it.
    PlotView* plot(const QString& name);

    std::unique_ptr<windowTest::ProgramWindows> windows;
};

namespace {

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

plot::Plot geometryOf(PlotView* view)
{
    if (auto* verloop = qobject_cast<VerloopPlot*>(view))
        return verloop->geometry();
    return static_cast<TrechterPlot*>(view)->geometry();
}

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// The box, in the plot's units, of the ink within the area given in them: the pixels nearer the
// ink's colour than the paper's, as small text is smoothed.
QRectF inkIn(const QImage& image, QRectF area, QColor ink, QColor paper)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels =
        QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect() & image.rect();
    QRect found;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (distance(image.pixelColor(x, y), ink) < distance(image.pixelColor(x, y), paper))
                found |= QRect(x, y, 1, 1);
    return QRectF(QPointF(found.topLeft()) / ratio, QSizeF(found.size()) / ratio);
}

} // namespace

void PlotsTest::initTestCase()
{
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void PlotsTest::init()
{
    windows = std::make_unique<windowTest::ProgramWindows>(windowTest::kSeed);
}

void PlotsTest::cleanup()
{
    windows.reset();
}

PlotView* PlotsTest::plot(const QString& name)
{
    if (name == QLatin1String("Grafiek")) {
        TForm3* course = windows->progress();
        course->show();
        if (!QTest::qWaitForWindowExposed(course))
            qFatal("the course window is not shown");
        for (int batch = 0; batch < 3; ++batch)
            QTest::mouseClick(windowTest::child<QPushButton>(course, "Trek1000"), Qt::LeftButton);
        return windowTest::child<PlotView>(course, "Grafiek");
    }
    TForm4* klas = windows->klas();
    klas->show();
    if (!QTest::qWaitForWindowExposed(klas))
        qFatal("the class window is not shown");
    std::string codes;
    for (std::uint32_t zaad = 1; zaad <= 12; ++zaad) {
        const std::int64_t groepen = 100 * zaad;
        codes += DeelcodeTekst({23, groepen, Naspelen(23, groepen, zaad), zaad}) + "\n";
    }
    windowTest::child<QPlainTextEdit>(klas, "Codes")->setPlainText(QString::fromStdString(codes));
    QTest::mouseClick(windowTest::child<QPushButton>(klas, "Toevoegen"), Qt::LeftButton);
    return windowTest::child<PlotView>(klas, "Trechter");
}

void PlotsTest::numbersStandAtTheirTicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("course plot") << "Grafiek";
    QTest::addRow("class's funnel") << "Trechter";
}

void PlotsTest::numbersStandAtTheirTicks()
{
    QFETCH(QString, name);
    PlotView* view = plot(name);
    QApplication::processEvents();
    const QImage image = view->picture();
    const plot::Plot geometry = geometryOf(view);
    const QColor ink = view->colours().ink;
    const plot::Rect& area = geometry.area;
    QVERIFY(geometry.xTicks.size() >= 3);

    // Below the axis, between the middles to the neighbouring ticks, the number's ink is centred on
    // its tick.
    const double spacing = geometry.xTicks[1].position - geometry.xTicks[0].position;
    for (const plot::Tick& tick : geometry.xTicks) {
        const QRectF strip(tick.position - spacing / 2, area.bottom() + geometry.tickLength + 1,
                           spacing, geometry.fontPixels * 1.5);
        const QRectF found = inkIn(image, strip, ink, view->colours().background);
        QVERIFY2(!found.isEmpty(), tick.label.text.c_str());
        QVERIFY2(std::abs(found.center().x() - tick.position) <= 2,
                 qPrintable(QStringLiteral("%1 at %2, its tick at %3")
                                .arg(QString::fromStdString(tick.label.text))
                                .arg(found.center().x())
                                .arg(tick.position)));
    }
    // Left of the axis, the percentage's ink is centred on its tick's height.
    const double rows = geometry.yTicks[0].position - geometry.yTicks[1].position;
    for (const plot::Tick& tick : geometry.yTicks) {
        // Above the area stands the legend, which the strip of the top number leaves out: a digit
        // reaches some 0.4 of the font's size above its middle.
        const double top = tick.position - std::min(rows / 2, geometry.fontPixels * 0.6);
        const QRectF strip(0, top, area.left - geometry.tickLength - 1,
                           tick.position + rows / 2 - top);
        const QRectF found = inkIn(image, strip, ink, view->colours().background);
        QVERIFY2(!found.isEmpty(), tick.label.text.c_str());
        QVERIFY2(std::abs(found.center().y() - tick.position) <= 2,
                 qPrintable(QStringLiteral("%1 at %2, its tick at %3")
                                .arg(QString::fromStdString(tick.label.text))
                                .arg(found.center().y())
                                .arg(tick.position)));
    }
}

void PlotsTest::legendSwatchesShowWhatTheyName_data()
{
    numbersStandAtTheirTicks_data();
}

void PlotsTest::legendSwatchesShowWhatTheyName()
{
    QFETCH(QString, name);
    PlotView* view = plot(name);
    QApplication::processEvents();
    const QImage image = view->picture();
    const plot::Plot geometry = geometryOf(view);
    const PlotColours& colours = view->colours();
    QVERIFY(geometry.legend.size() >= 3);
    for (const plot::LegendEntry& entry : geometry.legend) {
        const QColor wanted = entry.role == plot::Role::Curve    ? colours.curve
                              : entry.role == plot::Role::Chance ? colours.chance
                              : entry.role == plot::Role::Band   ? colours.band
                              : entry.role == plot::Role::Run    ? colours.run
                                                                 : colours.pooled;
        const QPointF centre(entry.swatch.left + entry.swatch.width / 2,
                             entry.swatch.top + entry.swatch.height / 2);
        const QColor shown = image.pixelColor((centre * image.devicePixelRatio()).toPoint());
        QVERIFY2(near(shown, wanted),
                 qPrintable(QStringLiteral("%1: %2, expected %3")
                                .arg(QString::fromStdString(entry.label.text), shown.name(),
                                     wanted.name())));
    }
}

QTEST_MAIN(PlotsTest)
#include "plots_test.moc"
