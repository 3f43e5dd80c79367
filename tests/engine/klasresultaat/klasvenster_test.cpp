// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/klasresultaat/klasvenster.h"

#include "engine/deelcode/naspeling.h"
#include "engine/klasresultaat/klasteksten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using klasteksten::Opslagfout;

std::string Echt(std::int32_t aantal, std::int64_t groepen, std::uint32_t startZaad)
{
    return DeelcodeTekst({aantal, groepen, Naspelen(aantal, groepen, startZaad), startZaad});
}

// A store whose failures a test chooses: a full disk, a refused storage, a list that cannot be
// set aside. Several windows may share one, as copies of the program share the data folder. tekst
// is class 1's list, as the one list was kept before there were classes; the classes' list and
// the other classes' lists are in lijsten.
class Proefopslag : public Klasopslag {
public:
    std::optional<std::string> tekst;
    std::map<int, std::optional<std::string>> lijsten;
    bool toegestaan = true;
    Opslagfout schrijffout = Opslagfout::Geen;
    bool opzijKan = true;
    int gelezen = 0;
    int geschreven = 0;
    std::vector<std::string> opzij; // what was set aside, in order

    std::optional<std::string>& Tekst(int lijst) { return lijst == 1 ? tekst : lijsten[lijst]; }

    Gelezen Lees(int lijst) override
    {
        if (lijst != kKlassen)
            ++gelezen;
        return {toegestaan, toegestaan ? Tekst(lijst) : std::nullopt};
    }
    Fout Bewaar(int lijst, std::string_view nieuw) override
    {
        if (!toegestaan)
            return {Opslagfout::Geweigerd, {}};
        if (schrijffout != Opslagfout::Geen)
            return {schrijffout, "No space left on device"};
        Tekst(lijst) = std::string(nieuw);
        if (lijst != kKlassen)
            ++geschreven;
        return {};
    }
    std::optional<std::string> ZetOpzij(int lijst, bool verplaatsen) override
    {
        if (!opzijKan || !Tekst(lijst))
            return std::nullopt;
        opzij.push_back(*Tekst(lijst));
        if (verplaatsen)
            Tekst(lijst).reset();
        return "klascodes-onleesbaar-" + std::to_string(opzij.size()) + ".txt";
    }
    std::string Plaats(int lijst) const override
    {
        return lijst == 1 ? "/proef/klascodes.txt"
                          : "/proef/klascodes-" + std::to_string(lijst) + ".txt";
    }
};

std::vector<std::string> Codes(const Klasvenster& venster)
{
    std::vector<std::string> codes;
    for (const auto& regel : venster.Klas().Regels())
        codes.push_back(regel.tekst);
    return codes;
}

TEST(Klasvenster, ReadsTheKeptListOnlyWhenFirstOpened)
{
    Proefopslag opslag;
    opslag.tekst = "Verjaardagsprobleem klascodes 2\n" + Echt(23, 100, 1u) + "\n";
    Klasvenster venster(opslag, ",");
    EXPECT_EQ(opslag.gelezen, 0);
    EXPECT_EQ(venster.Geopend().melding, "");
    EXPECT_EQ(opslag.gelezen, 1);
    EXPECT_EQ(Codes(venster), (std::vector{Echt(23, 100, 1u)}));
    venster.Geopend();
    EXPECT_EQ(opslag.gelezen, 1);
}

