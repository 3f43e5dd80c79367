// SPDX-License-Identifier: GPL-3.0-or-later
// The shared user scripts (tests/parity/scripts.txt) played in the desktop program: after every
// step, what each control shows and what a screen reader was told must be what the engine's
// window controllers say (parity_expected), as the page's parity test checks for the page. A
// window that does something of its own, or leaves something out, fails here.
#include "window_test_support.h"
#include "windows/accessibility/announcer.h"
#include "windows/onderzoek/onderzoek_window.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

// Replays scripts of user steps on real windows and compares the whole visible state after each
// step. initTestCase() runs an external program once to get the steps with their expected states,
// and the data method makes one test row of each script. For every step the test empties
// announced_ and rings_, lets play() send the input, and polls observe() until it equals the
// expectation. The open steps in play() set the flags that decide which windows observe() reports,
// so a window's keys appear only after its script has opened it.
class ParityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scriptsPlayAsTheControllersSay_data();
    void scriptsPlayAsTheControllersSay();

private:
    // Plays one step in the program's windows.
    void play(const QString& step);
    void click(const QString& name);
    // Chooses the item with that text in a choice of Form5, as one pick from its opened list.
    void pick(QComboBox* choice, const QString& item);
    // What the windows show now, in the expectation's terms.
    QJsonObject observe() const;
    // Gives null when no visible message box has that name.
    QMessageBox* openBox(const char* name) const;

    // Filled once by initTestCase() and read by the data method, so the external program runs a
    // single time for all scripts.
    QJsonArray scripts_;
    std::unique_ptr<windowTest::ProgramWindows> windows_;
    // Sentences announced since the current step began, in order of arrival, from all four windows
    // together.
    QStringList announced_;
    int rings_ = 0;
    // Set by the open steps and reset at the start of each script; nothing sets them back to false
    // when a window closes.
    bool courseOpen_ = false;
    bool classOpen_ = false;
    bool researchOpen_ = false;
};

namespace {

// The header texts form the first row, so a model without data still gives one row. Two columns
// and three data rows give four arrays of two strings.
QJsonArray rowsOf(const QAbstractItemModel* model)
{
    QJsonArray rows;
    QJsonArray header;
    for (int column = 0; column < model->columnCount(); ++column)
        header.append(model->headerData(column, Qt::Horizontal).toString());
    rows.append(header);
    for (int row = 0; row < model->rowCount(); ++row) {
        QJsonArray cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells);
    }
    return rows;
}

// The text after the step's first two words, with \n and \\ as the script writes them.
QString argument(const QString& step)
{
    // Later spaces stay in the text: "type KlasNaam groep 3 b" gives "groep 3 b". A step of two
    // words gives an empty text.
    const QString rest = step.section(u' ', 2);
    QString text;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        // The backslash is dropped and the character after it is kept, except that n becomes a
        // line break. A backslash at the very end has nothing after it and stays as it is.
        if (rest[i] == u'\\' && i + 1 < rest.size()) {
            ++i;
            text += rest[i] == u'n' ? QChar(u'\n') : rest[i];
        } else {
            text += rest[i];
        }
    }
    return text;
}

} // namespace

void ParityTest::initTestCase()
{
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    QProcess expected;
    expected.start(QStringLiteral(VP_PARITY_EXPECTED), {QStringLiteral(VP_PARITY_SCRIPTS)});
    // Also false when the program could not be started, so the exit code is looked at only for a
    // process that ran to its end.
    QVERIFY(expected.waitForFinished(60000));
    QCOMPARE(expected.exitCode(), 0);
    scripts_ = QJsonDocument::fromJson(expected.readAllStandardOutput())
                   .object()
                   .value(QStringLiteral("scripts"))
                   .toArray();
    // Output that is not valid JSON, or has no scripts array, ends up as an empty array through
    // the chain above. Without this check the data method would add no rows from it.
    QVERIFY(!scripts_.isEmpty());
}

