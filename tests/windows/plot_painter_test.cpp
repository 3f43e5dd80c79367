// SPDX-License-Identifier: GPL-3.0-or-later
// The painter strokes the geometry it is handed, wherever that puts things: a plot made up here,
// with a band that no formula gives, must show each part where it says.
#include "windows/plots/plot_painter.h"
#include "windows/program/application.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

class PlotPainterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void strokesWhatItIsGiven_data();
    void strokesWhatItIsGiven();

private:
    static bool near(QColor a, QColor b)
    {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <
               40;
    }
    // Whether the colour shows within half a unit of the point: thin lines fall on whole pixels.
    template <typename At> static bool showsNear(At at, qreal x, qreal y, QColor colour)
    {
        for (qreal dy : {-0.5, 0.0, 0.5})
            for (qreal dx : {-0.5, 0.0, 0.5})
                if (near(at(x + dx, y + dy), colour))
                    return true;
        return false;
    }
};

void PlotPainterTest::initTestCase()
{
    application::prepare(*qApp);
}

void PlotPainterTest::strokesWhatItIsGiven_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addRow("plain screen") << qreal(1);
    QTest::addRow("screen scaled by 2") << qreal(2);
}

void PlotPainterTest::strokesWhatItIsGiven()
{
    QFETCH(qreal, ratio);
    plot::Plot given;
    given.fontPixels = 14;
    given.lineWidth = 4;
    given.pixelRatio = ratio;
    given.area = {60, 40, 500, 300};
    // A band from y 100 to 200 at the left, narrowing to 140..160, its edges straight lines.
    given.bandUpper = {{60, 100}, {310, 120}, {560, 140}};
    given.bandLower = {{60, 200}, {310, 180}, {560, 160}};
    given.chanceLine = plot::Line{{60, 300}, {560, 300}};
    given.grid = {{{60, 70.2}, {560, 70.2}}, {{450.4, 40}, {450.4, 340}}};
    given.axes = {{{60, 340}, {60, 40}}, {{60, 340}, {560, 340}}};
    given.yTicks = {{50, 300, {{52, 300}, {60, 300}}, {"50 %", {10, 305}}}};
    given.xTitle = {"aantal groepen", {250, 380}};
    given.description = {{"beschrijving", {10, 20}}};

    plot::Curve steps;
    steps.shape = plot::Curve::Shape::Steps;
    steps.steps = {{100, 250, 4, 30}, {100, 250, 60, 4}, {160, 220, 4, 34}};
    plot::Curve line;
    line.shape = plot::Curve::Shape::Polyline;
    line.lineWidth = 4;
    line.points = {{300, 60}, {500, 60}, {500, 90}};

    const PlotColours colours = PlotColours::standard();
    QImage image(QSize(600, 400) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        const PlotPainter stroker(given.fontPixels);
        stroker.paintBackground(painter, QRectF(0, 0, 600, 400), given, colours);
        stroker.paintCurve(painter, steps, colours.curve);
        stroker.paintCurve(painter, line, colours.curve);
        stroker.paintForeground(painter, given, colours);
    }
    const auto at = [&](qreal x, qreal y) {
        return image.pixelColor(QPointF(x * ratio, y * ratio).toPoint());
    };

    // The band fills between its edges and nowhere else, and its edges are drawn.
    for (qreal x : {100.0, 310.0, 520.0}) {
        const qreal upper = x <= 310 ? 100 + (x - 60) / 250 * 20 : 120 + (x - 310) / 250 * 20;
        const qreal lower = x <= 310 ? 200 - (x - 60) / 250 * 20 : 180 - (x - 310) / 250 * 20;
        QVERIFY2(near(at(x, (upper + lower) / 2), colours.band), qPrintable(QString::number(x)));
        QVERIFY(near(at(x, upper + 4), colours.band));
        QVERIFY(near(at(x, lower - 4), colours.band));
        QVERIFY(near(at(x, upper - 4), colours.background));
        QVERIFY(near(at(x, lower + 4), colours.background));
        QVERIFY(showsNear(at, x, upper, colours.bandEdge));
        QVERIFY(showsNear(at, x, lower, colours.bandEdge));
    }
    QVERIFY(near(at(400, 300), colours.chance));
    QVERIFY(near(at(400, 296), colours.background));
    // The steps and the line where they are given.
    QVERIFY(near(at(102, 270), colours.curve));
    QVERIFY(near(at(130, 252), colours.curve));
    QVERIFY(near(at(162, 230), colours.curve));
    QVERIFY(near(at(130, 240), colours.background));
    QVERIFY(near(at(400, 60), colours.curve));
    QVERIFY(near(at(500, 75), colours.curve));
    QVERIFY(near(at(400, 66), colours.background));
    // Grid lines on whole pixels, axes in ink, and text where its labels are.
    QVERIFY(showsNear(at, 200, 70.5, colours.grid));
    QVERIFY(showsNear(at, 450.5, 330, colours.grid));
    QVERIFY(showsNear(at, 60, 320, colours.ink));
    QVERIFY(showsNear(at, 300, 340, colours.ink));
    int inked = 0;
    for (int x = 10; x < 48; ++x)
        for (int y = 292; y < 306; ++y)
            inked += near(at(x, y), colours.ink) ? 1 : 0;
    QVERIFY(inked > 10);
}

QTEST_MAIN(PlotPainterTest)
#include "plot_painter_test.moc"
