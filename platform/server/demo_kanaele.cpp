// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's transfer channels: the channel table of the demo acceptance office 109900019, of a
// trust centre and of the data centre 661430046, in the channel tables and as the value of the
// office's field `Kommunikation`; the server placeholders and the channel settings.
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/kanal_klassen.h"

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// One parameter family of a channel. Each entry ends up in two places: as a row in the database
// table `tabelle`, and as a sub-row array whose length and slot order are looked up by `name`.
struct Familie
{
    // Goes unquoted into the SQL text and also names the number range for `neueNummer`, so it must
    // be the exact table name.
    const char* tabelle;
    const char* name;
    // Only columns with a demo value are listed. Each is matched by name against `spalten`, so a
    // spelling that differs there would still reach the INSERT but not the sub-row.
    std::vector<std::pair<const char*, const char*>> werte; ///< (column, value), in column order
};

// One row of the channel table with its parameter families. The scalar members are written both to
// `Kommunikationsweg` and to the array row in `kanalDemoAnlegen`.
struct Kanal
{
    // "*" stands in place of a particular number; such a channel is filed under its `ikdav`
    // instead.
    const char* ikrz;
    const char* ikdav;
    int verfahren;
    bool test;
    const char* weg;
    int transfer;
    int aktiv;
    std::vector<Familie> familien;
};

// The list is built on the first call and then shared. Its order decides the order in which
// numbers are drawn and the order of the rows within a partner's array.
const std::vector<Kanal>& demoKanäle()
{
    static const std::vector<Kanal> k {
        {"*",
            "109900019",
            0,
            false,
            "FTAM",
            0,
            2,
            {{"KommunikationswegFTAM", "FTAM", {{"ISDNNummer", "04319876543"}, {"LoginName", "KH$IKRZ$"}}}}},
        {"*",
            "109900019",
            0,
            true,
            "FTP",
            0,
            0,
            {{"KommunikationswegFTP",
                "FTP",
                {{"Host", "ftp.dav-nord.example"},
                    {"User", "test"},
                    {"PfadSenden", "/in"},
                    {"PfadEmpfangen", "/out"},
                    {"Muster", "*.*"}}}}},
        {"661430046",
            "109900019",
            0,
            false,
            "MAIL",
            0,
            1,
            {{"KommunikationswegEmail",
                "MAIL",
                {{"email", "annahme@dav-nord.example"},
                    {"IMAPHost", "imap.rz-nord.example"},
                    {"IMAPUser", "rz661430046"},
                    {"MailFolder", "inbox"}}}}},
        {"*",
            "TC_DEMO",
            0,
            false,
            "XTRA",
            0,
            1,
            {{"KommunikationswegExtra",
                "XTRA",
                {{"ExtraVersion", "1.3"}, {"URL", "https://extra.tc-demo.example/"}, {"Abholnummer", "0"}}}}},
    };
    return k;
}

/// The family's parameters in the order of the channel table's sub-row.
int anzahl(const char* familie)
{
    // Wrapping the pointer in a QByteArray makes == compare the text; two bare `const char*` would
    // compare addresses. The counts must equal the list lengths in `spalten`, so a new family or
    // column has to be entered in both functions.
    const QByteArray f(familie);
    return f == "FTAM" ? 15 : f == "FTP" ? 7 : f == "MAIL" ? 9 : f == "XTRA" ? 8 : 0;
}

