// SPDX-License-Identifier: GPL-3.0-or-later
// The companion windows' explanation: F1 and its button open it beside the window's results,
// with the controller's text for the state the window is in, read whole by a screen reader;
// it follows the state while open, takes the window's zoom and the theme, and Escape hides it
// and gives the focus back, leaving the window open.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "window_test_support.h"
#include "windows/controls/uitleg_panel.h"
#include "windows/onderzoek/onderzoek_window.h"
#include "windows/scale/zoom.h"
#include "windows/style/colours.h"
#include "windows/texts/texts.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

// Puts the course, class and questions windows through one set of tests for the explanation panel
// that each of them holds. show() turns a window's name into a Venster: the window, its
// controller's explanation, the controls that count as its results and an action that changes its
// state, so that one test body serves all three. The expected text comes from the controller when
// a test needs it and is not written out here. init() builds new program windows before each row
// and cleanup() destroys them. The zoom factor and the application's palette are shared by the
// whole process, so they are set back after use.
class UitlegPanelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithTheControllersText_data();
    void opensWithTheControllersText();
    void escapeGivesTheFocusBack_data();
    void escapeGivesTheFocusBack();
    void followsTheStateWhileOpen_data();
    void followsTheStateWhileOpen();
    void standsBesideTheResultsAtEveryZoom_data();
    void standsBesideTheResultsAtEveryZoom();
    void takesTheThemesColours();

private:
    // A companion window by its name, shown and active, and what its controller explains now.
    struct Venster {
        // Borrowed: a Venster owns no window and is of use only until cleanup() resets the
        // program's windows.
        CompanionWindow* window;
        // Asks the controller anew at each call, so a call after change() gives the text for the
        // new state.
        std::function<std::string()> uitleg;
        // What the window shows as its results, which the explanation must leave free.
        std::vector<const char*> results;
        // A control to start from, and an action that changes the window's state.
        const char* start;
        // Has to alter the explanation's text too, since followsTheStateWhileOpen() requires the
        // text after it to differ from the one before.
        std::function<void()> change;
    };
    Venster show(const QString& name);
    static void addWindows();
    UitlegPanel* panel(QWidget* window) const
    {
        return windowTest::child<UitlegPanel>(window, "Uitleg");
    }

    // Held by pointer so that cleanup() can destroy the program's windows and init() can build new
    // ones for the next row.
    std::unique_ptr<windowTest::ProgramWindows> windows;
};

void UitlegPanelTest::initTestCase()
{
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void UitlegPanelTest::init()
{
    // Set before the windows are built, so that they start at their designed size, which
    // standsBesideTheResultsAtEveryZoom() measures.
    Zoom::program().setFactor(1);
    windows = std::make_unique<windowTest::ProgramWindows>(windowTest::kSeed);
    windows->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows->form));
}

void UitlegPanelTest::cleanup()
{
    // The windows go first, so that setting the factor back finds none left to resize. This also
    // runs after a failed test, which may have stopped at a zoom of 3.
    windows.reset();
    Zoom::program().setFactor(1);
}

// The column must keep the name and type that the tests fetch, and its values are the names that
// show() tells apart.
void UitlegPanelTest::addWindows()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("course window") << "Form3";
    QTest::addRow("class window") << "Form4";
    QTest::addRow("questions window") << "Form5";
}

