// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the information dialogs' form tests: a message round trip and the screenshots,
// on the section-301 forms' demo installation.

#include "dialogs/hospital/section301/tests/dialog_301_test.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>

namespace informationstest
{

using platform::automation::Variant;

using messagetest::mitGruppen;

template <class Form, class U> class Fixture : public section301test::Dialog301Test<Form, U>
{
protected:
    void rundreise(const char* kennung)
    {
        const qint32 nr = this->demoNachricht(kennung);
        ASSERT_GT(nr, 0);
        this->meldungen.clear();
        this->öffnen(nr);
        ASSERT_TRUE(this->meldungen.isEmpty()) << this->meldungen.join('|').toStdString();
        const Variant vorher = this->gelesen(nr, "Segmente");
        this->ändernUndSpeichern();
        EXPECT_EQ(mitGruppen(this->gelesen(nr, "Segmente")), mitGruppen(vorher))
            << this->meldungen.join('|').toStdString();
        EXPECT_EQ(this->gelesen(nr, "NachrichtenKennung"), Variant(QString::fromUtf8(kennung)));
    }
    void bildschirmfotos(const char* kennung, const QString& ordnerName)
    {
        this->öffnen(this->demoNachricht(kennung));
        this->form->show();
        const QString ordner = QDir::temp().filePath(ordnerName);
        QDir().mkpath(ordner);
        for (int tab = 0; tab < this->ui->sstBenutzer->Tabs(); ++tab) {
            this->ui->sstBenutzer->setTab(tab);
            QCoreApplication::processEvents();
            EXPECT_TRUE(this->form->grab().save(ordner + QStringLiteral("/tab%1.png").arg(tab)));
        }
        // The edit buttons show in change mode.
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
        for (int tab = 1; tab <= 2; ++tab) {
            this->ui->sstBenutzer->setTab(tab);
            QCoreApplication::processEvents();
            EXPECT_TRUE(this->form->grab().save(ordner + QStringLiteral("/ändern%1.png").arg(tab)));
        }
    }
};

} // namespace informationstest
