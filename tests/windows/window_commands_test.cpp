// SPDX-License-Identifier: GPL-3.0-or-later
// A window's commands win over the control that has the focus: a text field that claims a
// command's key, as Qt's fields do on X11 with Ctrl+E ("end of line"), leaves it to the window,
// but keeps its own editing keys.
#include "windows/controls/window_commands.h"
#include "windows/program/application.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A field that claims every Ctrl key before the window's shortcuts, as a platform's may.
class ClaimingField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::ControlModifier) {
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }
};

} // namespace

class WindowCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { application::prepare(*qApp); }
    void commandsWinOverAFieldThatClaimsTheirKey_data();
    void commandsWinOverAFieldThatClaimsTheirKey();
    void theFieldKeepsItsOwnEditingKeys();
};

void WindowCommandsTest::commandsWinOverAFieldThatClaimsTheirKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    for (const windowCommands::CompanionCommand& command : windowCommands::kCompanionCommands)
        QTest::addRow("%s", command.name.naam)
            << int(command.shortcut.key()) << QString::fromLatin1(command.window);
}

void WindowCommandsTest::commandsWinOverAFieldThatClaimsTheirKey()
{
    QFETCH(int, key);
    QFETCH(QString, window);
    QWidget form;
    auto* field = new ClaimingField(&form);
    (new QVBoxLayout(&form))->addWidget(field);
    QStringList requested;
    windowCommands::addCompanionCommands(&form, [&](const QString& name) { requested << name; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());

    QTest::keyClick(field, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(requested, QStringList{window});
}

void WindowCommandsTest::theFieldKeepsItsOwnEditingKeys()
{
    QWidget form;
    auto* field = new QLineEdit(QStringLiteral("25"), &form);
    (new QVBoxLayout(&form))->addWidget(field);
    int copied = 0;
    windowCommands::addCommand(&form, QStringLiteral("Kopieren"), QString(), QKeySequence::Copy,
                               [&] { ++copied; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    field->selectAll();

    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied, 0);
}

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
