// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "window_test_support.h"
#include "windows/accessibility/announcer.h"
#include "windows/klasresultaat/klasresultaat_store.h"
#include "windows/klasresultaat/klasresultaat_window.h"
#include "windows/klasresultaat/trechter_plot.h"
#include "windows/main/main_window.h"
#include "windows/program/application.h"
#include "windows/scale/zoom.h"
#include "windows/verloop/verloop_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <array>
#include <memory>
#include <string>

namespace {

// A class of 30 as a chat gives it: each student's name, then the code of a run of 1000 groups
// of 23, some names long, as a projector must show them whole.
std::string KlasVanDertig()
{
    // The i-th name goes with seed 1000 + i, so the order fixes which code each student gets.
    // "Zoë" takes the source's bytes into a std::string, which callers turn into text with
    // QString::fromStdString, as UTF-8.
    const std::array<const char*, 30> namen{"Anouk",       "Bram de Vries", "Mohammed El Amrani",
                                            "Eva",         "Daan",          "Sophie van den Berg",
                                            "Lucas",       "Noor",          "Sem Jansen",
                                            "Julia",       "Finn",          "Saar",
                                            "Liam Bakker", "Tess",          "Milan",
                                            "Zoë de Jong", "Levi",          "Fenna",
                                            "Noah Visser", "Emma",          "Jesse",
                                            "Lotte Smit",  "Thijs",         "Yara",
                                            "Ruben",       "Isa Mulder",    "Gijs",
                                            "Femke",       "Stijn",         "Lieke"};
    std::string chat;
    for (std::uint32_t i = 0; i < namen.size(); ++i) {
        // A seed of its own gives each student a different run. Equal seeds would give equal
        // codes, and a repeated code gets the status "dubbel" instead of "geteld".
        const std::uint32_t zaad = 1000 + i;
        // The minutes run from 10 to 39, so each time has two digits and is a real one. The count
        // comes from Naspelen with the very seed in the code, so replaying the code agrees with
        // it.
        chat += "04-01-2027 10:" + std::to_string(10 + i) + " - " + namen[i] + ": " +
                DeelcodeTekst({23, 1000, Naspelen(23, 1000, zaad), zaad}) + "\n";
    }
    return chat;
}

} // namespace

// Qt Test runs init() and cleanup() around every test and every data row, so each starts with a
// new program and an empty directory. The helpers use QVERIFY and QCOMPARE, which on failure
// return from the helper alone: the test that called it goes on, though it is marked as failed.
class KlasresultaatWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ctrlKAndContextMenuShowARealWindow();
    void twoRunsPastedGiveTheSummedTotal();
    void ctrlReturnAddsAndDeleteRemoves();
    void everyStatusAndItsSummary_data();
    void everyStatusAndItsSummary();
    void allesWissenAsksFirst();
    void ctrlCCopiesTheFocusedTableAsTabSeparatedText();
    void longReplayRunsInTheBackground();
    void funnelShowsTheSizeWithMostGroups();
    void screenReaderHearsTheChoiceTheRowAndWhatEachCellCounts();
    void listSurvivesARestart();
    void damagedStoreIsSetAsideAndToldOnce();
    void noColumnIsCutOnClassroomScreens_data();
    void noColumnIsCutOnClassroomScreens();
    void theChosenClassIsRenamedOrSaysWhyNot_data();
    void theChosenClassIsRenamedOrSaysWhyNot();

