// SPDX-License-Identifier: GPL-3.0-or-later
// Record form R: out-of-hospital intensive care ("Außerklinische Intensivpflege").
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/meldung.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace otherprov
{

namespace S = section302::Segmente;
using Art = Positionsspalte::Art;
using platform::ui::Frame;

namespace
{

// Short form for numbered field names. The result has to match the names the base builders spell
// out, such as txtDIA_0 and txtSKZ_1: text() and setzen() find a box by its name and quietly do
// nothing for an unknown one.
QString f(const char* basis, int i)
{
    return Feldname(basis, i);
}

// A free function, because its result is handed to the base constructor before any member of the
// form exists.
Formularmerkmale merkmaleR()
{
    Formularmerkmale m;
    m.buchstabe = QStringLiteral("R");
    m.beschriftung = QStringLiteral("Daten Außerklinische Intensivpflege (");
    m.tag = QStringLiteral("AHK");
    m.schlüssel = QStringLiteral("6AHK19");
    m.höchster = 8;
    m.rahmenTitel = QStringLiteral("Einzelfallnachweis (AHK)");
    m.spalten = Grundspalten(6);
    m.spalten << QList<Positionsspalte> {
        {QStringLiteral("Datum LE"), QStringLiteral("Datum LE"), 8, Art::Datum, QStringLiteral("txtDatumLEAnzeigeAHK")},
        {QStringLiteral("Art"), QStringLiteral("Art der Menge"), 8, Art::Auswahl, QStringLiteral("cmbAHK")}};
    m.textNachKindern = true;
    m.blankeTexte = true;
    m.codeTabelle = QStringLiteral("302_ABRECHNUNGSCODE_R");
    m.besSchlüssel = QStringLiteral("6BES");
    // The constructor puts the prescription, diagnosis and approval frames on this second page.
    m.zweiteSeite = QStringLiteral("Verordnung");
    // Diagnoses and cost approvals belong to a prescription (ZHK) here.
    m.diagnosen = false;
    m.kostenzusagen = false;
    // Roles are grid column numbers; column 0 holds the row number, so field n sits in column n +
    // 1: the count txtAHK_3 in column 4, the date txtAHK_5 in column 6.
    m.rollen.anzahl = 4;
    // The same column as the count: a split reads the number there first and then overwrites it in
    // each part with the role's mengeText.
    m.rollen.menge = 4;
    m.rollen.datum = 6;
    return m;
}

/// The child records of a grid row: one list of segments per row.
using Listen = QList<QList<Variant>>;

/// Out-of-hospital intensive care: positions (AHK) with their service records (ASK), and the
/// prescriptions (ZHK), each with its own diagnoses (DIA) and cost approvals (SKZ).
class FrmSLLA06R final : public ZeilenFormular
{
public:
    // The base constructor must have built both pages and the position grid, as the body adds
    // frames to them and connects to m_positionen. Within the body a control has to be created
    // before steuer() looks it up.
    FrmSLLA06R()
        : ZeilenFormular(merkmaleR())
    {
        Frame* ask = rahmen(
            ersteSeite(), QStringLiteral("frmASK"), QStringLiteral("ASK Information Leistungserbringung"), 0, 2);
        m_ask.grid = gitter(ask, QStringLiteral("grdASK"), 0, 0, 4);
        const QStringList askTitel {QStringLiteral("BeschäftigtenNr."),
            QStringLiteral("Uhrzeit Beginn"),
            QStringLiteral("Uhrzeit Ende"),
            QStringLiteral("Dauer")};
        for (int i = 0; i <= 3; ++i) {
            eingabe(ask, f("txtASK", i), askTitel[i], i == 0 ? 9 : 4, 1 + i / 2, i % 2);
            m_ask.spalten.append({i + 1, f("txtASK", i)});
        }
        // The grid must be set in m_ask before this call, which connects to its double click. Row
        // 7 counts layout rows, not entry lines: the boxes above end in layout row 5.
        untergitterKnöpfe(ask, m_ask, QStringLiteral("ASK"), 7);
        // A click changes the position whose service records are shown; with the header row
        // current, the first position is taken.
        connect(m_positionen, &platform::ui::Grid::Click, this, [this] {
            ASKAnzeigen(m_positionen->Row() >= 1 ? m_positionen->Row() : 1);
        });

        Frame* zhk = rahmen(zweiteSeite(),
            QStringLiteral("frmZHK"),
            QStringLiteral("Zusatzinfo Verordnung Häusliche Krankenpflege (ZHK)"),
            1,
            0,
            1,
            2);
        m_zhk.grid = gitter(zhk, QStringLiteral("grdZHK"), 0, 0, 4);
        eingabe(zhk, f("txtZHK", 0), QStringLiteral("Betriebsstättennummer"), 9, 1, 0);
        eingabe(zhk, f("txtZHK", 1), QStringLiteral("Vertragsarztnummer"), 9, 1, 1);
        datumsfeld(zhk,
            QStringLiteral("txtVerordnungsdatumAnzeige"),
            f("txtZHK", 2),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Verordnungsdatum"),
            1,
            2);
        auswahl(zhk, QStringLiteral("cmbSonstiges"), QStringLiteral("Unfallkennzeichen"), 2, 0);
        auswahl(zhk, QStringLiteral("cmbBVG"), QStringLiteral("BVG/Sonstiges"), 2, 1);
        auswahl(zhk, QStringLiteral("cmbVerordnungsBesonderheit"), QStringLiteral("Verordnungsbesonderheit"), 2, 2);
        // These boxes hold the keys of the three lists above, because the generic take-over copies
        // text boxes into the grid and knows no combos. VorUntergitter fills them, zhkLaden reads
        // them back.
        for (int i = 3; i <= 5; ++i)
            versteckt(zhk, f("txtZHK", i), 1);
        for (int i = 0; i <= 5; ++i)
            m_zhk.spalten.append({i + 1, f("txtZHK", i)});
        untergitterKnöpfe(zhk, m_zhk, QStringLiteral("ZHK"), 7);
        // Selecting a prescription swaps the contents of the diagnosis and approval grids.
        connect(m_zhk.grid, &platform::ui::Grid::Click, this, [this] {
            DIASKZAnzeigen(m_zhk.grid->Row() >= 1 ? m_zhk.grid->Row() : 1);
        });
        // Completes untergitterÄndern for the combos and the caption. It is connected after
        // untergitterKnöpfe has connected the base's handler, and Qt calls slots in the order of
        // connection, so the text boxes and m_zhk.zeile are already set when it runs.
        auto zhkLaden = [this] {
            if (!Initialisiert || m_zhk.zeile < 1)
                return;
            auswählen(QStringLiteral("cmbSonstiges"), text(f("txtZHK", 3)));
            auswählen(QStringLiteral("cmbBVG"), text(f("txtZHK", 4)));
            auswählen(QStringLiteral("cmbVerordnungsBesonderheit"), text(f("txtZHK", 5)));
            setzen(QStringLiteral("txtVerordnungsdatumAnzeige"), S::Anzeigedatum(text(f("txtZHK", 2))));
            steuer<Frame>(QStringLiteral("frmZHK"))
                ->setCaption(QStringLiteral("Information Verordnung (ZHK) Zeile:") + QString::number(m_zhk.zeile));
        };
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdZHKÄndern")),
            &platform::ui::CommandButton::Click,
            this,
            zhkLaden);
        connect(m_zhk.grid, &platform::ui::Grid::DblClick, this, zhkLaden);

        diagnosenAufbauen(zweiteSeite(), m_dia, 2, 0, 1);
        kostenzusagenAufbauen(zweiteSeite(), m_skz, 2, 1);
        // A diagnosis may be only a text; the approvals' checks show their messages.
        m_dia.schlüsselFeld.clear();
        // untergitterÜbernehmen returns without a word while a named key field is empty; with no
        // name it goes on to VorUntergitter, which tells the user what is missing. Clearing has to
        // follow the two builder calls, as they set the name.
        m_skz.schlüsselFeld.clear();
        // untergitterÄndern reselects the approval kind only while the key field is named
        // txtSKZ_0. That name is cleared above, so this form loads the combo itself.
        auto skzLaden = [this] {
            if (!Initialisiert || m_skz.zeile < 1)
                return;
            auswählen(QStringLiteral("cmbArtGenehmigung"), text(f("txtSKZ", 2)));
            setzen(QStringLiteral("txtGenehmigungsDatumAnzeige"), S::Anzeigedatum(text(f("txtSKZ", 1))));
        };
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdSKZÄndern")),
            &platform::ui::CommandButton::Click,
            this,
            skzLaden);
        connect(m_skz.grid, &platform::ui::Grid::DblClick, this, skzLaden);
    }

    /// The service records of a position in `grdASK`; it becomes the selected position.
    void ASKAnzeigen(int position)
    {
        // NachUntergitter writes the ASK grid back under this number, so it must change together
        // with the grid's contents.
        m_position = position;
        m_positionen->setRow(position);
        positionsRahmen()->setCaption(QStringLiteral("Einzelfallnachweis (AHK) Zeile:") + QString::number(position));
        // Position 0 means none: value(-1) yields an empty list and the grid is shown empty.
        // listeZeigen also drops a row being edited, so it cannot be taken over into another
        // position.
        listeZeigen(m_ask,
            {QStringLiteral("BeschäftigtenNr."),
                QStringLiteral("Uhrzeit Beginn"),
                QStringLiteral("Uhrzeit Ende"),
                QStringLiteral("Dauer")},
            m_askListen.value(position - 1));
    }

    /// The diagnoses and approvals of a prescription; it becomes the selected prescription.
    void DIASKZAnzeigen(int zhk)
    {
        // Set together with both child grids below; their rows are later written back to the
        // prescription with this number.
        m_zhkGewählt = zhk;
        m_zhk.grid->setRow(zhk);
        steuer<Frame>(QStringLiteral("frmZHK"))
            ->setCaption(QStringLiteral("Information Verordnung (ZHK) Zeile:") + QString::number(zhk));
        listeZeigen(m_dia, diaTitel(), m_diaListen.value(zhk - 1));
        listeZeigen(m_skz, skzTitel(), m_skzListen.value(zhk - 1));
    }

    // Index = row number of the position in the grid minus 1. Removing a grid row must remove its
    // list too, or the later positions would show their neighbour's records.
    Listen m_askListen;
    // This list and the next run parallel to the prescription grid: index = prescription row minus
    // 1.
    Listen m_diaListen;
    Listen m_skzListen;
    /// The selected position and prescription (0: none).
    int m_position = 0;
    int m_zhkGewählt = 0;

protected:
    // Checks that the entries are filled, not what they contain. A key list counts as filled once
    // an entry after its first one is chosen, see schlüssel().
    bool PositionPrüfen() override
    {
        // Every missing entry is named, one message after the other.
        QStringList fehlt;
        if (schlüssel(QStringLiteral("cmbAbrechnungsCode")).isEmpty())
            fehlt << QStringLiteral("AbrechnungsCode ist zu füllen!");
        // The tariff mark is made of the list's key and the special tariff, so one message covers
        // both.
        if (text(QStringLiteral("txtSonderTarif")).isEmpty()
            || schlüssel(QStringLiteral("cmbTarifkennzeichen")).isEmpty())
            fehlt << QStringLiteral("Tarifkennzeichen ist zu füllen!");
        if (text(f("txtAHK", 2)).isEmpty())
            fehlt << QStringLiteral("Positionsnummer ist zu füllen!");
        if (text(f("txtAHK", 3)).isEmpty())
            fehlt << QStringLiteral("Anzahl ist zu füllen!");
        if (text(f("txtAHK", 4)).isEmpty())
            fehlt << QStringLiteral("Einzelbetrag ist zu füllen!");
        if (text(f("txtAHK", 5)).isEmpty())
            fehlt << QStringLiteral("Datum der Leistungserbringung ist zu füllen!");
        if (schlüssel(QStringLiteral("cmbAHK")).isEmpty())
            fehlt << QStringLiteral("Art der Menge ist zu füllen!");
        for (const QString& m : fehlt)
            framework::dialog::Meldung(m);
        return fehlt.isEmpty();
    }

    // Sorts the segments of a message into the lists while the form is filled. The order of the
    // message counts: a DIA or SKZ goes to the ZHK read last before it, an ASK to the position row
    // given in zeile. Without such an owner a segment is not kept.
    void GruppenSegmentLesen(const Variant& s, int zeile) override
    {
        const QString tag = S::Tag(s);
        if (tag == QLatin1String("ASK") && zeile >= 1) {
            listenVerlängern(m_askListen, zeile);
            m_askListen[zeile - 1].append(s);
        } else if (tag == QLatin1String("ZHK")) {
            const int r = nächsteZeile(m_zhk.grid);
            // Grid column c shows segment element c + 1; NachPositionenAuslesen writes with the
            // same shift.
            for (int c = 1; c <= 6; ++c)
                zelle(m_zhk.grid, r, c, S::Text(s, c + 1));
            // Both lists grow even for a prescription without diagnoses or approvals, so that the
            // branches below can index them with m_zhkGelesen - 1.
            listenVerlängern(m_diaListen, r);
            listenVerlängern(m_skzListen, r);
            m_zhkGelesen = r;
        } else if (tag == QLatin1String("DIA") && m_zhkGelesen >= 1) {
            m_diaListen[m_zhkGelesen - 1].append(s);
        } else if (tag == QLatin1String("SKZ") && m_zhkGelesen >= 1) {
            m_skzListen[m_zhkGelesen - 1].append(s);
        }
    }
    // The counterpart of the ASK branch above: the service records join the group of their
    // position. A row without a list adds nothing.
    void GruppeErgänzen(Variant& gruppe, int zeile) override
    {
        for (const Variant& s : m_askListen.value(zeile - 1))
            S::Anhängen(gruppe, s);
    }
    // Writes one group per prescription row, first the ZHK segment, then its diagnoses and
    // approvals. GruppenSegmentLesen depends on the ZHK coming first.
    void NachPositionenAuslesen(Variant& liste) override
    {
        for (int r = 1; r < m_zhk.grid->Rows(); ++r) {
            QList<std::pair<int, QString>> w;
            // The six columns become elements 2 to 7 of a segment of 7; the BVG key, for example,
            // goes from cmbBVG to txtZHK_4, column 5 and element 6.
            for (int c = 1; c <= 6; ++c)
                w.append({c + 1, zelle(m_zhk.grid, r, c)});
            Variant gruppe = S::Gruppe({S::Segment(QStringLiteral("ZHK"), QStringLiteral("6ZHK06"), 7, w)});
            for (const Variant& s : m_diaListen.value(r - 1))
                S::Anhängen(gruppe, s);
            for (const Variant& s : m_skzListen.value(r - 1))
                S::Anhängen(gruppe, s);
            S::Anhängen(liste, gruppe);
        }
    }
    // Gives a new position an empty list; a changed one already has its list and keeps it.
    void PositionGenommen(int zeile, bool) override { listenVerlängern(m_askListen, zeile); }
    // Removing the list closes the gap: with row 2 of 3 deleted, index 1 goes and the former third
    // list moves to index 1, the new row 2. When no position is left, 0 is selected and
    // VorUntergitter refuses further service records.
    void PositionEntfernt(int zeile) override
    {
        if (zeile >= 1 && zeile <= m_askListen.size())
            m_askListen.removeAt(zeile - 1);
        if (belegt(m_positionen))
            ASKAnzeigen(1);
        else
            ASKAnzeigen(0);
    }
    void NachFüllen() override
    {
        if (belegt(m_positionen))
            ASKAnzeigen(1);
        if (belegt(m_zhk.grid))
            DIASKZAnzeigen(1);
        // Only the grid's current row goes back to the header. m_position stays at 1, so new
        // service records still belong to the first position.
        m_positionen->setRow(0);
    }
    void NachInitialisieren() override
    {
        // The lists and markers of the message shown before do not survive.
        m_askListen.clear();
        m_diaListen.clear();
        m_skzListen.clear();
        m_position = 0;
        m_zhkGewählt = 0;
        // A marker left over would let a DIA or SKZ without a ZHK of its own index lists that have
        // just been emptied.
        m_zhkGelesen = 0;
    }
    void GitterEinrichten() override
    {
        ZeilenFormular::GitterEinrichten();
        gitterAnlegen(m_ask.grid,
            {QStringLiteral("BeschäftigtenNr."),
                QStringLiteral("Uhrzeit Beginn"),
                QStringLiteral("Uhrzeit Ende"),
                QStringLiteral("Dauer")});
        // Six titles for the six columns that GruppenSegmentLesen fills and NachPositionenAuslesen
        // writes; the three must agree.
        gitterAnlegen(m_zhk.grid,
            {QStringLiteral("BSNR"),
                QStringLiteral("LANR"),
                QStringLiteral("Verordnungsdatum"),
                QStringLiteral("Unfallkennzeichen"),
                QStringLiteral("Kennzeichen BVG"),
                QStringLiteral("Besonderheiten")});
        gitterAnlegen(m_dia.grid, diaTitel());
        gitterAnlegen(m_skz.grid, skzTitel());
        // A row number kept from before would make the next take-over overwrite a row instead of
        // adding one.
        for (Eingabegitter* g : {&m_ask, &m_zhk, &m_dia, &m_skz})
            g->zeile = 0;
        auswählen(QStringLiteral("cmbArtGenehmigung"), QString());
    }
    QList<std::pair<QString, QString>> Schlüssellisten() const override { return SchlüssellistenR(); }
    // Initialisieren empties these boxes. The hidden ones belong in the list as well: nobody sees
    // them, but their contents would be taken into the next row.
    QStringList LeereFelder() const override
    {
        QStringList l = ZeilenFormular::LeereFelder();
        for (int i = 0; i <= 3; ++i)
            l << f("txtASK", i);
        for (int i = 0; i <= 5; ++i)
            l << f("txtZHK", i);
        for (int i = 0; i <= 2; ++i)
            l << f("txtSKZ", i);
        l << f("txtDIA", 0) << f("txtDIA", 1) << QStringLiteral("txtVerordnungsdatumAnzeige")
          << QStringLiteral("txtGenehmigungsDatumAnzeige");
        return l;
    }
    // Called by untergitterÜbernehmen before a cell is written; false leaves grid and entries as
    // they are. The grid is recognised by the address of its member, and the first missing entry
    // ends the check.
    bool VorUntergitter(Eingabegitter& g) override
    {
        QString meldung;
        if (&g == &m_ask) {
            if (m_position < 1)
                meldung = QStringLiteral("Es ist keine Leistung zu dieser Information ausgewählt");
            else if (text(f("txtASK", 0)).trimmed().isEmpty())
                meldung = QStringLiteral("Die Beschäftigtennummer ist zwingend anzugeben!");
            else if (text(f("txtASK", 1)).trimmed().isEmpty())
                meldung = QStringLiteral("Die Uhrzeit Beginn ist zwingend anzugeben!");
            else if (text(f("txtASK", 2)).trimmed().isEmpty())
                meldung = QStringLiteral("Die Uhrzeit Ende ist zwingend anzugeben!");
        } else if (&g == &m_zhk) {
            if (text(f("txtZHK", 0)).isEmpty())
                meldung = QStringLiteral("Betriebsstättennummer ist zu füllen!");
            else if (text(f("txtZHK", 1)).isEmpty())
                meldung = QStringLiteral("Lebenslange Arztnummer ist zu füllen!");
            else if (text(f("txtZHK", 2)).isEmpty())
                meldung = QStringLiteral("Verordnungsdatum ist zu füllen!");
            // Keys are copied into txtZHK_3 to txtZHK_5 only when the entry is accepted. A list
            // without a choice leaves its hidden box alone, so a key loaded for editing stays.
            if (meldung.isEmpty()) {
                const char* listen[] = {"cmbSonstiges", "cmbBVG", "cmbVerordnungsBesonderheit"};
                for (int i = 0; i < 3; ++i)
                    if (const QString k = schlüssel(QString::fromUtf8(listen[i])); !k.isEmpty())
                        setzen(f("txtZHK", i + 3), k);
            }
        } else if (&g == &m_dia) {
            if (m_zhkGewählt < 1)
                meldung = QStringLiteral("Sie haben keine Verordnung für die Diagnose ausgewählt");
            else if (text(f("txtDIA", 0)).isEmpty() && text(f("txtDIA", 1)).isEmpty())
                meldung = QStringLiteral("Es muss entweder Diagnoseschlüssel oder Diagnosetext angegeben werden");
        } else if (&g == &m_skz) {
            // An approval belongs to a prescription; without one it used to be kept nowhere.
            if (m_zhkGewählt < 1)
                meldung = QStringLiteral("Sie haben keine Verordnung für die Kostenzusage ausgewählt");
            else if (text(f("txtSKZ", 0)).isEmpty())
                meldung = QStringLiteral("Genehmigungskennzeichen ist zu füllen!");
            else if (text(f("txtSKZ", 1)).isEmpty())
                meldung = QStringLiteral("Genehmigungsdatum ist zu füllen!");
            else if (schlüssel(QStringLiteral("cmbArtGenehmigung")).isEmpty())
                meldung = QStringLiteral("Art der Genehmigung ist zu füllen!");
            else
                setzen(f("txtSKZ", 2), schlüssel(QStringLiteral("cmbArtGenehmigung")));
        }
        if (!meldung.isEmpty()) {
            framework::dialog::Meldung(meldung);
            return false;
        }
        return true;
    }
    // Runs after the row is in the grid and the mapped boxes are empty. Child grids are saved to
    // the list of their owner; a prescription only needs room for its children and its combos
    // reset.
    void NachUntergitter(Eingabegitter& g) override
    {
        if (&g == &m_ask) {
            // Uses m_position and not the grid's current row, which NachFüllen puts on the header.
            listeNachführen(m_askListen, m_position, m_ask, QStringLiteral("ASK"), QStringLiteral("6ASK19"));
        } else if (&g == &m_zhk) {
            // Rows() - 1 is the number of prescriptions. A new one gets empty lists but is not
            // selected: diagnoses still go to the prescription chosen before until the new one is
            // clicked.
            listenVerlängern(m_diaListen, m_zhk.grid->Rows() - 1);
            listenVerlängern(m_skzListen, m_zhk.grid->Rows() - 1);
            // Combos and the display box are not in m_zhk.spalten, so the base has emptied only
            // the boxes behind them.
            for (const char* c : {"cmbSonstiges", "cmbBVG", "cmbVerordnungsBesonderheit"})
                auswählen(QString::fromUtf8(c), QString());
            setzen(QStringLiteral("txtVerordnungsdatumAnzeige"), QString());
        } else if (&g == &m_dia) {
            listeNachführen(m_diaListen, m_zhkGewählt, m_dia, QStringLiteral("DIA"), QStringLiteral("6DIA06"));
        } else if (&g == &m_skz) {
            auswählen(QStringLiteral("cmbArtGenehmigung"), QString());
            setzen(QStringLiteral("txtGenehmigungsDatumAnzeige"), QString());
            listeNachführen(m_skzListen, m_zhkGewählt, m_skz, QStringLiteral("SKZ"), QStringLiteral("6SKZ"));
        }
    }
    bool VorUntergitterLöschen(Eingabegitter& g) override
    {
        // Diagnoses and approvals are deleted from the prescription they belong to.
        if ((&g == &m_dia || &g == &m_skz) && m_zhkGewählt < 1) {
            framework::dialog::Meldung(QStringLiteral("Sie haben keine ZHK-Zeile ausgewählt"));
            return false;
        }
        return true;
    }
    // zeile is the row number before the deletion and at least 1, as untergitterLöschen passes it.
    void NachUntergitterLöschen(Eingabegitter& g, int zeile) override
    {
        if (&g == &m_zhk) {
            // The deleted prescription's diagnoses and approvals go with it.
            if (zeile <= m_diaListen.size())
                m_diaListen.removeAt(zeile - 1);
            if (zeile <= m_skzListen.size())
                m_skzListen.removeAt(zeile - 1);
            // Must follow the two removals: after deleting row 1 of 2, index 0 already holds the
            // former second prescription's children.
            DIASKZAnzeigen(1);
        } else if (&g == &m_ask) {
            listeNachführen(m_askListen, m_position, m_ask, QStringLiteral("ASK"), QStringLiteral("6ASK19"));
        } else if (&g == &m_dia) {
            listeNachführen(m_diaListen, m_zhkGewählt, m_dia, QStringLiteral("DIA"), QStringLiteral("6DIA06"));
        } else if (&g == &m_skz) {
            listeNachführen(m_skzListen, m_zhkGewählt, m_skz, QStringLiteral("SKZ"), QStringLiteral("6SKZ"));
        }
    }
    // Maps a segment's tag to a page index (0 services, 1 prescriptions) and its controls: the
    // grid first, then the controls in column order. Display boxes and combos stand in for the
    // hidden boxes, which the user could not see. An entry of the base with the same tag is
    // replaced.
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int version) const override
    {
        auto k = ZeilenFormular::Fehlerkarte(version);
        k.insert(QStringLiteral("ASK"),
            {0, {QStringLiteral("grdASK"), f("txtASK", 0), f("txtASK", 1), f("txtASK", 2), f("txtASK", 3)}});
        k.insert(QStringLiteral("ZHK"),
            {1,
                {QStringLiteral("grdZHK"),
                    f("txtZHK", 0),
                    f("txtZHK", 1),
                    QStringLiteral("txtVerordnungsdatumAnzeige"),
                    QStringLiteral("cmbSonstiges"),
                    QStringLiteral("cmbBVG"),
                    QStringLiteral("cmbVerordnungsBesonderheit")}});
        k.insert(QStringLiteral("DIA"), {1, {QStringLiteral("grdDIA"), f("txtDIA", 0), f("txtDIA", 1)}});
        k.insert(QStringLiteral("SKZ"),
            {1,
                {QStringLiteral("grdSKZ"),
                    f("txtSKZ", 0),
                    QStringLiteral("txtGenehmigungsDatumAnzeige"),
                    QStringLiteral("cmbArtGenehmigung")}});
        return k;
    }
    QStringList rahmenNamen() const override
    {
        return ZeilenFormular::rahmenNamen() << QStringLiteral("frmASK") << QStringLiteral("frmZHK");
    }

