// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/demo_versand.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_295.h"
#include "platform/server/demo_300.h"
#include "platform/server/demo_301.h"
#include "platform/server/demo_3014xml_versand.h"
#include "platform/server/demo_asv.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/server/demo_reha.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"
#include "platform/server/struktur_katalog.h"

#include <QDateTime>
#include <QSqlQuery>

#include <optional>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// An error segment of the structure key with every element of its layout; the given values set.
Variant fehlerSegment(const char* schlüssel, std::initializer_list<std::pair<int, QString>> werte)
{
    const KatalogSegmentVariante* k = StrukturKatalog::instanz().variante(QString::fromUtf8(schlüssel));
    const int elemente = k ? k->elemente : 14;
    SafeArray s(0, elemente - 1);
    for (int i = 0; i < elemente; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant(QStringLiteral("FHL"));
    for (const auto& [i, w] : werte)
        s(i) = Variant(w);
    return Variant(std::move(s));
}

/// Stores the message's segments and notes their tables in the message.
void segmenteSpeichern(Datenbank& db, qint32 nummer, const Variant& segmente)
{
    const QStringList tabellen = segmente::schreiben(db, nummer, segmente);
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 "
                                "WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
}

} // namespace

void versandDemoFüllen(Datenbank& db, bool mitReha)
{
    // The procedures by name; each gets messages of every variant its catalogue lists.
    // Each with one segment of the procedure (structure key and tag), so that it reads back whole.
    const std::pair<const char*, std::pair<const char*, const char*>> verfahren[] = {{"PKV 301", {"9AUF", "AUF"}},
        {"§301 Abs 4 SGB V XML", {"rxAAB", "AAB"}},
        {"§300 SGB V", {"2BES", "BES"}},
        {"§295 SGB V", {"1ABR", "ABR"}},
        {"§115f SGB V", {"115DGH", "DGH"}},
        {"kalVORI", {"8BG17", "BGM"}},
        {"§137 SGB V", {"qDEKTr", "DEK"}},
        {"§301 Abs 4 SGB V", {"4RCS", "RCS"}},
        // Procedures without segment builders of their own carry a free-text segment.
        {"DALE-UV", {"TXT", "TXT"}},
        {"LDT", {"TXT", "TXT"}},
        {"EDIKUR", {"TXT", "TXT"}},
        {"DICM", {"TXT", "TXT"}},
        {"Statistik BPflV", {"TXT", "TXT"}},
        // The fax and mail dispatch notifications carry the content of their file, as their form
        // writes it.
        {"TS-FFX", {"pSDI", "SDI"}},
        {"TS-MMR", {"pSDI", "SDI"}}};
    // A message with only its placeholder segment would not pass its own check: none of them is
    // "O" (ok), which would promise a whole message; "F" stands for a faulty one instead.
    const char* stati[] = {"F", "E", "S", "C", "M", "G"};
    const QDateTime jetzt = QDateTime::currentDateTime();
    int z = 0;
    QSqlQuery bereich = db.ausführen(
        QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = 'INSTALLATION_NUTZERBEREICH'"));
    const bool kasse = bereich.next() && bereich.value(0).toString() == QLatin1String("KK");
    // The provider procedures find their messages through the supplement of the provider.
    const auto zusatz = [&db](const char* verfahren, qint32 nachricht) {
        const QString v = QString::fromUtf8(verfahren);
        const QString tabelle = v == QStringLiteral("§300 SGB V") ? QStringLiteral("NachrichtenZusatz300")
            : v == QStringLiteral("§295 SGB V")                   ? QStringLiteral("NachrichtenZusatz295")
            : v.startsWith(QStringLiteral("§105"))                ? QStringLiteral("NachrichtenZusatz105")
            : v == QStringLiteral("DICM")                         ? QStringLiteral("NachrichtenZusatzDICM")
            : v.startsWith(QStringLiteral("TS-"))                 ? QStringLiteral("NachrichtenZusatzQS")
                                                                  : QString();
        if (tabelle.isEmpty())
            return;
        // The partners of the cut-off orders: the insurer's group, the hospital group, and for
        // the fax and mail messages their sender and receiver.
        // The AOK insurer's messages name the AOK group.
        const QString gruppe = demoKassengruppe(QStringLiteral("101000015"));
        db.ausführen(QStringLiteral("INSERT INTO \"") + tabelle
                + QStringLiteral("\" (\"Nummer\", \"NachrichtNr\", \"LeistungsErbringerIK\", \"KrankenkassenIK\", "
                                 "\"IKKKG\", \"IKKrankenkassenGruppe\", \"KKGIK\", \"IKKHG\", \"AbsenderIK\", "
                                 "\"EmpfängerIK\") VALUES (?, ?, '260100035', '101000015', ?, ?, ?, '260100046', "
                                 "'260100013', ?)"),
            {qlonglong(db.neueNummer(tabelle)), qlonglong(nachricht), gruppe, gruppe, gruppe, gruppe});
        // A fax or mail notification's logical receiver is the demo's insurer, whose name its
        // form shows beside it, and it carries its identification.
        if (v.startsWith(QStringLiteral("TS-")))
            db.ausführen(QStringLiteral("UPDATE \"NachrichtenZusatzQS\" SET \"EmpfängerIK\" = '101000015', "
                                        "\"ExterneID\" = ? WHERE \"NachrichtNr\" = ?"),
                {v.mid(3) + QLatin1Char('-') + QString::number(nachricht), qlonglong(nachricht)});
    };
    for (const auto& [name, segment] : verfahren) {
        if (!mitReha && QByteArray(name) == "§301 Abs 4 SGB V")
            continue;
        QSqlQuery v = db.ausführen(
            QStringLiteral(
                "SELECT v.\"Nummer\", v.\"Name\" FROM \"NachrichtenTypVariante\" v JOIN \"GesetzesVorlage\" g ON "
                "g.\"Nummer\" = v.\"GesetzesVorlage\" WHERE g.\"Name\" = ? ORDER BY v.\"Nummer\""),
            {QString::fromUtf8(name)});
        std::vector<std::pair<qint32, QString>> varianten;
        while (v.next())
            varianten.emplace_back(qint32(v.value(0).toLongLong()), v.value(1).toString());
        for (const auto& [variante, kennung] : varianten) {
            // The prescription billing messages come whole from their own demo. The clinic's
            // notices, reports, invoices and error messages are whole only in the clinic's demo:
            // one segment of them would fail every check the clerk runs on them.
            if (kennung.startsWith(QLatin1String("RECP"))
                || (kennung.startsWith(QLatin1String("MEDR0")) && !kennung.startsWith(QLatin1String("MEDR01"))))
                continue;
            // A cost approval is whole as the clinic's demo holds it, so that the clerk's check
            // passes; it comes from the payer.
            const bool bewilligung = kennung.startsWith(QLatin1String("MEDR01"));
            // So are the private insurer's admissions, discharges and cost coverages as the
            // notice demo holds them; its other variants' one segment would fail the clerk's check.
            const bool privat = QByteArray(name) == "PKV 301";
            // At an insurer's installation, whose own side "KH" is the insurer's, the sides turn.
            const bool privatVonKH = !pkvVonKasse(kennung) != kasse;
            // They belong to the client of their case, whose clerks may change them.
            qint32 privatMandant = 0;
            const Variant privatSegmente = privat ? pkvDemoSegmente(db, kennung, &privatMandant) : Variant();
            if (privat && privatSegmente.isEmpty())
                continue;
            // The outpatient invoices, error records and collective invoices are whole as the
            // billing demo builds them, from the demo's hospital to its insurer; of the other
            // variants one segment would fail the clerk's check.
            const bool ambulant = QByteArray(name) == "§295 SGB V";
            const Variant ambulantSegmente = ambulant
                ? abrechnung295DemoSegmente(kennung, QStringLiteral("260100013"), QStringLiteral("101000015"))
                : Variant();
            if (ambulant && ambulantSegmente.isEmpty())
                continue;
            // The hybrid-care invoices come whole from their own demo in every status; the
            // insurer's error message only as that demo holds it.
            if (QByteArray(name) == "§115f SGB V") {
                if (kennung == QLatin1String("115FRE"))
                    for (const char* status : stati) {
                        ++z;
                        const qint32 nr = hybridDemoNachrichtAnlegen(
                            db, QString::fromUtf8(status), 0, QStringLiteral("260100013"), QStringLiteral("101000015"));
                        // At an insurer's installation the invoice is received from the hospital.
                        if (kasse)
                            db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Herkunft\" = 'KK', "
                                                        "\"Empfänger\" = 'KH' WHERE \"Nummer\" = ?"),
                                {qlonglong(nr)});
                    }
                continue;
            }
            // The pharmacies' prescription data and the insurer's corrections are whole, from the
            // data centre to the insurer and back; one segment left their list columns empty.
            const bool rezept = QByteArray(name) == "§300 SGB V"
                && (kennung.startsWith(QLatin1String("ABRP")) || kennung.startsWith(QLatin1String("KKOR")));
            const bool ambulantVonKH
                = !(kennung.startsWith(QLatin1String("FE")) || kennung.startsWith(QLatin1String("FH")));
            // The rehabilitation XML messages are only sent ones here, which the clerk looks at but
            // does not change: whole as the clinic's demo builds them (at an insurer's on its case,
            // as the insurer sees them), and none of a variant the clinic's demo has no message of.
            const bool nurGesendet = QByteArray(name) == "§301 Abs 4 SGB V XML";
            const std::optional<RehaXmlVersandNachricht> reha
                = nurGesendet ? rehaXmlVersandNachricht(db, kennung, kasse) : std::nullopt;
            for (const char* status : stati) {
                ++z;
                if (nurGesendet && (QByteArray(status) != "S" || !reha))
                    continue;
                // At an insurer's installation, whose own side "KH" is the insurer's, the sides turn.
                // The prescription data go from the data centre to the insurer (back with the
                // insurer's error in status E), its corrections the other way: both went either way.
                const bool rezeptVonKH = kennung.startsWith(QLatin1String("ABRP")) && QByteArray(status) != "E";
                const bool vonKH = reha ? reha->vonKlinik != kasse
                    : privat            ? privatVonKH
                    : ambulant          ? ambulantVonKH
                    : rezept            ? rezeptVonKH != kasse
                                        : !bewilligung && z % 3 != 0;
                const QDateTime wann = jetzt.addDays(-(z % 6));
                const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
                db.ausführen(
                    QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", "
                                   "\"NachrichtenTypVariante\", \"NachrichtStatus\", \"Herkunft\", \"Empfänger\", "
                                   "\"TestNachricht\", \"Mandant\", \"Vorsystem\", \"NachrichtDatum\", "
                                   "\"Eingelesen\", \"Benutzer\", \"BearbeitungsStatus\", \"Gelöscht\") "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 'ADMIN', ?, ?)"),
                    {qlonglong(nummer),
                        kennung,
                        qlonglong(variante),
                        QString::fromUtf8(status),
                        vonKH ? QStringLiteral("KH") : QStringLiteral("KK"),
                        vonKH ? QStringLiteral("KK") : QStringLiteral("KH"),
                        db.schreiben(Variant(z % 7 == 0), Spaltentyp::Boolean),
                        qlonglong(reha          ? reha->mandant
                                : privatMandant ? privatMandant
                                                : z % 2 + 1),
                        db.schreiben(Variant::date(platform::automation::toOADate(wann)), Spaltentyp::Date),
                        db.schreiben(Variant::date(platform::automation::toOADate(wann)), Spaltentyp::Date),
                        qlonglong(z % 5 == 0 ? 2 : 0),
                        db.schreiben(Variant(false), Spaltentyp::Boolean)});
                zusatz(name, nummer);
                if (rezept)
                    rezept300VersandZusatzErgänzen(db, nummer, z);
                if (reha && reha->fall.kh > 0)
                    db.ausführen(QStringLiteral(
                                     "UPDATE \"Nachricht\" SET \"FallNr\" = ?, \"FallNrKK\" = ? WHERE \"Nummer\" = ?"),
                        {qlonglong(reha->fall.kh), QString::number(reha->fall.kk), qlonglong(nummer)});
                // The segment has every element of its builder's layout (at least three).
                // A file content is the file's header line from the sender to the receiver.
                const bool inhalt = QByteArray(segment.second) == "SDI";
                std::vector<Variant> elemente {Variant(QString::fromUtf8(segment.first)),
                    Variant(QString::fromUtf8(segment.second)),
                    Variant(
                        inhalt ? QStringLiteral("UNB+UNOC:3+260100013+107299005+") + kennung : QStringLiteral("1"))};
                if (const KatalogSegmentVariante* k
                    = StrukturKatalog::instanz().variante(QString::fromUtf8(segment.first)))
                    while (int(elemente.size()) < k->elemente)
                        elemente.emplace_back(QString());
                SafeArray liste = reha ? reha->segmente.asArray()
                    : bewilligung      ? rehaBewilligungSegmente(kennung.mid(7, 2)).asArray()
                    : privat           ? privatSegmente.asArray()
                    : ambulant         ? ambulantSegmente.asArray()
                    : rezept           ? rezept300VersandSegmente(kennung, QString::fromUtf8(status), z).asArray()
                                       : SafeArray::of({Variant::null(), Variant(SafeArray::of(std::move(elemente)))});
                // The faulty DICM message carries its insurer's error in the shared error table,
                // where the message lists read the error text of every procedure.
                if (QByteArray(name) == "DICM" && QByteArray(status) == "E")
                    liste.append(fehlerSegment("dicmFHL",
                        {{2, QStringLiteral("REC")},
                            {3, QStringLiteral("3")},
                            {4, QStringLiteral("2")},
                            {5, QStringLiteral("Einzelrechnungsnummer fehlt")},
                            {6, QStringLiteral("DICM12")}}));
                segmenteSpeichern(db, nummer, Variant(std::move(liste)));
            }
        }
    }
    // The cut-off services of every procedure the dispatch log orders for.
    for (const char* code : {"",
             "_PKV",
             "_DALE",
             "_3014",
             "_3014XML",
             "_302",
             "_300",
             "_105",
             "_105XML",
             "_295",
             "_ASV",
             "_DICM",
             "_EDIKUR",
             "_FFX",
             "_MMR",
             "_115F",
             "_KTS"})
        for (const char* seite : {"KP", "IP"}) {
            if (QByteArray(seite) == "IP" && QByteArray(code) == "_DALE")
                continue; // the accident insurance has no cut-off towards the hospital side
            const QString kennung
                = QString::fromUtf8(seite) + QStringLiteral("_NACHRICHTEN_ABGRENZEN") + QString::fromUtf8(code);
            if (db.ausführen(QStringLiteral("SELECT 1 FROM \"Service\" WHERE \"Kennung\" = ?"), {kennung}).next())
                continue;
            db.ausführen(
                QStringLiteral("INSERT INTO \"Service\" (\"Nummer\", \"Kennung\", \"Bezeichnung\", \"Priorität\") "
                               "VALUES (?, ?, ?, 4)"),
                {qlonglong(db.neueNummer(QStringLiteral("Service"))),
                    kennung,
                    QStringLiteral("Nachrichten abgrenzen ") + QString::fromUtf8(code).mid(1)
                        + (QByteArray(seite) == "KP" ? QStringLiteral(" (Kostenträger)")
                                                     : QStringLiteral(" (Inhauspartner)"))});
        }
    // The nursing-care messages in XML carry their supplement too.
    QSqlQuery xml = db.ausführen(
        QStringLiteral(
            "SELECT n.\"Nummer\" FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = "
            "n.\"NachrichtenTypVariante\" JOIN \"GesetzesVorlage\" g ON g.\"Nummer\" = v.\"GesetzesVorlage\" "
            "WHERE g.\"Name\" = ?"),
        {QStringLiteral("§105 SGB XI XML")});
    std::vector<qint32> pflege;
    while (xml.next())
        pflege.push_back(qint32(xml.value(0).toLongLong()));
    for (qint32 n : pflege)
        zusatz("§105 SGB XI XML", n);

    // An insurer's error message cut off in a hospital case of the demo, its errors stored: a
    // received faulty message, which the dispatch log does not copy.
    QSqlQuery fehl = db.ausführen(QStringLiteral(
        "SELECT n.\"FallNr\", n.\"FallNrKK\", n.\"Mandant\", n.\"NachrichtenTypVariante\" FROM \"Nachricht\" n "
        "JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = n.\"NachrichtenTypVariante\" WHERE v.\"Name\" = "
        "'FEHL16' AND n.\"Herkunft\" = 'KK' AND n.\"Empfänger\" = 'KH' AND n.\"FallNr\" > 0 ORDER BY n.\"Nummer\""));
    if (fehl.next()) {
        const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
        const Variant jetzt = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
        db.ausführen(
            QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", "
                           "\"NachrichtenTypVariante\", \"NachrichtStatus\", \"Herkunft\", \"Empfänger\", "
                           "\"TestNachricht\", \"Mandant\", \"Vorsystem\", \"NachrichtDatum\", \"Eingelesen\", "
                           "\"Benutzer\", \"BearbeitungsStatus\", \"Gelöscht\", \"FallNr\", \"FallNrKK\") "
                           "VALUES (?, 'FEHL16', ?, 'S', 'KK', 'KH', ?, ?, 1, ?, ?, 'ADMIN', 0, ?, ?, ?)"),
            {qlonglong(nummer),
                fehl.value(3),
                db.schreiben(Variant(false), Spaltentyp::Boolean),
                fehl.value(2),
                db.schreiben(jetzt, Spaltentyp::Date),
                db.schreiben(jetzt, Spaltentyp::Date),
                db.schreiben(Variant(false), Spaltentyp::Boolean),
                fehl.value(0),
                fehl.value(1)});
        const Variant segmente(SafeArray::of({Variant::null(),
            fehlerSegment("FHL",
                {{2, QStringLiteral("ENT")},
                    {3, QStringLiteral("2")},
                    {4, QStringLiteral("5")},
                    {5, QStringLiteral("Aufnahmetag liegt nach dem Entlassungstag")},
                    {6, QStringLiteral("12346")}})}));
        segmenteSpeichern(db, nummer, segmente);
    }
}

} // namespace platform::server
