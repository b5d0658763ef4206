// SPDX-License-Identifier: GPL-3.0-or-later
// The per-program values of the message main forms and the positions of their toolbar.
#include "framework/message/mainform/programm_werte.h"

#include <tuple>

namespace framework::message::hauptform
{

namespace
{

// Builds the "nothing selected" text with the fixed word "keinen", so "ABR" gives "Sie haben
// keinen ABR ausgewählt!". An object that needs other wording doesn't go through here: its row in
// `aufbauen` carries the whole sentence, as "Fehlersatz" and the "Dateien…" rows do.
QString keinen(const QString& objekt)
{
    return QStringLiteral("Sie haben keinen ") + objekt + QStringLiteral(" ausgewählt!");
}

// One row of the base table in `aufbauen`. The rows are filled by position and the first four
// members have the same type, so two swapped values would still compile and only show up as a
// wrong title, type or help page.
struct Zeile
{
    // The four pointers refer to string literals, which live as long as the program. They hold
    // UTF-8 bytes, because several names contain umlauts or "§", and become QStrings only through
    // `QString::fromUtf8` in the loop of `aufbauen`.
    const char* programm;
    const char* objekt;
    const char* typ;
    const char* hilfe;
    // Already a finished QString, since it comes either from `keinen` or from a literal sentence;
    // the loop copies it without any conversion.
    QString keinObjekt;
};

// Builds the table in three passes: the listed programs, then the rehabilitation types, then the
// values that depart from the pattern. The last pass has to stay last, because it overwrites
// titles that the first two derive from the object name and can only change rows that are already
// in the table.
QList<ProgrammWerte> aufbauen()
{
    // Used for the rehabilitation rows further down, which all take the same help type; the listed
    // rows spell theirs out. QString shares its data on copying, so the 26 rows don't each hold a
    // text of their own.
    const QString aufn = QStringLiteral("AUFN");
    // Program, object, message type, type help page, text of the "nothing selected" message.
    const QList<Zeile> zeilen {
        {"ambulante Operation", "Ambulante Operation", "AMBO", "AMBO", keinen(QStringLiteral("Ambulante Operation"))},
        {"Zahlung ambulante Operation",
            "Zahlung Ambulante Operation",
            "ZAAO",
            "ZAAO",
            keinen(QStringLiteral("Zahlung Ambulante Operation"))},
        {"ambulante Versorgung", "Ambulante Versorgung", "ASVREC", "", keinen(QStringLiteral("Ambulante Versorgung"))},
        {"hybrid_invoice_115f", "Hybrid Versorgung", "115FRE", "", keinen(QStringLiteral("Hybrid Versorgung"))},
        {"single_case_bill_295",
            "Erbrachte Leistungen §295",
            "DIR73B",
            "AUFN",
            keinen(QStringLiteral("Erbrachte Leistungen §295"))},
        {"error_record_295", "Fehlersatz §295", "FEH73B", "AUFN", keinen(QStringLiteral("Fehlersatz §295"))},
        {"collective_invoice_295",
            "Sammelrechnung §295",
            "RGS73B",
            "AUFN",
            keinen(QStringLiteral("Sammelrechnung §295"))},
        {"care_billing", "Abrechnungsdaten", "PLAA", "AUFN", keinen(QStringLiteral("Abrechnungsdaten"))},
        // The summary of the nursing-care billing is kind "PLGA": "SLGA" names the section-302 one.
        {"care_summary", "Gesamtaufstellung", "PLGA", "AUFN", keinen(QStringLiteral("Gesamtaufstellung"))},
        {"otherprov_summary_v3", "Gesamtaufstellung", "SLGA", "", keinen(QStringLiteral("Gesamtaufstellung"))},
        {"otherprov_summary", "Gesamtaufstellung", "SLGA", "", keinen(QStringLiteral("Gesamtaufstellung"))},
        {"otherprov_billing", "Abrechnungsdaten", "SLLA", "", keinen(QStringLiteral("Abrechnungsdaten"))},
        {"otherprov_billing_v6", "Abrechnungsdaten", "SLLA", "SLLA", keinen(QStringLiteral("Abrechnungsdaten"))},
        {"otherprov_billing_v3", "Abrechnungsdaten", "SLLA", "SLLA", keinen(QStringLiteral("Abrechnungsdaten"))},
        {"otherprov_payment", "Zahlungssatz", "SLZA", "", keinen(QStringLiteral("Zahlungssatz"))},
        {"otherprov_error", "Fehlernachricht", "FEHL302", "", keinen(QStringLiteral("Fehlernachricht"))},
        {"ELN_ABR", "ABR", "ELNABR", "AUFN", keinen(QStringLiteral("ABR"))},
        {"ELN_FEH", "FEH", "ELNFEH", "AUFN", keinen(QStringLiteral("FEH"))},
        {"prescription_300", "Rezeptdaten 300", "", "", keinen(QStringLiteral("Rezeptdaten 300"))},
        {"Entlassungsanzeige", "Entlassung", "ENTL", "ENTL", keinen(QStringLiteral("Entlassung"))},
        {"Rechnungssatz", "Rechnung", "RECH", "RECH", keinen(QStringLiteral("Rechnung"))},
        {"Aufnahmesatz", "Aufnahme", "AUFN", "AUFN", keinen(QStringLiteral("Aufnahme"))},
        {"Kostenuebernahme", "Kostenübernahme", "KOUB", "KOUB", keinen(QStringLiteral("Kostenübernahme"))},
        {"Verlängerungsanzeige", "Verlängerung", "VERL", "VERL", keinen(QStringLiteral("Verlängerung"))},
        {"Zahlungssatz", "Zahlung", "ZAHL", "ZAHL", keinen(QStringLiteral("Zahlung"))},
        {"Krankenkasseninformation",
            "Krankenkasseninformationen",
            "KAIN",
            "AUFN",
            keinen(QStringLiteral("Krankenkasseninformationen"))},
        {"Sammelüberweisung", "Sammelüberweisung", "SAMU", "SAMU", keinen(QStringLiteral("Sammelüberweisung"))},
        {"Krankenhausinformation",
            "Krankenhausinformation",
            "KHIN",
            "AUFN",
            keinen(QStringLiteral("Krankenhausinformation"))},
        {"Information Krankenhaus",
            "Information Krankenhaus",
            "INKA",
            "AUFN",
            keinen(QStringLiteral("Information Krankenhaus"))},
        {"Krankenkassenantwort",
            "Krankenkassenantwort",
            "KANT",
            "AUFN",
            keinen(QStringLiteral("Krankenkassenantwort"))},
        {"medical_reason_request",
            "Anforderung med. Begründung",
            "ANFM",
            "ANFM",
            keinen(QStringLiteral("Anforderung med. Begründung"))},
        {"medizinische Begründung",
            "Medizinische Begründung",
            "MBEG",
            "MBEG",
            keinen(QStringLiteral("Medizinische Begründung"))},
        {"Zahlungsgutschrift", "Zahlungsgutschrift", "ZGUT", "ZGUT", keinen(QStringLiteral("Zahlungsgutschrift"))},
        // The follow-up rehabilitation of "§301 Abs 3 SGB V": a new message is an application.
        {"follow_up_rehab",
            "Anschlussrehabilitation",
            "ARH",
            "AUFN",
            keinen(QStringLiteral("Anschlussrehabilitation"))},
        {"DIV_ADA", "MMR_FFX", "", "", keinen(QStringLiteral("MMR_FFX"))},
        {"Fehlersatz",
            "Fehlernachricht",
            "FEHL",
            "FEHL",
            QStringLiteral("Sie haben keine Fehlernachricht ausgewählt!")},
        {"Quarzel05",
            "Bestätigungs- Protokollnachricht",
            "MEDR05",
            "",
            QStringLiteral("Sie haben keine Bestätigungs- Protokollnachricht ausgewählt!")},
        {"Quarzel01",
            "MEDR01",
            "",
            "",
            QStringLiteral("Sie haben keine Nachricht des Nachrichtentyps MEDR01 ausgewählt!")},
        {"Quarzel02",
            "MEDR02",
            "",
            "",
            QStringLiteral("Sie haben keine Nachricht des Nachrichtentyps MEDR02 ausgewählt!")},
        {"Quarzel03",
            "Medr03",
            "",
            "",
            QStringLiteral("Sie haben keine Nachricht des Nachrichtentyps Medr03 ausgewählt!")},
        {"Quarzel04",
            "Medr04",
            "",
            "",
            QStringLiteral("Sie haben keine Nachricht des Nachrichtentyps Medr04 ausgewählt!")},
        {"DateienKrankenkasse",
            "Krankenkasse",
            "",
            "",
            QStringLiteral("Sie haben keine Datei Krankenkasse ausgewählt!")},
        {"DateienRehaklinik", "Rehaklinik", "", "", QStringLiteral("Sie haben keine Datei Rehaklinik ausgewählt!")},
        {"DateienKrankenhaus", "Krankenhaus", "", "", QStringLiteral("Sie haben keine Datei Krankenhaus ausgewählt!")},
    };
    QList<ProgrammWerte> tabelle;
    for (const Zeile& z : zeilen) {
        // A fresh object per row, so nothing carries over from the row before. `wartungKürzel`,
        // `hilfeSeite`, `herkunft` and `empfänger` aren't set here and keep the defaults of
        // `ProgrammWerte` unless the last pass sets them.
        ProgrammWerte w;
        // The program name is the key of the table and is different in each row. The object and
        // the type are not: "Abrechnungsdaten" is the object of four programs and "SLLA" the type
        // of three, so neither can serve to find a row.
        w.programm = QString::fromUtf8(z.programm);
        w.objekt = QString::fromUtf8(z.objekt);
        // Dialog name and window title both derive from the object, not from the program:
        // "Aufnahmesatz" has the object "Aufnahme" and so gets "Aufnahme pflegen" here and
        // "Aufnahme im Tessaro Server" below. Changing an object in the list therefore changes
        // both texts, except where the last pass replaces them.
        w.dialogName = w.objekt + QStringLiteral(" pflegen");
        w.fenstertitel = w.objekt + QStringLiteral(" im Tessaro Server");
        w.nachrichtenTyp = QString::fromUtf8(z.typ);
        w.hilfeTyp = QString::fromUtf8(z.hilfe);
        w.keinObjektText = z.keinObjekt;
        tabelle << w;
    }
    // The rehabilitation message dialogs name the object by their three-letter type.
    for (const char* typ : {"BEW",
             "ENT",
             "EBE",
             "AUF",
             "ATV",
             "REC",
             "AAV",
             "ZSZ",
             "ANB",
             "ERG",
             "CSW",
             "APW",
             "ZGR",
             "ABE",
             "MWE",
             "AAP",
             "UNT",
             "AAK",
             "AAB",
             "ANV",
             "AMV",
             "ABK",
             "AVK",
             "NRA",
             "AZB",
             "FEH"}) {
        // These rows leave `nachrichtenTyp` at its default; the three letters go into the object
        // and, in lower case, into the program name.
        ProgrammWerte w;
        w.objekt = QString::fromUtf8(typ);
        // "BEW" gives "rehab_msg_bew". The prefix also keeps the type "FEH" apart from the program
        // "ELN_FEH", whose object is "FEH" as well.
        w.programm = QStringLiteral("rehab_msg_") + w.objekt.toLower();
        w.dialogName = w.objekt + QStringLiteral(" pflegen");
        w.fenstertitel = w.objekt + QStringLiteral(" im Tessaro Server");
        w.hilfeTyp = aufn;
        w.keinObjektText = keinen(w.objekt);
        // Only the origin is set for these programs; `empfänger` keeps its default. No branch of
        // the last pass matches a "rehab_msg_" name, so what is set here is final.
        w.herkunft = QStringLiteral("KL");
        tabelle << w;
    }
    // The values this program's form shows beyond the shared pattern.
    for (ProgrammWerte& w : tabelle) {
        // The loop runs over references, so the rows change in place; a copy would lose the
        // changes. Each branch compares the exact, case-sensitive program name, unlike the lookup
        // in `ProgrammWerteVon`, so a name must be spelled here just as in the list above. No
        // program matches more than one branch, which makes their order irrelevant.
        if (w.programm == QLatin1String("otherprov_billing_v3")) {
            // Replaces "Abrechnungsdaten pflegen" from the first pass. `objekt` and
            // `keinObjektText` stay as they were, so this dialog's "nothing selected" message
            // still names "Abrechnungsdaten" without the paragraph.
            w.dialogName = QStringLiteral("Abrechnungsdaten §302 pflegen");
            w.fenstertitel = QStringLiteral("Abrechnungsdaten Version 3 im Tessaro Server");
            w.wartungKürzel = QStringLiteral("Abrechnungsdaten §302 v3");
            // The doubled backslash is one character in the string: a folder and a page in it.
            w.hilfeSeite = QStringLiteral("Nachrichtendialoge\\Nicht Fallbezogene Nachrichten.htm");
        }
        // Full equality matters here: a test for the beginning of the name would also catch
        // "otherprov_billing_v3" and "otherprov_billing_v6", which have values of their own.
        if (w.programm == QLatin1String("otherprov_billing"))
            w.wartungKürzel = QStringLiteral("Abrechnungsdaten §302 V2");
        if (w.programm == QLatin1String("DIV_ADA"))
            w.fenstertitel = QStringLiteral("Versandmeldung im Tessaro Server");
        if (w.programm == QLatin1String("otherprov_error")) {
            // Only the title changes to "Fehlersatz"; the dialog name remains "Fehlernachricht
            // pflegen", derived from the object.
            w.fenstertitel = QStringLiteral("Fehlersatz im Tessaro Server");
            w.wartungKürzel = QStringLiteral("Fehlersatz §302");
        }
        if (w.programm == QLatin1String("ambulante Operation"))
            w.wartungKürzel = QStringLiteral("Ambulante Operation §301.1");
        if (w.programm == QLatin1String("Zahlung ambulante Operation")) {
            // The derived title would begin "Zahlung Ambulante Operation", as the object is
            // written; this one has the small "a".
            w.fenstertitel = QStringLiteral("Zahlung ambulante Operation im Tessaro Server");
            w.wartungKürzel = QStringLiteral("Zahlung ambulante Operation §301.1");
            // Origin and recipient are set together in the branches that set them at all; programs
            // without such a branch keep the values of the earlier passes.
            w.herkunft = QStringLiteral("KK");
            w.empfänger = QStringLiteral("KH");
        }
        if (w.programm == QLatin1String("ambulante Versorgung")) {
            w.fenstertitel = QStringLiteral("ambulante spezialfachärztliche Versorgung im Tessaro Server");
            w.wartungKürzel = QStringLiteral("Ambulante Versorgung §116.b neu TA2a");
        }
        // The caption follows the message shown (invoice or error message).
        if (w.programm == QLatin1String("hybrid_invoice_115f"))
            w.wartungKürzel = QStringLiteral("Hybrid Versorgung §115f");
        if (w.programm == QLatin1String("Zahlungssatz")) {
            w.wartungKürzel = QStringLiteral("Zahlungssatz §301.1");
            w.herkunft = QStringLiteral("KK");
            w.empfänger = QStringLiteral("KH");
        }
        // QStringLiteral rather than QLatin1String because of the "ü": QLatin1String would take
        // the UTF-8 bytes of the umlaut as separate characters and the comparison would never
        // match. The same holds for "medizinische Begründung" below.
        if (w.programm == QStringLiteral("Sammelüberweisung")) {
            w.wartungKürzel = QStringLiteral("Sammelüberweisung §301.1");
            w.herkunft = QStringLiteral("KK");
            w.empfänger = QStringLiteral("KH");
        }
        // The hospital's notice dialogs: their caption and maintenance code.
        for (const auto& [programm, titel, kürzel] : {std::tuple {"Aufnahmesatz", "Aufnahmesatz", "Aufnahmeanzeige"},
                 std::tuple {"Entlassungsanzeige", "Entlassungsanzeige", "Entlassungsanzeige"},
                 std::tuple {"Verlängerungsanzeige", "Verlängerungsanzeige", "Verlängerungsanzeige"},
                 std::tuple {"Kostenuebernahme", "Kostenübernahmesatz", "Kostenübernahme"}})
            if (w.programm == QString::fromUtf8(programm)) {
                // For "Kostenuebernahme" this gives the title "Kostenübernahmesatz im Tessaro
                // Server" in place of "Kostenübernahme im Tessaro Server", and the code
                // "Kostenübernahme §301.1". Title and code are separate columns because they
                // differ for two of the four programs.
                w.fenstertitel = QString::fromUtf8(titel) + QStringLiteral(" im Tessaro Server");
                w.wartungKürzel = QString::fromUtf8(kürzel) + QStringLiteral(" §301.1");
            }
        if (w.programm == QStringLiteral("medizinische Begründung"))
            w.wartungKürzel = QStringLiteral("medizinische Begründung §301.1");
        if (w.programm == QLatin1String("medical_reason_request"))
            w.wartungKürzel = QStringLiteral("Anforderung med. Begründung §301.1");
        if (w.programm == QLatin1String("otherprov_billing_v6")) {
            w.dialogName = QStringLiteral("Abrechnungsdaten §302 pflegen");
            // The title follows the message shown (its version, its invoice number).
            w.fenstertitel.clear();
            w.wartungKürzel = QStringLiteral("Abrechnungsdaten §302 v3");
            w.hilfeSeite = QStringLiteral("Nachrichtendialoge\\Nicht Fallbezogene Nachrichten.htm");
        }
        if (w.programm == QLatin1String("ELN_ABR")) {
            w.dialogName = QStringLiteral("Abrechnung (ABR)");
            // Replaces the title as a whole, so it lacks the usual ending " im Tessaro Server".
            w.fenstertitel = QStringLiteral("Abrechnungsnachricht105(ABR)");
            w.wartungKürzel = QStringLiteral("ABR");
        }
        if (w.programm == QLatin1String("ELN_FEH")) {
            w.dialogName = QStringLiteral("Abrechnung (ABR)");
            w.fenstertitel = QStringLiteral("Fehlernachricht105(FEH)");
            w.wartungKürzel = QStringLiteral("FEH");
            w.herkunft = QStringLiteral("KK");
            w.empfänger = QStringLiteral("KH");
        }
        if (w.programm == QLatin1String("care_billing")) {
            w.wartungKürzel = QStringLiteral("Abrechnnugsdaten § 105");
            w.hilfeSeite = QStringLiteral("Nachrichtendialoge\\Nicht Fallbezogene Nachrichten.htm");
        }
        if (w.programm == QLatin1String("care_summary"))
            w.wartungKürzel = QStringLiteral("Gesamtaufstellung § 105");
        if (w.programm == QLatin1String("prescription_300")) {
            w.fenstertitel = QStringLiteral("Rechnungsdaten 300");
            w.wartungKürzel = QStringLiteral("Rezeptdaten §300");
        }
        if (w.programm == QLatin1String("single_case_bill_295"))
            w.fenstertitel = QStringLiteral("Einzelfallrechnung §295 im Tessaro Server");
    }
    return tabelle;
}

} // namespace

const QList<ProgrammWerte>& ProgrammWerteTabelle()
{
    // Built on the first call and, as a local static, only once even when several threads call at
    // the same time. It is const and never changed afterwards, so references and pointers into it
    // stay valid while the program runs.
    static const QList<ProgrammWerte> tabelle = aufbauen();
    return tabelle;
}

// Finds a program's row regardless of upper and lower case, so "aufnahmesatz" finds
// "Aufnahmesatz". The pointer refers to the shared table: the caller must not delete it and has to
// expect nullptr for an unknown name.
const ProgrammWerte* ProgrammWerteVon(const QString& programm)
{
    for (const ProgrammWerte& w : ProgrammWerteTabelle())
        if (w.programm.compare(programm, Qt::CaseInsensitive) == 0)
            return &w;
    return nullptr;
}

// The toolbar's entries in ascending order, positions 1 to 24 without a gap, separators included.
// Inserting an entry in the middle means renumbering those after it.
const QList<WerkzeugKnopf>& WerkzeugKnöpfe()
{
    // The lambda runs at once and only for the first call; it keeps the two helpers local and lets
    // the finished list be const.
    static const QList<WerkzeugKnopf> knöpfe = [] {
        // The key is what tells buttons apart, and `ToolObjekt_ButtonClick` takes such a key. The
        // picture can't do that: "Fall" and "Hilfe" each serve two buttons. A button may have two
        // texts, as "Export" does, or none, as "BearbeitungsStatus".
        auto k = [](int pos, const char* schlüssel, QStringList texte, const char* bild) {
            return WerkzeugKnopf {pos, QString::fromUtf8(schlüssel), std::move(texte), QString::fromUtf8(bild)};
        };
        // A separator takes up a position like a button but has no key, texts or picture, so code
        // walking the list can't assume that an entry has a text.
        auto trenner = [](int pos) { return WerkzeugKnopf {pos, {}, {}, {}}; };
        return QList<WerkzeugKnopf> {k(1, "Anlegen", {QStringLiteral("Nachricht anlegen")}, "Anlegen"),
            k(2, "Anzeigen", {QStringLiteral("Nachricht anzeigen")}, "Anzeigen"),
            k(3, "Ändern", {QStringLiteral("Nachricht ändern")}, "Ändern"),
            k(4, "Löschen", {QStringLiteral("Nachricht löschen")}, "Löschen"),
            k(5,
                "NachrichtKopie",
                {QStringLiteral("Nachricht kopieren"), QStringLiteral("Kopie der Nachricht anlegen")},
                "Kopie"),
            trenner(6),
            k(7, "Drucken", {QStringLiteral("Nachrichtenformular drucken")}, "Drucken"),
            k(8, "Export", {QStringLiteral("Exportieren"), QStringLiteral("Nachricht exportieren")}, "Export"),
            trenner(9),
            k(10, "Radieren", {QStringLiteral("Datenfelder löschen")}, "Radieren"),
            k(11, "Rückgängig", {QStringLiteral("Änderungen rückgängig machen")}, "Rückgängig"),
            trenner(12),
            k(13, "Prüfen", {QStringLiteral("Vorprüfung der Nachricht")}, "Prüfen"),
            k(14, "FachPrüfen", {QStringLiteral("Fachverfahren & Vorprüfung")}, "FachPrüfen"),
            trenner(15),
            k(16, "FallKHAnzeigen", {QStringLiteral("Falldaten anzeigen")}, "Fall"),
            k(17, "FallKKAnzeigen", {QStringLiteral("Falldaten Krankenkasse anzeigen")}, "Fall"),
            k(18, "aktualisieren", {QStringLiteral("Status aktualisieren")}, "Aktualisieren"),
            k(19, "BearbeitungsStatus", {}, "Notiz"),
            trenner(20),
            k(21, "Hilfe", {QStringLiteral("Hife aufrufen")}, "Hilfe"),
            k(22, "Durchführungshinweise", {}, "Hilfe"),
            trenner(23),
            k(24, "Routing", {QStringLiteral("Routinginformationen anzeigen")}, "Routing")};
    }();
    return knöpfe;
}

} // namespace framework::message::hauptform
