// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer-partner and in-house partner records by named fields, the group record by
// position. The per-procedure settings live in one column each ("DAV302",
// "DatenVerschlüsselnEcht302", …): the arrays the dialogs exchange are built from them and taken
// apart into them, so the column queries of other programs see the same values.
#include "platform/server/partner_satz.h"

#include "platform/automation/coerce.h"
#include "platform/server/benannte_argumente.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/session_intern.h"
#include "platform/server/termin_auftrag.h"
#include "platform/server/zertifikat_klassen.h"

#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;
using namespace spalten;
using intern::fehlt;
using intern::text;
using intern::wahr;

namespace
{

/// The text handed out for a stored D2D PIN; written back, it keeps the stored one.
const QString PinGespeichert = QStringLiteral("********");

// One row drives three places: the field name in partnerFelder, the columns declared by
// partnerSatzKlassenErgänzen, and the arrays that partnerLesen builds and partnerSchreiben takes
// apart.
struct Verfahren
{
    const char* feld; ///< the record's field ("Param302")
    const char* suffix; ///< the columns' suffix ("302"; none for "Param301")
    bool zehn; ///< the arrays with elements 8 and 9
    bool imSatz; ///< read and written by the tabs (the two last ones only by the bulk switch)
};

// The row order carries over into partnerFelder, the name list handed to argumentSlot, so
// inserting or moving a row shifts the names behind it in that list. A new row also declares seven
// or nine new columns for the class KommunikationsPartner.
const std::vector<Verfahren>& verfahren()
{
    static const std::vector<Verfahren> v {{"Param301", "", false, true},
        {"ParamL4L5", "L4L5", false, true},
        {"Param302", "302", true, true},
        {"ParamPKV", "PKV", false, true},
        {"Param3014", "3014", false, true},
        {"Param105", "105", true, true},
        {"Param300", "300", true, true},
        {"Param21", "21", false, true},
        {"ParamDALE", "DALE", false, true},
        {"ParamQS", "QS", false, true},
        {"ParamLDT", "LDT", false, true},
        {"Param295", "295", true, true},
        {"ParamEDIKUR", "EDIKUR", false, true},
        {"Param3014XML", "3014XML", false, true},
        {"ParamASV", "ASV", false, true},
        {"ParamDICM", "DICM", false, true},
        {"ParamFFX", "FFX", false, false},
        {"ParamMMR", "MMR", false, false}};
    return v;
}

/// The columns of elements 1 to 9 of a procedure array, without the suffix.
const char* const ElementSpalten[] = {"DAV",
    "DatenKomprimierenTest",
    "DatenVerschlüsselnTest",
    "DatenElektronischUnterschreibenTest",
    "DatenKomprimierenEcht",
    "DatenVerschlüsselnEcht",
    "DatenElektronischUnterschreibenEcht",
    "RechnungsnummernErhalten",
    "AbgrenzenProKrankenkasse"};

// Element counts from 1, so 0 would read before the table. For "Param302" element 6 gives
// "DatenVerschlüsselnEcht" plus "302"; for "Param301", with its empty suffix, element 1 gives
// plain "DAV". Both parts go through fromUtf8 because the names contain umlauts.
QString spalte(const Verfahren& v, int element)
{
    return QString::fromUtf8(ElementSpalten[element - 1]) + QString::fromUtf8(v.suffix);
}

// Nummer has to stay first: partnerSchreiben derives its own list from this one by cutting off the
// first entry.
const QStringList& partnerFelder()
{
    static const QStringList f = [] {
        QStringList l {QStringLiteral("Nummer"), QStringLiteral("Typ"), QStringLiteral("IK")};
        for (const Verfahren& v : verfahren())
            l << QString::fromUtf8(v.feld);
        l << QStringLiteral("DateiReferenzNummer") << QStringLiteral("NachrichtenFilter")
          << QStringLiteral("Abgrenzung") << QStringLiteral("Zertifikat") << QStringLiteral("IsICD10")
          << QStringLiteral("IsAOK") << QStringLiteral("IsQuittung") << QStringLiteral("MitZeilenendeZeichen")
          << QStringLiteral("DiagnoseUC") << QStringLiteral("AlleDateienSenden") << QStringLiteral("EmailAdresse");
        return l;
    }();
    return f;
}

// Shared by inhausFelder and partnerSatzKlassenErgänzen, so the field list and the declared
// columns stay in step. The first entry is "3011" here, while the procedure table uses an empty
// suffix for "Param301"; the two lists can't be exchanged for each other.
const char* const Gesellschaften[] = {"3011", "L4L5", "302", "PKV", "3014", "105", "300", "21"};

// The names are also the column names, except RechenZentrum, which the read and write methods map
// to the column RechenZentrumNr, and Zertifikat, which is filled from a separate certificate
// query.
const QStringList& inhausFelder()
{
    static const QStringList f = [] {
        QStringList l {QStringLiteral("IK"),
            QStringLiteral("Typ"),
            QStringLiteral("Nummer"),
            QStringLiteral("RechenZentrum"),
            QStringLiteral("NachrichtenFilter"),
            QStringLiteral("Daueraufträge"),
            QStringLiteral("DateiGruppen"),
            QStringLiteral("Zertifikat")};
        for (const char* g : Gesellschaften)
            l << QStringLiteral("KrankenhausGesellschaft") + QString::fromUtf8(g);
        for (const char* r : {"302", "105", "300", "295"})
            l << QStringLiteral("RechnungsNr") + QString::fromUtf8(r);
        l << QStringLiteral("Verschlüsselung") << QStringLiteral("IsQuittung") << QStringLiteral("Fortschreibung3011")
          << QStringLiteral("ViaRZverschlüsseln") << QStringLiteral("DateiReferenzNummer")
          << QStringLiteral("PrüfungMitKVDatenWiederholen") << QStringLiteral("IsPositivQuittung")
          << QStringLiteral("D2DUserID") << QStringLiteral("UserPIN") << QStringLiteral("D2DÜbergabeVerzeichnis");
        return l;
    }();
    return f;
}

/// The defaults of record 0 for a field of a column type.
Variant vorgabe(const QString& feld, Spaltentyp typ)
{
    // Checked before the type, because this is a Boolean column and would otherwise start as false
    // like the other flags.
    if (feld == QLatin1String("IsICD10"))
        return Variant(true);
    switch (typ) {
    case Spaltentyp::Long:
        return Variant(0);
    case Spaltentyp::Boolean:
        return Variant(false);
    case Spaltentyp::Array:
        return Variant();
    default:
        return Variant(QString());
    }
}

// Both names pass through Schema::schlüssel, so classes are compared by their schema key and not
// by their literal spelling.
bool ist(const QString& klasse, const char* name)
{
    return Schema::schlüssel(klasse) == Schema::schlüssel(QString::fromUtf8(name));
}

/// The file-reference rows as stored: rows marked "D" are dropped, the others lose their mark
/// ("X" added or changed, Null unchanged). A value that is no list stores nothing.
Variant referenzZeilenSpeichern(const Variant& liste)
{
    if (!liste.isArray())
        return Variant::null();
    const SafeArray& a = liste.asArray();
    // The first entry is an unused placeholder, so stored rows start one above the lower bound,
    // just where the loop below starts reading. A list of placeholder, "X" row, "D" row and
    // unmarked row becomes placeholder plus two rows, both with a Null mark.
    std::vector<Variant> zeilen {Variant()};
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray())
            continue;
        SafeArray z = a.at(i).asArray();
        // The row needs at least twelve elements: bounds 0 to 11 pass, 0 to 10 are dropped without
        // an error.
        if (z.upperBound() - z.lowerBound() < 11)
            continue;
        if (text(z.at(z.lowerBound())).trimmed().toUpper() == QLatin1String("D"))
            continue;
        z(z.lowerBound()) = Variant::null();
        zeilen.emplace_back(z);
    }
    return SafeArray::of(zeilen);
}

