// SPDX-License-Identifier: GPL-3.0-or-later
// What the teacher's window does with each action, and what it shows: the teacher's classes, each
// with a list of its own, the one used last shown; the codes pasted from the class chat with the
// names of who sent them, checked by replaying their runs (on the desktop's worker thread or in
// the page's time slices), the class's totals per group size, the funnel of one size, and the kept
// list: read when the window is first opened, merged with what another copy of the program kept
// meanwhile, written after every change, set aside when it cannot be read, and a failed save said
// until a later one works.
#pragma once

#include "engine/common/reactie.h"
#include "engine/common/text_table.h"
#include "engine/klasresultaat/klasopslag.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "engine/klasresultaat/klassen.h"
#include "engine/klasresultaat/trechter.h"
#include "engine/plot/plot_geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class Klasvenster {
public:
    // Birthdays a Toevoegen replays at once, before the rest goes on in the background: a
    // chat's few codes of 1000 groups of 23 are counted as the click ends, in some 15 ms, so that
    // with reading the paste and showing the tables a click stays within 100 ms.
    static constexpr std::int64_t kDirecteWerk = 250'000;

    // The two tables, by their names.
    enum class Tabel { Klastabel, Totaaltabel };
    // Klastabel's column of names, the one column the teacher may edit.
    static constexpr int kNaamKolom = 0;

    // opslag outlives the window's controller.
    Klasvenster(Klasopslag& opslag, std::string decimaalteken);

    // The window is shown; the first time, the kept list is read.
    Reactie Geopend();
    bool Geladen() const { return geladen_; }

    // The teacher's classes, in the order they were added, and the place of the one shown.
    std::vector<std::string> KlasNamen() const;
    std::size_t GekozenKlas() const;
    // The number by which the store keeps the chosen class's list (Klasopslag::Lees), for a view
    // that watches it.
    int GekozenLijst() const { return klassen_.gekozen; }
    // Another class chosen in Klas: its list, totals and funnel are shown, and it is the one shown
    // next time.
    Reactie KlasChange(std::size_t plaats);
    // Nieuwe klas with the name typed beside it: a class with an empty list, chosen; a name that
    // is there already chooses that class.
    Reactie NieuweKlasClick(std::string_view naam);
    // Naam wijzigen with the name typed beside it: the chosen class is called so from now on,
    // its list as it was; refused when no name is typed or another class has it.
    Reactie KlasNaamWijzigenClick(std::string_view naam);

    Reactie ToevoegenClick(std::string_view geplakt);
    // The teacher corrects the name beside a code (row numbers from 0).
    Reactie NaamChange(std::size_t rij, std::string_view naam);
    // Delete on the selected rows of the codes (numbers from 0).
    Reactie Verwijder(std::vector<std::size_t> rijen);
    // Alles wissen asks first: the question and its answers, the safe one first; none when the
    // list is empty.
    struct Vraag {
        std::string tekst;
        std::string nee;
        std::string ja;
    };
    std::optional<Vraag> AllesWissenClick() const;
    // The teacher answered "Wissen".
    Reactie AllesWissen();
    void TrechterAantalChange(std::int32_t aantal);
    // Another copy of the program changed the kept list.
    Reactie OpslagGewijzigd();

    // The runs to replay elsewhere (a worker thread), each handed out once, the least work first.
    std::vector<Deelcode> NeemTeNaspelen();
    // The results of replays handed out; many at once cost one pass over the list.
    Reactie Nagespeeld(const std::vector<Naspeelrij::Uitkomst>& uitkomsten);
    // Replays about maxPersonen birthdays on the caller's thread.
    Reactie Naspeel(std::int64_t maxPersonen);
    // Nothing is left to replay.
    bool AllesNagespeeld() const;

    const Klasresultaat& Klas() const { return klas_; }
    // Counts every change of what the window shows, so that a view redraws only after one.
    std::uint64_t Versie() const { return versie_; }
    TextTable KlasTabel() const;
    TextTable TotaalTabel() const;
    // Per column of a table, the texts it may have to show whole: a view sizes each column to the
    // widest of them.
    std::vector<std::vector<std::string>> BreedsteTeksten(Tabel tabel) const;
    // Ctrl+C: the selected rows of a table (numbers from 0; the whole table when none are
    // selected) with its header row, as tab-separated text for the clipboard.
    Reactie Kopieer(Tabel tabel, const std::vector<int>& rijen) const;

    // The sizes there are funnels of, and the one shown (the teacher's choice while it has runs,
    // else the one with the most groups; 0 before the first counted code).
    std::vector<std::int32_t> TrechterAantallen() const;
    std::int32_t TrechterAantal() const;
    Trechter TrechterGegevens() const;
    std::string TrechterBeschrijving() const;
    // The window's explanation ("Uitleg"), with the class's numbers for the funnel shown.
    std::string Uitleg() const;
    plot::PlotRequest TrechterAanvraag(double breedte, double hoogte, double pixelverhouding,
                                       std::string groepscheiding) const;

    // Under Toevoegen: what the latest action found or did.
    const std::string& Samenvatting() const { return samenvatting_; }
    // A save that failed, said until a later save works; empty when all is kept.
    const std::string& Opslagmelding() const { return opslagmelding_; }

private:
    using Sleutel = std::tuple<std::int32_t, std::int64_t, std::uint32_t>;
    void Lees();
    // Reads the classes' list and then the chosen class's list of codes.
    void LeesKlassen();
    void LeesLijst();
    // Keeps the classes' list, merged first with what another copy added meanwhile; with a new
    // class's name, that class added (or, where another copy added it meanwhile, chosen).
    void BewaarKlassen(std::string_view nieuw);
    // Shows the chosen class's list, read afresh: what the window showed of another is dropped.
    // Says zin, or by default the class and its number of codes.
    Reactie ToonGekozenKlas(std::optional<std::string> zin);
    // Writes the list, merged first with what another copy kept meanwhile. What to say of it: how
    // the save went, where that is news, and what the other copy added.
    struct Bewaring {
        std::string opslag;
        std::string elders;
    };
    Bewaring Bewaar();
    // Says the sentence, shown under Toevoegen, with what saving it brought.
    Reactie Vertel(std::string zin, const Bewaring& bewaring);
    void Vertel(Reactie& reactie, std::string zin);
    Reactie NaNaspelen(bool wachtte);

    Klasopslag& opslag_;
    std::string decimaalteken_;
    Klasresultaat klas_;
    bool geladen_ = false;
    // The kept list cannot be read, nor set aside: it is not written over.
    bool beschermd_ = false;
    // What this copy last read or wrote, to tell another copy's changes from its own.
    std::optional<std::string> laatstGezien_;
    std::set<std::string> basis_;
    std::map<std::string, std::string> basisNamen_;
    Klassen klassen_ = Klassen::Begin();
    // Said once, when the window is first shown.
    std::string opslagBericht_;

    std::optional<Klasresultaat::Toevoeging> laatste_;
    std::set<Sleutel> overhandigd_;
    // Rows came in since the runs to replay were last handed out.
    bool nieuwWerk_ = false;
    std::optional<std::int32_t> gekozenAantal_;
    std::string samenvatting_;
    std::string opslagmelding_;
    std::uint64_t versie_ = 0;
};
