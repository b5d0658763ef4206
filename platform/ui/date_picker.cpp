// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/date_picker.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/control_error.h"
#include "platform/ui/events.h"
#include "platform/ui/key_codes.h"

#include <QCalendarWidget>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDynamicPropertyChangeEvent>
#include <QFocusEvent>
#include <QHash>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace platform::ui
{

namespace
{

// The empty state is the day before the first day that can be chosen, shown as a blank.
const QDate EmptyDate(1752, 12, 31);
const QDate FirstDate(1753, 1, 1);
// The range ends of Qt's date editor: the last day it takes, and the first one it lets a
// program set as the minimum.
const QDate LastEditorDate(9999, 12, 31);
const QDate FirstEditorDate(100, 1, 1);
const QString StandardFormat = QStringLiteral("dd.MM.yyyy");

/// The picker's editor: notes whether it left a key, which its delivery then passes on to the
/// picker as the editor's parent.
class Editor final : public QDateEdit
{
public:
    Editor(QWidget* parent, bool* liegenGelassen)
        : QDateEdit(parent)
        , m_liegenGelassen(liegenGelassen)
    { }

protected:
    bool event(QEvent* event) override
    {
        const bool erledigt = QDateEdit::event(event);
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            *m_liegenGelassen = !event->isAccepted();
            break;
        default:
            break;
        }
        return erledigt;
    }

private:
    bool* m_liegenGelassen;
};

} // namespace

DatePicker::DatePicker(QWidget* parent)
    : ControlBase<QWidget>(parent)
    , m_date(EmptyDate)
    , m_minimum(EmptyDate)
    , m_maximum(LastEditorDate)
    , m_format(StandardFormat)
{
    // As the editor takes focus (by tab, click and the wheel) and sits in a layout.
    setFocusPolicy(Qt::WheelFocus);
    setSizePolicy(QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed, QSizePolicy::SpinBox));
}

QDateEdit* DatePicker::editor() const
{
    if (!m_editor)
        const_cast<DatePicker*>(this)->buildEditor();
    return m_editor;
}

void DatePicker::buildEditor()
{
    auto* inner = new Editor(this, &m_tasteLiegenGelassen);
    {
        const QSignalBlocker blocker(inner);
        inner->setCalendarPopup(true);
        // Empty first: the format's text is then laid out as the blank, not as a date.
        inner->setMinimumDate(EmptyDate);
        inner->setSpecialValueText(QStringLiteral(" "));
        inner->setDate(EmptyDate);
        inner->setDisplayFormat(StandardFormat);
        // Then what the program set before the editor was there; a fresh editor has the rest.
        if (m_format != StandardFormat)
            inner->setDisplayFormat(m_format);
        if (m_maximum != LastEditorDate)
            inner->setMaximumDate(m_maximum);
        if (m_minimum != EmptyDate)
            inner->setMinimumDate(m_minimum);
        if (m_date != EmptyDate)
            inner->setDate(m_date);
        if (!m_calendarPopup)
            inner->setCalendarPopup(false);
        if (m_readOnly)
            inner->setReadOnly(true);
    }
    m_editor = inner;
    connect(inner, &QDateEdit::dateChanged, this, &DatePicker::onDateChanged);
    // The calendar is made by the editor when it first opens (asking for it would make it now, a
    // calendar widget with its pictures for every picker); its window is the editor's one child
    // window, watched from when it is made.
    inner->installEventFilter(this);
    // The editor fills the picker; it follows the picker's size (resizeEvent).
    inner->setGeometry(rect());
    // The editor follows the picker in the tab order, as one built with the picker would stand.
    const Qt::FocusPolicy politik = focusPolicy();
    setFocusPolicy(Qt::WheelFocus);
    QWidget::setTabOrder(this, inner);
    setFocusProxy(inner);
    // The picker's own focus setting (a form may have set it) passes to the editor.
    setFocusPolicy(politik);
    installKeyBridge(inner, this, this);
    if (property("tessaroBackColor").isValid())
        platform::ui::setBackColor(this, BackColor());
    if (property("tessaroForeColor").isValid())
        platform::ui::setForeColor(this, ForeColor());
    if (isVisible())
        inner->show();
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    // The calendar of an empty picker opens at today's month, not the empty state's (December
    // 1752); the empty state is kept until a day is chosen.
    if (m_editor && watched == m_editor && event->type() == QEvent::ChildAdded) {
        QObject* kind = static_cast<QChildEvent*>(event)->child();
        if (kind->isWidgetType() && static_cast<QWidget*>(kind)->isWindow())
            kind->installEventFilter(this);
    } else if (event->type() == QEvent::Show && m_editor && watched != m_editor && watched->parent() == m_editor
        && isEmptyDate()) {
        if (auto* kalender = watched->findChild<QCalendarWidget*>()) {
            const QDate heute = QDate::currentDate();
            kalender->setCurrentPage(heute.year(), heute.month());
        }
    }
    return ControlBase<QWidget>::eventFilter(watched, event);
}

