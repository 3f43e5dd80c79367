// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "announcer.h"
#include "application.h"
#include "colours.h"
#include "fonts.h"
#include "formula_picture.h"
#include "probability.h"
#include "spin_button.h"
#include "text_grid.h"
#include "text_table_model.h"
#include "voorlezen.h"
#include "window_commands.h"
#include "zoom.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// The layout's client area, below the menu bar, in device-independent pixels.
constexpr QSize kClientSize{727, 560};
constexpr QPoint kWindowPosition{285, 191};

std::string decimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

QString fromEngine(const std::string& text)
{
    return QString::fromStdString(text);
}

// A label of the layout with its fixed text, sized to the text.
QLabel* addLabel(QWidget* parent, const char* name, QPoint position, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(position);
    label->adjustSize();
    return label;
}

QLabel* addLabel(QWidget* parent, const char* name, QPoint position)
{
    return addLabel(parent, name, position, application::fixedText(name));
}

// The result labels stand between their captions and the group grid. A wide text, such as
// "100,0 %" in bold, is set a little narrower rather than run under the grid. At a zoom, the
// label takes its designed size times the zoom, as the rest of the layout does.
void fitBeforeGrid(QLabel* label, const QFont& designedFont, double zoom)
{
    constexpr int kLeftEdge = 140;
    constexpr int kRightEdge = 190;
    const QString& text = label->text();
    const QFont designed = fonts::narrowedToFit(designedFont, text, kRightEdge - kLeftEdge);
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
    , experiment_(decimalSeparator(), std::move(klok))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(application::fixedText("Form1"));
    setFont(fonts::window());
    buildControls();
    buildProgressCommand();
    setBell(std::make_unique<Bell>());
    FormCreate();
}

void TForm1::setBell(std::unique_ptr<Bell> bell)
{
    bell_ = std::move(bell);
    // Where the computer cannot make a sound, the sound option says so rather than stay mute.
    bell_->whenUnheard([this] {
        const QString unheard = application::fixedText("GeenGeluid");
        for (QWidget* option : std::initializer_list<QWidget*>{geluid_, geluidAan_, geluidUit_}) {
            option->setToolTip(unheard);
            option->setAccessibleDescription(unheard);
        }
    });
}

TForm1::~TForm1()
{
    // The models read the experiment's tables, which go before the window's children do: the
    // grids must not ask them for anything while the window closes.
    delete groepModel_;
    delete kansModel_;
}

void TForm1::buildControls()
{
    QMenuBar* mainMenu1 = menuBar();
    mainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QAction* info1 =
        mainMenu1->addAction(u'&' + application::fixedText("INFO1"), this, &TForm1::INFO1Click);
    info1->setObjectName(QStringLiteral("INFO1"));
    QAction* nieuweGroep1 = mainMenu1->addAction(u'&' + application::fixedText("NieuweGroep1"),
                                                 this, &TForm1::NieuweGroep1Click);
    nieuweGroep1->setObjectName(QStringLiteral("NieuweGroep1"));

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

    labkans_ = addLabel(area, "Labkans", {140, 198}, {});
    labproc_ = addLabel(area, "Labproc", {140, 178}, {});
    labgun_ = addLabel(area, "Labgun", {140, 158}, {});
    announcer_ = new Announcer(area);
    announcer_->setObjectName(QStringLiteral("Aankondiging"));

    edAantal_ = new QLineEdit(QStringLiteral("25"), area);
    edAantal_->setObjectName(QStringLiteral("EdAantal"));
    edAantal_->setGeometry(8, 40, 33, 21);
    edAantal_->setAccessibleName(application::accessibleName("EdAantal"));
    edAantal_->setAccessibleDescription(application::accessibleDescription("EdAantal"));
    connect(edAantal_, &QLineEdit::textChanged, this, &TForm1::EdAantalChange);

    upDown1_ = new SpinButton(edAantal_, Experiment::kKleinsteAantal, Experiment::kMaxPersonen,
                              Experiment::kStartAantal, area);
    upDown1_->setObjectName(QStringLiteral("UpDown1"));
    upDown1_->setGeometry(41, 40, 15, 21);
    upDown1_->setAccessibleName(application::accessibleName("UpDown1"));
    // A screen reader speaks the value a spin box takes, but not the field's new text: the
    // field's own up and down keys say the new size.
    connect(upDown1_, &SpinButton::fieldStepped, this,
            [this](int value) { announcer_->announce(QString::number(value)); });

    groepModel_ = new TextTableModel(experiment_.GroepTabel(), &VoorleesTekst, this);
    auto* gr = new TextGrid(groepModel_, {40, 16}, colours::groupGridBackground(), area);
    gr->setObjectName(QStringLiteral("Gr"));
    gr->setGeometry(192, 0, 290, 530);
    gr->setFont(fonts::grid());
    gr->setSelectionMode(QAbstractItemView::NoSelection);
    gr->setAccessibleName(application::accessibleName("Gr"));

    buAantGr_ = new QPushButton(area);
    buAantGr_->setObjectName(QStringLiteral("BuAantGr"));
    buAantGr_->setGeometry(8, 128, 137, 25);
    buAantGr_->setText(application::fixedText("BuAantGr"));
    // Return and Enter press it when it has the focus, as Space does.
    buAantGr_->setAutoDefault(true);
    connect(buAantGr_, &QPushButton::clicked, this, &TForm1::BuAantGrClick);

    kansModel_ = new TextTableModel(experiment_.KansTabel(), {}, this);
    auto* grKans = new TextGrid(kansModel_, {40, 15}, colours::chanceTableBackground(), area);
    grKans->setObjectName(QStringLiteral("GrKans"));
    grKans->setGeometry(495, 56, 208, 419);
    grKans->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Before anything asks for its accessible interface, which is made once.
    grKans->readAsOneList(kanstabel::kKolommen / 2);
    grKans->setAccessibleName(application::accessibleName("GrKans"));

    geluid_ = new QGroupBox(application::fixedText("Geluid"), area);
    geluid_->setObjectName(QStringLiteral("Geluid"));
    geluid_->setGeometry(16, 232, 105, 41);
    geluidAan_ = new QRadioButton(application::fixedText("GeluidAan"), geluid_);
    geluidUit_ = new QRadioButton(application::fixedText("GeluidUit"), geluid_);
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

    QWidget::setTabOrder(edAantal_, upDown1_);
    QWidget::setTabOrder(upDown1_, gr);
    QWidget::setTabOrder(gr, buAantGr_);
    QWidget::setTabOrder(buAantGr_, grKans);
    QWidget::setTabOrder(grKans, geluidAan_);
    QWidget::setTabOrder(geluidAan_, geluidUit_);
}

