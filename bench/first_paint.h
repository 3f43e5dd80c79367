// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up probes share: at the first paint of a window, print "painted" with the
// resident memory at that moment, optionally save a picture of that frame, and quit.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace firstPaint {

inline long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

class Reporter : public QObject {
public:
    // grabTo: where to save the first frame as a picture, for comparing two windows pixel by
    // pixel; empty for none.
    explicit Reporter(QString grabTo = {})
        : grabTo_(std::move(grabTo))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            reported_ = true;
            // Report after this paint has finished: the frame has then gone to the screen.
            QTimer::singleShot(0, [this, window = static_cast<QWidget*>(watched)] {
                std::printf("painted %ld\n", residentKilobytes());
                std::fflush(stdout);
                if (!grabTo_.isEmpty())
                    window->grab().save(grabTo_);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString grabTo_;
    bool reported_ = false;
};

// The value after "--grab" among the arguments, or an empty string.
inline QString grabArgument(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--grab")
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

} // namespace firstPaint
