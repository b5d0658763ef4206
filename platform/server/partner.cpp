// SPDX-License-Identifier: GPL-3.0-or-later
// Partner classes with members of their own: the insurer's record by named fields, its card IKs
// and the look-up of the insurer behind the IK on an insurance card.
#include "platform/server/bedingung_sql.h"
#include "platform/server/benannte_argumente.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/server.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/zertifikat_klassen.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <optional>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

/// The insurer's fields as `KrankenkasseLesen` hands them out, in the order of a call by position.
const QStringList& kassenFelder()
{
    // The names serve as argument names and their order as argument positions. A name inserted in
    // the middle therefore shifts the later arguments of callers that pass by position, both for
    // reading and, through geschriebeneFelder(), for writing.
    static const QStringList f {QStringLiteral("Nummer"),
        QStringLiteral("IK"),
        QStringLiteral("Name"),
        QStringLiteral("Straße"),
        QStringLiteral("PLZ"),
        QStringLiteral("Ort"),
        QStringLiteral("Telefon"),
        QStringLiteral("Hinweis"),
        QStringLiteral("Ansprechpartner"),
        QStringLiteral("AnsprechpartnerDirektruf"),
        QStringLiteral("AnsprechpartnerTelefon"),
        QStringLiteral("AnsprechpartnerFax"),
        QStringLiteral("AnsprechpartnerVertreter"),
        QStringLiteral("Krankenkassengruppe"),
        QStringLiteral("KrankenkassengruppeL4L5"),
        QStringLiteral("Krankenkassengruppe302"),
        QStringLiteral("KrankenkassengruppePKV"),
        QStringLiteral("Krankenkassengruppe3014"),
        QStringLiteral("KrankenkassenGruppe105"),
        QStringLiteral("KrankenkassenGruppe300"),
        QStringLiteral("KrankenkassenGruppe21"),
        QStringLiteral("KrankenkassenGruppeDALE"),
        QStringLiteral("KrankenkassenGruppe295"),
        QStringLiteral("KrankenkassenGruppeASV"),
        QStringLiteral("KrankenkassenGruppeQS"),
        QStringLiteral("KrankenkassenGruppeLDT"),
        QStringLiteral("KrankenkassenGruppeEDIKUR"),
        QStringLiteral("KrankenkassenGruppe3014XML"),
        QStringLiteral("KartenIK"),
        QStringLiteral("NachrichtenFilter"),
        QStringLiteral("Zertifikat"),
        QStringLiteral("Bindungen"),
        QStringLiteral("Verschlüsselung"),
        QStringLiteral("Typ"),
        QStringLiteral("InternerVerteiler"),
        QStringLiteral("KostenträgerArt"),
        QStringLiteral("KostenträgerTyp"),
        QStringLiteral("Bundesland"),
        QStringLiteral("KostenträgerVerknüpfung"),
        QStringLiteral("HinweisText"),
        QStringLiteral("NAM1"),
        QStringLiteral("NAM2"),
        QStringLiteral("NAM3"),
        QStringLiteral("NAM4"),
        QStringLiteral("Adressen")};
    return f;
}

/// The fields `KrankenkasseSchreiben` takes: all but the number and the read-only lists.
const QStringList& geschriebeneFelder()
{
    // Removing names closes the gaps, so positions differ between the two calls: "IK" is the
    // second argument when reading but the first when writing.
    static const QStringList f = [] {
        QStringList l = kassenFelder();
        for (const char* n : {"Nummer", "Zertifikat", "Bindungen", "Adressen"})
            l.removeAll(QString::fromUtf8(n));
        return l;
    }();
    return f;
}

