// SPDX-License-Identifier: GPL-3.0-or-later
// The single-case invoice: reading the demo's invoices at the format versions 5, 6 and 9,
// saving them back unchanged, the segment rules of the variants, the checks and the handlers.
#include "fixture_295.h"
#include "framework/base/kartenleser.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/sql_literale.h"
#include "framework/message/dokumentation.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "framework/message/mainform/tests/laengste_inhalte.h"
#include "platform/os/card_reader.h"
#include "platform/server/schema.h"
#include "platform/ui/check_box.h"
#include "platform/ui/frame.h"

#include <QLocale>
#include <QTest>

#include <functional>

namespace test295
{

// Drives the single-case invoice form through its boxes, grids and handlers and compares the
// segments it reads out, the messages it shows and what the database then holds. The fixture
// creates the demo messages first; a test opens one by its version code, or a new one with number
// 0. Answers to message boxes are queued in antworten before the step that raises them, and the
// texts shown are gathered in meldungen, which is cleared before a step whose messages are
// compared. The editing mode and the message head live outside the form, so the mode is set after
// opening and before editing.
class Einzelfall295 : public Test295<Einzelfall>
{
};

// Once the preset running number is cleared, the read-out holds the Null of element 0 and nothing
// else, hence upper bound 0.
TEST_F(Einzelfall295, LeeresFormularGibtNurDieMarke)
{
    öffnen(0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Einzelfallrechnung §295 im Tessaro Server"));
    // The new message's presets are no segment of their own.
    setzen(QStringLiteral("txtLaufendeNummer"), -1, QString());
    const Variant s = f().FormfelderAuslesen();
    EXPECT_EQ(s.asArray().upperBound(), 0);
    EXPECT_TRUE(s.asArray().at(0).isNull());
    EXPECT_FALSE(N::Kopf.TestNachricht);
    EXPECT_EQ(N::Kopf.Fehler.asArray().upperBound(), 0);
}

// Pins the layout of billing lines by format version. Version 5 lists ABR and MND as single
// segments; from 6 on each line is a group, shown as "[ABR MND]", or "[ABR]" when the line has no
// reduction.
TEST_F(Einzelfall295, FormatversionFünfFlachSechsGruppiertNeunMitAbrechnungsnummer)
{
    struct Fall
    {
        const char* variante;
        int formatVersion;
        QStringList tags;
    };
    const Fall fälle[] = {
        {"DIR73B5",
            5,
            {"IVK", "IBH", "IBZ", "INF", "INV", "DIA", "DIA", "OPS", "ABR", "ABR", "MND", "FKI", "RGI", "DOK"}},
        {"DIR73B6", 6, {"IVK", "IBH", "INF", "INV", "DIA", "OPS", "[ABR MND]", "[ABR]", "FKI", "RGI"}},
        {"DIR1409", 9, {"IVK", "IBH", "IBZ", "INF", "INV", "DIA", "[ABR]", "RGI"}},
    };
    for (const Fall& fall : fälle) {
        // MAX over no rows gives NULL, which becomes 0, so a demo message that was not created
        // stops the test here.
        const qint32 nr = demo295(fall.variante);
        ASSERT_GT(nr, 0) << fall.variante;
        öffnen(nr);
        EXPECT_EQ(text(QStringLiteral("txtNachrichtenVersion"))->Text(), QString::fromLatin1(fall.variante));
        EXPECT_EQ(f().s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"))->Value(),
            m295::VersionsPosition(m295::Art295::Einzelfallrechnung, QString::fromLatin1(fall.variante)));
        // Has to be fetched before the save below, which overwrites the stored segments this is
        // compared with.
        const Variant vorher = gespeichert(nr);
        const Variant gelesen = f().FormfelderAuslesen();
        EXPECT_EQ(f().FormatVersion, fall.formatVersion);
        EXPECT_EQ(tags(gelesen), fall.tags) << fall.variante;
        // Fill, save, read: the same segments.
        ändernUndSpeichern();
        // The tags prove the number and order of the segments; the loop after it compares the
        // contents of the first segment of four tags. The helper looks into groups too, so ABR is
        // found in flat and grouped messages alike.
        EXPECT_EQ(tags(gespeichert(nr)), tags(vorher)) << fall.variante << " " << meldungen.join('|').toStdString();
        for (const char* tag : {"IVK", "INV", "ABR", "RGI"})
            EXPECT_EQ(texte(segment(gespeichert(nr), QString::fromLatin1(tag))),
                texte(segment(vorher, QString::fromLatin1(tag))))
                << fall.variante << " " << tag;
        schließen();
        delete form;
    }
}

// The IK of the acceptance office (IVK element 7) and the participant ID (INV element 16), typed
// into their boxes, and the check box "Test" are stored and shown again by a freshly opened form.
TEST_F(Einzelfall295, IKDAVTeilnehmerIDUndTestGetipptGespeichertUndWiederGelesen)
{
    const qint32 nr = demo295("DIR73B5");
    öffnen(nr);
    V::ModusÄndernSetzen();
    auto* test = f().s<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht"));
    ASSERT_TRUE(test->isEnabled());
    // The target is the opposite of the loaded value, so the click has to change something
    // whatever the demo message holds.
    const int soll = test->Value() == 1 ? 0 : 1;
    test->click();
    ASSERT_EQ(test->Value(), soll);
    // Box name, box index, typed text, segment tag and element. Box index and element differ: box
    // 11 of txtINV ends up in INV element 16.
    const std::tuple<const char*, int, QString, const char*, int> felder[]
        = {{"txtIVK", 1, QStringLiteral("109905003"), "IVK", 7}, {"txtINV", 11, QStringLiteral("TN-4711"), "INV", 16}};
    for (const auto& [name, index, wert, tag, element] : felder) {
        messagetest::tippen(text(QString::fromLatin1(name), index), wert);
        ASSERT_EQ(text(QString::fromLatin1(name), index)->Text(), wert) << name;
    }
    // Nein declines the check before saving, Ja confirms the save; the order is that of the
    // questions.
    antworten = {A::Nein, A::Ja};
    f().cmdNeu_Click();
    // value() gives an empty text when the segment is missing or too short, so this ends in a
    // failed comparison and not in a crash.
    for (const auto& [name, index, wert, tag, element] : felder)
        EXPECT_EQ(texte(segment(gespeichert(nr), QString::fromLatin1(tag))).value(element), wert)
            << name << " " << meldungen.join('|').toStdString();
    schließen();
    delete form;
    // The second form is filled from the database alone, so texts left over in the first one's
    // boxes cannot satisfy the comparison.
    öffnen(nr);
    for (const auto& [name, index, wert, tag, element] : felder)
        EXPECT_EQ(text(QString::fromLatin1(name), index)->Text(), wert) << name;
    EXPECT_EQ(f().s<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht"))->Value(), soll);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"TestNachricht\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr})
                  .value(0)
                  .toBool(),
        soll == 1);
}

