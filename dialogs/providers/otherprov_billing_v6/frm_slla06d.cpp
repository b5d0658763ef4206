// SPDX-License-Identifier: GPL-3.0-or-later
// Record form D: household help ("Haushaltshilfe").
#include "dialogs/providers/otherprov_billing_v6/satz_formular.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace otherprov
{

namespace S = section302::Segmente;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
using Modul = section302::KALVORITesDialogNachricht302;
using platform::ui::Frame;
using platform::ui::TextBox;

namespace
{

// Builds the name of an indexed control. Names are the only link between the layout and the later
// reads and writes, so an index changed in the constructor must change in the other methods too.
QString f(const char* basis, int i)
{
    return Feldname(basis, i);
}

// Keeps the entered data in grids, not in the text boxes, which hold just the row being edited. In
// the position grid, column 0 is the row number, columns 1 to 4 are the ESH values, 5 to 9 the EHH
// values and 10 the text. Each row can also own a list of ELP segments, and each certificate row a
// list of DIA segments; these live in two side lists and are shown in small grids for the selected
// row. FormfelderFüllen turns the message into this state, and FormfelderAuslesen turns it back
// into segments.
class FrmSLLA06D final : public SatzFormular
{
public:
    // Creates the two pages in the order in which Fehlerkarte numbers them, 0 for the positions
    // and 1 for the certificate. The sub-grid members must be set up here before a click handler
    // or a hook uses them.
    FrmSLLA06D()
        : SatzFormular(QStringLiteral("D"), QStringLiteral("Daten Haushaltshilfe ("))
    {
        QWidget* s0 = seite(QStringLiteral("&Positionsnummern"));
        Frame* pos = rahmen(s0, QStringLiteral("frmPositionen"), QStringLiteral("Positionen"), 0, 0, 1, 3);
        positionenEinrichten(pos, 0, 0);
        // Selecting another position must redraw the ELP grid, since it shows the list of one row
        // at a time.
        connect(m_positionen, &platform::ui::Grid::Click, this, [this] { elpZeigen(); });
        Frame* esh = rahmen(s0, QStringLiteral("frmESH"), QStringLiteral("Informationen zum Einsatz (ESH)"), 1, 0);
        // Each date or time has two fields: a display field for the user and a raw one, here
        // txtESH 0, whose content goes into the grid and the segment. Code that sets or clears one
        // has to take care of the other.
        datumsfeld(esh,
            QStringLiteral("txtEinsatzDatumAnzeige"),
            f("txtESH", 0),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Datum"),
            0,
            0);
        datumsfeld(esh,
            QStringLiteral("txtUhrzeitBeginnAnzeige"),
            f("txtESH", 1),
            QStringLiteral("hhmm"),
            QStringLiteral("Uhrzeit Beginn"),
            0,
            1);
        datumsfeld(esh,
            QStringLiteral("txtUhrzeitEndeAnzeige"),
            f("txtESH", 2),
            QStringLiteral("hhmm"),
            QStringLiteral("Uhrzeit Ende"),
            0,
            2);
        eingabe(esh, f("txtESH", 3), QStringLiteral("Dauer"), 4, 0, 3);
        Frame* ehh = rahmen(
            s0, QStringLiteral("frmEHH"), QStringLiteral("Einzelfallnachweis Haushaltshilfe (EHH)"), 1, 1, 1, 2);
        // These two hidden fields carry the billing code and the tariff code. PositionÜbernehmen
        // fills them from the combo boxes just before the row is written, so they can be copied
        // like ordinary columns.
        versteckt(ehh, f("txtEHH", 0), 2);
        versteckt(ehh, f("txtEHH", 1), 5);
        auswahl(ehh, QStringLiteral("cmbAbrechnungsCode"), QStringLiteral("Abrechnungscode"), 0, 0);
        auswahl(ehh, QStringLiteral("cmbTarifkennzeichen"), QStringLiteral("Tarifkennzeichen"), 0, 1);
        eingabe(ehh, QStringLiteral("txtSonderTarif"), QStringLiteral("Sondertarif"), 3, 0, 2);
        eingabe(ehh, f("txtEHH", 2), QStringLiteral("Positionsnummer"), 10, 1, 0);
        eingabe(ehh, f("txtEHH", 3), QStringLiteral("Anzahl / Menge"), 8, 1, 1);
        eingabe(ehh, f("txtEHH", 4), QStringLiteral("Einzelbetrag"), 14, 1, 2);
        Frame* txt = rahmen(s0, QStringLiteral("frmTXT"), QStringLiteral("Text (TXT)"), 2, 0);
        eingabe(txt, f("txtTXT", 0), QStringLiteral("Text"), 70, 0, 0);
        pauschalenAufbauen(s0, m_elp, QStringLiteral("Unterschiedliche Leistung je Pauschale(ELP)"), 2, 1, 2);

        QWidget* s1 = seite(QStringLiteral("&Bescheinigung"));
        Frame* zhh = rahmen(s1,
            QStringLiteral("frmZHH"),
            QStringLiteral("Zusatzinfo Bescheinigung für Haushaltshilfe (ZHH)"),
            0,
            0,
            1,
            2);
        m_zhh.grid = gitter(zhh, QStringLiteral("grdZHH"), 0, 0, 4);
        connect(m_zhh.grid, &platform::ui::Grid::Click, this, [this] { diaZeigen(); });
        eingabe(zhh, f("txtZHH", 0), QStringLiteral("Betriebsstättennummer"), 9, 1, 0);
        eingabe(zhh, f("txtZHH", 1), QStringLiteral("Vertragsarzt"), 9, 1, 1);
        datumsfeld(zhh,
            QStringLiteral("txtBescheinigungsdatumAnzeige"),
            f("txtZHH", 2),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Bescheiningungsdatum"),
            1,
            2);
        auswahl(zhh, QStringLiteral("cmbSonstiges"), QStringLiteral("Unfallkennzeichen"), 2, 0);
        auswahl(zhh, QStringLiteral("cmbBVG"), QStringLiteral("BVG/Sonstiges"), 2, 1);
        auswahl(zhh, QStringLiteral("cmbVerordnungsBesonderheit"), QStringLiteral("Verordnungsbesonderheiten"), 2, 2);
        // Hidden carriers for the three combo boxes above; VorUntergitter writes their codes here.
        for (int i = 3; i <= 5; ++i)
            versteckt(zhh, f("txtZHH", i), 1);
        // Field i belongs to grid column i + 1, because column 0 is not a data column: txtZHH 0
        // goes to column 1 and txtZHH 5 to column 6. FormfelderFüllen and FormfelderAuslesen count
        // on the same six columns.
        for (int i = 0; i <= 5; ++i)
            m_zhh.spalten.append({i + 1, f("txtZHH", i)});
        m_zhh.schlüsselFeld = f("txtZHH", 0);
        untergitterKnöpfe(zhh, m_zhh, QStringLiteral("ZHH"), 7);
        diagnosenAufbauen(s1, m_dia, 1, 0, 1);
        kostenzusagenAufbauen(s1, m_skz, 1, 1);
        betragssummeAufbauen(s1, 2, 0);
        for (int i : {3, 4})
            betragsfeld(f("txtEHH", i));
        betragsfeld(f("txtELP", 1));
        sichtbar({f("txtInfo", 5), f("lblInfo", 5)}, false);
    }

    // Presets for a new record. The total starts as a readable amount, not as an empty text, since
    // FormfelderAuslesen writes the BES segment in every case.
    void AnlegenWerte(const QString& sLE) override
    {
        setzen(f("txtZHH", 0), QStringLiteral("999999999"));
        setzen(f("txtBES", 0), QStringLiteral("0,00"));
        for (int i = 0; i <= 5; ++i)
            setzen(f("txtInfo", i), QString());
        anbieterVorgaben(sLE, QStringLiteral("cmbTarifkennzeichen"), QStringLiteral("txtSonderTarif"));
    }

    // Walks the segments in message order and remembers the current position row and certificate
    // row, because TXT, ELP and DIA carry no row number and belong to whatever came before them.
    // The side lists are only appended to here; VarianteEinrichten is what empties them.
    void FormfelderFüllen(Variant& mvSegmente) override
    {
        QList<QString> einsatz;
        bool einsatzOhneLeistung = false;
        int zeile = 0;
        int zhhZeile = 0;
        durchlaufen(mvSegmente, [&](const Variant& s, int tiefe) {
            const QString tag = S::Tag(s);
            if (tag == QLatin1String("ESH")) {
                // An ESH opens a row at once, so an assignment without any service is still
                // visible. Its four values are also kept in einsatz for further services; segment
                // field c + 1 goes to column c, so fields 2 to 5 fill columns 1 to 4.
                zeile = nächsteZeile(m_positionen);
                einsatz.clear();
                for (int c = 1; c <= 4; ++c) {
                    einsatz << S::Text(s, c + 1);
                    zelle(m_positionen, zeile, c, einsatz.last());
                }
                einsatzOhneLeistung = true;
            } else if (tag == QLatin1String("EHH")) {
                // The first EHH after an ESH completes the row the ESH has opened; each further
                // one gets a row of its own with the assignment values repeated. ESH, EHH, EHH
                // therefore gives two rows with equal columns 1 to 4. If no ESH came first,
                // einsatz is empty and those columns are not written.
                if (!einsatzOhneLeistung) {
                    zeile = nächsteZeile(m_positionen);
                    for (int c = 1; c <= 4 && c <= einsatz.size(); ++c)
                        zelle(m_positionen, zeile, c, einsatz[c - 1]);
                }
                einsatzOhneLeistung = false;
                // Segment fields 2 to 6 fill columns 5 to 9.
                for (int c = 5; c <= 9; ++c)
                    zelle(m_positionen, zeile, c, S::Text(s, c - 3));
                // Row n uses list entry n - 1, so the list is padded with empty entries until that
                // index exists.
                while (m_elpListen.size() < zeile)
                    m_elpListen.append(QList<Variant> {});
                // The billing code of the first service, whether or not an assignment precedes it.
                if (section302::ErsterAbrechnungsCode.isEmpty())
                    section302::ErsterAbrechnungsCode = S::Text(s, 2);
            } else if (tag == QLatin1String("TXT") && zeile > 0) {
                // The row keeps one text, so a second TXT for the same service replaces the first.
                // A TXT ahead of any position is ignored, as zeile is still 0.
                zelle(m_positionen, zeile, 10, S::Text(s, 2));
            } else if (tag == QLatin1String("ELP") && zeile > 0) {
                while (m_elpListen.size() < zeile)
                    m_elpListen.append(QList<Variant> {});
                // The whole segment is stored, not just its texts, so that FormfelderAuslesen can
                // append it again as it is.
                m_elpListen[zeile - 1].append(s);
            } else if (tag == QLatin1String("ZHH") && tiefe >= 2) {
                // The matching diagnosis list is created together with the row. The DIA branch
                // relies on this when it indexes with zhhZeile - 1 without a check of its own.
                zhhZeile = nächsteZeile(m_zhh.grid);
                for (int c = 1; c <= 6; ++c)
                    zelle(m_zhh.grid, zhhZeile, c, S::Text(s, c + 1));
                while (m_diaListen.size() < zhhZeile)
                    m_diaListen.append(QList<Variant> {});
            } else if (tag == QLatin1String("DIA") && tiefe >= 2 && zhhZeile > 0) {
                m_diaListen[zhhZeile - 1].append(s);
            } else if (tag == QLatin1String("SKZ")) {
                const int r = nächsteZeile(m_skz.grid);
                for (int c = 1; c <= 3; ++c)
                    zelle(m_skz.grid, r, c, S::Text(s, c + 1));
            } else if (tag == QLatin1String("BES") && tiefe == 1) {
                // The amount is shown twice, in the editable total and in the info line. Only
                // txtBES 0 is read back.
                setzen(f("txtBES", 0), S::Text(s, 2));
                setzen(f("txtInfo", 4), S::Text(s, 2));
                setzen(f("txtInfo", 5), QString());
            }
        });
        m_positionen->setTextMatrix(0, 0, QStringLiteral("Nr"));
        // Row 1 is selected in both grids before the side lists are drawn, because elpZeigen and
        // diaZeigen ask the grid for its current row.
        m_positionen->setRow(1);
        m_zhh.grid->setRow(1);
        elpZeigen();
        diaZeigen();
        GesamtsummeBerechnen();
    }

    // Builds a nested list: first the group of assignments with their services, then the group of
    // certificates with their diagnoses, then the SKZ segments and last BES. The nesting matters
    // when reading back, since FormfelderFüllen accepts ZHH and DIA only from depth 2 and BES only
    // at depth 1.
    Variant FormfelderAuslesen() override
    {
        Variant einsätze = S::Gruppe({});
        QString letzter;
        bool erster = true;
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            const QString datum = zelle(m_positionen, r, 1);
            const QString beginn = zelle(m_positionen, r, 2);
            // A date alone does not produce an ESH; a start, an end or a duration must be there as
            // well.
            const bool angaben
                = !beginn.isEmpty() || !zelle(m_positionen, r, 3).isEmpty() || !zelle(m_positionen, r, 4).isEmpty();
            // One assignment per date and start time: rows of one date but another start time
            // used to share the first row's assignment.
            const QString schlüssel = datum + QLatin1Char('-') + beginn;
            // The key is compared with the last written one only, so equal rows share an ESH just
            // when they follow each other. For one date with the start times 0800, 0800, 1400 two
            // ESH segments result, before the first and the third service; the order 0800, 1400,
            // 0800 gives three. End and duration come from the row that triggers the segment.
            if (!datum.isEmpty() && angaben && (erster || schlüssel != letzter)) {
                QList<std::pair<int, QString>> w;
                for (int c = 1; c <= 4; ++c)
                    w.append({c + 1, zelle(m_positionen, r, c)});
                S::Anhängen(einsätze, S::Segment(QStringLiteral("ESH"), QStringLiteral("6ESH06"), 5, w));
                letzter = schlüssel;
                erster = false;
            }
            QList<std::pair<int, QString>> w;
            for (int c = 5; c <= 9; ++c)
                w.append({c - 3, zelle(m_positionen, r, c)});
            // Every position row yields its own group that starts with the EHH, so its TXT and ELP
            // segments stay behind the service they belong to. Columns 5 to 9 return to fields 2
            // to 6.
            Variant gruppe = S::Gruppe({S::Segment(QStringLiteral("EHH"), QStringLiteral("6EHH06"), 6, w)});
            if (!zelle(m_positionen, r, 10).trimmed().isEmpty())
                S::Anhängen(gruppe,
                    S::Segment(QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, zelle(m_positionen, r, 10)}}));
            // QList::value gives an empty list for an index past the end, so a row without an ELP
            // entry needs no check.
            for (const Variant& e : m_elpListen.value(r - 1))
                S::Anhängen(gruppe, e);
            S::Anhängen(einsätze, gruppe);
        }
        Variant bescheinigungen = S::Gruppe({});
        for (int r = 1; r < m_zhh.grid->Rows(); ++r) {
            QList<std::pair<int, QString>> w;
            bool gefüllt = false;
            for (int c = 1; c <= 6; ++c) {
                w.append({c + 1, zelle(m_zhh.grid, r, c)});
                // One non-empty cell is enough for the certificate to be written; a wholly blank
                // row gives no ZHH.
                gefüllt = gefüllt || !zelle(m_zhh.grid, r, c).isEmpty();
            }
            if (gefüllt)
                S::Anhängen(bescheinigungen, S::Segment(QStringLiteral("ZHH"), QStringLiteral("6ZHH06"), 7, w));
            // Diagnoses without a key in field 2 are left out.
            for (const Variant& e : m_diaListen.value(r - 1))
                if (!S::Text(e, 2).isEmpty())
                    S::Anhängen(bescheinigungen, e);
        }
        Variant liste = S::Gruppe({einsätze, bescheinigungen});
        for (int r = 1; r < m_skz.grid->Rows(); ++r) {
            // A row is skipped only if all three cells are blank; a partly filled approval is
            // still written.
            if (zelle(m_skz.grid, r, 1).isEmpty() && zelle(m_skz.grid, r, 2).isEmpty()
                && zelle(m_skz.grid, r, 3).isEmpty())
                continue;
            S::Anhängen(liste,
                S::Segment(QStringLiteral("SKZ"),
                    QStringLiteral("6SKZ"),
                    4,
                    {{2, zelle(m_skz.grid, r, 1)}, {3, zelle(m_skz.grid, r, 2)}, {4, zelle(m_skz.grid, r, 3)}}));
        }
        S::Anhängen(liste, S::Segment(QStringLiteral("BES"), QStringLiteral("6BES5"), 7, {{2, text(f("txtBES", 0))}}));
        return liste;
    }

    void ObjektÖffnen() override { rahmenSperren(rahmenNamen(), false); }
    void ObjektSchließen() override { rahmenSperren(rahmenNamen(), true); }

    // Moves the edit fields into the grid, either into the row loaded by PositionÄndern or into
    // the one zielZeile picks when PositionZeile is 0. Without a position number it returns before
    // anything has changed, so the user can go on with the same input.
    void PositionÜbernehmen() override
    {
        if (text(f("txtEHH", 2)).isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Positionsnummer ist zu füllen!"));
            return;
        }
        const QString code = schlüssel(QStringLiteral("cmbAbrechnungsCode"));
        // Must come before the column loop below, which copies the hidden fields and not the combo
        // boxes.
        setzen(f("txtEHH", 0), code);
        setzen(
            f("txtEHH", 1), tarifkennzeichen(QStringLiteral("cmbTarifkennzeichen"), QStringLiteral("txtSonderTarif")));
        const int zeile = zielZeile(m_positionen, PositionZeile);
        zelle(m_positionen, zeile, 0, QString::number(zeile));
        // Has to run before the loop, because the loop empties the fields read here.
        lernen(code, text(f("txtEHH", 2)), text(f("txtEHH", 4)), QString(), text(f("txtTXT", 0)));
        for (const Zuordnung& z : spalten()) {
            // This call takes the column before the row, the reverse of zelle. Mixing them up
            // would write to the wrong cell without a compile error, as both are int.
            D::GridZelleSetzen(m_positionen, z.spalte, zeile, text(z.feld));
            setzen(z.feld, QString());
        }
        // The display fields are not among the columns of spalten(), so the loop leaves them
        // filled and they are emptied here.
        for (const char* a : {"txtEinsatzDatumAnzeige", "txtUhrzeitBeginnAnzeige", "txtUhrzeitEndeAnzeige"})
            setzen(QString::fromUtf8(a), QString());
        // A new row needs its own, still empty, ELP entry.
        while (m_elpListen.size() < zeile)
            m_elpListen.append(QList<Variant> {});
        if (auto* r = steuer<Frame>(QStringLiteral("frmESH")))
            r->setCaption(QString());
        // Ends the editing of a row; otherwise the next takeover would be aimed at the same row
        // again.
        PositionZeile = 0;
        GesamtsummeBerechnen();
    }

    // The reverse of PositionÜbernehmen: loads the selected row, or row 1 if no data row is
    // selected, and notes it in PositionZeile. The grid row stays unchanged until the takeover.
    void PositionÄndern() override
    {
        const int zeile = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
        for (const Zuordnung& z : spalten())
            setzen(z.feld, zelle(m_positionen, zeile, z.spalte));
        // The loop has filled only the hidden code fields, so the visible combo boxes and the
        // special tariff must be set from columns 5 and 6 separately.
        auswählen(QStringLiteral("cmbAbrechnungsCode"), zelle(m_positionen, zeile, 5));
        tarifLaden(
            QStringLiteral("cmbTarifkennzeichen"), QStringLiteral("txtSonderTarif"), zelle(m_positionen, zeile, 6));
        setzen(QStringLiteral("txtEinsatzDatumAnzeige"), S::Anzeigedatum(zelle(m_positionen, zeile, 1)));
        setzen(QStringLiteral("txtUhrzeitBeginnAnzeige"),
            D::DatumAnzeigeFormatieren(zelle(m_positionen, zeile, 2), QStringLiteral("HHMM")));
        setzen(QStringLiteral("txtUhrzeitEndeAnzeige"),
            D::DatumAnzeigeFormatieren(zelle(m_positionen, zeile, 3), QStringLiteral("HHMM")));
        // The raw values are written once more after the display fields, so they end up equal to
        // the grid whatever setting the display fields did to them.
        for (int c = 1; c <= 3; ++c)
            setzen(f("txtESH", c - 1), zelle(m_positionen, zeile, c));
        if (auto* r = steuer<Frame>(QStringLiteral("frmESH")))
            r->setCaption(QStringLiteral("Informationen zum Einsatz (ESH) Zeile:") + QString::number(zeile));
        PositionZeile = zeile;
    }

    // Adds price times quantity over all rows, each product rounded to cents before it is added. A
    // quantity that cannot be read counts as 1, while a row with an unreadable price adds nothing:
    // 3 at 2,50 plus an unreadable quantity at 4,00 gives 7,50 + 4,00 = 11,50. The result goes to
    // the total below the grid and not to txtBES 0.
    void GesamtsummeBerechnen() override
    {
        double summe = 0;
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            bool ok = false;
            double anzahl = zahl(zelle(m_positionen, r, 8), &ok);
            if (!ok)
                anzahl = 1;
            bool b = false;
            const double einzel = zahl(zelle(m_positionen, r, 9), &b);
            if (b)
                summe += platform::automation::toDouble(Modul::AufCentRunden(einzel * anzahl));
        }
        setzen(QStringLiteral("txtGesamtsummeGrid"), betrag(summe));
    }

    /// The ELP list of the selected position row in `grdELP`.
    void elpZeigen()
    {
        // Falls back to row 1 when the header or nothing is selected. A row with no entry in the
        // list yet shows an empty grid.
        const int zeile = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
        listeZeigen(m_elp, {QStringLiteral("Positionsnummer"), QStringLiteral("Anzahl")}, m_elpListen.value(zeile - 1));
    }

    /// The diagnoses of the selected certificate row in `grdDIA`.
    void diaZeigen()
    {
        const int zeile = m_zhh.grid->Row() >= 1 ? m_zhh.grid->Row() : 1;
        listeZeigen(m_dia, {QStringLiteral("Schlüssel"), QStringLiteral("Text")}, m_diaListen.value(zeile - 1));
    }

    // Entry n - 1 holds the ELP segments of position row n. It may be shorter than the grid, so
    // read it with value() and pad it before writing by index.
    QList<QList<Variant>> m_elpListen;
    // The same scheme for the DIA segments, counted by the rows of the certificate grid.
    QList<QList<Variant>> m_diaListen;

