// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/infovenster.h"

#include "engine/common/teksten.h"

std::string Infovenster::Uitleg()
{
    return teksten::UitlegTekst();
}

Reactie Infovenster::Getoond(std::string_view tekst)
{
    // One line of words: blank lines and runs of blanks read as one pause.
    std::string zin;
    bool wit = false;
    for (char teken : tekst) {
        if (teken == ' ' || teken == '\n' || teken == '\r' || teken == '\t') {
            wit = !zin.empty();
            continue;
        }
        if (wit)
            zin += ' ';
        wit = false;
        zin += teken;
    }
    Reactie reactie;
    reactie.aankondiging = std::move(zin);
    return reactie;
}
