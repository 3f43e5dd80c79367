// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's first frame drawn by plain widgets, with nothing measured and nothing worked
// out: its texts, fonts, cells and positions as constants, the formula as a ready picture. What
// the program takes beyond this to start is its own work; bench/startup.py compares the two.
//   start_floor FORMULA.png [--grab FILE]
// FORMULA.png: the formula as the program paints it, cut from a frame start_probe saved.
#include "bench/first_paint.h"
#include "engine/common/teksten.h"
#include "engine/experiment/experiment.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString text(teksten::TekstNaam name)
{
    const std::string_view fixed = teksten::Van(name);
    return QString::fromUtf8(fixed.data(), static_cast<qsizetype>(fixed.size()));
}

// The size is in pixels, so the screen's resolution does not change it. Stretch is a percentage of
// the normal width; 0 leaves the font's own.
QFont liberation(int pixels, int stretch, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    if (stretch > 0)
        font.setStretch(stretch);
    font.setItalic(italic);
    return font;
}

// Read-only model over one TextTable. Row 0 of that table is the header, so the view gets one row
// less and model row 0 reads table row 1.
class Table : public QAbstractTableModel {
public:
    explicit Table(const TextTable& table)
        : table_(table)
    {
    }
    int rowCount(const QModelIndex& = {}) const override { return table_.rows() - 1; }
    int columnCount(const QModelIndex& = {}) const override { return table_.columns(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // cell takes the column first and the row second, the reverse of a model index.
        return QString::fromStdString(std::string(table_.cell(index.column(), index.row() + 1)));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Other roles get an empty value, so alignment, font and colours stay those that grid sets
        // on the view and its header.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return QString::fromStdString(std::string(table_.cell(section, 0)));
    }

private:
    TextTable table_;
};

// Puts cell text 2 pixels from the cell's left edge, whatever margin the style uses.
class Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The style itself indents the text by this margin, so the rectangle's left edge moves by
        // the difference: with a margin of 3 it shifts 2 - 3 = -1, one pixel to the left. Needs
        // option->widget, which a view fills in.
        const int styleMargin =
            option->widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        option->rect.adjust(2 - styleMargin, 0, 0, 0);
    }
};

// Answers the view's size question from the fixed height set in grid, without measuring the header
// texts.
class Header : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    QSize sizeHint() const override { return {length(), minimumHeight()}; }
};

// Builds a table with fixed cells, no scroll bars and no layout; cell is the inside of a cell,
// without its grid line.
QTableView* grid(QWidget* parent, const TextTable& table, QSize cell, QColor background,
                 QRect geometry)
{
    auto* view = new QTableView(parent);
    // Replaces the header first, since the settings below must land on the one that stays.
    view->setHorizontalHeader(new Header(Qt::Horizontal, view));
    view->verticalHeader()->hide();
    view->setModel(new Table(table));
    view->setItemDelegate(new Delegate(view));
    QPalette palette = view->palette();
    // Disabled is left out here: it gets the background below but keeps its own text colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Base, background);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, background);
    view->setPalette(palette);
    view->setFrameStyle(QFrame::Box | QFrame::Plain);
    view->setLineWidth(1);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideNone);
    view->setCornerButtonEnabled(false);
    view->setTabKeyNavigation(false);
    QHeaderView* header = view->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QHeaderView* sections : {header, view->verticalHeader()}) {
        // Lowers the minimum before the sizes are set, so that the style's minimum cannot stretch
        // low rows.
        sections->setMinimumSectionSize(1);
        sections->setSectionResizeMode(QHeaderView::Fixed);
    }
    // The extra pixel in each section is for the grid line: a cell of 40 by 16 takes 41 by 17.
    header->setFixedHeight(cell.height() + 1);
    header->setDefaultSectionSize(cell.width() + 1);
    view->verticalHeader()->setDefaultSectionSize(cell.height() + 1);
    view->setGeometry(geometry);
    return view;
}

// No layout manages these labels, so each must be sized to its text here. A caller that changes
// the font afterwards has to call adjustSize again.
QLabel* label(QWidget* parent, teksten::TekstNaam name, QPoint at)
{
    auto* shown = new QLabel(text(name), parent);
    shown->move(at);
    shown->adjustSize();
    return shown;
}

} // namespace

