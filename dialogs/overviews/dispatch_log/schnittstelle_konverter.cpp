// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in procedure converter: interface text lines per message into a text file.
#include "dialogs/overviews/dispatch_log/schnittstelle_konverter.h"

#include "framework/base/datei_ausgabe.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/edifact/edifact.h"

#include <QFile>

#include <optional>
#include <vector>

namespace versand
{

using platform::automation::AutomationError;
using platform::automation::Variant;

namespace
{

namespace edifact = platform::server::edifact;

QString feldText(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing() || v.isArray())
        return {};
    return platform::automation::toText(v);
}

/// A segment (or a group, whose members follow one another) as segments: the tag from element
/// 1, its values from element 2 on as element texts, trailing empty ones left out.
void segmenteSammeln(const Variant& s, std::vector<edifact::Segment>& segmente)
{
    if (!s.isArray())
        return;
    const platform::automation::SafeArray& a = s.asArray();
    const Variant kopf = a.lowerBound() <= 0 && a.upperBound() >= 0 ? a.at(0) : Variant();
    // A group holds Null or Empty in element 0 and its members from element 1.
    if (kopf.isNull() || kopf.isEmpty()) {
        for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
            segmenteSammeln(a.at(i), segmente);
        return;
    }
    edifact::Segment segment {a.upperBound() >= 1 ? feldText(a.at(1)) : QString(), {}};
    for (qint32 i = std::max(2, a.lowerBound()); i <= a.upperBound(); ++i)
        segment.elemente << feldText(a.at(i));
    while (!segment.elemente.isEmpty() && segment.elemente.last().isEmpty())
        segment.elemente.removeLast();
    segmente.push_back(std::move(segment));
}

/// The envelope header (number, "UNH", reference, message type, version, release, agency) as
/// its segment: the message identifier is one element of four components.
std::optional<edifact::Segment> nachrichtenKopf(const Variant& kopf)
{
    std::vector<edifact::Segment> s;
    segmenteSammeln(kopf, s);
    if (s.empty())
        return std::nullopt;
    QStringList kennung = s.front().elemente.mid(1);
    while (kennung.size() > 1 && kennung.last().isEmpty())
        kennung.removeLast();
    return edifact::Segment {s.front().tag, {s.front().elemente.value(0), edifact::element(kennung)}};
}

/// The lines of one message: its envelope header, segments and trailer, the trailer with the
/// number of segments from the header to it.
void nachrichtZeilen(const AusgabeNachricht& n, QString& ziel)
{
    std::vector<edifact::Segment> segmente;
    QString name = QStringLiteral("der Variante ") + QString::number(n.variante);
    if (const std::optional<edifact::Segment> kopf = nachrichtenKopf(n.kopf)) {
        segmente.push_back(*kopf);
        name = kopf->elemente.value(0);
    }
    segmenteSammeln(n.segmente, segmente);
    const size_t ohneEnde = segmente.size();
    segmenteSammeln(n.ende, segmente);
    if (segmente.size() > ohneEnde) {
        // The trailer counts the segments written, from the header to itself.
        QStringList& unt = segmente.back().elemente;
        while (unt.size() < 2)
            unt << QString();
        unt[0] = QString::number(segmente.size());
    }
    for (const edifact::Segment& s : segmente)
        if (const std::optional<edifact::Fehlstelle> f = edifact::prüfen(s, QStringLiteral("UNOC")))
            throw AutomationError(
                -90000, edifact::fehlstellenText(name, s, *f, QStringLiteral("UNOC")), TextKonverterName);
    for (const edifact::Segment& s : segmente)
        edifact::schreiben(ziel, s);
}

class TextKonverter final : public Konverter
{
public:
    void VerfahrenLaden(const QString& pfad) override
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            throw AutomationError(-90000,
                QStringLiteral("Die Verfahrensdatei ") + pfad + QStringLiteral(" kann nicht gelesen werden."),
                TextKonverterName);
        m_verfahren = QString::fromUtf8(f.readLine()).trimmed();
    }
    void Schreiben(const QList<AusgabeNachricht>& nachrichten, const QString& ausgabe) override
    {
        ++m_aufrufe;
        // Every segment goes through the one writer (release characters, the trailer's segment
        // count); a value UNOC cannot carry stops the output before anything is written.
        QString text;
        for (const AusgabeNachricht& n : nachrichten) {
            text += QStringLiteral("----- ") + m_verfahren + QStringLiteral(" Variante:") + QString::number(n.variante)
                + QStringLiteral("\r\n");
            nachrichtZeilen(n, text);
        }
        QString fehler;
        if (!framework::base::DateiAusgabe::DateiAnhängen(ausgabe, text.toUtf8(), &fehler))
            throw AutomationError(-90000, fehler, TextKonverterName);
    }

private:
    QString m_verfahren;
};

} // namespace

std::unique_ptr<Konverter> KonverterErzeugen(const QString& klassenName)
{
    if (klassenName.trimmed().compare(TextKonverterName, Qt::CaseInsensitive) == 0)
        return std::make_unique<TextKonverter>();
    return nullptr;
}

QStringList EingebauteKonverter()
{
    return {TextKonverterName};
}

} // namespace versand
