// SPDX-License-Identifier: GPL-3.0-or-later
// "RehaklinikGruppe" tried through its own controls against the stand-in in this process, with
// the clinic groups of the rehabilitation demo, once per partner setting (in-house only,
// transfer partner only, both): open a group, change it, save, read it again; the checks; the
// tab arrangement; discarding in display mode; the rules without a form.
#include "ui_frm_gruppe.h"
#include "ui_frm_verzeichnis_suchen.h"

#include "dialogs/partners/certificates/zertifikat_logik.h"
#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/tests/anschrift_rundreise.h"
#include "dialogs/partners/group/abgrenzen_tab.h"
#include "dialogs/partners/group/frm_gruppe.h"
#include "dialogs/partners/group/frm_verzeichnis_suchen.h"
#include "dialogs/partners/group/gruppe_regeln.h"
#include "dialogs/partners/group/start_vorab.h"
#include "dialogs/partners/group/tests/gruppen_test.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/toolbar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

/// Texts in test messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace G = kalVORITesGruppe;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace
{

using gruppentest::FesteKonfig;

struct Einstellung
{
    const char* name;
    const char* nb;
    const char* na;
    bool inhaus;
    bool partner;
};

class Gruppe : public programmbasis::test::DialogTest<frmGruppe, Ui::frmGruppe>,
               public ::testing::WithParamInterface<Einstellung>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
    }
    void SetUp() override
    {
        DialogTest::SetUp();
        D::ClntKonfig
            = std::make_shared<FesteKonfig>(QString::fromUtf8(GetParam().nb), QString::fromUtf8(GetParam().na));
    }
    void TearDown() override
    {
        DialogTest::TearDown();
        kalVORITesZertifikat::Zurücksetzen();
    }
    void wählen(const QString& ik)
    {
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(ik)) {
                ui->comKennung->setListIndex(i);
                return;
            }
        FAIL() << ik.toStdString();
    }
    std::vector<int> folge() const { return form->TabFolge(); }
};

/// The settings with the in-house record.
class GruppeMitInhaus : public Gruppe
{
};

/// The settings with the transfer partner alone.
class GruppeOhneInhaus : public Gruppe
{
};

/// The setting of the demo's installation: a hospital's, in production.
class GruppeDerInstallation : public Gruppe
{
protected:
    /// What a start shows of the group: the reference lists' sizes, last entries and texts, the
    /// in-house partner's invoice number and the certificates' status, the group's name and IK.
    QStringList auslesen() const
    {
        QStringList l;
        for (platform::ui::ComboBox* box : {ui->comRechenzentrum,
                 ui->comDAV,
                 ui->cmbAOKVerknüpfen,
                 ui->comBereichVorsystem_0,
                 ui->cmbGesetzenbereich,
                 ui->comVersandEinheitsTyp,
                 ui->comKG,
                 ui->comTrustCenter})
            l << QString::number(box->ListCount()) + QLatin1Char(':') + box->List(box->ListCount() - 1)
                    + QLatin1Char(':') + box->Text();
        l << ui->txtRechnungsNr302->Text() << ui->txtSchlüsselStatus->Text() << ui->txtSchlüssellänge->Text();
        return l << ui->txtKennung->Text() << ui->txtName->Text();
    }
    /// Sets the in-house record and a valid certificate of the group `ik` apart from the others'.
    static void abheben(const QString& ik)
    {
        auto& db = platform::server::Server::instanz().db();
        db.ausführen(QStringLiteral("UPDATE \"InhausPartner\" SET \"RechnungsNr302\" = 4711 WHERE \"IK\" = ?"), {ik});
        const auto datum = [&db](int tage) {
            return db.schreiben(Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(tage))),
                platform::server::Spaltentyp::Date);
        };
        db.ausführen(QStringLiteral("INSERT INTO \"Zertifikat\" (\"Nummer\", \"Kennung\", \"Seriennummer\", "
                                    "\"GültigAb\", \"GültigBis\", \"TrustCenter\") VALUES (?, ?, '700001', ?, ?, 1)"),
            {qlonglong(db.neueNummer(QStringLiteral("Zertifikat"))), ik, datum(-10), datum(300)});
    }
    /// The form started as the program starts for `parameter`, with the start's questions asked
    /// ahead on this thread (the stand-in serves in this process) for `vorabParameter` and
    /// `dazwischen` run between them and the form. Ends the session of the start before.
    void vorabStarten(const QString& parameter, const QString& vorabParameter, const std::function<void()>& dazwischen)
    {
        if (form) {
            this->schließen();
            form = nullptr;
        }
        dialogtest::LocalSession::abmelden();
        const auto konfig = D::ClntKonfig;
        const QString programm = D::ProgrammName;
        D::ZustandZurücksetzen();
        // A start anew keeps this process's program name: with the test program's own it found
        // another test of it running as itself started.
        D::ProgrammName = programm;
        V::SteuerungZurücksetzen();
        kalVORITesZertifikat::Zurücksetzen();
        D::ClntKonfig = konfig;
        static const bool eingetragen = (G::startlisten::StartVorabLesen(), true);
        ASSERT_TRUE(eingetragen);
        const QString zeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:");
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, zeile + vorabParameter);
        if (dazwischen)
            dazwischen();
        D::Befehlszeile = zeile + parameter;
        meldungen.clear();
        form = new frmGruppe();
        platform::ui::Load(form);
        ui = form->ui.get();
    }
};

const QString Beide = QStringLiteral("510399991");

} // namespace

TEST_P(Gruppe, OeffnenAendernSpeichernWiederLesen)
{
    const Einstellung& e = GetParam();
    starten();
    ASSERT_TRUE(form);
    form->timTab_Timer();
    EXPECT_EQ(form->flags.inhaus, e.inhaus);
    EXPECT_EQ(form->flags.kommunikation, e.partner);
    EXPECT_EQ(form->Caption(), QStringLiteral("Rehaklinikgruppen im Tessaro Server"));
    EXPECT_EQ(ui->lblAnzeige_12->Caption(), QStringLiteral("IK Rehaklinikgruppe"));
    EXPECT_EQ(ui->mnuObjektAnlegen->text(), QStringLiteral("Rehaklinikgruppe anlegen"));
    // The tabs of the setting, without gaps.
    std::vector<int> erwartet {0, 1, 2, 3, 4, 5};
    if (e.inhaus)
        erwartet.insert(erwartet.end(), {6, 7, 8, 9, 11});
    if (e.partner)
        erwartet.insert(erwartet.end(), {12, 13});
    EXPECT_EQ(folge(), erwartet);
    // Each shown tab has a caption of its own; the two cut-off tabs tell their side while both stand.
    QStringList titel;
    for (int i = 0; i < ui->sstObjekt->count(); ++i)
        if (ui->sstObjekt->isTabVisible(i))
            titel << ui->sstObjekt->tabText(i);
    EXPECT_EQ(titel.removeDuplicates(), 0) << titel.join(", ").toStdString();
    const auto titelVon = [&](QWidget* seite) { return ui->sstObjekt->tabText(ui->sstObjekt->indexOf(seite)); };
    if (e.inhaus) {
        EXPECT_EQ(titelVon(ui->tabIPAbgrenzen), e.partner ? "Abgrenzen intern" : "Abgrenzen");
    }
    if (e.partner) {
        EXPECT_EQ(titelVon(ui->tabKPAbgrenzen), e.inhaus ? "Abgrenzen extern" : "Abgrenzen");
    }
    // Every tab stands whole in the strip, none cut off or scrolled away: in rows of six, the row
    // of the tab shown next to the pages.
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::ui::FensterPrüfen(form).filter(QStringLiteral("QTabBar")), QStringList());
    QList<QTabBar*> leisten;
    for (QTabBar* leiste : ui->sstObjekt->findChildren<QTabBar*>())
        if (leiste->isVisibleTo(form))
            leisten << leiste;
    std::sort(leisten.begin(), leisten.end(), [](const QTabBar* a, const QTabBar* b) { return a->y() < b->y(); });
    QStringList gezeigt;
    std::vector<int> zeilenLängen;
    for (const QTabBar* leiste : leisten) {
        int sichtbar = 0;
        for (int i = 0; i < leiste->count(); ++i)
            if (leiste->isTabVisible(i)) {
                EXPECT_TRUE(leiste->rect().contains(leiste->tabRect(i))) << leiste->tabText(i).toStdString();
                gezeigt << leiste->tabText(i);
                ++sichtbar;
            }
        zeilenLängen.push_back(sichtbar);
    }
    std::sort(zeilenLängen.begin(), zeilenLängen.end(), std::greater<>());
    std::vector<int> soll;
    for (int rest = int(erwartet.size()); rest > 0; rest -= 6)
        soll.push_back(std::min(rest, 6));
    EXPECT_EQ(zeilenLängen, soll);
    QStringList sortiertGezeigt = gezeigt;
    QStringList sortiertTitel = titel;
    sortiertGezeigt.sort();
    sortiertTitel.sort();
    EXPECT_EQ(sortiertGezeigt, sortiertTitel);
    EXPECT_LE(ui->sstObjekt->geometry().right(), form->width()) << form->width();
    // The row of the tab chosen moves next to the pages.
    {
        ui->sstObjekt->setTab(0);
        QCoreApplication::processEvents();
        QTabBar* unten = nullptr;
        for (QTabBar* leiste : ui->sstObjekt->findChildren<QTabBar*>())
            if (leiste->isVisibleTo(form) && (!unten || leiste->y() > unten->y()))
                unten = leiste;
        ASSERT_TRUE(unten);
        EXPECT_EQ(unten->tabText(unten->currentIndex()), ui->sstObjekt->tabText(0));
        int letzter = 0;
        for (int i = 0; i < ui->sstObjekt->count(); ++i)
            if (ui->sstObjekt->isTabVisible(i))
                letzter = i;
        ui->sstObjekt->setTab(letzter);
        QCoreApplication::processEvents();
        unten = nullptr;
        for (QTabBar* leiste : ui->sstObjekt->findChildren<QTabBar*>())
            if (leiste->isVisibleTo(form) && (!unten || leiste->y() > unten->y()))
                unten = leiste;
        ASSERT_TRUE(unten);
        EXPECT_EQ(ui->sstObjekt->Tab(), letzter);
        EXPECT_EQ(unten->tabText(unten->currentIndex()), ui->sstObjekt->tabText(letzter));
        ui->sstObjekt->setTab(0);
        QCoreApplication::processEvents();
        bild(QStringLiteral("rehaklinikgruppe_reiter_") + QString::fromUtf8(e.name));
    }

    wählen(Beide);
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Reha-Verbund Mitte"));
    EXPECT_EQ(ui->txtOrt->Text(), QStringLiteral("Kassel"));
    EXPECT_EQ(ui->txtAnsprechpartnerName->Text(), QStringLiteral("Frau Berger"));
    if (e.inhaus) {
        EXPECT_EQ(ui->txtRechnungsNr302->Text(), QStringLiteral("1200"));
        EXPECT_EQ(ui->comKostenträgerRückmeldung->ListIndex(), 5);
        EXPECT_EQ(ui->chkIsQuittungIP->Value(), 1);
        EXPECT_EQ(ui->txtD2D_1->Text(), QStringLiteral("reha01"));
        EXPECT_GT(ui->comRechenzentrum->ListIndex(), 0);
    }
    if (e.partner) {
        EXPECT_NE(ui->grdDAV->TextMatrix(1, 1), QStringLiteral("<keine Datenannahme- und -verteilstelle>"));
        EXPECT_EQ(ui->grdDAV->TextMatrix(2, 2), QStringLiteral("aktiviert")); // production encrypted
        EXPECT_EQ(ui->grdDAV->TextMatrix(3, 4), QStringLiteral("aktiviert")); // §302 test compressed
        EXPECT_TRUE(ui->txtEMailAdresse->Text().startsWith(QStringLiteral("edi@")));
    }

    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->txtOrt->setText(QStringLiteral("Bad Hersfeld"));
    ui->txtAnsprechpartnerFax->setText(QStringLiteral("0561 99"));
    ui->txtRechnungsNr105->setText(QStringLiteral("314"));
    ui->txtD2D_1->setText(QStringLiteral("reha77"));
    ui->txtD2D_0->setText(QStringLiteral("4711"));
    ui->txtD2D_2->setText(QStringLiteral("E:\\D2D"));
    ui->comFortschreibung->setListIndex(3);
    ui->txtEMailAdresse->setText(QStringLiteral("neu@reha.example"));
    ui->chkDiagnoseUC->setValue(1);
    // The in-house switches, each turned the other way.
    platform::ui::CheckBox* const schalter[]
        = {ui->chkIsQuittungIP, ui->chkIsPositivQuittungIP, ui->chkPrüfungMitKVDatenWiederholen};
    std::vector<int> geschaltet;
    for (platform::ui::CheckBox* c : schalter) {
        geschaltet.push_back(c->Value() == 1 ? 0 : 1);
        c->setValue(geschaltet.back());
    }
    if (e.partner) {
        // §302 production row: no office, signed.
        ui->grdDAV->setRow(4);
        ui->cmdDAVÄndern->click();
        EXPECT_EQ(ui->txtDAV->Text(), QStringLiteral("§302 SGB V Produktionsnachrichten"));
        ui->comDAV->setListIndex(0);
        ui->chkDatenElektronischUnterschreiben->setValue(1);
        ui->cmdDAVÜbernehmen->click();
        EXPECT_EQ(ui->grdDAV->TextMatrix(3, 1), QStringLiteral("<keine Datenannahme- und -verteilstelle>"));
    }
    meldungen.clear();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);

    // Stored: the group, the in-house record with its PIN and unnamed lists, the partner's columns.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Ort\" FROM \"KrankenhausGruppe\" WHERE \"IK\" = ?"), {Beide})
                  .value(0)
                  .toString(),
        QStringLiteral("Bad Hersfeld"));
    if (e.inhaus) {
        QSqlQuery ip = abfrage(QStringLiteral("SELECT \"UserPIN\", \"DateiReferenzNummer\", \"Fortschreibung3011\" "
                                              "FROM \"InhausPartner\" WHERE \"IK\" = ?"),
            {Beide});
        EXPECT_EQ(ip.value(0).toString(), QStringLiteral("4711"));
        EXPECT_FALSE(ip.value(1).isNull()); // not on this form: kept
        EXPECT_EQ(ip.value(2).toInt(), 4); // "nur 4. Fortschreibung"
    }
    if (e.partner) {
        QSqlQuery kp = abfrage(QStringLiteral("SELECT \"DAV302\", \"DatenElektronischUnterschreibenEcht302\", "
                                              "\"DatenKomprimierenTest302\", \"Typ\" FROM \"KommunikationsPartner\" "
                                              "WHERE \"IK\" = ?"),
            {Beide});
        EXPECT_EQ(kp.value(0).toInt(), 0);
        EXPECT_TRUE(kp.value(1).toBool());
        EXPECT_TRUE(kp.value(2).toBool());
        EXPECT_EQ(kp.value(3).toString(), QStringLiteral("KKG"));
    }

    // Read again: what was saved comes back; the PIN only as the marker.
    wählen(QStringLiteral("510199993"));
    wählen(Beide);
    EXPECT_EQ(ui->txtOrt->Text(), QStringLiteral("Bad Hersfeld"));
    EXPECT_EQ(ui->txtAnsprechpartnerFax->Text(), QStringLiteral("0561 99"));
    if (e.inhaus) {
        EXPECT_EQ(ui->txtRechnungsNr105->Text(), QStringLiteral("314"));
        EXPECT_EQ(ui->txtD2D_1->Text(), QStringLiteral("reha77"));
        EXPECT_EQ(ui->txtD2D_0->Text(), QStringLiteral("********"));
        EXPECT_EQ(ui->txtD2D_2->Text(), QStringLiteral("E:\\D2D\\"));
        EXPECT_EQ(ui->comFortschreibung->ListIndex(), 3);
        for (size_t i = 0; i < std::size(schalter); ++i)
            EXPECT_EQ(schalter[i]->Value(), geschaltet[i]) << schalter[i]->objectName().toStdString();
    }
    if (e.partner) {
        EXPECT_EQ(ui->txtEMailAdresse->Text(), QStringLiteral("neu@reha.example"));
        EXPECT_EQ(ui->chkDiagnoseUC->Value(), 1);
        EXPECT_EQ(ui->grdDAV->TextMatrix(4, 3), QStringLiteral("aktiviert"));
    }
    // Saving again with the marker keeps the PIN.
    knopf(QStringLiteral("Ändern"));
    speichern();
    if (e.inhaus) {
        EXPECT_EQ(abfrage(QStringLiteral("SELECT \"UserPIN\" FROM \"InhausPartner\" WHERE \"IK\" = ?"), {Beide})
                      .value(0)
                      .toString(),
            QStringLiteral("4711"));
    }

    // A group without records of its own opens with the defaults and gets them on saving.
    wählen(e.inhaus ? QStringLiteral("510299992") : QStringLiteral("510199993"));
    knopf(QStringLiteral("Ändern"));
    meldungen.clear();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    const char* tabelle = e.inhaus ? "InhausPartner" : "KommunikationsPartner";
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"") + QString::fromUtf8(tabelle)
                  + QStringLiteral("\" WHERE \"IK\" LIKE '510%'"))
                  .value(0)
                  .toInt(),
        3);

    // One picture per tab.
    for (int i = 0; i < ui->sstObjekt->count(); ++i)
        if (ui->sstObjekt->isTabVisible(i)) {
            ui->sstObjekt->setCurrentIndex(i);
            bild(QStringLiteral("rehaklinikgruppe_") + QString::fromUtf8(e.name) + QLatin1Char('_')
                + QString::number(i));
        }
}

