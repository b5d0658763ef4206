// SPDX-License-Identifier: GPL-3.0-or-later
// Record form E: patient transport ("Krankentransportleistungen").
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "platform/automation/coerce.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QGridLayout>

#include <cmath>

namespace otherprov
{

namespace S = section302::Segmente;
namespace D = framework::dialog::kalVORITesDialog;
using Modul = section302::KALVORITesDialogNachricht302;
using Art = Positionsspalte::Art;
using platform::ui::Frame;
using platform::ui::TextBox;

namespace
{

// Builds the entry form for record E and turns its controls into message segments and back.
// Transport lines sit in the grid of m_ktl, and m_linien holds a list of position groups for each
// of them, so grid row n belongs to m_linien[n - 1]. FormfelderFüllen spreads a message over both,
// KTLPositionenAnzeigen copies the groups of one line into the position grid, and
// PositionÜbernehmen puts edited positions back. FormfelderAuslesen writes positions from m_linien
// and not from the position grid, so a change to that grid must reach m_linien too. The line on
// display is remembered in the caption of lblNummerKTL, which gezeigteLinie reads back.
QString f(const char* basis, int i)
{
    return Feldname(basis, i);
}

// Describes the form to the base class. The order of the columns is binding: entry i is edited in
// txtEKT number i, shown in grid column i + 1 and written to segment field i + 2. The
// Einzelbetrag, entry 4, is therefore grid column 5 and EKT field 6.
Formularmerkmale merkmaleE()
{
    Formularmerkmale m;
    m.buchstabe = QStringLiteral("E");
    m.beschriftung = QStringLiteral("Daten Krankentransportleistungen (");
    m.tag = QStringLiteral("EKT");
    m.schlüssel = QStringLiteral("6EKT06");
    // Ten columns written to the fields 2 to 11 make 11 the highest field of the EKT segment, the
    // same number that gruppe passes when it builds one.
    m.höchster = 11;
    m.rahmenTitel = QStringLiteral("Einzelfallnachweis Krankentransport (EKT)");
    m.spalten = {{QStringLiteral("AbrechCode"), QStringLiteral("Abrechnungscode"), 2, Art::Code, {}},
        {QStringLiteral("Tarifkennz."), QStringLiteral("Tarifkennzeichen"), 5, Art::Tarif, {}},
        {QStringLiteral("Positionsnummer"), QStringLiteral("Positionsnummer"), 10, Art::Text, {}},
        {QStringLiteral("Anzahl/Menge"), QStringLiteral("Anzahl / Menge"), 8, Art::Betrag, {}},
        {QStringLiteral("Einzelbetrag"), QStringLiteral("Einzelbetrag"), 14, Art::Betrag, {}},
        {QStringLiteral("Datum Leistung"),
            QStringLiteral("Datum"),
            8,
            Art::Datum,
            QStringLiteral("txtLeistungsdatumAnzeige")},
        {QStringLiteral("gefahrene KM"), QStringLiteral("gefahrene KM"), 7, Art::Text, {}},
        {QStringLiteral("Uhrzeit von"),
            QStringLiteral("Uhrzeit von"),
            4,
            Art::Zeit,
            QStringLiteral("txtUhrzeitAnzeige")},
        {QStringLiteral("bis"), QStringLiteral("Uhrzeit bis"), 4, Art::Zeit, QStringLiteral("txtUhrzeitBisAnzeige")},
        {QStringLiteral("Dauer"), QStringLiteral("Dauer"), 4, Art::Text, {}}};
    m.pflichtMeldung = QStringLiteral("Abrechnungsposition ist zu füllen!");
    m.vorschlagBetrag = true;
    m.centRunden = true;
    m.codeTabelle = QStringLiteral("302_ABRECHNUNGSCODE_E");
    m.besSchlüssel = QStringLiteral("6BES5");
    m.zweiteSeite = QStringLiteral("Verordnung");
    m.diagnosen = false;
    m.kostenzusagen = false;
    // The split works on the count and the service date of the shown line's positions; the
    // co-payments are kept per transport line, so there is no co-payment column.
    m.rollen.anzahl = 4;
    // These roles count grid columns from 1, not list entries from 0: Anzahl / Menge is entry 3
    // and so column 4, the date is entry 5 and so column 6. Inserting a column before them means
    // moving these numbers as well.
    m.rollen.menge = 4;
    m.rollen.datum = 6;
    return m;
}

using Listen = QList<QList<Variant>>;

/// Patient transport: transport lines (KTL, ZUK), each with its own positions (EKT with TXT and
/// MWS); the prescription (ZKT), one cost approval (SKZ) and the totals (BES).
class FrmSLLA06E final : public ZeilenFormular
{
public:
    FrmSLLA06E()
        : ZeilenFormular(merkmaleE())
    {
        codeListeVerbreitern(QStringLiteral("cmbAbrechnungsCode"));
        // The transport lines come first.
        auto* orte = new QWidget(m_register);
        orte->setObjectName(QStringLiteral("seite_orte"));
        new QGridLayout(orte);
        // Inserting at 0 moves the tabs built by the base class up by one. Fehlerkarte depends on
        // this when it renumbers the pages of its entries.
        m_register->insertTab(0, orte, QStringLiteral("&angefahrene Orte"));
        Frame* ktl = rahmen(orte, QStringLiteral("frmKTL"), QStringLiteral("Krankentransportleistungen (KTL)"), 0, 0);
        m_ktl.grid = gitter(ktl, QStringLiteral("grdKTL"), 0, 0, 4);
        const QStringList ktlText {QStringLiteral("Identifikationsnummer"),
            QStringLiteral("Straße Abholort bzw. Beschreibung Notfallort"),
            QStringLiteral("PLZ Abholort"),
            QStringLiteral("LKZ Abholort"),
            QStringLiteral("Name Abholort"),
            QStringLiteral("Straße Zielort"),
            QStringLiteral("PLZ Zielort"),
            QStringLiteral("LKZ Zielort"),
            QStringLiteral("Name Zielort")};
        const int länge[] = {2, 30, 7, 3, 25, 30, 7, 3, 25};
        // Four controls go in a row below the grid: i = 6 lands in row 1 + 6 / 4 = 2, column 2,
        // and i = 8 alone in row 3. The country codes, 3 and 7, are chosen in a combo box while a
        // hidden text field carries the key, because the grid columns are tied to text fields.
        for (int i = 0; i <= 8; ++i) {
            if (i == 3 || i == 7) {
                versteckt(ktl, f("txtKTL", i), 3);
                auswahl(ktl,
                    i == 3 ? QStringLiteral("cmbLänderkennzeichenVon") : QStringLiteral("cmbLänderKennzeichenNach"),
                    ktlText[i],
                    1 + i / 4,
                    i % 4);
            } else {
                eingabe(ktl, f("txtKTL", i), ktlText[i], länge[i], 1 + i / 4, i % 4);
            }
        }
        auto* zuk = new Frame(ktl);
        zuk->setObjectName(QStringLiteral("frmZUK"));
        zuk->setCaption(QStringLiteral("Zuzahlung (ZUK)"));
        auto* zg = new QGridLayout(zuk);
        zg->setContentsMargins(6, 14, 6, 6);
        raster(ktl)->addWidget(zuk, 7, 0, 1, 4);
        eingabe(zuk, f("txtZUK", 1), QStringLiteral("Bruttobetrag"), 14, 0, 0);
        // Hidden partner of cmbZuzahlungsart. VorUntergitter fills it from the list and ktlLaden
        // sets the list from it.
        versteckt(zuk, f("txtZUK", 2), 2);
        auswahl(zuk, QStringLiteral("cmbZuzahlungsart"), QStringLiteral("Zuzahlungsart"), 0, 1);
        eingabe(zuk, f("txtZUK", 3), QStringLiteral("gesetzliche Zuzahlung"), 14, 0, 2);
        betragsfeld(f("txtZUK", 1));
        betragsfeld(f("txtZUK", 3));
        // Ties the input fields to the grid: txtKTL 0 to 8 go to columns 1 to 9, txtZUK 1 to 3 to
        // columns 10 to 12. FormfelderFüllen, FormfelderAuslesen and GesamtsummeBerechnen use the
        // same column numbers directly, so they have to change together.
        for (int i = 0; i <= 8; ++i)
            m_ktl.spalten.append({i + 1, f("txtKTL", i)});
        for (int i = 1; i <= 3; ++i)
            m_ktl.spalten.append({i + 9, f("txtZUK", i)});
        m_ktl.schlüsselFeld.clear();
        untergitterKnöpfe(ktl, m_ktl, QStringLiteral("KTL"), 8);
        // While a message is being loaded, Initialisiert keeps a click from showing positions out
        // of a half-filled m_linien.
        connect(m_ktl.grid, &platform::ui::Grid::Click, this, [this] {
            if (Initialisiert)
                KTLPositionenAnzeigen();
        });
        // Connected after untergitterKnöpfe has set up the grid, since Qt runs slots in the order
        // of their connection. ktlLaden reads the text fields of the line, so these must be filled
        // before it runs.
        connect(m_ktl.grid, &platform::ui::Grid::DblClick, this, [this] { ktlLaden(); });
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdKTLÄndern")),
            &platform::ui::CommandButton::Click,
            this,
            [this] { ktlLaden(); });

