// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/nachricht_text.h"

#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QCryptographicHash>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace framework::message
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Ends each line within a block; two in a row separate blocks. Values have their own line breaks
// masked before they are written, so a real break in the text form is structure and not content.
const QString CRLF = QStringLiteral("\r\n");

// Unset, array and object values all give the empty text. The segment writer leaves empty texts
// out, so an unset element and an empty string look the same in the text form.
QString wertText(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing() || v.isArray() || v.isObject())
        return {};
    return platform::automation::toText(v);
}

// Keeps each value on one line, because the comparison reads the text form back line by line.
QString maskiert(QString wert, bool mitPrüfsumme)
{
    // A value of 3000 characters is still written in full; one of 3001 becomes a placeholder with
    // its length. With the checksum (SHA-256 of the UTF-8 bytes, in upper-case hex), a change that
    // keeps the length still shows up in a comparison.
    if (wert.size() > 3000) {
        QString ersatz = QStringLiteral("[Binärdatei Zeichenanzahl:") + QString::number(wert.size());
        if (mitPrüfsumme)
            ersatz += QStringLiteral(" Checksumme:")
                + QString::fromLatin1(
                    QCryptographicHash::hash(wert.toUtf8(), QCryptographicHash::Sha256).toHex().toUpper());
        return ersatz + QLatin1Char(']');
    }
    // The backslash must go first, or the backslashes put in below would be masked as well. A
    // backslash followed by r in the value thus becomes \?r and stays distinct from a masked
    // carriage return, \r.
    wert.replace(QLatin1Char('\\'), QStringLiteral("\\?"));
    wert.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
    wert.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    wert.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return wert;
}

// A group is marked by a Null or Empty first element, where a plain segment has its structure
// name. An empty array is not a group.
bool istGruppe(const Variant& v)
{
    if (!v.isArray() || v.asArray().size() == 0)
        return false;
    const Variant& erstes = v.asArray().at(v.asArray().lowerBound());
    return erstes.isNull() || erstes.isEmpty();
}

/// Writes one segment as a block and answers its path.
QString segmentSchreiben(
    const Variant& eintrag, const QString& pfad, QMap<QString, int>& zähler, bool prüfsumme, QStringList& blöcke)
{
    const SafeArray& seg = eintrag.asArray();
    const QString tag = ElementText(eintrag, 1);
    // The counter belongs to the tag within one level and is raised before use: the second ABC
    // below "1.XYZ." gets the path "1.XYZ.2.ABC.".
    const QString segPfad = pfad + QString::number(++zähler[tag]) + QLatin1Char('.') + tag + QLatin1Char('.');
    QString block = segPfad + QStringLiteral("1:=[") + ElementText(eintrag, 0) + QLatin1Char(']');
    // Elements 0 (structure name) and 1 (tag) are already in the head line, so values start at
    // position 2. Empty ones are left out but keep their number: after ".2:=" may come ".5:=".
    for (qint32 e = 2; e <= seg.upperBound(); ++e) {
        const QString w = wertText(seg.at(e));
        if (!w.isEmpty())
            block += CRLF + QLatin1Char('.') + QString::number(e) + QStringLiteral(":=") + maskiert(w, prüfsumme);
    }
    blöcke << block;
    return segPfad;
}

/// Writes the segments and groups of one level from index `ab`; a group's dependants form the
/// level below its head segment.
void ebeneSchreiben(const SafeArray& ebene, qint32 ab, const QString& pfad, bool prüfsumme, QStringList& blöcke)
{
    // Each call counts afresh, so the dependants of every head segment are numbered from 1 again.
    QMap<QString, int> zähler;
    for (qint32 i = ab; i <= ebene.upperBound(); ++i) {
        const Variant& eintrag = ebene.at(i);
        if (!eintrag.isArray())
            continue;
        if (istGruppe(eintrag)) {
            const SafeArray& gruppe = eintrag.asArray();
            const qint32 erstes = gruppe.lowerBound() + 1;
            // The head supplies the path for everything below it; a group without one is left out
            // together with its dependants.
            if (erstes > gruppe.upperBound() || !gruppe.at(erstes).isArray())
                continue;
            const QString kopfPfad = segmentSchreiben(gruppe.at(erstes), pfad, zähler, prüfsumme, blöcke);
            ebeneSchreiben(gruppe, erstes + 1, kopfPfad, prüfsumme, blöcke);
            continue;
        }
        segmentSchreiben(eintrag, pfad, zähler, prüfsumme, blöcke);
    }
}

