// SPDX-License-Identifier: GPL-3.0-or-later
// Carries out what a window's controller answers an action with (its Reactie), besides showing
// the controller's state anew, the same way in every window: each window hands in the means it
// has, and a field of the answer for which it has none is a fault its window's test finds.
#pragma once

#include "engine/common/reactie.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class Announcer;
class Bell;
class QLineEdit;
class QWidget;

struct ReactieMeans {
    // The window: the parent of a message box, which carries the window's caption and this name.
    QWidget* window = nullptr;
    QString messageTitle{};
    QString messageName{};
    QMessageBox::Icon messageIcon = QMessageBox::Warning;
    // Says a sentence wherever the focus is; the second says a field's new value.
    Announcer* announcer = nullptr;
    Announcer* valueAnnouncer = nullptr;
    // The field a program-written text goes into, and the bell.
    QLineEdit* field = nullptr;
    Bell* bell = nullptr;
    // Makes a row of the window's focused table the current one.
    std::function<void(int)> setCurrentRow{};
    // Shows the controller's state anew, once the field has its text and before anything is said.
    std::function<void(const Reactie&)> show{};
};

void carryOut(const Reactie& reactie, const ReactieMeans& means);