/// The group record's fields by position (1 to 18 of the read; 1 to 15 of the write).
const char* const GruppenSpalten[] = {"Nummer",
    "IK",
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
    "AnsprechpartnerVertreter",
    "KostenträgerRückmeldung"};

/// The group programs name the external-partner flag "Ist.Externer.Partner" in their hidden
/// condition: outside quoted texts it becomes the column's name.
QString externerPartnerAbbilden(const QString& bedingung)
{
    static const QString name = QStringLiteral("Ist.Externer.Partner");
    QString aus;
    // A null character means the scan is outside quotes; otherwise it holds the character that
    // opened the text, and only that same character closes it. A doubled quote closes and reopens
    // at once, so the rest of the text stays protected. In Ist.Externer.Partner = 1 AND Name =
    // 'Ist.Externer.Partner' only the first occurrence is replaced.
    QChar quote;
    for (qsizetype i = 0; i < bedingung.size(); ++i) {
        const QChar c = bedingung.at(i);
        if (!quote.isNull()) {
            aus += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            aus += c;
            continue;
        }
        // Near the end mid() returns a shorter piece, which simply doesn't match. The look at the
        // preceding character keeps a longer identifier that merely ends in this name from being
        // rewritten.
        if (bedingung.mid(i, name.size()).compare(name, Qt::CaseInsensitive) == 0
            && (i == 0 || !bedingung.at(i - 1).isLetterOrNumber())) {
            aus += QStringLiteral("IstExternerPartner");
            // The name has 20 characters: 19 are skipped here and the loop's own increment takes
            // the last one.
            i += name.size() - 1;
            continue;
        }
        aus += c;
    }
    return aus;
}

} // namespace

