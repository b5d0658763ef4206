// SPDX-License-Identifier: GPL-3.0-or-later
// follow_up_rehab beside plain Qt doing the same visible work in the same run, offscreen: the
// start of the program's main form (bench_follow_up_rehab_programm) on a running tessaro-server
// with the rehabilitation clinic's demo, for an application of 60 segments, from process start to
// the first paint of the form with the application read and shown; beside a plain Qt program that
// shows one window (bench_dialog_fenster). Each is a child process from start to end.
#include "bench/median_reporter.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/start_vergleich.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;

const auto segment = &dialogbench::BenchSegment;

/// The application of 60 segments: header, application, insured person, family doctor, two
/// representatives, contact, facility, 30 diagnoses, 10 operations with two OPS codes each, 5
/// impairments, 2 criteria, 2 justifications, a requirement, the physician and the document ids.
qint32 nachrichtAnlegen(platform::server::Datenbank& db)
{
    std::vector<Variant> s {Variant::null()};
    s.push_back(segment("arHDR", "HDR", 13, {{2, "260100013"}, {7, "101000015"}, {8, "20260301"}, {9, "101500"}}));
    std::map<int, QString> arh;
    for (int i = 2; i <= 58; ++i)
        arh[i] = QStringLiteral("Wert %1").arg(i);
    s.push_back(segment("arARH", "ARH", 59, arh));
    s.push_back(segment("arVRS", "VRS", 23, {{5, "Messung"}, {6, "Martha"}, {20, "19620315"}, {21, "w"}}));
    for (const char* tag : {"HAR", "VTR", "VTR", "ASP", "REH"})
        s.push_back(segment((QByteArray("ar") + tag).constData(), tag, 23, {{5, "Name"}, {6, "Vorname"}}));
    for (int i = 0; i < 30; ++i)
        s.push_back(segment("arDIA",
            "DIA",
            6,
            {{2, QString::number(i + 1)}, {3, "Diagnose"}, {4, QStringLiteral("M%1.1").arg(10 + i)}}));
    for (int i = 0; i < 10; ++i)
        s.push_back(Variant(SafeArray::of({Variant::null(),
            segment("arOPS", "OPS", 4, {{2, "1"}, {3, "20260215"}}),
            segment("arOPC", "OPC", 3, {{2, QStringLiteral("5-820.%1").arg(i)}}),
            segment("arOPC", "OPC", 3, {{2, QStringLiteral("5-786.%1").arg(i)}})})));
    for (int i = 0; i < 5; ++i)
        s.push_back(segment("arBEI", "BEI", 4, {{2, "d450"}, {3, QString::number(i)}}));
    for (const char* tag : {"KRI", "KRI", "BEG", "BEG", "ANF"})
        s.push_back(segment((QByteArray("ar") + tag).constData(), tag, 3, {{2, "01"}}));
    s.push_back(segment("arARZ", "ARZ", 23, {{5, "Doktor"}, {14, "20260301"}}));
    s.push_back(segment("arDID", "DID", 5, {{2, "DOK-MESSUNG"}}));
    const qint32 variante = dialogbench::VarianteNummer(db, QStringLiteral("ARH"));
    return dialogbench::NachrichtSpeichern(db, QStringLiteral("ARH"), variante, Variant(SafeArray::of(std::move(s))));
}

} // namespace

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "FollowUpRehabStarten";
    v.programm = QStringLiteral("bench_follow_up_rehab_programm");
    v.text = "follow_up_rehab start with a 60-segment application / plain window";
    v.vorbereiten = nachrichtAnlegen;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