UitlegPanelTest::Venster UitlegPanelTest::show(const QString& name)
{
    Venster venster;
    // Only Form3 and Form5 are compared; any other name gets the class window in the last branch.
    if (name == QLatin1String("Form3")) {
        TForm3* form3 = windows->progress();
        // The values follow the order of Venster's fields: window, explanation, results, start,
        // change. The lambdas capture the pointer itself, not the local variable, so they still
        // work after show() has returned.
        venster = {form3,
                   [form3] { return form3->controller().Uitleg(); },
                   {"Grafiek", "Deelcode", "Trek10", "Trek100", "Trek1000", "KopieerCode"},
                   "Trek100",
                   [form3] {
                       QTest::mouseClick(windowTest::child<QPushButton>(form3, "Trek1000"),
                                         Qt::LeftButton);
                   }};
    } else if (name == QLatin1String("Form5")) {
        TForm5* form5 = &windows->program.form5();
        venster = {form5,
                   [form5] { return form5->controller().Uitleg(); },
                   {"Onderzoeksgrafiek", "Trek1", "Trek10000", "Opnieuw", "Personen", "Vraag"},
                   "Trek1",
                   [form5] {
                       auto* personen = windowTest::child<QLineEdit>(form5, "Personen");
                       personen->setFocus();
                       // The typed 40 must replace the number in the field; without the selection
                       // it would be added to it.
                       personen->selectAll();
                       QTest::keyClicks(personen, QStringLiteral("40"));
                       QTest::keyClick(personen, Qt::Key_Return);
                   }};
    } else {
        TForm4* form4 = windows->klas();
        venster = {
            form4,
            [form4] { return form4->controller().Uitleg(); },
            {"Trechter", "Totaaltabel", "Klastabel", "Toevoegen", "TrechterAantal"},
            "Toevoegen",
            [form4] {
                // The third number is replayed from the same size, group count and seed that the
                // code carries, so that the code agrees with its own run.
                const std::string code = DeelcodeTekst({23, 1000, Naspelen(23, 1000, 7u), 7u});
                windowTest::child<QPlainTextEdit>(form4, "Codes")
                    ->setPlainText(QString::fromStdString(code));
                QTest::mouseClick(windowTest::child<QPushButton>(form4, "Toevoegen"),
                                  Qt::LeftButton);
                // The replay may finish only after the click has returned. Waiting here lets
                // events run, and the caller then reads the explanation of the finished state.
                QTRY_VERIFY(form4->controller().AllesNagespeeld());
            }};
    }
    venster.window->show();
    // QVERIFY returns without a value, which a function that returns a Venster cannot do; qFatal
    // ends the whole test program instead.
    if (!QTest::qWaitForWindowExposed(venster.window))
        qFatal("the window is not shown");
    // A widget reports focus only in the active window, and the tests check hasFocus().
    venster.window->activateWindow();
    if (!QTest::qWaitForWindowActive(venster.window))
        qFatal("the window is not active");
    return venster;
}

void UitlegPanelTest::opensWithTheControllersText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byKey"); // F1, or a click on the button
    // Two rows for each window, six in all, so that neither way of opening can stand in for the
    // other.
    for (const char* window : {"Form3", "Form4", "Form5"}) {
        QTest::addRow("%s by F1", window) << window << true;
        QTest::addRow("%s by its button", window) << window << false;
    }
}

void UitlegPanelTest::opensWithTheControllersText()
{
    QFETCH(QString, name);
    QFETCH(bool, byKey);
    const Venster venster = show(name);
    UitlegPanel* uitleg = panel(venster.window);
    QVERIFY(!uitleg->isVisible());
    QCOMPARE(uitleg->button()->text(), QStringLiteral("Uitleg"));
    // F1 goes to an ordinary control of the window, so the key has to work from where the user is,
    // not just in the panel.
    if (byKey)
        QTest::keyClick(windowTest::child<QWidget>(venster.window, venster.start), Qt::Key_F1);
    else
        QTest::mouseClick(uitleg->button(), Qt::LeftButton);
    QTRY_VERIFY(uitleg->isVisible());
    QTRY_VERIFY(uitleg->hasFocus());
    const QString tekst = texts::fromEngine(venster.uitleg());
    // Guards the next comparison: an empty panel would equal an empty explanation.
    QVERIFY(!tekst.isEmpty());
    QCOMPARE(uitleg->toPlainText(), tekst);
    // A screen reader hears its name and the whole text, not one line of it.
    QAccessibleInterface* voorgelezen = QAccessible::queryAccessibleInterface(uitleg);
    QVERIFY(voorgelezen);
    QCOMPARE(voorgelezen->text(QAccessible::Name), QStringLiteral("Uitleg"));
    QCOMPARE(voorgelezen->text(QAccessible::Description), tekst);
    QVERIFY(voorgelezen->state().readOnly);
    QVERIFY(voorgelezen->state().focusable);
}

