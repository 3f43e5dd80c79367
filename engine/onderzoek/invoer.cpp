// SPDX-License-Identifier: GPL-3.0-or-later
#include "onderzoek/invoer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Compares bytes with ASCII ranges instead of calling <cctype>, whose functions are undefined for
// a negative char. A byte of a multi-byte UTF-8 character is therefore no digit, whatever the
// locale.
bool IsCijfer(char c)
{
    return c >= '0' && c <= '9';
}
// ASCII only as well: the bytes of an accented letter do not count. LeesDatum refuses a piece that
// holds one, and LeesRegel does not set letter for it.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Klein(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The byte lengths matter: two for the first space, three for the next two. AndereSpatie returns
// one length for both three-byte spaces, and the trimming in LeesVerjaardagen tests for exactly 2
// and 3.
constexpr std::string_view kHardeSpatie = "\xC2\xA0";      // U+00A0
constexpr std::string_view kSmalleSpatie = "\xE2\x80\xAF"; // U+202F
constexpr std::string_view kDunneSpatie = "\xE2\x80\x89";  // U+2009
constexpr std::string_view kMinteken = "\xE2\x88\x92";     // U+2212

bool StaatOp(std::string_view tekst, std::size_t plek, std::string_view stuk)
{
    // substr throws when its start lies past the end, hence the min. Close to the end it gives a
    // shorter piece, which compares unequal, so callers may pass any plek.
    return tekst.substr(std::min(plek, tekst.size()), stuk.size()) == stuk;
}

// The length of a space of another kind than the plain one at plek, or 0.
std::size_t AndereSpatie(std::string_view tekst, std::size_t plek)
{
    if (StaatOp(tekst, plek, kHardeSpatie))
        return kHardeSpatie.size();
    if (StaatOp(tekst, plek, kSmalleSpatie) || StaatOp(tekst, plek, kDunneSpatie))
        return kSmalleSpatie.size();
    return 0;
}

// Calls doe(regelnummer, regel) for every line, counted from 1; \n, \r\n and \r end a line.
template <typename Doe> void VoorElkeRegel(std::string_view tekst, Doe&& doe)
{
    // doe returns false to stop early. With <= in the loop an empty text still gives one empty
    // line, and a text that ends in a line break gives a last empty line. In "a\r\nb" the first
    // line ends at 1 and the next begins at 3, so \r\n counts once.
    std::int32_t nummer = 1;
    std::size_t begin = 0;
    while (begin <= tekst.size()) {
        std::size_t eind = begin;
        while (eind < tekst.size() && tekst[eind] != '\n' && tekst[eind] != '\r')
            ++eind;
        if (!doe(nummer, tekst.substr(begin, eind - begin)))
            return;
        if (eind >= tekst.size())
            return;
        begin = eind +
                (tekst[eind] == '\r' && eind + 1 < tekst.size() && tekst[eind + 1] == '\n' ? 2 : 1);
        ++nummer;
    }
}

// A piece of the user's text to quote in a message: at most kMaxCitaat bytes, not cut inside a
// character.
std::string Citaat(std::string_view stuk)
{
    if (stuk.size() <= invoer::kMaxCitaat)
        return "'" + std::string(stuk) + "'";
    std::size_t lengte = invoer::kMaxCitaat;
    // stuk[lengte] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx)
    // the cut would fall inside a character, so it moves back to that character's first byte,
    // which is then left out too.
    while (lengte > 0 && (static_cast<unsigned char>(stuk[lengte]) & 0xC0u) == 0x80u)
        --lengte;
    return "'" + std::string(stuk.substr(0, lengte)) + "…'";
}

std::string RegelTekst(std::int32_t regel)
{
    return "Regel " + std::to_string(regel) + ": ";
}

Invoerfout TeLang()
{
    return {"De tekst is te lang: hoogstens 1 miljoen tekens", 0};
}

// ---- A distribution ----

