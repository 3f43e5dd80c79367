// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "info_window.h"
#include "main_window.h"
#include "message_box_answerer.h"

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <memory>

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithPersonsOneTo25();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void menuHoldsTwoCommands();
    void spinButtonSteps_data();
    void spinButtonSteps();
    void typedSizeAppliesAtEveryKeystroke();
    void drawShowsGroupAndLocksSize();
    void newSizeUnlocksAndKeepsEmphasis();
    void beepsOncePerFavourableGroup_data();
    void beepsOncePerFavourableGroup();
    void refusedSizeShowsMessageAndChangesNothing_data();
    void refusedSizeShowsMessageAndChangesNothing();
    void ctrlCCopiesSelectedChances();
    void groupGridSelectsNothing();
    void keyboardReachesEveryControlInOrder();
    void everyControlHasAnAccessibleName();
    void qtTextsAreDutch();
    void infoShowsOneWindowAndRaisesIt();
    void closingMainWindowEndsProgram();

private:
    template <typename T> T* child(const char* name) const
    {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString cell(const char* grid, int column, int row) const
    {
        QTableView* view = child<QTableView>(grid);
        return view->model()->index(row, column).data().toString();
    }
    QStringList personNumbers() const
    {
        QStringList numbers;
        for (int p = 1; p <= 60; ++p)
            numbers << cell("Gr", p > 30 ? 4 : 0, p > 30 ? p - 30 : p);
        return numbers;
    }
    static QStringList numbersUpTo(int last)
    {
        QStringList numbers;
        for (int p = 1; p <= 60; ++p)
            numbers << (p <= last ? QString::number(p) : QString());
        return numbers;
    }
    void clickDraw() { QTest::mouseClick(child<QPushButton>("BuAantGr"), Qt::LeftButton); }
    void pasteIntoSizeField(const QString& text)
    {
        QLineEdit* field = child<QLineEdit>("EdAantal");
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        QTest::keySequence(field, QKeySequence::SelectAll);
        QTest::keySequence(field, QKeySequence::Paste);
    }
    QAction* menuCommand(const char* name) const
    {
        QAction* action = form->findChild<QAction*>(QString::fromLatin1(name));
        if (!action)
            qFatal("no menu command %s", name);
        return action;
    }

    std::unique_ptr<TForm2> info;
    std::unique_ptr<TForm1> form;
    int beeps = 0;
};

void MainWindowTest::initTestCase()
{
    application::Prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void MainWindowTest::init()
{
    beeps = 0;
    info = std::make_unique<TForm2>();
    form = std::make_unique<TForm1>([] { return 0u; });
    form->setInfoWindow(info.get());
    form->setBeep([this] { ++beeps; });
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void MainWindowTest::cleanup()
{
    form.reset();
    info.reset();
}

void MainWindowTest::startsWithPersonsOneTo25()
{
    QCOMPARE(child<QLineEdit>("EdAantal")->text(), QStringLiteral("25"));
    QCOMPARE(personNumbers(), numbersUpTo(25));
    for (int row = 1; row <= 30; ++row) {
        QCOMPARE(cell("Gr", 1, row), QString());
        QCOMPARE(cell("Gr", 2, row), QString());
    }
    QCOMPARE(cell("Gr", 1, 0), QStringLiteral("datum"));
    QCOMPARE(cell("Gr", 6, 0), QStringLiteral("gelijk"));
    QCOMPARE(cell("GrKans", 1, 13), QStringLiteral("50,7 %"));
    QCOMPARE(child<QPushButton>("BuAantGr")->text(), QStringLiteral("Aantal groepen = 0"));
    for (const char* result : {"Labgun", "Labproc", "Labkans"})
        QCOMPARE(child<QLabel>(result)->text(), QString());
    QVERIFY(child<QRadioButton>("GeluidUit")->isChecked());
    QVERIFY(!child<QRadioButton>("GeluidAan")->isChecked());
    QVERIFY(child<QLineEdit>("EdAantal")->isEnabled());
    QCOMPARE(form->windowTitle(), QStringLiteral("Verjaardagsprlobleem - Quarn"));
}

void MainWindowTest::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addRow("size field") << "EdAantal" << QRect(8, 40, 33, 21);
    QTest::addRow("spin button") << "UpDown1" << QRect(41, 40, 15, 21);
    QTest::addRow("group grid") << "Gr" << QRect(192, 0, 290, 530);
    QTest::addRow("draw button") << "BuAantGr" << QRect(8, 128, 137, 25);
    QTest::addRow("probability table") << "GrKans" << QRect(495, 56, 208, 419);
    QTest::addRow("sound option") << "Geluid" << QRect(16, 232, 105, 41);
    QTest::addRow("formula") << "Image1" << QRect(24, 344, 140, 150);
}

void MainWindowTest::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget* control = form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->isVisible());
}

