// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure record and its translation orders.
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/tabellen_pflege.h"

#include <QRegularExpression>

namespace platform::server
{

using namespace platform::automation;
using intern::text;

namespace
{

/// The record's fields in the order of `VerfahrenLesen`; the last one is kept in the column
/// "BasisVerfahren".
const char* const kFelder[] = {"Nummer",
    "Name",
    "Typ",
    "HeaderLänge",
    "NachrTypPosZeile",
    "NachrTypPosSpalte",
    "NachrTypPosLänge",
    "NachrTypUmschlüsselung",
    "DateiaufbauErhalten",
    "DirekterTransfer",
    "Zeichencode",
    "SatzendeKennung",
    "VersandeinheitsTypNr",
    "FeldDefinition",
    "AuftragsdateiKommunizieren",
    "HinweisText",
    "AufhebungszeichenBeiTextfeldern",
    "MitZeilenumbruch",
    "DateiTypen",
    "rdoDatasource"};

// Lesen and Schreiben both go through this mapping, so position 19 reaches the same column in both
// directions. Every other position uses its parameter name as the column name, decoded from UTF-8
// because some names contain umlauts.
QString spalte(int i)
{
    return i == 19 ? QStringLiteral("BasisVerfahren") : QString::fromUtf8(kFelder[i]);
}

/// What an unset field reads as: numbers 0, flags False, texts empty, lists empty.
Variant leer(int i, const Variant& v)
{
    // Only a null or empty value reaches the switch; anything else is returned as stored.
    if (!v.isNull() && !v.isEmpty())
        return v;
    // The cases are positions in `kFelder`, so inserting or moving a name there means renumbering
    // here and in `spalte` and `Schreiben` too. An unset "Typ", for example, is position 2 and
    // reads as an empty text.
    switch (i) {
    case 1:
    case 2:
    case 11:
    case 19:
        return Variant(QString());
    case 8:
    case 9:
    case 14:
    case 16:
    case 17:
        return Variant(false);
    case 15:
        return Variant(intern::liste(0));
    // "FeldDefinition" and "DateiTypen" read as a list holding one null element, unlike
    // "HinweisText" above, so a caller that looks at the first element finds one.
    case 13:
    case 18:
        return Variant(SafeArray::of({Variant::null()}));
    // Positions 0, 3 to 7, 10 and 12 end here, the numeric fields.
    default:
        return Variant(0);
    }
}

// Lesen and Schreiben exchange the fields of the current record with the caller by position, while
// the two translation members write a flag straight to the table with SQL. The base class supplies
// the current record, its values and the basic rights checks.
class Verfahren final : public KlassenObjekt<Verfahren>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<Verfahren>& m)
    {
        std::vector<Param> lesen;
        for (const char* f : kFelder)
            lesen.push_back(Param::opt(f));
        // A write takes no "Nummer", so the first parameter is dropped. The remaining 19 line up
        // with `a1` to `a19` of Schreiben, which keeps `aN` equal to `kFelder[N]`.
        std::vector<Param> schreiben(lesen.begin() + 1, lesen.end());
        m.method("VerfahrenLesen", &Verfahren::Lesen, lesen)
            .method("VerfahrenSchreiben", &Verfahren::Schreiben, schreiben)
            .method("VerfahrenÜbersetzen", &Verfahren::VerfahrenÜbersetzen)
            .method("VerfahrenAlleÜbersetzen", &Verfahren::VerfahrenAlleÜbersetzen);
    }
    // Overwrites every argument with the field at its position. What the caller passes in is
    // ignored, "Nummer" included, so that argument does not select a record.
    void Lesen(Variant& a0,
        Variant& a1,
        Variant& a2,
        Variant& a3,
        Variant& a4,
        Variant& a5,
        Variant& a6,
        Variant& a7,
        Variant& a8,
        Variant& a9,
        Variant& a10,
        Variant& a11,
        Variant& a12,
        Variant& a13,
        Variant& a14,
        Variant& a15,
        Variant& a16,
        Variant& a17,
        Variant& a18,
        Variant& a19)
    {
        lesenPrüfen();
        Variant* f[] = {&a0,
            &a1,
            &a2,
            &a3,
            &a4,
            &a5,
            &a6,
            &a7,
            &a8,
            &a9,
            &a10,
            &a11,
            &a12,
            &a13,
            &a14,
            &a15,
            &a16,
            &a17,
            &a18,
            &a19};
        // Position 3, for example, reads "HeaderLänge" and gives 0 when unset; position 19 reads
        // "BasisVerfahren" and gives an empty text.
        for (int i = 0; i < 20; ++i)
            *f[i] = leer(i, wert(spalte(i)));
    }
    // Sets only the fields the caller passes; a missing argument leaves its field as it is. The
    // name may be left out, but when passed it must not be blank.
    void Schreiben(const Variant& a1,
        const Variant& a2,
        const Variant& a3,
        const Variant& a4,
        const Variant& a5,
        const Variant& a6,
        const Variant& a7,
        const Variant& a8,
        const Variant& a9,
        const Variant& a10,
        const Variant& a11,
        const Variant& a12,
        const Variant& a13,
        const Variant& a14,
        const Variant& a15,
        const Variant& a16,
        const Variant& a17,
        const Variant& a18,
        const Variant& a19)
    {
        ändernPrüfen();
        // The null entry stands for "Nummer" and keeps the index equal to the position in
        // `kFelder`; the loop below must therefore start at 1.
        const Variant* f[] = {nullptr,
            &a1,
            &a2,
            &a3,
            &a4,
            &a5,
            &a6,
            &a7,
            &a8,
            &a9,
            &a10,
            &a11,
            &a12,
            &a13,
            &a14,
            &a15,
            &a16,
            &a17,
            &a18,
            &a19};
        // Check everything before anything is set, so a refused write changes nothing.
        if (!a1.isMissing() && text(a1).trimmed().isEmpty())
            serverFehler(QStringLiteral("Die Verfahrenkennung muß gefüllt sein!"));
        // An empty text passes, and each "|" counts towards the 20 characters. "0D|0A" is accepted
        // here and stored as "0d|0a" further down.
        if (!a11.isMissing()) {
            static const QRegularExpression satzende(QStringLiteral("^[0-9a-fA-F|]{0,20}$"));
            if (!satzende.match(text(a11)).hasMatch())
                serverFehler(QStringLiteral("Die Satzendekennung darf höchstens 20 hexadezimale Ziffern und \"|\" "
                                            "enthalten!"));
        }
        for (int i = 1; i < 20; ++i) {
            if (f[i]->isMissing())
                continue;
            // The arguments are const, so the normalising works on a copy. A "Typ" of " abc " is
            // stored as "ABC"; the name is only trimmed and keeps its case.
            Variant v = *f[i];
            if (i == 1)
                v = Variant(text(v).trimmed());
            else if (i == 2)
                v = Variant(text(v).trimmed().toUpper());
            else if (i == 11)
                v = Variant(text(v).toLower());
            setzen(spalte(i), v);
        }
        // Procedures created here have no identifier of their own: their name stands for it.
        if (!a1.isMissing() && text(wert(QStringLiteral("Kennung"))).trimmed().isEmpty())
            setzen(QStringLiteral("Kennung"), Variant(text(a1).trimmed()));
    }
    // Marks the current procedure for translation with an UPDATE of its own, not through `setzen`,
    // so the fields of the opened record are not involved.
    void VerfahrenÜbersetzen()
    {
        übersetzenPrüfen();
        // The statement below finds its row by the current record's number, so there has to be
        // one.
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        // The values follow the order of the placeholders: first the flag, bound for the connected
        // database's dialect, then the number.
        db().ausführen(QStringLiteral("UPDATE \"Verfahren\" SET \"Übersetzen\" = ? WHERE \"Nummer\" = ?"),
            {SqlBauer::bindeWert(true, Spaltentyp::Boolean, db().dialekt()), qlonglong(aktuelleNummer())});
    }
    void VerfahrenAlleÜbersetzen()
    {
        übersetzenPrüfen();
        // The UPDATE below has no WHERE clause and marks every row of the table, so a right
        // limited to some clients is not enough.
        if (!platform::automation::MandantenRechtLesen(sitzung().berechtigungMandant).alle)
            serverFehler(QStringLiteral("Sie haben keine Berechtigung für alle Mandanten!"));
        db().ausführen(QStringLiteral("UPDATE \"Verfahren\" SET \"Übersetzen\" = ?"),
            {SqlBauer::bindeWert(true, Spaltentyp::Boolean, db().dialekt())});
    }

private:
    /// A translation order changes procedures and plans a job: both rights are needed.
    void übersetzenPrüfen()
    {
        ändernPrüfen();
        if (!sitzung().hatRecht(QStringLiteral("BerechtigungTerminÄndern")))
            rechtFehlt(
                QStringLiteral("Keine Berechtigung, Termine zu ändern."), QStringLiteral("BerechtigungTerminÄndern"));
    }
};

} // namespace

// The class is local to this file, so other files create its objects through this function.
ObjectRef verfahrenObjekt(const Klasse& klasse)
{
    return std::make_shared<Verfahren>(klasse);
}

} // namespace platform::server
