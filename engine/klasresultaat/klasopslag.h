// SPDX-License-Identifier: GPL-3.0-or-later
// Where the teacher's classes and each class's list of codes are kept between sessions, as each
// edition keeps them: files in the user's data folder on the desktop, keys of the browser's
// storage for the page. The class window's controller decides when to read, merge, write and set
// aside; a store only does it.
#pragma once

#include "engine/klasresultaat/klasteksten.h"

#include <optional>
#include <string>
#include <string_view>

class Klasopslag {
public:
    virtual ~Klasopslag() = default;

    // Which kept text a call is about: kKlassen, the list of the teacher's classes, or a class's
    // list of codes by the class's number from 1. Class 1's list is kept where the one list was
    // kept before there were classes, so that it becomes the first class.
    static constexpr int kKlassen = 0;

    struct Gelezen {
        // False: the store refuses to be read at all (a browser that keeps nothing).
        bool toegestaan = true;
        // The kept text; none when nothing is kept yet.
        std::optional<std::string> tekst;
        // A list is kept, but could not be read (too large to be the program's, no permission).
        bool onleesbaar = false;
    };
    virtual Gelezen Lees(int lijst) = 0;

    struct Fout {
        klasteksten::Opslagfout soort = klasteksten::Opslagfout::Geen;
        std::string detail; // the system's own words, where it has any
        explicit operator bool() const { return soort != klasteksten::Opslagfout::Geen; }
    };
    // Keeps the text in place of what was kept: whole, or not at all.
    virtual Fout Bewaar(int lijst, std::string_view tekst) = 0;

    // Keeps what is kept now under a name of its own beside the list, moved (the list is then
    // gone) or copied; that name, or none when it could not be done.
    virtual std::optional<std::string> ZetOpzij(int lijst, bool verplaatsen) = 0;

    // Where the list is kept, as a notice names it: a file, a key of the browser's storage.
    virtual std::string Plaats(int lijst) const = 0;

    // Keeps other copies of the program out from reading the lists until they are written; false
    // when another copy holds it too long.
    virtual bool Vergrendel() { return true; }
    virtual void Ontgrendel() {}
};
