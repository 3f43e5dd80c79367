// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader a sentence without showing it on screen. From Qt 6.8 on that is Qt's own
// announcement event. Before, it is a label without size whose accessible role is a
// notification, shown anew for every sentence: Orca speaks such a notification wherever the
// focus is, which it does for no changed label or button text. The label's name keeps the last
// sentence, so that a test can read it. It is hidden until its first sentence, and again when
// its window closes: Orca speaks every notification that shows, so an empty one would be read as
// "melding" when the window opens, and the last sentence again when it reopens.
#pragma once

#include <QLabel>

class Announcer : public QLabel {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent = nullptr);

    // Whether the announcer is a notification of its own (before Qt 6.8), rather than Qt's
    // announcement event.
    static constexpr bool kIsNotification = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

    // A sentence, never empty: a notification without words is read as its role alone.
    void announce(const QString& sentence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A sentence went to the screen reader.
    void announced(const QString& sentence);
};
