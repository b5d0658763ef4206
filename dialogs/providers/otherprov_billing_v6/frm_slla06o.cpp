// SPDX-License-Identifier: GPL-3.0-or-later
// Record form O: specialised outpatient palliative care ("SAPV").
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/meldung.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace otherprov
{

namespace S = section302::Segmente;
namespace N = framework::message::KALVORITesDialogNachricht;
using Art = Positionsspalte::Art;
using platform::ui::Frame;

namespace
{

QString f(const char* basis, int i)
{
    return Feldname(basis, i);
}

// The constructor passes these settings to the base class. One column is added to Grundspalten(),
// and FormfelderAuslesen counts on the result: columns 1 to 6 become ESP elements 2 to 7 and
// column 7 is the text line. Another column here would shift the text.
Formularmerkmale merkmaleO()
{
    Formularmerkmale m;
    m.buchstabe = QStringLiteral("O");
    m.beschriftung = QStringLiteral("Daten Spezialisiert ambulante Palliativversorgung (");
    m.tag = QStringLiteral("ESP");
    m.schlüssel = QStringLiteral("6ESP09");
    m.höchster = 7;
    m.rahmenTitel = QStringLiteral("Einzelfallnachweis (ESP)");
    m.spalten = Grundspalten();
    m.spalten << QList<Positionsspalte> {
        {QStringLiteral("gefahrene KM"), QStringLiteral("Gefahrene KM"), 6, Art::Text, {}}};
    m.codeTabelle = QStringLiteral("302_ABRECHNUNGSCODE_O");
    // Diagnoses and cost approvals belong to a prescription (ZSP) here.
    m.diagnosen = false;
    // Both flags stay off although the form shows diagnoses and approvals: the constructor builds
    // these grids itself, and their rows are kept per prescription in m_diaListen and m_skzListen.
    m.kostenzusagen = false;
    // The service times are the position's ZZL records: no date column to split on.
    m.rollen.anzahl = 4;
    m.rollen.menge = 4;
    return m;
}

using Listen = QList<QList<Variant>>;

/// Palliative care: the begin of care (ERS), positions (ESP) with their time records (ZZL), and
/// the prescriptions (ZSP), each with its own diagnoses (DIA) and cost approvals (SKZ).
class FrmSLLA06O final : public ZeilenFormular
{
public:
    // Sets up a two-level form. Positions lead to their time records and prescriptions to their
    // diagnoses and approvals; the sub-grids show the rows of one parent at a time. A click on a
    // parent grid exchanges what they show, while the full data stays in the three lists.
    FrmSLLA06O()
        : ZeilenFormular(merkmaleO())
    {
        auto* ers = new Frame(centralWidget());
        ers->setObjectName(QStringLiteral("frmERS"));
        ers->setCaption(QStringLiteral("Beginn der SAPV-Leistungserbringung (ERS)"));
        auto* g = new QGridLayout(ers);
        g->setContentsMargins(6, 14, 6, 6);
        // The frame belongs to neither page; it goes into the central widget's own layout behind
        // its first item. That layout must be a QVBoxLayout, since otherwise the cast gives a null
        // pointer.
        qobject_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(1, ers);
        datumsfeld(ers,
            QStringLiteral("txtBeginnDatumAnzeige"),
            f("txtERS", 0),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Beginn der SAPV Leistungserbringung"),
            0,
            0);

        Frame* zzl = rahmen(
            ersteSeite(), QStringLiteral("frmZZL"), QStringLiteral("Zeitangaben Leistungserbringung (ZZL)"), 0, 2);
        m_zzl.grid = gitter(zzl, QStringLiteral("grdZZL"), 0, 0, 4);
        datumsfeld(zzl,
            QStringLiteral("txtBginnLeistungAnzeige"),
            f("txtZZL", 0),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Datum Beginn"),
            1,
            0);
        datumsfeld(zzl,
            QStringLiteral("txtUhrzeitBeginnAnzeige"),
            f("txtZZL", 1),
            QStringLiteral("hhmm"),
            QStringLiteral("Uhrzeit Beginn"),
            1,
            1);
        datumsfeld(zzl,
            QStringLiteral("txtDatumEndeAnzeige"),
            f("txtZZL", 2),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Datum Ende"),
            2,
            0);
        datumsfeld(zzl,
            QStringLiteral("txtUhrzeitEndeAnzeige"),
            f("txtZZL", 3),
            QStringLiteral("hhmm"),
            QStringLiteral("Uhrzeit Ende"),
            2,
            1);
        eingabe(zzl, f("txtZZL", 4), QStringLiteral("Dauer"), 4, 3, 0);
        eingabe(zzl, f("txtZZL", 5), QStringLiteral("EinsatzID"), 20, 3, 1);
        // Field i belongs to grid column i + 1 and to ZZL element i + 2: the duration in txtZZL_4
        // is column 5 and element 6.
        for (int i = 0; i <= 5; ++i)
            m_zzl.spalten.append({i + 1, f("txtZZL", i)});
        m_zzl.schlüsselFeld = f("txtZZL", 0);
        untergitterKnöpfe(zzl, m_zzl, QStringLiteral("ZZL"), 9);
        // The time records shown must belong to the selected position. A row below 1 is the header
        // or no selection and counts as the first position, the same rule that NachUntergitter
        // uses when it stores them.
        connect(m_positionen, &platform::ui::Grid::Click, this, [this] {
            ZZLAnzeigen(m_positionen->Row() >= 1 ? m_positionen->Row() : 1);
        });

        Frame* zsp = rahmen(zweiteSeite(),
            QStringLiteral("frmZSP"),
            QStringLiteral("Zusatzinfo Verordnung für SAPV (ZSP)"),
            1,
            0,
            2,
            1);
        m_zsp.grid = gitter(zsp, QStringLiteral("grdZSP"), 0, 0, 3);
        eingabe(zsp, f("txtZSP", 0), QStringLiteral("Betriebsstättennummer"), 9, 1, 0);
        eingabe(zsp, f("txtZSP", 1), QStringLiteral("Vertragsarzt"), 9, 1, 1);
        datumsfeld(zsp,
            QStringLiteral("txtBescheinigungsdatumAnzeige"),
            f("txtZSP", 2),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Bescheiningungsdatum"),
            1,
            2);
        versteckt(zsp, f("txtZSP", 3), 1);
        auswahl(zsp, QStringLiteral("cmbSonstiges"), QStringLiteral("Unfallkennzeichen"), 2, 0);
        datumsfeld(zsp,
            QStringLiteral("txtBeginnDatumAnzeigeZSP"),
            f("txtZSP", 4),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Beginn lt. Verordnung"),
            2,
            1);
        datumsfeld(zsp,
            QStringLiteral("txtEndeDatumAnzeigeZSP"),
            f("txtZSP", 5),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Ende lt. Verordnung"),
            2,
            2);
        versteckt(zsp, f("txtZSP", 6), 8);
        auswahl(zsp, QStringLiteral("cmbBesonderheit"), QStringLiteral("Verord.besonderheiten"), 3, 0);
        for (int i = 0; i <= 6; ++i)
            m_zsp.spalten.append({i + 1, f("txtZSP", i)});
        // No key field is named for this grid; VorUntergitter demands txtZSP_0 itself and shows
        // its own message.
        m_zsp.schlüsselFeld.clear();
        untergitterKnöpfe(zsp, m_zsp, QStringLiteral("ZSP"), 9);
        connect(m_zsp.grid, &platform::ui::Grid::Click, this, [this] {
            DIASKZAnzeigen(m_zsp.grid->Row() >= 1 ? m_zsp.grid->Row() : 1);
        });
        // Loading a prescription row fills the fields tied to columns, two of which are hidden and
        // three of which hold raw dates. This step brings the visible combos and display dates in
        // line. It is connected after untergitterKnöpfe, because Qt calls slots in the order of
        // connection and it needs m_zsp.zeile to be set.
        auto zspLaden = [this] {
            if (m_zsp.zeile < 1)
                return;
            auswählen(QStringLiteral("cmbSonstiges"), text(f("txtZSP", 3)));
            auswählen(QStringLiteral("cmbBesonderheit"), text(f("txtZSP", 6)));
            setzen(QStringLiteral("txtBescheinigungsdatumAnzeige"), S::Anzeigedatum(text(f("txtZSP", 2))));
            setzen(QStringLiteral("txtBeginnDatumAnzeigeZSP"), S::Anzeigedatum(text(f("txtZSP", 4))));
            setzen(QStringLiteral("txtEndeDatumAnzeigeZSP"), S::Anzeigedatum(text(f("txtZSP", 5))));
            steuer<Frame>(QStringLiteral("frmZSP"))
                ->setCaption(
                    QStringLiteral("Zusatzinfo Verordnung für SAPV (ZSP) Zeile:") + QString::number(m_zsp.zeile));
        };
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdZSPÄndern")),
            &platform::ui::CommandButton::Click,
            this,
            zspLaden);
        connect(m_zsp.grid, &platform::ui::Grid::DblClick, this, zspLaden);
        diagnosenAufbauen(zweiteSeite(), m_dia, 1, 1, 1);
        kostenzusagenAufbauen(zweiteSeite(), m_skz, 2, 1);
    }

    // Writes the ERS group, then a group for each position with its text and time records, then a
    // group for each prescription with its diagnoses and approvals, and last the BES. Sub-records
    // come from the lists and not from the visible sub-grids, which hold the rows of just one
    // parent.
    Variant FormfelderAuslesen() override
    {
        Variant liste
            = S::Gruppe({S::Segment(QStringLiteral("ERS"), QStringLiteral("6ERS09"), 2, {{2, text(f("txtERS", 0))}})});
        // Rows() includes the header, hence the minus 1. The longer of the two wins, so time
        // records kept for a position beyond the grid's rows are still visited: 1 grid position
        // and 2 lists give two rounds.
        const int positionen = std::max(m_positionen->Rows() - 1, int(m_zzlListen.size()));
        for (int r = 1; r <= positionen; ++r) {
            QList<std::pair<int, QString>> w;
            bool werte = false;
            for (int c = 1; c <= 6; ++c) {
                w.append({c + 1, zelle(m_positionen, r, c)});
                werte = werte || !zelle(m_positionen, r, c).isEmpty();
            }
            QList<Variant> kinder;
            const QString t = zelle(m_positionen, r, 7);
            if (!t.trimmed().isEmpty())
                kinder << S::Segment(QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, t}});
            // value() returns an empty list for an index past the end, so a position without a
            // list needs no test. A time record without its begin date in element 2 is left out.
            for (const Variant& z : m_zzlListen.value(r - 1))
                if (!S::Text(z, 2).isEmpty())
                    kinder << z;
            // A position with a text or time records is written with its ESP; a group without
            // any segment is not written.
            if (r > 1 && !werte && kinder.isEmpty())
                continue;
            Variant gruppe = S::Gruppe({S::Segment(QStringLiteral("ESP"), QStringLiteral("6ESP09"), 7, w)});
            for (const Variant& k : kinder)
                S::Anhängen(gruppe, k);
            S::Anhängen(liste, gruppe);
        }
        for (int r = 1; r < m_zsp.grid->Rows(); ++r) {
            QList<std::pair<int, QString>> w;
            bool werte = false;
            for (int c = 1; c <= 7; ++c) {
                w.append({c + 1, zelle(m_zsp.grid, r, c)});
                werte = werte || !zelle(m_zsp.grid, r, c).isEmpty();
            }
            QList<Variant> kinder;
            // Row r of the prescription grid owns the entry r - 1 of both lists. A diagnosis needs
            // its key in element 2, whereas an approval is kept as soon as one of its elements 2
            // to 4 is filled.
            for (const Variant& d : m_diaListen.value(r - 1))
                if (!S::Text(d, 2).isEmpty())
                    kinder << d;
            for (const Variant& s : m_skzListen.value(r - 1))
                if (!S::Text(s, 2).isEmpty() || !S::Text(s, 3).isEmpty() || !S::Text(s, 4).isEmpty())
                    kinder << s;
            // Diagnoses and approvals go out with their prescription, never without it.
            if (!werte && kinder.isEmpty())
                continue;
            Variant gruppe = S::Gruppe({S::Segment(QStringLiteral("ZSP"), QStringLiteral("6ZSP09"), 8, w)});
            for (const Variant& k : kinder)
                S::Anhängen(gruppe, k);
            S::Anhängen(liste, gruppe);
        }
        S::Anhängen(liste,
            S::Segment(QStringLiteral("BES"), QStringLiteral("6BES6A"), 7, {{2, text(QStringLiteral("txtBES_0"))}}));
        return liste;
    }

    // Takes the position as a one-based row. Passing 0 asks the list for index -1, for which
    // value() returns an empty list, so the grid is shown with headers and no records;
    // GitterEinrichten and PositionEntfernt make use of that.
    void ZZLAnzeigen(int position)
    {
        listeZeigen(m_zzl,
            {QStringLiteral("Datum Beginn"),
                QStringLiteral("Uhrzeit Beginn"),
                QStringLiteral("Datum Ende"),
                QStringLiteral("Uhrzeit Ende"),
                QStringLiteral("Dauer"),
                QStringLiteral("Einsatz ID")},
            m_zzlListen.value(position - 1));
    }

    // Both sub-grids change together, so that they show the same prescription. As in ZZLAnzeigen,
    // 0 leaves them empty.
    void DIASKZAnzeigen(int zsp)
    {
        listeZeigen(m_dia, {QStringLiteral("Schlüssel"), QStringLiteral("Text")}, m_diaListen.value(zsp - 1));
        listeZeigen(m_skz,
            {QStringLiteral("Genehmigungskennzeichen"),
                QStringLiteral("Datum der Genehmigung"),
                QStringLiteral("Art der Genehmigung")},
            m_skzListen.value(zsp - 1));
    }

    // Entry i holds the ZZL segments of the position in grid row i + 1. It has to follow the grid:
    // PositionGenommen lengthens the list and PositionEntfernt takes the matching entry out, or
    // later positions would get the records of their neighbours.
    Listen m_zzlListen;
    // Entry i holds the diagnoses of prescription row i + 1, and m_skzListen its approvals in the
    // same way. Both are lengthened and shortened together with the rows of the prescription grid.
    Listen m_diaListen;
    Listen m_skzListen;

