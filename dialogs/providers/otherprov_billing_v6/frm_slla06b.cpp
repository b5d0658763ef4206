// SPDX-License-Identifier: GPL-3.0-or-later
// Record form B: remedies ("Heilmittel").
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

namespace otherprov
{

namespace S = section302::Segmente;
namespace D = framework::dialog::kalVORITesDialog;
using Modul = section302::KALVORITesDialogNachricht302;
using platform::ui::Frame;
using platform::ui::TextBox;

namespace
{

// Editing form for one remedy billing record, moving data between message segments and Qt
// controls. FormfelderFüllen spreads the segments over the position grid, the diagnosis grid and
// the named fields, and FormfelderAuslesen builds the segment list again from them. A single
// position travels between grid and entry fields through PositionÄndern and PositionÜbernehmen,
// which share PositionZeile and the column map in spalten. Hidden text fields hold the raw element
// values behind combos and date displays, so they must be refreshed before they are read.
// Formatversion and the variant name decide which fields show and which segment layout is written.
class FrmSLLA06B final : public SatzFormular
{
public:
    // Builds both pages. Control names are the contract with the rest of the class: txtXXX_n holds
    // element n + 2 of segment XXX, so txtZHE_4 is ZHE element 6. Renaming or renumbering a field
    // breaks loading, saving and the error map together.
    FrmSLLA06B()
        : SatzFormular(QStringLiteral("B"), QStringLiteral("Daten Leistungserbringer von Heilmitteln ("))
    {
        QWidget* s0 = seite(QStringLiteral("&Positionsnummern"));
        Frame* pos = rahmen(s0, QStringLiteral("frmPositionen"), QStringLiteral("Positionen"), 0, 0, 1, 3);
        positionenEinrichten(pos, 0, 0);
        Frame* ehe
            = rahmen(s0, QStringLiteral("frmEHE"), QStringLiteral("Einzelfallnachweis Heilmittel (EHE)"), 1, 0, 1, 3);
        // Raw values without an entry box of their own. PositionÜbernehmen fills txtEHE_0 from the
        // billing code combo and txtEHE_1 from the tariff combo together with txtSonderTarif, just
        // before the row is written.
        versteckt(ehe, QStringLiteral("txtEHE_0"), 2);
        versteckt(ehe, QStringLiteral("txtEHE_1"), 5);
        auswahl(ehe, QStringLiteral("cmbAbrechnungsCode"), QStringLiteral("Abrechnungscode"), 0, 0);
        auswahl(ehe, QStringLiteral("cmbTarifKennzeichen"), QStringLiteral("Tarifkennzeichen"), 0, 1);
        eingabe(ehe, QStringLiteral("txtSonderTarif"), QStringLiteral("Sondertarif"), 3, 0, 2);
        eingabe(ehe, QStringLiteral("txtEHE_2"), QStringLiteral("Art der Leistung"), 5, 0, 3);
        eingabe(ehe, QStringLiteral("txtEHE_3"), QStringLiteral("Anzahl"), 8, 0, 4);
        eingabe(ehe, QStringLiteral("txtEHE_4"), QStringLiteral("Einzelbetrag"), 14, 1, 0);
        versteckt(ehe, QStringLiteral("txtEHE_5"), 8);
        // The user sees the display field, while txtEHE_5 keeps the yyyymmdd text that goes into
        // grid column 6 and the segment. The prescription, treatment start and approval dates use
        // the same pairing.
        datumsfeld(ehe,
            QStringLiteral("txtLeistungsDatumAnzeige"),
            QStringLiteral("txtEHE_5"),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Datum"),
            1,
            1);
        eingabe(ehe, QStringLiteral("txtEHE_6"), QStringLiteral("Zuzahlung"), 14, 1, 2);
        eingabe(ehe, QStringLiteral("txtEHE_7"), QStringLiteral("gefahrene KM"), 6, 1, 3);
        Frame* txt = rahmen(s0, QStringLiteral("frmTXT"), QStringLiteral("Text (TXT)"), 2, 0);
        eingabe(txt, QStringLiteral("txtTXT_0"), QStringLiteral("Text"), 70, 0, 0);
        Frame* mws = rahmen(s0, QStringLiteral("frmMWS"), QStringLiteral("Mehrwertsteuer (MWS)"), 2, 1);
        auswahl(mws, QStringLiteral("cmbMWST"), QStringLiteral("Kennzeichen MwSt."), 0, 0);
        eingabe(mws, QStringLiteral("txtMWS_0"), QStringLiteral("Kennzeichen MwSt."), 1, 0, 1);
        eingabe(mws, QStringLiteral("txtMWS_1"), QStringLiteral("Betrag Mehrwertsteuer"), 14, 0, 2);

        QWidget* s1 = seite(QStringLiteral("&Verordnung"));
        Frame* zhe = rahmen(
            s1, QStringLiteral("frmZHE"), QStringLiteral("Zusatzinfo Verordnung Heilmittel (ZHE)"), 0, 0, 1, 3);
        eingabe(zhe, QStringLiteral("txtZHE_0"), QStringLiteral("Betriebsstättennummer"), 9, 0, 0);
        eingabe(zhe, QStringLiteral("txtZHE_1"), QStringLiteral("Vertragsarztnummer"), 9, 0, 1);
        versteckt(zhe, QStringLiteral("txtZHE_2"), 8);
        datumsfeld(zhe,
            QStringLiteral("txtVerordnungsZeitraumAnzeige"),
            QStringLiteral("txtZHE_2"),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Verordnungsdatum"),
            0,
            2);
        auswahl(zhe, QStringLiteral("cmbZuzahlungskennzeichen"), QStringLiteral("Zuzahlungskennzeichen"), 0, 3);
        eingabe(zhe, QStringLiteral("txtZHE_4"), QStringLiteral("Indikationsschlüssel"), 4, 1, 0);
        auswahl(zhe, QStringLiteral("cmbVerordnungsArtHeilmittel"), QStringLiteral("Verordnungsart"), 1, 1);
        auswahl(zhe, QStringLiteral("cmbVerordnungsBesonderheiten"), QStringLiteral("Verordnungsbesonderheit"), 1, 2);
        auswahl(zhe, QStringLiteral("cmbSonstiges"), QStringLiteral("Unfallkennzeichen"), 1, 3);
        auswahl(zhe, QStringLiteral("cmbBVG"), QStringLiteral("BVG/Sonstiges"), 2, 0);
        versteckt(zhe, QStringLiteral("txtZHE_9"), 8);
        datumsfeld(zhe,
            QStringLiteral("txtBehandlungsbeginAnzeige"),
            QStringLiteral("txtZHE_9"),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Behandlungsbeginn"),
            2,
            1);
        auswahl(zhe, QStringLiteral("cmbTherapieBericht"), QStringLiteral("Therapiebericht angefordert"), 2, 2);
        auswahl(zhe, QStringLiteral("cmbHausbesuch"), QStringLiteral("Hausbesuch"), 2, 3);
        eingabe(zhe, QStringLiteral("txtZHE_12"), QStringLiteral("Leitsymtomatik"), 4, 3, 0);
        eingabe(zhe, QStringLiteral("txtZHE_13"), QStringLiteral("Patientenindividuelle Leitsymtomatik"), 70, 3, 1);
        eingabe(zhe, QStringLiteral("txtZHE_14"), QStringLiteral("Dringlicher Behandlungsbedarf"), 1, 3, 2);
        eingabe(zhe, QStringLiteral("txtZHE_15"), QStringLiteral("Heilmittel-Bereich"), 1, 3, 3);
        eingabe(zhe, QStringLiteral("txtZHE_16"), QStringLiteral("Therapiefrequenz"), 1, 4, 0);
        // These seven hidden fields back the seven combos in zheListen: each index is the element
        // number there minus 2. A new combo in that list needs its hidden field here as well.
        for (int i : {3, 5, 6, 7, 8, 10, 11})
            versteckt(zhe, QStringLiteral("txtZHE_%1").arg(i));
        diagnosenAufbauen(s1, m_dia, 1, 0, 1);
        // A diagnosis text without a key is taken too.
        m_dia.schlüsselFeld.clear();
        Frame* skz = rahmen(s1, QStringLiteral("frmSKZ"), QStringLiteral("Kostenzusage (SKZ)"), 1, 1);
        eingabe(skz, QStringLiteral("txtSKZ_0"), QStringLiteral("Genehmigungskennzeichen"), 20, 0, 0);
        versteckt(skz, QStringLiteral("txtSKZ_1"), 8);
        datumsfeld(skz,
            QStringLiteral("txtGenehmigungsdatumAnzeige"),
            QStringLiteral("txtSKZ_1"),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Datum der Genehmigung"),
            1,
            0);
        auswahl(skz, QStringLiteral("cmbArtGenehmigung"), QStringLiteral("Art der Genehmigung"), 2, 0);
        versteckt(skz, QStringLiteral("txtSKZ_2"), 20);
        Frame* bes = rahmen(s1, QStringLiteral("frmBES"), QStringLiteral("Betragssummen (BES)"), 2, 0);
        const QStringList bt {QStringLiteral("Gesamt Brutto"),
            QStringLiteral("Gesamt Zuzahlung"),
            QStringLiteral("Prozent. Zuzahlung"),
            QStringLiteral("Pausch. Zuzahlung"),
            QStringLiteral("Korrekturabzug")};
        // The indexes 0 to 4 tie each caption in bt to its field and to BES elements 2 to 6, so
        // the order of the captions matters.
        for (int i = 0; i < 5; ++i) {
            eingabe(bes, QStringLiteral("txtBES_%1").arg(i), bt[i], 14, i, 0);
            betragsfeld(QStringLiteral("txtBES_%1").arg(i));
            // The flat co-payment enters the co-payment total: leaving any amount recomputes it.
            connect(feld(QStringLiteral("txtBES_%1").arg(i)), &TextBox::LostFocus, this, [this] {
                // The guard keeps focus changes during set-up from starting a calculation before
                // the form is initialised.
                if (Initialisiert)
                    GesamtsummeBerechnen();
            });
        }
        auto* summe
            = eingabe(bes, QStringLiteral("txtGesamtsummeGrid"), QStringLiteral("Summen aus Leistungen"), 0, 0, 2);
        auto* zuz = eingabe(bes, QStringLiteral("txtGesamtsummeZuzahlung"), QString(), 0, 1, 2);
        auto* zg = eingabe(bes, QStringLiteral("txtGesamtsummezuzahlunggrid"), QString(), 0, 2, 2);
        // These three hold results of GesamtsummeBerechnen. They are locked against typing,
        // because the next calculation would overwrite an entry; the arrow buttons carry their
        // values into the BES fields.
        for (TextBox* t : {summe, zuz, zg})
            t->setLocked(true);
        // Makes an arrow button that copies a calculated total into its BES field on click. The
        // click handler captures both field names by value, as it runs long after this constructor
        // and its local strings are gone. Rows 0, 1 and 2 become layout rows 1, 3 and 5.
        auto pfeil = [this, bes](const QString& name, int zeile, const QString& von, const QString& nach) {
            auto* k = knopf(bes, name, QStringLiteral("<-"), zeile * 2 + 1, 1);
            connect(k, &platform::ui::CommandButton::Click, this, [this, von, nach] { setzen(nach, text(von)); });
        };
        pfeil(QStringLiteral("cmdGesamtsummeÜbernehmen"),
            0,
            QStringLiteral("txtGesamtsummeGrid"),
            QStringLiteral("txtBES_0"));
        pfeil(QStringLiteral("cmdGesamtsummeZuzahlung"),
            1,
            QStringLiteral("txtGesamtsummeZuzahlung"),
            QStringLiteral("txtBES_1"));
        pfeil(QStringLiteral("cmdGesamtzuzahlungÜbernehmen"),
            2,
            QStringLiteral("txtGesamtsummezuzahlunggrid"),
            QStringLiteral("txtBES_2"));
        Frame* gzf = rahmen(s1, QStringLiteral("frmGZF"), QStringLiteral("Gesamtforderung Zuzahlung (GZF)"), 2, 1);
        eingabe(gzf, QStringLiteral("txtGZF_0"), QStringLiteral("Gesamtb. Forderung gesetzliche Zuzahlung"), 14, 0, 0);
        eingabe(gzf, QStringLiteral("txtGZF_1"), QStringLiteral("Gesamtb. Forderung prozentuale Zuzahlung"), 14, 1, 0);
        eingabe(gzf, QStringLiteral("txtGZF_2"), QStringLiteral("Forderung pauschaler Zuzahlungsbetrag"), 14, 2, 0);
        for (const char* n : {"txtEHE_3", "txtEHE_4", "txtEHE_6", "txtMWS_1"})
            betragsfeld(QString::fromUtf8(n));
        // Leaving the position number looks it up under the chosen billing code and passes the
        // text and unit amount fields as targets. PositionÜbernehmen supplies the counterpart by
        // handing the same four values to lernen.
        connect(feld(QStringLiteral("txtEHE_2")), &TextBox::LostFocus, this, [this] {
            if (Initialisiert)
                nachschlagen(schlüssel(QStringLiteral("cmbAbrechnungsCode")),
                    text(QStringLiteral("txtEHE_2")),
                    QStringLiteral("txtTXT_0"),
                    QStringLiteral("txtEHE_4"));
        });
    }

