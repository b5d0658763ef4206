// SPDX-License-Identifier: GPL-3.0-or-later
// Record form A: aids ("Hilfsmittel").
#include "dialogs/providers/otherprov_billing_v6/satz_formular.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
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

#include <QMap>

namespace otherprov
{

namespace S = section302::Segmente;
namespace D = framework::dialog::kalVORITesDialog;
using Modul = section302::KALVORITesDialogNachricht302;
using platform::ui::Frame;
using platform::ui::TextBox;

namespace
{

QString f(const char* basis, int i)
{
    return Feldname(basis, i);
}

// Each service exists in three shapes here: the input boxes, a row of m_positionen and an EHI
// segment inside the group of its aid. FormfelderFüllen and FormfelderAuslesen convert between
// segments and rows, PositionÄndern and PositionÜbernehmen between rows and boxes. All four place
// box i through spalteEHI(), so a new element has to be added there, in the headings and in each
// of these methods.
class FrmSLLA06A final : public SatzFormular
{
public:
    // Builds the two pages. The controls are later found by the names given here, so a renamed
    // control must be renamed in the lists, the error map and the transfer methods, too. The page
    // order counts as well: Fehlerkarte refers to the pages as 0 and 1.
    FrmSLLA06A()
        : SatzFormular(QStringLiteral("A"), QStringLiteral("Daten Leistungserbringer von Hilfsmitteln ("))
    {
        QWidget* s0 = seite(QStringLiteral("&Positionsnummern"));
        Frame* pos = rahmen(s0, QStringLiteral("frmPositionen"), QStringLiteral("Positionen"), 0, 0, 1, 4);
        positionenEinrichten(pos, 0, 0);
        // The service line takes the page's whole width and the aid's number stands below it, beside
        // the text: side by side they were wider than a screen of 1280 pixels.
        Frame* ehi = rahmen(s0, QStringLiteral("frmEHI"), QString(), 1, 0, 1, 4);
        // These boxes hold raw values that other controls show: 0, 1, 6 and 9 take the keys of
        // combos, while 5, 11, 12, 14 and 15 are the raw values behind the date and time boxes.
        // They have to exist, as the loops over 0 to 15 address every index.
        for (int i : {0, 1, 5, 6, 9, 11, 12, 14, 15})
            versteckt(ehi, f("txtEHI", i));
        auswahl(ehi, QStringLiteral("cmbAbrechnungsCode"), QStringLiteral("Abrechnungscode"), 0, 0);
        auswahl(ehi, QStringLiteral("cmbTarifKennzeichen"), QStringLiteral("Tarifkennzeichen"), 0, 1);
        eingabe(ehi, QStringLiteral("txtSondertarif"), QStringLiteral("Sondertarif"), 3, 0, 2);
        eingabe(ehi, f("txtEHI", 2), QStringLiteral("Abrechnungspositionsnummer"), 10, 0, 3);
        eingabe(ehi, f("txtEHI", 3), QStringLiteral("Anzahl"), 8, 0, 4);
        auswahl(ehi, QStringLiteral("cmbMengeneinheit"), QStringLiteral("Mengeneinheit"), 0, 5);
        eingabe(ehi, f("txtEHI", 4), QStringLiteral("Einzelbetrag"), 11, 1, 0);
        datumsfeld(ehi,
            QStringLiteral("txtLeistungsDatumAnzeige"),
            f("txtEHI", 5),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Datum der Leistung"),
            1,
            1);
        auswahl(ehi, QStringLiteral("cmbHilfsmittel"), QStringLiteral("Kennzeichen Hilfsmittel"), 1, 2);
        eingabe(ehi, f("txtEHI", 7), QStringLiteral("Inventarnummer"), 20, 1, 3);
        eingabe(ehi, f("txtEHI", 8), QStringLiteral("Positionsnummer Besonderheiten"), 10, 1, 4);
        auswahl(ehi, QStringLiteral("cmbAnwendungsOrt"), QStringLiteral("Anwendungsort"), 2, 0);
        eingabe(ehi, f("txtEHI", 10), QStringLiteral("gefahrene KM"), 6, 2, 1);
        datumsfeld(ehi,
            QStringLiteral("txtUhrzeitAnzeige"),
            f("txtEHI", 11),
            QStringLiteral("hhmm"),
            QStringLiteral("Uhrzeit"),
            2,
            2);
        datumsfeld(ehi,
            QStringLiteral("txtUhrzeitBisAnzeige"),
            f("txtEHI", 12),
            QStringLiteral("hhmm"),
            QStringLiteral("Uhrzeit bis"),
            2,
            3);
        eingabe(ehi, f("txtEHI", 13), QStringLiteral("Dauer"), 4, 2, 4);
        datumsfeld(ehi,
            QStringLiteral("txtVersorgungVonAnzeige"),
            f("txtEHI", 14),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Versorgung von"),
            3,
            0);
        datumsfeld(ehi,
            QStringLiteral("txtVersorgungbisAnzeige"),
            f("txtEHI", 15),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Versorgung bis"),
            3,
            1);
        Frame* hil
            = rahmen(s0, QStringLiteral("frmHIL"), QStringLiteral("Hilfsmittelidentiffikatiosnnummer (HIL)"), 2, 0);
        eingabe(hil, f("txtHIL", 0), QStringLiteral("Idenfifikationsnummer"), 3, 0, 0);
        Frame* txt = rahmen(s0, QStringLiteral("frmTXT"), QStringLiteral("Text (TXT)"), 2, 1);
        eingabe(txt, f("txtTXT", 0), QStringLiteral("Text"), 70, 0, 0);
        Frame* mws = rahmen(s0, QStringLiteral("frmMWS"), QStringLiteral("Mehrwertsteuer (MWS)"), 2, 2, 1, 2);
        // Combo and box serve the same field in different versions. Below format 16 the combo's
        // key is copied to txtMWS 0; from 16 on the combo is hidden and the rate is typed into the
        // box.
        auswahl(mws, QStringLiteral("cmbMWST"), QStringLiteral("Kennzeichen MwSt."), 0, 0);
        eingabe(mws, f("txtMWS", 0), QStringLiteral("Kennzeichen MwSt."), 1, 0, 1);
        eingabe(mws, f("txtMWS", 1), QStringLiteral("Betrag Mehrwertsteuer"), 14, 0, 2);

        QWidget* s1 = seite(QStringLiteral("Zuzahlung"));
        Frame* skz = rahmen(s1, QStringLiteral("frmSKZ"), QStringLiteral("Kostenzusage (SKZ)"), 0, 0);
        eingabe(skz, f("txtSKZ", 0), QStringLiteral("Genehmigungskennzeichen"), 20, 0, 0);
        datumsfeld(skz,
            QStringLiteral("txtGenehmigungsDatumAnzeige"),
            f("txtSKZ", 1),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Datum der Genehmigung"),
            1,
            0);
        auswahl(skz, QStringLiteral("cmbArtGenehmigung"), QStringLiteral("Art der Genehmigung"), 2, 0);
        // Hidden, because the user chooses in cmbArtGenehmigung; FormfelderAuslesen copies the key
        // here before SKZ is built.
        eingabe(skz, f("txtSKZ", 2), QStringLiteral("Art der Genehmigung"), 20, 3, 0)->setVisible(false);
        Frame* bes = rahmen(s1, QStringLiteral("frmBES"), QStringLiteral("Betragssummen (BES)"), 0, 1);
        const QStringList bt {QStringLiteral("Gesamtbetrag Brutto"),
            QStringLiteral("Gesetzliche Zuzahlung"),
            QStringLiteral("Gesamter Eigenanteil"),
            QStringLiteral("Gesamte Mehrkosten")};
        const QStringList summen {QStringLiteral("txtGesamtsummeGrid"),
            QStringLiteral("txtGesamtsummezuzahlunggrid"),
            QStringLiteral("txtGesamtsummeEigenanteilgrid"),
            QStringLiteral("txtGesamtsummeMehrkosten")};
        const QStringList pfeile {QStringLiteral("cmdGesamtsummeÜbernehmen"),
            QStringLiteral("cmdGesamtzuzahlungÜbernehmen"),
            QStringLiteral("cmdEigenanteilÜbernehmen"),
            QStringLiteral("cmdMehrkostenÜbernehmen")};
        // Each total has an editable box that goes into BES and a locked one with the sum
        // calculated from the grids. GesamtsummeBerechnen only fills the locked one; the arrow
        // button takes its value over.
        for (int i = 0; i < 4; ++i) {
            eingabe(bes, f("txtBES", i), bt[i], 14, i, 0);
            betragsfeld(f("txtBES", i));
            eingabe(bes, summen[i], i == 0 ? QStringLiteral("Summen aus Leistungen") : QString(), 0, i, 2)
                ->setLocked(true);
            auto* k = knopf(bes, pfeile[i], QStringLiteral("<-"), i * 2 + 1, 1);
            const QString von = summen[i];
            const QString nach = f("txtBES", i);
            // The two names are captured by value, since the locals of this loop pass are gone
            // when the button is clicked.
            connect(k, &platform::ui::CommandButton::Click, this, [this, von, nach] { setzen(nach, text(von)); });
        }
        Frame* zuh = rahmen(s1, QStringLiteral("frmZUH"), QStringLiteral("Zuzahlung (ZUH)"), 1, 0, 1, 2);
        m_zuh.grid = gitter(zuh, QStringLiteral("grdZUH"), 0, 0, 6);
        eingabe(zuh, f("txtZUH", 0), QStringLiteral("Hilfsmittelidentiffikatiosnnummer"), 3, 1, 0);
        eingabe(zuh, f("txtZUH", 1), QStringLiteral("Bruttobetrag"), 14, 1, 1);
        versteckt(zuh, f("txtZUH", 2), 2);
        auswahl(zuh, QStringLiteral("cmbZuzahlungsart"), QStringLiteral("Zuzahlungsart"), 1, 2);
        eingabe(zuh, f("txtZUH", 3), QStringLiteral("Gesetzliche Zuzahlung"), 14, 1, 3);
        eingabe(zuh, f("txtZUH", 4), QStringLiteral("Eigenanteil"), 14, 1, 4);
        eingabe(zuh, f("txtZUH", 5), QStringLiteral("Versorgungszeitraum (Monate)"), 2, 1, 5);
        eingabe(zuh, f("txtZUH", 6), QStringLiteral("Mehrkosten"), 14, 2, 0);
        Frame* meh = rahmen(s1, QStringLiteral("frmMEH"), QStringLiteral("Mehrkosten (MEH)"), 2, 1);
        eingabe(meh, f("txtMEH", 0), QStringLiteral("Betrag Mehrkosten"), 14, 0, 0);
        // Box i belongs to column i + 1, so the aid's number stands in column 1 and the additional
        // costs, box 6, in column 7. FormfelderFüllen, FormfelderAuslesen and the totals count on
        // these columns.
        for (int i = 0; i <= 6; ++i)
            m_zuh.spalten.append({i + 1, f("txtZUH", i)});
        m_zuh.schlüsselFeld = f("txtZUH", 0);
        untergitterKnöpfe(zuh, m_zuh, QStringLiteral("ZUH"), 6);
        Frame* zhi = rahmen(
            s1, QStringLiteral("frmZHI"), QStringLiteral("Zusatzinfo Verordnung Hilfsmittel (ZHI)"), 3, 0, 1, 2);
        eingabe(zhi, f("txtZHI", 0), QStringLiteral("Betriebsstättennummer"), 9, 0, 0);
        eingabe(zhi, f("txtZHI", 1), QStringLiteral("Vertragsarzt"), 9, 0, 1);
        datumsfeld(zhi,
            QStringLiteral("txtVerordnungszeitraumAnzeige"),
            f("txtZHI", 2),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Verordnungsdatum"),
            0,
            2);
        auswahl(zhi, QStringLiteral("cmbZuzahlungskennzeichen"), QStringLiteral("Zuzahlungskennzeichen"), 0, 3);
        auswahl(zhi, QStringLiteral("cmbSonstiges"), QStringLiteral("Unfallkennzeichen"), 1, 0);
        auswahl(zhi, QStringLiteral("cmbBVG"), QStringLiteral("BVG / Sonstiges"), 1, 1);
        auswahl(zhi, QStringLiteral("cmbVerordnungsBesonderheiten"), QStringLiteral("Verordnungsbesonderheiten"), 1, 2);
        eingabe(zhi, f("txtZHI", 7), QStringLiteral("Beschäftigtennummer"), 9, 2, 0);
        eingabe(zhi, f("txtZHI", 8), QStringLiteral("Institutionskennzeichen"), 9, 2, 1);
        // Boxes 3 to 6 hold the first letters of the four combos in zhiListen() and are set just
        // before ZHI is written.
        for (int i = 3; i <= 6; ++i)
            versteckt(zhi, f("txtZHI", i), 1);
        diagnosenAufbauen(s1, m_dia, 4, 0, 2);

        for (int i : {3, 4})
            betragsfeld(f("txtEHI", i));
        betragsfeld(f("txtMWS", 1));
        // Looks up the text and the unit price for the billing code and position number when the
        // number box is left. The test keeps the lookup from running before the form is ready for
        // input.
        connect(feld(f("txtEHI", 2)), &TextBox::LostFocus, this, [this] {
            if (Initialisiert)
                nachschlagen(schlüssel(QStringLiteral("cmbAbrechnungsCode")),
                    text(f("txtEHI", 2)),
                    f("txtTXT", 0),
                    f("txtEHI", 4));
        });
    }

