// SPDX-License-Identifier: GPL-3.0-or-later
// "Katalog" against the program tessaro-server over its socket, on SQLite and PostgreSQL, with a
// second user in a session of his own: a catalogue he saved after the clerk loaded it keeps his
// entries, whether the clerk saves his own change of an entry or deletes the catalogue; the
// clerk is told so and keeps what he typed, and once he loads it anew his save lands.
#include "ui_frm_dialog.h"

#include "dialogs/administration/katalog/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/tests/formular_am_socket.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/toolbar.h"
#include "server_fixture.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace
{

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

const QString Veraltet
    = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");
const QString Katalogeintrag = QStringLiteral("FACHABTEILUNG; Fachabteilungen");

class KatalogÜberDenSocket : public dialogtest::FormularAmSocket<frmDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            serverStarten(QStringLiteral("Katalog"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        // Every question of a save or delete is answered Yes.
        ASSERT_NO_FATAL_FAILURE(formularLaden(framework::dialog::Antwort::Ja));
    }
    void TearDown() override { FormularAmSocket::TearDown(); }

    /// An object of `klasse` as the other user sees it, through a session of his own.
    ObjectRef fremd(const QString& klasse) { return m_server.fremdesObjekt(klasse); }
    /// The other user's save of the catalogue as his dialog makes it: the definition against the
    /// stamp he read, the entry "1500" named anew, the Update.
    void fremdSpeichern(const QString& bezeichnung)
    {
        using platform::automation::callMethod;
        const ObjectRef def = fremd(QStringLiteral("KatalogDefinition"));
        callMethod(def, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = 'FACHABTEILUNG'"))});
        const qint32 nummer
            = platform::automation::toLong(platform::automation::getProperty(def, QStringLiteral("Nummer")));
        const Variant stand = platform::automation::getProperty(def, QStringLiteral("Änderungsstand"));
        callMethod(def, QStringLiteral("Edit"));
        platform::automation::letProperty(def, QStringLiteral("Änderungsstand"), stand);
        callMethod(def,
            QStringLiteral("KatalogDefinitionSchreiben"),
            {Variant::missing(),
                Variant::missing(),
                Variant(QStringLiteral("Fachabteilungen")),
                Variant::missing(),
                Variant::missing(),
                Variant::missing(),
                Variant::missing(),
                Variant::missing()});
        const ObjectRef einträge = fremd(QStringLiteral("KatalogEintrag"));
        SafeArray zeilen(0, 1, 0, 5);
        zeilen(1, 0) = Variant(QStringLiteral("U"));
        zeilen(1, 1) = Variant(eintragsNummer());
        zeilen(1, 2) = Variant(nummer);
        zeilen(1, 3) = Variant(QStringLiteral("1500"));
        zeilen(1, 4) = Variant(QStringLiteral("CHI"));
        zeilen(1, 5) = Variant(bezeichnung);
        platform::automation::letProperty(einträge,
            QStringLiteral("RecordSet"),
            Variant(zeilen),
            {Variant(SafeArray::of({Variant::missing(),
                Variant(QStringLiteral("Funktion")),
                Variant(QStringLiteral("Nummer")),
                Variant(QStringLiteral("KatalogNummer")),
                Variant(QStringLiteral("Schlüssel")),
                Variant(QStringLiteral("Umschlüssel")),
                Variant(QStringLiteral("Bezeichnung"))}))});
        callMethod(def, QStringLiteral("Update"));
        callMethod(def, QStringLiteral("CloseRecordSet"));
    }
    /// The demo catalogue's number, read before anything is deleted.
    qint32 katalogNummer()
    {
        if (m_katalogNummer == 0)
            m_katalogNummer = platform::automation::toLong(
                platform::automation::callMethod(fremd(QStringLiteral("KatalogDefinition")),
                    QStringLiteral("FeldLesen"),
                    {Variant("Nummer"), Variant(QStringLiteral("WHERE Kennung = 'FACHABTEILUNG'"))}));
        return m_katalogNummer;
    }
    Variant eintragsFeld(const char* feld)
    {
        return platform::automation::callMethod(fremd(QStringLiteral("KatalogEintrag")),
            QStringLiteral("FeldLesen"),
            {Variant(QString::fromUtf8(feld)),
                Variant(QStringLiteral("WHERE KatalogNummer = %1 AND Schlüssel = '1500'").arg(katalogNummer()))});
    }
    qint32 eintragsNummer() { return platform::automation::toLong(eintragsFeld("Nummer")); }
    QString eintragAufDemServer() { return platform::automation::toText(eintragsFeld("Bezeichnung")); }
    qint32 einträgeAufDemServer()
    {
        return platform::automation::toLong(platform::automation::callMethod(fremd(QStringLiteral("KatalogEintrag")),
            QStringLiteral("FeldLesen"),
            {Variant("COUNT(*)"), Variant(QStringLiteral("WHERE KatalogNummer = %1").arg(katalogNummer()))}));
    }

    void wählen()
    {
        ui->comKennung->setListIndex(-1);
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i) == Katalogeintrag)
                ui->comKennung->setListIndex(i);
        ASSERT_GE(ui->comKennung->ListIndex(), 0);
    }
    /// The catalogue opened for a change, its entry "1500" named anew in the form.
    void ändern(const QString& bezeichnung)
    {
        ASSERT_NO_FATAL_FAILURE(wählen());
        ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->action()->trigger();
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        int zeile = -1;
        for (int r = 1; r < ui->grdTabelle->Rows(); ++r)
            if (ui->grdTabelle->TextMatrix(r, 1) == QLatin1String("1500"))
                zeile = r;
        ASSERT_GT(zeile, 0);
        ui->grdTabelle->setRow(zeile);
        ui->cmdÄndern->click();
        ui->txtEintragBezeichnung->setText(bezeichnung);
        ui->cmdÜbernehmen->click();
        meldungen.clear();
    }
    void speichern() { ui->cmdNeu->click(); }

    qint32 m_katalogNummer = 0;
};

