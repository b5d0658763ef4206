// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/combo_box.h"

#include "platform/ui/combo_liste.h"
#include "platform/ui/control_error.h"
#include "platform/ui/events.h"
#include "platform/ui/text_breiten.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include <algorithm>

namespace platform::ui
{

namespace
{

// An empty completer lent to each new edit line while QComboBox takes it in: QComboBox builds
// its default completer only for a line without one, and that completer (a proxy of the list
// with its connections) is built on the first key instead.
QCompleter* leihErgänzer()
{
    static QPointer<QCompleter> ergänzer;
    if (!ergänzer)
        ergänzer = new QCompleter(qApp);
    return ergänzer;
}

// Keys sent to an edit line directly, not through its box, build the completion first too.
class ErgänzerAuslöser : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
            if (auto* box = qobject_cast<ComboBox*>(watched->parent()))
                box->eingabeTeileBauen();
        return false;
    }
};

QObject* ergänzerAuslöser()
{
    static QPointer<QObject> auslöser;
    if (!auslöser)
        auslöser = new ErgänzerAuslöser(qApp);
    return auslöser;
}

/// The widths of a box's entry texts, kept while the box lives.
class Breitenspeicher : public QObject
{
public:
    using QObject::QObject;
    TextBreiten breiten;
};

/// The entry of the widest text of `modell`'s entries in `box`'s font, the first of them; null
/// when an entry has an icon.
const QStandardItem* breitesterEintrag(QComboBox* box, const QStandardItemModel& modell)
{
    Breitenspeicher* speicher = nullptr;
    for (QObject* kind : box->children())
        if ((speicher = dynamic_cast<Breitenspeicher*>(kind)))
            break;
    if (!speicher)
        speicher = new Breitenspeicher(box);
    const QFont schrift = box->font();
    const QStandardItem* breitester = nullptr;
    int breite = -1;
    for (int i = 0, n = modell.rowCount(); i < n; ++i) {
        const QStandardItem* eintrag = modell.item(i);
        if (!eintrag || eintrag->data(Qt::DecorationRole).isValid())
            return nullptr;
        const int b = speicher->breiten.pixel(schrift, eintrag->text());
        if (b > breite) {
            breite = b;
            breitester = eintrag;
        }
    }
    return breitester;
}

} // namespace

ComboBox::ComboBox(QWidget* parent)
    : ControlBase<QComboBox>(parent)
    , m_items(this)
{
    setInsertPolicy(QComboBox::NoInsert);
    // The default style (an editable box) is set up on first use: forms set most combos to a
    // drop-down list right after creating them, and the edit line with its completer that
    // the default builds cost a large form a quarter of its set-up.
    m_stilOffen = true;
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::onIndexChanged);
    installKeyBridge(this, this, this);
}

template <class F> void ComboBox::quietly(F&& change)
{
    const bool was = m_quiet;
    m_quiet = true;
    change();
    m_quiet = was;
    m_lastIndex = currentIndex();
}

void ComboBox::onIndexChanged(int index)
{
    if (m_quiet || index == m_lastIndex)
        return;
    m_lastIndex = index;
    if (index >= 0)
        runEvent([this] { Q_EMIT Click(); });
}

void ComboBox::onTextEdited()
{
    runEvent([this] { Q_EMIT Change(); });
}

void ComboBox::setStyle(int style)
{
    m_stilOffen = false;
    m_style = style;
    stilEinrichten(isEditable() ? lineEdit()->text() : QString());
}

void ComboBox::stilEinrichten(const QString& text)
{
    if (m_style != 2 && !isEditable())
        quietly([&] { zeileEinrichten(); });
    else
        quietly([&] { setEditable(m_style != 2); });
    if (lineEdit()) {
        lineEdit()->setText(text);
        // A unique connection needs a member function: Qt refuses one to a lambda outright.
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::onTextEdited, Qt::UniqueConnection);
        installKeyBridge(lineEdit(), this, this);
        // After the key bridge, which hands the keys to the line itself.
        if (m_ergänzerOffen)
            lineEdit()->installEventFilter(ergänzerAuslöser());
    }
}

// What QComboBox::setEditable(true) does, but for the drop-down list and the edit line's
// completion: a visible editable box built both for the first paint, though neither shows
// before the box is opened or typed into.
void ComboBox::zeileEinrichten()
{
    auto* zeile = new QLineEdit(this);
    zeile->setPalette(palette());
    zeile->setCompleter(leihErgänzer());
    setLineEdit(zeile);
    zeile->setCompleter(nullptr);
    m_ergänzerOffen = true;
    m_listeOffen = true;
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
}

