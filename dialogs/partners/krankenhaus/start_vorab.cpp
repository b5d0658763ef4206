// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/krankenhaus/start_vorab.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/partner_datensatz.h"
#include "dialogs/partners/krankenhaus/krankenhaus_regeln.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"

namespace krankenhaus::startlisten
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

const QStringList& KassenFelder()
{
    static const QStringList felder {QStringLiteral("IK"), QStringLiteral("Name")};
    return felder;
}

// Used for two tables, Krankenkasse and QSModul, so a change here affects both questions.
const QString& AlleBedingung()
{
    static const QString bedingung = QStringLiteral("WHERE Nummer > 0");
    return bedingung;
}

const QStringList& RegelFelder()
{
    static const QStringList felder {QStringLiteral("Kennung"), QStringLiteral("Bezeichnung")};
    return felder;
}

// Only the first two characters of the prefix count: "FF3011." gives the pattern FF%, which also
// matches FF302., FFPKV. and the rest of that list. One query therefore covers a whole prefix
// list, and sorting it out by full prefix is left to whoever uses the rows.
QString RegelBedingung(const QString& präfix)
{
    return QStringLiteral("WHERE Kennung LIKE ") + D::SQLText(präfix.left(2) + QLatin1Char('%'))
        + QStringLiteral(" ORDER BY Zuordnung");
}

const QStringList& QSModulFelder()
{
    static const QStringList felder {QStringLiteral("Nummer"),
        QStringLiteral("Kennung"),
        QStringLiteral("Bezeichnung"),
        QStringLiteral("DokumentationsPflicht"),
        QStringLiteral("Jahr"),
        QStringLiteral("Version")};
    return felder;
}

// The kind T needs the area KK, every other kind, an empty one included, needs KH. So T with KH is
// false, and so is an empty kind with KK.
bool ZertifikatVoll(const QString& nutzerBereich, const QString& nutzArt)
{
    return (nutzArt == QLatin1String("T") && nutzerBereich == QLatin1String("KK"))
        || (nutzArt != QLatin1String("T") && nutzerBereich == QLatin1String("KH"));
}

// Sends the questions of the dialog's start ahead through the session, in a fixed sequence from
// the insurers to the message partner's permission. Nothing is returned; the answers are not
// looked at here.
void VorabFragen(const D::VorabStart& start)
{
    using platform::automation::answersahead::ask;
    // Every question below goes through the session, so without one there is nothing to do.
    if (!start.sitzung)
        return;
    // Captures start by reference, which is fine because the lambda does not outlive this call.
    const auto wert = [&start](const char* name) {
        return partnerform::Text(start.installationsWerte.value(QString::fromLatin1(name)));
    };
    const QString bereich = wert("NutzerBereich");
    // The area decides the certificate question and is passed on to the message question, so an
    // empty one stops before the first question is sent.
    if (bereich.isEmpty())
        return;
    partnerform::TabelleVorabFragen(start.sitzung, QStringLiteral("Krankenkasse"), KassenFelder(), AlleBedingung());
    partnerform::AuswahlVorabFragen(
        start.sitzung, QStringLiteral("KrankenhausGruppe"), Variant::missing(), QStringLiteral("IK"));
    // Two questions result, one for FF% and one for VP%. The pointers stay valid because both
    // lists are function statics.
    for (const auto* präfixe : {&FachverfahrensPräfixe(), &VorprüfungsPräfixe()})
        partnerform::TabelleVorabFragen(
            start.sitzung, QStringLiteral("RegelnFachverfahren"), RegelFelder(), RegelBedingung(präfixe->front()));
    // The same property is asked again further down for the first initialisation, so neither of
    // the two calls is a spare duplicate.
    ask(start.sitzung, QStringLiteral("BerechtigungMandant"), {}, platform::automation::InvokeKind::PropertyGet);
    // The certificate tab's start and the first two initialisations before the hospital is read.
    kalVORITesZertifikat::DialogStartenVorabFragen(start.sitzung, !ZertifikatVoll(bereich, wert("NutzArt")), 2);
    partnerform::TabelleVorabFragen(start.sitzung, QStringLiteral("QSModul"), QSModulFelder(), AlleBedingung());
    // The first initialisation restricts the clients anew.
    ask(start.sitzung, QStringLiteral("BerechtigungMandant"), {}, platform::automation::InvokeKind::PropertyGet);
    framework::messagelist::kalVORITesDialogNachrichten::MandantenBerechtigungVorabLesen(start.sitzung, bereich);
}

} // namespace krankenhaus::startlisten
