// SPDX-License-Identifier: GPL-3.0-or-later
// Record sets and writes through the generic members, for every declared class, and the members
// of the classes that have their own.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/serialization.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"
#include "platform/server/tabellen_objekt.h"
#include "server_fixture.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

// Takes its parameter as a pair, the backend first and the class name second, so that one test
// body runs once for each combination listed in the instantiation below.
class JedeKlasse : public servertest::ServerBasis, public ::testing::WithParamInterface<std::tuple<Backend, QString>>
{
protected:
    // The parameter is a tuple here, not a bare backend, so the part that chooses the database has
    // to be picked out of it.
    Backend backend() const override { return std::get<0>(GetParam()); }
};

// GoogleTest calls this while it registers the tests, before any fixture exists, so it may use the
// schema but no server or session. A newly declared class is tested without a change here, unless
// it is marked intern or segmentTabelle.
std::vector<QString> klassenNamen()
{
    std::vector<QString> namen;
    for (const Klasse& k : Schema::instance().klassen())
        if (!k.intern && !k.segmentTabelle)
            namen.push_back(k.name);
    return namen;
}

using Generisch = servertest::ServerTest;

} // namespace

TEST_P(JedeKlasse, AnlegenLesenÄndernLöschen)
{
    const Klasse* k = Schema::instance().klasse(std::get<1>(GetParam()));
    ASSERT_TRUE(k);
    const Spalte* feld = nullptr;
    // Takes the first column that is not marked geschützt and holds a String or a Long. A class
    // without such a column fails the test instead of being passed over, so each class listed by
    // klassenNamen needs one.
    for (const Spalte& s : k->spalten)
        if (!s.geschützt && (s.typ == Spaltentyp::String || s.typ == Spaltentyp::Long)) {
            feld = &s;
            break;
        }
    ASSERT_TRUE(feld) << "kein Text- oder Zahlenfeld";
    // Two different values of the column's own type are written in turn, so each step can be told
    // from the one before: a Long column goes 4711, 815, 4711. The texts carry ü, ß and ä to take
    // non-ASCII letters through the database as well.
    const Variant wert = feld->typ == Spaltentyp::String ? Variant(QStringLiteral("Prüfwert ß")) : Variant(4711);
    const Variant anders = feld->typ == Spaltentyp::String ? Variant(QStringLiteral("Geändert")) : Variant(815);

    const ObjectRef session = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = objekt(session, k->name);
    callMethod(o, QStringLiteral("AddNew"));
    // Read before Update, so AddNew must already have given the record its number. Every later
    // step finds the record by it.
    const qint32 nummer = getProperty(o, QStringLiteral("Nummer")).asLong();
    EXPECT_GT(nummer, 0);
    letProperty(o, feld->name, wert);
    callMethod(o, QStringLiteral("Update"));
    // FeldLesen is given its condition with the leading WHERE, while OpenRecordSet below gets the
    // bare comparison: for record 12, "WHERE Nummer = 12" against "Nummer = 12".
    const QString bedingung = QStringLiteral("WHERE Nummer = ") + QString::number(nummer);
    EXPECT_EQ(callMethod(o, QStringLiteral("FeldLesen"), {Variant(feld->name), Variant(bedingung)}), wert);

    callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
    ASSERT_EQ(getProperty(o, QStringLiteral("EOF")), Variant(false));
    callMethod(o, QStringLiteral("Edit"));
    // Writes through the indexed property Feld, where the new record above was written through the
    // property with the column's own name. Both ways have to reach the same column.
    letProperty(o, QStringLiteral("Feld"), anders, {Variant(feld->name)});
    callMethod(o, QStringLiteral("Update"));
    // Checked twice: here through the record set that is still open after Update, and after
    // CloseRecordSet by a read of its own.
    EXPECT_EQ(getProperty(o, QStringLiteral("Feld"), {Variant(feld->name)}), anders);
    callMethod(o, QStringLiteral("CloseRecordSet"));
    EXPECT_EQ(callMethod(o, QStringLiteral("FeldLesen"), {Variant(feld->name), Variant(bedingung)}), anders);

    // The fields come in one flat array: index 0 is a placeholder, then name and value alternate
    // from index 1. The record set is closed by now, so the number passed first is what selects
    // the record.
    callMethod(o,
        QStringLiteral("FelderUpdaten"),
        {Variant(int(nummer)), Variant(SafeArray::of({Variant::missing(), Variant(feld->name), wert}))});
    EXPECT_EQ(callMethod(o, QStringLiteral("FeldLesen"), {Variant(feld->name), Variant(bedingung)}), wert);

    // With no record set open, the named argument Nummer says what to delete. Afterwards FeldLesen
    // has to answer Empty for the missing record, not raise an error.
    Args löschen;
    löschen.name(QStringLiteral("Nummer"), Variant(int(nummer)));
    invoke(o, QStringLiteral("Delete"), InvokeKind::Method, löschen);
    EXPECT_TRUE(callMethod(o, QStringLiteral("FeldLesen"), {Variant(feld->name), Variant(bedingung)}).isEmpty());
}

