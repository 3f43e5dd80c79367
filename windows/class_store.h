// SPDX-License-Identifier: GPL-3.0-or-later
// Where the teacher's list of codes is kept between sessions: a small text file in the user's
// data folder, replaced whole and atomically at every change. A file that cannot be read is never
// overwritten or deleted: it is set aside under another name, and the list starts empty.
#pragma once

#include "klasresultaat.h"

#include <QString>

class ClassStore {
public:
    // The file in the program's data folder (QStandardPaths::AppDataLocation).
    static QString defaultPath();

    explicit ClassStore(QString path = defaultPath());

    struct Loaded {
        Klasresultaat klas;
        // For the teacher, when the file could not be read: what happened to it. Empty otherwise.
        QString notice;
    };
    // The kept list; an empty list when there is none yet.
    Loaded load();
    // Writes the list; the reason in words when that failed, empty on success.
    QString save(const Klasresultaat& klas) const;

    const QString& path() const { return path_; }

private:
    QString setAside();

    QString path_;
    // A file that could be neither read nor set aside is not written over.
    bool writable_ = true;
};
