// SPDX-License-Identifier: GPL-3.0-or-later
// The partner look-ups and the version's type row of a section-301 form's load asked on the
// start's thread.
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/nachricht_301_p.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/safe_array.h"

#include <QDate>

namespace section301::KALVORITesDialogNachricht301
{

namespace
{

using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace A = platform::automation::answersahead;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

QString textVon(const Variant& v)
{
    return v.isString() ? v.asString() : QString();
}

QString element(const SafeArray& a, qint32 i)
{
    return i >= a.lowerBound() && i <= a.upperBound() ? textVon(a.at(i)) : QString();
}

/// The sender's and the receiver's IK of the read message's FKT segment.
std::pair<QString, QString> kopfIKs(const Args& gelesen)
{
    for (const auto& n : gelesen.named) {
        if (n.name != QLatin1String("Segmente") || !n.value.isArray())
            continue;
        const SafeArray& segmente = n.value.asArray();
        for (qint32 i = segmente.lowerBound(); i <= segmente.upperBound(); ++i) {
            const Variant& s = segmente.at(i);
            if (s.isArray() && element(s.asArray(), 1) == QLatin1String("FKT"))
                return {element(s.asArray(), 4), element(s.asArray(), 5)};
        }
    }
    return {};
}

/// As the load's receiver box asks (KassenIKZuKartenIK, then the insurer's name and kind) and
/// as its routing asks for the sender's hospital name (PartnerName).
void partnerFragen(const D::VorabStart& start, const Args& gelesen, bool mitArt)
{
    const auto [absender, empfänger] = kopfIKs(gelesen);
    if (detail::neunZeichen(empfänger))
        if (const auto kasse = D::GemeinsamesObjektVorabFragen(start.sitzung, QStringLiteral("KrankenKasse"))) {
            QString ik = textVon(A::ask(kasse,
                QStringLiteral("KartenIKFeldLesen"),
                {Variant(QStringLiteral("IKKK")),
                    Variant(QStringLiteral("WHERE IKKarte = ") + D::SQLText(empfänger))}));
            if (!detail::neunZeichen(ik))
                ik = empfänger;
            const QString bedingung = QStringLiteral("WHERE IK = ") + D::SQLText(ik);
            A::ask(kasse, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("Name")), Variant(bedingung)});
            if (mitArt)
                A::ask(kasse,
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("KostenträgerArt")), Variant(bedingung)});
        }
    if (!absender.trimmed().isEmpty())
        if (const auto haus = D::GemeinsamesObjektVorabFragen(start.sitzung, QStringLiteral("Krankenhaus")))
            A::ask(haus,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(absender))});
}

} // namespace

void VersionsTypVorabLesen(const QString& typ)
{
    // As the structure tables ask for a row they do not hold yet; 15 before April 2023, 16 from
    // then on, as the forms choose their first version.
    const QString kennung = KennungDerVersion(typ, QDate::currentDate() < QDate(2023, 4, 1) ? 15 : 16);
    D::StartFrageEintragen([kennung](const D::VorabStart& start) {
        if (start.sitzung)
            A::ask(start.sitzung, QStringLiteral("dbNachrichtenTypVariante"), {Variant(kennung)});
    });
}

void PartnerVorabLesen(bool kostenträgerArt)
{
    N::NachKopfVorabFragen([kostenträgerArt](const D::VorabStart& start, const Args& gelesen) {
        partnerFragen(start, gelesen, kostenträgerArt);
    });
}

} // namespace section301::KALVORITesDialogNachricht301
