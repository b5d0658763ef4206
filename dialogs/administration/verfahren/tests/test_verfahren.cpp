// SPDX-License-Identifier: GPL-3.0-or-later
// The procedures: the structure-table managers over a small set of tables, and the form
// through its own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/verfahren/frm_dialog.h"
#include "dialogs/administration/verfahren/struktur_manager.h"
#include "dialogs/administration/verfahren/verfahren_logik.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QHash>
#include <QLineEdit>
#include <QTest>

namespace V = framework::dialog::kalVORITesVorgabe;
namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::SafeArray;
using platform::automation::Variant;
using namespace verfahren;

namespace
{

/// Rows of a table: element 0 the number, then the columns (Empty where unused).
Variant tabelle(std::initializer_list<std::vector<Variant>> zeilen)
{
    // Bounds 0 to n with element 0 left empty, the shape that zeilen expects, so the first row
    // lands at index 1.
    SafeArray a(0, qint32(zeilen.size()));
    qint32 i = 0;
    for (const auto& z : zeilen)
        a(++i) = Variant(SafeArray::of(z));
    return a;
}

// A short filler that keeps the columns in the rows below at the positions the managers read.
const Variant _;

// The tables are linked so that each rule of the managers has a case: variants 10 and 11 belong to
// one table and share field type 1, field type 3 occurs in two tables, group type 6 is nested in
// variant 50, and message 201 names a group type without a variant.
StrukturQuelle kleineTabellen()
{
    // Static, so the tables are built once and the returned lambda can use them without a capture
    // after this function has ended.
    static const QHash<QString, Variant> t {
        {QStringLiteral("SegmentFeldTyp"),
            tabelle({{Variant(1), _, _, Variant("Feld A")},
                {Variant(2), _, _, Variant("Feld B")},
                {Variant(3), _, _, Variant("Feld C")}})},
        // Variant, field number, field type, -, maximum length, -, suppressed.
        {QStringLiteral("SegmentFeldTypZuordnung"),
            tabelle({{Variant(1), Variant(10), Variant(1), Variant(1), _, Variant(5), _, Variant(false)},
                {Variant(2), Variant(10), Variant(2), Variant(2), _, Variant(8), _, Variant(true)},
                {Variant(3), Variant(11), Variant(4), Variant(1), _, Variant(7), _, Variant(false)},
                {Variant(4), Variant(11), Variant(2), Variant(3), _, Variant(9), _, Variant(false)},
                {Variant(5), Variant(12), Variant(1), Variant(3), _, Variant(2), _, Variant(false)}})},
        // Number, -, segment type, -, display name.
        {QStringLiteral("SegmentTypVariante"),
            tabelle({{Variant(10), _, Variant(100), _, Variant("SEG10")},
                {Variant(11), _, Variant(100), _, Variant("SEG11")},
                {Variant(12), _, Variant(101), _, Variant("SEG12")}})},
        // Number, -, -, table display name, -, -, -, procedure.
        {QStringLiteral("SegmentTyp"),
            tabelle({{Variant(100), _, _, Variant("Tabelle A"), _, _, _, Variant(1)},
                {Variant(101), _, _, Variant("Tabelle B"), _, _, _, Variant(1)}})},
        {QStringLiteral("SegmentGruppenTypVariante"),
            tabelle({{Variant(50), _, Variant(5)}, {Variant(51), _, Variant(6)}})},
        // Group variant, sequence, nested group, segment variant, repeatable.
        {QStringLiteral("SegmentGruppenTypZuordnung"),
            tabelle({{Variant(1), Variant(50), Variant(1), Variant(0), Variant(10), Variant(false)},
                {Variant(2), Variant(50), Variant(2), Variant(0), Variant(11), Variant(true)},
                {Variant(3), Variant(50), Variant(3), Variant(6), Variant(0), Variant(false)},
                {Variant(4), Variant(51), Variant(1), Variant(0), Variant(12), Variant(false)}})},
        // Message type at 3, display name at 5, segment-group type at 13.
        {QStringLiteral("NachrichtenTypVariante"),
            tabelle({{Variant(200), _, _, Variant(300), _, Variant("MSG"), _, _, _, _, _, _, _, Variant(5)},
                {Variant(201), _, _, Variant(300), _, Variant("LEER"), _, _, _, _, _, _, _, Variant(9)}})},
        // Procedure at 6.
        {QStringLiteral("NachrichtenTyp"), tabelle({{Variant(300), _, _, _, _, _, Variant(1)}})},
        // Display name at 4, procedure at 5.
        {QStringLiteral("VersandEinheitsTyp"),
            tabelle({{Variant(1), _, _, _, Variant("VE A"), Variant(1)},
                {Variant(2), _, _, _, Variant("VE B"), Variant(2)},
                {Variant(3), _, _, _, Variant("VE A"), Variant(1)}})},
        {QStringLiteral("GesetzesVorlage"),
            tabelle({{Variant(1), Variant("L1"), Variant("Gesetz eins")},
                {Variant(2), Variant("L2"), Variant("Gesetz zwei")}})},
        {QStringLiteral("VerfahrenTyp"), tabelle({{Variant(1), Variant("Satzverfahren"), Variant("S")}})},
    };
    // An unknown table gives an array with element 0 alone, which the managers read as a table
    // without rows.
    return [](const QString& name) { return t.value(name, Variant(SafeArray::of({Variant::null()}))); };
}

// Moves the position of the manager and leaves it on the last record, so a test has to position it
// again afterwards.
QStringList namen(SegmentTypManager& m)
{
    QStringList n;
    for (qint32 i = 1; i <= m.Count(); ++i) {
        m.Move(i);
        n << m.NameAnzeige();
    }
    return n;
}

} // namespace

