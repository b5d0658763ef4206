// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A section-301 form on each kind of demo installation: the demo audit of the shared
// rehabilitation tests, with the section-301 message state reset before each form.

#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/meldung.h"
#include "framework/message/mainform/tests/laengste_inhalte.h"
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
        const QString art = platform::server::demoArtText(this->GetParam());
        for (const qint32 nr : messagetest::neuesteDemoNachrichten(varianten)) {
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
                const QStringList befund = messagetest::längsteInhalteAbgeschnitten(this->form, weitereDatumspaare);
                EXPECT_TRUE(befund.isEmpty()) << bild.toStdString() << " Version " << version << ":\n"
                                              << befund.join(QLatin1Char('\n')).toStdString();
            }
            this->schließen();
        }
    }
    /// As the shared audit, and a sent message of the variants, which the user only looks at,
    /// shows what it holds: the form reads back the stored segments, and every field it requires
    /// is filled. Each sent message is looked at once, by the first user who sees it.
    void demoNachrichtenBestehenDiePrüfung(const char* kennung, bool ersteJeArt = false)
    {
        quarzeltest::QuarzelDemoTest<Form, U>::demoNachrichtenBestehenDiePrüfung(kennung, ersteJeArt);
        QSet<qint32> gesehen;
        const QStringList befund = this->demoNachrichtenAnsehen(kennung, ersteJeArt, false, gesehen);
        EXPECT_TRUE(befund.isEmpty()) << befund.size() << " von " << gesehen.size() << " angesehenen:\n"
                                      << befund.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
};

} // namespace section301test
