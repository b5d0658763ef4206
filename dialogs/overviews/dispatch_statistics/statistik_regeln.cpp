// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch statistics' procedures, client condition, counters and error rows.
#include "dialogs/overviews/dispatch_statistics/statistik_regeln.h"

#include "dialogs/shared/list_template/listen_werte.h"
#include "platform/automation/safe_array.h"

namespace versandstatistik
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// The order is fixed: code, segment, position, text, segment position. FehlerSpalten puts the
// names at places 1 to 5 in this order, and FehlerZeilen reads the first four back by place, so a
// swapped name would fill the wrong field without any error.
constexpr std::array<const char*, 5> Standard {
    "*Fehlercode", "*SegmentName", "*Feldposition", "*Fehlertext", "*Segmentposition"};
// Differs from Standard in the second name only, for error tables whose segment column is
// "*Segment".
constexpr std::array<const char*, 5> Einfach {
    "*Fehlercode", "*Segment", "*Feldposition", "*Fehlertext", "*Segmentposition"};
constexpr std::array<const char*, 5> Reha {
    "*FehlernummerkalVORI", "*SegmentTyp", "*SegmentPosition", "*FreierText", "*Segmentposition"};
// Limits the Reha columns to certain rows of their table; FehlerSpalten attaches it to the first
// four of them.
const char* const RehaBedingung = "KennzeichenFehlerliste = 'FWH'";

// Shared by both §301 entries. It is built at program start and copied into the table at the first
// call of VerfahrensTabelle, so that call must not come from the initialisation of a static object
// in another source file, where this list could still be empty.
const QStringList Aufnahme301 {QStringLiteral("AUFN"),
    QStringLiteral("ENTL"),
    QStringLiteral("RECH"),
    QStringLiteral("VERL"),
    QStringLiteral("AMBO"),
    QStringLiteral("MBEG")};

// The conditions are put together as head, quoted IK and tail. The head leaves its EXISTS bracket
// open and the tail closes it, so neither can be used alone. The outer query must name the table
// Nachricht, as the tails refer to it.
const QString H1 = QStringLiteral(" EXISTS (SELECT * FROM FallKH F WHERE F.IKKH = ");
const QString T1 = QStringLiteral(" AND Nachricht.FallNr = F.Nummer)");
// The tail for the latest message only: no message with a higher number may exist for the same
// case, type variant and origin. If 10 and 15 agree in all three, only 15 is counted. It closes
// two brackets, its own and that of the head.
const QString L1 = QStringLiteral(" AND Nachricht.FallNr = F.Nummer AND NOT EXISTS (SELECT * FROM Nachricht N WHERE "
                                  "N.Nummer > Nachricht.Nummer AND N.FallNr = F.Nummer AND N.NachrichtenTypVariante = "
                                  "Nachricht.NachrichtenTypVariante AND N.Herkunft = Nachricht.Herkunft))");
// The counterpart for the insurer's case, with its own table, IK column and case number. H2 goes
// with T2 or L2 only; a tail of the other group would join the case by the wrong column.
const QString H2 = QStringLiteral(" EXISTS (SELECT * FROM FallKK F WHERE F.IKKK = ");
const QString T2 = QStringLiteral(" AND Nachricht.FallNrKK = F.Nummer)");
const QString L2
    = QStringLiteral(" AND Nachricht.FallNrKK = F.Nummer AND NOT EXISTS (SELECT * FROM Nachricht N WHERE "
                     "N.Nummer > Nachricht.Nummer AND N.FallNrKK = F.Nummer AND N.NachrichtenTypVariante = "
                     "Nachricht.NachrichtenTypVariante AND N.Herkunft = Nachricht.Herkunft))");

Variant spalte(const QString& tabelle, const QString& name, const QString& bedingung = {})
{
    // The condition becomes a third element only where there is one; otherwise the column has just
    // two, table and name.
    if (bedingung.isEmpty())
        return Variant(SafeArray::of({Variant(tabelle), Variant(name)}));
    return Variant(SafeArray::of({Variant(tabelle), Variant(name), Variant(bedingung)}));
}

