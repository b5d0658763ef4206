// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/feld_karte.h"

#include "framework/base/global_objects.h"
#include "framework/base/schluessel.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/text_box.h"

#include <QMap>

namespace framework::message
{

using platform::automation::SafeArray;

namespace
{

/// The segments of the array in order, groups flattened.
void segmenteSammeln(const Variant& ebene, qint32 ab, QList<Variant>& segmente)
{
    if (!ebene.isArray() || ebene.asArray().dimensions() != 1)
        return;
    const SafeArray& a = ebene.asArray();
    for (qint32 i = ab; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray() || e.asArray().size() == 0)
            continue;
        const Variant& erstes = e.asArray().at(e.asArray().lowerBound());
        if (erstes.isNull() || erstes.isEmpty())
            segmenteSammeln(e, e.asArray().lowerBound() + 1, segmente);
        else
            segmente << e;
    }
}

/// The key of a combo entry "key text": the text up to the first blank.
QString schlüsselDesEintrags(const QString& eintrag)
{
    return eintrag.section(QLatin1Char(' '), 0, 0);
}

} // namespace

Feldkarte::Feldkarte(QWidget* form, QList<FeldEintrag> einträge)
    : m_form(form)
    , m_einträge(std::move(einträge))
{ }

QList<FeldEintrag> Feldkarte::gültige(const QString& variante) const
{
    QList<FeldEintrag> ergebnis;
    for (const FeldEintrag& e : m_einträge)
        if (variante.isEmpty() || e.varianten.isEmpty() || e.varianten.contains(variante))
            ergebnis << e;
    return ergebnis;
}

QWidget* Feldkarte::steuerelement(const FeldEintrag& e) const
{
    if (!m_form)
        return nullptr;
    const QString name = e.index >= 0 ? platform::ui::arrayElementName(e.steuerelement, e.index) : e.steuerelement;
    return qobject_cast<QWidget*>(platform::ui::findControl(m_form, name));
}

QString Feldkarte::wert(const FeldEintrag& e) const
{
    QWidget* w = steuerelement(e);
    if (auto* t = qobject_cast<platform::ui::TextBox*>(w))
        return t->Text();
    if (auto* c = qobject_cast<platform::ui::ComboBox*>(w))
        return e.schlüsselVerzeichnis.isEmpty() ? c->Text() : schlüsselDesEintrags(c->Text());
    if (auto* k = qobject_cast<platform::ui::CheckBox*>(w))
        return k->Value() == 1 ? QStringLiteral("1") : QString();
    return {};
}

void Feldkarte::setzen(const FeldEintrag& e, const QString& wert) const
{
    QWidget* w = steuerelement(e);
    if (auto* t = qobject_cast<platform::ui::TextBox*>(w)) {
        t->setText(wert);
    } else if (auto* c = qobject_cast<platform::ui::ComboBox*>(w)) {
        // The entry that stands for the value (its key, or its whole text); a drop-down list
        // without such an entry shows nothing.
        for (int i = 0; i < c->ListCount() && !wert.isEmpty(); ++i) {
            const QString eintrag = c->List(i);
            if (eintrag == wert || (!e.schlüsselVerzeichnis.isEmpty() && schlüsselDesEintrags(eintrag) == wert)) {
                c->setListIndex(i);
                return;
            }
        }
        if (c->isEditable())
            c->setText(wert);
        else
            c->setListIndex(-1);
    } else if (auto* k = qobject_cast<platform::ui::CheckBox*>(w)) {
        k->setValue(wert == QLatin1String("1") ? 1 : 0);
    }
}

void Feldkarte::leeren() const
{
    for (const FeldEintrag& e : m_einträge)
        setzen(e, QString());
}

void Feldkarte::füllen(const Variant& segmente, const QString& variante) const
{
    QList<Variant> liste;
    segmenteSammeln(segmente, 1, liste);
    for (const FeldEintrag& e : gültige(variante)) {
        QString w;
        for (const Variant& s : liste)
            if (ElementText(s, 0) == e.segment) {
                w = ElementText(s, e.element);
                break;
            }
        setzen(e, w);
    }
}

