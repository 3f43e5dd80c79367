// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Far above the largest list (10,000 codes of at most 64 characters): a larger file is not ours.
constexpr qint64 kMaxSize = 2 * 1024 * 1024;

} // namespace

QString ClassStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/klascodes.txt");
}

ClassStore::ClassStore(QString path)
    : path_(std::move(path))
{
}

// A missing file gives an empty list without a notice. A file that is too large, will not open,
// fails while being read or is refused by LeesBewaard leaves klas unset, and these four cases all
// end in setAside.
ClassStore::Loaded ClassStore::load()
{
    QFile file(path_);
    if (!file.exists())
        return {};
    std::optional<Klasresultaat> klas;
    if (file.size() <= kMaxSize && file.open(QIODevice::ReadOnly)) {
        // The read is bounded as well, since the file may have grown after its size was checked.
        const QByteArray text = file.read(kMaxSize + 1);
        if (file.error() == QFileDevice::NoError)
            klas = Klasresultaat::LeesBewaard(
                std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        // Closed before setAside renames the file, because Windows does not rename a file that is
        // still held open here.
        file.close();
    }
    if (klas)
        return {std::move(*klas), {}};
    return {Klasresultaat(), setAside()};
}

QString ClassStore::setAside()
{
    const QFileInfo info(path_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside;
    // The first name tried ends in the time stamp. If it is taken, "-2" follows the stamp, then
    // "-3", with the suffix kept last. The search stops at 100 even when that name exists too.
    for (int attempt = 1;; ++attempt) {
        aside = info.dir().filePath(info.completeBaseName() + QStringLiteral("-onleesbaar-") +
                                    stamp + (attempt > 1 ? u'-' + QString::number(attempt) : QString()) +
                                    u'.' + info.suffix());
        if (!QFile::exists(aside) || attempt == 100)
            break;
    }
    // QFile::rename does not replace an existing file, so a name still taken after the last
    // attempt makes this fail and leads to the branch below.
    if (QFile::rename(path_, aside)) {
        return QStringLiteral("De bewaarde lijst met codes kon niet worden gelezen. Het bestand is "
                              "opzijgezet als %1; de lijst begint leeg.")
            .arg(QDir::toNativeSeparators(aside));
    }
    // From here on save returns its reason before it touches the disk, for as long as this store
    // lives.
    writable_ = false;
    return QStringLiteral("De bewaarde lijst met codes (%1) kon niet worden gelezen en ook niet "
                          "opzijgezet. Nieuwe codes worden deze keer niet bewaard, zodat het "
                          "bestand blijft zoals het is.")
        .arg(QDir::toNativeSeparators(path_));
}

QString ClassStore::save(const Klasresultaat& klas) const
{
    if (!writable_)
        return QStringLiteral("de bewaarde lijst kon niet worden gelezen en wordt niet overschreven");
    // QSaveFile does not create folders, so the folder must exist before it opens. mkpath also
    // succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return QStringLiteral("de map %1 kon niet worden gemaakt")
            .arg(QDir::toNativeSeparators(QFileInfo(path_).absolutePath()));
    QSaveFile file(path_);
    const std::string text = klas.BewaarTekst();
    // The new text goes to a temporary file that takes the place of the old one only in commit. A
    // failed open or a short write skips commit, and the old list stays as it was.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit())
        return file.errorString();
    return {};
}
