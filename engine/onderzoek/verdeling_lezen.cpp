// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a distribution of births per day out of a pasted text (see invoer.h for the rules).
#include "engine/onderzoek/invoer.h"
#include "engine/onderzoek/invoertekst.h"
#include "engine/onderzoek/onderzoekteksten.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

using namespace invoer;
using onderzoekteksten::Geboortefout;
using onderzoekteksten::GeboortenFout;

namespace {

// Finds 365 or 366 counts in a pasted text and makes a year of them, or returns a message that
// says why not. Getallen splits the lines into numbers and only marks what is odd about them;
// LeesVerdelingMet then drops a first or last line that does not fit, chooses which numbers are
// the counts and refuses on the marks. Since a blank may separate two numbers or group the digits
// of one, LeesVerdeling reads the text both ways and chooses between the results. The numbers keep
// views into the pasted text, which has to outlive the reading.
struct Getal {
    std::int64_t waarde = 0;
    std::string_view tekst; // as it stood, sign and decimals included
    bool negatief = false;
    bool decimaal = false;
    bool teGroot = false;
};

// A line's numbers are a stretch of the common list. It is kept as an index and a length because
// the list still grows, and may move, while lines are read.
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
    // Tells a sign from a joining mark: in "5-3" the minus follows a digit, so the 3 is not
    // negative.
    const char voor = regel[plek - 1];
    return !IsCijfer(voor) && !IsLetter(voor) && voor != '-' && voor != '/' && voor != '.' &&
           voor != ':';
}

class Getallen {
public:
    explicit Getallen(bool spatieGroepeert)
        : spatieGroepeert_(spatieGroepeert)
    {
    }

    void LeesRegel(std::int32_t nummer, std::string_view regel)
    {
        Getallenregel gelezen{nummer, false, getallen_.size(), 0};
        // A comma is a decimal sign only on a line that has a semicolon or tab to separate its
        // cells. "1;12,5" holds 1 and 12,5, but "12,5" by itself holds 12 and 5.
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
            // The sign belongs to the number only where a cell may start. begin steps back over
            // it, here or for kMinteken over its whole length, so that the message can quote the
            // number with its sign.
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
                // Past the limit waarde stops growing, which keeps it from overflowing. It then
                // holds only the leading digits and may not be used as a count; teGroot says so.
                if (++cijfers > invoer::kMaxCijfers)
                    getal.teGroot = true;
                else
                    getal.waarde = getal.waarde * 10 + (c - '0');
            };
            std::size_t j = i;
            while (j < regel.size() && IsCijfer(regel[j]))
                voegToe(regel[j++]);
            // Only one to three digits, without a leading zero and at the start of a cell, can
            // open a grouped number. "12.500" is 12500, but "2024.500" gives 2024 and 500.
            if (j - i <= 3 && regel[i] != '0' && CelBegin(regel, begin))
                j = Groepen(regel, j, voegToe);
            if (decimaleKomma && j + 1 < regel.size() && regel[j] == ',' &&
                IsCijfer(regel[j + 1])) {
                getal.decimaal = true;
                // The decimals are passed over, not added to waarde; the mark makes
                // LeesVerdelingMet refuse the number if it is taken as a count.
                for (++j; j < regel.size() && IsCijfer(regel[j]);)
                    ++j;
            }
            getal.tekst = regel.substr(begin, j - begin);
            getallen_.push_back(getal);
            i = j;
        }
        gelezen.aantal = getallen_.size() - gelezen.eerste;
        // Lines without numbers are not kept, so blank lines and headings in words do not disturb
        // the count of lines.
        if (gelezen.aantal > 0)
            regels_.push_back(gelezen);
    }

    std::vector<Getal>& Lijst() { return getallen_; }
    std::vector<Getallenregel>& Regels() { return regels_; }

