// SPDX-License-Identifier: GPL-3.0-or-later
// "ambulante Versorgung" started headless against the server stand-in in this process, with
// every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/ambulante_versorgung/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getipptes_datum.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/server/demo_asv.h"
#include "platform/server/server.h"

#include <cmath>

namespace asvformtest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

/// Every segment of a segment array with its groups, depth first, as its texts joined by "|".
void flach(const Variant& v, std::vector<std::string>& aus)
{
    if (!v.isArray())
        return;
    const SafeArray& a = v.asArray();
    if (a.upperBound() < a.lowerBound())
        return;
    if (a.at(a.lowerBound()).isNull() || a.at(a.lowerBound()).isEmpty()) {
        for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i)
            flach(a.at(i), aus);
        return;
    }
    QStringList t;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
        t << (a.at(i).isNull() ? QString() : platform::automation::toText(a.at(i)));
    aus.push_back(t.join(QLatin1Char('|')).toStdString());
}

std::vector<std::string> alle(const Variant& segmente)
{
    std::vector<std::string> aus;
    flach(segmente, aus);
    return aus;
}

class Versorgung : public messagetest::NachrichtenDialogTest<asv::frmDialog, Ui::frmDialog>
{
protected:
    static qint32 anlegen(int version, bool fehler = false)
    {
        return platform::server::ambulanteVersorgungDemoNachrichtAnlegen(platform::server::Server::instanz().db(),
            version,
            fehler ? QStringLiteral("E") : QStringLiteral("M"),
            0,
            QStringLiteral("260100013"),
            QStringLiteral("101000015"),
            fehler);
    }
    /// Mode Ändern, a new surname, then the save button: no check before saving, saved.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        ui->txtIVA_1->setText(QStringLiteral("Neumann"));
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
};

class VersorgungVersion : public Versorgung, public ::testing::WithParamInterface<int>
{
};

TEST_P(VersorgungVersion, GelesenGeschriebenUndWiederGelesen)
{
    const int v = GetParam();
    const qint32 nr = anlegen(v);
    öffnen(nr);
    ASSERT_EQ(form->Version(), v) << meldungen.join('|').toStdString();
    EXPECT_EQ(N::Kopf.NachrichtenKennung, asv::frmDialog::VariantenKennung(v, false));
    const auto vorher = alle(N::Kopf.Segmente);
    const Variant geschrieben = form->FormfelderAuslesen();
    EXPECT_EQ(alle(geschrieben), vorher);
    // The case group and the segments outside it, DOK and DLE kept.
    ASSERT_EQ(geschrieben.asArray().upperBound(), 5);
    const SafeArray fall = geschrieben.asArray().at(1).asArray();
    ASSERT_EQ(fall.upperBound(), 4) << "IFA, one diagnosis, two services";
    const SafeArray sac = fall.at(3).asArray().at(2).asArray();
    EXPECT_EQ(sac.at(0).asString(), v == 1 ? QStringLiteral("asvSAC") : QStringLiteral("asvSAC02"));
    EXPECT_EQ(geschrieben.asArray().at(4).asArray().at(0).asString(), QStringLiteral("asvDOK"));
    EXPECT_EQ(geschrieben.asArray().at(5).asArray().at(0).asString(), QStringLiteral("asvDLE"));
    EXPECT_EQ(ui->grdLEA->Rows(), 3);
    EXPECT_EQ(ui->grdSAC->Cols(), v == 1 ? 4 : 6);
    // 24,50 + 112,30 + four material costs of 2 × 12,50.
    EXPECT_DOUBLE_EQ(form->ErmittelterRechnungsbetrag, 236.8);
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("260100013"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("101000015"));

    ändernUndSpeichern();
    öffnen(nr);
    EXPECT_EQ(ui->txtIVA_1->Text(), QStringLiteral("Neumann")) << meldungen.join('|').toStdString();
    auto nachher = alle(N::Kopf.Segmente);
    ASSERT_EQ(nachher.size(), vorher.size());
    for (size_t i = 0; i < vorher.size(); ++i)
        if (QString::fromStdString(vorher[i]).startsWith(QStringLiteral("asvIVA")))
            nachher[i] = vorher[i];
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
}

