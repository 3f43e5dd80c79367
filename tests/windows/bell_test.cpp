// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/system/bell.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

#if defined(VP_HAVE_CANBERRA)
#include <canberra.h>
#endif

// Rings Bell in two ways. With two callables passed in, one for the theme's answer and one for the
// toolkit's beep, it counts how often each is asked and how often the user is told. Default-made
// bells go through the real sound library, and those tests skip in a build without
// VP_HAVE_CANBERRA. The order of the slots matters because a library, once loaded, can stay mapped
// in the process, so the loading test comes before the one that captures standard error.
class BellTest : public QObject {
    Q_OBJECT

private slots:
    void ringsThroughTheSoundThemeOrBeeps_data();
    void ringsThroughTheSoundThemeOrBeeps();
    void soundLibraryAnswersMeanWhatTheySay_data();
    void soundLibraryAnswersMeanWhatTheySay();
    // Before any test that rings through the sound library: test functions run in order.
    void soundLibraryLoadedAtTheFirstRing();
    void soundLibraryKeepsOffStandardError();
};

void BellTest::ringsThroughTheSoundThemeOrBeeps_data()
{
    QTest::addColumn<Bell::ThemeAnswer>("answer");
    QTest::addColumn<bool>("beepHeard"); // whether this platform's beep can be heard
    // Expected beeps for one ring; the test rings twice and compares with double this.
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("toldUnheard");
    QTest::addRow("the theme's bell sounds") << Bell::ThemeAnswer::Played << true << 0 << false;
    QTest::addRow("no sound theme: the toolkit beeps")
        << Bell::ThemeAnswer::NoTheme << true << 1 << false;
    QTest::addRow("no sound theme and a beep nobody hears")
        << Bell::ThemeAnswer::NoTheme << false << 1 << true;
    // Silent is not NoTheme: no beep is tried, although this row's beep could be heard, and the
    // user is told instead.
    QTest::addRow("no sound device: silence, and said")
        << Bell::ThemeAnswer::Silent << true << 0 << true;
}

void BellTest::ringsThroughTheSoundThemeOrBeeps()
{
    QFETCH(Bell::ThemeAnswer, answer);
    QFETCH(bool, beepHeard);
    QFETCH(int, beeps);
    QFETCH(bool, toldUnheard);
    int themeRings = 0;
    int toolkitBeeps = 0;
    int told = 0;
    Bell bell(
        [&] {
            ++themeRings;
            return answer;
        },
        [&] {
            ++toolkitBeeps;
            return beepHeard;
        });
    bell.whenUnheard([&told] { ++told; });
    bell.ring();
    bell.ring();
    QCOMPARE(themeRings, 2);
    // For NoTheme this is 2 * 1 = 2: the beep is tried again at the second ring, even if nobody
    // heard the first.
    QCOMPARE(toolkitBeeps, 2 * beeps);
    // Said once, however often it rings unheard.
    QCOMPARE(told, toldUnheard ? 1 : 0);
}

void BellTest::soundLibraryAnswersMeanWhatTheySay_data()
{
#if defined(VP_HAVE_CANBERRA)
    QTest::addColumn<int>("result");
    QTest::addColumn<Bell::ThemeAnswer>("answer");
    // The cast matches the int column: QTest stops the program when a value's type differs from
    // its column's.
    QTest::addRow("played") << int(CA_SUCCESS) << Bell::ThemeAnswer::Played;
    QTest::addRow("no bell in the theme: beep instead")
        << int(CA_ERROR_NOTFOUND) << Bell::ThemeAnswer::NoTheme;
    QTest::addRow("no sound driver") << int(CA_ERROR_NODRIVER) << Bell::ThemeAnswer::Silent;
    QTest::addRow("event sounds switched off")
        << int(CA_ERROR_DISABLED) << Bell::ThemeAnswer::Silent;
#endif
}

void BellTest::soundLibraryAnswersMeanWhatTheySay()
{
#if defined(VP_HAVE_CANBERRA)
    QFETCH(int, result);
    QFETCH(Bell::ThemeAnswer, answer);
    // Only translates a number. It must not load the library, since the loading test runs later
    // and starts by checking that it is absent.
    QCOMPARE(Bell::themeAnswer(result), answer);
#else
    QSKIP("built without libcanberra: the toolkit's beep is the only bell");
#endif
}

void BellTest::soundLibraryKeepsOffStandardError()
{
#if defined(VP_HAVE_CANBERRA)
    // Without a sound card the sound library's ALSA backend writes its complaints to standard
    // error, eight lines a bell; the program's bell keeps them off the user's terminal.
    qputenv("CANBERRA_DRIVER", "alsa");
    QTemporaryFile captured;
    QVERIFY(captured.open());
    // Empties the buffer first, or text from before would land in the captured file.
    std::fflush(stderr);
    // A second descriptor for the real standard error, needed to put it back afterwards.
    const int terminal = dup(STDERR_FILENO);
    QVERIFY(terminal >= 0);
    QVERIFY(dup2(captured.handle(), STDERR_FILENO) >= 0);
    {
        // The inner block destroys the bell while the capture still runs, so what its destructor
        // writes is caught too.
        Bell bell;
        bell.ring();
        bell.ring();
    }
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    qunsetenv("CANBERRA_DRIVER");
    // The duplicated descriptor shares its file position with this file, so the writing has moved
    // it to the end.
    captured.seek(0);
    const QByteArray written = captured.readAll();
    QVERIFY2(!written.contains("ALSA"), written.constData());
#else
    QSKIP("built without libcanberra: the toolkit's beep is the only bell");
#endif
}

// Whether a library of that name is mapped into this process.
static bool loaded(const char* library)
{
    // The name is matched as part of a path. A file that cannot be opened also gives false, so the
    // caller first checks that it exists.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

void BellTest::soundLibraryLoadedAtTheFirstRing()
{
#if defined(VP_HAVE_CANBERRA)
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("no /proc to see the loaded libraries in");
    QVERIFY(!loaded("libcanberra"));
    Bell bell;
    // Making a bell must not load the library; only the ring below may.
    QVERIFY(!loaded("libcanberra"));
    bell.ring();
    QVERIFY(loaded("libcanberra"));
#else
    QSKIP("built without libcanberra: the toolkit's beep is the only bell");
#endif
}

QTEST_MAIN(BellTest)
#include "bell_test.moc"
