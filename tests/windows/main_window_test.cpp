// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/teksten.h"
#include "window_test_support.h"
#include "windows/info/info_window.h"
#include "windows/main/main_window.h"
#include "windows/program/application.h"
#include "windows/scale/zoom.h"
#include "windows/style/fonts.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <memory>
#include <optional>

namespace {

// What a picture paints, played back: its texts with their face and where they stand, and its
// lines, in the picture's own coordinates.
class PaintRecorder : public QPaintDevice {
public:
    // One entry for each text item painted, with position and size after the painter's transform.
    // Entries keep the order of painting, and formulaReadsAsPainted picks pieces by their index,
    // so the order is part of what is tested.
    struct Text {
        QString text;
        bool italic;
        qreal pixelSize;
        QPointF at; // the start of its baseline
    };
    QList<Text> texts;
    QList<QLineF> lines;

    // The base class declares this const, yet a painter needs an engine it can change, which is
    // why engine_ is mutable.
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // Fixed answers, 1000 by 1000 at 96 dots per inch and a pixel ratio of 1, keep the screen the
    // test runs on from changing what is recorded.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        // Qt divides this answer by devicePixelRatioFScale() to get the fractional ratio, so
        // returning the bare factor means a ratio of 1, the same as the case above.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 1000;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features makes QPainter pass its calls on instead of emulating them. That
        // includes transforms: coordinates arrive untransformed, so each drawing method below has
        // to apply transform_ itself.
        explicit Engine(PaintRecorder& recorder)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , recorder_(recorder)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        // QPainter reports a changed state before the next drawing call. Only the transform is
        // kept, since a text item brings its own font and pens and brushes are not recorded. It
        // stays in force until the next change.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                transform_ = state.transform();
        }
        // Pure virtual in QPaintEngine, so it must exist; images in a picture are passed over.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // A stroke comes as a filled outline: a thin one is read as the line along its middle,
        // anything else (the background) is not read.
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
        {
            // The path serves only for its bounding box, so it makes no difference that addPolygon
            // leaves the outline open.
            QPainterPath path;
            path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
            drawPath(path);
        }
        void drawPath(const QPainterPath& path) override
        {
            const QRectF box = transform_.mapRect(path.boundingRect());
            // Measured after the transform, so the limits are in the picture's painted size. A box
            // 40 wide and 1 high passes (1 < 3 and 40 > 3) and becomes a horizontal line through
            // its middle. A background 150 high fails the first test, an empty box of 0 by 0 fails
            // the second, and an upright stroke is not recorded.
            if (box.height() < 3 && box.width() > 3 * box.height())
                recorder_.lines.push_back(
                    QLineF(box.left(), box.center().y(), box.right(), box.center().y()));
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            // QFontInfo gives a size in pixels even for a font set in points, where
            // QFont::pixelSize() would answer -1. Multiplying by m22, the vertical scale, gives
            // the size as painted: 11 pixels under a scale of 1.1 count as 12.1.
            recorder_.texts.push_back({item.text(), item.font().italic(),
                                       QFontInfo(item.font()).pixelSize() * transform_.m22(),
                                       transform_.map(at)});
        }
        void drawLines(const QLineF* lines, int count) override
        {
            // Lines drawn as lines come here and are all kept, whatever their slope or length; the
            // thinness test in drawPath applies to filled shapes only.
            for (int i = 0; i < count; ++i)
                recorder_.lines.push_back(transform_.map(lines[i]));
        }

    private:
        PaintRecorder& recorder_;
        QTransform transform_;
    };
    // The engine only stores the reference to the recorder while it is being constructed, and
    // writes to texts and lines later, during painting.
    mutable Engine engine_{*this};
};

} // namespace

// Drives the main window as a user would, with mouse, keys and clipboard, and compares what it
// shows with the experiment behind it. Qt Test runs the private slots as cases: initTestCase once,
// then init and cleanup around every case and every row of its _data function, so each row starts
// with new windows, 25 persons and no groups drawn. The helpers below find controls by object name
// through form, which init sets, so they work only inside a case. A draw locks the size field
// until "NieuweGroep1" is triggered, and cases that mix the two must keep that order.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithPersonsOneTo25();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void labelsKeepTheirDesignedWidths_data();
    void labelsKeepTheirDesignedWidths();
    void gridsFillTheirControls_data();
    void gridsFillTheirControls();
    void menuBarNamesTheWindowsAndTheZoom();
    void menuBarOpensEachWindow_data();
    void menuBarOpensEachWindow();
    void beeldStepsTheZoom_data();
    void beeldStepsTheZoom();
    void spinButtonSteps_data();
    void spinButtonSteps();
    void typedSizeAppliesAtEveryKeystroke();
    void drawShowsGroupAndLocksSize();
    void drawRepaintsTheGroupGrid();
    void modelsSignalWhatChanged();
    void modelsKeepTheirContract();
    void wideResultStaysBeforeTheGrid();
    void newSizeUnlocksAndKeepsEmphasis();
    void experimentShownAfterEachOperation();
    void ringsOncePerFavourableGroup_data();
    void ringsOncePerFavourableGroup();
    void refusedSizeShowsMessageAndChangesNothing_data();
    void refusedSizeShowsMessageAndChangesNothing();
    void refusedKeyLeavesTheSizeInUseSelected();
    void ctrlCCopiesSelectedChances();
    void ctrlCInGroupGridCopiesOnlyVisibleText();
    void groupGridSelectsNothing();
    void keyboardReachesEveryControlInOrder();
    void focusIsVisible_data();
    void focusIsVisible();
    void everyControlHasAnAccessibleName();
    void qtTextsAreDutch();
    void windowsCarryTheProgramsIcon();
    void infoRestoresAndActivatesItsWindow();
    void closingMainWindowEndsProgram();
    void formulaReadsAsPainted_data();
    void formulaReadsAsPainted();

