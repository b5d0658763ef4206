// SPDX-License-Identifier: GPL-3.0-or-later
// Record form F: midwives ("Hebammen und Entbindungshelfer").
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QGridLayout>

namespace otherprov
{

namespace S = section302::Segmente;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using Modul = section302::KALVORITesDialogNachricht302;
using Art = Positionsspalte::Art;
using platform::ui::Frame;
using platform::ui::TextBox;

namespace
{

QString f(const char* basis, int i)
{
    return Feldname(basis, i);
}

// Describes the form to ZeilenFormular as data. The order of the columns matters: entry n becomes
// grid column n, and from column 2 on the column number is also the number of the EHB element, so
// the methods below copy cells and elements with the same index.
Formularmerkmale merkmaleF()
{
    Formularmerkmale m;
    m.buchstabe = QStringLiteral("F");
    m.beschriftung = QStringLiteral("Daten Hebammen und Entbindungshelfer (");
    m.tag = QStringLiteral("EHB");
    m.schlüssel = QStringLiteral("6EHB06");
    m.höchster = 19;
    m.rahmenTitel = QStringLiteral("Einzelfallnachweis Hebammen (EHB)");
    // The field index runs two behind the column, because column 1 is the date from HEL and
    // element 2 is the first one with its own EHB field: ehb(0) belongs to column 2, ehb(4) to
    // column 6 and ehb(17) to column 19.
    auto ehb = [](int i) { return f("txtEHB", i); };
    m.spalten = {{QStringLiteral("Datum der Leistung"),
                     QStringLiteral("Datum der Leistung"),
                     8,
                     Art::Datum,
                     QStringLiteral("txtDatumLeistungAnzeige"),
                     f("txtHEL", 0)},
        {QStringLiteral("AbrechCode"), QStringLiteral("Abrechnungscode"), 2, Art::Code, {}, ehb(0)},
        {QStringLiteral("Tarifkennz."), QStringLiteral("Tarifkennzeichen"), 5, Art::Tarif, {}, ehb(1)},
        {QStringLiteral("Art der Leistung"), QStringLiteral("Art der Leistung"), 5, Art::Text, {}, ehb(2)},
        {QStringLiteral("Anzahl"), QStringLiteral("Anzahl / Menge"), 8, Art::Betrag, {}, ehb(3)},
        {QStringLiteral("Einzelbetrag"), QStringLiteral("Einzelbetrag"), 14, Art::Betrag, {}, ehb(4)},
        {QStringLiteral("Pharmazentralnummer"), QStringLiteral("Pharmazentralnummer"), 8, Art::Text, {}, ehb(5)},
        {QStringLiteral("Uhrzeit von"),
            QStringLiteral("Uhrzeit von"),
            4,
            Art::Zeit,
            QStringLiteral("txtUhrzeitVonAnzeige"),
            ehb(6)},
        {QStringLiteral("bis"),
            QStringLiteral("Uhrzeit bis"),
            4,
            Art::Zeit,
            QStringLiteral("txtUhrzeitBisAnzeige"),
            ehb(7)},
        {QStringLiteral("Dauer"), QStringLiteral("Dauer"), 4, Art::Text, {}, ehb(8)},
        {QStringLiteral("gefahrene KM"), QStringLiteral("gefahrene KM"), 6, Art::Text, {}, ehb(9)},
        {QStringLiteral("Straße Abfahrtsort"), QStringLiteral("Strasse /Beschr. Abfahrt"), 30, Art::Text, {}, ehb(10)},
        {QStringLiteral("LKZ Abfahrtsort"),
            QStringLiteral("LKZ Abfahrt"),
            3,
            Art::Auswahl,
            QStringLiteral("cmbLKZAbfahrt"),
            ehb(11)},
        {QStringLiteral("PLZ Abfahrtsort"), QStringLiteral("PLZ Abfahrt"), 7, Art::Text, {}, ehb(12)},
        {QStringLiteral("Name Abfahrtsort"), QStringLiteral("Name Abfahrt"), 25, Art::Text, {}, ehb(13)},
        {QStringLiteral("Straße Zielort"), QStringLiteral("Strasse /Beschr. Zielort"), 30, Art::Text, {}, ehb(14)},
        {QStringLiteral("LKZ Zielort"),
            QStringLiteral("LKZ Zielort"),
            3,
            Art::Auswahl,
            QStringLiteral("cmbLKZZielort"),
            ehb(15)},
        {QStringLiteral("PLZ Zielort"), QStringLiteral("PLZ Zielort"), 7, Art::Text, {}, ehb(16)},
        {QStringLiteral("Name Zielort"), QStringLiteral("Name Zielort"), 25, Art::Text, {}, ehb(17)}};
    m.pflichtMeldung = QStringLiteral("Leistungsdatum ist zu füllen!");
    m.vorschlagBetrag = true;
    m.centRunden = true;
    m.codesBehalten = true;
    m.tarifListe = QStringLiteral("cmbTarifKennzeichen");
    m.codeTabelle = QStringLiteral("302_ABRECHNUNGSCODE_F");
    m.besSchlüssel = QStringLiteral("6BES5");
    m.diagnosen = true;
    m.kostenzusagen = false;
    // These numbers count grid columns from 1 and must follow the order of the list above: 4 is
    // the kind of service, 5 the quantity, 6 the single amount. Quantity and measure share column
    // 5. Inserting a column before them means changing them here too.
    m.positionsSpalte = 4;
    m.anzahlSpalte = 5;
    m.betragsSpalte = 6;
    m.rollen.anzahl = 5;
    m.rollen.menge = 5;
    m.rollen.datum = 1;
    return m;
}

/// Midwives: the service lines (EHB with TXT and MWS), collected under their midwife and
/// hospital (HEB, from version 07) and their service date (HEL); the case data (ZHB), the
/// diagnoses, one cost approval and the totals.
class FrmSLLA06F final : public ZeilenFormular
{
public:
    // The base constructor has already built the line editor from the characteristics, so this one
    // adds the frames special to midwives. Line data (HEL, HEB, MWS) goes to the first page, case
    // data (ZHB, SKZ) to the second; Fehlerkarte relies on that split.
    FrmSLLA06F()
        : ZeilenFormular(merkmaleF())
    {
        // The first column is the line's service date, the position-number field its kind.
        positionsRahmen()->setCaption(m_merkmale.rahmenTitel);
        Frame* hel = rahmen(ersteSeite(), QStringLiteral("frmHEL"), QStringLiteral("Hebammen-Leistung (HEL)"), 3, 0);
        // The base has created the date field and its label from the first column's entry. Here
        // they are looked up by object name and moved: adding a widget to another frame's layout
        // takes it out of its old place, so the same control now stands in the HEL frame.
        auto* datum = findChild<TextBox*>(QStringLiteral("txtDatumLeistungAnzeige"));
        auto* lbl = findChild<QWidget*>(QStringLiteral("lblDatumLeistungAnzeige"));
        raster(hel)->addWidget(lbl, 0, 0);
        raster(hel)->addWidget(datum, 1, 0);
        Frame* heb = rahmen(ersteSeite(), QStringLiteral("frmHEB"), QStringLiteral("Segment Hebamme (HEB)"), 3, 1);
        eingabe(heb, f("txtHEB", 0), QStringLiteral("IK Hebamme"), 9, 0, 0);
        eingabe(heb, f("txtHEB", 1), QStringLiteral("IK Krankenhaus"), 9, 0, 1);
        mehrwertsteuerAufbauen(ersteSeite(),
            QStringLiteral("frmMWS"),
            4,
            QStringLiteral("Kennzeichen MwSt."),
            QStringLiteral("Betrag Mehrwertsteuer"));

        QWidget* z = zweiteSeite();
        Frame* zhb = rahmen(z, QStringLiteral("frmZHB"), QStringLiteral("Zusatzinfo Fall Hebammen (ZHB)"), 2, 0, 1, 2);
        eingabe(zhb, f("txtZHB", 0), QStringLiteral("IK Hebamme"), 9, 0, 0);
        eingabe(zhb, f("txtZHB", 1), QStringLiteral("IK Krankenhaus"), 9, 0, 1);
        eingabe(zhb, f("txtZHB", 2), QStringLiteral("Betriebsstättennummer"), 9, 0, 2);
        eingabe(zhb, f("txtZHB", 3), QStringLiteral("Vertragsarztnummer"), 9, 0, 3);
        // Holds the key chosen in cmbSchlüsselGeburtsdatum. The user doesn't edit it directly;
        // FormfelderAuslesen refreshes it from the combo box before writing element 6.
        versteckt(zhb, f("txtZHB", 4), 1);
        auswahl(zhb, QStringLiteral("cmbSchlüsselGeburtsdatum"), QStringLiteral("Schlüssel Geburtsdatum"), 1, 0);
        // Each date or time consists of two controls: the display field the user sees and the
        // txtZHB field with the value for the message. Code that fills one of them from a message
        // must fill the other as well, as ebeneEinsLesen does.
        datumsfeld(zhb,
            QStringLiteral("txtGeburtsdatumKindAnzeige"),
            f("txtZHB", 5),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Geburtsdatum Kind"),
            1,
            1);
        datumsfeld(zhb,
            QStringLiteral("txtUhrzeitGeburtAnzeige"),
            f("txtZHB", 6),
            QStringLiteral("hhmm"),
            QStringLiteral("Uhrzeit Geburt"),
            1,
            2);
        datumsfeld(zhb,
            QStringLiteral("txtAnordnungsDatumAnzeige"),
            f("txtZHB", 7),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Anordnungsdatum"),
            1,
            3);
        eingabe(zhb, f("txtZHB", 8), QStringLiteral("Anzahl geborener Kinder"), 1, 2, 0);
        kostenzusageAufbauen(z, QStringLiteral("frmSKZ"), QStringLiteral("Datum der Genehmigung"), 20, 3, 0, 1, 0);
    }

