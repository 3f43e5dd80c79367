// SPDX-License-Identifier: GPL-3.0-or-later
// A class's pooled result: the share codes a teacher collected, each checked by replaying its
// run, and the totals per group size against P(n); and the plain text in which the list is kept
// between sessions (klasresultaat_bewaard.cpp). The texts that the teacher's window shows of it
// are in klasteksten.h.
#pragma once

#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeelrij.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class Klasresultaat {
public:
    enum class Status {
        Geteld,          // counted
        Vervangen,       // the same run shared again after more groups counts instead
        Dubbel,          // the same run with as many groups counts already
        Onleesbaar,      // looked like a code and is none
        KloptNiet,       // the replay does not give the code's count
        TeGroot,         // too many groups to replay; not counted
        WordtNagerekend, // being replayed
    };

    static constexpr std::size_t kMaxCodes = 10'000;
    // Longer runs are not replayed and not counted.
    static constexpr std::int64_t kMaxNagespeeld = 10'000'000;

    // One taken code, or one piece of text that looked like a code and is not.
    struct Regel {
        std::string tekst;
        std::optional<Deelcode> run;            // empty: the piece is no code
        std::optional<std::int64_t> nagespeeld; // favourable groups in the replay, once done
        Status status = Status::Onleesbaar;
        // Who sent it, as the chat said before it; empty when it did not. Not used in the totals.
        // Given a default, so that rows made without a name need not say so.
        std::string naam = {};
    };

    // What one VoegToe added: rows eerste to eerste + aantal - 1.
    struct Toevoeging {
        std::size_t eerste = 0;
        std::size_t aantal = 0;
        // Pieces that looked like codes and are none, also those without a row of their own.
        std::size_t onleesbaar = 0;
        std::size_t onleesbaarZonderRegel = 0;
        bool vol = false; // the text held more codes than the list had room for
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

    // Takes every code in the text, and the first few pieces that looked like one (the rest only
    // counted, so that junk never crowds out codes), as new rows, up to kMaxCodes rows in all. A
    // run replayed before gets its result at once; the others wait for Naspeel or ZetNagespeeld.
    Toevoeging VoegToe(std::string_view tekst);
    // Removes the rows with these numbers; numbers past the end are skipped.
    void Verwijder(std::vector<std::size_t> rijen);
    // The teacher corrects who sent a row (a number past the end is skipped); the name is kept as
    // one line of at most kMaxNaam bytes, blanks at its ends left out.
    void ZetNaam(std::size_t rij, std::string_view naam);
    static constexpr std::size_t kMaxNaam = 80;
    // A name as a row keeps it: one line, without blanks at its ends, at most that many bytes.
    static std::string SchoneNaam(std::string_view naam, std::size_t max = kMaxNaam);
    void Wis();

    const std::vector<Regel>& Regels() const;
    // Whether a row of these is still being replayed.
    bool Wacht(std::size_t eerste, std::size_t aantal) const;

    // The runs still to replay, each once however often it was pasted, the least work first.
    std::vector<Deelcode> TeNaspelen() const;
    // Every code that can be replayed has been.
    bool AllesNagespeeld() const;
    // The result of a replay, from whatever replayed it.
    void ZetNagespeeld(const Deelcode& run, std::int64_t gunstig);
    // Replays on the caller's thread about maxPersonen birthdays (a replay of g groups of n
    // persons draws g * n), continuing at the next call, the runs with the least work left first.
    // True once no run is left to replay.
    bool Naspeel(std::int64_t maxPersonen);

    // One row per group size with at least one counted code, smallest size first.
    std::vector<Totaal> Totalen() const;
    // The size whose counted codes hold the most groups (the smaller on a tie); none before the
    // first counted code.
    std::optional<std::int32_t> GrootsteAantal() const;
    // The counted runs of one size: (groups, favourable groups) each.
    std::vector<std::pair<std::int64_t, std::int64_t>> GeteldeRuns(std::int32_t aantal) const;

    // The list as a small text: a header line, then one row per line, each code with the result
    // of its replay once known (the code's own text still says what it claims).
    std::string BewaarTekst() const;
    // The texts of the rows, each once: what BewaarTekst keeps.
    std::set<std::string> Teksten() const;
    // The name of each row's text (the first row's, where a text stands twice).
    std::map<std::string, std::string> Namen() const;

    // A kept list, read as far as it can be: lines that hold no code are skipped and counted.
    struct Bewaard;
    // Nothing when the text is no list of this program at all.
    static std::optional<Bewaard> LeesBewaard(std::string_view tekst);

    // Merges what another copy of the program kept meanwhile into this list: basis is what this
    // copy last read or wrote, opgeslagen what is kept now. Rows the other copy added are added
    // here (their number is returned); rows it removed are removed here too. With basisNamen (the
    // rows' names as this copy last read or wrote them), a name the other copy changed where this
    // one did not is taken over; a name only this copy changed stays.
    std::size_t VoegSamen(const std::set<std::string>& basis, const Klasresultaat& opgeslagen,
                          const std::map<std::string, std::string>* basisNamen = nullptr);

private:
    using Sleutel = std::tuple<std::int32_t, std::int64_t, std::uint32_t>;
    static Sleutel SleutelVan(const Deelcode& run);
    void VoegRegelToe(Regel regel);
    void NeemUitkomstenOver();
    void BepaalStatussen() const;

    // Rows and their statuses: the statuses follow from the rows and the replays, and are worked
    // out again only when one of those changed.
    mutable std::vector<Regel> regels_;
    mutable bool statussenOud_ = false;
    // Replay results came in that the rows have not taken yet.
    mutable bool uitkomstenNieuw_ = false;
    // Rows whose replay is not done yet, as the statuses were last worked out.
    mutable std::size_t wachtend_ = 0;
    // Replay results by run (size, groups, start state), so that a run pasted twice is replayed
    // once.
    std::map<Sleutel, std::int64_t> nagespeeld_;
    // The runs without a result yet, for Naspeel.
    Naspeelrij rij_;
};

struct Klasresultaat::Bewaard {
    Klasresultaat klas;
    // Lines that were not read: not a code, nor a piece that once looked like one.
    std::size_t overgeslagen = 0;
    // The text was not exactly as this program writes it (a missing or damaged header, blank
    // lines, spaces, a line cut short): the original is worth keeping beside the list.
    bool hersteld = false;
};