struct Getal {
    // For a decimal number this is the whole part only, and when teGroot is set only the first
    // kMaxCijfers digits, so it means nothing until both flags have been checked.
    std::int64_t waarde = 0;
    // A view into the caller's text, which must outlive every Getal.
    std::string_view tekst; // as it stood, sign and decimals included
    bool negatief = false;
    bool decimaal = false;
    bool teGroot = false;
};

// The numbers of a line are the entries eerste up to eerste + aantal of the shared list. Indices
// stay valid while that list grows, where pointers would not.
struct Getallenregel {
    std::int32_t nummer = 0;
    bool letter = false;
    std::size_t eerste = 0; // index of its first number
    std::size_t aantal = 0;
};

// Where a cell may start: at the start of the line, or after anything that is not a digit, a
// letter or a sign that joins the parts of a date or time.
bool CelBegin(std::string_view regel, std::size_t plek)
{
    if (plek == 0)
        return true;
    // Keeps the minus in "5-6" a separator: the character before it is a digit, so 6 is not read
    // as negative. In "3 -4" a space comes before the minus and the number is -4.
    const char voor = regel[plek - 1];
    return !IsCijfer(voor) && !IsLetter(voor) && voor != '-' && voor != '/' && voor != '.' &&
           voor != ':';
}

// Gathers the numbers of all lines in one flat list, with an index per line that says which
// entries belong to it. The flag settles what a plain space between digits means: with it "1 456"
// is the number 1456, without it the numbers 1 and 456.
class Getallen {
public:
    explicit Getallen(bool spatieGroepeert)
        : spatieGroepeert_(spatieGroepeert)
    {
    }

    void LeesRegel(std::int32_t nummer, std::string_view regel)
    {
        Getallenregel gelezen{nummer, false, getallen_.size(), 0};
        // A comma can separate numbers or mark decimals. It is taken as a decimal comma only if
        // the line has a semicolon or tab to separate its cells: "1,5" gives 1 and 5, but "1;2,5"
        // gives 1 and a decimal 2,5.
        const bool decimaleKomma = regel.find_first_of(";\t") != std::string_view::npos;
        std::size_t i = 0;
        while (i < regel.size()) {
            if (IsLetter(regel[i]))
                gelezen.letter = true;
            if (!IsCijfer(regel[i])) {
                ++i;
                continue;
            }
            Getal getal;
            std::size_t begin = i;
            // A minus belongs to the number only if it touches the first digit and could itself
            // start a cell. begin then moves back over it, so that the quoted text includes the
            // sign, while i stays on the first digit.
            if (begin > 0 && regel[begin - 1] == '-' && CelBegin(regel, begin - 1)) {
                getal.negatief = true;
                --begin;
            } else if (begin >= kMinteken.size() &&
                       StaatOp(regel, begin - kMinteken.size(), kMinteken) &&
                       CelBegin(regel, begin - kMinteken.size())) {
                getal.negatief = true;
                begin -= kMinteken.size();
            }
            int cijfers = 0;
            const auto voegToe = [&getal, &cijfers](char c) {
                // Digits past kMaxCijfers set the flag and are no longer added, so waarde stops
                // growing however long the run is. Leading zeros count as digits too. Groepen
                // calls this same function, so the limit covers the whole number and not each
                // group.
                if (++cijfers > invoer::kMaxCijfers)
                    getal.teGroot = true;
                else
                    getal.waarde = getal.waarde * 10 + (c - '0');
            };
            std::size_t j = i;
            while (j < regel.size() && IsCijfer(regel[j]))
                voegToe(regel[j++]);
            // Thousands groups can follow only one to three digits that do not begin with 0 and
            // stand at the start of a cell. So "1.234" is 1234, but "0.123" gives 0 and 123, and
            // "1234.567" gives 1234 and 567.
            if (j - i <= 3 && regel[i] != '0' && CelBegin(regel, begin))
                j = Groepen(regel, j, voegToe);
            if (decimaleKomma && j + 1 < regel.size() && regel[j] == ',' &&
                IsCijfer(regel[j + 1])) {
                // The decimals are skipped, not stored. The number is merely marked, because a
                // decimal in a column that is not used does no harm; LeesVerdelingMet refuses it
                // if it is taken as a count.
                getal.decimaal = true;
                for (++j; j < regel.size() && IsCijfer(regel[j]);)
                    ++j;
            }
            getal.tekst = regel.substr(begin, j - begin);
            getallen_.push_back(getal);
            i = j;
        }
        gelezen.aantal = getallen_.size() - gelezen.eerste;
        // A line without numbers is not kept, so blank lines and headings of words alone do not
        // count towards the 365 or 366 lines.
        if (gelezen.aantal > 0)
            regels_.push_back(gelezen);
    }

