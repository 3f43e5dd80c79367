// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/onderzoek/onderzoek_window.h"

#include "engine/onderzoek/klasgroep_voorlezen.h"
#include "windows/accessibility/accessibility.h"
#include "windows/accessibility/announcer.h"
#include "windows/controls/reactie.h"
#include "windows/controls/text_table_model.h"
#include "windows/onderzoek/bounded_text_area.h"
#include "windows/onderzoek/onderzoek_plot.h"
#include "windows/texts/texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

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
    zoomChanged();
    showState();
}

QComboBox* TForm5::addChoice(teksten::VoorleesNaam name, std::span<const teksten::TekstNaam> items)
{
    auto* choice = new QComboBox(this);
    choice->setObjectName(QString::fromLatin1(name.naam));
    for (const teksten::TekstNaam item : items)
        choice->addItem(texts::fixedText(item));
    choice->setAccessibleName(texts::accessibleName(name));
    return choice;
}

QLineEdit* TForm5::addField(teksten::VoorleesNaam name)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(name.naam));
    field->setAccessibleName(texts::accessibleName(name));
    field->setAccessibleDescription(texts::accessibleDescription(name));
    return field;
}

QPushButton* TForm5::addButton(teksten::TekstNaam name)
{
    auto* button = new QPushButton(texts::fixedText(name), this);
    button->setObjectName(QString::fromLatin1(name.naam));
    // Return and Enter press the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

BoundedTextArea* TForm5::addTextArea(teksten::VoorleesNaam name, QPushButton* button,
                                     Reactie (Onderzoekvenster::*reader)(std::string_view),
                                     Reactie (Onderzoekvenster::*tooLong)())
{
    auto* area = new BoundedTextArea(static_cast<qsizetype>(Onderzoekvenster::kMaxGeplakt), this);
    area->setObjectName(QString::fromLatin1(name.naam));
    area->setAccessibleName(texts::accessibleName(name));
    area->setAccessibleDescription(texts::accessibleDescription(name));
    button->setToolTip(QStringLiteral("Ctrl+Enter"));
    // Ctrl+Enter in the field reads it, as the button does.
    auto* readKey = new QAction(area);
    readKey->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    readKey->setShortcutContext(Qt::WidgetShortcut);
    connect(readKey, &QAction::triggered, button, &QPushButton::click);
    area->addAction(readKey);
    connect(button, &QPushButton::clicked, this, [this, area, reader] {
        carryOut((onderzoek_.*reader)(texts::toEngine(area->toPlainText())));
    });
    area->whenTooLong([this, tooLong] { carryOut((onderzoek_.*tooLong)()); });
    return area;
}

TForm5::~TForm5()
{
    // Closing as the dialog goes takes the focus out of a field, whose editing then finishes:
    // by then this window is gone.
    dagen_->disconnect(this);
    personen_->disconnect(this);
}

void TForm5::buildControls()
{
    vraag_ = addChoice("Vraag", Onderzoekvenster::kVraagItems);
    jaar_ = addChoice("Jaar", Onderzoekvenster::kJaarItems);
    zelfde_ = addChoice("Zelfde", Onderzoekvenster::kZelfdeItems);
    connect(vraag_, &QComboBox::activated, this, &TForm5::VraagChange);
    connect(jaar_, &QComboBox::activated, this, &TForm5::JaarChange);
    connect(zelfde_, &QComboBox::activated, this, &TForm5::ZelfdeChange);
    // A number is taken when the field is left or Return is pressed, not at every key.
    dagen_ = addField("Dagen");
    personen_ = addField("Personen");
    connect(dagen_, &QLineEdit::editingFinished, this, &TForm5::DagenChange);
    connect(personen_, &QLineEdit::editingFinished, this, &TForm5::PersonenChange);

    auto* settings = new QFormLayout;
    settings->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    struct Rij {
        teksten::TekstNaam label;
        QWidget* field;
    };
    for (const Rij& rij :
         {Rij{"VraagLabel", vraag_}, Rij{"JaarLabel", jaar_}, Rij{"DagenLabel", dagen_},
          Rij{"PersonenLabel", personen_}, Rij{"ZelfdeLabel", zelfde_}}) {
        auto* caption = new QLabel(texts::fixedText(rij.label), this);
        caption->setObjectName(QString::fromLatin1(rij.label.naam));
        caption->setBuddy(rij.field);
        settings->addRow(caption, rij.field);
    }

    // The pasted distribution of births, shown for "Eigen verdeling".
    verdelingDeel_ = new QWidget(this);
    verdelingDeel_->setObjectName(QStringLiteral("VerdelingDeel"));
    verdelingLezen_ = addButton("VerdelingLezen");
    verdeling_ = addTextArea("Verdeling", verdelingLezen_, &Onderzoekvenster::VerdelingLezenClick,
                             &Onderzoekvenster::VerdelingTeLang);
    auto* verdelingLabel = new QLabel(texts::fixedText("VerdelingLabel"), verdelingDeel_);
    verdelingLabel->setBuddy(verdeling_);
    samenvatting_ = new QLabel(verdelingDeel_);
    samenvatting_->setObjectName(QStringLiteral("Samenvatting"));
    samenvatting_->setWordWrap(true);
    samenvatting_->setTextFormat(Qt::PlainText);
    auto* verdelingRij = new QHBoxLayout;
    verdelingRij->addWidget(verdelingLezen_);
    verdelingRij->addWidget(samenvatting_, 1);
    auto* verdelingKolom = new QVBoxLayout(verdelingDeel_);
    verdelingKolom->setContentsMargins(0, 0, 0, 0);
    verdelingKolom->addWidget(verdelingLabel);
    verdelingKolom->addWidget(verdeling_);
    verdelingKolom->addLayout(verdelingRij);

    // The class's birthdays, shown for "Onze klas".
    verjaardagenDeel_ = new QWidget(this);
    verjaardagenDeel_->setObjectName(QStringLiteral("VerjaardagenDeel"));
    verjaardagenLezen_ = addButton("VerjaardagenLezen");
    verjaardagen_ =
        addTextArea("Verjaardagen", verjaardagenLezen_, &Onderzoekvenster::VerjaardagenLezenClick,
                    &Onderzoekvenster::VerjaardagenTeLang);
    auto* verjaardagenLabel = new QLabel(texts::fixedText("VerjaardagenLabel"), verjaardagenDeel_);
    verjaardagenLabel->setWordWrap(true);
    verjaardagenLabel->setBuddy(verjaardagen_);
    auto* verjaardagenRij = new QHBoxLayout;
    verjaardagenRij->addWidget(verjaardagenLezen_);
    verjaardagenRij->addStretch();
    auto* verjaardagenKolom = new QVBoxLayout(verjaardagenDeel_);
    verjaardagenKolom->setContentsMargins(0, 0, 0, 0);
    verjaardagenKolom->addWidget(verjaardagenLabel);
    verjaardagenKolom->addWidget(verjaardagen_, 1);
    verjaardagenKolom->addLayout(verjaardagenRij);

    // Why the latest action changed nothing, until the next one.
    melding_ = new QLabel(this);
    melding_->setObjectName(QStringLiteral("Melding"));
    melding_->setWordWrap(true);
    melding_->setTextFormat(Qt::PlainText);
    melding_->setForegroundRole(QPalette::BrightText);
    melding_->setBackgroundRole(QPalette::Dark);
    melding_->setAutoFillBackground(true);
    melding_->setMargin(4);

    auto* knoppen = new QHBoxLayout;
    for (std::size_t i = 0; i < Onderzoekvenster::kTrekken.size(); ++i) {
        const Onderzoekvenster::Trek trek = Onderzoekvenster::kTrekken[i];
        trekken_[i] = addButton(trek.naam);
        connect(trekken_[i], &QPushButton::clicked, this,
                [this, groepen = trek.groepen] { carryOut(onderzoek_.TrekClick(groepen)); });
        knoppen->addWidget(trekken_[i]);
    }
    opnieuw_ = addButton("Opnieuw");
    connect(opnieuw_, &QPushButton::clicked, this, &TForm5::OpnieuwClick);
    knoppen->addWidget(opnieuw_);
    knoppen->addStretch();

    // The counts beside the theory, each a caption and its text.
    auto* uitslagen = new QGridLayout;
    for (std::size_t i = 0; i < Onderzoekvenster::kUitslagen.size(); ++i) {
        const QString naam = QString::fromLatin1(Onderzoekvenster::kUitslagen[i]);
        bijschriften_[i] = new QLabel(this);
        bijschriften_[i]->setObjectName(naam + QStringLiteral("Label"));
        uitslagen_[i] = new QLabel(this);
        uitslagen_[i]->setObjectName(naam);
        uitslagen_[i]->setTextFormat(Qt::PlainText);
        uitslagen_[i]->setWordWrap(true);
        QFont nadruk = uitslagen_[i]->font();
        nadruk.setBold(true);
        uitslagen_[i]->setFont(nadruk);
        uitslagen->addWidget(bijschriften_[i], static_cast<int>(i), 0);
        uitslagen->addWidget(uitslagen_[i], static_cast<int>(i), 1);
    }
    uitslagen->setColumnStretch(1, 1);
    laatsteGroep_ = new QLabel(this);
    laatsteGroep_->setObjectName(QStringLiteral("LaatsteGroep"));
    laatsteGroep_->setWordWrap(true);
    laatsteGroep_->setTextFormat(Qt::PlainText);

    auto* links = new QVBoxLayout;
    links->addLayout(settings);
    links->addWidget(verdelingDeel_);
    links->addWidget(verjaardagenDeel_, 1);
    links->addWidget(melding_);
    links->addLayout(knoppen);
    links->addLayout(uitslagen);
    links->addWidget(laatsteGroep_);
    links->addStretch();

    grafiek_ = new OnderzoekPlot(onderzoek_, this);
    // Ctrl+C on the plot copies it as a picture; in a field it copies the field's text.
    auto* copy = new QAction(grafiek_);
    copy->setObjectName(QStringLiteral("GrafiekKopieren"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setImage(grafiek_->picture()); });
    grafiek_->addAction(copy);

    klasModel_ = new TextTableModel(
        {[](int kolom, std::string_view cel) { return KlasgroepVoorleesTekst(kolom, cel); }, false},
        this);
    klasgroep_ = new QTableView(this);
    klasgroep_->setObjectName(QStringLiteral("Klasgroep"));
    klasgroep_->setModel(klasModel_);
    klasgroep_->setAccessibleName(texts::accessibleName("Klasgroep"));
    klasgroep_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    klasgroep_->setTabKeyNavigation(false);
    // Entered with Tab, its first row is read, and Down reads the second.
    accessibility::sayCurrentRowOnEntry(klasgroep_);
    klasgroep_->verticalHeader()->hide();
    klasgroep_->horizontalHeader()->setStretchLastSection(true);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(grafiek_, 1);
    rechts->addWidget(klasgroep_, 1);

    auto* kolommen = new QHBoxLayout;
    kolommen->addLayout(links, 2);
    kolommen->addLayout(rechts, 3);

    // Tab follows the screen, from the top: the settings in their rows, each pasted text before
    // its button, the draws, then the plot and the class's grid.
    QWidget* vorige = vraag_;
    for (QWidget* volgende :
         {static_cast<QWidget*>(jaar_), static_cast<QWidget*>(dagen_),
          static_cast<QWidget*>(personen_), static_cast<QWidget*>(zelfde_),
          static_cast<QWidget*>(verdeling_), static_cast<QWidget*>(verdelingLezen_),
          static_cast<QWidget*>(verjaardagen_), static_cast<QWidget*>(verjaardagenLezen_),
          static_cast<QWidget*>(trekken_[0]), static_cast<QWidget*>(trekken_[1]),
          static_cast<QWidget*>(trekken_[2]), static_cast<QWidget*>(opnieuw_),
          static_cast<QWidget*>(grafiek_), static_cast<QWidget*>(klasgroep_)}) {
        setTabOrder(vorige, volgende);
        vorige = volgende;
    }

    // Each control that the controller enables, found by its name in the controller's table.
    for (std::size_t i = 0; i < Onderzoekvenster::kBesturingen.size(); ++i) {
        besturingen_[i] =
            findChild<QWidget*>(QString::fromLatin1(Onderzoekvenster::kBesturingen[i].naam));
        Q_ASSERT_X(besturingen_[i], "TForm5", "a control of the controller's table is missing");
    }

    announcer_ = new Announcer(this);
    announcer_->setObjectName(QStringLiteral("Aankondiging"));
    auto* pagina = new QVBoxLayout(this);
    pagina->addLayout(kolommen, 1);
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
}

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

void TForm5::DagenChange()
{
    carryOut(onderzoek_.DagenChange(texts::toEngine(dagen_->text())));
}

void TForm5::PersonenChange()
{
    carryOut(onderzoek_.PersonenChange(texts::toEngine(personen_->text())));
}

void TForm5::OpnieuwClick()
{
    carryOut(onderzoek_.OpnieuwClick());
}