/// A client's request on SQLite gets RecordSetLesen's rows written straight into the wire form:
/// read back, they are the rows read in process, every value of every column with its subtype.
/// A call made inside another call of the request answers values, as its caller reads them.
TEST_P(JedeKlasse, RecordSetLesenFürEinenClientGleichtDemImProzess)
{
    const Klasse* k = Schema::instance().klasse(std::get<1>(GetParam()));
    ASSERT_TRUE(k);
    // A list of fields starts at index 1 and has a missing value at index 0. Columns marked
    // geschützt are not asked for.
    std::vector<Variant> namen {Variant::missing()};
    for (const Spalte& s : k->spalten)
        if (!s.geschützt)
            namen.emplace_back(s.name);
    const Variant felder = SafeArray::of(std::move(namen));
    const ObjectRef session = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = objekt(session, k->name);
    // The class's demo rows, of every column.
    const auto lesen = [&] { return callMethod(o, QStringLiteral("RecordSetLesen"), {felder, Variant(QString())}); };
    // The reference answer has to be read before the block below opens its request, because inside
    // it the same call may answer in another form.
    const Variant imProzess = lesen();
    ASSERT_TRUE(imProzess.isArray());
    Variant fürDenClient, verschachtelt;
    {
        // The request lasts as long as this object, that is until the closing brace. The
        // comparisons come after it and so run in process again.
        const Datenbank::AnfrageVonAußen anfrage;
        fürDenClient = lesen();
        // Must stand after the first read: from here on a call counts as made inside another one,
        // and lesen has to answer plain values although the client's request is still open.
        const Datenbank::FristBereich äußererAufruf(0);
        verschachtelt = lesen();
    }
    EXPECT_EQ(verschachtelt, imProzess);
    // kodiert stays null unless the answer is an object of type EncodedValue. The comparison below
    // then decodes the bytes or takes the answer as it is, so it holds for either form.
    const auto* kodiert
        = fürDenClient.isObject() ? dynamic_cast<const EncodedValue*>(fürDenClient.asObject().get()) : nullptr;
    EXPECT_EQ(kodiert ? deserialize(kodiert->bytes()) : fürDenClient, imProzess);
    // The encoded form is demanded on SQLite for this one class. Other classes may answer there in
    // either form as long as the values agree, while on PostgreSQL the answer must be plain.
    if (backend() == Backend::SQLite && k->name == QLatin1String("Krankenhaus")) {
        EXPECT_TRUE(kodiert);
    }
    if (backend() == Backend::PostgreSQL) {
        EXPECT_FALSE(kodiert);
    }
}

INSTANTIATE_TEST_SUITE_P(Klassen,
    JedeKlasse,
    ::testing::Combine(::testing::Values(Backend::SQLite, Backend::PostgreSQL), ::testing::ValuesIn(klassenNamen())),
    [](const auto& info) {
        // GoogleTest wants test names of ASCII letters, digits and underscores. Only ü is
        // replaced, so a class name with another umlaut or ß needs a replacement of its own. The
        // prefix keeps the names distinct, since each class appears once per backend, as in
        // SQLite_Krankenhaus.
        QString name = std::get<1>(info.param);
        name.replace(QStringLiteral("ü"), QStringLiteral("ue"));
        return std::string(std::get<0>(info.param) == Backend::SQLite ? "SQLite_" : "PostgreSQL_") + name.toStdString();
    });

