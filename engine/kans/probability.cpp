// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kans/probability.h"

#include "engine/kans/kansteksten.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>

double BerekenKans(std::int32_t n)
{
    // Outside 2..365 the product below is empty (n <= 0), just 365/365 (n = 1) or contains the
    // factor 0 (n > 365); answering directly gives the same results without a loop of billions.
    if (n <= 1)
        return 0.0;
    if (n > 365)
        return 1.0;
    double x = 1.0;
    for (std::int32_t k = 366 - n; k <= 365; ++k) {
        // Multiply first, divide second, and keep the double between steps: the order decides
        // the last bit of P(n), and with it which way a value on the edge of a tenth rounds.
        const double product = static_cast<double>(k) * x;
        x = product / 365.0;
    }
    return 1.0 - x;
}

namespace {

// x rounded to a whole number of tenths, halves away from zero, decided on the exact value of x.
// x * 10 is rounded by the multiplication, so it can only give a first guess: fma() measures the
// exact distance of x * 10 from a candidate with a single rounding, which keeps its sign.
std::uint64_t RoundedTenths(double magnitude)
{
    double tenths = std::floor(magnitude * 10.0);
    if (std::fma(magnitude, 10.0, -tenths) < 0.0)
        tenths -= 1.0;
    else if (std::fma(magnitude, 10.0, -(tenths + 1.0)) >= 0.0)
        tenths += 1.0;
    if (std::fma(magnitude, 10.0, -(tenths + 0.5)) >= 0.0)
        tenths += 1.0;
    return static_cast<std::uint64_t>(tenths);
}

// Keeps four significant digits of a magnitude of 1000 or more: 12345.6 becomes 12350.
double FourSignificantDigits(double magnitude)
{
    const double scale = std::pow(10.0, std::floor(std::log10(magnitude)) - 3.0);
    return std::round(magnitude / scale) * scale;
}

} // namespace

std::string ProcTekst(double x, std::string_view decimaalteken)
{
    assert(std::isfinite(x) && std::fabs(x) < 1e15);
    double magnitude = std::fabs(x);
    if (magnitude >= 1000.0)
        magnitude = FourSignificantDigits(magnitude);
    const std::uint64_t tenths = RoundedTenths(magnitude);

    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, tenths / 10).ptr;

    // Short enough to stay within the string's own buffer: formatting allocates nothing.
    std::string text;
    if (x < 0 && tenths != 0)
        text += '-';
    text.append(digits, end);
    text += decimaalteken;
    text += static_cast<char>('0' + tenths % 10);
    text += " %";
    return text;
}

TextTable VulKansTabel(std::string_view decimaalteken)
{
    using namespace kanstabel;
    TextTable tabel(kKolommen, kRijen);
    tabel.setCell(0, 0, kansteksten::kAantal);
    tabel.setCell(1, 0, kansteksten::kKans);
    tabel.setCell(3, 0, kansteksten::kAantal);
    tabel.setCell(4, 0, kansteksten::kKans);
    constexpr int perKolom = kRijen - 1;
    for (int r = 1; r < kRijen; ++r) {
        const int links = r + kKleinsteAantal - 1;
        const int rechts = links + perKolom;
        tabel.setCell(0, r, std::to_string(links));
        tabel.setCell(3, r, std::to_string(rechts));
        tabel.setCell(1, r, ProcTekst(100.0 * BerekenKans(links), decimaalteken));
        tabel.setCell(4, r, ProcTekst(100.0 * BerekenKans(rechts), decimaalteken));
    }
    return tabel;
}
