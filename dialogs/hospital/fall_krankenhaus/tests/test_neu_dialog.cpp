// SPDX-License-Identifier: GPL-3.0-or-later
// A new message from the case dialog: the type lists, the insurer choice, the parameter texts
// of the started message dialogs and the new-case frame, against the stand-in's demo cases.
#include "ui_frm_dialog.h"
#include "ui_frm_neue_nachricht.h"

#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"

namespace
{

using namespace fallkh::test;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

class NeueNachricht : public FallDialog
{
protected:
    /// (program number, parameter text) of the programs started so far.
    static std::vector<std::pair<qint32, QString>> gestartet() { return dialogtest::LocalSession::zuletzt->gestartet; }
    /// The hospital case number of a demo case with exactly `anzahl` insurer cases (at least
    /// `anzahl` when `mindestens`).
    static QString fallMitKassenfällen(int anzahl, bool mindestens = false)
    {
        return wert(QStringLiteral("SELECT k.\"FallNrKH\" FROM \"FallKH\" k WHERE (k.\"Status\" IS NULL OR "
                                   "k.\"Status\" <> 'L') AND (SELECT COUNT(*) FROM \"FallKK\" f WHERE f.\"FallNr\" = "
                                   "k.\"Nummer\") ")
            + (mindestens ? QStringLiteral(">= ") : QStringLiteral("= ")) + QString::number(anzahl)
            + QStringLiteral(" ORDER BY k.\"Nummer\""));
    }
    QString kassenfall() const
    {
        return wert(QStringLiteral("SELECT \"Nummer\" FROM \"FallKK\" WHERE \"FallNr\" = ")
            + QString::number(form->FallNummer()) + QStringLiteral(" ORDER BY \"Nummer\""));
    }
    QString krankenhausIK() const
    {
        return wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"Nummer\" = ")
            + QString::number(form->FallNummer()));
    }
    Ui::NeueNachricht* uiNeu() const { return form->uiNeu.get(); }
    void typWählen(const QString& eintrag)
    {
        const int i = ui->comNachrichtTyp->findText(eintrag);
        ASSERT_GE(i, 0) << eintrag.toStdString();
        ui->comNachrichtTyp->setListIndex(i);
    }
};

TEST_F(NeueNachricht, TyplisteUndStartMitEinemKassenfall)
{
    öffnen();
    // The type list takes no free text; the button names what it does.
    EXPECT_EQ(ui->comNachrichtTyp->Style(), 2);
    EXPECT_EQ(ui->cmdNachrichtNeu->Caption(), QStringLiteral("&Neu anlegen"));
    ASSERT_EQ(ui->comNachrichtTyp->ListCount(), 96);
    EXPECT_EQ(ui->comNachrichtTyp->ListIndex(), 0);
    EXPECT_EQ(ui->comNachrichtTyp->List(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_TRUE(form->NachrichtTyp().isEmpty());
    const QString fallNr = fallMitKassenfällen(1);
    ASSERT_FALSE(fallNr.isEmpty());
    fallÖffnen(fallNr);

    // Without a type nothing starts.
    antworten = {A::OK};
    ui->cmdNachrichtNeu->click();
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Bitte wählen Sie zuerst einen Nachrichtentyp aus!"));
    EXPECT_TRUE(gestartet().empty());

    // One insurer case: "&Neu anlegen" starts the message dialog directly.
    typWählen(QStringLiteral("AUFN; Aufnahme -- 301.1"));
    EXPECT_EQ(form->NachrichtTyp(), QStringLiteral("AUFN"));
    ui->cmdNachrichtNeu->click();
    ASSERT_EQ(gestartet().size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet()[0].first, 70);
    EXPECT_EQ(gestartet()[0].second,
        QStringLiteral("-P:-N0 -FKK") + kassenfall() + QStringLiteral(" -FKH") + QString::number(form->FallNummer())
            + QStringLiteral(" -IKKH") + krankenhausIK());
    EXPECT_FALSE(uiNeu()->frmNeuAuswahlKrankenkasse->isVisible());

    // "EDIKBEW; Ablehnung Änderung" starts the dialog of "EDIKAAE".
    typWählen(QStringLiteral("EDIKBEW; Ablehnung Änderung"));
    EXPECT_EQ(form->NachrichtTyp(), QStringLiteral("EDIKAAE"));
    ui->cmdNachrichtNeu->click();
    ASSERT_EQ(gestartet().size(), 2u);
    EXPECT_EQ(gestartet()[1].first, 234);

    // A MEDR variant names its sub-type; the key is the variant, whose program is its group's.
    meldungen.clear();
    typWählen(QStringLiteral("MEDR02-14; Interne Verlegung"));
    ui->cmdNachrichtNeu->click();
    ASSERT_EQ(gestartet().size(), 3u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet()[2].first, 96);

    // An XML type for a case of another procedure: Yes takes the MEDR group, without " -A:".
    antworten = {A::Ja};
    typWählen(QStringLiteral("AUF; Aufnahmesatz -- XML -- KV/RV/MV"));
    ui->cmdNachrichtNeu->click();
    ASSERT_EQ(gestartet().size(), 4u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet()[3].first, 96);
    EXPECT_FALSE(gestartet()[3].second.contains(QStringLiteral(" -A:")));
    EXPECT_TRUE(meldungen.last().endsWith(QStringLiteral("Soll deshalb eine 'MEDR02-01; Aufnahme nach Bewilligung' "
                                                         "angelegt werden?")));
    // No, then No again: nothing starts.
    antworten = {A::Nein, A::Nein};
    ui->cmdNachrichtNeu->click();
    EXPECT_EQ(gestartet().size(), 4u);

    // For a rehabilitation XML case MEDR is refused and XML asks nothing.
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"FunktionKostenträger\" = 'RV' WHERE \"Nummer\" = ") + kassenfall());
    meldungen.clear();
    typWählen(QStringLiteral("MEDR02-14; Interne Verlegung"));
    antworten = {A::OK};
    ui->cmdNachrichtNeu->click();
    EXPECT_TRUE(meldungen.value(0).startsWith(QStringLiteral("'MEDR'-Nachrichten sind unzulässig für diesen Fall!")));
    EXPECT_EQ(gestartet().size(), 4u);
    meldungen.clear();
    typWählen(QStringLiteral("AUF; Aufnahmesatz -- XML -- KV/RV/MV"));
    ui->cmdNachrichtNeu->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    ASSERT_EQ(gestartet().size(), 5u);
    EXPECT_EQ(gestartet()[4].first, 240 + 11);
}

