// SPDX-License-Identifier: GPL-3.0-or-later
// The error record and the collective invoice.
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "fixture_295.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/toolbar.h"

namespace test295
{

class Fehlersatz295 : public Test295<Fehlersatz>
{
};

TEST_F(Fehlersatz295, KassenfehlerRechnungsdatenUndEigeneFehler)
{
    const qint32 nr = demo295("FEH1405");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    EXPECT_EQ(form->windowTitle().left(8), QStringLiteral("Rechnr.:"));
    auto* kk = grid(QStringLiteral("grdFehlerKK"));
    ASSERT_EQ(kk->Rows(), 3);
    EXPECT_EQ(kk->TextMatrix(1, 0), QStringLiteral("INV"));
    EXPECT_EQ(kk->TextMatrix(1, 11), QStringLiteral("1"));
    EXPECT_EQ(grid(QStringLiteral("grdRGD"))->Rows(), 3);
    EXPECT_EQ(grid(QStringLiteral("grdFehler"))->TextMatrix(1, 3), QStringLiteral("Rechnungsnummer doppelt"));
    const Variant vorher = gespeichert(nr);
    const Variant s = f().FormfelderAuslesen();
    EXPECT_EQ(
        tags(s), (QStringList {"IVK", "IBH", "IBL", "INF", "INV", "DIA", "ABR", "RGI", "RGD", "RGD", "FHL", "FHL"}));
    EXPECT_EQ(texte(segment(s, QStringLiteral("FHL"), 2)), texte(segment(vorher, QStringLiteral("FHL"), 2)));
    EXPECT_EQ(N::Kopf.Fehler.asArray().upperBound(), 1);
    // The error lines marked from an insurer error: the page of the insurer grid.
    const Variant fhl = f().SteuerElementeSegment(QStringLiteral("FHL"));
    EXPECT_EQ(platform::automation::toLong(fhl.asArray().at(0).asArray().at(1)), f().Seite(QStringLiteral("FehlerKK")));
    ändernUndSpeichern();
    EXPECT_EQ(tags(gespeichert(nr)), tags(vorher)) << meldungen.join('|').toStdString();
    EXPECT_EQ(gelesen(nr, "Fehler").asArray().upperBound(), 1);
}

TEST_F(Fehlersatz295, LeistungserbringerVorZahnarzt)
{
    öffnen(0);
    V::ModusAnlegenSetzen();
    f().s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"))->setValue(6); // FH140L: kind 2
    setzen(QStringLiteral("txtIBL"), 0, QStringLiteral("260100013"));
    setzen(QStringLiteral("txtIBZ"), 1, QStringLiteral("123456"));
    const Variant s = f().FormfelderAuslesen();
    const QStringList t = tags(s);
    EXPECT_LT(t.indexOf(QStringLiteral("IBL")), t.indexOf(QStringLiteral("IBZ"))) << t.join(' ').toStdString();
    EXPECT_EQ(f().SteuerElementeSegment(QStringLiteral("RGD")).asArray().upperBound(), 0);
}

TEST_F(Fehlersatz295, FehlerMarkierenDieFelderDesSegmentsAufIhrerSeite)
{
    öffnen(demo295("FEH1405"));
    N::Komforterfassung = true; // the installation marks the fields of an error
    auto* g = grid(QStringLiteral("grdFehler"));
    // Field 4 of INV is the insurance number; field 2 of DIA's second row its certainty list.
    struct Fall
    {
        const char* tag;
        const char* position;
        const char* feld;
        const char* seite;
        QString steuerelement;
    };
    const Fall fälle[] = {
        {"INV", "1", "4", "INV", QStringLiteral("txtINV_1")},
        {"INV", "1", "7", "INV", QStringLiteral("cmbDMPTeilnahme")},
        {"FKI", "1", "3", "FKI", QStringLiteral("txtFKI_1")},
    };
    for (const Fall& fall : fälle) {
        g->setTextMatrix(1, 0, QString::fromLatin1(fall.tag));
        g->setTextMatrix(1, 1, QString::fromLatin1(fall.position));
        g->setTextMatrix(1, 2, QString::fromLatin1(fall.feld));
        g->setRow(1);
        f().ui->sstBenutzer->setTab(0);
        f().grdFehler_DblClick();
        EXPECT_EQ(f().ui->sstBenutzer->Tab(), f().Seite(QString::fromLatin1(fall.seite))) << fall.tag << fall.feld;
        QStringList markiert;
        const Variant& m = f().MarkierteFelder;
        for (qint32 i = 1; m.isArray() && i <= m.asArray().upperBound(); ++i)
            if (QWidget* w = framework::message::SteuerelementAus(m.asArray().at(i)))
                markiert << w->objectName();
        EXPECT_TRUE(markiert.contains(fall.steuerelement))
            << fall.tag << fall.feld << " " << markiert.join(' ').toStdString();
    }
}

class Sammel295 : public Test295<Sammel>
{
};

TEST_F(Sammel295, SammelrechnungGleichInJederVersion)
{
    const qint32 nr = demo295("RGS73B");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    EXPECT_TRUE(f().s<QWidget>(QStringLiteral("cmdKartenLeser"))->isHidden());
    const Variant s = f().FormfelderAuslesen();
    EXPECT_EQ(tags(s), (QStringList {"IVK", "RGI", "RGD", "RGD", "RGD"}));
    V::ModusÄndernSetzen();
    auto* version = f().s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"));
    for (int position : {4, 10, 47}) {
        version->setValue(position);
        EXPECT_EQ(tags(f().FormfelderAuslesen()), tags(s)) << position;
    }
    version->setValue(1);
    ändernUndSpeichern();
    EXPECT_EQ(tags(gespeichert(nr)), tags(s)) << meldungen.join('|').toStdString();
}

// The invoice-data editor of the collective invoice: a double-click loads the row and puts the
// focus into the insured-status list, a take-over writes the row back and leaves the focus there.
TEST_F(Sammel295, RechnungsdatenZeileLädtUndÜbernimmtMitDemStatusImFokus)
{
    const qint32 nr = demo295("RGS73B");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    f().ObjektÖffnen();
    form->show();
    form->activateWindow();
    auto* rgd = grid(QStringLiteral("grdRGD"));
    ASSERT_GE(rgd->Rows(), 3);
    f().s<platform::ui::TabControl>(QStringLiteral("sstBenutzer"))->setCurrentIndex(f().Seite(QStringLiteral("RGD")));
    QCoreApplication::processEvents();
    auto* status = f().s<QWidget>(QStringLiteral("cmbAuswahl_1"));
    ASSERT_TRUE(status);
    auto imFokus = [&](QWidget* w) {
        QWidget* fw = form->focusWidget();
        return fw == w || w->isAncestorOf(fw);
    };
    rgd->setSelStartRow(2);
    Q_EMIT rgd->DblClick();
    EXPECT_EQ(text(QStringLiteral("txtRGD"), 1)->Text(), rgd->TextMatrix(2, 2));
    EXPECT_TRUE(imFokus(status)) << (form->focusWidget() ? form->focusWidget()->objectName().toStdString() : "");
    setzen(QStringLiteral("txtRGD"), 7, QStringLiteral("99,00"));
    f().ZeileÜbernehmen(QStringLiteral("RGD"));
    EXPECT_EQ(rgd->TextMatrix(2, 8), QStringLiteral("99,00"));
    EXPECT_TRUE(imFokus(status)) << (form->focusWidget() ? form->focusWidget()->objectName().toStdString() : "");
}

TEST_F(Sammel295, KassensucheNimmtPlatzhalterWörtlich)
{
    öffnen(0);
    V::ModusAnlegenSetzen();
    for (const char* name : {"%", "Muster_asse", "O'Reilly"}) {
        setzen(QStringLiteral("txtNameEmpfänger"), -1, QString::fromUtf8(name));
        setzen(QStringLiteral("txtEmpfängerIK"), -1, QString());
        meldungen.clear();
        antworten = {framework::dialog::Antwort::OK};
        int taste = platform::ui::KeyCode::Return;
        Q_EMIT text(QStringLiteral("txtNameEmpfänger"))->KeyPress(taste);
        EXPECT_EQ(meldungen, QStringList {QStringLiteral("Keine Krankenkasse gefunden!")}) << name;
        EXPECT_EQ(text(QStringLiteral("txtEmpfängerIK"))->Text(), QString()) << name;
    }
}

TEST_F(Sammel295, NurVerarbeitungskennzeichenGibtNichts)
{
    öffnen(0);
    setzen(QStringLiteral("txtLaufendeNummer"), -1, QString());
    setzen(QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("10"));
    EXPECT_EQ(f().FormfelderAuslesen().asArray().upperBound(), 0);
}

} // namespace test295

