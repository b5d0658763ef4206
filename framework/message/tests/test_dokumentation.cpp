// SPDX-License-Identifier: GPL-3.0-or-later
// History notes of the documentation: fields the form cannot show, two snapshots in one load,
// changed server errors, and the application procedure alone.
#include "dialog_fixture.h"
#include "framework/message/dokumentation.h"

namespace messagetest
{
namespace
{

TEST_F(NachrichtenDialog, NichtGezeigtesFeldBleibtUndEinNichtGezeigterSatzWirdUnterNLadenNotiert)
{
    const qint32 nr = nachricht(QStringLiteral("M"));
    Variant segmente = aufnahmeSegmente();
    segmente.array()(1).array().set(8, Variant(QStringLiteral("verborgen")));
    segmente.array().append(seg({Variant("6SUT5"), Variant("SUT"), Variant("fremd")}));
    speicher().nachrichten[nr].insert(QStringLiteral("Segmente"), segmente);
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    ui->mnuObjektÄndern->trigger();
    ui->txtFKT_1->setText(QStringLiteral("0301"));
    antworten = {A::Ja};
    ui->mnuPrüfungÜbergehen->trigger();
    const QString notiz = systemHinweis(nr);
    // The element the form does not show goes back with its segment; a segment of a kind the
    // form has no field for is left out, and the history says so.
    EXPECT_FALSE(notiz.contains(QStringLiteral("1.FKT.8"))) << notiz.toStdString();
    EXPECT_EQ(framework::message::ElementText(
                  speicher().nachrichten[nr].value(QStringLiteral("Segmente")).asArray().at(1), 8),
        QStringLiteral("verborgen"));
    EXPECT_TRUE(notiz.contains(QStringLiteral("[N.Laden]  <ENTFERNT>  1.SUT.2:=fremd"))) << notiz.toStdString();
    EXPECT_TRUE(notiz.contains(QStringLiteral(
        "\r\n-- -- -- -- -- -- -- -- --\r\n[N.Benutzer]  <GEÄNDERT>  1.FKT.3:LaufendeNummer=0301  [VORHER:0101]")))
        << notiz.toStdString();
}

TEST_F(NachrichtenDialog, AbweichungBeimLadenStehtInDerDokumentationSobaldSieGelesenWird)
{
    const qint32 nr = nachricht(QStringLiteral("M"));
    Variant segmente = aufnahmeSegmente();
    segmente.array().append(seg({Variant("6SUT5"), Variant("SUT"), Variant("fremd")}));
    speicher().nachrichten[nr].insert(QStringLiteral("Segmente"), segmente);
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    // The form as loaded is compared when the documentation is read, not what it shows then.
    ui->txtFKT_1->setText(QStringLiteral("0301"));
    const QString dokumentation = framework::message::DokumentationDialogNachricht::Dokumentation();
    EXPECT_TRUE(dokumentation.contains(QStringLiteral("[N.Laden]  <ENTFERNT>  1.SUT.2:=fremd")))
        << dokumentation.toStdString();
    EXPECT_FALSE(dokumentation.contains(QStringLiteral("0301"))) << dokumentation.toStdString();
}

TEST_F(NachrichtenDialog, GezeigteNachrichtOhneAbweichungNotiertNurDieÄnderungDesBenutzers)
{
    const qint32 nr = nachricht(QStringLiteral("M"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    EXPECT_EQ(framework::message::DokumentationDialogNachricht::Dokumentation(), QString());
    ui->mnuObjektÄndern->trigger();
    ui->txtFKT_1->setText(QStringLiteral("0301"));
    antworten = {A::Ja};
    ui->mnuPrüfungÜbergehen->trigger();
    const QString notiz = systemHinweis(nr);
    EXPECT_FALSE(notiz.contains(QStringLiteral("[N.Laden]"))) << notiz.toStdString();
    EXPECT_TRUE(notiz.contains(QStringLiteral("[N.Benutzer]  <GEÄNDERT>  1.FKT.3:LaufendeNummer=0301  [VORHER:0101]")))
        << notiz.toStdString();
}

// The text of the message as read is made when the save first compares against it: from the
// segments as they were read, also once the held segments changed in place, and after a second
// read without a fill still the text of the first.
class ZuerstGeleseneNachricht : public NachrichtenDialog
{
protected:
    /// Reads a message, reads it again with `zweitesLesen` as its running number (if given),
    /// changes the held running number to 0301 and saves the documentation.
    void prüfen(const char* zweitesLesen)
    {
        const qint32 nr = nachricht(QStringLiteral("M"));
        starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
        if (zweitesLesen) {
            Variant andere = aufnahmeSegmente();
            andere.array()(1).array().set(3, Variant(QString::fromUtf8(zweitesLesen)));
            N::Kopf.Segmente = andere;
            framework::message::DokumentationDialogNachricht::DokumentationNachLesen();
        }
        N::Kopf.Segmente.array()(1).array().set(3, Variant(QStringLiteral("0301")));
        framework::message::DokumentationDialogNachricht::DokumentationBeimSchreiben();
        framework::message::DokumentationDialogNachricht::DokumentationNachBestätigtemSpeichern();
        const QString notiz = systemHinweis(nr);
        EXPECT_TRUE(
            notiz.contains(QStringLiteral("[N.Benutzer]  <GEÄNDERT>  1.FKT.3:LaufendeNummer=0301  [VORHER:0101]")))
            << notiz.toStdString();
    }
};

TEST_F(ZuerstGeleseneNachricht, NurGelesen)
{
    prüfen(nullptr);
}

TEST_F(ZuerstGeleseneNachricht, ZweimalGelesenOhneFüllen)
{
    prüfen("0202");
}

TEST_F(NachrichtenDialog, GeänderteServerfehlerWerdenNotiert)
{
    const qint32 nr = nachricht(QStringLiteral("E"));
    speicher().nachrichten[nr].insert(QStringLiteral("Fehler"),
        Variant(SafeArray::of({Variant::null(), seg({Variant("FHL14"), Variant("FHL"), Variant("F01")})})));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    N::Kopf.Fehler = Variant(SafeArray::of({Variant::null()}));
    framework::message::DokumentationDialogNachricht::DokumentationBeimSchreiben();
    framework::message::DokumentationDialogNachricht::DokumentationNachBestätigtemSpeichern();
    const QString notiz = systemHinweis(nr);
    // The error rows are written as "FHL" segments named by the variant of the key "FHL", their
    // fields by the error table of the error record's variant "FEHL14".
    EXPECT_TRUE(notiz.startsWith(QStringLiteral("[N.FehlerTS]  <ENTFERNT>  1.FHL.1:FehlerMeldung=["))
        && notiz.contains(QStringLiteral("]\r\n[N.FehlerTS]  <ENTFERNT>  1.FHL.2:FehlerSegment=F01\r\n-- ")))
        << notiz.toStdString();
    EXPECT_FALSE(notiz.contains(QStringLiteral("Nachrichtenstatus")));
}

TEST_F(NachrichtenDialog, FachverfahrenAlleinFülltDieFormNeu)
{
    const qint32 nr = nachricht(QStringLiteral("M"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    speicher().fachverfahren
        = [](Variant&, Variant& segmente) { segmente.array()(1).array().set(3, Variant(QStringLiteral("0999"))); };
    antworten = {A::OK};
    ui->mnuFachverfahren->trigger();
    EXPECT_EQ(ui->txtFKT_1->Text(), QStringLiteral("0999"));
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last(), QStringLiteral("Fachverfahren beendet!"));
    EXPECT_EQ(titelListe.last(), QStringLiteral("Fachverfahren"));
    EXPECT_TRUE(framework::message::DokumentationDialogNachricht::Dokumentation().contains(
        QStringLiteral("[N.Fach]  <GEÄNDERT>  1.FKT.3:LaufendeNummer=0999  [VORHER:0101]")));
    // A cut-off message is left alone.
    meldungen.clear();
    N::Kopf.NachrichtStatus = QStringLiteral("S");
    ui->mnuFachverfahren->trigger();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(speicher().protokoll.count(QStringLiteral("Fachverfahren")), 1);
}

TEST_F(NachrichtenDialog, NurWartungSiehtDieFehlerDerAuswertung)
{
    starten(QStringLiteral("ADMIN"));
    meldungen.clear();
    framework::message::DokumentationDialogNachricht::WartungFehlerMelden(
        QStringLiteral("kaputt"), QStringLiteral("Titel"));
    EXPECT_TRUE(meldungen.isEmpty());
    this->schließen();
    NachrichtenSitzung::abmelden();
    starten(QStringLiteral("WARTUNG"));
    meldungen.clear();
    antworten = {A::OK};
    framework::message::DokumentationDialogNachricht::WartungFehlerMelden(
        QStringLiteral("kaputt"), QStringLiteral("Titel"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Lieber Benutzer WARTUNG!\r\n\r\nFehler: kaputt"));
    EXPECT_EQ(titelListe.last(), QStringLiteral("Titel"));
}

} // namespace
} // namespace messagetest
