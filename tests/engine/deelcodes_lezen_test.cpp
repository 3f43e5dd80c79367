// SPDX-License-Identifier: GPL-3.0-or-later
#include "deelcodes_lezen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

// Tests how LeesDeelcodes finds codes in loose text. Teksten flattens each Vondst to one string,
// "code " or "weg " plus its text, so that a single vector comparison checks kind, text and order
// together. One test builds codes with DeelcodeTekst, restyles or damages some and compares the
// whole list; the other feeds long, numerous and random input and checks the limits on count and
// length.
std::vector<std::string> Teksten(const Vondsten& vondsten)
{
    std::vector<std::string> teksten;
    for (const Vondst& vondst : vondsten.lijst)
        teksten.push_back((vondst.run ? "code " : "weg ") + vondst.tekst);
    return teksten;
}

TEST(LeesDeelcodes, FindsTheCodesInAPastedChat)
{
    const std::string a = DeelcodeTekst({23, 1000, 507, 20261215u});
    const std::string b = DeelcodeTekst({23, 250, 131, 987654u});
    const std::string c = DeelcodeTekst({30, 100, 71, 42u});
    std::string bKlein = b;
    std::transform(bKlein.begin(), bKlein.end(), bKlein.begin(),
                   [](char t) { return static_cast<char>(std::tolower(t)); });
    std::string cStreepjes = c; // as a word processor's en dashes
    // The dash takes three bytes in UTF-8, so the search resumes at i + 3, just past the one
    // written.
    for (std::size_t i = cStreepjes.find('-'); i != std::string::npos;
         i = cStreepjes.find('-', i + 3))
        cStreepjes.replace(i, 1, "\xe2\x80\x93");
    std::string kapot = a;
    kapot[3] = '2';

    const std::string chat = "[14:02] Anouk: " + a + "\n" + "[14:03] Bram van Dijk: mijn code is " +
                             bKlein + ", ik had 131 gunstig!\n" + "[14:03] Chris: " + cStreepjes +
                             "\n" + "[14:05] Daan: 06-1234-5678 bellen? Afspraak 2026-12-15 om "
                             "14:30-15:00, ticket AB-12-CD-34\n" +
                             "[14:06] Eva: " + kapot + " (ik hoop dat het klopt)\n" +
                             "Fleur:" + a + ".\n" + "Gijs: 9-9-9-Q-Z toch?";
    const Vondsten vondsten = LeesDeelcodes(chat);
    EXPECT_FALSE(vondsten.afgekapt);
    // Findings stay in text order and a repeated code is listed twice; the phone number, date,
    // times and ticket leave no entry.
    EXPECT_EQ(Teksten(vondsten), (std::vector<std::string>{"code " + a, "code " + b, "code " + c,
                                                            "weg " + kapot, "code " + a,
                                                            "weg 9-9-9-Q-Z"}));
}

TEST(LeesDeelcodes, BoundedForAnyText)
{
    // One endless piece, many pieces, and bytes of every kind.
    std::string lang;
    for (int i = 0; i < 100000; ++i)
        lang += "1-a-";
    // The 400,000 characters hold no blank, so they form one piece, cut to kMaxFragment.
    const Vondsten een = LeesDeelcodes(lang);
    ASSERT_EQ(een.lijst.size(), 1u);
    EXPECT_EQ(een.lijst[0].tekst.size(), deelcode::kMaxFragment);

    std::string veel;
    for (int i = 0; i < 300; ++i)
        veel += "1-2-3-x ";
    const Vondsten afgekapt = LeesDeelcodes(veel, 100);
    EXPECT_EQ(afgekapt.lijst.size(), 100u);
    EXPECT_TRUE(afgekapt.afgekapt);

    std::string bytes;
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(random());
    // Taking the member lijst directly keeps the temporary Vondsten alive for the whole loop.
    for (const Vondst& vondst : LeesDeelcodes(bytes).lijst) {
        EXPECT_LE(vondst.tekst.size(), deelcode::kMaxFragment);
        EXPECT_TRUE(std::all_of(vondst.tekst.begin(), vondst.tekst.end(),
                                [](char c) { return deelcode::Waarde(c) >= 0 ||
                                                    std::isalpha(static_cast<unsigned char>(c)); }));
    }
}

} // namespace