TEST_P(Generisch, FormenDerLeseAntworten)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = objekt(s, QStringLiteral("Krankenhaus"));
    const Variant felder = SafeArray::of({Variant::missing(), Variant("IK"), Variant("Name")});
    // The answer has the shape of the field list: two names at 1 and 2 give two values at 1 and 2.
    // A single name passed without an array, as below, still gives an array with its value at
    // index 1.
    const SafeArray eine
        = callMethod(o, QStringLiteral("FelderLesen"), {felder, Variant("WHERE Nummer = 2")}).asArray();
    ASSERT_EQ(eine.upperBound(), 2);
    EXPECT_EQ(eine.at(1), Variant(QStringLiteral("260100024")));
    EXPECT_EQ(
        callMethod(o, QStringLiteral("FelderLesen"), {Variant("IK"), Variant("WHERE Nummer = 2")}).asArray().at(1),
        Variant(QStringLiteral("260100024")));
    // When no record matches, FelderLesen and RecordSetLesen both answer an array with upper bound
    // 0, so a loop from 1 to the upper bound simply does not run. FeldLesen, which has no array to
    // answer, gives Empty.
    EXPECT_EQ(
        callMethod(o, QStringLiteral("FelderLesen"), {felder, Variant("WHERE Nummer = 99")}).asArray().upperBound(), 0);
    EXPECT_EQ(
        callMethod(o, QStringLiteral("RecordSetLesen"), {felder, Variant("WHERE Nummer = 99")}).asArray().upperBound(),
        0);
    EXPECT_TRUE(callMethod(o, QStringLiteral("FeldLesen"), {Variant("IK"), Variant("WHERE Nummer = 99")}).isEmpty());
    // FeldLesen takes an expression in place of a column name, and a Boolean column can stand
    // alone as the condition.
    EXPECT_EQ(
        callMethod(o, QStringLiteral("FeldLesen"), {Variant("Count(Nummer)"), Variant("WHERE Aktiv")}), Variant(2));
}

/// A read asked again answers the rows as they are then: with the values of its own condition
/// (the statement is kept and run again with them) and with what another connection wrote between.
TEST_P(Generisch, RecordSetLesenGibtBeiJederAbfrageDenStandDerDatenbank)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = objekt(s, QStringLiteral("Krankenhaus"));
    const Variant felder = SafeArray::of({Variant::missing(), Variant("Nummer"), Variant("Name")});
    // Rows and the fields within a row both count from 1, so at(1) is the only row and at(2) is
    // Name, the second field asked for. Anything but exactly one row gives Empty, which fails the
    // comparisons below.
    const auto name = [&](int nummer) {
        const Variant zeilen = callMethod(o,
            QStringLiteral("RecordSetLesen"),
            {felder, Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))});
        const SafeArray& z = zeilen.asArray();
        return z.upperBound() == 1 ? z.at(1).asArray().at(2) : Variant();
    };
    // The two reads differ only in the number within the condition. Had the second been answered
    // with the values of the first, both names would be equal.
    const Variant erster = name(1);
    const Variant zweiter = name(2);
    EXPECT_EQ(erster, Variant(QStringLiteral("Klinikum Musterstadt")));
    EXPECT_TRUE(zweiter.isString() && zweiter != erster) << toText(zweiter).toStdString();
    // Another session renames the first on a connection of its own (a worker thread's).
    std::thread([this] {
        // The login happens inside the thread so that this session works there. The thread is
        // joined at once, so the write has finished before the reads below begin.
        const ObjectRef sitzung = anmelden(QStringLiteral("ADMIN"));
        const ObjectRef andere = objekt(sitzung, QStringLiteral("Krankenhaus"));
        callMethod(andere,
            QStringLiteral("FelderUpdaten"),
            {Variant(1), Variant(SafeArray::of({Variant::missing(), Variant("Name"), Variant("Umbenannt")}))});
    }).join();
    // Record 1 has to show the new name on a session that had already read the old one, and record
    // 2 must be untouched.
    EXPECT_EQ(name(1), Variant(QStringLiteral("Umbenannt")));
    EXPECT_EQ(name(2), zweiter);
}

