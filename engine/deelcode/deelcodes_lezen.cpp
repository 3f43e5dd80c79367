// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcodes_lezen.h"

#include "engine/common/schone_tekst.h"
#include "engine/deelcode/afzendernamen.h"
#include "engine/deelcode/woordtekens.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <tuple>
#include <utility>

namespace {

// ---- Words ----

using deelcode::IsCijfer;
using deelcode::IsLetter;
using deelcode::IsWoordteken;

// A digit, or a letter typed for one: O for 0, I or l for 1.
constexpr bool IsCijferAchtig(char c)
{
    return IsCijfer(c) || c == 'O' || c == 'o' || c == 'I' || c == 'l';
}

char AlsCijfer(char c)
{
    if (c == 'O' || c == 'o')
        return '0';
    if (c == 'I' || c == 'l')
        return '1';
    return c;
}

// How a word is joined to the one before it.
enum class Voeg : std::uint8_t {
    geen,   // not: something else stands between them
    streep, // by one dash, or by a dash at the end of a line and the line break
    spatie, // by spaces, or by a dash with spaces around it
};

// What a stretch of letters and digits holds, which is all that its distance to a part needs.
struct Telling {
    std::size_t lengte = 0;
    std::size_t cijfers = 0; // digits and letters typed for them
    std::size_t letters = 0;

    Telling operator+(const Telling& ander) const
    {
        return {lengte + ander.lengte, cijfers + ander.cijfers, letters + ander.letters};
    }
};

constexpr bool IsHoofdletter(char c)
{
    return c >= 'A' && c <= 'Z';
}

Telling Tel(std::string_view stuk, bool streng)
{
    Telling telling{stuk.size(), 0, 0};
    for (char c : stuk) {
        telling.cijfers += streng ? IsCijfer(c) : IsCijferAchtig(c);
        telling.letters += streng ? IsHoofdletter(c) : IsLetter(c);
    }
    return telling;
}

// A run of letters and digits in the cleaned text.
struct Woord {
    // No part of a code, nor two parts with a slip, is longer.
    static constexpr std::size_t kMaxGeteld = 18;

    std::size_t begin = 0;
    std::size_t lengte = 0;
    Voeg voeg = Voeg::geen;
    bool inAdres = false; // part of a web address
    Telling telling;      // of the whole word when it is at most kMaxGeteld long, else empty
};

// The longest each of a code's five parts may be; its blocks of letters are exactly so long.
constexpr std::array<std::size_t, 5> kDeelLengtes{2, 8, 8, 5, 5};

// The run of a code in five words (numbers first); nothing when they are not a code.
std::optional<Deelcode> LeesVijf(const std::array<std::string_view, 5>& woorden)
{
    for (std::size_t i = 0; i < woorden.size(); ++i) {
        if (woorden[i].empty() || woorden[i].size() > kDeelLengtes[i] ||
            (i >= 3 && woorden[i].size() != kDeelLengtes[i]))
            return std::nullopt;
    }
    std::array<char, deelcode::kMaxLengte> code{};
    std::size_t lengte = 0;
    int som = 0;
    const auto voeg = [&](char c) {
        code[lengte++] = c;
        som += static_cast<int>(lengte) * deelcode::Waarde(c);
    };
    for (std::size_t i = 0; i < woorden.size(); ++i) {
        if (i > 0)
            voeg('-');
        for (char c : woorden[i]) {
            if (i < 3 && !IsCijferAchtig(c))
                return std::nullopt;
            voeg(i < 3 ? AlsCijfer(c) : c);
        }
    }
    // LeesDeelcode refuses any other sum: most pieces stop here, before its costlier checks.
    if (som % deelcode::kModulus != 0)
        return std::nullopt;
    return LeesDeelcode({code.data(), lengte});
}

// Longest stretch of the next line searched for a sender or time before a code's second part.
constexpr std::size_t kMaxVoorvoegsel = 64;
// Places after such a prefix that are tried.
constexpr std::size_t kMaxVoorvoegsels = 4;

// The words of the cleaned text one by one, with how each joins the one before it.
class WoordBron {
public:
    explicit WoordBron(std::string_view tekst)
        : t_(tekst)
    {
    }