    // Handed out for changing: LeesVerdelingMet drops lines from Regels() and keeps pointers into
    // Lijst(), which hold as long as LeesRegel is not called again.
    std::vector<Getal>& Lijst() { return getallen_; }
    std::vector<Getallenregel>& Regels() { return regels_; }

private:
    // Groups of three digits after a thousands separator, from j on; the end of the last one.
    template <typename VoegToe>
    std::size_t Groepen(std::string_view regel, std::size_t j, VoegToe& voegToe) const
    {
        // In "1.234.567" with j at 1, the first round adds 234 and moves j to 5, the second adds
        // 567 and moves it to 9. A group needs exactly three digits, so "1 2345" has none and j
        // stays before the separator. The length test comes first, so that the three digits can be
        // indexed.
        for (;;) {
            // The other kinds of space group digits whatever spatieGroepeert_ says; only the plain
            // space depends on it.
            std::size_t scheiding = AndereSpatie(regel, j);
            if (scheiding == 0 && j < regel.size() &&
                (regel[j] == '.' || (spatieGroepeert_ && regel[j] == ' ')))
                scheiding = 1;
            const std::size_t groep = j + scheiding;
            if (scheiding == 0 || groep + 3 > regel.size() || !IsCijfer(regel[groep]) ||
                !IsCijfer(regel[groep + 1]) || !IsCijfer(regel[groep + 2]) ||
                (groep + 3 < regel.size() && IsCijfer(regel[groep + 3])))
                return j;
            for (std::size_t c = groep; c < groep + 3; ++c)
                voegToe(regel[c]);
            j = groep + 3;
        }
    }

    bool spatieGroepeert_;
    std::vector<Getal> getallen_;
    std::vector<Getallenregel> regels_;
};

// One reading of the whole text under one meaning of the plain space, with what LeesVerdeling
// needs to choose between two such readings.
struct Lezing {
    GelezenVerdeling resultaat;
    bool telfout = false;        // refused for the number of counts only
    // Set only together with telfout.
    std::int64_t gevonden = 0;   // how many the message says were found
    bool dagnummerKolom = false; // a table whose first column is 1, 2, 3, ...
};

std::string Meervoud(std::int64_t aantal, std::string_view enkel, std::string_view meer)
{
    return std::to_string(aantal) + " " + std::string(aantal == 1 ? enkel : meer);
}

// Tells a heading or total from the rows next to it: "1 jan 456" and "2 jan 470" have the same
// form, "Totaal 926" has another.
bool ZelfdeVorm(const Getallenregel& a, const Getallenregel& b)
{
    return a.letter == b.letter && a.aantal == b.aantal;
}

