// SPDX-License-Identifier: GPL-3.0-or-later
// Record form C: home nursing ("Häusliche Krankenpflege").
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

// Every indexed field is named through this helper, when it is created as well as when it is
// looked up, so both ends always build the same string from the same base and index.
QString f(const char* basis, int i)
{
    return Feldname(basis, i);
}

// Form C on two pages: visits and services on the first, prescriptions with diagnoses and
// approvals on the second. FormfelderFüllen flattens the segment tree into grid rows plus lists of
// child records, the input fields edit one row at a time, and WerteLesen with SegmenteBauen turns
// rows and lists back into a tree. Grid column numbers tie these steps together, so a moved column
// has to be moved in all of them.
class FrmSLLA06C final : public SatzFormular
{
public:
    // Creates the controls under the names that the other methods later use to find them; a
    // renamed field also has to change in LeereFelder, Fehlerkarte, spalten() and the key lists.
    // The columns of the grids are set up separately in GitterEinrichten.
    FrmSLLA06C()
        : SatzFormular(QStringLiteral("C"), QStringLiteral("Daten Häusliche Krankenpflege ("))
    {
        // The order of the two pages matters: Fehlerkarte refers to this one as 0 and to the
        // prescription page as 1.
        QWidget* s0 = seite(QStringLiteral("&Positionsnummern"));
        Frame* pos = rahmen(s0, QStringLiteral("frmPositionen"), QStringLiteral("Positionen"), 0, 0, 1, 3);
        positionenEinrichten(pos, 0, 0);
        // ELP records belong to a single position row, so choosing another row has to swap the
        // content of the ELP grid.
        connect(m_positionen, &platform::ui::Grid::Click, this, [this] { elpZeigen(); });
        Frame* esk = rahmen(
            s0, QStringLiteral("frmESK"), QStringLiteral("Informationen zum Einsatz / Hausbesuch (ESK)"), 1, 0);
        // Date and time inputs come in pairs: a display field for the user and the txtESK field
        // with the raw text that goes into the grid and the segment. Only the raw field is listed
        // in spalten().
        datumsfeld(esk,
            QStringLiteral("txtDatumHausbesuchAnzeige"),
            f("txtESK", 0),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Datum"),
            0,
            0);
        datumsfeld(esk,
            QStringLiteral("txtUhrzeitBeginnAnzeige"),
            f("txtESK", 1),
            QStringLiteral("hhmm"),
            QStringLiteral("Uhrzeit Beginn"),
            0,
            1);
        datumsfeld(esk,
            QStringLiteral("txtUhrzeitEndeAnzeige"),
            f("txtESK", 2),
            QStringLiteral("hhmm"),
            QStringLiteral("Uhrzeit Ende"),
            0,
            2);
        eingabe(esk, f("txtESK", 3), QStringLiteral("Dauer (Minuten)"), 4, 0, 3);
        Frame* ehk = rahmen(s0,
            QStringLiteral("frmEHK"),
            QStringLiteral("Einzelfallnachweis Häusliche Krankenpflege (EHK)"),
            1,
            1,
            1,
            2);
        // These two hidden fields stand in for the combo boxes below. PositionÜbernehmen fills
        // them from the selection, so that the copy loop over spalten() can treat code and tariff
        // like plain text fields.
        versteckt(ehk, f("txtEHK", 0), 2);
        versteckt(ehk, f("txtEHK", 1), 5);
        auswahl(ehk, QStringLiteral("cmbAbrechnungsCode"), QStringLiteral("Abrechnungscode"), 0, 0);
        auswahl(ehk, QStringLiteral("cmbTarifkennzeichen"), QStringLiteral("Tarifkennzeichen"), 0, 1);
        eingabe(ehk, QStringLiteral("txtSonderTarif"), QStringLiteral("Sondertarif"), 3, 0, 2);
        eingabe(ehk, f("txtEHK", 2), QStringLiteral("Positionsnummer"), 10, 0, 3);
        eingabe(ehk, f("txtEHK", 3), QStringLiteral("Anzahl/Menge"), 8, 1, 0);
        eingabe(ehk, f("txtEHK", 4), QStringLiteral("Einzelbetrag"), 14, 1, 1);
        eingabe(ehk, f("txtEHK", 5), QStringLiteral("gefahrene KM"), 6, 1, 2);
        eingabe(ehk, f("txtEHK", 6), QStringLiteral("Beschäftigtennr."), 9, 1, 3);
        eingabe(ehk, f("txtEHK", 7), QStringLiteral("Beschäftigtennr.2"), 9, 1, 4);
        Frame* txt = rahmen(s0, QStringLiteral("frmTXT"), QStringLiteral("Text (TXT)"), 2, 0);
        eingabe(txt, f("txtTXT", 0), QStringLiteral("Text"), 70, 0, 0);
        pauschalenAufbauen(s0, m_elp, QStringLiteral("Erbrachte Leistung je Pauschale (ELP)"), 2, 1, 2);

        QWidget* s1 = seite(QStringLiteral("&Verordnung"));
        Frame* zhh = rahmen(s1,
            QStringLiteral("frmZHK"),
            QStringLiteral("Zusatzinfo Verordnung Häusliche Krankenpflege (ZHK)"),
            2,
            0,
            1,
            2);
        m_zhh.grid = gitter(zhh, QStringLiteral("grdZHK"), 0, 0, 4);
        connect(m_zhh.grid, &platform::ui::Grid::Click, this, [this] { diaZeigen(); });
        eingabe(zhh, f("txtZHK", 0), QStringLiteral("Betriebsstättennummer"), 9, 1, 0);
        eingabe(zhh, f("txtZHK", 1), QStringLiteral("Vertragsarztnummer"), 9, 1, 1);
        datumsfeld(zhh,
            QStringLiteral("txtVerordnungsdatumAnzeige"),
            f("txtZHK", 2),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Verordnungsdatum"),
            1,
            2);
        auswahl(zhh, QStringLiteral("cmbSonstiges"), QStringLiteral("Unfallkennzeichen"), 2, 0);
        auswahl(zhh, QStringLiteral("cmbBVG"), QStringLiteral("BVG/Sonstiges"), 2, 1);
        auswahl(zhh, QStringLiteral("cmbVerordnungsBesonderheit"), QStringLiteral("Verordnungsbesonderheiten"), 2, 2);
        // Hidden counterparts of the three combo boxes above; VorUntergitter writes the selection
        // into them.
        for (int i = 3; i <= 5; ++i)
            versteckt(zhh, f("txtZHK", i), 1);
        // Field i belongs to column i + 1, because column 0 is not used for field data. The
        // prescription date, txtZHK 2, therefore lands in column 3, which is where
        // GitterEinrichten puts its heading.
        for (int i = 0; i <= 5; ++i)
            m_zhh.spalten.append({i + 1, f("txtZHK", i)});
        m_zhh.schlüsselFeld = f("txtZHK", 0);
        untergitterKnöpfe(zhh, m_zhh, QStringLiteral("ZHK"), 7);
        diagnosenAufbauen(s1, m_dia, 0, 0, 1);
        kostenzusagenAufbauen(s1, m_skz, 0, 1);
        betragssummeAufbauen(s1, 3, 0);
        // An amount below 1 keeps its leading zero ("0,50"; it was stored as ",50").
        for (int i : {3, 4})
            betragsfeld(f("txtEHK", i));
        betragsfeld(f("txtELP", 1));
        sichtbar({f("txtInfo", 5), f("lblInfo", 5)}, false);
    }

