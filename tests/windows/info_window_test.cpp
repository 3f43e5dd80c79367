// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/info/info_window.h"
#include "windows/program/application.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

// Checks the window with the explanation: its text and layout, that the text fits without
// scrolling, that each way of closing it only hides it, that keyboard focus shows, and what a
// screen reader is given. init() makes a new form before each test and each data row, and
// cleanup() destroys it, so text typed or a window moved in one does not reach the next. Tests
// that depend on layout on screen, focus or the announcement first go through showAndWait(), and
// those about focus or the announcement then wait until the window is active.
class InfoWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { application::prepare(*qApp); }
    void init();
    void cleanup();

    void showsTheExplanation();
    void textFitsWithoutScrolling();
    void closingOnlyHides_data();
    void closingOnlyHides();
    void focusIsVisible_data();
    void focusIsVisible();
    void screenReaderHearsTheWholeTextEachTimeItComesUp();

private:
    QPlainTextEdit* memo() const { return form->findChild<QPlainTextEdit*>("Memo1"); }
    void showAndWait()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Once framed, the window takes its place on the screen; a move before that would be
        // overruled.
        QApplication::processEvents();
    }

    std::unique_ptr<TForm2> form;
};

void InfoWindowTest::init()
{
    form = std::make_unique<TForm2>();
}

void InfoWindowTest::cleanup()
{
    form.reset();
}

void InfoWindowTest::showsTheExplanation()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Info verjaardagsprobleem"));
    QVERIFY(!form->isVisible());
    // With this attribute set, closing this window as the last one visible could end the program.
    QVERIFY(!form->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(memo()->geometry(), QRect(0, 8, 617, 465));
    auto* button = form->findChild<QPushButton*>("Button1");
    QCOMPARE(button->text(), QStringLiteral("Sluiten"));
    QCOMPARE(button->geometry(), QRect(280, 496, 75, 25));
    const QList<QAction*> commands = form->menuBar()->actions();
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands[0]->objectName(), QStringLiteral("S1"));
    QCOMPARE(commands[0]->text().remove(u'&'), QStringLiteral("Sluiten"));

    const QString text = memo()->toPlainText();
    // The three line ends that close the text are taken off before it is split at the empty lines.
    // Left on, they would give a piece too many: "b.\n\n\n" splits into "b." and "\n".
    QVERIFY(text.endsWith(QStringLiteral(".\n\n\n")));
    const QStringList paragraphs = text.chopped(3).split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 8);
    for (const QString& paragraph : paragraphs)
        QVERIFY2(!paragraph.isEmpty() && !paragraph.contains(u'\n'), qPrintable(paragraph));
    QVERIFY(paragraphs[1].contains(QStringLiteral("11 en 60")));
    QVERIFY(paragraphs[2].contains(QStringLiteral("\"Aantal groepen\"")));
    for (const char* marker : {"1-1", "2-2", "2-3-3"})
        QVERIFY(paragraphs[3].contains(QLatin1String(marker)));
    QVERIFY(paragraphs[4].contains(QStringLiteral("\"Aantal gunstige groepen\"")));
    QVERIFY(paragraphs[7].contains(QStringLiteral("\"Nieuw aantal personen\"")));
}

void InfoWindowTest::textFitsWithoutScrolling()
{
    showAndWait();
    // The user gets no scroll bar to reach hidden text, so all of it has to fit.
    QCOMPARE(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo()->horizontalScrollBar()->maximum(), 0);
    // The end of the text, trailing empty lines included, lies within the visible area.
    memo()->moveCursor(QTextCursor::End);
    // Moving the cursor to the end scrolls the text if the end is out of view, so a value still at
    // 0 means there was nothing to scroll.
    QCOMPARE(memo()->verticalScrollBar()->value(), 0);
    // The vertical scroll bar counts lines, not pixels; this also catches a last line that is cut
    // at the bottom edge.
    QVERIFY(memo()->cursorRect().bottom() <= memo()->viewport()->height());
}

void InfoWindowTest::closingOnlyHides_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("menu command") << "S1";
    QTest::addRow("button") << "Button1";
    // This value matches none of the names tested for, so it takes the last branch, which calls
    // close() itself.
    QTest::addRow("close box") << "close";
    QTest::addRow("Escape in the text") << "Escape";
    QTest::addRow("Return on the button") << "Return";
}

void InfoWindowTest::closingOnlyHides()
{
    QFETCH(QString, how);
    showAndWait();
    // A place of its own choosing, so that coming back there differs from being placed afresh.
    form->move(700, 40);
    memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo(), QStringLiteral("eigen notitie"));
    const QString text = memo()->toPlainText();
    const QRect geometry = form->geometry();

    // Becomes null if closing deletes the form, which the unique_ptr would not notice.
    QPointer<TForm2> alive(form.get());
    if (how == QLatin1String("S1"))
        form->menuBar()->actions().at(0)->trigger();
    else if (how == QLatin1String("Button1"))
        QTest::mouseClick(form->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(memo(), Qt::Key_Escape);
    else if (how == QLatin1String("Return"))
        QTest::keyClick(form->findChild<QPushButton*>("Button1"), Qt::Key_Return);
    else
        QVERIFY(form->close());
    QVERIFY(alive);
    QVERIFY(!form->isVisible());

    showAndWait();
    QCOMPARE(form->geometry(), geometry);
    QCOMPARE(memo()->toPlainText(), text);
    // Without this the comparison above would also hold if the typing had never reached the field.
    QVERIFY(text.contains(QStringLiteral("eigen notitie")));
}

// Each control is tested with the other as the starting point, so Tab has to lead both ways: from
// the text to the button and from the button round to the text.
void InfoWindowTest::focusIsVisible_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::addRow("the text") << "Memo1"
                              << "Button1";
    QTest::addRow("the button") << "Button1"
                                << "Memo1";
}

void InfoWindowTest::focusIsVisible()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    showAndWait();
    // Only an active window has a focus widget, and the Tab key below is sent to that widget.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QWidget* control = form->findChild<QWidget*>(name);
    form->findChild<QWidget*>(other)->setFocus(Qt::TabFocusReason);
    // Taken while the other control has the focus, as the picture that the focused one must differ
    // from.
    const QImage unfocused = control->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(control->grab().toImage() != unfocused);
}

void InfoWindowTest::screenReaderHearsTheWholeTextEachTimeItComesUp()
{
    QAccessibleInterface* announcement =
        QAccessible::queryAccessibleInterface(form->findChild<QWidget*>("Aankondiging"));
    QVERIFY(announcement);
    // Under its short name, the field holds the whole explanation; the reader hears all of it,
    // with what the user typed, whenever the window comes up.
    QCOMPARE(QAccessible::queryAccessibleInterface(memo())->text(QAccessible::Name),
             QStringLiteral("Uitleg"));
    // Added before the window is shown, so an announcement fixed when the form was made would lack
    // it.
    memo()->appendPlainText(QStringLiteral("Eigen notitie."));
    showAndWait();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QString heard = announcement->text(QAccessible::Name);
    QVERIFY2(heard.startsWith(QStringLiteral("Bij het verjaardagsprobleem")), qPrintable(heard));
    QVERIFY2(heard.contains(QStringLiteral("ander aantal personen.")), qPrintable(heard));
    // The note comes after the empty lines that close the explanation, so ending with it shows
    // that the announcement runs to the very end of the field.
    QVERIFY2(heard.endsWith(QStringLiteral("Eigen notitie.")), qPrintable(heard));
}

QTEST_MAIN(InfoWindowTest)
#include "info_window_test.moc"
