// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/klasresultaat/klasvenster.h"

#include "engine/klasresultaat/klasteksten.h"

#include <algorithm>

// Keeps one class's list of codes in memory, in step with a store that other copies of the program
// may write too, and turns each action of the teacher into a Reaktie to show or announce. An
// action changes klas_, saves through Bewaar, which merges what was written elsewhere, and raises
// versie_ so that a view can see that something changed. The merge depends on basis_, basisNamen_
// and laatstGezien_, which describe the stored list as last seen. Replays go out through
// NeemTeNaspelen and come back through Nagespeeld, or run here in Naspeel; both end in NaNaspelen.
// The list must be loaded before it is changed or saved, which Geopend or the first ToevoegenClick
// does.
Klasvenster::Klasvenster(Klasopslag& opslag, std::string decimaalteken)
    : opslag_(opslag)
    , decimaalteken_(std::move(decimaalteken))
{
}

// The classes go first, because LeesLijst reads the list whose number is in klassen_.gekozen.
void Klasvenster::Lees()
{
    geladen_ = true;
    LeesKlassen();
    LeesLijst();
}

void Klasvenster::LeesKlassen()
{
    const Klasopslag::Gelezen gelezen = opslag_.Lees(Klasopslag::kKlassen);
    if (!gelezen.tekst)
        return;
    if (std::optional<Klassen> klassen = Klassen::LeesBewaard(*gelezen.tekst))
        klassen_ = std::move(*klassen);
    else
        // No list of classes of this program: it is kept aside, and the classes start anew; the
        // lists of codes stay where they are.
        opslag_.ZetOpzij(Klasopslag::kKlassen, false);
}

// Leaves klas_ empty when the store refuses, holds nothing or holds something unreadable, and
// fills it otherwise. What the teacher must know waits in opslagBericht_ until Geopend hands it
// over.
void Klasvenster::LeesLijst()
{
    const int lijst = klassen_.gekozen;
    const Klasopslag::Gelezen gelezen = opslag_.Lees(lijst);
    if (!gelezen.toegestaan) {
        opslagBericht_ = klasteksten::kOpslagGeweigerd;
        return;
    }
    if (!gelezen.tekst && !gelezen.onleesbaar)
        return;
    std::optional<Klasresultaat::Bewaard> bewaard;
    if (gelezen.tekst)
        bewaard = Klasresultaat::LeesBewaard(*gelezen.tekst);
    // Reached without a result in two ways: the store could not give the text at all, or
    // LeesBewaard could make nothing of it.
    if (!bewaard) {
        // Nothing of it could be read: it goes aside whole, and the list starts empty.
        if (const auto naam = opslag_.ZetOpzij(lijst, true)) {
            opslagBericht_ = klasteksten::OpzijGezet(*naam);
        } else {
            // From here on Bewaar returns before it writes, so the original that could not be set
            // aside is not overwritten.
            beschermd_ = true;
            opslagBericht_ = klasteksten::NietOpzijGezet(opslag_.Plaats(lijst));
        }
        return;
    }
    if (bewaard->hersteld) {
        // Read as far as it could be; the original stays beside it, as the repaired list will
        // take its place at the next save.
        if (const auto naam = opslag_.ZetOpzij(lijst, false)) {
            opslagBericht_ = klasteksten::Hersteld(bewaard->overgeslagen, *naam);
        } else {
            beschermd_ = true;
            opslagBericht_ = klasteksten::NietOpzijGezet(opslag_.Plaats(lijst));
        }
    }
    // The list just read is also the base for later merges: a difference between it and the stored
    // list is then known to come from elsewhere, and a difference with klas_ to come from here.
    klas_ = std::move(bewaard->klas);
    nieuwWerk_ = true;
    laatstGezien_ = *gelezen.tekst;
    basis_ = klas_.Teksten();
    basisNamen_ = klas_.Namen();
}