    // Presets for a new message. The six info boxes are emptied so that nothing of the message
    // shown before remains in them.
    void AnlegenWerte(const QString& sLE) override
    {
        setzen(f("txtZHI", 0), QStringLiteral("999999999"));
        auswählen(QStringLiteral("cmbZuzahlungskennzeichen"), QStringLiteral("0"));
        for (int i = 0; i <= 5; ++i)
            setzen(f("txtInfo", i), QString());
        anbieterVorgaben(sLE, QStringLiteral("cmbTarifKennzeichen"), QStringLiteral("txtSondertarif"));
    }

    // Walks through the message in order and tells the segments apart by depth: 3 and deeper is a
    // service, 2 belongs to an aid, anything above concerns the whole record. The variables
    // declared before the walk carry the current aid and rows from one segment to the next, so the
    // result depends on HIL coming before its services and EHI before its TXT and MWS.
    void FormfelderFüllen(Variant& mvSegmente) override
    {
        const bool v16 = Formatversion >= 16;
        QString hilfe;
        // The row of the latest EHI; 0 means there was none yet, and a TXT or MWS is then ignored.
        int zeile = 0;
        // The co-payment row of the current aid; 0 means the aid has none so far.
        int zuhZeile = 0;
        durchlaufen(mvSegmente, [&](const Variant& s, int tiefe) {
            const QString tag = S::Tag(s);
            if (tiefe >= 3) {
                if (tag == QLatin1String("EHI")) {
                    zeile = nächsteZeile(m_positionen);
                    // The aid's number is repeated in every service row, because the grid is flat.
                    // FormfelderAuslesen rebuilds the groups from this column.
                    zelle(m_positionen, zeile, 1, hilfe);
                    // Box index i is element i + 2. The unit price, i = 4, is element 6 and goes
                    // to column 6, or to column 7 from version 20.
                    for (int i = 0; i <= 15; ++i)
                        zelle(m_positionen, zeile, spalteEHI(i), S::Text(s, i + 2));
                    // The unit is the last element of EHI but stands next to the count in the
                    // grid, so it is outside the loop's mapping.
                    if (v20())
                        zelle(m_positionen, zeile, 6, S::Text(s, 18));
                    // Shared beyond this form and only set while empty, so the code of the first
                    // service is the one that remains.
                    if (section302::ErsterAbrechnungsCode.isEmpty())
                        section302::ErsterAbrechnungsCode = S::Text(s, 2);
                } else if (tag == QLatin1String("TXT") && zeile > 0) {
                    zelle(m_positionen, zeile, spalteText(), S::Text(s, 2));
                } else if (tag == QLatin1String("MWS") && zeile > 0) {
                    // From format 16 the rate comes in element 4, before that the indicator in
                    // element 2. Both use the same grid column; the amount is element 3 in either
                    // case.
                    zelle(m_positionen, zeile, spalteText() + 1, S::Text(s, v16 ? 4 : 2));
                    zelle(m_positionen, zeile, spalteText() + 2, S::Text(s, 3));
                }
                return;
            }
            if (tiefe == 2) {
                if (tag == QLatin1String("HIL")) {
                    hilfe = S::Text(s, 2);
                    // Reset for each aid, otherwise a MEH without a ZUH would land in the row of
                    // the aid before.
                    zuhZeile = 0;
                } else if (tag == QLatin1String("ZUH")) {
                    zuhZeile = nächsteZeile(m_zuh.grid);
                    for (int c = 1; c <= 7; ++c)
                        zelle(m_zuh.grid, zuhZeile, c, S::Text(s, c + 1));
                } else if (tag == QLatin1String("MEH")) {
                    // An aid may have additional costs without a co-payment. It then gets a row of
                    // its own, which needs the number in column 1 because FormfelderAuslesen skips
                    // rows without one.
                    if (zuhZeile == 0) {
                        zuhZeile = nächsteZeile(m_zuh.grid);
                        zelle(m_zuh.grid, zuhZeile, 1, hilfe);
                    }
                    // Column 7 holds the additional costs whether they came as element 8 of ZUH or
                    // as a MEH segment.
                    zelle(m_zuh.grid, zuhZeile, 7, S::Text(s, 2));
                }
                return;
            }
            if (tag == QLatin1String("DIA")) {
                const int r = nächsteZeile(m_dia.grid);
                zelle(m_dia.grid, r, 1, S::Text(s, 2));
                zelle(m_dia.grid, r, 2, S::Text(s, 3));
            } else if (tag == QLatin1String("SKZ")) {
                for (int i = 0; i <= 2; ++i)
                    setzen(f("txtSKZ", i), S::Text(s, i + 2));
                setzen(QStringLiteral("txtGenehmigungsDatumAnzeige"), S::Anzeigedatum(S::Text(s, 3)));
                // Written once more after the display box, so the date from the message is what
                // remains in the raw field.
                setzen(f("txtSKZ", 1), S::Text(s, 3));
                auswählen(QStringLiteral("cmbArtGenehmigung"), S::Text(s, 4));
            } else if (tag == QLatin1String("BES")) {
                setzen(f("txtBES", 0), S::Text(s, 2));
                setzen(f("txtBES", 1), S::Text(s, 3));
                // The third and fourth totals are elements 6 and 7; elements 4 and 5 have no box
                // on this form.
                setzen(f("txtBES", 2), S::Text(s, 6));
                setzen(f("txtBES", 3), S::Text(s, 7));
                setzen(f("txtInfo", 4), S::Text(s, 2));
                setzen(f("txtInfo", 5), S::Text(s, 3));
            } else if (tag == QLatin1String("ZHI")) {
                for (int i = 0; i <= 8; ++i)
                    setzen(f("txtZHI", i), S::Text(s, i + 2));
                setzen(QStringLiteral("txtVerordnungszeitraumAnzeige"), S::Anzeigedatum(S::Text(s, 4)));
                setzen(f("txtZHI", 2), S::Text(s, 4));
                // The combos are selected from the elements directly; the hidden boxes behind them
                // got the same values in the loop above.
                for (const auto& [combo, element] : zhiListen())
                    auswählen(combo, S::Text(s, element));
            }
        });
        m_positionen->setTextMatrix(0, 0, QStringLiteral("Nr"));
        // Runs after the walk, since the sums need all rows of both grids.
        GesamtsummeBerechnen();
    }