    void AnlegenWerte(const QString& sLE) override
    {
        setzen(f("txtZHB", 0), QStringLiteral("999999999"));
        ZeilenFormular::AnlegenWerte(sLE);
    }

    // Flattens the nested message into grid rows. HEL and HEB write nothing themselves; their
    // values are remembered and copied into each EHB row that follows, until the next HEL or HEB
    // replaces them. FormfelderAuslesen rebuilds the groups from these repeated values.
    void FormfelderFüllen(Variant& mvSegmente) override
    {
        QString datum;
        QString hebamme;
        QString krankenhaus;
        int zeile = 0;
        durchlaufen(mvSegmente, [&](const Variant& s, int tiefe) {
            const QString tag = S::Tag(s);
            // Depth 1 holds the case data that stands beside the service groups. Everything deeper
            // belongs to the service lines and depends on the order in which the segments are
            // visited.
            if (tiefe == 1) {
                ebeneEinsLesen(s);
                return;
            }
            if (tag == QLatin1String("HEL")) {
                datum = S::Text(s, 2);
            } else if (tag == QLatin1String("HEB")) {
                hebamme = S::Text(s, 2);
                krankenhaus = S::Text(s, 3);
            } else if (tag == QLatin1String("EHB")) {
                // From here on this row is the target for a TXT or MWS that follows. While the row
                // is still 0, such segments are skipped, since there is no line to attach them to
                // and row 0 holds the headings.
                zeile = nächsteZeile(m_positionen);
                zelle(m_positionen, zeile, 1, datum);
                for (int c = 2; c <= 19; ++c)
                    zelle(m_positionen, zeile, c, S::Text(s, c));
                // Columns 23 and 24 exist in the grid only from version 7 on, see
                // GitterEinrichten, so they must not be filled for older messages.
                if (mitHEB()) {
                    zelle(m_positionen, zeile, 23, hebamme);
                    zelle(m_positionen, zeile, 24, krankenhaus);
                }
                // The message's billing code is that of its first line, under a HEB or not.
                if (section302::ErsterAbrechnungsCode.isEmpty())
                    section302::ErsterAbrechnungsCode = S::Text(s, 2);
            } else if (tag == QLatin1String("TXT") && zeile > 0) {
                zelle(m_positionen, zeile, 20, S::Text(s, 2));
            } else if (tag == QLatin1String("MWS") && zeile > 0) {
                // Column 21 has two meanings: from version 16 on it takes the tax rate from
                // element 4, before that the tax mark from element 2. The amount is element 3 in
                // both cases.
                zelle(m_positionen, zeile, 21, S::Text(s, Formatversion >= 16 ? 4 : 2));
                zelle(m_positionen, zeile, 22, S::Text(s, 3));
            }
        });
        m_positionen->setTextMatrix(0, 0, QStringLiteral("Nr"));
        m_positionen->setRow(1);
        // Comes after the walk because the total is summed from the finished grid rows.
        GesamtsummeBerechnen();
    }

