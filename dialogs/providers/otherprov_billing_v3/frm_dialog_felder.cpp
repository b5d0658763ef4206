// SPDX-License-Identifier: GPL-3.0-or-later
// The segments of the billing message of formats 3 and 5 in and out of the controls, the layout
// switch between the formats and the controls of a reported error.
#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing_v3/frm_dialog.h"
#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

namespace otherprov3
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S = section302::Segmente;
namespace F = section302::frmDialog302;

namespace
{

// The tables from here to sko drive the mapping in both directions: each entry pairs an element
// number with the control or grid column that holds it. Elements missing from a list, here 3, 4
// and 9 to 12, are not handed to S::Segment, though the highest element is still 12. These layouts
// hold for both formats; those that differ by format come from LayoutZuTyp.
const SegmentLayout fkt {"FKT",
    "6FKT5",
    12,
    {{2, "txtVerarbeitungsKennzeichen"},
        {5, "txtRechnungsstellerIK"},
        {6, "txtLeistungserbringerIK"},
        {7, "txtKostenträgerIK"},
        {8, "txtIKKarte"}}};
// The control indexes do not follow the element order: element 4, the invoice date, sits in txtREC
// 2 and element 5 in txtREC 1. Code that addresses txtREC directly has to keep to this pairing.
const SegmentLayout rec {
    "REC", "6REC3", 7, {{2, "txtREC", 0}, {4, "txtREC", 2}, {5, "txtREC", 1}, {6, "txtREC", 3}, {7, "txtREC", 4}}};
// Element 3 in txtINV 1 is the insured status as one string; gruppeFüllen also splits it over
// three combo boxes, but only this text box is read back.
const SegmentLayout inv {"INV", "6INV2", 9, {{2, "txtINV", 0}, {3, "txtINV", 1}, {6, "txtINV", 2}}};
const SegmentLayout nad {"NAD",
    "6NAD",
    8,
    {{2, "txtNAD", 0}, {3, "txtNAD", 1}, {4, "txtNAD", 2}, {5, "txtNAD", 3}, {6, "txtNAD", 4}, {7, "txtNAD", 5}}};
const SegmentLayout img {"IMG", "6IMG", 4, {{2, "txtIMG", 0}, {3, "txtIMG", 1}, {4, "txtIMG", 2}}};
const SegmentLayout skz {"SKZ", "6SKZ", 4, {{2, "txtSKZ", 0}, {3, "txtSKZ", 1}}};
const SegmentLayout ust {"UST", "6UST", 3, {{2, "txtUST", 0}, {3, "txtUST", 1}}};
// Rows of a grid have no control of their own, so the name stays empty and only the column counts.
// Columns start at 1 because column 0 carries the row number. Such a layout belongs with
// gridSegment, not with segmentAusFeldern or segmentInFelder.
const SegmentLayout zuz {"ZUZ",
    "6ZUZ5",
    7,
    {{2, "", -1, 1}, {3, "", -1, 2}, {4, "", -1, 3}, {5, "", -1, 4}, {6, "", -1, 5}, {7, "", -1, 6}}};
const SegmentLayout sko {"SKO", "6SKO", 3, {{2, "", -1, 1}, {3, "", -1, 2}}};

// The index is folded into the name, so callers pass the result on with index -1. A negative index
// marks a single control, whose name is used as it is.
QString feldName(const Feld& f)
{
    return f.index < 0 ? QString::fromUtf8(f.steuer)
                       : platform::ui::arrayElementName(QString::fromUtf8(f.steuer), f.index);
}

/// The next row of a grid that holds one empty data row at first.
int zeileAnhängen(platform::ui::Grid* grid, bool& erste)
{
    // The first call reuses the empty row instead of adding one. With a heading and one empty row,
    // the first call returns row 1; the second raises Rows() from 2 to 3 and returns row 2. The
    // caller holds the flag, one for each grid, and starts it at true.
    if (!erste)
        grid->setRows(grid->Rows() + 1);
    erste = false;
    const int zeile = grid->Rows() - 1;
    grid->setTextMatrix(zeile, 0, QString::number(zeile));
    return zeile;
}

// Builds a segment from one grid row, taking each element from the column named in the layout. A
// column the grid does not have yields an empty value, so the element stays in the list and
// TextMatrix is not asked for a column out of range.
Variant gridSegment(const SegmentLayout& l, const platform::ui::Grid* grid, int zeile)
{
    QList<std::pair<int, QString>> werte;
    for (const Feld& f : l.felder)
        werte.append({f.element, f.spalte < grid->Cols() ? grid->TextMatrix(zeile, f.spalte) : QString()});
    return S::Segment(QString::fromUtf8(l.tag), QString::fromUtf8(l.schlüssel), l.höchster, werte);
}

// Tells whether any cell of the segment in this row holds more than blanks, looking only at
// columns up to bisSpalte. The default of 1000 stands for no limit in practice.
bool gefüllt(const SegmentLayout& l, const platform::ui::Grid* grid, int zeile, int bisSpalte = 1000)
{
    for (const Feld& f : l.felder)
        if (f.spalte <= bisSpalte && f.spalte < grid->Cols() && !grid->TextMatrix(zeile, f.spalte).trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

// Falls back to the layout of SLLA05 when the current type has none, so callers get a usable
// reference without a null check. Methods that must notice an unknown type call LayoutZuTyp
// themselves.
const TypLayout& frmDialog::layout() const
{
    const TypLayout* l = LayoutZuTyp(msNachrichtenTyp);
    return l ? *l : *LayoutZuTyp(QStringLiteral("SLLA05"));
}

// Sets up the service grid with the columns of the type and shows or hides the controls that exist
// in one format only. It does not change msNachrichtenTyp, so a caller that switches the type has
// to set both. Setting up the grid comes before filling it, because the layouts address cells by
// column.
void frmDialog::FelderNachNachrichtenTyp(const QString& typ)
{
    const TypLayout* l = LayoutZuTyp(typ);
    if (!l)
        return;
    const bool f5 = typ == QLatin1String("SLLA05");
    // Element 0 of the titles stands for the number column.
    D::GridInitialisieren(grid(QStringLiteral("grdENF")), QStringList {QString()} + l->enfSpalten, 1);
    // Switches a control together with its label. The label name replaces the prefix "txt" by
    // "lbl", but keeps other prefixes: "txtX" leads to "lblX", while "cmbHilfsmittel" leads to
    // "lblcmbHilfsmittel". A name without a control or label is passed over.
    auto zeigen = [this](const QString& name, bool an) {
        if (auto* w = steuer<QWidget>(name))
            w->setVisible(an);
        if (auto* w
            = steuer<QWidget>(QStringLiteral("lbl") + (name.startsWith(QLatin1String("txt")) ? name.mid(3) : name)))
            w->setVisible(an);
    };
    auto n = [](const char* name, int i) { return platform::ui::arrayElementName(QString::fromUtf8(name), i); };
    zeigen(n("txtENF", 10), f5);
    zeigen(QStringLiteral("cmbHilfsmittel"), f5);
    zeigen(QStringLiteral("cmbKZWiedereinsatz"), !f5);
    zeigen(n("txtSUT", 4), f5);
    zeigen(n("txtSUT", 5), f5);
    zeigen(n("txtZUV", 6), !f5);
    zeigen(QStringLiteral("cmbVerordnungsbesonderheiten"), f5);
    zeigen(QStringLiteral("cmbVerordnungsartHeilmittel"), f5);
    for (int i = 2; i <= 4; ++i)
        zeigen(n("txtBES", i), f5);
    // Page 3 carries the UST, ZUZ and SKO records, which FormfelderAuslesen writes for format 5
    // only.
    if (auto* r = register_())
        r->setTabVisible(3, f5);
}

// Reads text boxes only. A value chosen in a combo box must have been copied into its text box
// beforehand, or the segment goes out with the old content.
Variant frmDialog::segmentAusFeldern(const SegmentLayout& l) const
{
    QList<std::pair<int, QString>> werte;
    for (const Feld& f : l.felder)
        werte.append({f.element, text(feldName(f))});
    return S::Segment(QString::fromUtf8(l.tag), QString::fromUtf8(l.schlüssel), l.höchster, werte);
}

// The reverse of segmentAusFeldern, by the same table. Combo boxes and formatted dates that mirror
// a text box are not touched; the caller sets them afterwards.
void frmDialog::segmentInFelder(const SegmentLayout& l, const Variant& segment)
{
    for (const Feld& f : l.felder)
        setzen(feldName(f), -1, S::Text(segment, f.element));
}

// Spreads the segments of one service position over the columns of a single row. ENF, SUT, TXT and
// MWS share the row, each with its own columns from the layout of the type. With an unknown type
// the row keeps nothing but its number.
void frmDialog::enfZeileFüllen(int zeile, const Variant& gruppe)
{
    auto* g = grid(QStringLiteral("grdENF"));
    const TypLayout* l = LayoutZuTyp(msNachrichtenTyp);
    if (!l)
        return;
    for (const Variant& s : S::Elemente(gruppe)) {
        const QString tag = S::Tag(s);
        const SegmentLayout* sl = tag == QLatin1String("ENF") ? &l->enf
            : tag == QLatin1String("SUT")                     ? &l->sut
            : tag == QLatin1String("TXT")                     ? &l->txt
            : tag == QLatin1String("MWS")                     ? &l->mws
                                                              : nullptr;
        // A segment with another tag has no columns in this grid and is left out of the row.
        if (!sl)
            continue;
        for (const Feld& f : sl->felder)
            if (f.spalte < g->Cols())
                D::GridZelleSetzen(g, f.spalte, zeile, S::Text(s, f.element));
    }
}

// Distributes the content of one insured person's group: nested groups are service positions and
// become rows of grdENF, plain segments go to their controls by tag. The grids need their starting
// state of one empty row, since zeileAnhängen fills that row first.
void frmDialog::gruppeFüllen(const Variant& gruppe)
{
    auto* enf = grid(QStringLiteral("grdENF"));
    auto* zuzGrid = grid(QStringLiteral("grdZUZ"));
    bool ersteEnf = true;
    bool ersteZuz = true;
    for (const Variant& e : S::Elemente(gruppe)) {
        if (S::IstGruppe(e)) {
            enfZeileFüllen(zeileAnhängen(enf, ersteEnf), e);
            continue;
        }
        const QString tag = S::Tag(e);
        if (tag == QLatin1String("INV")) {
            segmentInFelder(inv, e);
            const QString status = S::Text(e, 3);
            // The status is cut by position: "12345" selects "12", "34" and "5". A shorter string
            // sets only the parts it fully contains, and the last combo box needs exactly five
            // characters.
            if (status.size() >= 2)
                D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbVersichertenStatus12")), status.left(2));
            if (status.size() >= 4)
                D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbVersichertenStatus34")), status.mid(2, 2));
            if (status.size() == 5)
                D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbVersichertenStatus5")), status.right(1));
        } else if (tag == QLatin1String("NAD")) {
            segmentInFelder(nad, e);
            // The text box keeps the date as it stands in the message, and the display field shows
            // it formatted. FormfelderAuslesen writes the text box, so both must be kept in step
            // when the date is edited.
            setzen(QStringLiteral("txtGeburtsDatumAnzeige"), -1, S::Anzeigedatum(S::Text(e, 4)));
        } else if (tag == QLatin1String("IMG")) {
            segmentInFelder(img, e);
        } else if (tag == QLatin1String("ZUV")) {
            // The table of SLLA03 serves both formats here; elements 10 and 11, which belong to
            // the format 5 controls txtZUV 7 and 8, are added by hand. The combo boxes below then
            // repeat the keys held in the text boxes.
            segmentInFelder(LayoutZuTyp(QStringLiteral("SLLA03"))->zuv, e);
            setzen(QStringLiteral("txtZUV"), 7, S::Text(e, 10));
            setzen(QStringLiteral("txtZUV"), 8, S::Text(e, 11));
            setzen(QStringLiteral("txtVerordnungsDatumAnzeige"), -1, S::Anzeigedatum(S::Text(e, 4)));
            D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbZuzahlungskennzeichen")), S::Text(e, 5));
            D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbVerordnungsbesonderheiten")), S::Text(e, 10));
            D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbVerordnungsartHeilmittel")), S::Text(e, 11));
        } else if (tag == QLatin1String("SKZ")) {
            segmentInFelder(skz, e);
            setzen(QStringLiteral("txtGenehmigungsDatumAnzeige"), -1, S::Anzeigedatum(S::Text(e, 3)));
        } else if (tag == QLatin1String("BES")) {
            // Index and element differ by two, so txtBES 0 takes element 2 and txtBES 4 takes
            // element 6. All five are set whatever the type, even where FelderNachNachrichtenTyp
            // hides the last three.
            for (int i = 0; i <= 4; ++i)
                setzen(QStringLiteral("txtBES"), i, S::Text(e, i + 2));
        } else if (tag == QLatin1String("ZUZ")) {
            const int zeile = zeileAnhängen(zuzGrid, ersteZuz);
            for (const Feld& f : zuz.felder)
                D::GridZelleSetzen(zuzGrid, f.spalte, zeile, S::Text(e, f.element));
        }
    }
}

// Puts a whole message on the form: first the type and its layout, then the segments, then the
// errors and sums derived from them. The type must be settled before the loop, because rows are
// filled by its column numbers.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // The flag is off while the controls are filled, so code that checks it sees a form that is
    // not ready. The earlier value is put back at the end rather than true, which keeps a form
    // still being set up in that state.
    const bool aktiv = mbInitialisiert;
    mbInitialisiert = false;
    const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(
        Variant(N::Kopf.NachrichtenTypVariante));
    // The type name is entry 1 of the row, hence the check of the upper bound. If the row is
    // missing, too short or has an empty name, the type set before stays in force.
    if (zeile.isArray() && zeile.asArray().upperBound() >= 1) {
        const QString typ = platform::automation::toText(zeile.asArray().at(1));
        if (!typ.isEmpty())
            msNachrichtenTyp = typ;
    }
    FelderNachNachrichtenTyp(msNachrichtenTyp);
    ui->chkTestnachricht->setChecked(N::Kopf.TestNachricht);
    auto* skoGrid = grid(QStringLiteral("grdSKO"));
    // The FHL segments may stand anywhere among the others, so they are gathered first and shown
    // in one go after the loop.
    Variant fehlerKK = S::Gruppe({});
    bool ersteSko = true;
    for (const Variant& e : S::Elemente(mvSegmente)) {
        if (S::IstGruppe(e)) {
            gruppeFüllen(e);
            continue;
        }
        const QString tag = S::Tag(e);
        if (tag == QLatin1String("FKT")) {
            ui->txtVerarbeitungsKennzeichen->setText(S::Text(e, 2));
            // LeistungserbringerDatenLesen looks up by the provider's IK, so this field has to be
            // filled before the call. The remaining IKs are set after it and therefore hold the
            // message's values, whatever the lookup entered.
            ui->txtLeistungserbringerIK->setText(S::Text(e, 6));
            LeistungserbringerDatenLesen();
            ui->txtKostenträgerIK->setText(S::Text(e, 7));
            ui->txtRechnungsstellerIK->setText(S::Text(e, 5));
            ui->txtIKKarte->setText(S::Text(e, 8));
        } else if (tag == QLatin1String("REC")) {
            segmentInFelder(rec, e);
            setzen(QStringLiteral("txtRechnungsDatumAnzeige"), -1, S::Anzeigedatum(S::Text(e, 4)));
            D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbRechnungsArt")), S::Text(e, 6));
            D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbWährung")), S::Text(e, 7));
        } else if (tag == QLatin1String("UST")) {
            segmentInFelder(ust, e);
            D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbUmsatzSteuerBefreiung")), S::Text(e, 3));
        } else if (tag == QLatin1String("SKO")) {
            const int zeile = zeileAnhängen(skoGrid, ersteSko);
            for (const Feld& f : sko.felder)
                D::GridZelleSetzen(skoGrid, f.spalte, zeile, S::Text(e, f.element));
        } else if (tag == QLatin1String("FHL")) {
            S::Anhängen(fehlerKK, e);
        }
    }
    F::FehlerKKAnzeigen(ui->grdFehlerKK, fehlerKK);
    F::PrüfFehlerAnzeigen(ui->grdFehler, N::Kopf.Fehler);
    // FelderNachNachrichtenTyp gives the number column an empty title, so its heading is written
    // here.
    grid(QStringLiteral("grdENF"))->setTextMatrix(0, 0, QStringLiteral("Nr"));
    mbInitialisiert = aktiv;
    GridSummenBerechnen();
    setWindowTitle(QStringLiteral("Abrechnungsdaten im Tessaro Server ; RechnungsNr.:")
        + text(QStringLiteral("txtREC"), 0) + QStringLiteral(" - ") + text(QStringLiteral("txtREC"), 1));
    ui->txtNameLeistungserbringer->setText(
        framework::messagelist::kalVORITesDialogNachrichten::IKName(ui->txtLeistungserbringerIK->Text()));
}

// Turns one grid row back into the group that enfZeileFüllen reads. ENF is written for every row;
// the other segments follow only if the row has data for them, so that no empty ones go out.
Variant frmDialog::positionsGruppe(int zeile) const
{
    const TypLayout& l = layout();
    const auto* g = const_cast<frmDialog*>(this)->grid(QStringLiteral("grdENF"));
    Variant gruppe = S::Gruppe({gridSegment(l.enf, g, zeile)});
    // Trips and times: written when a kilometre, time or duration is given.
    if (gefüllt(l.sut, g, zeile, l.sut.felder.at(3).spalte))
        S::Anhängen(gruppe, gridSegment(l.sut, g, zeile));
    if (gefüllt(l.txt, g, zeile))
        S::Anhängen(gruppe, gridSegment(l.txt, g, zeile));
    // The first MWS field alone decides: an amount without it does not lead to a segment.
    if (g->TextMatrix(zeile, l.mws.felder.at(0).spalte).trimmed().size() > 0)
        S::Anhängen(gruppe, gridSegment(l.mws, g, zeile));
    return gruppe;
}

// Collects the message from the form in the order FKT, REC, the insured person's group, then UST,
// SKO and FHL. It is not a pure read: keys from combo boxes and a missing IK in txtIMG are written
// into text boxes on the way, and the header N::Kopf is updated. With an unknown type the
// positions, ZUZ, ZUV and BES are left out.
Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->isChecked();
    const TypLayout* l = LayoutZuTyp(msNachrichtenTyp);
    const bool f5 = msNachrichtenTyp == QLatin1String("SLLA05");
    // Copies the key of the chosen entry into the text box that segmentAusFeldern reads, so it has
    // to run before the segment is built. Entry 0 counts as no choice, like -1, and empties the
    // text box.
    auto schlüssel = [this](const char* c, const char* feld, int index) {
        auto* box = combo(QString::fromUtf8(c));
        setzen(QString::fromUtf8(feld), index, box && box->ListIndex() > 0 ? ComboSchlüssel(box) : QString());
    };
    schlüssel("cmbRechnungsArt", "txtREC", 3);
    schlüssel("cmbWährung", "txtREC", 4);
    Variant gruppe = S::Gruppe({segmentAusFeldern(inv)});
    // Names and addresses go out without surrounding blanks; the surname as typed.
    QList<std::pair<int, QString>> nadWerte {{2, text(QStringLiteral("txtNAD"), 0)}};
    // Index 0 is already in the list with element 2; the rest follow with the same offset, up to
    // txtNAD 5 in element 7.
    for (int i = 1; i <= 5; ++i)
        nadWerte.append({i + 2, text(QStringLiteral("txtNAD"), i).trimmed()});
    S::Anhängen(gruppe, S::Segment(QStringLiteral("NAD"), QStringLiteral("6NAD"), 8, nadWerte));
    if (!text(QStringLiteral("txtIMG"), 0).isEmpty() || !text(QStringLiteral("txtIMG"), 1).isEmpty()) {
        // Without an IK of its own the segment takes the provider's. The value is set in the
        // control, so it is visible on the form afterwards.
        if (text(QStringLiteral("txtIMG"), 2).isEmpty())
            setzen(QStringLiteral("txtIMG"), 2, ui->txtLeistungserbringerIK->Text());
        S::Anhängen(gruppe, segmentAusFeldern(img));
    }
    if (l) {
        auto* g = grid(QStringLiteral("grdENF"));
        // Row 0 is the heading. Every data row becomes a position, even an empty one, unlike the
        // ZUZ and SKO rows, which are skipped when column 1 is empty.
        for (int zeile = 1; zeile < g->Rows(); ++zeile)
            S::Anhängen(gruppe, positionsGruppe(zeile));
        if (f5) {
            auto* z = grid(QStringLiteral("grdZUZ"));
            for (int zeile = 1; zeile < z->Rows(); ++zeile)
                if (!z->TextMatrix(zeile, 1).isEmpty())
                    S::Anhängen(gruppe, gridSegment(zuz, z, zeile));
        }
        // This key is the first character of the entry's text, not the result of ComboSchlüssel,
        // so the entries have to begin with their one-character key.
        if (auto* c = combo(QStringLiteral("cmbZuzahlungskennzeichen")))
            setzen(QStringLiteral("txtZUV"), 2, c->ListIndex() > 0 ? c->currentText().left(1) : QString());
        if (f5) {
            schlüssel("cmbVerordnungsbesonderheiten", "txtZUV", 7);
            schlüssel("cmbVerordnungsartHeilmittel", "txtZUV", 8);
            bool zuvGefüllt = false;
            // In format 5 the segment is written only if one of these fields has content. Index 0
            // does not count, so a value there alone does not produce a ZUV; index 6 is a field of
            // format 3. The two keys must be copied first, because 7 and 8 are part of the test.
            for (int i : {1, 2, 3, 4, 5, 7, 8})
                zuvGefüllt = zuvGefüllt || !text(QStringLiteral("txtZUV"), i).isEmpty();
            if (zuvGefüllt)
                S::Anhängen(gruppe, segmentAusFeldern(l->zuv));
        } else {
            S::Anhängen(gruppe, segmentAusFeldern(l->zuv));
        }
    }
    if (!text(QStringLiteral("txtSKZ"), 0).isEmpty() || !text(QStringLiteral("txtSKZ"), 1).isEmpty())
        S::Anhängen(gruppe, segmentAusFeldern(skz));
    if (l)
        S::Anhängen(gruppe, segmentAusFeldern(l->bes));
    // FKT and REC are built only now, after the invoice kind and currency have been copied into
    // txtREC 3 and 4.
    Variant segmente = S::Gruppe({segmentAusFeldern(fkt), segmentAusFeldern(rec), gruppe});
    if (f5) {
        // The exemption key is copied before the test, so choosing an exemption without a VAT
        // number is enough for a UST segment.
        schlüssel("cmbUmsatzSteuerBefreiung", "txtUST", 1);
        if (!text(QStringLiteral("txtUST"), 0).isEmpty() || !text(QStringLiteral("txtUST"), 1).isEmpty())
            S::Anhängen(segmente, segmentAusFeldern(ust));
        auto* s = grid(QStringLiteral("grdSKO"));
        for (int zeile = 1; zeile < s->Rows(); ++zeile)
            if (!s->TextMatrix(zeile, 1).isEmpty())
                S::Anhängen(segmente, gridSegment(sko, s, zeile));
    }
    // Errors reported as FHL go back into the message as segments, whereas the check errors are
    // kept in the header, from where FormfelderFüllen shows them again.
    for (const Variant& f : S::Elemente(F::FehlerKKSegmente(ui->grdFehlerKK)))
        S::Anhängen(segmente, f);
    N::Kopf.Fehler = F::PrüfFehlerSegmente(ui->grdFehler);
    return segmente;
}

// Answers where a segment is found on the form, so that a reported error can be led to its
// controls. The tag is trimmed and upper-cased first, so " rec" finds REC. Where a text box only
// mirrors a combo box or a formatted date, the visible control is usually named instead.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // The result is an array whose entry 0 is a pair of Null and the page number; the controls
    // follow from entry 1 in the order given.
    auto ergebnis = [](int seite, const QList<QWidget*>& elemente) {
        std::vector<Variant> a {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
        for (QWidget* w : elemente)
            a.emplace_back(framework::message::Steuerelement(w));
        return Variant(SafeArray::of(std::move(a)));
    };
    auto w = [this](const QString& name, int index = -1) { return steuer<QWidget>(name, index); };
    // Both bounds are included: 0 to 2 gives three controls.
    auto reihe = [&](const QString& name, int von, int bis) {
        QList<QWidget*> l;
        for (int i = von; i <= bis; ++i)
            l << w(name, i);
        return l;
    };
    const QString tag = sSegm.trimmed().toUpper();
    if (tag == QLatin1String("FKT"))
        return ergebnis(4,
            {ui->txtVerarbeitungsKennzeichen,
                ui->txtLeistungserbringerIK,
                ui->txtRechnungsstellerIK,
                ui->txtKostenträgerIK});
    if (tag == QLatin1String("REC"))
        return ergebnis(2,
            {w(QStringLiteral("txtREC"), 0),
                w(QStringLiteral("txtREC"), 1),
                w(QStringLiteral("txtRechnungsDatumAnzeige")),
                w(QStringLiteral("cmbRechnungsArt")),
                w(QStringLiteral("cmbWährung"))});
    if (tag == QLatin1String("INV"))
        return ergebnis(0, reihe(QStringLiteral("txtINV"), 0, 2));
    if (tag == QLatin1String("NAD"))
        return ergebnis(0,
            {w(QStringLiteral("txtNAD"), 0),
                w(QStringLiteral("txtNAD"), 1),
                w(QStringLiteral("txtGeburtsDatumAnzeige")),
                w(QStringLiteral("txtNAD"), 3),
                w(QStringLiteral("txtNAD"), 4),
                w(QStringLiteral("txtNAD"), 5)});
    if (tag == QLatin1String("IMG"))
        return ergebnis(2, reihe(QStringLiteral("txtIMG"), 0, 2));
    if (tag == QLatin1String("ENF")) {
        // For segments kept in grid rows the grid comes first, followed by the entry controls of
        // the row. The control txtENF 10 is listed for format 5 only, the one format that shows
        // it.
        QList<QWidget*> l {w(QStringLiteral("grdENF"))};
        if (msNachrichtenTyp == QLatin1String("SLLA05"))
            l << w(QStringLiteral("txtENF"), 10);
        l << w(QStringLiteral("cmbAbrechnungsCode")) << w(QStringLiteral("cmbTarifKennzeichen"))
          << w(QStringLiteral("txtAbrechnungsDatumAnzeige")) << reihe(QStringLiteral("txtENF"), 2, 5)
          << w(QStringLiteral("txtAbrechnungsDatumAnzeige")) << w(QStringLiteral("cmbKZWiedereinsatz"))
          << w(QStringLiteral("txtENF"), 8) << w(QStringLiteral("txtENF"), 9);
        return ergebnis(1, l);
    }
    if (tag == QLatin1String("SUT"))
        return ergebnis(1, QList<QWidget*> {w(QStringLiteral("grdENF"))} + reihe(QStringLiteral("txtSUT"), 0, 3));
    if (tag == QLatin1String("TXT"))
        return ergebnis(1, {w(QStringLiteral("grdENF")), w(QStringLiteral("txtTXT"), 0)});
    if (tag == QLatin1String("MWS"))
        return ergebnis(1, {w(QStringLiteral("grdENF")), w(QStringLiteral("cmbMWST")), w(QStringLiteral("txtMWS"), 1)});
    if (tag == QLatin1String("ZUV"))
        return ergebnis(2,
            {w(QStringLiteral("txtZUV"), 0),
                w(QStringLiteral("txtVerordnungsDatumAnzeige")),
                w(QStringLiteral("cmbZuzahlungskennzeichen")),
                w(QStringLiteral("txtZUV"), 3),
                w(QStringLiteral("txtZUV"), 4),
                w(QStringLiteral("txtZUV"), 5),
                w(QStringLiteral("txtZUV"), 6)});
    if (tag == QLatin1String("SKZ"))
        return ergebnis(2, {w(QStringLiteral("txtSKZ"), 0), w(QStringLiteral("txtGenehmigungsDatumAnzeige"))});
    if (tag == QLatin1String("BES"))
        return ergebnis(2, reihe(QStringLiteral("txtBES"), 0, 4));
    if (tag == QLatin1String("SKO"))
        return ergebnis(3, QList<QWidget*> {w(QStringLiteral("grdSKO"))} + reihe(QStringLiteral("txtSKO"), 0, 1));
    if (tag == QLatin1String("UST"))
        return ergebnis(3, {w(QStringLiteral("txtUST"), 0), w(QStringLiteral("cmbUmsatzSteuerBefreiung"))});
    if (tag == QLatin1String("ZUZ"))
        return ergebnis(3,
            {w(QStringLiteral("grdZUZ")),
                w(QStringLiteral("txtZUZ"), 0),
                w(QStringLiteral("txtZUZ"), 1),
                w(QStringLiteral("cmbZuzahlungsart")),
                w(QStringLiteral("txtZUZ"), 3)});
    if (tag == QLatin1String("FHL"))
        return ergebnis(5, {ui->grdFehlerKK});
    // An unknown tag yields an array with a single Null in place of the pair, so callers have to
    // check entry 0 before reading a page number from it.
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace otherprov3
