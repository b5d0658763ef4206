// SPDX-License-Identifier: GPL-3.0-or-later
// NachrichtenEditieren: segment arrays and error lists as the text form of a message.
#include "framework/message/nachrichten_editieren.h"

#include "crypto/binding/krypto.h"
#include "framework/base/debug.h"
#include "framework/base/mapping.h"
#include "framework/dialog/anhang_inhalt.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <algorithm>

namespace framework::message::NachrichtenEditieren
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::toText;
namespace Struktur = framework::dialog::DialogStrukturTabellen;

namespace
{

// Turns a message's nested segment arrays into line-based text and offers helpers for names,
// values and text differences. NachrichtAlsText writes the header, SegmenteEditieren takes any
// single array, and ServerFehlerEditieren first reshapes error rows into segments; they all end in
// the recursive editieren, which appends to one shared string. Slot 0 of an array holds its
// structure key, slot 1 its tag or first member, and values follow from slot 2. Failures while
// editing become "0.Fehler:" lines inside the text, so a caller gets text even from a damaged
// message.
const QString kCrLf = QStringLiteral("\r\n");
// The limit is exclusive: a value of exactly 3000 characters is still written out, one of 3001
// becomes a marker.
constexpr qsizetype kLangerWert = 3000;

/// How the text form shows a value longer than kLangerWert characters.
QString langerWertMarke(qint64 zeichen)
{
    return QStringLiteral("[Binärdatei Zeichenanzahl:") + QString::number(zeichen) + QLatin1Char(']');
}

// Zero and false count as set; only Missing, Empty, Null and the empty string do not.
bool gesetzt(const Variant& v)
{
    return !v.isMissing() && !v.isEmpty() && !v.isNull() && !(v.isString() && v.asString().isEmpty());
}

// An omitted argument means off, and is tested first so that toBoolean never has to convert it.
bool schalter(const Variant& v)
{
    return !framework::base::kalVORITesDebug::ArgumentFehlt(v) && platform::automation::toBoolean(v);
}

// Reads without failing: a value that is no array, or an index outside its bounds, gives an empty
// Variant. Callers rely on this for short rows and for lookups that found nothing.
Variant element(const Variant& v, qint32 i)
{
    if (!v.isArray())
        return Variant();
    const SafeArray& a = v.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

QString alsText(const Variant& v)
{
    return v.isString() ? v.asString() : toText(v);
}

/// The name of a segment or group inside its array: its tag, or its variant's name in
/// structure-name mode; "XXX" for a group whose first member is a group itself.
QString elementName(const SafeArray& e, bool strukturNamen)
{
    // Without a slot 1 there is no tag to read, so only structure-name mode can still give a name,
    // from slot 0.
    if (e.upperBound() < 1 || e.lowerBound() > 1)
        return strukturNamen ? SegmentTypVarianteName(element(Variant(e), 0)) : QString();
    const Variant& erstes = e.at(1);
    // An array in slot 1 makes this a group, which takes the name of its first member.
    if (erstes.isArray()) {
        if (element(erstes, 1).isArray())
            return QStringLiteral("XXX");
        return strukturNamen ? SegmentTypVarianteName(element(erstes, 0)) : toText(element(erstes, 1));
    }
    return strukturNamen ? SegmentTypVarianteName(e.lowerBound() <= 0 ? e.at(0) : Variant()) : alsText(erstes);
}

// Looks only at the text from `von` on, so a call that wrote nothing cannot strip line breaks
// belonging to the text before it.
bool endetMitZeilenende(const QString& t, qsizetype von, int anzahl)
{
    const qsizetype n = 2 * anzahl;
    if (t.size() - von < n)
        return false;
    for (qsizetype i = t.size() - n; i < t.size(); i += 2)
        if (t.at(i) != QLatin1Char('\r') || t.at(i + 1) != QLatin1Char('\n'))
            return false;
    return true;
}

/// Appends the text form of one array (the outer segment array, a segment or a group) to
/// `text`; `pfad` is null at the outer level. The whole message is written into one text.
void editieren(QString& text, const SafeArray& a, bool namen, bool prüfsumme, const QString* pfad)
{
    const qsizetype anfang = text.size();
    try {
        // An array with nothing but its key slot leaves no trace, not even the line with its
        // structure name.
        if (a.upperBound() == 0)
            return;
        const bool außen = pfad == nullptr;
        const QString eigenerPfad = außen ? QString() : *pfad;
        if (gesetzt(a.at(a.lowerBound())))
            text += eigenerPfad + QStringLiteral("1:=[") + SegmentTypVarianteName(a.at(a.lowerBound()))
                + QLatin1Char(']') + kCrLf;
        // Counts per name within this array only, so numbering starts again at 1 in each group:
        // HDR, ABR, ABR gives "1.HDR.", "1.ABR.", "2.ABR.".
        QHash<QString, int> zähler;
        for (qint32 i = 1; i <= a.upperBound(); ++i) {
            const Variant& e = a.at(i);
            // A content the read left on the server reads as the content would: by its length,
            // unless a checksum is asked for.
            if (i >= 2 && framework::dialog::AnhangInhalt::IstVerweis(e)) {
                text += QLatin1Char('.');
                text += QString::number(i);
                text += QStringLiteral(":=");
                text += prüfsumme ? WertSchreiben(Variant(framework::dialog::AnhangInhalt::Text(e)), true)
                                  : langerWertMarke(framework::dialog::AnhangInhalt::Länge(e));
                text += kCrLf;
                continue;
            }
            if (e.isArray()) {
                const QString name = elementName(e.asArray(), namen);
                QString unterpfad;
                // A group's first member shares the group's own path, since the group is named
                // after it. It is still counted: in a group "1.ABR." a further ABR member becomes
                // "1.ABR.2.ABR.".
                if (außen || i != 1) {
                    unterpfad = eigenerPfad;
                    unterpfad += QString::number(++zähler[name]);
                    unterpfad += QLatin1Char('.');
                    unterpfad += name;
                    unterpfad += QLatin1Char('.');
                } else {
                    ++zähler[name];
                    unterpfad = eigenerPfad;
                }
                editieren(text, e.asArray(), namen, prüfsumme, &unterpfad);
                text += kCrLf;
            } else if (i >= 2 && WertVorhanden(e)) {
                text += QLatin1Char('.');
                text += QString::number(i);
                text += QStringLiteral(":=");
                text += WertSchreiben(e, prüfsumme);
                text += kCrLf;
            }
        }
        // A nested array as last member leaves two line ends, and the caller adds one more.
        // Dropping one here keeps a single empty line between blocks, however deep the nesting.
        if (endetMitZeilenende(text, anfang, 2))
            text.chop(2);
        // Only the outer level loses its last line end too; nested text keeps it, as the caller's
        // line end then forms the empty line.
        if (außen && endetMitZeilenende(text, anfang, 1))
            text.chop(2);
    } catch (const AutomationError& e) {
        // What was written so far stays, and the error is caught at the level where it arose, so
        // the enclosing array goes on with its next member.
        text += QStringLiteral("0.Fehler:SegmenteEditieren.1:=[") + e.description() + QLatin1Char(']');
    } catch (const std::exception& e) {
        text += QStringLiteral("0.Fehler:SegmenteEditieren.1:=[") + QString::fromLocal8Bit(e.what()) + QLatin1Char(']');
    }
}

/// The variant keys (element 0) of a segment array and of the arrays inside it, as the text form
/// names them, so that their rows can be read ahead in one call.
void variantenSammeln(const Variant& segmente, QList<Variant>& schlüssel)
{
    if (!segmente.isArray())
        return;
    const SafeArray& a = segmente.asArray();
    if (a.dimensions() != 1 || a.upperBound() < a.lowerBound())
        return;
    if (gesetzt(a.at(a.lowerBound())))
        schlüssel.append(a.at(a.lowerBound()));
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i)
        if (a.at(i).isArray() && !framework::dialog::AnhangInhalt::IstVerweis(a.at(i)))
            variantenSammeln(a.at(i), schlüssel);
}

} // namespace

