// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's lists as the desktop keeps them, where the disk fails them: a full disk, a
// read-only folder, the program killed in the middle of a save, a save's leftovers, two copies of
// the program on one folder, each for the first class (kept where the one list was kept before
// there were classes) and for a class added after it; and text pasted from a clipboard that
// offers it only as UTF-16. Run by tests/program/with_small_disk.sh, which gives it a full-sized
// test of a small and a read-only disk (tmpfs); without those the tests that need them are
// skipped.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "window_test_support.h"
#include "windows/controls/text_area.h"
#include "windows/klasresultaat/klasresultaat_store.h"
#include "windows/klasresultaat/klasresultaat_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

std::string Echt(std::int32_t aantal, std::int64_t groepen, std::uint32_t startZaad)
{
    return DeelcodeTekst({aantal, groepen, Naspelen(aantal, groepen, startZaad), startZaad});
}

// That many real one-group codes, from start states first and on.
QString codes(std::uint32_t first, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += Echt(23, 1, first + static_cast<std::uint32_t>(i)) + "\n";
    return QString::fromStdString(text);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two large texts to save in turn: each save takes long enough that a kill lands inside one.
std::string largeText(char fill)
{
    return "Verjaardagsprobleem klascodes 2\n" + std::string(16 << 20, fill) + "\n";
}

// Saves the two large texts in turn as that class's list, for ever, and says after each save
// which it was; the test kills it in the middle of a save.
int saveLoop(const char* path, int lijst)
{
    const std::string texts[2] = {largeText('A'), largeText('B')};
    KlasresultaatStore store(QString::fromLocal8Bit(path));
    for (unsigned long i = 0;; ++i) {
        store.Vergrendel();
        const Klasopslag::Fout fout = store.Bewaar(lijst, texts[i % 2]);
        store.Ontgrendel();
        if (fout)
            return 1;
        std::cout << "saved " << i % 2 << std::endl;
    }
}

} // namespace

class KlasresultaatStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aFullDiskKeepsTheListAsItWasAndSaysSo_data() { perClass(); }
    void aFullDiskKeepsTheListAsItWasAndSaysSo();
    void aReadOnlyFolderIsSaidUntilASaveWorks_data() { perClass(); }
    void aReadOnlyFolderIsSaidUntilASaveWorks();
    void aDamagedListOnAReadOnlyFolderIsNeverWrittenOver_data() { perClass(); }
    void aDamagedListOnAReadOnlyFolderIsNeverWrittenOver();
    void aKillDuringALargeSaveLeavesOneWholeList_data() { perClass(); }
    void aKillDuringALargeSaveLeavesOneWholeList();
    void leftoversOfAKilledSaveAreRemoved_data() { perClass(); }
    void leftoversOfAKilledSaveAreRemoved();
    void twoCopiesOnOneFolderKeepBothLists_data() { perClass(); }
    void twoCopiesOnOneFolderKeepBothLists();
    void aUtf16ClipboardPastesAsText();

private:
    // Each test for the first class, and for a second one: its number as the store keeps it.
    static void perClass()
    {
        QTest::addColumn<int>("lijst");
        QTest::addRow("first class") << 1;
        QTest::addRow("second class") << 2;
    }
    // The program started on that list, its class window shown.
    TForm4* open(const QString& store);
    // A class added in the window, which shows it from then on.
    static void addClass(TForm4* klas, const QString& name)
    {
        auto* field = windowTest::child<QLineEdit>(klas, "KlasNaam");
        field->setText(name);
        QTest::mouseClick(windowTest::child<QPushButton>(klas, "NieuweKlas"), Qt::LeftButton);
    }
    static QString pathOf(const QString& store, int lijst)
    {
        return KlasresultaatStore(store).pathOf(lijst);
    }
    void paste(TForm4* klas, const QString& text);
    static QString notice(TForm4* klas)
    {
        return windowTest::child<QLabel>(klas, "Opslagmelding")->text();
    }
    static int rows(TForm4* klas)
    {
        return windowTest::child<QTableView>(klas, "Klastabel")->model()->rowCount();
    }

    std::unique_ptr<windowTest::ProgramWindows> windows;
    std::unique_ptr<windowTest::ProgramWindows> other;
    QTemporaryDir folder;
};

