// SPDX-License-Identifier: GPL-3.0-or-later
// NachrichtenAbgleich: comparing two text forms of a message, and their plain-text display.
#include "framework/message/nachrichten_abgleich.h"

#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/nachrichten_editieren.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QHash>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace framework::message::NachrichtenAbgleich
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::toText;
namespace Struktur = framework::dialog::DialogStrukturTabellen;

namespace
{

const QString kCrLf = QStringLiteral("\r\n");
const QString kFehlerSchlüssel = QStringLiteral("0.Fehler:SegmentBaumLaden");
const QString kBinär = QStringLiteral("[Binärdatei Zeichenanzahl:");
const QString kVorher = QStringLiteral("  [VORHER:");
const QString kVerfahren301Abs4 = QStringLiteral("§301 Abs 4 SGB V");

// The row elements of the structure tables this module reads.
constexpr qint32 kVarianteSegmentTyp = 2; ///< SegmentTypVariante: its segment type
constexpr qint32 kVarianteTabelle = 3; ///< SegmentTypVariante: its own storage table
constexpr qint32 kSegmentTypTabelle = 3; ///< SegmentTyp: the storage table
constexpr qint32 kTypVerfahren = 2; ///< NachrichtenTypVariante: its procedure

[[noreturn]] void fehler(const QString& text)
{
    throw AutomationError(-90000, text);
}

Variant element(const Variant& v, qint32 i)
{
    if (!v.isArray())
        return Variant();
    const SafeArray& a = v.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

QString textVon(const Variant& v)
{
    try {
        return v.isEmpty() || v.isNull() || v.isMissing() || v.isArray() ? QString() : toText(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Wert als Text"));
        return {};
    }
}

/// The lines of a text as views into it, split at CR LF, CR or LF as
/// `kalVORITesDebug::TextInZeilen` splits them; an empty text has no lines. The text is searched
/// for its line feeds, and each piece for carriage returns of its own.
QList<QStringView> zeilenVon(QStringView text)
{
    QList<QStringView> z;
    if (text.isEmpty())
        return z;
    z.reserve(text.size() / 32 + 1); // about a line per 32 characters; the list grows beyond
    qsizetype anfang = 0;
    while (true) {
        const qsizetype lf = text.indexOf(QLatin1Char('\n'), anfang);
        QStringView stück = text.mid(anfang, (lf < 0 ? text.size() : lf) - anfang);
        // A CR ends a line of its own, except the one of a CR LF.
        for (qsizetype cr = stück.indexOf(QLatin1Char('\r')); cr >= 0 && !(lf >= 0 && cr == stück.size() - 1);
             cr = stück.indexOf(QLatin1Char('\r'))) {
            z.append(stück.left(cr));
            stück = stück.mid(cr + 1);
        }
        if (lf < 0) {
            z.append(stück);
            return z;
        }
        z.append(stück.endsWith(QLatin1Char('\r')) ? stück.chopped(1) : stück);
        anfang = lf + 1;
    }
}

qint32 zahl(QStringView text)
{
    // Positions are plain digits, in a value line followed by its ":": read directly; anything
    // else as the number conversion reads it.
    const QStringView ziffern = text.endsWith(QLatin1Char(':')) ? text.chopped(1) : text;
    if (!ziffern.isEmpty() && ziffern.size() <= 9) {
        qint32 wert = 0;
        const auto ende = std::find_if_not(ziffern.begin(), ziffern.end(), [&wert](QChar c) {
            if (c < u'0' || c > u'9')
                return false;
            wert = wert * 10 + (c.unicode() - u'0');
            return true;
        });
        if (ende == ziffern.end())
            return wert;
    }
    try {
        return qint32(
            platform::automation::toLong(framework::base::kalVORITesKonvertierung::ZahlAusText(text.toString())));
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Text als Zahl"));
        return 0;
    }
}

/// The storage table of a segment type variant (by name), through its segment type.
QString tabelleDerVariante(const QString& variante)
{
    try {
        const Variant zeile = Struktur::SegmentTypVarianteHolen(Variant(variante));
        return textVon(element(Struktur::SegmentTypHolen(element(zeile, kVarianteSegmentTyp)), kSegmentTypTabelle));
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Tabelle der Segmenttypvariante"));
        return {};
    }
}

QString tabelleDesSegmentTyps(const QString& segmentTyp)
{
    try {
        return textVon(element(Struktur::SegmentTypHolen(Variant(segmentTyp)), kSegmentTypTabelle));
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Tabelle des Segmenttyps"));
        return {};
    }
}

/// "." + the key with every "." + part + "." from the left replaced by "#". Done in one pass
/// without the joined text: the replacements put no new "." in, so each one starts at the next
/// "." after the one before.
QString typPfad(QStringView schlüssel)
{
    // The next "." of "." + key from position `ab` (position 0 is the leading ".").
    const auto punkt = [schlüssel](qsizetype ab) -> qsizetype {
        if (ab == 0)
            return 0;
        const qsizetype p = schlüssel.indexOf(QLatin1Char('.'), ab - 1);
        return p < 0 ? -1 : p + 1;
    };
    QString ergebnis;
    ergebnis.reserve(schlüssel.size() + 1);
    qsizetype von = 0;
    while (true) {
        const qsizetype erster = punkt(von);
        const qsizetype nächster = erster < 0 ? -1 : punkt(erster + 1);
        if (nächster < 0)
            break;
        if (von > 0)
            ergebnis += schlüssel.mid(von - 1, erster - von);
        ergebnis += QLatin1Char('#');
        von = nächster + 1;
    }
    if (von == 0) {
        ergebnis += QLatin1Char('.');
        ergebnis += schlüssel;
    } else {
        ergebnis += schlüssel.mid(von - 1);
    }
    return ergebnis;
}

/// A text's hash taken character by character as a polynomial (h · B + c, modulo 2^64): the hash
/// of a text written in pieces is the same whatever its pieces, so that an entry's content text
/// is hashed from its parts without being written.
class TextHash
{
public:
    /// A fixed piece: its own hash and B to the power of its length.
    struct Stück
    {
        quint64 hash = 0;
        quint64 potenz = 1;
    };
    static constexpr Stück stück(std::u16string_view text)
    {
        Stück s;
        for (const char16_t c : text) {
            s.hash = s.hash * B + c;
            s.potenz *= B;
        }
        return s;
    }

    /// Appends a text; returns whether it holds the character `gesucht`.
    bool anhängen(QStringView text, char16_t gesucht = 0)
    {
        const char16_t* p = text.utf16();
        qsizetype n = text.size();
        quint64 h = m_h;
        bool gefunden = false;
        // Four characters a step, by the same polynomial: h · B⁴ + c₀ · B³ + c₁ · B² + c₂ · B + c₃.
        for (; n >= 4; n -= 4, p += 4) {
            h = h * B4 + (quint64(p[0]) * B3 + quint64(p[1]) * B2 + quint64(p[2]) * B + quint64(p[3]));
            gefunden |= (p[0] == gesucht) | (p[1] == gesucht) | (p[2] == gesucht) | (p[3] == gesucht);
        }
        for (; n > 0; --n, ++p) {
            h = h * B + *p;
            gefunden |= *p == gesucht;
        }
        m_h = h;
        return gefunden;
    }
    void anhängen(const Stück& s) { m_h = m_h * s.potenz + s.hash; }
    /// The hash with its bits mixed (the table takes its buckets from the low bits).
    size_t wert() const
    {
        quint64 h = m_h;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return size_t(h);
    }

private:
    static constexpr quint64 B = 0x100000001b3ULL;
    static constexpr quint64 B2 = B * B;
    static constexpr quint64 B3 = B2 * B;
    static constexpr quint64 B4 = B3 * B;
    quint64 m_h = 0;
};

/// A type path, with its hash, shared by the entries that have it.
struct TypPfad
{
    QString text;
    size_t hash = 0;
};

/// One entry of a text form as the comparison keeps it: its texts are views into the text form
/// (or into the texts the run made itself), and its content text ("structure name::" + the values
/// as an array) is not written but compared and hashed from its parts.
struct Teil
{
    QStringView schlüssel;
    const TypPfad* typPfad = nullptr;
    /// An entry of the array form: its structure name; any other entry: its whole content text.
    QStringView text;
    const QStringView* werte = nullptr; ///< the first `gesetzt` values, by element position
    qsizetype werteAnfang = 0; ///< where they start in the list's values
    qsizetype gesetzt = 0; ///< the values kept; the later ones up to `anzahl` are unset
    qsizetype anzahl = 0; ///< the positions 0 … anzahl − 1; [1] the bracketed structure name
    qsizetype inhaltLänge = 0; ///< of the content text
    size_t inhaltHash = 0; ///< of the content text
    bool feld = false; ///< the content is the structure name and the values as an array
    bool ohneAnführung = false; ///< no value holds a '"'

    QStringView wert(qsizetype i) const { return i >= 0 && i < gesetzt ? werte[i] : QStringView(); }
};

// The fixed pieces of a content text in the array form, as `kalVORITesDebug::WertAlsText` writes
// an array of values (unset ones Empty) after the structure name.
constexpr std::u16string_view kFeldAnfang = u"::bArray(0 To ";
constexpr std::u16string_view kFeldAuf = u"){";
constexpr std::u16string_view kLeer = u"Empty";
constexpr std::u16string_view kKommaLeer = u",Empty";
constexpr std::u16string_view kKommaAnführung = u",\"";
constexpr TextHash::Stück kFeldAnfangHash = TextHash::stück(kFeldAnfang);
constexpr TextHash::Stück kFeldAufHash = TextHash::stück(kFeldAuf);
constexpr TextHash::Stück kLeerHash = TextHash::stück(kLeer);
constexpr TextHash::Stück kKommaLeerHash = TextHash::stück(kKommaLeer);
constexpr TextHash::Stück kAnführungHash = TextHash::stück(u"\"");
constexpr TextHash::Stück kKommaAnführungHash = TextHash::stück(kKommaAnführung);
constexpr TextHash::Stück kFeldZuHash = TextHash::stück(u"}");

/// A number in decimal digits, written backwards into a small buffer (no text allocated).
class Ziffern
{
public:
    explicit Ziffern(qsizetype zahl)
    {
        for (qsizetype rest = std::abs(zahl); m_anfang == Größe || rest > 0; rest /= 10)
            m_puffer[--m_anfang] = char16_t(u'0' + rest % 10);
        if (zahl < 0)
            m_puffer[--m_anfang] = u'-';
    }
    QStringView text() const { return QStringView(m_puffer + m_anfang, Größe - m_anfang); }

private:
    static constexpr qsizetype Größe = 24;
    char16_t m_puffer[Größe];
    qsizetype m_anfang = Größe;
};

/// The content text of an entry: its own text, or the structure name + "::" + the values as
/// `kalVORITesDebug::WertAlsText` writes their array (unset values Empty), written directly into
/// a text of its exact length.
QString inhaltstext(const Teil& e)
{
    if (!e.feld)
        return e.text.toString();
    QString t(e.inhaltLänge, Qt::Uninitialized);
    QChar* z = t.data();
    const auto schreiben = [&z](QStringView v) {
        std::copy(v.begin(), v.end(), z);
        z += v.size();
    };
    schreiben(e.text);
    schreiben(kFeldAnfang);
    schreiben(Ziffern(e.anzahl - 1).text());
    schreiben(kFeldAuf);
    for (qsizetype i = 0; i < e.anzahl; ++i) {
        if (i > 0)
            *z++ = QLatin1Char(',');
        const QStringView w = e.wert(i);
        if (w.isEmpty()) {
            schreiben(kLeer);
        } else {
            *z++ = QLatin1Char('"');
            schreiben(w);
            *z++ = QLatin1Char('"');
        }
    }
    *z++ = QLatin1Char('}');
    Q_ASSERT(z == t.data() + t.size());
    return t;
}

/// Whether two entries' content texts are equal. Two array-form entries whose values hold no
/// '"' have equal texts exactly when their structure names, bounds and values are equal (read
/// from its end, such a text gives back its values, bound and name), so those are compared by
/// their parts; any other pair by the texts themselves.
bool inhaltGleich(const Teil& a, const Teil& b)
{
    if (a.inhaltLänge != b.inhaltLänge || a.inhaltHash != b.inhaltHash)
        return false;
    if (!(a.feld && b.feld && a.ohneAnführung && b.ohneAnführung))
        return (a.feld ? inhaltstext(a) : a.text.toString()) == (b.feld ? inhaltstext(b) : b.text.toString());
    if (a.anzahl != b.anzahl || a.text != b.text)
        return false;
    for (qsizetype i = 0, n = std::max(a.gesetzt, b.gesetzt); i < n; ++i)
        if (a.wert(i) != b.wert(i))
            return false;
    return true;
}

/// The entries of one text form, with the texts made for its error entries and type paths.
struct Teile
{
    std::vector<Teil> liste;
    std::vector<QStringView> werte; ///< the entries' values, one after the other
    std::deque<QString> eigene;
    std::deque<TypPfad> typPfade;

    QStringView behalten(QString text)
    {
        eigene.push_back(std::move(text));
        return eigene.back();
    }
    const TypPfad* typPfad(QString text)
    {
        const size_t hash = qHash(text);
        typPfade.push_back({std::move(text), hash});
        return &typPfade.back();
    }
    /// An entry whose content is a text of its own, with the values (none, that text).
    void eigenerText(QStringView schlüssel, const TypPfad* pfad, QStringView text, bool mitWert = true)
    {
        Teil t;
        t.schlüssel = schlüssel;
        t.typPfad = pfad;
        t.text = text;
        t.werteAnfang = qsizetype(werte.size());
        werte.push_back(QStringView());
        if (mitWert)
            werte.push_back(text);
        t.gesetzt = t.anzahl = mitWert ? 2 : 1;
        TextHash h;
        h.anhängen(text);
        t.inhaltHash = h.wert();
        t.inhaltLänge = text.size();
        liste.push_back(t);
    }
    void fehler(const QString& text)
    {
        static const QString pfad = QStringLiteral("Fehler");
        eigenerText(kFehlerSchlüssel, typPfad(pfad), behalten(text));
    }
    /// The closing entry "Ende" of a side ("Alt", "Neu"); the list is complete after it.
    void ende(const QString& seite)
    {
        static const QString ende = QStringLiteral("Ende");
        eigenerText(ende, typPfad(seite), behalten(seite), false);
        verknüpfen();
    }
    /// Points each entry at its values, once the list of values grows no more.
    void verknüpfen()
    {
        for (Teil& t : liste)
            t.werte = werte.data() + t.werteAnfang;
    }
};

/// The first CR or LF from `p` on (with `auchGleich` also the first "="), or `ende`; eight
/// characters a step where the processor has SSE2.
template <bool auchGleich> const char16_t* nächstesZeichen(const char16_t* p, const char16_t* const ende)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16(short(u'\r'));
    const __m128i lf = _mm_set1_epi16(short(u'\n'));
    const __m128i gleich = _mm_set1_epi16(short(u'='));
    for (; ende - p >= 8; p += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i treffer = _mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf));
        if constexpr (auchGleich)
            treffer = _mm_or_si128(treffer, _mm_cmpeq_epi16(v, gleich));
        if (const unsigned bits = unsigned(_mm_movemask_epi8(treffer)))
            return p + std::countr_zero(bits) / 2;
    }
#endif
    for (; p != ende; ++p)
        if (*p == u'\r' || *p == u'\n' || (auchGleich && *p == u'='))
            return p;
    return ende;
}