// Checks the filled boxes, lists and grids of a version 5 message, then what differs in version 6,
// where the reductions move into the billing grid.
TEST_F(Einzelfall295, DieFelderDerDemonachricht)
{
    öffnen(demo295("DIR73B5"));
    EXPECT_EQ(text(QStringLiteral("txtAbsenderIK"))->Text(), QStringLiteral("260100013"));
    EXPECT_EQ(text(QStringLiteral("txtINV"), 0)->Text(), QStringLiteral("10005"));
    // The list for positions 1 and 2 of the status shows the entry "10" taken from the 10005
    // above.
    EXPECT_TRUE(liste(QStringLiteral("cmbVersichertenStatus12"))->currentText().startsWith(QStringLiteral("10; ")));
    EXPECT_EQ(text(QStringLiteral("txtINV"), 3)->Text(), QStringLiteral("Ambulant"));
    auto* dia = grid(QStringLiteral("grdDIA"));
    // Header row plus two diagnoses.
    ASSERT_EQ(dia->Rows(), 3);
    EXPECT_EQ(dia->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(dia->TextMatrix(2, 1), QStringLiteral("M54.5"));
    // Row number and the 16 columns that RegelABR reads; the reductions have a grid and a tab of
    // their own here.
    EXPECT_EQ(grid(QStringLiteral("grdABR"))->Cols(), 17);
    EXPECT_EQ(grid(QStringLiteral("grdMND"))->TextMatrix(1, 1), QStringLiteral("5,00"));
    EXPECT_EQ(text(QStringLiteral("txtDokID"))->Text(), QStringLiteral("DOK-295-0001"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rechnr.: RE-295-0005 Name/Vorname: Ambulant, Anna"));
    EXPECT_TRUE(f().ui->sstBenutzer->TabVisible(f().Seite(QStringLiteral("MND"))));

    schließen();
    öffnen(demo295("DIR73B6"));
    auto* abr = grid(QStringLiteral("grdABR"));
    // Three more columns, 17 to 19, take the reductions, and the MND tab is hidden in return.
    ASSERT_EQ(abr->Cols(), 20);
    EXPECT_EQ(abr->TextMatrix(1, 17), QStringLiteral("5,00"));
    // The second line has no reduction, which is why its group consists of ABR alone.
    EXPECT_EQ(abr->TextMatrix(2, 17), QString());
    EXPECT_FALSE(f().ui->sstBenutzer->TabVisible(f().Seite(QStringLiteral("MND"))));
}

// Moves one open message through four versions, from 9 down to codes that hide whole frames, and
// reads it out after each switch. The steps build on each other: the boxes keep their texts, so a
// missing element comes from the version and not from an empty box.
TEST_F(Einzelfall295, SchlüsselBeiVarianteUndVerborgeneRahmen)
{
    öffnen(demo295("DIR1409"));
    V::ModusÄndernSetzen();
    const Variant s9 = f().FormfelderAuslesen();
    EXPECT_EQ(texte(segment(s9, QStringLiteral("IBZ"))), (QStringList {"1IBZ09", "IBZ", "02", "77001", "654321"}));
    // The controls named for the segment shrink with the version: upper bound 3 with the billing
    // number, 2 without it.
    EXPECT_EQ(f().SteuerElementeSegment(QStringLiteral("IBZ")).asArray().upperBound(), 3);
    EXPECT_EQ(texte(segment(s9, QStringLiteral("INF"))).at(0), QStringLiteral("1INF04"));
    // Version 8 of the same kind: no billing number.
    auto* version = f().s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"));
    // The message has billing lines, and the switch asks before it clears them; Ja lets it go on.
    antworten = {A::Ja};
    version->setValue(m295::VersionsPosition(m295::Art295::Einzelfallrechnung, QStringLiteral("DIR1408")));
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("DIR1408"));
    const Variant s8 = f().FormfelderAuslesen();
    // The segment keeps its five elements and only the last loses its content. It is the empty
    // text: an Empty element would be shown as "<leer>".
    EXPECT_EQ(texte(segment(s8, QStringLiteral("IBZ"))), (QStringList {"1IBZ04", "IBZ", "02", "77001", ""}));
    EXPECT_EQ(f().SteuerElementeSegment(QStringLiteral("IBZ")).asArray().upperBound(), 2);
    // The base variants: old keys, no later-format insured codes, no IBZ although its boxes hold
    // text, and the user is told.
    meldungen.clear();
    // One answer is enough: the billing lines were cleared by the switch before, so just the
    // notice about the hidden segment is expected.
    antworten = {A::OK};
    version->setValue(2);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral(
            "Die Version DIR73C zeigt die Segmente Zahnarzt IBZ nicht; ihre Eingaben werden nicht gespeichert.")});
    const Variant s2 = f().FormfelderAuslesen();
    EXPECT_TRUE(segment(s2, QStringLiteral("IBZ")).isEmpty());
    EXPECT_EQ(texte(segment(s2, QStringLiteral("INF"))).at(0), QStringLiteral("1INF"));
    const QStringList inv = texte(segment(s2, QStringLiteral("INV")));
    EXPECT_EQ(inv.at(0), QStringLiteral("1INV"));
    // The segment is written with all its elements; those this variant does not use carry the
    // empty text, so later elements keep their positions.
    EXPECT_EQ(inv.at(2), QString());
    EXPECT_EQ(inv.at(5), QString());
    EXPECT_EQ(inv.at(7), QString());
    // A kind-2 code hides the insured-person frame: its text is not written, and the user is told.
    meldungen.clear();
    antworten = {A::OK};
    version->setValue(10);
    // isHidden() asks whether the frame itself was hidden, which holds whether or not the form is
    // on screen.
    EXPECT_TRUE(f().s<QWidget>(QStringLiteral("frmINV"))->isHidden());
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral(
            "Die Version DR73BL5 zeigt die Segmente Versicherter INV nicht; ihre Eingaben werden nicht gespeichert.")});
    EXPECT_TRUE(segment(f().FormfelderAuslesen(), QStringLiteral("INV")).isEmpty());
}