// The position in the list fixes the slot in the sub-row: index i belongs to slot i + 1, because
// slot 0 holds the family name. Reordering a list therefore changes the stored array. The lists
// are static, so the returned reference stays valid.
const std::vector<const char*>& spalten(const char* familie)
{
    static const std::vector<const char*> ftam {"ISDNNummer",
        "LoginName",
        "LoginPasswort",
        "LoginAccount",
        "SelectorPresentation",
        "SelectorSession",
        "SelectorTransport",
        "x25AbsenderTyp",
        "x25AbsenderDaten",
        "x25EmpfängerTyp",
        "x25EmpfängerDaten",
        "x25CallUserData",
        "Initiator",
        "Optionen",
        "HostPort"};
    static const std::vector<const char*> ftp {
        "Host", "User", "Password", "Account", "PfadSenden", "PfadEmpfangen", "Muster"};
    static const std::vector<const char*> mail {"email",
        "Absender",
        "SMTPHost",
        "SMTPUser",
        "SMTPPasswort",
        "IMAPHost",
        "IMAPUser",
        "IMAPPasswort",
        "MailFolder"};
    static const std::vector<const char*> xtra {"ExtraVersion",
        "ExtraProfil",
        "URL",
        "Transport",
        "TransportVersion",
        "TransportAktion",
        "Prozedur",
        "Abholnummer"};
    const QByteArray f(familie);
    return f == "FTAM" ? ftam : f == "FTP" ? ftp : f == "MAIL" ? mail : xtra;
}

} // namespace

