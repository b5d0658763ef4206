// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/schluessel.h"

#include "framework/base/fehlernummern.h"
#include "framework/base/global_objects.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"

using namespace platform::automation;
namespace G = framework::base::kalVoriTesGlobalObjects;

namespace framework::base
{
namespace
{
Schluessel::ServerFabrik& fabrik()
{
    static Schluessel::ServerFabrik f;
    return f;
}

QString condition(const QString& kennung)
{
    QString quoted = kennung;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("Kennung = '") + quoted + QLatin1Char('\'');
}

SafeArray newEntry()
{
    return SafeArray::of(
        {Variant(false), Variant(QString()), Variant(QString()), Variant(QString()), Variant(QString())});
}
} // namespace

Schluessel::Schluessel()
    : m_entries(Mapping::create())
{ }

std::shared_ptr<Schluessel> Schluessel::create()
{
    return std::make_shared<Schluessel>();
}

void Schluessel::setServerFabrik(ServerFabrik f)
{
    fabrik() = std::move(f);
}

QString Schluessel::text(const Variant& v)
{
    return v.isString() ? v.asString() : (v.isEmpty() || v.isNull() ? QString() : toText(v));
}

void Schluessel::declareMembers(Members<Schluessel>& m)
{
    m.get("Kennung", &Schluessel::kennungGet)
        .let("Kennung", &Schluessel::kennungLet)
        .get("GlobalKey", &Schluessel::globalKeyGet)
        .let("GlobalKey", &Schluessel::globalKeyLet)
        .method("Initialisieren", &Schluessel::initMember, {"Werte"})
        .get("Daten", &Schluessel::datenMember, {"Key"})
        .get("Exists", &Schluessel::existsMember, {"Key"})
        .get("Daten1", &Schluessel::d1Get, {"Key"})
        .get("Daten2", &Schluessel::d2Get, {"Key"})
        .get("Daten3", &Schluessel::d3Get, {"Key"})
        .get("Bezeichnung", &Schluessel::bezGet, {"Key"})
        .let("Daten1", &Schluessel::d1Let, {"Key"})
        .let("Daten2", &Schluessel::d2Let, {"Key"})
        .let("Daten3", &Schluessel::d3Let, {"Key"})
        .let("Bezeichnung", &Schluessel::bezLet, {"Key"})
        .method("LetDaten", &Schluessel::letDatenMember, {"Key", "Mask", "Element", "Value"})
        .get("SubKeys", &Schluessel::subKeysMember, {"Pattern"})
        .get("AllKeys", &Schluessel::allKeysMember);
}

void Schluessel::kennungLet(const Variant& v)
{
    setKennung(text(v));
}

void Schluessel::globalKeyLet(const Variant& v)
{
    setGlobalKey(text(v));
}

void Schluessel::letDatenMember(const Variant& k, const Variant& m, const Variant& e, const Variant& v)
{
    LetDaten(text(k), text(m), toLong(e), text(v));
}

ObjectRef Schluessel::server() const
{
    const QString klasse = QStringLiteral("SchluesselVerzeichnis");
    if (fabrik())
        return fabrik()(klasse);
    return createObject(QStringLiteral("kalVORITesServer.") + klasse);
}

void Schluessel::setGlobalKey(const QString& key)
{
    if (key.startsWith(QStringLiteral("SCHLUESSEL:")))
        setKennung(key.mid(11));
}

void Schluessel::fill(const Variant& rows)
{
    // What was made from the tables (the key combos' entries) is made again.
    G::GlobalesObjektGeändert();
    m_entries->Clear();
    if (!rows.isArray())
        return;
    const SafeArray& a = rows.asArray();
    for (qint32 i = qMax(1, a.lowerBound()); i <= a.upperBound(); ++i) {
        const SafeArray& row = a.at(i).asArray();
        SafeArray entry = SafeArray::of({Variant(toBoolean(row.at(2))),
            Variant(text(row.at(3))),
            Variant(text(row.at(4))),
            Variant(text(row.at(5))),
            Variant(text(row.at(6)))});
        m_entries->setItem(text(row.at(1)), Variant(std::move(entry)));
    }
}

void Schluessel::setKennung(const QString& kennung)
{
    const ObjectRef self = weak_from_this().lock();
    if (!m_kennung.isEmpty() && self)
        G::GlobalesObjektEntfernen(self);
    m_kennung = kennung;
    m_length = 0;
    m_entries->Clear();
    if (self)
        G::GlobalesObjektEintragen(self);
    // An empty table outside the cache; lookups answer nothing.
    const auto leerLassen = [this, &self] {
        m_entries->Clear();
        m_length = 0;
        if (self)
            G::GlobalesObjektEntfernen(self);
    };
    try {
        const ObjectRef s = server();
        callMethod(s, QStringLiteral("OpenRecordSet"), {Variant(condition(kennung))});
        if (toBoolean(getProperty(s, QStringLiteral("EOF")))) {
            // A directory the server does not have is an answer, not an error.
            callMethod(s, QStringLiteral("CloseRecordSet"));
            leerLassen();
            return;
        }
        Args args;
        for (const char* name : {"nNummer", "nSchlüsselPosition", "nSchlüsselLänge", "sBezeichnung", "vSchlüsselWerte"})
            args.name(QString::fromUtf8(name), Variant(), true);
        platform::automation::invoke(s, QStringLiteral("SchlüsselVerzeichnisLesen"), InvokeKind::Method, args);
        callMethod(s, QStringLiteral("CloseRecordSet"));
        m_nummer = toLong(args.named[0].value);
        m_position = toLong(args.named[1].value);
        m_bezeichnung = text(args.named[3].value);
        fill(args.named[4].value);
        m_length = toLong(args.named[2].value);
        G::GlobalesObjektGeändert();
    } catch (const AutomationError& fehler) {
        kalVORITesHilfe::FehlerProtokollSchreiben(fehler, QStringLiteral("Schlüsselverzeichnis ") + kennung);
        leerLassen();
    }
}

void Schluessel::Initialisieren(const Variant& werte)
{
    const SafeArray& a = werte.asArray();
    const ObjectRef self = weak_from_this().lock();
    if (!m_kennung.isEmpty() && self)
        G::GlobalesObjektEntfernen(self);
    m_kennung = text(a.at(0));
    fill(a.at(1));
    m_position = toLong(a.at(2));
    m_length = toLong(a.at(3));
    m_bezeichnung = text(a.at(4));
    if (self)
        G::GlobalesObjektEintragen(self);
}

void Schluessel::resolveBranches(const QString& part)
{
    Variant entry = m_entries->Item(part);
    SafeArray& e = entry.array();
    bool changed = false;
    for (qint32 k = 1; k <= 3; ++k) {
        const Variant& name = e.at(k);
        if (name.isString() && !name.asString().isEmpty()) {
            e(k) = Variant(G::GlobalesObjekt(create(), name.asString()));
            changed = true;
        }
    }
    if (changed)
        m_entries->setItem(part, entry);
}

Variant Schluessel::Daten(const QString& key)
{
    if (m_length == 0)
        return Variant::null();
    const QString part = key.mid(m_position - 1, m_length);
    const Variant entry = m_entries->Item(part);
    if (!entry.isArray())
        return Variant::null();
    if (!toBoolean(entry.asArray().at(0)))
        return entry;
    resolveBranches(part);
    const SafeArray e = m_entries->Item(part).asArray();
    Variant answer;
    for (qint32 k = 1; k <= 3; ++k) {
        if (!e.at(k).isObject() || e.at(k).isNothing())
            continue;
        answer = callMethod(e.at(k).asObject(), QStringLiteral("Daten"), {Variant(key)});
        if (answer.isNull())
            return answer;
    }
    return answer;
}

bool Schluessel::Exists(const QString& key)
{
    return !Daten(key).isNull();
}

QString Schluessel::element(const QString& key, int index)
{
    const Variant d = Daten(key);
    if (!d.isArray())
        return QString();
    return text(d.asArray().at(index));
}

QString Schluessel::Daten1(const QString& key)
{
    return element(key, 1);
}

QString Schluessel::Daten2(const QString& key)
{
    return element(key, 2);
}

QString Schluessel::Daten3(const QString& key)
{
    return element(key, 3);
}

QString Schluessel::Bezeichnung(const QString& key)
{
    return element(key, 4);
}

void Schluessel::setDaten1(const QString& key, const QString& value)
{
    // An empty key stores nothing here either: it has no part to store under.
    if (!key.isEmpty())
        LetDaten(key, QString(key.size(), QLatin1Char(' ')), 1, value);
}

void Schluessel::setDaten2(const QString& key, const QString& value)
{
    if (!key.isEmpty())
        LetDaten(key, QString(key.size(), QLatin1Char(' ')), 2, value);
}

void Schluessel::setDaten3(const QString& key, const QString& value)
{
    if (!key.isEmpty())
        LetDaten(key, QString(key.size(), QLatin1Char(' ')), 3, value);
}

void Schluessel::setBezeichnung(const QString& key, const QString& value)
{
    if (!key.isEmpty())
        LetDaten(key, QString(key.size(), QLatin1Char(' ')), 4, value);
}

void Schluessel::writeTable()
{
    SafeArray rows(1, 0);
    const qint32 c = m_entries->OpenCursor();
    for (; !m_entries->atEOF(c); m_entries->MoveNext(c)) {
        const Variant entry = m_entries->Value(c);
        const SafeArray& e = entry.asArray();
        const auto name = [&](qint32 k) {
            const Variant& v = e.at(k);
            if (v.isObject() && !v.isNothing())
                return Variant(toText(getProperty(v.asObject(), QStringLiteral("Kennung"))));
            return v;
        };
        rows.append(Variant(SafeArray::of(
            {Variant::missing(), Variant(m_entries->Key(c)), e.at(0), name(1), name(2), name(3), e.at(4)})));
    }
    m_entries->CloseCursor(c);
    const ObjectRef s = server();
    callMethod(s, QStringLiteral("OpenRecordSet"), {Variant(condition(m_kennung))});
    callMethod(s, QStringLiteral("Edit"));
    Args args;
    args.name(QStringLiteral("vSchlüsselWerte"), Variant(std::move(rows)));
    platform::automation::invoke(s, QStringLiteral("SchlüsselVerzeichnisSchreiben"), InvokeKind::Method, args);
    callMethod(s, QStringLiteral("Update"));
    callMethod(s, QStringLiteral("CloseRecordSet"));
}

void Schluessel::LetDaten(const QString& key, const QString& mask, qint32 element, const QString& value)
{
    if (m_length == 0)
        return;
    G::GlobalesObjektGeändert();
    const QString part = key.mid(m_position - 1, m_length);
    QString marked = mask;
    for (qint32 i = m_position - 1; i < m_position - 1 + m_length && i < marked.size(); ++i)
        marked[i] = QLatin1Char('#');
    const Variant entry = m_entries->Item(part);
    if (!entry.isArray()) {
        const qsizetype blank = marked.indexOf(QLatin1Char(' '));
        if (blank < 0) {
            SafeArray leaf = newEntry();
            leaf(element) = Variant(value);
            m_entries->setItem(part, Variant(std::move(leaf)));
            writeTable();
            return;
        }
        qsizetype end = marked.indexOf(QLatin1Char('#'), blank);
        if (end < 0)
            end = marked.size();
        const QString branch = m_kennung + part;
        const ObjectRef s = server();
        callMethod(s, QStringLiteral("OpenRecordSet"), {Variant(condition(branch))});
        callMethod(s, QStringLiteral("AddNew"));
        Args args;
        args.name(QStringLiteral("sKennung"), Variant(branch))
            .name(QStringLiteral("nSchlüsselPosition"), Variant(qint32(blank + 1)))
            .name(QStringLiteral("nSchlüsselLänge"), Variant(qint32(end - blank)))
            .name(QStringLiteral("sBezeichnung"), Variant(m_bezeichnung + QLatin1Char(' ') + part))
            .name(QStringLiteral("vSchlüsselWerte"), Variant(SafeArray(1, 0)));
        platform::automation::invoke(s, QStringLiteral("SchlüsselVerzeichnisSchreiben"), InvokeKind::Method, args);
        callMethod(s, QStringLiteral("Update"));
        callMethod(s, QStringLiteral("CloseRecordSet"));
        SafeArray e = newEntry();
        e(0) = Variant(true);
        e(1) = Variant(branch);
        m_entries->setItem(part, Variant(std::move(e)));
        resolveBranches(part);
        const Variant table = m_entries->Item(part).asArray().at(1);
        if (table.isObject() && !table.isNothing())
            callMethod(table.asObject(),
                QStringLiteral("LetDaten"),
                {Variant(key), Variant(marked), Variant(element), Variant(value)});
        writeTable();
        return;
    }
    if (toBoolean(entry.asArray().at(0))) {
        resolveBranches(part);
        const SafeArray e = m_entries->Item(part).asArray();
        for (qint32 k = 1; k <= 3; ++k) {
            if (e.at(k).isObject() && !e.at(k).isNothing())
                callMethod(e.at(k).asObject(),
                    QStringLiteral("LetDaten"),
                    {Variant(key), Variant(marked), Variant(element), Variant(value)});
        }
        return;
    }
    Variant leaf = entry;
    leaf.array()(element) = Variant(value);
    m_entries->setItem(part, leaf);
    writeTable();
}

QString Schluessel::insertPart(const QString& pattern, const QString& part) const
{
    const qint32 pos = m_position - 1;
    QString p = pattern;
    if (p.size() < pos)
        return p.leftJustified(pos, QLatin1Char(' ')) + part;
    if (p.size() < pos + m_length)
        return p.left(pos) + part;
    return p.left(pos) + part.leftJustified(m_length, QLatin1Char(' ')) + p.mid(pos + m_length);
}

Variant Schluessel::SubKeys(const QString& pattern)
{
    SafeArray list(0, 0);
    if (m_length > 0) {
        QStringList parts;
        const qint32 c = m_entries->OpenCursor();
        for (; !m_entries->atEOF(c); m_entries->MoveNext(c))
            parts << m_entries->Key(c);
        m_entries->CloseCursor(c);
        for (const QString& part : parts) {
            const QString key = insertPart(pattern, part);
            if (!toBoolean(m_entries->Item(part).asArray().at(0))) {
                list.append(Variant(key));
                continue;
            }
            resolveBranches(part);
            const SafeArray e = m_entries->Item(part).asArray();
            QStringList keys {key};
            for (qint32 k = 1; k <= 3; ++k) {
                if (!e.at(k).isObject() || e.at(k).isNothing())
                    continue;
                QStringList next;
                for (const QString& base : keys) {
                    const SafeArray sub
                        = callMethod(e.at(k).asObject(), QStringLiteral("SubKeys"), {Variant(base)}).asArray();
                    for (qint32 i = 1; i <= sub.upperBound(); ++i)
                        next << toText(sub.at(i));
                }
                keys = next;
            }
            for (const QString& k : keys)
                list.append(Variant(k));
        }
    }
    return Variant(std::move(list));
}

} // namespace framework::base
