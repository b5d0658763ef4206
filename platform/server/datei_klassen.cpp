// SPDX-License-Identifier: GPL-3.0-or-later
// Transfer files: the columns the clients read of both kinds of file, the files ready for
// fetching by the in-house side (DateiAnIP), the assignment of messages to files, and the
// members `…Lesen`/`…Schreiben` of the file classes. Files belong to the clients whose
// institution code owns, sends or receives them; users see the files of their clients only.
#include "platform/server/datei_klassen.h"

#include "platform/automation/coerce.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datei_satz.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/session_intern.h"

#include <QRegularExpression>

namespace platform::server
{

using namespace platform::automation;

namespace
{

using namespace spalten;

// Names are compared by their `Schema::schlüssel`, so two spellings with the same key mean one
// class. The pointer leads into the vector itself: a later push_back may move the elements, so
// look the class up again after one instead of keeping the pointer.
Klasse* finden(std::vector<Klasse>& klassen, const char* name)
{
    for (Klasse& k : klassen)
        if (Schema::schlüssel(k.name) == Schema::schlüssel(QString::fromUtf8(name)))
            return &k;
    return nullptr;
}

// Appends the columns the class does not have yet. One declared earlier keeps its type and its
// place, so the call that runs first decides the type of a column that two lists name.
void ergänzen(Klasse& k, std::vector<Spalte> spalten)
{
    for (Spalte& s : spalten)
        if (!k.spalte(s.name))
            k.spalten.push_back(std::move(s));
}

/// An in-house partner file.
class DateiInhausPartner : public DateiTabelle
{
public:
    // The stem makes the member names `DateiInhausPartnerLesen` and `DateiInhausPartnerSchreiben`,
    // which the base class compares calls with.
    explicit DateiInhausPartner(const Klasse& k)
        : DateiTabelle(k, "DateiInhausPartner")
    { }
};

/// Files ready for fetching: of the user's clients only.
class DateiAnIP : public TabellenObjekt
{
public:
    using TabellenObjekt::TabellenObjekt;

protected:
    // The false leaves the partner columns out of the condition. The columns declared for this
    // class hold an owner IK but no sender or receiver, so a condition naming those would ask for
    // columns its declaration lacks.
    QString zugriffsFilter() override { return dateiMandantenFilter(db(), sitzung(), false); }
};

/// Files waiting to be sent to partners: of the user's clients only, as the files they send.
class DateiAnKP : public TabellenObjekt
{
public:
    using TabellenObjekt::TabellenObjekt;

protected:
    // Here the default applies: a row passes by its owner, its sender or either of its two
    // receiver columns.
    QString zugriffsFilter() override { return dateiMandantenFilter(db(), sitzung()); }
};

// The first argument whose name has the same key wins. Without one the answer is a missing
// Variant, which callers must keep apart from an argument that was passed but holds no value;
// `schreiben` treats the two differently.
Variant benannt(const Args& args, const char* name)
{
    for (const NamedArgument& n : args.named)
        if (memberKey(n.name) == memberKey(QString::fromUtf8(name)))
            return n.value;
    return Variant::missing();
}

/// The numbers of the clients a restricted session may see, joined for an IN list; empty for a
/// session that may see every client or none.
QString erlaubteNummern(const SitzungsDaten& sitzung)
{
    // No list at all means an unrestricted session, a list without entries means one that sees
    // nothing. Both end as empty text here, so a caller that has to tell them apart asks
    // `erlaubteMandanten` itself, as `dateiMandantenFilter` does.
    const auto erlaubt = erlaubteMandanten(sitzung);
    return erlaubt ? nummernListe(*erlaubt) : QString();
}

} // namespace

void dateiKlassenErgänzen(std::vector<Klasse>& klassen)
{
    // The record's columns are added first, so where both lists should name the same column the
    // type given there stands.
    dateiSatzKlassenErgänzen(klassen);
    for (const char* name : {"DateiKomPartner", "DateiInhausPartner"})
        if (Klasse* k = finden(klassen, name))
            ergänzen(*k,
                {S("PhysischerDateiName"),
                    L("VersandEinheitsTyp"),
                    S("AbsenderIK"),
                    S("Verzeichnis"),
                    S("StatusVerarbeitung"),
                    D("EinspielungBeginn"),
                    D("EinspielungEnde"),
                    D("PrüfungBeginn"),
                    D("PrüfungEnde"),
                    D("ÜbertragungBeginn"),
                    D("ÜbertragungEnde"),
                    L("AnzahlNachrichten"),
                    L("AnzahlNachrichtenOk"),
                    L("AnzahlNachrichtenFehler"),
                    L("AnzahlZeilenDefekt"),
                    S("DateiArt"),
                    S("DateiReferenzNr"),
                    B("TestDaten"),
                    L("GesetzesVorlage"),
                    B("EtikettenGedruckt")});
    // The class name differs from its table: DateiAnIP reads "DateiAnInhausPartner", the table
    // into which `ErneutesVersenden` of an in-house file inserts its rows. The class starts
    // without columns, and the call below fills them in whether it was just created or already
    // declared.
    if (!finden(klassen, "DateiAnIP")) {
        Klasse k {QStringLiteral("DateiAnIP"), QStringLiteral("DateiAnInhausPartner"), {}};
        k.eintrag = QStringLiteral("{Nummer}; {NameKHV}");
        k.rechtLesen = R("NachrichtAnzeigen");
        k.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(std::move(k));
    }
    // Looked up anew because the push_back above may have moved the classes. The result can be
    // dereferenced unchecked, since the class exists by now in either case.
    ergänzen(*finden(klassen, "DateiAnIP"),
        {S("Typ"),
            L("Objekt"),
            // The target folder of the in-house partner the file is provided into.
            S("Verzeichnis"),
            S("NameKHV"),
            S("StatusVerarbeitung"),
            S("EigentümerIK"),
            S("Bereich"),
            D("Bereitstellung"),
            D("Abgeholt")});
    // One row ties a message to a file. `DateiNr` is a number within one file table, and
    // `VersandEinheitsTyp` tells which table that is; `DateiTabelle::nachrichten` needs both to
    // find a file's messages.
    if (!finden(klassen, "NachrichtenZuordnung")) {
        Klasse k {QStringLiteral("NachrichtenZuordnung"),
            QStringLiteral("NachrichtenZuordnung"),
            {L("Nachricht"), L("VersandEinheitsTyp"), L("DateiNr"), L("Position"), L("TextNummer")}};
        k.eintrag = QStringLiteral("{Nachricht}; {DateiNr}");
        k.sortierFeld = QStringLiteral("Nachricht");
        k.rechtLesen = R("NachrichtAnzeigen");
        k.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(std::move(k));
    }
}

// Compares by the same key as `finden`. The null at the end tells the caller that this class has
// no object of its own here, so a new subclass has to be added to this chain to take effect.
ObjectRef dateiObjektErzeugen(const Klasse& k)
{
    const QString n = Schema::schlüssel(k.name);
    if (n == Schema::schlüssel(QStringLiteral("DateiInhausPartner")))
        return std::make_shared<DateiInhausPartner>(k);
    if (n == Schema::schlüssel(QStringLiteral("DateiAnIP")))
        return std::make_shared<DateiAnIP>(k);
    if (n == Schema::schlüssel(QStringLiteral("DateiAnKP")))
        return std::make_shared<DateiAnKP>(k);
    return nullptr;
}

QStringList kassenMandantenIKs(Datenbank& db, const SitzungsDaten& sitzung)
{
    QStringList iks;
    // The early return also keeps an empty `IN ()` out of the statement, which PostgreSQL rejects
    // as a syntax error.
    const QString liste = erlaubteNummern(sitzung);
    if (liste.isEmpty())
        return iks;
    // An IK several insurers share is the first one's, as for cases and messages.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"IK\" IS NOT NULL GROUP BY "
                                              "\"IK\" HAVING MIN(\"Nummer\") IN (")
        + liste + QLatin1Char(')'));
    // The grouping yields each IK once. With insurers 3 and 7 sharing an IK, MIN is 3: a user with
    // client 3 gets the IK, a user with client 7 alone does not.
    while (q.next())
        iks << q.value(0).toString();
    return iks;
}