TEST_P(Generisch, AuswahlListeKriterienUndExport)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = objekt(s, QStringLiteral("Krankenhaus"));
    // The empty condition selects both demo records. With IK as the second argument the record
    // with the smaller IK, 260100013, comes first and is the current one, which the checks on
    // Liste, ObjektEintrag and Export rely on.
    callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(""), Variant("IK"), Variant(true)});
    EXPECT_EQ(getProperty(o, QStringLiteral("RowCount")), Variant(2));
    const SafeArray liste = getProperty(o, QStringLiteral("Liste")).asArray();
    ASSERT_EQ(liste.upperBound(), 2);
    // The list counts its entries from 1, but within an entry the number is at 0 and the display
    // text at 1. The text joins IK and Name with a semicolon and a space.
    EXPECT_EQ(liste.at(1).asArray().at(0), Variant(1));
    EXPECT_EQ(liste.at(1).asArray().at(1), Variant(QStringLiteral("260100013; Klinikum Musterstadt")));
    EXPECT_EQ(
        getProperty(o, QStringLiteral("ObjektEintrag")), Variant(QStringLiteral("260100013; Klinikum Musterstadt")));
    // One text per field in the form name=value, starting at index 1. The indexes 1 and 3 tie this
    // test to the order of the class's columns: a column put in before Name would move it.
    const SafeArray export_ = callMethod(o, QStringLiteral("Export")).asArray();
    EXPECT_EQ(export_.at(1), Variant(QStringLiteral("Nummer=1")));
    EXPECT_EQ(export_.at(3), Variant(QStringLiteral("Name=Klinikum Musterstadt")));
    // This array counts from 0 and is turned on its side: the outer index chooses the kind of
    // detail, the inner one the field. So (0)(0) is the name of the first field and (1)(0) its
    // type.
    const SafeArray kriterien = getProperty(o, QStringLiteral("ObjektKriterien")).asArray();
    ASSERT_EQ(kriterien.upperBound(), 3);
    EXPECT_EQ(kriterien.at(0).asArray().at(0), Variant(QStringLiteral("IK")));
    EXPECT_EQ(kriterien.at(1).asArray().at(0), Variant(QStringLiteral("String")));
}

