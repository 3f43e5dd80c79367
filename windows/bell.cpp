// SPDX-License-Identifier: GPL-3.0-or-later
#include "bell.h"

#include "application.h"

#include <QApplication>

#if defined(VP_HAVE_CANBERRA)
#include <canberra.h>
#endif

// The program's connection to the sound theme, opened at the first ring. libcanberra plays on
// threads of its own, so a ring returns at once.
struct Bell::SoundTheme {
#if defined(VP_HAVE_CANBERRA)
    ca_context* context = nullptr;

    SoundTheme()
    {
        if (ca_context_create(&context) != CA_SUCCESS) {
            context = nullptr;
            return;
        }
        const QByteArray name = application::fixedText("Titel").toUtf8();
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
        switch (ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                CA_PROP_EVENT_DESCRIPTION, "Gunstige groep", nullptr)) {
        case CA_SUCCESS:
            return ThemeAnswer::Played;
        case CA_ERROR_NOTFOUND:
            return ThemeAnswer::NoTheme;
        default:
            // No sound device or server, or event sounds switched off by the user.
            return ThemeAnswer::Silent;
        }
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
    , beep_(&QApplication::beep)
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
    if (themeBell_() == ThemeAnswer::NoTheme)
        beep_();
}