int main(int argc, char* argv[])
{
    // Comes before the arguments are read: QApplication takes its own options, such as -platform,
    // out of argc and argv, which leaves the formula at argv[1].
    QApplication app(argc, argv);
    // The variable hides the namespace's name, but before :: only namespaces and types are looked
    // up, so the argument still finds grabArgument.
    firstPaint::Reporter firstPaint(firstPaint::grabArgument(argc, argv));
    const QString formula = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    // The experiment as the window starts it: its size 25, in the user's decimal separator.
    Experiment experiment(QLocale().decimalPoint().toStdString());
    experiment.Initialiseer();
    // Must match the text put in the edit field below, or the tables and the field would show
    // different sizes.
    experiment.ZetAantal("25");
    QMainWindow window;
    window.setWindowTitle(text("Form1"));
    // Set before the labels exist: they inherit this font through the client, and adjustSize
    // measures with it.
    window.setFont(liberation(11, 97));
    // The ampersand makes the first letter the menu's Alt key.
    window.menuBar()->addAction(u'&' + text("INFO1"));
    window.menuBar()->addAction(u'&' + text("NieuweGroep1"));
    auto* scroller = new QScrollArea(&window);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setBackgroundRole(QPalette::Window);
    scroller->viewport()->setBackgroundRole(QPalette::Window);
    auto* client = new QWidget;
    // Every position below is in pixels within this area.
    client->setFixedSize(727, 560);
    scroller->setWidget(client);
    window.setCentralWidget(scroller);

    label(client, "Label1", {8, 8});
    label(client, "Label2", {8, 24});
    label(client, "LbAantgelijk", {8, 160});
    label(client, "Lbproc", {8, 180});
    label(client, "Lbresul", {8, 200});
    label(client, "Label3", {495, 0});
    label(client, "Label4", {495, 16});
    label(client, "Label5", {495, 32});
    label(client, "Label6", {608, 520});
    label(client, "Label7", {8, 520});
    label(client, "Label8", {8, 96});
    label(client, "Label9", {8, 112});
    auto* picture = new QLabel(client);
    // A label centres its picture vertically by default; this pins the formula to the top left
    // corner, unscaled.
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(formula));
    picture->setGeometry(24, 344, 140, 150);
    QLabel* label10 = label(client, "Label10", {30, 325});
    label10->setFont(liberation(12, 0));
    label10->adjustSize();
    QLabel* label11 = label(client, "Label11", {125, 324});
    label11->setFont(liberation(13, 0, true));
    label11->adjustSize();
    label(client, "Label12", {8, 275});
    label(client, "Label13", {11, 290});

    auto* size = new QLineEdit(QStringLiteral("25"), client);
    size->setGeometry(8, 40, 33, 21);
    auto* spin = new QWidget(client);
    spin->setGeometry(41, 40, 15, 21);
    // Only the first entry names its type; the second takes it over. The arrows fill rows 1 to 9
    // and 10 to 19 of the 21, leaving one free above and below.
    for (const auto& [arrow, top, height] :
         {std::tuple{Qt::UpArrow, 1, 9}, {Qt::DownArrow, 10, 10}}) {
        auto* button = new QToolButton(spin);
        button->setArrowType(arrow);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(1, top, 13, height);
    }
    // Inside the 1-pixel frame 288 by 528 remains, room for 7 columns of 41 (287) and 31 rows of
    // 17 (527), header included.
    grid(client, experiment.GroepTabel(), {40, 16}, QColor(0xc0, 0xc0, 0xc0), {192, 0, 290, 530})
        ->setFont(liberation(12, 89));
    auto* draw = new QPushButton(QString::fromStdString(experiment.Weergave().KnopTekst), client);
    draw->setGeometry(8, 128, 137, 25);
    // Outside a dialog this is off by default, and a style may draw or size such a button
    // differently.
    draw->setAutoDefault(true);
    grid(client, experiment.KansTabel(), {40, 15}, QColor(0xc8, 0xc8, 0xc8), {495, 56, 208, 419});
    auto* sound = new QGroupBox(text("Geluid"), client);
    sound->setGeometry(16, 232, 105, 41);
    auto* on = new QRadioButton(text("GeluidAan"), sound);
    auto* off = new QRadioButton(text("GeluidUit"), sound);
    // Leaves 3 pixels under the radio buttons: a hint of 17 high gives 41 - 17 - 3 = 21.
    const int radioTop = sound->height() - on->sizeHint().height() - 3;
    on->setGeometry(8, radioTop, 46, on->sizeHint().height());
    off->setGeometry(56, radioTop, 46, off->sizeHint().height());
    // Buttons with the same parent exclude each other, so the other one stays off.
    off->setChecked(true);

    // Installed on the application before show, so the first paint cannot slip past; the reporter
    // then ends exec.
    app.installEventFilter(&firstPaint);
    // Adds the menu bar's height, so the client area fits without scroll bars.
    window.resize(727, 560 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
