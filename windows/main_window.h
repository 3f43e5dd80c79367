// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: size field and spin button, draw button, sound option, the group grid and the
// probability table. Each handler runs one operation of the experiment and then shows its state.
#pragma once

#include "bell.h"
#include "birthday.h"
#include "experiment.h"
#include "fixed_layout_window.h"

#include <QPointer>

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

    // The window that "INFO" shows; it lives as long as the program.
    void setInfoWindow(QWidget* infoWindow) { infoWindow_ = infoWindow; }
    // The window that "Verloop tonen" and Ctrl+G show; it lives as long as the program.
    void setProgressWindow(QWidget* progressWindow) { progressWindow_ = progressWindow; }
    // The window that "Klasresultaat" and Ctrl+K show; it lives as long as the program.
    void setClassResultWindow(QWidget* window) { classResultWindow_ = window; }
    // The alert for a favourable group: the desktop's bell unless a test listens in.
    void setBell(std::unique_ptr<Bell> bell);

    const Experiment& experiment() const { return experiment_; }

public slots:
    // Draws that many groups at once and shows the result once, without a beep per group.
    void drawGroups(int count);

signals:
    // The window shows the experiment's state anew, after an operation ran.
    void experimentShown();

private slots:
    void FormCreate();
    void EdAantalChange();
    void BuAantGrClick();
    void INFO1Click();
    void NieuweGroep1Click();
    void VerloopTonenClick();
    void KlasresultaatClick();

protected:
    void changeEvent(QEvent* event) override;
    void zoomChanged() override;

private:
    void buildControls();
    void buildProgressCommand();
    void showExperiment();
    // The draw button and the results sized to their texts, in the zoom's fonts and the
    // theme's colours.
    void fitToTexts();
    void showResult(QLabel* result, const char* captionName, const std::string& text);
    void showSizeError(const AantalFout& fout);

    Experiment experiment_;
    std::unique_ptr<Bell> bell_;
    QPointer<QWidget> infoWindow_;
    QPointer<QWidget> progressWindow_;
    QPointer<QWidget> classResultWindow_;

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
    TextTableModel* groepModel_ = nullptr;
    TextTableModel* kansModel_ = nullptr;
};
