// SPDX-License-Identifier: GPL-3.0-or-later
// The field map over repeated and grouped segments: filling the form and reading it back keeps
// the order of the segments and every element and occurrence the form does not show; the rules
// by variant, format version and reason code choose the lines.
#include "framework/message/feld_karte.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{

using framework::message::FeldEintrag;
using framework::message::Feldkarte;
using framework::message::FeldKontext;
using framework::message::Wiederholung;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Segments written as text: a segment is its elements joined by ",", a group its entries in
// parentheses, entries are separated by blanks: "xFKT,FKT,a,b (xABR,ABR,1 xMND,MND,2)".
Variant lesen(const QStringList& teile, qsizetype& i)
{
    // Index 0 of a level is a null placeholder, so entries count from 1. The same null marks a
    // nested level as a group when text() meets it; without it the first entry would be skipped on
    // the way back.
    std::vector<Variant> ebene {Variant::null()};
    while (i < teile.size()) {
        // The index is shared by reference with the nested calls, so after a group the outer level
        // goes on behind its closing parenthesis. "(a b) c" thus gives a level with two entries:
        // the group and c.
        const QString t = teile[i++];
        if (t == QLatin1String("("))
            ebene.push_back(lesen(teile, i));
        else if (t == QLatin1String(")"))
            break;
        else {
            std::vector<Variant> elemente;
            // Empty parts are kept here, so "xFKT,FKT,,geheim" has four elements and "geheim"
            // stays at index 3.
            for (const QString& e : t.split(QLatin1Char(',')))
                elemente.emplace_back(e);
            ebene.emplace_back(SafeArray::of(std::move(elemente)));
        }
    }
    return Variant(SafeArray::of(std::move(ebene)));
}

// Builds a message from the notation. An empty string gives a level that holds just the null
// placeholder, which is how the cases for a new message begin.
Variant segmente(const char* text)
{
    QString t = QString::fromUtf8(text);
    // Parentheses get blanks around them so that the split yields each one as its own token, as
    // lesen() expects. The surplus blanks vanish through SkipEmptyParts.
    t.replace(QLatin1Char('('), QLatin1String(" ( ")).replace(QLatin1Char(')'), QLatin1String(" ) "));
    const QStringList teile = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype i = 0;
    return lesen(teile, i);
}

// The inverse of segmente(), so that expected and actual messages can be compared as strings. It
// starts one behind the lower bound to pass over the null placeholder.
QString text(const Variant& ebene)
{
    QStringList einträge;
    const SafeArray& a = ebene.asArray();
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        const Variant& erstes = e.asArray().at(e.asArray().lowerBound());
        // An entry whose first element is null or empty is taken for a group and read recursively.
        // A segment in the cases therefore needs a key that is not empty.
        if (erstes.isNull() || erstes.isEmpty()) {
            einträge << QLatin1Char('(') + text(e) + QLatin1Char(')');
            continue;
        }
        QStringList elemente;
        for (qint32 k = e.asArray().lowerBound(); k <= e.asArray().upperBound(); ++k)
            elemente << framework::message::ElementText(e, k);
        einträge << elemente.join(QLatin1Char(','));
    }
    return einträge.join(QLatin1Char(' '));
}

/// The form of the cases: single text boxes, a control array, and grids with a header row and
/// the number column.
struct Form
{
    // Parent of all the controls below: Qt deletes them with it, and findChild() reaches them
    // through it by object name.
    QWidget widget;
    platform::ui::Grid* grid(const char* name, int spalten)
    {
        auto* g = new platform::ui::Grid(&widget);
        g->setObjectName(QString::fromUtf8(name));
        g->setCols(spalten);
        // One header row plus one data row: even an empty grid keeps a blank row 1. Column 0 holds
        // the row number, so a grid made with 3 columns has two for data.
        g->setRows(2);
        g->setFixedRows(1);
        g->setFixedCols(1);
        return g;
    }
    platform::ui::TextBox* feld(const QString& name)
    {
        auto* t = new platform::ui::TextBox(&widget);
        t->setObjectName(name);
        return t;
    }
    Form()
    {
        // The suffix _0 or _1 is the index within a control array; txtKND has none and is
        // addressed with index -1.
        for (const char* n : {"txtFKT_0", "txtFKT_1", "txtTXT_0", "txtTXT_1", "txtKND"})
            feld(QString::fromUtf8(n));
        grid("grdDIA", 3);
        grid("grdABR", 3);
        grid("grdKNDDIA", 2);
        grid("grdKTL", 2);
    }
    platform::ui::TextBox* text(const char* name) const
    {
        return widget.findChild<platform::ui::TextBox*>(QString::fromUtf8(name));
    }
    platform::ui::Grid* gitter(const char* name) const
    {
        return widget.findChild<platform::ui::Grid*>(QString::fromUtf8(name));
    }
};

