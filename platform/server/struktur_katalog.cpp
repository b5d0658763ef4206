// SPDX-License-Identifier: GPL-3.0-or-later
// The structure catalogue: read from the built-in files of platform/server/katalog (checked line by
// line at build time by katalog_pruefen.py), turned into the rows of the structure tables and the
// segment tables' columns. Row numbers follow the files: procedures, message types and variants
// carry theirs; segment types are numbered in the order their first variant appears, segment
// field types per segment type and position, field assignments per variant and position.
#include "platform/server/struktur_katalog.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/pseudo_entgelte.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>

#include <map>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// The data lines of one catalogue file as maps from the header's column names.
std::vector<QHash<QString, QString>> zeilen(const char* datei)
{
    // Each call searches the list and parses the matching text afresh. An unknown name falls
    // through to the empty result, which callers cannot tell from a file without data lines.
    for (const KatalogDatei& d : katalogDateien()) {
        if (qstrcmp(d.name, datei) != 0)
            continue;
        std::vector<QHash<QString, QString>> ergebnis;
        QStringList kopf;
        for (const QString& zeile : QString::fromUtf8(d.text).split(QLatin1Char('\n'))) {
            // Blank and "#" lines are dropped before the header test, so comments may stand above
            // the header line.
            if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
                continue;
            const QStringList felder = zeile.split(QLatin1Char('\t'));
            // The first line that is left names the columns and is not returned as a row.
            if (kopf.isEmpty()) {
                kopf = felder;
                continue;
            }
            QHash<QString, QString> z;
            // A row shorter than the header simply lacks its last columns: reading them from the
            // const map gives an empty text, and toInt() on that gives 0. Cells beyond the header
            // are dropped.
            for (qsizetype i = 0; i < kopf.size() && i < felder.size(); ++i)
                z.insert(kopf[i], felder[i]);
            ergebnis.push_back(std::move(z));
        }
        return ergebnis;
    }
    return {};
}

QString feldName(int position)
{
    // Pads to two digits: position 7 gives "Feld07", 12 gives "Feld12". The result is a column
    // name in the storage tables, so changing the pattern changes the schema.
    return QStringLiteral("Feld%1").arg(position, 2, 10, QLatin1Char('0'));
}

/// Column names compare without case (both backends fold them in places).
QString spaltenSchlüssel(const QString& name)
{
    return Schema::schlüssel(name);
}

/// Rows inserted with few statements: on SQLite one prepared statement run per row, on
/// PostgreSQL many rows per INSERT (a round trip per statement costs more there).
class Einfüger
{
public:
    // The prepared statement needs the target table and all named columns to exist already.
    // Without SQLite nothing is sent here; the first statement goes out from zeile() or fertig().
    Einfüger(Datenbank& db, QString tabelle, QStringList spalten)
        : m_db(db)
        , m_tabelle(std::move(tabelle))
        , m_spalten(std::move(spalten))
        , m_abfrage(db.db())
        , m_einzeln(db.dialekt() == Dialekt::SQLite)
    {
        if (m_einzeln && !m_abfrage.prepare(anweisung(1)))
            fehler();
    }

