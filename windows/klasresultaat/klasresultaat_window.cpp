// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/klasresultaat/klasresultaat_window.h"

#include "engine/klasresultaat/klasteksten.h"
#include "windows/accessibility/accessibility.h"
#include "windows/accessibility/announcer.h"
#include "windows/controls/reactie.h"
#include "windows/controls/text_area.h"
#include "windows/controls/text_table_model.h"
#include "windows/controls/uitleg_panel.h"
#include "windows/klasresultaat/klasresultaat_store.h"
#include "windows/klasresultaat/naspeling_worker.h"
#include "windows/klasresultaat/trechter_plot.h"
#include "windows/scale/zoom.h"
#include "windows/texts/texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds the class window and joins its controls to the controller klas_. Clicks, keys, replay
// results and changes of the list on disk become calls to klas_; a Reactie that comes back goes to
// carryOut, which fills the clipboard, hands runs to the worker, redraws when klas_.Versie() has
// moved and shows or speaks the messages. showClass reads the state back from klas_, so the tables
// and labels are only a copy of it. buildControls has to run before zoomChanged and showClass,
// since both use the widgets it makes.
constexpr QSize kDesignedSize{1100, 760};
// While replays come in, the tables are shown anew at most this often.
constexpr int kShowInterval = 250;

// Klastabel, whose names the teacher may correct: an edited name goes to the controller, which
// keeps it and says what the table shows next.
class KlastabelModel : public TextTableModel {
public:
    KlastabelModel(TextTableOptions options, std::function<void(int row, QString name)> edited,
                   QObject* parent)
        : TextTableModel(std::move(options), parent)
        , edited_(std::move(edited))
    {
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = TextTableModel::flags(index);
        if (index.column() == Klasvenster::kNaamKolom)
            flags |= Qt::ItemIsEditable;
        return flags;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return TextTableModel::data(index, role == Qt::EditRole ? Qt::DisplayRole : role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || index.column() != Klasvenster::kNaamKolom)
            return false;
        // After the editor has closed: the controller's answer may change the rows.
        QMetaObject::invokeMethod(
            this, [this, row = index.row(), name = value.toString()] { edited_(row, name); },
            Qt::QueuedConnection);
        return true;
    }

private:
    std::function<void(int, QString)> edited_;
};

} // namespace

TForm4::TForm4(std::unique_ptr<Klasopslag> store, QWidget* parent)
    : CompanionWindow(kDesignedSize, QApplication::font(), parent)
    , store_(std::move(store))
    , klas_(*store_, texts::decimalSeparator())
    , worker_(new NaspelingWorker(this))
    , showTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(texts::fixedText("Form4"));
    setSizeGripEnabled(true);
    buildControls();
    connect(worker_, &NaspelingWorker::replayed, this,
            [this](const std::vector<Naspeelrij::Uitkomst>& results) {
                carryOut(klas_.Nagespeeld(results));
            });
    showTimer_->setSingleShot(true);
    showTimer_->setInterval(kShowInterval);
    connect(showTimer_, &QTimer::timeout, this, &TForm4::showClass);
    // Another copy of the program may keep the same list; what it adds shows here too. The
    // folder is watched as well, for a list that another copy makes or replaces whole.
    if (dynamic_cast<const KlasresultaatStore*>(store_.get())) {
        watcher_ = new QFileSystemWatcher(this);
        const auto changed = [this] {
            watchStore();
            carryOut(klas_.OpslagGewijzigd());
        };
        connect(watcher_, &QFileSystemWatcher::fileChanged, this, changed);
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    }
    zoomChanged();
    showClass();
}

TForm4::~TForm4() = default;