    // The next word into woord; false at the text's end.
    bool Volgende(Woord& woord)
    {
        std::size_t begin = plaats_;
        while (begin < t_.size() && !IsWoordteken(t_[begin]))
            ++begin;
        if (begin == t_.size())
            return false;

        woord = Woord{};
        if (plaats_ > 0)
            std::tie(begin, woord.voeg) = Verbinding(t_.substr(plaats_, begin - plaats_), begin);
        woord.begin = begin;
        Telling telling;
        std::size_t eind = begin;
        for (; eind < t_.size() && IsWoordteken(t_[eind]); ++eind) {
            telling.cijfers += IsCijferAchtig(t_[eind]);
            telling.letters += IsLetter(t_[eind]);
        }
        woord.lengte = eind - begin;
        telling.lengte = woord.lengte;
        if (woord.lengte <= Woord::kMaxGeteld)
            woord.telling = telling;
        MerkAdres(woord);

        if (woord.voeg != Voeg::streep)
            kopLengte_ = 0;
        if (kopLengte_ == kop_.size()) {
            std::copy(kop_.begin() + 1, kop_.end(), kop_.begin());
            --kopLengte_;
        }
        kop_[kopLengte_++] = std::string_view(t_.data() + begin, woord.lengte);
        plaats_ = eind;
        return true;
    }

private:
    std::size_t SlaSpatiesOver(std::size_t i) const
    {
        while (i < t_.size() && t_[i] == ' ')
            ++i;
        return i;
    }

    // How the word at `volgende` joins the last one across `tussen`, the text between them; and
    // where the joined word starts, which is later when a line's prefix is skipped.
    std::pair<std::size_t, Voeg> Verbinding(std::string_view tussen, std::size_t volgende) const
    {
        std::size_t i = 0;
        while (i < tussen.size() && tussen[i] == ' ')
            ++i;
        const bool spatieVoor = i > 0;
        if (i == tussen.size())
            return {volgende, Voeg::spatie};
        if (tussen[i] != '-')
            return {volgende, Voeg::geen};
        const std::size_t streep = i++;
        while (i < tussen.size() && tussen[i] == ' ')
            ++i;
        if (i == tussen.size())
            return {volgende, spatieVoor || i > streep + 1 ? Voeg::spatie : Voeg::streep};
        if (tussen[i] != '\n' || tussen.find('\n', i + 1) != std::string_view::npos)
            return {volgende, Voeg::geen};
        return Vervolg(plaats_ + i + 1, volgende);
    }

    // After a dash at the end of a line: whether the code goes on at the start of the next line
    // (from lijn), or after a sender's name or time there; only when exactly one of those places
    // completes a code, or when none does and the line starts with a word.
    std::pair<std::size_t, Voeg> Vervolg(std::size_t lijn, std::size_t volgende) const
    {
        std::array<std::size_t, kMaxVoorvoegsels + 1> plaatsen{};
        std::size_t aantal = 0;
        const bool woordVooraan = SlaSpatiesOver(lijn) == volgende;
        if (woordVooraan)
            plaatsen[aantal++] = volgende;
        const std::size_t grens = std::min(t_.size(), lijn + kMaxVoorvoegsel);
        for (std::size_t i = lijn; i + 1 < grens && t_[i] != '\n' && aantal < plaatsen.size();
             ++i) {
            if ((t_[i] == ':' || t_[i] == ']' || t_[i] == '>') && t_[i + 1] == ' ') {
                const std::size_t na = SlaSpatiesOver(i + 1);
                if (na < t_.size() && IsWoordteken(t_[na]))
                    plaatsen[aantal++] = na;
            }
        }
        std::size_t gevonden = 0;
        std::size_t plaats = volgende;
        for (std::size_t k = 0; k < aantal; ++k) {
            if (MaaktCode(plaatsen[k])) {
                ++gevonden;
                plaats = plaatsen[k];
            }
        }
        if (gevonden == 1)
            return {plaats, Voeg::streep};
        return {volgende, gevonden == 0 && woordVooraan ? Voeg::streep : Voeg::geen};
    }

    // Whether the last words before a dash at the end of a line, with the words joined by plain
    // hyphens from plaats on, make a code.
    bool MaaktCode(std::size_t plaats) const
    {
        std::array<std::string_view, 4> staart{};
        std::size_t aantal = 0;
        while (aantal < staart.size()) {
            // No part of a code is longer than eight characters: a longer word is seen in part.
            std::size_t eind = plaats;
            while (eind < t_.size() && eind - plaats <= 8 && IsWoordteken(t_[eind]))
                ++eind;
            staart[aantal++] = t_.substr(plaats, eind - plaats);
            if (eind + 1 >= t_.size() || t_[eind] != '-' || !IsWoordteken(t_[eind + 1]))
                break;
            plaats = eind + 1;
        }
        for (std::size_t uitKop = 1; uitKop <= kopLengte_; ++uitKop) {
            const std::size_t uitStaart = 5 - uitKop;
            if (uitStaart > aantal)
                continue;
            std::array<std::string_view, 5> woorden{};
            std::copy_n(kop_.begin() + static_cast<std::ptrdiff_t>(kopLengte_ - uitKop), uitKop,
                        woorden.begin());
            std::copy_n(staart.begin(), uitStaart,
                        woorden.begin() + static_cast<std::ptrdiff_t>(uitKop));
            if (LeesVijf(woorden))
                return true;
        }
        return false;
    }

