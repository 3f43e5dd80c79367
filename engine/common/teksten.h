// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts of the program's windows, by the name of the control, command or window that
// shows them, and the explanation of the information window. Every edition of the program (the
// desktop windows, the web page) reads them from here, so they are written once.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace teksten {

struct VasteTekst {
    std::string_view naam;  // the control's name, as in the layout
    std::string_view tekst; // exactly as shown, blanks included
};

// clang-format off
inline constexpr std::array kVasteTeksten{
    // The caption is the layout's own, misspelling and name included; it is not a typo to fix.
    VasteTekst{"Form1",        "Verjaardagsprlobleem - Quarn"},
    VasteTekst{"INFO1",        "INFO"},
    // Two blanks between the words and one at the end, as in the layout.
    VasteTekst{"NieuweGroep1", "Nieuw  Aantal Personen "},
    // The main window's menu for the zoom of all windows; the last command takes the largest zoom
    // at which the main window and an open companion stand side by side on the screen.
    VasteTekst{"Beeld",        "Beeld"},
    VasteTekst{"Groter",       "Groter"},
    VasteTekst{"Kleiner",      "Kleiner"},
    VasteTekst{"WareGrootte",  "Ware grootte"},
    VasteTekst{"PassendVoorScherm", "Passend voor dit scherm"},
    VasteTekst{"Label1",       "Aantal personen (n) in de groep :"},
    VasteTekst{"Label2",       "(tussen 11 en 60)"},
    VasteTekst{"LbAantgelijk", "Aantal gunstige groepen : "},
    VasteTekst{"Lbproc",       "Procent gunstige groepen : "},
    VasteTekst{"Lbresul",      "Theoretische kans  P(n) :"},
    VasteTekst{"Label3",       "Kans P(n) dat minstens 2 personen in een"},
    VasteTekst{"Label4",       "groep dezelfde verjaardag hebben in functie"},
    VasteTekst{"Label5",       "van het aantal (n) personen in deze groep."},
    // The word between the two lines of the formula's picture (Image1).
    VasteTekst{"FormuleMet",   "met"},
    VasteTekst{"Label6",       "Vrij lesmateriaal"},
    VasteTekst{"Label7",       "Uitleg: zie INFO"},
    VasteTekst{"Label8",       "Klik op de knop om het"},
    VasteTekst{"Label9",       "aantal groepen te verhogen."},
    VasteTekst{"Label10",      "De formule voor "},
    VasteTekst{"Label11",      "P(n) :"},
    VasteTekst{"Label12",      "(Geeft een beep bij een "},
    VasteTekst{"Label13",      "gunstige groep.)"},
    // The layout's caption of the draw button, which the experiment's own replaces at once.
    VasteTekst{"BuAantGr",     "Aantal Groepen = 0"},
    VasteTekst{"Geluid",       "Geluid"},
    VasteTekst{"GeluidAan",    "aan"},
    VasteTekst{"GeluidUit",    "uit"},
    // What the sound option says where the computer cannot sound the beep.
    VasteTekst{"GeenGeluid",   "Deze computer kan geen piep laten horen"},
    VasteTekst{"Form2",        "Info verjaardagsprobleem"},
    VasteTekst{"S1",           "Sluiten"},
    VasteTekst{"Button1",      "Sluiten"},
    // The companion windows' button (and F1) that shows what the window shows, in words, and the
    // explanation's accessible name.
    VasteTekst{"Uitleg",       "Uitleg"},
    // The caption of the program's message boxes, and their button.
    VasteTekst{"Titel",        "Verjaardagsprobleem"},
    VasteTekst{"OK",           "OK"},
    // The sound of a favourable group, as the desktop's sound theme describes it.
    VasteTekst{"Bel",          "Gunstige groep"},
    // Said on the terminal when the desktop program is started without a screen.
    VasteTekst{"GeenBeeldscherm",
               "verjaardagsprobleem: geen beeldscherm gevonden (DISPLAY is niet gezet); start het "
               "programma vanuit een bureaubladsessie, of met xvfb-run."},
    // Where the web page cannot run its script.
    VasteTekst{"GeenScript",   "Deze pagina heeft JavaScript nodig."},
    // Where the web page's browser cannot run its engine or its windows.
    VasteTekst{"TeOud",        "Deze browser kan deze pagina niet openen: hij is te oud, of "
                               "WebAssembly staat uit (zoals in de isolatiemodus van een iPhone of "
                               "iPad). De pagina werkt in Safari vanaf versie 15.4, Chrome en Edge "
                               "vanaf versie 95 en Firefox vanaf versie 100."},
    // The window that plots the course of the run, and the main window's command that opens it.
    VasteTekst{"Form3",        "Verloop van het experiment"},
    VasteTekst{"VerloopTonen", "Verloop tonen"},
    VasteTekst{"Grafiek",      "Grafiek van het percentage gunstige groepen"},
    VasteTekst{"Trek10",       "10 groepen"},
    VasteTekst{"Trek100",      "100 groepen"},
    VasteTekst{"Trek1000",     "1.000 groepen"},
    // The plot's legend and the title of its horizontal axis.
    VasteTekst{"LegendeGunstig", "percentage gunstig"},
    VasteTekst{"LegendeKans",    "kans P(n)"},
    VasteTekst{"LegendeBand",    "95 %-band"},
    VasteTekst{"AsGroepen",      "aantal groepen"},
    // The share code of the run in the course window, and its copy button.
    VasteTekst{"Deelcode",       "Deelcode:"},
    VasteTekst{"KopieerCode",    "Code kopiëren"},
    // On the page, where the device has a share sheet: the code into a chat or another app.
    VasteTekst{"Delen",          "Delen"},
    // The window in which a teacher pools the class's codes, and the command that opens it.
    VasteTekst{"Form4",          "Klasresultaat"},
    VasteTekst{"Klasresultaat",  "Klasresultaat"},
    VasteTekst{"CodesLabel",     "Plak hier de codes van de klas (uit een chat, een e-mail, ...):"},
    VasteTekst{"Toevoegen",      "Toevoegen"},
    VasteTekst{"AllesWissen",    "Alles wissen"},
    VasteTekst{"KlastabelLabel", "Codes van de klas:"},
    VasteTekst{"TotaalLabel",    "Samen, per groepsgrootte:"},
    VasteTekst{"TrechterLabel",  "Trechter voor n ="},
    VasteTekst{"Trechter",       "Trechter van de reeksen van de klas"},
    VasteTekst{"LegendeRun",     "reeks van een leerling"},
    VasteTekst{"LegendeSamen",   "klas samen"},
    // The window for the questions after the lesson, and the command that opens it.
    VasteTekst{"Form5",             "Verder onderzoeken"},
    // The teacher's classes, each with its own list, the field with a class's name, and the
    // buttons that add a class by that name or give it to the chosen one.
    VasteTekst{"KlasLabel",      "Klas:"},
    VasteTekst{"KlasNaamLabel",  "Naam van een klas:"},
    VasteTekst{"NieuweKlas",     "Nieuwe klas"},
    VasteTekst{"KlasNaamWijzigen", "Naam wijzigen"},
    VasteTekst{"VerderOnderzoeken", "Verder onderzoeken"},
    VasteTekst{"VraagLabel",        "Vraag:"},
    VasteTekst{"VraagZelfde",       "Zelfde verjaardag in de groep"},
    VasteTekst{"VraagMijn",         "Iemand op mijn verjaardag"},
    VasteTekst{"VraagEerste",       "Eerste gedeelde verjaardag"},
    VasteTekst{"VraagKlas",         "Onze klas"},
    VasteTekst{"JaarLabel",         "Jaar:"},
    VasteTekst{"Jaar365",           "365 dagen"},
    VasteTekst{"Jaar366",           "366 dagen"},
    VasteTekst{"JaarSchrikkel",     "365¼ dagen (29 februari eens in de vier jaar)"},
    VasteTekst{"JaarMaanden",       "12 maanden"},
    VasteTekst{"JaarWeekdagen",     "7 dagen van de week"},
    VasteTekst{"JaarZelf",          "Zelf kiezen"},
    VasteTekst{"JaarVerdeling",     "Eigen verdeling"},
    VasteTekst{"DagenLabel",        "Aantal dagen (2 tot 10.000):"},
    VasteTekst{"VerdelingLabel",    "Geboorten per dag (plak 365 of 366 aantallen):"},
    VasteTekst{"VerdelingLezen",    "Verdeling lezen"},
    VasteTekst{"PersonenLabel",     "Aantal personen (1 tot 1.000):"},
    VasteTekst{"AnderenLabel",      "Aantal anderen (1 tot 1.000):"},
    VasteTekst{"ZelfdeLabel",       "Op dezelfde dag, minstens:"},
    VasteTekst{"Zelfde2",           "twee"},
    VasteTekst{"Zelfde3",           "drie"},
    VasteTekst{"Zelfde4",           "vier"},
    VasteTekst{"Zelfde5",           "vijf"},
    VasteTekst{"Trek1",             "1 groep"},
    VasteTekst{"Trek10000",         "10.000 groepen"},
    VasteTekst{"Opnieuw",           "Opnieuw"},
    VasteTekst{"VerjaardagenLabel", "Verjaardagen van de klas (één per regel, of met komma's):"},
    VasteTekst{"VerjaardagenLezen", "Verjaardagen lezen"},
    VasteTekst{"Onderzoeksgrafiek", "Grafiek van het onderzoek"},
    VasteTekst{"LegendeGemeten",    "gemeten"},
    VasteTekst{"LegendeExact",      "exacte kans"},
    VasteTekst{"LegendeVerdeling",  "exacte verdeling"},
    VasteTekst{"AsPersonen",        "aantal personen tot de eerste gedeelde verjaardag"},
    // The main window's command that prints the students' worksheet (engine/experiment/werkblad.h).
    VasteTekst{"WerkbladAfdrukken", "Werkblad afdrukken"},
};
// clang-format on