private:
    template <typename T> T* child(const char* name) const
    {
        return windowTest::child<T>(form, name);
    }
    QTableView* grid(const char* name) const { return child<QTableView>(name); }
    // A cell of the grid's table: row 0 is the header row.
    QString cell(const char* name, int column, int row) const
    {
        // The grid's own rows count from 1 and the model's from 0: cell("GrKans", 1, 13) reads
        // model row 12, column 1. The header row has no model index, so row 0 is asked from
        // headerData.
        const QAbstractItemModel* model = grid(name)->model();
        return row == 0 ? model->headerData(column, Qt::Horizontal).toString()
                        : model->index(row - 1, column).data().toString();
    }
    // A cell's area of the group grid as the user sees it.
    QImage cellPixels(int column, int row) const
    {
        // Rows count from 1 as in cell(), but there is no header case here, so row must be at
        // least 1. grab() renders the view anew, so the image follows the model at the moment of
        // the call.
        QTableView* view = grid("Gr");
        return view->viewport()
            ->grab(view->visualRect(view->model()->index(row - 1, column)))
            .toImage();
    }
    // Reads the grid's two halves as one list of 60: persons 1 to 30 stand in column 0 and 31 to
    // 60 in column 4. Person 45, for instance, is read at column 4, row 15.
    QStringList personNumbers() const
    {
        QStringList numbers;
        for (int p = 1; p <= 60; ++p)
            numbers << cell("Gr", p > 30 ? 4 : 0, p > 30 ? p - 30 : p);
        return numbers;
    }
    // What personNumbers() must give for a group of this size: always 60 entries, blank after the
    // last person, so that numbers left over from a larger group fail the comparison too.
    static QStringList numbersUpTo(int last)
    {
        QStringList numbers;
        for (int p = 1; p <= 60; ++p)
            numbers << (p <= last ? QString::number(p) : QString());
        return numbers;
    }
    QString buttonText() const { return child<QPushButton>("BuAantGr")->text(); }
    void clickDraw() { QTest::mouseClick(child<QPushButton>("BuAantGr"), Qt::LeftButton); }
    // Pasting over the whole selection changes the field's text once, where typing would pass
    // through every shorter number: "61" typed is first 6, then 61. The field must be enabled, so
    // not between a draw and the next "NieuweGroep1".
    void pasteIntoSizeField(const QString& text)
    {
        QLineEdit* field = child<QLineEdit>("EdAantal");
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        QTest::keySequence(field, QKeySequence::SelectAll);
        QTest::keySequence(field, QKeySequence::Paste);
    }
    // The message box a refused size opened, if any; it is closed on return.
    struct Message {
        QString title, text;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };
    // Gives nothing if no box is showing. Everything is copied out before OK is clicked, since the
    // box is gone afterwards, and the wait for its deletion keeps a later call from finding the
    // same box again.
    std::optional<Message> takeMessage()
    {
        auto* box = form->findChild<QMessageBox*>();
        if (!box || !box->isVisible())
            return std::nullopt;
        Message message{box->windowTitle(), box->text(), box->textFormat(), box->icon(),
                        box->standardButtons()};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        // The box deletes itself once closed.
        if (!QTest::qWaitFor([this] { return !form->findChild<QMessageBox*>(); }))
            qWarning("the message box stayed");
        return message;
    }
    QAction* menuCommand(const char* name) const
    {
        QAction* action = form->findChild<QAction*>(QString::fromLatin1(name));
        // A null pointer would only crash at the caller; qFatal ends the whole run with the
        // missing name in the output.
        if (!action)
            qFatal("no menu command %s", name);
        return action;
    }
    // Goes to a control by the Tab key alone, starting from the size field. When a draw has locked
    // that field, setFocus does nothing and the walk starts from wherever the focus is. A failed
    // check here returns only to the calling case, which then runs on although it is already
    // marked as failed.
    void tabTo(const char* name)
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        child<QLineEdit>("EdAantal")->setFocus(Qt::TabFocusReason);
        // The window must be active before this, or there is no focus widget to ask. Ten steps are
        // more than one full round of the six stops, and the limit makes a name that is never
        // reached fail in the comparison below instead of looping forever.
        for (int tabs = 0; tabs < 10 && QApplication::focusWidget()->objectName() != name; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }

    // Holds the windows of the running case. The form below is a plain pointer taken from it, set
    // anew by each init and not to be used after cleanup.
    std::unique_ptr<windowTest::ProgramWindows> windows;
    TForm1* form = nullptr;
    // Counts the rings of the bell that init installs in place of a sound. It starts at 0 for each
    // case, and cases compare the difference around an action.
    int rings = 0;
};