// Reads the stored classes, merges them into klassen_ and writes the result, in that order, so a
// class added elsewhere survives this save. An empty nieuw only saves; a name that exists already
// is chosen instead of added a second time.
void Klasvenster::BewaarKlassen(std::string_view nieuw)
{
    const bool vergrendeld = opslag_.Vergrendel();
    // What another copy added meanwhile stays, so that two classes never share a number.
    const Klasopslag::Gelezen gelezen = opslag_.Lees(Klasopslag::kKlassen);
    if (gelezen.tekst) {
        if (const std::optional<Klassen> daar = Klassen::LeesBewaard(*gelezen.tekst))
            klassen_.VoegSamen(*daar);
    }
    if (!nieuw.empty()) {
        if (const auto plaats = klassen_.Plaats(nieuw))
            klassen_.gekozen = klassen_.lijst[*plaats].nummer;
        else
            klassen_.Voeg(std::string(nieuw));
    }
    const Klasopslag::Fout fout = opslag_.Bewaar(Klasopslag::kKlassen, klassen_.BewaarTekst());
    if (vergrendeld)
        opslag_.Ontgrendel();
    // A message that already stands is left alone, so a failure to save the codes is not replaced
    // by one about the classes.
    if (fout && opslagmelding_.empty())
        opslagmelding_ = klasteksten::BewaarFout(fout.soort, fout.detail);
}

// Loads on the first call only; later calls return an empty Reactie. The notice from loading is
// copied to samenvatting_ before it is moved into the melding, and then cleared so that it is
// given once.
Reactie Klasvenster::Geopend()
{
    Reactie reactie;
    if (!geladen_) {
        Lees();
        ++versie_;
        if (!opslagBericht_.empty()) {
            samenvatting_ = opslagBericht_;
            reactie.melding = std::move(opslagBericht_);
            opslagBericht_.clear();
        }
    }
    return reactie;
}

// samenvatting_ keeps only the latest sentence, while aankondiging collects them: "A" followed by
// "B" is announced as "A. B".
void Klasvenster::Vertel(Reactie& reactie, std::string zin)
{
    samenvatting_ = zin;
    if (reactie.aankondiging.empty())
        reactie.aankondiging = std::move(zin);
    else
        reactie.aankondiging.append(". ").append(zin);
}

// Works under the store's lock: reads the stored list again, merges it if it changed, writes, and
// on success makes the result the new base. opslagmelding_ holds the current problem for as long
// as it lasts; the returned Bewaring carries only what is to be announced now.
Klasvenster::Bewaring Klasvenster::Bewaar()
{
    Bewaring bewaring;
    if (beschermd_) {
        opslagmelding_ = klasteksten::BewaarFout(klasteksten::Opslagfout::Beschermd, {});
        return bewaring;
    }
    // Must be read before the steps below change opslagmelding_; it decides whether a successful
    // save is announced as a recovery.
    const bool hadProbleem = !opslagmelding_.empty();
    if (!opslag_.Vergrendel()) {
        opslagmelding_ = klasteksten::BewaarFout(klasteksten::Opslagfout::Anders,
                                                 klasteksten::kAnderVensterBewaart);
        return bewaring;
    }
    const int lijst = klassen_.gekozen;
    std::size_t elders = 0;
    const Klasopslag::Gelezen gelezen = opslag_.Lees(lijst);
    // The raw text is compared with what this copy last read or wrote, so equal text means there
    // is nothing to merge.
    if ((gelezen.tekst && gelezen.tekst != laatstGezien_) || gelezen.onleesbaar) {
        // Another copy of the program wrote meanwhile: keep what it added and removed as well.
        // What cannot be read any more goes aside before this list takes its place.
        std::optional<Klasresultaat::Bewaard> daar;
        if (gelezen.tekst)
            daar = Klasresultaat::LeesBewaard(*gelezen.tekst);
        if (daar) {
            // The base tells an addition from a removal. With A and B in the base, A, B and C
            // here, and B and D there, A was removed there and D added: the result is B, C and D,
            // and elders is 1.
            elders = klas_.VoegSamen(basis_, daar->klas, &basisNamen_);
            nieuwWerk_ = true;
        } else if (!opslag_.ZetOpzij(lijst, false)) {
            // This path leaves early and so has to release the lock itself.
            opslag_.Ontgrendel();
            beschermd_ = true;
            opslagmelding_ = klasteksten::BewaarFout(klasteksten::Opslagfout::Beschermd, {});
            return bewaring;
        }
    }
    // Made after the merge, so that the codes from elsewhere are in the text that replaces theirs.
    const std::string tekst = klas_.BewaarTekst();
    const Klasopslag::Fout fout = opslag_.Bewaar(lijst, tekst);
    opslag_.Ontgrendel();
    ++versie_;
    if (fout) {
        // Only the first failure in a row is announced; later ones just refresh opslagmelding_, or
        // each action would repeat the same complaint.
        const bool nieuw = opslagmelding_.empty();
        opslagmelding_ = klasteksten::BewaarFout(fout.soort, fout.detail);
        if (nieuw)
            bewaring.opslag = opslagmelding_;
    } else {
        // The base moves only after a successful write. After a failure the store still holds the
        // older list, and the next merge must be made against that.
        laatstGezien_ = tekst;
        basis_ = klas_.Teksten();
        basisNamen_ = klas_.Namen();
        opslagmelding_.clear();
        if (hadProbleem)
            bewaring.opslag = klasteksten::kWeerBewaard;
    }
    if (elders > 0)
        bewaring.elders = klasteksten::Elders(elders);
    return bewaring;
}

