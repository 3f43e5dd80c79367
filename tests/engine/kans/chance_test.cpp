// SPDX-License-Identifier: GPL-3.0-or-later
// The draws are sound: uniform over the year, favourable groups as often as P(n) says, and
// counters that stay exact over a long run. Fixed seeds keep every check deterministic.
#include "engine/common/birthday.h"
#include "engine/experiment/experiment.h"
#include "engine/kans/probability.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

namespace {
// Every allocation of the test program is counted, so that a test can tell whether some code
// allocates at all.
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// The form that std::stable_sort's buffer takes too: every form allocates with malloc, so that
// each is freed as it was allocated.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

TEST(Chance, DaysAreUniformOverTheYear)
{
    Toevalsbron source([] { return 20261215u; });
    source.Zaai();
    constexpr int kPerDay = 10000;
    std::array<int, 366> counts{};
    for (int i = 0; i < 365 * kPerDay; ++i)
        ++counts[static_cast<std::size_t>(source.TrekDag())];
    EXPECT_EQ(counts[0], 0);
    double chiSquare = 0;
    for (int day = 1; day <= 365; ++day) {
        const double deviation = counts[static_cast<std::size_t>(day)] - kPerDay;
        chiSquare += deviation * deviation / kPerDay;
    }
    // The 0.999 quantile of chi-square with 364 degrees of freedom is about 453.
    EXPECT_LT(chiSquare, 453.0);
}

TEST(Chance, FavourableShareApproachesTheProbability)
{
    constexpr int kGroups = 20000;
    for (int n = 11; n <= 60; ++n) {
        Experiment experiment(",", [n] { return 1000u * static_cast<std::uint32_t>(n); });
        experiment.Initialiseer();
        experiment.ZetAantal(std::to_string(n));
        for (int group = 0; group < kGroups; ++group)
            experiment.TrekGroep();
        const double p = BerekenKans(n);
        const double share = static_cast<double>(experiment.AantGunstig()) / kGroups;
        const double standardError = std::sqrt(p * (1 - p) / kGroups);
        EXPECT_LT(std::fabs(share - p), 4.5 * standardError)
            << "n = " << n << ": share " << share << ", P(n) " << p;
    }
}

// The percentage as tenths, rounded half up from the exact ratio; -1 where the ratio lies so
// close to a half that the rounding of its double decides.
long long ExactTenths(long long favourable, long long groups)
{
    const long long twiceTenths = 2000 * favourable / groups;
    const long long remainder = 2000 * favourable % groups;
    if (remainder == 0 && twiceTenths % 2 == 1)
        return -1;
    return (twiceTenths + 1) / 2;
}

TEST(Chance, AMillionDrawsKeepExactCountersWithoutAllocating)
{
    Experiment experiment(",", [] { return 4242u; });
    experiment.Initialiseer();
    experiment.ZetAantal("23");
    long long favourable = 0;
    // The first draws size the display texts.
    for (int draw = 0; draw < 1000; ++draw)
        favourable += experiment.TrekGroep();

    long drawAllocations = 0;
    for (long long draw = 1001; draw <= 1'000'000; ++draw) {
        const long before = allocations.load(std::memory_order_relaxed);
        favourable += experiment.TrekGroep();
        drawAllocations += allocations.load(std::memory_order_relaxed) - before;
        if (draw % 997 != 0 && draw != 1'000'000)
            continue;
        ASSERT_EQ(experiment.AantGroepen(), draw);
        ASSERT_EQ(experiment.AantGunstig(), favourable);
        const long long tenths = ExactTenths(favourable, draw);
        if (tenths >= 0) {
            const std::string expected =
                std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " %";
            ASSERT_EQ(experiment.Weergave().ProcentTekst, expected) << "after " << draw;
        }
    }
    EXPECT_EQ(experiment.Weergave().KnopTekst, "Aantal groepen = 1000000");
    EXPECT_EQ(experiment.Weergave().GunstigTekst, std::to_string(favourable));
    EXPECT_EQ(drawAllocations, 0);
}

} // namespace
