// SPDX-License-Identifier: GPL-3.0-or-later
// "Krankenhaus" and "Rehaklinik" tried through their own controls against the stand-in in this
// process: open a demo hospital, change its address, groups, cost-carrier numbers, QS modules
// and rules, save and read it again; the take-over checks of the cost-carrier numbers; a user
// limited to one client sees only its hospital, cannot write and gets no keys; the clinic keeps
// the fields its form does not show; the process ends with 0. The rules without a form are
// tested as tables.
#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/common/tests/anschrift_rundreise.h"
#include "dialogs/partners/krankenhaus/frm_dialog.h"
#include "dialogs/partners/krankenhaus/krankenhaus_regeln.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/grid.h"
#include "platform/ui/toolbar.h"

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using platform::automation::SafeArray;
using platform::automation::Variant;

/// Texts in test messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

/// The clinic dialog's form, as its program builds it.
class frmRehaklinik : public frmDialog
{
public:
    frmRehaklinik()
        : frmDialog(Variante::Rehaklinik)
    { }
};

template <class Form> class Fixture : public programmbasis::test::DialogTest<Form, Ui::frmDialog>
{
protected:
    using Basis = programmbasis::test::DialogTest<Form, Ui::frmDialog>;
    void TearDown() override
    {
        Basis::TearDown();
        kalVORITesZertifikat::Zurücksetzen();
    }
    void wählen(const QString& ik)
    {
        auto* box = this->ui->comKennung;
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i).startsWith(ik)) {
                box->setListIndex(i);
                this->form->comKennung_Click();
                return;
            }
        FAIL() << ik.toStdString() << " nicht in der Liste";
    }
    static void eintragWählen(platform::ui::ComboBox* box, const QString& anfang)
    {
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i).startsWith(anfang)) {
                box->setListIndex(i);
                return;
            }
        FAIL() << anfang.toStdString();
    }
    static QStringList spalte(platform::ui::Grid* g, int c)
    {
        QStringList l;
        for (int r = 1; r < g->Rows(); ++r)
            l << g->TextMatrix(r, c);
        return l;
    }
    static int zeileMit(platform::ui::Grid* g, int c, const QString& text)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, c) == text)
                return r;
        return -1;
    }
    /// The IK of the demo's first hospital of the type ("KH" or "KL").
    static QString demoIK(const char* typ)
    {
        const QString klinik = QStringLiteral("UPPER(\"Einrichtungstyp\") = 'KL'");
        return Basis::abfrage(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" WHERE ")
            + (QByteArray(typ) == "KL" ? klinik : QStringLiteral("NOT (") + klinik + QLatin1Char(')'))
            + QStringLiteral(" ORDER BY \"Nummer\""))
            .value(0)
            .toString();
    }
    static QVariant feld(const char* spalte, const QString& ik)
    {
        return Basis::abfrage(QStringLiteral("SELECT \"") + QString::fromUtf8(spalte)
                + QStringLiteral("\" FROM \"Krankenhaus\" WHERE \"IK\" = ?"),
            {ik})
            .value(0);
    }
    /// What a look at the shown "§137 QS" tab of the first demo hospital or clinic finds cut off
    /// or out of reach there: the lines naming its boxes.
    QStringList qsBefund(const char* typ)
    {
        this->starten();
        const QString ik = demoIK(typ);
        EXPECT_FALSE(ik.isEmpty());
        wählen(ik);
        auto* reiter = this->ui->sstObjekt;
        reiter->setCurrentWidget(this->ui->tabQS);
        this->form->show();
        QCoreApplication::processEvents();
        // The keys are masked, one mask character for each of their 48 hexadecimal digits.
        EXPECT_EQ(this->ui->txtQS_1->Text().size(), 48);
        EXPECT_EQ(this->ui->txtQS_3->Text().size(), 48);
        return platform::ui::FensterPrüfen(this->form).filter(QStringLiteral("QS"));
    }
};

using Krankenhaus = Fixture<frmDialog>;

/// The clinic dialog on a rehabilitation clinic's installation.
class Rehaklinik : public Fixture<frmRehaklinik>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& optionen) override
    {
        optionen.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
    }
};

} // namespace

