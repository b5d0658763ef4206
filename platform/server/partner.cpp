// SPDX-License-Identifier: GPL-3.0-or-later
// Partner classes with members of their own: the insurer's look-up of the insurer behind the IK
// on an insurance card.
#include "platform/server/fall_klassen.h"
#include "platform/server/server.h"
#include "platform/server/tabellen_objekt.h"

namespace platform::server
{

using namespace platform::automation;

namespace
{

class Krankenkasse : public KlassenObjekt<Krankenkasse>
{
public:
    explicit Krankenkasse(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(Members<Krankenkasse>& m)
    {
        m.method("KartenIKFeldLesen", &Krankenkasse::KartenIKFeldLesen, {Param("Feld"), Param("Bedingung")});
    }
    /// A field of the card-IK assignment ("IKKK" of the insurer) for a condition on it ("WHERE
    /// IKKarte = '…'"), read with the rights of this object's session; "" when no card IK matches.
    Variant KartenIKFeldLesen(const Variant& feld, const Variant& bedingung)
    {
        lesenPrüfen();
        const Klasse* karten = Schema::instance().klasse(QStringLiteral("KartenIKZuordnung"));
        auto objekt = std::make_shared<TabellenObjekt>(*karten);
        objekt->binden(Server::instanz().sitzung(sitzung().token));
        const Variant w = objekt->FeldLesen(feld, bedingung);
        return w.isEmpty() || w.isNull() ? Variant(QString(QLatin1String(""))) : w;
    }
};

} // namespace

ObjectRef partnerObjektErzeugen(const Klasse& klasse)
{
    if (klasse.name == QLatin1String("Krankenkasse"))
        return std::make_shared<Krankenkasse>(klasse);
    return nullptr;
}

} // namespace platform::server