// Loads the complete set through laden and follows one law down to its fields, so the filters, the
// folding of groups and the merging of fields are checked together.
TEST(StrukturManager, FilterUndMerge)
{
    ManagerSatz satz;
    // Puts the class name into the row, which shows whether each name manager asked for its own
    // table.
    satz.laden(kleineTabellen(), [](const QString& klasse) {
        return std::vector<std::pair<qint32, QString>> {{7, klasse + QStringLiteral(" sieben")}};
    });
    GesetzesVorlageManager& g = satz.gesetze;
    ASSERT_EQ(g.Count(), 2);
    g.MoveNr(1);
    EXPECT_EQ(g.Bezeichnung(), QStringLiteral("Gesetz eins"));
    // The message type's segments: its group's own first, then those of the nested group.
    auto nachrichten = g.Nachrichten();
    ASSERT_EQ(nachrichten->Count(), 2);
    // Written in lower case on purpose: the record is called "MSG" and the index ignores case.
    nachrichten->MoveName(QStringLiteral("msg"));
    ASSERT_TRUE(nachrichten->Segmente());
    EXPECT_EQ(namen(*nachrichten->Segmente()),
        (QStringList {QStringLiteral("SEG10"), QStringLiteral("SEG11"), QStringLiteral("SEG12")}));
    nachrichten->Segmente()->MoveName(QStringLiteral("SEG11"));
    EXPECT_TRUE(nachrichten->Segmente()->MehrfachSegment());
    // A segment's fields leave out the suppressed one.
    nachrichten->Segmente()->MoveNr(10);
    // Variant 10 has two assignment rows; that of field type 2 is suppressed, so one field
    // remains.
    EXPECT_EQ(nachrichten->Segmente()->Felder()->Count(), 1);
    nachrichten->MoveName(QStringLiteral("LEER"));
    // The group type 9 of this message has no variant, so there is no list at all rather than an
    // empty one.
    EXPECT_FALSE(nachrichten->Segmente());
    // A field type assigned twice to one table is listed once, the first assignment kept.
    EXPECT_EQ(*g.SegmentNamen(), (QStringList {QStringLiteral("Tabelle A"), QStringLiteral("Tabelle B")}));
    auto felder = g.Segmente(QStringLiteral("Tabelle A"));
    ASSERT_TRUE(felder);
    // The variants 10 and 11 bring the field types 1, 1 and 3, which leaves two after merging.
    EXPECT_EQ(felder->Count(), 2);
    felder->MoveNr(1);
    // Type 1 has length 5 in variant 10 and 7 in variant 11. The 5 shows that the first placement
    // was kept.
    EXPECT_EQ(felder->FeldLängeMaximum(), 5);
    EXPECT_EQ(felder->FeldNameAnzeige(), QStringLiteral("Feld A"));
    // Field number 2 exists in variant 10 as well, but that field is suppressed, so the one from
    // variant 11 with type 3 is found.
    felder->MoveIdx(2);
    EXPECT_EQ(felder->SegmentFeldTyp(), 3);
    // The later assignment of a field type wins the field-to-table map.
    EXPECT_EQ(satz.feldTabelle.value(3), QStringLiteral("Tabelle B"));
    // Dispatch-unit types by law; the later of two equal names wins, without case.
    EXPECT_EQ(g.VersandeinheitsTypen()->Count(), 2);
    satz.versandeinheiten.MoveName(QStringLiteral("ve a"));
    // The rows 1 and 3 are both called "VE A"; the index holds the later one.
    EXPECT_EQ(satz.versandeinheiten.Nummer(), 3);
    g.MoveNr(2);
    // Of the three dispatch-unit types one names law 2.
    EXPECT_EQ(g.VersandeinheitsTypen()->Count(), 1);
    // Both message variants belong to law 1. Law 2 still has a manager, merely an empty one,
    // unlike position 0 below.
    EXPECT_EQ(g.Nachrichten()->Count(), 0);
    // Moving outside the records reads the empty slot.
    for (qint32 i : {0, 3, -1}) {
        // The manager has two laws, so 3 is the first position past the end.
        g.Move(i);
        EXPECT_EQ(g.Position(), 0) << i;
        EXPECT_EQ(g.Nummer(), 0);
        EXPECT_EQ(g.Bezeichnung(), QString());
        EXPECT_FALSE(g.Nachrichten());
    }
    // Lower case again, for the third index, which holds the type code.
    satz.typen.MoveTyp(QStringLiteral("s"));
    EXPECT_EQ(satz.typen.Kennung(), QStringLiteral("Satzverfahren"));
    satz.zeichencodes.MoveNr(7);
    // The number 7 was delivered for both classes; the text proves that the character codes did
    // not receive the catalogue rows.
    EXPECT_EQ(satz.zeichencodes.Bezeichnung(), QStringLiteral("Zeichencode sieben"));
}

// Covers the small conversions without a form: line numbers, note texts and the filters for typed
// keys.
TEST(VerfahrenLogik, ZeilenHinweisUndSatzende)
{
    // 3 header lines: message line 2 is absolute 5, header line 2 stays 2.
    EXPECT_EQ(ZeileAbsolut(2, 3), 5);
    EXPECT_EQ(ZeileAbsolut(-2, 3), 2);
    EXPECT_EQ(ZeileFürAnzeige(5, 3), 2);
    EXPECT_EQ(ZeileFürAnzeige(1, 3), -1);
    // A text of blanks and line breaks gives an array without lines, with element 0 alone.
    EXPECT_EQ(HinweisAlsZeilen(QStringLiteral("  \r\n ")).asArray().upperBound(), 0);
    // Splitting and joining must restore the text including its line breaks.
    EXPECT_EQ(HinweisAlsText(HinweisAlsZeilen(QStringLiteral("a\r\nb"))), QStringLiteral("a\r\nb"));
    // For the record end key an upper-case letter comes back in lower case, 'g' is refused with 0,
    // and the '|' that separates the codes in a value such as 0d|0a passes.
    EXPECT_EQ(SatzendeTaste('A'), 'a');
    EXPECT_EQ(SatzendeTaste('g'), 0);
    EXPECT_EQ(SatzendeTaste('|'), '|');
    EXPECT_EQ(ZiffernTaste('7'), '7');
    // 8 is the key code of the backspace key, which has to pass or typed digits could not be
    // deleted.
    EXPECT_EQ(ZiffernTaste(8), 8);
    EXPECT_EQ(ZiffernTaste('a'), 0);
    EXPECT_EQ(ZiffernTaste('-'), 0);
    // An empty input counts as a valid number entry, as do blanks around the digits; a letter or a
    // sign does not.
    EXPECT_TRUE(IstZahlEingabe(QString()));
    EXPECT_TRUE(IstZahlEingabe(QStringLiteral(" 12 ")));
    EXPECT_FALSE(IstZahlEingabe(QStringLiteral("1a2")));
    EXPECT_FALSE(IstZahlEingabe(QStringLiteral("-1")));
}

