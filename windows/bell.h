// SPDX-License-Identifier: GPL-3.0-or-later
// The alert for a favourable group: the desktop's sound theme where there is one, so that it
// sounds on Wayland too, and the toolkit's beep where there is none.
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
    using Beep = std::function<void()>;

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

private:
    struct SoundTheme;
    std::unique_ptr<SoundTheme> soundTheme_;
    ThemeBell themeBell_;
    Beep beep_;
};