private:
    // The number of titles is the number of columns, and with it how many elements listeZeigen
    // reads and listeNachführen writes: two titles stand for elements 2 and 3.
    static QStringList diaTitel() { return {QStringLiteral("Schlüssel"), QStringLiteral("Text")}; }
    static QStringList skzTitel()
    {
        return {QStringLiteral("Genehmigungskennz."), QStringLiteral("Datum"), QStringLiteral("Art der Genehmigung")};
    }

    Eingabegitter m_ask;
    Eingabegitter m_zhk;
    // The prescription row read last while filling; kept apart from m_zhkGewählt, which is the
    // user's selection.
    int m_zhkGelesen = 0;
};

} // namespace

// Pairs of key table and combo. Initialisieren leaves out a combo that does not exist on the form,
// so a misspelt name here shows up merely as an empty list.
QList<std::pair<QString, QString>> SchlüssellistenR()
{
    return {{QStringLiteral("302_ART_DER_MENGE"), QStringLiteral("cmbAHK")},
        {QStringLiteral("302_ABRECHNUNGSCODE_R"), QStringLiteral("cmbAbrechnungsCode")},
        {QStringLiteral("302_TARIFBEREICH"), QStringLiteral("cmbTarifkennzeichen")},
        {QStringLiteral("302_ART_GENEHMIGUNG"), QStringLiteral("cmbArtGenehmigung")},
        {QStringLiteral("302_VERORDNUNGSBESONDERHEIT"), QStringLiteral("cmbVerordnungsBesonderheit")},
        {QStringLiteral("KTS_302_BVG"), QStringLiteral("cmbBVG")},
        {QStringLiteral("302_Unfall/BVG/Sonstiges"), QStringLiteral("cmbSonstiges")}};
}

// Made without a parent, so the caller has to take ownership.
SatzFormular* FormularR()
{
    return new FrmSLLA06R();
}

} // namespace otherprov