    // Presets for a new record. BES fields 0 to 3 start as "0,00" rather than empty, so
    // FormfelderAuslesen writes a BES segment for a new record even if no amount is entered. The
    // correction amount in txtBES_4 starts empty.
    void AnlegenWerte(const QString& sLE) override
    {
        setzen(QStringLiteral("txtZHE_0"), QStringLiteral("999999999"));
        auswählen(QStringLiteral("cmbZuzahlungskennzeichen"), QStringLiteral("0"));
        auswählen(QStringLiteral("cmbVerordnungsArtHeilmittel"), QStringLiteral("99"));
        for (int i = 0; i <= 3; ++i)
            setzen(QStringLiteral("txtBES_%1").arg(i), QStringLiteral("0,00"));
        setzen(QStringLiteral("txtBES_4"), QString());
        for (int i = 0; i <= 5; ++i)
            setzen(QStringLiteral("txtInfo_%1").arg(i), QString());
        anbieterVorgaben(sLE, QStringLiteral("cmbTarifKennzeichen"), QStringLiteral("txtSonderTarif"));
    }

    // Loads a record by walking the nested segment list. Rows are appended with nächsteZeile and
    // neither grid is emptied here, so the grids have to be set up fresh before a second load.
    void FormfelderFüllen(Variant& mvSegmente) override
    {
        const bool v14 = Formatversion >= 14;
        const bool v16 = Formatversion >= 16;
        // Row of the latest EHE segment. The TXT and MWS segments that follow belong to that
        // position; while it is still 0 they have no row and are skipped.
        int zeile = 0;
        durchlaufen(mvSegmente, [&](const Variant& s, int tiefe) {
            const QString tag = S::Tag(s);
            // Depth separates the two kinds of segment: position data sits in a group of its own
            // inside the list, as FormfelderAuslesen writes it, while prescription and total
            // segments lie further up. The return stops position segments from reaching the checks
            // below.
            if (tiefe >= 2) {
                if (tag == QLatin1String("EHE")) {
                    zeile = nächsteZeile(m_positionen);
                    // Grid column c shows element c + 1, since element 1 is the segment tag. The
                    // count, for example, is element 5 and lands in column 4.
                    for (int c = 1; c <= 8; ++c)
                        zelle(m_positionen, zeile, c, S::Text(s, c + 1));
                    // Shared across the section302 code, not part of this form. The first
                    // non-empty code stays until something else clears it, so later positions and
                    // records do not replace it.
                    if (section302::ErsterAbrechnungsCode.isEmpty())
                        section302::ErsterAbrechnungsCode = S::Text(s, 2);
                } else if (tag == QLatin1String("TXT") && zeile > 0) {
                    zelle(m_positionen, zeile, 9, S::Text(s, 2));
                } else if (tag == QLatin1String("MWS") && zeile > 0) {
                    // Column 10 has two meanings: the VAT code from element 2 before format 16,
                    // and the VAT rate from element 4 from 16 on. The amount stays in element 3 in
                    // both layouts.
                    zelle(m_positionen, zeile, 10, S::Text(s, v16 ? 4 : 2));
                    zelle(m_positionen, zeile, 11, S::Text(s, 3));
                }
                return;
            }
            if (tag == QLatin1String("DIA")) {
                const int r = nächsteZeile(m_dia.grid);
                zelle(m_dia.grid, r, 1, S::Text(s, 2));
                zelle(m_dia.grid, r, 2, S::Text(s, 3));
            } else if (tag == QLatin1String("SKZ")) {
                for (int i = 0; i <= 2; ++i)
                    setzen(QStringLiteral("txtSKZ_%1").arg(i), S::Text(s, i + 2));
                // The display field gets the readable date, then the raw text is written once more
                // so that txtSKZ_1 ends up with exactly what the segment held, whatever setting
                // the display field does to it.
                setzen(QStringLiteral("txtGenehmigungsdatumAnzeige"), S::Anzeigedatum(S::Text(s, 3)));
                setzen(QStringLiteral("txtSKZ_1"), S::Text(s, 3));
                auswählen(QStringLiteral("cmbArtGenehmigung"), S::Text(s, 4));
            } else if (tag == QLatin1String("BES")) {
                for (int i = 0; i <= 4; ++i)
                    setzen(QStringLiteral("txtBES_%1").arg(i), S::Text(s, i + 2));
                setzen(QStringLiteral("txtInfo_4"), S::Text(s, 2));
                setzen(QStringLiteral("txtInfo_5"), S::Text(s, 3));
            } else if (tag == QLatin1String("GZF")) {
                for (int i = 0; i <= 2; ++i)
                    setzen(QStringLiteral("txtGZF_%1").arg(i), S::Text(s, i + 2));
            } else if (tag == QLatin1String("ZHE")) {
                // The loop fills the hidden fields for combos and dates too, since they follow the
                // same n + 2 rule. The date displays and the combos are then brought into line
                // with them below.
                for (int i = 0; i <= 11; ++i)
                    setzen(QStringLiteral("txtZHE_%1").arg(i), S::Text(s, i + 2));
                setzen(QStringLiteral("txtVerordnungsZeitraumAnzeige"), S::Anzeigedatum(S::Text(s, 4)));
                setzen(QStringLiteral("txtBehandlungsbeginAnzeige"), S::Anzeigedatum(S::Text(s, 11)));
                // Written again after the display fields for the same reason as the approval date:
                // the raw yyyymmdd text must have the last word.
                setzen(QStringLiteral("txtZHE_2"), S::Text(s, 4));
                setzen(QStringLiteral("txtZHE_9"), S::Text(s, 11));
                for (const auto& [combo, element] : zheListen())
                    auswählen(combo, S::Text(s, element));
                // Elements 14 to 18 exist from format 14 on; older records leave these five fields
                // untouched.
                if (v14)
                    for (int i = 12; i <= 16; ++i)
                        setzen(QStringLiteral("txtZHE_%1").arg(i), S::Text(s, i + 2));
            }
        });
        m_positionen->setTextMatrix(0, 0, QStringLiteral("Nr"));
        // Must come after the walk, because it sums all grid rows and also reads txtBES_3, which
        // the BES segment has filled by then.
        GesamtsummeBerechnen();
    }