TEST(Klasvenster, AFailedSaveIsSaidAndStaysUntilASaveWorks)
{
    Proefopslag opslag;
    opslag.tekst = "Verjaardagsprobleem klascodes 2\n" + Echt(23, 100, 1u) + "\n";
    const std::string bewaard = *opslag.tekst;
    Klasvenster venster(opslag, ",");
    venster.Geopend();

    opslag.schrijffout = Opslagfout::Vol;
    const Reactie toegevoegd = venster.ToevoegenClick(Echt(23, 100, 2u));
    const std::string melding =
        "De codes konden niet worden bewaard: er is geen ruimte meer (No space left on device). "
        "Wat u ziet, is niet bewaard tot dit bericht verdwijnt.";
    EXPECT_EQ(venster.Opslagmelding(), melding);
    EXPECT_EQ(toegevoegd.aankondiging, "1 code geteld. " + melding);
    // The summary does not take the notice's place, and the next action keeps it.
    EXPECT_EQ(venster.Samenvatting(), "1 code geteld");
    venster.Verwijder({0});
    EXPECT_EQ(venster.Opslagmelding(), melding);
    EXPECT_EQ(opslag.tekst, bewaard);

    opslag.schrijffout = Opslagfout::Geen;
    const Reactie weer = venster.ToevoegenClick(Echt(23, 100, 3u));
    EXPECT_EQ(venster.Opslagmelding(), "");
    EXPECT_EQ(weer.aankondiging, "1 code geteld. De codes zijn weer bewaard");
    EXPECT_NE(opslag.tekst->find(Echt(23, 100, 3u)), std::string::npos);
    EXPECT_EQ(opslag.tekst->find(Echt(23, 100, 1u)), std::string::npos);
}

TEST(Klasvenster, AListThatCannotBeReadGoesAsideAndIsToldOnce)
{
    Proefopslag opslag;
    opslag.tekst = "\x89PNG\r\n\x1a\n";
    Klasvenster venster(opslag, ",");
    const Reactie geopend = venster.Geopend();
    EXPECT_EQ(geopend.melding, klasteksten::OpzijGezet("klascodes-onleesbaar-1.txt"));
    EXPECT_EQ(opslag.opzij, (std::vector<std::string>{"\x89PNG\r\n\x1a\n"}));
    EXPECT_TRUE(Codes(venster).empty());
    EXPECT_EQ(venster.Geopend().melding, "");
    venster.ToevoegenClick(Echt(23, 100, 2u));
    EXPECT_EQ(opslag.geschreven, 1);
}

TEST(Klasvenster, AListThatCanBeNeitherReadNorSetAsideIsNeverWrittenOver)
{
    Proefopslag opslag;
    opslag.tekst = "\x89PNG\r\n\x1a\n";
    opslag.opzijKan = false;
    Klasvenster venster(opslag, ",");
    EXPECT_EQ(venster.Geopend().melding, klasteksten::NietOpzijGezet("/proef/klascodes.txt"));
    venster.ToevoegenClick(Echt(23, 100, 2u));
    venster.AllesWissen();
    EXPECT_EQ(opslag.tekst, "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(opslag.geschreven, 0);
    EXPECT_EQ(venster.Opslagmelding(), klasteksten::BewaarFout(Opslagfout::Beschermd, {}));
}

TEST(Klasvenster, ADamagedListIsReadAsFarAsItGoesAndItsOriginalKept)
{
    Proefopslag opslag;
    const std::string origineel =
        Echt(23, 100, 1u) + " Piet\nboodschappenlijst\n" + Echt(23, 100, 2u) + "\n";
    opslag.tekst = origineel;
    Klasvenster venster(opslag, ",");
    EXPECT_EQ(venster.Geopend().melding,
              "De bewaarde lijst met codes was beschadigd en is gelezen zo ver het ging: 1 regel "
              "zonder code is overgeslagen. Het origineel is bewaard als "
              "klascodes-onleesbaar-1.txt.");
    EXPECT_EQ(opslag.opzij, (std::vector{origineel}));
    EXPECT_EQ(Codes(venster), (std::vector{Echt(23, 100, 1u), Echt(23, 100, 2u)}));
    // Copied aside, not moved: the list is written in its repaired form at the next change.
    EXPECT_EQ(opslag.tekst, origineel);
    venster.ToevoegenClick(Echt(23, 100, 3u));
    EXPECT_TRUE(opslag.tekst->starts_with("Verjaardagsprobleem klascodes 3\n" + Echt(23, 100, 1u)));
}

TEST(Klasvenster, AStoreThatRefusesEverythingIsSaid)
{
    Proefopslag opslag;
    opslag.toegestaan = false;
    Klasvenster venster(opslag, ",");
    EXPECT_EQ(venster.Geopend().melding, klasteksten::kOpslagGeweigerd);
    venster.ToevoegenClick(Echt(23, 100, 2u));
    EXPECT_EQ(venster.Opslagmelding(), klasteksten::BewaarFout(Opslagfout::Geweigerd, {}));
    EXPECT_EQ(Codes(venster).size(), 1u);
}

TEST(Klasvenster, TwoCopiesOfTheProgramKeepBothLists)
{
    Proefopslag opslag;
    Klasvenster a(opslag, ",");
    Klasvenster b(opslag, ",");
    a.Geopend();
    b.Geopend();
    a.ToevoegenClick(Echt(23, 100, 1u) + " " + Echt(23, 100, 2u) + " " + Echt(23, 100, 3u));
    const Reactie vanB = b.ToevoegenClick(Echt(25, 100, 4u) + " " + Echt(25, 100, 5u));
    EXPECT_EQ(vanB.aankondiging,
              "2 codes geteld. 3 codes toegevoegd in een ander venster van het programma");
    EXPECT_EQ(Codes(b).size(), 5u);
    // A learns of B's codes when the list changes, and B of A's removal when it next writes.
    EXPECT_EQ(a.OpslagGewijzigd().aankondiging,
              "2 codes toegevoegd in een ander venster van het programma");
    EXPECT_EQ(a.Klas().Teksten(), b.Klas().Teksten());
    a.Verwijder({0});
    b.ToevoegenClick(Echt(25, 100, 6u));
    EXPECT_EQ(Codes(b).size(), 5u);
    const auto kept = Klasresultaat::LeesBewaard(*opslag.tekst);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->klas.Teksten(), b.Klas().Teksten());
    EXPECT_FALSE(kept->klas.Teksten().contains(Echt(23, 100, 1u)));
}

