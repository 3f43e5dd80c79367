// SPDX-License-Identifier: GPL-3.0-or-later
// A companion window opens beside the main window where the screen has room for both, as the
// page places its panels, and over the main window where not; "Passend voor dit scherm" takes the
// largest zoom at which the main window and the companions on screen stand side by side. Run on
// a 1920 x 1080 screen, with --laptop on a 1366 x 768 one, and with --on-x on the X server (and
// window manager) it is started on, whose rows for another screen size are skipped:
//   tests/program/with_window_manager.sh 1366x768 companion_placement_test --on-x
// That run is by hand: when a window manager's frame reaches Qt varies from run to run.
#include "window_test_support.h"
#include "windows/scale/companion_window.h"
#include "windows/scale/zoom.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

QString described(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return QStringLiteral("%1 at %2,%3 %4 x %5")
        .arg(window->objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

// Side by side: both whole on the screen, the companion's frame against the main window's at
// its right or left, not over it.
bool sideBySide(const QWidget* main, const QWidget* companion)
{
    const QRect available = main->screen()->availableGeometry();
    const QRect mainFrame = main->frameGeometry();
    const QRect frame = companion->frameGeometry();
    return available.contains(mainFrame) && available.contains(frame) &&
           !frame.intersects(mainFrame) &&
           (frame.left() == mainFrame.right() + 1 || frame.right() + 1 == mainFrame.left());
}

// Framed by the window system: its frame around it, with a title bar.
bool framed(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return frame.contains(window->geometry()) && frame.height() > window->height();
}

} // namespace

class CompanionPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void companionOpensBesideWhereBothFit_data();
    void companionOpensBesideWhereBothFit();
    void passendVoorSchermTakesTheLargestZoomSideBySide_data();
    void passendVoorSchermTakesTheLargestZoomSideBySide();

private:
    // Skips a row made for a screen of another size than the one the test runs on.
    bool onScreen(const QString& screen);
    // The main window, shown and then zoomed, and the companion named (none for "") opened by its
    // command.
    QWidget* openWithMainWindow(double zoom, const QString& companion);

    std::optional<windowTest::ProgramWindows> windows;
};

void CompanionPlacementTest::initTestCase()
{
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void CompanionPlacementTest::cleanup()
{
    windows.reset();
    Zoom::program().setFactor(1);
}

bool CompanionPlacementTest::onScreen(const QString& screen)
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return screen == QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QWidget* CompanionPlacementTest::openWithMainWindow(double zoom, const QString& companion)
{
    windows.emplace();
    windows->form->show();
    if (!QTest::qWaitForWindowExposed(windows->form) ||
        !QTest::qWaitFor([this] { return framed(windows->form); }, 10000)) {
        qWarning("the main window is not framed: %s", qPrintable(described(windows->form)));
        return nullptr;
    }
    // The zoom chosen, as a user would with Ctrl++ or Ctrl+-.
    Zoom::program().setFactor(zoom);
    if (companion.isEmpty())
        return nullptr;
    windows->program.show(companion);
    QWidget* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == companion)
            shown = window;
    }
    if (shown && (!QTest::qWaitForWindowExposed(shown) ||
                  !QTest::qWaitFor([shown] { return framed(shown); }, 10000))) {
        qWarning("%s is not framed: %s", qPrintable(companion), qPrintable(described(shown)));
        return nullptr;
    }
    return shown;
}

void CompanionPlacementTest::companionOpensBesideWhereBothFit_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("companion");
    QTest::addColumn<bool>("beside");
    QTest::addRow("course window beside on 1920 x 1080") << "1920 x 1080" << 1.0 << "Form3" << true;
    QTest::addRow("class window beside at 80 %% on 1920 x 1080")
        << "1920 x 1080" << 0.8 << "Form4" << true;
    QTest::addRow("questions window beside on 1920 x 1080")
        << "1920 x 1080" << 1.0 << "Form5" << true;
    QTest::addRow("course window over at 150 %% on 1920 x 1080")
        << "1920 x 1080" << 1.5 << "Form3" << false;
    QTest::addRow("course window over at 100 %% on 1366 x 768")
        << "1366 x 768" << 1.0 << "Form3" << false;
    QTest::addRow("class window over at 100 %% on 1366 x 768")
        << "1366 x 768" << 1.0 << "Form4" << false;
    QTest::addRow("course window beside at 80 %% on 1366 x 768")
        << "1366 x 768" << 0.8 << "Form3" << true;
}

