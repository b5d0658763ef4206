// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/care/care_billing/abrechnungs_modell.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/message/pruef_fehler.h"
#include "pflege_fixture.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/key_codes.h"

#include <QDate>
#include <QTest>

namespace pflegetest
{

using framework::message::ElementText;

namespace
{
Variant gruppe(std::vector<Variant> teile)
{
    teile.insert(teile.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(teile)));
}
Variant seg(const char* tag, const QString& wert)
{
    return pflege::segment(QStringLiteral("7") + QString::fromUtf8(tag), QString::fromUtf8(tag), 4, {{2, wert}});
}
} // namespace

TEST(Abrechnungsmodell, FallGruppeLiestFälleUndDenRoutingcodeDesErstenEls)
{
    // Two cases in one group; the month group of case 1 holds two Einsätze, each with a position.
    const auto einsatz = [](const char* tagImMonat, const char* routing) {
        return gruppe({seg("ESK", QString::fromUtf8(tagImMonat)), gruppe({seg("ELS", QString::fromUtf8(routing))})});
    };
    const Variant monat = gruppe({seg("MAN", QStringLiteral("202609")), einsatz("03", "17"), einsatz("05", "42")});
    const Variant nachricht = gruppe({seg("INV", QStringLiteral("B1")),
        seg("NAD", QStringLiteral("Kowalski")),
        monat,
        seg("IAF", QStringLiteral("10,00")),
        seg("INV", QStringLiteral("B2")),
        seg("IMG", QStringLiteral("X"))});
    const std::pair<const char*, const char*> fälle[] = {{"00", "17"}, {"09", "09"}};
    for (const auto& [vorher, nachher] : fälle) {
        pflege::Abrechnungsmodell m;
        m.routingCode = QString::fromUtf8(vorher);
        m.FallGruppeLesen(nachricht);
        EXPECT_EQ(m.routingCode, QString::fromUtf8(nachher)) << vorher;
        ASSERT_EQ(m.vFälle.size(), 2);
        EXPECT_EQ(flach(m.vFälle[0]),
            flach(gruppe({seg("INV", QStringLiteral("B1")),
                seg("NAD", QStringLiteral("Kowalski")),
                monat,
                seg("IAF", QStringLiteral("10,00"))})));
        EXPECT_EQ(
            flach(m.vFälle[1]), flach(gruppe({seg("INV", QStringLiteral("B2")), seg("IMG", QStringLiteral("X"))})));
    }
}

TEST_F(Pflege, JedeVersionWirdUnverändertGespeichert)
{
    // Version index, cases of the demo message.
    const std::pair<int, int> erwartet[] = {{1, 2}, {2, 3}, {5, 2}};
    for (int i = 0; i < 3; ++i) {
        const qint32 nr = demo105.plaa[i];
        öffnen(nr);
        const auto vorher = flach(segmente(nr));
        EXPECT_EQ(ui->cmbNachrichtenVersion->ListIndex(), erwartet[i].first);
        EXPECT_EQ(form->modell.vFälle.size(), erwartet[i].second);
        EXPECT_EQ(ui->grdAbrechnungsfälle->Rows(), erwartet[i].second + 1);
        ändernUndSpeichern();
        EXPECT_EQ(flach(segmente(nr)), vorher) << "Version " << erwartet[i].first + 1;
        this->schließen();
        form = nullptr;
    }
}

