// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's list as the desktop keeps it, where the disk fails it: a full disk, a read-only
// folder, the program killed in the middle of a save, a save's leftovers, two copies of the
// program on one folder, and text pasted from a clipboard that offers it only as UTF-16. Run by
// tests/program/with_small_disk.sh, which gives it a full-sized test of a small and a read-only
// disk (tmpfs); without those the tests that need them are skipped.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "window_test_support.h"
#include "windows/controls/text_area.h"
#include "windows/klasresultaat/klasresultaat_store.h"
#include "windows/klasresultaat/klasresultaat_window.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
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

// Saves the two large texts in turn, for ever, and says after each save which it was; the test
// kills it in the middle of a save.
int saveLoop(const char* path)
{
    const std::string texts[2] = {largeText('A'), largeText('B')};
    KlasresultaatStore store(QString::fromLocal8Bit(path));
    for (unsigned long i = 0;; ++i) {
        store.Vergrendel();
        const Klasopslag::Fout fout = store.Bewaar(texts[i % 2]);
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

    void aFullDiskKeepsTheListAsItWasAndSaysSo();
    void aReadOnlyFolderIsSaidUntilASaveWorks();
    void aDamagedListOnAReadOnlyFolderIsNeverWrittenOver();
    void aKillDuringALargeSaveLeavesOneWholeList();
    void leftoversOfAKilledSaveAreRemoved();
    void twoCopiesOnOneFolderKeepBothLists();
    void aUtf16ClipboardPastesAsText();

private:
    // The program started on that list, its class window shown.
    TForm4* open(const QString& store);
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
    const QString disk = qEnvironmentVariable("VP_SMALL_DISK");
    if (disk.isEmpty())
        QSKIP("needs a small disk: run through tests/program/with_small_disk.sh");
    const QString store = QDir(disk).filePath(QStringLiteral("klascodes.txt"));
    TForm4* klas = open(store);
    paste(klas, codes(1, 30));
    QCOMPARE(notice(klas), QString());
    const QByteArray kept = contents(store);
    QCOMPARE(kept.count('\n'), 31);

    // Some 4000 codes do not fit the 64 KB disk: the save fails, the list on disk stays whole,
    // and the window says so until a save works, whatever it says next.
    paste(klas, codes(1000, 4000));
    QVERIFY2(notice(klas).startsWith(QStringLiteral("De codes konden niet worden bewaard: er is "
                                                    "geen ruimte meer")),
             qPrintable(notice(klas)));
    QVERIFY(windowTest::child<QLabel>(klas, "Opslagmelding")->isVisible());
    QCOMPARE(contents(store), kept);
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("klascodes.txt")}));
    paste(klas, codes(9000, 1));
    QVERIFY(!notice(klas).isEmpty());

    // Started again, the program shows what was kept.
    klas = open(store);
    QCOMPARE(rows(klas), 30);
    paste(klas, codes(50, 2));
    QCOMPARE(notice(klas), QString());
    QCOMPARE(contents(store).count('\n'), 33);
}

void KlasresultaatStoreTest::aReadOnlyFolderIsSaidUntilASaveWorks()
{
    const QString disk = qEnvironmentVariable("VP_READ_ONLY_DISK");
    if (disk.isEmpty())
        QSKIP("needs a read-only disk: run through tests/program/with_small_disk.sh");
    const QString store = QDir(disk).filePath(QStringLiteral("klascodes.txt"));
    const QByteArray kept = contents(store);
    QVERIFY(!kept.isEmpty());
    TForm4* klas = open(store);
    QCOMPARE(rows(klas), 3);
    paste(klas, codes(500, 2));
    QCOMPARE(rows(klas), 5);
    QVERIFY2(notice(klas).startsWith(QStringLiteral("De codes konden niet worden bewaard: ")),
             qPrintable(notice(klas)));
    QCOMPARE(contents(store), kept);
}

