// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's way into the engine: a few C functions over the page's one experiment. Texts go
// out as NUL-terminated UTF-8 that stays valid until the next call into this file; the page copies
// them into JavaScript strings at once.
#include "experiment.h"
#include "plot_geometry.h"
#include "plot_series.h"
#include "probability.h"
#include "teksten.h"
#include "verloop.h"
#include "voorlezen.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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
    return experiment->Weergave().KnopTekst.c_str();
}
const char* vp_gunstig_tekst()
{
    return experiment->Weergave().GunstigTekst.c_str();
}
const char* vp_procent_tekst()
{
    return experiment->Weergave().ProcentTekst.c_str();
}
const char* vp_kans_tekst()
{
    return experiment->Weergave().KansTekst.c_str();
}
int vp_vergrendeld()
{
    return experiment->Weergave().Vergrendeld ? 1 : 0;
}
int vp_nadruk()
{
    return experiment->Weergave().Nadruk ? 1 : 0;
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
std::int32_t vp_kleinste_aantal()
{
    return Experiment::kKleinsteAantal;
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

// What a screen reader says of the named control beyond its text: its name and its description.
const char* vp_toegankelijke_naam(const char* naam)
{
    return Uit(teksten::ToegankelijkeNaam(naam));
}
const char* vp_beschrijving(const char* naam)
{
    return Uit(teksten::Beschrijving(naam));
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

// The course plot's geometry (plot_geometry.h), laid out for the page. The page measures with its
// canvas: vp_grafiek asks it for each text's width through Module.meetTekst. The plot goes out as
// JSON; the curve, which may hold two rectangles per column of a full screen, as numbers in place.
// clang-format off
EM_JS(double, MeetTekst, (const char* tekst), {
    return Module['meetTekst'](UTF8ToString(tekst));
});
// clang-format on

namespace {

plot::Plot grafiek;
std::vector<double> curve;

void Getal(std::string& json, double waarde)
{
    // Seventeen digits give the double back exactly; the page rounds nothing of it.
    char tekst[32];
    const int lengte = std::snprintf(tekst, sizeof tekst, "%.17g", waarde);
    json.append(tekst, static_cast<std::size_t>(lengte));
}

void Tekst(std::string& json, std::string_view tekst)
{
    json += '"';
    for (char c : tekst) {
        if (c == '"' || c == '\\')
            json += '\\';
        json += c;
    }
    json += '"';
}

void Punt(std::string& json, plot::Point punt)
{
    json += '[';
    Getal(json, punt.x);
    json += ',';
    Getal(json, punt.y);
    json += ']';
}

void Lijn(std::string& json, const plot::Line& lijn)
{
    json += '[';
    Punt(json, lijn.from);
    json += ',';
    Punt(json, lijn.to);
    json += ']';
}

void Label(std::string& json, const plot::Label& label)
{
    json += "{\"tekst\":";
    Tekst(json, label.text);
    json += ",\"op\":";
    Punt(json, label.at);
    json += '}';
}

template <typename T, typename F>
void Lijst(std::string& json, const std::vector<T>& items, F schrijf)
{
    json += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            json += ',';
        schrijf(json, items[i]);
    }
    json += ']';
}

void Streepjes(std::string& json, const plot::Tick& streep)
{
    json += "{\"streep\":";
    Lijn(json, streep.mark);
    json += ",\"label\":";
    Label(json, streep.label);
    json += '}';
}

std::string_view RolNaam(plot::Role rol)
{
    switch (rol) {
    case plot::Role::Curve:
        return "curve";
    case plot::Role::Chance:
        return "kans";
    case plot::Role::Band:
        return "band";
    case plot::Role::Run:
        return "run";
    case plot::Role::Pooled:
        return "samen";
    }
    return {};
}

} // namespace

extern "C" {

// Lays out the course plot of breedte x hoogte CSS pixels at verhouding screen pixels per CSS
// pixel, with the page's plot font of letterPixels (see vp_letter_pixels) measured as given.
// Returns the plot as JSON: {lijn, vlak:[x,y,b,h], beschrijvingOp, beschrijvingBreedte,
// legende:[{rol, vak:[x,y,b,h], label}], raster:[lijn], assen:[lijn], xStrepen, yStrepen:
// [{streep, label}], xTitel, bandBoven, bandOnder:[punt], kanslijn, over}. A label is
// {tekst, op: [x, y]}, the left end of its baseline.
const char* vp_grafiek(double breedte, double hoogte, double verhouding, double stijging,
                       double daling, double regel, double xHoogte, double titelStijging,
                       double titelRegel, const char* scheidingsteken)
{
    plot::PlotRequest vraag;
    vraag.width = breedte;
    vraag.height = hoogte;
    vraag.pixelRatio = verhouding;
    vraag.groups = experiment->Verloop().AantGroepen();
    vraag.chance = BerekenKans(experiment->Aantal());
    vraag.legend = {{plot::Role::Curve, std::string(teksten::Van("LegendeGunstig"))},
                    {plot::Role::Chance, std::string(teksten::Van("LegendeKans"))},
                    {plot::Role::Band, std::string(teksten::Van("LegendeBand"))}};
    vraag.xTitle = teksten::Van("AsGroepen");
    vraag.groupSeparator = scheidingsteken;
    const plot::FontMeasures maten{
        .ascent = stijging,
        .descent = daling,
        .lineSpacing = regel,
        .xHeight = xHoogte,
        .titleAscent = titelStijging,
        .titleLineSpacing = titelRegel,
        .width = [](std::string_view tekst) { return MeetTekst(std::string(tekst).c_str()); },
    };
    grafiek = plot::LayOut(vraag, maten);

    std::string& json = uitvoer;
    json = "{\"lijn\":";
    Getal(json, grafiek.lineWidth);
    json += ",\"vlak\":[";
    Getal(json, grafiek.area.left);
    json += ',';
    Getal(json, grafiek.area.top);
    json += ',';
    Getal(json, grafiek.area.width);
    json += ',';
    Getal(json, grafiek.area.height);
    json += "],\"over\":";
    Getal(json, static_cast<double>(grafiek.xEnd));
    json += ",\"beschrijvingOp\":";
    Punt(json, grafiek.descriptionAt);
    json += ",\"beschrijvingBreedte\":";
    Getal(json, grafiek.descriptionWidth);
    json += ",\"legende\":";
    Lijst(json, grafiek.legend, [](std::string& j, const plot::LegendEntry& item) {
        j += "{\"rol\":";
        Tekst(j, RolNaam(item.role));
        j += ",\"vak\":[";
        Getal(j, item.swatch.left);
        j += ',';
        Getal(j, item.swatch.top);
        j += ',';
        Getal(j, item.swatch.width);
        j += ',';
        Getal(j, item.swatch.height);
        j += "],\"label\":";
        Label(j, item.label);
        j += '}';
    });
    json += ",\"raster\":";
    Lijst(json, grafiek.grid, Lijn);
    json += ",\"assen\":";
    Lijst(json, grafiek.axes, Lijn);
    json += ",\"xStrepen\":";
    Lijst(json, grafiek.xTicks, Streepjes);
    json += ",\"yStrepen\":";
    Lijst(json, grafiek.yTicks, Streepjes);
    json += ",\"xTitel\":";
    Label(json, grafiek.xTitle);
    json += ",\"bandBoven\":";
    Lijst(json, grafiek.bandUpper, Punt);
    json += ",\"bandOnder\":";
    Lijst(json, grafiek.bandLower, Punt);
    json += ",\"kanslijn\":";
    if (grafiek.chanceLine)
        Lijn(json, *grafiek.chanceLine);
    else
        json += "null";
    json += '}';
    return json.c_str();
}

// The plot font's size in CSS pixels for a plot of that size.
int vp_letter_pixels(double breedte, double hoogte)
{
    return plot::FontPixels(breedte, hoogte);
}

// The course's curve in the plot vp_grafiek laid out last: its shape (0 none, 1 dot, 2 line,
// 3 steps), its line width and its number of items, then the items: points as x, y, rectangles as
// x, y, width, height. The numbers stay put until the next call into this file.
const double* vp_grafiek_curve()
{
    const plot::Curve lijn = plot::CourseCurve(grafiek, experiment->Verloop());
    curve.clear();
    curve.push_back(static_cast<double>(lijn.shape));
    curve.push_back(lijn.lineWidth);
    if (lijn.shape == plot::Curve::Shape::Steps) {
        curve.push_back(static_cast<double>(lijn.steps.size()));
        for (const plot::Rect& vak : lijn.steps)
            curve.insert(curve.end(), {vak.left, vak.top, vak.width, vak.height});
    } else {
        curve.push_back(static_cast<double>(lijn.points.size()));
        for (const plot::Point& punt : lijn.points)
            curve.insert(curve.end(), {punt.x, punt.y});
    }
    return curve.data();
}

} // extern "C"