/// The lines of a text form, split at CR LF, CR or LF as `zeilenVon` splits them, each with the
/// position of its first "=" (−1 without one), found in one pass over the text.
struct TextZeilen
{
    QStringView text;

    template <typename Zeile> void operator()(Zeile&& zeile) const
    {
        if (text.isEmpty())
            return;
        const char16_t* const ende = text.utf16() + text.size();
        const char16_t* anfang = text.utf16();
        while (true) {
            const char16_t* p = nächstesZeichen<true>(anfang, ende);
            const char16_t* gleich = nullptr;
            if (p != ende && *p == u'=') {
                gleich = p;
                p = nächstesZeichen<false>(p + 1, ende);
            }
            zeile(QStringView(anfang, p), gleich ? gleich - anfang : qsizetype(-1));
            if (p == ende)
                return;
            if (*p == u'\r' && p + 1 != ende && p[1] == u'\n')
                ++p;
            anfang = p + 1;
        }
    }
};

/// Given lines, each with the position of its first "=".
struct ListenZeilen
{
    const QStringList& liste;

    template <typename Zeile> void operator()(Zeile&& zeile) const
    {
        for (const QString& z : liste)
            zeile(QStringView(z), z.indexOf(QLatin1Char('=')));
    }
};

/// How many lines of a text form start an entry and how many give a value.
struct Umfang
{
    qsizetype köpfe = 0;
    qsizetype werte = 0;
};

