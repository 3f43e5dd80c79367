// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at every zoom: the whole layout scales as one picture and the keys step the zoom
// of all windows.
#include "engine/common/birthday.h"
#include "window_test_support.h"
#include "windows/info/info_window.h"
#include "windows/klasresultaat/klasresultaat_window.h"
#include "windows/main/main_window.h"
#include "windows/program/application.h"
#include "windows/scale/window_placement.h"
#include "windows/scale/zoom.h"
#include "windows/verloop/verloop_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// What the user sees of a control: its place in the window and its size.
struct Shape {
    QString name;
    QRect geometry;
};

// Lists what can be compared between two zooms: the named, visible controls, then the cells of
// each grid, all in the client widget's coordinates. Both passes follow the widget tree, so two
// calls on one window give the same order as long as the same controls are showing, and
// layoutScalesAsOnePicture() relies on that to pair the entries by index.
QList<Shape> shapes(const QWidget* window)
{
    QList<Shape> found;
    const QWidget* client = window->findChild<QWidget*>(QStringLiteral("client"));
    for (const QWidget* control : client->findChildren<QWidget*>()) {
        // Only these kinds of widget count as part of the design. Helpers that Qt creates inside
        // them, such as a table's viewport, match neither a listed class nor one of the two names
        // and are passed over.
        const bool designed =
            qobject_cast<const QLabel*>(control) || qobject_cast<const QPushButton*>(control) ||
            qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTableView*>(control) ||
            qobject_cast<const QGroupBox*>(control) || qobject_cast<const QRadioButton*>(control) ||
            qobject_cast<const QPlainTextEdit*>(control) ||
            control->objectName() == QLatin1String("Image1") ||
            control->objectName() == QLatin1String("UpDown1");
        // A control without a name could not be identified in a failure message, and one that is
        // hidden or empty has no place that the user sees.
        if (!designed || control->objectName().isEmpty() || !control->isVisible() ||
            control->size().isEmpty())
            continue;
        found.push_back(
            {control->objectName(), QRect(control->mapTo(client, QPoint(0, 0)), control->size())});
    }
    // Every cell of the grids, the header row included.
    for (const QTableView* grid : client->findChildren<QTableView*>()) {
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                // With its grid lines, which stay a pixel wide.
                const QRect cell =
                    grid->visualRect(grid->model()->index(row, column)).adjusted(0, 0, 1, 1);
                // Columns count from 0 but rows from 1, so the first row's third cell in grid Gr
                // becomes "Gr cell 2,1".
                found.push_back({QStringLiteral("%1 cell %2,%3")
                                     .arg(grid->objectName())
                                     .arg(column)
                                     .arg(row + 1),
                                 cell.translated(grid->viewport()->mapTo(client, QPoint(0, 0)))});
            }
        }
    }
    return found;
}

// Within a pixel for every hundred, and at least one.
bool near(int shown, double wanted)
{
    // The tolerance comes from the wanted value: 2181 allows ceil(21.81) = 22 pixels, 40 allows 1,
    // and 0 still allows 1 through the lower bound.
    return std::abs(shown - wanted) <= std::max(1.0, std::ceil(std::abs(wanted) / 100));
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutScalesAsOnePicture_data();
    void layoutScalesAsOnePicture();
    void everyDateFitsItsCell_data();
    void everyDateFitsItsCell();
    void keysStepTheZoomOfEveryWindow_data();
    void keysStepTheZoomOfEveryWindow();
    void courseWindowButtonsGrowWithIt();
    void companionWindowsComeBackWhereTheyWere();

private:
    // Optional, so that init() can build a new set of windows for each test row and cleanup() can
    // destroy it again; no test inherits the state another one left.
    std::optional<windowTest::ProgramWindows> windows;
};

