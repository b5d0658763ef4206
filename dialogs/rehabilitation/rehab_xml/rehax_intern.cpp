// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"

#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/text_box.h"

#include <QFont>
#include <QHash>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace rehax::intern
{

namespace D = framework::dialog::kalVORITesDialog;

QWidget* steuerelement(const QWidget* form, const QString& name, int index)
{
    if (!form)
        return nullptr;
    return qobject_cast<QWidget*>(
        platform::ui::findControl(form, index < 0 ? name : platform::ui::arrayElementName(name, index)));
}

QList<QWidget*> steuerelementFeld(const QWidget* form, const QString& name)
{
    return steuerelementFelder(form, {name}).constFirst();
}

namespace
{

/// The arrays asked for by their names, looked up by a view of an element's name before its
/// last "_": no text is made per control of the form.
struct FeldNamen
{
    struct Hasher
    {
        std::size_t operator()(QStringView n) const noexcept { return qHash(n); }
    };
    std::unordered_map<QStringView, qsizetype, Hasher> nachName;
    /// The lengths of the names asked for: most of the form's elements are passed over by the
    /// length of their array's name, without a look-up.
    std::vector<bool> länge;

    explicit FeldNamen(const QStringList& namen)
    {
        for (qsizetype i = 0; i < namen.size(); ++i) {
            nachName.emplace(QStringView(namen.at(i)), i);
            if (std::size_t(namen.at(i).size()) >= länge.size())
                länge.resize(std::size_t(namen.at(i).size()) + 1);
            länge[std::size_t(namen.at(i).size())] = true;
        }
    }
};

/// Notes each widget below `eltern` whose name is an element of an array asked for, in the
/// order findChildren<QWidget*>() gives them (each child, then the widgets below it).
void elementeSammeln(const QObject* eltern, const FeldNamen& namen, QList<QList<std::pair<int, QWidget*>>>& gefunden)
{
    for (QObject* o : eltern->children()) {
        if (o->isWidgetType()) {
            const QString n = o->objectName();
            const qsizetype strich = n.lastIndexOf(QLatin1Char('_'));
            if (strich >= 0 && std::size_t(strich) < namen.länge.size() && namen.länge[std::size_t(strich)]) {
                const auto feld = namen.nachName.find(QStringView(n).left(strich));
                if (feld != namen.nachName.end()) {
                    bool zahl = false;
                    const int i = QStringView(n).mid(strich + 1).toInt(&zahl);
                    if (zahl)
                        gefunden[feld->second].push_back({i, static_cast<QWidget*>(o)});
                }
            }
        }
        if (!o->children().isEmpty())
            elementeSammeln(o, namen, gefunden);
    }
}

} // namespace

QList<QList<QWidget*>> steuerelementFelder(const QWidget* form, const QStringList& namen)
{
    QList<QList<QWidget*>> felder(namen.size());
    if (!form)
        return felder;
    // An element's name is its array's name, "_" and a number without "_": only the part before
    // its last "_" can name its array. One walk over the form's objects for all names.
    const FeldNamen gesucht(namen);
    QList<QList<std::pair<int, QWidget*>>> gefunden(namen.size());
    elementeSammeln(form, gesucht, gefunden);
    for (qsizetype f = 0; f < namen.size(); ++f) {
        auto& liste = gefunden[f];
        std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        felder[f].reserve(liste.size());
        for (const auto& [i, w] : liste)
            felder[f] << w;
    }
    // A name asked for twice gets its elements twice.
    for (qsizetype f = 0; f < namen.size(); ++f)
        if (const qsizetype erste = gesucht.nachName.at(QStringView(namen.at(f))); erste != f)
            felder[f] = felder[erste];
    return felder;
}

QString textVon(const QWidget* w)
{
    if (!w)
        return {};
    if (const auto* t = qobject_cast<const platform::ui::TextBox*>(w))
        return t->Text();
    if (const auto* c = qobject_cast<const platform::ui::ComboBox*>(w))
        return c->Text();
    const QVariant t = w->property("Text");
    if (t.isValid())
        return t.toString();
    return w->property("Caption").toString();
}

void textSetzen(QWidget* w, const QString& text)
{
    if (!w)
        return;
    if (auto* t = qobject_cast<platform::ui::TextBox*>(w)) {
        t->setText(text);
        return;
    }
    if (auto* c = qobject_cast<platform::ui::ComboBox*>(w)) {
        c->setText(text);
        return;
    }
    if (w->property("Text").isValid())
        w->setProperty("Text", text);
    else
        w->setProperty("Caption", text);
}

void fettSetzen(QWidget* w, bool fett)
{
    if (!w)
        return;
    QFont schrift = w->font();
    schrift.setBold(fett);
    w->setFont(schrift);
}

void sichtbarSetzen(QWidget* w, bool sichtbar)
{
    if (w)
        w->setVisible(sichtbar);
}

QString rechenzentrumIK(const QString& krankenhausGruppe)
{
    if (krankenhausGruppe.isEmpty())
        return {};
    const qint32 nr
        = alsText(feldLesen("InhausPartner",
                      QStringLiteral("RechenZentrumNr"),
                      QStringLiteral("IK = ") + framework::dialog::kalVORITesDialog::SQLText(krankenhausGruppe)))
              .toInt();
    if (nr <= 0)
        return {};
    return alsText(feldLesen("Rechenzentrum", QStringLiteral("IK"), QStringLiteral("Nummer = ") + QString::number(nr)));
}

QString davKennung(const QString& kassenGruppe)
{
    if (kassenGruppe.isEmpty())
        return {};
    const qint32 nr = alsText(feldLesen("KommunikationsPartner",
                                  QStringLiteral("DAV3014XML"),
                                  QStringLiteral("IK = ") + framework::dialog::kalVORITesDialog::SQLText(kassenGruppe)))
                          .toInt();
    if (nr <= 0)
        return {};
    return alsText(feldLesen("DAV", QStringLiteral("Kennung"), QStringLiteral("Nummer = ") + QString::number(nr)));
}

Variant nachrichtSegmenteLesen(const Variant& nummer)
{
    platform::automation::Args args;
    args.name(QStringLiteral("Nummer"), nummer, true);
    args.name(QStringLiteral("Segmente"), Variant(), true);
    platform::automation::invoke(framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        args);
    return args.named[1].value;
}

Variant feldLesen(const char* klasse, const QString& feld, const QString& bedingung)
{
    return platform::automation::callMethod(D::ServerObjektErzeugen(QString::fromUtf8(klasse)),
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(bedingung)});
}

