// SPDX-License-Identifier: GPL-3.0-or-later
#include "klasresultaat.h"
#include "naspeling.h"
#include "probability.h"
#include "verloop.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Status = Klasresultaat::Status;

// The code of a real run: its favourable groups as a replay counts them.
std::string Echt(std::int32_t aantal, std::int64_t groepen, std::uint32_t startZaad)
{
    return DeelcodeTekst({aantal, groepen, Naspelen(aantal, groepen, startZaad), startZaad});
}

// A start state whose run of that many groups lands inside or outside the 95 % band.
std::uint32_t StartMetUitkomst(std::int32_t aantal, std::int64_t groepen, bool binnen)
{
    const double kans = BerekenKans(aantal);
    // There is no upper limit, so the asked outcome must be possible for this size and number of
    // groups, or the loop does not end.
    for (std::uint32_t zaad = 1;; ++zaad) {
        const double procent =
            100.0 * static_cast<double>(Naspelen(aantal, groepen, zaad)) / static_cast<double>(groepen);
        const Band band = Band95(kans, static_cast<double>(groepen));
        // A percentage exactly on either edge counts as inside. Comparing the result with binnen
        // lets one loop serve both questions.
        if ((procent >= band.onder && procent <= band.boven) == binnen)
            return zaad;
    }
}

std::vector<Status> Statussen(const Klasresultaat& klas)
{
    std::vector<Status> statussen;
    for (const auto& regel : klas.Regels())
        statussen.push_back(regel.status);
    return statussen;
}