        auto* nummer = new platform::ui::Label(steuer<Frame>(QStringLiteral("frmPositionen")));
        // This label is more than decoration: gezeigteLinie takes the number of the shown
        // transport line from its caption. Renaming it or rewording the caption breaks the
        // assignment of positions to lines.
        nummer->setObjectName(QStringLiteral("lblNummerKTL"));
        raster(steuer<Frame>(QStringLiteral("frmPositionen")))->addWidget(nummer, 2, 0, 1, 3);
        mehrwertsteuerAufbauen(ersteSeite(),
            QStringLiteral("frmMWS"),
            3,
            QStringLiteral("Kennzeichen MwSt."),
            QStringLiteral("Betrag Mehrwertsteuer"));

        QWidget* v = zweiteSeite();
        Frame* zkt = rahmen(v, QStringLiteral("frmZKT"), QStringLiteral("Zusatzinfo Verordnung (ZKT)"), 1, 0, 1, 2);
        eingabe(zkt, f("txtZKT", 0), QStringLiteral("Betriebsstättennummer"), 9, 0, 0);
        eingabe(zkt, f("txtZKT", 1), QStringLiteral("Vertragsarztnummer"), 9, 0, 1);
        versteckt(zkt, f("txtZKT", 2), 1);
        auswahl(zkt, QStringLiteral("cmbZuzahlungskennzeichen"), QStringLiteral("Zuzahlungskennzeichen"), 0, 2);
        datumsfeld(zkt,
            QStringLiteral("txtVerordnungszeitraumAnzeige"),
            f("txtZKT", 3),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Verordnungsdatum"),
            1,
            0);
        versteckt(zkt, f("txtZKT", 4), 1);
        auswahl(zkt, QStringLiteral("cmbSonstiges"), QStringLiteral("Unfallkennzeichen"), 1, 1);
        versteckt(zkt, f("txtZKT", 5), 1);
        auswahl(zkt, QStringLiteral("cmbBVG"), QStringLiteral("BVG / Sonstiges"), 1, 2);
        kostenzusageAufbauen(v, QStringLiteral("frmSKZ"), QStringLiteral("Datum der Genehmigung"), 20, 2, 0, 0, 2);
        Frame* bes = steuer<Frame>(QStringLiteral("frmBES"));
        eingabe(bes, f("txtBES", 1), QStringLiteral("gesetzliche Zuzahlung"), 14, 2, 0);
        betragsfeld(f("txtBES", 1));
        // Locked, because GesamtsummeBerechnen fills it with the sum of the co-payments. The
        // button below copies that sum into the BES field, which stays open to entry by hand.
        eingabe(bes, QStringLiteral("txtGesamtsummezuzahlunggrid"), QStringLiteral("Summe Zuzahlungen"), 0, 2, 2)
            ->setLocked(true);
        auto* k = knopf(bes, QStringLiteral("cmdGesamtzuzahlungÜbernehmen"), QStringLiteral("<-"), 5, 1);
        connect(k, &platform::ui::CommandButton::Click, this, [this] {
            setzen(f("txtBES", 1), text(QStringLiteral("txtGesamtsummezuzahlunggrid")));
        });
        // Follows the computed sum, so a recalculation that changes the total also renews the
        // suggested co-payment mark.
        connect(feld(QStringLiteral("txtGesamtsummezuzahlunggrid")), &TextBox::Change, this, [this] {
            zuzahlungskennzeichenVorschlagen(QStringLiteral("txtGesamtsummezuzahlunggrid"));
        });
    }

