// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcode.h"

#include "engine/deelcode/deelcodeteksten.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::size_t kStaatLetters = 8;
constexpr std::size_t kBlok = 5;
// The letters hold the state and, above its 32 bits, a hash of the run from 0 to 17: 18 * 2^32 is
// just below 23^8.
constexpr std::uint64_t kHashWaarden = 18;
constexpr std::uint64_t kStaatGrens = kHashWaarden << 32;

constexpr std::uint64_t Meng(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

std::uint64_t Hash(const Deelcode& run)
{
    std::uint64_t z = Meng(run.startZaad + 0x9e3779b97f4a7c15u);
    z = Meng(z ^ static_cast<std::uint64_t>(run.groepen));
    z = Meng(z ^ static_cast<std::uint64_t>(run.gunstig));
    return Meng(z ^ static_cast<std::uint64_t>(run.aantal));
}

bool IsCijfer(char c)
{
    return c >= '0' && c <= '9';
}

char Hoofdletter(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool Geldig(const Deelcode& run)
{
    return run.aantal >= 0 && run.aantal <= deelcode::kMaxAantal && run.groepen >= 1 &&
           run.groepen <= deelcode::kMaxGroepen && run.gunstig >= 0 && run.gunstig <= run.groepen;
}

void VoegGetalToe(std::string& tekst, std::int64_t getal)
{
    std::array<char, 24> cijfers{};
    char* eind = std::to_chars(cijfers.data(), cijfers.data() + cijfers.size(), getal).ptr;
    tekst.append(cijfers.data(), static_cast<std::size_t>(eind - cijfers.data()));
}

// Decimal digits without a leading zero (0 itself excepted), at most maxCijfers of them.
std::optional<std::int64_t> LeesGetal(std::string_view deel, std::size_t maxCijfers)
{
    if (deel.empty() || deel.size() > maxCijfers || (deel.size() > 1 && deel.front() == '0') ||
        !std::all_of(deel.begin(), deel.end(), IsCijfer))
        return std::nullopt;
    std::int64_t getal = 0;
    const auto gelezen = std::from_chars(deel.data(), deel.data() + deel.size(), getal);
    if (gelezen.ec != std::errc{})
        return std::nullopt;
    return getal;
}

// The number that times x gives 1 modulo 37; x not a multiple of 37.
int Inverse(int x)
{
    // By Fermat: x^35 = x^-1 modulo the prime 37.
    int macht = 1;
    for (int i = 0; i < deelcode::kModulus - 2; ++i)
        macht = macht * (x % deelcode::kModulus) % deelcode::kModulus;
    return macht;
}

int Controlesom(std::string_view tekst)
{
    int som = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i)
        som = (som + static_cast<int>(i + 1) * deelcode::Waarde(tekst[i])) % deelcode::kModulus;
    return som;
}

} // namespace

int deelcode::Waarde(char teken)
{
    // Every character's value at once: reading a chat looks up tens of thousands.
    static constexpr std::array<std::int8_t, 256> kWaarden = [] {
        std::array<std::int8_t, 256> waarden{};
        waarden.fill(-1);
        for (char cijfer = '0'; cijfer <= '9'; ++cijfer)
            waarden[static_cast<unsigned char>(cijfer)] = static_cast<std::int8_t>(cijfer - '0');
        waarden[static_cast<unsigned char>('-')] = 10;
        for (std::size_t i = 0; i < kLetters.size(); ++i) {
            const char letter = kLetters[i];
            waarden[static_cast<unsigned char>(letter)] = static_cast<std::int8_t>(11 + i);
            waarden[static_cast<unsigned char>(letter - 'A' + 'a')] =
                static_cast<std::int8_t>(11 + i);
        }
        return waarden;
    }();
    return kWaarden[static_cast<unsigned char>(teken)];
}