void TForm4::buildControls()
{
    // The teacher's classes, each with its list, and a new one added by its name.
    auto* klasLabel0 = new QLabel(texts::fixedText("KlasLabel"), this);
    klasKeuze_ = new QComboBox(this);
    klasKeuze_->setObjectName(QStringLiteral("Klas"));
    klasKeuze_->setAccessibleName(texts::fixedText("KlasLabel").chopped(1));
    klasKeuze_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    klasLabel0->setBuddy(klasKeuze_);
    connect(klasKeuze_, &QComboBox::activated, this, &TForm4::KlasChange);
    auto* klasNaamLabel = new QLabel(texts::fixedText("KlasNaamLabel"), this);
    klasNaam_ = new QLineEdit(this);
    klasNaam_->setObjectName(QStringLiteral("KlasNaam"));
    klasNaam_->setAccessibleName(texts::fixedText("KlasNaamLabel").chopped(1));
    klasNaam_->setMaxLength(static_cast<int>(Klassen::kMaxNaam));
    // As wide as a class's name needs, not as the row.
    klasNaam_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    klasNaamLabel->setBuddy(klasNaam_);
    connect(klasNaam_, &QLineEdit::returnPressed, this, &TForm4::NieuweKlasClick);
    auto* nieuweKlas = new QPushButton(texts::fixedText("NieuweKlas"), this);
    nieuweKlas->setObjectName(QStringLiteral("NieuweKlas"));
    nieuweKlas->setAutoDefault(false);
    connect(nieuweKlas, &QPushButton::clicked, this, &TForm4::NieuweKlasClick);
    auto* naamWijzigen = new QPushButton(texts::fixedText("KlasNaamWijzigen"), this);
    naamWijzigen->setObjectName(QStringLiteral("KlasNaamWijzigen"));
    naamWijzigen->setAutoDefault(false);
    connect(naamWijzigen, &QPushButton::clicked, this, &TForm4::KlasNaamWijzigenClick);
    auto* klasRow = new QHBoxLayout;
    klasRow->addWidget(klasLabel0);
    klasRow->addWidget(klasKeuze_);
    klasRow->addSpacing(24);
    klasRow->addWidget(klasNaamLabel);
    klasRow->addWidget(klasNaam_);
    klasRow->addWidget(nieuweKlas);
    klasRow->addWidget(naamWijzigen);
    klasRow->addStretch();

    auto* codesLabel = new QLabel(texts::fixedText("CodesLabel"), this);
    codes_ = new TextArea(this);
    codes_->setObjectName(QStringLiteral("Codes"));
    codes_->setAccessibleName(codesLabel->text());
    codesLabel->setBuddy(codes_);

    auto* toevoegen = new QPushButton(texts::fixedText("Toevoegen"), this);
    toevoegen->setObjectName(QStringLiteral("Toevoegen"));
    toevoegen->setAutoDefault(false);
    toevoegen->setToolTip(QStringLiteral("Ctrl+Enter"));
    connect(toevoegen, &QPushButton::clicked, this, &TForm4::ToevoegenClick);
    auto* addKey = new QAction(this);
    addKey->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(addKey, &QAction::triggered, this, &TForm4::ToevoegenClick);
    addAction(addKey);

    samenvatting_ = new QLabel(this);
    samenvatting_->setObjectName(QStringLiteral("Samenvatting"));
    samenvatting_->setWordWrap(true);
    samenvatting_->setTextFormat(Qt::PlainText);
    accessibility::readAsStatus(samenvatting_);
    // A save that failed stays said here until one works.
    opslagmelding_ = new QLabel(this);
    opslagmelding_->setObjectName(QStringLiteral("Opslagmelding"));
    opslagmelding_->setWordWrap(true);
    opslagmelding_->setTextFormat(Qt::PlainText);
    opslagmelding_->setForegroundRole(QPalette::BrightText);
    opslagmelding_->setBackgroundRole(QPalette::Dark);
    opslagmelding_->setAutoFillBackground(true);
    opslagmelding_->setMargin(4);
    opslagmelding_->hide();
    announcer_ = new Announcer(this);
    announcer_->setObjectName(QStringLiteral("Aankondiging"));
    // The funnel's size after the keys change it, kept apart from the controller's sentences.
    valueAnnouncer_ = new Announcer(this);
    valueAnnouncer_->setObjectName(QStringLiteral("WaardeAankondiging"));

    klasModel_ = new KlastabelModel(
        {KlasTabelVoorleesTekst, true},
        [this](int row, const QString& name) {
            carryOut(klas_.NaamChange(static_cast<std::size_t>(row), texts::toEngine(name)));
        },
        this);
    totaalModel_ = new TextTableModel({TotaalTabelVoorleesTekst, true}, this);
    klastabel_ = addTable("Klastabel", klasModel_, Klasvenster::Tabel::Klastabel);
    totaaltabel_ = addTable("Totaaltabel", totaalModel_, Klasvenster::Tabel::Totaaltabel);
    auto* klasLabel = new QLabel(texts::fixedText("KlastabelLabel"), this);
    klasLabel->setBuddy(klastabel_);
    klastabel_->setAccessibleName(klasLabel->text().chopped(1));
    auto* totaalLabel = new QLabel(texts::fixedText("TotaalLabel"), this);
    totaalLabel->setBuddy(totaaltabel_);
    totaaltabel_->setAccessibleName(totaalLabel->text().chopped(1));

    auto* remove = new QAction(this);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, &TForm4::removeSelectedCodes);
    klastabel_->addAction(remove);
    // The names can be corrected: a double click on one, or F2 on the row the keyboard is on.
    klastabel_->setEditTriggers(QAbstractItemView::DoubleClicked);
    auto* editName = new QAction(this);
    editName->setShortcut(QKeySequence(Qt::Key_F2));
    editName->setShortcutContext(Qt::WidgetShortcut);
    connect(editName, &QAction::triggered, this, [this] {
        const QModelIndex current = klastabel_->currentIndex();
        if (current.isValid())
            klastabel_->edit(klasModel_->index(current.row(), Klasvenster::kNaamKolom));
    });
    klastabel_->addAction(editName);

    auto* allesWissen = new QPushButton(texts::fixedText("AllesWissen"), this);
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

    auto* trechterLabel = new QLabel(texts::fixedText("TrechterLabel"), this);
    trechterAantal_ = new QComboBox(this);
    trechterAantal_->setObjectName(QStringLiteral("TrechterAantal"));
    trechterAantal_->setAccessibleName(texts::fixedText("TrechterLabel"));
    trechterLabel->setBuddy(trechterAantal_);
    connect(trechterAantal_, &QComboBox::activated, this, &TForm4::TrechterAantalChange);
    trechter_ = new TrechterPlot(klas_, this);
    uitleg_ = new UitlegPanel([this] { return klas_.Uitleg(); }, this);
    auto* copyFunnel = new QAction(trechter_);
    copyFunnel->setShortcut(QKeySequence::Copy);
    copyFunnel->setShortcutContext(Qt::WidgetShortcut);
    connect(copyFunnel, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setImage(trechter_->picture()); });
    trechter_->addAction(copyFunnel);

    auto* funnelRow = new QHBoxLayout;
    funnelRow->addWidget(trechterLabel);
    funnelRow->addWidget(trechterAantal_);
    funnelRow->addStretch();
    funnelRow->addWidget(uitleg_->button());

    // The codes across the window's width, so that every column of them stands whole at the
    // designed size; under them the totals, and beside those the funnel.
    auto* totals = new QVBoxLayout;
    totals->addWidget(totaalLabel);
    totals->addWidget(totaaltabel_);
    totals->addLayout(funnelRow);
    totals->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(trechter_, 1);
    // The explanation under the funnel, never over it.
    right->addWidget(uitleg_, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(totals);
    columns->addLayout(right, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(klasRow);
    page->addWidget(codesLabel);
    page->addWidget(codes_);
    page->addLayout(addRow);
    page->addWidget(opslagmelding_);
    page->addLayout(left, 1);
    page->addLayout(columns, 1);
}

// The view's row numbers go to klas_ unmapped, here and in removeSelectedCodes. A sorting or
// filtering proxy between view and model would therefore make both act on the wrong rows.
QTableView* TForm4::addTable(const char* name, TextTableModel* model, Klasvenster::Tabel tabel)
{
    auto* view = new QTableView(this);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through its cells; the arrow
    // keys move inside it.
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setStretchLastSection(true);
    accessibility::sayCurrentRowOnEntry(view);

    // The selected rows, or the whole table when none is selected, with the column headers: a
    // spreadsheet pastes it as a table.
    auto* copy = new QAction(view);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this, view, tabel] {
        std::vector<int> rows;
        for (const QModelIndex& index : view->selectionModel()->selectedRows())
            rows.push_back(index.row());
        // The copied text comes back in reactie.klembord, and carryOut puts it on the clipboard.
        carryOut(klas_.Kopieer(tabel, rows));
    });
    view->addAction(copy);
    return view;
}

