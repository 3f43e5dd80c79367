// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/scale/window_placement.h"

#include <QTest>

// Checks WindowPlacement::placedWithin as plain rectangle arithmetic, with no window shown: a
// frame and a screen's available area go in, and the top left corner to give the frame comes out.
class FixedLayoutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void staysWholeOnScreen_data();
    void staysWholeOnScreen();
};

void FixedLayoutWindowTest::staysWholeOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect desktop(0, 0, 1366, 738);
    QTest::addRow("fits where designed")
        << QRect(285, 191, 745, 640) << QRect(0, 0, 1920, 1080) << QPoint(285, 191);
    // The bottom edge would lie at 191 + 640 = 831, past 700, so the top goes to 700 - 640 = 60;
    // across, 285 + 745 = 1030 fits in 1366 and stays.
    QTest::addRow("moves up to show the bottom edge")
        << QRect(285, 191, 745, 640) << QRect(0, 0, 1366, 700) << QPoint(285, 60);
    QTest::addRow("moves left to show the right edge")
        << QRect(665, 20, 640, 700) << QRect(0, 0, 1280, 1024) << QPoint(640, 20);
    QTest::addRow("frame above the screen comes down")
        << QRect(100, -20, 400, 300) << desktop << QPoint(100, 0);
    // With 745 x 640 in 640 x 480 no place shows everything, so the area's own corner wins.
    QTest::addRow("larger than the screen keeps its title bar in view")
        << QRect(285, 191, 745, 640) << QRect(0, 32, 640, 480) << QPoint(0, 32);
    QTest::addRow("screen beside another")
        << QRect(1800, 191, 745, 640) << QRect(1920, 0, 1920, 1080) << QPoint(1920, 191);
}

void FixedLayoutWindowTest::staysWholeOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(WindowPlacement::placedWithin(frame, available), placed);
}

QTEST_MAIN(FixedLayoutWindowTest)
#include "fixed_layout_window_test.moc"