// Collects the numbers, drops a heading and a total, chooses which numbers are the counts and
// checks them before it fills in a result. Each refusal sets fout and returns at once, so
// aantallen and jaar are filled only when all checks have passed.
Lezing LeesVerdelingMet(std::string_view tekst, bool spatieGroepeert)
{
    Lezing lezing;
    auto& resultaat = lezing.resultaat;
    const auto weiger = [&resultaat](std::string bericht, std::int32_t regel) {
        resultaat.fout = Invoerfout{std::move(bericht), regel};
    };

    Getallen getallen(spatieGroepeert);
    VoorElkeRegel(tekst, [&getallen](std::int32_t nummer, std::string_view regel) {
        getallen.LeesRegel(nummer, regel);
        return true;
    });
    auto& lijst = getallen.Lijst();
    auto& regels = getallen.Regels();
    if (regels.empty()) {
        weiger("Geen getallen gevonden; plak 365 of 366 aantallen geboorten, één per dag", 0);
        return lezing;
    }

    std::vector<std::int32_t> overgeslagen;
    // A first line such as "Jaar 2020" would add a number that is no count. It goes only if it has
    // a letter and differs in form from the next line; a first row "1 jan 456" above "2 jan 470"
    // stays. At least two lines are required, so one is left.
    if (regels.size() >= 2 && regels.front().letter && !ZelfdeVorm(regels[0], regels[1])) {
        overgeslagen.push_back(regels.front().nummer);
        regels.erase(regels.begin());
    }
    // The same test for a total at the bottom, against the line above it. The size is tested again
    // because the heading may just have been removed.
    if (regels.size() >= 2 && regels.back().letter &&
        !ZelfdeVorm(regels.back(), regels[regels.size() - 2])) {
        overgeslagen.push_back(regels.back().nummer);
        regels.pop_back();
    }

    // The numbers taken, with the line each stood on.
    std::vector<std::pair<const Getal*, std::int32_t>> genomen;
    // Decided after the heading and total are gone. With one line per day the last number on each
    // line is the count; with any other number of lines, such as twelve rows of months, all
    // numbers count in reading order.
    const bool perRegel = regels.size() == 365 || regels.size() == 366;
    if (perRegel) {
        const Getallenregel& eerste = regels.front();
        lezing.dagnummerKolom = eerste.aantal >= 2;
        for (std::size_t r = 0; r < regels.size(); ++r) {
            const Getallenregel& regel = regels[r];
            // With unequal lines the last number could come from another column on some days, so
            // the text is refused instead of mixing columns.
            if (regel.aantal != eerste.aantal) {
                weiger("Regel " + std::to_string(regel.nummer) + " heeft " +
                           Meervoud(static_cast<std::int64_t>(regel.aantal), "getal", "getallen") +
                           " en regel " + std::to_string(eerste.nummer) + " heeft er " +
                           std::to_string(eerste.aantal) +
                           "; geef elke dag een regel in dezelfde vorm",
                       regel.nummer);
                return lezing;
            }
            // The first number must be the line's own position from 1: the line with r = 31 must
            // start with 32. A day of the month fails there, as it starts again at 1.
            if (lijst[regel.eerste].waarde != static_cast<std::int64_t>(r) + 1 ||
                lijst[regel.eerste].negatief || lijst[regel.eerste].decimaal)
                lezing.dagnummerKolom = false;
            genomen.emplace_back(&lijst[regel.eerste + regel.aantal - 1], regel.nummer);
        }
    } else {
        for (const Getallenregel& regel : regels)
            for (std::size_t i = 0; i < regel.aantal; ++i)
                genomen.emplace_back(&lijst[regel.eerste + i], regel.nummer);
    }

    // Only the reading of all numbers can fail here, since one number per line already gives 365
    // or 366.
    if (genomen.size() != 365 && genomen.size() != 366) {
        lezing.telfout = true;
        // More than 183 lines with at least two numbers each make 368 numbers or more, too many
        // for any year, so the text is taken as a table with a wrong number of rows. For 364 rows
        // of two the message then says 364 lines, not 728 numbers.
        const bool tabel = regels.size() > 183 &&
                           std::all_of(regels.begin(), regels.end(),
                                       [](const Getallenregel& r) { return r.aantal >= 2; });
        lezing.gevonden = static_cast<std::int64_t>(tabel ? regels.size() : genomen.size());
        weiger((tabel ? Meervoud(lezing.gevonden, "regel", "regels") + " met getallen"
                      : Meervoud(lezing.gevonden, "getal", "getallen")) +
                   " gevonden; nodig zijn er 365 of 366, één per dag",
               0);
        return lezing;
    }

    std::int64_t som = 0;
    std::int64_t kleinste = std::numeric_limits<std::int64_t>::max();
    std::int64_t grootste = 0;
    // Only the numbers taken are checked; other columns may hold decimals or negative values. The
    // size check must come before the sum, because waarde is incomplete for a number that is too
    // large.
    for (const auto& [getal, regel] : genomen) {
        if (getal->negatief) {
            weiger(RegelTekst(regel) + Citaat(getal->tekst) +
                       " is negatief; een aantal geboorten is 0 of meer",
                   regel);
            return lezing;
        }
        if (getal->decimaal) {
            weiger(RegelTekst(regel) + Citaat(getal->tekst) +
                       " is geen heel getal; een aantal geboorten is een heel getal",
                   regel);
            return lezing;
        }
        if (getal->teGroot) {
            weiger(RegelTekst(regel) + Citaat(getal->tekst) +
                       " is te groot voor een aantal geboorten",
                   regel);
            return lezing;
        }
        som += getal->waarde;
        kleinste = std::min(kleinste, getal->waarde);
        grootste = std::max(grootste, getal->waarde);
    }
    // The counts serve as weights, and weights that are all 0 give no day a share.
    if (som == 0) {
        weiger("Alle aantallen zijn 0; minstens één dag moet geboorten hebben", 0);
        return lezing;
    }

    std::vector<double> gewichten;
    for (const auto& [getal, regel] : genomen) {
        resultaat.aantallen.push_back(getal->waarde);
        gewichten.push_back(static_cast<double>(getal->waarde));
    }
    resultaat.jaar = Jaar::EigenVerdeling(std::move(gewichten));
    resultaat.samenvatting =
        std::to_string(genomen.size()) + " dagen gelezen, " +
        (perRegel ? "van elke regel het laatste getal" : "alle getallen op volgorde") + "; samen " +
        std::to_string(som) + " geboorten, per dag " + std::to_string(kleinste) + " tot " +
        std::to_string(grootste);
    // There are at most two entries, the heading before the total, so front and back name them in
    // the order of the text.
    if (!overgeslagen.empty()) {
        resultaat.samenvatting += overgeslagen.size() == 1 ? "; regel " : "; regels ";
        resultaat.samenvatting += std::to_string(overgeslagen.front());
        if (overgeslagen.size() == 2)
            resultaat.samenvatting += " en " + std::to_string(overgeslagen.back());
        resultaat.samenvatting += " niet meegeteld";
    }
    return lezing;
}

