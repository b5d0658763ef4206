// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/combo_liste.h"

#include <QStandardItem>
#include <QStandardItemModel>

namespace platform::ui
{

namespace
{

/// The measure running, if any.
struct Messung
{
    const QStandardItemModel* modell = nullptr;
    const QStandardItem* breitester = nullptr;
    const QStandardItem* letzter = nullptr;
};

// One measure serves all entries: starting a second replaces the first.
Messung messung;

class ListenEintrag final : public QStandardItem
{
public:
    using QStandardItem::QStandardItem;

    QVariant data(int role) const override
    {
        // One test of a null pointer for every answer outside a measure.
        if (messung.modell && (role == Qt::DisplayRole || role == Qt::EditRole)) {
            // Tested before the widest entry, so the measure ends here even when the last entry is
            // also the widest; the entry then answers its own text below.
            if (this == messung.letzter)
                messung = {};
            else if (this != messung.breitester && model() == messung.modell)
                return QVariant(QString());
        }
        return QStandardItem::data(role);
    }

    // A plain QStandardItem copy would keep answering its text during a measure.
    QStandardItem* clone() const override { return new ListenEintrag(*this); }

private:
    ListenEintrag(const ListenEintrag& anderer) = default;
};

} // namespace

QStandardItem* neuerListenEintrag(const QString& text)
{
    return new ListenEintrag(text);
}

ListenBreiteMessen::ListenBreiteMessen(
    const QStandardItemModel* modell, const QStandardItem* breitester, const QStandardItem* letzter)
{
    messung = {modell, breitester, letzter};
}

ListenBreiteMessen::~ListenBreiteMessen()
{
    // Needed when the last entry was never asked for its text: the others would go on answering
    // empty texts.
    messung = {};
}

} // namespace platform::ui