// Line for a single control. Elements count from 0 with the key at 0 and the tag at 1, so content
// starts at element 2.
FeldEintrag einzeln(const char* name, int index, const char* key, int element)
{
    FeldEintrag e;
    e.steuerelement = QString::fromUtf8(name);
    e.index = index;
    e.segment = QString::fromUtf8(key);
    // The tag is the three characters after the first one of the key: "xFKT" gives "FKT", and
    // "xINF04" gives "INF", so keys that differ by version share a tag.
    e.tag = e.segment.mid(1, 3);
    e.element = element;
    return e;
}

// Line for one grid column, where each data row stands for one occurrence of the segment. Column 0
// is the row number, so data columns start at 1.
FeldEintrag spalte(const char* grid, int spalte, const char* key, int element)
{
    FeldEintrag e = einzeln(grid, -1, key, element);
    e.wiederholung = Wiederholung::Gitter;
    e.spalte = spalte;
    return e;
}

// Puts a line inside a group. With `gruppenweise` each row or control stands for a group of its
// own; otherwise `nummer` picks one group, counted from 0. A path such as "xPRB/xKTL" names a
// sub-group within a group.
FeldEintrag inGruppe(FeldEintrag e, const char* gruppe, bool gruppenweise = false, int nummer = 0)
{
    e.gruppe = QString::fromUtf8(gruppe);
    e.gruppenweise = gruppenweise;
    e.gruppenNummer = nummer;
    return e;
}

// Line for a control array whose controls show successive occurrences, beginning at index 0. The
// cases here leave `anzahl` at -1 and have two boxes, so the first two occurrences are shown.
FeldEintrag feld(const char* name, const char* key, int element, int anzahl = -1)
{
    FeldEintrag e = einzeln(name, 0, key, element);
    e.wiederholung = Wiederholung::Steuerelementfeld;
    e.anzahl = anzahl;
    return e;
}

// Marks a line whose value is written along with others but does not bring its segment into being
// when it is the one field filled.
FeldEintrag keinAuslöser(FeldEintrag e)
{
    e.auslöser = false;
    return e;
}

// One round trip: `nachricht` is filled into the form, `ändern` edits the controls as a user
// would, and reading back must give `erwartet`.
struct Gestalt
{
    const char* name;
    const char* nachricht;
    QList<FeldEintrag> karte;
    // May be null when the case changes nothing; the test checks before calling it.
    std::function<void(Form&)> ändern;
    const char* erwartet;
    // With false, top-level segments the map has no line for are missing from the result; with
    // true they stay in their place. Unnamed members within a group stay either way, as xZZZ shows
    // in a case that leaves this false.
    bool fremdeBehalten = false;
};

// googletest finds this by argument-dependent lookup and prints the case name; otherwise it would
// dump the bytes of the struct.
void PrintTo(const Gestalt& g, std::ostream* os)
{
    *os << g.name;
}

class FeldkarteRundlauf : public ::testing::TestWithParam<Gestalt>
{
};