    // Start values for a record that is created rather than loaded. Both BES amounts begin as
    // "0,00" instead of empty, and the txtInfo fields 0 to 5 are blanked so that nothing from an
    // earlier record stays visible.
    void AnlegenWerte(const QString& sLE) override
    {
        setzen(f("txtZKT", 0), QStringLiteral("999999999"));
        auswählen(QStringLiteral("cmbZuzahlungskennzeichen"), QStringLiteral("0"));
        setzen(f("txtBES", 0), QStringLiteral("0,00"));
        setzen(f("txtBES", 1), QStringLiteral("0,00"));
        for (int i = 0; i <= 5; ++i)
            setzen(QStringLiteral("txtInfo_%1").arg(i), QString());
        anbieterVorgaben(sLE, QStringLiteral("cmbTarifkennzeichen"), QStringLiteral("txtSonderTarif"));
    }

    // Walks three levels, the mirror image of what FormfelderAuslesen builds. Plain segments on
    // the second level (ZKT, SKZ, BES) go to ebeneEinsLesen; a group there holds the transport
    // lines, with KTL and ZUK as plain segments and positions as groups of their own. The variable
    // linie remembers the last KTL row, so the order of the segments decides which line a ZUK or a
    // position belongs to.
    void FormfelderFüllen(Variant& mvSegmente) override
    {
        int linie = 0;
        for (const Variant& oben : S::Elemente(mvSegmente)) {
            if (!S::IstGruppe(oben))
                continue;
            for (const Variant& e : S::Elemente(oben)) {
                if (!S::IstGruppe(e)) {
                    ebeneEinsLesen(e);
                    continue;
                }
                for (const Variant& z : S::Elemente(e)) {
                    if (!S::IstGruppe(z)) {
                        if (S::Tag(z) == QLatin1String("KTL")) {
                            // Grid column c takes field c + 1, so the identification number in
                            // field 2 lands in column 1. The list in m_linien is created along
                            // with the row, which gives a line without positions an empty list of
                            // its own.
                            linie = nächsteZeile(m_ktl.grid);
                            for (int c = 1; c <= 9; ++c)
                                zelle(m_ktl.grid, linie, c, S::Text(z, c + 1));
                            listenVerlängern(m_linien, linie);
                        } else if (S::Tag(z) == QLatin1String("ZUK") && linie > 0) {
                            // Columns 10 to 12 come from the ZUK fields 3 to 5. Field 2, the
                            // identification number, is not stored, as FormfelderAuslesen takes it
                            // from the KTL rows again.
                            for (int c = 10; c <= 12; ++c)
                                zelle(m_ktl.grid, linie, c, S::Text(z, c - 7));
                        }
                        continue;
                    }
                    for (const Variant& s : S::Elemente(z)) {
                        if (S::IstGruppe(s) || S::Tag(s) != QLatin1String("EKT"))
                            continue;
                        // The group is kept as the message has it.
                        const int l = std::max(linie, 1);
                        listenVerlängern(m_linien, l);
                        m_linien[l - 1].append(z);
                        // Shared beyond this form and set just while it is empty, so the first
                        // code found stays and later positions do not replace it.
                        if (section302::ErsterAbrechnungsCode.isEmpty())
                            section302::ErsterAbrechnungsCode = S::Text(s, 2);
                        // The whole group was stored at its first EKT; going on would append it
                        // again for a second one.
                        break;
                    }
                }
            }
        }
        Initialisiert = true;
        // The row is set before the call below, because KTLPositionenAnzeigen asks the grid for
        // its current row to pick the list of positions.
        m_ktl.grid->setRow(1);
        KTLPositionenAnzeigen();
        // Comes after KTLPositionenAnzeigen, which lays out the grid and its headings again.
        m_positionen->setTextMatrix(0, 0, QStringLiteral("Nr"));
        GesamtsummeBerechnen();
    }

