// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/controls/text_area.h"

#include <QMimeData>
#include <QStringDecoder>

namespace {

// Built on the first call and then shared by reference. textOf tries the names in this order, so
// the first one on offer decides which bytes are read.
const QStringList& utf16Formats()
{
    static const QStringList formats{QStringLiteral("text/plain;charset=utf-16"),
                                     QStringLiteral("text/plain;charset=UTF-16"),
                                     QStringLiteral("text/plain;charset=utf-16le"),
                                     QStringLiteral("text/plain;charset=UTF-16LE")};
    return formats;
}

} // namespace

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString TextArea::textOf(const QMimeData* source)
{
    // Ready-made text wins over the UTF-16 forms, the same choice insertFromMimeData makes.
    if (source->hasText())
        return source->text();
    for (const QString& format : utf16Formats()) {
        if (source->hasFormat(format)) {
            // In the order a byte-order mark says, else little-endian, as Windows writes it.
            const QByteArray bytes = source->data(format);
            // Bytes FE FF 00 41 decode as big-endian "A"; 41 00, with no mark, as little-endian
            // "A".
            QStringDecoder decode(bytes.startsWith("\xfe\xff") ? QStringConverter::Utf16BE
                                                                : QStringConverter::Utf16LE);
            return QString(decode(bytes));
        }
    }
    return {};
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const
{
    // UTF-16 data that decodes to nothing is refused, unless the base class takes the offer
    // itself.
    return QPlainTextEdit::canInsertFromMimeData(source) || !textOf(source).isEmpty();
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Reached only without ordinary text, so textOf goes straight to its UTF-16 formats.
    insertPlainText(textOf(source));
}
