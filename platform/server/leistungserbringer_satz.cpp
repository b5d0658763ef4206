// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/leistungserbringer_satz.h"

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;
using namespace spalten;
using intern::leer;
using intern::wahr;

namespace
{

/// How a read position is handed out: a column of the record, a list the record does not keep
/// here, the deviation table, or a position the record does not use.
enum class Art { Text, Zahl, Flag, Liste, Datum, Leer, Abweichungen };

// One read position of the record. The kind counts even without a column, since it decides which
// empty value the caller gets: position 26 has no column but is a date, so it reads as date 0.0.
struct Position
{
    const char* spalte; ///< null for an unused position
    Art art;
};

/// Read positions 1 … 59; the write list leaves out 1, 22 and 23.
const Position Positionen[] = {{"Nummer", Art::Zahl},
    {"IK", Art::Text},
    {"Name", Art::Text},
    {"Straße", Art::Text},
    {"PLZ", Art::Text},
    {"Ort", Art::Text},
    {"Telefon", Art::Text},
    {"Hinweis", Art::Text},
    {"Ansprechpartner", Art::Text},
    {"AnsprechpartnerDirektruf", Art::Text},
    {"AnsprechpartnerTelefon", Art::Text},
    {"AnsprechpartnerFax", Art::Text},
    {"AnsprechpartnerVertreter", Art::Text},
    {"KrankenhausNr", Art::Zahl},
    {"NachrichtenFilter", Art::Liste},
    {"AbrechnungsCode", Art::Text},
    {"TarifKennzeichen", Art::Text},
    {"RechnungsArt", Art::Text},
    {"AbrechnungsCode105", Art::Text},
    {"TarifKennzeichen105", Art::Text},
    {"RechnungsArt105", Art::Text},
    {nullptr, Art::Leer}, // 22 certificates: the certificate tab reads them itself
    {nullptr, Art::Leer}, // 23 bindings
    {"Verschlüsselung", Art::Liste},
    {"Abweichungen", Art::Abweichungen},
    {nullptr, Art::Datum},
    {"Verdichtung302", Art::Flag},
    {"AbrechnungsCodeÜberschreiben", Art::Flag},
    {nullptr, Art::Flag},
    {nullptr, Art::Flag},
    {"Umsatzsteuernummer", Art::Text},
    {"UmsatzsteuerBefreit", Art::Flag},
    {"SkontoVorlage", Art::Liste},
    {"Umsatzsteuernummer105", Art::Text},
    {"UmsatzsteuerBefreit105", Art::Flag},
    {nullptr, Art::Liste},
    {nullptr, Art::Text},
    {nullptr, Art::Flag},
    {nullptr, Art::Liste},
    {"Bundesland", Art::Text},
    {"KVBezirk", Art::Text},
    {"Leistungserbringertyp300", Art::Text},
    {nullptr, Art::Text},
    {"RechnungsArt300", Art::Text},
    {"HinweisText", Art::Liste},
    {"Ansprechpartner105", Art::Text},
    {"Telefon105", Art::Text},
    {"Fax105", Art::Text},
    {"Ansprechpartner300", Art::Text},
    {"Telefon300", Art::Text},
    {"Fax300", Art::Text},
    {"Ansprechpartner295", Art::Text},
    {"Telefon295", Art::Text},
    {"Fax295", Art::Text},
    {"Software", Art::Liste},
    {"Vertragsbereich295", Art::Text},
    {"Bankverbindung", Art::Liste},
    {"Gekündigt", Art::Flag},
    {"GekündigtAb", Art::Datum}};
// `lesePosition` and the limit 56 in `schreiben` are plain numbers that rest on this count and on
// the order of the table.
constexpr int Lesen = int(std::size(Positionen));
static_assert(Lesen == 59);

/// The fields of a deviation row, 1 … 11 ("Aktion" is the mark and is not stored).
const char* const AbweichungsFelder[] = {"LeistungserbringerIK",
    "KrankenkassenIK",
    "AbrechnungsCode",
    "TarifKennzeichen",
    "RechnungsArt",
    "GesetzesVorlage",
    "Umsatzsteuernummer",
    "UmsatzsteuerBefreit",
    "Skontotabelle",
    "GültigAb",
    "Aktion"};

/// The read position of write position `w` (1 … 56).
int lesePosition(int w)
{
    // The record number (1) and the places 22 and 23 are not written. Write position 1 is
    // therefore the IK (2), 20 becomes 21, 21 becomes 24 and 56 becomes 59.
    return w <= 20 ? w + 1 : w + 3;
}

// Reads a number leniently: an empty value or an array counts as 0. The deviation rows rely on
// this, because an empty `GesetzesVorlage` has to compare as 0.
qint32 ganz(const Variant& v)
{
    try {
        return leer(v) || v.isArray() ? 0 : toLong(v);
    } catch (const AutomationError& fehler) {
        // A failed conversion goes to this helper first; when it returns, the value counts as 0.
        platform::os::umwandlungOderProtokollieren(QStringLiteral("Zahl des Leistungserbringersatzes"), fehler);
        return 0;
    }
}

// Adds the two bulk calls to the general table object. The deviations live in a table of their
// own, tied to the provider by its IK, so they are read separately and written only after the
// record itself has been stored.
class Leistungserbringer final : public TabellenObjekt
{
public:
    using TabellenObjekt::TabellenObjekt;

protected:
    /// The providers of the user's clients: those assigned to a permitted hospital. A user
    /// without any client sees none. At an insurer the providers are partners, free to all.
    QString zugriffsFilter() override
    {
        // No value means the user is not limited to clients, which differs from an empty set,
        // where he is limited and has none.
        const auto erlaubt = erlaubteMandanten(sitzung());
        // At an insurer installation the clerk's numbers are insurers, not the providers'
        // hospitals.
        if (!erlaubt || sitzung().kassenMandanten)
            return {};
        // An `IN` list needs at least one entry, so the empty set becomes a condition that no row
        // meets.
        if (erlaubt->empty())
            return QStringLiteral("(1 = 0)");
        // The clients 3 and 7 give `("KrankenhausNr" IN (3, 7))`. The brackets keep the condition
        // whole when it is joined with others.
        QStringList n;
        for (qint32 m : *erlaubt)
            n << QString::number(m);
        return QStringLiteral("(\"KrankenhausNr\" IN (") + n.join(QStringLiteral(", ")) + QStringLiteral("))");
    }

public:
protected:
    // Returns true when the call was handled here with its result set; everything else goes on to
    // the base class. The bulk calls are accepted as a method or as a property read.
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet)
            return TabellenObjekt::eigenerAufruf(member, kind, args);
        const QString k = memberKey(member);
        if (k == memberKey(QStringLiteral("LeistungserbringerLesen"))) {
            lesen(args);
            return true;
        }
        if (k == memberKey(QStringLiteral("LeistungserbringerSchreiben"))) {
            schreiben(args);
            return true;
        }
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("Update"))) {
            Update();
            // The deviations follow the record once it is stored (a new record has its number now).
            if (m_abweichungen) {
                // Works with the IK the record has after `Update`, so an IK changed in the same
                // edit is the one the rows are stored under.
                abweichungenSchreiben(*m_abweichungen);
                // Otherwise the next `Update` would apply the same marks again, perhaps to another
                // provider.
                m_abweichungen.reset();
            }
            args.result = Variant();
            return true;
        }
        // Drops the waiting deviations; the base class then cancels the edit itself.
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("CancelUpdate")))
            m_abweichungen.reset();
        return TabellenObjekt::eigenerAufruf(member, kind, args);
    }

