// SPDX-License-Identifier: GPL-3.0-or-later
// The format-8 segments of the prescription billing message and the form: reading the form
// into the segment array, filling the form from it, the controls of each segment.
#include "ui_frm_dialog.h"

#include "dialogs/prescription/prescription_300/frm_dialog.h"
#include "dialogs/prescription/prescription_300/gruppen_300.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"

namespace rezept300
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace G = gruppen;
using platform::ui::ComboBox;
using platform::ui::Grid;
using platform::ui::TextBox;

namespace
{

/// The code of a list: the text before its first ";"; "" for entry 0 or no selection.
QString code(const ComboBox* c)
{
    // ListIndex is -1 without a selection, so the one test covers that case and entry 0 alike; a
    // null list gives "" too.
    if (!c || c->ListIndex() <= 0)
        return {};
    return c->List(c->ListIndex()).section(QLatin1Char(';'), 0, 0);
}

/// The rows of a grid, gathered while the message is walked and written in one go: row 1 for
/// the first, then new rows; column 0 numbers them.
struct Zeilen
{
    Grid* grid;
    QList<QStringList> zeilen;
    // Returns the row's 1-based number, which is also the grid row schreiben() will put it in.
    // FormfelderFüllen builds the key of the stored group from it, so both must count alike: the
    // first call numbers its row "1" and returns 1.
    int anhängen(const QStringList& zellen)
    {
        zeilen << (QStringList {QString::number(zeilen.size() + 1)} + zellen);
        return int(zeilen.size());
    }
    void schreiben()
    {
        // Without gathered rows the grid stays untouched, including whatever rows it already has.
        if (zeilen.isEmpty())
            return;
        // One more than the gathered rows, because row 0 holds the captions.
        grid->setRows(int(zeilen.size()) + 1);
        grid->setTextBlock(1, 0, zeilen);
        // Each column as wide as its longest text, measured once per column: measuring every
        // cell took most of the time of a message with hundreds of single invoices.
        for (int c = 0; c < grid->Cols(); ++c) {
            // Points into zeilen, which must not change while the pointer is in use. Walking it
            // through std::as_const keeps the list from detaching.
            const QString* längster = nullptr;
            for (const QStringList& z : std::as_const(zeilen))
                if (c < z.size() && (!längster || z[c].size() > längster->size()))
                    längster = &z[c];
            if (!längster || längster->isEmpty())
                continue;
            // Longest means most characters, not most pixels, and only the first 1500 characters
            // are measured. Columns are only ever widened here, so a broader width set earlier
            // survives.
            const int breite = grid->TextWidth(längster->left(1500)) + 90;
            if (grid->ColWidth(c) < breite)
                grid->setColWidth(c, breite);
        }
    }
};

// Both ends are included, and the result has exactly bis - von + 1 texts because positions past
// the end of the segment come back as "". So 2 to 4 gives three cells, which Zeilen places in
// columns 1 to 3 behind the row number.
QStringList positionen(const Variant& segment, int von, int bis)
{
    QStringList t;
    t.reserve(bis - von + 1);
    for (int p = von; p <= bis; ++p)
        t << G::text(segment, p);
    return t;
}

/// A stored date for its display box, written out ("29. Dezember 2026"); other texts unchanged.
QString anzeigeDatum(const QString& gespeichert)
{
    // Written out as the box shows a date once left; the read showed "29.12.2026" instead.
    return D::DatumAnzeigeFormatieren(gespeichert, QStringLiteral("JJJJMMTT"));
}

// A cell holding "0" counts as empty, as does a column the grid lacks. FormfelderAuslesen relies
// on this to leave out error rows that contain nothing but zeros and blanks.
QString zelle(const Grid* grid, int zeile, int spalte)
{
    const QString t = spalte < grid->Cols() ? grid->TextMatrix(zeile, spalte) : QString();
    return t == QLatin1String("0") ? QString() : t;
}

} // namespace