TEST_P(FeldkarteRundlauf, BehältWasDieFormNichtZeigt)
{
    const Gestalt& g = GetParam();
    Form form;
    Feldkarte karte(&form.widget, g.karte);
    karte.setFremdeSegmenteBehalten(g.fremdeBehalten);
    const Variant nachricht = segmente(g.nachricht);
    // The default context restricts nothing, so every line of the map applies. Filling comes
    // before the edit because the elements the form does not show are carried over from the
    // message read here.
    karte.füllen(nachricht, FeldKontext());
    // Reading twice must give the same text: auslesen() may not use up or alter what was
    // remembered from the filled message.
    EXPECT_EQ(text(karte.auslesen(FeldKontext())), text(karte.auslesen(FeldKontext())));
    if (g.ändern)
        g.ändern(form);
    EXPECT_EQ(text(karte.auslesen(FeldKontext())), QString::fromUtf8(g.erwartet)) << g.name;
}

// These shared lines stand before `gestalten` because objects of one source file are initialised
// in order of definition, and the table copies them.
const FeldEintrag diaCode = spalte("grdDIA", 1, "xDIA", 2);
const FeldEintrag diaLok = spalte("grdDIA", 2, "xDIA", 3);
const FeldEintrag abrCode = inGruppe(spalte("grdABR", 1, "xABR", 2), "xABR", true);
const FeldEintrag mndBetrag = inGruppe(spalte("grdABR", 2, "xMND", 2), "xABR", true);

// A block whose header holds a literal and a version, with one sub-group per grid row.
const FeldEintrag blockKopf = [] {
    // No control name: the value is the literal BL1. It does not count as content, so a new
    // message gets the block once a row is there, not because of the literal.
    FeldEintrag e = inGruppe(einzeln("", -1, "xPRB", 2), "xPRB");
    e.festwert = QStringLiteral("BL1");
    return e;
}();
// The version does not trigger either: "v" alone in txtFKT_0 yields an empty message, while "v"
// with row k1 yields "(xPRB,PRB,BL1,v (xKTL,KTL,k1))".
const FeldEintrag blockVersion = keinAuslöser(inGruppe(einzeln("txtFKT", 0, "xPRB", 3), "xPRB"));
const FeldEintrag blockZeile = inGruppe(spalte("grdKTL", 1, "xKTL", 2), "xPRB/xKTL", true);