// The completion QComboBox gives an edit line of its own.
void ComboBox::ergänzerBauen()
{
    if (!m_ergänzerOffen)
        return;
    m_ergänzerOffen = false;
    if (!lineEdit())
        return;
    lineEdit()->removeEventFilter(ergänzerAuslöser());
    auto* ergänzer = new QCompleter(model(), lineEdit());
    ergänzer->setCaseSensitivity(Qt::CaseInsensitive);
    ergänzer->setCompletionMode(QCompleter::InlineCompletion);
    ergänzer->setCompletionColumn(modelColumn());
    setCompleter(ergänzer);
}

// QComboBox builds the drop-down list for an editable box as for a list box first, with menu
// scrolling, then lets its scroll bar show as needed; built later, the list starts out as an
// editable box's, so this sets what the earlier build left behind.
void ComboBox::listeEinrichten()
{
    if (!m_listeOffen)
        return;
    m_listeOffen = false;
    if (!isEditable())
        return;
    QStyleOptionComboBox wieListe;
    initStyleOption(&wieListe);
    wieListe.editable = false;
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &wieListe, this)) {
        view()->setMouseTracking(true);
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

void ComboBox::eingabeTeileBauen()
{
    stilAnwenden();
    ergänzerBauen();
    listeEinrichten();
}

void ComboBox::stilAnwenden() const
{
    if (!m_stilOffen)
        return;
    auto* self = const_cast<ComboBox*>(this);
    self->m_stilOffen = false;
    // Until now the box showed its entry as a list does; as an edit line it shows the same.
    if (m_style != 2)
        self->stilEinrichten(currentIndex() >= 0 ? m_items.text(currentIndex()) : QString());
}

void ComboBox::stileAnwenden(const QObject* wurzel)
{
    if (!wurzel)
        return;
    if (const auto* selbst = qobject_cast<const ComboBox*>(wurzel))
        selbst->stilAnwenden();
    for (ComboBox* c : wurzel->findChildren<ComboBox*>())
        c->stilAnwenden();
}

bool ComboBox::event(QEvent* e)
{
    // The type first: the flags are read only for the events they are about.
    if ((e->type() == QEvent::Polish || e->type() == QEvent::Show) && m_stilOffen)
        stilAnwenden();
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod) && m_ergänzerOffen)
        ergänzerBauen();
    return ControlBase<QComboBox>::event(e);
}

QSize ComboBox::sizeHint() const
{
    m_größeGefragt = true;
    return ControlBase<QComboBox>::sizeHint();
}

// QComboBox builds its drop-down list at a font change only to hand the list the new font
// (a dialog's load makes its selection frame bold, with six boxes in it). A list built later
// takes the box's font when it is built, and a size hint not computed yet needs no reset: so
// before the list exists and the size hint was asked, the box does the rest of what QComboBox
// does, its edit line placed anew and the change passed on as QWidget takes it.
void ComboBox::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange && !m_größeGefragt) {
        const QList<QObject*>& kinder = children();
        const bool mitListe = std::any_of(
            kinder.begin(), kinder.end(), [](const QObject* k) { return k->inherits("QComboBoxPrivateContainer"); });
        if (!mitListe) {
            if (lineEdit()) {
                QResizeEvent platz(size(), size());
                QComboBox::resizeEvent(&platz);
            }
            QWidget::changeEvent(e);
            return;
        }
    }
    ControlBase<QComboBox>::changeEvent(e);
}

bool ComboBox::Sorted() const
{
    return m_items.sorted();
}

void ComboBox::setSorted(bool on)
{
    quietly([&] { m_items.setSorted(on); });
}

// Adding never selects an entry: undoes the selection QComboBox makes when a first entry
// arrives, and keeps the free text of an editable box. Calls nothing when nothing changed, so
// that filling a long list stays cheap.
void ComboBox::keepSelection(int keep, const QString& edited)
{
    stilAnwenden();
    if (keep >= 0 || currentIndex() != -1)
        setCurrentIndex(keep);
    if (isEditable() && keep < 0 && lineEdit()->text() != edited)
        lineEdit()->setText(edited);
}

void ComboBox::AddItem(const QString& text, int index)
{
    stilAnwenden();
    const int before = currentIndex();
    const QString edited = isEditable() ? lineEdit()->text() : QString();
    quietly([&] {
        m_newIndex = m_items.addItem(text, index);
        // An entry added before the current one moves it.
        keepSelection(before >= 0 && m_newIndex <= before ? before + 1 : before, edited);
    });
}

void ComboBox::AddItems(const QStringList& texts, const QList<qint32>& itemData)
{
    stilAnwenden();
    if (m_items.sorted()) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            AddItem(texts.at(i));
            setItemData(m_newIndex, itemData.value(i));
        }
        return;
    }
    if (texts.isEmpty())
        return;
    const int before = currentIndex();
    const QString edited = isEditable() ? lineEdit()->text() : QString();
    quietly([&] {
        m_newIndex = m_items.appendItems(texts, itemData);
        keepSelection(before, edited);
    });
}

