// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/declared_object.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "platform/server/server_export.h"

#include <QHash>
#include <QSqlQuery>

#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <vector>

namespace platform::server
{

/// A server table object: the generic members every server class offers (record sets, field
/// reads, field updates, add/edit/update/delete, criteria and list text), checked against the
/// schema and the rights of the session the object is bound to.
///
/// Fields of the current record are also read and set as properties of their own name.
///
/// Records of a class with a change stamp (Klasse::mitÄnderungsstand) raise it with every write
/// that changes them: the save of an edited record (Update), single fields written by
/// FelderUpdaten (a status, a note; it answers the new stamp, which the form that wrote them
/// takes, so that they never refuse the user's own save) and the record set's rows.
/// `Änderungsstand` reads the stamp of the current record as the record set read it (Empty for a
/// class without one); set between Edit and Update to the stamp the caller loaded, the Update is
/// refused (-90000, "… inzwischen von einem anderen Benutzer geändert …") when the stored record
/// has moved on since; a Delete of the edited record after Edit and the stamp likewise. A caller
/// that sets none saves and deletes as before.
/// Errors: -90000 for unbound objects, lost sessions, missing rights, faulty conditions and
/// record-set misuse (with a German text).
class TESSARO_SERVER_EXPORT TabellenObjekt : public platform::automation::Object, public NurLesendeAufrufe
{
public:
    using Variant = platform::automation::Variant;

    explicit TabellenObjekt(const Klasse& klasse);
    ~TabellenObjekt() override;

