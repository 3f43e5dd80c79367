// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader a sentence without showing it on screen: a label without size whose
// accessible role is a notification, shown anew for every sentence. Orca speaks such a
// notification wherever the focus is, which it does for no changed label or button text.
#pragma once

#include <QLabel>

class Announcer : public QLabel {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent = nullptr);

    // A sentence, never empty: a notification without words is read as its role alone.
    void announce(const QString& sentence);
};
