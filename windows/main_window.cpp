// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "application.h"
#include "formula_picture.h"
#include "spin_button.h"
#include "text_grid.h"
#include "text_table_model.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The layout's client area, below the menu bar, in device-independent pixels.
constexpr QSize kClientSize{727, 560};
constexpr QPoint kWindowPosition{285, 191};

const QColor kNavy(0, 0, 128);
const QColor kSilver(192, 192, 192);
const QColor kScrollBarGrey(200, 200, 200);

std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

QString FromEngine(const std::string& text)
{
    return QString::fromStdString(text);
}

// A label of the layout, with its fixed text.
QLabel* AddLabel(QWidget* parent, const char* name, QPoint position)
{
    auto* label = new QLabel(application::FixedText(name), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(position);
    label->adjustSize();
    return label;
}

// The result labels stand between their captions and the group grid. A wide text, such as
// "100,0 %" in bold, is set a little narrower rather than run under the grid.
void FitBeforeGrid(QLabel* label, const QFont& font)
{
    constexpr int kRightEdge = 190;
    const QFont fitting = application::NarrowedToFit(font, label->text(), kRightEdge - label->x());
    if (fitting != label->font())
        label->setFont(fitting);
    label->adjustSize();
}

} // namespace

TForm1::TForm1(Toevalsbron::Klok klok, QWidget* parent)
    : QMainWindow(parent)
    , experiment_(DecimalSeparator(), std::move(klok))
    , beep_(&QApplication::beep)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(application::FixedText("Form1"));
    setFont(application::Font(QStringLiteral("MS Sans Serif"), 11));
    BuildControls();
    FormCreate();
}

void TForm1::BuildControls()
{
    auto* mainMenu1 = menuBar();
    mainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QAction* info1 =
        mainMenu1->addAction(u'&' + application::FixedText("INFO1"), this, &TForm1::INFO1Click);
    info1->setObjectName(QStringLiteral("INFO1"));
    QAction* nieuweGroep1 = mainMenu1->addAction(u'&' + application::FixedText("NieuweGroep1"),
                                                 this, &TForm1::NieuweGroep1Click);
    nieuweGroep1->setObjectName(QStringLiteral("NieuweGroep1"));

    QWidget* client = application::SetUpClientArea(this, kClientSize, kWindowPosition);

    AddLabel(client, "Label1", {8, 8});
    AddLabel(client, "Label2", {8, 24});
    AddLabel(client, "LbAantgelijk", {8, 160});
    AddLabel(client, "Lbproc", {8, 180});
    AddLabel(client, "Lbresul", {8, 200});
    AddLabel(client, "Label3", {495, 0});
    AddLabel(client, "Label4", {495, 16});
    AddLabel(client, "Label5", {495, 32});
    AddLabel(client, "Label6", {608, 520});
    AddLabel(client, "Label7", {8, 520});
    AddLabel(client, "Label8", {8, 96});
    AddLabel(client, "Label9", {8, 112});

    auto* image1 = new FormulaPicture(client);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(24, 344, 140, 150);

    QLabel* label10 = AddLabel(client, "Label10", {30, 325});
    label10->setFont(application::Font(QStringLiteral("Arial"), 12));
    label10->adjustSize();
    QLabel* label11 = AddLabel(client, "Label11", {125, 324});
    QFont italic = application::Font(QStringLiteral("Arial"), 13);
    italic.setItalic(true);
    label11->setFont(italic);
    label11->adjustSize();
    AddLabel(client, "Label12", {8, 275});
    AddLabel(client, "Label13", {11, 290});

    labkans_ = AddLabel(client, "Labkans", {140, 198});
    labproc_ = AddLabel(client, "Labproc", {140, 178});
    labgun_ = AddLabel(client, "Labgun", {140, 158});
    labkans_->setAccessibleName(tr("Theoretische kans"));
    labproc_->setAccessibleName(tr("Procent gunstige groepen"));
    labgun_->setAccessibleName(tr("Aantal gunstige groepen"));
    resultFont_ = application::Font(QStringLiteral("MS Sans Serif"), 15);

    edAantal_ = new QLineEdit(QStringLiteral("25"), client);
    edAantal_->setObjectName(QStringLiteral("EdAantal"));
    edAantal_->setGeometry(8, 40, 33, 21);
    edAantal_->setAccessibleName(tr("Aantal personen in de groep"));
    edAantal_->setAccessibleDescription(
        tr("Tussen 11 en 60; pijl omhoog en omlaag veranderen het"));
    connect(edAantal_, &QLineEdit::textChanged, this, &TForm1::EdAantalChange);

    upDown1_ =
        new SpinButton(edAantal_, 11, Experiment::kMaxPersonen, Experiment::kStartAantal, client);
    upDown1_->setObjectName(QStringLiteral("UpDown1"));
    upDown1_->setGeometry(41, 40, 15, 21);
    upDown1_->setAccessibleName(tr("Aantal personen hoger of lager"));

    groepModel_ = new TextTableModel(experiment_.GroepTabel(), this);
    gr_ = new TextGrid(groepModel_, 40, 16, kSilver, client);
    gr_->setObjectName(QStringLiteral("Gr"));
    gr_->setGeometry(192, 0, 290, 530);
    // The widest date must fit a 40-pixel cell, less its grid line and margin.
    gr_->setFont(application::NarrowedToFit(application::Font(QStringLiteral("MS Sans Serif"), 12),
                                            QStringLiteral("30 maa"), 36));
    gr_->setSelectionMode(QAbstractItemView::NoSelection);
    gr_->setAccessibleName(tr("Groep: personen, verjaardagen en gelijke verjaardagen"));

    buAantGr_ = new QPushButton(client);
    buAantGr_->setObjectName(QStringLiteral("BuAantGr"));
    buAantGr_->setGeometry(8, 128, 137, 25);
    buAantGr_->setText(tr("Aantal Groepen = 0"));
    connect(buAantGr_, &QPushButton::clicked, this, &TForm1::BuAantGrClick);

    kansModel_ = new TextTableModel(experiment_.KansTabel(), this);
    grKans_ = new TextGrid(kansModel_, 40, 15, kScrollBarGrey, client);
    grKans_->setObjectName(QStringLiteral("GrKans"));
    grKans_->setGeometry(495, 56, 208, 419);
    grKans_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grKans_->setAccessibleName(tr("Kans P(n) per aantal personen"));

    geluid_ = new QGroupBox(application::FixedText("Geluid"), client);
    geluid_->setObjectName(QStringLiteral("Geluid"));
    geluid_->setGeometry(16, 232, 105, 41);
    geluidAan_ = new QRadioButton(application::FixedText("GeluidAan"), geluid_);
    geluidUit_ = new QRadioButton(application::FixedText("GeluidUit"), geluid_);
    geluidAan_->setObjectName(QStringLiteral("GeluidAan"));
    geluidUit_->setObjectName(QStringLiteral("GeluidUit"));
    geluidAan_->setAccessibleName(tr("Geluid aan"));
    geluidUit_->setAccessibleName(tr("Geluid uit"));
    // Two columns, as the items of a radio group.
    const int radioTop = geluid_->height() - geluidAan_->sizeHint().height() - 3;
    geluidAan_->setGeometry(8, radioTop, 46, geluidAan_->sizeHint().height());
    geluidUit_->setGeometry(56, radioTop, 46, geluidUit_->sizeHint().height());

    QWidget::setTabOrder(edAantal_, upDown1_);
    QWidget::setTabOrder(upDown1_, gr_);
    QWidget::setTabOrder(gr_, buAantGr_);
    QWidget::setTabOrder(buAantGr_, grKans_);
    QWidget::setTabOrder(grKans_, geluidAan_);
}

