// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/main_window.h"

#include "engine/common/getal_schrijven.h"
#include "engine/experiment/voorlezen.h"
#include "engine/kans/probability.h"
#include "windows/accessibility/announcer.h"
#include "windows/controls/reactie.h"
#include "windows/controls/spin_button.h"
#include "windows/controls/text_grid.h"
#include "windows/controls/text_table_model.h"
#include "windows/controls/window_commands.h"
#include "windows/main/formula_picture.h"
#include "windows/main/werkblad_print.h"
#include "windows/scale/companion_window.h"
#include "windows/scale/zoom.h"
#include "windows/style/colours.h"
#include "windows/style/fonts.h"
#include "windows/texts/texts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

namespace {

// The layout's client area, below the menu bar, in device-independent pixels.
constexpr QSize kClientSize{727, 560};
constexpr QPoint kWindowPosition{285, 191};

// A label of the layout with its fixed text, sized to the text.
QLabel* addLabel(QWidget* parent, const char* name, QPoint position, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(position);
    label->adjustSize();
    return label;
}

QLabel* addLabel(QWidget* parent, teksten::TekstNaam name, QPoint position)
{
    return addLabel(parent, name.naam, position, texts::fixedText(name));
}

// The result labels stand between their captions and the group grid. A wide text, such as
// "100,0 %" in bold, is set a little narrower rather than run under the grid. At a zoom, the
// label takes its designed size times the zoom, as the rest of the layout does.
void fitBeforeGrid(QLabel* label, const QFont& designedFont, double zoom)
{
    const QString& text = label->text();
    const QFont designed = fonts::narrowedToFit(
        designedFont, text, Hoofdvenster::kUitslagRechts - Hoofdvenster::kUitslagLinks);
    const QFontMetrics metrics(designed);
    const QSize designedSize(metrics.horizontalAdvance(text), metrics.height());
    const QSize size(Zoom::scaled(designedSize.width(), zoom),
                     Zoom::scaled(designedSize.height(), zoom));
    const QFont fitting = fonts::narrowedToFit(Zoom::scaled(designed, zoom), text, size.width());
    if (fitting != label->font())
        label->setFont(fitting);
    label->resize(size);
}

} // namespace

TForm1::TForm1(Toevalsbron::Klok klok, QWidget* parent)
    : FixedLayoutWindow(kClientSize, kWindowPosition, parent)
    , hoofd_(texts::decimalSeparator(), std::move(klok))
{
    // The main window comes first: every window's counts take the locale's separator.
    ZetDuizendtal(texts::groupSeparator());
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::fixedText("Form1"));
    setFont(fonts::window());
    buildControls();
    buildCompanionCommands();
    werkbladPrint::addCommand(*this);
    setBell(std::make_unique<Bell>());
    // FormCreate: the experiment initialised, "uit" chosen, both grids with their headers.
    hoofd_.FormCreate();
    geluidUit_->setChecked(true);
    kansModel_->setTable(experiment().KansTabel());
    showExperiment();
}

void TForm1::setBell(std::unique_ptr<Bell> bell)
{
    bell_ = std::move(bell);
    // Where the computer cannot make a sound, the sound option says so rather than stay mute.
    bell_->whenUnheard([this] {
        const QString unheard = texts::fixedText("GeenGeluid");
        for (QWidget* option : std::initializer_list<QWidget*>{geluid_, geluidAan_, geluidUit_}) {
            option->setToolTip(unheard);
            option->setAccessibleDescription(unheard);
        }
    });
}

TForm1::~TForm1() = default;

