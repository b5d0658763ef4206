// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ui/text_box.h"

#include "platform/ui/events.h"
#include "platform/ui/fenster_rahmen.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace platform::ui
{

namespace
{

QString toCrLf(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return result;
}

QString fromCrLf(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

/// Whether `mehrzeiligerText` answers `text` itself: each line end is CR LF, and no character
/// is one the editor's document changes.
bool schonMehrzeilig(const QString& text)
{
    const QChar* z = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        switch (z[i].unicode()) {
        case u'\r':
            if (i + 1 == n || z[i + 1] != QLatin1Char('\n'))
                return false;
            ++i;
            break;
        case u'\n':
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0:
        case 0xfdd1:
        case QChar::Nbsp:
            return false;
        default:
            break;
        }
    }
    return true;
}

/// The text a multi-line editor answers (CR LF between lines) after it was given `text`: its
/// document keeps paragraphs and turns line and paragraph separators into line ends and a
/// no-break space into a space.
QString mehrzeiligerText(const QString& text)
{
    // Mostly the text comes as the editor would answer it (a program's own CR LF lines): then it
    // is taken as it is, without the three copies the conversion makes.
    if (!text.isEmpty() && schonMehrzeilig(text))
        return text;
    QString result = fromCrLf(text);
    for (QChar& c : result) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0: // the document's frame marks
        case 0xfdd1:
            c = QLatin1Char('\n');
            break;
        case QChar::Nbsp:
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return toCrLf(result);
}

/// A multi-line text (CR LF) cut to `grenze` characters (0: no limit) as onTextChanged cuts a
/// multi-line editor's text: never between CR and LF.
QString mehrzeiligGekürzt(const QString& text, int grenze)
{
    if (grenze <= 0 || text.size() <= grenze)
        return text;
    QString cut = text.left(grenze);
    if (cut.endsWith(QLatin1Char('\r')))
        cut.chop(1);
    return cut;
}

/// The limit a line edit holds a text of `länge` characters under, for a box limit of `grenze`
/// (0: none): a text set by code that is longer than the box's limit is kept whole, so the limit
/// grows to it, and typing never makes the text longer than the limit or than it already is.
int zeilenGrenze(int grenze, qsizetype länge)
{
    // A line edit holds 32767 characters at most.
    return grenze > 0 ? int(std::min<qsizetype>(std::max<qsizetype>(grenze, länge), 32767)) : 32767;
}

void zeilenGrenzeSetzen(QLineEdit* zeile, int grenze)
{
    if (zeile->maxLength() != grenze)
        zeile->setMaxLength(grenze);
}

/// Counts a handler of the user's input for as long as it runs, also when it throws.
class NutzerEingabe
{
public:
    explicit NutzerEingabe(int& tiefe, bool zählt = true)
        : m_tiefe(tiefe)
        , m_zählt(zählt)
    {
        if (m_zählt)
            ++m_tiefe;
    }
    ~NutzerEingabe()
    {
        if (m_zählt)
            --m_tiefe;
    }
    Q_DISABLE_COPY_MOVE(NutzerEingabe)

private:
    int& m_tiefe;
    const bool m_zählt;
};

/// Events after which a line edit's waiting text is still not needed: they change neither what
/// the line edit shows of its text nor take input.
bool brauchtKeinenText(QEvent::Type typ)
{
    switch (typ) {
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ReadOnlyChange:
    case QEvent::DynamicPropertyChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::UpdateLater:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::LayoutRequest:
    case QEvent::ToolTipChange:
    case QEvent::StyleChange:
        return true;
    default:
        return false;
    }
}

} // namespace

/// The boxes whose line edit waits for a text set by code: one posted event gives them their
/// texts when the event loop runs next, before it paints.
class TextBoxZeilenAbgleich : public QObject
{
public:
    static void vormerken(TextBox* box)
    {
        static QPointer<TextBoxZeilenAbgleich> abgleich;
        if (!abgleich) {
            QCoreApplication* app = QCoreApplication::instance();
            if (!app) {
                box->zeileAbgleichen();
                return;
            }
            abgleich = new TextBoxZeilenAbgleich(app);
        }
        abgleich->m_boxen.append(box);
        if (!abgleich->m_gepostet) {
            abgleich->m_gepostet = true;
            QCoreApplication::postEvent(abgleich, new QEvent(QEvent::User));
        }
    }

protected:
    void customEvent(QEvent*) override
    {
        m_gepostet = false;
        const QList<QPointer<TextBox>> boxen = std::exchange(m_boxen, {});
        for (const QPointer<TextBox>& box : boxen)
            if (box)
                box->zeileAbgleichen();
    }

private:
    using QObject::QObject;
    QList<QPointer<TextBox>> m_boxen;
    bool m_gepostet = false;
};

TextBox::TextBox(QWidget* parent)
    : ControlBase<QWidget>(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The editor (a line edit, or a plain-text editor for a multi-line box) is built when the box
    // is first focused, coloured, pointed at or asked for it, and a multi-line box's when it is
    // first shown: most boxes of a large form lie on tab pages or frames that are never shown,
    // most shown ones are only read, and the editor is most of a box's cost (a plain-text editor
    // with its document many times a line edit's). Until then the box keeps the text and
    // settings itself, and a shown single-line box draws itself as its line edit would.
}

QWidget* TextBox::editor() const
{
    auto* box = const_cast<TextBox*>(this);
    if (!m_line && !m_plain)
        box->buildEditor();
    box->zeileAbgleichen();
    return gebauterEditor();
}

QWidget* TextBox::gebauterEditor() const
{
    return m_line ? static_cast<QWidget*>(m_line) : static_cast<QWidget*>(m_plain);
}

void TextBox::buildEditor(Qt::FocusReason grund)
{
    // The box's first editor is built after the box; it takes the box's place in the tab order.
    const bool zurückgestellt = !m_line && !m_plain;
    const QString text = Text();
    // A text the old line edit waited for goes to the new editor.
    m_zeilenText.clear();
    m_zeileWartet = false;
    QWidget* old = m_line ? static_cast<QWidget*>(m_line) : static_cast<QWidget*>(m_plain);
    if (m_multiLine) {
        m_plain = new QPlainTextEdit(this);
        m_plain->setTabChangesFocus(true);
        connect(m_plain, &QPlainTextEdit::textChanged, this, &TextBox::onTextChanged);
        m_line = nullptr;
    } else {
        m_line = new QLineEdit(this);
        connect(m_line, &QLineEdit::textChanged, this, &TextBox::onTextChanged);
        m_plain = nullptr;
    }
    QWidget* inner = m_line ? static_cast<QWidget*>(m_line) : static_cast<QWidget*>(m_plain);
    // The editor fills the box; it follows the box's size (resizeEvent) without a layout of its
    // own, which a form of many boxes would otherwise activate once per box when it is shown.
    inner->setGeometry(rect());
    if (old ? old->isVisibleTo(this) : isVisible())
        inner->show();
    const Qt::FocusPolicy politik = focusPolicy();
    if (zurückgestellt) {
        // A box's editor follows it in the tab order, as one built with the box would.
        setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(this, inner);
    }
    delete old;
    m_text.clear();
    // The password style belonged to the old editor.
    m_kennwortStilZeichen = QChar();
    applySettings(Einstellung::Alle);
    {
        const QSignalBlocker blocker(inner);
        if (m_plain)
            m_plain->setPlainText(fromCrLf(text));
        else if (!text.isEmpty()) {
            zeilenGrenzeSetzen(m_line, zeilenGrenze(m_maxLength, text.size()));
            m_line->setText(text);
            // A long text given before the box was shown shows from its start, not its end.
            m_line->setCursorPosition(0);
        }
    }
    m_lastText = text;
    // A focus the box holds goes on to the editor only now that it has its text and settings.
    const bool hatteFokus = QApplication::focusWidget() == this;
    setFocusProxy(inner);
    // The box's own focus setting (a form may have set it) passes to the editor.
    setFocusPolicy(zurückgestellt ? politik : Qt::StrongFocus);
    inner->installEventFilter(this);
    installKeyBridge(inner, this, this);
    if (m_plain)
        m_plain->viewport()->installEventFilter(this);
    if (hatteFokus && inner->hasFocus()) {
        // The focus came before the editor could report it: GotFocus now, then what a line edit
        // does when the focus comes by Tab or a shortcut (it selects the text unless a handler
        // selected part of it).
        runEvent([this] { Q_EMIT GotFocus(); });
        if (m_line
            && (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::ShortcutFocusReason)
            && !m_line->hasSelectedText())
            m_line->selectAll();
    }
}

void TextBox::applySettings(Einstellung welche)
{
    // A box without its editor yet keeps the settings; the editor takes them when it is built.
    if (!m_line && !m_plain)
        return;
    zeileAbgleichen();
    const bool alle = welche == Einstellung::Alle;
    // A fresh editor has the settings of a new box already: only what differs is set, as each
    // of these lays the line edit's text out again.
    const bool neu = alle && m_kennwortStilZeichen.isNull() && !m_locked && m_maxLength == 0 && m_passwordChar.isEmpty()
        && m_alignment == 0;
    const Qt::Alignment h = m_alignment == 1 ? Qt::AlignRight : m_alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    if (m_line) {
        if (!neu) {
            if (alle || welche == Einstellung::Locked)
                m_line->setReadOnly(m_locked);
            if (alle || welche == Einstellung::MaxLength)
                zeilenGrenzeSetzen(m_line, längenGrenze());
            if (alle || welche == Einstellung::PasswordChar) {
                m_line->setEchoMode(m_passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
                if (!m_passwordChar.isEmpty() && m_passwordChar.at(0) != m_kennwortStilZeichen) {
                    KennwortZeichenSetzen(m_line, m_passwordChar.at(0));
                    m_kennwortStilZeichen = m_passwordChar.at(0);
                }
            }
            if (alle || welche == Einstellung::Alignment)
                m_line->setAlignment(h | Qt::AlignVCenter);
        }
    } else if (welche != Einstellung::Alignment && welche != Einstellung::MaxLength) {
        m_plain->setReadOnly(m_locked);
        m_plain->setTextInteractionFlags(
            m_locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::TextEditorInteraction);
        m_plain->setLineWrapMode(m_scrollBars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        m_plain->setHorizontalScrollBarPolicy(m_scrollBars & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        m_plain->setVerticalScrollBarPolicy(m_scrollBars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
    // A password style is a style of its own, which brings its own palette.
    if (!alle && welche != Einstellung::PasswordChar)
        return;
    if (property("tessaroBackColor").isValid())
        platform::ui::setBackColor(this, BackColor());
    if (property("tessaroForeColor").isValid())
        platform::ui::setForeColor(this, ForeColor());
}

bool TextBox::zeichnetSelbst() const
{
    if (m_multiLine || !m_passwordChar.isEmpty() || layoutDirection() != Qt::LeftToRight || m_text.isRightToLeft()
        || style()->inherits("QStyleSheetStyle") || QAccessible::isActive())
        return false;
    // Fonts or palettes a platform theme gives line edits of their own.
    return QApplication::font("QLineEdit").isCopyOf(QApplication::font())
        && QApplication::palette("QLineEdit").isCopyOf(QApplication::palette());
}

void TextBox::ohneEditorNachziehen()
{
    if (m_line || m_plain || !isVisible())
        return;
    if (zeichnetSelbst())
        update();
    else
        buildEditor();
}

bool TextBox::anZeileWeitergeben(QEvent* event)
{
    // The line edit takes every such event it is given (it never hands one on to its box), so
    // nothing comes back here while it runs; a drag the line edit does not take stays refused.
    if (m_weiterleitend)
        return false;
    m_weiterleitend = true;
    QCoreApplication::sendEvent(m_line, event);
    m_weiterleitend = false;
    return true;
}

bool TextBox::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!m_line && !m_plain) {
            if (zeichnetSelbst())
                // As the line edit it stands for, the box takes dropped text.
                setAcceptDrops(true);
            else
                buildEditor();
        }
        break;
    case QEvent::Enter:
        // Pointed at, the box gets its line edit: the pointer's shape, a click and the context
        // menu are the line edit's own.
        if (!m_line && !m_plain && isVisible())
            buildEditor();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        if (!m_line && !m_plain && !m_multiLine && isVisible())
            buildEditor();
        if (m_line && anZeileWeitergeben(event))
            return true;
        break;
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        ohneEditorNachziehen();
        break;
    case QEvent::FocusIn:
        // Focus given to the box before its editor was there goes on to the editor.
        if (!m_line && !m_plain)
            buildEditor(static_cast<QFocusEvent*>(event)->reason());
        break;
    default:
        break;
    }
    return ControlBase<QWidget>::event(event);
}

bool TextBox::zeilenMaße(QSize& hinweis, QSize& mindestens) const
{
    // A box a layout measures before it is first shown (the boxes of a tab page behind) need not
    // build its editor: a fresh line edit's sizes depend on its font and style alone, so they are
    // measured once per font and style on a line edit built as the box's own would be, its child.
    // A password box has a style of its own, a style sheet matches its rules per widget.
    if (m_line || m_plain || m_multiLine || !m_passwordChar.isEmpty() || style()->inherits("QStyleSheetStyle"))
        return false;
    static QHash<QString, std::pair<QSize, QSize>> gemessen;
    const QString schlüssel = font().key() + QLatin1Char('|') + QString::number(quintptr(style()), 16);
    auto it = gemessen.constFind(schlüssel);
    if (it == gemessen.constEnd()) {
        QLineEdit probe(const_cast<TextBox*>(this));
        it = gemessen.insert(schlüssel, {probe.sizeHint(), probe.minimumSizeHint()});
    }
    hinweis = it->first;
    mindestens = it->second;
    return true;
}

QSize TextBox::sizeHint() const
{
    QSize hinweis, mindestens;
    return zeilenMaße(hinweis, mindestens) ? hinweis : editor()->sizeHint();
}

QSize TextBox::minimumSizeHint() const
{
    QSize hinweis, mindestens;
    return zeilenMaße(hinweis, mindestens) ? mindestens : editor()->minimumSizeHint();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    if (m_line || m_plain) {
        ControlBase<QWidget>::paintEvent(event);
        return;
    }
    // As a line edit without focus draws the same text and settings: its panel, then its text
    // from the start (the caret at 0), centred in its height, without caret or selection.
    QPainter maler(this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = contentsRect();
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (m_locked)
        panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &maler, this);
    if (m_text.isEmpty())
        return;
    const QRect inhalt = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    maler.setClipRect(inhalt);
    // The line edit shows control characters, line and paragraph separators as spaces.
    QString gezeigt = m_text;
    for (QChar& c : gezeigt)
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar::ObjectReplacementCharacter)
            c = QLatin1Char(' ');
    QTextLayout satz(gezeigt, font());
    QTextOption option = satz.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    satz.setTextOption(option);
    satz.beginLayout();
    const QTextLine zeile = satz.createLine();
    satz.endLayout();
    const QFontMetrics maße = fontMetrics();
    // A line edit's margins inside its contents: 2 pixels left and right, 1 above and below.
    constexpr int seitenRand = 2;
    const int höhe = std::max(maße.boundingRect(m_text).height(), maße.height());
    const QRect zeilenRechteck(
        inhalt.x() + seitenRand, inhalt.y() + (inhalt.height() - höhe + 1) / 2, inhalt.width() - 2 * seitenRand, höhe);
    const int breite = qRound(zeile.naturalTextWidth()) + 1;
    int versatz = 0;
    if (breite <= zeilenRechteck.width()) {
        if (m_alignment == 1)
            versatz = breite - zeilenRechteck.width() + 1;
        else if (m_alignment == 2)
            versatz = (breite - zeilenRechteck.width()) / 2;
    }
    maler.setPen(palette().text().color());
    satz.draw(&maler, zeilenRechteck.topLeft() - QPoint(versatz, qRound(zeile.ascent()) - maße.ascent()), {}, inhalt);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    if (m_line || m_plain)
        editor()->setGeometry(rect());
    ControlBase<QWidget>::resizeEvent(event);
}

QString TextBox::Text() const
{
    if (m_line)
        return m_zeileWartet ? m_zeilenText : m_line->text();
    if (m_plain)
        return toCrLf(m_plain->toPlainText());
    // As a line edit answers: never a null text.
    return m_text.isNull() ? QString::fromLatin1("") : m_text;
}

int TextBox::längenGrenze() const
{
    return zeilenGrenze(m_maxLength, m_line ? Text().size() : m_text.size());
}

void TextBox::setText(const QString& text)
{
    // A text set by code is kept whole, also when it is longer than the box's limit (a stored value
    // shown in a narrower box); the limit holds what is typed.
    if (!m_line && !m_plain) {
        // As the editor takes it: Change only when the text changed.
        const QString neu = m_multiLine ? mehrzeiligerText(text) : text.left(32767);
        if (neu == Text())
            return;
        m_text = neu;
        onTextChanged();
        ohneEditorNachziehen();
        return;
    }
    if (m_line) {
        // Forms empty every box when they are set up; an empty box stays as it is (no Change
        // either way), which spares the line edit its relayout.
        if (text.isEmpty() && Text().isEmpty())
            return;
        if (zeileDarfWarten()) {
            // The line edit takes the text later; Change comes now, as the line edit's would.
            const QString neu = text.left(32767);
            m_zeilenText = neu;
            if (!m_zeileWartet) {
                m_zeileWartet = true;
                TextBoxZeilenAbgleich::vormerken(this);
            }
            const bool vorher = m_codeSetzt;
            m_codeSetzt = true;
            onTextChanged();
            m_codeSetzt = vorher;
            return;
        }
        zeileAbgleichen();
        const bool vorher = m_codeSetzt;
        m_codeSetzt = true;
        // The limit grows before the text comes and shrinks after the old one went, so that
        // neither is cut on the way.
        zeilenGrenzeSetzen(m_line, zeilenGrenze(m_maxLength, std::max(m_line->text().size(), text.size())));
        m_line->setText(text);
        zeilenGrenzeSetzen(m_line, längenGrenze());
        m_codeSetzt = vorher;
        // A loaded value shows from its start: the line edit would put the caret at the end and
        // scroll a long text to it. A handler of the user's typing keeps the line edit's caret.
        if (m_nutzerEingabe == 0)
            m_line->setCursorPosition(0);
    } else {
        QString value = fromCrLf(text);
        if (value == m_plain->toPlainText())
            return;
        const bool vorher = m_codeSetzt;
        m_codeSetzt = true;
        m_plain->setPlainText(value);
        m_codeSetzt = vorher;
    }
}

bool TextBox::zeileDarfWarten() const
{
    return m_line && m_nutzerEingabe == 0 && !m_line->hasFocus();
}

void TextBox::zeileAbgleichen()
{
    if (!m_zeileWartet)
        return;
    m_zeileWartet = false;
    const QString text = std::exchange(m_zeilenText, QString());
    const bool vorher = m_codeSetzt;
    m_codeSetzt = true;
    // Change came when the text was set: the line edit's own change finds the text known.
    if (m_line->text() != text) {
        zeilenGrenzeSetzen(m_line, zeilenGrenze(m_maxLength, std::max(m_line->text().size(), text.size())));
        m_line->setText(text);
        zeilenGrenzeSetzen(m_line, längenGrenze());
    }
    m_codeSetzt = vorher;
    m_line->setCursorPosition(0);
}

void TextBox::onTextChanged()
{
    if (m_cutting)
        return;
    // What is typed into a multi-line box is held to its limit, or to the length of a longer text
    // that code set; a text set by code stays whole.
    if (const int grenze = int(std::max<qsizetype>(m_maxLength, m_lastText.size()));
        m_plain && !m_codeSetzt && m_maxLength > 0 && Text().size() > grenze) {
        m_cutting = true;
        // The typed characters that do not fit are dropped, those before the caret; the end of the
        // text, which the clerk typed or saw there, stays.
        const QString text = Text();
        const int caret = toPlatformPos(m_plain->textCursor().position());
        int von = caret - int(text.size() - grenze);
        if (von < 0) {
            m_plain->setPlainText(fromCrLf(mehrzeiligGekürzt(text, grenze)));
            m_plain->moveCursor(QTextCursor::End);
        } else {
            // Never between CR and LF.
            if (von > 0 && text.at(von - 1) == QLatin1Char('\r') && text.at(von) == QLatin1Char('\n'))
                --von;
            m_plain->setPlainText(fromCrLf(text.left(von) + text.mid(caret)));
            QTextCursor cursor = m_plain->textCursor();
            cursor.setPosition(fromPlatformPos(von));
            m_plain->setTextCursor(cursor);
        }
        m_cutting = false;
    }
    // Typing shortened a text longer than the limit: the line edit holds it to its new length.
    if (m_line && !m_zeileWartet && m_line->maxLength() > m_maxLength)
        zeilenGrenzeSetzen(m_line, längenGrenze());
    const QString now = Text();
    if (now == m_lastText)
        return;
    m_lastText = now;
    // Typed into the line edit (not set by code): Change handles the user's input.
    const NutzerEingabe eingabe(m_nutzerEingabe, m_line && !m_codeSetzt);
    runEvent([this] { Q_EMIT Change(); });
}

void TextBox::raiseKeyDown(int& keyCode, int shift)
{
    const NutzerEingabe eingabe(m_nutzerEingabe);
    Q_EMIT KeyDown(keyCode, shift);
}

void TextBox::raiseKeyPress(int& keyAscii)
{
    const NutzerEingabe eingabe(m_nutzerEingabe);
    Q_EMIT KeyPress(keyAscii);
}

void TextBox::raiseKeyUp(int& keyCode, int shift)
{
    const NutzerEingabe eingabe(m_nutzerEingabe);
    Q_EMIT KeyUp(keyCode, shift);
}

void TextBox::setMultiLine(bool on)
{
    if (on == m_multiLine)
        return;
    m_multiLine = on;
    if (!m_line && !m_plain) {
        // No editor yet: the text becomes what the new kind of editor would take of it (a switch
        // cuts only a line edit's text, and fires no Change).
        m_text = on ? mehrzeiligerText(m_text) : m_text.left(32767);
        ohneEditorNachziehen();
        return;
    }
    buildEditor();
}

void TextBox::setLocked(bool on)
{
    m_locked = on;
    applySettings(Einstellung::Locked);
    ohneEditorNachziehen();
}

void TextBox::setMaxLength(int length)
{
    m_maxLength = std::max(0, length);
    // A new limit holds what is typed from now on; the text the box holds stays whole.
    applySettings(Einstellung::MaxLength);
}

void TextBox::setPasswordChar(const QString& c)
{
    m_passwordChar = c.left(1);
    applySettings(Einstellung::PasswordChar);
    ohneEditorNachziehen();
}

void TextBox::setAlignment(int alignment)
{
    m_alignment = alignment;
    applySettings(Einstellung::Alignment);
    ohneEditorNachziehen();
}

void TextBox::setScrollBars(int bars)
{
    m_scrollBars = bars;
    applySettings(Einstellung::ScrollBars);
}

int TextBox::toPlatformPos(int pos) const
{
    editor();
    if (m_line)
        return pos;
    const QString text = m_plain->toPlainText();
    return pos + int(text.left(pos).count(QLatin1Char('\n')));
}

int TextBox::fromPlatformPos(int pos) const
{
    editor();
    if (m_line)
        return pos;
    const QString text = Text();
    pos = std::clamp(pos, 0, int(text.size()));
    return pos - int(text.left(pos).count(QStringLiteral("\r\n")));
}

int TextBox::SelStart() const
{
    editor();
    if (m_line)
        return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    return toPlatformPos(m_plain->textCursor().selectionStart());
}

void TextBox::setSelStart(int start)
{
    start = std::max(0, start);
    // A single-line box without its line edit has its caret at the start and nothing selected,
    // as the line edit it builds.
    if (start == 0 && !m_line && !m_plain && !m_multiLine)
        return;
    editor();
    if (m_line) {
        m_line->deselect();
        m_line->setCursorPosition(std::min<int>(start, int(m_line->text().size())));
        return;
    }
    QTextCursor cursor = m_plain->textCursor();
    cursor.setPosition(std::min(fromPlatformPos(start), int(m_plain->toPlainText().size())));
    m_plain->setTextCursor(cursor);
}

int TextBox::SelLength() const
{
    editor();
    if (m_line)
        return int(m_line->selectedText().size());
    const QTextCursor cursor = m_plain->textCursor();
    return toPlatformPos(cursor.selectionEnd()) - toPlatformPos(cursor.selectionStart());
}

void TextBox::setSelLength(int length)
{
    editor();
    length = std::max(0, length);
    const int start = SelStart();
    if (m_line) {
        m_line->setSelection(start, std::min<int>(length, int(m_line->text().size()) - start));
        return;
    }
    QTextCursor cursor = m_plain->textCursor();
    const int from = fromPlatformPos(start);
    cursor.setPosition(from);
    cursor.setPosition(
        std::min(fromPlatformPos(start + length), int(m_plain->toPlainText().size())), QTextCursor::KeepAnchor);
    m_plain->setTextCursor(cursor);
}

QString TextBox::SelText() const
{
    editor();
    if (m_line)
        return m_line->selectedText();
    return toCrLf(m_plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void TextBox::setSelText(const QString& text)
{
    editor();
    if (m_line) {
        m_line->insert(text);
        return;
    }
    m_plain->textCursor().insertText(fromCrLf(text));
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    // A paint, a key, a click or the focus find the line edit holding the box's text.
    if (m_zeileWartet && watched == m_line && !brauchtKeinenText(event->type()))
        zeileAbgleichen();
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == editor())
            runEvent([this] { Q_EMIT GotFocus(); });
        break;
    case QEvent::FocusOut:
        if (watched == editor())
            runEvent([this] { Q_EMIT LostFocus(); });
        break;
    case QEvent::MouseButtonRelease:
        runEvent([this] { Q_EMIT Click(); });
        break;
    case QEvent::MouseButtonDblClick:
        runEvent([this] { Q_EMIT DblClick(); });
        break;
    default:
        break;
    }
    return false;
}

} // namespace platform::ui
