// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/birthday.h"

#include <array>
#include <utility>

std::uint32_t MillisecondenVanDeDag(std::chrono::system_clock::time_point moment)
{
    using namespace std::chrono;
    // The system clock counts from midnight UTC, so a whole number of days takes away the date.
    const auto sinceEpoch = floor<milliseconds>(moment.time_since_epoch());
    return static_cast<std::uint32_t>((sinceEpoch - floor<days>(sinceEpoch)).count());
}

std::uint32_t MillisecondenSindsMiddernacht()
{
    return MillisecondenVanDeDag(std::chrono::system_clock::now());
}

Toevalsbron::Toevalsbron(Klok klok)
    : klok_(std::move(klok))
{
}

void Toevalsbron::Overslaan(std::uint64_t stappen)
{
    // A step is the map x -> a x + c; doing it twice is x -> a^2 x + (a c + c). Squaring the map
    // for every bit of stappen and applying it where the bit is set takes all steps at once.
    std::uint32_t a = 134775813u;
    std::uint32_t c = 1u;
    for (; stappen != 0; stappen >>= 1) {
        if (stappen & 1u)
            zaad_ = zaad_ * a + c;
        c = a * c + c;
        a = a * a;
    }
}

namespace {

// The last day of each month, counted from 1 January.
constexpr std::array<std::int32_t, 12> kLaatsteDagen{31,  59,  90,  120, 151, 181,
                                                     212, 243, 273, 304, 334, 365};

// The month a day falls in (0 to 11), and its day in that month.
std::pair<std::size_t, std::int64_t> MaandEnDag(std::int32_t dag)
{
    std::size_t maand = 0;
    while (maand < kLaatsteDagen.size() - 1 && kLaatsteDagen[maand] < dag)
        ++maand;
    const std::int64_t vorigeLaatste = maand == 0 ? 0 : kLaatsteDagen[maand - 1];
    return {maand, dag - vorigeLaatste};
}

} // namespace

std::string DagTekst(std::int32_t dag)
{
    const auto [maand, dagInMaand] = MaandEnDag(dag);
    return std::to_string(dagInMaand).append(kMaandAfkortingen[maand]);
}

std::string DagVoluit(std::int32_t dag)
{
    const auto [maand, dagInMaand] = MaandEnDag(dag);
    return std::to_string(dagInMaand).append(" ").append(kMaandNamen[maand]);
}