namespace {

// Text is drawn in dark ink on the light cells.
bool hasInk(const QImage& image)
{
    // The grids' backgrounds are greys of 192 and 200, well above the limit of 100, while black
    // text gives 0 and even the dark blue (0, 0, 128) only about 20. One such pixel is enough, so
    // pale, smoothed edges do not matter.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

} // namespace

void MainWindowTest::initTestCase()
{
    // Done once, before init creates the first windows. The default locale is set after it, so the
    // tests run under Dutch number and date rules whatever the machine is set to.
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void MainWindowTest::init()
{
    rings = 0;
    windows = std::make_unique<windowTest::ProgramWindows>();
    form = windows->form;
    // Installed before the window is shown, so no draw in any case can sound the real bell or go
    // uncounted.
    form->setBell(windowTest::countingBell(rings));
    form->show();
    // Geometry, grabs and mouse clicks need a window that is on the screen. If this wait fails, Qt
    // Test skips the case itself.
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void MainWindowTest::cleanup()
{
    windows.reset();
    // The zoom belongs to the whole program and outlives the windows, so a case that changed it
    // would otherwise hand its zoom to the next one.
    Zoom::program().setFactor(1);
}

void MainWindowTest::startsWithPersonsOneTo25()
{
    QCOMPARE(child<QLineEdit>("EdAantal")->text(), QStringLiteral("25"));
    QCOMPARE(personNumbers(), numbersUpTo(25));
    for (int row = 1; row <= 30; ++row) {
        QCOMPARE(cell("Gr", 1, row), QString());
        QCOMPARE(cell("Gr", 2, row), QString());
    }
    // Seven columns: number, "datum" and "gelijk" for persons 1 to 30, an empty column 3 as a gap,
    // then the same three for 31 to 60.
    const QStringList groupHeaders{"", "datum", "gelijk", "", "", "datum", "gelijk"};
    for (int column = 0; column < 7; ++column)
        QCOMPARE(cell("Gr", column, 0), groupHeaders[column]);
    QCOMPARE(cell("GrKans", 0, 0), QStringLiteral("aantal"));
    QCOMPARE(cell("GrKans", 4, 0), QStringLiteral("kans"));
    // The probability table starts at 11 persons and holds 25 rows in two halves, so row 13 stands
    // for 11 + 12 = 23 persons, and the last row of the right half for 36 + 24 = 60.
    QCOMPARE(cell("GrKans", 1, 13), QStringLiteral("50,7 %"));
    QCOMPARE(cell("GrKans", 3, 25), QStringLiteral("60"));
    QCOMPARE(buttonText(), QStringLiteral("Aantal groepen = 0"));
    // Empty, not zero: the results are blank until the first draw, whereas "NieuweGroep1" sets
    // them to zeros, as newSizeUnlocksAndKeepsEmphasis checks.
    for (const char* result : {"Labgun", "Labproc", "Labkans"})
        QCOMPARE(child<QLabel>(result)->text(), QString());
    QVERIFY(child<QRadioButton>("GeluidUit")->isChecked());
    QVERIFY(!child<QRadioButton>("GeluidAan")->isChecked());
    QVERIFY(child<QLineEdit>("EdAantal")->isEnabled());
    QCOMPARE(form->windowTitle(), QStringLiteral("Verjaardagsprlobleem - Quarn"));
}

void MainWindowTest::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Positions are relative to each control's parent. The spin button stands directly against the
    // size field: 8 + 33 = 41, with the same top and height.
    QTest::addRow("size field") << "EdAantal" << QRect(8, 40, 33, 21);
    QTest::addRow("spin button") << "UpDown1" << QRect(41, 40, 15, 21);
    QTest::addRow("group grid") << "Gr" << QRect(192, 0, 290, 530);
    QTest::addRow("draw button") << "BuAantGr" << QRect(8, 128, 137, 25);
    QTest::addRow("probability table") << "GrKans" << QRect(495, 56, 208, 419);
    QTest::addRow("sound option") << "Geluid" << QRect(16, 232, 105, 41);
    QTest::addRow("formula") << "Image1" << QRect(24, 344, 140, 150);
    QTest::addRow("client area") << "client" << QRect(QPoint(0, 0), QSize(727, 560));
}

void MainWindowTest::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // The last row's name, "client", is the object name of the area below the menu bar. It is
    // found like any control but compared by its place in the window and its visible part, not by
    // geometry().
    QWidget* control = form->findChild<QWidget*>(name);
    QVERIFY(control);
    if (name == QLatin1String("client")) {
        // Right below the menu bar, and shown whole, without scroll bars: the window is more
        // than two thirds of this screen, which the toolkit would limit it to.
        QCOMPARE(control->mapTo(form, QPoint()), QPoint(0, form->menuBar()->height()));
        QCOMPARE(control->size(), geometry.size());
        QCOMPARE(control->visibleRegion().boundingRect(), QRect(QPoint(), geometry.size()));
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    QVERIFY(control->isVisible());
}

void MainWindowTest::labelsKeepTheirDesignedWidths_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    const std::pair<const char*, int> labels[]{
        {"Label1", 154},  {"Label2", 82},  {"LbAantgelijk", 124}, {"Lbproc", 131},
        {"Lbresul", 119}, {"Label3", 196}, {"Label4", 208},       {"Label5", 200},
        {"Label8", 109},  {"Label9", 134}, {"Label13", 76}};
    // The installed stand-in as the window uses it, and the two faces it most often is.
    for (const char* face : {"", "Liberation Sans", "DejaVu Sans"}) {
        // The empty face measures the real label in the window. The named faces measure the
        // label's text without showing it, so each can be tested whichever one the window itself
        // uses.
        for (const auto& [name, width] : labels)
            QTest::addRow("%s %s", *face ? face : "window", name) << face << name << width;
    }
}

void MainWindowTest::labelsKeepTheirDesignedWidths()
{
    QFETCH(QString, face);
    QFETCH(QString, name);
    QFETCH(int, width);
    // Skips this one row only; the other faces are still tested.
    if (!face.isEmpty() && !QFontDatabase::families().contains(face))
        QSKIP("face not installed");
    QLabel* label = form->findChild<QLabel*>(name);
    QVERIFY(label);
    // For a designed width of 154 the range is 146 (154 * 95 / 100, rounded down) to 157. The
    // upper limit is the tighter one, because a label that grows can run into its neighbour.
    const int shown =
        face.isEmpty()
            ? label->width()
            : QFontMetrics(fonts::standInForMsSansSerif(face, 11)).horizontalAdvance(label->text());
    // Within a few pixels of the designed width: glyph widths round differently.
    QVERIFY2(shown <= width + 3 && shown >= width * 95 / 100,
             qPrintable(QStringLiteral("%1 pixels wide, designed %2").arg(shown).arg(width)));
}

void MainWindowTest::gridsFillTheirControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pitch");
    QTest::addColumn<QColor>("background");
    QTest::addRow("group grid") << "Gr" << QSize(41, 17) << QColor(192, 192, 192);
    QTest::addRow("probability table") << "GrKans" << QSize(41, 16) << QColor(200, 200, 200);
}

void MainWindowTest::gridsFillTheirControls()
{
    QFETCH(QString, name);
    QFETCH(QSize, pitch);
    QFETCH(QColor, background);
    QTableView* view = grid(qPrintable(name));
    // Painted in the application's own style.
    QCOMPARE(view->style(), QApplication::style());
    const QAbstractItemModel* model = view->model();
    for (int column = 0; column < model->columnCount(); ++column)
        QCOMPARE(view->columnWidth(column), pitch.width());
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(view->rowHeight(row), pitch.height());
    QCOMPARE(view->horizontalHeader()->height(), pitch.height());
    QCOMPARE(view->frameWidth(), 1);
    // The header row and all rows stand inside the frame, leaving at most a pixel over.
    const QSize table(pitch.width() * model->columnCount(),
                      pitch.height() * (model->rowCount() + 1));
    // The group grid works out at 7 * 41 = 287 by 31 * 17 = 527; with the frame's pixel on each
    // side that is 289 by 529 in a control of 290 by 530, so 1 by 1 is over. Two pixels less room
    // would bring a scroll bar or cut off the last line. The probability table, 5 * 41 by 26 * 16,
    // also leaves 1 by 1 of its 208 by 419.
    const QSize spare = view->size() - table - QSize(2, 2);
    QVERIFY2(spare.width() >= 0 && spare.width() <= 1 && spare.height() >= 0 && spare.height() <= 1,
             qPrintable(QStringLiteral("%1 x %2 over").arg(spare.width()).arg(spare.height())));
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());

    // The last cell is painted whole: its background inside, a grid line below and beside it.
    const QModelIndex last = model->index(model->rowCount() - 1, model->columnCount() - 1);
    const QRect lastCell = view->visualRect(last);
    // visualRect leaves out the grid line, which runs along the first pixel right of and below the
    // cell. The rectangle is made one pixel larger on those sides so that the line, too, must lie
    // within the viewport.
    QVERIFY(view->viewport()->rect().contains(lastCell.adjusted(0, 0, 1, 1)));
    const QImage pixels = view->viewport()->grab().toImage();
    // The image counts device pixels; the grid line is one device-independent pixel wide.
    const qreal scale = pixels.devicePixelRatio();
    // Takes a point in widget coordinates and reads the image at device pixels: with a ratio of 2,
    // the point (20, 8) is read at (40, 16).
    const auto at = [&](int x, int y) {
        return pixels.pixelColor(QPointF(x, y).toPoint() * scale);
    };
    QCOMPARE(at(lastCell.center().x(), lastCell.center().y()), background);
    QVERIFY(at(lastCell.center().x(), lastCell.bottom() + 1) != background);
    QVERIFY(at(lastCell.right() + 1, lastCell.center().y()) != background);
}