QString wert(const Variant& v)
{
    // A list inside a list has no single text and counts as "".
    if (v.isArray())
        return {};
    return listenvorlage::text(v);
}

/// The values of a column with one value per segment (from index 1), or a single value: their
/// number and each by its place, read where they stand.
class Werte
{
public:
    // Keeps a reference to v and possibly a pointer into its array and copies nothing. The variant
    // must therefore outlive this object and stay unchanged; a temporary must not be passed.
    explicit Werte(const Variant& v)
        : m_v(v)
    {
        if (v.isArray()) {
            const SafeArray& a = v.asArray();
            // Index 0 never counts as a value: an array from 0 to 3 gives the three values 1 to 3,
            // and one from 1 to 0 gives none.
            m_von = std::max(a.lowerBound(), 1);
            m_anzahl = std::max(0, a.upperBound() - m_von + 1);
            // A list's values stand one after the other from its first place.
            if (m_anzahl > 0)
                m_erster = a.find(m_von);
        } else {
            // A single value is a list of one; empty and null are a list of none, so a row without
            // an error code yields no error.
            m_anzahl = !v.isEmpty() && !v.isNull() ? 1 : 0;
        }
    }
    qsizetype anzahl() const { return m_anzahl; }
    /// The value at place j (from 0); "" beyond the last.
    QString at(qsizetype j) const
    {
        // Lists of different lengths can thus be read side by side, the shorter one giving "" for
        // its missing places.
        if (j < 0 || j >= m_anzahl)
            return {};
        // The quick way by the pointer. If find gave none, each value is looked up by its index,
        // where place j is index m_von + j.
        if (m_erster)
            return wert(m_erster[j]);
        return m_v.isArray() ? wert(m_v.asArray().at(m_von + qint32(j))) : listenvorlage::text(m_v);
    }

private:
    const Variant& m_v;
    const Variant* m_erster = nullptr;
    qint32 m_von = 1;
    qsizetype m_anzahl = 0;
};

} // namespace

