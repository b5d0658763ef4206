// SPDX-License-Identifier: GPL-3.0-or-later
// The server configuration record and its two orders.
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/geheimnisse.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/tabellen_pflege.h"
#include "platform/server/termin_auftrag.h"

#include <QDateTime>

#include <map>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

/// The mail fields kept in protected columns: never read through the generic members.
bool istMailKennwort(const QString& name)
{
    return name.compare(QLatin1String("SMTPAuthPasswd"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("IMAPPass"), Qt::CaseInsensitive) == 0;
}

// Gives the one spelling used both as column name and as key in `m_kennwörter`, so "imappass" and
// "IMAPPass" share an entry. Any name other than IMAPPass falls to the SMTP column, so call it
// only after `istMailKennwort` has said yes.
QString spaltenName(const QString& name)
{
    return name.compare(QLatin1String("IMAPPass"), Qt::CaseInsensitive) == 0 ? QStringLiteral("IMAPPass")
                                                                             : QStringLiteral("SMTPAuthPasswd");
}

// Works in two modes. With the record loaded, changes collect until `KonfigurationSchreiben`;
// without it, each field is read from or written to the stored record directly. The mail passwords
// bypass the generic fields in both modes and wait in `m_kennwörter`.
class Konfiguration final : public KlassenObjekt<Konfiguration>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<Konfiguration>& m)
    {
        m.get("Feld", &Konfiguration::FeldGet, {Param("Name")})
            .let("Feld", &Konfiguration::FeldLet, {Param("Name"), Param("Wert")})
            .method("KonfigurationLesen", &Konfiguration::KonfigurationLesen)
            .method("KonfigurationSchreiben", &Konfiguration::KonfigurationSchreiben)
            .method("DAVerzeichnisAbgleichen", &Konfiguration::DAVerzeichnisAbgleichen)
            .method("AOKZuordnenStarten", &Konfiguration::AOKZuordnenStarten);
    }

    void KonfigurationLesen()
    {
        lesenPrüfen();
        // Reading starts afresh: an open edit and any passwords waiting to be written are both
        // dropped.
        if (bearbeitet())
            CancelUpdate();
        m_kennwörter.clear();
        öffnen(QString(), QStringLiteral("Nummer"), false);
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Die Konfiguration des Tessaro Servers fehlt."));
    }
    void KonfigurationSchreiben()
    {
        ändernPrüfen();
        // A password change alone doesn't open an edit, so both places have to be empty before
        // there is nothing to do.
        if (!bearbeitet() && m_kennwörter.empty())
            return;
        // The number is fetched before the update, so a missing configuration record is reported
        // before anything is written.
        const qint32 nr = nummer();
        if (bearbeitet())
            Update();
        // Each waiting password gets its own UPDATE. The column name can't be a bound parameter,
        // so it is put into the SQL text; it comes from `spaltenName` and is one of two fixed
        // names. The password itself is bound.
        for (const auto& [spalte, wert] : m_kennwörter)
            db().ausführen(QStringLiteral("UPDATE \"Konfiguration\" SET ") + SqlBauer::name(spalte)
                    + QStringLiteral(" = ? WHERE \"Nummer\" = ?"),
                {wert, qlonglong(nr)});
        // Without this, the next call would write the same passwords again.
        m_kennwörter.clear();
        öffnen(QString(), QStringLiteral("Nummer"), false);
    }

    Variant FeldGet(const Variant& name)
    {
        const QString n = text(name);
        // Only tells whether a password is stored: the marker if there is one, an empty text if
        // not. The answer comes from the table, not from a value still waiting in `m_kennwörter`.
        if (istMailKennwort(n)) {
            lesenPrüfen();
            return Variant(gespeichert(spaltenName(n)).isEmpty() ? QString() : kKennwortGespeichert);
        }
        if (bearbeitet() || hatAktuellenDatensatz())
            return wert(n);
        return FeldLesen(name, Variant(QString()));
    }
    // Takes one of three ways: a mail password goes to `m_kennwörter`, a field of a loaded record
    // goes into the open edit, and any other field is stored at once.
    void FeldLet(const Variant& name, const Variant& neu)
    {
        const QString n = text(name);
        if (istMailKennwort(n)) {
            ändernPrüfen();
            // The form hands the marker back when the password was not changed.
            if (text(neu) != kKennwortGespeichert)
                m_kennwörter[spaltenName(n)] = text(neu);
            // With no record loaded there is no edit to wait for, so the password is written
            // immediately. If the marker came back, nothing was added, and with no other password
            // waiting the call returns without writing.
            if (!bearbeitet() && !hatAktuellenDatensatz())
                KonfigurationSchreiben();
            return;
        }
        if (bearbeitet() || hatAktuellenDatensatz()) {
            feldSetzen(n, neu);
            return;
        }
        ändernPrüfen();
        FelderUpdaten(Variant(int(nummer())), SafeArray::of({Variant::missing(), name, neu}));
    }

    void DAVerzeichnisAbgleichen() { auftrag(QStringLiteral("DAVerzeichnisAbgleichen")); }
    void AOKZuordnenStarten() { auftrag(QStringLiteral("AOKZuordnenStarten")); }