    // Puts starting values into single input fields and leaves the grids alone. The tariff
    // controls are preset from sLE by the shared helper, which gets their names because they are
    // called differently from form to form.
    void AnlegenWerte(const QString& sLE) override
    {
        setzen(f("txtZHK", 0), QStringLiteral("999999999"));
        setzen(f("txtBES", 0), QStringLiteral("0,00"));
        for (int i = 0; i <= 5; ++i)
            setzen(f("txtInfo", i), QString());
        anbieterVorgaben(sLE, QStringLiteral("cmbTarifkennzeichen"), QStringLiteral("txtSonderTarif"));
    }

    // Walks the segment tree twice: once to count the rows, once to fill them. The child lists are
    // only ever appended to here, so they must be empty on entry; VarianteEinrichten clears them.
    // Records of a tag or depth not tested for are skipped.
    void FormfelderFüllen(Variant& mvSegmente) override
    {
        // The rows of both grids made in one insertion each, counted as the pass below makes
        // them: an operation, and a service not following its operation directly.
        int positionen = 0;
        int zuzahlungen = 0;
        // True between an ESK and its first EHK, which share one row. For the sequence ESK, EHK,
        // EHK, ESK, EHK the count goes 1, 1, 2, 3, 3, so three rows are prepared.
        bool vorLeistung = false;
        durchlaufen(mvSegmente, [&](const Variant& s, int tiefe) {
            const QString tag = S::Tag(s);
            if (tag == QLatin1String("ESK") && tiefe == 2) {
                ++positionen;
                vorLeistung = true;
            } else if (tag == QLatin1String("EHK") && tiefe == 3) {
                positionen += !vorLeistung;
                vorLeistung = false;
            } else if (tag == QLatin1String("ZHK") && tiefe <= 2) {
                ++zuzahlungen;
            }
        });
        // The counts fit only while both passes test the same tags and depths; a changed condition
        // in one has to be repeated in the other.
        zeilenVorhalten(m_positionen, positionen);
        zeilenVorhalten(m_zhh.grid, zuzahlungen);
        // Keeps the four visit values of the latest ESK, so that further services of the same
        // visit can repeat them in their own rows.
        QList<QString> einsatz;
        bool einsatzOhneLeistung = false;
        int zeile = 0;
        int zhkZeile = 0;
        durchlaufen(mvSegmente, [&](const Variant& s, int tiefe) {
            const QString tag = S::Tag(s);
            if (tag == QLatin1String("ESK") && tiefe == 2) {
                zeile = nächsteZeile(m_positionen);
                einsatz.clear();
                // Column c holds segment field c + 1, so columns 1 to 4 come from fields 2 to 5.
                // SegmenteBauen uses the same shift in the other direction.
                for (int c = 1; c <= 4; ++c) {
                    einsatz << S::Text(s, c + 1);
                    zelle(m_positionen, zeile, c, einsatz.last());
                }
                einsatzOhneLeistung = true;
            } else if (tag == QLatin1String("EHK") && tiefe == 3) {
                // The first service fills the row its ESK has opened; each further one gets a new
                // row with the visit's values copied in. Without the copy, SegmenteBauen would see
                // a different date and time and start a separate visit. If no ESK came before,
                // einsatz is empty and the size test leaves columns 1 to 4 alone.
                if (!einsatzOhneLeistung) {
                    zeile = nächsteZeile(m_positionen);
                    for (int c = 1; c <= 4 && c <= einsatz.size(); ++c)
                        zelle(m_positionen, zeile, c, einsatz[c - 1]);
                }
                einsatzOhneLeistung = false;
                // Columns 5 to 12 take fields 2 to 9, hence the shift by 3.
                for (int c = 5; c <= 12; ++c)
                    zelle(m_positionen, zeile, c, S::Text(s, c - 3));
                // Gives the row its place in the list: row 3 needs at least three entries and uses
                // index 2. Rows without ELP records get an empty list.
                while (m_elpListen.size() < zeile)
                    m_elpListen.append(QList<Variant> {});
                // This value lives outside the form. It is written only while empty, so the first
                // service that has a code determines it and later ones do not change it.
                if (section302::ErsterAbrechnungsCode.isEmpty())
                    section302::ErsterAbrechnungsCode = S::Text(s, 2);
            } else if (tag == QLatin1String("TXT") && tiefe == 3 && zeile > 0) {
                // zeile still names the row of the latest ESK or EHK, which is how a text finds
                // its service. The test for zeile > 0 drops a text that comes before any row
                // exists.
                zelle(m_positionen, zeile, 13, S::Text(s, 2));
            } else if (tag == QLatin1String("ELP") && tiefe == 3 && zeile > 0) {
                // Repeated here because the current row may have been opened by an ESK alone, in
                // which case no EHK has extended the list yet.
                while (m_elpListen.size() < zeile)
                    m_elpListen.append(QList<Variant> {});
                m_elpListen[zeile - 1].append(s);
            } else if (tag == QLatin1String("ZHK") && tiefe <= 2) {
                // zhkZeile stays on this row until the next ZHK, so the DIA and SKZ records that
                // follow are attached to it. Those coming before any ZHK find it at 0 and are
                // ignored.
                zhkZeile = nächsteZeile(m_zhh.grid);
                for (int c = 1; c <= 6; ++c)
                    zelle(m_zhh.grid, zhkZeile, c, S::Text(s, c + 1));
                // Both lists are extended together, which lets the two branches below index them
                // directly with zhkZeile - 1.
                while (m_diaListen.size() < zhkZeile)
                    m_diaListen.append(QList<Variant> {});
                while (m_skzListen.size() < zhkZeile)
                    m_skzListen.append(QList<Variant> {});
            } else if (tag == QLatin1String("DIA") && tiefe <= 2 && zhkZeile > 0) {
                m_diaListen[zhkZeile - 1].append(s);
            } else if (tag == QLatin1String("SKZ") && tiefe <= 2 && zhkZeile > 0) {
                m_skzListen[zhkZeile - 1].append(s);
            } else if (tag == QLatin1String("BES") && tiefe == 1) {
                setzen(f("txtBES", 0), S::Text(s, 2));
                setzen(f("txtInfo", 4), S::Text(s, 2));
                setzen(f("txtInfo", 5), QString());
            }
        });
        m_positionen->setTextMatrix(0, 0, QStringLiteral("Nr"));
        // Selecting the first data row has to come before elpZeigen and diaZeigen, since both read
        // the selected row to decide whose child records they show.
        m_positionen->setRow(1);
        m_zhh.grid->setRow(1);
        elpZeigen();
        diaZeigen();
        GesamtsummeBerechnen();
    }

