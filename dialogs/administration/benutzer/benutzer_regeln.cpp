// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/benutzer/benutzer_regeln.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QRegularExpression>

#include <algorithm>

namespace benutzer
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;

bool MandantEnthalten(const QString& berechtigung, qint32 nummer)
{
    return platform::automation::MandantenRechtLesen(berechtigung).nennt(nummer);
}

bool AlleMandanten(const QString& berechtigung)
{
    return platform::automation::MandantenRechtLesen(berechtigung).alle;
}

QString MandantenText(bool alle, const QStringList& nummern)
{
    QString t = alle ? QStringLiteral(">ALL") : QString();
    for (const QString& n : nummern)
        if (!n.trimmed().isEmpty())
            t += QLatin1Char('>') + n.trimmed();
    return t;
}

bool HatMandant(const QString& berechtigung, qint32 nummer)
{
    return platform::automation::MandantenRechtLesen(berechtigung).erlaubt(nummer);
}

QList<qint32> Ziffernfolgen(const QString& text)
{
    const std::vector<qint32> nummern = platform::automation::MandantenRechtLesen(text).nummern;
    return QList<qint32>(nummern.begin(), nummern.end());
}

namespace
{

/// Contains, begins with or ends with the text, on one field.
QString dreiFormen(const QString& feld, const QString& text)
{
    const QString t = text.trimmed();
    const QString p = QStringLiteral("%");
    return QLatin1Char('(') + feld + QStringLiteral(" LIKE ") + D::SQLLikeMuster(t, p, p) + QStringLiteral(" OR ")
        + feld + QStringLiteral(" LIKE ") + D::SQLLikeMuster(t, {}, p) + QStringLiteral(" OR ") + feld
        + QStringLiteral(" LIKE ") + D::SQLLikeMuster(t, p) + QLatin1Char(')');
}

} // namespace

QString Suchbedingung(const QString& kennung, const QString& name, const QString& vorname, const QString& mandantTeil)
{
    QStringList teile;
    QString k = kennung;
    k.remove(QLatin1Char('%')).remove(QLatin1Char('\''));
    if (!k.trimmed().isEmpty())
        teile << dreiFormen(QStringLiteral("Kennung"), k);
    if (!name.isEmpty())
        teile << dreiFormen(QStringLiteral("Name"), name);
    if (!vorname.isEmpty())
        teile << dreiFormen(QStringLiteral("Vorname"), vorname);
    if (!mandantTeil.isEmpty())
        teile << mandantTeil;
    return teile.join(QStringLiteral(" AND "));
}

Variant VorsystemPaar(qint32 nummer, const QString& kennung)
{
    return SafeArray::of({Variant::null(), Variant(nummer), Variant(kennung)});
}

Variant VorsystemZuordnung(bool alle, const std::vector<std::pair<qint32, QString>>& markiert)
{
    std::vector<Variant> paare;
    if (alle)
        paare.push_back(VorsystemPaar(0, QString()));
    else
        for (const auto& [zeile, kennung] : markiert)
            paare.push_back(VorsystemPaar(zeile, kennung));
    if (paare.empty())
        paare.push_back(VorsystemPaar(-1, QString()));
    SafeArray a(0, qint32(paare.size()));
    for (size_t i = 0; i < paare.size(); ++i)
        a(qint32(i + 1)) = paare[i];
    return a;
}

Variant ModulZuordnung(QStringList kennungen)
{
    std::stable_sort(kennungen.begin(), kennungen.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    SafeArray a(0, qint32(kennungen.size()));
    a(0) = Variant::null();
    for (qsizetype i = 0; i < kennungen.size(); ++i)
        a(qint32(i + 1)) = Variant(kennungen[i]);
    return a;
}

QString KennwortFehler(bool anlegen, const QString& kennwort, const QString& bestätigung)
{
    if (anlegen && kennwort.trimmed().isEmpty())
        return QStringLiteral("Das Kennwort muß gefüllt sein!");
    // Compared exactly: entries that differed only in letter case used to pass here and were
    // then saved with an empty password.
    if (kennwort.trimmed() != bestätigung.trimmed())
        return QStringLiteral("Das Kennwort muß gleich der Bestätigung sein!");
    return {};
}

int GültigkeitLesen(const Variant& gültigBis, qint32 tage, const QDateTime& jetzt)
{
    const double datum = gültigBis.isDate() ? gültigBis.asDate() : 0.0;
    if (datum <= 0.0 || tage == 0)
        return 0;
    return datum <= platform::automation::toOADate(jetzt) ? 1 : 2;
}

Variant GültigkeitSchreiben(int eintrag, qint32 tage, const QDateTime& jetzt)
{
    const Variant nun = Variant::date(platform::automation::toOADate(jetzt));
    switch (eintrag) {
    case 1:
        return nun;
    case 2:
        return framework::base::kalVORITesKonvertierung::DatumAddieren(QStringLiteral("d"), double(tage), nun);
    default:
        return Variant::date(0.0);
    }
}

Variant HinweisZeilen(const QString& text)
{
    return feldwert::textZeilen(text);
}

QString HinweisText(const Variant& zeilen)
{
    if (!zeilen.isArray())
        return {};
    const SafeArray& a = zeilen.asArray();
    QStringList t;
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        t << (a.at(i).isNull() || a.at(i).isEmpty() ? QString() : platform::automation::toText(a.at(i)));
    return t.join(QStringLiteral("\r\n"));
}

bool HatHinweis(const Variant& zeilen)
{
    return zeilen.isArray() && zeilen.asArray().upperBound() >= 1;
}

QString ModulTypText(const QString& code)
{
    const QString c = code.toUpper();
    if (c == QLatin1String("D"))
        return QStringLiteral("Daten");
    if (c == QLatin1String("K"))
        return QStringLiteral("Konfiguration");
    if (c == QLatin1String("C"))
        return QStringLiteral("CoCoNet");
    if (c == QLatin1String("S"))
        return QStringLiteral("TolvGate");
    if (c == QLatin1String("X"))
        return QStringLiteral("sonstige");
    return {};
}

const std::vector<Bereich>& Bereiche()
{
    static const std::vector<Bereich> b {{"Benutzer", "Benutzer"},
        {"Krankenhaus", "Krankenhäuser"},
        {"Krankenkasse", "Krankenkassen"},
        {"Katalog", "Kataloge"},
        {"Termin", "Termine"},
        {"Service", "Services"},
        {"Nachricht", "Nachrichten"},
        {"Verfahren", "Verfahren"},
        {"Protokoll", "Protokoll"}};
    return b;
}

quint8 Stufe(bool lesen, bool verändern)
{
    return verändern ? 2 : lesen ? 1 : 0;
}

} // namespace benutzer