// Extends the generic record object by the card IKs, which live in a table of their own, and by
// the key jobs. A save runs through Edit or AddNew, then KrankenkasseSchreiben, then Update: the
// first remembers the old IK, the second fills the open record and parks the card IKs in
// m_kartenIK, the third writes both.
class Krankenkasse : public KlassenObjekt<Krankenkasse>
{
public:
    explicit Krankenkasse(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(Members<Krankenkasse>& m)
    {
        // KrankenkasseLesen, KrankenkasseSchreiben and KartenIKRecordSetLesen are not declared
        // here: eigenerAufruf() answers them, because they work on the raw arguments instead of a
        // fixed parameter list.
        m.method("KartenIKFeldLesen", &Krankenkasse::KartenIKFeldLesen, {Param("Feld"), Param("Bedingung")})
            .method("KrankenkassenIK", &Krankenkasse::KrankenkassenIK, {Param("KartenIK")})
            .method("SchlüsselBeantragen", &Krankenkasse::SchlüsselBeantragen)
            .method("SchlüsselAbholen", &Krankenkasse::SchlüsselAbholen)
            .method("CoCoNetSchlüsselÜbernehmen", &Krankenkasse::CoCoNetSchlüsselÜbernehmen)
            .method("ZertifikatSchlüsselAusDateiEinlesen",
                &Krankenkasse::ZertifikatSchlüsselAusDateiEinlesen,
                {Param("Datei")});
    }
    // The key actions of the certificate part: each only stores its job for the insurer's IK.
    void SchlüsselBeantragen() { schlüsselAuftrag(QStringLiteral("ZERTIFIKAT_BEANTRAGEN"), {}); }
    void SchlüsselAbholen() { schlüsselAuftrag(QStringLiteral("ZERTIFIKAT_ABHOLEN"), {}); }
    void CoCoNetSchlüsselÜbernehmen() { schlüsselAuftrag(QStringLiteral("COCONET_SCHLUESSEL_UEBERNEHMEN"), {}); }
    void ZertifikatSchlüsselAusDateiEinlesen(const Variant& datei)
    {
        // The argument carries the content of the file, not its path. Empty content is refused
        // before a job is made of it.
        const QString bytes = text(datei);
        if (bytes.isEmpty())
            serverFehler(QStringLiteral("Dateiinhalt ist leer!"));
        schlüsselAuftrag(QStringLiteral("ZERTIFIKAT_DATEI_EINLESEN"), {Variant(bytes)});
    }
    /// A field of the card-IK assignment ("IKKK" of the insurer) for a condition on it ("WHERE
    /// IKKarte = '…'"), read with the rights of this object's session; "" when no card IK matches.
    Variant KartenIKFeldLesen(const Variant& feld, const Variant& bedingung)
    {
        lesenPrüfen();
        const Klasse* karten = Schema::instance().klasse(QStringLiteral("KartenIKZuordnung"));
        // A separate object of the other class does the reading, so the current record of this
        // insurer object is not moved.
        auto objekt = std::make_shared<TabellenObjekt>(*karten);
        objekt->binden(Server::instanz().sitzung(sitzung().token));
        const Variant w = objekt->FeldLesen(feld, bedingung);
        return w.isEmpty() || w.isNull() ? Variant(QString(QLatin1String(""))) : w;
    }
    /// The insurer that holds a card IK: Null when none does, else [_, IK, name, postcode, town].
    Variant KrankenkassenIK(const Variant& kartenIK)
    {
        lesenPrüfen();
        // Should several insurers match, the one with the lowest "Nummer" is taken, since only the
        // first row is read.
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT k.\"IK\", k.\"Name\", k.\"PLZ\", k.\"Ort\" FROM \"KartenIKZuordnung\" z JOIN "
                           "\"Krankenkasse\" k ON k.\"IK\" = z.\"IKKK\" WHERE z.\"IKKarte\" = ? ORDER BY k.\"Nummer\""),
            {text(kartenIK).trimmed()});
        if (!q.next())
            return Variant::null();
        // The array runs from 0 to 4 and element 0 stays unset. Columns 0 to 3 of the query go to
        // elements 1 to 4, with an empty text for NULL.
        SafeArray a(0, 4);
        for (int i = 0; i < 4; ++i)
            a(i + 1) = Variant(q.value(i).isNull() ? QString() : q.value(i).toString());
        return Variant(a);
    }

