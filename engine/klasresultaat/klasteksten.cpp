// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/klasresultaat/klasteksten.h"

#include "engine/common/getal_schrijven.h"
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/deelcodes_lezen.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"

#include <algorithm>
#include <array>

namespace {

using Status = Klasresultaat::Status;

// The count becomes a double before it is multiplied, so a large count times 100 cannot overflow
// an integer. groepen must not be 0; 23 of 50 gives 46.0.
double Procent(std::int64_t gunstig, std::int64_t groepen)
{
    return static_cast<double>(gunstig) * 100.0 / static_cast<double>(groepen);
}

// Just 1 takes the singular, so 0 reads as "0 codes".
std::string Aantal(std::int64_t aantal, std::string_view enkelvoud, std::string_view meervoud)
{
    return GetalTekst(aantal).append(" ").append(aantal == 1 ? enkelvoud : meervoud);
}

// A count in a table's cell with what it counts: "1 code", "3 codes".
std::string Geteld(std::string_view cel, std::string_view enkelvoud, std::string_view meervoud)
{
    return std::string(cel).append(" ").append(cel == "1" ? enkelvoud : meervoud);
}

// The order here is the column numbering that KlasTabel, KlasTabelBreedsteTeksten and
// KlasTabelVoorleesTekst use as bare numbers; a column moved here has to move in all three.
constexpr std::array<const char*, 7> kKlasKoppen{"naam",    "code",       "n",     "groepen",
                                                 "gunstig", "percentage", "status"};
// A view sizes the names' column by the longest names in the list: this many of them, by their
// length in bytes, as a font's widths follow that closely enough among the few longest.
constexpr std::size_t kLangsteNamen = 8;
// The same holds for the totals: TotaalTabel fills its cells in this order, and the functions for
// its widest texts and its spoken texts count columns by it.
constexpr std::array<const char*, 7> kTotaalKoppen{"n",          "codes", "groepen", "gunstig",
                                                   "percentage", "P(n)",  "band"};
// The order in which ToevoegSamenvatting names the statuses. It counts by position in this array,
// so a status missing here would be counted past the end of its tallies, and Onleesbaar must stay
// at index 3, where the pieces without a row are added.
constexpr std::array kStatussen{Status::Geteld,         Status::Vervangen, Status::Dubbel,
                                Status::Onleesbaar,     Status::KloptNiet, Status::TeGroot,
                                Status::WordtNagerekend};

// A table with only its header row.
template <std::size_t N> TextTable MetKoppen(const std::array<const char*, N>& koppen)
{
    TextTable tabel(static_cast<int>(N), 1);
    for (std::size_t kolom = 0; kolom < N; ++kolom)
        tabel.setCell(static_cast<int>(kolom), 0, koppen[kolom]);
    return tabel;
}

std::string BandTekst(bool binnen)
{
    return binnen ? "binnen de band" : "buiten de band";
}

} // namespace

std::string_view StatusTekst(Status status)
{
    // There is no default, so a compiler that checks switches over enums can point out a status
    // without a text.
    switch (status) {
    case Status::Geteld:
        return "geteld";
    case Status::Vervangen:
        return "vervangen";
    case Status::Dubbel:
        return "dubbel";
    case Status::Onleesbaar:
        return "onleesbaar";
    case Status::KloptNiet:
        return "klopt niet";
    case Status::TeGroot:
        return "te groot";
    case Status::WordtNagerekend:
        return "wordt nagerekend";
    }
    return {};
}