// Answers the question of a version switch both ways. Nein puts the scroll bar back and leaves
// code and lines alone; Ja empties the billing grid.
TEST_F(Einzelfall295, VersionswechselFragtVorDemLeerenDerAbrechnung)
{
    öffnen(demo295("DIR73B6"));
    V::ModusÄndernSetzen();
    auto* version = f().s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"));
    const int vorher = version->Value();
    antworten = {A::Nein};
    version->setValue(vorher + 1);
    // The scroll bar has already moved when the question comes, so a refusal has to move it back,
    // or it would show another version than the message has.
    EXPECT_EQ(version->Value(), vorher);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("DIR73B6"));
    EXPECT_EQ(grid(QStringLiteral("grdABR"))->TextMatrix(1, 4), QStringLiteral("01100"));
    antworten = {A::Ja};
    version->setValue(vorher + 1);
    // An emptied grid keeps its header and one empty row, never the header alone.
    EXPECT_EQ(grid(QStringLiteral("grdABR"))->Rows(), 2);
    EXPECT_EQ(grid(QStringLiteral("grdABR"))->TextMatrix(1, 4), QString());
}

// A code the dialog does not know opens for display only and is refused at the check before
// saving, each time with its own message.
TEST_F(Einzelfall295, UnbekannteVersionWirdNurAngezeigt)
{
    const qint32 nr = demo295("DIR73B5");
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtenKennung\" = 'DIR99X9' WHERE \"Nummer\" = ?"), {nr});
    meldungen.clear();
    // Queued before opening, because the notice appears while the message is being loaded.
    antworten = {A::OK};
    öffnen(nr);
    EXPECT_EQ(text(QStringLiteral("txtNachrichtenVersion"))->Text(), QStringLiteral("DIR99X9"));
    EXPECT_TRUE(f().NurAnzeige);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Die Version DIR99X9 der Nachricht kennt dieser Dialog nicht. Die Nachricht wird "
                                    "nur angezeigt und kann nicht geändert werden.")});
    meldungen.clear();
    antworten = {A::OK};
    // Called directly to show that the check refuses by itself, apart from the display-only flag
    // tested above.
    EXPECT_FALSE(f().ObjektPrüfen());
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Die Nachricht der Version DIR99X9 kann in diesem Dialog nicht gespeichert werden.")});
    // Showing the message has not replaced the stored code by one the dialog knows.
    EXPECT_EQ(gelesen(nr, "NachrichtenKennung").asString(), QStringLiteral("DIR99X9"));
}

// The start parameters of a new single-case invoice: the sender IK behind "L:" unless "IKKH"
// names one, and the version code behind "NT:".
TEST_F(Einzelfall295, StartparameterGebenAbsenderUndVersion)
{
    // In the second case both parameters name a sender and the IKKH one wins; without "NT:" the
    // version box stays empty.
    const struct
    {
        const char* parameter;
        const char* absender;
        const char* version;
    } fälle[] {{" L:260100013 NT:DIR73C4", "260100013", "DIR73C4"}, {" L:111111111 IKKH260100013", "260100013", ""}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.parameter);
        öffnen(0, QStringLiteral("ADMIN"), QString::fromUtf8(fall.parameter));
        EXPECT_EQ(text(QStringLiteral("txtAbsenderIK"))->Text(), QString::fromUtf8(fall.absender));
        EXPECT_EQ(text(QStringLiteral("txtNachrichtenVersion"))->Text(), QString::fromUtf8(fall.version));
        schließen();
    }
}

// Creates an invoice from start parameter to stored message with few boxes filled, so only the
// segments whose triggers were filled may be stored.
TEST_F(Einzelfall295, NeueRechnungAnlegen)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKH260100013"));
    EXPECT_EQ(text(QStringLiteral("txtAbsenderIK"))->Text(), QStringLiteral("260100013"));
    V::ModusAnlegenSetzen();
    f().s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"))->setValue(13); // DIR73B5
    setzen(QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("101000015"));
    setzen(QStringLiteral("txtINV"), 1, QStringLiteral("C111222333"));
    setzen(QStringLiteral("txtINV"), 3, QStringLiteral("Neu"));
    setzen(QStringLiteral("txtINV"), 4, QStringLiteral("Nora"));
    // The diagnosis is left in the editor box and not taken over into the grid; the save has to do
    // that, or DIA would be missing below.
    setzen(QStringLiteral("txtDIA"), 0, QStringLiteral("J06.9"));
    antworten = {A::Nein, A::Ja};
    f().cmdNeu_Click();
    // The demo data has a message of this code as well, so the number alone proves little; the
    // short tag list, unlike the demo's, shows that the new one was found.
    QSqlQuery q
        = abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'DIR73B5'"));
    const qint32 neu = q.value(0).toInt();
    ASSERT_GT(neu, 0) << meldungen.join('|').toStdString();
    EXPECT_EQ(tags(gespeichert(neu)), (QStringList {"IVK", "INV", "DIA"}));
}

