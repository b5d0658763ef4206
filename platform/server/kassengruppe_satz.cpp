// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer-group record by position: the group's address and contact, its catalogue keys and
// transmission flags, and its production-intake rows per hospital and procedure. The rows live
// in the table "ProduktionsAufnahme" (keyed by group IK, hospital IK and procedure); they are
// read with the group and written after the group's Update, so a refused group write stores
// none of them.
#include "platform/automation/coerce.h"
#include "platform/server/benannte_argumente.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/partner_satz.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/session_intern.h"

#include <QSqlQuery>

#include <algorithm>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;
using intern::wahr;
using namespace spalten;

namespace
{

/// The text columns at read and write positions 2 to 13.
const char* const Textspalten[] = {"IK",
    "Name",
    "Straße",
    "PLZ",
    "Ort",
    "Telefon",
    "Hinweis",
    "Ansprechpartner",
    "AnsprechpartnerDirektruf",
    "AnsprechpartnerTelefon",
    "AnsprechpartnerFax",
    "AnsprechpartnerVertreter"};

/// Read positions 19 to 33 (write positions 16 to 29) after the texts, by column; "" marks the
/// production-intake table.
struct Feld
{
    const char* spalte;
    Spaltentyp typ;
};
const Feld Felder[] = {{"KostenträgerArt", Spaltentyp::String},
    {"KostenträgerTyp", Spaltentyp::String},
    {"Bundesland", Spaltentyp::String},
    // The flag is the column the search condition "IsAnzeige" tests, as the check box shows it.
    {"IsAnzeige", Spaltentyp::Boolean},
    {"KTIKErsetzen", Spaltentyp::Boolean},
    {"", Spaltentyp::Array},
    {"KOUBAbwarten", Spaltentyp::Boolean},
    {"LEInUNB302", Spaltentyp::Boolean},
    {"KostenträgerRückmeldung", Spaltentyp::Long},
    {"KTIKErsetzen302", Spaltentyp::Boolean},
    {"KTIKErsetzen105", Spaltentyp::Boolean},
    {"KTIKErsetzen295", Spaltentyp::Boolean},
    {"KeinePrüfungAufKVDaten", Spaltentyp::Boolean},
    {"Nur1OPS301", Spaltentyp::Boolean}};
constexpr size_t LesenErstes = 18; // index of read position 19
constexpr size_t SchreibenErstes = 15; // index of write position 16
constexpr size_t LesenAnzahl = LesenErstes + std::size(Felder) + 1; // with the notes at 33

/// The column row of the table as the dialogs name its columns, and the stored columns.
const char* const AufnahmeKopf[] = {"Nummer",
    "Kennung",
    "GesetzesVorlage",
    "IKKrankenkassenGruppe",
    "IKKH",
    "IsDrucken",
    "IsAktiv",
    "AktivAb",
    "Testverfahren"};
const char* const AufnahmeSpalten[] = {"Nummer",
    "Kennung",
    "Gesetzesvorlage",
    "IKKrankenkassenGruppe",
    "IKKH",
    "IsDrucken",
    "IsAktiv",
    "AktivAb",
    "TestVerfahren"};

} // namespace

void kassengruppeKlasseErgänzen(Klasse& k)
{
    std::vector<Spalte> neu;
    for (size_t i = 5; i < std::size(Textspalten); ++i)
        neu.push_back(S(Textspalten[i]));
    for (const Feld& f : Felder) {
        if (!*f.spalte || QLatin1String(f.spalte) == QLatin1String("IsAnzeige")
            || qstrcmp(f.spalte, "KostenträgerTyp") == 0)
            continue;
        if (f.typ == Spaltentyp::String)
            neu.push_back(S(f.spalte));
        else if (f.typ == Spaltentyp::Long)
            neu.push_back(L(f.spalte));
        else
            neu.push_back(B(f.spalte));
    }
    // Groups stored without the flag are internal groups.
    neu.push_back(nullAlsFalsch(B("IstExternerPartner")));
    spaltenErgänzen(k, std::move(neu));
}