// ---- A class's birthdays ----

struct Maandnaam {
    std::string_view naam;
    std::int32_t maand;
};

// The names must be in lower case, because MaandVan converts only the user's word. The size must
// match the entries: a spare one would have an empty name.
constexpr std::array<Maandnaam, 26> kMaandnamen{{
    {"januari", 1},  {"jan", 1},  {"februari", 2},  {"feb", 2},   {"febr", 2},
    {"maart", 3},    {"mrt", 3},  {"maa", 3},       {"april", 4}, {"apr", 4},
    {"mei", 5},      {"juni", 6}, {"jun", 6},       {"juli", 7},  {"jul", 7},
    {"augustus", 8}, {"aug", 8},  {"september", 9}, {"sep", 9},   {"sept", 9},
    {"oktober", 10}, {"okt", 10}, {"november", 11}, {"nov", 11},  {"december", 12},
    {"dec", 12},
}};

// The month a name stands for, in any case; 0 for none.
std::int32_t MaandVan(std::string_view woord)
{
    for (const auto& [naam, maand] : kMaandnamen)
        if (std::equal(naam.begin(), naam.end(), woord.begin(), woord.end(),
                       [](char a, char b) { return a == Klein(b); }))
            return maand;
    return 0;
}

struct Stukje {
    enum class Soort { Getal, Woord, Teken } soort;
    std::string_view tekst;
};

// Has no overflow check: callers first use isGetal to make sure that there are at most four
// digits.
std::int32_t Waarde(std::string_view cijfers)
{
    std::int32_t waarde = 0;
    for (const char c : cijfers)
        waarde = waarde * 10 + (c - '0');
    return waarde;
}