namespace
{

// Drives the real form against the server in the test process. A procedure can be put straight
// into the database, and lesen fetches the stored state past the form, so a check does not depend
// on what the form displays. Questions asked during a click take their replies from antworten,
// which must be filled before the click.
class Verfahren : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    /// A record procedure with every field set, stored through the stand-in.
    static void satzverfahrenAnlegen()
    {
        auto& db = platform::server::Server::instanz().db();
        auto* k = platform::server::Schema::instance().klasse(QStringLiteral("Verfahren"));
        // Lists in the layout leave element 0 empty and count from 1. In a segment, element 1 is
        // the class, 3 and 4 are the line and column of the counter, 8 is the number of indexes
        // and 9 the list of fields.
        const Variant segment = SafeArray::of({Variant(),
            Variant("D"),
            Variant(1),
            Variant(1),
            Variant(2),
            Variant(3),
            Variant(1),
            Variant(2),
            Variant(0),
            Variant(SafeArray::of({Variant(),
                Variant(SafeArray::of({Variant(),
                    Variant(5),
                    Variant(0),
                    Variant(6),
                    Variant(1),
                    Variant(4),
                    Variant(0),
                    Variant::null()}))}))});
        // One message entry: element 1 is its number and element 3 its list of segments.
        const Variant layout = SafeArray::of({Variant(),
            Variant(SafeArray::of({Variant(), Variant(1), Variant(2), Variant(SafeArray::of({Variant(), segment}))}))});
        const std::vector<std::pair<const char*, Variant>> werte {{"Kennung", Variant("SATZ")},
            {"Name", Variant("Satz Test")},
            {"Typ", Variant("S")},
            {"HeaderLänge", Variant(3)},
            {"NachrTypPosZeile", Variant(5)},
            {"NachrTypPosSpalte", Variant(2)},
            {"NachrTypPosLänge", Variant(4)},
            {"NachrTypUmschlüsselung", Variant(0)},
            {"DateiaufbauErhalten", Variant(true)},
            {"DirekterTransfer", Variant(false)},
            {"Zeichencode", Variant(2)},
            {"SatzendeKennung", Variant("0d|0a")},
            {"VersandeinheitsTypNr", Variant(3)},
            {"FeldDefinition", layout},
            {"AuftragsdateiKommunizieren", Variant(true)},
            {"HinweisText", Variant(SafeArray::of({Variant(), Variant("Zeile 1"), Variant("Zeile 2")}))},
            {"AufhebungszeichenBeiTextfeldern", Variant(true)},
            {"MitZeilenumbruch", Variant(true)},
            {"DateiTypen",
                Variant(SafeArray::of({Variant(),
                    Variant(SafeArray::of({Variant(),
                        Variant(1),
                        Variant("DAT"),
                        Variant("*.ein"),
                        Variant("*.aus"),
                        Variant(true),
                        Variant(false)}))}))},
            {"BasisVerfahren", Variant(QString())}};
        // The number is not among the values above, so it goes first. From here on the column
        // names and the bound values must grow in step, because the statement matches them by
        // position.
        QStringList namen {QStringLiteral("\"Nummer\"")};
        QVariantList gebunden {qlonglong(db.neueNummer(QStringLiteral("Verfahren")))};
        for (const auto& [n, w] : werte) {
            // The column description supplies the stored name and the type by which schreiben
            // converts the value. The names in werte must therefore be columns of the class.
            const auto* s = k->spalte(QString::fromUtf8(n));
            namen << QLatin1Char('"') + s->name + QLatin1Char('"');
            gebunden << db.schreiben(w, s->typ);
        }
        // One placeholder for each column name.
        QStringList fragen(namen.size(), QStringLiteral("?"));
        db.ausführen(QStringLiteral("INSERT INTO \"Verfahren\" (") + namen.join(QStringLiteral(", "))
                + QStringLiteral(") VALUES (") + fragen.join(QStringLiteral(", ")) + QLatin1Char(')'),
            gebunden);
    }
    /// Every field of the procedure as VerfahrenLesen gives it.
    static std::vector<Variant> lesen(const QString& name)
    {
        // Uses its own session, independent of the user with whom the form was started.
        const auto s = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
        const auto o = platform::automation::objectOf(platform::automation::callMethod(
            s, QStringLiteral("CreateObject"), {Variant(QStringLiteral("Verfahren"))}));
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Name = '") + name + "'")});
        // The arguments are passed by name and by reference, and VerfahrenLesen fills them in
        // place. Their order decides the positions used in the tests: 2 is the type, 6 the
        // identifier length, 12 the dispatch-unit type, 13 the layout, 15 the note, 18 the file
        // types and 19 the base procedure. New names belong at the end.
        platform::automation::Args a;
        for (const char* f : {"Nummer",
                 "Name",
                 "Typ",
                 "HeaderLänge",
                 "NachrTypPosZeile",
                 "NachrTypPosSpalte",
                 "NachrTypPosLänge",
                 "NachrTypUmschlüsselung",
                 "DateiaufbauErhalten",
                 "DirekterTransfer",
                 "Zeichencode",
                 "SatzendeKennung",
                 "VersandeinheitsTypNr",
                 "FeldDefinition",
                 "AuftragsdateiKommunizieren",
                 "HinweisText",
                 "AufhebungszeichenBeiTextfeldern",
                 "MitZeilenumbruch",
                 "DateiTypen",
                 "rdoDatasource"})
            a.name(QString::fromUtf8(f), Variant(), true);
        platform::automation::invoke(o, QStringLiteral("VerfahrenLesen"), platform::automation::InvokeKind::Method, a);
        std::vector<Variant> w;
        // Collects the filled values in the order in which the names were added.
        for (const auto& n : a.named)
            w.push_back(n.value);
        return w;
    }
    /// Starts the form and opens a new record procedure of that name for editing.
    void neuesSatzverfahren(const QString& name)
    {
        starten();
        knopf(QStringLiteral("Anlegen"));
        ui->txtKennung->setText(name);
        // Selected by text, so the test does not depend on the order of the types in the list.
        for (int i = 0; i < ui->comTyp->ListCount(); ++i)
            if (ui->comTyp->List(i) == QLatin1String("Satzverfahren"))
                ui->comTyp->setListIndex(i);
        // A law and a dispatch-unit type are needed before the layout can be edited; without the
        // latter the layout editors stay disabled.
        ui->comGesetz->setListIndex(0);
        ui->comVersandeinheit->setListIndex(0);
        // Takes the new procedure into editing, which unlocks the layout tabs for the tests that
        // follow.
        form->ObjektÖffnen();
    }
    // Looks for the text anywhere in an entry. If nothing matches it returns -1, which clears the
    // selection, and the checks that follow then fail.
    int eintrag(const QString& anfang)
    {
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).contains(anfang))
                return i;
        return -1;
    }
};

} // namespace

