// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/dialog_aufrufen.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QHash>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// clang-format off
const QHash<QString, qint32>& festeSchlüssel()
{
    // Built on the first call and kept for the life of the process. ProgrammNummerErmitteln asks
    // this table before it derives a code, so a key listed here is answered without the structure
    // tables: "FallKK" gives 2 at once. A key added here therefore overrides what its procedure
    // would have given.
    static const QHash<QString, qint32> tabelle {
        {QStringLiteral("FallKK"), 2}, {QStringLiteral("KrankenHausGruppe"), 27}, {QStringLiteral("Abgrenzzeitpunkte"), 168},
        {QStringLiteral("FallKH"), 1}, {QStringLiteral("KrankenhausGruppeExtern"), 100}, {QStringLiteral("KostenträgerVerknüpfung"), 191},
        {QStringLiteral("otherprov_302"), 6}, {QStringLiteral("DAV"), 31}, {QStringLiteral("dispatch_log"), 130},
        {QStringLiteral("DateiKK"), 11}, {QStringLiteral("Rechenzentrum"), 26}, {QStringLiteral("file_statistics"), 163},
        {QStringLiteral("DateiKH"), 9}, {QStringLiteral("TrustCenter"), 30}, {QStringLiteral("NegativListe"), 173},
        {QStringLiteral("Krankenkasse"), 34}, {QStringLiteral("Protokoll"), 16}, {QStringLiteral("collective_transfer_view"), 220},
        {QStringLiteral("Krankenhaus"), 28}, {QStringLiteral("Leistungserbringer"), 29}, {QStringLiteral("review_case_search"), 271},
        {QStringLiteral("KrankenkassenGruppe"), 33}, {QStringLiteral("Leistungserbringer105"), 107}, {QStringLiteral("outpatient_surgery_view"), 275},
        {QStringLiteral("Produktionsaufnahme"), 167}, {QStringLiteral("message_list"), 269}, {QStringLiteral("Verfahren"), 41},
    };
    return tabelle;
}

