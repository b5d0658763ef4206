// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/dav/dav_regeln.h"

#include "dialogs/partners/common/partner_datensatz.h"
#include "framework/base/konvertierung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QRegularExpression>
#include <QSet>

namespace dav
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace K = framework::base::kalVORITesKonvertierung;

// An "N" anywhere splits the parameter, so "DAVN12345" gives Kennung = "12345". A parameter
// without a capital "N" is taken as a whole.
QString StartBedingung(const QString& parameter)
{
    // frmDialog tests the same length for D::StartParameter, in Form_Load and in
    // ObjektInitialisieren. The bounds have to change together.
    if (parameter.size() < 4)
        return {};
    const qsizetype n = parameter.indexOf(QLatin1Char('N'));
    const QString kennung = (n >= 0 ? parameter.mid(n + 1) : parameter).trimmed();
    // Only an identification from the parameter enters the search.
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9_.\\-]{1,9}$"));
    // The pattern is anchored at both ends: nine digits pass, while a tenth character, a space or
    // a quote mark gives no condition. That keeps the quoted text below closed.
    if (!muster.match(kennung).hasMatch())
        return {};
    return QStringLiteral("Kennung = \"") + kennung + QLatin1Char('"');
}

// The position in this list is the code that SecurityTypIndex returns and SecurityTypWert takes. A
// new entry has to go into all three at the same place.
const QStringList& SecurityTypTexte()
{
    static const QStringList t {QStringLiteral("PEM"),
        QStringLiteral("PKCS#7 (SHA-1)"),
        QStringLiteral("SECON2.0 (SHA-256)"),
        QStringLiteral("Automatisch (DEFAULT)"),
        QStringLiteral("Fremdsystem (EXTERN)")};
    return t;
}

int SecurityTypIndex(const QString& gespeichert)
{
    const QString t = gespeichert.trimmed().toUpper();
    if (t == QLatin1String("PEM"))
        return 0;
    if (t == QLatin1String("PKCS#7"))
        return 1;
    if (t == QLatin1String("SECON2.0"))
        return 2;
    if (t == QLatin1String("EXTERN"))
        return 4;
    // "DEFAULT" and the empty text end here too.
    return 3;
}

// An index outside 0 to 4, such as -1 for no selection, is stored as "DEFAULT".
QString SecurityTypWert(int index)
{
    static const char* const werte[] = {"PEM", "PKCS#7", "SECON2.0", "DEFAULT", "EXTERN"};
    return QString::fromLatin1(werte[index >= 0 && index < 5 ? index : 3]);
}

Variant NotizZeilen(const QString& text)
{
    return partnerform::NotizZeilen(text);
}

// With "Tag + 1" the count is read from " 1" and the result lies one day before the last time. The
// count can have two digits at most.
QString ProtokollVonDatum(const Variant& letzter, const QString& regel)
{
    if (!K::IstDatum(letzter))
        return {};
    const bool tage = regel.toUpper().contains(QLatin1String("TAG"));
    // When the last two characters are no number the step is 0, and the result is the last time
    // itself.
    const double schritte = K::ZahlAusText(regel.right(2)).isNumeric()
        ? platform::automation::toDouble(K::ZahlAusText(regel.right(2)))
        : 0.0;
    const Variant von = K::DatumAddieren(
        tage ? QStringLiteral("d") : QStringLiteral("h"), -qint32(schritte), K::DatumAusWert(letzter));
    return platform::automation::fromOADate(von.asDate()).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// The name is used three times in frmDialog: as the text of the filter list, as the key for
// dbGesetzesVorlage and to find the partner field again. The texts hold "§" and have to be read as
// UTF-8.
const std::vector<Verfahren>& FilterVerfahren()
{
    static const std::vector<Verfahren> v {{"§301 Abs 1 SGB V", "DAV"},
        {"PKV 301", "DAVPKV"},
        {"§301 Abs 4 SGB V XML", "DAV3014XML"},
        {"§301 Abs 4 SGB V", "DAV3014"},
        {"§302 SGB V", "DAV302"},
        {"§105 SGB XI", "DAV105"},
        {"Statistik BPflV", "DAVL4L5"},
        {"§295 SGB V", "DAV295"},
        {"§300 SGB V", "DAV300"},
        {"§21 KHEntgG", "DAV21"},
        {"DALE-UV", "DAVDALE"},
        {"§137 SGB V", "DAVQS"},
        {"LDT", "DAVLDT"},
        {"EDIKUR", "DAVEDIKUR"},
        {"ASV_TA2a", "DAVASV"},
        {"DICM", "DAVDICM"}};
    return v;
}

// The condition refers to DAV.Nummer of the surrounding query, so it fits only a search over DAV.
// The field name enters the SQL unquoted and has to be a column name, as in FilterVerfahren.
QString FilterBedingung(const QString& f)
{
    return QStringLiteral("EXISTS(SELECT * FROM Kommunikationspartner KP WHERE KP.") + f
        + QStringLiteral(" = DAV.Nummer AND KP.") + f + QStringLiteral(" >0)");
}

const QStringList& FTIPKennungen()
{
    // Each partial text ends with a blank so that the numbers at the seams stay apart when they
    // are split.
    static const QStringList k = QStringLiteral("102109128 104027544 104593982 109900019 109905003 104593993 102193212 "
                                                "102193234 109989162 590533311 100295017 100696023 102110939 102114819 "
                                                "103119199 103411401 104212516 105810615 106198626 107299005 107310373 "
                                                "108018007 108310400 109319309")
                                     .split(QLatin1Char(' '));
    return k;
}

QString FTIPListe()
{
    QStringList teile;
    for (const QString& k : FTIPKennungen())
        teile << QLatin1Char('\'') + k + QLatin1Char('\'');
    return QStringLiteral("IN (") + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
}

Verteilerprüfung VerteilerPrüfen(qint32 bearbeitet,
    qint32 gewählt,
    qint32 anzahlOffices,
    const std::function<std::optional<qint32>(qint32)>& nächster)
{
    // The walk starts at the edited office, so that A -> B -> A is refused.
    QSet<qint32> besucht;
    if (bearbeitet != 0)
        besucht.insert(bearbeitet);
    qint32 aktuell = gewählt;
    // With office 1 edited and 2 chosen, step 0 visits 2; if its distributor is 1, step 1 finds 1
    // already visited and reports the loop. A choice of 0 never enters the walk and is valid.
    for (qint32 schritt = 0; aktuell != 0; ++schritt) {
        if (besucht.contains(aktuell))
            return Verteilerprüfung::Endlosschleife;
        // Repeated offices have returned above, so this bound is met only when the walk finds more
        // different numbers than were counted. With 2 offices, steps 0 to 2 pass and step 3 stops.
        if (schritt > anzahlOffices)
            return Verteilerprüfung::ZuLang;
        besucht.insert(aktuell);
        const std::optional<qint32> n = nächster(aktuell);
        // An unknown office ends the chain just as a distributor of 0 does.
        if (!n)
            return Verteilerprüfung::Gültig;
        aktuell = *n;
    }
    return Verteilerprüfung::Gültig;
}

} // namespace dav