void MainWindowTest::menuHoldsTwoCommands()
{
    const QList<QAction*> commands = form->menuBar()->actions();
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands[0]->objectName(), QStringLiteral("INFO1"));
    QCOMPARE(commands[0]->text().remove(u'&'), QStringLiteral("INFO"));
    QCOMPARE(commands[1]->objectName(), QStringLiteral("NieuweGroep1"));
    QCOMPARE(commands[1]->text().remove(u'&'), QStringLiteral("Nieuw  Aantal Personen "));
    for (QAction* command : commands)
        QVERIFY(!command->menu());
}

void MainWindowTest::spinButtonSteps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how"); // "click" on the arrows, or "key" in the field
    QTest::addColumn<int>("steps");   // positive: up, negative: down
    QTest::addColumn<QString>("shown");
    QTest::addRow("up from the start") << ""
                                       << "click" << 1 << "26";
    QTest::addRow("down from the start") << ""
                                         << "click" << -2 << "23";
    QTest::addRow("arrow keys in the field") << ""
                                             << "key" << 3 << "28";
    QTest::addRow("up at sixty stays") << "60"
                                       << "click" << 1 << "60";
    QTest::addRow("down at eleven stays") << "11"
                                          << "key" << -1 << "11";
    QTest::addRow("starts from the typed number") << "30"
                                                  << "click" << 1 << "31";
    QTest::addRow("typed number below the range") << "5"
                                                  << "click" << 1 << "12";
}

void MainWindowTest::spinButtonSteps()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(int, steps);
    QFETCH(QString, shown);
    QLineEdit* field = child<QLineEdit>("EdAantal");
    QWidget* spin = child<QWidget>("UpDown1");
    if (!typed.isEmpty())
        pasteIntoSizeField(typed);
    for (int i = 0; i < std::abs(steps); ++i) {
        if (how == QLatin1String("key")) {
            QTest::keyClick(field, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        } else {
            const QPoint arrow(spin->width() / 2, steps > 0 ? 3 : spin->height() - 3);
            QTest::mouseClick(spin, Qt::LeftButton, {}, arrow);
        }
    }
    QCOMPARE(field->text(), shown);
    QCOMPARE(form->experiment().Aantal(), shown.toInt());
    QCOMPARE(personNumbers(), numbersUpTo(shown.toInt()));
}

void MainWindowTest::typedSizeAppliesAtEveryKeystroke()
{
    QLineEdit* field = child<QLineEdit>("EdAantal");
    field->setFocus();
    QTest::keySequence(field, QKeySequence::SelectAll);
    QTest::keyClick(field, Qt::Key_Backspace);
    // An empty field keeps the size.
    QCOMPARE(form->experiment().Aantal(), 25);
    QCOMPARE(personNumbers(), numbersUpTo(25));
    QTest::keyClick(field, Qt::Key_4);
    QCOMPARE(personNumbers(), numbersUpTo(4));
    QTest::keyClick(field, Qt::Key_0);
    QCOMPARE(personNumbers(), numbersUpTo(40));
}

