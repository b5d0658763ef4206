// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/fall_krankenhaus/neue_nachricht.h"

#include "dialogs/hospital/fall_krankenhaus/fall_kk_regeln.h"

#include <QRegularExpression>

#include <utility>

namespace fallkh
{

namespace
{

// The texts contain umlauts, so they are decoded as UTF-8 and not as Latin-1.
QStringList liste(std::initializer_list<const char*> texte)
{
    QStringList l;
    for (const char* t : texte)
        l << QString::fromUtf8(t);
    return l;
}

// clang-format off
const QStringList& liste301()
{
    // Built on the first call and shared afterwards. Each entry must keep the form code, "; ",
    // text, because eintragZuCode searches for exactly that beginning.
    static const QStringList l = liste({"AUFN; Aufnahme -- 301.1", "VERL; Verlängerung -- 301.1",
        "ENTL; Entlassung -- 301.1", "RECH; Rechnung -- 301.1", "ZGUT; Zahlungsgutschrift -- 301.1",
        "AMBO; Rechnung Ambulante Operation -- 301.1", "MBEG; medizinische Begründung -- 301.1",
        "INKA; Information Krankenhaus -- 301.1", "KHIN; Krankenhausinformation -- 301.1",
        "FEHL; Fehlernachricht -- 301.1", "KOUB; Kostenübernahme -- 301.1", "ZAHL; Zahlung -- 301.1",
        "ANFM; Anforderung medizinische Begründung -- 301.1", "ZAAO; Zahlungssatz Ambulante Operation -- 301.1",
        "KAIN; Kasseninformation -- 301.1", "KANT; Krankenkassenantwort -- 301.1"});
    return l;
}

const QStringList& listePKV()
{
    // The order matters: kassenListe picks its two entries by position, so a new entry belongs at
    // the end.
    static const QStringList l = liste({"PAUF; Aufnahme -- PKV", "PVER; Verlängerung -- PKV",
        "PENT; Entlassung -- PKV", "PREC; Rechnung -- PKV", "PFEH; Fehlernachricht -- PKV",
        "PKOS; Kostenübernahme -- PKV", "PZAH; Zahlung -- PKV"});
    return l;
}

const QStringList& listeXML()
{
    static const QStringList l = liste({"AUF; Aufnahmesatz -- XML -- KV/RV/MV",
        "ENT; Entlassungsanzeige -- XML -- KV/RV/MV", "EBE; Entlassungsbericht -- XML -- RV",
        "REC; Geschäftsvorfall Rechnung -- XML -- KV/RV", "ZGR; Zuzahlungsgutschrift -- XML -- KV",
        "ABE; Absage durch die Einrichtung -- XML -- KV/RV/MV", "ANV; Anzeige einer Verlängerung -- XML -- RV/MV",
        "APW; Antrag auf Phasenwechsel -- XML -- KV", "ATV; Antrag auf Verlängerung des Aufenthalts -- XML -- KV/RV",
        "AVK; Antrag Verlängerung der Kostenzusage -- XML -- RV", "AAB; Antwort zur Anfrage nach Belegung -- XML -- KV",
        "UNT; Unterbrechung -- XML -- KV/RV/MV", "MWE; Meldung Wechsel -- XML -- RV",
        "NRA; Neurologisches Reha-Assessment -- XML -- KV",
        "CSW; Checkliste Stufenw. Wiedereingliederung -- XML -- RV/MV", "FEH; Fehlernachricht -- XML -- KV/RV/MV",
        "BEW; Bewilligung -- XML -- KV/RV", "ERG; Ergänzungen vor Reha-Beginn -- XML -- RV",
        "ZSZ; Zahlsatz -- XML -- KV/RV", "AAK; Antwort zum Antrag auf Verlängerung -- XML -- RV",
        "AAP; Antwort auf Antrag auf Phasenwechsel -- XML -- KV",
        "AAV; Antwort Antrag Verlängerung Aufenthalt -- XML -- KV/RV", "ABK; Absage durch die Kostenträger -- XML -- KV/RV",
        "ANB; Anfrage nach Belegungsmöglichkeit -- XML -- KV", "AZB; Absage zur Belegungsabfrage -- XML -- KV",
        "AMV; Anforderung Mitteilungsverfahren -- XML -- MV"});
    return l;
}

const QStringList& listeMEDR()
{
    // Codes must keep their fixed width of nine characters: NachrichtTypCode takes the first six
    // as the group, and MEDRUntertyp reads the two digits after the hyphen.
    static const QStringList l = liste({"MEDR01-11; Bewilligung", "MEDR01-18; Ablehnung", "MEDR01-50; Bewilligung AL",
        "MEDR02-08; Rückstellung", "MEDR02-09; Einberufung", "MEDR02-07; Absage durch die Klinik",
        "MEDR02-51; Absage durch die Klinik AL", "MEDR02-12; Absage durch den Kostenträger",
        "MEDR02-52; Absage durch die beauftragte Stelle", "MEDR02-01; Aufnahme nach Bewilligung",
        "MEDR02-53; Aufnahme nach Bewilligung AL", "MEDR02-02; Aufnahme vor Bewilligung",
        "MEDR02-14; Interne Verlegung", "MEDR02-03; Antrag auf Verlängerung des Aufenthaltes",
        "MEDR02-54; Antrag auf Verlängerung des Aufenthaltes AL", "MEDR02-05; Medizinische Begründung",
        "MEDR02-10; Anzeige einer Verlängerung", "MEDR02-55; Anzeige einer Verlängerung AL",
        "MEDR02-16; Antrag auf Verlängerung Kostenzusage",
        "MEDR02-15; Antwort auf Antrag Verlängerung des Aufenthaltes",
        "MEDR02-62; Antwort auf Antrag Verlängerung des Aufenthaltes Al",
        "MEDR02-17; Antwort auf Antrag Verlängerung der Kostenzusage", "MEDR02-06; Unterbrechung",
        "MEDR02-56; Unterbrechung AL", "MEDR02-13; Wechsel der Versorgungsart", "MEDR03-04; Entlassung",
        "MEDR03-20; Entlassungsstatistik", "MEDR03-21; Entlassungsbericht", "MEDR03-57; Entlassung AL",
        "MEDR03-58; Entlassungsstatistik AL", "MEDR03-59; Entlassungsbericht AL", "MEDR04-30; Rechnung",
        "MEDR04-60; Rechnung AL", "MEDR04-31; Zahlung", "MEDR04-61; Zahlung AL",
        "MEDR04-32; Mitteilung über Zahlungsabweichung", "MEDR04-63; Mitteilung über Zahlungsabweichung AL",
        "MEDR02-18; Antrag auf Phasenwechsel", "MEDR02-19; Antwort auf Antrag Phasenwechsel"});
    return l;
}

const QStringList& listeEDIKUR()
{
    // Two entries begin with "EDIKBEW", so a search by code would only ever find the first. The
    // new-case list therefore picks by position, and the order here must stay. The last text must
    // also equal kAblehnungÄnderung, or NachrichtTypCode would no longer recognise it.
    static const QStringList l = liste({"EDIKAUF; Aufenthalt", "EDIKAEN; Änderungsantrag", "EDIKREC; Rechnung",
        "EDIKEDO; E-Dokument", "EDIKBEW; Bewilligung", "EDIKSBE; Storno Bewilligung", "EDIKBEW; Ablehnung Änderung"});
    return l;
}
// clang-format on

const QString kAblehnungÄnderung = QStringLiteral("EDIKBEW; Ablehnung Änderung");

// Positions 5 and 6 are the PKOS and PZAH entries.
QStringList kassenListe()
{
    return {listePKV().at(5), listePKV().at(6)};
}

/// The entry of a list whose text begins with the code and "; ".
QString eintragZuCode(const QStringList& l, const QString& code)
{
    // Including "; " in the comparison makes the whole code count: "MEDR02-01" finds its entry,
    // the bare group "MEDR02" finds none. The first hit wins.
    for (const QString& e : l)
        if (e.startsWith(code + QStringLiteral("; ")))
            return e;
    return {};
}

// Puts the dialog key in front of the complete list entry, so the code usually appears twice, as
// in "AUFN; AUFN; Aufnahme -- 301.1". NeuanlageCode later cuts the key off again.
QStringList neuanlageTypenBauen()
{
    QStringList t;
    // A code that is not in the given list would still add an item, with nothing after its "; ",
    // so codes here and in the lists have to be changed together.
    const auto gruppe = [&t](const QStringList& l, std::initializer_list<const char*> codes) {
        for (const char* c : codes) {
            const QString code = QString::fromUtf8(c);
            t << code + QStringLiteral("; ") + eintragZuCode(l, code);
        }
    };
    // KOUB, ZAHL and ANFM from the 301.1 list are not offered for a new case.
    gruppe(liste301(),
        {"AUFN", "VERL", "ENTL", "RECH", "MBEG", "FEHL", "ZAAO", "AMBO", "ZGUT", "INKA", "KAIN", "KHIN", "KANT"});
    // The MEDR entries are taken over completely and in list order, with the key cut from the
    // entry itself: "MEDR01-11; MEDR01-11; Bewilligung".
    for (const QString& e : listeMEDR())
        t << e.section(QLatin1Char(';'), 0, 0) + QStringLiteral("; ") + e;
    // PKOS and PZAH are left out here; they are the two entries of the insurer view.
    gruppe(listePKV(), {"PAUF", "PVER", "PENT", "PREC", "PFEH"});
    // Every code of the XML list appears, but in an order of its own, so a new XML type has to be
    // added in both places.
    gruppe(listeXML(),
        {"AAB",
            "AAK",
            "AAP",
            "AAV",
            "ABE",
            "ABK",
            "AMV",
            "ANV",
            "ANB",
            "APW",
            "ATV",
            "AUF",
            "AVK",
            "AZB",
            "BEW",
            "CSW",
            "EBE",
            "ENT",
            "ERG",
            "FEH",
            "MWE",
            "NRA",
            "REC",
            "UNT",
            "ZGR",
            "ZSZ"});
    // The key is given separately because "EDIKAAE" does not occur in its entry text: the item
    // reads "EDIKAAE; EDIKBEW; Ablehnung Änderung". The positions refer to the order in
    // listeEDIKUR.
    for (const auto& [code, eintrag] :
        std::initializer_list<std::pair<const char*, QString>> {{"EDIKBEW", listeEDIKUR().at(4)},
            {"EDIKAUF", listeEDIKUR().at(0)},
            {"EDIKREC", listeEDIKUR().at(2)},
            {"EDIKEDO", listeEDIKUR().at(3)},
            {"EDIKSBE", listeEDIKUR().at(5)},
            {"EDIKAEN", listeEDIKUR().at(1)},
            {"EDIKAAE", kAblehnungÄnderung}})
        t << QString::fromUtf8(code) + QStringLiteral("; ") + eintrag;
    return t;
}

} // namespace

// The "<keine Auswahl>" entry comes first and exists only outside the insurer view;
// NachrichtTypCode turns it into an empty code.
QStringList NachrichtTypListe(bool kassenSicht)
{
    if (kassenSicht)
        return kassenListe();
    return QStringList {QStringLiteral("<keine Auswahl>")} + liste301() + listePKV() + listeXML() + listeMEDR()
        + listeEDIKUR();
}

// The names are compared for full equality, so "§301 Abs 4 SGB V" does not also catch its XML
// variant, whatever the order of the tests. None of these lists contains "<keine Auswahl>".
QStringList NachrichtTypListeVerfahren(const QString& verfahren, bool kassenSicht)
{
    if (kassenSicht)
        return kassenListe();
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V"))
        return liste301() + listePKV();
    if (verfahren == QLatin1String("PKV 301"))
        return listePKV() + liste301();
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V XML"))
        return listeXML() + listeMEDR();
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V"))
        return listeMEDR() + listeXML();
    if (verfahren == QLatin1String("EDIKUR"))
        return listeEDIKUR();
    return {};
}

QString NachrichtTypCode(const QString& eintrag)
{
    if (eintrag == QLatin1String("<keine Auswahl>") || eintrag.isEmpty())
        return {};
    // Only the group is returned, "MEDR01" for "MEDR01-11; Bewilligung"; the sub-type has to be
    // read from the entry with MEDRUntertyp.
    if (eintrag.startsWith(QLatin1String("MEDR")))
        return eintrag.left(6);
    // Has to be tested before the general split, which would return "EDIKBEW" and make the refusal
    // look like an approval.
    if (eintrag == kAblehnungÄnderung)
        return QStringLiteral("EDIKAAE");
    return eintrag.section(QLatin1Char(';'), 0, 0);
}

// Built once on the first call. That call must come after this file's constants are initialised,
// because kAblehnungÄnderung goes into the list.
const QStringList& NeuanlageTypen()
{
    static const QStringList t = neuanlageTypenBauen();
    return t;
}

// Only the first "; " counts, since the entry text behind the key contains another one: "EDIKAAE;
// EDIKBEW; Ablehnung Änderung" gives "EDIKAAE".
QString NeuanlageCode(const QString& eintrag)
{
    return eintrag.section(QStringLiteral("; "), 0, 0);
}

QString MEDRTypZuXMLTyp(const QString& xmlTyp)
{
    // The right-hand codes must exist in listeMEDR, because the result is the entry found there:
    // "AUF" leads to "MEDR02-01; Aufnahme nach Bewilligung". A code without an entry would look
    // like a type without an equivalent.
    static const std::pair<const char*, const char*> tabelle[] = {{"AUF", "MEDR02-01"},
        {"ATV", "MEDR02-03"},
        {"UNT", "MEDR02-06"},
        {"ABE", "MEDR02-07"},
        {"ANV", "MEDR02-10"},
        {"AVK", "MEDR02-16"},
        {"ENT", "MEDR03-04"},
        {"EBE", "MEDR03-21"},
        {"REC", "MEDR04-30"}};
    for (const auto& [xml, medr] : tabelle)
        if (xmlTyp == QLatin1String(xml))
            return eintragZuCode(listeMEDR(), QString::fromUtf8(medr));
    return {};
}

// "ENT" finds "MEDR03-04; Entlassung" and gives "MEDR03"; "BEW" has no equivalent and comes back
// unchanged.
QString MEDRDialogZuXMLTyp(const QString& xmlTyp)
{
    const QString m = MEDRTypZuXMLTyp(xmlTyp);
    return m.isEmpty() ? xmlTyp : m.left(6);
}

bool IstMEDRTyp(const QString& typ)
{
    // Anchored at the start only, so the group, the full code and the whole entry all match, while
    // "MEDR05" does not. Compiled once for all calls.
    static const QRegularExpression medr(QStringLiteral("^MEDR0[1-4]"));
    return medr.match(typ).hasMatch();
}

QString MEDRUntertyp(const QString& eintrag)
{
    // Skips the six characters of the group and the hyphen. A bare group such as "MEDR02" is too
    // short and gives an empty text, so the full code or entry is needed.
    return eintrag.mid(7, 2);
}

QString GewähltesIK(const QString& comboText, const QString& eintrag)
{
    // Once the user has typed over the combo's text, the chosen entry no longer says which
    // hospital is meant, so its IK must not be used.
    if (comboText != eintrag)
        return {};
    const QString ik = eintrag.left(9);
    return IstIK(ik) ? ik : QString();
}

// Case 12 with the hospital number "345" gives "-P:-N0 -FKK12 -FKH345 -IKKH" followed by the IK.
// The blanks and their places belong to the text, and NeuerFallParameter spaces its own
// differently.
QString NeueNachrichtParameter(bool fallGewählt, qint32 fallKK, const QString& fallNrKH, const QString& ik)
{
    if (!fallGewählt)
        return QStringLiteral("-P:-N0 -FKK0 -FKH0 -IKKH") + ik;
    return QStringLiteral("-P:-N0 -FKK") + QString::number(fallKK) + QStringLiteral(" -FKH") + fallNrKH
        + QStringLiteral(" -IKKH") + ik.left(9);
}

QString NeuerFallParameter(const QString& code, const QString& ik)
{
    QString p = QStringLiteral("-P:-N0-IKKH") + ik.left(9);
    // "MEDR02-01" adds " -A:01". The code must still carry its sub-type here, so the key from
    // NeuanlageCode fits, but the shortened group from NachrichtTypCode does not.
    if (IstMEDRTyp(code))
        p += QStringLiteral(" -A:") + MEDRUntertyp(code);
    return p;
}

} // namespace fallkh
