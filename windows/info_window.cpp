// SPDX-License-Identifier: GPL-3.0-or-later
#include "info_window.h"

#include "application.h"
#include "teksten.h"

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
    setWindowTitle(application::FixedText("Form2"));
    setFont(application::Font(QStringLiteral("MS Sans Serif"), 11));
    // Starting from the current palette keeps the other colours. Child widgets inherit the two
    // blue roles from the window.
    QPalette blueText = palette();
    blueText.setColor(QPalette::WindowText, kBlue);
    blueText.setColor(QPalette::Text, kBlue);
    setPalette(blueText);
    // Only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    QMenuBar* mainMenu1 = menuBar();
    mainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The ampersand makes the first letter of the text its Alt key in the menu bar.
    QAction* s1 = mainMenu1->addAction(u'&' + application::FixedText("S1"), this, &TForm2::S1Click);
    s1->setObjectName(QStringLiteral("S1"));

    // The client area has to exist before the memo and the button, which are its children and are
    // placed in its coordinates.
    QWidget* client = application::SetUpClientArea(this, kClientSize, kWindowPosition);

    memo1_ = new QPlainTextEdit(InformationText(), client);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    // The memo ends at y = 8 + 465 = 473, which leaves 23 pixels above the button at 496.
    memo1_->setGeometry(0, 8, 617, 465);
    memo1_->setFont(application::Font(QStringLiteral("MS Sans Serif"), 13));
    memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines wrap at the width of the memo, so nothing runs off sideways. Longer text can still be
    // scrolled with the text cursor, though no bar shows it.
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoColours = memo1_->palette();
    // The background is the theme's tooltip colour, read from the palette rather than fixed, while
    // the text stays the same blue in every theme.
    memoColours.setColor(QPalette::Base, memoColours.color(QPalette::ToolTipBase));
    memoColours.setColor(QPalette::Text, kBlue);
    memo1_->setPalette(memoColours);
    memo1_->setAccessibleName(tr("Uitleg bij het verjaardagsprobleem"));
    // Tab moves on to the button instead of typing a tab into the text.
    memo1_->setTabChangesFocus(true);

    button1_ = new QPushButton(application::FixedText("Button1"), client);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setGeometry(280, 496, 75, 25);
    connect(button1_, &QPushButton::clicked, this, &TForm2::Button1Click);

    // Tab goes from the text to the button, whatever order the widgets are created in.
    QWidget::setTabOrder(memo1_, button1_);
}

void TForm2::S1Click()
{
    // The window does not set WA_DeleteOnClose, so close() hides it and the object stays usable
    // for the next showing.
    close();
}

void TForm2::Button1Click()
{
    close();
}

QString TForm2::InformationText()
{
    // fromStdString() reads the bytes as UTF-8, so the engine's text must be in that encoding for
    // accented letters to come out right.
    return QString::fromStdString(teksten::UitlegTekst());
}
