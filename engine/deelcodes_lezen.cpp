// SPDX-License-Identifier: GPL-3.0-or-later
#include "deelcodes_lezen.h"

#include <algorithm>
#include <array>

namespace {

bool IsCijfer(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The dashes that a chat program or word processor may put in place of a hyphen, in UTF-8:
// hyphen, non-breaking hyphen, figure dash and en dash (U+2010 to U+2013), and the minus sign.
std::size_t StreepLengte(std::string_view rest)
{
    if (!rest.empty() && rest.front() == '-')
        return 1;
    if (rest.size() >= 3 && rest[0] == '\xe2') {
        if (rest[1] == '\x80' && rest[2] >= '\x90' && rest[2] <= '\x93')
            return 3;
        if (rest[1] == '\x88' && rest[2] == '\x92')
            return 3;
    }
    return 0;
}

// One run of letters, digits and dashes, dashes written as hyphens; only its first characters
// are kept, which is more than any code holds.
struct Stuk {
    static constexpr std::size_t kBewaard = 64;
    std::array<char, kBewaard> tekens{};
    std::size_t lengte = 0; // characters in the whole run
    std::size_t strepen = 0;
    bool cijferVooraan = false; // a digit before the first dash
    bool letter = false;

    void Voeg(char teken)
    {
        if (lengte < kBewaard)
            tekens[lengte] = teken;
        ++lengte;
        if (teken == '-')
            ++strepen;
        else if (IsLetter(teken))
            letter = true;
        else if (strepen == 0)
            cijferVooraan = true;
    }
    bool LijktOpCode() const { return strepen >= 3 && cijferVooraan && letter; }
    std::string_view Bewaard(std::size_t hoogstens) const
    {
        return {tekens.data(), std::min({lengte, kBewaard, hoogstens})};
    }
};

} // namespace

Vondsten LeesDeelcodes(std::string_view tekst, std::size_t maxVondsten)
{
    Vondsten vondsten;
    Stuk stuk;
    const auto sluitStuk = [&] {
        if (stuk.LijktOpCode()) {
            if (vondsten.lijst.size() == maxVondsten) {
                vondsten.afgekapt = true;
            } else {
                std::optional<Deelcode> run;
                if (stuk.lengte <= deelcode::kMaxLengte)
                    run = LeesDeelcode(stuk.Bewaard(deelcode::kMaxLengte));
                if (run)
                    vondsten.lijst.push_back({DeelcodeTekst(*run), run});
                else
                    vondsten.lijst.push_back(
                        {std::string(stuk.Bewaard(deelcode::kMaxFragment)), std::nullopt});
            }
        }
        stuk = Stuk{};
    };

    for (std::size_t i = 0; i < tekst.size();) {
        const char teken = tekst[i];
        if (IsCijfer(teken) || IsLetter(teken)) {
            stuk.Voeg(teken);
            ++i;
        } else if (const std::size_t streep = StreepLengte(tekst.substr(i)); streep > 0) {
            stuk.Voeg('-');
            i += streep;
        } else {
            sluitStuk();
            ++i;
        }
        if (vondsten.afgekapt)
            return vondsten;
    }
    sluitStuk();
    return vondsten;
}
