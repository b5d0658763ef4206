// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel04 started headless against the stand-in's rehabilitation clinic demo: the demo's
// invoices and payments read and read out again, saved and read back, the segments a form gives
// per reason, the fee grids and their editors, the amount boxes under two locales, the check
// before saving, the error positions and F3.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/invoice/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/oa_date.h"
#include "platform/server/demo_reha.h"
#include "platform/ui/form.h"
#include "platform/ui/key_codes.h"

#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
using quarzeltest::alle;
using quarzeltest::gliederung;

class Quarzel04 : public quarzeltest::QuarzelTest<quarzel04::frmDialog, Ui::frmDialog>
{
protected:
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        QuarzelTest::TearDown();
    }
    platform::server::RehaRechnungenDemo demo() const
    {
        return platform::server::rehaRechnungenNummern(platform::server::Server::instanz().db());
    }
    void neu(const QString& anlass)
    {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:") + anlass + QStringLiteral(" IKKH510912345"));
        ASSERT_TRUE(form) << meldungen.join(QLatin1Char('\n')).toStdString();
    }
    void taste(platform::ui::TextBox* feld, QChar zeichen)
    {
        int t = zeichen.unicode();
        feld->raiseKeyPress(t);
        if (t != 0)
            feld->setText(feld->Text() + QChar(t));
    }
    /// Opens a stored message in the mode Ändern, saves it without the check and gives the
    /// segments stored before and after.
    std::pair<Variant, Variant> speichern(qint32 nr)
    {
        öffnen(nr);
        if (!form)
            return {};
        const Variant vorher = gelesen(nr, "Segmente");
        knopf(QStringLiteral("Ändern"));
        EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
        const Variant nachher = gelesen(nr, "Segmente");
        // The save took place: the message carries the user who changed it.
        EXPECT_EQ(platform::automation::toText(gelesen(nr, "Benutzer")), QStringLiteral("ADMIN"))
            << meldungen.join(QLatin1Char('\n')).toStdString();
        this->schließen();
        return {vorher, nachher};
    }

    platform::ui::TextBox* steuer(const QString& name, int index)
    {
        return form->findChild<platform::ui::TextBox*>(QStringLiteral("%1_%2").arg(name).arg(index));
    }

    QLocale m_locale;
};

TEST_F(Quarzel04, DieDemoNachrichtenKommenUnverändertWiederHeraus)
{
    const auto d = demo();
    for (const char* v : {"MEDR04-30a", "MEDR04-60a", "MEDR04-31a", "MEDR04-61a"}) {
        SCOPED_TRACE(v);
        const qint32 nr = d.nummer(QString::fromUtf8(v));
        ASSERT_GT(nr, 0);
        öffnen(nr);
        ASSERT_TRUE(form);
        EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
        EXPECT_TRUE(meldungen.filter(QStringLiteral("unbekannt")).isEmpty()) << meldungen.join('\n').toStdString();
        vergleichen(N::Kopf.Segmente, form->FormfelderAuslesen());
        // Reading the message changed nothing of it: a second read-out gives the same.
        vergleichen(N::Kopf.Segmente, form->FormfelderAuslesen());
        this->schließen();
    }
}

TEST_F(Quarzel04, DieZahlungZeigtIhreEntgelteInFolgendenZeilen)
{
    öffnen(demo().nummer(QStringLiteral("MEDR04-61a")));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), QStringLiteral("61"));
    EXPECT_EQ(ui->txtRechnungsnummer->Text(), QStringLiteral("RE-2026-0102"));
    EXPECT_EQ(ui->txtIKAbsender->Text(), QStringLiteral("980000004"));
    EXPECT_EQ(ui->txtBehandlungsstätte->Text(), QStringLiteral("Rehaklinik Am Kurpark"));
    EXPECT_EQ(ui->txtOrtBehandlungsstätte->Text(), QStringLiteral("Bad Kissingen"));
    EXPECT_FALSE(ui->frmBeauftragteStelle->isHidden());
    EXPECT_EQ(ui->txtBeauftragteStelle->Text(), QStringLiteral("980000012"));
    EXPECT_EQ(ui->txtREC_0->Text(), QStringLiteral("RE-2026-0102"));
    EXPECT_EQ(ui->txtAnzeigeDatum_6->Text(), QStringLiteral("18. März 2026"));
    EXPECT_EQ(ui->txtREC_9->Text(), QStringLiteral("2900,00"));
    EXPECT_EQ(ui->cmbAuswahl_17->Text(), QStringLiteral("1; Anschlussrehabilitation befürwortet"));
    // Three invoice fee rows in rows 1 to 3, the payment's one in row 1 of its grid.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(ui->grdENT_0->TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(ui->grdENT_0->TextMatrix(r, 1), QStringLiteral("%1").arg(53000000 + r - 1, 8, 10, QLatin1Char('0')));
    }
    EXPECT_TRUE(ui->grdENT_0->TextMatrix(4, 1).isEmpty());
    EXPECT_EQ(ui->grdENT_0->Rows(), 31);
    EXPECT_EQ(ui->grdENT_1->TextMatrix(1, 2), QStringLiteral("980,00"));
    EXPECT_TRUE(ui->grdENT_1->TextMatrix(2, 1).isEmpty());
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" ; AufnahmeNr.: R-2026-0815")))
        << form->windowTitle().toStdString();
    for (int t = 0; t <= 5; ++t) {
        ui->sstBenutzer->setTab(t);
        bild(QStringLiteral("quarzel04_61a_%1").arg(t));
    }
}