// The tables' rows and columns sized for their texts at the window's zoom, and again when the
// texts the controller names for them change (a longer name), rather than at every change:
// measuring ten thousand rows each time a replay comes in would take the window's time.
void TForm4::sizeColumns()
{
    const QFontMetrics metrics(font());
    codes_->setMaximumHeight(metrics.lineSpacing() * 6);
    sizeColumnsFor(klastabel_, Klasvenster::Tabel::Klastabel, true);
    sizeColumnsFor(totaaltabel_, Klasvenster::Tabel::Totaaltabel, true);
    // A few sizes at most: the table needs little height, the funnel takes the rest.
    totaaltabel_->setMaximumHeight(totaaltabel_->horizontalHeader()->sizeHint().height() +
                                   totaaltabel_->verticalHeader()->defaultSectionSize() * 4 + 4);
}

void TForm4::sizeColumnsFor(QTableView* view, Klasvenster::Tabel tabel, bool always)
{
    std::vector<std::vector<std::string>>& sized =
        tabel == Klasvenster::Tabel::Klastabel ? klasBreedste_ : totaalBreedste_;
    std::vector<std::vector<std::string>> breedste = klas_.BreedsteTeksten(tabel);
    if (!always && breedste == sized)
        return;
    // Before the table has its columns there is nothing to size: it is sized when it has them.
    if (view->horizontalHeader()->count() != static_cast<int>(breedste.size())) {
        sized.clear();
        return;
    }
    sized = std::move(breedste);
    const QFontMetrics metrics(font());
    const QFontMetrics headerMetrics(view->horizontalHeader()->font());
    view->verticalHeader()->setDefaultSectionSize(metrics.lineSpacing() + 6);
    // Room for the cell's margins and, in the header, a sort mark's place, as the style draws
    // them.
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view) +
                       metrics.averageCharWidth() * 2;
    int total = 0;
    for (int column = 0; column < static_cast<int>(sized.size()); ++column) {
        const std::vector<std::string>& teksten = sized[static_cast<std::size_t>(column)];
        int widest = headerMetrics.horizontalAdvance(QString::fromStdString(teksten.front()));
        for (const std::string& tekst : teksten)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(tekst)));
        view->horizontalHeader()->resizeSection(column, widest + margin);
        total += widest + margin;
    }
    // The layout gives the table the width of all its columns, so that none stands behind a
    // scroll bar.
    view->setMinimumWidth(total + 2 * view->frameWidth() +
                          view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) +
                          2);
}

