// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcodes_lezen.h"

#include "engine/common/schone_tekst.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <tuple>
#include <utility>

namespace {

// ---- Words ----

constexpr bool IsCijfer(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A digit, or a letter typed for one: O for 0, I or l for 1.
constexpr bool IsCijferAchtig(char c)
{
    return IsCijfer(c) || c == 'O' || c == 'o' || c == 'I' || c == 'l';
}

// Whether each byte of the cleaned text is a letter or digit: looked up, as every byte is.
constexpr std::array<bool, 256> kWoordteken = [] {
    std::array<bool, 256> tabel{};
    for (std::size_t i = 0; i < tabel.size(); ++i)
        tabel[i] = IsCijfer(static_cast<char>(i)) || IsLetter(static_cast<char>(i));
    return tabel;
}();

bool IsWoordteken(char c)
{
    return kWoordteken[static_cast<unsigned char>(c)];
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

// ---- Senders' names ----

struct Bereik {
    char32_t van = 0;
    char32_t tot = 0;
};

// The letters, and their combining marks, of the scripts that names are written in, beyond ASCII:
// without the digits, signs and punctuation of those scripts. Sorted.
constexpr auto kLetters = std::to_array<Bereik>({
    {0xaa, 0xaa},     {0xb5, 0xb5},     {0xba, 0xba},     {0xc0, 0xd6},       {0xd8, 0xf6},
    {0xf8, 0x2c1},    {0x2c6, 0x2d1},   {0x2e0, 0x2e4},   {0x2ec, 0x2ec},     {0x2ee, 0x2ee},
    {0x300, 0x374},   {0x376, 0x377},   {0x37a, 0x37d},   {0x37f, 0x37f},     {0x386, 0x386},
    {0x388, 0x3ff},   {0x400, 0x481},   {0x483, 0x52f},   {0x531, 0x556},     {0x560, 0x588},
    {0x591, 0x5bd},   {0x5bf, 0x5bf},   {0x5c1, 0x5c2},   {0x5c4, 0x5c5},     {0x5c7, 0x5c7},
    {0x5d0, 0x5f2},   {0x610, 0x61a},   {0x620, 0x65f},   {0x66e, 0x6d3},     {0x6d5, 0x6dc},
    {0x6df, 0x6e8},   {0x6ea, 0x6ef},   {0x6fa, 0x6ff},   {0x750, 0x77f},     {0x900, 0x963},
    {0x970, 0x9e3},   {0x9f0, 0x9f1},   {0xa00, 0xa63},   {0xa70, 0xae3},     {0xaf0, 0xb63},
    {0xb70, 0xbe3},   {0xc00, 0xc63},   {0xc80, 0xce3},   {0xd00, 0xd63},     {0xd7a, 0xd7f},
    {0xd81, 0xde3},   {0xe01, 0xe3a},   {0xe40, 0xe4e},   {0xe81, 0xecd},     {0x10a0, 0x10ff},
    {0x1100, 0x11ff}, {0x1200, 0x135f}, {0x1e00, 0x1fbc}, {0x1fc2, 0x1fcc},   {0x1fd0, 0x1fdb},
    {0x1fe0, 0x1fec}, {0x1ff2, 0x1ffc}, {0x3041, 0x3096}, {0x3099, 0x309f},   {0x30a1, 0x30fa},
    {0x30fc, 0x30ff}, {0x3400, 0x4dbf}, {0x4e00, 0x9fff}, {0xac00, 0xd7a3},   {0xf900, 0xfaff},
    {0xfb00, 0xfb06}, {0xfb1d, 0xfb4f}, {0xfe20, 0xfe2f}, {0x20000, 0x3134f},
});

bool IsNaamLetter(char32_t c)
{
    if (c < 0x80)
        return IsLetter(static_cast<char>(c));
    const auto na = std::upper_bound(kLetters.begin(), kLetters.end(), c,
                                     [](char32_t teken, const Bereik& b) { return teken < b.van; });
    return na != kLetters.begin() && c <= std::prev(na)->tot;
}

// Typed apostrophes, as in "'t Hart" or "O'Brien"; the modifier letter apostrophe is a letter.
bool IsApostrof(char32_t c)
{
    return c == '\'' || c == 0x2018 || c == 0x2019;
}

void AlsUtf8(char32_t c, std::string& uit)
{
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xc0 | (c >> 6));
        uit += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        uit += static_cast<char>(0xe0 | (c >> 12));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        uit += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        uit += static_cast<char>(0xf0 | (c >> 18));
        uit += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        uit += static_cast<char>(0x80 | (c & 0x3f));
    }
}

bool ZelfdeWoord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (IsLetter(x) ? static_cast<char>(x | 0x20) : x) == y;
           });
}

