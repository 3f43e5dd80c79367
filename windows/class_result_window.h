// SPDX-License-Identifier: GPL-3.0-or-later
// The window in which a teacher pools a class's runs: paste the share codes that came in, have
// each checked by replaying its run, and see the class's result per group size against P(n),
// with a funnel of every student's run. Made once, hidden and shown again; the list of codes is
// kept in a file between sessions.
#pragma once

#include "class_store.h"
#include "klasresultaat.h"

#include <QDialog>
#include <QFont>

#include <cstdint>
#include <optional>
#include <set>
#include <tuple>

class Announcer;
class ClassTableModel;
class FunnelPlot;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableView;
class ReplayWorker;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    // store: where the list is kept; tests hand in a file of their own.
    explicit TForm4(ClassStore store = ClassStore(), QWidget* parent = nullptr);
    ~TForm4() override;

    const Klasresultaat& klas() const { return klas_; }

    // The zoom the window shows: the program's, or less where it would not fit its screen.
    double zoom() const { return zoom_; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void ToevoegenClick();
    void AllesWissenClick();
    void removeSelectedCodes();
    void replayed(const Deelcode& run, qint64 gunstig);
    void TrechterAantalChange(int index);

private:
    void buildControls();
    QTableView* addTable(const char* name, ClassTableModel* model);
    void copyTable(QTableView* view, const ClassTableModel* model);
    void replayRest();
    bool latestWaiting() const;
    void save();
    void showClass();
    void showFunnel();
    void tell(const QString& sentence);
    void showZoomed(double zoom);

    ClassStore store_;
    Klasresultaat klas_;
    // The store could not be read: said once, when the window is first shown.
    QString storeNotice_;
    // The latest Toevoegen, whose summary is said again when its replays are done.
    std::optional<Klasresultaat::Toevoeging> latest_;
    // Runs handed to the worker and not yet back, by size, groups and start state.
    std::set<std::tuple<std::int32_t, std::int64_t, std::uint32_t>> handedOver_;

    QPlainTextEdit* codes_ = nullptr;
    QLabel* samenvatting_ = nullptr;
    Announcer* announcer_ = nullptr;
    ClassTableModel* klasModel_ = nullptr;
    ClassTableModel* totaalModel_ = nullptr;
    QTableView* klastabel_ = nullptr;
    QTableView* totaaltabel_ = nullptr;
    QComboBox* trechterAantal_ = nullptr;
    FunnelPlot* trechter_ = nullptr;
    // The size the teacher chose for the funnel; by default the one with the most groups.
    std::optional<std::int32_t> chosenSize_;
    ReplayWorker* worker_ = nullptr;
    QFont designedFont_;
    double zoom_ = 1;
};
