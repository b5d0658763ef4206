// SPDX-License-Identifier: GPL-3.0-or-later
// The user record as the user maintenance reads and writes it. Most fields are columns of the
// same name; the rights levels live in the rights text "Rechte" that the login reads, the
// default procedure and the start program are kept by name as the login hands them out, and
// the password only as a salted hash.
#include "platform/server/benutzer_pflege.h"

#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/benannte_argumente.h"
#include "platform/server/datenbank.h"
#include "platform/server/kennwort.h"
#include "platform/server/kennwort_historie.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace platform::server
{

using namespace platform::automation;
using intern::text;

namespace
{

// Says how a field is converted between the record and the call. Both feldLesen and schreiben
// treat an unlisted kind as a plain column through their default branch, so a new kind has to be
// added to both switches.
enum class Art { Spalte, Recht, Kennwort, Gesetzesvorlage, StartModul, Vorsysteme };

// Links a name in the call to where its value is stored. Entries with only two parts are plain
// columns through the default of art.
struct Feld
{
    const char* name;
    const char* spalte; ///< the column, or the rights area for Art::Recht
    Art art = Art::Spalte;
};

/// The user record in the order of the calls; `Kennwort` is only written, `Nummer` only read.
const std::vector<Feld>& felder()
{
    // The order here is the positional order of BenutzerLesen and BenutzerSchreiben, because both
    // argument lists are derived from it. Moving or inserting an entry shifts the meaning of
    // positional arguments for the callers.
    static const std::vector<Feld> f {{"Nummer", "Nummer"},
        {"Kennung", "Kennung"},
        {"Kennwort", "", Art::Kennwort},
        {"Name", "Name"},
        {"Vorname", "Vorname"},
        {"Straße", "Straße"},
        {"PLZ", "PLZ"},
        {"Ort", "Ort"},
        {"TelefonPrivat", "TelefonPrivat"},
        {"Hinweis", "Hinweis"},
        {"Arbeitsplatz", "Arbeitsplatz"},
        {"Direktruf", "Direktruf"},
        {"TelefonDienst", "TelefonDienst"},
        {"Fax", "Fax"},
        {"Vertreter", "Vertreter"},
        {"BerechtigungBenutzer", "Benutzer", Art::Recht},
        {"BerechtigungKrankenhaus", "Krankenhaus", Art::Recht},
        {"BerechtigungKrankenkasse", "Krankenkasse", Art::Recht},
        {"BerechtigungKatalog", "Katalog", Art::Recht},
        {"BerechtigungTermin", "Termin", Art::Recht},
        {"BerechtigungService", "Service", Art::Recht},
        {"BerechtigungNachricht", "Nachricht", Art::Recht},
        {"BerechtigungVerfahren", "Verfahren", Art::Recht},
        {"BerechtigungProtokoll", "Protokoll", Art::Recht},
        {"BerechtigungMandant", "BerechtigungMandant"},
        {"EMail", "EMail"},
        {"SystemInfo", "SystemInfo"},
        {"DefaultPrinter", "Drucker"},
        {"mnukalVORI", "MenüKalvori"},
        {"mnuKKSKH", "mnuKKSKH"},
        {"mnuEDialog", "mnuEDialog"},
        {"mnuTolvGate", "mnuTolvGate"},
        {"mnuAnzeige", "MenüAnzeige"},
        {"ModulZuordnung", "ModulZuordnung"},
        {"Etiketten", "Etiketten"},
        {"EtikettDrucker", "EtikettDrucker"},
        {"FormularDrucker3011", "FormularDrucker3011"},
        {"FormularDrucker3014", "FormularDrucker3014"},
        {"FormularDrucker302", "FormularDrucker302"},
        {"DefaultGesetzesVorlage", "DefaultGesetzesvorlage", Art::Gesetzesvorlage},
        {"AnzeigeTyp", "AnzeigeTyp"},
        {"ÜbermeldungenInformieren", "ÜbermeldungenInformieren"},
        {"ProzessAnzeige", "ProzessAnzeige"},
        {"InfoListenAnzeigen", "InfoListenAnzeigen"},
        {"SperrGrund", "SperrGrund"},
        {"LetztesLogin", "LetzterLogin"},
        {"HinweisText", "HinweisText"},
        {"AnzeigeAMD", "AnzeigeAMD"},
        {"BenutzerVorsystemZuordnung", "BenutzerVorsystemZuordnung", Art::Vorsysteme},
        {"VersandQuittung", "VersandQuittung"},
        {"MailsPGPVerschlüsseln", "MailsPGPVerschlüsseln"},
        {"KennwortGültigBis", "KennwortGültigBis"},
        {"StartModul", "StartModul", Art::StartModul}};
    return f;
}

// Argument names for reading or writing. Reading begins Nummer, Kennung, Name and writing begins
// Kennung, Kennwort, Name, so from Name on a field has the same position in both.
QStringList namen(bool lesen)
{
    QStringList n;
    // The QByteArray makes this a comparison of contents; two plain char pointers would be
    // compared by address.
    for (const Feld& f : felder())
        if (lesen ? f.art != Art::Kennwort : QByteArray(f.name) != "Nummer")
            n << QString::fromUtf8(f.name);
    return n;
}

/// The rights text as the set of right keys, "Berechtigung" added where it is left out.
QSet<QString> rechteMenge(const QString& rechte)
{
    // Semicolons, commas and white space all separate entries. "BenutzerÄndern" and
    // "BerechtigungBenutzerÄndern" end up as the same key, and an empty text gives an empty set,
    // which reads as level 0 in each area.
    QSet<QString> m;
    for (QString r : rechte.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts)) {
        if (!r.startsWith(QLatin1String("Berechtigung"), Qt::CaseInsensitive))
            r.prepend(QStringLiteral("Berechtigung"));
        m.insert(Schema::schlüssel(r));
    }
    return m;
}

// Builds the key the same way as rechteMenge does, prefix included, so that the two can be
// compared. "Benutzer" and "Ändern" give the key of "BerechtigungBenutzerÄndern".
QString rechtSchlüssel(const char* bereich, const char* art)
{
    return Schema::schlüssel(QStringLiteral("Berechtigung") + QString::fromUtf8(bereich) + QString::fromUtf8(art));
}

// Date value 0.0 stands for "no date" towards the caller; schreiben turns it back into Null.
Variant leeresDatum()
{
    return Variant::date(0.0);
}

// Bounds 0 to 0, the same shape paare gives for no pairs: slot 0 exists but holds no pair.
Variant leereListe()
{
    return SafeArray(0, 0);
}

/// A value as the record hands it out: Null becomes the empty value of the column's type.
Variant ausgeben(const Variant& v, Spaltentyp typ)
{
    if (!v.isNull() && !v.isEmpty())
        return v;
    switch (typ) {
    case Spaltentyp::Long:
    case Spaltentyp::Integer:
    case Spaltentyp::Byte:
        return Variant(0);
    case Spaltentyp::Boolean:
        return Variant(false);
    case Spaltentyp::Date:
        return leeresDatum();
    case Spaltentyp::Array:
        return leereListe();
    default:
        return Variant(QString());
    }
}

// Reads a number leniently: Null, Empty, a missing argument and text that is not a whole number
// all give 0. So " 12 " gives 12 and "abc" gives 0.
qint32 zahl(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing())
        return 0;
    bool ok = false;
    const qint32 n = v.isString() ? v.asString().trimmed().toInt(&ok) : (ok = true, toLong(v));
    return ok ? n : 0;
}

} // namespace

