// SPDX-License-Identifier: GPL-3.0-or-later
// The collective-transfer search with both amount filters, listing the demo's transfer of 200
// invoices among the thirty, beside the stand-in's search and overview queries of the same list
// alone, in one run, offscreen.
#include "ui_frm_dialog.h"

#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/hospital/collective_transfer_view/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

// Compares the form's whole search with the bare server queries behind it, on one shared demo
// installation. The first call of aufbau() starts a server in a temporary folder, signs in and
// loads the form with a period and both amount ranges; later calls reuse that instance through
// laufend. Suche times the form's NachrichtenSuchen, while SucheAbfragen takes its condition from
// the same form and sends the queries directly. main hands over one callback that releases the
// instance and one that prints the ratio of the two medians.
struct Aufbau
{
    // Members are destroyed after the destructor body has run, so the folder is removed only once
    // the server using it has been ended there.
    QTemporaryDir ordner;
    samuliste::frmDialog* form = nullptr;

    // The order matters: the server must run before the amount is queried, and the session and the
    // interface texts are set up before the form is created and loaded.
    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        platform::server::Server::starten(o);
        platform::server::Datenbank& db = platform::server::Server::instanz().db();
        // The transfer of 200 invoices: its amount to be paid bounds the transfer filter.
        QSqlQuery q = db.ausführen(QStringLiteral(
            "SELECT u.\"RechnungsbetragZurZahlung\" FROM \"SegmentÜberweisungsdaten\" u WHERE (SELECT COUNT(*) FROM "
            "\"SegmentRechnungsdaten\" r WHERE r.\"Nachricht\" = u.\"Nachricht\") = 200"));
        // A QSqlQuery stands before its first record; without this step value(0) would be invalid
        // and betrag an empty text.
        q.next();
        const QString betrag = q.value(0).toString();
        tessaro::bench::dialogZustandEinrichten(framework::dialog::Antwort::OK);
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        platform::ui::deutscheOberflaecheLaden();
        form = new samuliste::frmDialog();
        platform::ui::Load(form);
        // The boxes are filled after Load because ObjektInitialisieren sets a period of seven days
        // and empties the amount boxes. The date pattern is the one the form's periodeText writes,
        // for example "05.03. 2024".
        form->ui->txtVon->setText(QDate::currentDate().addDays(-30).toString(QStringLiteral("dd.MM. yyyy")));
        form->ui->txtBis->setText(QDate::currentDate().toString(QStringLiteral("dd.MM. yyyy")));
        form->ui->txtÜberweisungsbetragBis->setText(betrag);
        form->ui->txtRechnungsbetragVon->setText(QStringLiteral("1,00"));
        form->ui->txtRechnungsbetragBis->setText(QStringLiteral("100000,00"));
    }
    // Takes down in the reverse order of the constructor: form, session, dialog state, server. The
    // form goes first, while what it was built on still exists.
    ~Aufbau()
    {
        platform::ui::Unload(form);
        dialogtest::LocalSession::abmelden();
        tessaro::bench::dialogZustandAbbauen();
        platform::server::Server::beenden();
    }
};

// Holds the shared instance. main's callback resets it, which keeps the teardown out of static
// destruction, where it would run only after main has returned.
std::unique_ptr<Aufbau> laufend;

// Creates the instance on the first call. Both benchmarks call this before their timed loop, so
// starting the server and loading the form never count as search time.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

// Column lists are read from index 1, so a null fills index 0. One pair ("SegmentRechnungsdaten",
// "*Rechnungsbetrag") becomes [null, [table, field]], and its values come back as column 1 of a
// result row.
Variant spalten(std::initializer_list<std::pair<const char*, const char*>> liste)
{
    std::vector<Variant> v {Variant::null()};
    for (const auto& [tabelle, feld] : liste)
        v.emplace_back(SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))}));
    return Variant(SafeArray::of(std::move(v)));
}

// Same layout as the column list: the numbers 7 and 9 become [null, 7, 9], and an empty list
// leaves just the null at index 0.
Variant auswahl(const QList<qint32>& nummern)
{
    std::vector<Variant> v {Variant::null()};
    for (qint32 n : nummern)
        v.emplace_back(n);
    return Variant(SafeArray::of(std::move(v)));
}

