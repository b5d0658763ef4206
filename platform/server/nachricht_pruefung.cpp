// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in's check of a message against the structure catalogue, used by Vorprüfung and
// Fachverfahren. The real application procedures and pre-checks are the exchange server's
// business; these rules are the stand-in's own: known structure keys with their tags, element
// counts within the builder's layout, required fields present, lengths within the field's
// minimum and maximum, digits only in numeric fields and yyyymmdd in date fields.
#include "platform/automation/coerce.h"
#include "platform/server/nachricht.h"
#include "platform/server/session_intern.h"
#include "platform/server/struktur_katalog.h"

#include <QRegularExpression>

namespace platform::server
{

using namespace platform::automation;

namespace
{

// Collects the findings of one run over one message. Nothing here throws for a bad message: each
// rule that fails adds a row to `fehler` and the walk goes on, so a single call reports the
// problems of the whole message.
struct Prüfung
{
    qint32 nachricht;
    std::vector<Variant> fehler;
    // Running number across all nesting levels: segments and malformed entries count, groups do
    // not. It is never reset during a run, so a segment inside a group continues the count of
    // those before it.
    qint32 position = 0;

    void melden(const QString& tag, qint32 segment, qint32 feld, const QString& text, const char* code)
    {
        fehler.push_back(SafeArray::of({Variant::null(),
            Variant(int(nachricht)),
            Variant(tag),
            Variant(int(segment)),
            Variant(int(feld)),
            Variant(text),
            Variant(QString::fromUtf8(code))}));
    }

    // An empty value ends the check here, reported only when the field is required, so an optional
    // field may stay empty despite a minimum length. The later tests are independent: "12a" in a
    // numeric field of at most two characters gives both F003 and F004.
    void feldPrüfen(const KatalogFeld& f, const QString& wert, const QString& tag)
    {
        static const QRegularExpression ziffern(QStringLiteral("^\\d*$"));
        static const QRegularExpression datum(QStringLiteral("^\\d{8}$"));
        // A field stored at element 2 is reported as field 1, one at element 5 as field 4.
        const qint32 feld = f.position - 1; // fields count from 1 behind key and tag
        if (wert.isEmpty()) {
            if (f.muss)
                melden(tag,
                    position,
                    feld,
                    QStringLiteral("Pflichtfeld ") + f.anzeigename + QStringLiteral(" fehlt."),
                    "F001");
            return;
        }
        if (wert.size() < f.minLänge)
            melden(tag,
                position,
                feld,
                f.anzeigename + QStringLiteral(" ist kürzer als ") + QString::number(f.minLänge)
                    + QStringLiteral(" Zeichen."),
                "F002");
        // A maximum of 0 means no upper limit.
        if (f.maxLänge > 0 && wert.size() > f.maxLänge)
            melden(tag,
                position,
                feld,
                f.anzeigename + QStringLiteral(" ist länger als ") + QString::number(f.maxLänge)
                    + QStringLiteral(" Zeichen."),
                "F003");
        if (f.format == QLatin1String("n") && !ziffern.match(wert).hasMatch())
            melden(tag, position, feld, f.anzeigename + QStringLiteral(" darf nur Ziffern enthalten."), "F004");
        if (f.format == QLatin1String("d") && !datum.match(wert).hasMatch())
            melden(tag, position, feld, f.anzeigename + QStringLiteral(" ist kein Datum (JJJJMMTT)."), "F005");
    }

    // Walks one level of the array and calls itself for groups. The first element of each level is
    // skipped, as is anything below index 1.
    void gehen(const SafeArray& a)
    {
        for (qint32 i = std::max(a.lowerBound() + 1, 1); i <= a.upperBound(); ++i) {
            const Variant& e = a.at(i);
            if (!e.isArray() || e.asArray().lowerBound() != 0 || e.asArray().upperBound() < 0) {
                melden(QString(), ++position, 0, QStringLiteral("Kein Segment und keine Segmentgruppe."), "S000");
                continue;
            }
            const SafeArray s = e.asArray();
            // Text in element 0 is a structure key and makes the entry a segment; anything else
            // there makes it a group.
            if (!s.at(0).isString()) {
                gehen(s);
                continue;
            }
            ++position;
            const QString tag = s.upperBound() >= 1 ? intern::text(s.at(1)) : QString();
            const KatalogSegmentVariante* v = StrukturKatalog::instanz().variante(s.at(0).asString());
            if (!v) {
                melden(tag,
                    position,
                    0,
                    QStringLiteral("Unbekannte Segmentstruktur ") + s.at(0).asString() + QLatin1Char('.'),
                    "S001");
                continue;
            }
            // The remaining checks depend on the layout found by the key, so a wrong tag ends the
            // check of this segment. The row carries the message's tag, the text the catalogue's.
            if (tag != v->tag) {
                melden(tag,
                    position,
                    0,
                    QStringLiteral("Die Segmentstruktur ") + v->schlüssel + QStringLiteral(" hat die Kennung ") + v->tag
                        + QLatin1Char('.'),
                    "S002");
                continue;
            }
            // The lower bound is 0 here, so an upper bound of 5 means six elements, key and tag
            // included. Fewer than the layout has is accepted.
            if (s.upperBound() + 1 > v->elemente) {
                melden(tag,
                    position,
                    0,
                    QStringLiteral("Das Segment hat ") + QString::number(s.upperBound() + 1)
                        + QStringLiteral(" Elemente, vorgesehen sind ") + QString::number(v->elemente)
                        + QLatin1Char('.'),
                    "S003");
                continue;
            }
            // Fields behind the end of a short segment are checked as empty, so required ones
            // among them are still reported.
            for (const KatalogFeld& f : v->felder)
                feldPrüfen(f, f.position <= s.upperBound() ? intern::text(s.at(f.position)) : QString(), tag);
        }
    }
};

} // namespace

std::vector<Variant> nachrichtPrüfen(qint32 nachricht, const QString& variante, const Variant& segmente)
{
    Prüfung p {nachricht, {}};
    bool bekannt = false;
    for (const KatalogNachrichtenVariante& v : StrukturKatalog::instanz().nachrichtenVarianten())
        bekannt = bekannt || v.name == variante;
    // The header list of a pre-check names the variant by its number.
    bool zahl = false;
    // The number is tried only when no name matched and the whole text converts.
    if (const qint32 nummer = variante.toInt(&zahl); !bekannt && zahl)
        bekannt = StrukturKatalog::instanz().nachrichtenVariante(nummer) != nullptr;
    // Position 0 marks a finding about the message as a whole; the segments are checked even so.
    if (!bekannt)
        p.melden(QString(), 0, 0, QStringLiteral("Unbekannter Nachrichtentyp ") + variante + QLatin1Char('.'), "N001");
    if (segmente.isArray())
        p.gehen(segmente.asArray());
    else
        p.melden(QString(), 0, 0, QStringLiteral("Die Nachricht enthält keine Segmente."), "S000");
    return p.fehler;
}

} // namespace platform::server
