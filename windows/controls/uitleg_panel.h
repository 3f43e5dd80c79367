// SPDX-License-Identifier: GPL-3.0-or-later
// A companion window's explanation ("Uitleg"): a read-only text beside the window's results,
// hidden until F1 or its button asks for it. It shows the text its window's controller gives
// for the state it is in, and follows that state, hidden or open. A screen reader reads it
// whole: its accessible name is "Uitleg" and its description the text. It takes the window's
// zoom and the theme's colours of the information window's explanation; Escape hides it and
// gives the focus back to where it was.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>

#include <functional>
#include <string>

class QPushButton;

class UitlegPanel : public QPlainTextEdit {
    Q_OBJECT
public:
    // tekst: the controller's explanation for its state now. window: where F1 works, and the
    // parent of the button; the panel itself still has to be laid out by the window.
    UitlegPanel(std::function<std::string()> tekst, QWidget* window);

    // The button that opens the explanation, for the window to lay out.
    QPushButton* button() const { return button_; }

public slots:
    // Shows the explanation and gives it the focus, remembering where the focus was.
    void open();
    // Hides it; the focus goes back to where it was before it opened.
    void dismiss();
    // The controller's state changed: the explanation takes the text for it, hidden or open.
    void refresh();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showColours();

    std::function<std::string()> tekst_;
    QPushButton* button_;
    QPointer<QWidget> returnTo_;
};