QStringList hausMandantenIKs(Datenbank& db, const SitzungsDaten& sitzung)
{
    QStringList iks;
    // The same list goes into the statement three times: for the hospitals themselves, for the
    // groups they send through, and for the hospitals that rule a group out. All three must come
    // from one reading of the session, or the parts would contradict each other.
    const QString liste = erlaubteNummern(sitzung);
    if (liste.isEmpty())
        return iks;
    // A sending group is the user's client when every hospital sending through it is one of his
    // clients: a group shared with another client's hospital holds that client's files too.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" WHERE \"Nummer\" IN (") + liste
        + QStringLiteral(
            ") UNION SELECT g.\"IK\" FROM \"KrankenhausGruppe\" g WHERE g.\"Nummer\" > 0 AND g.\"Nummer\" IN "
            "(SELECT \"KrankenhausGruppeSendenKH\" FROM \"Krankenhaus\" WHERE \"Nummer\" IN (")
        + liste
        + QStringLiteral(")) AND NOT EXISTS (SELECT 1 FROM \"Krankenhaus\" a WHERE a.\"KrankenhausGruppeSendenKH\" = "
                         "g.\"Nummer\" AND a.\"Nummer\" NOT IN (")
        + liste + QStringLiteral("))"));
    // Say hospitals 10 and 11 send through group 4. A user with client 10 alone gets the IK of
    // hospital 10, because 11 makes the NOT EXISTS fail for the group; with 10 and 11 he gets the
    // group's IK as well. Rows without an IK are dropped, and UNION has already removed
    // duplicates.
    while (q.next())
        if (!q.value(0).toString().isEmpty())
            iks << q.value(0).toString();
    return iks;
}