    // Builds the record in a fixed order: one group per position, then ZHE, DIA, SKZ, BES and GZF.
    // ZHE is written even when its fields are empty; the segments after it appear only if they
    // hold at least one value. It also updates hidden fields on the way, so it is not a pure read.
    Variant FormfelderAuslesen() override
    {
        const bool v16 = Formatversion >= 16;
        Variant liste = S::Gruppe({});
        // Row 0 holds the headings, so positions start at row 1.
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            QList<std::pair<int, QString>> w;
            for (int c = 1; c <= 8; ++c)
                w.append({c + 1, zelle(m_positionen, r, c)});
            // Each position gets a nested group that starts with its EHE segment. FormfelderFüllen
            // depends on both: the depth marks it as position data, and EHE must come before TXT
            // and MWS to open the row.
            Variant gruppe = S::Gruppe({S::Segment(QStringLiteral("EHE"), QStringLiteral("6EHE06"), 9, w)});
            // A text of blanks alone counts as no text, but a real text is written untrimmed.
            if (!zelle(m_positionen, r, 9).trimmed().isEmpty())
                S::Anhängen(gruppe,
                    S::Segment(QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, zelle(m_positionen, r, 9)}}));
            // Column 10 alone decides whether the position gets an MWS segment. Its value goes
            // back to the element it was read from: 4 from format 16 on, otherwise 2.
            if (!zelle(m_positionen, r, 10).isEmpty())
                S::Anhängen(gruppe,
                    S::Segment(QStringLiteral("MWS"),
                        v16 ? QStringLiteral("6MWS16") : QStringLiteral("6MWS"),
                        4,
                        {{v16 ? 4 : 2, zelle(m_positionen, r, 10)}, {3, zelle(m_positionen, r, 11)}}));
            S::Anhängen(liste, gruppe);
        }
        // Copies the combo keys into their hidden fields before these are read below. The
        // prescription type, element 7, has a two-character key such as "99" and lands in
        // txtZHE_5; the others are cut to one character.
        for (const auto& [combo, element] : zheListen())
            setzen(QStringLiteral("txtZHE_%1").arg(element - 2),
                element == 7 ? schlüssel(combo).left(2) : schlüssel(combo).left(1));
        // VarianteEinrichten hides treatment start, therapy report and home visit together, so one
        // combo stands for all three. isHidden is true only for a widget hidden itself, whereas
        // isVisible would also be false while another page is in front. The clearing must follow
        // the loop above, which has just refilled txtZHE_10 and txtZHE_11.
        const auto* bericht = liste_(QStringLiteral("cmbTherapieBericht"));
        if (bericht && bericht->isHidden())
            for (int i = 9; i <= 11; ++i)
                setzen(QStringLiteral("txtZHE_%1").arg(i), QString());
        // The long layout needs both a format from 14 to 20 and a variant name ending in B. It
        // adds txtZHE_12 to txtZHE_16, elements 14 to 18; otherwise the values stop at element 13.
        const bool zhe14 = Formatversion >= 14 && Formatversion <= 20 && Variante().endsWith(QLatin1Char('B'));
        QList<std::pair<int, QString>> zw;
        for (int i = 0; i <= (zhe14 ? 16 : 11); ++i)
            zw.append({i + 2, text(QStringLiteral("txtZHE_%1").arg(i))});
        S::Anhängen(liste,
            S::Segment(QStringLiteral("ZHE"), zhe14 ? QStringLiteral("6ZHE14") : QStringLiteral("6ZHE06"), 18, zw));
        // A diagnosis row counts as soon as either key or text is present, matching the rule in
        // VorUntergitter.
        for (int r = 1; r < m_dia.grid->Rows(); ++r)
            if (!zelle(m_dia.grid, r, 1).isEmpty() || !zelle(m_dia.grid, r, 2).isEmpty())
                S::Anhängen(liste,
                    S::Segment(QStringLiteral("DIA"),
                        QStringLiteral("6DIA06"),
                        3,
                        {{2, zelle(m_dia.grid, r, 1)}, {3, zelle(m_dia.grid, r, 2)}}));
        // The combo key has to reach txtSKZ_2 before the check below, so that a chosen approval
        // type alone is enough to produce the segment.
        setzen(QStringLiteral("txtSKZ_2"), schlüssel(QStringLiteral("cmbArtGenehmigung")));
        if (!text(QStringLiteral("txtSKZ_0")).isEmpty() || !text(QStringLiteral("txtSKZ_1")).isEmpty()
            || !text(QStringLiteral("txtSKZ_2")).isEmpty())
            S::Anhängen(liste,
                S::Segment(QStringLiteral("SKZ"),
                    QStringLiteral("6SKZ"),
                    4,
                    werte({{2, QStringLiteral("txtSKZ_0")},
                        {3, QStringLiteral("txtSKZ_1")},
                        {4, QStringLiteral("txtSKZ_2")}})));
        QList<std::pair<int, QString>> bw;
        // Becomes true when any of the five amounts has text. "0,00" counts as text, so a zero
        // amount is sent while five empty fields drop the segment.
        bool bes = false;
        for (int i = 0; i <= 4; ++i) {
            bw.append({i + 2, text(QStringLiteral("txtBES_%1").arg(i))});
            bes = bes || !text(QStringLiteral("txtBES_%1").arg(i)).isEmpty();
        }
        if (bes)
            S::Anhängen(liste, S::Segment(QStringLiteral("BES"), QStringLiteral("6BES5"), 7, bw));
        if (!text(QStringLiteral("txtGZF_0")).isEmpty() || !text(QStringLiteral("txtGZF_1")).isEmpty()
            || !text(QStringLiteral("txtGZF_2")).isEmpty())
            S::Anhängen(liste,
                S::Segment(QStringLiteral("GZF"),
                    QStringLiteral("6GZF12"),
                    4,
                    werte({{2, QStringLiteral("txtGZF_0")},
                        {3, QStringLiteral("txtGZF_1")},
                        {4, QStringLiteral("txtGZF_2")}})));
        return liste;
    }

    // Opens the record for editing: marks the message as changed, unlocks the controls in
    // rahmenNamen and empties the position entry fields. ObjektSchließen locks the same list
    // again.
    void ObjektÖffnen() override
    {
        framework::message::KALVORITesDialogNachricht::StatusVerändertSetzen();
        rahmenSperren(rahmenNamen(), false);
        for (int i = 0; i <= 7; ++i)
            setzen(QStringLiteral("txtEHE_%1").arg(i), QString());
    }

    void ObjektSchließen() override { rahmenSperren(rahmenNamen(), true); }

    // Moves the entry fields into the grid, as a new position or over the row that PositionÄndern
    // has loaded. Without a position number it shows a message and changes nothing.
    void PositionÜbernehmen() override
    {
        if (text(QStringLiteral("txtEHE_2")).isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Abrechnungsposition ist zu füllen!"));
            return;
        }
        const QString code = schlüssel(QStringLiteral("cmbAbrechnungsCode"));
        // The hidden fields must be filled from the combos first, because the loop over spalten
        // copies text fields and knows nothing of combos.
        setzen(QStringLiteral("txtEHE_0"), code);
        setzen(QStringLiteral("txtEHE_1"),
            tarifkennzeichen(QStringLiteral("cmbTarifKennzeichen"), QStringLiteral("txtSonderTarif")));
        // From format 16 on the user types the rate straight into txtMWS_0, so the combo key must
        // not overwrite it.
        if (Formatversion < 16)
            setzen(QStringLiteral("txtMWS_0"), schlüssel(QStringLiteral("cmbMWST")));
        // Has to run before the loop below, which empties the fields it reads.
        lernen(code,
            text(QStringLiteral("txtEHE_2")),
            text(QStringLiteral("txtEHE_4")),
            QString(),
            text(QStringLiteral("txtTXT_0")));
        const int zeile = zielZeile(m_positionen, PositionZeile);
        zelle(m_positionen, zeile, 0, QString::number(zeile));
        for (const Zuordnung& z : spalten()) {
            // Mind the argument order: GridZelleSetzen takes column before row, while zelle takes
            // row before column.
            D::GridZelleSetzen(m_positionen, z.spalte, zeile, text(z.feld));
            setzen(z.feld, QString());
        }
        if (Formatversion < 16)
            auswählen(QStringLiteral("cmbMWST"), QString());
        // The display date is no grid column, so the loop does not clear it. The billing code and
        // tariff combos are not reset here and can serve the next position.
        setzen(QStringLiteral("txtLeistungsDatumAnzeige"), QString());
        // Ends the edit, so that the next entry is not tied to the row just written.
        PositionZeile = 0;
        GesamtsummeBerechnen();
    }

    // Loads the selected grid row into the entry fields and remembers it in PositionZeile; the
    // grid itself stays unchanged until PositionÜbernehmen. With the heading row or nothing
    // selected it takes row 1.
    void PositionÄndern() override
    {
        const int zeile = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
        for (const Zuordnung& z : spalten())
            setzen(z.feld, zelle(m_positionen, zeile, z.spalte));
        // The loop has only filled the hidden text fields. The combos need their own selection, or
        // PositionÜbernehmen would write back whatever they happened to show before.
        auswählen(QStringLiteral("cmbAbrechnungsCode"), zelle(m_positionen, zeile, 1));
        tarifLaden(
            QStringLiteral("cmbTarifKennzeichen"), QStringLiteral("txtSonderTarif"), zelle(m_positionen, zeile, 2));
        if (Formatversion < 16)
            auswählen(QStringLiteral("cmbMWST"), zelle(m_positionen, zeile, 10));
        setzen(QStringLiteral("txtLeistungsDatumAnzeige"), S::Anzeigedatum(zelle(m_positionen, zeile, 6)));
        setzen(QStringLiteral("txtEHE_5"), zelle(m_positionen, zeile, 6));
        if (auto* f = steuer<Frame>(QStringLiteral("frmEHE")))
            f->setCaption(QStringLiteral("Einzelfallnachweis Heilmittel (EHE) Zeile:") + QString::number(zeile));
        PositionZeile = zeile;
    }

    // Recomputes the three locked totals from the grid. Example: count 3, unit amount 20,50, VAT
    // 4,30 and co-payment 2,05 give 61,50 + 4,30 = 65,80 as the gross total and 6,15 as the
    // co-payment. With 10,00 in txtBES_3 the combined co-payment shows 16,15.
    void GesamtsummeBerechnen() override
    {
        double brutto = 0;
        double steuer = 0;
        double zuzahlung = 0;
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            bool ok = false;
            // A missing or unreadable count is taken as 1, so the position still enters the totals
            // with its unit amount.
            double anzahl = zahl(zelle(m_positionen, r, 4), &ok);
            if (!ok)
                anzahl = 1;
            bool b = false;
            const double einzel = zahl(zelle(m_positionen, r, 5), &b);
            // Each row is rounded to the cent before it is added, so the total equals the sum of
            // the row amounts. Three rows of 1,25 x 1,11 = 1,3875 give 3 x 1,39 = 4,17, not the
            // 4,16 of a single rounding at the end.
            if (b)
                brutto += platform::automation::toDouble(Modul::AufCentRunden(einzel * anzahl));
            bool s = false;
            // The VAT amount in column 11 applies to the whole row and is therefore not multiplied
            // by the count, unlike the co-payment per unit in column 7.
            const double mws = zahl(zelle(m_positionen, r, 11), &s);
            if (s)
                steuer += mws;
            bool z = false;
            const double zu = zahl(zelle(m_positionen, r, 7), &z);
            if (z)
                zuzahlung += platform::automation::toDouble(Modul::AufCentRunden(zu * anzahl));
        }
        setzen(QStringLiteral("txtGesamtsummeGrid"), betrag(brutto + steuer));
        setzen(QStringLiteral("txtGesamtsummezuzahlunggrid"), betrag(zuzahlung));
        // Adds the flat co-payment typed by the user to the co-payment from the grid. This is why
        // the BES fields trigger a new calculation when they are left.
        setzen(QStringLiteral("txtGesamtsummeZuzahlung"), betrag(zuzahlung + zahl(text(QStringLiteral("txtBES_3")))));
    }

