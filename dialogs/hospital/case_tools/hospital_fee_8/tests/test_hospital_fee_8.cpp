// SPDX-License-Identifier: GPL-3.0-or-later
// hospital_fee_8: the statistics of invoices, credits, payments and the deduction fee as a table,
// the file names, and the form against the hospital demo writing the workbooks of two hospitals
// at two insurers, read back cell by cell.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/hospital_fee_8/frm_dialog.h"
#include "dialogs/hospital/case_tools/hospital_fee_8/statistik.h"
#include "dialogs/shared/programmbasis/tests/abgeschnitten.h"
#include "dialogs/shared/programmbasis/tests/demo_arten.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/automation/arbeitsmappe/tests/xlsx_lesen.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/uebersetzung.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlQuery>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;

Variant liste(QStringList werte)
{
    std::vector<Variant> v {Variant::missing()};
    for (const QString& w : werte)
        v.emplace_back(w);
    return Variant(SafeArray::of(std::move(v)));
}

/// An invoice row: key, number, kind and the fees (kind, amount, count).
Variant rechnung(
    const char* kennz, const char* nummer, const char* art, std::vector<std::array<const char*, 3>> entgelte)
{
    QStringList arten, beträge, anzahlen;
    for (const auto& e : entgelte) {
        arten << QString::fromUtf8(e[0]);
        beträge << QString::fromUtf8(e[1]);
        anzahlen << QString::fromUtf8(e[2]);
    }
    return Variant(SafeArray::of({Variant::missing(),
        Variant(QString::fromUtf8(kennz)),
        Variant(QString::fromUtf8(nummer)),
        Variant(QStringLiteral("20260301")),
        Variant(QStringLiteral("2000,00")),
        Variant(QString::fromUtf8(art)),
        liste(arten),
        liste(beträge),
        liste(anzahlen),
        Variant(QString()),
        Variant(QStringLiteral("A123")),
        Variant(QStringLiteral("101000015"))}));
}

TEST(Paragraph8, RechnungenGutschriftenZahlungenUndAbschlag)
{
    using namespace paragraph8;
    Rechnungen r;
    RechnungAufnehmen(
        r, rechnung("K1", "R1", "01", {{{"70010001", "1000,00", "2"}}}), QStringLiteral("260100013"), true);
    RechnungAufnehmen(r,
        rechnung("K2", "R2", "01", {{{"70010001", "1000,00", "2"}, {"47200002", "10", "1"}}}),
        QStringLiteral("260100013"),
        true);
    RechnungAufnehmen(r,
        rechnung("k3", "R3", "01", {{{"70010001", "1000,00", "2"}, {"72000001", "1000,00", "0,5"}}}),
        QStringLiteral("260100013"),
        true);
    // A credit for an invoice met before cancels it; one met first is a record of its own.
    RechnungAufnehmen(
        r, rechnung("K1", "R1", "04", {{{"70010001", "1000,00", "2"}}}), QStringLiteral("260100013"), true);
    RechnungAufnehmen(
        r, rechnung("K4", "R4", "04", {{{"70010001", "1000,00", "1"}}}), QStringLiteral("260100013"), true);
    RechnungAufnehmen(r,
        rechnung("K5", "R5", "01", {{{"76ZE0001", "500", "1"}, {"88000001", "500", "1"}}}),
        QStringLiteral("260100013"),
        true);
    // The paid amount decides; a payment of a credit changes nothing.
    const auto zahlung = [](const char* k, const char* n, const char* betrag) {
        return Variant(SafeArray::of({Variant::missing(),
            Variant(QString::fromUtf8(k)),
            Variant(QString::fromUtf8(n)),
            Variant(QString::fromUtf8(betrag)),
            Variant(QStringLiteral("101000015"))}));
    };
    ZahlungAufnehmen(r, zahlung("k3", "R3", "1800,00"));
    ZahlungAufnehmen(r, zahlung("K4", "R4", "100,00"));
    const std::vector<QStringList> z = Rechnungszeilen(r);
    ASSERT_EQ(z.size(), 5u);
    // Key order without regard to case: K1, K2, k3, K4, K5.
    EXPECT_EQ(z[0], (QStringList {"K1", "A123", "R1", "01.03.2026", "0,00", "*****", "101000015", "260100013"}));
    EXPECT_EQ(z[1].value(5), QStringLiteral("*****"));
    EXPECT_EQ(z[2].value(0), QStringLiteral("k3"));
    EXPECT_EQ(z[2].value(5), QStringLiteral("9,00"));
    EXPECT_EQ(z[3].value(4), QStringLiteral("-2000,00"));
    EXPECT_EQ(z[3].value(5), QStringLiteral("-5,00"));
    // Fees that add up to zero leave no section-8 amount.
    EXPECT_EQ(z[4].value(5), QStringLiteral("*****"));
    // Without the deduction mark the deduction fee is ignored and 0.5 % are due.
    Rechnungen ohne;
    RechnungAufnehmen(ohne,
        rechnung("K2", "R2", "01", {{{"70010001", "1000,00", "2"}, {"47200002", "10", "1"}}}),
        QStringLiteral("260100013"),
        false);
    EXPECT_EQ(Rechnungszeilen(ohne)[0].value(5), QStringLiteral("10,00"));
}

