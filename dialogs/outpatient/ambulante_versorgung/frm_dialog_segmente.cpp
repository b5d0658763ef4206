// SPDX-License-Identifier: GPL-3.0-or-later
// The specialist-outpatient invoice and its segments: the case group with diagnoses and service
// groups, invoice, insured person, the kept document and DLE segments, and the errors.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/ambulante_versorgung/frm_dialog.h"
#include "dialogs/outpatient/asv_nachricht/nachricht_asv.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace asv
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

// Reads one slot of a segment as text and gives "" for an index outside its bounds.
// FormfelderFüllen reads fixed slots, so a segment shorter than expected leaves the later fields
// empty instead of reading past its end.
QString el(const SafeArray& s, int i)
{
    return i >= s.lowerBound() && i <= s.upperBound() ? platform::automation::toText(s.at(i)) : QString();
}

/// The key of a combo entry, the text before the first ";"; "" for a text without one.
QString schlüssel(const QComboBox* c)
{
    const QString t = c->currentText();
    return t.contains(QLatin1Char(';')) ? t.section(QLatin1Char(';'), 0, 0).trimmed() : QString();
}

// Tells a group from a plain segment by the lowest slot: null or empty there marks a group whose
// members follow, while a segment has its identifier there, such as "asvIFA". The bounds are
// compared before the slot is read, so an array without elements counts as no group.
bool istGruppe(const Variant& v)
{
    if (!v.isArray())
        return false;
    const SafeArray& a = v.asArray();
    return a.upperBound() >= a.lowerBound() && (a.at(a.lowerBound()).isNull() || a.at(a.lowerBound()).isEmpty());
}

} // namespace

// Builds the nested array that FormfelderFüllen takes apart: slot 0 null, slot 1 the case group,
// then REA, IVA, the kept DOK and DLE segments and, for the insurer's side, the errors. Reading
// the form also changes the shared N::Kopf, whose TestNachricht and Fehler are set here.
Variant frmDialog::FormfelderAuslesen()
{
    // Has to come first: the lists of tab 4 belong to a single service row, and the service groups
    // in mLEA are copied into the result further down. Entries still only in the lists would
    // otherwise be absent from it.
    PositionslistenÜbernehmen();
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    const QString rechnungsKennzeichen = schlüssel(ui->cmbREA_0);
    std::vector<Variant> fall {Variant::null()};
    // The order of the values is the slot order. The first value lands in slot 2, behind
    // identifier and tag, so txtIFA_8 as the ninth is what FormfelderFüllen reads back from slot
    // 10. Inserting or moving a value here needs the same shift there.
    fall.push_back(Variant(DBFunctions::SegmentBauen(QStringLiteral("asvIFA"),
        {ui->txtIFA_0->Text(),
            ui->txtIFA_1->Text(),
            ui->txtIFA_2->Text(),
            schlüssel(ui->cmbIFA),
            schlüssel(ui->cmbTeamebene),
            ui->txtIFA_5->Text(),
            ui->txtIFA_6->Text(),
            ui->txtIFA_7->Text(),
            ui->txtIFA_8->Text()})));
    // An invoice of kind "1" carries no diagnoses.
    bool ok = false;
    // A key that is no number leaves ok false and keeps the diagnoses, as "2" does; "01" counts as
    // 1 and drops them. With no key chosen they are left out as well.
    const int kennzeichen = rechnungsKennzeichen.toInt(&ok);
    if (!rechnungsKennzeichen.isEmpty() && !(ok && kennzeichen == 1))
        for (int r = 1; r < ui->grdDGN->Rows(); ++r) {
            // Column 0 holds only the running number of the row and is not written; columns 1 to 5
            // become slots 2 to 6.
            QStringList werte;
            for (int c = 1; c <= 5; ++c)
                werte << ui->grdDGN->TextMatrix(r, c);
            fall.push_back(Variant(DBFunctions::SegmentBauen(QStringLiteral("asvDGN"), werte)));
        }
    // A QHash has no order of its own, so the grid rows decide the sequence of the services. A row
    // without a stored group adds nothing.
    if (!mLEA.isEmpty())
        for (int r = 1; r < ui->grdLEA->Rows(); ++r)
            if (const Variant g = mLEA.value(QString::number(r)); g.isArray())
                fall.push_back(g);
    std::vector<Variant> liste {Variant::null(), Variant(SafeArray::of(std::move(fall)))};
    // As with IFA and IVA, the date comes from the box with the stored text (txtREA_4), not from
    // the one that displays it.
    liste.push_back(Variant(DBFunctions::SegmentBauen(QStringLiteral("asvREA"),
        {ui->txtREA_0->Text(),
            ui->txtREA_1->Text(),
            ui->txtREA_2->Text(),
            schlüssel(ui->cmbREA_0),
            ui->txtREA_4->Text(),
            ui->txtREA_5->Text(),
            ui->txtREA_6->Text(),
            ui->txtREA_7->Text(),
            ui->txtREA_8->Text()})));
    liste.push_back(Variant(DBFunctions::SegmentBauen(QStringLiteral("asvIVA"),
        {schlüssel(ui->cmbVersichertenArt),
            schlüssel(ui->cmbBesondererPersonenkreis),
            ui->txtIVA_0->Text(),
            ui->txtIVA_1->Text(),
            ui->txtIVA_2->Text(),
            ui->txtIVA_3->Text()})));
    // The kept segment is written, not one rebuilt from the box: txtDokID only decides whether it
    // goes out. An emptied box therefore drops the segment, and a filled one without a kept
    // segment adds none.
    if (!ui->txtDokID->Text().isEmpty() && DOKSegment.isArray())
        liste.push_back(DOKSegment);
    for (const Variant& dle : std::as_const(DLESegmente))
        liste.push_back(dle);
    // The insurer's side is "KH" at an insurer's own installation, whose errors were lost on saving.
    const bool kasse
        = Fehlernachricht() && !framework::message::KALVORITesNachrichtAllg::VomKrankenhaus(N::Kopf.Herkunft);
    // Only one of the two error grids is read. The insurer's errors become segments of the message
    // itself; otherwise the errors go to the header, behind the empty slot 0.
    std::vector<Variant> fehler {Variant()};
    for (const Variant& s : KALVORITesDialogNachrichtASV::FehlerSegmenteAusGrid(
             kasse ? ui->grdFehlerKK : ui->grdFehler, QStringLiteral("asvFHL")))
        (kasse ? liste : fehler).push_back(s);
    // Replaced in either case. When the errors went into the message, or there are none, only slot
    // 0 remains, and FormfelderFüllen takes an upper bound of 0 as no errors.
    N::Kopf.Fehler = Variant(SafeArray::of(std::move(fehler)));
    return Variant(SafeArray::of(std::move(liste)));
}

