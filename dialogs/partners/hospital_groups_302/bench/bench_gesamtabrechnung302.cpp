// SPDX-License-Identifier: GPL-3.0-or-later
// hospital_groups_302 listing about 1,000 overall-billing messages of one group's hospitals,
// beside the stand-in's part of it alone (the selection and the overview the form asks for), in
// the same run, offscreen, against the stand-in in this process with the hospital demo whose
// recent overall-billing messages are copied until the group has enough.
#include "ui_frm_dialog.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/partners/hospital_groups_302/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Set-up shared by both benchmarks, so they measure the same form on the same data. The form is a
// plain pointer that the struct does not delete; the clean-up in main hands it to Unload before
// the struct goes. Destroying the struct removes the temporary folder with the server's data, so
// the server has to be stopped first.
struct Aufbau
{
    QTemporaryDir ordner;
    frmDialog* form = nullptr;
    QString bedingung;
    int nachrichten = 0;
};
// Empty until the first call of vorbereiten, and empty again after the clean-up in main.
std::unique_ptr<Aufbau> aufbau;

// SQLite's table_info returns one row per column of the table, with the column's name in field 1,
// so the list follows the table's own column order.
QStringList spalten(platform::server::Datenbank& db, const QString& tabelle)
{
    QSqlQuery q = db.ausführen(QStringLiteral("PRAGMA table_info(\"") + tabelle + QStringLiteral("\")"));
    QStringList l;
    while (q.next())
        l << q.value(1).toString();
    return l;
}

/// Copies the group's overall-billing messages of the last days with their segment rows under
/// new numbers, `mal` times.
void vervielfachen(platform::server::Datenbank& db, int mal)
{
    // Written against the message table, so it serves directly as the filter for messages and,
    // wrapped in a sub-select, as the filter for their segment rows.
    const QString auswahl = QStringLiteral(
        "\"NachrichtenKennung\" LIKE 'SLGA-%' AND \"Mandant\" IN (SELECT k.\"Nummer\" FROM \"Krankenhaus\" k JOIN "
        "\"KrankenhausGruppe302\" g ON g.\"Nummer\" = k.\"KrankenhausGruppeSendenKH\" WHERE g.\"IK\" = '260399991')");
    for (int k = 1; k <= mal; ++k) {
        // Each round has its own offset, which keeps the new numbers apart: message 42 becomes
        // 1000042 in round 1 and 20000042 in round 20. This holds as long as the original numbers
        // stay below 1000000.
        const QString versatz = QString::number(1000000 * k);
        for (const QString& t :
            {QStringLiteral("Nachricht"), QStringLiteral("SegmentFunktion302"), QStringLiteral("SegmentRechnung302")}) {
            // The columns are read from the database, so a copy carries every column of the table
            // without a list to maintain here.
            const QStringList s = spalten(db, t);
            QStringList quelle;
            // A row's own number is shifted, and in the segment tables the reference to the
            // message is shifted by the same amount. A segment of message 42 thus points to
            // 1000042 in round 1, the copy and not the original. Other columns are taken over as
            // they are.
            for (const QString& c : s)
                quelle << (c == QLatin1String("Nummer")
                            || (t != QLatin1String("Nachricht") && c == QLatin1String("Nachricht"))
                        ? QLatin1Char('"') + c + QStringLiteral("\" + ") + versatz
                        : QLatin1Char('"') + c + QLatin1Char('"'));
            QStringList ziel;
            for (const QString& c : s)
                ziel << QLatin1Char('"') + c + QLatin1Char('"');
            // Limits each round to the originals. Without the bound, round 2 would also copy
            // 1000042 to 3000042, and round 3 would then produce 3000042 a second time from
            // message 42.
            const QString wo = t == QLatin1String("Nachricht")
                ? auswahl + QStringLiteral(" AND \"Nummer\" < 1000000")
                : QStringLiteral("\"Nachricht\" IN (SELECT \"Nummer\" FROM \"Nachricht\" WHERE ") + auswahl
                    + QStringLiteral(" AND \"Nummer\" < 1000000)");
            // The target and source lists are built from the same column list in the same order,
            // which is what pairs each value with its column in INSERT … SELECT.
            db.ausführen(QStringLiteral("INSERT INTO \"") + t + QStringLiteral("\" (") + ziel.join(QStringLiteral(", "))
                + QStringLiteral(") SELECT ") + quelle.join(QStringLiteral(", ")) + QStringLiteral(" FROM \"") + t
                + QStringLiteral("\" WHERE ") + wo);
        }
    }
}

