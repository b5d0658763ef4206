// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <vector>

class QEvent;
class QResizeEvent;
class QMainWindow;
class QScrollBar;
class QWidget;

namespace platform::ui
{

/// Scrolling for a form whose window is smaller than the program made it (made smaller to fit
/// the screen, or by the user). The forms place their controls at fixed places in the central
/// widget; while some of them lie beyond the window, the central widget is made as large as
/// its controls need and moved within the window, and scroll bars at the window's edges move it.
/// The controls keep their places in the central widget (their Left and Top stay as the program
/// set them); toolbars and status bars aligned to the top or bottom stay at the window's edges.
/// The mouse wheel over the form's free area and a control getting the focus (Tab, SetFocus)
/// scroll as well. Once the window is large enough again the scroll bars go and the central
/// widget is back where the window's layout puts it. A form that fits is not touched.
/// Scrolling reaches what the window showed at the size the program gave it (its form file's,
/// or one the program set later), no further: controls the program put beyond its window, or
/// under its status bar, stay out of sight, as the program meant. Shapes, which adorn a form,
/// never make it scroll. A central widget with a layout of its own, or one that scrolls itself,
/// is left alone.
class TESSARO_UI_EXPORT InhaltRollen final : public QObject
{
    Q_OBJECT

public:
    explicit InhaltRollen(QMainWindow* fenster);
    ~InhaltRollen() override;
    Q_DISABLE_COPY_MOVE(InhaltRollen)

    /// Measures the controls again and places the central widget and the scroll bars.
    void anpassen();
    /// The form's Resize event, after the program's own handler (which sees the central widget
    /// as large as the window): a size the program gave the window is the one scrolling reaches;
    /// one the window system gave it (the user) is not. Then `anpassen`.
    void fensterGeändert(const QResizeEvent& ereignis);
    /// Gives the window the size that fits the screen; scrolling still reaches the size before.
    void einpassen(QSize größe);
    /// Scrolls as little as needed for the widget (inside the central widget) to be seen whole,
    /// or its top left corner if it is larger than the window.
    void zeigen(const QWidget* widget);
    /// How far the content is scrolled, in pixels (0, 0 while it fits).
    QPoint versatz() const { return m_versatz; }
    /// The scroll bars, once the content has needed them (nullptr before); shown while needed.
    QScrollBar* senkrecht() const { return m_senkrecht; }
    QScrollBar* waagerecht() const { return m_waagerecht; }
    /// The window width for the window `höhe` pixels high: wider by the vertical scroll bar when
    /// that is needed and the controls do not fit beside it, else the window's own width.
    int breiteOhneWaagerecht(int höhe) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Maße
    {
        QSize ausdehnung; ///< what the controls take, from the central widget's origin
        int oben = 0; ///< height of the bars aligned to the top
        int unten = 0; ///< height of the bars aligned to the bottom
    };
    QWidget* inhalt() const;
    QRect rahmen(const QWidget* inhalt) const;
    void binden(QWidget* inhalt);
    Maße messen(const QWidget* inhalt, const QRect& rahmen) const;
    void vormerken();
    void versatzSetzen(QPoint versatz);
    void leistenDecken();
    void setzen(QWidget* inhalt, const QRect& geometrie);

    QMainWindow* m_fenster;
    QPointer<QWidget> m_inhalt;
    /// Made when the content first needs them.
    QScrollBar* m_senkrecht = nullptr;
    QScrollBar* m_waagerecht = nullptr;
    /// Where the window's layout puts the central widget.
    QRect m_rahmen;
    /// The part of that area where the content shows: less the bars at the edges and the
    /// scroll bars, relative to the area.
    QRect m_band;
    QPoint m_versatz;
    /// A bar at an edge raised above the controls scrolled under it, with what it was before.
    struct Gedeckt
    {
        QPointer<QWidget> leiste;
        QPointer<QWidget> darüber; ///< the sibling that lay above it
        bool füllen = false;
    };
    std::vector<Gedeckt> m_gedeckt;
    /// The window's size as the program gave it.
    QSize m_entwurf;
    bool m_aktiv = false;
    bool m_einpassen = false;
    bool m_setzt = false;
    bool m_vorgemerkt = false;
};

/// The part of a container the user sees, in the container's coordinates: for the central
/// widget of a scrolled form the part inside its window, else the container's whole area. Bars
/// aligned to an edge are placed at the edges of this part.
TESSARO_UI_EXPORT QRect SichtbarerBereich(const QWidget* behälter);
/// Whether the event tells a container's children that its visible part changed.
TESSARO_UI_EXPORT bool SichtbarerBereichGeändert(const QEvent* ereignis);

} // namespace platform::ui
