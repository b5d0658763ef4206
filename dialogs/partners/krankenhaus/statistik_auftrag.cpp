// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/krankenhaus/statistik_auftrag.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"

#include <QDateTime>

namespace krankenhausstatistik
{

namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// An empty text and one that is no date both come back as nothing, so `Parameter` needs a single
// check per period end. Only a conversion that throws is reported to the user; one that merely
// returns false stays silent.
std::optional<Variant> datum(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    Variant aus;
    try {
        // A conversion that succeeds can still leave a value that is not a date, so the type is
        // checked as well.
        if (!K::DatumVersuchen(Variant(text.trimmed()), aus) || !aus.isDate())
            return std::nullopt;
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Datum des Statistikauftrags"));
        return std::nullopt;
    }
    return aus;
}

// 0 means "no usable number": the field came back Null, empty or missing, or its value could not
// be converted. `AuftragEinplanen` stops on 0, so a real service must have another number.
qint32 dienstNummer()
{
    // The read stands outside the try block: an error thrown by the server call goes on to the
    // caller, and only a failed conversion to a number becomes 0.
    const Variant n = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Service")),
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")),
            Variant(QStringLiteral("WHERE Kennung = '") + QString::fromUtf8(Dienst) + QLatin1Char('\''))});
    try {
        return n.isNull() || n.isEmpty() || n.isMissing() ? 0 : platform::automation::toLong(n);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Nummer des Statistikdienstes"));
        return 0;
    }
}

} // namespace

// Position and wording both matter: `Eingabe::typ` indexes this list, and `Parameter` writes the
// chosen text itself into the order.
QStringList Typen()
{
    return {QStringLiteral("<keine Auswahl>"),
        QStringLiteral("Krankenhausstatistik"),
        QStringLiteral("Erhebungsvordruck"),
        QStringLiteral("Patientenbewegung"),
        QStringLiteral("Diagnosestatistik"),
        QStringLiteral("BelegungsTageproArzt")};
}

// For 15 March 2026 this gives "1.3.2026" and "31.12. 2026", the second with a blank before the
// year.
std::pair<QString, QString> StandardZeitraum(const QDate& heute)
{
    return {QStringLiteral("1.") + QString::number(heute.month()) + QLatin1Char('.') + QString::number(heute.year()),
        QStringLiteral("31.12. ") + QString::number(heute.year())};
}

std::optional<SafeArray> Parameter(const Eingabe& e)
{
    const QStringList typen = Typen();
    // Index 0 is the placeholder entry; the upper limit keeps `typen[e.typ]` below inside the
    // list.
    if (e.typ < 1 || e.typ >= typen.size() || e.ik.trimmed().isEmpty())
        return std::nullopt;
    const auto von = datum(e.von);
    const auto bis = datum(e.bis);
    if (!von || !bis)
        return std::nullopt;
    // The CSV box without a file name counts as no CSV output.
    const bool mitCsv = e.csv && !e.csvDatei.isEmpty();
    const bool mitFach = !e.fachabteilung.isEmpty();
    // The upper bound follows the last value given: 4 with neither, 5 with a department, 6 with a
    // CSV file. With a file but no department the array runs from -2 to 6 and position 5 is left
    // unassigned.
    SafeArray p(-2, mitCsv ? 6 : mitFach ? 5 : 4);
    p(-2) = Variant(QString());
    p(-1) = Variant(QStringLiteral("0"));
    p(0) = Variant::null();
    p(1) = Variant(typen[e.typ]);
    // At most the first nine characters go into the order; anything after them is dropped.
    p(2) = Variant(e.ik.left(9));
    p(3) = *von;
    p(4) = *bis;
    if (mitFach)
        p(5) = Variant(e.fachabteilung);
    if (mitCsv)
        p(6) = Variant(e.csvDatei);
    return p;
}

Ergebnis AuftragEinplanen(const Eingabe& e)
{
    // The input is checked before the server is asked, so an incomplete form costs no server call.
    const auto p = Parameter(e);
    if (!p)
        return Ergebnis::NichtsZuTun;
    // An order without a service is reported and nothing is written: no service would ever run it.
    const qint32 dienst = dienstNummer();
    if (dienst == 0) {
        framework::dialog::Meldung(QStringLiteral("Der Service \"") + QString::fromUtf8(Dienst)
                + QStringLiteral(
                    "\" ist im Tessaro Server nicht eingerichtet. Die Statistik kann nicht gedruckt werden."),
            framework::dialog::Knöpfe::Ausrufezeichen);
        return Ergebnis::DienstFehlt;
    }
    // Read once, so the three time fields of the order carry the same moment.
    const Variant jetzt = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    platform::automation::Args a;
    a.name(QStringLiteral("Nummer"), Variant(0), true);
    a.name(QStringLiteral("Status"), Variant(QString()));
    a.name(QStringLiteral("Service"), Variant(dienst));
    a.name(QStringLiteral("Priorität"), Variant(4));
    a.name(QStringLiteral("PlanZeitpunkt"), jetzt);
    a.name(QStringLiteral("Zeitregel"), Variant(QString()));
    a.name(QStringLiteral("ErfaßZeitpunkt"), jetzt);
    a.name(QStringLiteral("TimeOutZeitpunkt"), jetzt);
    a.name(QStringLiteral("TimeOut"), Variant(6000));
    a.name(QStringLiteral("DauerauftragTyp"), Variant(QString()));
    a.name(QStringLiteral("DauerauftragNr"), Variant(0));
    a.name(QStringLiteral("DauerauftragKennung"), Variant(QString()));
    a.name(QStringLiteral("ProzeßId"), Variant(0));
    // The parameters travel nested: the outer array holds Null at 0 and the whole array P at 1,
    // where a reader has to unpack it.
    a.name(QStringLiteral("Parameter"), Variant(SafeArray::of({Variant::null(), Variant(*p)})));
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Auftrag"), Variant(true)),
        QStringLiteral("AuftragSchreiben"),
        platform::automation::InvokeKind::Method,
        a);
    // Reached only when the write did not throw, so the user is not told of an order that failed.
    framework::dialog::Meldung(
        QStringLiteral("Der Auftrag zum Drucken der Statistik wird eingeplant!"), framework::dialog::Knöpfe::NurOK);
    return Ergebnis::Eingeplant;
}

} // namespace krankenhausstatistik
