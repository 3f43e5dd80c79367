// SPDX-License-Identifier: GPL-3.0-or-later
// Form5 as a screen reader and the keyboard meet it: Tab in the screen's order, each pasted text
// before its button; the class's grid read from its first row, in words.
#include "windows/onderzoek/onderzoek_window.h"
#include "windows/program/application.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

// Builds a fresh TForm5 in each test and checks its focus order, its accessible names and the
// cells that its table exposes. Nothing passes from one test to the next except the application
// set-up and the Dutch locale, both done once in initTestCase(). Controls are found by object
// name, so renaming one in the window breaks these tests. Where a question matters, the test sets
// the index of Vraag and emits its signal before it looks at anything else.
class OnderzoekWindowVoorlezenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        application::prepare(*qApp);
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    }
    void tabFollowsTheScreen();
    void classGridReadsItsFirstRowOnEntryInWords();
    void personenIsNamedByWhatItCounts_data();
    void personenIsNamedByWhatItCounts();
};

void OnderzoekWindowVoorlezenTest::tabFollowsTheScreen()
{
    // The function handed in gives the same number on every call, so a run does not depend on a
    // changing value.
    TForm5 form5([] { return 45296789u; });
    const QStringList controls{QStringLiteral("Vraag"),
                               QStringLiteral("Jaar"),
                               QStringLiteral("Dagen"),
                               QStringLiteral("Personen"),
                               QStringLiteral("Zelfde"),
                               QStringLiteral("Verdeling"),
                               QStringLiteral("VerdelingLezen"),
                               QStringLiteral("Verjaardagen"),
                               QStringLiteral("VerjaardagenLezen"),
                               QStringLiteral("Trek1"),
                               QStringLiteral("Trek100"),
                               QStringLiteral("Trek10000"),
                               QStringLiteral("Opnieuw"),
                               QStringLiteral("Onderzoeksgrafiek"),
                               QStringLiteral("Klasgroep")};
    // The chain through every control, shown or not, from the first setting on.
    QStringList order;
    QWidget* first = form5.findChild<QWidget*>(QStringLiteral("Vraag"));
    QVERIFY(first);
    // The focus chain is a ring, so the walk ends either when all the names are found or when it
    // is back at Vraag. Widgets outside the list are passed over, and a name is taken only once. A
    // control missing from the chain leaves the list shorter, which the comparison then reports.
    for (QWidget* widget = first; order.size() < controls.size();) {
        if (controls.contains(widget->objectName()) && !order.contains(widget->objectName()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
        if (widget == first)
            break;
    }
    QCOMPARE(order, controls);
}

void OnderzoekWindowVoorlezenTest::classGridReadsItsFirstRowOnEntryInWords()
{
    TForm5 form5([] { return 45296789u; });
    form5.show();
    form5.activateWindow();
    // Keyboard focus lands only in an active window, so the setFocus() further down depends on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&form5));
    auto* vraag = form5.findChild<QComboBox*>(QStringLiteral("Vraag"));
    vraag->setCurrentIndex(3);
    // QComboBox sends activated only for a choice by the user, not for setCurrentIndex(), so the
    // test sends it itself.
    emit vraag->activated(3);
    form5.findChild<QPlainTextEdit*>(QStringLiteral("Verjaardagen"))
        ->setPlainText(QStringLiteral("12 maart\n5 juni\n12 maart"));
    form5.findChild<QPushButton*>(QStringLiteral("VerjaardagenLezen"))->click();
    auto* grid = form5.findChild<QTableView*>(QStringLiteral("Klasgroep"));
    // One row for each pasted line: the repeated 12 maart keeps its own row and is not merged with
    // the first.
    QCOMPARE(grid->model()->rowCount(), 3);

    // Entered from the keyboard, the first row is the current one, so Down reads the second.
    // (That its first cell is then told as focused, which Orca reads, needs a screen reader on
    // the bus: Qt tells nothing offscreen.)
    grid->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(grid->currentIndex().row(), 0);
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    QStringList firstRow;
    for (int column = 0; column < 3; ++column)
        firstRow << cells->cellAt(0, column)->text(QAccessible::Name);
    QCOMPARE(firstRow, (QStringList{QStringLiteral("1"), QStringLiteral("12 maart"),
                                    QStringLiteral("gelijke verjaardag 1")}));
    QCOMPARE(cells->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("5 juni"));
}

void OnderzoekWindowVoorlezenTest::personenIsNamedByWhatItCounts_data()
{
    QTest::addColumn<int>("vraag");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    // The visible caption carries the range and a colon; the accessible name is the same text
    // without them.
    QTest::addRow("three on one day") << 0 << QStringLiteral("Aantal personen (1 tot 1.000):")
                                      << QStringLiteral("Aantal personen");
    QTest::addRow("someone on my birthday")
        << 1 << QStringLiteral("Aantal anderen (1 tot 1.000):") << QStringLiteral("Aantal anderen");
}

void OnderzoekWindowVoorlezenTest::personenIsNamedByWhatItCounts()
{
    QFETCH(int, vraag);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    TForm5 form5([] { return 45296789u; });
    auto* choice = form5.findChild<QComboBox*>(QStringLiteral("Vraag"));
    choice->setCurrentIndex(vraag);
    emit choice->activated(vraag);
    QCOMPARE(form5.findChild<QLabel*>(QStringLiteral("PersonenLabel"))->text(), caption);
    QCOMPARE(form5.findChild<QWidget*>(QStringLiteral("Personen"))->accessibleName(), name);
}

QTEST_MAIN(OnderzoekWindowVoorlezenTest)
#include "onderzoek_window_voorlezen_test.moc"
