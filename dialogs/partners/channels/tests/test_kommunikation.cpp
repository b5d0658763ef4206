// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table: inheritance along the fallback chain, compacting writes and the array form.
#include "dialogs/partners/channels/kommunikation.h"
#include "dialogs/partners/channels/kommunikation_verbindung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using K = Kommunikation::Schlüssel;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// A procedure lookup with a single known name. Any other name gives 0, which the table treats as
// unknown: ErbtVomAllgemeinerenSchluessel expects an error for the name "2". Numbers in a key need
// no entry here, as the tests use 3, 5 and 7 freely.
Kommunikation tabelle()
{
    return Kommunikation([](const QString& name) { return name == QStringLiteral("§302 SGB V") ? 2 : 0; });
}

} // namespace

// Even a read adds a row for the key it asks about, so getters change the table. Slot 0 of the
// array form stays null and rows start at index 1, so an upper bound of 1 means one row.
TEST(Kommunikation, LeereTabelleLegtDieZeileDesSchluesselsAn)
{
    Kommunikation k = tabelle();
    EXPECT_EQ(k.Kommunikationsweg({QStringLiteral("A"), QStringLiteral("B"), Variant(5), false}), QString());
    EXPECT_EQ(k.asVariant().asArray().upperBound(), 1);
    EXPECT_TRUE(k.asVariant().asArray().at(0).isNull());
}

TEST(Kommunikation, ErbtVomAllgemeinerenSchluessel)
{
    Kommunikation k = tabelle();
    const K alle {QStringLiteral("*"), QStringLiteral("*"), Variant(0), false};
    k.setKommunikationsweg(alle, QStringLiteral("-"));
    // No row exists for R, D or procedure 7, so each part is widened, R and D to "*" and 7 to 0,
    // until the row for all answers.
    EXPECT_EQ(k.Kommunikationsweg({QStringLiteral("R"), QStringLiteral("D"), Variant(7), false}), QStringLiteral("-"));
    // Test keys fall back to production; the production key never sees a test row.
    EXPECT_EQ(k.Kommunikationsweg({QStringLiteral("R"), QStringLiteral("D"), Variant(7), true}), QStringLiteral("-"));
    k.setKommunikationsweg({QStringLiteral("R"), QStringLiteral("D"), Variant(7), true}, QStringLiteral("FTP"));
    EXPECT_EQ(k.Kommunikationsweg({QStringLiteral("R"), QStringLiteral("D"), Variant(7), true}), QStringLiteral("FTP"));
    EXPECT_EQ(k.Kommunikationsweg({QStringLiteral("R"), QStringLiteral("D"), Variant(7), false}), QStringLiteral("-"));

    // The data centre is widened before the acceptance office.
    Kommunikation w = tabelle();
    // Both rows are more general than (Y, X, 5). The lookup gives up Y before X, so it reaches
    // ("*", X, 0) with FTP ahead of (Y, "*", 0) with FILE.
    w.setKommunikationsweg({QStringLiteral("*"), QStringLiteral("X"), Variant(0), false}, QStringLiteral("FTP"));
    w.setKommunikationsweg({QStringLiteral("Y"), QStringLiteral("*"), Variant(0), false}, QStringLiteral("FILE"));
    EXPECT_EQ(
        w.Kommunikationsweg({QStringLiteral("Y"), QStringLiteral("X"), Variant(5), false}), QStringLiteral("FTP"));
    // A procedure given by name selects the row of its number.
    w.setKommunikationsweg({QStringLiteral("Y"), QStringLiteral("X"), Variant(QStringLiteral("§302 SGB V")), false},
        QStringLiteral("SFTP"));
    EXPECT_EQ(
        w.Kommunikationsweg({QStringLiteral("Y"), QStringLiteral("X"), Variant(2), false}), QStringLiteral("SFTP"));
    // Text is taken as a name even when it looks like a number: "2" is not in the lookup, so the
    // key is refused instead of selecting procedure 2.
    EXPECT_THROW(w.Kommunikationsweg({QStringLiteral("Y"), QStringLiteral("X"), Variant(QStringLiteral("2")), false}),
        platform::automation::AutomationError);
}

