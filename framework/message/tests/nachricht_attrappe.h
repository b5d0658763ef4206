// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/automation/safe_array.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

namespace messagetest
{

using platform::automation::Variant;

/// The messages the double of the server class `Nachricht` holds, shared by every instance
/// (the dialog's object, the run's objects and the shared ones), with what a test sets up:
/// the answers of `Fachverfahren`, `Vorprüfung` and `Routing`, and lost connections.
struct Nachrichtenspeicher
{
    // Message number to fields by name. QMap iterates in ascending number, so a search that stops
    // at its first match finds the lowest number.
    QMap<qint32, QMap<QString, Variant>> nachrichten;
    // Raised before use, so the first message gets 1 and 0 stays free to mean "no message".
    // Deleting does not lower it.
    qint32 letzteNummer = 0;
    // The calls in their order, for the members that log themselves. The entry is written before a
    // simulated failure, so a failed call is listed too.
    QStringList protokoll;
    /// The next calls of a member named here fail with a lost connection, as many as its count.
    QMap<QString, int> abbrüche;
    /// A lost connection after the work is done (the answer is lost, not the call).
    bool abbruchNachDerArbeit = false;
    /// (argument array, segments); a number 0 in element 1 stores the message as a new one.
    std::function<void(Variant& kopf, Variant& segmente)> fachverfahren;
    /// (argument array, segments, error list) → result
    std::function<Variant(Variant& kopf, Variant& segmente, Variant& fehler)> vorprüfung;
    // Receives the seven arguments of Routing in their declared order, from Verfahren to Bezug.
    // Without it Routing answers an empty Variant.
    std::function<Variant(const std::vector<Variant>& argumente)> routing;

    qint32 anlegen(QMap<QString, Variant> felder)
    {
        const qint32 nummer = ++letzteNummer;
        // Replaces a "Nummer" the caller may have passed, so that the field and the map key agree.
        felder.insert(QStringLiteral("Nummer"), Variant(nummer));
        nachrichten.insert(nummer, felder);
        return nummer;
    }
    static Nachrichtenspeicher& instanz();
};

/// The double of the server class `Nachricht`: the record members the framework and the
/// controller call, and the message members by their names and arguments.
class NachrichtAttrappe : public platform::automation::DeclaredObject<NachrichtAttrappe>
{
public:
    QString typeName() const override { return QStringLiteral("Nachricht"); }

    static void declareMembers(platform::automation::Members<NachrichtAttrappe>& m)
    {
        using platform::automation::Param;
        // An optional parameter the caller leaves out is recognised by isMissing() in
        // OpenRecordSet and Fachverfahren, which choose their behaviour by it. NachrichtLesen and
        // NachrichtSchreiben are not declared here, because their named arguments are the message
        // fields themselves and vary by call; invokeOther takes them.
        m.method("OpenRecordSet",
             &NachrichtAttrappe::OpenRecordSet,
             {Param::opt("Bedingung"), Param::opt("Sortierung"), Param::opt("Liste")})
            .get("EOF", &NachrichtAttrappe::istEnde)
            .method("MoveNext", &NachrichtAttrappe::MoveNext)
            .method("CloseRecordSet", &NachrichtAttrappe::CloseRecordSet)
            .method("Edit", &NachrichtAttrappe::Edit)
            .method("AddNew", &NachrichtAttrappe::AddNew)
            .method("Update", &NachrichtAttrappe::Update)
            .method("Delete", &NachrichtAttrappe::Delete)
            .get("Nummer", &NachrichtAttrappe::Nummer)
            .get("Änderungsstand", &NachrichtAttrappe::Änderungsstand)
            .let("Änderungsstand", &NachrichtAttrappe::ÄnderungsstandSetzen, {Param("Wert")})
            .get("ObjektEintrag", &NachrichtAttrappe::ObjektEintrag)
            .get("RowCount", &NachrichtAttrappe::RowCount)
            .get("Liste", &NachrichtAttrappe::Liste)
            .get("ObjektKriterien", &NachrichtAttrappe::ObjektKriterien)
            .get("Bindungen", &NachrichtAttrappe::Bindungen)
            .method("ÜbersichtsListe", &NachrichtAttrappe::ÜbersichtsListe, {Param("Bedingung"), Param("Spalten")})
            .method("FeldLesen", &NachrichtAttrappe::FeldLesen, {Param("Feld"), Param("Bedingung")})
            .method("FelderUpdaten", &NachrichtAttrappe::FelderUpdaten, {Param("Nummer"), Param("Liste")})
            .method("SystemHinweisAnhängen",
                &NachrichtAttrappe::SystemHinweisAnhängen,
                {Param("Nummer"), Param("Zeilen"), Param("Benutzer")})
            .method("Fachverfahren",
                &NachrichtAttrappe::Fachverfahren,
                {Param("Kopf"), Param("Segmente"), Param::opt("Speichern")})
            .method("Vorprüfung",
                &NachrichtAttrappe::Vorprüfung,
                {Param("Kopf"), Param("Segmente"), Param("Fehler"), Param("Flag")})
            .method("Routing",
                &NachrichtAttrappe::Routing,
                {Param("Verfahren"),
                    Param("Text"),
                    Param("HausIK"),
                    Param("PartnerIK"),
                    Param("Code"),
                    Param::opt("Papierweg"),
                    Param::opt("Bezug")});
    }

