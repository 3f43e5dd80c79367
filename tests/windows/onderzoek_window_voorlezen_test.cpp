// SPDX-License-Identifier: GPL-3.0-or-later
// Form5 as a screen reader and the keyboard meet it: Tab in the screen's order, each pasted text
// before its button.
#include "windows/onderzoek/onderzoek_window.h"
#include "windows/program/application.h"

#include <QTest>

#include <memory>

class OnderzoekWindowVoorlezenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        application::prepare(*qApp);
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    }
    void tabFollowsTheScreen();
};

void OnderzoekWindowVoorlezenTest::tabFollowsTheScreen()
{
    TForm5 form5([] { return 45296789u; });
    const QStringList controls{QStringLiteral("Vraag"),
                               QStringLiteral("Jaar"),
                               QStringLiteral("Dagen"),
                               QStringLiteral("Personen"),
                               QStringLiteral("Zelfde"),
                               QStringLiteral("Verdeling"),
                               QStringLiteral("VerdelingLezen"),
                               QStringLiteral("Verjaardagen"),
                               QStringLiteral("VerjaardagenLezen"),
                               QStringLiteral("Trek1"),
                               QStringLiteral("Trek100"),
                               QStringLiteral("Trek10000"),
                               QStringLiteral("Opnieuw"),
                               QStringLiteral("Onderzoeksgrafiek"),
                               QStringLiteral("Klasgroep")};
    // The chain through every control, shown or not, from the first setting on.
    QStringList order;
    QWidget* first = form5.findChild<QWidget*>(QStringLiteral("Vraag"));
    QVERIFY(first);
    for (QWidget* widget = first; order.size() < controls.size();) {
        if (controls.contains(widget->objectName()) && !order.contains(widget->objectName()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
        if (widget == first)
            break;
    }
    QCOMPARE(order, controls);
}

QTEST_MAIN(OnderzoekWindowVoorlezenTest)
#include "onderzoek_window_voorlezen_test.moc"
