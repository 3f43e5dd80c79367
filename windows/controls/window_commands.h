// SPDX-License-Identifier: GPL-3.0-or-later
// Commands a window offers besides its controls: the program's other windows brought forward,
// commands with a shortcut and a place in a context menu or the menu bar, and Shift+F10 for the
// context menu.
#pragma once

#include "engine/common/teksten.h"

#include <QKeySequence>
#include <QList>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace windowCommands {

// The commands that bring up the program's companion windows, by the command's name (for its text
// and object name) and the window's; they work in every window of the program.
struct CompanionCommand {
    teksten::TekstNaam name;
    const char* window;
    QKeyCombination shortcut;
};
inline constexpr std::array kCompanionCommands{
    CompanionCommand{"VerloopTonen", "Form3", QKeyCombination(Qt::CTRL, Qt::Key_G)},
    CompanionCommand{"Klasresultaat", "Form4", QKeyCombination(Qt::CTRL, Qt::Key_K)},
    CompanionCommand{"VerderOnderzoeken", "Form5", QKeyCombination(Qt::CTRL, Qt::Key_E)},
};

// The companion commands in a window, each asking for its window through request; the commands,
// for a context menu.
QList<QAction*> addCompanionCommands(QWidget* window,
                                     const std::function<void(const QString&)>& request);

// Shows one of the program's other windows, made once and hidden between showings, in front and
// ready for the keyboard, restored if it was minimised. Nothing for no window.
void bringForward(QWidget* window);

// A command of the window with a text and a shortcut that works anywhere in the window.
QAction* addCommand(QWidget* window, const QString& objectName, const QString& text,
                    const QKeySequence& shortcut, std::function<void()> run);

// The commands as the context menu of the area, except over controls with a context menu of
// their own. Opened from the keyboard, it is read from its first command on: a screen reader
// says nothing of a menu without a current command.
QMenu* addContextMenu(QWidget* area, const QString& objectName, const QList<QAction*>& commands);

// The commands in the menu bar, after what it holds. A menu bar draws no shortcut, so each
// command's shortcut is its tip, shown as soon as the pointer or the keyboard comes to it.
void addToMenuBar(QMenuBar* bar, const QList<QAction*>& commands);

// Shift+F10 opens the context menu of the focused control, as the Menu key does.
void addContextMenuKey(QWidget* window);

} // namespace windowCommands
