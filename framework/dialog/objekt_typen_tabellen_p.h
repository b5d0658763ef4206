// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <span>

namespace framework::dialog::ObjektTypen::tabellen
{

struct TypEintrag
{
    qint32 nummer;
    const char* name;
};

struct NummernkreisEintrag
{
    qint32 nummer;
    const char* name;
    const char* kürzel;
};

/// One key field: a plain field when `verweisTyp` is 0, else a reference to that object type
/// through its key field "Nummer".
struct SchlüsselFeld
{
    const char* name;
    qint32 verweisTyp = 0;
};

/// The key structure shared by the listed object types.
struct SchlüsselEintrag
{
    std::initializer_list<qint32> typen;
    std::initializer_list<SchlüsselFeld> felder;
};

std::span<const TypEintrag> objektTypen();
/// Names that lead back to a number without being the number's name.
std::span<const TypEintrag> weitereObjektTypNamen();
std::span<const NummernkreisEintrag> nummernkreisTypen();
std::span<const SchlüsselEintrag> schlüssel();

} // namespace framework::dialog::ObjektTypen::tabellen