// The form does not offer the print stamp for editing, but saving must hand it on unchanged.
TEST_F(Einzelfall295, DerDruckstempelBleibtBeimSpeichern)
{
    const qint32 nr = demo295("DIR73B6");
    // The fraction makes a stamp that was cut to a whole day fail the comparison.
    const Variant gedruckt = Variant::date(46100.5);
    // The value goes through the server's own conversion for date columns, so it is stored in the
    // form that gelesen() reads back.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"Gedruckt\" = ? WHERE \"Nummer\" = ?"),
        {platform::server::Server::instanz().db().schreiben(gedruckt, platform::server::Spaltentyp::Date), nr});
    öffnen(nr);
    ändernUndSpeichern();
    EXPECT_EQ(gelesen(nr, "Gedruckt").asDate(), gedruckt.asDate()) << meldungen.join('|').toStdString();
}

// The read-out kept for later gives the segments the form showed when it was kept, in every
// format version (flat lines with their own reductions, grouped lines), whatever the grids and
// boxes hold when it is made.
TEST_F(Einzelfall295, DieVorgemerkteAuslesungGibtDieFormZurZeitDesVormerkens)
{
    for (const char* variante : {"DIR73B5", "DIR73B6", "DIR1409"}) {
        öffnen(demo295(variante));
        // Both readings are taken from the same untouched form: the kept one, which is built
        // later, and the immediate one it is measured against.
        const std::function<Variant()> vorgemerkt = f().FormfelderVormerken();
        const Variant damals = f().FormfelderAuslesen();
        auto* abr = grid(QStringLiteral("grdABR"));
        ASSERT_GE(abr->Rows(), 2) << variante;
        // One change for each kind of source: the billing grid, another grid and a single box.
        abr->setTextMatrix(1, 7, QStringLiteral("99"));
        grid(QStringLiteral("grdDIA"))->setTextMatrix(1, 1, QStringLiteral("Z99.9"));
        setzen(QStringLiteral("txtRGI"), 4, QStringLiteral("RE-SPAETER"));
        const Variant jetzt = f().FormfelderAuslesen();
        // Makes sure the three changes reach a read-out at all; otherwise the comparison below
        // would hold without proving anything.
        EXPECT_FALSE(jetzt.identical(damals)) << variante;
        // The array is built only now, after the grids and boxes have changed, so it has to come
        // from the texts kept earlier.
        const Variant gemacht = vorgemerkt();
        EXPECT_TRUE(gemacht.identical(damals)) << variante << "\n"
                                               << gemacht.debugText().toStdString() << "\n"
                                               << damals.debugText().toStdString();
        schließen();
        delete form;
    }
}

// Saved without a change, a message of each format version notes no change of the user: the
// form as loaded, taken right after the fill, is the form the save reads out.
TEST_F(Einzelfall295, OhneÄnderungGespeichertNotiertKeineÄnderungDesBenutzers)
{
    for (const char* variante : {"DIR73B5", "DIR73B6", "DIR1409"}) {
        const qint32 nr = demo295(variante);
        öffnen(nr);
        ändernUndSpeichern();
        // The note is stored as a long text and has to be resolved before it can be searched.
        const QString notiz = platform::automation::toText(D::LangtextLesen(gelesen(nr, "SystemHinweis")));
        // This mark opens the part with the user's changes, and it is absent when there are none.
        EXPECT_FALSE(notiz.contains(QStringLiteral("[N.Benutzer]"))) << variante << "\n" << notiz.toStdString();
        schließen();
        delete form;
    }
}

// The form as loaded is what the user's changes are measured against, however late that
// comparison is made: a billing line and the invoice number changed after the load are noted as
// changed at the save, the values left alone are not, and the documentation read before the save
// holds nothing of the changes.
TEST_F(Einzelfall295, NachDemLadenGeänderteWerteWerdenBeimSpeichernAlsÄnderungNotiert)
{
    const qint32 nr = demo295("DIR73B6");
    öffnen(nr);
    V::ModusÄndernSetzen();
    auto* abr = grid(QStringLiteral("grdABR"));
    ASSERT_EQ(abr->Rows(), 3);
    // Remembered because the second line must come out of the save as it was.
    const QString zweiteZeileVorher = abr->TextMatrix(2, 7);
    // The note has to quote this value as the one before the change.
    const QString ersteAnzahl = abr->TextMatrix(1, 7);
    // The editor works on the selected row: select, load, change the box, take over. Box 6 belongs
    // to column 7, since column 0 is the row number.
    abr->setSelStartRow(1);
    f().ZeileÄndern(QStringLiteral("ABR"));
    setzen(QStringLiteral("txtABR"), 6, QStringLiteral("7"));
    f().ZeileÜbernehmen(QStringLiteral("ABR"));
    ASSERT_EQ(abr->TextMatrix(1, 7), QStringLiteral("7"));
    setzen(QStringLiteral("txtRGI"), 4, QStringLiteral("RE-GEAENDERT"));
    // Read between the change and the save, so it must still describe the message as loaded.
    const QString dokumentation = framework::message::DokumentationDialogNachricht::Dokumentation();
    EXPECT_FALSE(dokumentation.contains(QStringLiteral("RE-GEAENDERT"))) << dokumentation.toStdString();
    EXPECT_FALSE(dokumentation.contains(QStringLiteral("=7"))) << dokumentation.toStdString();

    antworten = {A::Nein, A::Ja};
    f().cmdNeu_Click();
    const QString notiz = platform::automation::toText(D::LangtextLesen(gelesen(nr, "SystemHinweis")));
    const qsizetype benutzer = notiz.indexOf(QStringLiteral("[N.Benutzer]"));
    ASSERT_GE(benutzer, 0) << notiz.toStdString();
    // Just the part from the user's mark on is searched, so entries before it cannot satisfy or
    // spoil the counts.
    const QString änderungen = notiz.mid(benutzer);
    EXPECT_TRUE(änderungen.contains(QStringLiteral("=RE-GEAENDERT"))) << notiz.toStdString();
    EXPECT_TRUE(änderungen.contains(QStringLiteral("=7  [VORHER:") + ersteAnzahl + QStringLiteral("]")))
        << notiz.toStdString();
    // Two changed elements, nothing else: the second line, whose count stayed, is not named.
    EXPECT_EQ(änderungen.count(QStringLiteral("<GEÄNDERT>")), 2) << notiz.toStdString();
    // Counting every "<" shows that no other marker stands beside the two for changed values.
    EXPECT_EQ(änderungen.count(QStringLiteral("<")), 2) << notiz.toStdString();
    EXPECT_EQ(abr->TextMatrix(2, 7), zweiteZeileVorher);
}

