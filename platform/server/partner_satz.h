// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the transfer partners and in-house partners as the partner group programs read
// and write them by named fields, and the group record by position.
#pragma once

#include "platform/server/schema.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/termin_klassen.h"

#include <optional>
#include <vector>

namespace platform::server
{

class Datenbank;

/// The columns behind the records: the per-procedure columns of the transfer partner, the
/// in-house partner's fields, the group record's contact columns.
void partnerSatzKlassenErgänzen(std::vector<Klasse>& klassen);
/// The insurer group's columns beyond the address.
void kassengruppeKlasseErgänzen(Klasse& k);
/// A number field of a partner record: nothing counts as 0, a value that is no number is refused.
qint32 satzZahl(const platform::automation::Variant& v);

/// Base of the partner classes: `KommunikationsPartnerLesen`/`…Schreiben`,
/// `InhausPartnerLesen`/`…Schreiben`, `KrankenhausGruppeLesen`/`…Schreiben` and
/// `DauerauftragSofortStarten`, each only on its own class.
class PartnerSatzBasis : public TabellenObjekt
{
public:
    using TabellenObjekt::TabellenObjekt;

protected:
    bool eigenerAufruf(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;

private:
    void partnerLesen(platform::automation::Args& args);
    void partnerSchreiben(platform::automation::Args& args);
    void inhausLesen(platform::automation::Args& args);
    void inhausSchreiben(platform::automation::Args& args);
    void gruppeLesen(platform::automation::Args& args);
    void gruppeSchreiben(platform::automation::Args& args);
    void sofortStarten(const platform::automation::Variant& kennung);
    // The insurer group (kassengruppe_satz.cpp).
    void kassengruppeLesen(platform::automation::Args& args);
    void kassengruppeSchreiben(platform::automation::Args& args);
    platform::automation::Variant aufnahmeLesen(const QString& ik);
    /// Stores the production-intake rows of the last write, after the group's Update.
    void aufnahmeSpeichern();
    struct AufnahmeZeile
    {
        qint32 nummer = 0;
        QString kennung;
        qint32 gesetz = 0;
        QString ikKH;
        bool drucken = false;
        bool aktiv = false;
        platform::automation::Variant ab;
        qint32 test = 0;
    };
    std::optional<std::vector<AufnahmeZeile>> m_aufnahme;
    /// The IK the group had before the write; empty for a new group.
    QString m_kassengruppeAltIK;
    /// A field of the current record by its column's type, or its default for record 0.
    platform::automation::Variant feldLesen(const QString& feld, const QString& spalte, bool satz);
    /// Sets a column of the record being written from a field's value, by the column's type.
    void feldSetzen(const QString& feld, const QString& spalte, const platform::automation::Variant& quelle);
    /// Positions on the record a read names by `Nummer`; false for number 0 (the defaults).
    bool satzWählen(platform::automation::Args& args, const QStringList& felder);
    /// The D2D PIN of the record being written, stored by Update.
    std::optional<QString> m_pin;
};

/// The objects of the group classes with records ("KrankenhausGruppe", "KrankenkassenGruppe");
/// null for others.
platform::automation::ObjectRef gruppenObjektErzeugen(const Klasse& k);

/// Production-intake rows of the case demo's insurer group for the first two hospitals.
void kassengruppenAufnahmeDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

/// The clinic groups of the rehabilitation installation with in-house and partner records.
void partnerGruppenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
