// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/outpatient/ambulante_operation/ambo_werte.h"

#include "platform/ui/control_array.h"
#include "platform/ui/text_box.h"

#include <map>

namespace ambo
{

// Maps a message version to one of the eleven columns, 0 to 10, that sichtbarkeitsTabelle and
// gridTabelle share. Versions with the same form layout share a column. Moving a boundary here
// shifts the meaning of both tables, and a new column needs one more character in each visibility
// pattern and one more entry in each grid row.
int Versionsspalte(int v)
{
    // Anything below 4, including 0 and negative numbers, falls into the first column, so the
    // result is never a negative index.
    if (v <= 3)
        return 0;
    // Versions 4 to 8 have a column each: 4 gives 1 and 8 gives 5.
    if (v <= 8)
        return v - 3;
    // 9 and 10 share column 6; from here on the distance between version and column varies, so the
    // columns are given one by one.
    if (v <= 10)
        return 6;
    if (v == 11)
        return 7;
    if (v <= 13)
        return 8;
    if (v <= 15)
        return 9;
    // Version 16 and everything above it use the last column, so a newer version gets the newest
    // known layout instead of an index past the tables.
    return 10;
}

// Pairs each key directory with the combo boxes that show it. There are two places per directory;
// nullptr marks the second as unused, and ALLE_Fachabteilung is the one that needs both, for the
// invoice and for the treatment diagnosis.
const std::vector<KatalogZeile>& katalogTabelle()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The control names are plain text that the compiler cannot check, so renaming a control on
    // the form means renaming it here too.
    static const std::vector<KatalogZeile> t {{"ALLE_Länderkennzeichen", {"comLänderkennzeichen", nullptr}},
        {"ALLE_Fachabteilung", {"comFachabteilung", "comFachabteilungBDG"}},
        {"3011_VersichertenStatus12", {"cmbVersichertenStatus12", nullptr}},
        {"3011_VersichertenStatus34", {"cmbVersichertenStatus34", nullptr}},
        {"3011_VersichertenStatus5", {"cmbVersichertenStatus5", nullptr}},
        {"3011_Währungskennzeichen", {"comWährung", nullptr}},
        {"3011_Rechnungsart", {"comRechnungsArt", nullptr}},
        {"3011_Einzelvergütung", {"comEinzelvergütungErläuterung", nullptr}},
        {"3011_VKZ", {"cmbVKZ", nullptr}},
        {"3011_EBMZUSATZKENNZEICHEN", {"cmbZusatzkennzeichenEBM", nullptr}},
        {"3011_ZUZAHLUNGSKENNZEICHEN", {"comZuzahlungsKennzeichen", nullptr}},
        {"3011_GESCHLECHT", {"cmbGeschlecht3011", nullptr}},
        {"3011_VERSICHERTENART", {"cmbVersichertenArt", nullptr}},
        {"3011_BESONDERERPERSONENKREISV2", {"cmbBesondererPersonenkreis", nullptr}},
        {"3011_DMP_TEILNAHMEV2", {"cmbDMPTeilnahme", nullptr}},
        {"3011_AMBO_KV_BEZIRKE", {"cmbKVBezirk", nullptr}},
        {"3011_TEAMEBENE", {"cmbTeamebene", nullptr}},
        {"3011_DiagnoseArt", {"cmbDiagnoseArt", nullptr}},
        {"3011_Ermaechtigung", {"cmbErmaechtigung", nullptr}},
        {"3011_LEISTUNGSART", {"cmbLeistungsArt", nullptr}},
        {"3011_PRODUKTZUORDNUNG", {"cmbProduktzuordnung", nullptr}}};
    return t;
}

