// SPDX-License-Identifier: GPL-3.0-or-later
// What the teacher's window says of a class's pooled result, the same in every edition: the
// statuses of the codes, the tables of codes and totals, the funnel in a sentence, the summary
// after Toevoegen, and the window's questions and notices about the kept list.
#pragma once

#include "engine/common/text_table.h"
#include "engine/klasresultaat/klasresultaat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// "geteld", "vervangen", "dubbel", "onleesbaar", "klopt niet", "te groot", "wordt nagerekend".
std::string_view StatusTekst(Klasresultaat::Status status);

// What a screen reader says after Toevoegen: "3 codes geteld, 1 dubbel, 1 onleesbaar", from the
// statuses of the rows it added and the pieces it found that are no code; "Geen codes gevonden"
// when there were none, and a last sentence when the list was full.
std::string ToevoegSamenvatting(const Klasresultaat& klas, const Klasresultaat::Toevoeging& nieuw);

// The tables, their header row first: Klastabel (naam, code, n, groepen, gunstig, percentage,
// status; the name empty where none was found) and Totaaltabel (n, codes, groepen, gunstig,
// percentage, P(n), band).
TextTable KlasTabel(const Klasresultaat& klas, std::string_view decimaalteken);
TextTable TotaalTabel(const Klasresultaat& klas, std::string_view decimaalteken);

// For each column of those tables, the texts it may have to show whole, its header first: a view
// sizes each column to the widest of them as its own font measures them. A code's letters are
// given each in turn, since which letter is widest depends on the font; the names' column gets the
// longest names in the list.
std::vector<std::vector<std::string>> KlasTabelBreedsteTeksten(const Klasresultaat& klas,
                                                               std::string_view decimaalteken);
std::vector<std::vector<std::string>> TotaalTabelBreedsteTeksten(std::string_view decimaalteken);

// How a screen reader reads a cell of those tables, by its column, so that each number says what
// it counts: a row of Totaaltabel reads "groepsgrootte 23, 3 codes, 1950 groepen, 989 gunstig,
// klas samen 50,7 % gunstig, theoretische kans 50,7 %, binnen de band". A code is spelled, so
// that its letter blocks are not read as words; a name, a status, a band and an empty cell read as
// they stand.
std::string KlasTabelVoorleesTekst(int kolom, std::string_view cel);
std::string TotaalTabelVoorleesTekst(int kolom, std::string_view cel);

// The funnel of one size in a sentence: "n = 23: 30 reeksen, samen 1512 van 3000 groepen
// gunstig, 50,4 %; P(23) = 50,7 %; binnen de band; 2 reeksen buiten de trechter".
std::string TrechterTekst(const Klasresultaat& klas, std::int32_t aantal,
                          std::string_view decimaalteken);

namespace klasteksten {

// "1 code verwijderd", "3 codes verwijderd".
std::string Verwijderd(std::size_t aantal);
inline constexpr std::string_view kAllesGewist = "Alle codes gewist";
inline constexpr std::string_view kNogGeenCodes = "Nog geen codes geteld";
// The question before Alles wissen, and its two answers, the safe one first.
std::string WissenVraag(std::size_t aantal);
inline constexpr std::string_view kNietWissen = "Niet wissen";
inline constexpr std::string_view kWissen = "Wissen";

// Why the list could not be kept, as the store saw it.
enum class Opslagfout { Geen, Vol, GeenToegang, Geweigerd, Beschermd, Anders };
// "De codes konden niet worden bewaard: de schijf is vol." The detail is the system's own words,
// used where the kind of failure says too little.
std::string BewaarFout(Opslagfout fout, std::string_view detail);
// Why a save waits: another window of the program is saving the list just then.
inline constexpr std::string_view kAnderVensterBewaart =
    "een ander venster van het programma bewaart net";
// Said once a save worked again after it had failed.
inline constexpr std::string_view kWeerBewaard = "De codes zijn weer bewaard";

// Notices about the kept list, for the teacher, when the window is first opened.
// The list could not be read at all, and was set aside under that name (a file, or a key of the
// browser's storage).
std::string OpzijGezet(std::string_view naam);
// ... and could not be set aside: nothing will be written over it.
std::string NietOpzijGezet(std::string_view plaats);
// Read as far as it could be, the original kept under that name.
std::string Hersteld(std::size_t overgeslagen, std::string_view naam);
// The store refuses to keep anything (a browser that keeps nothing for pages from disk).
inline constexpr std::string_view kOpslagGeweigerd =
    "De browser laat deze pagina niets bewaren; de codes gaan verloren als de pagina sluit.";
// Another copy of the program added codes to the kept list meanwhile.
std::string Elders(std::size_t toegevoegd);

// The teacher's classes. The first class, before the teacher named one: it holds the list that was
// kept before there were classes.
inline constexpr std::string_view kEersteKlas = "Klas 1";
// "3B: 30 codes", "4A: nog geen codes", as a class is chosen.
std::string KlasGekozen(std::string_view klas, std::size_t codes);
// "4A toegevoegd, met een lege lijst".
std::string KlasToegevoegd(std::string_view klas);
// A new class with the name of one there is: that one is chosen.
std::string KlasBestaatAl(std::string_view klas);
inline constexpr std::string_view kGeenKlasnaam = "Typ eerst de naam van de nieuwe klas";
// The chosen class renamed: "Klas 1 heet nu 3B".
std::string KlasHernoemd(std::string_view oud, std::string_view nieuw);
// A rename refused, as another class has that name already.
std::string KlasnaamBezet(std::string_view klas);
// A rename to the name the class has.
std::string KlasHeetAl(std::string_view klas);
inline constexpr std::string_view kGeenNieuweKlasnaam = "Typ eerst de nieuwe naam van de klas";
// The teacher changed the name beside a code.
std::string NaamGewijzigd(std::string_view naam);

} // namespace klasteksten
