// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/dokumentation.h"

#include "framework/dialog/dialog_start.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/speichern.h"
#include "framework/message/dialog_nachricht_p.h"
#include "framework/message/dokumentation_p.h"
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <utility>

namespace framework::message::DokumentationDialogNachricht
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace D = framework::dialog::kalVORITesDialog;

Zustand& zustand()
{
    static Zustand z;
    return z;
}

namespace
{
Zustand& z = zustand();

const QString CRLF = QStringLiteral("\r\n");

Variant typ()
{
    return Variant(N::Kopf.NachrichtenTypVariante);
}

void notieren(const QString& text)
{
    const qint32 nummer = D::SystemHinweisAnhängen(N::Kopf.Nummer, text);
    N::Kopf.SystemHinweis = nummer;
}
} // namespace

void ZustandZurücksetzen()
{
    z = Zustand();
    textansichtZurücksetzen();
}

namespace
{
const QString Trenner = CRLF + QStringLiteral("-- -- -- -- -- -- -- -- --") + CRLF;

const QString& abgleich(Zustand::OffenerAbgleich& teil)
{
    if (!teil.abgleich)
        teil.abgleich = NachrichtenAbgleich::NachrichtenAbgleichen(teil.vorher, teil.nachher, true, teil.bezeichnung);
    return *teil.abgleich;
}

/// Whether the documentation is empty; compares the open snapshots as far as that takes. Its
/// plain text is empty exactly when the comparison is.
bool dokumentationLeer()
{
    ladeSchnappschussNehmen();
    if (!z.dokumentation.isEmpty())
        return false;
    for (Zustand::OffenerAbgleich& teil : z.offen)
        if (teil.trenner || !abgleich(teil).isEmpty())
            return false;
    return true;
}

void dokumentationLeeren()
{
    z.dokumentation.clear();
    z.offen.clear();
}
} // namespace

const QString& dokumentationsText()
{
    ladeSchnappschussNehmen();
    for (Zustand::OffenerAbgleich& teil : z.offen) {
        if (teil.trenner)
            z.dokumentation += Trenner;
        z.dokumentation += NachrichtenAbgleich::NachrichtKlarText(abgleich(teil), teil.typ);
    }
    z.offen.clear();
    return z.dokumentation;
}

QString Dokumentation()
{
    return dokumentationsText();
}

void StatusBeimLesenSetzen(const QString& status)
{
    z.statusBeimLesen = status;
}

const QString& gespeicherterText()
{
    if (z.gespeicherterTextOffen) {
        z.gespeicherterTextOffen = false;
        try {
            z.gespeicherterTextWert
                = NachrichtenEditieren::NachrichtAlsText(z.gespeicherteSegmente, z.gespeicherterTyp);
        } catch (const AutomationError& fehler) {
            // The text stays empty: nothing is compared against the text of the message before.
            WartungFehlerMelden(fehler.description(), QStringLiteral("Auswertung Textansicht"));
        }
    }
    return z.gespeicherterTextWert;
}

const QString& letzterSchnappschuss()
{
    ladeSchnappschussNehmen();
    if (z.schnappschussIstGelesen)
        return gespeicherterText();
    if (z.letzterSchnappschussOffen) {
        z.letzterSchnappschussOffen = false;
        const Variant segmente = std::exchange(z.letzteSegmente, Variant());
        const Variant letzterTyp = std::exchange(z.letzterTyp, Variant());
        try {
            z.letzterSchnappschussWert = NachrichtenEditieren::NachrichtAlsText(segmente, letzterTyp);
        } catch (const AutomationError& fehler) {
            // The snapshot stays empty: nothing is compared against the text read before.
            WartungFehlerMelden(fehler.description(), QStringLiteral("Auswertung Textansicht"));
        }
    }
    return z.letzterSchnappschussWert;
}

void letzterSchnappschussSetzen(const QString& text)
{
    ladeSchnappschussNehmen();
    z.letzterSchnappschussWert = text;
    z.schnappschussIstGelesen = false;
    z.letzterSchnappschussOffen = false;
    z.letzteSegmente = Variant();
    z.letzterTyp = Variant();
}