// Runs once, before the first init(). The default locale reaches only QLocale objects made without
// one afterwards, so it has to be set before any window is built.
void ZoomTest::initTestCase()
{
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

// Runs before every data row. The zoom belongs to the program and not to a window, so it is put at
// 1 before the windows are built; otherwise they could open at another size than the designed one
// that the tests measure from.
void ZoomTest::init()
{
    Zoom::program().setFactor(1);
    windows.emplace();
    windows->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows->form));
    windows->info->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows->info));
    // The windows have taken their places.
    QApplication::processEvents();
}

// The windows go first, so that putting the factor back has no window of this test left to resize.
void ZoomTest::cleanup()
{
    windows.reset();
    Zoom::program().setFactor(1);
}

// Pairs each of the two fixed layout windows with four zooms. The row names pass through printf
// formatting, which is why the percent sign is doubled: the first row is called "main at 50 %".
void ZoomTest::layoutScalesAsOnePicture_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("zoom");
    for (const char* window : {"main", "information"}) {
        QTest::addRow("%s at 50 %%", window) << window << 0.5;
        QTest::addRow("%s at 110 %%", window) << window << 1.1;
        QTest::addRow("%s at 200 %%", window) << window << 2.0;
        QTest::addRow("%s at 300 %%", window) << window << 3.0;
    }
}

// Measures a window at 100 %, changes the program's zoom, measures again and expects every
// position and size to be the old one times the zoom, within what near() allows.
void ZoomTest::layoutScalesAsOnePicture()
{
    QFETCH(QString, window);
    QFETCH(double, zoom);
    FixedLayoutWindow* shown = window == QLatin1String("main")
                                   ? static_cast<FixedLayoutWindow*>(windows->form)
                                   : static_cast<FixedLayoutWindow*>(windows->info);
    // After a draw, so that the results and the dates show too.
    QTest::mouseClick(windowTest::child<QPushButton>(windows->form, "BuAantGr"),
                      Qt::LeftButton);
    const QList<Shape> designed = shapes(shown);
    const QSize client = shown->client()->size();
    // With an empty list the comparing loop below would have nothing to check and the test would
    // pass without testing anything.
    QVERIFY(designed.size() > 1);

    Zoom::program().setFactor(zoom);
    // Delivers the pending layout and resize events, so that the second measurement sees the
    // finished layout.
    QApplication::processEvents();
    QCOMPARE(shown->zoom(), zoom);
    QVERIFY(near(shown->client()->width(), client.width() * zoom));
    QVERIFY(near(shown->client()->height(), client.height() * zoom));
    const QList<Shape> zoomed = shapes(shown);
    // Catches a control that disappears or shrinks to nothing at this zoom, and keeps the index
    // below within both lists.
    QCOMPARE(zoomed.size(), designed.size());
    for (qsizetype i = 0; i < designed.size(); ++i) {
        const QRect& was = designed[i].geometry;
        const QRect& is = zoomed[i].geometry;
        QCOMPARE(zoomed[i].name, designed[i].name);
        // For example, a control 75 pixels wide at zoom 1.1 should be 82.5 wide; 82 and 83 both
        // pass, as the tolerance is one pixel.
        QVERIFY2(near(is.x(), was.x() * zoom) && near(is.y(), was.y() * zoom) &&
                     near(is.width(), was.width() * zoom) && near(is.height(), was.height() * zoom),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5, designed %6,%7 %8 x %9")
                                .arg(designed[i].name)
                                .arg(is.x())
                                .arg(is.y())
                                .arg(is.width())
                                .arg(is.height())
                                .arg(was.x())
                                .arg(was.y())
                                .arg(was.width())
                                .arg(was.height())));
    }
    // Every label still shows all of its text.
    for (const QLabel* label : shown->client()->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
    }
    // The sound option's items keep room for their text beside their indicator.
    for (const QRadioButton* item : shown->client()->findChildren<QRadioButton*>())
        QVERIFY2(item->sizeHint().width() <= item->width() + 1,
                 qPrintable(QStringLiteral("%1 needs %2, has %3")
                                .arg(item->objectName())
                                .arg(item->sizeHint().width())
                                .arg(item->width())));
    // The window wraps its layout.
    QCOMPARE(shown->size(), shown->sizeHint());
}