private:
    template <typename T> T* child(QWidget* window, const char* name) const
    {
        return windowTest::child<T>(window, name);
    }
    // Looks in the window klas points to now, so it follows a restart(). A view kept in a variable
    // from before restart() is gone with its window.
    QTableView* table(const char* name) const { return child<QTableView>(klas, name); }
    // The texts of a table's rows, cells separated by " | ".
    QStringList rows(const char* name) const
    {
        QStringList texts;
        const QAbstractItemModel* model = table(name)->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            // An empty cell keeps its place: a code without a sender gives a row that begins with
            // " | ". In Klastabel the status is therefore the field with index 6, after name,
            // code, n, groups, favourable and percentage.
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            texts << cells.join(QStringLiteral(" | "));
        }
        return texts;
    }
    // Every header and cell of a table stands whole in its column, with room to spare.
    void expectEveryTextFits(const char* name) const
    {
        QTableView* view = table(name);
        const QAbstractItemModel* model = view->model();
        const QFontMetrics headerMetrics(view->horizontalHeader()->font());
        const QFontMetrics cellMetrics(view->font());
        for (int column = 0; column < model->columnCount(); ++column) {
            // The 8 pixels taken off are the margin asked for: in a column of 100 pixels a text
            // may be 92 wide. Header and cells have the same room but are measured each in their
            // own font.
            const int room = view->horizontalHeader()->sectionSize(column) - 8;
            const QString header = model->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(headerMetrics.horizontalAdvance(header) <= room, qPrintable(header));
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString cell = model->index(row, column).data().toString();
                QVERIFY2(cellMetrics.horizontalAdvance(cell) <= room,
                         qPrintable(QStringLiteral("%1: %2 px in %3")
                                        .arg(cell)
                                        .arg(cellMetrics.horizontalAdvance(cell))
                                        .arg(room)));
            }
        }
    }
    // Every column of a table stands in its view, none behind a scroll bar or past the window's
    // edge.
    void expectEveryColumnInView(const char* name) const
    {
        QTableView* view = table(name);
        // A maximum of 0 means there is nothing to scroll to sideways. It also keeps the positions
        // below free of any scroll offset.
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        const int columns = view->model()->columnCount();
        // The right edge of the last column: a section starting at 500 and 80 wide ends at 580,
        // which must not pass the width of the viewport. This needs at least one column.
        const int end = view->horizontalHeader()->sectionViewportPosition(columns - 1) +
                        view->horizontalHeader()->sectionSize(columns - 1);
        QVERIFY2(end <= view->viewport()->width(),
                 qPrintable(QStringLiteral("%1: columns end at %2 of %3")
                                .arg(name)
                                .arg(end)
                                .arg(view->viewport()->width())));
        // The checks above hold inside the table, so they would also pass for a table that itself
        // sticks out of the window. Mapping its rectangle to the window's coordinates catches
        // that.
        const QRect inWindow(view->mapTo(klas, QPoint(0, 0)), view->size());
        QVERIFY2(klas->rect().contains(inWindow),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5 in a window of %6 x %7")
                                .arg(name)
                                .arg(inWindow.x())
                                .arg(inWindow.y())
                                .arg(inWindow.width())
                                .arg(inWindow.height())
                                .arg(klas->width())
                                .arg(klas->height())));
    }
    // The announcer keeps its latest sentence as its accessible name, which is where a screen
    // reader finds it. Comparing this with shown() proves that what is said and what is on screen
    // agree.
    QString spoken() const { return child<Announcer>(klas, "Aankondiging")->accessibleName(); }
    QString shown() const { return child<QLabel>(klas, "Samenvatting")->text(); }
    void showKlas()
    {
        // Ctrl+K is sent to the main window, and a shortcut needs its window to be active. After
        // an earlier showKlas() another window may have the focus, hence the activation and the
        // wait.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_K, Qt::ControlModifier);
        // This waits until the window is on screen, not until it is active. Tests that need it
        // active wait for that themselves.
        QVERIFY(QTest::qWaitForWindowExposed(klas));
    }
    // Pastes the text into Codes, as from a chat, and presses Toevoegen.
    void paste(const QString& text)
    {
        // The text goes in at the cursor, so the field must be empty beforehand; Toevoegen empties
        // it, which lets a test paste several times in a row. The clipboard's former content is
        // lost.
        auto* codes = child<QPlainTextEdit>(klas, "Codes");
        QGuiApplication::clipboard()->setText(text);
        codes->setFocus();
        QTest::keySequence(codes, QKeySequence::Paste);
        QTest::mouseClick(child<QPushButton>(klas, "Toevoegen"), Qt::LeftButton);
    }
    // The code of a run drawn through the main window and the course window: a reset, then that
    // many groups.
    QString drawRun(int groups)
    {
        // The reset starts a new run, so the code returned covers these groups alone. For 150
        // groups Trek100 is clicked once and BuAantGr 50 times. The group size is the 23 typed in
        // restart().
        child<QAction>(form, "NieuweGroep1")->trigger();
        while (groups >= 100) {
            QTest::mouseClick(child<QPushButton>(progress, "Trek100"), Qt::LeftButton);
            groups -= 100;
        }
        for (; groups > 0; --groups)
            QTest::mouseClick(child<QPushButton>(form, "BuAantGr"), Qt::LeftButton);
        return child<QLineEdit>(progress, "Deelcode")->text();
    }
    QString storePath() const { return store.filePath(QStringLiteral("klascodes.txt")); }
    // The program started again on the same list; the class window made, not yet shown.
    void restart()
    {
        // Without this line the new program would be built before the assignment destroyed the old
        // one, and both would exist on the same list file for a moment.
        windows.reset();
        windows = std::make_unique<windowTest::ProgramWindows>(20261215u, storePath());
        // The three pointers are borrowed from windows and dangle from the reset above until they
        // are set again here. Whatever a test fetched from the earlier windows has to be fetched
        // anew.
        form = windows->form;
        progress = windows->progress();
        klas = windows->klas();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto* size = child<QLineEdit>(form, "EdAantal");
        // Selecting everything first makes the typed digits replace the size already there instead
        // of joining it.
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("23"));
    }
    void writeStore(const QByteArray& text)
    {
        // Opening for writing alone empties an existing file, and without text mode the bytes
        // reach the disk unchanged, line ends included. The file is closed when this object goes
        // out of scope.
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QStringList setAside() const
    {
        // Gives bare file names, without the directory; callers join them to store.path() to open
        // a file.
        return QDir(store.path())
            .entryList({QStringLiteral("klascodes-onleesbaar-*.txt")}, QDir::Files);
    }

    // Lives as long as the test object, while init() empties it for each test. Declared before
    // windows, so it is destroyed after the program that writes in it.
    QTemporaryDir store;
    std::unique_ptr<windowTest::ProgramWindows> windows;
    // Not owned: these three point into windows and are valid only while it holds a program.
    TForm1* form = nullptr;
    TForm3* progress = nullptr;
    TForm4* klas = nullptr;
};