TEST(KrankenhausRegeln, StartBedingungUndMandanten)
{
    const std::pair<const char*, const char*> start[] = {{"", ""},
        {"-N1", ""},
        {"-N26", "IK LIKE \"%26%\""},
        {"-N260100023", "IK = \"260100023\""},
        {"-N26\" OR 1=1 --", ""},
        {"-NKH", ""}};
    for (const auto& [parameter, bedingung] : start)
        EXPECT_EQ(krankenhaus::StartBedingung(QString::fromUtf8(parameter)), QString::fromUtf8(bedingung)) << parameter;

    const struct
    {
        const char* recht;
        std::optional<std::vector<qint32>> nummern;
    } mandanten[] = {{">ALL", std::nullopt},
        {"1,all", std::nullopt},
        {"1,12,5", std::vector<qint32> {1, 12, 5}},
        {">1>12>5", std::vector<qint32> {1, 12, 5}},
        {"1,,2", std::vector<qint32> {1, 2}},
        {"", std::vector<qint32> {}}};
    for (const auto& m : mandanten)
        EXPECT_EQ(krankenhaus::MandantenNummern(QString::fromUtf8(m.recht)), m.nummern) << m.recht;
    EXPECT_EQ(krankenhaus::MandantenBedingung({QStringLiteral("260100023"), QStringLiteral("26'1")}),
        QStringLiteral("IK IN ('260100023', '26''1')"));
    EXPECT_EQ(krankenhaus::MandantenBedingung({}), QStringLiteral("IK IN ('')"));
}

TEST(KrankenhausRegeln, GruppenRegelnUndNotizen)
{
    // Group combo (index, number), sending combo (index, number) → positions 15 … 19.
    const struct
    {
        int gi;
        qint32 g;
        int vi;
        qint32 v;
        krankenhaus::Gruppenfelder erwartet;
    } schreiben[] = {{0, 0, 0, 0, {0, 0, 0, 0, 0}},
        {0, 0, 2, 8, {0, 0, 0, 8, 0}},
        {1, 7, 0, 0, {7, 7, 7, 7, 7}},
        {1, 7, 1, 7, {7, 7, 7, 7, 7}},
        {1, 7, 2, 8, {7, 7, 7, 8, 7}}};
    for (const auto& f : schreiben) {
        const auto g = krankenhaus::GruppenSchreiben(f.gi, f.g, f.vi, f.v);
        EXPECT_EQ(std::tie(g.a, g.b, g.c, g.sendenKK, g.d),
            std::tie(f.erwartet.a, f.erwartet.b, f.erwartet.c, f.erwartet.sendenKK, f.erwartet.d));
    }
    // Its own group as sending group reads back as "<kein interner Verteiler>".
    EXPECT_EQ(krankenhaus::GruppenLesen(7, 7, 7), std::make_pair(7, 0));
    EXPECT_EQ(krankenhaus::GruppenLesen(7, 8, 7), std::make_pair(7, 8));
    EXPECT_EQ(krankenhaus::GruppenLesen(0, 0, 0), std::make_pair(0, 0));

    EXPECT_EQ(krankenhaus::RegelTeile(QStringLiteral("FF3011.AUFN01; Aufnahme"), QStringLiteral("FF3011.")),
        std::make_pair(QStringLiteral("AUFN01"), QStringLiteral("Aufnahme")));
    EXPECT_EQ(krankenhaus::RegelTeile(QStringLiteral("VP302.X"), QStringLiteral("VP302.")),
        std::make_pair(QStringLiteral("X"), QString()));

    const auto zeilen = [](const char* t) {
        QStringList l;
        const Variant v = krankenhaus::NotizZeilen(QString::fromUtf8(t));
        const SafeArray& a = v.asArray();
        for (qint32 i = 1; i <= a.upperBound(); ++i)
            l << a.at(i).asString();
        return l;
    };
    EXPECT_EQ(zeilen("a\r\n\r\nb\r\n"), (QStringList {"a", "", "b"}));
    EXPECT_EQ(zeilen("   "), QStringList {});
    EXPECT_EQ(zeilen(""), QStringList {});
}

