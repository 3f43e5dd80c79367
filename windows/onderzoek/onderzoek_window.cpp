// SPDX-License-Identifier: GPL-3.0-or-later
// The questions' window as its controller's view: each control found by its name in the
// controller's table, each handler forwarded, and the controller's state shown in every control.
// The controls are made in onderzoek_controls.cpp.
#include "windows/onderzoek/onderzoek_window.h"

#include "windows/accessibility/announcer.h"
#include "windows/controls/reactie.h"
#include "windows/controls/text_table_model.h"
#include "windows/controls/uitleg_panel.h"
#include "windows/onderzoek/bounded_text_area.h"
#include "windows/onderzoek/onderzoek_plot.h"
#include "windows/texts/texts.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>
#include <string>
#include <vector>

TForm5::TForm5(Toevalsbron::Klok klok, QWidget* parent)
    : CompanionWindow(kDesignedSize, QApplication::font(), parent)
    , onderzoek_(texts::decimalSeparator(), std::move(klok))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(texts::fixedText("Form5"));
    setSizeGripEnabled(true);
    buildControls();
    findControls();
    zoomChanged();
    showState();
}

// The child widgets are deleted in QWidget's destructor, after onderzoek_ has been destroyed, so a
// late editingFinished must not reach the handlers that use it.
TForm5::~TForm5()
{
    // Closing as the dialog goes takes the focus out of a field, whose editing then finishes:
    // by then this window is gone.
    dagen_->disconnect(this);
    personen_->disconnect(this);
}

void TForm5::findControls()
{
    // Each control that the controller enables, found by its name in the controller's table.
    for (std::size_t i = 0; i < Onderzoekvenster::kBesturingen.size(); ++i) {
        besturingen_[i] =
            findChild<QWidget*>(QString::fromLatin1(Onderzoekvenster::kBesturingen[i].naam));
        Q_ASSERT_X(besturingen_[i], "TForm5", "a control of the controller's table is missing");
    }
}

void TForm5::zoomChanged()
{
    const QFontMetrics metrics(font());
    verdeling_->setMaximumHeight(metrics.lineSpacing() * 6);
    klasgroep_->verticalHeader()->setDefaultSectionSize(metrics.lineSpacing() + 6);
    // The last column stretches; the others take their widest text.
    const std::vector<std::vector<std::string>> breedste = onderzoek_.KlasTabelBreedsteTeksten();
    for (int column = 0; column + 1 < static_cast<int>(breedste.size()); ++column) {
        int widest = 0;
        for (const std::string& tekst : breedste[static_cast<std::size_t>(column)])
            widest = std::max(widest, metrics.horizontalAdvance(texts::fromEngine(tekst)));
        klasgroep_->horizontalHeader()->resizeSection(column, widest + 24);
    }
    // The results keep their emphasis at every zoom.
    for (QLabel* uitslag : uitslagen_) {
        QFont nadruk = font();
        nadruk.setBold(true);
        uitslag->setFont(nadruk);
    }
}

QWidget* TForm5::part(Onderzoekvenster::Deel deel) const
{
    switch (deel) {
    case Onderzoekvenster::Deel::Verdeling:
        return verdelingDeel_;
    case Onderzoekvenster::Deel::Verjaardagen:
        return verjaardagenDeel_;
    case Onderzoekvenster::Deel::Onderzoeksgrafiek:
        return grafiek_;
    case Onderzoekvenster::Deel::Klasgroep:
        return klasgroep_;
    }
    return nullptr;
}

void TForm5::carryOut(const Reactie& reactie)
{
    ::carryOut(reactie, {.window = this, .announcer = announcer_, .show = [this](const Reactie&) {
                             showState();
                         }});
}

