// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel05 started headless against the stand-in's rehabilitation clinic demo: the demo's
// confirmations of both directions read and read out again, saved and read back; the layout's
// edge cases; the two grid editors; the bound text and file and the read-in of that file; F3.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/confirmation/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/pruef_fehler.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_reha.h"
#include "platform/ui/form.h"
#include "platform/ui/key_codes.h"

#include <QDate>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSqlQuery>
#include <QToolBar>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
using quarzeltest::alle;
using quarzeltest::gliederung;

qint32 zählen(const QString& sql, const QVariantList& werte = {})
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql, werte);
    return q.next() ? q.value(0).toInt() : 0;
}

/// A segment as its texts joined by "|": elements 0 to `letztes`, the key and tag in 0 and 1,
/// the given values in their places, every other element empty.
QString zeile(const char* schlüssel, const char* tag, int letztes, std::initializer_list<std::pair<int, QString>> werte)
{
    QStringList e(letztes + 1);
    e[0] = QString::fromUtf8(schlüssel);
    e[1] = QString::fromUtf8(tag);
    for (const auto& [i, w] : werte)
        e[i] = w;
    return e.join(QLatin1Char('|'));
}

bool zeileLeerIn(const platform::ui::Grid* g, int r)
{
    for (int c = 1; c < g->Cols(); ++c)
        if (!g->TextMatrix(r, c).isEmpty())
            return false;
    return true;
}

class Quarzel05 : public quarzeltest::QuarzelTest<quarzel05::frmDialog, Ui::frmDialog>
{
protected:
    platform::server::RehaBestätigungenDemo demo() const
    {
        return platform::server::rehaBestätigungenNummern(platform::server::Server::instanz().db());
    }
    void neu()
    {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKH510912345"));
        ASSERT_TRUE(form) << meldungen.join(QLatin1Char('\n')).toStdString();
    }
    void fehWar(int zeile, const QString& text) { ui->grdFehWar->setTextMatrix(zeile, 1, text); }
};

TEST_F(Quarzel05, DieDemoNachrichtenBeiderRichtungenKommenUnverändertWiederHeraus)
{
    const auto d = demo();
    for (const qint32 nr : {d.vonKasse, d.vonKlinik}) {
        SCOPED_TRACE(nr);
        ASSERT_GT(nr, 0);
        öffnen(nr);
        ASSERT_TRUE(form);
        EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Bestätigungs- Protokollnachricht im Tessaro Server"));
        vergleichen(N::Kopf.Segmente, form->FormfelderAuslesen());
        this->schließen();
    }
}

TEST_F(Quarzel05, DasProtokollDerKlinikZeigtZehnFehlerzeilenUndSeineHerkunft)
{
    öffnen(demo().vonKlinik);
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), QStringLiteral("31"));
    EXPECT_EQ(ui->txtIKAbsender->Text(), QStringLiteral("510912345"));
    EXPECT_EQ(ui->txtVonKlartext->Text().isEmpty(), false);
    EXPECT_EQ(ui->txtErstelldatumFachverfahrenAnzeige->Text(), QStringLiteral("25. März 2026"));
    EXPECT_EQ(ui->txtBehandlungsstätte->Text(), QStringLiteral("Rehaklinik Am Kurpark"));
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(1, 1), QStringLiteral("D"));
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(2, 1), QStringLiteral("A"));
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(ui->grdFehWar->TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(ui->grdFehWar->TextMatrix(r, 6), QStringLiteral("R%1").arg(400 + r));
        EXPECT_EQ(ui->grdFehWar->TextMatrix(r, 8), QStringLiteral("ENT"));
    }
    // No text is bound: the read-in is not offered.
    EXPECT_TRUE(ui->cmdEinlesen->isHidden());
    EXPECT_TRUE(ui->txtTexte->Text().isEmpty());
    EXPECT_EQ(form->Übertragungsdatei(), 0);
    for (int t = 0; t <= 5; ++t) {
        ui->sstBenutzer->setTab(t);
        bild(QStringLiteral("quarzel05_protokoll_%1").arg(t));
    }
}

TEST_F(Quarzel05, GespeichertBleibenFehlerzeilenStaatsangehörigkeitenUndPrüffehler)
{
    const qint32 nr = demo().vonKlinik;
    öffnen(nr);
    ASSERT_TRUE(form);
    const Variant vorher = gelesen(nr, "Segmente");
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // Nine nationalities and a check error of the pre-check.
    for (const char* n : {"B", "C", "E", "F", "G", "H", "I"}) {
        ui->txtStaatsangehörigkeit->setText(QString::fromUtf8(n));
        ui->cmdStaatsangehörigkeit->click();
    }
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(9, 1), QStringLiteral("I"));
    ui->grdFehler->setTextMatrix(1, 1, QStringLiteral("NAT"));
    ui->grdFehler->setTextMatrix(1, 4, QStringLiteral("Staatsangehörigkeit unbekannt"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(platform::automation::toText(gelesen(nr, "Benutzer")), QStringLiteral("ADMIN"))
        << meldungen.join(QLatin1Char('\n')).toStdString();
    const Variant nachher = gelesen(nr, "Segmente");
    EXPECT_EQ(alle(nachher, QStringLiteral("4FTFE")).size(), 10);
    EXPECT_EQ(alle(nachher, QStringLiteral("4NAT")).size(), 9);
    EXPECT_EQ(alle(nachher, QStringLiteral("4FTFE")), alle(vorher, QStringLiteral("4FTFE")));
    // The check errors are kept with the message.
    const Variant fehler = gelesen(nr, "Fehler");
    ASSERT_TRUE(fehler.isArray());
    ASSERT_EQ(fehler.asArray().upperBound(), 1);
    EXPECT_EQ(framework::message::ElementText(fehler.asArray().at(1), 2), QStringLiteral("NAT"));
    this->schließen();
    // Read back, the form gives what was stored.
    öffnen(nr);
    ASSERT_TRUE(form);
    vergleichen(nachher, form->FormfelderAuslesen());
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 4), QStringLiteral("Staatsangehörigkeit unbekannt"));
}

