// SPDX-License-Identifier: GPL-3.0-or-later
// Attachment contents left on the server: NachrichtLesen with AnhangInhalte := False answers a long
// content of a "4DKX" segment as a reference, AnhangInhaltLesen the content it stands for; a
// reference is never written in place of its content.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/serialization.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"
#include "server_fixture.h"

namespace
{

using namespace platform::automation;
using namespace platform::server;
using segmente::anhangVerweisAb;
using segmente::istAnhangVerweis;
using servertest::Backend;
using servertest::texte;

using AnhangVerweise = servertest::ServerTest;

/// Contents around the length from which a content is left on the server.
const QString pdf
    = QStringLiteral("%PDF-1.4 ") + QString(anhangVerweisAb + 1, QChar(0x00E9)) + QStringLiteral(" %%EOF");
const QString kurz = QStringLiteral("%PDF-kurz");
const QString grenze = QString(anhangVerweisAb, QLatin1Char('x'));
/// As many characters as the limit, in twice as many bytes: the limit counts characters.
const QString grenzeZweiByte = QString(anhangVerweisAb, QChar(0x00E9));
const QString text = QStringLiteral("Kein PDF ") + QString(4000, QLatin1Char('t'));

Variant dkx(const QString& inhalt, const char* name)
{
    return SafeArray::of({Variant("4DKX"),
        Variant("DKX"),
        Variant("pdf"),
        Variant(QString::number(inhalt.size())),
        Variant("N"),
        Variant(inhalt),
        Variant(QString::fromUtf8(name))});
}

Variant nachricht()
{
    return SafeArray::of({Variant::null(),
        texte({"4BGM", "BGM", "11", "", "10", ""}),
        dkx(pdf, "a.pdf"),
        dkx(kurz, "b.pdf"),
        dkx(grenze, "c.pdf"),
        dkx(text, "d.txt"),
        dkx(grenzeZweiByte, "e.txt")});
}

qint32 schreiben(const ObjectRef& n, const Variant& segmente, qint32 nummer = 0)
{
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(int(nummer)), true);
    a.name(QStringLiteral("NachrichtenKennung"), Variant("MEDR01-11"));
    a.name(QStringLiteral("Herkunft"), Variant("KK"));
    a.name(QStringLiteral("Empfänger"), Variant("KH"));
    a.name(QStringLiteral("Segmente"), segmente);
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    return toLong(a.named[0].value);
}

Variant segmenteLesen(const ObjectRef& n, qint32 nummer, const Variant& inhalte)
{
    const auto rufen = [&]() -> Variant {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(int(nummer)));
        a.name(QStringLiteral("Segmente"), Variant(), true);
        if (!inhalte.isMissing())
            a.name(QStringLiteral("AnhangInhalte"), inhalte);
        invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        for (const NamedArgument& x : a.named)
            if (x.name == QLatin1String("Segmente"))
                return x.value;
        return {};
    };
    const Variant imProzess = rufen();
    // The answer a client gets, in the wire form already: the same bytes, references included.
    Variant fürDenClient;
    {
        const Datenbank::AnfrageVonAußen anfrage;
        fürDenClient = rufen();
    }
    const auto* kodiert
        = fürDenClient.isObject() ? dynamic_cast<const EncodedValue*>(fürDenClient.asObject().get()) : nullptr;
    EXPECT_TRUE(kodiert);
    EXPECT_EQ(kodiert ? kodiert->bytes() : QByteArray(), serialize(imProzess));
    return imProzess;
}

Variant inhalt(const Variant& segmente, qint32 i)
{
    return segmente.asArray().at(i).asArray().at(5);
}