TEST_P(Generisch, KlassenMitEigenenMembern)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    // Texte: a new text gets its number.
    const ObjectRef texte = objekt(s, QStringLiteral("Texte"));
    // The number returns through argument 0, which is why it is marked by reference: 0 goes in,
    // and the number of the new text comes out.
    Args schreiben {Variant(0), Variant("Erste Zeile")};
    schreiben.markByRef(0);
    invoke(texte, QStringLiteral("TextSchreiben"), InvokeKind::Method, schreiben);
    const Variant nr = schreiben.positional[0];
    EXPECT_GT(nr.asLong(), 0);
    EXPECT_EQ(callMethod(texte, QStringLiteral("TextLesen"), {nr}), Variant(QStringLiteral("Erste Zeile")));

    // SchluesselVerzeichnis: the named arguments come back filled.
    const ObjectRef sv = objekt(s, QStringLiteral("SchluesselVerzeichnis"));
    callMethod(sv, QStringLiteral("OpenRecordSet"), {Variant("Kennung = 'Geschlecht'")});
    Args lesen;
    lesen.name(QStringLiteral("nSchlüsselLänge"), Variant(0), true)
        .name(QStringLiteral("vSchlüsselWerte"), Variant(0), true);
    invoke(sv, QStringLiteral("SchlüsselVerzeichnisLesen"), InvokeKind::Method, lesen);
    // Results are read by the order in which the names were added above: 0 is nSchlüsselLänge, 1
    // is vSchlüsselWerte. Swapping the two calls of name would swap the checks.
    EXPECT_EQ(lesen.named[0].value, Variant(1));
    EXPECT_EQ(lesen.named[1].value.asArray().upperBound(), 3);

    // Auftrag: written with named fields, deleted by number without a record set.
    const ObjectRef auftrag = objekt(s, QStringLiteral("Auftrag"));
    Args a;
    // Only Nummer goes by reference: it is 0 on the way in and holds the number of the new order
    // afterwards.
    a.name(QStringLiteral("Nummer"), Variant(0), true)
        .name(QStringLiteral("Service"), Variant(1))
        .name(QStringLiteral("Status"), Variant("W"));
    invoke(auftrag, QStringLiteral("AuftragSchreiben"), InvokeKind::Method, a);
    const Variant auftragNr = a.named[0].value;
    EXPECT_EQ(callMethod(auftrag,
                  QStringLiteral("FeldLesen"),
                  {Variant("Status"), Variant(QStringLiteral("WHERE Nummer = ") + toText(auftragNr))}),
        Variant(QStringLiteral("W")));

    // Order parameters: a condition, "BEN:" + login or a sending group's IK is stored as given; a text outside the
    // condition language is refused and nothing is stored.
    auto parameter = [](const char* bedingung) {
        // The bounds run from -2 to 4, with the condition at index 4 and index 3 left unset. The
        // whole is then put at index 1 of an outer array whose index 0 is Null.
        SafeArray p(-2, 4);
        p(-2) = Variant("");
        p(-1) = Variant("0");
        p(0) = Variant::null();
        p(1) = Variant("");
        p(2) = Variant("101000015");
        p(4) = Variant(QString::fromUtf8(bedingung));
        return Variant(SafeArray::of({Variant::null(), Variant(p)}));
    };
    for (const char* gut : {"BEN:ADMIN", "KrankenkassenIK = '101000015'", "260000017"}) {
        Args b;
        b.name(QStringLiteral("Nummer"), Variant(0), true).name(QStringLiteral("Parameter"), parameter(gut));
        invoke(auftrag, QStringLiteral("AuftragSchreiben"), InvokeKind::Method, b);
        // The stored value is compared as a whole with a freshly built one, so the nesting, the
        // negative indexes and the unset element have to survive the trip through the database,
        // not just the condition text.
        const Variant gespeichert = callMethod(auftrag,
            QStringLiteral("FeldLesen"),
            {Variant("Parameter"), Variant(QStringLiteral("WHERE Nummer = ") + toText(b.named[0].value))});
        EXPECT_EQ(gespeichert, parameter(gut)) << gut;
    }
    // Counted after the accepted orders and compared again once the loop is through, so a record
    // left behind by any refused write would show.
    const Variant anzahl = callMethod(auftrag, QStringLiteral("FeldLesen"), {Variant("COUNT(*)"), Variant("")});
    for (const char* schlecht : {"1 = 1; DROP TABLE Auftrag", "BEN:", "BEN:x' OR '1'='1", "26000001' OR '1'='1"}) {
        Args b;
        b.name(QStringLiteral("Nummer"), Variant(0), true).name(QStringLiteral("Parameter"), parameter(schlecht));
        EXPECT_THROW(invoke(auftrag, QStringLiteral("AuftragSchreiben"), InvokeKind::Method, b), AutomationError)
            << schlecht;
    }
    EXPECT_EQ(callMethod(auftrag, QStringLiteral("FeldLesen"), {Variant("COUNT(*)"), Variant("")}), anzahl);

    // Prozesse: stopping the schedule shows in its feedback text.
    const ObjectRef prozesse = objekt(s, QStringLiteral("Prozesse"));
    callMethod(prozesse, QStringLiteral("TerminplanAnhalten"));
    Args pl;
    // ProzeßLesen gives its answers back through its arguments, so all thirteen are marked by
    // reference. Only two are checked: index 4 reports the interruption, while index 1 still says
    // that its process is active.
    for (int i = 0; i < 13; ++i) {
        pl.positional.push_back(Variant(0));
        pl.markByRef(size_t(i));
    }
    invoke(prozesse, QStringLiteral("ProzeßLesen"), InvokeKind::Method, pl);
    EXPECT_EQ(pl.positional[4], Variant(QStringLiteral("Prozess ist unterbrochen.")));
    EXPECT_EQ(pl.positional[1], Variant(QStringLiteral("Prozess ist aktiv.")));

    // Konfiguration: one record, its fields read and written directly.
    const ObjectRef konf = objekt(s, QStringLiteral("Konfiguration"));
    // No record set is opened and no Edit or Update surrounds the write. The value can be read
    // back from the same object at once.
    letProperty(konf, QStringLiteral("Feld"), Variant(3), {Variant("DebugLevel")});
    EXPECT_EQ(getProperty(konf, QStringLiteral("Feld"), {Variant("DebugLevel")}), Variant(3));
    EXPECT_EQ(getProperty(konf, QStringLiteral("Einzelquittierung301")), Variant(false));
}