// Every value typed into the form's boxes and editors of a new message is stored in its segment
// and element, the fixed qualifiers beside it, the test flag in the message; opened again, the
// form shows every value as typed.
TEST_F(Quarzel05, JedesGetippteFeldStehtAnSeinerStelleUndKommtZurück)
{
    neu();
    // The parties' IKs are shown, not typed: the start and the case data fill them.
    ui->txtIKEmpfänger->setText(QStringLiteral("101000015"));
    ui->txtIKKostenträger->setText(QStringLiteral("101000026"));
    // Box and value; the values are taken as typed, blanks and small letters included.
    const std::pair<const char*, QString> getippt[] = {{"txtAnlassNachricht", QStringLiteral("50")},
        {"txtVerarbeitungsKennzeichen", QStringLiteral("10")},
        {"txtPrüfergebnis", QStringLiteral("02")},
        {"txtGemeldeterAnlassNachricht", QStringLiteral("30")},
        {"txtGemeldetesVerarbeitungsKennzeichen", QStringLiteral("11")},
        {"txtGemeldetesPrüfergebnis", QStringLiteral("03")},
        {"txtLaufendeNummer", QStringLiteral("04")},
        {"txtGrundGeschäftsvorfall", QStringLiteral("05")},
        {"txtGemeldetesDatum", QStringLiteral("202603241530")},
        {"txtGemeldeteReferenznummer", QStringLiteral("00000000000012")},
        {"txtGemeldeteNachrichtenReferenz", QStringLiteral("00000000000345")},
        {"txtZuordnungBearbeiter", QStringLiteral(" Frau kühn")},
        {"txtAktenzeichen", QStringLiteral("AZ-KK 17")},
        {"txtIKKlinik", QStringLiteral("510912345")},
        {"txtRehaAbteilung", QStringLiteral("0300")},
        {"txtKlinikinternesKZ", QStringLiteral("Station Ost")},
        {"txtBeauftragteStelle", QStringLiteral("123456789")},
        {"txtAktenzeichenBeauftragte", QStringLiteral("AZ-B 9")},
        {"txtFunktionBeauftragte", QStringLiteral("2")},
        {"txtKrankenversichertennummerPatient", QStringLiteral("A123456789")},
        {"txtIKKrankenversichertennummerPatient", QStringLiteral("108310400")},
        {"txtAnredePatient", QStringLiteral("H")},
        {"txtNamePatient", QStringLiteral("Müller")},
        {"txtVornamePatient", QStringLiteral("Anna")},
        {"txtNamenszusatzPatient", QStringLiteral("von")},
        {"txtTitelPatient", QStringLiteral("Dr.")},
        {"txtGeburtsnamePatient", QStringLiteral("Schmidt")},
        {"txtVersicherungsnummer", QStringLiteral("65170839J003")},
        {"txtBerechtigtennummer", QStringLiteral("08")},
        {"txtMaßnahmenummer", QStringLiteral("0042")},
        {"txtVersicherungsnummerAB", QStringLiteral("AB1234567890")},
        {"txtVersichertenstatusKVKarte", QStringLiteral("10001")},
        {"txtStraßePatient", QStringLiteral("Kurweg 3")},
        {"txtAdresszusatzPatient", QStringLiteral("Hinterhaus")},
        {"txtWohnortPatient", QStringLiteral("Würzburg")},
        {"txtPostleitzahlPatient", QStringLiteral("97070")},
        {"txtLKZPatient", QStringLiteral("D")},
        {"txtGeburtsortPatient", QStringLiteral("Bamberg")},
        {"txtGeburtsdatumPatient", QStringLiteral("19650412")},
        {"txtFamilienstandPatient", QStringLiteral("V")},
        {"txtGeschlechtPatient", QStringLiteral("W")}};
    const auto box = [this](const char* name) {
        auto* b = form->findChild<platform::ui::TextBox*>(QString::fromUtf8(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    };
    for (const auto& [name, wert] : getippt)
        if (auto* b = box(name))
            messagetest::tippen(b, wert);
    messagetest::tippen(ui->txtErstelldatumFachverfahrenAnzeige, QStringLiteral("25.03.2026"));
    Q_EMIT ui->txtErstelldatumFachverfahrenAnzeige->LostFocus();
    ui->chkTestNachricht->setValue(1);
    for (const char* n : {"D", "AT", "I"}) {
        messagetest::tippen(ui->txtStaatsangehörigkeit, QString::fromUtf8(n));
        ui->cmdStaatsangehörigkeit->click();
    }
    // Errors and warnings in rows 1 and 3 of the grid; row 2 stays empty.
    const QStringList fehWar1 {QStringLiteral("Erste Zeile"),
        QStringLiteral("Zweite Zeile"),
        QStringLiteral("Dritte Zeile"),
        QStringLiteral("Vierte Zeile"),
        QStringLiteral("1"),
        QStringLiteral("R4711"),
        QStringLiteral("017"),
        QStringLiteral("PNA")};
    const QList<platform::ui::TextBox*> fehWarFelder {ui->txtFEHWARZeile1,
        ui->txtFEHWARZeile2,
        ui->txtFEHWARZeile3,
        ui->txtFEHWARZeile4,
        ui->txtFEHWARVorschubsteuerzeichen,
        ui->txtFEHWARKTSFehlerNummer,
        ui->txtFEHWARPos,
        ui->txtFEHWARTyp};
    ui->grdFehWar->setRow(1);
    for (int i = 0; i < fehWarFelder.size(); ++i)
        messagetest::tippen(fehWarFelder[i], fehWar1[i]);
    ui->cmdFEHWARÜbernehmen->click();
    ui->grdFehWar->setRow(3);
    messagetest::tippen(ui->txtFEHWARZeile1, QStringLiteral("Nur eine Zeile"));
    ui->cmdFEHWARÜbernehmen->click();

    meldungen.clear();
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen,
        (QStringList {QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"),
            QStringLiteral("Möchten Sie den Datensatz neu anlegen?")}));
    const qint32 nr = N::Kopf.Nummer;
    ASSERT_GT(nr, 0);
    const Variant gespeichert = gelesen(nr, "Segmente");
    const QString g = QStringLiteral("[");
    const QString e = QStringLiteral("]");
    const QStringList soll {zeile("4BGM", "BGM", 5, {{2, "50"}, {4, "10"}, {5, "02"}}),
        zeile("4D137", "DTM", 4, {{2, "137"}, {3, "20260325"}, {4, "102"}}),
        zeile("4RGAN", "RFF", 3, {{2, "AFC"}, {3, "30"}}),
        zeile("4RGVK", "RFF", 3, {{2, "AER"}, {3, "11"}}),
        zeile("4RGPE", "RFF", 3, {{2, "AFD"}, {3, "03"}}),
        zeile("4RGLN", "RFF", 3, {{2, "ACD"}, {3, "04"}}),
        zeile("4RGGG", "RFF", 3, {{2, "AFZ"}, {3, "05"}}),
        zeile("4RGDU", "RFF", 3, {{2, "GDU"}, {3, "202603241530"}}),
        zeile("4RGRN", "RFF", 3, {{2, "GRN"}, {3, "00000000000012"}}),
        zeile("4RGNR", "RFF", 3, {{2, "GNR"}, {3, "00000000000345"}}),
        g,
        zeile("4PNMS", "PNA", 19, {{2, "MS"}, {6, "510912345"}}),
        e,
        g,
        zeile("4PNMR", "PNA", 19, {{2, "MR"}, {6, "101000015"}}),
        e,
        g,
        zeile("4PNBY", "PNA", 19, {{2, "BY"}, {6, "101000026"}}),
        zeile("4CTBE", "CTA", 3, {{2, "BEA"}, {3, " Frau kühn"}}),
        zeile("4RFFI", "RFF", 3, {{2, "FI"}, {3, "AZ-KK 17"}}),
        e,
        g,
        zeile("4PNMT", "PNA", 19, {{2, "MT"}, {6, "510912345"}}),
        zeile("4CTRA", "CTA", 3, {{2, "ABT"}, {3, "0300"}}),
        zeile("4RFAE", "RFF", 3, {{2, "AES"}, {3, "Station Ost"}}),
        e,
        g,
        zeile("4PNAB", "PNA", 19, {{2, "AB"}, {6, "123456789"}}),
        zeile("4RFAB", "RFF", 3, {{2, "AHN"}, {3, "AZ-B 9"}}),
        zeile("4SPR", "SPR", 2, {{2, "2"}}),
        e,
        zeile("4FCQD", "FCA", 2, {{2, "QD"}}),
        zeile("4PNBM",
            "PNA",
            19,
            {{2, "BM"},
                {4, "A123456789"},
                {7, "108310400"},
                {9, "H"},
                {10, "1"},
                {11, "Müller"},
                {12, "2"},
                {13, "Anna"},
                {14, "A"},
                {15, "von"},
                {16, "B"},
                {17, "Dr."},
                {18, "C"},
                {19, "Schmidt"}}),
        zeile("4RFVN", "RFF", 3, {{2, "AGU"}, {3, "65170839J003"}}),
        zeile("4RFBN", "RFF", 3, {{2, "AGF"}, {3, "08"}}),
        zeile("4RFMN", "RFF", 3, {{2, "ADE"}, {3, "0042"}}),
        zeile("4RFVA", "RFF", 3, {{2, "AEN"}, {3, "AB1234567890"}}),
        zeile("4RFVS", "RFF", 3, {{2, "AEG"}, {3, "10001"}}),
        zeile("4ADR1",
            "ADR",
            10,
            {{3, "1"}, {4, "Kurweg 3"}, {7, "Hinterhaus"}, {8, "Würzburg"}, {9, "97070"}, {10, "D"}}),
        zeile("4ADR2", "ADR", 10, {{2, "2"}, {6, "Bamberg"}}),
        zeile("4D329", "DTM", 4, {{2, "329"}, {3, "19650412"}, {4, "102"}}),
        zeile("4PDI", "PDI", 3, {{2, "W"}, {3, "V"}}),
        zeile("4NAT", "NAT", 3, {{2, "2"}, {3, "D"}}),
        zeile("4NAT", "NAT", 3, {{2, "2"}, {3, "AT"}}),
        zeile("4NAT", "NAT", 3, {{2, "2"}, {3, "I"}}),
        g,
        zeile("4PRFE", "PRC", 3, {{2, "FEHWAR"}}),
        zeile("4FTFE",
            "FTX",
            13,
            {{2, "FTX"},
                {4, "1"},
                {5, "1"},
                {7, "Erste Zeile"},
                {8, "Zweite Zeile"},
                {9, "Dritte Zeile"},
                {10, "Vierte Zeile"},
                {11, "PNA"},
                {12, "017"},
                {13, "R4711"}}),
        zeile("4FTFE", "FTX", 13, {{2, "FTX"}, {4, "3"}, {7, "Nur eine Zeile"}}),
        e};
    QStringList ist;
    for (const QStringList& s : quarzeltest::flach(gespeichert))
        ist << s.join(QLatin1Char('|'));
    EXPECT_EQ(ist, soll);
    EXPECT_TRUE(platform::automation::toBoolean(gelesen(nr, "TestNachricht")));
    this->schließen();

    // Opened again, every box shows what was typed.
    öffnen(nr);
    ASSERT_TRUE(form);
    for (const auto& [name, wert] : getippt) {
        if (auto* b = box(name)) {
            EXPECT_EQ(b->Text(), wert) << name;
        }
    }
    EXPECT_EQ(ui->txtIKAbsender->Text(), QStringLiteral("510912345"));
    EXPECT_EQ(ui->txtIKEmpfänger->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtIKKostenträger->Text(), QStringLiteral("101000026"));
    EXPECT_EQ(ui->txtErstelldatumFachverfahren->Text(), QStringLiteral("20260325"));
    EXPECT_EQ(ui->txtErstelldatumFachverfahrenAnzeige->Text(), QStringLiteral("25. März 2026"));
    EXPECT_EQ(ui->chkTestNachricht->Value(), 1);
    EXPECT_EQ(N::TypKennung, QStringLiteral("MEDR05"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(r, 1), QStringList({"D", "AT", "I"}).at(r - 1));
    EXPECT_TRUE(ui->grdStaatsangehörigkeit->TextMatrix(4, 1).isEmpty());
    // The error lines fill the grid's rows in order, numbered from 1.
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(ui->grdFehWar->TextMatrix(1, c), fehWar1[c - 1]) << c;
    EXPECT_EQ(ui->grdFehWar->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(ui->grdFehWar->TextMatrix(2, 1), QStringLiteral("Nur eine Zeile"));
    EXPECT_TRUE(zeileLeerIn(ui->grdFehWar, 3));
    // Written again, an error line carries its grid row, as a number.
    const Variant wieder = form->FormfelderAuslesen();
    const Variant& fehwar = wieder.asArray().at(wieder.asArray().upperBound());
    ASSERT_TRUE(quarzeltest::istGruppe(fehwar));
    ASSERT_EQ(fehwar.asArray().upperBound(), 3);
    EXPECT_TRUE(fehwar.asArray().at(3).asArray().at(4).isNumeric());
    EXPECT_EQ(platform::automation::toLong(fehwar.asArray().at(3).asArray().at(4)), 2);
}

// What reading takes from a segment array: the structure key also as the number of its
// structure row, the patient's name parts by their places, a key only in its own place (inside
// or outside a group), an unknown key not at all.
TEST_F(Quarzel05, LesenNimmtJedenSchlüsselNurAnSeinemPlatz)
{
    öffnen(demo().vonKlinik);
    ASSERT_TRUE(form);
    const Variant gelesen = N::Kopf.Segmente;
    // Element 0 as the number of the structure row gives the same form.
    form->ObjektInitialisieren();
    N::TypKennung = QString();
    form->FormfelderFüllen(quarzeltest::mitVariantenNummern(gelesen));
    EXPECT_EQ(N::TypKennung, QStringLiteral("MEDR05"));
    vergleichen(gelesen, form->FormfelderAuslesen());

    const auto segment = [](const char* schlüssel, int letztes, std::initializer_list<std::pair<int, QString>> werte) {
        SafeArray a(0, letztes);
        for (int i = 0; i <= letztes; ++i)
            a(i) = Variant(QString());
        a(0) = Variant(QString::fromUtf8(schlüssel));
        for (const auto& [i, w] : werte)
            a(i) = Variant(w);
        return Variant(a);
    };
    const auto gruppe = [](std::initializer_list<Variant> glieder) {
        Variant g(SafeArray::of({Variant::null()}));
        for (const Variant& s : glieder)
            g.array().append(s);
        return g;
    };
    Variant s(SafeArray::of({Variant::null()}));
    // The name parts are read by their places, whatever codes stand before them.
    s.array().append(
        segment("4PNBM", 19, {{4, "KV1"}, {10, "X"}, {11, "Huber"}, {12, "1"}, {13, "Eva"}, {19, "Roth"}}));
    // Keys outside their place, and one unknown.
    s.array().append(gruppe({segment("4RGAN", 3, {{3, "30"}}), segment("4NAT", 3, {{3, "D"}})}));
    s.array().append(segment("4PNMS", 19, {{6, "510912345"}}));
    s.array().append(segment("4FTFE", 13, {{7, "außerhalb"}}));
    s.array().append(segment("4SPR", 2, {{2, "1"}}));
    s.array().append(segment("4XYZ", 3, {{3, "unbekannt"}}));
    s.array().append(gruppe({segment("4PRFE", 3, {{2, "FEHWAR"}}), segment("4BGM", 5, {{2, "50"}})}));
    form->ObjektInitialisieren();
    ui->txtIKAbsender->setText(QString());
    form->FormfelderFüllen(s);
    EXPECT_EQ(ui->txtKrankenversichertennummerPatient->Text(), QStringLiteral("KV1"));
    EXPECT_EQ(ui->txtNamePatient->Text(), QStringLiteral("Huber"));
    EXPECT_EQ(ui->txtVornamePatient->Text(), QStringLiteral("Eva"));
    EXPECT_EQ(ui->txtGeburtsnamePatient->Text(), QStringLiteral("Roth"));
    EXPECT_TRUE(ui->txtGemeldeterAnlassNachricht->Text().isEmpty());
    EXPECT_TRUE(ui->grdStaatsangehörigkeit->TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(ui->txtIKAbsender->Text().isEmpty());
    EXPECT_TRUE(ui->grdFehWar->TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(ui->txtFunktionBeauftragte->Text().isEmpty());
    EXPECT_TRUE(ui->txtAnlassNachricht->Text().isEmpty());
    // Nothing unknown reaches the message written.
    EXPECT_EQ(gliederung(form->FormfelderAuslesen()),
        QStringLiteral("4BGM 4D137 4RGAN 4RGVK 4RGPE 4RGLN 4RGDU 4RGRN 4RGNR [4PNMS] [4PNMR] [4PNBY] [4PNMT] 4FCQD "
                       "4PNBM 4D329 4PDI"));
}

// The reasons 07, 12, 51 and 52 carry no birth name: the box is emptied when the message is
// built, and neither place of the name part is written; other reasons keep it.
TEST_F(Quarzel05, VierAnlässeSchreibenKeinenGeburtsnamen)
{
    neu();
    const std::pair<const char*, bool> fälle[]
        = {{"07", false}, {"12", false}, {"51", false}, {"52", false}, {"50", true}, {"31", true}, {"", true}};
    for (const auto& [anlass, behalten] : fälle) {
        SCOPED_TRACE(anlass);
        ui->txtAnlassNachricht->setText(QString::fromUtf8(anlass));
        ui->txtGeburtsnamePatient->setText(QStringLiteral("Maier"));
        const QStringList pnbm = alle(form->FormfelderAuslesen(), QStringLiteral("4PNBM")).value(0);
        ASSERT_EQ(pnbm.size(), 20);
        EXPECT_EQ(pnbm.mid(18).join('|'), behalten ? QStringLiteral("C|Maier") : QStringLiteral("|"));
        EXPECT_EQ(ui->txtGeburtsnamePatient->Text(), behalten ? QStringLiteral("Maier") : QString());
    }
}

// The header above the tabs, shown and opened for a change: no control shown lies over another
// shown beside it, so each can be read and reached (the note's picture and label, the buttons,
// the frames and the previous system).
TEST_F(Quarzel05, ImKopfLiegtKeinSteuerelementÜberEinemAnderen)
{
    öffnen(demo().vonKlinik);
    ASSERT_TRUE(form);
    form->show();
    const auto prüfen = [this](const char* modus) {
        QCoreApplication::processEvents();
        QWidget* kopf = ui->sstBenutzer->parentWidget();
        QList<const QWidget*> gezeigt;
        for (const QObject* o : kopf->children())
            if (const auto* w = qobject_cast<const QWidget*>(o); w && w->isVisible() && w != ui->sstBenutzer
                && !qobject_cast<const QMenuBar*>(w) && !qobject_cast<const QToolBar*>(w))
                gezeigt << w;
        for (int i = 0; i < gezeigt.size(); ++i)
            for (int k = i + 1; k < gezeigt.size(); ++k)
                EXPECT_FALSE(gezeigt[i]->geometry().intersects(gezeigt[k]->geometry()))
                    << modus << ": " << gezeigt[i]->objectName().toStdString() << " and "
                    << gezeigt[k]->objectName().toStdString();
    };
    prüfen("shown");
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    prüfen("changed");
}

TEST_F(Quarzel05, GeändertGespeichertZeigtDenNeuenTitel)
{
    geändertGespeichert(demo().vonKlinik);
}

TEST_F(Quarzel05, DasLeereFormularUndSeineRänder)
{
    neu();
    EXPECT_EQ(ui->txtIKAbsender->Text(), QStringLiteral("510912345"));
    ui->txtIKAbsender->setText(QString());
    EXPECT_EQ(gliederung(form->FormfelderAuslesen()),
        QStringLiteral("4BGM 4D137 4RGAN 4RGVK 4RGPE 4RGLN 4RGDU 4RGRN 4RGNR [4PNMS] [4PNMR] [4PNBY] [4PNMT] 4FCQD "
                       "4PNBM 4D329 4PDI"));
    // Reason 51 writes no birth name, 50 keeps it.
    ui->txtGeburtsnamePatient->setText(QStringLiteral("Maier"));
    ui->txtAnlassNachricht->setText(QStringLiteral("50"));
    EXPECT_EQ(alle(form->FormfelderAuslesen(), QStringLiteral("4PNBM")).value(0).mid(18).join('|'),
        QStringLiteral("C|Maier"));
    ui->txtAnlassNachricht->setText(QStringLiteral("51"));
    const QStringList pnbm = alle(form->FormfelderAuslesen(), QStringLiteral("4PNBM")).value(0);
    ASSERT_EQ(pnbm.size(), 20);
    EXPECT_EQ(pnbm.mid(18).join('|'), QStringLiteral("|"));
    EXPECT_TRUE(ui->txtGeburtsnamePatient->Text().isEmpty());
    // The function alone brings the office's group with an empty IK.
    ui->txtFunktionBeauftragte->setText(QStringLiteral("1"));
    ui->txtWohnortPatient->setText(QStringLiteral("Würzburg"));
    Variant s = form->FormfelderAuslesen();
    EXPECT_TRUE(gliederung(s).contains(QStringLiteral("[4PNMT] [4PNAB 4SPR] 4FCQD"))) << gliederung(s).toStdString();
    EXPECT_EQ(alle(s, QStringLiteral("4PNAB")).value(0).value(6), QString());
    EXPECT_EQ(alle(s, QStringLiteral("4ADR1")).value(0).mid(3, 2).join('|'), QStringLiteral("1|"));
    // Nationalities A, empty, B and errors in rows 2 and 4 only: every filled row is written.
    ui->grdStaatsangehörigkeit->setTextMatrix(1, 1, QStringLiteral("A"));
    ui->grdStaatsangehörigkeit->setTextMatrix(3, 1, QStringLiteral("B"));
    fehWar(2, QStringLiteral("zwei"));
    fehWar(4, QStringLiteral("vier"));
    s = form->FormfelderAuslesen();
    EXPECT_EQ(alle(s, QStringLiteral("4NAT")).size(), 2);
    const QList<QStringList> ftfe = alle(s, QStringLiteral("4FTFE"));
    ASSERT_EQ(ftfe.size(), 2);
    EXPECT_EQ(ftfe[0].value(4), QStringLiteral("2"));
    EXPECT_EQ(ftfe[1].value(4), QStringLiteral("4"));
    EXPECT_EQ(ftfe[1].value(7), QStringLiteral("vier"));
    EXPECT_EQ(alle(s, QStringLiteral("4PRFE")).size(), 1);
    EXPECT_TRUE(N::Kopf.Fehler.isArray());
}

TEST_F(Quarzel05, ElfFehlerzeilenUndZehnStaatsangehörigkeitenBleibenErhalten)
{
    neu();
    Variant s = form->FormfelderAuslesen();
    Variant gruppe(SafeArray::of(
        {Variant::null(), Variant(SafeArray::of({Variant("4PRFE"), Variant("PRC"), Variant("FEHWAR"), Variant("")}))}));
    for (int i = 1; i <= 11; ++i) {
        SafeArray f(0, 13);
        for (int e = 0; e <= 13; ++e)
            f(e) = Variant(QString());
        f(0) = Variant("4FTFE");
        f(1) = Variant("FTX");
        f(2) = Variant("FTX");
        f(4) = Variant(i);
        f(7) = Variant(QStringLiteral("Zeile %1").arg(i));
        gruppe.array().append(Variant(f));
    }
    s.array().append(gruppe);
    for (int i = 1; i <= 10; ++i) {
        SafeArray n(0, 3);
        n(0) = Variant("4NAT");
        n(1) = Variant("NAT");
        n(2) = Variant("2");
        n(3) = Variant(QStringLiteral("N%1").arg(i));
        s.array().append(Variant(n));
    }
    form->ObjektInitialisieren();
    form->FormfelderFüllen(s);
    EXPECT_EQ(ui->grdFehWar->Rows(), 12);
    EXPECT_EQ(ui->grdFehWar->TextMatrix(11, 1), QStringLiteral("Zeile 11"));
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(10, 1), QStringLiteral("N10"));
    const Variant zurück = form->FormfelderAuslesen();
    EXPECT_EQ(alle(zurück, QStringLiteral("4FTFE")).size(), 11);
    EXPECT_EQ(alle(zurück, QStringLiteral("4NAT")).size(), 10);
    // A nationality added to a full grid gets a row of its own.
    form->ObjektInitialisieren();
    for (int i = 1; i <= 10; ++i) {
        ui->txtStaatsangehörigkeit->setText(QStringLiteral("X%1").arg(i));
        ui->cmdStaatsangehörigkeit->click();
    }
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(9, 1), QStringLiteral("X9"));
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(10, 1), QStringLiteral("X10"));
}

TEST_F(Quarzel05, DieEditorenÄndernLöschenUndRücken)
{
    neu();
    // An empty row double-clicked stays in add mode.
    ui->grdFehWar->setRow(1);
    Q_EMIT ui->grdFehWar->DblClick();
    EXPECT_EQ(ui->cmdFEHWARÜbernehmen->Caption(), QStringLiteral("&Übernehmen"));
    ui->txtFEHWARZeile1->setText(QStringLiteral("eins"));
    ui->cmdFEHWARÜbernehmen->click();
    EXPECT_EQ(ui->grdFehWar->TextMatrix(1, 1), QStringLiteral("eins"));
    fehWar(2, QStringLiteral("zwei"));
    fehWar(3, QStringLiteral("drei"));
    // Row 2 changed: the caption returns to add mode and the fields are emptied.
    ui->grdFehWar->setRow(2);
    Q_EMIT ui->grdFehWar->DblClick();
    EXPECT_EQ(ui->cmdFEHWARÜbernehmen->Caption(), QStringLiteral("&Ändern"));
    EXPECT_EQ(ui->txtFEHWARZeile1->Text(), QStringLiteral("zwei"));
    ui->txtFEHWARPos->setText(QStringLiteral("7"));
    ui->cmdFEHWARÜbernehmen->click();
    EXPECT_EQ(ui->grdFehWar->TextMatrix(2, 7), QStringLiteral("7"));
    EXPECT_EQ(ui->cmdFEHWARÜbernehmen->Caption(), QStringLiteral("&Übernehmen"));
    EXPECT_TRUE(ui->txtFEHWARZeile1->Text().isEmpty());
    // Row 1 deleted: the rows move up, the grid keeps ten data rows.
    ui->grdFehWar->setRow(1);
    ui->cmdFEHWARLöschen->click();
    EXPECT_EQ(ui->grdFehWar->TextMatrix(1, 1), QStringLiteral("zwei"));
    EXPECT_EQ(ui->grdFehWar->TextMatrix(2, 1), QStringLiteral("drei"));
    EXPECT_EQ(ui->grdFehWar->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(ui->grdFehWar->Rows(), 11);
    // Nationalities D, empty, A with row 1 current: the delete leaves A in row 1 alone.
    ui->grdStaatsangehörigkeit->setTextMatrix(1, 1, QStringLiteral("D"));
    ui->grdStaatsangehörigkeit->setTextMatrix(3, 1, QStringLiteral("A"));
    ui->grdStaatsangehörigkeit->setRow(1);
    ui->cmdStaatsangehörigkeitLöschen->click();
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(1, 1), QStringLiteral("A"));
    EXPECT_TRUE(ui->grdStaatsangehörigkeit->TextMatrix(2, 1).isEmpty());
    EXPECT_EQ(ui->grdStaatsangehörigkeit->Rows(), 10);
    // A click on a filled cell changes it in place.
    ui->grdStaatsangehörigkeit->setRow(1);
    Q_EMIT ui->grdStaatsangehörigkeit->Click();
    EXPECT_EQ(ui->txtStaatsangehörigkeit->Text(), QStringLiteral("A"));
    EXPECT_EQ(ui->cmdStaatsangehörigkeit->Caption(), QStringLiteral("&Ändern"));
    ui->txtStaatsangehörigkeit->setText(QStringLiteral("AT"));
    ui->cmdStaatsangehörigkeit->click();
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(1, 1), QStringLiteral("AT"));
    EXPECT_TRUE(ui->txtStaatsangehörigkeit->Text().isEmpty());
}

// Alt+Ö on the errors-and-warnings tab deletes the current row and leaves the focus on the delete
// button; on the messages tab it does nothing. Nine nationalities: a further one gets a row of its
// own, the ninth is not overwritten.
TEST_F(Quarzel05, AltÖLöschtAufDemGezeigtenReiterUndNeunteStaatsangehörigkeitBleibt)
{
    neu();
    form->show();
    form->activateWindow();
    fehWar(1, QStringLiteral("eins"));
    fehWar(2, QStringLiteral("zwei"));
    ui->sstBenutzer->setTab(5);
    ui->grdFehWar->setRow(1);
    auto altÖ = [this] {
        QKeyEvent runter(QEvent::KeyPress, Qt::Key_Odiaeresis, Qt::AltModifier, QStringLiteral("ö"));
        QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_Odiaeresis, Qt::AltModifier, QStringLiteral("ö"));
        QCoreApplication::sendEvent(ui->txtFEHWARZeile1->editor(), &runter);
        QCoreApplication::sendEvent(ui->txtFEHWARZeile1->editor(), &hoch);
    };
    altÖ();
    EXPECT_EQ(ui->grdFehWar->TextMatrix(1, 1), QStringLiteral("eins")) << "nothing on another tab";
    ui->sstBenutzer->setTab(2);
    QCoreApplication::processEvents();
    ui->grdFehWar->setRow(1);
    altÖ();
    EXPECT_EQ(ui->grdFehWar->TextMatrix(1, 1), QStringLiteral("zwei"));
    EXPECT_EQ(form->focusWidget(), ui->cmdFEHWARLöschen);

    for (int r = 1; r <= 9; ++r)
        ui->grdStaatsangehörigkeit->setTextMatrix(r, 1, QStringLiteral("D%1").arg(r));
    ui->txtStaatsangehörigkeit->setText(QStringLiteral("AT"));
    ui->cmdStaatsangehörigkeit->click();
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(9, 1), QStringLiteral("D9"));
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(10, 1), QStringLiteral("AT"));
}

