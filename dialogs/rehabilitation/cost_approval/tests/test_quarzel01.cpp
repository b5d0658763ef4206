// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel01 started headless against the stand-in's rehabilitation clinic demo: the demo's cost
// approvals opened, read back into their segments, their attachments and errors, a new message
// of a reason, and the refusals before saving.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"
#include "dialogs/rehabilitation/quarzel/quarzel.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/anhang_inhalt.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/message/mainform/nachrichten_form_handler.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/nachrichten_editieren.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/server/demo_reha.h"
#include "platform/server/server.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMap>
#include <QMenu>
#include <QSqlQuery>

#include <functional>
#include <vector>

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

class Quarzel01 : public quarzeltest::QuarzelTest<quarzel01::frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        quarzeltest::QuarzelTest<quarzel01::frmDialog, Ui::frmDialog>::SetUp();
        // The offer of a converted message's XML original comes once per program run, so it
        // would come in whichever test opens such a message first; its own tests are in
        // test_quarzel.
        Quarzel::OriginalGeprüftZurücksetzen(true);
    }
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
    EXPECT_EQ(ui->txtAnzeigeDatum_0->Text(), QStringLiteral("12. April 1958"));
    EXPECT_EQ(ui->txtWohnortPatient->Text(), QStringLiteral("Würzburg"));
    EXPECT_FALSE(ui->txtIKAbsender->isEnabled());
    // The pickers of a message only shown are locked with their boxes.
    EXPECT_FALSE(ui->dtpDatumsBox_6->isEnabled());
    EXPECT_FALSE(ui->dtpDatumsBox_12->isEnabled());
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
        this->schließen();
    }
}

TEST_F(Quarzel01, SegmenteMitVariantennummerWerdenGelesen)
{
    öffnen(demo().mitAnhängen);
    ASSERT_TRUE(form);
    const Variant gelesen = N::Kopf.Segmente;
    form->ObjektInitialisieren();
    form->FormfelderFüllen(quarzeltest::mitVariantenNummern(gelesen));
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), QStringLiteral("11"));
    const QList<QStringList> ausgelesen = flach(form->FormfelderAuslesen());
    for (const QStringList& s : flach(gelesen))
        EXPECT_TRUE(ausgelesen.contains(s)) << s.join(QLatin1Char('|')).toStdString();
}

TEST_F(Quarzel01, GespeicherteDemoNachrichtenKommenGleichZurück)
{
    // Checked and saved as the clerk saves a message he may change: the check finds nothing, the
    // stored segments stay, and the form opened again shows what it showed.
    for (const qint32 nr : {demo().mitAnhängen, demo().mitFehlern, demo().konvertiert}) {
        SCOPED_TRACE(nr);
        öffnen(nr);
        ASSERT_TRUE(form);
        const QList<QStringList> vorher = flach(gelesen(nr, "Segmente"));
        QMap<QString, QString> gezeigt;
        for (const auto* t : form->findChildren<platform::ui::TextBox*>())
            gezeigt.insert(t->objectName(), t->Text());
        if (this->änderbar()) {
            knopf(QStringLiteral("Ändern"));
            ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
            meldungen.clear();
            antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
            ui->cmdNeu->click();
            ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(meldungen[1].startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!")))
                << meldungen[1].toStdString();
            const QList<QStringList> nachher = flach(gelesen(nr, "Segmente"));
            EXPECT_EQ(nachher, vorher);
        }
        this->schließen();
        öffnen(nr);
        ASSERT_TRUE(form);
        // The status is the check's: "geprüft" now; the save writes its system note.
        for (const auto* t : form->findChildren<platform::ui::TextBox*>()) {
            if (t->objectName() != QLatin1String("txtStatus")
                && t->objectName() != QLatin1String("txtSystemMeldungen")) {
                EXPECT_EQ(t->Text(), gezeigt.value(t->objectName())) << t->objectName().toStdString();
            }
        }
        this->schließen();
    }
}

TEST_F(Quarzel01, GeändertGespeichertZeigtDenNeuenTitel)
{
    geändertGespeichert(demo().mitAnhängen);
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

/// An empty approval of reason 11 writes the constant items only; the check result goes to
/// "4BGM" element 5 only while its box is shown (reason 18), a hidden box is emptied.
TEST_F(Quarzel01, LeereBewilligungSchreibtNurDieFestenSegmente)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:11"));
    ASSERT_TRUE(form);
    ui->txtPrüfergebnis->setText(QStringLiteral("verborgen"));
    QStringList schlüssel;
    QString bgm5;
    for (const QStringList& s : flach(form->FormfelderAuslesen())) {
        schlüssel << s.value(0);
        if (s.value(0) == QLatin1String("4BGM"))
            bgm5 = s.value(5);
    }
    EXPECT_EQ(schlüssel,
        (QStringList {QStringLiteral("4BGM"),
            QStringLiteral("4D137"),
            QStringLiteral("4RFNG"),
            QStringLiteral("4PNMT"),
            QStringLiteral("4AGR"),
            QStringLiteral("4FCBD"),
            QStringLiteral("4D182"),
            QStringLiteral("4PNBM"),
            QStringLiteral("4RFBN"),
            QStringLiteral("4RFMN"),
            QStringLiteral("4D329")}));
    EXPECT_EQ(bgm5, QString());
    EXPECT_EQ(ui->txtPrüfergebnis->Text(), QString());

    ui->txtAnlassNachricht->setText(QStringLiteral("18"));
    ASSERT_FALSE(ui->txtPrüfergebnis->isHidden());
    ui->txtPrüfergebnis->setText(QStringLiteral("1"));
    for (const QStringList& s : flach(form->FormfelderAuslesen())) {
        if (s.value(0) == QLatin1String("4BGM")) {
            EXPECT_EQ(s.value(5), QStringLiteral("1"));
        }
    }
}

// Building the message drops what was typed into a row editor without taking it over (the last
// four error boxes keep theirs), and names the "a" variant while the version label is shown.
TEST_F(Quarzel01, AuslesenVerwirftNichtÜbernommeneZeilenUndNimmtDieVariante)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:11"));
    ASSERT_TRUE(form);
    ui->txtDIA_0->setText(QStringLiteral("F32.1"));
    ui->txtAdressInfo_0->setText(QStringLiteral("Erika"));
    ui->txtAnforderungBedingung->setText(QStringLiteral("07"));
    ui->txtFehler_0->setText(QStringLiteral("4BGM"));
    ui->txtFehler_6->setText(QStringLiteral("bleibt"));
    ui->lblVersion->setVisible(true);
    QStringList schlüssel;
    for (const QStringList& s : flach(form->FormfelderAuslesen())) {
        schlüssel << s.value(0);
    }
    EXPECT_FALSE(schlüssel.contains(QStringLiteral("4CIDI")));
    EXPECT_FALSE(schlüssel.contains(QStringLiteral("4PNBR")));
    EXPECT_FALSE(schlüssel.contains(QStringLiteral("4RCS")));
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->txtDIA_0, ui->txtAdressInfo_0, ui->txtAnforderungBedingung, ui->txtFehler_0})
        EXPECT_EQ(Quarzel::SteuerelementText(w), QString()) << w->objectName().toStdString();
    EXPECT_EQ(ui->txtFehler_6->Text(), QStringLiteral("bleibt"));
    EXPECT_EQ(N::Kopf.NachrichtenTypVariante, N::NachrichtenTypVarianteNummer(QStringLiteral("MEDR01-11a")));
    EXPECT_NE(N::Kopf.NachrichtenTypVariante, N::NachrichtenTypVarianteNummer(QStringLiteral("MEDR01-11")));
    EXPECT_TRUE(ui->grdAdressinformationen_0->isEnabled());
    EXPECT_TRUE(ui->grdAdressinformationen_1->isEnabled());
    // A change of the reason names the "a" variant as well; an empty reason keeps the variant
    // and titles the window without a reason.
    ui->txtAnlassNachricht->setText(QStringLiteral("50"));
    EXPECT_EQ(N::Kopf.NachrichtenTypVariante, N::NachrichtenTypVarianteNummer(QStringLiteral("MEDR01-50a")));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("MEDR Bewilligung Nachsorge")))
        << form->windowTitle().toStdString();
    ui->txtVersicherungsnummer->setText(QStringLiteral("V123"));
    ui->txtAnlassNachricht->setText(QString());
    EXPECT_EQ(N::Kopf.NachrichtenTypVariante, N::NachrichtenTypVarianteNummer(QStringLiteral("MEDR01-50a")));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("MEDR01-")));
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" ; VersicherungsNr.: V123")))
        << form->windowTitle().toStdString();
    // The reason of the start parameters names its variant without the "a".
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    form->ObjektInitialisieren();
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), QStringLiteral("11"));
    EXPECT_EQ(N::Kopf.NachrichtenTypVariante, N::NachrichtenTypVarianteNummer(QStringLiteral("MEDR01-11")));
}

