// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the source files of the file maintenance dialog's main form.
#pragma once

#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

namespace dateien
{

namespace D = framework::dialog::kalVORITesDialog;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Antwort = framework::dialog::Antwort;
using framework::dialog::Meldung;
using platform::automation::SafeArray;
using platform::automation::Variant;

inline const QString CRLF = QStringLiteral("\r\n");

/// Colours of the lights and boxes.
enum Farbe : qint32 {
    Grau = 14737632,
    Blau = 16711680,
    Grün = 65280,
    Gelb = 65535,
    Rot = 255,
    Hellrot = 12632319,
    Hellgelb = 12648447,
};

using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::wahrVon;
using listenvorlage::zahlVon;

/// The numbers of a 1-based list of numbers.
inline QList<qint32> zahlen(const Variant& liste)
{
    QList<qint32> l;
    if (!liste.isArray())
        return l;
    const SafeArray& a = liste.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        if (const qint32 n = zahlVon(a.at(i)); n > 0)
            l << n;
    return l;
}

/// The arguments of `RecordSetLesen` for the fields (a 1-based list) and the condition.
inline std::vector<Variant> datensatzArgumente(std::initializer_list<const char*> felder, const QString& bedingung)
{
    std::vector<Variant> f;
    for (const char* n : felder)
        f.emplace_back(QString::fromUtf8(n));
    return {Variant(SafeArray::of(std::move(f), 1)), Variant(bedingung)};
}

/// The rows of an answer of `RecordSetLesen`.
inline QList<Variant> zeilenDerAntwort(const Variant& antwort)
{
    QList<Variant> zeilen;
    if (antwort.isArray())
        for (qint32 i = std::max(1, antwort.asArray().lowerBound()); i <= antwort.asArray().upperBound(); ++i)
            zeilen << antwort.asArray().at(i);
    return zeilen;
}

/// The rows of `RecordSetLesen` on a shared server object.
inline QList<Variant> datensätze(
    const QString& klasse, std::initializer_list<const char*> felder, const QString& bedingung)
{
    const auto objekt = D::ServerObjektErzeugen(klasse, Variant(true));
    return zeilenDerAntwort(platform::automation::callMethod(
        objekt, QStringLiteral("RecordSetLesen"), datensatzArgumente(felder, bedingung)));
}

/// The numbers (field 1) of rows of `RecordSetLesen`; with `nurDateien` only of the rows whose
/// name (field 2) names a file type ("DATEI…"): the structure rows the record page and its
/// message list look up.
inline QList<Variant> zeilenNummern(const QList<Variant>& zeilen, bool nurDateien)
{
    QList<Variant> nummern;
    for (const Variant& z : zeilen)
        if (!nurDateien || text(element(z, 2)).left(5).toUpper() == QLatin1String("DATEI"))
            nummern << Variant(zahlVon(element(z, 1)));
    return nummern;
}

/// The member that reads a file's fields into its named arguments, and those arguments (every
/// field by reference, unset), for the in-house or the partner files.
inline QString DateiLeseMethode(bool inhaus)
{
    return inhaus ? QStringLiteral("DateiInhausPartnerLesen") : QStringLiteral("DateiKommunikationsPartnerLesen");
}
platform::automation::Args DateiLeseArgumente(bool inhaus);

/// One field of the first record of a condition ("WHERE …"); Empty when there is none. Read
/// through the class's shared server object: the read touches no record set of the object, and a
/// new object for each read cost two more round trips.
inline Variant feldLesen(const QString& klasse, const QString& feld, const QString& bedingung)
{
    return platform::automation::callMethod(D::ServerObjektErzeugen(klasse, Variant(true)),
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(bedingung)});
}

} // namespace dateien