// A text that is no date stops the check. The message quotes it as typed, and the tab with the
// invoice date is brought to the front.
TEST_F(Einzelfall295, RechnungsdatumOhneDatumWirdNichtGespeichert)
{
    öffnen(demo295("DIR73B5"));
    V::ModusÄndernSetzen();
    text(QStringLiteral("txtDatumAnzeige"), 9)->setText(QStringLiteral("31.02.20x6"));
    meldungen.clear();
    antworten = {A::OK};
    EXPECT_FALSE(f().ObjektPrüfen());
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Das Rechnungsdatum '31.02.20x6' ist kein gültiges Datum!")});
    EXPECT_EQ(f().ui->sstBenutzer->Tab(), f().Seite(QStringLiteral("RGI")));
}

// The check does not stop at the first gap: it reports each missing field in a box of its own, in
// a fixed order.
TEST_F(Einzelfall295, PflichtfelderInIhrerReihenfolgeUndAusstehendeDiagnose)
{
    öffnen(0);
    V::ModusAnlegenSetzen();
    // Blanks alone count as not filled, so this field is reported like an empty one.
    setzen(QStringLiteral("txtLaufendeNummer"), -1, QStringLiteral("  "));
    setzen(QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QString());
    setzen(QStringLiteral("txtDIA"), 0, QStringLiteral("J06.9"));
    meldungen.clear();
    // One OK for each of the six boxes expected below.
    antworten.assign(6, A::OK);
    EXPECT_FALSE(f().PflichtfelderPrüfen());
    auto box = [](const char* feld) {
        return QStringLiteral("Das Feld '") + QString::fromUtf8(feld)
            + QStringLiteral("' muss gefüllt sein, damit die Nachricht angelegt werden kann!");
    };
    EXPECT_EQ(meldungen,
        (QStringList {box("Laufende Nummer"),
            box("Empfänger"),
            box("Verarbeitungskennzeichen"),
            box("Versicherungsnummer"),
            box("Name Versicherter"),
            box("Vorname Versicherter")}));
    // The check takes the pending diagnosis over into the grid and empties its box, even though it
    // returns false.
    EXPECT_EQ(grid(QStringLiteral("grdDIA"))->TextMatrix(1, 1), QStringLiteral("J06.9"));
    EXPECT_EQ(text(QStringLiteral("txtDIA"), 0)->Text(), QString());
}

// Covers refusals in turn: the sender's IK is asked for before the recipient's, and each call
// stops at its first finding. Then a message already sent refuses to be edited.
TEST_F(Einzelfall295, AbweisungenLeereIKsGesendetOhneRecht)
{
    öffnen(0);
    V::ModusAnlegenSetzen();
    meldungen.clear();
    antworten = {A::OK};
    EXPECT_FALSE(f().ObjektPrüfen());
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Absender-IK muß gefüllt sein!")});
    // With the sender filled, the same call gets one step further and names the recipient.
    setzen(QStringLiteral("txtAbsenderIK"), -1, QStringLiteral("260100013"));
    meldungen.clear();
    antworten = {A::OK};
    EXPECT_FALSE(f().ObjektPrüfen());
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Empfänger-IK muß gefüllt sein!")});

    // A sent message ("S") is not changed by the toolbar.
    const qint32 gesendet = demo295("DIR140");
    schließen();
    öffnen(gesendet);
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("S"));
    meldungen.clear();
    antworten = {A::OK};
    f().ToolObjekt_ButtonClick(QStringLiteral("Ändern"));
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Eine Nachricht mit Status \"abgegrenzt\" kann/darf nicht verändert werden!")});
    // The refusal must leave no trace: the mode stays at display and the boxes stay locked.
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_FALSE(text(QStringLiteral("txtAbsenderIK"))->isEnabled());
}

