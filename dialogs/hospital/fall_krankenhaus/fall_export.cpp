// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/fall_krankenhaus/fall_export.h"

#include "framework/base/csv_text.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"

namespace fallkh
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace H = framework::base::HelferVerzeichnisDatei;

namespace
{

// Turns case data into texts: CSV files, the certificate of a stay, and the comparison of two
// messages. For the certificate, LiegedatenLesen first collects the fields from the server
// objects, then LiegebescheinigungText lays them out without any server access. For a CSV file,
// CsvAusgabe::Pfad forms the path and Schreiben writes the rows to it. An unusable file name comes
// back as a message, a failed write is thrown as AutomationError, and a comparison the user
// declines gives an empty text.
const QString CRLF = QStringLiteral("\r\n");

/// A value as text; a date as "dd.mm.yyyy" whatever the locale, the empty date as the empty text.
QString text(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing())
        return {};
    // The date value 0 would otherwise print as 30.12.1899, the day on which OLE dates start
    // counting.
    if (v.isDate())
        return v.asDate() == 0
            ? QString()
            : platform::automation::fromOADate(v.asDate()).date().toString(QStringLiteral("dd.MM.yyyy"));
    return platform::automation::toText(v);
}

Variant felder(const QStringList& namen)
{
    // The missing value takes the first place, so the names follow from the second, in step with
    // felderLesen, which reads the answer from position 1.
    std::vector<Variant> v {Variant::missing()};
    for (const QString& n : namen)
        v.emplace_back(n);
    return Variant(SafeArray::of(std::move(v)));
}

/// FelderLesen's values from position 1; empty texts where the answer has none.
QStringList felderLesen(const ObjectRef& objekt, const QStringList& namen, const QString& bedingung)
{
    const Variant w
        = platform::automation::callMethod(objekt, QStringLiteral("FelderLesen"), {felder(namen), Variant(bedingung)});
    QStringList werte;
    // The result has one entry per name even if the answer is no array or is too short, so callers
    // can rely on the positions.
    for (qsizetype i = 1; i <= namen.size(); ++i)
        werte << (w.isArray() && i <= w.asArray().upperBound(1) ? text(w.asArray().at(qint32(i))) : QString());
    return werte;
}

} // namespace

QString CsvAusgabe::Pfad(const QString& ordner, const QString& name, QString& fehler)
{
    // Cleared first, so that a message from an earlier call does not look like a failure of this
    // one.
    fehler.clear();
    const QString datei = framework::base::CsvText::Dateiname(name);
    if (datei.isEmpty()) {
        fehler = QStringLiteral("Bitte geben Sie einen gültigen Dateinamen an!");
        return {};
    }
    QString o = ordner.trimmed();
    // A folder written with slashes only gets "/", any other gets "\": "/home/x" becomes
    // "/home/x/", "C:\Export" becomes "C:\Export\", and "Export" becomes "Export\". An empty
    // folder adds nothing, and the path is then the file name alone.
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('\\')) && !o.endsWith(QLatin1Char('/')))
        o += o.contains(QLatin1Char('/')) && !o.contains(QLatin1Char('\\')) ? QLatin1Char('/') : QLatin1Char('\\');
    return o + datei + QStringLiteral(".csv");
}

void CsvAusgabe::Schreiben(const QString& pfad, const QList<QStringList>& zeilen)
{
    // A path without a folder part skips the creation; a missing folder is created before the file
    // is written.
    const QString ordner = H::VerzeichnisAusPfad(pfad);
    if (!ordner.isEmpty() && !H::IstVerzeichnis(ordner))
        H::VerzeichnisAnlegen(ordner);
    QString text;
    for (const QStringList& zeile : zeilen) {
        QStringList zellen;
        zellen.reserve(zeile.size());
        // Each cell is taken as a copy because remove() changes it in place and `zeilen` is const.
        // A cell "A;B" is written as "AB".
        for (QString zelle : zeile)
            zellen << zelle.remove(QLatin1Char(';'));
        text += framework::base::CsvText::Zeile(zellen) + QStringLiteral("\r\n");
    }
    // Written whole through a temporary file, as UTF-8 with a byte-order mark like every list for
    // a spreadsheet: a full or read-only folder leaves an earlier export as it was, and the
    // failure is reported instead of the file opened half written.
    QString fehler;
    if (!framework::base::DateiAusgabe::TabelleErsetzen(platform::os::nativePath(pfad), text, &fehler))
        throw AutomationError(-90000, fehler);
}

QString LiegebescheinigungText(const Liegedaten& d)
{
    const QString tab = QStringLiteral("\t");
    QString geboren;
    // Counts on the form "yyyymmdd": "19500317" becomes "17.03.1950". Without a birth date the
    // name line simply ends after the first name and a space.
    if (!d.geburtsdatum.isEmpty())
        geboren = d.geburtsdatum.right(2) + QLatin1Char('.') + d.geburtsdatum.mid(4, 2) + QLatin1Char('.')
            + d.geburtsdatum.left(4);
    // The empty lines and the leading tabs are the layout of the letter, so removing one moves
    // everything below it.
    const QStringList zeilen {QString(),
        QString(),
        QString(),
        tab + d.krankenhaus,
        tab + d.straße,
        tab + d.plz + QLatin1Char(' ') + d.ort,
        tab,
        QString(),
        QString(),
        QString(),
        tab + QStringLiteral("Hier mit bestätigen wird, dass"),
        tab + d.name + QStringLiteral(", ") + d.vorname + QLatin1Char(' ') + geboren,
        tab + QStringLiteral("vom ") + d.aufnahme + QStringLiteral(" bis zum ") + d.entlassung,
        tab + QStringLiteral("zum Zweck der Organspende in unserm Haus lag.")};
    // join puts line ends only between the lines; the added one closes the last line.
    return zeilen.join(CRLF) + CRLF;
}

