// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: size field and spin button, draw button, sound option, the group grid and the
// probability table. Each handler runs one operation of the experiment and then shows its state.
#pragma once

#include "birthday.h"
#include "experiment.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class SpinButton;
class TextGrid;
class TextTableModel;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // klok seeds the draws; tests hand in a fixed time.
    explicit TForm1(Toevalsbron::Klok klok = MillisecondenSindsMiddernacht,
                    QWidget* parent = nullptr);

    // The window that "INFO" shows; created by the caller, as it lives as long as the program.
    void setInfoWindow(QWidget* infoWindow) { infoWindow_ = infoWindow; }
    // The alert for a favourable group; QApplication::beep unless a test listens in.
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    const Experiment& experiment() const { return experiment_; }

private slots:
    void FormCreate();
    void EdAantalChange();
    void BuAantGrClick();
    void INFO1Click();
    void NieuweGroep1Click();

private:
    void BuildControls();
    void ShowExperiment();
    void ShowSizeError(const AantalFout& fout);

    Experiment experiment_;
    std::function<void()> beep_;
    QWidget* infoWindow_ = nullptr;

    QLineEdit* edAantal_ = nullptr;
    SpinButton* upDown1_ = nullptr;
    QPushButton* buAantGr_ = nullptr;
    QGroupBox* geluid_ = nullptr;
    QRadioButton* geluidAan_ = nullptr;
    QRadioButton* geluidUit_ = nullptr;
    QLabel* labgun_ = nullptr;
    QLabel* labproc_ = nullptr;
    QLabel* labkans_ = nullptr;
    TextTableModel* groepModel_ = nullptr;
    TextTableModel* kansModel_ = nullptr;
    TextGrid* gr_ = nullptr;
    TextGrid* grKans_ = nullptr;
    QFont resultFont_;
};