// Tallies the new rows by status and joins the tallies that are not 0. The noun stands just once,
// with the first: three counted rows and one double give "3 codes geteld, 1 dubbel".
std::string ToevoegSamenvatting(const Klasresultaat& klas, const Klasresultaat::Toevoeging& nieuw)
{
    constexpr auto& kVolgorde = kStatussen;
    std::array<std::size_t, kVolgorde.size()> tellingen{};
    const auto& regels = klas.Regels();
    // The end is held to the present number of rows, in case the list has shrunk since the
    // addition: with eerste 8, aantal 5 and 10 rows, rows 8 and 9 are read.
    for (std::size_t rij = nieuw.eerste; rij < std::min(regels.size(), nieuw.eerste + nieuw.aantal);
         ++rij) {
        const auto plaats = std::find(kVolgorde.begin(), kVolgorde.end(), regels[rij].status);
        ++tellingen[static_cast<std::size_t>(plaats - kVolgorde.begin())];
    }
    // Every piece that was no code counts, also those without a row of their own.
    tellingen[3] += nieuw.onleesbaarZonderRegel;

    std::string samenvatting;
    for (std::size_t i = 0; i < kVolgorde.size(); ++i) {
        if (tellingen[i] == 0)
            continue;
        // Has to be worked out before the comma is added, since afterwards the text is no longer
        // empty and the noun would be lost.
        const bool eerste = samenvatting.empty();
        if (!eerste)
            samenvatting += ", ";
        samenvatting += GetalTekst(static_cast<std::int64_t>(tellingen[i]));
        if (eerste)
            samenvatting += tellingen[i] == 1 ? " code" : " codes";
        // The one status whose verb changes with the number: "1 code wordt nagerekend", but "2
        // codes worden nagerekend". The others read the same for one and for more.
        if (kVolgorde[i] == Status::WordtNagerekend && tellingen[i] > 1)
            samenvatting += " worden nagerekend";
        else
            samenvatting.append(" ").append(StatusTekst(kVolgorde[i]));
    }
    if (samenvatting.empty())
        samenvatting = "Geen codes gevonden";
    // onleesbaar counts the pieces with and without a row, so above this limit the reader is told
    // that the list shows fewer than the number given.
    if (nieuw.onleesbaar > deelcode::kMaxOnleesbaarInLijst) {
        samenvatting += " (de eerste " + std::to_string(deelcode::kMaxOnleesbaarInLijst) +
                        " onleesbare staan in de lijst)";
    }
    if (nieuw.vol) {
        samenvatting += ". De lijst is vol: hoogstens " + GetalTekst(Klasresultaat::kMaxCodes) +
                        " codes, de rest is niet toegevoegd";
    }
    return samenvatting;
}

// Row 0 holds the headings, so row i of Regels() is row i + 1 of the table.
TextTable KlasTabel(const Klasresultaat& klas, std::string_view decimaalteken)
{
    TextTable tabel = MetKoppen(kKlasKoppen);
    for (const Klasresultaat::Regel& regel : klas.Regels()) {
        const int rij = tabel.addRow();
        tabel.setCell(0, rij, regel.naam);
        tabel.setCell(1, rij, regel.tekst);
        tabel.setCell(6, rij, StatusTekst(regel.status));
        // A piece that is no code has no numbers; its cells from n to percentage stay empty, and
        // KlasTabelVoorleesTekst gives no text for them.
        if (regel.run) {
            tabel.setCell(2, rij, std::to_string(regel.run->aantal));
            tabel.setCell(3, rij, GetalTekst(regel.run->groepen));
            // The count the code itself claims, not the one from the replay. Where the two differ,
            // the row still shows the claim, and its status says that it does not hold.
            tabel.setCell(4, rij, GetalTekst(regel.run->gunstig));
            tabel.setCell(
                5, rij, ProcTekst(Procent(regel.run->gunstig, regel.run->groepen), decimaalteken));
        }
    }
    return tabel;
}

TextTable TotaalTabel(const Klasresultaat& klas, std::string_view decimaalteken)
{
    TextTable tabel = MetKoppen(kTotaalKoppen);
    for (const Klasresultaat::Totaal& totaal : klas.Totalen()) {
        // procent is a percentage already, while kans runs from 0 to 1 and is multiplied by 100 to
        // stand beside it.
        tabel.addRow({std::to_string(totaal.aantal), GetalTekst(totaal.codes),
                      GetalTekst(totaal.groepen), GetalTekst(totaal.gunstig),
                      ProcTekst(totaal.procent, decimaalteken),
                      ProcTekst(100.0 * totaal.kans, decimaalteken), BandTekst(totaal.binnenBand)});
    }
    return tabel;
}