    // Turns the flat grid back into nested groups in one pass over the rows. At most one HEB group
    // and one HEL group are open at a time, and a change of value closes them. The case segments
    // ZHB, DIA, SKZ and BES follow the service groups in the result.
    Variant FormfelderAuslesen() override
    {
        Variant liste = S::Gruppe({});
        Variant hebGruppe;
        Variant helGruppe;
        Variant zeilen;
        QString hebamme;
        QString krankenhaus;
        QString datum;
        bool offen = false;
        // Finishes the open HEL group: first the collected lines go under the HEL, then the HEL
        // goes under its HEB, or straight into the message before version 7. Without an open group
        // it does nothing, so it may be called twice in a row.
        auto helSchließen = [&] {
            if (!offen)
                return;
            S::Anhängen(helGruppe, zeilen);
            if (mitHEB())
                S::Anhängen(hebGruppe, helGruppe);
            else
                S::Anhängen(liste, helGruppe);
            offen = false;
        };
        // The inner HEL group has to be closed first, because it is appended to the HEB group that
        // is about to be handed over. A null group means no HEB has been started, and then nothing
        // is appended.
        auto hebSchließen = [&] {
            helSchließen();
            if (mitHEB() && !hebGruppe.isNull())
                S::Anhängen(liste, hebGruppe);
            hebGruppe = Variant::null();
        };
        hebGruppe = Variant::null();
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            const QString ik1 = zelle(m_positionen, r, 23);
            const QString ik2 = zelle(m_positionen, r, 24);
            bool neuesHEB = r == 1;
            // A HEB group ends when either number changes. If both numbers of the current group
            // are empty, the next line starts a new group anyway. Example: rows (A,K), (A,K),
            // (empty), (empty) give three groups: rows 1 and 2 together, then rows 3 and 4 each
            // alone.
            if (mitHEB() && (ik1 != hebamme || ik2 != krankenhaus || (hebamme.isEmpty() && krankenhaus.isEmpty())))
                neuesHEB = true;
            if (neuesHEB) {
                hebSchließen();
                hebamme = ik1;
                krankenhaus = ik2;
                if (mitHEB())
                    hebGruppe = S::Gruppe({S::Segment(
                        QStringLiteral("HEB"), QStringLiteral("HEB07"), 3, {{2, hebamme}, {3, krankenhaus}})});
            }
            // One HEL group per service date: a line without a date no longer takes the
            // later lines of its HEB group.
            const QString d = zelle(m_positionen, r, 1);
            // A new HEB needs its own HEL even if the date stays the same. Otherwise rows are
            // compared with the previous one and not sorted: the dates 20240503, 20240503,
            // 20240504, 20240503 under one HEB give three HEL groups, the last repeating the first
            // date.
            if (neuesHEB || d != datum) {
                helSchließen();
                datum = d;
                helGruppe = S::Gruppe({S::Segment(QStringLiteral("HEL"), QStringLiteral("6HEL06"), 2, {{2, datum}})});
                zeilen = S::Gruppe({});
                offen = true;
            }
            QList<std::pair<int, QString>> w;
            // Column 1 is left out because the date is carried by the HEL segment. Columns 2 to 19
            // go into the elements of the same number, the reverse of the loop in
            // FormfelderFüllen.
            for (int c = 2; c <= 19; ++c)
                w.append({c, zelle(m_positionen, r, c)});
            S::Anhängen(zeilen, S::Segment(QStringLiteral("EHB"), QStringLiteral("6EHB06"), 19, w));
            // A text made up of blanks writes no TXT segment; any other text is written as it
            // stands in the cell, with its outer blanks.
            if (!zelle(m_positionen, r, 20).trimmed().isEmpty())
                S::Anhängen(zeilen,
                    S::Segment(QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, zelle(m_positionen, r, 20)}}));
            // The tax amount decides. A line that has a rate or mark in column 21 but no amount in
            // column 22 gets no MWS segment.
            if (!zelle(m_positionen, r, 22).isEmpty())
                S::Anhängen(zeilen, mwsSegment(zelle(m_positionen, r, 21), zelle(m_positionen, r, 22)));
        }
        // The loop closes a group only when the next one begins, so the last group is still open
        // here and its lines would be missing without this call. With an empty grid nothing is
        // open and no group is written.
        hebSchließen();

