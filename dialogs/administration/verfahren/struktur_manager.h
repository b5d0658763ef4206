// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

/// Indexed copies of the server's structure tables in the procedure dialog's memory: laws,
/// message types, segment groups, segments, fields, dispatch-unit types, procedure types,
/// character codes and catalogues. Each manager holds records 1 … Count (slot 0 stays empty),
/// a current `Position` (0 for none, where every getter reads 0, an empty text or an empty
/// reference) and up to three key indexes (text keys without case; the later record wins).
namespace verfahren
{

/// A structure table as the workstation's cache hands it out: elements 1 … n the rows, each an
/// array with the row's number in element 0 and the columns after it.
using StrukturQuelle = std::function<platform::automation::Variant(const QString& tabelle)>;
/// The rows (number, name) of a server table ("Zeichencode", "KatalogDefinition").
using ServerTabelle = std::function<std::vector<std::pair<qint32, QString>>(const QString& klasse)>;

// Base of the managers: S is the record type and Indizes the number of key indexes. A derived
// class loads its records, names their keys in schlüssel and offers getters that read the current
// record. Reading depends on the position, so code that shares a manager also shares its position.
template <class S, int Indizes> class Manager
{
public:
    // Slot 0 is not counted, so the last valid position equals Count.
    qint32 Count() const { return qint32(m_sätze.size()) - 1; }
    qint32 Position() const { return m_pos; }
    // A number outside 1 to Count is turned into 0 instead of being refused; with two records,
    // Move(3) and Move(-1) both end on the empty slot.
    void Move(qint32 i) { m_pos = i >= 1 && i <= Count() ? i : 0; }

protected:
    // The reference points into the record vector and is lost when a record is added.
    const S& satz() const { return m_sätze[size_t(m_pos)]; }
    // Puts the empty slot 0 back at once. Without it satz() would have nothing to read at position
    // 0 and Count would give -1.
    void leeren()
    {
        m_sätze.assign(1, S {});
        for (auto& i : m_index)
            i.clear();
        m_pos = 0;
    }
    // Adds the record and its keys, but leaves the position where it was; loaders that need the
    // new record as the current one set m_pos themselves.
    void hinzufügen(const S& s)
    {
        m_sätze.push_back(s);
        indizieren(Count());
    }
    // Enters the record under its keys as they are now. Key fields must therefore be filled
    // beforehand; a later change to them would not reach the index.
    void indizieren(qint32 nr)
    {
        const auto k = schlüssel(m_sätze[size_t(nr)]);
        for (int i = 0; i < Indizes; ++i)
            m_index[size_t(i)].insert(k[size_t(i)].toCaseFolded(), nr);
    }
    // An unknown key leads to position 0, so the getters then read the empty slot. Callers notice
    // a miss by checking Position.
    void moveIndex(int i, const QString& key) { m_pos = m_index[size_t(i)].value(key.toCaseFolded(), 0); }
    /// Copies the other manager's current record in.
    void EintragÜbernehmen(const Manager& andere) { hinzufügen(andere.satz()); }
    // The order of the keys fixes the index numbers that the Move functions of the derived class
    // pass to moveIndex.
    virtual std::array<QString, Indizes> schlüssel(const S& s) const = 0;

    // Starts with the empty slot, so a manager can be read before its first Init.
    std::vector<S> m_sätze {S {}};
    qint32 m_pos = 0;
    std::array<QHash<QString, qint32>, Indizes> m_index;

public:
    // Declaring the destructor leaves the base without implicit move operations, so moving a
    // manager copies its records and indexes.
    virtual ~Manager() = default;
};

// One field of one segment variant, already joined with the name and law of its type.
// SegmentFeldTypManager::Init fills it by position, so the member order matters.
struct FeldSatz
{
    qint32 SegmentTypVariante = 0, FeldNr = 0, SegmentFeldTyp = 0, FeldLängeMaximum = 0;
    bool FeldUnterdrücken = false;
    QString FeldNameAnzeige;
    qint32 GesetzesVorlage = 0;
};

class SegmentTypManager;

// Serves both as the complete field list and as the list of a single segment variant or table. In
// the complete list a field type can occur several times; after Merge into an empty manager each
// type occurs once.
class SegmentFeldTypManager final : public Manager<FeldSatz, 3>
{
public:
    void Init(const StrukturQuelle& quelle);
    void FilterSegmentTyp(const SegmentTypManager& segment, SegmentFeldTypManager& quelle);
    /// Appends the other's fields whose field type this one does not hold yet.
    void Merge(SegmentFeldTypManager& andere);
    qint32 SegmentTypVariante() const { return satz().SegmentTypVariante; }
    qint32 FeldNr() const { return satz().FeldNr; }
    qint32 SegmentFeldTyp() const { return satz().SegmentFeldTyp; }
    qint32 FeldLängeMaximum() const { return satz().FeldLängeMaximum; }
    bool FeldUnterdrücken() const { return satz().FeldUnterdrücken; }
    QString FeldNameAnzeige() const { return satz().FeldNameAnzeige; }
    qint32 GesetzesVorlage() const { return satz().GesetzesVorlage; }
    // Searches by field type, not by record position. In a list with repeated types it lands on
    // the last one.
    void MoveNr(qint32 nr) { moveIndex(0, QString::number(nr)); }
    // Searches by the field's number within its segment. In a list merged from several variants
    // this number can repeat, and the later record is found.
    void MoveIdx(qint32 feldNr) { moveIndex(1, QString::number(feldNr)); }
    void MoveName(const QString& name) { moveIndex(2, name); }

private:
    std::array<QString, 3> schlüssel(const FeldSatz& s) const override
    {
        return {QString::number(s.SegmentFeldTyp), QString::number(s.FeldNr), s.FeldNameAnzeige};
    }
};

// One placement of a segment variant in a group variant. The same variant placed in two groups
// gives two records.
struct SegmentSatz
{
    qint32 SegmentGruppenTypVariante = 0, SequenzNummer = 0, SegmentGruppenTyp = 0, SegmentTypVariante = 0;
    bool MehrfachSegment = false;
    qint32 SegmentTyp = 0;
    QString NameAnzeige;
    qint32 GesetzesVorlage = 0;
    QString TabellenNameAnzeige;
    // Shared by the records of the same variant and by their copies in filtered lists. Moving its
    // position through one record moves it for the others.
    std::shared_ptr<SegmentFeldTypManager> Felder;
};

class GesetzesVorlageManager;
class SegGruppenTypManager;

// Holds segments in the order of the placement rows; the filters keep that order and Merge appends
// behind it. The same class serves as the complete list, the list of a group and the list of a
// message type.
class SegmentTypManager final : public Manager<SegmentSatz, 2>
{
public:
    void Init(const StrukturQuelle& quelle, SegmentFeldTypManager& alleFelder);
    void FilterGesetzesVorlage(const GesetzesVorlageManager& gesetz, SegmentTypManager& quelle);
    void FilterSegGruppenTyp(const SegGruppenTypManager& gruppe, SegmentTypManager& quelle);
    /// Appends all records of the other, duplicates included.
    void Merge(SegmentTypManager& andere);
    qint32 SegmentGruppenTypVariante() const { return satz().SegmentGruppenTypVariante; }
    qint32 SequenzNummer() const { return satz().SequenzNummer; }
    qint32 SegmentGruppenTyp() const { return satz().SegmentGruppenTyp; }
    qint32 SegmentTypVariante() const { return satz().SegmentTypVariante; }
    bool MehrfachSegment() const { return satz().MehrfachSegment; }
    qint32 SegmentTyp() const { return satz().SegmentTyp; }
    QString NameAnzeige() const { return satz().NameAnzeige; }
    qint32 GesetzesVorlage() const { return satz().GesetzesVorlage; }
    QString TabellenNameAnzeige() const { return satz().TabellenNameAnzeige; }
    std::shared_ptr<SegmentFeldTypManager> Felder() const { return satz().Felder; }
    // The number is that of the segment variant. If the variant is placed more than once, the last
    // placement is found.
    void MoveNr(qint32 nr) { moveIndex(0, QString::number(nr)); }
    void MoveName(const QString& name) { moveIndex(1, name); }

private:
    std::array<QString, 2> schlüssel(const SegmentSatz& s) const override
    {
        return {QString::number(s.SegmentTypVariante), s.NameAnzeige};
    }
};

// Here SegmentGruppenTypVariante is the number of the enclosing variant, 0 for a group at the top,
// while Nummer is the variant's own number. Segmente contains the nested groups' segments as well
// once Init has finished.
struct GruppenSatz
{
    qint32 Nummer = 0, SegmentGruppenTyp = 0, SegmentGruppenTypVariante = 0;
    std::shared_ptr<SegmentTypManager> Segmente;
};

class NachrichtenTypManager;

// Has no key index, so records are reached by position alone. It is needed while the message types
// are built and can be dropped afterwards.
class SegGruppenTypManager final : public Manager<GruppenSatz, 0>
{
public:
    void Init(const StrukturQuelle& quelle, SegmentTypManager& alleSegmente);
    void FilterNachrichtenTyp(const NachrichtenTypManager& nachricht, SegGruppenTypManager& quelle);
    qint32 Nummer() const { return satz().Nummer; }
    qint32 SegmentGruppenTyp() const { return satz().SegmentGruppenTyp; }
    qint32 SegmentGruppenTypVariante() const { return satz().SegmentGruppenTypVariante; }
    std::shared_ptr<SegmentTypManager> Segmente() const { return satz().Segmente; }

private:
    // With no indexes the base loop does not run; the override is there because the base declares
    // the function pure virtual.
    std::array<QString, 0> schlüssel(const GruppenSatz&) const override { return {}; }
};

struct NachrichtSatz
{
    qint32 Nummer = 0, NachrichtenTyp = 0;
    QString NameAnzeige;
    qint32 SegmentGruppenTyp = 0, GesetzesVorlage = 0;
    // Null when no group variant matches the message's group type.
    std::shared_ptr<SegmentTypManager> Segmente;
    std::shared_ptr<SegGruppenTypManager> SGs;
};

// Number and display name are the keys. The filtered copies for a law point to the same segment
// lists as the complete manager.
class NachrichtenTypManager final : public Manager<NachrichtSatz, 2>
{
public:
    void Init(const StrukturQuelle& quelle, SegGruppenTypManager& alleGruppen);
    void FilterGesetzesVorlage(const GesetzesVorlageManager& gesetz, NachrichtenTypManager& quelle);
    qint32 Nummer() const { return satz().Nummer; }
    qint32 NachrichtenTyp() const { return satz().NachrichtenTyp; }
    QString NameAnzeige() const { return satz().NameAnzeige; }
    qint32 SegmentGruppenTyp() const { return satz().SegmentGruppenTyp; }
    qint32 GesetzesVorlage() const { return satz().GesetzesVorlage; }
    std::shared_ptr<SegmentTypManager> Segmente() const { return satz().Segmente; }
    std::shared_ptr<SegGruppenTypManager> SGs() const { return satz().SGs; }
    void MoveNr(qint32 nr) { moveIndex(0, QString::number(nr)); }
    void MoveName(const QString& name) { moveIndex(1, name); }

private:
    std::array<QString, 2> schlüssel(const NachrichtSatz& s) const override
    {
        return {QString::number(s.Nummer), s.NameAnzeige};
    }
};

struct VESatz
{
    qint32 Nummer = 0;
    QString TabellenNameAnzeige;
    qint32 GesetzesVorlage = 0;
};

// Equal display names are allowed: both records stay in the list, and MoveName finds the later
// one.
class VETypManager final : public Manager<VESatz, 2>
{
public:
    void Init(const StrukturQuelle& quelle);
    void FilterGesetzesVorlage(const GesetzesVorlageManager& gesetz, VETypManager& quelle);
    qint32 Nummer() const { return satz().Nummer; }
    QString TabellenNameAnzeige() const { return satz().TabellenNameAnzeige; }
    qint32 GesetzesVorlage() const { return satz().GesetzesVorlage; }
    void MoveNr(qint32 nr) { moveIndex(0, QString::number(nr)); }
    void MoveName(const QString& name) { moveIndex(1, name); }

private:
    std::array<QString, 2> schlüssel(const VESatz& s) const override
    {
        return {QString::number(s.Nummer), s.TabellenNameAnzeige};
    }
};

// A law with the lists that belong to it. Init creates these lists for each loaded law, so a law
// without messages has an empty manager, whereas the empty slot has a null reference.
struct GesetzSatz
{
    qint32 Nummer = 0;
    QString Kennung, Bezeichnung;
    // Set only while Init runs; it is null again when Init returns.
    std::shared_ptr<SegmentTypManager> SegmentVarianten;
    // Keeps the tables in the order of their first appearance and in their original spelling,
    // which the map below loses because it is sorted by the case-folded name.
    std::shared_ptr<QStringList> SegmentNamen;
    std::shared_ptr<std::map<QString, std::shared_ptr<SegmentFeldTypManager>>> Segmente;
    std::shared_ptr<NachrichtenTypManager> Nachrichten;
    std::shared_ptr<VETypManager> VersandeinheitsTypen;
};

class GesetzesVorlageManager final : public Manager<GesetzSatz, 2>
{
public:
    void Init(const StrukturQuelle& quelle,
        SegmentTypManager& alleSegmente,
        NachrichtenTypManager& alleNachrichten,
        VETypManager& alleVETypen);
    qint32 Nummer() const { return satz().Nummer; }
    QString Kennung() const { return satz().Kennung; }
    QString Bezeichnung() const { return satz().Bezeichnung; }
    std::shared_ptr<SegmentTypManager> SegmentVarianten() const { return satz().SegmentVarianten; }
    std::shared_ptr<QStringList> SegmentNamen() const { return satz().SegmentNamen; }
    /// The field manager of a segment table of the law; null when the law lacks it.
    std::shared_ptr<SegmentFeldTypManager> Segmente(const QString& tabelle) const;
    std::shared_ptr<NachrichtenTypManager> Nachrichten() const { return satz().Nachrichten; }
    std::shared_ptr<VETypManager> VersandeinheitsTypen() const { return satz().VersandeinheitsTypen; }
    void MoveNr(qint32 nr) { moveIndex(0, QString::number(nr)); }
    // Searches the long designation; the short Kennung has no index.
    void MoveName(const QString& name) { moveIndex(1, name); }

private:
    std::array<QString, 2> schlüssel(const GesetzSatz& s) const override
    {
        return {QString::number(s.Nummer), s.Bezeichnung};
    }
};

struct TypSatz
{
    qint32 Nummer = 0;
    QString Kennung, Typ;
};

// Can be found by number, by Kennung and by the type code that a procedure stores, for example "S"
// for Satzverfahren.
class VerfahrenTypManager final : public Manager<TypSatz, 3>
{
public:
    void Init(const StrukturQuelle& quelle);
    qint32 Nummer() const { return satz().Nummer; }
    QString Kennung() const { return satz().Kennung; }
    QString Typ() const { return satz().Typ; }
    void MoveNr(qint32 nr) { moveIndex(0, QString::number(nr)); }
    void MoveName(const QString& kennung) { moveIndex(1, kennung); }
    void MoveTyp(const QString& typ) { moveIndex(2, typ); }

private:
    std::array<QString, 3> schlüssel(const TypSatz& s) const override
    {
        return {QString::number(s.Nummer), s.Kennung, s.Typ};
    }
};

struct NameSatz
{
    qint32 Nummer = 0;
    QString Bezeichnung;
};

/// The character codes ("Zeichencode") or the catalogues ("KatalogDefinition"), read anew from
/// the server on every Init.
class NamensManager : public Manager<NameSatz, 2>
{
public:
    // The class name is fixed at construction and survives leeren, so Init can be repeated for the
    // same server table.
    explicit NamensManager(QString klasse)
        : m_klasse(std::move(klasse))
    { }
    void Init(const ServerTabelle& server);
    qint32 Nummer() const { return satz().Nummer; }
    QString Bezeichnung() const { return satz().Bezeichnung; }
    void MoveNr(qint32 nr) { moveIndex(0, QString::number(nr)); }
    void MoveName(const QString& name) { moveIndex(1, name); }

private:
    std::array<QString, 2> schlüssel(const NameSatz& s) const override
    {
        return {QString::number(s.Nummer), s.Bezeichnung};
    }
    QString m_klasse;
};

class ZeichencodeManager final : public NamensManager
{
public:
    ZeichencodeManager()
        : NamensManager(QStringLiteral("Zeichencode"))
    { }
};

class KatalogManager final : public NamensManager
{
public:
    KatalogManager()
        : NamensManager(QStringLiteral("KatalogDefinition"))
    { }
};

/// The dialog's manager set, built in the order the managers need each other.
struct ManagerSatz
{
    KatalogManager kataloge;
    ZeichencodeManager zeichencodes;
    // The laws hold filtered copies of these records, so moving here does not disturb their lists.
    VETypManager versandeinheiten;
    GesetzesVorlageManager gesetze;
    VerfahrenTypManager typen;
    /// Segment field type number → segment-table display name.
    QHash<qint32, QString> feldTabelle;

    // Refills the whole set. References taken from the managers before the call keep the old lists
    // alive but no longer belong to the current records.
    void laden(const StrukturQuelle& quelle, const ServerTabelle& server);
};

} // namespace verfahren