void ComboBox::RemoveItem(int index)
{
    quietly([&] { m_items.removeItem(index); });
}

void ComboBox::Clear()
{
    stilAnwenden();
    quietly([&] {
        m_items.clear();
        setCurrentIndex(-1);
        if (isEditable())
            lineEdit()->clear();
    });
    m_newIndex = -1;
}

int ComboBox::ListCount() const
{
    return m_items.count();
}

QString ComboBox::List(int index) const
{
    return m_items.text(index);
}

void ComboBox::setList(int index, const QString& text)
{
    m_items.setText(index, text);
}

qint32 ComboBox::ItemData(int index) const
{
    return m_items.itemData(index);
}

void ComboBox::setItemData(int index, qint32 value)
{
    m_items.setItemData(index, value);
}

void ComboBox::setListIndex(int index)
{
    stilAnwenden();
    if (index < -1 || index >= ListCount())
        throw controlError(InvalidPropertyValue);
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
}

QString ComboBox::Text() const
{
    stilAnwenden();
    if (isEditable())
        return lineEdit()->text();
    return currentIndex() >= 0 ? m_items.text(currentIndex()) : QString();
}

void ComboBox::setText(const QString& text)
{
    stilAnwenden();
    if (isEditable()) {
        const int found = m_items.find(text);
        if (found >= 0 && m_items.text(found) == text)
            setListIndex(found);
        lineEdit()->setText(text);
        runEvent([this] { Q_EMIT Change(); });
        return;
    }
    const int found = m_items.find(text);
    if (found < 0)
        throw platform::automation::AutomationError(383, QStringLiteral("'Text'-Eigenschaft ist schreibgeschützt"));
    setListIndex(found);
}

int ComboBox::SelStart() const
{
    stilAnwenden();
    return lineEdit() ? lineEdit()->cursorPosition() : 0;
}

void ComboBox::setSelStart(int start)
{
    stilAnwenden();
    if (lineEdit())
        lineEdit()->setCursorPosition(start);
}

int ComboBox::SelLength() const
{
    stilAnwenden();
    return lineEdit() ? int(lineEdit()->selectedText().size()) : 0;
}

void ComboBox::setSelLength(int length)
{
    stilAnwenden();
    if (lineEdit())
        lineEdit()->setSelection(lineEdit()->cursorPosition(), length);
}

void ComboBox::showPopup()
{
    stilAnwenden();
    if (m_locked)
        return;
    runEvent([this] { Q_EMIT DropDown(); });
    listeEinrichten();
    // The entries are one line of text each in the box's font, without icons: the list measures
    // the first and lays the others out alike, instead of asking each of thousands for its size
    // every time it opens.
    auto* liste = qobject_cast<QListView*>(view());
    if (liste)
        liste->setUniformItemSizes(true);
    // A list shown as a menu is as wide as its widest text: QComboBox measures every entry's text
    // for it at each opening. The box keeps the widths of its texts per font across fills, and
    // QComboBox measures the widest entry alone (see ListenBreiteMessen), after the list has
    // laid its entries out. That holds for the entries of the model the box was built with, of
    // the list's one column, shown as a menu by Qt's own drop-down.
    const auto* modell = qobject_cast<const QStandardItemModel*>(model());
    if (liste && modell && count() > 0 && modelColumn() == 0 && !rootModelIndex().isValid()) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this)
            && !style()->styleHint(QStyle::SH_ComboBox_UseNativePopup, &option, this))
            if (const QStandardItem* breitester = breitesterEintrag(this, *modell)) {
                liste->visualRect(modell->index(0, 0));
                const ListenBreiteMessen messen(modell, breitester, modell->item(count() - 1));
                QComboBox::showPopup();
                return;
            }
    }
    QComboBox::showPopup();
}

void ComboBox::focusInEvent(QFocusEvent* event)
{
    stilAnwenden();
    QComboBox::focusInEvent(event);
    runEvent([this] { Q_EMIT GotFocus(); });
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    runEvent([this] { Q_EMIT LostFocus(); });
}

bool ComboBox::selectEntryStartingWithText()
{
    const QString t = Text();
    for (int i = 0; i < ListCount(); ++i)
        if (List(i).startsWith(t, Qt::CaseInsensitive)) {
            if (i != ListIndex())
                setListIndex(i);
            return true;
        }
    return false;
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    // Down after typing into an editable combo goes to the entry the typed text begins, not to
    // the one after the entry chosen before (the dialogs' IK rules send it for that).
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier && isEditable()
        && Text() != itemText(currentIndex()) && selectEntryStartingWithText()) {
        event->accept();
        return;
    }
    ControlBase<QComboBox>::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // The platform's combos do not change their entry under the mouse wheel.
    event->ignore();
}

} // namespace platform::ui
