// SPDX-License-Identifier: GPL-3.0-or-later
// The error message as rows, and the texts it derives from its XML document and its level.
#include "dialogs/rehabilitation/rehab_xml/zeilen_fehlernachricht.h"

#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"
#include "framework/base/konvertierung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"

namespace rehax
{

using namespace zeilenbau;

namespace
{

// Supplies the rows and form rules of the error message and turns raw message contents into
// display text. feh() describes a single ADM segment with its own structure key, and FEHZeilen()
// keeps the result for all callers. The text functions hold no state; FDKErstellungsdatum() relies
// on XMLElementLesen() to cut the date out of the document.
DialogZeilen feh()
{
    DialogZeilen z;
    SegmentZeilen adm {QStringLiteral("ADM"), QStringLiteral("rxADM_FHL"), 6, 0, 5, {}, {}};
    adm.felder = {k(2, "txtADM", 0, 2, 1), f(3, "txtADM", 1, 2), k(5, "txtADM", 2, 4, 4), f(6, "txtADM", 3, 5)};
    z.segmente = {adm};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_154_REFERENZIERTER_GE", {4}) << tabelle("3014_XML_98_FEHLERCODE", {5})
                << tabelle("3014_XML_20_ART_VERSORGUNG", {6});
    z.pflicht = kopfPflicht(false);
    return z;
}

} // namespace

const DialogZeilen& FEHZeilen()
{
    static const DialogZeilen z = feh();
    return z;
}

FormularRegeln FEHFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("FEH_KV1");
    r.textFelder = {QStringLiteral("txtKOP"), QStringLiteral("txtADM"), QStringLiteral("txtFHL")};
    r.gruppenKnöpfe = {QStringLiteral("FHL")};
    r.sicht = {SichtRegel {steuer({{"frmBehandlungsart", -1}}), 8, -1, NurFamilie::RV}};
    // Combo 6 has no field row in feh(), only a key table, and is reached through this rule.
    r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 6}, 22}};
    return r;
}

QString XMLElementLesen(const QString& tag, const QString& text)
{
    // The search is plain text, not XML parsing: a start tag with attributes or a self-closing tag
    // is not found, and entities stay undecoded. In "x<a>12</a>" the tag is at 1, the content
    // starts at 4 and the end tag is at 6, which gives "12".
    const QString auf = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype a = text.indexOf(auf);
    if (a < 0)
        return {};
    const qsizetype beginn = a + auf.size();
    const qsizetype e = text.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'), beginn);
    return e < 0 ? QString() : text.mid(beginn, e - beginn);
}

QString FDKErstellungsdatum(const QString& dokument)
{
    namespace K = framework::base::kalVORITesKonvertierung;
    if (dokument.isEmpty())
        return QStringLiteral("<leer>");
    QString wert = XMLElementLesen(QStringLiteral("kod:Erstellungsdatum_Uhrzeit"), dokument);
    // The ISO form separates date and time with "T"; with a blank, "2024-03-05T10:15:00" becomes
    // "2024-03-05 10:15:00" and is shown as "05.03.2024 10:15:00".
    wert.replace(QLatin1Char('T'), QLatin1Char(' '));
    const platform::automation::Variant v(wert.trimmed());
    if (wert.trimmed().isEmpty() || !K::IstDatum(v))
        return QStringLiteral("<unbekannt>");
    return platform::automation::fromOADate(K::DatumAusWert(v).asDate())
        .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString FEHInfoText(const QString& levelQuittung, const QString& geschäftsvorfall)
{
    QString text;
    // Any level that is not empty makes it a receipt; only exactly "P" adds the suffix.
    if (!levelQuittung.isEmpty()) {
        text = QStringLiteral("Quittung");
        if (levelQuittung == QLatin1String("P"))
            text += QStringLiteral(" (KTS)");
        text += QStringLiteral(": ");
    } else {
        text = QStringLiteral("Fehler: ");
    }
    return text + geschäftsvorfall;
}

} // namespace rehax