bool DatePicker::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!m_editor)
            buildEditor();
        break;
    case QEvent::FocusIn:
        // Focus given to the picker before its editor was there goes on to the editor.
        if (!m_editor) {
            const auto grund = static_cast<QFocusEvent*>(event)->reason();
            buildEditor();
            m_editor->setFocus(grund);
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // A key the editor left comes on to the picker: it goes on to the parents as usual.
        if (m_tasteLiegenGelassen) {
            m_tasteLiegenGelassen = false;
            break;
        }
        [[fallthrough]];
    case QEvent::InputMethod:
        // Keys sent to the picker itself are the editor's. Where it leaves one, its delivery
        // has passed it on to the parents already.
        QCoreApplication::sendEvent(editor(), event);
        m_tasteLiegenGelassen = false;
        event->accept();
        return true;
    case QEvent::DynamicPropertyChange: {
        // Colours belong to the editor (`gebauterEditor`): it is built before they are set.
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        if (!m_editor && (name == "tessaroBackColor" || name == "tessaroForeColor"))
            buildEditor();
        break;
    }
    default:
        break;
    }
    return ControlBase<QWidget>::event(event);
}

void DatePicker::resizeEvent(QResizeEvent* event)
{
    if (m_editor)
        m_editor->setGeometry(rect());
    ControlBase<QWidget>::resizeEvent(event);
}

bool DatePicker::editorMaße(QSize& hinweis, QSize& mindestens) const
{
    // A picker a layout measures before it is first shown (those of a tab page behind) need not
    // build its editor: an editor's sizes follow from its font, style, locale, direction, format,
    // range, calendar button and read-only state, not from its date. The first picker of each
    // such kind measures on its own editor, which it keeps; the others take its sizes. A style
    // sheet matches its rules per widget.
    if (m_editor || style()->inherits("QStyleSheetStyle"))
        return false;
    static QHash<QString, std::pair<QSize, QSize>> gemessen;
    const QString schlüssel = font().key() + QLatin1Char('|') + QString::number(quintptr(style()), 16)
        + QLatin1Char('|') + locale().name() + QLatin1Char('|') + QString::number(int(layoutDirection()))
        + QLatin1Char('|') + m_format + QLatin1Char('|') + m_minimum.toString(Qt::ISODate) + QLatin1Char('|')
        + m_maximum.toString(Qt::ISODate) + QLatin1Char('|') + QLatin1Char(m_calendarPopup ? '1' : '0')
        + QLatin1Char(m_readOnly ? '1' : '0');
    const auto it = gemessen.constFind(schlüssel);
    if (it == gemessen.constEnd()) {
        const QDateEdit* eigener = editor();
        gemessen.insert(schlüssel, {eigener->sizeHint(), eigener->minimumSizeHint()});
        return false;
    }
    hinweis = it->first;
    mindestens = it->second;
    return true;
}

