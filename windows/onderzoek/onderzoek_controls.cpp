// SPDX-License-Identifier: GPL-3.0-or-later
// The questions' window's controls as they are made and laid out: the settings in their rows,
// the two pasted texts, the message, the draws, the results, the plot and the class's grid, and
// the order Tab takes through them.
#include "windows/onderzoek/onderzoek_window.h"

#include "engine/onderzoek/klasgroep_voorlezen.h"
#include "windows/accessibility/accessibility.h"
#include "windows/accessibility/announcer.h"
#include "windows/controls/text_table_model.h"
#include "windows/controls/uitleg_panel.h"
#include "windows/onderzoek/bounded_text_area.h"
#include "windows/onderzoek/onderzoek_plot.h"
#include "windows/onderzoek/paste_part.h"
#include "windows/texts/texts.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Makes the window's controls, connects them and lays them out in two columns: settings, pasted
// texts, draws and results on the left, plot, class grid and explanation on the right. The add
// helpers derive a control's object name and its texts from a single name, and findControls()
// later looks controls up by that object name, so it can only run after buildControls(). A user's
// action goes to onderzoek_, and the Reactie it returns goes through carryOut(), which shows the
// new state. Texts and visibility that depend on the state are left to showState().
QComboBox* TForm5::addChoice(teksten::VoorleesNaam name, std::span<const teksten::TekstNaam> items)
{
    auto* choice = new QComboBox(this);
    choice->setObjectName(QString::fromLatin1(name.naam));
    for (const teksten::TekstNaam item : items)
        choice->addItem(texts::fixedText(item));
    choice->setAccessibleName(texts::accessibleName(name));
    return choice;
}

// The object name is set as well as the accessible texts, because the controller's table finds its
// controls by object name.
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

// The two member pointers say which controller methods serve this part: reader gets the pasted
// text, tooLong runs when a text exceeds the limit. Both answer with a Reactie, so a refused text
// is reported along the same path as one that was read.
PastePart* TForm5::addPastePart(const PastePart::Names& names,
                                Reactie (Onderzoekvenster::*reader)(std::string_view),
                                Reactie (Onderzoekvenster::*tooLong)())
{
    return new PastePart(
        names, static_cast<qsizetype>(Onderzoekvenster::kMaxGeplakt),
        [this, reader](const QString& tekst) {
            // The reader takes a string_view; a temporary made by toEngine lives until the end of
            // this whole statement, so the view stays valid while carryOut runs.
            carryOut((onderzoek_.*reader)(texts::toEngine(tekst)));
        },
        [this, tooLong] { carryOut((onderzoek_.*tooLong)()); }, this);
}