bool IsEenVan(std::string_view woord, std::span<const std::string_view> lijst)
{
    return std::any_of(lijst.begin(), lijst.end(),
                       [woord](std::string_view ander) { return ZelfdeWoord(woord, ander); });
}

// Words that say what a message holds or when, which no name is made of.
constexpr auto kGeenNaam = std::to_array<std::string_view>({
    "code", "codes", "deelcode", "deelcodes", "mijn", "m'n",   "mn",  "jouw", "je", "onze",
    "hier", "dit",   "deze",     "is",        "zie",  "om",    "tot", "voor", "na", "en",
    "of",   "hoi",   "hallo",    "hey",       "hee",  "klaar", "ok",  "oke",  "ja", "nee",
    "dus",  "maar",  "ik",       "my",        "here", "and",   "or",  "hi",   "at",
});
// A day as Teams writes it before a time.
constexpr auto kDagen = std::to_array<std::string_view>({
    "vandaag",   "gisteren", "eergisteren", "maandag",  "dinsdag",   "woensdag", "donderdag",
    "vrijdag",   "zaterdag", "zondag",      "today",    "yesterday", "monday",   "tuesday",
    "wednesday", "thursday", "friday",      "saturday", "sunday",
});
// Words of a name that are not counted among its (at most four) words: "Bram van der Berg".
constexpr auto kTussenvoegsels = std::to_array<std::string_view>({
    "van", "de", "der", "den", "het", "'t",    "ten", "ter", "te", "op", "in",  "von", "zu", "la",
    "le",  "du", "da",  "di",  "del", "della", "dos", "das", "el", "al", "bin", "ibn", "y",
});

// The senders' names in a chat: before a code on its line, in one of the forms chat programs
// copy ("[14:02] Anouk: ", "04-01-2027 10:02 - Anouk: ", "Anouk - "), or alone with a time on the
// line above it, as Teams copies a message ("Anouk de Vries  gisteren 10:02").
class Namen {
public:
    // The cleaned text and the characters its kAnders stand for, in order.
    Namen(std::string_view tekst, std::u32string_view anders)
        : t_(tekst)
        , anders_(anders)
    {
    }

    // The name before the code or piece that starts at plaats; empty when none stands there.
    // Each call's plaats is at least the last one's: the text is walked through once.
    std::string Naam(std::size_t plaats)
    {
        NaarLijnVan(plaats);
        if (!gelezen_ || gelezenLijn_ != lijn_.i) {
            gelezen_ = true;
            gelezenLijn_ = lijn_.i;
            eigen_ = Afzender{};
            teams_.clear();
            VanEigenLijn();
            if (lijn_.i > 0)
                VanTeamsKop();
        }
        if (eigen_.gevonden && (eigen_.vrij || plaats == eigen_.na))
            return eigen_.naam;
        return teams_;
    }

private:
    // A place in the cleaned text, and how many kAnders stand before it.
    struct Plek {
        std::size_t i = 0;
        std::size_t anders = 0;
    };

    struct Afzender {
        bool gevonden = false;
        std::string naam;
        std::size_t na = 0; // where a code stands right after the name and its colon or dash
        bool vrij = false;  // the name stands for every code on its line
    };

    // Longest stretch of a line read for a sender, or of a line read as Teams' header.
    static constexpr std::size_t kMaxKop = 160;
    // Longest name, spaces included; words in it.
    static constexpr std::size_t kMaxNaam = 80;
    static constexpr std::size_t kMaxNaamWoorden = 4;
    static constexpr std::size_t kMaxStukken = 10;

    char Kar(const Plek& p, std::size_t eind) const { return p.i < eind ? t_[p.i] : '\n'; }

    char32_t Teken(const Plek& p) const
    {
        return t_[p.i] == kAnders ? anders_[p.anders] : static_cast<unsigned char>(t_[p.i]);
    }

    void Stap(Plek& p) const
    {
        p.anders += t_[p.i] == kAnders;
        ++p.i;
    }

    std::size_t Spaties(Plek& p, std::size_t eind) const
    {
        const std::size_t begin = p.i;
        while (Kar(p, eind) == ' ')
            Stap(p);
        return p.i - begin;
    }

    bool Getal(Plek& p, std::size_t eind, std::size_t min, std::size_t max) const
    {
        std::size_t cijfers = 0;
        while (cijfers < max && IsCijfer(Kar(p, eind))) {
            Stap(p);
            ++cijfers;
        }
        return cijfers >= min && !IsCijfer(Kar(p, eind));
    }