    // Writes the lines in grid order, each as KTL, then its position groups, then its ZUK. They
    // form one inner group, and ZKT, SKZ and BES follow beside it. ZKT and SKZ are left out when
    // their fields are all empty, while BES is written in any case.
    Variant FormfelderAuslesen() override
    {
        Variant linien = S::Gruppe({});
        QString letzteIdent;
        for (int r = 1; r < m_ktl.grid->Rows(); ++r) {
            QList<std::pair<int, QString>> w;
            for (int c = 1; c <= 9; ++c)
                w.append({c + 1, zelle(m_ktl.grid, r, c)});
            S::Anhängen(linien, S::Segment(QStringLiteral("KTL"), QStringLiteral("6KTL06"), 10, w));
            // value() gives an empty list for a row beyond the end of m_linien, so the loop below
            // indexes with [] only where the list exists.
            if (!m_linien.value(r - 1).isEmpty()) {
                for (const Variant& g : m_linien[r - 1])
                    S::Anhängen(linien, g);
            } else if (m_linien.isEmpty()) {
                S::Anhängen(linien, S::Gruppe({S::Segment(QStringLiteral("EKT"), QStringLiteral("6EKT06"), 11, {})}));
            }
            // The last identification number seen is carried on. If row 1 has "01" and row 2 has
            // none but does have a gross amount, the ZUK of row 2 is written with "01".
            if (!zelle(m_ktl.grid, r, 1).isEmpty())
                letzteIdent = zelle(m_ktl.grid, r, 1);
            // The gross amount in column 10 decides whether there is a ZUK at all. A line with
            // just a kind or a statutory amount yields none.
            if (!zelle(m_ktl.grid, r, 10).isEmpty())
                S::Anhängen(linien,
                    S::Segment(QStringLiteral("ZUK"),
                        QStringLiteral("6ZUK06"),
                        5,
                        {{2, letzteIdent},
                            {3, zelle(m_ktl.grid, r, 10)},
                            {4, zelle(m_ktl.grid, r, 11)},
                            {5, zelle(m_ktl.grid, r, 12)}}));
        }
        Variant liste = S::Gruppe({linien});
        // Brings the hidden fields up to date with the lists before the loop below reads them.
        // Without this step ZKT would carry the values from loading and not the current choice.
        setzen(f("txtZKT", 2), ersterBuchstabe(QStringLiteral("cmbZuzahlungskennzeichen")));
        setzen(f("txtZKT", 4), ersterBuchstabe(QStringLiteral("cmbSonstiges")));
        setzen(f("txtZKT", 5), ersterBuchstabe(QStringLiteral("cmbBVG")));
        QList<std::pair<int, QString>> zkt;
        bool gefüllt = false;
        for (int i = 0; i <= 5; ++i) {
            zkt.append({i + 2, text(f("txtZKT", i))});
            gefüllt = gefüllt || !text(f("txtZKT", i)).isEmpty();
        }
        if (gefüllt)
            S::Anhängen(liste, S::Segment(QStringLiteral("ZKT"), QStringLiteral("6ZKT06"), 7, zkt));
        // Same order as for ZKT: the key must be in the hidden field before the test, since a
        // chosen kind of approval is enough by itself to write the SKZ.
        setzen(f("txtSKZ", 2), schlüssel(QStringLiteral("cmbArtGenehmigung")));
        if (!text(f("txtSKZ", 0)).isEmpty() || !text(f("txtSKZ", 1)).isEmpty() || !text(f("txtSKZ", 2)).isEmpty())
            S::Anhängen(liste,
                S::Segment(QStringLiteral("SKZ"),
                    QStringLiteral("6SKZ"),
                    4,
                    {{2, text(f("txtSKZ", 0))}, {3, text(f("txtSKZ", 1))}, {4, text(f("txtSKZ", 2))}}));
        S::Anhängen(liste,
            S::Segment(QStringLiteral("BES"),
                QStringLiteral("6BES5"),
                7,
                {{2, text(f("txtBES", 0))}, {3, text(f("txtBES", 1))}}));
        return liste;
    }

