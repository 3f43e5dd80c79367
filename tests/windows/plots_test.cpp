// SPDX-License-Identifier: GPL-3.0-or-later
// The program's plots as drawn on screen: every number of an axis stands at its tick, and every
// legend entry's swatch shows the colour of what it names, in the course plot and in the class's
// funnel. A number drawn off its tick, or two legend entries swapped, shows here.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "window_test_support.h"
#include "windows/klasresultaat/trechter_plot.h"
#include "windows/onderzoek/onderzoek_plot.h"
#include "windows/onderzoek/onderzoek_window.h"
#include "windows/verloop/verloop_plot.h"

#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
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
    void courseBandLineAndCurveShowInTheirColours_data();
    void courseBandLineAndCurveShowInTheirColours();
    void histogramShowsBarsTheExactLineAndItsMarks();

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
    if (auto* onderzoek = qobject_cast<OnderzoekPlot*>(view))
        return onderzoek->geometry();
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

// Whether the colour shows within a pixel of the point, given in the plot's units.
bool showsAround(const QImage& image, QPointF point, QColor colour)
{
    const QPoint centre = (point * image.devicePixelRatio()).toPoint();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (near(image.pixelColor(centre + QPoint(dx, dy)), colour))
                return true;
    return false;
}

QColor at(const QImage& image, QPointF point)
{
    return image.pixelColor((point * image.devicePixelRatio()).toPoint());
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    const double t =
        length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// How far the point lies from the curve's ink, in the plot's units.
double distanceToCurve(const plot::Curve& curve, QPointF p)
{
    double nearest = 1e9;
    for (std::size_t i = 0; i + 1 < curve.points.size(); ++i)
        nearest =
            std::min(nearest, distanceToSegment(p, {curve.points[i].x, curve.points[i].y},
                                                {curve.points[i + 1].x, curve.points[i + 1].y}));
    for (const plot::Point& point : curve.points)
        nearest = std::min(nearest, std::hypot(p.x() - point.x, p.y() - point.y));
    for (const plot::Rect& step : curve.steps) {
        const double dx = std::max({step.left - p.x(), 0.0, p.x() - step.left - step.width});
        const double dy = std::max({step.top - p.y(), 0.0, p.y() - step.top - step.height});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    return nearest - curve.lineWidth / 2;
}

// The points where the curve's ink lies, to look for its colour.
std::vector<QPointF> curveInk(const plot::Curve& curve)
{
    std::vector<QPointF> ink;
    for (const plot::Point& point : curve.points)
        ink.emplace_back(point.x, point.y);
    for (const plot::Rect& step : curve.steps)
        ink.emplace_back(step.left + step.width / 2, step.top + step.height / 2);
    return ink;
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
    if (name.startsWith(QLatin1String("Onderzoeksgrafiek"))) {
        TForm5* form5 = &windows->program.form5();
        form5->show();
        if (!QTest::qWaitForWindowExposed(form5))
            qFatal("the window for the questions after the lesson is not shown");
        if (name.endsWith(QLatin1String("histogram"))) {
            auto* vraag = windowTest::child<QComboBox>(form5, "Vraag");
            vraag->setFocus();
            while (vraag->currentText() != QLatin1String("Eerste gedeelde verjaardag"))
                QTest::keyClick(vraag, Qt::Key_Down);
        }
        QTest::mouseClick(
            windowTest::child<QPushButton>(
                form5, name.endsWith(QLatin1String("histogram")) ? "Trek10000" : "Trek100"),
            Qt::LeftButton);
        return windowTest::child<PlotView>(form5, "Onderzoeksgrafiek");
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
        QVERIFY2(near(shown, wanted), qPrintable(QStringLiteral("%1: %2, expected %3")
                                                     .arg(QString::fromStdString(entry.label.text),
                                                          shown.name(), wanted.name())));
    }
}

void PlotsTest::courseBandLineAndCurveShowInTheirColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("course window") << "Grafiek";
    QTest::addRow("Form5's course") << "Onderzoeksgrafiek";
}

// The band around the exact chance in its colour between its edges and not outside them, the
// exact chance's line across, and the course along its points, each where the curve's ink and the
// others' leave it to be seen.
void PlotsTest::courseBandLineAndCurveShowInTheirColours()
{
    QFETCH(QString, name);
    PlotView* view = plot(name);
    QApplication::processEvents();
    const QImage image = view->picture();
    const plot::Plot geometry = geometryOf(view);
    const plot::Curve curve = name == QLatin1String("Grafiek")
                                  ? static_cast<VerloopPlot*>(view)->curve(geometry)
                                  : static_cast<OnderzoekPlot*>(view)->curve(geometry);
    const PlotColours& colours = view->colours();
    QVERIFY(geometry.chanceLine);
    const double chanceY = geometry.chanceLine->from.y;
    QCOMPARE(geometry.chanceLine->to.y, chanceY);
    QVERIFY(!geometry.bandUpper.empty());
    QCOMPARE(geometry.bandUpper.size(), geometry.bandLower.size());
    const double clear = geometry.lineWidth + 2;
    int inside = 0;
    int outside = 0;
    for (std::size_t i = 1; i + 1 < geometry.bandUpper.size(); ++i) {
        const plot::Point upper = geometry.bandUpper[i];
        const plot::Point lower = geometry.bandLower[i];
        for (const double edge : {upper.y, lower.y}) {
            // A quarter of the way in from the edge to the line, and as far outside the edge.
            const double depth = (chanceY - edge) / 2;
            if (std::abs(depth) < 2 * clear)
                continue;
            for (const double y : {edge + depth, edge - depth}) {
                const QPointF point(upper.x, y);
                if (distanceToCurve(curve, point) < clear || y < geometry.area.top ||
                    y > geometry.area.bottom())
                    continue;
                const bool in = y == edge + depth;
                QVERIFY2((distance(at(image, point), colours.band) < 24) == in,
                         qPrintable(QStringLiteral("%1 the band at (%2, %3): %4")
                                        .arg(in ? "in" : "outside")
                                        .arg(point.x())
                                        .arg(point.y())
                                        .arg(at(image, point).name())));
                ++(in ? inside : outside);
            }
        }
    }
    QVERIFY2(inside >= 5 && outside >= 5,
             qPrintable(QStringLiteral("%1 in, %2 out").arg(inside).arg(outside)));
    // The exact chance's line.
    int onLine = 0;
    for (double x = geometry.chanceLine->from.x + clear; x < geometry.chanceLine->to.x - clear;
         x += 3) {
        if (distanceToCurve(curve, {x, chanceY}) < clear)
            continue;
        QVERIFY2(showsAround(image, {x, chanceY}, colours.chance), qPrintable(QString::number(x)));
        ++onLine;
    }
    QVERIFY2(onLine >= 10, qPrintable(QString::number(onLine)));
    // The course, where it is clear of the line.
    int onCurve = 0;
    for (const QPointF& point : curveInk(curve)) {
        if (std::abs(point.y() - chanceY) < clear)
            continue;
        QVERIFY2(showsAround(image, point, colours.curve),
                 qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
        ++onCurve;
    }
    QVERIFY(onCurve >= 10);
}

// Form5's histogram: a bar in the curve's colour at each bin with counts, the exact distribution
// over them as a line in the chance's colour, and a mark at each of its points, wider than the
// line, so the mark shows above and below a point where the line runs nearly level.
void PlotsTest::histogramShowsBarsTheExactLineAndItsMarks()
{
    auto* view = static_cast<OnderzoekPlot*>(plot(QStringLiteral("Onderzoeksgrafiek histogram")));
    QApplication::processEvents();
    const QImage image = view->picture();
    const plot::Histogram histogram = view->histogram();
    const PlotColours& colours = view->colours();
    QVERIFY(histogram.bars.size() > 20);
    int bars = 0;
    for (const plot::Rect& bar : histogram.bars) {
        if (bar.height < 8)
            continue;
        const QPointF middle(bar.left + bar.width / 2, bar.top + bar.height - 3);
        QVERIFY2(near(at(image, middle), colours.curve), qPrintable(at(image, middle).name()));
        ++bars;
    }
    QVERIFY(bars > 10);
    QCOMPARE(static_cast<std::int64_t>(histogram.exact.size()), histogram.bins);
    const double halfLine = histogram.plot.lineWidth / 2;
    QVERIFY(histogram.markRadius > halfLine + 1);
    int marks = 0;
    for (std::size_t i = 0; i < histogram.exact.size(); ++i) {
        const plot::Point point = histogram.exact[i];
        QVERIFY(showsAround(image, {point.x, point.y}, colours.chance));
        // How far the line reaches above and below the point, by its steepest side.
        double slope = 0;
        for (const std::size_t j : {i - 1, i + 1})
            if (j < histogram.exact.size())
                slope = std::max(slope, std::abs((histogram.exact[j].y - point.y) /
                                                 (histogram.exact[j].x - point.x)));
        const double line = halfLine * std::hypot(1.0, slope);
        // Above and below, the pixel whose middle lies past the line but well within the mark.
        const qreal ratio = image.devicePixelRatio();
        const QPointF centre = QPointF(point.x, point.y) * ratio;
        bool checked = false;
        for (const int side : {-1, 1}) {
            for (int row = static_cast<int>(std::floor(centre.y())) - 4 * static_cast<int>(ratio);
                 row <= centre.y() + 4 * ratio; ++row) {
                const double away = side * (row + 0.5 - centre.y());
                // Not where the axis is drawn over the marks of the smallest chances.
                if (away < (line + 0.6) * ratio || away > (histogram.markRadius - 0.6) * ratio ||
                    row + 1 > (histogram.plot.area.bottom() - 1) * ratio)
                    continue;
                const QColor shown =
                    image.pixelColor(static_cast<int>(std::floor(centre.x())), row);
                QVERIFY2(
                    near(shown, colours.chance),
                    qPrintable(QStringLiteral("no mark at bin %1: %2").arg(i).arg(shown.name())));
                checked = true;
            }
        }
        if (!checked)
            continue;
        ++marks;
    }
    QVERIFY2(marks >= 5, qPrintable(QString::number(marks)));
    // The line between the marks.
    int between = 0;
    for (std::size_t i = 0; i + 1 < histogram.exact.size(); ++i) {
        const QPointF from(histogram.exact[i].x, histogram.exact[i].y);
        const QPointF to(histogram.exact[i + 1].x, histogram.exact[i + 1].y);
        const QPointF middle = (from + to) / 2;
        if (QLineF(from, to).length() < 2 * histogram.markRadius + 2 ||
            middle.y() > histogram.plot.area.bottom() - 2)
            continue;
        QVERIFY2(showsAround(image, middle, colours.chance), qPrintable(QString::number(i)));
        ++between;
    }
    QVERIFY2(between >= 5, qPrintable(QString::number(between)));
}

QTEST_MAIN(PlotsTest)
#include "plots_test.moc"