    // Reads and builds in one go, through the same two steps as the deferred snapshot below, so
    // that both produce the same structure from the same input.
    Variant FormfelderAuslesen() override { return SegmenteBauen(WerteLesen()); }

    // The returned function owns its copy of the values and calls a static method. It does not
    // capture the form, so later edits in the grids do not change what it yields.
    std::function<Variant()> FormfelderVormerken() override
    {
        // The grids' texts are taken now; the hundreds of positions become segments only when
        // the snapshot is compared against.
        return [werte = WerteLesen()] { return SegmenteBauen(werte); };
    }

    // Opening and closing switch the same list of names, so whatever is unlocked here is locked
    // again by ObjektSchließen.
    void ObjektÖffnen() override { rahmenSperren(rahmenNamen(), false); }
    void ObjektSchließen() override { rahmenSperren(rahmenNamen(), true); }

    // Writes the input fields into a grid row and then empties them. An empty position number
    // stops it before anything has been changed. The target depends on PositionZeile, which
    // PositionÄndern sets to the row being edited and which is 0 otherwise.
    void PositionÜbernehmen() override
    {
        if (text(f("txtEHK", 2)).isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Abrechnungsposition ist zu füllen!"));
            return;
        }
        const QString code = schlüssel(QStringLiteral("cmbAbrechnungsCode"));
        // The combo selections must reach the hidden fields before the loop below, because that
        // loop copies text fields only: txtEHK 0 goes to column 5 and txtEHK 1 to column 6.
        setzen(f("txtEHK", 0), code);
        setzen(
            f("txtEHK", 1), tarifkennzeichen(QStringLiteral("cmbTarifkennzeichen"), QStringLiteral("txtSonderTarif")));
        const int zeile = zielZeile(m_positionen, PositionZeile);
        zelle(m_positionen, zeile, 0, QString::number(zeile));
        // Has to run before the loop, which clears the fields read here.
        lernen(code, text(f("txtEHK", 2)), text(f("txtEHK", 4)), QString(), text(f("txtTXT", 0)));
        for (const Zuordnung& z : spalten()) {
            // This call takes the column before the row, whereas zelle takes the row first.
            D::GridZelleSetzen(m_positionen, z.spalte, zeile, text(z.feld));
            setzen(z.feld, QString());
        }
        // The display fields are not part of spalten(), so the loop above has not cleared them.
        for (const char* a : {"txtDatumHausbesuchAnzeige", "txtUhrzeitBeginnAnzeige", "txtUhrzeitEndeAnzeige"})
            setzen(QString::fromUtf8(a), QString());
        // A new position gets an empty ELP entry, while an edited one keeps the entry it already
        // has.
        while (m_elpListen.size() < zeile)
            m_elpListen.append(QList<Variant> {});
        if (auto* r = steuer<Frame>(QStringLiteral("frmESK")))
            r->setCaption(QString());
        // Ends the editing of this row; otherwise the next position entered would be directed to
        // the same row again.
        PositionZeile = 0;
        GesamtsummeBerechnen();
    }

