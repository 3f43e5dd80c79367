// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/onderzoekteksten.h"
#include "window_test_support.h"
#include "windows/accessibility/announcer.h"
#include "windows/onderzoek/onderzoek_plot.h"
#include "windows/onderzoek/onderzoek_window.h"
#include "windows/program/application.h"
#include "windows/style/colours.h"
#include "windows/texts/texts.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <memory>
#include <string_view>

// Drives the research window as a user would, by keys, clicks and pasted text, and checks what its
// labels, plot, grid and announcements then show. For each test, and each row of its data, a fresh
// set of program windows is built with a fixed seed and destroyed afterwards. Tests open the
// window with Ctrl+E through the main window, set the year and then the question, act, and read
// the results back by object name. Expected values are Dutch literals, the engine's own functions,
// the window's live controller, or a second controller taken through the same steps. Announcements
// collect in one list, which tests clear when they want to hear a single step.
class OnderzoekWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these by name: initTestCase runs once before the tests, init and cleanup
    // around every test and every data row.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. The names have to stay in step, and the slots private, or Qt Test will not pair or
    // find them.
    void opensFromEveryWindow_data();
    void opensFromEveryWindow();
    void everyControlHasAName();
    void questionsEnableWhatTheyUse_data();
    void questionsEnableWhatTheyUse();
    void everyControlAndPartOfTheControllerFollowsIt_data();
    void everyControlAndPartOfTheControllerFollowsIt();
    void drawsCountAndTellTheLastGroup_data();
    void drawsCountAndTellTheLastGroup();
    void typedSettingsGiveTheirTheory();
    void everySettingIsTakenByReturnAndByTab_data();
    void everySettingIsTakenByReturnAndByTab();
    void pastedTextsAreReadByButtonAndByCtrlEnter_data();
    void pastedTextsAreReadByButtonAndByCtrlEnter();
    void badInputGetsItsMessageAndChangesNothing_data();
    void badInputGetsItsMessageAndChangesNothing();
    void histogramHasBarsWhereThereAreCountsAndTheExactCurveOverThem();
    void courseCurveAndExactLineAreDrawn();
    void ourClassIsMarkedInAGrid();
    void ourClassNamesEveryMonthInItsGrid_data();
    void ourClassNamesEveryMonthInItsGrid();
    void ctrlCCopiesThePlot();
    void followsTheThemeAndTheZoom();