protected:
    // Declared members come first; only then is the name looked up as a column, which makes fields
    // usable as plain properties. Protected columns are left out, so they can't be reached this
    // way.
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (KlassenObjekt::eigenerAufruf(member, kind, args))
            return true;
        const Spalte* s = klasse().spalte(member);
        if (!s || s->geschützt)
            return false;
        // A field read without the record loaded reads the stored one; a field set begins the change.
        if ((kind == InvokeKind::PropertyGet || kind == InvokeKind::Method) && args.positional.empty()) {
            args.result = FeldGet(Variant(s->name));
            return true;
        }
        if ((kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet) && args.positional.size() == 1) {
            FeldLet(Variant(s->name), args.positional[0]);
            args.result = Variant();
            return true;
        }
        return false;
    }

private:
    // The first changed field opens the edit and later ones join it, until
    // `KonfigurationSchreiben` or `KonfigurationLesen` ends it.
    void feldSetzen(const QString& name, const Variant& neu)
    {
        if (!bearbeitet())
            Edit();
        setzen(name, neu);
    }
    // An empty or Null number means there is no record. It is reported here rather than converted,
    // since callers use the result in a WHERE clause.
    qint32 nummer()
    {
        const Variant nr = FeldLesen(Variant(QStringLiteral("Nummer")), Variant(QString()));
        if (nr.isEmpty() || nr.isNull())
            serverFehler(QStringLiteral("Die Konfiguration des Tessaro Servers fehlt."));
        return toLong(nr);
    }
    // Reads the record with the lowest number. No record, a NULL and an empty password all give an
    // empty text.
    QString gespeichert(const QString& spalte)
    {
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT ") + SqlBauer::name(spalte)
            + QStringLiteral(" FROM \"Konfiguration\" ORDER BY \"Nummer\" LIMIT 1"));
        return q.next() ? q.value(0).toString() : QString();
    }
    /// The order waits for the server's services; the stand-in only stores it.
    void auftrag(const QString& kennung)
    {
        ändernPrüfen();
        TerminAuftrag a;
        SafeArray zeilen = intern::liste(1);
        zeilen(1) = Variant(kennung);
        a.parameter = zeilen;
        a.dauerauftragTyp = QStringLiteral("K");
        a.dauerauftragKennung = kennung;
        auftragAnlegen(db(), a);
    }

    // Column name to new password, waiting for `KonfigurationSchreiben`. An empty text is a valid
    // entry and clears the stored password.
    std::map<QString, QString> m_kennwörter;
};

} // namespace

ObjectRef konfigurationObjekt(const Klasse& klasse)
{
    return std::make_shared<Konfiguration>(klasse);
}

} // namespace platform::server
