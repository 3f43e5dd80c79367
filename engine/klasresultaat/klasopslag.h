// SPDX-License-Identifier: GPL-3.0-or-later
// Where the class's list of codes is kept between sessions, as each edition keeps it: a file in
// the user's data folder on the desktop, the browser's storage for the page. The class window's
// controller decides when to read, merge, write and set aside; a store only does it.
#pragma once

#include "engine/klasresultaat/klasteksten.h"

#include <optional>
#include <string>
#include <string_view>

class Klasopslag {
public:
    virtual ~Klasopslag() = default;

    struct Gelezen {
        // False: the store refuses to be read at all (a browser that keeps nothing).
        bool toegestaan = true;
        // The kept text; none when nothing is kept yet.
        std::optional<std::string> tekst;
        // A list is kept, but could not be read (too large to be the program's, no permission).
        bool onleesbaar = false;
    };
    virtual Gelezen Lees() = 0;

    struct Fout {
        klasteksten::Opslagfout soort = klasteksten::Opslagfout::Geen;
        std::string detail; // the system's own words, where it has any
        explicit operator bool() const { return soort != klasteksten::Opslagfout::Geen; }
    };
    // Keeps the text in place of what was kept: whole, or not at all.
    virtual Fout Bewaar(std::string_view tekst) = 0;

    // Keeps what is kept now under a name of its own beside the list, moved (the list is then
    // gone) or copied; that name, or none when it could not be done.
    virtual std::optional<std::string> ZetOpzij(bool verplaatsen) = 0;

    // Where the list is kept, as a notice names it: a file, a key of the browser's storage.
    virtual std::string Plaats() const = 0;

    // Keeps other copies of the program out from reading the list until it is written; false
    // when another copy holds it too long.
    virtual bool Vergrendel() { return true; }
    virtual void Ontgrendel() {}
};
