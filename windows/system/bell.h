// SPDX-License-Identifier: GPL-3.0-or-later
// The alert for a favourable group: the desktop's sound theme where there is one, so that it
// sounds on Wayland too, and the toolkit's beep where there is none. Where neither can sound,
// the bell says so once, so that the window can tell the user instead of failing silently.
#pragma once

#include <functional>
#include <memory>

class Bell {
public:
    // What asking the sound theme for its bell came to.
    enum class ThemeAnswer {
        Played,
        NoTheme, // no sound theme, or none with a bell: beep instead
        Silent,  // the theme is there but cannot sound now, e.g. without a sound device
    };
    using ThemeBell = std::function<ThemeAnswer()>;
    // Beeps; false where a beep cannot be heard (Qt's beep is silent on Wayland and offscreen).
    using Beep = std::function<bool()>;

    // The freedesktop sound theme's "bell-window-system" through libcanberra where the program
    // was built with it, and QApplication::beep() otherwise.
    Bell();
    // Rings through the given theme bell and beep instead; for tests.
    Bell(ThemeBell themeBell, Beep beep);
    ~Bell();

    Bell(const Bell&) = delete;
    Bell& operator=(const Bell&) = delete;

    // One alert. Never fails: without any way to sound, it stays silent.
    void ring();

    // Called once, at the first ring that could not be heard.
    void whenUnheard(std::function<void()> tell) { tellUnheard_ = std::move(tell); }

    // What one of libcanberra's answers to playing a sound means for the bell.
    static ThemeAnswer themeAnswer(int canberraResult);

private:
    struct SoundTheme;
    std::unique_ptr<SoundTheme> soundTheme_;
    ThemeBell themeBell_;
    Beep beep_;
    std::function<void()> tellUnheard_;
    bool toldUnheard_ = false;
};