bool Schrikkeljaar(std::int32_t jaartal, std::size_t cijfers)
{
    // Two digits leave the century open, so only the rule of four applies and "00" passes as a
    // leap year. With four digits 1900 is none and 2000 is one.
    if (cijfers == 2)
        return jaartal % 4 == 0;
    return (jaartal % 4 == 0 && jaartal % 100 != 0) || jaartal % 400 == 0;
}

// One birthday, or the reason it is none.
struct Datum {
    std::optional<Verjaardag> verjaardag;
    std::string fout; // without the line number
};

// Works in three steps: cut the piece into numbers, words and separators, check and drop the
// separators, then read day, month and year from the form of what is left. The calendar checks
// come last, so that a date that cannot exist gets a more precise message than text that is no
// date.
Datum LeesDatum(std::string_view stuk)
{
    const std::string citaat = Citaat(stuk);
    const Datum geenDatum{std::nullopt,
                          citaat + " is geen datum; schrijf bijvoorbeeld 5 juni, 5 jun of 5-6"};

    // At most five parts and separators (day, month, year and two separators), so a long piece
    // is refused as soon as it has more.
    std::vector<Stukje> stukjes;
    for (std::size_t i = 0; i < stuk.size();) {
        // Spaces split parts but are not kept, so "5 6" reads like "5-6". A run also ends where
        // digits turn into letters, which makes "5juni" two parts.
        if (stuk[i] == ' ' || stuk[i] == '\t') {
            ++i;
        } else if (const std::size_t spatie = AndereSpatie(stuk, i); spatie > 0) {
            i += spatie;
        } else if (IsCijfer(stuk[i]) || IsLetter(stuk[i])) {
            const bool cijfer = IsCijfer(stuk[i]);
            std::size_t j = i;
            while (j < stuk.size() && (cijfer ? IsCijfer(stuk[j]) : IsLetter(stuk[j])))
                ++j;
            if (stukjes.size() >= 5)
                return geenDatum;
            stukjes.push_back(
                {cijfer ? Stukje::Soort::Getal : Stukje::Soort::Woord, stuk.substr(i, j - i)});
            i = j;
        } else if (stuk[i] == '-' || stuk[i] == '/' || stuk[i] == '.') {
            if (stukjes.size() >= 5)
                return geenDatum;
            stukjes.push_back({Stukje::Soort::Teken, stuk.substr(i, 1)});
            ++i;
        } else {
            return geenDatum;
        }
    }

    // The parts without their separators; a separator may stand between any two parts, and one
    // point after a month's name.
    std::vector<Stukje> delen;
    bool vorigeTeken = true; // no separator before the first part
    for (std::size_t i = 0; i < stukjes.size(); ++i) {
        if (stukjes[i].soort == Stukje::Soort::Teken) {
            const bool naMaandnaam = i + 1 == stukjes.size() && !delen.empty() &&
                                     delen.back().soort == Stukje::Soort::Woord &&
                                     stukjes[i].tekst == ".";
            // Refuses a separator at the front, two in a row, and one at the end unless it is the
            // point of a month's name: "5 jun." passes, "5-6." does not.
            if (vorigeTeken || (i + 1 == stukjes.size() && !naMaandnaam))
                return geenDatum;
            vorigeTeken = true;
            continue;
        }
        delen.push_back(stukjes[i]);
        vorigeTeken = false;
    }
    // Does not check i: parts 0 and 1 exist once the number of parts is known to be 2 or 3, and
    // part 2 is asked for only when there are three.
    const auto isGetal = [&delen](std::size_t i, std::size_t minCijfers, std::size_t maxCijfers) {
        return delen[i].soort == Stukje::Soort::Getal && delen[i].tekst.size() >= minCijfers &&
               delen[i].tekst.size() <= maxCijfers;
    };

    std::int32_t dag = 0;
    std::int32_t maand = 0;
    std::optional<std::int32_t> jaartal;
    std::string_view jaarTekst;
    if (delen.size() < 2 || delen.size() > 3)
        return geenDatum;
    if (delen[1].soort == Stukje::Soort::Woord) {
        if (!isGetal(0, 1, 2))
            return geenDatum;
        dag = Waarde(delen[0].tekst);
        maand = MaandVan(delen[1].tekst);
        // An unknown word gets its own message, which quotes the word, since the rest already has
        // the form of a date.
        if (maand == 0)
            return {std::nullopt,
                    citaat + " is geen datum: " + Citaat(delen[1].tekst) + " is geen maand"};
    } else if (delen.size() == 3 && isGetal(0, 4, 4) && isGetal(1, 1, 2) && isGetal(2, 1, 2)) {
        // Four digits in front mean year, month, day: 2024-6-5 is 5 June. Otherwise the day comes
        // first, so 5-6 is 5 June as well.
        jaartal = Waarde(delen[0].tekst);
        jaarTekst = delen[0].tekst;
        maand = Waarde(delen[1].tekst);
        dag = Waarde(delen[2].tekst);
    } else if (isGetal(0, 1, 2) && isGetal(1, 1, 2)) {
        dag = Waarde(delen[0].tekst);
        maand = Waarde(delen[1].tekst);
    } else {
        return geenDatum;
    }
    // A year read from the front is already set; in the other forms a third part must be a year of
    // two or four digits.
    if (delen.size() == 3 && !jaartal) {
        if (!isGetal(2, 2, 2) && !isGetal(2, 4, 4))
            return geenDatum;
        jaartal = Waarde(delen[2].tekst);
        jaarTekst = delen[2].tekst;
    }

    const std::string bestaatNiet = citaat + " bestaat niet: ";
    // Must come before the month is used as an index into the tables of names and lengths.
    if (maand < 1 || maand > 12)
        return {std::nullopt, bestaatNiet + "er zijn maar 12 maanden"};
    const std::string_view naam = jaar::kMaandNamen[static_cast<std::size_t>(maand - 1)];
    const std::int32_t lengte = jaar::kMaandLengtes[static_cast<std::size_t>(maand - 1)];
    if (dag < 1)
        return {std::nullopt, bestaatNiet + "een maand begint bij dag 1"};
    if (dag > lengte)
        return {std::nullopt, bestaatNiet + std::string(naam) +
                                  (maand == 2 ? " heeft hoogstens " : " heeft maar ") +
                                  std::to_string(lengte) + " dagen"};
    // Without a year 29 February is accepted, as nothing contradicts it; 29-2-2023 is refused and
    // 29-2-2024 is not.
    if (maand == 2 && dag == 29 && jaartal && !Schrikkeljaar(*jaartal, jaarTekst.size()))
        return {std::nullopt, bestaatNiet + std::string(jaarTekst) + " is geen schrikkeljaar"};
    // The last field is the line number, unknown here; LeesVerjaardagen fills it in.
    return {Verjaardag{maand, dag, jaar::Dagnummer366(maand, dag), 0}, {}};
}

} // namespace