protected:
    // Takes the calls that need more than the generic object does and passes the rest on. Edit,
    // AddNew and CancelUpdate only have their bookkeeping done here and then still reach the base
    // class, whereas Update is handled completely, as it needs the transaction around it.
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        const QString k = memberKey(member);
        if (kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) {
            if (k == memberKey(QStringLiteral("KrankenkasseLesen"))) {
                lesen(args);
                return true;
            }
            if (k == memberKey(QStringLiteral("KrankenkasseSchreiben"))) {
                schreiben(args);
                return true;
            }
            if (k == memberKey(QStringLiteral("KartenIKRecordSetLesen"))) {
                args.result = kartenIKZeilen(args);
                return true;
            }
        }
        // Outside an edit, assigning "IK" only selects the partner for the key jobs and touches no
        // record. During an edit the condition fails and the assignment goes on to the base class
        // as an ordinary field.
        if (kind == InvokeKind::PropertyLet && args.positional.size() == 1 && !bearbeitet()
            && k == memberKey(QStringLiteral("IK"))) {
            m_schlüssel = text(args.positional[0]).trimmed().toUpper();
            return true;
        }
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("Update"))) {
            // The new IK is read before Update(), while the edit is still open, because the card
            // IKs are written under it afterwards.
            const QString ik = bearbeitet() ? text(wert(QStringLiteral("IK"))).trimmed() : QString();
            // The record and its card IKs are written in one transaction, so that a card IK held by
            // another insurer refuses the whole save.
            Datenbank& d = db();
            d.beginTrans();
            try {
                Update();
                // Unset means that the caller passed no card IKs, and the stored assignments stay
                // as they are. A list that is set but empty does get written and removes them all.
                if (m_kartenIK)
                    kartenIKSchreiben(m_altesIK, ik, *m_kartenIK);
                d.commitTrans();
            } catch (...) {
                // Undoes the record together with the card IKs and lets the error reach the
                // caller. The pending list is not reset on this path, only after a commit.
                d.rollbackTrans();
                throw;
            }
            m_kartenIK.reset();
            args.result = Variant();
            return true;
        }
        // Drops the parked card IKs, which would otherwise be written with the next record that is
        // saved.
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("CancelUpdate")))
            m_kartenIK.reset();
        // The IK itself can change during the edit, and the card IKs are stored under the IK, not
        // under the record's number. The value from before the edit is needed to find the old
        // rows.
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("Edit")))
            m_altesIK = hatAktuellenDatensatz() ? text(wert(QStringLiteral("IK"))).trimmed() : QString();
        // A new record has no earlier IK; one left over from a previous Edit would make
        // kartenIKSchreiben() delete the card IKs of that other insurer.
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("AddNew")))
            m_altesIK.clear();
        return KlassenObjekt::eigenerAufruf(member, kind, args);
    }

    /// At an insurer a user limited to some clients changes only their insurers.
    void datensatzPrüfen() override { mandantenSatzPrüfen(sitzung(), true, aktuelleNummer()); }
    // At an insurer a limited user deletes only his clients' insurers.
    void löschenPrüfen(qint32 nummer) override { mandantenSatzPrüfen(sitzung(), true, nummer); }