// Stores a procedure past the form, loads it, saves it without a change and compares the two
// stored states. A field that the form drops or rewrites shows up as a difference.
TEST_F(Verfahren, JedesFeldHinUndZurückDurchDasFormular)
{
    satzverfahrenAnlegen();
    const std::vector<Variant> vorher = lesen(QStringLiteral("Satz Test"));
    starten();
    // Starting must not raise a message; printing the messages tells the reason when it does.
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    ui->comKennung->setListIndex(eintrag(QStringLiteral("Satz Test")));
    EXPECT_EQ(ui->txtKennung->Text(), QStringLiteral("Satz Test"));
    EXPECT_EQ(ui->comTyp->List(ui->comTyp->ListIndex()), QStringLiteral("Satzverfahren"));
    // A record procedure shows the tab at index 1 and hides the one at index 5.
    EXPECT_TRUE(ui->tabVerfahren->isTabVisible(1));
    EXPECT_FALSE(ui->tabVerfahren->isTabVisible(5));
    // The identifier in line 2 of the message behind 3 header lines.
    EXPECT_EQ(ui->comZeilentyp->List(ui->comZeilentyp->ListIndex()), QStringLiteral("In der Nachricht"));
    EXPECT_EQ(ui->txtIdZeile->Text(), QStringLiteral("2"));
    EXPECT_EQ(ui->comVersandeinheit->List(ui->comVersandeinheit->ListIndex()),
        QStringLiteral("Datei an Kommunikationspartner §302"));
    EXPECT_TRUE(ui->optErhalten_0->Value());
    // The tab title counts the file types, and the fixture has stored one.
    EXPECT_EQ(ui->tabVerfahren->tabText(7), QStringLiteral("Dateitypen (1)"));
    // Grid column 4 shows element 5 of the stored row, since column 0 starts with element 1. The
    // stored true appears as a word.
    EXPECT_EQ(ui->grdDateitypen->TextMatrix(1, 4), QStringLiteral("Wahr"));
    // The two stored lines are joined with a line break for display.
    EXPECT_EQ(ui->txtHinweis->Text(), QStringLiteral("Zeile 1\r\nZeile 2"));
    // The history lists the procedure shown; an emptied form empties the list too.
    EXPECT_GE(ui->lstHistorie->ListCount(), 1);
    form->ObjektInitialisieren();
    EXPECT_EQ(ui->lstHistorie->ListCount(), 0);
    // Clearing the selection first makes the next line a real change of the entry, so the
    // procedure is loaded again into the emptied form.
    ui->comKennung->setListIndex(-1);
    ui->comKennung->setListIndex(eintrag(QStringLiteral("Satz Test")));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // A layout exists: the type cannot change.
    EXPECT_FALSE(ui->comTyp->isEnabled());
    // Must be set before the click, because the questions appear while it is being handled.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Nein};
    ui->cmdNeu->click();
    const std::vector<Variant> nachher = lesen(QStringLiteral("Satz Test"));
    // Guards the element access in the loop below.
    ASSERT_EQ(nachher.size(), 20u);
    // The comparison includes the number at position 0, so the save must have updated the same
    // record and not created another.
    for (size_t i = 0; i < vorher.size(); ++i)
        EXPECT_EQ(nachher[i], vorher[i]) << i;
    ui->tabVerfahren->setCurrentIndex(0);
    bild(QStringLiteral("verfahren_satz"));
}

