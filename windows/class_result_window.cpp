// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_result_window.h"

#include "announcer.h"
#include "application.h"
#include "class_table_model.h"
#include "fonts.h"
#include "funnel_plot.h"
#include "replay_worker.h"
#include "trechter.h"
#include "window_placement.h"
#include "zoom.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows the class's codes as a table with totals and a funnel plot, and keeps them in a store.
// klas_ is the one source: a change to it is followed by showClass(), which rebuilds both tables,
// the choice of sizes and the funnel. Added codes are replayed in two steps, a bounded amount at
// once and the rest by the worker, whose results come back through replayed(). latest_ remembers
// the rows of the last addition, so that its summary can be told again once they are all checked.
constexpr QSize kDesignedSize{1100, 760};

// Birthdays a Toevoegen replays at once, before the rest goes to the background: about 50 ms at
// the slowest replay this program accepts (2 million groups of 23 per second).
constexpr std::int64_t kDirectWork = 2'000'000;

// The tables are made as text outside Qt, so the decimal sign of the current locale is passed to
// them as a string.
std::string decimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

QString fromEngine(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The order matters: klas_ is loaded before buildControls() makes models from it, the worker's
// signal is connected before replayRest() gives it work, and the controls exist before showClass()
// fills them. Stored codes that are still unchecked are replayed here just like newly added ones.
TForm4::TForm4(ClassStore store, QWidget* parent)
    : QDialog(parent)
    , store_(std::move(store))
    , worker_(new ReplayWorker(this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(application::fixedText("Form4"));
    // Only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setSizeGripEnabled(true);

    ClassStore::Loaded loaded = store_.load();
    klas_ = std::move(loaded.klas);
    storeNotice_ = loaded.notice;

    buildControls();
    connect(worker_, &ReplayWorker::replayed, this, &TForm4::replayed);
    klas_.Nareken(kDirectWork);
    replayRest();
    showClass();
    if (!storeNotice_.isEmpty())
        samenvatting_->setText(storeNotice_);

    // Text, tables and funnel grow with the program's zoom, as the other windows do.
    designedFont_ = font();
    resize(kDesignedSize);
    WindowPlacement::followingTheZoom(
        this, std::nullopt, {[this] { return zoom_; }, [this](double zoom) { showZoomed(zoom); }});
}

void TForm4::showZoomed(double zoom)
{
    // Sizes are worked out from the designed font and window size, never from the current ones, so
    // repeated zooming does not add up: 1100 wide becomes 1650 at 1.5 and is 1100 again at 1. The
    // font goes first because the heights below are measured from it.
    zoom_ = zoom;
    setFont(Zoom::scaled(designedFont_, zoom));
    codes_->setMaximumHeight(codes_->fontMetrics().lineSpacing() * 6);
    for (QTableView* view : {klastabel_, totaaltabel_}) {
        // The rows have a fixed height, which does not follow the font by itself. A line spacing
        // of 20 gives rows of 26 pixels.
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().lineSpacing() + 6);
        view->resizeColumnsToContents();
    }
    resize(Zoom::scaled(kDesignedSize.width(), zoom), Zoom::scaled(kDesignedSize.height(), zoom));
}

TForm4::~TForm4() = default;

// Qt tabs through widgets in the order they are made, so moving a block here also moves its
// control in the keyboard order, whatever the layouts at the end say.
void TForm4::buildControls()
{
    auto* codesLabel = new QLabel(application::fixedText("CodesLabel"), this);
    codes_ = new QPlainTextEdit(this);
    codes_->setObjectName(QStringLiteral("Codes"));
    // Otherwise Tab would type a tab character and the keyboard could not leave the field with it.
    codes_->setTabChangesFocus(true);
    codes_->setAccessibleName(codesLabel->text());
    codesLabel->setBuddy(codes_);
    codes_->setMaximumHeight(codes_->fontMetrics().lineSpacing() * 6);

    auto* toevoegen = new QPushButton(application::fixedText("Toevoegen"), this);
    toevoegen->setObjectName(QStringLiteral("Toevoegen"));
    // Buttons in a QDialog are auto-default, so Enter pressed in another control could set this
    // one off.
    toevoegen->setAutoDefault(false);
    toevoegen->setToolTip(QStringLiteral("Ctrl+Enter"));
    connect(toevoegen, &QPushButton::clicked, this, &TForm4::ToevoegenClick);
    auto* addKey = new QAction(this);
    // Return and the Enter of the numeric keypad are different keys to Qt.
    addKey->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(addKey, &QAction::triggered, this, &TForm4::ToevoegenClick);
    addAction(addKey);

    samenvatting_ = new QLabel(this);
    samenvatting_->setObjectName(QStringLiteral("Samenvatting"));
    samenvatting_->setWordWrap(true);
    // A label guesses the format of its text, and a message with something like a tag in it would
    // be drawn as rich text.
    samenvatting_->setTextFormat(Qt::PlainText);
    announcer_ = new Announcer(this);

    klasModel_ = new ClassTableModel(KlasTabel(klas_, decimalSeparator()), this);
    totaalModel_ = new ClassTableModel(TotaalTabel(klas_, decimalSeparator()), this);
    klastabel_ = addTable("Klastabel", klasModel_);
    totaaltabel_ = addTable("Totaaltabel", totaalModel_);
    auto* klasLabel = new QLabel(application::fixedText("KlastabelLabel"), this);
    klasLabel->setBuddy(klastabel_);
    // The accessible name is the label without its last character, so the label's text must end in
    // a sign that can be missed; without one, a letter would be lost.
    klastabel_->setAccessibleName(klasLabel->text().chopped(1));
    auto* totaalLabel = new QLabel(application::fixedText("TotaalLabel"), this);
    totaalLabel->setBuddy(totaaltabel_);
    totaaltabel_->setAccessibleName(totaalLabel->text().chopped(1));

    auto* remove = new QAction(this);
    remove->setShortcut(QKeySequence::Delete);
    // Delete removes codes only while the table has the focus, and keeps its usual meaning in the
    // text field.
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, &TForm4::removeSelectedCodes);
    klastabel_->addAction(remove);

    auto* allesWissen = new QPushButton(application::fixedText("AllesWissen"), this);
    allesWissen->setObjectName(QStringLiteral("AllesWissen"));
    allesWissen->setAutoDefault(false);
    connect(allesWissen, &QPushButton::clicked, this, &TForm4::AllesWissenClick);

    auto* addRow = new QHBoxLayout;
    addRow->addWidget(toevoegen);
    addRow->addWidget(samenvatting_, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(klasLabel);
    left->addWidget(klastabel_, 1);
    auto* clearRow = new QHBoxLayout;
    clearRow->addWidget(allesWissen);
    clearRow->addStretch();
    left->addLayout(clearRow);

    auto* trechterLabel = new QLabel(application::fixedText("TrechterLabel"), this);
    trechterAantal_ = new QComboBox(this);
    trechterAantal_->setObjectName(QStringLiteral("TrechterAantal"));
    trechterAantal_->setAccessibleName(application::fixedText("TrechterLabel"));
    trechterLabel->setBuddy(trechterAantal_);
    // activated comes only from a choice by the user. showFunnel() clears and refills this box,
    // and with a signal for every index change that would call back into itself and overwrite
    // chosenSize_.
    connect(trechterAantal_, &QComboBox::activated, this, &TForm4::TrechterAantalChange);
    trechter_ = new FunnelPlot(this);
    auto* copyFunnel = new QAction(trechter_);
    copyFunnel->setShortcut(QKeySequence::Copy);
    // The tables use the same shortcut; limiting each to its own widget keeps them from being
    // ambiguous.
    copyFunnel->setShortcutContext(Qt::WidgetShortcut);
    connect(copyFunnel, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setImage(trechter_->picture()); });
    trechter_->addAction(copyFunnel);
    // A few sizes at most: the table needs little height, the funnel takes the rest.
    totaaltabel_->setMaximumHeight(totaaltabel_->horizontalHeader()->sizeHint().height() +
                                   totaaltabel_->verticalHeader()->defaultSectionSize() * 4 + 4);

    auto* funnelRow = new QHBoxLayout;
    funnelRow->addWidget(trechterLabel);
    funnelRow->addWidget(trechterAantal_);
    funnelRow->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(totaalLabel);
    right->addWidget(totaaltabel_);
    right->addLayout(funnelRow);
    right->addWidget(trechter_, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(codesLabel);
    page->addWidget(codes_);
    page->addLayout(addRow);
    page->addLayout(columns, 1);
    page->addWidget(announcer_);
}

// Makes a read-only table that selects whole rows. Rows are what copying and removing work on:
// both ask for selectedRows(), which lists only rows selected in full.
QTableView* TForm4::addTable(const char* name, ClassTableModel* model)
{
    auto* view = new QTableView(this);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of to the next cell.
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().lineSpacing() + 6);
    view->horizontalHeader()->setStretchLastSection(true);

    auto* copy = new QAction(view);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this, view, model] { copyTable(view, model); });
    view->addAction(copy);
    return view;
}