    // A web address runs from its scheme ("https://") or "www." to the next space or line break.
    void MerkAdres(Woord& woord)
    {
        if (woord.begin >= adresEinde_) {
            const std::string_view na = t_.substr(woord.begin + woord.lengte);
            std::string_view naam = t_.substr(woord.begin, woord.lengte);
            const bool www = naam.size() == 3 &&
                             std::all_of(naam.begin(), naam.end(),
                                         [](char c) { return c == 'w' || c == 'W'; }) &&
                             na.starts_with('.') &&
                             (woord.begin == 0 || t_[woord.begin - 1] != '.');
            if (na.starts_with("://") || www) {
                adresEinde_ = woord.begin;
                while (adresEinde_ < t_.size() && t_[adresEinde_] != ' ' &&
                       t_[adresEinde_] != '\n' && t_[adresEinde_] != kAnders &&
                       t_[adresEinde_] != '<' && t_[adresEinde_] != '>' && t_[adresEinde_] != '"')
                    ++adresEinde_;
            }
        }
        woord.inAdres = woord.begin < adresEinde_;
    }

    std::string_view t_;
    std::size_t plaats_ = 0; // just after the last word
    std::size_t adresEinde_ = 0;
    // The last words joined by dashes, up to four: what may stand of a code before a line break.
    std::array<std::string_view, 4> kop_{};
    std::size_t kopLengte_ = 0;
};

// ---- Pieces that look like a code ----

// One of the five parts of a code: digits (or letters typed for them), or letters.
struct Veld {
    std::size_t min = 0;
    std::size_t max = 0;
    bool cijfers = false;
};
constexpr std::array<Veld, 5> kVelden{
    {{1, 2, true}, {1, 8, true}, {1, 8, true}, {5, 5, false}, {5, 5, false}}};

// The fewest characters to add, leave out or change to make the stretch fit the part.
std::size_t Afstand(const Telling& stuk, const Veld& veld)
{
    const std::size_t fout = stuk.lengte - (veld.cijfers ? stuk.cijfers : stuk.letters);
    if (stuk.lengte > veld.max)
        return std::max(stuk.lengte - veld.max, fout);
    if (stuk.lengte < veld.min)
        return veld.min - stuk.lengte + fout;
    return fout;
}

bool Past(std::string_view stuk, const Veld& veld, bool streng)
{
    return Afstand(Tel(stuk, streng), veld) == 0;
}

// Whether words joined by dashes are one slip away from the code's form, or have it exactly. A
// slip that takes or adds a dash changes the number of words: with four, one word holds two parts
// (its dash left out, or typed as another character); with six, two words make one part (a dash
// too many, or typed for a character of the part). With streng, the tellingen are strict ones and
// only digits fit a number, only capitals a block of letters.
bool LijktOpCode(std::span<const std::string_view> woorden, std::span<const Telling> tellingen,
                 bool streng)
{
    const std::size_t n = woorden.size();
    std::size_t tekens = 0;
    for (std::string_view woord : woorden) {
        if (woord.size() > Woord::kMaxGeteld)
            return false;
        tekens += woord.size();
    }
    // A code has 13 to 28 letters and digits; whatever the slip, the first word holds digits with
    // at most one other character, and no more than two numbers and that character.
    if (n < 4 || n > 6 || tekens < 12 || tekens > 29 ||
        tellingen[0].lengte - tellingen[0].cijfers > 1 || tellingen[0].lengte > 11)
        return false;
    // Whether the words outside the `breedte` words from `uitgezonderd` on fit their parts exactly:
    // the parts after them read one word further on (verder: one word holds two parts) or one
    // word back (two words make one part).
    const auto anderenPassen = [&](std::size_t uitgezonderd, std::size_t breedte, bool verder) {
        for (std::size_t i = 0; i < n; ++i) {
            if (i >= uitgezonderd && i < uitgezonderd + breedte)
                continue;
            const std::size_t veld = i < uitgezonderd ? i : (verder ? i + 1 : i - 1);
            if (Afstand(tellingen[i], kVelden[veld]) != 0)
                return false;
        }
        return true;
    };

    if (n == 5) {
        std::size_t som = 0;
        for (std::size_t i = 0; i < n; ++i)
            som += Afstand(tellingen[i], kVelden[i]);
        if (som <= 1)
            return true;
        // A swap changes two parts by one character each.
        if (som > 2)
            return false;
        // A character swapped with a neighbouring dash: the other parts fit in place.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            bool anderen = true;
            for (std::size_t j = 0; j < n; ++j)
                anderen =
                    anderen && (j == i || j == i + 1 || Afstand(tellingen[j], kVelden[j]) == 0);
            if (!anderen)
                continue;
            const std::string_view a = woorden[i];
            const std::string_view b = woorden[i + 1];
            if (a.size() >= 2 && Past(a.substr(0, a.size() - 1), kVelden[i], streng) &&
                Afstand(Tel(a.substr(a.size() - 1), streng) + tellingen[i + 1], kVelden[i + 1]) ==
                    0)
                return true;
            if (b.size() >= 2 &&
                Afstand(tellingen[i] + Tel(b.substr(0, 1), streng), kVelden[i]) == 0 &&
                Past(b.substr(1), kVelden[i + 1], streng))
                return true;
        }
        return false;
    }
    if (n == 4) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!anderenPassen(i, 1, true))
                continue;
            const std::string_view woord = woorden[i];
            for (std::size_t p = 1; p < woord.size(); ++p) {
                if (Past(woord.substr(0, p), kVelden[i], streng) &&
                    Past(woord.substr(p), kVelden[i + 1], streng))
                    return true;
                if (p + 1 < woord.size() && Past(woord.substr(0, p), kVelden[i], streng) &&
                    Past(woord.substr(p + 1), kVelden[i + 1], streng))
                    return true;
            }
        }
        return false;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (!anderenPassen(i, 2, false))
            continue;
        const Telling samen = tellingen[i] + tellingen[i + 1];
        if (Afstand(samen, kVelden[i]) == 0 || Afstand(samen + Telling{1, 1, 1}, kVelden[i]) == 0)
            return true;
    }
    return false;
}