TEST_F(Pflege, KopfUndFallgrid)
{
    öffnen(demo105.plaa[1]);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Abrechnungsdaten im Tessaro Server"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("460100017"));
    EXPECT_EQ(ui->txtNameLeistungserbringer->Text(), QStringLiteral("Ambulanter Pflegedienst Sonnenschein"));
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("01"));
    EXPECT_EQ(ui->cmbWährung->Text(), QStringLiteral("EUR; Euro"));
    EXPECT_EQ(ui->cmbNachrichtenVersion->Text(), QStringLiteral("3; (ab 1.1. 2017)"));
    // The voucher number is the one the case form edits (INV element 4).
    EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(1, 1), QStringLiteral("Kowalski"));
    EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(1, 5), QStringLiteral("B7030"));
    EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(2, 6), QStringLiteral("460,60"));
    // The insurer's error and the two check errors.
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 1), QStringLiteral("INV"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 12), QStringLiteral("00003"));
    EXPECT_EQ(ui->grdFehler->Rows(), 3);
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 2), QStringLiteral("1"));
    EXPECT_EQ(form->modell.routingCode, QStringLiteral("01"));
}

TEST_F(Pflege, FehlerAnPosition1BleibtErhalten)
{
    const qint32 nr = demo105.plaa[1];
    öffnen(nr);
    ändernUndSpeichern();
    const Variant fehler = gelesen(nr, "Fehler");
    ASSERT_EQ(fehler.asArray().upperBound(), 2);
    EXPECT_EQ(ElementText(fehler.asArray().at(1), 2), QStringLiteral("FKT"));
    EXPECT_EQ(ElementText(fehler.asArray().at(1), 3), QStringLiteral("1"));
}

TEST_F(Pflege, SammelrechnungsnummerAusElementDrei)
{
    öffnen(demo105.plaa[0]);
    const auto rec = [](const QString& kombiniert) {
        return Variant(SafeArray::of({Variant::null(),
            pflege::segment(QStringLiteral("7REC2"),
                QStringLiteral("REC"),
                7,
                {{2, QStringLiteral("A")}, {3, kombiniert}, {5, QStringLiteral("B")}})}));
    };
    form->FormfelderFüllen(rec(QStringLiteral("12345678901234567890")));
    EXPECT_EQ(ui->txtREC_0->Text(), QStringLiteral("12345678901234"));
    EXPECT_EQ(ui->txtREC_1->Text(), QStringLiteral("567890"));
    const Variant neu = form->FormfelderAuslesen();
    EXPECT_EQ(ElementText(neu.asArray().at(2), 3), QString());
    EXPECT_EQ(ElementText(neu.asArray().at(2), 2), QStringLiteral("12345678901234"));
    EXPECT_EQ(ElementText(neu.asArray().at(2), 5), QStringLiteral("567890"));
    form->FormfelderFüllen(rec(QStringLiteral("12345678901234")));
    EXPECT_EQ(ui->txtREC_0->Text(), QStringLiteral("A"));
    EXPECT_EQ(ui->txtREC_1->Text(), QStringLiteral("B"));
}

TEST_F(Pflege, NeueNachrichtMitLeistungserbringer)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral("-L:123456789"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("123456789"));
    EXPECT_EQ(ui->txtRechnungsstellerIK->Text(), QStringLiteral("123456789"));
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("01"));
    EXPECT_EQ(ui->cmbNachrichtenVersion->ListIndex(), pflege::StandardVersionsIndex(QDate::currentDate()));
    EXPECT_EQ(pflege::StandardVersionsIndex(QDate(2024, 9, 1)), 5);
    EXPECT_EQ(pflege::StandardVersionsIndex(QDate(2024, 8, 31)), 4);
    // The billing messages are not bound to a case: their help page says so.
    EXPECT_EQ(platform::ui::Hilfe::HilfeSeiteDialog(),
        QStringLiteral("Nachrichtendialoge\\Nicht Fallbezogene Nachrichten.htm"));
    // New messages are made by the provider dialogs only.
    meldungen.clear();
    antworten = {A::OK};
    form->Funktionsauswertung(QStringLiteral("Anlegen"));
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Neue Nachrichten können nur über\r\n'Krankenhausgruppe für §105' oder "
                                    "'Leistungserbringer für §105'\r\nangelegt werden!")});
}