namespace
{
/// The last snapshot keeps standing for the text read before, made only when compared against.
void gelesenenTextAlsLetztenBehalten()
{
    if (!z.gespeicherterTextOffen) {
        letzterSchnappschussSetzen(z.gespeicherterTextWert);
        return;
    }
    z.letzterSchnappschussWert.clear();
    z.schnappschussIstGelesen = false;
    z.letzterSchnappschussOffen = true;
    z.letzteSegmente = z.gespeicherteSegmente;
    z.letzterTyp = z.gespeicherterTyp;
}

/// The form's snapshot after the previous load belongs to the documentation of the message
/// read before, which the filling after the next read empties; only the maintenance user sees
/// the menu it marks, and theirs is taken at once. So a read drops it unmade.
void ladeSchnappschussVerwerfen()
{
    z.ladeSchnappschussOffen = false;
    z.ladeSegmente = {};
    z.ladeTyp = Variant();
}
} // namespace

void DokumentationNachLesen()
{
    ladeSchnappschussVerwerfen();
    try {
        // A snapshot that still stands for the text read before keeps that text.
        if (z.schnappschussIstGelesen)
            gelesenenTextAlsLetztenBehalten();
        z.typName = ElementText(N::intern::VariantenZeile(typ()), 1);
        // The text of the segments is made when the documentation first compares against it.
        z.gespeicherterTextWert.clear();
        z.gespeicherteSegmente = N::Kopf.Segmente;
        z.gespeicherterTyp = typ();
        z.gespeicherterTextOffen = true;
        z.statusBeimLesen = N::Kopf.NachrichtStatus;
        z.serverFehlerText = NachrichtenEditieren::ServerFehlerEditieren(N::Kopf.Fehler);
        if (N::Wartungsbenutzer())
            textansichtAuswerten();
        // The comparison of a save is noted only for the save the server confirmed, on its
        // message; a refused one leaves no note.
        const bool gelandet = z.speichernBestätigt && z.ausstehendeNummer == N::Kopf.Nummer;
        z.speichernBestätigt = false;
        if (!z.ausstehenderText.isEmpty() && gelandet)
            NachrichtenAbgleich::AbgleichNotieren(QStringLiteral("N.Speichern"),
                z.ausstehenderText,
                gespeicherterText(),
                Variant(z.typName),
                N::Kopf.Nummer);
        z.ausstehenderText.clear();
    } catch (const AutomationError& fehler) {
        WartungFehlerMelden(fehler.description(), QStringLiteral("Auswertung Textansicht"));
    }
}

namespace
{
void schnappschussHinzufügen(const QString& label, const QString& textForm, const Variant& typ)
{
    if (letzterSchnappschuss().isEmpty() || letzterSchnappschuss() == textForm)
        return;
    const bool leer = dokumentationLeer();
    if (leer)
        DialogAbweichungZeigen();
    z.offen.push_back({letzterSchnappschuss(), textForm, label, typ, !leer, std::nullopt});
    letzterSchnappschussSetzen(textForm);
}
} // namespace

void ladeSchnappschussNehmen()
{
    if (!z.ladeSchnappschussOffen)
        return;
    z.ladeSchnappschussOffen = false;
    const std::function<Variant()> auslesen = std::exchange(z.ladeSegmente, {});
    const Variant ladeTyp = std::exchange(z.ladeTyp, Variant());
    try {
        const Variant segmente = auslesen ? auslesen() : Variant();
        // The form showed the segments as read: their text is the one kept, no deviation.
        if (!z.gespeicherteSegmente.isEmpty() && segmente.identical(z.gespeicherteSegmente)
            && ladeTyp.identical(z.gespeicherterTyp))
            return;
        schnappschussHinzufügen(
            QStringLiteral("N.Laden"), NachrichtenEditieren::NachrichtAlsText(segmente, ladeTyp), ladeTyp);
    } catch (const AutomationError& fehler) {
        WartungFehlerMelden(fehler.description(), QStringLiteral("Abschluss Auswertung Nachricht"));
    }
}