TEST_F(Quarzel01, NeueNachrichtMitAnlassAusDenStartparametern)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:18 IKKH510912345"));
    ASSERT_TRUE(form);
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), QStringLiteral("18"));
    EXPECT_EQ(ui->txtIKKlinik->Text(), QStringLiteral("510912345"));
    // The payer's message goes to the clinic: its IK is the recipient.
    EXPECT_EQ(ui->txtIKEmpfänger->Text(), QStringLiteral("510912345"));
    EXPECT_TRUE(ui->txtIKAbsender->Text().isEmpty());
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("MEDR Bewilligung Anschlussrehabilitation")));
    // A day picked beside a display box is shown there and stored, for every date of the form.
    const std::pair<platform::ui::DatePicker*, platform::ui::TextBox*> daten[] {
        {ui->dtpDatumsBox_0, ui->txtGeburtsdatumPatient},
        {ui->dtpDatumsBox_2, ui->txtFeld_8},
        {ui->dtpDatumsBox_7, ui->txtFeld_12},
        {ui->dtpDatumsBox_14, ui->txtLZE_1}};
    for (const auto& [picker, gespeichert] : daten) {
        picker->setDate(QDate(2026, 3, 18));
        EXPECT_EQ(gespeichert->Text(), QStringLiteral("20260318")) << picker->objectName().toStdString();
    }
    EXPECT_EQ(ui->txtAnzeigeDatum_14->Text(), QStringLiteral("18.03.2026"));
    // A reason outside the dialog's list and missing fields are refused before saving.
    ui->txtAnlassNachricht->setText(QStringLiteral("20"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->ObjektPrüfenExtern(false, false);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Das Feld 'Anlaß' ist nicht korrekt gefüllt!")});
    ui->txtAnlassNachricht->setText(QStringLiteral("11"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->ObjektPrüfenExtern(false, false);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Die Felder : 'IK Absender, IK Kostenträger' müssen gefüllt werden bevor die "
                                    "Nachricht geprüft und gespeichert werden kann.")});
}

namespace
{

/// The ten routing labels.
QList<platform::ui::Label*> routingLabels(QWidget* form)
{
    QList<platform::ui::Label*> labels;
    for (int i = 0; i <= 9; ++i)
        labels << form->findChild<platform::ui::Label*>(
            platform::ui::arrayElementName(QStringLiteral("lblRoutingAnzeige"), i));
    return labels;
}

/// Their captions.
QStringList routingAnzeige(QWidget* form)
{
    QStringList texte;
    for (platform::ui::Label* l : routingLabels(form))
        texte << (l ? l->Caption() : QStringLiteral("?"));
    return texte;
}

void routingAnzeigeLeeren(QWidget* form)
{
    for (platform::ui::Label* l : routingLabels(form))
        if (l)
            l->setCaption(QString());
}

} // namespace