TEST_F(Pflege, VerarbeitungskennzeichenAusDerListe)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral("-L:123456789"));
    ASSERT_GT(ui->cmbVKZ->ListCount(), 2);
    const QString code = ui->cmbVKZ->List(2).section(QLatin1Char(';'), 0, 0);
    ui->cmbVKZ->setListIndex(2);
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), code);
    // Leaving the list takes its code again over what was typed meanwhile.
    ui->txtVerarbeitungsKennzeichen->setText(QStringLiteral("77"));
    Q_EMIT ui->cmbVKZ->LostFocus();
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), code);
    // An entry without ";" changes nothing.
    ui->txtVerarbeitungsKennzeichen->setText(QStringLiteral("77"));
    ui->cmbVKZ->setListIndex(0);
    Q_EMIT ui->cmbVKZ->LostFocus();
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("77"));
}

TEST_F(Pflege, VersionBestimmtDieVarianteBeimSpeichern)
{
    const qint32 nr = demo105.plaa[1];
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->cmbNachrichtenVersion->setListIndex(1);
    form->cmbNachrichtenVersion_Click();
    speichern();
    EXPECT_EQ(platform::automation::toLong(gelesen(nr, "NachrichtenTypVariante")),
        N::NachrichtenTypVarianteNummer(QStringLiteral("PLAA02")));
}

TEST_F(Pflege, FallLöschenNurImModusÄndern)
{
    const qint32 nr = demo105.plaa[1];
    öffnen(nr);
    ui->grdAbrechnungsfälle->setRow(2);
    ui->cmdFallLöschen->click();
    EXPECT_EQ(form->modell.vFälle.size(), 3);
    V::ModusÄndernSetzen();
    const QString dritter = ui->grdAbrechnungsfälle->TextMatrix(3, 3);
    ui->grdAbrechnungsfälle->setRow(2);
    ui->cmdFallLöschen->click();
    ASSERT_EQ(form->modell.vFälle.size(), 2);
    EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(2, 3), dritter);
    speichern();
    int gruppen = 0;
    const Variant s = segmente(nr);
    for (qint32 i = 1; i <= s.asArray().upperBound(); ++i)
        gruppen += pflege::istGruppe(s.asArray().at(i)) ? 1 : 0;
    EXPECT_EQ(gruppen, 2);
}

TEST_F(Pflege, VorgemerkteFelderBleibenWieBeimVormerken)
{
    öffnen(demo105.plaa[1]);
    V::ModusÄndernSetzen();
    const auto beimVormerken = flach(form->FormfelderAuslesen());
    ASSERT_FALSE(beimVormerken.empty());
    const std::function<Variant()> vorgemerkt = form->FormfelderVormerken();
    EXPECT_EQ(flach(vorgemerkt()), beimVormerken);
    // The header, a case deleted and another one changed in place after the noting.
    ui->txtLeistungserbringerIK->setText(QStringLiteral("999999999"));
    ui->grdAbrechnungsfälle->setRow(2);
    ui->cmdFallLöschen->click();
    ASSERT_EQ(form->modell.vFälle.size(), 2);
    form->modell.vFälle[0].array().append(pflege::segment(QStringLiteral("7IMG"), QStringLiteral("IMG"), 4, {}));
    ASSERT_NE(flach(form->FormfelderAuslesen()), beimVormerken);
    // Asked after the changes, the noted values give the segments of when they were noted.
    EXPECT_EQ(flach(vorgemerkt()), beimVormerken);
}

TEST_F(Pflege, F4SchrittDurchDieFehler)
{
    öffnen(demo105.plaa[1]);
    ui->sstBenutzer->setTab(2);
    ui->grdFehler->setRow(2);
    int f4 = platform::ui::KeyCode::F4;
    form->previewKeyDown(f4, 0);
    // Held down: the second key-down does not advance.
    form->previewKeyDown(f4, 0);
    EXPECT_EQ(ui->grdFehler->Row(), 1);
    form->previewKeyUp(f4, 0);
    EXPECT_FALSE(form->F4Gedrückt);
    form->previewKeyDown(f4, 0);
    form->previewKeyUp(f4, 0);
    EXPECT_EQ(ui->grdFehler->Row(), 2);
}

