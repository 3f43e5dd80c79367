// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcode.h"
#include "engine/experiment/experiment.h"
#include "engine/experiment/verloop.h"
#include "engine/experiment/voorlezen.h"
#include "engine/kans/probability.h"
#include "engine/verloop/verloopvenster.h"
#include "window_test_support.h"
#include "windows/main/main_window.h"
#include "windows/program/application.h"
#include "windows/scale/zoom.h"
#include "windows/system/bell.h"
#include "windows/verloop/verloop_plot.h"
#include "windows/verloop/verloop_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

// Works the main window and the course window with simulated clicks and keys, and compares what
// they show with the experiment behind them. init() builds a new program and activates the main
// window before each row; the course window stays hidden until showProgress() sends Ctrl+G. Groups
// are drawn with the main window's button or in batches from the course window, and both add to
// the same form->experiment(). The results are read back from labels, the share code, accessible
// texts, the clipboard and the plot's pixels. The form and progress pointers are good only as long
// as the windows that init() made.
class VerloopWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsHidden();
    void ctrlGShowsRestoresAndActivates();
    void contextMenuShowsTheWindow_data();
    void contextMenuShowsTheWindow();
    void sizeFieldKeepsItsOwnMenu_data();
    void sizeFieldKeepsItsOwnMenu();
    void isAWindowWhoseButtonsTheKeysPress();
    void batchDrawsAsManyClicksWithoutABell_data();
    void batchDrawsAsManyClicksWithoutABell();
    void newRunStartsANewCurve();
    void describesWhereTheRunStands();
    void ctrlCCopiesThePlot();
    void shareCodeFollowsTheRun();
    void copyIsConfirmedOnTheButtonForAMoment();
    void copyButtonKeepsItsWidthWhileConfirming_data();
    void copyButtonKeepsItsWidthWhileConfirming();
    void closingMainWindowEndsProgram();

private:
    template <typename T> T* child(QWidget* window, const char* name) const
    {
        return windowTest::child<T>(window, name);
    }
    VerloopPlot* plot() const { return child<VerloopPlot>(progress, "Grafiek"); }
    QString buttonText() const { return child<QPushButton>(form, "BuAantGr")->text(); }
    void typeSize(const char* size)
    {
        auto* field = child<QLineEdit>(form, "EdAantal");
        // The selection makes the typed digits replace the old size. No Return follows, so the
        // window has to take the size from the typing alone.
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(size));
    }
    // Through the window, which turns a right click into a context menu request.
    void rightClick(QWidget* control)
    {
        // The click goes to the window and not to the control, so the control's centre is first
        // mapped to the form's coordinates.
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                          control->mapTo(form, control->rect().center()));
    }
    void clickDraw()
    {
        QTest::mouseClick(child<QPushButton>(form, "BuAantGr"), Qt::LeftButton);
    }
    // Waits until the window is exposed, not until it is active; tests that depend on the active
    // window wait for that themselves.
    void showProgress()
    {
        QTest::keyClick(form, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowExposed(progress));
    }
    // The pixels of the plot's area in which the curve's colour shows.
    int curvePixels(const QImage& image) const
    {
        int count = 0;
        const qreal ratio = image.devicePixelRatio();
        const plot::Rect shown = plot()->geometry().area;
        const QRectF logical(shown.left, shown.top, shown.width, shown.height);
        // The plot's area is in logical units and the image in device pixels. At a ratio of 2 an
        // area at 40,10 of 300 by 200 becomes one at 80,20 of 600 by 400.
        const QRect area(QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect());
        // QRect's bottom() and right() are the last pixels inside it, hence the <= in both loops.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += near(image.pixelColor(x, y), plot()->colours().curve);
        return count;
    }
    // The three channel differences together must stay below 60, which leaves room for smoothed
    // edges: 20, 20 and 19 still match, 20, 20 and 20 do not.
    static bool near(QColor a, QColor b)
    {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <
               60;
    }
    // Whether the colour shows within a pixel of the point, given in the plot's coordinates.
    static bool showsAround(const QImage& image, plot::Point point, QColor colour)
    {
        // Rounded to a device pixel; the loops then look at the 3 by 3 pixels around it, since a
        // thin line may fall just beside the computed point.
        const QPoint centre = (QPointF(point.x, point.y) * image.devicePixelRatio()).toPoint();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (near(image.pixelColor(centre + QPoint(dx, dy)), colour))
                    return true;
        return false;
    }

    std::unique_ptr<windowTest::ProgramWindows> windows;
    // This and progress are borrowed from the windows above: they dangle after cleanup() until
    // init() sets them again.
    TForm1* form = nullptr;
    TForm3* progress = nullptr;
    // Raised by the counting bell that init() gives the form.
    int rings = 0;
};