TEST(Klasvenster, ReplaysKeptWithTheListAreNotDoneAgain)
{
    Proefopslag opslag;
    {
        Klasvenster eerder(opslag, ",");
        eerder.Geopend();
        eerder.ToevoegenClick(Echt(23, 1000, 1u) + " " + Echt(40, 3000, 2u));
        while (!eerder.AllesNagespeeld())
            eerder.Naspeel(1'000'000);
    }
    Klasvenster later(opslag, ",");
    later.Geopend();
    EXPECT_TRUE(later.AllesNagespeeld());
    EXPECT_TRUE(later.NeemTeNaspelen().empty());
    EXPECT_EQ(later.Klas().Totalen().size(), 2u);
}

// A view sizes each column by the widest texts the controller names for it: the header, and
// nothing a row can show is longer than the longest of them.
TEST(Klasvenster, NamesTheWidestTextOfEveryColumn)
{
    Proefopslag opslag;
    Klasvenster venster(opslag, ",");
    venster.Geopend();
    std::string vervalst = DeelcodeTekst({60, 99, Naspelen(60, 99, 5u) + 1, 5u});
    venster.ToevoegenClick(Echt(23, 1000, 1u) + " " + Echt(23, 1000, 1u) + " " + vervalst + " " +
                           DeelcodeTekst({60, 99'999'999, 99'999'999, 3u}) +
                           " 23-100-5-ABCDE-FGHJK");
    while (!venster.AllesNagespeeld())
        venster.Naspeel(1'000'000);
    for (const auto& [soort, tabel] :
         {std::pair{Klasvenster::Tabel::Klastabel, venster.KlasTabel()},
          std::pair{Klasvenster::Tabel::Totaaltabel, venster.TotaalTabel()}}) {
        const std::vector<std::vector<std::string>> breedste = venster.BreedsteTeksten(soort);
        ASSERT_EQ(static_cast<int>(breedste.size()), tabel.columns());
        for (int kolom = 0; kolom < tabel.columns(); ++kolom) {
            const std::vector<std::string>& teksten = breedste[static_cast<std::size_t>(kolom)];
            ASSERT_FALSE(teksten.empty());
            EXPECT_EQ(teksten.front(), tabel.cell(kolom, 0));
            std::size_t langste = 0;
            for (const std::string& tekst : teksten)
                langste = std::max(langste, tekst.size());
            for (int rij = 1; rij < tabel.rows(); ++rij)
                EXPECT_LE(tabel.cell(kolom, rij).size(), langste) << tabel.cell(kolom, rij);
        }
    }
}