    // Turns the flat rows back into nested groups: one group per aid with its HIL, its services
    // and then its co-payments, followed by ZHI, the diagnoses, SKZ and BES. Keys chosen in combos
    // are copied into their hidden boxes on the way, so the call changes controls.
    Variant FormfelderAuslesen() override
    {
        const bool v16 = Formatversion >= 16;
        // The co-payment and additional costs of each aid, by its number.
        QMap<QString, QList<Variant>> zuzahlungen;
        for (int r = 1; r < m_zuh.grid->Rows(); ++r) {
            // The key is trimmed here and again at the lookup, so padding with blanks does not
            // separate an aid from its co-payment.
            const QString nummer = zelle(m_zuh.grid, r, 1).trimmed();
            if (nummer.isEmpty())
                continue;
            QList<Variant> teile;
            // When additional costs have a segment of their own, ZUH ends with column 6 and column
            // 7 goes into MEH. Otherwise column 7 is written as element 8 of ZUH.
            const int bis = m_mehrkosten ? 6 : 7;
            bool gefüllt = false;
            QList<std::pair<int, QString>> w;
            for (int c = 1; c <= bis; ++c) {
                w.append({c + 1, zelle(m_zuh.grid, r, c)});
                // The aid's number in column 1 does not count: a row with nothing but the number
                // gives no ZUH.
                gefüllt = gefüllt || (c >= 2 && !zelle(m_zuh.grid, r, c).isEmpty());
            }
            if (gefüllt)
                teile << S::Segment(QStringLiteral("ZUH"), QStringLiteral("6ZUH06"), 8, w);
            if (m_mehrkosten)
                teile << S::Segment(QStringLiteral("MEH"), QStringLiteral("6MEH13"), 2, {{2, zelle(m_zuh.grid, r, 7)}});
            zuzahlungen[nummer] = teile;
        }
        Variant liste = S::Gruppe({});
        Variant hilfe;
        QString offen;
        // Finishes the open aid: appends its co-payments behind the services and adds the group to
        // the list. An array in hilfe means that an aid is open; it is emptied at the end, so a
        // call with nothing open does nothing.
        auto schließen = [&] {
            if (!hilfe.isArray())
                return;
            for (const Variant& t : zuzahlungen.value(offen.trimmed()))
                S::Anhängen(hilfe, t);
            S::Anhängen(liste, hilfe);
            hilfe = Variant();
        };
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            const QString nummer = zelle(m_positionen, r, 1);
            // A new aid begins when the number differs from that of the row above. Both are padded
            // with blanks to three characters, so "5" equals "  5" but not "05". Rows of one aid
            // share a group only while they stand next to each other.
            if (!hilfe.isArray() || nummer.rightJustified(3) != offen.rightJustified(3)) {
                schließen();
                offen = nummer;
                hilfe = S::Gruppe({S::Segment(QStringLiteral("HIL"), QStringLiteral("6HIL06"), 2, {{2, nummer}})});
            }
            QList<std::pair<int, QString>> w;
            // Reverses the mapping of the fill: the cell of box i becomes element i + 2, so the
            // unit column is never taken for the price.
            for (int i = 0; i <= 15; ++i)
                w.append({i + 2, zelle(m_positionen, r, spalteEHI(i))});
            if (v20())
                w.append({18, zelle(m_positionen, r, 6)});
            Variant leistung = S::Gruppe({S::Segment(
                QStringLiteral("EHI"), v20() ? QStringLiteral("6EHI20") : QStringLiteral("6EHI06"), 18, w)});
            // Text made of blanks gives no TXT; any other text is written as it stands, blanks at
            // the ends included.
            if (!zelle(m_positionen, r, spalteText()).trimmed().isEmpty())
                S::Anhängen(leistung,
                    S::Segment(
                        QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, zelle(m_positionen, r, spalteText())}}));
            // The indicator or rate decides whether MWS is written, and the amount goes along with
            // it.
            if (!zelle(m_positionen, r, spalteText() + 1).isEmpty())
                S::Anhängen(leistung,
                    S::Segment(QStringLiteral("MWS"),
                        v16 ? QStringLiteral("6MWS16") : QStringLiteral("6MWS"),
                        4,
                        {{v16 ? 4 : 2, zelle(m_positionen, r, spalteText() + 1)},
                            {3, zelle(m_positionen, r, spalteText() + 2)}}));
            S::Anhängen(hilfe, leistung);
        }
        // The loop closes an aid only when the next one begins, so the last one has to be closed
        // here or it would be missing from the result.
        schließen();
        // Element 5 belongs to box 3, hence the minus 2. This has to happen before the test below,
        // which looks at boxes 3 to 6 as well.
        for (const auto& [combo, element] : zhiListen())
            setzen(f("txtZHI", element - 2), ersterBuchstabe(combo));
        // Box 8 is shown from version 19 on; for older formats its content must not reach the
        // segment.
        if (Formatversion < 19)
            setzen(f("txtZHI", 8), QString());
        bool zhi = false;
        for (int i = 0; i <= 6; ++i)
            zhi = zhi || !text(f("txtZHI", i)).isEmpty();
        if (zhi) {
            QList<std::pair<int, QString>> w;
            for (int i = 0; i <= 8; ++i)
                w.append({i + 2, text(f("txtZHI", i))});
            S::Anhängen(liste, S::Segment(QStringLiteral("ZHI"), QStringLiteral("6ZHI06"), 10, w));
        }
        diagnosenAnhängen(liste, m_dia);
        // The key must be in the box first, because a chosen kind of approval alone is enough for
        // SKZ to be written.
        setzen(f("txtSKZ", 2), schlüssel(QStringLiteral("cmbArtGenehmigung")));
        if (!text(f("txtSKZ", 0)).isEmpty() || !text(f("txtSKZ", 1)).isEmpty() || !text(f("txtSKZ", 2)).isEmpty())
            S::Anhängen(liste,
                S::Segment(QStringLiteral("SKZ"),
                    QStringLiteral("6SKZ"),
                    4,
                    werte({{2, f("txtSKZ", 0)}, {3, f("txtSKZ", 1)}, {4, f("txtSKZ", 2)}})));
        // Written without a condition, even when all four totals are empty.
        S::Anhängen(liste,
            S::Segment(QStringLiteral("BES"),
                QStringLiteral("6BES6A"),
                7,
                werte({{2, f("txtBES", 0)}, {3, f("txtBES", 1)}, {6, f("txtBES", 2)}, {7, f("txtBES", 3)}})));
        return liste;
    }

    // Unlocks what ObjektSchließen locks, using the same list of names.
    void ObjektÖffnen() override
    {
        framework::message::KALVORITesDialogNachricht::StatusVerändertSetzen();
        rahmenSperren(rahmenNamen(), false);
        auswählen(QStringLiteral("cmbHilfsmittel"), QString());
        auswählen(QStringLiteral("cmbZuzahlungsart"), QString());
        for (int i = 0; i <= 11; ++i)
            setzen(f("txtEHI", i), QString());
        for (int i = 0; i <= 5; ++i)
            setzen(f("txtZUH", i), QString());
    }

    void ObjektSchließen() override { rahmenSperren(rahmenNamen(), true); }

    // Moves the input boxes into a grid row and leaves them empty for the next service. The order
    // matters: combo keys go into the hidden boxes first, then the values are learned, and only
    // after that are the boxes copied and cleared.
    void PositionÜbernehmen() override
    {
        // The position number is the one value required. The check stands before any change, so a
        // refused entry keeps its input.
        if (text(f("txtEHI", 2)).isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Abrechnungsposition ist zu füllen!"));
            return;
        }
        if (auto* c = liste(QStringLiteral("cmbAbrechnungsCode")))
            c->setFocus();
        // PositionZeile is the row loaded by PositionÄndern, or 0 when no row is being edited.
        const int zeile = zielZeile(m_positionen, PositionZeile);
        const QString code = schlüssel(QStringLiteral("cmbAbrechnungsCode"));
        setzen(f("txtEHI", 0), code);
        setzen(
            f("txtEHI", 1), tarifkennzeichen(QStringLiteral("cmbTarifKennzeichen"), QStringLiteral("txtSondertarif")));
        if (Formatversion < 16)
            setzen(f("txtMWS", 0), schlüssel(QStringLiteral("cmbMWST")));
        setzen(f("txtEHI", 6), schlüssel(QStringLiteral("cmbHilfsmittel")));
        setzen(f("txtEHI", 9), schlüssel(QStringLiteral("cmbAnwendungsOrt")));
        zelle(m_positionen, zeile, 0, QString::number(zeile));
        // Needs code, number, price, date and text together, so it must come before the loops that
        // empty these boxes.
        lernen(code, text(f("txtEHI", 2)), text(f("txtEHI", 4)), text(f("txtEHI", 5)), text(f("txtTXT", 0)));
        D::GridZelleSetzen(m_positionen, 1, zeile, text(f("txtHIL", 0)));
        setzen(f("txtHIL", 0), QString());
        for (int i = 0; i <= 15; ++i) {
            D::GridZelleSetzen(m_positionen, spalteEHI(i), zeile, text(f("txtEHI", i)));
            setzen(f("txtEHI", i), QString());
        }
        // spalteEHI() leaves column 6 free from version 20 on, and the unit has no txtEHI box, so
        // it is taken from the combo separately.
        if (v20() && !schlüssel(QStringLiteral("cmbMengeneinheit")).isEmpty())
            D::GridZelleSetzen(m_positionen, 6, zeile, schlüssel(QStringLiteral("cmbMengeneinheit")));
        // k = 0 is the text, 1 and 2 are txtMWS 0 and 1. They go into three neighbouring columns
        // starting at spalteText().
        for (int k = 0; k <= 2; ++k) {
            const QString name = k == 0 ? f("txtTXT", 0) : f("txtMWS", k - 1);
            D::GridZelleSetzen(m_positionen, spalteText() + k, zeile, text(name));
            setzen(name, QString());
        }
        // Billing code and tariff are not in this list, so they stay selected for the next
        // service.
        for (const char* c : {"cmbMWST", "cmbMengeneinheit", "cmbHilfsmittel", "cmbAnwendungsOrt"})
            auswählen(QString::fromUtf8(c), QString());
        for (const char* a : {"txtLeistungsDatumAnzeige",
                 "txtUhrzeitAnzeige",
                 "txtUhrzeitBisAnzeige",
                 "txtVersorgungVonAnzeige",
                 "txtVersorgungbisAnzeige"})
            setzen(QString::fromUtf8(a), QString());
        if (auto* r = steuer<Frame>(QStringLiteral("frmEHI")))
            r->setCaption(QString());
        // Ends the editing of the row. If the number stayed, the next service would be directed at
        // the row just written.
        PositionZeile = 0;
        GesamtsummeBerechnen();
    }

    // Loads a row into the boxes, the reverse of PositionÜbernehmen. The grid keeps the row until
    // it is taken over again.
    void PositionÄndern() override
    {
        // With the header or nothing selected, row 1 is loaded.
        const int zeile = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
        setzen(f("txtHIL", 0), zelle(m_positionen, zeile, 1));
        for (int i = 0; i <= 15; ++i)
            setzen(f("txtEHI", i), zelle(m_positionen, zeile, spalteEHI(i)));
        setzen(f("txtTXT", 0), zelle(m_positionen, zeile, spalteText()));
        setzen(f("txtMWS", 0), zelle(m_positionen, zeile, spalteText() + 1));
        setzen(f("txtMWS", 1), zelle(m_positionen, zeile, spalteText() + 2));
        auswählen(QStringLiteral("cmbAbrechnungsCode"), zelle(m_positionen, zeile, 2));
        // One column holds the whole tariff code, which PositionÜbernehmen put together from this
        // combo and the special tariff box, so both are loaded from it.
        tarifLaden(
            QStringLiteral("cmbTarifKennzeichen"), QStringLiteral("txtSondertarif"), zelle(m_positionen, zeile, 3));
        auswählen(QStringLiteral("cmbHilfsmittel"), text(f("txtEHI", 6)));
        auswählen(QStringLiteral("cmbAnwendungsOrt"), text(f("txtEHI", 9)));
        if (v20())
            auswählen(QStringLiteral("cmbMengeneinheit"), zelle(m_positionen, zeile, 6));
        if (Formatversion < 16)
            auswählen(QStringLiteral("cmbMWST"), text(f("txtMWS", 0)));
        // Pairs each display box with the index of its raw txtEHI box. Indexes 11 and 12 are
        // times, the others dates, and the format below is chosen by that.
        const QList<std::pair<const char*, int>> anzeigen {{"txtLeistungsDatumAnzeige", 5},
            {"txtVersorgungVonAnzeige", 14},
            {"txtVersorgungbisAnzeige", 15},
            {"txtUhrzeitAnzeige", 11},
            {"txtUhrzeitBisAnzeige", 12}};
        for (const auto& [anzeige, i] : anzeigen) {
            const QString wert = text(f("txtEHI", i));
            setzen(QString::fromUtf8(anzeige),
                i == 11 || i == 12 ? D::DatumAnzeigeFormatieren(wert, QStringLiteral("HHMM")) : S::Anzeigedatum(wert));
            // The raw value was read before the display box was set and is put back afterwards, so
            // the row's value survives whatever the display box does to it.
            setzen(f("txtEHI", i), wert);
        }
        if (auto* r = steuer<Frame>(QStringLiteral("frmEHI")))
            r->setCaption(QStringLiteral("Einzelfallnachweis Hilfsmittel (EHI) Zeile:") + QString::number(zeile));
        // Remembered so that PositionÜbernehmen writes back to this row.
        PositionZeile = zeile;
    }

    // Adds up both grids into the locked total boxes. Each service is rounded to cents before it
    // is added: three rows with one piece at 0.333 give 0.99, not 1.00. A row with 3 pieces at
    // 12.50 and 7.13 tax adds 37.50 to the gross sum and 7.13 to the tax, so the total is 44.63.
    void GesamtsummeBerechnen() override
    {
        double brutto = 0;
        double steuer = 0;
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            bool ok = false;
            // Column 5 is the count in every version, as the unit is inserted behind it. A cell
            // that is no number counts as one piece, while a 0 is used as 0.
            double anzahl = zahl(zelle(m_positionen, r, 5), &ok);
            if (!ok)
                anzahl = 1;
            bool b = false;
            const double einzel = zahl(zelle(m_positionen, r, spalteEHI(4)), &b);
            if (b)
                brutto += platform::automation::toDouble(Modul::AufCentRunden(einzel * anzahl));
            bool s = false;
            // This is the tax amount for the whole row, not the rate, so it is not multiplied by
            // the count.
            const double mws = zahl(zelle(m_positionen, r, spalteText() + 2), &s);
            if (s)
                steuer += mws;
        }
        double zuzahlung = 0;
        double eigen = 0;
        double mehr = 0;
        for (int r = 1; r < m_zuh.grid->Rows(); ++r) {
            zuzahlung += zahl(zelle(m_zuh.grid, r, 4));
            eigen += zahl(zelle(m_zuh.grid, r, 5));
            mehr += zahl(zelle(m_zuh.grid, r, 7));
        }
        setzen(QStringLiteral("txtGesamtsummeGrid"), betrag(brutto + steuer));
        setzen(QStringLiteral("txtGesamtsummezuzahlunggrid"), betrag(zuzahlung));
        setzen(QStringLiteral("txtGesamtsummeEigenanteilgrid"), betrag(eigen));
        setzen(QStringLiteral("txtGesamtsummeMehrkosten"), betrag(mehr));
        // The co-payment indicator follows the total while none is chosen.
        const auto* kz = liste(QStringLiteral("cmbZuzahlungskennzeichen"));
        // Only once the form is ready, so a fill does not overwrite the indicator that was read. A
        // positive total selects "3", zero selects "0", and a negative total leaves the selection
        // alone.
        if (Initialisiert && kz && kz->ListIndex() <= 0 && zuzahlung >= 0)
            auswählen(
                QStringLiteral("cmbZuzahlungskennzeichen"), zuzahlung > 0 ? QStringLiteral("3") : QStringLiteral("0"));
    }

