// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing interchanges in EDIFACT syntax. The reader walks the text once: syntax
// marks (from UNA when the file starts with it), release characters, segments, and the envelope
// UNB … UNZ with its messages UNH … UNT, whose counts and references it checks. Line breaks
// between segments are skipped; inside a segment, a character the declared syntax level does
// not carry is a finding. Elements come out in the standard marks (see the header).
#include "platform/server/edifact/edifact.h"

#include <QStringDecoder>

#include <algorithm>
#include <string_view>
#include <utility>

namespace platform::server::edifact
{

namespace
{

/// The characters Windows-1252 decodes the bytes 0x80 … 0x9F to (the five it leaves unassigned
/// stand for themselves), as a text that carries bytes holds them.
constexpr std::u16string_view Cp1252Oben
    = u"\x20AC\x0081\x201A\x0192\x201E\x2026\x2020\x2021\x02C6\x2030\x0160\x2039\x0152\x008D\x017D\x008F"
      u"\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014\x02DC\x2122\x0161\x203A\x0153\x009D\x017E\x0178";

/// The byte a character of a text that carries bytes stands for; -1 for a character no byte
/// decodes to (the text holds characters, not bytes).
int byteDesZeichens(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    if (const size_t i = Cp1252Oben.find(c); i != std::u16string_view::npos)
        return 0x80 + int(i);
    return -1;
}

/// The bytes of a value, when every character stands for one; nullopt for a value that holds
/// characters already.
std::optional<QByteArray> bytesDesWerts(const QString& wert)
{
    QByteArray b;
    b.reserve(wert.size());
    for (QChar c : wert) {
        const int byte = byteDesZeichens(c.unicode());
        if (byte < 0)
            return std::nullopt;
        b.append(char(byte));
    }
    return b;
}

bool gültigeKennung(const QString& tag)
{
    if (tag.size() != 3)
        return false;
    for (QChar c : tag)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

bool utf8Ebene(const QString& ebene)
{
    return ebene == QLatin1String("UNOW") || ebene == QLatin1String("UNOY");
}

/// The syntax levels the reader takes: UNOA and UNOB (ASCII), UNOC (ISO 8859-1), UNOW and UNOY
/// (UTF-8). An interchange that declares another is refused.
bool bekannteEbene(const QString& ebene)
{
    return ebene == QLatin1String("UNOA") || ebene == QLatin1String("UNOB") || ebene == QLatin1String("UNOC")
        || utf8Ebene(ebene);
}

/// The highest character a syntax level carries.
char16_t obergrenze(const QString& ebene)
{
    if (ebene == QLatin1String("UNOA") || ebene == QLatin1String("UNOB"))
        return 0x7E;
    if (ebene == QLatin1String("UNOC"))
        return 0xFF;
    return 0xFFFF;
}

/// No control character, nothing above the level's highest character.
bool zeichenErlaubt(QChar c, char16_t grenze)
{
    const char16_t u = c.unicode();
    return u >= 0x20 && u != 0x7F && (u < 0x80 || u > 0x9F) && u <= grenze;
}

/// A character as a finding names it: control characters by name or code.
QString zeichenName(QChar c)
{
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return QStringLiteral("Zeilenumbruch");
    if (c == QLatin1Char('\t'))
        return QStringLiteral("Tabulator");
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
        return QStringLiteral("mit dem Code ")
            + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return QLatin1Char('"') + c + QLatin1Char('"');
}

class Leser
{
public:
    Leser(Übertragung& ü, const std::function<void(Nachricht&, int)>& jeNachricht)
        : m_ü(ü)
        , m_jeNachricht(jeNachricht)
    { }

    void lesen(const QString& text)
    {
        const QChar* p = text.constData();
        const qsizetype n = text.size();
        qsizetype i = 0;
        if (text.startsWith(QLatin1String("UNA"))) {
            if (n < 9) {
                melden(0,
                    QStringLiteral("UNA"),
                    1,
                    0,
                    QStringLiteral("Die Vorgabe der Trennzeichen (UNA) ist unvollständig."),
                    "E001");
                return;
            }
            m_komponente = p[3];
            m_daten = p[4];
            m_ü.zeichen.dezimal = p[5];
            m_frei = p[6] == QLatin1Char(' ') ? QChar() : p[6];
            m_ende = p[8];
            if (m_komponente == m_daten || m_komponente == m_ende || m_daten == m_ende
                || (!m_frei.isNull() && (m_frei == m_komponente || m_frei == m_daten || m_frei == m_ende))) {
                melden(0,
                    QStringLiteral("UNA"),
                    1,
                    0,
                    QStringLiteral("Die Trennzeichen in UNA sind nicht verschieden."),
                    "E002");
                return;
            }
            m_ü.zeichen.komponente = m_komponente;
            m_ü.zeichen.daten = m_daten;
            m_ü.zeichen.frei = m_frei;
            m_ü.zeichen.ende = m_ende;
            i = 9;
        }
        for (char16_t u = 0; u < 0x80; ++u)
            m_art[u] = u < 0x20 || u == 0x7F ? Art::Fremd : Art::Gewöhnlich;
        for (QChar c : {m_frei, m_komponente, m_daten, m_ende, QChar(QLatin1Char(':')), QChar(QLatin1Char('?'))})
            if (!c.isNull() && c.unicode() < 0x80)
                m_art[c.unicode()] = Art::Halt;
        bool leer = true;
        QString wert;
        while (i < n) {
            const QChar c = p[i++];
            if (c == m_frei && !m_frei.isNull()) {
                if (i >= n) {
                    m_offen.push_back({0,
                        {},
                        0,
                        m_element,
                        QStringLiteral("Die Datei endet mit einem Freigabezeichen."),
                        QStringLiteral("E003")});
                    break;
                }
                const QChar f = p[i++];
                if (f != m_komponente && f != m_daten && f != m_ende && f != m_frei)
                    m_offen.push_back({0,
                        {},
                        0,
                        m_element,
                        QStringLiteral("Ungültiges Freigabezeichen vor \"") + f + QStringLiteral("\"."),
                        QStringLiteral("E004")});
                zeichenPrüfen(f);
                datenZeichen(wert, f);
                leer = false;
            } else if (c == m_komponente) {
                wert += QLatin1Char(':');
                leer = false;
            } else if (c == m_daten) {
                elementFertig(wert);
                leer = false;
            } else if (c == m_ende) {
                if (leer) {
                    // Two segment ends in a row are one finding, and no segment.
                    m_ü.befunde.push_back({m_zustand == Zustand::InNachricht ? m_ü.anzahl : 0,
                        {},
                        m_zustand == Zustand::InNachricht ? int(m_aktuell.segmente.size()) : m_dateiSegment,
                        0,
                        QStringLiteral("Leeres Segment: zwei Segmentenden folgen unmittelbar aufeinander."),
                        QStringLiteral("E019")});
                    continue;
                }
                elementFertig(wert);
                segmentFertig();
                leer = true;
            } else if (leer && (c == QLatin1Char('\r') || c == QLatin1Char('\n'))) {
                continue;
            } else if (c == QLatin1Char(':') || c == QLatin1Char('?')) {
                // Not a mark of this file: data, released in the element text.
                datenZeichen(wert, c);
                leer = false;
            } else {
                // The run of ordinary characters up to the next syntax mark, at once; the
                // characters of ASCII by the table, the others one by one.
                qsizetype j = i - 1;
                while (j < n) {
                    const char16_t u = p[j].unicode();
                    if (u < 0x80) {
                        if (m_art[u] == Art::Halt)
                            break;
                        if (m_art[u] == Art::Fremd)
                            zeichenPrüfen(p[j]);
                    } else if (p[j] == m_frei || p[j] == m_komponente || p[j] == m_daten || p[j] == m_ende) {
                        break;
                    } else if (!m_utf8) {
                        // In a UTF-8 level these are bytes: checked once the value is decoded.
                        zeichenPrüfen(p[j]);
                    }
                    ++j;
                }
                wert.append(p + i - 1, j - i + 1);
                i = j;
                leer = false;
            }
        }
        if (!leer || !m_offen.empty()) {
            elementFertig(wert);
            m_offen.push_back({0,
                {},
                0,
                0,
                QStringLiteral("Das letzte Segment ist nicht abgeschlossen, die Datei ist unvollständig."),
                QStringLiteral("E005")});
            segmentFertig();
        }
        if (m_zustand == Zustand::InNachricht) {
            melden(m_ü.anzahl, QString(), 0, 0, QStringLiteral("Die Nachricht endet ohne UNT."), "E006");
            abgeben();
        }
        if (m_zustand != Zustand::NachUnz)
            melden(0,
                QStringLiteral("UNZ"),
                0,
                0,
                QStringLiteral("Die Datei endet ohne UNZ, sie ist unvollständig."),
                "E007");
    }

private:
    enum class Zustand { VorUnb, ZwischenNachrichten, InNachricht, NachUnz };
    /// What an ASCII character is in a run of ordinary characters.
    enum class Art : quint8 { Gewöhnlich, Halt, Fremd };

    /// A data character in the element text: ":" and "?" released.
    static void datenZeichen(QString& wert, QChar c)
    {
        if (c == QLatin1Char(':') || c == QLatin1Char('?'))
            wert += QLatin1Char('?');
        wert += c;
    }

    /// The first character of a segment that the level does not carry becomes its finding.
    /// Line breaks, tabs and characters outside the level are findings, never values.
    void zeichenPrüfen(QChar c)
    {
        if (!m_zeichenOk || zeichenErlaubt(c, m_grenze))
            return;
        m_zeichenOk = false;
        m_offen.push_back({0,
            {},
            0,
            m_element,
            QStringLiteral("Das Zeichen ") + zeichenName(c) + QStringLiteral(" ist im Zeichensatz ")
                + (m_ebene.isEmpty() ? QStringLiteral("der Datei") : m_ebene) + QStringLiteral(" nicht zulässig."),
            QStringLiteral("E018")});
    }

    /// A value of a UTF-8 level, read as bytes, becomes its characters; bytes that are no UTF-8
    /// are a finding of the segment. A value that holds characters already stays.
    void utf8Lesen(QString& wert)
    {
        const bool nurAscii = std::all_of(wert.cbegin(), wert.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (nurAscii)
            return;
        const std::optional<QByteArray> bytes = bytesDesWerts(wert);
        if (!bytes)
            return;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(*bytes);
        if (utf8.hasError()) {
            if (m_zeichenOk)
                m_offen.push_back({0,
                    {},
                    0,
                    m_element,
                    QStringLiteral("Der Wert ist kein gültiger UTF-8-Text, wie ihn der Zeichensatz ") + m_ebene
                        + QStringLiteral(" verlangt."),
                    QStringLiteral("E022")});
            m_zeichenOk = false;
            return;
        }
        for (QChar c : std::as_const(text))
            zeichenPrüfen(c);
        wert = std::move(text);
    }

    void melden(int nachricht, const QString& tag, int segment, int feld, const QString& text, const char* code)
    {
        m_ü.befunde.push_back({nachricht, tag, segment, feld, text, QString::fromLatin1(code)});
    }

    void elementFertig(QString& wert)
    {
        if (m_utf8)
            utf8Lesen(wert);
        if (m_element == 0)
            m_segment.tag = wert;
        else
            m_segment.elemente << wert;
        wert.clear();
        ++m_element;
    }

    void segmentFertig()
    {
        ++m_dateiSegment;
        Segment s = std::move(m_segment);
        m_segment = {};
        m_element = 0;
        m_zeichenOk = true;
        int nachricht = 0;
        int position = m_dateiSegment;
        const bool kennungGut = gültigeKennung(s.tag);
        const QString tag = s.tag;
        bool fertig = false;
        switch (m_zustand) {
        case Zustand::VorUnb:
            if (tag == QLatin1String("UNB")) {
                m_ebene = syntaxEbene(s);
                m_grenze = obergrenze(m_ebene);
                m_utf8 = utf8Ebene(m_ebene);
                // A level not known here cannot be checked: its characters might be anything.
                if (!m_ebene.isEmpty() && !bekannteEbene(m_ebene))
                    melden(0,
                        tag,
                        position,
                        1,
                        QStringLiteral("Die Syntaxkennung \"") + m_ebene
                            + QStringLiteral("\" ist nicht bekannt; gelesen werden UNOA, UNOB, UNOC, UNOW und UNOY."),
                        "E021");
                m_ü.unb = std::move(s);
                m_zustand = Zustand::ZwischenNachrichten;
                break;
            }
            melden(0, tag, position, 0, QStringLiteral("Die Datei beginnt nicht mit UNB."), "E010");
            m_zustand = Zustand::ZwischenNachrichten;
            if (tag == QLatin1String("UNH"))
                std::tie(nachricht, position) = nachrichtBeginnen(std::move(s));
            break;
        case Zustand::ZwischenNachrichten:
            if (tag == QLatin1String("UNH"))
                std::tie(nachricht, position) = nachrichtBeginnen(std::move(s));
            else if (tag == QLatin1String("UNZ"))
                unzPrüfen(s, position);
            else
                melden(0, tag, position, 0, QStringLiteral("Das Segment steht außerhalb einer Nachricht."), "E011");
            break;
        case Zustand::InNachricht: {
            Nachricht& aktuell = m_aktuell;
            if (tag == QLatin1String("UNH")) {
                melden(m_ü.anzahl, QString(), 0, 0, QStringLiteral("Die Nachricht endet ohne UNT."), "E006");
                std::tie(nachricht, position) = nachrichtBeginnen(std::move(s));
                break;
            }
            if (tag == QLatin1String("UNZ")) {
                melden(m_ü.anzahl, QString(), 0, 0, QStringLiteral("Die Nachricht endet ohne UNT."), "E006");
                abgeben();
                unzPrüfen(s, position);
                break;
            }
            nachricht = m_ü.anzahl;
            if (tag == QLatin1String("UNB")) {
                melden(nachricht,
                    tag,
                    int(aktuell.segmente.size()) + 1,
                    0,
                    QStringLiteral("Ein zweites UNB steht in der Nachricht."),
                    "E012");
                position = int(aktuell.segmente.size()) + 1;
                break;
            }
            aktuell.segmente.push_back(std::move(s));
            position = int(aktuell.segmente.size());
            if (tag == QLatin1String("UNT")) {
                untPrüfen(aktuell, nachricht);
                m_zustand = Zustand::ZwischenNachrichten;
                fertig = true;
            }
            break;
        }
        case Zustand::NachUnz:
            melden(0, tag, position, 0, QStringLiteral("Das Segment steht hinter UNZ."), "E013");
            break;
        }
        if (!kennungGut)
            melden(nachricht,
                tag,
                position,
                0,
                QStringLiteral("Ungültige Segmentkennung \"") + tag + QStringLiteral("\"."),
                "E008");
        for (Befund& b : m_offen) {
            b.nachricht = nachricht;
            b.tag = tag;
            b.segment = position;
            m_ü.befunde.push_back(std::move(b));
        }
        m_offen.clear();
        // A message goes to the caller once every finding of it is known.
        if (fertig)
            abgeben();
    }

    std::pair<int, int> nachrichtBeginnen(Segment s)
    {
        if (m_zustand == Zustand::InNachricht)
            abgeben();
        ++m_ü.anzahl;
        m_aktuell.segmente.push_back(std::move(s));
        m_zustand = Zustand::InNachricht;
        return {m_ü.anzahl, 1};
    }

    void abgeben()
    {
        if (m_aktuell.segmente.empty())
            return;
        m_jeNachricht(m_aktuell, m_ü.anzahl);
        m_aktuell.segmente.clear();
    }

    void untPrüfen(const Nachricht& n, int nachricht)
    {
        const Segment& unt = n.segmente.back();
        const int position = int(n.segmente.size());
        bool ok = false;
        const int anzahl = unt.elemente.isEmpty() ? -1 : unt.elemente[0].toInt(&ok);
        if (!ok || anzahl != position)
            melden(nachricht,
                QStringLiteral("UNT"),
                position,
                1,
                QStringLiteral("UNT nennt ") + (unt.elemente.isEmpty() ? QString() : unt.elemente[0])
                    + QStringLiteral(" Segmente, die Nachricht hat ") + QString::number(position) + QLatin1Char('.'),
                "E016");
        const QString referenz = n.segmente.front().elemente.value(0);
        if (unt.elemente.value(1) != referenz)
            melden(nachricht,
                QStringLiteral("UNT"),
                position,
                2,
                QStringLiteral("Die Nachrichtenreferenz im UNT weicht von der im UNH (") + referenz
                    + QStringLiteral(") ab."),
                "E017");
    }

    void unzPrüfen(const Segment& unz, int position)
    {
        m_zustand = Zustand::NachUnz;
        m_ü.unz = unz;
        bool ok = false;
        const int anzahl = unz.elemente.isEmpty() ? -1 : unz.elemente[0].toInt(&ok);
        if (!ok || anzahl != m_ü.anzahl)
            melden(0,
                QStringLiteral("UNZ"),
                position,
                1,
                QStringLiteral("UNZ nennt ") + unz.elemente.value(0) + QStringLiteral(" Nachrichten, die Datei hat ")
                    + QString::number(m_ü.anzahl) + QLatin1Char('.'),
                "E014");
        if (unz.elemente.value(1) != m_ü.unb.elemente.value(4))
            melden(0,
                QStringLiteral("UNZ"),
                position,
                2,
                QStringLiteral("Die Datenaustauschreferenz im UNZ weicht von der im UNB ab."),
                "E015");
    }

    Übertragung& m_ü;
    const std::function<void(Nachricht&, int)>& m_jeNachricht;
    Nachricht m_aktuell; ///< the message being read
    QChar m_komponente = QLatin1Char(':');
    QChar m_daten = QLatin1Char('+');
    QChar m_frei = QLatin1Char('?');
    QChar m_ende = QLatin1Char('\'');
    Zustand m_zustand = Zustand::VorUnb;
    Segment m_segment;
    int m_element = 0;
    int m_dateiSegment = 0;
    QString m_ebene; ///< the syntax level, once UNB is read
    char16_t m_grenze = 0xFFFF; ///< the highest character it carries
    bool m_utf8 = false; ///< the level is UTF-8: the values' bytes are decoded
    Art m_art[0x80] {}; ///< the ASCII characters: syntax marks, ordinary ones, control characters
    bool m_zeichenOk = true; ///< no character of the segment being read is refused yet
    std::vector<Befund> m_offen; ///< findings of the segment being read
};

} // namespace

Übertragung lesen(const QString& text)
{
    Übertragung ü;
    lesen(text, ü, [&ü](Nachricht& n, int) { ü.nachrichten.push_back(std::move(n)); });
    return ü;
}

void lesen(const QString& text, Übertragung& ü, const std::function<void(Nachricht&, int)>& jeNachricht)
{
    Leser(ü, jeNachricht).lesen(text);
}

Zeichen Zeichen::ausUna(const QString& una)
{
    Zeichen z;
    if (una.size() >= 9 && una.startsWith(QLatin1String("UNA"))) {
        z.komponente = una[3];
        z.daten = una[4];
        z.dezimal = una[5];
        z.frei = una[6] == QLatin1Char(' ') ? QChar() : una[6];
        z.ende = una[8];
    }
    return z;
}

QString Zeichen::una() const
{
    return QStringLiteral("UNA") + komponente + daten + dezimal + (frei.isNull() ? QLatin1Char(' ') : frei)
        + QLatin1Char(' ') + ende;
}

QString vorgabe(const Zeichen& z)
{
    const Zeichen standard;
    return z.komponente == standard.komponente && z.daten == standard.daten && z.dezimal == standard.dezimal
            && z.frei == standard.frei && z.ende == standard.ende
        ? QString()
        : z.una();
}

QString syntaxEbene(const Segment& unb)
{
    const QStringList k = komponenten(unb.elemente.value(0));
    return k.value(0).trimmed().toUpper();
}

bool zeichenErlaubt(QChar c, const QString& ebene)
{
    return zeichenErlaubt(c, obergrenze(ebene));
}

QStringList komponenten(const QString& element)
{
    if (!element.contains(QLatin1Char(':')) && !element.contains(QLatin1Char('?')))
        return {element};
    QStringList k;
    QString teil;
    for (qsizetype i = 0; i < element.size(); ++i) {
        const QChar c = element[i];
        // A "?" before anything but ":" and "?" is data: texts stored before colons were kept
        // released hold a bare "?".
        if (c == QLatin1Char('?') && i + 1 < element.size()
            && (element[i + 1] == QLatin1Char(':') || element[i + 1] == QLatin1Char('?')))
            teil += element[++i];
        else if (c == QLatin1Char(':'))
            k << std::exchange(teil, QString());
        else
            teil += c;
    }
    k << teil;
    return k;
}

QString element(const QStringList& komponenten)
{
    QString t;
    for (qsizetype i = 0; i < komponenten.size(); ++i) {
        if (i > 0)
            t += QLatin1Char(':');
        for (QChar c : komponenten[i]) {
            if (c == QLatin1Char(':') || c == QLatin1Char('?'))
                t += QLatin1Char('?');
            t += c;
        }
    }
    return t;
}

std::optional<Fehlstelle> prüfen(const Segment& segment, const QString& ebene)
{
    const char16_t grenze = obergrenze(ebene);
    for (qsizetype e = 0; e < segment.elemente.size(); ++e)
        for (QChar c : segment.elemente[e])
            if (!zeichenErlaubt(c, grenze))
                return Fehlstelle {int(e + 1), c};
    return std::nullopt;
}

QString fehlstellenText(const QString& nachricht, const Segment& segment, const Fehlstelle& f, const QString& ebene)
{
    return QStringLiteral("Die Nachricht ") + nachricht + QStringLiteral(" kann nicht geschrieben werden: Das Feld ")
        + QString::number(f.feld) + QStringLiteral(" des Segments ") + segment.tag
        + QStringLiteral(" enthält das Zeichen ") + zeichenName(f.zeichen) + QStringLiteral(", das der Zeichensatz ")
        + ebene + QStringLiteral(" nicht kennt.");
}

void schreiben(QString& ziel, const Segment& segment, const Zeichen& z, bool zeilenumbruch)
{
    // The component separator (and every mark of the given UNA) is released as well.
    const auto freigeben = [&](QChar c) {
        if (!z.frei.isNull() && (c == z.komponente || c == z.daten || c == z.ende || c == z.frei))
            ziel += z.frei;
        ziel += c;
    };
    for (QChar c : segment.tag)
        freigeben(c);
    for (const QString& e : segment.elemente) {
        ziel += z.daten;
        const QStringList k = komponenten(e);
        for (qsizetype i = 0; i < k.size(); ++i) {
            if (i > 0)
                ziel += z.komponente;
            for (QChar c : k[i])
                freigeben(c);
        }
    }
    ziel += z.ende;
    if (zeilenumbruch)
        ziel += QStringLiteral("\r\n");
}

} // namespace platform::server::edifact