void ZoomTest::everyDateFitsItsCell_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addRow("at 50 %%") << 0.5;
    QTest::addRow("as designed") << 1.0;
    QTest::addRow("at 300 %%") << 3.0;
}

// Compares the text width of each day of a year of 365 days with the room in the grid's second
// column. Column width and font are read after the zoom is set, since both depend on it.
void ZoomTest::everyDateFitsItsCell()
{
    QFETCH(double, zoom);
    Zoom::program().setFactor(zoom);
    // In the room computed next, the grid line counts as one pixel at every zoom, while the four
    // pixels of margin scale: 12 of them at 300 %.
    const auto* grid = windowTest::child<QTableView>(windows->form, "Gr");
    // A cell's text starts two pixels in and keeps two pixels from the grid line at its right.
    const int room = grid->columnWidth(1) - 1 - Zoom::scaled(4, zoom);
    const QFontMetrics metrics(grid->font());
    for (int day = 1; day <= 365; ++day) {
        const QString date = QString::fromStdString(DagTekst(day));
        QVERIFY2(metrics.horizontalAdvance(date) <= room,
                 qPrintable(QStringLiteral("%1: %2 pixels in %3 (%4)")
                                .arg(date)
                                .arg(metrics.horizontalAdvance(date))
                                .arg(room)
                                .arg(grid->font().toString())));
    }
}

// The steps are not even: one press up from 1 gives 1.1, a second gives 1.25. The rows with 20
// presses go on well past the end of the range, to show that the zoom stays at its limit.
void ZoomTest::keysStepTheZoomOfEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::Key>("key"); // with Ctrl
    QTest::addColumn<int>("presses");
    QTest::addColumn<double>("zoom");
    const Qt::Key plus = Qt::Key_Plus;
    const Qt::Key equals = Qt::Key_Equal;
    const Qt::Key minus = Qt::Key_Minus;
    QTest::addRow("Ctrl++ in the main window") << "main" << plus << 1 << 1.1;
    QTest::addRow("Ctrl+= twice in the information window") << "information" << equals << 2 << 1.25;
    QTest::addRow("Ctrl+- in the course window") << "course" << minus << 1 << 0.9;
    QTest::addRow("Ctrl++ in the class window") << "class" << plus << 2 << 1.25;
    QTest::addRow("Ctrl++ stops at 300 %%") << "main" << plus << 20 << 3.0;
    QTest::addRow("Ctrl+- stops at 50 %%") << "information" << minus << 20 << 0.5;
}