void TForm5::showState()
{
    const auto toon = [](QComboBox* choice, int index) {
        const QSignalBlocker quiet(choice);
        choice->setCurrentIndex(index);
    };
    toon(vraag_, onderzoek_.VraagIndex());
    toon(jaar_, onderzoek_.JaarIndex());
    toon(zelfde_, onderzoek_.ZelfdeIndex());
    for (const auto& [field, text] : {std::pair{dagen_, onderzoek_.DagenVeld()},
                                      std::pair{personen_, onderzoek_.PersonenVeld()}}) {
        const QString shown = texts::fromEngine(text);
        if (field->text() != shown)
            field->setText(shown);
    }
    for (std::size_t i = 0; i < besturingen_.size(); ++i) {
        if (besturingen_[i])
            besturingen_[i]->setEnabled(
                onderzoek_.Ingeschakeld(Onderzoekvenster::kBesturingen[i].besturing));
    }
    // Personen is captioned and named by what it counts, the others beside me where it is them.
    const Onderzoekvenster::PersonenNamen personen = onderzoek_.PersonenTekst();
    if (auto* caption = findChild<QLabel*>(QStringLiteral("PersonenLabel")))
        caption->setText(texts::fixedText(personen.bijschrift));
    if (personen_->accessibleName() != texts::accessibleName(personen.naam))
        personen_->setAccessibleName(texts::accessibleName(personen.naam));

    for (const Onderzoekvenster::DeelNaam& deel : Onderzoekvenster::kDelen) {
        if (QWidget* widget = part(deel.deel))
            widget->setVisible(onderzoek_.Zichtbaar(deel.deel));
    }

    samenvatting_->setText(texts::fromEngine(onderzoek_.Samenvatting()));
    melding_->setText(texts::fromEngine(onderzoek_.Melding()));
    melding_->setVisible(!onderzoek_.Melding().empty());
    for (std::size_t i = 0; i < uitslagen_.size(); ++i) {
        const auto uitslag = static_cast<Onderzoekvenster::Uitslag>(i);
        const QString bijschrift = texts::fromEngine(onderzoek_.UitslagBijschrift(uitslag));
        const QString tekst = texts::fromEngine(onderzoek_.UitslagTekst(uitslag));
        bijschriften_[i]->setText(bijschrift);
        uitslagen_[i]->setText(tekst);
        // A screen reader reads the result with its caption: "Exacte kans: 50,73 %".
        uitslagen_[i]->setAccessibleName(texts::fromEngine(onderzoek_.UitslagNaam(uitslag)));
        bijschriften_[i]->setVisible(!bijschrift.isEmpty());
        uitslagen_[i]->setVisible(!bijschrift.isEmpty() || !tekst.isEmpty());
    }
    laatsteGroep_->setText(texts::fromEngine(onderzoek_.LaatsteGroep()));
    klasModel_->setTable(onderzoek_.KlasTabel());
    grafiek_->refresh();
    uitleg_->refresh();
}

// The box already shows the new choice here; if the controller holds on to another index, carryOut
// puts that one back.
void TForm5::VraagChange(int index)
{
    carryOut(onderzoek_.VraagChange(index));
}

void TForm5::JaarChange(int index)
{
    carryOut(onderzoek_.JaarChange(index));
}

void TForm5::ZelfdeChange(int index)
{
    carryOut(onderzoek_.ZelfdeChange(index));
}

// The text is passed on as typed, without a check here. Afterwards the field shows what DagenVeld
// returns, which may differ from what was typed.
void TForm5::DagenChange()
{
    carryOut(onderzoek_.DagenChange(texts::toEngine(dagen_->text())));
}

// Works as DagenChange does, with PersonenVeld as the text that is shown back.
void TForm5::PersonenChange()
{
    carryOut(onderzoek_.PersonenChange(texts::toEngine(personen_->text())));
}

// What is cleared is up to the controller; since carryOut redraws every control, nothing here
// needs to know.
void TForm5::OpnieuwClick()
{
    carryOut(onderzoek_.OpnieuwClick());
}
