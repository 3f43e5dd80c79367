// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/onderzoek/paste_part.h"

#include "windows/onderzoek/bounded_text_area.h"
#include "windows/texts/texts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

// Builds a caption, a field and a button in one column and joins both ways of reading into a
// single path: the shortcut clicks the button, and the click fetches the field's text at that
// moment and passes it to read. Text over the limit takes the other path, from the field straight
// to tooLong. The widgets and layouts end up owned by this part, while the two callbacks are moved
// in and kept for later.
PastePart::PastePart(const Names& names, qsizetype maxLength,
                     std::function<void(const QString&)> read, std::function<void()> tooLong,
                     QWidget* parent)
    : QWidget(parent)
{
    // Made in the order they are read in: the caption, the field, its button.
    caption_ = new QLabel(texts::fixedText(names.caption), this);
    field_ = new BoundedTextArea(maxLength, this);
    field_->setObjectName(QString::fromLatin1(names.field.naam));
    field_->setAccessibleName(texts::accessibleName(names.field));
    field_->setAccessibleDescription(texts::accessibleDescription(names.field));
    caption_->setBuddy(field_);
    button_ = new QPushButton(texts::fixedText(names.button), this);
    button_->setObjectName(QString::fromLatin1(names.button.naam));
    // Return and Enter press the focused button, as Space does.
    button_->setAutoDefault(true);
    button_->setToolTip(QStringLiteral("Ctrl+Enter"));

    // Ctrl+Enter in the field reads it, as the button does.
    auto* readKey = new QAction(field_);
    readKey->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // The keys work only while the field itself has the focus, so another part in the same window
    // can use the same keys without the shortcut becoming ambiguous.
    readKey->setShortcutContext(Qt::WidgetShortcut);
    // Going through click() keeps the shortcut in step with the button: while the button is
    // disabled, Ctrl+Enter does nothing either.
    connect(readKey, &QAction::triggered, button_, &QPushButton::click);
    field_->addAction(readKey);
    connect(button_, &QPushButton::clicked, this,
            [this, read = std::move(read)] { read(field_->toPlainText()); });
    field_->whenTooLong(std::move(tooLong));

    buttonRow_ = new QHBoxLayout;
    buttonRow_->addWidget(button_);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->addWidget(caption_);
    column_->addWidget(field_);
    column_->addLayout(buttonRow_);
}

void PastePart::stretchField()
{
    // The layout looks the field up among its items, so this relies on the constructor having
    // added it.
    column_->setStretchFactor(field_, 1);
}
