// SPDX-License-Identifier: GPL-3.0-or-later
// The structure catalogue: its build-time check, the structure rows filled from it and the
// segment tables it names.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/server/struktur_katalog.h"
#include "server_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace
{

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

using Katalog = servertest::ServerTest;

// Fetches one structure row through a member of the session. The key may be the row's number or
// its name, so a number found in one row can be passed on to follow a reference into the next. In
// the rows read below, element 0 is the number and element 1 the name.
SafeArray zeile(const ObjectRef& s, const char* member, const Variant& schlüssel)
{
    return callMethod(s, QString::fromUtf8(member), {schlüssel}).asArray();
}

// Walks the structure rows the way programs do, from procedure to message type, variant, segment
// and field. References between rows are numbers, so many checks fetch a second row by a number
// found in the first. Lists inside a row count from 1, the row's own elements from 0.
TEST_P(Katalog, StrukturZeilenDerProgramme)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    EXPECT_EQ(zeile(s, "dbGesetzesVorlage", Variant("§301 Abs 1 SGB V")).at(0), Variant(1));
    for (const char* name : {"§302 SGB V", "§105 SGB XI", "§105 SGB XI XML", "PKV 301", "§301 Abs 4 SGB V XML"})
        EXPECT_EQ(zeile(s, "dbGesetzesVorlage", Variant(name)).at(1), Variant(QString::fromUtf8(name)));

    // A message type by procedure + "." + short type; element 7 its variants.
    const SafeArray feh = zeile(s, "dbNachrichtenTyp", Variant("§301 Abs 4 SGB V XML.FEH"));
    // Three carriers with twelve versions each give 3 * 12 = 36 entries. The entries are numbers
    // of variants; the first leads to FEH_KV11, so the order of the list is checked too.
    const SafeArray varianten = feh.at(7).asArray();
    // KV, RV and MV, versions 0 to 11.
    ASSERT_EQ(varianten.upperBound(), 36);
    const SafeArray variante = zeile(s, "dbNachrichtenTypVariante", varianten.at(1));
    EXPECT_EQ(variante.at(1), Variant(QStringLiteral("FEH_KV11")));
    // The rehabilitation variants: description, XML and business-case version.
    const SafeArray entRv = zeile(s, "dbNachrichtenTypVariante", Variant("ENT_RV5"));
    EXPECT_EQ(entRv.at(5), Variant(QStringLiteral("Entlassung")));
    EXPECT_EQ(entRv.at(9), Variant(QStringLiteral("2.5.0")));
    EXPECT_EQ(entRv.at(11), Variant(QStringLiteral("1.5")));
    // Element 2 of a variant is the number of its procedure, compared here with the number in the
    // procedure's own row instead of a fixed value.
    EXPECT_EQ(variante.at(2), zeile(s, "dbGesetzesVorlage", Variant("§301 Abs 4 SGB V XML")).at(0));
    EXPECT_EQ(variante.at(15), Variant(QStringLiteral("FEH")));
    const SafeArray slga = zeile(s, "dbNachrichtenTypVariante", Variant("SLGA21"));
    EXPECT_EQ(slga.at(5), Variant(QStringLiteral("Gesamtaufstellung 21")));
    EXPECT_EQ(slga.at(9), Variant(QStringLiteral("21")));

    // Elements 15, 9, 10 and 11: the message identifier of UNH (type, version, release, agency);
    // a variant without a version text is its procedure's first format.
    const struct
    {
        const char* variante;
        // The expected four parts in the order type, version, release, agency, which is the order
        // the loop collects them in.
        QStringList kennung;
    } kennungen[] = {{"AUFN", {"AUFN", "01", "000", "00"}},
        {"ZAHL16", {"ZAHL", "16", "000", "00"}},
        {"PAUF", {"PAUF", "01", "000", "00"}},
        {"SLGA21", {"SLGA", "21", "0", "0"}},
        {"SLGA-R05", {"SLGA", "05", "0", "0"}},
        {"PLAA", {"PLAA", "01", "0", "0"}},
        {"ENT_RV5", {"ENT", "2.5.0", "2.5.0", "1.5"}}};
    for (const auto& k : kennungen) {
        const SafeArray z = zeile(s, "dbNachrichtenTypVariante", Variant(k.variante));
        // toText() brings the elements to one type, and comparing whole lists shows all four parts
        // when one of them differs.
        EXPECT_EQ(QStringList({toText(z.at(15)), toText(z.at(9)), toText(z.at(10)), toText(z.at(11))}), k.kennung)
            << k.variante;
    }
    // Every variant of the procedures exchanged as EDIFACT interchanges names all four.
    const StrukturKatalog& katalog = StrukturKatalog::instanz();
    // Short names of the procedures to check; variants of other procedures are skipped and may
    // leave the parts empty.
    const QStringList edifactVerfahren {
        "301", "PKV301", "3014", "3014XML", "3013", "302", "300", "105", "295", "115F", "ASV"};
    for (const KatalogNachrichtenVariante& v : katalog.nachrichtenVarianten()) {
        // Numbers in the catalogue start at 1 and serve as positions, so the type with number 1
        // lies at index 0. This holds only while the numbers have no gaps; the build-time check
        // refuses one, as the case "Lücke" below shows for the procedures.
        const KatalogNachrichtenTyp& t = katalog.nachrichtenTypen()[size_t(v.nachrichtenTyp - 1)];
        if (!edifactVerfahren.contains(katalog.gesetzesVorlagen()[size_t(t.gesetzesVorlage - 1)].kurzname))
            continue;
        EXPECT_FALSE(v.kennungVersion.isEmpty() || v.kennungFreigabe.isEmpty() || v.kennungOrganisation.isEmpty())
            << v.name.toStdString();
    }

    // A segment-type variant per builder key: its table, and its fields through the assignments.
    const SafeArray fkt = zeile(s, "dbSegmentTypVariante", Variant("FKT"));
    EXPECT_EQ(fkt.at(3), Variant(QStringLiteral("SegmentFunktion")));
    EXPECT_EQ(fkt.at(4), Variant(QStringLiteral("Funktion")));
    // Element 2 of the variant leads to its segment type, whose name is the procedure, a dot and
    // the tag.
    EXPECT_EQ(zeile(s, "dbSegmentTyp", fkt.at(2)).at(1), Variant(QStringLiteral("§301 Abs 1 SGB V.FKT")));
    EXPECT_EQ(
        zeile(s, "dbSegmentTyp", Variant("§301 Abs 1 SGB V.FKT")).at(3), Variant(QStringLiteral("SegmentFunktion")));
    EXPECT_EQ(zeile(s, "dbSegmentTyp", Variant("§301 Abs 1 SGB V.FKT")).at(7), Variant(1));
    const SafeArray felder = fkt.at(5).asArray();
    ASSERT_EQ(felder.upperBound(), 4); // elements 2 to 5 of the six
    // The list starts with element 2 of the segment, so its entry 3 is element 4, the position the
    // next line expects. The entry is only the number of an assignment; element 3 of that
    // assignment leads on to the field type with the column name and the label.
    const SafeArray absender = zeile(s, "dbSegmentFeldTypZuordnung", felder.at(3));
    EXPECT_EQ(absender.at(2), Variant(4));
    EXPECT_EQ(absender.at(4), Variant(9));
    EXPECT_EQ(absender.at(5), Variant(9));
    EXPECT_EQ(absender.at(6), Variant(QStringLiteral("M")));
    const SafeArray feldTyp = zeile(s, "dbSegmentFeldTyp", absender.at(3));
    EXPECT_EQ(feldTyp.at(2), Variant(QStringLiteral("AbsenderIK")));
    EXPECT_EQ(feldTyp.at(3), Variant(QStringLiteral("IK des Absenders")));
    EXPECT_EQ(feldTyp.at(7), Variant(1));

    // Keys whose letters differ from the tag, and a field without a name of its own.
    const SafeArray fcbd = zeile(s, "dbSegmentTypVariante", Variant("4FCBD"));
    // The key is 4FCBD but the tag in element 8 is FCA, and the segment type is named by the tag.
    // A tag must therefore be read from the row and not cut out of the key.
    EXPECT_EQ(fcbd.at(8), Variant(QStringLiteral("FCA")));
    EXPECT_EQ(zeile(s, "dbSegmentTyp", fcbd.at(2)).at(1), Variant(QStringLiteral("§301 Abs 4 SGB V.FCA")));
    const SafeArray fkt5 = zeile(s, "dbSegmentTypVariante", Variant("6FKT5"));
    EXPECT_EQ(fkt5.at(7), Variant(13));
    // Entry 2 of the list is the third element of the segment when counting starts at element 2,
    // which agrees with the column name Feld03 that the nameless field gets.
    const SafeArray zweiteZuordnung = zeile(s, "dbSegmentFeldTypZuordnung", fkt5.at(5).asArray().at(2));
    EXPECT_EQ(zeile(s, "dbSegmentFeldTyp", zweiteZuordnung.at(3)).at(2), Variant(QStringLiteral("Feld03")));
    EXPECT_EQ(zeile(s, "dbSegmentTypVariante", Variant("6FKT5")).at(3), Variant(QStringLiteral("SegmentFunktion302")));

    // The admission number is element 8 of every INV layout of the hospital procedure.
    for (const char* inv : {"INV", "INV07", "INV11", "INV12"}) {
        // The list starts at element 2, so entry 7 is element 8. The nested calls below go from
        // that assignment to its field type and compare the column name, which must be the same in
        // all four layouts.
        const SafeArray z = zeile(s, "dbSegmentTypVariante", Variant(inv)).at(5).asArray();
        EXPECT_EQ(zeile(s, "dbSegmentFeldTyp", zeile(s, "dbSegmentFeldTypZuordnung", z.at(7)).at(3)).at(2),
            Variant(QStringLiteral("KHVersichertenKennzeichen")))
            << inv;
    }

    // Dispatch-unit types by the names the programs look up: 3 the file table, 4 the display name,
    // 5 the procedure; the procedure lists them in its element 3.
    const SafeArray kh = zeile(s, "dbVersandEinheitsTyp", Variant("DateiKH-301-1"));
    EXPECT_EQ(kh.at(3), Variant(QStringLiteral("DateiInhausPartner")));
    EXPECT_EQ(kh.at(4), Variant(QStringLiteral("Datei an Inhauspartner")));
    EXPECT_EQ(kh.at(5), Variant(1));
    // Compared with the number in the procedure's row, so the check stands even if the procedures
    // are numbered anew.
    EXPECT_EQ(zeile(s, "dbVersandEinheitsTyp", Variant("DateiKK-PKV")).at(5),
        zeile(s, "dbGesetzesVorlage", Variant("PKV 301")).at(0));
    const SafeArray gv = zeile(s, "dbGesetzesVorlage", Variant("§301 Abs 1 SGB V"));
    EXPECT_EQ(gv.at(2), Variant(QStringLiteral("Datenaustausch Krankenhaus - Krankenkasse")));
    // Only the presence of the type in the procedure's list matters, not its place there.
    bool gelistet = false;
    for (const Variant& v : gv.at(3).asArray())
        gelistet = gelistet || v == kh.at(0);
    EXPECT_TRUE(gelistet);
    EXPECT_EQ(zeile(s, "dbNachrichtenTyp", Variant("§301 Abs 1 SGB V.AUFN")).at(6), Variant(1));

    // The §115f types as the dialogs route them.
    for (const char* name : {"115FRE", "115FEH"})
        EXPECT_EQ(zeile(s, "dbNachrichtenTypVariante", Variant(name)).at(15), Variant(QString::fromUtf8(name)));
    // With the key *ALL* the member returns the whole list. As it counts from 1, its upper bound
    // equals the number of variants in the catalogue.
    EXPECT_EQ(callMethod(s, QStringLiteral("dbSegmentTypVariante"), {Variant("*ALL*")}).asArray().upperBound(),
        qint32(StrukturKatalog::instanz().segmentVarianten().size()));
}

