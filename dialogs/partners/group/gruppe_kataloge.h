// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <map>
#include <vector>

namespace platform::ui
{
class ComboBox;
}

/// The catalogues the group form reads from the server once at start and keeps for its life:
/// procedure names, service keys, the procedures of each law on the hospital side, the
/// file-group types, and the pre-system descriptions, read once per number when first asked.
class GruppenKataloge
{
public:
    struct Verfahren
    {
        qint32 nummer = 0;
        QString name;
    };
    struct DateiGruppenTyp
    {
        QString beschreibung;
        QString richtung; ///< "S" send, "E" receive
        /// True when the type names a dispatch-unit type: the group then offers `verfahren`
        /// (possibly none); otherwise only "<kein Verfahren>".
        bool mitVerfahren = false;
        std::vector<Verfahren> verfahren;
    };

    /// One read of every procedure: the names, and per law the hospital-side ones by name.
    void VerfahrenLesen();
    /// One read of every service: the keys, and the reading-service combo of the receive tab.
    void ServiceLesen(platform::ui::ComboBox* einleseService);
    /// The file-group types; after `VerfahrenLesen`.
    void DateiGruppenTypenLesen();

    /// The name of a procedure number; "<kein Verfahren>" for 0 or an unknown number.
    QString VerfahrenName(qint32 nummer) const;
    /// The key of a service number; "<kein Service" for 0 or an unknown number.
    QString ServiceKennung(qint32 nummer) const;
    /// The description of a pre-system, asked from the server once per number.
    QString VorsystemBeschreibung(qint32 nummer);
    /// The type of a file-group key; nullptr for a key the server does not know.
    const DateiGruppenTyp* DateiGruppenTypHolen(const QString& typ) const;
    /// The hospital-side procedures of a law (empty when it has none).
    const std::vector<Verfahren>& VerfahrenDesGesetzes(qint32 gesetz) const;

private:
    std::map<qint32, QString> m_verfahrenNamen;
    std::map<qint32, QString> m_serviceKennungen;
    std::map<qint32, QString> m_vorsysteme;
    std::map<qint32, std::vector<Verfahren>> m_verfahrenJeGesetz;
    std::map<QString, DateiGruppenTyp> m_typen;
};