private:
    // Shared path of the key actions: change right, then partner, then client restriction, and
    // only then is the job stored.
    void schlüsselAuftrag(const QString& service, std::vector<Variant> weitere)
    {
        ändernPrüfen();
        // An IK set through the property takes precedence over the current record. It is not used
        // up by a job, so it also applies to the following ones until another is assigned.
        QString ik = m_schlüssel;
        if (ik.isEmpty() && hatAktuellenDatensatz())
            ik = text(wert(QStringLiteral("IK"))).trimmed().toUpper();
        if (ik.isEmpty())
            serverFehler(QStringLiteral("Es ist kein Partner für den Auftrag angegeben."));
        // At an insurer installation a clerk limited to some clients stores key jobs only for his
        // own insurers, as he changes only their rows.
        mandantenSatzPrüfen(sitzung(), true, partnerNummerDesIK(db(), true, ik));
        // The order of the parameters is IK, class name, then the extras of the action. Reading in
        // a file thus stores the IK, "Krankenkasse" and the content.
        std::vector<Variant> p {Variant(ik), Variant(klasse().name)};
        for (Variant& w : weitere)
            p.push_back(std::move(w));
        schlüsselAuftragSpeichern(db(), service, p);
    }

    /// The column of a field: the §301 group is the table's "KrankenkassenGruppe".
    static QString spalte(const QString& feld)
    {
        // Only the name without a suffix is mapped. "Krankenkassengruppe302" and the like are
        // passed on as they are.
        return memberKey(feld) == memberKey(QStringLiteral("Krankenkassengruppe"))
            ? QStringLiteral("KrankenkassenGruppe")
            : feld;
    }

    /// KartenIKRecordSetLesen(fields, "WHERE IKKK = ik"): the card IKs of one insurer as rows of
    /// the fields asked for (IKKarte, IKKK); only that condition is understood.
    Variant kartenIKZeilen(const Args& args)
    {
        lesenPrüfen();
        // The expression covers the whole text, so a second condition or an operator other than
        // "=" is refused. The quotes are optional: "WHERE IKKK = '123456789'" and the same without
        // quotes both capture 123456789, which is then bound as a value and not copied into the
        // statement.
        static const QRegularExpression form(QStringLiteral("^\\s*WHERE\\s+IKKK\\s*=\\s*'?(\\d{1,9})'?\\s*$"),
            QRegularExpression::CaseInsensitiveOption);
        const QString bedingung = args.positional.size() > 1 ? text(args.positional[1]) : QString();
        const QRegularExpressionMatch m = form.match(bedingung);
        if (!m.hasMatch())
            serverFehler(QStringLiteral("Die Bedingung der Karten-IKs wird nicht unterstützt: ") + bedingung);
        QStringList felder;
        // Entries of the field list that are not text are skipped. If nothing remains, or no array
        // was passed, the rows carry the card IK alone.
        if (!args.positional.empty() && args.positional[0].isArray())
            for (const Variant& f : args.positional[0].asArray())
                if (f.isString())
                    felder << f.asString();
        if (felder.isEmpty())
            felder << QStringLiteral("IKKarte");
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"IKKarte\", \"IKKK\" FROM \"KartenIKZuordnung\" WHERE "
                                                    "\"IKKK\" = ? ORDER BY \"Nummer\""),
            {m.captured(1)});
        // Element 0 of the outer array and of each row is a filler, so rows and fields count from
        // 1. With one field, the first card IK is at row 1, field 1.
        std::vector<Variant> zeilen {Variant::missing()};
        while (q.next()) {
            std::vector<Variant> z {Variant::missing()};
            // The field "IKKK" takes the second column; any other name gives the card IK.
            for (const QString& f : felder)
                z.emplace_back(q.value(memberKey(f) == memberKey(QStringLiteral("IKKK")) ? 1 : 0).toString().trimmed());
            zeilen.emplace_back(SafeArray::of(std::move(z)));
        }
        // A size of 1 means that only the filler is there. The caller then gets an Empty value
        // instead of an array without rows.
        return zeilen.size() == 1 ? Variant() : Variant(SafeArray::of(std::move(zeilen)));
    }

    // Returns the card IKs from element 1 on, the layout that kartenIKListe() reads back.
    Variant kartenIKLesen(const QString& ik)
    {
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"IKKarte\" FROM \"KartenIKZuordnung\" WHERE \"IKKK\" = ? ORDER BY \"Nummer\""),
            {ik});
        std::vector<Variant> zeilen {Variant()};
        while (q.next())
            zeilen.emplace_back(q.value(0).toString().trimmed());
        // Without card IKs the answer is the number 0, not an array. Handed back to
        // KrankenkasseSchreiben, it counts as an empty list, so reading and writing back leaves
        // such an insurer unchanged.
        if (zeilen.size() == 1)
            return Variant(0);
        return SafeArray::of(zeilen);
    }

    // Goes through all known fields and fills just those the call has a slot for. The result
    // travels in the arguments; the return value stays Empty.
    void lesen(Args& args)
    {
        lesenPrüfen();
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        const QString ik = text(wert(QStringLiteral("IK"))).trimmed();
        for (const QString& name : kassenFelder()) {
            Variant* ziel = intern::argumentSlot(args, kassenFelder(), name);
            if (!ziel)
                continue;
            // The fields named in this chain don't simply follow a column's type: they come from
            // the record's number, from other tables, or have a fixed array form. "Bindungen" is
            // the same for every insurer, an array with the bounds 0 to 0.
            if (name == QLatin1String("Nummer"))
                *ziel = Variant(int(aktuelleNummer()));
            else if (name == QLatin1String("KartenIK"))
                *ziel = kartenIKLesen(ik);
            else if (name == QLatin1String("Zertifikat"))
                *ziel = zertifikatListeLesen(gebundeneSitzung(), db(), ik);
            else if (name == QLatin1String("Bindungen"))
                *ziel = SafeArray(0, 0);
            else if (name == QLatin1String("HinweisText")) {
                // Callers get an array in either case: a note without one is answered with bounds
                // 0 to 0.
                const Variant h = wert(name);
                *ziel = h.isArray() ? h : Variant(SafeArray(0, 0));
            } else {
                // For the remaining fields the column's type decides the form. A Long that is NULL
                // or empty becomes 0, an Array column without an array becomes Empty, and other
                // types become text. A field whose column the class lacks is answered with Empty,
                // not with an error.
                const Spalte* s = klasse().spalte(spalte(name));
                const Variant v = s ? wert(s->name) : Variant();
                if (!s)
                    *ziel = Variant();
                else if (s->typ == Spaltentyp::Long)
                    *ziel = Variant(int(v.isNull() || v.isEmpty() ? 0 : toLong(v)));
                else if (s->typ == Spaltentyp::Array)
                    *ziel = v.isArray() ? v : Variant();
                else
                    *ziel = Variant(text(v));
            }
        }
        args.result = Variant();
    }

    // Fills the record that is being edited; the save itself is left to Update. Fields the call
    // does not mention keep their values.
    void schreiben(Args& args)
    {
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        for (const QString& name : geschriebeneFelder()) {
            // Positions are counted in geschriebeneFelder(), which is shorter than the list used
            // for reading.
            Variant* quelle = intern::argumentSlot(args, geschriebeneFelder(), name);
            if (!quelle || quelle->isMissing())
                continue;
            if (name == QLatin1String("KartenIK")) {
                // Only parked here, since the assignments are written under the final IK and in
                // the transaction of Update.
                m_kartenIK = kartenIKListe(*quelle);
                continue;
            }
            if (name == QLatin1String("IK")) {
                // Brings the IK to one form before it serves as a key for the card IKs: blanks at
                // the ends go, letters become upper case, and at most 9 characters stay. "
                // 1234567890 " is stored as "123456789".
                setzen(name, Variant(text(*quelle).trimmed().toUpper().left(9)));
                continue;
            }
            const Spalte* s = klasse().spalte(spalte(name));
            // A name without a column in the class is passed over silently.
            if (!s)
                continue;
            // A Long field given as Null becomes 0. For an Array column anything but an array is
            // stored as Null, so passing some other value clears it.
            if (s->typ == Spaltentyp::Long)
                setzen(s->name, Variant(int(fehlt(*quelle) || quelle->isNull() ? 0 : toLong(*quelle))));
            else if (s->typ == Spaltentyp::Array)
                setzen(s->name, quelle->isArray() ? *quelle : Variant::null());
            else
                setzen(s->name, Variant(text(*quelle)));
        }
        args.result = Variant();
    }

    // Turns the caller's array into a list without blanks and duplicates. Anything that is not an
    // array gives an empty list, which on saving removes the insurer's assignments.
    static QStringList kartenIKListe(const Variant& v)
    {
        QStringList l;
        if (!v.isArray())
            return l;
        const SafeArray& a = v.asArray();
        // Element 0 is the filler and is skipped even if it holds a value. From an array 0 to 3
        // with "X", "A", "", "A" only one "A" remains.
        for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
            const QString ik = text(a.at(i)).trimmed();
            if (!ik.isEmpty() && !l.contains(ik))
                l << ik;
        }
        return l;
    }

    /// The insurer's card IKs after its record was stored. A card IK belongs to one insurer only:
    /// one held by another insurer is refused, whoever sends it.
    void kartenIKSchreiben(const QString& altesIK, const QString& ik, const QStringList& karten)
    {
        // All card IKs are checked before the first row is deleted. Rows under the old or the new
        // IK do not count as held by another insurer, because both sets are replaced below. A
        // refusal raises an error, upon which eigenerAufruf() rolls back the record too.
        for (const QString& karte : karten) {
            QSqlQuery q = db().ausführen(
                QStringLiteral("SELECT \"IKKK\" FROM \"KartenIKZuordnung\" WHERE \"IKKarte\" = ? AND \"IKKK\" <> ? "
                               "AND \"IKKK\" <> ?"),
                {karte, ik, altesIK});
            if (q.next())
                serverFehler(QStringLiteral("Die Karten-IK ") + karte + QStringLiteral(" ist der IK ")
                    + q.value(0).toString() + QStringLiteral(" zugeordnet!"));
        }
        // Clearing both IKs makes a change of IK a move: if 111 becomes 222 with two card IKs, the
        // rows of 111 and 222 go and two rows for 222 are inserted. If the IK stayed the same,
        // both values are equal.
        db().ausführen(QStringLiteral("DELETE FROM \"KartenIKZuordnung\" WHERE \"IKKK\" IN (?, ?)"), {altesIK, ik});
        for (const QString& karte : karten)
            db().ausführen(
                QStringLiteral(
                    "INSERT INTO \"KartenIKZuordnung\" (\"Nummer\", \"IKKarte\", \"IKKK\") VALUES (?, ?, ?)"),
                {qlonglong(db().neueNummer(QStringLiteral("KartenIKZuordnung"))), karte, ik});
    }

    // Card IKs waiting for the next Update; unset and empty mean different things there.
    std::optional<QStringList> m_kartenIK;
    // The insurer's IK at the time of Edit, empty after AddNew.
    QString m_altesIK;
    QString m_schlüssel; ///< the partner of the next key action, set as the property "IK"
};

