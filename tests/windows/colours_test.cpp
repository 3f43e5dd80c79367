// SPDX-License-Identifier: GPL-3.0-or-later
// What a user sees of each window in a light, a dark and a high-contrast theme: every text and
// every meaningful mark stands out from what is behind it.
#include "window_test_support.h"
#include "windows/info/info_window.h"
#include "windows/klasresultaat/klasresultaat_window.h"
#include "windows/main/main_window.h"
#include "windows/plots/plot_painter.h"
#include "windows/program/application.h"
#include "windows/style/colours.h"
#include "windows/verloop/verloop_plot.h"
#include "windows/verloop/verloop_window.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <optional>

namespace {

// Paints the program's windows in three palettes and measures contrast in the pixels themselves.
// Before each row the fixture builds and shows fresh windows and draws groups; a test then changes
// the application's palette, lets the events run, and grabs a part of a window by name through
// region(). measure() reduces that image to its background and the colour farthest from it, which
// the tests hold against the limits in colours or against fixed colours. Afterwards the windows go
// and the first palette returns, so no row sees another's theme.
QPalette lightTheme()
{
    // The factory hands over ownership of the style; the palette is returned by value and outlives
    // it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// As Adwaita's dark variant gives it to Qt: grey windows, near-black fields, black tooltips and
// a blue for links that does not stand out from the window.
QPalette darkTheme()
{
    // Made from one colour, the palette derives its other roles from it, so roles not set below
    // still suit a dark theme.
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::ToolTipBase, QColor(0, 0, 0));
    dark.setColor(QPalette::ToolTipText, QColor(255, 255, 255));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    return dark;
}

// White on black, with yellow for what is chosen.
QPalette highContrastTheme()
{
    // The derived roles may be shades near black, so the ones that matter here are set outright to
    // pure black or white.
    QPalette contrast(Qt::black);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                     QPalette::Button, QPalette::ToolTipBase})
        contrast.setColor(role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        contrast.setColor(role, Qt::white);
    contrast.setColor(QPalette::Highlight, Qt::yellow);
    contrast.setColor(QPalette::HighlightedText, Qt::black);
    contrast.setColor(QPalette::Link, Qt::yellow);
    return contrast;
}

// What stands behind the text (the colour most pixels have) and the pixel that stands out most
// from it: the full colour of the text's strokes.
struct Measured {
    QColor background;
    QColor strongest;
    // The lowest contrast there is. An image of a single colour keeps this 1 and leaves strongest
    // an invalid colour.
    double ratio = 1;
};

// Takes two passes, because contrast can be measured only once the background is known. An empty
// image gives invalid colours and ratio 1. Where strokes are softened, the shades between text and
// background have less contrast than the full colour, so the maximum passes over them.
Measured measure(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    Measured measured;
    int most = 0;
    for (const auto& [rgb, count] : counts) {
        // Strictly greater, so of two equally common colours the one with the lower QRgb value
        // wins, as the map is sorted; the result does not depend on where the pixels lie.
        if (count > most) {
            most = count;
            measured.background = QColor(rgb);
        }
    }
    for (const auto& [rgb, count] : counts) {
        const double ratio = colours::contrast(QColor(rgb), measured.background);
        if (ratio > measured.ratio) {
            measured.ratio = ratio;
            measured.strongest = QColor(rgb);
        }
    }
    return measured;
}

} // namespace

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contrastIsMeasuredAsTheGuidelinesDo_data();
    void contrastIsMeasuredAsTheGuidelinesDo();
    void everyTextStandsOut_data();
    void everyTextStandsOut();
    void picturesFollowTheTheme_data();
    void picturesFollowTheTheme();
    void plotMarksStandOut_data();
    void plotMarksStandOut();
    void lightThemeKeepsTheDesignedColours();

private:
    template <typename T> T* child(QWidget* window, const char* name) const
    {
        return windowTest::child<T>(window, name);
    }
    QImage region(const QString& name) const;

    // The palette before any test theme, put back before and after each row.
    QPalette original;
    // Optional, so that each row can build and destroy its own set of windows; mutable, so that
    // the const helpers region() and classResult() can use them as non-const objects.
    mutable std::optional<windowTest::ProgramWindows> windows;
    // The class result window, shown when a test looks at it.
    TForm4* classResult() const;
};

void ColoursTest::initTestCase()
{
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // A fixed style, so that the measured pixels do not depend on the desktop the test runs on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Read after the style is set, since setting a style can change the application's palette.
    original = QApplication::palette();
}

void ColoursTest::init()
{
    // Comes before the windows are built, so they start in the same palette in each row, and a
    // test's theme reaches them as a change.
    QApplication::setPalette(original);
    windows.emplace();
    windows->form->show();
    windows->info->show();
    windows->progress()->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows->form));
    QVERIFY(QTest::qWaitForWindowExposed(windows->info));
    QVERIFY(QTest::qWaitForWindowExposed(windows->progress()));
    // Two groups: dates and markers in the grid, and the results emphasised.
    QTest::mouseClick(child<QPushButton>(windows->progress(), "Trek10"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(windows->form, "BuAantGr"), Qt::LeftButton);
}

