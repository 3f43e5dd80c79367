// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the main window's controls. (That the changes reach it as
// events is checked with a real client, over AT-SPI.)
#include "engine/kans/probability.h"
#include "window_test_support.h"
#include "windows/accessibility/announcer.h"
#include "windows/main/main_window.h"
#include "windows/program/application.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
    void spinButtonIsASpinBox();
    void gridsHaveColumnHeadersAndSpokenMarkers();
    void probabilityTableReadsAsOneList();
    void formulaIsAGraphic();
    void windowsBesideTheMainWindowReadAsWindows_data();
    void windowsBesideTheMainWindowReadAsWindows();
    void sizeFieldKeysSayTheNewSize();
    void newSizeCommandSaysTheCountersAreReset();
    void soundOptionReadsItsItemsAndWhetherItCanSound();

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
    form->setBell(
        std::make_unique<Bell>([] { return Bell::ThemeAnswer::Played; }, [] { return true; }));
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
    if (Announcer::kIsNotification)
        QCOMPARE(announcement->role(), QAccessible::Notification);
    for (int draw = 0; draw < 3; ++draw)
        clickDraw();
    // Seed 0: the third group of 25 has no shared birthday.
    QCOMPARE(announcement->text(QAccessible::Name),
             QStringLiteral("Groep 3: niet gunstig. 2 gunstige groepen van 3, 66,7 %"));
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

    // Once a run holds the size, neither the actions nor the value change it.
    clickDraw();
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    value->setCurrentValue(40);
    QCOMPARE(child<QLineEdit>("EdAantal")->text(), QStringLiteral("60"));
    QCOMPARE(form->experiment().Aantal(), 60);
    QCOMPARE(form->experiment().AantGroepen(), 1);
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
    QCOMPARE(chances->columnDescription(1), QStringLiteral("kans"));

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

void AccessibilityTest::probabilityTableReadsAsOneList()
{
    // Shown in two halves, 11 to 35 beside 36 to 60, but read as one list of sizes and their
    // chances: a screen reader reads a whole row when the row changes, and a row must not join
    // two unrelated sizes.
    QAccessibleInterface* table = accessible("GrKans");
    QAccessibleTableInterface* chances = table->tableInterface();
    QCOMPARE(chances->columnCount(), 2);
    QCOMPARE(chances->rowCount(), 50);
    for (int row = 0; row < 50; ++row) {
        QCOMPARE(chances->cellAt(row, 0)->text(QAccessible::Name), QString::number(11 + row));
        const QString chance = QString::fromStdString(ProcTekst(100 * BerekenKans(11 + row), ","));
        QCOMPARE(chances->cellAt(row, 1)->text(QAccessible::Name), chance);
    }

    // Each cell knows its place and header, and the table finds it again among its children, as
    // the screen reader does to read the cell's row.
    for (auto [row, column] : {std::pair{12, 1}, std::pair{25, 0}, std::pair{49, 1}}) {
        QAccessibleInterface* cell = chances->cellAt(row, column);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QCOMPARE(place->rowIndex(), row);
        QCOMPARE(place->columnIndex(), column);
        QCOMPARE(place->columnHeaderCells().value(0)->text(QAccessible::Name),
                 chances->columnDescription(column));
        QCOMPARE(table->child(table->indexOfChild(cell)), cell);
        QVERIFY(table->rect().contains(cell->rect()));
    }

    // The current cell of the right half is the focused cell of the list's second half.
    auto* view = child<QTableView>("GrKans");
    view->setFocus();
    view->setCurrentIndex(view->model()->index(1, 3));
    QAccessibleInterface* focused = table->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->tableCellInterface()->rowIndex(), 26);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("37"));
    QVERIFY(focused->state().focused);
    QCOMPARE(table->childAt(focused->rect().center().x(), focused->rect().center().y()), focused);

    // The arrow keys step over the empty column between the halves, which has nothing to read.
    view->setCurrentIndex(view->model()->index(1, 1));
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->currentIndex().column(), 3);
    QCOMPARE(table->focusChild()->text(QAccessible::Name), QStringLiteral("37"));
    QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(view->currentIndex().column(), 1);
}

void AccessibilityTest::formulaIsAGraphic()
{
    // A picture, not a label with no text.
    QCOMPARE(accessible("Image1")->role(), QAccessible::Graphic);
}

void AccessibilityTest::windowsBesideTheMainWindowReadAsWindows_data()
{
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<QAccessible::Role>("role");
    // Orca reads a dialog whole, each label in it, before every sentence announced in it.
    QTest::addRow("a window of its own") << Qt::Window << QAccessible::Window;
    QTest::addRow("a message over a window") << Qt::Dialog << QAccessible::Dialog;
}

void AccessibilityTest::windowsBesideTheMainWindowReadAsWindows()
{
    QFETCH(Qt::WindowType, type);
    QFETCH(QAccessible::Role, role);
    QDialog window(form.get(), type);
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), role);
}

void AccessibilityTest::sizeFieldKeysSayTheNewSize()
{
    // The field's new text is not spoken by itself, as a spin box's new value is.
    auto* field = child<QLineEdit>("EdAantal");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(accessible("WaardeAankondiging")->text(QAccessible::Name), QStringLiteral("26"));
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(accessible("WaardeAankondiging")->text(QAccessible::Name), QStringLiteral("24"));
    QCOMPARE(form->experiment().Aantal(), 24);
}

void AccessibilityTest::newSizeCommandSaysTheCountersAreReset()
{
    clickDraw();
    form->findChild<QAction*>(QStringLiteral("NieuweGroep1"))->trigger();
    QCOMPARE(accessible("Aankondiging")->text(QAccessible::Name),
             QStringLiteral("Tellers op nul, groepen van 25 personen"));
}

void AccessibilityTest::soundOptionReadsItsItemsAndWhetherItCanSound()
{
    // Inside the group "Geluid", the items are "aan" and "uit", without the group's name again.
    QCOMPARE(accessible("GeluidAan")->text(QAccessible::Name), QStringLiteral("aan"));
    QCOMPARE(accessible("GeluidUit")->text(QAccessible::Name), QStringLiteral("uit"));

    // A computer that cannot sound says so at the first favourable group, not before.
    form->setBell(
        std::make_unique<Bell>([] { return Bell::ThemeAnswer::NoTheme; }, [] { return false; }));
    QVERIFY(child<QRadioButton>("GeluidAan")->toolTip().isEmpty());
    QTest::mouseClick(child<QRadioButton>("GeluidAan"), Qt::LeftButton);
    clickDraw(); // seed 0: the first group of 25 is favourable
    const QString unheard = QStringLiteral("Deze computer kan geen piep laten horen");
    QCOMPARE(child<QRadioButton>("GeluidAan")->toolTip(), unheard);
    QCOMPARE(accessible("Geluid")->text(QAccessible::Description), unheard);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
