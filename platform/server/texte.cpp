// SPDX-License-Identifier: GPL-3.0-or-later
// Long texts by number ("Texte"): the notes and system notes of messages, the import texts. A text
// is kept byte for byte as written; TextAnhängen only ever appends to it, in one statement, so
// that two sessions appending to the same system note both keep their lines. A text written as an
// array of parts (an import text: its parts are whole text forms with line breaks of their own)
// keeps its parts and is read back as that array, lower bound 1; notes are written as texts and
// read back as texts.
//
// A text is reached through the records that name it (the notes of messages and files, a
// printer's note): a user limited to some clients reaches a text only when one record naming it is
// his to see, or when no record names it yet (a text just written, before its record is stored).
#include "platform/automation/coerce.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datei_klassen.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

/// A text, or an array of lines (a missing element 0 left out): each line ends with CR LF.
QString inhalt(const Variant& v)
{
    if (!v.isArray())
        return intern::text(v);
    const SafeArray a = v.asArray();
    QString t;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& zeile = a.at(i);
        if (zeile.isMissing() || zeile.isEmpty() || zeile.isNull())
            continue;
        if (zeile.isArray())
            serverFehler(
                QStringLiteral("Die Zeile ") + QString::number(i) + QStringLiteral(" des Textes ist kein Text."));
        const QString z = intern::text(zeile);
        t += z.endsWith(CRLF) ? z : z + CRLF;
    }
    return t;
}

class Texte : public KlassenObjekt<Texte>
{
public:
    explicit Texte(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(Members<Texte>& m)
    {
        m.method("TextLesen", &Texte::TextLesen, {Param("Nummer")})
            .method("TextSchreiben", &Texte::TextSchreiben, {Param("Nummer"), Param("Text")})
            .method("TextAnhängen", &Texte::TextAnhängen, {Param("Nummer"), Param("Zeilen")})
            .method("TexteLesen", &Texte::TexteLesen, {Param("Nummern")});
    }
    Variant TextLesen(const Variant& nummer)
    {
        lesenPrüfen();
        textErreichbarPrüfen(db(), sitzung(), fehlt(nummer) ? 0 : toLong(nummer));
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Text\", \"Teile\" FROM \"Texte\" WHERE \"Nummer\" = ?"),
            {qlonglong(fehlt(nummer) ? 0 : toLong(nummer))});
        if (!q.next())
            return Variant(QString(QLatin1String("")));
        if (!q.value(1).isNull())
            return db().lesen(q.value(1), Spaltentyp::Array);
        return Variant(q.value(0).isNull() ? QString(QLatin1String("")) : q.value(0).toString());
    }
    /// The texts of a list of numbers in one read, as TextLesen gives each, in the list's order
    /// from element 1 (a list of many rows reads its notes at once).
    Variant TexteLesen(const Variant& nummern)
    {
        lesenPrüfen();
        QList<qint32> liste;
        if (nummern.isArray())
            for (qint32 i = nummern.asArray().lowerBound(); i <= nummern.asArray().upperBound(); ++i)
                liste << (fehlt(nummern.asArray().at(i)) ? 0 : toLong(nummern.asArray().at(i)));
        else if (!fehlt(nummern))
            liste << toLong(nummern);
        SafeArray texte(1, qint32(liste.size()));
        QStringList zahlen;
        for (qint32 nr : liste) {
            textErreichbarPrüfen(db(), sitzung(), nr);
            zahlen << QString::number(nr);
        }
        QHash<qint32, Variant> gelesen;
        if (!zahlen.isEmpty()) {
            // Whole numbers only, so the list goes into the statement as it is.
            QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nummer\", \"Text\", \"Teile\" FROM \"Texte\" WHERE "
                                                        "\"Nummer\" IN (")
                + zahlen.join(QLatin1Char(',')) + QLatin1Char(')'));
            while (q.next())
                gelesen.insert(q.value(0).toInt(),
                    !q.value(2).isNull()
                        ? db().lesen(q.value(2), Spaltentyp::Array)
                        : Variant(q.value(1).isNull() ? QString(QLatin1String("")) : q.value(1).toString()));
        }
        for (qsizetype i = 0; i < liste.size(); ++i)
            texte(qint32(i + 1)) = gelesen.value(liste[i], Variant(QString(QLatin1String(""))));
        return Variant(std::move(texte));
    }
    /// A number of 0 (or of no text) creates a new text and hands its number back; otherwise the
    /// text is replaced. An array keeps its parts beside the text of its lines.
    void TextSchreiben(Variant& nummer, const Variant& text)
    {
        ändernPrüfen();
        const QString t = inhalt(text);
        const QVariant t2
            = text.isArray() ? db().schreiben(Variant(teile(text.asArray())), Spaltentyp::Array) : QVariant();
        const qint32 nr = fehlt(nummer) ? 0 : toLong(nummer);
        textErreichbarPrüfen(db(), sitzung(), nr);
        if (nr > 0 && ersetzen(nr, QStringLiteral("\"Text\" = ?, \"Teile\" = ?"), {t, t2}))
            return;
        nummer = Variant(int(neu(t, t2)));
    }
    /// Appends the lines (or a text) to the text; a number of 0 (or of no text) starts a new
    /// text, whose number goes back to the caller.
    void TextAnhängen(Variant& nummer, const Variant& zeilen)
    {
        // The text is appended in place, so that two sessions appending at once both keep their
        // lines, and the system notes' array of lines is taken.
        ändernPrüfen();
        const QString t = inhalt(zeilen);
        const qint32 nr = fehlt(nummer) ? 0 : toLong(nummer);
        textErreichbarPrüfen(db(), sitzung(), nr);
        if (nr > 0 && ersetzen(nr, QStringLiteral("\"Text\" = COALESCE(\"Text\", '') || ?, \"Teile\" = NULL"), {t}))
            return;
        nummer = Variant(int(neu(t, QVariant())));
    }

