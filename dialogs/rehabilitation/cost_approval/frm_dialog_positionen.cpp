// SPDX-License-Identifier: GPL-3.0-or-later
// The cost approval's error positions: which controls, on which page, hold the field an error
// names ("BGM01", "PNA37(ANSPRUCHSBERECHTIGTER)", "RCS02" …), as one table.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"
#include "framework/dialog/meldung.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"

#include <QHash>

namespace quarzel01
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// What an error position names: its page and its controls ("cmbAuswahl(0)" is element 0 of
/// the array); a grid position has the grid first and its row editors after it.
struct Position
{
    // Page number that kopf hands to the caller as the second element of the answer's head.
    int seite;
    // Kept as names and resolved at each query; SteuerElementeSegment returns the controls in this
    // order.
    QStringList steuerelemente;
};

/// The page of the error grid, where the header's positions and the unknown ones leave the user.
constexpr int FehlerSeite = 9;

// Maps the full name of a position to its page and controls. The keys must be in capitals, since
// SteuerElementeSegment looks up the capitalised name. Page 3 does not occur here; its positions
// come from adressTabelle. A name entered twice would keep only the later entry, because insert
// replaces.
QHash<QString, Position> einfacheTabelle()
{
    QHash<QString, Position> t;
    auto p = [&t](int seite, std::initializer_list<std::pair<const char*, QStringList>> zeilen) {
        // The names contain umlauts, hence fromUtf8 and not a Latin-1 conversion.
        for (const auto& [name, steuer] : zeilen)
            t.insert(QString::fromUtf8(name), {seite, steuer});
    };
    // These positions lead to the page of the error grid, although they name controls of their
    // own.
    p(FehlerSeite,
        {{"BGM01", {"cmbAuswahl(0)"}},
            {"BGM03", {"cmbAuswahl(2)"}},
            {"BGM04", {"cmbAuswahl(3)"}},
            {"PNA03(ABSENDER)", {"txtIKAbsender"}},
            {"PNA04(EMPFÄNGER)", {"txtIKEmpfänger"}},
            {"PNA05(KOSTENTRÄGER)", {"txtIKKostenträger"}}});
    // The name is matched as a whole, suffix included: plain "ADR03" is the patient's street here,
    // while "ADR03(KRANKENKASSE)" lies on page 4. Several positions may share a control, as RFF08
    // and RFF11 do.
    p(0,
        {{"PNA11(KLINIK)", {"txtIKKlinik"}},
            {"CTA03", {"txtRehaAbteilung"}},
            {"RFF03", {"txtKlinikinternesKZ"}},
            {"PNA28", {"txtKrankenversichertennummerPatient"}},
            {"PNA29", {"txtIKKrankenversichertennummerPatient"}},
            {"PNA30", {"cmbAuswahl(1)"}},
            {"PNA17", {"txtNamePatient"}},
            {"PNA18", {"txtVornamePatient"}},
            {"PNA19", {"txtNamenszusatzPatient"}},
            {"PNA20", {"txtTitelPatient"}},
            {"PNA36", {"txtGeburtsnamePatient"}},
            {"RFF08", {"txtVersicherungsnummer"}},
            {"RFF09", {"txtBerechtigtennummer"}},
            {"RFF10", {"txtMaßnahmenummer"}},
            {"RFF11", {"txtVersicherungsnummer"}},
            {"RFF12", {"txtVersichertenstatusKVKarte"}},
            {"RFF26", {"cmbAuswahl(24)"}},
            {"ADR03", {"txtStraßePatient"}},
            {"ADR04", {"txtAdresszusatzPatient"}},
            {"ADR05", {"txtWohnortPatient"}},
            {"ADR06", {"txtPostleitzahlPatient"}},
            {"ADR07", {"cmbAuswahl(4)"}},
            {"ADR10", {"txtFeld(3)"}},
            {"COM01", {"txtTelefonPatient"}},
            {"COM03", {"txtFaxPatient"}},
            {"COM04", {"txtEMailPatient"}},
            {"DTM24", {"txtAnzeigeDatum(0)"}},
            {"PDI01", {"cmbAuswahl(7)"}},
            {"PDI02", {"cmbAuswahl(6)"}},
            {"NAT02", {"cmbAuswahl(8)"}},
            {"HAN01", {"cmbAuswahl(9)"}},
            {"HAN03", {"cmbAuswahl(10)"}}});
    p(1,
        {{"DTM20", {"txtAnzeigeDatum(1)"}},
            {"RFF06", {"txtLaufendeNummer"}},
            {"RFF07", {"cmbAuswahl(11)"}},
            {"DTM21", {"txtAnzeigeDatum(2)"}},
            {"DTM22", {"txtAnzahlBewilligteTage"}},
            {"DTM23", {"txtAnzeigeDatum(3)"}},
            {"PNA12(BEAUFTRAGTESTELLE)", {"txtBeauftragteStelle"}},
            {"CTA02", {"txtBearbeiterBeauftragteStelle"}},
            {"RFF17", {"txtAktenzeichenBeauftragteStelle"}},
            {"PNA15(RPVERANLASSENDESKH)", {"txtFeld(4)"}},
            {"PNA16(ARZTNUMMER)", {"txtFeld(9)"}}});
    // Both numbered positions bring the grid and its two row editors; "RCS" without a number
    // brings the grid alone.
    p(1,
        {{"RCS02", {"grdAnfBed", "cmbAuswahl(12)", "cmbAuswahl(13)"}},
            {"RCS03", {"grdAnfBed", "cmbAuswahl(12)", "cmbAuswahl(13)"}},
            {"RCS", {"grdAnfBed"}}});
    // "MOA03" occurs four times, and only the suffix tells which combo is meant: 16, 17, 20 or 21.
    p(2,
        {{"IMD03", {"cmbAuswahl(14)"}},
            {"IMD05", {"cmbAuswahl(15)"}},
            {"DTM02", {"txtAnzeigeDatum(4)"}},
            {"DTM04", {"txtAnzeigeDatum(5)"}},
            {"RFF16", {"txtBerufsgruppenschlüssel"}},
            {"FTX03(ERLÄUTERUNGAUFNAHME)", {"rtfEingabe(0)"}},
            {"FTX04(ERLÄUTERUNGAUFNAHME)", {"rtfEingabe(0)"}},
            {"MOA08", {"txtKostenübernahmeHöchstbetrag"}},
            {"MOA03(KOSTENÜBERNAHME)", {"cmbAuswahl(16)"}},
            {"QTY04", {"txtZuzahlungstage"}},
            {"MOA02", {"txtZuzahlungProTag"}},
            {"MOA03(ZUZAHLUNGPROTAG)", {"cmbAuswahl(17)"}},
            {"IMD07", {"cmbAuswahl(18)"}},
            {"IMD08", {"cmbAuswahl(19)"}},
            {"MOA04", {"txtZuzahlungFahrtkosten"}},
            {"MOA03(ZUZAHLUNGFAHRKOSTEN)", {"cmbAuswahl(20)"}},
            {"MOA05", {"txtErstattungsbetrag"}},
            {"MOA03(ERSTATTUNGSBETRAG)", {"cmbAuswahl(21)"}}});
    // Besides the grid and the first editor field this names the identifier combo, which holds one
    // value for all diagnoses.
    p(2,
        {{"CIN02", {"grdDiagnose", "txtDIA(0)", "cmbKEnnzeichnerDiagnose"}},
            {"CIN09", {"grdDiagnose", "txtDIA(0)", "cmbKEnnzeichnerDiagnose"}}});
    // Every name here carries the suffix; without it, "ADR04" or "CTA02" would be found on another
    // page.
    p(4,
        {{"PNA14(KRANKENKASSE)", {"txtIKKrankenkasse"}},
            {"PNA08(KRANKENKASSE)", {"txtNameKK(0)"}},
            {"PNA10(KRANKENKASSE)", {"txtNameKK(1)"}},
            {"ADR03(KRANKENKASSE)", {"txtStraßeKrankenkasse"}},
            {"ADR04(KRANKENKASSE)", {"txtFeld(2)"}},
            {"ADR05(KRANKENKASSE)", {"txtWohnortKrankenkasse"}},
            {"ADR06(KRANKENKASSE)", {"txtPostleitzahlKrankenkasse"}},
            {"ADR07(KRANKENKASSE)", {"cmbAuswahl(23)"}},
            {"CTA02(KRANKENKASSE)", {"txtZuordnungBearbeiterKK"}},
            {"RFF02(KRANKENKASSE)", {"txtAktenzeichenKK"}}});
    // "RFF02" without a suffix belongs here, "RFF02(KRANKENKASSE)" to page 4.
    // "PNA05(KOSTENTRÄGER)" is among the header's positions in spite of its suffix.
    p(5,
        {{"PNA08(KOSTENTRÄGER)", {"txtNameKostenträger(0)"}},
            {"PNA10(KOSTENTRÄGER)", {"txtNameKostenträger(1)"}},
            {"ADR03(KOSTENTRÄGER)", {"txtStraßeKostenträger"}},
            {"ADR04(KOSTENTRÄGER)", {"txtAdresszusatzKostenträger"}},
            {"ADR05(KOSTENTRÄGER)", {"txtWohnortKostenträger"}},
            {"ADR06(KOSTENTRÄGER)", {"txtPostleitzahlKostenträger"}},
            {"ADR07(KOSTENTRÄGER)", {"cmbAuswahl(25)"}},
            {"CTA02(KOSTENTRÄGER)", {"txtZuordnungBearbeiter"}},
            {"RFF02", {"txtAktenzeichenBearbeiter"}},
            {"AGR02", {"cmbAuswahl(5)"}}});
    // From here on the names carry no position number, and a name may bring a whole set of
    // editors.
    p(6,
        {{"BZE_BEW", {"txtBZE(1)", "cmbAuswahl(39)", "txtBZE(3)"}},
            {"THE", {"cmbAuswahl(41)", "txtTHE(1)", "cmbAuswahl(36)", "txtTHE(3)"}}});
    p(6, {{"LZE", {"grdLZE"}}});
    // The length of the answer follows the list: "PAR" gives the head and four controls, "XML" the
    // head and eight.
    p(7,
        {{"XML",
             {"txtAnzeigeDatum(13)",
                 "txtIAU(14)",
                 "cmbAuswahl(43)",
                 "txtIAU(3)",
                 "cmbAuswahl(40)",
                 "cmbAuswahl(42)",
                 "txtAnzeigeDatum(11)",
                 "txtIAU(2)"}},
            {"LBS",
                {"cmbAuswahl(32)",
                    "txtLBS(1)",
                    "txtLBS(2)",
                    "txtLBS(3)",
                    "txtLBS(4)",
                    "cmbAuswahl(43)",
                    "txtAnzeigeDatum(8)",
                    "txtLBS(6)",
                    "txtLBS(7)",
                    "txtLBS(8)",
                    "txtLBS(9)",
                    "cmbAuswahl(31)",
                    "cmbAuswahl(33)",
                    "txtLBS(11)",
                    "txtLBS(12)",
                    "txtLBS(13)"}},
            {"PAR", {"txtPAR(0)", "txtPAR(1)", "txtPAR(2)", "txtPAR(3)"}}});
    return t;
}