TEST(Paragraph8, DateinamenAusNeunstelligemIKOhneKollision)
{
    QTemporaryDir d;
    const QDateTime zeit(QDate(2026, 3, 20), QTime(10, 15, 0));
    const QString n = paragraph8::DateiName(d.path(), QStringLiteral("101000015"), QStringLiteral("260100013"), zeit);
    EXPECT_EQ(n, QStringLiteral("101000015_260100013_20032026_101500"));
    QFile(d.filePath(n + QStringLiteral(".xlsx"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(paragraph8::DateiName(d.path(), QStringLiteral("101000015"), QStringLiteral("260100013"), zeit),
        n + QStringLiteral("_2"));
    // A receiver that is no nine-digit IK takes a running number, never its text.
    EXPECT_EQ(paragraph8::DateiName(d.path(), QStringLiteral("../../x"), QStringLiteral("260100013"), zeit),
        QStringLiteral("00000001_260100013_20032026_101500"));
}

class Paragraph8Dialog : public programmbasis::test::DialogTest<paragraph8::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenhaus;
    }
    void öffnen(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        platform::ui::deutscheOberflaecheLaden();
        starten(benutzer);
        ASSERT_TRUE(form);
        form->Vorlage = QStringLiteral(TESSARO_KTS_STAT);
    }
    void rechnen()
    {
        ui->txtENTLVon->setText(QDate::currentDate().addDays(-15).toString(QStringLiteral("dd.MM.yyyy")));
        ui->txtENTLBis->setText(QDate::currentDate().addDays(-10).toString(QStringLiteral("dd.MM.yyyy")));
        ui->cmdAkutalisieren->click();
        ui->cmdStatistik->click();
        ui->cmdAusgabe->click();
        ui->lblPfad->setCaption(m_ordner.filePath(QStringLiteral("export")) + QLatin1Char('/'));
        QDir().mkpath(m_ordner.filePath(QStringLiteral("export")));
    }
};

TEST_F(Paragraph8Dialog, ZweiHaeuserBeiZweiKassenGebenVierArbeitsmappen)
{
    öffnen();
    rechnen();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The end day counts whole: the demo's cases were discharged on it.
    ASSERT_EQ(form->Fallliste.size(), 4u) << ui->txtFallListe->Text().toStdString();
    ASSERT_EQ(form->Rechnungszeile.size(), 4u);
    QHash<QString, QString> anteil;
    for (const QStringList& z : form->Rechnungszeile)
        anteil.insert(z.value(0), z.value(5));
    EXPECT_EQ(anteil.value(QStringLiteral("P8-0")), QStringLiteral("*****")); // cancelled by its credit
    EXPECT_EQ(anteil.value(QStringLiteral("P8-1")), QStringLiteral("9,00")); // the paid 1800,00
    EXPECT_EQ(anteil.value(QStringLiteral("P8-2")), QStringLiteral("*****")); // deduction fee
    EXPECT_EQ(anteil.value(QStringLiteral("P8-3")), QStringLiteral("7,50")); // 2000 - 500
    ui->txtZusatz->setText(QStringLiteral("Zahlbar innerhalb von 30 Tagen"));
    ui->cmdExportStarten->click();
    const QString log = ui->txtAusgabe->Text();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Gesamt-Vorgang für diese Selektion beendet"))) << log.toStdString();
    QDir ordner(m_ordner.filePath(QStringLiteral("export")));
    const QStringList dateien = ordner.entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    ASSERT_EQ(dateien.size(), 4) << log.toStdString();
    int gefunden = 0;
    for (const QString& d : dateien) {
        const xlsxtest::Gelesen g = xlsxtest::XlsxLesen(ordner.filePath(d));
        ASSERT_TRUE(g.ok) << d.toStdString();
        // The address sheets are gone; the head and the line of the statement.
        EXPECT_EQ(g.blätter, QStringList {QStringLiteral("§ 8 KHEntG")});
        const auto& z = g.zellen[0];
        EXPECT_EQ(z.value(QStringLiteral("C7")), d.section(QLatin1Char('_'), 1, 1)) << d.toStdString();
        EXPECT_EQ(
            z.value(QStringLiteral("A27")), QStringLiteral("Zahlbar innerhalb von 30 Tagen")); // one line: A(1 + 26)
        if (z.value(QStringLiteral("A24")) == QLatin1String("P8-3")) {
            ++gefunden;
            EXPECT_EQ(z.value(QStringLiteral("C24")), QStringLiteral("R8-3"));
            EXPECT_EQ(z.value(QStringLiteral("F24")), QStringLiteral("7.5"));
            EXPECT_EQ(z.value(QStringLiteral("F25")), QStringLiteral("7.5"));
            // The standard table's address replaces the insurer's own.
            EXPECT_EQ(z.value(QStringLiteral("C10")), QStringLiteral("Betriebskrankenkasse Süd Datenannahme"));
            EXPECT_EQ(z.value(QStringLiteral("C12")), QStringLiteral("80011 München"));
        }
        if (z.value(QStringLiteral("A24")) == QLatin1String("P8-2")) {
            ++gefunden;
            EXPECT_EQ(z.value(QStringLiteral("F24")), QStringLiteral("*****"));
            EXPECT_EQ(z.value(QStringLiteral("F25")), QStringLiteral("0")); // "*****" left out of the total
            // An insurer the template does not know is addressed through its group.
            EXPECT_EQ(z.value(QStringLiteral("C10")), QStringLiteral("AOK-Verbund Demo"));
            EXPECT_EQ(z.value(QStringLiteral("C13")), QStringLiteral("109000093"));
        }
    }
    EXPECT_EQ(gefunden, 2);
}

TEST_F(Paragraph8Dialog, EmpfängerAdresseAusDenTabellenDerVorlage)
{
    öffnen();
    const Variant excel(platform::automation::createObject(QStringLiteral("Excel.Application")));
    const Variant mappe = platform::automation::callMethod(
        platform::automation::objectOf(
            platform::automation::getProperty(platform::automation::objectOf(excel), QStringLiteral("Workbooks"))),
        QStringLiteral("Open"),
        {Variant(form->Vorlage)});
    ASSERT_TRUE(form->VorlageTabellenLesen(mappe));
    auto adresse = [](const char* empfänger, const char* haus, const char* straße = "alt", const char* ort = "alt") {
        return QStringList {QStringLiteral("Haus"),
            QStringLiteral("Weg 1"),
            QStringLiteral("12345 Stadt"),
            QString::fromUtf8(haus),
            QStringLiteral("Kasse"),
            QString::fromUtf8(straße),
            QString::fromUtf8(ort),
            QString::fromUtf8(empfänger)};
    };
    QString grund;
    // The AOK's receiver: a hospital missing from its table is looked up by its first four digits.
    QStringList a = adresse("102110939", "260199999");
    ASSERT_TRUE(form->EmpfängerAdresseErgänzen(a, grund));
    EXPECT_EQ(a.value(4), QStringLiteral("AOK Niedersachsen Abrechnungszentrum"));
    EXPECT_EQ(a.value(5), QStringLiteral("Hildesheimer Straße 273"));
    EXPECT_EQ(a.value(6), QStringLiteral("30519 Hannover"));
    a = adresse("102110939", "270199999");
    EXPECT_FALSE(form->EmpfängerAdresseErgänzen(a, grund));
    EXPECT_EQ(a.value(4), QStringLiteral("Kasse"));
    // The miners' insurer by the hospital; its table names it always "Bundesknappschaft".
    a = adresse("109905003", "260100013");
    ASSERT_TRUE(form->EmpfängerAdresseErgänzen(a, grund));
    EXPECT_EQ(a.value(4), QStringLiteral("Bundesknappschaft"));
    EXPECT_EQ(a.value(6), QStringLiteral("44789 Bochum"));
    // Any other receiver by its own IK, the standard table's "IK " taken off; the same address
    // keeps the insurer's own name.
    a = adresse("102000026", "260100013", "Postfach 20 11 22", "80011 München");
    ASSERT_TRUE(form->EmpfängerAdresseErgänzen(a, grund));
    EXPECT_EQ(a.value(4), QStringLiteral("Kasse"));
    a = adresse("102000026", "260100013");
    ASSERT_TRUE(form->EmpfängerAdresseErgänzen(a, grund));
    EXPECT_EQ(a.value(4), QStringLiteral("Betriebskrankenkasse Süd Datenannahme"));
    a = adresse("101000015", "260100013");
    EXPECT_FALSE(form->EmpfängerAdresseErgänzen(a, grund));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    platform::automation::callMethod(platform::automation::objectOf(excel), QStringLiteral("Quit"));
}

TEST_F(Paragraph8Dialog, OhneKassengruppeWirdDieAbrechnungProtokolliert)
{
    abfrage(QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassenGruppe\" = 0 WHERE \"IK\" = '102000026'"));
    öffnen();
    rechnen();
    ui->cmdExportStarten->click();
    const QString log = ui->txtAusgabe->Text();
    EXPECT_TRUE(log.contains(QStringLiteral("Keine Krankenkassengruppe zu 102000026"))) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("2 Abrechnung(en) ohne Krankenkassengruppe übersprungen!")))
        << log.toStdString();
    EXPECT_EQ(QDir(m_ordner.filePath(QStringLiteral("export"))).entryList({QStringLiteral("*.xlsx")}).size(), 2);
}