/// Reads the variant and segment type rows of the structures a text form's lines name that the
/// cache lacks, a table at a time, before the lines look them up one by one (a call each).
/// Counts the lines on the way, for the lists of the entries.
template <typename Zeilen> Umfang strukturenVorladen(const Zeilen& zeilen)
{
    QSet<QStringView> gesehen;
    QList<Variant> varianten;
    QStringView letzter;
    Umfang umfang;
    zeilen([&](QStringView zeile, qsizetype gleich) {
        if (zeile.isEmpty())
            return;
        if (zeile.startsWith(QLatin1Char('.'))) {
            ++umfang.werte;
            return;
        }
        ++umfang.köpfe;
        if (zeile.startsWith(QLatin1String("0.TYP.")))
            return;
        if (gleich < 0 || zeile.size() - gleich < 3)
            return;
        const QStringView name = zeile.mid(gleich + 2, zeile.size() - gleich - 3);
        // Segments of one structure mostly follow each other: the last name is asked first.
        if (name.isEmpty() || (!letzter.isNull() && name == letzter) || gesehen.contains(name))
            return;
        letzter = name;
        gesehen.insert(name);
        varianten.append(Variant(name.toString()));
    });
    if (varianten.size() < 2)
        return umfang;
    try {
        Struktur::SegmentTypVariantenMitTypenVorladen(varianten);
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Segmenttypvarianten vorladen"));
        // each row is read when it is asked for
    }
    return umfang;
}

