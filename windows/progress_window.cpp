// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_window.h"

#include "application.h"
#include "deelcode.h"
#include "fonts.h"
#include "progress_plot.h"
#include "window_placement.h"
#include "zoom.h"

#include <QAction>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
    , grafiek_(new ProgressPlot(this))
    , deelcode_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(application::fixedText("Form3"));
    setFont(fonts::window());
    // Only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A window of its own beside the main window, which can be minimised and maximised.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const std::array<std::pair<const char*, void (TForm3::*)()>, 3> draws{
        {{"Trek10", &TForm3::Trek10Click},
         {"Trek100", &TForm3::Trek100Click},
         {"Trek1000", &TForm3::Trek1000Click}}};
    for (const auto& [name, handler] : draws) {
        auto* button = new QPushButton(application::fixedText(name), this);
        button->setObjectName(QString::fromLatin1(name));
        // Return and Enter press the focused button, as Space does.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    }
    // The run's share code, to copy into the class chat or to read aloud.
    auto* code = new QHBoxLayout;
    auto* codeLabel = new QLabel(application::fixedText("Deelcode"), this);
    codeLabel->setBuddy(deelcode_);
    deelcode_->setObjectName(QStringLiteral("Deelcode"));
    deelcode_->setReadOnly(true);
    deelcode_->setAccessibleName(application::fixedText("Deelcode").chopped(1));
    showCodeIn(font());
    auto* copyCode = new QPushButton(application::fixedText("KopieerCode"), this);
    copyCode->setObjectName(QStringLiteral("KopieerCode"));
    copyCode->setAutoDefault(true);
    connect(copyCode, &QPushButton::clicked, this, &TForm3::KopieerCodeClick);
    code->addWidget(codeLabel);
    code->addWidget(deelcode_, 1);
    code->addWidget(copyCode);
    code->addStretch();

    auto* column = new QVBoxLayout(this);
    column->addWidget(grafiek_, 1);
    column->addLayout(code);
    column->addLayout(buttons);

    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("GrafiekKopieren"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &TForm3::GrafiekCopy);
    addAction(copy);

    showCode();
    resize(kDesignedSize);
    WindowPlacement::followingTheZoom(
        this, std::nullopt, {[this] { return zoom(); }, [this](double z) { showZoomed(z); }});
}

double TForm3::zoom() const
{
    // The window scales as one picture: as far as it has grown in both directions.
    return std::min(width() / static_cast<double>(kDesignedSize.width()),
                    height() / static_cast<double>(kDesignedSize.height()));
}

void TForm3::showZoomed(double zoom)
{
    resize(Zoom::scaled(kDesignedSize.width(), zoom), Zoom::scaled(kDesignedSize.height(), zoom));
}

void TForm3::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The buttons' text grows with the window, as the plot's does.
    const QFont font = Zoom::scaled(fonts::window(), std::max(Zoom::kSmallest, zoom()));
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setFont(font);
    for (QLabel* label : findChildren<QLabel*>())
        label->setFont(font);
    showCodeIn(font);
}

// The code in a face whose 0 and O, 1 and l cannot be mixed up, as large as the window's text.
// The field takes the row's free width, room for the longest code at every zoom; a minimum width
// of its own would keep the window from zooming down to fit a small screen.
void TForm3::showCodeIn(const QFont& like)
{
    QFont face = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (like.pixelSize() > 0)
        face.setPixelSize(like.pixelSize());
    else
        face.setPointSizeF(like.pointSizeF());
    deelcode_->setFont(face);
}

void TForm3::setExperiment(const Experiment* experiment)
{
    experiment_ = experiment;
    grafiek_->setExperiment(experiment);
    showCode();
}

void TForm3::showEvent(QShowEvent* event)
{
    // While hidden, the plot let the draws pass by.
    grafiek_->refresh();
    QDialog::showEvent(event);
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter press the focused button only. A dialog would otherwise press its first
    // button from anywhere, so Return in the code field would draw ten groups.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->animateClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm3::experimentShown()
{
    showCode();
    if (isVisible())
        grafiek_->refresh();
}

void TForm3::showCode()
{
    deelcode_->setText(experiment_ ? QString::fromStdString(DeelcodeVan(*experiment_)) : QString());
}

void TForm3::Trek10Click()
{
    emit groupsRequested(10);
}

void TForm3::Trek100Click()
{
    emit groupsRequested(100);
}

void TForm3::Trek1000Click()
{
    emit groupsRequested(1000);
}

void TForm3::KopieerCodeClick()
{
    if (!deelcode_->text().isEmpty())
        QGuiApplication::clipboard()->setText(deelcode_->text());
}

void TForm3::GrafiekCopy()
{
    QGuiApplication::clipboard()->setImage(grafiek_->picture());
}
