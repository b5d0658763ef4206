// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel01 started headless against the stand-in's rehabilitation clinic demo: the demo's cost
// approvals opened, read back into their segments, their attachments and errors, a new message
// of a reason, and the refusals before saving.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/pruef_fehler.h"
#include "platform/server/demo_reha.h"

#include <QAction>
#include <QMenu>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;

QStringList texte(const Variant& segment)
{
    QStringList t;
    for (qint32 i = 0; segment.isArray() && i <= segment.asArray().upperBound(); ++i)
        t << framework::message::ElementText(segment, i);
    return t;
}

/// The segments of an array by key, groups flattened, in their order.
QList<QStringList> flach(const Variant& segmente)
{
    QList<QStringList> l;
    for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i) {
        const Variant& s = segmente.asArray().at(i);
        if (s.isArray() && (s.asArray().at(0).isNull() || s.asArray().at(0).isEmpty()))
            l << flach(s);
        else
            l << texte(s);
    }
    return l;
}

class Quarzel01 : public messagetest::NachrichtenDialogTest<quarzel01::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
    }
    platform::server::RehaDemo demo() const
    {
        return platform::server::rehaDemoNummern(platform::server::Server::instanz().db());
    }
};

TEST_F(Quarzel01, ÖffnetDieBewilligungMitDreiAnhängen)
{
    const qint32 nr = demo().mitAnhängen;
    ASSERT_GT(nr, 0);
    öffnen(nr);
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), QStringLiteral("11"));
    EXPECT_EQ(ui->cmbAuswahl_0->Text(), QStringLiteral("11; Bewilligung"));
    EXPECT_EQ(ui->txtIKAbsender->Text(), QStringLiteral("980000004"));
    EXPECT_EQ(ui->txtIKEmpfänger->Text(), QStringLiteral("510912345"));
    EXPECT_EQ(ui->txtIKKlinik->Text(), QStringLiteral("510912345"));
    EXPECT_EQ(ui->txtKlinikinternesKZ->Text(), QStringLiteral("R-2026-0815"));
    EXPECT_EQ(ui->txtBehandlungsstätte->Text(), QStringLiteral("Rehaklinik Am Kurpark"));
    EXPECT_EQ(ui->txtVon->Text(), QStringLiteral("KK"));
    EXPECT_EQ(ui->txtVonKlartext->Text(), QStringLiteral("Krankenkasse"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("MEDR Bewilligung im Tessaro Server  ; AufnahmeNr.: R-2026-0815"));
    EXPECT_TRUE(ui->mnuAnhänge->menuAction()->isVisible());
    EXPECT_TRUE(ui->mnuAnhänge->title().startsWith(QStringLiteral("Anhänge/3/")));
    const QAction* zweiter = form->findChild<QAction*>(QStringLiteral("mnuAnhang_1"));
    ASSERT_NE(zweiter, nullptr);
    EXPECT_TRUE(zweiter->text().startsWith(QStringLiteral("(02-03) - Anhang - Anreise.txt - WARNUNG.txt - ")));
    EXPECT_EQ(ui->txtNamePatient->Text(), QStringLiteral("Brenner"));
    EXPECT_EQ(ui->txtVornamePatient->Text(), QStringLiteral("Hildegard"));
    EXPECT_EQ(ui->cmbAuswahl_1->Text(), QStringLiteral("2; Frau"));
    EXPECT_EQ(ui->txtGeburtsdatumPatient->Text(), QStringLiteral("19580412"));
    EXPECT_EQ(ui->txtAnzeigeDatum_0->Text(), QStringLiteral("12.04.1958"));
    EXPECT_EQ(ui->txtWohnortPatient->Text(), QStringLiteral("Würzburg"));
    EXPECT_FALSE(ui->txtIKAbsender->isEnabled());
    bild(QStringLiteral("quarzel01_patient"));
}

TEST_F(Quarzel01, LesenUndAuslesenGibtDieSegmenteZurück)
{
    for (const qint32 nr : {demo().mitAnhängen, demo().mitFehlern, demo().konvertiert}) {
        öffnen(nr);
        ASSERT_TRUE(form);
        const QList<QStringList> gelesen = flach(N::Kopf.Segmente);
        const QList<QStringList> ausgelesen = flach(form->FormfelderAuslesen());
        // Everything read comes back: the segments of the message, in their order.
        for (const QStringList& s : gelesen)
            EXPECT_TRUE(ausgelesen.contains(s)) << nr << " " << s.join(QLatin1Char('|')).toStdString();
        int dkx = 0;
        for (const QStringList& s : ausgelesen)
            dkx += s.value(0) == QLatin1String("4DKX");
        EXPECT_EQ(dkx, nr == demo().mitAnhängen ? 3 : 0);
        platform::ui::Unload(form);
    }
}

TEST_F(Quarzel01, FehlerZeilenAusDenFHLSegmenten)
{
    öffnen(demo().mitFehlern);
    ASSERT_EQ(ui->grdFehler->Rows(), 3);
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 4), QStringLiteral("IK Empfänger unbekannt"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 6), QStringLiteral("MEDR0815.001"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 10), QStringLiteral("3"));
    const Variant gelesen = N::Kopf.Fehler;
    form->FormfelderAuslesen();
    EXPECT_EQ(flach(N::Kopf.Fehler), flach(gelesen));
    EXPECT_EQ(ui->txtPrüfergebnis->isHidden(), false);
    ui->sstBenutzer->setTab(9);
    bild(QStringLiteral("quarzel01_fehler"));
}

TEST_F(Quarzel01, NeueNachrichtMitAnlassAusDenStartparametern)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:18 IKKH510912345"));
    ASSERT_TRUE(form);
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), QStringLiteral("18"));
    EXPECT_EQ(ui->txtIKKlinik->Text(), QStringLiteral("510912345"));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("MEDR Bewilligung Anschlussrehabilitation")));
    // A reason outside the dialog's list and missing fields are refused before saving.
    ui->txtAnlassNachricht->setText(QStringLiteral("20"));
    form->ObjektPrüfenExtern(false, false);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Das Feld 'Anlaß' ist nicht korrekt gefüllt!"));
    ui->txtAnlassNachricht->setText(QStringLiteral("11"));
    form->ObjektPrüfenExtern(false, false);
    EXPECT_TRUE(
        meldungen.last().startsWith(QStringLiteral("Die Felder : 'IK Empfänger, IK Absender, IK Kostenträger'")))
        << meldungen.last().toStdString();
}

TEST_F(Quarzel01, MitDruckschalterWerdenDieFormulareGedruckt)
{
    const qint32 nr = demo().mitAnhängen;
    öffnen(nr, QStringLiteral("ADMIN"), QStringLiteral(" -D"));
    ASSERT_TRUE(messagetest::NachrichtenSitzung::zuletzt);
    const auto& ausgaben = messagetest::NachrichtenSitzung::zuletzt->ausgaben;
    ASSERT_EQ(ausgaben.size(), 1u);
    EXPECT_EQ(ausgaben[0].first, QStringLiteral("Nachrichtenformulare"));
    EXPECT_EQ(framework::message::ElementText(ausgaben[0].second, 1), QString::number(nr));
}

} // namespace