// Tells for every version column which controls are shown (S) or hidden (H); a dash gives no
// instruction for that column. The character is picked by Versionsspalte: version 12 gives column
// 8, and the ninth character of HHHHHHHHSSS is the first S, so those controls appear from version
// 12 on. Each pattern must have eleven characters, and controls that change together share a row.
const std::vector<SichtbarkeitsZeile>& sichtbarkeitsTabelle()
{
    // Columns: 1–3, 4, 5, 6, 7, 8, 9–10, 11, 12–13, 14–15, 16.
    static const std::vector<SichtbarkeitsZeile> t {
        {true,
            "HHHHHHHHSSS",
            {"lblFeld_61",
                "lblFeld_62",
                "lblFeld_63",
                "txtNameVersicherter_7",
                "txtNameVersicherter_8",
                "txtNameVersicherter_9"}},
        {false, "HSSSSSSSSSS", {"frmDiagnoseProzedurenVersion"}},
        {false, "-HHHSSSSSSS", {"txtVertragskennzeichen", "lblFeld_66"}},
        {true, "HHHHHHHHHHS", {"txtINV_0", "lblINV_0"}},
        {true, "HHHHHHHHHHH", {"cmbErmaechtigung"}},
        {true, "HHHHHHHHHHS", {"frmIBE"}},
        {false, "------SSSSS", {"frmRechnungszusatz"}},
        {false,
            "---HHHHHHHH",
            {"txtRechnungszusatz_0",
                "txtRechnungszusatz_1",
                "txtRechnungszusatz_3",
                "txtRechnungszusatz_4",
                "cmdDialogICDAufrufen_0",
                "cmdDialogICDAufrufen_1"}},
        {false, "--HHHHHHHHH", {"txtRechnungszusatz_2", "txtRechnungszusatz_5"}},
        {false, "--HHHHSSSSS", {"txtRechnungszusatz_10", "txtRechnungszusatz_13"}},
        {false, "-HHHHSSSSSS", {"txtRechnungszusatz_14"}},
        {true, "HHHHHHSHHHH", {"lblFeld_36"}},
        {false, "-HHHHHSHHHH", {"txtRechnungszusatz_15"}},
        {false, "-HHHHHHSSSS", {"lblFeld_40", "lblFeld_41", "lblFeld_42"}},
        // Version 5 hides the three boxes with their labels, as versions 4 and 6 to 10 do.
        {false, "-HHHHHHSSSS", {"txtRechnungszusatz_16", "txtRechnungszusatz_17", "txtRechnungszusatz_18"}},
        {true,
            "HHHHHHHHSSS",
            {"lblFeld_50",
                "txtÜberweisungsdatumASVAnzeige",
                "txtRechnungszusatz_19",
                "lblFeld_58",
                "cmbKVBezirk",
                "txtRechnungszusatz_20",
                "lblFeld_59",
                "txtEBMVersionAnzeige",
                "txtRechnungszusatz_21"}},
        {false, "HHSSSSSSSSS", {"lblENA_6", "txtENA_6", "cmbZusatzkennzeichenEBM"}},
        {false, "HHHHHHHSSSS", {"lblENA_8", "txtENA_8", "lblENA_9", "txtENA_9"}},
        {true,
            "HHHHHHHHSSS",
            {"lblENA_10",
                "lblENA_11",
                "lblENA_12",
                "lblENA_13",
                "txtENA_10",
                "txtENA_11",
                "txtENA_12",
                "txtENA_13",
                "cmbTeamebene"}},
        {true,
            "HHHHHHHHSSS",
            {"lblFeld_60", "txtEinzelvergütung_1", "lblFeld_64", "txtTagBehandlungAnzeige", "txtEinzelvergütung_2"}},
        {false, "HHSSSSSSSSS", {"frmPRZ_0", "frmPRZ_1"}},
        // The procedure code comes back with the procedure frames after version 4 hid it.
        {false, "-HSSSSSSSSS", {"lblPRZ_0", "txtPRZ_0"}},
        {false, "HH-----SSSS", {"lblPRZ_1", "txtPRZ_1"}},
        {false, "HHHHHHHSSSS", {"lblPRZ_2", "txtPRZ_2"}},
        {false, "-HHHHHHSSSS", {"lblPRZ_3", "txtPRZ_3"}},
        {false, "-HHHHHHSSSS", {"frmLEI"}},
        {false, "HHHSSSSSSSS", {"frmBehandlungsdia_0", "frmBehandlungsdia_1"}},
        {false, "---HHHSSSSS", {"txtBehandlungsdia_4", "txtBehandlungsdia_5"}},
        {true,
            "HHHHHHHHSSS",
            {"lblBehandlungsdia_6",
                "txtBehandlungsdia_6",
                "cmbDiagnoseArt",
                "lblBehandlungsdia_7",
                "txtBehandlungsdia_7"}},
        {true,
            "HHHHHHHHHSS",
            {"lblBehandlungsdia_8",
                "lblBehandlungsdia_9",
                "lblBehandlungsdia_10",
                "txtBehandlungsdia_8",
                "txtBehandlungsdia_9",
                "txtBehandlungsdia_10",
                "comFachabteilungBDG",
                "txtTagMitbehandlungAnzeige",
                "dtpDatumsBox_7"}},
    };
    // The reference is to the one static table, so reading it on every version change costs no
    // copy.
    return t;
}

