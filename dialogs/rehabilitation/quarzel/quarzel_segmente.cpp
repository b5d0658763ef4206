// SPDX-License-Identifier: GPL-3.0-or-later
// The segments and segment groups the rehabilitation message dialogs build and read.
#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"

#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"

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

/// The segment with its variant's key in element 0 when element 0 holds a variant number.
void SchlüsselAuflösen(Variant& segment)
{
    if (!segment.isArray() || segment.asArray().size() == 0)
        return;
    SafeArray& s = segment.array();
    const Variant& erstes = s.at(s.lowerBound());
    if (erstes.isNull() || erstes.isEmpty())
        return;
    bool zahl = false;
    const int nummer = platform::automation::toText(erstes).trimmed().toInt(&zahl);
    if (!zahl)
        return;
    const Variant zeile = framework::dialog::DialogStrukturTabellen::SegmentTypVarianteHolen(Variant(nummer));
    if (!zeile.isArray() || zeile.asArray().upperBound() < 1)
        return;
    const QString schlüssel = platform::automation::toText(zeile.asArray().at(1));
    if (!schlüssel.isEmpty())
        s.set(s.lowerBound(), Variant(schlüssel));
}

} // namespace

Variant StrukturSchlüsselAuflösen(const Variant& segmente)
{
    if (!segmente.isArray())
        return segmente;
    Variant ergebnis = segmente;
    SafeArray& liste = ergebnis.array();
    for (qint32 i = liste.lowerBound() + 1; i <= liste.upperBound(); ++i) {
        Variant eintrag = liste.at(i);
        if (IstGruppe(eintrag)) {
            SafeArray& gruppe = eintrag.array();
            for (qint32 k = gruppe.lowerBound() + 1; k <= gruppe.upperBound(); ++k) {
                Variant glied = gruppe.at(k);
                if (IstGruppe(glied))
                    continue;
                SchlüsselAuflösen(glied);
                gruppe.set(k, glied);
            }
        } else {
            SchlüsselAuflösen(eintrag);
        }
        liste.set(i, eintrag);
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
