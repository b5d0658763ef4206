// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/declared_object.h"
#include "platform/automation/safe_array.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

namespace dialogtest
{

/// A main server object over an in-memory table of numbered names: the record-set members the
/// controller calls, the selection list opened with the list flag, and a protocol of calls.
class TabellenAttrappe : public platform::automation::DeclaredObject<TabellenAttrappe>
{
public:
    using Variant = platform::automation::Variant;

    explicit TabellenAttrappe(std::shared_ptr<QStringList> protokoll)
        : m_protokoll(std::move(protokoll))
    { }
    QString typeName() const override { return klasse; }

    static void declareMembers(platform::automation::Members<TabellenAttrappe>& m)
    {
        using platform::automation::Param;
        m.method("OpenRecordSet",
             &TabellenAttrappe::OpenRecordSet,
             {Param("Bedingung"), Param::opt("Sortierung"), Param::opt("Liste")})
            .get("EOF", &TabellenAttrappe::istEnde)
            .method("CloseRecordSet", &TabellenAttrappe::CloseRecordSet)
            .method("Edit", &TabellenAttrappe::Edit)
            .method("AddNew", &TabellenAttrappe::AddNew)
            .method("Update", &TabellenAttrappe::Update)
            .method("Delete", &TabellenAttrappe::Delete)
            .get("Nummer", &TabellenAttrappe::Nummer)
            .get("ObjektEintrag", &TabellenAttrappe::ObjektEintrag)
            .get("RowCount", &TabellenAttrappe::RowCount)
            .get("Liste", &TabellenAttrappe::Liste)
            .get("ObjektKriterien", &TabellenAttrappe::ObjektKriterien);
    }

    // The condition's text picks the mode. "Nummer = 7" positions on record 7 and touches no list;
    // other texts open a selection and collect the matching numbers, leaving no current record.
    void OpenRecordSet(const Variant& bedingung, const Variant&, const Variant& liste)
    {
        // Logging comes first because it may raise the error set in `fehler`; the previous record
        // and selection are then still intact, as they are after fehlerBeimÖffnen.
        log(QStringLiteral("OpenRecordSet(") + bedingung.asString() + QLatin1Char(')'));
        if (fehlerBeimÖffnen)
            throw platform::automation::AutomationError(-90000, QStringLiteral("Datenbank nicht lesbar"));
        m_treffer.clear();
        m_aktuell = 0;
        // Anchored at both ends, so "(Nummer = 12)" or a longer condition is treated as a list
        // condition.
        static const QRegularExpression nummer(QStringLiteral("^Nummer = (\\d+)$"));
        const auto m = nummer.match(bedingung.asString());
        if (m.hasMatch()) {
            const qint32 n = m.captured(1).toInt();
            // An unknown number leaves m_aktuell at 0, which the caller sees as EOF.
            if (zeilen.contains(n))
                m_aktuell = n;
            return;
        }
        letzteListenBedingung = bedingung.asString();
        m_auswahlOffen = true;
        // A row is a hit when the condition contains its name in upper case: "Kasse" is found by a
        // text with KASSE in it. A row with an empty name matches every condition. QMap iterates
        // by key, so hits are in ascending number order.
        for (auto it = zeilen.begin(); it != zeilen.end(); ++it)
            if (bedingung.asString().isEmpty() || bedingung.asString().contains(it.value().toUpper()))
                m_treffer << it.key();
    }
    // 0 stands for "no current record", so no row may carry the number 0.
    bool istEnde() { return m_aktuell == 0; }
    void CloseRecordSet()
    {
        log(QStringLiteral("CloseRecordSet"));
        m_auswahlOffen = false;
    }
    void Edit() { log(QStringLiteral("Edit")); }
    void AddNew()
    {
        log(QStringLiteral("AddNew"));
        // The row exists with an empty name from here on, not first at Update. After hinzufügen(7,
        // ...) as the highest number, the new record is 8.
        m_aktuell = ++m_letzteNummer;
        zeilen.insert(m_aktuell, QString());
    }
    void Update() { log(QStringLiteral("Update")); }
    void Delete()
    {
        log(QStringLiteral("Delete"));
        // m_letzteNummer stays as it is, so AddNew does not hand out a deleted number again.
        // Without a current record this removes nothing.
        zeilen.remove(m_aktuell);
        m_aktuell = 0;
    }
    Variant Nummer() { return Variant(m_aktuell); }
    Variant ObjektEintrag() { return Variant(zeilen.value(m_aktuell)); }
    Variant RowCount() { return Variant(qint32(m_treffer.size())); }
    Variant Liste()
    {
        // The callback is taken out before it runs, so a nested read of the list does not run it
        // again. It runs ahead of the check below, so it can close the selection and make this
        // very read fail.
        if (beimListeLesen)
            std::exchange(beimListeLesen, {})();
        // As the server: the list is that of the open selection.
        if (!m_auswahlOffen)
            throw platform::automation::AutomationError(-90000, QStringLiteral("Es ist keine Auswahl geöffnet."));
        // Element 0 is a placeholder and hits start at 1, each as {number, name}; two hits give an
        // upper bound of 2.
        platform::automation::SafeArray feld = platform::automation::SafeArray::of({Variant()});
        for (qint32 n : m_treffer)
            feld.append(Variant(platform::automation::SafeArray::of({Variant(n), Variant(zeilen.value(n))})));
        return Variant(feld);
    }
    Variant ObjektKriterien() { return kriterien; }

    /// The current record's name (the form reads and writes it).
    QString& aktuellerName() { return zeilen[m_aktuell]; }
    qint32 aktuelleNummer() const { return m_aktuell; }
    void hinzufügen(qint32 nummer, const QString& name)
    {
        zeilen.insert(nummer, name);
        // Taking the maximum lets rows be added in any order without AddNew later reusing a
        // number.
        m_letzteNummer = std::max(m_letzteNummer, nummer);
    }

    QString klasse = QStringLiteral("kalVORITesServer.Krankenkasse");
    QMap<qint32, QString> zeilen;
    Variant kriterien;
    // Set by list openings only; opening a single number leaves it unchanged.
    QString letzteListenBedingung;
    bool fehlerBeimÖffnen = false;
    /// Runs once while the list is read, as events do while a client waits for the server's answer.
    std::function<void()> beimListeLesen;
    /// A call whose protocol text begins with this raises `fehler` (a lost connection, say).
    QString fehlerBei;
    // Takes effect only together with a non-empty fehlerBei.
    platform::automation::AutomationError fehler {0, QString()};

private:
    // The entry is written before the error is raised, so a failing call is in the protocol too.
    // fehlerBei is compared without the "DialogObjekt." prefix: "OpenRecordSet(Nummer" fails
    // number lookups but lets list openings through.
    void log(const QString& text)
    {
        m_protokoll->append(QStringLiteral("DialogObjekt.") + text);
        if (!fehlerBei.isEmpty() && text.startsWith(fehlerBei))
            throw fehler;
    }
    std::shared_ptr<QStringList> m_protokoll;
    QList<qint32> m_treffer;
    qint32 m_aktuell = 0;
    qint32 m_letzteNummer = 0;
    // Separate from m_treffer, because an open selection may have no hits and still has a readable
    // list.
    bool m_auswahlOffen = false;
};

} // namespace dialogtest
