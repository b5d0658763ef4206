// SPDX-License-Identifier: GPL-3.0-or-later
// For benchmarks of a dialog beside the stand-in in this process: the framework's dialog state of
// a program of this process, set up before the form is made and given back after it is gone.
#pragma once

#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"

#include <QCoreApplication>
#include <QString>

namespace tessaro::bench
{

/// Resets the dialog state, names the program for this process, switches the printer check off,
/// takes `befehlszeile` as the program's command line and answers every box with `antwort` (one
/// of framework::dialog::Antwort).
inline void dialogZustandEinrichten(
    qint32 antwort, const QString& befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT"))
{
    namespace D = framework::dialog::kalVORITesDialog;
    namespace V = framework::dialog::kalVORITesVorgabe;
    D::ZustandZurücksetzen();
    V::SteuerungZurücksetzen();
    V::DruckerPrüfungSetzen([] { return false; });
    D::ProgrammName = QStringLiteral("Bench-") + QString::number(QCoreApplication::applicationPid());
    D::Befehlszeile = befehlszeile;
    framework::dialog::MeldungsFunktionSetzen([antwort](const QString&, qint32, const QString&) { return antwort; });
}

/// Gives the dialog state back once the form is unloaded.
inline void dialogZustandAbbauen()
{
    namespace D = framework::dialog::kalVORITesDialog;
    namespace V = framework::dialog::kalVORITesVorgabe;
    framework::dialog::MeldungsFunktionSetzen({});
    V::SteuerungZurücksetzen();
    V::DruckerPrüfungSetzen({});
    D::EinzelInstanzFreigeben();
    D::ZustandZurücksetzen();
}

} // namespace tessaro::bench
