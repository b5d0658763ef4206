// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/sitzungs_werte.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QHash>

#include <memory>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::SafeArray;

namespace
{

struct StartWerte
{
    int offen = 0; ///< open spans; values are kept while it is above 0
    std::weak_ptr<platform::automation::Object> sitzung; ///< the session the values came from
    QHash<QString, Variant> werte; ///< by member key
    bool gesammeltGelesen = false; ///< the start's usual values were asked for in one call
};

/// Reads the usual values and `name` in one call (`SitzungsWerte`) into the start's values; a
/// session that does not know the member leaves them to be read one by one.
void gesammeltLesen(StartWerte& w, const QString& name)
{
    w.gesammeltGelesen = true;
    QStringList namen = ÜblicheStartWerte();
    if (!namen.contains(name, Qt::CaseInsensitive))
        namen.append(name);
    try {
        const Variant antwort
            = platform::automation::callMethod(Sitzung, QStringLiteral("SitzungsWerte"), {NamensListe(namen)});
        if (!antwort.isArray() || antwort.asArray().dimensions() != 1
            || antwort.asArray().upperBound() - antwort.asArray().lowerBound() + 1 != namen.size())
            return;
        const SafeArray& a = antwort.asArray();
        for (qsizetype i = 0; i < namen.size(); ++i)
            w.werte.insert(platform::automation::memberKey(namen[i]), a.at(a.lowerBound() + qint32(i)));
    } catch (const platform::automation::AutomationError& fehler) {
        // A session of an older kind does not know the call: each value is asked for on its own.
        if (!FehlerIstEiner(fehler, {platform::automation::RuntimeError::MemberNotFound}))
            UnerwartetenFehlerMelden(fehler, QStringLiteral("Sitzungswerte lesen"));
    }
}

StartWerte& startWerte()
{
    static StartWerte w;
    return w;
}

bool bleibtImStart(const QString& schlüssel)
{
    return schlüssel == platform::automation::memberKey(QStringLiteral("BenutzerKennung"))
        || schlüssel == platform::automation::memberKey(QStringLiteral("BenutzerNummer"))
        || schlüssel.startsWith(platform::automation::memberKey(QStringLiteral("Berechtigung")));
}

} // namespace

Variant SitzungsEigenschaft(const QString& name)
{
    StartWerte& w = startWerte();
    const QString schlüssel = platform::automation::memberKey(name);
    if (w.offen == 0 || !Sitzung || !bleibtImStart(schlüssel))
        return platform::automation::getProperty(Sitzung, name);
    if (w.sitzung.lock() != Sitzung) {
        w.werte.clear();
        w.gesammeltGelesen = false;
        w.sitzung = Sitzung;
    }
    if (const auto it = w.werte.constFind(schlüssel); it != w.werte.constEnd())
        return it.value();
    if (!w.gesammeltGelesen) {
        gesammeltLesen(w, name);
        if (const auto it = w.werte.constFind(schlüssel); it != w.werte.constEnd())
            return it.value();
    }
    const Variant wert = platform::automation::getProperty(Sitzung, name);
    w.werte.insert(schlüssel, wert);
    return wert;
}

Variant NamensListe(const QStringList& namen)
{
    std::vector<Variant> liste;
    for (const QString& name : namen)
        liste.emplace_back(name);
    return Variant(SafeArray::of(std::move(liste)));
}

const QStringList& ÜblicheStartWerte()
{
    static const QStringList namen {QStringLiteral("BenutzerKennung"),
        QStringLiteral("BerechtigungMandant"),
        QStringLiteral("BerechtigungNachrichtÄndern"),
        QStringLiteral("BerechtigungTerminÄndern")};
    return namen;
}

QList<Variant> InstallationsWerteLesen(const QStringList& namen)
{
    QList<Variant> werte;
    try {
        const Variant antwort
            = platform::automation::callMethod(Sitzung, QStringLiteral("InstallationsWerte"), {NamensListe(namen)});
        if (antwort.isArray() && antwort.asArray().dimensions() == 1
            && antwort.asArray().upperBound() - antwort.asArray().lowerBound() + 1 == namen.size()) {
            const SafeArray& a = antwort.asArray();
            for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
                werte.append(a.at(i));
            return werte;
        }
    } catch (const platform::automation::AutomationError& fehler) {
        // A session of an older kind does not know the call: each value is asked for below.
        if (!FehlerIstEiner(fehler, {platform::automation::RuntimeError::MemberNotFound}))
            UnerwartetenFehlerMelden(fehler, QStringLiteral("Installationswerte lesen"));
    }
    for (const QString& name : namen)
        werte.append(platform::automation::getProperty(Sitzung, name));
    return werte;
}

bool StartLäuft()
{
    return startWerte().offen > 0;
}

StartWerteBereich::StartWerteBereich()
{
    ++startWerte().offen;
}

StartWerteBereich::~StartWerteBereich()
{
    StartWerte& w = startWerte();
    if (--w.offen == 0) {
        w.werte.clear();
        w.gesammeltGelesen = false;
        w.sitzung.reset();
    }
}

} // namespace framework::dialog::kalVORITesDialog
