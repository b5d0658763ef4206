// SPDX-License-Identifier: GPL-3.0-or-later
// The start of "Krankenkasseninformation" (bench_krankenkasseninformation_programm) on a running
// tessaro-server with the demo installation, for an insurer information of 20 review-procedure
// entries of 5 texts each, from process start to the first paint of the form with the message
// shown; beside a plain Qt program that shows one window (bench_dialog_fenster), offscreen.
#include "bench/median_reporter.h"
#include "bench/server_im_prozess.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/start_vergleich.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using namespace platform::automation;

// Puts the given values at the front of an array indexed 0 to elemente - 1 and fills the rest with
// empty strings, not nulls. With three values and 13 elements, indices 0 to 2 hold the values and
// 3 to 12 are empty. There is no length check, so werte must not hold more than elemente entries.
Variant segment(std::initializer_list<QString> werte, int elemente)
{
    SafeArray s(0, elemente - 1);
    int i = 0;
    for (const QString& w : werte)
        s(i++) = Variant(w);
    for (; i < elemente; ++i)
        s(i) = Variant(QString());
    return Variant(s);
}

/// A copy of the demo's first KAIN16 with 20 review-procedure entries of 5 texts each.
qint32 informationAnlegen(platform::server::Datenbank& db)
{
    // MIN yields one row even when nothing matches; its NULL then becomes 0 through toInt.
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'KAIN16'"));
    const qint32 vorlage = q.next() ? q.value(0).toInt() : 0;
    const ObjectRef s = tessaro::bench::adminSitzung();
    const ObjectRef n = tessaro::bench::objektErzeugen(s, QStringLiteral("Nachricht"));
    Args lesen;
    const char* const felder[] = {"Segmente", "NachrichtenTypVariante", "FallNr", "FallNrKK", "Herkunft", "Empfänger"};
    lesen.name(QStringLiteral("Nummer"), Variant(vorlage), true);
    for (const char* f : felder)
        lesen.name(QString::fromUtf8(f), Variant(), true);
    invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
    // Index 0 is Nummer, so index 1 is Segmente, the first name in felder. The order of felder
    // matters here and in the copy loop below.
    const SafeArray alt = lesen.named[1].value.asArray();
    // Slot 0 stays null, so entries count from 1, as the loop over the old message does.
    SafeArray segmente = SafeArray::of({Variant::null()});
    // An entry with null in its own slot 0 has the shape of the groups built below. Such entries
    // are left out, so the template's groups don't add to the 20.
    for (qint32 i = 1; i <= alt.upperBound(); ++i)
        if (!alt.at(i).asArray().at(0).isNull())
            segmente.append(alt.at(i));
    // Each group holds null, one PVV and five PVT segments, so 20 groups add 120 segments.
    for (int g = 1; g <= 20; ++g) {
        SafeArray gruppe = SafeArray::of({Variant::null(),
            segment(
                {QStringLiteral("PVV13"), QStringLiteral("PVV"), QStringLiteral("01"), QStringLiteral("R-%1").arg(g)},
                5)});
        for (int t = 1; t <= 5; ++t)
            gruppe.append(segment(
                {QStringLiteral("PVT13"), QStringLiteral("PVT"), QStringLiteral("Text %1.%2").arg(g).arg(t)}, 13));
        // The group goes in as one nested element, not as six separate segments.
        segmente.append(Variant(gruppe));
    }
    Args schreiben;
    // Nummer has to be the first argument, because the return statement reads the new message's
    // number from index 0 after the call.
    schreiben.name(QStringLiteral("Nummer"), Variant(0), true);
    // Starts at 1 to skip the template's number; only Segmente is replaced, the other fields carry
    // over.
    for (size_t i = 1; i < lesen.named.size(); ++i)
        schreiben.name(lesen.named[i].name, i == 1 ? Variant(segmente) : lesen.named[i].value);
    schreiben.name(QStringLiteral("NachrichtenKennung"), Variant(QStringLiteral("KAIN16")));
    schreiben.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("M")));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
    return toLong(schreiben.named[0].value);
}

} // namespace

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "InformationStarten";
    v.programm = QStringLiteral("bench_krankenkasseninformation_programm");
    v.text = "Krankenkasseninformation start with 20 review-procedure entries of 5 texts / plain window";
    // Passed as a function, not called here; it needs a KAIN16 message in the database to copy.
    v.vorbereiten = informationAnlegen;
    v.umfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
