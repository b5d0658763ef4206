// SPDX-License-Identifier: GPL-3.0-or-later
// The cost approval's own part on the rehabilitation main form: its field map, key combos,
// reason, attachments, document reference, free text and error rows.
#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/start_parameter.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"

#include <QDate>
#include <QMap>
#include <QMenu>

namespace quarzel01
{

using framework::message::ElementText;
using framework::message::FeldEintrag;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

// The rows of feldkarte() that belong to reasons 11 and 50 share this list, so a change here moves
// the birth name, the patient's address, the referring hospital and the validity date together. It
// is initialised before main(), which is early enough because feldkarte() is called from the
// form's constructor. A form built by a static initialiser elsewhere could still find it empty.
const QStringList Anlass1150 {QStringLiteral("11"), QStringLiteral("50")};

/// The reasons of the cost approval. Kept apart from the dialog's values, which the reason tests
/// would otherwise build anew each time (the reason combo's set-up tests every entry).
const QStringList& Bewilligungsanlässe()
{
    // Built on the first call and kept for the life of the process. The list decides which entries
    // survive in the reason combo and which reasons may set the message type variant. A reason
    // added here also needs its branch in txtAnlassNachricht_Change, or it shows the view with no
    // group hidden.
    static const QStringList anlässe {QStringLiteral("11"), QStringLiteral("50"), QStringLiteral("18")};
    return anlässe;
}

/// A key combo, its key table and the field that holds the key.
struct SchlüsselPaar
{
    // Index in the control array cmbAuswahl, so 7 stands for cmbAuswahl_7. The table covers 0 to
    // 44 except 27, and the loops over the table therefore do not fill, connect or select that
    // combo.
    int combo;
    // Table names and field names hold umlauts as UTF-8 bytes, which is why they are converted
    // with QString::fromUtf8 and not as Latin-1.
    const char* tabelle;
    // An empty string, not a null pointer, marks a combo without a field. Loops that write to or
    // read from the field test *feld first; without the test, combo 34 would look up a control
    // with an empty name.
    const char* feld;
};
// One table can serve several combos: ALLE_LÄNDERKENNZEICHEN appears for 23, 25, 31, 4, 8 and 22.
// The order of the rows matters, because both the reads asked ahead and the filling of the lists
// follow it.
constexpr SchlüsselPaar SchlüsselPaare[] = {
    {0, "3014_ANLASS_NACHRICHT", "txtAnlassNachricht"},
    {1, "3014_ANREDE", "txtAnredePatient"},
    {2, "3014_VKZ", "txtVerarbeitungsKennzeichen"},
    {3, "3014_PRÜFUNGSERGEBNIS", "txtPrüfergebnis"},
    {5, "3014_FUNKTIONKO", "txtFunktionKostenträger"},
    {7, "3014_GESCHLECHT", "txtFeld_5"},
    {11, "3014_Grund_Geschäftsvorfall", "txtGrundGeschäftsvorfall"},
    {12, "3014_Anreise", "txtAnforderungBedingung"},
    {13, "3014_KENNZEICHNER_RCS", "txtKennzeichnerAnfBed"},
    {14, "3014_Art_Behandlung", "txtFeld_14"},
    {15, "3014_IndikationsGZ", "txtFeld_6"},
    {16, "3011_Währungskennzeichen", "txtKostenübernahmeHöchstbetragWährung"},
    {23, "ALLE_LÄNDERKENNZEICHEN", "txtLKZKrankenkasse"},
    {25, "ALLE_LÄNDERKENNZEICHEN", "txtFeld_13"},
    {26, "3014_FunktionBS", "txtFunktionBeauftragteStelle"},
    {31, "ALLE_LÄNDERKENNZEICHEN", "txtLBS_10"},
    {32, "3014_ANREDE", "txtLBS_0"},
    {33, "3014_GESCHLECHT", "txtLBS_14"},
    {28, "3014_XML_54_LOKALISATION", "txtDIA_1"},
    {29, "3014_XML_54_LOKALISATION", "txtDIA_4"},
    {30, "3014_XML_55_SICHERHEIT", "txtDIA_2"},
    // Taken with the diagnosis row, not at once.
    {34, "3014_XML_55_SICHERHEIT", ""},
    {4, "ALLE_LÄNDERKENNZEICHEN", "txtLKZPatient"},
    {6, "3014_FAMILIENSTAND", "txtFeld_0"},
    {8, "ALLE_LÄNDERKENNZEICHEN", "txtNationalitätPatient"},
    {9, "3014_MITTEILUNG", "txtFeld_11"},
    {10, "3014_DATENWEITERGABE", "txtDatenweitergabePatient"},
    {17, "3011_Währungskennzeichen", "txtZuzahlungProTagWährung"},
    {18, "3014_Fahrtkosten", "txtFeld_1"},
    {19, "3014_Fahrtkosten", "txtFahrtkostenRück"},
    {20, "3011_Währungskennzeichen", "txtWährungFahrtkosten"},
    {21, "3011_Währungskennzeichen", "txtWährungErstattungsbetrag"},
    {22, "ALLE_LÄNDERKENNZEICHEN", "txtAdressInfo_8"},
    {24, "3014_Kennz_OstWest", "txtOstWest"},
    {35, "3014_XML_BEHANDLUNGSBEDUERFTIG", "txtKND_5"},
    {36, "3014_XML_165_THERAPIEART", "txtTHE_2"},
    {37, "3014_XML_55_SICHERHEIT", "txtDIAKND_2"},
    {38, "3014_XML_54_LOKALISATION", "txtDIAKND_1"},
    {39, "3014_XML_BEHANDLUNGSRHYTHMUS", "txtBZE_1"},
    {40, "3014_XML_160_STELLUNGNAHME_ERF", "txtIAU_9"},
    {41, "3014_XML_165_THERAPIEART", "txtTHE_0"},
    {42, "3014_XML_22_AUFNAHME_ERFOLGT", "txtIAU_5"},
    {43, "3014_XML_203_ZUZAHLUNGSEINZUG", "txtIAU_0"},
    {44, "3014_XML_LEBENDSPENDE", "txtIAU_6"},
};

/// The key tables of the key combos, in the order ObjektInitialisieren fills them.
QStringList schlüsselTabellen()
{
    // Names are passed on with their repetitions, once per combo. "3014_ANREDE", for example, is
    // in the result twice, for combos 1 and 32.
    QStringList tabellen;
    for (const SchlüsselPaar& p : SchlüsselPaare)
        tabellen << QString::fromUtf8(p.tabelle);
    return tabellen;
}

/// The message type variant the form starts with.
QString startVariante()
{
    // Both Werte() and startFragen() take the name from here, so the row asked for ahead of time
    // and the variant the form is configured with cannot drift apart.
    return QStringLiteral("MEDR01-11");
}

/// The reads of the form's load whose arguments are fixed, asked on the start's thread while the
/// form is built, in the order the load asks them: the row of the type variant
/// (ObjektDialogStarten), the key directories of the combos (the first ObjektInitialisieren, in a
/// process with none cached), the partners the user may see (the message list's set-up), the
/// law's row the message text of the loaded approval asks for and the previous systems of the read.
void startFragen(const D::VorabStart& start)
{
    using platform::automation::answersahead::ask;
    namespace L = framework::messagelist::kalVORITesDialogNachrichten;
    ask(start.sitzung, QStringLiteral("dbNachrichtenTypVariante"), {Variant(startVariante())});
    // The list comes from the combo table itself, so a combo added to SchlüsselPaare is asked
    // ahead without a change here.
    D::SchlüsselListeVorabFragen(start.sitzung, schlüsselTabellen());
    // The entry may be absent or hold something other than text. Both are checked before
    // asString(), and in either case the partners are simply not asked ahead, while the other
    // questions still go out.
    const auto bereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
    if (bereich != start.installationsWerte.constEnd() && bereich->isString())
        L::MandantenBerechtigungVorabLesen(start.sitzung, bereich->asString());
    ask(start.sitzung, QStringLiteral("dbGesetzesVorlage"), {Variant(QStringLiteral("§301 Abs 4 SGB V"))});
    L::VorsystemeVorabLesen(start.sitzung);
}

// Registers startFragen while static objects are initialised, before main() runs, so a program
// that links this form needs no call of its own. The comma expression discards the result of the
// registration and gives the constant a value to hold; nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool startVorab = (D::StartFrageEintragen(startFragen), true);

/// The key table of the requirement combo by the identifier of a requirement or condition.
constexpr std::pair<const char*, const char*> AnforderungsTabellen[] = {
    {"A01", "3014_Anreise"},
    {"A02", "3014_Antragsart"},
    {"A03", "3014_Art_Suchterkrankung"},
    {"A04", "3014_Auftragsleistung"},
    {"A05", "3014_BegleitPers_Hin"},
    {"A06", "3014_BegleitPers_Rück"},
    {"A07", "3014_BegleitPers_Aufenthalt"},
    {"A08", "3014_Behinderung"},
    {"A09", "3014_Eilfall"},
    {"A10", "3014_Entgeltkategorie"},
    {"A11", "3014_Massnahmeart"},
    {"A12", "3014_Verfahrensart"},
    {"A13", "3014_Zuzahlungseinzug"},
    {"A14", "3014_Zwischenrechnung"},
    {"B01", "3014_Arbeitshaltung_Stehend"},
    {"B02", "3014_Arbeitshaltung_Sitzen"},
    {"B03", "3014_Arbeitshaltung_Gehen"},
    {"B04", "3014_Arbeitsschwere"},
    {"B05", "3014_Leistungsfähigkeit_B"},
    {"B06", "3014_Leistungsfähigkeit_A"},
    {"B07", "3014_Arbeitsorganisation_T"},
    {"B08", "3014_Arbeitsorganisation_F"},
    {"B09", "3014_Arbeitsorganisation_N"},
    {"B10", "3014_Einschränkungen"},
    {"B11", "3014_Belastbarkeit"},
};

/// The field groups the reason shows or hides, G1 to G18, each as a whole.
const QList<QStringList>& Ansichtsgruppen()
{
    // The position is the group's number: gruppenZeigen reads G16 at index 15, which is
    // txtPrüfergebnis with its label and combo. Inserting a group in the middle would renumber the
    // later ones and make the views of the reasons hide the wrong fields, so a new group belongs
    // at the end. Where a group names a frame, hiding it takes the controls inside along.
    static const QList<QStringList> gruppen {
        {"lblLabel_2", "txtGrundGeschäftsvorfall", "cmbAuswahl_11"},
        {"frmAdresseKostenträger"},
        {"frmBeauftragteStelle"},
        {"frmAnforderungBedingung"},
        {"frmBewilligungsdaten"},
        {"lblMaßnahmenummerRV", "txtMaßnahmenummer"},
        {"lblBerechtigungsnummerRV", "txtBerechtigtennummer"},
        {"lblLabel_22", "txtVersicherungsnummer"},
        {"frmAnschriftPatient"},
        // The stored date's box stays hidden behind its display box.
        {"lblLabel_25", "txtAnzeigeDatum_0"},
        {"frmWeitereAngabenPatient"},
        {"frmKostenÜbernahme", "frmFahrtkosten"},
        {"frmLeistung"},
        {"frmDiagnose"},
        {"txtAnredePatient", "lblLabel_18", "cmbAuswahl_1"},
        {"txtPrüfergebnis", "lblLabel_81", "cmbAuswahl_3"},
        {"frmVeranlassendesKH"},
        {"txtGeburtsnamePatient", "lblLabel_24"},
    };
    return gruppen;
}

/// The display boxes of the dates and their stored boxes.
constexpr std::pair<int, const char*> DatumsFelder[] = {{0, "txtGeburtsdatumPatient"},
    {1, "txtErstelldatumFachverfahren"},
    {2, "txtFeld_8"},
    {3, "txtFeld_7"},
    {4, "txtAufnahmeGeplant"},
    {5, "txtAufnahmeFrühestens"},
    {6, "txtKND_4"},
    {7, "txtFeld_12"},
    {8, "txtLBS_5"},
    {9, "txtVRSB_5"},
    {11, "txtIAU_1"},
    {12, "txtLZE_0"},
    {13, "txtIAU_8"},
    {14, "txtLZE_1"}};

// Builds the map row that ties one control to one element of a segment. A number after the last
// underscore is split off as the index in a control array: "txtNameKostenträger_1" becomes control
// "txtNameKostenträger" with index 1, while "txtOstWest" has no underscore and keeps its full name
// and the default index.
FeldEintrag zeile(const char* name,
    const char* segment,
    const char* tag,
    int element,
    const char* bezeichnung,
    int seite,
    const char* gruppe = "",
    bool pflicht = false,
    QStringList anlässe = {})
{
    FeldEintrag e;
    QString n = QString::fromUtf8(name);
    // toInt() returns 0 for text that is no number, so the comparison alone would accept a name
    // like "txt_Name"; the test of the first character for a digit rules that out. The test for an
    // empty rest has to come before at(0), which needs at least one character, and strich > 0
    // makes sure a name remains in front of the underscore.
    if (const qsizetype strich = n.lastIndexOf(QLatin1Char('_')); strich > 0 && n.mid(strich + 1).toInt() >= 0
        && !n.mid(strich + 1).isEmpty() && n.mid(strich + 1).at(0).isDigit()) {
        e.index = n.mid(strich + 1).toInt();
        n = n.left(strich);
    }
    e.steuerelement = n;
    e.segment = QString::fromUtf8(segment);
    e.tag = QString::fromUtf8(tag);
    e.element = element;
    e.bezeichnung = QString::fromUtf8(bezeichnung);
    e.registerSeite = seite;
    e.gruppe = QString::fromUtf8(gruppe);
    e.pflicht = pflicht;
    e.anlässe = std::move(anlässe);
    return e;
}

/// A fixed value of a segment; it never causes its segment unless `pflicht`.
FeldEintrag fest(const char* segment,
    const char* tag,
    int element,
    const char* wert,
    const char* gruppe = "",
    bool pflicht = false,
    QStringList anlässe = {})
{
    // No control is set in such a row; the text comes from festwert instead.
    FeldEintrag e;
    e.segment = QString::fromUtf8(segment);
    e.tag = QString::fromUtf8(tag);
    e.element = element;
    e.festwert = QString::fromUtf8(wert);
    e.gruppe = QString::fromUtf8(gruppe);
    // The fixed qualifier must not bring its segment on its own. Take 4RFVN: with an empty
    // insurance number, "AGU" alone would otherwise produce a reference segment without a
    // reference in it.
    e.auslöser = false;
    e.pflicht = pflicht;
    e.anlässe = std::move(anlässe);
    return e;
}

// Takes a finished row and returns it with the trigger switched off, so it can be wrapped around
// zeile(). The field then goes out when something else brings its segment: txtPostleitzahlPatient
// alone does not create the patient's 4ADR1, but a filled txtStraßePatient does, and the postcode
// goes with it.
FeldEintrag keinAuslöser(FeldEintrag e)
{
    e.auslöser = false;
    return e;
}

/// The single segments and the groups of parties, clinic, payer and patient that the form
/// shows field by field; the free text, attachments, document reference and errors have code of
/// their own.
QList<FeldEintrag> feldkarte()
{
    // A segment key alone does not identify a row. 4ADR1 stands once in group 4PNBY for the payer
    // and once without a group for the patient, and 4CTBE stands in both 4PNBY and 4PNAB. The
    // group argument keeps them apart, so a row added with the wrong group would put its value
    // into another party's segment.
    return {
        // Reason, processing code and check result; creation date; the case number.
        zeile("txtAnlassNachricht", "4BGM", "BGM", 2, "Anlaß", -1, "", true),
        zeile("txtVerarbeitungsKennzeichen", "4BGM", "BGM", 4, "VKZ", -1),
        zeile("txtPrüfergebnis", "4BGM", "BGM", 5, "Prüferg.", -1, "", false, {QStringLiteral("18")}),
        fest("4D137", "DTM", 2, "137"),
        zeile("txtErstelldatumFachverfahren", "4D137", "DTM", 3, "Erstelldatum Fachverfahren", 1, "", true),
        fest("4D137", "DTM", 4, "102"),
        fest("4RFNG", "RFF", 2, "ACD"),
        zeile("txtLaufendeNummer", "4RFNG", "RFF", 3, "Nummer Geschäftsvorfall", 1, "", true),
        fest("4RFGG", "RFF", 2, "AFZ", "", false, {QStringLiteral("18")}),
        zeile("txtGrundGeschäftsvorfall",
            "4RFGG",
            "RFF",
            3,
            "Grund Geschäftsvorfall",
            1,
            "",
            false,
            {QStringLiteral("18")}),
        // Sender and recipient.
        fest("4PNMS", "PNA", 2, "MS", "4PNMS"),
        zeile("txtIKAbsender", "4PNMS", "PNA", 6, "IK Absender", -1, "4PNMS"),
        fest("4PNMR", "PNA", 2, "MR", "4PNMR"),
        zeile("txtIKEmpfänger", "4PNMR", "PNA", 6, "IK Empfänger", -1, "4PNMR"),
        // The payer: its IK, clerk and file reference bring the group, the address comes along.
        fest("4PNBY", "PNA", 2, "BY", "4PNBY"),
        zeile("txtIKKostenträger", "4PNBY", "PNA", 6, "IK Kostenträger", -1, "4PNBY"),
        fest("4PNBY", "PNA", 10, "3", "4PNBY"),
        keinAuslöser(zeile("txtNameKostenträger_0", "4PNBY", "PNA", 11, "Name Kostenträger (1)", 5, "4PNBY")),
        fest("4PNBY", "PNA", 12, "4", "4PNBY"),
        keinAuslöser(zeile("txtNameKostenträger_1", "4PNBY", "PNA", 13, "Name Kostenträger (2)", 5, "4PNBY")),
        fest("4ADR1", "ADR", 3, "1", "4PNBY"),
        zeile("txtStraßeKostenträger", "4ADR1", "ADR", 4, "Straße, Nr.", 5, "4PNBY"),
        zeile("txtAdresszusatzKostenträger", "4ADR1", "ADR", 7, "Adresszusatz", 5, "4PNBY"),
        zeile("txtWohnortKostenträger", "4ADR1", "ADR", 8, "Wohnort", 5, "4PNBY"),
        zeile("txtPostleitzahlKostenträger", "4ADR1", "ADR", 9, "PLZ", 5, "4PNBY"),
        // The country code goes with the address but does not bring it.
        keinAuslöser(zeile("txtFeld_13", "4ADR1", "ADR", 10, "int. LKZ", 5, "4PNBY")),
        fest("4CTBE", "CTA", 2, "BEA", "4PNBY"),
        zeile("txtZuordnungBearbeiter", "4CTBE", "CTA", 3, "Bearbeiter", 5, "4PNBY"),
        fest("4RFFI", "RFF", 2, "FI", "4PNBY"),
        zeile("txtAktenzeichenBearbeiter", "4RFFI", "RFF", 3, "Aktenzeichen", 5, "4PNBY"),
        // The clinic, always.
        fest("4PNMT", "PNA", 2, "MT", "4PNMT"),
        zeile("txtIKKlinik", "4PNMT", "PNA", 6, "IK Klinik", 0, "4PNMT", true),
        fest("4CTRA", "CTA", 2, "ABT", "4PNMT"),
        zeile("txtRehaAbteilung", "4CTRA", "CTA", 3, "Abteilung", 0, "4PNMT"),
        fest("4RFAE", "RFF", 2, "AES", "4PNMT"),
        zeile("txtKlinikinternesKZ", "4RFAE", "RFF", 3, "Klinikinternes KZ", 0, "4PNMT"),
        // The commissioned office, each member by its own field; the referring hospital and its
        // doctor.
        fest("4PNAB", "PNA", 2, "AB", "4PNAB"),
        zeile("txtBeauftragteStelle", "4PNAB", "PNA", 6, "Beauftragte Stelle", 1, "4PNAB"),
        fest("4CTBE", "CTA", 2, "BEA", "4PNAB"),
        zeile("txtBearbeiterBeauftragteStelle", "4CTBE", "CTA", 3, "Bearbeiter", 1, "4PNAB"),
        fest("4RFAB", "RFF", 2, "AHN", "4PNAB"),
        zeile("txtAktenzeichenBeauftragteStelle", "4RFAB", "RFF", 3, "Aktenzeichen", 1, "4PNAB"),
        fest("4PNRP", "PNA", 2, "RP", "4PNRP", false, Anlass1150),
        zeile("txtFeld_4", "4PNRP", "PNA", 6, "RP veranlassendes KH", 1, "4PNRP", false, Anlass1150),
        fest("4PNOP", "PNA", 2, "OP", "4PNOP", false, Anlass1150),
        zeile("txtFeld_9", "4PNOP", "PNA", 5, "Arztnummer ", 1, "4PNOP", false, Anlass1150),
        fest("4PNOP", "PNA", 8, "AZT", "4PNOP", false, Anlass1150),
        // Function of the payer; approval data.
        fest("4AGR", "AGR", 2, "BY", "", true),
        zeile("txtFunktionKostenträger", "4AGR", "AGR", 3, "Funktion Kostenträger", 5),
        fest("4AGFB", "AGR", 2, "FB"),
        zeile("txtFunktionBeauftragteStelle", "4AGFB", "AGR", 4, "Funktion beauftr. Stelle", 1),
        fest("4FCBD", "FCA", 2, "BD", "", true),
        fest("4D182", "DTM", 2, "182", "", true),
        zeile("txtFeld_8", "4D182", "DTM", 3, "Bewilligungsdatum", 1),
        fest("4D182", "DTM", 4, "102"),
        fest("4DMBT", "DTM", 2, "48", "", false, Anlass1150),
        zeile("txtAnzahlBewilligteTage", "4DMBT", "DTM", 3, "Anzahl bewilligte Tage", 1, "", false, Anlass1150),
        fest("4DMBT", "DTM", 4, "804", "", false, Anlass1150),
        fest("4D055", "DTM", 2, "55", "", false, Anlass1150),
        zeile("txtFeld_7", "4D055", "DTM", 3, "Gültigkeit Kostenzusage bis", 1, "", false, Anlass1150),
        fest("4D055", "DTM", 4, "102", "", false, Anlass1150),
        // The patient: name pairs whose qualifier goes with a filled name only (FormfelderAuslesen).
        fest("4PNBM", "PNA", 2, "BM", "", true),
        zeile("txtKrankenversichertennummerPatient", "4PNBM", "PNA", 4, "Krankenvers.Nr.", 0),
        zeile("txtIKKrankenversichertennummerPatient", "4PNBM", "PNA", 7, "IKKrankenvers.Nr.", 0),
        zeile("txtAnredePatient", "4PNBM", "PNA", 9, "Anrede", 0),
        fest("4PNBM", "PNA", 10, "1"),
        zeile("txtNamePatient", "4PNBM", "PNA", 11, "Nachname", 0),
        fest("4PNBM", "PNA", 12, "2"),
        zeile("txtVornamePatient", "4PNBM", "PNA", 13, "Vorname", 0),
        fest("4PNBM", "PNA", 14, "A"),
        zeile("txtNamenszusatzPatient", "4PNBM", "PNA", 15, "Namenszusatz", 0),
        fest("4PNBM", "PNA", 16, "B"),
        zeile("txtTitelPatient", "4PNBM", "PNA", 17, "Titel", 0),
        // The birth name is no part of reason 18.
        fest("4PNBM", "PNA", 18, "C", "", false, Anlass1150),
        zeile("txtGeburtsnamePatient", "4PNBM", "PNA", 19, "Geburtsname", 0, "", false, Anlass1150),
        fest("4RFVN", "RFF", 2, "AGU", "", false, Anlass1150),
        zeile("txtVersicherungsnummer", "4RFVN", "RFF", 3, "VersicherungsNr.", 0, "", false, Anlass1150),
        fest("4RFBN", "RFF", 2, "AGF", "", true, Anlass1150),
        zeile("txtBerechtigtennummer", "4RFBN", "RFF", 3, "BNR", 0, "", false, Anlass1150),
        fest("4RFMN", "RFF", 2, "ADE", "", true, Anlass1150),
        zeile("txtMaßnahmenummer", "4RFMN", "RFF", 3, "MSNR", 0, "", false, Anlass1150),
        fest("4RFVA", "RFF", 2, "AEN"),
        zeile("txtVersicherungsnummerAB", "4RFVA", "RFF", 3, "Vers.Nr.AB", 0),
        fest("4RFOW", "RFF", 2, "ALX"),
        zeile("txtOstWest", "4RFOW", "RFF", 3, "Ost/West", 0),
        fest("4RFVS", "RFF", 2, "AEG"),
        zeile("txtVersichertenstatusKVKarte", "4RFVS", "RFF", 3, "Vers.St. KV Karte", 0),
        fest("4ADR1", "ADR", 3, "1", "", false, Anlass1150),
        zeile("txtStraßePatient", "4ADR1", "ADR", 4, "Straße", 0, "", false, Anlass1150),
        zeile("txtWohnortPatient", "4ADR1", "ADR", 8, "Wohnort", 0, "", false, Anlass1150),
        keinAuslöser(zeile("txtAdresszusatzPatient", "4ADR1", "ADR", 7, "Adresszusatz", 0, "", false, Anlass1150)),
        keinAuslöser(zeile("txtPostleitzahlPatient", "4ADR1", "ADR", 9, "PLZ", 0, "", false, Anlass1150)),
        keinAuslöser(zeile("txtLKZPatient", "4ADR1", "ADR", 10, "int. LKZ", 0, "", false, Anlass1150)),
        keinAuslöser(zeile("txtPostfachPatient", "4ADR1", "ADR", 11, "Postfach", 0, "", false, Anlass1150)),
        fest("4ADR2", "ADR", 2, "1", "", false, Anlass1150),
        zeile("txtFeld_3", "4ADR2", "ADR", 6, "Geburtsort", 0, "", false, Anlass1150),
        zeile("txtTelefonPatient", "4COMT", "COM", 2, "Telefon", 0, "", false, Anlass1150),
        fest("4COMT", "COM", 5, "TE", "", false, Anlass1150),
        zeile("txtFaxPatient", "4COMF", "COM", 3, "Fax", 0, "", false, Anlass1150),
        fest("4COMF", "COM", 5, "FX", "", false, Anlass1150),
        zeile("txtEMailPatient", "4COME", "COM", 4, "E-Mail", 0, "", false, Anlass1150),
        fest("4COME", "COM", 5, "EM", "", false, Anlass1150),
        fest("4D329", "DTM", 2, "329", "", true, Anlass1150),
        zeile("txtGeburtsdatumPatient", "4D329", "DTM", 3, "Geburtsdatum", 0, "", false, Anlass1150),
        fest("4D329", "DTM", 4, "102", "", false, Anlass1150),
        zeile("txtFeld_5", "4PDI", "PDI", 2, "Geschlecht", 0, "", false, Anlass1150),
        zeile("txtFeld_0", "4PDI", "PDI", 3, "Familienstand", 0, "", false, Anlass1150),
        fest("4NAT", "NAT", 2, "2", "", false, Anlass1150),
        zeile("txtNationalitätPatient", "4NAT", "NAT", 3, "Nationalität", 0, "", false, Anlass1150),
        zeile("txtFeld_11", "4HAN1", "HAN", 2, "Mitteilung erlaubt", 0, "", false, Anlass1150),
        fest("4HAN1", "HAN", 4, "D01", "", false, Anlass1150),
        zeile("txtDatenweitergabePatient", "4HAN2", "HAN", 3, "Datenweitergabe", 0, "", false, Anlass1150),
        fest("4HAN2", "HAN", 4, "D02", "", false, Anlass1150),
        // The information of the XML procedure; the collection of the co-payment and the therapy
        // weeks go with it but do not bring it.
        keinAuslöser(zeile("txtIAU_0", "4XML", "XML", 2, "Zuzahlungseinzug", 7)),
        zeile("txtIAU_9", "4XML", "XML", 3, "Stellungnahme erforderlich", 7),
        zeile("txtIAU_3", "4XML", "XML", 4, "Betriebsstätte", 7),
        zeile("txtIAU_5", "4XML", "XML", 5, "Aufnahme bereits erfolgt", 7),
        zeile("txtIAU_8", "4XML", "XML", 6, "Aufnahme spätestens", 7),
        zeile("txtIAU_1", "4XML", "XML", 7, "Kostenzusage ab", 7),
        zeile("txtIAU_14", "4XML", "XML", 8, "Behandlungsabschnitte", 7),
        keinAuslöser(zeile("txtIAU_2", "4XML", "XML", 9, "Therapiezeitraum (Wochen)", 7)),
        zeile("txtIAU_4", "4XML", "XML", 15, "Bewilligte Tage", 7),
        zeile("txtIAU_6", "4XML", "XML", 17, "Lebendspende", 7),
        fest("4XML", "XML", 42, ""),
        // The living donor and the partner of the XML procedure; written after the service.
        zeile("txtLBS_0", "4LBS", "LBS", 4, "Anrede", 7),
        zeile("txtLBS_1", "4LBS", "LBS", 5, "Nachname", 7),
        zeile("txtLBS_2", "4LBS", "LBS", 8, "Vorname", 7),
        zeile("txtLBS_3", "4LBS", "LBS", 9, "Strasse", 7),
        zeile("txtLBS_5", "4LBS", "LBS", 10, "Geburtsdatum", 7),
        zeile("txtLBS_6", "4LBS", "LBS", 11, "Namenszusatz", 7),
        zeile("txtLBS_4", "4LBS", "LBS", 12, "Hausnr", 7),
        zeile("txtLBS_8", "4LBS", "LBS", 13, "Ort", 7),
        zeile("txtLBS_9", "4LBS", "LBS", 14, "Titel", 7),
        zeile("txtLBS_7", "4LBS", "LBS", 15, "PLZ", 7),
        zeile("txtLBS_14", "4LBS", "LBS", 16, "Geschlecht", 7),
        zeile("txtLBS_10", "4LBS", "LBS", 17, "LKZ", 7),
        zeile("txtLBS_11", "4LBS", "LBS", 18, "Telefon", 7),
        zeile("txtLBS_12", "4LBS", "LBS", 20, "Fax", 7),
        zeile("txtLBS_13", "4LBS", "LBS", 21, "Email", 7),
        zeile("txtLBS_15", "4LBS", "LBS", 22, "Postfach", 7),
        keinAuslöser(zeile("txtLBS_16", "4LBS", "LBS", 25, "Vorsatzwort", 7)),
        zeile("txtPAR_1", "4PAR", "PAR", 5, "Nachname", 7),
        zeile("txtPAR_0", "4PAR", "PAR", 6, "Versicherungsnummer", 7),
        zeile("txtPAR_2", "4PAR", "PAR", 8, "Vorname", 7),
        zeile("txtPAR_3", "4PAR", "PAR", 11, "Namenszusatz", 7),
        zeile("txtPAR_4", "4PAR", "PAR", 14, "Titel", 7),
        zeile("txtBZE_0", "4BZE_BEW", "BZE", 2, "Behandlungszeitraum", 6),
        zeile("txtBZE_1", "4BZE_BEW", "BZE", 5, "Behandlungsrhythmus", 6),
        zeile("txtBZE_2", "4BZE_BEW", "BZE", 7, "Behandlungstage", 6),
        zeile("txtBZE_3", "4BZE_BEW", "BZE", 8, "Therapieeinheiten", 6),
        fest("4BZE_BEW", "BZE", 10, ""),
        fest("4DASP", "DTM", 2, "ASP"),
        zeile("txtFeld_12", "4DASP", "DTM", 3, "Aufnahme spätestens (XML)", 7),
        fest("4DASP", "DTM", 4, "102"),
    };
}

/// The segment array with `neue` before its first entry (a group by its first member) of one
/// of the keys `danach`, or at its end.
Variant davorEinfügen(const Variant& segmente, const QStringList& danach, const QList<Variant>& neue)
{
    // Segment lists in this file are counted from 1, with a null at position 0. The new list
    // therefore starts with that null and the walk starts at 1.
    const SafeArray& l = segmente.asArray();
    SafeArray neu = SafeArray::of({Variant::null()});
    bool eingefügt = false;
    for (qint32 i = 1; i <= l.upperBound(); ++i) {
        const Variant& e = l.at(i);
        // Position 0 of a group is a null, so its key is element 0 of the member at position 1. A
        // group must hold at least one member for this.
        const QString erster = Quarzel::IstGruppe(e) ? ElementText(e.asArray().at(1), 0) : ElementText(e, 0);
        // The flag restricts the insertion to the first match. With 4BGM, 4AGR, 4FCBD and the keys
        // 4AGR and 4FCBD, the result is 4BGM, the new entries, 4AGR, 4FCBD; without the flag the
        // new entries would stand before 4FCBD a second time.
        if (!eingefügt && danach.contains(erster)) {
            for (const Variant& n : neue)
                neu.append(n);
            eingefügt = true;
        }
        neu.append(e);
    }
    // No key matched, so the new entries go to the end instead of being lost.
    if (!eingefügt)
        for (const Variant& n : neue)
            neu.append(n);
    return Variant(std::move(neu));
}

/// The qualifier before an empty name goes too: element `q` and `q + 1` of a segment.
void leerePaareLeeren(SafeArray& segment, std::initializer_list<int> qualifier)
{
    // For the patient's 4PNBM with "2" in element 12 and an empty first name in 13, element 12 is
    // emptied as well. It becomes an empty text and is not removed, so the elements behind it keep
    // their positions. A segment that ends before q + 1 is left as it is.
    for (const int q : qualifier)
        if (q + 1 <= segment.upperBound() && ElementText(Variant(segment), q + 1).isEmpty())
            segment(q) = Variant(QString());
}

} // namespace