// Looks up one password rule by its number. No row, or a value that is neither a number nor
// "True", gives nullopt, which the callers treat as not required; "True" and "-1" count as 1, and
// "8" gives 8.
std::optional<qint32> kennwortRegel(Datenbank& db, int nummer)
{
    // COALESCE lets a Null reference count as empty, so a rule is found whether its second
    // reference is Null, empty or "0".
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE tessaro_fold(\"Kennung\") = tessaro_fold(?) "
                       "AND COALESCE(\"Referenz1\", '') = ? AND COALESCE(\"Referenz2\", '') IN ('0', '')"),
        {QStringLiteral("PASSWORT"), QString::number(nummer)});
    if (!q.next())
        return std::nullopt;
    const QString w = q.value(0).toString().trimmed();
    if (w.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || w == QLatin1String("-1"))
        return 1;
    bool ok = false;
    const double d = w.toDouble(&ok);
    return ok ? std::optional<qint32>(qint32(d)) : std::nullopt;
}

namespace
{

// The user record as an automation object. AddNew or Edit opens it, BenutzerSchreiben fills
// columns and may prepare a password hash, and Update checks and stores the lot. The two flags and
// the hash belong to one such editing pass and are reset at its start, so nothing carries over to
// the next user.
class Benutzer final : public KlassenObjekt<Benutzer>
{
public:
    using KlassenObjekt::KlassenObjekt;