// Presses the keys in one window and checks the zoom of all four. The course and class windows are
// opened first, so that the change has to reach windows that are already showing.
void ZoomTest::keysStepTheZoomOfEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(Qt::Key, key);
    QFETCH(int, presses);
    QFETCH(double, zoom);
    windows->progress()->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows->progress()));
    TForm4& klas = *windows->klas();
    klas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&klas));
    // A copy made before any key is pressed, as the baseline for the scaled font below.
    const QFont designedFont = klas.font();
    // As it opens at 100 %: as designed, or wider where its controls need more.
    const QSize designedSize = klas.size();
    QWidget* target = window == QLatin1String("main") ? static_cast<QWidget*>(windows->form)
                      : window == QLatin1String("information")
                          ? static_cast<QWidget*>(windows->info)
                      : window == QLatin1String("class") ? static_cast<QWidget*>(&klas)
                                                         : windows->progress();
    // Qt offers shortcuts to the active window, so the keys may be sent only once the target has
    // become active.
    target->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target));
    for (int press = 0; press < presses; ++press)
        QTest::keyClick(target, key, Qt::ControlModifier);
    QCOMPARE(Zoom::program().factor(), zoom);
    QCOMPARE(windows->form->zoom(), zoom);
    QCOMPARE(windows->info->zoom(), zoom);
    QVERIFY(std::abs(windows->progress()->zoom() - zoom) < 0.01);
    // The class window's text, tables and funnel grow with it, as far as it fits its screen.
    const QSize margins = klas.frameGeometry().size() - klas.size();
    // The size of the class window leaves out its frame, so the frame is taken off the screen's
    // available area before the two are compared.
    const QSize available = klas.screen()->availableGeometry().size() - margins;
    // The tighter direction decides. A window of 800 x 1000 with 2400 x 2000 available gives
    // min(3, 2) = 2, so at a program zoom of 3 the class window is expected to stop at 2. The
    // casts to double keep the division from dropping the fraction.
    const double fits = std::min(available.width() / double(designedSize.width()),
                                 available.height() / double(designedSize.height()));
    QVERIFY2(std::abs(klas.zoom() - std::min(zoom, fits)) < 0.01,
             qPrintable(QString::number(klas.zoom())));
    // Uses the window's own zoom and not the program's, as the two differ when the screen holds
    // the window back.
    QCOMPARE(klas.font(), Zoom::scaled(designedFont, klas.zoom()));
    // As large as its zoom makes it, within the screen and no smaller than its controls need.
    const QSize wanted = QSize(qRound(klas.designedSize().width() * klas.zoom()),
                               qRound(klas.designedSize().height() * klas.zoom()))
                             .boundedTo(available)
                             .expandedTo(klas.minimumSizeHint());
    // The minimum size is applied last in the wanted size, so it wins where the controls need more
    // than the screen offers.
    QVERIFY2(near(klas.width(), wanted.width()) && near(klas.height(), wanted.height()),
             qPrintable(QStringLiteral("%1 x %2").arg(klas.width()).arg(klas.height())));

    // Ctrl+0 shows every window as designed again.
    QTest::keyClick(target, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(windows->form->zoom(), 1.0);
    QCOMPARE(windows->info->zoom(), 1.0);
    // An absolute size, so that rounding left over from zooming out and back would show.
    QCOMPARE(windows->form->client()->size(), QSize(727, 560));
}

// Here the window is resized directly, without the zoom keys, and the button and its text must
// follow.
void ZoomTest::courseWindowButtonsGrowWithIt()
{
    windows->progress()->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows->progress()));
    // Once shown, the window is as the user makes it.
    QApplication::processEvents();
    auto* button = windowTest::child<QPushButton>(windows->progress(), "Trek100");
    const QSize small = button->size();
    const int smallText = button->fontMetrics().height();
    windows->progress()->resize(1520, 1080);
    QApplication::processEvents();
    // One pixel is allowed for rounding: text 15 pixels high must become at least 29.
    QVERIFY(button->fontMetrics().height() >= 2 * smallText - 1);
    QVERIFY(button->height() >= small.height() * 3 / 2);
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
}

// Moves each window, closes it and shows it again through the same pointer, so closing must hide
// the window and not delete it.
void ZoomTest::companionWindowsComeBackWhereTheyWere()
{
    for (QWidget* window : {static_cast<QWidget*>(windows->info),
                            static_cast<QWidget*>(windows->progress())}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->move(10, 30);
        // The window system may carry out a move later, so the comparison is retried until it
        // holds or times out.
        QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(10, 30));
        const QRect frame = window->frameGeometry();
        window->close();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->frameGeometry(), frame);
    }
}

// A screen on which the windows fit at the largest zoom.
int main(int argc, char** argv)
{
    // At 300 % the main window's client area of 727 x 560 takes 2181 x 1680, which this screen
    // still holds.
    return windowTest::runOnScreens<ZoomTest>(
        R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 2400, "height": 2000}]})", argc,
        argv);
}
#include "zoom_test.moc"