    // Handles the two members whose argument names are field names, and returns false for any
    // other member. Only named arguments are evaluated. Reading fills the by-reference arguments,
    // writing stores the values, and neither changes the current record of this object.
    bool invokeOther(const QString& member, platform::automation::InvokeKind, platform::automation::Args& args) override
    {
        const QString key = platform::automation::memberKey(member);
        if (key == platform::automation::memberKey(QStringLiteral("NachrichtLesen"))) {
            s().protokoll << QStringLiteral("NachrichtLesen");
            // The current record is the default; a named "Nummer" takes precedence over it.
            qint32 nummer = m_aktuell;
            for (const auto& n : args.named)
                if (n.name.compare(QLatin1String("Nummer"), Qt::CaseInsensitive) == 0)
                    nummer = platform::automation::toLong(n.value);
            // value() yields an empty field map for an unknown number and, unlike operator[], adds
            // no message to the store.
            const auto felder = s().nachrichten.value(nummer);
            // Only by-reference arguments can carry a value back. A field the message does not
            // have sets its argument to an empty Variant, and "Nummer" keeps what the caller
            // passed.
            for (auto& n : args.named)
                if (n.byRef && n.name != QLatin1String("Nummer"))
                    n.value = felder.value(n.name);
            return true;
        }
        if (key == platform::automation::memberKey(QStringLiteral("NachrichtSchreiben"))) {
            s().protokoll << QStringLiteral("NachrichtSchreiben");
            qint32 nummer = m_aktuell;
            // A number of 0 or below does not count as given, so the current record is used, and
            // without one a new message is created. With letzteNummer 4, no current record and
            // Nummer 0, the fields go to message 5.
            for (const auto& n : args.named)
                if (n.name == QLatin1String("Nummer") && platform::automation::toLong(n.value) > 0)
                    nummer = platform::automation::toLong(n.value);
            if (nummer <= 0)
                nummer = s().anlegen({});
            // operator[] also makes an entry for a positive number that is not stored yet. Fields
            // not named in the call keep their values.
            auto& felder = s().nachrichten[nummer];
            for (const auto& n : args.named)
                if (n.name != QLatin1String("Nummer"))
                    felder.insert(n.name, n.value);
            // An entry just made by operator[] has no "Nummer" field, and FeldLesen searches by
            // that field, not by the map key.
            felder.insert(QStringLiteral("Nummer"), Variant(nummer));
            // Tells the caller the number of a newly created message, provided the argument was
            // passed by reference.
            for (auto& n : args.named)
                if (n.name == QLatin1String("Nummer") && n.byRef)
                    n.value = Variant(nummer);
            return true;
        }
        return false;
    }