Liegedaten LiegedatenLesen(const ObjectRef& oFallKH, const ObjectRef& oFallKK, const QString& ik, qint32 fallNummer)
{
    Liegedaten d;
    const ObjectRef krankenhaus = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"), Variant(true));
    const QStringList kh = felderLesen(krankenhaus,
        {QStringLiteral("Name"), QStringLiteral("Straße"), QStringLiteral("PLZ"), QStringLiteral("Ort")},
        QStringLiteral("WHERE IK = ") + D::SQLText(ik));
    // The positions follow the order of the names requested above, so a change to that list has to
    // be made here as well.
    d.krankenhaus = kh.value(0);
    d.straße = kh.value(1);
    d.plz = kh.value(2);
    d.ort = kh.value(3);
    const QStringList fall = felderLesen(oFallKH,
        {QStringLiteral("Name"),
            QStringLiteral("Vorname"),
            QStringLiteral("Geburtsdatum"),
            QStringLiteral("AufnahmeDatum"),
            QStringLiteral("EntlaßDatum")},
        QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fallNummer));
    d.name = fall.value(0);
    d.vorname = fall.value(1);
    // Trimmed because LiegebescheinigungText tests it for emptiness and cuts it by position; a
    // value of blanks alone then counts as no birth date.
    d.geburtsdatum = fall.value(2).trimmed();
    d.aufnahme = fall.value(3);
    d.entlassung = fall.value(4);
    // Without a discharge date in the hospital case, the expected one from the insurer case with
    // the same case number takes its place. It may be empty too.
    if (d.entlassung.isEmpty())
        d.entlassung = text(platform::automation::callMethod(oFallKK,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("VoraussichtlichesEntlaßDatum")),
                Variant(QStringLiteral("WHERE FallNr = ") + D::SQLZahl(fallNummer))}));
    return d;
}

QString NachrichtenAbgleichText(const ObjectRef& oNachricht,
    qint32 nummer1,
    qint32 nummer2,
    int erste,
    int zweite,
    const std::function<bool(const QString&)>& fortfahren)
{
    namespace A = framework::message::NachrichtenAbgleich;
    // The call fills its arguments in place, and the results are read back by position: 0 is the
    // number, 1 the variant, 2 the segments. Another order of the names would mix them up.
    const auto lesen = [&oNachricht](qint32 nummer) {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer), true)
            .name(QStringLiteral("NachrichtenTypVariante"), Variant(), true)
            .name(QStringLiteral("Segmente"), Variant(), true);
        platform::automation::invoke(
            oNachricht, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, a);
        return std::pair {a.named[1].value, a.named[2].value};
    };
    const auto [variante1, segmente1] = lesen(nummer1);
    const auto [variante2, segmente2] = lesen(nummer2);
    const auto variantenName = [](const Variant& v) {
        // Gives an empty name when the table has no row for the variant, so two unknown variants
        // count as equal below.
        const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(v);
        return zeile.isArray() && zeile.asArray().upperBound(1) >= 1 ? text(zeile.asArray().at(1)) : QString();
    };
    const QString name1 = variantenName(variante1), name2 = variantenName(variante2);
    // The question is asked only when the names differ; variants with different numbers but the
    // same name are compared without it. An empty result therefore means that `fortfahren`
    // returned false.
    if (name1 != name2
        && !fortfahren(QStringLiteral("Abweichender Nachrichtentyp!") + CRLF + CRLF + QStringLiteral("Nr:")
            + QString::number(erste) + QStringLiteral(" - ") + name1 + CRLF + QStringLiteral("Nr:")
            + QString::number(zweite) + QStringLiteral(" - ") + name2 + CRLF + CRLF + QStringLiteral("Fortfahren?")))
        return {};
    const QString text1
        = framework::message::NachrichtenEditieren::NachrichtAlsText(segmente1, variante1, Variant(true));
    const QString text2
        = framework::message::NachrichtenEditieren::NachrichtAlsText(segmente2, variante2, Variant(true));
    // The same two texts are compared twice: the call with the extra true supplies the
    // "Abweichung" part, the one without it the "Nachricht" part. Both are laid out by the second
    // message's variant, even after the user has accepted differing types.
    const QString abweichung = A::NachrichtKlarText(A::NachrichtenAbgleichen(text1, text2, Variant(true)), variante2);
    const QString nachricht = A::NachrichtKlarText(A::NachrichtenAbgleichen(text1, text2), variante2);
    return QStringLiteral("======  Abweichung  ======") + CRLF + CRLF + abweichung + CRLF + CRLF
        + QStringLiteral("======  Nachricht  ======") + CRLF + CRLF + nachricht;
}

} // namespace fallkh