// The eight billing options of the partner record, the ICD key and the two procedure options: each box ticked or
// cleared through the form is stored in element 8 or 9 of its procedure's array and shown again once the group is read
// anew.
TEST_P(Gruppe, AbrechnungsoptionenSpeichernUndWiederLesen)
{
    starten();
    ASSERT_TRUE(form);
    form->timTab_Timer();
    // Without a transfer-partner record its settings are not shown at all.
    if (!GetParam().partner) {
        form->show();
        EXPECT_FALSE(ui->chkRechnungsnummerErhalten_0->isVisibleTo(form));
        EXPECT_FALSE(ui->chkAbgrenzungProKK_0->isVisibleTo(form));
        return;
    }
    const std::array<platform::ui::CheckBox*, 4> rechnungsnummern {ui->chkRechnungsnummerErhalten_0,
        ui->chkRechnungsnummerErhalten_1,
        ui->chkRechnungsnummerErhalten_2,
        ui->chkRechnungsnummerErhalten_3};
    const std::array<platform::ui::CheckBox*, 4> abgrenzung {
        ui->chkAbgrenzungProKK_0, ui->chkAbgrenzungProKK_1, ui->chkAbgrenzungProKK_2, ui->chkAbgrenzungProKK_3};
    const char* verfahren[] = {"302", "105", "300", "295"};
    for (platform::ui::CheckBox* k : rechnungsnummern)
        EXPECT_EQ(k->Caption(), QStringLiteral("Rechnungsnummern des Leistungserbringers erhalten"));
    for (platform::ui::CheckBox* k : abgrenzung)
        EXPECT_EQ(k->Caption(), QStringLiteral("Abgrenzen pro Krankenkasse"));
    EXPECT_EQ(ui->AnzeigeFrame_27->Caption(),
        QStringLiteral(
            "Ergänzungen Kommunikationspartner für §302 SGB V und §105 SGB XI und §300 SGB V und §295 SGB V"));
    EXPECT_EQ(ui->lblICD->Caption(), QStringLiteral("verwendeter ICD-Schlüssel"));
    ASSERT_EQ(ui->comICD->ListCount(), 2);
    EXPECT_EQ(ui->comICD->List(0), QStringLiteral("ICD 9"));
    EXPECT_EQ(ui->comICD->List(1), QStringLiteral("ICD 10"));
    EXPECT_EQ(ui->chkIsQuittungKP->Caption(), QStringLiteral("Quittierungsverfahren aktivieren"));
    EXPECT_EQ(
        ui->chkMitZeilenendeZeichen->Caption(), QStringLiteral("EDI-Datei mit Zeilenendezeichen nach Segmentende"));
    // Two rounds, the second the reverse of the first: each box once ticked and once cleared,
    // neighbours always different, so that every box is told from the others.
    for (int runde = 0; runde < 2; ++runde) {
        wählen(Beide);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FALSE(rechnungsnummern[size_t(k)]->isEnabled()) << verfahren[k]; // display mode
            EXPECT_FALSE(abgrenzung[size_t(k)]->isEnabled()) << verfahren[k];
        }
        knopf(QStringLiteral("Ändern"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(rechnungsnummern[size_t(k)]->isEnabled()) << verfahren[k];
            EXPECT_TRUE(abgrenzung[size_t(k)]->isEnabled()) << verfahren[k];
        }
        const auto soll = [runde](int k, int element) { return (k + element + runde) % 2 == 1; };
        for (int k = 0; k < 4; ++k) {
            rechnungsnummern[size_t(k)]->setValue(soll(k, 8) ? 1 : 0);
            abgrenzung[size_t(k)]->setValue(soll(k, 9) ? 1 : 0);
        }
        // The key list and the two procedure options, likewise once each way.
        const bool icd10 = runde == 0;
        ui->comICD->setListIndex(icd10 ? 1 : 0);
        ui->chkIsQuittungKP->setValue(icd10 ? 0 : 1);
        ui->chkMitZeilenendeZeichen->setValue(icd10 ? 1 : 0);
        meldungen.clear();
        speichern();
        EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
        EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
        for (int k = 0; k < 4; ++k) {
            const QString v = QString::fromUtf8(verfahren[k]);
            QSqlQuery kp
                = abfrage(QStringLiteral("SELECT \"RechnungsnummernErhalten%1\", \"AbgrenzenProKrankenkasse%1\" "
                                         "FROM \"KommunikationsPartner\" WHERE \"IK\" = ?")
                              .arg(v),
                    {Beide});
            EXPECT_EQ(kp.value(0).toBool(), soll(k, 8)) << v.toStdString() << " round " << runde;
            EXPECT_EQ(kp.value(1).toBool(), soll(k, 9)) << v.toStdString() << " round " << runde;
        }
        QSqlQuery optionen = abfrage(QStringLiteral("SELECT \"IsICD10\", \"IsQuittung\", \"MitZeilenendeZeichen\" "
                                                    "FROM \"KommunikationsPartner\" WHERE \"IK\" = ?"),
            {Beide});
        EXPECT_EQ(optionen.value(0).toBool(), icd10) << "round " << runde;
        EXPECT_EQ(optionen.value(1).toBool(), !icd10) << "round " << runde;
        EXPECT_EQ(optionen.value(2).toBool(), icd10) << "round " << runde;
        wählen(QStringLiteral("510199993"));
        wählen(Beide);
        EXPECT_EQ(ui->comICD->ListIndex(), icd10 ? 1 : 0) << "round " << runde;
        EXPECT_EQ(ui->chkIsQuittungKP->Value(), icd10 ? 0 : 1) << "round " << runde;
        EXPECT_EQ(ui->chkMitZeilenendeZeichen->Value(), icd10 ? 1 : 0) << "round " << runde;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(rechnungsnummern[size_t(k)]->Value(), soll(k, 8) ? 1 : 0) << verfahren[k] << " round " << runde;
            EXPECT_EQ(abgrenzung[size_t(k)]->Value(), soll(k, 9) ? 1 : 0) << verfahren[k] << " round " << runde;
        }
    }
    ui->sstObjekt->setCurrentIndex(0);
    bild(QStringLiteral("rehaklinikgruppe_abrechnungsoptionen_") + QString::fromUtf8(GetParam().name));
}

TEST_P(Gruppe, PruefungenUndVerwerfenImAnzeigemodus)
{
    starten();
    ASSERT_TRUE(form);
    form->timTab_Timer();
    wählen(Beide);
    // Discard in display mode: the entry frame is emptied, nothing is written.
    if (GetParam().partner) {
        const QString vorher = ui->grdDAV->TextMatrix(1, 1);
        ui->grdDAV->setRow(1);
        ui->cmdDAVÄndern->click();
        EXPECT_EQ(ui->cmdDAVÜbernehmen->Caption(), QStringLiteral("&Verwerfen"));
        ui->comDAV->setListIndex(0);
        ui->cmdDAVÜbernehmen->click();
        EXPECT_EQ(ui->grdDAV->TextMatrix(1, 1), vorher);
        EXPECT_EQ(ui->txtDAV->Text(), QString());
    }

    struct Fall
    {
        const char* ik;
        const char* name;
        const char* meldung;
    };
    const Fall fälle[] = {{"", "Neue Gruppe", "Die Institutkennung muß gefüllt sein!"},
        {"519999999", " ", "Der Rehaklinikgruppenname muß gefüllt sein!"},
        {"510299992", "Doppelt", "Die neu gewählte Kennung ist schon vergeben. "}};
    for (const Fall& f : fälle) {
        knopf(QStringLiteral("Anlegen"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
        ui->txtKennung->setText(QString::fromUtf8(f.ik));
        ui->txtName->setText(QString::fromUtf8(f.name));
        meldungen.clear();
        antworten = {framework::dialog::Antwort::OK};
        EXPECT_FALSE(form->ObjektPrüfen()) << f.meldung;
        ASSERT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();
        EXPECT_TRUE(meldungen.first().startsWith(QString::fromUtf8(f.meldung))) << meldungen.first().toStdString();
        EXPECT_TRUE(antworten.empty());
        // Back to display mode without the question whether to discard.
        V::ModusAnzeigenSetzen(Variant(true));
        EXPECT_EQ(meldungen.size(), 1);
    }
}

TEST_P(GruppeMitInhaus, FalscheKostentraegerRueckmeldungBleibtGespeichert)
{
    abfrage(
        QStringLiteral("UPDATE \"KrankenhausGruppe\" SET \"KostenträgerRückmeldung\" = 9 WHERE \"IK\" = ?"), {Beide});
    starten();
    ASSERT_TRUE(form);
    const QString falsch = QStringLiteral("Falscher Wert für KostenträgerRückmeldung (9) in Tabelle Rehaklinikgruppe!");
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    wählen(Beide);
    EXPECT_EQ(meldungen, QStringList {falsch});
    EXPECT_EQ(ui->comKostenträgerRückmeldung->ListIndex(), -1);
    knopf(QStringLiteral("Ändern"));
    EXPECT_EQ(meldungen, QStringList {falsch});
    // The record read back after the save still holds the value beyond the list, and says so.
    vorabAntwort = [&](const QString& text) -> std::optional<qint32> {
        if (text == falsch)
            return framework::dialog::Antwort::OK;
        return std::nullopt;
    };
    meldungen.clear();
    speichern();
    EXPECT_TRUE(antworten.empty());
    ASSERT_GE(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen.first(), QStringLiteral("Möchten Sie den Datensatz ändern?"));
    EXPECT_EQ(meldungen.mid(1).filter(falsch).size(), meldungen.size() - 1) << meldungen.join('\n').toStdString();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"KostenträgerRückmeldung\" FROM \"KrankenhausGruppe\" WHERE \"IK\" = ?"),
                  {Beide})
                  .value(0)
                  .toInt(),
        9);
}