QString dateiMandantenFilter(Datenbank& db, const SitzungsDaten& sitzung, bool mitPartnern)
{
    // No list means no restriction, and the caller gets an empty condition. This must stay
    // distinct from a list that leads to no IK, which further down becomes a condition no row
    // meets.
    const auto erlaubt = erlaubteMandanten(sitzung);
    if (!erlaubt)
        return {};
    // Institution codes are digits; anything else never goes into the condition.
    static const QRegularExpression ziffern(QStringLiteral("^\\d{1,12}$"));
    // Whether the clients are insurers or hospitals decides which table the IKs come from. Each
    // one is put in quotes here, because the condition is handed on as plain text without bound
    // values.
    QStringList iks;
    for (const QString& ik : sitzung.kassenMandanten ? kassenMandantenIKs(db, sitzung) : hausMandantenIKs(db, sitzung))
        if (ziffern.match(ik).hasMatch())
            iks << QLatin1Char('\'') + ik + QLatin1Char('\'');
    // Files without an owner are the unrestricted users'.
    if (iks.isEmpty())
        return QStringLiteral("(1 = 0)");
    // With the IKs 123456789 and 987654321 this gives ` IN ('123456789', '987654321')`, which is
    // then set behind each column name. The outer brackets around the finished condition matter:
    // callers join it with AND, and its ORs would otherwise come apart.
    const QString liste = QStringLiteral(" IN (") + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (!mitPartnern)
        return QStringLiteral("(\"EigentümerIK\"") + liste + QLatin1Char(')');
    // A file is the client's that owns, sends or receives it, logically or physically.
    return QStringLiteral("(\"EigentümerIK\"") + liste + QStringLiteral(" OR \"AbsenderIK\"") + liste
        + QStringLiteral(" OR \"EmpfängerIK\"") + liste + QStringLiteral(" OR \"PhysikalischerEmpfängerIK\"") + liste
        + QLatin1Char(')');
}

// `stamm` is read as UTF-8, and the two names are built once so that each call just compares keys.
DateiTabelle::DateiTabelle(const Klasse& klasse, const char* stamm)
    : TabellenObjekt(klasse)
    , m_lesen(QString::fromUtf8(stamm) + QStringLiteral("Lesen"))
    , m_schreiben(QString::fromUtf8(stamm) + QStringLiteral("Schreiben"))
{ }

QString DateiTabelle::zugriffsFilter()
{
    return dateiMandantenFilter(db(), sitzung());
}

