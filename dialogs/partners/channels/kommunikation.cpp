// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/channels/kommunikation.h"

#include "dialogs/partners/channels/kommunikation_intern.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"

using platform::automation::SafeArray;
using platform::automation::Variant;

using namespace kanal_intern;

namespace
{

// Upper bound 0 means no rows: loops over the table start at 1, and the first row added lands at
// position 1, behind the Null in element 0.
SafeArray leereTabelle()
{
    SafeArray t(0, 0);
    t(0) = Variant::null();
    return t;
}

} // namespace

Kommunikation::Kommunikation()
    : Kommunikation(Verfahrenstabelle(framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen))
{ }

// The other constructors end up here. The empty index and the current row 0 already match the
// empty table, so no indexAufbauen is needed.
Kommunikation::Kommunikation(Verfahrenstabelle verfahren)
    : m_verfahren(std::move(verfahren))
    , m_einstellung([](const QString& name, const Variant& r1, const Variant& r2) {
        return framework::dialog::kalVORITesDialog::EinstellungHolen(name, r1, r2);
    })
    , m_einstellungen(framework::dialog::kalVORITesDialog::EinstellungenHolen)
    , m_tabelle(leereTabelle())
{ }

// Wraps a plain name search as a structure table. If the search returns 17 for "ABC", the row is
// [17, "ABC"]. Only names can be looked up this way: a number yields Empty, so GesetzesvorlageName
// then answers "*".
Kommunikation::Kommunikation(VerfahrenSuche verfahrenSuche)
    : Kommunikation(Verfahrenstabelle([suche = std::move(verfahrenSuche)](const Variant& schlüssel) -> Variant {
        if (!schlüssel.isString() || !suche)
            return Variant();
        const qint32 nummer = suche(schlüssel.asString());
        // Number 0 stands for all procedures, so it cannot also be a found one. The Empty returned
        // here makes GesetzesvorlageNummer raise its error for the name.
        if (nummer == 0)
            return Variant();
        return Variant(SafeArray::of({Variant(nummer), schlüssel}));
    }))
{ }

void Kommunikation::setEinstellungen(EinstellungLesen einstellung, EinstellungenLesen einstellungen)
{
    m_einstellung = std::move(einstellung);
    m_einstellungen = std::move(einstellungen);
}

void Kommunikation::Clear()
{
    m_tabelle = leereTabelle();
    // The index and the current selection hold positions in the old table and must be dropped with
    // it.
    indexAufbauen();
}

Variant Kommunikation::asVariant() const
{
    return Variant(m_tabelle);
}

// Every row is checked for its eight columns (0 to 7) before the table is replaced, so a rejected
// list leaves the present table and index untouched.
void Kommunikation::setAsVariant(const Variant& tabelle)
{
    if (!tabelle.isArray() || tabelle.asArray().dimensions() != 1 || tabelle.asArray().lowerBound() != 0)
        throw platform::automation::AutomationError(13, QStringLiteral("Die Kanaltabelle ist keine gültige Liste."));
    const SafeArray& a = tabelle.asArray();
    for (qint32 i = 1; i <= a.upperBound(); ++i)
        if (!a.at(i).isArray() || a.at(i).asArray().upperBound() < 7)
            throw platform::automation::AutomationError(
                13, QStringLiteral("Zeile ") + QString::number(i) + QStringLiteral(" der Kanaltabelle ist ungültig."));
    m_tabelle = a;
    indexAufbauen();
}

qint32 Kommunikation::GesetzesvorlageNummer(const Variant& verfahren) const
{
    // Null, Empty and a missing argument count as "all procedures". Other values that are not text
    // are taken as numbers without a lookup, so an unknown number does not raise here.
    if (!verfahren.isString())
        return verfahren.isNull() || verfahren.isEmpty() || verfahren.isMissing()
            ? 0
            : qint32(platform::automation::toLong(verfahren));
    const QString name = verfahren.asString();
    if (name == QLatin1String("*"))
        return 0;
    const Variant zeile = m_verfahren ? m_verfahren(verfahren) : Variant();
    if (!zeile.isArray() || zeile.asArray().upperBound() < 0 || istLeer(zeile.asArray().at(0)))
        throw platform::automation::AutomationError(
            13, QStringLiteral("Die Gesetzesvorlage '") + name + QStringLiteral("' ist nicht bekannt."));
    return qint32(platform::automation::toLong(zeile.asArray().at(0)));
}

QString Kommunikation::GesetzesvorlageName(qint32 nummer) const
{
    if (nummer == 0 || !m_verfahren)
        return QStringLiteral("*");
    const Variant zeile = m_verfahren(Variant(nummer));
    if (!zeile.isArray() || zeile.asArray().upperBound() < 1)
        return QStringLiteral("*");
    const QString name = alsText(zeile.asArray().at(1));
    return name.isEmpty() ? QStringLiteral("*") : name;
}

