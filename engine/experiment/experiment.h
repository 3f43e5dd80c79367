// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment: group size, the latest group's birthdays, the counters, and every text the
// main window shows about them. The window runs one operation per event and then mirrors the
// state read from here; nothing in this class knows about windows.
#pragma once

#include "engine/common/birthday.h"
#include "engine/common/text_table.h"
#include "engine/experiment/verloop.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A size text that ZetAantal refuses. what() is the message to show, without a closing full stop.
class AantalFout : public std::runtime_error {
public:
    enum class Soort { GeenGetal, BuitenBereik };
    AantalFout(Soort soort, const std::string& bericht)
        : std::runtime_error(bericht)
        , soort_(soort)
    {
    }
    // Lower case beside what(), as the standard exceptions name their members.
    Soort soort() const { return soort_; }

private:
    Soort soort_;
};

// The share of favourable groups in percent; groepen > 0. The product is taken in 64 bits, where
// 32 bits would overflow after some 21 million favourable groups.
inline double GunstigPercentage(std::int32_t gunstig, std::int32_t groepen)
{
    return static_cast<double>(std::int64_t{gunstig} * 100) / groepen;
}

// What the main window shows besides the two grids.
struct Weergave {
    std::string KnopTekst;    // caption of the draw button
    std::string GunstigTekst; // favourable groups
    std::string ProcentTekst; // percentage of favourable groups
    std::string KansTekst;    // P(n)
    bool Vergrendeld = false; // size field and spin control disabled
    bool Nadruk = false;      // result texts navy and bold; on from the first draw of a run
};

class Experiment {
public:
    static constexpr std::int32_t kMaxPersonen = 60; // capacity of Datums and of GroepTabel
    // The smallest size the spin control steps to; the P(n) table starts there too.
    static constexpr std::int32_t kKleinsteAantal = 11;
    static constexpr std::int32_t kStartAantal = 25;
    static constexpr int kKolommen = 7;
    static constexpr int kRijen = 31;

    // decimaalteken: the user's decimal separator, used by every percentage of the run.
    explicit Experiment(std::string decimaalteken = ",",
                        Toevalsbron::Klok klok = MillisecondenSindsMiddernacht);

    void Initialiseer();
    // Sets the size from the size field's text; an empty text keeps it. Throws AantalFout and then
    // changes nothing.
    void ZetAantal(std::string_view tekst);
    // Draws one group; true when at least two persons share a birthday.
    bool TrekGroep();
    // Draws that many groups, exactly as that many TrekGroep would; returns how many were
    // favourable.
    std::int32_t TrekGroepen(std::int32_t aantal);
    void NieuwAantal();

    std::int32_t Aantal() const { return aantal_; }
    std::int32_t AantGroepen() const { return aantGroepen_; }
    std::int32_t AantGunstig() const { return aantGunstig_; }
    // The random source's state just before the first group since the last reset: with the size
    // and the number of groups it fixes every group of the run, so the run can be replayed.
    std::uint32_t StartZaad() const { return startZaad_; }
    double ProcGunstig() const { return procGunstig_; }
    double TheorKans() const { return theorKans_; }
    // Day number of person 1 to 60 in the latest group; 0 before the first draw.
    std::int32_t Datum(std::int32_t persoon) const { return datums_.at(persoon); }

    const TextTable& GroepTabel() const { return groepTabel_; }
    const TextTable& KansTabel() const { return kansTabel_; }
    const ::Weergave& Weergave() const { return weergave_; }
    // The percentage after each group since the last reset.
    const ::Verloop& Verloop() const { return verloop_; }
    const std::string& Decimaalteken() const { return decimaalteken_; }

    // The spin control's step: one up (+1) or down (-1) from the number the size field holds, read
    // as ZetAantal reads it, or from the control's last position when the field holds none. The
    // result lies within 11 to 60, so a number outside them steps to the nearest end (from 5 up
    // gives 11, from 70 down gives 60).
    static std::int32_t StapAantal(std::string_view veld, std::int32_t positie, int richting);

    // Where person 1 to 60 stands in GroepTabel: two blocks of 30 side by side.
    static int NummerKolom(std::int32_t persoon) { return persoon > 30 ? 4 : 0; }
    static int DatumKolom(std::int32_t persoon) { return NummerKolom(persoon) + 1; }
    static int MarkeringKolom(std::int32_t persoon) { return NummerKolom(persoon) + 2; }
    static int Rij(std::int32_t persoon) { return persoon > 30 ? persoon - 30 : persoon; }

private:
    void LeegDatumsEnMarkeringen();
    void ZetKnopTekst();
    bool MarkeerParen();

    std::string decimaalteken_;
    Toevalsbron toeval_;

    std::int32_t aantal_ = kStartAantal;
    std::int32_t aantGroepen_ = 0;
    std::int32_t aantGunstig_ = 0;
    std::uint32_t startZaad_ = 0;
    double procGunstig_ = 0.0;
    double theorKans_ = 0.0;
    std::array<std::int32_t, kMaxPersonen + 1> datums_{}; // index 0 unused

    // P(n) and its text only change with the size, so a draw reuses them.
    struct BerekendeKans {
        std::int32_t aantal = -1;
        double kans = 0.0;
        std::string tekst;
    };
    BerekendeKans laatsteKans_;

    TextTable groepTabel_;
    TextTable kansTabel_;
    ::Weergave weergave_;
    ::Verloop verloop_;
};

// The share code of the experiment's current run; empty before its first group.
std::string DeelcodeVan(const Experiment& experiment);