void ColoursTest::cleanup()
{
    // The windows go first, so that no open window has to follow the palette back.
    windows.reset();
    QApplication::setPalette(original);
}

// Shows the window at the first call and returns it at once while it is visible. A failure ends
// the program through qFatal, because QVERIFY returns without a value and cannot be used in a
// function that returns a pointer.
TForm4* ColoursTest::classResult() const
{
    TForm4* klas = windows->klas();
    if (!klas->isVisible()) {
        klas->show();
        if (!QTest::qWaitForWindowExposed(klas))
            qFatal("the class result window is not shown");
    }
    return klas;
}

// Turns a region's name from the data tables into an image. The short names pick a grid cell, a
// picture or part of a text; any other name is taken as the object name of a widget in the main
// window, such as "Labproc".
QImage ColoursTest::region(const QString& name) const
{
    // Takes the column before the row, the reverse of the model's index(). visualRect() is in the
    // viewport's coordinates, so the viewport is grabbed and not the view with its headers.
    const auto cell = [this](const char* grid, int column, int row) {
        auto* view = child<QTableView>(windows->form, grid);
        return view->viewport()->grab(view->visualRect(view->model()->index(row, column)));
    };
    QPixmap pixels;
    if (name == QLatin1String("date"))
        pixels = cell("Gr", 1, 0);
    else if (name == QLatin1String("person"))
        pixels = cell("Gr", 0, 0);
    else if (name == QLatin1String("chance"))
        pixels = cell("GrKans", 1, 3);
    else if (name == QLatin1String("formula"))
        pixels = child<QWidget>(windows->form, "Image1")->grab();
    else if (name == QLatin1String("explanation"))
        pixels = child<QPlainTextEdit>(windows->info, "Memo1")
                     ->viewport()
                     ->grab(QRect(0, 0, 600, 60));
    else if (name == QLatin1String("plot"))
        pixels = child<VerloopPlot>(windows->progress(), "Grafiek")->grab();
    else if (name == QLatin1String("funnel"))
        pixels = child<QWidget>(classResult(), "Trechter")->grab();
    else
        pixels = child<QWidget>(windows->form, qPrintable(name))->grab();
    return pixels.toImage();
}

void ColoursTest::contrastIsMeasuredAsTheGuidelinesDo_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // White has luminance 1 and black 0, and each is raised by 0.05: 1.05 / 0.05 = 21, the highest
    // ratio possible.
    QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::addRow("same colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    // Grey 118 has a luminance of about 0.181, so 1.05 / 0.231 gives about 4.54.
    QTest::addRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    // Blue weighs only 0.0722 in the luminance: 0.1222 / 0.05 is about 2.44, so even a full blue
    // is weak on black.
    QTest::addRow("pure blue on black") << QColor(0, 0, 255) << QColor(Qt::black) << 2.44;
}

void ColoursTest::contrastIsMeasuredAsTheGuidelinesDo()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY(std::abs(colours::contrast(a, b) - ratio) < 0.01);
    // The ratio must not depend on which colour is the text. The margin of 0.01 covers the
    // rounding of the expected values to two decimals.
    QVERIFY(std::abs(colours::contrast(b, a) - ratio) < 0.01);
}

void ColoursTest::everyTextStandsOut_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("least");
    const std::pair<const char*, QPalette> themes[]{
        {"light", lightTheme()}, {"dark", darkTheme()}, {"high contrast", highContrastTheme()}};
    // First the label for the test's output, then the name that region() understands.
    const std::pair<const char*, const char*> regions[]{
        {"group grid date", "date"},     {"group grid person", "person"},
        {"probability table", "chance"}, {"percentage result", "Labproc"},
        {"chance result", "Labkans"},    {"caption", "Label1"},
        {"draw button", "BuAantGr"},     {"explanation", "explanation"},
        {"formula", "formula"},          {"course plot", "plot"}};
    // Each theme with each region: 3 times 10 gives 30 rows, all with the same least ratio.
    for (const auto& [themeName, theme] : themes)
        for (const auto& [regionName, region] : regions)
            QTest::addRow("%s: %s", themeName, regionName) << theme << region << colours::kText;
}

void ColoursTest::everyTextStandsOut()
{
    QFETCH(QPalette, theme);
    QFETCH(QString, region);
    QFETCH(double, least);
    // The theme changes while the windows are open.
    QApplication::setPalette(theme);
    // Lets the windows handle the palette change before they are grabbed; otherwise the image
    // could still show the old theme.
    QApplication::processEvents();
    // The fetched variable region hides the method of that name, hence this->.
    const Measured measured = measure(this->region(region));
    QVERIFY2(measured.ratio >= least,
             qPrintable(QStringLiteral("%1 on %2: %3:1")
                            .arg(measured.strongest.name(), measured.background.name())
                            .arg(measured.ratio, 0, 'f', 2)));
}