    // 4-1, 04-01-2027, 4/1/27, 4.1.2027.
    bool Datum(Plek& p, std::size_t eind) const
    {
        Plek q = p;
        if (!Getal(q, eind, 1, 2))
            return false;
        const char scheiding = Kar(q, eind);
        if (scheiding != '-' && scheiding != '/' && scheiding != '.')
            return false;
        Stap(q);
        if (!Getal(q, eind, 1, 2))
            return false;
        p = q;
        if (Kar(q, eind) == scheiding) {
            Stap(q);
            if (Getal(q, eind, 2, 4))
                p = q;
        }
        return true;
    }

    // 10:02, 10:02:13, 10:02 AM.
    bool Tijd(Plek& p, std::size_t eind) const
    {
        Plek q = p;
        if (!Getal(q, eind, 1, 2) || Kar(q, eind) != ':')
            return false;
        Stap(q);
        if (!Getal(q, eind, 2, 2))
            return false;
        if (Plek s = q; Kar(s, eind) == ':' && (Stap(s), Getal(s, eind, 2, 2)))
            q = s;
        p = q;
        Plek m = q;
        Spaties(m, eind);
        const auto klein = [&](std::size_t k) {
            return m.i + k < eind ? static_cast<char>(t_[m.i + k] | 0x20) : '\n';
        };
        if ((klein(0) == 'a' || klein(0) == 'p') && klein(1) == 'm' &&
            !IsWoordteken(Kar({m.i + 2, m.anders}, eind)))
            p = {m.i + 2, m.anders};
        else if ((klein(0) == 'a' || klein(0) == 'p') && klein(1) == '.' && klein(2) == 'm' &&
                 klein(3) == '.')
            p = {m.i + 4, m.anders};
        return true;
    }

    // Whether the character at p may stand in a name: letters, marks, apostrophes, a dot after an
    // initial, a hyphen between letters, spaces, and signs such as emoji, which are left off.
    bool InNaam(const Plek& p, std::size_t eind) const
    {
        const char c = Kar(p, eind);
        if (c == ' ' || c == '\'' || c == '.' || c == kAnders || IsLetter(c))
            return true;
        if (c != '-' || p.i == 0 || p.i + 1 >= eind)
            return false;
        const auto letterAchtig = [](char teken) { return IsLetter(teken) || teken == kAnders; };
        return letterAchtig(t_[p.i - 1]) && letterAchtig(t_[p.i + 1]);
    }

    // Reads a name from p on, up to where no character of one stands, and gives it as it was
    // written (signs before and after its words left off, spaces as one); moves p past it and
    // the spaces after it. With dagAchteraan, the name's last word may be a day, as Teams writes
    // it before the time: it is left off too, and dag says whether there was one.
    std::optional<std::string> LeesNaam(Plek& p, std::size_t eind, bool dagAchteraan,
                                        bool& dag) const
    {
        const Plek begin = p;
        while (p.i < eind && p.i - begin.i <= kMaxNaam && InNaam(p, eind))
            Stap(p);
        if (p.i - begin.i > kMaxNaam)
            return std::nullopt;
        // The words, each with the signs at its ends left off.
        std::array<std::pair<Plek, Plek>, kMaxStukken> woorden{};
        std::size_t aantal = 0;
        for (Plek q = begin; q.i < p.i;) {
            if (t_[q.i] == ' ') {
                Stap(q);
                continue;
            }
            Plek van = q;
            while (q.i < p.i && t_[q.i] != ' ')
                Stap(q);
            Plek tot = q;
            const auto teken = [](char32_t c) {
                return !IsNaamLetter(c) && !IsApostrof(c) && c >= 0x80;
            };
            while (van.i < tot.i && t_[van.i] == kAnders && teken(Teken(van)))
                Stap(van);
            // From the end: a kAnders before tot is the one just before tot.anders.
            while (van.i < tot.i && t_[tot.i - 1] == kAnders && teken(anders_[tot.anders - 1])) {
                --tot.i;
                --tot.anders;
            }
            if (van.i == tot.i)
                continue; // signs only, such as an emoji after the name
            if (aantal == woorden.size())
                return std::nullopt;
            woorden[aantal++] = {van, tot};
        }
        dag = false;
        if (dagAchteraan && aantal > 0) {
            const auto& [van, tot] = woorden[aantal - 1];
            if (IsEenVan(t_.substr(van.i, tot.i - van.i), kDagen)) {
                dag = true;
                --aantal;
            }
        }
        std::size_t geteld = 0;
        std::size_t dagen = 0;
        std::string naam;
        for (std::size_t w = 0; w < aantal; ++w) {
            const auto& [van, tot] = woorden[w];
            const std::string_view woord = t_.substr(van.i, tot.i - van.i);
            if (IsEenVan(woord, kGeenNaam))
                return std::nullopt;
            geteld += !IsEenVan(woord, kTussenvoegsels);
            dagen += IsEenVan(woord, kDagen);
            bool letter = false;
            bool vorigeLetter = false;
            if (w > 0)
                naam += ' ';
            for (Plek q = van; q.i < tot.i; Stap(q)) {
                const char32_t c = Teken(q);
                const bool isLetter = IsNaamLetter(c);
                const bool laatste = q.i + 1 == tot.i;
                if ((c == '-' && !(vorigeLetter && !laatste)) ||
                    (c == '.' && !(vorigeLetter && laatste)) || (IsApostrof(c) && laatste) ||
                    (!isLetter && c != '-' && c != '.' && !IsApostrof(c)))
                    return std::nullopt;
                letter = letter || isLetter;
                vorigeLetter = isLetter;
                AlsUtf8(c, naam);
            }
            if (!letter)
                return std::nullopt;
        }
        // Days alone are no name; with others they are ("Anouk Zondag").
        if (geteld == 0 || geteld > kMaxNaamWoorden || dagen == aantal)
            return std::nullopt;
        return naam;
    }

