// SPDX-License-Identifier: GPL-3.0-or-later
// The information window: the experiment explained in Dutch. Made once, hidden and shown again;
// closing it only hides it, so its place, size and text, typed text included, stay for the run.
#pragma once

#include "windows/scale/fixed_layout_window.h"

class Announcer;
class QPlainTextEdit;

class TForm2 : public FixedLayoutWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void S1Click();
    void Button1Click();

private:
    void showColours();
    QPlainTextEdit* memo1_ = nullptr;
    Announcer* announcer_ = nullptr;
    bool shownAnew_ = false;
};