/// The entries of a text form's lines. The highest position of each structure is looked up
/// once per run.
template <typename Zeilen> Teile baumLaden(const Zeilen& zeilen)
{
    const Umfang umfang = strukturenVorladen(zeilen);
    Teile teile;
    // An entry per first line (and the closing one); its values from 0 up to the last one set.
    teile.liste.reserve(size_t(umfang.köpfe + 1));
    teile.werte.reserve(size_t(2 * umfang.köpfe + umfang.werte + 1));
    QHash<QStringView, qint32> höchsteJeStruktur;
    // The type path of a key depends only on what follows its first ".": the occurrence count
    // before it becomes the leading "#". One text per such rest, shared by its entries.
    QHash<QStringView, const TypPfad*> typPfade;
    const auto typPfadVon = [&typPfade, &teile](QStringView schlüssel) {
        const qsizetype punkt = schlüssel.indexOf(QLatin1Char('.'));
        if (punkt < 0)
            return teile.typPfad(typPfad(schlüssel));
        auto it = typPfade.constFind(schlüssel.mid(punkt + 1));
        if (it == typPfade.constEnd())
            it = typPfade.insert(schlüssel.mid(punkt + 1), teile.typPfad(typPfad(schlüssel)));
        return *it;
    };
    bool sammeln = false;
    Teil aktuell;
    std::vector<QStringView> aktuelleWerte; // by position, of the entry being read
    QStringView strukturName;
    qint32 höchste = 0;
    QStringView pfad;
    // The structure and type path of the entry before, for the next of the same kind.
    QStringView letzteStruktur;
    qint32 letzteHöchste = 0;
    QStringView letzterRest;
    const TypPfad* letzterTypPfad = nullptr;
    QStringList fehlerTexte;
    const auto abschließen = [&] {
        if (sammeln) {
            // The values up to the last one set are kept; the hash, length and quotes of the
            // content text are taken over all positions.
            qsizetype gesetzt = qsizetype(aktuelleWerte.size());
            while (gesetzt > 0 && aktuelleWerte[size_t(gesetzt - 1)].isNull())
                --gesetzt;
            aktuell.werteAnfang = qsizetype(teile.werte.size());
            aktuell.gesetzt = gesetzt;
            aktuell.anzahl = qsizetype(aktuelleWerte.size());
            aktuell.text = strukturName;
            aktuell.feld = true;
            const Ziffern obergrenze(aktuell.anzahl - 1);
            TextHash h;
            h.anhängen(strukturName);
            h.anhängen(kFeldAnfangHash);
            h.anhängen(obergrenze.text());
            h.anhängen(kFeldAufHash);
            qsizetype länge = strukturName.size() + qsizetype(kFeldAnfang.size()) + obergrenze.text().size()
                + qsizetype(kFeldAuf.size()) + 1 + aktuell.anzahl - 1;
            bool ohneAnführung = true;
            for (qsizetype i = 0; i < aktuell.anzahl; ++i) {
                const QStringView w = aktuelleWerte[size_t(i)];
                if (i < gesetzt)
                    teile.werte.push_back(w);
                if (w.isEmpty()) {
                    h.anhängen(i > 0 ? kKommaLeerHash : kLeerHash);
                    länge += qsizetype(kLeer.size());
                } else {
                    h.anhängen(i > 0 ? kKommaAnführungHash : kAnführungHash);
                    if (h.anhängen(w, u'"'))
                        ohneAnführung = false;
                    h.anhängen(kAnführungHash);
                    länge += w.size() + 2;
                }
            }
            h.anhängen(kFeldZuHash);
            aktuell.inhaltHash = h.wert();
            aktuell.inhaltLänge = länge;
            aktuell.ohneAnführung = ohneAnführung;
            teile.liste.push_back(aktuell);
        }
        for (const QString& f : fehlerTexte)
            teile.fehler(f);
        fehlerTexte.clear();
        sammeln = false;
    };
    zeilen([&](QStringView zeile, qsizetype gleich) {
        if (zeile.isEmpty())
            return;
        const QStringView schlüssel = gleich < 0 ? zeile : zeile.left(gleich);
        const QStringView wert = gleich < 0 ? QStringView(u"<unbekannt>") : zeile.mid(gleich + 1);
        if (!zeile.startsWith(QLatin1Char('.'))) {
            abschließen();
            const qsizetype eins = schlüssel.indexOf(QLatin1String(".1:"));
            pfad = eins < 0 ? schlüssel : schlüssel.left(eins + 1);
            if (wert.isEmpty())
                fehler(QStringLiteral("SegmentBaumLaden: Key ohne Wert: ") + zeile.toString());
            strukturName = wert.mid(1, wert.size() - 2);
            if (pfad == QLatin1String("0.TYP.")) {
                teile.eigenerText(schlüssel, teile.typPfad(typPfad(schlüssel)), wert);
                pfad = QStringView();
                höchste = 0;
                return;
            }
            if (letzteStruktur.isNull() || strukturName != letzteStruktur) {
                auto bekannt = höchsteJeStruktur.constFind(strukturName);
                if (bekannt == höchsteJeStruktur.constEnd())
                    bekannt = höchsteJeStruktur.insert(
                        strukturName, zahl(FeldName(tabelleDerVariante(strukturName.toString()), 0)) - 1);
                letzteStruktur = strukturName;
                letzteHöchste = *bekannt;
            }
            höchste = letzteHöchste;
            const qsizetype punkt = pfad.indexOf(QLatin1Char('.'));
            if (punkt < 0) {
                aktuell.typPfad = typPfadVon(pfad);
            } else {
                if (!letzterTypPfad || pfad.mid(punkt + 1) != letzterRest) {
                    letzterTypPfad = typPfadVon(pfad);
                    letzterRest = pfad.mid(punkt + 1);
                }
                aktuell.typPfad = letzterTypPfad;
            }
            aktuell.schlüssel = pfad;
            aktuelleWerte.assign(size_t(std::max<qint32>(höchste, 1) + 1), QStringView());
            aktuelleWerte[1] = wert;
            sammeln = true;
            return;
        }
        const qint32 position = zahl(schlüssel.mid(1));
        if (!sammeln || position < 2 || position > höchste)
            fehlerTexte.append(QStringLiteral("UnzulässigerIndex ") + QString::number(position) + QStringLiteral("; ")
                + pfad.toString() + schlüssel.toString() + QLatin1Char('=') + wert.toString());
        else
            aktuelleWerte[size_t(position)] = wert;
    });
    abschließen();
    teile.verknüpfen();
    return teile;
}

