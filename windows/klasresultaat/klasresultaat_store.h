// SPDX-License-Identifier: GPL-3.0-or-later
// Where the teacher's classes and their lists of codes are kept between sessions: small text files
// in the user's data folder, one per class (klascodes.txt for the first, the file the one list
// was kept in before there were classes; klascodes-2.txt and so on for the others) and the list of
// classes (klassen.txt) beside them, each replaced whole and atomically at every change
// (QSaveFile), with one lock file that keeps two copies of the program from reading and writing
// them at the same time. A file that cannot be read is set aside beside it under a name of its
// own. The class window's controller decides when; this only does it.
#pragma once

#include "engine/klasresultaat/klasopslag.h"

#include <QLockFile>
#include <QString>

#include <memory>

class KlasresultaatStore : public Klasopslag {
public:
    // The first class's file in the program's data folder (QStandardPaths::AppDataLocation).
    static QString defaultPath();

    // path: the first class's file; the others are beside it.
    explicit KlasresultaatStore(QString path = defaultPath());
    ~KlasresultaatStore() override;

    Gelezen Lees(int lijst) override;
    Fout Bewaar(int lijst, std::string_view tekst) override;
    std::optional<std::string> ZetOpzij(int lijst, bool verplaatsen) override;
    std::string Plaats(int lijst) const override;
    bool Vergrendel() override;
    void Ontgrendel() override;

    const QString& path() const { return path_; }
    // The file of the list of classes, or of a class's list by its number.
    QString pathOf(int lijst) const;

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
