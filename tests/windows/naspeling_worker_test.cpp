// SPDX-License-Identifier: GPL-3.0-or-later
// The class window's replays in the background: an honest long run checks out through the worker
// as it does at once, a short run pasted after long ones comes back first, and codes kept
// unchecked at the last close are handed to the worker again when the window opens.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "window_test_support.h"
#include "windows/klasresultaat/naspeling_worker.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>

class NaspelingWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void anHonestLongRunChecksOut();
    void aShortRunComesBackBeforeLongOnes();
    void codesKeptUncheckedAreCheckedAfterARestart();
};

namespace {

Deelcode echt(std::int32_t aantal, std::int64_t groepen, std::uint32_t zaad)
{
    return {aantal, groepen, Naspelen(aantal, groepen, zaad), zaad};
}

// Waits for the worker's results until the run's comes, and returns all that came by then.
std::vector<Naspeelrij::Uitkomst> resultsUntil(NaspelingWorker& worker, const Deelcode& run)
{
    std::vector<Naspeelrij::Uitkomst> results;
    bool found = false;
    QObject::connect(&worker, &NaspelingWorker::replayed, &worker,
                     [&](const std::vector<Naspeelrij::Uitkomst>& batch) {
                         for (const Naspeelrij::Uitkomst& result : batch) {
                             results.push_back(result);
                             found |= result.run == run;
                         }
                     });
    if (!QTest::qWaitFor([&] { return found; }, 120'000))
        qWarning("the run never came back");
    return results;
}

} // namespace

void NaspelingWorkerTest::initTestCase()
{
    application::prepare(*qApp);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void NaspelingWorkerTest::anHonestLongRunChecksOut()
{
    // Many of the worker's steps: one that stopped a group short, or drew one too many, would
    // count another number of favourable groups.
    const Deelcode lang = echt(23, 200'000, 424242u);
    NaspelingWorker worker;
    worker.replay({lang});
    const std::vector<Naspeelrij::Uitkomst> results = resultsUntil(worker, lang);
    QCOMPARE(results.size(), std::size_t{1});
    QCOMPARE(results[0].gunstig, lang.gunstig);
}

void NaspelingWorkerTest::aShortRunComesBackBeforeLongOnes()
{
    // Forged codes of ten million groups each, then an honest one of a hundred: the honest one is
    // back while the forged ones are still being replayed.
    std::vector<Deelcode> forged;
    for (std::uint32_t zaad = 1; zaad <= 50; ++zaad)
        forged.push_back({23, 10'000'000, 5'000'000, zaad});
    const Deelcode honest = echt(23, 100, 77u);
    NaspelingWorker worker;
    worker.replay(forged);
    worker.replay({honest});
    const std::vector<Naspeelrij::Uitkomst> results = resultsUntil(worker, honest);
    QVERIFY(!results.empty());
    QCOMPARE(results.front().run, honest);
    QCOMPARE(results.front().gunstig, honest.gunstig);
}

void NaspelingWorkerTest::codesKeptUncheckedAreCheckedAfterARestart()
{
    // A list kept while its long code was still being replayed: the program closed meanwhile.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("klascodes.txt"));
    const Deelcode lang = echt(23, 300'000, 5u);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Verjaardagsprobleem klascodes 2\n" + QByteArray::fromStdString(DeelcodeTekst(lang)) +
                   "\n");
    }
    windowTest::ProgramWindows windows(1u, path);
    TForm4* klas = windows.klas();
    klas->show();
    QVERIFY(QTest::qWaitForWindowExposed(klas));
    const QAbstractItemModel* rows = windowTest::child<QTableView>(klas, "Klastabel")->model();
    QCOMPARE(rows->rowCount(), 1);
    // The status stands in the last column.
    const int status = rows->columnCount() - 1;
    QTRY_COMPARE_WITH_TIMEOUT(rows->index(0, status).data().toString(), QStringLiteral("geteld"),
                              120'000);
    // And what the replay found is kept, so the next start needs none.
    QTRY_VERIFY(Klasresultaat::LeesBewaard([&] {
                    QFile file(path);
                    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString()
                                                          : std::string();
                }())
                    ->klas.AllesNagespeeld());
}

QTEST_MAIN(NaspelingWorkerTest)
#include "naspeling_worker_test.moc"