namespace
{

// Column titles of the diagnosis grid for versions 4 to 11. gridTabelle stores the addresses of
// these lists and not copies, so they must live as long as the program and cannot become local
// variables.
const std::vector<const char*> bdg6 {"Beh.dia.", "Lok.", "Sich.", "Sek.Dia.", "Sek.Lok.", "Sek.Sich."};
// Versions 12 and 13: the six titles above plus two at the end, so the numbers of the existing
// columns stay the same.
const std::vector<const char*> bdg8 {
    "Beh.dia.", "Lok.", "Sich.", "Sek.Dia.", "Sek.Lok.", "Sek.Sich.", "Art", "Team.ident."};
// From version 14 on: again the shorter list with new titles appended, so a column number found in
// the eight-column grid still means the same here.
const std::vector<const char*> bdg11 {"Beh.dia.",
    "Lok.",
    "Sich.",
    "Sek.Dia.",
    "Sek.Lok.",
    "Sek.Sich.",
    "Art",
    "Team.ident.",
    "Standort",
    "Fachabt. HSA",
    "erster Tag Mitbehandlung"};
// Fee grid titles for versions 4 to 11.
const std::vector<const char*> ena10 {"Entgeltart",
    "Tag der Behandlung",
    "Punktzahl",
    "Punktwert",
    "Entgeltbetrag",
    "Entgeltanzahl",
    "Zusatzkennzeichen",
    "Doppeluntersuchung",
    "Abrechnungsbegründung",
    "zur Honorarsummenbildung herangezogen"};
// Fee grid titles from version 12 on. The first ten are those of ena10 in the same order, and the
// four team and gene number columns follow.
const std::vector<const char*> ena14 {"Entgeltart",
    "Tag der Behandlung",
    "Punktzahl",
    "Punktwert",
    "Entgeltbetrag",
    "Entgeltanzahl",
    "Zusatzkennzeichen",
    "Doppeluntersuchung",
    "Abrechnungsbegründung",
    "zur Honorarsummenbildung herangezogen",
    "Teammitgliedsidentifikation",
    "Teamebene",
    "Gennummer, codiert",
    "Anzahl Gennummer"};
const std::vector<const char*> ezv4 {
    "Einzelvergütung", "Einzelvergütung, Erläuterung", "Einzelvergütung, TextErläuterung", "Anteil Honorarsumme"};
// Unlike the other longer lists, this one does not just append. Count and day of treatment are
// inserted before the last title, so Anteil Honorarsumme moves from index 3 to index 5. Code that
// reads this grid by column number has to know the version.
const std::vector<const char*> ezv6 {"Einzelvergütung",
    "Einzelvergütung, Erläuterung",
    "Einzelvergütung, TextErläuterung",
    "Anzahl",
    "Tag der Behandlung",
    "Anteil Honorarsumme"};
// Procedure grid titles for versions 5 to 10; from version 11 on prz4 keeps these two and adds the
// day and the living donation.
const std::vector<const char*> prz2 {"Prozedurenschlüssel", "Lokalisation"};
const std::vector<const char*> prz4 {"Prozedurenschlüssel", "Lokalisation", "Prozedurentag", "Lebendspende"};
// Used from version 11 on, the same version at which sichtbarkeitsTabelle shows frmLEI.
const std::vector<const char*> lei3 {"Leistungsart", "Leistungsschlüssel", "Leistungstag"};
// Used in the last column alone, matching frmIBE, which is hidden before version 16.
const std::vector<const char*> ibe4 {"ID Meldebestätigung", "Hash-String", "Pro.", "Hashwert"};

// The default value, with no title list attached. It fills the version columns in which a grid has
// no titles to set, such as versions 1 to 3 in every row of gridTabelle.
constexpr GridAufbau bleibt {};
// Wraps a title list for one version column. The address of the argument is stored, so a list
// built on the spot would leave a dangling pointer; pass one of the lists above.
GridAufbau neu(const std::vector<const char*>& t)
{
    return {GridAufbau::Art::Neu, &t};
}
// The same wrapper with the other kind, bound by the same lifetime rule. In the diagnosis, fee and
// single-payment grids gridTabelle changes from neu to behalten at version 7, although the titles
// themselves stay the same there.
GridAufbau behalten(const std::vector<const char*>& t)
{
    return {GridAufbau::Art::Behalten, &t};
}

} // namespace