    // Works in two ways: a condition starting with "Nummer = " selects one current record,
    // anything else fills the hit list if a list argument was passed. The sort order is not
    // evaluated.
    void OpenRecordSet(const Variant& bedingung, const Variant&, const Variant& liste)
    {
        const QString b = bedingung.isString() ? bedingung.asString() : QString();
        s().protokoll << QStringLiteral("OpenRecordSet(") + b + QLatin1Char(')');
        // Comes before the state is cleared, so a failed call leaves the previous record and hit
        // list as they were.
        abbruchPrüfen(QStringLiteral("OpenRecordSet"));
        m_treffer.clear();
        m_aktuell = 0;
        // The prefix is 9 characters long, so "Nummer = 12" leaves "12". The whole rest must be a
        // number: with further text after it toInt() gives 0, no message is found and EOF is true.
        if (b.startsWith(QLatin1String("Nummer = "))) {
            const qint32 n = b.mid(9).toInt();
            if (s().nachrichten.contains(n))
                m_aktuell = n;
            return;
        }
        // Lists all messages whatever the condition says. There is no current record afterwards,
        // so EOF is true and the result is read through RowCount and Liste.
        if (!liste.isMissing())
            for (auto it = s().nachrichten.cbegin(); it != s().nachrichten.cend(); ++it)
                m_treffer << it.key();
    }
    // The number 0 stands for the end of the record set.
    Variant istEnde() { return Variant(m_aktuell == 0); }
    // At most one record is ever selected, so the next one is always the end.
    void MoveNext() { m_aktuell = 0; }
    void CloseRecordSet() { }
    void Edit() { }
    // The message is in the store at once, which leaves nothing for Update to do. It becomes the
    // current record, so a NachrichtSchreiben without a number writes to it.
    void AddNew() { m_aktuell = s().anlegen({}); }
    void Update() { }
    // Without a current record the number is 0, and nothing is removed as long as no message has
    // that key.
    void Delete()
    {
        s().protokoll << QStringLiteral("Delete");
        s().nachrichten.remove(m_aktuell);
        m_aktuell = 0;
    }
    Variant Nummer() { return Variant(m_aktuell); }
    /// The double keeps no change stamps: none read, one set is taken and not checked.
    Variant Änderungsstand() { return {}; }
    void ÄnderungsstandSetzen(const Variant&) { }
    Variant ObjektEintrag() { return Variant(eintrag(m_aktuell)); }
    Variant RowCount() { return Variant(qint32(m_treffer.size())); }
    // The rows follow a placeholder in the first element, each a pair of number and entry text.
    // For two hits the array has three elements while RowCount says 2.
    Variant Liste()
    {
        auto feld = platform::automation::SafeArray::of({Variant()});
        for (qint32 n : m_treffer)
            feld.append(Variant(platform::automation::SafeArray::of({Variant(n), Variant(eintrag(n))})));
        return Variant(feld);
    }
    Variant ObjektKriterien() { return {}; }
    Variant Bindungen() { return s().nachrichten.value(m_aktuell).value(QStringLiteral("Bindungen")); }
    /// The overview of the message list: no rows (the tests of the message dialogs fill no list).
    Variant ÜbersichtsListe(const Variant&, const Variant&) { return {}; }