void UitlegPanelTest::escapeGivesTheFocusBack_data()
{
    addWindows();
}

void UitlegPanelTest::escapeGivesTheFocusBack()
{
    QFETCH(QString, name);
    const Venster venster = show(name);
    QWidget* start = windowTest::child<QWidget>(venster.window, venster.start);
    // The focus needs a known place to return to; the check at the end looks for it on this same
    // control.
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    QTest::keyClick(start, Qt::Key_F1);
    QTRY_VERIFY(panel(venster.window)->hasFocus());
    QTest::keyClick(panel(venster.window), Qt::Key_Escape);
    // Hiding is checked at once, while the return of the focus may take a turn of the event loop
    // and is waited for.
    QVERIFY(!panel(venster.window)->isVisible());
    QTRY_VERIFY(start->hasFocus());
    // Escape closed the explanation, not the window.
    QVERIFY(venster.window->isVisible());
}

void UitlegPanelTest::followsTheStateWhileOpen_data()
{
    addWindows();
}

void UitlegPanelTest::followsTheStateWhileOpen()
{
    QFETCH(QString, name);
    const Venster venster = show(name);
    QTest::mouseClick(panel(venster.window)->button(), Qt::LeftButton);
    QTRY_VERIFY(panel(venster.window)->isVisible());
    const QString voor = panel(venster.window)->toPlainText();
    venster.change();
    const QString tekst = texts::fromEngine(venster.uitleg());
    // Without this a panel that never refreshes would pass, since the old text would still be the
    // right one.
    QVERIFY(tekst != voor);
    QTRY_COMPARE(panel(venster.window)->toPlainText(), tekst);
    QAccessibleInterface* voorgelezen =
        QAccessible::queryAccessibleInterface(panel(venster.window));
    QCOMPARE(voorgelezen->text(QAccessible::Description), tekst);
}