void ParityTest::scriptsPlayAsTheControllersSay_data()
{
    QTest::addColumn<QJsonArray>("steps");
    for (const QJsonValue& script : scripts_) {
        // The name goes through "%s" because addRow() takes a format string, and a percent sign in
        // a script's name would otherwise be read as one.
        QTest::addRow("%s", qPrintable(script[QStringLiteral("name")].toString()))
            << script[QStringLiteral("steps")].toArray();
    }
}

void ParityTest::scriptsPlayAsTheControllersSay()
{
    QFETCH(QJsonArray, steps);
    // Each script starts from newly built windows with the same seed. After a failed script, which
    // returns before the reset at the end, the old windows are still there and are freed by this
    // assignment, once the new ones exist.
    windows_ = std::make_unique<windowTest::ProgramWindows>(windowTest::kSeed);
    rings_ = 0;
    courseOpen_ = classOpen_ = researchOpen_ = false;
    // The clipboard belongs to the whole application, so text copied by an earlier script would
    // otherwise show up in this one's klembord.
    QGuiApplication::clipboard()->clear();
    windows_->form->setBell(windowTest::countingBell(rings_));
    windows_->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows_->form));
    // Connected before the first step, and also in windows that are not open yet, so that a
    // sentence told while a window opens is recorded too.
    for (QWidget* window :
         {static_cast<QWidget*>(windows_->form), static_cast<QWidget*>(windows_->progress()),
          static_cast<QWidget*>(windows_->klas()),
          static_cast<QWidget*>(&windows_->program.form5())}) {
        for (Announcer* announcer :
             window->findChildren<Announcer*>(QStringLiteral("Aankondiging")))
            connect(announcer, &Announcer::announced, this,
                    [this](const QString& sentence) { announced_ << sentence; });
    }

    for (const QJsonValue& value : steps) {
        const QString step = value[QStringLiteral("step")].toString();
        const QJsonObject expected = value[QStringLiteral("expect")].toObject();
        // Both must be emptied before play(), since the expectation holds only what this one step
        // announces and how often it rings.
        announced_.clear();
        rings_ = 0;
        play(step);
        // A failed QVERIFY or QFAIL inside play() returns from play() alone, so the test has to
        // ask whether it may go on.
        if (QTest::currentTestFailed())
            return;
        // Replays finish and are shown, a condition rather than a wait.
        if (!QTest::qWaitFor([&] { return observe() == expected; }, 20000)) {
            // Read again after the time is up, to name the keys that differ. The wait compared
            // whole objects, so a key that stands on one side only also makes the step fail.
            const QJsonObject shown = observe();
            for (const QString& key : expected.keys()) {
                if (shown.value(key) != expected.value(key))
                    qWarning("%s: %s shows %s, expected %s", qPrintable(step), qPrintable(key),
                             QJsonDocument(QJsonArray{shown.value(key)}).toJson().constData(),
                             QJsonDocument(QJsonArray{expected.value(key)}).toJson().constData());
            }
            QFAIL(qPrintable(step));
        }
    }
    windows_.reset();
}

