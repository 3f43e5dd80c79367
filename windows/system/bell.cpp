// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/system/bell.h"

#include "windows/program/application.h"
#include "windows/texts/texts.h"

#include <QApplication>

#if defined(VP_HAVE_CANBERRA)
#include <canberra.h>
#endif
#if defined(VP_HAVE_ALSA)
#include <alsa/asoundlib.h>
#endif

namespace {

#if defined(VP_HAVE_ALSA)
// ALSA writes its complaints (no sound card, no configuration) to standard error from within
// libcanberra; they are not the user's business, and the bell says itself when it is unheard.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

// Qt's beep reaches the X server's bell, or the system's on Windows and macOS; on Wayland and
// without a screen it does nothing.
bool toolkitBeep()
{
    QApplication::beep();
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa");
}

} // namespace

Bell::ThemeAnswer Bell::themeAnswer(int canberraResult)
{
#if defined(VP_HAVE_CANBERRA)
    switch (canberraResult) {
    case CA_SUCCESS:
        return ThemeAnswer::Played;
    case CA_ERROR_NOTFOUND:
        return ThemeAnswer::NoTheme;
    default:
        // No sound device or server, or event sounds switched off by the user.
        return ThemeAnswer::Silent;
    }
#else
    (void)canberraResult;
    return ThemeAnswer::NoTheme;
#endif
}

// The program's connection to the sound theme, opened at the first ring. libcanberra plays on
// threads of its own, so a ring returns at once.
struct Bell::SoundTheme {
#if defined(VP_HAVE_CANBERRA)
    ca_context* context = nullptr;

    SoundTheme()
    {
#if defined(VP_HAVE_ALSA)
        snd_lib_error_set_handler(&ignoreAlsaMessage);
#endif
        if (ca_context_create(&context) != CA_SUCCESS) {
            context = nullptr;
            return;
        }
        const QByteArray name = texts::fixedText("Titel").toUtf8();
        const QByteArray id = application::kId.toUtf8();
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, name.constData(),
                                CA_PROP_APPLICATION_ID, id.constData(), nullptr);
    }
    ~SoundTheme()
    {
        if (context)
            ca_context_destroy(context);
    }

    ThemeAnswer ring()
    {
        if (!context)
            return ThemeAnswer::NoTheme;
        return themeAnswer(ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                           CA_PROP_EVENT_DESCRIPTION, "Gunstige groep", nullptr));
    }
#else
    ThemeAnswer ring()
    {
        return ThemeAnswer::NoTheme;
    }
#endif
};

Bell::Bell()
    : soundTheme_(std::make_unique<SoundTheme>())
    , themeBell_([this] { return soundTheme_->ring(); })
    , beep_(&toolkitBeep)
{
}

Bell::Bell(ThemeBell themeBell, Beep beep)
    : themeBell_(std::move(themeBell))
    , beep_(std::move(beep))
{
}

Bell::~Bell() = default;

void Bell::ring()
{
    bool heard = false;
    switch (themeBell_()) {
    case ThemeAnswer::Played:
        heard = true;
        break;
    case ThemeAnswer::NoTheme:
        heard = beep_();
        break;
    case ThemeAnswer::Silent:
        break;
    }
    if (!heard && !toldUnheard_ && tellUnheard_) {
        toldUnheard_ = true;
        tellUnheard_();
    }
}
