// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/declared_object.h"
#include "platform/server/server.h"
#include "platform/server/server_export.h"

#include <QString>

namespace platform::server
{

/// A server folder ("DOKUMENTE", "NEGATIVLISTE", …) as the session's `Verzeichnis` hands it out:
/// `dateien` lists its file names from index 1, `DateiLesen` gives a file's bytes as text.
/// Only plain names of files in the folder are read, never paths. It works only while the
/// session that handed it out is logged in.
class TESSARO_SERVER_EXPORT Verzeichnis : public platform::automation::DeclaredObject<Verzeichnis>
{
public:
    using Variant = platform::automation::Variant;

    Verzeichnis(QString kennung, QString pfad, std::shared_ptr<SitzungsDaten> sitzung);
    QString typeName() const override { return QStringLiteral("Verzeichnis"); }
    static void declareMembers(platform::automation::Members<Verzeichnis>& m);

    Variant dateien();
    Variant DateiLesen(const Variant& name);
    Variant Kennung();

private:
    void sitzungPrüfen() const;
    std::shared_ptr<SitzungsDaten> m_sitzung;
    QString m_kennung;
    QString m_pfad;
};

} // namespace platform::server
