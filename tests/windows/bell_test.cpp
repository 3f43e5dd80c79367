// SPDX-License-Identifier: GPL-3.0-or-later
#include "bell.h"

#include <QTest>

class BellTest : public QObject {
    Q_OBJECT

private slots:
    void ringsThroughTheSoundThemeOrBeeps_data();
    void ringsThroughTheSoundThemeOrBeeps();
    void ringsOnTheDesktopWithoutFailing();
};

void BellTest::ringsThroughTheSoundThemeOrBeeps_data()
{
    QTest::addColumn<Bell::ThemeAnswer>("answer");
    QTest::addColumn<int>("beeps");
    QTest::addRow("the theme's bell sounds") << Bell::ThemeAnswer::Played << 0;
    QTest::addRow("no sound theme: the toolkit beeps") << Bell::ThemeAnswer::NoTheme << 1;
    QTest::addRow("no sound device: silence") << Bell::ThemeAnswer::Silent << 0;
}

void BellTest::ringsThroughTheSoundThemeOrBeeps()
{
    QFETCH(Bell::ThemeAnswer, answer);
    QFETCH(int, beeps);
    int themeRings = 0;
    int toolkitBeeps = 0;
    Bell bell(
        [&] {
            ++themeRings;
            return answer;
        },
        [&] { ++toolkitBeeps; });
    bell.ring();
    QCOMPARE(themeRings, 1);
    QCOMPARE(toolkitBeeps, beeps);
}

void BellTest::ringsOnTheDesktopWithoutFailing()
{
    // Whatever this machine has (a sound server or none, a theme or none), ringing returns and
    // rings again.
    Bell bell;
    bell.ring();
    bell.ring();
}

QTEST_MAIN(BellTest)
#include "bell_test.moc"