TEST_P(GruppeMitInhaus, GespeicherteWerteAusserhalbDerListenWerdenNull)
{
    struct Fall
    {
        qint32 fortschreibung;
        QString anzeige;
        qint32 gespeichert;
    };
    starten();
    ASSERT_TRUE(form);
    for (const Fall& f : {Fall {7, QStringLiteral("nur 7. Fortschreibung"), 7},
             Fall {0, QStringLiteral("<keine Festlegung>"), 0},
             Fall {12, QStringLiteral("<keine Festlegung>"), 0}}) {
        abfrage(QStringLiteral("UPDATE \"InhausPartner\" SET \"Fortschreibung3011\" = ?, \"RechenZentrumNr\" = 999999, "
                               "\"RechnungsNr302\" = NULL WHERE \"IK\" = ?"),
            {f.fortschreibung, Beide});
        // Another group and back reads the record afresh.
        wählen(QStringLiteral("510199993"));
        wählen(Beide);
        EXPECT_EQ(ui->comFortschreibung->Text(), f.anzeige) << f.fortschreibung;
        // A computing centre the list does not know leaves the first entry.
        EXPECT_EQ(ui->comRechenzentrum->ListIndex(), 0);
        EXPECT_EQ(ui->comRechenzentrum->Text(), QStringLiteral("<kein Rechenzentrum>"));
        knopf(QStringLiteral("Ändern"));
        ui->txtRechnungsNr302->setText(QString());
        speichern();
        QSqlQuery ip
            = abfrage(QStringLiteral("SELECT \"Fortschreibung3011\", \"RechenZentrumNr\", \"RechnungsNr302\" FROM "
                                     "\"InhausPartner\" WHERE \"IK\" = ?"),
                {Beide});
        EXPECT_EQ(ip.value(0).toInt(), f.gespeichert) << f.fortschreibung;
        EXPECT_EQ(ip.value(1).toInt(), 0);
        // An empty invoice number is stored as 0.
        EXPECT_FALSE(ip.value(2).isNull());
        EXPECT_EQ(ip.value(2).toInt(), 0);
    }
}

TEST_P(GruppeOhneInhaus, NichtAngezeigteAnnahmestelleWirdBeimUebernehmenGeloescht)
{
    // The group's §301 office is no longer marked for display.
    abfrage(QStringLiteral("UPDATE \"DAV\" SET \"IsAnzeige\" = ? WHERE \"Nummer\" = (SELECT \"DAV\" FROM "
                           "\"KommunikationsPartner\" WHERE \"IK\" = ?)"),
        {false, Beide});
    ASSERT_GT(abfrage(QStringLiteral("SELECT \"DAV\" FROM \"KommunikationsPartner\" WHERE \"IK\" = ?"), {Beide})
                  .value(0)
                  .toInt(),
        0);
    starten();
    ASSERT_TRUE(form);
    wählen(Beide);
    EXPECT_EQ(ui->grdDAV->TextMatrix(1, 1), QStringLiteral("<Zuweisung zur DAV nicht möglich>"));
    EXPECT_EQ(ui->grdDAV->TextMatrix(2, 1), QStringLiteral("<Zuweisung zur DAV nicht möglich>"));
    knopf(QStringLiteral("Ändern"));
    ui->grdDAV->setRow(1);
    ui->cmdDAVÄndern->click();
    // The list's first entry keeps its own spelling; the grid names "no office" correctly.
    EXPECT_EQ(ui->comDAV->ListIndex(), 0);
    EXPECT_EQ(ui->comDAV->Text(), QStringLiteral("<keine Datenannahme- und -veteilstelle>"));
    ui->cmdDAVÜbernehmen->click();
    EXPECT_EQ(ui->grdDAV->TextMatrix(1, 1), QStringLiteral("<keine Datenannahme- und -verteilstelle>"));
    EXPECT_EQ(ui->grdDAV->TextMatrix(2, 1), QStringLiteral("<keine Datenannahme- und -verteilstelle>"));
    meldungen.clear();
    speichern();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"DAV\" FROM \"KommunikationsPartner\" WHERE \"IK\" = ?"), {Beide})
                  .value(0)
                  .toInt(),
        0);
}

TEST_P(GruppeMitInhaus, VerschluesselungViaRechenzentrumGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->lblVerschlüsselungFestlegung->Caption(), "Festlegung des Zertifikats für die Verschlüsselung");
    EXPECT_EQ(ui->optVerschlüsselnViaRZ->Caption(), "Verschlüsseln via Zertifikat des Rechenzentrums");
    EXPECT_EQ(ui->optVerschlüsselnViaKHG->Caption(), "Verschlüsseln via Zertifikat der Rehaklinikgruppe");
    EXPECT_FALSE(ui->fraVerschlüsselungFestlegung->isHidden());
    for (const bool viaRZ : {true, false}) {
        wählen(QStringLiteral("510199993"));
        wählen(Beide);
        // Display mode: both options locked.
        EXPECT_FALSE(ui->optVerschlüsselnViaRZ->isEnabled());
        knopf(QStringLiteral("Ändern"));
        EXPECT_TRUE(ui->optVerschlüsselnViaRZ->isEnabled());
        EXPECT_TRUE(ui->optVerschlüsselnViaKHG->isEnabled());
        (viaRZ ? ui->optVerschlüsselnViaRZ : ui->optVerschlüsselnViaKHG)->setValue(true);
        speichern();
        EXPECT_EQ(
            abfrage(QStringLiteral("SELECT \"ViaRZverschlüsseln\" FROM \"InhausPartner\" WHERE \"IK\" = ?"), {Beide})
                .value(0)
                .toBool(),
            viaRZ);
        wählen(QStringLiteral("510199993"));
        wählen(Beide);
        EXPECT_EQ(ui->optVerschlüsselnViaRZ->Value(), viaRZ);
        EXPECT_EQ(ui->optVerschlüsselnViaKHG->Value(), !viaRZ);
    }
}

// The in-house partner's certificate request: trust centre, contact and validity typed on the
// certificate tab are stored with the in-house record and shown when the group is read again;
// the save's check moves a valid-from date after today to today.
TEST_P(GruppeMitInhaus, ZertifikatsantragGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->comTrustCenter,
             ui->txtVerschlüsselungAnsprechpartner,
             ui->txtSchlüssellänge,
             ui->txtSchlüsselGültigAb,
             ui->txtSchlüsselGültigBis,
             ui->cmdSchlüsselBeantragen,
             ui->ZertifikatFrame_1})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    ASSERT_GT(ui->comTrustCenter->ListCount(), 1);
    EXPECT_EQ(ui->comTrustCenter->List(0), QStringLiteral("<kein Trustcenter>"));
    wählen(Beide);
    // Display mode: the request fields are locked, the parameter frame cannot be opened.
    EXPECT_FALSE(ui->txtVerschlüsselungAnsprechpartner->isEnabled());
    EXPECT_FALSE(ui->cmdSchlüsselParameter_0->isEnabled());
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_TRUE(ui->txtVerschlüsselungAnsprechpartner->isEnabled());
    EXPECT_TRUE(ui->cmdSchlüsselParameter_0->isEnabled());
    ui->sstObjekt->setCurrentWidget(ui->tabZertifikat);
    ui->comTrustCenter->setListIndex(ui->comTrustCenter->ListCount() - 1);
    Q_EMIT ui->comTrustCenter->Click();
    const QString trustCenter = ui->comTrustCenter->Text();
    const QDate ab = QDate::currentDate().addDays(1);
    const QDate bis = QDate::currentDate().addYears(2).addDays(5);
    const std::pair<platform::ui::TextBox*, QString> felder[]
        = {{ui->txtVerschlüsselungAnsprechpartner, QStringLiteral("Herr Schluessel")},
            {ui->txtSchlüsselGültigAb, ab.toString(QStringLiteral("dd.MM.yyyy"))},
            {ui->txtSchlüsselGültigBis, bis.toString(QStringLiteral("dd.MM.yyyy"))}};
    for (const auto& [box, wert] : felder) {
        partnertest::tippen(box, wert);
        ASSERT_EQ(box->Text(), wert) << box->objectName().toStdString();
    }
    meldungen.clear();
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    for (const auto& [box, wert] : felder)
        box->setText(QString());
    ui->comTrustCenter->setListIndex(0);
    wählen(QStringLiteral("510199993"));
    wählen(Beide);
    EXPECT_EQ(ui->txtVerschlüsselungAnsprechpartner->Text(), QStringLiteral("Herr Schluessel"));
    EXPECT_EQ(zertifikat::DatumAusWert(Variant(ui->txtSchlüsselGültigAb->Text())), QDate::currentDate());
    EXPECT_EQ(zertifikat::DatumAusWert(Variant(ui->txtSchlüsselGültigBis->Text())), bis);
    EXPECT_EQ(ui->comTrustCenter->Text(), trustCenter);
}

// A new group gets its in-house record with the certificate request typed before its first save.
TEST_P(GruppeMitInhaus, NeueGruppeMitZertifikatsantrag)
{
    starten();
    ASSERT_TRUE(form);
    knopf(QStringLiteral("Anlegen"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    ui->txtKennung->setText(QStringLiteral("519999998"));
    ui->txtName->setText(QStringLiteral("Neue Reha"));
    ui->sstObjekt->setCurrentWidget(ui->tabZertifikat);
    partnertest::tippen(ui->txtVerschlüsselungAnsprechpartner, QStringLiteral("Frau Neu"));
    meldungen.clear();
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"InhausPartner\" WHERE \"IK\" = ?"),
                  {QStringLiteral("519999998")})
                  .value(0)
                  .toInt(),
        1);
    ui->txtVerschlüsselungAnsprechpartner->setText(QString());
    wählen(Beide);
    EXPECT_NE(ui->txtVerschlüsselungAnsprechpartner->Text(), QStringLiteral("Frau Neu"));
    wählen(QStringLiteral("519999998"));
    EXPECT_EQ(ui->txtVerschlüsselungAnsprechpartner->Text(), QStringLiteral("Frau Neu"));
}