// News from elsewhere joins the sentence and so stays in samenvatting_; the message about the
// store is added to the announcement alone.
Reactie Klasvenster::Vertel(std::string zin, const Bewaring& bewaring)
{
    Reactie reactie;
    if (!bewaring.elders.empty())
        zin = zin.empty() ? bewaring.elders : zin + ". " + bewaring.elders;
    Vertel(reactie, std::move(zin));
    if (!bewaring.opslag.empty())
        reactie.aankondiging.append(". ").append(bewaring.opslag);
    return reactie;
}

// Loading comes first, as LeesLijst replaces klas_ and would drop codes added before it. A limited
// amount of replaying is done before the save, so that its outcomes are in both the kept text and
// the summary; what remains is left for NeemTeNaspelen.
Reactie Klasvenster::ToevoegenClick(std::string_view geplakt)
{
    if (!geladen_)
        Lees();
    const Klasresultaat::Toevoeging nieuw = klas_.VoegToe(geplakt);
    laatste_ = nieuw;
    nieuwWerk_ = true;
    klas_.Naspeel(kDirecteWerk);
    const Bewaring bewaring = Bewaar();
    ++versie_;
    return Vertel(ToevoegSamenvatting(klas_, nieuw), bewaring);
}

Reactie Klasvenster::NaamChange(std::size_t rij, std::string_view naam)
{
    if (rij >= klas_.Regels().size())
        return {};
    const std::string schoon = Klasresultaat::SchoneNaam(naam);
    // The cleaned name is compared, so a change in blanks alone causes no save.
    if (schoon == klas_.Regels()[rij].naam) {
        // The editor may have shown blanks that the row does not keep.
        ++versie_;
        return {};
    }
    klas_.ZetNaam(rij, schoon);
    // Otherwise a replay that finishes later would replace this message with the summary of an
    // older Toevoegen.
    laatste_.reset();
    const Bewaring bewaring = Bewaar();
    ++versie_;
    return Vertel(klasteksten::NaamGewijzigd(schoon), bewaring);
}

Reactie Klasvenster::Verwijder(std::vector<std::size_t> rijen)
{
    // Sorting, removing doubles and dropping rows past the end make the count in the message
    // right. With 6 rows, 5, 2, 2 and 9 become 2 and 5, announced as 2 codes.
    std::sort(rijen.begin(), rijen.end());
    rijen.erase(std::unique(rijen.begin(), rijen.end()), rijen.end());
    std::erase_if(rijen, [this](std::size_t rij) { return rij >= klas_.Regels().size(); });
    if (rijen.empty())
        return {};
    klas_.Verwijder(rijen);
    // laatste_ points at rows by position, and those positions shift when rows go.
    laatste_.reset();
    // Saving comes before the choice of row, since a merge can change the length of the list.
    // Removing row 5 of 6 leaves 5 rows, and min(5, 4) puts the keyboard on row 4, the new last
    // one.
    Reactie reactie = Vertel(klasteksten::Verwijderd(rijen.size()), Bewaar());
    // The keyboard stays in the table, on the row after the removed ones.
    if (!klas_.Regels().empty())
        reactie.huidigeRij = static_cast<int>(std::min(rijen.front(), klas_.Regels().size() - 1));
    ++versie_;
    return reactie;
}

