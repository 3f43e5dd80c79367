// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows the course of the run as a plot, and draws many groups at once. Made
// once, hidden and shown again; closing it only hides it. It holds no logic of its own: it reads
// the experiment it is given and asks for a batch with a signal, which the main window carries
// out. A dialog, so that assistive tools see a window and Return presses the focused button.
#pragma once

#include <QDialog>

class Experiment;
class ProgressPlot;
class QLineEdit;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // The experiment whose course is shown, or none; it must outlive the window or be taken away
    // first.
    void setExperiment(const Experiment* experiment);

    // The zoom the window shows: how far it has grown from its designed size.
    double zoom() const;

public slots:
    // The experiment was shown anew after an operation.
    void experimentShown();

signals:
    // The user asks for that many groups at once.
    void groupsRequested(int count);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void Trek10Click();
    void Trek100Click();
    void Trek1000Click();
    void GrafiekCopy();
    void KopieerCodeClick();

private:
    static constexpr QSize kDesignedSize{760, 540};

    void showCode();
    void showCodeIn(const QFont& like);

    void showZoomed(double zoom);

    const Experiment* experiment_ = nullptr;
    ProgressPlot* grafiek_;
    QLineEdit* deelcode_;
};
