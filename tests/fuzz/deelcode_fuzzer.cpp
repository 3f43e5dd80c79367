// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the reader of share codes, as a teacher's paste, and to the reader of the
// kept list. Neither may crash, hang or grow without bound, and what they take must be sound:
// every code found reads back as itself, every refused piece is short and plain, only the first
// refused pieces take room in the list, and a kept list that reads is written back the same.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/deelcodes_lezen.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "require.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    constexpr std::size_t kMax = 50;
    const Vondsten vondsten = LeesDeelcodes(text, kMax);
    Require(vondsten.lijst.size() <= kMax);
    std::size_t refused = 0;
    for (const Vondst& vondst : vondsten.lijst) {
        if (vondst.run) {
            Require(vondst.tekst.size() <= deelcode::kMaxLengte);
            Require(LeesDeelcode(vondst.tekst) == vondst.run);
            Require(DeelcodeTekst(*vondst.run) == vondst.tekst);
        } else {
            ++refused;
            Require(!vondst.tekst.empty() && vondst.tekst.size() <= deelcode::kMaxFragment);
            Require(std::all_of(vondst.tekst.begin(), vondst.tekst.end(), [](char c) {
                return c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                       (c >= 'a' && c <= 'z');
            }));
        }
    }
    Require(refused <= std::min(vondsten.onleesbaar, deelcode::kMaxOnleesbaarInLijst));
    if (!vondsten.afgekapt)
        Require(refused == std::min(vondsten.onleesbaar, deelcode::kMaxOnleesbaarInLijst));
    // A smaller maximum cuts the list of codes short, and changes nothing else.
    const Vondsten ruim = LeesDeelcodes(text);
    Require(ruim.onleesbaar == vondsten.onleesbaar);
    std::vector<std::string> codes;
    for (const Vondst& vondst : ruim.lijst) {
        if (vondst.run)
            codes.push_back(vondst.tekst);
    }
    std::size_t code = 0;
    for (const Vondst& vondst : vondsten.lijst) {
        if (vondst.run)
            Require(code < codes.size() && codes[code++] == vondst.tekst);
    }
    Require(vondsten.afgekapt || code == codes.size());

    // Whatever a kept list holds, what is read of it is written back the same, and read again
    // as it was written, with nothing to restore or skip.
    if (const std::optional<Klasresultaat::Bewaard> gelezen = Klasresultaat::LeesBewaard(text)) {
        Require(gelezen->klas.Regels().size() <= Klasresultaat::kMaxCodes);
        const std::string bewaard = gelezen->klas.BewaarTekst();
        const std::optional<Klasresultaat::Bewaard> opnieuw = Klasresultaat::LeesBewaard(bewaard);
        Require(opnieuw && opnieuw->klas.BewaarTekst() == bewaard && !opnieuw->hersteld &&
                opnieuw->overgeslagen == 0);
    }
    return 0;
}
