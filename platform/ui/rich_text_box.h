// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QTextEdit>

#include <algorithm>

namespace platform::ui
{

/// Rich text box: `Text` (CR LF lines) and `TextRTF` in and out (see rtf.h for how far RTF is
/// read), `Locked`, `MaxLength`, `SelStart`/`SelLength`/`SelText`, `SelBold`, `SelColor`,
/// `LoadFile`. Change fires whenever the text changes, also by code.
class TESSARO_UI_EXPORT RichTextBox : public ControlBase<QTextEdit>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)

public:
    explicit RichTextBox(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(RichTextBox)

    QString Text() const;
    void setText(const QString& text);
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }
    /// The most characters the user may type or paste, a line end counting as CR LF (0: no
    /// limit). A text set by code is taken whole.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = std::max(0, length); }
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);
    bool SelBold() const;
    void setSelBold(bool on);
    OleColor SelColor() const;
    void setSelColor(OleColor color);
    /// Loads a file: RTF when it starts an RTF document, else Windows-1252 text; error 53 when missing.
    void LoadFile(const QString& path);

Q_SIGNALS:
    void Change();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override { Q_EMIT KeyDown(keyCode, shift); }
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }

    /// A pasted or dropped text, cut where the limit ends.
    void insertFromMimeData(const QMimeData* source) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// How many characters the limit leaves for an input that replaces the selection.
    int platzFürEingabe() const;
    int m_maxLength = 0;
    int toPlatformPos(int pos) const;
    int fromPlatformPos(int pos) const;
};

} // namespace platform::ui