// Collects what the shared main form needs to know about this dialog. It is evaluated as an
// argument of the base class constructor, when neither ui nor karte exists, so nothing in here may
// touch a control or a member.
Quarzel::RehaDialogWerte frmDialog::Werte()
{
    using Quarzel::Sperrzeile;
    Quarzel::RehaDialogWerte w;
    w.programm = QStringLiteral("Quarzel01");
    w.präfix = QStringLiteral("MEDR01-");
    w.anlässe = Bewilligungsanlässe();
    w.startVariante = startVariante();
    w.hilfeSeite = QStringLiteral("Quarzel01-11.htm");
    w.pflichtfelder = {{{QStringLiteral("txtIKEmpfänger")}, QStringLiteral("IK Empfänger")},
        {{QStringLiteral("txtIKAbsender")}, QStringLiteral("IK Absender")},
        {{QStringLiteral("txtIKKostenträger")}, QStringLiteral("IK Kostenträger")},
        {{QStringLiteral("txtAnlassNachricht")}, QStringLiteral("Anlaß")}};
    // A row names its controls, with a number where the control is a member of an array, followed
    // by a pair of states. The grids grdDiagnose, grdAnfBed and grdFehler are absent on purpose of
    // reading them, so the editors beside them are listed singly. A new box or button beside a
    // grid has to be entered here too, or it takes no part in the locking.
    w.sperren = {
        {{{QStringLiteral("cmdKartenLeser")},
             {QStringLiteral("mnuFalldatenEinfügen")},
             {QStringLiteral("mnuPrüfungÜbergehen")},
             {QStringLiteral("mnuFachverfahren")},
             {QStringLiteral("chkTestNachricht")},
             {QStringLiteral("txtIKEmpfänger")},
             {QStringLiteral("txtIKAbsender")},
             {QStringLiteral("txtIKKostenträger")},
             {QStringLiteral("txtKlinikinternesKZ")},
             {QStringLiteral("txtPrüfergebnis")},
             {QStringLiteral("txtVerarbeitungsKennzeichen")}},
            Sperrzeile::Frei,
            Sperrzeile::Gesperrt},
        {{{QStringLiteral("cmbAuswahl"), 0}, {QStringLiteral("cmbAuswahl"), 2}, {QStringLiteral("cmbAuswahl"), 3}},
            Sperrzeile::Frei,
            Sperrzeile::Bleibt},
        {{{QStringLiteral("txtTabStopper"), 0},
             {QStringLiteral("txtTabStopper"), 1},
             {QStringLiteral("txtTabStopper"), 2},
             {QStringLiteral("txtTabStopper"), 3}},
            Sperrzeile::Gesperrt,
            Sperrzeile::Frei},
        {{{QStringLiteral("frmPatient")},
             {QStringLiteral("frmAnschriftPatient")},
             {QStringLiteral("frmKlinik")},
             {QStringLiteral("frmWeitereAngabenPatient")},
             {QStringLiteral("frmBewilligungsdaten")},
             {QStringLiteral("frmKostenträger")},
             {QStringLiteral("frmAdresseKostenträger")},
             {QStringLiteral("frmGrid"), 3},
             {QStringLiteral("cmdFehler")},
             {QStringLiteral("cmdGebundeneTexteDrucken")},
             {QStringLiteral("frmVerwaltung")},
             {QStringLiteral("frmBeauftragteStelle")},
             {QStringLiteral("frmVeranlassendesKH")},
             {QStringLiteral("frmKrankenkasse")},
             {QStringLiteral("frmZusatzfelderXML"), 2},
             {QStringLiteral("frmZusatzfelderXML"), 0},
             // The grids stay usable for reading; their editors are locked.
             {QStringLiteral("cmbAuswahl"), 12},
             {QStringLiteral("cmbAuswahl"), 13},
             {QStringLiteral("cmdAnfBed")},
             {QStringLiteral("txtDIA"), 0},
             {QStringLiteral("txtDIA"), 3},
             {QStringLiteral("cmbAuswahl"), 28},
             {QStringLiteral("cmbAuswahl"), 29},
             {QStringLiteral("cmbAuswahl"), 30},
             {QStringLiteral("cmbAuswahl"), 34},
             {QStringLiteral("cmbKEnnzeichnerDiagnose")},
             {QStringLiteral("cmdDiagnose")},
             {QStringLiteral("frmLeistung")},
             {QStringLiteral("frmKostenÜbernahme")},
             {QStringLiteral("txtGeburtsnamePatient")},
             // The editors of the addresses, companions, periods and children; their grids stay
             // usable for reading.
             {QStringLiteral("frmGrid"), 2},
             {QStringLiteral("frmFahrtkosten")},
             {QStringLiteral("frmZusatzfelderXML"), 1},
             {QStringLiteral("frmZusatzfelderXML"), 4},
             {QStringLiteral("frmZusatzfelderXML"), 5},
             {QStringLiteral("cmbAuswahl"), 27},
             {QStringLiteral("cmbAuswahl"), 35},
             {QStringLiteral("cmbAuswahl"), 37},
             {QStringLiteral("cmbAuswahl"), 38},
             {QStringLiteral("txtVRSB"), 1},
             {QStringLiteral("txtVRSB"), 2},
             {QStringLiteral("txtVRSB"), 3},
             {QStringLiteral("txtVRSB"), 4},
             {QStringLiteral("txtVRSB"), 6},
             {QStringLiteral("txtVRSB"), 7},
             {QStringLiteral("txtVRSB"), 8},
             {QStringLiteral("txtVRSB"), 9},
             {QStringLiteral("txtVRSB"), 10},
             {QStringLiteral("cmdVRSB"), 0},
             {QStringLiteral("cmdVRSB"), 1},
             {QStringLiteral("cmdVRSB"), 2},
             {QStringLiteral("txtAnzeigeDatum"), 6},
             {QStringLiteral("dtpDatumsBox"), 6},
             {QStringLiteral("txtAnzeigeDatum"), 9},
             {QStringLiteral("dtpDatumsBox"), 9},
             {QStringLiteral("txtAnzeigeDatum"), 12},
             {QStringLiteral("dtpDatumsBox"), 12},
             {QStringLiteral("txtAnzeigeDatum"), 14},
             {QStringLiteral("dtpDatumsBox"), 14},
             {QStringLiteral("cmdLZEÜbernehmen")},
             {QStringLiteral("cmdLZEÄndern")},
             {QStringLiteral("txtKND"), 0},
             {QStringLiteral("txtKND"), 1},
             {QStringLiteral("txtKND"), 2},
             {QStringLiteral("txtKND"), 3},
             {QStringLiteral("txtKND"), 6},
             {QStringLiteral("cmdKNDÜbernehmen")},
             {QStringLiteral("cmdKNDÄndern")},
             {QStringLiteral("txtDIAKND"), 0},
             {QStringLiteral("cmdDIAKNDÜbernehmen")},
             {QStringLiteral("cmdDIAKNDÄndern")}},
            Sperrzeile::Frei,
            Sperrzeile::Gesperrt},
        {{{QStringLiteral("frmFreierText")}}, Sperrzeile::Frei, Sperrzeile::Frei},
        {{{QStringLiteral("rtfEingabe"), 0}}, Sperrzeile::Frei, Sperrzeile::Gesperrt},
    };
    // Assigns controls to the tab page they lie on. Members of a control array are written with
    // their full name here, such as "cmbAuswahl_10", and not as name and number like in the
    // locking table above.
    w.fokusSeiten = {{QStringLiteral("txtKlinikinternesKZ"), 0},
        {QStringLiteral("cmbAuswahl_10"), 0},
        {QStringLiteral("txtTabStopper_0"), 0},
        {QStringLiteral("txtFeld_9"), 1},
        {QStringLiteral("cmbAuswahl_26"), 1},
        {QStringLiteral("txtAnzeigeDatum_1"), 1},
        {QStringLiteral("txtTabStopper_3"), 1},
        {QStringLiteral("rtfEingabe_0"), 2},
        {QStringLiteral("cmbAuswahl_21"), 2},
        {QStringLiteral("cmbAuswahl_22"), 3},
        {QStringLiteral("txtAktenzeichenKK"), 4},
        {QStringLiteral("txtIKKrankenkasse"), 4},
        {QStringLiteral("txtTabStopper_1"), 4},
        {QStringLiteral("txtNameKostenträger_0"), 5},
        {QStringLiteral("cmbAuswahl_5"), 5},
        {QStringLiteral("cmbAuswahl_25"), 5},
        {QStringLiteral("txtTabStopper_2"), 5},
        {QStringLiteral("cmdFehler"), 9},
        {QStringLiteral("cmdGebundeneTexteDrucken"), 10}};
    // The base class gets the same pairs that verbinden() and FormfelderFüllen() use, so a date
    // added to DatumsFelder is known in all of these places. Display box 10 has no pair.
    for (const auto& [anzeige, feld] : DatumsFelder)
        w.datumspaare.push_back({anzeige, {QString::fromUtf8(feld)}});
    return w;
}

