// SPDX-License-Identifier: GPL-3.0-or-later
// The service maintenance through its own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/service/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "platform/ui/toolbar.h"

namespace V = framework::dialog::kalVORITesVorgabe;

using Service = programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>;

TEST(ServiceWerte, TimeOutUndParameter)
{
    EXPECT_EQ(frmDialog::TimeOut(QStringLiteral("32767")), 32767);
    for (const char* falsch : {"32768", "99999", "-1", "abc", ""})
        EXPECT_FALSE(frmDialog::TimeOut(QString::fromUtf8(falsch))) << falsch;
    EXPECT_EQ(frmDialog::Parameter(QStringLiteral("a\r\n\r\nb")), (QStringList {"a", "", "b"}));
    EXPECT_EQ(frmDialog::Parameter(QStringLiteral("a\r\n")), QStringList {"a"});
    EXPECT_EQ(frmDialog::Parameter(QStringLiteral("a\r\n   ")), QStringList {"a"});
}

int index(platform::ui::ComboBox* c, const QString& anfang)
{
    for (int i = 0; i < c->ListCount(); ++i)
        if (c->List(i).startsWith(anfang, Qt::CaseInsensitive))
            return i;
    return -1;
}

TEST_F(Service, AnlegenMitFolgeserviceUndPrüfungen)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    knopf(QStringLiteral("Anlegen"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    // A new service's defaults.
    EXPECT_EQ(ui->txtZeitregel->Text(), QStringLiteral("immer"));
    EXPECT_EQ(ui->txtTimeOut->Text(), QStringLiteral("60"));
    EXPECT_EQ(ui->comServiceOk->Text(), QStringLiteral("<kein Service>"));
    ui->txtKennung->setText(QStringLiteral("neu_dienst"));
    ui->txtBezeichnung->setText(QStringLiteral("Neuer Dienst"));
    ui->comTyp->setListIndex(2);
    ui->txtTimeOut->setText(QStringLiteral("40000"));
    meldungen.clear();
    // A refused save: its question answered Yes, the refusal acknowledged.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Der Time Out muß eine Zahl zwischen 0 und 32767 sein!"));
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Service\" WHERE \"Kennung\" = 'neu_dienst'")).value(0).toInt(),
        0);
    ui->txtTimeOut->setText(QStringLiteral("120"));
    const int folge = index(ui->comServiceOk, QStringLiteral("VERARBEITUNGSSTATUS; "));
    ASSERT_GT(folge, 0);
    ui->comServiceOk->setListIndex(folge);
    ui->txtParameter->setText(QStringLiteral("a\r\n\r\nb\r\n"));
    meldungen.clear();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    QSqlQuery q = abfrage(
        QStringLiteral("SELECT \"Typ\", \"Timeout\", \"ServiceOk\" FROM \"Service\" WHERE \"Kennung\" = 'neu_dienst'"));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("P"));
    EXPECT_EQ(q.value(1).toInt(), 120);
    EXPECT_EQ(q.value(2).toInt(),
        abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'VERARBEITUNGSSTATUS'"))
            .value(0)
            .toInt());
    // The new service is now offered as a follow-up service, by its number, with the record's
    // own list text; the criteria of the search language are read again.
    const int neu = index(ui->comServiceFehler, QStringLiteral("neu_dienst; Neuer Dienst"));
    ASSERT_GT(neu, 0) << ui->comServiceFehler->List(ui->comServiceFehler->ListCount() - 1).toStdString();
    EXPECT_EQ(ui->comServiceFehler->ItemData(neu),
        abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'neu_dienst'"))
            .value(0)
            .toInt());
    EXPECT_GT(index(ui->comServiceOk, QStringLiteral("neu_dienst; Neuer Dienst")), 0);
    EXPECT_FALSE(V::Kriterien.leer());
    bild(QStringLiteral("service"));

    V::ModusAnzeigenSetzen(platform::automation::Variant(true));
    knopf(QStringLiteral("Anlegen"));
    ui->txtKennung->setText(QStringLiteral("neu_dienst"));
    ui->txtBezeichnung->setText(QStringLiteral("Doppelt"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung."));
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Service\" WHERE \"Bezeichnung\" = 'Doppelt'")).value(0).toInt(),
        0);
    // A change renames its entry; a deletion removes it and reads the criteria again.
    V::ModusAnzeigenSetzen(platform::automation::Variant(true));
    ui->comKennung->setListIndex(index(ui->comKennung, QStringLiteral("NEU_DIENST")) >= 0
            ? index(ui->comKennung, QStringLiteral("NEU_DIENST"))
            : index(ui->comKennung, QStringLiteral("neu_dienst")));
    V::Kriterien = framework::dialog::KriterienListe();
    knopf(QStringLiteral("Ändern"));
    ui->txtBezeichnung->setText(QStringLiteral("Umbenannt"));
    speichern();
    EXPECT_GT(index(ui->comServiceOk, QStringLiteral("neu_dienst; Umbenannt")), 0);
    EXPECT_EQ(index(ui->comServiceOk, QStringLiteral("neu_dienst; Neuer Dienst")), -1);
    EXPECT_FALSE(V::Kriterien.leer());
    V::Kriterien = framework::dialog::KriterienListe();
    knopf(QStringLiteral("Löschen"));
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(index(ui->comServiceOk, QStringLiteral("neu_dienst; ")), -1) << meldungen.join('|').toStdString();
    EXPECT_FALSE(V::Kriterien.leer());
}

TEST_F(Service, OhneRechtNurAnzeigen)
{
    starten(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    EXPECT_FALSE(ui->mnuObjektAnlegen->isVisible());
    EXPECT_FALSE(ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->Visible());
    EXPECT_TRUE(ui->ToolObjekt->Buttons(QStringLiteral("Anzeigen"))->Visible());
}
