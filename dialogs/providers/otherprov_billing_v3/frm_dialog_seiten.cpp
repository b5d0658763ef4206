// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the billing case, the service lines, the invoice data and the co-payment records,
// built from tables of their fields; the segment layouts of both message types.
#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing_v3/frm_dialog.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace otherprov3
{

namespace
{

// Keeps the order given, since the layouts below address a title by its position. The literals
// hold umlauts in UTF-8, hence fromUtf8.
QStringList titel(std::initializer_list<const char*> namen)
{
    QStringList t;
    for (const char* n : namen)
        t << QString::fromUtf8(n);
    return t;
}

// Describes the message type by tables instead of code. Each entry gives the element within the
// segment, the control array and index of the text box holding its value, and, for values shown in
// the service line grid, the column. The control names must match those that seitenAufbauen gives
// its boxes.
TypLayout slla05()
{
    TypLayout l;
    l.typ = QStringLiteral("SLLA05");
    // Order matters: the column numbers in the tables below count from 1, while this list counts
    // from 0. Column 9 is therefore entry 8, "Hilfsmittel". Inserting a title shifts every later
    // column, so the tables and the single column numbers at the end must move with it.
    l.enfSpalten = titel({"IdentNr",
        "Abrechnungscode",
        "Tarifkz.",
        "Positionsnummer",
        "Positionsnr. bes.",
        "Anzahl",
        "Einzelbetrag",
        "Datum",
        "Hilfsmittel",
        "Inventarnummer",
        "Zuzahlung",
        "KM",
        "Zeit",
        "Zeit bis",
        "Dauer",
        "Versorgung von",
        "Versorgung bis",
        "Textzeile",
        "Kz MwSt",
        "MwSt Betrag",
        "Wiedereinsatz"});
    // The re-use flag keeps a column of its own, so that it goes back to its own element and
    // never into the aid flag's.
    l.enf = {"ENF",
        "6ENF5",
        14,
        {{2, "txtENF", 10, 1},
            {3, "txtENF", 2, 4},
            {4, "txtENF", 0, 2},
            {5, "txtENF", 1, 3},
            {6, "txtENF", 4, 6},
            {7, "txtENF", 5, 7},
            {8, "txtENF", 3, 5},
            {9, "txtENF", 6, 8},
            {10, "txtENF", 7, 21},
            {11, "txtENF", 9, 11},
            {12, "txtENF", 11, 9},
            {13, "txtENF", 8, 10}}};
    // The four segments from here to the VAT entry continue the numbering of the same grid row:
    // ENF fills columns 1 to 11 and 21, SUT 12 to 17, TXT 18 and MWS 19 and 20. Together they
    // cover the 21 titles without a gap or a double use.
    l.sut = {"SUT",
        "6SUT5",
        7,
        {{2, "txtSUT", 0, 12},
            {3, "txtSUT", 1, 13},
            {4, "txtSUT", 2, 14},
            {5, "txtSUT", 3, 15},
            {6, "txtSUT", 4, 16},
            {7, "txtSUT", 5, 17}}};
    l.txt = {"TXT", "6TXT", 2, {{2, "txtTXT", 0, 18}}};
    l.mws = {"MWS", "6MWS", 4, {{2, "txtMWS", 0, 19}, {3, "txtMWS", 1, 20}}};
    // These entries carry no grid column, because the prescription data belongs to the whole
    // invoice and not to a service line; the same holds for BES below. Box 6 is left out here and
    // appears in the SLLA03 table only, while boxes 7 and 8 appear in this one only.
    l.zuv = {"ZUV",
        "6ZUV5",
        11,
        {{2, "txtZUV", 0},
            {4, "txtZUV", 1},
            {5, "txtZUV", 2},
            {6, "txtZUV", 3},
            {7, "txtZUV", 4},
            {8, "txtZUV", 5},
            {10, "txtZUV", 7},
            {11, "txtZUV", 8}}};
    l.bes = {
        "BES", "6BES5", 7, {{2, "txtBES", 0}, {3, "txtBES", 1}, {4, "txtBES", 2}, {5, "txtBES", 3}, {6, "txtBES", 4}}};
    // Columns of particular values, counted from 1 like those in the tables, and to be kept equal
    // to them: betrag is 7, which is the column of txtENF(5) above and the title "Einzelbetrag".
    l.anzahl = 6;
    l.betrag = 7;
    l.datum = 8;
    l.zuzahlung = 11;
    l.mwsBetrag = 20;
    return l;
}

// Describes the other type over the same text boxes. Only the element numbers, the columns and the
// choice of boxes differ, so one set of pages serves both types.
TypLayout slla03()
{
    TypLayout l;
    l.typ = QStringLiteral("SLLA03");
    // With 17 titles this grid is narrower. It has no column for the identification number, the
    // aid flag or the two ends of the care period, so nearly every column number differs from
    // SLLA05.
    l.enfSpalten = titel({"Abrechnungscode",
        "Tarifkz.",
        "Positionsnummer",
        "Positionsnr. bes.",
        "Anzahl",
        "Einzelbetrag",
        "Datum",
        "Wiedereinsatz",
        "Inventarnummer",
        "Zuzahlung",
        "KM",
        "Zeit",
        "Zeit bis",
        "Dauer",
        "Textzeile",
        "Kz MwSt",
        "MwSt Betrag"});
    // Boxes 10 and 11 have no entry, as this type has neither an identification number nor an aid
    // flag. The billing code in txtENF(0) stands in column 1 here but in column 2 for SLLA05, so a
    // column number is only valid together with its own layout.
    l.enf = {"ENF",
        "6ENF2",
        14,
        {{3, "txtENF", 2, 3},
            {4, "txtENF", 0, 1},
            {5, "txtENF", 1, 2},
            {6, "txtENF", 4, 5},
            {7, "txtENF", 5, 6},
            {8, "txtENF", 3, 4},
            {9, "txtENF", 6, 7},
            {10, "txtENF", 7, 8},
            {11, "txtENF", 9, 10},
            {13, "txtENF", 8, 9}}};
    // Boxes 4 and 5, the care period, exist on the page but have no element in this type.
    l.sut
        = {"SUT", "6SUT", 7, {{2, "txtSUT", 0, 11}, {3, "txtSUT", 1, 12}, {4, "txtSUT", 2, 13}, {5, "txtSUT", 3, 14}}};
    l.txt = {"TXT", "6TXT", 2, {{2, "txtTXT", 0, 15}}};
    l.mws = {"MWS", "6MWS", 4, {{2, "txtMWS", 0, 16}, {3, "txtMWS", 1, 17}}};
    l.zuv = {"ZUV",
        "6ZUV",
        11,
        {{2, "txtZUV", 0},
            {4, "txtZUV", 1},
            {5, "txtZUV", 2},
            {6, "txtZUV", 3},
            {7, "txtZUV", 4},
            {8, "txtZUV", 5},
            {9, "txtZUV", 6}}};
    // Just the gross total and the total co-payment; the boxes 2 to 4 of the same frame are used
    // by SLLA05 alone.
    l.bes = {"BES", "6BES", 7, {{2, "txtBES", 0}, {3, "txtBES", 1}}};
    // The same meanings as in SLLA05 with this grid's own numbers: the amount is in column 6 here
    // and in column 7 there.
    l.anzahl = 5;
    l.betrag = 6;
    l.datum = 7;
    l.zuzahlung = 10;
    l.mwsBetrag = 17;
    return l;
}

/// Builds the rows of a frame: label and control side by side, a few pairs per row.
class Bauer
{
public:
    // Installs a new grid layout on the frame, so the frame must not have a layout yet. The third
    // argument counts pairs of label and control, not grid columns: 3 pairs make 6 columns.
    // Controls are created under the form and move to the frame once the layout takes them.
    Bauer(QWidget* form, platform::ui::Frame* rahmen, int spalten = 3)
        : m_form(form)
        , m_layout(new QGridLayout(rahmen))
        , m_spalten(spalten)
    {
        m_layout->setContentsMargins(8, 20, 8, 6);
        m_layout->setHorizontalSpacing(6);
        m_layout->setVerticalSpacing(4);
        // Only the odd columns, which hold the controls, share the spare width. With 3 pairs these
        // are columns 1, 3 and 5; the label columns stay at the width of their text.
        for (int i = 0; i < spalten; ++i)
            m_layout->setColumnStretch(i * 2 + 1, 1);
    }
    /// The rows keep their own height; what the frame has beyond them stays below.
    ~Bauer()
    {
        // Runs when the builder leaves its scope, which is when the last row is known. A builder
        // must therefore be a local whose scope ends after the last control is added.
        m_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), m_zeile + 1, 0);
        m_layout->setRowStretch(m_zeile + 1, 1);
    }
    // A copy would share the layout, and its destructor would add a second spacer to it.
    Bauer(const Bauer&) = delete;
    Bauer& operator=(const Bauer&) = delete;
    // A length or width of 0 means that no limit or minimum is set. The name has to be set before
    // paar runs, as paar derives the name of the label from it.
    platform::ui::TextBox* feld(const QString& beschriftung, const QString& name, int länge, int breite = 0)
    {
        auto* t = new platform::ui::TextBox(m_form);
        t->setObjectName(name);
        if (länge > 0)
            t->setMaxLength(länge);
        if (breite > 0)
            t->setMinimumWidth(breite);
        paar(beschriftung, t);
        return t;
    }
    /// A combo with its hidden key box; on a row of its own it takes the whole width of the row.
    platform::ui::ComboBox* auswahl(
        const QString& beschriftung, const QString& name, const QString& schlüssel = {}, bool eigeneZeile = false)
    {
        auto* c = new platform::ui::ComboBox(m_form);
        c->setObjectName(name);
        // As wide as its longest entry, so that a chosen key's text is never cut; a fixed minimum
        // width would stand in the way of that.
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Gives a combo that is still empty, or has short entries only, a width of about 18
        // characters.
        c->setMinimumContentsLength(18);
        // With the Minimum policy the size hint is the lower bound, so the layout may widen the
        // combo but not squeeze it below its longest entry.
        c->setSizePolicy(QSizePolicy::Minimum, c->sizePolicy().verticalPolicy());
        if (eigeneZeile) {
            umbruch();
            // The span covers all grid columns after the first label: with 2 pairs it is 3, so the
            // combo takes columns 1 to 3. The row break before it is required, because such a span
            // only fits when it starts at the first pair.
            paar(beschriftung, c, m_spalten * 2 - 1);
            umbruch();
        } else {
            paar(beschriftung, c);
        }
        if (!schlüssel.isEmpty())
            versteckt(schlüssel);
        return c;
    }
    /// A date: display box, picker, hidden stored box.
    void datum(const QString& beschriftung, const QString& anzeige, const QString& gespeichert, int picker)
    {
        // A container makes the box and the picker count as one control for paar, so that a date
        // takes one pair like any other field.
        auto* w = new QWidget(m_form);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        auto* t = new platform::ui::TextBox(w);
        t->setObjectName(anzeige);
        t->setMinimumWidth(90);
        h->addWidget(t);
        // A negative number leaves the picker out. Otherwise it is the index in the dtpDatumsBox
        // array, so each date on the form needs a number of its own; 0 to 3 are in use.
        if (picker >= 0) {
            auto* p = new platform::ui::DatePicker(w);
            p->setObjectName(platform::ui::arrayElementName(QStringLiteral("dtpDatumsBox"), picker));
            p->setFixedWidth(22);
            h->addWidget(p);
        }
        paar(beschriftung, w);
        versteckt(gespeichert);
    }
    // The box is not put into the layout and stays a direct child of the form, reachable by its
    // object name. It must be hidden explicitly, or it would appear at the form's top left corner
    // when the form is shown.
    platform::ui::TextBox* versteckt(const QString& name)
    {
        auto* t = new platform::ui::TextBox(m_form);
        t->setObjectName(name);
        t->setVisible(false);
        return t;
    }
    void knopf(const QString& beschriftung, const QString& name)
    {
        auto* k = new platform::ui::CommandButton(m_form);
        k->setObjectName(name);
        k->setCaption(beschriftung);
        // The empty label still fills its cell, which keeps the button in line with the controls
        // above it. The left alignment keeps it at its natural width instead of stretching it over
        // the column.
        paar(QString(), k, 1, Qt::AlignLeft);
    }
    void umbruch()
    {
        // Does nothing at the start of a row, so repeated calls leave no empty rows.
        if (m_spalte > 0) {
            ++m_zeile;
            m_spalte = 0;
        }
    }

private:
    // Places every pair of the frame. The span is given in grid columns, whereas m_spalte counts
    // pairs.
    void paar(const QString& beschriftung, QWidget* w, int spalten = 1, Qt::Alignment ausrichtung = {})
    {
        // The break comes only when a further pair needs room, so a last row that is exactly full
        // is not followed by an empty one.
        if (m_spalte >= m_spalten)
            umbruch();
        auto* l = new platform::ui::Label(m_form);
        const QString name = w->objectName();
        // Drops the prefix of a text box only: txtSonderTarif gets lblSonderTarif, while cmbMWST
        // gets lblcmbMWST.
        l->setObjectName(QStringLiteral("lbl") + (name.startsWith(QLatin1String("txt")) ? name.mid(3) : name));
        l->setCaption(beschriftung);
        // A label keeps its whole text; the entry beside it gives way.
        l->setMinimumWidth(l->sizeHint().width());
        m_layout->addWidget(l, m_zeile, m_spalte * 2);
        m_layout->addWidget(w, m_zeile, m_spalte * 2 + 1, 1, spalten, ausrichtung);
        // Turns the span back into pairs: 1 column gives 1, 3 give 2 and 5 give 3.
        m_spalte += (spalten + 1) / 2;
    }
    QWidget* m_form;
    QGridLayout* m_layout;
    int m_spalten;
    // The position of the next pair; the row is a grid row, while the column below counts pairs
    // and is doubled to get the grid column.
    int m_zeile = 0;
    int m_spalte = 0;
};