// The order counts. `satzAufruf` comes first because for `…Schreiben` it turns positional values
// into named ones and returns false; only then does the test for named arguments further down see
// them. A result of false leaves the call to the class's other members, with the arguments as
// changed up to that point.
bool DateiTabelle::eigenerAufruf(const QString& member, InvokeKind kind, Args& args)
{
    if (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet)
        return false;
    if (satzAufruf(member, kind, args))
        return true;
    if (verzeichnisAufruf(member, args))
        return true;
    const QString key = memberKey(member);
    if (key == memberKey(m_lesen)) {
        lesen(args);
        return true;
    }
    // Without named arguments this falls through, so the partner writer's short positional form
    // still reaches the class's own member.
    if (key == memberKey(m_schreiben) && !args.named.empty()) {
        schreiben(args);
        return true;
    }
    if (key == memberKey(QStringLiteral("HinweisTextAnhängen"))) {
        hinweisTextAnhängen(args);
        return true;
    }
    return false;
}

// The positional value goes before the named one for both arguments. The right to change and the
// number are checked before the file's client, and nothing is written until all three have passed.
void DateiTabelle::hinweisTextAnhängen(Args& args)
{
    ändernPrüfen();
    const Variant n = args.positional.empty() ? benannt(args, "Nummer") : args.positional[0];
    const qint32 nummer = intern::fehlt(n) ? 0 : toLong(n);
    if (nummer <= 0)
        serverFehler(QStringLiteral("Es ist keine Datei angegeben."));
    Variant zeilen = args.positional.size() > 1 ? args.positional[1] : benannt(args, "Zeilen");
    zugriffPrüfen(nummer);
    const Spalte* spalte = klasse().spalte(QStringLiteral("HinweisText"));
    if (!spalte)
        serverFehler(QStringLiteral("Das Feld HinweisText ist in der Tabelle ") + klasse().tabelle
            + QStringLiteral(" nicht vorhanden."));
    // A result of 0 is taken as a file that does not exist and raised as an error; any other value
    // is the note's number and goes back to the caller.
    const qint32 text = verweisTextAnhängen(db(), sitzung(), klasse().tabelle, spalte->name, nummer, zeilen, true);
    if (text == 0)
        serverFehler(QStringLiteral("Die Datei ") + QString::number(nummer) + QStringLiteral(" ist nicht vorhanden."));
    args.result = Variant(int(text));
}

// The join to "VersandEinheitsTyp" keeps the rows whose type belongs to this object's table.
// Without it, file 5 of the partner table would also show the messages of in-house file 5.
// Messages at the same position are ordered by number, so the result is stable.
std::vector<qint32> DateiTabelle::nachrichten(qint32 datei)
{
    std::vector<qint32> n;
    QSqlQuery q = db().ausführen(QStringLiteral("SELECT z.\"Nachricht\" FROM \"NachrichtenZuordnung\" z JOIN "
                                                "\"VersandEinheitsTyp\" t ON t.\"Nummer\" = z.\"VersandEinheitsTyp\" "
                                                "WHERE z.\"DateiNr\" = ? AND tessaro_fold(t.\"Tabelle\") = "
                                                "tessaro_fold(?) ORDER BY z.\"Position\", z.\"Nachricht\""),
        {qlonglong(datei), klasse().tabelle});
    while (q.next())
        n.push_back(qint32(q.value(0).toLongLong()));
    return n;
}