TEST(Kommunikation, VerdichtendesSchreibenUndStandardtest)
{
    Kommunikation k = tabelle();
    const K alle {QStringLiteral("*"), QStringLiteral("*"), Variant(0), false};
    const K eins {QStringLiteral("R"), QStringLiteral("D"), Variant(3), false};
    k.setKommunikationsweg(alle, QStringLiteral("FTP"));
    // Storing the same value as the general row leaves eins at its default. The different value
    // SFTP below makes it a value of its own.
    k.setKommunikationsweg(eins, QStringLiteral("FTP"));
    EXPECT_TRUE(k.KommunikationswegIsDefault(eins));
    k.setKommunikationsweg(eins, QStringLiteral("SFTP"));
    EXPECT_FALSE(k.KommunikationswegIsDefault(eins));
    k.setTransferNummer(alle, 5);
    k.setTransferNummer(eins, 5);
    EXPECT_TRUE(k.TransfernummerIsDefault(eins));
    EXPECT_EQ(k.TransferNummer(eins), 5);
    k.setAktivesAbholen(alle, 1);
    EXPECT_EQ(k.AktivesAbholen(eins), 1);
    k.setAktivesAbholen(eins, 2);
    EXPECT_EQ(k.AktivesAbholen(eins), 2);
    // 5 is neither 1 nor 2 and is not kept. It also clears the 2 stored just before, so the read
    // falls back to the inherited 1.
    k.setAktivesAbholen(eins, 5);
    EXPECT_EQ(k.AktivesAbholen(eins), 1);
    // ELDA parameters are stored in the FTP family.
    k.setParameter(QStringLiteral("ELDAHost"), eins, Variant(QStringLiteral("elda.example")));
    EXPECT_EQ(k.Parameter(QStringLiteral("FTPHost"), eins), QStringLiteral("elda.example"));
    k.setParameter(QStringLiteral("FTAMLoginName"), alle, Variant(QStringLiteral("login")));
    EXPECT_EQ(
        k.Parameter(QStringLiteral("FTAMLoginName"), {QStringLiteral("R"), QStringLiteral("D"), Variant(3), true}),
        QStringLiteral("login"));
    // The fetch number is never inherited.
    k.setParameter(QStringLiteral("ExtraAbholNummer"), alle, Variant(7));
    // The getter returns text, so a missing number reads as "0". The default test below is false
    // although nothing was set for eins.
    EXPECT_EQ(k.Parameter(QStringLiteral("ExtraAbholNummer"), eins), QStringLiteral("0"));
    EXPECT_FALSE(k.ParameterIsDefault(QStringLiteral("ExtraAbholNummer"), eins));
    EXPECT_THROW(k.Parameter(QStringLiteral("FTPUnbekannt"), eins), platform::automation::AutomationError);

    // The array form round trip.
    Kommunikation kopie = tabelle();
    kopie.setAsVariant(k.asVariant());
    EXPECT_EQ(kopie.Kommunikationsweg(eins), QStringLiteral("SFTP"));
    EXPECT_EQ(kopie.Parameter(QStringLiteral("FTPHost"), eins), QStringLiteral("elda.example"));
    EXPECT_THROW(kopie.setAsVariant(Variant::null()), platform::automation::AutomationError);
}

TEST(Kommunikation, VerschluesselungNachKanalUndDatenart)
{
    // Each case is a channel, the test flag and the expected answer. In production FTP, "-" and no
    // channel at all require encryption and FILE does not; for test data FTP does not require it
    // either.
    const struct
    {
        const char* weg;
        bool test;
        bool muss;
    } fälle[]
        = {{"FTP", false, true}, {"FILE", false, false}, {"FTP", true, false}, {"-", false, true}, {"", false, true}};
    for (const auto& f : fälle) {
        Kommunikation k = tabelle();
        const K s {QStringLiteral("R"), QStringLiteral("D"), Variant(1), f.test};
        // An empty string stands for no channel set: the setter is skipped, so MussVerschlüsseln
        // meets a key without a row.
        if (*f.weg)
            k.setKommunikationsweg(s, QString::fromUtf8(f.weg));
        EXPECT_EQ(k.MussVerschlüsseln(s), f.muss) << f.weg << f.test;
    }
}

