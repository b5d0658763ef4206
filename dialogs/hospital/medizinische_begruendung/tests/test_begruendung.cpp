// SPDX-License-Identifier: GPL-3.0-or-later
// "medizinische Begründung" and "medical_reason_request" started headless against the server
// stand-in in this process, with the demo installation's messages and every message box
// answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/tests/informations_test.h"
#include "dialogs/hospital/medizinische_begruendung/frm_dialog.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/demo_301_test.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/rtf_zeilen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/label.h"

#include <QDir>
#include <QKeyEvent>
#include <QSqlQuery>

namespace begruendungtest
{

using informationstest::mitGruppen;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
namespace D = framework::dialog::kalVORITesDialog;

class Anforderung : public begruendung::frmDialog
{
public:
    Anforderung()
        : frmDialog(begruendung::Art::Anforderung())
    { }
};

/// The TXT lines of a segment array.
QStringList textZeilen(const Variant& segmente)
{
    QStringList r;
    for (const std::string& s : mitGruppen(segmente)) {
        const QString z = QString::fromStdString(s);
        if (z.contains(QLatin1String("|TXT|")))
            r << z.section(QLatin1Char('|'), 2);
    }
    return r;
}

template <class Form> using Fixture = informationstest::Fixture<Form, Ui::frmDialog>;

using Mbeg = Fixture<begruendung::frmDialog>;
using Anfm = Fixture<Anforderung>;

// As the program enters them at the top of its main: the start's questions asked ahead, which
// only the starts of StartMitVorabFragenZeigtDasselbe ask.
[[maybe_unused]] const bool startVorab
    = (begruendung::StartVorabLesen(begruendung::Art::MedizinischeBegründung()), true);

/// The n-th demo message of the type, by number.
qint32 demoNr(const char* kennung, int n)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ? ORDER BY \"Nummer\""),
        {QString::fromUtf8(kennung)});
    for (int i = 0; q.next(); ++i)
        if (i == n)
            return q.value(0).toInt();
    return 0;
}

TEST_F(Mbeg, ZeilenSchnitt)
{
    öffnen(0);
    const struct
    {
        const char* name;
        QString text;
        QStringList zeilen;
    } fälle[] = {
        {"150 Zeichen",
            QString(150, QLatin1Char('a')),
            {QString(70, QLatin1Char('a')), QString(70, QLatin1Char('a')), QString(10, QLatin1Char('a'))}},
        {"leerer Absatz dazwischen", QStringLiteral("eins\r\n\r\nzwei"), {"eins", ".", "zwei"}},
        {"75 mit fünf Leerzeichen",
            QString(70, QLatin1Char('b')) + QStringLiteral("     "),
            {QString(70, QLatin1Char('b'))}},
        {"141 Zeichen",
            QString(141, QLatin1Char('c')),
            {QString(70, QLatin1Char('c')), QString(70, QLatin1Char('c')), QStringLiteral("c")}},
        {"nur Leerzeichen", QStringLiteral("   \r\n  \r\n"), {}},
        {"Leerzeilen am Ende", QStringLiteral("Ende\r\n\r\n\r\n"), {"Ende"}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        ui->rtfText->setText(f.text);
        EXPECT_EQ(textZeilen(form->FormfelderAuslesen()), f.zeilen);
    }
    // Bold comes back plain when the box is left.
    ui->rtfText->setHtml(QStringLiteral("<p><b>fett</b> und normal</p>"));
    form->rtfText_LostFocus();
    EXPECT_EQ(ui->rtfText->Text(), QStringLiteral("fett und normal\r\n"));
    EXPECT_FALSE(ui->rtfText->toHtml().contains(QLatin1String("font-weight:700")));
    EXPECT_TRUE(D::RTFInZeilen(nullptr, {70}).isEmpty());
}

TEST_F(Mbeg, ZwölfZeilenBleibenBeimSpeichern)
{
    rundreise("MBEG16");
    EXPECT_EQ(textZeilen(gelesen(demoNr("MBEG16", 0), "Segmente")).size(), 12);
    EXPECT_EQ(ui->rtfText->Text().count(QStringLiteral("\r\n")), 12);
    EXPECT_EQ(form->windowTitle().count(QStringLiteral("im Tessaro Server")), 1) << form->windowTitle().toStdString();
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Medizinische Begründung - Fall: ")));
}

TEST_F(Mbeg, PrivateBegründungBehältIhreSchlüssel)
{
    const qint32 nr = demoNr("MBEG16", 2);
    ASSERT_GT(nr, 0);
    öffnen(nr);
    const std::vector<std::string> s = mitGruppen(form->FormfelderAuslesen());
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[0].rfind("9FKT|FKT|", 0), 0u) << s[0];
    EXPECT_EQ(s[1].rfind("INV12|INV|", 0), 0u) << s[1];
    EXPECT_EQ(s[2].rfind("NAD12|NAD|", 0), 0u) << s[2];
    EXPECT_EQ(s[3], "9TXT|TXT|Die Behandlung war medizinisch notwendig.");
    EXPECT_EQ(s[4].rfind("9DOK|DOK|", 0), 0u) << s[4];
}

