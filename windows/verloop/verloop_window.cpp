// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/verloop/verloop_window.h"

#include "windows/accessibility/announcer.h"
#include "windows/controls/reactie.h"
#include "windows/controls/uitleg_panel.h"
#include "windows/style/fonts.h"
#include "windows/texts/texts.h"
#include "windows/verloop/verloop_plot.h"

#include <QAction>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

TForm3::TForm3(Hoofdvenster& hoofd, QWidget* parent)
    : CompanionWindow(kDesignedSize, fonts::window(), parent)
    , verloop_(hoofd)
    , grafiek_(new VerloopPlot(verloop_, this))
    , deelcode_(new QLineEdit(this))
    , kopieerCode_(new QPushButton(texts::fixedText("KopieerCode"), this))
    , deelcodeMelding_(new QLabel(this))
    , bevestiging_(new QTimer(this))
    , announcer_(new Announcer(this))
    , uitleg_(new UitlegPanel([this] { return verloop_.Uitleg(); }, this))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(texts::fixedText("Form3"));
    announcer_->setObjectName(QStringLiteral("Aankondiging"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const Verloopvenster::Trek& trek : Verloopvenster::kTrekken) {
        auto* button = new QPushButton(texts::fixedText(trek.naam), this);
        button->setObjectName(QString::fromLatin1(trek.naam.naam));
        // Return and Enter press the focused button, as Space does.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, groepen = trek.groepen] {
            const Reactie reactie = verloop_.TrekClick(groepen);
            emit experimentChanged();
            carryOut(reactie);
        });
        buttons->addWidget(button);
    }
    // The run's share code, to copy into the class chat or to read aloud.
    auto* code = new QHBoxLayout;
    auto* codeLabel = new QLabel(texts::fixedText("Deelcode"), this);
    codeLabel->setBuddy(deelcode_);
    deelcode_->setObjectName(QStringLiteral("Deelcode"));
    deelcode_->setReadOnly(true);
    deelcode_->setAccessibleName(texts::fixedText("Deelcode").chopped(1));
    kopieerCode_->setObjectName(QStringLiteral("KopieerCode"));
    kopieerCode_->setAutoDefault(true);
    connect(kopieerCode_, &QPushButton::clicked, this, &TForm3::KopieerCodeClick);
    code->addWidget(codeLabel);
    code->addWidget(deelcode_, 1);
    code->addWidget(kopieerCode_);
    code->addStretch();
    code->addWidget(uitleg_->button());
    deelcodeMelding_->setObjectName(QStringLiteral("DeelcodeMelding"));
    deelcodeMelding_->setWordWrap(true);
    deelcodeMelding_->setTextFormat(Qt::PlainText);
    deelcodeMelding_->hide();
    bevestiging_->setSingleShot(true);
    bevestiging_->setInterval(Verloopvenster::kBevestigingMs);
    connect(bevestiging_, &QTimer::timeout, this, [this] {
        verloop_.BevestigingVoorbij();
        showCode();
    });

    // The explanation beside the plot, never over it.
    auto* results = new QHBoxLayout;
    results->addWidget(grafiek_, 3);
    results->addWidget(uitleg_, 2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(results, 1);
    column->addLayout(code);
    column->addWidget(deelcodeMelding_);
    column->addLayout(buttons);

    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("GrafiekKopieren"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &TForm3::GrafiekCopy);
    addAction(copy);

    zoomChanged();
    showCode();
}

void TForm3::carryOut(const Reactie& reactie)
{
    ::carryOut(reactie, {.window = this, .announcer = announcer_});
}

// The code in a face whose 0 and O, 1 and l cannot be mixed up, as large as the window's text.
// The field takes the row's free width, room for the longest code at every zoom; a minimum width
// of its own would keep the window from zooming down to fit a small screen.
void TForm3::zoomChanged()
{
    QFont face = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (font().pixelSize() > 0)
        face.setPixelSize(font().pixelSize());
    else
        face.setPointSizeF(font().pointSizeF());
    deelcode_->setFont(face);

    // The copy button as wide as its widest caption, so that it keeps its width while it reads
    // "Gekopieerd".
    const QString shown = kopieerCode_->text();
    int widest = 0;
    for (const std::string& tekst : verloop_.KopieerKnopTeksten()) {
        kopieerCode_->setText(texts::fromEngine(tekst));
        widest = std::max(widest, kopieerCode_->sizeHint().width());
    }
    kopieerCode_->setText(shown);
    kopieerCode_->setMinimumWidth(widest);
}

void TForm3::showEvent(QShowEvent* event)
{
    // While hidden, the plot let the draws pass by.
    grafiek_->refresh();
    CompanionWindow::showEvent(event);
}

void TForm3::experimentShown()
{
    showCode();
    uitleg_->refresh();
    if (isVisible())
        grafiek_->refresh();
}

void TForm3::showCode()
{
    deelcode_->setText(texts::fromEngine(verloop_.Deelcode()));
    // Letter blocks would reach the voice as made-up words: the description spells the code.
    deelcode_->setAccessibleDescription(texts::fromEngine(verloop_.DeelcodeGespeld()));
    kopieerCode_->setText(texts::fromEngine(verloop_.KopieerKnopTekst()));
    const QString melding = texts::fromEngine(verloop_.DeelcodeMelding());
    deelcodeMelding_->setText(melding);
    deelcodeMelding_->setVisible(!melding.isEmpty());
}

void TForm3::KopieerCodeClick()
{
    Reactie reactie = verloop_.KopieerCodeClick();
    if (!reactie.klembord.empty()) {
        // What is said waits for the clipboard: a system that gives none (no clipboard service, a
        // session that keeps it to itself) leaves its old text there, which is read back.
        Reactie naarKlembord;
        naarKlembord.klembord = std::exchange(reactie.klembord, {});
        carryOut(naarKlembord);
        if (QGuiApplication::clipboard()->text() == texts::fromEngine(naarKlembord.klembord))
            bevestiging_->start();
        else
            reactie = verloop_.KlembordGeweigerd();
    }
    carryOut(reactie);
    showCode();
}

void TForm3::GrafiekCopy()
{
    QGuiApplication::clipboard()->setImage(grafiek_->picture());
}