INSTANTIATE_TEST_SUITE_P(Versionen, VersorgungVersion, ::testing::Values(1, 2, 3));

// Each date box of the invoice, typed key by key: the whole date is stored and shown again; a day
// the calendar does not have is refused before saving. The type code of a row is the version of
// the demo invoice.
class VersorgungDatum : public messagetest::GetipptesDatum<Versorgung>
{
protected:
    qint32 datumsNachricht(const char* version) override { return anlegen(QByteArray(version).toInt()); }
};

GETIPPTES_DATUM_TESTS(VersorgungDatum)

INSTANTIATE_TEST_SUITE_P(Datumsboxen,
    VersorgungDatum,
    ::testing::Values(messagetest::Datumsbox {"IVAAnzeige", "txtIVA_3", "3"},
        messagetest::Datumsbox {"txtREAAnzeige", "txtREA_4", "3"},
        messagetest::Datumsbox {"txtIFAAnzeige", "txtIFA_8", "3"},
        messagetest::Datumsbox {"txtREAAnzeige", "txtREA_4", "2"},
        // The dates of a fee and of an operation entry, stored once the entry is taken into its
        // list.
        messagetest::Datumsbox {"txtLEAAnzeige", "txtLEA_1", "3", -1, "grdLEA", "cmdEntgeltÜbernehmen"},
        messagetest::Datumsbox {"txtOPAAnzeige", "txtOPA_2", "3", -1, "grdOPA", "cmdOPA_2"}),
    messagetest::datumsboxName);

TEST_F(Versorgung, RechnungsartEinsOhneDiagnosen)
{
    öffnen(anlegen(3));
    framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(ui->cmbREA_0, QStringLiteral("1"));
    const SafeArray fall = form->FormfelderAuslesen().asArray().at(1).asArray();
    EXPECT_EQ(fall.upperBound(), 3) << "IFA and the two services only";
}

TEST_F(Versorgung, FehlernachrichtWederÄnderbarNochLöschbar)
{
    öffnen(anlegen(3, true));
    EXPECT_TRUE(form->Fehlernachricht());
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 0), QStringLiteral("REA"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    form->ObjektÖffnen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("NachrichtenTyp ASVFEH nicht veränderbar")});
    EXPECT_FALSE(form->ObjektLöschen());
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("NachrichtenTyp ASVFEH nicht veränderbar"),
            QStringLiteral("NachrichtenTyp ASVFEH nicht löschbar")}));
    EXPECT_TRUE(antworten.empty());
    // The insurer's errors are written back as segments of the message.
    const SafeArray s = form->FormfelderAuslesen().asArray();
    EXPECT_EQ(s.at(s.upperBound()).asArray().at(0).asString(), QStringLiteral("asvFHL"));
}

TEST_F(Versorgung, ÖffnenUndSchließenSchaltenMenüsUndReiterStopper)
{
    öffnen(anlegen(3));
    V::ModusÄndernSetzen();
    EXPECT_TRUE(ui->mnuFalldatenEinfügen->isEnabled());
    EXPECT_FALSE(ui->mnuFachverfahren->isEnabled());
    EXPECT_TRUE(ui->scrVersion->isEnabled());
    for (QWidget* t : {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2, ui->txtTabStopper3})
        EXPECT_FALSE(t->isEnabled()) << t->objectName().toStdString();
    form->ObjektSchließen();
    for (QAction* a : {ui->mnuPrüfungÜbergehen, ui->mnuFachverfahren, ui->mnuFalldatenEinfügen})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QWidget* t : {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2, ui->txtTabStopper3})
        EXPECT_TRUE(t->isEnabled()) << t->objectName().toStdString();
}

TEST_F(Versorgung, FelderLöschenBehältDenKopf)
{
    const qint32 nr = anlegen(2);
    öffnen(nr);
    V::ModusÄndernSetzen();
    const QString herkunft = N::Kopf.Herkunft;
    const Variant eingelesen = N::Kopf.Eingelesen;
    N::Kopf.FallNrKK = 4711;
    form->findChild<QAction*>(QStringLiteral("mnuFelderLöschen"))->trigger();
    EXPECT_EQ(N::Kopf.FallNrKK, 4711);
    EXPECT_EQ(N::Kopf.Herkunft, herkunft);
    EXPECT_EQ(N::Kopf.Eingelesen, eingelesen);
}