TEST_F(Mbeg, TextbausteinErsetztDenText)
{
    öffnen(0);
    ASSERT_EQ(ui->lstTextBausteine->ListCount(), 3);
    EXPECT_EQ(ui->lstTextBausteine->List(0), QStringLiteral("MB01; Verlängerung der Verweildauer"));
    ui->rtfText->setText(QStringLiteral("alt"));
    ui->lstTextBausteine->setListIndex(0);
    ui->cmdTextBausteineUmsetzen->click();
    EXPECT_EQ(ui->rtfText->Text().count(QStringLiteral("\r\n")), 3);
    EXPECT_FALSE(ui->rtfText->Text().contains(QLatin1String("alt")));
    // While the form fills itself a double click does nothing.
    ui->rtfText->setText(QString());
    form->EreignisseAktiv = false;
    Q_EMIT ui->lstTextBausteine->DblClick();
    EXPECT_TRUE(ui->rtfText->Text().isEmpty());
}

TEST_F(Mbeg, NeueBegründungRichtungUndStartIK)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKH260100013 IKKK105000059"));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("260100013"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("105000059"));
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
    ui->scrVersion->setValue(9);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("MBEG09"));
    EXPECT_EQ(form->VersionAusKennung(QStringLiteral("MBEG")), 1);
    EXPECT_EQ(form->VersionAusKennung(QStringLiteral("MBEGAB")), 12);
    // Name and first name empty: two boxes, in that order, and no save.
    ui->txtNameVersicherter->setText(QString());
    ui->txtVornameVersicherter->setText(QString());
    ui->txtKHVersichertenKennzeichen->setText(QStringLiteral("A1"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    EXPECT_EQ(meldungen,
        QStringList({"Das Feld 'Name' muss gefüllt sein, damit die Nachricht angelegt werden kann!",
            "Das Feld 'Vorname' muss gefüllt sein, damit die Nachricht angelegt werden kann!"}));
}

TEST_F(Mbeg, VersionZeigtIhreFelderUndLängen)
{
    öffnen(0);
    struct Fall
    {
        int version;
        int plz;
        bool vertrag;
        int fallNr, name;
        bool vertragsNr;
    };
    for (const Fall& f : {Fall {1, 5, false, 12, 47, false},
             Fall {3, 7, false, 12, 47, false},
             Fall {7, 7, true, 17, 47, false},
             Fall {12, 10, true, 17, 45, false},
             Fall {15, 10, true, 17, 45, false},
             Fall {16, 10, true, 17, 45, true},
             Fall {13, 10, true, 17, 45, false}}) {
        ui->scrVersion->setValue(f.version);
        EXPECT_EQ(ui->txtPostleitzahl->MaxLength(), f.plz) << f.version;
        EXPECT_EQ(!ui->txtVertragskennzeichen->isHidden(), f.vertrag) << f.version;
        EXPECT_EQ(ui->txtKKFallNr->MaxLength(), f.fallNr) << f.version;
        EXPECT_EQ(ui->txtNameVersicherter->MaxLength(), f.name) << f.version;
        EXPECT_EQ(!ui->txtINV_0->isHidden(), f.vertragsNr) << f.version;
        EXPECT_EQ(!ui->lblText_20->isHidden(), f.vertragsNr) << "the caption goes with its box, " << f.version;
    }
}

TEST_F(Mbeg, DMPSchlüsselDerVersionen12Bis14NurMitSeinerLetztenZiffer)
{
    öffnen(0);
    for (int version : {13, 15}) {
        ui->scrVersion->setValue(version);
        ui->txtKrankenversichertennr->setText(QStringLiteral("A123456789"));
        // A two-digit key, as the later key table has them.
        D::ComboSchlüsselAuswählen(ui->cmbDMPTeilnahme, QStringLiteral("02"));
        const QString schlüssel = D::ComboSchlüsselLesen(ui->cmbDMPTeilnahme);
        ASSERT_EQ(schlüssel, QStringLiteral("02")) << version;
        const std::vector<std::string> s = mitGruppen(form->FormfelderAuslesen());
        const auto inv
            = std::find_if(s.begin(), s.end(), [](const std::string& z) { return z.rfind("INV12|", 0) == 0; });
        ASSERT_NE(inv, s.end()) << version;
        const QStringList e = QString::fromStdString(*inv).split(QLatin1Char('|'));
        ASSERT_GT(e.size(), 9);
        EXPECT_EQ(e[9], version <= 14 ? QStringLiteral("2") : QStringLiteral("02")) << version;
    }
}

TEST_F(Mbeg, PostleitzahlNachLand)
{
    öffnen(0);
    const struct
    {
        const char* plz;
        const char* land;
        const char* erwartet;
    } fälle[] = {{"1234", "D", "01234"},
        {"1234", "A", "1234"},
        // A longer entry stays whole: cut to five it would read as another, plausible postcode.
        {"123456", "D", "123456"}};
    for (const auto& f : fälle) {
        ui->txtNameVersicherter->setText(QStringLiteral("Muster"));
        ui->txtPostleitzahl->setText(QString::fromUtf8(f.plz));
        D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, QString::fromUtf8(f.land));
        form->FormfelderAuslesen();
        EXPECT_EQ(ui->txtPostleitzahl->Text(), QString::fromUtf8(f.erwartet)) << f.plz << " " << f.land;
    }
}