TEST_F(Quarzel04, DerErstellendeBenutzerStehtMitSeinerBeschriftung)
{
    öffnen(demo().nummer(QStringLiteral("MEDR04-61a")));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->lblNameBenutzer->Caption(), QStringLiteral("Erstellt durch Benutzer:"));
    EXPECT_GE(ui->lblNameBenutzer->width(),
        ui->lblNameBenutzer->fontMetrics().horizontalAdvance(ui->lblNameBenutzer->Caption()));
    EXPECT_LE(ui->lblNameBenutzer->geometry().right(), ui->txtNameBenutzer->geometry().left());
    EXPECT_FALSE(ui->txtNameBenutzer->Text().isEmpty());
}

TEST_F(Quarzel04, FelderTragenIhreBeschriftungGanzVorSich)
{
    öffnen(demo().nummer(QStringLiteral("MEDR04-61a")));
    ASSERT_TRUE(form);
    struct Fall
    {
        platform::ui::Label* beschriftung;
        const char* text;
        QWidget* feld;
    };
    const Fall fälle[] {{ui->lblQ_113, "Vers.Nr Anspruchsberechtigter", ui->txtVersicherungsnummerAB},
        {ui->lblQ_114, "Vers-Status KV-Karte", ui->txtVersichertenstatusKVKarte},
        {ui->lblQ_115, "KrankenversichertenNr.", ui->txtKrankenversichertennummerPatient},
        {ui->lblQ_116, "IK zur KV-Nummer", ui->txtIKKrankenversichertennummerPatient},
        {ui->lblQ_127, "Postleitzahl/Wohnort", ui->txtPostleitzahlPatient},
        {ui->lblQ_173, "Zuzahlungskennzeichen", ui->cmbAuswahl_16}};
    for (const Fall& f : fälle) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(f.beschriftung->Caption(), text);
        EXPECT_GE(f.beschriftung->width(), f.beschriftung->fontMetrics().horizontalAdvance(text)) << f.text;
        EXPECT_LE(f.beschriftung->geometry().right(), f.feld->geometry().left()) << f.text;
        EXPECT_LE(f.feld->geometry().right(), f.feld->parentWidget()->width()) << f.text;
    }
}

TEST_F(Quarzel04, GespeicherteNachrichtenBehaltenIhreEntgeltzeilen)
{
    const auto d = demo();
    for (const char* v : {"MEDR04-30a", "MEDR04-31a", "MEDR04-61a"}) {
        SCOPED_TRACE(v);
        const qint32 nr = d.nummer(QString::fromUtf8(v));
        // Saved twice: the fee rows neither move nor multiply.
        const auto [vorher, einmal] = speichern(nr);
        vergleichen(vorher, einmal);
        const auto [zweitVorher, zweimal] = speichern(nr);
        vergleichen(vorher, zweimal);
        EXPECT_GT(alle(zweimal, QStringLiteral("4ENT")).size() + alle(zweimal, QStringLiteral("4CENT")).size(), 0);
        EXPECT_TRUE(meldungen.filter(QStringLiteral("Fehler")).isEmpty()) << meldungen.join('\n').toStdString();
    }
}

// A changed message keeps the date it was created with; the time of the change is new.
TEST_F(Quarzel04, ÄndernBehältDasNachrichtendatumUndSetztDieÄnderungszeit)
{
    const qint32 nr = demo().nummer(QStringLiteral("MEDR04-30a"));
    öffnen(nr);
    ASSERT_TRUE(form);
    const Variant datumVorher = gelesen(nr, "NachrichtDatum");
    const Variant geändertVorher = gelesen(nr, "Manipuliert");
    ASSERT_TRUE(datumVorher.isDate());
    this->schließen();
    const double vorher = platform::automation::toOADate(QDateTime::currentDateTime());
    speichern(nr);
    öffnen(nr);
    ASSERT_TRUE(form);
    EXPECT_EQ(gelesen(nr, "NachrichtDatum").asDate(), datumVorher.asDate());
    const Variant geändert = gelesen(nr, "Manipuliert");
    ASSERT_TRUE(geändert.isDate());
    EXPECT_GE(geändert.asDate() + 1.0 / 86400, vorher);
    EXPECT_NE(geändert.asDate(), geändertVorher.isDate() ? geändertVorher.asDate() : 0.0);
}

TEST_F(Quarzel04, GeändertGespeichertZeigtDenNeuenTitel)
{
    geändertGespeichert(demo().nummer(QStringLiteral("MEDR04-61a")));
}

