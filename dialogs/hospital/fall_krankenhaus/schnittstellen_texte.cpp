// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/fall_krankenhaus/schnittstellen_texte.h"

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace fallkh
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

// The order of the tests matters: the value must be known to be an array before asArray, and to
// have one dimension before its bounds are compared. An array may start at any lower bound.
bool hatElement(const Variant& feld, qint32 i)
{
    return feld.isArray() && feld.asArray().dimensions() == 1 && i >= feld.asArray().lowerBound()
        && i <= feld.asArray().upperBound();
}

// Values without a text form, such as Null, arrays or errors, count as empty and never reach the
// conversion.
QString text(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() || v.isObject() || v.isError())
        return {};
    return platform::automation::toText(v);
}

} // namespace

QString DateiDialogSchlüssel(const QString& dateiTyp)
{
    // Any other type, an empty one included, falls to "DateiKK".
    return dateiTyp == QLatin1String("Datei Krankenhaus") || dateiTyp == QLatin1String("Datei Rehaklinik")
        ? QStringLiteral("DateiKH")
        : QStringLiteral("DateiKK");
}

// The last entry gets its line break too: "a" and "b" become two complete lines, and an empty list
// stays an empty text.
QString SchnittstellenTexte::alsText(const QStringList& eintraege)
{
    QString t;
    for (const QString& e : eintraege)
        t += e + CRLF;
    return t;
}

QString EinheitSeite(const Variant& einheit, const std::function<QString(const Variant&)>& tabelleZuTyp)
{
    if (!hatElement(einheit, 0))
        return {};
    // Seven characters are the length of both keys, so anything following the key in element 0 is
    // ignored.
    const QString art = text(einheit.asArray().at(0)).left(7);
    if (art == QLatin1String("DateiKH") || art == QLatin1String("DateiKK"))
        return art;
    // The table lookup is only for units whose element 0 is empty; an unknown text there means no
    // side at all. The callback may be unset.
    if (!art.isEmpty() || !tabelleZuTyp || !hatElement(einheit, 1))
        return {};
    const QString tabelle = tabelleZuTyp(einheit.asArray().at(1));
    if (tabelle == QLatin1String("DateiInhausPartner"))
        return QStringLiteral("DateiKH");
    if (tabelle == QLatin1String("DateiKommunikationsPartner"))
        return QStringLiteral("DateiKK");
    return {};
}

// Appends to the lists without clearing them, so a second call for the same message would add its
// blocks again.
void SchnittstellenTexteErgänzen(SchnittstellenTexte& texte,
    const Variant& versandEinheiten,
    qint32 nachrichtNummer,
    const std::function<QString(const Variant&)>& tabelleZuTyp)
{
    if (!versandEinheiten.isArray() || versandEinheiten.asArray().dimensions() != 1)
        return;
    const SafeArray& einheiten = versandEinheiten.asArray();
    for (qint32 i = einheiten.lowerBound(); i <= einheiten.upperBound(); ++i) {
        const Variant& einheit = einheiten.at(i);
        const QString seite = EinheitSeite(einheit, tabelleZuTyp);
        // Units without a side or without a line at index 1 are skipped whole, so no separator
        // appears without a block.
        if (seite.isEmpty() || !hatElement(einheit, 7) || !hatElement(einheit.asArray().at(7), 1))
            continue;
        const SafeArray& zeilen = einheit.asArray().at(7).asArray();
        QString block;
        // Lines count from 1; an element 0 is not part of the text. As each line ends with a
        // break, alsText leaves a blank line after the block.
        for (qint32 z = 1; z <= zeilen.upperBound(); ++z)
            block += text(zeilen.at(z)) + CRLF;
        QStringList& ziel = seite == QLatin1String("DateiKH") ? texte.intern : texte.extern_;
        // The separator names the message number, not the overview row that may change.
        ziel << QStringLiteral("----- NachrichtNr:") + QString::number(nachrichtNummer) << block;
    }
}

} // namespace fallkh
