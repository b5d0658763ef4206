// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace rehax
{

/// The families of the rehabilitation XML messages: the payer a health insurer (KV), a pension
/// insurer (RV), or a pension insurer with a health insurer named as notification recipient (MV).
enum class Familie { KV, RV, MV };

/// "_KV", "_RV", "_MV".
QString FamilienZusatz(Familie f);

/// One rehabilitation XML dialog: its caption text, its type prefix ("ENT_KV"), whether the
/// clinic sends the type, and its lowest format version.
struct RehaDialog
{
    QString titel;
    QString präfix;
    bool klinikSendet = false;
    int niedrigsteVersion = 0;
};

/// The 26 dialogs of the procedure.
const QList<RehaDialog>& RehaDialoge();
/// The dialog of a type code or prefix ("ENT", "ENT_KV"); nullptr for none.
const RehaDialog* RehaDialogVon(const QString& typ);

/// The families a type code allows (KV, RV, MV).
struct Familien
{
    bool kv = true, rv = true, mv = true;
};
Familien ErlaubteFamilien(const QString& typCode);

/// The highest format version of every type.
inline constexpr int HöchsteVersion = 11;

/// A variant name split up: type code (characters 1 to 3), family suffix (4 to 6) and version
/// (7 on; 0 for an empty or non-numeric rest).
struct VariantenName
{
    QString typ;
    QString familie;
    int version = 0;
};
VariantenName VarianteZerlegen(const QString& name);

/// The version of a stored variant raised to its family's minimum (MV and AMV/CSW 10,
/// AAB/ANB/AZB 9, ABK_KV/MWE 8, NRA 7, RV 5).
int VersionMitMindestwert(const QString& name);

/// Every variant the dialogs can choose: type + family + version, from the dialog's lowest
/// version to 11.
QStringList AlleVarianten();

/// The default format version of a new message: "11" from 01.01.2025 on, else "10".
QString StandardVersion(const QDateTime& jetzt);

} // namespace rehax