/// One comparison run: both entry lists and the output.
class Abgleich
{
public:
    Abgleich(Teile alt, Teile neu, bool kompakt, QString bezeichnung)
        : m_alt(std::move(alt))
        , m_neu(std::move(neu))
        , m_kompakt(kompakt)
        , m_bezeichnung(std::move(bezeichnung))
    { }

    QString ausführen();
    const QString& ergebnis() const { return m_ergebnis; }

private:
    struct Vormerkung
    {
        const Teil* alt;
        const Teil* neu;
        bool weg;
        bool hin;
    };

    void vergleichen(const Teil* a, const Teil* b, bool weg, bool hin);
    void vormerkungenAusgeben();
    /// One output line, appended to the result.
    void zeile(QStringView art,
        QStringView bewegung,
        QStringView schlüssel,
        qsizetype position,
        QStringView wert,
        std::initializer_list<QStringView> anhang = {});

    /// The lists indexed once per run (a search through a list for every entry made the
    /// comparison of two long messages quadratic): the position of each key's first entry, and
    /// per type path and content the number of entries and the key of the last one.
    struct Inhalt
    {
        const Teil* teil;
        bool operator==(const Inhalt& o) const
        {
            return (teil->typPfad == o.teil->typPfad || teil->typPfad->text == o.teil->typPfad->text)
                && inhaltGleich(*teil, *o.teil);
        }
        friend size_t qHash(const Inhalt& i, size_t seed = 0)
        {
            const size_t t = i.teil->typPfad->hash;
            return (i.teil->inhaltHash ^ (t + 0x9e3779b97f4a7c15ULL + (t << 6) + (t >> 2))) ^ seed;
        }
    };
    struct Verzeichnis
    {
        QHash<QStringView, qint32> position;
        QHash<Inhalt, std::pair<int, QStringView>> inhalt;
    };
    static Verzeichnis verzeichnen(const std::vector<Teil>& liste);
    static qint32 position(const Verzeichnis& v, QStringView schlüssel) { return v.position.value(schlüssel); }
    static QStringView inhaltPosition(const Verzeichnis& v, const Teil& e)
    {
        const auto it = v.inhalt.constFind(Inhalt {&e});
        return it != v.inhalt.constEnd() && it->first == 1 ? it->second : QStringView();
    }

    Teile m_alt;
    Teile m_neu;
    Verzeichnis m_altVerzeichnis;
    Verzeichnis m_neuVerzeichnis;
    bool m_kompakt;
    QString m_bezeichnung;
    QList<Vormerkung> m_vormerkungen;
    QString m_ergebnis;
};

Abgleich::Verzeichnis Abgleich::verzeichnen(const std::vector<Teil>& liste)
{
    Verzeichnis v;
    v.position.reserve(qsizetype(liste.size()));
    v.inhalt.reserve(qsizetype(liste.size()));
    // From the back, so that the first entry of a key is the one that stays. The closing entry
    // is not looked up by its key: a segment may be keyed "Ende" too.
    for (size_t i = liste.empty() ? 0 : liste.size() - 1; i-- > 0;)
        v.position.insert(liste[i].schlüssel, qint32(i + 1));
    for (const Teil& e : liste) {
        auto& [anzahl, schlüssel] = v.inhalt[Inhalt {&e}];
        ++anzahl;
        schlüssel = e.schlüssel;
    }
    return v;
}

void Abgleich::zeile(QStringView art,
    QStringView bewegung,
    QStringView schlüssel,
    qsizetype position,
    QStringView wert,
    std::initializer_list<QStringView> anhang)
{
    QString& t = m_ergebnis;
    t += m_bezeichnung;
    t += bewegung;
    t += art;
    t += schlüssel;
    t += Ziffern(position).text();
    t += schlüssel.endsWith(QLatin1Char('.')) ? QLatin1String(":=") : QLatin1String("=");
    t += wert;
    for (const QStringView teil : anhang)
        t += teil;
    t += kCrLf;
}

