// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"
#include "engine/klasresultaat/klasuitleg.h"
#include "engine/klasresultaat/klasvenster.h"
#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/onderzoekteksten.h"
#include "engine/onderzoek/onderzoekuitleg.h"
#include "engine/onderzoek/onderzoekvenster.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the Dutch explanations by looking for telling fragments in them, so that the wording
// around those fragments may change. The first tests call the explaining functions directly; the
// later ones bring the controller of the class window or the questions' window into a state and
// read its Uitleg(). Expected numbers are written out, or come from calculating functions such as
// HelftVanaf and Band95, so that text and calculation must agree. Codes added to a class are
// replayed to the end before the text is asked for.
bool Bevat(const std::string& tekst, const std::string& deel)
{
    return tekst.find(deel) != std::string::npos;
}

TEST(OnderzoekUitleg, PairsExplainWhy23AndNot183)
{
    const Jaar jaar;
    // The 50 % sentence belongs to the year and not to the group, so it must be the same for all
    // three n, while the pairs follow n: 1, 253 and 780 for 2, 23 and 40.
    for (std::int32_t n : {2, 23, 40}) {
        const std::string uitleg = ZelfdeDagUitleg(jaar, n, 2, ",");
        EXPECT_TRUE(
            Bevat(uitleg, "50 % bij 23 personen, en niet pas bij 183, de helft van 365 dagen"))
            << uitleg;
        EXPECT_TRUE(Bevat(uitleg, std::to_string(n) + " personen vormen " +
                                      std::to_string(n * (n - 1) / 2)))
            << uitleg;
        EXPECT_TRUE(Bevat(uitleg, "(de complementregel): hier " +
                                      KansTekst(ExacteKansZelfdeDag(jaar, n, 2), ",")))
            << uitleg;
    }
    // One factor for each of the 23 persons, the last one being (365 - 22) / 365 = 343/365.
    EXPECT_TRUE(Bevat(ZelfdeDagUitleg(jaar, 23, 2, ","), "365/365 × 364/365 × … × 343/365"));
    EXPECT_TRUE(Bevat(ZelfdeDagUitleg(jaar, 1, 2, ","), "1 persoon vormt 0 paren"));
}

TEST(OnderzoekUitleg, ThreeOnOneDayNeedsItsOwnThreshold)
{
    const std::string uitleg = ZelfdeDagUitleg(Jaar(), 88, 3, ",");
    EXPECT_TRUE(uitleg.starts_with("Drie op één dag")) << uitleg;
    EXPECT_TRUE(
        Bevat(uitleg, "pas 50 % vanaf " + std::to_string(HelftVanaf(Jaar(), 3)) + " personen"))
        << uitleg;
    // 88 * 87 * 86 / 6 = 109,736, written with the Dutch point for thousands.
    EXPECT_TRUE(Bevat(uitleg, "88 personen vormen 109.736 drietallen")) << uitleg;
}

TEST(OnderzoekUitleg, MyBirthdayCountsOnlyThePairsWithMe)
{
    const std::string uitleg = MijnVerjaardagUitleg(Jaar(), 22, ",");
    // 253 occurs twice for different reasons: here as the number of others that first brings the
    // chance to a half, below as all 23 * 22 / 2 pairs among me and 22 others, of which only 22
    // contain me.
    EXPECT_TRUE(Bevat(uitleg, "pas 50 % vanaf 253 anderen")) << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "22 in plaats van 253")) << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "(364/365) tot de macht 22; 1 min dat is " +
                                  KansTekst(ExacteKansOpMijnVerjaardag(Jaar(), 22), ",")))
        << uitleg;
}

TEST(OnderzoekUitleg, TheFirstSharedBirthdayGivesItsMeanAndMedian)
{
    const EersteGedeeldeVerdeling verdeling = EersteGedeelde(Jaar(), 2);
    const std::string uitleg = EersteGedeeldeUitleg(Jaar(), 2, ",");
    EXPECT_TRUE(Bevat(uitleg, "Gemiddeld zijn er " + DecimaalTekst(verdeling.verwachting, 1, ",") +
                                  " personen nodig"))
        << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "na " + std::to_string(verdeling.mediaan) + " personen")) << uitleg;
    // The checks above take their numbers from EersteGedeelde; this one is written out, so that an
    // error in the distribution itself shows as well.
    EXPECT_TRUE(Bevat(uitleg, "24,6")) << uitleg;
}

TEST(OnderzoekUitleg, TheYearSaysWhatItChanges)
{
    EXPECT_EQ(JaarUitleg(Jaar()), "");
    EXPECT_TRUE(Bevat(JaarUitleg(Jaar(Jaar::Soort::Schrikkel)), "29 februari"));
    EXPECT_TRUE(Bevat(JaarUitleg(Jaar(Jaar::Soort::Maanden)), "Met 12 maanden"));
    EXPECT_TRUE(Bevat(ZelfdeDagUitleg(Jaar(Jaar::Soort::Weekdagen), 4, 2, ","), "7 weekdagen"));
}