protected:
    // Brings values into the txtZUH boxes that the user enters elsewhere, before the boxes are
    // copied to the grid row: the kind of co-payment from its combo and, where MEH is in use, the
    // additional costs from txtMEH 0. The address tells the co-payment grid from the diagnosis
    // grid, which needs no preparation.
    bool VorUntergitter(Eingabegitter& g) override
    {
        if (&g == &m_zuh) {
            setzen(f("txtZUH", 2), schlüssel(QStringLiteral("cmbZuzahlungsart")));
            if (m_mehrkosten)
                setzen(f("txtZUH", 6), text(f("txtMEH", 0)));
        }
        return true;
    }
    // Clears the two inputs that VorUntergitter read from and updates the totals, as the
    // co-payment rows have changed.
    void NachUntergitter(Eingabegitter& g) override
    {
        if (&g != &m_zuh)
            return;
        setzen(f("txtMEH", 0), QString());
        auswählen(QStringLiteral("cmbZuzahlungsart"), QString());
        GesamtsummeBerechnen();
    }

    QList<std::pair<QString, QString>> Schlüssellisten() const override
    {
        return {{QStringLiteral("KTS302_ZUZAHLUNGSkennzeichenv6"), QStringLiteral("cmbZuzahlungskennzeichen")},
            {QStringLiteral("KTS302_ZUZAHLUNGSART"), QStringLiteral("cmbZuzahlungsart")},
            {QStringLiteral("302_ABRECHNUNGSCODE_A"), QStringLiteral("cmbAbrechnungsCode")},
            {QStringLiteral("302_TARIFBEREICH"), QStringLiteral("cmbTarifKennzeichen")},
            {QStringLiteral("302_MWS"), QStringLiteral("cmbMWST")},
            {QStringLiteral("302_KENNZEICHEN_HILFSMITTEL"), QStringLiteral("cmbHilfsmittel")},
            {QStringLiteral("KTS_302_ANWENDUNGSORT"), QStringLiteral("cmbAnwendungsOrt")},
            {QStringLiteral("KTS_302_BVG"), QStringLiteral("cmbBVG")},
            {QStringLiteral("302_Unfall/BVG/Sonstiges"), QStringLiteral("cmbSonstiges")},
            {QStringLiteral("302_VERORDNUNGSBESONDERHEIT"), QStringLiteral("cmbVerordnungsBesonderheiten")},
            {QStringLiteral("302_ART_GENEHMIGUNG"), QStringLiteral("cmbArtGenehmigung")},
            {QStringLiteral("302_EHI_Mengeneinheit"), QStringLiteral("cmbMengeneinheit")}};
    }

    // Fits the form to the message variant. Additional costs come in three ways: versions 7 to 10
    // do not offer them, 11 and 12 have them as a field of ZUH, and from 13 on they are a segment
    // of their own. m_mehrkosten is true for the last way only and then steers reading and
    // writing.
    void VarianteEinrichten(const QString& v) override
    {
        const QStringList art {QStringLiteral("cmbArtGenehmigung"), QStringLiteral("lblArtGenehmigung")};
        const QStringList mehrkosten {f("txtZUH", 6), f("lblZUH", 6)};
        // Takes the two digits after the first four characters: "SLLA16A" gives 16. A name of
        // another length or ending gives 0 and ends in the last branch.
        const int n = v.endsWith(QLatin1Char('A')) && v.size() == 7 ? v.mid(4, 2).toInt() : 0;
        if (n == 7) {
            feld(f("txtHIL", 0))->setMaxLength(3);
            feld(f("txtZUH", 0))->setMaxLength(3);
            sichtbar(art, false);
            sichtbar(mehrkosten, false);
            m_mehrkosten = false;
        } else if (n >= 8 && n <= 10) {
            sichtbar(art, true);
            sichtbar(mehrkosten, false);
            m_mehrkosten = false;
        } else if (n == 11 || n == 12) {
            sichtbar(art, true);
            sichtbar(mehrkosten, true);
            m_mehrkosten = false;
        } else if (n >= 13 && n <= 20) {
            sichtbar(art, true);
            sichtbar(mehrkosten, false);
            m_mehrkosten = true;
            // From version 16 the box takes a tax rate of up to five characters in place of the
            // one-character indicator, and the combo for the indicator disappears.
            const bool satz = n >= 16;
            sichtbar({QStringLiteral("cmbMWST")}, !satz);
            feld(f("txtMWS", 0))->setMaxLength(satz ? 5 : 1);
            if (auto* l = findChild<platform::ui::Label*>(QStringLiteral("lblMWS_0")))
                l->setCaption(satz ? QStringLiteral("Mehrwertsteuersatz") : QStringLiteral("Kennzeichen MwSt."));
            sichtbar({f("txtZHI", 7), f("lblZHI", 7)}, n >= 17);
            sichtbar({f("txtZHI", 8), f("lblZHI", 8)}, n >= 19);
            sichtbar({QStringLiteral("cmbMengeneinheit"), QStringLiteral("lblMengeneinheit")}, n >= 20);
        } else {
            feld(f("txtHIL", 0))->setMaxLength(2);
            feld(f("txtZUH", 0))->setMaxLength(2);
            m_mehrkosten = true;
        }
        // The MEH frame follows the flag, so its input is visible exactly when VorUntergitter
        // reads it.
        sichtbar({QStringLiteral("frmMEH")}, m_mehrkosten);
    }

    // The headings fix the column order that spalteEHI() and spalteText() calculate with.
    // Formatversion must be set before, since it decides whether the unit column exists.
    void GitterEinrichten() override
    {
        QStringList t {QStringLiteral("Ident.Nr."),
            QStringLiteral("AbrechCode"),
            QStringLiteral("Tarifkennz."),
            QStringLiteral("Positionsnr."),
            QStringLiteral("Anzahl")};
        // Becomes column 6 and moves all that follow by one: the text goes from column 18 to 19.
        if (v20())
            t << QStringLiteral("Einheit");
        t << QStringLiteral("Einzelbetrag") << QStringLiteral("Datum Leistung") << QStringLiteral("Kennz. Hilfsmittel")
          << QStringLiteral("Inventarnr.") << QStringLiteral("Pos. Besonderheiten") << QStringLiteral("Anwendungsort")
          << QStringLiteral("gefahrene KM") << QStringLiteral("Uhrzeit von") << QStringLiteral("bis")
          << QStringLiteral("Dauer") << QStringLiteral("Versorgung von") << QStringLiteral("bis")
          << QStringLiteral("Text")
          << (Formatversion < 16 ? QStringLiteral("Kennz. MwSt.") : QStringLiteral("Satz MwSt."))
          << QStringLiteral("Betrag MwSt.");
        gitterAnlegen(m_positionen, t);
        gitterAnlegen(m_zuh.grid,
            {QStringLiteral("Ident.Nr."),
                QStringLiteral("Brutto"),
                QStringLiteral("Art"),
                QStringLiteral("Zuzahlung"),
                QStringLiteral("Eigenanteil"),
                QStringLiteral("Zeitraum"),
                QStringLiteral("Mehrkosten")});
        gitterAnlegen(m_dia.grid, {QStringLiteral("Schlüssel"), QStringLiteral("Text")});
        // The grids have been set up anew, so a row number remembered for editing no longer refers
        // to anything.
        m_zuh.zeile = 0;
        m_dia.zeile = 0;
    }

    // Names the boxes to be emptied. Raw and display boxes are both listed, so that a date is not
    // left standing in one of them.
    QStringList LeereFelder() const override
    {
        QStringList l;
        for (int i = 0; i <= 15; ++i)
            l << f("txtEHI", i);
        for (int i = 0; i <= 8; ++i)
            l << f("txtZHI", i);
        for (int i = 0; i <= 6; ++i)
            l << f("txtZUH", i);
        for (int i = 0; i <= 3; ++i)
            l << f("txtBES", i);
        for (int i = 0; i <= 2; ++i)
            l << f("txtSKZ", i);
        l << f("txtHIL", 0) << f("txtTXT", 0) << f("txtMWS", 0) << f("txtMWS", 1) << f("txtMEH", 0) << f("txtDIA", 0)
          << f("txtDIA", 1) << QStringLiteral("txtLeistungsDatumAnzeige") << QStringLiteral("txtVersorgungVonAnzeige")
          << QStringLiteral("txtVersorgungbisAnzeige") << QStringLiteral("txtVerordnungszeitraumAnzeige")
          << QStringLiteral("txtGenehmigungsDatumAnzeige") << QStringLiteral("txtUhrzeitAnzeige")
          << QStringLiteral("txtUhrzeitBisAnzeige") << QStringLiteral("txtGesamtsummeGrid")
          << QStringLiteral("txtGesamtsummezuzahlunggrid") << QStringLiteral("txtGesamtsummeEigenanteilgrid")
          << QStringLiteral("txtGesamtsummeMehrkosten");
        return l;
    }

    /// Form A's grid has no co-payment column; the split works on the count and the service date.
    Spaltenrollen Rollen() const override
    {
        Spaltenrollen r;
        r.anzahl = 5;
        r.menge = 5;
        // Column 7, or 8 from version 20; the count is at 5 either way.
        r.datum = spalteEHI(5);
        return r;
    }

    // Gives each segment its page and the controls to point at when an error is reported. The
    // version is the caller's argument, not Formatversion.
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int version) const override
    {
        QStringList ehi {QStringLiteral("grdPositionsnummern"),
            QStringLiteral("cmbAbrechnungsCode"),
            QStringLiteral("cmbTarifKennzeichen"),
            f("txtEHI", 2),
            f("txtEHI", 3),
            f("txtEHI", 4),
            QStringLiteral("txtLeistungsDatumAnzeige"),
            QStringLiteral("cmbHilfsmittel"),
            f("txtEHI", 7),
            f("txtEHI", 8),
            QStringLiteral("cmbAnwendungsOrt"),
            f("txtEHI", 10),
            QStringLiteral("txtUhrzeitAnzeige"),
            QStringLiteral("txtUhrzeitBisAnzeige"),
            f("txtEHI", 13),
            QStringLiteral("txtVersorgungVonAnzeige"),
            QStringLiteral("txtVersorgungbisAnzeige")};
        // Index 5 lies directly behind the count, as in the grid, because the grid itself takes
        // index 0 of the list.
        if (version >= 20)
            ehi.insert(5, QStringLiteral("cmbMengeneinheit"));
        QStringList mws {QStringLiteral("grdPositionsnummern")};
        if (version >= 16)
            mws << f("txtMWS", 0) << f("txtMWS", 1);
        // BES has no grid in front, so its entries stand for elements 2 to 7. Elements 4 and 5
        // have no box of their own and point to txtBES 1, which keeps the last two totals at
        // elements 6 and 7.
        return {{QStringLiteral("HIL"), {0, {QStringLiteral("grdPositionsnummern"), f("txtHIL", 0)}}},
            {QStringLiteral("EHI"), {0, ehi}},
            {QStringLiteral("ZUH"),
                {1,
                    {QStringLiteral("grdZUH"),
                        f("txtZUH", 0),
                        f("txtZUH", 1),
                        QStringLiteral("cmbZuzahlungsart"),
                        f("txtZUH", 3),
                        f("txtZUH", 4),
                        f("txtZUH", 5)}}},
            {QStringLiteral("MEH"), {1, {QStringLiteral("grdZUH"), f("txtMEH", 0)}}},
            {QStringLiteral("ZHI"),
                {1,
                    {f("txtZHI", 0),
                        f("txtZHI", 1),
                        QStringLiteral("txtVerordnungszeitraumAnzeige"),
                        QStringLiteral("cmbZuzahlungskennzeichen"),
                        QStringLiteral("cmbSonstiges"),
                        QStringLiteral("cmbBVG"),
                        QStringLiteral("cmbVerordnungsBesonderheiten")}}},
            {QStringLiteral("TXT"), {0, {QStringLiteral("grdPositionsnummern"), f("txtTXT", 0)}}},
            {QStringLiteral("MWS"), {0, mws}},
            {QStringLiteral("BES"),
                {1, {f("txtBES", 0), f("txtBES", 1), f("txtBES", 1), f("txtBES", 1), f("txtBES", 2), f("txtBES", 3)}}},
            {QStringLiteral("SKZ"),
                {1,
                    {f("txtSKZ", 0),
                        QStringLiteral("txtGenehmigungsDatumAnzeige"),
                        QStringLiteral("cmbArtGenehmigung")}}},
            {QStringLiteral("DIA"), {1, {QStringLiteral("grdDIA"), f("txtDIA", 0), f("txtDIA", 1)}}}};
    }

