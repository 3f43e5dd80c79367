// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/system/bell.h"

#include "windows/program/application.h"
#include "windows/texts/texts.h"

#include <QApplication>
#include <QLibrary>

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

// The program's connection to the sound theme, opened at the first ring. The sound library and
// what it loads in turn (ALSA, Vorbis, a sound server's client) are loaded then too, not at
// start: most runs never ring. libcanberra plays on threads of its own, so a ring returns at once.
struct Bell::SoundTheme {
#if defined(VP_HAVE_CANBERRA)
    QLibrary canberra{QStringLiteral("canberra"), 0};
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    ca_context* context = nullptr;

    SoundTheme()
    {
#if defined(VP_HAVE_ALSA)
        // The library libcanberra's ALSA backend uses, loaded before it so that its messages are
        // caught from the first.
        QLibrary alsa(QStringLiteral("asound"), 2);
        if (const auto setHandler = reinterpret_cast<decltype(&snd_lib_error_set_handler)>(
                alsa.resolve("snd_lib_error_set_handler")))
            setHandler(&ignoreAlsaMessage);
#endif
        const auto create =
            reinterpret_cast<decltype(&ca_context_create)>(canberra.resolve("ca_context_create"));
        const auto changeProps = reinterpret_cast<decltype(&ca_context_change_props)>(
            canberra.resolve("ca_context_change_props"));
        play = reinterpret_cast<decltype(&ca_context_play)>(canberra.resolve("ca_context_play"));
        destroy =
            reinterpret_cast<decltype(&ca_context_destroy)>(canberra.resolve("ca_context_destroy"));
        if (!create || !changeProps || !play || !destroy || create(&context) != CA_SUCCESS) {
            context = nullptr;
            return;
        }
        const QByteArray name = texts::fixedText("Titel").toUtf8();
        const QByteArray id = application::kId.toUtf8();
        changeProps(context, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_APPLICATION_ID,
                    id.constData(), nullptr);
    }
    // The libraries stay loaded: the sound library's threads may still be running in them.
    ~SoundTheme()
    {
        if (context)
            destroy(context);
    }

    ThemeAnswer ring()
    {
        if (!context)
            return ThemeAnswer::NoTheme;
        static const std::string beschrijving(teksten::Van("Bel"));
        return themeAnswer(play(context, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                CA_PROP_EVENT_DESCRIPTION, beschrijving.c_str(), nullptr));
    }
#else
    ThemeAnswer ring()
    {
        return ThemeAnswer::NoTheme;
    }
#endif
};

Bell::Bell()
    : themeBell_([this] {
        if (!soundTheme_)
            soundTheme_ = std::make_unique<SoundTheme>();
        return soundTheme_->ring();
    })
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
