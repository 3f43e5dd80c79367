#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the hand-made seeds of the window controllers' fuzz targets into their corpora.

Each seed is a sequence of a window's actions, written as FuzzedDataProvider reads it: numbers
from the end of the input (the first number read is the last byte; a number of more bytes is read
most significant byte first), texts from its front, each ended by a backslash and another
character. Among the seeds are the sequences that once broke a window; their fuzz test replays
them. Run it from anywhere after changing a target's format: tests/fuzz/seeds.py
"""

import pathlib


class Input:
    def __init__(self):
        self.front = bytearray()
        self.back = bytearray()  # in the order the numbers are read

    def number(self, value, low, high):
        span = high - low
        count = 0
        while count < 8 and (span >> (8 * count)) > 0:
            count += 1
        raw = (value - low).to_bytes(count, "big") if count else b""
        self.back += raw
        return self

    def u32(self, value):
        return self.number(value, 0, 0xFFFFFFFF)

    def text(self, text):
        self.front += text.encode().replace(b"\\", b"\\\\") + b"\\x"
        return self

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))


HERE = pathlib.Path(__file__).resolve().parent
CLOCK = 45296789  # 12:34:56.789, as the parity scripts' clock

# Onderzoekvenster: the action (0 to 12), then what it takes.
VRAAG, JAAR, ZELFDE, DAGEN, PERSONEN, VERDELING, VERJAARDAGEN, TREK, OPNIEUW, FORMAAT = range(10)


def onderzoek():
    # Vraag "Onze klas", a few birthdays read, Vraag "Zelfde verjaardag in de groep", Jaar
    # "Eigen verdeling" before any distribution was read: the class's grid was then named in a
    # year that was not there.
    klas = (Input().u32(CLOCK)
            .number(VRAAG, 0, 12).number(3, -2, 5)
            .number(VERJAARDAGEN, 0, 12).number(0, 0, 3).number(8, 0, 17)
            .number(VRAAG, 0, 12).number(0, -2, 5)
            .number(JAAR, 0, 12).number(6, -2, 8))
    # The same with birthdays typed into the field, none of them on a day a 365-day year lacks.
    getypt = (Input().u32(CLOCK)
              .number(VRAAG, 0, 12).number(3, -2, 5)
              .number(VERJAARDAGEN, 0, 12).number(1, 0, 3).text("5 juni\n6 juni")
              .number(VRAAG, 0, 12).number(0, -2, 5)
              .number(JAAR, 0, 12).number(6, -2, 8))
    # Every year, a distribution read, draws, a refused size, the histogram question.
    rond = Input().u32(CLOCK)
    for jaar in range(7):
        rond.number(JAAR, 0, 12).number(jaar, -2, 8).number(TREK, 0, 12).number(1, 0, 2)
    rond.number(VERDELING, 0, 12).number(0, 0, 3).number(0, 0, 17)
    rond.number(TREK, 0, 12).number(1, 0, 2)
    rond.number(JAAR, 0, 12).number(5, -2, 8)
    rond.number(DAGEN, 0, 12).number(0, 0, 1).text("10001")
    rond.number(PERSONEN, 0, 12).number(1, 0, 1).number(3, 0, 19)
    rond.number(VRAAG, 0, 12).number(2, -2, 5).number(ZELFDE, 0, 12).number(3, -2, 5)
    rond.number(TREK, 0, 12).number(1, 0, 2).number(FORMAAT, 0, 12)
    rond.number(0, 0, 4000).number(0, 0, 3000).number(0, 0, 2).number(4, 0, 4)
    rond.number(OPNIEUW, 0, 12)
    return {"klas_dan_ongelezen_verdeling": klas, "klas_getypt_dan_ongelezen_verdeling": getypt,
            "alle_jaren": rond}


# Klasvenster: the store's start, then the action (0 to 15) and what it takes; 11 chooses the
# funnel's size on screen.
(GEOPEND, TOEVOEGEN, VERWIJDER, WISSEN, TRECHTER, ANDER, ELDERS, WERK, NAREKEN, KOPIEER,
 OPSLAG) = range(11)
NAAM, KLAS, NIEUWE_KLAS, NAAM_WIJZIGEN = range(12, 16)
KLAS_ACTIES = 15


def klas():
    gewoon = (Input().number(1, 0, 1).number(0, 0, 3).number(0, 0, 6)
              .number(1, 0, 7).number(1, 0, 7)
              .number(GEOPEND, 0, KLAS_ACTIES)
              .number(TOEVOEGEN, 0, KLAS_ACTIES).number(0, 0, 3).number(1, 0, 11)
              .number(WERK, 0, KLAS_ACTIES).number(1, 0, 7)
              .number(NAREKEN, 0, KLAS_ACTIES).number(2, 0, 2)
              .number(TRECHTER, 0, KLAS_ACTIES).number(0, -3, 63).number(1, 0, 1)
              .number(KOPIEER, 0, KLAS_ACTIES).number(1, 0, 1).number(0, 0, 3)
              .number(VERWIJDER, 0, KLAS_ACTIES).number(2, 0, 4).number(0, 0, 60).number(40, 0, 60)
              .number(ANDER, 0, KLAS_ACTIES).number(0, 0, 3).number(0, 0, 3).number(2, 0, 11)
              .number(WISSEN, 0, KLAS_ACTIES).number(1, 0, 1))
    # A kept list that cannot be read nor set aside, a full disk, then all well again and a
    # list written by another program.
    opslag = (Input().number(1, 0, 1).number(0, 0, 3).number(5, 0, 6)
              .number(1, 0, 7).number(1, 0, 7)
              .number(OPSLAG, 0, KLAS_ACTIES).number(1, 0, 3).number(0, 0, 3).number(1, 0, 3)
              .number(1, 0, 7)
              .number(GEOPEND, 0, KLAS_ACTIES)
              .number(TOEVOEGEN, 0, KLAS_ACTIES).number(0, 0, 3).number(0, 0, 11)
              .number(OPSLAG, 0, KLAS_ACTIES).number(0, 0, 3).number(1, 0, 3).number(1, 0, 3)
              .number(1, 0, 7)
              .number(TOEVOEGEN, 0, KLAS_ACTIES).number(0, 0, 3).number(3, 0, 11)
              .number(ELDERS, 0, KLAS_ACTIES).number(0, 0, 3).number(0, 0, 6).number(1, 0, 7)
              .number(WERK, 0, KLAS_ACTIES).number(0, 0, 7))
    # Names and classes: a chat with names, a name corrected, a class added, a code in it, the
    # first class chosen and renamed, a rename to a name there is, and one by the other copy.
    klassen = (Input().number(0, 0, 1).number(1, 0, 7).number(1, 0, 7)
               .number(GEOPEND, 0, KLAS_ACTIES)
               .number(TOEVOEGEN, 0, KLAS_ACTIES).number(0, 0, 3).number(1, 0, 11)
               .number(NAAM, 0, KLAS_ACTIES).number(1, 0, 60).number(0, 0, 3).number(11, 0, 11)
               .number(NIEUWE_KLAS, 0, KLAS_ACTIES).number(0, 0, 3).number(0, 0, 11)
               .number(TOEVOEGEN, 0, KLAS_ACTIES).number(0, 0, 3).number(0, 0, 11)
               .number(KLAS, 0, KLAS_ACTIES).number(0, 0, 7)
               .number(NAAM_WIJZIGEN, 0, KLAS_ACTIES).number(0, 0, 3).number(0, 0, 11)
               .number(NAAM_WIJZIGEN, 0, KLAS_ACTIES).number(0, 0, 3).number(1, 0, 11)
               .number(ANDER, 0, KLAS_ACTIES).number(3, 0, 3).number(0, 0, 3).number(7, 0, 11)
               .number(KLAS, 0, KLAS_ACTIES).number(1, 0, 7)
               .number(WERK, 0, KLAS_ACTIES).number(0, 0, 7))
    # Once broke the window: the class shown chosen before the window was opened read the kept
    # list without a new Versie.
    kiezen = (Input().number(1, 0, 1).number(0, 0, 3).number(0, 0, 6)
              .number(1, 0, 7).number(1, 0, 7)
              .number(KLAS, 0, KLAS_ACTIES).number(0, 0, 7))
    return {"codes_plakken_narekenen_wissen": gewoon, "opslag_faalt": opslag,
            "namen_en_klassen": klassen, "klas_kiezen_voor_openen": kiezen}


# Hoofdvenster: the action (0 to 9), then what it takes; the course window adds 10 to 15.
TYP, TYP_ERACHTER, PLAK, OP, NEER, TREK_GROEP, NIEUW, GELUID, KLOK, GETOOND = range(10)
BATCH, KOPIEER_CODE, GROOTTE, VOORBIJ, KLEMBORD_GEWEIGERD, DELEN_MISLUKT = range(10, 16)
VERLOOP_ACTIES = 15


def hoofd(acties):
    return (Input().u32(CLOCK)
            .number(TYP, 0, acties).number(1, 0, 1).number(4, 0, 16)
            .number(TYP, 0, acties).number(1, 0, 1).number(0, 0, 16)
            .number(TREK_GROEP, 0, acties).number(TREK_GROEP, 0, acties)
            .number(OP, 0, acties).number(0, 0, 1)
            .number(NIEUW, 0, acties).number(NEER, 0, acties).number(1, 0, 1)
            .number(KLOK, 0, acties).u32(12345).number(NIEUW, 0, acties)
            .number(PLAK, 0, acties).number(0, 0, 1)
            .number(TYP_ERACHTER, 0, acties).number(0, 0, 1).text("4x")
            .number(GELUID, 0, acties).number(1, 0, 1).number(TREK_GROEP, 0, acties))


def verloop():
    a = VERLOOP_ACTIES
    return (Input().u32(CLOCK)
            .number(KOPIEER_CODE, 0, a)
            .number(BATCH, 0, a).number(2, 0, 2).number(BATCH, 0, a).number(1, 0, 2)
            .number(KOPIEER_CODE, 0, a)
            .number(GROOTTE, 0, a).number(0, 0, 4000).number(0, 0, 3000).number(2, 0, 2)
            .number(4, 0, 4)
            .number(NIEUW, 0, a).number(TYP, 0, a).number(1, 0, 1).number(3, 0, 16)
            .number(BATCH, 0, a).number(0, 0, 2)
            .number(GROOTTE, 0, a).number(4000, 0, 4000).number(3000, 0, 3000)
            .number(0, 0, 2).number(1, 0, 4)
            .number(KOPIEER_CODE, 0, a))


# The copy button's moment, a refused clipboard and share sheet before the first group and after,
# and a code drawn on since: each leaves the button and the message by the code as it should.
def verloop_weigeren():
    a = VERLOOP_ACTIES
    return (Input().u32(CLOCK)
            .number(KLEMBORD_GEWEIGERD, 0, a).number(DELEN_MISLUKT, 0, a)
            .number(BATCH, 0, a).number(0, 0, 2)
            .number(KOPIEER_CODE, 0, a).number(VOORBIJ, 0, a)
            .number(KOPIEER_CODE, 0, a).number(KLEMBORD_GEWEIGERD, 0, a)
            .number(KOPIEER_CODE, 0, a).number(DELEN_MISLUKT, 0, a)
            .number(TREK_GROEP, 0, a)
            .number(DELEN_MISLUKT, 0, a).number(KOPIEER_CODE, 0, a)
            .number(NIEUW, 0, a).number(VOORBIJ, 0, a)
            .number(BATCH, 0, a).number(1, 0, 2).number(KOPIEER_CODE, 0, a))


def main():
    for name, seeds in {"onderzoekvenster": onderzoek(), "klasvenster": klas(),
                        "hoofdvenster": {"typen_trekken_klok": hoofd(9)},
                        "verloopvenster": {"reeksen_code_grootte": verloop(),
                                           "weigeren_en_moment": verloop_weigeren(),
                                           "typen_trekken_klok": hoofd(VERLOOP_ACTIES)}}.items():
        folder = HERE / f"{name}_corpus"
        folder.mkdir(exist_ok=True)
        for seed, data in seeds.items():
            (folder / seed).write_bytes(data.bytes())


if __name__ == "__main__":
    main()
