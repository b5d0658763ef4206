// SPDX-License-Identifier: GPL-3.0-or-later
// The segments and segment groups the rehabilitation message dialogs build and read.
#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"

#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"

#include <algorithm>

namespace Quarzel
{

SafeArray SegmentNeu(
    const QString& schlüssel, const char* tag, qint32 letztes, std::initializer_list<std::pair<qint32, QString>> werte)
{
    SafeArray s(0, letztes);
    for (qint32 i = 0; i <= letztes; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(schlüssel);
    s(1) = Variant(QString::fromUtf8(tag));
    for (const auto& [i, w] : werte)
        s(i) = Variant(w);
    return s;
}

SafeArray SegmentNeu(
    const char* schlüssel, const char* tag, qint32 letztes, std::initializer_list<std::pair<qint32, QString>> werte)
{
    return SegmentNeu(QString::fromUtf8(schlüssel), tag, letztes, werte);
}

Variant Segment(
    const char* schlüssel, const char* tag, qint32 letztes, std::initializer_list<std::pair<qint32, QString>> werte)
{
    return Variant(SegmentNeu(schlüssel, tag, letztes, werte));
}

Variant DatumSegment(const char* schlüssel, const char* qualifier, const QString& datum, const char* format)
{
    return Segment(
        schlüssel, "DTM", 4, {{2, QString::fromUtf8(qualifier)}, {3, datum}, {4, QString::fromUtf8(format)}});
}

Variant NeueGruppe()
{
    return Variant(SafeArray::of({Variant::null()}));
}

bool IstGruppe(const Variant& eintrag)
{
    if (!eintrag.isArray() || eintrag.asArray().size() == 0)
        return false;
    const Variant& erstes = eintrag.asArray().at(eintrag.asArray().lowerBound());
    return erstes.isNull() || erstes.isEmpty();
}

namespace
{

/// Whether a text holds a letter, which no number in digits has: a segment's key ("4CIDI") is
/// told from a variant number without making a trimmed copy of it to convert.
bool keineZahl(const Variant& wert)
{
    if (!wert.isString())
        return false;
    const QString& text = wert.asString();
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

/// The key of the segment's variant when element 0 holds a variant number, else an empty text.
QString aufgelösterSchlüssel(const Variant& segment)
{
    if (!segment.isArray() || segment.asArray().size() == 0)
        return {};
    const SafeArray& s = segment.asArray();
    const Variant& erstes = s.at(s.lowerBound());
    if (erstes.isNull() || erstes.isEmpty() || keineZahl(erstes))
        return {};
    bool zahl = false;
    const int nummer = platform::automation::toText(erstes).trimmed().toInt(&zahl);
    if (!zahl)
        return {};
    const Variant zeile = framework::dialog::DialogStrukturTabellen::SegmentTypVarianteHolen(Variant(nummer));
    if (!zeile.isArray() || zeile.asArray().upperBound() < 1)
        return {};
    return platform::automation::toText(zeile.asArray().at(1));
}

/// Element 0 of the segment set to the key.
void SchlüsselSetzen(Variant& segment, const QString& schlüssel)
{
    SafeArray& s = segment.array();
    s.set(s.lowerBound(), Variant(schlüssel));
}

} // namespace

Variant StrukturSchlüsselAuflösen(const Variant& segmente)
{
    if (!segmente.isArray())
        return segmente;
    // The segments are read as they are and copied only where a key is written: segments with
    // their key need no copy.
    Variant ergebnis = segmente;
    const SafeArray& liste = segmente.asArray();
    for (qint32 i = liste.lowerBound() + 1; i <= liste.upperBound(); ++i) {
        const Variant& eintrag = liste.at(i);
        if (IstGruppe(eintrag)) {
            const SafeArray& gruppe = eintrag.asArray();
            for (qint32 k = gruppe.lowerBound() + 1; k <= gruppe.upperBound(); ++k) {
                const Variant& glied = gruppe.at(k);
                if (IstGruppe(glied))
                    continue;
                if (const QString schlüssel = aufgelösterSchlüssel(glied); !schlüssel.isEmpty())
                    SchlüsselSetzen(ergebnis.array()(i).array()(k), schlüssel);
            }
        } else if (const QString schlüssel = aufgelösterSchlüssel(eintrag); !schlüssel.isEmpty()) {
            SchlüsselSetzen(ergebnis.array()(i), schlüssel);
        }
    }
    return ergebnis;
}

QList<Variant> AnhangSegmente(const Variant& anhänge)
{
    QList<Variant> segmente;
    for (qint32 k = 1; anhänge.isArray() && k <= anhänge.asArray().upperBound(); ++k) {
        const Variant& a = anhänge.asArray().at(k);
        SafeArray dkx(0, 6);
        dkx(0) = Variant("4DKX");
        dkx(1) = Variant("DKX");
        for (qint32 e = 1; e <= 5; ++e)
            dkx(e + 1) = a.isArray() && e <= a.asArray().upperBound() ? a.asArray().at(e) : Variant(QString());
        segmente.append(Variant(dkx));
    }
    return segmente;
}

} // namespace Quarzel
