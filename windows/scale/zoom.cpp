// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/scale/zoom.h"

#include "windows/texts/texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The steps that browsers take, so the keys feel the same.
constexpr std::array kSteps{0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr double kSame = 0.005;

} // namespace

Zoom& Zoom::program()
{
    // Owned by the application, so it goes before Qt does.
    static Zoom* zoom = new Zoom(QCoreApplication::instance());
    return *zoom;
}

void Zoom::setFactor(double factor)
{
    factor = std::clamp(factor, kSmallest, kLargest);
    if (std::abs(factor - factor_) < 1e-9)
        return;
    factor_ = factor;
    emit changed(factor_);
}

void Zoom::showAt(double factor)
{
    factor = std::clamp(factor, kSmallest, kLargest);
    if (std::abs(factor - factor_) < 1e-9)
        emit changed(factor_);
    else
        setFactor(factor);
}

double Zoom::larger(double from)
{
    const auto step = std::find_if(kSteps.begin(), kSteps.end(),
                                    [from](double s) { return s > from + kSame; });
    return step == kSteps.end() ? kLargest : *step;
}

double Zoom::smaller(double from)
{
    const auto step = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                    [from](double s) { return s < from - kSame; });
    return step == kSteps.rend() ? kSmallest : *step;
}

void Zoom::addCommands(QWidget* window, std::function<double()> shown)
{
    const auto add = [window](const QString& name, teksten::TekstNaam text,
                              QList<QKeySequence> keys, auto apply) {
        auto* action = new QAction(texts::fixedText(text), window);
        action->setObjectName(name);
        action->setShortcuts(keys);
        QObject::connect(action, &QAction::triggered, window, apply);
        window->addAction(action);
    };
    add(QStringLiteral("ZoomIn"), "Groter",
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [shown] { program().setFactor(larger(shown())); });
    add(QStringLiteral("ZoomOut"), "Kleiner", {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        [shown] { program().setFactor(smaller(shown())); });
    add(QStringLiteral("ZoomReset"), "WareGrootte", {QKeySequence(Qt::CTRL | Qt::Key_0)},
        // Back to the designed size, also where only this window was made smaller to fit.
        [] { program().showAt(1); });
}

int Zoom::scaled(int length, double zoom)
{
    return static_cast<int>(std::lround(length * zoom));
}

QFont Zoom::scaled(const QFont& designed, double zoom)
{
    if (std::abs(zoom - 1) < 1e-9)
        return designed;
    if (designed.pixelSize() <= 0) {
        // A font of the desktop's, in points.
        QFont font = designed;
        if (designed.pointSizeF() > 0)
            font.setPointSizeF(designed.pointSizeF() * zoom);
        return font;
    }
    // A pixel size takes whole pixels only; a point size of the same height takes fractions,
    // which keeps every text as wide as the zoomed layout around it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? std::round(screen->logicalDotsPerInchY()) : 96.0;
    QFont font = designed;
    font.setPointSizeF(designed.pixelSize() * zoom * 72.0 / dpi);
    return font;
}