// "&Parameter" opens the frame and writes the partner's name without umlauts; "&Übernehmen"
// takes the validity and the trust centre over and closes the frame.
TEST_P(GruppeMitInhaus, SchluesselParameterUebernehmen)
{
    starten();
    ASSERT_TRUE(form);
    wählen(Beide);
    knopf(QStringLiteral("Ändern"));
    ui->sstObjekt->setCurrentWidget(ui->tabZertifikat);
    EXPECT_TRUE(ui->frmSchlüsselparameter->isHidden());
    ui->txtName->setText(QStringLiteral("Bäckerei & Söhne"));
    ui->cmdSchlüsselParameter_0->click();
    EXPECT_FALSE(ui->frmSchlüsselparameter->isHidden());
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Baeckerei u Soehne"));
    bild(QStringLiteral("rehaklinikgruppe_zertifikat_") + QString::fromUtf8(GetParam().name));
    // The boxes of a column are one choice.
    ui->chkParameter_0->click();
    EXPECT_EQ(ui->chkParameter_0->Value(), 1);
    EXPECT_EQ(ui->chkParameter_2->Value(), 0);
    ui->chkParameter_0->click();
    EXPECT_EQ(ui->chkParameter_0->Value(), 1);
    ui->chkParameter_1->click();
    EXPECT_EQ(ui->chkParameter_0->Value(), 0);
    EXPECT_EQ(ui->chkParameter_1->Value(), 1);
    ui->chkTrustcenter_2->click();
    ui->chkTrustcenter_0->click();
    EXPECT_EQ(ui->chkTrustcenter_0->Value(), 1);
    EXPECT_EQ(ui->chkTrustcenter_2->Value(), 0);
    ui->optSchlüsselParameter_2->setValue(true);
    ui->cmdSchlüsselParameter_2->click();
    EXPECT_TRUE(ui->frmSchlüsselparameter->isHidden());
    EXPECT_EQ(zertifikat::DatumAusWert(Variant(ui->txtSchlüsselGültigBis->Text())), QDate::currentDate().addDays(730));
    EXPECT_TRUE(ui->comTrustCenter->Text().startsWith(QStringLiteral("000000012")))
        << ui->comTrustCenter->Text().toStdString();
    // "->" opens the chosen trust centre's dialog with its Kennung.
    auto& sitzung = *dialogtest::LocalSession::zuletzt;
    sitzung.gestartet.clear();
    ui->cmdTrustCenterAnzeigen->click();
    ASSERT_EQ(sitzung.gestartet.size(), 1u) << meldungen.join('\n').toStdString();
    EXPECT_EQ(sitzung.gestartet[0].first, D::ProgrammNummerErmitteln(QStringLiteral("TrustCenter")).value_or(-1));
    EXPECT_EQ(sitzung.gestartet[0].second, QStringLiteral("-P:-N000000012"));
    // "&Abbrechen" only closes the frame.
    ui->cmdSchlüsselParameter_0->click();
    ui->txtSchlüsselGültigBis->setText(QStringLiteral("01.01.2030"));
    ui->cmdSchlüsselParameter_1->click();
    EXPECT_TRUE(ui->frmSchlüsselparameter->isHidden());
    EXPECT_EQ(ui->txtSchlüsselGültigBis->Text(), QStringLiteral("01.01.2030"));
}

TEST_P(GruppeOhneInhaus, OhneInhauspartnerKeinZertifikatsantrag)
{
    starten();
    ASSERT_TRUE(form);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->comTrustCenter,
             ui->txtVerschlüsselungAnsprechpartner,
             ui->txtSchlüsselGültigAb,
             ui->cmdSchlüsselBeantragen,
             ui->ZertifikatFrame_1})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(ui->comTrustCenter->ListCount(), 0);
    EXPECT_FALSE(ui->cmdSchlüsselAusDateiEinlesen->isHidden());
    ui->sstObjekt->setCurrentWidget(ui->tabZertifikat);
    bild(QStringLiteral("rehaklinikgruppe_zertifikat_") + QString::fromUtf8(GetParam().name));
}

TEST_P(GruppeOhneInhaus, OhneInhauspartnerKeineVerschluesselungsWahl)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_TRUE(ui->fraVerschlüsselungFestlegung->isHidden());
}

TEST_P(GruppeMitInhaus, SpeichernLegtDieZusammenstellungsauftraegeAn)
{
    starten();
    ASSERT_TRUE(form);
    wählen(Beide);
    // The demo's in-house record has a protocol order but no configuration order: its frame is empty.
    EXPECT_TRUE(ui->txtKonfigurationZeitBerechnung->Text().isEmpty());
    knopf(QStringLiteral("Ändern"));
    ui->txtKonfigurationZeitBerechnung->setText(QStringLiteral("Tag + 1"));
    ui->txtProtokollZeitBerechnung->setText(QStringLiteral("Woche + 1"));
    meldungen.clear();
    speichern();
    // Read afresh: both orders were stored with the frames' values.
    wählen(QStringLiteral("510199993"));
    EXPECT_TRUE(ui->txtKonfigurationZeitBerechnung->Text().isEmpty());
    wählen(Beide);
    EXPECT_EQ(ui->txtKonfigurationZeitBerechnung->Text(), QStringLiteral("Tag + 1"));
    EXPECT_EQ(ui->txtProtokollZeitBerechnung->Text(), QStringLiteral("Woche + 1"));
}

TEST_P(Gruppe, StartParameterOhneIKWirdAbgewiesen)
{
    // An IK with a quote and SQL behind it is refused with a note, not searched in part.
    antworten = {framework::dialog::Antwort::OK};
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N1' OR 'a'='a"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(antworten.empty());
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Der Startparameter '-N1' OR 'a'='a' enthält keine gültige Institutionskennung. Es "
                                    "wird nicht danach gesucht.")});
    EXPECT_TRUE(ui->txtVorgabe->Text().isEmpty());
}

TEST_P(Gruppe, StartParameterUndNotizenAllein)
{
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N510399991"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtVorgabe->Text(), QStringLiteral("IK = '510399991'"));
    EXPECT_EQ(ui->comKennung->ListCount(), 1);
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Reha-Verbund Mitte"));
    // The notes are saved alone: a changed name on screen stays unsaved.
    ui->txtName->setText(QStringLiteral("Nicht gespeichert"));
    ui->txtHinweisText->setText(QStringLiteral("Zeile 1\r\nZeile 2"));
    ui->cmdHinweisSpeichern->click();
    EXPECT_FALSE(ui->txtNummer->Text().isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Name\" FROM \"KrankenhausGruppe\" WHERE \"IK\" = ?"), {Beide})
                  .value(0)
                  .toString(),
        QStringLiteral("Reha-Verbund Mitte"));
    const Variant hinweis = platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("HinweisText")), Variant(QStringLiteral("WHERE IK = '510399991'"))});
    ASSERT_TRUE(hinweis.isArray());
    EXPECT_EQ(hinweis.asArray().upperBound(), 2);
    EXPECT_TRUE(ui->imgNotizVorhanden->isVisibleTo(form));
}