TEST_F(Anfm, DemoAnforderungBleibtBeimSpeichernGleich)
{
    rundreise("ANFM16");
    EXPECT_EQ(ui->txtTextzeile_10->Text(), QStringLiteral("Bitte begründen Sie die Verweildauer, Punkt 10."));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Anforderung med. Begründung - Fall: ")));
    // The private request keeps INV and TXT, and writes 9DOK.
    const qint32 p = demoNr("ANFM16", 1);
    ASSERT_GT(p, 0);
    this->schließen();
    öffnen(p);
    const std::vector<std::string> s = mitGruppen(form->FormfelderAuslesen());
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[0].rfind("FKT|FKT|", 0), 0u) << s[0];
    EXPECT_EQ(s[3], "TXT|TXT|Bitte begründen Sie die Behandlung.");
    EXPECT_EQ(s[4].rfind("9DOK|DOK|", 0), 0u) << s[4];
}

TEST_F(Anfm, MehrAlsZehnZeilenWarntVorDemSpeichern)
{
    const qint32 nr = demoNr("MBEG16", 0);
    // A request holding the justification's twelve lines.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtenKennung\" = 'ANFM16' WHERE \"Nummer\" = ?"),
        {qlonglong(nr)});
    öffnen(nr);
    ASSERT_EQ(form->msWeitereZeilen.size(), 2);
    V::ModusÄndernSetzen();
    meldungen.clear();
    antworten = {A::Nein};
    ui->cmdNeu->click();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen[0].contains(QLatin1String("12 Textzeilen"))) << meldungen[0].toStdString();
    EXPECT_EQ(textZeilen(gelesen(nr, "Segmente")).size(), 12) << "nothing saved";
}