    // Loads the selected row back into the input fields, the reverse of PositionÜbernehmen. With
    // the heading row or nothing selected it falls back to row 1. The grid itself stays unchanged
    // until the position is taken over again.
    void PositionÄndern() override
    {
        const int zeile = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
        for (const Zuordnung& z : spalten())
            setzen(z.feld, zelle(m_positionen, zeile, z.spalte));
        // The loop above has only filled the hidden fields. Combo boxes and special tariff must
        // follow from columns 5 and 6, because PositionÜbernehmen reads the visible controls and
        // overwrites the hidden fields.
        auswählen(QStringLiteral("cmbAbrechnungsCode"), zelle(m_positionen, zeile, 5));
        tarifLaden(
            QStringLiteral("cmbTarifkennzeichen"), QStringLiteral("txtSonderTarif"), zelle(m_positionen, zeile, 6));
        setzen(QStringLiteral("txtDatumHausbesuchAnzeige"), S::Anzeigedatum(zelle(m_positionen, zeile, 1)));
        setzen(QStringLiteral("txtUhrzeitBeginnAnzeige"),
            D::DatumAnzeigeFormatieren(zelle(m_positionen, zeile, 2), QStringLiteral("HHMM")));
        setzen(QStringLiteral("txtUhrzeitEndeAnzeige"),
            D::DatumAnzeigeFormatieren(zelle(m_positionen, zeile, 3), QStringLiteral("HHMM")));
        // Written a second time after the display fields, so that the grid's raw text has the last
        // word even if setting a display field has altered its partner.
        for (int c = 1; c <= 3; ++c)
            setzen(f("txtESK", c - 1), zelle(m_positionen, zeile, c));
        if (auto* r = steuer<Frame>(QStringLiteral("frmESK")))
            r->setCaption(
                QStringLiteral("Informationen zum Einsatz / Hausbesuch (ESK) Zeile:") + QString::number(zeile));
        // Remembered so that the next PositionÜbernehmen replaces this row instead of treating the
        // input as a new position.
        PositionZeile = zeile;
    }

