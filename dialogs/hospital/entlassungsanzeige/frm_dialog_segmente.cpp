// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge notice's segments: STA, DPV, DAU, the discharge entries as ETL groups with
// their NDG, Orpha codes (OKN), delivery days (EBG), departments (FAB), implant reports (IBE)
// and the rehabilitation proposal (RBG).
#include "ui_frm_dialog.h"

#include "dialogs/hospital/entlassungsanzeige/frm_dialog.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace entlassung
{

using namespace information301::kurznamen;
using Werte = section301::SegmentWerte;

namespace
{

/// The ETL element of the entry texts 0 … 10 (day, time, reason, department, diagnosis fields,
/// receiving IK).
constexpr int ETLElement[11] = {2, 3, 4, 9, 5, 8, 10, 11, 12, 13, 7};
/// The NDG element of the six columns of a secondary-diagnosis row.
constexpr int NDGElement[6] = {2, 3, 5, 4, 6, 7};
/// The FAB element of the grid columns 1 … 20.
constexpr int FABElement[20] = {2, 4, 6, 8, 9, 10, 17, 14, 15, 21, 19, 20, 25, 7, 11, 13, 12, 18, 16, 22};

// A group is an array whose first element is null or empty, followed by an ETL and its NDG
// segments. The size is tested before the first element is read; an empty array or a single value
// is no group.
bool gruppe(const Variant& v)
{
    if (!v.isArray() || v.asArray().size() == 0)
        return false;
    const Variant& erstes = v.asArray().at(v.asArray().lowerBound());
    return erstes.isNull() || erstes.isEmpty();
}

} // namespace

// Builds the message from the form. Segments are appended in the order head, STA, DPV, DAU, ETL,
// OKN, EBG, FAB, IBE, RBG and closing segments. The call also changes the form: a pending
// department is taken over, an empty discharge day is filled and the third DPV field may be
// emptied.
Variant frmDialog::FormfelderAuslesen()
{
    const QString typ = Typ();
    const int v = Version();
    const bool privat = S301::PKVNachricht;
    // A department still chosen in the edit area is part of the message.
    if (ui->comFachabteilungETL->currentIndex() > 0)
        cmdFachabteilungÜbernehmen_Click();
    Segmentliste segmente = neueSegmente();
    kopfSegmenteAuslesen(segmente);
    auto feld
        = [this](const char* name, int index = -1) { return steuer<TextBox>(QString::fromUtf8(name), index)->Text(); };

    // Sites are written from version 15 on. Column 0 holds the row number, so columns 1 to 3
    // become elements 2 to 4; rows without values give no segment.
    if (v >= 15) {
        const Grid* g = ui->grdSTA;
        for (int r = 1; r < g->Rows(); ++r) {
            const Werte w {{2, g->TextMatrix(r, 1)}, {3, g->TextMatrix(r, 2)}, {4, g->TextMatrix(r, 3)}};
            if (section301::WerteGefüllt(w))
                anhängen(segmente,
                    section301::SegmentAusWerten(
                        schlüssel(QStringLiteral("STA15"), QStringLiteral("9STA15")), QStringLiteral("STA"), 4, w));
        }
    }
    if (typ.startsWith(QLatin1String("PENT")) || v > 3) {
        // Below version 16 the fourth DPV element must stay empty, so a text left from another
        // version is removed from the form before the segment is built.
        if (v < 16)
            ui->txtDPV_0->setText(QString());
        anhängen(segmente,
            section301::SegmentAusWerten(schlüssel(QStringLiteral("DPV04"), QStringLiteral("9DPV")),
                QStringLiteral("DPV"),
                4,
                {{2, ui->txtVersionICD->Text()}, {3, ui->txtVersionOPS->Text()}, {4, ui->txtDPV_0->Text()}}));
    }

    // Runs before the follow-up diagnoses are read into `dau`, so that changes to these two boxes
    // reach the message.
    S301::DiagnoseKennzeichenErgänzen(ui->txtNachfolgediagnose_0, ui->txtNachfolgediagnose_3);
    // A day already entered wins over the entries. With no dated entry the result is empty and the
    // field stays empty.
    if (ui->txtEntlassungsTag->Text().isEmpty())
        ui->txtEntlassungsTag->setText(LetzterEntlassungstag());
    Werte dau {{2, ui->txtAufnahmeTag->Text()},
        {3, ui->txtEntlassungsTag->Text()},
        {7, ui->txtDatumArbeitsunfähigkeit->Text()}};
    QString dauSchlüssel = QStringLiteral("DAU");
    // "ENTL" puts its single follow-up diagnosis into element 5, while the other types use
    // elements 4 to 11 without 5 and 7. FormfelderFüllen makes the same distinction when reading.
    if (typ == QLatin1String("ENTL")) {
        dau[5] = feld("txtNachfolgediagnose", 0);
    } else {
        // The boxes do not follow the element order: box 2 goes to element 9 and box 3 to element
        // 8. The table in FormfelderFüllen must stay equal to this one, or diagnoses would change
        // places on reading back.
        const int elemente[6] = {4, 6, 9, 8, 10, 11};
        for (int k = 0; k < 6; ++k)
            dau[elemente[k]] = feld("txtNachfolgediagnose", k);
        if (typ == QLatin1String("ENTL02") || typ == QLatin1String("ENTL03")) {
            dauSchlüssel = QStringLiteral("DAU02");
        } else {
            // Element 12 is added here only; "ENTL02" and "ENTL03" are written without it.
            dauSchlüssel = schlüssel(QStringLiteral("DAU04"), QStringLiteral("9DAU"));
            dau[12] = ui->txtBeatmungsstunden->Text();
        }
    }
    anhängen(segmente, section301::SegmentAusWerten(dauSchlüssel, QStringLiteral("DAU"), 12, dau));

    // The two single-field types write a plain ETL segment, not a group. Element 2, the day, is
    // left out because the day stands in DAU.
    if (typ == QLatin1String("ENTL")) {
        anhängen(segmente,
            section301::SegmentAusWerten(QStringLiteral("ETL"),
                QStringLiteral("ETL"),
                13,
                {{3, ui->txtEntlassungsuhrzeit->Text()},
                    {4, ui->txtEntlassungsgrund->Text()},
                    {5, feld("txtDiagnoseEntlassungVerlegung", 0)},
                    {7, ui->txtIKAufnehmendeInstitution->Text()}}));
    } else if (typ == QLatin1String("ENTL02")) {
        // The diagnosis elements jump from 8 to 10, because 9 is the department, which the single
        // fields do not have.
        anhängen(segmente,
            section301::SegmentAusWerten(QStringLiteral("ETL02"),
                QStringLiteral("ETL"),
                13,
                {{3, ui->txtEntlassungsuhrzeit->Text()},
                    {4, ui->txtEntlassungsgrund->Text()},
                    {5, feld("txtDiagnoseEntlassungVerlegung", 0)},
                    {7, ui->txtIKAufnehmendeInstitution->Text()},
                    {8, feld("txtDiagnoseEntlassungVerlegung", 1)},
                    {10, feld("txtDiagnoseEntlassungVerlegung", 2)},
                    {11, feld("txtDiagnoseEntlassungVerlegung", 3)},
                    {12, feld("txtDiagnoseEntlassungVerlegung", 4)},
                    {13, feld("txtDiagnoseEntlassungVerlegung", 5)}}));
    } else {
        const QString etl = schlüssel(QStringLiteral("ETL03"), QStringLiteral("9ETL"));
        const QString ndg = schlüssel(QStringLiteral("NDG"), QStringLiteral("9NDG"));
        // A notice without entries still carries one group with an empty ETL. FormfelderFüllen
        // recognises this placeholder and drops it, so reading the message back does not create an
        // entry.
        if (Entlassungen.isEmpty())
            anhängen(segmente,
                Variant(SafeArray::of(
                    {Variant::null(), section301::SegmentAusWerten(etl, QStringLiteral("ETL"), 13, {})})));
        for (int i = 0; i < Entlassungen.size(); ++i) {
            Werte w;
            // The table turns the order of the grid into that of the segment: text 3, the
            // department, goes to element 9, text 5 to element 8 and text 10, the receiving
            // institution, to element 7.
            for (int k = 0; k < 11; ++k)
                w[ETLElement[k]] = Entlassungen[i].value(k);
            // The leading null is what gruppe tests for; without it the group would be read as a
            // single segment.
            std::vector<Variant> g {Variant::null(), section301::SegmentAusWerten(etl, QStringLiteral("ETL"), 13, w)};
            // The list of secondary diagnoses can be shorter than that of the entries, in which
            // case the entry is written with its ETL alone.
            for (const QStringList& zeile : i < Nebendiagnosen.size() ? Nebendiagnosen[i] : QList<QStringList> {}) {
                Werte n;
                for (int c = 0; c < 6; ++c)
                    n[NDGElement[c]] = zeile.value(c);
                // Blank rows occur because the grid is stored whole, including the empty row it
                // always keeps.
                if (section301::WerteGefüllt(n))
                    g.push_back(section301::SegmentAusWerten(ndg, QStringLiteral("NDG"), 7, n));
            }
            anhängen(segmente, Variant(SafeArray::of(std::move(g))));
        }
    }
    // Written in version 16 only. Rows loaded from another version stay visible, and
    // FormfelderFüllen has noted them as surplus.
    if (v == 16) {
        const Grid* g = ui->grdOKN;
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->TextMatrix(r, 1).isEmpty())
                anhängen(segmente,
                    section301::SegmentAusWerten(schlüssel(QStringLiteral("OKN16"), QStringLiteral("9OKN16")),
                        QStringLiteral("OKN"),
                        2,
                        {{2, g->TextMatrix(r, 1)}}));
    }
    // These two controls are numbered from 1. Each day gets a segment of its own, so a filled
    // second box counts even when the first is empty.
    for (int i = 1; i <= 2; ++i) {
        const QString tag = feld("txtEntbindungstag", i);
        if (!tag.isEmpty())
            anhängen(segmente,
                section301::SegmentAusWerten(
                    schlüssel(QStringLiteral("EBG"), QStringLiteral("9EBG")), QStringLiteral("EBG"), 2, {{2, tag}}));
    }
    {
        const Grid* g = ui->grdFachabteilung;
        for (int r = 1; r < g->Rows(); ++r) {
            Werte w;
            bool gefüllt = false;
            for (int c = 0; c < 20; ++c) {
                w[FABElement[c]] = g->TextMatrix(r, c + 1);
                // Cells with nothing but spaces do not make a row count as filled. Once another
                // cell does, they are written as they stand, since only the test trims.
                gefüllt = gefüllt || !g->TextMatrix(r, c + 1).trimmed().isEmpty();
            }
            if (gefüllt)
                anhängen(segmente,
                    section301::SegmentAusWerten(
                        schlüssel(QStringLiteral("FAB02"), QStringLiteral("9FAB")), QStringLiteral("FAB"), 43, w));
        }
    }
    if (v == 16) {
        const Grid* g = ui->grdIBE;
        for (int r = 1; r < g->Rows(); ++r) {
            // Grid row r belongs to index r - 1. An emptied cell suppresses the stored string, and
            // value() gives an empty text when the list is shorter than the grid.
            const QString hash = g->TextMatrix(r, 2).isEmpty() ? QString() : IBEHashStrings.value(r - 1);
            const Werte w {{2, g->TextMatrix(r, 1)}, {3, hash}, {4, g->TextMatrix(r, 3)}, {5, g->TextMatrix(r, 4)}};
            if (section301::WerteGefüllt(w))
                anhängen(segmente,
                    section301::SegmentAusWerten(
                        schlüssel(QStringLiteral("IBE16"), QStringLiteral("9IBE16")), QStringLiteral("IBE"), 5, w));
        }
    }
    // Written for versions below 15 of the non-private notice. This grid has no number column, so
    // columns 0 to 2 become elements 2 to 4.
    if (!privat && v < 15) {
        const Grid* g = ui->grdDurchgeführteReha;
        for (int r = 1; r < g->Rows(); ++r) {
            const Werte w {{2, g->TextMatrix(r, 0)}, {3, g->TextMatrix(r, 1)}, {4, g->TextMatrix(r, 2)}};
            if (section301::WerteGefüllt(w))
                anhängen(segmente, section301::SegmentAusWerten(QStringLiteral("RBG"), QStringLiteral("RBG"), 4, w));
        }
    }
    schlussSegmenteAuslesen(segmente);
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // The returned value is written back to EreignisseAktiv at the very end, so the form leaves
    // this method with the event state it had before. A return added in between would skip that.
    const bool aktiv = füllenBeginnen();
    // Lists and grids are emptied before reading, because the segments below append to them;
    // without this a second message would be added to the first.
    Entlassungen.clear();
    Nebendiagnosen.clear();
    FachabteilungGridInitialisieren();
    OKNGridInitialisieren();
    IBEGridInitialisieren();
    IBEHashStrings.clear();
    RehaGridInitialisieren();
    for (int i = 1; i <= 2; ++i) {
        steuer<TextBox>(QStringLiteral("txtEntbindungstag"), i)->setText(QString());
        steuer<TextBox>(QStringLiteral("txtEntbindungstag%1Anzeige").arg(i))->setText(QString());
    }
    // Sets a pair of fields: the formatted text for display first, then the raw value of the
    // message. The raw value is the one FormfelderAuslesen reads.
    auto datum = [](TextBox* gespeichert, TextBox* anzeige, const QString& wert, const char* format = "JJJJMMTT") {
        anzeige->setText(D::DatumAnzeigeFormatieren(wert, QString::fromUtf8(format)));
        gespeichert->setText(wert);
    };
    const bool einfach = Typ() == QLatin1String("ENTL");
    int sta = 0;
    int okn = 0;
    int ebg = 0;
    int fab = 0;
    int ibe = 0;
    int reha = 0;
    // Segments the form shows but does not write in the version of the message are named
    // before saving.
    auto überzählig = [this](const QString& text) {
        // Each text is noted once, however many segments of the kind the message holds.
        if (!m_überzählig.contains(text))
            m_überzählig << text;
    };
    const int version = VariantenNummer();
    const bool privat = Typ().startsWith(QLatin1String("PENT"));
    // The next row of a grid: row 1 for the first segment, a new last row for every further.
    auto zeile = [](Grid* g, int& zähler) {
        // With a grid of two rows the first segment raises the counter to 1 and uses the existing
        // blank row; the second raises it to 2 and the grid grows to three rows.
        if (++zähler >= g->Rows())
            g->setRows(zähler + 1);
        return zähler;
    };
    auto segmentLesen = [&](const Variant& seg) {
        // Segments handled by the shared head part end here, so the branches below see the
        // remaining ones.
        if (kopfSegmentFüllen(seg))
            return;
        const QString tag = section301::SegmentElement(seg, 1);
        auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
        auto feld = [this](const char* name, int index) { return steuer<TextBox>(QString::fromUtf8(name), index); };
        if (tag == QLatin1String("STA")) {
            // The site is shown in the grid even below version 15, where FormfelderAuslesen does
            // not write it; that is why it is noted as surplus.
            if (VariantenNummer() < 15 && !m_überzählig.contains(QStringLiteral("Standort (STA)")))
                m_überzählig << QStringLiteral("Standort (STA)");
            Grid* g = ui->grdSTA;
            if (++sta >= g->Rows())
                g->setRows(sta + 1);
            g->setTextMatrix(sta, 0, QString::number(sta));
            for (int c = 0; c < 3; ++c)
                zelleSetzen(g, c + 1, sta, e(c + 2));
        } else if (tag == QLatin1String("DPV")) {
            ui->txtVersionICD->setText(e(2));
            ui->txtVersionOPS->setText(e(3));
            ui->txtDPV_0->setText(e(4));
        } else if (tag == QLatin1String("DAU")) {
            datum(ui->txtAufnahmeTag, ui->txtAufnahmeTagAnzeige, e(2));
            datum(ui->txtEntlassungsTag, ui->txtEntlassungsTagAnzeige, e(3));
            if (einfach) {
                ui->txtNachfolgediagnose_0->setText(e(5));
            } else {
                const int elemente[6] = {4, 6, 9, 8, 10, 11};
                for (int k = 0; k < 6; ++k)
                    feld("txtNachfolgediagnose", k)->setText(e(elemente[k]));
            }
            datum(ui->txtDatumArbeitsunfähigkeit, ui->txtDatumArbeitsunfähigkeitAnzeige, e(7));
            ui->txtBeatmungsstunden->setText(e(12));
        } else if (tag == QLatin1String("ETL")) {
            // A plain discharge ("ENTL", "ENTL02") stands in the edit fields.
            datum(ui->txtEntlassungsuhrzeit, ui->txtEntlassungsuhrzeitAnzeige, e(3), "HHMM");
            ui->txtEntlassungsgrund->setText(e(4));
            D::ComboSchlüsselAuswählen(ui->comEntlassgrund, e(4));
            feld("txtDiagnoseEntlassungVerlegung", 0)->setText(e(5));
            ui->txtIKAufnehmendeInstitution->setText(e(7));
            // Boxes 1 to 5 take these elements, box 0 has taken element 5 above. This matches what
            // FormfelderAuslesen writes for "ENTL02"; for "ENTL" it writes none of them.
            const int elemente[5] = {8, 10, 11, 12, 13};
            for (int k = 0; k < 5; ++k)
                feld("txtDiagnoseEntlassungVerlegung", k + 1)->setText(e(elemente[k]));
        } else if (tag == QLatin1String("OKN")) {
            if (version != 16)
                überzählig(QStringLiteral("Orpha-Kennnummer (OKN)"));
            const int r = zeile(ui->grdOKN, okn);
            ui->grdOKN->setTextMatrix(r, 0, QString::number(r));
            zelleSetzen(ui->grdOKN, 1, r, e(2));
        } else if (tag == QLatin1String("EBG")) {
            // The form has two boxes for these days. A third segment is noted and left before a
            // control with index 3 would be looked up.
            if (++ebg > 2) {
                überzählig(QStringLiteral("dritter Entbindungstag (EBG)"));
                return;
            }
            datum(feld("txtEntbindungstag", ebg),
                steuer<TextBox>(QStringLiteral("txtEntbindungstag%1Anzeige").arg(ebg)),
                e(2));
        } else if (tag == QLatin1String("FAB")) {
            const int r = zeile(ui->grdFachabteilung, fab);
            ui->grdFachabteilung->setTextMatrix(r, 0, QString::number(r));
            for (int c = 0; c < 20; ++c)
                zelleSetzen(ui->grdFachabteilung, c + 1, r, e(FABElement[c]));
        } else if (tag == QLatin1String("IBE")) {
            if (version != 16)
                überzählig(QStringLiteral("Implantatbezogene Eingriffe (IBE)"));
            const int r = zeile(ui->grdIBE, ibe);
            ui->grdIBE->setTextMatrix(r, 0, QString::number(r));
            for (int c = 0; c < 4; ++c)
                zelleSetzen(ui->grdIBE, c + 1, r, e(c + 2));
            // The list is padded to the row number before the assignment, so index r - 1 exists.
            // The full text of element 3 is kept here for writing, independent of what the cell
            // shows.
            while (IBEHashStrings.size() < r)
                IBEHashStrings << QString();
            IBEHashStrings[r - 1] = e(3);
        } else if (tag == QLatin1String("RBG")) {
            // The condition mirrors the writing side: private notices and versions 15 and 16 do
            // not write RBG, so such segments are shown but noted.
            if (privat || (version >= 15 && version <= 16))
                überzählig(QStringLiteral("Reha / Behandlung (RBG)"));
            const int r = zeile(ui->grdDurchgeführteReha, reha);
            for (int c = 0; c < 3; ++c)
                zelleSetzen(ui->grdDurchgeführteReha, c, r, e(c + 2));
        }
    };
    // Without an array no segment is read, and the form is left with its lists and entry grids
    // empty.
    if (mvSegmente.isArray()) {
        const SafeArray& s = mvSegmente.asArray();
        // Reading starts at index 1 at the earliest; an element 0, if the array has one, is passed
        // over.
        for (qint32 i = std::max(1, s.lowerBound()); i <= s.upperBound(); ++i) {
            const Variant& seg = s.at(i);
            if (!gruppe(seg)) {
                segmentLesen(seg);
                continue;
            }
            const SafeArray& g = seg.asArray();
            // The first element is the null that marks the group and is skipped.
            for (qint32 j = g.lowerBound() + 1; j <= g.upperBound(); ++j) {
                const Variant& glied = g.at(j);
                const QString tag = section301::SegmentElement(glied, 1);
                if (tag == QLatin1String("ETL")) {
                    QStringList eintrag;
                    for (int k = 0; k < 11; ++k)
                        eintrag << section301::SegmentElement(glied, ETLElement[k]);
                    // The new entry gets its empty list at once. The NDG segments that follow are
                    // added to the last list, so their place after the ETL decides which entry
                    // they belong to; an NDG before the first entry is ignored.
                    Entlassungen << eintrag;
                    Nebendiagnosen << QList<QStringList> {};
                } else if (tag == QLatin1String("NDG") && !Nebendiagnosen.isEmpty()) {
                    QStringList zeile;
                    for (int c = 0; c < 6; ++c)
                        zeile << section301::SegmentElement(glied, NDGElement[c]);
                    Nebendiagnosen.last() << zeile;
                }
            }
        }
    }
    // A group whose only member is an empty ETL is the placeholder of a notice without entries.
    if (Entlassungen.size() == 1 && Entlassungen[0].join(QString()).isEmpty() && Nebendiagnosen.value(0).isEmpty()) {
        Entlassungen.clear();
        Nebendiagnosen.clear();
    }
    füllenAbschließen();
    EntlassungsGridFüllen();
    // Needed for an empty list as well: EntlassungsGridFüllen then leaves the secondary grid
    // alone, while this call resets it and returns, so rows of the message shown before disappear.
    NebendiagnosenAnzeigen(1);
    fensterTitelSetzen();
    EreignisseAktiv = aktiv;
}

} // namespace entlassung