void TForm1::FormCreate()
{
    experiment_.Initialiseer();
    geluidUit_->setChecked(true);
    // The probability table is filled here and never changes after.
    kansModel_->refresh();
    ShowExperiment();
}

void TForm1::EdAantalChange()
{
    try {
        experiment_.ZetAantal(edAantal_->text().toStdString());
    } catch (const AantalFout& fout) {
        ShowSizeError(fout);
        return;
    }
    ShowExperiment();
}

void TForm1::BuAantGrClick()
{
    if (experiment_.TrekGroep() && geluidAan_->isChecked())
        beep_();
    ShowExperiment();
}

void TForm1::INFO1Click()
{
    if (!infoWindow_)
        return;
    infoWindow_->setWindowState(infoWindow_->windowState() & ~Qt::WindowMinimized);
    infoWindow_->show();
    infoWindow_->raise();
    infoWindow_->activateWindow();
}

void TForm1::NieuweGroep1Click()
{
    experiment_.NieuwAantal();
    ShowExperiment();
}

void TForm1::ShowExperiment()
{
    groepModel_->refresh();

    const Weergave& weergave = experiment_.weergave();
    buAantGr_->setText(FromEngine(weergave.KnopTekst));
    // A long count widens the button instead of cutting its caption.
    buAantGr_->resize(std::max(137, buAantGr_->sizeHint().width()), buAantGr_->height());

    labgun_->setText(FromEngine(weergave.GunstigTekst));
    labproc_->setText(FromEngine(weergave.ProcentTekst));
    labkans_->setText(FromEngine(weergave.KansTekst));
    for (QLabel* result : {labgun_, labproc_, labkans_}) {
        QFont font = resultFont_;
        font.setBold(weergave.Nadruk);
        const QColor ink =
            weergave.Nadruk ? kNavy : QApplication::palette().color(QPalette::WindowText);
        if (result->palette().color(QPalette::WindowText) != ink) {
            QPalette palette = result->palette();
            palette.setColor(QPalette::WindowText, ink);
            result->setPalette(palette);
        }
        FitBeforeGrid(result, font);
    }

    edAantal_->setEnabled(!weergave.Vergrendeld);
    upDown1_->setEnabled(!weergave.Vergrendeld);
}

void TForm1::ShowSizeError(const AantalFout& fout)
{
    QMessageBox box(QMessageBox::Critical, application::FixedText("Titel"),
                    QString::fromStdString(fout.what()) + u'.', QMessageBox::Ok, this);
    // The user's text is shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