void MainWindowTest::menuBarNamesTheWindowsAndTheZoom()
{
    const QList<QAction*> bar = form->menuBar()->actions();
    QStringList titles;
    QStringList names;
    for (QAction* item : bar) {
        // The ampersand marks the access key and is not shown, so it is removed before comparing;
        // the spaces in "Nieuw  Aantal Personen " do count.
        titles << item->text().remove(u'&');
        names << item->objectName();
    }
    // The layout's two commands first, exactly as they stand; then the program's other windows,
    // as the page's bar names them, and the zoom.
    QCOMPARE(titles.mid(0, 6), QStringList({"INFO", "Nieuw  Aantal Personen ", "Verloop tonen",
                                            "Klasresultaat", "Verder onderzoeken", "Beeld"}));
    QCOMPARE(names.mid(0, 2), QStringList({"INFO1", "NieuweGroep1"}));
    // The first five open something directly when chosen; only "Beeld" drops down a menu.
    for (int item = 0; item < 5; ++item)
        QVERIFY(!bar[item]->menu());
    const QMenu* beeld = bar[5]->menu();
    QVERIFY(beeld);
    QStringList commands;
    QStringList keys;
    for (QAction* command : beeld->actions()) {
        commands << command->text();
        keys << command->shortcut().toString(QKeySequence::NativeText);
    }
    QCOMPARE(commands,
             QStringList({"Groter", "Kleiner", "Ware grootte", "Passend voor dit scherm"}));
    // A menu shows each command's shortcut beside it.
    QCOMPARE(keys, QStringList({"Ctrl++", "Ctrl+-", "Ctrl+0", ""}));
}

void MainWindowTest::menuBarOpensEachWindow_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("byKeyboard"); // Alt and the arrow keys, else the pointer
    struct Item {
        const char* title;
        const char* window;
        const char* shortcut;
    };
    // Three windows, each reached both ways, make six rows. The shortcut column serves twice: as
    // the tool tip's text and as the key the command itself must carry.
    for (const bool byKeyboard : {false, true}) {
        for (const Item item :
             {Item{"Verloop tonen", "Form3", "Ctrl+G"}, Item{"Klasresultaat", "Form4", "Ctrl+K"},
              Item{"Verder onderzoeken", "Form5", "Ctrl+E"}})
            QTest::addRow("%s %s", item.title, byKeyboard ? "by keyboard" : "by pointer")
                << QString::fromLatin1(item.title) << QString::fromLatin1(item.window)
                << QString::fromLatin1(item.shortcut) << byKeyboard;
    }
}

void MainWindowTest::menuBarOpensEachWindow()
{
    QFETCH(QString, title);
    QFETCH(QString, window);
    QFETCH(QString, shortcut);
    QFETCH(bool, byKeyboard);
    QMenuBar* bar = form->menuBar();
    const QList<QAction*> items = bar->actions();
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&title](QAction* action) { return action->text() == title; });
    QVERIFY(item != items.end());
    const QPoint at = bar->actionGeometry(*item).center();
    // Its shortcut shown as soon as the pointer or the keyboard comes to it.
    if (byKeyboard) {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Pressing and releasing Alt hands the keyboard to the menu bar and makes an item active.
        // The loop counts on that being the first: "Verloop tonen" is at index 2 and takes two
        // steps to the right. The comparison after it confirms the arrival before Return is
        // pressed.
        QTest::keyClick(form, Qt::Key_Alt);
        QTRY_VERIFY(bar->activeAction());
        for (int step = 0; step < item - items.begin(); ++step)
            QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->activeAction(), *item);
    } else {
        // The move is sent straight to the bar, with no button held, so the test does not depend
        // on where the machine's pointer happens to be.
        QMouseEvent pointer(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(bar, &pointer);
    }
    // A tool tip may appear with a delay, so this waits for it. It must be read before the item is
    // chosen, since that opens another window.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), shortcut);
    if (byKeyboard)
        QTest::keyClick(bar, Qt::Key_Return);
    else
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    QWidget* opened = nullptr;
    // Top-level widgets include hidden windows, so having the right name is not enough; the window
    // must also be visible.
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->objectName() == window && shown->isVisible())
            opened = shown;
    }
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    // The same key as the window's command.
    QCOMPARE((*item)->shortcut().toString(QKeySequence::NativeText), shortcut);
}

void MainWindowTest::beeldStepsTheZoom_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<double>("zoom");
    // From 1.0, each step is a tenth: "Groter" gives 1.1 and "Kleiner" twice gives 0.9, then 0.8.
    // Floating-point steps may not land exactly on 0.8, but QCOMPARE allows for the tiny
    // difference.
    QTest::addRow("Groter") << QStringList{"Groter"} << 1.1;
    QTest::addRow("Kleiner twice") << QStringList{"Kleiner", "Kleiner"} << 0.8;
    QTest::addRow("Groter, then Ware grootte") << QStringList{"Groter", "Ware grootte"} << 1.0;
}

void MainWindowTest::beeldStepsTheZoom()
{
    QFETCH(QStringList, commands);
    QFETCH(double, zoom);
    const QMenu* beeld = child<QMenu>("Beeld");
    for (const QString& command : commands) {
        for (QAction* action : beeld->actions()) {
            if (action->text() == command)
                action->trigger();
        }
    }
    // The program's shared zoom and the one the window has taken over must agree; checking only
    // the first would miss a window that did not follow.
    QCOMPARE(Zoom::program().factor(), zoom);
    QCOMPARE(form->zoom(), zoom);
}

void MainWindowTest::spinButtonSteps_data()
{
    // An empty value leaves the field alone, so the steps start from 25. The arrows keep to 11 to
    // 60, but a typed size may be lower: 5 is accepted, and one step up then goes to 11, not 6. 70
    // is refused, so one step down goes from the 25 in use to 24.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how"); // "click" on the arrows, or "key" in the field
    QTest::addColumn<int>("steps");   // positive: up, negative: down
    QTest::addColumn<QString>("shown");
    QTest::addRow("up from the start") << ""
                                       << "click" << 1 << "26";
    QTest::addRow("down from the start") << ""
                                         << "click" << -2 << "23";
    QTest::addRow("arrow keys in the field") << ""
                                             << "key" << 3 << "28";
    QTest::addRow("up at sixty stays") << "60"
                                       << "click" << 1 << "60";
    QTest::addRow("down at eleven stays") << "11"
                                          << "key" << -1 << "11";
    QTest::addRow("from the typed number") << "30"
                                           << "click" << 1 << "31";
    QTest::addRow("typed below the range, up") << "5"
                                               << "click" << 1 << "11";
    QTest::addRow("refused above the range, down from the size in use") << "70"
                                                                        << "key" << -1 << "24";
}

