// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/dispatch_log/vorab_lesen.h"

#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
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
