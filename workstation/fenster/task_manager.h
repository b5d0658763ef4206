// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

/// `TaskManger`: process and service operations. Processes come from /proc through the
/// operating-system layer; the server's service "kalVORI Tessaro Server" is the stand-in's
/// server program `tessaro-server`, so the service operations look for, start and stop the
/// processes of that program.
namespace TaskManger
{
/// Linux is the one platform family there is: always true.
bool IstWindowsNT();
qint64 EigeneProzessId();
QString TextBisNull(const QString& text);
/// Element 0 empty; rows of (file name, process id, endable, full path).
platform::automation::Variant ProzessListe();
/// `prozess` is a process id (numeric without ".") or a program file name (without case).
platform::automation::Variant ProzessSuchen(const platform::automation::Variant& prozess,
    bool idZurück,
    const platform::automation::Variant& idFilter = platform::automation::Variant::missing());
qint64 ProzessId(const QString& programm);
bool ProzessLäuft(
    const QString& programm, const platform::automation::Variant& idFilter = platform::automation::Variant::missing());
bool ProzessIdLäuft(qint64 id);
bool ProzessBeenden(qint64 id, bool nurTest = false);
bool ProzessBeendbar(const QString& programm);
int ProzesseBeenden(const QString& programm);
bool ProzessIdInListe(qint64 id);
int ProzessAnzahl(const QString& programm);
/// The steps of `Warten`: the fraction (the seconds minus their value rounded to the nearest
/// whole number, halves to even) in steps of 0.1 s while it stays above 0, then the rounded
/// whole seconds by the clock: 2.5 gives 5 steps and 2 s, 1.5 no step and 2 s.
struct Warteschritte
{
    int zehntel = 0;
    qint64 sekunden = 0;
};
Warteschritte warteschritte(double sekunden);
/// Waits, keeping the window messages flowing.
void Warten(double sekunden);

/// The service name used when none is given.
inline const QString StandardDienst = QStringLiteral("kalVORI Tessaro Server");
/// The program of a service: "tessaro-server" for the server's service, else the name itself.
QString dienstProgramm(const QString& dienst = {});
/// The folder the service programs are installed in (the program's own folder unless set).
QString& dienstOrdner();
bool DienstVorhanden(const QString& dienst = {});
bool DienstLäuft(const QString& dienst = {});
QString DienstStatusText(const QString& dienst = {});
/// Starts a stopped service without arguments and does not wait; true when it was started.
bool DienstStarten(const QString& dienst = {});
/// Asks the service's processes to stop and waits up to 10 s; true when it has stopped.
bool DienstStoppen(const QString& dienst = {});
} // namespace TaskManger