QMessageBox* ParityTest::openBox(const char* name) const
{
    // Visibility counts as well as existence, since a box that was closed can still be a child of
    // its window.
    for (QWidget* window :
         {static_cast<QWidget*>(windows_->form), static_cast<QWidget*>(windows_->klas())}) {
        auto* box = window->findChild<QMessageBox*>(QString::fromLatin1(name));
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

void ParityTest::click(const QString& name)
{
    TForm1* form = windows_->form;
    TForm5* research = &windows_->program.form5();
    // This name belongs to a QAction, which is no widget and cannot be clicked with the mouse, so
    // it is triggered.
    if (name == QLatin1String("NieuweGroep1")) {
        form->findChild<QAction*>(name)->trigger();
        return;
    }
    // A name with its window first is that window's control only.
    if (name.startsWith(QLatin1String("Form5."))) {
        // Six characters are cut off, the length of "Form5.", which leaves the bare object name.
        QTest::mouseClick(windowTest::child<QPushButton>(research, qPrintable(name.mid(6))),
                          Qt::LeftButton);
        return;
    }
    // The first window with a button of that name gets the click, and Form5 comes last. A name
    // that Form5 shares with an earlier window therefore needs the prefix to reach Form5.
    for (QWidget* window :
         {static_cast<QWidget*>(form), static_cast<QWidget*>(windows_->progress()),
          static_cast<QWidget*>(windows_->klas()), static_cast<QWidget*>(research)}) {
        if (auto* button = window->findChild<QAbstractButton*>(name)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no control %1").arg(name)));
}

void ParityTest::play(const QString& step)
{
    const QString kind = step.section(u' ', 0, 0);
    const QString control = step.section(u' ', 1, 1);
    const QString text = argument(step);
    TForm1* form = windows_->form;
    TForm4* klas = windows_->klas();
    TForm5* research = &windows_->program.form5();
    // These names send type, paste and choose steps to Form5. The branches that test this must
    // come before the general ones of the same kind, which go to the other windows.
    const bool inResearch =
        control == QLatin1String("Personen") || control == QLatin1String("Dagen") ||
        control == QLatin1String("Verdeling") || control == QLatin1String("Verjaardagen") ||
        control == QLatin1String("Vraag") || control == QLatin1String("Jaar") ||
        control == QLatin1String("Zelfde");
    if (kind == QLatin1String("type") && inResearch) {
        // Form5's fields take their text when Return ends the typing.
        auto* field = windowTest::child<QLineEdit>(research, qPrintable(control));
        field->setFocus();
        // With everything selected, the typed text replaces the old content instead of being added
        // to it.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    } else if (kind == QLatin1String("paste") && inResearch) {
        windowTest::child<QPlainTextEdit>(research, qPrintable(control))->setPlainText(text);
    } else if (kind == QLatin1String("choose") && inResearch) {
        pick(windowTest::child<QComboBox>(research, qPrintable(control)), text);
    } else if (kind == QLatin1String("type") && control == QLatin1String("KlasNaam")) {
        auto* field = windowTest::child<QLineEdit>(klas, "KlasNaam");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    } else if (kind == QLatin1String("rename")) {
        // The row made the current one, F2, the name typed over, Return.
        auto* view = windowTest::child<QTableView>(klas, qPrintable(control));
        view->setFocus();
        // The text holds the row and then the new name: "0 groep 3" renames row 0 to "groep 3".
        // Rows count from 0, without the header.
        view->setCurrentIndex(view->model()->index(text.section(u' ', 0, 0).toInt(), 0));
        QTest::keyClick(view, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        // The editor exists only after F2 has opened it, and keys sent before it has focus would
        // not go into it.
        QTRY_VERIFY((editor = view->findChild<QLineEdit*>()) != nullptr && editor->hasFocus());
        editor->selectAll();
        QTest::keyClicks(editor, text.section(u' ', 1));
        QTest::keyClick(editor, Qt::Key_Return);
        const QString name = text.section(u' ', 1);
        const int row = text.section(u' ', 0, 0).toInt();
        // Waits until the model holds the new name, so the step ends only after the edit has been
        // committed.
        QTRY_COMPARE(view->model()->index(row, 0).data().toString(), name);
    } else if (kind == QLatin1String("type")) {
        auto* field = windowTest::child<QLineEdit>(form, "EdAantal");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    } else if (kind == QLatin1String("paste")) {
        windowTest::child<QPlainTextEdit>(klas, "Codes")->setPlainText(text);
    } else if (kind == QLatin1String("key")) {
        // Any word other than Up or Down is played as Delete.
        const Qt::Key key = text == QLatin1String("Up")     ? Qt::Key_Up
                            : text == QLatin1String("Down") ? Qt::Key_Down
                                                            : Qt::Key_Delete;
        QWidget* target =
            control == QLatin1String("EdAantal")
                ? static_cast<QWidget*>(windowTest::child<QLineEdit>(form, "EdAantal"))
                : windowTest::child<QTableView>(klas, qPrintable(control));
        target->setFocus();
        QTest::keyClick(target, key);
    } else if (kind == QLatin1String("click")) {
        click(control);
    } else if (kind == QLatin1String("open")) {
        form->activateWindow();
        // Shortcuts reach a window only while it is active, and an earlier step may have left
        // another one in front.
        QVERIFY(QTest::qWaitForWindowActive(form));
        if (control == QLatin1String("Form5")) {
            QTest::keyClick(form, Qt::Key_E, Qt::ControlModifier);
            QVERIFY(QTest::qWaitForWindowExposed(research));
            researchOpen_ = true;
            return;
        }
        // Form3 opens with Ctrl+G; every other name that gets this far opens the class window with
        // Ctrl+K.
        const bool course = control == QLatin1String("Form3");
        QTest::keyClick(form, course ? Qt::Key_G : Qt::Key_K, Qt::ControlModifier);
        QWidget* window = course ? static_cast<QWidget*>(windows_->progress()) : klas;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        (course ? courseOpen_ : classOpen_) = true;
    } else if (kind == QLatin1String("answer")) {
        QMessageBox* box = nullptr;
        // Waits for the question, which need not be up yet when the step begins.
        QTRY_VERIFY((box = openBox("AllesWissenVraag")) != nullptr);
        // Taken from the second word to the end, because the text on a button can contain spaces.
        const QString wanted = step.section(u' ', 1);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == wanted) {
                QTest::mouseClick(button, Qt::LeftButton);
                QTRY_VERIFY(!openBox("AllesWissenVraag"));
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no answer %1").arg(wanted)));
    } else if (kind == QLatin1String("dismiss")) {
        // No waiting here: the box has to be visible already when the step begins.
        QMessageBox* box = openBox("Foutmelding");
        QVERIFY(box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(!openBox("Foutmelding"));
    } else if (kind == QLatin1String("select")) {
        auto* view = windowTest::child<QTableView>(klas, qPrintable(control));
        view->setFocus();
        view->clearSelection();
        // Row numbers are separated by commas, so "0,2" calls selectRow() for 0 and then for 2, on
        // a selection cleared first.
        for (const QString& row : text.split(u','))
            view->selectRow(row.toInt());
    } else if (kind == QLatin1String("choose")) {
        auto* combo = windowTest::child<QComboBox>(klas, qPrintable(control));
        combo->setFocus();
        const int wanted = combo->findText(text);
        // An item that is not found gives -1, an index the arrow keys can never reach, so without
        // this check the loop below would not end.
        QVERIFY(wanted >= 0);
        // One key for each place: from item 0 to item 2 takes two times Down. The index is read
        // anew after each key.
        while (combo->currentIndex() != wanted) {
            QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        }
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
    }
}

void ParityTest::pick(QComboBox* choice, const QString& item)
{
    const int wanted = choice->findText(item);
    QVERIFY2(wanted >= 0, qPrintable(item));
    choice->setFocus();
    choice->showPopup();
    QAbstractItemView* list = choice->view();
    // The list has to be on screen before it gets its key. Return then makes the choice as a user
    // would, so the combo box sends activated, which setting the index from code does not.
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(choice->model()->index(wanted, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

QJsonObject ParityTest::observe() const
{
    TForm1* form = windows_->form;
    const auto label = [](QWidget* window, const char* name) {
        return windowTest::child<QLabel>(window, name)->text();
    };
    const QMessageBox* melding = openBox("Foutmelding");
    const QMessageBox* vraag = openBox("AllesWissenVraag");
    // These keys are reported whatever windows are open. A box that is not up gives an empty text,
    // so its key stays in the object and the comparison needs no special case.
    QJsonObject shown{
        {"EdAantal", windowTest::child<QLineEdit>(form, "EdAantal")->text()},
        {"EdAantalAan", windowTest::child<QLineEdit>(form, "EdAantal")->isEnabled()},
        {"BuAantGr", windowTest::child<QPushButton>(form, "BuAantGr")->text()},
        {"Labgun", label(form, "Labgun")},
        {"Labproc", label(form, "Labproc")},
        {"Labkans", label(form, "Labkans")},
        {"Gr", rowsOf(windowTest::child<QTableView>(form, "Gr")->model())},
        {"melding", melding ? melding->text() : QString()},
        {"vraag", vraag ? vraag->text() : QString()},
        {"piepen", rings_},
        {"aankondigingen", QJsonArray::fromStringList(announced_)},
    };
    // Added only once opened, because the comparison is of whole objects and extra keys would make
    // it fail.
    if (courseOpen_) {
        shown.insert("Deelcode",
                     windowTest::child<QLineEdit>(windows_->progress(), "Deelcode")->text());
        shown.insert("klembord", QGuiApplication::clipboard()->text());
    }
    if (classOpen_) {
        TForm4* klas = windows_->klas();
        auto* sizes = windowTest::child<QComboBox>(klas, "TrechterAantal");
        QJsonArray items;
        // The order of the items counts too, since JSON arrays are equal only when they match
        // place by place.
        for (int i = 0; i < sizes->count(); ++i)
            items.append(sizes->itemText(i));
        auto* classes = windowTest::child<QComboBox>(klas, "Klas");
        QJsonArray names;
        for (int i = 0; i < classes->count(); ++i)
            names.append(classes->itemText(i));
        shown.insert("Klassen", names);
        shown.insert("Klas", classes->currentText());
        shown.insert("KlasNaam", windowTest::child<QLineEdit>(klas, "KlasNaam")->text());
        shown.insert("Samenvatting", label(klas, "Samenvatting"));
        shown.insert("Opslagmelding", label(klas, "Opslagmelding"));
        shown.insert("Klastabel",
                     rowsOf(windowTest::child<QTableView>(klas, "Klastabel")->model()));
        shown.insert("Totaaltabel",
                     rowsOf(windowTest::child<QTableView>(klas, "Totaaltabel")->model()));
        shown.insert("TrechterAantallen", items);
        shown.insert("TrechterAantal", sizes->currentText());
        shown.insert("TrechterBeschrijving",
                     windowTest::child<QWidget>(klas, "Trechter")->accessibleDescription());
    }
    if (researchOpen_) {
        TForm5* research = &windows_->program.form5();
        const auto control = [research](const char* name) {
            return windowTest::child<QWidget>(research, name);
        };
        // Lists the names of the enabled controls in the order of kBesturingen, so a control that
        // is wrongly enabled shows as well as one that is wrongly disabled.
        QJsonArray enabled;
        for (const Onderzoekvenster::BesturingNaam& besturing : Onderzoekvenster::kBesturingen)
            if (control(besturing.naam)->isEnabled())
                enabled.append(QString::fromLatin1(besturing.naam));
        // A part by the name of what it holds: the fields' parts hold their field and button.
        QJsonArray parts;
        for (const Onderzoekvenster::DeelNaam& deel : Onderzoekvenster::kDelen)
            if (research->part(deel.deel)->isVisible())
                parts.append(QString::fromLatin1(deel.naam));
        for (const char* name : {"Vraag", "Jaar", "Zelfde"})
            shown.insert(name, windowTest::child<QComboBox>(research, name)->currentText());
        for (const char* name : {"Dagen", "Personen"})
            shown.insert(name, windowTest::child<QLineEdit>(research, name)->text());
        shown.insert("aan", enabled);
        shown.insert("getoond", parts);
        // Has its own key because the class window already uses Samenvatting; with both windows
        // open, the second insert would overwrite the first.
        shown.insert("Samenvatting5", label(research, "Samenvatting"));
        shown.insert("Melding", label(research, "Melding"));
        // Each name stands for two labels, the value under the name itself and its caption under
        // the name with Label added.
        for (const char* name : Onderzoekvenster::kUitslagen) {
            const QString caption = QString::fromLatin1(name) + QStringLiteral("Label");
            shown.insert(caption, label(research, qPrintable(caption)));
            shown.insert(QString::fromLatin1(name), label(research, name));
        }
        shown.insert("LaatsteGroep", label(research, "LaatsteGroep"));
        shown.insert("Klasgroep",
                     rowsOf(windowTest::child<QTableView>(research, "Klasgroep")->model()));
        // The graph is compared by its accessible description, the words a screen reader gets, and
        // not by its pixels.
        shown.insert("Onderzoeksgrafiek", control("Onderzoeksgrafiek")->accessibleDescription());
    }
    return shown;
}

QTEST_MAIN(ParityTest)
#include "parity_test.moc"