std::optional<Klasvenster::Vraag> Klasvenster::AllesWissenClick() const
{
    if (klas_.Regels().empty())
        return std::nullopt;
    return Vraag{klasteksten::WissenVraag(klas_.Regels().size()),
                 std::string(klasteksten::kNietWissen), std::string(klasteksten::kWissen)};
}

Reactie Klasvenster::AllesWissen()
{
    klas_.Wis();
    laatste_.reset();
    // Codes pasted again after wiping must be handed out again, even if their earlier replays have
    // not come back.
    overhandigd_.clear();
    const Bewaring bewaring = Bewaar();
    ++versie_;
    return Vertel(std::string(klasteksten::kAllesGewist), bewaring);
}

void Klasvenster::TrechterAantalChange(std::int32_t aantal)
{
    gekozenAantal_ = aantal;
    ++versie_;
}

// Takes over what another copy wrote, without writing anything itself. Text equal to laatstGezien_
// brings nothing new and ends the call.
Reactie Klasvenster::OpslagGewijzigd()
{
    if (!geladen_)
        return {};
    // A class another copy added is there to choose, under the name it was last given.
    if (const Klasopslag::Gelezen index = opslag_.Lees(Klasopslag::kKlassen); index.tekst) {
        if (const std::optional<Klassen> daar = Klassen::LeesBewaard(*index.tekst)) {
            const std::vector<std::string> voorheen = KlasNamen();
            klassen_.VoegSamen(*daar);
            if (KlasNamen() != voorheen)
                ++versie_;
        }
    }
    if (beschermd_)
        return {};
    const Klasopslag::Gelezen gelezen = opslag_.Lees(klassen_.gekozen);
    if (!gelezen.tekst || gelezen.tekst == laatstGezien_)
        return {};
    std::optional<Klasresultaat::Bewaard> daar = Klasresultaat::LeesBewaard(*gelezen.tekst);
    if (!daar)
        return {};
    laatste_.reset();
    const std::size_t elders = klas_.VoegSamen(basis_, daar->klas, &basisNamen_);
    nieuwWerk_ = true;
    laatstGezien_ = *gelezen.tekst;
    // The base is the other copy's list, not the merged klas_. A code that is so far only here
    // must still count as added here at the next merge; in the base it would look as if the other
    // copy had removed it.
    basis_ = daar->klas.Teksten();
    basisNamen_ = daar->klas.Namen();
    ++versie_;
    Reactie reactie;
    if (elders > 0)
        Vertel(reactie, klasteksten::Elders(elders));
    return reactie;
}

// nieuwWerk_ spares walking the list when nothing was added since the last call. Runs with the
// same aantal, groepen and startZaad are handed out once, until Nagespeeld takes the key out
// again.
std::vector<Deelcode> Klasvenster::NeemTeNaspelen()
{
    if (!nieuwWerk_)
        return {};
    nieuwWerk_ = false;
    std::vector<Deelcode> runs;
    for (const Deelcode& run : klas_.TeNaspelen()) {
        if (overhandigd_.insert({run.aantal, run.groepen, run.startZaad}).second)
            runs.push_back(run);
    }
    return runs;
}

// wachtte tells whether rows of the latest Toevoegen were waiting before the replay; it may be
// true only while laatste_ has a value, as that is dereferenced here.
Reactie Klasvenster::NaNaspelen(bool wachtte)
{
    ++versie_;
    Reactie reactie;
    // The summary of the latest Toevoegen once more, now that all of it is checked.
    if (wachtte && !klas_.Wacht(laatste_->eerste, laatste_->aantal))
        Vertel(reactie, ToevoegSamenvatting(klas_, *laatste_));
    // What the replays found is kept, so that a restart need not replay it again.
    if (AllesNagespeeld()) {
        // Saved once all is replayed, not after each batch. News from elsewhere is appended by
        // hand when a summary was just given, because Vertel would overwrite that summary in
        // samenvatting_.
        const Bewaring bewaring = Bewaar();
        if (!bewaring.elders.empty()) {
            if (reactie.aankondiging.empty()) {
                Vertel(reactie, bewaring.elders);
            } else {
                samenvatting_.append(". ").append(bewaring.elders);
                reactie.aankondiging.append(". ").append(bewaring.elders);
            }
        }
        if (!bewaring.opslag.empty())
            reactie.aankondiging = reactie.aankondiging.empty()
                                       ? bewaring.opslag
                                       : reactie.aankondiging + ". " + bewaring.opslag;
    }
    return reactie;
}