// Creates a procedure with two file types and deletes the first, to see that the remaining one is
// numbered anew before it is stored.
TEST_F(Verfahren, NeuesVerfahrenMitDateitypenUndStartParameter)
{
    starten();
    knopf(QStringLiteral("Anlegen"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    ui->txtKennung->setText(QStringLiteral("Neu Test"));
    for (int i = 0; i < ui->comTyp->ListCount(); ++i)
        if (ui->comTyp->List(i) == QLatin1String("EDIFACT"))
            ui->comTyp->setListIndex(i);
    // Unlike a record procedure, this type does not use the tab at index 1.
    EXPECT_FALSE(ui->tabVerfahren->isTabVisible(1));
    ui->txtDtKennung->setText(QStringLiteral("A"));
    ui->cmdDtHinzufügen->click();
    ui->txtDtKennung->setText(QStringLiteral("B"));
    ui->chkDtWiederholbar->setValue(1);
    ui->cmdDtHinzufügen->click();
    // Confirms the numbering before the deletion: the second entry has number 2.
    EXPECT_EQ(ui->grdDateitypen->TextMatrix(2, 0), QStringLiteral("2"));
    // Row 1 holds file type "A"; "B" has to survive.
    ui->grdDateitypen->setRow(1);
    ui->cmdDtLöschen->click();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Nein};
    ui->cmdNeu->click();
    const std::vector<Variant> w = lesen(QStringLiteral("Neu Test"));
    ASSERT_EQ(w.size(), 20u);
    // The list shows "EDIFACT", while the record holds the code "E".
    EXPECT_EQ(w[2], Variant(QStringLiteral("E")));
    const SafeArray typen = w[18].asArray();
    ASSERT_EQ(typen.upperBound(), 1);
    // "B" was number 2 in the grid and is stored as number 1.
    EXPECT_EQ(typen.at(1).asArray().at(1), Variant(1));
    EXPECT_EQ(typen.at(1).asArray().at(2), Variant(QStringLiteral("B")));
    // Element 6 carries the repeat flag, which was set for "B" after "A" had been added; so the
    // flag stayed with its entry when the row above was deleted.
    EXPECT_EQ(typen.at(1).asArray().at(6), Variant(true));
    form->close();
}

// Starts the form with a procedure name on the command line, as a user who may not change
// procedures.
TEST_F(Verfahren, StartMitNamenUndOhneRecht)
{
    // Has to be set before the start, since the form reads it then. The name after -V: contains
    // blanks and must arrive whole.
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-V:§301 Abs 4 SGB V XML");
    starten(QStringLiteral("Service"));
    EXPECT_EQ(ui->txtKennung->Text(), QStringLiteral("§301 Abs 4 SGB V XML"));
    // Without the right to change procedures the entries are hidden and the server refuses.
    EXPECT_FALSE(ui->mnuObjektÄndern->isVisible());
    EXPECT_FALSE(ui->mnuÜbersetzen->isVisible());
    // Drops what the start may have reported, so the comparison below sees one message.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // Called directly, because the menu entry is hidden. The refusal thus does not depend on the
    // menu.
    form->VerfahrenÜbersetzen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie sind nicht berechtigt, ein Verfahren zu compilieren!")});
}

// Pins order, wording and access keys of the visible menu entries. Separators and hidden entries
// are left out, so an added, renamed or moved entry has to be entered here too.
TEST_F(Verfahren, MenüVerfahrenInSeinerReihenfolge)
{
    starten();
    QStringList einträge;
    for (const QAction* a : ui->mnuObjekt->actions())
        if (!a->isSeparator() && a->isVisible())
            einträge << a->text();
    EXPECT_EQ(einträge,
        (QStringList {QStringLiteral("Verfahren a&nzeigen"),
            QStringLiteral("Verfahren &anlegen"),
            QStringLiteral("Verfahren &ändern"),
            QStringLiteral("Verfahren &löschen"),
            QStringLiteral("Druckeraus&wahl"),
            QStringLiteral("Verfahren &drucken"),
            QStringLiteral("Verfahren &exportieren"),
            QStringLiteral("Verfahren übersetzen"),
            QStringLiteral("Alle Verfahren übersetzen"),
            QStringLiteral("Einstellung speichern"),
            QStringLiteral("&Beenden")}));
}

// Checks the indexes of repeated segments: they must run from 1 without a gap. IndizesPrüfen also
// writes the class and the number of indexes back into the layout, which is why the layouts here
// are not const.
TEST(VerfahrenLogik, IndexprüfungDerWiederholtenSegmente)
{
    // Builds one field row in which type and index vary; the other elements are fixed because the
    // check does not need them.
    auto feld = [](qint32 typ, qint32 index) {
        return Variant(SafeArray::of({Variant(),
            Variant(typ),
            Variant(index),
            Variant(1),
            Variant(1),
            Variant(1),
            Variant(0),
            Variant::null()}));
    };
    // Takes the list by value, as it puts the empty element 0 in front. The segment starts with
    // class "U" and 0 indexes, so a change by the check can be seen.
    auto layout = [&](std::vector<Variant> felder) {
        felder.insert(felder.begin(), Variant());
        const Variant segment = SafeArray::of({Variant(),
            Variant("U"),
            Variant(10),
            Variant(0),
            Variant(0),
            Variant(0),
            Variant(0),
            Variant(0),
            Variant(0),
            Variant(SafeArray::of(felder))});
        return Variant(SafeArray::of({Variant(),
            Variant(
                SafeArray::of({Variant(), Variant(200), Variant(0), Variant(SafeArray::of({Variant(), segment}))}))}));
    };
    // Stand for the name lookups of the form; the names they give appear in the message expected
    // below.
    const auto nachricht = [](qint32) { return QStringLiteral("MSG"); };
    const auto segment = [](qint32, qint32) { return QStringLiteral("SEG10"); };
    // The indexes 1 and 3 leave out 2, and the highest one found gives the upper end in the
    // message.
    Variant lücke = layout({feld(1, 1), feld(1, 3)});
    EXPECT_EQ(IndizesPrüfen(lücke, nachricht, segment),
        QStringLiteral("Im Segment SEG10 des Nachrichtentyps MSG werden nicht alle Indizes zwischen 1 und 3 benutzt!"));
    // A single index is no repetition. The segment is turned into class "1" and its number of
    // indexes stays 0.
    Variant einmal = layout({feld(1, 1)});
    EXPECT_EQ(IndizesPrüfen(einmal, nachricht, segment), QString());
    // The way to the segment: first message, element 3 with its segments, first segment.
    const SafeArray& s = einmal.asArray().at(1).asArray().at(3).asArray().at(1).asArray();
    EXPECT_EQ(s.at(1), Variant(QStringLiteral("1")));
    EXPECT_EQ(s.at(8), Variant(0));
    // The indexes 1 and 2 are complete, so the number 2 is written into element 8.
    Variant zweimal = layout({feld(1, 1), feld(1, 2)});
    EXPECT_EQ(IndizesPrüfen(zweimal, nachricht, segment), QString());
    EXPECT_EQ(zweimal.asArray().at(1).asArray().at(3).asArray().at(1).asArray().at(8), Variant(2));
}

// Passes one existing identifier, "ABC" in column 1 with length 2, and tries new entries against
// it. The second argument is the row being changed, 0 for a new one, and the last is the length
// that identifiers must have.
TEST(VerfahrenLogik, KennungenPrüfen)
{
    const Variant liste = SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant::null(),
            Variant("ABC"),
            Variant(0),
            Variant(1),
            Variant(2),
            Variant(0),
            Variant(QString()),
            Variant(QString())}))});
    // "AB" has 2 characters where 3 are required.
    EXPECT_EQ(KennungPrüfen(liste, 0, QStringLiteral("AB"), 1, 2, QString(), 3),
        QStringLiteral("Die Länge der Kennung stimmt nicht mit der angegebenem Feldkennungslänge überein"));
    // Uses the free identifier "ABD", so the column 0 is the sole reason for the refusal.
    EXPECT_EQ(KennungPrüfen(liste, 0, QStringLiteral("ABD"), 0, 2, QString(), 3),
        QStringLiteral("Die Spalte muß größer als 0 sein"));
    EXPECT_EQ(KennungPrüfen(liste, 0, QStringLiteral("ABD"), 1, 0, QString(), 3),
        QStringLiteral("Die Länge muß größer als 0 sein"));
    // Same text in the same column, both without a function: this is the duplicate that must be
    // refused.
    EXPECT_EQ(KennungPrüfen(liste, 0, QStringLiteral("ABC"), 1, 2, QString(), 3),
        QStringLiteral("Die Kennung ABC ist schon vergeben"));
    // With a function, in another column, or the row itself being changed: accepted.
    EXPECT_EQ(KennungPrüfen(liste, 0, QStringLiteral("ABC"), 1, 2, QStringLiteral("F"), 3), QString());
    // Column 2 instead of 1 makes it a different identifier.
    EXPECT_EQ(KennungPrüfen(liste, 0, QStringLiteral("ABC"), 2, 2, QString(), 3), QString());
    // Row 1 is compared with itself while it is being changed and must not count as its own
    // duplicate.
    EXPECT_EQ(KennungPrüfen(liste, 1, QStringLiteral("ABC"), 1, 2, QString(), 3), QString());
}