    // Takes the input fields into the grid and into m_linien. The group is built and the entry is
    // passed to lernen first, because the loop over the columns empties the fields as it copies
    // them.
    void PositionÜbernehmen() override
    {
        if (text(f("txtEKT", 2)).isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Abrechnungsposition ist zu füllen!"));
            return;
        }
        const QString code = schlüssel(QStringLiteral("cmbAbrechnungsCode"));
        setzen(f("txtEKT", 0), code);
        // Pads the special tariff on the left to three digits: "5" becomes "0005" and from that
        // "005", and an empty field becomes "000". With the tariff area "11" the code below reads
        // "11005".
        if (text(QStringLiteral("txtSonderTarif")).size() < 3)
            setzen(QStringLiteral("txtSonderTarif"),
                (QStringLiteral("000") + text(QStringLiteral("txtSonderTarif"))).right(3));
        // The grid shows the tariff code the position is written with, also a special tariff
        // without a tariff area; the cell used to stay empty while the segment held "005".
        setzen(f("txtEKT", 1),
            (schlüssel(QStringLiteral("cmbTarifkennzeichen")) + text(QStringLiteral("txtSonderTarif"))).left(5));
        if (Formatversion < 16)
            setzen(f("txtMWS", 0), schlüssel(QStringLiteral("cmbMWST")));
        const int linie = gezeigteLinie();
        // Valid rows run from 1 to Rows() - 1, row 0 being the heading. With Rows() = 4 a
        // PositionZeile of 2 replaces a position, while 0 or 4 stands for a new one. This is
        // settled before zielZeile picks the row.
        const bool neu = PositionZeile < 1 || PositionZeile >= m_positionen->Rows();
        const int zeile = zielZeile(m_positionen, PositionZeile);
        zelle(m_positionen, zeile, 0, QString::number(zeile));
        listenVerlängern(m_linien, linie);
        // A reference into m_linien, so the list has to be long enough beforehand and m_linien
        // itself must not grow or shrink while the reference is in use.
        QList<Variant>& gruppen = m_linien[linie - 1];
        const Variant gruppe = PositionsgruppeBilden();
        // Keeps row n of the grid at index n - 1 of the list. If the list has one group and the
        // position goes to row 4, two empty groups are added first and the new one gets index 3.
        if (neu || zeile > gruppen.size()) {
            while (gruppen.size() < zeile - 1)
                gruppen.append(S::Gruppe({}));
            gruppen.append(gruppe);
        } else {
            gruppen[zeile - 1] = gruppe;
        }
        lernen(code, text(f("txtEKT", 2)), text(f("txtEKT", 4)), QString(), text(QStringLiteral("txtTXT_0")));
        // Copies and clears in one pass: column c gets field c - 1. Text and tax follow in columns
        // 11 to 13 and are cleared in the loop after that.
        for (int c = 1; c <= 10; ++c) {
            D::GridZelleSetzen(m_positionen, c, zeile, text(f("txtEKT", c - 1)));
            setzen(f("txtEKT", c - 1), QString());
        }
        D::GridZelleSetzen(m_positionen, 11, zeile, text(QStringLiteral("txtTXT_0")));
        D::GridZelleSetzen(m_positionen, 12, zeile, text(f("txtMWS", 0)));
        D::GridZelleSetzen(m_positionen, 13, zeile, text(f("txtMWS", 1)));
        for (const QString& n : {QStringLiteral("txtTXT_0"),
                 f("txtMWS", 0),
                 f("txtMWS", 1),
                 QStringLiteral("txtMWSSatz"),
                 QStringLiteral("txtLeistungsdatumAnzeige"),
                 QStringLiteral("txtUhrzeitAnzeige"),
                 QStringLiteral("txtUhrzeitBisAnzeige")})
            setzen(n, QString());
        if (Formatversion < 16)
            auswählen(QStringLiteral("cmbMWST"), QString());
        positionsRahmen()->setCaption(QString());
        // No row is being edited any more, so the next position taken over counts as new.
        PositionZeile = 0;
        GesamtsummeBerechnen();
    }

    void PositionÄndern() override
    {
        if (!Initialisiert)
            return;
        // The base class goes first; PositionZeile is read after it has run. Added here are the
        // tax columns 12 and 13, which are particular to this grid and are not among the columns
        // in m_merkmale.
        ZeilenFormular::PositionÄndern();
        const int zeile = PositionZeile;
        setzen(f("txtMWS", 0), zelle(m_positionen, zeile, 12));
        setzen(QStringLiteral("txtMWSSatz"), zelle(m_positionen, zeile, 12));
        setzen(f("txtMWS", 1), zelle(m_positionen, zeile, 13));
        if (Formatversion < 16)
            auswählen(QStringLiteral("cmbMWST"), zelle(m_positionen, zeile, 12));
    }

    // The position total covers the transport line on display, the co-payment total all transport
    // lines. It reads the grids and not m_linien, so the grids must be up to date when it is
    // called. The local variable steuer hides the lookup function of the same name within this
    // method.
    void GesamtsummeBerechnen() override
    {
        double positionen = 0;
        double steuer = 0;
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            bool ok = false;
            double anzahl = zahl(zelle(m_positionen, r, 4), &ok);
            // A count that cannot be read as a number is taken as 1, so a position with just a
            // price still enters the total.
            if (!ok)
                anzahl = 1;
            bool b = false;
            const double s = zahl(zelle(m_positionen, r, 13), &b);
            // The tax is added as it stands, not multiplied by the count, and also counts when the
            // row has no readable price.
            if (b)
                steuer += s;
            const double einzel = zahl(zelle(m_positionen, r, 5), &b);
            // Rounds per position, before adding up. Two positions of 0,4 at 0,31 give 0,124 each,
            // so 0,12 + 0,12 = 0,24; rounding the sum 0,248 at the end would give 0,25.
            if (b)
                positionen += platform::automation::toDouble(Modul::AufCentRunden(einzel * anzahl));
        }
        double zuzahlung = 0;
        for (int r = 1; r < m_ktl.grid->Rows(); ++r) {
            bool b = false;
            const double z = zahl(zelle(m_ktl.grid, r, 12), &b);
            if (b)
                zuzahlung += z;
        }
        setzen(QStringLiteral("txtGesamtsummeGrid"), betrag(positionen + steuer));
        setzen(QStringLiteral("txtGesamtsummezuzahlunggrid"), betrag(zuzahlung));
    }

    /// The positions of the current transport line in the position grid.
    void KTLPositionenAnzeigen()
    {
        const int linie = m_ktl.grid->Row() >= 1 ? m_ktl.grid->Row() : 1;
        positionsgitterAnlegen(QStringLiteral("PositionsNr"));
        // Sets the number that gezeigteLinie returns from now on, and with it the line that
        // PositionÜbernehmen, PositionEntfernt and NachAuswahlmenü change.
        steuer<platform::ui::Label>(QStringLiteral("lblNummerKTL"))
            ->setCaption(QStringLiteral("Daten zu KTL an Position ") + QString::number(linie));
        for (const Variant& g : m_linien.value(linie - 1)) {
            // Starts at 0 for each group, so a TXT or MWS ahead of its EKT is passed over instead
            // of ending up in the row of the previous position.
            int zeile = 0;
            for (const Variant& s : S::Elemente(g)) {
                const QString tag = S::Tag(s);
                if (tag == QLatin1String("EKT")) {
                    zeile = nächsteZeile(m_positionen);
                    for (int c = 1; c <= 10; ++c)
                        zelle(m_positionen, zeile, c, S::Text(s, c + 1));
                } else if (zeile > 0 && tag == QLatin1String("TXT")) {
                    zelle(m_positionen, zeile, 11, S::Text(s, 2));
                } else if (zeile > 0 && tag == QLatin1String("MWS")) {
                    // From format version 16 column 12 shows field 4 of the MWS segment, before
                    // that field 2. The amount is in field 3 either way.
                    zelle(m_positionen, zeile, 12, S::Text(s, Formatversion >= 16 ? 4 : 2));
                    zelle(m_positionen, zeile, 13, S::Text(s, 3));
                }
            }
            // A group without a position keeps its place in the grid.
            if (zeile == 0)
                nächsteZeile(m_positionen);
        }
        // The row chosen for editing belonged to the line shown before and would point at a
        // different position now.
        PositionZeile = 0;
        GesamtsummeBerechnen();
    }