TEST_F(Quarzel04, LesenErfindetKeineDatenUndKeineLaufendeNummer)
{
    Variant s = platform::server::rehaZahlungVoll(1, 1, 1);
    // The stored message has neither dates nor a running number.
    for (qint32 i = 1; i <= s.asArray().upperBound(); ++i) {
        const QString k = framework::message::ElementText(s.asArray().at(i), 0);
        if (k == QLatin1String("4D137") || k == QLatin1String("4D003") || k == QLatin1String("4RFNG")) {
            Variant e = s.asArray().at(i);
            e.array()(3) = Variant(QString());
            s.array().set(i, e);
        }
    }
    const qint32 nr = platform::server::rehaNachrichtAnlegen(
        platform::server::Server::instanz().db(), QStringLiteral("MEDR04-31a"), QStringLiteral("M"), 0, 0, s);
    öffnen(nr);
    ASSERT_TRUE(form);
    EXPECT_TRUE(ui->txtErstelldatumFachverfahren->Text().isEmpty());
    EXPECT_TRUE(ui->txtRechnungsdatum->Text().isEmpty());
    EXPECT_TRUE(ui->txtLaufendeNummer->Text().isEmpty());
    vergleichen(s, form->FormfelderAuslesen());
    // The presets belong to the check of the message: it fills them.
    knopf(QStringLiteral("Ändern"));
    // The check's result is not stored here: its question answered No.
    meldungen.clear();
    antworten = {A::Nein};
    form->ObjektPrüfenExtern(false, false);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Vorprüfung beendet: Nachricht OK !!!\r\n\r\nPrüfergebnis in Datenbank "
                                    "speichern?\r\n\r\nWenn 'Nein', werden Status/Richtung zurückgesetzt!")});
    const QString heute = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_EQ(ui->txtErstelldatumFachverfahren->Text(), heute);
    EXPECT_EQ(ui->txtRechnungsdatum->Text(), heute);
    EXPECT_EQ(ui->txtLaufendeNummer->Text(), QStringLiteral("01"));
    EXPECT_EQ(ui->txtAnzeigeDatum_3->Text(), QLocale().toString(QDate::currentDate(), QStringLiteral("dd. MMMM yyyy")));
}