// A database filled from another state of the catalogue must stop the start of the server, since
// its structure rows would not match the catalogue in the program.
TEST_P(Katalog, DatenbankEinesAnderenKatalogstandsWirdAbgewiesen)
{
    // The options are copied before the server ends, because the instance they come from is gone
    // when starten() needs them. The update also has to come before beenden(), as it uses the
    // server's own connection.
    const ServerOptionen optionen = Server::instanz().optionen();
    Server::instanz().db().ausführen(QStringLiteral("UPDATE \"Strukturkatalog\" SET \"Stand\" = 'alt'"));
    Server::beenden();
    try {
        Server::starten(optionen);
        ADD_FAILURE() << "die Datenbank wurde geöffnet";
    } catch (const AutomationError& e) {
        // The text must name the catalogue, so that a start that fails for some other reason does
        // not pass.
        EXPECT_TRUE(e.description().contains(QStringLiteral("Strukturkatalog"))) << e.description().toStdString();
    }
    // A refused start must not leave a half-started server behind.
    EXPECT_FALSE(Server::läuft());
}

// Checks that the tables named by the catalogue exist in the schema with their columns, can be
// used in conditions, and refuse AddNew even for ADMIN.
TEST_P(Katalog, SegmentTabellenAusDemKatalog)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const Klasse* funktion = Schema::instance().tabelle(QStringLiteral("SegmentFunktion"));
    ASSERT_TRUE(funktion);
    // The list mixes columns that belong to the table itself, such as Nachricht, with fields of
    // the FKT segment, such as AbsenderIK. A field may not take the name of a fixed column; the
    // case "FesteSpalte" below covers that.
    for (const char* name :
        {"Nummer", "Nachricht", "Position", "SegmentTypVariante", "AbsenderIK", "EmpfängerIK", "LaufendeNummer"})
        EXPECT_TRUE(funktion->spalte(QString::fromUtf8(name))) << name;
    // Each table holds the union of its variants' fields.
    const auto& k = StrukturKatalog::instanz();
    // Variants may share a table, so a table can have more columns than one variant has fields.
    // The loop therefore asks only that each field has its column, not that each column belongs to
    // the variant.
    for (const KatalogSegmentVariante& v : k.segmentVarianten()) {
        const Klasse* tabelle = Schema::instance().tabelle(v.tabelle);
        ASSERT_TRUE(tabelle) << v.tabelle.toStdString();
        EXPECT_TRUE(tabelle->segmentTabelle);
        for (const KatalogFeld& f : v.felder)
            EXPECT_TRUE(tabelle->spalte(f.spalte)) << v.schlüssel.toStdString() << " " << f.spalte.toStdString();
    }

    // Conditions reach them like any other table; the generic members do not write them.
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    // No message meets the condition, so an empty value is the right answer. What counts is that
    // the subquery on a segment table, tied to the outer row by Nachricht.Nummer, is accepted and
    // runs.
    const Variant leer = callMethod(n,
        QStringLiteral("FeldLesen"),
        {Variant("Nummer"),
            Variant("WHERE EXISTS (SELECT * FROM SegmentFunktion WHERE SegmentFunktion.Nachricht = Nachricht.Nummer "
                    "AND SegmentFunktion.AbsenderIK = '260100013')")});
    EXPECT_TRUE(leer.isEmpty());
    const ObjectRef f = objekt(s, QStringLiteral("SegmentFunktion"));
    EXPECT_THROW(callMethod(f, QStringLiteral("AddNew")), AutomationError);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, Katalog, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