// Creates a field procedure, in which identifiers in the text take the place of a record layout,
// and tries to add one of them twice.
TEST_F(Verfahren, FeldverfahrenMitKennungenAnlegen)
{
    starten();
    knopf(QStringLiteral("Anlegen"));
    ui->txtKennung->setText(QStringLiteral("Feld Test"));
    for (int i = 0; i < ui->comTyp->ListCount(); ++i)
        if (ui->comTyp->List(i) == QLatin1String("Feldverfahren"))
            ui->comTyp->setListIndex(i);
    // The tab for the identifiers belongs to this procedure type.
    EXPECT_TRUE(ui->tabVerfahren->isTabVisible(6));
    ui->comGesetz->setListIndex(0);
    ui->comVersandeinheit->setListIndex(0);
    ui->txtFkSpalte->setText(QStringLiteral("1"));
    // Sets the length that identifiers must have; "BEN" below fits with its 3 characters.
    ui->txtFkLänge->setText(QStringLiteral("3"));
    form->ObjektÖffnen();
    ui->txtIkKennung->setText(QStringLiteral("BEN"));
    for (int i = 0; i < ui->comIkSegment->ListCount(); ++i)
        if (ui->comIkSegment->List(i) == QLatin1String("Benutzer"))
            ui->comIkSegment->setListIndex(i);
    // This entry is no segment with fields to choose from, so the field list is locked.
    EXPECT_FALSE(ui->comIkFeld->isEnabled());
    ui->txtIkSpalte->setText(QStringLiteral("4"));
    ui->txtIkLänge->setText(QStringLiteral("8"));
    ui->cmdIkHinzufügen->click();
    EXPECT_EQ(ui->grdKennungen->TextMatrix(1, 2), QStringLiteral("Benutzer"));
    // The field column stays empty for the same reason.
    EXPECT_EQ(ui->grdKennungen->TextMatrix(1, 3), QString());
    // Enters the same identifier again with the same column, so the second click must run into the
    // check for duplicates.
    ui->txtIkKennung->setText(QStringLiteral("BEN"));
    ui->txtIkSpalte->setText(QStringLiteral("4"));
    ui->txtIkLänge->setText(QStringLiteral("8"));
    // The number of grid rows before the attempt; it must be the same after the refusal.
    const int kennungZeilen = ui->grdKennungen->Rows();
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdIkHinzufügen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Kennung BEN ist schon vergeben")});
    EXPECT_EQ(ui->grdKennungen->Rows(), kennungZeilen);
    ui->tabVerfahren->setCurrentIndex(6);
    bild(QStringLiteral("verfahren_feld"));
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Nein};
    ui->cmdNeu->click();
    const std::vector<Variant> w = lesen(QStringLiteral("Feld Test"));
    ASSERT_EQ(w.size(), 20u);
    EXPECT_EQ(w[2], Variant(QStringLiteral("F")));
    // For this procedure type the identifier length is stored in the field that a record procedure
    // uses for the message type's length.
    EXPECT_EQ(w[6], Variant(3));
    // Likewise the layout field holds the list of identifiers here.
    const SafeArray kennungen = w[13].asArray();
    // Only the first attempt was stored.
    ASSERT_EQ(kennungen.upperBound(), 1);
    // The pseudo field "Benutzer" is stored with reference -10.
    EXPECT_EQ(kennungen.at(1).asArray().at(2), Variant(-10));
}