// Expects the replay to finish in a single call, so callers can read final statuses and totals at
// once. Texts passed here must stay below a billion birthdays.
Klasresultaat Nagerekend(const std::string& tekst)
{
    Klasresultaat klas;
    klas.VoegToe(tekst);
    EXPECT_TRUE(klas.Nareken(1'000'000'000));
    return klas;
}

TEST(Klasresultaat, EveryStatusOfAPastedList)
{
    const std::string a = Echt(23, 1000, 20261215u);
    // Same size and start state as a, but 1200 groups instead of 1000. The two runs begin with the
    // same groups, so counting both would count those groups twice; this one must become a double
    // although its text differs.
    const std::string laterVanA = Echt(23, 1200, 20261215u);
    const std::string b = Echt(23, 300, 4242u);
    const Deelcode echtC{25, 100, Naspelen(25, 100, 77u), 77u};
    // One favourable group too many: the code itself is readable, so only the replay can expose
    // it.
    const std::string vervalst = DeelcodeTekst({25, 100, echtC.gunstig + 1, 77u});
    const std::string teGroot = DeelcodeTekst({23, 10'000'001, 5'000'000, 1u});
    const std::string net = Echt(11, 10, 99u); // 10 groups, just small enough to replay
    std::string kapot = b;
    // Turns a final A into B and any other character into A, so the code is sure to differ from b
    // in its last place.
    kapot[kapot.size() - 1] = kapot.back() == 'A' ? 'B' : 'A';

    Klasresultaat klas;
    const auto nieuw = klas.VoegToe(a + "\n" + b + " " + a + " " + kapot + " " + vervalst + "\n" +
                                    teGroot + "\n" + laterVanA + " " + net);
    EXPECT_EQ(nieuw.eerste, 0u);
    EXPECT_EQ(nieuw.aantal, 8u);
    EXPECT_FALSE(nieuw.vol);
    // Before any replay only what needs none is settled.
    EXPECT_EQ(Statussen(klas),
              (std::vector{Status::WordtNagerekend, Status::WordtNagerekend,
                           Status::WordtNagerekend, Status::Onleesbaar, Status::WordtNagerekend,
                           Status::TeGroot, Status::WordtNagerekend, Status::WordtNagerekend}));
    // Each run is replayed once, however often it was pasted; the long one never.
    EXPECT_EQ(klas.TeNarekenen().size(), 5u);

    EXPECT_TRUE(klas.Nareken(1'000'000'000));
    // The doubles are the repeated a and the longer run from its start state. The latter was
    // replayed too, unlike the repeat, and still is not counted beside a.
    EXPECT_EQ(Statussen(klas),
              (std::vector{Status::Geteld, Status::Geteld, Status::Dubbel, Status::Onleesbaar,
                           Status::KloptNiet, Status::TeGroot, Status::Dubbel, Status::Geteld}));
    // Counted are a, b and net. Together the five parts account for all eight rows: 3 + 2 + 1 + 1
    // + 1.
    EXPECT_EQ(ToevoegSamenvatting(klas, nieuw),
              "3 codes geteld, 2 dubbel, 1 onleesbaar, 1 klopt niet, 1 te groot");
    EXPECT_TRUE(klas.TeNarekenen().empty());
}

TEST(Klasresultaat, SummaryOfOneToevoegenCountsOnlyItsOwnRows)
{
    const std::string a = Echt(23, 100, 1u);
    Klasresultaat klas = Nagerekend(a);
    // Row 0 already holds a, so the new rows start at 1. The pasted a is a double of that earlier
    // row, which itself must not appear in this summary.
    const auto nieuw = klas.VoegToe(a + " " + Echt(23, 100, 2u) + " " + Echt(23, 100, 3u) + " " +
                                    Echt(23, 100, 4u) + " 23-100-5-ABCDE-FGHJK");
    klas.Nareken(1'000'000'000);
    EXPECT_EQ(nieuw.eerste, 1u);
    EXPECT_EQ(ToevoegSamenvatting(klas, nieuw), "3 codes geteld, 1 dubbel, 1 onleesbaar");
    // Neither the words nor the time of day is taken for a code, so no row is added.
    EXPECT_EQ(ToevoegSamenvatting(klas, klas.VoegToe("geen codes hier, 14:02")),
              "Geen codes gevonden");
    // Without a replay the summary reports the row as waiting, in the singular for a single code.
    EXPECT_EQ(ToevoegSamenvatting(klas, klas.VoegToe(Echt(30, 10, 5u))), "1 code wordt nagerekend");
}

TEST(Klasresultaat, ReplaysInStepsOfTheGivenWork)
{
    Klasresultaat klas;
    klas.VoegToe(Echt(23, 1000, 1u) + " " + Echt(60, 500, 2u));
    // Starts at 1 because the last call, the one that returns true, does not enter the loop body.
    int stappen = 1;
    // The limit is the work of 100 groups of 23, so the first run of 1000 groups has to be spread
    // over several calls. Each call must take up where the previous one stopped, or the loop would
    // not end.
    while (!klas.Nareken(23 * 100))
        ++stappen;
    // 23,000 and 30,000 birthdays, no more than about 2300 at a time.
    EXPECT_GE(stappen, (23'000 + 30'000) / 2300);
    EXPECT_EQ(Statussen(klas), (std::vector{Status::Geteld, Status::Geteld}));
}

TEST(Klasresultaat, ResultsFromElsewhereSettleEveryCopyOfTheRun)
{
    const std::string a = Echt(23, 1000, 1u);
    Klasresultaat klas;
    klas.VoegToe(a + " " + a);
    // Two equal codes give one run to replay. The list is copied first, as the next call changes
    // what is still waiting.
    const std::vector<Deelcode> runs = klas.TeNarekenen();
    ASSERT_EQ(runs.size(), 1u);
    // Hands in a count obtained outside Nareken. It is matched to the rows by run, so both copies
    // are settled at once: the first as counted, the second as its double.
    klas.ZetNagerekend(runs[0], Naspelen(runs[0].aantal, runs[0].groepen, runs[0].startZaad));
    EXPECT_EQ(Statussen(klas), (std::vector{Status::Geteld, Status::Dubbel}));
    // A pasted copy of a run replayed before needs no replay again.
    klas.VoegToe(DeelcodeTekst(runs[0]));
    EXPECT_TRUE(klas.TeNarekenen().empty());
}

TEST(Klasresultaat, PoolsTheCountedCodesPerSize)
{
    const std::uint32_t binnen = StartMetUitkomst(23, 200, true);
    const std::uint32_t buiten = StartMetUitkomst(23, 20, false);
    const Deelcode r1{23, 200, Naspelen(23, 200, binnen), binnen};
    const Deelcode r2{23, 20, Naspelen(23, 20, buiten), buiten};
    const Deelcode r3{30, 500, Naspelen(30, 500, 8u), 8u};
    // Size 30 is pasted first, so the totals below show order by size and not order of pasting.
    // The wrong code of 50 groups and the second r1 must leave the totals untouched.
    Klasresultaat klas =
        Nagerekend(DeelcodeTekst(r3) + " " + DeelcodeTekst(r1) + " " + DeelcodeTekst(r2) + " " +
                   DeelcodeTekst({23, 50, 0, 12u}) + " " + DeelcodeTekst(r1));

    const std::vector<Klasresultaat::Totaal> totalen = klas.Totalen();
    ASSERT_EQ(totalen.size(), 2u);
    EXPECT_EQ(totalen[0].aantal, 23);
    EXPECT_EQ(totalen[0].codes, 2);
    // 200 + 20; the wrong code would add 50 and the repeated r1 another 200.
    EXPECT_EQ(totalen[0].groepen, 220);
    EXPECT_EQ(totalen[0].gunstig, r1.gunstig + r2.gunstig);
    EXPECT_DOUBLE_EQ(totalen[0].procent, 100.0 * static_cast<double>(r1.gunstig + r2.gunstig) / 220);
    EXPECT_DOUBLE_EQ(totalen[0].kans, BerekenKans(23));
    EXPECT_EQ(totalen[1].aantal, 30);
    EXPECT_EQ(totalen[1].codes, 1);
    EXPECT_EQ(klas.GrootsteAantal(), 30);

    const Teksttabel totaal = TotaalTabel(klas, ",");
    ASSERT_EQ(totaal.size(), 3u);
    EXPECT_EQ(totaal[0], (std::vector<std::string>{"n", "codes", "groepen", "gunstig", "percentage",
                                                   "P(n)", "band"}));
    EXPECT_EQ(totaal[1][2], "220");
    EXPECT_EQ(totaal[1][5], "50,7 %");
    // The pooled result is judged by the band at all 220 groups together, not by the bands of its
    // separate runs.
    const Band band = Band95(BerekenKans(23), 220);
    EXPECT_EQ(totaal[1][6], totalen[0].procent >= band.onder && totalen[0].procent <= band.boven
                                ? "binnen de band"
                                : "buiten de band");

    const std::string r1Procent = ProcTekst(100.0 * static_cast<double>(r1.gunstig) / 200, ",");
    const Teksttabel regels = KlasTabel(klas, ",");
    // Row 0 is the heading and row 1 is r3, so r1 is row 2. The table keeps the order of pasting,
    // unlike the totals.
    EXPECT_EQ(regels[2], (std::vector<std::string>{DeelcodeTekst(r1), "23", "200",
                                                   std::to_string(r1.gunstig), r1Procent,
                                                   "geteld"}));
    EXPECT_EQ(regels[4][5], "klopt niet");
    // Tabs stand between cells and a newline closes each row, the last one too. An empty last cell
    // still keeps its tab, so the columns stay aligned.
    EXPECT_EQ(TabGescheiden({{"a", "b"}, {"1", ""}}), "a\tb\n1\t\n");

    // r2 lies outside the funnel at its own 20 groups.
    EXPECT_EQ(TrechterTekst(klas, 23, ","),
              "n = 23: 2 runs, samen " + std::to_string(r1.gunstig + r2.gunstig) +
                  " van 220 groepen gunstig, " + ProcTekst(totalen[0].procent, ",") +
                  "; P(23) = 50,7 %; " + totaal[1][6] + "; 1 run buiten de trechter");
    // The first 17 characters end just after "sa", enough to show the singular "1 run" without
    // fixing the result itself.
    EXPECT_EQ(TrechterTekst(klas, 30, ".").substr(0, 17), "n = 30: 1 run, sa");
    EXPECT_EQ(TrechterTekst(klas, 40, ","), "n = 40: nog geen runs geteld");
}

TEST(Klasresultaat, PooledResultOutsideTheBand)
{
    const std::uint32_t buiten = StartMetUitkomst(23, 20, false);
    // With a single run the pooled result is that run, so it is outside the band and outside the
    // funnel at the same 20 groups.
    Klasresultaat klas = Nagerekend(Echt(23, 20, buiten));
    ASSERT_EQ(klas.Totalen().size(), 1u);
    EXPECT_FALSE(klas.Totalen()[0].binnenBand);
    EXPECT_EQ(TotaalTabel(klas, ",")[1][6], "buiten de band");
    EXPECT_TRUE(TrechterTekst(klas, 23, ",").ends_with("; buiten de band; 1 run buiten de trechter"));
}

TEST(Klasresultaat, RemovingACountedCodeCountsItsDoubleInstead)
{
    const std::string a = Echt(23, 100, 1u);
    const std::string b = Echt(23, 100, 2u);
    Klasresultaat klas = Nagerekend(a + " " + b + " " + a);
    // Rows are named by index. There are three, so 7 points at nothing and is ignored. Without row
    // 0 the last a has no earlier copy and becomes counted, with no new replay asked for.
    klas.Verwijder({0, 7});
    EXPECT_EQ(Statussen(klas), (std::vector{Status::Geteld, Status::Geteld}));
    EXPECT_EQ(klas.Regels()[1].tekst, a);
    klas.Wis();
    EXPECT_TRUE(klas.Regels().empty());
    EXPECT_TRUE(klas.Totalen().empty());
    // An empty list has no largest size, which is reported as no value instead of 0.
    EXPECT_FALSE(klas.GrootsteAantal());
}

TEST(Klasresultaat, HoldsAtMostTenThousandCodes)
{
    Klasresultaat klas;
    std::string codes;
    // Fills all places but one with codes that differ in start state. They are not replayed, so it
    // does not matter that their count of 0 may be wrong.
    for (std::uint32_t zaad = 0; zaad < Klasresultaat::kMaxCodes - 1; ++zaad)
        codes += DeelcodeTekst({23, 1, 0, zaad}) + "\n";
    EXPECT_FALSE(klas.VoegToe(codes).vol);
    // One place is left for two codes: the first takes it, the second is dropped and sets vol.
    // Unreadable codes take up a place as well.
    const auto vol = klas.VoegToe("23-1-0-AAAAA-AAAAA 23-1-0-BBBBB-BBBBB");
    EXPECT_TRUE(vol.vol);
    EXPECT_EQ(vol.aantal, 1u);
    EXPECT_EQ(klas.Regels().size(), Klasresultaat::kMaxCodes);
    EXPECT_EQ(ToevoegSamenvatting(klas, vol),
              "1 code onleesbaar. De lijst is vol: hoogstens 10000 codes, de rest is niet "
              "toegevoegd");
    // Start state 1 is already in the list, yet adding its code again still reports that the list
    // is full.
    EXPECT_TRUE(klas.VoegToe(DeelcodeTekst({23, 1, 0, 1u})).vol);
}

TEST(Klasresultaat, StoreKeepsEveryRowInOrder)
{
    const std::string a = Echt(23, 100, 1u);
    Klasresultaat klas = Nagerekend(a + " 23-1000-0-ABCDE-FGHJK " + a);
    const std::string bewaard = klas.BewaarTekst();
    // A heading with a format number, then the text of each row on its own line. Unreadable and
    // double rows are kept, but no statuses or replayed counts.
    EXPECT_EQ(bewaard, "Verjaardagsprobleem klascodes 1\n" + a + "\n23-1000-0-ABCDE-FGHJK\n" + a +
                           "\n");

    std::optional<Klasresultaat> terug = Klasresultaat::LeesBewaard(bewaard);
    ASSERT_TRUE(terug);
    // Both copies of a wait again, because a double is only settled once the run it repeats has
    // been replayed. The unreadable row needs no replay and is settled at once.
    EXPECT_EQ(Statussen(*terug),
              (std::vector{Status::WordtNagerekend, Status::Onleesbaar, Status::WordtNagerekend}));
    terug->Nareken(1'000'000'000);
    EXPECT_EQ(Statussen(*terug), Statussen(klas));
    EXPECT_EQ(KlasTabel(*terug, ","), KlasTabel(klas, ","));
    // Written on another system, with carriage returns.
    EXPECT_TRUE(Klasresultaat::LeesBewaard("Verjaardagsprobleem klascodes 1\r\n" + a + "\r\n"));
    EXPECT_TRUE(Klasresultaat::LeesBewaard("Verjaardagsprobleem klascodes 1\n"));
}

struct Beschadigd {
    const char* name;
    std::string tekst;
};

// A damaged store is refused as a whole; no rows are rescued from it.
class DamagedStores : public testing::TestWithParam<Beschadigd> {};

TEST_P(DamagedStores, AreNotRead)
{
    EXPECT_FALSE(Klasresultaat::LeesBewaard(GetParam().tekst));
}

// The repeated row is an unreadable code, which a store may hold. That makes the number of rows
// the only thing that can decide whether the text is read.
std::string VeleRegels(std::size_t aantal)
{
    std::string tekst = "Verjaardagsprobleem klascodes 1\n";
    for (std::size_t i = 0; i < aantal; ++i)
        tekst += "23-1-0-AAAAA-AAAAA\n";
    return tekst;
}

// The text with the control character needs its length of 38, 32 for the heading line and 6 for
// the row, as the zero byte would otherwise end the string early. The text cut short lacks its
// closing newline.
INSTANTIATE_TEST_SUITE_P(
    Klasresultaat, DamagedStores,
    testing::Values(Beschadigd{"empty", ""},
                    Beschadigd{"another_header", "Verjaardagsprobleem klascodes 2\n"},
                    Beschadigd{"foreign_file", "\x89PNG\r\n\x1a\n"},
                    Beschadigd{"cut_short", "Verjaardagsprobleem klascodes 1\n23-1000-50"},
                    Beschadigd{"empty_line", "Verjaardagsprobleem klascodes 1\n\n"},
                    Beschadigd{"control_character",
                               std::string("Verjaardagsprobleem klascodes 1\n23\0-1\n", 38)},
                    Beschadigd{"line_too_long",
                               "Verjaardagsprobleem klascodes 1\n" + std::string(65, 'A') + "\n"},
                    Beschadigd{"more_than_ten_thousand_rows",
                               VeleRegels(Klasresultaat::kMaxCodes + 1)}),
    ParamName{});

TEST(Klasresultaat, TenThousandRowsAreAFullStore)
{
    // The other side of the limit: exactly kMaxCodes rows are read, while the damaged store with
    // one row more is refused.
    EXPECT_TRUE(Klasresultaat::LeesBewaard(VeleRegels(Klasresultaat::kMaxCodes)));
}

} // namespace
