// SPDX-License-Identifier: GPL-3.0-or-later
// Where the teacher's list of codes is kept between sessions: a small text file in the user's
// data folder, replaced whole and atomically at every change (QSaveFile), with a lock file that
// keeps two copies of the program from reading and writing it at the same time. A list that
// cannot be read is set aside beside it under a name of its own. The class window's controller
// decides when; this only does it.
#pragma once

#include "engine/klasresultaat/klasopslag.h"

#include <QLockFile>
#include <QString>

#include <memory>

class KlasresultaatStore : public Klasopslag {
public:
    // The file in the program's data folder (QStandardPaths::AppDataLocation).
    static QString defaultPath();

    explicit KlasresultaatStore(QString path = defaultPath());
    ~KlasresultaatStore() override;

    Gelezen Lees() override;
    Fout Bewaar(std::string_view tekst) override;
    std::optional<std::string> ZetOpzij(bool verplaatsen) override;
    std::string Plaats() const override;
    bool Vergrendel() override;
    void Ontgrendel() override;

    const QString& path() const { return path_; }

    // Far above the largest list (10,000 codes of at most 64 characters with their results): a
    // larger file is not the program's.
    static constexpr qint64 kMaxSize = 2 * 1024 * 1024;

private:
    // Temporary files of a save that a killed program left behind.
    void removeLeftovers();

    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool cleaned_ = false;
};
