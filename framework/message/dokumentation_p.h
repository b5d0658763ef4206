// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;

/// The state the documentation and the maintenance text views share.
namespace framework::message::DokumentationDialogNachricht
{

struct Zustand
{
    QString typName;
    /// The text of the message as read; `gespeicherterText()` makes it from the segments and
    /// type below when it is first asked for, since showing the message does not need it.
    QString gespeicherterTextWert;
    bool gespeicherterTextOffen = false;
    /// The segments and type the text is made of; the form read back equal to them gives the
    /// same text.
    platform::automation::Variant gespeicherteSegmente;
    platform::automation::Variant gespeicherterTyp;
    QString statusBeimLesen;
    QString serverFehlerText;
    QString ausstehenderText;
    /// The notes of the save under way, written once the server has confirmed it; the message
    /// they belong to; whether the last save was confirmed.
    QStringList ausstehendeNotizen;
    qint32 ausstehendeNummer = 0;
    bool speichernBestätigt = false;
    /// The last snapshot; while `schnappschussIstGelesen` holds it is the text as read.
    QString letzterSchnappschussWert;
    bool schnappschussIstGelesen = false;
    /// A last snapshot that stands for the text of a message read before, not yet made: it is
    /// made from these segments and type when first compared against.
    bool letzterSchnappschussOffen = false;
    platform::automation::Variant letzteSegmente;
    platform::automation::Variant letzterTyp;
    /// The form as read back after the load, whose snapshot "N.Laden" is taken when the
    /// documentation is first read or added to (`ladeSchnappschussNehmen`): its segments (the
    /// form's values taken at the load) and their text are made only then. A form that shows the
    /// segments as read gives no snapshot. Only the maintenance user sees the menu it marks, so
    /// theirs is taken at once.
    bool ladeSchnappschussOffen = false;
    std::function<platform::automation::Variant()> ladeSegmente;
    platform::automation::Variant ladeTyp;
    /// The documentation so far; `dokumentationsText()` adds the comparisons still open.
    QString dokumentation;
    /// Snapshots not yet compared and written as plain text, in order: they are compared when
    /// the documentation is read or asked whether it is empty (a message read back unlike its
    /// stored form has a comparison of every segment at each load). Each with the separator
    /// before it.
    struct OffenerAbgleich
    {
        QString vorher;
        QString nachher;
        QString bezeichnung;
        platform::automation::Variant typ;
        bool trenner = false;
        std::optional<QString> abgleich;
    };
    std::vector<OffenerAbgleich> offen;
};
Zustand& zustand();

/// Takes the snapshot "N.Laden" of the last load if it is still open.
void ladeSchnappschussNehmen();

/// The documentation with every open comparison written in.
const QString& dokumentationsText();

/// The text of the message as read, made on the first call after the read.
const QString& gespeicherterText();
/// The last snapshot the documentation compares against, and its change.
const QString& letzterSchnappschuss();
void letzterSchnappschussSetzen(const QString& text);

/// The maintenance part of reading a message: the import text evaluated once per process, and
/// the items of the menu "Textansicht" set for the message read.
void textansichtAuswerten();
void textansichtZurücksetzen();

/// The menu "Textansicht" and its items on the main form; null when the form has none.
QMenu* textansichtMenü();
QAction* textansichtPunkt(int index);
/// Plain text with field names, a comparison (full or compact) and the text viewer.
QString klar(const QString& text, const platform::automation::Variant& typ);
QString abgleich(const QString& alt,
    const QString& neu,
    bool kompakt,
    const platform::automation::Variant& bezeichnung = platform::automation::Variant::missing());
void zeigen(const QString& text, const QString& titel);

/// Item 9 at reading: the hospital's application procedure found and run for the message read.
void fachverfahrenKHAuswerten();
void fachverfahrenKHZurücksetzen();

} // namespace framework::message::DokumentationDialogNachricht
