// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/objekt_typen.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_typen_tabellen_p.h"
#include "platform/automation/safe_array.h"

namespace framework::dialog::ObjektTypen
{

using platform::automation::SafeArray;
namespace T = tabellen;

namespace
{

// Shared answer of ObjektTypName and ProzessModulName for a number their tables lack; the other
// name look-ups have fallbacks of their own.
const QString undefiniert = QStringLiteral("<undefiniert>");

// Finds the key entry whose type list contains the number; one entry can serve several types, and
// the first match wins. The pointer refers into the table itself, so callers only read through it.
// Null means the type has no key, or the number is unknown.
const T::SchlüsselEintrag* schlüsselEintrag(qint32 nummer)
{
    for (const T::SchlüsselEintrag& e : T::schlüssel())
        for (qint32 typ : e.typen)
            if (typ == nummer)
                return &e;
    return nullptr;
}

// Builds the array behind both public key functions. A plain field followed by a reference to type
// 7 gives (Null, name, (name, 7, "Nummer")); with nurNamen it gives (Null, name, name).
Variant schlüsselStruktur(qint32 nummer, bool nurNamen)
{
    // Starts with the single index 0 and fills it with Null, so that the appended fields begin at
    // index 1 and a type without key still yields a valid array.
    SafeArray a(0, 0);
    a(0) = Variant::null();
    if (const T::SchlüsselEintrag* e = schlüsselEintrag(nummer)) {
        for (const T::SchlüsselFeld& f : e->felder) {
            const QString name = QString::fromUtf8(f.name);
            if (f.verweisTyp == 0 || nurNamen)
                a.append(Variant(name));
            else
                a.append(Variant(SafeArray::of({Variant(name), Variant(f.verweisTyp), Variant("Nummer")}, 0)));
        }
    }
    return Variant(a);
}

struct Modul
{
    qint32 nummer;
    const char* name;
};

// clang-format off
const Modul prozessModule[] = {
    {0, "Objektserver"}, {1, "Kommunikation Krankenhaus"}, {2, "Termine"}, {3, "Kommunikation Krankenkasse"},
    {5, "Datenbank Management System"}, {6, "FTAM"}, {8, "Dialogarbeitsplatz"}, {9, "OLE Automationsmanager"},
};
// Uses the same numbers as prozessModule but covers a different set: 4 has a program and no module
// name, while 5, 6, 8 and 9 have a module name and no program. The numbers have gaps, so both
// tables are searched by nummer and never indexed.
const Modul prozessProgramme[] = {
    {0, "kalVORI Tessaro Server.exe"}, {1, "kalVORI Kommunikation Krankenhaus.exe"}, {2, "kalVORI Terminplan.exe"},
    {3, "kalVORI Kommunikation Krankenkasse.exe"}, {4, "kalVORI Datenfernübertragung.exe"},
};
// clang-format on

} // namespace

QString ObjektTypName(qint32 nummer)
{
    for (const T::TypEintrag& e : T::objektTypen())
        if (e.nummer == nummer)
            return QString::fromUtf8(e.name);
    return undefiniert;
}

qint32 ObjektTypNummer(const QString& name)
{
    // The catalogue comes first, so its name wins if an additional name happens to be spelled the
    // same.
    for (auto tabelle : {T::objektTypen(), T::weitereObjektTypNamen()})
        for (const T::TypEintrag& e : tabelle)
            if (name.compare(QString::fromUtf8(e.name), Qt::CaseInsensitive) == 0)
                return e.nummer;
    return -1;
}

Variant ObjektTypSchlüssel(qint32 nummer)
{
    return schlüsselStruktur(nummer, false);
}

Variant ObjektTypSchlüsselfelder(qint32 nummer)
{
    return schlüsselStruktur(nummer, true);
}

QString NummernkreisTypName(qint32 nummer)
{
    for (const T::NummernkreisEintrag& e : T::nummernkreisTypen())
        if (e.nummer == nummer)
            return QString::fromUtf8(e.name);
    return QStringLiteral("freier Nummernkreis");
}

qint32 NummernkreisTypNummer(const QString& name)
{
    for (const T::NummernkreisEintrag& e : T::nummernkreisTypen())
        if (name == QString::fromUtf8(e.name))
            return e.nummer;
    return -1;
}

QString NummernkreisTypKürzel(qint32 nummer)
{
    for (const T::NummernkreisEintrag& e : T::nummernkreisTypen())
        if (e.nummer == nummer)
            return QString::fromUtf8(e.kürzel);
    return {};
}

QString ProzessModulName(qint32 nummer)
{
    // The configuration is read only for number 1, and again on each such call. Without "KL" the
    // table below supplies "Kommunikation Krankenhaus".
    if (nummer == 1 && kalVORITesDialog::KonfigWert(QStringLiteral("EinrichtungsTyp")) == QLatin1String("KL"))
        return QStringLiteral("Kommunikation Rehaklinik");
    for (const Modul& m : prozessModule)
        if (m.nummer == nummer)
            return QString::fromUtf8(m.name);
    return undefiniert;
}

qint32 ProzessModulNummer(const QString& name)
{
    // Accepted whatever the facility type is, because the table holds only the other name of
    // module 1.
    if (name == QLatin1String("Kommunikation Rehaklinik"))
        return 1;
    for (const Modul& m : prozessModule)
        if (name == QString::fromUtf8(m.name))
            return m.nummer;
    return -1;
}

QString ProzessProgrammName(qint32 nummer)
{
    for (const Modul& m : prozessProgramme)
        if (m.nummer == nummer)
            return QString::fromUtf8(m.name);
    return {};
}

qint32 ProzessProgrammNummer(const QString& name)
{
    // This second program name also leads to 1, but ProzessProgrammName(1) returns only the
    // table's file name, so the way back does not restore it.
    if (name.compare(QLatin1String("kalVORI KOMMUNIKATION REHAKLINIK.EXE"), Qt::CaseInsensitive) == 0)
        return 1;
    for (const Modul& m : prozessProgramme)
        if (name.compare(QString::fromUtf8(m.name), Qt::CaseInsensitive) == 0)
            return m.nummer;
    return -1;
}

} // namespace framework::dialog::ObjektTypen
