// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's classes ("3B", "4A"), each with a list of codes of its own, and which of them was
// used last; and the small text in which they are kept beside the lists. A class has a number
// that never changes, by which its list is kept; class 1 holds the list that was kept before
// there were classes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Klassen {
    struct Klas {
        int nummer = 1;
        std::string naam;
    };
    std::vector<Klas> lijst;
    int gekozen = 1; // a class's number

    // At most this many bytes of a class's name are kept.
    static constexpr std::size_t kMaxNaam = 40;

    // One class, the first, as there is before the teacher adds one.
    static Klassen Begin();

    // The place in the list of the class with that number, or of the one with that name (upper or
    // lower case alike); none when there is none.
    std::optional<std::size_t> Plaats(int nummer) const;
    std::optional<std::size_t> Plaats(std::string_view naam) const;
    std::size_t GekozenPlaats() const;
    // Adds a class with the next free number and chooses it; its number.
    int Voeg(std::string naam);
    // Takes the classes another copy of the program added (by number) into this list, and the
    // names it gave the classes both have.
    void VoegSamen(const Klassen& opgeslagen);

    std::string BewaarTekst() const;
    // Read as far as it goes: lines that are no class are skipped. Nothing when the text is no
    // list of classes of this program at all.
    static std::optional<Klassen> LeesBewaard(std::string_view tekst);
};