/// The form at the insurer's demo installation.
class Paragraph8Kasse : public Paragraph8Dialog
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Paragraph8Dialog::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

// The clerk of one insurer chooses it as his client and sees the cases in which it is the
// insurer, with the invoices the hospitals sent to it.
TEST_F(Paragraph8Kasse, DerSachbearbeiterSiehtDieRechnungenDerKrankenhaeuserAnSeineKasse)
{
    öffnen(QStringLiteral("SACHBEARBEITER"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    const QString kasse
        = abfrage(QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"Nummer\" = 1")).value(0).toString();
    ASSERT_EQ(ui->cmbMandanten->ListCount(), 1);
    EXPECT_TRUE(ui->cmbMandanten->List(0).startsWith(kasse + QStringLiteral("; ")))
        << ui->cmbMandanten->List(0).toStdString();
    ui->txtENTLVon->setText(QDate::currentDate().addYears(-10).toString(QStringLiteral("dd.MM.yyyy")));
    ui->txtENTLBis->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    ui->cmdAkutalisieren->click();
    ASSERT_FALSE(form->Fallliste.empty());
    // The hospitals' invoices with fee lines over the past year: two cases had them here.
    EXPECT_GE(form->Fallliste.size(), 10u);
    for (const QStringList& fall : form->Fallliste)
        EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"FallNr\" = ? AND \"IKKK\" = ?"),
                      {fall.value(0).toInt(), kasse})
                      .value(0)
                      .toInt(),
            1)
            << fall.join(',').toStdString();
    ui->cmdStatistik->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    ASSERT_FALSE(form->Rechnungszeile.empty());
    EXPECT_GE(form->Rechnungszeile.size(), form->Fallliste.size());
    for (const QStringList& z : form->Rechnungszeile) {
        EXPECT_EQ(z.value(6), kasse) << z.join(',').toStdString();
        EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Krankenhaus\" WHERE \"IK\" = ?"), {z.value(7)})
                      .value(0)
                      .toInt(),
            1)
            << z.join(',').toStdString();
    }
}