    // Reads just enough of the condition to find a message: the number at its end, the column it
    // applies to and an optional status. "NachrichtStatus = 'V' AND FallNrKK = 22" finds the
    // lowest-numbered message with FallNrKK 22 whose status starts with V.
    Variant FeldLesen(const Variant& feld, const Variant& bedingung)
    {
        s().protokoll << QStringLiteral("FeldLesen(") + feld.asString() + QLatin1Char(')');
        abbruchPrüfen(QStringLiteral("FeldLesen"));
        const QString b = bedingung.asString();
        // The last "= " is taken because a status comparison may come first. The number must
        // therefore end the condition; without a "= " the value is 0.
        const qsizetype gleich = b.lastIndexOf(QStringLiteral("= "));
        const qint32 wert = gleich < 0 ? 0 : b.mid(gleich + 2).toInt();
        const QString spalte
            = b.contains(QLatin1String("FallNrKK")) ? QStringLiteral("FallNrKK") : QStringLiteral("Nummer");
        // A condition on the status ("NachrichtStatus = 'V' AND …") is honoured as well.
        const qsizetype status = b.indexOf(QStringLiteral("NachrichtStatus = '"));
        // "NachrichtStatus = '" has 19 characters, so this is the first character inside the
        // quotes. Only this one is compared, as a prefix of the stored status.
        const QString verlangt = status < 0 ? QString() : b.mid(status + 19, 1);
        // A message without the column counts as having 0 there.
        for (auto it = s().nachrichten.cbegin(); it != s().nachrichten.cend(); ++it)
            if (platform::automation::toLong(it.value().value(spalte, Variant(0))) == wert
                && (verlangt.isEmpty()
                    || platform::automation::toText(it.value().value(QStringLiteral("NachrichtStatus")))
                           .startsWith(verlangt)))
                return it.value().value(feld.asString());
        return {};
    }
    void FelderUpdaten(const Variant& nummer, const Variant& liste)
    {
        // An unknown number gets a new entry here, without a "Nummer" field unless the list brings
        // one.
        auto& felder = s().nachrichten[platform::automation::toLong(nummer)];
        const auto& l = liste.asArray();
        // Element 0 is skipped; names and values alternate from element 1. With upper bound 4 the
        // pairs are (1, 2) and (3, 4); a last name without a value is left out.
        for (qint32 i = 1; i + 1 <= l.upperBound(); i += 2)
            felder.insert(l.at(i).asString(), l.at(i + 1));
    }
    /// The message's system note with the lines appended (a new note for none), the user named.
    Variant SystemHinweisAnhängen(const Variant& nummer, const Variant& zeilen, const Variant& benutzer);
    // The order matters: log, failure before the work, the test's hook, storing, failure after the
    // work. A call that fails early changes neither the arguments nor the messages, while one that
    // fails late has done all its work.
    void Fachverfahren(Variant& kopf, Variant& segmente, const Variant& speichern)
    {
        // The dry run of the maintenance views passes a long 0 as third argument.
        s().protokoll << (speichern.isMissing()
                ? QStringLiteral("Fachverfahren")
                : QStringLiteral("Fachverfahren(") + platform::automation::toText(speichern) + QLatin1Char(')'));
        abbruchPrüfen(QStringLiteral("Fachverfahren"));
        if (s().fachverfahren)
            s().fachverfahren(kopf, segmente);
        // A message without a number is stored as a new one (the stand-in's store on a missing
        // third argument); its number goes back in element 1.
        if (speichern.isMissing() && platform::automation::toLong(kopf.asArray().at(1)) == 0) {
            // Runs after the hook, so the segments are stored as the hook left them, and a number
            // the hook put in element 1 prevents a new message.
            const qint32 neu = s().anlegen({{QStringLiteral("Segmente"), segmente},
                {QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("M"))}});
            kopf.array().set(1, Variant(neu));
        }
        // A new message is already stored and its number set in the header when this throws, as
        // when only the answer gets lost.
        abbruchNachArbeit(QStringLiteral("Fachverfahren"));
    }
    // The result comes from the test's hook, which may also change the header, the segments and
    // the error list. Without a hook it is an empty Variant.
    Variant Vorprüfung(Variant& kopf, Variant& segmente, Variant& fehler, Variant& flag)
    {
        s().protokoll << QStringLiteral("Vorprüfung");
        abbruchPrüfen(QStringLiteral("Vorprüfung"));
        Variant ergebnis;
        if (s().vorprüfung)
            ergebnis = s().vorprüfung(kopf, segmente, fehler);
        // If this throws, the hook has run and its changes to the arguments were made, but the
        // result does not reach the caller.
        abbruchNachArbeit(QStringLiteral("Vorprüfung"));
        return ergebnis;
    }
    Variant Routing(const Variant& verfahren,
        Variant& text,
        const Variant& haus,
        const Variant& partner,
        const Variant& code,
        const Variant& papier,
        const Variant& bezug)
    {
        // Only the code is logged, so a test can tell the calls apart by it. Routing does not take
        // part in the simulated lost connections.
        s().protokoll << QStringLiteral("Routing(") + code.asString() + QLatin1Char(')');
        if (!s().routing)
            return {};
        return s().routing({verfahren, text, haus, partner, code, papier, bezug});
    }

private:
    static Nachrichtenspeicher& s() { return Nachrichtenspeicher::instanz(); }
    // The display text of a message, for example "5; AUFN" for number 5 with that
    // NachrichtenKennung. An unknown number gives the number and the separator only.
    QString eintrag(qint32 n) const
    {
        return QString::number(n) + QStringLiteral("; ")
            + platform::automation::toText(
                s().nachrichten.value(n).value(QStringLiteral("NachrichtenKennung"), Variant(QString())));
    }
    // Throws before the work, abbruchNachArbeit after it; abbruchNachDerArbeit decides which of
    // the two is active, so one call never uses up two counts. With a count of 2 for "FeldLesen"
    // two calls fail and the third succeeds. OpenRecordSet and FeldLesen call only this one and
    // therefore do not fail while the flag is set.
    void abbruchPrüfen(const QString& member)
    {
        if (s().abbruchNachDerArbeit || s().abbrüche.value(member) <= 0)
            return;
        // Counted down before the throw, as nothing after it runs; otherwise every later call
        // would fail as well.
        --s().abbrüche[member];
        throw platform::automation::AutomationError(
            -2147417848, QStringLiteral("CORBA System Exception: COMM_FAILURE"), QStringLiteral("kalVORITesServer"));
    }
    void abbruchNachArbeit(const QString& member)
    {
        if (!s().abbruchNachDerArbeit || s().abbrüche.value(member) <= 0)
            return;
        --s().abbrüche[member];
        // The same error as in abbruchPrüfen, so the caller cannot see from it whether the work
        // was done.
        throw platform::automation::AutomationError(
            -2147417848, QStringLiteral("CORBA System Exception: COMM_FAILURE"), QStringLiteral("kalVORITesServer"));
    }
    // Number of the current record, 0 for none. It belongs to the single object while the messages
    // are shared, so two objects can stand on different records.
    qint32 m_aktuell = 0;
    // The numbers found by the last OpenRecordSet with a list argument; each successful open
    // starts it afresh.
    QList<qint32> m_treffer;
};