// Missing, Null and array values count as 0, which satzWählen and feldLesen rely on as "no
// number". A value that can't be converted is reported through serverFehler, which must not
// return, as no result follows it.
qint32 satzZahl(const Variant& v)
{
    if (fehlt(v) || v.isNull() || v.isArray())
        return 0;
    try {
        return toLong(v);
    } catch (const AutomationError&) {
        serverFehler(QStringLiteral("Ungültiger Zahlenwert: ") + text(v));
    }
}

// Extends the classes found in the list and passes over those that are absent. The column types
// set here decide how feldLesen and feldSetzen convert a value; a field without a column is read
// as text and is ignored on writing.
void partnerSatzKlassenErgänzen(std::vector<Klasse>& klassen)
{
    if (Klasse* k = klasseFinden(klassen, "KommunikationsPartner")) {
        std::vector<Spalte> neu;
        // Element 1 becomes a Long column and the others Boolean, matching the conversion in
        // partnerSchreiben. Four procedures with nine columns and fourteen with seven make 134
        // columns.
        for (const Verfahren& v : verfahren())
            for (int e = 1; e <= (v.zehn ? 9 : 7); ++e) {
                // The byte array must be a named local so that the pointer from constData() stays
                // valid during the L or B call.
                const QByteArray n = spalte(v, e).toUtf8();
                neu.push_back(e == 1 ? L(n.constData()) : B(n.constData()));
            }
        for (const char* a : {"DateiReferenzNummer", "NachrichtenFilter", "Abgrenzung"})
            neu.push_back(A(a));
        for (const char* b :
            {"IsICD10", "IsAOK", "IsQuittung", "MitZeilenendeZeichen", "DiagnoseUC", "AlleDateienSenden"})
            neu.push_back(B(b));
        neu.push_back(S("EmailAdresse"));
        spaltenErgänzen(*k, std::move(neu));
    }
    if (Klasse* k = klasseFinden(klassen, "InhausPartner")) {
        std::vector<Spalte> neu {S("Typ"), A("NachrichtenFilter"), A("Daueraufträge"), A("DateiGruppen")};
        for (const char* g : Gesellschaften)
            neu.push_back(L(("KrankenhausGesellschaft" + QByteArray(g)).constData()));
        for (const char* r : {"302", "105", "300", "295"})
            neu.push_back(L(("RechnungsNr" + QByteArray(r)).constData()));
        neu.push_back(B("IsQuittung"));
        neu.push_back(L("Fortschreibung3011"));
        neu.push_back(B("ViaRZverschlüsseln"));
        neu.push_back(A("DateiReferenzNummer"));
        neu.push_back(B("PrüfungMitKVDatenWiederholen"));
        neu.push_back(B("IsPositivQuittung"));
        neu.push_back(S("D2DUserID"));
        // The PIN column is marked as protected, and the methods here don't touch it through wert
        // or setzen: inhausLesen asks for it with its own query, and the Update branch in
        // eigenerAufruf writes it with its own statement.
        Spalte pin = S("UserPIN");
        pin.geschützt = true;
        neu.push_back(pin);
        neu.push_back(S("D2DÜbergabeVerzeichnis"));
        spaltenErgänzen(*k, std::move(neu));
    }
    if (Klasse* k = klasseFinden(klassen, "KrankenhausGruppe")) {
        spaltenErgänzen(*k,
            {S("Telefon"),
                S("Hinweis"),
                S("Ansprechpartner"),
                S("AnsprechpartnerDirektruf"),
                S("AnsprechpartnerTelefon"),
                S("AnsprechpartnerFax"),
                S("AnsprechpartnerVertreter"),
                L("KostenträgerRückmeldung"),
                // Groups stored without the flag are internal groups.
                nullAlsFalsch(B("IstExternerPartner")),
                A("HinweisText"),
                // The hospital group's ZAD number and its wait for the rehabilitation admission.
                S("ZADNummer"),
                B("AufnahmeAbwartenReha")});
    }
    if (Klasse* k = klasseFinden(klassen, "KrankenkassenGruppe")) {
        spaltenErgänzen(*k, {B("IsAnzeige"), A("HinweisText"), S("KostenträgerTyp")});
        kassengruppeKlasseErgänzen(*k);
    }
    // The assignment replaces whatever criteria the class had, leaving IK as its single one.
    if (Klasse* k = klasseFinden(klassen, "KrankenhausGesellschaft"))
        k->kriterien = {Kriterium {QStringLiteral("IK"), QStringLiteral("String"), {}, QStringLiteral("IK")}};
}

