// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice form and the message's segments in both directions, the controls of each
// segment, and the case data of a new invoice.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/rechnungssatz/frm_dialog.h"
#include "dialogs/hospital/rechnungssatz/rechnung_werte.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <map>

namespace rechnung
{

using namespace information301::kurznamen;

namespace
{

using Werte = section301::SegmentWerte;

// Keys in werte are element positions. The callers start at 2 because element 1 is the tag, which
// FormfelderFüllen compares when it reads a segment back. letzte is the highest position of the
// segment, so FKT passes 5 with values at 2 to 5.
Variant segment(const QString& schlüssel, const char* tag, int letzte, const Werte& werte)
{
    return section301::SegmentAusWerten(schlüssel, QString::fromUtf8(tag), letzte, werte);
}

// Decides whether a segment is worth writing: one non-empty text is enough, and an empty list
// gives false. Texts are not trimmed, so a lone space or a "0" counts as a value.
bool irgendeiner(std::initializer_list<QString> werte)
{
    for (const QString& w : werte)
        if (!w.isEmpty())
            return true;
    return false;
}

// Reads an element without failing on short segments: a position past the upper bound or a null
// element gives an empty text. FormfelderFüllen relies on this when it asks for element 17 of a
// segment that ends earlier. The lower bound is not checked, so i must not lie below it.
QString el(const SafeArray& s, int i)
{
    return i <= s.upperBound() && !s.at(i).isNull() ? platform::automation::toText(s.at(i)) : QString();
}

/// The grid row of an error record: its elements 2 to 10 and 12.
QStringList fehlerZeile(const SafeArray& s)
{
    // Element 11 is left out, so the row has ten cells: cells 0 to 8 are elements 2 to 10 and cell
    // 9 is element 12. fehlerSegmente in FormfelderAuslesen reverses exactly this mapping, so both
    // must change together.
    QStringList z;
    for (int p = 2; p <= 10; ++p)
        z << el(s, p);
    z << el(s, 12);
    return z;
}

// Takes off the sign mark that FormfelderFüllen puts before a fee amount, so that the mark never
// reaches the message: "(+)12,50" becomes "12,50". A text without one of the three marks comes
// back unchanged.
QString ohneVorzeichenMarke(const QString& betrag)
{
    const QString marke = betrag.left(3);
    return marke == QLatin1String("(+)") || marke == QLatin1String("(-)") || marke == QLatin1String("(?)")
        ? betrag.mid(3)
        : betrag;
}

/// The error row cells: "" and "0" read as empty.
QString fehlerZelle(const Grid* g, int r, int c)
{
    const QString t = g->TextMatrix(r, c);
    return t == QLatin1String("0") ? QString() : t;
}

// Writes one record into the grid's last row. The first record uses the row that is already there,
// which must therefore be free, and later ones append a row first. The caller keeps one erste flag
// for each grid; it is cleared here, so the caller must not reset it between records.
void zeileSetzen(Grid* grid, bool& erste, const QStringList& zellen, bool zelleSetzen)
{
    if (!erste)
        grid->setRows(grid->Rows() + 1);
    erste = false;
    const int r = grid->Rows() - 1;
    // Cells beyond the grid's columns are dropped, and columns beyond the given cells stay as they
    // are.
    for (int c = 0; c < zellen.size() && c < grid->Cols(); ++c) {
        if (zelleSetzen)
            D::GridZelleSetzen(grid, c, r, zellen[c]);
        else
            grid->setTextMatrix(r, c, zellen[c]);
    }
}

} // namespace

// Builds the message's segments from the form in a fixed order and returns them as an array. It
// also changes state on the way: some boxes are rewritten in normalised form before they are read,
// and the test flag and the server's error list go into N::Kopf. A segment whose deciding fields
// are empty is mostly left out.
Variant frmDialog::FormfelderAuslesen()
{
    const int v = Version();
    const QString variante = Variante();
    // Chooses between the two sets of keys: k returns the second name, with the leading 9, for a
    // private insurer's message and the first name otherwise.
    const bool privat = S301::PKVNachricht;
    auto k
        = [privat](const char* gesetzlich, const char* priv) { return QString::fromUtf8(privat ? priv : gesetzlich); };
    auto text = [](const platform::ui::TextBox* t) { return t->Text(); };
    // Slot 0 is a null placeholder and the segments are appended from slot 1 on, which is where
    // FormfelderFüllen starts to read.
    SafeArray m(0, 0);
    m(0) = Variant::null();
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    auto dazu = [&m](const Variant& s) { m.append(s); };

    // FKT
    if (irgendeiner({text(ui->txtVerarbeitungsKennzeichen),
            text(ui->txtLaufendeNummer),
            text(ui->txtAbsenderIK),
            text(ui->txtEmpfängerIK)}))
        dazu(segment(k("FKT", "9FKT"),
            "FKT",
            5,
            {{2, text(ui->txtVerarbeitungsKennzeichen)},
                {3, text(ui->txtLaufendeNummer)},
                {4, text(ui->txtAbsenderIK)},
                {5, text(ui->txtEmpfängerIK)}}));

    // INV / PNV
    if (privat)
        ui->txtPNV_0->setText(S301::PKVStatusFormatieren(ui->txtPNV_0->Text()));
    // Emptied before the values are collected, so element 16 stays empty in versions 12 to 15 even
    // if the box held a text.
    if (v >= 12 && v <= 15)
        ui->txtINV_0->setText(QString());
    // The choices for insured type, group of persons and DMP are not among the deciding fields, so
    // a selection there does not create the segment by itself. The status field tested depends on
    // the kind of message: txtPNV_0 for private, txtVersichertenstatus otherwise.
    if (irgendeiner({text(ui->txtKrankenversichertennr),
            privat ? text(ui->txtPNV_0) : text(ui->txtVersichertenstatus),
            text(ui->txtVersichertenkarteGültigBis),
            text(ui->txtKHVersichertenKennzeichen),
            text(ui->txtKKFallNr),
            text(ui->txtKKAktenzeichen),
            text(ui->txtBeginnVersicherungsschutz),
            text(ui->txtVertragskennzeichen)})) {
        // The key names the first version of a layout, which holds until the next one begins:
        // version 9 uses INV07, version 11 uses INV11 and version 16 uses INV12, or the 9PNV
        // counterparts for private messages.
        const QString schlüssel = v <= 6 ? k("INV", "9PNV")
            : v <= 10                    ? k("INV07", "9PNV07")
            : v == 11                    ? k("INV11", "9PNV11")
                                         : k("INV12", "9PNV12");
        // Elements 4, 7 and 9 are missing here on purpose: they are filled from the combo boxes
        // further down, from version 12 on.
        Werte w {{2, text(ui->txtKrankenversichertennr)},
            {3, text(ui->txtVersichertenstatus)},
            {5, text(ui->txtPNV_0)},
            {6, text(ui->txtVersichertenkarteGültigBis)},
            {8, text(ui->txtKHVersichertenKennzeichen)},
            {10, text(ui->txtKKFallNr)},
            {11, text(ui->txtKKAktenzeichen)},
            {12, text(ui->txtBeginnVersicherungsschutz)}};
        if (v >= 7)
            w[13] = text(ui->txtVertragskennzeichen);
        if (v >= 11) {
            w[14] = text(ui->txtPNV_1);
            w[15] = text(ui->txtPNV_2);
        }
        if (v >= 12) {
            w[4] = D::ComboSchlüsselLesen(ui->cmbVersichertenArt);
            w[7] = D::ComboSchlüsselLesen(ui->cmbBesondererPersonenkreis);
            const QString dmp = D::ComboSchlüsselLesen(ui->cmbDMPTeilnahme);
            // Up to version 14 the element takes just the last character of the key, so "01" would
            // be sent as "1"; from version 15 the whole key is sent.
            w[9] = v <= 14 ? dmp.right(1) : dmp;
            // Elements 16 and 17 exclude each other: 16 belongs to the statutory message, 17 to
            // the private one from version 16 on. The other one is set to an empty text.
            w[16] = privat ? QString() : text(ui->txtINV_0);
            w[17] = privat && v >= 16 ? text(ui->txtPNV_3) : QString();
        }
        dazu(segment(schlüssel, privat ? "PNV" : "INV", 17, w));
    }

    // NAD
    const QString land = D::ComboSchlüsselLesen(ui->comLänderkennzeichen);
    // Restores leading zeros of German postal codes: "1067" becomes "000001067", whose last five
    // characters are "01067". This has to happen before element 7 is read from the box. Codes of
    // other countries and an empty box are left alone.
    if (!ui->txtPostleitzahl->Text().isEmpty() && land == QLatin1String("D"))
        ui->txtPostleitzahl->setText((QStringLiteral("00000") + ui->txtPostleitzahl->Text()).right(5));
    // The country counts as a value too, so a chosen country alone is enough to write the segment.
    if (irgendeiner({text(ui->txtNameVersicherter),
            text(ui->txtVornameVersicherter),
            text(ui->txtGeburtsdatumVersicherter),
            text(ui->txtStrasse),
            text(ui->txtPostleitzahl),
            text(ui->txtWohnort),
            text(ui->txtTitelVersicherter),
            land})) {
        const QString schlüssel = v <= 6 ? k("NAD", "9NAD") : v <= 11 ? k("NAD07", "9NAD07") : k("NAD12", "9NAD12");
        Werte w {{2, text(ui->txtNameVersicherter)},
            {3, text(ui->txtVornameVersicherter)},
            {5, text(ui->txtGeburtsdatumVersicherter)},
            {6, text(ui->txtStrasse)},
            {7, text(ui->txtPostleitzahl)},
            {8, text(ui->txtWohnort)},
            {9, text(ui->txtTitelVersicherter)},
            {10, land}};
        // Element 4 does not exist for versions up to 6. Versions 7 to 11 get the key in lower
        // case, later ones get it as the combo box holds it.
        if (v >= 7) {
            const QString g = D::ComboSchlüsselLesen(ui->cmbGeschlecht3011);
            w[4] = v <= 11 ? g.toLower() : g;
        }
        if (v >= 12) {
            w[11] = text(ui->txtNamenszusatz);
            w[12] = text(ui->txtVorsatzwort);
            w[13] = text(ui->txtAnschriftenZusatz);
        }
        dazu(segment(schlüssel, "NAD", 13, w));
    }

    // STA
    if (v > 14)
        for (int r = 1; r < ui->grdSTA->Rows(); ++r) {
            // Row 0 is the heading and column 0 the running number written by FormfelderFüllen, so
            // the values are in columns 1 to 3 and become elements 2 to 4.
            const QString a = ui->grdSTA->TextMatrix(r, 1), b = ui->grdSTA->TextMatrix(r, 2),
                          c = ui->grdSTA->TextMatrix(r, 3);
            // A private message skips rows without content; a statutory one writes a segment for
            // each data row, even an empty one.
            if (!privat || irgendeiner({a, b, c}))
                dazu(segment(k("STA15", "9STA15"), "STA", 4, {{2, a}, {3, b}, {4, c}}));
        }

    // CUX
    if (variante != QLatin1String("RECH") && variante != QLatin1String("RECH02") && ui->comWährung->ListIndex() > 0)
        dazu(segment(k("CUX", "9CUX"), "CUX", 2, {{2, D::ComboSchlüsselLesen(ui->comWährung)}}));

    // REC
    ui->txtRechnungsArt->setText(D::ComboSchlüsselLesen(ui->comRechnungsArt));
    // The payment IK counts as content only when it differs from the sender's IK. If it is the
    // same, it neither creates the segment nor appears in it.
    if (irgendeiner({text(ui->txtRechnungsNr),
            text(ui->txtRechnungsDatum),
            text(ui->txtRechnungsArt),
            text(ui->txtZugangsTag),
            text(ui->txtRechnungsbetrag),
            text(ui->txtDebitorenKontoNrKH),
            text(ui->txtReferenzNrKH)})
        || (!text(ui->txtIKKHZahlungsweg).isEmpty() && text(ui->txtIKKHZahlungsweg) != text(ui->txtAbsenderIK))) {
        // The box is rewritten with one pattern and element 6 is formatted again from the box with
        // the other, so the text on screen and the text in the message can differ.
        ui->txtRechnungsbetrag->setText(BetragUmformen(ui->txtRechnungsbetrag->Text(), QStringLiteral("#.00")));
        // An empty element 9 stands for payment to the sender itself, so an IK equal to the
        // sender's is not repeated.
        const QString weg
            = text(ui->txtIKKHZahlungsweg) == text(ui->txtAbsenderIK) ? QString() : text(ui->txtIKKHZahlungsweg);
        dazu(segment(k("REC", "9REC"),
            "REC",
            11,
            {{2, text(ui->txtRechnungsNr)},
                {3, text(ui->txtRechnungsDatum)},
                {4, text(ui->txtRechnungsArt)},
                {5, text(ui->txtZugangsTag)},
                {6, BetragUmformen(text(ui->txtRechnungsbetrag), QStringLiteral("0.00"))},
                {7, text(ui->txtDebitorenKontoNrKH)},
                {8, text(ui->txtReferenzNrKH)},
                {9, weg},
                {10, BetragUmformen(text(ui->txtHonorarsumme), QStringLiteral("0.00"))},
                {11, BetragUmformen(text(ui->txtFallpauschale), QStringLiteral("0.00"))}}));
    }

    // ZLG
    if (!privat) {
        // Amount or code alone is enough for the segment. A code without an amount gets "0,00"
        // written into the box first, because element 2 is read from the box afterwards.
        const QString code = D::ComboSchlüsselLesen(ui->comZuzahlungsKennzeichen);
        if (!text(ui->txtZuzahlungsBetrag).isEmpty() || !code.isEmpty()) {
            if (text(ui->txtZuzahlungsBetrag).isEmpty())
                ui->txtZuzahlungsBetrag->setText(QStringLiteral("0,00"));
            dazu(segment(QStringLiteral("ZLG"), "ZLG", 3, {{2, text(ui->txtZuzahlungsBetrag)}, {3, code}}));
        }
    }

    // FAB
    const QString fab = variante == QLatin1String("RECH") ? QStringLiteral("FAB")
        : variante.startsWith(QLatin1String("PREC"))      ? QStringLiteral("9FAB")
                                                          : QStringLiteral("FAB02");
    // One segment for each row with a department in column 0; blank rows are passed over. The key
    // follows the variant and not the private flag: RECH gives FAB, names starting with PREC give
    // 9FAB, and the others give FAB02.
    for (int r = 1; r < ui->grdFachabteilung->Rows(); ++r)
        if (const QString c = ui->grdFachabteilung->TextMatrix(r, 0); !c.isEmpty())
            dazu(segment(fab, "FAB", 43, {{2, c}}));

    // ENT
    const bool ohneWund = OhneWundheilung(variante);
    // Variants without the wound healing date use the plain ENT key and six cells; the others have
    // a seventh cell, which becomes element 8.
    const QString ent = ohneWund ? QStringLiteral("ENT") : k("ENT03", "9ENT");
    for (int r = 1; r < ui->grdEntgelt->Rows(); ++r) {
        QStringList z;
        // A column the grid does not have is read as empty, so z always has six or seven entries
        // and the fixed indexes below stay in range.
        for (int c = 0; c < (ohneWund ? 6 : 7); ++c)
            z << (c < ui->grdEntgelt->Cols() ? ui->grdEntgelt->TextMatrix(r, c) : QString());
        // The mark has to go before the test for an empty row. Otherwise a row holding nothing but
        // "(+)" would be written as a fee.
        z[1] = ohneVorzeichenMarke(z[1]);
        if (z.join(QString()).isEmpty())
            continue;
        Werte w {{2, z[0]}, {3, z[1]}, {4, z[2]}, {5, z[3]}, {6, z[4]}, {7, z[5]}};
        if (!ohneWund)
            w[8] = z[6];
        dazu(segment(ent, "ENT", 8, w));
    }

    // BNK
    if (v > 11 && (privat || !text(ui->txtKontoNummer).isEmpty() || !text(ui->txtBankleitzahl).isEmpty()))
        dazu(segment(k("BNK12", "9BNK12"), "BNK", 3, {{2, text(ui->txtKontoNummer)}, {3, text(ui->txtBankleitzahl)}}));

    // FHL of the insurer; the server's check into the header's error list.
    auto fehlerSegmente = [&](const Grid* g, auto&& ablegen) {
        // Turns the error rows of one grid back into FHL segments and hands each to ablegen, which
        // decides where it goes. "0" cells were already read as empty, so a row of nothing but
        // zeros is skipped.
        for (int r = 1; r < g->Rows(); ++r) {
            QStringList z;
            for (int c = 0; c < 10; ++c)
                z << fehlerZelle(g, r, c);
            if (z.join(QString()).isEmpty())
                continue;
            // The reverse of fehlerZeile: cells 0 to 8 go to elements 2 to 10 and cell 9 to
            // element 12. Elements 11 and 13 get no value from the grid.
            Werte w;
            for (int c = 0; c < 9; ++c)
                w[c + 2] = z[c];
            w[12] = z[9];
            ablegen(segment(k("FHL", "9FHL"), "FHL", 13, w));
        }
    };
    // The insurer's errors become part of the message itself, whereas those from grdFehler go into
    // the header below and not into m.
    fehlerSegmente(ui->grdFehlerKK, dazu);
    SafeArray fehler(0, 0);
    fehler(0) = Variant::null();
    fehlerSegmente(ui->grdFehler, [&fehler](const Variant& s) { fehler.append(s); });
    // The list is replaced on each call, also when the grid has no errors; then just the null in
    // slot 0 remains, which FormfelderFüllen skips by starting at 1.
    N::Kopf.Fehler = Variant(fehler);

    // DOK
    if (!text(ui->txtDokID_0).isEmpty() || !text(ui->txtDokID_1).isEmpty())
        dazu(segment(k("DOK", "9DOK"), "DOK", 4, {{2, text(ui->txtDokID_0)}, {3, text(ui->txtDokID_1)}}));
    return Variant(m);
}

void frmDialog::entgeltKatalogeLaden()
{
    // The fee lines' signs look in three key tables: read in one call, not one read of four
    // calls each. A failure leaves each table to be read when first looked in, as before.
    try {
        D::SchlüsselTabellenLaden(EntgeltKataloge());
    } catch (const platform::automation::AutomationError& fehler) {
        // The error is reported and goes no further, so FormfelderFüllen carries on with the fee
        // lines. Other exception types are not caught here.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Entgeltkataloge laden"));
    }
}

// Counterpart of FormfelderAuslesen: spreads the segments over the boxes and grids by their tag,
// adds up the fees, then shows the server's errors and sets the title. A value that is not an
// array fills no segment fields, but the sum, errors and title are still set.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // Off while the boxes are filled, apart from one assignment in the INV/PNV branch, and set to
    // true at the end whatever it was before.
    EreignisseAktiv = false;
    // A message need not contain a ZLG segment, so the co-payment fields are emptied first;
    // otherwise they would keep the values of the message shown before.
    ui->txtZuzahlungsBetrag->setText(QString());
    ui->txtZuzahlungsKennzeichen->setText(QString());
    ui->comZuzahlungsKennzeichen->setListIndex(0);
    double summe = 0;
    double zuzahlung = 0;
    bool ersteSTA = true, ersteFAB = true, ersteENT = true, ersteFHL = true;
    const QString variante = Variante();
    // The display box first: its change handler writes the stored box, which then gets the
    // stored value exactly.
    auto datum = [](platform::ui::TextBox* gespeichert,
                     platform::ui::TextBox* anzeige,
                     const QString& wert,
                     const char* format) {
        // Just "JJMM" makes a difference here, by switching DatumAnzeige to its other form; any
        // other format name gives the same result as "JJJJMMTT".
        anzeige->setText(DatumAnzeige(wert, QByteArray(format) == "JJMM"));
        gespeichert->setText(wert);
    };
    if (mvSegmente.isArray()) {
        const SafeArray& a = mvSegmente.asArray();
        for (qint32 i = 1; i <= a.upperBound(); ++i) {
            // Entries that are not arrays are skipped, and a segment with a tag not handled below
            // is ignored without a message.
            if (!a.at(i).isArray())
                continue;
            const SafeArray& s = a.at(i).asArray();
            const QString tag = el(s, 1);
            if (tag == QLatin1String("FKT")) {
                ui->txtVerarbeitungsKennzeichen->setText(el(s, 2));
                // The code's box beside it shows the read code as its choice.
                D::ComboSchlüsselAuswählen(ui->cmbVKZ, el(s, 2));
                ui->txtLaufendeNummer->setText(el(s, 3));
                ui->txtAbsenderIK->setText(el(s, 4));
                ui->txtEmpfängerIK->setText(el(s, 5));
            } else if (tag == QLatin1String("INV") || tag == QLatin1String("PNV")) {
                ui->txtKrankenversichertennr->setText(el(s, 2));
                // Events are on for this one assignment so that the status box's change handling
                // can take part, and off again straight after it.
                EreignisseAktiv = true;
                ui->txtVersichertenstatus->setText(el(s, 3));
                EreignisseAktiv = false;
                // If the box no longer holds exactly the status that was read, the three status
                // combos go back to their first entry and the text is set again, this time with
                // events off. The message's value thus wins over what the handling made of it.
                if (ui->txtVersichertenstatus->Text() != el(s, 3)) {
                    for (QComboBox* c : {static_cast<QComboBox*>(ui->cmbVersichertenStatus12),
                             static_cast<QComboBox*>(ui->cmbVersichertenStatus34),
                             static_cast<QComboBox*>(ui->cmbVersichertenStatus5)})
                        c->setCurrentIndex(0);
                    ui->txtVersichertenstatus->setText(el(s, 3));
                }
                // Segments that end before element 9 leave these three combos as they are, instead
                // of selecting by an empty key.
                if (s.upperBound() >= 9) {
                    D::ComboSchlüsselAuswählen(ui->cmbVersichertenArt, el(s, 4));
                    D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, el(s, 7));
                    D::ComboSchlüsselAuswählen(ui->cmbDMPTeilnahme, el(s, 9));
                }
                ui->txtPNV_0->setText(el(s, 5));
                datum(ui->txtVersichertenkarteGültigBis, ui->txtVersichertenkarteGültigBisAnzeige, el(s, 6), "JJMM");
                ui->txtKHVersichertenKennzeichen->setText(el(s, 8));
                ui->txtKKFallNr->setText(el(s, 10));
                ui->txtKKAktenzeichen->setText(el(s, 11));
                datum(ui->txtBeginnVersicherungsschutz, ui->txtBeginnVersicherungsschutzAnzeige, el(s, 12), "JJJJMMTT");
                // A segment of up to 12 elements leaves this box untouched, while the boxes after
                // it are emptied when their element is missing.
                if (s.upperBound() > 12)
                    ui->txtVertragskennzeichen->setText(el(s, 13));
                ui->txtPNV_1->setText(el(s, 14));
                ui->txtPNV_2->setText(el(s, 15));
                ui->txtINV_0->setText(el(s, 16));
                ui->txtPNV_3->setText(el(s, 17));
            } else if (tag == QLatin1String("NAD")) {
                ui->txtNameVersicherter->setText(el(s, 2));
                ui->txtVornameVersicherter->setText(el(s, 3));
                ui->txtGeschlecht->setText(el(s, 4));
                D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, el(s, 4));
                datum(ui->txtGeburtsdatumVersicherter, ui->txtGeburtsdatumVersicherterAnzeige, el(s, 5), "JJJJMMTT");
                ui->txtStrasse->setText(el(s, 6));
                ui->txtPostleitzahl->setText(el(s, 7));
                ui->txtWohnort->setText(el(s, 8));
                ui->txtTitelVersicherter->setText(el(s, 9));
                ui->txtLänderkennzeichen->setText(el(s, 10));
                D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, el(s, 10));
                ui->txtNamenszusatz->setText(el(s, 11));
                ui->txtVorsatzwort->setText(el(s, 12));
                ui->txtAnschriftenZusatz->setText(el(s, 13));
            } else if (tag == QLatin1String("STA")) {
                // The running number is worked out before zeileSetzen adds a row. With a heading
                // and one free row, Rows() is 2: the first record gets 2 - 1 = 1, and the second
                // gets 2 and lands in the new row 2.
                zeileSetzen(ui->grdSTA,
                    ersteSTA,
                    {QString::number(ui->grdSTA->Rows() - (ersteSTA ? 1 : 0)), el(s, 2), el(s, 3), el(s, 4)},
                    true);
            } else if (tag == QLatin1String("CUX")) {
                ui->txtWährung->setText(el(s, 2));
                D::ComboSchlüsselAuswählen(ui->comWährung, el(s, 2));
            } else if (tag == QLatin1String("REC")) {
                ui->txtRechnungsNr->setText(el(s, 2));
                datum(ui->txtRechnungsDatum, ui->txtRechnungsDatumAnzeige, el(s, 3), "JJJJMMTT");
                ui->txtRechnungsArt->setText(el(s, 4));
                D::ComboSchlüsselAuswählen(ui->comRechnungsArt, el(s, 4));
                datum(ui->txtZugangsTag, ui->txtZugangsTagAnzeige, el(s, 5), "JJJJMMTT");
                ui->txtRechnungsbetrag->setText(el(s, 6));
                ui->txtDebitorenKontoNrKH->setText(el(s, 7));
                ui->txtReferenzNrKH->setText(el(s, 8));
                ui->txtIKKHZahlungsweg->setText(el(s, 9));
                ui->txtHonorarsumme->setText(el(s, 10));
                ui->txtFallpauschale->setText(el(s, 11));
            } else if (tag == QLatin1String("ZLG")) {
                ui->txtZuzahlungsBetrag->setText(el(s, 2));
                ui->txtZuzahlungsKennzeichen->setText(el(s, 3));
                D::ComboSchlüsselAuswählen(ui->comZuzahlungsKennzeichen, el(s, 3));
                // An amount that cannot be read, or is not above zero, leaves the deduction
                // unchanged. With several ZLG segments the last positive amount counts; they are
                // not added up.
                if (const auto z = BetragWert(el(s, 2)); z && *z > 0)
                    zuzahlung = *z;
            } else if (tag == QLatin1String("FAB")) {
                zeileSetzen(ui->grdFachabteilung, ersteFAB, {el(s, 2)}, true);
            } else if (tag == QLatin1String("ENT")) {
                // ersteENT is still true until zeileSetzen clears it, so the catalogues are loaded
                // once per fill, ahead of the first EntgeltVorzeichen, and not at all for a
                // message without fees.
                if (ersteENT)
                    entgeltKatalogeLaden();
                // The sign belongs to the kind of fee, not to the amount. It is shown as a mark
                // before the amount, and FormfelderAuslesen removes that mark again.
                const int vz = EntgeltVorzeichen(el(s, 2));
                QStringList z {el(s, 2),
                    (vz < 0 ? QStringLiteral("(-)") : QStringLiteral("(+)")) + el(s, 3),
                    el(s, 4),
                    el(s, 5),
                    el(s, 6),
                    el(s, 7)};
                // The eighth element is the wound healing date; it is added if the variant has
                // that column and the segment is long enough.
                if (!OhneWundheilung(variante) && s.upperBound() > 7)
                    z << el(s, 8);
                // The cells widen their columns, so amounts and dates are never cut off.
                zeileSetzen(ui->grdEntgelt, ersteENT, z, true);
                const auto betrag = BetragWert(el(s, 3));
                const auto anzahl = BetragWert(el(s, 6));
                // A line counts towards the sum if both amount and number can be read and are
                // above zero. The others still appear in the grid.
                if (betrag && anzahl && *betrag > 0 && *anzahl > 0)
                    summe += vz * *betrag * *anzahl;
            } else if (tag == QLatin1String("FHL")) {
                zeileSetzen(ui->grdFehlerKK, ersteFHL, fehlerZeile(s), true);
            } else if (tag == QLatin1String("BNK")) {
                ui->txtKontoNummer->setText(el(s, 2));
                ui->txtBankleitzahl->setText(el(s, 3));
            } else if (tag == QLatin1String("DOK")) {
                ui->txtDokID_0->setText(el(s, 2));
                ui->txtDokID_1->setText(el(s, 3));
            }
        }
    }
    // Subtracted after the loop, so it does not matter whether ZLG comes before or after the fees.
    // For example, +100.00 three times and -45.00 twice give 210.00, and a co-payment of 10.00
    // leaves 200.00.
    summe -= zuzahlung;
    ui->lblSumme->setCaption(BetragText(summe, QStringLiteral("0.00")));
    // The server's check.
    bool ersteTS = true;
    // Same layout as the list FormfelderAuslesen stores: slot 0 is skipped and each array from
    // slot 1 on becomes a row of grdFehler.
    if (N::Kopf.Fehler.isArray()) {
        const SafeArray& f = N::Kopf.Fehler.asArray();
        for (qint32 i = 1; i <= f.upperBound(); ++i) {
            if (!f.at(i).isArray())
                continue;
            const SafeArray& s = f.at(i).asArray();
            zeileSetzen(ui->grdFehler, ersteTS, fehlerZeile(s), true);
        }
    }
    // A message from insurer to hospital is titled by the insured person's number and txtPNV_0,
    // any other by the hospital's own case identifier. The boxes must already be filled at this
    // point.
    const bool kasse = N::Kopf.Herkunft == QLatin1String("KK") && N::Kopf.Empfänger == QLatin1String("KH");
    setWindowTitle((S301::PKVNachricht ? QStringLiteral("PKV ") : QString()) + QStringLiteral("Rechnungssatz")
        + (kasse ? QStringLiteral(" - VNr: ") + ui->txtKrankenversichertennr->Text() + QStringLiteral(" PNr: ")
                    + ui->txtPNV_0->Text()
                 : QStringLiteral(" - Fall: ") + ui->txtKHVersichertenKennzeichen->Text())
        + QStringLiteral(" - im Tessaro Server"));
    EreignisseAktiv = true;
}

