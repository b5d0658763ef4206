// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/rich_text_box.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/ui/events.h"
#include "platform/ui/rtf.h"

#include <QFile>
#include <QTextCursor>

namespace platform::ui
{

RichTextBox::RichTextBox(QWidget* parent)
    : ControlBase<QTextEdit>(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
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
    if (plain != toPlainText())
        setPlainText(plain);
}

QString RichTextBox::TextRTF() const
{
    return textToRtf(Text());
}

void RichTextBox::setTextRTF(const QString& rtf)
{
    setText(rtfToText(rtf));
}

int RichTextBox::toPlatformPos(int pos) const
{
    return pos + int(toPlainText().left(pos).count(QLatin1Char('\n')));
}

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
    cursor.setPosition(fromPlatformPos(std::max(0, start)));
    setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return toPlatformPos(c.selectionEnd()) - toPlatformPos(c.selectionStart());
}

void RichTextBox::setSelLength(int length)
{
    const int start = SelStart();
    QTextCursor cursor = textCursor();
    cursor.setPosition(fromPlatformPos(start));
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
    textCursor().insertText(plain);
}

bool RichTextBox::SelBold() const
{
    return textCursor().charFormat().fontWeight() >= QFont::Bold;
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    textCursor().mergeCharFormat(format);
}

OleColor RichTextBox::SelColor() const
{
    return fromQColor(textCursor().charFormat().foreground().color());
}

void RichTextBox::setSelColor(OleColor color)
{
    QTextCharFormat format;
    format.setForeground(toQColor(color));
    textCursor().mergeCharFormat(format);
}

void RichTextBox::LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::automation::AutomationError::runtime(53);
    const QString content = platform::automation::bytesToText(file.readAll());
    setText(isRtf(content) ? rtfToText(content) : content);
}

} // namespace platform::ui