namespace
{

K key(const char* rz, const char* dav, int verfahren, bool test)
{
    return {QString::fromUtf8(rz), QString::fromUtf8(dav), Variant(verfahren), test};
}

/// A connection that answers only the certificate test of the active-fetch query.
class ZertifikatVerbindung final : public KanalVerbindung
{
public:
    // The answer to each FeldLesen call: 0 stands for no certificate found, a number such as 4 for
    // one found.
    qint32 zertifikat = 0;
    QStringList bedingungen;
    QString ServerString(const QString&) override { return {}; }
    SafeArray RecordSetLesen(const QString&, const QStringList&, const QString&) override { return SafeArray(0, 0); }
    Variant FeldLesen(const QString&, const QString&, const QString& bedingung) override
    {
        bedingungen << bedingung;
        return Variant(zertifikat);
    }
    qint32 NummerZiehen(const QString&) override { return 0; }
    // The statement calls hand back null pointers and NummerZiehen gives 0, so this connection
    // suits reading calls like AktiveAbholer, not a WriteToDB that has something to store.
    std::unique_ptr<KanalAnweisung> InsertStatement(const QString&, const Paare&) override { return {}; }
    std::unique_ptr<KanalAnweisung> UpdateStatement(const QString&, const Paare&, const Paare&) override { return {}; }
    std::unique_ptr<KanalAnweisung> UpdateStatement(const QString&, const Paare&, const QString&) override
    {
        return {};
    }
    std::unique_ptr<KanalAnweisung> DeleteStatement(const QString&, const QString&) override { return {}; }
    Variant Einstellungen(const QString&) override { return {}; }
    void BeginTrans() override { }
    void CommitTrans() override { }
    void RollbackTrans() override { }
};

/// The procedures of the active-fetch list, numbered in list order from 1.
Kommunikation mitVerfahren()
{
    // The lookup keeps a reference to this list, so AbholVerfahren has to return one that outlives
    // the table.
    const QStringList& namen = Kommunikation::AbholVerfahren();
    return Kommunikation(Kommunikation::Verfahrenstabelle([&namen](const Variant& s) -> Variant {
        // A name becomes its position plus one: "§300 SGB V" at index 5 gives 6. A name not in the
        // list gives -1 + 1 = 0 and fails the range test below, the same as the number 0 or one
        // beyond the list.
        const qint32 n
            = s.isString() ? qint32(namen.indexOf(s.asString()) + 1) : qint32(platform::automation::toLong(s));
        if (n < 1 || n > namen.size())
            return Variant();
        return Variant(SafeArray::of({Variant(n), Variant(namen.at(n - 1))}));
    }));
}

} // namespace

TEST(Kommunikation, KetteHoechstensSechzehnZeilen)
{
    Kommunikation k = tabelle();
    // Two choices for each of the four key parts give 2 × 2 × 2 × 2 = 16 keys: all that (A, B, 7,
    // test) can fall back to, itself included. The office is in the outermost loop and the flag in
    // the innermost, so the first row made is the most specific.
    for (const char* dav : {"B", "*"})
        for (const char* rz : {"A", "*"})
            for (int v : {7, 0})
                for (bool t : {true, false})
                    k.setTransferNummer(key(rz, dav, v, t), 1);
    // Sixteen rows, each its own key; the most specific wins, "*" for the data centre first.
    k.setTransferNummer(key("*", "B", 0, false), 9);
    // The 9 went into one of the sixteen rows and added none. The full key still reads its own 1;
    // a 9 would mean that the search had passed over it.
    EXPECT_EQ(k.asVariant().asArray().upperBound(), 16);
    EXPECT_EQ(k.TransferNummer(key("A", "B", 7, true)), 1);
    Kommunikation w = tabelle();
    w.setTransferNummer(key("*", "*", 0, false), 5);
    // Both rows get 5, but this one equals what it would inherit and is stored as empty. The check
    // below finds that in row 2 at index 5, the place of the transfer number. Setting 6 afterwards
    // stores a value again.
    w.setTransferNummer(key("Q", "R", 0, false), 5);
    EXPECT_TRUE(w.TransfernummerIsDefault(key("Q", "R", 0, false)));
    EXPECT_TRUE(w.asVariant().asArray().at(2).asArray().at(5).isEmpty());
    w.setTransferNummer(key("Q", "R", 0, false), 6);
    EXPECT_EQ(w.TransferNummer(key("Q", "R", 0, false)), 6);
    // AktivesAbholen 2 on a specific row stops the inherited 1; 0 does not.
    w.setAktivesAbholen(key("*", "*", 0, false), 1);
    w.setAktivesAbholen(key("Q", "R", 0, false), 0);
    EXPECT_EQ(w.AktivesAbholen(key("Q", "R", 0, false)), 1);
    w.setAktivesAbholen(key("Q", "R", 0, false), 2);
    EXPECT_EQ(w.AktivesAbholen(key("Q", "R", 0, false)), 2);
}

TEST(Kommunikation, BenannteParameterUndSchluessellisten)
{
    Kommunikation k = tabelle();
    const K eins = key("R", "D", 0, false);
    k.setParameterELDAMuster(eins, QStringLiteral("*.x"));
    EXPECT_EQ(k.ParameterFTPMuster(eins), QStringLiteral("*.x"));
    EXPECT_FALSE(k.ParameterFTPMusterIsDefault(eins));
    // This parameter stays with its key: the 7 of the row for all is visible there and reads as 0
    // from R and D.
    k.setParameterExtraAbholNummer(key("*", "*", 0, false), 7);
    EXPECT_EQ(k.ParameterExtraAbholNummer(eins), 0);
    EXPECT_EQ(k.ParameterExtraAbholNummer(key("*", "*", 0, false)), 7);
    EXPECT_TRUE(Kommunikation::IstKennwortParameter(QStringLiteral("FTAMLoginPasswort")));
    EXPECT_TRUE(Kommunikation::IstKennwortParameter(QStringLiteral("EmailIMAPPassword")));
    EXPECT_FALSE(Kommunikation::IstKennwortParameter(QStringLiteral("FTPUser")));
    const SafeArray alle = k.Gesetzesvorlagen().asArray();
    ASSERT_EQ(alle.upperBound(), 2);
    EXPECT_EQ(alle.at(1).asArray().at(0).asString(), QStringLiteral("R"));
    // Here "*" is compared as a value and not used as a wildcard: it finds one row, where a
    // wildcard would find two. An unknown office gives an empty list and does not fall back to
    // "*".
    EXPECT_EQ(k.GesetzesvorlagenRZ(QStringLiteral("*")).asArray().upperBound(), 1);
    EXPECT_EQ(k.GesetzesvorlagenDAV(QStringLiteral("X")).asArray().upperBound(), 0);
    EXPECT_EQ(Kommunikation().Gesetzesvorlagen().asArray().upperBound(), 0);
}