QSize DatePicker::sizeHint() const
{
    QSize hinweis, mindestens;
    return editorMaße(hinweis, mindestens) ? hinweis : editor()->sizeHint();
}

QSize DatePicker::minimumSizeHint() const
{
    QSize hinweis, mindestens;
    return editorMaße(hinweis, mindestens) ? mindestens : editor()->minimumSizeHint();
}

QDate DatePicker::bounded(QDate date) const
{
    return std::clamp(date, m_minimum, m_maximum);
}

void DatePicker::storeDate(QDate date)
{
    if (date == m_date)
        return;
    m_date = date;
    onDateChanged(date);
}

void DatePicker::onDateChanged(QDate date)
{
    Q_EMIT dateChanged(date);
    runEvent([this] { Q_EMIT Change(); });
}

QDate DatePicker::date() const
{
    return m_editor ? m_editor->date() : m_date;
}

void DatePicker::setDate(QDate date)
{
    if (m_editor) {
        m_editor->setDate(date);
        return;
    }
    if (date.isValid())
        storeDate(bounded(date));
}

QDate DatePicker::minimumDate() const
{
    return m_editor ? m_editor->minimumDate() : m_minimum;
}

void DatePicker::setMinimumDate(QDate date)
{
    if (m_editor) {
        m_editor->setMinimumDate(date);
        return;
    }
    if (!date.isValid() || date < FirstEditorDate)
        return;
    m_minimum = date;
    m_maximum = std::max(m_maximum, date);
    storeDate(bounded(m_date));
}

QDate DatePicker::maximumDate() const
{
    return m_editor ? m_editor->maximumDate() : m_maximum;
}

void DatePicker::setMaximumDate(QDate date)
{
    if (m_editor) {
        m_editor->setMaximumDate(date);
        return;
    }
    if (!date.isValid())
        return;
    m_maximum = date;
    m_minimum = std::min(m_minimum, date);
    storeDate(bounded(m_date));
}

QString DatePicker::displayFormat() const
{
    return m_editor ? m_editor->displayFormat() : m_format;
}

void DatePicker::setDisplayFormat(const QString& format)
{
    if (m_editor)
        m_editor->setDisplayFormat(format);
    else
        m_format = format;
}

bool DatePicker::calendarPopup() const
{
    return m_editor ? m_editor->calendarPopup() : m_calendarPopup;
}

void DatePicker::setCalendarPopup(bool on)
{
    if (m_editor)
        m_editor->setCalendarPopup(on);
    else
        m_calendarPopup = on;
}

bool DatePicker::isReadOnly() const
{
    return m_editor ? m_editor->isReadOnly() : m_readOnly;
}

void DatePicker::setReadOnly(bool on)
{
    if (m_editor)
        m_editor->setReadOnly(on);
    else
        m_readOnly = on;
}

QString DatePicker::text() const
{
    return editor()->text();
}

void DatePicker::selectAll()
{
    editor()->selectAll();
}

platform::automation::Variant DatePicker::Value() const
{
    if (isEmptyDate())
        return platform::automation::Variant::null();
    return platform::automation::Variant::date(platform::automation::toOADate(date()));
}

void DatePicker::setValue(const platform::automation::Variant& value)
{
    if (value.isNull() || value.isEmpty()) {
        setDate(EmptyDate);
        return;
    }
    if (!value.isDate())
        throw platform::automation::AutomationError::runtime(13);
    const QDate d = platform::automation::fromOADate(value.asDate()).date();
    if (d < FirstDate)
        throw controlError(InvalidPropertyValue);
    setDate(d);
}

bool DatePicker::isEmptyDate() const
{
    return date() == EmptyDate;
}

void DatePicker::raiseKeyDown(int& keyCode, int shift)
{
    Q_EMIT KeyDown(keyCode, shift);
    if (m_allowNull && (keyCode == KeyCode::Delete || keyCode == KeyCode::Back)) {
        setValue(platform::automation::Variant::null());
        keyCode = 0;
    }
}

} // namespace platform::ui
