// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/drucker.h"

#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/benannte_argumente.h"
#include "platform/server/datenbank.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QSet>
#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;
using intern::text;

namespace
{

// Serves one printer record to automation callers, with a single ordered field list behind both
// reading and writing. Writing puts ordinary columns into the open record at once, but holds the
// password and the remark back in two optional members until the record is saved. Saving then
// stores the remark's text row, the record and the password in one transaction; cancelling drops
// the held values. A record must therefore be in editing before values are written, and saved
// afterwards. Reading replaces a stored password by a marker and resolves the remark's number to
// its lines.
const QStringList& felder()
{
    // The order is part of the interface, since arguments may be given by position. "Nummer" must
    // stay first: schreiben cuts off the first entry to get its own list.
    static const QStringList f {QStringLiteral("Nummer"),
        QStringLiteral("Kennung"),
        QStringLiteral("Bezeichnung"),
        QStringLiteral("SperrKennzeichen"),
        QStringLiteral("DeviceNameServer"),
        QStringLiteral("DeviceNameClient"),
        QStringLiteral("Hinweis"),
        QStringLiteral("Fachabteilung"),
        QStringLiteral("IKKH"),
        QStringLiteral("GesetzesVorlage"),
        QStringLiteral("NTV"),
        QStringLiteral("Vorsystem"),
        QStringLiteral("Dauerauftrag"),
        QStringLiteral("NachrichtenTyp"),
        QStringLiteral("AbweichungAusschliessen"),
        QStringLiteral("Passwort")};
    return f;
}

class Drucker final : public KlassenObjekt<Drucker>
{
public:
    using KlassenObjekt::KlassenObjekt;

    static void declareMembers(Members<Drucker>& m)
    {
        // The public names Update and CancelUpdate lead to the wrappers here, which also handle
        // the held password and remark; the wrappers in turn call the inherited methods of those
        // names.
        m.method("Update", &Drucker::Speichern)
            .method("CancelUpdate", &Drucker::Verwerfen)
            .method("RecordSetLesen", &Drucker::ZeilenLesen, {Param("Felder"), Param::opt("Bedingung")});
    }