TEST_F(NeueNachricht, KassenauswahlBeiMehrerenKassenfaellen)
{
    öffnen();
    const QString fallNr = fallMitKassenfällen(2, true);
    ASSERT_FALSE(fallNr.isEmpty());
    fallÖffnen(fallNr);
    ui->sstObjekt->setCurrentWidget(ui->tabNachrichten);
    typWählen(QStringLiteral("RECH; Rechnung -- 301.1"));
    ui->cmdNachrichtNeu->click();
    platform::ui::Frame* rahmen = uiNeu()->frmNeuAuswahlKrankenkasse;
    platform::ui::ComboBox* liste = uiNeu()->cmbNeuAuswahlKrankenkasse;
    ASSERT_TRUE(rahmen->isVisibleTo(form));
    EXPECT_TRUE(gestartet().empty());
    ASSERT_GE(liste->ListCount(), 2);
    EXPECT_TRUE(liste->List(0).contains(QStringLiteral("  --  FallKK "))) << liste->List(0).toStdString();
    // The frame stands on the tab, its bottom on the button's.
    EXPECT_EQ(rahmen->geometry().bottom(), ui->cmdNachrichtNeu->geometry().bottom());
    EXPECT_LE(rahmen->geometry().right(), ui->tabNachrichten->width());
    bild(QStringLiteral("fall_krankenhaus_kassenauswahl"));

    // "X" closes without a start; Enter in the list starts with the chosen insurer case.
    uiNeu()->cmdNeuAuswahlKrankenkasse_1->click();
    EXPECT_FALSE(rahmen->isVisibleTo(form));
    EXPECT_TRUE(gestartet().empty());
    ui->cmdNachrichtNeu->click();
    liste->setListIndex(0);
    int enter = 13;
    Q_EMIT liste->KeyPress(enter);
    ASSERT_EQ(gestartet().size(), 1u);
    EXPECT_TRUE(gestartet()[0].second.startsWith(
        QStringLiteral("-P:-N0 -FKK") + QString::number(liste->ItemData(0)) + QStringLiteral(" -FKH")));
    EXPECT_FALSE(rahmen->isVisibleTo(form));

    // Without a case in the selection list every number is 0.
    ui->comKennung->setListIndex(-1);
    ui->cmdNachrichtNeu->click();
    uiNeu()->cmdNeuAuswahlKrankenkasse_0->click();
    ASSERT_EQ(gestartet().size(), 2u);
    EXPECT_TRUE(gestartet()[1].second.startsWith(QStringLiteral("-P:-N0 -FKK0 -FKH0 -IKKH")))
        << gestartet()[1].second.toStdString();
}