/// A party of the address grids: its qualifier, grid, row and the numbers of its name positions.
struct Partei
{
    // Suffix in the error name, without its brackets and in capitals; adressTabelle adds the
    // brackets.
    const char* name;
    // Index within the control array grdAdressinformationen, 0 or 1.
    int grid;
    // Fixed row of the party in that grid, counted from 1.
    int zeile;
    // Position numbers in the order surname, first name, name suffix, title; a shorter list stops
    // early. The list only refers to its numbers, which live as long as the table because Parteien
    // is initialised with them directly.
    std::initializer_list<int> namen;
};

// No party may have more than four name numbers, since adressTabelle has four name fields to hand
// out. The parties of grid 1 have two each.
constexpr Partei Parteien[] = {
    {"ANSPRUCHSBERECHTIGTER", 0, 1, {37, 38, 39, 40}},
    {"MITTEILUNGSEMPFÄNGER", 0, 2, {41, 42, 43, 44}},
    {"NÄCHSTERANGEHÖRIGER", 0, 3, {45, 46, 47, 48}},
    {"HAUSARZT", 0, 4, {49, 50, 51, 52}},
    {"FACHARZT", 0, 5, {53, 54, 55, 56}},
    {"ARBEITGEBER", 1, 1, {21, 22}},
    {"ARBEITSAMT", 1, 2, {23, 24}},
    {"GESUNDHEITSAMT", 1, 3, {25, 26}},
    {"SUCHTBERATUNGSSTELLE", 1, 4, {57, 58}},
};