void CompanionPlacementTest::companionOpensBesideWhereBothFit()
{
    QFETCH(QString, screen);
    QFETCH(double, zoom);
    QFETCH(QString, companion);
    QFETCH(bool, beside);
    if (!onScreen(screen))
        QSKIP("made for another screen");
    const QWidget* shown = openWithMainWindow(zoom, companion);
    QVERIFY(shown);
    const QWidget* main = windows->form;
    const QRect available = main->screen()->availableGeometry();
    const auto where = [&] {
        return qPrintable(described(main) + QStringLiteral(", ") + described(shown));
    };
    if (beside) {
        // Level with the main window, where the screen lets it.
        QTRY_VERIFY2(sideBySide(main, shown) &&
                         shown->frameGeometry().top() == main->frameGeometry().top(),
                     where());
    } else {
        // Over the main window, where it would not fit beside it even with the main window moved.
        QTRY_VERIFY2(available.contains(shown->frameGeometry()) &&
                         shown->frameGeometry().intersects(main->frameGeometry()) &&
                         main->frameGeometry().width() + shown->frameGeometry().width() >
                             available.width(),
                     where());
    }
}

void CompanionPlacementTest::passendVoorSchermTakesTheLargestZoomSideBySide_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<double>("zoom"); // at which the windows open
    QTest::addColumn<QString>("companion");
    QTest::addRow("course window on 1366 x 768") << "1366 x 768" << 1.0 << "Form3";
    QTest::addRow("class window on 1366 x 768") << "1366 x 768" << 1.0 << "Form4";
    QTest::addRow("main window alone on 1366 x 768") << "1366 x 768" << 1.0 << "";
    QTest::addRow("course window on 1920 x 1080") << "1920 x 1080" << 1.0 << "Form3";
    QTest::addRow("questions window on 1920 x 1080, from 50 %%") << "1920 x 1080" << 0.5 << "Form5";
    QTest::addRow("class window on 1920 x 1080, from 200 %%") << "1920 x 1080" << 2.0 << "Form4";
}

void CompanionPlacementTest::passendVoorSchermTakesTheLargestZoomSideBySide()
{
    QFETCH(QString, screen);
    QFETCH(double, zoom);
    QFETCH(QString, companion);
    if (!onScreen(screen))
        QSKIP("made for another screen");
    QWidget* shown = openWithMainWindow(zoom, companion);
    QVERIFY(shown || companion.isEmpty());
    TForm1* main = windows->form;

    // From the menu bar's "Beeld".
    QMenu* beeld = windowTest::child<QMenu>(main, "Beeld");
    const QList<QAction*> commands = beeld->actions();
    const auto passend = std::find_if(commands.begin(), commands.end(), [](QAction* command) {
        return command->text() == QStringLiteral("Passend voor dit scherm");
    });
    QVERIFY(passend != commands.end());
    (*passend)->trigger();

    const double fitted = Zoom::program().factor();
    QCOMPARE(main->zoom(), fitted);
    const QRect available = main->screen()->availableGeometry();
    QTRY_VERIFY(framed(main) && available.contains(main->frameGeometry()));
    if (shown) {
        const auto where = [&] {
            return qPrintable(described(main) + QStringLiteral(", ") + described(shown));
        };
        QTRY_VERIFY2(framed(shown) && sideBySide(main, shown), where());
        QVERIFY2(std::abs(static_cast<CompanionWindow*>(shown)->zoom() - fitted) < 0.005,
                 qPrintable(QStringLiteral("at %1 of %2")
                                .arg(static_cast<CompanionWindow*>(shown)->zoom())
                                .arg(fitted)));
    }
    // The largest: a percent more, and the main window no longer shows whole on the screen, or
    // the companion no longer fits beside it.
    if (fitted >= Zoom::kLargest)
        return;
    Zoom::program().setFactor(fitted + 0.01);
    bool fits = available.contains(main->frameGeometry()) && main->size() == main->sizeHint() &&
                main->zoom() > fitted;
    if (shown) {
        auto* companion = static_cast<CompanionWindow*>(shown);
        // At that zoom, not at as much less as it takes where it does not fit the screen.
        fits = companion->placeBeside() && sideBySide(main, shown) &&
               std::abs(companion->zoom() - (fitted + 0.01)) < 0.005 && fits;
    }
    QVERIFY2(!fits, qPrintable(QStringLiteral("at %1 too").arg(fitted + 0.01)));
}

int main(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    const auto take = [&arguments](const char* option) {
        const auto found = std::find(arguments.begin(), arguments.end(), std::string(option));
        if (found == arguments.end())
            return false;
        arguments.erase(found);
        return true;
    };
    int count = 0;
    if (take("--on-x")) {
        QApplication app(argc, argv);
        CompanionPlacementTest test;
        count = static_cast<int>(arguments.size());
        return QTest::qExec(&test, count, arguments.data());
    }
    const bool laptop = take("--laptop");
    const char* screens =
        laptop ? R"({"windowFrameMargins": true, "screens": [{"name": "laptop", "x": 0, "y": 0,
                    "width": 1366, "height": 768}]})"
               : R"({"windowFrameMargins": true, "screens": [{"name": "projector", "x": 0,
                    "y": 0, "width": 1920, "height": 1080}]})";
    count = static_cast<int>(arguments.size());
    return windowTest::runOnScreens<CompanionPlacementTest>(screens, count, arguments.data());
}

#include "companion_placement_test.moc"