TEST_F(Quarzel05, DieBestätigungDerKasseZeigtIhrenTextUndLiestIhreDateiEin)
{
    const auto d = demo();
    ASSERT_GT(d.datei, 0);
    öffnen(d.vonKasse);
    ASSERT_TRUE(form);
    EXPECT_FALSE(ui->cmdEinlesen->isHidden());
    EXPECT_TRUE(ui->txtTexte->Text().startsWith(QStringLiteral("UNB+"))) << ui->txtTexte->Text().toStdString();
    EXPECT_EQ(form->Übertragungsdatei(), d.datei);
    knopf(QStringLiteral("Ändern"));
    // What the box shows is not what is read in: the server reads the file's own text.
    ui->txtTexte->setText(QStringLiteral("UNB+UNOC:3+101000015+510912345'"));
    const qint32 vorher
        = zählen(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'MEDR05'"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdEinlesen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Einlesen wurde ausgeführt")})
        << meldungen.join('\n').toStdString();
    EXPECT_EQ(zählen(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'MEDR05'")),
        vorher + 2);
    // Both come from the payer and go to the clinic (a faulty one would go to no one).
    EXPECT_EQ(zählen(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'MEDR05' "
                                    "AND \"Nummer\" > ? AND \"Herkunft\" = 'KK'"),
                  {qlonglong(d.vonKlinik)}),
        2);
    EXPECT_EQ(zählen(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'MEDR05' "
                                    "AND \"Nummer\" > ? AND \"Empfänger\" = 'KH'"),
                  {qlonglong(d.vonKlinik)}),
        2);
    this->schließen();
    // A user who may not change messages reads nothing in.
    öffnen(d.vonKasse, QStringLiteral("Service"));
    ASSERT_TRUE(form);
    ASSERT_FALSE(ui->cmdEinlesen->isHidden()) << meldungen.join('\n').toStdString();
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdEinlesen->click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Das Einlesen ist fehlgeschlagen: Keine Berechtigung, Nachrichten zu ändern.")});
    EXPECT_EQ(zählen(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'MEDR05'")),
        vorher + 2);
}

