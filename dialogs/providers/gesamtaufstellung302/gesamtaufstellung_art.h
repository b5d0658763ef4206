// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace gesamtaufstellung302
{

/// What differs between the two programs that show the summary statement of the section-302
/// procedure: `otherprov_summary` for the unversioned kind "SLGA" and `otherprov_summary_v3`
/// for the versioned kinds.
struct Gesamtaufstellungsart
{
    /// The program's name, the row of its per-program values.
    QString programm;
    bool versioniert = false;
    /// The help page of the dialog.
    QString hilfeSeite;
    /// The kinds of billing message bound to the statement itself that the cases list.
    QStringList abrechnungsArten;
    /// FKT elements: provider, card IK (0: none).
    int fktLeistungserbringer = 0;
    int fktKarte = 0;
    /// REC element of the invoice number.
    int recRechnungsNr = 0;
    /// Caption of the sums and error buttons ("&Übernehmen" or "übernehmen" …).
    QString übernehmen, ändern, löschen;
    QString fehlerHinweis;
    QString summenReiter;
};

const Gesamtaufstellungsart& UnversionierteArt();
const Gesamtaufstellungsart& VersionierteArt();

/// The kinds of billing message bound to a listed billing message that the cases list too.
const QStringList& FolgeAbrechnungsArten();

/// The caption of the versioned program for the variant name: the version of the endings "03",
/// "06" … "09", else version 3.
QString VersionsTitel(const QString& variantenName);

} // namespace gesamtaufstellung302