TEST_F(Pflege, MenüschlüsselUndLöschregel)
{
    öffnen(demo105.plaa[0]);
    // The key the menu passes keeps its spelling; the spelled-out one is no function.
    form->Funktionsauswertung(QStringLiteral("Prüfung übergehen"));
    EXPECT_TRUE(meldungen.isEmpty());
    struct Fall
    {
        const char* status;
        const char* name;
    };
    for (const Fall& f : {Fall {"M", nullptr}, Fall {"sv", "abgegrenzt/verdichtet"}, Fall {"V", "verdichtet"}}) {
        meldungen.clear();
        if (f.name)
            antworten = {A::OK};
        EXPECT_EQ(section105::KALVORITesDialogNachricht105::LöschenErlaubt(QString::fromUtf8(f.status)), !f.name)
            << f.status;
        EXPECT_EQ(meldungen,
            f.name ? QStringList {QStringLiteral("Eine Nachricht mit Status \"") + QString::fromUtf8(f.name)
                + QStringLiteral("\" darf nicht gelöscht, kann aber archiviert werden!")}
                   : QStringList())
            << f.status;
    }
}

TEST_F(Pflege, SteuerelementeDerSegmente)
{
    öffnen(demo105.plaa[0]);
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("FKT")).asArray().upperBound(), 5);
    for (const char* tag : {"HIL", "ZUS", "IMG", "fkt"})
        EXPECT_EQ(form->SteuerElementeSegment(QString::fromUtf8(tag)).asArray().upperBound(), 0) << tag;
    auto* f = fallÖffnen(1);
    ASSERT_TRUE(f);
    const Variant esk = form->SteuerElementeSegment(QStringLiteral("ESK"));
    EXPECT_EQ(esk.asArray().upperBound(), 5);
    EXPECT_TRUE(esk.asArray().at(2).isMissing());
    f->cmdBeenden_Click();
}

} // namespace pflegetest