TEST(Kommunikation, PostfachUndEmpfaenger)
{
    Kommunikation k = tabelle();
    const K f = key("R", "D", 0, false);
    k.setKommunikationsweg(f, QStringLiteral("FILE"));
    k.setParameterFilePfadEmpfangen(f, QStringLiteral("/in"));
    // A path without a file pattern is not a complete mailbox, so the result is empty. With the
    // pattern set, channel, path and pattern are joined by tabs.
    EXPECT_EQ(k.Postfach(f), QString());
    k.setParameterFileMuster(f, QStringLiteral("*.dat"));
    EXPECT_EQ(k.Postfach(f), QStringLiteral("FILE\t/in\t*.dat"));
    const K x = key("*", "X", 0, false);
    k.setKommunikationsweg(x, QStringLiteral("XTRA"));
    k.setParameterExtraTargetURL(x, QStringLiteral("https://x"));
    EXPECT_EQ(k.Empfänger(x), QStringLiteral("XTRA\thttps://x\t*"));
    const K m = key("*", "M", 0, false);
    k.setKommunikationsweg(m, QStringLiteral("MQS"));
    EXPECT_EQ(k.Postfach(m), QString());
    k.setKommunikationsweg(m, QStringLiteral("-"));
    EXPECT_EQ(k.Empfänger(m), QString());
    // The FTAM login name of the mailbox names the key's data centre.
    const K t = key("123456789", "T", 0, false);
    k.setKommunikationsweg(t, QStringLiteral("FTIP"));
    k.setParameterFTAMHostPort(t, QStringLiteral("10.0.0.1:4000"));
    // The placeholder takes the data centre's characters from the seventh on: 123456789 gives 789,
    // so the mailbox shows L789. The recipient text keeps the placeholder as it was stored.
    k.setParameterFTAMLoginName(t, QStringLiteral("L$IKRZ(7-)$"));
    EXPECT_EQ(k.Postfach(t), QStringLiteral("FTIP\t10.0.0.1:4000\tL789"));
    EXPECT_EQ(k.Empfänger(t), QStringLiteral("FTIP\t10.0.0.1:4000\tL$IKRZ(7-)$"));
}

TEST(Kommunikation, AktiveAbholerEinEintragJePostfach)
{
    ZertifikatVerbindung v;
    Kommunikation leer = mitVerfahren();
    // Unlike the parameter getters, this query must not leave rows behind for the keys it tries:
    // the table is still empty afterwards.
    EXPECT_EQ(leer.AktiveAbholer(v).asArray().upperBound(), 0);
    EXPECT_EQ(leer.asVariant().asArray().upperBound(), 0);

    Kommunikation k = mitVerfahren();
    // B is added first but A is expected below, so the order of probing does not follow the order
    // of adding. All four parameters are "x" for both, which makes the two mailboxes identical.
    for (const char* rz : {"B", "A"}) {
        const K s = key(rz, "D", 0, false);
        k.setKommunikationsweg(s, QStringLiteral("FTP"));
        k.setAktivesAbholen(s, 1);
        for (const char* p : {"FTPHost", "FTPUser", "FTPPfadEmpfangen", "FTPMuster"})
            k.setParameter(QString::fromUtf8(p), s, Variant(QStringLiteral("x")));
    }
    const SafeArray a = k.AktiveAbholer(v).asArray();
    // Both data centres have the same mailbox: the one probed first keeps it.
    ASSERT_EQ(a.upperBound(), 1);
    // An entry holds the data centre at index 0, the procedure name at 2 and the test flag at 3.
    // Procedure 0 covers each listed procedure and test data inherits from production, yet one
    // entry remains, for production and a single procedure.
    EXPECT_EQ(a.at(1).asArray().at(0).asString(), QStringLiteral("A"));
    EXPECT_EQ(a.at(1).asArray().at(2).asString(), QStringLiteral("§301 Abs 1 SGB V"));
    EXPECT_FALSE(a.at(1).asArray().at(3).asBoolean());

    // All rows for every data centre, one fetching actively: no data centre to probe.
    Kommunikation s = mitVerfahren();
    s.setAktivesAbholen(key("*", "D", 0, false), 1);
    EXPECT_EQ(s.AktiveAbholer(v).asArray().upperBound(), 0);
}