// Reads a good card and a failing one through a reader supplied by the test, and checks how the
// card's fields are turned into those of the form.
TEST_F(Einzelfall295, KartenleserGuteUndFehlerhafteKarte)
{
    class Karte : public platform::os::CardReader
    {
    public:
        explicit Karte(int status, QByteArray satz = {})
            : m_status(status)
            , m_satz(std::move(satz))
        { }
        // Hands out the prepared record and status whatever the arguments are; a status other than
        // 0 also makes the call itself return -1.
        int readCard(int, int, int, QByteArray& satz, int& status) override
        {
            satz = m_satz;
            status = m_status;
            return m_status ? -1 : 0;
        }

    private:
        int m_status;
        QByteArray m_satz;
    };
    QByteArray satz;
    // Widths of the record's 16 fields, in the same order as the values below; the two arrays have
    // to stay in step.
    const int breiten[] = {28, 7, 12, 5, 4, 3, 15, 28, 15, 28, 8, 28, 3, 7, 23, 4};
    const char* werte[] = {"Musterkasse",
        "1000015",
        "B987654321",
        "12345",
        "3001",
        "5",
        "",
        "Karl",
        "von",
        "Karte",
        "02031980",
        "Weg 1",
        "D",
        "20095",
        "Hamburg",
        "1228"};
    // leftJustified() pads but does not cut, so a value longer than its width would shift all
    // fields behind it.
    for (int i = 0; i < 16; ++i)
        satz += QByteArray(werte[i]).leftJustified(breiten[i], ' ');
    öffnen(0);
    V::ModusAnlegenSetzen();
    platform::os::setCardReader(std::make_unique<Karte>(0, satz));
    f().cmdKartenLeser_Click();
    // The card's seven digits 1000015 become an IK of nine with "10" put in front.
    EXPECT_EQ(text(QStringLiteral("txtEmpfängerIK"))->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(text(QStringLiteral("txtINV"), 1)->Text(), QStringLiteral("B987654321"));
    // Joined from two card fields, "3001" and "5".
    EXPECT_EQ(text(QStringLiteral("txtINV"), 0)->Text(), QStringLiteral("30015"));
    // The name prefix "von" is put before the surname; the form has one box for both.
    EXPECT_EQ(text(QStringLiteral("txtINV"), 3)->Text(), QStringLiteral("von Karte"));
    // The card gives day, month, year (02031980), the form keeps year, month, day (19800302).
    EXPECT_EQ(text(QStringLiteral("txtINV"), 5)->Text(), QStringLiteral("19800302"));
    // The two pairs of digits change places: 1228 on the card, 2812 in the form.
    EXPECT_EQ(text(QStringLiteral("txtINV"), 7)->Text(), QStringLiteral("2812"));
    // A failing card leaves the fields and the button usable.
    platform::os::setCardReader(std::make_unique<Karte>(8));
    QString kartenMeldung;
    // The hook holds a reference to the local text, so it has to be removed before this test ends.
    framework::base::setMeldung([&kartenMeldung](const QString&, const QString& text) { kartenMeldung = text; });
    f().cmdKartenLeser_Click();
    // Reader and message hook are set outside the form and would stay in force for the tests that
    // follow, so both go before the checks.
    platform::os::setCardReader(nullptr);
    framework::base::setMeldung({});
    EXPECT_FALSE(kartenMeldung.isEmpty());
    // Still the number from the first card: the failed read has not emptied the box.
    EXPECT_EQ(text(QStringLiteral("txtINV"), 1)->Text(), QStringLiteral("B987654321"));
    EXPECT_TRUE(f().s<QWidget>(QStringLiteral("cmdKartenLeser"))->isEnabled());
}

// Quotes and the LIKE wildcards % and _ in an IK are plain text for the lookup: no name is found
// and nothing fails.
TEST_F(Einzelfall295, IKMitHochkommaFindetNichtsUndScheitertNicht)
{
    öffnen(0);
    V::ModusAnlegenSetzen();
    for (const char* ik : {"12345'78", "1' OR '1", "%________"}) {
        setzen(QStringLiteral("txtEmpfängerIK"), -1, QString::fromUtf8(ik));
        f().EmpfängerNameSetzen();
        EXPECT_EQ(text(QStringLiteral("txtNameEmpfänger"))->Text(), QString()) << ik;
        // Has no expectation of its own; it is enough that the call gets through with such a text.
        m295::KALVORITesDialogNachricht295::PartnerAnzeigen(QString::fromUtf8(ik));
    }
    // A known IK still gives its name, so the empty results above do not come from a lookup that
    // finds nothing at all.
    setzen(QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("101000015"));
    f().EmpfängerNameSetzen();
    EXPECT_EQ(text(QStringLiteral("txtNameEmpfänger"))->Text(), QStringLiteral("Musterkasse Nord"));
}

namespace
{

/// An object of the stand-in whose calls of one member are counted on their way to it.
class Gezählt final : public platform::automation::Object
{
public:
    // The counter belongs to the caller and must outlive the object, which keeps just the pointer.
    Gezählt(platform::automation::ObjectRef ziel, QString member, int* anzahl)
        : m_ziel(std::move(ziel))
        , m_member(std::move(member))
        , m_anzahl(anzahl)
    { }
    QString typeName() const override { return m_ziel->typeName(); }
    void invoke(const QString& member, platform::automation::InvokeKind art, platform::automation::Args& args) override
    {
        // Compared without regard to case, as automation member names are. The count goes up
        // before the call is passed on, so a call that fails is counted too.
        if (member.compare(m_member, Qt::CaseInsensitive) == 0)
            ++*m_anzahl;
        m_ziel->invoke(member, art, args);
    }

private:
    platform::automation::ObjectRef m_ziel;
    QString m_member;
    int* m_anzahl;
};

} // namespace

// Counts the reads on the insurer object while a message is opened: one lookup has to be enough
// for the recipient's name.
TEST_F(Einzelfall295, DerNameDerKasseWirdBeimLesenEinmalNachgeschlagen)
{
    int gelesen = 0;
    messagetest::NachrichtenSitzung::umhüllen
        = [&gelesen](const QString& klasse, platform::automation::ObjectRef o) -> platform::automation::ObjectRef {
        // Objects of other classes go through unwrapped, so only reads on the insurer are counted.
        if (klasse.compare(QLatin1String("Krankenkasse"), Qt::CaseInsensitive) != 0)
            return o;
        return std::make_shared<Gezählt>(std::move(o), QStringLiteral("FeldLesen"), &gelesen);
    };
    öffnen(demo295("DIR73B6"));
    // Removed after opening, so objects created later are not wrapped. The one from the opening
    // stays in use, which is why the second count below still works.
    messagetest::NachrichtenSitzung::umhüllen = {};
    EXPECT_EQ(text(QStringLiteral("txtEmpfängerIK"))->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(text(QStringLiteral("txtNameEmpfänger"))->Text(), QStringLiteral("Musterkasse Nord"));
    EXPECT_EQ(gelesen, 1) << "the name of the recipient's IK, once";
    // Typed into, the name box still shows the name of the IK.
    gelesen = 0;
    // Typing into the name box triggers one lookup, which puts the name of the IK back.
    setzen(QStringLiteral("txtNameEmpfänger"), -1, QStringLiteral("Getippt"));
    EXPECT_EQ(text(QStringLiteral("txtNameEmpfänger"))->Text(), QStringLiteral("Musterkasse Nord"));
    EXPECT_EQ(gelesen, 1);
}

// Clearing the form has to take the name along with the IK, or the next message would show a name
// that is not its own.
TEST_F(Einzelfall295, DasLeerenLeertEmpfängerIKUndIhrenNamen)
{
    öffnen(demo295("DIR73B6"));
    // Both boxes must be filled to begin with, otherwise finding them empty afterwards would say
    // nothing.
    ASSERT_EQ(text(QStringLiteral("txtEmpfängerIK"))->Text().size(), 9);
    ASSERT_FALSE(text(QStringLiteral("txtNameEmpfänger"))->Text().isEmpty());
    f().ObjektInitialisieren();
    EXPECT_EQ(text(QStringLiteral("txtEmpfängerIK"))->Text(), QString());
    EXPECT_EQ(text(QStringLiteral("txtNameEmpfänger"))->Text(), QString()) << "no name of the message before";
}

// Amounts are understood with comma or point and written with comma and two places, whichever
// locale is the default.
TEST_F(Einzelfall295, BeträgeMitEinemTrennzeichenInJedemGebietsschema)
{
    öffnen(0);
    // A default-constructed QLocale is a copy of the current default; it is put back at the end
    // because the setting holds for the whole process.
    const QLocale vorher;
    // German writes the decimal with a comma, the C locale with a point, so each input meets a
    // locale that would not read it by itself.
    for (const QLocale& gebiet : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        QLocale::setDefault(gebiet);
        struct Fall
        {
            const char* eingabe;
            const char* ergebnis;
        };
        // A missing fraction is filled up, "7" becoming "7,00"; a text that is no number stays as
        // typed.
        for (const Fall& fall :
            {Fall {"12,5", "12,50"}, Fall {"12.5", "12,50"}, Fall {"7", "7,00"}, Fall {"abc", "abc"}}) {
            auto* box = text(QStringLiteral("txtABR"), 7);
            box->setText(QString::fromLatin1(fall.eingabe));
            f().BetragFormatieren(box);
            EXPECT_EQ(box->Text(), QString::fromLatin1(fall.ergebnis)) << fall.eingabe;
        }
    }
    QLocale::setDefault(vorher);
}

// Key lists chosen by a loaded message go back to their first entry when the form is cleared,
// together with the box they belong to.
TEST_F(Einzelfall295, SchlüssellistenNachDemLesenZurückgesetzt)
{
    öffnen(demo295("DIR73B5"));
    // An index above 0 means the load picked a key; 0 is where a cleared list stands.
    EXPECT_GT(liste(QStringLiteral("cmbAuswahl"), 2)->currentIndex(), 0);
    EXPECT_TRUE(liste(QStringLiteral("cmbAuswahl"), 4)->currentText().startsWith(QStringLiteral("D; ")));
    f().ObjektInitialisieren();
    EXPECT_EQ(liste(QStringLiteral("cmbAuswahl"), 2)->currentIndex(), 0);
    EXPECT_EQ(text(QStringLiteral("txtINV"), 6)->Text(), QString());
}

// Follows billing lines through the editor at version 6: load, change and take over a row, leave
// an entry pending, then delete.
TEST_F(Einzelfall295, ZeilenEditorAbrechnung)
{
    öffnen(demo295("DIR73B6"));
    V::ModusÄndernSetzen();
    auto* abr = grid(QStringLiteral("grdABR"));
    abr->setSelStartRow(2);
    f().ZeileÄndern(QStringLiteral("ABR"));
    EXPECT_EQ(text(QStringLiteral("txtABR"), 3)->Text(), QStringLiteral("01102"));
    setzen(QStringLiteral("txtABR"), 6, QStringLiteral("3"));
    // The reduction is part of the billing row in this version, so taking over ABR also writes
    // this box, to column 17.
    setzen(QStringLiteral("txtMND"), 3, QStringLiteral("1,00"));
    f().ZeileÜbernehmen(QStringLiteral("ABR"));
    ASSERT_EQ(abr->Rows(), 3);
    EXPECT_EQ(abr->TextMatrix(2, 7), QStringLiteral("3"));
    EXPECT_EQ(abr->TextMatrix(2, 17), QStringLiteral("1,00"));
    // A new line needs its fee number in this program; deleting the only row rebuilds the grid.
    setzen(QStringLiteral("txtABR"), 0, QStringLiteral("123456789"));
    f().ZeileÜbernehmen(QStringLiteral("ABR"));
    // The entry is not taken over and stays in its box, which is what blocks the deletion that
    // follows.
    EXPECT_EQ(abr->Rows(), 3);
    meldungen.clear();
    antworten = {A::OK};
    f().ZeileLöschen(QStringLiteral("ABR"));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")});
    // The pending entry is cleared first, because a row can be deleted only when the editor holds
    // nothing.
    setzen(QStringLiteral("txtABR"), 0, QString());
    abr->setSelStartRow(1);
    f().ZeileLöschen(QStringLiteral("ABR"));
    EXPECT_EQ(abr->Rows(), 2);
    // The remaining row moves up and is numbered anew; its fee number 01102 shows that the former
    // second row is the one left.
    EXPECT_EQ(abr->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(abr->TextMatrix(1, 4), QStringLiteral("01102"));
}

// The diagnosis, operation and reduction editors: the first take-over into an empty grid fills
// row 1, the next appends; a load without selection takes row 1 and its take-over overwrites it;
// deleting the only row leaves one empty numbered row; an empty key field takes nothing over.
TEST_F(Einzelfall295, ZeilenEditorenDiagnoseOperationMinderung)
{
    öffnen(demo295("DIR73B6"));
    V::ModusÄndernSetzen();
    struct Fall
    {
        const char* kürzel;
        const char* feld;
        const char* erster;
        // Grid and editor key, box name and two values; box 0 of each editor belongs to column 1.
        const char* zweiter;
    } const fälle[] {{"DIA", "txtDIA", "M54.5", "J06.9"},
        {"OPS", "txtOPS", "5-812.5", "5-811.2"},
        {"MND", "txtMND", "12,50", "3,00"}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.kürzel);
        const QString k = QString::fromUtf8(fall.kürzel);
        const QString feld = QString::fromUtf8(fall.feld);
        auto* g = grid(QStringLiteral("grd") + k);
        // Down to one empty row.
        while (g->Rows() > 2) {
            g->setSelStartRow(1);
            f().ZeileLöschen(k);
        }
        // Deleting the last data row empties it but keeps it, so the grid stays at two rows.
        f().ZeileLöschen(k);
        ASSERT_EQ(g->Rows(), 2);
        ASSERT_TRUE(g->TextMatrix(1, 1).isEmpty());
        setzen(feld, 0, QString::fromUtf8(fall.erster));
        f().ZeileÜbernehmen(k);
        EXPECT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextMatrix(1, 1), QString::fromUtf8(fall.erster));
        EXPECT_TRUE(text(feld, 0)->Text().isEmpty());
        // The box was emptied by the take-over before, so this second call has nothing to add.
        f().ZeileÜbernehmen(k);
        EXPECT_EQ(g->Rows(), 2) << "an empty key field takes nothing over";
        setzen(feld, 0, QString::fromUtf8(fall.zweiter));
        f().ZeileÜbernehmen(k);
        ASSERT_EQ(g->Rows(), 3);
        EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("2"));
        EXPECT_EQ(g->TextMatrix(2, 1), QString::fromUtf8(fall.zweiter));
        // Row 0 is the header, which stands for no selection; the editor then loads row 1.
        g->setSelStartRow(0);
        f().ZeileÄndern(k);
        EXPECT_EQ(text(feld, 0)->Text(), QString::fromUtf8(fall.erster));
        setzen(feld, 0, QString::fromUtf8(fall.zweiter));
        f().ZeileÜbernehmen(k);
        EXPECT_EQ(g->Rows(), 3) << "the loaded row is overwritten";
        EXPECT_EQ(g->TextMatrix(1, 1), QString::fromUtf8(fall.zweiter));
    }
}