// Gives code outside this file access to the list, which is itself local to the file. The
// reference stays valid for the whole run.
const std::vector<const char*>& titelENA14()
{
    return ena14;
}

// Picks the title list that fits the version, for code that needs the column order without going
// through gridTabelle. The boundary at 12 is the one at which gridTabelle changes to ezv6 and
// segmentSteuerung changes its EZV row, so the three have to move together.
const std::vector<const char*>& titelEZV(int version)
{
    return version >= 12 ? ezv6 : ezv4;
}

// The longest diagnosis list. It contains the shorter ones as its beginning, so a column number
// taken from it also fits the grids of earlier versions as far as they reach.
const std::vector<const char*>& titelBDG11()
{
    return bdg11;
}

// Gives each grid its title list per version, with one entry for each column of Versionsspalte.
// Version 12 is column 8, for example: the diagnosis grid gets bdg8, the fee grid ena14, the
// single payments ezv6 and the procedures prz4. Version 14 is column 9 and changes only the
// diagnosis grid, to bdg11.
const std::vector<GridZeile>& gridTabelle()
{
    // Columns: 1–3, 4, 5, 6, 7, 8, 9–10, 11, 12–13, 14–15, 16.
    static const std::vector<GridZeile> t {
        {"grdBehandlungsdia",
            {bleibt,
                neu(bdg6),
                neu(bdg6),
                neu(bdg6),
                behalten(bdg6),
                behalten(bdg6),
                behalten(bdg6),
                behalten(bdg6),
                behalten(bdg8),
                behalten(bdg11),
                behalten(bdg11)}},
        {"grdEntgelt",
            {bleibt,
                neu(ena10),
                neu(ena10),
                neu(ena10),
                behalten(ena10),
                behalten(ena10),
                behalten(ena10),
                behalten(ena10),
                behalten(ena14),
                behalten(ena14),
                behalten(ena14)}},
        {"grdEinzelvergütung",
            {bleibt,
                neu(ezv4),
                neu(ezv4),
                neu(ezv4),
                behalten(ezv4),
                behalten(ezv4),
                behalten(ezv4),
                behalten(ezv4),
                behalten(ezv6),
                behalten(ezv6),
                behalten(ezv6)}},
        {"grdPRZ",
            {bleibt,
                bleibt,
                behalten(prz2),
                behalten(prz2),
                behalten(prz2),
                behalten(prz2),
                behalten(prz2),
                behalten(prz4),
                behalten(prz4),
                behalten(prz4),
                behalten(prz4)}},
        {"grdLEI",
            {bleibt,
                bleibt,
                bleibt,
                bleibt,
                bleibt,
                bleibt,
                bleibt,
                behalten(lei3),
                behalten(lei3),
                behalten(lei3),
                behalten(lei3)}},
        {"grdIBE", {bleibt, bleibt, bleibt, bleibt, bleibt, bleibt, bleibt, bleibt, bleibt, bleibt, neu(ibe4)}},
    };
    // The rows point to the file's title lists, so the lists must not be changed or replaced at
    // run time.
    return t;
}

