// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/rtf.h"

#include "platform/automation/byte_text.h"

#include <vector>

namespace platform::ui
{

// Converts between formatted text runs and RTF documents. Writing walks the runs and emits a
// format switch only where bold, italic or underline differs from what was last written; reading
// scans the document once, character by character, and keeps the current format on a stack of
// brace groups. The plain-text functions are thin wrappers that go through the same runs. Both
// directions share conventions that must change together: one space ends a control word, line ends
// travel as "\par", and one closing "\par" is added on writing and taken off on reading.
bool isRtf(const QString& text)
{
    return text.trimmed().startsWith(QStringLiteral("{\\rtf"));
}

QString runsToRtf(const std::vector<RtfRun>& runs)
{
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}"
                                 "\\viewkind4\\uc1\\pard\\f0\\fs17 ");
    // Starts with all switches off, the state a reader assumes too, so leading plain text needs no
    // switch.
    RtfRun format; // the format written so far
    for (const RtfRun& run : runs) {
        // Skipped before the switches are compared, so an empty bold run between two plain ones
        // writes neither "\b " nor "\b0 ".
        if (run.text.isEmpty())
            continue;
        // The space after each switch is its delimiter, which the reader swallows; a run that
        // itself begins with a space therefore keeps it.
        if (run.bold != format.bold)
            out += run.bold ? QStringLiteral("\\b ") : QStringLiteral("\\b0 ");
        if (run.italic != format.italic)
            out += run.italic ? QStringLiteral("\\i ") : QStringLiteral("\\i0 ");
        if (run.underline != format.underline)
            out += run.underline ? QStringLiteral("\\ul ") : QStringLiteral("\\ulnone ");
        format.bold = run.bold;
        format.italic = run.italic;
        format.underline = run.underline;
        // CR LF becomes a single LF first, so each line end yields one "\par"; a bare LF is
        // accepted as well and reads back as CR LF.
        QString normalized = run.text;
        normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QChar c : normalized) {
            const ushort u = c.unicode();
            if (c == QLatin1Char('\n'))
                out += QStringLiteral("\\par\r\n");
            else if (c == QLatin1Char('\t'))
                out += QStringLiteral("\\tab ");
            else if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
                out += QLatin1Char('\\') + c;
            else if (u < 128)
                out += c;
            else {
                bool ok = false;
                const QByteArray b = platform::automation::textToBytes(QString(c), &ok);
                if (ok && b.size() == 1)
                    out += QStringLiteral("\\'%1").arg(quint8(b.at(0)), 2, 16, QLatin1Char('0'));
                else
                    out += QStringLiteral("\\u%1?").arg(qint16(u));
            }
        }
    }
    // Written even for no runs at all; rtfToRuns takes this last mark off again, so the text does
    // not grow by a line on each round trip.
    out += QStringLiteral("\\par\r\n}");
    return out;
}

QString textToRtf(const QString& text)
{
    return runsToRtf({RtfRun {text}});
}

QString rtfToText(const QString& rtf)
{
    // Formats are ignored here; input that is no RTF document comes back unchanged, since it is
    // one run.
    QString text;
    for (const RtfRun& run : rtfToRuns(rtf))
        text += run.text;
    return text;
}

