// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/messagelist/nachrichten_liste_p.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"

#include <QAnyStringView>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace framework::messagelist::intern
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

Variant feldListe(const QStringList& felder)
{
    SafeArray l = SafeArray::of({Variant::missing()});
    for (const QString& f : felder)
        l.append(Variant(f));
    return Variant(l);
}

} // namespace

ObjectRef objekt(const QString& klasse)
{
    return D::ServerObjektErzeugen(klasse, Variant(true));
}

Variant feldLesen(const QString& klasse, const QString& feld, const QString& bedingung)
{
    return platform::automation::callMethod(
        objekt(klasse), QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)});
}

Variant felderLesen(const ObjectRef& o, const QStringList& felder, const QString& bedingung)
{
    return platform::automation::callMethod(o, QStringLiteral("FelderLesen"), {feldListe(felder), Variant(bedingung)});
}

Variant recordSetLesen(const ObjectRef& o, const QStringList& felder, const QString& bedingung)
{
    return platform::automation::callMethod(
        o, QStringLiteral("RecordSetLesen"), {feldListe(felder), Variant(bedingung)});
}

void recordSetVorabLesen(
    const ObjectRef& sitzung, const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    if (const ObjectRef o = D::GemeinsamesObjektVorabFragen(sitzung, klasse))
        platform::automation::answersahead::ask(
            o, QStringLiteral("RecordSetLesen"), {feldListe(felder), Variant(bedingung)});
}

const Variant& element(const Variant& feld, qint32 i)
{
    // Each look-up copied the element (a row's array among them) and freed it again.
    // The array's test of dimension and bounds and the access are one call: a row's look-ups
    // asked the array three times (its dimensions, its bounds, its first element).
    static const Variant leer;
    if (!feld.isArray())
        return leer;
    const Variant* e = feld.asArray().find(i);
    return e ? *e : leer;
}

Variant nummernDerListe(const Variant& liste)
{
    // The array is made from a vector of its final size: grown element by element, it was
    // copied several times over and each append checked and converted the value anew.
    const qint32 anzahl = std::max(obergrenze(liste), 0);
    std::vector<Variant> nummern;
    nummern.reserve(size_t(anzahl));
    for (qint32 i = 1; i <= anzahl; ++i) {
        const Variant& e = element(liste, i);
        nummern.push_back(e.isArray() ? element(e, 1) : e);
    }
    return Variant(SafeArray::of(std::move(nummern), 1));
}

bool einer(const QString& wert, std::initializer_list<const char*> namen)
{
    // Asked for every row with lists of kinds: each name is compared character by character and
    // left at its first difference. Its ASCII bytes are its characters; only a name that goes on
    // with other bytes where the value still agrees is compared whole as UTF-8, without a text
    // made of it (an ASCII difference, or a value that ended, leaves it unequal either way).
    const qsizetype länge = wert.size();
    const QChar* w = wert.constData();
    for (const char* l : namen) {
        qsizetype i = 0;
        while (i < länge && l[i] != '\0' && uchar(l[i]) < 0x80 && w[i].unicode() == uchar(l[i]))
            ++i;
        if (l[i] == '\0') {
            if (i == länge)
                return true;
            continue;
        }
        if (uchar(l[i]) >= 0x80 && QAnyStringView::equal(QStringView(wert), QUtf8StringView(l)))
            return true;
    }
    return false;
}

qint32 obergrenze(const Variant& feld)
{
    return feld.isArray() && feld.asArray().dimensions() == 1 ? feld.asArray().upperBound() : -1;
}

QString text(const Variant& wert)
{
    if (wert.isString())
        return wert.asString();
    if (wert.isEmpty() || wert.isNull() || wert.isArray() || wert.isObject() || wert.isError() || wert.isMissing())
        return {};
    return platform::automation::toText(wert);
}

qint32 zahl(const Variant& wert)
{
    if (wert.isEmpty() || wert.isNull() || wert.isArray() || wert.isObject() || wert.isError() || wert.isMissing())
        return 0;
    try {
        return platform::automation::toLong(wert);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Listenwert als Zahl"));
        return 0;
    }
}

bool nutzerKK()
{
    return D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
}

QString sitzungsText(const QString& member)
{
    return text(D::SitzungsEigenschaft(member));
}