private:
    // Groups of three digits after a thousands separator, from j on; the end of the last one.
    template <typename VoegToe>
    std::size_t Groepen(std::string_view regel, std::size_t j, VoegToe& voegToe) const
    {
        for (;;) {
            // scheiding is the length of the separator, 0 if there is none. The ordinary blank
            // counts only in the grouping reading, the point in both.
            std::size_t scheiding = AndereSpatie(regel, j);
            if (scheiding == 0 && j < regel.size() &&
                (regel[j] == '.' || (spatieGroepeert_ && regel[j] == ' ')))
                scheiding = 1;
            const std::size_t groep = j + scheiding;
            // A group has exactly three digits. In "1.2345" a fourth follows, so the number ends
            // at 1 and 2345 is read as the next.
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

// One reading of the text, with what LeesVerdeling needs to weigh it against the other.
struct Lezing {
    GelezenVerdeling resultaat;
    bool telfout = false;        // refused for the number of counts only
    std::int64_t gevonden = 0;   // how many the message says were found
    bool dagnummerKolom = false; // a table whose first column is 1, 2, 3, ...
};

bool ZelfdeVorm(const Getallenregel& a, const Getallenregel& b)
{
    return a.letter == b.letter && a.aantal == b.aantal;
}

Lezing LeesVerdelingMet(std::string_view tekst, bool spatieGroepeert)
{
    Lezing lezing;
    auto& resultaat = lezing.resultaat;
    const auto weiger = [&resultaat](std::string_view bericht, std::int32_t regel) {
        resultaat.fout = Invoerfout{std::string(bericht), regel};
    };

    Getallen getallen(spatieGroepeert);
    VoorElkeRegel(tekst, [&getallen](std::int32_t nummer, std::string_view regel) {
        getallen.LeesRegel(nummer, regel);
        return true;
    });
    auto& lijst = getallen.Lijst();
    auto& regels = getallen.Regels();
    if (regels.empty()) {
        weiger(onderzoekteksten::kGeenGetallen, 0);
        return lezing;
    }

    std::vector<std::int32_t> overgeslagen;
    // A first line with letters is dropped only if its shape differs from the next: "Jaar 2023"
    // above "1 jan 456" has one number against two. A line of the same shape counts as data and
    // stays.
    if (regels.size() >= 2 && regels.front().letter && !ZelfdeVorm(regels[0], regels[1])) {
        overgeslagen.push_back(regels.front().nummer);
        regels.erase(regels.begin());
    }
    // The size is tested again because the first line may just have been removed; the last line
    // needs a neighbour to be compared with.
    if (regels.size() >= 2 && regels.back().letter &&
        !ZelfdeVorm(regels.back(), regels[regels.size() - 2])) {
        overgeslagen.push_back(regels.back().nummer);
        regels.pop_back();
    }

    // The numbers taken, with the line each stood on.
    std::vector<std::pair<const Getal*, std::int32_t>> genomen;
    // With this many lines each is taken as one day; otherwise every number in the text is a
    // count, however they are spread over the lines.
    const bool perRegel = regels.size() == 365 || regels.size() == 366;
    if (perRegel) {
        const Getallenregel& eerste = regels.front();
        // Assumed for lines of two or more numbers, until a line does not begin with its own
        // position.
        lezing.dagnummerKolom = eerste.aantal >= 2;
        for (std::size_t r = 0; r < regels.size(); ++r) {
            const Getallenregel& regel = regels[r];
            // The count is the last number of a line, so a line with more or fewer numbers could
            // yield one from another column.
            if (regel.aantal != eerste.aantal) {
                weiger(onderzoekteksten::AndereVorm(regel.nummer, regel.aantal, eerste.nummer,
                                                    eerste.aantal),
                       regel.nummer);
                return lezing;
            }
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

    if (genomen.size() != 365 && genomen.size() != 366) {
        lezing.telfout = true;
        // Chooses what the message counts: 300 lines of three numbers each are reported as 300
        // lines, not as 900 numbers.
        const bool tabel = regels.size() > 183 &&
                           std::all_of(regels.begin(), regels.end(),
                                       [](const Getallenregel& r) { return r.aantal >= 2; });
        lezing.gevonden = static_cast<std::int64_t>(tabel ? regels.size() : genomen.size());
        weiger(onderzoekteksten::VerkeerdAantal(lezing.gevonden, tabel), 0);
        return lezing;
    }

    std::int64_t som = 0;
    std::int64_t kleinste = std::numeric_limits<std::int64_t>::max();
    std::int64_t grootste = 0;
    for (const auto& [getal, regel] : genomen) {
        // The first faulty number in the text is reported. These tests have to precede the sum,
        // since waarde leaves out the sign, the decimals and the digits past the limit.
        if (getal->negatief) {
            weiger(GeboortenFout(regel, getal->tekst, Geboortefout::Negatief), regel);
            return lezing;
        }
        if (getal->decimaal) {
            weiger(GeboortenFout(regel, getal->tekst, Geboortefout::GeenHeelGetal), regel);
            return lezing;
        }
        if (getal->teGroot) {
            weiger(GeboortenFout(regel, getal->tekst, Geboortefout::TeGroot), regel);
            return lezing;
        }
        som += getal->waarde;
        kleinste = std::min(kleinste, getal->waarde);
        grootste = std::max(grootste, getal->waarde);
    }
    // Negative counts were refused above, so a sum of 0 means that every day has 0 and no day
    // could be drawn.
    if (som == 0) {
        weiger(onderzoekteksten::kAllesNul, 0);
        return lezing;
    }

    // The order of the text becomes the order of the days. The whole numbers are kept as well,
    // since the year takes its weights as doubles.
    std::vector<double> gewichten;
    for (const auto& [getal, regel] : genomen) {
        resultaat.aantallen.push_back(getal->waarde);
        gewichten.push_back(static_cast<double>(getal->waarde));
    }
    resultaat.jaar = Jaar::EigenVerdeling(std::move(gewichten));
    resultaat.samenvatting = onderzoekteksten::VerdelingGelezen(genomen.size(), perRegel, som,
                                                                kleinste, grootste, overgeslagen);
    return lezing;
}

} // namespace

GelezenVerdeling LeesVerdeling(std::string_view tekst)
{
    if (IsTeLang(tekst))
        return {std::nullopt, {}, {}, TeLang()};
    // Lines such as "12 456" are valid both ways, as 12456 or as 456 in a second column. Without a
    // column of day numbers the grouping reading is preferred.
    Lezing gegroepeerd = LeesVerdelingMet(tekst, true);
    Lezing gescheiden = LeesVerdelingMet(tekst, false);
    const bool gegroepeerdGoed = !gegroepeerd.resultaat.fout;
    const bool gescheidenGoed = !gescheiden.resultaat.fout;
    // A day-number column wins over thousands groups: "1 456" on line 1, "2 470" on line 2.
    if (gescheidenGoed && (gescheiden.dagnummerKolom || !gegroepeerdGoed))
        return std::move(gescheiden.resultaat);
    if (gegroepeerdGoed)
        return std::move(gegroepeerd.resultaat);
    // Both refused: a count that is off is reported from the reading that came closest; any
    // other fault as the grouping reading found it.
    if (gegroepeerd.telfout && gescheiden.telfout) {
        // The distance to the nearer of the two lengths, so 364 and 367 are both 1 off. On a tie
        // the grouping reading is reported.
        const auto afstand = [](std::int64_t gevonden) {
            return std::min(std::abs(gevonden - 365), std::abs(gevonden - 366));
        };
        return std::move(afstand(gescheiden.gevonden) < afstand(gegroepeerd.gevonden)
                             ? gescheiden.resultaat
                             : gegroepeerd.resultaat);
    }
    // If just one reading failed on the number of counts, the other one's fault is reported, as it
    // says more about what is wrong in the text.
    return std::move(gegroepeerd.telfout ? gescheiden.resultaat : gegroepeerd.resultaat);
}