void TForm4::zoomChanged()
{
    // The funnel as small as the window's zoom lets the totals stand beside it.
    trechter_->setMinimumSize(Zoom::scaled(240, zoom()), Zoom::scaled(160, zoom()));
    sizeColumns();
}

void TForm4::showEvent(QShowEvent* event)
{
    CompanionWindow::showEvent(event);
    watchStore();
    // The list is read when the window is first shown, not while the program starts.
    const Reactie geopend = klas_.Geopend();
    showClass();
    handOutNaspelingen();
    // Reopened, the window is ready for the next paste.
    codes_->setFocus();
    carryOut(geopend);
}

void TForm4::carryOut(const Reactie& reactie)
{
    ::carryOut(reactie,
               {.window = this,
                .messageTitle = texts::fixedText("Form4"),
                .messageName = QStringLiteral("OpzijgezetMelding"),
                .messageIcon = QMessageBox::Warning,
                .announcer = announcer_,
                .valueAnnouncer = valueAnnouncer_,
                .setCurrentRow =
                    [this](int row) {
                        // The keyboard stays in the table, on the row after the removed ones.
                        if (klasModel_->rowCount() > 0)
                            klastabel_->setCurrentIndex(klasModel_->index(row, 0));
                    },
                .show =
                    [this](const Reactie& shown) {
                        handOutNaspelingen();
                        if (klas_.Versie() == shownVersion_)
                            return;
                        // Replays coming in one after another are shown together; an action at
                        // once.
                        if (shown.aankondiging.empty() && shown.melding.empty() && isVisible())
                            showClassSoon();
                        else
                            showClass();
                    }});
}

void TForm4::watchStore()
{
    if (!watcher_)
        return;
    const auto* store = static_cast<KlasresultaatStore*>(store_.get());
    const QString folder = QFileInfo(store->path()).absolutePath();
    if (!watcher_->directories().contains(folder) && QFileInfo::exists(folder))
        watcher_->addPath(folder);
    for (const QString& path :
         {store->pathOf(Klasopslag::kKlassen), store->pathOf(klas_.GekozenLijst())}) {
        if (!watcher_->files().contains(path) && QFileInfo::exists(path))
            watcher_->addPath(path);
    }
}

void TForm4::handOutNaspelingen()
{
    worker_->replay(klas_.NeemTeNaspelen());
}

// A timer already running is not restarted. Changes at 0, 100 and 240 ms are shown together at 250
// ms. The worker sends results about every 150 ms, so a restart at each would put off the redraw
// until the stream paused.
void TForm4::showClassSoon()
{
    if (!showTimer_->isActive())
        showTimer_->start();
}