const QList<Verfahren>& VerfahrensTabelle()
{
    using K = Kopf;
    // Built once, at the first call, and never changed, so pointers to its entries stay valid. The
    // values are assigned by position: a new member in the middle of Verfahren shifts all that
    // follow in every entry. Entries with K::Zusatz name a supplement table, the others leave it
    // empty, and MandantBedingung relies on this.
    static const QList<Verfahren> tabelle {
        // At an insurer's the §301 messages belong to the client by the insurer case: the hospital
        // case's IK never names an insurer client, so its count was always empty there. The DGUV
        // entry counts the same messages and goes the same way.
        {"mnu301",
            "§301 Abs.1 SGB V",
            "§301 Abs 1 SGB V",
            "§301 Abs 1 SGB V",
            K::Kassenfall,
            "",
            false,
            "",
            "SegmentFehlermeldung",
            Standard,
            "",
            Aufnahme301,
            true,
            false},
        {"mnu301DGUV",
            "§301 Abs.1 SGB V DGUV",
            "§301 Abs 1 SGB V DGUV",
            "§301 Abs 1 SGB V",
            K::Kassenfall,
            "",
            false,
            "",
            "SegmentFehlermeldung",
            Standard,
            "",
            Aufnahme301,
            true,
            false},
        {"mnuPKV",
            "§301 Abs.1 PKV",
            "PKV 301",
            "PKV 301",
            K::Kassenfall,
            "",
            false,
            "",
            "SegmentFehlermeldung",
            Standard,
            "",
            {"PAUF", "PENT", "PREC", "PVER"},
            true,
            false},
        {"mnu3014XML",
            "§301 Abs.4 SGB V XML",
            "§301 Abs 4 SGB V XML",
            "§301 Abs 4 SGB V XML",
            K::Krankenhausfall,
            "",
            false,
            "FEH",
            "SegmentREHAXFehlermeldung",
            Standard,
            "",
            {"ABE", "ANV", "APW", "ATV", "AVK", "AUF", "EBE", "ENT", "NRA", "REC", "UNT", "ZGR"},
            true,
            true},
        {"mnu3014",
            "§301 Abs.4 SGB V",
            "§301 Abs 4 SGB V",
            "§301 Abs 4 SGB V",
            K::Krankenhausfall,
            "",
            false,
            "MEDR05",
            "SegmentFreiertextReha",
            Reha,
            RehaBedingung,
            {},
            true,
            true},
        {"mnu302",
            "§302 SGB V",
            "§302 SGB V",
            "§302 SGB V",
            K::Zusatz,
            "NachrichtenZusatz302",
            true,
            "",
            "SegmentFehlermeldung",
            Standard,
            "",
            {},
            false,
            false},
        {"mnu105",
            "§105 SGB",
            "§105 SGB XI",
            "§105 SGB XI",
            K::Zusatz,
            "NachrichtenZusatz105",
            false,
            "",
            "SegmentFehlermeldung",
            Standard,
            "",
            {},
            false,
            false},
        {"mnu105XML",
            "§105 SGB XML",
            "§105 SGB XI XML",
            "§105 SGB XI XML",
            K::Zusatz,
            "NachrichtenZusatz105",
            false,
            "",
            "SegmentFehlermeldung",
            Standard,
            "",
            {},
            false,
            false},
        // The supplement tables of §295, the statistics and §137 are their own, tied to the message.
        {"mnu295",
            "§295 SGB",
            "§295 SGB V",
            "§295 SGB V",
            K::Zusatz,
            "NachrichtenZusatz295",
            false,
            "",
            "SegmentFehlermeldung295",
            Standard,
            "",
            {},
            false,
            false},
        {"mnu300",
            "§300 SGB V",
            "§300 SGB V",
            "§300 SGB V",
            K::Zusatz,
            "NachrichtenZusatz300",
            true,
            "",
            "SegmentFehlermeldung",
            Standard,
            "",
            {},
            false,
            false},
        {"mnuL4L5",
            "Statistiken BPflV",
            "Statistik BPflV",
            "Statistik BPflV",
            K::Zusatz,
            "NachrichtenZusatz302",
            false,
            "",
            "SegmentFehlermeldung",
            Standard,
            "",
            {},
            false,
            false},
        {"mnuASV",
            "ASV",
            "ASV_TA2a",
            "ASV_TA2a",
            K::Zusatz,
            "NachrichtenZusatzASV",
            false,
            "",
            "SegmentASVFehlermeldung",
            Einfach,
            "",
            {},
            false,
            false},
        {"mnu115f",
            "§115f SGB V",
            "§115f SGB V",
            "§115f SGB V",
            K::Zusatz,
            "NachrichtenZusatz115f",
            false,
            "",
            "Segment115Fehlermeldung",
            Einfach,
            "",
            {"115FEH"},
            false,
            false},
        // DICM's errors stand in the same table as those of §302, whose segment column is
        // "SegmentName" (that table has no column "Segment").
        {"mnuDICM",
            "DICM",
            "DICM",
            "DICM",
            K::Zusatz,
            "NachrichtenZusatzDICM",
            false,
            "",
            "SegmentFehlermeldung",
            Standard,
            "",
            {},
            false,
            false},
        {"mnuDALE",
            "DALE UV",
            "DALE-UV",
            "DALE-UV",
            K::Krankenhausfall,
            "",
            false,
            "FISA",
            "SegmentUVAbsenderFehlerinfo",
            {"*Fehlercode", "*Segmentbezeichnung", "*Datenelementnummer", "*Fehlertext", "*Segmentposition"},
            "",
            {},
            false,
            true},
        {"mnuQS",
            "§137",
            "§137 SGB V",
            "§137 SGB V",
            K::Zusatz,
            "NachrichtenZusatzQS",
            false,
            "",
            "SegmentFehlermeldung",
            {"*Fehlercode", "*SegmentName", "*Datenelementnummer", "*Fehlertext", "*Segmentnummer"},
            "",
            {},
            false,
            false},
        {"mnuEDIKUR",
            "EDIKUR",
            "EDIKUR",
            "EDIKUR",
            K::Krankenhausfall,
            "",
            false,
            "MEDR05",
            "SegmentFreiertextReha",
            Reha,
            RehaBedingung,
            {},
            true,
            true},
    };
    return tabelle;
}