private:
    // Decides the column layout and the shape of EHI. The grid must be set up again when the
    // version crosses 20, or cells would be read from the wrong column.
    bool v20() const { return Formatversion >= 20; }
    /// The column of `txtEHI(i)`; from version 20 the unit stands in column 6.
    int spalteEHI(int i) const { return i <= 3 ? i + 2 : i + 2 + (v20() ? 1 : 0); }
    // The first column behind the EHI boxes: box 15 is in column 17, or 18 from version 20. The
    // tax indicator or rate and the tax amount follow at + 1 and + 2.
    int spalteText() const { return v20() ? 19 : 18; }
    // Pairs each combo with its element number in ZHI. Element e belongs to box e - 2, so the four
    // combos stand for boxes 3 to 6.
    static QList<std::pair<QString, int>> zhiListen()
    {
        return {{QStringLiteral("cmbZuzahlungskennzeichen"), 5},
            {QStringLiteral("cmbSonstiges"), 6},
            {QStringLiteral("cmbBVG"), 7},
            {QStringLiteral("cmbVerordnungsBesonderheiten"), 8}};
    }
    // Used for locking and for unlocking alike, so whatever is added here is released again by
    // ObjektÖffnen.
    static QStringList rahmenNamen()
    {
        return {QStringLiteral("frmEHI"),
            QStringLiteral("frmHIL"),
            QStringLiteral("frmTXT"),
            QStringLiteral("frmMWS"),
            QStringLiteral("frmZUH"),
            QStringLiteral("frmSKZ"),
            QStringLiteral("frmBES"),
            QStringLiteral("frmZHI"),
            QStringLiteral("frmDIA"),
            QStringLiteral("frmMEH"),
            QStringLiteral("cmdPOSÜbernehmen"),
            QStringLiteral("cmdPOSÄndern"),
            QStringLiteral("cmdPOSLöschen"),
            QStringLiteral("cmdGesamtsummeÜbernehmen"),
            QStringLiteral("cmdGesamtzuzahlungÜbernehmen")};
    }

    // Co-payments, one row each: column 1 is the aid's number, columns 2 to 7 the values of txtZUH
    // 1 to 6.
    Eingabegitter m_zuh;
    Eingabegitter m_dia;
    // True when additional costs are written as a MEH segment, false when column 7 belongs to ZUH.
    // VarianteEinrichten sets it in each of its branches.
    bool m_mehrkosten = true;
};

} // namespace

// The only way to the class from outside, as it lives in an unnamed namespace. Each call creates a
// new form and hands out the bare pointer.
SatzFormular* FormularA()
{
    return new FrmSLLA06A();
}

} // namespace otherprov