protected:
    // Brings combo box choices into the hidden fields that stand for grid columns; without this
    // step the row would receive the codes of an earlier choice or none. It returns true in all
    // cases, so no input is refused here.
    bool VorUntergitter(Eingabegitter& g) override
    {
        if (&g == &m_zhh) {
            setzen(f("txtZHH", 3), ersterBuchstabe(QStringLiteral("cmbSonstiges")));
            setzen(f("txtZHH", 4), ersterBuchstabe(QStringLiteral("cmbBVG")));
            setzen(f("txtZHH", 5), schlüssel(QStringLiteral("cmbVerordnungsBesonderheit")));
        } else if (&g == &m_skz) {
            setzen(f("txtSKZ", 2), schlüssel(QStringLiteral("cmbArtGenehmigung")));
        }
        return true;
    }

    // For ELP and DIA the small grid is only a view, so a changed row has to be carried back into
    // the side list of the selected parent row. For ZHH and SKZ the display fields and combo boxes
    // are reset.
    void NachUntergitter(Eingabegitter& g) override
    {
        if (&g == &m_elp) {
            listeNachführen(m_elpListen, m_positionen, m_elp, QStringLiteral("ELP"), QStringLiteral("6ELP06"));
        } else if (&g == &m_dia) {
            listeNachführen(m_diaListen, m_zhh.grid, m_dia, QStringLiteral("DIA"), QStringLiteral("6DIA06"));
        } else if (&g == &m_zhh) {
            setzen(QStringLiteral("txtBescheinigungsdatumAnzeige"), QString());
            for (const char* c : {"cmbSonstiges", "cmbBVG", "cmbVerordnungsBesonderheit"})
                auswählen(QString::fromUtf8(c), QString());
            // Rows() includes the header, so a grid with 4 rows needs 3 lists.
            while (m_diaListen.size() < m_zhh.grid->Rows() - 1)
                m_diaListen.append(QList<Variant> {});
        } else if (&g == &m_skz) {
            setzen(QStringLiteral("txtGenehmigungsDatumAnzeige"), QString());
            auswählen(QStringLiteral("cmbArtGenehmigung"), QString());
        }
    }

    // Removing a certificate must also remove its list entry, or all later diagnoses would move to
    // the wrong certificate. Deleting row 2 of 3 drops index 1, and the former index 2 then fits
    // the row that has moved up. The grid is redrawn afterwards because the selected row may now
    // have another list.
    void NachUntergitterLöschen(Eingabegitter& g, int zeile) override
    {
        if (&g == &m_zhh) {
            // Only the deleted certificate's diagnoses go; the others stay with their rows.
            if (zeile - 1 < m_diaListen.size())
                m_diaListen.removeAt(zeile - 1);
            diaZeigen();
        } else if (&g == &m_elp) {
            listeNachführen(m_elpListen, m_positionen, m_elp, QStringLiteral("ELP"), QStringLiteral("6ELP06"));
        } else if (&g == &m_dia) {
            listeNachführen(m_diaListen, m_zhh.grid, m_dia, QStringLiteral("DIA"), QStringLiteral("6DIA06"));
        }
    }

    QList<std::pair<QString, QString>> Schlüssellisten() const override
    {
        return {{QStringLiteral("302_VERORDNUNGSBESONDERHEIT"), QStringLiteral("cmbVerordnungsBesonderheit")},
            {QStringLiteral("302_ABRECHNUNGSCODE_D"), QStringLiteral("cmbAbrechnungsCode")},
            {QStringLiteral("302_TARIFBEREICH"), QStringLiteral("cmbTarifkennzeichen")},
            {QStringLiteral("KTS_302_BVG"), QStringLiteral("cmbBVG")},
            {QStringLiteral("302_Unfall/BVG/Sonstiges"), QStringLiteral("cmbSonstiges")},
            {QStringLiteral("302_ART_GENEHMIGUNG"), QStringLiteral("cmbArtGenehmigung")}};
    }

    // Empties the side lists, so no ELP or DIA segments of an earlier record remain. The number is
    // taken from the fifth and sixth character of a seven-character name ending in D: SLLA07D
    // gives 7 and hides the kind of approval, SLLA12D gives 12 and shows it. Any other name gives
    // 0, and with 0, 1 to 6 or more than 20 the visibility stays as it is.
    void VarianteEinrichten(const QString& v) override
    {
        m_elpListen.clear();
        m_diaListen.clear();
        const int n = v.endsWith(QLatin1Char('D')) && v.size() == 7 ? v.mid(4, 2).toInt() : 0;
        if (n == 7 || (n >= 8 && n <= 20))
            for (const char* name : {"cmbArtGenehmigung", "lblArtGenehmigung"})
                if (auto* w = findChild<QWidget*>(QString::fromUtf8(name)))
                    w->setVisible(n != 7);
    }

    // The order of the headings fixes the column numbers used throughout the class, starting at 1.
    // Inserting a heading means changing spalten(), Rollen, the sum and both conversion methods as
    // well.
    void GitterEinrichten() override
    {
        gitterAnlegen(m_positionen,
            {QStringLiteral("Datum"),
                QStringLiteral("Uhrzeit Beginn"),
                QStringLiteral("Uhrzeit Ende"),
                QStringLiteral("Dauer"),
                QStringLiteral("Abrechnungscode"),
                QStringLiteral("Tarifkennzeiche"),
                QStringLiteral("Positionsnummer"),
                QStringLiteral("Anzahl"),
                QStringLiteral("Einzelbetrag"),
                QStringLiteral("Text")});
        gitterAnlegen(m_elp.grid, {QStringLiteral("Positionsnummer"), QStringLiteral("Anzahl")});
        gitterAnlegen(m_zhh.grid,
            {QStringLiteral("Betriebsstätte"),
                QStringLiteral("Vertragsarzt"),
                QStringLiteral("Bescheinigungsdatum"),
                QStringLiteral("Unfallkennzeichen"),
                QStringLiteral("BVG/Sonstiges"),
                QStringLiteral("Verordnungsbesonderheiten")});
        gitterAnlegen(m_dia.grid, {QStringLiteral("Schlüssel"), QStringLiteral("Text")});
        gitterAnlegen(m_skz.grid,
            {QStringLiteral("Genehmigungskennz."), QStringLiteral("Datum"), QStringLiteral("Art der Genehmigung")});
        for (Eingabegitter* g : {&m_elp, &m_zhh, &m_dia, &m_skz})
            g->zeile = 0;
        // A new message starts with the first kind of approval of the group.
        if (N::StartNachrichtNummer == 0)
            if (auto* c = liste(QStringLiteral("cmbArtGenehmigung")); c && c->ListCount() > 1)
                c->setListIndex(1);
    }

    // Lists raw and display fields alike, so that no visible date outlives its raw value. The
    // txtInfo fields are missing here, as AnlegenWerte blanks them.
    QStringList LeereFelder() const override
    {
        QStringList l;
        for (int i = 0; i <= 3; ++i)
            l << f("txtESH", i);
        for (int i = 0; i <= 4; ++i)
            l << f("txtEHH", i);
        for (int i = 0; i <= 5; ++i)
            l << f("txtZHH", i);
        for (int i = 0; i <= 2; ++i)
            l << f("txtSKZ", i);
        l << f("txtTXT", 0) << f("txtELP", 0) << f("txtELP", 1) << f("txtDIA", 0) << f("txtDIA", 1) << f("txtBES", 0)
          << QStringLiteral("txtEinsatzDatumAnzeige") << QStringLiteral("txtUhrzeitBeginnAnzeige")
          << QStringLiteral("txtUhrzeitEndeAnzeige") << QStringLiteral("txtBescheinigungsdatumAnzeige")
          << QStringLiteral("txtGenehmigungsDatumAnzeige") << QStringLiteral("txtGesamtsummeGrid");
        return l;
    }

    /// Form D has no co-payment; the split works on the count and the date of the assignment.
    Spaltenrollen Rollen() const override
    {
        // The values are column numbers of the position grid. Column 8 serves as count and as
        // quantity, since this form has a single field for both.
        Spaltenrollen r;
        r.anzahl = 8;
        r.menge = 8;
        r.datum = 1;
        return r;
    }

    // Maps a segment tag to the page number and the controls concerned. Where a grid exists it
    // comes first, and the controls follow in segment order, so for EHH entry 1 is field 2, the
    // billing code. Hidden fields are replaced by the combo box or display field the user can see.
    // BES has no grid and starts with its field.
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int) const override
    {
        return {{QStringLiteral("ESH"),
                    {0,
                        {QStringLiteral("grdPositionsnummern"),
                            QStringLiteral("txtEinsatzDatumAnzeige"),
                            QStringLiteral("txtUhrzeitBeginnAnzeige"),
                            QStringLiteral("txtUhrzeitEndeAnzeige"),
                            f("txtESH", 3)}}},
            {QStringLiteral("EHH"),
                {0,
                    {QStringLiteral("grdPositionsnummern"),
                        QStringLiteral("cmbAbrechnungsCode"),
                        QStringLiteral("cmbTarifkennzeichen"),
                        f("txtEHH", 2),
                        f("txtEHH", 3),
                        f("txtEHH", 4)}}},
            {QStringLiteral("ZHH"),
                {1,
                    {QStringLiteral("grdZHH"),
                        f("txtZHH", 0),
                        f("txtZHH", 1),
                        QStringLiteral("txtBescheinigungsdatumAnzeige"),
                        QStringLiteral("cmbSonstiges"),
                        QStringLiteral("cmbBVG"),
                        QStringLiteral("cmbVerordnungsBesonderheit")}}},
            {QStringLiteral("ELP"), {0, {QStringLiteral("grdELP"), f("txtELP", 0), f("txtELP", 1)}}},
            {QStringLiteral("TXT"), {0, {QStringLiteral("grdPositionsnummern"), f("txtTXT", 0)}}},
            {QStringLiteral("BES"), {1, {f("txtBES", 0)}}},
            {QStringLiteral("SKZ"),
                {1,
                    {QStringLiteral("grdSKZ"),
                        f("txtSKZ", 0),
                        QStringLiteral("txtGenehmigungsDatumAnzeige"),
                        QStringLiteral("cmbArtGenehmigung")}}},
            {QStringLiteral("DIA"), {1, {QStringLiteral("grdDIA"), f("txtDIA", 0), f("txtDIA", 1)}}}};
    }