// The counterpart of FormfelderAuslesen. Groups are kept whole under a key while only their head
// goes into the controls, so nested elements that have no box here survive until the form is read
// again. Entries with a tag not handled here are collected in m_übrige and handed back unchanged.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    D::Beschäftigt beschäftigt;
    // The earlier value is put back at the end instead of true, so a caller that had already
    // switched the flag off finds it still off.
    const bool bereit = mbEingabeBereit;
    mbEingabeBereit = false;
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    Zeilen referenzen {ui->grdRFP, {}}, importe {ui->grdIMP, {}}, einzel {ui->grdSER, {}},
        kkFehler {ui->grdFehlerKK, {}}, fehler {ui->grdFehler, {}};
    for (const Variant& eintrag : G::elemente(mvSegmente)) {
        const QString tag = G::tag(eintrag);
        if (G::istGruppe(eintrag)) {
            // A group without element 1 also has an empty tag, so it matches none of the names
            // below and goes to m_übrige.
            const Variant kopf = G::obergrenze(eintrag) >= 1 ? eintrag.asArray().at(1) : Variant();
            if (tag == QLatin1String("RES")) {
                // Seventeen boxes, 0 to 16, stand for positions 2 to 18. FormfelderAuslesen uses
                // the same offset of 2, so the two loops must change together.
                for (int i = 0; i <= 16; ++i)
                    steuer<TextBox>(QStringLiteral("txtRES"), i)->setText(G::text(kopf, i + 2));
                m_resGruppe->setItem(QStringLiteral("RES001"), eintrag);
            } else if (tag == QLatin1String("RFP")) {
                // The row is appended first and its number becomes part of the key: the first RFP
                // group is stored as "RFP001" and belongs to grid row 1. The grid shows positions
                // 2 to 4 only; the group itself stays the source when the form is read.
                m_rfpGruppen->setItem(
                    gruppen::zeilenSchlüssel("RFP", referenzen.anhängen(positionen(kopf, 2, 4))), eintrag);
            } else if (tag == QLatin1String("SER")) {
                // SER, SRR and SSA groups share one collection and are told apart by the prefix of
                // their keys.
                m_steuersummen->setItem(
                    gruppen::zeilenSchlüssel("SER", einzel.anhängen(positionen(kopf, 2, 16))), eintrag);
            } else if (tag == QLatin1String("SRR")) {
                // Position 4 belongs to the list cmbSRR and is skipped: boxes 0 and 1 take
                // positions 2 and 3, boxes 2 to 9 take positions 5 to 12.
                for (int i = 0; i <= 9; ++i)
                    steuer<TextBox>(QStringLiteral("txtSRR"), i)->setText(G::text(kopf, i < 2 ? i + 2 : i + 3));
                D::ComboSchlüsselAuswählen(ui->cmbSRR, G::text(kopf, 4));
                ComboBoxPos(ui->cmbSRR, G::text(kopf, 4));
                m_steuersummen->setItem(QStringLiteral("SRR001"), eintrag);
            } else if (tag == QLatin1String("SSA")) {
                for (int i = 0; i <= 3; ++i)
                    steuer<TextBox>(QStringLiteral("txtSSA"), i)->setText(G::text(kopf, i + 2));
                m_steuersummen->setItem(QStringLiteral("SSA001"), eintrag);
            } else {
                m_übrige.push_back(eintrag);
            }
            continue;
        }
        if (tag == QLatin1String("REC")) {
            ui->txtREC_0->setText(G::text(eintrag, 2));
            // The display box first: its change writes the stored box, which then takes the
            // stored text as it is.
            ui->txtREC_Anzeige_1->setText(anzeigeDatum(G::text(eintrag, 3)));
            ui->txtREC_1->setText(G::text(eintrag, 3));
            // The limit is raised by two only while the stored text is set. Raising and lowering
            // must stay a pair, or the limit would drift with each message shown.
            ui->txtREC_2->setMaxLength(ui->txtREC_2->MaxLength() + 2);
            ui->txtREC_2->setText(G::text(eintrag, 4));
            ui->txtREC_2->setMaxLength(ui->txtREC_2->MaxLength() - 2);
            ui->txtREC_Anzeige_3->setText(anzeigeDatum(G::text(eintrag, 5)));
            ui->txtREC_3->setText(G::text(eintrag, 5));
            ui->txtREC_4->setText(G::text(eintrag, 6));
            ui->txtREC_5->setText(G::text(eintrag, 7));
            // The lists follow their code boxes also while the box holds the same code.
            D::ComboSchlüsselAuswählen(ui->cmbREC_Rechnungsart, ui->txtREC_2->Text());
            ComboBoxPos(ui->cmbREC_Rechnungsart, ui->txtREC_2->Text());
            D::ComboSchlüsselAuswählen(ui->cmbREC_Währungskennz, ui->txtREC_4->Text());
            ComboBoxPos(ui->cmbREC_Währungskennz, ui->txtREC_4->Text());
            D::ComboSchlüsselAuswählen(ui->cmbREC_Leistungserbringertyp_0, ui->txtREC_5->Text());
            ComboBoxPos(ui->cmbREC_Leistungserbringertyp_0, ui->txtREC_5->Text());
            D::ComboSchlüsselAuswählen(ui->cmbREC_Leistungserbringertyp_1, G::text(eintrag, 8));
        } else if (tag == QLatin1String("IMP")) {
            // No group is stored for IMP, so the grid cells are what FormfelderAuslesen later
            // rebuilds the segment from.
            importe.anhängen(positionen(eintrag, 2, 11));
        } else if (tag == QLatin1String("FKT")) {
            ui->txtAbsenderIK->setText(G::text(eintrag, 4));
            ui->txtEmpfängerIK->setText(G::text(eintrag, 5));
            ui->txtVerarbeitungsKennzeichen->setText(G::text(eintrag, 2));
            D::ComboSchlüsselAuswählen(ui->cmbVKZ, G::text(eintrag, 2));
            ComboBoxPos(ui->cmbVKZ, G::text(eintrag, 2));
            ui->txtLaufendeNummer->setText(G::text(eintrag, 3));
            ui->chkIrrläufer->setValue(G::text(eintrag, 6).toUpper() == QLatin1String("J") ? 1 : 0);
        } else if (tag == QLatin1String("FHL")) {
            // Columns 1 … 10 are positions 2 … 11, so that the captions stand over their values and
            // the tenth value is shown.
            kkFehler.anhängen(positionen(eintrag, 2, 11));
        } else {
            m_übrige.push_back(eintrag);
        }
    }
    // These errors come from the message head, not from the segments, and go to grdFehler; the FHL
    // segments of the message itself go to grdFehlerKK.
    for (const Variant& f : G::elemente(N::Kopf.Fehler))
        if (f.isArray())
            fehler.anhängen(positionen(f, 2, 11));
    // Taken by pointer so that the gathered rows are not copied.
    for (Zeilen* z : {&referenzen, &importe, &einzel, &kkFehler, &fehler})
        z->schreiben();
    mbEingabeBereit = bereit;
    miReferenzGEP = 1;
    // Runs after the walk, when the SER, SRR and SSA groups are stored and mbEingabeBereit has its
    // earlier value again.
    for (int satz : {0, 1}) {
        SummenAnzeigen(satz);
        ZuAbschlägeAnzeigen(satz);
    }
}