const Gestalt gestalten[] = {
    {"einzelne Felder lassen das nicht gezeigte Element stehen",
        "xFKT,FKT,a,geheim,b",
        {einzeln("txtFKT", 0, "xFKT", 2), einzeln("txtFKT", 1, "xFKT", 4)},
        [](Form& f) { f.text("txtFKT_0")->setText(QStringLiteral("A")); },
        "xFKT,FKT,A,geheim,b"},
    {"ein geleerter Satz mit verborgenem Wert bleibt",
        "xFKT,FKT,a,geheim",
        {einzeln("txtFKT", 0, "xFKT", 2)},
        [](Form& f) { f.text("txtFKT_0")->setText(QString()); },
        "xFKT,FKT,,geheim"},
    {"ein geleerter Satz ohne verborgenen Wert entfällt",
        "xFKT,FKT,a xSUT,SUT,s",
        {einzeln("txtFKT", 0, "xFKT", 2)},
        [](Form& f) { f.text("txtFKT_0")->setText(QString()); },
        "xSUT,SUT,s",
        true},
    {"das zweite Vorkommen eines Schlüssels",
        "xFKT,FKT,erst xFKT,FKT,zweit,geheim",
        {[] {
            FeldEintrag e = einzeln("txtFKT", 0, "xFKT", 2);
            // Occurrences count from 0, so 1 means the second xFKT; the first has no line in the
            // map and must still come back.
            e.vorkommen = 1;
            return e;
        }()},
        [](Form& f) {
            EXPECT_EQ(f.text("txtFKT_0")->Text(), QStringLiteral("zweit"));
            f.text("txtFKT_0")->setText(QStringLiteral("neu"));
        },
        "xFKT,FKT,erst xFKT,FKT,neu,geheim"},
    {"Gitterzeilen behalten ihr verborgenes Element beim Löschen einer Zeile",
        "xFKT,FKT,a xDIA,DIA,d1,s1,X1 xDIA,DIA,d2,s2,X2 xSUT,SUT,s",
        {einzeln("txtFKT", 0, "xFKT", 2), diaCode, diaLok},
        [](Form& f) {
            auto* g = f.gitter("grdDIA");
            // The header and two data rows.
            EXPECT_EQ(g->Rows(), 3);
            EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("2")) << "row number";
            // Removes d1. The remaining row moves up to index 1 yet must come back with X2, not
            // X1, so the hidden element follows the row and not its position.
            g->RemoveItem(1);
        },
        "xFKT,FKT,a xDIA,DIA,d2,s2,X2 xSUT,SUT,s",
        true},
    {"eine neue Gitterzeile folgt den alten Vorkommen",
        "xDIA,DIA,d1,s1,X1 xSUT,SUT,s",
        {diaCode, diaLok},
        [](Form& f) { f.gitter("grdDIA")->AddItem(QStringLiteral("2\td9\ts9")); },
        "xDIA,DIA,d1,s1,X1 xDIA,DIA,d9,s9 xSUT,SUT,s",
        true},
    {"vertauschte Zeilen nehmen ihre Elemente mit",
        "xDIA,DIA,d1,s1,X1 xDIA,DIA,d2,s2,X2",
        {diaCode, diaLok},
        [](Form& f) {
            auto* g = f.gitter("grdDIA");
            // Moves d2 to the top by inserting a copy and deleting the original. The insertion
            // shifts the old rows down, so d1 is now row 2 and the original d2 is row 3.
            g->AddItem(QStringLiteral("3\td2\ts2"), 1);
            // The row data ties a grid row to the occurrence it was filled from. Without this copy
            // the inserted row would count as new and X2 would be lost; it has to happen before
            // row 3 is removed.
            g->setRowData(1, g->RowData(3));
            g->RemoveItem(3);
        },
        "xDIA,DIA,d2,s2,X2 xDIA,DIA,d1,s1,X1"},
    {"die leere Platzhalterzeile schreibt nichts",
        "xFKT,FKT,a",
        {einzeln("txtFKT", 0, "xFKT", 2), diaCode, diaLok},
        [](Form& f) { EXPECT_EQ(f.gitter("grdDIA")->Rows(), 2) << "one empty data row"; },
        "xFKT,FKT,a"},
    {"eine Null zählt als leer, wo das Gitter es so hält",
        "xFKT,FKT,a",
        {einzeln("txtFKT", 0, "xFKT", 2),
            [] {
                FeldEintrag e = diaCode;
                // With this flag the "0" in column 1 counts as no value. The "L" in column 2
                // belongs to a line that does not trigger, so the row writes no segment.
                e.nullIstLeer = true;
                return e;
            }(),
            keinAuslöser(diaLok)},
        [](Form& f) {
            auto* g = f.gitter("grdDIA");
            g->setTextMatrix(1, 1, QStringLiteral("0"));
            g->setTextMatrix(1, 2, QStringLiteral("L"));
        },
        "xFKT,FKT,a"},
    {"ein Steuerelementfeld zeigt die ersten Vorkommen, die späteren bleiben",
        "xTXT,TXT,z1 xTXT,TXT,z2 xTXT,TXT,z3",
        {feld("txtTXT", "xTXT", 2)},
        [](Form& f) {
            // Two boxes show z1 and z2; z3 has no control and must come back behind them
            // unchanged.
            EXPECT_EQ(f.text("txtTXT_1")->Text(), QStringLiteral("z2"));
            f.text("txtTXT_0")->setText(QStringLiteral("Z1"));
        },
        "xTXT,TXT,Z1 xTXT,TXT,z2 xTXT,TXT,z3"},
    {"Gruppen je Zeile mit verborgenen Mitgliedern",
        "(xABR,ABR,a1,h1 xZZZ,ZZZ,z xMND,MND,m1) (xABR,ABR,a2,h2)",
        {abrCode, mndBetrag},
        [](Form& f) { f.gitter("grdABR")->setTextMatrix(2, 2, QStringLiteral("m2")); },
        "(xABR,ABR,a1,h1 xZZZ,ZZZ,z xMND,MND,m1) (xABR,ABR,a2,h2 xMND,MND,m2)"},
    {"eine gelöschte Gruppenzeile nimmt ihre Gruppe mit",
        "xFKT,FKT,a (xABR,ABR,a1 xMND,MND,m1) (xABR,ABR,a2) xSUT,SUT,s",
        {einzeln("txtFKT", 0, "xFKT", 2), abrCode, mndBetrag},
        [](Form& f) {
            f.gitter("grdABR")->RemoveItem(1);
            // After the removal a2 is row 1, so the new row is number 2. Its group goes behind the
            // remaining one and before xSUT, which keeps the order of the message.
            f.gitter("grdABR")->AddItem(QStringLiteral("2\ta3\tm3"));
        },
        "xFKT,FKT,a (xABR,ABR,a2) (xABR,ABR,a3 xMND,MND,m3) xSUT,SUT,s",
        true},
    {"neue Gruppen in einer neuen Nachricht",
        "",
        {einzeln("txtFKT", 0, "xFKT", 2), abrCode, mndBetrag},
        [](Form& f) {
            f.text("txtFKT_0")->setText(QStringLiteral("a"));
            auto* g = f.gitter("grdABR");
            g->setTextMatrix(1, 1, QStringLiteral("a1"));
            // Column 1 is left empty, so this row has an xMND value but no xABR to head the group.
            // The expected result holds no group for it: m2 is not written.
            g->AddItem(QStringLiteral("2\t\tm2"));
        },
        "xFKT,FKT,a (xABR,ABR,a1)"},
    {"Mitglieder einer Gruppe im Untergitter, die anderen Gruppen bleiben",
        "(xKND,KND,k1 xDIA,DIA,d1,X1 xDIA,DIA,d2,X2) (xKND,KND,k2 xDIA,DIA,e1)",
        {inGruppe(einzeln("txtKND", -1, "xKND", 2), "xKND"), inGruppe(spalte("grdKNDDIA", 1, "xDIA", 2), "xKND")},
        [](Form& f) {
            EXPECT_EQ(f.text("txtKND")->Text(), QStringLiteral("k1"));
            // Drops the member d1 together with its hidden X1. The second xKND group has no
            // control here, as the group number is 0, and stays whole.
            f.gitter("grdKNDDIA")->RemoveItem(1);
            f.text("txtKND")->setText(QStringLiteral("K1"));
        },
        "(xKND,KND,K1 xDIA,DIA,d2,X2) (xKND,KND,k2 xDIA,DIA,e1)"},
    {"Untergruppen je Zeile in einer Gruppe",
        "(xPRB,PRB,BL1,v1 xFTX,FTX,t (xKTL,KTL,k1,X1) (xKTL,KTL,k2,X2)) xSUT,SUT,s",
        {blockKopf, blockVersion, blockZeile},
        [](Form& f) {
            EXPECT_EQ(f.gitter("grdKTL")->TextMatrix(2, 1), QStringLiteral("k2"));
            // Each row is a sub-group (xKTL), so k1 goes with X1. The block's own hidden member
            // xFTX stays ahead of the sub-groups.
            f.gitter("grdKTL")->RemoveItem(1);
            f.gitter("grdKTL")->AddItem(QStringLiteral("2\tk3"));
        },
        "(xPRB,PRB,BL1,v1 xFTX,FTX,t (xKTL,KTL,k2,X2) (xKTL,KTL,k3)) xSUT,SUT,s",
        true},
    {"ein Kopf aus festen Werten allein gibt keine Gruppe",
        "",
        {blockKopf, blockVersion, blockZeile},
        [](Form& f) { f.text("txtFKT_0")->setText(QStringLiteral("v")); },
        ""},
    {"ein Kopf aus festen Werten kommt mit dem Inhalt",
        "",
        {blockKopf, blockVersion, blockZeile},
        [](Form& f) {
            f.text("txtFKT_0")->setText(QStringLiteral("v"));
            f.gitter("grdKTL")->setTextMatrix(1, 1, QStringLiteral("k1"));
        },
        "(xPRB,PRB,BL1,v (xKTL,KTL,k1))"},
    {"ein Steuerelementfeld über Gruppen, die dritte bleibt",
        "(xKND,KND,k1,X1) (xKND,KND,k2) (xKND,KND,k3)",
        {inGruppe(feld("txtTXT", "xKND", 2), "xKND", true)},
        [](Form& f) { f.text("txtTXT_0")->setText(QStringLiteral("K1")); },
        "(xKND,KND,K1,X1) (xKND,KND,k2) (xKND,KND,k3)"},
    {"ein Feld der zweiten Gruppe",
        "(xKND,KND,k1) (xKND,KND,k2,X2 xDIA,DIA,d)",
        {inGruppe(einzeln("txtKND", -1, "xKND", 2), "xKND", false, 1)},
        [](Form& f) {
            // Group number 1 is the second xKND group; its hidden X2 and the member xDIA must
            // survive the edit.
            EXPECT_EQ(f.text("txtKND")->Text(), QStringLiteral("k2"));
            f.text("txtKND")->setText(QStringLiteral("K2"));
        },
        "(xKND,KND,k1) (xKND,KND,K2,X2 xDIA,DIA,d)"},
    {"Segmente, die die Karte nicht nennt, schreibt der Dialog selbst",
        "xFKT,FKT,a xABU,ABU,anhang",
        {einzeln("txtFKT", 0, "xFKT", 2)},
        nullptr,
        "xFKT,FKT,a"},
};