// No control exists yet when karte receives this: setupUi() runs in the body, after the members
// are initialised. The map can therefore look up its controls only once the body has got that far.
frmDialog::frmDialog(QWidget* parent)
    : QuarzelHauptform(Werte(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
    , karte(this, feldkarte())
{
    // Has to come first, since the two calls below work on the controls it creates; verbinden()
    // dereferences ui members such as cmdAnfBed directly.
    ui->setupUi(this);
    hauptformEinrichten();
    verbinden();
}

// Defined here and not in the header because the unique_ptr needs the complete Ui::frmDialog to
// delete it, and this file includes its definition.
frmDialog::~frmDialog() = default;

// Ties the controls to their handlers, once, from the constructor. The connections go to lambdas,
// which Qt does not recognise as duplicates, so a second call would make each handler run twice
// per signal.
void frmDialog::verbinden()
{
    for (const SchlüsselPaar& p : SchlüsselPaare) {
        const QString combo = platform::ui::arrayElementName(QStringLiteral("cmbAuswahl"), p.combo);
        // The carriers of the grid editors are written by the choice and the row, not typed.
        const QByteArray feld(p.feld);
        // Affects combos 28, 29, 30, 35, 37 and 38. The prefix "txtDIA" also matches the txtDIAKND
        // boxes, so the children's diagnoses are covered by the same test.
        const bool träger = feld.startsWith("txtDIA") || feld.startsWith("txtKND") || feld.startsWith("txtVRSB");
        // Combos 12 and 13 belong to the requirement editor, whose row is taken over with
        // cmdAnfBed, so they are not linked to their boxes here. Combo 34 drops out through its
        // empty field name.
        if (*p.feld && p.combo != 12 && p.combo != 13 && !träger)
            SchlüsselComboVerbinden(QString::fromUtf8(p.feld), combo, 0);
        // The combos skipped above get the click handler as well, which is how their choice
        // reaches its box. The number is captured by value, since p refers to the loop's current
        // row.
        if (auto* c = steuer<platform::ui::ComboBox>(combo))
            connect(c, &platform::ui::ComboBox::Click, this, [this, i = p.combo] { cmbAuswahl_Click(i); });
    }
    platform::ui::AktionVerbinden(ui->mnuHilfeInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->cmdAnfBed, &platform::ui::CommandButton::Click, this, [this] { cmdAnfBed_Click(); });
    connect(ui->grdAnfBed, &platform::ui::Grid::DblClick, this, [this] { grdAnfBed_DblClick(); });
    connect(ui->cmdDiagnose, &platform::ui::CommandButton::Click, this, [this] { cmdDiagnose_Click(); });
    connect(ui->grdDiagnose, &platform::ui::Grid::DblClick, this, [this] { grdDiagnose_DblClick(); });
    connect(ui->txtAnlassNachricht, &platform::ui::TextBox::Change, this, [this] { txtAnlassNachricht_Change(); });
    connect(ui->cmdFehler, &platform::ui::CommandButton::Click, this, [this] {
        Quarzel::ZeileÜbernehmen(ui->grdFehler, ui->cmdFehler, fehlerFelder());
    });
    connect(ui->grdFehler, &platform::ui::Grid::Click, this, [this] {
        // In display mode a click on an error row leaves the editor boxes alone, so nothing is
        // loaded for a change that could not be kept.
        if (V::Bearbeitungsmodus == V::Anzeigen)
            return;
        Quarzel::ZeileInSteuerelemente(ui->grdFehler, ui->cmdFehler, fehlerFelder());
    });
    // A day picked beside a display box goes into it as dd.mm.yyyy; its change stores the date.
    for (const auto& [anzeige, feld] : DatumsFelder)
        if (auto* picker = steuer<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), anzeige))
            connect(picker, &platform::ui::DatePicker::Change, this, [this, picker, n = anzeige] {
                // Changes of the picker that come from initialising or filling the form must not
                // overwrite a display box, and an empty date would put an empty text into it.
                if (!m_formularBereit || picker->isEmptyDate())
                    return;
                if (auto* box = steuer<platform::ui::TextBox>(QStringLiteral("txtAnzeigeDatum"), n))
                    box->setText(picker->date().toString(QStringLiteral("dd.MM.yyyy")));
            });
    weitereVerbinden();
}