TEST_P(GruppeDerInstallation, StartMitVorabGefragtenListenWieOhne)
{
    // The reference lists, the start's search for the group and the first initialisation's reads
    // asked on the start's thread (here this one) fill the form as a start that asks them as it
    // goes. The start made ahead takes the installation's own values (a hospital's in
    // production), whose partner records the start's thread asks for.
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N510399991"));
    ASSERT_TRUE(form);
    const QStringList ohne = auslesen();
    ASSERT_EQ(ohne.last(), QStringLiteral("Reha-Verbund Mitte"));
    const QStringList meldungenOhne = meldungen;
    vorabStarten(QStringLiteral("-N510399991"), QStringLiteral("-N510399991"), {});
    EXPECT_EQ(auslesen(), ohne);
    EXPECT_EQ(meldungen, meldungenOhne);
    // The start's own (installation values, rights), the computing centres and the offices (4
    // each), the clients' right, the pre-systems (2), the configuration's two values for the
    // file reference numbers (2), the transfer partners (4), the procedures' pre-systems and
    // dispatch-unit types (1 each), the services and the hospital associations
    // (4 each), the search (the dialog object, its criteria, the list opened and read: 4),
    // the default procedure and the procedures (1 + 2), the shared configuration object the file
    // reference numbers read (1); the clients the message list may show were read by the first
    // start of the process. The certificate tab's trust centres (the object, the list opened and
    // read: 3; its close is the form's) and the key formats' switch dates of two initialisations
    // (6); the first initialisation's empty in-house record (the object and its read: 2) and
    // its certificates' status (two objects, the opening and its rows: 4); the group's in-house
    // record (the object, its opening, whether it is stored, its stamp and its fields: 5) and
    // its certificates' status (4).
    EXPECT_EQ(platform::automation::answersahead::answered(),
        2 + 4 + 4 + 1 + 2 + 2 + 4 + 1 + 1 + 4 + 4 + 4 + 1 + 2 + 1 + 3 + 6 + 2 + 4 + 5 + 4);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

// The search asked ahead for another group serves nothing of this one's search (its opening and
// list go to the server; the dialog object and its criteria hold for any group), nor of its
// in-house record and certificates, which the other group has of its own (their openings and
// what follows them go to the server; the new objects hold for any); after a write noted
// between the start's questions and the form nothing asked before is handed out. Each start
// shows the group as the start that asks as it goes, and leaves no answer.
TEST_P(GruppeDerInstallation, VorabGefragteSucheDientNurDerselbenGruppeVorDemSchreiben)
{
    const QString gruppe = QStringLiteral("-N510199993");
    abheben(QStringLiteral("510399991"));
    starten(QStringLiteral("ADMIN"), gruppe);
    ASSERT_TRUE(form);
    const QStringList ohne = auslesen();
    ASSERT_EQ(ohne.at(ohne.size() - 2), QStringLiteral("510199993"));
    const QStringList meldungenOhne = meldungen;
    // The other group shows an in-house record and a certificate status of its own.
    vorabStarten(QStringLiteral("-N510399991"), QStringLiteral("-N510399991"), {});
    const QStringList andere = auslesen();
    ASSERT_EQ(andere.at(andere.size() - 5), QStringLiteral("4711"));
    ASSERT_NE(ohne.at(ohne.size() - 5), QStringLiteral("4711"));
    ASSERT_NE(ohne.at(ohne.size() - 4), andere.at(andere.size() - 4));
    const int alle = 2 + 4 + 4 + 1 + 2 + 2 + 4 + 1 + 1 + 4 + 4 + 4 + 1 + 2 + 1 + 3 + 6 + 2 + 4 + 5 + 4;
    struct Fall
    {
        const char* name;
        QString vorab;
        std::function<void()> dazwischen;
        int beantwortet;
    };
    const Fall fälle[] = {
        {"dieselbe", gruppe, {}, alle},
        {"andere", QStringLiteral("-N510399991"), {}, alle - 2 - 4 - 2},
        {"geschrieben",
            gruppe,
            [] {
                platform::automation::answersahead::noteCall(
                    QStringLiteral("KrankenhausGruppeSchreiben"), platform::automation::InvokeKind::Method);
            },
            0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        vorabStarten(gruppe, f.vorab, f.dazwischen);
        EXPECT_EQ(auslesen(), ohne);
        EXPECT_EQ(meldungen, meldungenOhne);
        EXPECT_EQ(platform::automation::answersahead::answered(), f.beantwortet);
        EXPECT_EQ(platform::automation::answersahead::kept(), 0);
    }
}

TEST_P(Gruppe, AufnahmeknoepfeZeigenIhrFenster)
{
    // Each of the twelve buttons shows its intake window without waiting and disables the main
    // form; closing the window enables it again.
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N510399991"));
    ASSERT_TRUE(form);
    const std::pair<const char*, const char*> knöpfe[]
        = {{"cmd3011", "frm3011"}, {"cmd302", "frm302"}, {"cmdL4L5", "frmStatistik"}, {"cmd3014XML", "frm3014XML"}};
    for (const auto& [knopf, fenster] : knöpfe) {
        SCOPED_TRACE(knopf);
        auto* b = form->findChild<platform::ui::CommandButton*>(QString::fromUtf8(knopf));
        ASSERT_TRUE(b);
        b->click();
        QWidget* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QString::fromUtf8(fenster) && t->isVisible())
                w = t;
        ASSERT_TRUE(w);
        EXPECT_FALSE(form->isEnabled());
        w->close();
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_P(Gruppe, BereichsfilterDerSendeUndEmpfangsliste)
{
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N510399991"));
    ASSERT_TRUE(form);
    const auto füllen = [](platform::ui::Grid* g, const QStringList& bereiche) {
        g->setRows(int(bereiche.size()) + 1);
        for (int r = 0; r < bereiche.size(); ++r)
            g->setTextMatrix(r + 1, 0, bereiche[r]);
    };
    füllen(ui->grdSenden,
        {QStringLiteral("3011 positive Echtnachrichten"),
            QStringLiteral("302 positive Testnachrichten (Krankenhausinformationssystem)"),
            QStringLiteral("302 fehlerhafte Echtnachrichten")});
    füllen(ui->grdEmpfangen, {QStringLiteral("3011 Echtnachrichten"), QStringLiteral("302 Echtnachrichten")});
    const auto höhen = [](platform::ui::Grid* g) {
        std::vector<int> h;
        for (int r = 1; r < g->Rows(); ++r)
            h.push_back(g->RowHeight(r));
        return h;
    };
    const auto wählen = [](platform::ui::ComboBox* box, const QString& text) {
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i) == text) {
                box->setListIndex(i);
                Q_EMIT box->Click();
                return;
            }
        FAIL() << text.toStdString();
    };
    // "302" on the receive tab: the send tab's twin follows, both lists shrink the other rows.
    wählen(ui->comBereichGV_0, QStringLiteral("302"));
    EXPECT_EQ(ui->comBereichGV_1->Text(), QStringLiteral("302"));
    EXPECT_EQ(höhen(ui->grdEmpfangen), (std::vector<int> {30, 225}));
    EXPECT_EQ(höhen(ui->grdSenden), (std::vector<int> {30, 225, 225}));
    EXPECT_EQ(ui->grdSenden->Row(), 2);
    // The kind only narrows the send list.
    wählen(ui->comBereichArt, QStringLiteral("positive"));
    EXPECT_EQ(höhen(ui->grdSenden), (std::vector<int> {30, 225, 30}));
    EXPECT_EQ(höhen(ui->grdEmpfangen), (std::vector<int> {30, 225}));
    if (ui->comBereichVorsystem_1->ListCount() > 1) {
        wählen(ui->comBereichVorsystem_1, QStringLiteral("Krankenhausinformationssystem"));
        EXPECT_EQ(ui->comBereichVorsystem_0->ListIndex(), ui->comBereichVorsystem_1->ListIndex());
        EXPECT_EQ(höhen(ui->grdEmpfangen), (std::vector<int> {30, 30}));
    }
    // "X" shows every row again.
    ui->cmdBereich_1->click();
    EXPECT_EQ(ui->comBereichGV_0->ListIndex(), 0);
    EXPECT_EQ(ui->comBereichArt->ListIndex(), 0);
    EXPECT_EQ(höhen(ui->grdSenden), (std::vector<int> {225, 225, 225}));
    EXPECT_EQ(höhen(ui->grdEmpfangen), (std::vector<int> {225, 225}));
}

// The cut-off tabs: the orders of the partner's list with a procedure, the compiling orders in
// their frames, the service of a cut-off key, run now in display mode, discard there writing
// nothing, and a change saved with the record.
TEST_P(Gruppe, AbgrenzungenZeigenAendernUndSpeichern)
{
    const Einstellung& e = GetParam();
    starten();
    ASSERT_TRUE(form);
    form->timTab_Timer();
    wählen(Beide);
    if (e.inhaus) {
        platform::ui::Grid* g = ui->grdIPAbgrenzen;
        ASSERT_EQ(form->abgrenzenInhaus().gezeigteZeilen(), 2);
        EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("§301 Abs 1 Testnachrichten"));
        EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("aktiv"));
        EXPECT_TRUE(g->TextMatrix(1, 4).startsWith(QStringLiteral("IP_NACHRICHTEN_ABGRENZEN; ")))
            << g->TextMatrix(1, 4).toStdString();
        EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("Tag + 1"));
        EXPECT_EQ(g->TextMatrix(1, 6), QStringLiteral("eingeplant"));
        EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("§302 Produktionsnachrichten"));
        EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("<unbekannt>"));
        EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral("nicht aktiv"));
        // The protocol order in its frame, the configuration frame empty.
        EXPECT_TRUE(ui->comServiceProtokoll->Text().startsWith(QStringLiteral("IP_PROTOKOLL_ZUSAMMENSTELLEN")));
        EXPECT_TRUE(ui->optProtokollEingeplant->Value());
        EXPECT_EQ(ui->chkProtokollSperrKennzeichen->Value(), 1);
        EXPECT_NE(ui->txtProtokollStartZeitpunkt->Text(), QStringLiteral("<unbekannt>"));
        EXPECT_EQ(ui->comServiceKonfiguration->ListIndex(), 0);
        EXPECT_TRUE(ui->cmdProtokollJetztAusführen->isEnabled());
        EXPECT_FALSE(ui->cmdKonfigurationJetztAusführen->isEnabled());
        ui->sstObjekt->setCurrentWidget(ui->tabIPAbgrenzen);
        g->setRow(1);
        ui->cmdAbgrenzenIPÄndern->click();
        bild(QStringLiteral("rehaklinikgruppe_abgrenzen_ip"));
        ui->cmdAbgrenzenIPÜbernehmen->click();
        ui->sstObjekt->setCurrentWidget(ui->tabProtokoll);
        bild(QStringLiteral("rehaklinikgruppe_protokoll"));
    }
    if (e.partner) {
        platform::ui::Grid* g = ui->grdKPAbgrenzen;
        ASSERT_EQ(form->abgrenzenPartner().gezeigteZeilen(), 2);
        EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("§295 Produktionsnachrichten"));
        EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("<kein Service>"));
        // Shown in display mode: the order takes its key's service; run now schedules it.
        g->setRow(1);
        ui->cmdKPAbgrenzenÄndern->click();
        EXPECT_EQ(ui->txtAbgrenzenKP_0->Text(), QStringLiteral("§295 Produktionsnachrichten"));
        EXPECT_TRUE(ui->comAbgrenzenServiceKP->Text().startsWith(QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_295")));
        EXPECT_FALSE(ui->txtAbgrenzenKP_3->isEnabled());
        ui->sstObjekt->setCurrentWidget(ui->tabKPAbgrenzen);
        bild(QStringLiteral("rehaklinikgruppe_abgrenzen_kp"));
        ASSERT_TRUE(ui->cmdJetztAusführenKP->isEnabled());
        meldungen.clear();
        antworten = {framework::dialog::Antwort::OK};
        ui->cmdJetztAusführenKP->click();
        EXPECT_EQ(meldungen, QStringList {QStringLiteral("Der Auftrag wurde in den Terminplan eingetragen!")});
        EXPECT_TRUE(antworten.empty());
        EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" WHERE \"DauerauftragKennung\" = ?"),
                      {QStringLiteral("KP.ABGRENZEN295.PROD")})
                      .value(0)
                      .toInt(),
            1);
        // "&Verwerfen" only closes the entry.
        ui->txtAbgrenzenKP_3->setText(QStringLiteral("nicht gespeichert"));
        EXPECT_EQ(ui->cmdKPAbgrenzenÜbernehmen->Caption(), QStringLiteral("&Verwerfen"));
        ui->cmdKPAbgrenzenÜbernehmen->click();
        EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("Tag + 1"));
    }

    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    if (e.inhaus) {
        ui->grdIPAbgrenzen->setRow(2);
        ui->cmdAbgrenzenIPÄndern->click();
        EXPECT_TRUE(ui->txtAbgrenzenIP_3->isEnabled());
        EXPECT_FALSE(ui->comAbgrenzenServiceIP->isEnabled()); // a cut-off key has its service
        ui->chkSperrKennzeichenIP->setValue(1);
        ui->txtAbgrenzenIP_3->setText(QStringLiteral("Tag + 7"));
        ui->cmdAbgrenzenIPÜbernehmen->click();
        EXPECT_EQ(ui->grdIPAbgrenzen->TextMatrix(2, 3), QStringLiteral("aktiv"));
        EXPECT_EQ(ui->grdIPAbgrenzen->TextMatrix(2, 5), QStringLiteral("Tag + 7"));
        EXPECT_EQ(ui->grdIPAbgrenzen->TextMatrix(2, 1), QStringLiteral("<unbekannt>")); // unset stays unset
        ui->txtKonfigurationZeitBerechnung->setText(QStringLiteral("Woche + 1"));
        ui->chkKonfigurationSperrKennzeichen->setValue(1);
    }
    if (e.partner) {
        ui->grdKPAbgrenzen->setRow(2);
        ui->cmdKPAbgrenzenÄndern->click();
        ui->txtAbgrenzenKP_1->setText(QStringLiteral("01.02.2026 06:00:00"));
        ui->cmdKPAbgrenzenÜbernehmen->click();
        EXPECT_EQ(ui->grdKPAbgrenzen->TextMatrix(2, 6), QStringLiteral("nicht eingeplant"));
    }
    meldungen.clear();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();

    wählen(QStringLiteral("510199993"));
    wählen(Beide);
    if (e.inhaus) {
        EXPECT_EQ(ui->grdIPAbgrenzen->TextMatrix(2, 5), QStringLiteral("Tag + 7"));
        EXPECT_EQ(ui->grdIPAbgrenzen->TextMatrix(2, 3), QStringLiteral("aktiv"));
        // The configuration order is added from its frame; the protocol order keeps its values.
        EXPECT_EQ(ui->txtKonfigurationZeitBerechnung->Text(), QStringLiteral("Woche + 1"));
        EXPECT_EQ(ui->chkKonfigurationSperrKennzeichen->Value(), 1);
        EXPECT_TRUE(ui->optProtokollEingeplant->Value());
        EXPECT_TRUE(ui->comServiceProtokoll->Text().startsWith(QStringLiteral("IP_PROTOKOLL_ZUSAMMENSTELLEN")));
    }
    if (e.partner) {
        EXPECT_TRUE(ui->grdKPAbgrenzen->TextMatrix(2, 1).startsWith(QStringLiteral("01.02.2026")))
            << ui->grdKPAbgrenzen->TextMatrix(2, 1).toStdString();
        EXPECT_EQ(ui->grdKPAbgrenzen->TextMatrix(2, 3), QStringLiteral("nicht aktiv"));
    }
    // The association numbers come back unchanged (the tab is hidden in this program).
    if (e.inhaus) {
        EXPECT_EQ(ui->grdKG->TextMatrix(1, 1), QStringLiteral("260500005; Krankenhausgesellschaft Musterland"));
        EXPECT_EQ(ui->grdKG->TextMatrix(3, 1), QStringLiteral("<keine Krankenhausgesellschaft>"));
        EXPECT_EQ(ui->grdKG->TextMatrix(2, 1), QStringLiteral("260500005; Krankenhausgesellschaft Musterland"));
        EXPECT_EQ(ui->grdKG->TextMatrix(9, 0), QStringLiteral("DALE-UV"));
    }
}

// The bulk actions on the insurer groups: show or hide by procedure, the AOK office switch in two
// clicks, and a switch the server refuses midway stopping there with the count.
TEST_P(GruppeMitInhaus, KeineSammelaktionenAufKrankenkassengruppen)
{
    starten();
    ASSERT_TRUE(form);
    form->timTab_Timer();
    EXPECT_FALSE(ui->mnuKKGAnzeigen->isVisible());
    EXPECT_FALSE(ui->mnuAOKaufDAV->isVisible());
}

TEST_P(GruppeOhneInhaus, SammelaktionenAufKrankenkassengruppen)
{
    namespace A = framework::dialog::Antwort;
    starten();
    ASSERT_TRUE(form);
    form->timTab_Timer();
    ASSERT_TRUE(ui->mnuAOKaufDAV->isVisible());
    const auto feld = [](const char* spalte, const char* ik) {
        return abfrage(QStringLiteral("SELECT \"") + QString::fromUtf8(spalte)
                + QStringLiteral("\" FROM \"KommunikationsPartner\" WHERE \"IK\" = ?"),
            {QString::fromUtf8(ik)})
            .value(0);
    };
    const auto anzeige = [](const char* ik) {
        return abfrage(QStringLiteral("SELECT \"IsAnzeige\" FROM \"KrankenkassenGruppe\" WHERE \"IK\" = ?"),
            {QString::fromUtf8(ik)})
            .value(0)
            .toBool();
    };

    // Hiding with no procedure chosen works on §301 Abs 1.
    ui->cmbGesetzenbereich->setListIndex(0);
    meldungen.clear();
    antworten = {A::OK};
    ui->mnuKKGAusblenden->trigger();
    EXPECT_EQ(ui->cmbGesetzenbereich->Text(), QStringLiteral("§301 Abs 1 SGB V"));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Geänderte Datensätze: 4")});
    EXPECT_FALSE(anzeige("109500001"));
    meldungen.clear();
    antworten = {A::OK};
    ui->mnuKKGAnzeigen->trigger();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Geänderte Datensätze: 4")});
    EXPECT_TRUE(anzeige("109500001"));

    // The first click only shows the office choice; without an office nothing happens.
    EXPECT_FALSE(ui->cmbAOKVerknüpfen->isVisibleTo(form));
    ui->mnuAOKaufDAV->trigger();
    EXPECT_TRUE(ui->cmbAOKVerknüpfen->isVisibleTo(form));
    EXPECT_EQ(ui->mnuAOKaufDAV->text(), QStringLiteral("AOKen auf DAV verknüpfen (ausführen)"));
    meldungen.clear();
    antworten = {A::OK};
    ui->mnuAOKaufDAV->trigger();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("AOK DAV-Verknüpfung auswählen!")});
    EXPECT_TRUE(antworten.empty());
    ASSERT_GE(ui->cmbAOKVerknüpfen->ListCount(), 2);
    ui->cmbAOKVerknüpfen->setListIndex(ui->cmbAOKVerknüpfen->ListCount() - 1);
    const qint32 dav = ui->cmbAOKVerknüpfen->ItemData(ui->cmbAOKVerknüpfen->ListIndex());
    // LDT: the office and the fixed flags, elements 0 to 7.
    for (int i = 0; i < ui->cmbGesetzenbereich->ListCount(); ++i)
        if (ui->cmbGesetzenbereich->List(i) == QLatin1String("LDT"))
            ui->cmbGesetzenbereich->setListIndex(i);
    antworten = {A::Ja, A::OK, A::Nein};
    meldungen.clear();
    ui->mnuAOKaufDAV->trigger();
    ASSERT_EQ(meldungen.size(), 3) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Geänderte Datensätze: 2"));
    EXPECT_FALSE(ui->cmbAOKVerknüpfen->isVisibleTo(form));
    for (const char* ik : {"109500001", "109500002"}) {
        EXPECT_EQ(feld("DAVLDT", ik).toInt(), dav) << ik;
        EXPECT_FALSE(feld("DatenKomprimierenTestLDT", ik).toBool()) << ik;
        EXPECT_TRUE(feld("DatenVerschlüsselnEchtLDT", ik).toBool()) << ik;
    }

    // §301 Abs 1 with the second record refused by the server: the first is changed with its
    // flags kept, the walk stops and says so.
    abfrage(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON \"KommunikationsPartner\" "
                           "WHEN NEW.\"IK\" = '109500002' BEGIN SELECT RAISE(ABORT, 'Datensatz gesperrt'); END"));
    const qint32 vorher = feld("DAV", "109500002").toInt();
    ui->mnuAOKaufDAV->trigger();
    ui->cmbAOKVerknüpfen->setListIndex(1);
    const qint32 neu = ui->cmbAOKVerknüpfen->ItemData(1);
    ui->cmbGesetzenbereich->setListIndex(1);
    antworten = {A::Ja, A::OK, A::Nein};
    meldungen.clear();
    ui->mnuAOKaufDAV->trigger();
    ASSERT_EQ(meldungen.size(), 3) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(meldungen[1].startsWith(QStringLiteral("Die Änderung wurde abgebrochen.\r\nGeänderte Datensätze: 1")))
        << meldungen[1].toStdString();
    EXPECT_EQ(feld("DAV", "109500001").toInt(), neu);
    EXPECT_TRUE(feld("DatenKomprimierenTest", "109500001").toBool());
    EXPECT_EQ(feld("DAV", "109500002").toInt(), vorher);
    abfrage(QStringLiteral("DROP TRIGGER sperre"));
}

