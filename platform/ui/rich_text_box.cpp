// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/rich_text_box.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/ui/events.h"
#include "platform/ui/rtf.h"

#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

namespace platform::ui
{

RichTextBox::RichTextBox(QWidget* parent)
    : ControlBase<QTextEdit>(parent)
{
    // Pasted and dropped text comes in plain, while code can still set formats through cursors and
    // `mergeCurrentCharFormat`.
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // `Change` hangs on `textChanged` alone, which is why `setTextRTF` emits that signal by hand.
    connect(this, &QTextEdit::textChanged, this, [this] { runEvent([this] { Q_EMIT Change(); }); });
    installKeyBridge(this, this, this);
}

QString RichTextBox::Text() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void RichTextBox::setText(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Setting the text already shown raises no `Change` and leaves formats, cursor and undo steps
    // as they are.
    if (plain != toPlainText())
        setPlainText(plain);
}

QString RichTextBox::TextRTF() const
{
    // Bold, italic and underline go with the text, fragment by fragment.
    std::vector<RtfRun> runs;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // A line end goes with the line before it, as a paragraph mark ends that line's format.
        if (block != document()->begin()) {
            // The copy takes over the last run's format. When the first block is empty there is no
            // run to copy yet, so a default one carries the line end.
            RtfRun ende = runs.empty() ? RtfRun {} : runs.back();
            ende.text = QStringLiteral("\r\n");
            runs.push_back(ende);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
            runs.push_back(RtfRun {text, f.fontWeight() >= QFont::Bold, f.fontItalic(), f.fontUnderline()});
        }
    }
    return runsToRtf(runs);
}

void RichTextBox::setTextRTF(const QString& rtf)
{
    const std::vector<RtfRun> runs = rtfToRuns(rtf);
    // Both sides go through `rtfToRuns`, so RTF that is written differently but gives the same
    // runs counts as unchanged.
    if (runs == rtfToRuns(TextRTF()))
        return;
    {
        // One Change for the whole document, as for a text set in one piece.
        const QSignalBlocker stumm(this);
        clear();
        QTextCursor cursor(document());
        for (const RtfRun& run : runs) {
            QTextCharFormat f;
            f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(run.italic);
            f.setFontUnderline(run.underline);
            QString text = run.text;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // Each "\n" starts a new block here. Passing the format explicitly keeps a run from
            // taking on that of the run before it.
            cursor.insertText(text, f);
        }
    }
    // The blocker swallowed the signals of `clear` and of each insertion. Its scope must have
    // ended by here, or this one would be lost too.
    Q_EMIT textChanged();
}

// Room left under `m_maxLength`, counted as in `Text()`. The selection counts as free because the
// input replaces it; its paragraph separators are one character each but two in `Text()`, so they
// are added once more. With a limit of 10, "ab", CR LF, "cd" (6) and "b" to "c" selected (3 + 1),
// the room is 10 - (6 - 4) = 8. The result is negative when the text is already over the limit.
// Callers first check that a limit is set (above 0).
int RichTextBox::platzFürEingabe() const
{
    const QString ausgewählt = textCursor().selectedText();
    const int auswahl = int(ausgewählt.size() + ausgewählt.count(QChar::ParagraphSeparator));
    return m_maxLength - (int(Text().size()) - auswahl);
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    // Typed text and line ends go in only while the limit has room for them.
    const QString text = event->text();
    // A key handler may hand the line end on as its character alone.
    const bool zeilenende = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || text == QLatin1String("\r") || text == QLatin1String("\n");
    // Backspace, Delete and the arrow keys bring no printable text, so they still work when the
    // box is full.
    const bool eingabe = zeilenende || (!text.isEmpty() && text.at(0).isPrint());
    if (m_maxLength > 0 && eingabe && !isReadOnly() && !(event->modifiers() & Qt::ControlModifier)) {
        const int nötig = zeilenende ? 2 : int(text.size());
        if (nötig > platzFürEingabe()) {
            // Accepted, so that the refused key does not travel on to the parent widget.
            event->accept();
            return;
        }
    }
    ControlBase<QTextEdit>::keyPressEvent(event);
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (m_maxLength <= 0 || !source || !source->hasText()) {
        ControlBase<QTextEdit>::insertFromMimeData(source);
        return;
    }
    // A pasted or dropped text is cut where the limit ends; its line ends count as CR LF.
    QString text = source->text();
    // The pairs must go first: replacing lone CRs first would turn each CR LF into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int platz = platzFürEingabe();
    int n = 0;
    for (; n < text.size() && platz > 0; ++n) {
        const int länge = text.at(n) == QLatin1Char('\n') ? 2 : 1;
        // With room for 3, "ab\ncd" is cut to "ab": one place is left, and the line end needs two.
        if (länge > platz)
            break;
        platz -= länge;
    }
    // Inserting an empty string would still delete the selection, so nothing is done when nothing
    // fits.
    if (n > 0)
        textCursor().insertText(text.left(n));
}