// Returns the ten error boxes in the order of their numbers; both directions between the error
// grid and its editor use this list. A box that is not found leaves a null pointer in its place,
// so the others keep their positions.
QList<QWidget*> frmDialog::fehlerFelder() const
{
    QList<QWidget*> felder;
    for (int i = 0; i <= 9; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtFehler"), i);
    return felder;
}

QString frmDialog::msObjekt() const
{
    return QStringLiteral("MEDR01");
}

QString frmDialog::msDialogName() const
{
    return QStringLiteral("Nachrichtendialog:REHA - Quarzel01");
}

void frmDialog::KeinObjektMeldung()
{
    framework::dialog::Meldung(QStringLiteral("Sie haben keine Nachricht des Nachrichtentyps MEDR01 ausgewählt!"),
        framework::dialog::Knöpfe::NurOK);
}

// Reads the reason from its box at the moment of the call, so the box has to be set before the map
// is filled or read. Reason 18 gives "MEDR01-18" and "18"; an empty box gives two empty texts
// rather than a bare "MEDR01-".
framework::message::FeldKontext frmDialog::kontext() const
{
    const QString anlass = ui->txtAnlassNachricht->Text();
    return {anlass.isEmpty() ? QString() : QStringLiteral("MEDR01-") + anlass, 0, anlass};
}

// Turns a choice in one of the key combos into its key, writes the key into the field that
// SchlüsselPaare names, and then looks up the message type variant again. Combo 13 additionally
// reloads the list of combo 12 first.
void frmDialog::cmbAuswahl_Click(int index)
{
    // While the form is being initialised or filled, the combos follow their fields. Without this
    // return the selection made by the program would write back into the fields and change the
    // header's variant.
    if (!m_formularBereit)
        return;
    auto* combo = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), index);
    if (!combo)
        return;
    auto schlüsselVon = [](const platform::ui::ComboBox* c) {
        // Entry 0 is the blank one and a negative index means that nothing is selected; both count
        // as no key.
        if (c->ListIndex() <= 0)
            return QString();
        const QString eintrag = c->List(c->ListIndex());
        const qsizetype trenner = eintrag.indexOf(QStringLiteral("; "));
        // "11; Text" gives "11". An entry without the separator gives its first character, so "Ja"
        // gives "J".
        return trenner < 0 ? eintrag.left(1) : eintrag.left(trenner);
    };
    const QString schlüssel = schlüsselVon(combo);
    // Choosing "A05" loads 3014_BegleitPers_Hin into combo 12. For an identifier without a table,
    // including the blank entry, the list and the requirement's box both stay as they are.
    if (index == 13) {
        // The identifier decides the key table of the requirement; its first entry empties the
        // requirement's carrier.
        if (const QString tabelle = AnforderungsTabelle(schlüssel); !tabelle.isEmpty()) {
            try {
                D::SchlüsselListenFüllen({{tabelle, {ui->cmbAuswahl_12}}}, Variant::null());
            } catch (const platform::automation::AutomationError& fehler) {
                // Without the key directory the requirement list stays as it was.
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüsselliste füllen"));
            }
            // Also reached after a failed fill, because the exception is handled above. The key in
            // the box was chosen under the former identifier and would not belong to the new one.
            ui->txtAnforderungBedingung->setText(QString());
        }
    }
    // Grid carriers are included here although verbinden() leaves them out: choosing in combo 28
    // fills txtDIA_1. Combo 0 writes the reason, whose change in turn rebuilds the view through
    // txtAnlassNachricht_Change.
    for (const SchlüsselPaar& p : SchlüsselPaare)
        if (p.combo == index && *p.feld)
            feldSetzen(QString::fromUtf8(p.feld), schlüssel);
    if (const QString anlass = ui->txtAnlassNachricht->Text(); !anlass.isEmpty())
        N::Kopf.NachrichtenTypVariante = N::NachrichtenTypVarianteNummer(
            QStringLiteral("MEDR01-") + anlass + (ui->lblVersion->isHidden() ? QString() : QStringLiteral("a")));
}

