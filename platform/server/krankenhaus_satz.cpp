// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/krankenhaus_satz.h"

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/zertifikat_klassen.h"

#include <QSqlQuery>

#include <map>
#include <optional>

namespace platform::server
{

using namespace platform::automation;
using namespace spalten;
using intern::leer;
using intern::wahr;

namespace
{

/// How a field is handed out.
enum class Art { Text, Zahl, Flag, Liste, Datum, Zertifikat, Bindungen };

// One row of the field tables. `lesen`, `schreiben` and the schema set-up below all walk these
// tables, so a new named field needs only a row in `Benannt`, while a row in `Positionen` also
// shifts the positions callers count by.
struct Feld
{
    // UTF-8 text that serves both as the column name and as the argument name a caller may use.
    const char* spalte;
    // Decides the conversion in both directions and, in `spalteVon`, the type of the column.
    Art art;
};

/// Read positions 1 … 31; the write list leaves out 1 (passed as omitted), 24 and 25.
const Feld Positionen[] = {{"Nummer", Art::Zahl},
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
    {"NachrichtenFilter", Art::Liste},
    {"KrankenhausGruppe", Art::Zahl},
    {"KrankenhausGruppeB", Art::Zahl},
    {"KrankenhausGruppeC", Art::Zahl},
    {"KrankenhausGruppeSendenKK", Art::Zahl},
    {"KrankenhausGruppeSendenKH", Art::Zahl},
    {"KostenträgerRückmeldung", Art::Zahl},
    {"Zusatztext", Art::Text},
    {"Verschlüsselung", Art::Liste},
    {"Kostenträgerzuordnung", Art::Liste},
    {"Zertifikat", Art::Zertifikat},
    {"Bindungen", Art::Bindungen},
    {"EinrichtungsTyp", Art::Text},
    {"DeaktivierteRegeln", Art::Liste},
    {"AnzahlBetten", Art::Zahl},
    {"Notfalltext", Art::Text},
    {"DefaultBNR", Art::Text},
    {"DefaultFAB", Art::Text}};
// `lesePosition` and the limit 29 in `schreiben` are plain numbers that depend on this count and
// on the order of the table.
constexpr int Lesen = int(std::size(Positionen));
static_assert(Lesen == 31);

/// The named fields, read and written by name.
const Feld Benannt[] = {{"ZADNummer", Art::Text},
    {"HinweisText", Art::Liste},
    {"PKVRegisterNummer", Art::Text},
    {"IBAN", Art::Text},
    {"BIC", Art::Text},
    {"QSRegistrierNrBQS", Art::Text},
    {"QSSchlüssel3DESBQS", Art::Text},
    {"QSRegistrierNrLQS", Art::Text},
    {"QSSchlüssel3DESLQS", Art::Text},
    {"QSFilterSWProdukt", Art::Text},
    {"QSFilterSWVersion", Art::Text},
    {"QSFilterSWHersteller", Art::Text},
    {"QSKISProdukt", Art::Text},
    {"QSKISHersteller", Art::Text},
    {"QSVerantwortlicher", Art::Text},
    {"QSModule", Art::Liste},
    {"Gekuendigt", Art::Flag},
    {"GekuendigtAb", Art::Datum}};

/// The columns no list, search or export hands out: the QS keys and the bank data.
bool geheim(const QString& spalte)
{
    // `feldWert`, `feldSetzen` and `spalteVon` all ask this function, so a further protected
    // column is added here alone. It must be a text column, because protected values are read and
    // stored as text.
    for (const char* n : {"IBAN", "BIC", "QSSchlüssel3DESBQS", "QSSchlüssel3DESLQS"})
        if (memberKey(spalte) == memberKey(QString::fromUtf8(n)))
            return true;
    return false;
}

/// The read position of write position `w` (1 … 29).
int lesePosition(int w)
{
    // Certificates (24) and bindings (25) cannot be written, so the positions behind them move up
    // by two: 23 stays 23, 24 becomes 26 (`EinrichtungsTyp`) and 29 becomes 31 (`DefaultFAB`).
    return w <= 23 ? w : w + 2;
}

// Reads a number leniently: an empty value or an array counts as 0, so one odd field does not stop
// the whole record from being read or written.
qint32 ganz(const Variant& v)
{
    try {
        return leer(v) || v.isArray() ? 0 : toLong(v);
    } catch (const AutomationError& fehler) {
        // A failed conversion goes to this helper first; when it returns, the field counts as 0.
        platform::os::umwandlungOderProtokollieren(QStringLiteral("Zahl des Krankenhaussatzes"), fehler);
        return 0;
    }
}

// Adds the two bulk calls to the general table object and holds back the protected columns between
// `schreiben` and `Update`. Ordinary columns go through `wert` and `setzen` of the base class,
// protected ones through SQL of their own.
class Krankenhaus final : public TabellenObjekt
{
public:
    using TabellenObjekt::TabellenObjekt;

protected:
    // Returns true when the call was handled here with its result set; everything else is passed
    // on to the base class. The bulk calls are accepted as a method or as a property read.
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet)
            return TabellenObjekt::eigenerAufruf(member, kind, args);
        const QString k = memberKey(member);
        if (k == memberKey(QStringLiteral("KrankenhausLesen"))) {
            lesen(args);
            return true;
        }
        if (k == memberKey(QStringLiteral("KrankenhausSchreiben"))) {
            schreiben(args);
            return true;
        }
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("Update"))) {
            // Runs first, so that a failure leaves the protected values waiting in `m_geheim` and
            // nothing of them reaches the table.
            Update();
            // The protected columns follow the record once it is stored (a new one has its number now).
            const qint32 nummer = aktuelleNummer();
            // The column name is joined into the statement because a placeholder can stand only
            // for a value. The names come from the field tables, not from the caller.
            for (const auto& [spalte, w] : m_geheim)
                db().ausführen(QStringLiteral("UPDATE \"Krankenhaus\" SET \"") + spalte
                        + QStringLiteral("\" = ? WHERE \"Nummer\" = ?"),
                    {w, qlonglong(nummer)});
            // Without this the next `Update` would write the same keys and bank data into whatever
            // record is current then.
            m_geheim.clear();
            args.result = Variant();
            return true;
        }
        // Drops the waiting protected values; the base class then cancels the edit itself.
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("CancelUpdate")))
            m_geheim.clear();
        return TabellenObjekt::eigenerAufruf(member, kind, args);
    }

    /// A user limited to some clients changes only their hospitals (at an insurer the hospitals
    /// are partners, not clients).
    void datensatzPrüfen() override { mandantenSatzPrüfen(sitzung(), false, aktuelleNummer()); }
    // A limited user deletes only the hospitals of clients he may change.
    void löschenPrüfen(qint32 nummer) override { mandantenSatzPrüfen(sitzung(), false, nummer); }

