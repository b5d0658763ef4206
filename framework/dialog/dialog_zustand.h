// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QString>

#include <memory>

namespace framework::dialog
{

/// The settings of the client configuration that the framework reads and the six that describe
/// the installation served. The dialog's configuration object implements it.
class TESSARO_DIALOG_EXPORT KonfigQuelle
{
public:
    virtual ~KonfigQuelle();
    /// The value of a setting as text; an empty text for one that is not set.
    virtual QString wert(const QString& name) const = 0;
    virtual void setzen(const QString& name, const platform::automation::Variant& wert) = 0;
};

/// The client configuration of a dialog process while nothing else provides one: settings kept
/// in memory, filled at the start from the session.
class TESSARO_DIALOG_EXPORT SpeicherKonfig final : public KonfigQuelle
{
public:
    QString wert(const QString& name) const override;
    void setzen(const QString& name, const platform::automation::Variant& wert) override;

private:
    QHash<QString, QString> m_werte;
};

/// Per-process state of every dialog program (one dialog per process).
namespace kalVORITesDialog
{

/// The local session ("kalVORITesClient.LocalSession"), created by DialogEröffnen.
TESSARO_DIALOG_EXPORT extern platform::automation::ObjectRef Sitzung;
/// The dialog's main server object, set by the main form's ObjektDialogStarten.
TESSARO_DIALOG_EXPORT extern platform::automation::ObjectRef DialogObjekt;
/// 1 Löschen, 2 Anlegen, 3 Ändern, any other value Anzeigen.
TESSARO_DIALOG_EXPORT extern qint16 StartModus;
TESSARO_DIALOG_EXPORT extern bool VerweiseLesen;
/// The parameter text after "-P:", with one trailing blank; empty without "-P:".
TESSARO_DIALOG_EXPORT extern QString StartParameter;
TESSARO_DIALOG_EXPORT extern QString HauptformName;
/// Dialogs this program started: element 0 a placeholder, rows (key, process id, object number).
TESSARO_DIALOG_EXPORT extern platform::automation::Variant AufgerufeneDialoge;
/// Connection kind of the server-object factory: 0 unknown, 1 direct, 2 proxy, 3 local session.
TESSARO_DIALOG_EXPORT extern qint16 VerbindungsArt;
/// The client configuration of the process.
TESSARO_DIALOG_EXPORT extern std::shared_ptr<KonfigQuelle> ClntKonfig;
/// The command line of the program: its arguments joined with single blanks.
TESSARO_DIALOG_EXPORT extern QString Befehlszeile;
/// The program file's name without extension ("Fall Krankenhaus").
TESSARO_DIALOG_EXPORT extern QString ProgrammName;

/// A setting of the client configuration as text; empty without a configuration.
TESSARO_DIALOG_EXPORT QString KonfigWert(const QString& name);

/// Back to the state of a freshly started process (for tests and the end of a dialog).
TESSARO_DIALOG_EXPORT void ZustandZurücksetzen();

} // namespace kalVORITesDialog

} // namespace framework::dialog