// Returns true once a member has been dealt with here. The other calls go on to TabellenObjekt,
// some of them after a side effect in this method, so the order of the branches and the missing
// returns matter.
bool PartnerSatzBasis::eigenerAufruf(const QString& member, InvokeKind kind, Args& args)
{
    const QString k = memberKey(member);
    const QString klasse = this->klasse().name;
    const auto ist_ = [&](const char* name) { return k == memberKey(QString::fromUtf8(name)); };
    // The read and write members are accepted as a property get too, so a caller that invokes them
    // that way reaches the same handler. Update is narrower and is taken over only as a method
    // call.
    if (kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) {
        if (ist(klasse, "KommunikationsPartner")) {
            if (ist_("KommunikationsPartnerLesen")) {
                partnerLesen(args);
                return true;
            }
            if (ist_("KommunikationsPartnerSchreiben")) {
                partnerSchreiben(args);
                return true;
            }
        }
        if (ist(klasse, "InhausPartner")) {
            if (ist_("InhausPartnerLesen")) {
                inhausLesen(args);
                return true;
            }
            if (ist_("InhausPartnerSchreiben")) {
                inhausSchreiben(args);
                return true;
            }
            if (ist_("Update") && kind == InvokeKind::Method) {
                // The record is stored first, so that for a new partner the row exists before the
                // UPDATE looks for its number. If storing throws, the pending PIN is kept for
                // another attempt; it is dropped only after its own statement has succeeded.
                Update();
                if (m_pin) {
                    db().ausführen(QStringLiteral("UPDATE \"InhausPartner\" SET \"UserPIN\" = ? WHERE \"Nummer\" = ?"),
                        {*m_pin, qlonglong(aktuelleNummer())});
                    m_pin.reset();
                }
                args.result = Variant();
                return true;
            }
            // Only the pending PIN is discarded here. There is no return on purpose of the flow:
            // the call must still reach TabellenObjekt, which handles the cancel itself.
            if (ist_("CancelUpdate"))
                m_pin.reset();
        }
        if (ist(klasse, "KrankenhausGruppe")) {
            // The condition is rewritten in place in the argument list, and the call then falls
            // through to TabellenObjekt, which receives the changed text. A first argument that is
            // no string is left alone.
            if (ist_("OpenRecordSet") && !args.positional.empty() && args.positional[0].isString())
                args.positional[0] = Variant(externerPartnerAbbilden(args.positional[0].asString()));
            if (ist_("KrankenhausGruppeLesen")) {
                gruppeLesen(args);
                return true;
            }
            if (ist_("KrankenhausGruppeSchreiben")) {
                gruppeSchreiben(args);
                return true;
            }
        }
        if (ist(klasse, "KrankenkassenGruppe")) {
            if (ist_("KrankenkassenGruppeLesen")) {
                kassengruppeLesen(args);
                return true;
            }
            if (ist_("KrankenkassenGruppeSchreiben")) {
                kassengruppeSchreiben(args);
                return true;
            }
            // As with the in-house partner, the record itself is stored before its dependent data,
            // so a failing Update keeps aufnahmeSpeichern from running.
            if (ist_("Update") && kind == InvokeKind::Method) {
                Update();
                aufnahmeSpeichern();
                args.result = Variant();
                return true;
            }
            if (ist_("CancelUpdate"))
                m_aufnahme.reset();
        }
        if ((ist(klasse, "KommunikationsPartner") || ist(klasse, "InhausPartner"))
            && ist_("DauerauftragSofortStarten")) {
            sofortStarten(args.positional.empty() ? Variant() : args.positional[0]);
            args.result = Variant();
            return true;
        }
    }
    return TabellenObjekt::eigenerAufruf(member, kind, args);
}