/// The address rows: the party's grid and row, and the editor field of the position.
struct Adresszeile
{
    int grid;
    int zeile;
    // Name of the editor control, not a pointer, because one table serves all instances of the
    // form.
    QString editor;
};

// Crosses the parties with their positions: each party gets its own PNA numbers and the same five
// ADR numbers, 73 entries in all. The suffix keeps the repeated ADR names apart.
QHash<QString, Adresszeile> adressTabelle()
{
    QHash<QString, Adresszeile> t;
    // Surname, first name, name suffix, title: the editor's fields in that order of positions.
    const QStringList namensFelder {QStringLiteral("txtAdressInfo(1)"),
        QStringLiteral("txtAdressInfo(0)"),
        QStringLiteral("txtAdressInfo(2)"),
        QStringLiteral("txtAdressInfo(3)")};
    // The same for every party; the last position is the only one edited in a combo.
    const std::pair<const char*, const char*> adresse[] {{"ADR03", "txtAdressInfo(4)"},
        {"ADR04", "txtAdressInfo(5)"},
        {"ADR05", "txtAdressInfo(6)"},
        {"ADR06", "txtAdressInfo(7)"},
        {"ADR07", "cmbAuswahl(22)"}};
    for (const Partei& p : Parteien) {
        const QString klammer = QStringLiteral("(") + QString::fromUtf8(p.name) + QStringLiteral(")");
        int k = 0;
        // k moves along the name fields with the numbers: "PNA38(ANSPRUCHSBERECHTIGTER)" is the
        // second number, so it gets txtAdressInfo(0), grid 0, row 1. The number is padded to two
        // digits, as the names are written.
        for (const int nummer : p.namen)
            t.insert(QStringLiteral("PNA%1").arg(nummer, 2, 10, QLatin1Char('0')) + klammer,
                {p.grid, p.zeile, namensFelder.at(k++)});
        for (const auto& [position, feld] : adresse)
            t.insert(QString::fromUtf8(position) + klammer, {p.grid, p.zeile, QString::fromUtf8(feld)});
    }
    return t;
}