TEST_F(Quarzel04, BeträgeTragenEinKommaUnterJedemGebietsschema)
{
    for (const char* gebiet : {"de_DE", "en_US"}) {
        SCOPED_TRACE(gebiet);
        QLocale::setDefault(QLocale(QString::fromUtf8(gebiet)));
        neu(QStringLiteral("30"));
        auto* betrag = ui->txtRechnungsbetrag;
        for (const QChar c : QStringLiteral("12.5"))
            taste(betrag, c);
        EXPECT_EQ(betrag->Text(), QStringLiteral("12,5"));
        // A second separator is dropped.
        taste(betrag, QLatin1Char(','));
        taste(betrag, QLatin1Char('.'));
        EXPECT_EQ(betrag->Text(), QStringLiteral("12,5"));
        Q_EMIT betrag->LostFocus();
        EXPECT_EQ(betrag->Text(), QStringLiteral("12,50"));
        EXPECT_EQ(ui->cmbAuswahl_12->Text(), QStringLiteral("EUR; Euro"));
        EXPECT_EQ(ui->txtWährungRechnugsbetrag->Text(), QStringLiteral("EUR"));
        EXPECT_EQ(ui->sstBenutzer->Tab(), 2);
        // A number typed with a point in another box is written with the comma as well.
        ui->txtZuzahlungGesamt->setText(QStringLiteral("123.5"));
        Q_EMIT ui->txtZuzahlungGesamt->LostFocus();
        EXPECT_EQ(ui->txtZuzahlungGesamt->Text(), QStringLiteral("123,50"));
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(alle(s, QStringLiteral("4M039")).value(0).mid(3).join('|'), QStringLiteral("12,50|EUR"));
        EXPECT_EQ(alle(s, QStringLiteral("4M204")).value(0).mid(3).join('|'), QStringLiteral("123,50|EUR"));
        // Emptied, the amount takes its currency back to "<keine Auswahl>".
        betrag->setText(QString());
        Q_EMIT betrag->LostFocus();
        EXPECT_EQ(ui->cmbAuswahl_12->ListIndex(), 0);
        EXPECT_TRUE(ui->txtWährungRechnugsbetrag->Text().isEmpty());
        this->schließen();
    }
    EXPECT_EQ(quarzel04::frmDialog::BetragText(QStringLiteral("  ")), QString());
    EXPECT_EQ(quarzel04::frmDialog::BetragText(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(quarzel04::frmDialog::BetragText(QStringLiteral("7")), QStringLiteral("7,00"));
}

TEST_F(Quarzel04, JedeGefüllteEntgeltzeileWirdGeschrieben)
{
    neu(QStringLiteral("30"));
    // Row 1 through the editor, row 2 holds its amount alone, row 3 is empty, row 4 filled.
    ui->txtKlassenspezifischeEntgeltart->setText(QStringLiteral("01"));
    ui->txtEntgeltart->setText(QStringLiteral("53000000"));
    ui->txtEntgeltanzahl->setText(QStringLiteral("21"));
    ui->txtAnzeigeDatum_4->setText(QStringLiteral("19.02.2026"));
    ui->txtAnzeigeDatum_5->setText(QStringLiteral("12.03.2026"));
    ui->txtEntgeltbetrag->setText(QStringLiteral("140"));
    Q_EMIT ui->txtEntgeltbetrag->LostFocus();
    ui->cmdEntgelt->click();
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(1, 6), QStringLiteral("20260219"));
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(1, 8), QStringLiteral("140,00"));
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(1, 9), QStringLiteral("EUR"));
    EXPECT_TRUE(ui->txtEntgeltart->Text().isEmpty());
    EXPECT_EQ(ui->cmbAuswahl_8->ListIndex(), 0);
    ui->grdEntgelt->setTextMatrix(2, 8, QStringLiteral("12,50"));
    ui->grdEntgelt->setTextMatrix(4, 2, QStringLiteral("53000004"));
    // A fee row typed but not taken over is not part of the message.
    ui->txtEntgeltart->setText(QStringLiteral("99999999"));
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(alle(s, QStringLiteral("4CENT")).size(), 3);
    EXPECT_EQ(alle(s, QStringLiteral("4D263")).value(0).value(3), QStringLiteral("2026021920260312"));
    EXPECT_EQ(alle(s, QStringLiteral("4M146")).size(), 2);
    EXPECT_EQ(alle(s, QStringLiteral("4M146")).value(1).value(3), QStringLiteral("12,50"));
    EXPECT_TRUE(ui->txtEntgeltart->Text().isEmpty());
    // Loaded into the editor and taken over empty, the row goes and the later ones move up.
    ui->grdEntgelt->setRow(1);
    Q_EMIT ui->grdEntgelt->DblClick();
    EXPECT_EQ(ui->txtEntgeltart->Text(), QStringLiteral("53000000"));
    EXPECT_EQ(ui->txtAnzeigeDatum_4->Text(), QStringLiteral("19. Februar 2026"));
    EXPECT_EQ(ui->cmbAuswahl_8->Text(), QStringLiteral("EUR; Euro"));
    EXPECT_EQ(ui->cmdEntgelt->Caption(), QStringLiteral("&ändern"));
    for (QWidget* w : {static_cast<QWidget*>(ui->txtKlassenspezifischeEntgeltart),
             static_cast<QWidget*>(ui->txtEntgeltart),
             static_cast<QWidget*>(ui->txtEntgeltanzahl),
             static_cast<QWidget*>(ui->txtAbrechnungVonBis_0),
             static_cast<QWidget*>(ui->txtAbrechnungVonBis_1),
             static_cast<QWidget*>(ui->txtEntgeltbetrag),
             static_cast<QWidget*>(ui->txtWährungEntgeltbetrag)})
        qobject_cast<platform::ui::TextBox*>(w)->setText(QString());
    ui->cmdEntgelt->click();
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(1, 8), QStringLiteral("12,50"));
}

