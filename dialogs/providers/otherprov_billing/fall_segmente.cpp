// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/otherprov_billing/fall_segmente.h"

#include "dialogs/providers/section302/segmente_302.h"
#include "framework/base/global_objects.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"

#include <QLocale>

namespace otherprovbilling
{

namespace S = section302::Segmente;
using platform::automation::SafeArray;

namespace
{

/// A segment of the case: tag, structure key, highest element.
struct Layout
{
    const char* tag;
    const char* schlüssel;
    // Upper bound for the element numbers that FallFelder() and PositionsSpalten() may name for
    // this tag; the tables stay within it, for instance INV 9 of 9 and TXT 2 of 2. A new table
    // entry beyond it needs this value raised too.
    int höchster;
};
constexpr Layout kINV {"INV", "6INV", 9};
constexpr Layout kNAD {"NAD", "6NAD", 8};
constexpr Layout kZUV {"ZUV", "6ZUV", 11};
constexpr Layout kSKZ {"SKZ", "6SKZ", 4};
constexpr Layout kBES {"BES", "6BES", 7};
constexpr Layout kENF {"ENF", "6ENF", 14};
constexpr Layout kSUT {"SUT", "6SUT", 7};
constexpr Layout kTXT {"TXT", "6TXT", 2};
constexpr Layout kMWS {"MWS", "6MWS", 4};

// The first segment with the tag wins, so a later duplicate is ignored. Groups are skipped before
// their tag is asked for. Without a match the result is an empty Variant, which callers recognise
// by isArray() being false or pass on as "nothing read before".
Variant segmentIn(const QList<Variant>& elemente, const QString& tag)
{
    for (const Variant& e : elemente)
        if (!S::IstGruppe(e) && S::Tag(e) == tag)
            return e;
    return {};
}

Variant überlagern(const Variant& gelesen, const Layout& l, const QList<std::pair<int, QString>>& werte)
{
    return S::SegmentÜberlagern(gelesen, QString::fromUtf8(l.tag), QString::fromUtf8(l.schlüssel), l.höchster, werte);
}

// True as soon as one value is non-empty. FallBauen uses it to leave out optional segments for
// which nothing was entered.
bool gefüllt(const QList<std::pair<int, QString>>& werte)
{
    for (const auto& w : werte)
        if (!w.second.isEmpty())
            return true;
    return false;
}

} // namespace

// Maps a control name to a segment tag and element number. FallBauen and FallLesen both walk this
// one table, so a field added here is written and read back without further code, provided its tag
// is one of those FallBauen appends outside the positions. The list is built on the first call and
// lives until the program ends, so the reference may be kept.
const QList<FallFeld>& FallFelder()
{
    static const QList<FallFeld> felder = {{"txtKrankenversichertenNr", "INV", 2},
        {"txtVersichertenstatus", "INV", 3},
        {"txtRechnungsnummer", "INV", 5},
        {"txtBelegnummer", "INV", 6},
        {"txtRechnungsnummerKH", "INV", 8},
        {"txtBelegnummerKH", "INV", 9},
        {"txtNameVersicherter", "NAD", 2},
        {"txtVornameVersicherter", "NAD", 3},
        {"txtGeburtsdatumVersicherter", "NAD", 4},
        {"txtStrasse", "NAD", 5},
        {"txtPostleitzahl", "NAD", 6},
        {"txtWohnort", "NAD", 7},
        {"txtVertragsarzt", "ZUV", 2},
        {"txtVerordnungsdatum", "ZUV", 4},
        {"txtZuzahlung", "ZUV", 5},
        {"txtUnfall", "ZUV", 6},
        {"txtSonstiges", "ZUV", 7},
        {"txtGenehmigungskennzeichen", "SKZ", 2},
        {"txtDatumGenehmigung", "SKZ", 3},
        {"txtGesamtBrutto", "BES", 2},
        {"txtGesamtZuzahlung", "BES", 3}};
    return felder;
}

// The index in this list is the column number of a position row: column 0 is ENF element 3, column
// 5 is SUT element 2, column 11 is MWS element 3. Inserting or reordering entries therefore shifts
// the columns for everyone who fills or reads such rows.
const QList<std::pair<const char*, int>>& PositionsSpalten()
{
    static const QList<std::pair<const char*, int>> spalten = {{"ENF", 3},
        {"ENF", 6},
        {"ENF", 7},
        {"ENF", 9},
        {"ENF", 10},
        {"SUT", 2},
        {"SUT", 3},
        {"SUT", 4},
        {"SUT", 5},
        {"TXT", 2},
        {"MWS", 2},
        {"MWS", 3}};
    return spalten;
}

// Builds a new case in the fixed order INV, NAD, one group per position, ZUV, SKZ, BES. Segments
// of the case read before serve as the base for the overlay; those with other tags are not carried
// over. INV, NAD and BES are written even when all their fields are empty, ZUV and SKZ only when
// at least one field is filled.
Variant FallBauen(const QHash<QString, QString>& felder, const QList<QStringList>& positionen, const Variant& gelesen)
{
    const QList<Variant> alt = S::Elemente(gelesen);
    // The old position groups in their original order, so that row r below can find its
    // predecessor by index alone.
    QList<Variant> altGruppen;
    for (const Variant& e : alt)
        if (S::IstGruppe(e))
            altGruppen << e;
    // Collects the element/value pairs of one tag. The comparison goes through QByteArray to
    // compare the text and not the pointers. A control missing from the hash yields an empty
    // string, so the pair is still passed on.
    auto werte = [&felder](const char* tag) {
        QList<std::pair<int, QString>> w;
        for (const FallFeld& f : FallFelder())
            if (QByteArray(f.tag) == tag)
                w.append({f.element, felder.value(QString::fromUtf8(f.steuer))});
        return w;
    };
    Variant fall = S::Gruppe({});
    for (const Layout* l : {&kINV, &kNAD})
        S::Anhängen(fall, überlagern(segmentIn(alt, QString::fromUtf8(l->tag)), *l, werte(l->tag)));
    for (qsizetype r = 0; r < positionen.size(); ++r) {
        const QStringList& zeile = positionen.at(r);
        // Row r is paired with the r-th old group, purely by position; callers must keep rows in
        // the order in which they were read. For rows beyond the old ones value(r) gives an empty
        // Variant instead of failing.
        const QList<Variant> altSegmente = S::Elemente(altGruppen.value(r));
        QHash<QString, QList<std::pair<int, QString>>> proTag;
        // Spreads the flat row over its segments. A row shorter than the column list is allowed:
        // value(s) supplies empty strings for the missing cells.
        for (qsizetype s = 0; s < PositionsSpalten().size(); ++s)
            proTag[QString::fromUtf8(PositionsSpalten().at(s).first)].append(
                {PositionsSpalten().at(s).second, zeile.value(s)});
        Variant gruppe = S::Gruppe({});
        for (const Layout* l : {&kENF, &kSUT, &kTXT, &kMWS}) {
            const QString tag = QString::fromUtf8(l->tag);
            // ENF is written even for an empty row, so a position keeps its group and the row
            // count stays the same when the case is read again. SUT, TXT and MWS appear only with
            // content. Comparing addresses works because the loop runs over the constants
            // themselves.
            if (l == &kENF || gefüllt(proTag.value(tag)))
                S::Anhängen(gruppe, überlagern(segmentIn(altSegmente, tag), *l, proTag.value(tag)));
        }
        S::Anhängen(fall, gruppe);
    }
    for (const Layout* l : {&kZUV, &kSKZ}) {
        const auto w = werte(l->tag);
        if (gefüllt(w))
            S::Anhängen(fall, überlagern(segmentIn(alt, QString::fromUtf8(l->tag)), *l, w));
    }
    S::Anhängen(fall, überlagern(segmentIn(alt, QStringLiteral("BES")), kBES, werte("BES")));
    return fall;
}

// Counterpart of FallBauen. Both output parameters are emptied first, so nothing of a previous
// case remains. Fields whose segment is missing have no entry in the hash, while position rows get
// their full number of columns.
void FallLesen(const Variant& fall, QHash<QString, QString>& felder, QList<QStringList>& positionen)
{
    felder.clear();
    positionen.clear();
    for (const Variant& e : S::Elemente(fall)) {
        if (S::IstGruppe(e)) {
            QStringList zeile;
            // Fill the row up front, since the assignment by index below needs existing cells and
            // absent segments must leave empty ones.
            for (int s = 0; s < PositionsSpalten().size(); ++s)
                zeile << QString();
            for (const Variant& seg : S::Elemente(e)) {
                if (S::IstGruppe(seg))
                    continue;
                const QString tag = S::Tag(seg);
                // One segment can serve several columns, so the search goes on after a hit. If a
                // tag occurs twice within the group, the later segment overwrites the earlier one,
                // unlike in segmentIn.
                for (qsizetype s = 0; s < PositionsSpalten().size(); ++s)
                    if (tag == QLatin1String(PositionsSpalten().at(s).first))
                        zeile[s] = S::Text(seg, PositionsSpalten().at(s).second);
            }
            positionen << zeile;
            continue;
        }
        const QString tag = S::Tag(e);
        for (const FallFeld& f : FallFelder())
            if (tag == QLatin1String(f.tag))
                felder.insert(QString::fromUtf8(f.steuer), S::Text(e, f.element));
    }
}

Variant FallSegment(const Variant& fall, const QString& tag)
{
    return segmentIn(S::Elemente(fall), tag);
}

// Summary line with seven fixed columns: 0 name, 1 INV element 2, 2 date, 3 and 4 BES elements 2
// and 3, 5 and 6 INV elements 5 and 6. Columns of a missing segment stay empty, so the indexes
// hold for incomplete cases as well.
QStringList FallZeile(const Variant& fall)
{
    QStringList w(7);
    const QList<Variant> elemente = S::Elemente(fall);
    if (const Variant inv = segmentIn(elemente, QStringLiteral("INV")); inv.isArray()) {
        w[1] = S::Text(inv, 2);
        w[5] = S::Text(inv, 5);
        w[6] = S::Text(inv, 6);
    }
    if (const Variant nad = segmentIn(elemente, QStringLiteral("NAD")); nad.isArray())
        w[0] = S::Text(nad, 2) + QStringLiteral(", ") + S::Text(nad, 3);
    if (const Variant zuv = segmentIn(elemente, QStringLiteral("ZUV")); zuv.isArray()) {
        const QString d = S::Text(zuv, 4);
        // Turns yyyyMMdd into dd.MM.yyyy by position: "20240315" gives "15" + "03" + "2024", thus
        // "15.03.2024".
        if (!d.isEmpty())
            w[2] = d.mid(6, 2) + QLatin1Char('.') + d.mid(4, 2) + QLatin1Char('.') + d.left(4);
    }
    if (const Variant bes = segmentIn(elemente, QStringLiteral("BES")); bes.isArray()) {
        w[3] = S::Text(bes, 2);
        w[4] = S::Text(bes, 3);
    }
    return w;
}

namespace
{

/// A plain decimal ("[+-]digits[,.digits]", at most 15 digits) read by its digits: the digits as a
/// whole number divided by the power of ten of its decimals, both exact in a double, which gives
/// the correctly rounded value, as the general reading does. False for any other text.
bool alsEinfacheZahl(QStringView text, double& zahl)
{
    static constexpr double zehner[16]
        = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    const bool negativ = !text.isEmpty() && text.front() == QLatin1Char('-');
    if (!text.isEmpty() && (negativ || text.front() == QLatin1Char('+')))
        ++i;
    qint64 ziffern = 0;
    int anzahl = 0;
    // -1 means no separator seen yet, 0 a separator without digits after it, otherwise the number
    // of decimals.
    int nachkomma = -1;
    for (; i < text.size(); ++i) {
        const QChar z = text.at(i);
        if (z >= QLatin1Char('0') && z <= QLatin1Char('9')) {
            // Leading zeros count as digits too. The limit also keeps the division within the
            // table of powers, as the decimals are fewer than the digits.
            if (++anzahl > 15)
                return false;
            ziffern = ziffern * 10 + (z.unicode() - '0');
            if (nachkomma >= 0)
                ++nachkomma;
        } else if ((z == QLatin1Char(',') || z == QLatin1Char('.')) && nachkomma < 0) {
            nachkomma = 0;
        } else {
            // A second separator ends up here as well, as in "1.234,56".
            return false;
        }
    }
    // A separator stands between digits; "1." and ".5" go to the general reading.
    if (anzahl == 0 || nachkomma == 0 || (nachkomma > 0 && anzahl == nachkomma))
        return false;
    // "12,50" arrives as ziffern 1250 with nachkomma 2 and gives 1250 / 100 = 12.5. Without a
    // separator max() turns -1 into 0, so the divisor is 1.
    const double wert = double(ziffern) / zehner[std::max(nachkomma, 0)];
    zahl = negativ ? -wert : wert;
    return true;
}

} // namespace

bool AlsZahl(const QString& text, double& zahl)
{
    if (alsEinfacheZahl(QStringView(text).trimmed(), zahl))
        return true;
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    zahl = t.toDouble(&ok);
    return ok;
}

// Formats with two decimals and a comma: "12.5" becomes "12,50", "7" becomes "7,00". Text that is
// no number gives an empty string, not a zero amount.
QString Betrag(const QString& text)
{
    double d = 0;
    if (!AlsZahl(text, d))
        return {};
    return QString::number(d, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Reads "rate;yyyyMMdd;earlier rate". With "19;20210101;16" a service on 31.12.2020 gets 16, one
// on 01.01.2021 already 19, because the comparison is strict. The first field must be a number
// even if the earlier rate would apply; otherwise the result is -1, which stands for "no rate".
double MwStSatz(const QString& daten2, const QDate& leistungsdatum)
{
    const QStringList teile = daten2.split(QLatin1Char(';'));
    double satz = 0;
    if (!AlsZahl(teile.value(0), satz))
        return -1;
    if (teile.size() >= 3) {
        const QDate ab = QDate::fromString(teile.at(1).trimmed(), QStringLiteral("yyyyMMdd"));
        double vorher = 0;
        // If either date is invalid or the earlier rate cannot be read, the current rate stands.
        if (ab.isValid() && leistungsdatum.isValid() && leistungsdatum < ab && AlsZahl(teile.at(2), vorher))
            return vorher;
    }
    return satz;
}

double MwStSatzLesen(const QString& leistungsdatum)
{
    QDate tag = QDate::fromString(leistungsdatum, QStringLiteral("yyyyMMdd"));
    // Without a usable service date the rate of today applies.
    if (!tag.isValid())
        tag = QDate::currentDate();
    try {
        namespace G = framework::base::kalVoriTesGlobalObjects;
        const auto t = std::dynamic_pointer_cast<framework::base::Schluessel>(
            G::GlobalesObjekt(framework::base::Schluessel::create(), QStringLiteral("302_MWS")));
        // The cast yields null if the global object has another type; that ends in -1 like an
        // unreadable rate.
        return t ? MwStSatz(t->Daten2(QStringLiteral("1")), tag) : -1;
    } catch (const platform::automation::AutomationError& fehler) {
        // An automation error is reported here and turned into -1, so callers need to handle only
        // the one failure value. Other exceptions pass through.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Mehrwertsteuersatz lesen"));
        return -1;
    }
}

// The position in this list is the art that NummerZerlegen expects, and index 1 is treated
// specially there, so the order must not change on its own. The number closing each part is its
// width in characters; the parts stand in the order in which they follow one another in the
// number.
const QList<LeistungsArt>& LeistungsArten()
{
    static const QList<LeistungsArt> arten = {
        {"Leistungen der ambulanten Rehabilitation",
            "frmAbulanteReha",
            "Leistungen der ambulanten Rehabilitation",
            {{"cmbGrundlage", "Gesetzliche Grundlage", "KTS_302_AmbulanteRehaPos1", 1},
                {"cmbLeistungsart3", "Leistungsart", "KTS_302_AmbulanteRehaPos23", 2},
                {"cmbLeistungimEinzelnen", "Leistung im einzelnen", "KTS_302_AmbulanteRehaPos46", 3}}},
        {"Heilmittelpositionsnummernverzeichnis",
            "frmHeilmittelPositionsnummern",
            "Heilmittelpositionsnummernverzeichnis",
            {{"cmbHeilmArtLeistungsErbringer", "Art des Leistungserbringers", "KTS_302_HEILMARTLE", 1},
                {"cmbHeilmLeistungsArt", "Leistungsart", "", 2},
                {"cmbHeilmLeistung", "Leistung im einzelnen", "", 2}}},
        {"häuslichen Krankenpflege und Haushaltshilfe",
            "frmHäuslicheKrankenPflege",
            "häuslichen Krankenpflege und Haushaltshilfe",
            {{"cmbGesetzlicheGrundlage", "Gesetzliche Leistungsgrundlage", "KTS_302_HäuslicheKrankenpflege12", 2},
                {"cmbArtVersorgung", "Art der Versorgung", "KTS_302_HäuslicheKrankenpflege3", 1},
                {"cmbArtLeistung", "Art der Leistung ", "KTS_302_HäuslicheKrankenpflege46", 3}}},
        {"Krankentransportleistungen",
            "frmKrankentransportleistungen",
            "Krankentransportleistungen",
            {{"cmbVerordnungsart", "Verordnungsart", "KTS_302_Krankentransport1", 1},
                {"cmbTransportart", "Transportart", "KTS_302_Krankentransport2", 1},
                {"cmbTarifart", "Tarifart", "KTS_302_Krankentransport34", 2},
                {"cmbAusprägungen", "Ausprägungen", "KTS_302_Krankentransport56", 2}}},
        {"Hebammenhilfe-Gebührenverordnung",
            "frmHebammen",
            "Hebammenhilfe-Gebührenverordnung",
            {{"cmbHebammen", "", "KTS_302_Hebammenhilfe", 5}}},
        {"Positionsnummernverzeichnis für Betriebshilfe",
            "frmBetriebsHilfe",
            "Positionsnummernverzeichnis für Betriebshilfe",
            {{"cmbArtErsatzkraft", "Art der Ersatzkraft", "KTS_302_BetriebshilfePos1", 1},
                {"cmbStatusErsatzkraft", "Status der Ersatzkraft", "KTS_302_BetriebshilfePos2", 1},
                {"cmbEntgeltart", "Entgeltart", "KTS_302_BetriebshilfePos3", 1}}},
        {"nichtärztliche Dialysesachleistungen",
            "frmDialyse",
            "Dialysesachleistungen",
            {{"cmbPersonenkreis", "Personenkreis", "KTS_302_Dialysesachleistungen1", 1},
                {"cmbBehandlungsortArt", "Behandlungsort/-art", "KTS_302_Dialysesachleistungen23", 2},
                {"cmbBehandlungsverfahren", "Behandlungsverfahren", "KTS_302_Dialysesachleistungen46", 3}}},
        {"Präventions/Gesundheitsförderungsmaßnahmen im Rahmen von ambulanten Vorsorge-/Rehakuren",
            "frmPrävention",
            "Präventions/Gesundheitsförderungsmaßnahmen im Rahmen von ambulanten Vorsorge-/Rehakuren",
            {{"cmbKurform", "Kurform", "KTS_302_AmbulanteRehaVorsorge1", 1},
                {"cmbLeistungsart2", "Leistungsart", "KTS_302_AmbulanteRehaVorsorge2", 1},
                {"cmbLeistungEinzeln", "Leistung im einzelnen", "KTS_302_AmbulanteRehaVorsorge34", 2}}},
    };
    return arten;
}

// Cuts a position number into its parts, which may be fewer than the kind defines: an incomplete
// number gives only its leading parts, an unknown art or an empty number an empty list. Callers
// must check the length before indexing.
QStringList NummerZerlegen(int art, const QString& nummer)
{
    QStringList teile;
    if (art < 0 || art >= LeistungsArten().size() || nummer.isEmpty())
        return teile;
    // "12345" gives "1", "23", "45" and "1234" gives "1", "23", but "123" gives only "1", as the
    // kind needs more than three characters. The last part requires exactly five.
    if (art == 1) {
        // Remedies: the provider type once the number goes on, then the kind, then the service.
        if (nummer.size() > 1)
            teile << nummer.left(1);
        if (nummer.size() > 3)
            teile << nummer.mid(1, 2);
        if (nummer.size() == 5)
            teile << nummer.mid(3, 2);
        return teile;
    }
    int pos = 0;
    for (const NummernTeil& t : LeistungsArten().at(art).teile) {
        // A part is taken whole or not at all. With widths 1, 2, 3 the number "123456" gives "1",
        // "23", "456", while "1234" stops after "23" and drops the "4". Characters beyond the last
        // part are ignored.
        if (nummer.size() < pos + t.breite)
            break;
        teile << nummer.mid(pos, t.breite);
        pos += t.breite;
    }
    return teile;
}

} // namespace otherprovbilling
