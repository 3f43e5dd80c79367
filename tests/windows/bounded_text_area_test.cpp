// SPDX-License-Identifier: GPL-3.0-or-later
// The field for a pasted text never takes more than its characters, counted as a QString counts
// them (and the engine's limit, and the page's field): a paste or a key past them leaves the text
// as it was and says so once; one that fits, or one that takes away, goes in as in any field.
#include "windows/onderzoek/bounded_text_area.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextCursor>

// Puts one paste or key press into a BoundedTextArea with room for five characters, and compares
// the text and the number of refusals with the row's. The data function gives the starting text,
// the selection, the kind of input and the outcome. The test loads the text before it sets the
// selection, because setting the text resets the cursor. The rows lie on both sides of the limit,
// where what counts is the length after the selection has been replaced.
class BoundedTextAreaTest : public QObject {
    Q_OBJECT

private slots:
    void takesNoMoreThanItsCharacters_data();
    void takesNoMoreThanItsCharacters();
};

void BoundedTextAreaTest::takesNoMoreThanItsCharacters_data()
{
    QTest::addColumn<QString>("held");
    // The anchor, with the cursor at selectionEnd. Equal values mean a bare cursor and no
    // selection.
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("how"); // paste, type, Return or Backspace
    // Empty for Return and Backspace, where the key itself is the input.
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    const QString cake = QString::fromUtf8("\xF0\x9F\x8E\x82"); // U+1F382, two in a QString
    QTest::addRow("a paste that fills it") << "abc" << 3 << 3 << "paste"
                                           << "de"
                                           << "abcde" << false;
    QTest::addRow("a paste one past it") << "abc" << 3 << 3 << "paste"
                                         << "def"
                                         << "abc" << true;
    // Positions 1 to 4 select "bcd": 5 - 3 + 3 = 5, so it fits although the field was full.
    QTest::addRow("a paste over a selection as long") << "abcde" << 1 << 4 << "paste"
                                                      << "xyz"
                                                      << "axyze" << false;
    // 5 - 3 + 4 = 6. The paste is refused whole: nothing is cut to fit, and the selected "bcd"
    // stays.
    QTest::addRow("a paste over a selection one longer") << "abcde" << 1 << 4 << "paste"
                                                         << "wxyz"
                                                         << "abcde" << true;
    // 3 + 2 = 5. Counted in UTF-8 bytes it would be 3 + 4 = 7 and be refused.
    QTest::addRow("an accent counts one") << "abc" << 3 << 3 << "paste" << QString::fromUtf8("éé")
                                          << QString::fromUtf8("abcéé") << false;
    QTest::addRow("a cake that fits")
        << "abc" << 3 << 3 << "paste" << cake << "abc" + cake << false;
    // 4 + 2 = 6, so the pair is refused whole; half of it would be a broken character.
    QTest::addRow("a cake counts two") << "abcd" << 4 << 4 << "paste" << cake << "abcd" << true;
    QTest::addRow("a key that fills it") << "abcd" << 4 << 4 << "type"
                                         << "e"
                                         << "abcde" << false;
    QTest::addRow("a key past it") << "abcde" << 5 << 5 << "type"
                                   << "f"
                                   << "abcde" << true;
    QTest::addRow("a key over a selection") << "abcde" << 0 << 1 << "type"
                                            << "z"
                                            << "zbcde" << false;
    // The line break counts as one character, so "ab\ncd" is already five long.
    QTest::addRow("Return past it") << "ab\ncd" << 5 << 5 << "Return"
                                    << ""
                                    << "ab\ncd" << true;
    QTest::addRow("Return that fills it") << "ab\nc" << 4 << 4 << "Return"
                                          << ""
                                          << "ab\nc\n"
                                          << false;
    QTest::addRow("Backspace when full") << "abcde" << 5 << 5 << "Backspace"
                                         << ""
                                         << "abcd" << false;
}

void BoundedTextAreaTest::takesNoMoreThanItsCharacters()
{
    QFETCH(QString, held);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, how);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(bool, refused);

    BoundedTextArea area(5);
    int tooLong = 0;
    area.whenTooLong([&tooLong] { ++tooLong; });
    // The callback is set by now, so a refusal while loading would count too; each row's starting
    // text is at most five long.
    area.setPlainText(held);
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(selectionStart);
    cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
    // textCursor() gives a copy, so the selection takes effect only when it is set back.
    area.setTextCursor(cursor);
    if (how == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(inserted);
        // Goes through the platform's paste shortcut, as a user's paste does, and not through a
        // direct call.
        QTest::keySequence(&area, QKeySequence::Paste);
    } else if (how == QLatin1String("type")) {
        QTest::keyClicks(&area, inserted);
    } else {
        QTest::keyClick(&area, how == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Backspace);
    }
    QCOMPARE(area.toPlainText(), after);
    // Exactly one report for a refusal, and none for input that went in.
    QCOMPARE(tooLong, refused ? 1 : 0);
}

QTEST_MAIN(BoundedTextAreaTest)
#include "bounded_text_area_test.moc"