// Writes every demo channel twice, as relational rows and as nested arrays collected per partner,
// then stores the arrays in the partner records. The rows in `DAV` and `Rechenzentrum` must
// already exist, since they are only updated here. The inserts are unconditional, so this belongs
// in the setup of a fresh database, called once.
void kanalDemoAnlegen(Datenbank& db)
{
    SafeArray tabelle(0, 0);
    tabelle(0) = Variant::null();
    // Collects the finished channel rows under the partner whose record will carry them; it is
    // read only after the loop over all channels.
    QHash<QString, SafeArray> jePartner;
    for (const Kanal& k : demoKanäle()) {
        // Drawn before the insert because the family rows below store the same number in their
        // `Kommunikationsweg` column to point back to this channel.
        const qint32 nummer = db.neueNummer(QStringLiteral("Kommunikationsweg"));
        db.ausführen(QStringLiteral("INSERT INTO \"Kommunikationsweg\" (\"Nummer\", \"IKRZ\", \"IKDAV\", "
                                    "\"Gesetzesvorlage\", \"TestDaten\", \"Kommunikationsweg\", \"Transfernummer\", "
                                    "\"AktivesAbholen\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {qlonglong(nummer),
                QString::fromUtf8(k.ikrz),
                QString::fromUtf8(k.ikdav),
                k.verfahren,
                db.schreiben(Variant(k.test), Spaltentyp::Boolean),
                QString::fromUtf8(k.weg),
                k.transfer,
                k.aktiv});
        // Bounds run from 0 to the number of families. Slot 0 stays null and the families start at
        // 1, which is why `fi` is incremented before use.
        SafeArray familien(0, qint32(k.familien.size()));
        familien(0) = Variant::null();
        qint32 fi = 0;
        for (const Familie& f : k.familien) {
            // `namen`, `fragen` and `werte` must grow in step, as the INSERT pairs them by
            // position. The FTAM family ends with four of each: the two fixed ones plus
            // `ISDNNummer` and `LoginName`.
            QStringList namen {QStringLiteral("\"Nummer\""), QStringLiteral("\"Kommunikationsweg\"")};
            QStringList fragen {QStringLiteral("?"), QStringLiteral("?")};
            QVariantList werte {qlonglong(db.neueNummer(QString::fromUtf8(f.tabelle))), qlonglong(nummer)};
            SafeArray unter(0, anzahl(f.name));
            unter(0) = Variant(QString::fromUtf8(f.name));
            const auto& sp = spalten(f.name);
            // Parameters without a demo value become empty strings in the sub-row, whereas the
            // INSERT omits their columns and leaves them to the table's defaults.
            for (qint32 i = 1; i <= anzahl(f.name); ++i)
                unter(i) = Variant(QString());
            // Slot 8 is `Abholnummer`, the one parameter kept as a number, so its default must be
            // an integer too.
            if (QByteArray(f.name) == "XTRA")
                unter(8) = Variant(qint32(0));
            for (const auto& [spalte, wert] : f.werte) {
                namen << QLatin1Char('"') + QString::fromUtf8(spalte) + QLatin1Char('"');
                fragen << QStringLiteral("?");
                const bool zahl = QByteArray(spalte) == "Abholnummer";
                werte << (zahl ? QVariant(QString::fromUtf8(wert).toInt()) : QVariant(QString::fromUtf8(wert)));
                // Finds the slot by column name. For FTP, `PfadSenden` is at index 4 and so lands
                // in slot 5, while `Password` and `Account` in slots 3 and 4 stay empty.
                for (size_t i = 0; i < sp.size(); ++i)
                    if (QByteArray(sp[i]) == spalte)
                        unter(qint32(i + 1))
                            = zahl ? Variant(QString::fromUtf8(wert).toInt()) : Variant(QString::fromUtf8(wert));
            }
            // Table and column names cannot be bound as parameters, so they are joined into the
            // text from the constants above; the values are bound.
            db.ausführen(QStringLiteral("INSERT INTO \"") + QString::fromUtf8(f.tabelle) + QStringLiteral("\" (")
                    + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                    + fragen.join(QStringLiteral(", ")) + QLatin1Char(')'),
                werte);
            familien(++fi) = Variant(unter);
        }
        // The order follows the columns of the INSERT above without `Nummer`, with the families
        // last. The widths are chosen per field: 16 bits for `verfahren`, 32 for `transfer`, a
        // byte for `aktiv`.
        SafeArray zeile = SafeArray::of({Variant(QString::fromUtf8(k.ikrz)),
            Variant(QString::fromUtf8(k.ikdav)),
            Variant(qint16(k.verfahren)),
            Variant(k.test),
            Variant(QString::fromUtf8(k.weg)),
            Variant(qint32(k.transfer)),
            Variant::byte(quint8(k.aktiv)),
            Variant(familien)});
        // The two "*" channels of 109900019 share one array, the mail channel goes to 661430046
        // although its `ikdav` is 109900019, and the last goes to TC_DEMO.
        const QString partner = QString::fromUtf8(QByteArray(k.ikrz) == "*" ? k.ikdav : k.ikrz);
        SafeArray& t = jePartner[partner];
        // `operator[]` has just created an array without dimensions for a new partner. It needs
        // bounds and its null slot 0 before `upperBound` can serve as the row count.
        if (t.dimensions() == 0) {
            t = SafeArray(0, 0);
            t(0) = Variant::null();
        }
        t.redimPreserve(t.upperBound() + 1);
        t(t.upperBound()) = Variant(zeile);
    }
    // The channel table travels in the partner record as one value: the acceptance office
    // carries its rows and those of its data centre, the trust centre its own.
    SafeArray dav = jePartner.value(QStringLiteral("109900019"));
    const SafeArray rz = jePartner.value(QStringLiteral("661430046"));
    // Starts at 1 to skip the null slot. The office's two rows plus the data centre's one give
    // three, in slots 1 to 3; `rz` itself is unchanged and is stored in its own record below.
    for (qint32 i = 1; i <= rz.upperBound(); ++i) {
        dav.redimPreserve(dav.upperBound() + 1);
        dav(dav.upperBound()) = rz.at(i);
    }
    // The key column is a parameter because `Rechenzentrum` is keyed by `IK`, the others by
    // `Kennung`. An UPDATE that matches no row changes nothing, so the record has to be there
    // first.
    const auto feld = [&](const char* tabelle, const char* schlüssel, const char* wert, const SafeArray& a) {
        db.ausführen(QStringLiteral("UPDATE \"") + QString::fromUtf8(tabelle)
                + QStringLiteral("\" SET \"Kommunikation\" = ? WHERE \"") + QString::fromUtf8(schlüssel)
                + QStringLiteral("\" = ?"),
            {db.schreiben(Variant(a), Spaltentyp::Array), QString::fromUtf8(wert)});
    };
    // Must precede the `feld` call for TC_DEMO, which fills `Kommunikation` in this new row.
    db.ausführen(QStringLiteral("INSERT INTO \"TrustCenter\" (\"Nummer\", \"Kennung\", \"Name\") VALUES (?, ?, ?)"),
        {qlonglong(db.neueNummer(QStringLiteral("TrustCenter"))),
            QStringLiteral("TC_DEMO"),
            QStringLiteral("Trustcenter der Demo")});
    feld("DAV", "Kennung", "109900019", dav);
    feld("Rechenzentrum", "IK", "661430046", rz);
    feld("TrustCenter", "Kennung", "TC_DEMO", jePartner.value(QStringLiteral("TC_DEMO")));

    // The office's own channel defaults and the data centre's mail account.
    db.ausführen(QStringLiteral("UPDATE \"DAV\" SET \"Kommunikationsweg\" = ?, \"ISDNNummer\" = ?, "
                                "\"AktivesAbholen\" = ? WHERE \"Kennung\" = ?"),
        {QStringLiteral("FTAM"), QStringLiteral("04319876543"), 2, QStringLiteral("109900019")});
    db.ausführen(QStringLiteral("UPDATE \"Rechenzentrum\" SET \"Email\" = ?, \"SMTPUser\" = ?, \"SMTPPasswort\" = ?, "
                                "\"IMAPUser\" = ?, \"IMAPPasswort\" = ? WHERE \"IK\" = ?"),
        {QStringLiteral("rz@rz-nord.example"),
            QStringLiteral("rz661430046"),
            QStringLiteral("demo-smtp"),
            QStringLiteral("rz661430046"),
            QStringLiteral("demo-imap"),
            QStringLiteral("661430046")});
    // `std::pair` deduces `const char*` for both members, so literals of different lengths still
    // form one list type.
    for (const auto& [name, wert] : {std::pair {"$SMTPSERVER$", "smtp.klinikum-musterstadt.example"},
             std::pair {"$SMTPUSER$", "tessaro"},
             std::pair {"$SMTPPASS$", "demo-smtp"},
             std::pair {"$SMTPSENDER$", "tessaro@klinikum-musterstadt.example"},
             std::pair {"$IMAPSERVER$", ""},
             std::pair {"$POP3SERVER$", "pop3.klinikum-musterstadt.example"},
             std::pair {"$IMAPUSER$", "tessaro"},
             std::pair {"$IMAPPASS$", "demo-imap"},
             std::pair {"$TOLVSEND$", "/var/tessaro/senden"},
             std::pair {"$TOLVREAD$", "/var/tessaro/empfangen"}})
        db.ausführen(
            QStringLiteral("INSERT INTO \"ServerPlatzhalter\" (\"Nummer\", \"Name\", \"Wert\") VALUES (?, ?, ?)"),
            {qlonglong(db.neueNummer(QStringLiteral("ServerPlatzhalter"))),
                QString::fromUtf8(name),
                QString::fromUtf8(wert)});
    // `Referenz1` and `Referenz2` are text whatever they hold, as with "0" below, and every
    // setting written here gets the same `Typ`.
    const auto einstellung = [&](const char* kennung, const char* r1, const char* r2, const char* wert) {
        db.ausführen(
            QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", \"Referenz2\", "
                           "\"Wert\", \"Typ\") VALUES (?, ?, ?, ?, ?, 8)"),
            {qlonglong(db.neueNummer(QStringLiteral("Einstellung"))),
                QString::fromUtf8(kennung),
                QString::fromUtf8(r1),
                QString::fromUtf8(r2),
                QString::fromUtf8(wert)});
    };
    einstellung("FTAM_OPTIONEN", "109900019", "0", "KOMPRESSION=AUS");
    einstellung("KOMMUNIKATIONSWEG_PRO_GV", "109900019", "§302 SGB V", "FTP");
    einstellung("FTP_LOGIN", "661430046", "109900019", "rz661430046:demo-ftp");
}

} // namespace platform::server