    // Adds count times unit price over all data rows, passing each product through AufCentRunden
    // before it is added. A count that is not a number is taken as 1, a row without a readable
    // price adds nothing. Rows with 3 at 12,35 and with no count at 10,00 give 37,05 + 10,00 =
    // 47,05.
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
        // Row 0 is the heading, so anything below 1 is treated as the first data row.
        const int zeile = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
        // Grid row 4 reads index 3. value() yields an empty list when the row has no entry, so the
        // grid then simply shows no records.
        listeZeigen(m_elp, {QStringLiteral("Positionsnummer"), QStringLiteral("Anzahl")}, m_elpListen.value(zeile - 1));
    }

    /// The diagnoses and approvals of the selected prescription row in `grdDIA` and `grdSKZ`.
    void diaZeigen()
    {
        const int zeile = m_zhh.grid->Row() >= 1 ? m_zhh.grid->Row() : 1;
        listeZeigen(m_skz,
            {QStringLiteral("Genehmigungskennz."), QStringLiteral("Datum"), QStringLiteral("Art der Genehmigung")},
            m_skzListen.value(zeile - 1));
        listeZeigen(m_dia, {QStringLiteral("Schlüssel"), QStringLiteral("Text")}, m_diaListen.value(zeile - 1));
    }

    // One entry per position row, at index row - 1. The list may be shorter than the grid, which
    // is why reading goes through value().
    QList<QList<Variant>> m_elpListen;
    // Like m_skzListen, this runs parallel to the prescription rows. When a prescription is
    // deleted, both lists must lose the same index, or the remaining rows would show another
    // prescription's records.
    QList<QList<Variant>> m_diaListen;
    QList<QList<Variant>> m_skzListen;

