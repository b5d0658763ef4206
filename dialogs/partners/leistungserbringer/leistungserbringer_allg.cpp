// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/leistungserbringer/leistungserbringer_allg.h"

#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

namespace LeistungserbringerAllg
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Turns the codes and numbers of a provider record into readable German text. The kinds of billing
// and the special tariffs are resolved from rules held here, while billing codes and tariff areas
// go through KatalogText to the server. Whichever way a text is found, form decides how code and
// text are put together, and an empty text is what marks a code as unknown. The values read from
// the server pass through text, which turns blank or unconvertible values into an empty string, so
// a failed conversion is reported once and then looks like a missing entry.
QString text(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray())
        return {};
    try {
        return platform::automation::toText(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Leistungserbringerwert als Text"));
        return {};
    }
}

// An empty bekannt is the one sign of an unknown code, so callers must not pass an empty text for
// a code they do know. For code "1" with text "A" the result is "A" with nurText and "1;  A"
// without it.
QString form(const QString& code, const QString& bekannt, bool nurText, const char* unbekannt)
{
    // The message is shown only in this branch; without nurText an unknown code comes back bare,
    // so the user still sees what the record holds. The literals carry umlauts elsewhere in this
    // unit, hence the UTF-8 conversion.
    if (nurText)
        return bekannt.isEmpty() ? QString::fromUtf8(unbekannt) : bekannt;
    return bekannt.isEmpty() ? code : code + QStringLiteral(";  ") + bekannt;
}

// Reads one field of one record: klasse names the server object, bedingung is a complete WHERE
// clause. A new server object is made for each call, so no state is carried from one read to the
// next.
QString feldLesen(const QString& klasse, const QString& feld, const QString& bedingung)
{
    const platform::automation::ObjectRef o = D::ServerObjektErzeugen(klasse);
    return text(platform::automation::callMethod(o, QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)}));
}

} // namespace

// The comparison is exact and takes no account of blanks or leading zeros: "5" finds its text,
// "05" and "4" do not. For "4" the caller gets "4" back, or the message with nurText.
QString RechnungsArtText(const QString& code, bool nurText)
{
    static const std::pair<const char*, const char*> arten[]
        = {{"0", "Rechnung bereits bezahlt (z.B. durch eine Clearingstelle)"},
            {"1", "Abrechnung von Leistungserbringer und Zahlung an IK Leistungserbringer"},
            {"2", "Abrechnung über Abrechnungsstelle und Zahlung an IK Leistungserbringer"},
            {"3", "Abrechnung über Abrechnungsstelle und Zahlung an IK Abrechnungsstelle"},
            {"5", "Abrechnung von Leistungserbringer und Zahlung an IK Leistungserbringer (incl. Zahlungsatz)"},
            {"6", "Abrechnung über Abrechnungsstelle und Zahlung an IK Leistungserbringer (incl. Zahlungsatz)"},
            {"7", "Abrechnung über Abrechnungsstelle und Zahlung an IK Abrechnungsstelle (incl. Zahlungsatz)"}};
    QString bekannt;
    for (const auto& [c, t] : arten)
        if (code == QLatin1String(c))
            bekannt = QString::fromUtf8(t);
    return form(code, bekannt, nurText, "Rechnungsart unbekannt!");
}

// The catalogue is asked before form looks at nurText, so each call costs up to two server reads,
// also for an empty code. Callers that fill long lists pay this per row.
QString AbrechnungsCodeText(const QString& code, bool nurText)
{
    return form(
        code, KatalogText(QStringLiteral("KTS_302_ABRECHNUNGSCODE"), code), nurText, "Abrechnungscode unbekannt!");
}

QString TarifbereichText(const QString& code, bool nurText)
{
    return form(code, KatalogText(QStringLiteral("KTS_302_TARIFBEREICH"), code), nurText, "Tarifbereich unbekannt!");
}

