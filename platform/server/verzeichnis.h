// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/declared_object.h"
#include "platform/server/server.h"
#include "platform/server/server_export.h"

#include <QString>

namespace platform::server
{

/// A server folder ("DOKUMENTE", "NEGATIVLISTE", …) as the session's `Verzeichnis` hands it out,
/// or one of its sub-folders: `Dateien` lists its file names from index 1 (all, or those matching
/// a pattern), `UnterVerzeichnis` gives the object of a sub-folder, `DateiLesen` gives a file's
/// bytes as text. Nothing outside the folder is reached: only names inside it, never "..",
/// absolute names or links that lead out of it. It works only while the session that handed it
/// out is logged in.
class TESSARO_SERVER_EXPORT Verzeichnis : public platform::automation::DeclaredObject<Verzeichnis>
{
public:
    using Variant = platform::automation::Variant;

    Verzeichnis(QString kennung, QString pfad, std::shared_ptr<SitzungsDaten> sitzung);
    QString typeName() const override { return QStringLiteral("Verzeichnis"); }
    static void declareMembers(platform::automation::Members<Verzeichnis>& m);

    Variant Dateien(const Variant& muster);
    Variant UnterVerzeichnis(const Variant& name);
    Variant DateiLesen(const Variant& name);
    Variant Kennung();

private:
    Verzeichnis(QString kennung, QString wurzel, QString pfad, std::shared_ptr<SitzungsDaten> sitzung);
    void sitzungPrüfen() const;
    /// Whether a path, its links followed, lies in the folder of the key.
    bool innerhalb(const QString& pfad) const;
    QStringList dateiNamen(const QString& muster) const;

    std::shared_ptr<SitzungsDaten> m_sitzung;
    QString m_kennung;
    QString m_wurzel; ///< the folder of the key, its links resolved
    QString m_pfad; ///< this folder
};

} // namespace platform::server