TEST_F(Anfm, TextzeilenUndGeschlechtNachVersion)
{
    öffnen(0);
    // Lines 3 and 7 only: a TXT segment for every line up to the seventh, the blank ones
    // included, shown again in lines 3 and 7.
    ui->txtTextzeile_3->setText(QStringLiteral("drei"));
    ui->txtTextzeile_7->setText(QStringLiteral("sieben"));
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(textZeilen(s), QStringList({"", "", "drei", "", "", "", "sieben"}));
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, QStringLiteral("M"));
    ui->txtNameVersicherter->setText(QStringLiteral("Muster"));
    for (const auto& [version, geschlecht] : {std::pair {9, "m"}, std::pair {14, "M"}}) {
        ui->scrVersion->setValue(version);
        std::string nad;
        for (const std::string& z : mitGruppen(form->FormfelderAuslesen()))
            if (z.find("|NAD|") != std::string::npos)
                nad = z;
        EXPECT_EQ(QString::fromStdString(nad).section(QLatin1Char('|'), 4, 4), QString::fromUtf8(geschlecht)) << nad;
    }
    form->ObjektInitialisieren();
    form->FormfelderFüllen(s);
    EXPECT_EQ(ui->txtTextzeile_1->Text(), QString());
    EXPECT_EQ(ui->txtTextzeile_3->Text(), QStringLiteral("drei"));
    EXPECT_EQ(ui->txtTextzeile_7->Text(), QStringLiteral("sieben"));
}

// The request names the stored format of its two dates; the justification does not. Both show
// each caption whole in front of its boxes, and the header's captions as the dialogs name them.
TEST_F(Anfm, BeschriftungenDerDatenUndDesKopfs)
{
    struct Fall
    {
        platform::ui::Label* beschriftung;
        QString text;
        QWidget* feld;
    };
    for (const bool anforderung : {true, false}) {
        std::unique_ptr<begruendung::frmDialog> f;
        if (anforderung)
            f = std::make_unique<Anforderung>();
        else
            f = std::make_unique<begruendung::frmDialog>();
        Ui::frmDialog* u = f->ui.get();
        const QString zusatz = anforderung ? QStringLiteral(" (JJJJMMTT)") : QString();
        const Fall fälle[] {
            {u->lblText_4, QStringLiteral("Geburtsdatum") + zusatz, u->txtGeburtsdatumVersicherterAnzeige},
            {u->lblText_16, QStringLiteral("Beginndatum") + zusatz, u->txtBeginnVersicherungsschutzAnzeige},
            {u->lblHerkunft, QStringLiteral("von"), u->txtHerkunft},
            {u->lblEmpfänger, QStringLiteral("nach"), u->txtEmpfänger}};
        for (const Fall& c : fälle) {
            EXPECT_EQ(c.beschriftung->Caption(), c.text) << anforderung;
            EXPECT_GE(c.beschriftung->width(), c.beschriftung->fontMetrics().horizontalAdvance(c.text))
                << c.text.toStdString();
            EXPECT_LE(c.beschriftung->geometry().right(), c.feld->x()) << c.text.toStdString();
            EXPECT_LE(c.feld->geometry().right(), c.feld->parentWidget()->width()) << c.text.toStdString();
        }
        // The stored box lies under its display box, the picker after it.
        EXPECT_EQ(u->txtGeburtsdatumVersicherter->geometry(), u->txtGeburtsdatumVersicherterAnzeige->geometry());
        EXPECT_EQ(u->txtBeginnVersicherungsschutz->geometry(), u->txtBeginnVersicherungsschutzAnzeige->geometry());
        EXPECT_GE(u->dtpDatumsBox_0->x(), u->txtBeginnVersicherungsschutzAnzeige->geometry().right());
        EXPECT_EQ(u->chkTestnachricht->Caption(), QStringLiteral("Test"));
        EXPECT_EQ(u->cmdKartenLeser->Caption(), QStringLiteral("&Karte lesen"));
    }
}