// A plain space between digits can group thousands or separate numbers, and a single line does not
// show which. So the whole text is read both ways and the outcomes decide. The length is checked
// first, because the text is gone through twice.
GelezenVerdeling LeesVerdeling(std::string_view tekst)
{
    if (tekst.size() > invoer::kMaxTekst)
        return {std::nullopt, {}, {}, TeLang()};
    Lezing gegroepeerd = LeesVerdelingMet(tekst, true);
    Lezing gescheiden = LeesVerdelingMet(tekst, false);
    const bool gegroepeerdGoed = !gegroepeerd.resultaat.fout;
    const bool gescheidenGoed = !gescheiden.resultaat.fout;
    // A day-number column wins over thousands groups: "1 456" on line 1, "2 470" on line 2.
    if (gescheidenGoed && (gescheiden.dagnummerKolom || !gegroepeerdGoed))
        return std::move(gescheiden.resultaat);
    // If both readings succeed without a column of day numbers, the grouping one wins: "1 456" is
    // then one count of 1456, not a count of 456 after a 1.
    if (gegroepeerdGoed)
        return std::move(gegroepeerd.resultaat);
    // Both refused: a count that is off is reported from the reading that came closest; any
    // other fault as the grouping reading found it.
    if (gegroepeerd.telfout && gescheiden.telfout) {
        // Distance to the nearer of 365 and 366. If grouping finds 182 numbers and separating 364,
        // the distances are 183 and 1, and the second message is shown. A tie goes to the grouping
        // reading.
        const auto afstand = [](std::int64_t gevonden) {
            return std::min(std::abs(gevonden - 365), std::abs(gevonden - 366));
        };
        return std::move(afstand(gescheiden.gevonden) < afstand(gegroepeerd.gevonden)
                             ? gescheiden.resultaat
                             : gegroepeerd.resultaat);
    }
    // At most one reading failed on its count here. If that is the grouping one, the other found
    // the right number of counts or broke off on a more specific fault, and its message says more.
    return std::move(gegroepeerd.telfout ? gescheiden.resultaat : gegroepeerd.resultaat);
}

