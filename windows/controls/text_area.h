// SPDX-License-Identifier: GPL-3.0-or-later
// A field for a long pasted text, such as a whole class chat: Tab moves on rather than typing a
// tab, and text offered only as UTF-16 (as some programs put it on the clipboard) is pasted as the
// text it is.
#pragma once

#include <QPlainTextEdit>

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    // The text of mime data that offers plain text in any of the encodings pasted here; empty
    // when it offers none.
    static QString textOf(const QMimeData* source);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
