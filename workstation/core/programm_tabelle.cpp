// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/programm_tabelle.h"

#include <QHash>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace workstation
{

namespace
{

// clang-format off
/// Programs of this system, by number. Facility-dependent numbers are handled below.
const std::initializer_list<std::pair<int, const char*>> kProgramme = {
    {1, "Fall Krankenhaus"}, {2, "Fall Krankenkasse"}, {6, "otherprov_302"}, {11, "DateienKrankenkasse"},
    {15, "Termine"}, {16, "Protokoll"}, {17, "Serverstatus"}, {19, "Dokumentation"}, {20, "object_export"},
    {22, "object_export"}, {21, "Objekte Importieren"}, {25, "Benutzer"}, {26, "Rechenzentrum"},
    {29, "Leistungserbringer"}, {30, "Trust Center"}, {31, "Datenannahme- und -verteilstelle"},
    {33, "Krankenkassengruppe"}, {34, "Krankenkasse"}, {37, "Konfiguration"}, {38, "Daueraufträge"},
    {39, "Service"}, {40, "Konfliktmanagement"}, {41, "Verfahren"}, {42, "Katalog"}, {43, "Zeichencode"},
    {45, "Nummernkreis"}, {46, "outpatient_instead_inpatient"}, {70, "Aufnahmesatz"}, {86, "Aufnahmesatz"},
    {71, "Verlängerungsanzeige"}, {87, "Verlängerungsanzeige"}, {72, "Rechnungssatz"}, {88, "Rechnungssatz"},
    {73, "ambulante Operation"}, {74, "medizinische Begründung"}, {89, "medizinische Begründung"},
    {75, "Entlassungsanzeige"}, {90, "Entlassungsanzeige"}, {76, "Kostenuebernahme"}, {91, "Kostenuebernahme"},
    {77, "medical_reason_request"}, {92, "medical_reason_request"}, {78, "Zahlungssatz"}, {93, "Zahlungssatz"},
    {79, "Zahlung ambulante Operation"}, {80, "Fehlersatz"}, {94, "Fehlersatz"}, {82, "otherprov_billing"},
    {83, "otherprov_summary"}, {84, "otherprov_payment"}, {85, "otherprov_error"}, {95, "Quarzel01"},
    {96, "Quarzel02"}, {97, "Quarzel03"}, {98, "Quarzel04"}, {99, "Quarzel05"}, {104, "Fall Zuweisen"},
    {108, "care_billing"}, {109, "care_summary"}, {130, "dispatch_log"}, {147, "Drucker"},
    {148, "Sammelüberweisung"}, {149, "Zahlungsgutschrift"}, {151, "otherprov_billing_v3"},
    {152, "otherprov_summary_v3"}, {153, "traffic_desk"}, {154, "Einzelquittieren"}, {155, "Kostenmanagement"},
    {157, "outbox_view"}, {158, "dispatch_statistics"}, {163, "file_statistics"}, {167, "Produktionsaufnahme"},
    {168, "Abgrenzzeitpunkte"}, {169, "Schlüsselverzeichnis"}, {172, "DateiTransfer"}, {173, "negative_list"},
    {196, "hospital_fee_8"}, {197, "otherprov_billing_v6"}, {215, "AMD"}, {220, "collective_transfer_view"},
    {221, "Quittungsanzeige"}, {239, "Quittungsanzeige"}, {230, "single_case_bill_295"},
    {231, "collective_invoice_295"}, {232, "error_record_295"},
    {240, "AAB_KV1"}, {241, "AAK_RV1"}, {242, "AAP_KV1"}, {243, "AAV_KV1"}, {244, "ABE_KV1"}, {245, "ABK_RV1"},
    {246, "AMV_MV1"}, {247, "ANB_KV1"}, {248, "ANV_RV1"}, {249, "APW_KV1"}, {250, "ATV_KV1"}, {251, "AUF_KV1"},
    {252, "AVK_RV1"}, {253, "AZB_KV1"}, {254, "BEW_KV1"}, {255, "CSW_RV1"}, {256, "EBE_RV1"}, {257, "ENT_KV1"},
    {258, "ERG_RV1"}, {259, "rehab_msg_feh"}, {260, "MWE_RV1"}, {261, "NRA_KV1"}, {262, "REC_KV1"},
    {263, "UNT_KV1"}, {264, "ZGR_KV1"}, {265, "ZSZ_KV1"}, {266, "Krankenkasseninformation"},
    {267, "Information Krankenhaus"}, {268, "ambulante Versorgung"}, {269, "message_list"},
    {271, "review_case_search"}, {272, "prescription_300"}, {273, "DokumentAusgabe"},
    {275, "outpatient_surgery_view"}, {277, "Krankenhausinformation"}, {278, "Krankenkassenantwort"},
    {279, "DIV_ADA"}, {280, "ELN_ABR"}, {281, "ELN_FEH"}, {282, "hybrid_invoice_115f"}, {283, "follow_up_rehab"},
};

/// Numbers of dialog programs that are not part of this system; they are started the same way.
const std::initializer_list<std::pair<int, int>> kFremdeBereiche = {
    {3, 3}, {5, 5}, {7, 8}, {10, 10}, {12, 14}, {18, 18}, {23, 23}, {32, 32}, {35, 36}, {81, 81},
    {100, 103}, {105, 107}, {110, 121}, {131, 132}, {134, 146}, {150, 150}, {156, 156}, {159, 162},
    {164, 165}, {170, 171}, {174, 195}, {198, 214}, {216, 219}, {222, 229}, {234, 238},
};
// clang-format on

// The classes the programs' main forms open at once (their dialog object), by the read right
// the server asks for them.
constexpr ProgrammRecht kProgrammRechte[] = {
    {16, "Protokoll", 17, "BerechtigungProtokollAnzeigen", "Protokoll"},
    {19, "Benutzer", 1, "BerechtigungBenutzerAnzeigen", "Dokumentation"},
    {25, "Benutzer", 1, "BerechtigungBenutzerAnzeigen", "Benutzer"},
    {38, "Dauerauftrag", 9, "BerechtigungTerminAnzeigen", "Daueraufträge"},
    {41, "Verfahren", 15, "BerechtigungVerfahrenAnzeigen", "Verfahren"},
    // The printers' standing orders, the control centre's send jobs and the file transfer's user
    // are read as the form is built: without the right the program ended after an error box.
    {147, "Dauerauftrag", 9, "BerechtigungTerminAnzeigen", "Drucker"},
    {153, "DateiAnKP", 9, "BerechtigungTerminAnzeigen", "Leitstand"},
    {155, "Benutzer", 1, "BerechtigungBenutzerAnzeigen", "Kostenmanagement"},
    {168, "Dauerauftrag", 9, "BerechtigungTerminAnzeigen", "Abgrenzzeitpunkte"},
    {172, "Benutzer", 1, "BerechtigungBenutzerAnzeigen", "Dateitransfer"},
};

// Both ends of a range count as inside, so 8 matches {7, 8} while 9 matches nothing. The answer
// alone does not settle a program: programmZuNummer asks here only after its own special cases and
// the named table have missed.
bool istFremd(int nummer)
{
    // A single number is stored as a range with equal ends, so {3, 3} matches just 3.
    for (const auto& [von, bis] : kFremdeBereiche)
        if (nummer >= von && nummer <= bis)
            return true;
    return false;
}

/// The file names of programs outside this system are the installation's own; these stand for
/// them. Number 214 is the data-centre master-data program the password window offers.
QString fremderName(int nummer, bool rehaklinik)
{
    // Must come before the general pattern: 214 lies inside the range 198 to 214 and would
    // otherwise be called "Dialog 214".
    if (nummer == 214)
        return QStringLiteral("RZ Stammdaten");
    // These numbers have a separate program for each facility type, told apart by a suffix: 5
    // becomes "Dialog 5 KL" or "Dialog 5 KH", while 8 is "Dialog 8" for both. Number 4 is in no
    // foreign range and arrives here only through the KL branch of programmZuNummer.
    const bool nachTyp = nummer == 4 || nummer == 5 || nummer == 7 || nummer == 100 || nummer == 105 || nummer == 106;
    QString name = QStringLiteral("Dialog ") + QString::number(nummer);
    if (nachTyp)
        name += rehaklinik ? QStringLiteral(" KL") : QStringLiteral(" KH");
    return name;
}

} // namespace

// Resolves in a fixed order: the session manager, the numbers whose name depends on the facility
// type, the named table, the foreign ranges. The first step that knows the number decides, so a
// number added to both the table and a foreign range would take the table's name.
Programm programmZuNummer(int nummer, const QString& einrichtungsTyp)
{
    // The comparison is exact and case-sensitive. Every value other than "KL", an empty one
    // included, selects the hospital names.
    const bool kl = einrichtungsTyp == QLatin1String("KL");
    Programm p;
    // Returns with an empty name, so a caller has to look at the kind before using the name as a
    // file.
    if (nummer == 24) {
        p.art = Programm::Art::SessionManager;
        return p;
    }
    // Set ahead of the lookups so that each return of p below carries the kind Dialog along with
    // its name.
    p.art = Programm::Art::Dialog;
    // 4, 9, 27 and 28 stand neither in kProgramme nor in the foreign ranges. This switch is the
    // one place that names them, and without their case they would end as Unbekannt.
    switch (nummer) {
    case 4:
        p.name = kl ? fremderName(4, true) : QStringLiteral("hospital_groups_302");
        return p;
    case 9:
        p.name = kl ? QStringLiteral("DateienRehaklinik") : QStringLiteral("DateienKrankenhaus");
        return p;
    case 27:
        p.name = kl ? QStringLiteral("RehaklinikGruppe") : QStringLiteral("KrankenhausGruppe");
        return p;
    case 28:
        p.name = kl ? QStringLiteral("Rehaklinik") : QStringLiteral("Krankenhaus");
        return p;
    default:
        break;
    }
    // Built on the first call that gets this far and kept for the life of the process; C++ makes
    // this initialization safe when several threads arrive together. Different numbers may share a
    // name, as 20 and 22 do, but if a number were listed twice the later entry would replace the
    // earlier one.
    static const QHash<int, QString> tabelle = [] {
        QHash<int, QString> t;
        for (const auto& [n, name] : kProgramme)
            t.insert(n, QString::fromUtf8(name));
        return t;
    }();
    const auto it = tabelle.constFind(nummer);
    if (it != tabelle.constEnd()) {
        p.name = *it;
        return p;
    }
    if (istFremd(nummer)) {
        p.name = fremderName(nummer, kl);
        return p;
    }
    // A fresh value rather than p, because p is already marked as Dialog. Numbers in the gaps end
    // here, for example 44 or 233, as do zero and negative ones.
    return {};
}

// Only an extension at the very end is removed, and only once: "Verfahren.EXE" gives "Verfahren",
// while "Verfahren.exe.UPD" stays as it is.
QString programmDateiName(const QString& modulName)
{
    // The 4 is the length of ".exe". The test before it guarantees that many characters, which
    // chopped() requires.
    if (modulName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return modulName.chopped(4);
    return modulName;
}

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed. The search stops at the first entry for the number, so a second entry for the same
// program would have no effect.
const ProgrammRecht* programmRecht(int nummer)
{
    // Iterates by reference because the address of the entry is returned; the address of a loop
    // copy would dangle.
    for (const ProgrammRecht& r : kProgrammRechte)
        if (r.programm == nummer)
            return &r;
    return nullptr;
}

// The list holds copies of the entries, but their text pointers still refer to string literals and
// therefore outlive the list.
QList<ProgrammRecht> programmRechte()
{
    return QList<ProgrammRecht>(std::begin(kProgrammRechte), std::end(kProgrammRechte));
}

} // namespace workstation
