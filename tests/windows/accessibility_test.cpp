// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the main window's controls. (That the changes reach it as
// events is checked with a real client, over AT-SPI.)
#include "accessibility.h"
#include "application.h"
#include "main_window.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resultsReadWithTheirCaptions();
    void drawButtonSumsUpTheCounts();
    void eachDrawIsAnnounced();
    void sizeFieldAnswersEveryTextQuery_data();
    void sizeFieldAnswersEveryTextQuery();
    void spinButtonIsASpinBox();
    void gridsHaveColumnHeadersAndSpokenMarkers();
    void formulaIsAGraphic();

private:
    template <typename T> T* child(const char* name) const
    {
        return windowTest::child<T>(form.get(), name);
    }
    QAccessibleInterface* accessible(const char* name) const
    {
        return QAccessible::queryAccessibleInterface(child<QWidget>(name));
    }
    void clickDraw() { QTest::mouseClick(child<QPushButton>("BuAantGr"), Qt::LeftButton); }

    std::unique_ptr<TForm1> form;
};

void AccessibilityTest::initTestCase()
{
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void AccessibilityTest::init()
{
    form = std::make_unique<TForm1>([] { return 0u; });
    form->setBell(std::make_unique<Bell>([] { return Bell::ThemeAnswer::Played; }, [] {}));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void AccessibilityTest::cleanup()
{
    form.reset();
}

void AccessibilityTest::resultsReadWithTheirCaptions()
{
    QCOMPARE(accessible("Labgun")->text(QAccessible::Name),
             QStringLiteral("Aantal gunstige groepen"));
    for (int draw = 0; draw < 3; ++draw)
        clickDraw();
    // Seed 0: two of the first three groups of 25 are favourable.
    QCOMPARE(accessible("Labgun")->text(QAccessible::Name),
             QStringLiteral("Aantal gunstige groepen: 2"));
    QCOMPARE(accessible("Labproc")->text(QAccessible::Name),
             QStringLiteral("Procent gunstige groepen: 66,7 %"));
    QCOMPARE(accessible("Labkans")->text(QAccessible::Name),
             QStringLiteral("Theoretische kans P(n): 56,9 %"));
}

void AccessibilityTest::drawButtonSumsUpTheCounts()
{
    QAccessibleInterface* button = accessible("BuAantGr");
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("nog geen groepen getrokken"));
    for (int draw = 0; draw < 3; ++draw)
        clickDraw();
    // Seed 0: the first two groups of 25 are favourable, the third is not.
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Aantal groepen = 3"));
    QCOMPARE(button->text(QAccessible::Description),
             QStringLiteral("2 gunstige groepen van 3, 66,7 %"));
    form->findChild<QAction*>(QStringLiteral("NieuweGroep1"))->trigger();
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("nog geen groepen getrokken"));
}

void AccessibilityTest::eachDrawIsAnnounced()
{
    QAccessibleInterface* announcement = accessible("Aankondiging");
    QCOMPARE(announcement->role(), QAccessible::Notification);
    QCOMPARE(child<QWidget>("Aankondiging")->size(), QSize(0, 0));
    for (int draw = 0; draw < 3; ++draw)
        clickDraw();
    // Seed 0: the third group of 25 has no shared birthday.
    QCOMPARE(announcement->text(QAccessible::Name),
             QStringLiteral("Groep 3: niet gunstig. 2 gunstige groepen van 3, 66,7 %"));
}

void AccessibilityTest::sizeFieldAnswersEveryTextQuery_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QStringList>("atEachOffset"); // offsets 0 to the length, the end included
    const int word = QAccessible::WordBoundary;
    const int character = QAccessible::CharBoundary;
    const int line = QAccessible::LineBoundary;
    QTest::addRow("words of a number") << "25" << word << QStringList{"25", "25", "25"};
    QTest::addRow("characters") << "25" << character << QStringList{"2", "5", "5"};
    QTest::addRow("the line") << "25" << line << QStringList{"25", "25", "25"};
    QTest::addRow("a word with the blank after it")
        << "4 0" << word << QStringList{"4 ", "4 ", "0", "0"};
    QTest::addRow("blanks before the first word") << " 7" << word << QStringList{" ", "7", "7"};
    QTest::addRow("empty field") << "" << word << QStringList{""};
}