private:
    /// Writes the text `nr` (false when there is none) and moves its stamp on in one transaction;
    /// a stamp sent between Edit and the write is checked first.
    bool ersetzen(qint32 nr, const QString& zuweisungen, QVariantList werte)
    {
        Datenbank& d = db();
        d.beginTrans();
        try {
            änderungsstandWeiter(nr);
            werte << qlonglong(nr);
            const bool da = d.ausführen(QStringLiteral("UPDATE \"Texte\" SET ") + zuweisungen
                                     + QStringLiteral(" WHERE \"Nummer\" = ?"),
                                 werte)
                                .numRowsAffected()
                > 0;
            d.commitTrans();
            return da;
        } catch (...) {
            d.rollbackTrans();
            throw;
        }
    }
    qint32 neu(const QString& t, const QVariant& teile)
    {
        const qint32 nr = db().neueNummer(QStringLiteral("Texte"));
        db().ausführen(QStringLiteral("INSERT INTO \"Texte\" (\"Nummer\", \"Text\", \"Teile\") VALUES (?, ?, ?)"),
            {qlonglong(nr), t, teile});
        return nr;
    }
    /// The parts of an array from element 1 (a missing element 0 left out), each as its text.
    static SafeArray teile(const SafeArray& a)
    {
        const qint32 von = std::max(a.lowerBound(), 1);
        SafeArray t(1, std::max(a.upperBound(), von - 1));
        for (qint32 i = von; i <= a.upperBound(); ++i)
            t(i) = Variant(
                a.at(i).isEmpty() || a.at(i).isNull() || a.at(i).isMissing() ? QString() : intern::text(a.at(i)));
        return t;
    }
};

} // namespace

void textErreichbarPrüfen(Datenbank& db, const SitzungsDaten& sitzung, qint32 nr)
{
    // A text is read and changed by number only where the user may see a client whose message names
    // it.
    if (nr <= 0 || !erlaubteMandanten(sitzung))
        return;
    struct Verweis
    {
        const char* klasse;
        std::initializer_list<const char*> spalten;
        QString filter;
    };
    const Verweis verweise[] = {
        {"Nachricht", {"HinweisText", "SystemHinweis", "OriginalText"}, nachrichtenMandantenFilter(sitzung)},
        {"DateiInhausPartner", {"Hinweistext"}, dateiMandantenFilter(db, sitzung)},
        // The notes of partner files have their clients' filter, like the others.
        {"DateiKomPartner", {"Hinweistext"}, dateiMandantenFilter(db, sitzung)},
        {"Drucker", {"Hinweis"}, QString()},
    };
    bool genannt = false;
    for (const Verweis& v : verweise) {
        const Klasse* k = Schema::instance().klasse(QString::fromUtf8(v.klasse));
        if (!k)
            continue;
        QStringList bedingung;
        QVariantList werte;
        for (const char* name : v.spalten)
            if (const Spalte* s = k->spalte(QString::fromUtf8(name))) {
                bedingung << SqlBauer::name(s->name) + QStringLiteral(" = ?");
                werte << qlonglong(nr);
            }
        if (bedingung.isEmpty())
            continue;
        const QString sql = QStringLiteral("SELECT 1 FROM ") + SqlBauer::name(k->tabelle) + QStringLiteral(" WHERE (")
            + bedingung.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        if (!db.ausführen(sql, werte).next())
            continue;
        genannt = true;
        if (v.filter.isEmpty() || db.ausführen(sql + QStringLiteral(" AND ") + v.filter, werte).next())
            return;
    }
    if (genannt)
        serverFehler(QStringLiteral("Keine Berechtigung für den Text ") + QString::number(nr)
            + QStringLiteral(" eines anderen Mandanten."));
}

