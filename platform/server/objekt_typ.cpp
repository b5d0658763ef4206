// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/objekt_typ.h"

#include "platform/automation/safe_array.h"
#include "platform/server/klassen_alias.h"
#include "platform/server/tabellen_objekt.h"

#include <algorithm>

namespace platform::server
{

using namespace platform::automation;

// Declares the table class of the object types and supplies the object that serves it. The class
// goes into the schema as data, while ExportListe() takes its names from the schema's classes and
// not from the stored records.
std::vector<Klasse> objektTypKlassen()
{
    Klasse typ {QStringLiteral("ObjektTyp"),
        QStringLiteral("ObjektTyp"),
        {{QStringLiteral("Name")}, {QStringLiteral("Bezeichnung")}}};
    typ.eintrag = QStringLiteral("{Name}; {Bezeichnung}");
    typ.sortierFeld = QStringLiteral("Name");
    typ.rechtÄndern = QStringLiteral("BerechtigungServiceÄndern");
    return {typ};
}

namespace
{

class ObjektTyp final : public KlassenObjekt<ObjektTyp>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<ObjektTyp>& m) { m.method("ExportListe", &ObjektTyp::ExportListe); }

    Variant ExportListe()
    {
        QStringList namen;
        for (const Klasse& k : Schema::instance().klassen())
            if (!k.intern && !k.segmentTabelle)
                namen << typZurKlasse(k.name);
        std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        // The bounds are 1 to the number of names, so an empty list gives an array whose upper
        // bound 0 lies below its lower bound. The loop shifts the list's index by one to match.
        SafeArray liste(1, qint32(namen.size()));
        for (qsizetype i = 0; i < namen.size(); ++i)
            liste.set(qint32(i + 1), Variant(namen.at(i)));
        return Variant(std::move(liste));
    }
};

} // namespace

ObjectRef objektTypObjekt(const Klasse& klasse)
{
    return std::make_shared<ObjektTyp>(klasse);
}

} // namespace platform::server