    void Speichern()
    {
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        // Checked before the transaction opens, so a duplicate is reported before anything is
        // written.
        kennungPrüfen();
        const std::optional<QString> passwort = m_passwort;
        const std::optional<QString> hinweis = m_hinweis;
        // The note goes back with a refused Update, so that a stale save does not store it over the
        // note of the user who saved meanwhile.
        Datenbank& d = db();
        d.beginTrans();
        try {
            // The text row comes first because its number is what the column "Hinweis" stores, and
            // Update writes that column. The 0 is never stored: without a held remark the column
            // is left alone.
            const qint32 textNummer = hinweis ? hinweisSpeichern(*hinweis) : 0;
            if (hinweis)
                setzen(QStringLiteral("Hinweis"), Variant(textNummer));
            Update();
            // Runs after Update, because the statement finds its row by number and a new record
            // has to be stored first. A held empty text overwrites the password; no held value
            // leaves it as it is.
            if (passwort)
                d.ausführen(QStringLiteral("UPDATE \"Drucker\" SET \"Passwort\" = ? WHERE \"Nummer\" = ?"),
                    {*passwort, qlonglong(aktuelleNummer())});
            d.commitTrans();
        } catch (...) {
            d.rollbackTrans();
            throw;
        }
        // Cleared only after the commit: if a statement throws, both values are still held for
        // another Update, or for Verwerfen to drop.
        m_passwort.reset();
        m_hinweis.reset();
    }
    /// As every class's RecordSetLesen; the field "Passwort" answers the marker for each row
    /// that has one stored, never the password.
    Variant ZeilenLesen(const Variant& felderListe, const Variant& bedingung)
    {
        QStringList namen = feldListe(felderListe);
        qsizetype passwortStelle = -1;
        for (qsizetype i = 0; i < namen.size(); ++i)
            if (memberKey(namen[i]) == memberKey(QStringLiteral("Passwort"))) {
                // "Nummer" is requested in place of the password, so the row's key arrives in the
                // very column where the marker has to go.
                passwortStelle = i;
                namen[i] = QStringLiteral("Nummer");
            }
        // Names go in from index 1 and element 0 stays unused. For "Kennung", "Passwort" the
        // bounds are 0 to 2, passwortStelle is 1 and the column in each row is 2.
        SafeArray liste(0, qint32(namen.size()));
        for (qsizetype i = 0; i < namen.size(); ++i)
            liste(qint32(i + 1)) = Variant(namen[i]);
        const Variant zeilen = RecordSetLesen(Variant(liste), bedingung);
        if (passwortStelle < 0 || !zeilen.isArray())
            return zeilen;
        // One query collects the numbers of the printers with a password, instead of one query per
        // row. NULL and empty text both count as none.
        QSet<qint32> mitPasswort;
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"Drucker\" WHERE COALESCE(\"Passwort\", '') <> ''"));
        while (q.next())
            mitPasswort.insert(qint32(q.value(0).toLongLong()));
        SafeArray a = zeilen.asArray();
        for (qint32 r = 1; r <= a.upperBound(); ++r) {
            SafeArray zeile = a.at(r).asArray();
            const Variant nr = zeile.at(qint32(passwortStelle + 1));
            zeile(qint32(passwortStelle + 1))
                = Variant(!nr.isNull() && mitPasswort.contains(toLong(nr)) ? DruckerPasswortGespeichert() : QString());
            a(r) = Variant(zeile);
        }
        return Variant(a);
    }
    void Verwerfen()
    {
        CancelUpdate();
        // Without this, a password or remark from the cancelled edit would be written by the next
        // Update.
        m_passwort.reset();
        m_hinweis.reset();
    }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        // A property read is accepted like a method call, so either form reaches the same code.
        // Other names go on to the base class.
        if (kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) {
            if (memberKey(member) == memberKey(QStringLiteral("DruckerLesen"))) {
                lesen(args);
                return true;
            }
            if (memberKey(member) == memberKey(QStringLiteral("DruckerSchreiben"))) {
                schreiben(args);
                return true;
            }
        }
        return KlassenObjekt::eigenerAufruf(member, kind, args);
    }