protected:
    // Refuses a diagnosis entry only when both key and text are empty; other grids pass unchecked.
    // Since the constructor clears schlüsselFeld, this is where a fully blank diagnosis is caught.
    bool VorUntergitter(Eingabegitter& g) override
    {
        return &g != &m_dia || !text(QStringLiteral("txtDIA_0")).isEmpty()
            || !text(QStringLiteral("txtDIA_1")).isEmpty();
    }

    // Pairs each key list with the combo it fills. The list names are lookup strings and their
    // mixed spelling is part of the name. All eleven combos created in the constructor appear
    // here.
    QList<std::pair<QString, QString>> Schlüssellisten() const override
    {
        return {{QStringLiteral("KTS302_ZUZAHLUNGSkennzeichenv6"), QStringLiteral("cmbZuzahlungskennzeichen")},
            {QStringLiteral("302_VERORDNUNGSARTHEILMITT"), QStringLiteral("cmbVerordnungsArtHeilmittel")},
            {QStringLiteral("302_ABRECHNUNGSCODE_B"), QStringLiteral("cmbAbrechnungsCode")},
            {QStringLiteral("302_TARIFBEREICH"), QStringLiteral("cmbTarifKennzeichen")},
            {QStringLiteral("302_MWS"), QStringLiteral("cmbMWST")},
            {QStringLiteral("KTS_302_BVG"), QStringLiteral("cmbBVG")},
            {QStringLiteral("302_Unfall/BVG/Sonstiges"), QStringLiteral("cmbSonstiges")},
            {QStringLiteral("302_VERORDNUNGSBESONDERHEIT"), QStringLiteral("cmbVerordnungsBesonderheiten")},
            {QStringLiteral("302_ART_GENEHMIGUNG"), QStringLiteral("cmbArtGenehmigung")},
            {QStringLiteral("302_THERAPIEBERICHTANGEFORDERT"), QStringLiteral("cmbTherapieBericht")},
            {QStringLiteral("302_HAUSBESUCH"), QStringLiteral("cmbHausbesuch")}};
    }

    // Shows or hides fields to suit the variant and the format version. The result also affects
    // saving, as FormfelderAuslesen clears treatment start, therapy report and home visit when the
    // report combo is hidden.
    void VarianteEinrichten(const QString& v) override
    {
        const QStringList art {QStringLiteral("cmbArtGenehmigung"), QStringLiteral("lblArtGenehmigung")};
        QStringList neunBisElf {QStringLiteral("cmbHausbesuch"),
            QStringLiteral("cmbTherapieBericht"),
            QStringLiteral("txtBehandlungsbeginAnzeige"),
            QStringLiteral("lblHausbesuch"),
            QStringLiteral("lblTherapieBericht"),
            QStringLiteral("lblBehandlungsbeginAnzeige")};
        QStringList zwölfBis16;
        for (int i = 12; i <= 16; ++i)
            zwölfBis16 << QStringLiteral("txtZHE_%1").arg(i) << QStringLiteral("lblZHE_%1").arg(i);
        // Takes the two digits after the first four characters: "SLLA14B" gives 14. A name that
        // does not end in B gives 0, and any number outside 7 to 20 leaves the three field groups
        // as they are.
        const int n = v.endsWith(QLatin1Char('B')) ? v.mid(4, 2).toInt() : 0;
        if (n == 7) {
            sichtbar(art, false);
            sichtbar(neunBisElf, false);
        } else if (n == 8 || n == 9) {
            sichtbar(art, true);
            sichtbar(neunBisElf, false);
        } else if (n >= 10 && n <= 13) {
            sichtbar(art, true);
            sichtbar(neunBisElf, true);
            sichtbar(zwölfBis16, false);
        } else if (n >= 14 && n <= 20) {
            sichtbar(art, true);
            sichtbar(neunBisElf, true);
            sichtbar(zwölfBis16, true);
        }
        // This part follows Formatversion, not the number from the variant name. Before 16 the
        // field holds a one-character code chosen through the combo; from 16 on it is typed as a
        // rate of up to five characters, such as "19,00", and the label changes with it.
        const bool satz = Formatversion >= 16;
        sichtbar({QStringLiteral("cmbMWST")}, !satz);
        feld(QStringLiteral("txtMWS_0"))->setMaxLength(satz ? 5 : 1);
        if (auto* l = findChild<platform::ui::Label*>(QStringLiteral("lblMWS_0")))
            l->setCaption(satz ? QStringLiteral("Mehrwertsteuersatz") : QStringLiteral("Kennzeichen MwSt."));
    }

    // The order of the headings fixes the column numbers 1 to 11 used in spalten, Rollen, the
    // totals and both segment conversions. Inserting a column means changing all of them. The
    // heading of column 10 depends on Formatversion, which must therefore be known by now.
    void GitterEinrichten() override
    {
        gitterAnlegen(m_positionen,
            {QStringLiteral("AbrechCode"),
                QStringLiteral("Tarifkennz."),
                QStringLiteral("Art der Leistung"),
                QStringLiteral("Anzahl"),
                QStringLiteral("Einzelbetrag"),
                QStringLiteral("Datum Leistung"),
                QStringLiteral("Zuzahlung"),
                QStringLiteral("gefahrene KM"),
                QStringLiteral("Text"),
                Formatversion < 16 ? QStringLiteral("Kennz. MwSt.") : QStringLiteral("Satz MwSt."),
                QStringLiteral("Betrag MwSt.")});
        gitterAnlegen(m_dia.grid, {QStringLiteral("Schlüssel"), QStringLiteral("Text")});
        m_dia.zeile = 0;
    }

    // Names of the text fields to be emptied, including the hidden raw ones: a value left there
    // would be saved with the next record although the user cannot see it. Combos are not part of
    // this list.
    QStringList LeereFelder() const override
    {
        QStringList l;
        for (int i = 0; i <= 7; ++i)
            l << QStringLiteral("txtEHE_%1").arg(i);
        for (int i = 0; i <= 16; ++i)
            l << QStringLiteral("txtZHE_%1").arg(i);
        for (int i = 0; i <= 4; ++i)
            l << QStringLiteral("txtBES_%1").arg(i);
        for (int i = 0; i <= 2; ++i)
            l << QStringLiteral("txtGZF_%1").arg(i) << QStringLiteral("txtSKZ_%1").arg(i);
        l << QStringLiteral("txtTXT_0") << QStringLiteral("txtMWS_0") << QStringLiteral("txtMWS_1")
          << QStringLiteral("txtDIA_0") << QStringLiteral("txtDIA_1") << QStringLiteral("txtLeistungsDatumAnzeige")
          << QStringLiteral("txtVerordnungsZeitraumAnzeige") << QStringLiteral("txtGenehmigungsdatumAnzeige")
          << QStringLiteral("txtBehandlungsbeginAnzeige") << QStringLiteral("txtGesamtsummeGrid")
          << QStringLiteral("txtGesamtsummeZuzahlung") << QStringLiteral("txtGesamtsummezuzahlunggrid");
        return l;
    }

    /// Form B's grid has the co-payment per unit in column 7 beside the unit amount in column 5.
    Spaltenrollen Rollen() const override
    {
        // This grid has a single quantity column, so anzahl and menge both point to column 4. The
        // text "1,00" agrees with GesamtsummeBerechnen, which counts a missing quantity as 1.
        Spaltenrollen r;
        r.einzelbetrag = 5;
        r.zuzahlung = 7;
        r.anzahl = 4;
        r.menge = 4;
        r.datum = 6;
        r.mengeText = QStringLiteral("1,00");
        return r;
    }

    // Maps a segment tag to a number and an ordered list of controls. The lists name what the user
    // can see: a display date or combo stands in for its hidden raw field, as
    // txtLeistungsDatumAnzeige does for txtEHE_5.
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int version) const override
    {
        // After the grid, the controls follow the element order of EHE: the billing code is
        // element 2 and entry 1, the count element 5 and entry 4. Keep the order when adding a
        // field.
        QStringList ehe {QStringLiteral("grdPositionsnummern"),
            QStringLiteral("cmbAbrechnungsCode"),
            QStringLiteral("cmbTarifKennzeichen")};
        for (int i = 2; i <= 4; ++i)
            ehe << QStringLiteral("txtEHE_%1").arg(i);
        ehe << QStringLiteral("txtLeistungsDatumAnzeige") << QStringLiteral("txtEHE_6") << QStringLiteral("txtEHE_7");
        QStringList mws {QStringLiteral("grdPositionsnummern")};
        // Below format 16 the MWS list holds just the grid. The check uses the version passed in,
        // not the form's own Formatversion.
        if (version >= 16)
            mws << QStringLiteral("txtMWS_0") << QStringLiteral("txtMWS_1");
        return {{QStringLiteral("EHE"), {0, ehe}},
            {QStringLiteral("GZF"),
                {0, {QStringLiteral("txtGZF_0"), QStringLiteral("txtGZF_1"), QStringLiteral("txtGZF_2")}}},
            {QStringLiteral("TXT"), {0, {QStringLiteral("grdPositionsnummern"), QStringLiteral("txtTXT_0")}}},
            {QStringLiteral("MWS"), {0, mws}},
            {QStringLiteral("BES"),
                {1,
                    {QStringLiteral("txtBES_0"),
                        QStringLiteral("txtBES_1"),
                        QStringLiteral("txtBES_2"),
                        QStringLiteral("txtBES_3"),
                        QStringLiteral("txtBES_4"),
                        QStringLiteral("txtBES_1")}}},
            {QStringLiteral("SKZ"),
                {1,
                    {QStringLiteral("txtSKZ_0"),
                        QStringLiteral("txtGenehmigungsdatumAnzeige"),
                        QStringLiteral("cmbArtGenehmigung")}}},
            {QStringLiteral("DIA"),
                {1, {QStringLiteral("grdDIA"), QStringLiteral("txtDIA_0"), QStringLiteral("txtDIA_1")}}},
            {QStringLiteral("ZHE"),
                {1,
                    {QStringLiteral("txtZHE_0"),
                        QStringLiteral("txtZHE_1"),
                        QStringLiteral("txtVerordnungsZeitraumAnzeige"),
                        QStringLiteral("cmbZuzahlungskennzeichen"),
                        QStringLiteral("txtZHE_4"),
                        QStringLiteral("cmbVerordnungsArtHeilmittel"),
                        QStringLiteral("cmbVerordnungsBesonderheiten"),
                        QStringLiteral("cmbSonstiges"),
                        QStringLiteral("cmbBVG"),
                        QStringLiteral("txtBehandlungsbeginAnzeige"),
                        QStringLiteral("cmbTherapieBericht"),
                        QStringLiteral("cmbHausbesuch"),
                        QStringLiteral("txtZHE_12"),
                        QStringLiteral("txtZHE_13"),
                        QStringLiteral("txtZHE_14"),
                        QStringLiteral("txtZHE_15"),
                        QStringLiteral("txtZHE_16")}}}};
    }

