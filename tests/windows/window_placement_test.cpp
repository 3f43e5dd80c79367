// SPDX-License-Identifier: GPL-3.0-or-later
// Where a companion window goes beside the main window, and the zoom at which both stand side by
// side, on the screens of classrooms: a laptop, a projector, a screen turned upright, a screen
// beside another, a screen with a panel.
#include "windows/scale/window_placement.h"

#include <QTest>

using Arrangement = WindowPlacement::Arrangement;
// Lets an Arrangement be a column of the test table, stored by addColumn and read back by QFETCH.
Q_DECLARE_METATYPE(Arrangement)

namespace {

// The main window as designed, with its menu bar, and each companion at 100 %; frames of two
// pixels across and a title bar of 22.
constexpr QSize kMain{727, 581};
// Added to a window's size without being zoomed: 727 + 2 by 581 + 24 makes the 729 x 605 frame of
// the placement rows.
constexpr QSize kMargins{2, 24};
constexpr QSize kCourse{760, 540};
constexpr QSize kClass{1100, 760};
constexpr QSize kQuestions{1120, 740};

} // namespace

// Plain rectangles and sizes go in and are compared with worked numbers, so the classroom screens
// need not exist and no window is shown.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void companionGoesBesideTheMainWindowWhereThereIsRoom_data();
    void companionGoesBesideTheMainWindowWhereThereIsRoom();
    void sideBySideZoomIsTheLargestThatFits_data();
    void sideBySideZoomIsTheLargestThatFits();
};

void WindowPlacementTest::companionGoesBesideTheMainWindowWhereThereIsRoom_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("companion");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<Arrangement>("wanted");
    const QRect projector(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1366, 768);
    // The main window's frame where it first stands, and the course and class windows' frames.
    const QRect designed(285, 191, 729, 605);
    const QSize course(762, 564);
    const QSize klas(1102, 784);
    // The main window ends at 285 + 729 = 1014, and 1014 + 762 = 1776 still fits in 1920, so
    // nothing moves.
    QTest::addRow("course window at the right on 1920 x 1080")
        << designed << course << projector << Arrangement{{285, 191}, {1014, 191}, true};
    // Together the frames take 729 + 1102 = 1831 pixels; the main window moves only as far left as
    // needed, to 1920 - 1831 = 89.
    QTest::addRow("class window on 1920 x 1080, the main window moved left")
        << designed << klas << projector << Arrangement{{89, 191}, {818, 191}, true};
    // At the right only 1920 - 1879 = 41 pixels are left, so the companion ends where the main
    // window begins: 1150 - 762 = 388.
    QTest::addRow("at the left of a main window at the right")
        << QRect(1150, 100, 729, 605) << course << projector
        << Arrangement{{1150, 100}, {388, 100}, true};
    QTest::addRow("the main window moved right, where the left has more room")
        << QRect(1000, 50, 729, 605) << klas << projector << Arrangement{{1102, 50}, {0, 50}, true};
    // 729 + 762 = 1491 is wider than 1366, so no move can help: both share one corner and beside
    // is false.
    QTest::addRow("course window over the main window on 1366 x 768")
        << designed << course << laptop << Arrangement{{285, 191}, {285, 191}, false};
    QTest::addRow("beside at 80 %% on 1366 x 768, the main window moved left")
        << QRect(285, 100, 584, 486) << QSize(610, 452) << laptop
        << Arrangement{{172, 100}, {756, 100}, true};
    // The companion's top is 1080 - 564 = 516 rather than 600; the main window keeps its height.
    QTest::addRow("lifted to stay above the bottom of the screen")
        << QRect(100, 600, 729, 400) << course << projector
        << Arrangement{{100, 600}, {829, 516}, true};
    QTest::addRow("on a laptop at the right of a projector")
        << QRect(2000, 100, 584, 486) << QSize(610, 452) << QRect(1920, 0, 1366, 768)
        << Arrangement{{2000, 100}, {2584, 100}, true};
    QTest::addRow("below a panel at the top of the screen")
        << QRect(0, 10, 729, 605) << course << QRect(0, 32, 1920, 1048)
        << Arrangement{{0, 10}, {729, 32}, true};
    // Aligning the bottoms would put the top at 768 - 800 = -32; it stops at 0.
    QTest::addRow("taller than the screen: over, its title bar in view")
        << designed << QSize(762, 800) << laptop << Arrangement{{285, 191}, {285, 0}, false};
}