void AccessibilityTest::sizeFieldAnswersEveryTextQuery()
{
    QFETCH(QString, text);
    QFETCH(int, boundary);
    QFETCH(QStringList, atEachOffset);
    child<QLineEdit>("EdAantal")->setText(text);
    QAccessibleTextInterface* field = accessible("EdAantal")->textInterface();
    QVERIFY(field);
    QCOMPARE(field->characterCount(), text.size());
    for (int offset = 0; offset <= text.size(); ++offset) {
        int start = -1;
        int end = -1;
        const QString answer = field->textAtOffset(
            offset, static_cast<QAccessible::TextBoundaryType>(boundary), &start, &end);
        QCOMPARE(answer, atEachOffset[offset]);
        QCOMPARE(text.mid(start, end - start), answer);
    }
    // One run of attributes over the whole text, or a reader drops its last characters.
    int runStart = -1;
    int runEnd = -1;
    field->attributes(0, &runStart, &runEnd);
    QCOMPARE(runStart, 0);
    QCOMPARE(runEnd, text.size());
    // Before and after the text's ends there is nothing more.
    int start = -1;
    int end = -1;
    const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
    QCOMPARE(field->textBeforeOffset(0, type, &start, &end), QString());
    QCOMPARE(field->textAfterOffset(static_cast<int>(text.size()), type, &start, &end), QString());
}

void AccessibilityTest::spinButtonIsASpinBox()
{
    QAccessibleInterface* spin = accessible("UpDown1");
    QSignalSpy told(child<QWidget>("UpDown1"), SIGNAL(valueChanged(int)));
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = spin->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 25);
    QCOMPARE(value->minimumValue().toInt(), 11);
    QCOMPARE(value->maximumValue().toInt(), 60);
    QCOMPARE(value->minimumStepSize().toInt(), 1);

    QAccessibleActionInterface* actions = spin->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(child<QLineEdit>("EdAantal")->text(), QStringLiteral("26"));
    QCOMPARE(form->experiment().Aantal(), 26);
    value->setCurrentValue(70);
    QCOMPARE(child<QLineEdit>("EdAantal")->text(), QStringLiteral("60"));

    QList<int> values;
    for (const QList<QVariant>& change : told)
        values << change.at(0).toInt();
    QCOMPARE(values, (QList<int>{26, 27, 26, 60}));

    // Once the size is locked, the actions are gone.
    clickDraw();
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
}

void AccessibilityTest::gridsHaveColumnHeadersAndSpokenMarkers()
{
    QAccessibleTableInterface* group = accessible("Gr")->tableInterface();
    QVERIFY(group);
    QCOMPARE(group->rowCount(), 30);
    QCOMPARE(group->columnDescription(1), QStringLiteral("datum"));
    QCOMPARE(group->columnDescription(6), QStringLiteral("gelijk"));
    QAccessibleTableInterface* chances = accessible("GrKans")->tableInterface();
    QCOMPARE(chances->columnDescription(0), QStringLiteral("aantal"));
    QCOMPARE(chances->columnDescription(4), QStringLiteral("kans"));
    QCOMPARE(chances->cellAt(12, 1)->text(QAccessible::Name), QStringLiteral("50,7 %"));

    // Seed 0, groups of 60: the first group has pairs, marked N*** and read as words.
    child<QLineEdit>("EdAantal")->setText(QStringLiteral("60"));
    clickDraw();
    const QTableView* view = child<QTableView>("Gr");
    int markers = 0;
    for (int row = 0; row < 30; ++row) {
        const QString shown = view->model()->index(row, 2).data().toString();
        if (shown.isEmpty())
            continue;
        ++markers;
        QAccessibleInterface* cell = group->cellAt(row, 2);
        QCOMPARE(cell->text(QAccessible::Name), "gelijke verjaardag " + shown.chopped(3));
    }
    QVERIFY(markers > 0);
}

void AccessibilityTest::formulaIsAGraphic()
{
    QAccessibleInterface* formula = accessible("Image1");
    QCOMPARE(formula->role(), QAccessible::Graphic);
    QVERIFY(!formula->text(QAccessible::Name).isEmpty());
    const QString description = formula->text(QAccessible::Description);
    QVERIFY2(description.contains(QStringLiteral("V(n, 365)")) &&
                 description.contains(QStringLiteral("365!")),
             qPrintable(description));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