// Builds the set-up on the first call and returns the same one afterwards, so either benchmark can
// run first or alone. The server is started and its data multiplied before the session is
// registered and the form loaded, because the form already reads from the server while it fills
// itself.
Aufbau& vorbereiten()
{
    if (aufbau)
        return *aufbau;
    aufbau = std::make_unique<Aufbau>();
    platform::server::ServerOptionen optionen;
    optionen.datenOrdner = aufbau->ordner.filePath(QStringLiteral("server"));
    optionen.kennwortRunden = 1000;
    optionen.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    optionen.demoArt = platform::server::ServerOptionen::DemoArt::Krankenhaus;
    platform::server::Server::starten(optionen);
    auto& db = platform::server::Server::instanz().db();
    vervielfachen(db, 20);
    // Answers every box the dialog might show.
    framework::dialog::MeldungsFunktionSetzen(
        [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::OK; });
    D::ZustandZurücksetzen();
    D::ProgrammName = QStringLiteral("hospital_groups_302");
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
    aufbau->form = new frmDialog();
    platform::ui::Load(aufbau->form);
    auto* box = aufbau->form->ui->comKennung;
    // Looks for the group by the same IK that vervielfachen filters on; with another group chosen
    // the copies would not appear in the listing.
    for (int i = 0; i < box->ListCount(); ++i)
        if (box->List(i).startsWith(QLatin1String("260399991"))) {
            box->setListIndex(i);
            aufbau->form->comKennung_Click();
        }
    // Every copy falls into the default period.
    aufbau->form->ui->txtAbrechnungVon->setText(QStringLiteral("01.01 2000 00:00:00"));
    // Setting the text does not by itself list again with the new start, so the listing is run
    // here, and the count below is taken from its result.
    aufbau->form->NachrichtenUebersicht();
    aufbau->nachrichten = int(aufbau->form->gNachrichten.size());
    return *aufbau;
}