std::string DeelcodeTekst(const Deelcode& run)
{
    if (!Geldig(run))
        return {};
    std::string code;
    code.reserve(deelcode::kMaxLengte);
    VoegGetalToe(code, run.aantal);
    code += '-';
    VoegGetalToe(code, run.groepen);
    code += '-';
    VoegGetalToe(code, run.gunstig);
    code += '-';

    const std::uint64_t hash = Hash(run);
    std::uint64_t staat = (hash % kHashWaarden) << 32 | run.startZaad;
    std::array<char, kStaatLetters> letters{};
    for (std::size_t i = kStaatLetters; i-- > 0;) {
        letters[i] = deelcode::kLetters[staat % deelcode::kLetters.size()];
        staat /= deelcode::kLetters.size();
    }
    code.append(letters.data(), kBlok);
    code += '-';
    code.append(letters.data() + kBlok, kStaatLetters - kBlok);

    // Of the pairs of letters that make the sum a multiple of 37 (14 or 15 of the 529), the hash
    // picks one, so that a code's last two letters check more than the sum alone.
    // For each first letter a, the second is the one whose value v makes
    // som + gewicht * a + (gewicht + 1) * v a multiple of 37, if that value is a letter's: as 37
    // is prime, v is the remainder times the inverse of gewicht + 1. Taking the first letters in
    // order gives the pairs in order.
    const int som = Controlesom(code);
    const int gewicht = static_cast<int>(code.size()) + 1;
    const int inverse = Inverse(gewicht + 1);
    std::array<std::array<char, 2>, 23> paren{};
    std::size_t aantalParen = 0;
    for (char a : deelcode::kLetters) {
        const int rest = (som + gewicht * deelcode::Waarde(a)) % deelcode::kModulus;
        const int waarde = (deelcode::kModulus - rest) % deelcode::kModulus * inverse %
                           deelcode::kModulus;
        if (waarde >= 11 && waarde < 11 + static_cast<int>(deelcode::kLetters.size()))
            paren[aantalParen++] = {a, deelcode::kLetters[static_cast<std::size_t>(waarde - 11)]};
    }
    const auto& paar = paren[(hash / kHashWaarden) % aantalParen];
    code.append(paar.data(), paar.size());
    return code;
}

std::optional<Deelcode> LeesDeelcode(std::string_view tekst)
{
    if (tekst.size() > deelcode::kMaxLengte)
        return std::nullopt;
    std::array<std::string_view, 5> delen;
    std::size_t aantalDelen = 0;
    for (std::size_t begin = 0;;) {
        const std::size_t streep = tekst.find('-', begin);
        if (aantalDelen == delen.size())
            return std::nullopt;
        delen[aantalDelen++] = tekst.substr(begin, streep - begin);
        if (streep == std::string_view::npos)
            break;
        begin = streep + 1;
    }
    if (aantalDelen != delen.size() || delen[3].size() != kBlok || delen[4].size() != kBlok)
        return std::nullopt;

    const auto aantal = LeesGetal(delen[0], 2);
    const auto groepen = LeesGetal(delen[1], 8);
    const auto gunstig = LeesGetal(delen[2], 8);
    if (!aantal || !groepen || !gunstig)
        return std::nullopt;

    std::uint64_t staat = 0;
    const std::string staatLetters = std::string(delen[3]).append(delen[4].substr(0, 3));
    for (char letter : staatLetters) {
        const int waarde = deelcode::Waarde(letter);
        if (waarde < 11)
            return std::nullopt;
        staat = staat * deelcode::kLetters.size() + static_cast<std::uint64_t>(waarde - 11);
    }
    if (staat >= kStaatGrens)
        return std::nullopt;

    const Deelcode run{static_cast<std::int32_t>(*aantal), *groepen, *gunstig,
                       static_cast<std::uint32_t>(staat & 0xffffffffu)};
    // The code must be exactly the program's own: that checks the sum, the hash and every
    // character's place at once.
    const std::string eigen = DeelcodeTekst(run);
    if (eigen.size() != tekst.size() ||
        !std::equal(eigen.begin(), eigen.end(), tekst.begin(),
                    [](char a, char b) { return a == Hoofdletter(b); }))
        return std::nullopt;
    return run;
}

std::string GespeldeCode(std::string_view code)
{
    std::string gespeld;
    bool cijfers = false; // the previous character was a digit: numbers are read whole
    for (char teken : code) {
        const bool cijfer = teken >= '0' && teken <= '9';
        if (!gespeld.empty() && !(cijfer && cijfers))
            gespeld += ' ';
        if (teken == '-')
            gespeld += deelcodeteksten::kStreepje;
        else
            gespeld += teken;
        cijfers = cijfer;
    }
    return gespeld;
}