/// The insurer's group column for a procedure number.
QString gruppenSpalte(qint32 gv)
{
    // The result is put into the SQL as a column name, which cannot be bound, so it comes from
    // these fixed texts and not from input. Numbers without a case of their own, including 0 for
    // "no procedure given", use the general group.
    switch (gv) {
    case 2:
        return QStringLiteral("KrankenkassenGruppe302");
    case 3:
        return QStringLiteral("KrankenkassenGruppe3014XML");
    case 4:
        return QStringLiteral("KrankenkassenGruppe3014");
    case 6:
        return QStringLiteral("KrankenkassenGruppe300");
    case 7:
        return QStringLiteral("KrankenkassenGruppe105");
    case 9:
        return QStringLiteral("KrankenkassenGruppePKV");
    case 10:
        return QStringLiteral("KrankenkassenGruppe295");
    case 12:
        return QStringLiteral("KrankenkassenGruppeASV");
    case 13:
        return QStringLiteral("KrankenkassenGruppeDALE");
    case 14:
        return QStringLiteral("KrankenkassenGruppeLDT");
    case 15:
        return QStringLiteral("KrankenkassenGruppeEDIKUR");
    case 17:
        return QStringLiteral("KrankenkassenGruppeQS");
    case 18:
        return QStringLiteral("KrankenkassenGruppeL4L5");
    case 23:
        return QStringLiteral("KrankenkassenGruppe21");
    default:
        return QStringLiteral("KrankenkassenGruppe");
    }
}