void Abgleich::vergleichen(const Teil* a, const Teil* b, bool weg, bool hin)
{
    static const QString wegText = QStringLiteral("<weg verschoben>  ");
    static const QString hinText = QStringLiteral("<hin verschoben>  ");
    static const QString entfernt = QStringLiteral("<ENTFERNT>  ");
    static const QString hinzugefügt = QStringLiteral("<HINZUGEFÜGT>  ");
    static const QString geändert = QStringLiteral("<GEÄNDERT>  ");
    static const QString versionskonflikt
        = QStringLiteral("[Binärdatei Zeichenanzahl:Versionskonflikt:Korrekte Anzahl nicht möglich!]");

    const bool gleich = a && b && inhaltGleich(*a, *b);
    if (gleich && m_kompakt && !weg && !hin)
        return;
    const QStringView bewegung = weg ? QStringView(wegText) : hin ? QStringView(hinText) : QStringView();
    const QStringView schlüssel = b ? b->schlüssel : a->schlüssel;
    const auto wert = [](const Teil* e, qsizetype i) { return e ? e->wert(i) : QStringView(); };
    const qsizetype altHöchste = a ? a->anzahl - 1 : 0;
    const qsizetype neuHöchste = b ? b->anzahl - 1 : 0;
    // The block of this entry is written straight into the result; it ends with an empty line.
    const qsizetype anfang = m_ergebnis.size();
    const auto blockLeer = [this, anfang] { return m_ergebnis.size() == anfang; };
    const auto neueWerte = [&](QStringView art, QStringView vorherPosition, bool nurErste) {
        for (qsizetype i = 1; i <= neuHöchste; ++i) {
            if (wert(b, i).isEmpty())
                continue;
            const bool erste = i == 1 && !vorherPosition.isEmpty();
            if (nurErste && !erste)
                continue;
            if (erste)
                zeile(QStringView(),
                    bewegung,
                    schlüssel,
                    i,
                    wert(b, i),
                    {QStringView(u"  [POSITION VORHER:"), vorherPosition, QStringView(u"]")});
            else
                zeile(art, bewegung, schlüssel, i, wert(b, i));
        }
    };

    QStringView q;
    QStringView p;
    if (!gleich) {
        if (b && !inhaltPosition(m_neuVerzeichnis, *b).isEmpty())
            q = inhaltPosition(m_altVerzeichnis, *b);
        if (a && !inhaltPosition(m_altVerzeichnis, *a).isEmpty())
            p = inhaltPosition(m_neuVerzeichnis, *a);
    }
    if (!gleich && !q.isEmpty() && p.isEmpty()) {
        for (qsizetype i = 1; i <= altHöchste; ++i)
            if (!wert(a, i).isEmpty())
                zeile(entfernt, bewegung, a->schlüssel, i, wert(a, i));
        if (!m_kompakt) {
            if (!blockLeer())
                m_ergebnis += kCrLf;
            neueWerte(QStringView(), q, false);
        }
    } else if (!gleich && !p.isEmpty()) {
        if (q.isEmpty())
            neueWerte(hinzugefügt, QStringView(), false);
        else
            neueWerte(QStringView(), q, m_kompakt);
    } else {
        // Up to the larger bound of the two versions: a new entry with fewer or more positions
        // than the old one is compared over all of them.
        const qsizetype höchste = std::max(altHöchste, neuHöchste);
        for (qsizetype i = 1; i <= höchste; ++i) {
            QStringView alt = wert(a, i);
            const QStringView neu = wert(b, i);
            if (alt.isEmpty() && neu.isEmpty())
                continue;
            if (alt.size() > 3000 && neu.startsWith(kBinär))
                alt = versionskonflikt;
            if (alt == neu) {
                if (!m_kompakt || weg || hin)
                    zeile(QStringView(), bewegung, schlüssel, i, neu);
            } else if (alt.isEmpty()) {
                zeile(hinzugefügt, bewegung, schlüssel, i, neu);
            } else if (neu.isEmpty()) {
                zeile(entfernt, bewegung, schlüssel, i, alt);
            } else {
                zeile(geändert, bewegung, schlüssel, i, neu, {kVorher, alt, QStringView(u"]")});
            }
        }
    }
    if (!blockLeer())
        m_ergebnis += kCrLf;
}

void Abgleich::vormerkungenAusgeben()
{
    for (const Vormerkung& v : m_vormerkungen)
        vergleichen(v.alt, v.neu, v.weg, v.hin);
    m_vormerkungen.clear();
}

QString Abgleich::ausführen()
{
    m_alt.ende(QStringLiteral("Alt"));
    m_neu.ende(QStringLiteral("Neu"));
    const qint32 endeAlt = qint32(m_alt.liste.size());
    const qint32 endeNeu = qint32(m_neu.liste.size());
    m_altVerzeichnis = verzeichnen(m_alt.liste);
    m_neuVerzeichnis = verzeichnen(m_neu.liste);
    qint32 j = 1;
    qint32 i = 1;
    const auto alt = [this](qint32 k) { return &m_alt.liste[size_t(k - 1)]; };
    const auto neu = [this](qint32 k) { return &m_neu.liste[size_t(k - 1)]; };
    while (j != endeAlt || i != endeNeu) {
        // A side at its closing entry meets the other side's closing entry only.
        const bool altAmEnde = j == endeAlt;
        const bool neuAmEnde = i == endeNeu;
        if (!altAmEnde && !neuAmEnde && alt(j)->schlüssel == neu(i)->schlüssel) {
            vormerkungenAusgeben();
            vergleichen(alt(j), neu(i), false, false);
            ++j;
            ++i;
            continue;
        }
        const qint32 l = altAmEnde ? endeNeu : position(m_neuVerzeichnis, alt(j)->schlüssel);
        if (j != endeAlt) {
            if (l == 0) {
                vergleichen(alt(j), nullptr, false, false);
                ++j;
                continue;
            }
            if (l < i) {
                if (!m_kompakt)
                    vergleichen(alt(j), neu(l), true, false);
                ++j;
                continue;
            }
        }
        const qint32 b = neuAmEnde ? endeAlt : position(m_altVerzeichnis, neu(i)->schlüssel);
        if (i != endeNeu) {
            if (b == 0) {
                m_vormerkungen.append({nullptr, neu(i), false, false});
                ++i;
                continue;
            }
            if (b < j) {
                if (!m_kompakt)
                    m_vormerkungen.append({alt(b), neu(i), false, true});
                ++i;
                continue;
            }
        }
        if (l - i >= b - j) {
            vergleichen(alt(j), neu(l), true, false);
            ++j;
        } else {
            m_vormerkungen.append({alt(b), neu(i), false, true});
            ++i;
        }
    }
    vormerkungenAusgeben();
    if (m_ergebnis.endsWith(kCrLf + kCrLf))
        m_ergebnis.chop(4);
    return m_ergebnis;
}

struct FeldNamenCache
{
    QMutex sperre;
    QHash<QString, QString> namen;
};

FeldNamenCache& feldNamenCache()
{
    static FeldNamenCache c;
    return c;
}

} // namespace

std::pair<QString, QString> ZeileTeilen(const QString& zeile)
{
    const qsizetype p = zeile.indexOf(QLatin1Char('='));
    if (p < 0)
        return {zeile, QStringLiteral("<unbekannt>")};
    return {zeile.left(p), zeile.mid(p + 1)};
}

QString TypPfad(const QString& schlüssel)
{
    return typPfad(schlüssel);
}

qint32 LetzterPunkt(const QString& text)
{
    return qint32(text.lastIndexOf(QLatin1Char('.')) + 1);
}

qint32 SchlüsselPosition(const QList<Eintrag>& liste, const QString& schlüssel)
{
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste.at(i).schlüssel == schlüssel)
            return qint32(i + 1);
    return 0;
}

QString InhaltPosition(const QList<Eintrag>& liste, const Eintrag& eintrag)
{
    QString gefunden;
    int anzahl = 0;
    for (const Eintrag& e : liste)
        if (e.typPfad == eintrag.typPfad && e.inhalt == eintrag.inhalt) {
            gefunden = e.schlüssel;
            ++anzahl;
        }
    return anzahl == 1 ? gefunden : QString();
}

