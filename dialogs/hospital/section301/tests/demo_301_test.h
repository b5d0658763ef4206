// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A section-301 form on each kind of demo installation: the demo audit of the shared
// rehabilitation tests, with the section-301 message state reset before each form.

#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/laengste_inhalte_301.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/meldung.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>

#include <initializer_list>

namespace section301test
{

template <class Form, class U> class Demo301Test : public quarzeltest::QuarzelDemoTest<Form, U>
{
protected:
    void SetUp() override
    {
        quarzeltest::QuarzelDemoTest<Form, U>::SetUp();
        section301::KALVORITesDialogNachricht301::ZustandZurücksetzen();
        // A question whether to save although a part of the message would be lost is answered
        // No, as the clerk who changed nothing of that part answers it: the stored message stays.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            this->meldungen << text;
            if (text.endsWith(QStringLiteral("Trotzdem speichern?")))
                return qint32(framework::dialog::Antwort::Nein);
            if (this->antworten.empty())
                return qint32(framework::dialog::Antwort::OK);
            const qint32 a = this->antworten.front();
            this->antworten.pop_front();
            return a;
        });
    }
    /// The demo message of the newest version of each of the variants (SQL LIKE) as the clerk's form shows it, a
    /// new message where the demo holds none of them: every tab pictured for scripts/dialog-bilder
    /// ("<name>_<kind>_<variant>_<tab>"), and nothing cut off once each box shows the widest date
    /// or entry it can hold, in the message's version and in version 11, the last one with the
    /// insured status's three selection boxes. `weitereDatumspaare` names the date pairs whose
    /// display box is not named after its stored box.
    void längsteInhalteUngeschnitten(std::initializer_list<const char*> varianten,
        const QString& name,
        const QList<std::pair<QString, QString>>& weitereDatumspaare = {})
    {
        std::vector<qint32> nummern;
        for (const char* kennung : varianten) {
            QSqlQuery q = platform::server::Server::instanz().db().ausführen(
                QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE ? "
                               "ORDER BY \"NachrichtenTypVariante\" DESC, \"Nummer\" LIMIT 1"),
                {QString::fromUtf8(kennung)});
            if (q.next() && q.value(0).toInt() > 0)
                nummern.push_back(q.value(0).toInt());
        }
        if (nummern.empty())
            nummern.push_back(0);
        const QString art = platform::server::demoArtText(this->GetParam());
        for (const qint32 nr : nummern) {
            this->öffnen(nr);
            ASSERT_TRUE(this->form);
            const QString bild = name + QLatin1Char('_') + art + QLatin1Char('_')
                + (nr ? framework::message::KALVORITesDialogNachricht::Kopf.NachrichtenKennung : QStringLiteral("neu"));
            for (int i = 0; i < this->ui->sstBenutzer->count(); ++i) {
                this->ui->sstBenutzer->setTab(i);
                if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER"))
                    this->bild(bild + QLatin1Char('_') + QString::number(i));
            }
            this->form->show();
            for (const int version : {this->ui->scrVersion->Value(), 11}) {
                this->ui->scrVersion->setValue(version);
                QCoreApplication::processEvents();
                const QStringList befund = längsteInhalteAbgeschnitten(this->form, weitereDatumspaare);
                EXPECT_TRUE(befund.isEmpty()) << bild.toStdString() << " Version " << version << ":\n"
                                              << befund.join(QLatin1Char('\n')).toStdString();
            }
            platform::ui::Unload(this->form);
        }
    }
    /// As the shared audit, and a sent message of the variants, which the user only looks at,
    /// shows what it holds: the form reads back the stored segments, and every field it requires
    /// is filled. Each sent message is looked at once, by the first user who sees it.
    void demoNachrichtenBestehenDiePrüfung(const char* kennung, bool ersteJeArt = false)
    {
        quarzeltest::QuarzelDemoTest<Form, U>::demoNachrichtenBestehenDiePrüfung(kennung, ersteJeArt);
        namespace N = framework::message::KALVORITesDialogNachricht;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(ersteJeArt
                ? QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE ? "
                                 "GROUP BY \"NachrichtenKennung\", \"NachrichtStatus\", \"Herkunft\", \"Mandant\" "
                                 "ORDER BY 1")
                : QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE ? "
                                 "ORDER BY \"Nummer\""),
            {QString::fromUtf8(kennung)});
        std::vector<qint32> nummern;
        while (q.next())
            nummern.push_back(q.value(0).toInt());
        QSet<qint32> gesehen;
        QStringList befund;
        for (const char* benutzer : {"SACHBEARBEITER", "ADMIN"})
            for (const qint32 nr : nummern) {
                if (gesehen.contains(nr))
                    continue;
                this->meldungen.clear();
                this->öffnen(nr, QString::fromUtf8(benutzer));
                if (!this->form)
                    continue;
                // Another client's messages are not there for the user; those he may change the
                // shared audit saved.
                const bool gesendet = N::Kopf.Nummer == nr && this->meldungen.isEmpty()
                    && !N::NachrichtÄnderbar(N::Kopf.NachrichtStatus);
                if (gesendet) {
                    gesehen.insert(nr);
                    this->meldungen.clear();
                    const QString zeile = QString::number(nr) + QLatin1Char(' ') + N::Kopf.NachrichtenKennung
                        + QStringLiteral(" Status ") + N::Kopf.NachrichtStatus + QLatin1Char(' ')
                        + QString::fromUtf8(benutzer) + QStringLiteral(": ");
                    const QList<QStringList> gespeichert = quarzeltest::flach(this->gelesen(nr, "Segmente"));
                    const QList<QStringList> gezeigt = quarzeltest::flach(this->form->FormfelderAuslesen());
                    for (qsizetype i = 0; i < std::max(gespeichert.size(), gezeigt.size()); ++i)
                        if (gespeichert.value(i) != gezeigt.value(i)) {
                            befund << zeile + QStringLiteral("gezeigt ") + gezeigt.value(i).join(QLatin1Char('|'))
                                    + QStringLiteral(" statt ") + gespeichert.value(i).join(QLatin1Char('|'));
                            break;
                        }
                    if (!this->form->PflichtfelderPrüfen())
                        befund << zeile + this->meldungen.join(QLatin1Char('|')).simplified();
                }
                platform::ui::Unload(this->form);
            }
        EXPECT_TRUE(befund.isEmpty()) << befund.size() << " von " << gesehen.size() << " angesehenen:\n"
                                      << befund.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
};

} // namespace section301test