private:
    // Reads a protected column straight from the table. Without the change right the caller gets
    // an empty text and no error, so the rest of the record stays readable. A value still waiting
    // in `m_geheim` does not show here until `Update` has stored it.
    Variant geheimLesen(const QString& spalte)
    {
        // Only those who may change the record see its keys and bank data.
        if (!sitzung().hatRecht(klasse().rechtÄndern))
            return Variant(QString());
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"") + spalte + QStringLiteral("\" FROM \"Krankenhaus\" WHERE \"Nummer\" = ?"),
            {qlonglong(aktuelleNummer())});
        // A missing row and a NULL column both give an empty text.
        return Variant(q.next() && !q.value(0).isNull() ? q.value(0).toString() : QString());
    }

    /// The messages of the hospital as client, newest first, as far as the user may see them.
    Variant bindungen()
    {
        // The filter is an SQL condition for the messages this user may see; when it is empty, no
        // condition is added.
        const QString filter = nachrichtenMandantenFilter(sitzung());
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"Mandant\" = ?")
                + (filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter)
                + QStringLiteral(" ORDER BY \"Nummer\" DESC LIMIT 500"),
            {qlonglong(aktuelleNummer())});
        // The list starts with an empty element, so the message numbers begin at the second place.
        // Two messages give three elements.
        std::vector<Variant> n {Variant()};
        while (q.next())
            n.emplace_back(int(q.value(0).toLongLong()));
        // Only the leading element means no message was found, and the caller gets the same empty
        // array as for the other empty lists.
        return n.size() == 1 ? Variant(SafeArray(0, 0)) : Variant(SafeArray::of(n));
    }

    // Turns one field into the value for the caller. The protected test comes before any other
    // reading, so no kind of field can get round `geheimLesen`. Certificates and bindings are not
    // columns of the record and are fetched before `wert` is asked.
    Variant feldWert(const Feld& f)
    {
        const QString spalte = QString::fromUtf8(f.spalte);
        if (geheim(spalte))
            return geheimLesen(spalte);
        switch (f.art) {
        case Art::Zertifikat:
            try {
                // The certificates are looked up by the trimmed IK of the current record, not by
                // its number.
                const Variant z = zertifikatListeLesen(
                    gebundeneSitzung(), db(), intern::text(wert(QStringLiteral("IK"))).trimmed());
                return z.isArray() ? z : Variant(SafeArray(0, 0));
            } catch (const AutomationError& fehler) {
                // Error -90000 is the expected answer for a user without access and is not logged;
                // other errors are logged. Both end in an empty list.
                if (fehler.number() != -90000)
                    platform::os::fehlerProtokollieren(QStringLiteral("Zertifikate des Krankenhauses"), fehler);
                // Who may not see certificates still reads the hospital, without them.
                return Variant(SafeArray(0, 0));
            }
        case Art::Bindungen:
            return bindungen();
        default:
            break;
        }
        const Variant v = wert(spalte);
        switch (f.art) {
        case Art::Text:
            return Variant(intern::text(v));
        case Art::Zahl:
            // The bed count goes out as text to keep "not given" apart from zero: an empty column
            // gives an empty text, a stored 0 gives "0".
            if (spalte == QLatin1String("AnzahlBetten"))
                return Variant(leer(v) ? QString() : QString::number(ganz(v)));
            return Variant(int(ganz(v)));
        case Art::Flag:
            return Variant(wahr(v));
        case Art::Datum:
            // An empty date goes out as date 0.0, which `feldSetzen` turns back into NULL, so a
            // value read and written back stays empty.
            return v.isDate() ? v : Variant::date(0.0);
        case Art::Liste:
            return v.isArray() ? v : Variant(SafeArray(0, 0));
        default:
            return {};
        }
    }

    void lesen(Args& args)
    {
        lesenPrüfen();
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        // Fills just the places the caller passed and does not lengthen the list: with five
        // arguments the fields up to `PLZ` are set, and arguments after the 31st stay as they are.
        for (int i = 0; i < Lesen && size_t(i) < args.positional.size(); ++i)
            args.positional[size_t(i)] = i == 0 ? Variant(int(aktuelleNummer())) : feldWert(Positionen[i]);
        // Named arguments are looked up in both tables by their `memberKey`; a name found in
        // neither keeps its value.
        for (NamedArgument& n : args.named) {
            for (const Feld& f : Positionen)
                if (memberKey(n.name) == memberKey(QString::fromUtf8(f.spalte)))
                    n.value = memberKey(n.name) == memberKey(QStringLiteral("Nummer")) ? Variant(int(aktuelleNummer()))
                                                                                       : feldWert(f);
            for (const Feld& f : Benannt)
                if (memberKey(n.name) == memberKey(QString::fromUtf8(f.spalte)))
                    n.value = feldWert(f);
        }
        args.result = Variant();
    }

    // Takes one value into the record being edited. An omitted argument leaves the field
    // unchanged, which lets callers write single fields. The number, the certificates and the
    // bindings are skipped even when passed by name.
    void feldSetzen(const Feld& f, const Variant& v)
    {
        const QString spalte = QString::fromUtf8(f.spalte);
        if (v.isMissing() || f.art == Art::Zertifikat || f.art == Art::Bindungen || spalte == QLatin1String("Nummer"))
            return;
        Variant w;
        switch (f.art) {
        case Art::Text:
            // The IK is stored trimmed and in capitals, so " ab1 " becomes "AB1"; other texts are
            // kept as given.
            w = Variant(spalte == QLatin1String("IK") ? intern::text(v).trimmed().toUpper() : intern::text(v));
            break;
        case Art::Zahl:
            w = Variant(int(ganz(v)));
            break;
        case Art::Flag:
            w = Variant(wahr(v));
            break;
        case Art::Datum:
            // Date 0.0 stands for "no date" and is stored as NULL, as is anything that is not a
            // date.
            w = v.isDate() && v.asDate() != 0.0 ? v : Variant::null();
            break;
        case Art::Liste:
            w = v.isArray() ? v : Variant::null();
            break;
        default:
            return;
        }
        // Protected values are set aside for `Update` instead of going through `setzen`. A second
        // write of the same column before that replaces the first.
        if (geheim(spalte)) {
            m_geheim[spalte] = intern::text(w);
            return;
        }
        setzen(spalte, w);
    }

    void schreiben(Args& args)
    {
        // Every write needs the change right, the notes alone as well.
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        // Write position 1 leads to `Nummer`, which `feldSetzen` ignores; arguments beyond the
        // 29th are not looked at.
        for (size_t w = 1; w <= args.positional.size() && w <= 29; ++w)
            feldSetzen(Positionen[lesePosition(int(w)) - 1], args.positional[w - 1]);
        // Handled after the positions, so a field given both ways ends up with the named value.
        for (const NamedArgument& n : args.named) {
            for (const Feld& f : Positionen)
                if (memberKey(n.name) == memberKey(QString::fromUtf8(f.spalte)))
                    feldSetzen(f, n.value);
            for (const Feld& f : Benannt)
                if (memberKey(n.name) == memberKey(QString::fromUtf8(f.spalte)))
                    feldSetzen(f, n.value);
        }
        args.result = Variant();
    }

    // Protected column to its waiting text, filled by `feldSetzen` and emptied by `Update` and
    // `CancelUpdate`.
    std::map<QString, QString> m_geheim;
};