namespace
{

/// The key directories schlüsselText has read, by name, for the run.
QHash<QString, std::shared_ptr<framework::base::Schluessel>>& schlüsselTabellen()
{
    return zustand().schlüsselTabellen;
}

/// The entry of the directory `kennung` in an answer of `SchluesselListe`; Empty without.
Variant schlüsselEintrag(const Variant& antwort, const QString& kennung)
{
    if (antwort.isArray() && antwort.asArray().dimensions() == 1)
        for (const Variant& eintrag : antwort.asArray())
            if (eintrag.isArray() && eintrag.asArray().size() >= 5
                && text(eintrag.asArray().at(eintrag.asArray().lowerBound())).compare(kennung, Qt::CaseInsensitive)
                    == 0)
                return eintrag;
    return {};
}

Variant schlüsselListeAnfrage(const QStringList& kennungen)
{
    SafeArray anfrage = SafeArray::of({Variant()});
    for (const QString& k : kennungen)
        anfrage.append(Variant(k));
    return Variant(std::move(anfrage));
}

QString schlüsselTextLesen(const QString& kennung, const QString& schlüssel)
{
    auto& tabellen = schlüsselTabellen();
    auto it = tabellen.find(kennung);
    if (it == tabellen.end()) {
        auto t = framework::base::Schluessel::create();
        // The directory in one call of the session, as the forms' key lists are read; a session
        // that does not answer it is read through the directory's record set.
        bool gelesen = false;
        try {
            const Variant eintrag = schlüsselEintrag(
                platform::automation::callMethod(
                    D::Sitzung, QStringLiteral("SchluesselListe"), {schlüsselListeAnfrage({kennung})}),
                kennung);
            if (!eintrag.isEmpty()) {
                t->Initialisieren(eintrag);
                gelesen = true;
            }
        } catch (const platform::automation::AutomationError& fehler) {
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::automation::RuntimeError::MemberNotFound}))
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüsselliste lesen ") + kennung);
        }
        if (!gelesen)
            t->setKennung(kennung);
        it = tabellen.insert(kennung, t);
    }
    return (*it)->Bezeichnung(schlüssel);
}

} // namespace

QString schlüsselText(const QString& kennung, const QString& schlüssel)
{
    Modulzustand& m = zustand();
    if (!m.füllungLäuft)
        return schlüsselTextLesen(kennung, schlüssel);
    QHash<QString, QString>& texte = m.schlüsselTexteDerFüllung[kennung];
    if (const auto da = texte.constFind(schlüssel); da != texte.constEnd())
        return *da;
    const QString t = schlüsselTextLesen(kennung, schlüssel);
    texte.insert(schlüssel, t);
    return t;
}

void schlüsselTabellenVorladen(const QStringList& kennungen)
{
    auto& tabellen = schlüsselTabellen();
    QStringList fehlend;
    for (const QString& k : kennungen)
        if (!tabellen.contains(k))
            fehlend << k;
    if (fehlend.isEmpty())
        return;
    Variant antwort;
    try {
        antwort = platform::automation::callMethod(
            D::Sitzung, QStringLiteral("SchluesselListe"), {schlüsselListeAnfrage(fehlend)});
    } catch (const platform::automation::AutomationError& fehler) {
        // A session of an older kind does not know the call: each directory is read on its own.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::automation::RuntimeError::MemberNotFound}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüssellisten vorlesen"));
        return;
    }
    // A directory the answer does not hold is left to schlüsselText's own read.
    for (const QString& k : fehlend)
        if (const Variant eintrag = schlüsselEintrag(antwort, k); !eintrag.isEmpty()) {
            auto t = framework::base::Schluessel::create();
            t->Initialisieren(eintrag);
            tabellen.insert(k, t);
        }
}

void schlüsselTabellenVorabLesen(const ObjectRef& sitzung, const QStringList& kennungen)
{
    platform::automation::answersahead::ask(
        sitzung, QStringLiteral("SchluesselListe"), {schlüsselListeAnfrage(kennungen)});
}

QWidget* hauptfenster()
{
    framework::dialog::HauptForm* form = framework::dialog::kalVORITesVorgabe::Hauptform();
    return form ? form->fenster() : nullptr;
}

QObject* formElement(const QString& name)
{
    QWidget* fenster = hauptfenster();
    if (!fenster)
        return nullptr;
    if (fenster->objectName() == name)
        return fenster;
    return platform::ui::findControl(fenster, name);
}

QWidget* statusFeld()
{
    // Designed on the main form, never added later: looked up once per main form, found or not.
    // A search walked the whole form for each list set up and each sent message of a list.
    static QPointer<QWidget> fenster;
    static QPointer<QWidget> feld;
    QWidget* jetzt = hauptfenster();
    if (jetzt != fenster.data() || !fenster) {
        fenster = jetzt;
        feld = formElement<QWidget>(QStringLiteral("txtStatus"));
    }
    return feld.data();
}

bool sitzungsRecht(const QString& member)
{
    const Variant wert = D::SitzungsEigenschaft(member);
    return !wert.isEmpty() && !wert.isNull() && platform::automation::toBoolean(wert);
}

Modulzustand& zustand()
{
    static Modulzustand z;
    return z;
}

} // namespace framework::messagelist::intern