        // The combo box is the source for the key, so the hidden field is brought up to date
        // before it is read into element 6 below.
        setzen(f("txtZHB", 4), schlüssel(QStringLiteral("cmbSchlüsselGeburtsdatum")));
        const bool alt = Variante() == QLatin1String("SLLA06F");
        QList<std::pair<int, QString>> zhb {{3, text(f("txtZHB", 2))},
            {4, text(f("txtZHB", 3))},
            {6, text(f("txtZHB", 4))},
            {7, text(f("txtZHB", 5))},
            {8, text(f("txtZHB", 6))},
            {9, text(f("txtZHB", 7))},
            {10, text(f("txtZHB", 8))}};
        if (alt)
            zhb << std::pair {2, text(f("txtZHB", 0))} << std::pair {5, text(f("txtZHB", 1))};
        S::Anhängen(liste,
            S::Segment(QStringLiteral("ZHB"), alt ? QStringLiteral("6ZHB06") : QStringLiteral("6ZHB07"), 10, zhb));
        // Diagnoses are appended by the base class from their own grid, after the case data and
        // before the approval.
        diagnosenAnhängen(liste, m_dia);
        // The kind must be fetched from the combo box first, since the condition below and element
        // 4 both read this field.
        setzen(f("txtSKZ", 2), schlüssel(QStringLiteral("cmbArtGenehmigung")));
        // An approval is written as soon as one of its fields is filled. A dialog started to
        // create a message presets the kind, so there the kind alone writes nothing; a typed mark
        // or date is written all the same (requiring all three would drop them unnoticed).
        const bool kennzeichenOderDatum = !text(f("txtSKZ", 0)).isEmpty() || !text(f("txtSKZ", 1)).isEmpty();
        if (kennzeichenOderDatum
            || (framework::dialog::kalVORITesDialog::StartModus != 2 && !text(f("txtSKZ", 2)).isEmpty()))
            S::Anhängen(liste,
                S::Segment(QStringLiteral("SKZ"),
                    QStringLiteral("6SKZ"),
                    4,
                    {{2, text(f("txtSKZ", 0))}, {3, text(f("txtSKZ", 1))}, {4, text(f("txtSKZ", 2))}}));
        // The total is taken from txtBES_0 as it stands; it is not recalculated from the lines
        // here.
        S::Anhängen(liste,
            S::Segment(QStringLiteral("BES"), QStringLiteral("6BES5"), 7, {{2, text(QStringLiteral("txtBES_0"))}}));
        return liste;
    }

    // Brings the chosen row into the input fields. The base covers the columns described in the
    // characteristics; tax, midwife and hospital lie beyond them in columns 21 to 24 and are
    // copied here.
    void PositionÄndern() override
    {
        ZeilenFormular::PositionÄndern();
        const int zeile = PositionZeile;
        setzen(f("txtMWS", 0), zelle(m_positionen, zeile, 21));
        // The value of column 21 goes into both txtMWS_0 and the visible rate field. Before
        // version 16 it is a key instead, which also has to be selected in the combo box.
        setzen(QStringLiteral("txtMWSSatz"), zelle(m_positionen, zeile, 21));
        setzen(f("txtMWS", 1), zelle(m_positionen, zeile, 22));
        if (Formatversion < 16)
            auswählen(QStringLiteral("cmbMWST"), zelle(m_positionen, zeile, 21));
        setzen(f("txtHEB", 0), zelle(m_positionen, zeile, 23));
        setzen(f("txtHEB", 1), zelle(m_positionen, zeile, 24));
        steuer<Frame>(QStringLiteral("frmHEL"))
            ->setCaption(QStringLiteral("Hebammen-Leistung (HEL) Zeile:") + QString::number(zeile));
    }

    // Adds the tax amounts of column 22 to the total computed by the base. Example: a base total
    // of 100.00 with tax amounts 19.00 and an empty cell gives 119.00.
    void GesamtsummeBerechnen() override
    {
        // Must run each time before the field is read back. It puts the total without tax into the
        // field again; otherwise a second call would add the tax to a sum that already contains
        // it.
        ZeilenFormular::GesamtsummeBerechnen();
        double summe = zahl(text(QStringLiteral("txtGesamtsummeGrid")));
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            bool b = false;
            // An empty or unreadable cell leaves b false and adds nothing.
            const double s = zahl(zelle(m_positionen, r, 22), &b);
            if (b)
                summe += s;
        }
        setzen(QStringLiteral("txtGesamtsummeGrid"), betrag(summe));
    }

