// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: size field and spin button, draw button, sound option, the group grid and the
// probability table. Each handler forwards the action to the window's controller (Hoofdvenster),
// carries out what it answers and shows its state.
#pragma once

#include "engine/common/birthday.h"
#include "engine/experiment/hoofdvenster.h"
#include "windows/scale/fixed_layout_window.h"
#include "windows/system/bell.h"

#include <memory>

class Announcer;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpinButton;
class TextGrid;
class TextTableModel;

class TForm1 : public FixedLayoutWindow {
    Q_OBJECT
public:
    // klok seeds the draws; tests hand in a fixed time.
    explicit TForm1(Toevalsbron::Klok klok = MillisecondenSindsMiddernacht,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // The alert for a favourable group: the desktop's bell unless a test listens in.
    void setBell(std::unique_ptr<Bell> bell);

    Hoofdvenster& controller() { return hoofd_; }
    const Experiment& experiment() const { return hoofd_.experiment(); }

    // Carries out what the controller answered to an action, in this window.
    void carryOut(const Reactie& reactie);

public slots:
    // The experiment changed elsewhere (a batch from the course window): shows it anew.
    void showExperiment();

signals:
    // The window shows the experiment's state anew, after an operation ran.
    void experimentShown();

private slots:
    void EdAantalChange();
    void BuAantGrClick();
    void INFO1Click();
    void NieuweGroep1Click();
    void PassendVoorSchermClick();

protected:
    void changeEvent(QEvent* event) override;
    void zoomChanged() override;

private:
    void buildControls();
    void buildCompanionCommands();
    // The draw button and the results sized to their texts, in the zoom's fonts and the
    // theme's colours.
    void fitToTexts();

    Hoofdvenster hoofd_;
    std::unique_ptr<Bell> bell_;

    QLineEdit* edAantal_ = nullptr;
    SpinButton* upDown1_ = nullptr;
    QPushButton* buAantGr_ = nullptr;
    QGroupBox* geluid_ = nullptr;
    QRadioButton* geluidAan_ = nullptr;
    QRadioButton* geluidUit_ = nullptr;
    QLabel* labgun_ = nullptr;
    QLabel* labproc_ = nullptr;
    QLabel* labkans_ = nullptr;
    Announcer* announcer_ = nullptr;
    Announcer* valueAnnouncer_ = nullptr;
    TextTableModel* groepModel_ = nullptr;
    TextTableModel* kansModel_ = nullptr;
};
