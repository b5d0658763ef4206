// SPDX-License-Identifier: GPL-3.0-or-later
// The case search's conditions over invoices, the insurer cases' message counters and the case
// dialog, run through the form against the stand-in's demo cases; the insurer clerk's search.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"
#include "framework/messagelist/nachrichten_zustand.h"

#include <algorithm>
#include <set>

namespace
{

using fallkh::test::FallDialog;

class FallSucheServer : public FallDialog
{
protected:
    /// Opens the dialog with an empty date, so that no field but the one under test narrows.
    void leerÖffnen()
    {
        öffnen();
        ui->txtVorgabeAufnahmeDatum->setText(QString());
        ui->txtVorgabeName->setText(QString());
        ui->txtVorgabeFallNummer->setText(QString());
    }
    /// The insurer's view: the installation serves insurers.
    static void kassenSichtEinstellen()
    {
        abfrage(QStringLiteral("DELETE FROM \"Einstellung\" WHERE \"Kennung\" = 'INSTALLATION_NUTZERBEREICH'"));
        abfrage(QStringLiteral("INSERT INTO \"Einstellung\" (\"Kennung\", \"Referenz1\", \"Referenz2\", \"Wert\", "
                               "\"Typ\") VALUES ('INSTALLATION_NUTZERBEREICH', '', '', 'KK', 8)"));
    }
    /// The hospital cases the list shows, by number.
    std::set<qint32> gelistet() const
    {
        std::set<qint32> n;
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            n.insert(ui->comKennung->ItemData(i));
        return n;
    }
    /// The hospital cases (not deleted) with an insurer case that meets the condition, which
    /// counts the messages themselves (`zahl`), not the counters.
    static std::set<qint32> fälleMit(const QString& bedingung)
    {
        std::set<qint32> n;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT k.\"Nummer\" FROM \"FallKH\" k WHERE (k.\"Status\" IS NULL OR k.\"Status\" <> "
                           "'L') AND EXISTS (SELECT 1 FROM \"FallKK\" kk WHERE kk.\"FallNr\" = k.\"Nummer\" AND ")
            + bedingung + QLatin1Char(')'));
        while (q.next())
            n.insert(qint32(q.value(0).toLongLong()));
        return n;
    }
    /// The number of messages of a variant of insurer case kk.
    static QString zahl(const char* variante)
    {
        return QStringLiteral("(SELECT COUNT(*) FROM \"Nachricht\" n WHERE n.\"FallNrKK\" = CAST(kk.\"Nummer\" AS "
                              "VARCHAR(20)) AND "
                              "n.\"NachrichtenTypVariante\" = ")
            + QString::fromUtf8(variante) + QLatin1Char(')');
    }
    void suchen()
    {
        ui->cmdSuchen->click();
        ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString() << ui->txtWHERE->Text().toStdString();
    }
};

TEST_F(FallSucheServer, RechnungsnummerFindetDenFallIhrerRechnung)
{
    const QSqlQuery r = abfrage(QStringLiteral(
        "SELECT sr.\"RechnungsNr\", n.\"FallNr\" FROM \"SegmentRechnung\" sr JOIN \"Nachricht\" n ON n.\"Nummer\" = "
        "sr.\"Nachricht\" JOIN \"FallKH\" k ON k.\"Nummer\" = n.\"FallNr\" WHERE n.\"NachrichtenKennung\" = 'RECH' "
        "AND (k.\"Status\" IS NULL OR k.\"Status\" <> 'L') ORDER BY n.\"Nummer\""));
    const QString rechnung = r.value(0).toString();
    ASSERT_FALSE(rechnung.isEmpty());
    leerÖffnen();
    ui->cmdErweiterteSuche->click();
    ui->txtSucheRechnungsNr->setText(rechnung);
    suchen();
    EXPECT_EQ(gelistet(), std::set<qint32> {qint32(r.value(1).toLongLong())}) << ui->txtWHERE->Text().toStdString();

    // A number no invoice has finds nothing.
    ui->txtSucheRechnungsNr->setText(QStringLiteral("X-keine"));
    suchen();
    EXPECT_EQ(ui->comKennung->ListCount(), 0);
}