// Decides where a read gets its values: true means the current record, false means the defaults
// from vorgabe. A Nummer of 0 gives false without opening anything, 12 opens the record with
// "Nummer" = 12, and a missing or Null one stays with the current record.
bool PartnerSatzBasis::satzWählen(Args& args, const QStringList& felder)
{
    lesenPrüfen();
    Variant* nummer = intern::argumentSlot(args, felder, QStringLiteral("Nummer"));
    if (nummer && !fehlt(*nummer) && !nummer->isNull()) {
        const qint32 n = satzZahl(*nummer);
        if (n == 0)
            return false;
        // This moves the object to another record, which remains current after the read. When
        // nothing matches, the checks below end in the error about the missing current record
        // unless an edit is in progress.
        öffnen(QStringLiteral("\"Nummer\" = ") + QString::number(n), QString(), false);
    }
    // A record just started with AddNew reads as the defaults.
    if (!hatAktuellenDatensatz() && bearbeitet())
        return false;
    if (!hatAktuellenDatensatz())
        serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
    // False only for a record in editing that still has number 0, which is a new one. An existing
    // record being edited is read from its columns.
    return aktuelleNummer() != 0 || !bearbeitet();
}

// Converts by column type so that the caller gets a plain value: a Null in a Long column arrives
// as 0, and an Array column without a list as an empty Variant. The field name matters only for
// the defaults; the value itself comes from the column.
Variant PartnerSatzBasis::feldLesen(const QString& feld, const QString& spalte, bool satz)
{
    const Spalte* s = klasse().spalte(spalte);
    const Spaltentyp typ = s ? s->typ : Spaltentyp::String;
    if (!satz)
        return vorgabe(feld, typ);
    const Variant v = wert(spalte);
    if (typ == Spaltentyp::Long)
        return Variant(satzZahl(v));
    if (typ == Spaltentyp::Boolean)
        return Variant(wahr(v));
    if (typ == Spaltentyp::Array)
        return v.isArray() ? v : Variant();
    return Variant(text(v));
}

void PartnerSatzBasis::feldSetzen(const QString& feld, const QString& spalte, const Variant& quelle)
{
    const Spalte* s = klasse().spalte(spalte);
    if (!s)
        return;
    // The tests by name must precede those by type. IK would otherwise be stored untrimmed and in
    // mixed case, and DateiReferenzNummer, an Array column, would keep its row marks and its rows
    // marked for deletion.
    if (feld == QLatin1String("IK"))
        setzen(spalte, Variant(text(quelle).trimmed().toUpper()));
    else if (feld == QLatin1String("DateiReferenzNummer"))
        setzen(spalte, referenzZeilenSpeichern(quelle));
    else if (s->typ == Spaltentyp::Boolean)
        setzen(spalte, Variant(wahr(quelle)));
    else if (s->typ == Spaltentyp::Long)
        setzen(spalte, Variant(satzZahl(quelle)));
    else if (s->typ == Spaltentyp::Array)
        setzen(spalte, quelle.isArray() ? quelle : Variant::null());
    else
        setzen(spalte, Variant(text(quelle)));
}