// Gives for each column, by its number, the texts that can be the widest in it, heading included.
// Apart from the names these follow from the limits and not from the rows, so those columns keep
// their width while the list grows.
std::vector<std::vector<std::string>> KlasTabelBreedsteTeksten(const Klasresultaat& klas,
                                                               std::string_view decimaalteken)
{
    std::vector<std::vector<std::string>> teksten;
    for (const char* kop : kKlasKoppen)
        teksten.push_back({kop});
    // The longest names, longest first; the same names give the same list, so that a view can
    // tell when to size the column anew.
    std::vector<const std::string*> namen;
    // Pointers into the rows avoid copying up to kMaxCodes names; they hold as long as klas is not
    // changed, and the names chosen are copied below.
    for (const Klasresultaat::Regel& regel : klas.Regels()) {
        if (!regel.naam.empty())
            namen.push_back(&regel.naam);
    }
    // Names of equal length go in byte order. That makes the outcome independent of the order of
    // the rows, and puts equal names side by side, which the comparison with the previous name
    // below relies on.
    const auto langer = [](const std::string* a, const std::string* b) {
        return a->size() != b->size() ? a->size() > b->size() : *a < *b;
    };
    // Sorts the 32 longest (8 times 4) to the front and leaves the rest unordered. The surplus
    // leaves room for repeats, as one pupil may have sent several codes; if one name fills all 32
    // places, that name alone is measured.
    const std::size_t langste = std::min(namen.size(), kLangsteNamen * 4);
    std::partial_sort(namen.begin(), namen.begin() + static_cast<std::ptrdiff_t>(langste),
                      namen.end(), langer);
    // The heading is already in this list, so it is full at 9 texts: the heading and 8 names.
    for (std::size_t i = 0; i < langste && teksten[0].size() <= kLangsteNamen; ++i) {
        if (i == 0 || *namen[i] != *namen[i - 1])
            teksten[0].push_back(*namen[i]);
    }
    // The longest numbers a code can start with: size, groups and favourable groups. The last
    // cannot exceed the groups, hence the same limit twice.
    const std::string getallen = std::to_string(deelcode::kMaxAantal) + "-" +
                                 std::to_string(deelcode::kMaxGroepen) + "-" +
                                 std::to_string(deelcode::kMaxGroepen) + "-";
    // In a proportional font the widest letter is not known here, so each letter gets a code made
    // of it alone; a code of mixed letters is then about as wide as the widest of these at most.
    for (char letter : deelcode::kLetters)
        teksten[1].push_back(getallen + std::string(5, letter) + "-" + std::string(5, letter));
    teksten[2].push_back(std::to_string(deelcode::kMaxAantal));
    teksten[3].push_back(GetalTekst(deelcode::kMaxGroepen));
    teksten[4].push_back(GetalTekst(deelcode::kMaxGroepen));
    teksten[5].push_back(ProcTekst(100.0, decimaalteken));
    for (Status status : kStatussen)
        teksten[6].emplace_back(StatusTekst(status));
    return teksten;
}

std::vector<std::vector<std::string>> TotaalTabelBreedsteTeksten(std::string_view decimaalteken)
{
    std::vector<std::vector<std::string>> teksten;
    for (const char* kop : kTotaalKoppen)
        teksten.push_back({kop});
    // Every code of a size counted, each with as many groups as a replay takes.
    const std::int64_t meesteGroepen =
        static_cast<std::int64_t>(Klasresultaat::kMaxCodes) * Klasresultaat::kMaxNagespeeld;
    teksten[0].push_back(std::to_string(deelcode::kMaxAantal));
    teksten[1].push_back(GetalTekst(Klasresultaat::kMaxCodes));
    // 10,000 codes of 10,000,000 groups each come to 100,000,000,000, which does not fit in 32
    // bits. The favourable groups can be as many, so the next column uses the same number.
    teksten[2].push_back(GetalTekst(meesteGroepen));
    teksten[3].push_back(GetalTekst(meesteGroepen));
    teksten[4].push_back(ProcTekst(100.0, decimaalteken));
    teksten[5].push_back(ProcTekst(100.0, decimaalteken));
    // Replaces the column's whole list, so the heading is named again.
    teksten[6] = {kTotaalKoppen[6], BandTekst(true), BandTekst(false)};
    return teksten;
}

