// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a class's birthdays out of a pasted text (see invoer.h for the forms a date may take).
#include "engine/onderzoek/invoer.h"
#include "engine/onderzoek/invoertekst.h"
#include "engine/onderzoek/onderzoekteksten.h"

#include <array>
#include <optional>

using namespace invoer;

namespace {

// Turns pasted text into a list of birthdays, or into one error and no birthdays. Each line is cut
// at commas and semicolons, the pieces are trimmed, and LeesDatum reads each piece that is left.
// It splits the piece into numbers, words and separators, picks the order of day, month and year
// from the shape of the parts, and only then checks the values against the calendar. The line
// number is added by the caller, both to the birthday and to the error.
struct Maandnaam {
    std::string_view naam;
    std::int32_t maand;
};

// Names must stand here in the form Klein gives, because MaandVan puts only the typed word through
// it.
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
    // The comparison covers both lengths, so "janu" matches neither "jan" nor "januari".
    for (const auto& [naam, maand] : kMaandnamen)
        if (std::equal(naam.begin(), naam.end(), woord.begin(), woord.end(),
                       [](char a, char b) { return a == Klein(b); }))
            return maand;
    return 0;
}

struct Stukje {
    enum class Soort { Getal, Woord, Teken } soort;
    // A view into the piece being read, so it must not outlive that text.
    std::string_view tekst;
};

// There is no check for overflow or for other characters: callers first hold the text to at most
// four digits with isGetal. Leading zeros do no harm, "07" gives 7.
std::int32_t Waarde(std::string_view cijfers)
{
    std::int32_t waarde = 0;
    for (const char c : cijfers)
        waarde = waarde * 10 + (c - '0');
    return waarde;
}

bool Schrikkeljaar(std::int32_t jaartal, std::size_t cijfers)
{
    // With two digits the century is unknown, so every multiple of four passes, "00" included;
    // with four digits 1900 fails and 2000 passes.
    if (cijfers == 2)
        return jaartal % 4 == 0;
    return (jaartal % 4 == 0 && jaartal % 100 != 0) || jaartal % 400 == 0;
}

// One birthday, or the reason it is none.
struct Datum {
    std::optional<Verjaardag> verjaardag;
    std::string fout; // without the line number
};