// ---- Reading ----

// Walks the words of the cleaned text, looking a few words ahead.
class Lezer {
public:
    explicit Lezer(std::string_view tekst)
        : t_(tekst)
        , bron_(tekst)
    {
    }

    // The word k places ahead (k below kVooruit); nothing past the text's end.
    const Woord* Kijk(std::size_t k)
    {
        while (aantal_ <= k) {
            if (einde_)
                return nullptr;
            if (!bron_.Volgende(ring_[(eerste_ + aantal_) % kVooruit])) {
                einde_ = true;
                return nullptr;
            }
            ++aantal_;
        }
        return &ring_[(eerste_ + k) % kVooruit];
    }

    // Past the next words, which have been looked at.
    void Verder(std::size_t aantal)
    {
        aantal = std::min(aantal, aantal_);
        eerste_ = (eerste_ + aantal) % kVooruit;
        aantal_ -= aantal;
    }

    std::string_view Tekst(const Woord& woord) const
    {
        return t_.substr(woord.begin, woord.lengte);
    }

    // The code whose five words start k places ahead.
    std::optional<Deelcode> CodeOp(std::size_t k)
    {
        // What LeesVijf asks of each word, word by word, so that ordinary text is passed quickly.
        std::array<std::string_view, 5> woorden{};
        for (std::size_t i = 0; i < woorden.size(); ++i) {
            const Woord* woord = Kijk(k + i);
            if (!woord || (i > 0 && woord->voeg == Voeg::geen) || woord->lengte > kDeelLengtes[i] ||
                (i < 3 ? woord->telling.cijfers : woord->telling.letters) != woord->lengte ||
                (i >= 3 && woord->lengte != kDeelLengtes[i]))
                return std::nullopt;
            woorden[i] = Tekst(*woord);
        }
        return LeesVijf(woorden);
    }

    bool CodeTussen(std::size_t van, std::size_t tot)
    {
        for (std::size_t k = van; k < tot; ++k) {
            if (CodeOp(k))
                return true;
        }
        return false;
    }

