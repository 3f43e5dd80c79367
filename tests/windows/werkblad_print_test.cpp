// SPDX-License-Identifier: GPL-3.0-or-later
// The students' worksheet on paper from the desktop program: printed to a PDF file, it is one A4
// page whose text (read with pdftotext, of poppler-utils) carries the student's own numbers; the
// main window's menu bar offers it.
#include "engine/experiment/werkblad.h"
#include "window_test_support.h"
#include "windows/main/main_window.h"
#include "windows/main/werkblad_print.h"
#include "windows/program/application.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Prints the worksheet of a live main window to a PDF and reads the file back with pdfinfo, for
// the page count and size, and with pdftotext, for the words. Each test starts from a freshly made
// program with a fixed seed; entries and draws go in through the form's own controls, and the
// experiment behind the form then supplies the expected numbers. Two further tests leave the PDF
// tools aside: one looks the command up in the menu bar, the other triggers it and answers the
// print dialog from a timer.
class WerkbladPrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printsOnOneA4PageWithTheStudentsNumbers_data();
    void printsOnOneA4PageWithTheStudentsNumbers();
    void aLongSheetStillTakesOnePage();
    void theMenuBarOffersItAfterTheWindowsOwnCommands();
    void theCommandAsksForAnA4Printer();

private:
    // What poppler's tool prints for the file, or a null string where the tool is missing.
    static QString run(const QString& tool, const QStringList& arguments);
    // The PDF's text laid out as on paper, every run of blanks and line ends as one blank.
    static QString printedText(const QString& path);
    // The sheet printed to a PDF file in the test's folder; its path.
    QString printed(const Werkblad& blad);

    // Owns the whole program, and with it the form below; replaced in init() and emptied in
    // cleanup().
    std::unique_ptr<windowTest::ProgramWindows> windows;
    // Borrowed from windows, so it is valid only between init() and cleanup().
    TForm1* form = nullptr;
    // One folder for all tests of the class: each print goes to the same file name, so a PDF has
    // to be read before the next one is printed.
    QTemporaryDir folder;
};

void WerkbladPrintTest::initTestCase()
{
    application::prepare(*qApp);
    // Set after prepare(), so that this default holds in the tests and number formatting that
    // follows it does not vary with the machine's own settings.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // A skip here, in initTestCase, skips every test of the class, also the two that need no PDF
    // tool.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdftotext and pdfinfo (Debian package poppler-utils) read the printed PDF");
}