void KlasresultaatWindowTest::initTestCase()
{
    application::prepare(*qApp);
    // The expected texts have a decimal comma, such as "50,7 %", and the percentages built here
    // use the default QLocale. On a machine set to another language they would differ without this
    // line.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void KlasresultaatWindowTest::init()
{
    // Removing the directory takes away the list and any files set aside by an earlier test, but
    // also the directory itself, so it has to be made again before the program starts.
    QDir(store.path()).removeRecursively();
    QDir().mkpath(store.path());
    restart();
}

void KlasresultaatWindowTest::cleanup()
{
    // The program goes before the next init() clears the directory, so nothing of it is left that
    // could still write there.
    windows.reset();
}

void KlasresultaatWindowTest::ctrlKAndContextMenuShowARealWindow()
{
    QVERIFY(!klas->isVisible());
    QCOMPARE(klas->windowTitle(), QStringLiteral("Klasresultaat"));
    showKlas();
    QVERIFY(QTest::qWaitForWindowActive(klas));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(klas);
    // A window, not a dialog, which Orca would read whole before each sentence it announces.
    QCOMPARE(window->role(), QAccessible::Window);

    klas->close();
    QVERIFY(!klas->isVisible());
    auto* menu = child<QMenu>(form, "VerloopMenu");
    QStringList items;
    // Every action counts, so an extra entry, or a separator with its empty text, would also make
    // the comparison below fail.
    for (QAction* action : menu->actions())
        items << action->text();
    QCOMPARE(items, QStringList({"Verloop tonen", "Klasresultaat", "Verder onderzoeken"}));
    menu->actions().at(1)->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(klas));
    // The menu bar keeps the layout's two commands first.
    QCOMPARE(form->findChild<QMenuBar*>()->actions().at(1)->objectName(),
             QStringLiteral("NieuweGroep1"));
}

void KlasresultaatWindowTest::twoRunsPastedGiveTheSummedTotal()
{
    const QString first = drawRun(300);
    // Read before the second drawRun(), whose reset starts the experiment over.
    const int firstFavourable = form->experiment().AantGunstig();
    const QString second = drawRun(150);
    const int secondFavourable = form->experiment().AantGunstig();
    // Two equal codes would leave the second as "dubbel" and out of the total, so the sums below
    // rest on this.
    QVERIFY(first != second);

    showKlas();
    // The second line holds the hard cases: a code in small letters in the middle of a sentence,
    // with a clock time after it that must not become a row of its own.
    paste(QStringLiteral("[14:02] Anouk: %1\n[14:03] Bram: hier de mijne %2, 14:30 klaar\n")
              .arg(first, second.toLower()));
    QCOMPARE(child<QPlainTextEdit>(klas, "Codes")->toPlainText(), QString());
    QCOMPARE(rows("Klastabel").size(), 2);
    // Each code with the name of who sent it.
    QVERIFY(rows("Klastabel").at(0).startsWith("Anouk | " + first + " | 23 | 300 | "));
    // The code was pasted in small letters, yet the row shows it as the course window wrote it.
    QVERIFY(rows("Klastabel").at(1).startsWith("Bram | " + second + " | "));
    QVERIFY(rows("Klastabel").at(1).endsWith(" | geteld"));

    // The percentage is taken over all groups together, not as the mean of the two runs. With 160
    // and 77 favourable groups it would be 237 of 450, so 52,7 %.
    const int favourable = firstFavourable + secondFavourable;
    const QString percent = QLocale().toString(favourable * 100.0 / 450, 'f', 1) + " %";
    const QStringList totals = rows("Totaaltabel");
    QCOMPARE(totals.size(), 1);
    QVERIFY2(totals.at(0).startsWith(
                 QStringLiteral("23 | 2 | 450 | %1 | %2 | 50,7 % | ").arg(favourable).arg(percent)),
             qPrintable(totals.at(0)));
    QCOMPARE(spoken(), QStringLiteral("2 codes geteld"));
    QCOMPARE(shown(), spoken());
}