TEST_F(Anfm, NeueAnforderungRichtungUndStartIK)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKH260100013 IKKK105000059"));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("105000059"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("260100013"));
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KH"));
    ui->scrVersion->setValue(12);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("ANFM12"));
}

// In the insurer's (test) installation its own request comes from the insurer, the demo's
// request included: the sides read as the IK fields do.
class AnfmKasse : public Anfm
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Anfm::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

TEST_F(AnfmKasse, EigeneAnforderungKommtVonDerKasse)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKH260100013 IKKK105000059"));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("105000059"));
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
    EXPECT_EQ(ui->txtHerkunft->Text(), QStringLiteral("Krankenkasse"));
    EXPECT_EQ(ui->txtEmpfänger->Text(), QStringLiteral("Krankenhaus"));
    this->schließen();
    const qint32 demo = demoNr("ANFM16", 0);
    ASSERT_GT(demo, 0);
    öffnen(demo);
    EXPECT_EQ(ui->txtHerkunft->Text(), QStringLiteral("Krankenkasse"));
    EXPECT_EQ(ui->txtEmpfänger->Text(), QStringLiteral("Krankenhaus"));
    bild(QStringLiteral("anforderung_kasse"));
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class AnfmRunde : public messagetest::GetippteRunde<AnfmKasse>
{
};

TEST_F(AnfmRunde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* kennung : {"ANFM16"}) {
        const qint32 nr = demoNr(kennung, 0);
        ASSERT_GT(nr, 0) << kennung;
        QStringList abweichungen;
        const QStringList getippt = getippteFelderBleibenBeimSpeichern(nr, abweichungen);
        EXPECT_GT(getippt.size(), 5) << kennung;
        EXPECT_TRUE(abweichungen.isEmpty()) << kennung << ": " << abweichungen.join('\n').toStdString() << "\n"
                                            << getippt.join(' ').toStdString();
    }
}

TEST_F(AnfmKasse, LeerzeilenDesTextsBleibenBeimSpeichern)
{
    // Lines typed as 1, 3 and 5 with blank ones between come back where they were typed.
    const qint32 nr = demoNr("ANFM16", 0);
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    const QStringList getippt
        = {QStringLiteral("eins"), QString(), QStringLiteral("drei"), QString(), QStringLiteral("fünf")};
    for (int i = 1; i <= 10; ++i) {
        auto* zeile = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtTextzeile_%1").arg(i));
        ASSERT_TRUE(zeile) << i;
        zeile->setText(QString());
        if (!getippt.value(i - 1).isEmpty())
            messagetest::tippen(zeile, getippt.value(i - 1));
    }
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(textZeilen(gelesen(nr, "Segmente")), getippt) << meldungen.join('|').toStdString();
    schließen();
    öffnen(nr);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(form->findChild<platform::ui::TextBox*>(QStringLiteral("txtTextzeile_%1").arg(i))->Text(),
            getippt.value(i - 1))
            << i;
}

