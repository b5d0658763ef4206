// SPDX-License-Identifier: GPL-3.0-or-later
// The notice's error positions: the segment name of an error, qualified by the kind of notice
// of the current reason, to the tab and the controls that show it.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/notice/frm_dialog.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"

#include <QHash>

namespace quarzel02
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// The qualifier of the kind of notice of a reason.
QString Qualifier(const QString& anlass)
{
    // Each row pairs reason codes with the suffix that `Positionen()` uses in its keys. The codes
    // are compared as exact strings, so "07", "12", "51" and "52" all give "(ABSAGE)", while "7"
    // gives nothing. A new reason code needs a row here before its reason-dependent errors can be
    // located.
    static const QList<std::pair<QStringList, const char*>> tabelle {{{"01", "53"}, "(AUFNAHMEANZEIGE)"},
        {{"02"}, "(AUFNAHMEVORBEWILLIGUNG)"},
        {{"03", "54"}, "(ANTRAGVERLÄNGERUNG)"},
        {{"05"}, "(BEGRÜNDUNG)"},
        {{"07", "12", "51", "52"}, "(ABSAGE)"},
        {{"06", "56"}, "(UNTERBRECHUNG)"},
        {{"08"}, "(RÜCKSTELLUNG)"},
        {{"09"}, "(EINBERUFUNG)"},
        {{"10", "16", "55"}, "(ANZEIGEVERLÄNGERUNG)"},
        {{"13"}, "(WECHSELVERSORGUNGSART)"},
        {{"14"}, "(INTERNEVERLEGUNG)"},
        {{"15", "17", "62"}, "(ANTWORTVERLÄNGERUNG)"},
        {{"18"}, "(ANTRAGPHASENWECHSEL)"},
        {{"19"}, "(ANTWORTPHASENWECHSEL)"}};
    // The rows are tried from the top and the first one holding the code wins. No code stands in
    // two rows at present, so the order carries no meaning as long as that holds.
    for (const auto& [anlässe, q] : tabelle)
        if (anlässe.contains(anlass))
            return QString::fromUtf8(q);
    // An unlisted or empty reason yields an empty suffix. A name such as "FTX03" then stays bare,
    // matches no key of the table and is reported as not shown.
    return {};
}

// One row of the error table: `seite` is the tab handed to the caller, `steuerelemente` are object
// names, with the array index joined on by an underscore ("txtAnzeigeDatum_14").
struct Position
{
    int seite;
    QStringList steuerelemente;
};