void VerloopWindowTest::initTestCase()
{
    application::prepare(*qApp);
    // The expected captions and numbers are Dutch, such as 1.000 and 66,7, so the locale of the
    // machine that runs the tests must not decide them.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void VerloopWindowTest::init()
{
    // One test object serves all the tests, so a count left by the one before has to go.
    rings = 0;
    // No seed is given here, and the first run then starts from 0, which shareCodeFollowsTheRun()
    // and the batch test count on.
    windows = std::make_unique<windowTest::ProgramWindows>();
    form = windows->form;
    progress = windows->progress();
    form->setBell(windowTest::countingBell(rings));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->activateWindow();
    // Keys and focus go to the active window. If this fails, Qt skips the test function itself.
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void VerloopWindowTest::cleanup()
{
    // Also drops a course window that a test left open, resized or minimized, so that the next
    // test finds it hidden again.
    windows.reset();
}

void VerloopWindowTest::startsHidden()
{
    QVERIFY(!progress->isVisible());
    QCOMPARE(progress->windowTitle(), QStringLiteral("Verloop van het experiment"));
    // Qt leaves such a window out when it decides whether the last one has closed, so an open
    // course window does not keep the program running.
    QVERIFY(!progress->testAttribute(Qt::WA_QuitOnClose));
    QStringList captions;
    for (const char* name : {"Trek10", "Trek100", "Trek1000"})
        captions << child<QPushButton>(progress, name)->text();
    QCOMPARE(captions, QStringList({"10 groepen", "100 groepen", "1.000 groepen"}));
}

void VerloopWindowTest::ctrlGShowsRestoresAndActivates()
{
    showProgress();
    QVERIFY(QTest::qWaitForWindowActive(progress));
    // Differs from the size the window opens with, so that a window that forgot it can be told
    // from one that kept it.
    const QSize chosen = progress->size() + QSize(40, 30);
    progress->resize(chosen);
    progress->showMinimized();
    QTRY_VERIFY(progress->isMinimized());
    // Ctrl+G is sent to the main window, which must be active again for the second press to be a
    // real change of window.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));

    QTest::keyClick(form, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(!progress->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(progress));
    // Closing only hides; shown again, it is as it was.
    progress->close();
    QVERIFY(!progress->isVisible());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    showProgress();
    // Compared after both minimizing and closing, so neither may reset the size.
    QCOMPARE(progress->size(), chosen);
}

void VerloopWindowTest::contextMenuShowsTheWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how"); // a right click, the Menu key or Shift+F10
    QTest::addRow("right click on a label") << "Label1" << "click";
    QTest::addRow("right click on the group grid") << "Gr" << "click";
    QTest::addRow("right click on the formula") << "Image1" << "click";
    QTest::addRow("menu key on the draw button") << "BuAantGr" << "menu key";
    QTest::addRow("shift+F10 on the draw button") << "BuAantGr" << "shift+F10";
    QTest::addRow("shift+F10 in the probability table") << "GrKans" << "shift+F10";
}

void VerloopWindowTest::contextMenuShowsTheWindow()
{
    QFETCH(QString, control);
    QFETCH(QString, how);
    QWidget* target = child<QWidget>(form, qPrintable(control));
    if (how == QLatin1String("shift+F10")) {
        // The key needs a focused control, as the menu is asked for where the focus is.
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    } else if (how == QLatin1String("menu key")) {
        // The platform turns the Menu key into a context menu request for the focused control.
        target->setFocus();
        // Built by hand with the keyboard as its reason and with both the local and the global
        // position. sendEvent returns after delivery, so the menu can be looked for right away.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, target->rect().center(),
                                  target->mapToGlobal(target->rect().center()));
        QApplication::sendEvent(target, &request);
    } else {
        // A table's cells lie on its viewport, which receives the mouse there, so the click is
        // aimed at the viewport's centre.
        if (auto* view = qobject_cast<QTableView*>(target))
            target = view->viewport();
        rightClick(target);
    }
    // The menu has to be open while control is already back here; one that ran its own event loop
    // would hold the test at the click.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("VerloopMenu"));
    // "Verloop tonen", and beside it "Klasresultaat" and "Verder onderzoeken".
    QCOMPARE(menu->actions().size(), 3);
    QAction* command = menu->actions().constFirst();
    QCOMPARE(command->text(), QStringLiteral("Verloop tonen"));
    // Clicked at its place in the menu instead of triggered, so that the closing of the menu is
    // tested as well.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    QVERIFY(!menu->isVisible());
}

void VerloopWindowTest::sizeFieldKeepsItsOwnMenu_data()
{
    QTest::addColumn<bool>("byKey"); // Shift+F10 in the field, else a right click
    QTest::addRow("right click") << false;
    QTest::addRow("shift+F10") << true;
}

void VerloopWindowTest::sizeFieldKeepsItsOwnMenu()
{
    QFETCH(bool, byKey);
    auto* field = child<QLineEdit>(form, "EdAantal");
    if (byKey) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        rightClick(field);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The main window's own menu must not take over in the field, where the user needs the editing
    // commands.
    QVERIFY(menu->objectName() != QStringLiteral("VerloopMenu"));
    QStringList texts;
    // A menu text can carry a mnemonic mark and, after a tab, its shortcut: "&Plakken" with a tab
    // and "Ctrl+V" is compared as "Plakken".
    for (QAction* action : menu->actions())
        texts << action->text().remove(u'&').section(u'\t', 0, 0);
    QVERIFY2(texts.contains(QStringLiteral("Plakken")), qPrintable(texts.join(", ")));
    QVERIFY(!texts.contains(QStringLiteral("Verloop tonen")));
    // No command was chosen that would have closed the popup, so it is closed here before the test
    // ends.
    menu->close();
}

void VerloopWindowTest::isAWindowWhoseButtonsTheKeysPress()
{
    showProgress();
    QVERIFY(QTest::qWaitForWindowActive(progress));
    // A window to assistive tools, not a filler.
    const QAccessible::Role role = QAccessible::queryAccessibleInterface(progress)->role();
    QVERIFY2(role == QAccessible::Dialog || role == QAccessible::Window,
             qPrintable(QString::number(role)));
    auto* ten = child<QPushButton>(progress, "Trek10");
    ten->setFocus(Qt::TabFocusReason);
    // Return and the keypad's Enter are separate keys in Qt, so both are tried beside Space. Each
    // press adds one batch of ten: 10, 20, 30.
    QTest::keyClick(ten, Qt::Key_Return);
    QCOMPARE(form->experiment().AantGroepen(), 10);
    QTest::keyClick(ten, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form->experiment().AantGroepen(), 20);
    QTest::keyClick(ten, Qt::Key_Space);
    QCOMPARE(form->experiment().AantGroepen(), 30);
    // Return elsewhere, as in the code field, presses no button.
    auto* code = child<QLineEdit>(progress, "Deelcode");
    code->setFocus(Qt::TabFocusReason);
    QTest::keyClick(code, Qt::Key_Return);
    QTest::keyClick(code, Qt::Key_Enter, Qt::KeypadModifier);
    // Still 30: if either key had reached a default button, the count would have moved on to 40 or
    // 50.
    QCOMPARE(form->experiment().AantGroepen(), 30);
    // Escape closes it, as it does the information window.
    QTest::keyClick(ten, Qt::Key_Escape);
    QVERIFY(!progress->isVisible());
}

void VerloopWindowTest::batchDrawsAsManyClicksWithoutABell_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("groups");
    QTest::addRow("10 groepen") << "Trek10" << 10;
    QTest::addRow("100 groepen") << "Trek100" << 100;
    QTest::addRow("1000 groepen") << "Trek1000" << 1000;
}

