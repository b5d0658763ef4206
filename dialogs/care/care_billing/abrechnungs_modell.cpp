// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/care/care_billing/abrechnungs_modell.h"

#include "dialogs/care/section105/nachricht_105.h"
#include "framework/dialog/werte.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/safe_array.h"

#include <QDate>

#include <utility>
#include <vector>

namespace pflege
{

using framework::message::ElementText;
using platform::automation::SafeArray;

namespace
{
/// The tag of a segment when it is a text, without a copy; nullptr for a group, a non-array or
/// a segment without a text tag. A tag compared with this matches where segmentTag() does: a
/// tag that is no text never reads as one of the segment names.
const QString* tagVon(const Variant& eintrag)
{
    if (!eintrag.isArray())
        return nullptr;
    const SafeArray& a = eintrag.asArray();
    if (a.dimensions() != 1 || a.size() == 0)
        return nullptr;
    const qint32 unten = a.lowerBound();
    const Variant& erstes = a.at(unten);
    if (erstes.isNull() || erstes.isEmpty() || unten > 1 || a.upperBound() < 1)
        return nullptr;
    const Variant& tag = a.at(1);
    return tag.isString() ? &tag.asString() : nullptr;
}

bool hatTag(const Variant& eintrag, QLatin1String name)
{
    const QString* tag = tagVon(eintrag);
    return tag && *tag == name;
}

/// An element of a group as istGruppe() and tagVon() see it, looked at once: a message of 500
/// cases holds some 12,000 of them.
struct Eintrag
{
    bool gruppe = false;
    /// As tagVon(): nullptr for a group, a non-array or a segment without a text tag.
    const QString* tag = nullptr;
};

Eintrag einordnen(const Variant& eintrag)
{
    if (!eintrag.isArray())
        return {};
    const SafeArray& a = eintrag.asArray();
    if (a.size() == 0)
        return {};
    const qint32 unten = a.lowerBound();
    const Variant& erstes = a.at(unten);
    if (erstes.isNull() || erstes.isEmpty())
        return {true, nullptr};
    if (a.dimensions() != 1 || unten > 1 || a.upperBound() < 1)
        return {};
    const Variant& tag = a.at(1);
    return {false, tag.isString() ? &tag.asString() : nullptr};
}

struct Version
{
    const char* text;
    const char* variante;
};
constexpr Version Versionen[] = {{"1; (ab 1.1. 1997)", "PLAA"},
    {"2; (ab 1.1. 2000)", "PLAA02"},
    {"3; (ab 1.1. 2017)", "PLAA03"},
    {"4; (ab 1.1. 2023)", "PLAA04"},
    {"5; (ab 1.7. 2023)", "PLAA05"},
    {"6; (ab 1.9. 2024)", "PLAA06"}};
} // namespace

QStringList VersionsTexte()
{
    QStringList texte;
    for (const Version& v : Versionen)
        texte << QString::fromUtf8(v.text);
    return texte;
}

QString VersionsVariante(int index)
{
    return index >= 0 && index < 6 ? QString::fromUtf8(Versionen[index].variante) : QString();
}

int VersionsIndex(const QString& variante)
{
    for (int i = 0; i < 6; ++i)
        if (variante == QLatin1String(Versionen[i].variante))
            return i;
    return -1;
}

int StandardVersionsIndex(const QDate& heute)
{
    return heute >= QDate(2024, 9, 1) ? 5 : 4;
}

QString AnzeigeDatum(const QString& jjjjmmtt)
{
    // Written out as the box shows a date once left; the read showed "13.09.2026" instead.
    return framework::dialog::kalVORITesDialog::DatumAnzeigeFormatieren(jjjjmmtt, QStringLiteral("JJJJMMTT"));
}

bool istGruppe(const Variant& eintrag)
{
    return section105::KALVORITesDialogNachricht105::IstGruppe(eintrag);
}

QString segmentTag(const Variant& eintrag)
{
    if (!eintrag.isArray() || istGruppe(eintrag))
        return {};
    return ElementText(eintrag, 1);
}

Variant segment(const QString& schlüssel, const QString& tag, int letztes, const QList<std::pair<int, QString>>& werte)
{
    return section105::KALVORITesDialogNachricht105::Segment(schlüssel, tag, letztes, werte);
}

QString EinsatzSchlüssel(const Variant& esk)
{
    // Made in one piece: a message of 500 cases keys some 1,500 assignments at its read.
    const QString von = ElementText(esk, 2);
    const QString bis = ElementText(esk, 3);
    QString schlüssel;
    schlüssel.reserve(von.size() + 3 + bis.size());
    schlüssel.append(von).append(QLatin1String(" - ")).append(bis);
    return schlüssel;
}

void Abrechnungsmodell::leeren()
{
    vFälle.clear();
}

void Abrechnungsmodell::routingSuchen(const Variant& gruppe)
{
    if (routingCode != QLatin1String("00"))
        return;
    const SafeArray& a = gruppe.asArray();
    for (qint32 i = a.lowerBound() + 1, ende = a.upperBound(); i <= ende; ++i)
        if (hatTag(a.at(i), QLatin1String("ELS"))) {
            routingCode = ElementText(a.at(i), 2);
            return;
        }
}

void Abrechnungsmodell::FallGruppeLesen(const Variant& gruppe)
{
    Variant monat;
    Variant iaf;
    // The open case's parts, [Null, INV, NAD, IMG …]: a case's array is made once, when the
    // case is complete, instead of growing element by element.
    std::vector<Variant> fall;
    bool offen = false;
    auto abschließen = [&] {
        if (!offen)
            return;
        if (!monat.isEmpty())
            fall.push_back(monat);
        if (!iaf.isEmpty())
            fall.push_back(iaf);
        vFälle.append(Variant(SafeArray::of(std::exchange(fall, {}))));
        monat = Variant();
        iaf = Variant();
    };
    // The tags are compared in place: a message of 500 cases holds some 12,000 segments. The
    // groups read are the message's and are not changed here, so their bounds are taken once.
    const SafeArray& g = gruppe.asArray();
    for (qint32 i = g.lowerBound() + 1, gEnde = g.upperBound(); i <= gEnde; ++i) {
        const Variant& e = g.at(i);
        const Eintrag eintrag = einordnen(e);
        if (eintrag.gruppe) {
            const SafeArray& m = e.asArray();
            for (qint32 k = m.lowerBound() + 1, mEnde = m.upperBound(); k <= mEnde; ++k) {
                const Variant& teil = m.at(k);
                const Eintrag t = einordnen(teil);
                if (t.tag && *t.tag == QLatin1String("MAN")) {
                    monat = e;
                } else if (t.gruppe && routingCode == QLatin1String("00")) {
                    // An Einsatz group is walked only for the routing code of its first ELS: the
                    // Einsatz map is the case form's, which builds it from the case it loads.
                    const SafeArray& einsatz = teil.asArray();
                    for (qint32 j = einsatz.lowerBound() + 1, eEnde = einsatz.upperBound(); j <= eEnde; ++j) {
                        const Variant& x = einsatz.at(j);
                        if (einordnen(x).gruppe)
                            routingSuchen(x);
                    }
                }
            }
            continue;
        }
        const QString* tag = eintrag.tag;
        if (!tag)
            continue;
        if (*tag == QLatin1String("INV")) {
            abschließen();
            fall.reserve(6);
            fall.push_back(Variant::null());
            fall.push_back(e);
            offen = true;
        } else if ((*tag == QLatin1String("NAD") || *tag == QLatin1String("IMG")) && offen) {
            fall.push_back(e);
        } else if (*tag == QLatin1String("IAF")) {
            iaf = e;
        }
    }
    abschließen();
}

Variant Abrechnungsmodell::FallGruppe(const Variant& fall)
{
    SafeArray gruppe = SafeArray::of({Variant::null()});
    if (!fall.isArray())
        return Variant(gruppe);
    const SafeArray& f = fall.asArray();
    for (qint32 i = f.lowerBound() + 1, ende = f.upperBound(); i <= ende; ++i) {
        const Variant& e = f.at(i);
        if (istGruppe(e)) {
            gruppe.append(e);
            continue;
        }
        const QString* tag = tagVon(e);
        if (tag
            && (*tag == QLatin1String("INV") || *tag == QLatin1String("NAD") || *tag == QLatin1String("IMG")
                || *tag == QLatin1String("IAF")))
            gruppe.append(e);
    }
    return Variant(gruppe);
}

QStringList Abrechnungsmodell::FallZeile(const Variant& fall)
{
    Variant inv;
    Variant nad;
    Variant letztes;
    if (fall.isArray()) {
        const SafeArray& f = fall.asArray();
        for (qint32 i = f.lowerBound() + 1, ende = f.upperBound(); i <= ende; ++i) {
            const QString* tag = tagVon(f.at(i));
            if (!tag)
                continue;
            if (*tag == QLatin1String("INV") && inv.isEmpty())
                inv = f.at(i);
            else if (*tag == QLatin1String("NAD") && nad.isEmpty())
                nad = f.at(i);
        }
        if (f.upperBound() >= 1)
            letztes = f.at(f.upperBound());
    }
    const bool mitBetrag = hatTag(letztes, QLatin1String("IAF")) && letztes.asArray().upperBound() > 5;
    // The voucher number is the one the case form keeps (INV element 4); element 5 is always empty.
    return {ElementText(nad, 2),
        ElementText(nad, 3),
        ElementText(inv, 2),
        ElementText(nad, 4),
        ElementText(inv, 4),
        mitBetrag ? ElementText(letztes, 6) : QString()};
}

} // namespace pflege