// Turns a cell of KlasTabel into words that make sense without the heading above it; kolom counts
// as in kKlasKoppen.
std::string KlasTabelVoorleesTekst(int kolom, std::string_view cel)
{
    // Without this an empty cell in the row of an unreadable piece would be read as a bare
    // "groepsgrootte".
    if (cel.empty())
        return {};
    switch (kolom) {
    case 1:
        return GespeldeCode(cel);
    case 2:
        return "groepsgrootte " + std::string(cel);
    case 3:
        return Geteld(cel, "groep", "groepen");
    // Count and percentage share one ending: the cell's own text tells which of the two it is.
    case 4:
    case 5:
        return std::string(cel) + " gunstig";
    // Name and status are words already and are read as they stand.
    default:
        return std::string(cel);
    }
}

std::string TotaalTabelVoorleesTekst(int kolom, std::string_view cel)
{
    if (cel.empty())
        return {};
    switch (kolom) {
    case 0:
        return "groepsgrootte " + std::string(cel);
    case 1:
        return Geteld(cel, "code", "codes");
    case 2:
        return Geteld(cel, "groep", "groepen");
    case 3:
        return std::string(cel) + " gunstig";
    // This column and the next both hold a percentage, so each says whose it is: the class's
    // pooled result or the theoretical chance.
    case 4:
        return "klas samen " + std::string(cel) + " gunstig";
    case 5:
        return "theoretische kans " + std::string(cel);
    default:
        return std::string(cel);
    }
}

// Puts the funnel chart of one group size into a sentence: the pooled result against P(n), then
// how many separate runs fall outside. Two runs of 100 groups with 48 and 55 favourable give "2
// reeksen, samen 103 van 200 groepen gunstig".
std::string TrechterTekst(const Klasresultaat& klas, std::int32_t aantal,
                          std::string_view decimaalteken)
{
    const std::string begin = "n = " + std::to_string(aantal) + ": ";
    const std::vector<Klasresultaat::Totaal> totalen = klas.Totalen();
    const auto totaal = std::find_if(totalen.begin(), totalen.end(),
                                     [aantal](const auto& t) { return t.aantal == aantal; });
    // Totalen has no row for a size without counted codes, so there is no P(n) or band to compare
    // with.
    if (totaal == totalen.end())
        return begin + "nog geen reeksen geteld";

    std::int64_t buiten = 0;
    for (const auto& [groepen, gunstig] : klas.GeteldeRuns(aantal)) {
        // Each run is held against the band for its own number of groups, not the pooled number,
        // so the same percentage can be inside for a short run and outside for a long one. A run
        // exactly on a limit counts as inside.
        const Band band = Band95(totaal->kans, static_cast<double>(groepen));
        const double procent = Procent(gunstig, groepen);
        if (procent < band.onder || procent > band.boven)
            ++buiten;
    }
    std::string tekst = begin + Aantal(totaal->codes, "reeks", "reeksen");
    tekst += ", samen " + GetalTekst(totaal->gunstig) + " van " +
             Aantal(totaal->groepen, "groep", "groepen") + " gunstig, ";
    tekst += ProcTekst(totaal->procent, decimaalteken);
    tekst +=
        "; P(" + std::to_string(aantal) + ") = " + ProcTekst(100.0 * totaal->kans, decimaalteken);
    // The verdict on the pooled total, separate from the count of runs after it: the total can lie
    // inside its band while a single run lies outside its own.
    tekst += totaal->binnenBand ? "; binnen de band; " : "; buiten de band; ";
    // Zero is written as a word here, where Aantal would give "0 reeksen".
    tekst += buiten == 0 ? std::string("geen reeksen") : Aantal(buiten, "reeks", "reeksen");
    tekst += " buiten de trechter";
    return tekst;
}

