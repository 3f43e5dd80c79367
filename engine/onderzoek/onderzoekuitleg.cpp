// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/onderzoekuitleg.h"

#include "engine/common/getal_schrijven.h"
#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/onderzoekteksten.h"

namespace {

// Writes the explanations that go with the questions, filling Dutch sentences with numbers worked
// out for the current year and group size. Each explanation asks the exact-chance functions for
// its values, formats them through the shared text functions and joins them into paragraphs. The
// three about a chosen year end with the paragraph from JaarUitleg when there is one; the one
// about the own class does not. No state is kept, so each call computes its numbers anew.
std::string Personen(std::int64_t aantal)
{
    return GetalTekst(aantal) + (aantal == 1 ? " persoon" : " personen");
}

// Adding "en" gives the right plural for each word Eenheid returns: dagen, maanden, weekdagen.
std::string Dagen(const Jaar& jaar)
{
    const std::int32_t dagen = jaar.AantalDagen();
    return GetalTekst(dagen) + " " + std::string(Eenheid(jaar)) + (dagen == 1 ? "" : "en");
}

// The chance that all n persons have different days, as a product: "365/365 × 364/365 × … ×
// 343/365".
std::string AllesVerschillend(std::int32_t dagen, std::int32_t personen)
{
    const std::string d = std::to_string(dagen);
    const auto factor = [&d](std::int32_t teller) { return std::to_string(teller) + "/" + d; };
    // The short form shows the first, second and last factor, so it needs at least four to leave
    // something out; with two persons it would write the second factor twice. Three persons give
    // "365/365 × 364/365 × 363/365".
    if (personen <= 3) {
        std::string product = factor(dagen);
        for (std::int32_t i = 1; i < personen; ++i)
            product += " × " + factor(dagen - i);
        return product;
    }
    // The last person has personen - 1 days taken already: 365 - 23 + 1 = 343. The caller makes
    // sure that personen is not above dagen, which would bring the numerator to zero or below.
    return factor(dagen) + " × " + factor(dagen - 1) + " × … × " + factor(dagen - personen + 1);
}

} // namespace

// Widening before the multiplication keeps large groups from overflowing 32 bits. One of two
// consecutive numbers is even, so the division is exact: 23 × 22 / 2 = 253. One person gives 0
// pairs.
std::int64_t Paren(std::int32_t personen)
{
    return static_cast<std::int64_t>(personen) * (personen - 1) / 2;
}

std::string ZelfdeDagUitleg(const Jaar& jaar, std::int32_t personen, std::int32_t zelfde,
                            std::string_view decimaalteken)
{
    // Depends on the year and on zelfde, not on the current group size, so the text can set the
    // turning point beside the chance for personen.
    const std::int32_t helft = HelftVanaf(jaar, zelfde);
    const std::string kans = KansTekst(ExacteKansZelfdeDag(jaar, personen, zelfde), decimaalteken);
    std::string tekst;
    if (zelfde == 2) {
        // Adding 1 before halving rounds up: 365 days give 183, 7 weekdays give 4.
        tekst = "Waarom is de kans al 50 % bij " + Personen(helft) + ", en niet pas bij " +
                GetalTekst((jaar.AantalDagen() + 1) / 2) + ", de helft van " + Dagen(jaar) +
                "? Het gaat niet om één bepaalde dag, maar om elk paar: " + Personen(personen) +
                (personen == 1 ? " vormt " : " vormen ") + GetalTekst(Paren(personen)) +
                (Paren(personen) == 1 ? " paar" : " paren") +
                ", en elk paar kan dezelfde verjaardag hebben.";
        // The written product holds only when all days are equally likely, and its factors stay
        // positive only up to as many persons as days. Otherwise the same reasoning is told
        // without the product, with the computed chance at the end.
        if (jaar.GelijkeKansen() && personen <= jaar.AantalDagen())
            tekst += "\n\nReken het tegendeel uit: de kans dat alle " + Personen(personen) +
                     " een andere verjaardag hebben is " +
                     AllesVerschillend(jaar.AantalDagen(), personen) +
                     ". De kans op minstens één gedeelde verjaardag is 1 min die kans (de "
                     "complementregel): hier " +
                     kans + ".";
        else
            tekst += "\n\nReken het tegendeel uit: de kans dat alle " + Personen(personen) +
                     " een andere verjaardag hebben; 1 min die kans (de complementregel) is de "
                     "kans op minstens één gedeelde verjaardag: hier " +
                     kans + ".";
    } else {
        // The number of groups of three, used only when zelfde is 3. The product of three
        // consecutive numbers is divisible by 6: 23 × 22 × 21 / 6 = 1771.
        const std::int64_t groepjes =
            static_cast<std::int64_t>(personen) * (personen - 1) * (personen - 2) / 6;
        tekst = Getalwoord(zelfde) +
                " op één dag is veel zeldzamer dan twee: een paar hoeft "
                "alleen samen jarig te zijn, maar nu moeten " +
                Getalwoord(zelfde) +
                " personen tegelijk op dezelfde dag vallen. Daarom is de kans pas 50 % vanaf " +
                Personen(helft) + ", en met " + Personen(personen) + " is ze " + kans + ".";
        if (zelfde == 3)
            tekst += " " + Personen(personen) + " vormen " + GetalTekst(groepjes) +
                     " drietallen, maar één drietal is maar zelden op één dag jarig.";
        // Makes the first letter a capital, "drie" becoming "Drie". This relies on Getalwoord
        // returning a lowercase word, which it does for 3 to 5; the shift means nothing for a
        // digit, so zelfde must stay within that range.
        tekst[0] = static_cast<char>(tekst[0] - 'a' + 'A');
    }
    const std::string jaarUitleg = JaarUitleg(jaar);
    // Testing first avoids a blank paragraph at the end for the 365-day year, which has no
    // explanation of its own.
    if (!jaarUitleg.empty())
        tekst += "\n\n" + jaarUitleg;
    return tekst;
}

