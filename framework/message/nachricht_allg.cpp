// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/nachricht_allg.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

namespace framework::message::KALVORITesNachrichtAllg
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

// Reads the three settings again on each call, so the text follows a changed setting without
// anything being cached here.
QString PartnerArtText(const QString& seite, bool kurz)
{
    return PartnerArtText(seite,
        kurz,
        D::KonfigWert(QStringLiteral("NutzerBereich")),
        D::KonfigWert(QStringLiteral("NutzArt")),
        D::KonfigWert(QStringLiteral("EinrichtungsTyp")));
}

Seitencodes NachrichtenSeiten(bool vomKrankenhaus)
{
    return NachrichtenSeiten(vomKrankenhaus, D::KonfigWert(QStringLiteral("NutzerBereich")));
}

Seitencodes NachrichtenSeiten(bool vomKrankenhaus, const QString& nutzerBereich)
{
    // Any user area except "KK" counts as the hospital's own side, an empty one included. With
    // area "KK" and a hospital sender, `true == false` fails and the result is origin "KK",
    // recipient "KH".
    const bool eigeneSeiteKrankenhaus = nutzerBereich != QLatin1String("KK");
    if (vomKrankenhaus == eigeneSeiteKrankenhaus)
        return {QStringLiteral("KH"), QStringLiteral("KK")};
    return {QStringLiteral("KK"), QStringLiteral("KH")};
}

bool VomKrankenhaus(const QString& herkunft)
{
    // Compares two yes/no answers: whether the code names the own side, and whether the own side
    // is the hospital. In area "KK", "KH" gives `true == false`, so the sender is the insurer. Any
    // code except "KH" is taken as the partner's.
    return (herkunft == QLatin1String("KH")) == (D::KonfigWert(QStringLiteral("NutzerBereich")) != QLatin1String("KK"));
}

QString PartnerArtText(
    const QString& seite, bool kurz, const QString& bereich, const QString& art, const QString& einrichtungsTyp)
{
    const bool klinik = einrichtungsTyp == QLatin1String("KL");
    const QString haus = klinik ? QStringLiteral("Klinik") : QStringLiteral("Krankenhaus");
    const QString kasse = QStringLiteral("Krankenkasse");
    const bool p = art == QLatin1String("P"), t = art == QLatin1String("T");
    QString text;
    // The usage kind "T" swaps the two names only in the areas "KH" and "KK"; in "KG" it falls
    // through to "Intern" or "Extern". A side code outside "KH", "KK" and "BS" leaves the text
    // empty, in the short form too.
    if (seite == QLatin1String("KH")) {
        const QString intern = QStringLiteral("Intern");
        if (bereich == QLatin1String("KH"))
            text = p ? haus : t ? kasse : intern;
        else if (bereich == QLatin1String("KK"))
            text = p ? kasse : t ? haus : intern;
        else if (bereich == QLatin1String("KG"))
            text = p ? QStringLiteral("Krankenhausgesellschaft") : intern;
        else
            text = intern;
    } else if (seite == QLatin1String("KK") || seite == QLatin1String("BS")) {
        const QString extern_ = QStringLiteral("Extern");
        if (bereich == QLatin1String("KH"))
            text = p ? kasse : t ? haus : extern_;
        else if (bereich == QLatin1String("KK"))
            text = p ? haus : t ? kasse : extern_;
        else if (bereich == QLatin1String("KG"))
            text = p ? haus : extern_;
        else
            text = extern_;
    }
    // The short form is derived from the finished long text, so a wording changed above must be
    // changed in the comparisons below as well. Side "KH" in area "KH" with usage "T" yields
    // "Krankenkasse" and from it "KK".
    if (!kurz)
        return text;
    if (text == QLatin1String("Intern"))
        return QStringLiteral("IN");
    if (text == QLatin1String("Extern"))
        return QStringLiteral("EX");
    if (text == haus)
        return klinik ? QStringLiteral("KL") : QStringLiteral("KH");
    if (text == kasse)
        return QStringLiteral("KK");
    if (text == QLatin1String("Beauftragte Stelle"))
        return QStringLiteral("BS");
    if (text == QLatin1String("Krankenhausgesellschaft"))
        return QStringLiteral("KG");
    return text;
}

Variant PrüfverfahrenLesen(qint32 verfahren)
{
    // The leading Null is there even when no record matches, so callers get an array with one
    // element, not an empty value.
    Variant liste(SafeArray::of({Variant::null()}));
    const platform::automation::ObjectRef objekt = D::ServerObjektErzeugen(QStringLiteral("Pruefverfahren"));
    platform::automation::callMethod(objekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("GesetzesVorlageNr = ") + QString::number(verfahren)
            + QStringLiteral(" AND TYP = 'V' ORDER BY SequenzNr"))});
    while (!platform::automation::toBoolean(platform::automation::getProperty(objekt, QStringLiteral("EOF")))) {
        liste.array().append(Variant(SafeArray::of(
            {Variant::null(), platform::automation::getProperty(objekt, QStringLiteral("OLESchlüssel"))})));
        // The loop ends only through EOF, so the record must be advanced after its key has been
        // read.
        platform::automation::callMethod(objekt, QStringLiteral("MoveNext"));
    }
    platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
    return liste;
}

} // namespace framework::message::KALVORITesNachrichtAllg