QString FeldName(const QString& tabelle, qint32 n)
{
    if (tabelle.isEmpty())
        return n == 0 ? QStringLiteral("100") : QString();
    FeldNamenCache& c = feldNamenCache();
    // A separator between table and position: "Segment301" + "40" was the key of "Segment3014" + "0",
    // so a rehabilitation segment's field count could be taken from a §301 field's name.
    const auto schlüsselVon = [&tabelle](qint32 i) { return tabelle + QLatin1Char('\x1f') + QString::number(i); };
    const QString schlüssel = schlüsselVon(n);
    {
        QMutexLocker lock(&c.sperre);
        if (const auto it = c.namen.constFind(schlüssel); it != c.namen.constEnd())
            return *it;
    }
    Variant felder;
    try {
        felder = framework::dialog::kalVORITesDialog::TabellenFelderLesen(tabelle);
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Felder der Tabelle"));
        felder = Variant(); // a table the server does not know has no column list
    }
    QMutexLocker lock(&c.sperre);
    if (felder.isArray()) {
        const SafeArray& a = felder.asArray();
        c.namen.insert(schlüsselVon(0), QString::number(a.upperBound()));
        for (qint32 i = 1; i <= a.upperBound(); ++i) {
            const Variant& zeile = a.at(i);
            c.namen.insert(schlüsselVon(i), textVon(zeile.isArray() ? element(zeile, 0) : zeile));
        }
        return c.namen.value(schlüssel);
    }
    if (n == 0) {
        c.namen.insert(schlüssel, QStringLiteral("100"));
        return QStringLiteral("100");
    }
    return {};
}

void FeldNamenVergessen()
{
    FeldNamenCache& c = feldNamenCache();
    QMutexLocker lock(&c.sperre);
    c.namen.clear();
}

QList<Eintrag> SegmentBaumLaden(const QStringList& zeilen)
{
    const Teile teile = baumLaden(ListenZeilen {zeilen});
    QList<Eintrag> liste;
    liste.reserve(qsizetype(teile.liste.size()));
    for (const Teil& t : teile.liste) {
        Eintrag e {t.schlüssel.toString(), t.typPfad->text, {}, inhaltstext(t)};
        e.werte.reserve(t.anzahl);
        for (qsizetype i = 0; i < t.anzahl; ++i)
            e.werte.append(t.wert(i).toString());
        liste.append(std::move(e));
    }
    return liste;
}
QString NachrichtenAbgleichen(
    const QString& alt, const QString& neu, const Variant& kompakt, const Variant& bezeichnung)
{
    if (alt == neu)
        return QStringLiteral("!! Kein Abgleich: Nachrichten sind identisch !!");
    const bool nurÄnderungen
        = !framework::base::kalVORITesDebug::ArgumentFehlt(kompakt) && platform::automation::toBoolean(kompakt);
    const QString b = framework::base::kalVORITesDebug::ArgumentFehlt(bezeichnung) ? QString() : toText(bezeichnung);
    const QString marke = b.isEmpty() ? QString() : QLatin1Char('[') + b + QStringLiteral("]  ");
    std::unique_ptr<Abgleich> lauf;
    try {
        lauf = std::make_unique<Abgleich>(
            baumLaden(TextZeilen {alt}), baumLaden(TextZeilen {neu}), nurÄnderungen, marke);
        return lauf->ausführen();
    } catch (const AutomationError& e) {
        const QString teil = lauf ? lauf->ergebnis() : QString();
        QString t = QStringLiteral("0.Fehler:NachrichtenAbgleichen.1:=[") + e.description() + QLatin1Char(']') + kCrLf
            + kCrLf + teil;
        if (!nurÄnderungen)
            t += kCrLf + kCrLf + QStringLiteral("======  Nachricht ALT  ======") + kCrLf + kCrLf + alt + kCrLf + kCrLf
                + kCrLf + QStringLiteral("======  Nachricht NEU  ======") + kCrLf + kCrLf + neu;
        return t;
    }
}

QString ZeilenEndeMarkieren(const QString& zeile)
{
    if (zeile.endsWith(QLatin1String("[CRLF]")) || zeile.endsWith(QLatin1String("<-[CR]"))
        || zeile.endsWith(QLatin1String("<-[LF]")))
        return zeile;
    return zeile + QStringLiteral("<-");
}

QString WertKlarText(const QString& wert)
{
    if (!wert.contains(QLatin1String("\\r")) && !wert.contains(QLatin1String("\\n")))
        return QString(wert).replace(QStringLiteral("\\?"), QStringLiteral("\\")) + kCrLf;
    QString t = wert;
    t.replace(QStringLiteral("\\r\\n"), QStringLiteral("<-[CRLF]") + kCrLf);
    t.replace(QStringLiteral("\\r"), QStringLiteral("<-[CR]") + kCrLf);
    t.replace(QStringLiteral("\\n"), QStringLiteral("<-[LF]") + kCrLf);
    t.replace(QStringLiteral("\\?"), QStringLiteral("\\"));
    QStringList ausgabe;
    const auto zeilen = [](const QString& s) { return s.split(kCrLf); };
    const auto nummeriert = [&](const QStringList& z, qsizetype von, qsizetype bis) {
        for (qsizetype k = von; k <= bis && k <= z.size(); ++k)
            ausgabe.append(QString::number(k).rightJustified(3, QLatin1Char('0')) + QStringLiteral("->")
                + ZeilenEndeMarkieren(z.at(k - 1)));
    };
    const qsizetype vorher = t.indexOf(kVorher);
    if (vorher >= 0) {
        QString altTeil = t.mid(vorher + kVorher.size());
        if (altTeil.endsWith(QLatin1Char(']')))
            altTeil.chop(1);
        const QStringList n = zeilen(t.left(vorher));
        const QStringList a = zeilen(altTeil);
        const qsizetype kürzer = std::min(n.size(), a.size());
        qsizetype gleichVorn = 0;
        while (gleichVorn < kürzer && n.at(gleichVorn) == a.at(gleichVorn))
            ++gleichVorn;
        const bool unterschied = gleichVorn < kürzer;
        qsizetype gleichHinten = 0;
        while (unterschied && gleichHinten < kürzer
            && n.at(n.size() - 1 - gleichHinten) == a.at(a.size() - 1 - gleichHinten))
            ++gleichHinten;
        const qsizetype s = unterschied ? std::max<qsizetype>(gleichVorn, 1) : 1;
        const qsizetype rest = unterschied ? std::max<qsizetype>(gleichHinten - 1, 0) : 0;
        const auto teil = [&](const QStringList& z) {
            if (s > 1)
                ausgabe.append(QStringLiteral("..."));
            nummeriert(z, s, z.size() - rest);
            if (rest > 0)
                ausgabe.append(QStringLiteral("..."));
        };
        teil(n);
        ausgabe.append(QStringLiteral("===  VORHER:[...]  ==="));
        teil(a);
    } else {
        const QStringList z = zeilen(t);
        nummeriert(z, 1, z.size());
    }
    return QStringLiteral("[...]") + kCrLf + ausgabe.join(kCrLf) + kCrLf;
}