namespace
{

/// An unbound object whose members "Lies" (a read) and "Schreib" hold each call until it is let go,
/// counting the calls inside: what its own call lock lets in beside each other.
class HaltendesObjekt : public TabellenObjekt
{
public:
    using TabellenObjekt::TabellenObjekt;

    // Decides by name alone, whatever the kind of call: Lies may share the object, while Schreib
    // and every other member count as writing.
    bool liestNur(const QString& member, InvokeKind) const override { return member == QLatin1String("Lies"); }

    /// Whether `anzahl` calls are inside within ms.
    bool drinNach(int anzahl, int ms)
    {
        std::unique_lock l(m_m);
        // Returns as soon as the count is reached, otherwise when the time is up, with the state
        // at that moment. With ms = 0 it merely looks at the current count.
        return m_cv.wait_for(l, std::chrono::milliseconds(ms), [&] { return m_drin >= anzahl; });
    }
    void loslassen()
    {
        const std::lock_guard l(m_m);
        // Stays set for good: a call that gets in only after the release finds it true and passes
        // straight through.
        m_los = true;
        m_cv.notify_all();
    }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind, Args& args) override
    {
        // Other names are answered with false and are neither counted nor held.
        if (member != QLatin1String("Lies") && member != QLatin1String("Schreib"))
            return false;
        std::unique_lock l(m_m);
        // The entry is counted and announced before the call starts to wait. Waiting gives m_m
        // free again, so this mutex does not keep a second call out; if one stays out, the
        // object's own call lock is the reason.
        ++m_drin;
        m_cv.notify_all();
        m_cv.wait(l, [this] { return m_los; });
        args.result = Variant();
        return true;
    }

private:
    // Guards m_drin and m_los. The one condition variable serves both directions, the test waiting
    // for entries and the calls waiting for release, so each change has to wake all waiters.
    std::mutex m_m;
    std::condition_variable m_cv;
    // Counts entries and is never lowered, so it still reads 2 after both calls have returned. The
    // last check of the test rests on this.
    int m_drin = 0;
    bool m_los = false;
};

} // namespace

TEST(Aufrufsperre, LesendeAufrufeEinesObjektsLaufenNebeneinanderJederAndereAllein)
{
    // Any class will do, since the two members touch no table. The test runs once, without a
    // backend.
    const Klasse& klasse = Schema::instance().klassen().front();
    struct Fall
    {
        const char* erster;
        const char* zweiter;
        bool nebeneinander;
    };
    for (const Fall& f : {Fall {"Lies", "Lies", true},
             Fall {"Lies", "Schreib", false},
             Fall {"Schreib", "Lies", false},
             Fall {"Schreib", "Schreib", false}}) {
        SCOPED_TRACE(std::string(f.erster) + " " + f.zweiter);
        // A new object for each case, because the count and the release are never reset. It is
        // declared before the threads, which are joined at the end of the pass, so it outlives
        // them.
        HaltendesObjekt o(klasse);
        const auto aufrufen = [&o](const char* member) {
            Args args;
            o.invoke(QString::fromLatin1(member), InvokeKind::Method, args);
        };
        std::thread erster(aufrufen, f.erster);
        // The second call may start only once the first is known to be inside; otherwise either
        // could be first and the order named in the case would mean nothing.
        ASSERT_TRUE(o.drinNach(1, 5000));
        std::thread zweiter(aufrufen, f.zweiter);
        // Where both may be inside, the wait ends as soon as the second enters, and 5000 ms is
        // only the limit for a slow machine. Where the second must stay out, the full 150 ms have
        // to pass without it.
        EXPECT_EQ(o.drinNach(2, f.nebeneinander ? 5000 : 150), f.nebeneinander);
        o.loslassen();
        erster.join();
        zweiter.join();
        // The call that was kept out must only have been delayed: after the release both have been
        // inside.
        EXPECT_TRUE(o.drinNach(2, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backends, Generisch, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