TEST_F(Quarzel01, DieRoutingAnzeigeDesGeschlossenenRahmensBeimÖffnenWieSofort)
{
    // What the routing of the read message shows at once: the labels emptied, then filled. The
    // clinics of both sides belong to a group, so that the routing names it.
    öffnen(demo().mitAnhängen);
    ASSERT_TRUE(form);
    const QString absender = ui->txtIKAbsender->Text(), empfänger = ui->txtIKEmpfänger->Text();
    platform::server::Datenbank& db = platform::server::Server::instanz().db();
    const qint32 gruppe = db.neueNummer(QStringLiteral("KrankenhausGruppe"));
    db.ausführen(QStringLiteral("INSERT INTO \"KrankenhausGruppe\" (\"Nummer\", \"IK\") VALUES (?, '261234567')"),
        {qlonglong(gruppe)});
    db.ausführen(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppe\" = ? WHERE \"IK\" IN (?, ?)"),
        {qlonglong(gruppe), absender, empfänger});
    routingAnzeigeLeeren(form);
    framework::message::frmDialogNachricht::RoutingErmitteln(
        N::GesetzesVorlageNummer(Quarzel::Gesetz), absender, empfänger, 0);
    const QStringList erwartet = routingAnzeige(form);
    ASSERT_NE(erwartet, QStringList(10, QString()));
    this->schließen();
    struct Fall
    {
        const char* name;
        std::function<void(quarzel01::frmDialog*, Ui::frmDialog*)> öffnen;
    };
    const std::vector<Fall> fälle {
        {"Werkzeugleiste", [](auto* f, auto*) { f->ToolObjekt_ButtonClick(QStringLiteral("Routing")); }},
        {"Knopf", [](auto* f, auto*) { f->cmdRoutingÖffnen_Click(); }},
        {"Rahmen gezeigt", [](auto*, auto* u) { u->frmRouting->setVisible(true); }},
    };
    for (const Fall& fall : fälle) {
        öffnen(demo().mitAnhängen);
        ASSERT_TRUE(form);
        ASSERT_FALSE(ui->frmRouting->isVisibleTo(form));
        // The closed frame's labels wait; an IK typed later does not change what they show.
        EXPECT_EQ(routingAnzeige(form), QStringList(10, QString())) << fall.name;
        ui->txtIKAbsender->setText(QStringLiteral("999999999"));
        fall.öffnen(form, ui);
        EXPECT_TRUE(ui->frmRouting->isVisibleTo(form)) << fall.name;
        EXPECT_EQ(routingAnzeige(form), erwartet) << fall.name;
        this->schließen();
    }
    // The same message read again with the frame open fills the labels at once.
    öffnen(demo().mitAnhängen);
    ASSERT_TRUE(form);
    form->cmdRoutingÖffnen_Click();
    EXPECT_EQ(routingAnzeige(form), erwartet);
    routingAnzeigeLeeren(form);
    V::ObjektLaden();
    EXPECT_EQ(routingAnzeige(form), erwartet);
    bild(QStringLiteral("quarzel01_routing_gruppe"));
}