private:
    // Builds the deviations of one IK as a two-dimensional array in the layout
    // `abweichungenSchreiben` takes back. Without any row the result is the plain empty array, not
    // a table with headings alone.
    Variant abweichungenLesen(const QString& ik)
    {
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"LeistungserbringerAbweichung\" WHERE \"LeistungserbringerIK\" = ? "
                           "ORDER BY \"Nummer\""),
            {ik});
        std::vector<qint64> nummern;
        while (q.next())
            nummern.push_back(q.value(0).toLongLong());
        if (nummern.empty())
            return Variant(SafeArray(0, 0));
        const Klasse* t = Schema::instance().klasse(QStringLiteral("LeistungserbringerAbweichung"));
        // Row 0 holds the field names and the data start at row 1; column 0 is not filled. Two
        // deviations give rows 0 to 2 and columns 0 to 11.
        SafeArray a(0, qint32(nummern.size()), 0, 11);
        for (int f = 0; f < 11; ++f)
            a(0, f + 1) = Variant(QString::fromUtf8(AbweichungsFelder[f]));
        for (size_t r = 0; r < nummern.size(); ++r) {
            // The whole row is fetched by its number, and the schema then tells the type each
            // column is converted to.
            QSqlQuery z = db().ausführen(
                QStringLiteral("SELECT * FROM \"LeistungserbringerAbweichung\" WHERE \"Nummer\" = ?"), {nummern[r]});
            z.next();
            for (int f = 0; f < 10; ++f) {
                const Spalte* s = t->spalte(QString::fromUtf8(AbweichungsFelder[f]));
                a(qint32(r + 1), f + 1) = s ? db().lesen(z.value(s->name), s->typ) : Variant();
                // An empty number is handed out as 0, in line with the `COALESCE` by which the
                // write side finds its row.
                if (s && s->typ == Spaltentyp::Long && leer(a(qint32(r + 1), f + 1)))
                    a(qint32(r + 1), f + 1) = Variant(0);
            }
            // The mark goes out empty, so rows a caller sends back untouched are skipped when the
            // table is written.
            a(qint32(r + 1), 11) = Variant(QString());
        }
        return Variant(a);
    }

    // Fills the argument list by position. Every one of the 59 places gets a value of its kind, so
    // callers do not meet an unset one.
    void lesen(Args& args)
    {
        lesenPrüfen();
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        // A shorter argument list is lengthened to 59 places; a longer one keeps its extra entries
        // as they are.
        if (args.positional.size() < size_t(Lesen))
            args.positional.resize(size_t(Lesen));
        // Bank data only for those who may change the record.
        const bool vertraulich = sitzung().hatRecht(klasse().rechtÄndern);
        const QString ik = intern::text(wert(QStringLiteral("IK"))).trimmed();
        for (int i = 0; i < Lesen; ++i) {
            const Position& p = Positionen[i];
            Variant& ziel = args.positional[size_t(i)];
            if (i == 0) {
                ziel = Variant(int(aktuelleNummer()));
                continue;
            }
            // Has to come before the column is read: `Abweichungen` is a name in the table of
            // positions but not a column of the class.
            if (p.art == Art::Abweichungen) {
                ziel = abweichungenLesen(ik);
                continue;
            }
            // A position without a column goes on with an empty value, which the switch turns into
            // the empty form of its kind.
            const Variant v = p.spalte ? wert(QString::fromUtf8(p.spalte)) : Variant();
            switch (p.art) {
            case Art::Text:
                ziel = Variant(intern::text(v));
                break;
            case Art::Zahl:
                ziel = Variant(int(ganz(v)));
                break;
            case Art::Flag:
                ziel = Variant(wahr(v));
                break;
            case Art::Datum:
                ziel = v.isDate() ? v : Variant::date(0.0);
                break;
            case Art::Liste:
                ziel = v.isArray() ? v : Variant(SafeArray(0, 0));
                // Without the change right the bank data look like an empty list, and the rest of
                // the record stays readable. The test for null is needed because some list
                // positions have no column.
                if (QLatin1String(p.spalte ? p.spalte : "") == QLatin1String("Bankverbindung") && !vertraulich)
                    ziel = Variant(SafeArray(0, 0));
                break;
            // Reached by the positions 22 and 23, which are handed out as empty lists.
            default:
                ziel = Variant(SafeArray(0, 0));
                break;
            }
        }
        args.result = Variant();
    }

    // Takes the values into the record being edited; `Update` stores them. An omitted argument
    // leaves its field unchanged, so single fields can be written, and arguments after the 56th
    // are not looked at.
    void schreiben(Args& args)
    {
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        for (size_t w = 1; w <= args.positional.size() && w <= 56; ++w) {
            const Variant& v = args.positional[w - 1];
            if (v.isMissing())
                continue;
            const Position& p = Positionen[lesePosition(int(w)) - 1];
            if (p.art == Art::Abweichungen) {
                // Kept until `Update`, since a new record may not have its final IK yet. A second
                // call before that replaces the table of the first.
                m_abweichungen = v;
                continue;
            }
            // Values for positions without a column are accepted and dropped, so a caller may send
            // the full list.
            if (!p.spalte)
                continue;
            const QString spalte = QString::fromUtf8(p.spalte);
            switch (p.art) {
            case Art::Text:
                // The IK is stored trimmed and in capitals, the same form `abweichungenSchreiben`
                // uses for its key.
                setzen(spalte,
                    Variant(spalte == QLatin1String("IK") ? intern::text(v).trimmed().toUpper() : intern::text(v)));
                break;
            case Art::Zahl:
                setzen(spalte, Variant(int(ganz(v))));
                break;
            case Art::Flag:
                setzen(spalte, Variant(wahr(v)));
                break;
            case Art::Datum:
                // Date 0.0 is what `lesen` gives for an empty date; it is turned back into NULL
                // here, as is anything that is not a date.
                setzen(spalte, v.isDate() && v.asDate() != 0.0 ? v : Variant::null());
                break;
            case Art::Liste:
                setzen(spalte, v.isArray() ? v : Variant::null());
                break;
            default:
                break;
            }
        }
        args.result = Variant();
    }

    /// Applies the rows' marks: "I" adds the row, "U" changes the stored row of the same insurer
    /// and procedure, "D" removes it; rows without a mark stay as they are.
    void abweichungenSchreiben(const Variant& tabelle)
    {
        // Anything but a two-dimensional array, such as the plain empty array `abweichungenLesen`
        // returns for no rows, leaves the stored deviations alone.
        if (!tabelle.isArray() || tabelle.asArray().dimensions() != 2)
            return;
        const SafeArray& a = tabelle.asArray();
        // The key comes from the record itself; the IK in the first column of the passed rows is
        // not used.
        const QString ik = intern::text(wert(QStringLiteral("IK"))).trimmed().toUpper();
        const Klasse* t = Schema::instance().klasse(QStringLiteral("LeistungserbringerAbweichung"));
        // Starts at 1 because row 0 carries the headings.
        for (qint32 r = 1; r <= a.upperBound(1); ++r) {
            // An array with fewer columns reads as empty there. Without column 11 there is no
            // mark, and the row is skipped.
            const auto feld = [&a, r](int f) { return f <= a.upperBound(2) ? a.at(r, f) : Variant(); };
            const QString aktion = intern::text(feld(11)).trimmed().toUpper();
            if (aktion.isEmpty())
                continue;
            const QString kasse = intern::text(feld(2)).trimmed();
            const qint32 gesetz = ganz(feld(6));
            // A stored row is found by provider, insurer and `GesetzesVorlage`. `COALESCE` makes a
            // NULL match the 0 that `ganz` gives for an empty field.
            QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"LeistungserbringerAbweichung\" WHERE "
                                                        "\"LeistungserbringerIK\" = ? AND \"KrankenkassenIK\" = ? AND "
                                                        "COALESCE(\"GesetzesVorlage\", 0) = ?"),
                {ik, kasse, gesetz});
            const qint64 vorhanden = q.next() ? q.value(0).toLongLong() : 0;
            if (aktion == QLatin1String("D")) {
                // Removing a row that is not stored does nothing and raises no error.
                if (vorhanden)
                    db().ausführen(QStringLiteral("DELETE FROM \"LeistungserbringerAbweichung\" WHERE \"Nummer\" = ?"),
                        {vorhanden});
                continue;
            }
            if (aktion != QLatin1String("I") && aktion != QLatin1String("U"))
                continue;
            // "I" and "U" take the same path: a row with this key is changed if it exists and
            // added if not, so an "I" sent twice does not give two rows.
            const qint64 nummer
                = vorhanden ? vorhanden : db().neueNummer(QStringLiteral("LeistungserbringerAbweichung"));
            // A new row is first created with its number alone; the loop below then fills new and
            // existing rows alike.
            if (!vorhanden)
                db().ausführen(
                    QStringLiteral("INSERT INTO \"LeistungserbringerAbweichung\" (\"Nummer\") VALUES (?)"), {nummer});
            // Stops at 10 because the eleventh field is the mark, which is not stored.
            for (int f = 1; f <= 10; ++f) {
                const Spalte* s = t->spalte(QString::fromUtf8(AbweichungsFelder[f - 1]));
                // The three key fields are written in the form used for the search above, so the
                // next call finds this row again.
                Variant w = f == 1 ? Variant(ik) : f == 2 ? Variant(kasse) : f == 6 ? Variant(gesetz) : feld(f);
                // Flags and texts are brought to their column type first; the list `Skontotabelle`
                // goes on as it was passed.
                if (s->typ == Spaltentyp::Boolean)
                    w = Variant(wahr(w));
                else if (s->typ == Spaltentyp::String)
                    w = Variant(intern::text(w));
                db().ausführen(QStringLiteral("UPDATE \"LeistungserbringerAbweichung\" SET \"") + s->name
                        + QStringLiteral("\" = ? WHERE \"Nummer\" = ?"),
                    {db().schreiben(w, s->typ), nummer});
            }
        }
    }

    // Deviation table waiting for `Update`. No value means none was passed in this edit, and the
    // stored rows are then not touched.
    std::optional<Variant> m_abweichungen;
};

} // namespace