// These names are asked for only after both tables have failed, and merely change the wording of
// the message. They must be in capitals to match.
const QStringList Ausgesondert {QStringLiteral("SG2V17"),
    QStringLiteral("PNA59(ANSPRUCHSBERECHTIGTER)"),
    QStringLiteral("PNA60(MITTEILUNGSEMPFÄNGER)"),
    QStringLiteral("PNA61(NÄCHSTERANGEHÖRIGER)"),
    QStringLiteral("PNA62(HAUSARZT)"),
    QStringLiteral("PNA63(FACHARZT)"),
    QStringLiteral("FCA01(BEWILLIGUNGSDATEN)"),
    QStringLiteral("SPR01")};

/// "cmbAuswahl(12)" as the control of the form.
QWidget* steuerelementNachName(const QWidget* form, const QString& name)
{
    QString n = name;
    // "cmbAuswahl(12)" is split into "cmbAuswahl" and "12)", the closing bracket is cut off and 12
    // becomes the array index. A name without a bracket is searched for as it stands. The cast
    // gives null for an object that is not a widget.
    if (const qsizetype klammer = name.indexOf(QLatin1Char('(')); klammer > 0)
        n = platform::ui::arrayElementName(name.left(klammer), name.mid(klammer + 1).chopped(1).toInt());
    return qobject_cast<QWidget*>(platform::ui::findControl(form, n));
}

// First element of every answer: an array of an empty text and the page number.
Variant kopf(int seite)
{
    return Variant(SafeArray::of({Variant(QString()), Variant(seite)}));
}

} // namespace

// Looks the name up in the simple table, then among the address rows, and reports it to the user
// if neither has it. The result is an array in each case, with the head at index 0, so the caller
// can read the page without a check.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    using framework::message::Steuerelement;
    // Both tables are built at the first call and then shared by all instances, which is why the
    // controls are searched for anew in this form each time.
    static const QHash<QString, Position> einfach = einfacheTabelle();
    static const QHash<QString, Adresszeile> adressen = adressTabelle();
    // Makes the lookup independent of case, umlauts included: "pna04(empfänger)" finds its entry.
    const QString name = sSegm.toUpper();
    if (const auto p = einfach.constFind(name); p != einfach.cend()) {
        // "RCS02" gives four elements: the head with page 1, the grid, and combos 12 and 13.
        std::vector<Variant> antwort {kopf(p->seite)};
        for (const QString& s : p->steuerelemente)
            antwort.push_back(Steuerelement(steuerelementNachName(this, s)));
        return Variant(SafeArray::of(std::move(antwort)));
    }
    // Here element 1 is itself an array of grid index, grid control array and row, followed by the
    // editor field. "ADR05(FACHARZT)" gives page 3, grid 0, row 5 and txtAdressInfo(6).
    if (const auto a = adressen.constFind(name); a != adressen.cend())
        return Variant(SafeArray::of({kopf(3),
            Variant(SafeArray::of({Variant(a->grid),
                framework::message::SteuerelementFeld(this, QStringLiteral("grdAdressinformationen")),
                Variant(a->zeile)})),
            Steuerelement(steuerelementNachName(this, a->editor))}));
    // The message shows the name as it was passed in, while the comparison uses the capitalised
    // form.
    framework::dialog::Meldung(QStringLiteral("Segm  ") + sSegm
            + (Ausgesondert.contains(name) ? QStringLiteral(" sind Aus Sortiert!")
                                           : QStringLiteral(" ist nicht vorhanden!")),
        framework::dialog::Knöpfe::NurOK);
    // The elements after the head are the plain numbers 1 to 5 here, not controls; only the page,
    // the one with the error grid, leads anywhere.
    return Variant(SafeArray::of({kopf(FehlerSeite), Variant(1), Variant(2), Variant(3), Variant(4), Variant(5)}));
}

} // namespace quarzel01