// Compares the whole identifier and respects case. An unknown one yields an empty text, which
// cmbAuswahl_Click takes as the sign to leave the requirement list alone.
QString frmDialog::AnforderungsTabelle(const QString& kennzeichner)
{
    for (const auto& [kennung, tabelle] : AnforderungsTabellen)
        if (kennzeichner == QLatin1String(kennung))
            return QString::fromUtf8(tabelle);
    return {};
}

// Restores the state from which the views of the reasons start. They mostly hide things, so
// without this step a change from 18 to 11 would leave the fields and pages hidden for 18 out of
// sight.
void frmDialog::AnsichtAlleFelder()
{
    for (const QStringList& gruppe : Ansichtsgruppen())
        for (const QString& name : gruppe)
            if (auto* w = steuer<QWidget>(name))
                w->setVisible(true);
    // The tab control is hidden while its pages change and shown again at the end, so the
    // intermediate states are not painted.
    ui->sstBenutzer->setVisible(false);
    // Covers pages 0 to 6, which includes 3 and 4, the two that reason 18 hides. A view that hides
    // a later page would need this range extended.
    for (int seite = 0; seite <= 6; ++seite)
        ui->sstBenutzer->setTabVisible(seite, true);
    // Undoes the disabling done by AnsichtAnlass18.
    ui->frmGrid_4->setEnabled(true);
    ui->sstBenutzer->setVisible(true);
}