// Runs before every data row too, not just once per test function, so each row starts with no
// groups drawn and the same seed.
void WerkbladPrintTest::init()
{
    windows = std::make_unique<windowTest::ProgramWindows>(windowTest::kSeed);
    form = windows->form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void WerkbladPrintTest::cleanup()
{
    windows.reset();
}

QString WerkbladPrintTest::run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot start, takes over 30 seconds or ends with an error gives a null string.
    // The callers need no check of their own: pagesOf() makes 0 pages of it, and a search for text
    // finds nothing, so the test fails.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString WerkbladPrintTest::printed(const Werkblad& blad)
{
    const QString path = folder.filePath(QStringLiteral("werkblad.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The caller chooses the paper, as the print dialog would; the A4 check on the finished file
    // thus shows that print() kept to it.
    printer.setPageSize(QPageSize(QPageSize::A4));
    werkbladPrint::print(blad, printer);
    return path;
}

namespace {

// The PDF's page count and whether its page is A4, as pdfinfo says them.
struct Pages {
    int count = 0;
    bool a4 = false;
};

Pages pagesOf(const QString& info)
{
    Pages pages;
    // Multiline mode lets ^ and $ match at each line of the report, so "Pages: 1" is found among
    // the other lines. Without a match the capture is empty and toInt() gives 0, which no test
    // accepts.
    pages.count = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                     QRegularExpression::MultilineOption)
                      .match(info)
                      .captured(1)
                      .toInt();
    pages.a4 = QRegularExpression(QStringLiteral("^Page size:.*\\(A4\\)$"),
                                  QRegularExpression::MultilineOption)
                   .match(info)
                   .hasMatch();
    return pages;
}

} // namespace

QString WerkbladPrintTest::printedText(const QString& path)
{
    // With -layout a label and the value beside it stay on one line, and "-" sends the text to
    // standard output, where run() reads it. The gaps that this layout leaves are then shrunk to
    // one blank, so that "Deelcode:" and its code can be sought as one string.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

void WerkbladPrintTest::printsOnOneA4PageWithTheStudentsNumbers_data()
{
    // An empty size leaves the field as the program filled it.
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("draws");
    QTest::addRow("before the first draw") << QString() << 0;
    QTest::addRow("five groups of 23") << QStringLiteral("23") << 5;
    QTest::addRow("sixty groups of 60") << QStringLiteral("60") << 60;
}

void WerkbladPrintTest::printsOnOneA4PageWithTheStudentsNumbers()
{
    QFETCH(QString, size);
    QFETCH(int, draws);
    if (!size.isEmpty()) {
        auto* field = windowTest::child<QLineEdit>(form, "EdAantal");
        // The typed digits replace the selected number; without the selection they would be added
        // to it.
        field->selectAll();
        QTest::keyClicks(field, size);
    }
    for (int draw = 0; draw < draws; ++draw)
        QTest::mouseClick(windowTest::child<QPushButton>(form, "BuAantGr"), Qt::LeftButton);
    const Experiment& experiment = form->experiment();
    // Every click must have counted as one draw before the sheet is made, or the numbers below
    // would belong to another number of groups.
    QCOMPARE(experiment.AantGroepen(), draws);

    const QString path = printed(MaakWerkblad(experiment));
    const Pages pages = pagesOf(run(QStringLiteral("pdfinfo"), {path}));
    QCOMPARE(pages.count, 1);
    QVERIFY(pages.a4);
    const QString text = printedText(path);
    const QString n = QString::number(experiment.Aantal());
    QVERIFY2(text.contains(QStringLiteral("Aantal personen n: ") + n), qPrintable(text));
    // The full stop closes the number: "voor n = 23." is not found in a sentence about 230.
    QVERIFY2(text.contains(QStringLiteral("voor n = ") + n + u'.'), qPrintable(text));
    if (draws == 0) {
        // The two labels follow each other directly, which shows that no number is printed between
        // them while nothing has been drawn.
        QVERIFY2(text.contains(QStringLiteral("Aantal groepen: Gunstige groepen:")),
                 qPrintable(text));
        return;
    }
    // The expected values are the experiment's own display texts, so the paper has to show the
    // same rounding and notation, not merely an equal number.
    const Weergave& shown = experiment.Weergave();
    for (const QString& expected :
         {QStringLiteral("Aantal groepen: ") + QString::number(draws),
          QStringLiteral("Gunstige groepen: ") + QString::fromStdString(shown.GunstigTekst),
          QStringLiteral("Procent gunstige groepen: ") + QString::fromStdString(shown.ProcentTekst),
          QStringLiteral("Theoretische kans P(n): ") + QString::fromStdString(shown.KansTekst),
          QStringLiteral("Deelcode: ") + QString::fromStdString(DeelcodeVan(experiment))})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
}

// A sheet longer than its designed size holds is set smaller, never cut off or run onto a second
// page: every question of it is printed.
void WerkbladPrintTest::aLongSheetStillTakesOnePage()
{
    Werkblad blad = MaakWerkblad(form->experiment());
    // A copy is needed, because a vector may not insert a range of its own elements into itself.
    const std::vector<WerkbladDeel> delen = blad.delen;
    blad.delen.insert(blad.delen.end(), delen.begin(), delen.end());
    // Placed last, this sentence is the first to be lost if the sheet is cut off at the bottom.
    blad.delen.push_back({WerkbladDeel::Soort::Zin, "Het laatste deel.", {}, 0});
    const QString path = printed(blad);
    QCOMPARE(pagesOf(run(QStringLiteral("pdfinfo"), {path})).count, 1);
    const QString text = printedText(path);
    QVERIFY2(text.contains(QStringLiteral("Het laatste deel.")), qPrintable(text));
}

void WerkbladPrintTest::theMenuBarOffersItAfterTheWindowsOwnCommands()
{
    const QList<QAction*> commands = form->menuBar()->actions();
    QVERIFY(commands.size() >= 3);
    QCOMPARE(commands[0]->objectName(), QStringLiteral("INFO1"));
    QCOMPARE(commands[1]->objectName(), QStringLiteral("NieuweGroep1"));
    // The action may be owned by the menu bar or by the window; either will do, as its place is
    // checked separately.
    QAction* print = form->menuBar()->findChild<QAction*>(QStringLiteral("WerkbladAfdrukken"));
    if (!print)
        print = form->findChild<QAction*>(QStringLiteral("WerkbladAfdrukken"));
    QVERIFY(print);
    // For an action that is not in the menu bar indexOf() gives -1, so this fails for a missing
    // command as well as for one placed too early.
    QVERIFY(commands.indexOf(print) >= 2);
    // The ampersand only marks the access key, so its place in the text is left free.
    QCOMPARE(print->text().remove(u'&'), QStringLiteral("Werkblad afdrukken"));
}

// The command opens the print dialog over the window, for an A4 page; cancelled, nothing prints.
void WerkbladPrintTest::theCommandAsksForAnA4Printer()
{
    QAction* print = form->findChild<QAction*>(QStringLiteral("WerkbladAfdrukken"));
    QVERIFY(print);
    bool asked = false;
    // Starts as a size other than A4, so the final comparison passes only if the dialog's printer
    // supplied it.
    QPageSize::PageSizeId page = QPageSize::Custom;
    // Must be queued before trigger(), which does not return while the dialog is open: the timer
    // fires in the dialog's own event loop, reads the page size and rejects the dialog, and that
    // lets trigger() return. The locals captured by reference are still alive then.
    QTimer::singleShot(0, form, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        asked = true;
        page = dialog->printer()->pageLayout().pageSize().id();
        dialog->reject();
    });
    print->trigger();
    QVERIFY(asked);
    QCOMPARE(page, QPageSize::A4);
}

// Creates the QApplication that initTestCase() reaches as qApp and that the widgets need.
QTEST_MAIN(WerkbladPrintTest)
#include "werkblad_print_test.moc"
