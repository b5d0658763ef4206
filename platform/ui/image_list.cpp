// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/image_list.h"

#include "platform/ui/bild_datei.h"
#include "platform/ui/control_error.h"

namespace platform::ui
{

// Keeps an ordered list of pictures that callers address from 1 while the storage counts from 0.
// The list is filled from text entries or one by one, and lookups by key go through the same
// search that Add uses to refuse duplicates. The widget itself has no size and stays hidden.
ImageList::ImageList(QWidget* parent)
    : ControlBase<QWidget>(parent)
{
    setFixedSize(0, 0);
    QWidget::setVisible(false);
}

void ImageList::setImages(const QStringList& entries)
{
    m_spec = entries;
    m_images.clear();
    for (const QString& entry : entries) {
        // Only the first "=" separates: "a=b=c.png" gives key "a" and path "b=c.png". Without one,
        // the whole entry is the path and the key stays empty.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        const QString key = eq >= 0 ? entry.left(eq).trimmed() : QString();
        const QString path = eq >= 0 ? entry.mid(eq + 1).trimmed() : entry.trimmed();
        m_images.append(Entry {key, Bild(path)});
    }
}

void ImageList::Add(int index, const QString& key, const QPixmap& picture)
{
    // Empty keys are exempt, so many pictures may go without one.
    if (!key.isEmpty() && IndexOf(key) > 0)
        throw controlError(CollectionKeyNotUnique);
    if (index < 0 || index > Count() + 1)
        throw controlError(CollectionIndexOutOfBounds);
    // With three pictures, 0 and 4 both append at position 3, while 1 inserts at the front.
    const int at = index == 0 ? Count() : index - 1;
    m_images.insert(at, Entry {key, picture});
}

void ImageList::Remove(int index)
{
    if (index < 1 || index > Count())
        throw controlError(CollectionIndexOutOfBounds);
    m_images.removeAt(index - 1);
}

QPixmap ImageList::ListImage(int index) const
{
    if (index < 1 || index > Count())
        throw controlError(CollectionIndexOutOfBounds);
    return m_images.at(index - 1).picture;
}

QPixmap ImageList::ListImage(const QString& key) const
{
    const int index = IndexOf(key);
    if (index == 0)
        throw controlError(CollectionElementNotFound);
    return m_images.at(index - 1).picture;
}

QString ImageList::Key(int index) const
{
    if (index < 1 || index > Count())
        throw controlError(CollectionIndexOutOfBounds);
    return m_images.at(index - 1).key;
}

int ImageList::IndexOf(const QString& key) const
{
    // Case is ignored, and the first match wins.
    for (int i = 0; i < Count(); ++i)
        if (m_images.at(i).key.compare(key, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

} // namespace platform::ui