/// The long texts of the server class `Texte` (the system notes): append-only, the lines of an
/// append arrive as an array from element 1.
class TexteAttrappe : public platform::automation::DeclaredObject<TexteAttrappe>
{
public:
    QString typeName() const override { return QStringLiteral("Texte"); }
    static void declareMembers(platform::automation::Members<TexteAttrappe>& m)
    {
        using platform::automation::Param;
        // TextSchreiben and TextAnhängen take the number by reference, because they hand back the
        // number of a text they create.
        m.method("TextLesen", &TexteAttrappe::TextLesen, {Param("Nummer")})
            .method("TextSchreiben", &TexteAttrappe::TextSchreiben, {Param("Nummer"), Param("Text")})
            .method("TextAnhängen", &TexteAttrappe::TextAnhängen, {Param("Nummer"), Param("Zeilen")});
    }
    Variant TextLesen(const Variant& nummer)
    {
        const qint32 nr = platform::automation::toLong(nummer);
        // Parts take precedence: an entry here hides a plain text with the same number. A number
        // found in neither map reads as an empty string, not as an error.
        if (teile().contains(nr))
            return teile().value(nr);
        return Variant(texte().value(nr));
    }
    void TextSchreiben(Variant& nummer, const Variant& text)
    {
        qint32 nr = nummer.isEmpty() || nummer.isMissing() ? 0 : platform::automation::toLong(nummer);
        // An empty, missing or non-positive number asks for a new text. With two texts stored the
        // new one gets number 3. A positive number replaces the text stored under it.
        if (nr <= 0)
            nr = qint32(texte().size()) + 1;
        texte().insert(nr, platform::automation::toText(text));
        nummer = Variant(nr);
    }
    void TextAnhängen(Variant& nummer, const Variant& zeilen)
    {
        QString neu;
        // Element 0 is a placeholder and is skipped. The lines are joined without a separator, so
        // ("", "a", "b") gives "ab"; line breaks must be part of the lines.
        if (zeilen.isArray()) {
            for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i)
                neu += platform::automation::toText(zeilen.asArray().at(i));
        } else {
            neu = platform::automation::toText(zeilen);
        }
        const qint32 nr = nummer.isEmpty() || nummer.isMissing() ? 0 : platform::automation::toLong(nummer);
        Variant n(nr);
        // Appending means reading the old text and writing it back longer. For number 0 the old
        // text is empty and TextSchreiben assigns a number, which n carries back to the caller.
        TextSchreiben(n, Variant(texte().value(nr) + neu));
        nummer = n;
    }
    static QMap<qint32, QString>& texte()
    {
        // Shared by all instances and kept for the life of the process, so a fixture has to clear
        // it between tests.
        static QMap<qint32, QString> t;
        return t;
    }
    /// Texts the server keeps as an array of parts (the import texts of messages).
    static QMap<qint32, Variant>& teile()
    {
        // Neither TextSchreiben nor TextAnhängen writes here; only TextLesen looks into it.
        static QMap<qint32, Variant> t;
        return t;
    }
};