QString StrukturSchlüsselText(const QString& strukturName, const QString& tabelle)
{
    QString eigene;
    try {
        eigene = textVon(element(Struktur::SegmentTypVarianteHolen(Variant(strukturName)), kVarianteTabelle))
                     .mid(7)
                     .trimmed();
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Tabelle der Struktur"));
        eigene.clear();
    }
    if (!eigene.isEmpty() && eigene != tabelle.mid(7))
        return QLatin1Char('[') + strukturName + QLatin1Char(':') + eigene + QLatin1Char(']');
    return QLatin1Char('[') + strukturName + QLatin1Char(']');
}

QString NachrichtKlarText(const QString& text, const Variant& typ)
{
    if (text.isEmpty())
        return {};
    QString ergebnis;
    try {
        const QString verfahren = textVon(element(
            Struktur::GesetzesVorlageHolen(element(Struktur::NachrichtenTypVarianteHolen(typ), kTypVerfahren)), 1));
        const bool abs4 = verfahren == kVerfahren301Abs4;
        QString letzterKopf;
        QString letzteTabelle;
        for (const QStringView ansicht : zeilenVon(text)) {
            const QString zeile = ansicht.toString();
            const qsizetype zuweisung = zeile.indexOf(QStringLiteral(":="));
            if (zuweisung < 0) {
                ergebnis += zeile + kCrLf;
                continue;
            }
            const QString wert = zeile.mid(zuweisung + 2);
            if (!zeile.startsWith(QLatin1Char('.'))) {
                const QString vorn = zeile.left(zuweisung);
                const qsizetype punkt = vorn.lastIndexOf(QLatin1Char('.'));
                const qint32 position = zahl(vorn.mid(punkt + 1));
                const QString kopf = zeile.left(punkt + 1);
                QString tabelle;
                if (!abs4) {
                    if (punkt >= 3)
                        tabelle = tabelleDesSegmentTyps(verfahren + QLatin1Char('.') + zeile.mid(punkt - 3, 3));
                } else if (wert.startsWith(QLatin1Char('['))) {
                    tabelle = tabelleDerVariante(wert.mid(1, wert.indexOf(QLatin1Char(']')) - 1));
                } else {
                    const QStringList teile = kopf.split(QLatin1Char('.'), Qt::SkipEmptyParts);
                    tabelle = tabelleDerVariante(teile.isEmpty() ? QString() : teile.last());
                }
                letzterKopf = kopf;
                letzteTabelle = tabelle;
                if (position == 1) {
                    const QString strukturName
                        = wert.startsWith(QLatin1Char('[')) ? wert.mid(1, wert.indexOf(QLatin1Char(']')) - 1) : wert;
                    ergebnis += zeile.left(zuweisung + 1) + tabelle.mid(7)
                        + (abs4 ? QLatin1Char('=') + StrukturSchlüsselText(strukturName, tabelle)
                                : zeile.mid(zuweisung + 1))
                        + kCrLf;
                } else {
                    ergebnis += zeile.left(zuweisung + 1) + FeldName(tabelle, position + 1) + QLatin1Char('=')
                        + WertKlarText(wert);
                }
                continue;
            }
            const qint32 position = zahl(zeile.mid(1, zuweisung - 1));
            ergebnis += letzterKopf + zeile.mid(1, zuweisung) + FeldName(letzteTabelle, position + 1) + QLatin1Char('=')
                + WertKlarText(wert);
        }
        if (ergebnis.endsWith(kCrLf))
            ergebnis.chop(2);
        return ergebnis.isEmpty() ? text : ergebnis;
    } catch (const AutomationError& e) {
        const QString f = QStringLiteral("Fehler.NachrichtKlarText: ") + e.description();
        return ergebnis.isEmpty() ? f : ergebnis + kCrLf + f;
    }
}

void AbgleichNotieren(
    const QString& bezeichnung, const QString& alt, const QString& neu, const Variant& typ, qint32 nummer)
{
    if (alt == neu)
        return;
    framework::dialog::kalVORITesDialog::SystemHinweisAnhängen(
        nummer, NachrichtKlarText(NachrichtenAbgleichen(alt, neu, Variant(true), Variant(bezeichnung)), typ));
}

QString StatusänderungText(const QString& alt, const QString& neu)
{
    namespace D = framework::dialog::kalVORITesDialog;
    return QStringLiteral("Nachrichtenstatus geändert von '") + alt + QLatin1Char(':') + D::NachrichtStatusText(alt)
        + QStringLiteral("' auf '") + neu + QLatin1Char(':') + D::NachrichtStatusText(neu) + QStringLiteral("'.");
}

void StatusänderungNotieren(const QString& alt, const QString& neu, qint32 nummer, const Variant& bezeichnung)
{
    if (alt.isEmpty() || alt == neu)
        return;
    const QString b = framework::base::kalVORITesDebug::ArgumentFehlt(bezeichnung) ? QString() : toText(bezeichnung);
    framework::dialog::kalVORITesDialog::SystemHinweisAnhängen(nummer,
        (b.isEmpty() ? QString() : QLatin1Char('[') + b + QStringLiteral("]  ")) + StatusänderungText(alt, neu));
}

} // namespace framework::message::NachrichtenAbgleich