// Walks the list of processing codes as a user would: the box opens it on its present value,
// typing moves it, and leaving it writes the choice back.
TEST_F(Einzelfall295, VerarbeitungskennzeichenAusDerListeGetippt)
{
    öffnen(demo295("DIR73B5"));
    V::ModusÄndernSetzen();
    auto* kennzeichen = text(QStringLiteral("txtVerarbeitungsKennzeichen"));
    auto* vkz = liste(QStringLiteral("cmbVKZ"));
    auto* rahmen = f().s<QWidget>(QStringLiteral("frmVKZ"));
    // The frame's visibility is tested below, and a child widget counts as visible only when its
    // window is shown.
    form->show();
    QApplication::setActiveWindow(form);
    // Entering the box opens the list on its present key.
    kennzeichen->setText(QStringLiteral("10"));
    // Emitted by hand, so the test does not depend on the window really receiving the focus.
    Q_EMIT kennzeichen->GotFocus();
    EXPECT_TRUE(rahmen->isVisible());
    EXPECT_TRUE(vkz->currentText().startsWith(QStringLiteral("10; ")));
    // Two digits typed into the list move to their entry, which goes back into the box when
    // the list is left.
    QTest::keyClicks(vkz, QStringLiteral("30"));
    // Both digits have to count together; a list that started afresh with each key would not end
    // on "30".
    EXPECT_TRUE(vkz->currentText().startsWith(QStringLiteral("30; "))) << vkz->currentText().toStdString();
    Q_EMIT vkz->LostFocus();
    EXPECT_EQ(kennzeichen->Text(), QStringLiteral("30"));
    EXPECT_FALSE(rahmen->isVisible());
}