qint32 langtextAnhängen(Datenbank& db, qint32 nummer, const Variant& zeilen, bool abgesetzt)
{
    const QString t = inhalt(zeilen);
    const QString stand = SqlBauer::name(ÄnderungsstandSpalte);
    // The line break is decided in the statement, by the text as stored at the write.
    const QString neuerText = abgesetzt
        ? QStringLiteral("CASE WHEN COALESCE(\"Text\", '') = '' OR SUBSTR(\"Text\", LENGTH(\"Text\") - 1) = ? "
                         "THEN COALESCE(\"Text\", '') || ? ELSE \"Text\" || ? || ? END")
        : QStringLiteral("COALESCE(\"Text\", '') || ?");
    const QVariantList werte = abgesetzt ? QVariantList {CRLF, t, CRLF, t} : QVariantList {t};
    if (nummer > 0
        && db.ausführen(QStringLiteral("UPDATE \"Texte\" SET \"Text\" = ") + neuerText
                     + QStringLiteral(", \"Teile\" = NULL, ") + stand + QStringLiteral(" = COALESCE(") + stand
                     + QStringLiteral(", 0) + 1 WHERE \"Nummer\" = ?"),
                 werte + QVariantList {qlonglong(nummer)})
                .numRowsAffected()
            > 0)
        return nummer;
    const qint32 nr = db.neueNummer(QStringLiteral("Texte"));
    db.ausführen(QStringLiteral("INSERT INTO \"Texte\" (\"Nummer\", \"Text\", \"Teile\") VALUES (?, ?, NULL)"),
        {qlonglong(nr), t});
    return nr;
}

qint32 verweisTextAnhängen(Datenbank& db,
    const SitzungsDaten& sitzung,
    const QString& tabelle,
    const QString& spalte,
    qint32 nummer,
    const Variant& zeilen,
    bool abgesetzt,
    const std::vector<std::pair<QString, QVariant>>& weitere)
{
    const Klasse* texte = Schema::instance().klasse(QStringLiteral("Texte"));
    if (texte && !sitzung.hatRecht(texte->rechtÄndern))
        rechtFehlt(QStringLiteral("Keine Berechtigung, Texte zu ändern."), texte->rechtÄndern);
    return verweisTextUnterSperreAnhängen(db, tabelle, spalte, nummer, zeilen, abgesetzt, weitere, [&](qint32 text) {
        textErreichbarPrüfen(db, sitzung, text);
    });
}

qint32 verweisTextUnterSperreAnhängen(Datenbank& db,
    const QString& tabelle,
    const QString& spalte,
    qint32 nummer,
    const Variant& zeilen,
    bool abgesetzt,
    const std::vector<std::pair<QString, QVariant>>& weitere,
    const std::function<void(qint32 text)>& textPrüfen)
{
    const QString name = SqlBauer::name(spalte);
    qint32 text = 0;
    db.beginTrans();
    try {
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM ") + SqlBauer::name(tabelle)
                + QStringLiteral(" WHERE \"Nummer\" = ?")
                + (db.dialekt() == Dialekt::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString()),
            {qlonglong(nummer)});
        if (!q.next()) {
            q.finish();
            // Nothing was written: ended, not rolled back, so that the transaction of a caller
            // this runs in (a case's rebuild) stays open.
            db.commitTrans();
            return 0;
        }
        // A number stored as text (older rows) counts as well; none is 0.
        const qint32 bisher = q.value(0).toString().trimmed().toInt();
        q.finish();
        if (textPrüfen)
            textPrüfen(bisher);
        text = langtextAnhängen(db, bisher, zeilen, abgesetzt);
        QStringList zuweisungen;
        QVariantList werte;
        if (text != bisher) {
            zuweisungen << name + QStringLiteral(" = ?");
            werte << qlonglong(text);
        }
        for (const auto& [s, w] : weitere) {
            zuweisungen << SqlBauer::name(s) + QStringLiteral(" = ?");
            werte << w;
        }
        if (!zuweisungen.isEmpty()) {
            werte << qlonglong(nummer);
            db.ausführen(QStringLiteral("UPDATE ") + SqlBauer::name(tabelle) + QStringLiteral(" SET ")
                    + zuweisungen.join(QStringLiteral(", ")) + QStringLiteral(" WHERE \"Nummer\" = ?"),
                werte);
        }
        db.commitTrans();
    } catch (...) {
        if (db.transaktionsTiefe() > 0)
            db.rollbackTrans();
        throw;
    }
    return text;
}

ObjectRef texteObjekt(const Klasse& klasse)
{
    return std::make_shared<Texte>(klasse);
}

} // namespace platform::server