// Qt counts a line end as one position, callers count it as two. In "ab\ncd" position 3, before
// "c", becomes 4.
int RichTextBox::toPlatformPos(int pos) const
{
    return pos + int(toPlainText().left(pos).count(QLatin1Char('\n')));
}

// The way back: 4 in "ab\r\ncd" becomes 3. A position between CR and LF (3) has no whole pair
// before it and also gives 3, the start of the next line.
int RichTextBox::fromPlatformPos(int pos) const
{
    const QString text = Text();
    pos = std::clamp(pos, 0, int(text.size()));
    return pos - int(text.left(pos).count(QStringLiteral("\r\n")));
}

int RichTextBox::SelStart() const
{
    return toPlatformPos(textCursor().selectionStart());
}

void RichTextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    // Moving without `KeepAnchor` drops the selection, so `SelStart` has to be set before
    // `SelLength`.
    cursor.setPosition(fromPlatformPos(std::max(0, start)));
    setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    // Both ends are converted before subtracting, so a line end inside the selection counts as
    // two.
    return toPlatformPos(c.selectionEnd()) - toPlatformPos(c.selectionStart());
}

void RichTextBox::setSelLength(int length)
{
    const int start = SelStart();
    QTextCursor cursor = textCursor();
    cursor.setPosition(fromPlatformPos(start));
    // The anchor stays at the start and the cursor moves to the end. A negative length selects
    // nothing, and an end past the text is clamped to it.
    cursor.setPosition(fromPlatformPos(start + std::max(0, length)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::SelText() const
{
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

void RichTextBox::setSelText(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // `textCursor()` gives a copy, but the insertion changes the shared document, so no
    // `setTextCursor` is needed. Without a selection the text goes in at the cursor.
    textCursor().insertText(plain);
}

bool RichTextBox::SelBold() const
{
    // One character's format, the one at the cursor, answers for the whole selection, even a mixed
    // one.
    return textCursor().charFormat().fontWeight() >= QFont::Bold;
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    // The widget's own cursor: with an empty selection the format applies to what is inserted next.
    mergeCurrentCharFormat(format);
}

OleColor RichTextBox::SelColor() const
{
    return fromQColor(textCursor().charFormat().foreground().color());
}

void RichTextBox::setSelColor(OleColor color)
{
    // Only the foreground is set in this format, so merging it leaves bold, italic and underline
    // alone.
    QTextCharFormat format;
    format.setForeground(toQColor(color));
    mergeCurrentCharFormat(format);
}

// The content, not the file name, decides whether the file is read as RTF or plain text. A file
// that cannot be opened throws before the box is touched.
void RichTextBox::LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::automation::AutomationError::runtime(53);
    const QString content = platform::automation::bytesToText(file.readAll());
    if (isRtf(content))
        setTextRTF(content);
    else
        setText(content);
}

} // namespace platform::ui