Variant Feldkarte::auslesen(const QString& variante) const
{
    QStringList schlüssel;
    QMap<QString, QList<FeldEintrag>> proSegment;
    for (const FeldEintrag& e : gültige(variante)) {
        if (!proSegment.contains(e.segment))
            schlüssel << e.segment;
        proSegment[e.segment] << e;
    }
    std::vector<Variant> segmente {Variant::null()};
    for (const QString& key : schlüssel) {
        const QList<FeldEintrag>& zeilen = proSegment[key];
        int höchster = 1;
        for (const FeldEintrag& e : zeilen)
            höchster = std::max(höchster, e.element);
        if (const auto* layout = framework::segments::findSegmentLayout(key))
            höchster = std::max(höchster, int(layout->elementCount) - 1);
        SafeArray seg(0, höchster);
        for (int i = 0; i <= höchster; ++i)
            seg.set(i, Variant(QString()));
        seg.set(0, Variant(key));
        seg.set(1, Variant(zeilen.first().tag));
        bool gesetzt = false, pflicht = false;
        for (const FeldEintrag& e : zeilen) {
            const QString w = wert(e);
            seg.set(e.element, Variant(w));
            gesetzt = gesetzt || !w.isEmpty();
            pflicht = pflicht || e.pflicht;
        }
        if (gesetzt || pflicht)
            segmente.emplace_back(std::move(seg));
    }
    return Variant(SafeArray::of(std::move(segmente)));
}

QList<FeldEintrag> Feldkarte::fehlendePflichtfelder(const QString& variante) const
{
    QList<FeldEintrag> fehlend;
    for (const FeldEintrag& e : gültige(variante))
        if (e.pflicht && wert(e).trimmed().isEmpty())
            fehlend << e;
    return fehlend;
}

void Feldkarte::schlüsselFüllen() const
{
    for (const FeldEintrag& e : m_einträge) {
        auto* kombi = qobject_cast<platform::ui::ComboBox*>(steuerelement(e));
        if (!kombi || e.schlüsselVerzeichnis.isEmpty())
            continue;
        const platform::automation::ObjectRef tabelle = framework::base::kalVoriTesGlobalObjects::GlobalesObjekt(
            framework::base::Schluessel::create(), e.schlüsselVerzeichnis);
        auto* schlüssel = dynamic_cast<framework::base::Schluessel*>(tabelle.get());
        if (!schlüssel)
            continue;
        kombi->Clear();
        const Variant alle = schlüssel->AllKeys();
        for (qint32 i = 1; i <= alle.asArray().upperBound(); ++i) {
            const QString key = alle.asArray().at(i).asString();
            kombi->AddItem(key.trimmed() + QLatin1Char(' ') + schlüssel->Bezeichnung(key));
        }
    }
}

void Feldkarte::sperren(bool gesperrt, const QString& variante) const
{
    for (const FeldEintrag& e : m_einträge) {
        QWidget* w = steuerelement(e);
        if (!w)
            continue;
        const bool gilt = variante.isEmpty() || e.varianten.isEmpty() || e.varianten.contains(variante);
        const bool zu = gesperrt || e.nurLesen || !gilt;
        if (auto* t = qobject_cast<platform::ui::TextBox*>(w))
            t->setLocked(zu);
        else
            w->setEnabled(!zu);
    }
}

Variant Feldkarte::steuerElementeSegment(const QString& tag, const QString& variante) const
{
    int seite = -1, höchster = 1;
    QMap<int, QWidget*> proElement;
    for (const FeldEintrag& e : gültige(variante)) {
        if (e.tag.compare(tag, Qt::CaseInsensitive) != 0)
            continue;
        if (seite < 0)
            seite = e.registerSeite;
        if (!proElement.contains(e.element))
            proElement.insert(e.element, steuerelement(e));
        höchster = std::max(höchster, e.element);
    }
    std::vector<Variant> karte {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
    if (proElement.isEmpty())
        return Variant(SafeArray::of(std::move(karte)));
    for (int element = 2; element <= höchster; ++element)
        karte.push_back(Steuerelement(proElement.value(element)));
    return Variant(SafeArray::of(std::move(karte)));
}

} // namespace framework::message