void WindowPlacementTest::companionGoesBesideTheMainWindowWhereThereIsRoom()
{
    QFETCH(QRect, main);
    QFETCH(QSize, companion);
    QFETCH(QRect, available);
    QFETCH(Arrangement, wanted);
    const Arrangement arrangement = WindowPlacement::besideMain(main, companion, available);
    QCOMPARE(arrangement.beside, wanted.beside);
    QCOMPARE(arrangement.main, wanted.main);
    QCOMPARE(arrangement.companion, wanted.companion);
    const QRect mainFrame(arrangement.main, main.size());
    const QRect companionFrame(arrangement.companion, companion);
    // Only the companion has to lie within the available area: in the panel row the main window
    // keeps its top at 10, above the area's 32. Frames that merely touch do not intersect, since a
    // QRect from 285 that is 729 wide has 1013 as its last pixel column.
    if (arrangement.beside) {
        QVERIFY(available.contains(companionFrame));
        QVERIFY(!companionFrame.intersects(mainFrame));
    }
}

void WindowPlacementTest::sideBySideZoomIsTheLargestThatFits_data()
{
    QTest::addColumn<QSize>("companion"); // empty: the main window alone
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("zoom");
    // Across, (1920 - 4) / (727 + 760) is 1.2885, cut down to whole percents; rounding up to 1.29
    // would no longer fit.
    QTest::addRow("course window on 1920 x 1080") << kCourse << QSize(1920, 1080) << 1.28;
    QTest::addRow("course window on 1366 x 768") << kCourse << QSize(1366, 768) << 0.91;
    QTest::addRow("class window on 1366 x 768") << kClass << QSize(1366, 768) << 0.74;
    QTest::addRow("class window on 1920 x 1080") << kClass << QSize(1920, 1080) << 1.04;
    QTest::addRow("questions window on 1280 x 800") << kQuestions << QSize(1280, 800) << 0.69;
    QTest::addRow("course window on 1080 x 1920, upright") << kCourse << QSize(1080, 1920) << 0.72;
    // The exact limit: 727 + 760 + 4 = 1491.
    QTest::addRow("course window just fits at 100 %%") << kCourse << QSize(1491, 900) << 1.0;
    QTest::addRow("a pixel less: 99 %%") << kCourse << QSize(1490, 900) << 0.99;
    // Here the height decides: (768 - 24) / 581 = 1.2805.
    QTest::addRow("main window alone on 1366 x 768") << QSize() << QSize(1366, 768) << 1.28;
    // The screen has room for (2160 - 24) / 581 = 3.67, so this row holds the upper limit of the
    // zoom.
    QTest::addRow("main window alone on a 4K projector: 300 %%")
        << QSize() << QSize(3840, 2160) << 3.0;
    // Only 636 / 1487 = 0.43 would fit; the lower limit of 0.5 wins, although the windows then do
    // not fit side by side.
    QTest::addRow("course window on 640 x 480: 50 %%") << kCourse << QSize(640, 480) << 0.5;
}

void WindowPlacementTest::sideBySideZoomIsTheLargestThatFits()
{
    QFETCH(QSize, companion);
    QFETCH(QSize, screen);
    QFETCH(double, zoom);
    // QCOMPARE compares doubles with a small relative tolerance, so a zoom worked out as a
    // fraction may differ from the literal in its last bits.
    QCOMPARE(WindowPlacement::sideBySideZoom(kMain, kMargins, companion, kMargins, screen), zoom);
}

// No application object is made, as the calculations use only value types.
QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