// Program numbers by the code that DialogCodeErmitteln returns, not by the dialog key as such. The
// two methods belong together: a prefix or length changed there needs the same change in the
// entries here, or the lookup finds nothing.
const QHash<QString, qint32>& codes()
{
    static const QHash<QString, qint32> tabelle = [] {
        QHash<QString, qint32> t;
        // Enters several codes for one program. A code entered a second time replaces the earlier
        // number without notice, so the later line wins.
        auto setze = [&t](qint32 programm, std::initializer_list<const char*> liste) {
            for (const char* code : liste)
                t.insert(QString::fromUtf8(code), programm);
        };
        setze(70, {"AUFN", "PAUF"}); setze(71, {"VERL", "PVER"}); setze(72, {"RECH", "PREC"}); setze(73, {"AMBO"});
        setze(74, {"MBEG"}); setze(75, {"ENTL", "PENT"}); setze(76, {"KOUB", "PKOS"}); setze(77, {"ANFM"});
        setze(78, {"ZAHL", "PZAH"}); setze(79, {"ZAAO"}); setze(80, {"FEHL", "PFEH"}); setze(148, {"SAMU"});
        setze(149, {"ZGUT"}); setze(150, {"MELD", "PMEL"}); setze(170, {"RECV"}); setze(266, {"KAIN"});
        setze(267, {"INKA"}); setze(277, {"KHIN"}); setze(278, {"KANT"});
        const char* const xml[] = {"AAB", "AAK", "AAP", "AAV", "ABE", "ABK", "AMV", "ANB", "ANV", "APW", "ATV", "AUF", "AVK",
            "AZB", "BEW", "CSW", "EBE", "ENT", "ERG", "FEH", "MWE", "NRA", "REC", "UNT", "ZGR", "ZSZ"};
        // The number follows from the position in the list: "AAB" is 240, "AUF" at index 11 is
        // 251, "ZSZ" is 265. Inserting or reordering a code shifts those after it, and 266 is
        // already taken by "KAIN". The bound 26 has to match the length of the list.
        for (qint32 i = 0; i < 26; ++i)
            t.insert(QString::fromUtf8(xml[i]), 240 + i);
        // Codes with "#" carry the prefix that DialogCodeErmitteln puts in front. "302#SLLA" and
        // "302#SLGA" are absent on purpose of the lookup: ProgrammNummerErmitteln settles them
        // itself, since their number depends on the whole key.
        setze(84, {"302#SLZA"}); setze(85, {"302#FEHL"});
        setze(230, {"295#DI", "295#DR"}); setze(231, {"295#RG"}); setze(232, {"295#FE", "295#FH"});
        setze(108, {"PLAA"}); setze(109, {"PLGA"}); setze(280, {"105X#ABR"}); setze(281, {"105X#FEH"});
        setze(161, {"ABRP09", "ABRP10", "ABRP11", "ABRP12", "ABRP14", "ABRP15", "ABRP16", "ABRP17", "ABRP18", "ABRP19",
            "ABRP20", "LKOR19", "KKOR19", "AKOR19", "LKOR20", "KKOR20", "AKOR20"});
        setze(162, {"RECP05", "RECP06", "RECP07"}); setze(272, {"RECP08"});
        setze(95, {"MEDR01"}); setze(96, {"MEDR02"}); setze(97, {"MEDR03"}); setze(98, {"MEDR04"}); setze(99, {"MEDR05"});
        setze(111, {"MEDR17"}); setze(81, {"QUARZEL"}); setze(122, {"INFENT"}); setze(166, {"FALL21"});
        setze(174, {"DDABE", "DNASB", "DMAHB", "DRE13", "DZWIB", "DHABE", "DHAVB", "DABRZ"});
        setze(181, {"DKOEB"}); setze(182, {"DKNEB"}); setze(183, {"DSTEB"}); setze(184, {"DVEEB"}); setze(185, {"DFISA"});
        setze(189, {"BACKO"}); setze(160, {"DTRANS"}); setze(225, {"FOSO", "FOSO01"}); setze(159, {"VRSMLD"});
        setze(199, {"0021"}); setze(200, {"8421"}); setze(201, {"0020"}); setze(202, {"8221"}); setze(203, {"8231"});
        setze(204, {"8220"}); setze(205, {"8240"}); setze(206, {"8202"}); setze(207, {"8201"}); setze(208, {"8203"});
        setze(209, {"8204"}); setze(210, {"8218"}); setze(211, {"8219"}); setze(212, {"8242"}); setze(213, {"8243"});
        setze(216, {"qDEK08", "qDEK09"});
        setze(234, {"EDIKAEN", "EDIKAAE"}); setze(235, {"EDIKAUF"}); setze(236, {"EDIKEDO", "EDIKGTH", "EDIKFHL"});
        setze(237, {"EDIKBEW", "EDIKSBE"}); setze(238, {"EDIKREC"});
        setze(268, {"ASVREC", "ASVFEH", "ASVREC02", "ASVFEH02", "ASVREC03", "ASVFEH03"});
        setze(282, {"115F#115FRE", "115F#115FEH"}); setze(279, {"FFX", "MMR"}); setze(283, {"3013#"});
        // Most of the names from here on are whole dialog keys. They are reached when no procedure
        // applies and the key itself comes back as its code.
        setze(121, {"ICD 10 Codes"}); setze(25, {"Benutzer"}); setze(38, {"Dauerauftrag"}); setze(39, {"Service"});
        setze(156, {"Wartungseintrag"}); setze(196, {"hospital_fee_8"}); setze(224, {"21KHEntG"}); setze(226, {"ZAHLAnzeige"});
        setze(217, {"Referenznummern"}); setze(221, {"MELDAnzeige", "PMELAnzeige"}); setze(219, {"Routing"});
        setze(222, {"RZ RechnungsListe"}); setze(227, {"EntlassListe"});
        return t;
    }();
    return tabelle;
}
// clang-format on

QString textVon(const Variant& zeile, qint32 index)
{
    // Anything but a one-dimensional array, an index outside its bounds or a value without plain
    // text answers the empty string. A caller cannot tell a missing field from an empty one.
    if (!zeile.isArray() || zeile.asArray().dimensions() != 1)
        return {};
    const SafeArray& feld = zeile.asArray();
    if (index < feld.lowerBound() || index > feld.upperBound())
        return {};
    const Variant& wert = feld.at(index);
    if (wert.isEmpty() || wert.isNull() || wert.isArray() || wert.isObject() || wert.isError())
        return {};
    return platform::automation::toText(wert);
}