std::string MijnVerjaardagUitleg(const Jaar& jaar, std::int32_t anderen,
                                 std::string_view decimaalteken)
{
    const std::int32_t helft = HelftVanafMijnVerjaardag(jaar);
    const std::string d = std::to_string(jaar.AantalDagen());
    // The user is not counted in anderen, so the whole group has anderen + 1 persons. With 22
    // others the text sets 22 pairs against Paren(23) = 253.
    std::string tekst =
        "Nu moet iemand anders op jóuw verjaardag jarig zijn: één vaste dag. Daarom is de kans "
        "pas 50 % vanaf " +
        GetalTekst(helft) + (helft == 1 ? " andere" : " anderen") +
        ", veel meer dan bij een gedeelde verjaardag in de groep. Daar telt elk paar; hier alleen "
        "de paren met jou erin: " +
        GetalTekst(anderen) + " in plaats van " + GetalTekst(Paren(anderen + 1)) + ".";
    // One power describes the chance only if each day is equally likely. For 253 others in 365
    // days it is 1 - (364/365)^253, just above 50 %.
    if (jaar.GelijkeKansen())
        tekst += "\n\nIedere andere persoon is met kans 1/" + d +
                 " op jouw dag jarig, dus niemand is het "
                 "met kans (" +
                 std::to_string(jaar.AantalDagen() - 1) + "/" + d + ") tot de macht " +
                 std::to_string(anderen) + "; 1 min dat is " +
                 KansTekst(ExacteKansOpMijnVerjaardag(jaar, anderen), decimaalteken) + ".";
    const std::string jaarUitleg = JaarUitleg(jaar);
    if (!jaarUitleg.empty())
        tekst += "\n\n" + jaarUitleg;
    return tekst;
}

std::string EersteGedeeldeUitleg(const Jaar& jaar, std::int32_t zelfde,
                                 std::string_view decimaalteken)
{
    // The mean and the median come from this one distribution, so the two numbers in the text
    // belong to the same year and zelfde.
    const EersteGedeeldeVerdeling verdeling = EersteGedeelde(jaar, zelfde);
    std::string tekst =
        "Personen komen één voor één binnen, tot er " + Getalwoord(zelfde) +
        " dezelfde verjaardag hebben. Elke staaf telt hoe vaak dat na zoveel personen gebeurde; "
        "de lijn met punten is de exacte verdeling. Hoe vaker je trekt, hoe beter de staven de "
        "lijn volgen.";
    // The lower limit is zelfde itself, reached when the very first persons all share a day.
    tekst += "\n\nGemiddeld zijn er " + DecimaalTekst(verdeling.verwachting, 1, decimaalteken) +
             " personen nodig; in de helft van de keren is het na " + Personen(verdeling.mediaan) +
             " al zover. De verdeling is scheef: soms duurt het lang, maar nooit minder dan " +
             Personen(zelfde) + ".";
    const std::string jaarUitleg = JaarUitleg(jaar);
    if (!jaarUitleg.empty())
        tekst += "\n\n" + jaarUitleg;
    return tekst;
}

std::string OnzeKlasUitleg(const Jaar& klasjaar, std::int32_t klasgrootte,
                           std::string_view decimaalteken)
{
    std::string tekst =
        "Dit zijn de verjaardagen van jullie eigen klas. Wie een verjaardag delen, krijgen "
        "hetzelfde nummer, zoals in het hoofdvenster.";
    // A class of one or none has no pair, so there is no chance to tell. The chance is that of any
    // class of this size in klasjaar; the birthdays actually entered play no part in it.
    if (klasgrootte > 1)
        tekst += " De kans dat een klas van " + Personen(klasgrootte) +
                 " minstens één gedeelde verjaardag heeft, is " +
                 KansTekst(ExacteKansZelfdeDag(klasjaar, klasgrootte, 2), decimaalteken) +
                 ": jullie klas is één trekking uit die kans, dus een klas zonder gedeelde "
                 "verjaardag is geen vergissing.";
    return tekst;
}

std::string JaarUitleg(const Jaar& jaar)
{
    switch (jaar.soort()) {
    case Jaar::Soort::Dagen365:
        // The ordinary year is the one the others are compared with; the empty text tells callers
        // to add no paragraph.
        return {};
    case Jaar::Soort::Dagen366:
    case Jaar::Soort::Schrikkel:
        return "Met 29 februari erbij is er één dag meer om op jarig te zijn, en dan nog een die "
               "maar eens in de vier jaar voorkomt. Eén dag op de 365 maakt de kans daardoor maar "
               "een klein beetje kleiner.";
    case Jaar::Soort::EigenVerdeling:
        return EigenVerdelingUitleg();
    case Jaar::Soort::Maanden:
    case Jaar::Soort::Weekdagen:
    case Jaar::Soort::ZelfGekozen:
        return "Met " + Dagen(jaar) +
               " in plaats van 365 dagen verschuift alles: hoe minder "
               "dagen, hoe sneller twee op dezelfde vallen.";
    }
    return {};
}

// Needs no Jaar, so the text can also be had before a distribution exists.
std::string EigenVerdelingUitleg()
{
    return "Niet elke dag is even waarschijnlijk: op sommige dagen worden meer kinderen geboren "
           "dan op andere. Omdat die aantallen per dag niet veel verschillen, verandert de kans "
           "daardoor maar heel weinig.";
}
