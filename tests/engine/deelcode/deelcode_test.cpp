// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/experiment/experiment.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Every character a code may hold, in capitals.
const std::string kAlfabet = std::string("0123456789-").append(deelcode::kLetters);

std::vector<Deelcode> Runs()
{
    std::vector<Deelcode> runs{{23, 1000, 507, 20261215u},
                               {0, 1, 0, 0u},
                               {60, 1, 1, 0xffffffffu},
                               {11, 99'999'999, 14'100'000, 123456789u},
                               {60, 99'999'999, 99'999'999, 0xfffffffeu},
                               {25, 10'000'001, 5'690'000, 86'399'999u},
                               {9, 10, 0, 1u}};
    std::mt19937 random(7);
    for (int i = 0; i < 40; ++i) {
        const auto groepen = std::uniform_int_distribution<std::int64_t>(1, 99'999'999)(random);
        runs.push_back({std::uniform_int_distribution<std::int32_t>(0, 60)(random), groepen,
                        std::uniform_int_distribution<std::int64_t>(0, groepen)(random),
                        static_cast<std::uint32_t>(random())});
    }
    return runs;
}

TEST(Deelcode, FixedRunsKeepTheirCodes)
{
    // Both editions read what the other made, and codes go round on paper: the format is fixed.
    EXPECT_EQ(DeelcodeTekst({23, 1000, 533, 20261215u}), "23-1000-533-NJFWJ-HFCVM");
    EXPECT_EQ(DeelcodeTekst({0, 1, 0, 0u}), "0-1-0-FBBEP-JFCWQ");
    EXPECT_EQ(DeelcodeTekst({60, 99'999'999, 99'999'999, 0xffffffffu}),
              "60-99999999-99999999-GHBNK-TAQJY");
}