void MainWindowTest::drawShowsGroupAndLocksSize()
{
    pasteIntoSizeField(QStringLiteral("23"));
    clickDraw();
    // Seed 0: the first group of 23 has no shared birthday, the next two have.
    QCOMPARE(child<QPushButton>("BuAantGr")->text(), QStringLiteral("Aantal groepen = 1"));
    QCOMPARE(child<QLabel>("Labgun")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>("Labproc")->text(), QStringLiteral("0,0 %"));
    QCOMPARE(child<QLabel>("Labkans")->text(), QStringLiteral("50,7 %"));
    QCOMPARE(cell("Gr", 1, 1), QStringLiteral("1 jan"));
    clickDraw();
    clickDraw();
    QCOMPARE(child<QLabel>("Labgun")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLabel>("Labproc")->text(), QStringLiteral("66,7 %"));
    QVERIFY(!child<QLineEdit>("EdAantal")->isEnabled());
    QVERIFY(!child<QWidget>("UpDown1")->isEnabled());
    for (const char* result : {"Labgun", "Labproc", "Labkans"}) {
        QLabel* label = child<QLabel>(result);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // Never under the group grid, however wide the text.
        QVERIFY2(label->geometry().right() < child<QWidget>("Gr")->x(), result);
    }
    int markers = 0;
    for (int row = 1; row <= 30; ++row)
        markers += cell("Gr", 2, row).endsWith(QStringLiteral("***"));
    QVERIFY(markers >= 2);
}

void MainWindowTest::newSizeUnlocksAndKeepsEmphasis()
{
    clickDraw();
    form->menuBar()->actions().at(1)->trigger();
    QCOMPARE(child<QPushButton>("BuAantGr")->text(), QStringLiteral("Aantal groepen = 0"));
    QCOMPARE(child<QLabel>("Labgun")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>("Labproc")->text(), QStringLiteral("0,0 %"));
    QCOMPARE(child<QLabel>("Labkans")->text(), QStringLiteral("0,0 %"));
    QVERIFY(child<QLineEdit>("EdAantal")->isEnabled());
    QVERIFY(child<QWidget>("UpDown1")->isEnabled());
    QVERIFY(child<QLabel>("Labgun")->font().bold());
    QCOMPARE(personNumbers(), numbersUpTo(25));
    QCOMPARE(cell("Gr", 1, 1), QString());
    // The unlocked field takes a new size again.
    QTest::keyClick(child<QLineEdit>("EdAantal"), Qt::Key_Up);
    QCOMPARE(personNumbers(), numbersUpTo(26));
}

void MainWindowTest::beepsOncePerFavourableGroup_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addRow("aan") << true;
    QTest::addRow("uit") << false;
}

void MainWindowTest::beepsOncePerFavourableGroup()
{
    QFETCH(bool, soundOn);
    QTest::mouseClick(child<QRadioButton>(soundOn ? "GeluidAan" : "GeluidUit"), Qt::LeftButton);
    int favourable = 0;
    int plain = 0;
    for (int draw = 0; draw < 20; ++draw) {
        const int before = beeps;
        clickDraw();
        const bool shared = form->experiment().AantGunstig() > favourable;
        favourable += shared;
        plain += !shared;
        QCOMPARE(beeps - before, soundOn && shared ? 1 : 0);
    }
    QVERIFY(favourable > 0 && plain > 0);
    // Switching the sound touches no counter.
    QTest::mouseClick(child<QRadioButton>(soundOn ? "GeluidUit" : "GeluidAan"), Qt::LeftButton);
    QCOMPARE(child<QPushButton>("BuAantGr")->text(), QStringLiteral("Aantal groepen = 20"));
}

void MainWindowTest::refusedSizeShowsMessageAndChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addRow("letters") << "abc"
                             << "'abc' is not a valid integer value.";
    QTest::addRow("markup stays text") << "<b>x</b>"
                                       << "'<b>x</b>' is not a valid integer value.";
    QTest::addRow("above the grid")
        << "61"
        << "'61' is geen geldig aantal personen: kies een aantal van 0 tot en met 60.";
    const QString longNumber = QStringLiteral("1234567890").repeated(1000);
    QTest::addRow("ten thousand digits")
        << longNumber << "'" + longNumber + "' is not a valid integer value.";
    QTest::addRow("script markup") << "<script>alert(1)</script><img src=x>"
                                   << "'<script>alert(1)</script><img src=x>' is not a valid "
                                      "integer value.";
    QTest::addRow("pasted lines") << "12\n34\r\n<b>5</b>"
                                  << "'12\n34\r\n<b>5</b>' is not a valid integer value.";
}

