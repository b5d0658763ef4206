// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QAction>

#include <vector>

namespace fallwerkzeuge
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;

// Builds the conditions and lists sent to the server's read methods and turns the Variant rows
// that come back into texts, numbers and lists of numbers. Arrays built for the server start with
// a Missing, so their payload begins at index 1, as do the rows read through element and
// obergrenze. The functions keep no state between calls. A failed server call leaves datensätze
// and feldLesen as an AutomationError for the caller to catch, while zahl and DatumAusEingabe
// report a failed conversion themselves and go on with 0 or no value.
Variant feldListe(const QStringList& namen)
{
    std::vector<Variant> v {Variant::missing()};
    for (const QString& n : namen)
        v.emplace_back(n);
    return Variant(SafeArray::of(std::move(v)));
}

// The bounds are tested before at(), so nested calls such as element(element(zeilen, i), 1) need
// no checks of their own when a row or column is absent.
Variant element(const Variant& v, qint32 i)
{
    if (!v.isArray())
        return {};
    const SafeArray& a = v.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

// With 0 for a value that is no array, a loop from 1 to this bound does not run at all.
qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

QString text(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray())
        return {};
    // The time is part of the text: midnight on 5 March 2024 gives "05.03.2024 00:00:00". A caller
    // that wants the day alone has to format the date itself, as FälleErmitteln does.
    if (v.isDate())
        return platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    return platform::automation::toText(v);
}

qint32 zahl(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray())
        return 0;
    if (v.isNumeric())
        return qint32(platform::automation::toLong(v));
    // Values that are not numeric take the way through their text. If a conversion throws, the
    // failure is reported and the result is 0, which the caller cannot tell from a real 0.
    try {
        return qint32(platform::automation::toLong(
            framework::base::kalVORITesKonvertierung::ZahlAusText(platform::automation::toText(v))));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Fallwert als Zahl"));
        return 0;
    }
}

// The condition is passed on unchanged, including its WHERE and ORDER BY, so the caller has to
// quote the texts in it, for example with SQLText.
Variant datensätze(const ObjectRef& objekt, const QStringList& felder, const QString& bedingung)
{
    return platform::automation::callMethod(
        objekt, QStringLiteral("RecordSetLesen"), {feldListe(felder), Variant(bedingung)});
}

Variant feldLesen(const ObjectRef& objekt, const QString& feld, const QString& bedingung)
{
    return platform::automation::callMethod(objekt, QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)});
}

// The numbers 3 and 17 give "IN (3, 17)".
QString InListe(const QList<qint32>& nummern)
{
    QStringList l;
    for (qint32 n : nummern)
        l << QString::number(n);
    return QStringLiteral("IN (") + (l.isEmpty() ? QStringLiteral("0") : l.join(QStringLiteral(", ")))
        + QLatin1Char(')');
}

QString SQLListe(const QStringList& werte, bool inAnführung)
{
    QStringList l;
    for (const QString& w : werte) {
        if (inAnführung) {
            l << D::SQLText(w);
            continue;
        }
        // A number is written anew from its parsed value, so the given text itself does not get
        // into the SQL: "12", " 7 " and "x" give "(12, 7)".
        bool ok = false;
        const qlonglong n = w.trimmed().toLongLong(&ok);
        if (ok)
            l << QString::number(n);
    }
    return l.isEmpty() ? QString() : QLatin1Char('(') + l.join(QStringLiteral(", ")) + QLatin1Char(')');
}

qint32 VarianteNummer(const QString& name)
{
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("NachrichtenTypVariante"));
    return zahl(feldLesen(o, QStringLiteral("Nummer"), QStringLiteral("WHERE Name = ") + D::SQLText(name)));
}

// Takes two reads: the first finds the number of the type by its short type among those with
// GesetzesVorlage = 1, the second collects the variants that point to it.
QList<qint32> VariantenDesTyps(const char* kurztyp)
{
    const qint32 t = zahl(feldLesen(D::ServerObjektErzeugen(QStringLiteral("NachrichtenTyp")),
        QStringLiteral("Nummer"),
        QStringLiteral("WHERE GesetzesVorlage = 1 AND Kurztyp = ") + D::SQLText(QString::fromUtf8(kurztyp))));
    if (t <= 0)
        return {};
    return Nummern(datensätze(D::ServerObjektErzeugen(QStringLiteral("NachrichtenTypVariante")),
        {QStringLiteral("Nummer")},
        QStringLiteral("WHERE NachrichtenTyp = ") + QString::number(t)));
}

Variant Übersichtsspalten(std::initializer_list<std::pair<const char*, const char*>> paare)
{
    std::vector<Variant> s {Variant::missing()};
    // The inner pairs carry no Missing in front, unlike the outer list.
    for (const auto& [quelle, feld] : paare)
        s.emplace_back(SafeArray::of({Variant(QString::fromUtf8(quelle)), Variant(QString::fromUtf8(feld))}));
    return Variant(SafeArray::of(std::move(s)));
}

Variant Nachrichtenauswahl(const QList<qint32>& nummern)
{
    std::vector<Variant> v {Variant::missing()};
    for (qint32 n : nummern)
        v.emplace_back(n);
    return Variant(SafeArray::of(std::move(v)));
}

// Keeps one entry per row in the order of the rows; a value that zahl cannot read stays in the
// list as 0.
QList<qint32> Nummern(const Variant& zeilen)
{
    QList<qint32> n;
    for (qint32 i = 1; i <= obergrenze(zeilen); ++i)
        n << zahl(element(element(zeilen, i), 1));
    return n;
}

std::optional<double> DatumAusEingabe(const QString& text)
{
    namespace K = framework::base::kalVORITesKonvertierung;
    const QString t = text.trimmed();
    // Blank text and text that is no date end here without a report; the catch below is for text
    // that passes this test and still fails to convert.
    if (t.isEmpty() || !K::IstDatum(Variant(t)))
        return std::nullopt;
    try {
        return K::DatumAusWert(Variant(t)).asDate();
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Fallwert als Datum"));
        return std::nullopt;
    }
}

void FehlerMelden(const QString& modul, const platform::automation::AutomationError& fehler)
{
    const QString crlf = QStringLiteral("\r\n");
    framework::dialog::Meldung(QStringLiteral("Modul:\t") + modul + crlf + QStringLiteral("Fehler:\t")
            + QString::number(fehler.number()) + crlf + QLatin1Char('\t') + fehler.description(),
        framework::dialog::Knöpfe::Kritisch);
}

bool EinstellungSpeichernÜbernehmen(QAction* eintrag, const Variant& wert)
{
    if (!wert.isArray() || obergrenze(wert) < 1) {
        eintrag->setEnabled(false);
        return false;
    }
    const Variant an = element(wert, 1);
    // A user without saved settings gets two empty texts: they keep the check mark as it is.
    if (!an.isEmpty() && !an.isNull() && !(an.isString() && an.asString().trimmed().isEmpty()))
        eintrag->setChecked(platform::automation::toBoolean(an));
    // True says only that there was an element 1, even if it was blank and the check mark was not
    // touched.
    return true;
}

} // namespace fallwerkzeuge