    // How many words, from here on, make a piece that looks like a code; 0 when none do.
    std::size_t Onleesbaar()
    {
        const Woord* eerste = Kijk(0);
        // Whatever the slip, a code's first word holds digits with at most one other character.
        if (eerste->lengte > 11 || eerste->telling.lengte - eerste->telling.cijfers > 1)
            return 0;
        // Words outside web addresses joined by dashes (the first `gestreept` of them) or spaces:
        // up to six of them.
        std::size_t gestreept = 0;
        std::size_t verbonden = 0;
        std::size_t letters = 0;
        for (; verbonden < kMaxWoorden; ++verbonden) {
            const Woord* woord = Kijk(verbonden);
            if (!woord || woord->inAdres ||
                (verbonden > 0 && woord->voeg != Voeg::streep && woord->voeg != Voeg::spatie))
                break;
            if (gestreept == verbonden && (verbonden == 0 || woord->voeg == Voeg::streep))
                ++gestreept;
            letters += woord->telling.letters;
        }
        if (gestreept >= 4) {
            if (const std::size_t n = LijktOpCodeVanaf(gestreept, false, 0))
                return n;
        }
        // Joined by spaces too: then, as in a sentence with numbers in it, only digits fit the
        // numbers and only capitals the blocks of letters. Whatever the slip, those blocks keep
        // nine of their ten capitals: most numbers in a sentence stop here.
        if (verbonden >= 4 && verbonden > gestreept && letters >= 9)
            return LijktOpCodeVanaf(verbonden, true, gestreept);
        return 0;
    }

    // Of the first `aantal` words, how many look like a code: the code's five words first, then
    // four and six (a dash or space too few or too many); only pieces of more than `gestreept`
    // words, which holds when one of its words is joined by a space.
    std::size_t LijktOpCodeVanaf(std::size_t aantal, bool streng, std::size_t gestreept)
    {
        std::array<std::string_view, kMaxWoorden> woorden;
        std::array<Telling, kMaxWoorden> tellingen;
        for (std::size_t i = 0; i < aantal; ++i) {
            woorden[i] = Tekst(*Kijk(i));
            if (streng && woorden[i].size() > Woord::kMaxGeteld)
                return 0;
            tellingen[i] = streng ? Tel(woorden[i], true) : Kijk(i)->telling;
        }
        constexpr std::array<std::size_t, 3> kAantallen{5, 4, 6};
        for (const std::size_t n : kAantallen) {
            if (n <= aantal && n > gestreept &&
                LijktOpCode({woorden.data(), n}, {tellingen.data(), n}, streng))
                return n;
        }
        return 0;
    }

    // The piece of n words as it stood, its dashes (or spaces) as hyphens.
    std::string Stuk(std::size_t n)
    {
        std::string stuk;
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0)
                stuk += '-';
            stuk += Tekst(*Kijk(i));
        }
        stuk.resize(std::min(stuk.size(), deelcode::kMaxFragment));
        return stuk;
    }

private:
    // More than the furthest look: a piece of six words, and a code starting in its last.
    static constexpr std::size_t kVooruit = 16;
    // The most words of a piece that looks like a code.
    static constexpr std::size_t kMaxWoorden = 6;

    std::string_view t_;
    WoordBron bron_;
    std::array<Woord, kVooruit> ring_{};
    std::size_t eerste_ = 0;
    std::size_t aantal_ = 0;
    bool einde_ = false;
};

} // namespace

Vondsten LeesDeelcodes(std::string_view tekst, std::size_t maxVondsten)
{
    std::u32string anders;
    const std::string schoon = Schoon(tekst, anders);
    Lezer lezer(schoon);
    deelcode::Namen namen(schoon, anders);
    Vondsten vondsten;
    std::size_t codes = 0;
    std::size_t onleesbaarInLijst = 0;
    while (lezer.Kijk(0)) {
        if (const std::optional<Deelcode> run = lezer.CodeOp(0)) {
            if (++codes <= maxVondsten)
                vondsten.lijst.push_back(
                    {DeelcodeTekst(*run), run, namen.Naam(lezer.Kijk(0)->begin)});
            lezer.Verder(5);
        } else if (const std::size_t n = lezer.Onleesbaar(); n > 0 && !lezer.CodeTussen(1, n)) {
            ++vondsten.onleesbaar;
            if (onleesbaarInLijst < deelcode::kMaxOnleesbaarInLijst) {
                vondsten.lijst.push_back(
                    {lezer.Stuk(n), std::nullopt, namen.Naam(lezer.Kijk(0)->begin)});
                ++onleesbaarInLijst;
            }
            lezer.Verder(n);
        } else {
            lezer.Verder(1);
        }
    }

    // Codes go first: the last refused pieces make room for them.
    std::size_t teVeel = vondsten.lijst.size() - std::min(vondsten.lijst.size(), maxVondsten);
    vondsten.afgekapt = codes > maxVondsten || teVeel > 0;
    for (std::size_t i = vondsten.lijst.size(); i-- > 0 && teVeel > 0;) {
        if (!vondsten.lijst[i].run) {
            vondsten.lijst.erase(vondsten.lijst.begin() + static_cast<std::ptrdiff_t>(i));
            --teVeel;
        }
    }
    return vondsten;
}