    // The values must come in the order and number of the column list given to the constructor;
    // they are bound purely by position.
    void zeile(const QVariantList& werte)
    {
        if (m_einzeln) {
            for (qsizetype i = 0; i < werte.size(); ++i)
                m_abfrage.bindValue(int(i), gebunden(werte[i]));
            if (!m_abfrage.exec())
                fehler();
            return;
        }
        for (const QVariant& w : werte)
            m_werte << gebunden(w);
        // The limit counts placeholders, not rows, and is tested after a whole row was added. With
        // 7 columns the block goes out at row 286 (2002 values); 285 rows are only 1995.
        if (++m_zeilen * m_spalten.size() >= 2000)
            fertig();
    }
    // Sends the rows still collected. It has to be called after the last zeile(), because no
    // destructor does it and a started block would be lost. On SQLite m_zeilen stays 0 and the
    // call does nothing; calling it twice is harmless for the same reason.
    void fertig()
    {
        if (m_zeilen == 0)
            return;
        // The statement is built from the row count, so the count and the values are reset only
        // afterwards.
        m_db.ausführen(anweisung(m_zeilen), m_werte);
        m_werte.clear();
        m_zeilen = 0;
    }

private:
    QString anweisung(qsizetype zeilen) const
    {
        QStringList namen;
        for (const QString& s : m_spalten)
            namen << SqlBauer::name(s);
        // One parenthesised group per row, repeated with commas: two columns and two rows give
        // "(?,?),(?,?)".
        const QString eine = QLatin1Char('(')
            + QStringList(m_spalten.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
        return QStringLiteral("INSERT INTO ") + SqlBauer::name(m_tabelle) + QStringLiteral(" (")
            + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ")
            + QStringList(zeilen, eine).join(QLatin1Char(','));
    }
    /// A null text is the empty text, as Datenbank::ausführen binds it.
    static QVariant gebunden(const QVariant& w)
    {
        // Only a null QString is replaced. Qt would bind it as SQL NULL, and laden() passes
        // QString() for the columns it leaves without a value.
        return w.typeId() == QMetaType::QString && w.toString().isNull() ? QVariant(QString(QLatin1String(""))) : w;
    }
    // Reads the error of m_abfrage, so it serves only the prepared single-row path; the collected
    // rows run through Datenbank::ausführen instead.
    [[noreturn]] void fehler() const
    {
        const QSqlError f = m_abfrage.lastError();
        // The database's own message is preferred; the general Qt text is used only when that one
        // is blank.
        throw platform::automation::AutomationError(-90000,
            QStringLiteral("Datenbankfehler: ")
                + (f.databaseText().trimmed().isEmpty() ? f.text().trimmed() : f.databaseText().trimmed()),
            QStringLiteral("kalVORITesServer"));
    }

    // Held by reference: the database object must outlive the inserter.
    Datenbank& m_db;
    QString m_tabelle;
    QStringList m_spalten;
    QSqlQuery m_abfrage;
    bool m_einzeln;
    // Values of all collected rows one after another, without row borders; m_zeilen tells how many
    // rows they make up.
    QVariantList m_werte;
    qsizetype m_zeilen = 0;
};

QStringList spalten(std::initializer_list<const char*> namen)
{
    QStringList l;
    // The names are UTF-8 in the source, as some contain umlauts ("MinLänge",
    // "GeschäftsfallVersion"); a Latin-1 conversion would yield other column names.
    for (const char* n : namen)
        l << QString::fromUtf8(n);
    return l;
}

/// A list of numbers as the structure rows hold them: element 0 unused, the numbers from 1.
QVariant nummernListe(Datenbank& db, const std::vector<qint32>& nummern)
{
    // The upper bound is the count itself because index 0 is left free: the numbers {4, 9} give
    // bounds 0 to 2 with 4 at index 1 and 9 at index 2.
    SafeArray a(0, qint32(nummern.size()));
    for (size_t i = 0; i < nummern.size(); ++i)
        a(qint32(i + 1)) = Variant(int(nummern[i]));
    return db.schreiben(Variant(a), Spaltentyp::Array);
}

} // namespace

const StrukturKatalog& StrukturKatalog::instanz()
{
    // Built on the first call, which C++ guards against concurrent callers, and never changed
    // afterwards. Pointers and references into its vectors therefore stay valid as long as the
    // object lives.
    static const StrukturKatalog katalog;
    return katalog;
}