private:
    // Looks only under the research window. A widget of another window, such as the main window's
    // context menu, has to be asked for through windowTest::child with that window.
    template <typename T> T* child(const char* name) const
    {
        return windowTest::child<T>(form5, name);
    }
    OnderzoekPlot* plot() const { return child<OnderzoekPlot>("Onderzoeksgrafiek"); }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }
    // Chooses the item with that text, by the keyboard, as a user steps through a closed choice.
    void choose(const char* name, const QString& item)
    {
        // The QVERIFY2 checks here leave this helper, not the test that called it: the failure is
        // recorded, but the caller's next lines still run.
        auto* choice = child<QComboBox>(name);
        QVERIFY2(choice->isEnabled(), name);
        choice->setFocus();
        const int wanted = choice->findText(item);
        QVERIFY2(wanted >= 0, qPrintable(item));
        // Steps one item per key press, so every item in between is chosen for a moment and the
        // window reacts to each. From index 0 to index 2 the choice changes twice. The loop ends
        // when the wanted index is reached, so each press has to move the choice.
        while (choice->currentIndex() != wanted)
            QTest::keyClick(choice, choice->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
    // Types over a field's text and presses Return, which takes it.
    void type(const char* name, const QString& text)
    {
        auto* field = child<QLineEdit>(name);
        field->setFocus();
        // With all of the old text selected, the first key typed replaces it; otherwise the new
        // number would be mixed into the old one.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void paste(const char* name, const QString& text, const char* button)
    {
        // Sets the whole text at once, without the clipboard or the field's own handling of a
        // paste. A test of pasting itself has to send the paste key instead.
        child<QPlainTextEdit>(name)->setPlainText(text);
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void showForm5()
    {
        // The shortcut is sent to the main window, which has to be active for it to work. This
        // holds for a first opening and for bringing the window back after Escape.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowExposed(form5));
        // Lets pending layout and paint events finish, so that tests can read visibility and
        // geometry straight away.
        QApplication::processEvents();
    }
    static bool near(QColor a, QColor b)
    {
        // Adds the differences of the three channels and accepts a sum up to 59. Differences of
        // 10, 20 and 20 make 50 and count as near; three times 20 makes 60 and does not. The
        // margin leaves room for blended edges.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <
               60;
    }
    // Whether the colour shows within a pixel of the point, given in the plot's coordinates.
    static bool showsAround(const QImage& image, plot::Point point, QColor colour)
    {
        // Plot coordinates are logical, the image's are device pixels: at a ratio of 2 the point
        // (10, 20) is looked for at pixel (20, 40).
        const QPoint centre = (QPointF(point.x, point.y) * image.devicePixelRatio()).toPoint();
        // Tries the 3 by 3 pixels around the centre, because rounding and smoothing can move a
        // thin line off the exact pixel. One match is enough.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (near(image.pixelColor(centre + QPoint(dx, dy)), colour))
                    return true;
        return false;
    }

    // Owns the program under test. The two pointers below point into it, so they are valid from
    // init until cleanup resets it.
    std::unique_ptr<windowTest::ProgramWindows> windows;
    TForm1* form = nullptr;
    TForm5* form5 = nullptr;
    // The sentences announced since the last clear, oldest first. Tests check its size as well as
    // its text, so that a sentence said twice is noticed.
    QStringList said;
};

void OnderzoekWindowTest::initTestCase()
{
    // Done once, before any window is built. The default locale matters for the expected texts
    // too: QLocale().toString(10000) gives "10.000" only with Dutch settings.
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void OnderzoekWindowTest::init()
{
    // New windows for each row, so no draw, setting or message carries over from the row before.
    // The fixed seed makes the draws repeat.
    windows = std::make_unique<windowTest::ProgramWindows>(windowTest::kSeed);
    form = windows->form;
    // Has to be set before the connection below, because child() searches under form5.
    form5 = &windows->program.form5();
    said.clear();
    connect(child<Announcer>("Aankondiging"), &Announcer::announced, this,
            [this](const QString& sentence) { said << sentence; });
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void OnderzoekWindowTest::cleanup()
{
    // Destroys the windows here rather than in the next init, so the old set is gone before a new
    // one is built.
    windows.reset();
}

void OnderzoekWindowTest::opensFromEveryWindow_data()
{
    QTest::addColumn<QString>("from");
    QTest::addRow("Ctrl+E in the main window") << "main";
    QTest::addRow("Ctrl+E in the course window") << "course";
    QTest::addRow("the main window's context menu") << "menu";
}

void OnderzoekWindowTest::opensFromEveryWindow()
{
    // "menu" and "course" are compared by name below; any other value takes the main window's
    // path.
    QFETCH(QString, from);
    QVERIFY(!form5->isVisible());
    if (from == QLatin1String("menu")) {
        auto* menu = windowTest::child<QMenu>(form, "VerloopMenu");
        QStringList items;
        // The list of texts is compared before an action is picked by position, so that index 2 is
        // known to be "Verder onderzoeken". The action is triggered directly, without opening the
        // menu on screen.
        for (QAction* action : menu->actions())
            items << action->text();
        QCOMPARE(items, QStringList({"Verloop tonen", "Klasresultaat", "Verder onderzoeken"}));
        menu->actions().at(2)->trigger();
    } else {
        QWidget* window = form;
        if (from == QLatin1String("course")) {
            // The course window is shown and made active first, since a shortcut reaches the
            // window that has the keyboard.
            window = windows->progress();
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    }
    QVERIFY(QTest::qWaitForWindowExposed(form5));
    QCOMPARE(form5->windowTitle(), QStringLiteral("Verder onderzoeken"));
    // Qt quits when the last window that has this attribute closes. Without it, a research window
    // left open does not keep the program running.
    QVERIFY(!form5->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(QAccessible::queryAccessibleInterface(form5)->role(), QAccessible::Window);
    // The menu bar keeps the layout's two commands first.
    QCOMPARE(form->menuBar()->actions().at(1)->objectName(), QStringLiteral("NieuweGroep1"));
    // Escape hides it; it comes back as it was.
    click("Trek100");
    // The 100 groups drawn just before give the window something to lose: finding 100 again after
    // reopening shows that Escape hid the window and kept its run.
    QTest::keyClick(form5, Qt::Key_Escape);
    QVERIFY(!form5->isVisible());
    showForm5();
    QCOMPARE(label("Groepen"), QStringLiteral("100"));
}

void OnderzoekWindowTest::everyControlHasAName()
{
    showForm5();
    // Every control shown for each question, the class's too.
    choose("Jaar", QStringLiteral("Eigen verdeling"));
    for (const QString& vraag :
         {QStringLiteral("Zelfde verjaardag in de groep"), QStringLiteral("Onze klas")}) {
        // The year was set to the own distribution beforehand, so the first question shows the
        // distribution's field and the second the class's field. Between them both optional parts
        // are visited.
        choose("Vraag", vraag);
        for (QWidget* control : form5->findChildren<QWidget*>()) {
            // Passes over what a keyboard user cannot land on: hidden widgets and those that take
            // no focus. Unnamed widgets and Qt's internal children, whose names begin with "qt_",
            // are passed over as well.
            if (!control->isVisibleTo(form5) || control->focusPolicy() == Qt::NoFocus ||
                control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
        }
    }
    // One name is checked word for word, to show that the spoken name is a Dutch phrase and not
    // merely the object name "Personen".
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QLineEdit>("Personen"))
                 ->text(QAccessible::Name),
             QStringLiteral("Aantal personen"));
}

void OnderzoekWindowTest::questionsEnableWhatTheyUse_data()
{
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<QString>("jaar");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("shown");
    // The four buttons of the draws, which a row adds when its question can be drawn at once. They
    // stand last because the test collects names in a fixed order and compares the lists in order.
    const QStringList draws{"Trek1", "Trek100", "Trek10000", "Opnieuw"};
    QTest::addRow("three on one day")
        << "Zelfde verjaardag in de groep"
        << "365 dagen" << (QStringList{"Jaar", "Personen", "Zelfde"} + draws)
        << QStringList{"Onderzoeksgrafiek"};
    QTest::addRow("my birthday needs no k")
        << "Iemand op mijn verjaardag"
        << "Zelf kiezen" << (QStringList{"Jaar", "Dagen", "Personen"} + draws)
        << QStringList{"Onderzoeksgrafiek"};
    QTest::addRow("the first shared birthday needs no n")
        << "Eerste gedeelde verjaardag"
        << "12 maanden" << (QStringList{"Jaar", "Zelfde"} + draws)
        << QStringList{"Onderzoeksgrafiek"};
    // No draw buttons in this row: with an own distribution chosen but none read yet, there is
    // nothing to draw from.
    QTest::addRow("an own distribution draws once read")
        << "Zelfde verjaardag in de groep"
        << "Eigen verdeling"
        << QStringList{"Jaar", "Personen", "Zelfde", "Verdeling", "VerdelingLezen"}
        << QStringList{"VerdelingDeel", "Onderzoeksgrafiek"};
    QTest::addRow("our class") << "Onze klas"
                               << "365 dagen" << QStringList{"Verjaardagen", "VerjaardagenLezen"}
                               << QStringList{"VerjaardagenDeel", "Klasgroep"};
}

void OnderzoekWindowTest::questionsEnableWhatTheyUse()
{
    QFETCH(QString, vraag);
    QFETCH(QString, jaar);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, shown);
    showForm5();
    // The year goes before the question, because "Onze klas" disables the year's choice and
    // choose() fails on a disabled one.
    choose("Jaar", jaar);
    choose("Vraag", vraag);
    QStringList on;
    // This order is the order of the lists in the data. A control added here has to take the same
    // place in every row that enables it.
    for (const char* name :
         {"Jaar", "Dagen", "Personen", "Zelfde", "Verdeling", "VerdelingLezen", "Verjaardagen",
          "VerjaardagenLezen", "Trek1", "Trek100", "Trek10000", "Opnieuw"})
        if (child<QWidget>(name)->isEnabled())
            on << QString::fromLatin1(name);
    QCOMPARE(on, enabled);
    QStringList visible;
    // Checks real visibility on screen, so a part inside a hidden parent counts as hidden too. The
    // order again matches the data.
    for (const char* name : {"VerdelingDeel", "VerjaardagenDeel", "Onderzoeksgrafiek", "Klasgroep"})
        if (child<QWidget>(name)->isVisible())
            visible << QString::fromLatin1(name);
    QCOMPARE(visible, shown);
}

void OnderzoekWindowTest::everyControlAndPartOfTheControllerFollowsIt_data()
{
    QTest::addColumn<int>("vraag");
    QTest::addColumn<int>("jaar");
    // Every question is paired with every year, straight from the controller's own tables. A new
    // entry in either adds its rows here without further work.
    for (std::size_t vraag = 0; vraag < Onderzoekvenster::kVraagItems.size(); ++vraag)
        for (std::size_t jaar = 0; jaar < Onderzoekvenster::kJaarItems.size(); ++jaar)
            QTest::addRow("%s, %s", Onderzoekvenster::kVraagItems[vraag].naam,
                          Onderzoekvenster::kJaarItems[jaar].naam)
                << static_cast<int>(vraag) << static_cast<int>(jaar);
}

// Every entry of the controller's tables has its widget, which follows it: a control added to
// the table without one on the desktop fails here.
void OnderzoekWindowTest::everyControlAndPartOfTheControllerFollowsIt()
{
    QFETCH(int, vraag);
    QFETCH(int, jaar);
    showForm5();
    // fixedText turns a table entry into the text the choice displays, which is what choose()
    // searches for. The year again goes first, while it can still be chosen.
    choose("Jaar", texts::fixedText(Onderzoekvenster::kJaarItems[static_cast<std::size_t>(jaar)]));
    choose("Vraag",
           texts::fixedText(Onderzoekvenster::kVraagItems[static_cast<std::size_t>(vraag)]));
    // A reference to the controller the window itself uses, so what follows compares the widgets
    // with its present state.
    const Onderzoekvenster& onderzoek = form5->controller();
    // Shows that the key presses reached the controller. Without this, widgets and controller
    // could agree with each other while both stood at another question.
    QCOMPARE(onderzoek.VraagIndex(), vraag);
    for (const auto& [besturing, naam] : Onderzoekvenster::kBesturingen) {
        // findChild gives null when no widget has the name, and the next line then fails with that
        // name before the pointer is used.
        const auto* control = form5->findChild<QWidget*>(QString::fromLatin1(naam));
        QVERIFY2(control, naam);
        QVERIFY2(control->isEnabled() == onderzoek.Ingeschakeld(besturing), naam);
    }
    // Parts are asked for through form5->part() rather than by object name, so the window's own
    // mapping from part to widget is tested as well.
    for (const auto& [deel, naam] : Onderzoekvenster::kDelen) {
        const QWidget* part = form5->part(deel);
        QVERIFY2(part, naam);
        QVERIFY2(part->isVisible() == onderzoek.Zichtbaar(deel), naam);
    }
}

void OnderzoekWindowTest::drawsCountAndTellTheLastGroup_data()
{
    // The button's object name, and the number of groups one click on it should add to an empty
    // run.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("groups");
    QTest::addRow("1 groep") << "Trek1" << 1;
    QTest::addRow("100 groepen") << "Trek100" << 100;
    QTest::addRow("10.000 groepen") << "Trek10000" << 10000;
}

void OnderzoekWindowTest::drawsCountAndTellTheLastGroup()
{
    QFETCH(QString, button);
    QFETCH(int, groups);
    showForm5();
    QCOMPARE(child<QPushButton>(qPrintable(button))->text(),
             button == QLatin1String("Trek1")     ? QStringLiteral("1 groep")
             : button == QLatin1String("Trek100") ? QStringLiteral("100 groepen")
                                                  : QStringLiteral("10.000 groepen"));
    click(qPrintable(button));
    // The count is shown with a grouping point, so the third row expects "10.000".
    QCOMPARE(label("Groepen"), QLocale().toString(groups));
    const Onderzoekvenster& onderzoek = form5->controller();
    QCOMPARE(label("Gunstig"), QLocale().toString(qint64(onderzoek.Gunstig())));
    // The draws decide the percentage, so it is compared with the controller's text. The two
    // checks after it hold its form: a decimal comma, and a space before the percent sign.
    QCOMPARE(label("Procent"),
             QString::fromStdString(onderzoek.UitslagTekst(Onderzoekvenster::Uitslag::Procent)));
    QVERIFY(label("Procent").endsWith(QStringLiteral(" %")));
    QVERIFY(label("Procent").contains(u','));
    // arg() with a plain int puts in no grouping, so the last group's number is expected as "Groep
    // 10000: ", unlike the count above.
    QVERIFY2(label("LaatsteGroep").startsWith(QStringLiteral("Groep %1: ").arg(groups)),
             qPrintable(label("LaatsteGroep")));
    // The exact chance for the starting settings, 23 persons and 365 days: 1 - (365 · 364 · … ·
    // 343) / 365^23, about 0.5073. The draws have no influence on it.
    QCOMPARE(label("Theorie"), QStringLiteral("50,73 %"));
    QCOMPARE(child<QLabel>("Theorie")->accessibleName(), QStringLiteral("Exacte kans: 50,73 %"));
    // A screen reader hears one sentence: the group, or where the batch left the run.
    QCOMPARE(said.size(), 1);
    // After one group the sentence opens with that group's own text and goes on after a full stop.
    // After a batch it is the plot's description, word for word.
    if (groups == 1)
        QVERIFY(said.front().startsWith(label("LaatsteGroep") + QStringLiteral(". ")));
    else
        QCOMPARE(said.front(), plot()->accessibleDescription());
    // The prefix stops at "groep" so that it fits both "1 groep" and "100 groepen".
    QVERIFY2(plot()->accessibleDescription().startsWith(
                 QStringLiteral("Na %1 groep").arg(QLocale().toString(groups))),
             qPrintable(plot()->accessibleDescription()));

    // Starting again empties both the counts and the last group's text.
    click("Opnieuw");
    QCOMPARE(label("Groepen"), QStringLiteral("0"));
    QCOMPARE(label("LaatsteGroep"), QString());
}

void OnderzoekWindowTest::typedSettingsGiveTheirTheory()
{
    showForm5();
    // One group is drawn first, so that a count of 0 further down can only come from the changed
    // settings starting a new run.
    click("Trek1");
    choose("Zelfde", QStringLiteral("drie"));
    type("Personen", QStringLiteral("88"));
    // Return took the number, and pressed no button.
    QCOMPARE(label("Groepen"), QStringLiteral("0"));
    QCOMPARE(label("Helft"), QStringLiteral("50 % vanaf 88 personen"));
    // Worked out with the engine's function for 88 persons and three on one day, then formatted
    // with the same comma, so the label is held to both the value and its rounding.
    QCOMPARE(label("Theorie"),
             QString::fromStdString(KansTekst(ExacteKansZelfdeDag(Jaar(), 88, 3), ",")));
    // The sentence joins the theory and the line about the half, so one change of a setting is
    // heard with both of its results.
    QCOMPARE(said.last(), QStringLiteral("Exacte kans: ") + label("Theorie") +
                              QStringLiteral(". 50 % vanaf 88 personen"));

    choose("Jaar", QStringLiteral("Zelf kiezen"));
    // Choosing the free year length starts it at 150 days, before anything is typed.
    QCOMPARE(child<QLineEdit>("Dagen")->text(), QStringLiteral("150"));
    // The grouping point is read as part of the number and dropped: "10.000" becomes ten thousand
    // days and the field shows "10000" afterwards.
    type("Dagen", QStringLiteral("10.000"));
    QCOMPARE(child<QLineEdit>("Dagen")->text(), QStringLiteral("10000"));
    QCOMPARE(label("Theorie"), QString::fromStdString(KansTekst(
                                   ExacteKansZelfdeDag(Jaar::ZelfGekozen(10'000), 88, 3), ",")));

    // The persons are now others compared with one fixed day: 1 - (364/365)^253 is about 0.5005,
    // just over one half, hence "50,05 %".
    choose("Vraag", QStringLiteral("Iemand op mijn verjaardag"));
    choose("Jaar", QStringLiteral("365 dagen"));
    type("Personen", QStringLiteral("253"));
    QCOMPARE(label("Helft"), QStringLiteral("50 % vanaf 253 anderen"));
    QCOMPARE(label("Theorie"), QStringLiteral("50,05 %"));
    choose("Vraag", QStringLiteral("Eerste gedeelde verjaardag"));
    // Put back from three to two, because the choice made earlier in this test still holds. For
    // this question the result is an expected number of persons, not a chance, and its label
    // changes with it.
    choose("Zelfde", QStringLiteral("twee"));
    QCOMPARE(label("TheorieLabel"), QStringLiteral("Verwacht aantal personen:"));
    QCOMPARE(label("Theorie"), QStringLiteral("24,6"));
    QCOMPARE(label("Helft"), QStringLiteral("50 % na hoogstens 23 personen"));
}

void OnderzoekWindowTest::everySettingIsTakenByReturnAndByTab_data()
{
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<QString>("jaar");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tab");
    // Question and year bring the window to a state in which the control is enabled; the text is
    // what is then typed or, for "Zelfde", the item to choose.
    struct Setting {
        const char* name;
        const char* vraag;
        const char* jaar;
        const char* control;
        const char* text;
    };
    // The rows cover a grouping point ("1.000"), a grouping space ("10 000") and two numbers just
    // under their lowest allowed value: 0 persons, where 1 is the least, and 1 day, where 2 is.
    const Setting settings[]{
        {"Personen for a pair", "Zelfde verjaardag in de groep", "365 dagen", "Personen", "40"},
        {"Personen grouped by a point", "Zelfde verjaardag in de groep", "366 dagen", "Personen",
         "1.000"},
        {"Personen for my birthday", "Iemand op mijn verjaardag", "12 maanden", "Personen", "5"},
        {"Dagen for a pair", "Zelfde verjaardag in de groep", "Zelf kiezen", "Dagen", "30"},
        {"Dagen for my birthday", "Iemand op mijn verjaardag", "Zelf kiezen", "Dagen", "10 000"},
        {"Dagen for the first shared day", "Eerste gedeelde verjaardag", "Zelf kiezen", "Dagen",
         "7"},
        {"Zelfde for a group", "Zelfde verjaardag in de groep", "365 dagen", "Zelfde", "vier"},
        {"Zelfde for the first shared day", "Eerste gedeelde verjaardag", "12 maanden", "Zelfde",
         "drie"},
        {"Personen refused", "Zelfde verjaardag in de groep", "365 dagen", "Personen", "0"},
        {"Dagen refused", "Eerste gedeelde verjaardag", "Zelf kiezen", "Dagen", "1"},
    };
    // Each setting gives two rows, one for each way of finishing. For "Zelfde" the arrow keys do
    // the choosing in both, and Tab merely leaves it. The string_view makes the comparison one of
    // text, not of pointers.
    for (const Setting& setting : settings)
        for (const bool tab : {false, true})
            QTest::addRow("%s, %s", setting.name,
                          std::string_view(setting.control) == "Zelfde"
                              ? (tab ? "arrow keys and Tab" : "arrow keys")
                              : (tab ? "Tab" : "Return"))
                << setting.vraag << setting.jaar << setting.control << setting.text << tab;
}

// A number typed is taken when Return is pressed in its field or when Tab leaves it, a choice as
// soon as the arrow keys move it; what the window then shows is what the engine's controller shows
// for the same steps.
void OnderzoekWindowTest::everySettingIsTakenByReturnAndByTab()
{
    QFETCH(QString, vraag);
    QFETCH(QString, jaar);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, tab);
    showForm5();
    choose("Jaar", jaar);
    choose("Vraag", vraag);
    // A second controller, apart from the window's, with the same decimal comma and seed. It is
    // called directly and serves as the reference for what the widgets should show.
    Onderzoekvenster expected(",", [] { return windowTest::kSeed; });
    // The same order in which choose() set the window, so both controllers go through the same
    // steps.
    expected.JaarChange(child<QComboBox>("Jaar")->currentIndex());
    expected.VraagChange(child<QComboBox>("Vraag")->currentIndex());
    // Six texts: persons, days, the choice, theory, half, message. The next lambda has to keep
    // this order, and before[3] further down relies on the theory standing at index 3.
    const auto shown = [this] {
        QStringList texts{child<QLineEdit>("Personen")->text(), child<QLineEdit>("Dagen")->text(),
                          child<QComboBox>("Zelfde")->currentText()};
        for (const char* name : {"Theorie", "Helft", "Melding"})
            texts << label(name);
        return texts;
    };
    const auto engineShows = [this, &expected] {
        QStringList texts{QString::fromStdString(expected.PersonenVeld()),
                          QString::fromStdString(expected.DagenVeld()),
                          child<QComboBox>("Zelfde")->itemText(expected.ZelfdeIndex())};
        for (const Onderzoekvenster::Uitslag uitslag :
             {Onderzoekvenster::Uitslag::Theorie, Onderzoekvenster::Uitslag::Helft})
            texts << QString::fromStdString(expected.UitslagTekst(uitslag));
        texts << QString::fromStdString(expected.Melding());
        return texts;
    };
    // Window and reference have to agree before the input as well, so that a later difference
    // belongs to the step under test.
    QCOMPARE(shown(), engineShows());
    const QStringList before = shown();
    said.clear();

    QWidget* widget = child<QWidget>(qPrintable(control));
    Reactie answered;
    if (control == QLatin1String("Zelfde")) {
        choose("Zelfde", text);
        // The reference gets the final item in one call, while the window passed through any items
        // in between. The end state and the last sentence have to be the same all the same.
        answered = expected.ZelfdeChange(child<QComboBox>("Zelfde")->findText(text));
    } else {
        // Here the control is "Personen" or "Dagen", and both are line edits, which is what allows
        // the static_cast.
        auto* field = static_cast<QLineEdit*>(widget);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        // Nothing is taken while typing.
        QCOMPARE(label("Theorie"), before[3]);
        // With Tab the number has not been taken at this point; that happens when Tab moves the
        // focus away below. The reference can be given the text already, as the two controllers
        // share no state.
        if (!tab)
            QTest::keyClick(field, Qt::Key_Return);
        answered = control == QLatin1String("Dagen") ? expected.DagenChange(text.toStdString())
                                                     : expected.PersonenChange(text.toStdString());
    }
    if (tab) {
        // For a number field this key press takes the number. For "Zelfde" it only moves the
        // focus, and must not add a sentence after the choice's own.
        QTest::keyClick(widget, Qt::Key_Tab);
        QVERIFY(!widget->hasFocus());
    } else {
        // Return takes the number but leaves the user in the field.
        QVERIFY(widget->hasFocus());
    }
    QCOMPARE(shown(), engineShows());
    // Also holds for the refused numbers, where the message is what changed. A row that changed
    // nothing would prove nothing.
    QVERIFY(shown() != before);
    // A screen reader hears what the controller answered: what changed, or why nothing did
    QVERIFY(!answered.aankondiging.empty());
    // (each arrow key steps the choice one item and says it; a field is taken once).
    QVERIFY(!said.isEmpty());
    QCOMPARE(said.last(), QString::fromStdString(answered.aankondiging));
    // One entry, one sentence: taking the number must not be announced a second time.
    if (control != QLatin1String("Zelfde"))
        QCOMPARE(said.size(), 1);
    // After a refusal the spoken sentence is the very text of the visible message.
    if (!expected.Melding().empty())
        QCOMPARE(said.last(), label("Melding"));
}

void OnderzoekWindowTest::pastedTextsAreReadByButtonAndByCtrlEnter_data()
{
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keys");
    QString births;
    // A line for each of 365 days with counts from 400 to 408: day 1 gives 401, day 8 gives 408
    // and day 9 gives 400 again. The days are uneven, so this is not the uniform year under
    // another name.
    for (int day = 1; day <= 365; ++day)
        births += QString::number(400 + day % 9) + u'\n';
    for (const bool keys : {false, true}) {
        const char* way = keys ? "Ctrl+Enter" : "its button";
        QTest::addRow("a distribution, by %s", way) << "Zelfde verjaardag in de groep"
                                                    << "Verdeling" << births << keys;
        // Mixes the ways a date can be written and parted: a month's name, a slash, a dash, new
        // lines and a comma. 31 July appears twice, as "31 juli" and "31-07", so the class has a
        // shared birthday.
        QTest::addRow("the class's birthdays, by %s", way) << "Onze klas"
                                                           << "Verjaardagen"
                                                           << "5 juni\n31 juli\n1/8, 31-07" << keys;
        // Juni has 30 days, so the second line is refused. Both ways of reading have to handle a
        // refusal alike.
        QTest::addRow("a refused class, by %s", way) << "Onze klas"
                                                     << "Verjaardagen"
                                                     << "5 juni\n31 juni" << keys;
    }
}

// A pasted text is read when its button is pressed or Ctrl+Enter in its field, and then shows
// what the controller shows for it.
void OnderzoekWindowTest::pastedTextsAreReadByButtonAndByCtrlEnter()
{
    QFETCH(QString, vraag);
    QFETCH(QString, area);
    QFETCH(QString, text);
    QFETCH(bool, keys);
    showForm5();
    // The distribution's field is enabled only with the own distribution chosen. The class's field
    // needs nothing but its question.
    if (area == QLatin1String("Verdeling"))
        choose("Jaar", QStringLiteral("Eigen verdeling"));
    choose("Vraag", vraag);
    Onderzoekvenster expected(",", [] { return windowTest::kSeed; });
    expected.JaarChange(child<QComboBox>("Jaar")->currentIndex());
    expected.VraagChange(child<QComboBox>("Vraag")->currentIndex());
    // The reference reads the text before the window does. Its answer holds the sentence that the
    // window should announce.
    const Reactie answered = area == QLatin1String("Verdeling")
                                 ? expected.VerdelingLezenClick(text.toStdString())
                                 : expected.VerjaardagenLezenClick(text.toStdString());
    auto* field = child<QPlainTextEdit>(qPrintable(area));
    field->setPlainText(text);
    // Cleared after the choices and the filling of the field, so that only the reading itself is
    // heard.
    said.clear();
    if (keys) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
    } else {
        // The button is named after its field: "Verdeling" is read by "VerdelingLezen",
        // "Verjaardagen" by "VerjaardagenLezen".
        click(qPrintable(area + QStringLiteral("Lezen")));
    }
    QStringList shown;
    QStringList engine;
    // Pairs each label's object name with the controller's result of the same meaning, so the two
    // lists grow in the same order.
    for (const auto& [name, uitslag] : {std::pair{"Groepen", Onderzoekvenster::Uitslag::Groepen},
                                        std::pair{"Gunstig", Onderzoekvenster::Uitslag::Gunstig},
                                        std::pair{"Theorie", Onderzoekvenster::Uitslag::Theorie},
                                        std::pair{"Helft", Onderzoekvenster::Uitslag::Helft}}) {
        shown << label(name);
        engine << QString::fromStdString(expected.UitslagTekst(uitslag));
    }
    shown << label("Samenvatting") << label("LaatsteGroep") << label("Melding");
    engine << QString::fromStdString(expected.Samenvatting())
           << QString::fromStdString(expected.LaatsteGroep())
           << QString::fromStdString(expected.Melding());
    QCOMPARE(shown, engine);
    // Guards against an empty success: if nothing had been read on either side, the comparison
    // above could still pass.
    QVERIFY(!label("Samenvatting").isEmpty() || !label("LaatsteGroep").isEmpty() ||
            !label("Melding").isEmpty());
    // Compares the whole list, so a second sentence fails just as a wrong one does.
    QCOMPARE(said, QStringList{QString::fromStdString(answered.aankondiging)});
    // Ctrl+Enter reads; it leaves the text as it was.
    QCOMPARE(field->toPlainText(), text);
}

void OnderzoekWindowTest::badInputGetsItsMessageAndChangesNothing_data()
{
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<QString>("jaar");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // One line short of the shortest year, 365, to test the count at its edge.
    QString days364;
    for (int day = 0; day < 364; ++day)
        days364 += QStringLiteral("410\n");
    // 1001 is the first number past the highest allowed. The messages also name the value that
    // stays, here the starting 23 persons.
    QTest::addRow("a thousand and one persons")
        << "Zelfde verjaardag in de groep"
        << "365 dagen"
        << "Personen"
        << "1001"
        << "'1001' is geen geldig aantal personen: kies 1 tot en met 1.000; het blijft 23";
    QTest::addRow("a negative number of days")
        << "Zelfde verjaardag in de groep"
        << "Zelf kiezen"
        << "Dagen"
        << "-3"
        << "'-3' is geen geldig aantal dagen: kies 2 tot en met 10.000; het blijft 150";
    QTest::addRow("a distribution of 364 days")
        << "Eerste gedeelde verjaardag"
        << "Eigen verdeling"
        << "Verdeling" << days364
        << "364 getallen gevonden; nodig zijn er 365 of 366, één per dag; er is nog geen "
           "verdeling gelezen";
    // Ten million characters, against a limit of one million.
    QTest::addRow("a paste of 10 MB") << "Zelfde verjaardag in de groep"
                                      << "Eigen verdeling"
                                      << "Verdeling" << QString(10'000'000, u'9')
                                      << "De tekst is te lang: hoogstens 1 miljoen tekens; er "
                                         "is nog geen verdeling gelezen";
    // Two good dates stand before the bad one, and the message says that nothing was taken over: a
    // class is read whole or not at all. February is allowed 29 days.
    QTest::addRow("31 februari")
        << "Onze klas"
        << "365 dagen"
        << "Verjaardagen"
        << "5 juni\n1 jan\n31 februari"
        << "Regel 3: '31 februari' bestaat niet: februari heeft hoogstens 29 dagen; er is "
           "niets overgenomen";
}

void OnderzoekWindowTest::badInputGetsItsMessageAndChangesNothing()
{
    QFETCH(QString, vraag);
    QFETCH(QString, jaar);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, message);
    showForm5();
    choose("Jaar", jaar);
    choose("Vraag", vraag);
    // Draws 100 groups where the question allows it, so that there is a run a refusal could
    // wrongly clear. With an unread distribution or the class the button is disabled and the test
    // goes on without.
    if (child<QPushButton>("Trek100")->isEnabled())
        click("Trek100");
    // Everything that shows a result, the plot's description included. The message's label is left
    // out, as it is meant to change.
    const auto results = [this] {
        QStringList texts;
        for (const char* name :
             {"Groepen", "Gunstig", "Procent", "Theorie", "Helft", "LaatsteGroep", "Samenvatting"})
            texts << label(name);
        texts << plot()->accessibleDescription();
        return texts;
    };
    const QStringList before = results();
    // With no message its label is hidden, not merely empty; the same is checked after the next
    // action at the end.
    QVERIFY(!child<QLabel>("Melding")->isVisible());
    said.clear();
    QElapsedTimer clock;
    clock.start();
    if (control == QLatin1String("Verdeling") && text.size() > 1'000'000) {
        // Pasted as a user pastes: the field never takes a text it could not hold.
        auto* field = child<QPlainTextEdit>("Verdeling");
        // A short text that has to survive: when the paste is refused, the field keeps "400" and a
        // new line. The message appears at the paste itself, with no button pressed.
        field->setPlainText(QStringLiteral("400\n"));
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->toPlainText(), QStringLiteral("400\n"));
    } else if (control == QLatin1String("Verdeling")) {
        paste("Verdeling", text, "VerdelingLezen");
    } else if (control == QLatin1String("Verjaardagen")) {
        paste("Verjaardagen", text, "VerjaardagenLezen");
    } else {
        // For "Personen" and "Dagen" the number is typed and taken with Return.
        type(qPrintable(control), text);
    }
    // The time is written to the log for information; no limit is set on it.
    qInfo("refused in %lld ms", static_cast<long long>(clock.elapsed()));
    QCOMPARE(label("Melding"), message);
    QVERIFY(child<QLabel>("Melding")->isVisible());
    QCOMPARE(said, QStringList{message});
    // The counts, theory and plot are the same as before, so a refused input starts no new run.
    QCOMPARE(results(), before);
    // The next action takes the message away.
    choose("Vraag", vraag == QLatin1String("Onze klas")
                        ? QStringLiteral("Iemand op mijn verjaardag")
                        : QStringLiteral("Onze klas"));
    QVERIFY(!child<QLabel>("Melding")->isVisible());
}

void OnderzoekWindowTest::histogramHasBarsWhereThereAreCountsAndTheExactCurveOverThem()
{
    showForm5();
    choose("Vraag", QStringLiteral("Eerste gedeelde verjaardag"));
    click("Trek10000");
    // Lets the plot repaint after the draws before its geometry and picture are taken.
    QApplication::processEvents();
    const Onderzoekvenster& onderzoek = form5->controller();
    QCOMPARE(onderzoek.Groepen(), 10'000);
    QVERIFY2(
        plot()->accessibleDescription().startsWith(QStringLiteral("Na 10.000 keer: gemiddeld ")),
        qPrintable(plot()->accessibleDescription()));
    QVERIFY(plot()->accessibleDescription().endsWith(QStringLiteral(" personen; verwacht 24,6")));

    // The geometry the plot draws from, in logical coordinates; the picture grabbed next is in
    // device pixels, hence the ratio used with it.
    const plot::Histogram histogram = plot()->histogram();
    const QImage image = plot()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor bar = plot()->colours().curve;
    const QColor exact = plot()->colours().chance;
    // A bar in every bin with counts, each as tall as its share: its middle in the bars'
    // colour.
    std::int64_t binsWithCounts = 0;
    // Adds up the counts that fall in each bin. With first 2 and binWidth 2, bin 3 covers 8 and 9.
    // The last bin may reach past the end of the counts, so t is held below their size too.
    for (std::int64_t bin = 0; bin < histogram.bins; ++bin) {
        std::int64_t count = 0;
        for (std::int64_t t = histogram.first + bin * histogram.binWidth;
             t < histogram.first + (bin + 1) * histogram.binWidth &&
             t < static_cast<std::int64_t>(onderzoek.Aantallen().size());
             ++t)
            count += onderzoek.Aantallen()[static_cast<std::size_t>(t)];
        binsWithCounts += count > 0 ? 1 : 0;
    }
    // A bin without counts gets no bar at all, so the number of bars equals the number of bins
    // that have counts.
    QCOMPARE(static_cast<std::int64_t>(histogram.bars.size()), binsWithCounts);
    int checked = 0;
    for (const plot::Rect& rect : histogram.bars) {
        // Low bars are passed over. In the ones checked, the middle lies at least 8 from the top
        // and bottom edges, clear of blended pixels.
        if (rect.height < 16)
            continue;
        const QPointF middle(rect.left + rect.width / 2, rect.top + rect.height / 2);
        QVERIFY(near(image.pixelColor((middle * ratio).toPoint()), bar));
        // Above the bar, clear of the exact curve, the paper shows.
        const QPointF above(rect.left + rect.width / 2, rect.top - 12);
        // For a bar close to the top, the point 12 above it would fall outside the plot's area,
        // where it says nothing about the bar.
        if (above.y() > histogram.plot.area.top)
            QVERIFY(!near(image.pixelColor((above * ratio).toPoint()), bar));
        ++checked;
    }
    // Makes sure the loop did examine bars; if all had been skipped as too low, it would have
    // passed without a single check.
    QVERIFY(checked > 10);
    // The exact distribution's colour at its points.
    QCOMPARE(static_cast<std::int64_t>(histogram.exact.size()), histogram.bins);
    for (const plot::Point& point : histogram.exact)
        QVERIFY(showsAround(image, point, exact));
    // Its bars reach no higher than the round top.
    for (const plot::Rect& rect : histogram.bars)
        QVERIFY(rect.top >= histogram.plot.area.top);
}

void OnderzoekWindowTest::courseCurveAndExactLineAreDrawn()
{
    showForm5();
    choose("Vraag", QStringLiteral("Iemand op mijn verjaardag"));
    // With 253 others the exact chance is about 50.05 %, so its line runs near the middle of the
    // scale.
    type("Personen", QStringLiteral("253"));
    click("Trek100");
    QCOMPARE(label("Groepen"), QStringLiteral("100"));
    QApplication::processEvents();
    // Taken after the events are handled and just before the picture, with no resize in between,
    // so the points match the pixels.
    const plot::Plot geometry = plot()->geometry();
    const QImage image = plot()->grab().toImage();
    // The exact chance's line across, the course ending at the percentage counted.
    QVERIFY(showsAround(image, geometry.at(50, 100 * KansOpMijnVerjaardag(Jaar(), 253)),
                        plot()->colours().chance));
    // One point for each group drawn, so 100 groups give 100 points and the last one is the
    // percentage after the whole run.
    const plot::Curve curve = plot()->curve(geometry);
    QCOMPARE(curve.points.size(), std::size_t{100});
    QVERIFY(showsAround(image, curve.points.back(), plot()->colours().curve));
}

void OnderzoekWindowTest::ourClassIsMarkedInAGrid()
{
    showForm5();
    choose("Vraag", QStringLiteral("Onze klas"));
    // For the class, the grid takes the plot's place.
    QVERIFY(!plot()->isVisible());
    child<QPlainTextEdit>("Verjaardagen")->setFocus();
    QTest::keyClicks(child<QPlainTextEdit>("Verjaardagen"), QStringLiteral("5 juni, 1/1"));
    // Return without Ctrl starts a new line in the field. The three birthdays end up on two lines,
    // the first of which holds two dates parted by a comma.
    QTest::keyClick(child<QPlainTextEdit>("Verjaardagen"), Qt::Key_Return);
    QTest::keyClicks(child<QPlainTextEdit>("Verjaardagen"), QStringLiteral("05-06"));
    // Ctrl+Enter reads the field, as the button does.
    QTest::keyClick(child<QPlainTextEdit>("Verjaardagen"), Qt::Key_Return, Qt::ControlModifier);
    const QAbstractItemModel* grid = child<QTableView>("Klasgroep")->model();
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->headerData(1, Qt::Horizontal).toString(), QStringLiteral("datum"));
    QStringList rows;
    for (int row = 0; row < 3; ++row)
        rows << QStringLiteral("%1 %2 %3")
                    .arg(grid->index(row, 0).data().toString(),
                         grid->index(row, 1).data().toString(),
                         grid->index(row, 2).data().toString());
    // "05-06" is read with the day first, so it is 5 June and shares a day with person 1. The mark
    // is the number of the shared day followed by stars; person 2 has none, which leaves the space
    // at the end of "2 1 jan ".
    QCOMPARE(rows, QStringList({"1 5 jun 1***", "2 1 jan ", "3 5 jun 1***"}));
    // A screen reader hears the marker as words.
    QCOMPARE(grid->index(0, 2).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("gelijke verjaardag 1"));
    QCOMPARE(label("LaatsteGroep"), QStringLiteral("Klas van 3: personen 1 en 3 op 5 juni"));
    // Reading a class also sets the other controls: the persons to its size, and the year to the
    // one with a leap day, so that the theory compares like with like.
    QCOMPARE(child<QLineEdit>("Personen")->text(), QStringLiteral("3"));
    QCOMPARE(child<QComboBox>("Jaar")->currentText(),
             QStringLiteral("365¼ dagen (29 februari eens in de vier jaar)"));
    // The theory for the class: 3 persons, two on one day, in the year that counts 29 February.
    QCOMPARE(label("Theorie"), QString::fromStdString(KansTekst(
                                   ExacteKansZelfdeDag(Jaar(Jaar::Soort::Schrikkel), 3, 2), ",")));
}

void OnderzoekWindowTest::ourClassNamesEveryMonthInItsGrid_data()
{
    QTest::addColumn<QStringList>("pasted");
    QTest::addColumn<QStringList>("dates");
    // The abbreviation is what a class might write, the label what the grid shows. They differ for
    // March ("mrt" and "maa") and September ("sept" and "sep").
    struct Maand {
        const char* name;
        const char* abbreviation;
        int number;
        int lastDay;
        const char* label;
    };
    const Maand months[]{
        {"januari", "jan", 1, 31, "jan"},    {"februari", "feb", 2, 29, "feb"},
        {"maart", "mrt", 3, 31, "maa"},      {"april", "apr", 4, 30, "apr"},
        {"mei", "mei", 5, 31, "mei"},        {"juni", "jun", 6, 30, "jun"},
        {"juli", "jul", 7, 31, "jul"},       {"augustus", "aug", 8, 31, "aug"},
        {"september", "sept", 9, 30, "sep"}, {"oktober", "okt", 10, 31, "okt"},
        {"november", "nov", 11, 30, "nov"},  {"december", "dec", 12, 31, "dec"},
    };
    for (const Maand& month : months) {
        const QString last = QString::number(month.lastDay);
        const QString number = QString::number(month.number);
        // Pads to two digits with a zero, so 3 becomes "03" and 12 stays as it is.
        const QString twoDigits = QStringLiteral("%1").arg(month.number, 2, 10, QLatin1Char('0'));
        // Five ways of writing two days. March gives "1 maart", "31 mrt", "31-03", "1/3" and
        // "2012-03-31". The year 2012 is a leap year, so the date also exists for 29 February.
        const QStringList pasted{
            QStringLiteral("1 %1").arg(QLatin1String(month.name)),
            QStringLiteral("%1 %2").arg(last, QLatin1String(month.abbreviation)),
            QStringLiteral("%1-%2").arg(last, twoDigits), QStringLiteral("1/%1").arg(number),
            QStringLiteral("2012-%1-%2").arg(twoDigits, last)};
        const QString first = QStringLiteral("1 %1").arg(QLatin1String(month.label));
        const QString end = QStringLiteral("%1 %2").arg(last, QLatin1String(month.label));
        // The expected dates follow the order of the pasted lines: first, last, last, first, last.
        QTest::addRow("%s", month.name) << pasted << QStringList{first, end, end, first, end};
    }
}

// Each month's first and last day, as a class writes them, stand in the grid under their own
// month.
void OnderzoekWindowTest::ourClassNamesEveryMonthInItsGrid()
{
    QFETCH(QStringList, pasted);
    QFETCH(QStringList, dates);
    showForm5();
    choose("Vraag", QStringLiteral("Onze klas"));
    paste("Verjaardagen", pasted.join(u'\n'), "VerjaardagenLezen");
    // No message means every line was accepted. A single refused line would leave the grid without
    // the class.
    QCOMPARE(label("Melding"), QString());
    const QAbstractItemModel* grid = child<QTableView>("Klasgroep")->model();
    QStringList shown;
    for (int row = 0; row < grid->rowCount(); ++row)
        shown << grid->index(row, 1).data().toString();
    QCOMPARE(shown, dates);
    // The first day's two and the last day's three share a day.
    for (int row = 0; row < grid->rowCount(); ++row)
        QVERIFY(grid->index(row, 2).data().toString().endsWith(QStringLiteral("***")));
    // Persons 1 and 4 both have the first day. The label may write the month in full, as in "op 5
    // juni"; the search still works because each grid label is the start of its month's name: "op
    // 1 maa" is found in "op 1 maart".
    QVERIFY2(label("LaatsteGroep").contains(QStringLiteral("personen 1 en 4 op ") + dates[0]),
             qPrintable(label("LaatsteGroep")));
}

void OnderzoekWindowTest::ctrlCCopiesThePlot()
{
    showForm5();
    click("Trek100");
    // The copy key goes to the plot only while it has the focus; the second half of the test shows
    // that a field keeps its own meaning for the same key.
    plot()->setFocus();
    // Puts a known text on the clipboard first, so that a picture found there afterwards must come
    // from this copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("eerder gekopieerd"));
    QTest::keySequence(plot(), QKeySequence::Copy);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The copy has the plot's full resolution: its logical size times the device pixel ratio.
    QCOMPARE(copied.size(), plot()->size() * plot()->devicePixelRatio());
    // Both are brought to the same pixel format, so that the comparison is about the pixels and
    // not about how they are stored.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             plot()->picture().convertToFormat(QImage::Format_RGB32));
    // In a field, Ctrl+C copies the field's text.
    auto* personen = child<QLineEdit>("Personen");
    personen->setFocus();
    personen->selectAll();
    QTest::keySequence(personen, QKeySequence::Copy);
    // The starting number of persons, which drawing groups has not changed.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("23"));
}

void OnderzoekWindowTest::followsTheThemeAndTheZoom()
{
    showForm5();
    // Starts from the window's own palette and changes just four colours. It is set on the window,
    // so the plot has to pick it up through inheritance.
    QPalette dark = form5->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, Qt::white);
    form5->setPalette(dark);
    QApplication::processEvents();
    QCOMPARE(plot()->colours().background, colours::plot(plot()->palette()).background);
    // Lightness runs from 0 to 255. The comparison above would also pass with a light background
    // on both sides; this one demands a dark one.
    QVERIFY(plot()->colours().background.lightness() < 100);

    // A copy of the font from before the zoom, to measure the label's growth against.
    const QFont designed = form5->font();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The key is pressed in the main window, and the zoom is then read from the research window,
    // which has to follow it.
    QTest::keyClick(form, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(form5->zoom() > 1.05);
    QVERIFY(child<QLabel>("Theorie")->font().bold());
    // A QFont holds its size either in pixels or in points and gives -1 for the other, so growth
    // in either one counts.
    QVERIFY(child<QLabel>("Theorie")->font().pixelSize() > designed.pixelSize() ||
            child<QLabel>("Theorie")->font().pointSizeF() > designed.pointSizeF());
    QTest::keyClick(form, Qt::Key_0, Qt::ControlModifier);
}

// A screen that holds the window at its designed size, and larger.
int main(int argc, char** argv)
{
    // Describes a single screen of 2400 by 1600 at the origin. The result is passed on as the
    // program's exit code.
    return windowTest::runOnScreens<OnderzoekWindowTest>(
        R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 2400, "height": 1600}]})", argc,
        argv);
}
#include "onderzoek_window_test.moc"