void KlasresultaatWindowTest::ctrlReturnAddsAndDeleteRemoves()
{
    const QString first = drawRun(20);
    const QString second = drawRun(30);
    showKlas();
    QVERIFY(QTest::qWaitForWindowActive(klas));
    auto* codes = child<QPlainTextEdit>(klas, "Codes");
    codes->setFocus();
    // Typed without a sender, so both rows have an empty name; that is why the row checked further
    // down begins with " | ".
    QTest::keyClicks(codes, first + " " + second);
    QTest::keyClick(codes, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(rows("Klastabel").size(), 2);
    QCOMPARE(codes->toPlainText(), QString());

    QTableView* view = table("Klastabel");
    view->setFocus();
    view->selectRow(0);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(rows("Klastabel").size(), 1);
    // The second code has moved up to row 0, and the total below has dropped from 50 groups to the
    // 30 of that code.
    QVERIFY(rows("Klastabel").at(0).startsWith(" | " + second));
    QCOMPARE(spoken(), QStringLiteral("1 code verwijderd"));
    QVERIFY(rows("Totaaltabel").at(0).startsWith(QStringLiteral("23 | 1 | 30 | ")));
}

void KlasresultaatWindowTest::everyStatusAndItsSummary_data()
{
    const std::string echt = DeelcodeTekst({23, 1000, Naspelen(23, 1000, 7u), 7u});
    const std::string ander = DeelcodeTekst({30, 100, Naspelen(30, 100, 8u), 8u});
    // Starts as a copy of a good code, in which two neighbouring characters then change places.
    // They have to differ: otherwise the code would stay the same as the one before it and be
    // reported as double.
    std::string kapot = ander;
    std::swap(kapot[3], kapot[4]);
    // Well formed, but with one favourable group more than its seed gives, so reading it succeeds
    // and the replay is what exposes it.
    const std::string vervalst = DeelcodeTekst({23, 100, Naspelen(23, 100, 9u) + 1, 9u});
    // Refused for its size and not replayed: 20 million groups of 23. The 3 million groups in
    // longReplayRunsInTheBackground() are still accepted, so the limit lies between the two.
    const std::string teGroot = DeelcodeTekst({23, 20'000'000, 10'000'000, 9u});

    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<QString>("summary");
    // The statuses stand in the order of pasting. The first of two equal codes counts and the
    // later one is the double; the loose word "en" gives no row.
    QTest::addRow("counted, double and unreadable")
        << QString::fromStdString(echt + "\n" + ander + " " + echt + " en " + kapot)
        << QStringList{"geteld", "geteld", "dubbel", "onleesbaar"}
        << "2 codes geteld, 1 dubbel, 1 onleesbaar";
    QTest::addRow("wrong count and too large")
        << QString::fromStdString(vervalst + " " + teGroot) << QStringList{"klopt niet", "te groot"}
        << "1 code klopt niet, 1 te groot";
    // Times, a range of times and a room number have digits, hyphens and dots like a code's
    // surroundings, and must give no row at all, not even an unreadable one.
    QTest::addRow("nothing like a code") << "Goedemorgen! Om 14:30-15:00 toets, lokaal 2.17"
                                         << QStringList{} << "Geen codes gevonden";
}

void KlasresultaatWindowTest::everyStatusAndItsSummary()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, statuses);
    QFETCH(QString, summary);
    showKlas();
    paste(pasted);
    QStringList shownStatuses;
    // Field 6 is the status, the last of the seven columns.
    for (const QString& row : rows("Klastabel"))
        shownStatuses << row.section(QStringLiteral(" | "), 6);
    // Compared without waiting: replays as short as these, at most 1000 groups, must be finished
    // by the time paste() returns.
    QCOMPARE(shownStatuses, statuses);
    QCOMPARE(spoken(), summary);
    expectEveryTextFits("Klastabel");
    expectEveryTextFits("Totaaltabel");
}

