// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace platform::ui
{

/// Text box, single- or multi-line (`MultiLine`, set in the form file).
///
/// `Text` of a multi-line box uses CR LF between lines, as the programs split and join it, and
/// `SelStart`/`SelLength` count a line end as two characters. `Locked` keeps the text from
/// being edited but not from being selected or copied; `MaxLength` (0 = no limit) holds what is
/// typed, a longer text set by code is kept whole; `PasswordChar` hides the text. Change fires whenever the text
/// changes, also when code sets `Text`. A text set by code shows from its start (caret at 0),
/// except where a handler of the user's own input into the box sets it. Key events come in the platform's order and
/// codes (KeyDown, KeyPress, KeyUp; a KeyAscii set to 0 swallows the character).
class TextBoxZeilenAbgleich;

class TESSARO_UI_EXPORT TextBox : public ControlBase<QWidget>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE setMultiLine)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE setPasswordChar)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int ScrollBars READ ScrollBars WRITE setScrollBars)

public:
    explicit TextBox(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TextBox)

    QString Text() const;
    void setText(const QString& text);
    bool MultiLine() const { return m_multiLine; }
    void setMultiLine(bool on);
    bool Locked() const { return m_locked; }
    void setLocked(bool on);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    QString PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString& c);
    /// 0 left, 1 right, 2 centred.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    /// 0 none, 1 horizontal, 2 vertical, 3 both (multi-line boxes).
    int ScrollBars() const { return m_scrollBars; }
    void setScrollBars(int bars);

    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    /// Replaces the selection (or inserts at the cursor) and puts the cursor after the text.
    void setSelText(const QString& text);

    /// The inner editor (a QLineEdit or a QPlainTextEdit), for tests that type into it; built
    /// here if the box has not been shown or focused yet, and holding the box's text.
    QWidget* editor() const;
    /// The inner editor if it has been built, else nullptr: the widget that shows the box's
    /// colours once there is one.
    QWidget* gebauterEditor() const;

Q_SIGNALS:
    void Change();
    void Click();
    void DblClick();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override;
    void raiseKeyPress(int& keyAscii) override;
    void raiseKeyUp(int& keyCode, int shift) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TextBoxZeilenAbgleich;

    /// The setting that changed, or all of them for a new editor.
    enum class Einstellung { Alle, Locked, MaxLength, PasswordChar, Alignment, ScrollBars };

    /// Builds the editor; a focus the box holds goes on to it for `grund`.
    void buildEditor(Qt::FocusReason grund = Qt::OtherFocusReason);
    /// Whether the box, shown without its editor yet, draws itself as its line edit would: a
    /// single line without password character, left to right, in a style without style sheet,
    /// where line edits have no font or palette of their own and no assistive technology
    /// reads the form.
    bool zeichnetSelbst() const;
    /// After a change to a shown box without editor: it draws itself again, or builds its
    /// editor where it cannot.
    void ohneEditorNachziehen();
    /// Hands a mouse or drag event that reached the box itself on to its line edit, which
    /// covers the box: the event was aimed at the box before the line edit was built.
    bool anZeileWeitergeben(QEvent* event);
    /// The size hint and minimum size hint of the line edit the box would build (first:
    /// second), without building it, where that is known; else false.
    bool zeilenMaße(QSize& hinweis, QSize& mindestens) const;
    void applySettings(Einstellung welche);
    void onTextChanged();
    /// Gives the line edit the text set by code while it waited (see `m_zeilenText`).
    void zeileAbgleichen();
    /// Whether the line edit may take a text set by code later: it is not focused and no
    /// handler of the user's input into the box runs.
    bool zeileDarfWarten() const;
    /// The longest text the line edit takes now: the limit, or the longer text it holds.
    int längenGrenze() const;
    /// Positions in the CR LF text ↔ positions in the editor's text (LF only).
    int toPlatformPos(int pos) const;
    int fromPlatformPos(int pos) const;

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_plain = nullptr;
    bool m_multiLine = false;
    bool m_locked = false;
    int m_maxLength = 0;
    QString m_passwordChar;
    QChar m_kennwortStilZeichen;
    int m_alignment = 0;
    int m_scrollBars = 0;
    QString m_lastText;
    /// The text of a box whose line edit is not built yet.
    QString m_text;
    /// The text set by code that the line edit of a box without focus takes before it next
    /// handles an event that needs it (a paint, a key, a click, the focus) or when the event
    /// loop runs next, whichever comes first: laying out a line edit's text is most of a set
    /// text's cost, and a form that fills or pages many boxes at once lays each out once.
    QString m_zeilenText;
    bool m_zeileWartet = false;
    bool m_cutting = false;
    /// Set while an event goes on to the line edit (`anZeileWeitergeben`).
    bool m_weiterleitend = false;
    /// Set while the line edit takes a text given by code (`setText`).
    bool m_codeSetzt = false;
    /// Depth of the handlers running on the user's own input into this box (its keys, and
    /// Change after typing): a text they set leaves the caret where the line edit puts it.
    int m_nutzerEingabe = 0;
};

} // namespace platform::ui