TEST_F(Quarzel05, EinNeuerAnfangVergisstDateiUndDokumentwert)
{
    öffnen(demo().vonKasse);
    ASSERT_TRUE(form);
    EXPECT_GT(form->Übertragungsdatei(), 0);
    form->ObjektInitialisieren();
    EXPECT_EQ(form->Übertragungsdatei(), 0);
    EXPECT_TRUE(form->Dokumentwert().isEmpty());
    EXPECT_TRUE(ui->cmdEinlesen->isHidden());
    EXPECT_TRUE(ui->txtTexte->Text().isEmpty());
}

TEST_F(Quarzel05, DatumKlinikUndF3)
{
    neu();
    // The creation date typed in short, and picked.
    ui->txtErstelldatumFachverfahrenAnzeige->setText(QStringLiteral("T+1"));
    int enter = platform::ui::KeyCode::Return;
    ui->txtErstelldatumFachverfahrenAnzeige->raiseKeyPress(enter);
    EXPECT_EQ(
        ui->txtErstelldatumFachverfahren->Text(), QDate::currentDate().addDays(1).toString(QStringLiteral("yyyyMMdd")));
    ui->dtpDatumsBox_0->setDate(QDate(2026, 3, 25));
    EXPECT_EQ(ui->txtErstelldatumFachverfahrenAnzeige->Text(), QStringLiteral("25.03.2026"));
    EXPECT_EQ(ui->txtErstelldatumFachverfahren->Text(), QStringLiteral("20260325"));
    // Left, the box shows the day written out, whole, and the message keeps the day.
    Q_EMIT ui->txtErstelldatumFachverfahrenAnzeige->LostFocus();
    EXPECT_EQ(ui->txtErstelldatumFachverfahrenAnzeige->Text(), QStringLiteral("25. März 2026"));
    EXPECT_EQ(ui->txtErstelldatumFachverfahren->Text(), QStringLiteral("20260325"));
    // The ninth digit of a known clinic shows its address; one less empties it.
    ui->txtIKKlinik->setText(QStringLiteral("510912345"));
    EXPECT_EQ(ui->txtOrtBehandlungsstätte->Text(), QStringLiteral("Bad Kissingen"));
    ui->txtIKKlinik->setText(QStringLiteral("51091234"));
    EXPECT_TRUE(ui->txtBehandlungsstätte->Text().isEmpty());
    // F3 on the last error row goes to row 1.
    ui->grdFehler->setRows(3);
    for (int r = 1; r <= 2; ++r)
        ui->grdFehler->setTextMatrix(r, 1, QStringLiteral("NAT"));
    ui->grdFehler->setRow(2);
    ui->sstBenutzer->setTab(2);
    ui->txtFEHWARZeile1->setText(QStringLiteral("per F3"));
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(ui->txtTabStopper1, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 1);
    // The errors-and-warnings fields were taken over first.
    EXPECT_EQ(ui->grdFehWar->TextMatrix(1, 1), QStringLiteral("per F3"));
    // Held down, F3 moves once.
    QCoreApplication::sendEvent(ui->txtTabStopper1, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 1);
    QCoreApplication::sendEvent(ui->txtTabStopper1, &hoch);
    QCoreApplication::sendEvent(ui->txtTabStopper1, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 2);
    QCoreApplication::sendEvent(ui->txtTabStopper1, &hoch);
    bild(QStringLiteral("quarzel05_neu"));
}

