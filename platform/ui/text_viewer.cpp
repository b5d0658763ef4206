// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/text_viewer.h"

#include "platform/os/text_viewer.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui
{

namespace
{

// Shows a text in a window of its own, or hands it to a handler when one is set. `showText` asks
// the handler kept here first and builds a window only when there is none. `installTextViewer`
// sends the operating-system layer's texts through `showText` too, so a handler set afterwards
// still receives them.
TextHandler& textHandler()
{
    static TextHandler handler;
    return handler;
}

} // namespace

TextViewer::TextViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmTextAnsicht"));
    auto* layout = new QVBoxLayout(this);
    m_text->setObjectName(QStringLiteral("txtText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_text);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("&Schließen"), this);
    close->setObjectName(QStringLiteral("cmdSchließen"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(720, 520);
}

void TextViewer::setText(const QString& text)
{
    m_text->setPlainText(text);
}

QString TextViewer::text() const
{
    return m_text->toPlainText();
}

// Null when a handler took the text; otherwise the pointer is good only until the user closes the
// window.
TextViewer* showText(const QString& title, const QString& text)
{
    if (textHandler()) {
        textHandler()(title, text);
        return nullptr;
    }
    // Without a parent nothing else would free the window, hence the delete on close.
    auto* viewer = new TextViewer();
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(title);
    viewer->setText(text);
    viewer->show();
    return viewer;
}

// Hands back the former handler so that the caller can restore it; an empty one brings the windows
// back.
TextHandler setTextHandler(TextHandler handler)
{
    TextHandler old = std::move(textHandler());
    textHandler() = std::move(handler);
    return old;
}

void installTextViewer()
{
    platform::os::setTextViewer([](const QString& title, const QString& text) { showText(title, text); });
}

} // namespace platform::ui