// All or nothing: the first fault ends the reading, and the dates before it are dropped, so a
// caller gets either a full list or a fault with its line.
GelezenVerjaardagen LeesVerjaardagen(std::string_view tekst)
{
    GelezenVerjaardagen gelezen;
    if (tekst.size() > invoer::kMaxTekst) {
        gelezen.fout = TeLang();
        return gelezen;
    }
    VoorElkeRegel(tekst, [&gelezen](std::int32_t nummer, std::string_view regel) {
        std::size_t begin = 0;
        // Pieces are divided by commas and semicolons. After the last piece begin is one past the
        // end, which stops the loop; a trailing comma gives an empty piece, which is skipped
        // further on.
        while (begin <= regel.size()) {
            std::size_t eind = regel.find_first_of(",;", begin);
            if (eind == std::string_view::npos)
                eind = regel.size();
            std::string_view stuk = regel.substr(begin, eind - begin);
            begin = eind + 1;
            // Blanks around a piece, of any kind.
            for (bool weg = true; weg && !stuk.empty();) {
                const std::size_t andere = AndereSpatie(stuk, 0);
                if (stuk.front() == ' ' || stuk.front() == '\t')
                    stuk.remove_prefix(1);
                else if (andere > 0)
                    stuk.remove_prefix(andere);
                else
                    weg = false;
            }
            // UTF-8 spaces must be found from their first byte, so the test looks two and three
            // bytes before the end and asks for a space of exactly that length.
            for (bool weg = true; weg && !stuk.empty();) {
                if (stuk.back() == ' ' || stuk.back() == '\t')
                    stuk.remove_suffix(1);
                else if (stuk.size() >= 2 && AndereSpatie(stuk, stuk.size() - 2) == 2)
                    stuk.remove_suffix(2);
                else if (stuk.size() >= 3 && AndereSpatie(stuk, stuk.size() - 3) == 3)
                    stuk.remove_suffix(3);
                else
                    weg = false;
            }
            if (stuk.empty())
                continue;
            Datum datum = LeesDatum(stuk);
            if (!datum.verjaardag) {
                gelezen.fout = Invoerfout{RegelTekst(nummer) + datum.fout, nummer};
                return false;
            }
            // Tested after the date has been read, so a full list followed by blanks is still
            // accepted, and a faulty date is reported as such even when the list is full.
            if (gelezen.verjaardagen.size() == invoer::kMaxVerjaardagen) {
                gelezen.fout = Invoerfout{
                    "Meer dan 1000 verjaardagen; er passen er hoogstens 1000 in", nummer};
                return false;
            }
            datum.verjaardag->regel = nummer;
            gelezen.verjaardagen.push_back(*datum.verjaardag);
        }
        return true;
    });
    if (gelezen.fout)
        gelezen.verjaardagen.clear();
    return gelezen;
}