// No name generator is given, so googletest numbers the cases from 0 in table order; a case
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Gestalten, FeldkarteRundlauf, ::testing::ValuesIn(gestalten));

TEST(FeldkarteRegeln, VarianteVersionUndAnlassWählenDieZeilen)
{
    // The insured-person segment changes its key with the format version, the contract
    // number is there from variant 07, the sheet segment only for some reasons.
    FeldEintrag alt = einzeln("txtFKT", 0, "xINF", 2);
    alt.bisVersion = 3;
    FeldEintrag neu = einzeln("txtFKT", 0, "xINF04", 2);
    neu.abVersion = 4;
    FeldEintrag vertrag = einzeln("txtFKT", 1, "xINF04", 3);
    vertrag.varianten = {QStringLiteral("AUFN07"), QStringLiteral("AUFN12")};
    FeldEintrag blatt = einzeln("txtTXT", 0, "xPRC", 2);
    blatt.anlässe = {QStringLiteral("20"), QStringLiteral("21")};
    // Built by hand because it has no control; the tag must be set here, since einzeln() would
    // otherwise derive it. It has no reason code of its own, yet for reason 04 no xPRC appears: a
    // literal alone does not make a segment.
    FeldEintrag fest;
    fest.segment = QStringLiteral("xPRC");
    fest.tag = QStringLiteral("PRC");
    fest.element = 3;
    fest.festwert = QStringLiteral("BL1");

    struct Fall
    {
        FeldKontext kontext;
        const char* erwartet;
    };
    const Fall fälle[] = {
        {{QStringLiteral("AUFN02"), 2, QStringLiteral("04")}, "xINF,INF,i"},
        {{QStringLiteral("AUFN04"), 4, QStringLiteral("04")}, "xINF04,INF,i"},
        {{QStringLiteral("AUFN07"), 7, QStringLiteral("04")}, "xINF04,INF,i,v"},
        {{QStringLiteral("AUFN12"), 12, QStringLiteral("20")}, "xINF04,INF,i,v xPRC,PRC,b,BL1"},
        {{QStringLiteral("AUFN12"), 16, QStringLiteral("59")}, "xINF04,INF,i,v"},
    };
    for (const Fall& f : fälle) {
        // A fresh form per case, read without a fill before it. All three boxes hold text each
        // time, so what differs in the result comes from the context alone.
        Form form;
        Feldkarte karte(&form.widget, {alt, neu, vertrag, blatt, fest});
        form.text("txtFKT_0")->setText(QStringLiteral("i"));
        form.text("txtFKT_1")->setText(QStringLiteral("v"));
        form.text("txtTXT_0")->setText(QStringLiteral("b"));
        EXPECT_EQ(text(karte.auslesen(f.kontext)), QString::fromUtf8(f.erwartet))
            << f.kontext.variante.toStdString() << " " << f.kontext.version;
    }

    Form form;
    Feldkarte karte(&form.widget, {alt, neu, vertrag, blatt, fest});
    // The message carries both keys with different values. Under version 4 the box must show "neu"
    // from xINF04, not "alt" from xINF.
    karte.füllen(segmente("xINF,INF,alt xINF04,INF,neu,vk xPRC,PRC,blatt,BL1"),
        FeldKontext(QStringLiteral("AUFN04"), 4, QStringLiteral("04")));
    EXPECT_EQ(form.text("txtFKT_0")->Text(), QStringLiteral("neu"));
    EXPECT_EQ(form.text("txtFKT_1")->Text(), QString()) << "no contract number before variant 07";
    EXPECT_EQ(form.text("txtTXT_0")->Text(), QString()) << "no sheet for reason 04";
    // Unlocking reaches just the lines that apply in this context. The contract number has none
    // for AUFN04, so its box stays locked.
    karte.sperren(false, FeldKontext(QStringLiteral("AUFN04"), 4, QStringLiteral("04")));
    EXPECT_TRUE(form.text("txtFKT_1")->Locked());
    EXPECT_FALSE(form.text("txtFKT_0")->Locked());
    EXPECT_EQ(karte.gültige(FeldKontext()).size(), 5) << "an open context applies every line";
}