TEST_F(Quarzel01, DerRoutingRahmenMitDenAuftragsknöpfen)
{
    öffnen(demo().mitAnhängen);
    ASSERT_TRUE(form);
    ASSERT_FALSE(ui->frmRouting->isVisibleTo(form));
    const int höhe = form->height();
    form->ToolObjekt_ButtonClick(QStringLiteral("Routing"));
    EXPECT_TRUE(ui->frmRouting->isVisibleTo(form));
    EXPECT_EQ(form->height(), höhe + ui->frmRouting->height());
    EXPECT_TRUE(ui->cmdRouting_0->isVisibleTo(form));
    EXPECT_EQ(ui->cmdRouting_3->Caption(), QStringLiteral("&Abgrenzen"));
    bild(QStringLiteral("quarzel01_routing"));
    form->ToolObjekt_ButtonClick(QStringLiteral("Routing"));
    EXPECT_FALSE(ui->frmRouting->isVisibleTo(form));
    this->schließen();
    // Without the right to change appointments the order buttons are hidden.
    öffnen(demo().mitAnhängen, QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    for (platform::ui::CommandButton* knopf : {ui->cmdRouting_0, ui->cmdRouting_1, ui->cmdRouting_2, ui->cmdRouting_3})
        EXPECT_FALSE(knopf->isVisibleTo(form)) << knopf->objectName().toStdString();
}

TEST_F(Quarzel01, EinSteuerelementMitDemFokusZeigtSeineSeite)
{
    öffnen(demo().mitAnhängen);
    ASSERT_TRUE(form);
    form->show();
    form->activateWindow();
    QCoreApplication::processEvents();
    // A message only shown: the tab stoppers lead through the pages (also the patient page's,
    // which no locked frame holds), the print button is locked.
    EXPECT_TRUE(ui->txtTabStopper_0->isEnabled());
    EXPECT_TRUE(ui->txtTabStopper_1->isEnabled());
    EXPECT_FALSE(ui->cmdGebundeneTexteDrucken->isEnabled());
    const std::pair<QWidget*, int> fälle[] {
        {ui->txtTabStopper_1, 4}, {ui->txtTabStopper_2, 5}, {ui->txtTabStopper_3, 1}, {ui->txtTabStopper_0, 0}};
    for (const auto& [feld, seite] : fälle) {
        feld->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(ui->sstBenutzer->currentIndex(), seite) << feld->objectName().toStdString();
    }
    ui->sstBenutzer->setTab(10);
    bild(QStringLiteral("quarzel01_nachricht"));
}

// A click on a row of the files grid shows the texts bound to that dispatch unit in the
// rich-text box of the message page; blank lines are left out.
TEST_F(Quarzel01, DerKlickAufEineDateiZeigtIhreGebundenenTexte)
{
    öffnen(demo().mitAnhängen);
    ASSERT_TRUE(form);
    const auto einheit = [](const QStringList& zeilen) {
        SafeArray texte(1, qint32(zeilen.size()));
        for (qint32 i = 0; i < zeilen.size(); ++i)
            texte(i + 1) = Variant(zeilen[i]);
        SafeArray e(0, 7);
        e(0) = Variant::null();
        e(7) = Variant(texte);
        return Variant(e);
    };
    N::VersandEinheitenKopie = Variant(SafeArray::of({Variant::null(),
        einheit({QStringLiteral("Erste Datei")}),
        einheit({QStringLiteral("Text A"), QStringLiteral("  "), QStringLiteral("Text B")})}));
    ui->grdDateien->setRows(3);
    ui->grdDateien->setRow(2);
    Q_EMIT ui->grdDateien->Click();
    EXPECT_EQ(ui->txtGebundeneTexte->Text(), QStringLiteral("Text A\r\nText B\r\n"));
    ui->grdDateien->setRow(1);
    Q_EMIT ui->grdDateien->Click();
    EXPECT_EQ(ui->txtGebundeneTexte->Text(), QStringLiteral("Erste Datei\r\n"));
}

TEST_F(Quarzel01, OhneAnlassIstDieKlinikDerAbsender)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKH510912345"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(ui->txtAnlassNachricht->Text().isEmpty());
    EXPECT_EQ(ui->txtIKAbsender->Text(), QStringLiteral("510912345"));
    EXPECT_TRUE(ui->txtIKEmpfänger->Text().isEmpty());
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

TEST_F(Quarzel01, AnforderungenDiagnosenUndBeauftragteStelleHinUndZurück)
{
    öffnen(demo().konvertiert);
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->grdAnfBed->TextMatrix(1, 1), QStringLiteral("01; mit öffentlichen Verkehrsmitteln"));
    EXPECT_EQ(ui->grdAnfBed->TextMatrix(1, 2), QStringLiteral("A01; Anreise"));
    EXPECT_EQ(ui->grdAnfBed->TextMatrix(2, 1), QStringLiteral("2; 3 bis unter 6 Stunden"));
    EXPECT_EQ(ui->grdAnfBed->TextMatrix(2, 2), QStringLiteral("B05; Leistungsfähigkeit allgemeiner Arbeitsmarkt"));
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 1), QStringLiteral("M54.5"));
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 4), QStringLiteral("M51.2"));
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(2, 2), QStringLiteral("B"));
    EXPECT_EQ(ui->cmbKEnnzeichnerDiagnose->Text(), QStringLiteral("10K"));
    EXPECT_EQ(ui->txtFeld_14->Text(), QStringLiteral("1"));
    EXPECT_EQ(ui->txtAufnahmeGeplant->Text(), QStringLiteral("20260415"));
    EXPECT_EQ(ui->txtAnzeigeDatum_4->Text(), QStringLiteral("15. April 2026"));
    EXPECT_EQ(ui->txtKostenübernahmeHöchstbetrag->Text(), QStringLiteral("2500.00"));
    EXPECT_EQ(ui->txtBeauftragteStelle->Text(), QStringLiteral("980000011"));
    EXPECT_EQ(ui->txtBearbeiterBeauftragteStelle->Text(), QStringLiteral("Frau Beispiel"));
    EXPECT_EQ(ui->txtIKKrankenkasse->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtNameKK_0->Text(), QStringLiteral("AOK Demo"));
    EXPECT_EQ(ui->txtWohnortKrankenkasse->Text(), QStringLiteral("Demostadt"));
    EXPECT_EQ(ui->txtAktenzeichenKK->Text(), QStringLiteral("KK-50-7"));
    EXPECT_EQ(ui->txtLBS_1->Text(), QStringLiteral("Spender"));
    EXPECT_EQ(ui->cmbAuswahl_32->Text(), QStringLiteral("1; Herr"));
    EXPECT_EQ(ui->txtAnzeigeDatum_8->Text(), QStringLiteral("01. Januar 1970"));
    EXPECT_EQ(ui->txtPAR_0->Text(), QStringLiteral("15150362R013"));
    // Read back: the same groups; the requirements stand before the patient, the service after it.
    const QList<QStringList> gelesen = flach(N::Kopf.Segmente);
    const QList<QStringList> ausgelesen = flach(form->FormfelderAuslesen());
    for (const QStringList& s : gelesen)
        EXPECT_TRUE(ausgelesen.contains(s)) << s.join(QLatin1Char('|')).toStdString();
    QStringList schlüssel;
    for (const QStringList& s : ausgelesen)
        schlüssel << s.value(0);
    EXPECT_LT(schlüssel.indexOf(QStringLiteral("4RCS")), schlüssel.indexOf(QStringLiteral("4PNBM")));
    EXPECT_GT(schlüssel.indexOf(QStringLiteral("4CIDI")), schlüssel.indexOf(QStringLiteral("4PNBM")));
    // Two diagnoses of the service; the child's follow it after the companions.
    EXPECT_EQ(schlüssel.mid(0, schlüssel.indexOf(QStringLiteral("4KND"))).count(QStringLiteral("4CIDI")), 2);
    EXPECT_LT(schlüssel.indexOf(QStringLiteral("4PNKK")), schlüssel.indexOf(QStringLiteral("4AGR")));
    EXPECT_GT(schlüssel.indexOf(QStringLiteral("4LBS")), schlüssel.indexOf(QStringLiteral("4M179")));
    // The living donor, the companions, the children and the partner, in this order.
    EXPECT_GT(schlüssel.indexOf(QStringLiteral("4BPS")), schlüssel.indexOf(QStringLiteral("4LBS")));
    EXPECT_GT(schlüssel.indexOf(QStringLiteral("4KND")), schlüssel.lastIndexOf(QStringLiteral("4BPS")));
    EXPECT_GT(schlüssel.indexOf(QStringLiteral("4PAR")), schlüssel.lastIndexOf(QStringLiteral("4CIDI")));
    EXPECT_GT(schlüssel.indexOf(QStringLiteral("4PNKK")), schlüssel.indexOf(QStringLiteral("4PNAB")));
    for (int seite : {1, 2, 4, 7}) {
        ui->sstBenutzer->setTab(seite);
        bild(QStringLiteral("quarzel01_seite_%1").arg(seite));
    }
}