void KlasresultaatWindowTest::allesWissenAsksFirst()
{
    showKlas();
    paste(drawRun(10));
    QCOMPARE(rows("Klastabel").size(), 1);
    // Clicks AllesWissen and answers its question. The click has to return while the question is
    // still open, since it is looked up on the next line; a box that held up the click would stop
    // the test here.
    const auto answer = [this](QMessageBox::StandardButton button) {
        // The box of the earlier question is gone first.
        QTRY_VERIFY(!klas->findChild<QMessageBox*>(QStringLiteral("AllesWissenVraag")));
        QTest::mouseClick(child<QPushButton>(klas, "AllesWissen"), Qt::LeftButton);
        auto* question = klas->findChild<QMessageBox*>(QStringLiteral("AllesWissenVraag"));
        QVERIFY(question);
        QTRY_VERIFY(question->isVisible());
        QTest::mouseClick(question->button(button), Qt::LeftButton);
    };
    // No comes first, while there is still a code to keep; the row left over then shows that Yes
    // is what clears the list.
    answer(QMessageBox::No);
    QCOMPARE(rows("Klastabel").size(), 1);
    answer(QMessageBox::Yes);
    QCOMPARE(rows("Klastabel").size(), 0);
    QCOMPARE(rows("Totaaltabel").size(), 0);
    QCOMPARE(spoken(), QStringLiteral("Alle codes gewist"));
}

void KlasresultaatWindowTest::ctrlCCopiesTheFocusedTableAsTabSeparatedText()
{
    const QString first = drawRun(10);
    const QString second = drawRun(20);
    showKlas();
    paste(first + " " + second);

    QTableView* codes = table("Klastabel");
    codes->setFocus();
    // With a row selected the copy holds that row under the header, not the whole table.
    codes->selectRow(1);
    QTest::keySequence(codes, QKeySequence::Copy);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 3); // header, the row, and the end of the last line
    QCOMPARE(lines.at(0), QStringLiteral("naam\tcode\tn\tgroepen\tgunstig\tpercentage\tstatus"));
    // The leading tab is the empty name, which keeps the other values under their headers.
    QVERIFY(lines.at(1).startsWith("\t" + second + "\t23\t20\t"));
    QVERIFY(lines.at(1).endsWith("\tgeteld"));

    QTableView* totals = table("Totaaltabel");
    totals->setFocus();
    // With nothing selected the whole table is copied. Its one row sums both runs: 2 codes and 10
    // + 20 = 30 groups.
    totals->clearSelection();
    QTest::keySequence(totals, QKeySequence::Copy);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("n\tcodes\tgroepen\tgunstig\tpercentage\tP(n)\tband\n23\t2\t30\t")));
}

void KlasresultaatWindowTest::longReplayRunsInTheBackground()
{
    // Some 70 million birthdays: far more than a blink's worth, so the window answers at once and
    // the row waits for the worker.
    const std::string lang = DeelcodeTekst({23, 3'000'000, 1'500'000, 5u});
    showKlas();
    paste(QString::fromStdString(lang));
    // Checked straight after the click, before the worker can be done. The code claims exactly
    // half of its groups, while 23 people give about 50,7 %, some 1,521,000 of 3 million, so the
    // replay is bound to disagree.
    QCOMPARE(rows("Klastabel").at(0).section(QStringLiteral(" | "), 6),
             QStringLiteral("wordt nagerekend"));
    QCOMPARE(spoken(), QStringLiteral("1 code wordt nagerekend"));
    // Keeps handling events while it waits, which lets the worker's result reach the window, and
    // gives up after two minutes.
    QTRY_COMPARE_WITH_TIMEOUT(rows("Klastabel").at(0).section(QStringLiteral(" | "), 6),
                              QStringLiteral("klopt niet"), 120000);
    QCOMPARE(spoken(), QStringLiteral("1 code klopt niet"));
}

