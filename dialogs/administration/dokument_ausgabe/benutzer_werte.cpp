// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/dokument_ausgabe/benutzer_werte.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"

#include <QFileInfo>

#include <optional>

namespace dokumentausgabe::BenutzerWerte
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Keeps the user's output settings as one array in memory and picks the PDF programs from them.
// The first read fetches the array from the session; later reads use the copy in memory, and a
// changed slot sends the whole array back. Session errors while loading or storing the array are
// reported or logged here, so callers go on with the values in memory. The PDF program comes from
// the server setting first and from the stored slot second.
const QString kProgramm = QStringLiteral("DokumentAusgabe");
const QString CRLF = QStringLiteral("\r\n");

// No value means not loaded yet, which differs from a loaded array of empty texts.
std::optional<SafeArray>& werte()
{
    static std::optional<SafeArray> w;
    return w;
}

using feldwert::text;

// Loads on the first call and returns a reference to the shared array, so callers can change a
// slot in place. After a failed load the empty values count as loaded, and the session is asked
// again only after Vergessen.
SafeArray& geladen()
{
    if (!werte()) {
        SafeArray a(0, 14);
        try {
            const Variant gespeichert = platform::automation::getProperty(
                D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(kProgramm)});
            if (gespeichert.isArray() && gespeichert.asArray().dimensions() == 1) {
                const SafeArray& g = gespeichert.asArray();
                // Copies just the indexes both arrays share: a stored array from 1 to 20 fills
                // slots 1 to 14 and leaves slot 0 to the loop below.
                for (qint32 i = std::max(g.lowerBound(), 0); i <= std::min(g.upperBound(), 14); ++i)
                    a(i) = Variant(text(g.at(i)));
            }
        } catch (const AutomationError& fehler) {
            // Without a session the values start empty.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzereinstellung lesen"));
        }
        // Every slot must hold a string, because Lesen takes it as one without a check.
        for (qint32 i = 0; i <= 14; ++i)
            if (!a.at(i).isString())
                a(i) = Variant(QString());
        // Set last, so an exception other than AutomationError leaves the state at not loaded and
        // the next call tries again.
        werte() = a;
    }
    return *werte();
}

// The array in memory keeps the change even when the session does not take it.
void zurückschreiben()
{
    try {
        platform::automation::letProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), Variant(geladen()), {Variant(kProgramm)});
    } catch (const AutomationError& fehler) {
        // The session ignores writes when it is not logged in; so does the program.
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Benutzereinstellung schreiben"));
    }
}

bool programmVorhanden(const QString& pfad)
{
    if (pfad.trimmed().isEmpty())
        return false;
    // The setting may be in another path form, so the check uses the converted path, while the PDF
    // functions return the stored text trimmed.
    const QFileInfo info(platform::os::toLinuxPath(pfad.trimmed()));
    return info.isFile() && info.isExecutable();
}

// Without a user number the result is empty, which makes the PDF functions fall back to their
// slot. Errors from EinstellungHolen are not caught here.
QString benutzerEinstellung(const QString& name)
{
    Variant nummer;
    try {
        nummer = platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerNummer"));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzernummer lesen"));
        return {};
    }
    return text(framework::dialog::kalVORITesDialog::EinstellungHolen(name, nummer, Variant(0)));
}

} // namespace

QString Lesen(int slot)
{
    if (slot < 0 || slot > 14)
        return {};
    return geladen().at(slot).asString();
}

void Schreiben(int slot, const QString& wert)
{
    // Slot 0 can be read but not written. An equal text ends here, which saves a call to the
    // session.
    if (slot < 1 || slot > 14 || Lesen(slot) == wert)
        return;
    geladen()(slot) = Variant(wert);
    zurückschreiben();
}

void Löschen()
{
    // Each slot that is not empty causes its own write of the whole array. Slot 14 is emptied too,
    // so the next VersionPrüfen resets the readers again.
    for (int i = 1; i <= 14; ++i)
        Schreiben(i, QString());
}

void VersionPrüfen()
{
    if (Lesen(Version) == QLatin1String("2"))
        return;
    Schreiben(PDFAnzeigen, QString());
    Schreiben(PDFAusdrucken, QString());
    // The mark is written last: each write sends the whole array, so the session never gets "2"
    // together with the old reader paths.
    Schreiben(Version, QStringLiteral("2"));
}

QString Text()
{
    // The order is that of the report, not of the slots: 12 stands between 7 and 8. Slots 0 and 14
    // do not appear.
    const std::pair<const char*, int> zeilen[] = {{"PDFAnzeigen", 1},
        {"PDFAusdrucken", 2},
        {"VerzeichnisNachrichtenformulare", 3},
        {"VerzeichnisSendeprotokoll", 4},
        {"VerzeichnisBegleitdokumente", 5},
        {"VerzeichnisDateientschlüsselung", 6},
        {"DirektDrucken", 7},
        {"DirektAnzeigen", 12},
        {"DirektSpeichern", 8},
        {"VerzeichnisDokumentausgabe", 9},
        {"VerzeichnisEMail", 10},
        {"VerzeichnisText", 11},
        {"VerzeichnisBegleitdokumenteDrucken", 13}};
    QString t = QStringLiteral("[Dialog.Benutzer]");
    for (const auto& [name, slot] : zeilen)
        t += CRLF + QString::fromUtf8(name) + QStringLiteral(": ") + Lesen(slot);
    return t;
}

bool SchalterWahr(const QString& wert)
{
    const QString t = wert.trimmed();
    // The empty test is needed because every string contains the empty one. "ja" gives J and is
    // true; "nein" gives N and is false.
    return !t.isEmpty() && QStringLiteral("JWE1TYX").contains(t.left(1).toUpper());
}

void Vergessen()
{
    // Writes nothing back, since Schreiben has already sent each change. References obtained from
    // geladen end here.
    werte().reset();
}

QString PDFReaderAnzeigen()
{
    const QString einstellung = benutzerEinstellung(QStringLiteral("PDF_Anzeigen"));
    // A setting that names no executable file is passed over, so an outdated server entry does not
    // hide a usable slot.
    if (programmVorhanden(einstellung))
        return einstellung.trimmed();
    if (programmVorhanden(Lesen(PDFAnzeigen)))
        return Lesen(PDFAnzeigen).trimmed();
    return {};
}

QString PDFReaderAusdrucken()
{
    const QString einstellung = benutzerEinstellung(QStringLiteral("PDF_Ausdrucken"));
    if (programmVorhanden(einstellung))
        return einstellung.trimmed();
    if (programmVorhanden(Lesen(PDFAusdrucken)))
        return Lesen(PDFAusdrucken).trimmed();
    return {};
}

} // namespace dokumentausgabe::BenutzerWerte