// Reads the files in the order of their dependencies: procedures first, then message types, then
// their variants, then segment types and variants. Procedures and message types are later found at
// index number - 1, so their files must number the rows 1, 2, 3 and so on without gaps.
StrukturKatalog::StrukturKatalog()
{
    QString ohnePräfix;
    std::vector<std::pair<QString, qint32>> präfixe; // longest first
    for (const auto& z : zeilen("gesetzesvorlagen.tsv")) {
        KatalogGesetzesVorlage g {z[QStringLiteral("Nummer")].toInt(),
            z[QStringLiteral("Name")],
            z[QStringLiteral("Kurzname")],
            z[QStringLiteral("Bezeichnung")],
            {}};
        // "-" marks a procedure whose structure keys carry no prefix. The first such procedure
        // becomes the fallback for keys that match no prefix at all.
        if (z[QStringLiteral("Praefixe")] != QLatin1String("-"))
            g.präfixe = z[QStringLiteral("Praefixe")].split(QLatin1Char(','));
        else if (ohnePräfix.isEmpty())
            ohnePräfix = g.name;
        for (const QString& p : g.präfixe)
            präfixe.emplace_back(p, g.nummer);
        m_gv.push_back(std::move(g));
    }
    // The lookup below takes the first prefix that fits, so a longer one must come before its own
    // beginning: with "AB" and "ABC" listed, the key "ABC1" has to reach the procedure of "ABC".
    // The stable sort keeps file order among prefixes of equal length.
    std::stable_sort(
        präfixe.begin(), präfixe.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    qint32 gvOhnePräfix = 0;
    for (const auto& g : m_gv)
        if (g.name == ohnePräfix)
            gvOhnePräfix = g.nummer;

    for (const auto& z : zeilen("nachrichtentypen.tsv"))
        m_nt.push_back({z[QStringLiteral("Nummer")].toInt(),
            z[QStringLiteral("GesetzesVorlage")].toInt(),
            z[QStringLiteral("Kurztyp")],
            z[QStringLiteral("Bezeichnung")],
            {}});
    // Collected before the variants are read, since each variant looks up its versions by name. A
    // name missing here yields two empty texts.
    QHash<QString, std::pair<QString, QString>> versionen; // variant name -> (XML, business case)
    for (const auto& z : zeilen("nachrichtentypvarianten_versionen.tsv"))
        versionen.insert(
            z[QStringLiteral("Name")], {z[QStringLiteral("XMLVersion")], z[QStringLiteral("Geschaeftsfall")]});
    struct Kennung
    {
        QString grundversion, freigabe, organisation;
    };
    QHash<qint32, Kennung> kennungen; // procedure number -> its message identifier's parts
    for (const auto& z : zeilen("nachrichtenkennungen.tsv"))
        for (const auto& g : m_gv)
            if (g.kurzname == z[QStringLiteral("Verfahren")])
                kennungen.insert(g.nummer,
                    {z[QStringLiteral("Grundversion")],
                        z[QStringLiteral("Freigabe")],
                        z[QStringLiteral("Organisation")]});
    for (const auto& z : zeilen("nachrichtentypvarianten.tsv")) {
        // Filled by position, so the order must follow the members of KatalogNachrichtenVariante.
        // The last three, the identifier parts, are set below.
        KatalogNachrichtenVariante v {z[QStringLiteral("Nummer")].toInt(),
            z[QStringLiteral("Name")],
            z[QStringLiteral("NachrichtenTyp")].toInt(),
            z[QStringLiteral("Listentext")],
            z[QStringLiteral("Versionstext")],
            z[QStringLiteral("Richtung")],
            versionen.value(z[QStringLiteral("Name")]).first,
            versionen.value(z[QStringLiteral("Name")]).second,
            {},
            {},
            {}};
        // A message type number outside the list gives procedure 0, for which no identifier is
        // stored; the parts taken from there then stay empty.
        const qint32 gv = v.nachrichtenTyp >= 1 && size_t(v.nachrichtenTyp) <= m_nt.size()
            ? m_nt[size_t(v.nachrichtenTyp - 1)].gesetzesVorlage
            : 0;
        // A non-empty XML version alone decides the case. It then fills both version and release,
        // and the business-case version takes the agency's place.
        if (!v.xmlVersion.isEmpty()) {
            v.kennungVersion = v.kennungFreigabe = v.xmlVersion;
            v.kennungOrganisation = v.geschäftsfall;
        } else {
            const Kennung k = kennungen.value(gv);
            // The variant's own version text wins over the procedure's base version; release and
            // agency come from the procedure in either case.
            v.kennungVersion = v.versionstext.isEmpty() ? k.grundversion : v.versionstext;
            v.kennungFreigabe = k.freigabe;
            v.kennungOrganisation = k.organisation;
        }
        // Has to happen before v is moved into m_ntv. The type's list keeps the order of the
        // variants file.
        if (v.nachrichtenTyp >= 1 && size_t(v.nachrichtenTyp) <= m_nt.size())
            m_nt[size_t(v.nachrichtenTyp - 1)].varianten.push_back(v.nummer);
        m_ntv.push_back(std::move(v));
    }

    // Storage tables and named fields per segment type.
    QHash<QString, std::pair<QString, QString>> tabellen; // type -> (table, description)
    for (const auto& z : zeilen("segmenttypen.tsv"))
        tabellen.insert(
            z[QStringLiteral("Segmenttyp")], {z[QStringLiteral("Tabelle")], z[QStringLiteral("Bezeichnung")]});
    // Fields with a name of their own, by type name and element position. A position listed twice
    // keeps the later line.
    QHash<QString, std::map<int, KatalogFeld>> benannt;
    for (const auto& z : zeilen("segmentfelder.tsv")) {
        KatalogFeld f;
        f.position = z[QStringLiteral("Position")].toInt();
        f.spalte = z[QStringLiteral("DBFeldName")];
        f.anzeigename = z[QStringLiteral("Anzeigename")];
        f.format = z[QStringLiteral("Format")];
        f.minLänge = z[QStringLiteral("MinLaenge")].toInt();
        f.maxLänge = z[QStringLiteral("MaxLaenge")].toInt();
        // Only "M" makes a field mandatory; any other mark counts as optional and laden() writes
        // it as "K".
        f.muss = z[QStringLiteral("Muss")] == QLatin1String("M");
        benannt[z[QStringLiteral("Segmenttyp")]][f.position] = f;
    }

    QHash<QString, qint32> typNummer;
    std::map<std::pair<qint32, int>, qint32> feldTypNummer; // (segment type, position)
    // Runs on across all variants, so every field of every variant gets a number of its own,
    // starting at 1.
    qint32 zuordnung = 0;
    for (const auto& z : zeilen("segmenttypvarianten.tsv")) {
        KatalogSegmentVariante v;
        // Taken from the position in the list, not from the file: number n is always at index n -
        // 1, which variante() relies on. Inserting a line in the middle of the file renumbers all
        // variants after it.
        v.nummer = qint32(m_stv.size() + 1);
        v.schlüssel = z[QStringLiteral("Schluessel")];
        v.tag = z[QStringLiteral("Tag")];
        v.elemente = z[QStringLiteral("Elemente")].toInt();
        // The fallback procedure, replaced below as soon as a prefix fits.
        v.gesetzesVorlage = gvOhnePräfix;
        for (const auto& [p, gv] : präfixe)
            if (v.schlüssel.startsWith(p)) {
                v.gesetzesVorlage = gv;
                break;
            }
        const KatalogGesetzesVorlage& gv = m_gv[size_t(v.gesetzesVorlage - 1)];
        const QString typName = gv.name + QLatin1Char('.') + v.tag;
        auto t = typNummer.find(typName);
        // The first variant of a procedure and tag creates the segment type; later ones reuse it
        // and can only raise its element count.
        if (t == typNummer.end()) {
            KatalogSegmentTyp st;
            st.nummer = qint32(m_st.size() + 1);
            st.name = typName;
            st.gesetzesVorlage = gv.nummer;
            st.tag = v.tag;
            // For a type not listed in segmenttypen.tsv both texts are empty; the shared table and
            // the tag as description then step in.
            const auto eigen = tabellen.value(typName);
            // Types without a table of their own share their procedure's table, whose fields are named by position.
            st.tabelle = eigen.first.isEmpty() ? QStringLiteral("Segment") + gv.kurzname : eigen.first;
            st.bezeichnung = eigen.second.isEmpty() ? v.tag : eigen.second;
            m_st.push_back(st);
            t = typNummer.insert(typName, st.nummer);
        }
        // The reference is taken only after the push_back above, which may move the vector's
        // contents.
        KatalogSegmentTyp& st = m_st[size_t(*t - 1)];
        // The type ends up with the count of its longest variant: variants with 5 and 8 elements
        // give 8, whichever comes first.
        st.elemente = std::max(st.elemente, v.elemente);
        v.segmentTyp = st.nummer;
        v.tabelle = st.tabelle;
        const auto& namen = benannt[typName];
        // Elements 0 and 1 are the structure key and the tag and are not stored as fields, yet
        // they count in elemente. A variant with 5 elements has the fields 2, 3 and 4; one with 2
        // or fewer has none.
        for (int pos = 2; pos < v.elemente; ++pos) {
            const auto n = namen.find(pos);
            KatalogFeld f;
            if (n != namen.end()) {
                f = n->second;
                // Set only for positions listed in segmentfelder.tsv. The generic fields below
                // keep false, so they may hold composites, and have no length limit.
                f.einfach = true;
            } else {
                f.position = pos;
                f.spalte = feldName(pos);
                f.anzeigename = QStringLiteral("Feld %1").arg(pos);
                f.format = QStringLiteral("an");
            }
            auto ft = feldTypNummer.find({st.nummer, pos});
            // Variants of the same segment type share the field type of a position. A new pair
            // gets the map's size before insertion plus 1, so the numbers run from 1 without gaps.
            if (ft == feldTypNummer.end())
                ft = feldTypNummer.emplace(std::pair {st.nummer, pos}, qint32(feldTypNummer.size() + 1)).first;
            f.feldTyp = ft->second;
            f.zuordnung = ++zuordnung;
            v.felder.push_back(std::move(f));
        }
        // A structure key that occurs twice leads to its later variant; the earlier one can then
        // be reached by number only.
        m_schlüssel.insert(v.schlüssel, v.nummer);
        m_stv.push_back(std::move(v));
    }

    // Both parts are folded, so the lookup in ausstehend() ignores case. The "*" for a whole table
    // is kept as an ordinary field name and asked for separately there.
    for (const auto& z : zeilen("ausstehend.tsv"))
        m_ausstehend.insert(spaltenSchlüssel(z[QStringLiteral("Tabelle")]) + QLatin1Char('.')
            + spaltenSchlüssel(z[QStringLiteral("Feld")]));

    // The order is part of the contract with laden(): index 0 of m_weitere holds the dispatch-unit
    // types, index 1 the procedure identifiers.
    for (const char* datei : {"versandeinheitstypen.tsv", "verfahrenskennungen.tsv"}) {
        std::vector<QStringList> rows;
        for (const auto& z : zeilen(datei)) {
            // laden() reads these cells by position: 0 name, 1 description, 2 table, 3 kind, 4
            // procedure number. A column that a file does not have becomes an empty text.
            QStringList r {z[QStringLiteral("Name")],
                z[QStringLiteral("Bezeichnung")],
                z.value(QStringLiteral("Tabelle")),
                z.value(QStringLiteral("Art")),
                z[QStringLiteral("GesetzesVorlage")]};
            if (r[2] == QLatin1String("-"))
                r[2].clear();
            rows.push_back(r);
        }
        m_weitere.push_back(std::move(rows));
    }
}

const KatalogSegmentVariante* StrukturKatalog::variante(const QString& schlüssel) const
{
    const auto i = m_schlüssel.constFind(schlüssel);
    // The hash holds the variant's number, one more than its index. The returned pointer belongs
    // to the catalogue and must not be deleted.
    return i == m_schlüssel.cend() ? nullptr : &m_stv[size_t(*i - 1)];
}

const KatalogSegmentVariante* StrukturKatalog::variante(qint32 nummer) const
{
    // Numbers start at 1, so 0, negative numbers and numbers past the end give null.
    return nummer >= 1 && size_t(nummer) <= m_stv.size() ? &m_stv[size_t(nummer - 1)] : nullptr;
}

const KatalogNachrichtenVariante* StrukturKatalog::nachrichtenVariante(qint32 nummer) const
{
    // Works by list position, so it finds the right variant only while nachrichtentypvarianten.tsv
    // numbers its rows from 1 in file order.
    return nummer >= 1 && size_t(nummer) <= m_ntv.size() ? &m_ntv[size_t(nummer - 1)] : nullptr;
}

bool StrukturKatalog::ausstehend(const QString& tabelle, const QString& feld) const
{
    const QString t = spaltenSchlüssel(tabelle) + QLatin1Char('.');
    // An entry for the whole table answers for every field of it, even for one that is not listed
    // itself.
    return m_ausstehend.contains(t + QLatin1Char('*')) || m_ausstehend.contains(t + spaltenSchlüssel(feld));
}

std::vector<Klasse> StrukturKatalog::segmentTabellen() const
{
    std::vector<Klasse> klassen;
    // Positions in klassen rather than pointers, since the vector grows while the variants are
    // walked. The list vorhanden runs parallel to it: the same index means the same table.
    QHash<QString, size_t> index;
    std::vector<QSet<QString>> vorhanden;
    for (const KatalogSegmentVariante& v : m_stv) {
        auto i = index.find(v.tabelle);
        if (i == index.end()) {
            Klasse k {v.tabelle,
                v.tabelle,
                {{QStringLiteral("Nachricht"), Spaltentyp::Long},
                    {QStringLiteral("Position"), Spaltentyp::Long},
                    {QStringLiteral("Pfad"), Spaltentyp::String},
                    {QStringLiteral("SegmentTypVariante"), Spaltentyp::Long},
                    {QStringLiteral("Elemente"), Spaltentyp::Long}}};
            k.eintrag = QStringLiteral("{Nachricht}; {Position}");
            k.sortierFeld = QStringLiteral("Position");
            k.rechtLesen = QStringLiteral("BerechtigungNachrichtAnzeigen");
            k.rechtÄndern = QStringLiteral("BerechtigungNachrichtÄndern");
            k.segmentTabelle = true;
            QSet<QString> spalten;
            // The fixed columns are entered first, so that a catalogue field of the same folded
            // name does not add a second column.
            for (const Spalte& s : k.spalten)
                spalten.insert(spaltenSchlüssel(s.name));
            vorhanden.push_back(std::move(spalten));
            klassen.push_back(std::move(k));
            i = index.insert(v.tabelle, klassen.size() - 1);
        }
        Klasse& k = klassen[*i];
        // Collects the union of the fields of all variants stored in this table. A variant with 5
        // elements brings positions 2 to 4, a later one with 7 adds only the columns of 5 and 6.
        // The first spelling of a name is kept, and every field is stored as text.
        for (const KatalogFeld& f : v.felder)
            if (!vorhanden[*i].contains(spaltenSchlüssel(f.spalte))) {
                vorhanden[*i].insert(spaltenSchlüssel(f.spalte));
                k.spalten.push_back({f.spalte, Spaltentyp::String});
            }
    }
    // The pseudo fees copied from the outpatient fee lines, where the catalogue keeps those.
    if (index.contains(pseudo_entgelte::quelle()) && !index.contains(pseudo_entgelte::tabelle()))
        klassen.push_back(pseudo_entgelte::klasse());
    return klassen;
}

std::vector<Klasse> segmentTabellenKlassen()
{
    return StrukturKatalog::instanz().segmentTabellen();
}

QString StrukturKatalog::stand() const
{
    // The data lines of the files that decide the structure rows and where segments are stored;
    // comments and the list of tables not catalogued yet leave a database as it is.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const KatalogDatei& d : katalogDateien()) {
        if (qstrcmp(d.name, "ausstehend.tsv") == 0)
            continue;
        // The file name goes in ahead of its lines, so a line that moves to another file changes
        // the digest.
        h.addData(QByteArrayView(d.name));
        // The header line counts as data here: renaming or reordering columns changes the state
        // just as an altered row does. The order of the lines matters too, as numbers are derived
        // from it.
        for (const QByteArray& zeile : QByteArray(d.text).split('\n'))
            if (!zeile.isEmpty() && !zeile.startsWith('#')) {
                // The separator keeps line borders visible to the digest; without it "ab", "c" and
                // "a", "bc" would give the same value.
                h.addData(QByteArrayView("\n", 1));
                h.addData(zeile);
            }
    }
    return QString::fromLatin1(h.result().toHex());
}