namespace
{

// Takes group numbers from 1 to 18 as in Ansichtsgruppen(); a number outside that range would read
// past the list. Names that do not belong to a widget of the form are passed over.
void gruppenZeigen(const QWidget* form, std::initializer_list<int> gruppen, bool sichtbar)
{
    for (const int g : gruppen)
        for (const QString& name : Ansichtsgruppen().at(g - 1))
            if (auto* w = qobject_cast<QWidget*>(platform::ui::findControl(form, name)))
                w->setVisible(sichtbar);
}

} // namespace

// Groups 1 and 16 hold the reason of the business case and the check result, which the field map
// sends for reason 18. Hiding group 16 has a second effect: FormfelderAuslesen empties the check
// result when its box is hidden.
void frmDialog::AnsichtAnlass11()
{
    gruppenZeigen(this, {1, 16}, false);
    gruppenZeigen(this, {3}, true);
}

// Hides 15 of the 18 groups; 1, 3 and 16 remain.
void frmDialog::AnsichtAnlass18()
{
    // The check result stays: reason 18 is the one that sends it.
    gruppenZeigen(this, {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}, false);
    gruppenZeigen(this, {3}, true);
    ui->sstBenutzer->setVisible(false);
    // Both pages come back through AnsichtAlleFelder when the reason changes.
    ui->sstBenutzer->setTabVisible(3, false);
    ui->sstBenutzer->setTabVisible(4, false);
    ui->frmGrid_4->setEnabled(false);
    ui->sstBenutzer->setVisible(true);
}

// Because the check result is hidden here, FormfelderAuslesen also drops a value entered before
// under reason 18.
void frmDialog::AnsichtAnlass50()
{
    gruppenZeigen(this, {16}, false);
}

// Brings the view, the variant number and the caption into line with the reason. It runs when the
// box changes, and ObjektInitialisieren also calls it directly. All groups are shown first and
// then those of the reason are hidden; an empty or unknown reason therefore leaves the full view.
void frmDialog::txtAnlassNachricht_Change()
{
    const QString anlass = ui->txtAnlassNachricht->Text();
    AnsichtAlleFelder();
    if (anlass == QLatin1String("11"))
        AnsichtAnlass11();
    else if (anlass == QLatin1String("18"))
        AnsichtAnlass18();
    else if (anlass == QLatin1String("50"))
        AnsichtAnlass50();
    // The caption follows every reason, also an empty one; the variant only a reason of the cost
    // approval (another names none), with its "a" while the version label is shown.
    const QString variante = QStringLiteral("MEDR01-") + anlass;
    // isHidden() reports whether the label itself was hidden. isVisible() would also be false
    // while the form is not on screen yet, and the "a" would then be missing during loading. With
    // the label shown, reason 50 looks up "MEDR01-50a".
    if (Bewilligungsanlässe().contains(anlass))
        N::Kopf.NachrichtenTypVariante = N::NachrichtenTypVarianteNummer(
            variante + (ui->lblVersion->isHidden() ? QString() : QStringLiteral("a")));
    // The caption gets the name without the "a".
    BeschriftungSetzen(variante);
}

void frmDialog::gridsEinrichten()
{
    D::GridInitialisieren(
        ui->grdAnfBed, {QString(), QStringLiteral("Anforderung/Bedingung"), QStringLiteral("Kennzeichner")}, 14);
    D::GridInitialisieren(ui->grdDiagnose,
        {QString(),
            QStringLiteral("Diagnoseschlüssel"),
            QStringLiteral("Zusatz"),
            QStringLiteral("Sicherheit"),
            QStringLiteral("sek. Diagnoseschlüssel"),
            QStringLiteral("Zusatz"),
            QStringLiteral("Sicherheit")},
        10);
    // The method runs again for the next message, and addItems() appends, so without clearing the
    // three entries would pile up.
    ui->cmbKEnnzeichnerDiagnose->clear();
    ui->cmbKEnnzeichnerDiagnose->addItems({QStringLiteral("10R"), QStringLiteral("10K"), QStringLiteral("I10")});
    // Counted from 0, so "10K" is preselected.
    ui->cmbKEnnzeichnerDiagnose->setListIndex(1);
    // Both buttons go back to their first caption, whatever the last row editing left on them.
    ui->cmdAnfBed->setCaption(QStringLiteral("&Übernehmen"));
    ui->cmdDiagnose->setCaption(QStringLiteral("&Übernehmen"));
}

// Puts the form into the state before a message: empties fields, lists and grids, then applies the
// start parameters and builds the view for the reason. Both event flags go off first and on again
// last, so that the many writes in between are not taken for input by the user.
void frmDialog::ObjektInitialisieren()
{
    m_formularBereit = false;
    EreignisseAktiv = false;
    // An array holding just the null at position 0 is this code's empty list.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    AnhängeZurücksetzen();
    // The document reference belongs to the message read; the next message read or begun starts
    // without it.
    m_dokument.clear();
    karte.leeren();
    QList<QComboBox*> combos;
    for (const SchlüsselPaar& p : SchlüsselPaare)
        if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), p.combo))
            combos << c;
    // The lists are filled once per form. The flag takes the result of the filling, so a fill that
    // reports false is tried again at the next initialisation. The trimming of the reason combo
    // runs backwards so that a removal does not shift entries still to be checked, and it stops at
    // 1 to keep the blank entry 0.
    if (!m_schlüsselGefüllt) {
        QList<std::pair<QString, QList<int>>> tabellen;
        for (const SchlüsselPaar& p : SchlüsselPaare)
            tabellen.push_back({QString::fromUtf8(p.tabelle), {p.combo}});
        m_schlüsselGefüllt = schlüsselListenFüllen(tabellen);
        // The reason combo offers the reasons of the cost approval only.
        for (int i = ui->cmbAuswahl_0->count() - 1; i >= 1; --i)
            if (!Bewilligungsanlässe().contains(ui->cmbAuswahl_0->itemText(i).section(QStringLiteral("; "), 0, 0)))
                ui->cmbAuswahl_0->removeItem(i);
    }
    // The combos leave the entries of the message before, as their fields do.
    D::AuswahlListenZurücksetzen(combos);
    // The display boxes have no rows in the field map, so they are emptied separately from
    // karte.leeren().
    for (const auto& [anzeige, feld] : DatumsFelder)
        if (auto* t = steuer<platform::ui::TextBox>(QStringLiteral("txtAnzeigeDatum"), anzeige))
            t->setText(QString());
    // The casts are needed because the braces must hold one common type for the loop. These boxes,
    // too, are not part of the field map.
    for (QWidget* w : {static_cast<QWidget*>(ui->txtBehandlungsstätte),
             static_cast<QWidget*>(ui->txtStraßeBehandlungsstätte),
             static_cast<QWidget*>(ui->txtTelefonBehandlungsstätte),
             static_cast<QWidget*>(ui->txtPLZBehandlungsstätte),
             static_cast<QWidget*>(ui->txtFeld_10)})
        Quarzel::SteuerelementeLeeren({w});
    ui->rtfEingabe_0->setText(QString());
    // These boxes have no rows in the field map either; code of their own fills and reads them. A
    // box added to one of these editors has to be listed here, or its text would carry over into
    // the next message.
    QList<QWidget*> editoren {ui->txtAnforderungBedingung,
        ui->txtKennzeichnerAnfBed,
        ui->txtFeld_14,
        ui->txtFeld_6,
        ui->txtAufnahmeGeplant,
        ui->txtAufnahmeFrühestens,
        ui->txtBerufsgruppenschlüssel,
        ui->txtKostenübernahmeHöchstbetrag,
        ui->txtKostenübernahmeHöchstbetragWährung,
        ui->txtIKKrankenkasse,
        ui->txtNameKK_0,
        ui->txtNameKK_1,
        ui->txtStraßeKrankenkasse,
        ui->txtFeld_2,
        ui->txtPostleitzahlKrankenkasse,
        ui->txtWohnortKrankenkasse,
        ui->txtLKZKrankenkasse,
        ui->txtZuordnungBearbeiterKK,
        ui->txtAktenzeichenKK};
    for (int i = 0; i <= 5; ++i)
        editoren << steuer<QWidget>(QStringLiteral("txtDIA"), i);
    Quarzel::SteuerelementeLeeren(editoren);
    gridsEinrichten();
    weitereGridsEinrichten();
    ui->chkTestNachricht->setValue(0);
    Quarzel::Modul().FehlerGridInitialisieren(ui->grdFehler);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    // The presets of the start parameters: the reason after "-A:" and the clinic after "IKKH".
    const QString parameter = D::StartParameter;
    // A start parameter "-A:50" gives "50". The result is used twice: here for the box, and near
    // the end for the variant.
    const QString anlass = Quarzel::AufrufParameterLesen(QStringLiteral("-A"), parameter, 2);
    if (!anlass.isEmpty())
        ui->txtAnlassNachricht->setText(anlass);
    // The clinic's IK is the recipient of the payer's messages, else their sender; the side boxes
    // show the bare codes, the header's sides stay as they are.
    if (const qsizetype stelle = parameter.indexOf(QStringLiteral("IKKH")); stelle >= 0) {
        // The nine characters directly behind "IKKH" are taken, so "IKKH510912345" gives
        // "510912345". If the parameter ends earlier, mid() returns what is there.
        const QString ik = parameter.mid(stelle + 4, 9);
        // Depends on the reason box, which is why the reason parameter is applied before this
        // block. The answer then decides three things together: which IK box is filled and what
        // the two side boxes show.
        const bool kasse = Quarzel::AnlassDerKasse(ui->txtAnlassNachricht->Text());
        (kasse ? ui->txtIKEmpfänger : ui->txtIKAbsender)->setText(ik);
        feldSetzen(QStringLiteral("txtHerkunft"), kasse ? QStringLiteral("KK") : QStringLiteral("KH"));
        feldSetzen(QStringLiteral("txtEmpfänger"), kasse ? QStringLiteral("KH") : QStringLiteral("KK"));
        ui->txtIKKlinik->setText(ik);
    }
    // The header is preset for a new message; one that is opened brings its own.
    if (V::Bearbeitungsmodus == V::Anlegen)
        NachrichtKopfVorbelegen();
    // Called directly because the box does not change when no reason was passed, and the view and
    // caption must fit the empty reason too.
    txtAnlassNachricht_Change();
    // The reason of the start parameters names its variant without the version's "a".
    if (Bewilligungsanlässe().contains(anlass))
        N::Kopf.NachrichtenTypVariante = N::NachrichtenTypVarianteNummer(QStringLiteral("MEDR01-") + anlass);
    // The flags return to true after the last write above. From here on, a choice in a combo or a
    // picked day counts as input.
    EreignisseAktiv = true;
    m_formularBereit = true;
}