// The office switch for §302 sets the fixed flags (not compressed, encrypted and signed, in test
// and production) and keeps each partner's own invoice-number and cut-off marks.
// The bulk actions on insurer groups change the partners of every client: a user of some clients
// only (the demo's AUSKUNFT) is not offered them.
TEST_P(GruppeOhneInhaus, SammelaktionenNurFuerBenutzerAllerMandanten)
{
    starten(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form) << meldungen.join('\n').toStdString();
    form->timTab_Timer();
    for (QAction* a : {ui->mnuKKGAnzeigen, ui->mnuKKGAusblenden, ui->mnuAOKaufDAV})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
}

TEST_P(GruppeOhneInhaus, AOKSchalterFür302BehältRechnungsnummernUndAbgrenzung)
{
    namespace A = framework::dialog::Antwort;
    starten();
    ASSERT_TRUE(form);
    form->timTab_Timer();
    ASSERT_TRUE(ui->mnuAOKaufDAV->isVisible());
    const auto feld = [](const char* spalte, const char* ik) {
        return abfrage(QStringLiteral("SELECT \"") + QString::fromUtf8(spalte)
                + QStringLiteral("\" FROM \"KommunikationsPartner\" WHERE \"IK\" = ?"),
            {QString::fromUtf8(ik)})
            .value(0);
    };
    abfrage(QStringLiteral("UPDATE \"KommunikationsPartner\" SET \"RechnungsnummernErhalten302\" = ?, "
                           "\"AbgrenzenProKrankenkasse302\" = ?, \"DatenKomprimierenTest302\" = ? WHERE \"IK\" = ?"),
        {true, false, true, QStringLiteral("109500001")});
    abfrage(QStringLiteral("UPDATE \"KommunikationsPartner\" SET \"RechnungsnummernErhalten302\" = ?, "
                           "\"AbgrenzenProKrankenkasse302\" = ? WHERE \"IK\" = ?"),
        {false, true, QStringLiteral("109500002")});
    ui->mnuAOKaufDAV->trigger();
    ASSERT_GE(ui->cmbAOKVerknüpfen->ListCount(), 2);
    ui->cmbAOKVerknüpfen->setListIndex(1);
    const qint32 dav = ui->cmbAOKVerknüpfen->ItemData(1);
    bool gewählt = false;
    for (int i = 0; i < ui->cmbGesetzenbereich->ListCount(); ++i)
        if (ui->cmbGesetzenbereich->List(i) == QStringLiteral("§302 SGB V")) {
            ui->cmbGesetzenbereich->setListIndex(i);
            gewählt = true;
        }
    ASSERT_TRUE(gewählt);
    antworten = {A::Ja, A::OK, A::Nein};
    meldungen.clear();
    ui->mnuAOKaufDAV->trigger();
    ASSERT_EQ(meldungen.size(), 3) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[0],
        QStringLiteral("AOK DAV-Verknüpfung umstellen?\r\n\r\nDAV: ") + ui->cmbAOKVerknüpfen->List(1)
            + QStringLiteral("\r\nGV: §302 SGB V"));
    EXPECT_EQ(meldungen[1], QStringLiteral("Geänderte Datensätze: 2"));
    EXPECT_EQ(meldungen[2], QStringLiteral("Ansicht aktualisieren?"));
    for (const char* ik : {"109500001", "109500002"}) {
        EXPECT_EQ(feld("DAV302", ik).toInt(), dav) << ik;
        EXPECT_FALSE(feld("DatenKomprimierenTest302", ik).toBool()) << ik;
        EXPECT_TRUE(feld("DatenVerschlüsselnTest302", ik).toBool()) << ik;
        EXPECT_TRUE(feld("DatenElektronischUnterschreibenTest302", ik).toBool()) << ik;
        EXPECT_FALSE(feld("DatenKomprimierenEcht302", ik).toBool()) << ik;
        EXPECT_TRUE(feld("DatenVerschlüsselnEcht302", ik).toBool()) << ik;
        EXPECT_TRUE(feld("DatenElektronischUnterschreibenEcht302", ik).toBool()) << ik;
    }
    EXPECT_TRUE(feld("RechnungsnummernErhalten302", "109500001").toBool());
    EXPECT_FALSE(feld("AbgrenzenProKrankenkasse302", "109500001").toBool());
    EXPECT_FALSE(feld("RechnungsnummernErhalten302", "109500002").toBool());
    EXPECT_TRUE(feld("AbgrenzenProKrankenkasse302", "109500002").toBool());
}

// "<-" beside the data centre takes its address and contact person into the group's fields,
// only while the group is changed, for a chosen data centre and after a Yes.
TEST_P(Gruppe, DatenAusDemRechenzentrumUebernehmen)
{
    starten();
    ASSERT_TRUE(form);
    wählen(Beide);
    const QString name = ui->txtName->Text();
    ASSERT_GE(ui->comRechenzentrum->ListCount(), 2);
    ui->comRechenzentrum->setListIndex(1);
    meldungen.clear();
    ui->cmdRZÜbernehmen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();

    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->comRechenzentrum->setListIndex(0);
    ui->cmdRZÜbernehmen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    ui->comRechenzentrum->setListIndex(1);
    antworten = {framework::dialog::Antwort::Nein};
    ui->cmdRZÜbernehmen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Daten aus Rechenzentrum übernehmen?")});
    EXPECT_EQ(ui->txtName->Text(), name);

    QSqlQuery rz
        = abfrage(QStringLiteral("SELECT \"IK\", \"Name\", \"Ort\", \"Ansprechpartner\", \"AnsprechpartnerTelefon\" "
                                 "FROM \"Rechenzentrum\" WHERE \"Nummer\" = ?"),
            {ui->comRechenzentrum->ItemData(1)});
    ASSERT_TRUE(rz.isValid());
    ASSERT_NE(rz.value(1).toString(), name);
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdRZÜbernehmen->click();
    EXPECT_EQ(ui->txtKennung->Text(), rz.value(0).toString());
    EXPECT_EQ(ui->txtName->Text(), rz.value(1).toString());
    EXPECT_EQ(ui->txtOrt->Text(), rz.value(2).toString());
    EXPECT_EQ(ui->txtAnsprechpartnerName->Text(), rz.value(3).toString());
    EXPECT_EQ(ui->txtAnsprechpartnerTelefon->Text(), rz.value(4).toString());
}

// The folder buttons: the chooser takes the highlighted folder into the button's field when the
// form is active again; "&Abbrechen" leaves the field as it was.
TEST_P(GruppeMitInhaus, OrdnerWahlFuerDieOrdnerfelder)
{
    starten();
    ASSERT_TRUE(form);
    wählen(Beide);
    // The send and receive folder buttons work while the record is being changed.
    knopf(QStringLiteral("Ändern"));
    QTemporaryDir ordner;
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Eingang")));
    const auto aktivieren = [](QWidget* w) {
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(w, &e);
    };
    ui->txtSendenProtokoll->setText(QStringLiteral("C:\\alt"));
    ui->cmdSendenProtokoll->click();
    frmVerzeichnisSuchen* wahl = frmVerzeichnisSuchen::geladen();
    ASSERT_TRUE(wahl);
    EXPECT_TRUE(wahl->isVisible());
    EXPECT_EQ(wahl->windowTitle(), QStringLiteral("Verzeichnis suchen"));
    aktivieren(wahl);
    EXPECT_FALSE(form->isEnabled());
    wahl->ui->dirList->setPath(ordner.path());
    ASSERT_EQ(wahl->ui->dirList->ListCount(), 1);
    wahl->ui->dirList->setListIndex(0); // highlighted, not opened
    bild(QStringLiteral("rehaklinikgruppe_ordnerwahl_haupt"));
    wahl->grab().save(QDir::tempPath() + QStringLiteral("/rehaklinikgruppe_ordnerwahl.png"));
    wahl->ui->cmdÜbernehmen->click();
    EXPECT_FALSE(wahl->isVisible());
    EXPECT_TRUE(form->isEnabled());
    aktivieren(form);
    EXPECT_EQ(ui->txtSendenProtokoll->Text(),
        platform::os::toWindowsPath(QDir(ordner.path()).filePath(QStringLiteral("Eingang"))));
    // Cancelled: the field keeps its text.
    ui->txtEmpfang_2->setText(QStringLiteral("D:\\Empfang"));
    ui->cmdEmpfangNachrichten->click();
    aktivieren(wahl);
    wahl->ui->cmdExit->click();
    aktivieren(form);
    EXPECT_EQ(ui->txtEmpfang_2->Text(), QStringLiteral("D:\\Empfang"));
    platform::ui::Unload(wahl);
    // The record is still being changed: closing the form asks to discard it, and a form left
    // open would be the one the next test's folder chooser finds.
    antworten = {framework::dialog::Antwort::Ja};
}

// The message-filter tab on the group form: its mode buttons and scroll bars act on the filter,
// and the chosen mode is saved with the record that keeps the filter.
TEST_P(Gruppe, NachrichtenfilterUeberDieForm)
{
    starten();
    ASSERT_TRUE(form);
    wählen(Beide);
    // The filter's frame is built when its tab is first shown; a record saved before writes the
    // filter the frame would have shown.
    EXPECT_FALSE(form->findChild<platform::ui::OptionButton*>(QStringLiteral("optNachrichtenTyp")));
    const QString tabelle
        = GetParam().inhaus ? QStringLiteral("InhausPartner") : QStringLiteral("KommunikationsPartner");
    const auto gespeichert = [&] {
        return abfrage(
            QStringLiteral("SELECT \"NachrichtenFilter\" FROM \"") + tabelle + QStringLiteral("\" WHERE \"IK\" = ?"),
            {Beide})
            .value(0);
    };
    knopf(QStringLiteral("Ändern"));
    speichern();
    const QVariant ohneTab = gespeichert();
    wählen(QStringLiteral("510199993"));
    wählen(Beide);
    ui->sstObjekt->setCurrentWidget(ui->tabNachrichtenFilter);
    knopf(QStringLiteral("Ändern"));
    speichern();
    EXPECT_EQ(gespeichert(), ohneTab);
    auto* typ = form->findChild<platform::ui::OptionButton*>(QStringLiteral("optNachrichtenTyp"));
    auto* test = form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkNachrichtenFilterTest_101"));
    auto* akut = form->findChild<platform::ui::ScrollBar*>(QStringLiteral("vsAkut"));
    auto* text = form->findChild<platform::ui::Label*>(QStringLiteral("txtNachrichtenFilter_101"));
    ASSERT_TRUE(typ && test && akut && text);
    knopf(QStringLiteral("Ändern"));
    typ->click();
    EXPECT_TRUE(typ->Value());
    EXPECT_TRUE(test->isEnabled());
    const QString erste = text->Caption();
    akut->setValue(3);
    EXPECT_NE(text->Caption(), erste);
    speichern();
    wählen(QStringLiteral("510199993"));
    wählen(Beide);
    EXPECT_TRUE(typ->Value());
}

// The association tab (hidden in this program) carries the eight numbers; where it is used, a
// grid row changes the slot of its own area, and the rows without a slot change nothing.
TEST_P(GruppeMitInhaus, KrankenhausgesellschaftJeBereich)
{
    starten();
    ASSERT_TRUE(form);
    wählen(Beide);
    knopf(QStringLiteral("Ändern"));
    // Row 2 is §302 (slot 3): no association.
    ui->grdKG->setRow(2);
    ui->cmdKGÄndern->click();
    EXPECT_EQ(ui->txtKG->Text(), QStringLiteral("§302 SGB V"));
    EXPECT_TRUE(ui->comKG->isEnabled());
    ui->comKG->setListIndex(0);
    ui->cmdKGÜbernehmen->click();
    EXPECT_EQ(ui->grdKG->TextMatrix(2, 1), QStringLiteral("<keine Krankenhausgesellschaft>"));
    // "LDT" has no slot: nothing to edit.
    ui->grdKG->setRow(11);
    ui->cmdKGÄndern->click();
    EXPECT_FALSE(ui->cmdKGÜbernehmen->isEnabled());
    speichern();
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"KrankenhausGesellschaft3011\", \"KrankenhausGesellschaft302\" FROM "
                                         "\"InhausPartner\" WHERE \"IK\" = ?"),
        {Beide});
    EXPECT_GT(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), 0);
}