// The selected rows, or the whole table when none is selected, with the column headers: a
// spreadsheet pastes it as a table.
void TForm4::copyTable(QTableView* view, const ClassTableModel* model)
{
    // The first row of the table holds the headers, so front() needs a table with at least that
    // row, and row n of the view is entry n + 1 here.
    const Teksttabel& table = model->table();
    QModelIndexList selected = view->selectionModel()->selectedRows();
    // The selection lists rows in the order they were selected. Choosing row 4 and then row 1
    // still copies the headers, entry 2 and entry 5, in the order shown.
    std::sort(selected.begin(), selected.end());
    Teksttabel copied{table.front()};
    if (selected.isEmpty()) {
        copied = table;
    } else {
        for (const QModelIndex& index : selected)
            copied.push_back(table[static_cast<std::size_t>(index.row()) + 1]);
    }
    QGuiApplication::clipboard()->setText(fromEngine(TabGescheiden(copied)));
}

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The notice waits for the window to be shown and is cleared after its box is opened, so
    // showing the window again does not repeat it.
    if (storeNotice_.isEmpty())
        return;
    auto* box = new QMessageBox(QMessageBox::Warning, application::fixedText("Form4"), storeNotice_,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("OpzijgezetMelding"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    // open() returns at once, so the show event is not held up; the box deletes itself when
    // closed.
    box->open();
    storeNotice_.clear();
}

void TForm4::ToevoegenClick()
{
    // The view passed to VoegToe() points into this array, which therefore has to be a named
    // variable that outlives the call.
    const QByteArray text = codes_->toPlainText().toUtf8();
    const Klasresultaat::Toevoeging nieuw =
        klas_.VoegToe(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    codes_->clear();
    // Kept for replayed(), which needs the row range after this method has returned.
    latest_ = nieuw;
    klas_.Nareken(kDirectWork);
    replayRest();
    save();
    showClass();
    tell(fromEngine(ToevoegSamenvatting(klas_, nieuw)));
}

// Every run still unchecked goes to the worker, once.
void TForm4::replayRest()
{
    // TeNarekenen() may list a run that an earlier call already gave to the worker. insert()
    // reports true only for a new combination of size, groups and seed, so a run that is still
    // being replayed is not started a second time.
    for (const Deelcode& run : klas_.TeNarekenen()) {
        if (handedOver_.insert({run.aantal, run.groepen, run.startZaad}).second)
            worker_->replay(run);
    }
}

bool TForm4::latestWaiting() const
{
    if (!latest_)
        return false;
    const auto& regels = klas_.Regels();
    // The range is cut off at the end of the list: with first row 10, 3 rows added and 12 rows
    // present, only rows 10 and 11 are looked at.
    for (std::size_t rij = latest_->eerste;
         rij < std::min(regels.size(), latest_->eerste + latest_->aantal); ++rij) {
        if (regels[rij].status == Klasresultaat::Status::WordtNagerekend)
            return true;
    }
    return false;
}

void TForm4::replayed(const Deelcode& run, qint64 gunstig)
{
    // Once answered, the run may be handed over again, for instance when its code is removed and
    // later added anew.
    handedOver_.erase({run.aantal, run.groepen, run.startZaad});
    // Must be asked before the result is stored. Comparing before and after finds the one result
    // that completes the latest addition: of three waiting runs only the third repeats the
    // summary, and results for older rows do not.
    const bool waited = latestWaiting();
    klas_.ZetNagerekend(run, gunstig);
    showClass();
    // The summary of the latest Toevoegen once more, now that all of it is checked.
    if (waited && !latestWaiting())
        tell(fromEngine(ToevoegSamenvatting(klas_, *latest_)));
}

void TForm4::removeSelectedCodes()
{
    const QModelIndexList selected = klastabel_->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : selected)
        rows.push_back(static_cast<std::size_t>(index.row()));
    // The topmost removed row is where the first remaining row below it will end up. Removing rows
    // 2 and 5 of 8 gives 2, now holding the former row 3.
    const int nextRow = *std::min_element(rows.begin(), rows.end());
    klas_.Verwijder(rows);
    // latest_ holds row positions, which no longer fit once rows are gone.
    latest_.reset();
    save();
    showClass();
    // The keyboard stays in the table, on the row after the removed ones.
    if (klasModel_->rowCount() > 0) {
        // rowCount() is the new count, since showClass() has run. Removing the last of 8 rows
        // gives min(7, 6), the new last row.
        const int row = std::min(static_cast<int>(nextRow), klasModel_->rowCount() - 1);
        klastabel_->setCurrentIndex(klasModel_->index(row, 0));
    }
    tell(rows.size() == 1 ? QStringLiteral("1 code verwijderd")
                          : QStringLiteral("%1 codes verwijderd").arg(rows.size()));
}

// Only asks the question; the codes are cleared in the handler of the box's finished signal, after
// this method has returned.
void TForm4::AllesWissenClick()
{
    if (klas_.Regels().empty())
        return;
    auto* box = new QMessageBox(
        QMessageBox::Question, application::fixedText("Form4"),
        QStringLiteral("Alle %1 codes van de lijst wissen? Dit kan niet ongedaan worden gemaakt.")
            .arg(klas_.Regels().size()),
        QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("AllesWissenVraag"));
    // Enter pressed without reading keeps the codes.
    box->setDefaultButton(QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Wissen"));
    box->button(QMessageBox::No)->setText(QStringLiteral("Niet wissen"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this](int result) {
        // Closing the box in any way other than the Yes button, Escape included, leaves everything
        // as it was.
        if (result != QMessageBox::Yes)
            return;
        klas_.Wis();
        // With no latest addition, results still on their way from the worker bring no summary
        // back. handedOver_ keeps their runs, so the same code entered again meanwhile waits for
        // the pending result.
        latest_.reset();
        save();
        showClass();
        tell(QStringLiteral("Alle codes gewist"));
    });
    box->open();
}

void TForm4::save()
{
    // An empty string means the codes were saved; otherwise it is the reason, placed in the
    // sentence below.
    const QString problem = store_.save(klas_);
    if (!problem.isEmpty())
        tell(QStringLiteral("De codes konden niet worden bewaard: %1.").arg(problem));
}

void TForm4::showClass()
{
    // The models receive complete new tables, so column widths have to be fitted again afterwards.
    klasModel_->setTable(KlasTabel(klas_, decimalSeparator()));
    totaalModel_->setTable(TotaalTabel(klas_, decimalSeparator()));
    klastabel_->resizeColumnsToContents();
    totaaltabel_->resizeColumnsToContents();
    showFunnel();
}

// The sizes with counted runs to choose from; the teacher's choice stays while it has runs.
void TForm4::showFunnel()
{
    const std::vector<std::int32_t> sizes = TrechterAantallen(klas_);
    // Without a choice the largest size is shown, and 0 stands for a class that has none.
    std::int32_t shown = klas_.GrootsteAantal().value_or(0);
    // chosenSize_ is not cleared when its size is missing: a choice of 23 gives way to the largest
    // size once its runs are gone, and returns when a counted run of 23 is added.
    if (chosenSize_ && std::find(sizes.begin(), sizes.end(), *chosenSize_) != sizes.end())
        shown = *chosenSize_;
    trechterAantal_->clear();
    for (std::int32_t size : sizes) {
        // The size is also stored as the item's data, from which TrechterAantalChange() reads it
        // back.
        trechterAantal_->addItem(QString::number(size), size);
        if (size == shown)
            trechterAantal_->setCurrentIndex(trechterAantal_->count() - 1);
    }
    trechterAantal_->setEnabled(!sizes.empty());
    // The plot gets a pointer to klas_ itself, so this call must follow each change to the class.
    trechter_->setFunnel(&klas_, shown);
}

void TForm4::TrechterAantalChange(int index)
{
    chosenSize_ = trechterAantal_->itemData(index).toInt();
    showFunnel();
}

// Shown under the button and said by a screen reader wherever the focus is.
void TForm4::tell(const QString& sentence)
{
    samenvatting_->setText(sentence);
    announcer_->announce(sentence);
}
