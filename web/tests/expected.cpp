// SPDX-License-Identifier: GPL-3.0-or-later
// What the page must show, computed by the native engine: the experiment seeded with a given
// number of milliseconds since midnight, sized from a text, then drawn a number of times.
//
//   web_expected SEED SEPARATOR SIZE DRAWS [TEXT...]
//
// prints one JSON object: the fixed texts, the explanation, the probability table, the display
// state, group table, draw button's description and course description after the size is set and
// after each draw (with its announcement) and a reset, and the message for each TEXT given as a
// size.
#include "experiment.h"
#include "teksten.h"
#include "verloop.h"
#include "voorlezen.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

std::string Json(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string Json(const TextTable& table)
{
    std::string out = "[";
    for (int row = 0; row < table.rows(); ++row) {
        out += row == 0 ? "[" : ",[";
        for (int column = 0; column < table.columns(); ++column) {
            if (column > 0)
                out += ',';
            out += Json(table.cell(column, row));
        }
        out += ']';
    }
    return out + ']';
}

std::string Json(bool value)
{
    return value ? "true" : "false";
}

std::string State(const Experiment& experiment)
{
    const Weergave& weergave = experiment.Weergave();
    std::string out = "{\"knop\":";
    out += Json(weergave.KnopTekst);
    out += ",\"gunstig\":";
    out += Json(weergave.GunstigTekst);
    out += ",\"procent\":";
    out += Json(weergave.ProcentTekst);
    out += ",\"kans\":";
    out += Json(weergave.KansTekst);
    out += ",\"vergrendeld\":";
    out += Json(weergave.Vergrendeld);
    out += ",\"nadruk\":";
    out += Json(weergave.Nadruk);
    out += ",\"groepTabel\":";
    out += Json(experiment.GroepTabel());
    out += ",\"samenvatting\":";
    out += Json(StandSamenvatting(experiment));
    out += ",\"verloopTekst\":";
    out += Json(VerloopTekst(experiment));
    return out + '}';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: web_expected SEED SEPARATOR SIZE DRAWS [TEXT...]\n";
        return 2;
    }
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const int draws = std::atoi(argv[4]);

    Experiment experiment(argv[2], [seed] { return seed; });
    experiment.Initialiseer();

    std::string out = "{\"vasteTeksten\":{";
    bool first = true;
    for (const teksten::VasteTekst& vast : teksten::kVasteTeksten) {
        if (!first)
            out += ',';
        first = false;
        out += Json(vast.naam);
        out += ':';
        out += Json(vast.tekst);
    }
    out += "},\"uitleg\":[";
    for (std::size_t i = 0; i < teksten::kUitleg.size(); ++i) {
        if (i > 0)
            out += ',';
        out += Json(teksten::kUitleg[i]);
    }
    out += "],\"kansTabel\":";
    out += Json(experiment.KansTabel());
    out += ",\"begin\":";
    out += State(experiment);

    experiment.ZetAantal(argv[3]);
    out += ",\"aantalGezet\":";
    out += State(experiment);
    out += ",\"trekkingen\":[";
    for (int draw = 0; draw < draws; ++draw) {
        const bool gunstig = experiment.TrekGroep();
        if (draw > 0)
            out += ',';
        out += "{\"gunstigeGroep\":";
        out += Json(gunstig);
        out += ",\"aankondiging\":";
        out += Json(TrekkingAankondiging(experiment, gunstig));
        out += ",\"toestand\":";
        out += State(experiment);
        out += '}';
    }
    experiment.NieuwAantal();
    out += "],\"nieuw\":";
    out += State(experiment);
    out += ",\"meldingen\":{";
    for (int i = 5; i < argc; ++i) {
        std::string message;
        try {
            experiment.ZetAantal(argv[i]);
        } catch (const AantalFout& fout) {
            message = fout.what();
            message += '.';
        }
        if (i > 5)
            out += ',';
        out += Json(std::string_view(argv[i]));
        out += ':';
        out += Json(message);
    }
    std::cout << out << "}}\n";
    return 0;
}
