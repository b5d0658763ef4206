// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/object_export/export_regeln.h"

#include <QDateTime>

namespace objektexport
{

namespace
{

// Holds the form-independent decisions of the export: which options and which condition a type
// gets by default, how the export file is named and how a typed condition is split. Types are
// compared in upper case against fixed lists through einer, whose entries therefore have to be in
// upper case. The functions keep no state of their own; ExportDateiName alone changes its
// argument, the DateiName that the caller keeps from one call to the next. The number of a
// procedure comes through a function the caller passes in, so nothing here talks to the server.
bool einer(const QString& wert, std::initializer_list<const char*> liste)
{
    for (const char* l : liste)
        if (wert == QLatin1String(l))
            return true;
    return false;
}

} // namespace

// The triples are sammelDatei, proKennung, struktur. Exactly one of the first two is set in each,
// which the window relies on because its two boxes exclude each other.
Optionen StandardOptionen(const QString& typ)
{
    const QString t = typ.toUpper();
    if (einer(t,
            {"BENUTZER",
                "DAV",
                "KRANKENKASSENGRUPPE",
                "KRANKENHAUSGRUPPE",
                "VERFAHREN",
                "KRANKENKASSE",
                "KRANKENHAUS",
                "DAUERAUFTRAG",
                "EINSTELLUNGSTYP"}))
        return {false, true, true};
    if (einer(t, {"KATALOGDEFINITION", "SCHLUESSELVERZEICHNIS"}))
        return {false, true, false};
    if (einer(t,
            {"PRUEFVERFAHREN",
                "REGELNFACHVERFAHREN",
                "MODUL",
                "NUMMERNKREISTYP",
                "TRUSTCENTER",
                "SERVICE",
                "DATEIGRUPPENTYP"}))
        return {true, false, true};
    // A type in none of the lists gets one collective file without the structure option.
    return {true, false, false};
}

QString StandardVorgabe(
    const QString& typ, const QString& dateiName, const std::function<qint32(const QString&)>& nummer)
{
    const QString t = typ.toUpper();
    // Decided by type alone; the file name plays no part here.
    if (t == QLatin1String("DAUERAUFTRAG"))
        return QStringLiteral("TYP = 'DA'");
    if (!einer(t,
            {"NACHRICHTENTYP",
                "NACHRICHTENTYPVARIANTE",
                "SEGMENTFELDTYP",
                "SEGMENTGRUPPENTYP",
                "SEGMENTGRUPPENTYPVAR",
                "SEGMENTTYP",
                "SEGMENTTYPVARIANTE"}))
        return {};
    const QString name = dateiName.toUpper();
    const qsizetype v = name.indexOf(QLatin1String("\\VERFAHREN\\"));
    if (v < 0)
        return {};
    // 11 is the length of "\VERFAHREN\". In "C:\Verfahren\301\Struktur\x.kon" the marker is found
    // at 2, the name begins at 13, the next marker is at 16, and "301" remains.
    const qsizetype anfang = v + 11;
    const qsizetype s = name.indexOf(QLatin1String("\\STRUKTUR\\"), anfang);
    if (s < 0)
        return {};
    const QString verfahren = dateiName.mid(anfang, s - anfang);
    qint32 n = nummer ? nummer(verfahren) : 0;
    // The folder may lack the paragraph sign the procedure is registered with: "115f SGB V" is
    // tried again as "§115f SGB V".
    if (n == 0 && nummer)
        n = nummer(QStringLiteral("§") + verfahren);
    // An unknown procedure gives no condition at all rather than one that compares with 0.
    if (n == 0)
        return {};
    const QString nr = QString::number(n);
    // The two variant types are filtered through their parent type, which carries the
    // GesetzesVorlage; the other structure types compare it directly.
    if (t == QLatin1String("SEGMENTGRUPPENTYPVAR"))
        return QStringLiteral("EXISTS (SELECT * FROM SegmentGruppenTyp WHERE GesetzesVorlage = ") + nr
            + QStringLiteral(" AND SegmentGruppenTyp.Nummer = SegmentGruppenTypVariante.SegmentGruppenTyp)");
    if (t == QLatin1String("SEGMENTTYPVARIANTE"))
        return QStringLiteral("EXISTS (SELECT * FROM SegmentTyp WHERE GesetzesVorlage = ") + nr
            + QStringLiteral(" AND SegmentTyp.Nummer = SegmentTypVariante.SegmentTyp)");
    return QStringLiteral("GesetzesVorlage = ") + nr;
}

QStringList ImportdatenTypen(bool nutzerBereichKK)
{
    QStringList l {QStringLiteral("AdressenPapier"),
        QStringLiteral("Benutzer"),
        QStringLiteral("DateiGruppenTyp"),
        QStringLiteral("Dauerauftrag"),
        QStringLiteral("DauerauftragTyp"),
        QStringLiteral("EinstellungsTyp"),
        QStringLiteral("GesetzesVorlage"),
        QStringLiteral("KatalogDefinition"),
        QStringLiteral("Modul"),
        QStringLiteral("NummernkreisTyp"),
        QStringLiteral("ObjektTyp"),
        QStringLiteral("QSModul"),
        QStringLiteral("Pruefverfahren"),
        QStringLiteral("Regelnfachverfahren"),
        QStringLiteral("SchluesselVerzeichnis"),
        QStringLiteral("Service"),
        QStringLiteral("VerarbeitungsRegel"),
        QStringLiteral("Verfahren"),
        QStringLiteral("VerfahrensKennung"),
        QStringLiteral("VerfahrenTyp"),
        QStringLiteral("VersandEinheitsTyp"),
        QStringLiteral("Zeichencode")};
    // The partner's master data: insurers for a hospital, hospitals for an insurer. The window
    // recognises the headings by their "-", so a real type name with a hyphen would be skipped
    // there.
    if (nutzerBereichKK)
        l << QStringLiteral("----- Krankenhaus Stamm -----") << QStringLiteral("TrustCenter") << QStringLiteral("DAV")
          << QStringLiteral("KrankenhausGruppe") << QStringLiteral("Krankenhaus");
    else
        l << QStringLiteral("----- Kassen Stamm -----") << QStringLiteral("TrustCenter") << QStringLiteral("DAV")
          << QStringLiteral("KrankenkassenGruppe") << QStringLiteral("Krankenkasse");
    l << QStringLiteral("----- Verfahren Struktur -----") << QStringLiteral("NachrichtenTyp")
      << QStringLiteral("NachrichtenTypVariante") << QStringLiteral("SegmentFeldTyp")
      << QStringLiteral("SegmentGruppenTyp") << QStringLiteral("SegmentGruppenTypVar") << QStringLiteral("SegmentTyp")
      << QStringLiteral("SegmentTypVariante");
    return l;
}

// "C:\Exp\a.kon" gives "C:\Exp\", while "\a.kon" gives an empty text because its only "\" is at
// index 0.
QString OrdnerTeil(const QString& pfad)
{
    const qsizetype i = pfad.lastIndexOf(QLatin1Char('\\'));
    return i >= 1 ? pfad.left(i + 1) : QString();
}

QString ExportDateiName(DateiName& z, const QString& typ, const Optionen& o, const QString& stempel)
{
    // Takes the previous type's folder off again, or the folders would pile up with each change of
    // type. "C:\Exp\Modul\" with the marker "\Modul\" is cut at 6 + 1 characters to "C:\Exp\". A
    // name without the marker stays as it is.
    if (!z.marke.isEmpty()) {
        const qsizetype i = z.name.indexOf(z.marke);
        if (i >= 0) {
            z.name = z.name.left(i + 1);
            z.marke.clear();
        }
    }
    if (o.proKennung) {
        if (!z.name.isEmpty()) {
            const QString ordner = OrdnerTeil(z.name);
            // "C:\Exp\Modul.kon" gives up its file part and becomes "C:\Exp\Service\" for Service;
            // a name without any folder, such as "Exp", is taken as the folder itself.
            z.name = (ordner.isEmpty() ? z.name + QLatin1Char('\\') : ordner) + typ + QLatin1Char('\\');
        } else {
            z.name = z.ordner + typ + QLatin1Char('\\');
        }
        // Remembered for the next call, which removes exactly this part.
        z.marke = QLatin1Char('\\') + typ + QLatin1Char('\\');
    } else if (!o.sammelDatei) {
        // With neither option the name is built from the export folder and the time; a folder in
        // the current name is not carried over.
        z.name = z.ordner + typ + QStringLiteral(" Export ") + stempel + QStringLiteral(".exp");
    } else if (!z.name.isEmpty()) {
        // The collective file stays in the folder of the current name and changes only its file
        // part.
        z.name = OrdnerTeil(z.name) + typ + QStringLiteral(".kon");
    } else {
        z.name = z.ordner + typ + QStringLiteral(".kon");
    }
    return z.name;
}

QString Zeitstempel()
{
    QString t = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    // Windows allows no ":" in a file name.
    t.replace(QLatin1Char(':'), QLatin1Char(' '));
    return t;
}

QString DateiNameAusEintrag(const QString& text)
{
    // "A/B; Text" becomes "A#B.kon"; without "; " the whole text is used.
    const qsizetype i = text.indexOf(QLatin1String("; "));
    QString name = i >= 0 ? text.left(i) : text;
    // The name comes from the record: it must stay one plain name inside the chosen folder.
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('*')
            || c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>')
            || c == QLatin1Char('|') || c.unicode() < 32)
            c = QLatin1Char('#');
    return name + QStringLiteral(".kon");
}

// "Typ = 'V' order by Nummer" gives "Typ = 'V'" and "Nummer". A text that consists of the sort
// order alone gives an empty condition as first argument, so the sort order keeps its second
// place.
QStringList SuchArgumente(const QString& vorgabe)
{
    if (vorgabe.isEmpty())
        return {};
    const qsizetype i = vorgabe.toUpper().indexOf(QLatin1String("ORDER BY "));
    if (i < 0)
        return {vorgabe};
    // 9 is the length of "ORDER BY ", blank included.
    return {vorgabe.left(i).trimmed(), vorgabe.mid(i + 9).trimmed()};
}

} // namespace objektexport
