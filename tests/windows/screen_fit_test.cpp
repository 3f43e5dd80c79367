// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on screens of different sizes: a window too large for its screen at start, or moved
// to a smaller screen, zooms down just enough to fit it; where even the smallest zoom does not fit,
// the window is cut to the screen and scrolls; back on a large screen it shows the program's zoom
// again.
#include "window_test_support.h"
#include "windows/info/info_window.h"
#include "windows/main/main_window.h"
#include "windows/program/application.h"
#include "windows/scale/zoom.h"
#include "windows/verloop/verloop_window.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Three screens side by side: a desktop's, a small one and, at scale 2, an 800 x 480 one. The
// leftmost is the one on which the windows start. With --tiny-first the 800 x 480 one is the only
// screen.
struct Screen {
    const char* name;
    int width;
    int height;
    int scale;
};
constexpr Screen kDesktop{"desktop", 1920, 1080, 1};
constexpr Screen kSmall{"small", 640, 500, 1};
constexpr Screen kTiny{"tiny", 400, 240, 2};

std::string described(std::initializer_list<Screen> screens)
{
    std::string json = R"({"windowFrameMargins": true, "screens": [)";
    int x = 0;
    for (const Screen& screen : screens) {
        json += (x > 0 ? ", " : "") + std::string(R"({"name": ")") + screen.name + R"(", "x": )" +
                std::to_string(x) + R"(, "y": 0, "width": )" + std::to_string(screen.width) +
                R"(, "height": )" + std::to_string(screen.height) + R"(, "dpr": )" +
                std::to_string(screen.scale) + "}";
        x += screen.width;
    }
    return json + "]}";
}

bool tinyFirst = false;

bool startsOnTinyScreen()
{
    return tinyFirst;
}

QScreen* screenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    qFatal("no screen %s", name);
}

QString described(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return QStringLiteral("frame %1,%2 %3 x %4 on %5")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(window->screen()->name());
}

// Cut to a screen too small for it even at the smallest zoom: its frame and so its title bar on
// the screen, and every part of the layout within reach of the scroll bars.
void scrollsToEveryPart(FixedLayoutWindow* window)
{
    const QScreen* screen = window->screen();
    QTRY_VERIFY2(screen->availableGeometry().contains(window->frameGeometry()),
                 qPrintable(described(window)));
    QCOMPARE(window->zoom(), Zoom::kSmallest);
    const auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("clientScroller"));
    const QWidget* client = window->client();
    QTRY_COMPARE(scroller->verticalScrollBar()->maximum(),
                 client->height() - scroller->viewport()->height());
    QCOMPARE(scroller->horizontalScrollBar()->maximum(),
             std::max(0, client->width() - scroller->viewport()->width()));
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowTooLargeAtStartIsZoomedToFit_data();
    void windowTooLargeAtStartIsZoomedToFit();
    void windowTooLargeEvenAtTheSmallestZoomScrolls_data();
    void windowTooLargeEvenAtTheSmallestZoomScrolls();
    void windowFollowsTheScreenItIsMovedTo_data();
    void windowFollowsTheScreenItIsMovedTo();

private:
    // Makes the main ("main") or the information window, shows it and checks that it stands on
    // the screen named.
    void showWindow(const QString& which, const QString& screen);

    std::unique_ptr<FixedLayoutWindow> window;
    std::optional<windowTest::ProgramWindows> windows;
};

void ScreenFitTest::initTestCase()
{
    application::prepare(*qApp);
    QVERIFY2(QGuiApplication::screens().size() == (tinyFirst ? 1 : 3),
             "the offscreen platform read the screens");
}

void ScreenFitTest::cleanup()
{
    window.reset();
    windows.reset();
    Zoom::program().setFactor(1);
}

void ScreenFitTest::showWindow(const QString& which, const QString& screen)
{
    if (which == QLatin1String("main"))
        window = std::make_unique<TForm1>([] { return 0u; });
    else
        window = std::make_unique<TForm2>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->screen()->name(), screen);
}

void ScreenFitTest::windowTooLargeAtStartIsZoomedToFit_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("wanted");
    QTest::addRow("main window at 200 %%") << "main" << 2.0;
    QTest::addRow("information window at 300 %%") << "information" << 3.0;
    QTest::addRow("course window at 300 %%") << "course" << 3.0;
}

