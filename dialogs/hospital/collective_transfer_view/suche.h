// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

/// The search of collective transfers: the condition over the messages and the two amount
/// filters that run on the client.
namespace samuliste
{

/// The typed selection of the search.
struct Kriterien
{
    QString von, bis; ///< the read-in period, "dd.mm. yyyy" with an optional time
    QString aufnahmeNummer; ///< the hospital's own case identifier of an invoice
    QString sammelbeleg; ///< the collective receipt number
    bool gleich = false; ///< the switch "gleich" (else "enthält") for both of them
    std::optional<qint32> krankenhaus; ///< record number of the chosen hospital
    QString rechnungsNr; ///< part of an invoice number
    qint32 kassengruppe = 0; ///< record number of the chosen insurer group; 0 for all
    QString kassengruppeIK;
    QList<qint32> varianten; ///< the SAMU variants of "§301 Abs 1 SGB V"
    QString vorsystemTeil; ///< the previous-system part (suchliste::VorsystemBedingung)
};

/// The condition over the messages, "WHERE " + the parts joined by " AND "; typed values enter
/// only as literals.
QString Suchbedingung(const Kriterien& k);

/// An amount as typed or as stored: "," or "." as decimal separator, a point before a comma
/// taken as a thousands separator. Nothing for an empty text or no number.
std::optional<double> BetragLesen(const QString& text);

/// A range of amounts; both bounds inclusive, a missing bound open. A "bis" typed alone is an
/// upper bound and the invoice range keeps its bounds too: reading a lone "bis" as a lower bound,
/// or dropping invoices of exactly the typed amounts, would hide the transfers the user asked for.
struct Betragsbereich
{
    std::optional<double> von, bis;
    bool aktiv() const { return von || bis; }
    bool enthält(double betrag) const;
};

/// The range of two amount boxes. A filled box that holds no number gives nothing and its text
/// in `falsch`; two empty boxes give an inactive range.
std::optional<Betragsbereich> BereichLesen(const QString& von, const QString& bis, QString* falsch = nullptr);

/// The period of the two date boxes; "dd.mm. yyyy" and the other date forms of the search lists.
/// Nothing when a box is empty or no date. The end is the last second of the to-day unless a
/// time was typed.
struct Zeitraum
{
    QString von, bis; ///< timestamp literals
};
std::optional<Zeitraum> ZeitraumLesen(const QString& von, const QString& bis);

} // namespace samuliste
