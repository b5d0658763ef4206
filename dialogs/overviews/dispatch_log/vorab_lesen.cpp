// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/dispatch_log/vorab_lesen.h"

#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "platform/automation/answers_ahead.h"
#include "platform/ipc/calls_together.h"

#include <QHash>

namespace versand
{

namespace
{

struct VorabAntwort
{
    QList<Variant> zeilen;
    std::optional<platform::automation::AutomationError> fehler;
};

QHash<QString, VorabAntwort>& vorab()
{
    static QHash<QString, VorabAntwort> v;
    return v;
}

QString schlüssel(const QString& klasse, const Variant& felder, const QString& bedingung)
{
    QString s = klasse.toCaseFolded() + QChar(0x1f) + bedingung;
    if (felder.isArray()) {
        const SafeArray& a = felder.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            s += QChar(0x1f) + text(a.at(i));
    }
    return s;
}

/// The start's reads whose arguments the program fixes, asked on the start's thread while the
/// form is built: the identity and rights with the source systems' right, which the list reads
/// ask for first, and the shared server objects of the list reads (both sides' groups).
void startFragen(const D::VorabStart& start)
{
    using platform::automation::answersahead::ask;
    QStringList rechte = D::ÜblicheStartWerte();
    rechte << QStringLiteral("BerechtigungAlleVorsysteme");
    ask(start.sitzung, QStringLiteral("SitzungsWerte"), {D::NamensListe(rechte)});
    for (const char* klasse : {"Vorsystem",
             "KrankenkassenGruppe",
             "KrankenhausGruppe",
             "KommunikationsPartner",
             "Benutzer",
             "Krankenhaus",
             "Leistungserbringer",
             "NachrichtenTyp"})
        ask(start.sitzung,
            QStringLiteral("CreateObject"),
            D::SitzungsObjektArgumente(QString::fromLatin1(klasse), true));
}

[[maybe_unused]] const bool startVorab = (D::StartFrageEintragen(startFragen), true);

} // namespace

void ZusammenLesen(const std::vector<Lesung>& lesungen)
{
    std::vector<platform::ipc::MethodCall> aufrufe;
    QStringList schlüsselListe;
    for (const Lesung& l : lesungen) {
        const QString s = schlüssel(l.klasse, l.felder, l.bedingung);
        try {
            aufrufe.push_back({D::ServerObjektErzeugen(l.klasse, Variant(true)),
                QStringLiteral("RecordSetLesen"),
                {l.felder, Variant(l.bedingung)}});
            schlüsselListe << s;
        } catch (const platform::automation::AutomationError& e) {
            vorab().insert(s, VorabAntwort {{}, e});
        }
    }
    platform::ipc::callMethodsTogether(
        aufrufe, [&](std::size_t i, Variant&& antwort, const platform::automation::AutomationError* fehler) {
            VorabAntwort a;
            if (fehler)
                a.fehler = *fehler;
            else
                a.zeilen = zeilenVon(antwort);
            vorab().insert(schlüsselListe[qsizetype(i)], std::move(a));
        });
}

std::optional<QList<Variant>> VorabGelesen(const QString& klasse, const Variant& felder, const QString& bedingung)
{
    if (vorab().isEmpty())
        return std::nullopt;
    const auto it = vorab().find(schlüssel(klasse, felder, bedingung));
    if (it == vorab().end())
        return std::nullopt;
    VorabAntwort a = std::move(it.value());
    vorab().erase(it);
    if (a.fehler)
        throw *a.fehler;
    return std::move(a.zeilen);
}

void VorabVergessen()
{
    vorab().clear();
}

} // namespace versand
