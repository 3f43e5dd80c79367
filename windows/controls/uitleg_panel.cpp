// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/controls/uitleg_panel.h"

#include "windows/style/colours.h"
#include "windows/texts/texts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

UitlegPanel::UitlegPanel(std::function<std::string()> tekst, QWidget* window)
    : QPlainTextEdit(window)
    , tekst_(std::move(tekst))
    , button_(new QPushButton(texts::fixedText("Uitleg"), window))
{
    setObjectName(QStringLiteral("Uitleg"));
    setAccessibleName(texts::fixedText("Uitleg"));
    setReadOnly(true);
    // Focusable by keyboard as well, so its text can be read line by line and scrolled.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on rather than staying in the text.
    setTabChangesFocus(true);
    hide();
    showColours();

    button_->setObjectName(QStringLiteral("UitlegKnop"));
    button_->setAutoDefault(true);
    connect(button_, &QPushButton::clicked, this, &UitlegPanel::open);

    auto* help = new QAction(window);
    help->setObjectName(QStringLiteral("UitlegTonen"));
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, &UitlegPanel::open);
    window->addAction(help);
    // Its text is in place when the window shows, before F1 can ask for it.
    window->installEventFilter(this);
}

bool UitlegPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Show)
        refresh();
    return QPlainTextEdit::eventFilter(watched, event);
}

void UitlegPanel::open()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused != this && focused != nullptr && focused->window() == window())
        returnTo_ = focused;
    else if (!isVisible())
        returnTo_ = button_;
    // The text and its caret are in place before it opens (refresh keeps them so while hidden):
    // Orca takes a caret's move that reaches it after the focus for the focus itself, and then
    // says nothing of the explanation at all.
    refresh();
    show();
    setFocus(Qt::ShortcutFocusReason);
}

void UitlegPanel::dismiss()
{
    const bool hadFocus = hasFocus();
    hide();
    if (hadFocus && returnTo_)
        returnTo_->setFocus(Qt::OtherFocusReason);
    // Opened again, it starts at its beginning; moved now, while nobody listens to it.
    moveCursor(QTextCursor::Start);
}

void UitlegPanel::refresh()
{
    const QString tekst = texts::fromEngine(tekst_());
    if (tekst == toPlainText())
        return;
    setPlainText(tekst);
    // A screen reader says the description with the name when the text gets the focus: the
    // whole explanation, where the text field alone would read one line.
    setAccessibleDescription(tekst);
}

bool UitlegPanel::event(QEvent* event)
{
    // Escape is the panel's own while it has the focus, before the window takes it as a close.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void UitlegPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        dismiss();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void UitlegPanel::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    // A new theme: the colours are chosen anew; the same colours again change nothing.
    if (event->type() == QEvent::PaletteChange)
        showColours();
}

void UitlegPanel::showColours()
{
    const QPalette theme = QApplication::palette(this);
    const QPalette shown = colours::withTextOn(palette(), colours::explanation(theme));
    if (shown != palette())
        setPalette(shown);
}