namespace pflegetest
{

TEST_F(Pflege, BindungenAnKasseUndLeistungserbringer)
{
    const qint32 nr = demo105.plaa[0];
    öffnen(nr);
    const auto einträge = [](const Variant& liste, qint32 typ) {
        QStringList n;
        for (qint32 i = 1; i <= liste.asArray().upperBound(); ++i)
            if (platform::automation::toLong(liste.asArray().at(i).asArray().at(1)) == typ)
                n << platform::automation::toText(liste.asArray().at(i).asArray().at(2));
        return n;
    };
    const QStringList kasse = einträge(gelesen(nr, "GebundenAn"), 128);
    ASSERT_EQ(kasse.size(), 1);
    // An insurer the table does not know: its binding goes, the provider's stays.
    V::ModusÄndernSetzen();
    ui->txtKostenträgerIK->setText(QStringLiteral("99'9999999"));
    speichern();
    EXPECT_TRUE(einträge(gelesen(nr, "GebundenAn"), 128).isEmpty());
    EXPECT_EQ(einträge(gelesen(nr, "GebundenAn"), 127).size(), 1);
    V::ModusÄndernSetzen();
    ui->txtKostenträgerIK->setText(QStringLiteral("101000015"));
    speichern();
    EXPECT_EQ(einträge(gelesen(nr, "GebundenAn"), 128), kasse);
    // Two entries of one key give way to one new entry at the end.
    Variant liste(SafeArray::of({Variant(SafeArray::of({Variant::null()})),
        Variant(SafeArray::of({Variant::null(), Variant(127), Variant(QStringLiteral("1"))})),
        Variant(SafeArray::of({Variant::null(), Variant(128), Variant(QStringLiteral("2"))})),
        Variant(SafeArray::of({Variant::null(), Variant(QStringLiteral("127")), Variant(QStringLiteral("3"))}))}));
    section105::KALVORITesDialogNachricht105::EintragSetzen(127, QStringLiteral("9"), liste);
    ASSERT_EQ(liste.asArray().upperBound(), 2);
    EXPECT_EQ(einträge(liste, 127), QStringList {QStringLiteral("9")});
    EXPECT_EQ(platform::automation::toLong(liste.asArray().at(1).asArray().at(1)), 128);
}

TEST_F(Pflege, SeiteDerNachrichtentypen)
{
    section105::KALVORITesDialogNachricht105 modul;
    for (const auto& [kennung, seite] : {std::pair {"SLGA", "KH"},
             std::pair {"SLGA-L", "KH"},
             std::pair {"SLLA", "KH"},
             std::pair {"SLZA", "KK"},
             std::pair {"FEHL105", "FEHL"},
             std::pair {"PLAA", ""},
             std::pair {"slga", ""}})
        EXPECT_EQ(modul.NachrichtenTypSeite(QString::fromUtf8(kennung)), QString::fromUtf8(seite)) << kennung;
}

TEST_F(Pflege, NachDemSpeichernDieFälleUndFokusHoltSeite)
{
    öffnen(demo105.plaa[1]);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ui->sstBenutzer->setTab(0);
    ui->grdFehlerKK->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui->sstBenutzer->Tab(), 3);
    ui->cmdFallAnzeigen->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui->sstBenutzer->Tab(), 1);
    ui->sstBenutzer->setTab(3);
    // Cancel saves nothing, but the case list comes to the front.
    V::ModusÄndernSetzen();
    antworten = {A::Abbrechen};
    ui->cmdNeu->click();
    EXPECT_TRUE(antworten.empty());
    EXPECT_EQ(ui->sstBenutzer->Tab(), 1);
    ui->sstBenutzer->setTab(2);
    form->ToolObjekt_ButtonClick(QStringLiteral("aktualisieren"));
    EXPECT_EQ(ui->sstBenutzer->Tab(), 2);
}

} // namespace pflegetest