void KlasresultaatStoreTest::initTestCase()
{
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void KlasresultaatStoreTest::cleanup()
{
    other.reset();
    windows.reset();
}

TForm4* KlasresultaatStoreTest::open(const QString& store)
{
    windows = std::make_unique<windowTest::ProgramWindows>(1u, store);
    TForm4* klas = windows->klas();
    klas->show();
    if (!QTest::qWaitForWindowExposed(klas))
        qFatal("the class window is not shown");
    return klas;
}

void KlasresultaatStoreTest::paste(TForm4* klas, const QString& text)
{
    windowTest::child<QPlainTextEdit>(klas, "Codes")->setPlainText(text);
    QTest::mouseClick(windowTest::child<QPushButton>(klas, "Toevoegen"), Qt::LeftButton);
}

void KlasresultaatStoreTest::aFullDiskKeepsTheListAsItWasAndSaysSo()
{
    QFETCH(int, lijst);
    const QString disk = qEnvironmentVariable("VP_SMALL_DISK");
    if (disk.isEmpty())
        QSKIP("needs a small disk: run through tests/program/with_small_disk.sh");
    for (const QString& name : QDir(disk).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(QDir(disk).filePath(name));
    const QString store = QDir(disk).filePath(QStringLiteral("klascodes.txt"));
    const QString list = pathOf(store, lijst);
    TForm4* klas = open(store);
    if (lijst == 2)
        addClass(klas, QStringLiteral("4A"));
    paste(klas, codes(1, 30));
    QCOMPARE(notice(klas), QString());
    const QByteArray kept = contents(list);
    QCOMPARE(kept.count('\n'), 31);
    const QStringList files = QDir(disk).entryList(QDir::Files | QDir::Hidden);

    // Some 4000 codes do not fit the 64 KB disk: the save fails, the list on disk stays whole,
    // and the window says so until a save works, whatever it says next.
    paste(klas, codes(1000, 4000));
    QVERIFY2(notice(klas).startsWith(QStringLiteral("De codes konden niet worden bewaard: er is "
                                                    "geen ruimte meer")),
             qPrintable(notice(klas)));
    QVERIFY(windowTest::child<QLabel>(klas, "Opslagmelding")->isVisible());
    QCOMPARE(contents(list), kept);
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), files);
    QVERIFY(files.contains(QFileInfo(list).fileName()));
    paste(klas, codes(9000, 1));
    QVERIFY(!notice(klas).isEmpty());

    // Started again, the program shows what was kept, of the class used last.
    klas = open(store);
    QCOMPARE(rows(klas), 30);
    paste(klas, codes(50, 2));
    QCOMPARE(notice(klas), QString());
    QCOMPARE(contents(list).count('\n'), 33);
}

// The read-only disks hold a folder per case: eerste/ the one list of before there were classes,
// tweede/ two classes with the second shown (see with_small_disk.sh).
static QString readOnlyFolder(const char* variable, int lijst)
{
    const QString disk = qEnvironmentVariable(variable);
    return disk.isEmpty() ? disk
                          : QDir(disk).filePath(lijst == 1 ? QStringLiteral("eerste")
                                                           : QStringLiteral("tweede"));
}

void KlasresultaatStoreTest::aReadOnlyFolderIsSaidUntilASaveWorks()
{
    QFETCH(int, lijst);
    const QString disk = readOnlyFolder("VP_READ_ONLY_DISK", lijst);
    if (disk.isEmpty())
        QSKIP("needs a read-only disk: run through tests/program/with_small_disk.sh");
    const QString store = QDir(disk).filePath(QStringLiteral("klascodes.txt"));
    const QByteArray kept = contents(pathOf(store, lijst));
    QVERIFY(!kept.isEmpty());
    TForm4* klas = open(store);
    QCOMPARE(windowTest::child<QComboBox>(klas, "Klas")->currentIndex(), lijst - 1);
    QCOMPARE(rows(klas), 3);
    paste(klas, codes(500, 2));
    QCOMPARE(rows(klas), 5);
    QVERIFY2(notice(klas).startsWith(QStringLiteral("De codes konden niet worden bewaard: ")),
             qPrintable(notice(klas)));
    QCOMPARE(contents(pathOf(store, lijst)), kept);
}

void KlasresultaatStoreTest::aDamagedListOnAReadOnlyFolderIsNeverWrittenOver()
{
    QFETCH(int, lijst);
    const QString disk = readOnlyFolder("VP_READ_ONLY_DAMAGED", lijst);
    if (disk.isEmpty())
        QSKIP("needs a read-only disk: run through tests/program/with_small_disk.sh");
    const QString store = QDir(disk).filePath(QStringLiteral("klascodes.txt"));
    const QByteArray kept = contents(pathOf(store, lijst));
    TForm4* klas = open(store);
    // Neither read nor set aside: the teacher is told, and nothing is written over it.
    QTRY_VERIFY(klas->findChild<QMessageBox*>(QStringLiteral("OpzijgezetMelding")));
    QVERIFY(klas->findChild<QMessageBox*>(QStringLiteral("OpzijgezetMelding"))
                ->text()
                .contains(QStringLiteral("kon niet worden gelezen en ook niet opzijgezet")));
    paste(klas, codes(1, 3));
    QCOMPARE(rows(klas), 3);
    QVERIFY(notice(klas).contains(QStringLiteral("wordt niet overschreven")));
    QCOMPARE(contents(pathOf(store, lijst)), kept);
}

