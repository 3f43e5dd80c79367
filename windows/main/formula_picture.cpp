// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/formula_picture.h"

#include "windows/style/colours.h"
#include "windows/style/fonts.h"
#include "windows/texts/texts.h"

#include <QEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>

namespace {

// A piece of formula: text in one of four faces, raised or lowered for scripts.
struct Piece {
    // These values index FormulaPainter's faces_, so a face added here needs a larger array and a
    // font set in the constructor.
    enum Face { Upright, Italic, ScriptUpright, ScriptItalic };
    enum Shift { Baseline, Superscript, Subscript };
    QString text;
    Face face = Upright;
    Shift shift = Baseline;
};

// Sets runs of pieces on a baseline. Measuring and drawing both go through layout(), so a width
// used for centring agrees with what is then painted. It keeps a reference to the painter, which
// must outlive it.
class FormulaPainter {
public:
    FormulaPainter(QPainter& painter, QColor ink)
        : painter_(painter)
        , ink_(ink)
    {
        faces_[Piece::Upright] = fonts::arial(13);
        faces_[Piece::Italic] = fonts::arial(13, true);
        faces_[Piece::ScriptUpright] = fonts::arial(9);
        faces_[Piece::ScriptItalic] = fonts::arial(9, true);
    }

    // Width of a run of pieces; a script placed right after another script shares its column
    // (V with n above and 365 below).
    qreal width(const QList<Piece>& run) const { return layout(run, 0, 0, false); }

    // Returns the width drawn, which the caller adds to x to go on behind this run.
    qreal draw(const QList<Piece>& run, qreal x, qreal baseline)
    {
        return layout(run, x, baseline, true);
    }

    // A horizontal fraction centred on the maths axis above the baseline; returns its width.
    qreal fraction(const QList<Piece>& numerator, const QList<Piece>& denominator, qreal x,
                   qreal baseline)
    {
        // The wider part gets 2 units of bar on either side: with widths 30 and 40 the bar is 44,
        // the numerator starts at x + 7 and the denominator at x + 2.
        const qreal barWidth = std::max(width(numerator), width(denominator)) + 4;
        const qreal axis = baseline - 4.5;
        const QFontMetricsF metrics(faces_[Piece::Upright]);
        painter_.setPen(QPen(ink_, 1.0));
        painter_.drawLine(QPointF(x, axis), QPointF(x + barWidth, axis));
        // Baselines are set from the bar: the numerator's lies its descent plus 3 above, so that
        // no descender touches the bar, the denominator's its ascent plus 1 below.
        draw(numerator, x + (barWidth - width(numerator)) / 2, axis - metrics.descent() - 3);
        draw(denominator, x + (barWidth - width(denominator)) / 2, axis + metrics.ascent() + 1);
        return barWidth;
    }

private:
    // Walks the run from left to right and returns its total width; only with paint set does it
    // touch the painter.
    qreal layout(const QList<Piece>& run, qreal x, qreal baseline, bool paint) const
    {
        const qreal start = x;
        qreal scriptColumn = x;
        qreal scriptEnd = x;
        Piece::Shift previous = Piece::Baseline;
        for (const Piece& piece : run) {
            const QFont& font = faces_[piece.face];
            const qreal advance = QFontMetricsF(font).horizontalAdvance(piece.text);
            // Only a script of the other kind than the one just before is stacked; two
            // superscripts in a row simply follow each other.
            const bool stacked = piece.shift != Piece::Baseline && previous != Piece::Baseline &&
                                 piece.shift != previous;
            if (!stacked)
                scriptColumn = x;
            const qreal at = stacked ? scriptColumn : x;
            if (paint) {
                const qreal lift = piece.shift == Piece::Superscript ? -6.5
                                   : piece.shift == Piece::Subscript ? 3.5
                                                                     : 0.0;
                painter_.setFont(font);
                painter_.setPen(ink_);
                painter_.drawText(QPointF(at, baseline + lift), piece.text);
            }
            // The wider of two stacked scripts decides where the next piece starts: after a V 10
            // wide, an n of 5 and a 365 of 15 both start at 10, and the run goes on at 25, not at
            // 30.
            scriptEnd = stacked ? std::max(scriptEnd, at + advance) : at + advance;
            x = scriptEnd;
            previous = piece.shift;
        }
        return x - start;
    }

    QPainter& painter_;
    QColor ink_;
    QFont faces_[4];
};

} // namespace