void ScreenFitTest::windowTooLargeAtStartIsZoomedToFit()
{
    if (startsOnTinyScreen())
        QSKIP("needs the desktop's screen");
    QFETCH(QString, window);
    QFETCH(double, wanted);
    // At start, with a zoom too large for the screen.
    Zoom::program().setFactor(wanted);
    windows.emplace();
    QWidget* shown = window == QLatin1String("main") ? static_cast<QWidget*>(windows->form)
                     : window == QLatin1String("information")
                         ? static_cast<QWidget*>(windows->info)
                         : windows->progress();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QRect available = shown->screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(shown->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                .arg(shown->frameGeometry().width())
                                .arg(shown->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
    // Just enough: a step larger would not fit.
    const double zoom = window == QLatin1String("main")          ? windows->form->zoom()
                        : window == QLatin1String("information") ? windows->info->zoom()
                                                                 : windows->progress()->zoom();
    QVERIFY(zoom < wanted);
    const QSize grown = shown->frameGeometry().size() * 1.03;
    QVERIFY(grown.width() > available.width() || grown.height() > available.height());
}

void ScreenFitTest::windowTooLargeEvenAtTheSmallestZoomScrolls_data()
{
    windowFollowsTheScreenItIsMovedTo_data();
}

void ScreenFitTest::windowTooLargeEvenAtTheSmallestZoomScrolls()
{
    QFETCH(QString, which);
    if (!startsOnTinyScreen())
        QSKIP("run with --tiny-first");
    showWindow(which, QStringLiteral("tiny"));
    if (QTest::currentTestFailed())
        return;
    scrollsToEveryPart(window.get());
}

void ScreenFitTest::windowFollowsTheScreenItIsMovedTo_data()
{
    QTest::addColumn<QString>("which");
    QTest::addRow("main window") << "main";
    QTest::addRow("information window") << "information";
}

void ScreenFitTest::windowFollowsTheScreenItIsMovedTo()
{
    QFETCH(QString, which);
    if (startsOnTinyScreen())
        QSKIP("needs the desktop's screen");
    showWindow(which, QStringLiteral("desktop"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->zoom(), 1.0);
    const QSize designed = window->size();
    const auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("clientScroller"));
    QVERIFY(scroller);
    const auto scrolls = [scroller] {
        return scroller->horizontalScrollBar()->maximum() > 0 ||
               scroller->verticalScrollBar()->maximum() > 0;
    };
    QVERIFY(!scrolls());

    // Onto a smaller screen: zoomed down just enough, whole on it, without scroll bars.
    const QScreen* small = screenNamed("small");
    window->move(small->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(window->screen(), small);
    QTRY_VERIFY2(small->availableGeometry().contains(window->frameGeometry()),
                 qPrintable(described(window.get())));
    QVERIFY(window->zoom() < 1 && window->zoom() > Zoom::kSmallest);
    QVERIFY(!scrolls());

    // Onto a screen too small even at the smallest zoom.
    const QScreen* tiny = screenNamed("tiny");
    window->move(tiny->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(window->screen(), tiny);
    scrollsToEveryPart(window.get());

    // Back on the large screen, at the program's zoom, whole and without scroll bars.
    window->move(screenNamed("desktop")->geometry().topLeft() + QPoint(100, 100));
    QTRY_COMPARE(window->screen()->name(), QStringLiteral("desktop"));
    QTRY_COMPARE(window->zoom(), 1.0);
    QTRY_COMPARE(window->size(), designed);
    QVERIFY(!scrolls());
}

int main(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    const auto option = std::find(arguments.begin(), arguments.end(), std::string("--tiny-first"));
    tinyFirst = option != arguments.end();
    if (tinyFirst)
        arguments.erase(option);
    const std::string screens =
        tinyFirst ? described({kTiny}) : described({kDesktop, kSmall, kTiny});
    return windowTest::runOnScreens<ScreenFitTest>(
        screens.c_str(), static_cast<int>(arguments.size()), arguments.data());
}

#include "screen_fit_test.moc"