TEST_F(Krankenhaus, OeffnenAendernSpeichernUndWiederLesen)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Krankenhauspflege im Tessaro Server"));
    EXPECT_EQ(ui->sstObjekt->count(), 9);
    EXPECT_FALSE(ui->sstObjekt->isTabVisible(7));
    const QString ik = demoIK("KH");
    ASSERT_FALSE(ik.isEmpty());
    wählen(ik);
    EXPECT_EQ(ui->txtKennung->Text(), ik);
    EXPECT_EQ(ui->txtAnsprechpartnerName->Text(), QStringLiteral("Frau Berger"));
    EXPECT_EQ(ui->txtAnzahlBetten->Text(), QStringLiteral("350"));
    EXPECT_EQ(ui->comEinrichtungsTyp->Text(), QStringLiteral("Akutkrankenhaus"));
    EXPECT_EQ(ui->comKostenträgerRückmeldung->Text(), QStringLiteral("Reihenfolge: 1. Karten-IK; 2. Zentral-IK"));
    // QS: the keys come masked, the modules of the record are active.
    EXPECT_EQ(ui->txtQS_1->Text().size(), 48);
    EXPECT_FALSE(ui->txtQS_1->PasswordChar().isEmpty());
    EXPECT_EQ(ui->txtQS_9->Text(), QStringLiteral("Dr. Hoffmann"));
    auto* qs = ui->grdQSModule;
    EXPECT_EQ(qs->TextMatrix(zeileMit(qs, 2, QStringLiteral("09/1")), 1), QStringLiteral("aktiv"));
    EXPECT_EQ(qs->TextMatrix(zeileMit(qs, 2, QStringLiteral("10/2")), 1), QStringLiteral("nicht aktiv"));
    EXPECT_EQ(qs->TextMatrix(zeileMit(qs, 2, QStringLiteral("16/1")), 1), QStringLiteral("aktiv"));
    // Cost carriers, named from the insurer list.
    auto* kt = ui->grdKostenträger;
    EXPECT_EQ(spalte(kt, 0), (QStringList {"4711", "0815"}));
    EXPECT_EQ(kt->TextMatrix(1, 2), QStringLiteral("Musterkasse Nord"));
    // Rules: every prefix's rules once, the stored one switched off in the pre-check grid.
    auto* vp = ui->grdVorprüfung;
    EXPECT_EQ(
        spalte(ui->grdFachverfahren, 0), (QStringList {"AUFN01", "ENTL02", "RECH01", "STAT01", "REHA01", "PFLE01"}));
    EXPECT_EQ(vp->TextMatrix(zeileMit(vp, 1, QStringLiteral("Betrag negativ")), 2), QStringLiteral("deaktiviert"));
    EXPECT_EQ(vp->TextMatrix(zeileMit(vp, 1, QStringLiteral("Unfalltag fehlt")), 2), QStringLiteral("aktiviert"));
    EXPECT_TRUE(ui->lblNotizVorhanden->isVisibleTo(form));
    EXPECT_FALSE(ui->txtName->isEnabled());
    // In display mode the module grid does not switch.
    qs->setRow(1);
    const QString vorher = qs->TextMatrix(1, 1);
    form->grdQSModule_Click();
    EXPECT_EQ(qs->TextMatrix(1, 1), vorher);

    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->txtOrt->setText(QStringLiteral("Neustadt"));
    ui->txtAnzahlBetten->setText(QStringLiteral("viele"));
    ui->txtKostenträgerNr->setText(QStringLiteral(" 0999 "));
    eintragWählen(ui->comKostenträger, QStringLiteral("102000026"));
    antworten = {framework::dialog::Antwort::OK};
    form->btnKtEintragÜbernehmen_Click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Krankenkassen-IK ist schon zugeordnet!")});
    meldungen.clear();
    // The first number goes, the second takes the other insurer.
    kt->setRow(1);
    form->btnKtEintragLöschen_Click();
    EXPECT_EQ(spalte(kt, 0), QStringList {"0815"});
    ui->txtKostenträgerNr->setText(QStringLiteral("0999"));
    antworten = {framework::dialog::Antwort::OK};
    form->btnKtEintragÜbernehmen_Click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Krankenkassen-IK angegeben!")});
    meldungen.clear();
    ui->txtKostenträgerNr->setText(QStringLiteral(" 0999 "));
    eintragWählen(ui->comKostenträger, QStringLiteral("101000015"));
    form->btnKtEintragÜbernehmen_Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(spalte(kt, 0), (QStringList {"0815", "0999"}));
    // One more module, one rule less.
    qs->setRow(zeileMit(qs, 2, QStringLiteral("10/2")));
    form->grdQSModule_Click();
    qs->setRow(zeileMit(qs, 2, QStringLiteral("16/1")));
    form->grdQSModule_Click();
    form->RegelUmschalten(ui->grdFachverfahren, 1);
    form->RegelUmschalten(vp, zeileMit(vp, 1, QStringLiteral("Betrag negativ")));
    eintragWählen(ui->comEinrichtungsTyp, QStringLiteral("Rehaeinrichtung"));
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();

    EXPECT_EQ(feld("Ort", ik).toString(), QStringLiteral("Neustadt"));
    EXPECT_EQ(feld("AnzahlBetten", ik).toInt(), 0);
    EXPECT_EQ(feld("Einrichtungstyp", ik).toString(), QStringLiteral("KL"));
    // The keys the form showed are kept.
    EXPECT_EQ(feld("QSSchlüssel3DESBQS", ik).toString().size(), 48);
    EXPECT_EQ(feld("IBAN", ik).toString(), QStringLiteral("DE02120300000000202051"));

    wählen(ik);
    EXPECT_EQ(ui->txtOrt->Text(), QStringLiteral("Neustadt"));
    EXPECT_EQ(ui->comEinrichtungsTyp->Text(), QStringLiteral("Rehaeinrichtung"));
    EXPECT_EQ(spalte(kt, 0), (QStringList {"0815", "0999"}));
    EXPECT_EQ(spalte(kt, 1), (QStringList {"102000026", "101000015"}));
    EXPECT_EQ(qs->TextMatrix(zeileMit(qs, 2, QStringLiteral("10/2")), 1), QStringLiteral("aktiv"));
    EXPECT_EQ(qs->TextMatrix(zeileMit(qs, 2, QStringLiteral("16/1")), 1), QStringLiteral("nicht aktiv"));
    EXPECT_EQ(ui->grdFachverfahren->TextMatrix(1, 2), QStringLiteral("deaktiviert"));
    EXPECT_EQ(vp->TextMatrix(zeileMit(vp, 1, QStringLiteral("Betrag negativ")), 2), QStringLiteral("aktiviert"));

    for (int t = 0; t < ui->sstObjekt->count(); ++t) {
        ui->sstObjekt->setCurrentIndex(t);
        bild(QStringLiteral("krankenhaus_tab%1").arg(t));
    }
}

