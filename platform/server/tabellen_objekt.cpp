// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/tabellen_objekt.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/serialization.h"
#include "platform/server/aufruf_sperre.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/geheimnisse.h"
#include "platform/server/session.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>

namespace platform::server
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::Members;
using platform::automation::MemberTable;
using platform::automation::Param;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Does not return: it throws the error with the server's fixed number and source name. Callers
// rely on that and use pointers or indexes right after a failed check without an else branch.
void serverFehler(const QString& text)
{
    throw AutomationError(-90000, text, QStringLiteral("kalVORITesServer"));
}

// Splits the message in two: the user's text comes back unchanged, while the name of the missing
// right goes to the log alone, where an administrator can look it up.
QString rechtFehltText(const QString& text, const QString& recht)
{
    qInfo().noquote() << text << QStringLiteral("Fehlendes Recht:") << recht;
    return text;
}

// Like serverFehler this ends the call with an exception, so code after it may assume that the
// right is there.
void rechtFehlt(const QString& text, const QString& recht)
{
    serverFehler(rechtFehltText(text, recht));
}

namespace
{

// Turns an argument of a call into text. An omitted, Empty or Null argument becomes the empty
// text, which the callers treat as "no condition" or "no name"; a number becomes its digits.
QString alsText(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return {};
    if (!v.isString())
        return platform::automation::toText(v);
    return v.asString();
}

/// The text of a value in an export line or a list text.
QString werttext(const Variant& v, Spaltentyp typ)
{
    // Null and Empty both become an empty text, so the difference between them is lost in an
    // export line.
    if (v.isNull() || v.isEmpty())
        return {};
    // The format is fixed and independent of the machine's locale. An OLE date counts days from
    // 30.12.1899, so 1.5 is written as "31.12.1899 12:00:00".
    if (typ == Spaltentyp::Date)
        return platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    // Base64 keeps the serialized bytes of an array within one line of plain text.
    if (typ == Spaltentyp::Array)
        return QString::fromLatin1(platform::automation::serialize(v).toBase64());
    return platform::automation::toText(v);
}

// The bounds run from 0 to anzahl, which makes anzahl + 1 elements: element 0 is a placeholder and
// the entries start at 1. An empty list therefore has the upper bound 0 and still one element.
SafeArray liste1(qint32 anzahl)
{
    return SafeArray(0, anzahl);
}

} // namespace

// Fixes the column order of this object: a column's index in m_spalten is also its index in the
// rows of m_zeilen, in m_puffer and in m_geändert. The code further down takes index 0 for the
// column Nummer, so that one has to come first in the class. Protected columns are left out and so
// cannot be reached by index.
TabellenObjekt::TabellenObjekt(const Klasse& klasse)
    : m_klasse(klasse)
{
    for (const Spalte& s : klasse.alleSpalten())
        if (!s.geschützt)
            m_spalten.push_back(s);
}

TabellenObjekt::~TabellenObjekt() = default;

// Ties the names a caller uses to the methods, with the defaults of omitted arguments.
// RecordSetLesen leads to RecordSetAntwort here, which may answer with encoded rows; C++ code that
// wants the plain arrays calls the method RecordSetLesen itself.
void TabellenObjekt::declareMembers(Members<TabellenObjekt>& m)
{
    m.method("OpenObject", &TabellenObjekt::OpenObject, {Param("SessionId")})
        .method("OpenRecordSet",
            &TabellenObjekt::OpenRecordSet,
            {Param::opt("Bedingung", Variant(QString())),
                Param::opt("Sortierung"),
                Param::opt("Liste", Variant(false))})
        .get("EOF", &TabellenObjekt::eof)
        .method("MoveNext", &TabellenObjekt::MoveNext)
        .method("MoveFirst", &TabellenObjekt::MoveFirst)
        .method("CloseRecordSet", &TabellenObjekt::CloseRecordSet)
        .get("Feld", &TabellenObjekt::FeldGet, {Param("Name")})
        .let("Feld", &TabellenObjekt::FeldLet, {Param("Name"), Param("Wert")})
        .method("FeldLesen", &TabellenObjekt::FeldLesen, {Param("Feld"), Param::opt("Bedingung", Variant(QString()))})
        .method(
            "FelderLesen", &TabellenObjekt::FelderLesen, {Param("Felder"), Param::opt("Bedingung", Variant(QString()))})
        .method("RecordSetLesen",
            &TabellenObjekt::RecordSetAntwort,
            {Param("Felder"), Param::opt("Bedingung", Variant(QString()))})
        .method("FelderUpdaten", &TabellenObjekt::FelderUpdaten, {Param("Nummer"), Param("Werte")})
        .get("RecordSet", &TabellenObjekt::RecordSetGet, {Param("Felder")})
        .let("RecordSet", &TabellenObjekt::RecordSetLet, {Param("Felder"), Param("Wert")})
        .method("AddNew", &TabellenObjekt::AddNew)
        .method("Edit", &TabellenObjekt::Edit)
        .method("Update", &TabellenObjekt::Update)
        .method("CancelUpdate", &TabellenObjekt::CancelUpdate)
        .method("Delete", &TabellenObjekt::Delete, {Param::opt("Nummer")})
        .get("Änderungsstand", &TabellenObjekt::ÄnderungsstandGet)
        .let("Änderungsstand", &TabellenObjekt::ÄnderungsstandLet, {Param("Wert")})
        .get("Nummer", &TabellenObjekt::Nummer)
        .get("ObjektKriterien", &TabellenObjekt::ObjektKriterien)
        .get("ObjektEintrag", &TabellenObjekt::ObjektEintrag)
        .get("RowCount", &TabellenObjekt::RowCount)
        .get("Liste", &TabellenObjekt::Liste)
        .method("Export", &TabellenObjekt::Export, {Param::opt("Zusatz")})
        .method("Import", &TabellenObjekt::Import, {Param("Zeilen"), Param::opt("Optionen")})
        .get("ObjektIdentifikationsFelder", &TabellenObjekt::ObjektIdentifikationsFelder)
        .get("ObjektKennung", &TabellenObjekt::ObjektKennung)
        .get("NameRecordSet", &TabellenObjekt::NameRecordSet)
        .get("NameConnection", &TabellenObjekt::NameConnection)
        .method("CloseObject", &TabellenObjekt::CloseObject);
}

void TabellenObjekt::invoke(const QString& member, InvokeKind kind, Args& args)
{
    // Calls of one object, and of all objects of one session, run one at a time; the calls that
    // only read run beside each other.
    const bool lesen = liestNur(member, kind);
    // liestNur is asked before any lock is held, so an override should decide by the member and
    // the kind of call and not by state that another call may be changing. The guards are released
    // in reverse order when the call ends, by an exception too.
    const AufrufSperre aufruf(m_aufrufSperre, lesen);
    const Server::SitzungsBereich bereich(m_sitzung, lesen);
    // The time limit holds for the database work of this call. Without a running server there are
    // no options to read, and 0 is passed instead.
    const Datenbank::FristBereich frist(Server::läuft() ? Server::instanz().optionen().anfrageFristMs : 0);
    aufrufen(member, kind, args);
}