// Spreads a stored message over the form: the reason, then the single fields and simple groups
// through the map, then the rest segment by segment, and finally the combos and display boxes from
// the fields filled by then. FormfelderAuslesen is the way back, so a change to the place of a
// value has to be made in both.
void frmDialog::FormfelderFüllen(const Variant& gelesen)
{
    // Segments stored with the number of their variant are read by its structure key.
    const Variant mvSegmente = Quarzel::StrukturSchlüsselAuflösen(gelesen);
    // The former state is kept and restored instead of setting true at the end, so a call made
    // while the form is still being prepared does not open it to events too early.
    const bool bereit = m_formularBereit;
    m_formularBereit = false;
    ui->chkTestNachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // The reason first: it decides which lines of the map apply.
    if (mvSegmente.isArray())
        for (qint32 i = 1; i <= mvSegmente.asArray().upperBound(); ++i) {
            const Variant& s = mvSegmente.asArray().at(i);
            if (!Quarzel::IstGruppe(s) && ElementText(s, 0) == QLatin1String("4BGM"))
                ui->txtAnlassNachricht->setText(ElementText(s, 2));
        }
    // kontext() reads the reason box, which the loop above has just set. Called earlier, it would
    // choose the map's rows by the previous reason.
    karte.füllen(mvSegmente, kontext());
    // The counters and flags for reading the groups start anew with each message; otherwise the
    // rows of this one would continue the count of the last.
    m_begleitpersonZeile = 0;
    m_zeitraumGelesen = 0;
    m_therapienGelesen = 0;
    m_kindGesehen = false;
    if (mvSegmente.isArray()) {
        const SafeArray& liste = mvSegmente.asArray();
        for (qint32 i = 1; i <= liste.upperBound(); ++i) {
            const Variant& s = liste.at(i);
            // The insurer's group is recognised by its first member and handed over whole. The
            // continue keeps its members from being distributed a second time below.
            if (Quarzel::IstGruppe(s) && ElementText(s.asArray().at(1), 0) == QLatin1String("4PNKK")) {
                KrankenkassengruppeFüllen(s);
                continue;
            }
            if (Quarzel::IstGruppe(s)) {
                // The service group: its free-text lines back into the box; the requirements, the
                // service's own members, the persons, companions, children and costs into their
                // grids and fields. Each group places its addresses by its own first member.
                QString gruppenArt;
                // gruppenArt is declared anew for each group but outside this loop, so what is
                // noted in it lasts for the members of one group and does not reach the next.
                for (qint32 k = 1; k <= s.asArray().upperBound(); ++k) {
                    const Variant& m = s.asArray().at(k);
                    // Members that are no segments, and groups inside the group, are passed over.
                    if (!m.isArray() || Quarzel::IstGruppe(m))
                        continue;
                    // Element 7 is the text and element 5 its "F" or "B" mark, the same places
                    // FormfelderAuslesen writes. Each segment is one line, appended in stored
                    // order. The other members go to WeiteresSegmentFüllen first, and
                    // GruppenSegmentFüllen gets those it declines.
                    if (ElementText(m, 0) == QLatin1String("4FTXT"))
                        Quarzel::ProtokollZeileAnhängen(ui->rtfEingabe_0, ElementText(m, 7), ElementText(m, 5));
                    else if (!WeiteresSegmentFüllen(m, gruppenArt))
                        GruppenSegmentFüllen(m);
                }
                continue;
            }
            // Single segments that the map has already been given pass through here too.
            // Attachments arrive as one 4DKX each, and the document reference is kept in
            // m_dokument, from where it is written back when the message is built.
            const QString schlüssel = ElementText(s, 0);
            if (schlüssel == QLatin1String("4DKX"))
                framework::dialog::rehabilitation::frmPDFViewer::AnhängeFüllen(AnhängeFeld(), s);
            else if (schlüssel == QLatin1String("4DOK"))
                m_dokument = ElementText(s, 2);
            else
                EinzelSegmentFüllen(s);
        }
    }
    KinderDiagnosenAnzeigen(1);
    // Runs after the map and the group code, since the fields of both decide the selection. The
    // clicks this may raise end at the guard in cmbAuswahl_Click, as the form is not marked ready
    // yet.
    for (const SchlüsselPaar& p : SchlüsselPaare)
        if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), p.combo); c && *p.feld)
            D::ComboSchlüsselAuswählen(c, feldText(QString::fromUtf8(p.feld)));
    // The display boxes show their stored days written out; their change writes each back in
    // the stored form.
    for (const auto& [anzeige, feld] : DatumsFelder)
        datumZeigen(anzeige, feldText(QString::fromUtf8(feld)));
    // The error rows come from the message header and not from the segments read above;
    // FormfelderAuslesen returns them to the same place.
    Quarzel::FehlerSegmenteInsGrid(ui->grdFehler, N::Kopf.Fehler);
    m_formularBereit = bereit;
}