namespace klasteksten {

std::string Verwijderd(std::size_t aantal)
{
    return Aantal(static_cast<std::int64_t>(aantal), "code", "codes") + " verwijderd";
}

// Meant for a list with at least one code. A single code has its own sentence, since "Alle 1
// codes" would not be Dutch.
std::string WissenVraag(std::size_t aantal)
{
    return aantal == 1 ? std::string("De code van de lijst wissen? Dit kan niet ongedaan worden "
                                     "gemaakt.")
                       : "Alle " + GetalTekst(static_cast<std::int64_t>(aantal)) +
                             " codes van de lijst wissen? Dit kan niet ongedaan worden gemaakt.";
}

// An empty result means there is nothing to report. Otherwise the reason stands in the middle of a
// fixed sentence, so each one is a clause without a capital or a full stop.
std::string BewaarFout(Opslagfout fout, std::string_view detail)
{
    std::string reden;
    switch (fout) {
    case Opslagfout::Geen:
        return {};
    case Opslagfout::Vol:
        reden = "er is geen ruimte meer";
        break;
    case Opslagfout::GeenToegang:
        reden = "het programma mag er niet schrijven";
        break;
    case Opslagfout::Geweigerd:
        reden = "de opslag van de browser is niet beschikbaar";
        break;
    case Opslagfout::Beschermd:
        reden = "de bewaarde lijst kon niet worden gelezen en wordt niet overschreven";
        break;
    case Opslagfout::Anders:
        // Here the detail is the reason itself, which is why it is not added again in brackets
        // below.
        reden = detail.empty() ? std::string("onbekende fout") : std::string(detail);
        break;
    }
    // For Beschermd a detail is dropped; for Vol, GeenToegang and Geweigerd it follows the reason
    // in brackets, when there is one.
    if (fout != Opslagfout::Anders && fout != Opslagfout::Beschermd && !detail.empty())
        reden.append(" (").append(detail).append(")");
    return "De codes konden niet worden bewaard: " + reden +
           ". Wat u ziet, is niet bewaard tot dit bericht verdwijnt.";
}

std::string OpzijGezet(std::string_view naam)
{
    return "De bewaarde lijst met codes kon niet worden gelezen. Hij is opzijgezet als " +
           std::string(naam) + "; de lijst begint leeg.";
}

// Unlike in OpzijGezet the old list is still in its place, so the text warns that new codes are
// not kept this time.
std::string NietOpzijGezet(std::string_view plaats)
{
    return "De bewaarde lijst met codes (" + std::string(plaats) +
           ") kon niet worden gelezen en ook niet opzijgezet. Nieuwe codes worden deze keer niet "
           "bewaard, zodat de oude lijst blijft zoals hij is.";
}

std::string Hersteld(std::size_t overgeslagen, std::string_view naam)
{
    std::string tekst = "De bewaarde lijst met codes was beschadigd en is gelezen zo ver het ging";
    // LeesBewaard can call a list repaired without skipping a line, for instance when just the
    // header was missing; the count is then left out. Verb and noun follow the number: "1 regel
    // zonder code is", "3 regels zonder code zijn".
    if (overgeslagen > 0)
        tekst += ": " + Aantal(static_cast<std::int64_t>(overgeslagen), "regel", "regels") +
                 " zonder code " + (overgeslagen == 1 ? "is" : "zijn") + " overgeslagen";
    return tekst + ". Het origineel is bewaard als " + std::string(naam) + ".";
}

std::string Elders(std::size_t toegevoegd)
{
    return Aantal(static_cast<std::int64_t>(toegevoegd), "code", "codes") +
           " toegevoegd in een ander venster van het programma";
}

// "3B: nog geen codes" for an empty list, "3B: 1 code" for one.
std::string KlasGekozen(std::string_view klas, std::size_t codes)
{
    return std::string(klas) + ": " +
           (codes == 0 ? std::string("nog geen codes")
                       : Aantal(static_cast<std::int64_t>(codes), "code", "codes"));
}

std::string KlasToegevoegd(std::string_view klas)
{
    return std::string(klas) + " toegevoegd, met een lege lijst";
}

std::string KlasBestaatAl(std::string_view klas)
{
    return std::string(klas) + " bestaat al en is gekozen";
}

std::string KlasHernoemd(std::string_view oud, std::string_view nieuw)
{
    return std::string(oud) + " heet nu " + std::string(nieuw);
}

// Asks for another name, whereas KlasBestaatAl reports that the existing class has been chosen.
std::string KlasnaamBezet(std::string_view klas)
{
    return "Er is al een klas " + std::string(klas) + "; kies een andere naam";
}

std::string KlasHeetAl(std::string_view klas)
{
    return "De klas heet al " + std::string(klas);
}

// An empty name means that the row no longer has one, and gets its own message instead of a bare
// "Naam: ".
std::string NaamGewijzigd(std::string_view naam)
{
    return naam.empty() ? std::string("Naam gewist") : "Naam: " + std::string(naam);
}

} // namespace klasteksten
