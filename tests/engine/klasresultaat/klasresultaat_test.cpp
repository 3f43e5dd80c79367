// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcodes_lezen.h"
#include "engine/deelcode/naspeelrij.h"
#include "engine/deelcode/naspeling.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "engine/klasresultaat/klasteksten.h"
#include "engine/verloop/verloopvenster.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Status = Klasresultaat::Status;

// The code of a real run: its favourable groups as a replay counts them.
std::string Echt(std::int32_t aantal, std::int64_t groepen, std::uint32_t startZaad)
{
    // The fields are size, groups, favourable groups and start state. Because the favourable count
    // comes from Naspelen itself, a later replay agrees with the claim; the forged codes in these
    // tests are built by changing that one field.
    return DeelcodeTekst({aantal, groepen, Naspelen(aantal, groepen, startZaad), startZaad});
}

// A start state whose run of that many groups lands inside or outside the 95 % band.
std::uint32_t StartMetUitkomst(std::int32_t aantal, std::int64_t groepen, bool binnen)
{
    // The band depends only on the size and the number of groups, so just the percentage changes
    // from one start state to the next.
    const double kans = BerekenKans(aantal);
    // The search has no upper limit and ends only when a fitting start state exists, so callers
    // must ask for an outcome that can occur. With 20 groups of 23 persons, for example, a result
    // outside the band is uncommon but soon found.
    for (std::uint32_t zaad = 1;; ++zaad) {
        const double procent = 100.0 * static_cast<double>(Naspelen(aantal, groepen, zaad)) /
                               static_cast<double>(groepen);
        const Band band = Band95(kans, static_cast<double>(groepen));
        if ((procent >= band.onder && procent <= band.boven) == binnen)
            return zaad;
    }
}

// Keeps the order of the rows, which is the order of pasting, so a test can compare the whole list
// at once.
std::vector<Status> Statussen(const Klasresultaat& klas)
{
    std::vector<Status> statussen;
    for (const auto& regel : klas.Regels())
        statussen.push_back(regel.status);
    return statussen;
}