// Names the single text boxes to be emptied. Where a date has a stored box and a display box in
// this list, both stand here, so that clearing does not leave one showing a day the other no
// longer holds.
const std::vector<const char*>& leereFelder()
{
    // Boxes with an index are given with their full name, such as txtDokID_0. Whole arrays belong
    // in leereFeldReihen instead.
    static const std::vector<const char*> t {"txtKrankenversichertennr",
        "txtVersichertenstatus",
        "txtVersichertenkarteGültigBis",
        "txtVersichertenkarteGültigBisAnzeige",
        "txtKHVersichertenKennzeichen",
        "txtKKFallNr",
        "txtKKAktenzeichen",
        "txtBeginnVersicherungsschutz",
        "txtBeginnVersicherungsschutzAnzeige",
        "txtVertragskennzeichen",
        "txtGeburtsdatumVersicherterAnzeige",
        "txtLänderkennzeichen",
        "txtVersionICD",
        "txtVersionOPS",
        "txtWährung",
        "txtZuzahlungsKennzeichen",
        "txtZuzahlungsBetrag",
        "txtRechnungsNr",
        "txtRechnungsDatum",
        "txtRechnungsDatumAnzeige",
        "txtRechnungsArt",
        "txtRechnungsbetrag",
        "txtZugangsTag",
        "txtZugangsTagAnzeige",
        "txtDebitorenKontoNrKH",
        "txtReferenzNrKH",
        "txtIKKHZahlungsweg",
        "txtHonorarsumme",
        "txtPauschale",
        "txtFachabteilung",
        "txtÜberweisungsdatumASVAnzeige",
        "txtEBMVersionAnzeige",
        "txtTagMitbehandlungAnzeige",
        "txtPRZDatumAnzeigen",
        "txtBehandlungstagAnzeige",
        "txtEinzelvergütungErläuterung",
        "txtAnteilHonorarsumme",
        "txtEinzelvergütungTexterläuterung",
        "txtLeistungsTagAnzeige",
        "txtTagBehandlungAnzeige",
        "txtDokID_0",
        "txtDokID_1"};
    return t;
}

// The array counterpart of leereFelder. Each entry is the name without underscore and index, the
// form that reihe and reihen expect; with txtENA_0 they would look for boxes named txtENA_0_ and a
// number.
const std::vector<const char*>& leereFeldReihen()
{
    static const std::vector<const char*> t {"txtNameVersicherter",
        "txtRechnungszusatz",
        "txtBehandlungsdia",
        "txtPRZ",
        "txtENA",
        "txtEinzelvergütung",
        "txtLei"};
    return t;
}

// Names the single text boxes to be locked. It is the list of leereFelder without the ten
// insurance references at its start, from txtKrankenversichertennr to txtVertragskennzeichen, and
// without the two txtDokID boxes. A new box on the form usually has to be considered for both
// lists.
const std::vector<const char*>& sperrFelder()
{
    static const std::vector<const char*> t {"txtGeburtsdatumVersicherterAnzeige",
        "txtLänderkennzeichen",
        "txtVersionICD",
        "txtVersionOPS",
        "txtWährung",
        "txtZuzahlungsKennzeichen",
        "txtZuzahlungsBetrag",
        "txtRechnungsNr",
        "txtRechnungsDatum",
        "txtRechnungsDatumAnzeige",
        "txtRechnungsArt",
        "txtRechnungsbetrag",
        "txtZugangsTag",
        "txtZugangsTagAnzeige",
        "txtDebitorenKontoNrKH",
        "txtReferenzNrKH",
        "txtIKKHZahlungsweg",
        "txtHonorarsumme",
        "txtPauschale",
        "txtFachabteilung",
        "txtÜberweisungsdatumASVAnzeige",
        "txtEBMVersionAnzeige",
        "txtTagMitbehandlungAnzeige",
        "txtPRZDatumAnzeigen",
        "txtBehandlungstagAnzeige",
        "txtEinzelvergütungErläuterung",
        "txtAnteilHonorarsumme",
        "txtEinzelvergütungTexterläuterung",
        "txtLeistungsTagAnzeige",
        "txtTagBehandlungAnzeige"};
    return t;
}

// The arrays to be locked, again by base name. It holds txtIBE in addition to the arrays of
// leereFeldReihen.
const std::vector<const char*>& sperrFeldReihen()
{
    static const std::vector<const char*> t {"txtNameVersicherter",
        "txtRechnungszusatz",
        "txtBehandlungsdia",
        "txtPRZ",
        "txtIBE",
        "txtENA",
        "txtEinzelvergütung",
        "txtLei"};
    return t;
}