private:
    // Single source for the pairing of grid columns and entry fields, used in both directions by
    // PositionÜbernehmen and PositionÄndern. Column, field and element stay one apart: txtEHE_3 is
    // column 4 and element 5.
    static QList<Zuordnung> spalten()
    {
        QList<Zuordnung> z;
        for (int i = 0; i <= 7; ++i)
            z.append({i + 1, QStringLiteral("txtEHE_%1").arg(i)});
        z.append({9, QStringLiteral("txtTXT_0")});
        z.append({10, QStringLiteral("txtMWS_0")});
        z.append({11, QStringLiteral("txtMWS_1")});
        return z;
    }
    // Combos of the ZHE segment with their element numbers. The hidden field behind each is
    // txtZHE_ plus the element number minus 2, so element 12 belongs to txtZHE_10. Loading selects
    // by these numbers and saving writes back through them.
    static QList<std::pair<QString, int>> zheListen()
    {
        return {{QStringLiteral("cmbZuzahlungskennzeichen"), 5},
            {QStringLiteral("cmbVerordnungsArtHeilmittel"), 7},
            {QStringLiteral("cmbVerordnungsBesonderheiten"), 8},
            {QStringLiteral("cmbSonstiges"), 9},
            {QStringLiteral("cmbBVG"), 10},
            {QStringLiteral("cmbTherapieBericht"), 12},
            {QStringLiteral("cmbHausbesuch"), 13}};
    }
    // Holds buttons as well as frames, since those that take over, change or delete a position
    // must be locked along with the fields.
    static QStringList rahmenNamen()
    {
        return {QStringLiteral("frmEHE"),
            QStringLiteral("frmTXT"),
            QStringLiteral("frmMWS"),
            QStringLiteral("frmZHE"),
            QStringLiteral("frmSKZ"),
            QStringLiteral("frmBES"),
            QStringLiteral("frmGZF"),
            QStringLiteral("frmDIA"),
            QStringLiteral("cmdPOSÜbernehmen"),
            QStringLiteral("cmdPOSÄndern"),
            QStringLiteral("cmdPOSLöschen"),
            QStringLiteral("cmdGesamtsummeÜbernehmen"),
            QStringLiteral("cmdGesamtzuzahlungÜbernehmen")};
    }
    // Gives FormfelderAuslesen access to the inherited liste, which is hidden there by its local
    // variable of the same name.
    const platform::ui::ComboBox* liste_(const QString& n) const { return liste(n); }

    // Diagnosis grid with its entry state. VorUntergitter recognises it by address, so it must
    // stay this one member object and not be passed on as a copy.
    Eingabegitter m_dia;
};

} // namespace

// The class is local to this source file, so this function is the way for other code to obtain the
// form. It returns a new object on each call and passes no parent, which leaves ownership to the
// caller.
SatzFormular* FormularB()
{
    return new FrmSLLA06B();
}

} // namespace otherprov