TEST_P(AnhangVerweise, LangeInhalteBleibenAufDemServerBisSieGelesenWerden)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    const qint32 nr = schreiben(n, nachricht());
    ASSERT_GT(nr, 0);

    // Without the switch, and with AnhangInhalte := True, everything comes as it was written.
    EXPECT_EQ(segmenteLesen(n, nr, Variant::missing()), nachricht());
    EXPECT_EQ(segmenteLesen(n, nr, Variant(true)), nachricht());

    const Variant gelesen = segmenteLesen(n, nr, Variant(false));
    // Short contents, up to the limit itself, come with the message.
    EXPECT_EQ(inhalt(gelesen, 3), Variant(kurz));
    EXPECT_EQ(inhalt(gelesen, 4), Variant(grenze));
    EXPECT_EQ(inhalt(gelesen, 6), Variant(grenzeZweiByte));
    // Long ones as references with their length and first characters; the rest of the segment as it was.
    struct Fall
    {
        qint32 segment;
        QString inhalt;
    };
    for (const Fall& f : {Fall {2, pdf}, Fall {5, text}}) {
        const Variant v = inhalt(gelesen, f.segment);
        ASSERT_TRUE(istAnhangVerweis(v)) << f.segment;
        const SafeArray& r = v.asArray();
        EXPECT_EQ(toLong(r.at(1)), nr);
        EXPECT_EQ(qint64(toDouble(r.at(3))), f.inhalt.size());
        EXPECT_EQ(r.at(4), Variant(f.inhalt.left(4)));
        EXPECT_EQ(gelesen.asArray().at(f.segment).asArray().at(6), nachricht().asArray().at(f.segment).asArray().at(6));
        EXPECT_EQ(callMethod(n, QStringLiteral("AnhangInhaltLesen"), {Variant(int(nr)), r.at(2)}), Variant(f.inhalt));
    }
}

TEST_P(AnhangVerweise, EinVerweisWirdNieStattDesInhaltsGespeichert)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    const qint32 nr = schreiben(n, nachricht());
    const Variant gelesen = segmenteLesen(n, nr, Variant(false));

    // Written back as read: refused with a clear text, the stored message unchanged.
    try {
        schreiben(n, gelesen, nr);
        ADD_FAILURE() << "Ein Verweis wurde gespeichert.";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Verweis"))) << e.description().toStdString();
    }
    EXPECT_EQ(segmenteLesen(n, nr, Variant::missing()), nachricht());

    // Once the message is saved again, an old reference finds nothing, and says so.
    const qint32 alteZeile = toLong(inhalt(gelesen, 2).asArray().at(2));
    schreiben(n, nachricht(), nr);
    try {
        callMethod(n, QStringLiteral("AnhangInhaltLesen"), {Variant(int(nr)), Variant(int(alteZeile))});
        ADD_FAILURE() << "Ein alter Verweis wurde gelesen.";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("nicht mehr vorhanden"))) << e.description().toStdString();
    }
    // Another message's number with this row, and calls without a row, are refused.
    const qint32 andere = schreiben(n, nachricht());
    const qint32 zeile = toLong(inhalt(segmenteLesen(n, nr, Variant(false)), 2).asArray().at(2));
    EXPECT_EQ(
        callMethod(n, QStringLiteral("AnhangInhaltLesen"), {Variant(int(nr)), Variant(int(zeile))}), Variant(pdf));
    EXPECT_THROW(callMethod(n, QStringLiteral("AnhangInhaltLesen"), {Variant(int(andere)), Variant(int(zeile))}),
        AutomationError);
    EXPECT_THROW(callMethod(n, QStringLiteral("AnhangInhaltLesen"), {Variant(int(nr))}), AutomationError);
}

TEST_P(AnhangVerweise, NurFürNachrichtenDieDerBenutzerSieht)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(admin, QStringLiteral("Nachricht"));
    const qint32 nr = schreiben(n, nachricht());
    const qint32 zeile = toLong(inhalt(segmenteLesen(n, nr, Variant(false)), 2).asArray().at(2));
    // A message of client 2 stays closed to the clerk of client 1, its attachments too.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"Mandant\" = 2 WHERE \"Nummer\" = ?"), {qlonglong(nr)});
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    const ObjectRef m = objekt(s, QStringLiteral("Nachricht"));
    EXPECT_THROW(
        callMethod(m, QStringLiteral("AnhangInhaltLesen"), {Variant(int(nr)), Variant(int(zeile))}), AutomationError);
    EXPECT_EQ(
        callMethod(n, QStringLiteral("AnhangInhaltLesen"), {Variant(int(nr)), Variant(int(zeile))}), Variant(pdf));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, AnhangVerweise, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