platform::ui::Frame* rahmen(QWidget* seite, const QString& name, const QString& caption)
{
    auto* f = new platform::ui::Frame(seite);
    f->setObjectName(name);
    f->setCaption(caption);
    return f;
}

/// A page's own margins: the tallest pages fill the tab control's height.
template <class L> L* seitenLayout(QWidget* seite)
{
    // Passing the page to the constructor installs the layout, which Qt refuses if the page
    // already has one.
    auto* l = new L(seite);
    l->setContentsMargins(6, 6, 6, 6);
    l->setSpacing(4);
    return l;
}

// Builds the object name of a control array element. The indexes used on the pages must agree with
// those in the layout tables, which refer to the same boxes.
QString n(const char* name, int index)
{
    return platform::ui::arrayElementName(QString::fromUtf8(name), index);
}

platform::ui::Grid* gitter(QWidget* form, const QString& name, int höhe)
{
    auto* g = new platform::ui::Grid(form);
    g->setObjectName(name);
    g->setMinimumHeight(höhe);
    return g;
}

QWidget* knopfLeiste(QWidget* form, const QList<std::pair<QString, QString>>& knöpfe)
{
    auto* w = new QWidget(form);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, caption] : knöpfe) {
        auto* k = new platform::ui::CommandButton(w);
        k->setObjectName(name);
        k->setCaption(caption);
        h->addWidget(k);
    }
    // Takes the spare width, so the buttons stay together on the left.
    h->addStretch();
    return w;
}

} // namespace