// The 48 characters of each triple-DES key fit their box: a box of 245 pixels showed 30.
TEST_F(Krankenhaus, QSSchluesselGanzZuSehen)
{
    const QStringList befund = qsBefund("KH");
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
}

TEST_F(Rehaklinik, QSSchluesselGanzZuSehen)
{
    // The houses with keys are clinics here.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Krankenhaus\" SET \"Einrichtungstyp\" = 'KL' WHERE \"QSSchlüssel3DESBQS\" <> ''"));
    const QStringList befund = qsBefund("KL");
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
}

TEST_F(Krankenhaus, NotizenInAnzeigeUndProzessEnde)
{
    starten();
    ASSERT_TRUE(form);
    std::vector<int> codes;
    form->prozessBeenden = [&codes](int code) { codes.push_back(code); };
    const QString ik = demoIK("KH");
    wählen(ik);
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    ui->txtHinweisText->setText(QStringLiteral("Nur die Notiz\r\n"));
    form->cmdHinweisSpeichern_Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    wählen(ik);
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("Nur die Notiz"));
    EXPECT_EQ(ui->txtAnzahlBetten->Text(), QStringLiteral("350"));
    form->close();
    EXPECT_EQ(codes, std::vector<int> {0});
}

// The clerk and the demo's AUSKUNFT both see only their client and may change no hospital.
class EingeschraenkterBenutzer : public Krankenhaus, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(EingeschraenkterBenutzer, SiehtSeineMandantenOhneSchluessel)
{
    starten(QString::fromUtf8(GetParam()));
    ASSERT_TRUE(form);
    const QString eigenes
        = abfrage(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" WHERE \"Nummer\" = 1")).value(0).toString();
    ASSERT_EQ(ui->comKennung->ListCount(), 1) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(ui->comKennung->List(0).startsWith(eigenes));
    EXPECT_FALSE(ui->txtVorgabe->isVisibleTo(form));
    // The search text cannot widen the list.
    ui->txtVorgabe->setText(QStringLiteral("IK LIKE \"%\""));
    V::SucheAusführen();
    EXPECT_EQ(ui->comKennung->ListCount(), 1);
    for (int i : {1, 3, 4})
        EXPECT_FALSE(ui->ToolObjekt->Buttons(i)->Visible()) << i;
    wählen(eigenes);
    EXPECT_TRUE(ui->txtQS_1->Text().isEmpty());
    EXPECT_TRUE(ui->txtIBAN->Text().isEmpty());
    // The notes need the change right too: the server refuses, the user is told, nothing changes.
    const QString alt = feld("HinweisText", eigenes).toString();
    ui->txtHinweisText->setText(QStringLiteral("geändert"));
    antworten = {framework::dialog::Antwort::OK};
    form->cmdHinweisSpeichern_Click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Die Notiz konnte nicht gespeichert werden:\r\nKeine Berechtigung, Krankenhaus zu "
                                    "ändern.")});
    EXPECT_EQ(feld("HinweisText", eigenes).toString(), alt);
    // Without the change right the form offers no change: only "Anzeigen", "Export" and "Rückgängig".
    for (QAction* a : {ui->mnuObjektÄndern, ui->mnuObjektLöschen, ui->mnuObjektAnlegen})
        EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
    QStringList sichtbar;
    for (int i = 1; i <= ui->ToolObjekt->ButtonCount(); ++i)
        if (ui->ToolObjekt->Buttons(i)->Visible() && !ui->ToolObjekt->Buttons(i)->Key().isEmpty())
            sichtbar << ui->ToolObjekt->Buttons(i)->Key();
    EXPECT_EQ(
        sichtbar, (QStringList {QStringLiteral("Anzeigen"), QStringLiteral("Export"), QStringLiteral("Rückgängig")}));
}