// Looks for the member in a fixed order: the derived class, the members common to all tables, then
// the columns. A column that shares its name with a common member, such as Nummer, is therefore
// read through that member.
void TabellenObjekt::aufrufen(const QString& member, InvokeKind kind, Args& args)
{
    if (eigenerAufruf(member, kind, args))
        return;
    // Built on the first call and shared by all table objects from then on, whatever their class;
    // C++ guarantees that only one thread builds it. The object itself is passed to invoke and is
    // not part of the table.
    static const MemberTable generisch = [] {
        MemberTable t;
        Members<TabellenObjekt> m(t);
        declareMembers(m);
        return t;
    }();
    if (generisch.invoke(this, member, kind, args))
        return;
    // A field of the current record by its own name.
    if (const Spalte* s = m_klasse.spalte(member); s && !s->geschützt) {
        if (kind == InvokeKind::PropertyGet || kind == InvokeKind::Method) {
            // A column takes no arguments when read, and exactly one, the new value, when
            // assigned. Anything else is reported as a wrong argument count before the record is
            // touched.
            if (!args.positional.empty())
                throw AutomationError::runtime(platform::automation::RuntimeError::WrongArgumentCount, typeName());
            args.result = wert(s->name);
            return;
        }
        if (args.positional.size() != 1)
            throw AutomationError::runtime(platform::automation::RuntimeError::WrongArgumentCount, typeName());
        // setzen applies the same rules as an assignment through Feld, so there is no way round
        // AddNew or Edit by using the column's name.
        setzen(s->name, args.positional[0]);
        args.result = Variant();
        return;
    }
    throw AutomationError::runtime(platform::automation::RuntimeError::MemberNotFound, typeName());
}

// The hook for members of a derived class. An override returns true once it has dealt with the
// call; false passes it on to the common members.
bool TabellenObjekt::eigenerAufruf(const QString&, InvokeKind, Args&)
{
    return false;
}

// By default a call counts as writing and runs alone. A class that lets some members run beside
// each other must name here just those that change neither the object nor the session.
bool TabellenObjekt::liestNur(const QString&, InvokeKind) const
{
    return false;
}

// Attaches a session without checking it, for objects the server makes for itself, as
// zugriffsFilterDer does. The checks follow when sitzung() is next called.
void TabellenObjekt::binden(const std::shared_ptr<SitzungsDaten>& sitzung)
{
    m_sitzung = sitzung;
}

// Gives the bound session or throws, so the result can be used at once. Many members call it just
// for this check and ignore the result.
SitzungsDaten& TabellenObjekt::sitzung()
{
    if (!m_sitzung)
        serverFehler(QStringLiteral("Das Objekt ") + typeName()
            + QStringLiteral(" ist an keine Session gebunden (OpenObject fehlt)."));
    // The shared pointer keeps the session's data alive after a logout, so having it proves
    // nothing. The flag and the server's own list must both still confirm the session.
    if (!m_sitzung->angemeldet || !Server::instanz().sitzung(m_sitzung->token))
        serverFehler(QStringLiteral("Die Session ist nicht mehr angemeldet."));
    return *m_sitzung;
}

Datenbank& TabellenObjekt::db()
{
    return Server::instanz().db();
}

void TabellenObjekt::lesenPrüfen()
{
    lesenPrüfen(m_klasse);
}

// Also used for the other tables that a condition names, which is why the class is a parameter and
// not taken from m_klasse.
void TabellenObjekt::lesenPrüfen(const Klasse& klasse)
{
    SitzungsDaten& s = sitzung();
    if (!s.hatRecht(klasse.rechtLesen))
        rechtFehlt(QStringLiteral("Keine Berechtigung für ") + klasse.name + QLatin1Char('.'), klasse.rechtLesen);
}

// Changing a record needs the read right as well as the change right. The test for segment tables
// comes last and refuses even a user who holds both.
void TabellenObjekt::ändernPrüfen()
{
    lesenPrüfen();
    if (!sitzung().hatRecht(m_klasse.rechtÄndern))
        rechtFehlt(
            QStringLiteral("Keine Berechtigung, ") + typeName() + QStringLiteral(" zu ändern."), m_klasse.rechtÄndern);
    // Segment rows belong to their message: only NachrichtSchreiben keeps them in order.
    if (m_klasse.segmentTabelle)
        serverFehler(typeName() + QStringLiteral(" wird nur mit der Nachricht geschrieben."));
}

void TabellenObjekt::OpenObject(const Variant& sessionId)
{
    auto s = Server::instanz().sitzung(alsText(sessionId));
    // The token alone is not enough: it binds only for the same user on the same computer.
    if (!s || !s->angemeldet || !s->aufrufer.gleicheIdentität(Server::aktuellerAufrufer()))
        serverFehler(QStringLiteral("Die Session-Kennung ist nicht gültig."));
    // The binding has to come before lesenPrüfen, which finds the session through m_sitzung.
    // Should the read right be missing the call fails here, and öffnen and abfrageText check the
    // right again before they read.
    m_sitzung = s;
    lesenPrüfen();
}

// Gives -1 both for an unknown column and for a protected one, so callers report the two alike.
// The name is resolved by the class first and then compared in the schema's spelling.
int TabellenObjekt::spaltenIndex(const QString& name) const
{
    const Spalte* s = m_klasse.spalte(name);
    if (!s || s->geschützt)
        return -1;
    for (size_t i = 0; i < m_spalten.size(); ++i)
        if (m_spalten[i].name == s->name)
            return int(i);
    return -1;
}

// Accepts the field list in both forms the callers use and returns the names trimmed and in their
// given order, which later decides the order of the values in the answer.
QStringList TabellenObjekt::feldListe(const Variant& felder)
{
    QStringList namen;
    if (felder.isArray()) {
        const SafeArray& a = felder.asArray();
        if (a.dimensions() != 1)
            serverFehler(QStringLiteral("Die Feldliste muss ein eindimensionales Array sein."));
        // Element 0 is a placeholder; the names stand from element 1.
        for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
            namen << alsText(a.at(i)).trimmed();
    } else {
        // One name, or several separated by commas outside brackets.
        const QString text = alsText(felder);
        // Counts the open brackets, so that a comma within a function call does not split it: "A,
        // F(B,C)" gives the two names "A" and "F(B,C)".
        int tiefe = 0;
        QString teil;
        for (QChar c : text) {
            if (c == QLatin1Char('('))
                ++tiefe;
            else if (c == QLatin1Char(')'))
                --tiefe;
            if (c == QLatin1Char(',') && tiefe == 0) {
                namen << teil.trimmed();
                teil.clear();
            } else {
                teil += c;
            }
        }
        // The last name has no comma after it and is added here. An empty text thus yields one
        // empty name, which the check below refuses.
        namen << teil.trimmed();
    }
    // An array holding nothing but its placeholder gives an empty list, and two commas in a row
    // give an empty name; neither may reach the SELECT.
    if (namen.isEmpty() || namen.contains(QString()))
        serverFehler(QStringLiteral("Die Feldliste enthält einen leeren Feldnamen."));
    return namen;
}