    // Moves lijn_ (and vorige_, the line before it) to the line that holds plaats.
    void NaarLijnVan(std::size_t plaats)
    {
        while (loper_.i < plaats) {
            const bool nieuweLijn = t_[loper_.i] == '\n';
            Stap(loper_);
            if (nieuweLijn) {
                vorige_ = lijn_;
                lijn_ = loper_;
            }
        }
    }

    std::size_t LijnEinde(std::size_t begin) const
    {
        const std::string_view lijn = t_.substr(begin, kMaxKop);
        return begin + std::min(lijn.size(), lijn.find('\n'));
    }

    // A sender at the start of the line, after a time or date as WhatsApp and others write it: a
    // name and a colon or dash.
    void VanEigenLijn()
    {
        const std::size_t eind = LijnEinde(lijn_.i);
        Plek p = lijn_;
        Spaties(p, eind);
        if (Kar(p, eind) == '[') {
            // "[14:02] ", "[04-01-2027 10:02:13] ", "[4/1/27, 10:02:13 AM] "
            Plek q = p;
            Stap(q);
            if (Plek d = q; Datum(d, eind)) {
                if (Kar(d, eind) == ',')
                    Stap(d);
                if (Spaties(d, eind) > 0)
                    q = d;
            }
            if (Tijd(q, eind) && (Spaties(q, eind), Kar(q, eind) == ']')) {
                Stap(q);
                Spaties(q, eind);
                p = q;
            }
        } else if (Plek q = p; Datum(q, eind)) {
            // "04-01-2027 10:02 - ", "4/1/27, 10:02 - "
            if (Kar(q, eind) == ',')
                Stap(q);
            if (Spaties(q, eind) > 0 && Tijd(q, eind) && (Spaties(q, eind), Kar(q, eind) == '-')) {
                Stap(q);
                if (Spaties(q, eind) > 0)
                    p = q;
            }
        }
        bool dag = false;
        std::optional<std::string> naam = LeesNaam(p, eind, false, dag);
        if (!naam)
            return;
        const char na = Kar(p, eind);
        if (na != ':' && na != '-')
            return;
        Stap(p);
        // A name glued to what follows ("Fleur:23-...", "Piet-23-...") stands for that code only.
        eigen_.vrij = p.i >= t_.size() || t_[p.i] == ' ' || t_[p.i] == '\n';
        if (na == '-')
            Spaties(p, eind);
        eigen_.gevonden = true;
        eigen_.naam = std::move(*naam);
        eigen_.na = p.i;
    }

    // The line before, when it holds nothing but a name and a time (a day or date before it), as
    // Teams copies the head of a message.
    void VanTeamsKop()
    {
        const std::size_t eind = lijn_.i - 1;
        if (eind - vorige_.i > kMaxKop)
            return;
        Plek p = vorige_;
        Spaties(p, eind);
        bool dag = false;
        std::optional<std::string> naam = LeesNaam(p, eind, true, dag);
        if (!naam || t_[p.i - 1] != ' ')
            return;
        if (Plek d = p; !dag && Datum(d, eind) && Spaties(d, eind) > 0)
            p = d;
        if (!Tijd(p, eind))
            return;
        Spaties(p, eind);
        if (p.i == eind)
            teams_ = std::move(*naam);
    }

    std::string_view t_;
    std::u32string_view anders_;
    Plek loper_; // how far the lines were followed
    Plek lijn_;  // the start of the line loper_ is in
    Plek vorige_;
    bool gelezen_ = false;
    std::size_t gelezenLijn_ = 0;
    Afzender eigen_;
    std::string teams_;
};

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
    Namen namen(schoon, anders);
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