// Compares the whole name, case included, and takes the first match. The result points into the
// static table, so the caller must not delete it, and it is null for an unknown name.
const Verfahren* VerfahrenNamens(const QString& name)
{
    for (const Verfahren& v : VerfahrensTabelle())
        if (name == QString::fromUtf8(v.name))
            return &v;
    return nullptr;
}

QString Literal(const QString& text)
{
    QString t = text;
    // Quotes inside the text are doubled, so that they do not end the SQL literal early: a'b
    // becomes 'a''b'.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Returns a condition that starts with " AND", so the query it is appended to must already have a
// WHERE part.
QString MandantBedingung(const Verfahren& v, const QString& eintrag, bool kassenSeite, bool nurLetzte)
{
    // Only the first nine characters of the entry, the length of an IK, are compared; "123456789
    // Name" gives '123456789'.
    const QString ik = Literal(eintrag.left(9));
    // kassenSeite matters only for Kassenfall, and nurLetzte for the two kinds that go by a case.
    // The supplement condition ignores both.
    switch (v.kopf) {
    case Kopf::Zusatz:
        // The provider's supplement rows of the counted message itself.
        return QStringLiteral(" AND EXISTS (SELECT * FROM ") + QString::fromUtf8(v.zusatz)
            + QStringLiteral(" N WHERE N.LeistungsErbringerIK = ") + ik
            + QStringLiteral(" AND N.NachrichtNr = Nachricht.Nummer)");
    case Kopf::Kassenfall:
        // Off the insurer's side the case leaves the switch and ends at the hospital condition
        // below, the same as for Krankenhausfall.
        if (kassenSeite)
            return QStringLiteral(" AND") + H2 + ik + (nurLetzte ? L2 : T2);
        break;
    case Kopf::Krankenhausfall:
        break;
    }
    return QStringLiteral(" AND") + H1 + ik + (nurLetzte ? L1 : T1);
}

// Builds the list of wanted columns: place 0 holds the message type or null, 1 to 5 the error
// columns and 6 the message number. FehlerZeilen takes its fields from the same places, so both
// must be changed together.
Variant FehlerSpalten(const Verfahren& v)
{
    std::vector<Variant> s;
    // Looks at the first character, so fehlerTyp may be "" but never a null pointer. An empty type
    // is passed on as null, not as an empty text.
    s.push_back(*v.fehlerTyp ? Variant(QString::fromUtf8(v.fehlerTyp)) : Variant::null());
    const QString tabelle = QString::fromUtf8(v.fehlerTabelle);
    // The fifth column goes without the condition even where the procedure has one.
    for (int i = 0; i < 5; ++i)
        s.push_back(spalte(tabelle,
            QString::fromUtf8(v.fehlerSpalten[size_t(i)]),
            i < 4 ? QString::fromUtf8(v.spaltenBedingung) : QString()));
    s.push_back(spalte(QStringLiteral("Nachricht"), QStringLiteral("Nummer")));
    return Variant(SafeArray::of(std::move(s)));
}

QString ExportName(const QDate& tag)
{
    // Day and month stand without a leading zero and the year has at least four digits: day 5,
    // month 3, year 2024 gives "VS532024".
    return QStringLiteral("VS%1%2%3").arg(tag.day()).arg(tag.month()).arg(tag.year(), 4, 10, QLatin1Char('0'));
}

namespace
{

/// The status as its one letter; a status of another length is none of the letters counted.
char16_t statusZeichen(const QString& status)
{
    // The length is tested first because front() needs a character. The zero matches no case in
    // einordnen, yet such a message can still count as positive or faulty there, since those tests
    // only exclude single letters.
    return status.size() == 1 ? status.front().unicode() : u'\0';
}

} // namespace

// Sorts a message twice, independently: by outcome according to art, then by its status letter.
// One number can therefore stand in two lists, and the lists do not add up to the number of
// messages. Status M with a recipient other than the origin goes into both positiv and verändert.
void Zählung::einordnen(const NachrichtZeile& z, Art art)
{
    // The status looked at as one letter: compared as a text it cost more than the rest of the
    // row, several times for each message.
    const char16_t s = statusZeichen(z.status);
    const bool verschieden = z.empfänger != z.herkunft;
    switch (art) {
    case Art::Normal:
        // The two conditions exclude each other. A message is faulty with status E, without a
        // recipient or with the recipient equal to the origin, and positive otherwise. Status V is
        // never faulty: with equal recipient and origin it enters verdichtet alone.
        if (s != u'E' && !z.empfänger.isEmpty() && verschieden)
            positiv << z.nummer;
        if (s != u'V' && (s == u'E' || z.empfänger.isEmpty() || !verschieden))
            fehlerhaft << z.nummer;
        break;
    // This kind fills positiv only and does not look at the status, so even an E counts here.
    case Art::AndereDerKasse:
        if (verschieden)
            positiv << z.nummer;
        break;
    // The opposite kind, which fills fehlerhaft only. A message whose recipient equals its origin
    // enters neither outcome list, though its status is still counted below.
    case Art::FehlerDerKasse:
        if (s != u'V' && verschieden)
            fehlerhaft << z.nummer;
        break;
    }
    switch (s) {
    case u'M':
    case u'R':
        verändert << z.nummer;
        break;
    case u'C':
        geprüft << z.nummer;
        break;
    case u'S':
        abgegrenzt << z.nummer;
        break;
    case u'V':
        verdichtet << z.nummer;
        break;
    default:
        break;
    }
}

int BalkenWert(qint32 anzahl, qint32 gesamt)
{
    // A count equal to the total is raised by one: 10 of 10 gives 11, 9 of 10 stays 9, and 0 of 0
    // gives 1.
    return anzahl == gesamt ? gesamt + 1 : anzahl;
}

// Turns the rows of a query with the places of FehlerSpalten into one entry per message with its
// errors. A value that is no array gives an empty list.
QList<uebersichten::FehlerZeile> FehlerZeilen(const Variant& zeilen)
{
    QList<uebersichten::FehlerZeile> ergebnis;
    if (!zeilen.isArray())
        return ergebnis;
    const SafeArray& a = zeilen.asArray();
    const qint32 bis = a.upperBound();
    // Rows count from 1; an entry at index 0 is passed over.
    for (qint32 r = std::max(a.lowerBound(), 1); r <= bis; ++r) {
        const Variant* gefunden = a.find(r);
        const Variant& zeile = gefunden ? *gefunden : a.at(r);
        // An entry that is no list is skipped, so the result can be shorter than the input and its
        // index is not the row number.
        if (!zeile.isArray())
            continue;
        const SafeArray& z = zeile.asArray();
        // Static because feld returns a reference and Werte keeps it; a local value inside the
        // lambda would be gone by the time it is read.
        static const Variant leer;
        // The fields by one look-up each; a row that is not a list of one dimension as before.
        const qint32 zBis = z.upperBound();
        const auto feld = [&](qint32 i) -> const Variant& {
            if (i > zBis)
                return leer;
            const Variant* f = z.find(i);
            return f ? *f : z.at(i);
        };
        uebersichten::FehlerZeile fz;
        fz.nachricht = listenvorlage::zahlVon(feld(6));
        // These four refer into the current row and are valid only within this pass of the loop.
        const Werte codes(feld(1)), segmente(feld(2)), positionen(feld(3)), texte(feld(4));
        fz.fehler.reserve(codes.anzahl());
        // The codes decide how many errors there are. Three codes and one text give three errors,
        // the last two with an empty text, while texts beyond the codes are dropped.
        for (qsizetype j = 0; j < codes.anzahl(); ++j)
            fz.fehler.append({codes.at(j), segmente.at(j), positionen.at(j), texte.at(j)});
        // A message without any code is kept as well, with an empty error list.
        ergebnis.append(std::move(fz));
    }
    return ergebnis;
}

} // namespace versandstatistik
