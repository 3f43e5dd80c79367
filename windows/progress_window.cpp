// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_window.h"

#include "application.h"
#include "fonts.h"
#include "progress_plot.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
    , grafiek_(new ProgressPlot(this))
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
    auto* column = new QVBoxLayout(this);
    column->addWidget(grafiek_, 1);
    column->addLayout(buttons);

    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("GrafiekKopieren"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &TForm3::GrafiekCopy);
    addAction(copy);

    resize(sizeHint().expandedTo(QSize(760, 540)));
}

void TForm3::setExperiment(const Experiment* experiment)
{
    grafiek_->setExperiment(experiment);
}

void TForm3::showEvent(QShowEvent* event)
{
    // While hidden, the plot let the draws pass by.
    grafiek_->refresh();
    QDialog::showEvent(event);
}

void TForm3::experimentShown()
{
    if (isVisible())
        grafiek_->refresh();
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

void TForm3::GrafiekCopy()
{
    QGuiApplication::clipboard()->setImage(grafiek_->picture());
}
