// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/krankenkasse/start_vorab.h"

#include "dialogs/partners/common/partner_datensatz.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/answers_ahead.h"

namespace krankenkasse::startlisten
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

// Names the form's reference reads and asks them ahead, so that the form's own calls find their
// answers waiting. VorabFragen runs through the reads in sequence; the catalogues need several
// dependent calls, because a catalogue's number must be known before its entries can be asked for.
// An answer fits only the same call, so a field list or condition changed here must reach the form
// through these functions, not through a copy there.
const QStringList& AnzeigeGruppenFelder()
{
    static const QStringList felder {QStringLiteral("Name"), QStringLiteral("IK"), QStringLiteral("Nummer")};
    return felder;
}

const QString& AnzeigeGruppenBedingung()
{
    // Carries its own WHERE, as the table reads here do, unlike GruppenBedingung, which is a bare
    // expression.
    static const QString bedingung = QStringLiteral("WHERE IsAnzeige");
    return bedingung;
}

const QString& GruppenBedingung()
{
    // The NULL test is needed because in SQL a comparison of NULL with 'BST' is not true, so
    // groups without a kind would drop out.
    static const QString bedingung = QStringLiteral("Typ IS NULL OR Typ <> 'BST'");
    return bedingung;
}

QString VerteilerKlasse(const QString& nutzerBereich)
{
    // The comparison is exact: any other text, an empty one too, selects the hospital groups.
    return nutzerBereich == QLatin1String("KK") ? QStringLiteral("Krankenkassengruppe")
                                                : QStringLiteral("Krankenhausgruppe");
}

const QStringList& Kataloge()
{
    static const QStringList kataloge {QString::fromUtf8("KTS_BUNDESLÄNDER"),
        QString::fromUtf8("KTS_KOSTENTRÄGERART"),
        QString::fromUtf8("KTS_KOSTENTRÄGERTYP")};
    return kataloge;
}

std::vector<Variant> KatalogNummerArgumente(const QString& katalog)
{
    return {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(katalog))};
}

const QStringList& KatalogEintragFelder()
{
    static const QStringList felder {QString::fromUtf8("Schlüssel"), QStringLiteral("Bezeichnung")};
    return felder;
}

QString KatalogEintragBedingung(qint32 nummer)
{
    // The sorting is part of the condition text, so the entries are asked for in key order and a
    // change to it makes a different call.
    return QStringLiteral("WHERE KatalogNummer = ") + QString::number(nummer)
        + QString::fromUtf8(" ORDER BY Schlüssel");
}

const QStringList& Schlüsselverzeichnisse()
{
    static const QStringList kennungen {QString::fromUtf8("KTS_ARTDERVERKNÜPFUNG"),
        QStringLiteral("KTS_ARTDERDATENLIEFERUNG"),
        QString::fromUtf8("KTS_ARTDERÜBERMITTLUNG"),
        QStringLiteral("302_BUNDESLAND"),
        QStringLiteral("KTS_ALLE_KVBEZIRK"),
        QStringLiteral("302_ABRECHNUNGSCODE")};
    return kennungen;
}

const QStringList& DAVFelder()
{
    static const QStringList felder {QStringLiteral("Kennung"), QStringLiteral("Name")};
    return felder;
}

const QStringList& LeistungserbringerFelder()
{
    static const QStringList felder {QStringLiteral("Nummer"),
        QStringLiteral("IK"),
        QStringLiteral("Name"),
        QStringLiteral("AbrechnungsCode"),
        QStringLiteral("TarifKennzeichen"),
        QStringLiteral("AbrechnungsCode105"),
        QStringLiteral("TarifKennzeichen105"),
        QStringLiteral("AbrechnungsCode300"),
        QStringLiteral("TarifKennzeichen300"),
        QStringLiteral("Bundesland"),
        QStringLiteral("KVBezirk")};
    return felder;
}

const QString& AlleBedingung()
{
    // Shared by the data offices and the providers; records numbered 0 or below are left out of
    // both.
    static const QString bedingung = QStringLiteral("WHERE Nummer > 0");
    return bedingung;
}

namespace
{

/// Each catalogue's entries, read by the number its definition answers.
void katalogeVorabFragen(const platform::automation::ObjectRef& sitzung)
{
    using platform::automation::answersahead::ask;
    for (const QString& katalog : Kataloge()) {
        // A definition object is created for each catalogue, and its answer is needed at once as
        // the target of the number read.
        const Variant definition = ask(sitzung,
            QStringLiteral("CreateObject"),
            D::SitzungsObjektArgumente(QStringLiteral("KatalogDefinition"), false));
        // A variant can be of object type and still hold no object, hence both tests. The return
        // gives up the remaining catalogues as well, while VorabFragen carries on with its later
        // reads.
        if (!definition.isObject() || !definition.asObject())
            return;
        const qint32 nummer = partnerform::Zahl(ask(definition.asObject(),
            QStringLiteral("FeldLesen"),
            platform::automation::Args(KatalogNummerArgumente(katalog))));
        // With number 0 there are no entries to ask for; the loop goes on to the next catalogue.
        if (nummer != 0)
            partnerform::TabelleVorabFragen(
                sitzung, QStringLiteral("KatalogEintrag"), KatalogEintragFelder(), KatalogEintragBedingung(nummer));
    }
}

} // namespace

void VorabFragen(const D::VorabStart& start)
{
    using platform::automation::answersahead::ask;
    if (!start.sitzung)
        return;
    const auto bereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
    // The user area decides the class of the distributor list below. If it is absent or no text,
    // nothing at all is asked ahead, not even the reads that do not depend on it.
    if (bereich == start.installationsWerte.constEnd() || !bereich->isString())
        return;
    partnerform::TabelleVorabFragen(
        start.sitzung, QStringLiteral("KrankenkassenGruppe"), AnzeigeGruppenFelder(), AnzeigeGruppenBedingung());
    partnerform::AuswahlVorabFragen(
        start.sitzung, QStringLiteral("KrankenkassenGruppe"), Variant(GruppenBedingung()), QStringLiteral("IK"));
    // The condition is passed as a missing argument, not as an empty text: this list is
    // unrestricted, unlike the groups above.
    partnerform::AuswahlVorabFragen(
        start.sitzung, VerteilerKlasse(bereich->asString()), Variant::missing(), QStringLiteral("IK"));
    katalogeVorabFragen(start.sitzung);
    // Then the first initialisation's: the key directories, the default procedure, the
    // procedures' numbers, the data offices and the providers.
    D::SchlüsselListeVorabFragen(start.sitzung, Schlüsselverzeichnisse());
    // The results of this call and the next are dropped here, since they are made only to have the
    // answers ready. Both are property reads, and the call kind has to match the form's.
    ask(start.sitzung, QStringLiteral("DefaultGesetzesvorlage"), {}, platform::automation::InvokeKind::PropertyGet);
    ask(start.sitzung,
        QStringLiteral("StrukturTabellenListe"),
        {Variant(QStringLiteral("GesetzesVorlage"))},
        platform::automation::InvokeKind::PropertyGet);
    // Data offices and providers are read whole, without a link to a particular insurer, so they
    // can be asked before any record is chosen.
    partnerform::TabelleVorabFragen(start.sitzung, QStringLiteral("DAV"), DAVFelder(), AlleBedingung());
    partnerform::TabelleVorabFragen(
        start.sitzung, QStringLiteral("Leistungserbringer"), LeistungserbringerFelder(), AlleBedingung());
}

} // namespace krankenkasse::startlisten
