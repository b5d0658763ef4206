// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace versand
{

/// One message handed to a converter: its variant, the envelope header and trailer (Empty for
/// none) and its segment array as read from the server.
struct AusgabeNachricht
{
    qint32 variante = 0;
    platform::automation::Variant kopf;
    platform::automation::Variant segmente;
    platform::automation::Variant ende;
};

/// A procedure converter: it loads a procedure file and writes message lists into one output
/// file. The installation's converters lie outside the dialogs; the built-in ones stand in.
class Konverter
{
public:
    virtual ~Konverter() = default;
    /// Loads the procedure file; raises on a file it cannot read.
    virtual void VerfahrenLaden(const QString& pfad) = 0;
    /// Appends the messages to the output file; raises when it cannot be written.
    virtual void Schreiben(const QList<AusgabeNachricht>& nachrichten, const QString& ausgabe) = 0;
    /// The write calls made so far.
    int Aufrufe() const { return m_aufrufe; }

protected:
    int m_aufrufe = 0;
};

/// The built-in converter of the class name; nullptr for a name not on the list.
std::unique_ptr<Konverter> KonverterErzeugen(const QString& klassenName);
/// The class names of the built-in converters.
QStringList EingebauteKonverter();

/// The text converter: per message a separator line with its variant, then its segments in
/// EDIFACT syntax (standard service characters, values released), the envelope segments around
/// them, the trailer with the segment count. A value UNOC cannot carry is refused.
inline const QString TextKonverterName = QStringLiteral("kalVORIKonverter.Text");

} // namespace versand