/// The build-time check on a copy of the catalogue with one line changed.
struct Kaputt
{
    // Becomes the name of the test case, after the replacement done where the suite is
    // instantiated.
    const char* name;
    // Name of the catalogue file to change, without a folder, as it is looked up in the temporary
    // copy.
    const char* datei;
    const char* alt; ///< a line of the file (without its line end)
    const char* neu; ///< what replaces it
    const char* meldung; ///< part of the error text
};

// Derives straight from the GoogleTest base and not from the server fixture: these cases need no
// server or database, only the check script.
class KatalogPrüfung : public ::testing::TestWithParam<Kaputt>
{
};

// Runs the check script on the catalogue in the given folder and returns its exit code as text;
// what it wrote to standard error goes to *fehler. The generated source lands in the same folder,
// so it disappears with the temporary directory and the real catalogue folder stays untouched.
QString prüfen(const QString& ordner, QString* fehler)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
        {QStringLiteral(TESSARO_KATALOG_ORDNER "/katalog_pruefen.py"),
            ordner,
            QStringLiteral(TESSARO_SEGMENT_LAYOUTS),
            ordner + QStringLiteral("/aus.cpp")});
    // Waits up to 60,000 ms. The exit code and the complete error text are to be had only after
    // the process has ended.
    p.waitForFinished(60000);
    *fehler = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return QString::number(p.exitCode());
}