protected:
    // Returning false refuses the line. The check reads the underlying date field txtHEL_0, not
    // the display field.
    bool PositionPrüfen() override
    {
        if (text(f("txtHEL", 0)).isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Leistungsdatum ist zu füllen!"));
            return false;
        }
        // Before version 16 the tax mark is chosen in the combo box. It is copied here so that
        // PositionGenommen finds it in txtMWS_0 and can store it in column 21.
        if (Formatversion < 16)
            setzen(f("txtMWS", 0), schlüssel(QStringLiteral("cmbMWST")));
        return true;
    }
    // Stores the values the base's column list doesn't know, then empties their input fields so
    // that the next line doesn't take over the tax or the numbers of this one.
    void PositionGenommen(int zeile, bool) override
    {
        // GridZelleSetzen expects the column before the row, while zelle takes the row before the
        // column. Swapping them would write to a different cell.
        D::GridZelleSetzen(m_positionen, 21, zeile, text(f("txtMWS", 0)));
        D::GridZelleSetzen(m_positionen, 22, zeile, text(f("txtMWS", 1)));
        for (const QString& n : {f("txtMWS", 0), f("txtMWS", 1), QStringLiteral("txtMWSSatz")})
            setzen(n, QString());
        if (mitHEB()) {
            D::GridZelleSetzen(m_positionen, 23, zeile, text(f("txtHEB", 0)));
            D::GridZelleSetzen(m_positionen, 24, zeile, text(f("txtHEB", 1)));
            setzen(f("txtHEB", 0), QString());
            setzen(f("txtHEB", 1), QString());
        }
        if (Formatversion < 16)
            auswählen(QStringLiteral("cmbMWST"), QString());
    }
    // Adapts the controls to the variant and format version, which decide together: a control can
    // depend on one of them or on both.
    void NachInitialisieren() override
    {
        const bool v07 = Variante() == QLatin1String("SLLA07F");
        sichtbar({QStringLiteral("cmbArtGenehmigung"), QStringLiteral("lblArtGenehmigung")}, !v07);
        // For SLLA07F the field for the Pharmazentralnummer takes 7 characters, one fewer than the
        // width of 8 given in the column list.
        feld(f("txtEHB", 5))->setMaxLength(v07 ? 7 : 8);
        sichtbar({f("txtZHB", 0), f("txtZHB", 1), QStringLiteral("lblZHB_0"), QStringLiteral("lblZHB_1")}, v07);
        // Rate field and combo box for the tax exclude each other: exactly one of them is shown.
        // The rate needs version 16 or later and a variant other than SLLA07F.
        const bool satz = !v07 && Formatversion > 15;
        sichtbar({QStringLiteral("cmbMWST"), QStringLiteral("lblMWST")}, !satz);
        sichtbar({QStringLiteral("txtMWSSatz"), QStringLiteral("lblMWSSatz")}, satz);
        sichtbar({QStringLiteral("frmHEB")}, mitHEB());
        // The main form's original invoice is asked for from version 18 on.
        if (!v07)
            if (auto* h = V::Hauptform(); h && h->fenster())
                if (auto* uri = h->fenster()->findChild<QWidget*>(QStringLiteral("frmURI")))
                    uri->setVisible(Formatversion > 17);
    }
    // Creates the grid with this form's full set of columns. The order of the headings fixes the
    // numbers used throughout the class: 1 to 19 come from the characteristics, 20 is the text, 21
    // and 22 the tax, 23 and 24 midwife and hospital. A further column in the characteristics
    // would shift the last five.
    void GitterEinrichten() override
    {
        ZeilenFormular::GitterEinrichten();
        QStringList titel;
        for (const Positionsspalte& sp : m_merkmale.spalten)
            titel << sp.titel;
        titel << QStringLiteral("Text")
              << (Formatversion >= 16 ? QStringLiteral("Satz Mehrwst.") : QStringLiteral("Kennz. Mehrwst."))
              << QStringLiteral("Betrag Mehrwst.");
        if (Formatversion >= 7)
            titel << QStringLiteral("IK Hebamme") << QStringLiteral("IK Krankenhaus");
        gitterAnlegen(m_positionen, titel);
        // For start message number 0 the second entry is preselected, provided the list has more
        // than one; otherwise the first. This preset is why FormfelderAuslesen doesn't take the
        // kind of approval alone as input when a message is being created.
        if (auto* c = liste(QStringLiteral("cmbArtGenehmigung")))
            c->setListIndex(
                framework::message::KALVORITesDialogNachricht::StartNachrichtNummer == 0 && c->ListCount() > 1 ? 1 : 0);
    }
    // Pairs each key table with the combo box it belongs to. The country table appears twice
    // because departure and destination have separate boxes. The name of the billing code table
    // must agree with codeTabelle in merkmaleF.
    QList<std::pair<QString, QString>> Schlüssellisten() const override
    {
        return {{QStringLiteral("KTS302_GEBURTSDATUM"), QStringLiteral("cmbSchlüsselGeburtsdatum")},
            {QStringLiteral("302_ABRECHNUNGSCODE_F"), QStringLiteral("cmbAbrechnungsCode")},
            {QStringLiteral("302_TARIFBEREICH"), QStringLiteral("cmbTarifKennzeichen")},
            {QStringLiteral("302_MWS"), QStringLiteral("cmbMWST")},
            {QStringLiteral("ALLE_LÄNDERKENNZEICHEN"), QStringLiteral("cmbLKZAbfahrt")},
            {QStringLiteral("ALLE_LÄNDERKENNZEICHEN"), QStringLiteral("cmbLKZZielort")},
            {QStringLiteral("302_ART_GENEHMIGUNG"), QStringLiteral("cmbArtGenehmigung")}};
    }
    // Adds this form's own fields to those of the base. Display fields are named in addition to
    // the fields behind them, as they are separate controls with their own content.
    QStringList LeereFelder() const override
    {
        QStringList l = ZeilenFormular::LeereFelder();
        for (int i = 0; i <= 8; ++i)
            l << f("txtZHB", i);
        for (int i = 0; i <= 2; ++i)
            l << f("txtSKZ", i);
        l << f("txtMWS", 0) << f("txtMWS", 1) << QStringLiteral("txtMWSSatz") << f("txtHEB", 0) << f("txtHEB", 1)
          << QStringLiteral("txtGeburtsdatumKindAnzeige") << QStringLiteral("txtUhrzeitGeburtAnzeige")
          << QStringLiteral("txtAnordnungsDatumAnzeige") << QStringLiteral("txtGenehmigungsDatumAnzeige");
        return l;
    }
    // Links a segment tag to the page and the controls that belong to it. The number is 0 for
    // segments on the first page and 1 for the second, matching the frames built in the
    // constructor.
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int version) const override
    {
        auto k = ZeilenFormular::Fehlerkarte(version);
        // The grid comes first, followed by the controls for elements 2 to 19 in order, so the
        // list has 19 entries.
        QStringList ehb {QStringLiteral("grdPositionsnummern")};
        for (int e = 2; e <= 19; ++e)
            ehb << ehbSteuer(e);
        k.insert(QStringLiteral("EHB"), {0, ehb});
        k.insert(QStringLiteral("HEL"),
            {0, {QStringLiteral("grdPositionsnummern"), QStringLiteral("txtDatumLeistungAnzeige")}});
        k.insert(QStringLiteral("HEB"), {0, {QStringLiteral("grdPositionsnummern"), f("txtHEB", 0), f("txtHEB", 1)}});
        k.insert(QStringLiteral("MWS"),
            {0,
                {QStringLiteral("grdPositionsnummern"),
                    version >= 16 ? QStringLiteral("txtMWSSatz") : QStringLiteral("cmbMWST"),
                    f("txtMWS", 1)}});
        // Listed by element number from 2 to 10, not by field index: txtZHB_1 stands fourth
        // because it is element 5. The order matches the table in ebeneEinsLesen.
        k.insert(QStringLiteral("ZHB"),
            {1,
                {f("txtZHB", 0),
                    f("txtZHB", 2),
                    f("txtZHB", 3),
                    f("txtZHB", 1),
                    QStringLiteral("cmbSchlüsselGeburtsdatum"),
                    QStringLiteral("txtGeburtsdatumKindAnzeige"),
                    QStringLiteral("txtUhrzeitGeburtAnzeige"),
                    QStringLiteral("txtAnordnungsDatumAnzeige"),
                    f("txtZHB", 8)}});
        k.insert(QStringLiteral("SKZ"),
            {1, {f("txtSKZ", 0), QStringLiteral("txtGenehmigungsDatumAnzeige"), QStringLiteral("cmbArtGenehmigung")}});
        return k;
    }
    QStringList rahmenNamen() const override
    {
        return ZeilenFormular::rahmenNamen() << QStringLiteral("frmHEL") << QStringLiteral("frmHEB")
                                             << QStringLiteral("frmMWS") << QStringLiteral("frmZHB");
    }