// Decides whether a row applies. A row with a type code of its own is tied to that variant and its
// version range is ignored; a row without one goes by the range alone.
bool SegmentSteuerung::gilt(int version, const QString& variantenKennung) const
{
    // An exact comparison that respects upper and lower case; a longer code with the same
    // beginning does not match.
    if (kennung)
        return variantenKennung == QLatin1String(kennung);
    // Both ends belong to the range: a row from 7 to 11 applies to 7 and to 11, and 12 is left to
    // another row. The table uses 0 and 99 as open ends.
    return version >= von && version <= bis;
}

// Maps a segment tag and version to the controls that hold its elements. It works with the version
// itself, not with Versionsspalte. For repeating segments the grid comes first and its entry boxes
// follow, while FHL names only its grid. Order matters for RZA: its last row covers 0 to 99 and
// serves as the fallback, in effect for versions 0 to 5. Placed further up, it would hide the rows
// for 6 and later.
const std::vector<SegmentSteuerung>& segmentSteuerung()
{
    // The first row that applies to the tag and version wins.
    static const std::vector<SegmentSteuerung> t {
        {"FKT", 7, 0, 99, {"txtVerarbeitungsKennzeichen", "txtLaufendeNummer", "txtAbsenderIK", "txtEmpfängerIK"}},
        {"INV",
            1,
            12,
            99,
            {"txtKrankenversichertennr",
                "cmbVersichertenArt",
                "cmbBesondererPersonenkreis",
                "cmbDMPTeilnahme",
                "txtVersichertenkarteGültigBisAnzeige",
                "txtKHVersichertenKennzeichen",
                "txtKKFallNr",
                "txtKKAktenzeichen",
                "txtBeginnVersicherungsschutzAnzeige",
                "txtVertragskennzeichen",
                "txtINV_0"}},
        {"INV",
            1,
            7,
            11,
            {"txtKrankenversichertennr",
                "txtVersichertenstatus",
                "txtVersichertenkarteGültigBisAnzeige",
                "txtKHVersichertenKennzeichen",
                "txtKKFallNr",
                "txtKKAktenzeichen",
                "txtBeginnVersicherungsschutzAnzeige",
                "txtVertragskennzeichen"}},
        {"INV",
            1,
            0,
            6,
            {"txtKrankenversichertennr",
                "txtVersichertenstatus",
                "txtVersichertenkarteGültigBisAnzeige",
                "txtKHVersichertenKennzeichen",
                "txtKKFallNr",
                "txtKKAktenzeichen",
                "txtBeginnVersicherungsschutzAnzeige"}},
        {"NAD",
            0,
            7,
            99,
            {"txtNameVersicherter_0",
                "txtNameVersicherter_1",
                "cmbGeschlecht3011",
                "txtGeburtsdatumVersicherterAnzeige",
                "txtNameVersicherter_2",
                "txtNameVersicherter_3",
                "txtNameVersicherter_4",
                "txtNameVersicherter_5",
                "comLänderkennzeichen",
                "txtNameVersicherter_7",
                "txtNameVersicherter_8",
                "txtNameVersicherter_9"}},
        {"NAD",
            0,
            0,
            6,
            {"txtNameVersicherter_0",
                "txtNameVersicherter_1",
                "txtGeburtsdatumVersicherterAnzeige",
                "txtNameVersicherter_2",
                "txtNameVersicherter_3",
                "txtNameVersicherter_4",
                "txtNameVersicherter_5",
                "comLänderkennzeichen"}},
        {"REC",
            2,
            0,
            99,
            {"txtRechnungsNr",
                "txtRechnungsDatumAnzeige",
                "comRechnungsArt",
                "txtZugangsTagAnzeige",
                "txtRechnungsbetrag",
                "txtDebitorenKontoNrKH",
                "txtReferenzNrKH",
                "txtIKKHZahlungsweg",
                "txtHonorarsumme",
                "txtPauschale"}},
        {"ZLG", 2, 0, 99, {"txtZuzahlungsBetrag", "comZuzahlungsKennzeichen"}},
        {"CUX", 2, 0, 99, {"comWährung"}},
        {"DPV", 0, 0, 99, {"txtVersionICD", "txtVersionOPS"}},
        {"RZA",
            3,
            11,
            99,
            {"comFachabteilung",
                "txtRechnungszusatz_6",
                "txtRechnungszusatz_14",
                "txtRechnungszusatz_7",
                "txtRechnungszusatz_8",
                "txtRechnungszusatz_11",
                "txtRechnungszusatz_16",
                "txtRechnungszusatz_17",
                "txtRechnungszusatz_18",
                "txtÜberweisungsdatumASVAnzeige",
                "cmbKVBezirk",
                "txtEBMVersionAnzeige"}},
        {"RZA",
            3,
            9,
            10,
            {"comFachabteilung",
                "txtRechnungszusatz_6",
                "txtRechnungszusatz_14",
                "txtRechnungszusatz_7",
                "txtRechnungszusatz_8",
                "txtRechnungszusatz_9",
                "txtRechnungszusatz_10",
                "txtRechnungszusatz_11",
                "txtRechnungszusatz_12",
                "txtRechnungszusatz_13",
                "txtRechnungszusatz_15"}},
        {"RZA",
            3,
            8,
            8,
            {"comFachabteilung",
                "txtRechnungszusatz_6",
                "txtRechnungszusatz_14",
                "txtRechnungszusatz_7",
                "txtRechnungszusatz_8",
                "txtRechnungszusatz_9",
                "txtRechnungszusatz_11",
                "txtRechnungszusatz_12"}},
        {"RZA",
            3,
            6,
            7,
            {"comFachabteilung",
                "txtRechnungszusatz_6",
                "txtRechnungszusatz_7",
                "txtRechnungszusatz_8",
                "txtRechnungszusatz_9",
                "txtRechnungszusatz_11",
                "txtRechnungszusatz_12"}},
        {"RZA",
            3,
            0,
            99,
            {"comFachabteilung",
                "txtRechnungszusatz_0",
                "txtRechnungszusatz_1",
                "txtRechnungszusatz_2",
                "txtRechnungszusatz_3",
                "txtRechnungszusatz_5",
                "txtRechnungszusatz_4",
                "txtRechnungszusatz_6",
                "txtRechnungszusatz_7",
                "txtRechnungszusatz_8",
                "txtRechnungszusatz_9",
                "txtRechnungszusatz_10",
                "txtRechnungszusatz_11",
                "txtRechnungszusatz_13",
                "txtRechnungszusatz_12"}},
        {"ENA",
            4,
            11,
            99,
            {"grdEntgelt",
                "txtENA_0",
                "cmbZusatzkennzeichenEBM",
                "txtENA_8",
                "txtENA_9",
                "txtBehandlungstagAnzeige",
                "txtENA_2",
                "txtENA_3",
                "txtENA_4",
                "txtENA_5",
                "txtENA_7",
                "txtENA_10",
                "cmbTeamebene",
                "txtENA_12",
                "txtENA_13"}},
        {"ENA",
            4,
            0,
            10,
            {"grdEntgelt",
                "txtENA_0",
                "cmbZusatzkennzeichenEBM",
                "txtBehandlungstagAnzeige",
                "txtENA_2",
                "txtENA_3",
                "txtENA_4",
                "txtENA_5",
                "txtENA_7"}},
        {"EZV",
            5,
            12,
            99,
            {"grdEinzelvergütung",
                "txtEinzelvergütung_0",
                "comEinzelvergütungErläuterung",
                "txtEinzelvergütungTexterläuterung",
                "txtEinzelvergütung_1",
                "txtTagBehandlungAnzeige",
                "txtAnteilHonorarsumme"}},
        {"EZV",
            5,
            0,
            11,
            {"grdEinzelvergütung",
                "txtEinzelvergütung_0",
                "comEinzelvergütungErläuterung",
                "txtEinzelvergütungTexterläuterung",
                "txtAnteilHonorarsumme"}},
        {"BDG",
            6,
            14,
            99,
            {"grdBehandlungsdia",
                "txtBehandlungsdia_0",
                "txtBehandlungsdia_2",
                "cmbDiagnoseArt",
                "txtBehandlungsdia_7",
                "txtBehandlungsdia_8",
                "comFachabteilungBDG",
                "txtTagMitbehandlungAnzeige"}},
        {"BDG",
            6,
            9,
            13,
            {"grdBehandlungsdia",
                "txtBehandlungsdia_0",
                "txtBehandlungsdia_2",
                "cmbDiagnoseArt",
                "txtBehandlungsdia_7"}},
        {"BDG",
            6,
            0,
            8,
            {"grdBehandlungsdia",
                "txtBehandlungsdia_0",
                "txtBehandlungsdia_1",
                "txtBehandlungsdia_2",
                "txtBehandlungsdia_3"}},
        {"PRZ", 5, 11, 99, {"grdPRZ", "txtPRZ_0", "txtPRZ_2", "txtPRZ_3"}},
        {"PRZ", 5, 0, 10, {"grdPRZ", "txtPRZ_0", "txtPRZ_1"}},
        {"IBE", 2, 0, 99, {"grdIBE", "txtIBE_0", "txtIBE_1", "cmbProduktzuordnung", "txtIBE_3"}},
        {"LEI", 5, 0, 99, {"grdLEI", "cmbLeistungsArt", "txtLei_1", "txtLeistungsTagAnzeige"}},
        {"FHL", 8, 0, 99, {"grdFehlerKK"}},
    };
    // The ranges of the other tags do not overlap, for example INV with 12 to 99, 7 to 11 and 0 to
    // 6. A new version boundary therefore means splitting a row without leaving a gap, as a
    // version in a gap would find no row.
    return t;
}

