// SPDX-License-Identifier: GPL-3.0-or-later
// A class's pooled result: the share codes a teacher collected, each checked by replaying its
// run, and the totals per group size against P(n). Also the texts that the teacher's window (or
// panel) shows of it, and the plain text in which the list is kept between sessions.
#pragma once

#include "deelcode.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class Naspeling;

class Klasresultaat {
public:
    enum class Status { Geteld, Dubbel, Onleesbaar, KloptNiet, TeGroot, WordtNagerekend };

    static constexpr std::size_t kMaxCodes = 10'000;
    // Longer runs are not replayed and not counted.
    static constexpr std::int64_t kMaxNagerekend = 10'000'000;

    // One taken code, or one piece of text that looked like a code and is not.
    struct Regel {
        std::string tekst;
        std::optional<Deelcode> run;          // empty: the piece is no code
        std::optional<std::int64_t> nagerekend; // favourable groups in the replay, once done
        Status status = Status::Onleesbaar;
    };

    // The rows that one VoegToe added: from eerste on, aantal of them.
    struct Toevoeging {
        std::size_t eerste = 0;
        std::size_t aantal = 0;
        bool vol = false; // the text held more than the list had room for
    };

    // Pooled over the counted codes of one group size.
    struct Totaal {
        std::int32_t aantal = 0;
        std::int64_t codes = 0;
        std::int64_t groepen = 0;
        std::int64_t gunstig = 0;
        double procent = 0.0;
        double kans = 0.0; // P(aantal), 0 to 1
        bool binnenBand = false;
    };

    Klasresultaat();
    ~Klasresultaat();
    Klasresultaat(Klasresultaat&&) noexcept;
    Klasresultaat& operator=(Klasresultaat&&) noexcept;

    // Takes every code in the text, and every piece that looked like one, as new rows, up to
    // kMaxCodes rows in all. Replays nothing: the new rows wait for Nareken or ZetNagerekend.
    Toevoeging VoegToe(std::string_view tekst);
    // Removes the rows with these numbers; numbers past the end are skipped.
    void Verwijder(std::vector<std::size_t> rijen);
    void Wis();

    const std::vector<Regel>& Regels() const { return regels_; }
    // The runs still to replay, each once however often it was pasted.
    std::vector<Deelcode> TeNarekenen() const;
    // The result of a replay, from whatever replayed it.
    void ZetNagerekend(const Deelcode& run, std::int64_t gunstig);
    // Replays on the caller's thread until about maxPersonen birthdays are drawn (a replay of g
    // groups of n persons draws g * n), continuing a started run at the next call. True once no
    // run is left to replay.
    bool Nareken(std::int64_t maxPersonen);

    // One row per group size with at least one counted code, smallest size first.
    std::vector<Totaal> Totalen() const;
    // The size whose counted codes hold the most groups (the smaller on a tie); none before the
    // first counted code.
    std::optional<std::int32_t> GrootsteAantal() const;

    // The list as a small text: a header line, then one row's text per line.
    std::string BewaarTekst() const;
    // The list from such a text; nothing when the text is not one (damaged, cut short, foreign).
    // Replays nothing.
    static std::optional<Klasresultaat> LeesBewaard(std::string_view tekst);

private:
    void BepaalStatussen();

    std::vector<Regel> regels_;
    // Replay results by run (size, groups, start state), so that a run pasted twice is replayed
    // once.
    std::map<std::tuple<std::int32_t, std::int64_t, std::uint32_t>, std::int64_t> nagerekend_;
    std::unique_ptr<Naspeling> bezig_;
    Deelcode bezigRun_;
};

// "geteld", "dubbel", "onleesbaar", "klopt niet", "te groot", "wordt nagerekend".
std::string_view StatusTekst(Klasresultaat::Status status);

// What a screen reader says after Toevoegen: "3 codes geteld, 1 dubbel, 1 onleesbaar", from the
// statuses of the rows it added; "Geen codes gevonden" when there were none, and a last sentence
// when the list was full.
std::string ToevoegSamenvatting(const Klasresultaat& klas, const Klasresultaat::Toevoeging& nieuw);

// The tables as texts, their header row first: Klastabel (code, n, groepen, gunstig, percentage,
// status) and Totaaltabel (n, codes, groepen, gunstig, percentage, P(n), band).
using Teksttabel = std::vector<std::vector<std::string>>;
Teksttabel KlasTabel(const Klasresultaat& klas, std::string_view decimaalteken);
Teksttabel TotaalTabel(const Klasresultaat& klas, std::string_view decimaalteken);
// Cells separated by tabs and rows ended by line feeds, as a spreadsheet pastes them.
std::string TabGescheiden(const Teksttabel& tabel);

// The funnel of one size in a sentence: "n = 23: 30 runs, samen 1512 van 3000 groepen gunstig,
// 50,4 %; P(23) = 50,7 %; binnen de band; 2 runs buiten de trechter".
std::string TrechterTekst(const Klasresultaat& klas, std::int32_t aantal,
                          std::string_view decimaalteken);
