// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/werkblad_print.h"

#include "windows/main/main_window.h"
#include "windows/texts/texts.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// The sheet's text in points; the title and the headings are that much larger.
constexpr qreal kTekstgrootte = 11;
// The factors multiply the size that vul is given: at 11 points the title comes to 17.6 and a
// heading to 13.2.
constexpr qreal kTitelFactor = 1.6;
constexpr qreal kKopFactor = 1.2;
// A box's and an answer line's room to write in, in points.
constexpr qreal kVakOpvulling = 5;
// In lijnen this height is split into 26 of padding above and a text block of 2, which add up to
// 28 from one rule to the next.
constexpr qreal kLijnHoogte = 28;

// Black is set in the format itself, so the text does not depend on a palette. The second font
// family stands in where the first is not installed.
QTextCharFormat tekstFormaat(qreal punten, bool vet = false)
{
    QTextCharFormat formaat;
    formaat.setFontFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    formaat.setFontPointSize(punten);
    formaat.setFontWeight(vet ? QFont::Bold : QFont::Normal);
    formaat.setForeground(Qt::black);
    return formaat;
}

// Starts a new block below what the cursor has written so far; the cursor must therefore stand at
// the end of the document, outside a table.
void alinea(QTextCursor& cursor, const std::string& tekst, const QTextCharFormat& formaat,
            qreal ruimteVoor)
{
    QTextBlockFormat blok;
    blok.setTopMargin(ruimteVoor);
    blok.setBottomMargin(2);
    cursor.insertBlock(blok, formaat);
    cursor.insertText(texts::fromEngine(tekst), formaat);
}

// A cell framed by thin black lines on the sides asked for.
QTextTableCellFormat celMetRand(bool boven, bool onder, bool zijkanten)
{
    QTextTableCellFormat cel;
    const QBrush zwart(Qt::black);
    // A side that is not asked for gets width 0, so the brush and style set for it below draw
    // nothing.
    cel.setTopBorder(boven ? 0.75 : 0);
    cel.setBottomBorder(onder ? 0.75 : 0);
    cel.setLeftBorder(zijkanten ? 0.75 : 0);
    cel.setRightBorder(zijkanten ? 0.75 : 0);
    cel.setTopBorderBrush(zwart);
    cel.setBottomBorderBrush(zwart);
    cel.setLeftBorderBrush(zwart);
    cel.setRightBorderBrush(zwart);
    cel.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cel.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cel.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cel.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    return cel;
}

QTextTableFormat tabelFormaat(qreal ruimteVoor)
{
    QTextTableFormat tabel;
    tabel.setBorder(0);
    // The table has no border of its own; the lines that show are those celMetRand gives to single
    // cells, with no space between the cells.
    tabel.setBorderCollapse(true);
    tabel.setCellSpacing(0);
    tabel.setCellPadding(0);
    tabel.setTopMargin(ruimteVoor);
    tabel.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    return tabel;
}

// A row of boxes: each caption, then a framed box with what already stands in it.
void vakken(QTextCursor& cursor, const std::vector<WerkbladVak>& vakken, qreal punten)
{
    // Two columns for each box: box n has its caption in column 2n and its frame in column 2n + 1,
    // so three boxes take six columns.
    const int kolommen = static_cast<int>(vakken.size()) * 2;
    QTextTableFormat formaat = tabelFormaat(punten * 0.4);
    const QTextCharFormat gewoon = tekstFormaat(punten);
    const QTextCharFormat ingevuld = tekstFormaat(punten, true);
    // Each caption exactly as wide as its text, the boxes share the rest alike. A fixed width is
    // given at 96 pixels to the inch, whatever the printer's resolution.
    QPaintDevice* printer = cursor.document()->documentLayout()->paintDevice();
    // The caption is measured in the printer's pixels, then divided by perPixel to get 96ths of an
    // inch. At 1200 dots to the inch perPixel is 12.5, and a caption 1250 pixels wide gets a width
    // of 100.
    const QFontMetricsF maat(gewoon.font(), printer);
    const qreal perPixel = printer ? printer->logicalDpiX() / 96.0 : 1.0;
    QList<QTextLength> breedtes;
    for (std::size_t vak = 0; vak < vakken.size(); ++vak) {
        // Must agree with the cell paddings set below: the first caption has 0 left and 5 right, a
        // later one 15 left and 5 right. With 2 to spare that makes 7 and 22; any less could wrap
        // the caption.
        const qreal opvulling = (vak == 0 ? 1 : 4) * kVakOpvulling + 2;
        breedtes << QTextLength(QTextLength::FixedLength,
                                maat.horizontalAdvance(texts::fromEngine(vakken[vak].label)) /
                                        perPixel +
                                    opvulling)
                 << QTextLength(QTextLength::VariableLength, 0);
    }
    formaat.setColumnWidthConstraints(breedtes);
    QTextTable* tabel = cursor.insertTable(1, kolommen, formaat);
    for (int vak = 0; vak < static_cast<int>(vakken.size()); ++vak) {
        QTextTableCell label = tabel->cellAt(0, vak * 2);
        QTextTableCellFormat labelFormaat;
        labelFormaat.setPadding(kVakOpvulling);
        labelFormaat.setLeftPadding(vak == 0 ? 0 : 3 * kVakOpvulling);
        labelFormaat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        label.setFormat(labelFormaat);
        label.firstCursorPosition().insertText(
            texts::fromEngine(vakken[static_cast<std::size_t>(vak)].label), gewoon);

        QTextTableCell box = tabel->cellAt(0, vak * 2 + 1);
        QTextTableCellFormat boxFormaat = celMetRand(true, true, true);
        boxFormaat.setPadding(kVakOpvulling);
        boxFormaat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        box.setFormat(boxFormaat);
        const std::string& waarde = vakken[static_cast<std::size_t>(vak)].waarde;
        // An empty box keeps a line's height to write on.
        box.firstCursorPosition().insertText(
            waarde.empty() ? QString(QChar::Nbsp) : texts::fromEngine(waarde), ingevuld);
    }
    // insertTable leaves the cursor in the first cell. Without this move the next part of the
    // sheet would land inside the table instead of below it.
    cursor.movePosition(QTextCursor::End);
}