TEST(Kommunikation, AktiveAbholerXtraNurMitZertifikat)
{
    Kommunikation k = mitVerfahren();
    // Reports through the setting that a certificate exists and leaves other settings empty. The
    // connection below is asked as well, so the setting alone is not enough for production.
    k.setEinstellungen(
        [](const QString& n, const Variant&, const Variant&) {
            return n == QStringLiteral("3014XML_ZertifikatVorhanden") ? Variant(true) : Variant();
        },
        [](const QString&) { return Variant(); });
    const K s = key("R", "D", 0, false);
    k.setKommunikationsweg(s, QStringLiteral("XTRA"));
    k.setParameterExtraTargetURL(s, QStringLiteral("https://x"));
    k.setAktivesAbholen(s, 1);
    ZertifikatVerbindung ohne;
    const SafeArray a = k.AktiveAbholer(ohne).asArray();
    // Production needs a valid certificate with a private key; the test mailbox is listed.
    ASSERT_EQ(a.upperBound(), 1);
    EXPECT_TRUE(a.at(1).asArray().at(3).asBoolean());
    ASSERT_FALSE(ohne.bedingungen.isEmpty());
    // The query asks for the data centre's own code and a private key. Only the start is compared,
    // so the rest of the condition is not checked here.
    EXPECT_TRUE(ohne.bedingungen.first().startsWith(QStringLiteral("WHERE Kennung = 'R' AND PrivateKey <> 0")));
    ZertifikatVerbindung mit;
    mit.zertifikat = 4;
    Kommunikation k2 = mitVerfahren();
    k2.setEinstellungen([](const QString&, const Variant&, const Variant&) { return Variant(true); },
        [](const QString&) { return Variant(); });
    k2.setAsVariant(k.asVariant());
    // Just the number of entries is checked, not whether the entry is for test or production.
    EXPECT_EQ(k2.AktiveAbholer(mit).asArray().upperBound(), 1);
}

namespace
{

/// A connection holding one acceptance office, one data centre and the login setting; no
/// channel rows of its own.
class AmtVerbindung final : public KanalVerbindung
{
public:
    /// The office row: positions 1 to 44 of the office table, as `spalten` asks for them.
    std::map<QString, Variant> amt;
    // Empty means the key directory knows no address: FeldLesen then answers 0 for the directory
    // number, and the office's own mail address has to stand.
    QString adresse;
    QString login = QStringLiteral("rzuser:geheim:mit:doppelpunkten");
    QString ServerString(const QString&) override { return {}; }
    // Ignores the condition and goes by table name alone. Tables other than the two below, such as
    // the channel tables, have no rows, so what a reading finds comes from the office row, the
    // data centre, the address and the login setting.
    SafeArray RecordSetLesen(const QString& tabelle, const QStringList& spalten, const QString&) override
    {
        SafeArray zeilen(0, 0);
        // Builds one row by asking wert for each requested column, in the order requested, and
        // appends it. Both values and rows start at index 1, with index 0 left unset: two columns
        // fill indexes 1 and 2.
        const auto zeile = [&](const std::function<Variant(const QString&)>& wert) {
            SafeArray z(0, qint32(spalten.size()));
            for (qint32 i = 0; i < spalten.size(); ++i)
                z(i + 1) = wert(spalten.at(i));
            zeilen.redimPreserve(zeilen.upperBound() + 1);
            zeilen(zeilen.upperBound()) = Variant(z);
        };
        // Columns missing in amt still need a fitting type: names starting with "Zähler" are
        // counters and give 0, all others give empty text.
        if (tabelle == QLatin1String("DAV"))
            zeile([this](const QString& s) {
                const auto it = amt.find(s);
                return it == amt.end()
                    ? Variant(s.startsWith(QStringLiteral("Zähler")) ? Variant(0) : Variant(QString()))
                    : it->second;
            });
        else if (tabelle == QLatin1String("RechenZentrum"))
            zeile([](const QString& s) {
                return s == QLatin1String("IK") ? Variant(QStringLiteral("R")) : Variant(QString());
            });
        return zeilen;
    }
    Variant FeldLesen(const QString& tabelle, const QString&, const QString&) override
    {
        // The address takes two steps: first the number of the directory entry, 5 or 0 for none,
        // then the value from the second table. Other tables get 0.
        if (tabelle == QStringLiteral("Schlüsselverzeichnis"))
            return Variant(adresse.isEmpty() ? 0 : 5);
        if (tabelle == QStringLiteral("SchlüsselWert"))
            return Variant(adresse);
        return Variant(0);
    }
    qint32 NummerZiehen(const QString&) override { return 0; }
    std::unique_ptr<KanalAnweisung> InsertStatement(const QString&, const Paare&) override { return {}; }
    std::unique_ptr<KanalAnweisung> UpdateStatement(const QString&, const Paare&, const Paare&) override { return {}; }
    std::unique_ptr<KanalAnweisung> UpdateStatement(const QString&, const Paare&, const QString&) override
    {
        return {};
    }
    std::unique_ptr<KanalAnweisung> DeleteStatement(const QString&, const QString&) override { return {}; }
    Variant Einstellungen(const QString& name) override
    {
        if (name != QLatin1String("FTP_LOGIN"))
            return {};
        // Same shape as the server's answer: index 0 unused, then one entry at index 1 with data
        // centre, office and login at 1, 2 and 3.
        return Variant(SafeArray::of({Variant(),
            Variant(SafeArray::of(
                {Variant(), Variant(QStringLiteral("R")), Variant(QStringLiteral("D")), Variant(login)}))}));
    }
    void BeginTrans() override { }
    void CommitTrans() override { }
    void RollbackTrans() override { }
};

} // namespace

