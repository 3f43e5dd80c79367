// SPDX-License-Identifier: GPL-3.0-or-later
// The senders' names in a pasted chat: who wrote the code or the refused piece at a place, as a
// teacher needs to know whom to ask. A name stands before the code on its line, in one of the forms
// chat programs copy ("[14:02] Anouk: ", "04-01-2027 10:02 - Anouk: ", "Anouk - "), or alone with
// a time on the line above it, as Teams copies the head of a message ("Anouk de Vries  gisteren
// 10:02"). A name is one to four words of letters of any script, with hyphens, apostrophes and
// words such as "van der" besides; an emoji beside it is left off. A time, date, phone number,
// link, e-mail address, emoji or number is no name, nor are words such as "mijn code".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace deelcode {

// Reads the names of one cleaned text (see engine/common/schone_tekst.h), walking it once from
// its start: each line is read for names once, and only a bounded stretch of it.
class Namen {
public:
    // The cleaned text and the characters its kAnders stand for, in order; both must outlive this.
    Namen(std::string_view tekst, std::u32string_view anders)
        : t_(tekst)
        , anders_(anders)
    {
    }

    // The name before the code or piece that starts at plaats; empty when none stands there.
    // Each call's plaats is at least the last one's.
    std::string Naam(std::size_t plaats);

private:
    // A place in the cleaned text, and how many kAnders stand before it.
    struct Plek {
        std::size_t i = 0;
        std::size_t anders = 0;
    };

    struct Afzender {
        bool gevonden = false;
        std::string naam;
        std::size_t na = 0; // where a code stands right after the name and its colon or dash
        bool vrij = false;  // the name stands for every code on its line
    };

    // Longest stretch of a line read for a sender, or of a line read as Teams' header.
    static constexpr std::size_t kMaxKop = 160;
    // Longest name, spaces included; words in it.
    static constexpr std::size_t kMaxNaam = 80;
    static constexpr std::size_t kMaxNaamWoorden = 4;
    static constexpr std::size_t kMaxStukken = 10;

    char Kar(const Plek& p, std::size_t eind) const;
    char32_t Teken(const Plek& p) const;
    void Stap(Plek& p) const;
    std::size_t Spaties(Plek& p, std::size_t eind) const;
    bool Getal(Plek& p, std::size_t eind, std::size_t min, std::size_t max) const;
    bool Datum(Plek& p, std::size_t eind) const;
    bool Tijd(Plek& p, std::size_t eind) const;
    bool InNaam(const Plek& p, std::size_t eind) const;
    std::optional<std::string> LeesNaam(Plek& p, std::size_t eind, bool dagAchteraan,
                                        bool& dag) const;
    void NaarLijnVan(std::size_t plaats);
    std::size_t LijnEinde(std::size_t begin) const;
    void VanEigenLijn();
    void VanTeamsKop();

    std::string_view t_;
    std::u32string_view anders_;
    Plek loper_; // how far the lines were followed
    Plek lijn_;  // the start of the line loper_ is in
    Plek vorige_;
    bool gelezen_ = false;
    std::size_t gelezenLijn_ = 0;
    Afzender eigen_;
    std::string teams_;
};

} // namespace deelcode