void KlasresultaatWindowTest::funnelShowsTheSizeWithMostGroups()
{
    auto* funnel = child<TrechterPlot>(klas, "Trechter");
    auto* sizes = child<QComboBox>(klas, "TrechterAantal");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(funnel);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Nog geen codes geteld"));
    // With no counted codes there is no size to choose from.
    QVERIFY(!sizes->isEnabled());

    const QString small = drawRun(100);
    const QString large = drawRun(200);
    const QString other =
        QString::fromStdString(DeelcodeTekst({30, 200, Naspelen(30, 200, 5u), 5u}) + " " +
                               DeelcodeTekst({30, 150, Naspelen(30, 150, 6u), 6u}));
    showKlas();
    paste(small + " " + large + " " + other);
    // 30 has 350 groups, 23 has 300.
    QCOMPARE(sizes->count(), 2);
    // The funnel picks the size by its number of groups, not by its place in the list or the order
    // of pasting.
    QCOMPARE(sizes->currentText(), QStringLiteral("30"));
    QCOMPARE(accessible->text(QAccessible::Description),
             QString::fromStdString(TrechterTekst(klas->controller().Klas(), 30, ",")));
    // The comparison above takes its expected text from TrechterTekst itself, so a mistake there
    // would go unseen; this checks the start against a written-out sentence.
    QVERIFY(accessible->text(QAccessible::Description).startsWith("n = 30: 2 reeksen, samen "));

    // The teacher's choice stays through the next Toevoegen.
    sizes->setFocus();
    // The sizes stand in rising order, so one step up from 30 is 23.
    QTest::keyClick(sizes, Qt::Key_Up);
    QCOMPARE(sizes->currentText(), QStringLiteral("23"));
    QCOMPARE(klas->controller().TrechterAantal(), 23);
    // This brings size 30 to 1250 groups against 300 for size 23. A choice made anew by the most
    // groups would jump back to 30.
    paste(QString::fromStdString(DeelcodeTekst({30, 900, Naspelen(30, 900, 7u), 7u})));
    QCOMPARE(sizes->currentText(), QStringLiteral("23"));
    QVERIFY(accessible->text(QAccessible::Description).startsWith("n = 23: 2 reeksen, samen "));

    // The pooled result shows as its larger mark where the geometry puts it, and Ctrl+C on the
    // funnel copies it as a picture.
    funnel->setFocus();
    QTest::keySequence(funnel, QKeySequence::Copy);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The picture is in device pixels: at a ratio of 2 it is twice as wide and high as the
    // widget's own size.
    QCOMPARE(copied.size(), funnel->size() * funnel->devicePixelRatio());
    // This geometry() is the plot's own, which turns values into positions, and not QWidget's
    // rectangle of the same name.
    const plot::Plot geometry = funnel->geometry();
    // The first total is taken as that of size 23, the smallest, and it must be the size the
    // funnel shows now. Its mark lies at 300 groups across and its percentage up.
    const Klasresultaat::Totaal pooled = klas->controller().Klas().Totalen().front();
    const plot::Point centre = geometry.at(static_cast<double>(pooled.groepen), pooled.procent);
    // The plot's positions are in the widget's units, so they are multiplied by the picture's
    // ratio to find the pixel.
    const QColor colour =
        copied.pixelColor((QPointF(centre.x, centre.y) * copied.devicePixelRatio()).toPoint());
    QCOMPARE(colour.rgb(), funnel->colours().pooled.rgb());
}

void KlasresultaatWindowTest::screenReaderHearsTheChoiceTheRowAndWhatEachCellCounts()
{
    const QString first = drawRun(100);
    const QString second = drawRun(200);
    const QString other =
        QString::fromStdString(DeelcodeTekst({30, 400, Naspelen(30, 400, 5u), 5u}));
    showKlas();
    QVERIFY(QTest::qWaitForWindowActive(klas));
    paste(first + " " + second + " " + other);

    // The funnel's size is the choice's value, and a new size is said as the keys choose it.
    auto* sizes = child<QComboBox>(klas, "TrechterAantal");
    QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(sizes);
    QCOMPARE(choice->role(), QAccessible::ComboBox);
    QCOMPARE(choice->text(QAccessible::Value), QStringLiteral("30"));
    // Some screen readers read the choice through its text interface, so that has to exist and
    // give the same whole value when asked from 0 to -1.
    QVERIFY(choice->textInterface());
    QCOMPARE(choice->textInterface()->text(0, -1), QStringLiteral("30"));
    sizes->setFocus();
    QTest::keyClick(sizes, Qt::Key_Up);
    QCOMPARE(choice->text(QAccessible::Value), QStringLiteral("23"));
    // A second announcer, apart from the one spoken() reads, so a chosen value does not replace
    // the last sentence about the codes.
    QCOMPARE(child<Announcer>(klas, "WaardeAankondiging")->accessibleName(), QStringLiteral("23"));

    // Each cell says what its number counts.
    QTableView* totals = table("Totaaltabel");
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(totals)->tableInterface();
    QVERIFY(cells);
    // The row and column here count data cells alone; the header is not row 0.
    QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("groepsgrootte 23"));
    QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("2 codes"));
    QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("300 groepen"));
    QCOMPARE(cells->cellAt(0, 5)->text(QAccessible::Name),
             QStringLiteral("theoretische kans 50,7 %"));

    // Tabbed into, the table's first row becomes the keyboard's, and Delete removes that row.
    QTableView* codes = table("Klastabel");
    // The rows are there already, but none is current until the keyboard enters the table.
    QVERIFY(!codes->currentIndex().isValid());
    codes->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(codes->currentIndex().row(), 0);
    // The row is current but not selected, so the Delete below has to work from the current row,
    // where ctrlReturnAddsAndDeleteRemoves() deletes a selected one.
    QVERIFY(codes->selectionModel()->selectedRows().isEmpty());
    QTest::keyClick(codes, Qt::Key_Delete);
    QCOMPARE(rows("Klastabel").size(), 2);
    QVERIFY(rows("Klastabel").at(0).startsWith(" | " + second));

    // The summary is a status line, read when asked for, not again with every return to the
    // window; the announcer is heard only once it has something to say.
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QLabel>(klas, "Samenvatting"))->role(),
             QAccessible::StatusBar);
    auto* fresh = new Announcer(klas);
    QVERIFY(fresh->isHidden());
    fresh->announce(QStringLiteral("zin"));
    QVERIFY(!fresh->isHidden());
    klas->close();
    // isHidden() tells whether the widget itself was hidden; closing its parent would not be
    // enough to make it true. The announcer therefore has to hide itself when the window closes.
    QVERIFY(fresh->isHidden());
    delete fresh;
}