    /// The groups of the lines, one list per transport line.
    Listen m_linien;

protected:
    // Resets the state of the previous record and fits the controls to variant and format version.
    // With a seven-character variant ending in E and versions 7 to 20 the identification number
    // may have three characters, otherwise two.
    void NachInitialisieren() override
    {
        m_linien.clear();
        m_ktl.zeile = 0;
        const QString v = Variante();
        const bool ab07 = v.size() == 7 && v.endsWith(QLatin1Char('E')) && Formatversion >= 7 && Formatversion <= 20;
        feld(f("txtKTL", 0))->setMaxLength(ab07 ? 3 : 2);
        sichtbar({QStringLiteral("cmbArtGenehmigung"), QStringLiteral("lblArtGenehmigung")}, Formatversion != 7);
        // Tax is entered either as a rate in txtMWSSatz or as a mark in cmbMWST. For such a
        // variant with versions 16 to 20 the rate is visible, in all other cases the list.
        const bool satz = ab07 && Formatversion > 15;
        sichtbar({QStringLiteral("cmbMWST"), QStringLiteral("lblMWST")}, !satz);
        sichtbar({QStringLiteral("txtMWSSatz"), QStringLiteral("lblMWSSatz")}, satz);
    }
    // The base class runs first, then the position grid gets the headings of this form, including
    // the three extra columns for text and tax. The line label goes back to 1 so that
    // gezeigteLinie does not keep the number from the last record.
    void GitterEinrichten() override
    {
        ZeilenFormular::GitterEinrichten();
        positionsgitterAnlegen(QStringLiteral("Positionsnummer"));
        gitterAnlegen(m_ktl.grid,
            {QStringLiteral("IdentNr."),
                QStringLiteral("Strasse Abholort bzw. Beschreibung Notfallort"),
                QStringLiteral("PLZ Abholort"),
                QStringLiteral("LKZ Abholort"),
                QStringLiteral("Name Abholort"),
                QStringLiteral("Strasse Zielort"),
                QStringLiteral("PLZ Zielort"),
                QStringLiteral("LKZ Zielort"),
                QStringLiteral("Name Zielort"),
                QStringLiteral("Brutto"),
                QStringLiteral("Zuzahlungsart"),
                QStringLiteral("ges. Zuzahlung")});
        steuer<platform::ui::Label>(QStringLiteral("lblNummerKTL"))
            ->setCaption(QStringLiteral("Daten zu KTL an Position 1"));
        setzen(QStringLiteral("txtGesamtsummezuzahlunggrid"), QString());
    }
    // Pairs a key list with the combo box it fills. The names must match the object names from the
    // constructor to the letter: the two country lists are spelled differently, "kennzeichenVon"
    // with a small k and "KennzeichenNach" with a capital K.
    QList<std::pair<QString, QString>> Schlüssellisten() const override
    {
        return {{QStringLiteral("ALLE_LÄNDERKENNZEICHEN"), QStringLiteral("cmbLänderkennzeichenVon")},
            {QStringLiteral("ALLE_LÄNDERKENNZEICHEN"), QStringLiteral("cmbLänderKennzeichenNach")},
            {QStringLiteral("302_ABRECHNUNGSCODE_E"), QStringLiteral("cmbAbrechnungsCode")},
            {QStringLiteral("302_TARIFBEREICH"), QStringLiteral("cmbTarifkennzeichen")},
            {QStringLiteral("302_MWS"), QStringLiteral("cmbMWST")},
            {QStringLiteral("KTS302_ZUZAHLUNGSkennzeichenv6"), QStringLiteral("cmbZuzahlungskennzeichen")},
            {QStringLiteral("KTS302_ZUZAHLUNGSART"), QStringLiteral("cmbZuzahlungsart")},
            {QStringLiteral("KTS_302_BVG"), QStringLiteral("cmbBVG")},
            {QStringLiteral("302_Unfall/BVG/Sonstiges"), QStringLiteral("cmbSonstiges")},
            {QStringLiteral("302_ART_GENEHMIGUNG"), QStringLiteral("cmbArtGenehmigung")}};
    }
    QStringList LeereFelder() const override
    {
        QStringList l = ZeilenFormular::LeereFelder();
        for (int i = 0; i <= 8; ++i)
            l << f("txtKTL", i);
        // Starts at 1 because the form has no txtZUK 0; that place belongs to the identification
        // number, which is entered with the KTL fields.
        for (int i = 1; i <= 3; ++i)
            l << f("txtZUK", i);
        for (int i = 0; i <= 5; ++i)
            l << f("txtZKT", i);
        for (int i = 0; i <= 2; ++i)
            l << f("txtSKZ", i);
        l << f("txtMWS", 0) << f("txtMWS", 1) << QStringLiteral("txtMWSSatz") << f("txtBES", 1)
          << QStringLiteral("txtVerordnungszeitraumAnzeige") << QStringLiteral("txtGenehmigungsDatumAnzeige");
        return l;
    }
    // Refuses a transport line without an identification number by returning false. Otherwise it
    // moves the keys from the three lists into the hidden fields, since the columns of m_ktl are
    // bound to text fields and would miss a choice made in a list. Other grids pass through
    // unchanged.
    bool VorUntergitter(Eingabegitter& g) override
    {
        if (&g != &m_ktl)
            return true;
        if (text(f("txtKTL", 0)).isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Identifikationsnummer ist zu befüllen"));
            return false;
        }
        setzen(f("txtKTL", 3), schlüssel(QStringLiteral("cmbLänderkennzeichenVon")));
        setzen(f("txtKTL", 7), schlüssel(QStringLiteral("cmbLänderKennzeichenNach")));
        setzen(f("txtZUK", 2), schlüssel(QStringLiteral("cmbZuzahlungsart")));
        return true;
    }
    // The lists are not among the bound text fields and have to be reset separately. m_linien is
    // then brought to the number of data rows: with Rows() = 3 there are two lines and at least
    // two lists.
    void NachUntergitter(Eingabegitter& g) override
    {
        if (&g != &m_ktl)
            return;
        for (const char* c : {"cmbLänderkennzeichenVon", "cmbLänderKennzeichenNach", "cmbZuzahlungsart"})
            auswählen(QString::fromUtf8(c), QString());
        listenVerlängern(m_linien, m_ktl.grid->Rows() - 1);
        GesamtsummeBerechnen();
    }
    // Removing the list at zeile - 1 lets the lists below move up in step with the grid rows. The
    // position grid is laid out anew, as it may show positions of the deleted line.
    void NachUntergitterLöschen(Eingabegitter& g, int zeile) override
    {
        if (&g != &m_ktl)
            return;
        // The lines below keep their positions.
        if (zeile >= 1 && zeile <= m_linien.size())
            m_linien.removeAt(zeile - 1);
        positionsgitterAnlegen(QStringLiteral("PositionsNr"));
        GesamtsummeBerechnen();
    }
    // Row zeile of the position grid is index zeile - 1 in the shown line. The checks cover a row
    // that has no stored group.
    void PositionEntfernt(int zeile) override
    {
        const int linie = gezeigteLinie();
        if (linie <= m_linien.size() && zeile >= 1 && zeile <= m_linien[linie - 1].size())
            m_linien[linie - 1].removeAt(zeile - 1);
    }
    /// The menu's changes of the grid go into the shown line's groups, from which the message
    /// is written.
    void NachAuswahlmenü() override
    {
        const int linie = gezeigteLinie();
        listenVerlängern(m_linien, linie);
        // The groups are built again from the rows, so row order becomes message order. What goes
        // on into the message is what columns 1 to 13 hold.
        QList<Variant> neu;
        for (int r = 1; r < m_positionen->Rows(); ++r)
            neu << gruppeAusZeile(r);
        m_linien[linie - 1] = neu;
    }
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int version) const override
    {
        auto k = ZeilenFormular::Fehlerkarte(version);
        // In a QHash iterator the arrow leads to the value, so first is the page number and not
        // the segment name. The locations tab now sits at 0, which turns the base class's page 0
        // into 1 and its other pages into 2.
        for (auto it = k.begin(); it != k.end(); ++it)
            it->first = it->first == 0 ? 1 : 2;
        QStringList ktl {QStringLiteral("grdKTL")};
        // The grid leads the list, then the controls follow in field order. For the hidden country
        // fields the visible combo box is named in their place.
        for (int i = 0; i <= 8; ++i)
            ktl << (i == 3   ? QStringLiteral("cmbLänderkennzeichenVon")
                    : i == 7 ? QStringLiteral("cmbLänderKennzeichenNach")
                             : f("txtKTL", i));
        k.insert(QStringLiteral("KTL"), {0, ktl});
        // txtKTL 0 stands second because field 2 of a ZUK is the identification number, which is
        // taken from the transport line.
        k.insert(QStringLiteral("ZUK"),
            {0,
                {QStringLiteral("grdKTL"),
                    f("txtKTL", 0),
                    f("txtZUK", 1),
                    QStringLiteral("cmbZuzahlungsart"),
                    f("txtZUK", 3)}});
        k.insert(QStringLiteral("ZKT"),
            {2,
                {f("txtZKT", 0),
                    f("txtZKT", 1),
                    QStringLiteral("cmbZuzahlungskennzeichen"),
                    QStringLiteral("txtVerordnungszeitraumAnzeige"),
                    QStringLiteral("cmbSonstiges"),
                    QStringLiteral("cmbBVG")}});
        k.insert(QStringLiteral("SKZ"),
            {2, {f("txtSKZ", 0), QStringLiteral("txtGenehmigungsDatumAnzeige"), QStringLiteral("cmbArtGenehmigung")}});
        k.insert(QStringLiteral("MWS"),
            {1,
                {QStringLiteral("grdPositionsnummern"),
                    version >= 16 ? QStringLiteral("txtMWSSatz") : QStringLiteral("cmbMWST"),
                    f("txtMWS", 1)}});
        k.insert(QStringLiteral("BES"), {2, {f("txtBES", 0), f("txtBES", 1)}});
        return k;
    }
    QStringList rahmenNamen() const override
    {
        return ZeilenFormular::rahmenNamen()
            << QStringLiteral("frmKTL") << QStringLiteral("frmMWS") << QStringLiteral("frmZKT")
            << QStringLiteral("cmdGesamtzuzahlungÜbernehmen");
    }