void MainWindowTest::spinButtonSteps()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(int, steps);
    QFETCH(QString, shown);
    QLineEdit* field = child<QLineEdit>("EdAantal");
    if (!typed.isEmpty()) {
        pasteIntoSizeField(typed);
        // The answer is not needed, as only the row with 70 opens a box. It must be closed all the
        // same, because it is modal and would keep the clicks and keys below from the window.
        takeMessage(); // a size above the grid's is refused, and the field shows the size in use
    }
    QToolButton* arrow = nullptr;
    for (QToolButton* button : child<QWidget>("UpDown1")->findChildren<QToolButton*>())
        if (button->arrowType() == (steps > 0 ? Qt::UpArrow : Qt::DownArrow))
            arrow = button;
    QVERIFY(arrow);
    // Clicking an arrow leaves the focus where it was, and Tab does not stop at the arrows but at
    // "UpDown1", which holds them.
    QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
    for (int i = 0; i < std::abs(steps); ++i) {
        if (how == QLatin1String("key"))
            QTest::keyClick(field, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        else
            QTest::mouseClick(arrow, Qt::LeftButton);
    }
    // The field, the experiment and the grid must all show the same size after stepping, not just
    // the field.
    QCOMPARE(field->text(), shown);
    QCOMPARE(form->experiment().Aantal(), shown.toInt());
    QCOMPARE(personNumbers(), numbersUpTo(shown.toInt()));
}

void MainWindowTest::typedSizeAppliesAtEveryKeystroke()
{
    QLineEdit* field = child<QLineEdit>("EdAantal");
    field->setFocus();
    QTest::keySequence(field, QKeySequence::SelectAll);
    QTest::keyClick(field, Qt::Key_Backspace);
    // An empty field keeps the size.
    QCOMPARE(form->experiment().Aantal(), 25);
    QCOMPARE(personNumbers(), numbersUpTo(25));
    // Each key counts at once: 4 makes a group of 4, and the 0 after it one of 40, with no Enter
    // in between.
    QTest::keyClick(field, Qt::Key_4);
    QCOMPARE(personNumbers(), numbersUpTo(4));
    QTest::keyClick(field, Qt::Key_0);
    QCOMPARE(personNumbers(), numbersUpTo(40));
}