void PartnerSatzBasis::kassengruppeLesen(Args& args)
{
    lesenPrüfen();
    if (!hatAktuellenDatensatz())
        serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
    if (args.positional.size() < LesenAnzahl - 1)
        args.positional.resize(LesenAnzahl - 1);
    auto& p = args.positional;
    p[0] = Variant(aktuelleNummer());
    for (size_t i = 0; i < std::size(Textspalten); ++i)
        p[i + 1] = Variant(text(wert(QString::fromUtf8(Textspalten[i]))));
    p[13] = Variant(SafeArray(0, 0));
    p[14] = Variant(0);
    p[15] = Variant(0);
    p[16] = Variant(QString());
    p[17] = Variant(wahr(wert(QStringLiteral("IstExternerPartner"))));
    const QString ik = text(wert(QStringLiteral("IK"))).trimmed().toUpper();
    for (size_t i = 0; i < std::size(Felder); ++i) {
        const Feld& f = Felder[i];
        Variant& ziel = p[LesenErstes + i];
        if (!*f.spalte)
            ziel = aufnahmeLesen(ik);
        else if (f.typ == Spaltentyp::String)
            ziel = Variant(text(wert(QString::fromUtf8(f.spalte))));
        else if (f.typ == Spaltentyp::Long)
            ziel = Variant(satzZahl(wert(QString::fromUtf8(f.spalte))));
        else
            ziel = Variant(wahr(wert(QString::fromUtf8(f.spalte))));
    }
    const Variant hinweis = wert(QStringLiteral("HinweisText"));
    if (p.size() >= LesenAnzahl)
        p[LesenAnzahl - 1] = hinweis.isArray() ? hinweis : Variant();
    if (Variant* h = intern::argumentSlot(args, {}, QStringLiteral("HinweisText")))
        *h = hinweis.isArray() ? hinweis : Variant();
    args.result = Variant();
}

Variant PartnerSatzBasis::aufnahmeLesen(const QString& ik)
{
    QStringList spalten;
    for (const char* s : AufnahmeSpalten)
        spalten << QLatin1Char('"') + QString::fromUtf8(s) + QLatin1Char('"');
    QSqlQuery q = db().ausführen(QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", "))
            + QStringLiteral(" FROM \"ProduktionsAufnahme\" WHERE \"IKKrankenkassenGruppe\" = ? ORDER BY \"Nummer\""),
        {ik});
    std::vector<Variant> zeilen;
    SafeArray kopf(0, 8);
    for (int i = 0; i < 9; ++i)
        kopf(i) = Variant(QString::fromUtf8(AufnahmeKopf[i]));
    zeilen.emplace_back(kopf);
    // The rows are read whole before the clients are asked: a statement run while a result is
    // read discards the rest of it on PostgreSQL.
    std::vector<SafeArray> gelesen;
    while (q.next()) {
        const QString kh = q.value(4).toString().trimmed();
        SafeArray z(0, 8);
        z(0) = Variant(q.value(0).toInt());
        z(1) = Variant(q.value(1).toString());
        z(2) = Variant(q.value(2).toInt());
        z(3) = Variant(q.value(3).toString());
        z(4) = Variant(kh);
        z(5) = db().lesen(q.value(5), Spaltentyp::Boolean);
        z(6) = db().lesen(q.value(6), Spaltentyp::Boolean);
        const Variant ab = db().lesen(q.value(7), Spaltentyp::Date);
        z(7) = ab.isNull() || ab.isEmpty() ? Variant::date(0) : ab;
        z(8) = Variant::integer(qint16(q.value(8).toInt()));
        gelesen.push_back(std::move(z));
    }
    q.finish();
    // Every row goes back to the client, on PostgreSQL too. Rows outside the session's clients
    // (their hospital's, at an insurer their group's) are neither shown nor written.
    for (SafeArray& z : gelesen)
        if (aufnahmeDerMandanten(db(), sitzung(), ik, text(z.at(4))))
            zeilen.emplace_back(std::move(z));
    SafeArray a(0, qint32(zeilen.size()) - 1);
    for (size_t i = 0; i < zeilen.size(); ++i)
        a(qint32(i)) = zeilen[i];
    return Variant(a);
}