void UitlegPanelTest::standsBesideTheResultsAtEveryZoom_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("zoom");
    // Three windows at four factors make twelve rows, named like "Form3 at 50 %". newRow takes
    // such a name as it stands, where addRow would read its percent sign as a printf format.
    for (const QString& window :
         {QStringLiteral("Form3"), QStringLiteral("Form4"), QStringLiteral("Form5")})
        for (double zoom : {0.5, 1.0, 2.0, 3.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2 %").arg(window).arg(zoom * 100)))
                << window << zoom;
}

void UitlegPanelTest::standsBesideTheResultsAtEveryZoom()
{
    QFETCH(QString, name);
    QFETCH(double, zoom);
    const Venster venster = show(name);
    // Read while the factor is still 1, as init() left it; the widths expected below are multiples
    // of this size.
    const QSize designed = venster.window->size();
    Zoom::program().setFactor(zoom);
    // The window takes the zoom, as far as it fits its screen and no smaller than its controls
    // need.
    const QSize available = venster.window->screen()->availableGeometry().size() -
                            (venster.window->frameGeometry().size() - venster.window->size());
    // The largest factor at which the window and its frame fit the screen. With 4800 by 3600 free,
    // a design of 1000 by 800 gives min(4.8, 4.5) = 4.5, so a zoom of 3 is taken in full.
    const double fits = std::min(available.width() / double(designed.width()),
                                 available.height() / double(designed.height()));
    // Worked out again at each try, because the least size the controls need changes as the zoom
    // takes hold. A design 1000 wide at 0.5 should become 500, or 620 if that is what its controls
    // need.
    const auto wanted = [&] {
        return std::max(static_cast<double>(venster.window->minimumSizeHint().width()),
                        designed.width() * std::min(zoom, fits));
    };
    QTRY_VERIFY2(std::abs(venster.window->width() - wanted()) < 3,
                 qPrintable(QString::number(venster.window->width())));
    // The state changes before the panel opens, so the panel is measured with the text that
    // follows from drawn or entered results.
    venster.change();
    QTest::keyClick(windowTest::child<QWidget>(venster.window, venster.start), Qt::Key_F1);
    UitlegPanel* uitleg = panel(venster.window);
    QTRY_VERIFY(uitleg->isVisible());
    // Lets pending layout work finish, so that the positions measured below are the final ones.
    QCoreApplication::processEvents();
    const QRect window = venster.window->rect();
    // The panel and the results may have different parents, so each is mapped to the window's own
    // coordinates before they are compared.
    const QRect shown(uitleg->mapTo(venster.window, QPoint()), uitleg->size());
    QVERIFY2(window.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                    .arg(shown.x())
                                                    .arg(shown.y())
                                                    .arg(shown.width())
                                                    .arg(shown.height())
                                                    .arg(window.width())
                                                    .arg(window.height())));
    for (const char* result : venster.results) {
        const QWidget* control = windowTest::child<QWidget>(venster.window, result);
        const QRect other(control->mapTo(venster.window, QPoint()), control->size());
        // The control's name is the failure message, which tells which result the panel covers.
        QVERIFY2(!shown.intersects(other), result);
    }
    const QWidget* button = uitleg->button();
    QVERIFY(window.contains(QRect(button->mapTo(venster.window, QPoint()), button->size())));
    // Its text is as large as the window's, and a few lines of it show at once.
    QCOMPARE(uitleg->font(), venster.window->font());
    QVERIFY(uitleg->viewport()->height() > 3 * uitleg->fontMetrics().height());
}

void UitlegPanelTest::takesTheThemesColours()
{
    const Venster venster = show(QStringLiteral("Form3"));
    // Kept both as the first theme to try and to put back at the end, because the palette belongs
    // to the whole application.
    const QPalette licht = QApplication::palette();
    QPalette donker = licht;
    for (auto [rol, kleur] : {std::pair{QPalette::Window, QColor(0x20, 0x20, 0x20)},
                              std::pair{QPalette::Base, QColor(0x18, 0x18, 0x18)},
                              std::pair{QPalette::ToolTipBase, QColor(0x30, 0x30, 0x30)},
                              std::pair{QPalette::Text, QColor(0xee, 0xee, 0xee)},
                              std::pair{QPalette::WindowText, QColor(0xee, 0xee, 0xee)}})
        donker.setColor(rol, kleur);
    // The light theme comes first, so the dark one reaches a window that is already on screen. The
    // panel stays closed here; its palette has to follow all the same.
    for (const QPalette& thema : {licht, donker}) {
        QApplication::setPalette(thema);
        QCoreApplication::processEvents();
        const colours::Pair verwacht = colours::explanation(thema);
        const QPalette getoond = panel(venster.window)->palette();
        QCOMPARE(getoond.color(QPalette::Base), verwacht.background);
        QCOMPARE(getoond.color(QPalette::Text), verwacht.text);
        // Checked apart from the expected pair, so that a pair too faint to read fails even where
        // the panel shows it faithfully.
        QVERIFY(colours::contrast(getoond.color(QPalette::Text), getoond.color(QPalette::Base)) >=
                colours::kText);
    }
    QApplication::setPalette(licht);
}

// A screen large enough for the windows at three times their size.
int main(int argc, char** argv)
{
    return windowTest::runOnScreens<UitlegPanelTest>(
        R"({"screens": [{"name": "groot", "x": 0, "y": 0, "width": 4800, "height": 3600, "dpr": 1}]})",
        argc, argv);
}

#include "uitleg_panel_test.moc"