TEST_F(Quarzel01, DerAnlassZeigtSeineFeldgruppenUndSeiten)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:11"));
    ASSERT_TRUE(form);
    struct Fall
    {
        const char* anlass;
        bool grund, prüfergebnis, anschrift, diagnose, seiteAdressen;
    };
    const Fall fälle[] {
        {"11", false, false, true, true, true},
        {"18", true, true, false, false, false},
        {"50", true, false, true, true, true},
        {"", true, true, true, true, true},
    };
    for (const Fall& f : fälle) {
        ui->txtAnlassNachricht->setText(QString::fromUtf8(f.anlass));
        EXPECT_EQ(!ui->txtGrundGeschäftsvorfall->isHidden(), f.grund) << f.anlass;
        EXPECT_EQ(!ui->lblLabel_2->isHidden(), f.grund) << f.anlass;
        EXPECT_EQ(!ui->txtPrüfergebnis->isHidden(), f.prüfergebnis) << f.anlass;
        EXPECT_EQ(!ui->frmAnschriftPatient->isHidden(), f.anschrift) << f.anlass;
        EXPECT_EQ(!ui->frmDiagnose->isHidden(), f.diagnose) << f.anlass;
        EXPECT_EQ(!ui->txtGeburtsnamePatient->isHidden(), f.anschrift) << f.anlass;
        EXPECT_FALSE(ui->frmBeauftragteStelle->isHidden()) << f.anlass;
        EXPECT_EQ(ui->sstBenutzer->isTabVisible(3), f.seiteAdressen) << f.anlass;
        EXPECT_EQ(ui->sstBenutzer->isTabVisible(4), f.seiteAdressen) << f.anlass;
    }
}

TEST_F(Quarzel01, DerKennzeichnerWechseltDieListeDerAnforderung)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:11"));
    ASSERT_TRUE(form);
    auto wählen = [](platform::ui::ComboBox* c, const QString& anfang) {
        for (int i = 0; i < c->ListCount(); ++i)
            if (c->List(i).startsWith(anfang)) {
                c->setListIndex(i);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(wählen(ui->cmbAuswahl_13, QStringLiteral("B05; ")));
    EXPECT_EQ(ui->txtKennzeichnerAnfBed->Text(), QStringLiteral("B05"));
    EXPECT_EQ(ui->cmbAuswahl_12->List(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_EQ(ui->cmbAuswahl_12->List(1), QStringLiteral("1; 6 Stunden und mehr"));
    EXPECT_TRUE(ui->txtAnforderungBedingung->Text().isEmpty());
    ASSERT_TRUE(wählen(ui->cmbAuswahl_12, QStringLiteral("3; ")));
    EXPECT_EQ(ui->txtAnforderungBedingung->Text(), QStringLiteral("3"));
    // An identifier outside the table keeps the list and is still taken.
    ASSERT_TRUE(wählen(ui->cmbAuswahl_13, QStringLiteral("ANR; ")));
    EXPECT_EQ(ui->txtKennzeichnerAnfBed->Text(), QStringLiteral("ANR"));
    EXPECT_EQ(ui->cmbAuswahl_12->List(1), QStringLiteral("1; 6 Stunden und mehr"));
    // Entry 0 empties the field.
    ui->cmbAuswahl_13->setListIndex(0);
    EXPECT_TRUE(ui->txtKennzeichnerAnfBed->Text().isEmpty());

    // The row: the whole entry texts into the grid, their keys into the message.
    wählen(ui->cmbAuswahl_13, QStringLiteral("B05; "));
    wählen(ui->cmbAuswahl_12, QStringLiteral("2; "));
    ui->cmdAnfBed->click();
    EXPECT_EQ(ui->grdAnfBed->TextMatrix(1, 1), QStringLiteral("2; 3 bis unter 6 Stunden"));
    EXPECT_EQ(ui->grdAnfBed->TextMatrix(1, 2), QStringLiteral("B05; Leistungsfähigkeit allgemeiner Arbeitsmarkt"));
    // A diagnosis with its localisations and certainties as keys.
    ui->txtDIA_0->setText(QStringLiteral("I10.0"));
    wählen(ui->cmbAuswahl_28, QStringLiteral("L; "));
    ui->txtDIA_3->setText(QStringLiteral("E11.9"));
    ui->cmdDiagnose->click();
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 1), QStringLiteral("I10.0"));
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 2), QStringLiteral("L"));
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 4), QStringLiteral("E11.9"));
    EXPECT_TRUE(ui->txtDIA_0->Text().isEmpty());
    // F3 on the service page takes the diagnosis row over as well.
    ui->sstBenutzer->setTab(2);
    ui->txtDIA_0->setText(QStringLiteral("J45.0"));
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &f3);
    QKeyEvent f3los(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &f3los);
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(2, 1), QStringLiteral("J45.0"));
    const QList<QStringList> segmente = flach(form->FormfelderAuslesen());
    EXPECT_TRUE(segmente.contains(QStringList({"4RCS", "RCS", "12", "2", "B05"})));
    EXPECT_TRUE(
        segmente.contains(QStringList({"4CIDI", "CIN", "DIA", "", "I10.0", "10K", "", "L", "", "", "E11.9", "", ""})));
    // A double click loads the row back into the editor and its lists.
    ui->grdAnfBed->setRow(1);
    form->grdAnfBed_DblClick();
    EXPECT_EQ(ui->cmbAuswahl_13->Text(), QStringLiteral("B05; Leistungsfähigkeit allgemeiner Arbeitsmarkt"));
    EXPECT_EQ(ui->cmbAuswahl_12->Text(), QStringLiteral("2; 3 bis unter 6 Stunden"));
    // The patient's name suffix and birth name in their pairs "A" and "C"; an empty pair stays
    // empty.
    ui->txtNamePatient->setText(QStringLiteral("Brenner"));
    ui->txtGeburtsnamePatient->setText(QStringLiteral("Berger"));
    for (const QStringList& s : flach(form->FormfelderAuslesen()))
        if (s.value(0) == QLatin1String("4PNBM")) {
            EXPECT_EQ(s.mid(10, 10), QStringList({"1", "Brenner", "", "", "", "", "", "", "C", "Berger"}));
        }
    // Reason 18 writes neither requirements nor diagnoses, nor the birth name.
    ui->txtAnlassNachricht->setText(QStringLiteral("18"));
    QStringList schlüssel;
    for (const QStringList& s : flach(form->FormfelderAuslesen()))
        schlüssel << s.value(0);
    EXPECT_FALSE(schlüssel.contains(QStringLiteral("4RCS")));
    EXPECT_FALSE(schlüssel.contains(QStringLiteral("4CIDI")));
    for (const QStringList& s : flach(form->FormfelderAuslesen()))
        if (s.value(0) == QLatin1String("4PNBM")) {
            EXPECT_EQ(s.value(18), QString());
            EXPECT_EQ(s.value(19), QString());
        }
}