private:
    // The fixed part "Daten zu KTL an Position " is 25 characters long, so mid(25) leaves the
    // number: "Daten zu KTL an Position 12" gives 12. An empty or unreadable caption gives 0 and
    // is answered with 1, so callers can use the result minus 1 as an index.
    int gezeigteLinie() const
    {
        const QString t = steuer<platform::ui::Label>(QStringLiteral("lblNummerKTL"))->Caption().mid(25);
        const int n = t.trimmed().toInt();
        return n < 1 ? 1 : n;
    }
    // Ten headings come from the column description, and text, tax mark or rate, and tax amount
    // follow as columns 11 to 13. The title passed in replaces entry 2, which is grid column 3.
    void positionsgitterAnlegen(const QString& titelDrei)
    {
        QStringList titel;
        for (const Positionsspalte& sp : m_merkmale.spalten)
            titel << sp.titel;
        titel[2] = titelDrei;
        titel << QStringLiteral("Text")
              << (Formatversion >= 16 ? QStringLiteral("Satz MwSt.") : QStringLiteral("Kennz. MwSt."))
              << QStringLiteral("Betrag MwSt.");
        gitterAnlegen(m_positionen, titel);
    }
    /// The group of a position: EKT, then its text and its tax when present.
    Variant gruppe(const QStringList& ekt, const QString& text, const QString& mws0, const QString& mws1) const
    {
        QList<std::pair<int, QString>> w;
        // Index c goes to field c + 2, that is 0 to field 2 and 9 to field 11. value() supplies an
        // empty text if the list is shorter than ten.
        for (int c = 0; c < 10; ++c)
            w.append({c + 2, ekt.value(c)});
        Variant g = S::Gruppe({S::Segment(QStringLiteral("EKT"), QStringLiteral("6EKT06"), 11, w)});
        if (!text.isEmpty())
            S::Anhängen(g, S::Segment(QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, text}}));
        // One of the two tax values is enough for an MWS segment, so an amount without a rate or
        // mark is still written.
        if (!mws0.isEmpty() || !mws1.isEmpty())
            S::Anhängen(g, mwsSegment(mws0, mws1));
        return g;
    }
    // Reads the input fields, and so must be called before PositionÜbernehmen clears them.
    Variant PositionsgruppeBilden() const
    {
        QStringList ekt;
        for (int i = 0; i <= 9; ++i)
            ekt << text(f("txtEKT", i));
        return gruppe(ekt, text(QStringLiteral("txtTXT_0")), text(f("txtMWS", 0)), text(f("txtMWS", 1)));
    }
    // Counterpart of PositionsgruppeBilden with a grid row as its source. Column 1 becomes index
    // 0, so both ways give gruppe the same order.
    Variant gruppeAusZeile(int r)
    {
        QStringList ekt;
        for (int c = 1; c <= 10; ++c)
            ekt << zelle(m_positionen, r, c);
        return gruppe(ekt, zelle(m_positionen, r, 11), zelle(m_positionen, r, 12), zelle(m_positionen, r, 13));
    }
    // Puts the segments outside the transport lines into the second page. Tags other than SKZ, BES
    // and ZKT are passed over. The BES amounts are also shown in txtInfo 4 and 5, which keep the
    // loaded values when the entry fields are changed.
    void ebeneEinsLesen(const Variant& s)
    {
        const QString tag = S::Tag(s);
        if (tag == QLatin1String("SKZ")) {
            kostenzusageLesen(s);
        } else if (tag == QLatin1String("BES")) {
            setzen(f("txtBES", 0), S::Text(s, 2));
            setzen(QStringLiteral("txtInfo_4"), S::Text(s, 2));
            setzen(f("txtBES", 1), S::Text(s, 3));
            setzen(QStringLiteral("txtInfo_5"), S::Text(s, 3));
        } else if (tag == QLatin1String("ZKT")) {
            // Field i + 2 goes to txtZKT i. The lists and the display date then have to be set
            // from the same fields, because the hidden text alone shows nothing: 4, 6 and 7 belong
            // to the lists and 5 to the date.
            for (int i = 0; i <= 5; ++i)
                setzen(f("txtZKT", i), S::Text(s, i + 2));
            auswählen(QStringLiteral("cmbZuzahlungskennzeichen"), S::Text(s, 4));
            setzen(QStringLiteral("txtVerordnungszeitraumAnzeige"), S::Anzeigedatum(S::Text(s, 5)));
            auswählen(QStringLiteral("cmbSonstiges"), S::Text(s, 6));
            auswählen(QStringLiteral("cmbBVG"), S::Text(s, 7));
        }
    }
    // Sets the three lists from the hidden keys of the loaded transport line. Without a chosen
    // row, zeile below 1, there is nothing to show and the lists stay as they are.
    void ktlLaden()
    {
        if (m_ktl.zeile < 1)
            return;
        auswählen(QStringLiteral("cmbLänderkennzeichenVon"), text(f("txtKTL", 3)));
        auswählen(QStringLiteral("cmbLänderKennzeichenNach"), text(f("txtKTL", 7)));
        auswählen(QStringLiteral("cmbZuzahlungsart"), text(f("txtZUK", 2)));
    }
    // Grid, column bindings and edited row of the transport lines. The hooks for sub-grids compare
    // addresses with this member to tell it from the other grids of the base class.
    Eingabegitter m_ktl;
};

} // namespace

// Hands out the form through its base type, as the class itself is local to this source. It is
// created without a parent, so the caller takes over the object.
SatzFormular* FormularE()
{
    return new FrmSLLA06E();
}

} // namespace otherprov