private:
    // The one mapping between edit fields and position columns, used for writing, clearing and
    // loading a row: txtESH 0 to 3 are columns 1 to 4, txtEHH 0 to 4 are columns 5 to 9, txtTXT 0
    // is column 10.
    static QList<Zuordnung> spalten()
    {
        QList<Zuordnung> z;
        for (int i = 0; i <= 3; ++i)
            z.append({i + 1, f("txtESH", i)});
        for (int i = 0; i <= 4; ++i)
            z.append({i + 5, f("txtEHH", i)});
        z.append({10, f("txtTXT", 0)});
        return z;
    }
    // Everything locked or unlocked together when the record is closed or opened, single buttons
    // included. The frame of the position grid is not in the list.
    static QStringList rahmenNamen()
    {
        return {QStringLiteral("frmESH"),
            QStringLiteral("frmEHH"),
            QStringLiteral("frmTXT"),
            QStringLiteral("frmELP"),
            QStringLiteral("frmZHH"),
            QStringLiteral("frmSKZ"),
            QStringLiteral("frmBES"),
            QStringLiteral("frmDIA"),
            QStringLiteral("cmdPOSÜbernehmen"),
            QStringLiteral("cmdPOSÄndern"),
            QStringLiteral("cmdPOSLöschen"),
            QStringLiteral("cmdGesamtsummeÜbernehmen")};
    }

    // The hooks tell these four apart by address, so they must be passed on by reference and not
    // as copies.
    Eingabegitter m_elp;
    Eingabegitter m_zhh;
    Eingabegitter m_dia;
    Eingabegitter m_skz;
};

} // namespace

// Creates a new form on each call and sets no parent here, so its lifetime is up to the caller.
SatzFormular* FormularD()
{
    return new FrmSLLA06D();
}

} // namespace otherprov
