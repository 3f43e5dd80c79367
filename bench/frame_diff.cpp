// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the pixels in which two pictures differ, such as two first frames that start_probe and
// start_floor saved with --grab: frame_diff A.png B.png [DIFF.png] prints the count and, where
// given, writes the differing pixels in red on a grey copy of A. frame_diff --cut A.png X Y W H
// OUT.png saves a part of a picture, such as the formula for start_floor.
#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc == 8 && QByteArray(argv[1]) == "--cut") {
        const QRect part(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt(),
                         QByteArray(argv[5]).toInt(), QByteArray(argv[6]).toInt());
        return QImage(QString::fromLocal8Bit(argv[2]))
                       .copy(part)
                       .save(QString::fromLocal8Bit(argv[7]))
                   ? 0
                   : 1;
    }
    if (argc < 3) {
        std::fputs("usage: frame_diff A.png B.png [DIFF.png]\n", stderr);
        return 2;
    }
    const QImage a = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull() || a.size() != b.size()) {
        std::printf("sizes differ: %dx%d and %dx%d\n", a.width(), a.height(), b.width(),
                    b.height());
        return 1;
    }
    QImage marked =
        a.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++differing;
                marked.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    std::printf("%ld pixels differ\n", differing);
    if (argc > 3)
        marked.save(QString::fromLocal8Bit(argv[3]));
    return differing == 0 ? 0 : 1;
}
