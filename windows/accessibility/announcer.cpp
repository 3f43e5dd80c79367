// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/accessibility/announcer.h"

#include <QAccessible>
#include <QEvent>

Announcer::Announcer(QWidget* parent)
    : QLabel(parent)
{
    // Shown, it counts as showing, but with nothing to see; outside any layout, so that showing
    // it moves nothing.
    setFixedSize(0, 0);
    hide();
    if (parent)
        parent->window()->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched == window())
        hide();
    return QLabel::eventFilter(watched, event);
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
    if (isHidden() && window()->isVisible()) {
        // Qt tells that it shows.
        show();
    } else {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
#endif
    emit announced(sentence);
}