protected:
    // Moves combo selections into the hidden fields that feed the columns of the grid concerned.
    // ELP and DIA have no combo boxes and need nothing. The result is always true, so this form
    // never refuses a row.
    bool VorUntergitter(Eingabegitter& g) override
    {
        if (&g == &m_zhh) {
            setzen(f("txtZHK", 3), ersterBuchstabe(QStringLiteral("cmbSonstiges")));
            setzen(f("txtZHK", 4), ersterBuchstabe(QStringLiteral("cmbBVG")));
            setzen(f("txtZHK", 5), schlüssel(QStringLiteral("cmbVerordnungsBesonderheit")));
        } else if (&g == &m_skz) {
            setzen(f("txtSKZ", 2), schlüssel(QStringLiteral("cmbArtGenehmigung")));
        }
        return true;
    }

    // For the three child grids, the changed content is carried over into the list entry of the
    // selected parent row: positions for ELP, prescriptions for DIA and SKZ. Without this step the
    // change would exist only in the visible grid and be missing from the segments, which are
    // built from the lists.
    void NachUntergitter(Eingabegitter& g) override
    {
        if (&g == &m_elp) {
            listeNachführen(m_elpListen, m_positionen, m_elp, QStringLiteral("ELP"), QStringLiteral("6ELP06"));
        } else if (&g == &m_dia) {
            listeNachführen(m_diaListen, m_zhh.grid, m_dia, QStringLiteral("DIA"), QStringLiteral("6DIA06"));
        } else if (&g == &m_zhh) {
            setzen(QStringLiteral("txtVerordnungsdatumAnzeige"), QString());
            for (const char* c : {"cmbSonstiges", "cmbBVG", "cmbVerordnungsBesonderheit"})
                auswählen(QString::fromUtf8(c), QString());
            // Rows() includes the heading, so a grid reporting 4 rows needs 3 entries.
            while (m_diaListen.size() < m_zhh.grid->Rows() - 1)
                m_diaListen.append(QList<Variant> {});
        } else if (&g == &m_skz) {
            listeNachführen(m_skzListen, m_zhh.grid, m_skz, QStringLiteral("SKZ"), QStringLiteral("6SKZ"));
            setzen(QStringLiteral("txtGenehmigungsDatumAnzeige"), QString());
            auswählen(QStringLiteral("cmbArtGenehmigung"), QString());
        }
    }

    // zeile is the former number of the deleted row, counted from 1. Deleting prescription 2 of 3
    // removes index 1 from both lists, and the entry at index 2 moves to 1, matching the row that
    // has moved up. Deletions in a child grid only update the entry of its parent row.
    void NachUntergitterLöschen(Eingabegitter& g, int zeile) override
    {
        if (&g == &m_zhh) {
            // Only the deleted certificate's diagnoses go; the others stay with their rows.
            if (zeile - 1 < m_diaListen.size())
                m_diaListen.removeAt(zeile - 1);
            if (zeile - 1 < m_skzListen.size())
                m_skzListen.removeAt(zeile - 1);
            diaZeigen();
        } else if (&g == &m_elp) {
            listeNachführen(m_elpListen, m_positionen, m_elp, QStringLiteral("ELP"), QStringLiteral("6ELP06"));
        } else if (&g == &m_dia) {
            listeNachführen(m_diaListen, m_zhh.grid, m_dia, QStringLiteral("DIA"), QStringLiteral("6DIA06"));
        } else if (&g == &m_skz) {
            listeNachführen(m_skzListen, m_zhh.grid, m_skz, QStringLiteral("SKZ"), QStringLiteral("6SKZ"));
        }
    }

    QList<std::pair<QString, QString>> Schlüssellisten() const override { return SchlüssellistenC(); }

    // Clears the child records left from the previous content and adapts the visible fields to the
    // variant. This has to happen before FormfelderFüllen, which appends to these lists.
    void VarianteEinrichten(const QString& v) override
    {
        m_elpListen.clear();
        m_diaListen.clear();
        m_skzListen.clear();
        // Accepts only seven characters ending in C and reads the two at index 4 and 5: "SLLA16C"
        // gives 16. Any other form, or characters that are not digits, gives 0.
        const int n = v.endsWith(QLatin1Char('C')) && v.size() == 7 ? v.mid(4, 2).toInt() : 0;
        // Variant 7 hides the type of approval and its label, 8 to 20 show them again. Any other
        // number leaves the visibility as it was.
        if (n == 7 || (n >= 8 && n <= 20))
            for (const char* name : {"cmbArtGenehmigung", "lblArtGenehmigung"})
                if (auto* w = findChild<QWidget*>(QString::fromUtf8(name)))
                    w->setVisible(n != 7);
        // Within variants 8 to 20, the two employee number fields and their labels additionally
        // depend on Formatversion: 16 hides them, 17 shows them.
        if (n >= 8 && n <= 20)
            for (int i : {6, 7})
                for (const QString& name : {f("txtEHK", i), f("lblEHK", i)})
                    if (auto* w = findChild<QWidget*>(name))
                        w->setVisible(Formatversion > 16);
    }

    // The order of the headings defines the column numbers used as plain numbers elsewhere: 1 to 4
    // visit, 5 to 12 service, 13 text. Inserting a heading shifts spalten(), Rollen, the total and
    // both directions of the segment conversion.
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
                QStringLiteral("gefahrene KM"),
                QStringLiteral("Beschäftigter"),
                QStringLiteral("Beschäftigter"),
                QStringLiteral("Text")});
        gitterAnlegen(m_elp.grid, {QStringLiteral("Positionsnummer"), QStringLiteral("Anzahl")});
        gitterAnlegen(m_zhh.grid,
            {QStringLiteral("BSNR"),
                QStringLiteral("LANR"),
                QStringLiteral("Verordnungsdatum"),
                QStringLiteral("Unfallkennzeichen"),
                QStringLiteral("Kennzeichen BVG"),
                QStringLiteral("Besonderheiten")});
        gitterAnlegen(m_dia.grid, {QStringLiteral("Schlüssel"), QStringLiteral("Text")});
        gitterAnlegen(m_skz.grid,
            {QStringLiteral("Genehmigungskennz."), QStringLiteral("Datum"), QStringLiteral("Art der Genehmigung")});
        for (Eingabegitter* g : {&m_elp, &m_zhh, &m_dia, &m_skz})
            g->zeile = 0;
    }

    // Names text fields only, including hidden ones and the display partners of dates and times.
    // Combo boxes and the txtInfo fields are not in the list.
    QStringList LeereFelder() const override
    {
        QStringList l;
        for (int i = 0; i <= 3; ++i)
            l << f("txtESK", i);
        for (int i = 0; i <= 7; ++i)
            l << f("txtEHK", i);
        for (int i = 0; i <= 5; ++i)
            l << f("txtZHK", i);
        for (int i = 0; i <= 2; ++i)
            l << f("txtSKZ", i);
        l << f("txtTXT", 0) << f("txtELP", 0) << f("txtELP", 1) << f("txtDIA", 0) << f("txtDIA", 1) << f("txtBES", 0)
          << QStringLiteral("txtDatumHausbesuchAnzeige") << QStringLiteral("txtUhrzeitBeginnAnzeige")
          << QStringLiteral("txtUhrzeitEndeAnzeige") << QStringLiteral("txtVerordnungsdatumAnzeige")
          << QStringLiteral("txtGenehmigungsDatumAnzeige") << QStringLiteral("txtGesamtsummeGrid");
        return l;
    }

    /// Form C has no co-payment; the split works on the count and the date of the assignment.
    Spaltenrollen Rollen() const override
    {
        // Count and quantity share column 8, as this form has a single column for both; the date
        // is that of the visit in column 1. Roles not set here keep the defaults of Spaltenrollen.
        Spaltenrollen r;
        r.anzahl = 8;
        r.menge = 8;
        r.datum = 1;
        return r;
    }

    // Maps a segment tag to its page and controls. Where there is a grid it comes first, followed
    // by the inputs in the order of the segment's fields, with combo boxes and display fields in
    // place of their hidden partners. The argument is ignored, so the map is the same for every
    // value.
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int) const override
    {
        return {{QStringLiteral("ESK"),
                    {0,
                        {QStringLiteral("grdPositionsnummern"),
                            QStringLiteral("txtDatumHausbesuchAnzeige"),
                            QStringLiteral("txtUhrzeitBeginnAnzeige"),
                            QStringLiteral("txtUhrzeitEndeAnzeige"),
                            f("txtESK", 3)}}},
            {QStringLiteral("EHK"),
                {0,
                    {QStringLiteral("grdPositionsnummern"),
                        QStringLiteral("cmbAbrechnungsCode"),
                        QStringLiteral("cmbTarifkennzeichen"),
                        f("txtEHK", 2),
                        f("txtEHK", 3),
                        f("txtEHK", 4),
                        f("txtEHK", 5)}}},
            {QStringLiteral("ZHK"),
                {1,
                    {QStringLiteral("grdZHK"),
                        f("txtZHK", 0),
                        f("txtZHK", 1),
                        QStringLiteral("txtVerordnungsdatumAnzeige"),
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
    /// What the segments of the form are made of: the position grid's cells 1 to 13 and the
    /// prescriptions' cells 1 to 6 per row, the child records of both and the remark.
    struct Werte
    {
        QList<QStringList> positionen;
        QList<QStringList> verordnungen;
        // Entry i belongs to positionen[i]; dia and skz relate to verordnungen in the same way.
        // They may be shorter than the rows.
        QList<QList<Variant>> elp;
        QList<QList<Variant>> dia;
        QList<QList<Variant>> skz;
        QString bemerkung;
    };

    // Copies the data rows without the heading, so grid row r becomes index r - 1.
    QList<QStringList> zeilenTexte(platform::ui::Grid* grid, int spalten) const
    {
        QList<QStringList> zeilen;
        zeilen.reserve(std::max(0, grid->Rows() - 1));
        for (int r = 1; r < grid->Rows(); ++r) {
            QStringList zeile;
            zeile.reserve(spalten + 1);
            // Placeholder for column 0, so that at(c) in SegmenteBauen means the same column c as
            // in the grid.
            zeile.append(QString());
            for (int c = 1; c <= spalten; ++c)
                zeile.append(zelle(grid, r, c));
            zeilen.append(std::move(zeile));
        }
        return zeilen;
    }

    // Takes everything from the controls that SegmenteBauen needs. The values are given in the
    // order of the members of Werte, so reordering the struct means reordering them here.
    Werte WerteLesen() const
    {
        return {zeilenTexte(m_positionen, 13),
            zeilenTexte(m_zhh.grid, 6),
            m_elpListen,
            m_diaListen,
            m_skzListen,
            text(f("txtBES", 0))};
    }

    // Builds the tree that FormfelderFüllen reads: visits at depth 2 with services at depth 3,
    // then prescriptions with their child records, then BES at depth 1. Being static, it depends
    // on the passed values alone.
    static Variant SegmenteBauen(const Werte& w)
    {
        Variant liste = S::Gruppe({});
        Variant gruppe;
        QString letzter;
        for (qsizetype i = 0; i < w.positionen.size(); ++i) {
            const QStringList& z = w.positionen.at(i);
            // Date and start time identify a visit, and only neighbouring rows are joined. Starts
            // of 0800, 0800 and 1200 on one day give two ESK groups with two services and one. The
            // same key after a different one opens a new group; end time and duration come from
            // the group's first row.
            const QString schlüssel = z.at(1) + QLatin1Char('-') + z.at(2);
            // Until the first row is handled gruppe is not an array, which forces a group to be
            // opened. After that only a change of key does so, and the finished group is added to
            // the list first.
            if (!gruppe.isArray() || schlüssel != letzter) {
                if (gruppe.isArray())
                    S::Anhängen(liste, gruppe);
                QList<std::pair<int, QString>> werte;
                werte.reserve(4);
                for (int c = 1; c <= 4; ++c)
                    werte.append({c + 1, z.at(c)});
                gruppe = S::Gruppe({S::Segment(QStringLiteral("ESK"), QStringLiteral("6ESK06"), 5, werte)});
                letzter = schlüssel;
            }
            QList<std::pair<int, QString>> werte;
            werte.reserve(8);
            for (int c = 5; c <= 12; ++c)
                werte.append({c - 3, z.at(c)});
            Variant leistung = S::Gruppe({S::Segment(QStringLiteral("EHK"), QStringLiteral("6EHK06"), 9, werte)});
            // A blank text produces no TXT segment. Where there is one, it precedes the ELP
            // records of the service.
            if (!z.at(13).trimmed().isEmpty())
                S::Anhängen(leistung, S::Segment(QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, z.at(13)}}));
            for (const Variant& e : w.elp.value(i))
                S::Anhängen(leistung, e);
            // Added only now that text and ELP records are inside the service's group.
            S::Anhängen(gruppe, leistung);
        }
        // The loop adds a group only when the next one begins, so the last is still pending here.
        // Without positions there is none to add.
        if (gruppe.isArray())
            S::Anhängen(liste, gruppe);
        // Unlike visits, prescriptions are never joined: each row yields its own group, with
        // diagnoses ahead of approvals.
        for (qsizetype i = 0; i < w.verordnungen.size(); ++i) {
            const QStringList& z = w.verordnungen.at(i);
            QList<std::pair<int, QString>> werte;
            werte.reserve(6);
            for (int c = 1; c <= 6; ++c)
                werte.append({c + 1, z.at(c)});
            Variant verordnung = S::Gruppe({S::Segment(QStringLiteral("ZHK"), QStringLiteral("6ZHK06"), 7, werte)});
            for (const Variant& e : w.dia.value(i))
                S::Anhängen(verordnung, e);
            for (const Variant& e : w.skz.value(i))
                S::Anhängen(verordnung, e);
            S::Anhängen(liste, verordnung);
        }
        // Added even if both grids are empty, so the result always ends with a BES segment.
        S::Anhängen(liste, S::Segment(QStringLiteral("BES"), QStringLiteral("6BES5"), 7, {{2, w.bemerkung}}));
        return liste;
    }

    // The shared mapping for taking over and editing a position, which keeps both directions in
    // step. txtEHK 3, the count, goes to column 3 + 5 = 8, the one GesamtsummeBerechnen reads.
    // Column 0 is missing because the row number is written separately.
    static QList<Zuordnung> spalten()
    {
        QList<Zuordnung> z;
        for (int i = 0; i <= 3; ++i)
            z.append({i + 1, f("txtESK", i)});
        for (int i = 0; i <= 7; ++i)
            z.append({i + 5, f("txtEHK", i)});
        z.append({13, f("txtTXT", 0)});
        return z;
    }
    // Besides frames, this names the single buttons that are to be locked with them. A control
    // added outside these frames needs its own entry here.
    static QStringList rahmenNamen()
    {
        return {QStringLiteral("frmESK"),
            QStringLiteral("frmEHK"),
            QStringLiteral("frmTXT"),
            QStringLiteral("frmELP"),
            QStringLiteral("frmZHK"),
            QStringLiteral("frmSKZ"),
            QStringLiteral("frmBES"),
            QStringLiteral("frmDIA"),
            QStringLiteral("cmdPOSÜbernehmen"),
            QStringLiteral("cmdPOSÄndern"),
            QStringLiteral("cmdPOSLöschen"),
            QStringLiteral("cmdGesamtsummeÜbernehmen")};
    }

    // The hooks recognise a sub-grid by the address of these members. m_elp shows the records of
    // the selected position, m_dia and m_skz those of the selected row in m_zhh.
    Eingabegitter m_elp;
    Eingabegitter m_zhh;
    Eingabegitter m_dia;
    Eingabegitter m_skz;
};

} // namespace

// Pairs each key list with the combo box it fills; the names must match those given when the
// controls are created. As a free function it can be called without building a form.
QList<std::pair<QString, QString>> SchlüssellistenC()
{
    return {{QStringLiteral("302_VERORDNUNGSBESONDERHEIT"), QStringLiteral("cmbVerordnungsBesonderheit")},
        {QStringLiteral("302_ABRECHNUNGSCODE_C"), QStringLiteral("cmbAbrechnungsCode")},
        {QStringLiteral("302_TARIFBEREICH"), QStringLiteral("cmbTarifkennzeichen")},
        {QStringLiteral("KTS_302_BVG"), QStringLiteral("cmbBVG")},
        {QStringLiteral("302_Unfall/BVG/Sonstiges"), QStringLiteral("cmbSonstiges")},
        {QStringLiteral("302_ART_GENEHMIGUNG"), QStringLiteral("cmbArtGenehmigung")}};
}

// The class is local to this source, so forms of this kind are obtained here. The object is
// created without a parent, and the caller has to take ownership.
SatzFormular* FormularC()
{
    return new FrmSLLA06C();
}

} // namespace otherprov