TEST(KlasresultaatUitleg, TheLargeDotIsTheWholeClass)
{
    Klasresultaat klas;
    EXPECT_TRUE(Bevat(KlasresultaatUitleg(klas, std::nullopt, ","), "zodra de eerste codes"));
    EXPECT_TRUE(Bevat(KlasresultaatUitleg(klas, std::nullopt, ","), "logaritmisch"));
    // The code carries the count that replaying the same seed gives, so that the replay below
    // finds the same favourable groups.
    const std::int64_t gunstig = Naspelen(23, 1000, 7u);
    klas.VoegToe(DeelcodeTekst({23, 1000, gunstig, 7u}));
    // The work is in the condition: Naspeel is called again until it reports that it is done, and
    // only then is the text read.
    while (!klas.Naspeel(1'000'000)) {
    }
    const std::string uitleg = KlasresultaatUitleg(klas, 23, ",");
    // gunstig / 10.0 is the percentage of 1,000 groups: 507 favourable ones would give 50,7.
    // Dividing by a whole 10 would lose the decimal.
    EXPECT_TRUE(Bevat(uitleg, "1 code met groepen van 23 personen, samen 1.000 groepen, "
                              "waarvan " +
                                  ProcTekst(gunstig / 10.0, ",") + " gunstig"))
        << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "P(23) = 50,7 %")) << uitleg;
}

// A store that keeps the list in memory.
class Geheugen : public Klasopslag {
public:
    // For a list never saved, operator[] adds an empty optional, so the first read gives no text.
    Gelezen Lees(int lijst) override { return {true, teksten[lijst]}; }
    Fout Bewaar(int lijst, std::string_view nieuw) override
    {
        teksten[lijst] = std::string(nieuw);
        return {};
    }
    std::optional<std::string> ZetOpzij(int, bool) override { return std::nullopt; }
    std::string Plaats(int) const override { return "geheugen"; }
    std::map<int, std::optional<std::string>> teksten;
};

// A code whose favourable count is the one that replaying aantal, groepen and startZaad gives, so
// that it agrees with its own replay.
std::string Echt(std::int32_t aantal, std::int64_t groepen, std::uint32_t startZaad)
{
    return DeelcodeTekst({aantal, groepen, Naspelen(aantal, groepen, startZaad), startZaad});
}

// Half the band's width after so many groups, as the explanation writes it: "3,4".
std::string Halve(std::int32_t aantal, std::int64_t groepen)
{
    const Band band = Band95(BerekenKans(aantal), static_cast<double>(groepen));
    const std::string tekst = ProcTekst((band.boven - band.onder) / 2, ",");
    // Drops the last two characters, the blank and the percent sign, because the explanation
    // writes procentpunt after the number.
    return tekst.substr(0, tekst.size() - 2);
}

// The class window's controller explains the funnel it shows, with the class's numbers: the
// codes, the groups, the band's reach for one student's groups and for the whole class, and how
// many dots lie on one another.
struct Klasstand {
    std::string name;
    std::vector<std::pair<std::int64_t, std::uint32_t>> runs; // groups and seed, all of size 23
    std::int32_t trechter;                                    // the size chosen; 0 for none
    std::string verwacht;
};

class TheClassWindowExplains : public testing::TestWithParam<Klasstand> {};

TEST_P(TheClassWindowExplains, TheFunnelItShows)
{
    Geheugen opslag;
    Klasvenster venster(opslag, ",");
    venster.Geopend();
    std::string codes;
    for (const auto& [groepen, zaad] : GetParam().runs)
        codes += Echt(23, groepen, zaad) + " ";
    // Every case also gets one code of another size: fifty groups of 30 persons. The text must
    // leave it out when 23 is the size explained, and it is all there is in the case without runs.
    codes += Echt(30, 50, 9u);
    venster.ToevoegenClick(codes);
    while (!venster.AllesNagespeeld())
        venster.Naspeel(1'000'000);
    // With 0 no size is chosen here and the window settles on one itself: in the last case 23,
    // with 2,000 groups against 50 for size 30.
    if (GetParam().trechter > 0)
        venster.TrechterAantalChange(GetParam().trechter);
    const std::string uitleg = venster.Uitleg();
    EXPECT_TRUE(Bevat(uitleg, GetParam().verwacht)) << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "logaritmisch")) << uitleg;
}

// The three codes hold 100 + 200 + 300 = 600 groups, thus 200 on average for each student. A
// band's width falls roughly with the square root of the number of groups, so the class's reach is
// about 1.7 times smaller than one student's.
INSTANTIATE_TEST_SUITE_P(
    Klasvenster, TheClassWindowExplains,
    testing::Values(
        Klasstand{"one_code_of_thirty", {}, 30, "1 code met groepen van 30 personen, samen 50"},
        Klasstand{
            "three_codes_of_23",
            {{100, 1u}, {200, 2u}, {300, 3u}},
            23,
            "Bij 200 groepen (gemiddeld per leerling) reikt de band " + Halve(23, 200) +
                " procentpunt boven en onder P(23), bij 600 groepen (de hele klas) nog maar " +
                Halve(23, 600) + "."},
        Klasstand{"the_size_with_most_groups",
                  {{1000, 1u}, {1000, 2u}},
                  0,
                  "2 codes met groepen van 23 personen, samen 2.000 groepen"}),
    [](const testing::TestParamInfo<Klasstand>& info) { return info.param.name; });