    QString typeName() const override { return m_klasse.name; }
    void invoke(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;
    /// None of the generic members only reads: a class names its own.
    bool liestNur(const QString& member, platform::automation::InvokeKind kind) const override;

    static void declareMembers(platform::automation::Members<TabellenObjekt>& m);

    /// Binds the object to a session as OpenObject does, without the caller check (for objects
    /// the session itself creates).
    void binden(const std::shared_ptr<SitzungsDaten>& sitzung);
    /// The session the object is bound to; null when it is not bound.
    const std::shared_ptr<SitzungsDaten>& gebundeneSitzung() const { return m_sitzung; }
    const Klasse& klasse() const { return m_klasse; }

    // The generic members.
    void OpenObject(const Variant& sessionId);
    void OpenRecordSet(const Variant& bedingung, const Variant& sortierung, const Variant& liste);
    bool eof();
    void MoveNext();
    void MoveFirst();
    void CloseRecordSet();
    Variant FeldGet(const Variant& name);
    void FeldLet(const Variant& name, const Variant& wert);
    Variant FeldLesen(const Variant& feld, const Variant& bedingung);
    Variant FelderLesen(const Variant& felder, const Variant& bedingung);
    Variant RecordSetLesen(const Variant& felder, const Variant& bedingung);
    /// RecordSetLesen as called by name: the outermost call of a client's request on SQLite
    /// answers the rows in the wire form, written straight from the query's rows.
    Variant RecordSetAntwort(const Variant& felder, const Variant& bedingung);
    /// Bulk access of the open record set (tabellen_objekt_recordset.cpp).
    Variant RecordSetGet(const Variant& felder);
    void RecordSetLet(const Variant& felder, const Variant& zeilen);
    /// Writes single fields of record `nummer`; answers the stamp it left (Empty for a class
    /// without one).
    Variant FelderUpdaten(const Variant& nummer, const Variant& werte);
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete(const Variant& nummer);
    Variant ÄnderungsstandGet();
    void ÄnderungsstandLet(const Variant& stand);
    Variant Nummer();
    Variant ObjektKriterien();
    Variant ObjektEintrag();
    Variant RowCount();
    Variant Liste();
    Variant Export(const Variant& zusatz);
    void Import(const Variant& zeilen, const Variant& optionen);
    Variant ObjektIdentifikationsFelder();
    Variant ObjektKennung();
    Variant NameRecordSet();
    Variant NameConnection();
    void CloseObject();

protected:
    /// Members of the derived class, asked before the generic ones.
    virtual bool eigenerAufruf(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args);

    /// A condition (SQL) every row the session reads or changes must meet, such as the user's
    /// clients; empty for none.
    virtual QString zugriffsFilter();
    /// The access filter for a statement on the one row of the class's table (unaliased) picked
    /// by its number; a class whose filter gathers other rows first gives a cheaper form here.
    virtual QString einzelZugriffsFilter() { return zugriffsFilter(); }
    /// The access filter of a class whose table a condition names (in a sub-select), for this
    /// object's session: the one that class's own server object applies; empty for none.
    QString zugriffsFilterDer(const Klasse& klasse);
    /// -90000 when the row exists but does not meet the access filter.
    void zugriffPrüfen(qint32 nummer);
    /// Checks the record being added or edited before Update stores it (a class's own rules, such
    /// as the clients the user may write); raises -90000 to refuse it.
    virtual void datensatzPrüfen() { }
    /// Checks that the row `nummer` may be deleted (a class's own rules, such as the clients the
    /// user may write); raises -90000 to refuse it.
    virtual void löschenPrüfen(qint32 nummer) { Q_UNUSED(nummer); }

    /// The bound session; -90000 when the object is not bound or the session has ended.
    SitzungsDaten& sitzung();
    void lesenPrüfen();
    /// The same check for another class whose table a condition names.
    void lesenPrüfen(const Klasse& klasse);
    void ändernPrüfen();
    Datenbank& db();

    /// The value of a column in the current record (or the record being edited).
    Variant wert(const QString& spalte);
    /// Sets a column of the record being edited.
    void setzen(const QString& spalte, const Variant& wert);
    /// A column of the record being edited that the class has just written to the stored row
    /// itself: the record shows the stored value, and Update leaves the column alone.
    void gespeichertSetzen(const QString& spalte, const Variant& wert);
    bool hatAktuellenDatensatz() const;
    /// True between AddNew/Edit and Update.
    bool bearbeitet() const { return m_modus != Modus::Keiner; }
    /// The number of the current record, 0 without one.
    qint32 aktuelleNummer() const;
    /// For a write of the edited record that goes to the database before its Update (values kept
    /// in tables of their own): checks the stamp the caller set against the stored one and raises it in the
    /// same statement; -90000 when another user saved meanwhile. Does nothing without a stamp
    /// set. Run it inside the write's transaction.
    void änderungsstandVorziehen(qint32 nummer);
    /// A write of record `nummer` outside Update (values kept in tables of their own): with a
    /// stamp sent, as änderungsstandVorziehen; without one, the stamp moves on unchecked.
    void änderungsstandWeiter(qint32 nummer);
    /// The refusal of a save over a record another user changed meanwhile.
    [[noreturn]] void geändertMeldung() const;
    /// Reads the rows of a condition into the record set (as OpenRecordSet does).
    void öffnen(const QString& bedingung, const QString& sortierung, bool liste);
    /// Runs a SELECT of the given fields; rows of automation values.
    std::vector<std::vector<Variant>> auswählen(
        const QStringList& felder, const QString& bedingung, int höchstens = -1);
    static QStringList feldListe(const Variant& felder);
    /// The SELECT of the given fields: its text, its bound values and the fields' types.
    struct AbfrageText
    {
        QString sql;
        QVariantList werte;
        std::vector<Spaltentyp> typen;
    };
    AbfrageText abfrageText(const QStringList& felder, const QString& bedingung, int höchstens = -1);

private:
    void aufrufen(const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args);
    /// FelderUpdaten's write of record `nr` with the stamp after the one it has now, in one
    /// statement: the new stamp, or none when the record is missing or another write came first.
    std::optional<qint64> felderMitNächstemStand(qint32 nr, QStringList zuweisungen, QVariantList gebunden);
    /// The entry text of the class taken apart once: each piece of text with the column that
    /// follows it (-1 for a field the record set lacks), and the text after the last field.
    struct EintragVorlage
    {
        std::vector<std::pair<QString, int>> teile;
        QString schluss;
    };
    EintragVorlage eintragVorlage() const;
    QString eintragText(const std::vector<Variant>& zeile, const EintragVorlage& vorlage) const;
    QString eintragText(const std::vector<Variant>& zeile) const;
    int spaltenIndex(const QString& name) const;

    std::shared_mutex m_aufrufSperre;
    const Klasse& m_klasse;
    std::vector<Spalte> m_spalten; ///< "Nummer" first, protected columns left out
    std::shared_ptr<SitzungsDaten> m_sitzung;
    std::vector<std::vector<Variant>> m_zeilen;
    size_t m_pos = 0;
    bool m_offen = false;
    bool m_liste = false;
    QString m_abfrage;
    enum class Modus { Keiner, Neu, Bearbeiten } m_modus = Modus::Keiner;
    std::vector<Variant> m_puffer;
    std::vector<bool> m_geändert;
    bool m_standLesen = false; ///< öffnen reads the change stamps with the rows
    QHash<qint32, qint64> m_stände; ///< change stamp by record number, as read
    std::optional<qint64> m_erwarteterStand; ///< set by the caller between Edit and Update
};

/// Base of classes with members of their own: C declares them in
/// `static void declareMembers(platform::automation::Members<C>&)`. The members of `Basis` (a
/// TabellenObjekt with members of its own) are asked first.
template <class C, class Basis = TabellenObjekt> class KlassenObjekt : public Basis
{
public:
    using Basis::Basis;

protected:
    bool eigenerAufruf(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override
    {
        static const platform::automation::MemberTable tabelle = [] {
            platform::automation::MemberTable t;
            platform::automation::Members<C> m(t);
            C::declareMembers(m);
            return t;
        }();
        return Basis::eigenerAufruf(member, kind, args) || tabelle.invoke(this, member, kind, args);
    }
};

/// -90000 with the source "kalVORITesServer".
[[noreturn]] TESSARO_SERVER_EXPORT void serverFehler(const QString& text);

/// The refusal of an action for a right the session lacks: the user reads `text`, which names
/// what he may not do; the right's internal name goes to the server's log only.
TESSARO_SERVER_EXPORT QString rechtFehltText(const QString& text, const QString& recht);

/// `serverFehler` with `rechtFehltText`.
[[noreturn]] TESSARO_SERVER_EXPORT void rechtFehlt(const QString& text, const QString& recht);

} // namespace platform::server
