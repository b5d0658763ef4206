// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/declared_object.h"
#include "platform/server/server_export.h"

#include <QString>

namespace platform::server
{

/// A server folder ("DOKUMENTE", "NEGATIVLISTE", …) as the session's `Verzeichnis` hands it out:
/// `dateien` lists its file names from index 1, `DateiLesen` gives a file's bytes as text.
/// Only plain names of files in the folder are read, never paths.
class TESSARO_SERVER_EXPORT Verzeichnis : public platform::automation::DeclaredObject<Verzeichnis>
{
public:
    using Variant = platform::automation::Variant;

    Verzeichnis(QString kennung, QString pfad);
    QString typeName() const override { return QStringLiteral("Verzeichnis"); }
    static void declareMembers(platform::automation::Members<Verzeichnis>& m);

    Variant dateien();
    Variant DateiLesen(const Variant& name);
    Variant Kennung() { return m_kennung; }

private:
    QString m_kennung;
    QString m_pfad;
};

} // namespace platform::server
