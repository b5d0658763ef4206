// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "framework/base/mapping.h"
#include "platform/automation/declared_object.h"

#include <QString>

#include <functional>

namespace framework::base
{
/// One table of the server's key directory, named by its `Kennung`, loaded once from the
/// server class "SchluesselVerzeichnis" and kept process-wide in the global object cache. The
/// table looks at the part of a longer key given by position and length; an entry either
/// holds `Daten1` to `Daten3` and `Bezeichnung` or branches to up to three further tables
/// that look at the following parts of the key.
///
/// A table that cannot be loaded (also an unknown identifier) stays empty and outside the
/// cache; lookups then answer Null and the empty text. Errors of the server while storing
/// reach the caller.
class TESSARO_BASE_EXPORT Schluessel : public platform::automation::DeclaredObject<Schluessel>
{
public:
    using V = platform::automation::Variant;

    Schluessel();
    static std::shared_ptr<Schluessel> create();
    QString typeName() const override { return QStringLiteral("Schluessel"); }
    static void declareMembers(platform::automation::Members<Schluessel>& m);

    QString Kennung() const { return m_kennung; }
    /// Loads the table from the server.
    void setKennung(const QString& kennung);
    QString GlobalKey() const { return QStringLiteral("SCHLUESSEL:") + m_kennung; }
    void setGlobalKey(const QString& key);
    /// Fills the table without the server: (0) identifier, (1) server rows, (2) key position,
    /// (3) key length, (4) description.
    void Initialisieren(const V& werte);

    /// The leaf entry (five elements) for a full key; Null when unknown.
    V Daten(const QString& key);
    bool Exists(const QString& key);
    QString Daten1(const QString& key);
    QString Daten2(const QString& key);
    QString Daten3(const QString& key);
    QString Bezeichnung(const QString& key);
    void setDaten1(const QString& key, const QString& value);
    void setDaten2(const QString& key, const QString& value);
    void setDaten3(const QString& key, const QString& value);
    void setBezeichnung(const QString& key, const QString& value);
    void LetDaten(const QString& key, const QString& mask, qint32 element, const QString& value);
    /// The full keys below this table, built on the pattern; a list from index 1.
    V SubKeys(const QString& pattern);
    V AllKeys() { return SubKeys(QString()); }

    /// The factory of the server object "SchluesselVerzeichnis"; the dialog framework installs
    /// its own. Without one, "kalVORITesServer.SchluesselVerzeichnis" from the class registry.
    using ServerFabrik = std::function<platform::automation::ObjectRef(const QString& klasse)>;
    static void setServerFabrik(ServerFabrik fabrik);

private:
    platform::automation::ObjectRef server() const;
    void fill(const V& rows);
    void writeTable();
    void resolveBranches(const QString& part);
    QString element(const QString& key, int index);
    QString insertPart(const QString& pattern, const QString& part) const;

    V kennungGet() { return V(m_kennung); }
    void kennungLet(const V& v);
    V globalKeyGet() { return V(GlobalKey()); }
    void globalKeyLet(const V& v);
    void initMember(const V& v) { Initialisieren(v); }
    V datenMember(const V& k) { return Daten(text(k)); }
    V existsMember(const V& k) { return V(Exists(text(k))); }
    V d1Get(const V& k) { return V(Daten1(text(k))); }
    V d2Get(const V& k) { return V(Daten2(text(k))); }
    V d3Get(const V& k) { return V(Daten3(text(k))); }
    V bezGet(const V& k) { return V(Bezeichnung(text(k))); }
    void d1Let(const V& k, const V& v) { setDaten1(text(k), text(v)); }
    void d2Let(const V& k, const V& v) { setDaten2(text(k), text(v)); }
    void d3Let(const V& k, const V& v) { setDaten3(text(k), text(v)); }
    void bezLet(const V& k, const V& v) { setBezeichnung(text(k), text(v)); }
    void letDatenMember(const V& k, const V& m, const V& e, const V& v);
    V subKeysMember(const V& p) { return SubKeys(text(p)); }
    V allKeysMember() { return AllKeys(); }
    static QString text(const V& v);

    QString m_kennung;
    qint32 m_nummer = 0;
    qint32 m_position = 0;
    qint32 m_length = 0;
    QString m_bezeichnung;
    MappingRef m_entries;
};

} // namespace framework::base
