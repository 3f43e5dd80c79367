// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/style/fonts.h"

#include "engine/common/birthday.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void knownStretchesAreWhatMeasuringGives_data();
    void knownStretchesAreWhatMeasuringGives();
    void otherFontsAreMeasured();
    void everyDateFitsItsCell();
};

void FontsTest::knownStretchesAreWhatMeasuringGives_data()
{
    QTest::addColumn<int>("known");
    for (const fonts::KnownStandIn& standIn : fonts::knownStandIns())
        QTest::addRow("%s", standIn.family) << int(&standIn - fonts::knownStandIns().data());
}

void FontsTest::knownStretchesAreWhatMeasuringGives()
{
    QFETCH(int, known);
    const fonts::KnownStandIn& standIn = fonts::knownStandIns()[known];
    const QString family = QString::fromLatin1(standIn.family);
    if (!QFontDatabase::families().contains(family))
        QSKIP("not installed here");
    const fonts::Stretches measured = fonts::measuredStretches(family);
    const QString update =
        QStringLiteral("update the known stand-in %1 in windows/style/fonts.cpp to revision %2, Qt "
                       "%3, {.window = %4, .arial = %5, .grid = %6}")
            .arg(family)
            .arg(fonts::installedRevision(family))
            .arg(QLatin1String(qVersion()))
            .arg(measured.window)
            .arg(measured.arial)
            .arg(measured.grid);
    // A new revision of the font or a new Qt: the program measures instead of using what it
    // knows, correct but slower to start, until the constants are measured anew.
    QVERIFY2(fonts::installedRevision(family) == standIn.revision, qPrintable(update));
    QVERIFY2(QLatin1String(qVersion()) == QLatin1String(standIn.qtVersion), qPrintable(update));
    QVERIFY2(fonts::knownStretches(family).has_value(), qPrintable(update));
    QVERIFY2(measured.window == standIn.stretches.window, qPrintable(update));
    QVERIFY2(measured.arial == standIn.stretches.arial, qPrintable(update));
    QVERIFY2(measured.grid == standIn.stretches.grid, qPrintable(update));
}

void FontsTest::otherFontsAreMeasured()
{
    QVERIFY(!fonts::knownStretches(QStringLiteral("No Such Family")).has_value());
    QCOMPARE(fonts::installedRevision(QStringLiteral("No Such Family")), -1);
    // A family the program does not know, installed or not, is measured as before.
    for (const QString& family : QFontDatabase::families()) {
        const bool known = std::any_of(
            fonts::knownStandIns().begin(), fonts::knownStandIns().end(),
            [&](const fonts::KnownStandIn& s) { return family == QLatin1String(s.family); });
        if (!known)
            QVERIFY2(!fonts::knownStretches(family).has_value(), qPrintable(family));
    }
}

// Whichever way the grid's font came about, no date is cut.
void FontsTest::everyDateFitsItsCell()
{
    const QFontMetrics metrics(fonts::grid());
    for (std::int32_t dag = 1; dag <= 365; ++dag) {
        const QString date = QString::fromStdString(DagTekst(dag));
        QVERIFY2(metrics.horizontalAdvance(date) <= 36, qPrintable(date));
    }
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