Variant felderLesen(const char* klasse, const QStringList& felder, const QString& bedingung)
{
    SafeArray namen(0, qint32(felder.size()));
    for (qsizetype i = 0; i < felder.size(); ++i)
        namen.set(qint32(i + 1), Variant(felder[i]));
    return platform::automation::callMethod(D::ServerObjektErzeugen(QString::fromUtf8(klasse)),
        QStringLiteral("FelderLesen"),
        {Variant(std::move(namen)), Variant(bedingung)});
}

bool einstellungWahr(const QString& kennung, const Variant& ref1, const Variant& ref2)
{
    Variant v;
    try {
        v = D::EinstellungHolen(kennung, ref1, ref2);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Einstellung lesen"));
        return false;
    }
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return false;
    try {
        return platform::automation::toBoolean(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Einstellung als Kennzeichen"));
        const QString t = alsText(v).trimmed();
        return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0;
    }
}

QString alsText(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return {};
    return platform::automation::toText(v);
}

QString element(const Variant& feld, qint32 i)
{
    if (!feld.isArray())
        return {};
    const SafeArray& a = feld.asArray();
    if (i < a.lowerBound() || i > a.upperBound())
        return {};
    return alsText(a.at(i));
}

SegmentForm::SegmentForm(const QString& tag, const QString& schlüssel, int höchster)
    : m_segment(0, höchster)
{
    // The segment SegmentAusPositionen makes of the head and the positions, built in place:
    // no list of (value, position) items in between.
    for (qint32 i = 2; i <= höchster; ++i)
        m_segment.set(i, Variant(QString()));
    m_segment.set(0, Variant(schlüssel));
    m_segment.set(1, Variant(tag));
}

void SegmentForm::setze(int position, const QString& wert)
{
    m_segment.set(position, Variant(wert));
}

Variant SegmentForm::segment() const
{
    return Variant(m_segment);
}

} // namespace rehax::intern