// Like textVon, but the value keeps its type, so numbers can be compared as numbers. A missing
// field is an empty Variant.
Variant element(const Variant& zeile, qint32 index)
{
    if (!zeile.isArray() || zeile.asArray().dimensions() != 1)
        return {};
    const SafeArray& feld = zeile.asArray();
    return index >= feld.lowerBound() && index <= feld.upperBound() ? feld.at(index) : Variant();
}

// An array whose first element is a filler and not a row. The loops over the called dialogs start
// at index 1 and so pass over it; a table without the filler would lose its first row to them.
SafeArray tabelleMitPlatzhalter()
{
    return SafeArray::of({Variant(1)});
}

} // namespace

// Goes from the key to its variant row, from field 2 of that row to the procedure, and from the
// procedure's name to the rule that forms the code. The names are compared as exact text, so a
// changed spelling in the structure tables falls through to the last line.
QString DialogCodeErmitteln(const QString& schlüssel)
{
    const Variant variante = DialogStrukturTabellen::NachrichtenTypVarianteHolen(Variant(schlüssel));
    QString verfahren;
    const Variant verfahrensNummer = element(variante, 2);
    // Without a procedure number the name stays empty, no rule below matches and the key is
    // returned unchanged.
    if (!verfahrensNummer.isEmpty() && !verfahrensNummer.isNull() && !verfahrensNummer.isArray())
        verfahren = textVon(DialogStrukturTabellen::GesetzesVorlageHolen(verfahrensNummer), 1);
    const QString kurzTyp = textVon(variante, 15);
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V") || verfahren == QLatin1String("PKV 301")
        || verfahren == QStringLiteral("§301 Abs 4 SGB V") || verfahren == QStringLiteral("§105 SGB XI"))
        return kurzTyp;
    // The first three characters are the code here: a key starting with "AUF" gives "AUF" and with
    // it program 251.
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V XML"))
        return schlüssel.left(3);
    // The prefix keeps equal codes of different procedures apart: "FEHL" alone is program 80,
    // "302#FEHL" is 85.
    if (verfahren == QStringLiteral("§302 SGB V"))
        return QStringLiteral("302#") + schlüssel.left(4);
    if (verfahren == QStringLiteral("§295 SGB V"))
        return QStringLiteral("295#") + schlüssel.left(2);
    if (verfahren == QStringLiteral("§115f SGB V"))
        return QStringLiteral("115F#") + kurzTyp;
    if (verfahren == QLatin1String("DALE-UV"))
        return schlüssel.left(4);
    if (verfahren == QStringLiteral("§105 SGB XI XML"))
        return QStringLiteral("105X#") + kurzTyp;
    // One code for the whole procedure, whatever the key is; it leads to program 283.
    if (verfahren == QStringLiteral("§301 Abs 3 SGB V"))
        return QStringLiteral("3013#");
    return schlüssel;
}

std::optional<qint32> ProgrammNummerErmitteln(const QString& schlüssel)
{
    if (const auto fest = festeSchlüssel().find(schlüssel); fest != festeSchlüssel().end())
        return fest.value();
    const QString code = DialogCodeErmitteln(schlüssel);
    // Must come before the lookup in codes(), which has no entry for this code. The full key
    // decides: "SLLA" gives 82, "SLLA04" gives 151, and another key with the same first four
    // characters, such as "SLLA07", gives 197.
    if (code == QLatin1String("302#SLLA")) {
        if (schlüssel == QLatin1String("SLLA"))
            return 82;
        if (schlüssel == QLatin1String("SLLA03") || schlüssel == QLatin1String("SLLA04")
            || schlüssel == QLatin1String("SLLA05"))
            return 151;
        return 197;
    }
    if (code == QLatin1String("302#SLGA"))
        return schlüssel == QLatin1String("SLGA") ? 83 : 152;
    if (const auto it = codes().find(code); it != codes().end())
        return it.value();
    return std::nullopt;
}

