// SPDX-License-Identifier: GPL-3.0-or-later
// The information window: the experiment explained in Dutch. Made once, hidden and shown again;
// closing it only hides it, so its place, size and text, typed text included, stay for the run.
#pragma once

#include <QMainWindow>

class QPlainTextEdit;
class QPushButton;

class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // The explanation the memo starts with.
    static QString InformationText();

private slots:
    void S1Click();
    void Button1Click();

private:
    QPlainTextEdit* memo1_;
    QPushButton* button1_;
};