TEST_F(Versorgung, PositionslistenGehenBeimWechselNichtVerloren)
{
    öffnen(anlegen(2));
    V::ModusÄndernSetzen();
    ASSERT_EQ(ui->grdSAC->Rows(), 3);
    ui->txtSAC_0->setText(QStringLiteral("1,50"));
    ui->txtSAC_1->setText(QStringLiteral("Tupfer"));
    ui->txtSAC_2->setText(QStringLiteral("4"));
    ui->cmdSachkostenÜbernehmen->click();
    ASSERT_EQ(ui->grdSAC->Rows(), 4);
    const double vorher = form->ErmittelterRechnungsbetrag;
    // Another service row: the typed material cost is taken over first.
    ui->grdLEA->setRow(2);
    form->grdLEA_Click();
    EXPECT_EQ(ui->lblFeld_1->Caption(), QStringLiteral("Leistungsposition: 2"));
    EXPECT_DOUBLE_EQ(form->ErmittelterRechnungsbetrag, vorher + 6.0);
    ui->grdLEA->setRow(1);
    form->grdLEA_Click();
    EXPECT_EQ(ui->grdSAC->Rows(), 4);
    EXPECT_EQ(ui->grdSAC->TextMatrix(3, 2), QStringLiteral("Tupfer"));
}

TEST_F(Versorgung, PositionslistenZeigenDieZeilenDerLeistungMitPassendenSpalten)
{
    öffnen(anlegen(2));
    V::ModusÄndernSetzen();
    const QString lang = QStringLiteral("Wundauflage mit sehr langer Bezeichnung für die Spalte");
    const QStringList namen {QStringLiteral("Tupfer"), lang};
    for (const QString& name : namen) {
        ui->txtSAC_0->setText(QStringLiteral("1,50"));
        ui->txtSAC_1->setText(name);
        ui->txtSAC_2->setText(QStringLiteral("4"));
        ui->txtSAC_3->setText(QStringLiteral("Hersteller"));
        ui->txtSAC_4->setText(QStringLiteral("A-1"));
        ui->cmdSachkostenÜbernehmen->click();
    }
    const int zeilen = ui->grdSAC->Rows();
    ASSERT_GE(zeilen, 3);
    QList<QStringList> vorher;
    for (int r = 1; r < zeilen; ++r) {
        QStringList z;
        for (int c = 0; c < ui->grdSAC->Cols(); ++c)
            z << ui->grdSAC->TextMatrix(r, c);
        vorher << z;
    }
    // Shown again from the service's group: the same rows, numbered, with the long name fitting
    // its column and the last cell current.
    ui->grdLEA->setRow(2);
    form->grdLEA_Click();
    ui->grdLEA->setRow(1);
    form->grdLEA_Click();
    ASSERT_EQ(ui->grdSAC->Rows(), zeilen);
    for (int r = 1; r < zeilen; ++r) {
        EXPECT_EQ(ui->grdSAC->TextMatrix(r, 0), QString::number(r));
        for (int c = 1; c < ui->grdSAC->Cols(); ++c)
            EXPECT_EQ(ui->grdSAC->TextMatrix(r, c), vorher[r - 1][c]) << r << "/" << c;
    }
    EXPECT_EQ(ui->grdSAC->TextMatrix(zeilen - 1, 2), lang);
    EXPECT_GE(ui->grdSAC->ColWidth(2), ui->grdSAC->TextWidth(lang) + ui->grdSAC->ZellenRand());
    EXPECT_EQ(ui->grdSAC->Row(), zeilen - 1);
    EXPECT_EQ(ui->grdSAC->Col(), ui->grdSAC->Cols() - 1);
}