Reactie Klasvenster::Nagespeeld(const std::vector<Naspeelrij::Uitkomst>& uitkomsten)
{
    // Asked before the outcomes are entered; afterwards it could no longer be seen that this batch
    // finished the waiting rows.
    const bool wachtte = laatste_ && klas_.Wacht(laatste_->eerste, laatste_->aantal);
    for (const Naspeelrij::Uitkomst& uitkomst : uitkomsten) {
        overhandigd_.erase({uitkomst.run.aantal, uitkomst.run.groepen, uitkomst.run.startZaad});
        klas_.ZetNagespeeld(uitkomst.run, uitkomst.gunstig);
    }
    return NaNaspelen(wachtte);
}

Reactie Klasvenster::Naspeel(std::int64_t maxPersonen)
{
    const bool wachtte = laatste_ && klas_.Wacht(laatste_->eerste, laatste_->aantal);
    klas_.Naspeel(maxPersonen);
    return NaNaspelen(wachtte);
}

bool Klasvenster::AllesNagespeeld() const
{
    return klas_.AllesNagespeeld();
}

TextTable Klasvenster::KlasTabel() const
{
    return ::KlasTabel(klas_, decimaalteken_);
}

TextTable Klasvenster::TotaalTabel() const
{
    return ::TotaalTabel(klas_, decimaalteken_);
}

std::vector<std::vector<std::string>> Klasvenster::BreedsteTeksten(Tabel tabel) const
{
    return tabel == Tabel::Klastabel ? KlasTabelBreedsteTeksten(klas_, decimaalteken_)
                                     : TotaalTabelBreedsteTeksten(decimaalteken_);
}

Reactie Klasvenster::Kopieer(Tabel tabel, const std::vector<int>& rijen) const
{
    // Row 0 of the text table is its header, so the view's rows 2 and 0 become 3 and 1, then
    // sorted to 1 and 3: the copy follows the table's order, not that of selecting.
    std::vector<int> tabelRijen;
    for (int rij : rijen)
        tabelRijen.push_back(rij + 1);
    std::sort(tabelRijen.begin(), tabelRijen.end());
    Reactie reactie;
    reactie.klembord =
        TabGescheiden(tabel == Tabel::Klastabel ? KlasTabel() : TotaalTabel(), tabelRijen);
    return reactie;
}

std::vector<std::int32_t> Klasvenster::TrechterAantallen() const
{
    return ::TrechterAantallen(klas_);
}

// A chosen size counts only while the list has codes of it. If the last code of 23 is removed, the
// funnel falls back to GrootsteAantal, or 0 for an empty result; the choice itself is kept and
// applies again once 23 returns.
std::int32_t Klasvenster::TrechterAantal() const
{
    const std::vector<std::int32_t> aantallen = TrechterAantallen();
    if (gekozenAantal_ &&
        std::find(aantallen.begin(), aantallen.end(), *gekozenAantal_) != aantallen.end())
        return *gekozenAantal_;
    return klas_.GrootsteAantal().value_or(0);
}

Trechter Klasvenster::TrechterGegevens() const
{
    return TrechterVan(klas_, TrechterAantal());
}

std::string Klasvenster::TrechterBeschrijving() const
{
    const std::int32_t aantal = TrechterAantal();
    if (aantal == 0 && klas_.Totalen().empty())
        return std::string(klasteksten::kNogGeenCodes);
    return TrechterTekst(klas_, aantal, decimaalteken_);
}

plot::PlotRequest Klasvenster::TrechterAanvraag(double breedte, double hoogte,
                                                double pixelverhouding,
                                                std::string groepscheiding) const
{
    // The leading :: is needed, as the member of the same name hides the free function.
    plot::PlotRequest aanvraag = ::TrechterAanvraag(TrechterGegevens(), breedte, hoogte,
                                                    pixelverhouding, std::move(groepscheiding));
    aanvraag.description = TrechterBeschrijving();
    return aanvraag;
}