// A text is taken as the name itself; anything else is looked up as a variant, whose name is
// element 1 of the row found.
QString variantenName(const Variant& variante)
{
    if (variante.isString())
        return variante.asString();
    const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(variante);
    return ElementText(zeile, 1);
}

/// Entries of a text form: key (the path, or the header line's key) → values by position.
struct Eintrag
{
    QString schlüssel;
    // Sorted by position, which keeps the output of added entries in ascending order. Position 1
    // holds the value of the entry's first line, for a segment its bracketed structure name.
    QMap<int, QString> werte;
};

QList<Eintrag> einträge(const QString& text)
{
    QList<Eintrag> liste;
    const QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    for (const QString& zeile : zeilen) {
        // Only the first "=" separates key and value; further ones belong to the value.
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        const QString schlüssel = gleich < 0 ? zeile : zeile.left(gleich);
        const QString wert = gleich < 0 ? QStringLiteral("<unbekannt>") : zeile.mid(gleich + 1);
        if (!zeile.startsWith(QLatin1Char('.'))) {
            Eintrag e;
            // "1.ABC.1:" is cut to "1.ABC." and "0.TYP.1:Variante" to "0.TYP.", so that the
            // position can be appended again on output.
            const qsizetype eins = schlüssel.indexOf(QStringLiteral(".1:"));
            e.schlüssel = eins < 0 ? schlüssel : schlüssel.left(eins + 1);
            e.werte.insert(1, wert);
            liste << e;
        } else if (!liste.isEmpty()) {
            // From ".12:" the 2 characters between the dot and the colon are taken, giving 12. A
            // value line ahead of any entry is dropped.
            const int position = schlüssel.mid(1, schlüssel.indexOf(QLatin1Char(':')) - 1).toInt();
            liste.last().werte.insert(position, wert);
        }
    }
    return liste;
}

} // namespace

namespace NachrichtenEditieren
{

QString NachrichtAlsText(const Variant& segmente, const Variant& variante, bool mitPrüfsumme)
{
    QStringList blöcke;
    blöcke << QStringLiteral("0.TYP.1:Variante=") + variantenName(variante);
    // The first element is passed over, like the marker of a group. Anything but a one-dimensional
    // array gives the header line alone.
    if (segmente.isArray() && segmente.asArray().dimensions() == 1)
        ebeneSchreiben(segmente.asArray(), segmente.asArray().lowerBound() + 1, QString(), mitPrüfsumme, blöcke);
    return blöcke.join(CRLF + CRLF);
}

// The name goes in as a text, so no variant lookup takes place. An Empty or Null list gives just
// the header line.
QString ServerFehlerEditieren(const Variant& fehler)
{
    return NachrichtAlsText(fehler, Variant(QStringLiteral("FEHL14")));
}

} // namespace NachrichtenEditieren