INSTANTIATE_TEST_SUITE_P(Benutzer,
    EingeschraenkterBenutzer,
    ::testing::Values("SACHBEARBEITER", "AUSKUNFT"),
    [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

using RehaklinikBeimKrankenhaus = Fixture<frmRehaklinik>;

TEST_F(RehaklinikBeimKrankenhaus, ListetNurRehakliniken)
{
    // In a hospital's installation the clinic dialog lists its clinics, not the acute hospitals.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Krankenhaus\" SET \"Einrichtungstyp\" = 'KL' WHERE \"Nummer\" = 2"));
    const QString klinik = demoIK("KL");
    const QString akut = demoIK("KH");
    ASSERT_FALSE(klinik.isEmpty());
    ASSERT_FALSE(akut.isEmpty());
    starten();
    ASSERT_TRUE(form);
    QStringList liste;
    for (int i = 0; i < ui->comKennung->ListCount(); ++i)
        liste << ui->comKennung->List(i);
    const QString alle = liste.join(QLatin1Char('|'));
    EXPECT_TRUE(alle.contains(klinik)) << alle.toStdString();
    EXPECT_FALSE(alle.contains(akut)) << alle.toStdString();
}

TEST_F(Rehaklinik, KlinikBehaeltBankdatenUndKuendigung)
{
    // The second house is a clinic with bank data and a termination the clinic form does not show.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Krankenhaus\" SET \"Einrichtungstyp\" = 'KL', \"IBAN\" = 'DE89370400440532013000', "
                       "\"BIC\" = 'COBADEFFXXX', \"Gekuendigt\" = 1, \"ZADNummer\" = 'ZAD-4711' WHERE \"Nummer\" = 2"));
    starten();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rehaklinikpflege im Tessaro Server"));
    // The clinic form's own names of its group controls.
    for (const char* name : {"comRehaklinikGruppe",
             "cmdRehaklinikAnzeigen",
             "cmdKrankenhausGruppeExternAnzeigen",
             "cmdRehaklinikGruppeÜbernehmen"})
        EXPECT_TRUE(form->findChild<QWidget*>(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("comKrankenhausGruppe")));
    EXPECT_EQ(ui->lblKennung->Caption(), QStringLiteral("IK Rehaklinik"));
    EXPECT_EQ(ui->comKrankenhausGruppe->List(0), QStringLiteral("<keine Rehaklinikgruppe>"));
    EXPECT_FALSE(ui->txtIBAN->isVisibleTo(form));
    const QString ik = demoIK("KL");
    ASSERT_FALSE(ik.isEmpty());
    wählen(ik);
    EXPECT_EQ(ui->comEinrichtungsTyp->Text(), QStringLiteral("Rehaeinrichtung"));
    knopf(QStringLiteral("Ändern"));
    ui->txtName->setText(QStringLiteral("Rehaklinik Am See Nord"));
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(feld("Name", ik).toString(), QStringLiteral("Rehaklinik Am See Nord"));
    EXPECT_EQ(feld("IBAN", ik).toString(), QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(feld("BIC", ik).toString(), QStringLiteral("COBADEFFXXX"));
    EXPECT_TRUE(feld("Gekuendigt", ik).toBool());
    EXPECT_EQ(feld("ZADNummer", ik).toString(), QStringLiteral("ZAD-4711"));
    for (int t : {0, 2, 8}) {
        ui->sstObjekt->setCurrentIndex(t);
        bild(QStringLiteral("rehaklinik_tab%1").arg(t));
    }
}

TEST_F(Krankenhaus, StatistikAuftragAusDemRahmen)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = demoIK("KH");
    wählen(ik);
    const auto aufträge = [] { return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")).value(0).toInt(); };
    const int vorher = aufträge();
    // Without a type "&Drucken" does nothing.
    form->cmdStatistikDrucken_Click();
    EXPECT_EQ(aufträge(), vorher);
    eintragWählen(ui->cmbStatistikDrucken, QStringLiteral("Erhebungsvordruck"));
    form->cmbStatistikDrucken_Click();
    EXPECT_TRUE(ui->chkErhebungsvordruck->isVisibleTo(form));
    EXPECT_TRUE(ui->txtErhebungsvordruck->Text().endsWith(QStringLiteral("Erhebungsvordruck.csv")));
    ui->txtStatistikVon->setText(QStringLiteral("1.1.2026"));
    ui->txtStatistikBis->setText(QStringLiteral("31.3.2026"));
    antworten = {framework::dialog::Antwort::OK};
    form->cmdStatistikDrucken_Click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Der Auftrag zum Drucken der Statistik wird eingeplant!")});
    ASSERT_EQ(aufträge(), vorher + 1);
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"Parameter\" FROM \"Auftrag\" ORDER BY \"Nummer\" DESC"));
    const Variant p = platform::server::Server::instanz().db().lesen(q.value(0), platform::server::Spaltentyp::Array);
    ASSERT_TRUE(p.isArray());
    const Variant innen = p.asArray().at(1);
    ASSERT_TRUE(innen.isArray());
    const SafeArray& a = innen.asArray();
    EXPECT_EQ(a.lowerBound(), -2);
    EXPECT_EQ(a.upperBound(), 6);
    EXPECT_EQ(platform::automation::toText(a.at(1)), QStringLiteral("Erhebungsvordruck"));
    EXPECT_EQ(platform::automation::toText(a.at(2)), ik);
    EXPECT_TRUE(a.at(5).isEmpty() || platform::automation::toText(a.at(5)).isEmpty());
    // In mode Ändern the frame is locked.
    knopf(QStringLiteral("Ändern"));
    EXPECT_FALSE(ui->fraStatistik->isEnabled());
}