// Ruled lines to write an answer on.
void lijnen(QTextCursor& cursor, int aantal)
{
    QTextTable* tabel = cursor.insertTable(aantal, 1, tabelFormaat(0));
    for (int lijn = 0; lijn < aantal; ++lijn) {
        QTextTableCell cel = tabel->cellAt(lijn, 0);
        QTextTableCellFormat formaat = celMetRand(false, true, false);
        formaat.setTopPadding(kLijnHoogte - 2);
        cel.setFormat(formaat);
        QTextCursor regel = cel.firstCursorPosition();
        QTextBlockFormat klein;
        // An empty block would otherwise take the height of a full line of text and push the rules
        // further apart than kLijnHoogte.
        klein.setLineHeight(2, QTextBlockFormat::FixedHeight);
        regel.setBlockFormat(klein);
    }
    cursor.movePosition(QTextCursor::End);
}

void vul(QTextDocument& document, const Werkblad& werkblad, qreal punten)
{
    document.clear();
    QTextCursor cursor(&document);
    QTextBlockFormat eerste;
    eerste.setBottomMargin(punten * 0.4);
    // The title fills the block that an empty document already has, rather than going through
    // alinea, which would leave an empty paragraph above it.
    cursor.setBlockFormat(eerste);
    const QTextCharFormat titel = tekstFormaat(punten * kTitelFactor, true);
    cursor.setBlockCharFormat(titel);
    cursor.insertText(texts::fromEngine(werkblad.titel), titel);
    const QTextCharFormat kop = tekstFormaat(punten * kKopFactor, true);
    const QTextCharFormat gewoon = tekstFormaat(punten);
    for (const WerkbladDeel& deel : werkblad.delen) {
        // The parts follow in the order of delen, each appended at the end. A Soort without a case
        // here would leave no trace on the sheet.
        switch (deel.soort) {
        case WerkbladDeel::Soort::Kop:
            // The space above grows with the text size: at 11 points 12.1 before a heading, 3.3
            // before a sentence and 6.6 before a question.
            alinea(cursor, deel.tekst, kop, punten * 1.1);
            break;
        case WerkbladDeel::Soort::Zin:
            alinea(cursor, deel.tekst, gewoon, punten * 0.3);
            break;
        case WerkbladDeel::Soort::Vakken:
            vakken(cursor, deel.vakken, punten);
            break;
        case WerkbladDeel::Soort::Vraag:
            alinea(cursor, deel.tekst, gewoon, punten * 0.6);
            lijnen(cursor, deel.lijnen);
            break;
        }
    }
}

} // namespace

namespace werkbladPrint {

void print(const Werkblad& werkblad, QPrinter& printer)
{
    printer.setDocName(texts::fromEngine(werkblad.titel));
    QTextDocument document;
    // Must come before vul: vakken asks the layout for this device to measure its captions, and
    // the document's height is compared with the page in the same pixels.
    document.documentLayout()->setPaintDevice(&printer);
    // The paint rectangle already leaves out the page's margins, so a margin in the document would
    // be added to them.
    document.setDocumentMargin(0);
    vul(document, werkblad, kTekstgrootte);
    // A sheet that the page cannot hold at its designed size is printed smaller as one picture,
    // its lines reflowed to the page's width, rather than cut off or run onto a second page.
    const QSizeF pagina = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    qreal schaal = 1;
    document.setTextWidth(pagina.width());
    const qreal hoogte = document.size().height();
    if (hoogte > pagina.height()) {
        // On a page 1000 high, a sheet of 1250 gets scale 0.8. Its lines are then laid out 1.25
        // page widths wide, which drawn at 0.8 fill the page's width again.
        schaal = pagina.height() / hoogte;
        // Wider lines make the sheet shorter still, so it fits at this scale.
        document.setTextWidth(pagina.width() / schaal);
    }
    // Opens the print job; its destructor closes it when the function returns.
    QPainter painter(&printer);
    painter.scale(schaal, schaal);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    // The clip is in the document's coordinates, before scaling, hence the division.
    context.clip = QRectF(QPointF(), pagina / schaal);
    // Drawing the layout directly makes no page breaks, which keeps the sheet on one page.
    document.documentLayout()->draw(&painter, context);
}

// The action goes after those already in the menu bar, so call this once the window has built its
// own. The handler keeps a reference to the window, and the connection ends with it.
void addCommand(TForm1& window)
{
    QAction* action = window.menuBar()->addAction(
        u'&' + texts::fixedText("WerkbladAfdrukken"), &window, [&window] {
            // A new printer for each command, so that the dialog opens with A4 portrait again
            // whatever was chosen last time.
            QPrinter printer(QPrinter::HighResolution);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            QPrintDialog dialog(&printer, &window);
            dialog.setObjectName(QStringLiteral("WerkbladDialoog"));
            // The dialog writes its choices into printer, and print reads the page from there, so
            // another paper size is followed too. The sheet is made after the dialog closes; on
            // cancel nothing is made or printed.
            if (dialog.exec() == QDialog::Accepted)
                print(MaakWerkblad(window.experiment()), printer);
        });
    action->setObjectName(QStringLiteral("WerkbladAfdrukken"));
}

} // namespace werkbladPrint
