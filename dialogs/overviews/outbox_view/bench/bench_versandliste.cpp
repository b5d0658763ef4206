// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch list against the stand-in in this process, offscreen: a search that lists 5000
// §301 messages beside the stand-in's RecordSetLesen of their numbers and the overview list of
// the same numbers and columns alone. The start is timed as a program by bench_outbox_view_start.
#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/overviews/outbox_view/frm_versandliste.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
namespace T = framework::dialog::DialogStrukturTabellen;

namespace
{

// Used twice: kopieren() writes this many copies, and SuchenUndFuellen accepts no other row count,
// so a change here moves both together.
constexpr int Nachrichten = 5000;
// Shared by the read-in time of the copies and the search interval in the form; both must come
// from one day or the search finds none of them.
const QDate Tag(2001, 3, 4);

// Server, session and form for both benchmarks. The constructor fills the database before the form
// exists, and the destructor takes everything down in the reverse order.
struct Aufbau
{
    // Removed by its own destructor, which runs after the body of ~Aufbau(), so the server has
    // ended before its data folder goes.
    QTemporaryDir ordner;
    versandliste::frmDialog* form = nullptr;
    // NachrichtenKennung of the copied message, set by kopieren(); LesenUndUebersicht looks up the
    // key columns with it.
    QString variante;

    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        platform::server::Server::starten(o);
        kopieren();
        tessaro::bench::dialogZustandEinrichten(framework::dialog::Antwort::OK);
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        platform::ui::deutscheOberflaecheLaden();
        form = new versandliste::frmDialog(versandliste::Programm::Versandliste);
        platform::ui::Load(form);
        form->show();
        // Works off the events queued by show() here, so they don't fall into the first timed
        // search.
        QCoreApplication::processEvents();
        form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V"));
        const QString tag = Tag.toString(QStringLiteral("dd.MM.yyyy"));
        // Field 0 takes the start and field 1 the end: "04.03.2001 00:00" to "04.03.2001 23:59",
        // with the copies at 12:00 in between.
        form->txtTag[0]->setText(tag + QStringLiteral(" 00:00"));
        form->txtTag[1]->setText(tag + QStringLiteral(" 23:59"));
    }
    // The form goes first, while session and server still exist; the server ends last.
    ~Aufbau()
    {
        platform::ui::Unload(form);
        dialogtest::LocalSession::abmelden();
        tessaro::bench::dialogZustandAbbauen();
        platform::server::Server::beenden();
    }
    /// 5000 copies of a §301 message to the insurer, read in on the day.
    void kopieren()
    {
        auto& db = platform::server::Server::instanz().db();
        // MIN picks one fixed template, the lowest number that fits. As an aggregate it gives one
        // row even without a match; the value is then NULL and is read as 0.
        QSqlQuery q = db.ausführen(QStringLiteral(
            "SELECT MIN(n.\"Nummer\") FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = "
            "n.\"NachrichtenTypVariante\" JOIN \"GesetzesVorlage\" g ON g.\"Nummer\" = v.\"GesetzesVorlage\" WHERE "
            "g.\"Name\" = '§301 Abs 1 SGB V' AND n.\"Empfänger\" = 'KK'"));
        q.next();
        const qlonglong vorlage = q.value(0).toLongLong();
        QSqlQuery k = db.ausführen(
            QStringLiteral("SELECT \"NachrichtenKennung\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {vorlage});
        k.next();
        variante = k.value(0).toString();
        // Noon is the half of an OLE date: 4 March 2001, 12:00 is 36954.5. schreiben() turns it
        // into the form of a date column.
        const QVariant eingelesen
            = db.schreiben(Variant::date(toOADate(QDateTime(Tag, QTime(12, 0)))), platform::server::Spaltentyp::Date);
        // One transaction around the loop, so that the inserts are committed together and not one
        // by one.
        db.beginTrans();
        // Each round copies the template row by INSERT ... SELECT. The placeholders take the new
        // number, the read-in time and the template's number, in that order; status 'C' and the
        // zeros are fixed, the other columns come from the template. If no row has the template's
        // number, nothing is inserted.
        for (int i = 0; i < Nachrichten; ++i)
            db.ausführen(
                QStringLiteral(
                    "INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                    "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"TestNachricht\", \"Mandant\", "
                    "\"Vorsystem\", \"NachrichtDatum\", \"Eingelesen\", \"Benutzer\", \"BearbeitungsStatus\", "
                    "\"Gelöscht\", \"FallNr\", \"FallNrKK\", \"HinweisText\", \"SystemHinweis\") SELECT ?, "
                    "\"NachrichtenKennung\", \"NachrichtenTypVariante\", 'C', \"Herkunft\", \"Empfänger\", "
                    "\"TestNachricht\", \"Mandant\", \"Vorsystem\", \"NachrichtDatum\", ?, \"Benutzer\", 0, "
                    "\"Gelöscht\", \"FallNr\", \"FallNrKK\", 0, 0 FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
                {qlonglong(db.neueNummer(QStringLiteral("Nachricht"))), eingelesen, vorlage});
        db.commitTrans();
    }
};

// Held by pointer so that main can pass on a function that resets it, rather than leaving the
// teardown to static destruction.
std::unique_ptr<Aufbau> laufend;

// Builds the setup on the first call and returns the same one afterwards. The benchmarks call it
// ahead of their loops, so its cost is not timed.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// "&Suchen": the condition, the numbers and the fill of 5000 rows with their markers.
void SuchenUndFuellen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        // Calls the click handler directly; the count is checked right after, so the list must be
        // filled when it returns.
        a.form->cmdAkutalisieren_Click();
        if (a.form->Zeilenzahl() != Nachrichten) {
            // SkipWithError only marks the run as failed; the break is needed to leave the loop.
            state.SkipWithError("Die Liste ist nicht gefüllt.");
            break;
        }
    }
}
// Measured in wall-clock time, with five repetitions of which only the aggregates are reported.
BENCHMARK(SuchenUndFuellen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: RecordSetLesen of the numbers and the stand-in's overview lists of the same
/// numbers, the common columns and the key columns of their variant.
void LesenUndUebersicht(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Taken from the form so that both benchmarks select the same messages. A search must have run
    // before, which the order of registration provides.
    const QString bedingung = a.form->LetzteBedingung();
    const auto spalte = [](const char* tabelle, const char* feld) {
        return Variant(SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))}));
    };
    SafeArray gemeinsam = N::GemeinsameSpalten().asArray();
    gemeinsam.append(spalte("Nachricht", "HnweisText"));
    gemeinsam.append(spalte("Nachricht", "BearbeitungsStatus"));
    const Variant v = T::NachrichtenTypVarianteHolen(Variant(a.variante));
    // Index 15 is read only if the array reaches it; with an upper bound of 14, or no array,
    // kurzTyp stays empty.
    const QString kurzTyp = v.isArray() && v.asArray().upperBound() >= 15 ? toText(v.asArray().at(15)) : QString();
    Variant spalten = N::GemeinsameSpalten();
    bool personen = false, liste = false, unfall = false;
    QString richtung;
    qint32 fehlerSpalte = 0, vorsystemSpalte = 0;
    // Of the variables handed over here, only spalten is read afterwards; the others just complete
    // the call.
    N::SchlüsselspaltenJeVerfahren(
        a.variante, kurzTyp, spalten, personen, liste, richtung, fehlerSpalte, unfall, vorsystemSpalte);
    SafeArray schlüssel = spalten.asArray();
    for (auto [t, f] : {std::pair {"DateiZusatz", "*NameDV"},
             std::pair {"NachrichtenZuordnung", "*Versandeinheitstyp"},
             std::pair {"NachrichtenZuordnung", "*DateiNr"},
             std::pair {"Nachricht", "Herkunft"},
             std::pair {"Nachricht", "Empfänger"},
             std::pair {"Nachricht", "BearbeitungsStatus"},
             std::pair {"Nachricht", "HnweisText"},
             std::pair {"Nachricht", "SystemHinweis"}})
        schlüssel.append(spalte(t, f));
    for (auto _ : state) {
        const Variant zeilen = callMethod(nachricht,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant(QStringLiteral("Nummer"))}, 1)), Variant(bedingung)});
        std::vector<Variant> nummern;
        // Rows and their fields count from 1, so at(1) is the one requested column, "Nummer". A
        // result that is no array leaves the selection empty.
        for (qint32 i = 1; zeilen.isArray() && i <= zeilen.asArray().upperBound(); ++i)
            nummern.push_back(zeilen.asArray().at(i).asArray().at(1));
        const Variant auswahl(SafeArray::of(std::move(nummern), 1));
        // Both lists use the same selection, first with the common and then with the key columns;
        // DoNotOptimize keeps the unused results from being dropped.
        benchmark::DoNotOptimize(
            callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl, Variant(gemeinsam)}));
        benchmark::DoNotOptimize(
            callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl, Variant(schlüssel)}));
    }
}
BENCHMARK(LesenUndUebersicht)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            // The two names must match the registered benchmark functions, so renaming one means
            // changing it here too.
            reporter.verhältnis("SuchenUndFuellen",
                "LesenUndUebersicht",
                "outbox_view search of 5000 messages / RecordSetLesen + ÜbersichtsListe alone",
                2);
        });
}
