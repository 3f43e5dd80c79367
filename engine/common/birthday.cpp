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

struct Maand {
    std::int32_t laatsteDag;
    std::string_view achtervoegsel;
};

constexpr std::array<Maand, 12> kMaanden{{{31, " jan"},
                                          {59, " feb"},
                                          {90, " maa"},
                                          {120, " apr"},
                                          {151, " mei"},
                                          {181, " jun"},
                                          {212, " jul"},
                                          {243, " aug"},
                                          {273, " sep"},
                                          {304, " okt"},
                                          {334, " nov"},
                                          {365, " dec"}}};

} // namespace

namespace {

// The month a day falls in (0 to 11), and its day in that month.
std::pair<std::size_t, std::int64_t> MaandEnDag(std::int32_t dag)
{
    std::size_t maand = 0;
    while (maand < kMaanden.size() - 1 && kMaanden[maand].laatsteDag < dag)
        ++maand;
    const std::int64_t vorigeLaatste = maand == 0 ? 0 : kMaanden[maand - 1].laatsteDag;
    return {maand, dag - vorigeLaatste};
}

} // namespace

std::string DagTekst(std::int32_t dag)
{
    const auto [maand, dagInMaand] = MaandEnDag(dag);
    return std::to_string(dagInMaand).append(kMaanden[maand].achtervoegsel);
}

std::string DagVoluit(std::int32_t dag)
{
    const auto [maand, dagInMaand] = MaandEnDag(dag);
    return std::to_string(dagInMaand).append(" ").append(kMaandNamen[maand]);
}