TEST_F(Quarzel01, FehlerpositionenNennenSeiteUndSteuerelemente)
{
    öffnen(demo().mitAnhängen);
    ASSERT_TRUE(form);
    using framework::message::SteuerelementAus;
    struct Fall
    {
        const char* position;
        int seite;
        std::vector<QWidget*> steuer;
    };
    const Fall fälle[] {
        {"bgm01", 9, {ui->cmbAuswahl_0}},
        {"PNA04(EMPFÄNGER)", 9, {ui->txtIKEmpfänger}},
        {"RFF08", 0, {ui->txtVersicherungsnummer}},
        {"RFF11", 0, {ui->txtVersicherungsnummer}},
        {"PNA36", 0, {ui->txtGeburtsnamePatient}},
        {"RFF07", 1, {ui->cmbAuswahl_11}},
        {"CTA02", 1, {ui->txtBearbeiterBeauftragteStelle}},
        {"RCS02", 1, {ui->grdAnfBed, ui->cmbAuswahl_12, ui->cmbAuswahl_13}},
        {"RCS", 1, {ui->grdAnfBed}},
        {"CIN09", 2, {ui->grdDiagnose, ui->txtDIA_0, ui->cmbKEnnzeichnerDiagnose}},
        {"DTM02", 2, {ui->txtAnzeigeDatum_4}},
        {"FTX04(ERLÄUTERUNGAUFNAHME)", 2, {ui->rtfEingabe_0}},
        {"MOA03(KOSTENÜBERNAHME)", 2, {ui->cmbAuswahl_16}},
        {"RFF02", 5, {ui->txtAktenzeichenBearbeiter}},
    };
    for (const Fall& f : fälle) {
        const Variant antwort = form->SteuerElementeSegment(QString::fromUtf8(f.position));
        ASSERT_TRUE(antwort.isArray()) << f.position;
        EXPECT_EQ(platform::automation::toLong(antwort.asArray().at(0).asArray().at(1)), f.seite) << f.position;
        ASSERT_EQ(antwort.asArray().upperBound(), qint32(f.steuer.size())) << f.position;
        for (qint32 k = 1; k <= antwort.asArray().upperBound(); ++k)
            EXPECT_EQ(SteuerelementAus(antwort.asArray().at(k)), f.steuer[size_t(k - 1)]) << f.position << " " << k;
    }
    // An address row names its grid, row and the editor field.
    const Variant hausarzt = form->SteuerElementeSegment(QStringLiteral("ADR03(HAUSARZT)"));
    EXPECT_EQ(platform::automation::toLong(hausarzt.asArray().at(0).asArray().at(1)), 3);
    EXPECT_EQ(platform::automation::toLong(hausarzt.asArray().at(1).asArray().at(0)), 0);
    EXPECT_EQ(platform::automation::toLong(hausarzt.asArray().at(1).asArray().at(2)), 4);
    EXPECT_EQ(platform::automation::toLong(
                  form->SteuerElementeSegment(QStringLiteral("PNA25(GESUNDHEITSAMT)")).asArray().at(1).asArray().at(2)),
        3);
    // Dropped and unknown positions are told, with two blanks after "Segm", and mark nothing.
    for (const auto& [name, meldung] : {std::pair {"SPR01", "Segm  SPR01 sind Aus Sortiert!"},
             std::pair {"pna60(MITTEILUNGSEMPFÄNGER)", "Segm  pna60(MITTEILUNGSEMPFÄNGER) sind Aus Sortiert!"},
             std::pair {"XYZ99", "Segm  XYZ99 ist nicht vorhanden!"}}) {
        meldungen.clear();
        antworten = {framework::dialog::Antwort::OK};
        const Variant antwort = form->SteuerElementeSegment(QString::fromUtf8(name));
        EXPECT_EQ(meldungen, QStringList {QString::fromUtf8(meldung)});
        EXPECT_EQ(platform::automation::toLong(antwort.asArray().at(0).asArray().at(1)), 9);
        EXPECT_EQ(antwort.asArray().upperBound(), 5);
        EXPECT_EQ(platform::automation::toLong(antwort.asArray().at(5)), 5);
    }
}