// Appends without looking for an equal row. DialogAufrufen removes the row of an ended process
// before it comes here.
void AufgerufenenDialogMerken(const QString& schlüssel, qint32 prozessId, qint32 objektNummer)
{
    SafeArray tabelle = AufgerufeneDialoge.isArray() ? AufgerufeneDialoge.asArray() : tabelleMitPlatzhalter();
    tabelle.append(Variant(SafeArray::of({Variant(schlüssel), Variant(prozessId), Variant(objektNummer)})));
    AufgerufeneDialoge = Variant(tabelle);
}

// Builds a new table and leaves the given one as it is, so the caller has to assign the result. A
// row goes only when key, process and object number all match. A value that is no array gives a
// table with just the filler.
Variant AufgerufenenDialogEntfernen(
    const Variant& tabelle, const QString& schlüssel, qint32 prozessId, qint32 objektNummer)
{
    SafeArray neu = tabelleMitPlatzhalter();
    if (!tabelle.isArray())
        return Variant(neu);
    const SafeArray& alt = tabelle.asArray();
    // Starts behind the old filler, because the new table already has its own. From filler, A, B
    // without A comes filler, B.
    for (qint32 i = std::max(1, alt.lowerBound()); i <= alt.upperBound(); ++i) {
        const Variant& zeile = alt.at(i);
        if (textVon(zeile, 0) == schlüssel && element(zeile, 1) == Variant(prozessId)
            && element(zeile, 2) == Variant(objektNummer))
            continue;
        neu.append(zeile);
    }
    return Variant(neu);
}

void DialogAufrufen(const QString& schlüssel, qint32 objektNummer, const QString& parameter)
{
    if (!AufgerufeneDialoge.isArray())
        AufgerufeneDialoge = Variant(tabelleMitPlatzhalter());
    // A reference into the shared table, valid for the search only: the removal further down
    // assigns a new table.
    const SafeArray& tabelle = AufgerufeneDialoge.asArray();
    std::optional<qint32> prozessId;
    // Runs to the end without stopping, so with several matching rows the last one appended
    // decides.
    for (qint32 i = 1; i <= tabelle.upperBound(); ++i) {
        const Variant& zeile = tabelle.at(i);
        if (textVon(zeile, 0) == schlüssel && element(zeile, 2) == Variant(objektNummer))
            prozessId = platform::automation::toLong(element(zeile, 1));
    }
    if (prozessId) {
        Args prüfen {Variant(*prozessId)};
        prüfen.markByRef(0);
        platform::automation::invoke(Sitzung, QStringLiteral("PrüfeAufProzeßId"), InvokeKind::Method, prüfen);
        // The running dialog only gets the focus. The parameter text of this call is not passed to
        // it.
        if (platform::automation::toBoolean(prüfen.result)) {
            Args fokus {Variant(*prozessId)};
            fokus.markByRef(0);
            platform::automation::invoke(Sitzung, QStringLiteral("SetFocusToProzeßId"), InvokeKind::Method, fokus);
            return;
        }
        // The process has ended, so its row goes before the new start. It stays removed even when
        // the start below is given up or fails.
        AufgerufeneDialoge = AufgerufenenDialogEntfernen(AufgerufeneDialoge, schlüssel, *prozessId, objektNummer);
    }
    const QString nummer = QString::number(objektNummer);
    if (schlüssel.isEmpty()) {
        Meldung(
            QStringLiteral("DialogAufrufen - Objektnummer:") + nummer + QStringLiteral("Fehler: Dialogtyp ist leer !!"),
            Knöpfe::Ausrufezeichen);
        return;
    }
    const std::optional<qint32> programm = ProgrammNummerErmitteln(schlüssel);
    if (!programm) {
        Meldung(QStringLiteral("Dialogaufrufen - Objektnummer:") + nummer
                + QStringLiteral("Fehler: Unbekannter Dialogtyp >") + schlüssel + QStringLiteral("< !!"),
            Knöpfe::Ausrufezeichen);
        return;
    }
    // An error raised by the session passes on to the caller, and no row is remembered then. The
    // answer is the process number that the next call for this key and object checks.
    const Variant neueId = platform::automation::callMethod(
        Sitzung, QStringLiteral("ProgrammStarten"), {Variant(*programm), Variant(parameter), Variant(true)});
    AufgerufenenDialogMerken(schlüssel, platform::automation::toLong(neueId), objektNummer);
}

} // namespace framework::dialog::kalVORITesDialog
