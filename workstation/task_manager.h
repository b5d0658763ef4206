// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

/// `TaskManger`: process and service operations. Processes come from /proc through the
/// operating-system layer; the server's service "kalVORI Tessaro Server" is the stand-in's
/// server program `tessaro-server`, so the service operations start, stop and look for it.
namespace TaskManger
{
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
void Warten(double sekunden);

QString dienstProgramm(const QString& dienst = {});
bool DienstVorhanden(const QString& dienst = {});
bool DienstLäuft(const QString& dienst = {});
QString DienstStatusText(const QString& dienst = {});
bool DienstStarten(const QString& dienst = {});
bool DienstStoppen(const QString& dienst = {});
} // namespace TaskManger