FormulaPicture::FormulaPicture(QWidget* parent)
    : QLabel(parent)
{
    setAccessibleName(texts::accessibleName("Image1"));
    setAccessibleDescription(texts::accessibleDescription("Image1"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FormulaPicture::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    stale_ = true;
}

void FormulaPicture::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // paintEvent is where this flag is looked at, so the update() below is needed to have the
        // formula made anew in the new colours.
        stale_ = true;
        update();
    }
}

void FormulaPicture::paintEvent(QPaintEvent* event)
{
    if (stale_)
        record();
    // Without ready pixels, also when their file could not be loaded, the label plays the picture
    // that record() gave it.
    if (ready_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, ready_);
}

void FormulaPicture::record()
{
    // Recorded as vectors, so it stays sharp at every scale; a label showing a picture is what
    // assistive tools know as a graphic. The one made before spares the start measuring the
    // formula's four faces and recording it.
    stale_ = false;
    // Dropped first, as pixels from an earlier size or palette would otherwise still be painted in
    // place of the new recording.
    ready_ = QPixmap();
    if (const std::optional<QPicture> before = recordedBefore(size(), palette())) {
        setPicture(*before);
        // Pixels for pixels: not on a screen that has more device pixels to the pixel.
        if (devicePixelRatioF() == 1)
            ready_ = QPixmap(QString::fromLatin1(kRenderedFile));
    } else {
        setPicture(recorded(size(), palette()));
    }
}

QImage FormulaPicture::rendered(const QPicture& picture)
{
    // Smaller than the designed size of 140 by 150: the strip to the right and below, which
    // paint() leaves unfilled, falls outside the image.
    QImage pixels(kPictureSize, QImage::Format_RGB32);
    pixels.fill(Qt::white);
    QPainter painter(&pixels);
    // Playing is not a const operation, hence the copy.
    QPicture(picture).play(&painter);
    return pixels;
}

QPicture FormulaPicture::recorded(QSize size, const QPalette& palette)
{
    QPicture picture;
    // Set by hand so that the picture counts as the label's full size, rather than the extent of
    // what happens to be drawn.
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    QPainter painter(&picture);
    paint(painter, size, palette);
    // The recording is complete only once the painter has ended, so this must come before the
    // return.
    painter.end();
    return picture;
}

std::optional<QPicture> FormulaPicture::recordedBefore(QSize size, const QPalette& palette)
{
    const QString family = fonts::arial(13).family();
    // The stored recording has its size, colours and glyph positions fixed, so one condition that
    // fails means measuring and recording anew.
    if (size != kDesignedSize || !colours::isLight(palette) ||
        family != QLatin1String("Liberation Sans") || !fonts::knownStretches(family))
        return std::nullopt;
    QFile file(QString::fromLatin1(kRecordedFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    QPicture picture;
    // setData copies the bytes, so the picture does not depend on data after the return.
    picture.setData(data.constData(), static_cast<uint>(data.size()));
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

void FormulaPicture::paint(QPainter& painter, QSize size, const QPalette& palette)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Drawn at its designed size and scaled as a whole with the window's zoom.
    painter.scale(size.width() / static_cast<qreal>(kDesignedSize.width()),
                  size.height() / static_cast<qreal>(kDesignedSize.height()));
    const colours::Pair look = colours::formula(palette);
    // Filled after scaling, so it grows with the label: at 280 by 300 it covers 268 by 276.
    painter.fillRect(QRect(QPoint(0, 0), kPictureSize), look.background);

    using P = Piece;
    const QList<Piece> variations{{"V", P::Italic},
                                  {"n", P::ScriptItalic, P::Superscript},
                                  {"365", P::ScriptUpright, P::Subscript}};
    FormulaPainter formula(painter, look.text);

    // P(n) = 1 - V / 365^n
    qreal x = 4;
    const qreal firstLine = 40;
    // Pieces that name no face or shift are upright on the baseline. x moves on by the width
    // drawn, so the fraction follows whatever the fonts measure.
    x += formula.draw({{"P", P::Italic}, {"("}, {"n", P::Italic}, {") = 1 \u2212 "}}, x, firstLine);
    formula.fraction(variations, {{"365"}, {"n", P::ScriptItalic, P::Superscript}}, x + 1,
                     firstLine);

    formula.draw({{texts::fixedText("FormuleMet")}}, 4, 78);

    // V = 365! / (365 - n)!
    const qreal lastLine = 118;
    // Back to the left margin, as x still stands behind the first line's text.
    x = 4;
    x += formula.draw(variations, x, lastLine);
    x += formula.draw({{" = "}}, x, lastLine);
    formula.fraction({{"365!"}}, {{"(365 \u2212 "}, {"n", P::Italic}, {")!"}}, x, lastLine);
}