// Changes exactly one line in a copy of the catalogue and expects the script to fail with the
// file, the line and the reason.
TEST_P(KatalogPrüfung, SchlechteZeileHältDenBauAn)
{
    const Kaputt& k = GetParam();
    QTemporaryDir ordner;
    // Copies only the tables. The script and the segment layouts are still taken from their
    // original places, so the changed line is the only difference from a real run.
    for (const QString& datei : QDir(QStringLiteral(TESSARO_KATALOG_ORDNER)).entryList({QStringLiteral("*.tsv")}))
        ASSERT_TRUE(QFile::copy(QStringLiteral(TESSARO_KATALOG_ORDNER "/") + datei, ordner.filePath(datei)));
    QString fehler;
    // The unchanged copy has to pass first; otherwise the failure further down could have a cause
    // other than the changed line.
    ASSERT_EQ(prüfen(ordner.path(), &fehler), QStringLiteral("0")) << fehler.toStdString();

    QFile f(ordner.filePath(QString::fromUtf8(k.datei)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    // indexOf() compares whole lines, tabs included, so alt has to match a line completely. When
    // such a line of the catalogue is edited, the case has to be edited with it.
    const qsizetype i = zeilen.indexOf(QString::fromUtf8(k.alt));
    // Without this stop a line that is not found would give the index -1 and the assignment below
    // would write outside the list.
    ASSERT_GE(i, 0) << k.alt;
    zeilen[i] = QString::fromUtf8(k.neu);
    // The new text can be shorter than the old, as when "FKT\tFKT\t6" becomes "FKT\tFKT";
    // truncating keeps no remains of the old end.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Splitting at line ends left an empty last entry if the file ended with one, so joining
    // restores the file exactly apart from the changed line.
    f.write(zeilen.join(QLatin1Char('\n')).toUtf8());
    f.close();

    EXPECT_EQ(prüfen(ordner.path(), &fehler), QStringLiteral("1"));
    const QString ort
        = ordner.filePath(QString::fromUtf8(k.datei)) + QLatin1Char(':') + QString::number(i + 1) + QLatin1Char(':');
    EXPECT_TRUE(fehler.startsWith(ort)) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QString::fromUtf8(k.meldung))) << fehler.toStdString();
}