// Builds the array in a fixed order: FKT, REC, RES, RFP, IMP, SER, SRR, SSA, FHL, then the entries
// of m_übrige, whatever order they arrived in. Element 0 is a Null placeholder that G::elemente
// skips. Besides returning the segments it updates TestNachricht and Fehler in N::Kopf.
Variant frmDialog::FormfelderAuslesen()
{
    std::vector<Variant> segmente {Variant::null()};
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;

    // The list decides: its code overwrites the box before the box is read, and without a
    // selection the box becomes empty. The three REC code boxes below are treated the same way.
    ui->txtVerarbeitungsKennzeichen->setText(code(ui->cmbVKZ));
    // The first five texts stand in the order in which FormfelderFüllen reads positions 2 to 6.
    segmente.push_back(G::segment(QStringLiteral("2FKT"),
        {ui->txtVerarbeitungsKennzeichen->Text(),
            ui->txtLaufendeNummer->Text(),
            ui->txtAbsenderIK->Text(),
            ui->txtEmpfängerIK->Text(),
            ui->chkIrrläufer->Value() == 1 ? QStringLiteral("J") : QString(),
            QString()}));

    ui->txtREC_4->setText(code(ui->cmbREC_Währungskennz));
    ui->txtREC_2->setText(code(ui->cmbREC_Rechnungsart));
    ui->txtREC_5->setText(code(ui->cmbREC_Leistungserbringertyp_0));
    // Taken from the text of the list rather than its index, and only when it contains a ";"; a
    // text without one yields an empty position.
    const QString inland = ui->cmbREC_Leistungserbringertyp_1->Text();
    segmente.push_back(G::segment(QStringLiteral("2REC19"),
        {ui->txtREC_0->Text(),
            ui->txtREC_1->Text(),
            ui->txtREC_2->Text(),
            ui->txtREC_3->Text(),
            ui->txtREC_4->Text(),
            ui->txtREC_5->Text(),
            inland.contains(QLatin1Char(';')) ? inland.section(QLatin1Char(';'), 0, 0) : QString()}));

    Variant res = m_resGruppe->Item(QStringLiteral("RES001"));
    // obergrenze gives -1 for anything but an array, so the RES segment is written only when a
    // group with a head is stored.
    if (G::obergrenze(res) > 0) {
        Variant kopf = res.asArray().at(1);
        for (int i = 0; i <= 16; ++i)
            G::setzen(kopf, i + 2, steuer<TextBox>(QStringLiteral("txtRES"), i)->Text());
        // The changed head goes back into element 1 and the other elements of the group stay as
        // they were. Storing the group again lets the next read start from the current texts.
        res.array().set(1, kopf);
        segmente.push_back(res);
        m_resGruppe->setItem(QStringLiteral("RES001"), res);
    }

    // Row 0 holds the captions. The row number only finds the stored group; the cells are not
    // read, so a change made to a cell alone would not reach the message.
    for (int r = 1; r < ui->grdRFP->Rows(); ++r) {
        const Variant g = m_rfpGruppen->Item(gruppen::zeilenSchlüssel("RFP", r));
        if (G::obergrenze(g) > 0)
            segmente.push_back(g);
    }

    for (int r = 1; r < ui->grdIMP->Rows(); ++r) {
        QStringList werte;
        // Columns 1 to 10 are positions 2 to 11, as filled in. A missing column adds an empty text
        // so that later values keep their positions.
        for (int c = 1; c <= 10; ++c)
            werte << (c < ui->grdIMP->Cols() ? ui->grdIMP->TextMatrix(r, c) : QString());
        segmente.push_back(G::segment(QStringLiteral("2IMP"), werte));
    }

    for (int r = 1; r < ui->grdSER->Rows(); ++r) {
        const Variant g = m_steuersummen->Item(gruppen::zeilenSchlüssel("SER", r));
        if (G::obergrenze(g) > 0)
            segmente.push_back(g);
    }

    Variant srr = m_steuersummen->Item(QStringLiteral("SRR001"));
    if (G::obergrenze(srr) > 0) {
        // The SRR fields are written back.
        Variant kopf = srr.asArray().at(1);
        // The same mapping as when filling; position 4 is left out here and set from cmbSRR below.
        for (int i = 0; i <= 9; ++i)
            G::setzen(kopf, i < 2 ? i + 2 : i + 3, steuer<TextBox>(QStringLiteral("txtSRR"), i)->Text());
        G::setzen(kopf, 4, ui->cmbSRR->ListIndex() > 0 ? code(ui->cmbSRR) : QString());
        srr.array().set(1, kopf);
        m_steuersummen->setItem(QStringLiteral("SRR001"), srr);
        segmente.push_back(srr);
    }

    Variant ssa = m_steuersummen->Item(QStringLiteral("SSA001"));
    if (G::obergrenze(ssa) > 0) {
        Variant kopf = ssa.asArray().at(1);
        for (int i = 0; i <= 3; ++i)
            G::setzen(kopf, i + 2, steuer<TextBox>(QStringLiteral("txtSSA"), i)->Text());
        ssa.array().set(1, kopf);
        m_steuersummen->setItem(QStringLiteral("SSA001"), ssa);
        segmente.push_back(ssa);
    }

    // The builder gets the first nine texts, positions 2 to 10. The tenth is set at position 11
    // separately, and G::setzen enlarges the segment if it ends earlier.
    auto fehlerSegment = [](const QStringList& werte) {
        Variant s = G::segment(QStringLiteral("2FHL"), werte.mid(0, 9));
        G::setzen(s, 11, werte.value(9));
        return s;
    };
    for (int r = 1; r < ui->grdFehlerKK->Rows(); ++r) {
        QStringList werte;
        // Becomes true as soon as one cell has a text, so blank rows, such as an empty first row,
        // produce no segment.
        bool gefüllt = false;
        for (int c = 1; c <= 10; ++c) {
            werte << zelle(ui->grdFehlerKK, r, c);
            gefüllt = gefüllt || !werte.last().isEmpty();
        }
        if (gefüllt)
            segmente.push_back(fehlerSegment(werte));
    }
    for (const Variant& ü : m_übrige)
        segmente.push_back(ü);

    // The errors of grdFehler are kept apart from the segments and go into N::Kopf.Fehler, again
    // with a placeholder at element 0.
    std::vector<Variant> fehler {Variant()};
    for (int r = 1; r < ui->grdFehler->Rows(); ++r) {
        QStringList werte;
        bool gefüllt = false;
        for (int c = 1; c <= 10; ++c) {
            werte << zelle(ui->grdFehler, r, c);
            gefüllt = gefüllt || !werte.last().isEmpty();
        }
        if (gefüllt)
            fehler.push_back(fehlerSegment(werte));
    }
    N::Kopf.Fehler = Variant(SafeArray::of(std::move(fehler)));

    return Variant(SafeArray::of(std::move(segmente)));
}