// Pastes the text and replays everything in a single call. The work allowed is far more than these
// tests need, and the check on the result makes sure no row is still waiting when the caller looks
// at statuses or totals.
Klasresultaat Nagespeeld(const std::string& tekst)
{
    Klasresultaat klas;
    klas.VoegToe(tekst);
    EXPECT_TRUE(klas.Naspeel(1'000'000'000));
    return klas;
}

// A cell is addressed by column and then row, so reading one row means varying the first argument.
std::vector<std::string> Rij(const TextTable& tabel, int rij)
{
    std::vector<std::string> cellen;
    for (int kolom = 0; kolom < tabel.columns(); ++kolom)
        cellen.emplace_back(tabel.cell(kolom, rij));
    return cellen;
}

TEST(Klasresultaat, EveryStatusOfAPastedList)
{
    const std::string a = Echt(23, 1000, 20261215u);
    // Same size and start state as the first code, so this is the same run shared again after 200
    // more groups.
    const std::string laterVanA = Echt(23, 1200, 20261215u);
    const std::string b = Echt(23, 300, 4242u);
    const Deelcode echtC{25, 100, Naspelen(25, 100, 77u), 77u};
    // Claims one favourable group more than the replay finds. The code itself is well formed, so
    // only a replay can expose it.
    const std::string vervalst = DeelcodeTekst({25, 100, echtC.gunstig + 1, 77u});
    // Its claimed count need not be right: the number of groups alone settles the status, before
    // any replay.
    const std::string teGroot = DeelcodeTekst({23, 10'000'001, 5'000'000, 1u});
    const std::string net = Echt(11, 10, 99u); // 10 groups, just small enough to replay
    std::string kapot = b;
    // Swaps the last character for another letter, choosing B when it already was an A, so that
    // the text really changes and no longer reads as a code.
    kapot[kapot.size() - 1] = kapot.back() == 'A' ? 'B' : 'A';

    Klasresultaat klas;
    // Rows 0 to 7 are the run after 1000 groups, the second run, the first code again, the broken
    // one, the forged one, the oversized one, the longer share and the run of ten groups. Spaces
    // and line feeds both separate codes.
    const auto nieuw = klas.VoegToe(a + "\n" + b + " " + a + " " + kapot + " " + vervalst + "\n" +
                                    teGroot + "\n" + laterVanA + " " + net);
    // The returned range, first row and number of rows, is what the summary uses further on.
    EXPECT_EQ(nieuw.eerste, 0u);
    EXPECT_EQ(nieuw.aantal, 8u);
    EXPECT_FALSE(nieuw.vol);
    // Before any replay only what needs none is settled.
    EXPECT_EQ(Statussen(klas),
              (std::vector{Status::WordtNagerekend, Status::WordtNagerekend,
                           Status::WordtNagerekend, Status::Onleesbaar, Status::WordtNagerekend,
                           Status::TeGroot, Status::WordtNagerekend, Status::WordtNagerekend}));
    // Each code is replayed once, however often it was pasted; the long one never.
    EXPECT_EQ(klas.TeNaspelen().size(), 5u);
    // Five codes wait here: the repeated one counts once, and the broken and oversized ones need
    // no replay.
    EXPECT_FALSE(klas.AllesNagespeeld());

    EXPECT_TRUE(klas.Naspeel(1'000'000'000));
    // A's share after 1200 groups counts; its share after 1000 is replaced by it.
    EXPECT_EQ(Statussen(klas),
              (std::vector{Status::Vervangen, Status::Geteld, Status::Vervangen, Status::Onleesbaar,
                           Status::KloptNiet, Status::TeGroot, Status::Geteld, Status::Geteld}));
    // Both copies of the 1000-group share are reported as replaced. The second is not called a
    // double, because neither of them counts any more.
    EXPECT_EQ(ToevoegSamenvatting(klas, nieuw),
              "3 codes geteld, 2 vervangen, 1 onleesbaar, 1 klopt niet, 1 te groot");
    EXPECT_TRUE(klas.TeNaspelen().empty());
    EXPECT_TRUE(klas.AllesNagespeeld());
}

// The two lists run in parallel: the status at a position belongs to the share pasted at that
// position.
struct Volgorde {
    const char* name;
    std::vector<std::int64_t> groepen; // shares of one run, in the order pasted
    std::vector<Status> statussen;
};

class SharesOfOneRun : public testing::TestWithParam<Volgorde> {};

// The class total holds each run once, at the most groups it was shared after, whatever the
// order of the shares in the chat.
TEST_P(SharesOfOneRun, CountTheLongestOnce)
{
    std::string tekst;
    // Size and start state stay fixed while the number of groups varies, which makes the codes
    // shares of one run rather than separate runs.
    for (std::int64_t groepen : GetParam().groepen)
        tekst += Echt(25, groepen, 31337u) + "\n";
    const Klasresultaat klas = Nagespeeld(tekst);
    EXPECT_EQ(Statussen(klas), GetParam().statussen);
    const std::int64_t langste =
        *std::max_element(GetParam().groepen.begin(), GetParam().groepen.end());
    ASSERT_EQ(klas.Totalen().size(), 1u);
    // The longest share alone forms the total. In the last case adding up the shares would give
    // 500 + 1100 + 100 + 1100 = 2800 groups, while 1100 is expected.
    EXPECT_EQ(klas.Totalen()[0].groepen, langste);
    EXPECT_EQ(klas.Totalen()[0].gunstig, Naspelen(25, langste, 31337u));
}

// Between equal shares the first one pasted counts and a later one is a double; a shorter share is
// replaced whether it comes before or after the longer one.
INSTANTIATE_TEST_SUITE_P(
    Klasresultaat, SharesOfOneRun,
    testing::Values(Volgorde{"shorter_first", {100, 1100}, {Status::Vervangen, Status::Geteld}},
                    Volgorde{"longer_first", {1100, 100}, {Status::Geteld, Status::Vervangen}},
                    Volgorde{"the_same_twice", {100, 100}, {Status::Geteld, Status::Dubbel}},
                    Volgorde{
                        "three_shares_and_a_double",
                        {500, 1100, 100, 1100},
                        {Status::Vervangen, Status::Geteld, Status::Vervangen, Status::Dubbel}}),
    ParamName{});

TEST(Klasresultaat, AForgedLongerShareDoesNotReplaceAnHonestOne)
{
    const std::string eerlijk = Echt(25, 100, 5u);
    // The claim is one too high, so the replay of 1100 groups rejects it. Only a share that checks
    // out may replace a shorter one; otherwise anybody could push a real result out of the total
    // with an invented code.
    const std::string vervalst = DeelcodeTekst({25, 1100, Naspelen(25, 1100, 5u) + 1, 5u});
    const Klasresultaat klas = Nagespeeld(eerlijk + " " + vervalst);
    EXPECT_EQ(Statussen(klas), (std::vector{Status::Geteld, Status::KloptNiet}));
}

TEST(Klasresultaat, SharesOfARunWaitUntilEachIsReplayed)
{
    const std::string kort = Echt(25, 100, 5u);
    // Carries its true count, so it can serve both as the pasted code and as the result handed in
    // later. For the short share the run is handed in with a count of 0, which shows that the run
    // is found without its claim.
    const Deelcode lang{25, 1100, Naspelen(25, 1100, 5u), 5u};
    Klasresultaat klas;
    klas.VoegToe(kort + " " + DeelcodeTekst(lang));
    // The short one checked, the long one not yet: which one counts is not known yet.
    klas.ZetNagespeeld({25, 100, 0, 5u}, Naspelen(25, 100, 5u));
    EXPECT_EQ(Statussen(klas), (std::vector{Status::WordtNagerekend, Status::WordtNagerekend}));
    // Counting the short share already would make the class total jump once the long one replaces
    // it, so the run stays out of the totals until both are settled.
    EXPECT_TRUE(klas.Totalen().empty());
    klas.ZetNagespeeld(lang, lang.gunstig);
    EXPECT_EQ(Statussen(klas), (std::vector{Status::Vervangen, Status::Geteld}));
}

std::vector<std::string> Namen(const Klasresultaat& klas)
{
    std::vector<std::string> namen;
    for (const auto& regel : klas.Regels())
        namen.push_back(regel.naam);
    return namen;
}

// Turns a table into plain nested lists, so that two tables can be compared in full and a
// difference is printed cell by cell.
std::vector<std::vector<std::string>> Cellen(const TextTable& tabel)
{
    std::vector<std::vector<std::string>> cellen;
    for (int rij = 0; rij < tabel.rows(); ++rij)
        cellen.push_back(Rij(tabel, rij));
    return cellen;
}

// Each row keeps the name of whoever sent it, codes and refused pieces alike; a longer share of
// the same run replaces a student's row as without names, and neither row loses its name; the
// same run shared again without a name is still its sender's.
TEST(Klasresultaat, EachRowKeepsItsSendersName)
{
    // The first two are shares of one run, after 100 and 1100 groups; the third is a different run
    // with a sender of its own.
    const std::string kort = Echt(25, 100, 5u);
    const std::string lang = Echt(25, 1100, 5u);
    const std::string ander = Echt(23, 100, 1u);
    std::string kapot = ander;
    kapot.back() = kapot.back() == 'A' ? 'B' : 'A';

    // Two layouts of a chat are mixed here: date, time and name on the line of the code, and a
    // name with a time on the line above it.
    Klasresultaat klas =
        Nagespeeld("04-01-2027 10:02 - Anouk: " + kort + "\n" + "04-01-2027 10:05 - Eva: " + kapot +
                   "\n" + "Bram de Vries 10:07\n" + ander + "\n");
    // A third layout, with the date and time in brackets. The short code on the last line has no
    // name, yet its row gets Anouk's because the run is already known as hers.
    klas.VoegToe("[04-01-2027 11:30:02] Anouk: " + lang + "\n" + kort);
    klas.Naspeel(1'000'000'000);
    EXPECT_EQ(Namen(klas),
              (std::vector<std::string>{"Anouk", "Eva", "Bram de Vries", "Anouk", "Anouk"}));
    EXPECT_EQ(Statussen(klas), (std::vector{Status::Vervangen, Status::Onleesbaar, Status::Geteld,
                                            Status::Geteld, Status::Vervangen}));

    // The totals and the funnel are those of the same codes without names.
    const Klasresultaat zonderNamen =
        Nagespeeld(kort + "\n" + kapot + "\n" + ander + "\n" + lang + "\n" + kort);
    // The same five pieces are pasted without names and in the same order, so the rows can be
    // compared one to one.
    EXPECT_EQ(Statussen(zonderNamen), Statussen(klas));
    EXPECT_EQ(Cellen(TotaalTabel(klas, ",")), Cellen(TotaalTabel(zonderNamen, ",")));
    EXPECT_EQ(TrechterTekst(klas, 25, ","), TrechterTekst(zonderNamen, 25, ","));
    EXPECT_EQ(klas.GeteldeRuns(25), zonderNamen.GeteldeRuns(25));

    // Removing a row takes its name with it.
    klas.Verwijder({0});
    // The remaining rows move up by one. Since the table has a heading in row 0, Eva's row is now
    // number 0 in the list and number 1 in the table.
    EXPECT_EQ(Namen(klas), (std::vector<std::string>{"Eva", "Bram de Vries", "Anouk", "Anouk"}));
    // The table shows each name beside its code.
    const TextTable tabel = KlasTabel(klas, ",");
    EXPECT_EQ(tabel.cell(0, 0), "naam");
    EXPECT_EQ(tabel.cell(0, 1), "Eva");
    // A refused piece is shown exactly as it was pasted, so the teacher can find it again in the
    // chat.
    EXPECT_EQ(tabel.cell(1, 1), kapot);
    EXPECT_EQ(tabel.cell(6, 1), "onleesbaar");
}

// A name as the teacher types it is kept as one line, without blanks at its ends and never cut
// inside a character.
TEST(Klasresultaat, ANameIsKeptAsOneLine)
{
    EXPECT_EQ(Klasresultaat::SchoneNaam("  Anouk  "), "Anouk");
    // A tab and a line feed inside the name each become a space, and the carriage return at the
    // end disappears. This matters for storing, where tabs separate fields and line feeds separate
    // rows.
    EXPECT_EQ(Klasresultaat::SchoneNaam("Bram\tde\nVries\r"), "Bram de Vries");
    EXPECT_EQ(Klasresultaat::SchoneNaam(" \t "), "");
    // The two bytes of the accented letter lie on either side of the limit. Cutting at exactly
    // kMaxNaam bytes would keep half a character, so the whole letter is dropped, and what follows
    // it as well.
    const std::string lang = std::string(Klasresultaat::kMaxNaam - 1, 'a') + "\xc3\xa9" + "bc";
    EXPECT_EQ(Klasresultaat::SchoneNaam(lang), std::string(Klasresultaat::kMaxNaam - 1, 'a'));

    Klasresultaat klas = Nagespeeld("Anouk: " + Echt(23, 100, 1u));
    // A name set by hand passes through the same cleaning as one from a chat.
    klas.ZetNaam(0, "  Anouk B. ");
    // There is only row 0, so this call must change nothing.
    klas.ZetNaam(5, "niemand");
    EXPECT_EQ(Namen(klas), (std::vector<std::string>{"Anouk B."}));
}

TEST(Klasresultaat, SummaryOfOneToevoegenCountsOnlyItsOwnRows)
{
    const std::string a = Echt(23, 100, 1u);
    Klasresultaat klas = Nagespeeld(a);
    // Adds five rows, starting at row 1: a copy of the code already there, three new runs and a
    // piece whose check letters do not fit.
    const auto nieuw = klas.VoegToe(a + " " + Echt(23, 100, 2u) + " " + Echt(23, 100, 3u) + " " +
                                    Echt(23, 100, 4u) + " 23-100-5-ABCDE-FGHJK");
    klas.Naspeel(1'000'000'000);
    EXPECT_EQ(nieuw.eerste, 1u);
    // The list now holds four counted codes, but the one from the earlier paste lies outside the
    // range and is left out of the summary.
    EXPECT_EQ(ToevoegSamenvatting(klas, nieuw), "3 codes geteld, 1 dubbel, 1 onleesbaar");
    // A time contains digits but is no code and no refused piece either, so the range is empty and
    // the message is a different one.
    EXPECT_EQ(ToevoegSamenvatting(klas, klas.VoegToe("geen codes hier, 14:02")),
              "Geen codes gevonden");
    // No replay follows this paste, so the summary reports the code as waiting, in the singular.
    EXPECT_EQ(ToevoegSamenvatting(klas, klas.VoegToe(Echt(30, 10, 5u))), "1 code wordt nagerekend");
}

TEST(Klasresultaat, ReplaysInStepsOfTheGivenWork)
{
    Klasresultaat klas;
    klas.VoegToe(Echt(23, 1000, 1u) + " " + Echt(60, 500, 2u));
    // Starts at 1 because the call that finishes the work ends the loop without passing through
    // its body.
    int stappen = 1;
    // The work is measured in birthdays drawn: 23 times 100 is the cost of 100 groups of 23
    // persons.
    while (!klas.Naspeel(23 * 100))
        ++stappen;
    // 23,000 and 30,000 birthdays, no more than about 2300 at a time.
    EXPECT_GE(stappen, (23'000 + 30'000) / 2300);
    EXPECT_EQ(Statussen(klas), (std::vector{Status::Geteld, Status::Geteld}));
}

TEST(Klasresultaat, ShortRunsAreCheckedBeforeLongOnes)
{
    // Long runs pasted first, some of them forged, then an honest short one: the short one is
    // checked after a small part of the long ones' work.
    Klasresultaat klas;
    std::string lang;
    // Each of these costs 200,000 × 23 = 4,600,000 birthdays and claims exactly half of its groups
    // as favourable, without having been replayed.
    for (std::uint32_t zaad = 1; zaad <= 5; ++zaad)
        lang += DeelcodeTekst({23, 200'000, 100'000, zaad}) + "\n";
    klas.VoegToe(lang);
    const auto kort = klas.VoegToe(Echt(23, 100, 77u));
    // Enough for 1000 groups, ten times the short run and only a thousandth of the long ones
    // together. In order of pasting the short run would not be reached.
    klas.Naspeel(23 * 1000);
    // Wacht looks only at the range given, so it can say that this paste is settled while the rest
    // of the list is still being replayed.
    EXPECT_FALSE(klas.Wacht(kort.eerste, kort.aantal));
    EXPECT_EQ(klas.Regels()[kort.eerste].status, Status::Geteld);
    EXPECT_FALSE(klas.AllesNagespeeld());
}

// A long run replayed in many steps gives the count of the run replayed at once: a step that
// stops short or draws one group too many marks an honest code "klopt niet".
TEST(Klasresultaat, AnHonestLongRunChecksOutInSteps)
{
    // The run takes 4,600,000 birthdays, so at 1,234,567 a step it needs about four calls.
    const std::string lang = Echt(23, 200'000, 424242u);
    Klasresultaat klas;
    klas.VoegToe(lang);
    int stappen = 0;
    // The step is not a multiple of 23, so its limit falls inside a group. The state between two
    // calls has to be kept such that no group is lost or drawn twice.
    while (!klas.Naspeel(1'234'567))
        ++stappen;
    EXPECT_GT(stappen, 2);
    EXPECT_EQ(Statussen(klas), (std::vector{Status::Geteld}));
}

TEST(Klasresultaat, ResultsFromElsewhereSettleEveryCopyOfTheRun)
{
    const std::string a = Echt(23, 1000, 1u);
    Klasresultaat klas;
    klas.VoegToe(a + " " + a);
    // Two rows, one run: the list of work to be done elsewhere holds each run once.
    const std::vector<Deelcode> runs = klas.TeNaspelen();
    ASSERT_EQ(runs.size(), 1u);
    klas.ZetNagespeeld(runs[0], Naspelen(runs[0].aantal, runs[0].groepen, runs[0].startZaad));
    // One result settles both copies, and the usual rule then decides between them: the first
    // counts, the second is a double.
    EXPECT_EQ(Statussen(klas), (std::vector{Status::Geteld, Status::Dubbel}));
    // A pasted copy of a run replayed before needs no replay again.
    klas.VoegToe(DeelcodeTekst(runs[0]));
    // The result is remembered per run, so the new row is settled as soon as it is pasted.
    EXPECT_TRUE(klas.TeNaspelen().empty());
    EXPECT_TRUE(klas.Naspeel(1)); // nothing left in the queue either
}

TEST(Klasresultaat, PoolsTheCountedCodesPerSize)
{
    // The seeds are searched for rather than written down, so the tests keep their meaning if the
    // drawing of birthdays changes.
    const std::uint32_t binnen = StartMetUitkomst(23, 200, true);
    const std::uint32_t buiten = StartMetUitkomst(23, 20, false);
    const Deelcode r1{23, 200, Naspelen(23, 200, binnen), binnen};
    const Deelcode r2{23, 20, Naspelen(23, 20, buiten), buiten};
    const Deelcode r3{30, 500, Naspelen(30, 500, 8u), 8u};
    // Rows 0 to 4 are the run of 30 persons, the two runs of 23, a code claiming 0 favourable out
    // of 50 groups, and the first run of 23 once more. The last two must leave no trace in the
    // totals.
    Klasresultaat klas =
        Nagespeeld(DeelcodeTekst(r3) + " " + DeelcodeTekst(r1) + " " + DeelcodeTekst(r2) + " " +
                   DeelcodeTekst({23, 50, 0, 12u}) + " " + DeelcodeTekst(r1));

    const std::vector<Klasresultaat::Totaal> totalen = klas.Totalen();
    ASSERT_EQ(totalen.size(), 2u);
    // The totals are in order of size, although the code for 30 persons was pasted first.
    EXPECT_EQ(totalen[0].aantal, 23);
    EXPECT_EQ(totalen[0].codes, 2);
    // 200 + 20 groups; the 50 groups of the false claim and the 200 of the double are not in it.
    EXPECT_EQ(totalen[0].groepen, 220);
    EXPECT_EQ(totalen[0].gunstig, r1.gunstig + r2.gunstig);
    // The percentage follows from the added counts and is not the mean of the two percentages, so
    // the run of 200 groups weighs ten times as much as the run of 20.
    EXPECT_DOUBLE_EQ(totalen[0].procent,
                     100.0 * static_cast<double>(r1.gunstig + r2.gunstig) / 220);
    EXPECT_DOUBLE_EQ(totalen[0].kans, BerekenKans(23));
    EXPECT_EQ(totalen[1].aantal, 30);
    EXPECT_EQ(totalen[1].codes, 1);
    EXPECT_EQ(klas.GrootsteAantal(), 30);

    const TextTable totaal = TotaalTabel(klas, ",");
    ASSERT_EQ(totaal.rows(), 3);
    EXPECT_EQ(Rij(totaal, 0), (std::vector<std::string>{"n", "codes", "groepen", "gunstig",
                                                        "percentage", "P(n)", "band"}));
    EXPECT_EQ(totaal.cell(2, 1), "220");
    EXPECT_EQ(totaal.cell(5, 1), "50,7 %");
    // The total is judged by the band for 220 groups, which is narrower than the band for either
    // run alone.
    const Band band = Band95(BerekenKans(23), 220);
    EXPECT_EQ(totaal.cell(6, 1),
              totalen[0].procent >= band.onder && totalen[0].procent <= band.boven
                  ? "binnen de band"
                  : "buiten de band");

    const std::string r1Procent = ProcTekst(100.0 * static_cast<double>(r1.gunstig) / 200, ",");
    const TextTable regels = KlasTabel(klas, ",");
    // Table row 2 is list row 1, because of the heading. The first cell is empty since no name was
    // pasted with the code.
    EXPECT_EQ(Rij(regels, 2),
              (std::vector<std::string>{"", DeelcodeTekst(r1), "23", "200",
                                        std::to_string(r1.gunstig), r1Procent, "geteld"}));
    EXPECT_EQ(regels.cell(6, 4), "klopt niet");
    // Only row 2 is selected, but the heading comes along, so pasted text still says what its
    // columns mean.
    EXPECT_EQ(TabGescheiden(TotaalTabel(klas, "."), {2}),
              "n\tcodes\tgroepen\tgunstig\tpercentage\tP(n)\tband\n30\t1\t500\t" +
                  std::to_string(r3.gunstig) + "\t" + ProcTekst(totalen[1].procent, ".") +
                  "\t70.6 %\t" + std::string(totaal.cell(6, 2)) + "\n");

    // r2 lies outside the funnel at its own 20 groups.
    EXPECT_EQ(TrechterTekst(klas, 23, ","),
              "n = 23: 2 reeksen, samen " + std::to_string(r1.gunstig + r2.gunstig) +
                  " van 220 groepen gunstig, " + ProcTekst(totalen[0].procent, ",") +
                  "; P(23) = 50,7 %; " + std::string(totaal.cell(6, 1)) +
                  "; 1 reeks buiten de trechter");
    // One run takes the singular "reeks"; the first 19 characters are enough to see that.
    EXPECT_EQ(TrechterTekst(klas, 30, ".").substr(0, 19), "n = 30: 1 reeks, sa");
    // A size without counted codes gets a sentence of its own, which avoids a percentage of zero
    // groups.
    EXPECT_EQ(TrechterTekst(klas, 40, ","), "n = 40: nog geen reeksen geteld");
}

// A screen reader reads a table row cell by cell; each cell says what its number counts.
TEST(Klasteksten, ARowReadAloudSaysWhatEachNumberIs)
{
    const Deelcode run{23, 1000, Naspelen(23, 1000, 11u), 11u};
    // The three pieces follow one name on one line, so all three rows belong to Anouk, including
    // the piece that cannot be read.
    const Klasresultaat klas = Nagespeeld("Anouk: " + DeelcodeTekst(run) + " " +
                                          Echt(23, 500, 12u) + " 23-5-9-ABCDE-FGHJK");
    // The function that speaks a cell gets only the column and the text of the cell. It is a
    // generic parameter so that the same loop serves both tables.
    const auto voorgelezen = [](const TextTable& tabel, int rij, auto voorlees) {
        std::vector<std::string> cellen;
        for (int kolom = 0; kolom < tabel.columns(); ++kolom)
            cellen.push_back(voorlees(kolom, tabel.cell(kolom, rij)));
        return cellen;
    };

    const Klasresultaat::Totaal totaal = klas.Totalen().front();
    const TextTable totalen = TotaalTabel(klas, ",");
    // Read aloud, 1000 + 500 groups become "1.500 groepen", with a point between the thousands
    // that the cell itself does not have.
    EXPECT_EQ(
        voorgelezen(totalen, 1, TotaalTabelVoorleesTekst),
        (std::vector<std::string>{"groepsgrootte 23", "2 codes", "1.500 groepen",
                                  std::to_string(totaal.gunstig) + " gunstig",
                                  "klas samen " + ProcTekst(totaal.procent, ",") + " gunstig",
                                  "theoretische kans 50,7 %", std::string(totalen.cell(6, 1))}));

    const TextTable regels = KlasTabel(klas, ",");
    // The code is spelled out character by character. Its percentage is the count divided by 10,
    // which equals 100 × count / 1000 groups.
    EXPECT_EQ(voorgelezen(regels, 1, KlasTabelVoorleesTekst),
              (std::vector<std::string>{
                  "Anouk", GespeldeCode(DeelcodeTekst(run)), "groepsgrootte 23", "1.000 groepen",
                  std::to_string(run.gunstig) + " gunstig",
                  ProcTekst(static_cast<double>(run.gunstig) / 10.0, ",") + " gunstig", "geteld"}));
    // A piece that reads as no code has no numbers to read.
    EXPECT_EQ(voorgelezen(regels, 3, KlasTabelVoorleesTekst),
              (std::vector<std::string>{"Anouk",
                                        "23 streepje 5 streepje 9 streepje A B C D E "
                                        "streepje F G H J K",
                                        "", "", "", "", "onleesbaar"}));
}

// A case names the table, the column and the text of one cell, so unusual texts can be tried
// without building a list that produces them.
struct Voorlezing {
    const char* name;
    bool totaal; // a cell of Totaaltabel, else of Klastabel
    int kolom;
    const char* cel;
    const char* gesproken;
};

class SpokenCells : public testing::TestWithParam<Voorlezing> {};

TEST_P(SpokenCells, SayWhatTheyCount)
{
    const Voorlezing& geval = GetParam();
    // The column number means something different in each table: column 1 holds the number of
    // codes in one and the code itself in the other.
    EXPECT_EQ(geval.totaal ? TotaalTabelVoorleesTekst(geval.kolom, geval.cel)
                           : KlasTabelVoorleesTekst(geval.kolom, geval.cel),
              geval.gesproken);
}

// The cases cover the singular at exactly 1, the plural or fixed form elsewhere, and columns whose
// text is read as it stands. An empty cell stays silent, because a word such as "gunstig" without
// a number would tell the listener nothing.
INSTANTIATE_TEST_SUITE_P(
    Klasteksten, SpokenCells,
    testing::Values(
        Voorlezing{"one_code", true, 1, "1", "1 code"},
        Voorlezing{"ten_codes", true, 1, "10", "10 codes"},
        Voorlezing{"one_group", true, 2, "1", "1 groep"},
        Voorlezing{"no_favourable_group", true, 3, "0", "0 gunstig"},
        Voorlezing{"pooled_percentage", true, 4, "100,0 %", "klas samen 100,0 % gunstig"},
        Voorlezing{"chance_of_the_size", true, 5, "0,0 %", "theoretische kans 0,0 %"},
        Voorlezing{"outside_the_band", true, 6, "buiten de band", "buiten de band"},
        Voorlezing{"empty_total_cell", true, 4, "", ""},
        Voorlezing{"run_of_one_group", false, 3, "1", "1 groep"},
        Voorlezing{"run_percentage", false, 5, "49,9 %", "49,9 % gunstig"},
        Voorlezing{"code_in_lower_case", false, 1, "23-1-1-abcde-fghjk",
                   "23 streepje 1 streepje 1 streepje a b c d e streepje f g h j k"},
        Voorlezing{"status_as_it_stands", false, 6, "wordt nagerekend", "wordt nagerekend"},
        Voorlezing{"name_as_it_stands", false, 0, "Bram de Vries", "Bram de Vries"},
        Voorlezing{"empty_name_cell", false, 0, "", ""},
        Voorlezing{"empty_code_cell", false, 1, "", ""}),
    ParamName());

struct Rand {
    const char* name;
    std::int32_t aantal;
    std::int64_t groepen;
    std::uint32_t zaad;
    double procent; // the run's share of favourable groups, at the band's clamped edge
};

class BandEdges : public testing::TestWithParam<Rand> {};

// Where P(n) is 0 or nearly 1 the band is clamped to 0 % or 100 %, and a run lying exactly on
// that edge lies within it.
TEST_P(BandEdges, ARunOnTheClampedEdgeIsWithinTheBand)
{
    const Rand& rand = GetParam();
    const Klasresultaat klas = Nagespeeld(Echt(rand.aantal, rand.groepen, rand.zaad));
    ASSERT_EQ(klas.Totalen().size(), 1u);
    // Exact comparison works here because 0 out of 50 and 20 out of 20 give percentages without a
    // rounding error. It also confirms that the run really lies on the edge before the band is
    // tested.
    ASSERT_EQ(klas.Totalen()[0].procent, rand.procent);
    // A comparison that left out the edges would put these runs outside the band, although no
    // result could lie closer to the expected chance of 0.
    EXPECT_TRUE(klas.Totalen()[0].binnenBand);
    EXPECT_EQ(TotaalTabel(klas, ",").cell(6, 1), "binnen de band");
    EXPECT_TRUE(TrechterTekst(klas, rand.aantal, ",")
                    .ends_with("; binnen de band; geen reeksen buiten de trechter"));
}

// A start state whose run of 20 groups of 60 is favourable in every group.
std::uint32_t AllesGunstig()
{
    // With 60 persons a group is favourable in 99.4 % of cases, so all 20 are in roughly 89 % of
    // the runs and the search ends after a few start states.
    for (std::uint32_t zaad = 1;; ++zaad) {
        if (Naspelen(60, 20, zaad) == 20)
            return zaad;
    }
}

// The search for the third start state is done while the cases are being made, before a test body
// runs.
INSTANTIATE_TEST_SUITE_P(Klasresultaat, BandEdges,
                         testing::Values(Rand{"one_person_never_shares", 1, 50, 3u, 0.0},
                                         Rand{"nobody_at_all", 0, 10, 3u, 0.0},
                                         Rand{"sixty_persons_always_share", 60, 20, AllesGunstig(),
                                              100.0}),
                         ParamName{});

TEST(Klasresultaat, PooledResultOutsideTheBand)
{
    // Twenty groups are few, so the band is wide and the result has to be far off to fall outside
    // it.
    const std::uint32_t buiten = StartMetUitkomst(23, 20, false);
    Klasresultaat klas = Nagespeeld(Echt(23, 20, buiten));
    ASSERT_EQ(klas.Totalen().size(), 1u);
    // With a single run the total and the run are the same result, so the band and the funnel must
    // give the same verdict.
    EXPECT_FALSE(klas.Totalen()[0].binnenBand);
    EXPECT_EQ(TotaalTabel(klas, ",").cell(6, 1), "buiten de band");
    EXPECT_TRUE(
        TrechterTekst(klas, 23, ",").ends_with("; buiten de band; 1 reeks buiten de trechter"));
}

TEST(Klasresultaat, RemovingACountedCodeCountsItsDoubleInstead)
{
    const std::string a = Echt(23, 100, 1u);
    const std::string b = Echt(23, 100, 2u);
    Klasresultaat klas = Nagespeeld(a + " " + b + " " + a);
    // Row 7 does not exist and is passed over, while row 0 is removed all the same.
    klas.Verwijder({0, 7});
    // The last row was a double until now. With the first copy gone it counts, and it needs no new
    // replay because the result belongs to the run.
    EXPECT_EQ(Statussen(klas), (std::vector{Status::Geteld, Status::Geteld}));
    EXPECT_EQ(klas.Regels()[1].tekst, a);
    klas.Wis();
    EXPECT_TRUE(klas.Regels().empty());
    EXPECT_TRUE(klas.Totalen().empty());
    // An empty list has no largest size, which is something else than a size of 0.
    EXPECT_FALSE(klas.GrootsteAantal());
}

TEST(Klasresultaat, HoldsAtMostTenThousandCodes)
{
    Klasresultaat klas;
    std::string codes;
    // Fills the list up to one place below the limit. Each start state differs, so these are
    // separate runs, and one group apiece keeps their replay short.
    for (std::uint32_t zaad = 0; zaad < Klasresultaat::kMaxCodes - 1; ++zaad)
        codes += DeelcodeTekst({23, 1, 0, zaad}) + "\n";
    EXPECT_FALSE(klas.VoegToe(codes).vol);
    // Room for one more: of two codes the first is taken.
    const auto vol =
        klas.VoegToe(Echt(23, 10, 20'000u) + " " + Echt(23, 10, 20'001u) + " 23-1-0-AAAAA-AAAAA");
    // The flag tells that something was left out, not that the last place was taken.
    EXPECT_TRUE(vol.vol);
    EXPECT_EQ(vol.aantal, 1u);
    EXPECT_EQ(klas.Regels().size(), Klasresultaat::kMaxCodes);
    klas.Naspeel(1'000'000'000);
    // The refused piece got no row, since the list was full by then, but it is still counted in
    // the summary.
    EXPECT_EQ(ToevoegSamenvatting(klas, vol),
              "1 code geteld, 1 onleesbaar. De lijst is vol: hoogstens 10.000 codes, de rest is "
              "niet toegevoegd");
    // A full list refuses this code too, although the same text is already in it: a double would
    // need a row of its own.
    EXPECT_TRUE(klas.VoegToe(DeelcodeTekst({23, 1, 0, 1u})).vol);
}

TEST(Klasresultaat, PiecesThatAreNoCodeGetASampleOfRows)
{
    std::string rommel;
    // The numbers make 50 different pieces, none with matching check letters.
    for (int i = 0; i < 50; ++i)
        rommel += "23-1000-" + std::to_string(i) + "-ABCDE-FGHJK ";
    Klasresultaat klas;
    const auto nieuw = klas.VoegToe(rommel + Echt(23, 10, 1u));
    klas.Naspeel(1'000'000);
    EXPECT_EQ(nieuw.onleesbaar, 50u);
    // The first 20 refused pieces get a row and the other 30 are only counted, so a long text full
    // of near codes cannot crowd out the real ones.
    EXPECT_EQ(nieuw.onleesbaarZonderRegel, 50u - deelcode::kMaxOnleesbaarInLijst);
    EXPECT_EQ(klas.Regels().size(), deelcode::kMaxOnleesbaarInLijst + 1);
    // The limit applies to refused pieces alone: the good code at the end still gets its row.
    EXPECT_EQ(klas.Regels().back().status, Status::Geteld);
    EXPECT_EQ(ToevoegSamenvatting(klas, nieuw),
              "1 code geteld, 50 onleesbaar (de eerste 20 onleesbare staan in de lijst)");
}

TEST(Klasresultaat, StoreKeepsEveryRowAndItsReplay)
{
    const std::string a = Echt(23, 100, 1u);
    const std::string wacht = DeelcodeTekst({23, 5'000, 2'500, 9u});
    Klasresultaat klas = Nagespeeld(a + " 23-1000-0-ABCDE-FGHJK " + a);
    // Added after the replay, so the stored text contains one code without a result.
    klas.VoegToe(wacht);
    const std::string bewaard = klas.BewaarTekst();
    // A replayed code is followed by a tab and the favourable count found. The refused piece and
    // the waiting code stand alone on their lines.
    EXPECT_EQ(bewaard, "Verjaardagsprobleem klascodes 3\n" + a + "\t" +
                           std::to_string(Naspelen(23, 100, 1u)) + "\n23-1000-0-ABCDE-FGHJK\n" + a +
                           "\t" + std::to_string(Naspelen(23, 100, 1u)) + "\n" + wacht + "\n");

    std::optional<Klasresultaat::Bewaard> terug = Klasresultaat::LeesBewaard(bewaard);
    ASSERT_TRUE(terug);
    EXPECT_FALSE(terug->hersteld);
    EXPECT_EQ(terug->overgeslagen, 0u);
    // What was replayed before counts at once; only the code that was still waiting is replayed.
    EXPECT_EQ(Statussen(terug->klas), (std::vector{Status::Geteld, Status::Onleesbaar,
                                                   Status::Dubbel, Status::WordtNagerekend}));
    EXPECT_EQ(terug->klas.TeNaspelen(), (std::vector<Deelcode>{*LeesDeelcode(wacht)}));
    // The whole table is compared, so a refused piece must also come back with its text and place
    // unchanged.
    EXPECT_EQ(KlasTabel(terug->klas, ","), KlasTabel(klas, ","));
}

// Names are kept with their rows, codes and refused pieces, replayed or not; a list kept before
// there were names reads as it did.
TEST(Klasresultaat, StoreKeepsEachRowsName)
{
    const std::string a = Echt(23, 100, 1u);
    const std::string wacht = DeelcodeTekst({23, 5'000, 2'500, 9u});
    Klasresultaat klas = Nagespeeld("[10:02] Anouk: " + a + "\nEva: 23-1000-0-ABCDE-FGHJK\n" + a);
    klas.VoegToe("Bram de Vries 10:07\n" + wacht);
    // The third row would otherwise carry the name already known for its run. Another name here
    // shows that a name belongs to the row, even when two rows hold the same code.
    klas.ZetNaam(2, "Daan");
    const std::string bewaard = klas.BewaarTekst();
    const std::string gunstig = std::to_string(Naspelen(23, 100, 1u));
    // The name is the third field. Where there is no result the second field stays empty, giving
    // two tabs in a row, so a name cannot be taken for a favourable count.
    EXPECT_EQ(bewaard, "Verjaardagsprobleem klascodes 3\n" + a + "\t" + gunstig +
                           "\tAnouk\n23-1000-0-ABCDE-FGHJK\t\tEva\n" + a + "\t" + gunstig +
                           "\tDaan\n" + wacht + "\t\tBram de Vries\n");
    const std::optional<Klasresultaat::Bewaard> terug = Klasresultaat::LeesBewaard(bewaard);
    ASSERT_TRUE(terug);
    EXPECT_FALSE(terug->hersteld);
    EXPECT_EQ(Namen(terug->klas),
              (std::vector<std::string>{"Anouk", "Eva", "Daan", "Bram de Vries"}));
    EXPECT_EQ(Statussen(terug->klas), Statussen(klas));
    EXPECT_EQ(KlasTabel(terug->klas, ","), KlasTabel(klas, ","));

    // Without names, version 2 and 1 read as before, every name empty.
    for (const std::string& oud : {"Verjaardagsprobleem klascodes 2\n" + a + "\t" + gunstig + "\n",
                                   "Verjaardagsprobleem klascodes 1\n" + a + "\n"}) {
        const auto gelezen = Klasresultaat::LeesBewaard(oud);
        ASSERT_TRUE(gelezen);
        // An older version is not damage: such a file is read in full, without being marked as
        // repaired.
        EXPECT_FALSE(gelezen->hersteld) << oud;
        EXPECT_EQ(Namen(gelezen->klas), (std::vector<std::string>{""}));
    }
}

// Two copies that share a list: the rows the other copy added come with their names, a name it
// changed is taken over, and a name this copy changed stays.
TEST(Klasresultaat, MergingTwoCopiesKeepsTheirNames)
{
    const std::string a = Echt(23, 100, 1u);
    const std::string b = Echt(23, 100, 2u);
    const std::string c = Echt(23, 100, 3u);
    Klasresultaat hier = Nagespeeld("Anouk: " + a + "\nBram: " + b);
    // The texts and names at the moment both copies were still equal. Without this common starting
    // point a merge could not tell which side made a change.
    const std::set<std::string> basis = hier.Teksten();
    const std::map<std::string, std::string> basisNamen = hier.Namen();
    Klasresultaat daar = Nagespeeld("Anouk: " + a + "\nBram: " + b + "\nEva: " + c);
    // Only the other copy changes the first name, while both change the second. That gives one
    // change to take over and one conflict.
    daar.ZetNaam(0, "Anouk B.");
    daar.ZetNaam(1, "Bram daar");
    hier.ZetNaam(1, "Bram hier");

    // The result counts added rows, here only Eva's; a name taken over does not add to it.
    EXPECT_EQ(hier.VoegSamen(basis, daar, &basisNamen), 1u);
    EXPECT_EQ(Namen(hier), (std::vector<std::string>{"Anouk B.", "Bram hier", "Eva"}));
}

TEST(Klasresultaat, AKeptReplayResultStillMeetsTheCodesOwnClaim)
{
    // The file is the teacher's, but a code's text decides what it claims: a kept result that
    // disagrees makes the code "klopt niet".
    const Deelcode run{23, 100, Naspelen(23, 100, 1u), 1u};
    // The stored count is one higher than the claim in the code, and since a result is present no
    // replay takes place.
    const auto terug =
        Klasresultaat::LeesBewaard("Verjaardagsprobleem klascodes 2\n" + DeelcodeTekst(run) + "\t" +
                                   std::to_string(run.gunstig + 1) + "\n");
    ASSERT_TRUE(terug);
    EXPECT_EQ(Statussen(terug->klas), (std::vector{Status::KloptNiet}));
}

// A skipped line gave no row at all. The flag is wider: it is also set when the rows are complete
// but something else in the text would be lost on saving.
struct Bewaring {
    const char* name;
    std::string tekst;
    std::size_t regels;       // rows read
    std::size_t overgeslagen; // lines skipped
    bool hersteld;
};

class KeptLists : public testing::TestWithParam<Bewaring> {};

// What a teacher's editor, a copy program or a crash may leave of the list: every code that can be
// read is read, and whether the original is worth keeping beside it.
TEST_P(KeptLists, AreReadAsFarAsTheyCanBe)
{
    const auto bewaard = Klasresultaat::LeesBewaard(GetParam().tekst);
    // Even empty text gives a list, since nothing kept yet is a normal start and no failure.
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(bewaard->klas.Regels().size(), GetParam().regels);
    EXPECT_EQ(bewaard->overgeslagen, GetParam().overgeslagen);
    EXPECT_EQ(bewaard->hersteld, GetParam().hersteld);
}

const std::string kKop1 = "Verjaardagsprobleem klascodes 1\n";

std::string KleineLetters(std::string tekst)
{
    for (char& teken : tekst)
        teken = static_cast<char>(std::tolower(static_cast<unsigned char>(teken)));
    return tekst;
}
// The counts in these two are made up. That does no harm, because the cases look at the number of
// rows and not at their statuses.
const std::string kA = DeelcodeTekst({23, 100, 55, 1u});
const std::string kB = DeelcodeTekst({25, 10, 5, 2u});

// The start state follows the row number, so no two lines are equal.
std::string VeleRegels(std::size_t aantal)
{
    std::string tekst = kKop1;
    for (std::size_t i = 0; i < aantal; ++i)
        tekst += DeelcodeTekst({23, 1, 0, static_cast<std::uint32_t>(i)}) + "\n";
    return tekst;
}

// Blank lines, trailing blanks, another line ending and lower case lose nothing, so the list is
// not marked as repaired. A name beside a code loses its text but no row. A last line missing one
// character still gives a refused row; cut before its letters it is skipped. The control character
// needs an explicit length of 4, or the string would end at the zero byte. Two rows above the
// limit are skipped and reported.
INSTANTIATE_TEST_SUITE_P(
    Klasresultaat, KeptLists,
    testing::Values(
        Bewaring{"as_written_by_the_first_version", kKop1 + kA + "\n" + kB + "\n", 2, 0, false},
        Bewaring{"nothing_kept_yet", "", 0, 0, false},
        Bewaring{"only_the_header", kKop1, 0, 0, false},
        Bewaring{"carriage_returns", "Verjaardagsprobleem klascodes 1\r\n" + kA + "\r\n", 1, 0,
                 false},
        Bewaring{"byte_order_mark", "\xef\xbb\xbf" + kKop1 + kA + "\n", 1, 0, false},
        Bewaring{"blank_lines", kKop1 + "\n" + kA + "\n\n\n" + kB + "\n", 2, 0, false},
        Bewaring{"trailing_spaces", kKop1 + kA + "  \n" + kB + "\t\n", 2, 0, false},
        Bewaring{"no_final_line_feed", kKop1 + kA + "\n" + kB, 2, 0, false},
        Bewaring{"a_name_beside_a_code", kKop1 + kA + " (Piet)\n" + kB + "\n", 2, 0, true},
        Bewaring{"lower_case", kKop1 + KleineLetters(kA) + "\n", 1, 0, false},
        Bewaring{"last_line_cut_short", kKop1 + kB + "\n" + kA.substr(0, kA.size() - 1), 2, 0,
                 false},
        Bewaring{"last_line_cut_before_its_letters", kKop1 + kA + "\n23-1000-50", 1, 1, true},
        Bewaring{"a_line_of_text", kKop1 + kA + "\nnotities van dinsdag\n" + kB + "\n", 2, 1, true},
        Bewaring{"a_control_character",
                 kKop1 + kA + "\n" + std::string("2\0 3", 4) + "\n" + kB + "\n", 2, 1, true},
        Bewaring{"no_header", kA + "\n" + kB + "\n", 2, 0, true},
        Bewaring{"a_damaged_header", "Verjaardagsprobl\n" + kA + "\n", 1, 1, true},
        Bewaring{"a_result_that_is_no_number", "Verjaardagsprobleem klascodes 2\n" + kA + "\tx\n",
                 1, 0, true},
        Bewaring{"more_than_ten_thousand_rows", VeleRegels(Klasresultaat::kMaxCodes + 2),
                 Klasresultaat::kMaxCodes, 2, true}),
    ParamName{});

TEST(Klasresultaat, AFileWithoutAnyCodeIsNoList)
{
    // Without a single code or a header the text is probably another file, so no list is returned
    // and the caller can tell it from an empty one.
    EXPECT_FALSE(Klasresultaat::LeesBewaard("\x89PNG\r\n\x1a\n"));
    EXPECT_FALSE(Klasresultaat::LeesBewaard("Beste collega,\nhierbij de lijst.\n"));
}

TEST(Klasresultaat, MergesWhatAnotherCopyKeptMeanwhile)
{
    const std::string a = Echt(23, 100, 1u);
    const std::string b = Echt(23, 100, 2u);
    const std::string c = Echt(23, 100, 3u);
    const std::string d = Echt(23, 100, 4u);
    // Both copies started from a and b; this copy added c, the other removed a and added d,
    // which it replayed.
    Klasresultaat hier = Nagespeeld(a + " " + b);
    // Taken before the third code is added, so that code counts as new in this copy.
    const std::set<std::string> basis = hier.Teksten();
    hier.VoegToe(c);
    Klasresultaat daar = Nagespeeld(b + " " + d);

    // Only the fourth code is added; the second is in both copies already.
    EXPECT_EQ(hier.VoegSamen(basis, daar), 1u);
    std::vector<std::string> teksten;
    for (const auto& regel : hier.Regels())
        teksten.push_back(regel.tekst);
    // The first code was in the common start and is missing from the other copy, so it was removed
    // there and goes here too. The third is also missing there but was not in the start, so it
    // stays.
    EXPECT_EQ(teksten, (std::vector{b, c, d}));
    // d's replay came along; c still waits for its own.
    EXPECT_EQ(hier.TeNaspelen(), (std::vector<Deelcode>{*LeesDeelcode(c)}));
}

TEST(Naspeelrij, FinishesTheShortestRunFirstAndEachRunOnce)
{
    Naspeelrij rij;
    // The claimed count of 0 plays no part in the replay; the count that comes out is computed
    // from size, groups and start state.
    const Deelcode lang{23, 50'000, 0, 1u};
    const Deelcode kort{23, 10, 0, 2u};
    rij.Voeg(lang);
    rij.Voeg(lang);
    rij.Voeg(kort);
    // The second request for the same run is dropped, so three calls leave two runs.
    EXPECT_EQ(rij.Aantal(), 2u);
    // The short run costs 230 birthdays and the long one 1,150,000. With 2300 allowed, the short
    // one finishes only if it goes first, despite being added last.
    const auto eerste = rij.Verder(23 * 100);
    ASSERT_EQ(eerste.size(), 1u);
    EXPECT_EQ(eerste[0].run, kort);
    EXPECT_EQ(eerste[0].gunstig, Naspelen(23, 10, 2u));
    std::vector<Naspeelrij::Uitkomst> rest;
    while (!rij.Leeg()) {
        // A call returns just the runs it finished, so most rounds give an empty list. The step is
        // no multiple of 23, which puts its limit inside a group.
        for (const auto& uitkomst : rij.Verder(12'345))
            rest.push_back(uitkomst);
    }
    // One outcome for the long run confirms that adding it twice did not lead to a second replay.
    ASSERT_EQ(rest.size(), 1u);
    // The count equals that of a replay in one go, so no group was lost or repeated at the borders
    // between steps.
    EXPECT_EQ(rest[0].gunstig, Naspelen(23, 50'000, 1u));
}

} // namespace