void TForm4::showClass()
{
    showTimer_->stop();
    shownVersion_ = klas_.Versie();
    showClasses();
    klasModel_->setTable(klas_.KlasTabel());
    totaalModel_->setTable(klas_.TotaalTabel());
    sizeColumnsFor(klastabel_, Klasvenster::Tabel::Klastabel, false);
    sizeColumnsFor(totaaltabel_, Klasvenster::Tabel::Totaaltabel, false);
    samenvatting_->setText(texts::fromEngine(klas_.Samenvatting()));
    opslagmelding_->setText(texts::fromEngine(klas_.Opslagmelding()));
    opslagmelding_->setVisible(!klas_.Opslagmelding().empty());

    const std::vector<std::int32_t> sizes = klas_.TrechterAantallen();
    const std::int32_t shown = klas_.TrechterAantal();
    bool same = trechterAantal_->count() == static_cast<int>(sizes.size());
    for (int i = 0; same && i < trechterAantal_->count(); ++i)
        same = trechterAantal_->itemData(i).toInt() == sizes[static_cast<std::size_t>(i)];
    if (!same) {
        trechterAantal_->clear();
        for (std::int32_t size : sizes)
            trechterAantal_->addItem(QString::number(size), size);
    }
    trechterAantal_->setCurrentIndex(trechterAantal_->findData(shown));
    trechterAantal_->setEnabled(!sizes.empty());
    trechter_->refresh();
    uitleg_->refresh();
}

void TForm4::showClasses()
{
    const std::vector<std::string> namen = klas_.KlasNamen();
    bool same = klasKeuze_->count() == static_cast<int>(namen.size());
    for (int i = 0; same && i < klasKeuze_->count(); ++i)
        same = klasKeuze_->itemText(i) == texts::fromEngine(namen[static_cast<std::size_t>(i)]);
    if (!same) {
        klasKeuze_->clear();
        for (const std::string& naam : namen)
            klasKeuze_->addItem(texts::fromEngine(naam));
    }
    klasKeuze_->setCurrentIndex(static_cast<int>(klas_.GekozenKlas()));
}

void TForm4::KlasChange(int index)
{
    if (index < 0)
        return;
    carryOut(klas_.KlasChange(static_cast<std::size_t>(index)));
    watchStore();
}

void TForm4::NieuweKlasClick()
{
    const std::string naam = texts::toEngine(klasNaam_->text());
    const Reactie reactie = klas_.NieuweKlasClick(naam);
    if (!Klasresultaat::SchoneNaam(naam).empty())
        klasNaam_->clear();
    carryOut(reactie);
    watchStore();
}

void TForm4::KlasNaamWijzigenClick()
{
    const std::string naam = texts::toEngine(klasNaam_->text());
    const std::string voorheen = klas_.KlasNamen()[klas_.GekozenKlas()];
    const Reactie reactie = klas_.KlasNaamWijzigenClick(naam);
    if (klas_.KlasNamen()[klas_.GekozenKlas()] != voorheen)
        klasNaam_->clear();
    carryOut(reactie);
}

void TForm4::ToevoegenClick()
{
    const std::string text = texts::toEngine(codes_->toPlainText());
    // Emptied whatever the controller makes of the text, which is why the text is taken out first.
    codes_->clear();
    carryOut(klas_.ToevoegenClick(text));
}

void TForm4::removeSelectedCodes()
{
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : klastabel_->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(index.row()));
    // Tabbed into the table, the keyboard is on a row that a screen reader read but that is not
    // selected: that is the row meant.
    if (rows.empty() && klastabel_->currentIndex().isValid())
        rows.push_back(static_cast<std::size_t>(klastabel_->currentIndex().row()));
    if (!rows.empty())
        carryOut(klas_.Verwijder(rows));
}

void TForm4::AllesWissenClick()
{
    const std::optional<Klasvenster::Vraag> vraag = klas_.AllesWissenClick();
    if (!vraag)
        return;
    auto* box =
        new QMessageBox(QMessageBox::Question, texts::fixedText("Form4"),
                        texts::fromEngine(vraag->tekst), QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("AllesWissenVraag"));
    box->setDefaultButton(QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(texts::fromEngine(vraag->ja));
    box->button(QMessageBox::No)->setText(texts::fromEngine(vraag->nee));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this](int result) {
        if (result == QMessageBox::Yes)
            carryOut(klas_.AllesWissen());
    });
    box->open();
}

void TForm4::TrechterAantalChange(int index)
{
    klas_.TrechterAantalChange(trechterAantal_->itemData(index).toInt());
    // Called directly, as the choice must show at once and there is no Reactie to carry out here.
    showClass();
    // A screen reader says nothing of a combo box's new item by itself, as it does of a spin
    // box's new value.
    valueAnnouncer_->announce(trechterAantal_->itemText(index));
}
