// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled, not run, by the tests in tests/CMakeLists.txt: with none of the macros it builds; with
// one, it asks for a name that does not exist, which must not build.
#include "engine/common/teksten.h"
#include "engine/onderzoek/onderzoekvenster.h"

#include <string_view>

#if defined(ONBEKENDE_TEKST)
constexpr std::string_view kTekst = teksten::Van("Fomr1");
#else
constexpr std::string_view kTekst = teksten::Van("Form1");
#endif

#if defined(ONBEKENDE_VOORLEESTEKST)
constexpr std::string_view kNaam = teksten::ToegankelijkeNaam("EdAantl");
#else
constexpr std::string_view kNaam = teksten::ToegankelijkeNaam("EdAantal");
#endif

bool Ingeschakeld(const Onderzoekvenster& venster)
{
#if defined(BESTURING_ALS_TEKST)
    return venster.Ingeschakeld("Trek1");
#else
    return venster.Ingeschakeld(Onderzoekvenster::Besturing::Trek1);
#endif
}