TEST_F(Quarzel01, EinFehlerDerVorprüfungMarkiertSeinFeld)
{
    öffnen(demo().mitFehlern);
    ASSERT_TRUE(form);
    ASSERT_EQ(ui->grdFehler->TextMatrix(1, 1), QStringLiteral("PNA04(EMPFÄNGER)"));
    N::Komforterfassung = true;
    ui->sstBenutzer->setTab(9);
    ui->grdFehler->setRow(1);
    form->grdFehler_DblClick();
    bool markiert = false;
    const Variant felder = form->MarkierteFelder;
    for (qint32 i = 0; felder.isArray() && i <= felder.asArray().upperBound(); ++i)
        markiert = markiert || framework::message::SteuerelementAus(felder.asArray().at(i)) == ui->txtIKEmpfänger;
    EXPECT_TRUE(markiert);
}

/// The demo's approval with three attachments, its first and second contents made so long that a
/// read leaves them on the server (the second no PDF); the long contents.
QStringList langeAnhängeSpeichern(qint32 nr, const Variant& segmente)
{
    const QStringList lang {QStringLiteral("%PDF-1.4 ") + QString(5000, QChar(0x00FC)) + QStringLiteral(" %%EOF"),
        QStringLiteral("Hinweise ") + QString(6000, QLatin1Char('h'))};
    Variant neu = segmente;
    int k = 0;
    for (qint32 i = 1; i <= neu.asArray().upperBound(); ++i) {
        Variant s = neu.asArray().at(i);
        if (!s.isArray() || !s.asArray().at(0).isString() || s.asArray().at(0).asString() != QLatin1String("4DKX"))
            continue;
        if (k < lang.size()) {
            s.array().set(3, Variant(QString::number(lang[k].size())));
            s.array().set(5, Variant(lang[k]));
            neu.array().set(i, s);
        }
        ++k;
    }
    platform::automation::Args a;
    a.name(QStringLiteral("Nummer"), Variant(nr), true);
    a.name(QStringLiteral("Segmente"), neu);
    platform::automation::invoke(framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtSchreiben"),
        platform::automation::InvokeKind::Method,
        a);
    return lang;
}

/// The contents of the "4DKX" segments of a segment array, in order.
QStringList anhangInhalte(const Variant& segmente)
{
    QStringList l;
    for (const QStringList& s : flach(segmente))
        if (s.value(0) == QLatin1String("4DKX"))
            l << s.value(5);
    return l;
}

TEST_F(Quarzel01, LangeAnhängeWerdenErstGelesenWennSieGezeigtOderGespeichertWerden)
{
    namespace A = framework::dialog::AnhangInhalt;
    const qint32 nr = demo().mitAnhängen;
    öffnen(nr);
    ASSERT_TRUE(form);
    const QStringList lang = langeAnhängeSpeichern(nr, gelesen(nr, "Segmente"));
    const QString kurz = anhangInhalte(gelesen(nr, "Segmente")).value(2);
    this->schließen();

    öffnen(nr);
    ASSERT_TRUE(form);
    // The long contents stayed on the server; the menu still tells a PDF document from a text.
    const Variant anhänge = form->Anhänge();
    ASSERT_EQ(anhänge.asArray().upperBound(), 3);
    EXPECT_TRUE(A::IstVerweis(anhänge.asArray().at(1).asArray().at(4)));
    EXPECT_TRUE(A::IstVerweis(anhänge.asArray().at(2).asArray().at(4)));
    EXPECT_EQ(anhänge.asArray().at(3).asArray().at(4), Variant(kurz));
    const QAction* erster = form->findChild<QAction*>(QStringLiteral("mnuAnhang_0"));
    const QAction* zweiter = form->findChild<QAction*>(QStringLiteral("mnuAnhang_1"));
    ASSERT_TRUE(erster && zweiter);
    EXPECT_FALSE(erster->text().contains(QStringLiteral("WARNUNG"))) << erster->text().toStdString();
    EXPECT_TRUE(zweiter->text().contains(QStringLiteral("Anreise.txt - WARNUNG.txt"))) << zweiter->text().toStdString();
    // The message's text form reads the same with references as with the contents, so that no
    // difference is noted for it.
    EXPECT_EQ(framework::message::NachrichtenEditieren::NachrichtAlsText(
                  N::Kopf.Segmente, Variant(N::Kopf.NachrichtenTypVariante)),
        framework::message::NachrichtenEditieren::NachrichtAlsText(
            gelesen(nr, "Segmente"), Variant(N::Kopf.NachrichtenTypVariante)));

    // Shown: the first content is read, once, and kept.
    form->mnuAnhang_Click(0);
    framework::dialog::rehabilitation::frmPDFViewer* viewer = nullptr;
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* v = qobject_cast<framework::dialog::rehabilitation::frmPDFViewer*>(f))
            viewer = v;
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->txtDateiGröße()->Text().contains(QLatin1Char('/')), false)
        << viewer->txtDateiGröße()->Text().toStdString();
    EXPECT_EQ(form->Anhänge().asArray().at(1).asArray().at(4), Variant(lang[0]));
    EXPECT_TRUE(A::IstVerweis(form->Anhänge().asArray().at(2).asArray().at(4)));
    viewer->cmdBeenden_Click();

    // Saved without showing the second: its content is read before the write, none is lost.
    form->ObjektSchreiben(false);
    EXPECT_EQ(anhangInhalte(gelesen(nr, "Segmente")), (QStringList {lang[0], lang[1], kurz}));
}

} // namespace