// The office row as the reading takes it: host and port in the ISDN field turn FTAM into FTIP,
// the initiator "FTAMlink" in any case reads empty, the key directory's address replaces the
// office's mail address, a counter becomes the transfer number of its procedure, and a login is
// split at its first ":".
TEST(Kommunikation, AmtszeileMitIhrenSonderregeln)
{
    // The change to FTIP depends on the exact spelling: "FTAM" with a host and port becomes FTIP,
    // "ftam" stays as it is. The other expectations hold for both.
    for (const bool großeFTAM : {true, false}) {
        SCOPED_TRACE(großeFTAM);
        AmtVerbindung v;
        v.amt = {{QStringLiteral("Kennung"), Variant(QStringLiteral("D"))},
            {QStringLiteral("ISDNNummer"), Variant(QStringLiteral("10.0.0.1:102"))},
            {QStringLiteral("Kommunikationsweg"), Variant(großeFTAM ? QStringLiteral("FTAM") : QStringLiteral("ftam"))},
            {QStringLiteral("Initiator"), Variant(QStringLiteral("FtamLink"))},
            {QStringLiteral("Email"), Variant(QStringLiteral("amt@tabelle.example"))},
            {QStringLiteral("ZählerDateinamen300"), Variant(17)},
            {QStringLiteral("AktivesAbholen"), Variant(1)}};
        v.adresse = QStringLiteral("amt@verzeichnis.example");
        Kommunikation k = mitVerfahren();
        k.ReadFromDB(v, QString(), QString());
        const K amt = key("*", "D", 0, false);
        EXPECT_EQ(k.Kommunikationsweg(amt), großeFTAM ? QStringLiteral("FTIP") : QStringLiteral("ftam"));
        EXPECT_EQ(k.ParameterFTAMHostPort(amt), QStringLiteral("10.0.0.1:102"));
        EXPECT_EQ(k.ParameterFTAMISDNNummer(amt), QString());
        EXPECT_EQ(k.ParameterFTAMInitiator(amt), QString());
        EXPECT_EQ(k.ParameterEmailEmail(amt), QStringLiteral("amt@verzeichnis.example"));
        EXPECT_EQ(k.ParameterKVConnectEmail(amt), QStringLiteral("amt@verzeichnis.example"));
        EXPECT_EQ(k.AktivesAbholen(amt), 1);
        // "§300 SGB V" is the sixth procedure of the list the table numbers here.
        EXPECT_EQ(k.TransferNummer(key("*", "D", 6, false)), 17);
        EXPECT_EQ(k.TransferNummer(key("*", "D", 4, false)), 0);
        // The setting names data centre R with office D, so the login appears under that pair.
        // Everything after the first colon is password, further colons included, and SFTP shares
        // it with FTP.
        const K login = key("R", "D", 0, false);
        EXPECT_EQ(k.ParameterFTPUser(login), QStringLiteral("rzuser"));
        EXPECT_EQ(k.ParameterFTPPassword(login), QStringLiteral("geheim:mit:doppelpunkten"));
        EXPECT_EQ(k.ParameterSFTPPassword(login), QStringLiteral("geheim:mit:doppelpunkten"));
    }
    // With a procedure given only that procedure's counter is taken; without the key directory's
    // address the office's own mail address stands.
    AmtVerbindung v;
    v.amt = {{QStringLiteral("Kennung"), Variant(QStringLiteral("D"))},
        {QStringLiteral("Email"), Variant(QStringLiteral("amt@tabelle.example"))},
        {QStringLiteral("ZählerDateinamen300"), Variant(17)},
        {QStringLiteral("ZählerDateinamen302"), Variant(9)}};
    Kommunikation k = mitVerfahren();
    // Both counters are in the row, 17 and 9, but the reading is limited to one procedure: number
    // 6 gets 17, and procedure 4 stays at 0.
    k.ReadFromDB(v, QString(), QString(), Variant(QStringLiteral("§300 SGB V")));
    EXPECT_EQ(k.ParameterEmailEmail(key("*", "D", 0, false)), QStringLiteral("amt@tabelle.example"));
    EXPECT_EQ(k.TransferNummer(key("*", "D", 6, false)), 17);
    EXPECT_EQ(k.TransferNummer(key("*", "D", 4, false)), 0);
}