void MainWindowTest::drawShowsGroupAndLocksSize()
{
    pasteIntoSizeField(QStringLiteral("23"));
    clickDraw();
    // Seed 0: the first group of 23 has no shared birthday, the next two have.
    QCOMPARE(buttonText(), QStringLiteral("Aantal groepen = 1"));
    QCOMPARE(child<QLabel>("Labgun")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>("Labproc")->text(), QStringLiteral("0,0 %"));
    QCOMPARE(child<QLabel>("Labkans")->text(), QStringLiteral("50,7 %"));
    QCOMPARE(cell("Gr", 1, 1), QStringLiteral("1 jan"));
    clickDraw();
    clickDraw();
    // Three groups, two of them with a shared birthday: 2 / 3 is shown as 66,7 %. "Labkans" holds
    // the calculated chance for 23 persons, the same 50,7 % as in the probability table.
    QCOMPARE(child<QLabel>("Labgun")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLabel>("Labproc")->text(), QStringLiteral("66,7 %"));
    QVERIFY(!child<QLineEdit>("EdAantal")->isEnabled());
    QVERIFY(!child<QWidget>("UpDown1")->isEnabled());
    for (const char* result : {"Labgun", "Labproc", "Labkans"}) {
        QLabel* label = child<QLabel>(result);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    // The last group drawn has a shared birthday, so at least two persons carry the mark. Looking
    // at the left half is enough, since all 23 persons stand in rows 1 to 30.
    int markers = 0;
    for (int row = 1; row <= 30; ++row)
        markers += cell("Gr", 2, row).endsWith(QStringLiteral("***"));
    QVERIFY(markers >= 2);
}

void MainWindowTest::drawRepaintsTheGroupGrid()
{
    // Person 1's date and person 26's, who is not in the group.
    const QImage dateBefore = cellPixels(1, 1);
    const QImage outsideBefore = cellPixels(1, 26);
    // Without this check, ink found after the draw could have been there before it.
    QVERIFY(!hasInk(dateBefore));
    clickDraw();
    QApplication::processEvents();
    const QImage dateAfter = cellPixels(1, 1);
    QVERIFY(dateAfter != dateBefore);
    QVERIFY(hasInk(dateAfter));
    // Persons 26 to 30 share the left half with the group, and a draw must leave their rows
    // exactly as they were.
    QCOMPARE(cellPixels(1, 26), outsideBefore);
    // The person numbers were there from the start.
    QVERIFY(hasInk(cellPixels(0, 1)));
}

void MainWindowTest::modelsSignalWhatChanged()
{
    const QAbstractItemModel* model = grid("Gr")->model();
    // All texts in one flat list, row by row. With 7 columns, entry 15 is row 15 / 7 = 2, column
    // 15 % 7 = 1, which is how the loop below finds the cell again.
    const auto snapshot = [model] {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->index(row, column).data().toString();
        return texts;
    };
    // The order matters: the draw locks the size field, and only "new size" unlocks it for the
    // paste that follows.
    for (const char* operation : {"draw", "new size", "typed size"}) {
        const QStringList before = snapshot();
        // A new spy for each operation, so a signal from an earlier one cannot pass for this
        // one's.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        if (operation == std::string_view("draw"))
            clickDraw();
        else if (operation == std::string_view("new size"))
            menuCommand("NieuweGroep1")->trigger();
        else
            pasteIntoSizeField(QStringLiteral("41"));
        const QStringList after = snapshot();
        // If nothing had changed, the loop below would have nothing to check and would pass
        // without testing the signals.
        QVERIFY2(before != after, operation);
        for (int i = 0; i < after.size(); ++i) {
            if (before[i] == after[i])
                continue;
            const QModelIndex index =
                model->index(i / model->columnCount(), i % model->columnCount());
            bool covered = false;
            for (const QList<QVariant>& signal : changed) {
                const QItemSelectionRange range(signal[0].toModelIndex(), signal[1].toModelIndex());
                const auto roles = signal[2].value<QList<int>>();
                // A changed cell counts as announced when some signal's range contains it and its
                // roles include the text. In Qt an empty list of roles means that all of them may
                // have changed.
                covered |=
                    range.contains(index) && (roles.isEmpty() || roles.contains(Qt::DisplayRole));
            }
            QVERIFY2(covered, qPrintable(QStringLiteral("%1: cell %2, %3 changed unsignalled")
                                             .arg(operation)
                                             .arg(index.column())
                                             .arg(index.row())));
        }
    }
}

void MainWindowTest::modelsKeepTheirContract()
{
    // The testers watch the models as long as they live, checking them at once and again at each
    // signal. The operations below just give them something to watch: a draw, a reset that unlocks
    // the size, the largest size, and a draw with all 60 persons.
    QAbstractItemModelTester groupTester(grid("Gr")->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester chanceTester(grid("GrKans")->model(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    clickDraw();
    menuCommand("NieuweGroep1")->trigger();
    pasteIntoSizeField(QStringLiteral("60"));
    clickDraw();
}

void MainWindowTest::wideResultStaysBeforeTheGrid()
{
    pasteIntoSizeField(QStringLiteral("60"));
    clickDraw();
    QLabel* percentage = child<QLabel>("Labproc");
    // Seed 0: the first group of 60 shares a birthday.
    QCOMPARE(percentage->text(), QStringLiteral("100,0 %"));
    QVERIFY(percentage->font().bold());
    for (const char* result : {"Labgun", "Labproc", "Labkans"}) {
        QLabel* label = child<QLabel>(result);
        QVERIFY2(label->geometry().right() < child<QWidget>("Gr")->x(), result);
        // All of the text is shown.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                 result);
    }
}

void MainWindowTest::newSizeUnlocksAndKeepsEmphasis()
{
    clickDraw();
    menuCommand("NieuweGroep1")->trigger();
    QCOMPARE(buttonText(), QStringLiteral("Aantal groepen = 0"));
    // After a reset the results show zeros and stay bold; they do not go back to the blank labels
    // of the start.
    QCOMPARE(child<QLabel>("Labgun")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>("Labproc")->text(), QStringLiteral("0,0 %"));
    QCOMPARE(child<QLabel>("Labkans")->text(), QStringLiteral("0,0 %"));
    QVERIFY(child<QLineEdit>("EdAantal")->isEnabled());
    QVERIFY(child<QWidget>("UpDown1")->isEnabled());
    QVERIFY(child<QLabel>("Labgun")->font().bold());
    QCOMPARE(personNumbers(), numbersUpTo(25));
    QCOMPARE(cell("Gr", 1, 1), QString());
    // The unlocked field takes a new size again.
    QTest::keyClick(child<QLineEdit>("EdAantal"), Qt::Key_Up);
    QCOMPARE(personNumbers(), numbersUpTo(26));
}

void MainWindowTest::experimentShownAfterEachOperation()
{
    QSignalSpy shown(form, &TForm1::experimentShown);
    clickDraw();
    // Exactly one signal for each operation: none missing, and none twice. For the paste this
    // relies on the text changing in a single step.
    QCOMPARE(shown.size(), 1);
    menuCommand("NieuweGroep1")->trigger();
    QCOMPARE(shown.size(), 2);
    pasteIntoSizeField(QStringLiteral("30"));
    QCOMPARE(shown.size(), 3);
    // A refused size shows nothing new.
    pasteIntoSizeField(QStringLiteral("abc"));
    QVERIFY(takeMessage());
    QCOMPARE(shown.size(), 3);
}

void MainWindowTest::ringsOncePerFavourableGroup_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addRow("aan") << true;
    QTest::addRow("uit") << false;
}

void MainWindowTest::ringsOncePerFavourableGroup()
{
    // "GeluidUit" is already chosen at the start, so in that row the click changes nothing.
    QFETCH(bool, soundOn);
    QTest::mouseClick(child<QRadioButton>(soundOn ? "GeluidAan" : "GeluidUit"), Qt::LeftButton);
    int favourable = 0;
    int plain = 0;
    for (int draw = 0; draw < 20; ++draw) {
        const int before = rings;
        clickDraw();
        // The window does not say directly whether a group had a shared birthday, so it is read
        // from the counter: if it goes from 2 to 3, this group had one and the bell must have rung
        // once, provided the sound is on.
        const bool shared = form->experiment().AantGunstig() > favourable;
        favourable += shared;
        plain += !shared;
        QCOMPARE(rings - before, soundOn && shared ? 1 : 0);
    }
    // Guards the loop itself: the twenty draws must have included both kinds of group, or one of
    // the two rules would have gone untested.
    QVERIFY(favourable > 0 && plain > 0);
    // Switching the sound touches no counter.
    QTest::mouseClick(child<QRadioButton>(soundOn ? "GeluidUit" : "GeluidAan"), Qt::LeftButton);
    QCOMPARE(buttonText(), QStringLiteral("Aantal groepen = 20"));
}

void MainWindowTest::refusedSizeShowsMessageAndChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Text that is not a number stays in the field for the user to correct, while a number above
    // 60 is replaced by the size in use, here the 30 that the case sets first.
    QTest::addColumn<QString>("shown"); // in the field after OK
    QTest::addRow("letters") << "abc"
                             << "'abc' is not a valid integer value."
                             << "abc";
    QTest::addRow("markup stays text") << "<b>x</b>"
                                       << "'<b>x</b>' is not a valid integer value."
                                       << "<b>x</b>";
    // A number the grid has no room for gives way to the size in use.
    QTest::addRow("above the grid")
        << "61"
        << "'61' is geen geldig aantal personen: kies een aantal van 0 tot en met 60."
        << "30";
    // Ten digits a thousand times over. That does not fit an integer, so it gets the message for
    // invalid numbers, not the one about the range, and the message must carry all of it uncut.
    const QString longNumber = QStringLiteral("1234567890").repeated(1000);
    QTest::addRow("ten thousand digits")
        << longNumber << "'" + longNumber + "' is not a valid integer value." << longNumber;
}

void MainWindowTest::refusedSizeShowsMessageAndChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // A size other than the 25 of the start shows that a refusal keeps the size in use and does
    // not go back to the first one.
    pasteIntoSizeField(QStringLiteral("30"));
    // The box opens without holding up the code that set the text.
    pasteIntoSizeField(typed);
    // Reached while the box is still open, which shows that the paste returned without waiting for
    // an answer. The box is modal, so the window takes no input until it is closed.
    QCOMPARE(QApplication::activeModalWidget(), form->findChild<QMessageBox*>());
    const std::optional<Message> seen = takeMessage();
    QVERIFY(seen);
    QCOMPARE(seen->text, message);
    // As plain text, "<b>x</b>" appears letter by letter; any other format could show a bold x and
    // hide what was typed.
    QCOMPARE(seen->format, Qt::PlainText);
    QCOMPARE(seen->icon, QMessageBox::Critical);
    QCOMPARE(seen->title, QStringLiteral("Verjaardagsprobleem"));
    QCOMPARE(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(child<QLineEdit>("EdAantal")->text(), shown);
    QCOMPARE(form->experiment().Aantal(), 30);
    QCOMPARE(personNumbers(), numbersUpTo(30));
    // The window works on.
    clickDraw();
    QCOMPARE(buttonText(), QStringLiteral("Aantal groepen = 1"));
}

void MainWindowTest::refusedKeyLeavesTheSizeInUseSelected()
{
    // 6 is taken at the first key, 61 is refused at the second: the field shows what counts.
    QLineEdit* field = child<QLineEdit>("EdAantal");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("61"));
    QVERIFY(takeMessage());
    QCOMPARE(form->experiment().Aantal(), 6);
    QCOMPARE(field->text(), QStringLiteral("6"));
    // The selection is what makes the next key work: without it a 4 would turn the 6 into 64,
    // which would be refused again.
    QCOMPARE(field->selectedText(), QStringLiteral("6"));
    // The next key replaces it.
    QTest::keyClicks(field, QStringLiteral("4"));
    QCOMPARE(form->experiment().Aantal(), 4);
}

void MainWindowTest::ctrlCCopiesSelectedChances()
{
    QTableView* table = grid("GrKans");
    const QPoint from = table->visualRect(table->model()->index(0, 0)).center();
    const QPoint to = table->visualRect(table->model()->index(1, 1)).center();
    // A click and a Shift-click at opposite corners select a block of two rows by two columns. It
    // is copied with a tab between columns and a line end after every row, the last one included.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, to);
    // Emptied first, so that text left on the clipboard cannot pass for a copy.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(table, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("11\t14,1 %\n12\t16,7 %\n"));
}

void MainWindowTest::ctrlCInGroupGridCopiesOnlyVisibleText()
{
    // Before a draw the date cells are empty, and there would be nothing to copy.
    clickDraw();
    QTableView* view = grid("Gr");
    tabTo("Gr");
    // The first person's number is current; one to the right is the date.
    QTest::keyClick(view, Qt::Key_Right);
    QGuiApplication::clipboard()->setText(QStringLiteral("eerder gekopieerd"));
    QTest::keySequence(view, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), cell("Gr", 1, 1));
    // An empty cell copies nothing, and what was copied before stays.
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    // Column 3 is the gap between the two halves and never holds text, which makes it a sure
    // example of an empty cell.
    QCOMPARE(view->currentIndex().column(), 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("eerder gekopieerd"));
    QTest::keySequence(view, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("eerder gekopieerd"));
}

