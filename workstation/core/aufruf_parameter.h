// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/core/core_export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace workstation
{

/// The workstation's switch table: the command line read by `AufrufParameterLesen`.
///
/// Switch names compare without case; a later switch of the same name replaces the earlier value.
/// Words without a switch are kept under "1", "2", … A switch without a value holds "".
class TESSARO_WORKSTATION_CORE_EXPORT Aufrufparameter
{
public:
    struct Eintrag
    {
        QString name;
        QString wert;
    };

    bool enthält(const QString& name) const;
    /// The value of a switch; "" when it is missing.
    QString wert(const QString& name) const;
    void setzen(const QString& name, const QString& wert);
    void entfernen(const QString& name);
    const QList<Eintrag>& einträge() const { return m_einträge; }
    qsizetype anzahl() const { return m_einträge.size(); }

private:
    QList<Eintrag> m_einträge;
};

/// Reads a command-line text into the switch table. A switch is "-" or "/" + name, ended by a
/// blank or "="; values are plain, in double quotes or in apostrophes (a doubled mark stands for
/// one). A value that opens a quote and never closes it is dropped.
TESSARO_WORKSTATION_CORE_EXPORT Aufrufparameter AufrufParameterLesen(const QString& kommandozeile);

/// The command-line text of a program started with these arguments, as the platform would have
/// handed it over: arguments joined by blanks, those holding a blank or a quote in double quotes
/// with inner quotes doubled.
TESSARO_WORKSTATION_CORE_EXPORT QString kommandozeileAusArgumenten(const QStringList& argumente);

/// The command line with the value of the switch `pwd` replaced by asterisks, for every log.
TESSARO_WORKSTATION_CORE_EXPORT QString kommandozeileMaskiert(const QString& kommandozeile);

/// The command line without the switch `pwd` and its value, for restarts: the password travels
/// in the environment (see passwortAusUmgebung) and never on a visible command line.
TESSARO_WORKSTATION_CORE_EXPORT QString kommandozeileOhnePasswort(const QString& kommandozeile);

/// The environment variable that hands a password to a workstation started by the workstation
/// or by the update program.
TESSARO_WORKSTATION_CORE_EXPORT QString passwortVariable();

/// The password of an automatic login, in this order: the switch `pwd` (kept for
/// compatibility), the file named by the switch `pwdfile` (it must belong to the user and be
/// readable by nobody else), the environment variable. The variable is removed from this
/// process's environment once read. No value: std::nullopt. A file that others may read:
/// `fehler` receives a German text and the answer is std::nullopt.
TESSARO_WORKSTATION_CORE_EXPORT std::optional<QString> anmeldePasswort(
    const Aufrufparameter& schalter, QString* fehler = nullptr);

} // namespace workstation