private:
    void lesen(Args& args)
    {
        lesenPrüfen();
        for (const QString& name : felder()) {
            // Results go back through the caller's own arguments; a field without a slot is
            // skipped, and so is its query.
            Variant* ziel = intern::argumentSlot(args, felder(), name);
            if (!ziel)
                continue;
            if (name == QLatin1String("Passwort"))
                *ziel = Variant(gespeichertesPasswort().isEmpty() ? QString() : DruckerPasswortGespeichert());
            else if (name == QLatin1String("Hinweis"))
                *ziel = hinweisLesen();
            else
                *ziel = ausgeben(name, wert(name));
        }
        args.result = Variant();
    }

    // Replaces a null or empty value by one of the column's type: 0 for Long, false for Boolean,
    // otherwise empty text, also for a name the class has no column for.
    Variant ausgeben(const QString& name, const Variant& v)
    {
        if (!v.isNull() && !v.isEmpty())
            return v;
        const Spalte* s = klasse().spalte(name);
        if (s && s->typ == Spaltentyp::Long)
            return Variant(0);
        if (s && s->typ == Spaltentyp::Boolean)
            return Variant(false);
        return Variant(QString());
    }

    void schreiben(Args& args)
    {
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        const QStringList reihenfolge = felder().mid(1);
        for (const QString& name : reihenfolge) {
            Variant* quelle = intern::argumentSlot(args, reihenfolge, name);
            // An argument left out keeps the field's present value, so a caller can change single
            // fields.
            if (!quelle || quelle->isMissing())
                continue;
            if (name == QLatin1String("Passwort")) {
                // The marker handed out by DruckerLesen keeps the stored password.
                const QString p = text(*quelle);
                if (p != DruckerPasswortGespeichert())
                    m_passwort = p.left(255);
            } else if (name == QLatin1String("Hinweis")) {
                // Held back rather than set, because the column takes the number of a text row,
                // not the text.
                m_hinweis = zeilenText(*quelle);
            } else if (name == QLatin1String("Kennung")) {
                // Same normalisation as in kennungPrüfen: " ab1 " becomes "AB1".
                setzen(name, Variant(text(*quelle).trimmed().toUpper()));
            } else if (name == QLatin1String("Fachabteilung")) {
                setzen(name, Variant(text(*quelle).trimmed()));
            } else {
                setzen(name, *quelle);
            }
        }
        args.result = Variant();
    }

    static QString zeilenText(const Variant& v)
    {
        if (!v.isArray())
            return text(v);
        QStringList zeilen;
        const SafeArray& a = v.asArray();
        for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
            zeilen << text(a.at(i));
        return zeilen.join(QStringLiteral("\r\n"));
    }

    Variant hinweisLesen()
    {
        const Variant nr = wert(QStringLiteral("Hinweis"));
        QString t;
        if (!nr.isNull() && !nr.isEmpty() && toLong(nr) > 0) {
            QSqlQuery q = db().ausführen(
                QStringLiteral("SELECT \"Text\" FROM \"Texte\" WHERE \"Nummer\" = ?"), {qlonglong(toLong(nr))});
            if (q.next())
                t = q.value(0).toString();
        }
        const QStringList zeilen = t.isEmpty() ? QStringList() : t.split(QStringLiteral("\r\n"));
        // "A\r\nB" gives an upper bound of 2 with the lines at 1 and 2; no remark, or a number
        // without a text row, gives an upper bound of 0.
        SafeArray a(0, qint32(zeilen.size()));
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            a(qint32(i + 1)) = Variant(zeilen[i]);
        return a;
    }

    qint32 hinweisSpeichern(const QString& inhalt)
    {
        const Variant bisher = wert(QStringLiteral("Hinweis"));
        qint32 nr = bisher.isNull() || bisher.isEmpty() ? 0 : toLong(bisher);
        if (nr > 0) {
            QSqlQuery q = db().ausführen(
                QStringLiteral("SELECT \"Nummer\" FROM \"Texte\" WHERE \"Nummer\" = ?"), {qlonglong(nr)});
            // An existing text row is overwritten and keeps its number. If the number leads to no
            // row, a new one is inserted below, as for a first remark.
            if (q.next()) {
                db().ausführen(
                    QStringLiteral("UPDATE \"Texte\" SET \"Text\" = ? WHERE \"Nummer\" = ?"), {inhalt, qlonglong(nr)});
                return nr;
            }
        }
        nr = db().neueNummer(QStringLiteral("Texte"));
        db().ausführen(
            QStringLiteral("INSERT INTO \"Texte\" (\"Nummer\", \"Text\") VALUES (?, ?)"), {qlonglong(nr), inhalt});
        return nr;
    }

    QString gespeichertesPasswort()
    {
        const qint32 nr = aktuelleNummer();
        if (nr == 0)
            return {};
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Passwort\" FROM \"Drucker\" WHERE \"Nummer\" = ?"), {qlonglong(nr)});
        return q.next() ? q.value(0).toString() : QString();
    }

    /// One printer per identification: normalised as it is stored, then compared.
    void kennungPrüfen()
    {
        const QString kennung = text(wert(QStringLiteral("Kennung"))).trimmed().toUpper();
        if (kennung.isEmpty())
            return;
        // The record's own number is excluded, so saving with an unchanged identification passes.
        // Empty identifications have already returned and may repeat.
        QSqlQuery q
            = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Drucker\" WHERE tessaro_fold(TRIM(\"Kennung\")) "
                                            "= tessaro_fold(?) AND \"Nummer\" <> ?"),
                {kennung, qlonglong(aktuelleNummer())});
        if (q.next())
            serverFehler(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine "
                                        "andere Kennung."));
    }

    // No value means unchanged, which differs from an empty text, meaning the stored one is to be
    // emptied.
    std::optional<QString> m_passwort;
    std::optional<QString> m_hinweis;
};

} // namespace

ObjectRef druckerObjekt(const Klasse& klasse)
{
    return std::make_shared<Drucker>(klasse);
}

const QStringList& druckerLeseFelder()
{
    return felder();
}

} // namespace platform::server
