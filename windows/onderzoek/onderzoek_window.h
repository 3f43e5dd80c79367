// SPDX-License-Identifier: GPL-3.0-or-later
// The window for the questions after the lesson ("Verder onderzoeken"): three on one day, other
// years, someone on my birthday, the first shared birthday, and the class's own birthdays, each
// with the exact theory beside the experiment. Each handler forwards to the window's controller
// (Onderzoekvenster), carries out what it answers and shows its state. Made when first asked
// for, hidden and shown again.
#pragma once

#include "engine/onderzoek/onderzoekvenster.h"
#include "windows/onderzoek/paste_part.h"
#include "windows/scale/companion_window.h"

#include <array>
#include <span>

class Announcer;
class OnderzoekPlot;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class BoundedTextArea;
class TextTableModel;
class UitlegPanel;

class TForm5 : public CompanionWindow {
    Q_OBJECT
public:
    // klok seeds the draws (tests hand in a fixed time).
    explicit TForm5(Toevalsbron::Klok klok = MillisecondenSindsMiddernacht,
                    QWidget* parent = nullptr);
    ~TForm5() override;

    const Onderzoekvenster& controller() const { return onderzoek_; }
    // The widget that shows or hides the controller's part.
    QWidget* part(Onderzoekvenster::Deel deel) const;

protected:
    void zoomChanged() override;

private slots:
    void VraagChange(int index);
    void JaarChange(int index);
    void ZelfdeChange(int index);
    void DagenChange();
    void PersonenChange();
    void OpnieuwClick();

private:
    static constexpr QSize kDesignedSize{1120, 740};

    // Makes and lays out the controls (onderzoek_controls.cpp).
    void buildControls();
    QComboBox* addChoice(teksten::VoorleesNaam name, std::span<const teksten::TekstNaam> items);
    QLineEdit* addField(teksten::VoorleesNaam name);
    // A pasted text's part, read with reader; a paste longer than can be read is refused at once
    // with tooLong.
    PastePart* addPastePart(const PastePart::Names& names,
                            Reactie (Onderzoekvenster::*reader)(std::string_view),
                            Reactie (Onderzoekvenster::*tooLong)());
    QPushButton* addButton(teksten::TekstNaam name);
    // Finds each control of the controller's table by its name.
    void findControls();
    void carryOut(const Reactie& reactie);
    // Shows the controller's state in every control.
    void showState();

    Onderzoekvenster onderzoek_;

    QComboBox* vraag_ = nullptr;
    QComboBox* jaar_ = nullptr;
    QComboBox* zelfde_ = nullptr;
    QLineEdit* dagen_ = nullptr;
    QLineEdit* personen_ = nullptr;
    QWidget* verdelingDeel_ = nullptr;
    BoundedTextArea* verdeling_ = nullptr;
    QPushButton* verdelingLezen_ = nullptr;
    QLabel* samenvatting_ = nullptr;
    QWidget* verjaardagenDeel_ = nullptr;
    BoundedTextArea* verjaardagen_ = nullptr;
    QPushButton* verjaardagenLezen_ = nullptr;
    QLabel* melding_ = nullptr;
    std::array<QPushButton*, Onderzoekvenster::kTrekken.size()> trekken_{};
    QPushButton* opnieuw_ = nullptr;
    std::array<QLabel*, Onderzoekvenster::kUitslagen.size()> bijschriften_{};
    std::array<QLabel*, Onderzoekvenster::kUitslagen.size()> uitslagen_{};
    QLabel* laatsteGroep_ = nullptr;
    OnderzoekPlot* grafiek_ = nullptr;
    UitlegPanel* uitleg_ = nullptr;
    TextTableModel* klasModel_ = nullptr;
    QTableView* klasgroep_ = nullptr;
    Announcer* announcer_ = nullptr;
    // The controls of Onderzoekvenster::kBesturingen, in its order.
    std::array<QWidget*, Onderzoekvenster::kBesturingen.size()> besturingen_{};
};