/// The positions by (qualified, upper-case) name.
const QHash<QString, Position>& Positionen()
{
    // The table is built on the first call and never changed afterwards, so the reference returned
    // and iterators into it stay valid for the rest of the run.
    static const QHash<QString, Position> tabelle = [] {
        QHash<QString, Position> h;
        // Enters several names for the same tab and controls. A name already present is left
        // alone, so with a duplicate the earlier row counts and the later one has no effect,
        // without any warning.
        const auto z = [&h](std::initializer_list<const char*> namen, int seite, QStringList s) {
            for (const char* n : namen)
                if (!h.contains(QString::fromUtf8(n)))
                    h.insert(QString::fromUtf8(n), {seite, s});
        };
        // Bare five-character names stand for errors whose place is the same for every reason. A
        // name listed in `QualifizierteNamen` must not be entered bare, because a lookup with a
        // known reason carries the suffix and would miss it.
        z({"BGM01"}, 8, {"cmbAuswahl_0"});
        z({"BGM03"}, 8, {"cmbAuswahl_2"});
        z({"DTM20"}, 1, {"txtAnzeigeDatum_14"});
        z({"RFF06"}, 1, {"txtLaufendeNummer"});
        z({"RFF07"}, 1, {"cmbAuswahl_3"});
        z({"PNA03"}, 8, {"txtIKAbsender"});
        z({"PNA04"}, 8, {"txtIKEmpfänger"});
        z({"PNA05"}, 8, {"txtIKKostenträger"});
        z({"CTA02"}, 1, {"txtAktenzeichenBearbeiter"});
        z({"RFF02"}, 1, {"txtAktenzeichenBearbeiter"});
        z({"PNA11"}, 0, {"txtIKKlinik"});
        z({"CTA03"}, 0, {"txtRehaAbteilung"});
        z({"RFF03"}, 0, {"txtKlinikinternesKZ"});
        z({"PNA12"}, 1, {"txtBeauftragteStelle"});
        z({"RFF17"}, 1, {"txtAktenzeichenBeauftragte"});
        z({"SPR01"}, 1, {"cmbAuswahl_15"});
        z({"AGR02"}, 1, {"cmbAuswahl_5"});
        z({"PNA28"}, 0, {"txtKrankenversichertennummerPatient"});
        z({"PNA29"}, 0, {"txtIKKrankenversichertennummerPatient"});
        z({"PNA30"}, 0, {"cmbAuswahl_1"});
        z({"PNA17"}, 0, {"txtNamePatient"});
        z({"PNA18"}, 0, {"txtVornamePatient"});
        z({"PNA19"}, 0, {"txtNamenszusatzPatient"});
        z({"PNA20"}, 0, {"txtTitelPatient"});
        z({"PNA36"}, 0, {"txtGeburtsnamePatient"});
        z({"RFF08"}, 0, {"txtVersicherungsnummer"});
        z({"RFF09"}, 0, {"txtBerechtigtennummer"});
        z({"RFF10"}, 0, {"txtMaßnahmenummer"});
        z({"RFF11"}, 0, {"txtVersicherungsnummer"});
        z({"RFF12"}, 0, {"txtVersichertenstatusKVKarte"});
        z({"RFF26"}, 0, {"cmbAuswahl_12"});
        z({"DTM24"}, 0, {"txtAnzeigeDatum_0"});
        z({"PDI01"}, 0, {"cmbAuswahl_7"});
        z({"PDI02"}, 0, {"cmbAuswahl_14"});
        // From here on the key includes the reason's suffix, because one segment name lands on
        // different tabs. FTX03 leads to rtfEingabe_1 on tab 3 for reason "07", but to
        // rtfEingabe_3 on tab 5 for reason "03".
        z({"DTM06(ABSAGE)"}, 3, {"txtAnzeigeDatum_3"});
        z({"FTX03(ABSAGE)", "FTX04(ABSAGE)"}, 3, {"rtfEingabe_1"});
        z({"CIN02(ANTRAGVERLÄNGERUNG)", "CIN09(ANTRAGVERLÄNGERUNG)"}, 5, {"grdDiagnose_1"});
        z({"DTM11(ANTRAGVERLÄNGERUNG)"}, 5, {"txtAnzeigeDatum_8"});
        z({"FTX03(ANTRAGVERLÄNGERUNG)", "FTX04(ANTRAGVERLÄNGERUNG)"}, 5, {"rtfEingabe_3"});
        z({"QTY05(ANTRAGVERLÄNGERUNG)"}, 5, {"txtAnzahlVerl"});
        z({"IMD03(UNTERBRECHUNG)"}, 6, {"cmbAuswahl_9"});
        z({"IMD09(UNTERBRECHUNG)"}, 6, {"cmbAuswahl_10"});
        z({"DTM12(UNTERBRECHUNG)"}, 6, {"txtAnzeigeDatum_9"});
        z({"DTM13(UNTERBRECHUNG)"}, 6, {"txtAnzeigeDatum_10"});
        z({"DTM14(UNTERBRECHUNG)"}, 6, {"txtAnzeigeDatum_11"});
        z({"FTX03(UNTERBRECHUNG)", "FTX04(UNTERBRECHUNG)"}, 6, {"rtfEingabe_4"});
        z({"DTM02(RÜCKSTELLUNG)"}, 2, {"txtAnzeigeDatum_1"});
        z({"DTM05(RÜCKSTELLUNG)"}, 2, {"txtAnzeigeDatum_2"});
        z({"FTX03(RÜCKSTELLUNG)", "FTX04(RÜCKSTELLUNG)"}, 2, {"rtfEingabe_0"});
        // A position may name more than one control. `SteuerElementeSegment` passes them on in the
        // order given here, in this row the grid first and then the text box.
        z({"CIN02(BEGRÜNDUNG)"}, 5, {"grdDiagnose_1", "txtDIAVER_1"});
        z({"CIN09(BEGRÜNDUNG)"}, 5, {"grdDiagnose_1"});
        z({"FTX03(BEGRÜNDUNG)", "FTX04(BEGRÜNDUNG)"}, 5, {"rtfEingabe_3"});
        z({"QTY05(BEGRÜNDUNG)"}, 5, {"txtAnzahlVerl"});
        z({"IMD03(INTERNEVERLEGUNG)"}, 4, {"cmbAuswahl_8"});
        z({"CIN02(INTERNEVERLEGUNG)"}, 4, {"grdDiagnose_0"});
        z({"CIN09(INTERNEVERLEGUNG)"}, 4, {"cmbDiagnoseKZLeistung"});
        z({"DTM09(INTERNEVERLEGUNG)"}, 4, {"txtAnzeigeDatum_4"});
        z({"DTM10(INTERNEVERLEGUNG)"}, 4, {"txtAnzeigeDatum_5"});
        z({"FTX03(INTERNEVERLEGUNG)", "FTX04(INTERNEVERLEGUNG)"}, 4, {"rtfEingabe_2"});
        z({"DTM02(EINBERUFUNG)"}, 2, {"txtAnzeigeDatum_1"});
        z({"DTM05(EINBERUFUNG)"}, 2, {"txtAnzeigeDatum_2"});
        z({"FTX03(EINBERUFUNG)", "FTX04(EINBERUFUNG)"}, 2, {"rtfEingabe_0"});
        z({"IMD03(AUFNAHMEANZEIGE)"}, 4, {"cmbAuswahl_8"});
        z({"CIN02(AUFNAHMEANZEIGE)", "CIN09(AUFNAHMEANZEIGE)"}, 4, {"grdDiagnose_0"});
        z({"DTM07(AUFNAHMEANZEIGE)"}, 4, {"txtAnzeigeDatum_6"});
        z({"DTM08(AUFNAHMEANZEIGE)"}, 4, {"txtAnzeigeDatum_7"});
        z({"DTM09(AUFNAHMEANZEIGE)"}, 4, {"txtAnzeigeDatum_4"});
        z({"DTM10(AUFNAHMEANZEIGE)"}, 4, {"txtAnzeigeDatum_5"});
        z({"FTX03(AUFNAHMEANZEIGE)", "FTX04(AUFNAHMEANZEIGE)"}, 4, {"rtfEingabe_2"});
        z({"IMD03(AUFNAHMEVORBEWILLIGUNG)"}, 4, {"cmbAuswahl_8"});
        z({"CIN02(AUFNAHMEVORBEWILLIGUNG)"}, 4, {"grdDiagnose_0", "txtDIA_0"});
        z({"CIN09(AUFNAHMEVORBEWILLIGUNG)"}, 4, {"grdDiagnose_0"});
        z({"DTM07(AUFNAHMEVORBEWILLIGUNG)"}, 4, {"txtAnzeigeDatum_6"});
        z({"DTM08(AUFNAHMEVORBEWILLIGUNG)"}, 4, {"txtAnzeigeDatum_7"});
        z({"DTM09(AUFNAHMEVORBEWILLIGUNG)"}, 4, {"txtAnzeigeDatum_4"});
        z({"DTM10(AUFNAHMEVORBEWILLIGUNG)"}, 4, {"txtAnzeigeDatum_5"});
        z({"FTX03(AUFNAHMEVORBEWILLIGUNG)", "FTX04(AUFNAHMEVORBEWILLIGUNG)"}, 4, {"rtfEingabe_2"});
        z({"DTM11(ANZEIGEVERLÄNGERUNG)"}, 5, {"txtAnzeigeDatum_8"});
        z({"FTX03(ANZEIGEVERLÄNGERUNG)", "FTX04(ANZEIGEVERLÄNGERUNG)"}, 5, {"rtfEingabe_3"});
        z({"QTY05(ANZEIGEVERLÄNGERUNG)"}, 5, {"txtAnzahlVerl"});
        z({"DTM11(ANTWORTVERLÄNGERUNG)"}, 5, {"txtAnzeigeDatum_8"});
        z({"FTX03(ANTWORTVERLÄNGERUNG)", "FTX04(ANTWORTVERLÄNGERUNG)"}, 5, {"rtfEingabe_3"});
        z({"QTY05(ANTWORTVERLÄNGERUNG)"}, 5, {"txtAnzahlVerl"});
        z({"IMD03(WECHSELVERSORGUNGSART)"}, 7, {"cmbAuswahl_11"});
        z({"DTM15(WECHSELVERSORGUNGSART)"}, 7, {"txtAnzeigeDatum_13"});
        z({"FTX03(WECHSELVERSORGUNGSART)", "FTX04(WECHSELVERSORGUNGSART)"}, 7, {"rtfEingabe_5"});
        return h;
    }();
    return tabelle;
}