    static void declareMembers(Members<Benutzer>& m)
    {
        // The public names are bound to the wrappers below and not to the inherited methods;
        // otherwise the flags and the prepared hash would not follow the state of the record.
        m.method("AddNew", &Benutzer::NeuAnlegen)
            .method("Edit", &Benutzer::Bearbeiten)
            .method("Update", &Benutzer::Speichern)
            .method("CancelUpdate", &Benutzer::Verwerfen);
    }

    // The inherited call comes first: if it throws, the flags and the hash still describe the
    // earlier state.
    void NeuAnlegen()
    {
        AddNew();
        m_neu = true;
        m_geschrieben = false;
        m_hash.reset();
    }
    void Bearbeiten()
    {
        Edit();
        m_neu = false;
        m_geschrieben = false;
        // A hash left over from an earlier pass would otherwise be stored for the user now being
        // edited.
        m_hash.reset();
    }
    void Verwerfen()
    {
        CancelUpdate();
        m_geschrieben = false;
        m_hash.reset();
    }
    // Checks come first, then the record is stored, and last the password. Without an accepted
    // password in this pass the stored hash is left alone.
    void Speichern()
    {
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        // A new user written by the user maintenance without a password could never log on;
        // no password is stored empty.
        if (m_neu && m_geschrieben && !m_hash)
            serverFehler(QStringLiteral("Das Kennwort muß gefüllt sein!"));
        // Must run before Update, because it looks for other records with the login that is about
        // to be stored.
        kennungPrüfen();
        // Copied because m_hash is cleared once Update has succeeded; if Update throws, m_hash is
        // still there for another attempt.
        const std::optional<KennwortHash> hash = m_hash;
        Update();
        m_hash.reset();
        m_neu = false;
        m_geschrieben = false;
        // The password goes through its own function under the number of the current record, so it
        // can only follow Update.
        if (hash)
            kennwortErsetzen(db(), aktuelleNummer(), *hash);
    }

protected:
    // Handles the two calls with the long argument lists here and passes the rest on to the base
    // class. Names are compared through memberKey, and a property read is accepted like a method
    // call.
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) {
            if (memberKey(member) == memberKey(QStringLiteral("BenutzerLesen"))) {
                lesen(args);
                return true;
            }
            if (memberKey(member) == memberKey(QStringLiteral("BenutzerSchreiben"))) {
                schreiben(args);
                return true;
            }
        }
        return KlassenObjekt::eigenerAufruf(member, kind, args);
    }