TEST_F(FallSucheServer, OhneKostenuebernahmeUndOhneZahlungssatzInDerKassensicht)
{
    kassenSichtEinstellen();
    const std::set<qint32> ohneKoub = fälleMit(zahl("10") + QStringLiteral(" = 0"));
    const std::set<qint32> ohneZahlung
        = fälleMit(zahl("7") + QStringLiteral(" > 0 AND ") + zahl("11") + QStringLiteral(" = 0"));
    ASSERT_FALSE(ohneKoub.empty());
    ASSERT_FALSE(ohneZahlung.empty());
    leerÖffnen();
    const std::pair<platform::ui::CheckBox*, const std::set<qint32>*> fälle[]
        = {{ui->chkFallSuche_1, &ohneKoub}, {ui->chkFallSuche_2, &ohneZahlung}};
    for (const auto& [box, erwartet] : fälle) {
        box->setValue(1);
        suchen();
        const std::set<qint32> liste = gelistet();
        EXPECT_FALSE(liste.empty()) << ui->txtWHERE->Text().toStdString();
        for (qint32 n : liste)
            EXPECT_TRUE(erwartet->count(n)) << n << " " << ui->txtWHERE->Text().toStdString();
        box->setValue(0);
        suchen();
        EXPECT_GT(gelistet().size(), liste.size()) << "the check narrows the list";
    }
}

TEST_F(FallSucheServer, FalldialogFindetFaelleMitInformationen)
{
    const std::set<qint32> mitInka = fälleMit(zahl("15") + QStringLiteral(" > 0"));
    ASSERT_FALSE(mitInka.empty());
    leerÖffnen();
    ui->chkFalldialog->setValue(1);
    suchen();
    const std::set<qint32> liste = gelistet();
    EXPECT_FALSE(liste.empty()) << ui->txtWHERE->Text().toStdString();
    for (qint32 n : liste)
        EXPECT_TRUE(mitInka.count(n)) << n << " " << ui->txtWHERE->Text().toStdString();
    ui->chkFalldialog->setValue(0);
    suchen();
    EXPECT_GT(gelistet().size(), liste.size());
}

/// The insurer's demo installation, whose clerk works for its first insurer only.
class FallSucheKasse : public FallSucheServer
{
protected:
    void SetUp() override
    {
        FallSucheServer::SetUp();
        // The clients the user may see are read once per process: an earlier test's are not his.
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
    }
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        FallSucheServer::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

TEST_F(FallSucheKasse, DerSachbearbeiterFindetDieFaelleSeinerKasse)
{
    fallkh::test::D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    // Started under the case program's name, whose list names each case's hospital.
    fallkh::test::D::ProgrammName = QStringLiteral("FallKH");
    platform::ui::deutscheOberflaecheLaden();
    starten(QStringLiteral("SACHBEARBEITER"));
    const QString kasse = QStringLiteral("kk.\"IKKK\" = '101000015'");
    const std::set<qint32> seine = fälleMit(kasse);
    // The start lists his insurer's cases of the last week, and only his insurer's.
    const std::set<qint32> start = gelistet();
    EXPECT_FALSE(start.empty()) << form->Suchbedingung().toStdString();
    EXPECT_TRUE(std::includes(seine.begin(), seine.end(), start.begin(), start.end()));
    // Without the date every case of his previous system that is no provisional one is found.
    ui->txtVorgabeAufnahmeDatum->setText(QString());
    suchen();
    std::set<qint32> erwartet;
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", \"Vorsystem\", \"VorläufugeID\" FROM \"FallKH\""));
    while (q.next())
        if (seine.count(qint32(q.value(0).toLongLong())) && q.value(1).toInt() == 1 && !q.value(2).toBool())
            erwartet.insert(qint32(q.value(0).toLongLong()));
    EXPECT_GT(erwartet.size(), start.size());
    EXPECT_EQ(gelistet(), erwartet) << ui->txtWHERE->Text().toStdString();
    // One of his cases by its number.
    const qint32 fall = *erwartet.rbegin();
    ui->txtVorgabeFallNummer->setText(
        wert(QStringLiteral("SELECT \"FallNrKH\" FROM \"FallKH\" WHERE \"Nummer\" = ") + QString::number(fall)));
    suchen();
    EXPECT_EQ(gelistet(), std::set<qint32> {fall});
    const QString ik
        = wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"Nummer\" = ") + QString::number(fall));
    EXPECT_TRUE(ui->comKennung->List(0).contains(QStringLiteral(" -- ") + ik + QStringLiteral("  ")))
        << ui->comKennung->List(0).toStdString();
}

} // namespace