void VerloopWindowTest::batchDrawsAsManyClicksWithoutABell()
{
    QFETCH(QString, button);
    QFETCH(int, groups);
    // With the sound off, a silent batch would prove nothing.
    QTest::mouseClick(child<QRadioButton>(form, "GeluidAan"), Qt::LeftButton);
    // Seed 0: the first group of 25 is favourable, and rings.
    clickDraw();
    QCOMPARE(rings, 1);
    showProgress();
    // Made after the single click, so it counts only what the batch sends.
    QSignalSpy shown(form, &TForm1::experimentShown);
    QTest::mouseClick(child<QPushButton>(progress, qPrintable(button)), Qt::LeftButton);

    // The single click comes on top of the batch: 10 groups from Trek10 show as 11.
    QCOMPARE(buttonText(), QStringLiteral("Aantal groepen = %1").arg(groups + 1));
    // More than the one favourable group that rang, so the batch held at least one that would have
    // rung when drawn by a click.
    QVERIFY(form->experiment().AantGunstig() > 1);
    QCOMPARE(rings, 1);
    // The window is shown once for the whole batch, not once for each group.
    QCOMPARE(shown.size(), 1);
    // The same as that many clicks on the draw button, from the same seed.
    Experiment clicked(",", [] { return 0u; });
    clicked.Initialiseer();
    clicked.ZetAantal("25");
    // Runs from 0 up to and including groups, so it draws the first click as well: 11 times for a
    // batch of 10.
    for (int group = 0; group <= groups; ++group)
        clicked.TrekGroep();
    QCOMPARE(child<QLabel>(form, "Labgun")->text(),
             QString::fromStdString(clicked.Weergave().GunstigTekst));
    QCOMPARE(child<QLabel>(form, "Labproc")->text(),
             QString::fromStdString(clicked.Weergave().ProcentTekst));
    const QAbstractItemModel* grid = child<QTableView>(form, "Gr")->model();
    // Each person has a cell for the date and one for the mark. The engine's row r is row r - 1 of
    // the model, so the two sides use different row numbers for the same person.
    for (int person = 1; person <= 25; ++person)
        for (int column : {Experiment::DatumKolom(person), Experiment::MarkeringKolom(person)})
            QCOMPARE(grid->index(Experiment::Rij(person) - 1, column).data().toString(),
                     QString::fromUtf8(clicked.GroepTabel().cell(column, Experiment::Rij(person))));
    // Once groups are drawn the size is fixed for this run.
    QVERIFY(!child<QLineEdit>(form, "EdAantal")->isEnabled());
    QVERIFY(child<QLabel>(form, "Labgun")->font().bold());
    // A screen reader hears the batch once, in the window it was asked for in, as the plot
    // describes the run.
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QWidget>(progress, "Aankondiging"))
                 ->text(QAccessible::Name),
             QString::fromStdString(VerloopTekst(form->experiment())));
}