// Resets what belongs to the previous message, then walks the array by nesting depth: a group at
// the top is the case, a group inside the case is one service position, and plain segments are
// told apart by their tag. The invoice total is summed up on the way.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->txtGEN_0->setText(QString());
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    ErmittelterRechnungsbetrag = 0;
    // Amounts pending from the message shown before do not reach this one.
    BetragGeänderteLeistung = SachkostenAbgang = SachkostenZugang = 0;
    // Must run before any cell or key is set, because it lays out the columns for the version and
    // refills the special-group list from which the IVA segment selects its entry.
    ListenEinrichten();
    // Both are cleared before the early return below, so that FormfelderAuslesen cannot write
    // segments of the previous message into this one.
    DLESegmente.clear();
    DOKSegment = Variant();
    const bool lang = !SachkostenKurz();
    // The insurer's side is "KH" at an insurer's own installation, whose errors were lost on saving.
    const bool kasse
        = Fehlernachricht() && !framework::message::KALVORITesNachrichtAllg::VomKrankenhaus(N::Kopf.Herkunft);
    int nLEA = 0, nDGN = 0, nSAC = 0, nGEN = 0, nOPA = 0;
    bool ersterFehler = true;
    // Adds a numbered row and returns its index. The first call sets the grid to heading plus one
    // row, which discards surplus rows of an earlier message; later calls append. The third call
    // goes from 3 to 4 rows and returns 3.
    auto zeile = [](Grid* g, int& n) {
        ++n;
        if (n == 1)
            g->setRows(2);
        else
            g->setRows(g->Rows() + 1);
        const int z = g->Rows() - 1;
        D::GridZelleSetzen(g, 0, z, QString::number(n));
        return z;
    };
    // The display box gets the formatted date, the other box the raw text of the segment. The raw
    // text is set second, so the stored box ends up with exactly what was read, and that is the
    // box FormfelderAuslesen uses.
    auto datum = [](TextBox* anzeige, TextBox* gespeichert, const QString& wert) {
        anzeige->setText(D::DatumAnzeigeFormatieren(wert, QStringLiteral("JJJJMMTT")));
        gespeichert->setText(wert);
        D::FeldKorrektMarkieren(anzeige);
    };
    if (!mvSegmente.isArray())
        return;
    const SafeArray& alle = mvSegmente.asArray();
    // The lowest slot is the null that marks the group, so the members start one above it; the two
    // inner loops do the same.
    for (qint32 i = alle.lowerBound() + 1; i <= alle.upperBound(); ++i) {
        const Variant& sv = alle.at(i);
        if (istGruppe(sv)) {
            const SafeArray& gruppe = sv.asArray();
            for (qint32 j = gruppe.lowerBound() + 1; j <= gruppe.upperBound(); ++j) {
                const Variant& gv = gruppe.at(j);
                if (istGruppe(gv)) {
                    const int z = zeile(ui->grdLEA, nLEA);
                    // The whole group is kept under its row number, including the parts not shown
                    // now. The lists of other positions are filled from it later, and
                    // FormfelderAuslesen writes it back.
                    mLEA.insert(QString::number(z), gv);
                    const SafeArray& position = gv.asArray();
                    for (qint32 k = position.lowerBound() + 1; k <= position.upperBound(); ++k) {
                        if (!position.at(k).isArray())
                            continue;
                        const SafeArray& s = position.at(k).asArray();
                        // Slot 0 varies with the version ("asvSAC" or "asvSAC02"), whereas the tag
                        // in slot 1 stays "SAC", so the comparisons hold for versions 1 to 3.
                        // Values start at slot 2.
                        const QString tag = el(s, 1);
                        if (tag == QLatin1String("LEA")) {
                            ErmittelterRechnungsbetrag += Produkt(el(s, 4), el(s, 5));
                            for (int c = 1; c <= 5; ++c)
                                D::GridZelleSetzen(ui->grdLEA, c, z, el(s, c + 1));
                        } else if (tag == QLatin1String("SAC")) {
                            // Only the first position fills the lists of tab 4, matching the row
                            // and caption set at the end; the same condition guards GEN and OPA.
                            if (nLEA == 1) {
                                const int r = zeile(ui->grdSAC, nSAC);
                                for (int c = 1; c <= 3; ++c)
                                    D::GridZelleSetzen(ui->grdSAC, c, r, el(s, c + 1));
                                // The short layout of version 1 has no columns 4 and 5 to write
                                // to.
                                if (lang)
                                    for (int c = 4; c <= 5; ++c)
                                        D::GridZelleSetzen(ui->grdSAC, c, r, el(s, c + 1));
                            }
                            // Stands outside the condition above because the material costs of
                            // every position count towards the total, shown or not. Slot 4 is the
                            // quantity and slot 2 the price: two services of 24,50 and 112,30 with
                            // four costs of 2 × 12,50 give 236,80.
                            ErmittelterRechnungsbetrag += Produkt(el(s, 4), el(s, 2));
                        } else if (tag == QLatin1String("GEN") && nLEA == 1) {
                            D::GridZelleSetzen(ui->grdGEN, 1, zeile(ui->grdGEN, nGEN), el(s, 2));
                        } else if (tag == QLatin1String("OPA") && nLEA == 1) {
                            const int r = zeile(ui->grdOPA, nOPA);
                            for (int c = 1; c <= 3; ++c)
                                D::GridZelleSetzen(ui->grdOPA, c, r, el(s, c + 1));
                        }
                    }
                    // The group is finished here; going on would treat it as a plain segment of
                    // the case.
                    continue;
                }
                if (!gv.isArray())
                    continue;
                const SafeArray& s = gv.asArray();
                const QString tag = el(s, 1);
                if (tag == QLatin1String("IFA")) {
                    ui->txtIFA_0->setText(el(s, 2));
                    ui->txtIFA_1->setText(el(s, 3));
                    ui->txtIFA_2->setText(el(s, 4));
                    D::ComboSchlüsselAuswählen(ui->cmbIFA, el(s, 5));
                    D::ComboSchlüsselAuswählen(ui->cmbTeamebene, el(s, 6));
                    ui->txtIFA_5->setText(el(s, 7));
                    ui->txtIFA_6->setText(el(s, 8));
                    ui->txtIFA_7->setText(el(s, 9));
                    datum(ui->txtIFAAnzeige, ui->txtIFA_8, el(s, 10));
                } else if (tag == QLatin1String("DGN")) {
                    const int z = zeile(ui->grdDGN, nDGN);
                    for (int c = 1; c <= 5; ++c)
                        D::GridZelleSetzen(ui->grdDGN, c, z, el(s, c + 1));
                }
            }
            continue;
        }
        if (!sv.isArray())
            continue;
        const SafeArray& s = sv.asArray();
        const QString tag = el(s, 1);
        if (tag == QLatin1String("REA")) {
            // Slots 8 and 9 each fill two boxes, the message's sender and recipient here and the
            // invoice's own fields txtREA_6 and txtREA_7 below.
            ui->txtAbsenderIK->setText(el(s, 8));
            ui->txtEmpfängerIK->setText(el(s, 9));
            ui->txtREA_0->setText(el(s, 2));
            ui->txtREA_1->setText(el(s, 3));
            ui->txtREA_2->setText(el(s, 4));
            D::ComboSchlüsselAuswählen(ui->cmbREA_0, el(s, 5));
            datum(ui->txtREAAnzeige, ui->txtREA_4, el(s, 6));
            ui->txtREA_5->setText(el(s, 7));
            ui->txtREA_6->setText(el(s, 8));
            ui->txtREA_7->setText(el(s, 9));
            ui->txtREA_8->setText(el(s, 10));
        } else if (tag == QLatin1String("IVA")) {
            D::ComboSchlüsselAuswählen(ui->cmbVersichertenArt, el(s, 2));
            D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, el(s, 3));
            ui->txtIVA_0->setText(el(s, 4));
            ui->txtIVA_1->setText(el(s, 5));
            ui->txtIVA_2->setText(el(s, 6));
            datum(ui->IVAAnzeige, ui->txtIVA_3, el(s, 7));
        } else if (tag == QLatin1String("DOK")) {
            // Kept whole, since the form shows only slot 2 of it and the remaining slots must
            // survive a save.
            DOKSegment = sv;
            ui->txtDokID->setText(el(s, 2));
        } else if (tag == QLatin1String("DLE")) {
            DLESegmente.append(sv);
        } else if (tag == QLatin1String("FHL")) {
            // The grid is chosen by the same condition as in FormfelderAuslesen, so errors read
            // from the message return to it.
            KALVORITesDialogNachrichtASV::FehlerZeileEintragen(
                kasse ? ui->grdFehlerKK : ui->grdFehler, ersterFehler, sv);
        }
    }
    // Summing doubles leaves tiny binary remainders; rounding to four decimals removes them before
    // the total is compared with the entered amount.
    ErmittelterRechnungsbetrag = std::round(ErmittelterRechnungsbetrag * 10000.0) / 10000.0;
    ui->grdLEA->setRow(1);
    ui->lblFeld_1->setCaption(QStringLiteral("Leistungsposition: 1"));
    // Slot 0 is the placeholder, so an upper bound of at least 1 means a real entry. These errors
    // go to grdFehler, whichever side the message comes from.
    if (N::Kopf.Fehler.isArray() && N::Kopf.Fehler.asArray().upperBound() >= 1) {
        bool erste = true;
        const SafeArray& f = N::Kopf.Fehler.asArray();
        for (qint32 i = 1; i <= f.upperBound(); ++i)
            if (f.at(i).isArray())
                KALVORITesDialogNachrichtASV::FehlerZeileEintragen(ui->grdFehler, erste, f.at(i));
    }
}