namespace
{

/// The hospital's demo installation, whose clerks work for its first hospital only; the
/// parameter is the user.
class FallSucheKrankenhaus : public FallSucheServer, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        FallSucheServer::SetUp();
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
    }
    /// The cases of hospital ik admitted after the default date that are neither deleted nor
    /// provisional (a flag never set counts as not provisional).
    static std::set<qint32> aktuelleFälle(const QString& ik, const QDate& nach)
    {
        std::set<qint32> n;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Nummer\", \"Aufnahmedatum\", \"VorläufugeID\", \"Status\", \"Vorsystem\" FROM "
                           "\"FallKH\" WHERE \"IKKH\" = '")
            + ik + QLatin1Char('\''));
        while (q.next()) {
            const QDate aufnahme = q.value(1).toDateTime().date();
            if (aufnahme > nach && !q.value(2).toBool() && q.value(3).toString() != QStringLiteral("L")
                && q.value(4).toInt() == 1)
                n.insert(qint32(q.value(0).toLongLong()));
        }
        return n;
    }
    /// The listed cases of hospital ik.
    std::set<qint32> gelistetVon(const QString& ik) const
    {
        std::set<qint32> n;
        for (const qint32 fall : gelistet())
            if (wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"Nummer\" = ") + QString::number(fall))
                == ik)
                n.insert(fall);
        return n;
    }
};

TEST_P(FallSucheKrankenhaus, DieVorgabesucheFindetDieAktuellenFaelleDesErstenHauses)
{
    const QString haus = QStringLiteral("260100013");
    fallkh::test::D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    fallkh::test::D::ProgrammName = QStringLiteral("FallKH");
    platform::ui::deutscheOberflaecheLaden();
    starten(QString::fromUtf8(GetParam()));
    const QDate vorgabe = QDate::fromString(ui->txtVorgabeAufnahmeDatum->Text(), QStringLiteral("dd.MM.yyyy"));
    ASSERT_TRUE(vorgabe.isValid()) << ui->txtVorgabeAufnahmeDatum->Text().toStdString();
    const std::set<qint32> erwartet = aktuelleFälle(haus, vorgabe);
    // The demo holds current cases of the first hospital, and the start lists each of them.
    EXPECT_FALSE(erwartet.empty());
    EXPECT_EQ(gelistetVon(haus), erwartet) << form->Suchbedingung().toStdString();
    // A case whose provisional flag was never set is one of them.
    const qint32 ohneKennzeichen = *erwartet.begin();
    abfrage(QStringLiteral("UPDATE \"FallKH\" SET \"VorläufugeID\" = NULL WHERE \"Nummer\" = ")
        + QString::number(ohneKennzeichen));
    suchen();
    EXPECT_EQ(gelistetVon(haus), erwartet) << ui->txtWHERE->Text().toStdString();
    // So is a case whose status was never set.
    const qint32 ohneStatus = *erwartet.rbegin();
    abfrage(
        QStringLiteral("UPDATE \"FallKH\" SET \"Status\" = NULL WHERE \"Nummer\" = ") + QString::number(ohneStatus));
    ASSERT_EQ(aktuelleFälle(haus, vorgabe), erwartet);
    suchen();
    EXPECT_EQ(gelistetVon(haus), erwartet) << ui->txtWHERE->Text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Benutzer, FallSucheKrankenhaus, ::testing::Values("SACHBEARBEITER", "AUSKUNFT", "ADMIN"));

} // namespace