void VerloopWindowTest::newRunStartsANewCurve()
{
    showProgress();
    QTest::mouseClick(child<QPushButton>(progress, "Trek100"), Qt::LeftButton);
    QApplication::processEvents();
    // Shows that the curve's colour can be found at all, without which the zero after the new run
    // would mean little.
    QVERIFY(curvePixels(plot()->grab().toImage()) > 0);

    form->findChild<QAction*>(QStringLiteral("NieuweGroep1"))->trigger();
    QVERIFY(form->experiment().Verloop().Punten().empty());
    QApplication::processEvents();
    QCOMPARE(curvePixels(plot()->grab().toImage()), 0);

    // A new size moves the P(n) line; the next draw starts the curve.
    typeSize("40");
    QApplication::processEvents();
    const QImage image = plot()->grab().toImage();
    const plot::Plot geometry = plot()->geometry();
    // The plot takes a percentage, hence the factor 100. P(40) is about 89.1 and P(25) about 56.9,
    // so the two points lie well apart and the line can be near only one of them.
    QVERIFY(showsAround(image, geometry.at(5, 100.0 * BerekenKans(40)), plot()->colours().chance));
    QVERIFY(!showsAround(image, geometry.at(5, 100.0 * BerekenKans(25)), plot()->colours().chance));
    clickDraw();
    QApplication::processEvents();
    QVERIFY(curvePixels(plot()->grab().toImage()) > 0);
    // The hundred groups of the earlier run are gone; the new curve has just this one.
    QCOMPARE(form->experiment().Verloop().AantGroepen(), 1);
}