void KlasresultaatWindowTest::listSurvivesARestart()
{
    const QString first = drawRun(40);
    showKlas();
    // Three entries: a drawn code, a text in the shape of a code, and the first code again. All
    // three must come back, with their statuses, and not just the ones that count.
    paste(first + " 23-1-1-ABCDE-FGHJK " + first);
    const QStringList before = rows("Klastabel");
    QCOMPARE(before.size(), 3);
    // The file exists while the program still runs: adding writes it, without waiting for the
    // window to close.
    QVERIFY(QFile::exists(storePath()));

    restart();
    // The list is read when the window is first shown, not at the program's start.
    QCOMPARE(rows("Klastabel").size(), 0);
    showKlas();
    QCOMPARE(rows("Klastabel"), before);
    QCOMPARE(rows("Totaaltabel").size(), 1);
    // Every code was checked before: none waits for its replay again.
    QVERIFY(klas->controller().AllesNagespeeld());
}

void KlasresultaatWindowTest::damagedStoreIsSetAsideAndToldOnce()
{
    // init() has already started a program. It is stopped before the file is written, so that it
    // cannot write over these bytes.
    windows.reset();
    writeStore(QByteArray("\x89PNG\r\n\x1a\n", 8));

    restart();
    showKlas();
    QVERIFY(!QFile::exists(storePath()));
    QCOMPARE(setAside().size(), 1);
    QFile kept(QDir(store.path()).filePath(setAside().at(0)));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file is moved and not rewritten: every byte is as it was, so its owner can still recover
    // it.
    QCOMPARE(kept.readAll(), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QCOMPARE(rows("Klastabel").size(), 0);

    auto* notice = klas->findChild<QMessageBox*>(QStringLiteral("OpzijgezetMelding"));
    QVERIFY(notice);
    QVERIFY(notice->text().contains(setAside().at(0)));
    QTRY_VERIFY(notice->isVisible());
    notice->accept();
    QTRY_VERIFY(!klas->findChild<QMessageBox*>(QStringLiteral("OpzijgezetMelding")));
    // Closing and showing again must not repeat the notice, as the damaged file is no longer in
    // the usual place.
    klas->close();
    showKlas();
    QVERIFY(!klas->findChild<QMessageBox*>(QStringLiteral("OpzijgezetMelding")));

    // The next Toevoegen starts a new list in the usual place.
    paste(drawRun(10));
    QVERIFY(QFile::exists(storePath()));
}

// A class of 30 with their names, on a laptop's screen and a projector's, at every zoom: every
// column of both tables whole, none cut or behind a scroll bar.
void KlasresultaatWindowTest::theChosenClassIsRenamedOrSaysWhyNot_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("classes");
    QTest::addRow("new name") << QStringLiteral("3B") << QStringLiteral("Klas 1 heet nu 3B")
                              << QStringList{QStringLiteral("3B"), QStringLiteral("4A")};
    // "4a" against "4A" shows that names are compared without regard to capitals. The list of
    // classes stays as it was.
    QTest::addRow("taken by another")
        << QStringLiteral("4a") << QStringLiteral("Er is al een klas 4A; kies een andere naam")
        << QStringList{QStringLiteral("Klas 1"), QStringLiteral("4A")};
    // A single space counts as no name.
    QTest::addRow("empty") << QStringLiteral(" ")
                           << QStringLiteral("Typ eerst de nieuwe naam van de klas")
                           << QStringList{QStringLiteral("Klas 1"), QStringLiteral("4A")};
}