void DokumentationNachFüllen()
{
    ladeSchnappschussNehmen();
    try {
        dokumentationLeeren();
        z.schnappschussIstGelesen = true;
        // The form's values as they are now are kept; its segments and both texts are made when
        // the documentation is used.
        z.ladeSegmente = N::intern::Nachrichtenform().FormfelderVormerken();
        z.ladeTyp = typ();
        z.ladeSchnappschussOffen = true;
        if (N::Wartungsbenutzer())
            ladeSchnappschussNehmen();
    } catch (const AutomationError& fehler) {
        WartungFehlerMelden(fehler.description(), QStringLiteral("Abschluss Auswertung Nachricht"));
    }
}

void SchnappschussHinzufügen(const QString& label, const QString& textForm)
{
    ladeSchnappschussNehmen();
    schnappschussHinzufügen(label, textForm, typ());
}

void DokumentationNachBestätigtemSpeichern()
{
    z.speichernBestätigt = true;
    for (const QString& text : std::exchange(z.ausstehendeNotizen, {}))
        notieren(text);
}

void DokumentationBeimSchreiben()
{
    // The notes wait for the server's confirmation of the save: a save refused (another user
    // saved the message meanwhile) or lost on the way leaves neither a note nor its user.
    z.ausstehendeNotizen.clear();
    z.ausstehenderText.clear();
    z.ausstehendeNummer = N::Kopf.Nummer;
    z.speichernBestätigt = false;
    framework::dialog::kalVORITesVorgabe::NachBestätigtemSpeichernSetzen(DokumentationNachBestätigtemSpeichern);
    if (!letzterSchnappschuss().isEmpty()) {
        z.ausstehenderText = NachrichtenEditieren::NachrichtAlsText(N::Kopf.Segmente, typ());
        SchnappschussHinzufügen(QStringLiteral("N.Benutzer"), z.ausstehenderText);
        if (!dokumentationLeer())
            z.ausstehendeNotizen << dokumentationsText();
    }
    const QString neuerFehlerText = NachrichtenEditieren::ServerFehlerEditieren(N::Kopf.Fehler);
    if (z.serverFehlerText != neuerFehlerText)
        z.ausstehendeNotizen << NachrichtenAbgleich::NachrichtKlarText(
            NachrichtenAbgleich::NachrichtenAbgleichen(
                z.serverFehlerText, neuerFehlerText, true, QStringLiteral("N.FehlerTS")),
            Variant(QStringLiteral("FEHL14")));
    if (!z.statusBeimLesen.isEmpty() && z.statusBeimLesen != N::Kopf.NachrichtStatus)
        z.ausstehendeNotizen << NachrichtenAbgleich::StatusänderungText(z.statusBeimLesen, N::Kopf.NachrichtStatus);
}

void FehlerTSTextKorrekt(const Variant& fehlerListe)
{
    try {
        z.serverFehlerText = NachrichtenEditieren::ServerFehlerEditieren(fehlerListe);
    } catch (const AutomationError& fehler) {
        WartungFehlerMelden(fehler.description(), QStringLiteral("FehlerTSTextKorrekt"));
    }
}

void BindungenLaden()
{
    Variant liste = N::Kopf.Bindungen.isArray() ? N::Kopf.Bindungen : Variant(SafeArray::of({Variant::null()}));
    if (N::Kopf.GebundenAn.isArray()) {
        const SafeArray& an = N::Kopf.GebundenAn.asArray();
        for (qint32 i = an.lowerBound(); i <= an.upperBound(); ++i) {
            const Variant& eintrag = an.at(i);
            if (ElementText(eintrag, 1) == QLatin1String("27"))
                liste.array().append(eintrag.asArray().at(2));
        }
    }
    N::GebundeneNachrichten = liste;
    BindungenMarkieren();
    N::ZusatzinformationenGeladen = false;
    N::ZusatzinformationenLaden(N::GebundeneNachrichten);
}

void WartungFehlerMelden(const QString& beschreibung, const QString& titel)
{
    try {
        if (!N::Wartungsbenutzer())
            return;
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Wartungsbenutzer"));
        return;
    }
    framework::dialog::Meldung(
        QStringLiteral("Lieber Benutzer WARTUNG!") + CRLF + CRLF + QStringLiteral("Fehler: ") + beschreibung,
        framework::dialog::Knöpfe::NurOK,
        titel);
}

} // namespace framework::message::DokumentationDialogNachricht