void DateiTabelle::lesen(Args& args)
{
    lesenPrüfen();
    const Variant n = benannt(args, "Nummer");
    // A number left out means the current record. Zero or less means there is none, and this is an
    // error rather than an empty answer.
    const qint32 nummer = intern::fehlt(n) ? aktuelleNummer() : toLong(n);
    if (nummer <= 0)
        serverFehler(QStringLiteral("Es ist keine Datei angegeben."));
    // The file's status and every field of its row asked, stored or answered from a column
    // (the note's lines, the four numbers), from one read of the row: a read each made a form's
    // fifty fields fifty statements.
    static const QString bindungenKey = memberKey(QStringLiteral("Bindungen"));
    static const QString statusKey = memberKey(QStringLiteral("StatusVerarbeitung"));
    enum class Art { Keine, AndereTabelle, Bindungen, Status, Gespeichert, Hinweis, Zahl };
    struct Feld
    {
        Art art = Art::Keine;
        qsizetype spalte = 0;
    };
    // The status has to stay at index 0: it is read from there below, and fields that need no
    // column keep the default index 0, so that indexing the row is valid for them too.
    QStringList spalten {QStringLiteral("StatusVerarbeitung")};
    // Gives the place of a column in the SELECT and adds it at its first use. A field asked twice
    // shares one column.
    const auto spalteFür = [&spalten](const QString& name) {
        qsizetype i = spalten.indexOf(name);
        if (i < 0) {
            spalten << name;
            i = spalten.size() - 1;
        }
        return i;
    };
    // Runs parallel to `args.named`: entry i says how argument i is answered. Neither list may be
    // reordered or shortened between the two loops.
    std::vector<Feld> felder;
    felder.reserve(args.named.size());
    for (const NamedArgument& a : args.named) {
        const QString key = memberKey(a.name);
        Feld f;
        switch (satzFeldArt(key)) {
        case SatzFeld::AndereTabelle:
            f.art = Art::AndereTabelle;
            break;
        case SatzFeld::Hinweis:
            // The caller asks for `HinweisText` but is answered from "HinweisZeilen", the column
            // `satzAufruf` stores note lines in.
            f = {Art::Hinweis, spalteFür(QStringLiteral("HinweisZeilen"))};
            break;
        case SatzFeld::Zahl:
            // A number field this class does not declare stays at `Art::Keine`, so its argument is
            // left untouched instead of raising an error.
            if (const Spalte* s = klasse().spalte(a.name))
                f = {Art::Zahl, spalteFür(s->name)};
            break;
        case SatzFeld::Keines:
            if (key == bindungenKey)
                f.art = Art::Bindungen;
            else if (key == statusKey)
                f.art = Art::Status;
            else if (const Spalte* s = klasse().spalte(a.name); s && !s->geschützt)
                f = {Art::Gespeichert, spalteFür(s->name)};
            break;
        }
        felder.push_back(f);
    }
    const std::vector<std::vector<Variant>> zeilen
        = auswählen(spalten, QStringLiteral("WHERE Nummer = ") + QString::number(nummer));
    if (zeilen.empty())
        serverFehler(QStringLiteral("Die Datei ") + QString::number(nummer) + QStringLiteral(" ist nicht vorhanden."));
    const std::vector<Variant>& zeile = zeilen[0];
    // Read on each call, even when `Bindungen` is not asked for.
    const std::vector<qint32> bindungen = nachrichten(nummer);
    SafeArray b = intern::liste(qint32(bindungen.size()));
    // The array counts from 1, the vector from 0.
    for (size_t i = 0; i < bindungen.size(); ++i)
        b(qint32(i + 1)) = Variant(int(bindungen[i]));
    for (size_t i = 0; i < felder.size(); ++i) {
        NamedArgument& a = args.named[i];
        const Variant& wert = zeile[size_t(felder[i].spalte)];
        switch (felder[i].art) {
        case Art::Keine:
            break;
        case Art::AndereTabelle:
            satzFeldLesen(a, nummer);
            break;
        case Art::Bindungen:
            a.value = b;
            break;
        case Art::Status:
            a.value = Variant(intern::text(zeile[0]));
            break;
        case Art::Gespeichert:
            a.value = wert;
            break;
        case Art::Hinweis: {
            const QString t = intern::text(wert);
            SafeArray hinweis = intern::liste(0);
            // Splitting an empty text would give one empty line, so a file without notes is
            // answered with an empty array instead.
            if (!t.isEmpty())
                for (const QString& z : t.split(QLatin1Char('\n')))
                    hinweis.append(Variant(z));
            a.value = hinweis;
            break;
        }
        case Art::Zahl:
            // Null and absent values become 0, so the caller gets a number in any case.
            a.value = Variant(int(intern::fehlt(wert) || wert.isNull() ? 0 : toLong(wert)));
            break;
        }
    }
}

