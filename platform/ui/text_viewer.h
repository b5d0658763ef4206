// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;

namespace platform::ui
{

/// The program's own text viewer: a window with a read-only, scrolling text in a fixed-width
/// font (print texts, logs, long messages), in place of an outside editor.
class TESSARO_UI_EXPORT TextViewer : public QWidget
{
    Q_OBJECT

public:
    explicit TextViewer(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TextViewer)

    void setText(const QString& text);
    QString text() const;

private:
    QPlainTextEdit* m_text;
};

/// Opens a viewer window with the text (not modal; the window deletes itself when closed).
/// In tests a text handler (setTextHandler) receives the text instead.
TESSARO_UI_EXPORT TextViewer* showText(const QString& title, const QString& text);

using TextHandler = std::function<void(const QString& title, const QString& text)>;
TESSARO_UI_EXPORT TextHandler setTextHandler(TextHandler handler);

/// Makes the viewer the operating-system layer's way to show a text (called once when the
/// program's GUI starts).
TESSARO_UI_EXPORT void installTextViewer();

} // namespace platform::ui