// Three cases share one result variable: the two fixed codes are tested first, because "000" and
// "099" lie below the range of the special agreements and would otherwise count as unknown.
QString SondertarifText(const QString& code, bool nurText)
{
    QString bekannt;
    if (code == QLatin1String("000"))
        bekannt = QStringLiteral("ohne Besonderheiten");
    else if (code == QLatin1String("099"))
        bekannt = QStringLiteral("Leistung ohne Vertragspreis und daher Abrechnung nach genehmigtem Kostenvoranschlag");
    else {
        // Special agreements are the three-digit codes 100 to 999 by value; a text comparison
        // also let "5" or "1000" pass.
        bool zahl = false;
        const int wert = code.toInt(&zahl);
        // Length and digits are checked on the text and the range on the number. "150" passes with
        // the value 150; "050" has three digits but the value 50 and stays unknown; "1a0" fails on
        // its letter.
        const bool ziffern = code.size() == 3 && std::all_of(code.begin(), code.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (ziffern && zahl && wert >= 100 && wert <= 999)
            bekannt = QStringLiteral("Sondertarifvereinbarungen zwischen Leistungserbringer(n) und Kostenträger(n)");
    }
    return form(code, bekannt, nurText, "Sondertarif unbekannt!");
}

// Works in two steps, because the entries refer to their catalogue by number and not by name: the
// first read turns the name into the number, the second finds the entry by number and key.
QString KatalogText(const QString& katalog, const QString& schlüssel)
{
    const QString nummer = feldLesen(QStringLiteral("KatalogDefinition"),
        QStringLiteral("Nummer"),
        QStringLiteral("WHERE Kennung = ") + D::SQLText(katalog));
    bool ok = false;
    const qint32 n = nummer.toInt(&ok);
    // An empty answer does not convert, so a catalogue that was not found ends here without the
    // second read. The number 0 is treated in the same way.
    if (!ok || n == 0)
        return {};
    return feldLesen(QStringLiteral("KatalogEintrag"),
        QStringLiteral("Bezeichnung"),
        QStringLiteral("WHERE KatalogNummer = ") + QString::number(n) + QStringLiteral(" AND Schlüssel = ")
            + D::SQLText(schlüssel));
}

// Reads the three columns in one call and builds the parts first, then the full line from them.
// Callers can rely on elements 0 and 1 being filled, whatever the server answers.
std::array<QString, 3> KrankenhausBeschreibung(qint32 nummer)
{
    std::array<QString, 3> b;
    const platform::automation::ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
    // The field list starts with a missing value in element 0, so the names stand at 1 to 3. The
    // answer is read with the same numbering: 1 is IK, 2 is Name, 3 is Ort.
    const Variant t = platform::automation::callMethod(o,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(),
             Variant(QStringLiteral("IK")),
             Variant(QStringLiteral("Name")),
             Variant(QStringLiteral("Ort"))})),
            Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))});
    if (t.isArray()) {
        const SafeArray& a = t.asArray();
        QString ik, name, ort;
        // The answer is accepted in two shapes: a table with row and column, or a list whose
        // element 1 is itself the row. The bounds are tested before the access; an answer of
        // another shape leaves the three texts empty and ends in the fallback below.
        if (a.dimensions() == 2 && a.upperBound(1) >= 1 && a.upperBound(2) >= 3) {
            ik = text(a.at(1, 1)), name = text(a.at(1, 2)), ort = text(a.at(1, 3));
        } else if (a.dimensions() == 1 && a.upperBound() >= 1 && a.at(1).isArray()
            && a.at(1).asArray().upperBound() >= 3) {
            const SafeArray& z = a.at(1).asArray();
            ik = text(z.at(1)), name = text(z.at(2)), ort = text(z.at(3));
        }
        // The IK decides whether the hospital counts as found; a name without an IK is dropped.
        // Element 2 has to be set before element 0, which is built from it.
        if (!ik.isEmpty()) {
            b[1] = ik;
            b[2] = name + QStringLiteral(", ") + ort;
            b[0] = ik + QStringLiteral(";  ") + b[2];
        }
    }
    // Number 7 without a usable record gives "7", "7" and an empty element 2, so a list still
    // shows which hospital was meant.
    if (b[1].isEmpty()) {
        b[0] = b[1] = QString::number(nummer);
        b[2].clear();
    }
    return b;
}

} // namespace LeistungserbringerAllg