// Element 0 of the result is a small array whose element 1 is the tab index, and the controls
// follow from element 1 on. A tag not handled here gives an array with just the Null placeholder.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    auto ergebnis = [](int seite, const QList<QWidget*>& elemente) {
        std::vector<Variant> a {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
        for (QWidget* w : elemente)
            a.emplace_back(framework::message::Steuerelement(w));
        return Variant(SafeArray::of(std::move(a)));
    };
    auto feld = [this](const char* name, int von, int bis) {
        QList<QWidget*> l;
        for (int i = von; i <= bis; ++i)
            l << steuer<QWidget>(QString::fromUtf8(name), i);
        return l;
    };
    // Each of the tabs named for RES, RFP, FHL and FKT brings forward the tab that holds its
    // controls (the FKT controls stand above the tabs).
    const QString tag = sSegm.trimmed().toUpper();
    // -1 stands for no tab to bring forward.
    if (tag == QLatin1String("FKT"))
        return ergebnis(-1,
            {ui->txtVerarbeitungsKennzeichen,
                ui->txtLaufendeNummer,
                ui->txtAbsenderIK,
                ui->txtEmpfängerIK,
                ui->chkIrrläufer});
    // The controls follow positions 2 to 7. For dates and codes these are the display boxes and
    // lists, not the boxes holding the stored text.
    if (tag == QLatin1String("REC"))
        return ergebnis(0,
            {ui->txtREC_0,
                ui->txtREC_Anzeige_1,
                ui->cmbREC_Rechnungsart,
                ui->txtREC_Anzeige_3,
                ui->cmbREC_Währungskennz,
                ui->cmbREC_Leistungserbringertyp_0});
    if (tag == QLatin1String("RFP"))
        return ergebnis(2, {ui->grdRFP, ui->cmbRFP_TypNummer, ui->txtRFP_1, ui->txtRFP_2});
    if (tag == QLatin1String("RES"))
        return ergebnis(0, feld("txtRES", 0, 16));
    // Put together by hand because two of its entries are made by SteuerelementFeld from a name,
    // which ergebnis does not accept. It shares tab 2 with RFP.
    if (tag == QLatin1String("GEP")) {
        std::vector<Variant> a {Variant(SafeArray::of({Variant::null(), Variant(2)})),
            framework::message::SteuerelementFeld(this, QStringLiteral("grdGEP")),
            framework::message::SteuerelementFeld(this, QStringLiteral("cmbGEP_Status"))};
        for (QWidget* w : feld("txtGEP", 1, 6))
            a.emplace_back(framework::message::Steuerelement(w));
        return Variant(SafeArray::of(std::move(a)));
    }
    if (tag == QLatin1String("IMP")) {
        // The grid comes first, followed by the ten input boxes.
        QList<QWidget*> l {ui->grdIMP};
        l << feld("txtIMP", 0, 9);
        return ergebnis(3, l);
    }
    if (tag == QLatin1String("FHL"))
        return ergebnis(8, {ui->grdFehlerKK});
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace rezept300
