// SPDX-License-Identifier: GPL-3.0-or-later
// The questions' window's explanation: the text of the question asked, with its settings and the
// year in use.
#include "engine/onderzoek/onderzoekuitleg.h"
#include "engine/onderzoek/onderzoekvenster.h"

std::string Onderzoekvenster::Uitleg() const
{
    if (vraag_ == Vraag::OnzeKlas)
        return OnzeKlasUitleg(KlasJaar(), static_cast<std::int32_t>(klas_.size()), decimaalteken_);
    // Before a pasted distribution is read, the question is explained for 365 equal days, and
    // what a distribution changes is said after it.
    const Jaar gewoon;
    const Jaar& jaar = jaar_ ? *jaar_ : gewoon;
    std::string tekst;
    switch (vraag_) {
    case Vraag::ZelfdeDag:
        tekst = ZelfdeDagUitleg(jaar, personen_, zelfde_, decimaalteken_);
        break;
    case Vraag::MijnVerjaardag:
        tekst = MijnVerjaardagUitleg(jaar, personen_, decimaalteken_);
        break;
    case Vraag::EersteGedeelde:
        tekst = EersteGedeeldeUitleg(jaar, zelfde_, decimaalteken_);
        break;
    case Vraag::OnzeKlas:
        break;
    }
    if (!jaar_)
        tekst += "\n\n" + EigenVerdelingUitleg();
    return tekst;
}