/// Whether a link row applies to a request: its procedure (none stands for all), its billing
/// code ("00" and a code ending in "0" with the same first digit stand for a group of codes).
bool verknüpfungPasst(const SafeArray& z, qint32 gv, const QString& code)
{
    // Link rows may be shorter than the columns asked for. A column beyond the end reads as empty,
    // and an empty column restricts nothing.
    const auto feld = [&](int i) { return i <= z.upperBound() ? text(z.at(i)).trimmed() : QString(); };
    const QString vorlage = feld(4);
    // A request without a procedure accepts the links of all procedures.
    if (gv != 0 && !vorlage.isEmpty() && vorlage != QString::number(gv))
        return false;
    const QString c = feld(10);
    if (code.isEmpty() || c.isEmpty() || c == code || c == QLatin1String("00"))
        return true;
    // Neither text is empty at this point, so at(0) is valid. A link with "20" applies to code
    // "21" but not to "31", and a link with "21" applies to "21" alone.
    return c.endsWith(QLatin1Char('0')) && c.at(0) == code.at(0);
}

} // namespace

// Collects the route for one insurer in an array 0 to 8. Elements 1 to 3 repeat the procedure, the
// third argument and the insurer's IK; 4 is the acceptance office, 5 the IK of the group, 6 the
// paper acceptance office, 7 the validity and 8 the following IK. Element 0 stays Null.
Variant kostenträgerRouting(Datenbank& db, Args& args)
{
    const auto arg = [&](size_t i) { return i < args.positional.size() ? args.positional[i] : Variant(); };
    // A procedure that is left out or not numeric counts as 0.
    const qint32 gv = fehlt(arg(0)) || !arg(0).isNumeric() ? 0 : toLong(arg(0));
    const QString code = text(arg(1)).trimmed();
    const QString kasse = text(arg(3)).trimmed();
    SafeArray r(0, 8);
    // Filled with empty texts first, so a part for which nothing is found reads as "" instead of
    // Empty.
    for (qint32 i = 1; i <= 8; ++i)
        r(i) = Variant(QString());
    r(0) = Variant::null();
    r(1) = Variant(int(gv));
    r(2) = Variant(text(arg(2)).trimmed());
    r(3) = Variant(kasse);
    // Gives the first column of the first row, and an empty text both for no row and for NULL.
    const auto einWert = [&db](const QString& sql, const QVariantList& werte) {
        QSqlQuery q = db.ausführen(sql, werte);
        return q.next() && !q.value(0).isNull() ? q.value(0).toString() : QString();
    };
    // The insurer's column for the procedure holds the number of its group: procedure 2 joins
    // through "KrankenkassenGruppe302", an unlisted one through "KrankenkassenGruppe". The IK
    // found here also serves as the fallback in the next query.
    const QString gruppe
        = einWert(QStringLiteral("SELECT g.\"IK\" FROM \"Krankenkasse\" k JOIN \"KrankenkassenGruppe\" g ON "
                                 "g.\"Nummer\" = k.")
                + SqlBauer::name(gruppenSpalte(gv)) + QStringLiteral(" WHERE k.\"IK\" = ?"),
            {kasse});
    r(5) = Variant(gruppe);
    // The acceptance office: the insurer's own, else its group's, for the procedure.
    const QString dav = gv == 2 ? QStringLiteral("DAV302")
        : gv == 7               ? QStringLiteral("DAV105")
        : gv == 9               ? QStringLiteral("DAVPKV")
                                : QStringLiteral("DAV");
    // The join drops partner rows that name no office in this column, so an insurer without one
    // makes way for its group. The insurer's IK is bound twice, once for the selection and once to
    // sort its rows first.
    r(4) = Variant(einWert(
        QStringLiteral("SELECT d.\"Kennung\" FROM \"KommunikationsPartner\" p JOIN \"DAV\" d ON d.\"Nummer\" = p.")
            + SqlBauer::name(dav)
            + QStringLiteral(
                " WHERE p.\"IK\" IN (?, ?) ORDER BY CASE WHEN p.\"IK\" = ? THEN 0 ELSE 1 END, p.\"Nummer\""),
        {kasse, gruppe, kasse}));
    // The insurer's links: kind "09" names the paper acceptance office; the validity of the
    // insurer's IK and the IK that follows it come from its links of kind "01" (by the IK).
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"KostenträgerVerknüpfung\" FROM \"Krankenkasse\" WHERE \"IK\" = ?"), {kasse});
    if (q.next()) {
        const Variant v = db.lesen(q.value(0), Spaltentyp::Array);
        if (v.isArray()) {
            const SafeArray& a = v.asArray();
            // Link rows count from 1, like the other arrays of this class, and entries that are
            // not rows themselves are skipped.
            for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
                if (!a.at(i).isArray())
                    continue;
                const SafeArray& z = a.at(i).asArray();
                if (!verknüpfungPasst(z, gv, code))
                    continue;
                // Hands out the raw value, unlike the helper in verknüpfungPasst(), because column
                // 18 may hold a date that must stay one.
                const auto feld = [&](int j) { return j <= z.upperBound() ? z.at(j) : Variant(); };
                const QString art = text(feld(2)).trimmed();
                // The first applicable link with a non-empty value wins, since a filled element is
                // not overwritten.
                if (art == QLatin1String("09") && text(r.at(6)).isEmpty())
                    r(6) = Variant(text(feld(3)).trimmed());
                // Validity and following IK are taken from the same link, so they belong together.
                // Element 8 decides for both: as long as it is empty, a later link of this kind
                // replaces the two.
                if (art == QLatin1String("01") && text(r.at(8)).isEmpty()) {
                    r(8) = Variant(text(feld(3)).trimmed());
                    const Variant bis = feld(18);
                    r(7) = bis.isDate() ? bis : Variant(text(bis));
                }
            }
        }
    }
    return r;
}