void TForm1::FormCreate()
{
    experiment_.Initialiseer();
    geluidUit_->setChecked(true);
    // The probability table is filled here and never changes after, and both grids get their
    // headers.
    kansModel_->reload();
    groepModel_->reload();
    showExperiment();
}

void TForm1::EdAantalChange()
{
    try {
        experiment_.ZetAantal(edAantal_->text().toStdString());
    } catch (const AantalFout& fout) {
        showSizeError(fout);
        // A number the grid has no room for gives way to the size in use, selected, so that the
        // field shows what counts and the next key replaces it. A text that is no number stays
        // as typed, to be corrected.
        if (fout.soort() == AantalFout::Soort::BuitenBereik) {
            edAantal_->setText(QString::number(experiment_.Aantal()));
            edAantal_->selectAll();
        }
        return;
    }
    showExperiment();
}

void TForm1::BuAantGrClick()
{
    const bool gunstig = experiment_.TrekGroep();
    if (gunstig && geluidAan_->isChecked())
        bell_->ring();
    showExperiment();
    announcer_->announce(fromEngine(TrekkingAankondiging(experiment_, gunstig)));
}

void TForm1::INFO1Click()
{
    windowCommands::bringForward(infoWindow_);
}

void TForm1::NieuweGroep1Click()
{
    experiment_.NieuwAantal();
    showExperiment();
    announcer_->announce(fromEngine(NieuwAantalAankondiging(experiment_)));
}

void TForm1::showExperiment()
{
    groepModel_->refresh();

    const Weergave& weergave = experiment_.Weergave();
    buAantGr_->setText(fromEngine(weergave.KnopTekst));

    // What "where am I" reads on the button.
    buAantGr_->setAccessibleDescription(fromEngine(StandSamenvatting(experiment_)));

    showResult(labgun_, "LbAantgelijk", weergave.GunstigTekst);
    showResult(labproc_, "Lbproc", weergave.ProcentTekst);
    showResult(labkans_, "Lbresul", weergave.KansTekst);
    fitToTexts();

    edAantal_->setEnabled(!weergave.Vergrendeld);
    upDown1_->setEnabled(!weergave.Vergrendeld);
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

    const bool nadruk = experiment_.Weergave().Nadruk;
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

void TForm1::showResult(QLabel* result, const char* captionName, const std::string& text)
{
    result->setText(fromEngine(text));
    // A screen reader reads the result with its caption: "Procent gunstige groepen: 52,5 %".
    QString caption = application::fixedText(captionName).simplified();
    if (caption.endsWith(u':'))
        caption = caption.chopped(1).trimmed();
    result->setAccessibleName(text.empty() ? caption
                                           : caption + QStringLiteral(": ") + result->text());
}

void TForm1::showSizeError(const AantalFout& fout)
{
    // Opened rather than run: the caller that set the text, such as a screen reader, goes on.
    auto* box = new QMessageBox(QMessageBox::Critical, application::fixedText("Titel"),
                                QString::fromStdString(fout.what()) + u'.', QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The user's text is shown as typed, never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->open();
}

// "Verloop tonen" stays out of the menu bar: Ctrl+G anywhere in the window, and the context menu
// of the client area. So does the teacher's window that pools the class's share codes.
void TForm1::buildProgressCommand()
{
    using namespace windowCommands;
    QAction* verloopTonen =
        addCommand(this, QStringLiteral("VerloopTonen"), application::fixedText("VerloopTonen"),
                   QKeySequence(Qt::CTRL | Qt::Key_G), [this] { VerloopTonenClick(); });
    QAction* klasresultaat =
        addCommand(this, QStringLiteral("Klasresultaat"), application::fixedText("Klasresultaat"),
                   QKeySequence(Qt::CTRL | Qt::Key_K), [this] { KlasresultaatClick(); });
    addContextMenu(client(), QStringLiteral("VerloopMenu"), {verloopTonen, klasresultaat});
    addContextMenuKey(this);
}

void TForm1::drawGroups(int count)
{
    experiment_.TrekGroepen(count);
    showExperiment();
    // One sentence for the whole batch: where the run stands, as the plot describes it.
    announcer_->announce(fromEngine(VerloopTekst(experiment_)));
}

void TForm1::VerloopTonenClick()
{
    windowCommands::bringForward(progressWindow_);
}

void TForm1::KlasresultaatClick()
{
    windowCommands::bringForward(classResultWindow_);
}
