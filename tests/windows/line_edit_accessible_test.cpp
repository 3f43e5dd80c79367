// SPDX-License-Identifier: GPL-3.0-or-later
// A line edit as a screen reader reads it: whatever segmentation the toolkit chooses, every
// offset gets an answer, the answer at an offset covers it, and the segments before and after
// it lie before and after it. On the Qt versions that need it, the program's stand-in answers;
// on the others Qt's own line edit must pass the same cases.
#include "windows/accessibility/accessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using Boundary = QAccessible::TextBoundaryType;

class LineEditAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyOffsetIsAnsweredAndCovered_data();
    void everyOffsetIsAnsweredAndCovered();
};

void LineEditAccessibleTest::initTestCase()
{
    accessibility::installFactory();
}

void LineEditAccessibleTest::everyOffsetIsAnsweredAndCovered_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    const struct {
        const char* name;
        Boundary boundary;
    } boundaries[] = {{"characters", QAccessible::CharBoundary},
                      {"words", QAccessible::WordBoundary},
                      {"sentences", QAccessible::SentenceBoundary},
                      {"the line", QAccessible::LineBoundary}};
    const struct {
        const char* name;
        const char* text;
    } texts[] = {{"a size", "25"},
                 {"two numbers", "4 0"},
                 {"a blank first", " 7"},
                 {"a blank last", "60 "},
                 {"letters and digits", "ab 12 c"},
                 {"a single digit", "6"}};
    for (const auto& text : texts)
        for (const auto& boundary : boundaries)
            QTest::addRow("%s, %s", text.name, boundary.name)
                << QString::fromLatin1(text.text) << int(boundary.boundary);
}

void LineEditAccessibleTest::everyOffsetIsAnsweredAndCovered()
{
    QFETCH(QString, text);
    QFETCH(int, boundary);
    const auto type = static_cast<Boundary>(boundary);
    QLineEdit edit(text);
    QAccessibleTextInterface* field = QAccessible::queryAccessibleInterface(&edit)->textInterface();
    QVERIFY(field);
    const int length = static_cast<int>(text.size());
    QCOMPARE(field->characterCount(), length);

    for (int offset = 0; offset <= length; ++offset) {
        const QString where = QStringLiteral("offset %1").arg(offset);
        int atStart = -1;
        int atEnd = -1;
        const QString at = field->textAtOffset(offset, type, &atStart, &atEnd);
        // The end of the text is answered with the last segment or with nothing.
        if (offset < length) {
            QVERIFY2(atStart <= offset && offset < atEnd, qPrintable(where));
        } else {
            QVERIFY2(at.isEmpty() || atEnd == length, qPrintable(where));
        }
        if (!at.isEmpty())
            QCOMPARE(at, text.mid(atStart, atEnd - atStart));

        int start = -1;
        int end = -1;
        const QString before = field->textBeforeOffset(offset, type, &start, &end);
        if (!before.isEmpty()) {
            QVERIFY2(end <= std::min(offset, atStart < 0 ? offset : atStart), qPrintable(where));
            QCOMPARE(before, text.mid(start, end - start));
        } else if (offset < length && atStart > 0) {
            QFAIL(qPrintable(where + QStringLiteral(": nothing before a segment that is not the "
                                                    "first")));
        }
        const QString after = field->textAfterOffset(offset, type, &start, &end);
        if (!after.isEmpty()) {
            QVERIFY2(start >= std::max(offset + 1, atEnd), qPrintable(where));
            QCOMPARE(after, text.mid(start, end - start));
        }
    }
}

QTEST_MAIN(LineEditAccessibleTest)
#include "line_edit_accessible_test.moc"