// The previous system a message came from is shown, chosen while it is changed, and kept.
TEST_F(Quarzel05, VorsystemWirdGezeigtGewähltUndGespeichert)
{
    vorsystemGewähltUndGespeichert("MEDR05%");
}

// The note to the message: the toolbar shows its frame, its save stores the note and the
// processing status, and the note picture and its hint show it.
TEST_F(Quarzel05, NotizWirdGespeichertUndImHinweisGezeigt)
{
    notizGespeichertUndImHinweis(demo().vonKlinik);
}

} // namespace

namespace
{

class Quarzel05Demo : public quarzeltest::QuarzelDemoTest<quarzel05::frmDialog, Ui::frmDialog>
{
};

// Every demo message opened reads back what it holds and fills the fields its check requires.
TEST_P(Quarzel05Demo, JedeNachrichtDerDemoZeigtWasSieHält)
{
    demoNachrichtenZeigenWasSieHalten("MEDR05%");
}

// Every key a message holds is shown with its name.
TEST_P(Quarzel05Demo, JederSchlüsselTrägtSeinenNamen)
{
    demoSchlüsselBenannt("MEDR05%");
}

// Every date a message holds is shown written out, as a date typed and left is.
TEST_P(Quarzel05Demo, JedesGeleseneDatumStehtAusgeschrieben)
{
    demoDatenStehenAusgeschrieben("MEDR05%");
}

TEST_P(Quarzel05Demo, JedeFehlermeldungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("MEDR05%");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(Quarzel05Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"MEDR05%"}, QStringLiteral("confirmation"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(Quarzel05Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR05%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(Quarzel05Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR05%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(Quarzel05Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR05%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(Quarzel05Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR05%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(Quarzel05Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR05%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, Quarzel05Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace

namespace
{

// Shown, the message's fields and editors are locked and the bound-message list is at hand;
// opened for a change, the reverse.
TEST_F(Quarzel05, ÖffnenUndSchließenSchaltenFelderUndNachrichtenliste)
{
    const auto d = demo();
    öffnen(d.vonKlinik);
    ASSERT_TRUE(form);
    const auto prüfen = [this](bool offen) {
        EXPECT_EQ(ui->grdNachrichten->isEnabled(), !offen);
        EXPECT_EQ(ui->txtTabStopper1->isEnabled(), !offen);
        EXPECT_EQ(ui->txtTexte->Locked(), !offen);
        EXPECT_EQ(ui->frmFehWar->isEnabled(), offen);
        EXPECT_EQ(ui->chkTestNachricht->isEnabled(), offen);
    };
    prüfen(false);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    prüfen(true);
    // Back to the display, the changes discarded.
    antworten = {A::Ja};
    knopf(QStringLiteral("Anzeigen"));
    EXPECT_TRUE(antworten.empty());
    prüfen(false);
}

} // namespace