void StrukturKatalog::prüfen(Datenbank& db) const
{
    // Stays empty when the table or its row is missing. That never equals a digest, so a database
    // without a noted state is refused like one with a different state.
    QString gespeichert;
    // Asked first because selecting from a table that does not exist would fail with a database
    // error instead of the message below.
    if (db.db().tables().contains(QStringLiteral("Strukturkatalog"))) {
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Stand\" FROM \"Strukturkatalog\""));
        if (q.next())
            gespeichert = q.value(0).toString();
    }
    if (gespeichert != stand())
        throw platform::automation::AutomationError(-90000,
            QStringLiteral("Die Datenbank wurde mit einem anderen Stand des Strukturkatalogs angelegt; ihre "
                           "Segmente und Strukturtabellen passen nicht zu diesem Server. Bitte die Datenbank "
                           "neu anlegen (den Datenordner leeren) oder den passenden Server verwenden."),
            QStringLiteral("kalVORITesServer"));
}

void StrukturKatalog::laden(Datenbank& db) const
{
    // One transaction covers the noted state, all rows and the indexes. A failure halfway thus
    // cannot leave a database that names this catalogue's state but holds only part of its rows.
    db.beginTrans();
    try {
        db.ausführen(QStringLiteral("CREATE TABLE IF NOT EXISTS \"Strukturkatalog\" (\"Stand\" TEXT)"));
        // Keeps the table at a single row, as prüfen() reads only the first one.
        db.ausführen(QStringLiteral("DELETE FROM \"Strukturkatalog\""));
        db.ausführen(QStringLiteral("INSERT INTO \"Strukturkatalog\" (\"Stand\") VALUES (?)"), {stand()});
        {
            Einfüger e(db,
                QStringLiteral("GesetzesVorlage"),
                spalten({"Nummer", "Name", "Kurzname", "Bezeichnung", "VersandEinheitsTypen"}));
            for (const auto& g : m_gv) {
                // The dispatch-unit types of this procedure, by their place in the file plus 1.
                // The block that writes VersandEinheitsTyp counts the same way; both must stay in
                // step or the lists point at other rows.
                std::vector<qint32> typen;
                for (size_t i = 0; i < m_weitere[0].size(); ++i)
                    if (m_weitere[0][i][4].toInt() == g.nummer)
                        typen.push_back(qint32(i + 1));
                e.zeile({g.nummer, g.name, g.kurzname, g.bezeichnung, nummernListe(db, typen)});
            }
            e.fertig();
        }
        {
            Einfüger e(db,
                QStringLiteral("NachrichtenTyp"),
                spalten({"Nummer", "Name", "GesetzesVorlage", "Bezeichnung", "Kurztyp", "Aktiv", "Varianten"}));
            for (const auto& t : m_nt)
                e.zeile({t.nummer,
                    m_gv[size_t(t.gesetzesVorlage - 1)].name + QLatin1Char('.') + t.kurztyp,
                    t.gesetzesVorlage,
                    t.bezeichnung,
                    t.kurztyp,
                    true,
                    nummernListe(db, t.varianten)});
            e.fertig();
        }
        {
            Einfüger e(db,
                QStringLiteral("NachrichtenTypVariante"),
                spalten({"Nummer",
                    "Name",
                    "GesetzesVorlage",
                    "NachrichtenTyp",
                    "Beschreibung",
                    "Kurztext",
                    "Richtung",
                    "Aktiv",
                    "Version",
                    "VersionText",
                    "XMLVersion",
                    "Format",
                    "GeschäftsfallVersion",
                    "Kurztyp"}));
            for (const auto& v : m_ntv) {
                const auto& t = m_nt[size_t(v.nachrichtenTyp - 1)];
                // The values follow the column list above one by one. "Version" is the version
                // text as a number: "05" gives 5, while an empty or non-numeric text gives 0.
                e.zeile({v.nummer,
                    v.name,
                    t.gesetzesVorlage,
                    t.nummer,
                    t.bezeichnung,
                    v.listentext,
                    v.richtung,
                    true,
                    v.versionstext.toInt(),
                    // Elements 9, 10 and 11: the message identifier after the short type (UNH
                    // element 2); the rehabilitation XML dialogs show element 9 as the XML
                    // version and element 11 as the business-case version.
                    v.kennungVersion,
                    v.kennungFreigabe,
                    v.kennungOrganisation,
                    v.geschäftsfall,
                    t.kurztyp});
            }
            e.fertig();
        }
        {
            Einfüger e(db,
                QStringLiteral("SegmentTyp"),
                spalten({"Nummer", "Name", "GesetzesVorlage", "Bezeichnung", "Tabelle", "Tag", "Elemente"}));
            for (const auto& t : m_st)
                e.zeile({t.nummer, t.name, t.gesetzesVorlage, t.bezeichnung, t.tabelle, t.tag, t.elemente});
            e.fertig();
        }
        {
            // Three tables are filled in one pass over the variants. Off SQLite each inserter
            // sends its blocks on its own: the assignments, with 10 columns, go out every 200 rows
            // and may arrive before the variant they name.
            Einfüger stv(db,
                QStringLiteral("SegmentTypVariante"),
                spalten({"Nummer",
                    "Name",
                    "SegmentTyp",
                    "Bezeichnung",
                    "Tabelle",
                    "Felder",
                    "Version",
                    "Elemente",
                    "Tag"}));
            Einfüger zu(db,
                QStringLiteral("SegmentFeldTypZuordnung"),
                spalten({"Nummer",
                    "SegmentTypVariante",
                    "Position",
                    "SegmentFeldTyp",
                    "MinLänge",
                    "MaxLänge",
                    "Muss",
                    "Unterdrückung",
                    "Vorgabe",
                    "UnterdrückungKK"}));
            Einfüger ft(db,
                QStringLiteral("SegmentFeldTyp"),
                spalten({"Nummer",
                    "Name",
                    "DBFeldName",
                    "Anzeigename",
                    "Format",
                    "Aufbereitung",
                    "Unterfeld",
                    "GesetzesVorlage"}));
            // Field types already written. Several variants share one, and a second row would
            // repeat its number and name.
            QSet<qint32> feldTypen;
            for (const auto& v : m_stv) {
                std::vector<qint32> zuordnungen;
                for (const KatalogFeld& f : v.felder) {
                    // Gathered while the assignments are written, because the variant's own row
                    // below needs the full list. In "Felder" index 1 belongs to element position
                    // 2, index 2 to position 3.
                    zuordnungen.push_back(f.zuordnung);
                    zu.zeile({f.zuordnung,
                        v.nummer,
                        f.position,
                        f.feldTyp,
                        f.minLänge,
                        f.maxLänge,
                        f.muss ? QStringLiteral("M") : QStringLiteral("K"),
                        QString(),
                        QString(),
                        QString()});
                    if (!feldTypen.contains(f.feldTyp)) {
                        feldTypen.insert(f.feldTyp);
                        // The external identifier: segment type + position, unique as the name index needs.
                        ft.zeile({f.feldTyp,
                            m_st[size_t(v.segmentTyp - 1)].name + QLatin1Char('.') + QString::number(f.position),
                            f.spalte,
                            f.anzeigename,
                            f.format,
                            QString(),
                            QString(),
                            v.gesetzesVorlage});
                    }
                }
                stv.zeile({v.nummer,
                    v.schlüssel,
                    v.segmentTyp,
                    m_st[size_t(v.segmentTyp - 1)].bezeichnung,
                    v.tabelle,
                    nummernListe(db, zuordnungen),
                    1,
                    v.elemente,
                    v.tag});
            }
            // Each of the three inserters may still hold a started block, so each needs its own
            // call before the scope ends.
            stv.fertig();
            zu.fertig();
            ft.fertig();
        }
        {
            Einfüger e(db,
                QStringLiteral("VersandEinheitsTyp"),
                spalten({"Nummer", "Name", "Bezeichnung", "Tabelle", "Art", "GesetzesVorlage", "Kennung"}));
            // Counts from 1 in file order, matching the numbers listed in "VersandEinheitsTypen"
            // of the procedures.
            qint32 nr = 0;
            // The identification is the name, which names the side ("DateiKK-…" for files to the
            // partners, "DateiKH-…" for in-house files), as the file searches select them.
            for (const QStringList& r : m_weitere[0])
                e.zeile({++nr, r[0], r[1], r[2], r[3], r[4].toInt(), r[0]});
            e.fertig();
        }
        {
            Einfüger e(
                db, QStringLiteral("VerfahrensKennung"), spalten({"Nummer", "Name", "Bezeichnung", "GesetzesVorlage"}));
            qint32 nr = 0;
            for (const QStringList& r : m_weitere[1])
                e.zeile({++nr, r[0], r[1], r[4].toInt()});
            e.fertig();
        }
        // The segment tables are read per message.
        QSet<QString> tabellen;
        // Several segment types can share a table, and the index name is made from the table's
        // name, so a second CREATE INDEX for it would fail. The segment tables themselves must
        // exist before this point.
        for (const auto& t : m_st)
            if (!tabellen.contains(t.tabelle)) {
                tabellen.insert(t.tabelle);
                db.ausführen(QStringLiteral("CREATE INDEX ") + SqlBauer::name(QStringLiteral("i_") + t.tabelle)
                    + QStringLiteral(" ON ") + SqlBauer::name(t.tabelle)
                    + QStringLiteral(" (\"Nachricht\", \"Position\")"));
            }
        db.commitTrans();
    } catch (...) {
        // Undoes everything since beginTrans() for any kind of exception, then passes the original
        // error on to the caller.
        db.rollbackTrans();
        throw;
    }
}

} // namespace platform::server