private:
    /// From version 07 the lines stand under their midwife and hospital (HEB).
    bool mitHEB() const { return Formatversion >= 7; }
    /// The control of an EHB element: element e is column e.
    QString ehbSteuer(int element) const { return elementSteuer(element + 1); }

    // Reads one segment of the case data; FormfelderFüllen calls it for each segment at depth 1.
    // Unknown tags are passed over without a message.
    void ebeneEinsLesen(const Variant& s)
    {
        const QString tag = S::Tag(s);
        if (tag == QLatin1String("ZHB")) {
            // Position i names the element that belongs to field txtZHB_i. The order differs
            // because both IK fields come first on the form: txtZHB_1 reads element 5, while
            // txtZHB_2 reads element 3. FormfelderAuslesen uses the same assignment, so both must
            // be changed together.
            const int element[] = {2, 5, 3, 4, 6, 7, 8, 9, 10};
            for (int i = 0; i <= 8; ++i)
                setzen(f("txtZHB", i), S::Text(s, element[i]));
            // The loop has filled the fields behind the controls. The combo box and the display
            // fields need the same elements again, as a selected key or in readable form.
            auswählen(QStringLiteral("cmbSchlüsselGeburtsdatum"), S::Text(s, 6));
            setzen(QStringLiteral("txtGeburtsdatumKindAnzeige"), S::Anzeigedatum(S::Text(s, 7)));
            setzen(QStringLiteral("txtUhrzeitGeburtAnzeige"),
                D::DatumAnzeigeFormatieren(S::Text(s, 8), QStringLiteral("HHMM")));
            setzen(QStringLiteral("txtAnordnungsDatumAnzeige"), S::Anzeigedatum(S::Text(s, 9)));
        } else if (tag == QLatin1String("DIA")) {
            diagnoseLesen(s);
        } else if (tag == QLatin1String("SKZ")) {
            kostenzusageLesen(s);
        } else if (tag == QLatin1String("BES")) {
            // The total from the message is shown in two places, but FormfelderAuslesen writes
            // back the one in txtBES_0.
            setzen(QStringLiteral("txtBES_0"), S::Text(s, 2));
            setzen(QStringLiteral("txtInfo_4"), S::Text(s, 2));
        }
    }
};

} // namespace

// The way to this form from outside, since the class itself is local to this file. Each call
// creates a new form without a parent, so the caller has to take care of its lifetime.
SatzFormular* FormularF()
{
    return new FrmSLLA06F();
}

} // namespace otherprov
