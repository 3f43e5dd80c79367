// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/formula_picture.h"

#include "windows/style/colours.h"
#include "windows/style/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Compares the formula as stored with the program, both the recorded picture and its rendered
// pixels, with what recording and playing give now, and checks that another size or palette is
// recorded anew. Pictures are compared by playing them onto equal white images. Where the stored
// form differs, the new one is written to the current directory and the failure says where to copy
// it. The comparisons with the stored forms are skipped where the font they rest on is not in use.
QImage played(QPicture picture, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels; without the fill two plays of one picture could
    // differ wherever it draws nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.play(&painter);
    return image;
}

QPalette dark()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, Qt::white);
    return palette;
}

} // namespace

class FormulaPictureTest : public QObject {
    Q_OBJECT

private slots:
    void recordedBeforeIsWhatRecordingGives();
    void renderedBeforeIsWhatPlayingGives();
    void recordedAnewElsewhere_data();
    void recordedAnewElsewhere();
};

void FormulaPictureTest::recordedBeforeIsWhatRecordingGives()
{
    const QSize size = FormulaPicture::kDesignedSize;
    const QPalette light = QApplication::palette();
    const QString family = fonts::arial(13).family();
    if (family != QLatin1String("Liberation Sans") || !fonts::knownStretches(family))
        QSKIP("the font the formula was recorded on is not the one in use here");
    const QPicture now = FormulaPicture::recorded(size, light);
    const std::optional<QPicture> before = FormulaPicture::recordedBefore(size, light);
    const QString update = QDir::current().absoluteFilePath(QStringLiteral("liberation-sans.pic"));
    // Compared by the pixels they give, so a picture whose bytes differ but which draws the same
    // still passes.
    if (!before || played(*before, size) != played(now, size)) {
        QFile written(update);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(now.data(), now.size());
        QFAIL(qPrintable(QStringLiteral("the formula recorded before differs from what recording "
                                        "gives now: copy %1 to resources/formula/")
                             .arg(update)));
    }
}

void FormulaPictureTest::renderedBeforeIsWhatPlayingGives()
{
    const QSize size = FormulaPicture::kDesignedSize;
    const std::optional<QPicture> before =
        FormulaPicture::recordedBefore(size, QApplication::palette());
    if (!before)
        QSKIP("the font the formula was recorded on is not the one in use here");
    const QImage now = FormulaPicture::rendered(*before);
    // Images of different formats do not compare as equal, and the format of a loaded file is the
    // image reader's choice, so it is brought to that of the fresh rendering first.
    const QImage renderedBefore =
        QImage(QString::fromLatin1(FormulaPicture::kRenderedFile)).convertToFormat(now.format());
    const QString update = QDir::current().absoluteFilePath(QStringLiteral("liberation-sans.png"));
    if (renderedBefore != now) {
        QVERIFY(now.save(update));
        QFAIL(qPrintable(QStringLiteral("the formula's pixels made before differ from what playing "
                                        "its picture gives now: copy %1 to resources/formula/")
                             .arg(update)));
    }
    // And the label shows those pixels as its picture would be played there.
    FormulaPicture label;
    label.resize(size);
    // Only the picture's own area, from the label's top left corner, is compared; the rest of the
    // label is left out.
    const QImage shown =
        label.grab().toImage().copy(QRect(QPoint(0, 0), FormulaPicture::kPictureSize));
    QCOMPARE(shown.convertToFormat(now.format()), now);
}

void FormulaPictureTest::recordedAnewElsewhere_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("darkTheme");
    QTest::addRow("zoomed") << QSize(210, 225) << false;
    // Half the row above: 210 / 2 = 105, and 225 / 2 = 112.5 rounded up to 113.
    QTest::addRow("zoomed down") << QSize(105, 113) << false;
    // At the designed size, so that the palette alone must rule out the stored picture.
    QTest::addRow("dark theme") << FormulaPicture::kDesignedSize << true;
}

void FormulaPictureTest::recordedAnewElsewhere()
{
    QFETCH(QSize, size);
    QFETCH(bool, darkTheme);
    const QPalette palette = darkTheme ? dark() : QApplication::palette();
    QVERIFY(!FormulaPicture::recordedBefore(size, palette));
    // And a label there shows what recording gives.
    FormulaPicture label;
    label.setPalette(palette);
    label.resize(size);
    // The label is not shown, so grab() is what makes it take its new size and paint; its picture
    // is read only after that.
    label.grab();
    QCOMPARE(played(label.picture(), size),
             played(FormulaPicture::recorded(size, label.palette()), size));
}

QTEST_MAIN(FormulaPictureTest)
#include "formula_picture_test.moc"