// Gives the layout for a type name, compared exactly and with case, or null for any other name,
// which callers must expect. Both layouts are built once at the first call and live until the
// program ends, so the pointer may be kept and must not be deleted.
const TypLayout* LayoutZuTyp(const QString& typ)
{
    static const TypLayout l05 = slla05();
    static const TypLayout l03 = slla03();
    if (typ == l05.typ)
        return &l05;
    if (typ == l03.typ)
        return &l03;
    return nullptr;
}

// Needs the tab pages from the generated form to exist and to be without layouts, and may run only
// once per dialog. Every field of both types is built, whichever is used later. The order of the
// calls sets the places on the page and, by Qt's default, the tab order; the array index has no
// influence on either.
void frmDialog::seitenAufbauen()
{
    // The billing case: the insured person.
    {
        auto* v = seitenLayout<QVBoxLayout>(ui->tabAbrechnungsfall);
        auto* nad = rahmen(ui->tabAbrechnungsfall, QStringLiteral("fraNAD"), QStringLiteral("Name und Adresse   NAD"));
        Bauer b(this, nad, 2);
        b.feld(QStringLiteral("Name"), n("txtNAD", 0), 47, 220);
        b.feld(QStringLiteral("Vorname"), n("txtNAD", 1), 30, 200);
        // No picker for the date of birth; it is typed into the display box, and txtNAD(2) is the
        // hidden stored box.
        b.datum(QStringLiteral("Geburtsdatum"), QStringLiteral("txtGeburtsDatumAnzeige"), n("txtNAD", 2), -1);
        b.feld(QStringLiteral("Strasse"), n("txtNAD", 3), 30);
        b.feld(QStringLiteral("PLZ"), n("txtNAD", 4), 5);
        b.feld(QStringLiteral(",Wohnort"), n("txtNAD", 5), 25);
        auto* inv = rahmen(ui->tabAbrechnungsfall, QStringLiteral("fraINV"), QStringLiteral("Info Versicherter   INV"));
        Bauer i(this, inv, 2);
        i.feld(QStringLiteral("Versicherten-Nr."), n("txtINV", 0), 12);
        i.feld(QStringLiteral("Belegnummer"), n("txtINV", 2), 10);
        i.feld(QStringLiteral("Versicherten-Status"), n("txtINV", 1), 5);
        // The status field stands alone in its row, so the break leaves the cell beside it empty
        // and the three combos start on a new row.
        i.umbruch();
        // These three combos name no hidden key box, unlike the other combos on the pages; the
        // status box txtINV(1) above them is a visible field.
        i.auswahl(QStringLiteral("Versichertenart"), QStringLiteral("cmbVersichertenStatus12"));
        i.auswahl(QStringLiteral("Besonderer Personenkreis"), QStringLiteral("cmbVersichertenStatus34"));
        i.auswahl(QStringLiteral("DMP-Kennzeichen"), QStringLiteral("cmbVersichertenStatus5"));
        v->addWidget(nad);
        v->addWidget(inv);
        auto* stopper = new platform::ui::TextBox(ui->tabAbrechnungsfall);
        stopper->setObjectName(QStringLiteral("txtTabStopper0"));
        // One pixel in size instead of hidden, because a hidden widget cannot take the keyboard
        // focus. It is created after the page's other controls and so comes last in their default
        // tab order.
        stopper->setFixedSize(1, 1);
        v->addWidget(stopper);
        v->addStretch();
    }
    // The service lines.
    {
        auto* seite = ui->tabPositionen;
        auto* v = seitenLayout<QVBoxLayout>(seite);
        auto* enfRahmen = rahmen(seite, QStringLiteral("frmENF"), QStringLiteral("Positionsnummern"));
        auto* ev = new QVBoxLayout(enfRahmen);
        ev->setContentsMargins(8, 20, 8, 6);
        ev->addWidget(gitter(this, QStringLiteral("grdENF"), 90));
        ev->addWidget(knopfLeiste(this,
            {{QStringLiteral("cmdENFÄndern"), QStringLiteral("&Ändern")},
                {QStringLiteral("cmdENFLöschen"), QStringLiteral("L&öschen")},
                {QStringLiteral("cmd15"), QStringLiteral("10% pro Le")},
                {QStringLiteral("cmdSplitten"), QStringLiteral("&splitten")},
                {QStringLiteral("cmdENFVergrössern"), QStringLiteral("+")}}));
        auto* auswahl = rahmen(this, QStringLiteral("frmAuswahl"), QStringLiteral("Auswahl"));
        {
            auto* g = new QGridLayout(auswahl);
            g->setContentsMargins(8, 20, 8, 6);
            const char* texte[]
                = {"% Zuzahlung berechnen", "von bis Wert einfügen", "Leistungen Aufsplitten", "Zeile Löschen"};
            for (int k = 0; k < 4; ++k) {
                auto* l = new platform::ui::Label(this);
                l->setObjectName(n("lblAuswahl", k));
                l->setCaption(QString::fromUtf8(texte[k]));
                g->addWidget(l, k, 0);
            }
            // The deduced tuples all hold a const char* and two ints, although the names differ in
            // length; the braced list needs that one common type. The numbers are row and column:
            // the three value boxes share row 1 with the label "von bis Wert einfügen".
            for (const auto& [name, zeile, spalte] : {std::tuple {"txtZuzahlungsProzentsatz", 0, 1},
                     std::tuple {"txtWertVon", 1, 1},
                     std::tuple {"txtWertBis", 1, 2},
                     std::tuple {"txtWertEingabe", 1, 3}}) {
                auto* t = new platform::ui::TextBox(this);
                t->setObjectName(QString::fromUtf8(name));
                t->setMaxLength(QByteArray(name) == "txtWertEingabe" ? 0 : 3);
                t->setMinimumWidth(40);
                g->addWidget(t, zeile, spalte);
            }
            // Hidden explicitly, so it does not appear together with the page and takes no room in
            // the frame until it is shown.
            auswahl->setVisible(false);
        }
        ev->addWidget(auswahl);
        // The only item of the page with a stretch factor, so the grid's frame gets the spare
        // height and the entry frames below keep theirs.
        v->addWidget(enfRahmen, 1);

        auto* enf = rahmen(seite, QStringLiteral("fraENF"), QStringLiteral("Einzelfallnachweis ENF"));
        Bauer b(this, enf, 3);
        b.feld(QStringLiteral("IdentNr."), n("txtENF", 10), 8);
        b.auswahl(QStringLiteral("Abrechnungscode"), QStringLiteral("cmbAbrechnungsCode"), n("txtENF", 0));
        b.auswahl(QStringLiteral("Tarifkennzeichen"), QStringLiteral("cmbTarifKennzeichen"), n("txtENF", 1));
        // The segment tables do not name this box, so going through them neither fills nor reads
        // it.
        b.feld(QStringLiteral("Sondertarif"), QStringLiteral("txtSonderTarif"), 3);
        b.feld(QStringLiteral("Art der Leistung"), n("txtENF", 2), 10);
        b.feld(QStringLiteral("Positionsnummer bei Produktbesonderheit"), n("txtENF", 3), 10);
        b.feld(QStringLiteral("Anzahl"), n("txtENF", 4), 8);
        b.feld(QStringLiteral("Einzelbetrag"), n("txtENF", 5), 14);
        b.datum(QStringLiteral("Abrechnungsdatum"), QStringLiteral("txtAbrechnungsDatumAnzeige"), n("txtENF", 6), 0);
        b.auswahl(QStringLiteral("Hilfsmittel"), QStringLiteral("cmbHilfsmittel"), n("txtENF", 11));
        b.auswahl(QStringLiteral("Wiedereinsatz"), QStringLiteral("cmbKZWiedereinsatz"), n("txtENF", 7));
        b.feld(QStringLiteral("Inventarnummer"), n("txtENF", 8), 20);
        b.feld(QStringLiteral("Zuzahlung"), n("txtENF", 9), 14);
        // The 13 fields before it fill four rows of three and one place of the fifth, so the
        // button lands beside the co-payment box.
        b.knopf(QStringLiteral("&Übernehmen"), QStringLiteral("cmdENFÜbernehmen"));
        auto* unten = new QHBoxLayout;
        auto* sut = rahmen(seite, QStringLiteral("fraSUT"), QStringLiteral("Infos zum Einzelfall SUT"));
        Bauer s(this, sut, 3);
        s.feld(QStringLiteral("gefahrene KM"), n("txtSUT", 0), 6);
        s.feld(QStringLiteral("Zeit"), n("txtSUT", 1), 4);
        s.feld(QStringLiteral("Zeit bis"), n("txtSUT", 2), 4);
        s.feld(QStringLiteral("Dauer"), n("txtSUT", 3), 20);
        s.feld(QStringLiteral("Versorgung von"), n("txtSUT", 4), 20);
        s.feld(QStringLiteral("Versorgung bis"), n("txtSUT", 5), 20);
        auto* txt = rahmen(seite, QStringLiteral("fraTXT"), QStringLiteral("Text TXT"));
        Bauer t(this, txt, 1);
        t.feld(QStringLiteral("Text"), n("txtTXT", 0), 70, 220);
        auto* mws = rahmen(seite, QStringLiteral("fraMWS"), QStringLiteral("Mehrwertsteuer MWS"));
        Bauer m(this, mws, 1);
        m.auswahl(QStringLiteral("Kz MwSt"), QStringLiteral("cmbMWST"), n("txtMWS", 0));
        m.feld(QStringLiteral("MwSt Betrag"), n("txtMWS", 1), 14);
        unten->addWidget(sut, 2);
        unten->addWidget(txt, 1);
        unten->addWidget(mws, 1);
        v->addWidget(enf);
        v->addLayout(unten);
    }
    // The invoice data.
    {
        auto* seite = ui->tabRechnungsdaten;
        auto* g = seitenLayout<QGridLayout>(seite);
        auto* rec = rahmen(seite, QStringLiteral("fraREC"), QStringLiteral("Rechnungsdaten   REC"));
        Bauer r(this, rec, 2);
        r.feld(QStringLiteral("Sammel-RechNr."), n("txtREC", 0), 14);
        r.feld(QStringLiteral("Einzel-RechNr."), n("txtREC", 1), 6);
        r.datum(QStringLiteral("Rechnungsdatum"), QStringLiteral("txtRechnungsDatumAnzeige"), n("txtREC", 2), 1);
        // Takes a whole row: the invoice date before it stands alone in the second row, this combo
        // fills the third and the currency starts the fourth.
        r.auswahl(QStringLiteral("Rechnungsart"), QStringLiteral("cmbRechnungsArt"), n("txtREC", 3), true);
        r.auswahl(QStringLiteral("Währung"), QStringLiteral("cmbWährung"), n("txtREC", 4));
        auto* img = rahmen(seite, QStringLiteral("fraIMG"), QStringLiteral("Image   IMG"));
        Bauer i(this, img, 2);
        i.feld(QStringLiteral("Abrechnungsjahr"), n("txtIMG", 0), 4);
        i.feld(QStringLiteral("Abrechnungsmonat"), n("txtIMG", 1), 2);
        i.feld(QStringLiteral("Merkmal (IK)"), n("txtIMG", 2), 9);
        auto* skz = rahmen(seite, QStringLiteral("fraSKZ"), QStringLiteral("Kostenzusage   SKZ"));
        Bauer k(this, skz, 2);
        k.feld(QStringLiteral("Genehmigungskz."), n("txtSKZ", 0), 12);
        k.datum(QStringLiteral("Datum"), QStringLiteral("txtGenehmigungsDatumAnzeige"), n("txtSKZ", 1), 2);
        auto* zuv = rahmen(seite, QStringLiteral("fraZUV"), QStringLiteral("Zusatzinfo Verordnung   ZUV"));
        Bauer z(this, zuv, 3);
        z.feld(QStringLiteral("Vertragsarzt"), n("txtZUV", 0), 9);
        z.datum(QStringLiteral("Verordnungsdatum"), QStringLiteral("txtVerordnungsDatumAnzeige"), n("txtZUV", 1), 3);
        z.auswahl(QStringLiteral("Zuzahlungskz."), QStringLiteral("cmbZuzahlungskennzeichen"), n("txtZUV", 2));
        z.feld(QStringLiteral("Unfallkz."), n("txtZUV", 3), 1);
        z.feld(QStringLiteral("Sonstige"), n("txtZUV", 4), 1);
        z.feld(QStringLiteral("Diagnoseschlüssel"), n("txtZUV", 5), 12);
        // Has an element in SLLA03 only, whereas the two combos after it have one in SLLA05 only.
        z.feld(QStringLiteral("Kz Zahnarztverord."), n("txtZUV", 6), 1);
        z.auswahl(QStringLiteral("Verordnungsbes."), QStringLiteral("cmbVerordnungsbesonderheiten"), n("txtZUV", 7));
        z.auswahl(QStringLiteral("Verordnungsart bei Heilmitteln"),
            QStringLiteral("cmbVerordnungsartHeilmittel"),
            n("txtZUV", 8));
        auto* bes = rahmen(seite, QStringLiteral("fraBES"), QStringLiteral("Betrags-Summen   BES"));
        Bauer s(this, bes, 3);
        s.feld(QStringLiteral("Gesamt Brutto"), n("txtBES", 0), 14);
        // This box and the one for the co-payments further down take sums and are in no segment
        // table. With three pairs per row, each stands between the total it belongs to and the
        // button "<-", so adding a field here would break up these groups.
        s.feld(QStringLiteral("Summen aus Leistungen"), QStringLiteral("txtGesamtsummeGrid"), 0);
        s.knopf(QStringLiteral("<-"), QStringLiteral("cmdGesamtsummeÜbernehmen"));
        s.feld(QStringLiteral("Gesamt Zuzahlung"), n("txtBES", 1), 14);
        s.feld(QStringLiteral("prozent. Zuzahlung"), n("txtBES", 2), 14);
        s.feld(QStringLiteral("pausch. Zuzahlung"), n("txtBES", 3), 14);
        s.feld(QStringLiteral("Gesamt Eigenanteil"), n("txtBES", 4), 14);
        s.feld(QStringLiteral("Zuzahlung aus Leistungen"), QStringLiteral("txtGesamtsummezuzahlunggrid"), 0);
        s.knopf(QStringLiteral("<-"), QStringLiteral("cmdGesamtzuzahlungÜbernehmen"));
        auto* rechts = new QVBoxLayout;
        rechts->addWidget(img);
        rechts->addWidget(skz);
        g->addWidget(rec, 0, 0);
        g->addLayout(rechts, 0, 1);
        g->addWidget(zuv, 1, 0, 1, 2);
        g->addWidget(bes, 2, 0, 1, 2);
        auto* stopper = new platform::ui::TextBox(seite);
        stopper->setObjectName(QStringLiteral("txtTabStopper2"));
        stopper->setFixedSize(1, 1);
        g->addWidget(stopper, 3, 0);
        // Row 4 holds nothing and takes the spare height, so the frames above stay together at the
        // top.
        g->setRowStretch(4, 1);
    }
    // The co-payment, discount and VAT records of format 5.
    {
        auto* seite = ui->tabLeistung;
        auto* v = seitenLayout<QVBoxLayout>(seite);
        auto* zuz = rahmen(seite, QStringLiteral("frmZUZ"), QStringLiteral("Zuzahlung ZUZ"));
        auto* zv = new QVBoxLayout(zuz);
        zv->setContentsMargins(8, 20, 8, 6);
        zv->addWidget(gitter(this, QStringLiteral("grdZUZ"), 80));
        // The outer frame already has its vertical layout, and the builder installs a grid of its
        // own. The fields therefore need an inner frame, without a border so that it does not
        // show; the discount fields below do the same.
        auto* zf = new platform::ui::Frame(this);
        zf->setBorderStyle(0);
        Bauer z(this, zf, 3);
        z.feld(QStringLiteral("IdentifikationsNr."), n("txtZUZ", 0), 2);
        z.feld(QStringLiteral("Bruttobetrag"), n("txtZUZ", 1), 14);
        z.auswahl(QStringLiteral("Zuzahlungsart"), QStringLiteral("cmbZuzahlungsart"), n("txtZUZ", 2));
        z.feld(QStringLiteral("gesetzl. Zuzahlung"), n("txtZUZ", 3), 14);
        z.feld(QStringLiteral("Eigenanteil"), n("txtZUZ", 4), 14);
        z.feld(QStringLiteral("Versorgungszeitraum (in Monaten)"), n("txtZUZ", 5), 3);
        zv->addWidget(zf);
        zv->addWidget(knopfLeiste(this,
            {{QStringLiteral("cmdZUZÜbernehmen"), QStringLiteral("&Übernehmen")},
                {QStringLiteral("cmdZUZÄndern"), QStringLiteral("&Ändern")},
                {QStringLiteral("cmdZUZLöschen"), QStringLiteral("L&öschen")}}));
        auto* unten = new QHBoxLayout;
        auto* sko = rahmen(seite, QStringLiteral("frmSKO"), QStringLiteral("Skonto SKO"));
        auto* sv = new QVBoxLayout(sko);
        sv->setContentsMargins(8, 20, 8, 6);
        sv->addWidget(gitter(this, QStringLiteral("grdSKO"), 72));
        auto* sf = new platform::ui::Frame(this);
        sf->setBorderStyle(0);
        Bauer s(this, sf, 2);
        s.feld(QStringLiteral("Skonto in Prozent"), n("txtSKO", 0), 6);
        s.feld(QStringLiteral("Zahlungsziel (in Tagen)"), n("txtSKO", 1), 3);
        sv->addWidget(sf);
        sv->addWidget(knopfLeiste(this,
            {{QStringLiteral("cmdSKOÜbernehmen"), QStringLiteral("&Übernehmen")},
                {QStringLiteral("cmdSKOÄndern"), QStringLiteral("&Ändern")},
                {QStringLiteral("cmdSKOLöschen"), QStringLiteral("L&öschen")}}));
        // There is no grid here, so the builder can work directly on the frame.
        auto* ust = rahmen(seite, QStringLiteral("frmUST"), QStringLiteral("Umsatzsteuer UST"));
        Bauer u(this, ust, 1);
        u.feld(QStringLiteral("UmsatzsteuerNr."), n("txtUST", 0), 20);
        u.auswahl(QStringLiteral("USt Befreiung"), QStringLiteral("cmbUmsatzSteuerBefreiung"), n("txtUST", 1));
        unten->addWidget(sko, 1);
        unten->addWidget(ust, 1);
        v->addWidget(zuz);
        v->addLayout(unten);
        v->addStretch();
    }
}

} // namespace otherprov3