namespace test295
{

class Rechte295 : public Test295<Einzelfall>
{
};

TEST_F(Rechte295, OhneÄnderungsrechtNurAnzeigen)
{
    öffnen(demo295("DIR73B5"), QStringLiteral("AUSKUNFT"));
    for (const char* schlüssel : {"Anlegen", "Ändern", "Löschen", "Prüfen", "FachPrüfen"})
        EXPECT_FALSE(f().ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel))->action()->isVisible()) << schlüssel;
    EXPECT_FALSE(text(QStringLiteral("txtAbsenderIK"))->isEnabled());
}

TEST_F(Rechte295, DieNachrichtenÖffnenIhrProgramm)
{
    öffnen(0);
    // The case and list dialogs start the program of a message by its version code.
    for (const auto& [code, programm] : {std::pair {"DIR73B5", 230},
             std::pair {"DR140L9", 230},
             std::pair {"FEH1405", 232},
             std::pair {"FH73BL", 232},
             std::pair {"RGS73B", 231}})
        EXPECT_EQ(framework::dialog::kalVORITesDialog::ProgrammNummerErmitteln(QString::fromLatin1(code)).value_or(0),
            programm)
            << code;
}

} // namespace test295

namespace test295
{

// Screenshots of the pages for looking at them: --gtest_also_run_disabled_tests.
class Bilder295 : public Test295<Einzelfall>
{
};

TEST_F(Bilder295, DISABLED_Seiten)
{
    öffnen(demo295("DIR73B6"));
    for (int seite : {0, 1, 4, 9})
        f().ui->sstBenutzer->setTab(seite), bild(QStringLiteral("s295_fall_") + QString::number(seite));
}

class BilderSammel295 : public Test295<Sammel>
{
};

TEST_F(BilderSammel295, DISABLED_Seiten)
{
    öffnen(demo295("RGS73B"));
    for (int seite : {0, 1})
        f().ui->sstBenutzer->setTab(seite), bild(QStringLiteral("s295_sammel_") + QString::number(seite));
}

} // namespace test295

