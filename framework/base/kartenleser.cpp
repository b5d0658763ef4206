// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/kartenleser.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/os/card_reader.h"
#include "platform/os/event_log.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>

namespace framework::base
{
namespace
{
// Reads a health-insurance card into sixteen text fields and reports failures to the user through
// one replaceable handler. KarteLesen fetches the record, cuts it by fixed widths and, on an
// error, passes the reader's status text to MeldungZeigen. That function calls the handler kept
// here, or writes to standard error and the event log while none is installed. The handler is one
// static object for the whole process, so setMeldung has to run before the first message meant for
// it.
Meldung& meldung()
{
    static Meldung m;
    return m;
}
} // namespace

void setMeldung(Meldung m)
{
    meldung() = std::move(m);
}

void MeldungZeigen(const QString& titel, const QString& text)
{
    if (meldung()) {
        meldung()(titel, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", titel.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    platform::os::writeEventLog(QCoreApplication::applicationName(), titel + QStringLiteral(": ") + text);
}

} // namespace framework::base

namespace framework::base::Kartenleser
{
QString StatusText(int status)
{
    // The position is the meaning: status 1 is texts[0], and status 7 is texts[6], which
    // KarteLesen also picks for a record of the wrong length.
    static const char* const texts[] = {"Fehlerhafter Kommandozeilenparameter",
        "Fehler bei der Schnittstelleninitialisierung",
        "Kein Lesegerät angeschlossen",
        "Gerätefehler im Lesegerät",
        "Zeitüberschreitung beim Lesen",
        "Fehler beim Lesen",
        "Krankenversichertenkarte fehlerhaft",
        "Versichertenkarte nicht gesteckt",
        "Datenformat (Festformat/ASN.1) falsch eingestellt"};
    return status >= 1 && status <= 9 ? QString::fromUtf8(texts[status - 1]) : QString();
}

void KarteLesen(QString& kassenName,
    QString& kassenNummer,
    QString& versichertenNummer,
    QString& vknr,
    QString& versichertenStatus,
    QString& statusErgänzung,
    QString& titel,
    QString& vorname,
    QString& namensZusatz,
    QString& nachname,
    QString& geburtsdatum,
    QString& strasse,
    QString& länderKennung,
    QString& postleitzahl,
    QString& ort,
    QString& gültigBis)
{
    // The widths pair with the entries of out by index, so both must change together. A field
    // starts at the sum of the widths before it: the third starts at 28 + 7 = 35 and takes 12
    // characters. All sixteen add up to 218.
    static constexpr std::array<int, 16> widths {28, 7, 12, 5, 4, 3, 15, 28, 15, 28, 8, 28, 3, 7, 23, 4};
    QString reason;
    try {
        QByteArray record;
        int status = 0;
        if (platform::os::cardReader().readCard(1, 60, 60, record, status) == -1) {
            // The reason must be set before the throw, because the handler below shows it as the
            // message text.
            reason = StatusText(status);
            throw platform::automation::AutomationError(-90000, QStringLiteral("Fehler beim Kartenlesen"));
        }
        if (record.size() != platform::os::CardRecordLength) {
            reason = StatusText(7);
            throw platform::automation::AutomationError(-90000, QStringLiteral("Fehler beim Kartenlesen"));
        }
        const QString text = platform::automation::bytesToText(record);
        std::array<QString*, 16> out {&kassenName,
            &kassenNummer,
            &versichertenNummer,
            &vknr,
            &versichertenStatus,
            &statusErgänzung,
            &titel,
            &vorname,
            &namensZusatz,
            &nachname,
            &geburtsdatum,
            &strasse,
            &länderKennung,
            &postleitzahl,
            &ort,
            &gültigBis};
        // Fields are copied only after the whole record was read.
        std::array<QString, 16> fields;
        qsizetype at = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            fields[i] = text.mid(at, widths[i]).trimmed();
            at += widths[i];
        }
        for (size_t i = 0; i < out.size(); ++i)
            *out[i] = fields[i];
    } catch (const platform::automation::AutomationError& e) {
        // A status outside 1 to 9 has no text of its own; the error's description then serves as
        // both title and text.
        MeldungZeigen(e.description(), reason.isEmpty() ? e.description() : reason);
    } catch (const std::exception& e) {
        MeldungZeigen(QStringLiteral("Fehler beim Kartenlesen"), QString::fromLocal8Bit(e.what()));
    }
}

} // namespace framework::base::Kartenleser