TEST_F(Quarzel04, DieEntgelteDerZahlungWerdenGeändertUndGelöscht)
{
    neu(QStringLiteral("31"));
    const auto eintragen = [this](int i, const QString& schlüssel) {
        steuer(QStringLiteral("txtENT"), 6 * i)->setText(schlüssel);
        steuer(QStringLiteral("txtENT"), 6 * i + 1)->setText(QStringLiteral("10,00"));
        form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdENTÜbernehmen_%1").arg(i))->click();
    };
    eintragen(0, QStringLiteral("A1"));
    eintragen(0, QStringLiteral("A2"));
    eintragen(1, QStringLiteral("B1"));
    // The second row follows the first.
    EXPECT_EQ(ui->grdENT_0->TextMatrix(2, 1), QStringLiteral("A2"));
    EXPECT_EQ(ui->grdENT_0->Rows(), 31);
    // Changed: double-click row 2, edit, take over.
    ui->grdENT_0->setRow(2);
    Q_EMIT ui->grdENT_0->DblClick();
    EXPECT_EQ(ui->txtENT_0->Text(), QStringLiteral("A2"));
    // Deleting while a row is in the editor is refused.
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdENTLöschen_0->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!")});
    ui->txtENT_0->setText(QStringLiteral("A3"));
    ui->cmdENTÜbernehmen_0->click();
    EXPECT_EQ(ui->grdENT_0->TextMatrix(2, 1), QStringLiteral("A3"));
    EXPECT_TRUE(ui->grdENT_0->TextMatrix(3, 1).isEmpty());
    Variant s = form->FormfelderAuslesen();
    const QList<QStringList> ent = alle(s, QStringLiteral("4ENT"));
    ASSERT_EQ(ent.size(), 3);
    EXPECT_EQ(ent[0].value(2), QStringLiteral("A1"));
    EXPECT_EQ(ent[1].value(2), QStringLiteral("A3"));
    EXPECT_EQ(ent[2].value(2), QStringLiteral("B1"));
    // The payment frame's delete leaves the invoice grid alone.
    ui->grdENT_1->setSelStartRow(1);
    ui->cmdENTLöschen_1->click();
    EXPECT_TRUE(ui->grdENT_1->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(ui->grdENT_0->TextMatrix(1, 1), QStringLiteral("A1"));
    // A check note alone gives ZPR with an empty amount.
    ui->cmbAuswahl_17->setListIndex(1);
    s = form->FormfelderAuslesen();
    EXPECT_EQ(alle(s, QStringLiteral("4ZPR")).value(0).mid(2).join('|'), QStringLiteral("|1"));
}

TEST_F(Quarzel04, EinUnbekannterAnlassWirdVorDemSpeichernAbgewiesen)
{
    neu(QStringLiteral("30"));
    ui->txtAnlassNachricht->setText(QStringLiteral("99"));
    meldungen.clear();
    const Variant s = form->FormfelderAuslesen();
    // No box inside a read-out, and no BGM of an unknown reason.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(gliederung(s).left(10), QStringLiteral("4D137 4D00"));
    antworten = {A::OK};
    form->ObjektPrüfenExtern(false, false);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Das Feld 'Anlaß' ist nicht korrekt gefüllt!")});
}

// A stored invoice whose reason the clerk changes to one the form does not know: a save
// without the check ("Nein" to the question, or "Prüfung übergehen") is refused as the check
// refuses it, the stored message stays whole and the form keeps what was typed.
TEST_F(Quarzel04, EinUnbekannterAnlassWirdAuchOhnePrüfungNichtGespeichert)
{
    const qint32 nr = demo().nummer(QStringLiteral("MEDR04-30a"));
    ASSERT_GT(nr, 0);
    for (const bool übergehen : {false, true}) {
        öffnen(nr);
        ASSERT_TRUE(form);
        const Variant vorher = gelesen(nr, "Segmente");
        knopf(QStringLiteral("Ändern"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        ui->txtAnlassNachricht->setText(QStringLiteral("99"));
        meldungen.clear();
        if (übergehen) {
            antworten = {A::OK};
            form->ObjektPrüfenExtern(true, false);
        } else {
            antworten = {A::Nein, A::Ja, A::OK};
            ui->cmdNeu->click();
        }
        EXPECT_TRUE(antworten.empty()) << übergehen;
        EXPECT_TRUE(meldungen.contains(QStringLiteral("Das Feld 'Anlaß' ist nicht korrekt gefüllt!")))
            << übergehen << ": " << meldungen.join('\n').toStdString();
        EXPECT_EQ(quarzeltest::flach(gelesen(nr, "Segmente")), quarzeltest::flach(vorher)) << übergehen;
        EXPECT_EQ(ui->txtAnlassNachricht->Text(), QStringLiteral("99")) << übergehen;
        EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern) << übergehen;
        V::Bearbeitungsmodus = V::Anzeigen;
        this->schließen();
    }
}

// Also a save that passes the check over gets the defaults and needs the mandatory fields.
TEST_F(Quarzel04, PflichtfelderWerdenInEinerMeldungGenannt)
{
    for (const bool übergehen : {false, true}) {
        SCOPED_TRACE(übergehen);
        neu(QStringLiteral("30"));
        ui->txtIKAbsender->setText(QString());
        ui->txtIKEmpfänger->setText(QStringLiteral("980000004"));
        ui->txtIKKostenträger->setText(QString());
        ui->txtVerarbeitungsKennzeichen->setText(QString());
        ui->txtLaufendeNummer->setText(QString());
        ui->txtErstelldatumFachverfahren->setText(QString());
        meldungen.clear();
        antworten = {A::OK};
        form->ObjektPrüfenExtern(übergehen, false);
        EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("10"));
        EXPECT_EQ(ui->txtLaufendeNummer->Text(), QStringLiteral("01"));
        EXPECT_EQ(ui->txtErstelldatumFachverfahren->Text(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        EXPECT_EQ(meldungen,
            QStringList {QStringLiteral("Die Felder : 'IK Absender, IK Kostenträger' müssen gefüllt werden bevor die "
                                        "Nachricht geprüft und gespeichert werden kann.")});
        EXPECT_TRUE(antworten.empty());
        this->schließen();
    }
}

// The duplicate-case question needs a payer's file number of more than nine characters.
TEST_F(Quarzel04, DoppelterFallNurBeiLangemAktenzeichen)
{
    platform::server::Datenbank& db = platform::server::Server::instanz().db();
    const platform::server::RehaDemo fall = platform::server::rehaDemoNummern(db);
    db.ausführen(QStringLiteral("UPDATE \"FallKH\" SET \"VorläufugeID\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(true), platform::server::Spaltentyp::Boolean), qlonglong(fall.fallKH)});
    neu(QStringLiteral("30"));
    ui->txtIKAbsender->setText(QStringLiteral("510912345"));
    ui->txtIKKostenträger->setText(QStringLiteral("980000004"));
    ui->txtKlinikinternesKZ->setText(QStringLiteral(" R-2026-0815 "));
    meldungen.clear();
    for (const QString& aktenzeichen : {QStringLiteral("anderes"), QStringLiteral(" 123456789 ")}) {
        ui->txtAktenzeichenBearbeiter->setText(aktenzeichen);
        EXPECT_TRUE(form->DoppelterFallPrüfen()) << aktenzeichen.toStdString();
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    ui->txtAktenzeichenBearbeiter->setText(QStringLiteral("1234567890"));
    antworten = {A::Nein};
    EXPECT_FALSE(form->DoppelterFallPrüfen());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Achtung zu der Fallnummer R-2026-0815 existiert bereits")))
        << meldungen[0].toStdString();
}

TEST_F(Quarzel04, DerAnlassZeigtDieBeauftragteStelle)
{
    neu(QStringLiteral("60"));
    EXPECT_FALSE(ui->frmBeauftragteStelle->isHidden());
    ui->txtAnlassNachricht->setText(QStringLiteral("30"));
    EXPECT_TRUE(ui->frmBeauftragteStelle->isHidden());
    EXPECT_EQ(N::Kopf.NachrichtenTypVariante, quarzel04::frmDialog::VarianteNummer(QStringLiteral("MEDR04-30a")));
}

TEST_F(Quarzel04, FehlerpositionenWählenRegisterUndFelder)
{
    neu(QStringLiteral("31"));
    Variant e = form->SteuerElementeSegment(QStringLiteral("pna04"));
    ASSERT_TRUE(e.isArray());
    EXPECT_EQ(platform::automation::toText(e.asArray().at(0).asArray().at(1)), QStringLiteral("3"));
    EXPECT_EQ(e.asArray().upperBound(), 1);
    e = form->SteuerElementeSegment(QStringLiteral("MOA06"));
    EXPECT_EQ(e.asArray().upperBound(), 2);
    meldungen.clear();
    antworten = {A::OK};
    e = form->SteuerElementeSegment(QStringLiteral("ENT02"));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Segm ENT02 ist nicht vorhanden")});
    EXPECT_EQ(platform::automation::toText(e.asArray().at(0).asArray().at(1)), QStringLiteral("3"));
}

TEST_F(Quarzel04, F3GehtNachDerLetztenFehlerzeileZurErsten)
{
    öffnen(demo().nummer(QStringLiteral("MEDR04-30a")));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->grdFehler->setRows(3);
    for (int r = 1; r <= 2; ++r) {
        ui->grdFehler->setTextMatrix(r, 1, QStringLiteral("PNA"));
        ui->grdFehler->setTextMatrix(r, 3, QStringLiteral("04"));
        ui->grdFehler->setTextMatrix(r, 4, QStringLiteral("Fehler %1").arg(r));
    }
    ui->grdFehler->setRow(2);
    // The error marking is part of the comfortable entry.
    N::Komforterfassung = true;
    // A fee row typed on the tab "Rechnung" is taken over first.
    ui->sstBenutzer->setTab(2);
    ui->txtEntgeltart->setText(QStringLiteral("53000009"));
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(ui->txtTabStopper_0, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 1);
    EXPECT_TRUE(ui->txtEntgeltart->Text().isEmpty());
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(3, 2), QStringLiteral("53000009"));
    QCoreApplication::sendEvent(ui->txtTabStopper_0, &hoch);
    // Releasing F3 marks the error's field and shows its tab.
    EXPECT_EQ(ui->sstBenutzer->Tab(), 3);
    EXPECT_EQ(form->MarkierteFelder.isArray() ? form->MarkierteFelder.asArray().upperBound() : 0, 1);
    QCoreApplication::sendEvent(ui->txtTabStopper_0, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 2);
    QCoreApplication::sendEvent(ui->txtTabStopper_0, &hoch);
}

TEST_F(Quarzel04, KurzeingabeImDatumsfeldSpeichertDasDatum)
{
    neu(QStringLiteral("30"));
    ui->txtAnzeigeDatum_3->setText(QStringLiteral("T+1"));
    int enter = platform::ui::KeyCode::Return;
    ui->txtAnzeigeDatum_3->raiseKeyPress(enter);
    const QDate morgen = QDate::currentDate().addDays(1);
    EXPECT_EQ(ui->txtRechnungsdatum->Text(), morgen.toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(alle(form->FormfelderAuslesen(), QStringLiteral("4D003")).value(0).value(3),
        morgen.toString(QStringLiteral("yyyyMMdd")));
    // A day picked beside the display box is shown there and stored.
    ui->dtpDatumsBox_3->setDate(QDate(2026, 3, 18));
    EXPECT_EQ(ui->txtAnzeigeDatum_3->Text(), QStringLiteral("18.03.2026"));
    EXPECT_EQ(ui->txtRechnungsdatum->Text(), QStringLiteral("20260318"));
    // Filling the form writes the date box and its display box alike.
    ui->txtAufnahmedatum->setText(QStringLiteral("20260219"));
    EXPECT_EQ(ui->txtAnzeigeDatum_1->Text(), QStringLiteral("19. Februar 2026"));
    // A clinic IK of eight characters empties the treatment site, nine unknown ones keep it.
    ui->txtIKKlinik->setText(QStringLiteral("510912345"));
    EXPECT_EQ(ui->txtBehandlungsstätte->Text(), QStringLiteral("Rehaklinik Am Kurpark"));
    ui->txtIKKlinik->setText(QStringLiteral("99999999"));
    EXPECT_TRUE(ui->txtBehandlungsstätte->Text().isEmpty());
    ui->txtIKKlinik->setText(QStringLiteral("510912345"));
    ui->txtIKKlinik->setText(QStringLiteral("999999999"));
    EXPECT_EQ(ui->txtBehandlungsstätte->Text(), QStringLiteral("Rehaklinik Am Kurpark"));
}

struct Fall
{
    const char* anlass;
    const char* gliederung;
    /// BGM element 3 (the invoice number of an invoice).
    const char* bgmNummer;
};

class Gliederung : public Quarzel04, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(Gliederung, JederAnlassSchreibtSeineSegmente)
{
    const Fall f = GetParam();
    neu(QString::fromUtf8(f.anlass));
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), QString::fromUtf8(f.anlass));
    EXPECT_EQ(N::Kopf.NachrichtenTypVariante,
        quarzel04::frmDialog::VarianteNummer(QStringLiteral("MEDR04-") + QString::fromUtf8(f.anlass) + "a"));
    EXPECT_FALSE(ui->lblVersion->isHidden());
    EXPECT_EQ(ui->txtIKAbsender->Text(), QStringLiteral("510912345"));
    EXPECT_EQ(ui->txtLaufendeNummer->Text(), QStringLiteral("01"));
    ui->txtIKKlinik->setText(QStringLiteral("510912345"));
    ui->txtIKKostenträger->setText(QStringLiteral("980000004"));
    ui->txtRechnungsnummer->setText(QStringLiteral("RE-1"));
    ui->txtNamePatient->setText(QStringLiteral("Brenner"));
    ui->txtVornamePatient->setText(QStringLiteral("Hildegard"));
    // The office's fields are written for the pension insurance's reasons only; its function
    // for every reason.
    ui->txtBeauftragteStelle->setText(QStringLiteral("980000012"));
    ui->txtFunktionBeauftragteStelle->setText(QStringLiteral("1"));
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(gliederung(s).toStdString(), f.gliederung);
    EXPECT_EQ(alle(s, QStringLiteral("4BGM")).value(0).value(3).toStdString(), f.bgmNummer);
    const QStringList pnbm = alle(s, QStringLiteral("4PNBM")).value(0);
    ASSERT_EQ(pnbm.size(), 20);
    EXPECT_EQ(pnbm.mid(10).join(QLatin1Char('|')), QStringLiteral("1|Brenner|2|Hildegard||||||"));
    // An empty payment fee grid still gives one ENT of each grid.
    for (const QStringList& ent : alle(s, QStringLiteral("4ENT")))
        EXPECT_EQ(ent.mid(2).join(QString()), QString());
    bild(QStringLiteral("quarzel04_neu_") + QString::fromUtf8(f.anlass));
}

INSTANTIATE_TEST_SUITE_P(Anlässe,
    Gliederung,
    ::testing::Values(Fall {"30",
                          "4BGM 4D137 4D003 4RFNG 4M039 [4PNMS] [4PNMR] [4PNBY] [4PNMT 4RFAE] 4AGR 4AGFB 4FCRD 4GIRA "
                          "4D194 4PNBM 4RFBN 4RFMN 4D329 [4PRZU]",
                          "RE-1"},
        Fall {"31",
            "4BGM 4D137 4D003 4RFNG 4RFRK 4M039 [4PNMS] [4PNMR] [4PNBY] [4PNMT 4RFAE] 4AGR 4AGFB 4FCRD 4GIRA 4D194 "
            "4PNBM 4RFBN 4RFMN 4D329 [4PRZU] 4REC 4ENT [4ENT]",
            ""},
        Fall {"32",
            "4BGM 4D137 4D003 4RFNG 4RFRK 4M039 [4PNMS] [4PNMR] [4PNBY] [4PNMT 4RFAE] 4AGR 4AGFB 4FCRD 4GIRA 4D194 "
            "4PNBM 4RFBN 4RFMN 4D329 [4PRZU] 4REC 4ENT [4ENT]",
            ""},
        Fall {"60",
            "4BGM 4D137 4D003 4RFNG 4M039 [4PNMS] [4PNMR] [4PNBY] [4PNMT 4RFAE] [4PNAB] 4AGR 4AGFB 4FCRD 4GIRA 4D194 "
            "4PNBM 4RFBN 4RFMN 4D329 [4PRZU]",
            "RE-1"},
        Fall {"61",
            "4BGM 4D137 4D003 4RFNG 4RFRK 4M039 [4PNMS] [4PNMR] [4PNBY] [4PNMT 4RFAE] [4PNAB] 4AGR 4AGFB 4FCRD 4GIRA "
            "4D194 4PNBM 4RFBN 4RFMN 4D329 [4PRZU] 4REC 4ENT [4ENT]",
            ""},
        Fall {"63",
            "4BGM 4D137 4D003 4RFNG 4RFRK 4M039 [4PNMS] [4PNMR] [4PNBY] [4PNMT 4RFAE] [4PNAB] 4AGR 4AGFB 4FCRD 4GIRA "
            "4D194 4PNBM 4RFBN 4RFMN 4D329 [4PRZU] 4REC 4ENT [4ENT]",
            ""}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string("Anlass") + i.param.anlass; });

// The previous system a message came from is shown, chosen while it is changed, and kept.
TEST_F(Quarzel04, VorsystemWirdGezeigtGewähltUndGespeichert)
{
    vorsystemGewähltUndGespeichert("MEDR04%");
}

// The note to the message: the toolbar shows its frame, its save stores the note and the
// processing status, and the note picture and its hint show it.
TEST_F(Quarzel04, NotizWirdGespeichertUndImHinweisGezeigt)
{
    notizGespeichertUndImHinweis(demo().nummer(QStringLiteral("MEDR04-61a")));
}

} // namespace

namespace
{

class Quarzel04Demo : public quarzeltest::QuarzelDemoTest<quarzel04::frmDialog, Ui::frmDialog>
{
};

// Every demo message opened reads back what it holds and fills the fields its check requires.
TEST_P(Quarzel04Demo, JedeNachrichtDerDemoZeigtWasSieHält)
{
    demoNachrichtenZeigenWasSieHalten("MEDR04%");
}

// Every key a message holds is shown with its name.
TEST_P(Quarzel04Demo, JederSchlüsselTrägtSeinenNamen)
{
    demoSchlüsselBenannt("MEDR04%");
}

// Every date a message holds is shown written out, as a date typed and left is.
TEST_P(Quarzel04Demo, JedesGeleseneDatumStehtAusgeschrieben)
{
    demoDatenStehenAusgeschrieben("MEDR04%");
}

TEST_P(Quarzel04Demo, JedeRechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("MEDR04%");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(Quarzel04Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"MEDR04%"}, QStringLiteral("invoice"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(Quarzel04Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR04%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(Quarzel04Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR04%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The reason of the message names its type: the form writes
// only the reasons it knows, and its save refuses any other.
TEST_P(Quarzel04Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR04%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()}, {QStringLiteral("BGM:2")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(Quarzel04Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR04%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()}, {QStringLiteral("BGM:2")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(Quarzel04Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR04%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, Quarzel04Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace

namespace
{

TEST_F(Quarzel04, DieWerkzeugleisteLeertDenEntgelteditor)
{
    neu(QStringLiteral("31"));
    const auto tippen = [this] {
        ui->txtKlassenspezifischeEntgeltart->setText(QStringLiteral("K1"));
        ui->txtEntgeltart->setText(QStringLiteral("12345678"));
        ui->txtAbrechnungVonBis_0->setText(QStringLiteral("20260101"));
        ui->txtAbrechnungVonBis_1->setText(QStringLiteral("20260131"));
        ui->txtEntgeltanzahl->setText(QStringLiteral("3"));
        ui->txtTageOhne->setText(QStringLiteral("1"));
        ui->txtKMPrüfzweck->setText(QStringLiteral("12"));
        ui->txtEntgeltbetrag->setText(QStringLiteral("99,00"));
        for (auto* anzeige : {ui->txtAnzeigeDatum_4, ui->txtAnzeigeDatum_5})
            if (anzeige->Text().isEmpty())
                anzeige->setText(QStringLiteral("01.01.2026"));
    };
    const QList<platform::ui::TextBox*> editor {ui->txtKlassenspezifischeEntgeltart,
        ui->txtEntgeltart,
        ui->txtAbrechnungVonBis_0,
        ui->txtAbrechnungVonBis_1,
        ui->txtAnzeigeDatum_4,
        ui->txtAnzeigeDatum_5,
        ui->txtEntgeltanzahl,
        ui->txtTageOhne,
        ui->txtKMPrüfzweck,
        ui->txtEntgeltbetrag};
    // The status and the note keep the row being typed.
    tippen();
    form->ToolObjekt_ButtonClick(QStringLiteral("BearbeitungsStatus"));
    for (auto* t : editor)
        EXPECT_FALSE(t->Text().isEmpty()) << t->objectName().toStdString();
    // Any other action starts with the editor empty; the grid keeps its rows.
    form->ToolObjekt_ButtonClick(QStringLiteral("Routing"));
    for (auto* t : editor)
        EXPECT_TRUE(t->Text().isEmpty()) << t->objectName().toStdString();
    form->ToolObjekt_ButtonClick(QStringLiteral("Routing"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

} // namespace
