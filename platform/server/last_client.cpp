// SPDX-License-Identifier: GPL-3.0-or-later
// tessaro-server-last: one client of a load run against the tessaro-server program over its
// Unix socket. It logs in and makes calls of one kind, checks every answer, and prints the
// wall time of each call in microseconds on one line. Exit code 0 when every answer was
// right, 2 when one was wrong, 1 when the run could not be made. A first line gives the start
// and end of the calls in microseconds of the system clock, for the throughput of many clients.
//
//   gemischt        four reads to one write of a record of its own, each read checked against
//                   the last write
//   fehlanmeldung   logins with a wrong password
//   langsam         reads with a condition that keeps the server busy
//
// With --warten it prints "bereit" once logged in and set up, and starts its calls only when a
// line comes on its standard input: many clients then make their calls at the same time, and
// their logins (a password hash each) do not fall into the time of the others' calls.
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/ipc/connection.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <chrono>

using namespace platform::automation;

namespace
{

ObjectRef erzeugen(const ObjectRef& session, const QString& klasse)
{
    Args args {Variant(klasse), Variant(false), Variant(false)};
    args.markByRef(2);
    return objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, args));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption socket(
        QStringLiteral("socket"), QStringLiteral("Socket des Servers."), QStringLiteral("pfad"));
    const QCommandLineOption benutzer(QStringLiteral("benutzer"), QStringLiteral("Benutzer."), QStringLiteral("name"));
    const QCommandLineOption kennwort(QStringLiteral("kennwort"), QStringLiteral("Kennwort."), QStringLiteral("text"));
    const QCommandLineOption aufrufe(
        QStringLiteral("aufrufe"), QStringLiteral("Anzahl der Aufrufe."), QStringLiteral("n"));
    const QCommandLineOption art(
        QStringLiteral("art"), QStringLiteral("gemischt, fehlanmeldung oder langsam."), QStringLiteral("art"));
    const QCommandLineOption warten(
        QStringLiteral("warten"), QStringLiteral("Nach der Anmeldung \"bereit\" melden und auf eine Zeile warten."));
    parser.addOptions({socket, benutzer, kennwort, aufrufe, art, warten});
    parser.process(app);
    const int anzahl = parser.value(aufrufe).toInt();
    const QString modus = parser.isSet(art) ? parser.value(art) : QStringLiteral("gemischt");
    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    std::vector<qint64> zeiten;
    zeiten.reserve(size_t(anzahl));
    QElapsedTimer uhr;
    auto jetzt = [] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    qint64 beginn = 0;
    auto startAbwarten = [&] {
        if (!parser.isSet(warten))
            return;
        aus << "bereit" << Qt::endl;
        QTextStream ein(stdin);
        ein.readLine();
    };
    try {
        auto verbindung = platform::ipc::Connection::connectLocal(parser.value(socket));
        ObjectRef session = verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        if (modus == QLatin1String("fehlanmeldung")) {
            startAbwarten();
            beginn = jetzt();
            for (int i = 0; i < anzahl; ++i) {
                uhr.start();
                try {
                    callMethod(session,
                        QStringLiteral("SessionAnmelden"),
                        {Variant(parser.value(benutzer)),
                            Variant(QStringLiteral("falsch-%1").arg(i)),
                            Variant("Last")});
                    fehler << "falsches Kennwort angenommen" << Qt::endl;
                    return 2;
                } catch (const AutomationError& e) {
                    if (e.number() != -90002)
                        throw;
                }
                zeiten.push_back(uhr.nsecsElapsed() / 1000);
            }
        } else {
            callMethod(session,
                QStringLiteral("SessionAnmelden"),
                {Variant(parser.value(benutzer)), Variant(parser.value(kennwort)), Variant("Last")});
            ObjectRef kh = erzeugen(session, QStringLiteral("Krankenhaus"));
            callMethod(kh, QStringLiteral("AddNew"));
            setProperty(kh, QStringLiteral("Name"), Variant(QStringLiteral("Last 0")));
            callMethod(kh, QStringLiteral("Update"));
            const int nummer = getProperty(kh, QStringLiteral("Nummer")).asLong();
            const QString bedingung = QStringLiteral("WHERE Nummer = %1").arg(nummer);
            QString langsam = QStringLiteral("WHERE Nummer = 1");
            for (int i = 2; i <= 12; ++i)
                langsam += QStringLiteral(" XOR Nummer = %1").arg(i);
            QString zuletzt = QStringLiteral("Last 0");
            startAbwarten();
            beginn = jetzt();
            for (int i = 1; i <= anzahl; ++i) {
                uhr.start();
                if (modus == QLatin1String("langsam")) {
                    callMethod(kh, QStringLiteral("FeldLesen"), {Variant("Name"), Variant(langsam)});
                } else if (i % 5 == 0) {
                    zuletzt = QStringLiteral("Last %1").arg(i);
                    callMethod(kh,
                        QStringLiteral("FelderUpdaten"),
                        {Variant(nummer),
                            Variant(SafeArray::of({Variant::missing(), Variant("Name"), Variant(zuletzt)}))});
                } else {
                    const Variant gelesen
                        = callMethod(kh, QStringLiteral("FeldLesen"), {Variant("Name"), Variant(bedingung)});
                    if (gelesen != Variant(zuletzt)) {
                        fehler << "falsche Antwort: " << gelesen.asString() << " statt " << zuletzt << Qt::endl;
                        return 2;
                    }
                }
                zeiten.push_back(uhr.nsecsElapsed() / 1000);
            }
        }
    } catch (const AutomationError& e) {
        fehler << e.description() << Qt::endl;
        return 1;
    }
    aus << beginn << ' ' << jetzt() << Qt::endl;
    for (size_t i = 0; i < zeiten.size(); ++i)
        aus << (i ? " " : "") << zeiten[i];
    aus << Qt::endl;
    return 0;
}