void PartnerSatzBasis::partnerLesen(Args& args)
{
    const QStringList& felder = partnerFelder();
    // Has to run before the loop: the Nummer slot is the input that selects the record here, and
    // the loop overwrites it with the number found.
    const bool satz = satzWählen(args, felder);
    const auto lies = [&](const QString& feld) { return feldLesen(feld, feld, satz); };
    for (const QString& name : felder) {
        // Fields the caller didn't pass are skipped. IK is left as it was passed, so it is not an
        // output of this method.
        Variant* ziel = intern::argumentSlot(args, felder, name);
        if (!ziel || name == QLatin1String("IK"))
            continue;
        if (name == QLatin1String("Nummer")) {
            *ziel = Variant(satz ? aktuelleNummer() : 0);
            continue;
        }
        if (name == QLatin1String("Zertifikat")) {
            *ziel = satz ? zertifikatListeLesen(gebundeneSitzung(), db(), text(wert(QStringLiteral("IK"))).trimmed())
                         : Variant();
            continue;
        }
        const auto v = std::find_if(verfahren().begin(), verfahren().end(), [&](const Verfahren& p) {
            return name == QString::fromUtf8(p.feld);
        });
        if (v == verfahren().end()) {
            *ziel = lies(name);
            continue;
        }
        // Builds the bounds 0 to 9 or 0 to 7 with the data from element 1 on. Param21 thus yields
        // a missing element 0, the Long from "DAV21" and six flags; for a new record these are 0
        // and false.
        const int höchstes = v->zehn ? 9 : 7;
        SafeArray a(0, höchstes);
        a(0) = Variant::missing();
        for (int e = 1; e <= höchstes; ++e)
            a(e) = lies(spalte(*v, e));
        *ziel = Variant(a);
    }
    args.result = Variant();
}

void PartnerSatzBasis::partnerSchreiben(Args& args)
{
    ändernPrüfen();
    if (!bearbeitet())
        serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
    // Nummer is cut off, so this list begins with Typ and its entries sit one place earlier than
    // in partnerLesen. The record's number can't be changed through this method.
    const QStringList reihenfolge = partnerFelder().mid(1);
    for (const QString& name : reihenfolge) {
        const Variant* quelle = intern::argumentSlot(args, reihenfolge, name);
        if (!quelle || quelle->isMissing() || name == QLatin1String("Zertifikat"))
            continue;
        const auto v = std::find_if(verfahren().begin(), verfahren().end(), [&](const Verfahren& p) {
            return name == QString::fromUtf8(p.feld);
        });
        if (v != verfahren().end()) {
            // Something other than an array leaves the columns of this procedure as they are; it
            // does not clear them.
            if (!quelle->isArray())
                continue;
            const SafeArray& a = quelle->asArray();
            // Element 0 is unused; elements beyond the array keep their columns.
            for (int e = 1; e <= (v->zehn ? 9 : 7); ++e) {
                // Counting from the lower bound makes the element number independent of the
                // array's base: in an array starting at 1, element 3 is found at index 4.
                const qint32 i = a.lowerBound() + e;
                if (i > a.upperBound() || a.at(i).isMissing())
                    continue;
                setzen(spalte(*v, e), e == 1 ? Variant(satzZahl(a.at(i))) : Variant(wahr(a.at(i))));
            }
            continue;
        }
        feldSetzen(name, name, *quelle);
    }
    args.result = Variant();
}

void PartnerSatzBasis::inhausLesen(Args& args)
{
    const QStringList& felder = inhausFelder();
    const bool satz = satzWählen(args, felder);
    for (const QString& name : felder) {
        Variant* ziel = intern::argumentSlot(args, felder, name);
        if (!ziel || name == QLatin1String("IK"))
            continue;
        if (name == QLatin1String("Nummer")) {
            *ziel = Variant(satz ? aktuelleNummer() : 0);
            continue;
        }
        if (name == QLatin1String("Zertifikat")) {
            *ziel = satz ? zertifikatListeLesen(gebundeneSitzung(), db(), text(wert(QStringLiteral("IK"))).trimmed())
                         : Variant();
            continue;
        }
        if (name == QLatin1String("UserPIN")) {
            // The PIN never leaves the server: a stored one comes as the marker.
            QString pin;
            // Without a record the text stays empty. It also stays empty when the stored PIN is
            // empty, so the marker tells the dialog that a PIN exists without revealing it.
            if (satz) {
                QSqlQuery q
                    = db().ausführen(QStringLiteral("SELECT \"UserPIN\" FROM \"InhausPartner\" WHERE \"Nummer\" = ?"),
                        {qlonglong(aktuelleNummer())});
                if (q.next() && !q.value(0).toString().isEmpty())
                    pin = PinGespeichert;
            }
            *ziel = Variant(pin);
            continue;
        }
        *ziel
            = feldLesen(name, name == QLatin1String("RechenZentrum") ? QStringLiteral("RechenZentrumNr") : name, satz);
    }
    args.result = Variant();
}

