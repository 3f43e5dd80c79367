// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's engine on the class's share codes, for the page tests to compare with:
//
//   web_class_expected runs SEED N GROUPS [N GROUPS...]
//       the experiment seeded with SEED (milliseconds since midnight), then for each pair: the size
//       set, that many groups drawn, the run's code, a reset. Prints a JSON list of the codes.
//   web_class_expected code N GROUPS FAVOURABLE STATE
//       the code of that run as given, whether or not its count is what a replay gives.
//   web_class_expected replayed N GROUPS STATE OFFSET
//       the code of that run with its replayed count plus OFFSET.
//   web_class_expected class SEPARATOR TEXT
//       the codes found in TEXT, each checked by replaying it. Prints {klasTabel, totaalTabel,
//       klasVoorlezen, totaalVoorlezen, samenvatting, trechter: {n: sentence}}: the ...Voorlezen
//       the body rows as a screen reader reads their cells.
//   web_class_expected notices NAME COUNT
//       what the class window tells about the kept list, with NAME where a list was set aside
//       and COUNT codes added elsewhere: {opzijGezet, hersteld (one line skipped), geweigerd,
//       vol, nietBeschikbaar (a save each), weerBewaard, elders}.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/experiment/experiment.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "engine/klasresultaat/klasteksten.h"
#include "engine/klasresultaat/klasuitleg.h"
#include "json_writer.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>

namespace {

int Runs(int argc, char** argv)
{
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    Experiment experiment(",", [seed] { return seed; });
    experiment.Initialiseer();
    json::List codes;
    for (int i = 3; i + 1 < argc; i += 2) {
        experiment.ZetAantal(argv[i]);
        experiment.TrekGroepen(std::atoi(argv[i + 1]));
        codes.add(json::text(DeelcodeVan(experiment)));
        experiment.NieuwAantal();
    }
    std::cout << codes.str() << '\n';
    return 0;
}

int Code(char** argv)
{
    Deelcode run;
    run.aantal = std::atoi(argv[2]);
    run.groepen = std::atoll(argv[3]);
    run.gunstig = std::atoll(argv[4]);
    run.startZaad = static_cast<std::uint32_t>(std::strtoul(argv[5], nullptr, 10));
    std::cout << json::text(DeelcodeTekst(run)) << '\n';
    return 0;
}

int Replayed(char** argv)
{
    Deelcode run;
    run.aantal = std::atoi(argv[2]);
    run.groepen = std::atoll(argv[3]);
    run.startZaad = static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10));
    run.gunstig = Naspelen(run.aantal, run.groepen, run.startZaad) + std::atoll(argv[5]);
    std::cout << json::text(DeelcodeTekst(run)) << '\n';
    return 0;
}

// The body rows of a table, each cell as a screen reader reads it.
std::string spoken(const TextTable& tabel, std::string (*voorlezen)(int, std::string_view))
{
    TextTable gelezen(tabel.columns(), tabel.rows() - 1);
    for (int rij = 1; rij < tabel.rows(); ++rij)
        for (int kolom = 0; kolom < tabel.columns(); ++kolom)
            gelezen.setCell(kolom, rij - 1, voorlezen(kolom, tabel.cell(kolom, rij)));
    return json::table(gelezen);
}

int Class(char** argv)
{
    const std::string_view separator = argv[2];
    Klasresultaat klas;
    const Klasresultaat::Toevoeging nieuw = klas.VoegToe(argv[3]);
    klas.Naspeel(std::numeric_limits<std::int64_t>::max());
    json::Object trechter;
    json::Object uitleg;
    for (const Klasresultaat::Totaal& totaal : klas.Totalen()) {
        trechter.add(std::to_string(totaal.aantal),
                     json::text(TrechterTekst(klas, totaal.aantal, separator)));
        uitleg.add(std::to_string(totaal.aantal),
                   json::text(KlasresultaatUitleg(klas, totaal.aantal, separator)));
    }
    std::cout << json::Object()
                     .add("klasTabel", json::table(KlasTabel(klas, separator)))
                     .add("totaalTabel", json::table(TotaalTabel(klas, separator)))
                     .add("klasVoorlezen", spoken(KlasTabel(klas, separator), KlasTabelVoorleesTekst))
                     .add("totaalVoorlezen",
                          spoken(TotaalTabel(klas, separator), TotaalTabelVoorleesTekst))
                     .add("samenvatting", json::text(ToevoegSamenvatting(klas, nieuw)))
                     .add("trechter", trechter.str())
                     .add("uitleg", uitleg.str())
                     .str()
              << '\n';
    return 0;
}

int Notices(char** argv)
{
    using namespace klasteksten;
    const std::string_view naam = argv[2];
    std::cout << json::Object()
                     .add("opzijGezet", json::text(OpzijGezet(naam)))
                     .add("hersteld", json::text(Hersteld(1, naam)))
                     .add("geweigerd", json::text(kOpslagGeweigerd))
                     .add("vol", json::text(BewaarFout(Opslagfout::Vol, {})))
                     .add("nietBeschikbaar", json::text(BewaarFout(Opslagfout::Geweigerd, {})))
                     .add("weerBewaard", json::text(kWeerBewaard))
                     .add("elders", json::text(Elders(std::strtoul(argv[3], nullptr, 10))))
                     .str()
              << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "runs" && argc >= 5 && argc % 2 == 1)
        return Runs(argc, argv);
    if (mode == "code" && argc == 6)
        return Code(argv);
    if (mode == "replayed" && argc == 6)
        return Replayed(argv);
    if (mode == "class" && argc == 4)
        return Class(argv);
    if (mode == "notices" && argc == 4)
        return Notices(argv);
    std::cerr << "usage: web_class_expected runs SEED N GROUPS [N GROUPS...]\n"
                 "       web_class_expected code N GROUPS FAVOURABLE STATE\n"
                 "       web_class_expected replayed N GROUPS STATE OFFSET\n"
                 "       web_class_expected class SEPARATOR TEXT\n"
                 "       web_class_expected notices NAME COUNT\n";
    return 2;
}