TEST(FeldkarteRundlaufLeeren, VergisstDieGeleseneNachricht)
{
    Form form;
    const Feldkarte karte(&form.widget, {einzeln("txtFKT", 0, "xFKT", 2), diaCode, diaLok});
    karte.füllen(segmente("xFKT,FKT,a,geheim xDIA,DIA,d1,s1 xDIA,DIA,d2,s2"), FeldKontext());
    karte.leeren();
    auto* g = form.gitter("grdDIA");
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), QString());
    // Row data 0 means the row is tied to no occurrence. Were the old tie left, a new entry could
    // pick up hidden elements of the former message.
    EXPECT_EQ(g->RowData(1), 0);
    form.text("txtFKT_0")->setText(QStringLiteral("b"));
    // Neither "geheim" nor the two xDIA rows return, which shows that the remembered message is
    // gone along with the visible text.
    EXPECT_EQ(text(karte.auslesen(FeldKontext())), QStringLiteral("xFKT,FKT,b")) << "a new message";
    EXPECT_TRUE(karte.fehlendePflichtfelder(FeldKontext()).isEmpty());
}

TEST(FeldkarteRegeln, FehleranzeigeFindetGitterUndSteuerelementfeld)
{
    Form form;
    // A copy, because diaCode is shared with the table of cases.
    FeldEintrag code = diaCode;
    code.registerSeite = 2;
    code.editor = QStringLiteral("txtFKT");
    code.editorIndex = 0;
    const Feldkarte karte(&form.widget, {code, diaLok, feld("txtTXT", "xTXT", 2)});
    // The tag is found regardless of case: "dia" matches DIA.
    const Variant dia = karte.steuerElementeSegment(QStringLiteral("dia"), FeldKontext());
    // Place 0 holds the page information, place 1 the grid, and from 2 on the index is the element
    // number. The highest element in the map is 3, hence this bound.
    ASSERT_EQ(dia.asArray().upperBound(), 3);
    EXPECT_EQ(dia.asArray().at(0).asArray().at(1).asLong(), 2);
    EXPECT_EQ(framework::message::SteuerelementAus(dia.asArray().at(1)), form.gitter("grdDIA")) << "grid first";
    EXPECT_EQ(framework::message::SteuerelementAus(dia.asArray().at(2)), form.text("txtFKT_0"))
        << "the row editor of element 2";
    // Element 3 (diaLok) names no row editor, so its place exists but is empty.
    EXPECT_TRUE(dia.asArray().at(3).isNothing());
    const Variant txt = karte.steuerElementeSegment(QStringLiteral("TXT"), FeldKontext());
    ASSERT_EQ(txt.asArray().upperBound(), 1);
    // For a control array, place 1 holds an inner array instead of a control, and the control
    // array itself is its entry 1. The reference points into `txt`, which has to outlive it.
    const SafeArray& paar = txt.asArray().at(1).asArray();
    EXPECT_EQ(framework::message::SteuerelementFeldAus(paar.at(1))->element(1), form.text("txtTXT_1"));
}

} // namespace