// Finds the tab page and the controls for a segment tag. The result has the pair null and page
// number in slot 0 and the controls from slot 1 on; "GEN" gives page 4 and txtGEN_0.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // Where a segment has a grid and entry fields, the grid stands first. Dates are represented by
    // their display box, not by the box holding the stored text. Controls are named as text, so
    // renaming one in the form goes unnoticed by the compiler.
    static const QList<std::tuple<const char*, int, QStringList>> tabelle {{"IFA",
                                                                               2,
                                                                               {"txtIFA_0",
                                                                                   "txtIFA_1",
                                                                                   "txtIFA_2",
                                                                                   "cmbIFA",
                                                                                   "cmbTeamebene",
                                                                                   "txtIFA_5",
                                                                                   "txtIFA_6",
                                                                                   "txtIFA_7",
                                                                                   "txtIFAAnzeige"}},
        {"DGN", 5, {"grdDGN", "txtDGN_0", "cmbDGN_1", "cmbDGN_0", "txtDGN_3", "cmbDiagnoseArt"}},
        {"LEA", 3, {"grdLEA", "txtLEA_0", "txtLEAAnzeige", "txtLEA_2", "txtLEA_3", "txtLEA_4"}},
        {"SAC", 4, {"grdSAC", "txtSAC_0", "txtSAC_1", "txtSAC_2", "txtSAC_3", "txtSAC_4"}},
        {"GEN", 4, {"txtGEN_0"}},
        {"OPA", 4, {"grdOPA", "txtOPA_0", "cmbOPA", "txtOPAAnzeige"}},
        {"REA",
            0,
            {"txtREA_0",
                "txtREA_1",
                "txtREA_2",
                "cmbREA_0",
                "txtREAAnzeige",
                "txtREA_5",
                "txtREA_6",
                "txtREA_7",
                "txtREA_8"}},
        {"IVA",
            1,
            {"cmbVersichertenArt", "cmbBesondererPersonenkreis", "txtIVA_0", "txtIVA_1", "txtIVA_2", "IVAAnzeige"}},
        {"FHL", 7, {"grdFehlerKK"}}};
    for (const auto& [tag, seite, namen] : tabelle) {
        // The tag is compared exactly and without prefix: "IFA" matches, "asvIFA" does not.
        if (sSegm != QLatin1String(tag))
            continue;
        std::vector<Variant> e {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
        for (const QString& name : namen)
            e.push_back(framework::message::Steuerelement(steuer<QWidget>(name)));
        return Variant(SafeArray::of(std::move(e)));
    }
    // A tag outside the table, such as DOK or DLE, yields an array with a single null, so it has
    // neither page nor controls.
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace asv