// Builds the segment list from the form. The map yields the single fields and simple groups; the
// insurer, persons and requirements are then inserted at their places, and the XML segments are
// taken out and appended later between the remaining groups. The order of the steps is the order
// of the message, so a block moved here moves its segments.
Variant frmDialog::FormfelderAuslesen()
{
    // What was typed into a row editor and not taken over into its grid is dropped; the last
    // four error boxes keep their text.
    QList<QWidget*> zeilenEditoren {ui->txtAnforderungBedingung, ui->txtKennzeichnerAnfBed};
    for (int i = 0; i <= 5; ++i)
        zeilenEditoren << steuer<QWidget>(QStringLiteral("txtDIA"), i);
    for (int i = 0; i <= 8; ++i)
        zeilenEditoren << steuer<QWidget>(QStringLiteral("txtAdressInfo"), i);
    for (int i = 0; i <= 5; ++i)
        zeilenEditoren << steuer<QWidget>(QStringLiteral("txtFehler"), i);
    Quarzel::SteuerelementeLeeren(zeilenEditoren);
    // A box state other than 1 counts as no test message.
    N::Kopf.TestNachricht = ui->chkTestNachricht->Value() == 1;
    // The address grids take no click while the message is built from them.
    ui->grdAdressinformationen_0->setEnabled(false);
    ui->grdAdressinformationen_1->setEnabled(false);
    // The information and therapy fields hold the keys their combos show.
    for (const auto& [combo, feld] : {std::pair {ui->cmbAuswahl_42, ui->txtIAU_5},
             std::pair {ui->cmbAuswahl_40, ui->txtIAU_9},
             std::pair {ui->cmbAuswahl_43, ui->txtIAU_0},
             std::pair {ui->cmbAuswahl_44, ui->txtIAU_6},
             std::pair {ui->cmbAuswahl_41, ui->txtTHE_0},
             std::pair {ui->cmbAuswahl_36, ui->txtTHE_2}})
        D::ComboSchlüsselÜbertragen(combo, feld);
    // The check result belongs to reason 18 alone: hidden for any other reason it is emptied,
    // while a shown one is kept even when its page is not in front.
    if (ui->txtPrüfergebnis->isHidden())
        ui->txtPrüfergebnis->setText(QString());
    // Reason 18 hides the salutation, but its map row is not limited to certain reasons, so a
    // value left in the box would be sent without the user seeing it.
    if (ui->txtAnlassNachricht->Text() == QLatin1String("18"))
        ui->txtAnredePatient->setText(QString());
    // The clinic's IK is mandatory in the map, so the gap is filled before karte.auslesen(). A
    // user of area KH, VB or KG is taken to be the sending side, one of KK the receiving side:
    // there, recipient 980000004 becomes the clinic's IK. In other areas the box stays empty.
    if (ui->txtIKKlinik->Text().isEmpty()) {
        const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper();
        if (bereich == QLatin1String("KH") || bereich == QLatin1String("VB") || bereich == QLatin1String("KG"))
            ui->txtIKKlinik->setText(ui->txtIKAbsender->Text());
        else if (bereich == QLatin1String("KK"))
            ui->txtIKKlinik->setText(ui->txtIKEmpfänger->Text());
    }
    // Fields are read at this point, so a correction of a box that the map reads has to stand
    // above this line to reach the message.
    Variant segmente = karte.auslesen(kontext());
    // If the map yields no list, an empty one with the null at position 0 takes its place, so the
    // array() calls below have something to work on.
    if (!segmente.isArray())
        segmente = Variant(SafeArray::of({Variant::null()}));
    SafeArray& liste = segmente.array();
    for (qint32 i = 1; i <= liste.upperBound(); ++i) {
        // A copy, which is why the changed entry has to be put back with set(). The same holds for
        // the member of a group below: without g.set() and liste.set() the emptied qualifiers
        // would be lost.
        Variant eintrag = liste.at(i);
        if (Quarzel::IstGruppe(eintrag)) {
            SafeArray& g = eintrag.array();
            for (qint32 k = 1; k <= g.upperBound(); ++k)
                if (ElementText(g.at(k), 0) == QLatin1String("4PNBY")) {
                    Variant s = g.at(k);
                    // The payer's two name lines: with nothing in element 13, the "4" in element
                    // 12 goes.
                    leerePaareLeeren(s.array(), {10, 12});
                    g.set(k, s);
                }
            liste.set(i, eintrag);
        } else if (ElementText(eintrag, 0) == QLatin1String("4PNBM")) {
            // Covers surname, first name, addition, title and birth name. The map marks this
            // segment as mandatory, so it is there even when names are missing, with its
            // qualifiers filled. Without a title in element 17, for example, the "B" in 16 is
            // emptied.
            leerePaareLeeren(eintrag.array(), {10, 12, 14, 16, 18});
            liste.set(i, eintrag);
        }
    }
    // The insurer after the parties and offices, before the referring hospital and the function
    // of the payer.
    if (const Variant kasse = Krankenkassengruppe(); kasse.isArray())
        segmente = davorEinfügen(segmente,
            {QStringLiteral("4PNRP"),
                QStringLiteral("4PNOP"),
                QStringLiteral("4AGR"),
                QStringLiteral("4AGFB"),
                QStringLiteral("4FCBD"),
                QStringLiteral("4PNBM")},
            {kasse});
    // The keys of the referring hospital and doctor are missing from this list, unlike the
    // insurer's above. The persons therefore come behind them, which gives insurer, 4PNRP, 4PNOP,
    // persons, 4AGR.
    if (const QList<Variant> personen = Personengruppen(); !personen.isEmpty())
        segmente = davorEinfügen(segmente,
            {QStringLiteral("4AGR"), QStringLiteral("4AGFB"), QStringLiteral("4FCBD"), QStringLiteral("4PNBM")},
            personen);
    // Fetched again because segmente may have been assigned a new list twice since liste was
    // taken; the older reference must not be used from here on.
    SafeArray& liste2 = segmente.array();
    // The requirements stand before the patient.
    if (const Variant anforderungen = Anforderungsgruppe(); anforderungen.isArray()) {
        // One past the end means that no patient was found, and the group is then appended behind
        // the loop.
        qint32 vor = liste2.upperBound() + 1;
        for (qint32 i = 1; i <= liste2.upperBound(); ++i)
            if (ElementText(liste2.at(i), 0) == QLatin1String("4PNBM")) {
                vor = i;
                break;
            }
        SafeArray neu = SafeArray::of({Variant::null()});
        for (qint32 i = 1; i <= liste2.upperBound(); ++i) {
            // With the patient at position 9, the requirements take 9 and the patient moves to 10.
            if (i == vor)
                neu.append(anforderungen);
            neu.append(liste2.at(i));
        }
        if (vor > liste2.upperBound())
            neu.append(anforderungen);
        // Replaces the list that liste2 refers to, so liste2 ends its use here.
        segmente = Variant(std::move(neu));
    }
    // The segments of the XML procedure stand after the service and cost groups.
    QMap<QString, Variant> xmlSegmente;
    {
        // The map delivers these five at its own position, but the message wants them in three
        // different places further down. Each key in this list needs a matching append below; one
        // that is added here alone would vanish from the message.
        static const QStringList nachLeistung {QStringLiteral("4XML"),
            QStringLiteral("4LBS"),
            QStringLiteral("4PAR"),
            QStringLiteral("4BZE_BEW"),
            QStringLiteral("4DASP")};
        SafeArray ohne = SafeArray::of({Variant::null()});
        const SafeArray& l = segmente.asArray();
        for (qint32 i = 1; i <= l.upperBound(); ++i) {
            // A group gets an empty key, which is not in the list, so groups pass through
            // unchanged.
            const QString k = Quarzel::IstGruppe(l.at(i)) ? QString() : ElementText(l.at(i), 0);
            if (nachLeistung.contains(k))
                xmlSegmente.insert(k, l.at(i));
            else
                ohne.append(l.at(i));
        }
        segmente = Variant(std::move(ohne));
    }
    // Refers to the list now held by segmente. From here on entries are appended and segmente is
    // not assigned again, which keeps the reference valid up to the return.
    SafeArray& alle = segmente.array();
    // The service group: the service's members, the free text in lines of 70 characters, the
    // maximum amount; written when it holds more than "4PRBE".
    Variant gruppe(
        SafeArray::of({Variant::null(), Variant(SafeArray::of({Variant("4PRBE"), Variant("PRC"), Variant("BEW")}))}));
    for (const Variant& m : Leistungssegmente())
        gruppe.array().append(m);
    // Text made up of blanks and line breaks alone produces no free-text segments.
    if (!ui->rtfEingabe_0->Text().trimmed().isEmpty()) {
        const Variant zeilen = Quarzel::RtfTextZerlegen(ui->rtfEingabe_0, {70});
        for (qint32 z = 1; z <= zeilen.asArray().upperBound(); ++z) {
            const SafeArray& zeile = zeilen.asArray().at(z).asArray();
            // The value at position 1 is read as a boolean further down, so a row that has none
            // there is skipped.
            if (zeile.at(1).isEmpty())
                continue;
            // Ten elements, 0 to 9, are set to empty texts first, so the places without a value
            // hold an empty text and not an unset one. A finished line reads 4FTXT, FTX, TXT, two
            // empty, F or B, one empty, the text, two empty.
            SafeArray ftx(0, 9);
            for (qint32 k = 0; k <= 9; ++k)
                ftx(k) = Variant(QString());
            ftx(0) = Variant("4FTXT");
            ftx(1) = Variant("FTX");
            ftx(2) = Variant("TXT");
            // A true value gives "F", a false one "B"; FormfelderFüllen passes this mark on with
            // the text when the message is read.
            ftx(5) = Variant(zeile.at(1).asBoolean() ? QStringLiteral("F") : QStringLiteral("B"));
            ftx(7) = zeile.at(2);
            gruppe.array().append(Variant(ftx));
        }
    }
    if (const Variant betrag = Höchstbetrag(); betrag.isArray())
        gruppe.array().append(betrag);
    // The group starts with the null at 0 and 4PRBE at 1, so an upper bound of 1 means that
    // nothing was added.
    if (gruppe.asArray().upperBound() > 1)
        alle.append(gruppe);
    // Either call may return something other than an array, meaning there is nothing to send; such
    // a result is skipped.
    for (const Variant& kosten : {Zuzahlungsgruppe(), Fahrtkostengruppe()})
        if (kosten.isArray())
            alle.append(kosten);
    // The keys are named one by one because a QMap is sorted by key and would put 4LBS before
    // 4XML.
    for (const char* k : {"4XML", "4LBS"})
        if (xmlSegmente.contains(QString::fromUtf8(k)))
            alle.append(xmlSegmente.value(QString::fromUtf8(k)));
    if (const Variant begleitung = Begleitpersonengruppe(); begleitung.isArray())
        alle.append(begleitung);
    for (const Variant& kind : Kindergruppen())
        alle.append(kind);
    // These two follow the companions and children, apart from 4XML and 4LBS above.
    for (const char* k : {"4PAR", "4BZE_BEW"})
        if (xmlSegmente.contains(QString::fromUtf8(k)))
            alle.append(xmlSegmente.value(QString::fromUtf8(k)));
    for (const Variant& z : ZeiträumeUndTherapien())
        alle.append(z);
    // One "4DKX" per attachment, then the document reference unchanged.
    for (const Variant& dkx : Quarzel::AnhangSegmente(Anhänge()))
        alle.append(dkx);
    // The last of the segments set aside earlier; its place is between the attachments and the
    // document reference.
    if (xmlSegmente.contains(QStringLiteral("4DASP")))
        alle.append(xmlSegmente.value(QStringLiteral("4DASP")));
    // The reference goes into element 2, where FormfelderFüllen looks for it. Without a reference
    // no 4DOK is written.
    if (!m_dokument.isEmpty())
        alle.append(Variant(SafeArray::of({Variant("4DOK"), Variant("DOK"), Variant(m_dokument)})));
    N::Kopf.Fehler = Quarzel::FehlerSegmenteAusGrid(ui->grdFehler);
    // Only a reason of the cost approval names a variant of its message type.
    if (const QString anlass = ui->txtAnlassNachricht->Text(); Bewilligungsanlässe().contains(anlass))
        N::Kopf.NachrichtenTypVariante = N::NachrichtenTypVarianteNummer(
            QStringLiteral("MEDR01-") + anlass + (ui->lblVersion->isHidden() ? QString() : QStringLiteral("a")));
    // Counterpart of the locking at the start of the method. A return added further up would have
    // to enable both grids as well, or they would stay dead to clicks.
    ui->grdAdressinformationen_0->setEnabled(true);
    ui->grdAdressinformationen_1->setEnabled(true);
    return segmente;
}

} // namespace quarzel01