protected:
    /// The begin of care stands beside the groups of the record.
    void SegmentLesen(const Variant& s) override
    {
        if (S::Tag(s) != QLatin1String("ERS"))
            return;
        setzen(f("txtERS", 0), S::Text(s, 2));
        setzen(QStringLiteral("txtBeginnDatumAnzeige"), S::Anzeigedatum(S::Text(s, 2)));
    }
    // Sorts the members of a group under their parent. A ZZL goes to the position row passed in. A
    // ZSP opens a grid row and is remembered in m_zspGelesen, and the DIA and SKZ after it join
    // that row: ZSP, DIA, ZSP, SKZ gives prescription 1 the diagnosis and prescription 2 the
    // approval. DIA or SKZ before the first ZSP are passed over.
    void GruppenSegmentLesen(const Variant& s, int zeile) override
    {
        const QString tag = S::Tag(s);
        if (tag == QLatin1String("ZZL") && zeile >= 1) {
            listenVerlängern(m_zzlListen, zeile);
            m_zzlListen[zeile - 1].append(s);
        } else if (tag == QLatin1String("ZSP")) {
            const int r = nächsteZeile(m_zsp.grid);
            for (int c = 1; c <= 7; ++c)
                zelle(m_zsp.grid, r, c, S::Text(s, c + 1));
            // Both lists get an entry for this row at once, because the branches below index them
            // directly and QList's operator[] needs an existing index.
            listenVerlängern(m_diaListen, r);
            listenVerlängern(m_skzListen, r);
            m_zspGelesen = r;
        } else if (tag == QLatin1String("DIA") && m_zspGelesen >= 1) {
            m_diaListen[m_zspGelesen - 1].append(s);
        } else if (tag == QLatin1String("SKZ") && m_zspGelesen >= 1) {
            m_skzListen[m_zspGelesen - 1].append(s);
        }
    }
    void PositionGenommen(int zeile, bool) override { listenVerlängern(m_zzlListen, zeile); }
    void PositionEntfernt(int zeile) override
    {
        // removeAt needs a valid index, and a position may have no list yet. Removing the entry
        // moves later ones down by one, in step with their rows.
        if (zeile >= 1 && zeile <= m_zzlListen.size())
            m_zzlListen.removeAt(zeile - 1);
        // Afterwards the records of position 1 are shown, or none when the grid has become empty.
        ZZLAnzeigen(belegt(m_positionen) ? 1 : 0);
    }
    void NachFüllen() override
    {
        ZZLAnzeigen(1);
        DIASKZAnzeigen(1);
    }
    void NachInitialisieren() override
    {
        // GruppenSegmentLesen appends to these lists, so without clearing them the time records,
        // diagnoses and approvals of the record before would be mixed into the next one.
        // m_zspGelesen must fall back to 0 with them, or a DIA could index an entry that is gone.
        m_zzlListen.clear();
        m_diaListen.clear();
        m_skzListen.clear();
        m_zspGelesen = 0;
    }
    void GitterEinrichten() override
    {
        ZeilenFormular::GitterEinrichten();
        // The grids get their headers here while no parent is chosen yet, which is what the
        // argument 0 stands for.
        ZZLAnzeigen(0);
        gitterAnlegen(m_zsp.grid,
            {QStringLiteral("Betriebsstätte"),
                QStringLiteral("Vertragsarzt"),
                QStringLiteral("Bescheinigungsdatum"),
                QStringLiteral("Unfallkennzeichen"),
                QStringLiteral("Beginn lt. Verordnung"),
                QStringLiteral("Ende lt. Verordnung"),
                QStringLiteral("Besonderheit")});
        DIASKZAnzeigen(0);
        // No sub-grid has a loaded row at this point; zspLaden, for one, relies on values below 1
        // meaning that.
        for (Eingabegitter* g : {&m_zzl, &m_zsp, &m_dia, &m_skz})
            g->zeile = 0;
        // A new message starts with the second entry of the list as its kind of approval, provided
        // there are at least two.
        if (N::StartNachrichtNummer == 0)
            if (auto* c = liste(QStringLiteral("cmbArtGenehmigung")); c && c->ListCount() > 1)
                c->setListIndex(1);
    }
    QList<std::pair<QString, QString>> Schlüssellisten() const override
    {
        return {{QStringLiteral("302_Unfall/BVG/Sonstiges"), QStringLiteral("cmbSonstiges")},
            {QStringLiteral("302_ABRECHNUNGSCODE_O"), QStringLiteral("cmbAbrechnungsCode")},
            {QStringLiteral("302_TARIFBEREICH"), QStringLiteral("cmbTarifkennzeichen")},
            {QStringLiteral("302_ART_GENEHMIGUNG"), QStringLiteral("cmbArtGenehmigung")},
            {QStringLiteral("302_VERORDNUNGSBESONDERHEIT"), QStringLiteral("cmbBesonderheit")}};
    }
    QStringList LeereFelder() const override
    {
        QStringList l = ZeilenFormular::LeereFelder();
        l << f("txtERS", 0) << QStringLiteral("txtBeginnDatumAnzeige");
        for (int i = 0; i <= 5; ++i)
            l << f("txtZZL", i);
        for (int i = 0; i <= 6; ++i)
            l << f("txtZSP", i);
        for (int i = 0; i <= 2; ++i)
            l << f("txtSKZ", i);
        l << f("txtDIA", 0) << f("txtDIA", 1);
        // These are the visible halves of the date and time fields. They are emptied along with
        // the raw values listed above, so that no old date stays on screen.
        for (const char* a : {"txtBginnLeistungAnzeige",
                 "txtUhrzeitBeginnAnzeige",
                 "txtDatumEndeAnzeige",
                 "txtUhrzeitEndeAnzeige",
                 "txtBescheinigungsdatumAnzeige",
                 "txtBeginnDatumAnzeigeZSP",
                 "txtEndeDatumAnzeigeZSP",
                 "txtGenehmigungsDatumAnzeige"})
            l << QString::fromUtf8(a);
        return l;
    }
    // Runs before an entry is taken into a sub-grid; false stops it. Values chosen in combos are
    // moved into their hidden fields here, because the grid columns are tied to those fields and
    // would otherwise receive an outdated key. Time records pass without a check.
    bool VorUntergitter(Eingabegitter& g) override
    {
        if (&g == &m_zsp) {
            if (!Initialisiert)
                return false;
            if (text(f("txtZSP", 0)).isEmpty()) {
                framework::dialog::Meldung(QStringLiteral("Betriebsstätte ist zu füllen!"));
                return false;
            }
            setzen(f("txtZSP", 3), schlüssel(QStringLiteral("cmbSonstiges")));
            setzen(f("txtZSP", 6), schlüssel(QStringLiteral("cmbBesonderheit")));
        } else if (&g == &m_dia || &g == &m_skz) {
            // Diagnoses and approvals are stored under a prescription row, so there has to be one
            // before the first of them is taken.
            if (!belegt(m_zsp.grid)) {
                framework::dialog::Meldung(QStringLiteral("Sie müssen erst ein Zusatzinfo eintragen"));
                return false;
            }
            if (&g == &m_skz)
                setzen(f("txtSKZ", 2), schlüssel(QStringLiteral("cmbArtGenehmigung")));
        }
        return true;
    }
    // Carries a changed sub-grid back into the list entry of its parent, the selected row or the
    // first one. Without this the change would exist on screen only and be lost with the next
    // click on the parent grid, and FormfelderAuslesen would not write it.
    void NachUntergitter(Eingabegitter& g) override
    {
        const int position = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
        const int zsp = m_zsp.grid->Row() >= 1 ? m_zsp.grid->Row() : 1;
        if (&g == &m_zzl) {
            listeNachführen(m_zzlListen, position, m_zzl, QStringLiteral("ZZL"), QStringLiteral("6ZZL09"));
        } else if (&g == &m_zsp) {
            // A new prescription row needs its entries in both lists. Rows() counts the header, so
            // 4 rows mean 3 entries.
            listenVerlängern(m_diaListen, m_zsp.grid->Rows() - 1);
            listenVerlängern(m_skzListen, m_zsp.grid->Rows() - 1);
            auswählen(QStringLiteral("cmbSonstiges"), QString());
            auswählen(QStringLiteral("cmbBesonderheit"), QString());
            for (const char* a :
                {"txtBescheinigungsdatumAnzeige", "txtBeginnDatumAnzeigeZSP", "txtEndeDatumAnzeigeZSP"})
                setzen(QString::fromUtf8(a), QString());
        } else if (&g == &m_dia) {
            listeNachführen(m_diaListen, zsp, m_dia, QStringLiteral("DIA"), QStringLiteral("6DIA06"));
        } else if (&g == &m_skz) {
            ZeilenFormular::NachUntergitter(g);
            listeNachführen(m_skzListen, zsp, m_skz, QStringLiteral("SKZ"), QStringLiteral("6SKZ"));
        }
    }
    void NachUntergitterLöschen(Eingabegitter& g, int zeile) override
    {
        const int position = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
        const int zsp = m_zsp.grid->Row() >= 1 ? m_zsp.grid->Row() : 1;
        if (&g == &m_zsp) {
            // The entries of the deleted prescription go from both lists, so that the rest still
            // match their rows: with row 2 of 3 deleted, index 1 is removed and the entry of the
            // old third row moves there. The length is tested first because a list may be shorter
            // than the grid.
            if (zeile <= m_diaListen.size())
                m_diaListen.removeAt(zeile - 1);
            if (zeile <= m_skzListen.size())
                m_skzListen.removeAt(zeile - 1);
            // The sub-grids may still show the deleted row's data, so they are filled again from
            // the first prescription.
            DIASKZAnzeigen(1);
        } else if (&g == &m_zzl) {
            listeNachführen(m_zzlListen, position, m_zzl, QStringLiteral("ZZL"), QStringLiteral("6ZZL09"));
        } else if (&g == &m_dia) {
            listeNachführen(m_diaListen, zsp, m_dia, QStringLiteral("DIA"), QStringLiteral("6DIA06"));
        } else if (&g == &m_skz) {
            listeNachführen(m_skzListen, zsp, m_skz, QStringLiteral("SKZ"), QStringLiteral("6SKZ"));
        }
    }
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int version) const override
    {
        // Starts from the base class's map; insert replaces an entry that exists under the same
        // tag, so the lists for DIA and SKZ here take precedence. The number is 1 for ZSP on the
        // second page and 0 for ZZL on the first. Grid segments name their grid first and then the
        // control of element 2.
        auto k = ZeilenFormular::Fehlerkarte(version);
        k.insert(QStringLiteral("ERS"), {0, {QStringLiteral("txtBeginnDatumAnzeige")}});
        k.insert(QStringLiteral("ZZL"),
            {0,
                {QStringLiteral("grdZZL"),
                    QStringLiteral("txtBginnLeistungAnzeige"),
                    QStringLiteral("txtUhrzeitBeginnAnzeige"),
                    QStringLiteral("txtDatumEndeAnzeige"),
                    QStringLiteral("txtUhrzeitEndeAnzeige"),
                    f("txtZZL", 4),
                    f("txtZZL", 5)}});
        k.insert(QStringLiteral("ZSP"),
            {1,
                {QStringLiteral("grdZSP"),
                    f("txtZSP", 0),
                    f("txtZSP", 1),
                    QStringLiteral("txtBescheinigungsdatumAnzeige"),
                    QStringLiteral("cmbSonstiges"),
                    QStringLiteral("txtBeginnDatumAnzeigeZSP"),
                    QStringLiteral("txtEndeDatumAnzeigeZSP"),
                    QStringLiteral("cmbBesonderheit")}});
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
        return ZeilenFormular::rahmenNamen()
            << QStringLiteral("frmERS") << QStringLiteral("frmZZL") << QStringLiteral("frmZSP");
    }

private:
    Eingabegitter m_zzl;
    Eingabegitter m_zsp;
    // Row of the prescription read last, used while a record is being loaded; 0 means none so far.
    // The selection in the grid is a separate matter.
    int m_zspGelesen = 0;
};

} // namespace

// Gives other source files access to the form, whose class sits in an unnamed namespace. The
// result comes from new as a plain pointer.
SatzFormular* FormularO()
{
    return new FrmSLLA06O();
}

} // namespace otherprov
