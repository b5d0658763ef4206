// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog table, the families per type and the version rules of the rehabilitation XML
// messages, as data.
#include "dialogs/rehabilitation/rehab_xml/reha_tabellen.h"

#include <QDateTime>

namespace rehax
{

// Answers from constant tables and fixed rules which message types exist, which payer families
// each one allows and which format version applies. The two tables are linked by the first three
// letters of a type, so the family in a prefix such as "BEW_KV" plays no part in a lookup.
// `AlleVarianten` joins both tables into names such as "BEW_RV5"; `VarianteZerlegen` takes such a
// name apart by fixed positions, and `VersionMitMindestwert` builds on that split. The tables are
// built on first use and then just read, so no order of calls is needed.
QString FamilienZusatz(Familie f)
{
    switch (f) {
    case Familie::KV:
        return QStringLiteral("_KV");
    case Familie::RV:
        return QStringLiteral("_RV");
    case Familie::MV:
        break;
    }
    // Reached by MV and by a value outside the enumeration, so every path returns a suffix.
    return QStringLiteral("_MV");
}

const QList<RehaDialog>& RehaDialoge()
{
    // The values are positional: {…, "ZSZ_KV", false, 4} is a type the clinic does not send, with
    // names from version 4 on. Being static, the list outlives every caller, which the pointers
    // from `RehaDialogVon` depend on.
    static const QList<RehaDialog> tabelle {
        {QStringLiteral("Bewilligung"), QStringLiteral("BEW_KV"), false, 0},
        {QStringLiteral("Entlassung"), QStringLiteral("ENT_KV"), true, 0},
        {QStringLiteral("Entlassungsbericht"), QStringLiteral("EBE_RV"), true, 5},
        {QStringLiteral("Aufnahmesatz"), QStringLiteral("AUF_KV"), true, 0},
        {QStringLiteral("Antrag Verlängerung Aufenthalt"), QStringLiteral("ATV_KV"), true, 0},
        {QStringLiteral("Rechnung"), QStringLiteral("REC_KV"), true, 0},
        {QStringLiteral("Antwort Antrag Verlängerung Aufenthalt"), QStringLiteral("AAV_KV"), false, 0},
        {QStringLiteral("Zahlsatz"), QStringLiteral("ZSZ_KV"), false, 4},
        {QStringLiteral("Anfrage Belegung"), QStringLiteral("ANB_KV"), false, 9},
        // The error-message dialog also sets the flag itself when it reads a message.
        {QStringLiteral("Fehlernachricht"), QStringLiteral("FEH_KV"), true, 0},
        {QStringLiteral("Ergänzungen vor Reha-Beginn"), QStringLiteral("ERG_RV"), false, 5},
        {QStringLiteral("Checkliste Stufenw. Wiedereingliederung"), QStringLiteral("CSW_KV"), true, 9},
        {QStringLiteral("Antrag Phasenwechsel"), QStringLiteral("APW_KV"), true, 5},
        {QStringLiteral("Zuzahlungsgutschrift /-rückforderung"), QStringLiteral("ZGR_KV"), true, 4},
        {QStringLiteral("Absage Einrichtung"), QStringLiteral("ABE_KV"), true, 5},
        {QStringLiteral("Meldung Wechsel"), QStringLiteral("MWE_RV"), true, 8},
        {QStringLiteral("Antwort Antrag Phasenwechsel"), QStringLiteral("AAP_KV"), false, 5},
        {QStringLiteral("Unterbrechung"), QStringLiteral("UNT_KV"), true, 0},
        {QStringLiteral("Antwort Antrag Verlängerung Kostenzusage"), QStringLiteral("AAK_RV"), false, 5},
        {QStringLiteral("Antwort Anfrage Belegung"), QStringLiteral("AAB_KV"), true, 9},
        {QStringLiteral("Anzeige Verlängerung"), QStringLiteral("ANV_RV"), true, 5},
        {QStringLiteral("Anforderung Mitteilungsverfahren"), QStringLiteral("AMV_KV"), false, 9},
        {QStringLiteral("Absage Kostenträger"), QStringLiteral("ABK_RV"), false, 5},
        {QStringLiteral("Antrag Verlängerung Kostenzusage"), QStringLiteral("AVK_RV"), true, 5},
        {QStringLiteral("Neurologisches Reha-Assessment"), QStringLiteral("NRA_KV"), true, 7},
        {QStringLiteral("Absage Belegungsanfrage"), QStringLiteral("AZB_KV"), false, 9},
    };
    return tabelle;
}

// Compares three letters, case-sensitively: "ENT_RV8" finds the row "ENT_KV". An empty or shorter
// text matches no row and gives nullptr, so callers have to test the result.
const RehaDialog* RehaDialogVon(const QString& typ)
{
    const QString code = typ.left(3);
    for (const RehaDialog& d : RehaDialoge())
        if (d.präfix.left(3) == code)
            return &d;
    return nullptr;
}

Familien ErlaubteFamilien(const QString& typCode)
{
    struct Zeile
    {
        const char* typen;
        Familien familien;
    };
    // Flags in the order KV, RV, MV. The codes of a row are separated by exactly one space, since
    // the text is split there and compared word by word.
    static const Zeile tabelle[] {
        {"ANV CSW", {false, true, true}},
        {"AAV ABK ATV BEW REC", {true, true, false}},
        {"AAK AVK EBE ERG MWE", {false, true, false}},
        {"AMV", {false, false, true}},
        {"AAB AAP ANB APW AZB NRA ZGR ZSZ", {true, false, false}},
    };
    const QString code = typCode.left(3);
    for (const Zeile& z : tabelle)
        if (QString::fromLatin1(z.typen).split(QLatin1Char(' ')).contains(code))
            return z.familien;
    // The defaults of `Familien` are all true, so a code in no row (ENT, AUF, FEH, ABE, UNT, but
    // also an unknown one) is allowed every family.
    return {};
}

VariantenName VarianteZerlegen(const QString& name)
{
    VariantenName v;
    v.typ = name.left(3);
    // The underscore stays part of the family: "BEW_KV11" gives "BEW", "_KV" and 11, the same form
    // `FamilienZusatz` returns.
    v.familie = name.mid(3, 3);
    bool ok = false;
    const int zahl = name.mid(6).trimmed().toInt(&ok);
    v.version = ok ? zahl : 0;
    return v;
}

// The rules run from the highest minimum to the lowest and the first that applies wins: "MWE_RV3"
// becomes 8, not the 5 of the RV rule further down. "ABK_RV3" misses the "ABK_KV" rule and becomes
// 5. A name no rule raises keeps its version, even 0.
int VersionMitMindestwert(const QString& name)
{
    const int v = VarianteZerlegen(name).version;
    auto beginnt = [&](std::initializer_list<const char*> köpfe) {
        for (const char* k : köpfe)
            if (name.startsWith(QLatin1String(k)))
                return true;
        return false;
    };
    if (name.contains(QLatin1String("_MV")) && v <= 9)
        return 10;
    if (beginnt({"AMV", "CSW"}) && v <= 9)
        return 10;
    if (beginnt({"AAB", "ANB", "AZB"}) && v <= 8)
        return 9;
    if (beginnt({"ABK_KV", "MWE"}) && v <= 7)
        return 8;
    if (beginnt({"NRA"}) && v < 7)
        return 7;
    if (name.contains(QLatin1String("_RV")) && v < 5)
        return 5;
    return v;
}

QStringList AlleVarianten()
{
    QStringList namen;
    for (const RehaDialog& d : RehaDialoge()) {
        const QString typ = d.präfix.left(3);
        const Familien f = ErlaubteFamilien(typ);
        const std::pair<bool, Familie> familien[] {{f.kv, Familie::KV}, {f.rv, Familie::RV}, {f.mv, Familie::MV}};
        for (const auto& [erlaubt, familie] : familien) {
            if (!erlaubt)
                continue;
            // The family comes from `ErlaubteFamilien`, not from the row's prefix: the row
            // "AMV_KV" yields AMV_MV9, AMV_MV10 and AMV_MV11.
            const QString kopf = typ + FamilienZusatz(familie);
            // Stored messages may carry versions below the family's minimum: they open raised to it.
            for (int v = d.niedrigsteVersion; v <= HöchsteVersion; ++v)
                namen << kopf + QString::number(v);
        }
    }
    return namen;
}

QString StandardVersion(const QDateTime& jetzt)
{
    // The limit is midnight local time and belongs to the new version. The result is text because
    // `StartVorabLesen` appends it to the prefix ("BEW_KV" + "11"); it does not follow
    // `HöchsteVersion` when that changes.
    return jetzt >= QDateTime(QDate(2025, 1, 1), QTime(0, 0)) ? QStringLiteral("11") : QStringLiteral("10");
}

} // namespace rehax