// Builds a layout through the controls, with two segments in one dynamic block and a field in the
// first, and checks the stored arrays. On the way it tests a refused segment and the switching
// between segments.
TEST_F(Verfahren, SatzaufbauMitDynamischemBlockUndFeldern)
{
    neuesSatzverfahren(QStringLiteral("Aufbau Test"));
    ui->tabVerfahren->setCurrentIndex(3);
    ASSERT_GT(ui->comNachrichtentyp->ListCount(), 0);
    ui->comNachrichtentyp->setListIndex(0);
    // Entries 0 and 1 are added and entry 2 is used for the refusal, so three are needed.
    ASSERT_GT(ui->comSegment->ListCount(), 2);
    // Adds the chosen segment as a dynamic one with 2 lines. The counter lies in a header line of
    // length 2; block index, counter line and counter column differ between calls.
    auto dynamisch = [&](int segment, const char* index, const char* zeile, const char* spalte) {
        ui->comSegment->setListIndex(segment);
        ui->comSegmentTyp->setListIndex(1);
        ui->txtSegIndex->setText(QString::fromUtf8(index));
        ui->txtSegZeilen->setText(QStringLiteral("2"));
        ui->txtZählerZeile->setText(QString::fromUtf8(zeile));
        ui->comZählerZeilentyp->setListIndex(0);
        ui->txtZählerSpalte->setText(QString::fromUtf8(spalte));
        ui->txtZählerLänge->setText(QStringLiteral("2"));
        ui->cmdSegHinzufügen->click();
    };
    // Both calls use block 1 but name different counter columns, 3 and then 7.
    dynamisch(0, "1", "1", "3");
    dynamisch(1, "1", "1", "7");
    // The second segment of block 1 gives the block its counter.
    EXPECT_EQ(ui->grdSegmente->TextMatrix(1, 7), QStringLiteral("7"));
    // The number of lines is deliberately left unset for this segment, which leads to the refusal
    // below.
    ui->comSegment->setListIndex(2);
    ui->comSegmentTyp->setListIndex(1);
    ui->txtSegIndex->setText(QStringLiteral("2"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSegHinzufügen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Anzahl Zeilen darf nicht 0 sein")});
    ui->tabVerfahren->setCurrentIndex(3);
    bild(QStringLiteral("verfahren_nachrichtentyp"));
    // Fields of the first segment; a segment that is not in the list gets no fields.
    ui->tabVerfahren->setCurrentIndex(4);
    ui->comFelderNachrichtentyp->setListIndex(0);
    ui->comFelderSegment->setListIndex(2);
    // Entry 2 was refused above and is not part of the layout, so it can take no fields.
    EXPECT_FALSE(ui->cmdFeldHinzufügen->isEnabled());
    ui->comFelderSegment->setListIndex(0);
    EXPECT_TRUE(ui->cmdFeldHinzufügen->isEnabled());
    ASSERT_GT(ui->comFeld->ListCount(), 0);
    ui->comFeld->setListIndex(0);
    ui->txtFeldZeile->setText(QStringLiteral("1"));
    ui->comFeldZeilentyp->setListIndex(1);
    ui->txtFeldSpalte->setText(QStringLiteral("1"));
    ui->txtFeldLänge->setText(QStringLiteral("5"));
    ui->cmdFeldHinzufügen->click();
    // Column 6 of the field grid shows the length.
    EXPECT_EQ(ui->grdFelder->TextMatrix(1, 6), QStringLiteral("5"));
    bild(QStringLiteral("verfahren_felder"));
    // Choosing the field again loads its row; another segment starts with an empty editor.
    ui->txtFeldZeile->setText(QString());
    // Clearing the selection first makes the choice of the same field a change, which loads its
    // row.
    ui->comFeld->setListIndex(-1);
    ui->comFeld->setListIndex(0);
    EXPECT_EQ(ui->txtFeldZeile->Text(), QStringLiteral("1"));
    // The caption tells the mode: this text means that an existing row will be changed, the other
    // one below that a row will be added.
    EXPECT_EQ(ui->cmdFeldHinzufügen->Caption(), QStringLiteral("&Übernehmen"));
    ui->comFelderSegment->setListIndex(1);
    EXPECT_EQ(ui->txtFeldZeile->Text(), QString());
    EXPECT_EQ(ui->txtFeldLänge->Text(), QString());
    EXPECT_EQ(ui->cmdFeldHinzufügen->Caption(), QStringLiteral("Hinzuf&ügen"));
    ui->comFelderSegment->setListIndex(0);
    // The field comes back from the layout when the first segment is chosen again, so switching
    // away did not lose it.
    EXPECT_EQ(ui->grdFelder->TextMatrix(1, 6), QStringLiteral("5"));
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Nein};
    ui->cmdNeu->click();
    const std::vector<Variant> w = lesen(QStringLiteral("Aufbau Test"));
    ASSERT_EQ(w.size(), 20u);
    // The layout is stored as nested lists: message, then element 3 with its segments, then
    // element 9 with their fields.
    const SafeArray nachrichten = w[13].asArray();
    ASSERT_GE(nachrichten.upperBound(), 1);
    const SafeArray segmente = nachrichten.at(1).asArray().at(3).asArray();
    // The two accepted segments; the refused third was not stored.
    ASSERT_EQ(segmente.upperBound(), 2);
    const SafeArray erstes = segmente.at(1).asArray();
    EXPECT_EQ(erstes.at(1), Variant(QStringLiteral("D")));
    // The counter in header line 1 is stored as absolute line 1.
    EXPECT_EQ(erstes.at(3), Variant(1));
    // Column 7 comes from the second segment, although the first was entered with 3, because the
    // block has one counter.
    EXPECT_EQ(erstes.at(4), Variant(7));
    const SafeArray felder = erstes.at(9).asArray();
    ASSERT_EQ(felder.upperBound(), 1);
    // Element 5 of a field row is its length, entered as 5 above.
    EXPECT_EQ(felder.at(1).asArray().at(5), Variant(5));
}

// Tests two barriers separately: the key filter of the inputs, and the check when a value that did
// not come from the keyboard is used.
TEST_F(Verfahren, ZahleneingabenNehmenNurZiffernUndKeinZahlWirdAbgewiesen)
{
    neuesSatzverfahren(QStringLiteral("Zahlen Test"));
    // The window must be shown for the inputs to take the focus and receive simulated keys.
    form->show();
    // Typed keys: only digits and backspace reach the inputs.
    ui->tabVerfahren->setCurrentIndex(2);
    ui->txtZeilenKopf->setFocus();
    // Typed into the inner editor, so the keys pass through the filter; the "x" is dropped.
    QTest::keyClicks(ui->txtZeilenKopf->editor(), QStringLiteral("3x"));
    EXPECT_EQ(ui->txtZeilenKopf->Text(), QStringLiteral("3"));
    // The number of header lines is above 0, and the header flag follows it.
    EXPECT_EQ(ui->chkDateikopf->Value(), 1);
    // A pasted value that is no number keeps the header flag and its text.
    ui->txtZeilenKopf->setText(QStringLiteral("2b"));
    EXPECT_EQ(ui->chkDateikopf->Value(), 1);
    EXPECT_EQ(ui->txtZeilenKopf->Text(), QStringLiteral("2b"));
    // Restores a valid number, so that the save at the end fails because of the field length and
    // not because of this input.
    ui->txtZeilenKopf->setText(QStringLiteral("2"));

    // A segment of the layout, then the field editor.
    ui->tabVerfahren->setCurrentIndex(3);
    ASSERT_GT(ui->comNachrichtentyp->ListCount(), 0);
    ui->comNachrichtentyp->setListIndex(0);
    ASSERT_GT(ui->comSegment->ListCount(), 0);
    ui->comSegment->setListIndex(0);
    ui->comSegmentTyp->setListIndex(0);
    // The field editor needs a segment in the layout before it accepts fields.
    ui->cmdSegHinzufügen->click();
    ui->tabVerfahren->setCurrentIndex(4);
    ui->comFelderNachrichtentyp->setListIndex(0);
    ui->comFelderSegment->setListIndex(0);
    ASSERT_GT(ui->comFeld->ListCount(), 0);
    ui->comFeld->setListIndex(0);
    ui->txtFeldLänge->setFocus();
    // The letter is filtered out between the two digits, which leaves 12.
    QTest::keyClicks(ui->txtFeldLänge->editor(), QStringLiteral("1a2"));
    EXPECT_EQ(ui->txtFeldLänge->Text(), QStringLiteral("12"));
    ui->txtFeldZeile->setText(QStringLiteral("1"));
    ui->txtFeldSpalte->setText(QStringLiteral("1"));
    // The same characters set as text bypass the key filter and remain in the input until the
    // click checks them.
    ui->txtFeldLänge->setText(QStringLiteral("1a2"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdFeldHinzufügen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Der Wert \"1a2\" ist keine Zahl!")});
    // The first row of the grid is still empty, so the refused field was not added.
    EXPECT_TRUE(ui->grdFelder->TextMatrix(1, 1).isEmpty());

    // The save refuses it as well and stores nothing.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Nein};
    ui->cmdNeu->click();
    // Uses contains because the save may raise other messages besides this one.
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Der Wert \"1a2\" ist keine Zahl!")))
        << meldungen.join('|').toStdString();
    // Counts in the database itself, which shows that no partial record was left behind.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Verfahren\" WHERE \"Name\" = 'Zahlen Test'")).value(0).toInt(),
        0);
}

// The note has its own save button that works while a procedure is merely displayed.
TEST_F(Verfahren, NotizOhneÄnderungsmodusSpeichern)
{
    starten();
    ui->comKennung->setListIndex(eintrag(QStringLiteral("§301 Abs 1 SGB V")));
    // The mode must be display here, or the test would not prove that the button works outside
    // editing.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    ui->txtHinweis->setText(QStringLiteral("Erste\r\nZweite"));
    ui->cmdNotizSpeichern->click();
    // Reads the stored procedure back instead of trusting the text in the form.
    const std::vector<Variant> w = lesen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_EQ(w.size(), 20u);
    EXPECT_EQ(HinweisAlsText(w[15]), QStringLiteral("Erste\r\nZweite"));
    // A note of blank lines only is written as no lines.
    ui->txtHinweis->setText(QStringLiteral("  \r\n  "));
    ui->cmdNotizSpeichern->click();
    // No lines means an array with element 0 alone, as HinweisAlsZeilen gives for a blank text.
    EXPECT_EQ(lesen(QStringLiteral("§301 Abs 1 SGB V"))[15].asArray().upperBound(), 0);
}

