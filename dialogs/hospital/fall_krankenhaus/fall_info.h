// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

/// The case information without the form: the section-301 messages of the overview evaluated
/// per insurer group, and what the frame "Fallinformation" shows of one group.
namespace fallkh
{

/// The overview columns the evaluation reads of one row.
struct FallInfoZeile
{
    QString partner; ///< "IK; name": the first nine characters are the insurer's IK
    QString typ; ///< the message-type variant
    QString lfdNr, vkz, info, von, nach, status;
};

/// What the evaluation reads from the server, per insurer IK or group IK.
struct FallInfoQuellen
{
    std::function<QString(const QString& ik)> gruppe; ///< IK of the insurer group of the case's insurer case
    std::function<QString(const QString& gruppenIK)> gruppenName;
    std::function<QString(const QString& ik)> aufnahmeGrund; ///< of the case's insurer case
    /// The production start with the group: nothing without a row, else (active, start text).
    std::function<std::optional<std::pair<bool, QString>>(const QString& gruppenIK)> produktionsStart;
};

/// One kind of message (admission, discharge, invoice, extension) of a group.
struct FallInfoArt
{
    bool ok = false; ///< the latest message of the kind went from the hospital to the insurer
    QString lfdNr, vkz;
    int nichtVersendet = 0;
    int gesamt = 0;
};

struct FallInfoGruppe
{
    enum Art { AUFN, ENTL, RECH, VERL };
    std::array<FallInfoArt, 4> arten;
    QString aufnahmeGrund; ///< empty until read; "ambulant" for an AMBO case
    QString startDatum;
};

struct FallInfoRechnung
{
    QString nummer, betrag, zahlung, prüfergebnis;
};

struct FallInfoAuswertung
{
    QStringList gruppen; ///< the keys (group IK + "; " + name) in the order found
    std::map<QString, FallInfoGruppe> daten;
    std::map<QString, FallInfoRechnung> rechnungen; ///< by invoice number, in key order
};

FallInfoAuswertung FallInfoAuswerten(const std::vector<FallInfoZeile>& zeilen, const FallInfoQuellen& quellen);

/// The frame's rows 0 to 3 (admission, discharge, extension, invoice) of one group.
struct FallInfoAnzeige
{
    QString gesamt, startDatum;
    std::array<QString, 4> status, vkz;
    std::array<bool, 4> ok {};
    std::array<qint32, 4> farbe {}; ///< green &H0000FF00&, red &H000000FF&, black 0
};

/// `aufnahme`: the case's admission date (invalid for none).
FallInfoAnzeige FallInfoAnzeigen(const FallInfoGruppe& g, const QDate& aufnahme);

} // namespace fallkh