void PartnerSatzBasis::inhausSchreiben(Args& args)
{
    ändernPrüfen();
    if (!bearbeitet())
        serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
    // The three names are removed before the lookup, so the list starts with IK, RechenZentrum,
    // NachrichtenFilter and differs from the one used for reading.
    QStringList reihenfolge = inhausFelder();
    reihenfolge.removeAll(QStringLiteral("Typ"));
    reihenfolge.removeAll(QStringLiteral("Nummer"));
    reihenfolge.removeAll(QStringLiteral("Zertifikat"));
    for (const QString& name : reihenfolge) {
        const Variant* quelle = intern::argumentSlot(args, reihenfolge, name);
        if (!quelle || quelle->isMissing())
            continue;
        if (name == QLatin1String("UserPIN")) {
            const QString pin = text(*quelle);
            // The unchanged marker leaves m_pin alone and thereby the stored PIN. Other text is
            // held until Update writes it, and that includes an empty text: it replaces the stored
            // PIN, after which inhausLesen returns an empty one. A missing argument changes
            // nothing.
            if (pin != PinGespeichert)
                m_pin = pin;
            continue;
        }
        // Field and column are passed on separately because feldSetzen takes the special cases
        // from the field name but the type from the column.
        const QString spalteName = name == QLatin1String("RechenZentrum") ? QStringLiteral("RechenZentrumNr") : name;
        feldSetzen(name, spalteName, *quelle);
    }
    args.result = Variant();
}

void PartnerSatzBasis::gruppeLesen(Args& args)
{
    lesenPrüfen();
    if (!hatAktuellenDatensatz())
        serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
    // Grows a short argument list so that the fixed positions below can be assigned; a longer one
    // keeps its length. The nineteenth position is filled further down only if the caller brought
    // it along.
    if (args.positional.size() < 18)
        args.positional.resize(18);
    // Positions 1 to 14 from the columns, 15 the messages, 16 and 17 unused, 18 the external flag.
    for (int i = 0; i < 14; ++i) {
        const QString n = QString::fromUtf8(GruppenSpalten[i]);
        const Variant v = wert(n);
        // Index 0 (Nummer) and index 13 (KostenträgerRückmeldung) are handed out as numbers, the
        // twelve between them as text.
        args.positional[size_t(i)] = i == 0 || i == 13 ? Variant(satzZahl(v)) : Variant(text(v));
    }
    SafeArray nachrichten(0, 0);
    args.positional[14] = Variant(nachrichten);
    args.positional[15] = Variant(0);
    args.positional[16] = Variant(0);
    args.positional[17] = Variant(wahr(wert(QStringLiteral("IstExternerPartner"))));
    if (args.positional.size() > 18)
        args.positional[18] = Variant(wahr(wert(QStringLiteral("AufnahmeAbwartenReha"))));
    if (Variant* zad = intern::argumentSlot(args, {}, QStringLiteral("ZADNummer")))
        *zad = Variant(text(wert(QStringLiteral("ZADNummer"))));
    args.result = Variant();
}