private:
    static Variant* slot(Args& args, const QStringList& reihenfolge, const QString& name)
    {
        return intern::argumentSlot(args, reihenfolge, name);
    }

    // Returns the record through the arguments: each field is written into the caller's slot for
    // it, and the result itself stays empty. Fields the caller did not pass have no slot and are
    // skipped.
    void lesen(Args& args)
    {
        lesenPrüfen();
        const QStringList reihenfolge = benutzerLeseFelder();
        // The rights text is split once here and shared by the nine rights fields.
        const QSet<QString> rechte = rechteMenge(text(wert(QStringLiteral("Rechte"))));
        for (const Feld& f : felder()) {
            if (f.art == Art::Kennwort)
                continue;
            Variant* ziel = slot(args, reihenfolge, QString::fromUtf8(f.name));
            if (!ziel)
                continue;
            *ziel = feldLesen(f, rechte);
        }
        args.result = Variant();
    }

    Variant feldLesen(const Feld& f, const QSet<QString>& rechte)
    {
        const QString spalte = QString::fromUtf8(f.spalte);
        switch (f.art) {
        case Art::Recht:
            // The higher right is tested first, so a stored "Ändern" gives 2 even without
            // "Anzeigen"; "Anzeigen" alone gives 1 and neither gives 0.
            return Variant::byte(rechte.contains(rechtSchlüssel(f.spalte, "Ändern")) ? 2
                    : rechte.contains(rechtSchlüssel(f.spalte, "Anzeigen"))          ? 1
                                                                                     : 0);
        case Art::Gesetzesvorlage:
            return Variant(nummerVonName(QStringLiteral("GesetzesVorlage"), QStringLiteral("Name"), wert(spalte)));
        case Art::StartModul:
            return Variant(nummerVonName(QStringLiteral("Modul"), QStringLiteral("ProgrammName"), wert(spalte)));
        case Art::Vorsysteme:
            return vorsystemeLesen();
        default:
            break;
        }
        // A column the class does not know is handed out as text.
        const Spalte* s = klasse().spalte(spalte);
        Variant v = ausgeben(wert(spalte), s ? s->typ : Spaltentyp::String);
        // Long columns are brought to a 32-bit number whatever subtype the value was stored with.
        if (s && s->typ == Spaltentyp::Long)
            v = Variant(zahl(v));
        return v;
    }

    // Sets only the fields that were passed; omitted ones keep their value. Nothing is finished
    // until Speichern runs, which is why a record opened with AddNew or Edit is required.
    void schreiben(Args& args)
    {
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        const QStringList reihenfolge = benutzerSchreibFelder();
        // Starts from the stored rights, so an area that is not passed keeps its level when the
        // text is written anew.
        QSet<QString> rechte = rechteMenge(text(wert(QStringLiteral("Rechte"))));
        bool rechteGeändert = false;
        for (const Feld& f : felder()) {
            const QString name = QString::fromUtf8(f.name);
            if (name == QLatin1String("Nummer"))
                continue;
            Variant* quelle = slot(args, reihenfolge, name);
            if (!quelle || quelle->isMissing())
                continue;
            const Variant& v = *quelle;
            const QString spalte = QString::fromUtf8(f.spalte);
            switch (f.art) {
            case Art::Kennwort:
                kennwortSetzen(text(v));
                break;
            case Art::Recht: {
                // Both keys are removed first, so a level can also go down. Level 2 includes level
                // 1: passing 2 for BerechtigungNachricht stores NachrichtAnzeigen and
                // NachrichtÄndern, and passing 0 stores neither.
                const qint32 stufe = zahl(v);
                const QString anzeigen = rechtSchlüssel(f.spalte, "Anzeigen");
                const QString ändern = rechtSchlüssel(f.spalte, "Ändern");
                rechte.remove(anzeigen);
                rechte.remove(ändern);
                if (stufe >= 1)
                    rechte.insert(anzeigen);
                if (stufe >= 2)
                    rechte.insert(ändern);
                rechteGeändert = true;
                break;
            }
            case Art::Gesetzesvorlage:
                setzen(spalte, Variant(nameVonNummer(QStringLiteral("GesetzesVorlage"), QStringLiteral("Name"), v)));
                break;
            case Art::StartModul:
                setzen(spalte, Variant(nameVonNummer(QStringLiteral("Modul"), QStringLiteral("ProgrammName"), v)));
                break;
            case Art::Vorsysteme:
                vorsystemeSchreiben(v);
                break;
            default:
                // The login is stored trimmed and in capitals, so " meier " becomes "MEIER".
                if (name == QLatin1String("Kennung"))
                    setzen(spalte, Variant(text(v).trimmed().toUpper()));
                else if (klasse().spalte(spalte)->typ == Spaltentyp::Date && !v.isNull()
                    && (v.isEmpty() || (v.isDate() && v.asDate() == 0.0)))
                    setzen(spalte, Variant::null());
                else
                    setzen(spalte, v);
                break;
            }
        }
        if (rechteGeändert)
            setzen(QStringLiteral("Rechte"), Variant(rechteText(rechte)));
        // Set only after the fields were accepted; it makes Speichern insist on a login and, for a
        // new user, on a password.
        m_geschrieben = true;
        args.result = Variant();
    }

    /// The rights text in the fixed order of the areas, as the demo installation writes it.
    static QString rechteText(const QSet<QString>& rechte)
    {
        // Writes only the areas listed here, so an area added to felder() as Art::Recht must be
        // added here too, or its level never reaches the text. The prefix is left out, since
        // rechteMenge adds it again.
        QStringList r;
        for (const char* bereich : {"Benutzer",
                 "Krankenhaus",
                 "Krankenkasse",
                 "Katalog",
                 "Termin",
                 "Service",
                 "Nachricht",
                 "Verfahren",
                 "Protokoll"})
            for (const char* art : {"Anzeigen", "Ändern"})
                if (rechte.contains(rechtSchlüssel(bereich, art)))
                    r << QString::fromUtf8(bereich) + QString::fromUtf8(art);
        return r.join(QLatin1Char(';'));
    }

    // Checks the password at once but only keeps its hash in the object; Speichern stores it
    // later. A refused password leaves m_hash as it was.
    void kennwortSetzen(const QString& kennwort)
    {
        // An empty password keeps the stored one; a new user is refused without one on Update.
        if (kennwort.isEmpty())
            return;
        QString verletzt = kennwortRegelVerletzt(db(), kennwort);
        // The history is asked only when the general rules hold, and only for an existing user,
        // since a new one has no earlier passwords.
        if (verletzt.isEmpty() && !m_neu)
            verletzt = kennwortHistorieVerletzt(db(), aktuelleNummer(), kennwort);
        if (!verletzt.isEmpty())
            serverFehler(verletzt);
        m_hash = kennwortHashen(kennwort, Server::instanz().optionen().kennwortRunden);
    }

    /// Two users with the same login (compared as the login compares) would be ambiguous.
    void kennungPrüfen()
    {
        const QString kennung = text(wert(QStringLiteral("Kennung"))).trimmed();
        // An empty login is an error only after BenutzerSchreiben; a record filled in by other
        // means may be saved without one.
        if (kennung.isEmpty()) {
            if (m_geschrieben)
                serverFehler(QStringLiteral("Die Benutzerkennung muß gefüllt sein!"));
            return;
        }
        // The record's own number is excluded, otherwise saving an existing user with an unchanged
        // login would be refused.
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Benutzer\" WHERE "
                                                    "tessaro_fold(\"Kennung\") = tessaro_fold(?) AND \"Nummer\" <> ?"),
            {kennung, qlonglong(aktuelleNummer())});
        if (q.next())
            serverFehler(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine "
                                        "andere Kennung."));
    }

    // Turns the stored name into the number the caller expects. Text that is already a number is
    // returned unchanged, which covers the fallback of nameVonNummer; an empty or unknown name
    // gives 0.
    qint32 nummerVonName(const QString& tabelle, const QString& spalte, const Variant& gespeichert)
    {
        const QString t = text(gespeichert).trimmed();
        if (t.isEmpty())
            return 0;
        bool ok = false;
        const qint32 n = t.toInt(&ok);
        if (ok)
            return n;
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM ") + SqlBauer::name(tabelle)
                + QStringLiteral(" WHERE ") + SqlBauer::name(spalte) + QStringLiteral(" = ?"),
            {t});
        return q.next() ? qint32(q.value(0).toLongLong()) : 0;
    }

    // Reverse of nummerVonName. Zero or less clears the field; a number without a row is kept as
    // text, so 17 is stored as "17" and read back as 17.
    QString nameVonNummer(const QString& tabelle, const QString& spalte, const Variant& nummer)
    {
        const qint32 n = zahl(nummer);
        if (n <= 0)
            return {};
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT ") + SqlBauer::name(spalte) + QStringLiteral(" FROM ")
                + SqlBauer::name(tabelle) + QStringLiteral(" WHERE \"Nummer\" = ?"),
            {qlonglong(n)});
        return q.next() ? q.value(0).toString() : QString::number(n);
    }

    // A pair has its number at index 1 and its code at index 2; index 0 is Null.
    // vorsystemeSchreiben relies on these positions.
    static Variant paar(qint32 nummer, const QString& kennung)
    {
        return SafeArray::of({Variant::null(), Variant(nummer), Variant(kennung)});
    }
    // The pairs begin at index 1 and slot 0 stays empty, so two pairs give bounds 0 to 2. The
    // writer skips slot 0 because it is no array.
    static Variant paare(const std::vector<Variant>& p)
    {
        SafeArray a(0, qint32(p.size()));
        for (size_t i = 0; i < p.size(); ++i)
            a(qint32(i + 1)) = p[i];
        return a;
    }

    /// The stored pairs; for records written before the pairs existed, the pairs of the login's
    /// two fields (all source systems, or the numbers of the permitted ones).
    Variant vorsystemeLesen()
    {
        const Variant gespeichert = wert(QStringLiteral("BenutzerVorsystemZuordnung"));
        // Once pairs have been written they are returned as they are; the rest of the method
        // serves only records without them.
        if (gespeichert.isArray())
            return gespeichert;
        const Variant alle = wert(QStringLiteral("BerechtigungAlleVorsysteme"));
        if (alle.isBoolean() && alle.asBoolean())
            return paare({paar(0, QString())});
        std::vector<Variant> p;
        for (const QString& nr : text(wert(QStringLiteral("BerechtigteVorsysteme")))
                                     .split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts)) {
            QSqlQuery q = db().ausführen(
                QStringLiteral("SELECT \"Kennung\" FROM \"Vorsystem\" WHERE \"Nummer\" = ?"), {qlonglong(nr.toInt())});
            // The number in a derived pair is a running one starting at 2, not the number of the
            // source system: two permitted systems get 2 and 3. This keeps clear of 0 for all and
            // -1 for none.
            if (q.next())
                p.push_back(paar(qint32(p.size() + 2), q.value(0).toString()));
        }
        if (p.empty())
            p.push_back(paar(-1, QString()));
        return paare(p);
    }

    /// Keeps the pairs and the login's two fields in step.
    void vorsystemeSchreiben(const Variant& v)
    {
        // The code below uses the value as an array at once, so it depends on serverFehler not
        // returning.
        if (!v.isArray())
            serverFehler(QStringLiteral("BenutzerVorsystemZuordnung muss ein Array sein."));
        bool alle = false;
        QStringList nummern;
        const SafeArray& a = v.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            const Variant& e = a.at(i);
            // Skips the empty slot 0 and entries too short to hold a number and a code.
            if (!e.isArray() || e.asArray().upperBound() < 2)
                continue;
            // Only the sign counts here: 0 permits all source systems, a negative number adds
            // nothing, and a positive one marks a single system.
            const qint32 n = zahl(e.asArray().at(1));
            if (n == 0)
                alle = true;
            if (n <= 0)
                continue;
            // The system is looked up by its code, because the number in the pair may be just a
            // running one. A code without a row stays in the stored pairs but adds no permission.
            QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Vorsystem\" WHERE \"Kennung\" = ?"),
                {text(e.asArray().at(2))});
            if (q.next())
                nummern << QString::number(q.value(0).toLongLong());
        }
        // All three columns are set together, because the login reads the last two and the user
        // maintenance the first. With "all" set, the list of single numbers is left empty.
        setzen(QStringLiteral("BenutzerVorsystemZuordnung"), v);
        setzen(QStringLiteral("BerechtigungAlleVorsysteme"), Variant(alle));
        setzen(QStringLiteral("BerechtigteVorsysteme"), Variant(alle ? QString() : nummern.join(QLatin1Char(';'))));
    }

    // True after AddNew; it makes a password mandatory on Update and switches off the history
    // check.
    bool m_neu = false;
    bool m_geschrieben = false; ///< BenutzerSchreiben was called since AddNew or Edit
    // The accepted password as a hash, held between BenutzerSchreiben and Update; empty means that
    // the stored password stays.
    std::optional<KennwortHash> m_hash;
};

} // namespace