namespace test295
{

// "&Beenden", the button and the menu entry, is the framework's close: in a new record it asks
// whether the input may be discarded and runs none of the create checks.
TEST_F(Fehlersatz295, BeendenImNeuenSatzFragtNurNachDemVerwerfen)
{
    öffnen(0);
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    f().show();
    EXPECT_EQ(f().ui->cmdSchließen->Caption(), QStringLiteral("&Beenden"));
    const QStringList verwerfen {QStringLiteral(
        "Sie haben die Nachricht nicht gespeichert.\r\n\nWollen Sie die Änderungen für diese Nachricht verwerfen?")};
    antworten = {A::Nein};
    f().ui->cmdSchließen->click();
    EXPECT_EQ(meldungen, verwerfen);
    EXPECT_TRUE(form && form->isVisible());
    meldungen.clear();
    antworten = {A::Ja};
    f().ui->mnuBeenden->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen, verwerfen);
    EXPECT_FALSE(form && form->isVisible());
}

} // namespace test295

namespace
{

/// Every section-295 demo message of the form's kind passes the clerk's check at every kind of
/// installation, also those of the dispatch lists.
template <class F> class Demo295 : public quarzeltest::QuarzelDemoTest<F, Ui::frmDialog295>
{
};

using Einzelfall295Demo = Demo295<test295::Einzelfall>;
using Fehlersatz295Demo = Demo295<test295::Fehlersatz>;
using Sammel295Demo = Demo295<test295::Sammel>;

TEST_P(Einzelfall295Demo, JedeEinzelfallrechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    for (const char* varianten : {"DI%", "DR%"})
        demoNachrichtenBestehenDiePrüfung(varianten);
}

TEST_P(Fehlersatz295Demo, JederFehlersatzDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    // The error records of the outpatient billing, not those of the other procedures.
    for (const char* varianten : {"FE13%", "FEH1%", "FEH6%", "FEH7%", "FH%"})
        demoNachrichtenBestehenDiePrüfung(varianten);
}

TEST_P(Sammel295Demo, JedeSammelrechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("RG%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(Einzelfall295Demo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"DI%", "DR%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(Einzelfall295Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"DI%", "DR%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(Einzelfall295Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"DI%", "DR%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(Einzelfall295Demo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"DI%", "DR%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, Einzelfall295Demo, quarzeltest::demoArten, quarzeltest::demoArtName);
// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(Fehlersatz295Demo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"FE13%", "FEH1%", "FEH6%", "FEH7%", "FH%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(Fehlersatz295Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"FE13%", "FEH1%", "FEH6%", "FEH7%", "FH%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(Fehlersatz295Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"FE13%", "FEH1%", "FEH6%", "FEH7%", "FH%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(Fehlersatz295Demo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"FE13%", "FEH1%", "FEH6%", "FEH7%", "FH%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, Fehlersatz295Demo, quarzeltest::demoArten, quarzeltest::demoArtName);
// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(Sammel295Demo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"RG%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(Sammel295Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"RG%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(Sammel295Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"RG%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(Sammel295Demo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"RG%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, Sammel295Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