// A status whose fifth position the key directory lacks shows that entry marked as missing
// whole, beside the lists of the other positions, the widest entry of each list as well (the
// first variants, which have the status lists).
TEST_F(Einzelfall295, VersichertenstatusOhneSchlüsselStehtGanz)
{
    öffnen(demo295("DIR140"));
    ASSERT_FALSE(liste(QStringLiteral("cmbVersichertenStatus5"))->isHidden());
    // Only the fifth position, the 3, matters here: the key directory has no entry for it.
    setzen(QStringLiteral("txtINV"), 0, QStringLiteral("10003"));
    EXPECT_EQ(liste(QStringLiteral("cmbVersichertenStatus5"))->currentText(),
        QStringLiteral("3; <nicht im Schlüsselverzeichnis enthalten>"));
    // The tab with the status lists is brought forward, since they are to be measured as they are
    // laid out.
    f().ui->sstBenutzer->setTab(f().Seite(QStringLiteral("INV")));
    // A picture is saved only on request through the environment; the result of the test does not
    // depend on it.
    if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER"))
        bild(QStringLiteral("message295_status_ohne_schluessel"));
    form->show();
    // The search covers the whole form, and the filter keeps just the findings on the status
    // lists.
    const QStringList befund
        = messagetest::längsteInhalteAbgeschnitten(form).filter(QStringLiteral("VersichertenStatus"));
    EXPECT_TRUE(befund.isEmpty()) << befund.join(QLatin1Char('\n')).toStdString();
}

} // namespace test295
