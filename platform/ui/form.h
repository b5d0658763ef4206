// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QMainWindow>

class QKeyEvent;
class QShortcut;

namespace platform::ui
{

class CommandButton;
class InhaltRollen;

/// Why a form is being unloaded (`UnloadMode` of QueryUnload).
namespace UnloadMode
{
constexpr int FormControlMenu = 0; ///< the user closed the window
constexpr int FormCode = 1; ///< the program called Unload
constexpr int AppWindows = 2; ///< the session ends
} // namespace UnloadMode

/// A form: a Qt Designer `.ui` file (root QMainWindow) plus a class derived from this one that
/// calls `ui->setupUi(this)` in its constructor. Controls keep the program's names; the form's
/// object name is its name in the form registry ("frmDialog").
///
/// Life cycle as the programs know it: `Load` (or the first `Show`) runs `Form_Load` once;
/// `Unload` asks `Form_QueryUnload` and `Form_Unload` (either may cancel), hides the form, takes
/// it out of the registry and deletes it. Closing the window unloads the same way.
/// With `KeyPreview` the form sees every key before the control that has the focus.
/// A command button with `Default` is clicked by Enter, one with `Cancel` by Escape.
class TESSARO_UI_EXPORT Form : public ControlBase<QMainWindow>
{
    Q_OBJECT
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE setKeyPreview)

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;
    Q_DISABLE_COPY_MOVE(Form)

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool isLoaded() const { return m_loaded; }

    /// Shows the form (loading it first). Modal (1) returns when the form is hidden or unloaded.
    void Show(int modal = 0);
    void Hide() { hide(); }
    /// Before a window's first show its drawing memory is made and written in ahead
    /// (`FensterSpeicherVorbereiten`).
    void setVisible(bool visible) override;

    /// Width and height of a text in the form's font, in twips.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    /// The control that has the focus, or nullptr.
    QWidget* ActiveControl() const;
    /// Scrolls the controls while the window is smaller than they need (see InhaltRollen).
    InhaltRollen* rollen() const { return m_rollen; }

    // Key preview entry points for the controls (see installKeyBridge).
    void previewKeyDown(int& keyCode, int shift);
    void previewKeyPress(int& keyAscii);
    void previewKeyUp(int& keyCode, int shift);
    void noteKeyFromControl(const QKeyEvent* event);

    // Called by the registry functions; programs use Load() and Unload().
    void runLoad();
    bool runUnload(int mode);

protected:
    /// The program's event handlers.
    virtual void Form_Load() { }
    virtual void Form_Activate() { }
    virtual void Form_Deactivate() { }
    virtual void Form_Resize() { }
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { }
    virtual void Form_Unload(int& cancel) { }
    virtual void Form_KeyDown(int& keyCode, int shift) { }
    virtual void Form_KeyPress(int& keyAscii) { }
    virtual void Form_KeyUp(int& keyCode, int shift) { }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool formEreignis(QEvent* event);
    void clickDefaultButton();
    void clickCancelButton();
    CommandButton* findButton(bool cancel) const;

    bool m_keyPreview = false;
    bool m_loaded = false;
    bool m_unloading = false;
    /// Events of the form being handled (nested while a handler waits); an unload meanwhile
    /// deletes the form only once the outermost has returned.
    int m_ereignisTiefe = 0;
    bool m_löschenNachEreignis = false;
    bool m_aktiviert = false;
    const QKeyEvent* m_lastControlKey = nullptr;
    QShortcut* m_enter = nullptr;
    QShortcut* m_keypadEnter = nullptr;
    QShortcut* m_escape = nullptr;
    InhaltRollen* m_rollen = nullptr;
};

} // namespace platform::ui