// Times the whole refresh of the form: resolving the variants, reading the group's hospitals, both
// server calls and filling the grid. The set-up is fetched before the loop and stays outside the
// measured time.
void FormListet(benchmark::State& state)
{
    Aufbau& a = vorbereiten();
    for (auto _ : state)
        a.form->NachrichtenUebersicht();
    state.counters["Nachrichten"] = double(a.form->gNachrichten.size());
}
// Only the aggregates of the five repetitions are reported; the comparison in main works with
// their medians.
BENCHMARK(FormListet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ServerAbfrage(benchmark::State& state)
{
    Aufbau& a = vorbereiten();
    // A copy of the numbers the form last listed, so the overview is asked for exactly those
    // messages.
    const std::vector<qint32> nummern = a.form->gNachrichten;
    std::vector<Variant> auswahl {Variant::missing()};
    for (qint32 n : nummern)
        auswahl.emplace_back(n);
    // The same fifteen columns in the same order as the form's own list. A column added there has
    // to be added here too, or the two benchmarks no longer ask the server for the same work.
    std::vector<Variant> spalten {Variant::missing()};
    for (const auto& [t, f] : {std::pair {"Nachricht", "Empfänger"},
             {"Nachricht", "NachrichtenTypVariante"},
             {"Nachricht", "NachrichtStatus"},
             {"Nachricht", "Eingelesen"},
             {"Nachricht", "Manipuliert"},
             {"Nachricht", "TestNachricht"},
             {"Nachricht", "Herkunft"},
             {"SegmentFunktion302", "VerarbeitungsKennzeichen"},
             {"SegmentFunktion302", "KostenträgerIK"},
             {"SegmentRechnung302", "RechnungsNr"},
             {"SegmentRechnung302", "RechnungsDatum"},
             {"SegmentRechnung302", "RechnungsArt"},
             {"SegmentZahlungszuordnung", "Prüfvermerk"},
             {"SegmentRechnung302", "SammelRechnungsnummer"},
             {"Nachricht", "Nummer"}})
        spalten.emplace_back(SafeArray::of({Variant(QString::fromUtf8(t)), Variant(QString::fromUtf8(f))}));
    // Both argument lists are built before the loop, so their construction does not count towards
    // the server's time.
    const Variant auswahlListe(SafeArray::of(auswahl));
    const Variant spaltenListe(SafeArray::of(spalten));
    // The selection the form sends: the six variants, the period, the group's hospitals.
    QStringList häuser;
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT k.\"Nummer\" FROM \"Krankenhaus\" k JOIN \"KrankenhausGruppe302\" g ON g.\"Nummer\" = "
                       "k.\"KrankenhausGruppeSendenKH\" WHERE g.\"IK\" = '260399991'"));
    while (q.next())
        häuser << q.value(0).toString();
    // The variant numbers are fixed here, whereas the form looks them up by name for each listing.
    // If those numbers change, this list must follow for both sides to select the same messages.
    const QString bedingung = QStringLiteral("WHERE NachrichtenTypVariante IN (22, 23, 1128, 1129, 1130, 1131) AND "
                                             "NachrichtDatum BETWEEN ")
        + D::SQLDatum(QDateTime(QDate(2000, 1, 1), QTime(0, 0))) + QStringLiteral(" AND ")
        + D::SQLDatum(QDateTime(QDate::currentDate(), QTime(23, 59, 59))) + QStringLiteral(" AND Mandant IN (")
        + häuser.join(QStringLiteral(", ")) + QStringLiteral(") ORDER BY NachrichtDatum");
    const auto o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Repeats the form's two server calls without its grid work. The overview uses the numbers
    // prepared above, not the result of the selection, and DoNotOptimize keeps both results from
    // being discarded as unused.
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::automation::callMethod(o,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("Nummer"))})), Variant(bedingung)}));
        benchmark::DoNotOptimize(
            platform::automation::callMethod(o, QStringLiteral("ÜbersichtsListe"), {auswahlListe, spaltenListe}));
    }
}
BENCHMARK(ServerAbfrage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The count of the listed messages is taken before the run's set-up ends.
    static int anzahl = 0;
    tessaro::bench::Vergleich v;
    // The order matters: the form is unloaded while session and server still exist, the session
    // ends before its server, and the folder goes last, once the server has let go of it. The null
    // checks cover a run whose filter chose no benchmark, so that nothing was set up.
    v.aufräumen = [] {
        anzahl = aufbau ? aufbau->nachrichten : 0;
        if (aufbau && aufbau->form)
            platform::ui::Unload(aufbau->form);
        framework::dialog::MeldungsFunktionSetzen({});
        dialogtest::LocalSession::abmelden();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
        aufbau.reset();
    };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        const auto x = reporter.medians.find("FormListet");
        const auto y = reporter.medians.find("ServerAbfrage");
        // Prints nothing when a filter left out one of the two benchmarks, and avoids dividing by
        // zero. Medians of 30 ms and 20 ms give 1.50; the target is only printed, not enforced.
        if (x != reporter.medians.end() && y != reporter.medians.end() && y->second > 0)
            std::printf("hospital_groups_302 listing %d messages / the stand-in's query alone: %.2f (%.3g ms vs %.3g "
                        "ms; target: at most 2)\n",
                anzahl,
                x->second / y->second,
                x->second,
                y->second);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