void TForm1::buildControls()
{
    QMenuBar* mainMenu1 = menuBar();
    mainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QAction* info1 =
        mainMenu1->addAction(u'&' + texts::fixedText("INFO1"), this, &TForm1::INFO1Click);
    info1->setObjectName(QStringLiteral("INFO1"));
    QAction* nieuweGroep1 = mainMenu1->addAction(u'&' + texts::fixedText("NieuweGroep1"),
                                                 this, &TForm1::NieuweGroep1Click);
    nieuweGroep1->setObjectName(QStringLiteral("NieuweGroep1"));
    // After the layout's two commands: the program's other windows, as the page's bar names them,
    // and the zoom of all windows.
    windowCommands::addToMenuBar(mainMenu1, companionCommands());
    QMenu* beeld = mainMenu1->addMenu(u'&' + texts::fixedText("Beeld"));
    beeld->setObjectName(QStringLiteral("Beeld"));
    for (const char* zoomCommand : {"ZoomIn", "ZoomOut", "ZoomReset"})
        beeld->addAction(
            findChild<QAction*>(QString::fromLatin1(zoomCommand), Qt::FindDirectChildrenOnly));
    QAction* passend = beeld->addAction(texts::fixedText("PassendVoorScherm"), this,
                                        &TForm1::PassendVoorSchermClick);
    passend->setObjectName(QStringLiteral("PassendVoorScherm"));

    QWidget* area = client();
    addLabel(area, "Label1", {8, 8});
    addLabel(area, "Label2", {8, 24});
    addLabel(area, "LbAantgelijk", {8, 160});
    addLabel(area, "Lbproc", {8, 180});
    addLabel(area, "Lbresul", {8, 200});
    addLabel(area, "Label3", {495, 0});
    addLabel(area, "Label4", {495, 16});
    addLabel(area, "Label5", {495, 32});
    addLabel(area, "Label6", {608, 520});
    addLabel(area, "Label7", {8, 520});
    addLabel(area, "Label8", {8, 96});
    addLabel(area, "Label9", {8, 112});

    auto* image1 = new FormulaPicture(area);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(24, 344, 140, 150);

    QLabel* label10 = addLabel(area, "Label10", {30, 325});
    label10->setFont(fonts::arial(12));
    label10->adjustSize();
    QLabel* label11 = addLabel(area, "Label11", {125, 324});
    label11->setFont(fonts::arial(13, true));
    label11->adjustSize();
    addLabel(area, "Label12", {8, 275});
    addLabel(area, "Label13", {11, 290});

    labkans_ = addLabel(area, "Labkans", {Hoofdvenster::kUitslagLinks, 198}, {});
    labproc_ = addLabel(area, "Labproc", {Hoofdvenster::kUitslagLinks, 178}, {});
    labgun_ = addLabel(area, "Labgun", {Hoofdvenster::kUitslagLinks, 158}, {});
    announcer_ = new Announcer(area);
    announcer_->setObjectName(QStringLiteral("Aankondiging"));
    // The size field's new value after its own up and down keys, kept apart from the sentences.
    valueAnnouncer_ = new Announcer(area);
    valueAnnouncer_->setObjectName(QStringLiteral("WaardeAankondiging"));

    edAantal_ = new QLineEdit(QStringLiteral("25"), area);
    edAantal_->setObjectName(QStringLiteral("EdAantal"));
    edAantal_->setGeometry(8, 40, 33, 21);
    edAantal_->setAccessibleName(texts::accessibleName("EdAantal"));
    edAantal_->setAccessibleDescription(texts::accessibleDescription("EdAantal"));
    connect(edAantal_, &QLineEdit::textChanged, this, &TForm1::EdAantalChange);

    upDown1_ = new SpinButton(edAantal_, Experiment::kKleinsteAantal, Experiment::kMaxPersonen,
                              Experiment::kStartAantal, area);
    upDown1_->setObjectName(QStringLiteral("UpDown1"));
    upDown1_->setGeometry(41, 40, 15, 21);
    upDown1_->setAccessibleName(texts::accessibleName("UpDown1"));
    connect(upDown1_, &SpinButton::stepRequested, this, [this](int direction, bool fromField) {
        carryOut(hoofd_.UpDown1Click(direction, texts::toEngine(edAantal_->text()), fromField));
    });
    // The spin control's first write at start puts its position into the field.
    connect(upDown1_, &SpinButton::firstShown, this,
            [this] { carryOut(hoofd_.UpDown1Getoond()); });

    groepModel_ = new TextTableModel(
        {[](int, std::string_view cel) { return VoorleesTekst(cel); }, false}, this);
    // The grids are made with their tables' rows and columns: a table that changed shape later
    // would reset the grid's sections, which costs more than the whole table's text.
    groepModel_->setTable(experiment().GroepTabel());
    auto* gr = new TextGrid(groepModel_, {40, 16}, colours::groupGridBackground(), area);
    gr->setObjectName(QStringLiteral("Gr"));
    gr->setGeometry(192, 0, 290, 530);
    gr->setFont(fonts::grid());
    gr->setSelectionMode(QAbstractItemView::NoSelection);
    gr->setAccessibleName(texts::accessibleName("Gr"));

    buAantGr_ = new QPushButton(area);
    buAantGr_->setObjectName(QStringLiteral("BuAantGr"));
    buAantGr_->setGeometry(8, 128, 137, 25);
    buAantGr_->setText(texts::fixedText("BuAantGr"));
    // Return and Enter press it when it has the focus, as Space does.
    buAantGr_->setAutoDefault(true);
    connect(buAantGr_, &QPushButton::clicked, this, &TForm1::BuAantGrClick);

    kansModel_ = new TextTableModel({}, this);
    kansModel_->setTable(experiment().KansTabel());
    auto* grKans = new TextGrid(kansModel_, {40, 15}, colours::chanceTableBackground(), area);
    grKans->setObjectName(QStringLiteral("GrKans"));
    grKans->setGeometry(495, 56, 208, 419);
    grKans->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Before anything asks for its accessible interface, which is made once.
    grKans->readAsOneList(kanstabel::kKolommen / 2);
    grKans->setAccessibleName(texts::accessibleName("GrKans"));

    geluid_ = new QGroupBox(texts::fixedText("Geluid"), area);
    geluid_->setObjectName(QStringLiteral("Geluid"));
    geluid_->setGeometry(16, 232, 105, 41);
    geluidAan_ = new QRadioButton(texts::fixedText("GeluidAan"), geluid_);
    geluidUit_ = new QRadioButton(texts::fixedText("GeluidUit"), geluid_);
    geluidAan_->setObjectName(QStringLiteral("GeluidAan"));
    geluidUit_->setObjectName(QStringLiteral("GeluidUit"));
    // Two columns, as the items of a radio group.
    const int radioTop = geluid_->height() - geluidAan_->sizeHint().height() - 3;
    geluidAan_->setGeometry(8, radioTop, 46, geluidAan_->sizeHint().height());
    geluidUit_->setGeometry(56, radioTop, 46, geluidUit_->sizeHint().height());
    // Tab enters the option at its chosen item, and the arrow keys choose; so only the chosen
    // item is in the tab chain.
    for (QRadioButton* item : {geluidAan_, geluidUit_}) {
        item->setFocusPolicy(Qt::ClickFocus);
        connect(item, &QRadioButton::toggled, item, [item](bool checked) {
            item->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
    connect(geluidAan_, &QRadioButton::toggled, this,
            [this](bool aan) { hoofd_.GeluidClick(aan); });

    // As the window is laid out: the left column from the top (the size, the draw button, the
    // sound), then the group grid beside it and the probability table at the right.
    QWidget::setTabOrder(edAantal_, upDown1_);
    QWidget::setTabOrder(upDown1_, buAantGr_);
    QWidget::setTabOrder(buAantGr_, geluidAan_);
    QWidget::setTabOrder(geluidAan_, geluidUit_);
    QWidget::setTabOrder(geluidUit_, gr);
    QWidget::setTabOrder(gr, grKans);
}

void TForm1::carryOut(const Reactie& reactie)
{
    ::carryOut(reactie, {.window = this,
                         .messageTitle = texts::fixedText("Titel"),
                         .messageName = QStringLiteral("Foutmelding"),
                         .messageIcon = QMessageBox::Critical,
                         .announcer = announcer_,
                         .valueAnnouncer = valueAnnouncer_,
                         .field = edAantal_,
                         .bell = bell_.get(),
                         .show = [this](const Reactie& shown) {
                             // A refused text changed nothing to show.
                             if (shown.melding.empty() || shown.veld)
                                 showExperiment();
                         }});
}

void TForm1::EdAantalChange()
{
    carryOut(hoofd_.EdAantalChange(texts::toEngine(edAantal_->text())));
}

void TForm1::BuAantGrClick()
{
    carryOut(hoofd_.BuAantGrClick());
}

void TForm1::INFO1Click()
{
    emit windowRequested(QStringLiteral("Form2"));
}

void TForm1::NieuweGroep1Click()
{
    carryOut(hoofd_.NieuweGroep1Click());
}

void TForm1::PassendVoorSchermClick()
{
    CompanionWindow::zoomToStandBeside(this);
}

void TForm1::showExperiment()
{
    groepModel_->setTable(experiment().GroepTabel());

    const Weergave& weergave = experiment().Weergave();
    buAantGr_->setText(texts::fromEngine(weergave.KnopTekst));
    // What "where am I" reads on the button.
    buAantGr_->setAccessibleDescription(texts::fromEngine(hoofd_.KnopBeschrijving()));

    using Uitslag = Hoofdvenster::Uitslag;
    for (const auto& [label, uitslag] : {std::pair{labgun_, Uitslag::Labgun},
                                         std::pair{labproc_, Uitslag::Labproc},
                                         std::pair{labkans_, Uitslag::Labkans}}) {
        label->setText(texts::fromEngine(hoofd_.UitslagTekst(uitslag)));
        // A screen reader reads the result with its caption: "Procent gunstige groepen: 52,5 %".
        label->setAccessibleName(texts::fromEngine(hoofd_.UitslagNaam(uitslag)));
    }
    fitToTexts();

    edAantal_->setEnabled(!weergave.Vergrendeld);
    upDown1_->setEnabled(!weergave.Vergrendeld);
    upDown1_->setValue(Hoofdvenster::Waarde(texts::toEngine(edAantal_->text()), hoofd_.Positie()));
    emit experimentShown();
}

void TForm1::fitToTexts()
{
    // A long count widens the button instead of cutting its caption. At a zoom, the button takes
    // its designed width times the zoom, its caption set narrower where the style's margins
    // leave too little room.
    const QString caption = buAantGr_->text();
    const QFont designedFont = fonts::window();
    const QStyle* style = buAantGr_->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, buAantGr_) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, buAantGr_));
    const int designedWidth =
        std::max(137, QFontMetrics(designedFont).horizontalAdvance(caption) + margins);
    const int width = Zoom::scaled(designedWidth, zoom());
    buAantGr_->setFont(
        fonts::narrowedToFit(Zoom::scaled(designedFont, zoom()), caption, width - margins));
    buAantGr_->resize(
        std::max(width, buAantGr_->fontMetrics().horizontalAdvance(caption) + margins),
        buAantGr_->height());

    const bool nadruk = experiment().Weergave().Nadruk;
    QFont resultFont = fonts::result();
    resultFont.setBold(nadruk);
    QPalette resultColours = palette();
    if (nadruk)
        resultColours.setColor(QPalette::WindowText, colours::emphasis(resultColours));
    for (QLabel* result : {labgun_, labproc_, labkans_}) {
        result->setPalette(resultColours);
        fitBeforeGrid(result, resultFont, zoom());
    }
}

void TForm1::zoomChanged()
{
    findChild<TextGrid*>(QStringLiteral("Gr"))->setFont(fonts::grid(zoom()));
    fitToTexts();
}

void TForm1::changeEvent(QEvent* event)
{
    FixedLayoutWindow::changeEvent(event);
    // The emphasis is chosen against the window's colour, which a new theme changes.
    if (event->type() == QEvent::PaletteChange)
        fitToTexts();
}

// The companion windows' commands also work by a shortcut anywhere in the window, and from the
// context menu of the client area.
void TForm1::buildCompanionCommands()
{
    windowCommands::addContextMenu(client(), QStringLiteral("VerloopMenu"), companionCommands());
    windowCommands::addContextMenuKey(this);
}
