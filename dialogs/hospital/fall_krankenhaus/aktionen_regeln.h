// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

/// The rules of the action frame "Auswahl" of the message overview that need no form: what an
/// action takes of a row, the service keys of the cut-off and send orders, the type groups of
/// "Fall abgrenzen", the status rules of holding, deleting and re-dating, the copy check, the
/// row under the pointer, and the order and choice of rows for sorting and filtering.
namespace fallkh
{

using platform::automation::Variant;

/// What an action takes of one overview row (the message list's row data).
struct AktionsZeile
{
    qint32 nummer = 0; ///< element 17
    QString variante; ///< element 4
    QString partner; ///< element 1, "IK; name"
    QString laufendeNummer, vkz, info; ///< elements 5, 6, 7
    QString datum; ///< element 8
    bool test = false; ///< element 10 not empty
    QString von, nach; ///< elements 11, 12
    QString status; ///< element 14, the status letter
    bool verdichtet = false; ///< the row data start at index -1
    qint32 verdichtetIn = 0; ///< element -1: the condensing message
};
AktionsZeile AktionsZeileAus(const Variant& zeilendaten);

/// Element `i` of the row data as text; "" when missing.
QString ZeilenElement(const Variant& zeilendaten, qint32 i);

/// Which column of the service-key table an order takes.
enum class AbgrenzSeite {
    Partner, ///< "Nachricht abgrenzen", "Kasse abgrenzen", "Fall abgrenzen"
    Eigen, ///< "Nachricht abgrenzen KH", "KH abgrenzen"
    DAV, ///< "Dateien für DAV versenden": the partner column and the office
};
/// The service key of an order for the procedure; "" for procedures without one.
/// `einzelneNachricht` is set by the actions on one message, for which "§137 SGB V" has keys.
QString ServiceKennung(const QString& verfahren, AbgrenzSeite seite, bool einzelneNachricht);

/// The 4-character type prefixes "Fall abgrenzen" orders one by one, in order.
QStringList FallAbgrenzGruppen(const QString& verfahren, bool kassenSicht);
/// The checked messages to the insurer of a type prefix, in row order.
std::vector<qint32> GeprüfteNachrichtenJeTyp(const std::vector<AktionsZeile>& zeilen, const QString& präfix);

/// Holding is possible from "R", "M", "E" and "C"; otherwise the refusal's text.
bool AnhaltenMöglich(const QString& status);
QString AnhaltenAbgelehnt(const QString& status);
/// A cut-off ("S") or condensed ("V") message keeps its date: its file was built with it.
bool ZeitpunktÄnderbar(const QString& status);

/// What "Nachricht kopieren" does with a row.
enum class KopierWeg {
    Abgelehnt, ///< a faulty message from the insurer to the hospital
    KopierenUndAktualisieren,
    Kopieren, ///< "_RV"/"_KV" variants and rows without an error entry: no refresh
};
/// `fehler` is the row's error entry; `mitEintrag` whether the overview holds one for the row.
KopierWeg KopierenPrüfen(const AktionsZeile& zeile, bool mitEintrag, const Variant& fehler);

/// The grid row under `y` (twips from the grid's top): the header gives row 1, the bands of
/// the rows from `obersteZeile` (each its height plus the grid line) give their row, below the
/// last row the last row.
int ZeileUnterZeiger(int y, int kopfHöhe, int obersteZeile, int zeilen, const std::function<int(int)>& zeilenHöhe);

/// The left edge of the frame at the pointer: `x`, or right-aligned to `rechterRand` with a
/// 120-twip gap when the frame would pass the form's width.
int RahmenLinks(int x, int rahmenBreite, int formBreite, int rechterRand);

/// The sort key of a row: its value of the column (a date as "yyyyMMddHHmm") + "####" + label.
QString SortierSchlüssel(const QString& wert, const QString& zeilenLabel);
/// The rows (indexes into `zeilen`) in sorted order by element `spalte`.
std::vector<int> SortierFolge(const std::vector<Variant>& zeilen, int spalte, bool absteigend);
/// The rows whose element `spalte` is the beginning of `zellText` (an empty element always
/// fits), in row order.
std::vector<int> FilterZeilen(const std::vector<Variant>& zeilen, int spalte, const QString& zellText);

} // namespace fallkh