// The in-house side offers the IK for which the installation's hospital files go, unless they go
// per insurer group; the grid's headings and its columns but the procedure are centred.
TEST_P(GruppeMitInhaus, DateireferenzenBietenDieKonfigurierteIKAn)
{
    for (const bool proKKG : {false, true}) {
        SCOPED_TRACE(proKKG);
        platform::server::Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"Konfiguration\" SET \"DateiKHproKKG\" = ?, \"DateiKHfürIK\" = ?"),
            {proKKG, QStringLiteral(" 999999991 ")});
        starten();
        ASSERT_TRUE(form);
        QStringList einträge;
        for (int i = 0; i < ui->comIKAbsender->ListCount(); ++i)
            einträge << ui->comIKAbsender->List(i);
        EXPECT_EQ(einträge.contains(QStringLiteral("999999991")), !proKKG) << einträge.join('|').toStdString();
        platform::ui::Grid* g = ui->grdDateiReferenzNr;
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(g->FixedAlignment(c), 2) << c;
            EXPECT_EQ(g->ColAlignment(c), c == 2 ? 0 : 2) << c;
        }
        schließen();
        form = nullptr;
    }
}

TEST_P(Gruppe, DateireferenzenPruefenAendernUndJeSatzSpeichern)
{
    const Einstellung& e = GetParam();
    starten();
    ASSERT_TRUE(form);
    wählen(Beide);
    platform::ui::Grid* g = ui->grdDateiReferenzNr;
    if (e.inhaus) {
        EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("510299992"));
        EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Senden"));
        EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("Testdaten"));
        EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("17"));
    } else {
        EXPECT_EQ(g->TextMatrix(1, 0), QString()); // a record without rows: one empty row
    }
    knopf(QStringLiteral("Ändern"));
    ASSERT_GT(ui->comIKAbsender->ListCount(), 1);
    ASSERT_GT(ui->comVersandEinheitsTyp->ListCount(), 1);
    struct Fall
    {
        int partner, richtung, verfahren, test;
        const char* nummer;
        const char* überlauf;
        const char* datum;
        const char* meldung;
    };
    const Fall fälle[] = {{0, 1, 1, 1, "1", "0", "", "Die Kommunikationspartner-IK muß im angegeben werden!"},
        {1, 0, 1, 1, "1", "0", "", "Die Kommunikationsrichtung muß im angegeben werden!"},
        {1, 1, 0, 1, "1", "0", "", "Das Kommunikationsverfahren muß im angegeben werden!"},
        {1, 1, 1, 0, "1", "0", "", "Für das Kommunikationsverfahren muß Testdaten/Produktiondaten bestimmt werden!"},
        {1, 1, 1, 1, "100000", "0", "", "Die Dateireferenznummer muß im Bereich von 0 bis 99999 sein!"},
        {1, 1, 1, 1, "-1", "0", "", "Die Dateireferenznummer muß im Bereich von 0 bis 99999 sein!"},
        {1, 1, 1, 1, "99999", "100000", "", "Die Überlaufreferenznummer muß im Bereich von 0 bis 99999 sein!"},
        {1, 1, 1, 1, "0", "5", "kein Datum", "Das Überlaufdatum ist nicht korrekt gefüllt!"}};
    const auto eintragen = [&](const Fall& f) {
        ui->comIKAbsender->setListIndex(f.partner);
        ui->comRichtung->setListIndex(f.richtung);
        ui->comVersandEinheitsTyp->setListIndex(f.verfahren);
        ui->comTestdatei->setListIndex(f.test);
        ui->txtDateiReferenzNr->setText(QString::fromUtf8(f.nummer));
        ui->txtÜberlaufReferenzNr->setText(QString::fromUtf8(f.überlauf));
        ui->txtÜberlaufDatum->setText(QString::fromUtf8(f.datum));
    };
    for (const Fall& f : fälle) {
        eintragen(f);
        meldungen.clear();
        antworten = {framework::dialog::Antwort::OK};
        ui->btnEintragÜbernehmen->click();
        ASSERT_EQ(meldungen.size(), 1) << f.meldung;
        EXPECT_EQ(meldungen.first(), QString::fromUtf8(f.meldung));
        EXPECT_TRUE(antworten.empty());
    }
    // A valid row: added at the end with its mark; a second one like it is refused.
    const Fall gut {1, 2, 1, 2, "99999", "0", "", ""};
    eintragen(gut);
    ui->txtDateiArt->setText(QStringLiteral("KKG"));
    meldungen.clear();
    ui->btnEintragÜbernehmen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    const int neu = e.inhaus ? 2 : 1;
    EXPECT_EQ(g->TextMatrix(neu, 1), QStringLiteral("Empfangen"));
    EXPECT_EQ(g->TextMatrix(neu, 4), QStringLiteral("KKG"));
    EXPECT_EQ(g->TextMatrix(neu, 9), QStringLiteral("hinzugefügt"));
    eintragen(gut);
    antworten = {framework::dialog::Antwort::OK};
    ui->btnEintragÜbernehmen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Der Kommunikationspartner ist schon zugeordnet!")});
    if (e.inhaus) {
        // "-->" moves the counter into the overflow fields; the stored row is then deleted.
        g->setRow(1);
        ui->btnEintragÄndern->click();
        meldungen.clear();
        antworten = {framework::dialog::Antwort::OK};
        ui->btnEintragÜberlauf->click();
        EXPECT_EQ(meldungen,
            QStringList {QStringLiteral("Hinweis: Wird die DateiReferenzNr = 0 vergeben, wird dieser Zähler\r\nmit dem "
                                        "nächsten Senden/Empfangen initialisiert!")});
        EXPECT_EQ(ui->txtÜberlaufReferenzNr->Text(), QStringLiteral("17"));
        EXPECT_EQ(ui->txtDateiReferenzNr->Text(), QStringLiteral("0"));
        g->setRow(1);
        ui->btnEintragLöschen->click();
        EXPECT_EQ(g->TextMatrix(1, 9), QStringLiteral("gelöscht"));
    }
    meldungen.clear();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    // Each record gets back its own rows: the added one belongs to the transfer partner when it
    // is in use; the deleted one is gone from the in-house record.
    const auto zeilen = [&](const char* tabelle) {
        const ObjectRef o = D::ServerObjektErzeugen(QString::fromUtf8(tabelle));
        const Variant v = platform::automation::callMethod(o,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("DateiReferenzNummer")), Variant(QStringLiteral("WHERE IK = '510399991'"))});
        return v.isArray() ? v.asArray().upperBound() : -1;
    };
    if (e.inhaus) {
        EXPECT_EQ(zeilen("InhausPartner"), e.partner ? 0 : 1);
    }
    if (e.partner) {
        EXPECT_EQ(zeilen("KommunikationsPartner"), 1);
    }
    wählen(QStringLiteral("510199993"));
    wählen(Beide);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Empfangen"));
    EXPECT_EQ(g->TextMatrix(1, 9), QString());
}

const Einstellung Inhaus {"inhaus", "KH", "P", true, false};
const Einstellung Partner {"partner", "KH", "T", false, true};
const Einstellung BeideArten {"beide", "KL", "P", true, true};

std::string einstellungsName(const ::testing::TestParamInfo<Einstellung>& i)
{
    return i.param.name;
}

INSTANTIATE_TEST_SUITE_P(Einstellungen, Gruppe, ::testing::Values(Inhaus, Partner, BeideArten), einstellungsName);
INSTANTIATE_TEST_SUITE_P(Einstellungen, GruppeMitInhaus, ::testing::Values(Inhaus, BeideArten), einstellungsName);
INSTANTIATE_TEST_SUITE_P(Einstellungen, GruppeOhneInhaus, ::testing::Values(Partner), einstellungsName);
INSTANTIATE_TEST_SUITE_P(Einstellungen, GruppeDerInstallation, ::testing::Values(Inhaus), einstellungsName);