// Adds the same field to a repeatable segment under two indexes and checks that the index selects
// the row.
TEST_F(Verfahren, WiederholtesSegmentFindetSeineFelderNachIndex)
{
    // Every segment of the demo may repeat here, so static segments are kept as class "U".
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"SegmentGruppenTypZuordnung\" SET \"MehrfachSegment\" = ?"), {true});
    // Comes after the update, because the form loads the structure tables when it starts.
    neuesSatzverfahren(QStringLiteral("Index Test"));
    ui->tabVerfahren->setCurrentIndex(3);
    ASSERT_GT(ui->comNachrichtentyp->ListCount(), 0);
    ui->comNachrichtentyp->setListIndex(0);
    ASSERT_GT(ui->comSegment->ListCount(), 0);
    ui->comSegment->setListIndex(0);
    // Entry 0 adds the segment as a static one.
    ui->comSegmentTyp->setListIndex(0);
    ui->cmdSegHinzufügen->click();
    ui->tabVerfahren->setCurrentIndex(4);
    ui->comFelderNachrichtentyp->setListIndex(0);
    ui->comFelderSegment->setListIndex(0);
    // The index input is open because the segment may repeat.
    ASSERT_TRUE(ui->txtFeldIndex->isEnabled());
    ASSERT_GT(ui->comFeld->ListCount(), 0);
    // Adds one field twice. The line is set to the index, so the line shown later tells which row
    // was found.
    for (const char* index : {"1", "2"}) {
        ui->comFeld->setListIndex(0);
        ui->txtFeldIndex->setText(QString::fromUtf8(index));
        ui->txtFeldZeile->setText(QString::fromUtf8(index));
        ui->comFeldZeilentyp->setListIndex(1);
        ui->txtFeldSpalte->setText(QStringLiteral("1"));
        ui->txtFeldLänge->setText(QStringLiteral("4"));
        ui->cmdFeldHinzufügen->click();
    }
    // Row 2 of the grid exists with index 2, so the second click added a row and did not overwrite
    // the first.
    EXPECT_EQ(ui->grdFelder->TextMatrix(2, 2), QStringLiteral("2"));
    // Typing an index looks the field's row of that index up.
    ui->txtFeldIndex->setText(QStringLiteral("1"));
    EXPECT_EQ(ui->txtFeldZeile->Text(), QStringLiteral("1"));
    EXPECT_EQ(ui->cmdFeldHinzufügen->Caption(), QStringLiteral("&Übernehmen"));
    // There is no row with index 3, so the button offers to add one.
    ui->txtFeldIndex->setText(QStringLiteral("3"));
    EXPECT_EQ(ui->cmdFeldHinzufügen->Caption(), QStringLiteral("Hinzuf&ügen"));
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Nein};
    ui->cmdNeu->click();
    const std::vector<Variant> w = lesen(QStringLiteral("Index Test"));
    ASSERT_EQ(w.size(), 20u);
    const SafeArray segment = w[13].asArray().at(1).asArray().at(3).asArray().at(1).asArray();
    // The class stays "U" because two indexes are in use; with a single index it would be stored
    // as "1".
    EXPECT_EQ(segment.at(1), Variant(QStringLiteral("U")));
    // The number of indexes in use, matching the two field rows below.
    EXPECT_EQ(segment.at(8), Variant(2));
    EXPECT_EQ(segment.at(9).asArray().upperBound(), 2);
}

// Takes the dispatch-unit type away while a procedure is being edited and checks that the layout
// editors close and open with it.
TEST_F(Verfahren, OhneVersandeinheitBleibtDerSatzaufbauGesperrt)
{
    neuesSatzverfahren(QStringLiteral("Gesperrt Test"));
    ui->tabVerfahren->setCurrentIndex(0);
    // The procedure was opened with a type, so the removal is a change during editing.
    ui->comVersandeinheit->setListIndex(-1);
    ui->tabVerfahren->setCurrentIndex(3);
    // Samples one control of each kind on the tab: a list, a grid, a button and an input. The name
    // in the output tells which one failed.
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->comNachrichtentyp, ui->grdSegmente, ui->cmdSegHinzufügen, ui->txtStatischeZeilen})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    ui->tabVerfahren->setCurrentIndex(4);
    EXPECT_FALSE(ui->comFelderNachrichtentyp->isEnabled());
    EXPECT_FALSE(ui->grdFelder->isEnabled());
    // With a dispatch-unit type the editors follow the editing state again.
    ui->tabVerfahren->setCurrentIndex(0);
    // Choosing a type again is enough; the procedure need not be reopened.
    ui->comVersandeinheit->setListIndex(0);
    ui->tabVerfahren->setCurrentIndex(3);
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->comNachrichtentyp, ui->grdSegmente, ui->cmdSegHinzufügen, ui->txtStatischeZeilen})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

// Creates a procedure that refers to a base and must take the dispatch-unit type and the two
// switches from it.
TEST_F(Verfahren, ReferenzverfahrenÜbernimmtVersandeinheitUndSchalter)
{
    // Stored before the start, so that the list of base procedures contains it.
    satzverfahrenAnlegen();
    starten();
    knopf(QStringLiteral("Anlegen"));
    ui->txtKennung->setText(QStringLiteral("Referenz Test"));
    for (int i = 0; i < ui->comTyp->ListCount(); ++i)
        if (ui->comTyp->List(i) == QLatin1String("Referenzverfahren"))
            ui->comTyp->setListIndex(i);
    form->ObjektÖffnen();
    EXPECT_TRUE(ui->fraBasis->isVisibleTo(form.get()));
    // Law and switches are locked, because their values come from the base.
    EXPECT_FALSE(ui->fraGesetz->isEnabled());
    EXPECT_FALSE(ui->chkAufhebungszeichen->isEnabled());
    // The first entry stands for no base, so a real base has an index above 0, as checked below.
    EXPECT_EQ(ui->comBasis->List(0), QStringLiteral("<keine Auswahl>"));
    int basis = -1;
    for (int i = 0; i < ui->comBasis->ListCount(); ++i)
        if (ui->comBasis->List(i) == QLatin1String("Satz Test"))
            basis = i;
    ASSERT_GT(basis, 0);
    ui->comBasis->setListIndex(basis);
    // The base's dispatch-unit type (3) brings its law; both switches come from the base.
    ASSERT_GE(ui->comVersandeinheit->ListIndex(), 0);
    // Both switches were stored as true in the base by satzverfahrenAnlegen.
    EXPECT_EQ(ui->chkAufhebungszeichen->Value(), 1);
    EXPECT_EQ(ui->chkZeilenumbruch->Value(), 1);
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Nein};
    ui->cmdNeu->click();
    const std::vector<Variant> w = lesen(QStringLiteral("Referenz Test"));
    ASSERT_EQ(w.size(), 20u);
    // The type of the base, 3, is stored in the new record too.
    EXPECT_EQ(w[12], Variant(3));
    // The last value read is the reference, which holds the name of the base procedure.
    EXPECT_EQ(w[19], Variant(QStringLiteral("Satz Test")));
}