TEST_F(Versorgung, RechnungsbetragVorzeichenUndCent)
{
    öffnen(anlegen(2));
    struct Fall
    {
        double summe;
        const char* eingetragen;
        bool frage;
    };
    const Fall fälle[] = {{123.45, "123,45", false},
        {123.45, "123.45", false},
        {123.45, "-123,45", true},
        {0.495, "0,50", false},
        {0.0, "10,00", true},
        {0.0, "", false},
        {12.0, "abc", false}};
    for (const Fall& f : fälle) {
        form->ErmittelterRechnungsbetrag = f.summe;
        ui->txtREA_0->setText(QString::fromUtf8(f.eingetragen));
        meldungen.clear();
        antworten = {A::Nein};
        form->RechnungsbetragAbgleichen();
        EXPECT_EQ(!meldungen.isEmpty(), f.frage) << f.summe << " " << f.eingetragen;
    }
    // Yes takes the total, and the next comparison no longer asks.
    form->ErmittelterRechnungsbetrag = 0.495;
    ui->txtREA_0->setText(QStringLiteral("1,00"));
    antworten = {A::Ja};
    form->RechnungsbetragAbgleichen();
    meldungen.clear();
    form->RechnungsbetragAbgleichen();
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST(VersorgungRegeln, ProduktLiestZahlenWieQStringToDouble)
{
    // Each amount with "," or "." as the decimal separator, as QString::toDouble reads it after
    // the separator is made a point: plain decimals and the forms beside them, and no number.
    const char* texte[] = {"2,5",
        "2.5",
        "-0,5",
        " 7 ",
        "007",
        "-0",
        "0.1",
        "123456789.123456789",
        "0,30000000000000004",
        "1e3",
        "+3",
        "1.",
        ",5",
        "-",
        "1,2,3",
        "1-2",
        "abc",
        "",
        "12345678901234567890123456789012345678901234567890"};
    for (const char* a : texte)
        for (const char* b : {"1", "3,7"}) {
            const auto gelesen = [](const char* text) {
                bool ok = false;
                const double z = QString::fromUtf8(text).trimmed().replace(u',', u'.').toDouble(&ok);
                return std::pair {ok, z};
            };
            const auto [okA, zA] = gelesen(a);
            const auto [okB, zB] = gelesen(b);
            const double erwartet = okA && okB ? std::round(zA * zB * 10000.0) / 10000.0 : 0.0;
            EXPECT_EQ(asv::frmDialog::Produkt(QString::fromUtf8(a), QString::fromUtf8(b)), erwartet) << a << " * " << b;
        }
}

TEST_F(Versorgung, KostenträgerUndQuartalFührenDasDokument)
{
    öffnen(anlegen(3));
    V::ModusÄndernSetzen();
    ui->txtREA_7->setText(QStringLiteral("107299005"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("107299005"));
    ASSERT_TRUE(form->DOKSegment.isArray());
    EXPECT_EQ(form->DOKSegment.asArray().at(3).asString(), QStringLiteral("38801"));
    // Eight characters leave everything as it is; an IK with a quote finds nothing.
    ui->txtREA_7->setText(QStringLiteral("10729900"));
    ui->txtREA_7->setText(QStringLiteral("1' OR '1'"));
    EXPECT_EQ(form->DOKSegment.asArray().at(3).asString(), QStringLiteral("38801"));
    ui->txtREA_1->setText(QStringLiteral("20263"));
    EXPECT_EQ(ui->txtDokID->Text(), QStringLiteral("32026"));
    EXPECT_EQ(form->DOKSegment.asArray().at(2).asString(), QStringLiteral("32026"));
}

TEST_F(Versorgung, NeueRechnungVersionDrei)
{
    öffnen(0);
    EXPECT_EQ(form->Version(), 3);
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("03"));
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("ASVREC03"));
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("M"));
}

TEST(VersorgungRegeln, WerkbankParameterNurSicher)
{
    const QString t = QStringLiteral(" -T:ASV");
    EXPECT_EQ(asv::frmDialog::WerkbankParameter(QStringLiteral("260100013"), QStringLiteral("ASV-3-M"), t),
        QStringLiteral("-P:-N260100013-RASV-3-M -T:ASV"));
    EXPECT_TRUE(asv::frmDialog::WerkbankParameter(QStringLiteral("26010001A"), QStringLiteral("1"), t).isEmpty());
    EXPECT_TRUE(asv::frmDialog::WerkbankParameter(QStringLiteral("2601000134"), QStringLiteral("1"), t).isEmpty());
    EXPECT_TRUE(asv::frmDialog::WerkbankParameter(QStringLiteral("260100013"), QStringLiteral("1 -N999"), t).isEmpty());
}