// The group columns of an insurer: the general one and one per suffix. Every column that
// gruppenSpalte() can return is among them, and krankenkasseKlassenErgänzen() adds the suffixed
// ones to the class, so a new group has to be entered in both functions.
const QStringList& kassengruppenSpalten()
{
    static const QStringList spalten = [] {
        QStringList s {QStringLiteral("KrankenkassenGruppe")};
        for (const char* g :
            {"L4L5", "302", "PKV", "3014", "105", "300", "21", "DALE", "295", "ASV", "QS", "LDT", "EDIKUR", "3014XML"})
            s << QStringLiteral("KrankenkassenGruppe") + QString::fromUtf8(g);
        return s;
    }();
    return spalten;
}

ObjectRef partnerObjektErzeugen(const Klasse& klasse)
{
    if (klasse.name == QLatin1String("Krankenkasse"))
        return std::make_shared<Krankenkasse>(klasse);
    return nullptr;
}

// Adds columns to classes already in the list. It has to find "Krankenkasse" first: without that
// class it returns before the other two are looked at.
void krankenkasseKlassenErgänzen(std::vector<Klasse>& klassen)
{
    using namespace spalten;
    Klasse* k = klasseFinden(klassen, "Krankenkasse");
    if (!k)
        return;
    // lesen() and schreiben() find their fields through the columns of the class. A field missing
    // here and in the class would read as Empty and be ignored on writing, without an error.
    std::vector<Spalte> neu {S("Hinweis"),
        S("Ansprechpartner"),
        S("AnsprechpartnerDirektruf"),
        S("AnsprechpartnerTelefon"),
        S("AnsprechpartnerFax"),
        S("AnsprechpartnerVertreter"),
        L("InternerVerteiler"),
        S("Bundesland"),
        S("KostenträgerTyp"),
        A("NachrichtenFilter"),
        A("Verschlüsselung"),
        A("KostenträgerVerknüpfung"),
        A("HinweisText"),
        A("Adressen"),
        S("NAM1"),
        S("NAM2"),
        S("NAM3"),
        S("NAM4")};
    // The general group column is left out, so only the suffixed ones are added by this loop.
    for (const QString& g : kassengruppenSpalten())
        if (g != QLatin1String("KrankenkassenGruppe"))
            neu.push_back(L(g.toUtf8().constData()));
    spaltenErgänzen(*k, std::move(neu));
    // The acceptance office's record of its dialog.
    if (Klasse* d = klasseFinden(klassen, "DAV"))
        spaltenErgänzen(*d,
            {S("Kennung"),
                S("Hinweis"),
                S("Ansprechpartner"),
                S("AnsprechpartnerDirektruf"),
                S("AnsprechpartnerTelefon"),
                S("AnsprechpartnerFax"),
                S("AnsprechpartnerVertreter"),
                L("AnzahlKontakte"),
                S("ZeitberechnungFehler"),
                L("FehlerService"),
                S("SecurityTyp"),
                A("NachrichtenFilter"),
                B("IsAOKDAV"),
                L("ZertifikatZeichencode"),
                S("ZertifikatSatzendeKennung"),
                B("IsAnzeige"),
                L("ExternerVerteiler"),
                A("HinweisText"),
                S("DefaultRZIK"),
                B("AktivesAbholen")});
    // The insurer groups have a kind too: the insurer dialog lists those not of kind "BST".
    if (Klasse* g = klasseFinden(klassen, "KrankenkassenGruppe"))
        spaltenErgänzen(*g, {S("Typ")});
}

} // namespace platform::server
