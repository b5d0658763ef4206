// SPDX-License-Identifier: GPL-3.0-or-later
// The error positions of the discharge report: the tag of a pre-check error to the page and the
// controls that show it; tags of sheet 1b switch the page to their part.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/discharge_report/frm_dialog.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"

namespace quarzel03
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// One table row: the tags that share a position, the page index, the names of the controls and,
// for sheet 1b, the part 1 to 3; teil stays 0 on the other pages. The tags have to stand here in
// upper case, because the search upper-cases the text it is given and then compares whole strings.
struct Zeile
{
    QStringList tags;
    int seite;
    QStringList steuerelemente;
    int teil = 0;
};

// The table is built once, on the first call, and handed out by reference after that. A lambda
// builds it because the rows of sheet 1b come from a loop that sits between two literal lists.
const QList<Zeile>& Tabelle()
{
    static const QList<Zeile> t = [] {
        // Where a row names a grid and a second control, the grid stands first, and
        // SteuerElementeSegment keeps that order in its result. Different tags may lead to one
        // control: RFF08 and RFF11 both show txtVersicherungsnummer. A bare tag matches only if it
        // is listed itself, as "CIN05" is beside "CIN05(BL1)".
        QList<Zeile> l {{{"BGM01"}, 0, {"cmbAuswahl_0"}},
            {{"BGM03"}, 0, {"cmbAuswahl_2"}},
            {{"BGM04"}, 0, {"cmbAuswahl_18"}},
            {{"DTM20"}, 1, {"txtAnzeigeDatum_1"}},
            {{"RFF06"}, 1, {"txtLaufendeNummer"}},
            {{"PNA03", "PNA03(ABSENDER)"}, 0, {"txtIKAbsender"}},
            {{"PNA04", "PNA04(EMPFÄNGER)"}, 0, {"txtIKEmpfänger"}},
            {{"PNA05", "PNA05(KOSTENTRÄGER)"}, 0, {"txtIKKostenträger"}},
            {{"CTA02(KOSTENTRÄGER)"}, 0, {"txtZuordnungBearbeiter"}},
            {{"RFF02"}, 1, {"txtAktenzeichenBearbeiter"}},
            {{"PNA11(KLINIK)"}, 0, {"txtIKKlinik"}},
            {{"ADR09"}, 4, {"txtOrtUnterschrift"}},
            {{"CTA03"}, 0, {"txtRehaAbteilung"}},
            {{"CTA05"}, 4, {"txtFeld_4"}},
            {{"CTA06"}, 4, {"txtOberarzt"}},
            {{"CTA07"}, 4, {"txtFeld_6"}},
            {{"RFF03"}, 0, {"txtKlinikinternesKZ"}},
            {{"DTM25"}, 4, {"txtAnzeigeDatum_2"}},
            {{"PNA12(BEAUFTRAGTESTELLE)"}, 1, {"txtBeauftragteStelle"}},
            {{"CTA02(BEAUFTRAGTESTELLE)"}, 1, {"txtZuordnungBearbeiterBeauftragte"}},
            {{"RFF17"}, 1, {"txtAktenzeichenBeauftragte"}},
            {{"AGR02"}, 1, {"cmbAuswahl_5"}},
            {{"PNA28"}, 0, {"txtKrankenversichertennummerPatient"}},
            {{"PNA29"}, 0, {"txtIKKrankenversichertennummerPatient"}},
            {{"PNA17"}, 0, {"txtNamePatient"}},
            {{"PNA18"}, 0, {"txtVornamePatient"}},
            {{"PNA19"}, 0, {"txtNamenszusatzPatient"}},
            {{"PNA20"}, 0, {"txtTitelPatient"}},
            {{"RFF08"}, 0, {"txtVersicherungsnummer"}},
            {{"RFF09"}, 0, {"txtBerechtigtennummer"}},
            {{"RFF10"}, 0, {"txtMaßnahmenummer"}},
            {{"RFF11"}, 0, {"txtVersicherungsnummer"}},
            {{"RFF12"}, 0, {"txtVersichertenstatusKVKarte"}},
            {{"RFF26"}, 0, {"cmbAuswahl_17"}},
            {{"DTM24"}, 0, {"txtAnzeigeDatum_0"}},
            {{"PRC02", "PRC02(BL1)"}, 4, {"txtVersionsnummerBL1"}},
            {{"IMD12"}, 2, {"cmbAuswahl_40"}},
            {{"IMD13"}, 2, {"cmbAuswahl_19"}},
            {{"IMD14"}, 3, {"cmbAuswahl_9"}},
            {{"IMD15"}, 3, {"cmbAuswahl_10"}},
            {{"CIN01(BL1)"}, 2, {"grdDiagnoseBL1"}},
            {{"CIN02(BL1)"}, 2, {"grdDiagnoseBL1", "txtFeld_3"}},
            {{"CIN09(BL1)"}, 2, {"grdDiagnoseBL1", "cmbDiagnoseKZBL1"}},
            {{"CIN05(BL1)", "CIN05"}, 2, {"grdDiagnoseBL1", "cmbAuswahl_6"}},
            {{"CIN06(BL1)", "CIN06"}, 2, {"grdDiagnoseBL1", "cmbAuswahl_35"}},
            {{"CIN07", "CIN07SG8V2"}, 2, {"grdDiagnoseBL1", "cmbAuswahl_8"}},
            {{"RFF04"}, 5, {"txtBerufsgruppeBL1_0"}},
            {{"FTX01(BERUFSGRUPPE)"}, 5, {"grdBreufsgruppeTextBl1"}},
            {{"FTX03(BERUFSGRUPPE)", "FTX04(BERUFSGRUPPE)"}, 5, {"grdBreufsgruppeTextBl1", "txtVZBerufsgruppeTextBL1"}},
            {{"QTY07"}, 3, {"txtAufnahmegewichtBL1"}},
            {{"QTY08"}, 3, {"txtEntlassungsGewichtBL1"}},
            {{"QTY09"}, 3, {"txtKörpergrößeBL1"}},
            {{"PAS01"}, 2, {"grdArtBehandlung", "cmbAuswahl_3"}},
            {{"DTM18"}, 2, {"grdArtBehandlung", "txtAnzeigeDatum_3"}},
            {{"CLI05"}, 3, {"grdWeitereBehandlung", "cmbAuswahl_11"}},
            {{"PRC02(B1X)"}, 5, {"txtVersionsnummerB1a"}},
            {{"FTX01(DIAGNOSETEXTE)"}, 2, {"grdDiagnoseTexteB1X"}},
            {{"FTX03(DIAGNOSETEXTE)"}, 2, {"grdDiagnoseTexteB1X", "txtVZDiagnoseTextB1X"}},
            {{"FTX04(DIAGNOSETEXTE)"}, 2, {"grdDiagnoseTexteB1X", "txtDiagnoseTextB1X_0"}},
            {{"FTX05(DIAGNOSETEXTE)"}, 2, {"grdDiagnoseTexteB1X", "txtDiagnoseTextB1X_1"}},
            {{"FTX06(DIAGNOSETEXTE)"}, 2, {"grdDiagnoseTexteB1X", "txtDiagnoseTextB1X_2"}},
            {{"FTX01(NACHFOLGENDEMASSNAHMEN)", "FTX03(NACHFOLGENDEMASSNAHMEN)", "FTX04(NACHFOLGENDEMASSNAHMEN)"},
                3,
                {"rtfEingabe_0"}},
            {{"FTX01(LETZTEMEDIKATION)", "FTX03(LETZTEMEDIKATION)", "FTX04(LETZTEMEDIKATION)"}, 4, {"rtfEingabe_1"}},
            {{"PRC02(B1A)"}, 5, {"txtVersionsnummerB1a"}},
            {{"CIN01(B1A)"}, 5, {"grdDiagnoseB1a"}},
            {{"CIN02(B1A)", "CIN05(B1A)", "CIN08(B1A)"}, 5, {"grdDiagnoseB1a", "cmbAuswahl_12"}},
            {{"CIN09(B1A)"}, 5, {"grdDiagnoseB1a", "cmbAuswahl_13"}},
            {{"FTX01(LEISTUNGSBEURTEILUNG)", "FTX03(LEISTUNGSBEURTEILUNG)", "FTX04(LEISTUNGSBEURTEILUNG)"},
                5,
                {"rtfEingabe_2"}}};
        // The three parts of sheet 1b; the count of part 2 names the grid alone.
        for (int p = 1; p <= 3; ++p) {
            const QString n = QString::number(p);
            // The three suffixes are put together in upper case to suit the comparison. For p = 2
            // they read "(BB2)", "(ERLÄUTERUNGENZUBLATTB2)" and "(NAMEKTLBLATTB2)".
            const QString bb = QStringLiteral("(BB") + n + QLatin1Char(')');
            const QString erl = QStringLiteral("(ERLÄUTERUNGENZUBLATTB") + n + QLatin1Char(')');
            const QString name = QStringLiteral("(NAMEKTLBLATTB") + n + QLatin1Char(')');
            // The three parts share the controls of page 6, so the control names are the same in
            // each pass and only the last value, p, tells the positions apart.
            l.push_back({{QStringLiteral("PRC02") + bb}, 6, {"txtVersionsNummer"}, p});
            l.push_back({{QStringLiteral("FTX01") + erl, QStringLiteral("FTX03") + erl, QStringLiteral("FTX04") + erl},
                6,
                {"rtfEingabe_4"},
                p});
            l.push_back(
                {{QStringLiteral("CLI02") + bb}, 6, {"grdLeistungsdatenBb_0", "txtDurchgeführteMaßnahmeBb_0"}, p});
            l.push_back({{QStringLiteral("CLI04") + bb}, 6, {"grdLeistungsdatenBb_0"}, p});
            l.push_back({{QStringLiteral("IMD02") + bb}, 6, {"grdLeistungsdatenBb_0", "txtLfndNummerLeistungBb_0"}, p});
            // These are the text lines of a single therapy row, shown in rtfEingabe_3; the
            // explanations of the whole part above go to rtfEingabe_4.
            l.push_back(
                {{QStringLiteral("FTX01") + name, QStringLiteral("FTX03") + name, QStringLiteral("FTX04") + name},
                    6,
                    {"rtfEingabe_3"},
                    p});
            if (p == 2)
                l.push_back({{QStringLiteral("QTY02") + bb}, 6, {"grdLeistungsdatenBb_0"}, p});
            else
                l.push_back({{QStringLiteral("QTY02") + bb},
                    6,
                    {"grdLeistungsdatenBb_0", "txtAnzahlDurchgeführteLeistungenBb_0"},
                    p});
        }
        // The bare "CLI02" in this list belongs to page 8 and does not clash with "CLI02(BB1)" on
        // page 6, since a tag is compared as a whole and not by its beginning.
        l.append({{{"IMD16"}, 7, {"cmbAuswahl_14"}},
            {{"FTX01(ENTLASSBERICHT)", "FTX03(ENTLASSBERICHT)", "FTX04(ENTLASSBERICHT)", "FTX05(ENTLASSBERICHT)"},
                7,
                {"rtfEingabe_5"}},
            {{"IMD10"}, 8, {"cmbAuswahl_15"}},
            {{"IMD11"}, 8, {"cmbAuswahl_16"}},
            {{"CIN02(ETL)"}, 8, {"grdEntlassDiagnose", "txtEntlassdiagnose"}},
            {{"CIN09(ETL)", "PNA27"}, 8, {"txtIKVerlegung"}},
            {{"DTM07"}, 8, {"txtAnzeigeDatum_6"}},
            {{"DTM09"}, 8, {"txtAnzeigeDatum_7"}},
            {{"DTM16"}, 8, {"txtAnzeigeDatum_8"}},
            {{"DTM17"}, 8, {"txtAnzeigeDatum_5"}},
            {{"RFF05"}, 8, {"grdIKVorgeschlagene", "txtIKVorgeschlagene"}},
            {{"QTY06"}, 8, {"txtFeld_0"}},
            {{"CLI02"}, 8, {"grdDurchgeführteMaßnahme", "txtDurchgeführteMaßnahme"}}});
        return l;
    }();
    return t;
}

} // namespace