// Builds the text the index is keyed by: data centre "1", office "A", test, procedure 5 gives
// "1:A:T5", and production gives "1:A:E5". Another overload takes the number before the flag, so
// the order of the last two arguments decides which one is called.
QString Kommunikation::zeilenSchlüssel(const QString& ikrz, const QString& ikdav, bool test, qint32 verfahren)
{
    return ikrz + QLatin1Char(':') + ikdav + QLatin1Char(':') + (test ? QLatin1Char('T') : QLatin1Char('E'))
        + QString::number(verfahren);
}

// Columns 2 and 3 hold the number and the flag, the reverse of the argument order. The result must
// match what zeileWählen builds from a key, or stored rows would not be found.
QString Kommunikation::zeilenSchlüsselAus(const SafeArray& z) const
{
    return zeilenSchlüssel(alsText(z.at(0)), alsText(z.at(1)), alsBoolean(z.at(3)), alsZahl(z.at(2)));
}

SafeArray& Kommunikation::zeile(int position)
{
    return m_tabelle(position).array();
}

// Column 7 of a row is its family list; the second position counts within that list, not within
// the table.
SafeArray& Kommunikation::unterzeile(int zeilenPosition, int familienPosition)
{
    return zeile(zeilenPosition)(7).array()(familienPosition).array();
}

// One hash serves two kinds of entry: "1:a:t5" gives a row's position in the table, and
// "1:a:t5:ftp" gives the sub-row's position inside that row's family list. Keys are lower-cased
// here and at each lookup, which makes the search case-insensitive.
void Kommunikation::indexAufbauen()
{
    m_index.clear();
    for (qint32 r = 1; r <= m_tabelle.upperBound(); ++r) {
        const SafeArray& z = m_tabelle.at(r).asArray();
        const QString schlüssel = zeilenSchlüsselAus(z);
        // Inserting replaces an existing entry, so of two rows with the same key the later one is
        // found.
        m_index.insert(schlüssel.toLower(), r);
        if (!z.at(7).isArray())
            continue;
        const SafeArray& familien = z.at(7).asArray();
        for (qint32 f = 1; f <= familien.upperBound(); ++f)
            m_index.insert((schlüssel + QLatin1Char(':') + alsText(familien.at(f).asArray().at(0))).toLower(), f);
    }
    // The old positions may now mean other rows. With m_zeile at 0, the next zeileWählen selects
    // afresh instead of taking its shortcut.
    m_zeile = 0;
    m_familie = 0;
    m_familienName.clear();
    m_gewählt.clear();
    m_zeilenKette.clear();
    m_familienKette.clear();
}

// Makes the key's row current, appending it if missing, and lists in m_zeilenKette the existing
// rows it inherits from, nearest first. The keyed reads and writes call this before they touch the
// table.
void Kommunikation::zeileWählen(const Schlüssel& k)
{
    // Resolved first, so an unknown procedure name raises before the table or the selection has
    // changed.
    const qint32 n = GesetzesvorlageNummer(k.verfahren);
    // The same key again keeps its chain; compared by its parts before any text is built.
    if (m_zeile > 0 && n == m_gewähltVerfahren && k.test == m_gewähltTest
        && k.ikrz.compare(m_gewähltRz, Qt::CaseInsensitive) == 0
        && k.ikdav.compare(m_gewähltDav, Qt::CaseInsensitive) == 0)
        return;
    const QString schlüssel = zeilenSchlüssel(k.ikrz, k.ikdav, k.test, n);
    int position = m_index.value(schlüssel.toLower(), 0);
    if (position == 0) {
        SafeArray familien(0, 0);
        familien(0) = Variant::null();
        SafeArray neu(0, 7);
        neu(0) = Variant(k.ikrz);
        neu(1) = Variant(k.ikdav);
        neu(2) = Variant(qint16(n));
        neu(3) = Variant(k.test);
        neu(4) = Variant(QString());
        neu(5) = Variant(qint16(0));
        neu(6) = Variant(qint16(0));
        neu(7) = Variant(familien);
        position = m_tabelle.upperBound() + 1;
        m_tabelle.redimPreserve(position);
        m_tabelle(position) = Variant(neu);
        // The new row is entered singly because indexAufbauen would also reset the selection.
        m_index.insert(schlüssel.toLower(), position);
    }
    m_zeile = position;
    m_gewählt = schlüssel;
    m_gewähltRz = k.ikrz;
    m_gewähltDav = k.ikdav;
    m_gewähltVerfahren = n;
    m_gewähltTest = k.test;
    m_zeilenKette.clear();
    // A part that is already "*" is listed once, otherwise the same row would enter the chain
    // twice. The same holds for procedure 0 and production below.
    const QStringList ämter = k.ikdav == QLatin1String("*") ? QStringList {QStringLiteral("*")}
                                                            : QStringList {k.ikdav, QStringLiteral("*")};
    const QStringList zentren
        = k.ikrz == QLatin1String("*") ? QStringList {QStringLiteral("*")} : QStringList {k.ikrz, QStringLiteral("*")};
    const std::vector<qint32> verfahren = n != 0 ? std::vector<qint32> {n, 0} : std::vector<qint32> {0};
    const std::vector<bool> testfälle = k.test ? std::vector<bool> {true, false} : std::vector<bool> {false};
    // The innermost part varies fastest. For centre "1", office "A", procedure 5, test, the order
    // starts 1:A:T5, 1:A:E5, 1:A:T0, 1:A:E0, then *:A:T5, and turns to office "*" only after eight
    // candidates. The key's own row exists by now and is therefore entry 0, which is why searches
    // for inherited values start at 1.
    for (const QString& amt : ämter)
        for (const QString& zentrum : zentren)
            for (qint32 v : verfahren)
                for (bool t : testfälle)
                    if (const int p = m_index.value(zeilenSchlüssel(zentrum, amt, t, v).toLower(), 0); p > 0)
                        m_zeilenKette.push_back(p);
    // The family chain runs parallel to the row chain and is void once that changes, so
    // kanalWählen has to run again.
    m_familie = 0;
    m_familienName.clear();
    m_familienKette.clear();
}

