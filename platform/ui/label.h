// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QLabel>
#include <QSizePolicy>

#include <optional>

namespace platform::ui
{

/// Label: `Caption` with access-key marks ("&Name" shows Name, "&&" an ampersand),
/// `Alignment` (0 left, 1 right, 2 centred), `AutoSize`, `WordWrap`, `BackStyle`
/// (0 transparent, 1 opaque). Events Click, DblClick and MouseMove (coordinates in twips).
class TESSARO_UI_EXPORT Label : public ControlBase<QLabel>
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)

public:
    explicit Label(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Label)

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool WordWrap() const { return wordWrap(); }
    void setWordWrap(bool on) { QLabel::setWordWrap(on); }
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void Click();
    void DblClick();
    void MouseMove(int button, int shift, int x, int y);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Whether the label is one line of plain text, whose size both hints share.
    bool einzeiligerText() const;
    /// The size of one line of plain text as QLabel measures it, once per text, font and frame.
    QSize zeilenGröße() const;

    QString m_caption;
    int m_alignment = 0;
    bool m_autoSize = false;
    int m_backStyle = 1;
    /// What `zeilenGröße` measured and with what.
    struct Maß
    {
        QString text;
        QFont font;
        QMargins ränder;
        QSizePolicy politik;
        int rand = 0;
        int einzug = 0;
        int ausrichtung = 0;
        QSize größe;
    };
    mutable std::optional<Maß> m_maß;
};

/// The text shown for a caption with access-key marks.
TESSARO_UI_EXPORT QString captionDisplayText(const QString& caption);

} // namespace platform::ui
