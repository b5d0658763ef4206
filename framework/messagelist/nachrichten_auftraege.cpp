// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/nachrichten_auftraege.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>
#include <QStringList>

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::dialog::Knöpfe;

namespace
{

Variant jetzt()
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
}

bool istArray(const Variant& v)
{
    return v.isArray();
}

/// The parameter array of an order, lower bound -2: "", "0", Null, then the given elements.
SafeArray parameterAnfang(qint32 obergrenze)
{
    SafeArray p(-2, obergrenze);
    p(-2) = Variant(QString());
    p(-1) = Variant(QStringLiteral("0"));
    p(0) = Variant::null();
    return p;
}

qint32 serviceNummer(const QString& kennung)
{
    const ObjectRef service = D::ServerObjektErzeugen(QStringLiteral("Service"), Variant(true));
    const Variant nr = platform::automation::callMethod(service,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))});
    if (nr.isEmpty() || nr.isNull() || (nr.isString() && nr.asString().trimmed().isEmpty()))
        return 0;
    return platform::automation::toLong(nr);
}

/// Writes one order for the service with the parameters [Null, p].
void auftragSchreiben(const QString& serviceKennung, qint16 priorität, bool timeOutJetzt, const SafeArray& p)
{
    const QString service = D::SQLZahl(serviceNummer(serviceKennung));
    const ObjectRef auftrag = D::ServerObjektErzeugen(QStringLiteral("Auftrag"), Variant(true));
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(0), true);
    a.name(QStringLiteral("Status"), Variant(QString()));
    a.name(QStringLiteral("Service"), Variant(service));
    a.name(QStringLiteral("Priorität"), Variant(priorität));
    a.name(QStringLiteral("PlanZeitpunkt"), jetzt());
    a.name(QStringLiteral("Zeitregel"), Variant(QString()));
    a.name(QStringLiteral("ErfaßZeitpunkt"), jetzt());
    a.name(QStringLiteral("TimeOutZeitpunkt"), timeOutJetzt ? jetzt() : Variant(0));
    a.name(QStringLiteral("TimeOut"), Variant(600));
    a.name(QStringLiteral("DauerauftragTyp"), Variant(QString()));
    a.name(QStringLiteral("DauerauftragNr"), Variant(0));
    a.name(QStringLiteral("DauerauftragKennung"), Variant(QString()));
    a.name(QStringLiteral("ProzeßId"), Variant(0));
    a.name(QStringLiteral("Parameter"), Variant(SafeArray::of({Variant::null(), Variant(p)})));
    platform::automation::invoke(auftrag, QStringLiteral("AuftragSchreiben"), InvokeKind::Method, a);
}

bool nutzerKK()
{
    return D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
}

QString benutzerKennung()
{
    return platform::automation::toText(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")));
}

} // namespace

QString NummernInListe(const Variant& nummern)
{
    QStringList teile;
    if (nummern.isArray()) {
        const SafeArray& a = nummern.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            const Variant& e = a.at(i);
            const Variant& wert = e.isArray() && e.asArray().upperBound() >= 1 ? e.asArray().at(1) : e;
            teile << platform::automation::toText(wert);
        }
    }
    return QStringLiteral("IN (") + (teile.isEmpty() ? QStringLiteral("0") : teile.join(QStringLiteral(", ")))
        + QLatin1Char(')');
}

void AbgrenzAuftragSchreiben(const QString& partnerIK,
    bool testDaten,
    const QString& serviceKennung,
    const Variant& nachrichten,
    const Variant& still,
    const QString& kassenIK,
    const QString& bedingung)
{
    if (partnerIK.isEmpty())
        return;
    const bool mitNachrichten = istArray(nachrichten);
    SafeArray p = parameterAnfang(4);
    p(1) = Variant(testDaten ? QStringLiteral("TEST") : QString());
    p(2) = Variant(partnerIK);
    if (mitNachrichten) {
        p(3) = Variant(QStringLiteral("Nachricht.Nummer ") + NummernInListe(nachrichten));
        const SafeArray& liste = nachrichten.asArray();
        for (qint32 i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
            const Variant& e = liste.at(i);
            const Variant& nr = e.isArray() && e.asArray().upperBound() >= 1 ? e.asArray().at(1) : e;
            SystemHinweisNummer = D::SystemHinweisAnhängen(
                platform::automation::toLong(nr), QStringLiteral("Anfrage 'Nachricht abgrenzen'"));
        }
    } else if (!kassenIK.isEmpty()) {
        // Element 4 is a condition of the condition language: the IK goes in as a quoted text.
        p(4) = Variant(QStringLiteral("KrankenkassenIK = ") + D::SQLText(kassenIK));
    } else if (!bedingung.isEmpty()) {
        p(4) = Variant(bedingung);
    } else {
        // "BEN:" + login is no condition; the server tells the two forms of element 4 apart.
        p(4) = Variant(QStringLiteral("BEN:") + benutzerKennung());
    }
    auftragSchreiben(serviceKennung, 4, false, p);
    if (!still.isMissing())
        return;
    framework::dialog::Meldung(QStringLiteral("Der Auftrag zum Abgrenzen ")
            + (mitNachrichten ? QStringLiteral("ausgewählter Nachrichten ") : QString()) + QStringLiteral("für die ")
            + (nutzerKK() ? QStringLiteral("Krankenhaus ") : QStringLiteral("Krankenkasse ")) + partnerIK
            + QStringLiteral(" wurde eingeplant."),
        K::Information);
}

void GruppenAbgrenzAuftragSchreiben(const QString& gruppenIK,
    bool testDaten,
    const QString& serviceKennung,
    const Variant& nachrichten,
    bool mitMeldung)
{
    if (gruppenIK.trimmed().isEmpty())
        return;
    if (mitMeldung && serviceKennung.isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Abbruch: Servicekennung fürs Abgrenzen leer!"), K::NurOK);
        return;
    }
    const bool mitNachrichten = istArray(nachrichten);
    SafeArray p = parameterAnfang(mitNachrichten ? 3 : 2);
    p(1) = Variant(testDaten ? QStringLiteral("TEST") : QString());
    p(2) = Variant(gruppenIK);
    if (mitNachrichten)
        p(3) = Variant(QStringLiteral("Nachricht.Nummer ") + NummernInListe(nachrichten));
    auftragSchreiben(serviceKennung, 4, false, p);
    if (mitMeldung)
        framework::dialog::Meldung(QStringLiteral("Der Auftrag zum Abgrenzen für die ")
                + (nutzerKK() ? QStringLiteral("Krankenkassengruppe ") : QStringLiteral("Krankenhausgruppe "))
                + gruppenIK + QStringLiteral(" wurde eingeplant."),
            K::Information);
}

void SendeAuftragSchreiben(const QString& davKennung)
{
    if (davKennung.trimmed().isEmpty())
        return;
    SafeArray p = parameterAnfang(1);
    p(1) = Variant(davKennung);
    auftragSchreiben(QStringLiteral("KP_NACHRICHTENDATEI_SENDEN"), 2, true, p);
    framework::dialog::Meldung(
        QStringLiteral("Der Auftrag zum Senden an die DAV ") + davKennung + QStringLiteral(" wurde eingeplant."),
        K::Information);
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