void KlasresultaatStoreTest::aKillDuringALargeSaveLeavesOneWholeList()
{
    QFETCH(int, lijst);
    const QString store = folder.filePath(QStringLiteral("gedood.txt"));
    const QString list = pathOf(store, lijst);
    const QByteArray whole[2] = {QByteArray::fromStdString(largeText('A')),
                                 QByteArray::fromStdString(largeText('B'))};
    for (int round = 0; round < 8; ++round) {
        QProcess saver;
        saver.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--save-loop"), store, QString::number(lijst)});
        // Killed right after its first few saves, in the middle of the next.
        for (int saves = 0; saves <= round % 4; ++saves)
            QVERIFY(saver.waitForReadyRead(30000) || saver.canReadLine());
        while (saver.canReadLine())
            saver.readLine();
        saver.kill();
        QVERIFY(saver.waitForFinished(30000));
        const QByteArray found = contents(list);
        QVERIFY2(found == whole[0] || found == whole[1],
                 qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(found.size())));
    }
    // What the killed saves left behind goes when a program next keeps the list. A kill between
    // making the lock file and writing who holds it leaves a lock no one can be seen to hold,
    // which is taken over once it is stale (after 30 seconds), not at once.
    KlasresultaatStore next(store);
    QTRY_VERIFY_WITH_TIMEOUT(next.Vergrendel(), 45000);
    next.Ontgrendel();
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("gedood*.txt.*")}, QDir::Files),
             QStringList());
}

void KlasresultaatStoreTest::leftoversOfAKilledSaveAreRemoved()
{
    QFETCH(int, lijst);
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    const QString store = folder.filePath(QStringLiteral("rest.txt"));
    const QString list = QFileInfo(pathOf(store, lijst)).fileName();
    for (const QString& end : {QStringLiteral(".Ab12Cd"), QStringLiteral(".zz9999")}) {
        QFile leftover(folder.filePath(list + end));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("Verjaardagsprobleem klascodes 2\n");
    }
    TForm4* klas = open(store);
    if (lijst == 2)
        addClass(klas, QStringLiteral("4A"));
    paste(klas, codes(1, 2));
    QCOMPARE(QDir(folder.path()).entryList({list + u'*'}, QDir::Files), QStringList({list}));
}

void KlasresultaatStoreTest::twoCopiesOnOneFolderKeepBothLists()
{
    QFETCH(int, lijst);
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    const QString store = folder.filePath(QStringLiteral("samen.txt"));
    TForm4* a = open(store);
    if (lijst == 2)
        addClass(a, QStringLiteral("4A"));
    // The other copy starts on the class used last.
    other = std::make_unique<windowTest::ProgramWindows>(2u, store);
    TForm4* b = other->klas();
    b->show();
    QVERIFY(QTest::qWaitForWindowExposed(b));

    paste(a, codes(1, 3));
    paste(b, codes(100, 2));
    // Both lists are kept, and the copy that came second says what the other added.
    QCOMPARE(rows(b), 5);
    QCOMPARE(windowTest::child<QComboBox>(b, "Klas")->currentIndex(), lijst - 1);
    QCOMPARE(Klasresultaat::LeesBewaard(contents(pathOf(store, lijst)).toStdString())
                 ->klas.Regels()
                 .size(),
             5u);
    QCOMPARE(windowTest::child<QLabel>(b, "Samenvatting")->text(),
             QStringLiteral("2 codes geteld. 3 codes toegevoegd in een ander venster van het "
                            "programma"));
    // The other copy sees them too, without an action of its own.
    QTRY_COMPARE(rows(a), 5);
}

void KlasresultaatStoreTest::aUtf16ClipboardPastesAsText()
{
    const QString chat = QStringLiteral("Piet: ") + codes(1, 1);
    QByteArray little("\xff\xfe", 2);
    QByteArray big("\xfe\xff", 2);
    for (QChar c : chat) {
        little.append(static_cast<char>(c.unicode() & 0xff))
            .append(static_cast<char>(c.unicode() >> 8));
        big.append(static_cast<char>(c.unicode() >> 8))
            .append(static_cast<char>(c.unicode() & 0xff));
    }
    for (const QByteArray& bytes : {little, big}) {
        // Offered only as UTF-16, as some programs put text on the clipboard.
        auto* offered = new QMimeData;
        offered->setData(QStringLiteral("text/plain;charset=utf-16"), bytes);
        QGuiApplication::clipboard()->setMimeData(offered);
        TextArea area;
        area.paste();
        QCOMPARE(area.toPlainText(), chat);
    }
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--save-loop") == 0)
        return saveLoop(argv[2], std::atoi(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "--write-classes") == 0) {
        // Two classes, the second shown.
        QFile file(QString::fromLocal8Bit(argv[2]));
        const QByteArray text("Verjaardagsprobleem klassen 1\ngekozen\t2\n1\t3B\n2\t4A\n");
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--write-list") == 0) {
        Klasresultaat klas;
        klas.VoegToe(codes(1, 3).toStdString());
        QFile file(QString::fromLocal8Bit(argv[2]));
        const std::string text = klas.BewaarTekst();
        return file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size())
                   ? 0
                   : 1;
    }
    QApplication app(argc, argv);
    KlasresultaatStoreTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "klasresultaat_store_test.moc"