// Gives the controls that belong to a segment, in a fixed order. Where a date has a stored box and
// a display box, the display box is returned. The lists depend on the version, so the result holds
// just for the version current at the call.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    using framework::message::Steuerelement;
    const int v = Version();
    auto liste = [](int tab, std::initializer_list<QWidget*> w) {
        // Slot 0 holds a pair of null and the number tab, so the controls begin at slot 1.
        SafeArray a = SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(tab)}))});
        for (QWidget* x : w)
            a.append(Steuerelement(x));
        return Variant(a);
    };
    if (sSegm == QLatin1String("FKT"))
        return liste(
            5, {ui->txtVerarbeitungsKennzeichen, ui->txtLaufendeNummer, ui->txtAbsenderIK, ui->txtEmpfängerIK});
    if (sSegm == QLatin1String("INV")) {
        // From version 12 the combos for insured type, group of persons and DMP take the place of
        // the status text box, matching the elements that FormfelderAuslesen fills from then on.
        if (v >= 12)
            return liste(1,
                {ui->txtKrankenversichertennr,
                    ui->cmbVersichertenArt,
                    ui->cmbBesondererPersonenkreis,
                    ui->cmbDMPTeilnahme,
                    ui->txtVersichertenkarteGültigBisAnzeige,
                    ui->txtKHVersichertenKennzeichen,
                    ui->txtKKFallNr,
                    ui->txtKKAktenzeichen,
                    ui->txtBeginnVersicherungsschutzAnzeige,
                    ui->txtVertragskennzeichen,
                    ui->txtINV_0});
        if (v >= 7)
            return liste(1,
                {ui->txtKrankenversichertennr,
                    ui->txtVersichertenstatus,
                    ui->txtVersichertenkarteGültigBisAnzeige,
                    ui->txtKHVersichertenKennzeichen,
                    ui->txtKKFallNr,
                    ui->txtKKAktenzeichen,
                    ui->txtBeginnVersicherungsschutzAnzeige,
                    ui->txtVertragskennzeichen});
        return liste(1,
            {ui->txtKrankenversichertennr,
                ui->txtVersichertenstatus,
                ui->txtVersichertenkarteGültigBisAnzeige,
                ui->txtKHVersichertenKennzeichen,
                ui->txtKKFallNr,
                ui->txtKKAktenzeichen,
                ui->txtBeginnVersicherungsschutzAnzeige});
    }
    if (sSegm == QLatin1String("PNV"))
        return liste(1,
            {ui->txtKrankenversichertennr,
                ui->txtPNV_0,
                ui->txtVersichertenkarteGültigBisAnzeige,
                ui->txtKHVersichertenKennzeichen,
                ui->txtKKFallNr,
                ui->txtKKAktenzeichen,
                ui->txtBeginnVersicherungsschutzAnzeige,
                ui->txtVertragskennzeichen,
                ui->txtPNV_1,
                ui->txtPNV_2,
                ui->txtPNV_3});
    if (sSegm == QLatin1String("NAD")) {
        // The combo for element 4 is listed from version 7 on, the same limit at which
        // FormfelderAuslesen starts to write that element.
        if (v >= 7)
            return liste(0,
                {ui->txtNameVersicherter,
                    ui->txtVornameVersicherter,
                    ui->cmbGeschlecht3011,
                    ui->txtGeburtsdatumVersicherterAnzeige,
                    ui->txtStrasse,
                    ui->txtPostleitzahl,
                    ui->txtWohnort,
                    ui->txtTitelVersicherter,
                    ui->comLänderkennzeichen});
        return liste(0,
            {ui->txtNameVersicherter,
                ui->txtVornameVersicherter,
                ui->txtGeburtsdatumVersicherterAnzeige,
                ui->txtStrasse,
                ui->txtPostleitzahl,
                ui->txtWohnort,
                ui->txtTitelVersicherter,
                ui->comLänderkennzeichen});
    }
    if (sSegm == QLatin1String("STA"))
        return liste(1, {ui->grdSTA, ui->txtSTA_0, ui->txtSTA_3, ui->txtSTA_4});
    if (sSegm == QLatin1String("CUX"))
        return liste(2, {ui->comWährung});
    if (sSegm == QLatin1String("FAB"))
        return liste(3, {ui->grdFachabteilung, ui->comFachabteilung});
    if (sSegm == QLatin1String("REC"))
        return liste(2,
            {ui->txtRechnungsNr,
                ui->txtRechnungsDatumAnzeige,
                ui->comRechnungsArt,
                ui->txtZugangsTagAnzeige,
                ui->txtRechnungsbetrag,
                ui->txtDebitorenKontoNrKH,
                ui->txtReferenzNrKH,
                ui->txtIKKHZahlungsweg,
                ui->txtFallpauschale,
                ui->txtHonorarsumme});
    if (sSegm == QLatin1String("ZLG"))
        return liste(2, {ui->txtZuzahlungsBetrag, ui->comZuzahlungsKennzeichen});
    if (sSegm == QLatin1String("BNK"))
        return liste(2, {ui->txtKontoNummer, ui->txtBankleitzahl});
    // The grid comes first, then the single entry fields for a fee line, in the order of elements
    // 2 to 8.
    if (sSegm == QLatin1String("ENT"))
        return liste(4,
            {ui->grdEntgelt,
                ui->txtEntgeltart,
                ui->txtEntgeltbetrag,
                ui->txtAbrechnungVonAnzeige,
                ui->txtAbrechnungBisAnzeige,
                ui->txtEntgeltanzahl,
                ui->txtTageOhneBerechnung,
                ui->txtTagWundheilungAnzeige});
    if (sSegm == QLatin1String("FHL"))
        return liste(6, {ui->grdFehlerKK});
    // For a tag without its own list, DOK for instance, slot 0 is a plain null instead of the
    // pair, so a caller has to check it before reading the tab number.
    return Variant(SafeArray::of({Variant::null()}));
}