/// The search: condition, both amount filters, the message list with its markers and the
/// details of the first row.
void Suche(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state)
        a.form->NachrichtenSuchen();
    // Taken after the loop from the list the last search left in the form; a time measured on an
    // empty result shows up here as 0.
    state.counters["Nachrichten"] = double(a.form->Nummern().size());
}
// Wall-clock time is used so that waiting outside the benchmark's own thread counts too. Five
// repetitions give the median that main compares.
BENCHMARK(Suche)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in's search, the overviews of both filters, the message list's
/// overviews (common and key columns) and the details' overview alone.
void SucheAbfragen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const auto k = a.form->KriterienLesen();
    // Built from the same boxes as in NachrichtenSuchen, so both benchmarks search with the same
    // condition.
    const QString bedingung = samuliste::Suchbedingung(*k);
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // The message list asks the key columns once per variant, for that variant's messages.
    std::vector<std::pair<Variant, QList<qint32>>> schlüssel;
    // This preparation stays outside the timed loop; only the overview queries using its result
    // are measured.
    for (const char* variante : {"SAMU06", "SAMU07", "SAMU15", "SAMU16"}) {
        Variant spalten;
        // These receive the further results of the call below; only the column list is used
        // afterwards.
        bool namen = false, liste = false, unfall = false;
        QString richtung;
        qint32 fehler = 0, vorsystem = 0;
        N::SchlüsselspaltenJeVerfahren(QString::fromUtf8(variante),
            QStringLiteral("SAMU"),
            spalten,
            namen,
            liste,
            richtung,
            fehler,
            unfall,
            vorsystem);
        QList<qint32> nummern;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?"),
            {QString::fromUtf8(variante)});
        while (q.next())
            nummern << q.value(0).toInt();
        schlüssel.emplace_back(spalten, nummern);
    }
    for (auto _ : state) {
        // The field list and the sort order equal those of NachrichtenSuchen. The missing value
        // fills index 0, which makes Nummer column 1.
        const Variant zeilen = callMethod(nachricht,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("Nummer")),
                 Variant(QStringLiteral("NachrichtStatus")),
                 Variant(QStringLiteral("BearbeitungsStatus")),
                 Variant(QStringLiteral("HnweisText")),
                 Variant(QStringLiteral("SystemHinweis"))})),
                Variant(bedingung + QStringLiteral(" ORDER BY Eingelesen DESC"))});
        QList<qint32> n;
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i)
            n << qint32(toLong(zeilen.asArray().at(i).asArray().at(1)));
        // DoNotOptimize keeps the otherwise unused result from being optimised away. n is not
        // narrowed between the two filter queries, whereas BetragsFilter passes to its second
        // query only what the first filter kept.
        benchmark::DoNotOptimize(callMethod(nachricht,
            QStringLiteral("ÜbersichtsListe"),
            {auswahl(n), spalten({{"SegmentÜberweisungsdaten", "*RechnungsbetragZurZahlung"}})}));
        benchmark::DoNotOptimize(callMethod(nachricht,
            QStringLiteral("ÜbersichtsListe"),
            {auswahl(n), spalten({{"SegmentRechnungsdaten", "*Rechnungsbetrag"}})}));
        benchmark::DoNotOptimize(
            callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl(n), N::GemeinsameSpalten()}));
        // Inside this loop spalten is the stored column list and hides the function of that name,
        // which the calls before and after use.
        for (const auto& [spalten, nummern] : schlüssel)
            benchmark::DoNotOptimize(
                callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl(nummern), spalten}));
        // mid(0, 1) takes the first hit alone, like the details of row 1, and gives an empty list
        // when nothing was found.
        benchmark::DoNotOptimize(callMethod(nachricht,
            QStringLiteral("ÜbersichtsListe"),
            {auswahl(n.mid(0, 1)),
                spalten({{"SegmentRechnungsdaten", "*Rechnungsnummer"},
                    {"SegmentRechnungsdaten", "*KHInternesKennzeichen"}})}));
    }
}
BENCHMARK(SucheAbfragen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            // The keys are the names of the two benchmark functions; renaming a function means
            // changing its key here too.
            const double u = reporter.medians["Suche"], b = reporter.medians["SucheAbfragen"];
            // Without a positive reference median there is nothing to divide by and no line is
            // printed. A search of 30 ms against 20 ms prints 1.50; the target is only part of the
            // text and changes no result.
            if (b > 0)
                std::printf(
                    "collective-transfer search with both amount filters / the stand-in's search and overview queries "
                    "alone: %.2f (%.4g ms vs %.4g ms; target: at most 2)\n",
                    u / b,
                    u,
                    b);
        });
}