// Looks a tag up row by row; the first row that lists it wins. " prc02(Bb3) " becomes "PRC02(BB3)"
// and gives page 6, txtVersionsNummer and part 3. An empty or unknown tag returns the
// Fehlerposition as it was constructed, without control names, so callers have to cope with an
// empty list.
Fehlerposition FehlerpositionSuchen(const QString& sSegm)
{
    // Tags are compared without regard to case ("PRC02(Bb3)", "FTX04(NameKTLBlattB3)").
    const QString tag = sSegm.trimmed().toUpper();
    Fehlerposition f;
    if (tag.isEmpty())
        return f;
    for (const Zeile& z : Tabelle())
        if (z.tags.contains(tag)) {
            f.seite = z.seite;
            f.steuerelemente = z.steuerelemente;
            f.teil = z.teil;
            return f;
        }
    return f;
}

// Returns an array whose first entry is the pair of null and page index, followed by one reference
// for each control found. The call also has a visible effect: a tag of sheet 1b switches the page
// to its part.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    const Fehlerposition f = FehlerpositionSuchen(sSegm);
    // The switch has to happen before the references are used, because the same controls show all
    // three parts. Parts count from 1 and the option buttons from 0, so part 3 is index 2.
    // optBb_Click stores the part shown so far before it changes.
    if (f.teil > 0)
        optBb_Click(f.teil - 1);
    Variant ergebnis(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(f.seite)}))}));
    // A name for which fd finds no control is passed over, so the result may hold the page pair
    // alone.
    for (const QString& n : f.steuerelemente)
        if (QWidget* w = fd(n))
            ergebnis.array().append(framework::message::Steuerelement(w));
    return ergebnis;
}

} // namespace quarzel03
