// SPDX-License-Identifier: GPL-3.0-or-later
// Exact reference values for the tests of the chances after the lesson: a small unsigned big
// integer, and the exact number of ways to spread persons over weighted days without k on one
// day. Written independently of the engine's floating-point methods, and slow: for tests only.
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

class BigUnsigned {
public:
    BigUnsigned(std::uint64_t value = 0)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    BigUnsigned& operator+=(const BigUnsigned& other)
    {
        if (limbs_.size() < other.limbs_.size())
            limbs_.resize(other.limbs_.size(), 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint64_t sum =
                limbs_[i] + carry + (i < other.limbs_.size() ? other.limbs_[i] : 0u);
            limbs_[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        return *this;
    }

    // Only for a smaller or equal value.
    BigUnsigned& operator-=(const BigUnsigned& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow -
                                      (i < other.limbs_.size() ? other.limbs_[i] : 0u);
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
        return *this;
    }

    // *this += x * factor, without temporaries: the inner loop of the exact counts.
    void AddProduct(const BigUnsigned& x, std::uint64_t factor)
    {
        AddShiftedProduct(x, static_cast<std::uint32_t>(factor), 0);
        AddShiftedProduct(x, static_cast<std::uint32_t>(factor >> 32), 1);
    }

    friend BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b)
    {
        BigUnsigned product;
        if (a.limbs_.empty() || b.limbs_.empty())
            return product;
        product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                const std::uint64_t sum =
                    std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
                product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
            product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        product.Trim();
        return product;
    }
    friend BigUnsigned operator+(BigUnsigned a, const BigUnsigned& b) { return a += b; }
    friend BigUnsigned operator-(BigUnsigned a, const BigUnsigned& b) { return a -= b; }

    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() <=> b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] <=> b.limbs_[i];
        return std::strong_ordering::equal;
    }
    friend bool operator==(const BigUnsigned& a, const BigUnsigned& b) = default;

    bool IsZero() const { return limbs_.empty(); }

    // The value as mantissa * 2^exponent, the mantissa from the top three limbs (96 bits, with
    // two roundings: a relative error below 2^-52).
    double Mantissa(int& exponent) const
    {
        double mantissa = 0.0;
        const std::size_t used = std::min<std::size_t>(limbs_.size(), 3);
        for (std::size_t i = 0; i < used; ++i)
            mantissa = mantissa * 4294967296.0 + limbs_[limbs_.size() - 1 - i];
        exponent = 32 * static_cast<int>(limbs_.size() - used);
        return mantissa;
    }

private:
    // *this += x * factor * 2^(32 shift).
    void AddShiftedProduct(const BigUnsigned& x, std::uint32_t factor, std::size_t shift)
    {
        if (factor == 0 || x.limbs_.empty())
            return;
        if (limbs_.size() < x.limbs_.size() + shift + 1)
            limbs_.resize(x.limbs_.size() + shift + 1, 0);
        std::uint64_t carry = 0;
        std::size_t i = 0;
        for (; i < x.limbs_.size(); ++i) {
            const std::uint64_t sum =
                std::uint64_t{x.limbs_[i]} * factor + limbs_[i + shift] + carry;
            limbs_[i + shift] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        for (std::size_t j = i + shift; carry != 0; ++j) {
            if (j == limbs_.size())
                limbs_.push_back(0);
            const std::uint64_t sum = limbs_[j] + carry;
            limbs_[j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        Trim();
    }

    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_; // least significant first
};

inline BigUnsigned Power(const BigUnsigned& base, int exponent)
{
    BigUnsigned result(1);
    for (int i = 0; i < exponent; ++i)
        result = result * base;
    return result;
}

// a / b as a double, with a relative error of a few units in the last place.
inline double Ratio(const BigUnsigned& a, const BigUnsigned& b)
{
    int exponentA = 0;
    int exponentB = 0;
    const double mantissaA = a.Mantissa(exponentA);
    const double mantissaB = b.Mantissa(exponentB);
    if (mantissaA == 0.0)
        return 0.0;
    return std::ldexp(mantissaA / mantissaB, exponentA - exponentB);
}

// ways[j] for j = 0 .. most: the sum over all ways to put j numbered persons on the days, none
// with k or more, of the product of the days' weights (one factor per person). With W the sum of
// the weights, the chance that no day has k of j persons is ways[j] / W^j. Day by day: the new
// day takes c of the j persons, C(j, c) ways, with weight w^c.
inline std::vector<BigUnsigned> WaysWithoutK(const std::vector<std::uint32_t>& weights, int k,
                                             int most)
{
    std::vector<BigUnsigned> ways(static_cast<std::size_t>(most) + 1);
    ways[0] = 1;
    for (const std::uint32_t weight : weights) {
        std::vector<BigUnsigned> next(ways.size());
        for (int j = 0; j <= most; ++j) {
            // C(j, c) w^c in 64 bits: the sizes tested keep it below 2^64, which is checked.
            std::uint64_t binomial = 1;
            std::uint64_t weightPower = 1;
            for (int c = 0; c < k && c <= j; ++c) {
                if (weightPower != 0 &&
                    binomial > std::numeric_limits<std::uint64_t>::max() / weightPower)
                    throw std::overflow_error("WaysWithoutK: factor beyond 64 bits");
                next[static_cast<std::size_t>(j)].AddProduct(ways[static_cast<std::size_t>(j - c)],
                                                             binomial * weightPower);
                binomial = binomial * static_cast<std::uint64_t>(j - c) /
                           static_cast<std::uint64_t>(c + 1);
                weightPower *= weight;
            }
        }
        ways = std::move(next);
    }
    return ways;
}

// The years the exact tests take, as the engine's Jaar and as the small integer weights the exact
// count works with (every day 1 where days are equally likely).
#include "engine/onderzoek/jaar.h"

inline std::vector<std::uint32_t> IntegerWeights(const Jaar& jaar)
{
    if (jaar.GelijkeKansen())
        return std::vector<std::uint32_t>(static_cast<std::size_t>(jaar.AantalDagen()), 1u);
    std::vector<std::uint32_t> weights;
    for (const double weight : jaar.Gewichten())
        weights.push_back(static_cast<std::uint32_t>(weight));
    return weights;
}

inline BigUnsigned Total(const std::vector<std::uint32_t>& weights)
{
    BigUnsigned total(0);
    for (const std::uint32_t weight : weights)
        total += BigUnsigned(weight);
    return total;
}

// Births per day in a made-up year: uneven, a few days with none, 29 February rare.
inline std::vector<double> MadeUpBirths(int days)
{
    std::vector<double> births;
    for (int day = 1; day <= days; ++day)
        births.push_back(day % 50 == 0 ? 0.0 : 400.0 + (day * 37) % 101);
    if (days == 366)
        births[59] = 100.0;
    return births;
}

// Five days of weights 1 to 5 (the others 0): a small year whose days are not equally likely.
inline std::vector<double> FiveUnequalDays()
{
    std::vector<double> weights(365, 0.0);
    for (int day = 0; day < 5; ++day)
        weights[static_cast<std::size_t>(day * 70)] = day + 1.0;
    return weights;
}
