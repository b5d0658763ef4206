// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/outpatient/message295/versionen_295.h"

#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/variant.h"

#include <QSet>

namespace m295
{

namespace
{

// The codes are plain ASCII, so Latin-1 conversion keeps them exactly as written, including the
// lower-case letters in "DI132e7".
QStringList liste(std::initializer_list<const char*> codes)
{
    QStringList l;
    for (const char* c : codes)
        l << QString::fromLatin1(c);
    return l;
}

// For membership tests only; unlike in the version lists, the order of the codes here has no
// meaning.
QSet<QString> menge(std::initializer_list<const char*> codes)
{
    QSet<QString> m;
    for (const char* c : codes)
        m.insert(QString::fromLatin1(c));
    return m;
}

} // namespace

// The lists are built on the first call and live until the program ends, so the returned reference
// stays valid. Order is part of the contract: a position is the index plus 1, and the first three
// entries must stay the base codes, because grouping and the base test go by place. Inserting a
// code shifts every position after it.
const QStringList& VersionsListe(Art295 art)
{
    // clang-format off
    static const QStringList einzelfall = liste({
        "DIR73B", "DIR73C", "DIR140", "DR73BL", "DR73CL", "DR140L",
        "DIR73B4", "DIR73C4", "DIR1404", "DR73BL5", "DR73CL5", "DR140L5",
        "DIR73B5", "DIR73C5", "DIR1405", "DR73BL6", "DR73CL6", "DR140L6",
        "DIR73B6", "DIR73C6", "DIR1406", "DR73BL7", "DR73CL7", "DR140L7",
        "DIR73B7", "DIR73C7", "DIR1407", "DI132e7", "DI132f7", "DR73BL8",
        "DR73CL8", "DR140L8", "DIR73B8", "DIR73C8", "DIR1408", "DI132e8",
        "DI132f8", "DIR64D8", "DR73BL9", "DR73CL9", "DR140L9", "DIR73B9",
        "DIR73C9", "DIR1409", "DI132e9", "DI132f9", "DIR64D9",
    });
    // Not in the order of the list above: "FEH1405" is at position 10, "DIR1405" at 15. A position
    // is meaningful only together with its message kind.
    static const QStringList fehlersatz = liste({
        "FEH73B", "FEH73C", "FEH140", "FH73BL", "FH73CL", "FH140L",
        "FEH73B4", "FEH73C4", "FEH1404", "FEH1405", "FEH73B5", "FEH73C5",
        "FH140L5", "FH73BL5", "FH73CL5", "FEH1406", "FEH73B6", "FEH73C6",
        "FH140L6", "FH73BL6", "FH73CL6", "FEH1407", "FEH73B7", "FEH73C7",
        "FH140L7", "FH73BL7", "FH73CL7", "FE132e7", "FE132f7", "FEH1408",
        "FEH73B8", "FEH73C8", "FH140L8", "FH73BL8", "FH73CL8", "FE132e8",
        "FE132f8", "FEH64D8", "FEH1409", "FEH73B9", "FEH73C9", "FH140L9",
        "FH73BL9", "FH73CL9", "FE132e9", "FE132f9", "FEH64D9",
    });
    static const QStringList sammel = liste({
        "RGS73B", "RGS73C", "RGS140", "RG73BL", "RG73CL", "RG140L",
        "RGS73B4", "RGS73C4", "RGS1404", "RG140L5", "RG73BL5", "RG73CL5",
        "RGS1405", "RGS73B5", "RGS73C5", "RG140L6", "RG73BL6", "RG73CL6",
        "RGS1406", "RGS73B6", "RGS73C6", "RG140L7", "RG73BL7", "RG73CL7",
        "RGS1407", "RGS73B7", "RGS73C7", "RG132e7", "RG132f7", "RG140L8",
        "RG73BL8", "RG73CL8", "RGS1408", "RGS73B8", "RGS73C8", "RG132e8",
        "RG132f8", "RGS64D8", "RG140L9", "RG73BL9", "RG73CL9", "RGS1409",
        "RGS73B9", "RGS73C9", "RG132e9", "RG132f9", "RGS64D9",
    });
    // clang-format on
    switch (art) {
    case Art295::Fehlersatz:
        return fehlersatz;
    case Art295::Sammelrechnung:
        return sammel;
    case Art295::Einzelfallrechnung:
        break;
    }
    return einzelfall;
}

int VersionsPosition(Art295 art, const QString& code)
{
    // The search is exact and case-sensitive. A miss gives -1 + 1 = 0, which callers can tell from
    // the first position, 1.
    return int(VersionsListe(art).indexOf(code)) + 1;
}

Variantengruppe VariantenGruppe(Art295 art, const QString& code)
{
    const QStringList& l = VersionsListe(art);
    // Compared by place, not by spelling, so the same two tests serve "DIR73B", "FEH73B" and
    // "RGS73B".
    if (code == l.at(0) || code == l.at(1))
        return Variantengruppe::BasisBC;
    if (code == l.at(2))
        return Variantengruppe::Basis140;
    switch (art) {
    // Membership is tested before the prefix; otherwise an unlisted code beginning "DR" would end
    // up in Art2.
    case Art295::Einzelfallrechnung:
        // Every later code beginning "DI" is of kind 1, every one beginning "DR" of kind 2.
        if (!l.contains(code))
            return Variantengruppe::Keine;
        if (code.startsWith(QLatin1String("DR")))
            return Variantengruppe::Art2;
        return Variantengruppe::Art1;
    case Art295::Fehlersatz: {
        // Codes on 73B and 73C without a final digit or with 4 to 6. The base codes are already
        // handled above; those ending in 7, 8 or 9 fall through to Keine.
        static const QSet<QString> art1 = menge({"FH73BL",
            "FEH73B4",
            "FEH73B5",
            "FH73BL5",
            "FEH73B6",
            "FH73BL6",
            "FH73CL",
            "FEH73C4",
            "FEH73C5",
            "FH73CL5",
            "FEH73C6",
            "FH73CL6"});
        // The same range of formats for the 140 codes, which form their own group here.
        static const QSet<QString> art2 = menge({"FH140L", "FEH1404", "FH140L5", "FEH1405", "FH140L6", "FEH1406"});
        if (art1.contains(code))
            return Variantengruppe::Art1;
        if (art2.contains(code))
            return Variantengruppe::Art2;
        return Variantengruppe::Keine;
    }
    case Art295::Sammelrechnung: {
        // Here 73B, 73C and 140 share one group, and the range ends at 5: "RGS73C5" is Art1,
        // "RGS73C6" is Keine. Art2 does not occur for this kind.
        static const QSet<QString> art1 = menge({"RG73BL",
            "RGS73B4",
            "RG73BL5",
            "RGS73B5",
            "RG73CL",
            "RGS73C4",
            "RG73CL5",
            "RGS73C5",
            "RG140L",
            "RGS1404",
            "RG140L5",
            "RGS1405"});
        return art1.contains(code) ? Variantengruppe::Art1 : Variantengruppe::Keine;
    }
    }
    // Reached only by a value outside the enumeration, as each case above returns.
    return Variantengruppe::Keine;
}

bool Basisvariante(Art295 art, const QString& code)
{
    // The lower bound matters: an unlisted code has position 0 and must not count as a base code.
    const int position = VersionsPosition(art, code);
    return position >= 1 && position <= 3;
}

int FormatVersion(const QString& code)
{
    if (code.isEmpty())
        return 0;
    const platform::automation::Variant zeile
        = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(platform::automation::Variant(code));
    // Missing, blank or non-numeric text converts to 0, so callers see one value for "no format
    // version".
    return framework::message::ElementText(zeile, 9).trimmed().toInt();
}

} // namespace m295