/// The form on each kind of demo installation.
class Paragraph8JeArt : public Paragraph8Dialog,
                        public testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Paragraph8Dialog::optionenAnpassen(o);
        o.demoArt = GetParam();
    }
};

// The demo's cases of the last ten years as the clerk works through them: the choice, the case
// list and the export, each pictured ("hospital_fee_8_<kind>_<step>") and nothing cut off; every
// workbook the log names is written, with the ending shown beside the file name and whole
// addresses in its head.
TEST_P(Paragraph8JeArt, DemoFälleBisZurAusgabeUngeschnitten)
{
    const bool leistungserbringer = GetParam() == platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    if (leistungserbringer)
        antworten = {framework::dialog::Antwort::OK};
    öffnen();
    ASSERT_TRUE(form);
    if (leistungserbringer) {
        // A provider's installation keeps no section-301 cases: the program says so and ends.
        EXPECT_EQ(meldungen,
            QStringList {QStringLiteral("Der Dialog §8 KHentG arbeitet mit den Fällen nach § 301 der Krankenhäuser und "
                                        "Krankenkassen.\r\n\nDie Installation eines Leistungserbringers führt keine "
                                        "solchen Fälle.")});
        EXPECT_TRUE(antworten.empty());
        return;
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    const QString art = platform::server::demoArtText(GetParam());
    const auto ansehen = [&](const char* schritt) {
        bild(QStringLiteral("hospital_fee_8_") + art + QLatin1Char('_') + QString::fromUtf8(schritt));
        const QStringList befund = programmbasis::test::längsteInhalteBefund(form);
        EXPECT_TRUE(befund.isEmpty()) << schritt << ":\n" << befund.join('\n').toStdString();
    };
    ansehen("auswahl");
    ui->txtENTLVon->setText(QDate::currentDate().addYears(-10).toString(QStringLiteral("dd.MM.yyyy")));
    ui->txtENTLBis->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    ui->cmdAkutalisieren->click();
    EXPECT_FALSE(form->Fallliste.empty());
    ansehen("faelle");
    ui->cmdStatistik->click();
    // The hospitals' invoices, at an insurer's the partner side's.
    EXPECT_FALSE(form->Rechnungszeile.empty());
    ui->cmdAusgabe->click();
    const QString export_ = m_ordner.filePath(QStringLiteral("export"));
    QDir().mkpath(export_);
    ui->lblPfad->setCaption(export_ + QLatin1Char('/'));
    ui->txtZusatz->setText(QStringLiteral("Zahlbar innerhalb von 30 Tagen"));
    ui->cmdExportStarten->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    ansehen("ausgabe");
    const QString log = ui->txtAusgabe->Text();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Gesamt-Vorgang für diese Selektion beendet"))) << log.toStdString();
    QStringList genannt;
    for (const QString& zeile : log.split(QStringLiteral("\r\n")))
        if (zeile.startsWith(QStringLiteral("Excel-Datei <")))
            genannt << zeile.section(QLatin1Char('<'), 1).section(QLatin1Char('>'), 0, 0);
    const QStringList dateien = QDir(export_).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(dateien.size(), genannt.size()) << log.toStdString();
    QSet<QString> köpfe; // hospital IK, receiver IK and name of each workbook's head
    for (const QString& pfad : genannt) {
        EXPECT_TRUE(pfad.endsWith(ui->lblExtensionCSV->Caption())) << pfad.toStdString();
        const xlsxtest::Gelesen g = xlsxtest::XlsxLesen(pfad);
        ASSERT_TRUE(g.ok) << pfad.toStdString();
        // Sender and receiver with name, street, postcode and town, and IK.
        for (const char* zelle : {"C4", "C5", "C6", "C7", "C10", "C11", "C12", "C13"}) {
            const QString wert = g.zellen[0].value(QString::fromUtf8(zelle));
            EXPECT_TRUE(!wert.isEmpty() && wert == wert.trimmed())
                << pfad.toStdString() << " " << zelle << ": \"" << wert.toStdString() << "\"";
        }
        köpfe.insert(g.zellen[0].value(QStringLiteral("C7")) + QLatin1Char(' ')
            + g.zellen[0].value(QStringLiteral("C13")) + QLatin1Char(' ') + g.zellen[0].value(QStringLiteral("C10")));
    }
    // Each hospital's statement to an insurer the template does not know goes to that insurer's
    // group, as the insurer's record names it.
    QSet<QString> anGruppen;
    for (const QStringList& z : form->Rechnungszeile) {
        const QSqlQuery q
            = abfrage(QStringLiteral("SELECT g.\"IK\", g.\"Name\" FROM \"Krankenkasse\" k JOIN "
                                     "\"KrankenkassenGruppe\" g ON g.\"Nummer\" = k.\"KrankenkassenGruppe\" "
                                     "WHERE k.\"IK\" = ?"),
                {z.value(6)});
        ASSERT_TRUE(q.isValid()) << z.value(6).toStdString();
        const QString kopf
            = z.value(7) + QLatin1Char(' ') + q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
        if (!köpfe.contains(kopf)) {
            // Only the template's own address replaces the group's, under the insurer's IK.
            bool eigeneAdresse = false;
            for (const QString& k : köpfe)
                eigeneAdresse
                    = eigeneAdresse || k.startsWith(z.value(7) + QLatin1Char(' ') + z.value(6) + QLatin1Char(' '));
            EXPECT_TRUE(eigeneAdresse) << kopf.toStdString() << " für " << z.value(6).toStdString();
        } else
            anGruppen.insert(kopf);
    }
    EXPECT_FALSE(anGruppen.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Arten, Paragraph8JeArt, programmbasis::test::alleDemoArten, programmbasis::test::demoArtName);

} // namespace