namespace NachrichtenAbgleich
{

QString NachrichtenAbgleichen(const QString& alt, const QString& neu, bool, const QString& label)
{
    if (alt == neu)
        return {};
    const QString vor = label.isEmpty() ? QString() : QLatin1Char('[') + label + QStringLiteral("]  ");
    const QList<Eintrag> alte = einträge(alt), neue = einträge(neu);
    QStringList blöcke;
    // A key ending in "." gets the position and ":=", as in "1.ABC.3:=value"; any other key is
    // followed by "=" alone.
    auto zeile = [&vor](const QString& art, const QString& schlüssel, int pos, const QString& wert) {
        const QString trenner = schlüssel.endsWith(QLatin1Char('.')) ? QStringLiteral(":=") : QStringLiteral("=");
        return vor + art + schlüssel + (schlüssel.endsWith(QLatin1Char('.')) ? QString::number(pos) : QString())
            + trenner + wert;
    };
    auto finden = [](const QList<Eintrag>& liste, const QString& s) -> const Eintrag* {
        for (const Eintrag& e : liste)
            if (e.schlüssel == s)
                return &e;
        return nullptr;
    };
    // Entries pair up by key, not by their place in the text. Old entries come first in their own
    // order, then those found only in the new text.
    for (const Eintrag& a : alte) {
        const Eintrag* n = finden(neue, a.schlüssel);
        QStringList block;
        QList<int> positionen = a.werte.keys();
        // Positions present only in the new entry are added, so that values filled in later are
        // reported too.
        if (n)
            for (int p : n->werte.keys())
                if (!positionen.contains(p))
                    positionen << p;
        std::sort(positionen.begin(), positionen.end());
        for (int p : positionen) {
            // A missing position or partner reads as empty, so an entry without a partner comes
            // out as removed, value by value.
            const QString w0 = a.werte.value(p), w1 = n ? n->werte.value(p) : QString();
            if (w0 == w1)
                continue;
            if (w1.isEmpty())
                block << zeile(QStringLiteral("<ENTFERNT>  "), a.schlüssel, p, w0);
            else if (w0.isEmpty())
                block << zeile(QStringLiteral("<HINZUGEFÜGT>  "), a.schlüssel, p, w1);
            else
                block << zeile(QStringLiteral("<GEÄNDERT>  "), a.schlüssel, p, w1) + QStringLiteral("  [VORHER:") + w0
                        + QLatin1Char(']');
        }
        if (!block.isEmpty())
            blöcke << block.join(CRLF);
    }
    for (const Eintrag& n : neue) {
        if (finden(alte, n.schlüssel))
            continue;
        QStringList block;
        for (auto it = n.werte.cbegin(); it != n.werte.cend(); ++it)
            if (!it.value().isEmpty())
                block << zeile(QStringLiteral("<HINZUGEFÜGT>  "), n.schlüssel, it.key(), it.value());
        blöcke << block.join(CRLF);
    }
    return blöcke.join(CRLF + CRLF);
}

QString NachrichtKlarText(const QString& text, const Variant&)
{
    return text;
}

void AbgleichNotieren(
    const QString& label, const QString& alt, const QString& neu, const Variant& variante, qint32 nummer)
{
    if (alt == neu)
        return;
    const QString text = NachrichtKlarText(NachrichtenAbgleichen(alt, neu, true, label), variante);
    // Texts can differ and still compare as equal, for example when only the order of their blocks
    // changed; no note is written then.
    if (!text.isEmpty())
        framework::dialog::kalVORITesDialog::SystemHinweisAnhängen(nummer, text);
}

QString StatusänderungText(const QString& alt, const QString& neu)
{
    namespace D = framework::dialog::kalVORITesDialog;
    return QStringLiteral("Nachrichtenstatus geändert von '") + alt + QLatin1Char(':') + D::NachrichtStatusText(alt)
        + QStringLiteral("' auf '") + neu + QLatin1Char(':') + D::NachrichtStatusText(neu) + QStringLiteral("'.");
}

void StatusänderungNotieren(const QString& alt, const QString& neu, qint32 nummer, const QString& label)
{
    // Without an old status there is no change to report. A new status that is empty is still
    // noted.
    if (alt.isEmpty() || alt == neu)
        return;
    framework::dialog::kalVORITesDialog::SystemHinweisAnhängen(nummer,
        (label.isEmpty() ? QString() : QLatin1Char('[') + label + QStringLiteral("]  "))
            + StatusänderungText(alt, neu));
}

} // namespace NachrichtenAbgleich

} // namespace framework::message
