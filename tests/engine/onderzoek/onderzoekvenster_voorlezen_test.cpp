// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told when a choice of the questions' window is stepped with the arrow
// keys: the item chosen, then what it changed, once; nothing for the item it already had.
#include "engine/onderzoek/onderzoekvenster.h"

#include "engine/common/teksten.h"
#include "param_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Uitslag = Onderzoekvenster::Uitslag;

struct Keuze {
    const char* name;
    Reactie (Onderzoekvenster::*change)(int);
    int index;
    teksten::TekstNaam item;
};

class KeuzeTest : public testing::TestWithParam<Keuze> {};

TEST_P(KeuzeTest, SaysTheItemThenTheTheory)
{
    const Keuze& keuze = GetParam();
    Onderzoekvenster venster(",", [] { return 45296789u; });
    const Reactie reactie = (venster.*keuze.change)(keuze.index);
    const std::string item(teksten::Van(keuze.item));
    std::string theorie = venster.UitslagNaam(Uitslag::Theorie);
    if (!theorie.empty())
        theorie += ". ";
    EXPECT_EQ(reactie.aankondiging, item + ". " + theorie + venster.UitslagTekst(Uitslag::Helft));
    // The item it has is no change, and says nothing.
    EXPECT_EQ((venster.*keuze.change)(keuze.index).aankondiging, "");
}

INSTANTIATE_TEST_SUITE_P(
    Onderzoekvenster, KeuzeTest,
    testing::Values(Keuze{"vraag_mijn_verjaardag", &Onderzoekvenster::VraagChange, 1, "VraagMijn"},
                    Keuze{"vraag_eerste_gedeelde", &Onderzoekvenster::VraagChange, 2,
                          "VraagEerste"},
                    Keuze{"jaar_366", &Onderzoekvenster::JaarChange, 1, "Jaar366"},
                    Keuze{"jaar_maanden", &Onderzoekvenster::JaarChange, 3, "JaarMaanden"},
                    Keuze{"zelfde_drie", &Onderzoekvenster::ZelfdeChange, 1, "Zelfde3"}),
    ParamName{});

} // namespace