namespace
{

/// A connection that records the statements of a write; no channel is stored yet.
class Schreibprotokoll final : public KanalVerbindung
{
public:
    // The log in the order things happen. Statements enter it when executed; drawing a number and
    // the transaction calls enter it at once.
    QStringList anweisungen;
    // The first number drawn is 41. A second draw would give 42, so finding 41 in each insert also
    // proves that one number is shared.
    qint32 nächste = 41;
    // Writes its text on Execute, so a statement that is prepared but not run leaves no trace. It
    // holds the log by reference and must not outlive the connection.
    class Anweisung final : public KanalAnweisung
    {
    public:
        Anweisung(QStringList& ziel, QString text)
            : m_ziel(ziel)
            , m_text(std::move(text))
        { }
        void Execute() override { m_ziel << m_text; }

    private:
        QStringList& m_ziel;
        QString m_text;
    };
    // Columns keep the order the caller gave them, so a test can compare the beginning of the
    // text. Empty and null values both show nothing after "=", as in "Host=", and cannot be told
    // apart here.
    static QString text(const Paare& paare)
    {
        QStringList t;
        for (const auto& [spalte, wert] : paare)
            t << spalte + QLatin1Char('=')
                    + (wert.isEmpty() || wert.isNull() ? QString() : platform::automation::toText(wert));
        return t.join(QLatin1Char(','));
    }
    QString ServerString(const QString&) override { return {}; }
    SafeArray RecordSetLesen(const QString&, const QStringList&, const QString&) override { return SafeArray(0, 0); }
    // 0 here and no rows from RecordSetLesen mean that no channel is stored, so a write has to
    // insert and cannot update.
    Variant FeldLesen(const QString&, const QString&, const QString&) override { return Variant(0); }
    qint32 NummerZiehen(const QString& tabelle) override
    {
        anweisungen << QStringLiteral("Nummer ") + tabelle;
        return nächste++;
    }
    std::unique_ptr<KanalAnweisung> InsertStatement(const QString& tabelle, const Paare& paare) override
    {
        return std::make_unique<Anweisung>(
            anweisungen, QStringLiteral("Insert ") + tabelle + QLatin1Char(' ') + text(paare));
    }
    std::unique_ptr<KanalAnweisung> UpdateStatement(const QString& tabelle, const Paare& paare, const Paare&) override
    {
        return std::make_unique<Anweisung>(
            anweisungen, QStringLiteral("Update ") + tabelle + QLatin1Char(' ') + text(paare));
    }
    std::unique_ptr<KanalAnweisung> UpdateStatement(const QString& tabelle, const Paare& paare, const QString&) override
    {
        return std::make_unique<Anweisung>(
            anweisungen, QStringLiteral("Update ") + tabelle + QLatin1Char(' ') + text(paare));
    }
    std::unique_ptr<KanalAnweisung> DeleteStatement(const QString& tabelle, const QString&) override
    {
        return std::make_unique<Anweisung>(anweisungen, QStringLiteral("Delete ") + tabelle);
    }
    Variant Einstellungen(const QString&) override { return {}; }
    void BeginTrans() override { anweisungen << QStringLiteral("Begin"); }
    void CommitTrans() override { anweisungen << QStringLiteral("Commit"); }
    void RollbackTrans() override { anweisungen << QStringLiteral("Rollback"); }
};

/// A family sub-row: the name, then the parameters.
Variant familie(const char* name, const QStringList& parameter)
{
    // The family name is at index 0 and the parameters follow from 1. They go by position, so an
    // unset one must be given as empty text to keep the later ones in place.
    std::vector<Variant> u {Variant(QString::fromUtf8(name))};
    for (const QString& p : parameter)
        u.emplace_back(p);
    return Variant(SafeArray::of(std::move(u)));
}

/// A table of one row of the office "D" for all data centres and procedures, production.
Kommunikation eineZeile(const QString& weg, std::vector<Variant> familien)
{
    familien.insert(familien.begin(), Variant::null());
    Kommunikation k = tabelle();
    // A row holds, from index 0: data centre, office, procedure, test flag, channel, transfer
    // number, active fetching and the family list. Index 0 of the family list is null, as in the
    // list of rows.
    k.setAsVariant(Variant(SafeArray::of({Variant::null(),
        Variant(SafeArray::of({Variant(QStringLiteral("*")),
            Variant(QStringLiteral("D")),
            Variant(0),
            Variant(false),
            Variant(weg),
            Variant(0),
            Variant(0),
            Variant(SafeArray::of(std::move(familien)))}))})));
    return k;
}

} // namespace