// Translates fields and condition into one SELECT together with its bound values and the column
// types needed to read the rows. It checks the rights itself, so every read that goes through it
// is covered. With höchstens at 0 the number of rows is not limited.
TabellenObjekt::AbfrageText TabellenObjekt::abfrageText(
    const QStringList& felder, const QString& bedingung, int höchstens)
{
    lesenPrüfen();
    // Every table a condition names needs the session's read right, not only the class's own,
    // and gives only the rows the session may read of it.
    SqlBauer bauer(
        m_klasse,
        db().dialekt(),
        [this](const Klasse& k) { lesenPrüfen(k); },
        [this](const Klasse& k) { return zugriffsFilterDer(k); });
    std::vector<AuswahlFeld> auswahl;
    auswahl.reserve(size_t(felder.size()));
    for (const QString& f : felder)
        auswahl.push_back(bauer.feld(f));
    const SqlBauer::Teile teile = bauer.übersetzen(bedingung);
    std::vector<Spaltentyp> typen;
    // The extra place is for the change stamp, which may be added after the requested fields.
    typen.reserve(auswahl.size() + 1);
    QStringList spalten;
    spalten.reserve(qsizetype(auswahl.size()) + 1);
    bool aggregat = false;
    for (const AuswahlFeld& a : auswahl) {
        SqlBauer::gruppiertPrüfen(a, teile);
        typen.push_back(a.typ);
        spalten << a.sql;
        // An empty name marks a field that is computed by an aggregate function rather than read
        // from a column.
        aggregat = aggregat || a.name.isEmpty();
    }
    // Without GROUP BY, aggregates give one row; grouped, they give one row per group.
    const bool eineZeile = aggregat && teile.groupBy.isEmpty();
    // Set by öffnen alone. The stamp goes last so that öffnen can take it off the end of each row,
    // and COALESCE lets a row without a stamp count as 0.
    if (m_standLesen) {
        spalten << QStringLiteral("COALESCE(") + SqlBauer::name(ÄnderungsstandSpalte) + QStringLiteral(", 0)");
        typen.push_back(Spaltentyp::Long);
    }
    QString sql = QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
        + SqlBauer::name(m_klasse.tabelle);
    // Only the condition's values are returned for binding, so the filter text must not contain
    // placeholders of its own.
    const QString filter = zugriffsFilter();
    // The brackets keep the filter in force: "A OR B AND filter" would let all rows with A
    // through. The filter is added without brackets and has to bring its own if it contains an OR.
    // In the other branch at most one of the two texts is filled, so they can be joined without a
    // separator.
    if (!teile.where.isEmpty() && !filter.isEmpty())
        sql += QStringLiteral(" WHERE (") + teile.where + QStringLiteral(") AND ") + filter;
    else if (!teile.where.isEmpty() || !filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + teile.where + filter;
    if (!teile.groupBy.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + teile.groupBy;
    // A single aggregate row needs no order, and PostgreSQL rejects sorting by a column that is
    // neither grouped nor aggregated.
    if (!eineZeile && !teile.orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + teile.orderBy;
    if (höchstens > 0 && !eineZeile)
        sql += QStringLiteral(" LIMIT ") + QString::number(höchstens);
    return {std::move(sql), teile.werte, std::move(typen)};
}

// Returns the rows as values in the order of felder, with the stamp as one more value while
// m_standLesen is set. The open record set stays as it is, so single fields can be looked up in
// the middle of a loop over it.
std::vector<std::vector<Variant>> TabellenObjekt::auswählen(
    const QStringList& felder, const QString& bedingung, int höchstens)
{
    Datenbank& datenbank = db();
    AbfrageText t = abfrageText(felder, bedingung, höchstens);
    // Shared by both ways of running the statement. Each value is converted by the type found
    // during translation, not by what the driver reports.
    const auto lesen = [&](QSqlQuery& q) {
        std::vector<std::vector<Variant>> zeilen;
        while (q.next()) {
            std::vector<Variant> zeile;
            zeile.reserve(t.typen.size());
            for (int i = 0; i < int(t.typen.size()); ++i)
                zeile.push_back(datenbank.lesen(q.value(i), t.typen[size_t(i)]));
            zeilen.push_back(std::move(zeile));
            if (höchstens > 0 && int(zeilen.size()) >= höchstens)
                break;
        }
        return zeilen;
    };
    // These reads end here: on SQLite their statement is kept per connection and run again with
    // the next values (the texts repeat, the values are bound), where preparing it anew was a
    // tenth of a call of many clients. Reset after reading, it holds no view of the file.
    if (datenbank.dialekt() == Dialekt::SQLite && t.werte.size() <= 500) {
        QSqlQuery q = datenbank.vorbereitet(t.sql);
        // Runs after the rows have been built and also when a conversion throws, so the kept
        // statement goes back reset in either case.
        const auto zurücksetzen = qScopeGuard([&q] { q.finish(); });
        datenbank.ausführen(q, t.werte);
        return lesen(q);
    }
    // This statement belongs to the call and ends with q, so it needs no reset. It serves other
    // databases and conditions with more than 500 bound values.
    QSqlQuery q = datenbank.ausführen(t.sql, t.werte);
    return lesen(q);
}

// Loads the whole selection into memory; moving and reading afterwards need no further query. A
// condition's own ORDER BY wins over sortierung, and the class's standard order is used just for
// lists that ask for none.
void TabellenObjekt::öffnen(const QString& bedingung, const QString& sortierung, bool liste)
{
    lesenPrüfen();
    QStringList felder;
    felder.reserve(qsizetype(m_spalten.size()));
    for (const Spalte& s : m_spalten)
        felder << s.name;
    // With the condition "Name = 'x'" and the sorting "Nummer DESC" the text becomes "Name = 'x'
    // ORDER BY Nummer DESC"; the builder separates the parts again.
    QString text = bedingung.trimmed();
    static const QRegularExpression order(
        QStringLiteral("\\bORDER\\s+BY\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!sortierung.trimmed().isEmpty() && !order.match(text).hasMatch())
        text += QStringLiteral(" ORDER BY ") + sortierung.trimmed();
    else if (sortierung.trimmed().isEmpty() && !order.match(text).hasMatch() && liste)
        text += QStringLiteral(" ORDER BY ") + m_klasse.sortierFeld;
    // The stamps belong to the rows of the previous selection. An expected stamp left over from an
    // earlier edit must not be applied to a record of the new one.
    m_stände.clear();
    m_erwarteterStand.reset();
    if (m_klasse.mitÄnderungsstand) {
        // The stamps come with the rows in one statement: a stamp read apart could be newer than
        // the row it stands for.
        m_standLesen = true;
        // Takes the flag back even if the query fails. Left set, it would add an unexpected extra
        // value to the rows of the next FeldLesen or RecordSetLesen.
        const auto zurück = qScopeGuard([this] { m_standLesen = false; });
        m_zeilen = auswählen(felder, text);
        // Moves the stamp from the end of the row into m_stände under the record's number, after
        // which the row again has exactly one value per entry of m_spalten.
        for (std::vector<Variant>& zeile : m_zeilen) {
            m_stände.insert(zeile[0].asLong(), zeile.back().asLong());
            zeile.pop_back();
        }
    } else {
        m_zeilen = auswählen(felder, text);
    }
    // The state changes after the query has succeeded. With no rows found, position 0 already lies
    // behind the end and eof is true at once.
    m_pos = 0;
    m_offen = true;
    m_liste = liste;
    m_modus = Modus::Keiner;
    // A readable form of the query for NameRecordSet. The statement that was run is the one from
    // abfrageText, with bound values and access filter.
    m_abfrage
        = QStringLiteral("SELECT * FROM ") + m_klasse.tabelle + (text.isEmpty() ? QString() : QLatin1Char(' ') + text);
}

void TabellenObjekt::OpenRecordSet(const Variant& bedingung, const Variant& sortierung, const Variant& liste)
{
    öffnen(alsText(bedingung),
        sortierung.isMissing() ? QString() : alsText(sortierung),
        !liste.isMissing() && !liste.isEmpty() && platform::automation::toBoolean(liste));
}

// True as well when nothing is open, so a loop that runs until EOF ends at once instead of
// failing.
bool TabellenObjekt::eof()
{
    sitzung();
    return !m_offen || m_pos >= m_zeilen.size();
}

// The step from the last row to behind the end is allowed, the next one is an error: with two rows
// the first two calls succeed and the third one throws.
void TabellenObjekt::MoveNext()
{
    sitzung();
    if (!m_offen || m_pos >= m_zeilen.size())
        serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
    ++m_pos;
}

// Does not fail on an empty or closed record set; there eof simply stays true.
void TabellenObjekt::MoveFirst()
{
    sitzung();
    m_pos = 0;
}

// Needs no valid session, so a caller can still tidy up after a logout. A pending AddNew or Edit
// is dropped without being saved.
void TabellenObjekt::CloseRecordSet()
{
    m_zeilen.clear();
    m_pos = 0;
    m_offen = false;
    m_modus = Modus::Keiner;
}

bool TabellenObjekt::hatAktuellenDatensatz() const
{
    return m_offen && m_pos < m_zeilen.size();
}

// While a record is being edited the number comes from the buffer, so after AddNew the new number
// is known before the row is saved. 0 means that there is no current record.
qint32 TabellenObjekt::aktuelleNummer() const
{
    if (m_modus != Modus::Keiner)
        return m_puffer[0].isNull() ? 0 : m_puffer[0].asLong();
    return hatAktuellenDatensatz() ? m_zeilen[m_pos][0].asLong() : 0;
}

Variant TabellenObjekt::wert(const QString& spalte)
{
    sitzung();
    const int i = spaltenIndex(spalte);
    if (i < 0)
        serverFehler(QStringLiteral("Das Feld ") + spalte + QStringLiteral(" ist in der Tabelle ") + m_klasse.tabelle
            + QStringLiteral(" nicht vorhanden."));
    // During AddNew or Edit the buffer answers, so the caller reads back what was just set,
    // although nothing is stored yet.
    if (m_modus != Modus::Keiner)
        return m_puffer[size_t(i)];
    if (!hatAktuellenDatensatz())
        serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
    return m_zeilen[m_pos][size_t(i)];
}

void TabellenObjekt::setzen(const QString& spalte, const Variant& neu)
{
    sitzung();
    const int i = spaltenIndex(spalte);
    if (i < 0)
        serverFehler(QStringLiteral("Das Feld ") + spalte + QStringLiteral(" ist in der Tabelle ") + m_klasse.tabelle
            + QStringLiteral(" nicht vorhanden."));
    if (m_modus == Modus::Keiner)
        serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
    // Index 0 is the column Nummer, by which Update and Delete find the record.
    if (i == 0)
        serverFehler(QStringLiteral("Das Feld Nummer kann nicht geändert werden."));
    // Convert now, so a value that does not fit is refused where it is set.
    const Spaltentyp typ = m_spalten[size_t(i)].typ;
    // Writing and reading back in memory gives the buffer the form that the value would have after
    // a reload from the database. A number passed as text thus already reads as a number.
    m_puffer[size_t(i)] = db().lesen(db().schreiben(neu, typ), typ);
    // Arrays are kept as passed in, after the conversion above has shown that they can be written.
    // An Empty value becomes Null.
    if (typ == Spaltentyp::Array)
        m_puffer[size_t(i)] = neu.isEmpty() ? Variant::null() : neu;
    // Update writes just the columns marked here, so an edit leaves the other columns as they are
    // in the database.
    m_geändert[size_t(i)] = true;
}

// Puts a value that the database already holds into the buffer and clears its mark. The caller can
// then read it, while Update leaves the column out of its statement.
void TabellenObjekt::gespeichertSetzen(const QString& spalte, const Variant& wert)
{
    setzen(spalte, wert);
    m_geändert[size_t(spaltenIndex(spalte))] = false;
}

Variant TabellenObjekt::FeldGet(const Variant& name)
{
    return wert(alsText(name));
}

void TabellenObjekt::FeldLet(const Variant& name, const Variant& neu)
{
    setzen(alsText(name), neu);
}

// Takes the first row the condition finds. No row gives Empty, so a caller can tell this from a
// record whose column is Null.
Variant TabellenObjekt::FeldLesen(const Variant& feld, const Variant& bedingung)
{
    const auto zeilen = auswählen({alsText(feld).trimmed()}, alsText(bedingung), 1);
    if (zeilen.empty())
        return Variant();
    return zeilen[0][0];
}

// The answer has the values at the same positions as the names, counted from 1. If no row is found
// it is an array with the upper bound 0, which is the test for "not found".
Variant TabellenObjekt::FelderLesen(const Variant& felder, const Variant& bedingung)
{
    const QStringList namen = feldListe(felder);
    const auto zeilen = auswählen(namen, alsText(bedingung), 1);
    if (zeilen.empty())
        return liste1(0);
    SafeArray a = liste1(qint32(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i)
        a(qint32(i + 1)) = zeilen[0][size_t(i)];
    return a;
}

// Returns an array of row arrays, both counted from 1: with two fields and three rows, element 3
// of the answer holds the last row and element 2 of that its second field. No rows give the upper
// bound 0.
Variant TabellenObjekt::RecordSetLesen(const Variant& felder, const Variant& bedingung)
{
    const QStringList namen = feldListe(felder);
    Datenbank& datenbank = db();
    const AbfrageText t = abfrageText(namen, alsText(bedingung));
    // The read ends here: on SQLite its statement is kept per connection, as for FeldLesen (a
    // form asks the same lists on every message it reads, and preparing the statement anew cost
    // more than reading its rows). Reset after reading, it holds no view of the file.
    const bool behalten = datenbank.dialekt() == Dialekt::SQLite && t.werte.size() <= 500;
    // Declared before the guard, which refers to it: locals are destroyed in reverse order, so q
    // still exists when the guard resets it.
    QSqlQuery q;
    const auto zurücksetzen = qScopeGuard([&] {
        if (behalten)
            q.finish();
    });
    if (behalten) {
        q = datenbank.vorbereitet(t.sql);
        datenbank.ausführen(q, t.werte);
    } else {
        q = datenbank.ausführen(t.sql, t.werte);
    }
    const qint32 anzahl = qint32(t.typen.size());
    // Rows go straight from the query into their arrays, without a copy in between.
    std::vector<Variant> zeilen;
    while (q.next()) {
        SafeArray zeile = liste1(anzahl);
        for (qint32 i = 0; i < anzahl; ++i)
            zeile(i + 1) = datenbank.lesen(q.value(int(i)), t.typen[size_t(i)]);
        zeilen.emplace_back(std::move(zeile));
    }
    // A read stopped midway (time limit, lost connection) is an error, not a shorter answer.
    if (q.lastError().isValid())
        serverFehler(QStringLiteral("Die Anfrage wurde abgebrochen: ") + q.lastError().text());
    // The size is known just now, after the last row, and the row arrays are moved into place
    // rather than copied.
    SafeArray ergebnis = liste1(qint32(zeilen.size()));
    for (size_t r = 0; r < zeilen.size(); ++r)
        ergebnis(qint32(r + 1)) = std::move(zeilen[r]);
    return ergebnis;
}

// The shortcut for callers outside the process: the rows are encoded directly as the answer. A
// caller inside the process needs real arrays and gets them from RecordSetLesen.
Variant TabellenObjekt::RecordSetAntwort(const Variant& felder, const Variant& bedingung)
{
    // Building 10,000 rows of values only to write them out again cost as much as the query.
    if (!Datenbank::antwortGehtHinaus() || db().dialekt() != Dialekt::SQLite)
        return RecordSetLesen(felder, bedingung);
    // Uses the same abfrageText as the ordinary way, so rights, access filter and field checks are
    // the same for both.
    AbfrageText t = abfrageText(feldListe(felder), alsText(bedingung));
    // Without a result the encoding was not possible for this query, and RecordSetLesen below runs
    // it in the ordinary way.
    if (std::optional<QByteArray> kodiert = db().zeilenKodiert(t.sql, t.werte, t.typen))
        return Variant(
            platform::automation::ObjectRef(std::make_shared<platform::automation::EncodedValue>(std::move(*kodiert))));
    return RecordSetLesen(felder, bedingung);
}

// Writes single fields without AddNew or Edit and without touching the buffer. Returns the new
// stamp, or Empty when the class has none, no field was given or the record does not exist.
Variant TabellenObjekt::FelderUpdaten(const Variant& nummer, const Variant& werte)
{
    ändernPrüfen();
    const qint32 nr = platform::automation::toLong(nummer);
    if (!werte.isArray() || werte.asArray().dimensions() != 1)
        serverFehler(QStringLiteral("FelderUpdaten erwartet ein Array aus Namen und Werten."));
    const SafeArray& a = werte.asArray();
    QStringList zuweisungen;
    QVariantList gebunden;
    // Names and values alternate from element 1. With the bounds 0 to 4 the pairs are (1, 2) and
    // (3, 4); a last name without a value is not processed.
    for (qint32 i = std::max(a.lowerBound(), 1); i + 1 <= a.upperBound(); i += 2) {
        const QString name = alsText(a.at(i)).trimmed();
        const Spalte* s = m_klasse.spalte(name);
        if (!s || s->geschützt)
            serverFehler(QStringLiteral("Das Feld ") + name + QStringLiteral(" ist in der Tabelle ") + m_klasse.tabelle
                + QStringLiteral(" nicht vorhanden."));
        if (s->name == QLatin1String("Nummer"))
            serverFehler(QStringLiteral("Das Feld Nummer kann nicht geändert werden."));
        zuweisungen << SqlBauer::name(s->name) + QStringLiteral(" = ?");
        gebunden << db().schreiben(a.at(i + 1), s->typ);
    }
    if (zuweisungen.isEmpty())
        return Variant();
    // Comes before any write, because the UPDATE statements below search by number alone and do
    // not contain the access filter.
    zugriffPrüfen(nr);
    // The number goes last because its "?" stands in the WHERE part, behind those of all the
    // assignments.
    gebunden << qlonglong(nr);
    // The fields change the record: its stamp moves on, so that a form loaded before is refused
    // on saving. The caller gets the stamp the write left, for the form that wrote it itself.
    if (!m_klasse.mitÄnderungsstand) {
        db().ausführen(QStringLiteral("UPDATE ") + SqlBauer::name(m_klasse.tabelle) + QStringLiteral(" SET ")
                + zuweisungen.join(QStringLiteral(", ")) + QStringLiteral(" WHERE \"Nummer\" = ?"),
            gebunden);
        return Variant();
    }
    const QString stand = SqlBauer::name(ÄnderungsstandSpalte);
    Datenbank& d = db();
    if (const std::optional<qint64> neu = felderMitNächstemStand(nr, zuweisungen, gebunden)) {
        // Stamps are kept for loaded records only. Renewing the entry lets this object save the
        // same record later without being refused over its own write.
        if (m_stände.contains(nr))
            m_stände.insert(nr, *neu);
        return Variant(int(*neu));
    }
    // Reached when the quick way found another write in between. Here the database itself counts
    // up from whatever stamp the record has now, so no comparison can fail.
    zuweisungen << stand + QStringLiteral(" = COALESCE(") + stand + QStringLiteral(", 0) + 1");
    // The transaction holds UPDATE and SELECT together, so the stamp read is the one this write
    // left and not that of a later write by someone else.
    d.beginTrans();
    try {
        d.ausführen(QStringLiteral("UPDATE ") + SqlBauer::name(m_klasse.tabelle) + QStringLiteral(" SET ")
                + zuweisungen.join(QStringLiteral(", ")) + QStringLiteral(" WHERE \"Nummer\" = ?"),
            gebunden);
        QSqlQuery q = d.ausführen(QStringLiteral("SELECT COALESCE(") + stand + QStringLiteral(", 0) FROM ")
                + SqlBauer::name(m_klasse.tabelle) + QStringLiteral(" WHERE \"Nummer\" = ?"),
            {qlonglong(nr)});
        const std::optional<qint64> neu = q.next() ? std::optional<qint64>(q.value(0).toLongLong()) : std::nullopt;
        q.finish();
        d.commitTrans();
        // The SELECT found no row, so there was no record with this number and the UPDATE changed
        // nothing.
        if (!neu)
            return Variant();
        if (m_stände.contains(nr))
            m_stände.insert(nr, *neu);
        return Variant(int(*neu));
    } catch (...) {
        // Undoes the write before the error goes on to the caller, so that no transaction is left
        // open on the connection.
        d.rollbackTrans();
        throw;
    }
}

// Both lists are taken by value: they are extended here, and the caller needs its own unchanged if
// this attempt gives nothing.
std::optional<qint64> TabellenObjekt::felderMitNächstemStand(qint32 nr, QStringList zuweisungen, QVariantList gebunden)
{
    // The write takes the stamp after the one read just before, and only while that one is still
    // the record's: a single write outside a transaction, which SQLite's group writer commits
    // with the other sessions' writes. A write between the two, or no record, leaves it to the
    // caller's transaction.
    Datenbank& d = db();
    const QString stand = SqlBauer::name(ÄnderungsstandSpalte);
    const QString tabelle = SqlBauer::name(m_klasse.tabelle);
    QSqlQuery q = d.ausführen(QStringLiteral("SELECT COALESCE(") + stand + QStringLiteral(", 0) FROM ") + tabelle
            + QStringLiteral(" WHERE \"Nummer\" = ?"),
        {qlonglong(nr)});
    const std::optional<qint64> vorher = q.next() ? std::optional<qint64>(q.value(0).toLongLong()) : std::nullopt;
    q.finish();
    if (!vorher)
        return std::nullopt;
    zuweisungen << stand + QStringLiteral(" = ?");
    // The last entry of gebunden is the record's number for the WHERE part, so the new stamp has
    // to go in front of it. With the values a and b, number 12 and stamp 4 the list becomes a, b,
    // 5, 12, 4, matching the order of the placeholders.
    gebunden.insert(gebunden.size() - 1, *vorher + 1);
    gebunden << *vorher;
    const QSqlQuery geändert = d.ausführen(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET ")
            + zuweisungen.join(QStringLiteral(", ")) + QStringLiteral(" WHERE \"Nummer\" = ? AND COALESCE(") + stand
            + QStringLiteral(", 0) = ?"),
        gebunden);
    // No row hit means that the stamp moved on or the record vanished after the read. Nothing has
    // been written then, so the caller can safely start again.
    if (geändert.numRowsAffected() != 1)
        return std::nullopt;
    return *vorher + 1;
}

// Gives the SQL condition for the rows the session may read; an empty text means no restriction.
// Derived classes override it, and abfrageText adds it to every SELECT it builds.
QString TabellenObjekt::zugriffsFilter()
{
    // A segment row is its message's: the user reads the segments of the messages he may read.
    if (m_klasse.segmentTabelle) {
        // An empty message filter means that the session is not restricted to certain messages,
        // and then its segments need no subquery either.
        const QString nachrichten = nachrichtenMandantenFilter(sitzung());
        if (!nachrichten.isEmpty())
            return QStringLiteral("(") + SqlBauer::name(m_klasse.tabelle)
                + QStringLiteral(".\"Nachricht\" IN (SELECT \"Nummer\" FROM \"Nachricht\" WHERE ") + nachrichten
                + QStringLiteral("))");
    }
    return {};
}

// The filter of a class lives in its table object, so one is made for the other class just to ask
// for it. The own class is answered directly, which also keeps the state of this object in use.
QString TabellenObjekt::zugriffsFilterDer(const Klasse& klasse)
{
    if (Schema::schlüssel(klasse.name) == Schema::schlüssel(m_klasse.name))
        return zugriffsFilter();
    const auto andere = std::dynamic_pointer_cast<TabellenObjekt>(serverObjektErzeugen(klasse.name));
    if (!andere)
        return {};
    // The filter depends on the user, so the new object needs the session before it is asked.
    andere->binden(m_sitzung);
    return andere->zugriffsFilter();
}

// Checks a single record by its number for the writing methods, whose statements do not contain a
// filter. A number that does not exist passes without an error; Delete reports it later in its own
// words.
void TabellenObjekt::zugriffPrüfen(qint32 nummer)
{
    const QString filter = einzelZugriffsFilter();
    if (filter.isEmpty())
        return;
    QSqlQuery q = db().ausführen(QStringLiteral("SELECT 1 FROM ") + SqlBauer::name(m_klasse.tabelle)
            + QStringLiteral(" WHERE \"Nummer\" = ? AND (") + filter + QLatin1Char(')'),
        {qlonglong(nummer)});
    // The second query tells "not allowed" from "not there": just a record that exists and is
    // hidden by the filter is refused.
    if (!q.next()) {
        QSqlQuery da = db().ausführen(QStringLiteral("SELECT 1 FROM ") + SqlBauer::name(m_klasse.tabelle)
                + QStringLiteral(" WHERE \"Nummer\" = ?"),
            {qlonglong(nummer)});
        if (da.next())
            serverFehler(QStringLiteral("Keine Berechtigung für den Datensatz ") + QString::number(nummer)
                + QStringLiteral(" der Tabelle ") + m_klasse.tabelle + QLatin1Char('.'));
    }
}

// Prepares a buffer with neutral start values: empty text, false and 0, with other types staying
// Null. All columns are marked as changed, so the INSERT names them all and does not rely on
// defaults in the database.
void TabellenObjekt::AddNew()
{
    ändernPrüfen();
    m_puffer.assign(m_spalten.size(), Variant::null());
    m_geändert.assign(m_spalten.size(), false);
    for (size_t i = 1; i < m_spalten.size(); ++i) {
        switch (m_spalten[i].typ) {
        case Spaltentyp::String:
            m_puffer[i] = Variant(QString());
            break;
        case Spaltentyp::Boolean:
            m_puffer[i] = Variant(false);
            break;
        case Spaltentyp::Long:
            m_puffer[i] = Variant(0);
            break;
        default:
            break;
        }
        m_geändert[i] = true;
    }
    // The number is known right after AddNew, as the callers rely on.
    m_puffer[0] = Variant(int(db().neueNummer(m_klasse.tabelle)));
    m_geändert[0] = true;
    // A new record has no earlier state that another user could have changed.
    m_erwarteterStand.reset();
    m_modus = Modus::Neu;
}

// Works on a copy of the current row, so CancelUpdate has nothing to restore. An expected stamp is
// cleared here, so the caller has to set Änderungsstand after Edit, not before.
void TabellenObjekt::Edit()
{
    ändernPrüfen();
    if (!hatAktuellenDatensatz())
        serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
    m_puffer = m_zeilen[m_pos];
    m_geändert.assign(m_spalten.size(), false);
    m_erwarteterStand.reset();
    m_modus = Modus::Bearbeiten;
}

void TabellenObjekt::Update()
{
    ändernPrüfen();
    if (m_modus == Modus::Keiner)
        serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
    // The check of the record's content runs before any SQL is built; a refusal leaves the buffer
    // and the mode as they are, so the caller can correct the values and try again.
    datensatzPrüfen();
    QStringList namen;
    QVariantList werte;
    for (size_t i = 0; i < m_spalten.size(); ++i) {
        // The number is part of an INSERT but is left out of an UPDATE, where it serves to find
        // the record.
        if (!m_geändert[i] || (m_modus == Modus::Bearbeiten && i == 0))
            continue;
        namen << SqlBauer::name(m_spalten[i].name);
        werte << db().schreiben(m_puffer[i], m_spalten[i].typ);
    }
    const QString tabelle = SqlBauer::name(m_klasse.tabelle);
    if (m_modus == Modus::Neu) {
        QStringList fragen;
        for (qsizetype i = 0; i < namen.size(); ++i)
            fragen << QStringLiteral("?");
        db().ausführen(QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (")
                + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + fragen.join(QStringLiteral(", "))
                + QLatin1Char(')'),
            werte);
        // The saved record joins the open selection at its end and becomes the current one,
        // whether or not it meets the condition of that selection.
        m_zeilen.push_back(m_puffer);
        m_pos = m_zeilen.size() - 1;
        m_offen = true;
        // Fits the COALESCE used when reading: a fresh row whose stamp has not been set counts as
        // 0.
        if (m_klasse.mitÄnderungsstand)
            m_stände.insert(m_puffer[0].asLong(), 0);
    } else {
        const qint32 nummer = m_puffer[0].asLong();
        // The check takes place just when the caller has sent a stamp. Otherwise the last save
        // wins, though the stamp is still raised.
        const bool prüfen = m_klasse.mitÄnderungsstand && m_erwarteterStand.has_value();
        const qint64 erwartet = prüfen ? *m_erwarteterStand : m_stände.value(nummer);
        // With a stamp to check the statement runs even if no field was changed, so a stale form
        // is noticed in that case too.
        if (!namen.isEmpty() || prüfen) {
            QStringList zuweisungen;
            for (const QString& n : namen)
                zuweisungen << n + QStringLiteral(" = ?");
            // The placeholders follow in the order fields, number, expected stamp, and werte is
            // extended in the same order.
            QString bedingung = QStringLiteral(" WHERE \"Nummer\" = ?");
            werte << qlonglong(nummer);
            if (m_klasse.mitÄnderungsstand) {
                const QString stand = SqlBauer::name(ÄnderungsstandSpalte);
                zuweisungen << stand + QStringLiteral(" = COALESCE(") + stand + QStringLiteral(", 0) + 1");
                // Checked and raised in the one statement: of two saves over the same stamp, one
                // finds it moved on, on SQLite and PostgreSQL alike.
                if (prüfen) {
                    bedingung += QStringLiteral(" AND COALESCE(") + stand + QStringLiteral(", 0) = ?");
                    werte << qlonglong(erwartet);
                }
            }
            QSqlQuery q = db().ausführen(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET ")
                    + zuweisungen.join(QStringLiteral(", ")) + bedingung,
                werte);
            // No row hit can mean a newer stamp or a deleted record. The message about another
            // user's change is right for the first case only, so the record is looked up once
            // more.
            if (prüfen && q.numRowsAffected() == 0) {
                QSqlQuery da = db().ausführen(
                    QStringLiteral("SELECT 1 FROM ") + tabelle + QStringLiteral(" WHERE \"Nummer\" = ?"),
                    {qlonglong(nummer)});
                if (da.next())
                    geändertMeldung();
            }
            // Follows the increase made by the statement, so a second Edit and Update on the same
            // object starts from the current stamp.
            if (m_klasse.mitÄnderungsstand)
                m_stände.insert(nummer, erwartet + 1);
        }
        // The buffer replaces the row that Edit copied from m_pos, so the position must not be
        // moved between Edit and Update.
        m_zeilen[m_pos] = m_puffer;
    }
    m_erwarteterStand.reset();
    m_modus = Modus::Keiner;
}

// Leaving the edit mode is enough: the row in m_zeilen was not touched, and the buffer is not read
// again until the next AddNew or Edit fills it.
void TabellenObjekt::CancelUpdate()
{
    m_erwarteterStand.reset();
    m_modus = Modus::Keiner;
}

// Gives the stamp that came with the row, not a freshly read one; a form keeps it and sends it
// back before saving. Empty means that there is no current row or that the class has no stamps.
Variant TabellenObjekt::ÄnderungsstandGet()
{
    sitzung();
    if (!m_klasse.mitÄnderungsstand || !hatAktuellenDatensatz())
        return Variant();
    return Variant(int(m_stände.value(aktuelleNummer())));
}

// Sets the stamp that Update or Delete must still find in the database. Passing nothing, Empty or
// Null switches the check off again.
void TabellenObjekt::ÄnderungsstandLet(const Variant& stand)
{
    sitzung();
    if (m_modus != Modus::Bearbeiten)
        serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (Edit fehlt)."));
    if (stand.isMissing() || stand.isEmpty() || stand.isNull())
        m_erwarteterStand.reset();
    else
        m_erwarteterStand = platform::automation::toLong(stand);
}

// Raises the stamp ahead of Update, so a stale form is refused before dependent data is written.
// If the caller expects 7, the record moves to 8 here, and the Update that follows checks for 8
// and leaves 9.
void TabellenObjekt::änderungsstandVorziehen(qint32 nummer)
{
    // Without an expected stamp there is nothing to compare, and the ordinary Update raises the
    // stamp on its own.
    if (!m_klasse.mitÄnderungsstand || !m_erwarteterStand || m_modus != Modus::Bearbeiten)
        return;
    const QString stand = SqlBauer::name(ÄnderungsstandSpalte);
    const QString tabelle = SqlBauer::name(m_klasse.tabelle);
    QSqlQuery q = db().ausführen(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET ") + stand
            + QStringLiteral(" = COALESCE(") + stand + QStringLiteral(", 0) + 1 WHERE \"Nummer\" = ? AND COALESCE(")
            + stand + QStringLiteral(", 0) = ?"),
        {qlonglong(nummer), qlonglong(*m_erwarteterStand)});
    if (q.numRowsAffected() == 0) {
        QSqlQuery da = db().ausführen(
            QStringLiteral("SELECT 1 FROM ") + tabelle + QStringLiteral(" WHERE \"Nummer\" = ?"), {qlonglong(nummer)});
        if (da.next())
            geändertMeldung();
        return;
    }
    // The Update that follows checks against the stamp this write left, and the stamp read is
    // that one when no Update follows.
    m_erwarteterStand = *m_erwarteterStand + 1;
    m_stände.insert(nummer, *m_erwarteterStand);
}

// Marks a record as changed when something belonging to it was written elsewhere. If that record
// is being edited here with an expected stamp, the raise has to go through the check; a plain one
// would make the object's own Update fail.
void TabellenObjekt::änderungsstandWeiter(qint32 nummer)
{
    if (!m_klasse.mitÄnderungsstand || nummer <= 0)
        return;
    if (m_erwarteterStand && m_modus == Modus::Bearbeiten && aktuelleNummer() == nummer) {
        änderungsstandVorziehen(nummer);
        return;
    }
    const QString stand = SqlBauer::name(ÄnderungsstandSpalte);
    // An unconditional raise: forms that loaded the record earlier are refused when they save with
    // the old stamp.
    db().ausführen(QStringLiteral("UPDATE ") + SqlBauer::name(m_klasse.tabelle) + QStringLiteral(" SET ") + stand
            + QStringLiteral(" = COALESCE(") + stand + QStringLiteral(", 0) + 1 WHERE \"Nummer\" = ?"),
        {qlonglong(nummer)});
}

// Throws in both branches, with a text of its own for messages. Callers have first made sure that
// the record still exists.
void TabellenObjekt::geändertMeldung() const
{
    if (m_klasse.tabelle == QLatin1String("Nachricht"))
        serverFehler(QStringLiteral(
            "Die Nachricht wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie sie neu."));
    serverFehler(
        QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu."));
}

// Deletes the given record or, without a number, the current one. All refusals come before the
// DELETE, so a failed check leaves both the database and the selection as they were.
void TabellenObjekt::Delete(const Variant& nummer)
{
    ändernPrüfen();
    qint32 nr = 0;
    const bool mitNummer = !nummer.isMissing() && !nummer.isEmpty();
    if (mitNummer) {
        nr = platform::automation::toLong(nummer);
    } else {
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        nr = m_zeilen[m_pos][0].asLong();
    }
    zugriffPrüfen(nr);
    // The place for a class's own reasons against deleting, asked after the user's access to the
    // record has been confirmed.
    löschenPrüfen(nr);
    // A message already handed to the insurer side stays: its sending is on record there.
    if (m_klasse.tabelle == QLatin1String("Nachricht")) {
        QSqlQuery s = db().ausführen(
            QStringLiteral("SELECT \"NachrichtStatus\", \"Empfänger\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
            {qlonglong(nr)});
        // Both parts must hold: status S and one of the two recipients KK or BS. If the record
        // does not exist the test is simply false, and the missing number is reported further
        // down.
        if (s.next() && s.value(0).toString() == QLatin1String("S")
            && (s.value(1).toString() == QLatin1String("KK") || s.value(1).toString() == QLatin1String("BS")))
            serverFehler(
                QStringLiteral("Bereits an den Kostenträger gesendete Nachrichten dürfen nicht gelöscht werden!"));
    }
    // With the stamp sent after Edit a delete is checked in the statement, so that a record another
    // user saved since it was loaded is not deleted unseen.
    const bool prüfen
        = m_klasse.mitÄnderungsstand && m_erwarteterStand && m_modus == Modus::Bearbeiten && aktuelleNummer() == nr;
    QString sql
        = QStringLiteral("DELETE FROM ") + SqlBauer::name(m_klasse.tabelle) + QStringLiteral(" WHERE \"Nummer\" = ?");
    QVariantList werte {qlonglong(nr)};
    if (prüfen) {
        sql += QStringLiteral(" AND COALESCE(") + SqlBauer::name(ÄnderungsstandSpalte) + QStringLiteral(", 0) = ?");
        werte << qlonglong(*m_erwarteterStand);
    }
    // The check and the deletion are one statement, so no other save can slip in between them.
    QSqlQuery q = db().ausführen(sql, werte);
    if (prüfen && q.numRowsAffected() == 0) {
        QSqlQuery da = db().ausführen(QStringLiteral("SELECT 1 FROM ") + SqlBauer::name(m_klasse.tabelle)
                + QStringLiteral(" WHERE \"Nummer\" = ?"),
            {qlonglong(nr)});
        if (da.next())
            geändertMeldung();
    }
    m_erwarteterStand.reset();
    // A number given by the caller must exist. If the current row has meanwhile been deleted by
    // someone else, the wish is already fulfilled and the row is just taken out of the selection.
    if (mitNummer && q.numRowsAffected() == 0)
        serverFehler(QStringLiteral("Der Datensatz ") + QString::number(nr) + QStringLiteral(" ist in der Tabelle ")
            + m_klasse.tabelle + QStringLiteral(" nicht vorhanden."));
    for (size_t i = 0; i < m_zeilen.size(); ++i)
        if (m_zeilen[i][0].asLong() == nr) {
            // Keeps the position on the same record where possible: at position 2, deleting row 0
            // moves it to 1. If the current row itself is deleted, the position stays and the next
            // row becomes current.
            m_zeilen.erase(m_zeilen.begin() + qsizetype(i));
            if (m_pos > i)
                --m_pos;
            break;
        }
    m_modus = Modus::Keiner;
}

Variant TabellenObjekt::Nummer()
{
    sitzung();
    return Variant(int(aktuelleNummer()));
}

// Describes the search criteria in four parallel arrays, where the same index means the same
// criterion. Unlike the lists of records these count from 0, so without criteria the upper bound
// is -1.
Variant TabellenObjekt::ObjektKriterien()
{
    lesenPrüfen();
    const qint32 n = qint32(m_klasse.kriterien.size());
    SafeArray felder(0, n - 1), typen(0, n - 1), werte(0, n - 1), anzeigen(0, n - 1);
    for (qint32 i = 0; i < n; ++i) {
        const Kriterium& k = m_klasse.kriterien[size_t(i)];
        felder(i) = Variant(k.feldName);
        typen(i) = Variant(k.typName);
        anzeigen(i) = Variant(k.anzeigeName);
        // A criterion with a fixed choice gets its value pairs in an array counted from 1; for the
        // others the element stays unset.
        if (!k.werte.empty()) {
            SafeArray paare(1, qint32(k.werte.size()));
            for (size_t p = 0; p < k.werte.size(); ++p)
                paare(qint32(p + 1)) = Variant(SafeArray::of({Variant(k.werte[p].first), Variant(k.werte[p].second)}));
            werte(i) = Variant(paare);
        }
    }
    return SafeArray::of({Variant(felder), Variant(typen), Variant(werte), Variant(anzeigen)});
}

// Splits the entry text into pairs of literal text and column index, plus the rest at the end. If
// Nummer has index 0 and Name index 3, "{Nummer} - {Name}!" becomes ("", 0), (" - ", 3) and the
// rest "!". A class without an entry text shows its number.
TabellenObjekt::EintragVorlage TabellenObjekt::eintragVorlage() const
{
    const QString text = m_klasse.eintrag.isEmpty() ? QStringLiteral("{Nummer}") : m_klasse.eintrag;
    static const QRegularExpression feld(QStringLiteral("\\{([^}]+)\\}"));
    EintragVorlage vorlage;
    qsizetype letzte = 0;
    for (auto it = feld.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        vorlage.teile.emplace_back(text.mid(letzte, m.capturedStart() - letzte), spaltenIndex(m.captured(1)));
        letzte = m.capturedEnd();
    }
    vorlage.schluss = text.mid(letzte);
    return vorlage;
}

QString TabellenObjekt::eintragText(const std::vector<Variant>& zeile, const EintragVorlage& vorlage) const
{
    QString ergebnis;
    for (const auto& [vorher, i] : vorlage.teile) {
        ergebnis += vorher;
        // A placeholder whose column is unknown or protected has the index -1 and leaves just the
        // text around it.
        if (i >= 0)
            ergebnis += werttext(zeile[size_t(i)], m_spalten[size_t(i)].typ);
    }
    return ergebnis + vorlage.schluss;
}

QString TabellenObjekt::eintragText(const std::vector<Variant>& zeile) const
{
    return eintragText(zeile, eintragVorlage());
}

Variant TabellenObjekt::ObjektEintrag()
{
    sitzung();
    // While editing, the entry is built from the buffer and shows the values not yet saved.
    if (m_modus != Modus::Keiner)
        return eintragText(m_puffer);
    if (!hatAktuellenDatensatz())
        serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
    return eintragText(m_zeilen[m_pos]);
}

Variant TabellenObjekt::RowCount()
{
    sitzung();
    return Variant(int(m_offen ? m_zeilen.size() : 0));
}

// Returns one small array per loaded row, holding its number and its entry text, for selection
// lists. It reads the rows in memory and does not move the current position.
Variant TabellenObjekt::Liste()
{
    sitzung();
    if (!m_offen)
        serverFehler(QStringLiteral("Es ist keine Auswahl geöffnet."));
    SafeArray a = liste1(qint32(m_zeilen.size()));
    // A hospital case's row also names its hospital, which the case dialog shows beside the
    // case ("… -- IK  name").
    const int ik = m_klasse.name == QLatin1String("FallKH") ? spaltenIndex(QStringLiteral("IKKH")) : -1;
    // The entry text is taken apart once for all rows.
    const EintragVorlage vorlage = eintragVorlage();
    for (size_t r = 0; r < m_zeilen.size(); ++r) {
        SafeArray zeile = SafeArray::of({m_zeilen[r][0], Variant(eintragText(m_zeilen[r], vorlage))});
        if (ik >= 0)
            zeile.append(Variant(werttext(m_zeilen[r][size_t(ik)], m_spalten[size_t(ik)].typ)));
        // The rows start at element 1 in the order of the selection, so element r + 1 belongs to
        // m_zeilen[r].
        a(qint32(r + 1)) = Variant(std::move(zeile));
    }
    return a;
}

Variant TabellenObjekt::Export(const Variant&)
{
    sitzung();
    if (!hatAktuellenDatensatz())
        serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
    // The header "[" + class + "]" that starts an object in a transfer file, then one text
    // "Feld=Wert" per column, which the import program reads back; array columns carry their
    // wire form in Base64.
    const std::vector<Variant>& zeile = m_zeilen[m_pos];
    // Secrets never travel in transfer files: password columns are left out, and so is the
    // value of a typed setting of type "Passwort".
    const int typIndex = spaltenIndex(QStringLiteral("Typ"));
    // Several tables have a column Typ, and in some it may hold a text, such as the letter 'E',
    // that is no number. Just a filled column of another type is converted; otherwise 0 is passed
    // to the check below.
    const bool typZahl = typIndex >= 0 && m_spalten[size_t(typIndex)].typ != Spaltentyp::String
        && !zeile[size_t(typIndex)].isNull() && !zeile[size_t(typIndex)].isEmpty();
    const int typ = typZahl ? int(platform::automation::toLong(zeile[size_t(typIndex)])) : 0;
    // Collected in a vector first, because the number of columns left out is not known before the
    // loop ends and the array needs its final size.
    std::vector<QString> zeilen;
    for (size_t i = 0; i < m_spalten.size(); ++i)
        if (!istGeheim(m_spalten[i]) && !istGeheimeEinstellung(m_klasse, m_spalten[i].name, typ))
            zeilen.push_back(m_spalten[i].name + QLatin1Char('=') + werttext(zeile[i], m_spalten[i].typ));
    SafeArray a = liste1(qint32(zeilen.size()));
    // Element 0, elsewhere a placeholder, carries the header here, so the array can be written out
    // line by line from its start.
    a(0) = Variant(QLatin1Char('[') + m_klasse.name + QLatin1Char(']'));
    for (size_t i = 0; i < zeilen.size(); ++i)
        a(qint32(i + 1)) = Variant(zeilen[i]);
    return a;
}

Variant TabellenObjekt::NameRecordSet()
{
    sitzung();
    return Variant(m_abfrage);
}

Variant TabellenObjekt::NameConnection()
{
    sitzung();
    // Shows just the file name of the database, not the folder it lies in.
    return Variant(db().dbms() + QStringLiteral(" / ") + QFileInfo(db().db().databaseName()).fileName());
}

// Works without a valid session, as closing must be possible after a logout. Giving up the pointer
// means that most members fail from then on until OpenObject binds the object again.
void TabellenObjekt::CloseObject()
{
    CloseRecordSet();
    m_sitzung.reset();
}

} // namespace platform::server
