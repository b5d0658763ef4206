// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/cost_management/kosten_regeln.h"

#include <QList>
#include <QString>

#include <array>

namespace kosten
{

/// One of the intermediate result stores: a name and its own copy of a case selection.
struct Zwischenspeicher
{
    QString name;
    QList<Fallzeile> zeilen;
    bool gefüllt() const { return !zeilen.isEmpty(); }
};

/// The 15 stores of the form, numbered 1 to 15; they live as long as the form.
class Zwischenspeicherliste
{
public:
    static constexpr int Anzahl = 15;

    /// Store n (1 … 15); every other number answers an empty store.
    const Zwischenspeicher& speicher(int n) const;
    /// Store n gets the name and a copy of the rows; a number outside 1 … 15 does nothing.
    void setzen(int n, const QString& name, const QList<Fallzeile>& zeilen);
    void leeren(int n);
    void alleLeeren();

private:
    std::array<Zwischenspeicher, Anzahl> m_speicher;
};

/// The operator that follows on a click: "und" → "oder" → "und nicht" → "und"; any other
/// caption stays.
QString NächsteVerknüpfung(const QString& verknüpfung);

/// The rows of combining store a with store b:
/// - "oder": the rows of a, then those of b, duplicates kept;
/// - "und": the rows of b whose key also is a key of a;
/// - "und nicht": the rows of b whose key is no key of a (b without a).
/// The key is a row's value at position 3 (the patient identifier of a case list), compared as
/// text without case; of rows of one store with the same key the later one counts, and "und" and
/// "und nicht" answer b's rows in ascending key order. Any other operator gives no rows.
QList<Fallzeile> SpeicherVerknüpfen(const QList<Fallzeile>& a, const QList<Fallzeile>& b, const QString& verknüpfung);

/// The name of a combined store: "Zusammenführung von Speicher 1 und 2 mit Verknüpfung 'und'".
QString Verknüpfungsname(const QString& a, const QString& b, const QString& verknüpfung);

} // namespace kosten
