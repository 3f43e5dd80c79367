// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/afzendernamen.h"

#include "engine/common/schone_tekst.h"
#include "engine/deelcode/woordtekens.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <utility>

namespace {

using deelcode::IsCijfer;
using deelcode::IsLetter;
using deelcode::IsWoordteken;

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

} // namespace

namespace deelcode {

std::string Namen::Naam(std::size_t plaats)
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

inline char Namen::Kar(const Plek& p, std::size_t eind) const
{
    return p.i < eind ? t_[p.i] : '\n';
}

inline char32_t Namen::Teken(const Plek& p) const
{
    return t_[p.i] == kAnders ? anders_[p.anders] : static_cast<unsigned char>(t_[p.i]);
}

inline void Namen::Stap(Plek& p) const
{
    p.anders += t_[p.i] == kAnders;
    ++p.i;
}

inline std::size_t Namen::Spaties(Plek& p, std::size_t eind) const
{
    const std::size_t begin = p.i;
    while (Kar(p, eind) == ' ')
        Stap(p);
    return p.i - begin;
}

inline bool Namen::Getal(Plek& p, std::size_t eind, std::size_t min, std::size_t max) const
{
    std::size_t cijfers = 0;
    while (cijfers < max && IsCijfer(Kar(p, eind))) {
        Stap(p);
        ++cijfers;
    }
    return cijfers >= min && !IsCijfer(Kar(p, eind));
}

// 4-1, 04-01-2027, 4/1/27, 4.1.2027.
bool Namen::Datum(Plek& p, std::size_t eind) const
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
bool Namen::Tijd(Plek& p, std::size_t eind) const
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
bool Namen::InNaam(const Plek& p, std::size_t eind) const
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
std::optional<std::string> Namen::LeesNaam(Plek& p, std::size_t eind, bool dagAchteraan,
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
void Namen::NaarLijnVan(std::size_t plaats)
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

std::size_t Namen::LijnEinde(std::size_t begin) const
{
    const std::string_view lijn = t_.substr(begin, kMaxKop);
    return begin + std::min(lijn.size(), lijn.find('\n'));
}

// A sender at the start of the line, after a time or date as WhatsApp and others write it: a
// name and a colon or dash.
void Namen::VanEigenLijn()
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
void Namen::VanTeamsKop()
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

} // namespace deelcode