TEST(Klasvenster, ReplaysHandedOutComeBackWithTheSummaryOnceMore)
{
    Proefopslag opslag;
    Klasvenster venster(opslag, ",");
    venster.Geopend();
    // Too long to replay at once: the rest goes to a worker, each run once.
    const std::string lang = Echt(23, 200'000, 7u);
    const Reactie toegevoegd = venster.ToevoegenClick(lang + " " + lang);
    EXPECT_EQ(toegevoegd.aankondiging, "2 codes worden nagerekend");
    const std::vector<Deelcode> werk = venster.NeemTeNaspelen();
    ASSERT_EQ(werk.size(), 1u);
    EXPECT_TRUE(venster.NeemTeNaspelen().empty());
    const Reactie klaar = venster.Nagespeeld(
        {{werk[0], Naspelen(werk[0].aantal, werk[0].groepen, werk[0].startZaad)}});
    EXPECT_EQ(klaar.aankondiging, "1 code geteld, 1 dubbel");
}

TEST(Klasvenster, TheTeachersFunnelChoiceSurvivesTheNextToevoegen)
{
    Proefopslag opslag;
    Klasvenster venster(opslag, ",");
    venster.Geopend();
    EXPECT_EQ(venster.TrechterAantal(), 0);
    EXPECT_EQ(venster.TrechterBeschrijving(), "Nog geen codes geteld");
    venster.ToevoegenClick(Echt(23, 1000, 1u) + " " + Echt(30, 100, 2u));
    EXPECT_EQ(venster.TrechterAantal(), 23); // the most groups
    venster.TrechterAantalChange(30);
    venster.ToevoegenClick(Echt(23, 500, 3u));
    EXPECT_EQ(venster.TrechterAantallen(), (std::vector<std::int32_t>{23, 30}));
    EXPECT_EQ(venster.TrechterAantal(), 30);
    EXPECT_TRUE(venster.TrechterBeschrijving().starts_with("n = 30: 1 reeks"));
    // Once its runs are gone, the funnel shows the size with the most groups again.
    const Reactie verwijderd = venster.Verwijder({1});
    EXPECT_EQ(venster.TrechterAantal(), 23);
    EXPECT_EQ(verwijderd.huidigeRij, 1);
    EXPECT_EQ(verwijderd.aankondiging, "1 code verwijderd");
}

TEST(Klasvenster, AllesWissenAsksFirstAndCopiesGoThroughTheTables)
{
    Proefopslag opslag;
    Klasvenster venster(opslag, ".");
    venster.Geopend();
    EXPECT_FALSE(venster.AllesWissenClick());
    venster.ToevoegenClick(Echt(23, 100, 1u) + " " + Echt(23, 100, 2u));
    const auto vraag = venster.AllesWissenClick();
    ASSERT_TRUE(vraag);
    EXPECT_EQ(vraag->tekst,
              "Alle 2 codes van de lijst wissen? Dit kan niet ongedaan worden gemaakt.");
    EXPECT_EQ(vraag->nee, "Niet wissen");
    EXPECT_EQ(vraag->ja, "Wissen");
    EXPECT_EQ(venster.Kopieer(Klasvenster::Tabel::Klastabel, {1}).klembord,
              "naam\tcode\tn\tgroepen\tgunstig\tpercentage\tstatus\n\t" + Echt(23, 100, 2u) +
                  "\t23\t100\t" + std::to_string(Naspelen(23, 100, 2u)) + "\t" +
                  std::to_string(Naspelen(23, 100, 2u)) + ".0 %\tgeteld\n");
    EXPECT_EQ(venster.AllesWissen().aankondiging, "Alle codes gewist");
    EXPECT_TRUE(Codes(venster).empty());
    EXPECT_EQ(opslag.tekst, "Verjaardagsprobleem klascodes 3\n");
}

std::vector<std::string> Namen(const Klasvenster& venster)
{
    std::vector<std::string> namen;
    const TextTable tabel = venster.KlasTabel();
    for (int rij = 1; rij < tabel.rows(); ++rij)
        namen.emplace_back(tabel.cell(Klasvenster::kNaamKolom, rij));
    return namen;
}

// The names beside the codes: as the chat gave them, corrected by the teacher, kept with their
// rows, gone with them and with Alles wissen, never in the funnel.
TEST(Klasvenster, NamesAreKeptEditedAndRemovedWithTheirRows)
{
    Proefopslag opslag;
    Klasvenster venster(opslag, ",");
    venster.Geopend();
    std::string kapot = Echt(23, 100, 3u);
    kapot.back() = kapot.back() == 'A' ? 'B' : 'A';
    venster.ToevoegenClick("[10:02] Anouk: " + Echt(23, 100, 1u) +
                           "\n[10:03] Bram: " + Echt(23, 200, 2u) + "\n[10:04] Eva: " + kapot);
    EXPECT_EQ(Namen(venster), (std::vector<std::string>{"Anouk", "Bram", "Eva"}));
    // A refused row keeps its name: the teacher knows whom to ask.
    EXPECT_EQ(venster.KlasTabel().cell(6, 3), "onleesbaar");
    EXPECT_EQ(venster.TrechterBeschrijving().find("Anouk"), std::string::npos);

    // A longer share of the same run, pasted alone, replaces the row and keeps the name.
    venster.ToevoegenClick(Echt(23, 300, 2u));
    EXPECT_EQ(Namen(venster), (std::vector<std::string>{"Anouk", "Bram", "Eva", "Bram"}));
    EXPECT_EQ(venster.KlasTabel().cell(6, 2), "vervangen");

    // The teacher corrects a nickname; it is kept at once, and said.
    const std::uint64_t versie = venster.Versie();
    const Reactie gewijzigd = venster.NaamChange(0, "  Anouk de Boer ");
    EXPECT_EQ(gewijzigd.aankondiging, "Naam: Anouk de Boer");
    EXPECT_GT(venster.Versie(), versie);
    EXPECT_EQ(Namen(venster).front(), "Anouk de Boer");
    EXPECT_NE(opslag.tekst->find("\tAnouk de Boer\n"), std::string::npos);
    EXPECT_TRUE(venster.NaamChange(9, "niemand").aankondiging.empty());
    EXPECT_EQ(venster.NaamChange(3, "").aankondiging, "Naam gewist");
    for (const auto& breedste : {venster.BreedsteTeksten(Klasvenster::Tabel::Klastabel)})
        EXPECT_EQ(breedste[0], (std::vector<std::string>{"naam", "Anouk de Boer", "Bram", "Eva"}));

    // Read back by another copy, the names are there; removed with their rows.
    Klasvenster later(opslag, ",");
    later.Geopend();
    EXPECT_EQ(Namen(later), (std::vector<std::string>{"Anouk de Boer", "Bram", "Eva", ""}));
    later.Verwijder({0});
    EXPECT_EQ(opslag.tekst->find("Anouk"), std::string::npos);
    later.AllesWissen();
    EXPECT_EQ(opslag.tekst->find("Bram"), std::string::npos);
    EXPECT_EQ(opslag.tekst->find("Eva"), std::string::npos);
}

// The teacher's classes: the one list of before becomes the first class, nothing lost; each class
// added has a list, totals and funnel of its own; the class used last is shown next time.
TEST(Klasvenster, EachClassHasItsOwnListAndTheLastUsedIsShown)
{
    Proefopslag opslag;
    const std::string oud = Echt(23, 100, 1u);
    opslag.tekst = "Verjaardagsprobleem klascodes 2\n" + oud + "\t" +
                   std::to_string(Naspelen(23, 100, 1u)) + "\n";
    Klasvenster venster(opslag, ",");
    venster.Geopend();
    EXPECT_EQ(venster.KlasNamen(), (std::vector<std::string>{"Klas 1"}));
    EXPECT_EQ(venster.GekozenKlas(), 0u);
    EXPECT_EQ(Codes(venster), (std::vector{oud}));

    const Reactie nieuw = venster.NieuweKlasClick(" 4A ");
    EXPECT_EQ(nieuw.aankondiging, "4A toegevoegd, met een lege lijst");
    EXPECT_EQ(venster.KlasNamen(), (std::vector<std::string>{"Klas 1", "4A"}));
    EXPECT_EQ(venster.GekozenKlas(), 1u);
    EXPECT_TRUE(Codes(venster).empty());
    EXPECT_EQ(venster.TrechterAantal(), 0);
    venster.ToevoegenClick("Eva: " + Echt(30, 50, 7u));
    EXPECT_EQ(venster.TotaalTabel().cell(0, 1), "30");
    // The first class's list is as it was.
    EXPECT_EQ(opslag.tekst->find(Echt(30, 50, 7u)), std::string::npos);
    ASSERT_TRUE(opslag.lijsten[2]);
    EXPECT_NE(opslag.lijsten[2]->find(Echt(30, 50, 7u) + "\t" +
                                      std::to_string(Naspelen(30, 50, 7u)) + "\tEva"),
              std::string::npos);

    // Back to the first class: its list, totals and funnel.
    EXPECT_EQ(venster.KlasChange(0).aankondiging, "Klas 1: 1 code");
    EXPECT_EQ(Codes(venster), (std::vector{oud}));
    EXPECT_EQ(venster.TotaalTabel().cell(0, 1), "23");
    EXPECT_EQ(venster.TrechterAantal(), 23);
    EXPECT_TRUE(venster.KlasChange(0).aankondiging.empty());
    EXPECT_TRUE(venster.KlasChange(7).aankondiging.empty());

    // A name there is chooses its class; no name asks for one.
    EXPECT_EQ(venster.NieuweKlasClick("4a").aankondiging, "4A bestaat al en is gekozen");
    EXPECT_EQ(venster.GekozenKlas(), 1u);
    EXPECT_EQ(venster.NieuweKlasClick("  ").aankondiging, "Typ eerst de naam van de nieuwe klas");
    EXPECT_EQ(venster.KlasNamen().size(), 2u);

    // Started again: the classes, and the class used last.
    Klasvenster later(opslag, ",");
    later.Geopend();
    EXPECT_EQ(later.KlasNamen(), (std::vector<std::string>{"Klas 1", "4A"}));
    EXPECT_EQ(later.GekozenKlas(), 1u);
    EXPECT_EQ(Codes(later), (std::vector{Echt(30, 50, 7u)}));
    EXPECT_EQ(Namen(later), (std::vector<std::string>{"Eva"}));
    later.KlasChange(0);
    Klasvenster derde(opslag, ",");
    derde.Geopend();
    EXPECT_EQ(derde.GekozenKlas(), 0u);
    EXPECT_EQ(Codes(derde), (std::vector{oud}));
}

// Two copies of the program that each add a class meanwhile keep both, each under its own number.
TEST(Klasvenster, TwoCopiesAddingClassesKeepBoth)
{
    Proefopslag opslag;
    Klasvenster a(opslag, ",");
    Klasvenster b(opslag, ",");
    a.Geopend();
    b.Geopend();
    a.NieuweKlasClick("3B");
    a.ToevoegenClick(Echt(23, 100, 1u));
    b.NieuweKlasClick("4A");
    b.ToevoegenClick(Echt(23, 100, 2u));
    EXPECT_EQ(b.KlasNamen(), (std::vector<std::string>{"Klas 1", "3B", "4A"}));
    a.OpslagGewijzigd();
    EXPECT_EQ(a.KlasNamen(), (std::vector<std::string>{"Klas 1", "3B", "4A"}));
    EXPECT_EQ(Codes(a), (std::vector{Echt(23, 100, 1u)}));
    EXPECT_EQ(Codes(b), (std::vector{Echt(23, 100, 2u)}));
    a.KlasChange(2);
    EXPECT_EQ(Codes(a), (std::vector{Echt(23, 100, 2u)}));
}

// The chosen class renamed: the old single list, "Klas 1", becomes "3B" with its codes, and is
// so when the program starts again; a name no class has is needed.
struct Hernoeming {
    const char* naam;
    const char* getypt;
    const char* gezegd;
    std::vector<std::string> klassen;
};

class KlasHernoemen : public testing::TestWithParam<Hernoeming> {};

TEST_P(KlasHernoemen, RenamesTheChosenClassOrSaysWhyNot)
{
    const Hernoeming& geval = GetParam();
    Proefopslag opslag;
    const std::string oud = Echt(23, 100, 1u);
    opslag.tekst = "Verjaardagsprobleem klascodes 2\n" + oud + "\t" +
                   std::to_string(Naspelen(23, 100, 1u)) + "\tEva\n";
    {
        Klasvenster eerder(opslag, ",");
        eerder.Geopend();
        eerder.NieuweKlasClick("4A");
        eerder.KlasChange(0);
    }
    Klasvenster venster(opslag, ",");
    const Reactie reactie = venster.KlasNaamWijzigenClick(geval.getypt);
    EXPECT_EQ(reactie.aankondiging, geval.gezegd);
    EXPECT_EQ(venster.Samenvatting(), geval.gezegd);
    EXPECT_EQ(venster.KlasNamen(), geval.klassen);
    EXPECT_EQ(venster.GekozenKlas(), 0u);
    EXPECT_EQ(Codes(venster), (std::vector{oud}));

    Klasvenster later(opslag, ",");
    later.Geopend();
    EXPECT_EQ(later.KlasNamen(), geval.klassen);
    EXPECT_EQ(later.GekozenKlas(), 0u);
    EXPECT_EQ(Codes(later), (std::vector{oud}));
    EXPECT_EQ(Namen(later), (std::vector<std::string>{"Eva"}));
}

INSTANTIATE_TEST_SUITE_P(
    Klasvenster, KlasHernoemen,
    testing::Values(
        Hernoeming{"NewName", " 3B ", "Klas 1 heet nu 3B", {"3B", "4A"}},
        Hernoeming{"OnlyTheCaseChanges", "klas 1", "Klas 1 heet nu klas 1", {"klas 1", "4A"}},
        Hernoeming{"SameName", "Klas 1", "De klas heet al Klas 1", {"Klas 1", "4A"}},
        Hernoeming{"Empty", "   ", "Typ eerst de nieuwe naam van de klas", {"Klas 1", "4A"}},
        Hernoeming{"TakenByAnother",
                   "4a",
                   "Er is al een klas 4A; kies een andere naam",
                   {"Klas 1", "4A"}}),
    [](const testing::TestParamInfo<Hernoeming>& info) { return info.param.naam; });

// A rename in one copy of the program is seen by another, which never gives its old name back at
// its next save, nor gives the same name to a second class.
TEST(Klasvenster, ARenameInOneCopyIsKeptByTheOther)
{
    Proefopslag opslag;
    Klasvenster a(opslag, ",");
    Klasvenster b(opslag, ",");
    a.Geopend();
    b.Geopend();
    b.NieuweKlasClick("4A");
    a.KlasNaamWijzigenClick("3B");
    const std::uint64_t versie = b.Versie();
    b.OpslagGewijzigd();
    EXPECT_EQ(b.KlasNamen(), (std::vector<std::string>{"3B", "4A"}));
    EXPECT_GT(b.Versie(), versie);
    b.KlasChange(0);
    b.NieuweKlasClick("5C");
    Klasvenster c(opslag, ",");
    c.Geopend();
    EXPECT_EQ(c.KlasNamen(), (std::vector<std::string>{"3B", "4A", "5C"}));
    // a has not yet seen 4A, and may not call its class so.
    EXPECT_EQ(a.KlasNaamWijzigenClick("4A").aankondiging,
              "Er is al een klas 4A; kies een andere naam");
}

// The kept list read by a choice of the class shown, before the window said it was opened, is a
// change a view redraws for.
TEST(Klasvenster, AChoiceThatReadsTheKeptListIsAChange)
{
    Proefopslag opslag;
    opslag.tekst = "Verjaardagsprobleem klascodes 2\n" + Echt(23, 100, 1u) + "\n";
    Klasvenster venster(opslag, ",");
    const std::uint64_t versie = venster.Versie();
    venster.KlasChange(0);
    EXPECT_EQ(Codes(venster).size(), 1u);
    EXPECT_NE(venster.Versie(), versie);
}

// A rename that cannot be kept is said, as a failed save of the codes is.
TEST(Klasvenster, ARenameThatCannotBeKeptIsSaid)
{
    Proefopslag opslag;
    Klasvenster venster(opslag, ",");
    venster.Geopend();
    opslag.schrijffout = Opslagfout::Vol;
    venster.KlasNaamWijzigenClick("3B");
    EXPECT_FALSE(venster.Opslagmelding().empty());
}

} // namespace