void MainWindowTest::refusedSizeShowsMessageAndChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    pasteIntoSizeField(QStringLiteral("30"));
    MessageBoxSeen seen;
    AnswerNextMessageBox(seen);
    pasteIntoSizeField(typed);
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.title, QStringLiteral("Verjaardagsprobleem"));
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(child<QLineEdit>("EdAantal")->text(), typed);
    QCOMPARE(form->experiment().Aantal(), 30);
    QCOMPARE(personNumbers(), numbersUpTo(30));
    // The window works on.
    clickDraw();
    QCOMPARE(child<QPushButton>("BuAantGr")->text(), QStringLiteral("Aantal groepen = 1"));
}

void MainWindowTest::ctrlCCopiesSelectedChances()
{
    auto* table = child<QTableView>("GrKans");
    const QPoint from = table->visualRect(table->model()->index(1, 0)).center();
    const QPoint to = table->visualRect(table->model()->index(2, 1)).center();
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(table->viewport(), to);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, to);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, to);
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(table, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("11\t14,1 %\n12\t16,7 %\n"));
}

void MainWindowTest::groupGridSelectsNothing()
{
    auto* grid = child<QTableView>("Gr");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(3, 0)).center());
    QVERIFY(grid->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(!(grid->model()->index(3, 0).flags() & Qt::ItemIsEditable));
}

void MainWindowTest::keyboardReachesEveryControlInOrder()
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    child<QLineEdit>("EdAantal")->setFocus();
    // Into the sound option at its first item; the arrow keys choose between the two.
    const QStringList expected{"UpDown1", "Gr", "BuAantGr", "GrKans", "GeluidAan", "EdAantal"};
    for (const QString& next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // Space on the focused draw button draws; Alt+N starts over.
    child<QPushButton>("BuAantGr")->setFocus();
    QTest::keyClick(child<QPushButton>("BuAantGr"), Qt::Key_Space);
    QCOMPARE(child<QPushButton>("BuAantGr")->text(), QStringLiteral("Aantal groepen = 1"));
    QTest::keyClick(form.get(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(child<QPushButton>("BuAantGr")->text(), QStringLiteral("Aantal groepen = 0"));
}

void MainWindowTest::everyControlHasAnAccessibleName()
{
    for (const char* name : {"EdAantal", "UpDown1", "Gr", "BuAantGr", "GrKans", "Geluid",
                             "GeluidAan", "GeluidUit", "Labgun", "Labproc", "Labkans", "Image1"}) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(child<QWidget>(name));
        QVERIFY2(accessible, name);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
    }
}

void MainWindowTest::qtTextsAreDutch()
{
    // The menu a right click in the size field opens, whatever the machine's language.
    const std::unique_ptr<QMenu> menu(child<QLineEdit>("EdAantal")->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text().remove(u'&').section(u'\t', 0, 0);
    QVERIFY2(texts.contains(QStringLiteral("Ongedaan maken")), qPrintable(texts.join(", ")));
    QVERIFY2(texts.contains(QStringLiteral("Plakken")), qPrintable(texts.join(", ")));
}

void MainWindowTest::infoShowsOneWindowAndRaisesIt()
{
    QVERIFY(!info->isVisible());
    menuCommand("INFO1")->trigger();
    menuCommand("INFO1")->trigger();
    QVERIFY(info->isVisible());
    int infoWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        infoWindows += qobject_cast<TForm2*>(window) && window->isVisible();
    QCOMPARE(infoWindows, 1);
    // Not modal: the main window keeps working.
    clickDraw();
    QCOMPARE(child<QPushButton>("BuAantGr")->text(), QStringLiteral("Aantal groepen = 1"));
}

void MainWindowTest::closingMainWindowEndsProgram()
{
    menuCommand("INFO1")->trigger();
    QVERIFY(info->isVisible());
    // The program's own event loop must end when the main window closes, the information
    // window still open; a watchdog ends it otherwise with another code.
    QTimer::singleShot(0, form.get(), [this] { form->close(); });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(2); });
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
