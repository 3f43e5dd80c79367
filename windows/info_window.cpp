// SPDX-License-Identifier: GPL-3.0-or-later
#include "info_window.h"

#include "application.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The layout's client area, below the menu bar, in device-independent pixels.
constexpr QSize kClientSize{622, 625};
constexpr QPoint kWindowPosition{665, 20};

const QColor kBlue(0, 0, 255);

} // namespace

TForm2::TForm2(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Info verjaardagsprobleem"));
    setFont(application::Font(QStringLiteral("MS Sans Serif"), 11));
    QPalette blueText = palette();
    blueText.setColor(QPalette::WindowText, kBlue);
    blueText.setColor(QPalette::Text, kBlue);
    setPalette(blueText);
    // Only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    QMenuBar* mainMenu1 = menuBar();
    mainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QAction* s1 = mainMenu1->addAction(tr("&Sluiten"), this, &TForm2::S1Click);
    s1->setObjectName(QStringLiteral("S1"));

    QWidget* client = application::SetUpClientArea(this, kClientSize, kWindowPosition);

    memo1_ = new QPlainTextEdit(InformationText(), client);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setGeometry(0, 8, 617, 465);
    memo1_->setFont(application::Font(QStringLiteral("MS Sans Serif"), 13));
    memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoColours = memo1_->palette();
    memoColours.setColor(QPalette::Base, memoColours.color(QPalette::ToolTipBase));
    memoColours.setColor(QPalette::Text, kBlue);
    memo1_->setPalette(memoColours);
    memo1_->setAccessibleName(tr("Uitleg bij het verjaardagsprobleem"));
    // Tab moves on to the button instead of typing a tab into the text.
    memo1_->setTabChangesFocus(true);

    button1_ = new QPushButton(tr("Sluiten"), client);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setGeometry(280, 496, 75, 25);
    connect(button1_, &QPushButton::clicked, this, &TForm2::Button1Click);

    QWidget::setTabOrder(memo1_, button1_);
}

void TForm2::S1Click()
{
    close();
}

void TForm2::Button1Click()
{
    close();
}

QString TForm2::InformationText()
{
    const QStringList paragraphs{
        tr("Bij het verjaardagsprobleem berekent men hoe groot de kans is dat minstens twee "
           "personen in een groep op dezelfde dag jarig zijn. Die kans hangt af van het totale "
           "aantal personen in de groep."),
        tr("Geef eerst het totale aantal personen van de groep in met de pijltjes rechts van het "
           "invoervak. Dit aantal moet tussen 11 en 60 liggen."),
        tr("Druk daarna een aantal keren op de knop \"Aantal groepen\". Vanaf dan kan het totale "
           "aantal personen niet meer gewijzigd worden."),
        tr("Telkens wordt voor elke persoon van de groep willekeurig een verjaardag gekozen. Twee "
           "personen met dezelfde verjaardag worden gemarkeerd met 1-1. Een eventueel tweede paar "
           "wordt dan gemarkeerd met 2-2, enzovoort. Een markering zoals 2-3-3 betekent dat drie "
           "personen dezelfde verjaardag hebben."),
        tr("In al deze gevallen stijgt de teller \"Aantal gunstige groepen\" met 1, hoeveel paren "
           "of zelfs drietallen er ook dezelfde verjaardag hebben. Het experiment gaat immers "
           "over minstens twee personen met dezelfde verjaardag, met andere woorden: het is niet "
           "zo dat alle personen een verschillende verjaardag hebben."),
        tr("Het venster toont het aantal onderzochte groepen en het aantal gunstige groepen, "
           "waarin minstens twee personen dezelfde verjaardag hebben. Het berekent ook het "
           "percentage en vergelijkt dat met de theoretische kans."),
        tr("Hoe meer groepen er onderzocht worden, hoe dichter het werkelijke percentage gunstige "
           "groepen bij de theoretische kans komt."),
        tr("Klik op \"Nieuw aantal personen\" om het experiment opnieuw te beginnen voor groepen "
           "met een ander aantal personen."),
    };
    return paragraphs.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n\n");
}