// The entry of the named control, or none for a name that is not in the table.
constexpr const VasteTekst* ZoekVast(std::string_view naam)
{
    for (const VasteTekst& vast : kVasteTeksten)
        if (vast.naam == naam)
            return &vast;
    return nullptr;
}

// The name of a fixed text, checked by the compiler: a name that is not in kVasteTeksten does not
// build. Names that come in at run time (the page's) go through ZoekVast.
struct TekstNaam {
    consteval TekstNaam(const char* naam)
        : naam(naam)
    {
        if (ZoekVast(naam) == nullptr)
            throw "onbekende tekst";
    }
    const char* naam; // as written, so it also names the control that shows the text
};

// The text of the named control.
constexpr std::string_view Van(TekstNaam naam)
{
    return ZoekVast(naam.naam)->tekst;
}

// What a screen reader says of a control beyond the text it shows, by the control's name: its
// accessible name and, where it has one, its description.
struct Voorlezen {
    std::string_view naam;
    std::string_view toegankelijkeNaam;
    std::string_view beschrijving;
};

// clang-format off
inline constexpr std::array kVoorlezen{
    Voorlezen{"EdAantal",   "Aantal personen in de groep",
                            "Tussen 11 en 60; pijl omhoog en omlaag veranderen het"},
    Voorlezen{"UpDown1",    "Aantal personen hoger of lager", {}},
    // The spin control's two arrows, where an edition shows them as buttons of their own.
    Voorlezen{"UpDown1Op",  "Eén persoon meer", {}},
    Voorlezen{"UpDown1Neer", "Eén persoon minder", {}},
    Voorlezen{"Gr",         "Groep: personen, verjaardagen en gelijke verjaardagen", {}},
    Voorlezen{"GrKans",     "Kans P(n) per aantal personen", {}},
    Voorlezen{"GeluidAan",  "aan", {}},
    Voorlezen{"GeluidUit",  "uit", {}},
    // The formula picture: what it shows, in words.
    Voorlezen{"Image1",     "Formule",
                            "P(n) = 1 − V(n, 365) / 365 tot de macht n, met V(n, 365) = "
                            "365! / (365 − n)!"},
    Voorlezen{"Memo1",      "Uitleg", {}},
    // The group grid's person columns, whose header shows nothing.
    Voorlezen{"GrPersoon",  "persoon", {}},
    // The menus, and the close buttons of windows that draw their own title bar (the web page's).
    Voorlezen{"MainMenu1",  "Menu", {}},
    Voorlezen{"Form2Menu",  "Menu informatie", {}},
    Voorlezen{"VerloopMenu", "Menu", {}},
    Voorlezen{"Sluiten",    "Sluiten", {}},
    // The class's table of codes, from the keyboard.
    Voorlezen{"Klastabel",  "Codes van de klas",
                            "Pijltjes kiezen een code, Shift of Ctrl met pijltjes of spatie kiest er "
                            "meer, Delete verwijdert de gekozen codes, Ctrl+C kopieert ze, F2 "
                            "wijzigt de naam bij de code."},
    // The window for the questions after the lesson.
    Voorlezen{"Vraag",      "Vraag", {}},
    Voorlezen{"Jaar",       "Jaar", {}},
    Voorlezen{"Dagen",      "Aantal dagen in het jaar", "Van 2 tot 10.000"},
    Voorlezen{"Verdeling",  "Geboorten per dag",
                            "365 of 366 aantallen, één per dag vanaf 1 januari"},
    Voorlezen{"Personen",   "Aantal personen", "Van 1 tot 1.000"},
    Voorlezen{"Anderen",    "Aantal anderen", "Van 1 tot 1.000"},
    Voorlezen{"Zelfde",     "Minstens zoveel personen op dezelfde dag", {}},
    Voorlezen{"Verjaardagen", "Verjaardagen van de klas",
                            "Eén per regel of met komma's ertussen, bijvoorbeeld 5 juni, 5 jun, "
                            "05-06 of 5/6"},
    Voorlezen{"Klasgroep",  "Klas: personen, verjaardagen en gelijke verjaardagen", {}},
};
// clang-format on

// The entry of the named control, or none for a name that is not in the table.
constexpr const Voorlezen* ZoekVoorlezen(std::string_view naam)
{
    for (const Voorlezen& item : kVoorlezen)
        if (item.naam == naam)
            return &item;
    return nullptr;
}

// The name of a control that a screen reader is told of, checked by the compiler as TekstNaam is.
struct VoorleesNaam {
    consteval VoorleesNaam(const char* naam)
        : naam(naam)
    {
        if (ZoekVoorlezen(naam) == nullptr)
            throw "onbekende voorleestekst";
    }
    const char* naam;
};

// The accessible name and the description of the named control; the description is empty for a
// control without one.
constexpr std::string_view ToegankelijkeNaam(VoorleesNaam naam)
{
    return ZoekVoorlezen(naam.naam)->toegankelijkeNaam;
}
constexpr std::string_view Beschrijving(VoorleesNaam naam)
{
    return ZoekVoorlezen(naam.naam)->beschrijving;
}

// The information window's explanation, one paragraph each.
extern const std::array<std::string_view, 8> kUitleg;

// The paragraphs as the information window shows them: an empty line between two paragraphs and
// two empty lines after the last.
std::string UitlegTekst();

} // namespace teksten
