// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QPixmap>
#include <QWidget>

namespace platform::ui
{

/// Image list: pictures numbered from 1, each with an optional key, for toolbars, status bars
/// and tree views. Not shown on the form. In the form file, `Images` lists "key=path" entries
/// (paths of resources ":/…" or files; the key may be left out).
class TESSARO_UI_EXPORT ImageList : public ControlBase<QWidget>
{
    Q_OBJECT
    Q_PROPERTY(QStringList Images READ Images WRITE setImages)

public:
    explicit ImageList(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ImageList)

    QStringList Images() const { return m_spec; }
    void setImages(const QStringList& entries);

    int Count() const { return int(m_images.size()); }
    /// Adds a picture at `index` (1-based; 0 at the end); error 35602 for a key already used.
    void Add(int index, const QString& key, const QPixmap& picture);
    void Remove(int index);
    /// The picture by 1-based index (error 35600 outside) or by key (error 35601 when unknown).
    QPixmap ListImage(int index) const;
    QPixmap ListImage(const QString& key) const;
    QString Key(int index) const;
    /// Index of the key, or 0.
    int IndexOf(const QString& key) const;

private:
    struct Entry
    {
        QString key;
        QPixmap picture;
    };
    QStringList m_spec;
    QList<Entry> m_images;
};

} // namespace platform::ui
