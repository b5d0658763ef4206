// SPDX-License-Identifier: GPL-3.0-or-later
// The other process of the connection tests.
//   tessaro_ipc_test_peer serve <socket> [<certificate> <key>] [--grenzen=<before login>,<total>,
//       <idle ms>,<kept>] [--threads=<n> [--nebeneinander]]   serves the test classes (groups whose name begins
//       with "Gast" stand for sessions that have not logged in, as the group of each
//       "Test.Gast"), with other limits, its calls on worker threads and its connections on n
//       threads of their own (and the reads of "Test.Buch" side by side), and prints
//       "READY <tls port>" once it listens
//   tessaro_ipc_test_peer bind <socket> <reference> <member>     binds a text reference, reads
//       the member and prints its value, or "ERROR <number> <description>"
#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/object_server.h"
#include "platform/ipc/peer_info.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <new>

using namespace platform::automation;
using namespace platform::ipc;

namespace
{

ObjectServer* g_server = nullptr;

/// An object whose instances are counted, to watch releases from the other side.
class Zaehler final : public DeclaredObject<Zaehler>
{
public:
    static inline int lebende = 0;
    Zaehler() { ++lebende; }
    ~Zaehler() override { --lebende; }
    static void declareMembers(Members<Zaehler>& m) { m.get("Wert", &Zaehler::Wert).let("Wert", &Zaehler::SetWert); }
    QString typeName() const { return QStringLiteral("Zaehler"); }
    Variant Wert() { return m_wert; }
    void SetWert(const Variant& v) { m_wert = v; }

private:
    Variant m_wert = Variant(7);
};

/// A value that reads and writes: reads ("Lesen...") may run side by side, a write runs alone.
/// Each counts the reads running beside it, to show which calls ran together.
class Buch final : public DeclaredObject<Buch>
{
public:
    static void declareMembers(Members<Buch>& m)
    {
        m.method("LesenNach", &Buch::LesenNach, {"Millisekunden"})
            .method("LesenFehler", &Buch::LesenFehler)
            .method("LesenHöchstGleichzeitig", &Buch::LesenHöchstGleichzeitig)
            .method("Schreiben", &Buch::Schreiben, {"Wert"});
    }
    QString typeName() const { return QStringLiteral("Buch"); }
    /// The value after ms milliseconds.
    Variant LesenNach(const Variant& ms)
    {
        const int laufende = ++m_lesende;
        int höchste = m_höchste.load();
        while (laufende > höchste && !m_höchste.compare_exchange_weak(höchste, laufende)) { }
        QThread::msleep(toLong(ms));
        const Variant wert(m_wert.load());
        --m_lesende;
        return wert;
    }
    void LesenFehler() { throw AutomationError(-4711, QStringLiteral("Lesefehler"), QStringLiteral("Buch")); }
    /// The most reads that ran at once.
    Variant LesenHöchstGleichzeitig() { return Variant(m_höchste.load()); }
    /// Sets the value; answers the reads that ran beside it when it began.
    Variant Schreiben(const Variant& wert)
    {
        const int daneben = m_lesende.load();
        m_wert = toLong(wert);
        return Variant(daneben);
    }

private:
    std::atomic<int> m_wert = 7;
    std::atomic<int> m_lesende = 0;
    std::atomic<int> m_höchste = 0;
};

class Echo final : public DeclaredObject<Echo>
{
public:
    static void declareMembers(Members<Echo>& m)
    {
        m.method("Zurueck", &Echo::Zurueck, {Param::opt("Wert")})
            .method("Tausche", &Echo::Tausche, {"A", "B"})
            .method("Benannt", &Echo::Benannt, {"Name", Param::opt("Alter", Variant(42)), Param::opt("Ort")})
            .method("Fehler", &Echo::Fehler, {"Nummer", "Text", "Quelle"})
            .method("Ruf", &Echo::Ruf, {"Objekt", "Member", "Wert"})
            .method("Halte", &Echo::Halte, {"Objekt"})
            .method("Gehalten", &Echo::Gehalten)
            .method("Neu", &Echo::Neu)
            .method("Lebende", &Echo::Lebende)
            .method("Verbindungen", &Echo::Verbindungen)
            .method("SetzeGruppe", &Echo::SetzeGruppe, {"Objekt", "Gruppe"})
            .method("EndeGruppe", &Echo::EndeGruppe, {"Gruppe"})
            .method("Warte", &Echo::Warte)
            .method("Weiter", &Echo::Weiter)
            .method("Schlafe", &Echo::Schlafe, {"Millisekunden"})
            .method("Blockiere", &Echo::Blockiere, {"Millisekunden"})
            .method("AufruferPid", &Echo::AufruferPid)
            .method("Laenge", &Echo::Laenge, {"Feld"})
            .method("KeinSpeicher", &Echo::KeinSpeicher)
            .method("Gross", &Echo::Gross, {"Zeichen"})
            .get("Element", &Echo::Element, {"Schluessel"})
            .let("Element", &Echo::SetElement, {"Schluessel", "Wert"});
    }
    QString typeName() const { return QStringLiteral("Echo"); }