// Defined below TexteAttrappe because it needs the complete class, and inline because the header
// may be included in several source files.
inline Variant NachrichtAttrappe::SystemHinweisAnhängen(
    const Variant& nummer, const Variant& zeilen, const Variant& benutzer)
{
    auto& felder = s().nachrichten[platform::automation::toLong(nummer)];
    // A message without a note yields 0, which makes TextAnhängen create a text and put its number
    // into this variable.
    Variant text(platform::automation::toLong(felder.value(QStringLiteral("SystemHinweis"), Variant(0))));
    // A temporary object is enough, since the texts are static and not part of the instance.
    TexteAttrappe().TextAnhängen(text, zeilen);
    // Keeps the number of a newly created note with the message; without it the next append would
    // start another note.
    felder.insert(QStringLiteral("SystemHinweis"), text);
    felder.insert(QStringLiteral("Benutzer"), benutzer);
    return text;
}

/// A transfer file of the communication partners ("DateiKomPartner"), one record for every number.
class DateiAttrappe : public platform::automation::DeclaredObject<DateiAttrappe>
{
public:
    QString typeName() const override { return QStringLiteral("DateiKomPartner"); }
    static void declareMembers(platform::automation::Members<DateiAttrappe>& m)
    {
        using platform::automation::Param;
        m.method("FeldLesen", &DateiAttrappe::FeldLesen, {Param("Feld"), Param("Bedingung")});
    }
    Variant FeldLesen(const Variant& feld, const Variant& bedingung)
    {
        const QString f = feld.asString();
        // The last word of the condition is the number: "Nummer = 7" gives "7", hence the name
        // "KH7.EDI", and a field without a rule of its own reads as field name, colon and 7.
        const QString nummer = bedingung.asString().section(QLatin1Char(' '), -1);
        if (f == QLatin1String("TestDaten"))
            return Variant(true);
        if (f == QLatin1String("Name"))
            return Variant(QStringLiteral("KH") + nummer + QStringLiteral(".EDI"));
        return Variant(f + QLatin1Char(':') + nummer);
    }
};

/// The server configuration as the message dialogs read it.
class KonfigurationAttrappe : public platform::automation::DeclaredObject<KonfigurationAttrappe>
{
public:
    QString typeName() const override { return QStringLiteral("Konfiguration"); }
    static void declareMembers(platform::automation::Members<KonfigurationAttrappe>& m)
    {
        m.get("IsKartenleser", &KonfigurationAttrappe::IsKartenleser)
            .get("IsKomforterfassung", &KonfigurationAttrappe::IsKomforterfassung)
            .method("FelderLesen",
                &KonfigurationAttrappe::FelderLesen,
                {platform::automation::Param("Felder"), platform::automation::Param::opt("Bedingung")});
    }
    Variant IsKartenleser()
    {
        // Counts single reads of either switch. FelderLesen does not count, so a test can see
        // whether the switches were read one by one or together.
        ++einzelnGelesen;
        return Variant(kartenleser);
    }
    Variant IsKomforterfassung()
    {
        ++einzelnGelesen;
        return Variant(komforterfassung);
    }
    /// Answers the switches' fields together when `mehrereFelder` is set, else as an object of
    /// an older kind would: with an error.
    Variant FelderLesen(const Variant& felder, const Variant&)
    {
        if (!mehrereFelder)
            throw platform::automation::AutomationError::runtime(438);
        // Like the stand-in: the names and the values from element 1, element 0 a placeholder.
        const platform::automation::SafeArray& namen = felder.asArray();
        // The answer starts at index 0 whatever the lower bound of the names. Names with bounds 1
        // to 3 give an array from 0 to 2, and the name at 2 is answered at index 1.
        platform::automation::SafeArray a(0, namen.upperBound() - namen.lowerBound());
        for (qint32 i = namen.lowerBound() + 1; i <= namen.upperBound(); ++i)
            a(i - namen.lowerBound()) = namen.at(i).asString() == QLatin1String("IsKartenleser")
                ? Variant(kartenleser)
                : Variant(komforterfassung);
        return Variant(a);
    }
    // Static like the other switches, so a test can set it without having the object the dialog
    // uses. The values outlast a test, which is why the fixture sets all four in SetUp.
    static inline bool kartenleser = false;
    static inline bool komforterfassung = true;
    static inline bool mehrereFelder = false;
    static inline int einzelnGelesen = 0;
};

} // namespace messagetest
