// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the reader of share codes, as a teacher's paste, and to the reader of the
// kept list. Neither may crash, hang or grow without bound, and what they take must be sound:
// every code found reads back as itself, every refused piece is short, and a kept list that reads
// is written back the same.
#include "deelcode.h"
#include "deelcodes_lezen.h"
#include "klasresultaat.h"
#include "require.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    constexpr std::size_t kMax = 50;
    const Vondsten vondsten = LeesDeelcodes(text, kMax);
    Require(vondsten.lijst.size() <= kMax);
    for (const Vondst& vondst : vondsten.lijst) {
        if (vondst.run) {
            Require(vondst.tekst.size() <= deelcode::kMaxLengte);
            Require(LeesDeelcode(vondst.tekst) == vondst.run);
            Require(DeelcodeTekst(*vondst.run) == vondst.tekst);
        } else {
            Require(!vondst.tekst.empty() && vondst.tekst.size() <= deelcode::kMaxFragment);
        }
    }

    if (const std::optional<Klasresultaat> klas = Klasresultaat::LeesBewaard(text)) {
        Require(klas->Regels().size() <= Klasresultaat::kMaxCodes);
        const std::string bewaard = klas->BewaarTekst();
        const std::optional<Klasresultaat> opnieuw = Klasresultaat::LeesBewaard(bewaard);
        Require(opnieuw && opnieuw->BewaarTekst() == bewaard);
    }
    return 0;
}