void PartnerSatzBasis::kassengruppeSchreiben(Args& args)
{
    ändernPrüfen();
    if (!bearbeitet())
        serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
    const Variant* hinweis = intern::argumentSlot(args, {}, QStringLiteral("HinweisText"));
    auto& p = args.positional;
    if (p.size() < 14) {
        // The bulk display switch or the notes alone: only that field, every other one stays.
        if (Variant* a = intern::argumentSlot(args, {QStringLiteral("IsAnzeige")}, QStringLiteral("IsAnzeige")))
            setzen(QStringLiteral("IsAnzeige"), Variant(wahr(*a)));
        if (hinweis)
            setzen(QStringLiteral("HinweisText"), hinweis->isArray() ? *hinweis : Variant::null());
        args.result = Variant();
        return;
    }
    // The rows are checked whole before anything is set.
    std::vector<AufnahmeZeile> zeilen;
    const size_t tabelle = SchreibenErstes + 5;
    if (p.size() > tabelle && p[tabelle].isArray()) {
        const SafeArray& t = p[tabelle].asArray();
        for (qint32 i = t.lowerBound() + 1; i <= t.upperBound(); ++i) {
            if (!t.at(i).isArray())
                continue;
            const SafeArray& z = t.at(i).asArray();
            if (z.upperBound() - z.lowerBound() < 8)
                serverFehler(QStringLiteral("Produktionsaufnahme: Zeile %1 hat zu wenige Spalten.").arg(i));
            const auto e = [&](int n) { return z.at(z.lowerBound() + n); };
            AufnahmeZeile a;
            a.nummer = satzZahl(e(0));
            a.kennung = text(e(1)).trimmed();
            a.gesetz = satzZahl(e(2));
            a.ikKH = text(e(4)).trimmed();
            a.drucken = wahr(e(5));
            a.aktiv = wahr(e(6));
            a.ab = e(7).isMissing() || e(7).isEmpty() ? Variant::date(0) : e(7);
            a.test = satzZahl(e(8));
            if (a.test < 0 || a.test > 2)
                serverFehler(QStringLiteral("Testverfahren muss 0, 1 oder 2 sein."));
            if (a.ikKH.isEmpty() || a.gesetz <= 0)
                serverFehler(
                    QStringLiteral("Produktionsaufnahme: Zeile %1 nennt keine Einrichtung oder kein Verfahren.")
                        .arg(i));
            zeilen.push_back(std::move(a));
        }
    }
    m_kassengruppeAltIK = hatAktuellenDatensatz() && aktuelleNummer() != 0
        ? text(wert(QStringLiteral("IK"))).trimmed().toUpper()
        : QString();
    for (size_t i = 0; i < std::size(Textspalten); ++i) {
        const Variant& v = p[i + 1];
        if (v.isMissing())
            continue;
        const QString t = text(v);
        setzen(QString::fromUtf8(Textspalten[i]), Variant(i == 0 ? t.trimmed().toUpper() : t));
    }
    if (!p[14].isMissing())
        setzen(QStringLiteral("IstExternerPartner"), Variant(wahr(p[14])));
    for (size_t i = 0; i < std::size(Felder) && SchreibenErstes + i < p.size(); ++i) {
        const Feld& f = Felder[i];
        const Variant& v = p[SchreibenErstes + i];
        if (!*f.spalte || v.isMissing())
            continue;
        const QString spalte = QString::fromUtf8(f.spalte);
        if (f.typ == Spaltentyp::String)
            setzen(spalte, Variant(text(v).trimmed()));
        else if (f.typ == Spaltentyp::Long)
            setzen(spalte, Variant(satzZahl(v)));
        else
            setzen(spalte, Variant(wahr(v)));
    }
    if (hinweis)
        setzen(QStringLiteral("HinweisText"), hinweis->isArray() ? *hinweis : Variant::null());
    // A table that is no list (left out) or has no rows leaves the stored rows as they are.
    if (zeilen.empty())
        m_aufnahme.reset();
    else
        m_aufnahme = std::move(zeilen);
    args.result = Variant();
}

