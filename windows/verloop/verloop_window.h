// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows the course of the run as a plot, draws many groups at once and shows the
// run's share code. Each handler forwards to the course window's controller (Verloopvenster),
// carries out what it answers and shows its state; the batches change the main window's
// experiment, which the main window then shows. A dialog, so that assistive tools see a window
// and Return presses the focused button.
#pragma once

#include "engine/verloop/verloopvenster.h"
#include "windows/scale/companion_window.h"

class Announcer;
class QLabel;
class QLineEdit;
class UitlegPanel;
class QPushButton;
class QTimer;
class VerloopPlot;

class TForm3 : public CompanionWindow {
    Q_OBJECT
public:
    // hoofd: the main window's controller, whose experiment is shown; it outlives this window.
    explicit TForm3(Hoofdvenster& hoofd, QWidget* parent = nullptr);

    const Verloopvenster& controller() const { return verloop_; }
    const UitlegPanel* uitleg() const { return uitleg_; }

public slots:
    // The experiment was shown anew after an operation.
    void experimentShown();

signals:
    // A batch changed the experiment.
    void experimentChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void zoomChanged() override;

private slots:
    void GrafiekCopy();
    void KopieerCodeClick();

private:
    static constexpr QSize kDesignedSize{760, 540};

    void carryOut(const Reactie& reactie);
    void showCode();

    Verloopvenster verloop_;
    VerloopPlot* grafiek_;
    QLineEdit* deelcode_;
    QPushButton* kopieerCode_;
    // Why copying the code did not work, under it; hidden while there is nothing to say.
    QLabel* deelcodeMelding_;
    // The copy button's moment of "Gekopieerd".
    QTimer* bevestiging_;
    Announcer* announcer_;
    UitlegPanel* uitleg_;
};