// The send and receive tabs: the groups of each direction in their grid, the protocol and
// configuration groups in their frames, a group of an unknown type on both tabs read only, a
// row shown and discarded in display mode, rows and frames changed, saved and read again.
TEST_P(GruppeMitInhaus, SendenUndEmpfangenMitDateigruppen)
{
    starten();
    ASSERT_TRUE(form);
    wählen(Beide);
    // The tabs are filled when one of them is first shown.
    EXPECT_EQ(ui->grdSenden->TextMatrix(0, 1), QString());
    ui->sstObjekt->setCurrentWidget(ui->tabProtokoll);
    const auto spalte = [](platform::ui::Grid* g, int c) {
        QStringList t;
        for (int r = 1; r < g->Rows(); ++r)
            t << g->TextMatrix(r, c);
        return t;
    };
    const auto einträge = [](platform::ui::ComboBox* box) {
        QStringList t;
        for (int i = 0; i < box->ListCount(); ++i)
            t << box->List(i);
        return t;
    };
    EXPECT_EQ(spalte(ui->grdSenden, 0),
        (QStringList {QStringLiteral("3011 positive Echtnachrichten (Krankenhausinformationssystem)"),
            QStringLiteral("PKV positive Echtnachrichten"),
            QStringLiteral("105 positive Echtnachrichten"),
            QStringLiteral("XALT")}));
    EXPECT_EQ(spalte(ui->grdSenden, 3),
        (QStringList {QStringLiteral("§301 an das KIS"),
            QStringLiteral("<kein Verfahren>"),
            QStringLiteral("<kein Verfahren>"),
            QStringLiteral("<kein Verfahren>")}));
    EXPECT_EQ(spalte(ui->grdSenden, 4).at(0), QStringLiteral("Eine Datei pro Nachricht"));
    EXPECT_EQ(spalte(ui->grdSenden, 4).at(2), QStringLiteral("Eine Datei für alle Übertragungen"));
    EXPECT_EQ(spalte(ui->grdSenden, 5), (QStringList {"Nein", "Ja", "Nein", "Nein"}));
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 6), QStringLiteral("109500001"));
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 7), QStringLiteral("42"));
    EXPECT_EQ(spalte(ui->grdEmpfangen, 0),
        (QStringList {QStringLiteral("3011 Echtnachrichten (Krankenhausinformationssystem)"),
            QStringLiteral("302 Testnachrichten"),
            QStringLiteral("XALT")}));
    EXPECT_EQ(spalte(ui->grdEmpfangen, 5),
        (QStringList {
            QStringLiteral("KIS_DATEI_EINLESEN"), QStringLiteral("<kein Service"), QStringLiteral("<kein Service")}));
    EXPECT_EQ(ui->txtSendenProtokoll->Text(), QStringLiteral("D:\\Reha\\Protokoll\\"));
    EXPECT_EQ(ui->txtDateinameProtokoll->Text(), QStringLiteral("PROT$DATUM$.TXT"));
    EXPECT_EQ(ui->txtSatzendeKennungProtokoll->Text(), QStringLiteral("0d0a"));
    EXPECT_EQ(ui->comZeichencodeProtokoll->ListIndex(), 0);
    EXPECT_EQ(ui->txtDateinameKonfiguration->Text(), QStringLiteral("KONF.TXT"));
    EXPECT_FALSE(ui->txtSendenProtokoll->isEnabled());
    EXPECT_TRUE(ui->AnzeigeFrame_11->Caption().startsWith(QStringLiteral("Protokolldaten an die ")));

    // Display mode: a row is shown locked, and "&Verwerfen" closes it without a change.
    EXPECT_EQ(ui->cmdSendenÄndern->Caption(), QStringLiteral("&Anzeigen"));
    ui->grdSenden->setRow(1);
    ui->cmdSendenÄndern->click();
    EXPECT_EQ(ui->txtSenden_0->Text(), QStringLiteral("3011 positive Echtnachrichten (Krankenhausinformationssystem)"));
    EXPECT_EQ(ui->txtSenden_2->Text(), QStringLiteral("D:\\Reha\\Ausgang\\301\\"));
    EXPECT_EQ(ui->comVerfahrenNachrichtenSenden->Text(), QStringLiteral("§301 an das KIS"));
    EXPECT_FALSE(ui->txtSenden_1->isEnabled());
    EXPECT_EQ(ui->cmdSendenÜbernehmen->Caption(), QStringLiteral("&Verwerfen"));
    ui->cmdSendenÜbernehmen->click();
    EXPECT_EQ(ui->txtSenden_0->Text(), QString());
    EXPECT_FALSE(ui->cmdSendenÜbernehmen->isEnabled());
    ui->sstObjekt->setCurrentWidget(ui->tabSenden);
    ui->grdSenden->setRow(2);
    ui->cmdSendenÄndern->click();
    bild(QStringLiteral("rehaklinikgruppe_senden_anzeigen"));
    ui->cmdSendenÜbernehmen->click();

    knopf(QStringLiteral("Ändern"));
    EXPECT_EQ(ui->cmdSendenÄndern->Caption(), QStringLiteral("&Ändern"));
    EXPECT_TRUE(ui->txtSendenProtokoll->isEnabled());
    // The private insurers' kind offers its own law's procedures, then its base kind's.
    ui->grdSenden->setRow(2);
    ui->cmdSendenÄndern->click();
    EXPECT_EQ(einträge(ui->comVerfahrenNachrichtenSenden),
        (QStringList {
            QStringLiteral("<kein Verfahren>"), QStringLiteral("PKV an das KIS"), QStringLiteral("§302 an das KIS")}));
    EXPECT_TRUE(ui->txtSenden_1->isEnabled());
    EXPECT_EQ(ui->chkDateiKHproKKG->Value(), 1);
    EXPECT_EQ(ui->txtSenden_3->Text(), QStringLiteral("42"));
    ui->comVerfahrenNachrichtenSenden->setListIndex(2);
    ui->comDateiaufbauNachrichtenSenden->setListIndex(2);
    ui->chkDateiKHproKKG->setValue(0);
    ui->txtSenden_1->setText(QStringLiteral("NEU$LFDNR$.DAT"));
    ui->txtSenden_2->setText(QStringLiteral(" E:\\PKV "));
    ui->txtSenden_3->setText(QStringLiteral("keine Zahl"));
    ui->txtSenden_4->setText(QStringLiteral("109500002"));
    ui->sstObjekt->setCurrentWidget(ui->tabSenden);
    bild(QStringLiteral("rehaklinikgruppe_senden_aendern"));
    ui->cmdSendenÜbernehmen->click();
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 3), QStringLiteral("§302 an das KIS"));
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 7), QStringLiteral("0"));
    // A kind whose law has no in-house procedure hides the procedure and preparation lists.
    ui->grdSenden->setRow(3);
    ui->cmdSendenÄndern->click();
    EXPECT_TRUE(ui->comVerfahrenNachrichtenSenden->isHidden());
    EXPECT_TRUE(ui->lblVerfahrenSenden->isHidden());
    EXPECT_TRUE(ui->comDateiaufbauNachrichtenSenden->isHidden());
    ui->cmdSendenÜbernehmen->click();
    EXPECT_FALSE(ui->comVerfahrenNachrichtenSenden->isHidden());
    // A group of an unknown kind is shown but stays locked, and taking it over changes nothing.
    ui->grdSenden->setRow(4);
    ui->cmdSendenÄndern->click();
    EXPECT_EQ(ui->txtSenden_1->Text(), QStringLiteral("ALT.DAT"));
    EXPECT_FALSE(ui->txtSenden_1->isEnabled());
    ui->cmdSendenÜbernehmen->click();
    // Receive: the folder is stored without surrounding blanks, the reading service by number.
    ui->grdEmpfangen->setRow(1);
    ui->cmdEmpfangÄndern->click();
    EXPECT_EQ(ui->comEinleseServiceEmpfangNachrichten->Text(), QStringLiteral("KIS_DATEI_EINLESEN"));
    EXPECT_EQ(ui->txtEmpfang_1->Text(), QStringLiteral("*.301"));
    ui->txtEmpfang_2->setText(QStringLiteral("  E:\\Eingang  "));
    ui->comEinleseServiceEmpfangNachrichten->setListIndex(0);
    ui->sstObjekt->setCurrentWidget(ui->tabEmpfangen);
    bild(QStringLiteral("rehaklinikgruppe_empfangen_aendern"));
    ui->cmdEmpfangÜbernehmen->click();
    EXPECT_EQ(ui->grdEmpfangen->TextMatrix(1, 2), QStringLiteral("E:\\Eingang"));
    // A kind without a dispatch-unit type offers no procedure.
    ui->grdEmpfangen->setRow(2);
    ui->cmdEmpfangÄndern->click();
    EXPECT_EQ(ui->comVerfahrenEmpfangNachrichten->ListCount(), 1);
    ui->cmdEmpfangÜbernehmen->click();
    // The protocol frame.
    ui->txtSendenProtokoll->setText(QStringLiteral("E:\\Protokoll"));
    ASSERT_GT(ui->comZeichencodeProtokoll->ListCount(), 1);
    ui->comZeichencodeProtokoll->setListIndex(1);
    const QString zeichencode = ui->comZeichencodeProtokoll->Text();
    ui->txtSatzendeKennungProtokoll->setText(QStringLiteral("0a"));
    ui->sstObjekt->setCurrentWidget(ui->tabProtokoll);
    bild(QStringLiteral("rehaklinikgruppe_protokoll_rahmen"));
    meldungen.clear();
    speichern();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);

    // Read again: every change is stored, the unknown group kept as it was.
    wählen(QStringLiteral("510199993"));
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 3), QStringLiteral("<kein Verfahren>"));
    wählen(Beide);
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 1), QStringLiteral("NEU$LFDNR$.DAT"));
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 2), QStringLiteral(" E:\\PKV "));
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 3), QStringLiteral("§302 an das KIS"));
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 4), QStringLiteral("Eine Datei für alle Übertragungen"));
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 5), QStringLiteral("Nein"));
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 6), QStringLiteral("109500002"));
    EXPECT_EQ(ui->grdSenden->TextMatrix(2, 7), QStringLiteral("0"));
    EXPECT_EQ(ui->grdSenden->TextMatrix(4, 1), QStringLiteral("ALT.DAT"));
    EXPECT_EQ(ui->grdEmpfangen->TextMatrix(1, 2), QStringLiteral("E:\\Eingang"));
    EXPECT_EQ(ui->grdEmpfangen->TextMatrix(1, 5), QStringLiteral("<kein Service"));
    EXPECT_EQ(ui->txtSendenProtokoll->Text(), QStringLiteral("E:\\Protokoll"));
    EXPECT_EQ(ui->comZeichencodeProtokoll->Text(), zeichencode);
    EXPECT_EQ(ui->txtSatzendeKennungProtokoll->Text(), QStringLiteral("0a"));
    EXPECT_EQ(ui->txtSendenKonfiguration->Text(), QStringLiteral("D:\\Reha\\Konfiguration\\"));
}

TEST(GruppenRegeln, FlagsPlatzhalterStartparameterVorgabe)
{
    struct F
    {
        const char* nb;
        const char* na;
        bool inhaus;
        bool partner;
    };
    for (const F& f : {F {"KG", "P", false, true},
             F {"KK", "P", false, true},
             F {"KH", "T", false, true},
             F {"KK", "T", true, false},
             F {"KH", "P", true, false},
             F {"KL", "T", true, true}}) {
        const auto flags = G::FlagsBestimmen(QString::fromUtf8(f.nb), QString::fromUtf8(f.na));
        EXPECT_EQ(flags.inhaus, f.inhaus) << f.nb << f.na;
        EXPECT_EQ(flags.kommunikation, f.partner) << f.nb << f.na;
    }
    EXPECT_EQ(G::PlatzhalterErsetzen(QStringLiteral("IK $0$"), QStringLiteral("KLG"), QStringLiteral("KH")),
        QStringLiteral("IK Rehaklinikgruppe"));
    EXPECT_EQ(G::PlatzhalterErsetzen(QStringLiteral("$1$pflege für die $3$ und $6$"), QStringLiteral("KKG"), {}),
        QStringLiteral("Krankenkassengruppenpflege für die Krankenkassen und Krankenhäuser"));
    EXPECT_EQ(G::PlatzhalterErsetzen(QStringLiteral("Zertifikat $8$"), QStringLiteral("KG"), QStringLiteral("KK")),
        QStringLiteral("Zertifikat Verbandsorganisation"));
    EXPECT_EQ(G::PlatzhalterErsetzen(QStringLiteral("ohne"), QStringLiteral("XX"), {}), QStringLiteral("ohne"));
    struct S
    {
        const char* parameter;
        const char* bedingung;
    };
    for (const S& s : {S {"-N510399991 ", "IK = '510399991'"},
             S {"-N5103 ", "IK LIKE '%5103%'"},
             S {"-N51039999123", "IK LIKE '%51039999123%'"},
             S {"-N ", ""},
             S {"-N", ""},
             S {"-X123456789", ""},
             S {"-N51'; DROP", ""},
             S {"-N1' OR 'a'='a", ""}})
        EXPECT_EQ(G::StartBedingung(QString::fromUtf8(s.parameter)), QString::fromUtf8(s.bedingung)) << s.parameter;
    // A text after "N" that is no IK is refused, not searched in part.
    EXPECT_FALSE(G::StartParameterGültig(QStringLiteral("-N1' OR 'a'='a")));
    EXPECT_FALSE(G::StartParameterGültig(QStringLiteral("-N51'; DROP")));
    EXPECT_TRUE(G::StartParameterGültig(QStringLiteral("-N510399991 ")));
    EXPECT_TRUE(G::StartParameterGültig(QStringLiteral("-X123456789")));
    const QString lang = QString(1300, QLatin1Char('a')) + QStringLiteral("ende");
    const QStringList teile = G::VorgabeTeilen(lang);
    ASSERT_EQ(teile.size(), 6);
    EXPECT_EQ(teile[0].size(), 250);
    EXPECT_TRUE(teile[5].endsWith(QStringLiteral("ende")));
    EXPECT_EQ(G::VorgabeZusammensetzen(teile), lang);
    EXPECT_EQ(G::DAVSpalten().size(), 18u);
    EXPECT_EQ(G::DateiaufbereitungText(1), QStringLiteral("Eine Datei pro Nachricht"));
    EXPECT_EQ(G::DateiaufbereitungText(7), QStringLiteral("<unbekannt>"));
    EXPECT_EQ(G::DateiaufbereitungCode(QStringLiteral("x")), -1);
}

TEST(GruppenRegeln, SchluesselDatenWerdenKorrigiert)
{
    const QDate heute(2026, 12, 30);
    struct Fall
    {
        const char* ab;
        const char* bis;
        const char* neuAb;
        const char* neuBis;
    };
    for (const Fall& f : {Fall {"", "", "30.12.2026", "29.12.2028"},
             Fall {"01.01.2027", "01.01.2026", "30.12.2026", "29.12.2028"},
             Fall {"01.12.2026", "01.12.2027", "01.12.2026", "01.12.2027"},
             Fall {"kein Datum", "30.12.2026", "30.12.2026", "30.12.2026"}}) {
        const auto [ab, bis]
            = kalVORITesGruppe::SchlüsselDatenKorrigiert(QString::fromUtf8(f.ab), QString::fromUtf8(f.bis), heute);
        EXPECT_EQ(ab, QString::fromUtf8(f.neuAb)) << f.ab;
        EXPECT_EQ(bis, QString::fromUtf8(f.neuBis)) << f.bis;
    }
}

TEST(GruppenRegeln, TabAnordnung)
{
    const std::vector<int> alle {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const auto marken = [](std::initializer_list<int> tabs) {
        std::vector<bool> m(14, false);
        for (int t : tabs)
            m[size_t(t)] = true;
        return m;
    };
    EXPECT_EQ(G::TabReihenfolge(alle, marken({})), alle);
    // Transfer partner only: DAV and its cut-off directly behind the certificate tab.
    const auto partner = G::TabReihenfolge(alle, marken({6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(std::vector<int>(partner.begin(), partner.begin() + 8), (std::vector<int> {0, 1, 2, 3, 4, 5, 12, 13}));
    EXPECT_EQ(std::vector<int>(partner.begin() + 8, partner.end()), (std::vector<int> {11, 10, 9, 8, 7, 6}));
    // In-house only.
    const auto inhaus = G::TabReihenfolge(alle, marken({10, 12, 13}));
    EXPECT_EQ(
        std::vector<int>(inhaus.begin(), inhaus.begin() + 11), (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
    // A second arrangement from the rebuilt order keeps the used tabs in their order.
    const auto wieder = G::TabReihenfolge(partner, marken({6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(
        std::vector<int>(wieder.begin(), wieder.begin() + 8), std::vector<int>(partner.begin(), partner.begin() + 8));
    EXPECT_EQ(G::TabReihenfolge(partner, marken({})).size(), 14u);
    // The cut-off tabs' captions: one side each while both are used, else the designed one.
    const struct
    {
        std::vector<bool> marken;
        int tab;
        const char* titel;
    } fälle[] = {{marken({}), 11, "Abgrenzen intern"},
        {marken({}), 13, "Abgrenzen extern"},
        {marken({10}), 11, "Abgrenzen intern"},
        {marken({12, 13}), 11, "Abgrenzen"},
        {marken({6, 7, 8, 9, 10, 11}), 13, "Abgrenzen"},
        {marken({}), 12, "DA&V"}};
    for (const auto& f : fälle) {
        const QString designed = f.tab == 12 ? QStringLiteral("DA&V") : QStringLiteral("Abgrenzen");
        EXPECT_EQ(G::TabTitel(f.tab, designed, f.marken), QString::fromUtf8(f.titel)) << f.tab;
    }
}