void ColoursTest::picturesFollowTheTheme_data()
{
    // Has no light rows: the test demands ink lighter than its background, which a light theme
    // turns round.
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<QString>("region");
    QTest::addRow("dark: formula") << darkTheme() << "formula";
    QTest::addRow("dark: course plot") << darkTheme() << "plot";
    QTest::addRow("high contrast: formula") << highContrastTheme() << "formula";
    QTest::addRow("high contrast: course plot") << highContrastTheme() << "plot";
    // The funnel's window is not opened in init(); region() shows it after the theme has been set.
    QTest::addRow("dark: class funnel") << darkTheme() << "funnel";
    QTest::addRow("high contrast: class funnel") << highContrastTheme() << "funnel";
}

void ColoursTest::picturesFollowTheTheme()
{
    QFETCH(QPalette, theme);
    QFETCH(QString, region);
    QApplication::setPalette(theme);
    QApplication::processEvents();
    // No bright block in a dark window: the picture is dark with light ink, as the theme is.
    const Measured measured = measure(this->region(region));
    QVERIFY2(
        qGray(measured.background.rgb()) < qGray(measured.strongest.rgb()),
        qPrintable(
            QStringLiteral("%1 on %2").arg(measured.strongest.name(), measured.background.name())));
    // The picture's background must lie close to the window's colour. A white picture in the dark
    // theme's (53, 53, 53) would give about 12 and fail.
    QVERIFY2(colours::contrast(measured.background, theme.color(QPalette::Window)) < 3,
             qPrintable(measured.background.name()));
}

void ColoursTest::plotMarksStandOut_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addRow("light") << lightTheme();
    QTest::addRow("dark") << darkTheme();
    QTest::addRow("high contrast") << highContrastTheme();
}

void ColoursTest::plotMarksStandOut()
{
    QFETCH(QPalette, theme);
    QApplication::setPalette(theme);
    QApplication::processEvents();
    auto* plot = child<VerloopPlot>(windows->progress(), "Grafiek");
    const QImage image = plot->grab().toImage();
    // The paper is taken from the pixels, as the most common colour in the plot; the marks and the
    // band come from the plot's own colours below.
    const QColor paper = measure(image).background;
    // Read after the theme change, so these are the colours of the new theme.
    const PlotColours& drawn = plot->colours();
    // The lines drawn in the band and on the paper: the curve, P(n) and the band's edges.
    const std::pair<const char*, QColor> marks[]{
        {"curve", drawn.curve}, {"chance", drawn.chance}, {"band edge", drawn.bandEdge}};
    for (const auto& [name, colour] : marks) {
        bool shown = false;
        for (int y = 0; y < image.height() && !shown; ++y)
            for (int x = 0; x < image.width() && !shown; ++x) {
                // The differences in red, green and blue are added up and must stay under 24: 7
                // off in each gives 21 and matches, 8 off in each gives 24 and does not. The first
                // match ends both loops.
                const QColor pixel = image.pixelColor(x, y);
                // Softened edges aside, the line's own colour.
                shown = std::abs(pixel.red() - colour.red()) +
                            std::abs(pixel.green() - colour.green()) +
                            std::abs(pixel.blue() - colour.blue()) <
                        24;
            }
        // Proves that the colour is really drawn; the contrast checks below would otherwise pass
        // for a line that never appears.
        QVERIFY2(shown, name);
        // A line can cross both the paper and the band, so it has to stand out from each.
        for (const QColor& behind : {paper, drawn.band})
            QVERIFY2(colours::contrast(colour, behind) >= colours::kGraphic,
                     qPrintable(QStringLiteral("%1 %2 on %3: %4:1")
                                    .arg(QLatin1String(name), colour.name(), behind.name())
                                    .arg(colours::contrast(colour, behind), 0, 'f', 2)));
    }
}

void ColoursTest::lightThemeKeepsTheDesignedColours()
{
    // Goes through the dark theme first, so that a colour left behind by it would show up in the
    // comparisons below.
    QApplication::setPalette(darkTheme());
    QApplication::processEvents();
    QApplication::setPalette(lightTheme());
    QApplication::processEvents();
    QCOMPARE(measure(region("date")).background, QColor(192, 192, 192));
    QCOMPARE(measure(region("chance")).background, QColor(200, 200, 200));
    // Read from the label's palette and not from pixels: what is checked is the colour the label
    // was given.
    QCOMPARE(child<QLabel>(windows->form, "Labproc")->palette().color(QPalette::WindowText),
             QColor(0, 0, 128));
    // The exact colour of the strongest pixel, so a stroke in any darker colour on this light
    // background would fail.
    QCOMPARE(measure(region("explanation")).strongest, QColor(0, 0, 255));
    QCOMPARE(measure(region("formula")).background, QColor(212, 208, 200));
}

// Creates the application object before the slots run, which initTestCase() relies on when it uses
// qApp.
QTEST_MAIN(ColoursTest)
#include "colours_test.moc"