namespace pflegetest
{

TEST_F(PflegeLE, PrüfenVorDemSpeichernZeigtDasErgebnis)
{
    // User, stored status afterwards: the clerk who may only look is refused the change; the
    // clerk and ADMIN check and store it.
    for (const auto& [benutzer, status] :
        {std::pair {"AUSKUNFT", "M"}, std::pair {"SACHBEARBEITER", "C"}, std::pair {"ADMIN", "C"}}) {
        const qint32 nr = demo105.plaa[0];
        öffnen(nr, QString::fromUtf8(benutzer));
        if (QByteArray(status) == "M") {
            // The clerk who may only look is refused the change when he chooses it.
            meldungen.clear();
            antworten = {A::OK};
            menü("mnuAbrechnungÄndern");
            EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")});
            EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
            EXPECT_EQ(platform::automation::toText(gelesen(nr, "NachrichtStatus")), QString::fromUtf8(status));
            this->schließen();
            form = nullptr;
            continue;
        }
        menü("mnuAbrechnungÄndern");
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        ui->sstBenutzer->setTab(0);
        meldungen.clear();
        // Check first, keep the check's result, confirm the save.
        antworten = {A::Ja, A::Ja, A::Ja};
        ui->cmdNeu->click();
        ASSERT_GE(meldungen.size(), 2) << benutzer;
        EXPECT_EQ(meldungen[0], QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"));
        EXPECT_TRUE(meldungen[1].startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!")))
            << meldungen[1].toStdString();
        EXPECT_EQ(platform::automation::toText(gelesen(nr, "NachrichtStatus")), QString::fromUtf8(status)) << benutzer;
        // The case list comes to the front after the save button.
        EXPECT_EQ(ui->sstBenutzer->Tab(), 1);
        this->schließen();
        form = nullptr;
    }
}

TEST_F(PflegeLE, MenüpunkteMitUmlautenFührenIhreAktionAus)
{
    öffnen(demo105.plaa[0], QStringLiteral("SACHBEARBEITER"));
    menü("mnuAbrechnungÄndern");
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // "Rückgängig" takes the stored values back into the form.
    ui->txtREC_0->setText(QStringLiteral("geändert"));
    menü("mnuAbrechnungRückgängig");
    EXPECT_EQ(ui->txtREC_0->Text(), QStringLiteral("PS000000000002"));
    // "Prüfung übergehen" asks whether to keep the skipped check; "Nein" keeps the message as it is.
    meldungen.clear();
    antworten = {A::Nein};
    menü("mnuAbrechnungPrüfungÜbergehen");
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Vorprüfung übersprungen !!!"))) << meldungen[0].toStdString();
    meldungen.clear();
    antworten = {A::Nein, A::Nein};
    menü("mnuAbrechnungPrüfen");
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Vorprüfung beendet: "))) << meldungen[0].toStdString();
    menü("mnuAbrechnungAnzeigen");
    menü("mnuAbrechnungLöschen");
    EXPECT_EQ(V::Bearbeitungsmodus, V::Löschen);
}

TEST_F(PflegeLE, GeänderterWertKommtWiederUndSonstBleibtAlles)
{
    const auto [erwartet, gespeichert] = ändernUndWiederÖffnen(
        demo105.plaa[1], [this] { return ui->txtREC_0; }, QStringLiteral("PS000000000099"));
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(gespeichert, erwartet);
}

/// The form on each kind of demo installation.
class PflegeDemo : public quarzeltest::QuarzelDemoTest<pflege::frmDialog, Ui::frmDialog>
{
};

TEST_P(PflegeDemo, JedeAbrechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("PLAA%", true);
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(PflegeDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"PLAA%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(PflegeDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"PLAA%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(PflegeDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"PLAA%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(PflegeDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"PLAA%"});
}

// The newest demo message of each variant as the clerk sees it: nothing cut off, every date
// written out as its box shows one, every key with its name.
TEST_P(PflegeDemo, LängsteInhalteUngeschnitten)
{
    längsteInhalteUngeschnitten({"PLAA%"}, QStringLiteral("care_billing"));
}

TEST_P(PflegeDemo, DatenStehenAusgeschrieben)
{
    demoDatenStehenAusgeschrieben("PLAA%");
}

TEST_P(PflegeDemo, SchlüsselStehenMitNamen)
{
    demoSchlüsselBenannt("PLAA%");
}

INSTANTIATE_TEST_SUITE_P(Arten, PflegeDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace pflegetest

namespace pflegetest
{

TEST_F(Pflege, StartMitVorabFragenZeigtDasselbe)
{
    const qint32 nr = demo105.plaa[1];
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nr, [this, nr] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.Nummer, nr);
        EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(1, 1), QStringLiteral("Kowalski"));
        EXPECT_EQ(ui->cmbWährung->Text(), QStringLiteral("EUR; Euro"));
    });
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own questions (installation values, configuration object and its switches,
    // message object, session values, search criteria), the key directories, the message type's
    // row, the message, the partners the user may see and the previous systems (object and read
    // each), the routing law's row, and the search's opening, list and closing with its one hit's
    // opening.
    EXPECT_EQ(mit.beantwortet, 18);
    EXPECT_EQ(mit.übrig, 0);
}

// Asked ahead for another message of its type, the search (four answers) and the read of that
// message serve nothing here; after a write nothing asked before is handed out: the form shows
// its message as without.
TEST_F(Pflege, VorabGefragtesDientNurDerselbenNachrichtVorDemSchreiben)
{
    const qint32 nr = demo105.plaa[1];
    fremdVorabWieOhne(nr, 18 - 5, [this, nr] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.Nummer, nr);
        EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(1, 1), QStringLiteral("Kowalski"));
    });
}

} // namespace pflegetest