bool WertVorhanden(const Variant& wert)
{
    if (!gesetzt(wert))
        return false;
    // The words "Empty" and "Null" as plain text count as absent too, so a field with exactly that
    // content does not appear in the text form.
    if (wert.isString())
        return wert.asString() != QLatin1String("Empty") && wert.asString() != QLatin1String("Null");
    return true;
}

// Keeps each value on one line. The length is measured before escaping, so a value of 3000 line
// feeds is still written out and takes 6000 characters.
QString WertSchreiben(const Variant& wert, bool mitPrüfsumme)
{
    QString t = alsText(wert);
    if (t.size() > kLangerWert) {
        QString marke = langerWertMarke(t.size());
        // Opens the closing bracket again so that the checksum fits inside: "[Binärdatei
        // Zeichenanzahl:3001 Checksumme:…]".
        marke.chop(1);
        if (mitPrüfsumme)
            marke += QStringLiteral(" Checksumme:")
                + QString::fromLatin1(
                    crypto::binding::StringToHex(crypto::binding::sha256(platform::automation::textToBytes(t))));
        return marke + QLatin1Char(']');
    }
    const auto zuMaskieren
        = [](QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    if (std::none_of(t.cbegin(), t.cend(), zuMaskieren))
        return t;
    // Backslashes must go first, or those added for line breaks below would be escaped again. A
    // typed backslash followed by n becomes "\?n" and so stays distinct from a real line feed,
    // "\n".
    t.replace(QLatin1Char('\\'), QStringLiteral("\\?"));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return t;
}

// A failed lookup is reported and then treated like an unknown key, so one unreadable row costs
// only its name and not the whole text.
QString SegmentTypVarianteName(const Variant& schlüssel)
{
    QString name;
    try {
        const Variant zeile = Struktur::SegmentTypVarianteHolen(schlüssel);
        if (zeile.isArray())
            name = toText(element(zeile, 1));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Segmenttypvariante lesen"));
        name.clear();
    }
    if (name.isEmpty())
        return QStringLiteral("<unbekannt:") + toText(schlüssel) + QLatin1Char('>');
    return name;
}

QString SegmenteEditieren(
    const Variant& segmente, const Variant& strukturNamen, const Variant& pfad, const Variant& mitPrüfsumme)
{
    QString text;
    try {
        if (!segmente.isArray())
            return {};
        const bool namen = schalter(strukturNamen);
        const bool prüfsumme = schalter(mitPrüfsumme);
        // Any path that is passed, even an empty one, selects the nested rules: an array in slot 1
        // then shares that path, and a last line end is kept.
        if (framework::base::kalVORITesDebug::ArgumentFehlt(pfad)) {
            editieren(text, segmente.asArray(), namen, prüfsumme, nullptr);
        } else {
            const QString eigenerPfad = toText(pfad);
            editieren(text, segmente.asArray(), namen, prüfsumme, &eigenerPfad);
        }
        return text;
    } catch (const AutomationError& e) {
        // editieren handles its own errors; this covers the conversion of the arguments before it.
        return text + QStringLiteral("0.Fehler:SegmenteEditieren.1:=[") + e.description() + QLatin1Char(']');
    }
}

QString NachrichtAlsText(const Variant& segmente, const Variant& typ, const Variant& mitPrüfsumme)
{
    const Variant variante = Struktur::NachrichtenTypVarianteHolen(typ);
    const Variant verfahren301Abs4 = Struktur::GesetzesVorlageHolen(Variant(QStringLiteral("§301 Abs 4 SGB V")));
    const Variant eigenesVerfahren = element(variante, 2);
    const Variant nummer301 = element(verfahren301Abs4, 0);
    bool strukturNamen = false;
    try {
        // Structure names are used only if both numbers are set and equal. An unset number or a
        // failed conversion falls back to tags.
        strukturNamen = gesetzt(eigenesVerfahren) && gesetzt(nummer301)
            && platform::automation::toLong(eigenesVerfahren) == platform::automation::toLong(nummer301);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Verfahren als Zahl"));
        strukturNamen = false;
    }
    // The keys are loaded together before editing starts, because editieren asks for a name at
    // each array.
    QList<Variant> varianten;
    variantenSammeln(segmente, varianten);
    Struktur::SegmentTypVariantenVorladen(varianten);
    QString text = QStringLiteral("0.TYP.1:Variante=") + toText(element(variante, 1)) + kCrLf + kCrLf;
    if (segmente.isArray())
        editieren(text, segmente.asArray(), strukturNamen, schalter(mitPrüfsumme), nullptr);
    return text;
}

QString ServerFehlerEditieren(const Variant& fehler)
{
    try {
        // The Null fills the slot of the outer structure key, so no name line is written for the
        // list itself.
        std::vector<Variant> zeilen {Variant::null()};
        if (fehler.isArray()) {
            const SafeArray& a = fehler.asArray();
            for (qint32 i = 1; i <= a.upperBound(); ++i) {
                SafeArray zeile(0, 6);
                // Slots 0 and 1 are overwritten below with the key and tag of an "FHL" segment;
                // slots 2 to 6 keep the server's values, empty where its row is shorter.
                for (qint32 k = 0; k <= 6; ++k)
                    zeile(k) = element(a.at(i), k);
                zeile(0) = Variant(QStringLiteral("FHL"));
                zeile(1) = Variant(QStringLiteral("FHL"));
                const Variant t = zeile.at(5);
                // The server's own marker row says nothing about the message.
                if (t.isString()
                    && (t.asString() == QLatin1String("Fehlermeldung(en) generiert durch den Tessaro Server.")
                        || t.asString()
                            == QLatin1String("Fehlermeldung(en) generiert durch den kalVORI-Tessaro Server")))
                    continue;
                zeilen.push_back(Variant(zeile));
            }
        }
        return SegmenteEditieren(Variant(SafeArray::of(zeilen)));
    } catch (const AutomationError& e) {
        return QStringLiteral("0.Fehler:FehlerTSEditieren.1:=[") + e.description() + QLatin1Char(']');
    }
}

// For "ABCXDE" and "ABCYZDE" the prefix is 3, the suffix 2 and the result "YZ". A pure deletion
// gives an empty result as well, as equal texts do, but then at least one length is above zero. If
// just one text is empty, an error text comes back in place of the difference, with both lengths
// 0.
QString TextReduzieren(const QString& alt, const QString& neu, qint32& präfix, qint32& suffix)
{
    präfix = 0;
    suffix = 0;
    if (alt == neu)
        return {};
    if (alt.isEmpty() || neu.isEmpty())
        return QStringLiteral("Fehler.TextReduzieren: Parameter Text-")
            + (alt.isEmpty() ? QStringLiteral("Alt") : QStringLiteral("Neu")) + QStringLiteral(" unzulässig leer!");
    // Whole blocks are compared first for speed; the loop after each block loop finds the exact
    // character.
    constexpr qsizetype block = 300;
    const qsizetype kürzer = std::min(alt.size(), neu.size());
    qsizetype p = 0;
    while (p + block <= kürzer && QStringView(alt).mid(p, block) == QStringView(neu).mid(p, block))
        p += block;
    while (p < kürzer && alt.at(p) == neu.at(p))
        ++p;
    qsizetype q = 0;
    // The suffix may use only what the prefix left of the shorter text, otherwise both could claim
    // the same characters. "AA" against "AAA" gives prefix 2, suffix 0 and the result "A".
    while (q + block <= kürzer - p
        && QStringView(alt).mid(alt.size() - q - block, block) == QStringView(neu).mid(neu.size() - q - block, block))
        q += block;
    while (q < kürzer - p && alt.at(alt.size() - q - 1) == neu.at(neu.size() - q - 1))
        ++q;
    präfix = qint32(p);
    suffix = qint32(q);
    return neu.mid(p, neu.size() - p - q);
}

bool EinlesenMitSicherung()
{
    try {
        const Variant v = framework::dialog::kalVORITesDialog::EinstellungHolen(
            QStringLiteral("EINLESEN_OHNE_SICHERUNG_IN_DB"), Variant(qint32(0)), Variant(qint32(0)));
        // An unset value means that the import text is kept; only a setting that reads as true
        // turns it off.
        return !(gesetzt(v) && platform::automation::toBoolean(v));
    } catch (const AutomationError& fehler) {
        // The read itself reports its failure; what is left is a value that is no flag.
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Einstellung EINLESEN_OHNE_SICHERUNG_IN_DB"));
        return true;
    }
}

} // namespace framework::message::NachrichtenEditieren
