// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/export_table.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace platform::ipc
{

using automation::ObjectRef;

namespace
{
constexpr QLatin1StringView kReferencePrefix("TSR1:");
}

ExportTable& ExportTable::instance()
{
    static ExportTable* table = [] {
        auto* t = new ExportTable;
        // Served objects may be widgets: drop them while the application still exists.
        qAddPostRoutine([] { ExportTable::instance().clear(); });
        return t;
    }();
    return *table;
}

quint64 ExportTable::exportTo(quint64 connection, const ObjectRef& object, const QString& defaultGroup)
{
    quint64 id = m_ids.value(object.get(), 0);
    if (id == 0) {
        id = m_nextId++;
        Entry entry;
        entry.object = object;
        entry.group = defaultGroup;
        for (auto it = m_pendingGroups.begin(); it != m_pendingGroups.end();) {
            const ObjectRef pending = it->first.lock();
            if (!pending) {
                it = m_pendingGroups.erase(it);
            } else if (pending == object) {
                entry.group = it->second;
                it = m_pendingGroups.erase(it);
            } else {
                ++it;
            }
        }
        m_entries.insert(id, std::move(entry));
        m_ids.insert(object.get(), id);
    }
    ++m_entries[id].refs[connection];
    return id;
}

ObjectRef ExportTable::lookup(quint64 connection, quint64 id) const
{
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd() || !it->refs.contains(connection))
        return {};
    return it->object;
}

void ExportTable::dropIfUnused(quint64 id, std::vector<ObjectRef>& graveyard)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || it->kept || !it->refs.isEmpty())
        return;
    for (const QString& token : std::as_const(it->tokens))
        m_tokens.remove(token);
    m_ids.remove(it->object.get());
    graveyard.push_back(std::move(it->object));
    m_entries.erase(it);
}

bool ExportTable::release(quint64 connection, quint64 id, quint32 count)
{
    std::vector<ObjectRef> graveyard; // destroyed after the table is consistent again
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return false;
    const auto ref = it->refs.find(connection);
    if (ref == it->refs.end() || *ref < count)
        return false;
    *ref -= count;
    if (*ref == 0)
        it->refs.erase(ref);
    dropIfUnused(id, graveyard);
    return true;
}

void ExportTable::releaseConnection(quint64 connection)
{
    std::vector<ObjectRef> graveyard;
    const QList<quint64> ids = m_entries.keys();
    for (quint64 id : ids) {
        auto it = m_entries.find(id);
        if (it->refs.remove(connection))
            dropIfUnused(id, graveyard);
    }
}

void ExportTable::setKept(quint64 id, bool kept)
{
    std::vector<ObjectRef> graveyard;
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return;
    it->kept = kept;
    dropIfUnused(id, graveyard);
}

QString ExportTable::makeReference(quint64 id, const QString& identity)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return {};
    for (const QString& token : std::as_const(it->tokens)) {
        if (m_tokens.value(token).identity == identity)
            return token;
    }
    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    const QString token = kReferencePrefix
        + QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex());
    m_tokens.insert(token, Token {id, identity});
    it->tokens.append(token);
    return token;
}

quint64 ExportTable::bindReference(quint64 connection, const QString& text, const QString& identity, QString* refusal)
{
    const auto it = m_tokens.constFind(text.trimmed());
    if (it == m_tokens.constEnd()) {
        *refusal = QStringLiteral("Der Objektverweis ist unbekannt oder nicht mehr gültig.");
        return 0;
    }
    if (it->identity != identity) {
        *refusal = QStringLiteral("Der Objektverweis gehört einem anderen Benutzer.");
        return 0;
    }
    const quint64 id = it->id;
    ++m_entries[id].refs[connection];
    return id;
}

void ExportTable::setGroup(const ObjectRef& object, const QString& group)
{
    const quint64 id = m_ids.value(object.get(), 0);
    if (id != 0) {
        m_entries[id].group = group;
        return;
    }
    m_pendingGroups.emplace_back(object, group);
}

QString ExportTable::groupOf(const ObjectRef& object) const
{
    const quint64 id = m_ids.value(object.get(), 0);
    return id == 0 ? QString() : m_entries.value(id).group;
}

void ExportTable::endGroup(const QString& group)
{
    std::vector<ObjectRef> graveyard;
    const QList<quint64> ids = m_entries.keys();
    for (quint64 id : ids) {
        auto it = m_entries.find(id);
        if (it->group == group && it->kept) {
            it->kept = false;
            dropIfUnused(id, graveyard);
        }
    }
}

void ExportTable::clear()
{
    QHash<quint64, Entry> entries;
    entries.swap(m_entries);
    m_ids.clear();
    m_tokens.clear();
    m_pendingGroups.clear();
}

} // namespace platform::ipc