std::vector<RtfRun> rtfToRuns(const QString& rtf)
{
    // An empty string also ends here and gives one empty run, whereas an RTF document without text
    // gives no runs.
    if (!isRtf(rtf))
        return {RtfRun {rtf}};
    std::vector<RtfRun> out;
    // Settings that hold inside one brace group and fall back to the outer group's values at its
    // closing brace.
    struct Group
    {
        bool skip;
        int uc;
        bool bold;
        bool italic;
        bool underline;
    };
    std::vector<Group> groups {{false, 1, false, false, false}};
    int pendingSkip = 0;
    const qsizetype n = rtf.size();
    // Opens a new run only when text arrives in another format, so switches with no text between
    // them leave no empty run.
    auto append = [&](const QString& text) {
        const Group& g = groups.back();
        if (out.empty() || out.back().bold != g.bold || out.back().italic != g.italic
            || out.back().underline != g.underline)
            out.push_back(RtfRun {QString(), g.bold, g.italic, g.underline});
        out.back().text += text;
    };
    // Takes one document character. The substitute count is used up before the hidden state is
    // looked at, so it also runs down inside hidden groups.
    auto put = [&](QChar c) {
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        if (!groups.back().skip)
            append(QString(c));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('{')) {
            // The copy inherits the hidden state too, which keeps groups nested in a font table,
            // such as "{\f0 ...}", out of the text.
            groups.push_back(groups.back());
            // "{\*\dest ...}" and the document tables are not text.
            const QString ahead = rtf.mid(i + 1, 12);
            if (ahead.startsWith(QStringLiteral("\\*")) || ahead.startsWith(QStringLiteral("\\fonttbl"))
                || ahead.startsWith(QStringLiteral("\\colortbl")) || ahead.startsWith(QStringLiteral("\\stylesheet"))
                || ahead.startsWith(QStringLiteral("\\info")) || ahead.startsWith(QStringLiteral("\\pict")))
                groups.back().skip = true;
            continue;
        }
        if (c == QLatin1Char('}')) {
            // The base entry stays, so a surplus closing brace cannot empty the stack that
            // groups.back() relies on.
            if (groups.size() > 1)
                groups.pop_back();
            continue;
        }
        // Raw line breaks only lay out the document, as those written after "\par" do; real line
        // ends come from control words.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        if (c != QLatin1Char('\\')) {
            put(c);
            continue;
        }
        if (i + 1 >= n)
            break;
        const QChar next = rtf.at(i + 1);
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            put(next);
            ++i;
            continue;
        }
        if (next == QLatin1Char('\'')) {
            bool ok = false;
            const int byte = rtf.mid(i + 2, 2).toInt(&ok, 16);
            // Together with the loop's own step this passes the four characters of "\'e9".
            i += 3;
            if (ok) {
                const QString decoded = platform::automation::bytesToText(QByteArray(1, char(byte)));
                if (!decoded.isEmpty())
                    put(decoded.at(0));
            }
            continue;
        }
        if (!next.isLetter()) {
            ++i; // control symbols such as "\~" or "\-"
            if (next == QLatin1Char('~'))
                put(QLatin1Char(' '));
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && rtf.at(j).isLetter())
            ++j;
        const QString word = rtf.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < n && (rtf.at(k) == QLatin1Char('-') || rtf.at(k).isDigit()))
            ++k;
        while (k < n && rtf.at(k).isDigit())
            ++k;
        const QString param = rtf.mid(j, k - j);
        // Just one space belongs to the control word: in "\b  x" the second one is text.
        if (k < n && rtf.at(k) == QLatin1Char(' '))
            ++k;
        // The loop's increment then lands on k, the first character after the word.
        i = k - 1;
        // A toggle without parameter or with one other than 0 switches on.
        const bool on = param.isEmpty() || param.toInt() != 0;
        if (word == QLatin1String("par") || word == QLatin1String("line")) {
            if (!groups.back().skip)
                append(QStringLiteral("\r\n"));
        } else if (word == QLatin1String("b")) {
            groups.back().bold = on;
        } else if (word == QLatin1String("i")) {
            groups.back().italic = on;
        } else if (word == QLatin1String("ulnone")) {
            groups.back().underline = false;
        } else if (word == QLatin1String("ul") || word == QLatin1String("uld") || word == QLatin1String("uldb")
            || word == QLatin1String("ulw") || word == QLatin1String("uldash") || word == QLatin1String("ulth")) {
            groups.back().underline = on;
        } else if (word == QLatin1String("plain")) {
            groups.back().bold = groups.back().italic = groups.back().underline = false;
        } else if (word == QLatin1String("tab")) {
            put(QLatin1Char('\t'));
        } else if (word == QLatin1String("uc")) {
            groups.back().uc = param.toInt();
        } else if (word == QLatin1String("u")) {
            int code = param.toInt();
            // Undoes the signed form: -255 becomes 65281, U+FF01.
            if (code < 0)
                code += 65536;
            put(QChar(ushort(code)));
            pendingSkip = groups.back().uc;
        }
    }
    // The document's closing paragraph mark is no line of its own.
    if (!out.empty() && out.back().text.endsWith(QStringLiteral("\r\n"))) {
        // Only one mark goes: text ending in two "\par" keeps one line end. A run that held
        // nothing but the mark disappears.
        out.back().text.chop(2);
        if (out.back().text.isEmpty())
            out.pop_back();
    }
    return out;
}

} // namespace platform::ui