// A new request made from a case whose fields are partly unfilled (Null, as a case made with
// "Neu" holds them): the case's name, first name, birth date, address and admission number are
// entered, without a runtime error box on opening or on saving.
TEST_F(AnfmKasse, NeueAnforderungAusDemFallTrägtSeineWerte)
{
    // The demo's first case leaves fields unfilled (Null), as a case made with "Neu" does.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", \"FallNr\", \"NameVersicherter\" FROM \"FallKK\" ORDER BY \"Nummer\""));
    ASSERT_TRUE(q.next());
    const qint32 fallKK = q.value(0).toInt();
    const QString name = q.value(2).toString();
    D::StartModus = 2;
    meldungen.clear();
    öffnen(0,
        QStringLiteral("ADMIN"),
        QStringLiteral(" -FKK") + QString::number(fallKK) + QStringLiteral(" -FKH") + q.value(1).toString());
    form->ObjektInitialisieren();
    D::StartModus = 0;
    EXPECT_EQ(meldungen, QStringList());
    EXPECT_EQ(ui->txtNameVersicherter->Text(), name);
    EXPECT_FALSE(ui->txtVornameVersicherter->Text().isEmpty());
    EXPECT_FALSE(ui->txtGeburtsdatumVersicherter->Text().isEmpty());
    EXPECT_FALSE(ui->txtStrasse->Text().isEmpty());
    EXPECT_FALSE(ui->txtKHVersichertenKennzeichen->Text().isEmpty());
    meldungen.clear();
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(meldungen.filter(QStringLiteral("Null")), QStringList()) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"))
        << meldungen.join('|').toStdString();
}

TEST_F(Anfm, FehlerübernahmeInDieBearbeiteteZeile)
{
    öffnen(demoNr("ANFM16", 0));
    V::ModusÄndernSetzen();
    ui->sstBenutzer->setTab(4);
    for (const char* text : {"eins", "zwei"}) {
        ui->txtFehlerKK_0->setText(QStringLiteral("TXT"));
        ui->txtFehlerKK_3->setText(QString::fromUtf8(text));
        ui->cmdFehlerKKÜbernehmen->click();
    }
    ASSERT_EQ(ui->grdFehlerKK->Rows(), 3);
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    ui->grdFehlerKK->setRow(1);
    ui->cmdFehlerKKÄndern->click();
    // The user selects another row before taking the edit over.
    ui->grdFehlerKK->setRow(2);
    ui->txtFehlerKK_3->setText(QStringLiteral("geändert"));
    ui->cmdFehlerKKÜbernehmen->click();
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 3), QStringLiteral("geändert"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(2, 3), QStringLiteral("zwei"));
}

// The insurer's request has no mandatory fields of its own: empty names and no admission number
// neither stop nor delay its save.
TEST_F(Anfm, NeueAnforderungOhnePflichtfelderWirdGespeichert)
{
    auto anzahl = [] {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE 'ANFM%'"));
        return q.next() ? q.value(0).toInt() : -1;
    };
    const int vorher = anzahl();
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKH260100013 IKKK105000059"));
    ui->txtNameVersicherter->setText(QString());
    ui->txtVornameVersicherter->setText(QString());
    ui->txtKHVersichertenKennzeichen->setText(QString());
    ui->txtTextzeile_1->setText(QStringLiteral("Bitte begründen Sie die Verweildauer."));
    meldungen.clear();
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"))
        << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen.filter(QStringLiteral("muss gefüllt")), QStringList());
    EXPECT_EQ(anzahl(), vorher + 1) << meldungen.join('|').toStdString();
}

/// The parameter text of the maintenance-entry dialog the "W" button of the opened form starts.
QString wartungseintragParameter(QWidget* knopf)
{
    auto& gestartet = messagetest::NachrichtenSitzung::zuletzt->gestartet;
    gestartet.clear();
    static_cast<platform::ui::CommandButton*>(knopf)->click();
    return gestartet.empty() ? QStringLiteral("<nichts gestartet>") : gestartet.back().second;
}

TEST_F(Anfm, WartungseintragMitDemKürzelDerAnforderung)
{
    öffnen(demoNr("ANFM16", 0));
    EXPECT_EQ(wartungseintragParameter(ui->cmdWartungseintrag), QStringLiteral("Anforderung med. Begründung §301.1"))
        << meldungen.join('|').toStdString();
}