// Fills a new invoice from the case data, an array read by fixed positions. The order at the start
// matters: the IKs settle whether the message is private, that settles the message identifier, and
// the fields that depend on the version come after.
void frmDialog::FalldatenEintragen(const Variant& f)
{
    auto e = [&f](int i) {
        // No array, a position past the end, null and empty all give an empty text, so the code
        // below can ask for any position it needs without checking the length.
        if (!f.isArray() || i > f.asArray().upperBound() || f.asArray().at(i).isNull() || f.asArray().at(i).isEmpty())
            return QString();
        return platform::automation::toText(f.asArray().at(i)).trimmed();
    };
    // An IK already entered is kept. Position 1 is used for the hospital and position 6 for the
    // insurer, so sender and receiver swap with the direction of the message.
    if (ui->txtAbsenderIK->Text().isEmpty())
        ui->txtAbsenderIK->setText(N::Kopf.Herkunft == QLatin1String("KH") ? e(1) : e(6));
    if (ui->txtEmpfängerIK->Text().isEmpty())
        ui->txtEmpfängerIK->setText(N::Kopf.Empfänger == QLatin1String("KK") ? e(6) : e(1));
    // Needs the receiver's IK in its box, so it must follow the lines above; PKVNachricht is
    // evaluated right after it.
    S301::PrivatKostenträgerErkennen(ui->txtEmpfängerIK->Text());
    if (S301::PKVNachricht && !S301::PrivaterTyp(N::EigeneNachrichtenKennung))
        N::EigeneNachrichtenKennung = VariantenKennung(Version(), true);
    section301::Handler301::scrVersion_Change();
    S301::PKVAnzeigeEinstellen();
    // Read again after the identifier may have been changed and the version handling has run,
    // because the choice of fields below depends on it.
    const int v = Version();
    ui->txtKrankenversichertennr->setText(e(24));
    if (v < 12) {
        const QString st = e(25);
        // Accepts a status of 2, 4 or 5 characters in full and cuts other lengths down: "100"
        // gives "10" and "100012" gives "1000", while "10001" stays whole. With fewer than two
        // characters the box is left as it is.
        if (st.size() >= 2) {
            QString s = st.left(2);
            if (st.size() >= 4)
                s += st.mid(2, 2);
            if (st.size() == 5)
                s += st.mid(4, 1);
            ui->txtVersichertenstatus->setText(s);
        }
    } else {
        // Text that is not a number counts as zero here, because toInt returns 0 when it fails.
        auto zahl = [](const QString& t) { return t.toInt() != 0; };
        if (zahl(e(47)))
            D::ComboSchlüsselAuswählen(ui->cmbVersichertenArt, e(47));
        // From version 15 the key is selected even if it is zero or empty; before that, such a
        // value leaves the combo's choice unchanged. The same holds for position 49, but not for
        // position 47, which must be non-zero in every version.
        if (v >= 15 || zahl(e(48)))
            D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, e(48));
        if (v >= 15 || zahl(e(49)))
            D::ComboSchlüsselAuswählen(ui->cmbDMPTeilnahme, e(49));
        ui->txtAnschriftenZusatz->setText(e(50));
        ui->txtVorsatzwort->setText(e(51));
        ui->txtNamenszusatz->setText(e(52));
    }
    ui->txtPNV_0->setText(e(45));
    ui->txtVersichertenkarteGültigBis->setText(e(26));
    ui->txtVersichertenkarteGültigBisAnzeige->setText(DatumAnzeige(e(26), true));
    ui->txtKHVersichertenKennzeichen->setText(e(27));
    ui->txtBeginnVersicherungsschutz->setText(e(28));
    ui->txtBeginnVersicherungsschutzAnzeige->setText(DatumAnzeige(e(28)));
    ui->txtKKFallNr->setText(e(9));
    ui->txtKKAktenzeichen->setText(e(10));
    ui->txtNameVersicherter->setText(e(4));
    ui->txtVornameVersicherter->setText(e(5));
    // Brings a date into the stored form by trying two notations on the first ten characters:
    // "05.03.1980" and "1980-03-05 00:00:00" both give "19800305". Text that fits neither, such as
    // a date already in the stored form, is returned unchanged.
    auto jjjjmmtt = [](const QString& t) {
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("dd.MM.yyyy"));
        if (d.isValid())
            return d.toString(QStringLiteral("yyyyMMdd"));
        const QDate iso = QDate::fromString(t.left(10), Qt::ISODate);
        return iso.isValid() ? iso.toString(QStringLiteral("yyyyMMdd")) : t;
    };
    const QString geburt = jjjjmmtt(e(31));
    ui->txtGeburtsdatumVersicherter->setText(geburt);
    ui->txtGeburtsdatumVersicherterAnzeige->setText(DatumAnzeige(geburt));
    ui->txtStrasse->setText(e(32));
    QString plz = e(33);
    // The same padding as in FormfelderAuslesen, but decided by the case data's country: "1067"
    // with "D" becomes "01067".
    if (e(36) == QLatin1String("D") && !plz.isEmpty())
        plz = (QStringLiteral("00000") + plz).right(5);
    ui->txtPostleitzahl->setText(plz);
    ui->txtWohnort->setText(e(34));
    ui->txtTitelVersicherter->setText(e(35));
    ui->txtLänderkennzeichen->setText(e(36));
    D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, e(36));
    // Without an admission date, both boxes and Aufnahmedatum keep their values. A text that
    // jjjjmmtt could not convert still goes into the stored box, but makes Aufnahmedatum an
    // invalid QDate.
    if (!e(37).isEmpty()) {
        const QString auf = jjjjmmtt(e(37));
        ui->txtZugangsTag->setText(auf);
        ui->txtZugangsTagAnzeige->setText(DatumAnzeige(auf));
        Aufnahmedatum = QDate::fromString(auf, QStringLiteral("yyyyMMdd"));
    }
    // Position 38 is kept just as a member and has no box here; an empty value leaves the earlier
    // date in place.
    if (!e(38).isEmpty())
        Entlassdatum = QDate::fromString(jjjjmmtt(e(38)), QStringLiteral("yyyyMMdd"));
    ui->txtGeschlecht->setText(e(43));
    // Has to be selected before cmdFachabteilungÜbernehmen_Click is called at the end, so that the
    // handler runs with this case's department as the current choice.
    D::ComboSchlüsselAuswählen(ui->comFachabteilung, e(44));
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, e(43));
    cmdFachabteilungÜbernehmen_Click();
}

} // namespace rechnung
