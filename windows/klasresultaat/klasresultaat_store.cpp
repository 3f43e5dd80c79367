// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/klasresultaat/klasresultaat_store.h"

#include "windows/texts/texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <chrono>

using klasteksten::Opslagfout;

namespace {

// How long a copy of the program waits for another to finish its save: a save of the largest
// list takes milliseconds, so this much means the other copy hangs.
constexpr int kLockWait = 3000;

Klasopslag::Fout failure(QFileDevice::FileError error, const QString& detail, const QString& folder,
                         std::size_t needed)
{
    // A disk that filled up is not always told as such: the room left says it.
    const QStorageInfo disk(folder);
    if (error != QFileDevice::PermissionsError && disk.isValid() && disk.bytesAvailable() >= 0 &&
        static_cast<std::size_t>(disk.bytesAvailable()) < needed + 4096)
        return {Opslagfout::Vol, {}};
    switch (error) {
    case QFileDevice::ResourceError:
        return {Opslagfout::Vol, texts::toEngine(detail)};
    case QFileDevice::PermissionsError:
        return {Opslagfout::GeenToegang, texts::toEngine(detail)};
    default:
        return {Opslagfout::Anders, texts::toEngine(detail)};
    }
}

} // namespace

QString KlasresultaatStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/klascodes.txt");
}

KlasresultaatStore::KlasresultaatStore(QString path)
    : path_(std::move(path))
{
}

KlasresultaatStore::~KlasresultaatStore() = default;

QString KlasresultaatStore::pathOf(int lijst) const
{
    if (lijst == 1)
        return path_;
    const QFileInfo info(path_);
    if (lijst == kKlassen)
        return info.dir().filePath(QStringLiteral("klassen.") + info.suffix());
    return info.dir().filePath(info.completeBaseName() + u'-' + QString::number(lijst) + u'.' +
                               info.suffix());
}

bool KlasresultaatStore::Vergrendel()
{
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return true; // nothing to guard: the save will say why it fails
    lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
    // A lock left by a copy that was killed is taken over after a while.
    lock_->setStaleLockTime(std::chrono::milliseconds(10 * kLockWait));
    if (lock_->tryLock(kLockWait)) {
        removeLeftovers();
        return true;
    }
    // A folder where no lock file can be made is one no list can be written to either: the
    // save says why.
    const bool taken = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    return !taken;
}

void KlasresultaatStore::Ontgrendel()
{
    lock_.reset();
}

void KlasresultaatStore::removeLeftovers()
{
    // Only while holding the lock, when no other copy can be in the middle of a save.
    if (cleaned_)
        return;
    cleaned_ = true;
    const QFileInfo info(path_);
    const QStringList leftovers = info.dir().entryList(
        {info.completeBaseName() + QStringLiteral("*.") + info.suffix() + QStringLiteral(".??????"),
         QFileInfo(pathOf(kKlassen)).fileName() + QStringLiteral(".??????")},
        QDir::Files | QDir::Hidden);
    for (const QString& name : leftovers)
        QFile::remove(info.dir().filePath(name));
}

Klasopslag::Gelezen KlasresultaatStore::Lees(int lijst)
{
    QFile file(pathOf(lijst));
    if (!file.exists())
        return {true, std::nullopt};
    if (file.size() > kMaxSize || !file.open(QIODevice::ReadOnly))
        return {true, std::nullopt, true};
    const QByteArray text = file.read(kMaxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {true, std::nullopt, true};
    return {true, std::string(text.constData(), static_cast<std::size_t>(text.size()))};
}

Klasopslag::Fout KlasresultaatStore::Bewaar(int lijst, std::string_view tekst)
{
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder))
        return {Opslagfout::GeenToegang, texts::toEngine(QDir::toNativeSeparators(folder))};
    QSaveFile file(pathOf(lijst));
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.error(), file.errorString(), folder, tekst.size());
    if (file.write(tekst.data(), static_cast<qint64>(tekst.size())) !=
            static_cast<qint64>(tekst.size()) ||
        !file.commit()) {
        const Fout fout = failure(file.error(), file.errorString(), folder, tekst.size());
        file.cancelWriting();
        return fout;
    }
    return {};
}

std::optional<std::string> KlasresultaatStore::ZetOpzij(int lijst, bool verplaatsen)
{
    const QString path = pathOf(lijst);
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString aside = info.dir().filePath(
            info.completeBaseName() + QStringLiteral("-onleesbaar-") + stamp +
            (attempt > 1 ? u'-' + QString::number(attempt) : QString()) + u'.' + info.suffix());
        if (QFile::exists(aside))
            continue;
        const bool done = verplaatsen ? QFile::rename(path, aside) : QFile::copy(path, aside);
        if (!done)
            return std::nullopt;
        return texts::toEngine(QDir::toNativeSeparators(aside));
    }
    return std::nullopt;
}

std::string KlasresultaatStore::Plaats(int lijst) const
{
    return texts::toEngine(QDir::toNativeSeparators(pathOf(lijst)));
}