ObjectRef benutzerPflegeObjekt(const Klasse& klasse)
{
    return std::make_shared<Benutzer>(klasse);
}

// Built once from felder() on the first call; the reference stays valid until the program ends.
// Callers and lesen must use this same list for positions to match.
const QStringList& benutzerLeseFelder()
{
    static const QStringList n = namen(true);
    return n;
}

const QStringList& benutzerSchreibFelder()
{
    static const QStringList n = namen(false);
    return n;
}

// Returns the message for the first rule broken, or an empty text when the password passes. The
// length is checked before the kinds of characters.
QString kennwortRegelVerletzt(Datenbank& db, const QString& kennwort)
{
    // The length counts UTF-16 units. Without a rule, or with the value 0, a password of any
    // length passes this step.
    if (const auto länge = kennwortRegel(db, 1); länge && kennwort.size() < *länge)
        return QStringLiteral("Das Kennwort muß mindestens ") + QString::number(*länge)
            + QStringLiteral(" Zeichen lang sein!");
    // This local type hides the class description of the same name inside this function. It ties a
    // rule number to a character test and to the words for the message.
    struct Klasse
    {
        int nummer;
        bool (*passt)(QChar);
        const char* text;
    };
    // A special character is neither letter, digit nor white space: "!" counts, while "ß" is a
    // letter and a blank satisfies none of the four tests.
    const Klasse klassen[] = {{4, [](QChar c) { return c.isUpper(); }, "einen Großbuchstaben"},
        {5, [](QChar c) { return c.isLower(); }, "einen Kleinbuchstaben"},
        {6, [](QChar c) { return c.isDigit(); }, "eine Ziffer"},
        {7, [](QChar c) { return !c.isLetterOrNumber() && !c.isSpace(); }, "ein Sonderzeichen"}};
    for (const Klasse& k : klassen) {
        const auto gefordert = kennwortRegel(db, k.nummer);
        // A missing rule and a rule set to 0 both mean that this kind of character is not
        // required; any other value asks for at least one, not for that many.
        if (!gefordert || *gefordert == 0)
            continue;
        if (std::none_of(kennwort.begin(), kennwort.end(), k.passt))
            return QStringLiteral("Das Kennwort muß mindestens ") + QString::fromUtf8(k.text)
                + QStringLiteral(" enthalten!");
    }
    return {};
}

} // namespace platform::server
