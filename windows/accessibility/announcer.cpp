// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/announcer.h"

#include <QAccessible>

Announcer::Announcer(QWidget* parent)
    : QLabel(parent)
{
    // Visible, so that it counts as showing, but with nothing to see.
    setFixedSize(0, 0);
}

void Announcer::announce(const QString& sentence)
{
    if (sentence.isEmpty())
        return;
    setAccessibleName(sentence);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, sentence);
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
    emit announced(sentence);
}
