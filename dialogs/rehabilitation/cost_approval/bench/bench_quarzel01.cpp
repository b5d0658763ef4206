// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel01 beside plain Qt doing the same visible work in the same run, offscreen: the start of
// the program's main form (bench_quarzel01_programm) on a running tessaro-server with the demo
// installation, for a cost approval with 15 companions and three attachments of 1 MB each, from
// process start to the first paint of the form with the approval read and shown; beside a plain
// Qt program that shows one window (bench_dialog_fenster). Each is a child process from start to
// end.
#include "framework/dialog/bench/start_vergleich.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"

#include <map>
#include <vector>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;

const auto segment = &dialogbench::BenchSegment;

Variant gruppe(std::vector<Variant> glieder)
{
    glieder.insert(glieder.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(glieder)));
}

/// The cost approval of reason 11: header, parties, clinic, patient, 15 companions and three
/// PDF attachments of 1 MB, stored beside the demo's messages; its number.
qint32 nachrichtAnlegen(platform::server::Datenbank& db)
{
    std::vector<Variant> s {Variant::null()};
    s.push_back(segment("4BGM", "BGM", 6, {{2, "11"}, {4, "10"}}));
    s.push_back(segment("4D137", "DTM", 5, {{2, "137"}, {3, "20260301"}, {4, "102"}}));
    s.push_back(segment("4RFNG", "RFF", 4, {{2, "ACD"}, {3, "471111"}}));
    s.push_back(gruppe({segment("4PNMS", "PNA", 21, {{2, "MS"}, {6, "980000004"}})}));
    s.push_back(gruppe({segment("4PNMR", "PNA", 21, {{2, "MR"}, {6, "510912345"}})}));
    s.push_back(gruppe({segment("4PNMT", "PNA", 21, {{2, "MT"}, {6, "510912345"}})}));
    s.push_back(segment("4PNBM", "PNA", 20, {{2, "BM"}, {10, "1"}, {11, "Messung"}, {12, "2"}, {13, "Martha"}}));
    std::vector<Variant> begleiter;
    for (int i = 0; i < 15; ++i)
        begleiter.push_back(segment("4BPS", "BPS", 31, {{5, QStringLiteral("Begleiter%1").arg(i)}, {8, "Bernd"}}));
    s.push_back(gruppe(std::move(begleiter)));
    for (int i = 0; i < 3; ++i) {
        const QString inhalt
            = QStringLiteral("%PDF-1.4 ") + QString(1024 * 1024, QLatin1Char('x')) + QStringLiteral(" %%EOF");
        s.push_back(segment("4DKX",
            "DKX",
            7,
            {{2, "pdf"},
                {3, QString::number(inhalt.size())},
                {4, "N"},
                {5, inhalt},
                {6, QStringLiteral("Anhang%1.pdf").arg(i)}}));
    }
    return dialogbench::NachrichtSpeichern(db,
        QStringLiteral("MEDR01-11"),
        dialogbench::VarianteNummer(db, QStringLiteral("MEDR01-11")),
        Variant(SafeArray::of(std::move(s))),
        QStringLiteral("KK"),
        QStringLiteral("KH"));
}

} // namespace

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "Quarzel01Starten";
    v.programm = QStringLiteral("bench_quarzel01_programm");
    v.text = "Quarzel01 start with 15 companions and three 1 MB attachments / plain window";
    v.vorbereiten = nachrichtAnlegen;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