// Makes a family current within the current row, adding its sub-row if missing. It needs a prior
// zeileWählen and raises without one.
void Kommunikation::kanalWählen(const QString& familie)
{
    if (m_zeile == 0)
        throw platform::automation::AutomationError(-90000, QStringLiteral("Keine Gesetzesvorlage ausgewählt"));
    if (m_familie > 0 && m_familienName.compare(familie, Qt::CaseInsensitive) == 0)
        return;
    const QString schlüssel = (m_gewählt + QLatin1Char(':') + familie).toLower();
    int position = m_index.value(schlüssel, 0);
    if (position == 0) {
        const int anzahl = parameterAnzahl(familie);
        SafeArray neu(0, anzahl);
        neu(0) = Variant(familie);
        for (int i = 1; i <= anzahl; ++i)
            neu(i) = Variant(QString());
        // The fetch number is kept as a number, unlike the text parameters around it, so its
        // initial value is 0 and not an empty text.
        if (familie.compare(QLatin1String("XTRA"), Qt::CaseInsensitive) == 0)
            neu(8) = Variant(qint32(0));
        SafeArray& familien = zeile(m_zeile)(7).array();
        position = familien.upperBound() + 1;
        familien.redimPreserve(position);
        familien(position) = Variant(neu);
        m_index.insert(schlüssel, position);
    }
    m_familie = position;
    m_familienName = familie;
    m_familienKette.clear();
    // Entry i belongs to row i of m_zeilenKette, and 0 marks a row without this family. Only the
    // current row is given a missing sub-row; the general rows stay as they are.
    for (int r : m_zeilenKette) {
        // The row's own key as the index knows it.
        const SafeArray& z = m_tabelle.at(r).asArray();
        const QString rs = zeilenSchlüsselAus(z);
        m_familienKette.push_back(
            r == m_zeile ? position : m_index.value((rs + QLatin1Char(':') + familie).toLower(), 0));
    }
}

// Returns the first filled value along the chain. If none is filled, the result is the blank value
// of the most general row, which callers convert to text or number.
Variant Kommunikation::wegFeldLesen(const Schlüssel& k, int feld)
{
    zeileWählen(k);
    Variant letzter;
    for (int r : m_zeilenKette) {
        letzter = m_tabelle.at(r).asArray().at(feld);
        if (!istLeer(letzter))
            return letzter;
    }
    return letzter;
}

// Stores a value only where it differs from the nearest inherited one. If production holds "FTP",
// writing "FTP" to the test row leaves the field Empty, so the test row follows later changes in
// production; writing "MAIL" is stored as the row's own.
void Kommunikation::wegFeldSchreiben(const Schlüssel& k, int feld, const Variant& wert)
{
    zeileWählen(k);
    Variant geerbt;
    bool gefunden = false;
    for (size_t i = 1; i < m_zeilenKette.size() && !gefunden; ++i) {
        const Variant v = m_tabelle.at(m_zeilenKette[i]).asArray().at(feld);
        if (!istLeer(v)) {
            geerbt = v;
            gefunden = true;
        }
    }
    zeile(m_zeile)(feld) = gefunden && istGleich(geerbt, wert) ? Variant() : wert;
}