TEST(Deelcode, EveryRunReadsBackInEitherCase)
{
    for (const Deelcode& run : Runs()) {
        const std::string code = DeelcodeTekst(run);
        SCOPED_TRACE(code);
        ASSERT_FALSE(code.empty());
        EXPECT_LE(code.size(), deelcode::kMaxLengte);
        EXPECT_EQ(LeesDeelcode(code), run);
        std::string klein = code;
        std::transform(klein.begin(), klein.end(), klein.begin(),
                       [](char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(LeesDeelcode(klein), run);
        // The numbers stand in it as they are.
        EXPECT_TRUE(code.starts_with(std::to_string(run.aantal) + "-" +
                                     std::to_string(run.groepen) + "-" +
                                     std::to_string(run.gunstig) + "-"));
        EXPECT_EQ(code.find_first_of("ILO"), std::string::npos);
    }
}

struct NietTeDelen {
    const char* name;
    Deelcode run;
};

class RunsWithoutCode : public testing::TestWithParam<NietTeDelen> {};

TEST_P(RunsWithoutCode, HaveAnEmptyCode)
{
    EXPECT_EQ(DeelcodeTekst(GetParam().run), "");
}

INSTANTIATE_TEST_SUITE_P(
    Deelcode, RunsWithoutCode,
    testing::Values(NietTeDelen{"no_group_yet", {23, 0, 0, 5u}},
                    NietTeDelen{"more_groups_than_eight_digits", {23, 100'000'000, 5, 5u}},
                    NietTeDelen{"more_favourable_than_groups", {23, 10, 11, 5u}},
                    NietTeDelen{"negative_favourable", {23, 10, -1, 5u}},
                    NietTeDelen{"size_above_sixty", {61, 10, 5, 5u}},
                    NietTeDelen{"negative_size", {-1, 10, 0, 5u}}),
    ParamName{});

// The check is a weighted sum modulo 37, so what a slip does to it depends only on where it
// happens and which characters it involves, never on the rest of the code. Going through every
// place, every pair of characters and every code length therefore covers every code there is.
TEST(Deelcode, EverySlipChangesTheCheckOfAnyCode)
{
    for (std::size_t plaats = 0; plaats < deelcode::kMaxLengte; ++plaats) {
        const int gewicht = static_cast<int>(plaats) + 1;
        for (char was : kAlfabet) {
            for (char wordt : kAlfabet) {
                if (was == wordt)
                    continue;
                const int verschil = deelcode::Waarde(wordt) - deelcode::Waarde(was);
                // One character changed.
                EXPECT_NE((gewicht * verschil) % deelcode::kModulus, 0);
                // was and wordt swapped at plaats and plaats + 1: the sum changes by
                // (gewicht - (gewicht + 1)) * (wordt - was).
                if (plaats + 1 < deelcode::kMaxLengte) {
                    EXPECT_NE((-verschil) % deelcode::kModulus, 0);
                }
            }
        }
    }
    // A character outside the alphabet (O, I, L, a space, ...) has no value at all.
    for (int teken = 0; teken < 256; ++teken) {
        const char c = static_cast<char>(teken);
        const bool inAlfabet =
            kAlfabet.find(static_cast<char>(std::toupper(teken))) != std::string::npos &&
            teken < 128;
        EXPECT_EQ(deelcode::Waarde(c) >= 0, inAlfabet) << teken;
    }
    // And the two check letters reach every remainder at the end of a code of any length.
    for (std::size_t lengte = 13; lengte <= deelcode::kMaxLengte; ++lengte) {
        const int gewicht = static_cast<int>(lengte) - 1;
        std::vector<bool> bereikt(deelcode::kModulus);
        for (char a : deelcode::kLetters)
            for (char b : deelcode::kLetters)
                bereikt[static_cast<std::size_t>(
                    (gewicht * deelcode::Waarde(a) + (gewicht + 1) * deelcode::Waarde(b)) %
                    deelcode::kModulus)] = true;
        EXPECT_EQ(std::count(bereikt.begin(), bereikt.end(), true), deelcode::kModulus) << lengte;
    }
}

// The same, tried on real codes: every other byte in every place, and every swap of neighbours.
TEST(Deelcode, EverySingleWrongCharacterAndNeighbourSwapIsRefused)
{
    for (const Deelcode& run : Runs()) {
        const std::string code = DeelcodeTekst(run);
        SCOPED_TRACE(code);
        for (std::size_t plaats = 0; plaats < code.size(); ++plaats) {
            for (int teken = 0; teken < 256; ++teken) {
                std::string fout = code;
                fout[plaats] = static_cast<char>(teken);
                if (std::toupper(teken) == code[plaats])
                    continue;
                EXPECT_FALSE(LeesDeelcode(fout)) << fout;
            }
            if (plaats + 1 < code.size() && code[plaats] != code[plaats + 1]) {
                std::string fout = code;
                std::swap(fout[plaats], fout[plaats + 1]);
                EXPECT_FALSE(LeesDeelcode(fout)) << fout;
            }
        }
    }
}

TEST(Deelcode, RefusesWhatIsNotExactlyOneCode)
{
    const std::string code = DeelcodeTekst({23, 1000, 507, 20261215u});
    for (const std::string& tekst :
         {std::string(), code.substr(1), code.substr(0, code.size() - 1), " " + code, code + " ",
          code + "A", "023-1000-507" + code.substr(11), code + "-" + code,
          std::string("23-1000-507-AAJDYFUSNF"), std::string("23-1000-507-AAJD-YFUSNF")})
        EXPECT_FALSE(LeesDeelcode(tekst)) << tekst;
}

TEST(Deelcode, ExperimentKeepsTheStateBeforeItsRunsFirstGroup)
{
    Experiment experiment(",", [] { return 20261215u; });
    experiment.Initialiseer();
    experiment.ZetAantal("23");
    EXPECT_EQ(DeelcodeVan(experiment), "");

    experiment.TrekGroepen(1000);
    EXPECT_EQ(experiment.StartZaad(), 20261215u);
    EXPECT_EQ(DeelcodeVan(experiment), DeelcodeTekst({23, 1000, experiment.AantGunstig(),
                                                      20261215u}));
    EXPECT_EQ(experiment.AantGunstig(), 533);

    // A new run starts where the source stands after the last one.
    Toevalsbron bron([] { return 20261215u; });
    bron.Zaai();
    for (int dag = 0; dag < 23 * 1000; ++dag)
        bron.TrekDag();
    experiment.NieuwAantal();
    EXPECT_EQ(DeelcodeVan(experiment), "");
    experiment.TrekGroep();
    EXPECT_EQ(experiment.StartZaad(), bron.Zaad());
}

struct Replay {
    const char* name;
    const char* size;
    std::uint32_t seed;
    int groups;
};

class ReplayedRuns : public testing::TestWithParam<Replay> {};

// A replay counts exactly what the experiment counted, at every size, including the ones typed by
// hand where no or every group is favourable.
TEST_P(ReplayedRuns, CountWhatTheExperimentCounted)
{
    const Replay& replay = GetParam();
    Experiment experiment(",", [&replay] { return replay.seed; });
    experiment.Initialiseer();
    experiment.ZetAantal(replay.size);
    experiment.TrekGroep(); // the run of the code starts after a reset, not at the seed
    experiment.NieuwAantal();
    experiment.TrekGroepen(replay.groups);
    const std::optional<Deelcode> run = LeesDeelcode(DeelcodeVan(experiment));
    ASSERT_TRUE(run);
    EXPECT_EQ(Naspelen(run->aantal, run->groepen, run->startZaad), experiment.AantGunstig());
}

INSTANTIATE_TEST_SUITE_P(Naspeling, ReplayedRuns,
                         testing::Values(Replay{"nobody", "0", 1u, 50},
                                         Replay{"one_person", "1", 2u, 50},
                                         Replay{"eleven", "11", 3u, 2000},
                                         Replay{"twenty_three", "23", 20261215u, 3000},
                                         Replay{"sixty", "60", 0xffffffffu, 500}),
                         ParamName{});

TEST(Naspeling, GoesInStepsToTheSameCount)
{
    Naspeling naspeling(23, 1000, 20261215u);
    int stappen = 0;
    while (!naspeling.Verder(64))
        ++stappen;
    EXPECT_EQ(stappen, 15);
    EXPECT_EQ(naspeling.Gedaan(), 1000);
    EXPECT_EQ(naspeling.Gunstig(), 533);
    EXPECT_TRUE(naspeling.Verder(10));
    EXPECT_EQ(naspeling.Gedaan(), 1000);
}

} // namespace
