// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows the course of the run as a plot, and draws many groups at once. Made
// once, hidden and shown again; closing it only hides it. It follows the main window's
// experiment and holds no logic of its own: a batch is the main window's operation.
#pragma once

#include <QPointer>
#include <QWidget>

class ProgressPlot;
class QLineEdit;
class WindowPlacement;
class TForm1;

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(TForm1* mainWindow, QWidget* parent = nullptr);

    // The zoom the window shows: how far it has grown from its designed size.
    double zoom() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void Trek10Click();
    void Trek100Click();
    void Trek1000Click();
    void GrafiekCopy();
    void KopieerCodeClick();
    void experimentShown();

private:
    static constexpr QSize kDesignedSize{760, 540};

    void drawGroups(int count);
    void showCode();

    QPointer<TForm1> mainWindow_;
    ProgressPlot* grafiek_;
    QLineEdit* deelcode_;
    void showZoomed(double zoom);

    QPointer<TForm1> mainWindow_;
    ProgressPlot* grafiek_;
    WindowPlacement* placement_;
};