// The names that get the suffix of the reason before the lookup. The list and the qualified keys
// of `Positionen()` belong together: a key with a suffix is found only if its first five
// characters stand here.
const QStringList QualifizierteNamen {"IMD03",
    "IMD04",
    "IMD09",
    "CIN02",
    "CIN09",
    "DTM02",
    "DTM05",
    "DTM06",
    "DTM07",
    "DTM08",
    "DTM09",
    "DTM10",
    "DTM11",
    "DTM12",
    "DTM13",
    "DTM14",
    "DTM15",
    "FTX03",
    "FTX04",
    "QTY05"};

} // namespace

/// The qualified name of an error position and its table row, for the tests of the table.
std::optional<std::pair<int, QStringList>> FehlerPosition(const QString& sSegm, const QString& anlass)
{
    // Only five characters count ("PNA04(EMPFÄNGER)" is "PNA04"); the qualified names are
    // compared as written, before the name is upper-cased.
    QString name = sSegm.left(5);
    // The comparison is case-sensitive. "pna04" needs no suffix and is still found once
    // upper-cased, but "dtm05" misses this list, stays without a suffix and ends as the unknown
    // "DTM05". "DTM05" with reason "08" becomes "DTM05(RÜCKSTELLUNG)" and leads to
    // txtAnzeigeDatum_2 on tab 2.
    if (QualifizierteNamen.contains(name))
        name += Qualifier(anlass);
    const auto it = Positionen().constFind(name.toUpper());
    if (it == Positionen().constEnd())
        return std::nullopt;
    return std::pair {it->seite, it->steuerelemente};
}

// Turns the table row into the array form for the main form. The reason is read from the form at
// the time of the call, so the same segment name can give another answer after the reason has
// changed.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    const auto position = FehlerPosition(sSegm, anlass());
    // An unknown position gives an array holding nothing but Null, so the result is an array in
    // both cases and the caller can tell them apart by the first element.
    if (!position)
        return Variant(SafeArray::of({Variant::null()}));
    // The first element is itself an array of Null and the tab number; the controls follow it. For
    // "BGM01" the result is the pair with tab 8 and then the reference to cmbAuswahl_0.
    std::vector<Variant> ergebnis {Variant(SafeArray::of({Variant::null(), Variant(position->first)}))};
    for (const QString& n : position->second)
        ergebnis.push_back(framework::message::Steuerelement(st<QWidget>(n)));
    return Variant(SafeArray::of(std::move(ergebnis)));
}

} // namespace quarzel02