TEST_F(Mbeg, WartungseintragMitDemKürzelDerBegründung)
{
    öffnen(demoNr("MBEG16", 0));
    EXPECT_EQ(wartungseintragParameter(ui->cmdWartungseintrag), QStringLiteral("medizinische Begründung §301.1"))
        << meldungen.join('|').toStdString();
}

TEST_F(Mbeg, TextbausteinePflegenÖffnetDieWartungseinträge)
{
    öffnen(demoNr("MBEG16", 0));
    auto& gestartet = messagetest::NachrichtenSitzung::zuletzt->gestartet;
    // The "->" button and the help menu's item open the maintenance entries without a code.
    gestartet.clear();
    ui->cmdWartungseintragAufrufen->click();
    ui->mnuTextbausteine->trigger();
    ASSERT_EQ(gestartet.size(), 2u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet[0].second, QString());
    EXPECT_EQ(gestartet[1], gestartet[0]);
    const qint32 wartung = gestartet[0].first;
    gestartet.clear();
    ui->cmdWartungseintrag->click();
    ASSERT_EQ(gestartet.size(), 1u);
    EXPECT_EQ(gestartet[0].first, wartung) << "the same dialog as the \"W\" button's";
    // A shown message keeps its text: the module buttons are hidden, the list takes no choice.
    EXPECT_TRUE(ui->cmdTextBausteineUmsetzen->isHidden());
    EXPECT_TRUE(ui->cmdWartungseintragAufrufen->isHidden());
}

TEST_F(Mbeg, StartMitVorabFragenZeigtDasselbe)
{
    const qint32 nr = demoNr("MBEG16", 0);
    ASSERT_GT(nr, 0);
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nr, [this] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("MBEG16"));
        EXPECT_GT(ui->cmbVKZ->count(), 1) << "the key directories are read, asked ahead or not";
        EXPECT_GT(ui->lstTextBausteine->ListCount(), 0) << "the text modules are read, asked ahead or not";
    });
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own seven, the message type's row, the message, the key directories, the
    // partners the user may see and the previous systems (object and read each), the text
    // modules (their object, its read, the text object and each module's text), the routing
    // law's row.
    EXPECT_EQ(mit.beantwortet, 20);
    EXPECT_EQ(mit.übrig, 0);
}

TEST_F(Mbeg, Bildschirmfotos)
{
    bildschirmfotos("MBEG16", QStringLiteral("medizinische_begruendung_bilder"));
}

TEST_F(Anfm, Bildschirmfotos)
{
    bildschirmfotos("ANFM16", QStringLiteral("medical_reason_request_bilder"));
}

/// The form on each kind of demo installation.
class MbegDemo : public section301test::Demo301Test<begruendung::frmDialog, Ui::frmDialog>
{
};

// The newest message of each kind as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(MbegDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"MBEG%"}, QStringLiteral("medizinische_begruendung"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(MbegDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"MBEG%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is one of M, W, X and D by the form's own rule,
// which empties any other.
TEST_P(MbegDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"MBEG%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(MbegDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"MBEG%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(MbegDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"MBEG%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, MbegDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

/// The form on each kind of demo installation.
class AnfmDemo : public section301test::Demo301Test<Anforderung, Ui::frmDialog>
{
};

// The newest message of each kind as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(AnfmDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ANFM%"}, QStringLiteral("medical_reason_request"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AnfmDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"ANFM%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is one of M, W, X and D by the form's own rule,
// which empties any other.
TEST_P(AnfmDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"ANFM%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AnfmDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"ANFM%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AnfmDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"ANFM%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, AnfmDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

TEST_P(MbegDemo, JedeBegründungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("MBEG%");
}

TEST_P(AnfmDemo, JedeAnforderungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ANFM%");
}

} // namespace begruendungtest