void TForm5::buildControls()
{
    vraag_ = addChoice("Vraag", Onderzoekvenster::kVraagItems);
    jaar_ = addChoice("Jaar", Onderzoekvenster::kJaarItems);
    zelfde_ = addChoice("Zelfde", Onderzoekvenster::kZelfdeItems);
    // activated comes only from the user's choice, not from setCurrentIndex, so showState() can
    // set the index without starting a handler. It also comes when the user picks the item that
    // was already current.
    connect(vraag_, &QComboBox::activated, this, &TForm5::VraagChange);
    connect(jaar_, &QComboBox::activated, this, &TForm5::JaarChange);
    connect(zelfde_, &QComboBox::activated, this, &TForm5::ZelfdeChange);
    // A number is taken when the field is left or Return is pressed, not at every key.
    dagen_ = addField("Dagen");
    personen_ = addField("Personen");
    // Leaving a field emits editingFinished too, even while the window is being destroyed. The
    // destructor therefore disconnects these two fields by hand, and another field connected this
    // way needs the same.
    connect(dagen_, &QLineEdit::editingFinished, this, &TForm5::DagenChange);
    connect(personen_, &QLineEdit::editingFinished, this, &TForm5::PersonenChange);

    auto* settings = new QFormLayout;
    // The default growth policy depends on the platform's style; this one lets the fields take the
    // width of the column on each of them.
    settings->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    struct Rij {
        teksten::TekstNaam label;
        QWidget* field;
    };
    for (const Rij& rij :
         {Rij{"VraagLabel", vraag_}, Rij{"JaarLabel", jaar_}, Rij{"DagenLabel", dagen_},
          Rij{"PersonenLabel", personen_}, Rij{"ZelfdeLabel", zelfde_}}) {
        auto* caption = new QLabel(texts::fixedText(rij.label), this);
        // showState() finds the caption of Personen by this object name to change its text with
        // the question.
        caption->setObjectName(QString::fromLatin1(rij.label.naam));
        // The buddy gets the focus when the caption's mnemonic is pressed, if its text has one.
        caption->setBuddy(rij.field);
        settings->addRow(caption, rij.field);
    }

    // The pasted distribution of births, shown for "Eigen verdeling", and what was read of it.
    auto* verdeling =
        addPastePart({"Verdeling", "VerdelingLabel", "VerdelingLezen"},
                     &Onderzoekvenster::VerdelingLezenClick, &Onderzoekvenster::VerdelingTeLang);
    verdeling->setObjectName(QStringLiteral("VerdelingDeel"));
    // A child of the part, so that it is hidden and shown together with the pasted text it sums
    // up.
    samenvatting_ = new QLabel(verdeling);
    samenvatting_->setObjectName(QStringLiteral("Samenvatting"));
    samenvatting_->setWordWrap(true);
    // Without this a QLabel guesses the format, and a text that looks like HTML would be shown as
    // markup.
    samenvatting_->setTextFormat(Qt::PlainText);
    verdeling->buttonRow()->addWidget(samenvatting_, 1);
    // The part is kept for showing and hiding it as a whole, its field and button for the height
    // limit and the Tab order.
    verdelingDeel_ = verdeling;
    verdeling_ = verdeling->field();
    verdelingLezen_ = verdeling->button();

    // The class's birthdays, shown for "Onze klas".
    auto* verjaardagen = addPastePart({"Verjaardagen", "VerjaardagenLabel", "VerjaardagenLezen"},
                                      &Onderzoekvenster::VerjaardagenLezenClick,
                                      &Onderzoekvenster::VerjaardagenTeLang);
    verjaardagen->setObjectName(QStringLiteral("VerjaardagenDeel"));
    verjaardagen->caption()->setWordWrap(true);
    verjaardagen->buttonRow()->addStretch();
    // The class's field may take spare height, whereas zoomChanged() holds the distribution's
    // field to six lines.
    verjaardagen->stretchField();
    verjaardagenDeel_ = verjaardagen;
    verjaardagen_ = verjaardagen->field();
    verjaardagenLezen_ = verjaardagen->button();

    // Why the latest action changed nothing, until the next one.
    melding_ = new QLabel(this);
    melding_->setObjectName(QStringLiteral("Melding"));
    melding_->setWordWrap(true);
    melding_->setTextFormat(Qt::PlainText);
    melding_->setForegroundRole(QPalette::BrightText);
    melding_->setBackgroundRole(QPalette::Dark);
    // A label paints its background role only when it fills its background; without this line the
    // bright text would stand on the window's own colour.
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
    // The panel gets a function instead of a text, so it can ask the controller anew when
    // showState() refreshes it. Its button stands here with the draws, the panel itself in the
    // right column.
    uitleg_ = new UitlegPanel([this] { return onderzoek_.Uitleg(); }, this);
    knoppen->addWidget(uitleg_->button());
    knoppen->addStretch();

    // The counts beside the theory, each a caption and its text.
    auto* uitslagen = new QGridLayout;
    // The row number is also the value of Uitslag that showState() casts from the same index, so
    // the order of kUitslagen must match that enumeration.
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
    // With its stretch of 1 this part takes the spare height while it is visible. When it is
    // hidden, the stretch at the end of the column takes it instead and keeps the controls at the
    // top.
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
    // The action answers only while the plot itself has the focus. With the default context, the
    // whole window, it would compete with the copying of the text fields.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setImage(grafiek_->picture()); });
    grafiek_->addAction(copy);

    // The view does not own its model, so the window is made its parent.
    klasModel_ = new TextTableModel(
        {[](int kolom, std::string_view cel) { return KlasgroepVoorleesTekst(kolom, cel); }, false},
        this);
    klasgroep_ = new QTableView(this);
    klasgroep_->setObjectName(QStringLiteral("Klasgroep"));
    klasgroep_->setModel(klasModel_);
    klasgroep_->setAccessibleName(texts::accessibleName("Klasgroep"));
    klasgroep_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // By default Tab steps from cell to cell in a table; switched off, it leaves the grid for the
    // next control.
    klasgroep_->setTabKeyNavigation(false);
    // Entered with Tab, its first row is read, and Down reads the second.
    accessibility::sayCurrentRowOnEntry(klasgroep_);
    klasgroep_->verticalHeader()->hide();
    // zoomChanged() sets the widths of the other columns and leaves the last one to this stretch.
    klasgroep_->horizontalHeader()->setStretchLastSection(true);

    auto* rechts = new QVBoxLayout;
    // Equal stretches share the height among the parts that are visible: a hidden grid leaves its
    // room to the others.
    rechts->addWidget(grafiek_, 1);
    rechts->addWidget(klasgroep_, 1);
    // The explanation under the plot, never over it.
    rechts->addWidget(uitleg_, 1);

    auto* kolommen = new QHBoxLayout;
    // The columns share the width as 2 to 3: of 1000 free pixels the left one gets 400 and the
    // right one 600, as far as their minimum sizes allow.
    kolommen->addLayout(links, 2);
    kolommen->addLayout(rechts, 3);

    // Tab follows the screen, from the top: the settings in their rows, each pasted text before
    // its button, the draws, then the plot and the class's grid.
    QWidget* vorige = vraag_;
    // The casts give the list one element type, which the compiler cannot deduce from different
    // pointer types. The draws are named one by one, so a change in the size of kTrekken must be
    // followed here.
    for (QWidget* volgende :
         {static_cast<QWidget*>(jaar_), static_cast<QWidget*>(dagen_),
          static_cast<QWidget*>(personen_), static_cast<QWidget*>(zelfde_),
          static_cast<QWidget*>(verdeling_), static_cast<QWidget*>(verdelingLezen_),
          static_cast<QWidget*>(verjaardagen_), static_cast<QWidget*>(verjaardagenLezen_),
          static_cast<QWidget*>(trekken_[0]), static_cast<QWidget*>(trekken_[1]),
          static_cast<QWidget*>(trekken_[2]), static_cast<QWidget*>(opnieuw_),
          static_cast<QWidget*>(grafiek_), static_cast<QWidget*>(klasgroep_)}) {
        // Each call places one control directly after another, so the pairs must form a chain:
        // vraag_ to jaar_, then jaar_ to dagen_, and so on.
        setTabOrder(vorige, volgende);
        vorige = volgende;
    }

    announcer_ = new Announcer(this);
    announcer_->setObjectName(QStringLiteral("Aankondiging"));
    // The layouts above were made without a parent; being added to this one, which is installed on
    // the window, gives them their owner.
    auto* pagina = new QVBoxLayout(this);
    pagina->addLayout(kolommen, 1);
}