void DateiTabelle::schreiben(Args& args)
{
    ändernPrüfen();
    const Klasse& k = klasse();
    std::vector<std::pair<const Spalte*, Variant>> werte;
    for (const NamedArgument& a : args.named) {
        // `Nummer` chooses the file and is not a field to write. Missing values are skipped, which
        // is also how `satzAufruf` marks a field that is to keep its content.
        if (memberKey(a.name) == memberKey(QStringLiteral("Nummer")) || a.value.isMissing())
            continue;
        const Spalte* s = k.spalte(a.name);
        if (!s || s->geschützt)
            serverFehler(QStringLiteral("Das Feld ") + a.name + QStringLiteral(" ist in der Tabelle ") + k.tabelle
                + QStringLiteral(" nicht vorhanden."));
        Variant w = a.value;
        if (s->typ == Spaltentyp::Date && w.isDate() && w.asDate() == 0)
            w = Variant::null(); // the empty date
        // The converted value is thrown away; the call is there for its error. All values pass
        // this loop before the first is stored, so one bad value leaves the record as it was.
        db().schreiben(w, s->typ); // raises 13 for a value of the wrong kind
        // A number in this column refers to a stored text, so the session must be able to reach
        // that text before a file may point to it.
        if (s->name == QLatin1String("Hinweistext") && w.isNumeric())
            textErreichbarPrüfen(db(), sitzung(), toLong(w));
        werte.emplace_back(s, w);
    }
    // While a record is being edited the values go into it, no statement is run here, and a
    // `Nummer` argument is not looked at.
    if (bearbeitet()) {
        for (const auto& [s, w] : werte)
            setzen(s->name, w);
        return;
    }
    // Without a number: the current record of an open record set, else a new file.
    const Variant n = benannt(args, "Nummer");
    // Three cases: no `Nummer` argument takes the current record, one passed without a value asks
    // for a new file, and anything else is converted. Zero or less leads to a new file as well.
    qint32 nummer = n.isMissing() ? aktuelleNummer() : intern::fehlt(n) ? 0 : toLong(n);
    Datenbank& d = db();
    if (nummer > 0) {
        zugriffPrüfen(nummer);
        // Without this return the statement would have an empty SET list and fail.
        if (werte.empty())
            return;
        QStringList zuweisungen;
        QVariantList gebunden;
        for (const auto& [s, w] : werte) {
            zuweisungen << SqlBauer::name(s->name) + QStringLiteral(" = ?");
            gebunden << d.schreiben(w, s->typ);
        }
        // The number is bound last because its placeholder stands behind those of the assignments.
        gebunden << qlonglong(nummer);
        QSqlQuery q = d.ausführen(QStringLiteral("UPDATE ") + SqlBauer::name(k.tabelle) + QStringLiteral(" SET ")
                + zuweisungen.join(QStringLiteral(", ")) + QStringLiteral(" WHERE \"Nummer\" = ?"),
            gebunden);
        if (q.numRowsAffected() == 0)
            serverFehler(
                QStringLiteral("Die Datei ") + QString::number(nummer) + QStringLiteral(" ist nicht vorhanden."));
        return;
    }
    // A new file: its owner must be one of the user's clients.
    const QString filter = zugriffsFilter();
    // The number is drawn first because it is needed for the row, the check and the answer.
    nummer = d.neueNummer(k.tabelle);
    QStringList namen {QStringLiteral("\"Nummer\"")};
    QVariantList gebunden {qlonglong(nummer)};
    for (const auto& [s, w] : werte) {
        namen << SqlBauer::name(s->name);
        gebunden << d.schreiben(w, s->typ);
    }
    d.beginTrans();
    try {
        d.ausführen(QStringLiteral("INSERT INTO ") + SqlBauer::name(k.tabelle) + QStringLiteral(" (")
                + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                + QStringList(namen.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')'),
            gebunden);
        // The filter is a condition on stored columns, so the row is inserted first and then
        // looked up with it inside the transaction. If it is not found, the error below leads to
        // the rollback and no file remains. An empty filter means an unrestricted user and needs
        // no check.
        if (!filter.isEmpty()
            && !d.ausführen(QStringLiteral("SELECT 1 FROM ") + SqlBauer::name(k.tabelle)
                         + QStringLiteral(" WHERE \"Nummer\" = ? AND ") + filter,
                     {qlonglong(nummer)})
                    .next())
            serverFehler(QStringLiteral("Keine Berechtigung für die Dateien dieses Mandanten."));
        d.commitTrans();
    } catch (...) {
        // The error may come at a point where no transaction is open any more; a rollback is
        // issued just while there is one, and the first error is passed on.
        if (d.transaktionsTiefe() > 0)
            d.rollbackTrans();
        throw;
    }
    // Runs after the commit, so the caller never learns the number of a file that was rolled back.
    // The number goes back through a named `Nummer` argument if there is one.
    for (NamedArgument& a : args.named)
        if (memberKey(a.name) == memberKey(QStringLiteral("Nummer")))
            a.value = Variant(int(nummer));
}

} // namespace platform::server