// Each case breaks one rule and leaves the rest of its line valid, so the expected text can come
// from that rule alone. For example, "PositionZuWeit" moves the CUX field from element 2 to 3,
// past the segment's end, and "Lücke" turns number 2 into 5, so that the script misses number 2.
INSTANTIATE_TEST_SUITE_P(Zeilen,
    KatalogPrüfung,
    ::testing::Values(
        Kaputt {"Elementzahl", "segmenttypvarianten.tsv", "FKT\tFKT\t6", "FKT\tFKT\t7", "the builder has"},
        Kaputt {"FeldFehlt", "segmenttypvarianten.tsv", "FKT\tFKT\t6", "FKT\tFKT", "fields expected"},
        Kaputt {"UnbekannterTyp",
            "segmentfelder.tsv",
            "§301 Abs 1 SGB V.CUX\t2\tWährungskennzeichen\tWährungskennzeichen\tan\t0\t3\tK",
            "§301 Abs 1 SGB V.XYZ\t2\tWährungskennzeichen\tWährungskennzeichen\tan\t0\t3\tK",
            "has no variant"},
        Kaputt {"PositionZuWeit",
            "segmentfelder.tsv",
            "§301 Abs 1 SGB V.CUX\t2\tWährungskennzeichen\tWährungskennzeichen\tan\t0\t3\tK",
            "§301 Abs 1 SGB V.CUX\t3\tWährungskennzeichen\tWährungskennzeichen\tan\t0\t3\tK",
            "beyond the last element"},
        Kaputt {"FesteSpalte",
            "segmentfelder.tsv",
            "§301 Abs 1 SGB V.CUX\t2\tWährungskennzeichen\tWährungskennzeichen\tan\t0\t3\tK",
            "§301 Abs 1 SGB V.CUX\t2\tNachricht\tWährungskennzeichen\tan\t0\t3\tK",
            "no free column name"},
        Kaputt {"Richtung",
            "nachrichtentypvarianten.tsv",
            "1\tAUFN\t1\tAufnahme\t\tKHKK",
            "1\tAUFN\t1\tAufnahme\t\tKH",
            "Richtung"},
        Kaputt {"DoppelterName",
            "nachrichtentypvarianten.tsv",
            "2\tVERL\t2\tVerlängerung\t\tKHKK",
            "2\tAUFN\t2\tVerlängerung\t\tKHKK",
            "appears twice"},
        Kaputt {"Lücke",
            "gesetzesvorlagen.tsv",
            "2\t§302 SGB V\t302\t6\tSonstige Leistungserbringer",
            "5\t§302 SGB V\t302\t6\tSonstige Leistungserbringer",
            "Nummer 2 expected"},
        Kaputt {
            "KennungOhneVerfahren", "nachrichtenkennungen.tsv", "301\t01\t000\t00", "999\t01\t000\t00", "no Kurzname"},
        Kaputt {
            "OrganisationZuLang", "nachrichtenkennungen.tsv", "301\t01\t000\t00", "301\t01\t000\t000", "Organisation"},
        Kaputt {"Verweis",
            "nachrichtentypen.tsv",
            "1\t1\tAUFN\tAufnahmesatz",
            "1\t99\tAUFN\tAufnahmesatz",
            "not in gesetzesvorlagen"}),
    [](const auto& info) {
        // GoogleTest allows only ASCII letters, digits and underscores in these names, so "Lücke"
        // becomes "Luecke". Only the small ü is replaced; a new case with another umlaut in its
        // name needs its own replacement here.
        QString n = QString::fromUtf8(info.param.name);
        n.replace(QStringLiteral("ü"), QStringLiteral("ue"));
        return n.toStdString();
    });

} // namespace