TEST_P(KatalogÜberDenSocket, EintragEinesInzwischenGespeichertenKatalogsWirdNichtÜberschrieben)
{
    ASSERT_NO_FATAL_FAILURE(ändern(QStringLiteral("Chirurgie von mir")));
    fremdSpeichern(QStringLiteral("Chirurgie vom anderen"));
    speichern();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.back(), Veraltet) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(V::SpeichernUnterbrochen());
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // Nothing of the refused save landed: the entry is the other user's.
    EXPECT_EQ(eintragAufDemServer(), QStringLiteral("Chirurgie vom anderen"));
    // Loaded anew, the clerk's save lands.
    V::ModusAnzeigenSetzen(Variant(true));
    ASSERT_NO_FATAL_FAILURE(ändern(QStringLiteral("Chirurgie von mir")));
    speichern();
    EXPECT_FALSE(V::SpeichernUnterbrochen()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(eintragAufDemServer(), QStringLiteral("Chirurgie von mir"));
}

TEST_P(KatalogÜberDenSocket, InzwischenGespeicherterKatalogWirdNichtGelöscht)
{
    ASSERT_GT(katalogNummer(), 0);
    ASSERT_NO_FATAL_FAILURE(wählen());
    ui->ToolObjekt->Buttons(QStringLiteral("Löschen"))->action()->trigger();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Löschen);
    fremdSpeichern(QStringLiteral("Chirurgie vom anderen"));
    meldungen.clear();
    speichern();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.back(), Veraltet) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(V::SpeichernUnterbrochen());
    // Neither the catalogue nor one of its entries is gone.
    EXPECT_EQ(einträgeAufDemServer(), 3);
    EXPECT_EQ(eintragAufDemServer(), QStringLiteral("Chirurgie vom anderen"));
    EXPECT_EQ(platform::automation::toLong(platform::automation::callMethod(fremd(QStringLiteral("KatalogDefinition")),
                  QStringLiteral("FeldLesen"),
                  {Variant("COUNT(*)"), Variant(QStringLiteral("WHERE Kennung = 'FACHABTEILUNG'"))})),
        1);
    // Loaded anew, the delete goes through.
    V::ModusAnzeigenSetzen(Variant(true));
    ASSERT_NO_FATAL_FAILURE(wählen());
    ui->ToolObjekt->Buttons(QStringLiteral("Löschen"))->action()->trigger();
    speichern();
    EXPECT_FALSE(V::SpeichernUnterbrochen()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(einträgeAufDemServer(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends,
    KatalogÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