TEST(KlasresultaatUitleg, SaysHowManyDotsLieOnOneAnother)
{
    // Runs of one group: each lies at 0 or 100 %, so among four, some share a dot.
    Klasresultaat klas;
    klas.VoegToe(Echt(23, 1, 1u) + " " + Echt(23, 1, 2u) + " " + Echt(23, 1, 3u) + " " +
                 Echt(23, 1, 4u));
    while (!klas.Naspeel(1'000'000)) {
    }
    const Trechter trechter = TrechterVan(klas, 23);
    // Counts the dots and not the places: two dots at 0 % and two at 100 % make 4 dots on 2
    // places.
    std::int32_t samen = 0;
    for (const Trechter::Samenvallend& stip : trechter.samenvallend)
        samen += stip.keer;
    ASSERT_GT(samen, 0);
    const std::string uitleg = KlasresultaatUitleg(klas, 23, ",");
    EXPECT_TRUE(Bevat(uitleg, "Nu liggen " + std::to_string(samen) + " van de 4 stippen op " +
                                  std::to_string(trechter.samenvallend.size())))
        << uitleg;
}

// The questions' window's controller explains the question asked, with its settings and year.
struct Onderzoekstand {
    std::string name;
    // Runs on a fresh window, so whatever it does not set keeps its starting value: pairs among 23
    // persons in 365 days.
    std::function<void(Onderzoekvenster&)> zet;
    std::vector<std::string> verwacht;
};

class TheQuestionsWindowExplains : public testing::TestWithParam<Onderzoekstand> {};

TEST_P(TheQuestionsWindowExplains, TheQuestionAsked)
{
    Onderzoekvenster venster(",", [] { return 45296789u; });
    GetParam().zet(venster);
    const std::string uitleg = venster.Uitleg();
    for (const std::string& deel : GetParam().verwacht)
        EXPECT_TRUE(Bevat(uitleg, deel)) << deel << " in " << uitleg;
}

INSTANTIATE_TEST_SUITE_P(
    Onderzoekvenster, TheQuestionsWindowExplains,
    testing::Values(
        Onderzoekstand{"pairs_of_23",
                       [](Onderzoekvenster&) {},
                       {"niet pas bij 183, de helft van 365 dagen", "23 personen vormen 253 paren",
                        "hier " + KansTekst(ExacteKansZelfdeDag(Jaar(), 23, 2), ",")}},
        Onderzoekstand{"pairs_of_40",
                       [](Onderzoekvenster& v) { v.PersonenChange("40"); },
                       {"40 personen vormen 780 paren"}},
        Onderzoekstand{"three_on_one_day",
                       [](Onderzoekvenster& v) {
                           // The choice is an index and not a number of persons: 0 stands for two
                           // on one day, 1 for three.
                           v.ZelfdeChange(1);
                           v.PersonenChange("88");
                       },
                       {"pas 50 % vanaf 88 personen", "88 personen vormen 109.736 drietallen"}},
        Onderzoekstand{"my_birthday",
                       [](Onderzoekvenster& v) {
                           v.VraagChange(1);
                           v.PersonenChange("22");
                       },
                       {"pas 50 % vanaf 253 anderen", "22 in plaats van 253"}},
        Onderzoekstand{"the_first_shared_birthday",
                       [](Onderzoekvenster& v) { v.VraagChange(2); },
                       {"Elke staaf telt", "Gemiddeld zijn er 24,6 personen nodig"}},
        Onderzoekstand{"the_29th_of_february",
                       [](Onderzoekvenster& v) { v.JaarChange(2); },
                       {"29 februari", "23 personen vormen 253 paren"}},
        Onderzoekstand{"a_distribution_not_yet_read",
                       [](Onderzoekvenster& v) { v.JaarChange(6); },
                       {"23 personen vormen 253 paren", "Niet elke dag is even waarschijnlijk"}},
        Onderzoekstand{
            "our_class",
            [](Onderzoekvenster& v) {
                // The question is chosen before the birthdays are read. The expected chance uses
                // the year with 29 February, although none of the three dates needs it.
                v.VraagChange(3);
                v.VerjaardagenLezenClick("5 juni\n5 juni\n1 januari");
            },
            {"eigen klas",
             "een klas van 3 personen minstens één gedeelde verjaardag "
             "heeft, is " +
                 KansTekst(ExacteKansZelfdeDag(Jaar(Jaar::Soort::Schrikkel), 3, 2), ",")}}),
    [](const testing::TestParamInfo<Onderzoekstand>& info) { return info.param.name; });

} // namespace