// Collects the text boxes of one control array in ascending order of index. The list holds plain
// pointers to boxes that belong to the form, so it must not be used after the form is gone.
QList<platform::ui::TextBox*> reihe(const QObject* form, const char* name)
{
    QList<platform::ui::TextBox*> r;
    const platform::ui::ControlArray<platform::ui::TextBox> feld(form, QString::fromUtf8(name));
    // UBound is the last index itself, hence the less-or-equal. Indexes may have gaps, so each one
    // is tested before it is read.
    for (int i = feld.LBound(); i <= feld.UBound(); ++i)
        if (feld.contains(i))
            r << feld(i);
    return r;
}

// Does the work of reihe for several arrays at once. The result follows the order of the names
// given and, within each name, the index. A name without any box adds nothing and causes no error.
// The form is used without a check, so it must not be null.
QList<platform::ui::TextBox*> reihen(const QObject* form, const std::vector<const char*>& namen)
{
    // One walk over the form for all arrays, each gathered as ControlArray gathers it.
    std::vector<QString> präfixe;
    präfixe.reserve(namen.size());
    // The underscore belongs to the prefix, so that txtPRZ matches txtPRZ_0 but not
    // txtPRZDatumAnzeigen, a single box that merely begins the same way.
    for (const char* n : namen)
        präfixe.push_back(QString::fromUtf8(n) + QLatin1Char('_'));
    // One map per name, at the same position as its prefix. The map sorts by number, which the
    // walk over the form does not; sorting the names as text would put index 10 before index 2.
    std::vector<std::map<int, platform::ui::TextBox*>> felder(namen.size());
    // findChildren searches all levels by default, so boxes inside frames and tabs are found as
    // well.
    for (platform::ui::TextBox* t : form->findChildren<platform::ui::TextBox*>()) {
        const QString n = t->objectName();
        // Each box is held against every prefix, and the loop does not stop at a match, so a name
        // passed twice yields its boxes twice.
        for (size_t k = 0; k < präfixe.size(); ++k) {
            if (!n.startsWith(präfixe[k]))
                continue;
            bool ok = false;
            // The whole rest of the name must be a number: txtENA_12 gives 12, while a rest with
            // letters or an empty rest leaves ok false and the box is passed over.
            const int index = n.mid(präfixe[k].size()).toInt(&ok);
            // emplace does not overwrite, so if two boxes carried the same name, the one found
            // first would stay.
            if (ok)
                felder[k].emplace(index, t);
        }
    }
    QList<platform::ui::TextBox*> r;
    // Joins the maps into one flat list. After this step the boundaries between the arrays are
    // gone, so a caller that needs a single array or its indexes should use reihe or ControlArray.
    for (const auto& feld : felder)
        for (const auto& [index, t] : feld)
            r << t;
    return r;
}

} // namespace ambo
