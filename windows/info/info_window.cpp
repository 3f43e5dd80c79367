// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/info/info_window.h"

#include "engine/experiment/infovenster.h"
#include "windows/accessibility/announcer.h"
#include "windows/style/colours.h"
#include "windows/style/fonts.h"
#include "windows/texts/texts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The layout's client area, below the menu bar, in device-independent pixels.
constexpr QSize kClientSize{622, 625};
constexpr QPoint kWindowPosition{665, 20};

} // namespace

TForm2::TForm2(QWidget* parent)
    : FixedLayoutWindow(kClientSize, kWindowPosition, parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(texts::fixedText("Form2"));
    setFont(fonts::window());
    showColours();
    // Only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    QMenuBar* mainMenu1 = menuBar();
    mainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QAction* s1 = mainMenu1->addAction(u'&' + texts::fixedText("S1"), this, &TForm2::S1Click);
    s1->setObjectName(QStringLiteral("S1"));

    memo1_ = new QPlainTextEdit(texts::fromEngine(Infovenster::Uitleg()), client());
    QPlainTextEdit* memo1 = memo1_;
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->setGeometry(0, 8, 617, 465);
    memo1->setFont(fonts::memo());
    memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1->setAccessibleName(texts::accessibleName("Memo1"));
    // Tab moves on to the button instead of typing a tab into the text.
    memo1->setTabChangesFocus(true);

    auto* button1 = new QPushButton(texts::fixedText("Button1"), client());
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setGeometry(280, 496, 75, 25);
    button1->setAutoDefault(true);
    connect(button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    announcer_ = new Announcer(client());
    announcer_->setObjectName(QStringLiteral("Aankondiging"));

    // Escape closes the window, as it does a dialog.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
}

bool TForm2::event(QEvent* event)
{
    const bool handled = FixedLayoutWindow::event(event);
    // Each time the window comes up, a screen reader reads the whole explanation, as it stands,
    // typed text included: focused, the text field alone would say its name and one line.
    if (event->type() == QEvent::Show) {
        shownAnew_ = true;
    } else if (event->type() == QEvent::WindowActivate && shownAnew_) {
        shownAnew_ = false;
        const Reactie getoond = Infovenster::Getoond(texts::toEngine(memo1_->toPlainText()));
        announcer_->announce(texts::fromEngine(getoond.aankondiging));
    }
    return handled;
}

void TForm2::S1Click()
{
    close();
}

void TForm2::Button1Click()
{
    close();
}

void TForm2::showColours()
{
    // From the theme's palette, not the window's own, which holds the colours set before.
    const QPalette theme = QApplication::palette(this);
    const colours::Pair explanation = colours::explanation(theme);
    QPalette shown = colours::withTextOn(palette(), explanation);
    shown.setColor(QPalette::WindowText, colours::explanationOnWindow(theme));
    setPalette(shown);
}

void TForm2::changeEvent(QEvent* event)
{
    FixedLayoutWindow::changeEvent(event);
    // A new theme: the blue is chosen anew against its new background. Setting the same colours
    // again changes nothing, so this ends there.
    if (event->type() == QEvent::PaletteChange)
        showColours();
}