void MainWindowTest::groupGridSelectsNothing()
{
    QTableView* view = grid("Gr");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(3, 0)).center());
    // The group grid has a current cell but no selection, which is why copying there takes the
    // current cell's text alone, unlike the block in the probability table.
    QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(!(view->model()->index(3, 0).flags() & Qt::ItemIsEditable));
}

void MainWindowTest::keyboardReachesEveryControlInOrder()
{
    tabTo("EdAantal");
    // As laid out: the left column from the top, into the sound option at its chosen item, then
    // the group grid and the probability table, and round again.
    const QStringList expected{"UpDown1", "BuAantGr", "GeluidUit", "Gr", "GrKans", "EdAantal"};
    for (const QString& next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // The arrow keys choose the other item, which Tab then enters at.
    tabTo("GeluidUit");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QVERIFY(child<QRadioButton>("GeluidAan")->isChecked());
    tabTo("EdAantal");
    // Three stops on from the size field: "UpDown1", "BuAantGr", and then the option, entered at
    // the item chosen just now.
    for (int tab = 0; tab < 3; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("GeluidAan"));
    // The other item is passed over both ways: one stop for the option.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Gr"));
    // Going back, Tab arrives as Key_Backtab with Shift held, as a real keyboard sends it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("GeluidAan"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BuAantGr"));
    // Chosen back, "uit" is the stop again, whichever way Tab comes in.
    tabTo("GeluidAan");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(child<QRadioButton>("GeluidUit")->isChecked());
    tabTo("BuAantGr");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("GeluidUit"));
    // Tabbing into a grid makes a cell current, never the header.
    tabTo("Gr");
    QCOMPARE(grid("Gr")->currentIndex(), grid("Gr")->model()->index(0, 0));
    // Space, Return and Enter on the focused draw button draw; Alt+N starts over.
    tabTo("BuAantGr");
    QPushButton* draw = child<QPushButton>("BuAantGr");
    QTest::keyClick(draw, Qt::Key_Space);
    QTest::keyClick(draw, Qt::Key_Return);
    QTest::keyClick(draw, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(buttonText(), QStringLiteral("Aantal groepen = 3"));
    // Sent to the window, not to the button that has the focus: the key must work wherever the
    // focus is.
    QTest::keyClick(form, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(buttonText(), QStringLiteral("Aantal groepen = 0"));
}

void MainWindowTest::focusIsVisible_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("group grid") << "Gr";
    QTest::addRow("probability table") << "GrKans";
    QTest::addRow("spin button") << "UpDown1";
    QTest::addRow("draw button") << "BuAantGr";
    QTest::addRow("size field") << "EdAantal";
    QTest::addRow("sound option") << "GeluidUit";
}

void MainWindowTest::focusIsVisible()
{
    QFETCH(QString, name);
    QWidget* control = child<QWidget>(qPrintable(name));
    // The walk has to start somewhere other than the control under test, so that the first picture
    // shows it without focus. The size field is the usual start and therefore needs another one
    // itself.
    tabTo(name == QLatin1String("EdAantal") ? "UpDown1" : "EdAantal");
    const QImage unfocused = control->grab().toImage();
    tabTo(qPrintable(name));
    QCOMPARE(QApplication::focusWidget(), control);
    // Nothing but the focus differs between the two pictures, so any difference is what the user
    // sees of it.
    QVERIFY(control->grab().toImage() != unfocused);
}

void MainWindowTest::everyControlHasAnAccessibleName()
{
    // The three result labels are blank at this point, so their own text cannot serve as a name: a
    // screen reader must be able to say what they are before the first draw.
    for (const char* name : {"EdAantal", "UpDown1", "Gr", "BuAantGr", "GrKans", "Geluid",
                             "GeluidAan", "GeluidUit", "Labgun", "Labproc", "Labkans", "Image1"}) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(child<QWidget>(name));
        QVERIFY2(accessible, name);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
    }
}