void KlasresultaatStoreTest::aDamagedListOnAReadOnlyFolderIsNeverWrittenOver()
{
    const QString disk = qEnvironmentVariable("VP_READ_ONLY_DAMAGED");
    if (disk.isEmpty())
        QSKIP("needs a read-only disk: run through tests/program/with_small_disk.sh");
    const QString store = QDir(disk).filePath(QStringLiteral("klascodes.txt"));
    const QByteArray kept = contents(store);
    TForm4* klas = open(store);
    // Neither read nor set aside: the teacher is told, and nothing is written over it.
    QTRY_VERIFY(klas->findChild<QMessageBox*>(QStringLiteral("OpzijgezetMelding")));
    QVERIFY(klas->findChild<QMessageBox*>(QStringLiteral("OpzijgezetMelding"))
                ->text()
                .contains(QStringLiteral("kon niet worden gelezen en ook niet opzijgezet")));
    paste(klas, codes(1, 3));
    QCOMPARE(rows(klas), 3);
    QVERIFY(notice(klas).contains(QStringLiteral("wordt niet overschreven")));
    QCOMPARE(contents(store), kept);
}

void KlasresultaatStoreTest::aKillDuringALargeSaveLeavesOneWholeList()
{
    const QString store = folder.filePath(QStringLiteral("gedood.txt"));
    const QByteArray whole[2] = {QByteArray::fromStdString(largeText('A')),
                                 QByteArray::fromStdString(largeText('B'))};
    for (int round = 0; round < 8; ++round) {
        QProcess saver;
        saver.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-loop"), store});
        // Killed right after its first few saves, in the middle of the next.
        for (int saves = 0; saves <= round % 4; ++saves)
            QVERIFY(saver.waitForReadyRead(30000) || saver.canReadLine());
        while (saver.canReadLine())
            saver.readLine();
        saver.kill();
        QVERIFY(saver.waitForFinished(30000));
        const QByteArray found = contents(store);
        QVERIFY2(found == whole[0] || found == whole[1],
                 qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(found.size())));
    }
    // What the killed saves left behind goes when a program next keeps the list. A kill between
    // making the lock file and writing who holds it leaves a lock no one can be seen to hold,
    // which is taken over once it is stale (after 30 seconds), not at once.
    KlasresultaatStore next(store);
    QTRY_VERIFY_WITH_TIMEOUT(next.Vergrendel(), 45000);
    next.Ontgrendel();
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("gedood.txt.*")}, QDir::Files),
             QStringList());
}

void KlasresultaatStoreTest::leftoversOfAKilledSaveAreRemoved()
{
    const QString store = folder.filePath(QStringLiteral("rest.txt"));
    for (const char* name : {"rest.txt.Ab12Cd", "rest.txt.zz9999"}) {
        QFile leftover(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("Verjaardagsprobleem klascodes 2\n");
    }
    TForm4* klas = open(store);
    paste(klas, codes(1, 2));
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("rest.txt*")}, QDir::Files),
             QStringList({QStringLiteral("rest.txt")}));
}

void KlasresultaatStoreTest::twoCopiesOnOneFolderKeepBothLists()
{
    const QString store = folder.filePath(QStringLiteral("samen.txt"));
    TForm4* a = open(store);
    other = std::make_unique<windowTest::ProgramWindows>(2u, store);
    TForm4* b = other->klas();
    b->show();
    QVERIFY(QTest::qWaitForWindowExposed(b));

    paste(a, codes(1, 3));
    paste(b, codes(100, 2));
    // Both lists are kept, and the copy that came second says what the other added.
    QCOMPARE(rows(b), 5);
    QCOMPARE(Klasresultaat::LeesBewaard(contents(store).toStdString())->klas.Regels().size(), 5u);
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
        little.append(static_cast<char>(c.unicode() & 0xff)).append(static_cast<char>(c.unicode() >> 8));
        big.append(static_cast<char>(c.unicode() >> 8)).append(static_cast<char>(c.unicode() & 0xff));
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
    if (argc == 3 && std::strcmp(argv[1], "--save-loop") == 0)
        return saveLoop(argv[2]);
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