TEST_F(NeueNachricht, ZeileEinesVerfahrensFuelltDieTypliste)
{
    öffnen();
    typWählen(QStringLiteral("ENTL; Entlassung -- 301.1"));
    form->NachrichtTypListeVerfahren(QStringLiteral("EDIKUR"));
    EXPECT_EQ(ui->comNachrichtTyp->ListCount(), 7);
    EXPECT_EQ(ui->comNachrichtTyp->ListIndex(), -1);
    EXPECT_EQ(form->NachrichtTyp(), QStringLiteral("ENTL"));
    ui->comNachrichtTyp->setListIndex(0);
    EXPECT_EQ(form->NachrichtTyp(), QStringLiteral("EDIKAUF"));

    // The insurer view offers the two private-insurer types it may create, for every row.
    D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), platform::automation::Variant(QStringLiteral("KK")));
    form->ObjektDialogStarten();
    form->NachrichtTypListeFüllen();
    const QStringList kasse {QStringLiteral("PKOS; Kostenübernahme -- PKV"), QStringLiteral("PZAH; Zahlung -- PKV")};
    EXPECT_EQ(ui->comNachrichtTyp->List(0), kasse[0]);
    EXPECT_EQ(ui->comNachrichtTyp->ListCount(), 2);
    EXPECT_EQ(form->NachrichtTyp(), QStringLiteral("PKOS"));
    form->NachrichtTypListeVerfahren(QStringLiteral("EDIKUR"));
    EXPECT_EQ(ui->comNachrichtTyp->ListCount(), 2);
    EXPECT_EQ(ui->comNachrichtTyp->List(1), kasse[1]);
}

TEST_F(NeueNachricht, NeuerFallStartetDieErsteNachricht)
{
    öffnen();
    ui->comKrankenhaus->setListIndex(1);
    const QString ik = ui->comKrankenhaus->List(1).left(9);
    knopf(QStringLiteral("Anlegen"));
    ASSERT_TRUE(ui->frmNeuerFall->isVisibleTo(form));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_FALSE(ui->sstObjekt->isTabEnabled(1));
    EXPECT_FALSE(ui->cmdSuchen->isEnabled());
    EXPECT_EQ(ui->ToolObjekt->Buttons(QStringLiteral("Anlegen"))->Value(), 1);
    ASSERT_EQ(ui->lstNachrichtenTypen->ListCount(), 90);
    EXPECT_EQ(ui->lstNachrichtenTypen->List(0), QStringLiteral("AUFN; AUFN; Aufnahme -- 301.1"));
    bild(QStringLiteral("fall_krankenhaus_neuer_fall"));

    // "&Anlegen" without a chosen type starts nothing.
    antworten = {A::OK};
    ui->cmdFallAnlegen->click();
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Bitte wählen Sie zuerst einen Nachrichtentyp aus!"));
    EXPECT_TRUE(gestartet().empty());

    // A hospital text typed over the combo is no hospital for the new case.
    ui->lstNachrichtenTypen->setListIndex(0);
    ui->comKrankenhaus->setText(QStringLiteral("260100046' -X"));
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdFallAnlegen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben kein Krankenhaus ausgewählt!")});
    EXPECT_TRUE(gestartet().empty());
    ui->comKrankenhaus->setListIndex(0);
    ui->comKrankenhaus->setListIndex(1);

    // A double click on the first type starts its dialog and leaves the frame.
    ui->lstNachrichtenTypen->setListIndex(0);
    Q_EMIT ui->lstNachrichtenTypen->DblClick();
    ASSERT_EQ(gestartet().size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet()[0], (std::pair {70, QStringLiteral("-P:-N0-IKKH") + ik}));
    EXPECT_FALSE(ui->frmNeuerFall->isVisibleTo(form));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_TRUE(ui->sstObjekt->isTabEnabled(1));
    EXPECT_TRUE(ui->cmdSuchen->isEnabled());
    EXPECT_EQ(ui->ToolObjekt->Buttons(QStringLiteral("Anzeigen"))->Value(), 1);

    // A MEDR type names its sub-type; "&verwerfen" leaves the frame and keeps the mode.
    knopf(QStringLiteral("Anlegen"));
    for (int i = 0; i < ui->lstNachrichtenTypen->ListCount(); ++i)
        if (ui->lstNachrichtenTypen->List(i).startsWith(QStringLiteral("MEDR02-03")))
            ui->lstNachrichtenTypen->setListIndex(i);
    meldungen.clear();
    const size_t vorher = gestartet().size();
    ui->cmdFallAnlegen->click();
    ASSERT_EQ(gestartet().size(), vorher + 1) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet().back().first, 96);
    knopf(QStringLiteral("Anlegen"));
    ui->cmdFallVerwerfen->click();
    EXPECT_FALSE(ui->frmNeuerFall->isVisibleTo(form));
    EXPECT_TRUE(ui->cmdSuchen->isEnabled());
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);

    // Another toolbar key leaves the frame with the search usable.
    knopf(QStringLiteral("Anlegen"));
    antworten = {A::Ja};
    knopf(QStringLiteral("Anzeigen"));
    EXPECT_FALSE(ui->frmNeuerFall->isVisibleTo(form));
    EXPECT_TRUE(ui->cmdSuchen->isEnabled());
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
}

TEST_F(NeueNachricht, OhneAenderungsrechtKeineNeueNachricht)
{
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    starten(QStringLiteral("AUSKUNFT"));
    EXPECT_TRUE(ui->cmdNachrichtNeu->isHidden());
    EXPECT_TRUE(ui->comNachrichtTyp->isHidden());
}

} // namespace