void PartnerSatzBasis::aufnahmeSpeichern()
{
    if (!m_aufnahme)
        return;
    const std::vector<AufnahmeZeile> zeilen = std::move(*m_aufnahme);
    m_aufnahme.reset();
    const QString ik = text(wert(QStringLiteral("IK"))).trimmed().toUpper();
    Datenbank& d = db();
    for (const AufnahmeZeile& z : zeilen) {
        if (!aufnahmeDerMandanten(d, sitzung(), ik, z.ikKH))
            continue;
        // The stored row: by its number when it belongs to this group (before a change of its
        // IK), else the group's row of that hospital and procedure.
        qint32 nummer = 0;
        if (z.nummer > 0 && !m_kassengruppeAltIK.isEmpty()) {
            QSqlQuery q = d.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"ProduktionsAufnahme\" WHERE "
                                                     "\"Nummer\" = ? AND \"IKKrankenkassenGruppe\" IN (?, ?)"),
                {z.nummer, m_kassengruppeAltIK, ik});
            if (q.next())
                nummer = q.value(0).toInt();
        }
        if (nummer == 0) {
            QSqlQuery q = d.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"ProduktionsAufnahme\" WHERE "
                                                     "\"IKKrankenkassenGruppe\" = ? AND \"IKKH\" = ? AND "
                                                     "\"Gesetzesvorlage\" = ?"),
                {ik, z.ikKH, z.gesetz});
            if (q.next())
                nummer = q.value(0).toInt();
        }
        // The key always names the group's current IK.
        const QString rest = z.kennung.contains(QLatin1Char('.')) ? z.kennung.mid(z.kennung.indexOf(QLatin1Char('.')))
                                                                  : QLatin1Char('.') + z.ikKH;
        const QVariantList werte {ik + rest,
            z.gesetz,
            ik,
            z.ikKH,
            d.schreiben(Variant(z.drucken), Spaltentyp::Boolean),
            d.schreiben(Variant(z.aktiv), Spaltentyp::Boolean),
            d.schreiben(z.ab, Spaltentyp::Date),
            z.test};
        if (nummer != 0) {
            QVariantList w = werte;
            w << nummer;
            d.ausführen(
                QStringLiteral("UPDATE \"ProduktionsAufnahme\" SET \"Kennung\" = ?, \"Gesetzesvorlage\" = ?, "
                               "\"IKKrankenkassenGruppe\" = ?, \"IKKH\" = ?, \"IsDrucken\" = ?, \"IsAktiv\" = ?, "
                               "\"AktivAb\" = ?, \"TestVerfahren\" = ? WHERE \"Nummer\" = ?"),
                w);
        } else {
            QVariantList w {d.neueNummer(QStringLiteral("ProduktionsAufnahme"))};
            w << werte;
            d.ausführen(
                QStringLiteral("INSERT INTO \"ProduktionsAufnahme\" (\"Nummer\", \"Kennung\", "
                               "\"Gesetzesvorlage\", \"IKKrankenkassenGruppe\", \"IKKH\", \"IsDrucken\", "
                               "\"IsAktiv\", \"AktivAb\", \"TestVerfahren\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                w);
        }
    }
    // Rows of this group under its former IK follow the group to its new one.
    if (!m_kassengruppeAltIK.isEmpty() && m_kassengruppeAltIK != ik)
        d.ausführen(QStringLiteral("UPDATE \"ProduktionsAufnahme\" SET \"IKKrankenkassenGruppe\" = ?, \"Kennung\" = "
                                   "CAST(? AS TEXT) || SUBSTR(\"Kennung\", ?) WHERE \"IKKrankenkassenGruppe\" = ?"),
            {ik, ik, int(m_kassengruppeAltIK.size()) + 1, m_kassengruppeAltIK});
}

void kassengruppenAufnahmeDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // The insurer group of the case demo takes §301 and §302 messages of the first two
    // hospitals: the first in production since the start of 2024, the second still in test.
    const QString gruppe = QStringLiteral("109000093");
    QSqlQuery vorhanden = db.ausführen(
        QStringLiteral("SELECT 1 FROM \"ProduktionsAufnahme\" WHERE \"IKKrankenkassenGruppe\" = ?"), {gruppe});
    if (vorhanden.next())
        return;
    QStringList häuser;
    QSqlQuery kh = db.ausführen(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" ORDER BY \"IK\""));
    while (kh.next() && häuser.size() < 2)
        if (!kh.value(0).toString().trimmed().isEmpty())
            häuser << kh.value(0).toString().trimmed();
    for (const char* gesetz : {"§301 Abs 1 SGB V", "§302 SGB V"}) {
        QSqlQuery g = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"GesetzesVorlage\" WHERE \"Name\" = ?"),
            {QString::fromUtf8(gesetz)});
        if (!g.next())
            continue;
        const int nummer = g.value(0).toInt();
        for (qsizetype h = 0; h < häuser.size(); ++h)
            einfügen("ProduktionsAufnahme",
                {{"Kennung",
                     Variant(gruppe + QLatin1Char('.') + häuser[h] + QLatin1Char('.') + QString::fromUtf8(gesetz))},
                    {"Gesetzesvorlage", Variant(nummer)},
                    {"IKKrankenkassenGruppe", Variant(gruppe)},
                    {"IKKH", Variant(häuser[h])},
                    {"IsDrucken", Variant(false)},
                    {"IsAktiv", Variant(h == 0)},
                    {"AktivAb", h == 0 ? Variant::date(45292.0) : Variant::date(0)},
                    {"TestVerfahren", Variant(h == 0 ? 0 : 1)}});
    }
}

} // namespace platform::server