void MainWindowTest::qtTextsAreDutch()
{
    // The menu a right click in the size field opens, whatever the machine's language.
    const std::unique_ptr<QMenu> menu(child<QLineEdit>("EdAantal")->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text().remove(u'&').section(u'\t', 0, 0);
    QVERIFY2(texts.contains(QStringLiteral("Ongedaan maken")), qPrintable(texts.join(", ")));
    QVERIFY2(texts.contains(QStringLiteral("Plakken")), qPrintable(texts.join(", ")));
}

void MainWindowTest::windowsCarryTheProgramsIcon()
{
    // In every size the desktop asks for, once the window has been painted.
    QTRY_VERIFY(!form->windowIcon().isNull());
    const QList<QSize> sizes = form->windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

void MainWindowTest::infoRestoresAndActivatesItsWindow()
{
    menuCommand("INFO1")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(windows->info));
    windows->info->showMinimized();
    QTRY_VERIFY(windows->info->isMinimized());
    // The main window is made active in between, so that the information window's activation below
    // can only come from the second command.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));

    menuCommand("INFO1")->trigger();
    // The same command now has to bring back a minimized window, not just show a hidden one.
    QVERIFY(!windows->info->isMinimized());
    QVERIFY(windows->info->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(windows->info));
    // Not modal: the main window keeps working.
    clickDraw();
    QCOMPARE(buttonText(), QStringLiteral("Aantal groepen = 1"));
}

void MainWindowTest::closingMainWindowEndsProgram()
{
    menuCommand("INFO1")->trigger();
    QVERIFY(windows->info->isVisible());
    // The program's own event loop must end when the main window closes, the information
    // window still open; a watchdog ends it otherwise with another code.
    QCOMPARE(windowTest::exitCodeAfterClosing(form), 0);
}

// The formula as a student reads it: P(n) = 1 − V(n,365) / 365^n met V(n,365) = 365! / (365 − n)!,
// its variables in italics, the scripts raised and lowered beside their V, each fraction's
// numerator over its bar and denominator under it.
void MainWindowTest::formulaReadsAsPainted_data()
{
    // The same reading must hold whether the picture was made beforehand or painted by the
    // program: the first row leaves the label alone, the other two force a new recording by
    // changing its size or colours.
    QTest::addColumn<QString>("look");
    QTest::addRow("as made before, at the designed size") << "designed";
    QTest::addRow("painted anew, zoomed") << "zoomed";
    QTest::addRow("painted anew, in a dark theme") << "dark";
}

void MainWindowTest::formulaReadsAsPainted()
{
    QFETCH(QString, look);
    auto* formula = child<QLabel>("Image1");
    // The label gets its picture only after the window is shown, so there may be none yet at this
    // point.
    QTRY_VERIFY(formula->picture().size() > 0);
    const auto data = [formula] {
        const QPicture picture = formula->picture();
        // The bytes are copied, since they belong to the local picture, which is gone when the
        // function returns.
        return QByteArray(picture.data(), picture.size());
    };
    const QByteArray shipped = data();
    if (look == QLatin1String("zoomed")) {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_Plus, Qt::ControlModifier);
        // One step of zoom makes the designed width of 140 about 154. The wait matters because the
        // new picture depends on the label's new size.
        QTRY_VERIFY(formula->width() > 140);
    } else if (look == QLatin1String("dark")) {
        QPalette dark = formula->palette();
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, Qt::white);
        formula->setPalette(dark);
    }
    // Recorded anew when next painted, for another size or look.
    formula->update();
    // update() only asks for a repaint, which happens later in the event loop, so the new
    // recording has to be waited for. Reading at once could test the old picture again.
    if (look != QLatin1String("designed"))
        QTRY_VERIFY(data() != shipped);
    PaintRecorder recorded;
    {
        // The inner block ends the painter before the recording is read and before its paint
        // device goes away.
        QPainter painter(&recorded);
        formula->picture().play(&painter);
    }
    QStringList read;
    // Italic pieces are wrapped in tags, so a single comparison checks texts, faces and order
    // together.
    for (const PaintRecorder::Text& text : recorded.texts)
        read << (text.italic ? QStringLiteral("<i>%1</i>").arg(text.text) : text.text);
    QCOMPARE(read, QStringList({"<i>P</i>", "(", "<i>n</i>", ") = 1 \u2212 ", "<i>V</i>",
                                "<i>n</i>", "365", "365", "<i>n</i>", "met", "<i>V</i>", "<i>n</i>",
                                "365", " = ", "365!", "(365 \u2212 ", "<i>n</i>", ")!"}));
    // The comparison above has fixed all 18 pieces, so an index is always in range: 0 to 3 are
    // "P(n) = 1 −", 4 to 6 the first V with its scripts, 7 and 8 the 365 and its power, 9 "met",
    // 10 to 12 the second V, 13 the "=", and 14 to 17 the factorials.
    const auto text = [&recorded](int index) { return recorded.texts.at(index); };
    // A text's y is its baseline and grows downwards, so in the checks below a smaller y is higher
    // on the page.
    const qreal firstLine = text(0).at.y();
    const qreal lastLine = text(10).at.y();
    QVERIFY(text(9).at.y() > firstLine && text(9).at.y() < lastLine);
    // One baseline per line, the pieces left to right.
    for (int i : {1, 2, 3})
        QCOMPARE(text(i).at.y(), firstLine);
    for (int i = 1; i < 4; ++i)
        QVERIFY(text(i).at.x() > text(i - 1).at.x());
    // V's scripts: n raised, 365 lowered, in one column after V, smaller than V.
    for (const int v : {4, 10}) {
        // Each V is followed by its raised n and then by its lowered 365, so with V at 4 they are
        // pieces 5 and 6, and with V at 10 pieces 11 and 12.
        const PaintRecorder::Text& above = text(v + 1);
        const PaintRecorder::Text& below = text(v + 2);
        QVERIFY(above.at.y() < text(v).at.y() && below.at.y() > text(v).at.y());
        QCOMPARE(above.at.x(), below.at.x());
        QVERIFY(above.at.x() > text(v).at.x());
        QVERIFY(above.pixelSize < text(v).pixelSize);
    }
    // 365 to the power n.
    QVERIFY(text(8).at.y() < text(7).at.y() && text(8).at.x() > text(7).at.x());
    // Two fraction bars: V(n,365) over 365^n after "1 −", 365! over (365 − n)! after "=".
    QCOMPARE(recorded.lines.size(), 2);
    // Each piece must start between the ends of the bar, with half a pixel to spare on the left
    // for rounding. A numerator only needs its baseline above the bar. A denominator's letters
    // rise from their baseline, so it must lie more than half their size below: with 11 pixel
    // letters and a bar at 50, below 55.5.
    const auto fraction = [&](const QLineF& bar, QList<int> numerator, QList<int> denominator) {
        QCOMPARE(bar.y1(), bar.y2());
        for (const int i : numerator)
            QVERIFY2(text(i).at.y() < bar.y1() && text(i).at.x() >= bar.x1() - 0.5 &&
                         text(i).at.x() < bar.x2(),
                     qPrintable(text(i).text));
        for (const int i : denominator)
            QVERIFY2(text(i).at.y() > bar.y1() + text(i).pixelSize / 2 &&
                         text(i).at.x() >= bar.x1() - 0.5 && text(i).at.x() < bar.x2(),
                     qPrintable(text(i).text));
    };
    fraction(recorded.lines[0], {4, 5, 6}, {7, 8});
    QVERIFY(recorded.lines[0].x1() > text(3).at.x());
    // The bar stands a little above the first line's baseline, at the height of the minus sign
    // before it, and not on the baseline or above the letters.
    QVERIFY(recorded.lines[0].y1() < firstLine && recorded.lines[0].y1() > firstLine - 10);
    fraction(recorded.lines[1], {14}, {15, 16, 17});
    QVERIFY(recorded.lines[1].x1() > text(13).at.x());
    // All of it within the painted area.
    for (const PaintRecorder::Text& piece : recorded.texts)
        QVERIFY(formula->rect().contains(piece.at.toPoint()));
}

// Supplies main() with a QApplication, which the widgets need and which initTestCase reaches
// through qApp. The include after it brings in the code moc generates, needed because a class with
// Q_OBJECT is defined in this source file itself.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