void PartnerSatzBasis::gruppeSchreiben(Args& args)
{
    ändernPrüfen();
    if (!bearbeitet())
        serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
    // The notes alone: the named argument HinweisText, nothing else.
    if (Variant* h = intern::argumentSlot(args, {}, QStringLiteral("HinweisText"))) {
        // A value that is no array clears the stored notes. The return above the position loop
        // means that a call with this argument ignores its other arguments.
        setzen(QStringLiteral("HinweisText"), h->isArray() ? *h : Variant::null());
        args.result = Variant();
        return;
    }
    // Starts at 1 because index 0 is the number, which is not written. The positions match the
    // read only up to index 13, so a list filled by gruppeLesen can't be passed back unchanged:
    // index 14 held the messages there and is the external flag here.
    for (size_t i = 1; i < args.positional.size() && i < 15; ++i) {
        const Variant& v = args.positional[i];
        if (v.isMissing())
            continue;
        if (i == 14)
            setzen(QStringLiteral("IstExternerPartner"), Variant(wahr(v)));
        else if (i == 13)
            setzen(QStringLiteral("KostenträgerRückmeldung"), Variant(satzZahl(v)));
        else if (i == 1)
            setzen(QStringLiteral("IK"), Variant(text(v).trimmed().toUpper()));
        else
            setzen(QString::fromUtf8(GruppenSpalten[i]), Variant(text(v)));
    }
    // The rehabilitation flag is taken from index 15, whereas gruppeLesen delivers it at index 18.
    if (args.positional.size() > 15 && !args.positional[15].isMissing())
        setzen(QStringLiteral("AufnahmeAbwartenReha"), Variant(wahr(args.positional[15])));
    if (Variant* zad = intern::argumentSlot(args, {}, QStringLiteral("ZADNummer")))
        setzen(QStringLiteral("ZADNummer"), Variant(text(*zad).trimmed()));
    args.result = Variant();
}

void PartnerSatzBasis::sofortStarten(const Variant& kennung)
{
    // Starting an order needs the right to change data, but not an open edit: only a current
    // record is required.
    ändernPrüfen();
    if (!hatAktuellenDatensatz())
        serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
    const QString k = text(kennung).trimmed().toUpper();
    const bool inhaus = ist(klasse().name, "InhausPartner");
    // A clerk limited to some clients starts the standing orders only of his clients' in-house
    // partners, as with their key actions.
    if (inhaus)
        inhauspartnerPrüfen(db(), sitzung(), text(wert(QStringLiteral("IK"))).trimmed().toUpper());
    // In-house partners keep their standing orders in Daueraufträge, transfer partners in
    // Abgrenzung; both lists are searched with the same row layout.
    const Variant liste = wert(inhaus ? QStringLiteral("Daueraufträge") : QStringLiteral("Abgrenzung"));
    // The order of that key among the partner's standing orders (rows from 1, element 2 the key,
    // element 9 the service).
    if (liste.isArray()) {
        const SafeArray& a = liste.asArray();
        for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
            if (!a.at(i).isArray())
                continue;
            const SafeArray& z = a.at(i).asArray();
            // Element 9 must exist, so a row with bounds 0 to 8 is passed over before its key is
            // even compared.
            if (z.upperBound() - z.lowerBound() < 9)
                continue;
            if (text(z.at(z.lowerBound() + 2)).trimmed().toUpper() != k)
                continue;
            TerminAuftrag auftrag;
            auftrag.service = satzZahl(z.at(z.lowerBound() + 9));
            // The parameters are optional: a row ending at element 9, or one whose element 10 is
            // no array, starts the order without them.
            if (z.upperBound() - z.lowerBound() >= 10 && z.at(z.lowerBound() + 10).isArray())
                auftrag.parameter = z.at(z.lowerBound() + 10);
            auftrag.dauerauftragTyp = inhaus ? QStringLiteral("IP") : QStringLiteral("KP");
            auftrag.dauerauftragNr = aktuelleNummer();
            auftrag.dauerauftragKennung = k;
            auftragAnlegen(db(), auftrag);
            // The first row with the key wins; a second row with the same key is not started.
            return;
        }
    }
    // Reached when the column holds no list, the list has no usable rows, or no row carries the
    // key.
    serverFehler(
        QStringLiteral("Der Dauerauftrag '") + k + QStringLiteral("' ist für diesen Partner nicht eingerichtet."));
}

// Creates the object for the two group classes only. For other classes the null reference tells
// the caller that nothing was made here, even though PartnerSatzBasis also handles the two partner
// classes.
ObjectRef gruppenObjektErzeugen(const Klasse& k)
{
    if (ist(k.name, "KrankenhausGruppe") || ist(k.name, "KrankenkassenGruppe"))
        return std::make_shared<PartnerSatzBasis>(k);
    return nullptr;
}

} // namespace platform::server
