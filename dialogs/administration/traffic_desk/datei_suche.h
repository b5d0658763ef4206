// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/// The condition of the control centre's file search, built from the search frame's state
/// without the form, so that every clause can be checked on its own.
namespace TrafficDesk
{

struct DateiSuche
{
    bool inhaus = false; ///< the tab "Inhauspartner" (files of DateiInhausPartner)
    bool optionDAV = true; ///< "suche innerhalb" DAV (else KKG), partner tab only
    bool senden = true;
    bool empfangen = true;
    bool echtdaten = true;
    bool testdaten = false;
    QList<qint32> typen; ///< the dispatch-unit types of the procedure for the file table
    QString physisch; ///< P: the physical partner's IK
    QString logisch; ///< L: the logical partner's IK
    QString kasseIntern; ///< K: the insurer group chosen on the in-house tab, empty for none
    QString mandant; ///< C: the client's IK, empty for "<alle Mandanten>"
    QString mandantBedingung; ///< the procedure's client restriction, empty for none
    QString refNr;
    QString refNrBis;
    QString dateiname;
    std::optional<QDateTime> von; ///< both set when the period fields hold dates
    std::optional<QDateTime> bis;
    bool nichtVersendete = false;
    bool gelöschte = false;
    bool sortierungReferenzNummer = true;
    std::optional<qint32> vorsystem; ///< the chosen pre-system, none for all permitted ones
    QList<qint32> vorsysteme; ///< the permitted pre-systems
};

struct DateiSuchBedingung
{
    QString mitZeitraum; ///< W
    QString ohneZeitraum; ///< W0, for the repeated search without the period
    QString fehler; ///< a German text when the search cannot run; then both are empty
};

/// Whether a text is a whole number (blanks around it allowed, no separators).
bool IstGanzeZahl(const QString& text);

/// Builds the condition; every IK and text enters as an SQL text literal.
DateiSuchBedingung DateiSuchBedingungBauen(const DateiSuche& suche);

} // namespace TrafficDesk