namespace
{

/// The insurer's installation, which receives cost approvals from its partners.
class Quarzel01Kasse : public Quarzel01
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Quarzel01::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

TEST_F(Quarzel01Kasse, DieEmpfangenenBewilligungenBestehenIhrePrüfung)
{
    // The approvals on the insurer's cases that arrived from its partner (the installation's own
    // side is "KH" in its side codes), each checked and saved by the clerk.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE "
                       "'MEDR01%' AND \"Herkunft\" = 'KK' AND \"FallNrKK\" > 0 ORDER BY \"Nummer\""));
    std::vector<qint32> änderbar;
    int empfangen = 0;
    while (q.next()) {
        ++empfangen;
        const QString status = q.value(1).toString();
        if (!status.contains(QLatin1Char('S')) && !status.contains(QLatin1Char('V')))
            änderbar.push_back(q.value(0).toInt());
    }
    ASSERT_GT(empfangen, 0);
    ASSERT_FALSE(änderbar.empty());
    for (const qint32 nr : änderbar) {
        SCOPED_TRACE(nr);
        öffnen(nr, QStringLiteral("SACHBEARBEITER"));
        ASSERT_TRUE(form);
        const QList<QStringList> vorher = flach(gelesen(nr, "Segmente"));
        knopf(QStringLiteral("Ändern"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        meldungen.clear();
        antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
        ui->cmdNeu->click();
        ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(meldungen[1].startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!")))
            << meldungen[1].toStdString();
        EXPECT_EQ(framework::message::PrüfFehlerAnzahl(gelesen(nr, "Fehler")), 0);
        // As lines of text, so that a difference shows its segment.
        const auto zeilen = [](const QList<QStringList>& l) {
            QStringList z;
            for (const QStringList& s : l)
                z << s.join(QLatin1Char('|'));
            return z.join(QLatin1Char('\n')).toStdString();
        };
        EXPECT_EQ(zeilen(flach(gelesen(nr, "Segmente"))), zeilen(vorher));
        this->schließen();
    }
}

// The previous system a message came from is shown, chosen while it is changed, and kept.
TEST_F(Quarzel01, VorsystemWirdGezeigtGewähltUndGespeichert)
{
    vorsystemGewähltUndGespeichert("MEDR01%");
}

// The note to the message: the toolbar shows its frame, its save stores the note and the
// processing status, and the note picture and its hint show it.
TEST_F(Quarzel01, NotizWirdGespeichertUndImHinweisGezeigt)
{
    notizGespeichertUndImHinweis(demo().mitAnhängen);
}

} // namespace

namespace
{

class Quarzel01Demo : public quarzeltest::QuarzelDemoTest<quarzel01::frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        quarzeltest::QuarzelDemoTest<quarzel01::frmDialog, Ui::frmDialog>::SetUp();
        // The offer of a converted message's XML original comes once per program run, so it
        // would come in whichever test opens such a message first; its own tests are in
        // test_quarzel.
        Quarzel::OriginalGeprüftZurücksetzen(true);
    }
};

// Every demo message opened reads back what it holds and fills the fields its check requires.
TEST_P(Quarzel01Demo, JedeNachrichtDerDemoZeigtWasSieHält)
{
    demoNachrichtenZeigenWasSieHalten("MEDR01%");
}

// Every key a message holds is shown with its name.
TEST_P(Quarzel01Demo, JederSchlüsselTrägtSeinenNamen)
{
    demoSchlüsselBenannt("MEDR01%");
}

// Every date a message holds is shown written out, as a date typed and left is.
TEST_P(Quarzel01Demo, JedesGeleseneDatumStehtAusgeschrieben)
{
    demoDatenStehenAusgeschrieben("MEDR01%");
}

TEST_P(Quarzel01Demo, JedeBewilligungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("MEDR01%");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(Quarzel01Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"MEDR01%"}, QStringLiteral("cost_approval"));
}

// Each side of an approval shows its word, at every kind of installation: "KK" the insurer's,
// "KH" the facility's, which a rehabilitation clinic's installation names "Klinik".
TEST_P(Quarzel01Demo, JedeSeiteZeigtIhrWort)
{
    const QString einrichtung = GetParam() == platform::server::ServerOptionen::DemoArt::Rehaklinik
        ? QStringLiteral("Klinik")
        : QStringLiteral("Krankenhaus");
    const QMap<QString, QString> wort {
        {QStringLiteral("KK"), QStringLiteral("Krankenkasse")}, {QStringLiteral("KH"), einrichtung}};
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE 'MEDR01%' "
                       "GROUP BY \"Herkunft\", \"Empfänger\", \"Mandant\" ORDER BY 1"));
    int gezeigt = 0;
    while (q.next()) {
        const qint32 nr = q.value(0).toInt();
        meldungen.clear();
        öffnen(nr);
        if (!form)
            continue;
        // Another client's messages are not there for the user.
        if (N::Kopf.Nummer == nr && meldungen.isEmpty()) {
            ++gezeigt;
            EXPECT_EQ(ui->txtVonKlartext->Text(), wort.value(ui->txtVon->Text(), QStringLiteral("?")))
                << nr << " " << ui->txtVon->Text().toStdString();
            EXPECT_EQ(ui->txtNachKlartext->Text(), wort.value(ui->txtNach->Text(), QStringLiteral("?")))
                << nr << " " << ui->txtNach->Text().toStdString();
        }
        this->schließen();
    }
    EXPECT_GT(gezeigt, 0);
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(Quarzel01Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR01%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(Quarzel01Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR01%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The reason of the message names its type: the form writes
// only the reasons it knows, and its check refuses any other. The qualifier of the first name in
// the insured person's segment is the layout's own, which the form writes as it stands.
TEST_P(Quarzel01Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR01%"}))
        unbekannteSchlüsselBleibenBeimSpeichern(
            {variante.constData()}, {QStringLiteral("BGM:2"), QStringLiteral("PNA:12")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(Quarzel01Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR01%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern(
            {variante.constData()}, {QStringLiteral("BGM:2"), QStringLiteral("PNA:12")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(Quarzel01Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR01%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, Quarzel01Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