// The teacher's old list, "Klas 1", gets the class's own name with its codes, kept on disk; a
// name no class has is needed, and a refusal is said on screen and to the screen reader.
void KlasresultaatWindowTest::theChosenClassIsRenamedOrSaysWhyNot()
{
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QFETCH(QStringList, classes);
    showKlas();
    // The code goes into the class chosen at the start, "Klas 1", so the row counts below show
    // whether the codes stay with their class.
    paste(QString::fromStdString(DeelcodeTekst({23, 100, Naspelen(23, 100, 1u), 1u})));
    auto* name = child<QLineEdit>(klas, "KlasNaam");
    auto* choice = child<QComboBox>(klas, "Klas");
    name->setText(QStringLiteral("4A"));
    QTest::mouseClick(child<QPushButton>(klas, "NieuweKlas"), Qt::LeftButton);
    // The new class has become the chosen one, at index 1, so one step up returns to "Klas 1"
    // before it is renamed.
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Up);
    QCOMPARE(choice->currentIndex(), 0);

    name->setText(typed);
    QTest::mouseClick(child<QPushButton>(klas, "KlasNaamWijzigen"), Qt::LeftButton);
    QCOMPARE(spoken(), said);
    QCOMPARE(shown(), said);
    QStringList items;
    for (int i = 0; i < choice->count(); ++i)
        items << choice->itemText(i);
    // The renamed class keeps its place in the list as well as its codes.
    QCOMPARE(items, classes);
    QCOMPARE(choice->currentIndex(), 0);
    QCOMPARE(table("Klastabel")->model()->rowCount(), 1);
    // A refused name stays in its field to be corrected.
    QCOMPARE(name->text().isEmpty(), said.contains(QStringLiteral(" heet nu ")));

    restart();
    showKlas();
    // The earlier box was destroyed by restart(), so it is looked up again. The same names, choice
    // and row count now have to come from the file.
    choice = child<QComboBox>(klas, "Klas");
    items.clear();
    for (int i = 0; i < choice->count(); ++i)
        items << choice->itemText(i);
    QCOMPARE(items, classes);
    QCOMPARE(choice->currentIndex(), 0);
    QCOMPARE(table("Klastabel")->model()->rowCount(), 1);
}

void KlasresultaatWindowTest::noColumnIsCutOnClassroomScreens_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<double>("zoom");
    for (const char* screen : {"laptop", "projector"}) {
        // Two screens at 13 zooms make 26 data rows. The percentage in the row's name is rounded,
        // since a product such as 0.67 * 100 need not be a whole number in floating point.
        for (double zoom : {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
            QTest::addRow("%s at %d %%", screen, qRound(zoom * 100))
                << QString::fromLatin1(screen) << zoom;
    }
}

void KlasresultaatWindowTest::noColumnIsCutOnClassroomScreens()
{
    QFETCH(QString, screen);
    QFETCH(double, zoom);
    QScreen* on = nullptr;
    for (QScreen* each : QGuiApplication::screens())
        on = each->name() == screen ? each : on;
    // Stays null when no screen has that name; the names have to match those given in main().
    QVERIFY(on);
    // The main window moves first and the zoom is set after it, so the class window is opened with
    // both already in force.
    form->move(on->availableGeometry().topLeft() + QPoint(10, 10));
    QTRY_COMPARE(form->screen(), on);
    Zoom::program().setFactor(zoom);
    showKlas();
    klas->move(on->availableGeometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(klas->screen(), on);
    paste(QString::fromStdString(KlasVanDertig()));
    QTRY_COMPARE(rows("Klastabel").size(), 30);
    // Every student's name found beside the code.
    for (const QString& row : rows("Klastabel"))
        QVERIFY2(!row.startsWith(QStringLiteral(" | ")), qPrintable(row));
    QTRY_VERIFY(klas->controller().AllesNagespeeld());
    // Waits for the table as well as for the controller, because a status that is still to change
    // has another width than the final one.
    QTRY_VERIFY(!rows("Klastabel").join(u'\n').contains(QStringLiteral("wordt nagerekend")));
    // The frame counts too: a title bar or border off the screen fails as much as a cut column.
    QVERIFY2(on->availableGeometry().contains(klas->frameGeometry()),
             qPrintable(QStringLiteral("the window at zoom %1").arg(klas->zoom())));
    for (const char* name : {"Klastabel", "Totaaltabel"}) {
        expectEveryTextFits(name);
        expectEveryColumnInView(name);
    }
    // cleanup() does not touch the program's zoom, so it is put back here for the tests that
    // follow.
    Zoom::program().setFactor(1.0);
}

// The screen names are the ones the zoom test looks for. The laptop begins at x = 1920, where the
// projector's 1920 pixels end, so the two do not overlap.
int main(int argc, char** argv)
{
    // A laptop's screen and, beside it, a projector's.
    return windowTest::runOnScreens<KlasresultaatWindowTest>(
        R"({"windowFrameMargins": true, "screens": [)"
        R"({"name": "projector", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1},)"
        R"({"name": "laptop", "x": 1920, "y": 0, "width": 1366, "height": 768, "dpr": 1}]})",
        argc, argv);
}
#include "klasresultaat_window_test.moc"