void VerloopWindowTest::describesWhereTheRunStands()
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(plot());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name),
             QStringLiteral("Grafiek van het percentage gunstige groepen"));
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("Nog geen groepen getrokken"));

    // Drawn while the window is hidden: it catches up when shown.
    typeSize("23");
    // Two of these three groups are favourable, which gives the 66,7 % expected below.
    for (int click = 0; click < 3; ++click)
        clickDraw();
    showProgress();
    // The run's share code comes last, so that a screen reader user can hear and copy it.
    const auto code = [this] { return QString::fromStdString(DeelcodeVan(form->experiment())); };
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("Na 3 groepen: 66,7 % gunstig; P(23) = 50,7 %; binnen de band; "
                            "deelcode ") + code());

    clickDraw();
    // The same interface object answers for the new state, and code() is worked out again, because
    // the draw changed the counts in it.
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("Na 4 groepen: 50,0 % gunstig; P(23) = 50,7 %; binnen de band; "
                            "deelcode ") + code());
    // Size, groups and favourable groups, in that order. The fourth group was not favourable, so 2
    // of 3 became 2 of 4, the 50,0 % above.
    QVERIFY(code().startsWith(QStringLiteral("23-4-2-")));
}

void VerloopWindowTest::shareCodeFollowsTheRun()
{
    auto* field = child<QLineEdit>(progress, "Deelcode");
    auto* copy = child<QPushButton>(progress, "KopieerCode");
    QCOMPARE(copy->text(), QStringLiteral("Code kopiëren"));
    QVERIFY(field->isReadOnly());
    // Before the first group there is nothing to share, so the field is empty.
    QCOMPARE(field->text(), QString());

    typeSize("23");
    clickDraw();
    // Built from the experiment at each call, with start seed 0 for the program's first run. It is
    // an optional, as LeesDeelcode() returns one, so a code that cannot be read fails the
    // comparison too.
    const auto run = [this] {
        return std::optional<Deelcode>(Deelcode{23, form->experiment().AantGroepen(),
                                                form->experiment().AantGunstig(), 0u});
    };
    QCOMPARE(LeesDeelcode(field->text().toStdString()), run());
    showProgress();
    QTest::mouseClick(child<QPushButton>(progress, "Trek100"), Qt::LeftButton);
    // The single click and the batch of 100 make 101 groups.
    QVERIFY(field->text().startsWith(QStringLiteral("23-101-")));
    QCOMPARE(LeesDeelcode(field->text().toStdString()), run());

    // The code spelled for a screen reader, so that its letter blocks are not read as words.
    QCOMPARE(field->accessibleDescription(),
             QString::fromStdString(GespeldeCode(field->text().toStdString())));
    // Other text goes on the clipboard first, so that a code left there earlier cannot pass for
    // this copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("eerder gekopieerd"));
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
    // ... and a screen reader confirms the copy.
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QWidget>(progress, "Aankondiging"))
                 ->text(QAccessible::Name),
             QStringLiteral("Code gekopieerd: ") + field->accessibleDescription());

    // A new run has no code until its first group, and then its own start.
    child<QAction>(form, "NieuweGroep1")->trigger();
    QCOMPARE(field->text(), QString());
    clickDraw();
    const std::optional<Deelcode> next = LeesDeelcode(field->text().toStdString());
    // Stops here if the code cannot be read, before its fields are used below.
    QVERIFY(next);
    QCOMPARE(next->groepen, 1);
    // Only the program's first run starts from 0; a repeat of that seed would draw the same groups
    // again.
    QVERIFY(next->startZaad != 0u);
}

