// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/controls/reactie.h"

#include "windows/accessibility/announcer.h"
#include "windows/system/bell.h"
#include "windows/texts/texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>

void carryOut(const Reactie& reactie, const ReactieMeans& means)
{
    if (reactie.veld) {
        Q_ASSERT(means.field);
        // The program's own write, not the user's: no change event.
        const QSignalBlocker quiet(means.field);
        means.field->setText(texts::fromEngine(*reactie.veld));
        if (reactie.selecteerVeld)
            means.field->selectAll();
    }
    if (!reactie.klembord.empty())
        QGuiApplication::clipboard()->setText(texts::fromEngine(reactie.klembord));
    if (reactie.piep) {
        Q_ASSERT(means.bell);
        means.bell->ring();
    }
    if (means.show)
        means.show(reactie);
    if (reactie.huidigeRij && means.setCurrentRow)
        means.setCurrentRow(*reactie.huidigeRij);
    if (!reactie.melding.empty()) {
        Q_ASSERT(means.window);
        // Opened rather than run: the caller that set the text, such as a screen reader, goes on.
        auto* box =
            new QMessageBox(means.messageIcon, means.messageTitle,
                            texts::fromEngine(reactie.melding), QMessageBox::Ok, means.window);
        box->setObjectName(means.messageName);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // The user's text is shown as typed, never read as markup.
        box->setTextFormat(Qt::PlainText);
        box->open();
    }
    if (!reactie.aankondiging.empty()) {
        Q_ASSERT(means.announcer);
        means.announcer->announce(texts::fromEngine(reactie.aankondiging));
    }
    if (!reactie.waarde.empty()) {
        Q_ASSERT(means.valueAnnouncer);
        means.valueAnnouncer->announce(texts::fromEngine(reactie.waarde));
    }
}