    Variant Zurueck(const Variant& v) { return v; }
    Variant Tausche(Variant& a, Variant& b)
    {
        std::swap(a, b);
        return Variant(QStringLiteral("getauscht"));
    }
    Variant Benannt(const Variant& name, const Variant& alter, const Variant& ort)
    {
        return Variant(
            toText(name) + u'/' + toText(alter) + u'/' + (ort.isMissing() ? QStringLiteral("fehlt") : toText(ort)));
    }
    void Fehler(const Variant& nummer, const Variant& text, const Variant& quelle)
    {
        throw AutomationError(toLong(nummer), toText(text), toText(quelle));
    }
    Variant Ruf(const Variant& objekt, const Variant& member, const Variant& wert)
    {
        return callMethod(objectOf(objekt), toText(member), {wert});
    }
    void Halte(const Variant& objekt) { m_gehalten = objekt; }
    Variant Gehalten() { return m_gehalten; }
    Variant Neu() { return Variant(ObjectRef(std::make_shared<Zaehler>())); }
    Variant Lebende() { return Variant(Zaehler::lebende); }
    Variant Verbindungen() { return Variant(g_server->connectionCount()); }
    void SetzeGruppe(const Variant& objekt, const Variant& gruppe)
    {
        setSessionGroup(objectOf(objekt), toText(gruppe));
    }
    void EndeGruppe(const Variant& gruppe) { endSessionGroup(toText(gruppe)); }
    Variant Warte()
    {
        // Waits in an event loop, as a question box does, until another peer calls Weiter.
        QEventLoop loop;
        m_warteschleife = &loop;
        if (!m_weiter)
            loop.exec();
        m_warteschleife = nullptr;
        m_weiter = false;
        return Variant(QStringLiteral("fertig"));
    }
    void Weiter()
    {
        m_weiter = true;
        if (m_warteschleife)
            m_warteschleife->quit();
    }
    void Schlafe(const Variant& ms)
    {
        QEventLoop loop;
        QTimer::singleShot(toLong(ms), &loop, &QEventLoop::quit);
        loop.exec();
    }
    /// Holds the thread without its event loop, as a long computation does.
    void Blockiere(const Variant& ms) { QThread::msleep(toLong(ms)); }
    Variant AufruferPid() { return Variant(int(currentPeer() ? currentPeer()->pid : -1)); }
    Variant Laenge(const Variant& feld) { return Variant(int(feld.asArray().size())); }
    /// A text of the given number of characters.
    Variant Gross(const Variant& zeichen) { return Variant(QString(toLong(zeichen), QLatin1Char('x'))); }
    /// A request whose memory cannot be had.
    void KeinSpeicher() { throw std::bad_alloc(); }
    Variant Element(const Variant& schluessel) { return m_elemente.value(toText(schluessel)); }
    void SetElement(const Variant& schluessel, const Variant& wert) { m_elemente.insert(toText(schluessel), wert); }

private:
    Variant m_gehalten;
    QEventLoop* m_warteschleife = nullptr;
    bool m_weiter = false;
    QHash<QString, Variant> m_elemente;
};

// One Echo for every connection, so that a second peer can release a wait of the first.
std::shared_ptr<Echo> sharedEcho()
{
    static auto echo = std::make_shared<Echo>();
    return echo;
}

int serve(QStringList args)
{
    ObjectServer server;
    g_server = &server;
    server.setLoginCheck([](const QString& group) { return !group.startsWith(u"Gast"); });
    // --threads=<n>: the method calls on a pool of worker threads, the connections on n threads.
    const QString threadsOption = QStringLiteral("--threads=");
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i].startsWith(threadsOption)) {
            server.setExecutor(
                [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); });
            server.setIoThreads(args.takeAt(i).mid(threadsOption.size()).toInt());
            break;
        }
    }
    // --nebeneinander: the members beginning with "Lesen" run side by side (with --threads).
    if (args.removeAll(QStringLiteral("--nebeneinander")) > 0)
        server.setSideBySide([](const ObjectRef&, const QString& member, InvokeKind) {
            return member.startsWith(QLatin1String("Lesen"), Qt::CaseInsensitive);
        });
    const QString limitsOption = QStringLiteral("--grenzen=");
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i].startsWith(limitsOption)) {
            const QStringList values = args.takeAt(i).mid(limitsOption.size()).split(u',');
            ServerLimits limits;
            limits.beforeLogin = values.value(0).toLongLong();
            limits.total = values.value(1).toLongLong();
            limits.idleBeforeLoginMs = values.value(2).toInt();
            limits.keptPerConnection = values.value(3).toInt();
            server.setLimits(limits);
            break;
        }
    }
    server.registerClass(QStringLiteral("Test.Echo"), [] { return sharedEcho(); });
    server.registerClass(QStringLiteral("Test.Zaehler"), [] { return std::make_shared<Zaehler>(); });
    server.registerClass(QStringLiteral("Test.Buch"), [] { return std::make_shared<Buch>(); });
    // An Echo of a session that has not logged in.
    server.registerClass(QStringLiteral("Test.Gast"), [] {
        ObjectRef echo = std::make_shared<Echo>();
        setSessionGroup(echo, QStringLiteral("Gast"));
        return echo;
    });
    server.registerPrefix(QStringLiteral("kalVORITesServer."), [](const QString& name) -> ObjectRef {
        if (name.compare(QStringLiteral("kalVORITesServer.Echo"), Qt::CaseInsensitive) == 0)
            return std::make_shared<Echo>();
        return nullptr;
    });
    QString error;
    if (!server.listenLocal(args.value(0), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (args.size() >= 3 && !server.listenTls(0, args.value(1), args.value(2), &error, QStringLiteral("127.0.0.1"))) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("READY %u\n", unsigned(server.tlsPort()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

int bind(const QStringList& args)
{
    try {
        auto connection = Connection::connectLocal(args.value(0));
        const ObjectRef object = connection->bindReference(args.value(1));
        std::printf("%s\n", qPrintable(toText(getProperty(object, args.value(2)))));
        return 0;
    } catch (const AutomationError& e) {
        std::printf("ERROR %d %s\n", e.number(), qPrintable(e.description()));
        return 2;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    if (!args.isEmpty())
        args.removeFirst();
    if (mode == u"serve")
        return serve(args);
    if (mode == u"bind")
        return bind(args);
    std::fprintf(stderr, "usage: tessaro_ipc_test_peer serve|bind ...\n");
    return 1;
}