// Builds the schema column that matches the kind of a field. The default branch serves the texts;
// certificates and bindings are sorted out by the caller.
Spalte spalteVon(const Feld& f)
{
    Spalte s;
    switch (f.art) {
    case Art::Zahl:
        s = L(f.spalte);
        break;
    case Art::Flag:
        s = B(f.spalte);
        break;
    case Art::Datum:
        s = D(f.spalte);
        break;
    case Art::Liste:
        s = A(f.spalte);
        break;
    default:
        s = S(f.spalte);
        break;
    }
    s.geschützt = geheim(s.name);
    return s;
}

} // namespace

void krankenhausKlassenErgänzen(std::vector<Klasse>& klassen)
{
    if (Klasse* k = klasseFinden(klassen, "Krankenhaus")) {
        std::vector<Spalte> neu;
        // `Nummer`, the certificates and the bindings get no column from this table; `feldWert`
        // and `lesen` obtain them in other ways.
        for (const Feld& f : Positionen)
            if (f.art != Art::Zertifikat && f.art != Art::Bindungen
                && QLatin1String(f.spalte) != QLatin1String("Nummer"))
                neu.push_back(spalteVon(f));
        for (const Feld& f : Benannt)
            neu.push_back(spalteVon(f));
        spaltenErgänzen(*k, std::move(neu));
    }
    Klasse modul {QStringLiteral("QSModul"),
        QStringLiteral("QSModul"),
        {S("Kennung"), S("Bezeichnung"), S("DokumentationsPflicht"), L("Jahr"), S("Version")}};
    modul.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    modul.sortierFeld = QStringLiteral("Nummer");
    modul.rechtÄndern = R("KatalogÄndern");
    // Adding to the vector may move its elements, so pointers found earlier end here and the next
    // class is looked up afresh.
    klassen.push_back(std::move(modul));
    // The check rules: "FF…" of the application procedures, "VP…" of the pre-check.
    if (Klasse* k = klasseFinden(klassen, "RegelnFachverfahren"))
        spaltenErgänzen(*k, {S("Kennung"), S("Bezeichnung"), L("Zuordnung")});
}

ObjectRef krankenhausObjektErzeugen(const Klasse& k)
{
    // The names are compared in the form `Schema::schlüssel` gives them, not letter by letter.
    if (Schema::schlüssel(k.name) == Schema::schlüssel(QStringLiteral("Krankenhaus")))
        return std::make_shared<Krankenhaus>(k);
    return nullptr;
}

} // namespace platform::server
