// SPDX-License-Identifier: GPL-3.0-or-later
// What the window for the questions after the lesson ("Verder onderzoeken") does with each of the
// user's actions, and what each of its controls shows: the question, the year (with its own
// number of days or a pasted distribution of births), the group size and how many must share a
// day, the draws of 1, 100 and 10,000 groups with the latest group in words, the counts beside
// the exact theory, the plot (the course of the percentage, or a histogram of how many persons
// came in before the first shared birthday), and the class's own birthdays in a grid. The desktop
// window and the page only carry it out.
//
// A setting that changes starts the counts over; one that is refused changes nothing and says
// why in Melding until the next action.
#pragma once

#include "engine/common/birthday.h"
#include "engine/common/reactie.h"
#include "engine/common/teksten.h"
#include "engine/common/text_table.h"
#include "engine/experiment/verloop.h"
#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/invoer.h"
#include "engine/onderzoek/jaar.h"
#include "engine/onderzoek/trekking.h"
#include "engine/plot/plot_geometry.h"
#include "engine/plot/plot_series.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Onderzoekvenster {
public:
    enum class Vraag { ZelfdeDag, MijnVerjaardag, EersteGedeelde, OnzeKlas };
    // The items of the choices Vraag, Jaar and Zelfde in order, by the names of their texts in
    // teksten.h; an item's index is what the choice's handler is given.
    static constexpr std::array<teksten::TekstNaam, 4> kVraagItems{"VraagZelfde", "VraagMijn",
                                                                   "VraagEerste", "VraagKlas"};
    static constexpr std::array<Jaar::Soort, 7> kJaren{
        Jaar::Soort::Dagen365,      Jaar::Soort::Dagen366,  Jaar::Soort::Schrikkel,
        Jaar::Soort::Maanden,       Jaar::Soort::Weekdagen, Jaar::Soort::ZelfGekozen,
        Jaar::Soort::EigenVerdeling};
    static constexpr std::array<teksten::TekstNaam, 7> kJaarItems{
        "Jaar365",       "Jaar366",  "JaarSchrikkel", "JaarMaanden",
        "JaarWeekdagen", "JaarZelf", "JaarVerdeling"};
    static constexpr std::array<teksten::TekstNaam, 4> kZelfdeItems{"Zelfde2", "Zelfde3", "Zelfde4",
                                                                    "Zelfde5"};
    // The controls that a question or year enables or disables.
    enum class Besturing {
        Jaar,
        Dagen,
        Verdeling,
        VerdelingLezen,
        Personen,
        Zelfde,
        Trek1,
        Trek100,
        Trek10000,
        Opnieuw,
        Verjaardagen,
        VerjaardagenLezen
    };
    struct BesturingNaam {
        Besturing besturing;
        const char* naam; // the control's object name and element id
    };
    // Every control of Besturing by its name, which both editions find their control by.
    static constexpr std::array<BesturingNaam, 12> kBesturingen{{
        {Besturing::Jaar, "Jaar"},
        {Besturing::Dagen, "Dagen"},
        {Besturing::Verdeling, "Verdeling"},
        {Besturing::VerdelingLezen, "VerdelingLezen"},
        {Besturing::Personen, "Personen"},
        {Besturing::Zelfde, "Zelfde"},
        {Besturing::Trek1, "Trek1"},
        {Besturing::Trek100, "Trek100"},
        {Besturing::Trek10000, "Trek10000"},
        {Besturing::Opnieuw, "Opnieuw"},
        {Besturing::Verjaardagen, "Verjaardagen"},
        {Besturing::VerjaardagenLezen, "VerjaardagenLezen"},
    }};
    // The draws, by their button, its text and how many groups it draws.
    struct Trek {
        Besturing knop;
        teksten::TekstNaam naam;
        std::int32_t groepen;
    };
    static constexpr std::array<Trek, 3> kTrekken{{{Besturing::Trek1, "Trek1", 1},
                                                   {Besturing::Trek100, "Trek100", 100},
                                                   {Besturing::Trek10000, "Trek10000", 10'000}}};
    // The parts that a question or year shows or hides: the distribution's field with its button
    // and summary, the class's field with its button, the plot and the class's grid.
    enum class Deel { Verdeling, Verjaardagen, Onderzoeksgrafiek, Klasgroep };
    struct DeelNaam {
        Deel deel;
        const char* naam; // what the part holds; each edition keeps its own element per part
    };
    static constexpr std::array<DeelNaam, 4> kDelen{{{Deel::Verdeling, "Verdeling"},
                                                     {Deel::Verjaardagen, "Verjaardagen"},
                                                     {Deel::Onderzoeksgrafiek, "Onderzoeksgrafiek"},
                                                     {Deel::Klasgroep, "Klasgroep"}}};
    // The results, each a caption and a text, by the name of the text's label.
    enum class Uitslag { Groepen, Gunstig, Procent, Theorie, Helft };
    static constexpr std::array<const char*, 5> kUitslagen{"Groepen", "Gunstig", "Procent",
                                                           "Theorie", "Helft"};

    // The longest text that Verdeling and Verjaardagen can read, in characters as a text field
    // counts them (UTF-16 code units, see invoer.h); a field need hold no more.
    static constexpr std::size_t kMaxGeplakt = invoer::kMaxTekst;
    static constexpr std::int32_t kMinPersonen = 1;
    static constexpr std::int32_t kStartPersonen = 23;
    static constexpr std::int32_t kStartDagen = 150;

    // decimaalteken: the user's; klok seeds the draws once (tests hand in a fixed time).
    explicit Onderzoekvenster(std::string decimaalteken = ",",
                              Toevalsbron::Klok klok = MillisecondenSindsMiddernacht);

    // The choices, by the index of their item.
    Reactie VraagChange(int index);
    Reactie JaarChange(int index);
    Reactie ZelfdeChange(int index);
    // A field's text, taken when the user leaves the field or presses Return.
    Reactie DagenChange(std::string_view veld);
    Reactie PersonenChange(std::string_view veld);
    // The pasted texts, read when their button is pressed.
    Reactie VerdelingLezenClick(std::string_view geplakt);
    Reactie VerjaardagenLezenClick(std::string_view geplakt);
    // A paste (or a key) that a field did not take, as it would have made the text longer than
    // kMaxGeplakt: refused as reading that text refuses it, without the text being handed over.
    Reactie VerdelingTeLang();
    Reactie VerjaardagenTeLang();
    // Trek1Click, Trek100Click, Trek10000Click.
    Reactie TrekClick(std::int32_t groepen);
    Reactie OpnieuwClick();

    // What the choices show: the index of their item. In "Onze klas" the year and the number on
    // one day show what the class is compared with (365¼ days, two).
    Vraag HuidigeVraag() const { return vraag_; }
    int VraagIndex() const { return static_cast<int>(vraag_); }
    int JaarIndex() const;
    int ZelfdeIndex() const;
    // What the fields show: the number in use, or a refused text until the next action. Dagen
    // shows the days of the year in use where it cannot be typed in; Personen the class's size in
    // "Onze klas".
    std::string DagenVeld() const;
    std::string PersonenVeld() const;
    bool Ingeschakeld(Besturing besturing) const;
    // The texts that caption and name Personen: "Aantal anderen" in "Iemand op mijn verjaardag",
    // whose theory counts the others beside me, "Aantal personen" elsewhere.
    struct PersonenNamen {
        teksten::TekstNaam bijschrift;
        teksten::VoorleesNaam naam;
    };
    PersonenNamen PersonenTekst() const;
    bool Zichtbaar(Deel deel) const;

    // What the distribution read says ("365 dagen gelezen, ..."); empty before one was read.
    const std::string& Samenvatting() const { return samenvatting_; }
    // Why the latest action changed nothing; empty when it was taken.
    const std::string& Melding() const { return melding_; }
    // A result's caption ("Exacte kans:") and text ("50,73 %"); both empty for a result the
    // question does not show. Its accessible name: "Exacte kans: 50,73 %".
    std::string UitslagBijschrift(Uitslag uitslag) const;
    std::string UitslagTekst(Uitslag uitslag) const;
    std::string UitslagNaam(Uitslag uitslag) const;
    // The latest group (or the class) in words; empty before the first.
    const std::string& LaatsteGroep() const { return laatsteGroep_; }
    // The class's birthdays: person, date and the main window's markers of a shared one.
    TextTable KlasTabel() const;
    // Per column of that table, the texts it may have to show whole, its header first: a view
    // sizes each column to the widest of them.
    std::vector<std::vector<std::string>> KlasTabelBreedsteTeksten() const;

    // The plot: the course of the percentage against the exact chance, or for "Eerste gedeelde
    // verjaardag" a histogram against the exact distribution.
    bool IsHistogram() const { return vraag_ == Vraag::EersteGedeelde; }
    // Where the run stands, above the plot; also the plot's description for a screen reader.
    std::string GrafiekTitel() const;
    std::string GrafiekBeschrijving() const { return GrafiekTitel(); }
    // The window's explanation ("Uitleg") of the question asked, with its settings and year.
    std::string Uitleg() const;
    plot::PlotRequest GrafiekAanvraag(double breedte, double hoogte, double pixelverhouding,
                                      std::string groepscheiding) const;
    plot::Curve Curve(const plot::Plot& grafiek) const;
    plot::HistogramRequest HistogramAanvraag(double breedte, double hoogte, double pixelverhouding,
                                             std::string groepscheiding) const;

    // The year the draws and the theory use; none while no distribution was read for "Eigen
    // verdeling".
    const Jaar* JaarInGebruik() const;
    std::int32_t Personen() const { return personen_; }
    std::int32_t Zelfde() const { return zelfde_; }
    std::int64_t Groepen() const { return groepen_; }
    std::int64_t Gunstig() const { return gunstig_; }
    // How often each number of persons came in before the first shared day, index the number.
    const std::vector<std::int64_t>& Aantallen() const { return aantallen_; }
    const Verloop& VerloopVanRun() const { return verloop_; }
    // The exact chance beside the counts (0 without a year), and the first-coincidence
    // distribution for "Eerste gedeelde verjaardag".
    double Kans() const { return kans_.kans; }
    const EersteGedeeldeVerdeling& Verdeling() const { return verdeling_; }

private:
    // "Onze klas" reads and names the class's birthdays in this year, and compares the class with
    // two on one day, whatever the other questions use.
    static constexpr Jaar::Soort kKlasJaar = Jaar::Soort::Schrikkel;
    static constexpr std::int32_t kKlasZelfde = 2;
    static const Jaar& KlasJaar();

    bool KanTrekken() const;
    // Counts to zero and the theory for the settings anew.
    void Herbegin();
    void Bereken();
    // An action that was taken: a refused field shows the number in use again.
    void Genomen();
    Reactie Geweigerd(std::string melding);
    Reactie TheorieGezegd() const;
    Reactie VerdelingGelezen(GelezenVerdeling gelezen);
    Reactie VerjaardagenGelezen(GelezenVerjaardagen gelezen);
    void VoegGroepToe(bool gunstig);
    void VoegAantalToe(std::int64_t aantal, std::int64_t keer);
    std::string Procent() const;

    std::string decimaalteken_;
    Toevalsbron bron_;

    Vraag vraag_ = Vraag::ZelfdeDag;
    int jaarKeuze_ = 0;
    std::int32_t dagen_ = kStartDagen;
    std::int32_t personen_ = kStartPersonen;
    std::int32_t zelfde_ = onderzoek::kMinK;
    std::optional<Jaar> jaar_;      // of the choice; none for a distribution not yet read
    std::optional<Jaar> eigenJaar_; // the distribution read, kept while other years are chosen
    std::string samenvatting_;
    // A refused field's text, shown until the next action.
    std::optional<std::string> geweigerdeDagen_;
    std::optional<std::string> geweigerdePersonen_;
    std::string melding_;

    // The theory for the settings.
    ExacteKans kans_;
    std::int32_t helft_ = 0;
    EersteGedeeldeVerdeling verdeling_;

    std::int64_t groepen_ = 0;
    std::int64_t gunstig_ = 0;
    Verloop verloop_;
    std::vector<std::int64_t> aantallen_;
    std::int64_t somAantallen_ = 0;
    std::string laatsteGroep_;

    std::vector<Verjaardag> klas_;
    std::optional<Groep> klasGroep_;
};