TEST_F(Krankenhaus, StartParameterSuchtDasKrankenhaus)
{
    const QString ik = QStringLiteral("260100013");
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + ik);
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->comKennung->ListCount(), 1) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->txtKennung->Text(), ik) << meldungen.join('\n').toStdString();
}

TEST_F(Krankenhaus, StartMitVorabGefragtenListenWieOhne)
{
    // The reference lists and the first initialisations' reads asked on the start's thread (here
    // this one, the stand-in serves in this process) fill the form as a start that asks them as
    // it goes, and every one of them is handed to its call.
    const auto auslesen = [this] {
        QStringList l;
        for (platform::ui::ComboBox* box :
            {ui->comKostenträger, ui->comKrankenhausGruppe, ui->comInternerVerteiler, ui->comTrustCenter})
            l << QString::number(box->ListCount()) + QLatin1Char(':') + box->List(box->ListCount() - 1)
                    + QLatin1Char(':') + box->Text();
        for (platform::ui::Grid* g : {ui->grdFachverfahren, ui->grdVorprüfung, ui->grdQSModule})
            l << spalte(g, 0).join(u'|') + QLatin1Char('/') + spalte(g, 1).join(u'|');
        l << ui->txtSchlüssellänge->Text() << ui->txtSchlüsselGültigBis->Text();
        return l << ui->txtName->Text();
    };
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N260100013"));
    const QStringList ohne = auslesen();
    ASSERT_EQ(ohne.last(), QStringLiteral("Klinikum Musterstadt"));
    this->schließen();
    form = nullptr;
    dialogtest::LocalSession::abmelden();
    const QString programm = D::ProgrammName;
    D::ZustandZurücksetzen();
    // A start anew keeps this process's program name: with the test program's own it found
    // another test of it running as itself started.
    D::ProgrammName = programm;
    V::SteuerungZurücksetzen();
    kalVORITesZertifikat::Zurücksetzen();
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N260100013");
    dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
    D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
    form = new frmDialog();
    platform::ui::Load(form);
    ui = form->ui.get();
    EXPECT_EQ(auslesen(), ohne);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The start's own (installation values, rights), then the insurers, the groups, both rule
    // grids (2 each), the clients' right twice, the trust centres (4), the switch dates of two
    // initialisations (6) and the QS modules (2); the clients the message list may show were
    // read by the first start of the process. Nothing is left after the start.
    EXPECT_EQ(platform::automation::answersahead::answered(), 2 + 2 + 4 + 4 + 2 + 4 + 6 + 2);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

// Every address and contact box typed into key by key, saved and the record chosen again: each
// field stored as typed and shown again.
TEST_F(Krankenhaus, JedesAnschriftFeldGetipptGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = demoIK("KH");
    wählen(ik);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    partnertest::anschriftRundreise(
        ui,
        QStringLiteral("Krankenhaus"),
        ik,
        11,
        [this] {
            meldungen.clear();
            speichern();
            ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
        },
        [&] { wählen(ik); });
}

// The group take-over copies the chosen group's IK, address and contact person into the form,
// only while the hospital is changed, for a chosen group and after a Yes.
TEST_F(Krankenhaus, DatenAusDerKrankenhausgruppeUebernehmen)
{
    starten();
    ASSERT_TRUE(form);
    wählen(demoIK("KH"));
    const QString name = ui->txtName->Text();
    ASSERT_GE(ui->comKrankenhausGruppe->ListCount(), 2);
    ui->comKrankenhausGruppe->setListIndex(1);
    meldungen.clear();
    form->cmdKrankenhausGruppeÜbernehmen_Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();

    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->comKrankenhausGruppe->setListIndex(0);
    ui->cmdKrankenhausGruppeÜbernehmen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    ui->comKrankenhausGruppe->setListIndex(1);
    antworten = {framework::dialog::Antwort::Nein};
    ui->cmdKrankenhausGruppeÜbernehmen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Daten aus Krankenhausgruppe übernehmen?")});
    EXPECT_EQ(ui->txtName->Text(), name);

    QSqlQuery g = abfrage(QStringLiteral("SELECT \"IK\", \"Name\", \"Straße\", \"Ort\", \"Ansprechpartner\" FROM "
                                         "\"KrankenhausGruppe\" WHERE \"Nummer\" = ?"),
        {ui->comKrankenhausGruppe->ItemData(1)});
    ASSERT_TRUE(g.isValid());
    ASSERT_NE(g.value(1).toString(), name);
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdKrankenhausGruppeÜbernehmen->click();
    EXPECT_EQ(ui->txtKennung->Text(), g.value(0).toString());
    EXPECT_EQ(ui->txtName->Text(), g.value(1).toString());
    EXPECT_EQ(ui->txtStraße->Text(), g.value(2).toString());
    EXPECT_EQ(ui->txtOrt->Text(), g.value(3).toString());
    EXPECT_EQ(ui->txtAnsprechpartnerName->Text(), g.value(4).toString());
}