// Works in three passes: split into parts, drop the separators while checking their places, then
// choose the form. The second part decides first: a word there is a month's name. Otherwise four
// digits in front mean year, month, day, and anything else is day before month.
Datum LeesDatum(std::string_view stuk)
{
    const Datum geenDatum{std::nullopt, onderzoekteksten::GeenDatum(stuk)};

    // At most five parts and separators (day, month, year and two separators), so a long piece
    // is refused as soon as it has more.
    std::vector<Stukje> stukjes;
    for (std::size_t i = 0; i < stuk.size();) {
        if (stuk[i] == ' ' || stuk[i] == '\t') {
            ++i;
        } else if (const std::size_t spatie = AndereSpatie(stuk, i); spatie > 0) {
            // AndereSpatie gives the length in bytes of a blank at this place, so the whole
            // character is skipped.
            i += spatie;
        } else if (IsCijfer(stuk[i]) || IsLetter(stuk[i])) {
            const bool cijfer = IsCijfer(stuk[i]);
            std::size_t j = i;
            // A run ends where the kind changes, so "7mrt" gives 7 and "mrt" without a blank
            // between them.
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
    // The same flag refuses two separators in a row, as in "7--3".
    bool vorigeTeken = true; // no separator before the first part
    for (std::size_t i = 0; i < stukjes.size(); ++i) {
        if (stukjes[i].soort == Stukje::Soort::Teken) {
            // "7 mrt." passes, but "7.3." and "7 mrt 2011." do not, since there the last part is a
            // number. Whether the word is a month is settled later by MaandVan.
            const bool naMaandnaam = i + 1 == stukjes.size() && !delen.empty() &&
                                     delen.back().soort == Stukje::Soort::Woord &&
                                     stukjes[i].tekst == ".";
            if (vorigeTeken || (i + 1 == stukjes.size() && !naMaandnaam))
                return geenDatum;
            vorigeTeken = true;
            continue;
        }
        delen.push_back(stukjes[i]);
        vorigeTeken = false;
    }
    // The index is not checked here, so the test on the number of parts has to come before the
    // first call.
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
        if (maand == 0)
            return {std::nullopt, onderzoekteksten::GeenMaand(stuk, delen[1].tekst)};
    } else if (delen.size() == 3 && isGetal(0, 4, 4) && isGetal(1, 1, 2) && isGetal(2, 1, 2)) {
        // Setting the year here also keeps the block below from reading the third part, the day,
        // as a year: "2011-03-07" gives year 2011, month 3, day 7.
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
    if (delen.size() == 3 && !jaartal) {
        // A year of one or three digits is refused.
        if (!isGetal(2, 2, 2) && !isGetal(2, 4, 4))
            return geenDatum;
        jaartal = Waarde(delen[2].tekst);
        jaarTekst = delen[2].tekst;
    }

    // This must come before the two table lookups, which use maand - 1 as their index.
    if (maand < 1 || maand > 12)
        return {std::nullopt, onderzoekteksten::GeenMaandNummer(stuk)};
    const std::string_view naam = jaar::kMaandNamen[static_cast<std::size_t>(maand - 1)];
    const std::int32_t lengte = jaar::kMaandLengtes[static_cast<std::size_t>(maand - 1)];
    if (dag < 1)
        return {std::nullopt, onderzoekteksten::GeenDagNul(stuk)};
    if (dag > lengte)
        return {std::nullopt, onderzoekteksten::MaandTeKort(stuk, naam, maand == 2, lengte)};
    // Tested only where a year was given: "29-2-2011" fails here, "29-2" does not.
    if (maand == 2 && dag == 29 && jaartal && !Schrikkeljaar(*jaartal, jaarTekst.size()))
        return {std::nullopt, onderzoekteksten::GeenSchrikkeljaar(stuk, jaarTekst)};
    return {Verjaardag{maand, dag, jaar::Dagnummer366(maand, dag), 0}, {}};
}

} // namespace

GelezenVerjaardagen LeesVerjaardagen(std::string_view tekst)
{
    GelezenVerjaardagen gelezen;
    if (IsTeLang(tekst)) {
        gelezen.fout = TeLang();
        return gelezen;
    }
    VoorElkeRegel(tekst, [&gelezen](std::int32_t nummer, std::string_view regel) {
        std::size_t begin = 0;
        // At begin equal to the size the piece is empty, as after a comma at the end of a line;
        // the next begin lies past the size and ends the loop.
        while (begin <= regel.size()) {
            std::size_t eind = regel.find_first_of(",;", begin);
            if (eind == std::string_view::npos)
                eind = regel.size();
            std::string_view stuk = regel.substr(begin, eind - begin);
            // Moved on before the trimming, so that the continue for an empty piece cannot repeat
            // it.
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
            // AndereSpatie looks forward from a position, so at the end it is tried two and three
            // bytes back, and counts only if the blank reaches exactly to the end.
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
            // Empty pieces are no error: "7-3,,8-3;" gives two birthdays.
            if (stuk.empty())
                continue;
            Datum datum = LeesDatum(stuk);
            if (!datum.verjaardag) {
                gelezen.fout = Invoerfout{onderzoekteksten::OpRegel(nummer, datum.fout), nummer};
                return false;
            }
            // Tested before adding, so exactly kMaxVerjaardagen are allowed and the next one gives
            // the error.
            if (gelezen.verjaardagen.size() == invoer::kMaxVerjaardagen) {
                gelezen.fout =
                    Invoerfout{std::string(onderzoekteksten::kTeVeelVerjaardagen), nummer};
                return false;
            }
            datum.verjaardag->regel = nummer;
            gelezen.verjaardagen.push_back(*datum.verjaardag);
        }
        return true;
    });
    // Birthdays read before the error are dropped, so a caller never gets part of a list.
    if (gelezen.fout)
        gelezen.verjaardagen.clear();
    return gelezen;
}