TEST_F(Versorgung, TabAusDerReiterleisteFührtInDieSeite)
{
    öffnen(0);
    QWidget* leiste = ui->sstBenutzer->tabBar();
    // The control the Tab key goes to from the strip (its own scroll buttons, the frames and
    // the tab control, which hands the focus to the strip, take none); the window when the
    // chain wraps.
    const auto danach = [this, leiste] {
        QWidget* w = leiste->nextInFocusChain();
        while (w && w != form->window()
            && (leiste->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()))
            w = w->nextInFocusChain();
        return w;
    };
    // A text box takes the focus in its edit line.
    const auto inStopper
        = [](const QWidget* w, const QWidget* stopper) { return w && (w == stopper || stopper->isAncestorOf(w)); };
    const QWidget* stopper[] = {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2, ui->txtTabStopper3};
    for (int seite : {1, 3, 0, 2}) {
        ui->sstBenutzer->setTab(seite);
        EXPECT_TRUE(inStopper(danach(), stopper[seite])) << seite;
    }
    // Past the fourth page the strip is last, so Tab goes on to the form's first control.
    for (int seite : {5, 8}) {
        ui->sstBenutzer->setTab(seite);
        EXPECT_EQ(danach(), form->window()) << seite;
    }
    ui->sstBenutzer->setTab(1);
    EXPECT_TRUE(inStopper(danach(), ui->txtTabStopper1));
}

TEST_F(Versorgung, BildJeSeite)
{
    öffnen(anlegen(2));
    for (int seite = 0; seite < ui->sstBenutzer->count(); ++seite) {
        ui->sstBenutzer->setTab(seite);
        bild(QStringLiteral("ambulante_versorgung_%1").arg(seite));
    }
    EXPECT_EQ(ui->sstBenutzer->count(), 9);
}

/// The form on each kind of demo installation.
TEST_F(Versorgung, StartMitVorabFragenZeigtDasselbe)
{
    const qint32 nr = anlegen(2);
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nr, [this, nr] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.Nummer, nr);
    });
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own questions (installation values, configuration object and its switches,
    // message object, session values, search criteria), the message type's row, the message, and
    // the search's opening, list and closing with its one hit's opening.
    EXPECT_EQ(mit.beantwortet, 12);
    EXPECT_EQ(mit.übrig, 0);
}

// Asked ahead for another message of its type, the search (four answers) and the read of that
// message serve nothing here; after a write nothing asked before is handed out: the form shows
// its message as without.
TEST_F(Versorgung, VorabGefragtesDientNurDerselbenNachrichtVorDemSchreiben)
{
    const qint32 nr = anlegen(2);
    fremdVorabWieOhne(nr, 12 - 5, [this, nr] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.Nummer, nr);
    });
}

class VersorgungDemo : public quarzeltest::QuarzelDemoTest<asv::frmDialog, Ui::frmDialog>
{
};

TEST_P(VersorgungDemo, JedeAbrechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ASVREC%");
}

/// The insurer's error messages the form only shows: "Ändern" is refused with the form's text and
/// the controls stay locked, and each reads back as stored with every required field filled.
TEST_P(VersorgungDemo, JedeFehlermeldungDerDemoZeigtWasSieHält)
{
    demoNachrichtenZeigenWasSieHalten("ASVFEH%");
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE 'ASVFEH%'"));
    ASSERT_TRUE(q.next());
    öffnen(q.value(0).toInt(), QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    knopf(QStringLiteral("Ändern"));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("NachrichtenTyp ASVFEH nicht veränderbar")});
    EXPECT_FALSE(ui->txtAbsenderIK->isEnabled());
}

/// The insurer's errors of an error message are its own rows of "Fehler KK" at every kind of
/// installation, also at the insurer's, whose own side is "KH": the check's grid stays empty.
TEST_P(VersorgungDemo, DieFehlerDerKasseStehenUnterFehlerKK)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE 'ASVFEH%'"));
    ASSERT_TRUE(q.next());
    öffnen(q.value(0).toInt());
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 0), QStringLiteral("REA"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 0), QString());
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(VersorgungDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"ASVREC%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(VersorgungDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"ASVREC%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(VersorgungDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"ASVREC%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(VersorgungDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"ASVREC%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, VersorgungDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace asvformtest
