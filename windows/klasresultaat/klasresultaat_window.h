// SPDX-License-Identifier: GPL-3.0-or-later
// The window in which a teacher pools a class's runs: paste the share codes that came in, have
// each checked by replaying its run, and see the class's result per group size against P(n),
// with a funnel of every student's run; each of the teacher's classes with a list of its own,
// and the names of who sent each code, which the teacher may correct. Each handler forwards to the
// class window's controller (Klasvenster), carries out what it answers and shows its state; the
// replays run on a worker thread, and the list is kept in a file (KlasresultaatStore). Made when
// first needed, hidden and shown again.
#pragma once

#include "engine/klasresultaat/klasvenster.h"
#include "windows/scale/companion_window.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class Announcer;
class NaspelingWorker;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
class TextArea;
class TextTableModel;
class TrechterPlot;
class UitlegPanel;

class TForm4 : public CompanionWindow {
    Q_OBJECT
public:
    // store: where the list is kept; tests hand in a file of their own.
    explicit TForm4(std::unique_ptr<Klasopslag> store, QWidget* parent = nullptr);
    ~TForm4() override;

    const Klasvenster& controller() const { return klas_; }

protected:
    void showEvent(QShowEvent* event) override;
    void zoomChanged() override;

private slots:
    void ToevoegenClick();
    void AllesWissenClick();
    void TrechterAantalChange(int index);
    void KlasChange(int index);
    void NieuweKlasClick();
    void KlasNaamWijzigenClick();

private:
    void buildControls();
    QTableView* addTable(const char* name, TextTableModel* model, Klasvenster::Tabel tabel);
    void removeSelectedCodes();
    void carryOut(const Reactie& reactie);
    void handOutNaspelingen();
    // Watches the list's file and folder, as far as they are there yet.
    void watchStore();
    // Shows the controller's state: at once, or (while replays come in) at most a few times a
    // second.
    void showClass();
    void showClassSoon();
    void sizeColumns();
    // Sizes a table's columns for the texts the controller names, where they changed.
    void sizeColumnsFor(QTableView* view, Klasvenster::Tabel tabel, bool always);
    void showClasses();

    std::unique_ptr<Klasopslag> store_;
    Klasvenster klas_;
    std::uint64_t shownVersion_ = 0;

    TextArea* codes_ = nullptr;
    QLabel* samenvatting_ = nullptr;
    QLabel* opslagmelding_ = nullptr;
    Announcer* announcer_ = nullptr;
    Announcer* valueAnnouncer_ = nullptr;
    TextTableModel* klasModel_ = nullptr;
    TextTableModel* totaalModel_ = nullptr;
    QTableView* klastabel_ = nullptr;
    QTableView* totaaltabel_ = nullptr;
    QComboBox* trechterAantal_ = nullptr;
    QComboBox* klasKeuze_ = nullptr;
    QLineEdit* klasNaam_ = nullptr;
    // The texts each table's columns were last sized for.
    std::vector<std::vector<std::string>> klasBreedste_;
    std::vector<std::vector<std::string>> totaalBreedste_;
    UitlegPanel* uitleg_ = nullptr;
    TrechterPlot* trechter_ = nullptr;
    NaspelingWorker* worker_ = nullptr;
    QTimer* showTimer_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
};