// Looks at the key's own row alone, so the answer is also true when no general row supplies a
// value.
bool Kommunikation::wegFeldIsDefault(const Schlüssel& k, int feld)
{
    zeileWählen(k);
    return istLeer(m_tabelle.at(m_zeile).asArray().at(feld));
}

Variant Kommunikation::parameterLesen(const Schlüssel& k, const QString& familie, int position)
{
    zeileWählen(k);
    kanalWählen(familie);
    Variant letzter;
    for (size_t i = 0; i < m_zeilenKette.size(); ++i) {
        // General rows without the family are passed over. The key's own row always has it after
        // kanalWählen, so at least one value is read.
        if (m_familienKette[i] == 0)
            continue;
        letzter = unterzeile(m_zeilenKette[i], m_familienKette[i]).at(position);
        if (!istLeer(letzter))
            return letzter;
    }
    return letzter;
}

// Follows the same rule as wegFeldSchreiben, applied to a family's sub-row: a value equal to the
// inherited one is stored as Empty.
void Kommunikation::parameterSchreiben(const Schlüssel& k, const QString& familie, int position, const Variant& wert)
{
    zeileWählen(k);
    kanalWählen(familie);
    Variant geerbt;
    bool gefunden = false;
    for (size_t i = 1; i < m_zeilenKette.size() && !gefunden; ++i) {
        if (m_familienKette[i] == 0)
            continue;
        const Variant v = unterzeile(m_zeilenKette[i], m_familienKette[i]).at(position);
        if (!istLeer(v)) {
            geerbt = v;
            gefunden = true;
        }
    }
    unterzeile(m_zeile, m_familie)(position) = gefunden && istGleich(geerbt, wert) ? Variant() : wert;
}

bool Kommunikation::parameterIsDefault(const Schlüssel& k, const QString& familie, int position)
{
    zeileWählen(k);
    kanalWählen(familie);
    return istLeer(unterzeile(m_zeile, m_familie).at(position));
}

QString Kommunikation::Kommunikationsweg(const Schlüssel& k)
{
    return alsText(wegFeldLesen(k, 4));
}

void Kommunikation::setKommunikationsweg(const Schlüssel& k, const QString& weg)
{
    wegFeldSchreiben(k, 4, Variant(weg));
}

QString Kommunikation::KommunikationswegVorgabe(const Schlüssel& k)
{
    zeileWählen(k);
    // Starts behind the key's own row, so a channel set there is ignored. Selecting the key may
    // still have appended a blank row for it.
    for (size_t i = 1; i < m_zeilenKette.size(); ++i) {
        const Variant v = m_tabelle.at(m_zeilenKette[i]).asArray().at(4);
        if (!istLeer(v))
            return alsText(v);
    }
    return QString();
}

bool Kommunikation::KommunikationswegIsDefault(const Schlüssel& k)
{
    return wegFeldIsDefault(k, 4);
}

qint32 Kommunikation::TransferNummer(const Schlüssel& k)
{
    return alsZahl(wegFeldLesen(k, 5));
}

void Kommunikation::setTransferNummer(const Schlüssel& k, qint32 nummer)
{
    wegFeldSchreiben(k, 5, Variant(nummer));
}

bool Kommunikation::TransfernummerIsDefault(const Schlüssel& k)
{
    return wegFeldIsDefault(k, 5);
}

quint8 Kommunikation::AktivesAbholen(const Schlüssel& k)
{
    const qint32 n = alsZahl(wegFeldLesen(k, 6));
    // Negative numbers are raised to 0 before the cast, since -1 would otherwise wrap to 255. So
    // -1 reads 0, 2 stays 2 and 5 reads 1.
    return n >= 3 ? 1 : quint8(std::max(0, n));
}

void Kommunikation::setAktivesAbholen(const Schlüssel& k, quint8 wert)
{
    wegFeldSchreiben(k, 6, Variant::byte(wert));
}

bool Kommunikation::AktivesAbholenIsDefault(const Schlüssel& k)
{
    return wegFeldIsDefault(k, 6);
}

bool Kommunikation::MussVerschlüsseln(const Schlüssel& k)
{
    // The channel may be inherited: a production key without its own uses the one from a more
    // general row. Upper-casing lets a code stored as "file" match as well.
    const QString weg = Kommunikationsweg(k).toUpper();
    if (weg == QLatin1String("FILE") || weg == QLatin1String("KVSN") || weg == QLatin1String("D2D")
        || weg == QLatin1String("XTRA"))
        return false;
    return !k.test;
}

Variant Kommunikation::Parameter(const Schlüssel& k)
{
    // Selecting adds a missing row, so there is always a list to return. It holds just this row's
    // sub-rows, without anything inherited.
    zeileWählen(k);
    return m_tabelle.at(m_zeile).asArray().at(7);
}