// Adds the provider's columns from the same table that `lesen` and `schreiben` use, so both sides
// agree on names and types, and then the class for the deviations.
void leistungserbringerKlassenErgänzen(std::vector<Klasse>& klassen)
{
    if (Klasse* k = klasseFinden(klassen, "Leistungserbringer")) {
        std::vector<Spalte> neu;
        for (const Position& p : Positionen) {
            // Unused positions have no column, the number is not added from here, and the
            // deviations have a class of their own.
            if (!p.spalte || QLatin1String(p.spalte) == QLatin1String("Nummer")
                || QLatin1String(p.spalte) == QLatin1String("Abweichungen"))
                continue;
            switch (p.art) {
            case Art::Text:
                neu.push_back(S(p.spalte));
                break;
            case Art::Zahl:
                neu.push_back(L(p.spalte));
                break;
            case Art::Flag:
                neu.push_back(B(p.spalte));
                break;
            case Art::Datum:
                neu.push_back(D(p.spalte));
                break;
            case Art::Liste:
                neu.push_back(A(p.spalte));
                break;
            default:
                break;
            }
        }
        spaltenErgänzen(*k, std::move(neu));
    }
    // The first ten names in `AbweichungsFelder` must be columns here: `abweichungenSchreiben`
    // takes the type of each from this class. `GültigAb` is a text column, so its value is stored
    // as text and not as a date.
    Klasse abweichung {QStringLiteral("LeistungserbringerAbweichung"),
        QStringLiteral("LeistungserbringerAbweichung"),
        {S("LeistungserbringerIK"),
            S("KrankenkassenIK"),
            S("AbrechnungsCode"),
            S("TarifKennzeichen"),
            S("RechnungsArt"),
            L("GesetzesVorlage"),
            S("Umsatzsteuernummer"),
            B("UmsatzsteuerBefreit"),
            A("Skontotabelle"),
            S("GültigAb")}};
    abweichung.eintrag = QStringLiteral("{LeistungserbringerIK}; {KrankenkassenIK}");
    abweichung.sortierFeld = QStringLiteral("LeistungserbringerIK");
    // The deviations have no rights of their own; they use those of the hospitals.
    abweichung.rechtLesen = R("KrankenhausAnzeigen");
    abweichung.rechtÄndern = R("KrankenhausÄndern");
    klassen.push_back(std::move(abweichung));
}

ObjectRef leistungserbringerObjektErzeugen(const Klasse& k)
{
    // The names are compared in the form `Schema::schlüssel` gives them; any other class gets a
    // null object.
    if (Schema::schlüssel(k.name) == Schema::schlüssel(QStringLiteral("Leistungserbringer")))
        return std::make_shared<Leistungserbringer>(k);
    return nullptr;
}

} // namespace platform::server