// "Code kopiëren" shows where the student looks that it worked, and a screen reader hears it; the
// caption comes back after a moment, and at once where the run has drawn on since the copy.
void VerloopWindowTest::copyIsConfirmedOnTheButtonForAMoment()
{
    auto* copy = child<QPushButton>(progress, "KopieerCode");
    auto* field = child<QLineEdit>(progress, "Deelcode");
    auto* message = child<QLabel>(progress, "DeelcodeMelding");
    typeSize("23");
    clickDraw();
    showProgress();
    QTest::mouseClick(copy, Qt::LeftButton);
    // Checked without waiting: the caption has to change within the click itself.
    QCOMPARE(copy->text(), QStringLiteral("Gekopieerd"));
    QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QWidget>(progress, "Aankondiging"))
                 ->text(QAccessible::Name),
             QStringLiteral("Code gekopieerd: ") + field->accessibleDescription());
    QVERIFY(!message->isVisible());
    // Five times the confirmation's length leaves room for a slow machine; the wait ends as soon
    // as the caption is back.
    QTRY_COMPARE_WITH_TIMEOUT(copy->text(), QStringLiteral("Code kopiëren"),
                              5 * Verloopvenster::kBevestigingMs);

    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(copy->text(), QStringLiteral("Gekopieerd"));
    // Draws while the second confirmation is still showing, as the copied code no longer belongs
    // to the run as it now stands.
    QTest::mouseClick(child<QPushButton>(progress, "Trek10"), Qt::LeftButton);
    // A plain comparison, not a waiting one, since a caption that came back by the timer would
    // otherwise pass as well.
    QCOMPARE(copy->text(), QStringLiteral("Code kopiëren"));
}

// A button that shrinks under the student's pointer as it confirms the copy looks like a fault;
// at the designed size the style's least width for a button hides it, projected it shows.
void VerloopWindowTest::copyButtonKeepsItsWidthWhileConfirming_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addRow("designed size") << 1.0;
    QTest::addRow("projected") << 2.0;
}

void VerloopWindowTest::copyButtonKeepsItsWidthWhileConfirming()
{
    QFETCH(double, zoom);
    Zoom::program().setFactor(zoom);
    // A failed check returns from the test at once, and cleanup() leaves the zoom alone, so the
    // guard sets the factor back however the test ends.
    const auto restore = qScopeGuard([] { Zoom::program().setFactor(1.0); });
    auto* copy = child<QPushButton>(progress, "KopieerCode");
    typeSize("23");
    clickDraw();
    showProgress();
    // Carries out any pending layout now, so that the width taken next is the settled one.
    progress->layout()->activate();
    const int width = copy->width();
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(copy->text(), QStringLiteral("Gekopieerd"));
    // A new caption only asks for a new layout. Without this the old width would still stand and
    // the comparison would hold whatever the button does next.
    progress->layout()->activate();
    QCOMPARE(copy->width(), width);
    QTRY_COMPARE_WITH_TIMEOUT(copy->text(), QStringLiteral("Code kopiëren"),
                              5 * Verloopvenster::kBevestigingMs);
    // The longer caption is back, which may ask for room again, so the width is settled and
    // compared once more.
    progress->layout()->activate();
    QCOMPARE(copy->width(), width);
}

void VerloopWindowTest::ctrlCCopiesThePlot()
{
    showProgress();
    QVERIFY(QTest::qWaitForWindowActive(progress));
    QTest::mouseClick(child<QPushButton>(progress, "Trek10"), Qt::LeftButton);
    // Replaces what an earlier copy may have left, so that an image found afterwards comes from
    // this key press.
    QGuiApplication::clipboard()->setText(QStringLiteral("eerder gekopieerd"));
    QTest::keySequence(progress, QKeySequence::Copy);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The widget's size is in logical units, the image's in device pixels; the ratio turns the one
    // into the other.
    QCOMPARE(copied.size(), plot()->size() * plot()->devicePixelRatio());
    // The clipboard may hand the image back in another pixel format than the plot painted it in,
    // so both are brought to one format before they are compared.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             plot()->picture().convertToFormat(QImage::Format_RGB32));
}

void VerloopWindowTest::closingMainWindowEndsProgram()
{
    // The course window has to be open here: it is the one that could keep the event loop running
    // after the main window has closed.
    showProgress();
    // The program's own event loop must end when the main window closes, the plot still open;
    // a watchdog ends it otherwise with another code.
    QCOMPARE(windowTest::exitCodeAfterClosing(form), 0);
}

// Creates the QApplication that initTestCase() prepares through qApp, then runs the test slots.
QTEST_MAIN(VerloopWindowTest)
#include "verloop_window_test.moc"
