// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's way into the engine: a few C functions over the page's one experiment. Texts go
// out as NUL-terminated UTF-8 that stays valid until the next call into this file; the page copies
// them into JavaScript strings at once.
#include "experiment.h"
#include "probability.h"
#include "teksten.h"
#include "verloop.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

std::optional<Experiment> experiment;
std::string uitvoer;

const char* Uit(std::string_view tekst)
{
    uitvoer.assign(tekst);
    return uitvoer.c_str();
}

// Cells separated by a tab, rows by a line feed: no engine text contains either.
const char* Tabel(const TextTable& tabel)
{
    uitvoer.clear();
    for (int rij = 0; rij < tabel.rows(); ++rij) {
        for (int kolom = 0; kolom < tabel.columns(); ++kolom) {
            if (kolom > 0)
                uitvoer += '\t';
            uitvoer += tabel.cell(kolom, rij);
        }
        uitvoer += '\n';
    }
    return uitvoer.c_str();
}

} // namespace

extern "C" {

// Creates the experiment and runs Initialiseer; the source is seeded from the clock.
void vp_start(const char* decimaalteken)
{
    experiment.emplace(decimaalteken);
    experiment->Initialiseer();
}

// An empty text when the size is taken, otherwise the message to show, full stop included.
const char* vp_zet_aantal(const char* tekst)
{
    try {
        experiment->ZetAantal(tekst);
    } catch (const AantalFout& fout) {
        return Uit(std::string(fout.what()) + '.');
    }
    return Uit({});
}

int vp_trek_groep()
{
    return experiment->TrekGroep() ? 1 : 0;
}

// A batch of groups, as that many draws; the number of favourable ones.
std::int32_t vp_trek_groepen(std::int32_t aantal)
{
    return experiment->TrekGroepen(aantal);
}

void vp_nieuw_aantal()
{
    experiment->NieuwAantal();
}

std::int32_t vp_aantal()
{
    return experiment->Aantal();
}

// The display state, one item per call.
const char* vp_knop_tekst()
{
    return experiment->weergave().KnopTekst.c_str();
}
const char* vp_gunstig_tekst()
{
    return experiment->weergave().GunstigTekst.c_str();
}
const char* vp_procent_tekst()
{
    return experiment->weergave().ProcentTekst.c_str();
}
const char* vp_kans_tekst()
{
    return experiment->weergave().KansTekst.c_str();
}
int vp_vergrendeld()
{
    return experiment->weergave().Vergrendeld ? 1 : 0;
}
int vp_nadruk()
{
    return experiment->weergave().Nadruk ? 1 : 0;
}

// What a screen reader hears after a draw, and the draw button's description: "2 gunstige
// groepen van 3, 66,7 %", or "nog geen groepen getrokken".
const char* vp_trekking_aankondiging(int gunstig)
{
    return Uit(TrekkingAankondiging(*experiment, gunstig != 0));
}
const char* vp_knop_samenvatting()
{
    return Uit(StandSamenvatting(*experiment));
}

// The course of the run. The points are read in place: they stay put until the next draw, reset
// or new size, and the page makes a new view of them for every paint. Counts go out as doubles,
// which hold them exactly, because JavaScript has no 64-bit integers without BigInt.
const float* vp_verloop_punten()
{
    return experiment->Verloop().Punten().data();
}
std::int32_t vp_verloop_lengte()
{
    return static_cast<std::int32_t>(experiment->Verloop().Punten().size());
}
double vp_verloop_stap()
{
    return static_cast<double>(experiment->Verloop().Stap());
}
double vp_verloop_groepen()
{
    return static_cast<double>(experiment->Verloop().AantGroepen());
}
double vp_verloop_laatste()
{
    return experiment->Verloop().Laatste();
}
const char* vp_verloop_tekst()
{
    return Uit(VerloopTekst(*experiment));
}
double vp_band_onder(double kans, double groepen)
{
    return Band95(kans, groepen).onder;
}
double vp_band_boven(double kans, double groepen)
{
    return Band95(kans, groepen).boven;
}
// The plot's scale, as doubles for the same reason.
double vp_as_einde(double groepen)
{
    return static_cast<double>(AsEinde(static_cast<std::int64_t>(groepen)));
}
double vp_ronde_stap(double minstens)
{
    return static_cast<double>(RondeStap(minstens));
}
// P(n) of the size set now, which the plot draws before the first group too.
double vp_bereken_kans()
{
    return BerekenKans(experiment->Aantal());
}

const char* vp_groep_tabel()
{
    return Tabel(experiment->GroepTabel());
}
const char* vp_kans_tabel()
{
    return Tabel(experiment->KansTabel());
}

// The spin control's range and the size the field starts with.
// The spin control's step from the size field's text, or from positie when it holds no number.
std::int32_t vp_stap_aantal(const char* veld, std::int32_t positie, std::int32_t richting)
{
    return Experiment::StapAantal(veld, positie, richting);
}

std::int32_t vp_kleinste_aantal()
{
    return kanstabel::kKleinsteAantal;
}
std::int32_t vp_grootste_aantal()
{
    return Experiment::kMaxPersonen;
}
std::int32_t vp_start_aantal()
{
    return Experiment::kStartAantal;
}

const char* vp_vaste_tekst(const char* naam)
{
    return Uit(teksten::Van(naam));
}

int vp_uitleg_aantal()
{
    return static_cast<int>(teksten::kUitleg.size());
}
const char* vp_uitleg(int alinea)
{
    return Uit(teksten::kUitleg.at(static_cast<std::size_t>(alinea)));
}

} // extern "C"