// A new channel: its family rows are inserted before the main row, all with the one number drawn;
// "ELDA" goes into the FTP table, a Corba sub-row with only its paths still gets its row (of three
// columns), an MQS sub-row stores nothing of its own but makes the main row count.
TEST(Kommunikation, SchreibenNeuerKanaeleJeFamilie)
{
    {
        Schreibprotokoll v;
        Kommunikation k = eineZeile(QStringLiteral("FTAM"),
            {familie("FTAM",
                 {QStringLiteral("0431"),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString()}),
                familie("FTP",
                    {QStringLiteral("ftp.example"),
                        QString(),
                        QString(),
                        QString(),
                        QString(),
                        QString(),
                        QString()})});
        k.WriteToDB(v, QString(), QString());
        // Begin, one number, two families, the main row, commit. The number has to be drawn before
        // the first insert, since the family rows refer to it ahead of the main row.
        ASSERT_EQ(v.anweisungen.size(), 6) << v.anweisungen.join('\n').toStdString();
        EXPECT_EQ(v.anweisungen[0], QStringLiteral("Begin"));
        EXPECT_EQ(v.anweisungen[1], QStringLiteral("Nummer Kommunikationsweg"));
        EXPECT_TRUE(v.anweisungen[2].startsWith(
            QStringLiteral("Insert KommunikationswegFTAM Kommunikationsweg=41,ISDNNummer=0431,")));
        EXPECT_TRUE(v.anweisungen[3].startsWith(
            QStringLiteral("Insert KommunikationswegFTP Kommunikationsweg=41,Host=ftp.example,")));
        EXPECT_TRUE(v.anweisungen[4].startsWith(
            QStringLiteral("Insert Kommunikationsweg Nummer=41,IKRZ=*,IKDAV=D,Gesetzesvorlage=0,")));
        EXPECT_EQ(v.anweisungen[5], QStringLiteral("Commit"));
    }
    {
        Schreibprotokoll v;
        Kommunikation k = eineZeile(QString(),
            {familie("ELDA",
                 {QStringLiteral("elda.example"), QString(), QString(), QString(), QString(), QString(), QString()}),
                familie("CSSL", {QString(), QString(), QString(), QStringLiteral("/aus"), QStringLiteral("/ein")})});
        k.WriteToDB(v, QString(), QString());
        const QStringList& a = v.anweisungen;
        ASSERT_EQ(a.size(), 6) << a.join('\n').toStdString();
        EXPECT_TRUE(
            a[2].startsWith(QStringLiteral("Insert KommunikationswegFTP Kommunikationsweg=41,Host=elda.example")));
        // Compared in full: "/aus" and "/ein" do not occur, so the paths are not written to this
        // table.
        EXPECT_EQ(a[3], QStringLiteral("Insert KommunikationswegCorba Kommunikationsweg=41,Host=,User=,Password="));
        EXPECT_TRUE(a[4].startsWith(QStringLiteral("Insert Kommunikationsweg Nummer=41,")));
    }
    {
        Schreibprotokoll v;
        Kommunikation k = eineZeile(QString(), {familie("MQS", {QStringLiteral("QM1"), QString(), QString()})});
        k.WriteToDB(v, QString(), QString());
        // The name "QM1" shows in no statement, yet the main row is written, in contrast to the
        // empty family in the case below.
        EXPECT_EQ(v.anweisungen,
            (QStringList {QStringLiteral("Begin"),
                QStringLiteral("Nummer Kommunikationsweg"),
                QStringLiteral("Insert Kommunikationsweg Nummer=41,IKRZ=*,IKDAV=D,Gesetzesvorlage=0,TestDaten=False,"
                               "Kommunikationsweg=,Transfernummer=0,AktivesAbholen=0"),
                QStringLiteral("Commit")}));
    }
    {
        // Nothing set and no channel stored: nothing is written.
        Schreibprotokoll v;
        // Seven empty parameters count as nothing set. No number is drawn, but the transaction is
        // still opened and committed.
        Kommunikation k = eineZeile(QString(), {familie("FTP", QStringList(7, QString()))});
        k.WriteToDB(v, QString(), QString());
        EXPECT_EQ(v.anweisungen, (QStringList {QStringLiteral("Begin"), QStringLiteral("Commit")}));
    }
}
