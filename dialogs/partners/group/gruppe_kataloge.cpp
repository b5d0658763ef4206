// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/gruppe_kataloge.h"

#include "dialogs/partners/group/gruppe_werte.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

using gruppenwerte::text;
using gruppenwerte::zahl;

namespace
{

/// The rows (from 1) of a `RecordSetLesen` of the shared server object of a class; each row's
/// fields from position 1.
std::vector<std::vector<Variant>> zeilenLesen(
    const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    // The empty element at position 0 shifts the field names to positions 1 and up, the same
    // counting the rows of the answer use.
    std::vector<Variant> namen {Variant()};
    for (const QString& f : felder)
        namen.emplace_back(f);
    const Variant v = platform::automation::callMethod(D::ServerObjektErzeugen(klasse, true),
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of(namen)), Variant(bedingung)});
    std::vector<std::vector<Variant>> zeilen;
    // An answer that is no one-dimensional array counts as no rows, not as an error.
    if (!v.isArray() || v.asArray().dimensions() != 1)
        return zeilen;
    for (qint32 r = 1; r <= v.asArray().upperBound(); ++r) {
        const Variant& z = v.asArray().at(r);
        // Each row gets exactly as many values as fields were asked for, so callers may index by
        // field position without a check. With six fields and a row that ends at position 4,
        // values 4 and 5 stay empty and later read as "" or 0; a row that is no array yields six
        // empty values.
        std::vector<Variant> werte(size_t(felder.size()));
        if (z.isArray())
            for (qsizetype i = 0; i < felder.size() && qint32(i + 1) <= z.asArray().upperBound(); ++i)
                werte[size_t(i)] = z.asArray().at(qint32(i + 1));
        zeilen.push_back(std::move(werte));
    }
    return zeilen;
}

/// The rows of a catalogue whose class the user may read, none for one his rights keep from him:
/// a clerk without them saw an error box and a group without its tabs.
std::vector<std::vector<Variant>> lesbareZeilen(
    const QString& klasse, const QString& recht, const QStringList& felder, const QString& bedingung)
{
    // Stays empty when the question fails, which the test below treats as not forbidden.
    Variant darf;
    try {
        darf = D::SitzungsEigenschaft(recht);
    } catch (const platform::automation::AutomationError& fehler) {
        // No session to ask: the server decides.
        // Without a session the call finds no object.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::automation::RuntimeError::ObjectNotSet}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht lesen"));
    }
    // Only a value that converts to false suppresses the read. An empty or Null right lets the
    // query go to the server.
    if (!darf.isEmpty() && !darf.isNull() && !platform::automation::toBoolean(darf))
        return {};
    return zeilenLesen(klasse, felder, bedingung);
}

/// A dispatch-unit type's row from the structure tables (2 its side, "KH" or "KK"; 5 its law).
Variant versandEinheitsTyp(qint32 nummer)
{
    return framework::dialog::DialogStrukturTabellen::VersandEinheitsTypHolen(Variant(nummer));
}

// Reads one element by the array's own bounds and answers an empty value for a row that is
// missing, has several dimensions or is too short. Through text and zahl this becomes "" or 0, so
// an unknown dispatch-unit type needs no special case in the callers.
Variant element(const Variant& zeile, qint32 i)
{
    if (!zeile.isArray() || zeile.asArray().dimensions() != 1 || i < zeile.asArray().lowerBound()
        || i > zeile.asArray().upperBound())
        return Variant();
    return zeile.asArray().at(i);
}

} // namespace

void GruppenKataloge::VerfahrenLesen()
{
    // Both maps are emptied together, as a repeated read would otherwise append each procedure to
    // its law's list a second time.
    m_verfahrenNamen.clear();
    m_verfahrenJeGesetz.clear();
    // Every procedure in the order of its name; those whose dispatch-unit type lies on the
    // hospital side also join the list of their type's law.
    for (const auto& z : lesbareZeilen(QStringLiteral("Verfahren"),
             QStringLiteral("BerechtigungVerfahrenAnzeigen"),
             {QStringLiteral("Nummer"), QStringLiteral("Name"), QStringLiteral("VersandeinheitsTypNr")},
             QStringLiteral("ORDER BY Name"))) {
        const qint32 nummer = zahl(z[0]);
        m_verfahrenNamen[nummer] = text(z[1]);
        const qint32 typ = zahl(z[2]);
        // A procedure without a dispatch-unit type is known by name but belongs to no law's list.
        if (typ <= 0)
            continue;
        const Variant vet = versandEinheitsTyp(typ);
        // Appending keeps the order of the query, so each law's list is sorted by name too. A type
        // row with "KH" at 2 and 5 at position 5 puts the procedure into the list of law 5; any
        // other side leaves it out.
        if (text(element(vet, 2)) == QLatin1String("KH"))
            m_verfahrenJeGesetz[zahl(element(vet, 5))].push_back({nummer, text(z[1])});
    }
}

void GruppenKataloge::ServiceLesen(platform::ui::ComboBox* einleseService)
{
    m_serviceKennungen.clear();
    // The combo is optional: with a null pointer only the keys are read.
    if (einleseService) {
        einleseService->Clear();
        einleseService->AddItem(QStringLiteral("<kein Service>"));
        // The first entry carries the number 0, which ServiceKennung also treats as no service.
        einleseService->setItemData(0, 0);
    }
    for (const auto& z : zeilenLesen(QStringLiteral("Service"),
             {QStringLiteral("Nummer"), QStringLiteral("Kennung")},
             QStringLiteral("ORDER BY Kennung"))) {
        const qint32 nummer = zahl(z[0]);
        m_serviceKennungen[nummer] = text(z[1]);
        if (einleseService) {
            einleseService->AddItem(text(z[1]));
            // NewIndex is the row AddItem has just filled; the service number is stored there so
            // that a selection can be traced back to its record whatever its position.
            einleseService->setItemData(einleseService->NewIndex(), nummer);
        }
    }
    if (einleseService)
        einleseService->setListIndex(0);
}

void GruppenKataloge::DateiGruppenTypenLesen()
{
    // Clearing destroys the stored types, so pointers handed out earlier by DateiGruppenTypHolen
    // are no longer valid after this call.
    m_typen.clear();
    // No order is requested, since the map sorts by the type's key. The indexes of z below follow
    // this field list: a field inserted in the middle shifts z[5].
    for (const auto& z : zeilenLesen(QStringLiteral("DateiGruppenTyp"),
             {QStringLiteral("Typ"),
                 QStringLiteral("Beschreibung"),
                 QStringLiteral("Richtung"),
                 QStringLiteral("GesetzesVorlageNr"),
                 QStringLiteral("TestDaten"),
                 QStringLiteral("VersandEinheitsTyp")},
             QString())) {
        // The direction is normalised here, so " s" from the server is stored as "S" and users of
        // the type can compare it directly.
        DateiGruppenTyp t {text(z[1]), text(z[2]).trimmed().toUpper(), false, {}};
        const qint32 vet = zahl(z[5]);
        if (vet > 0) {
            t.mitVerfahren = true;
            // The law's list is copied into the type. If VerfahrenLesen has not run yet, the copy
            // is empty, and a later run does not fill it in.
            t.verfahren = VerfahrenDesGesetzes(zahl(element(versandEinheitsTyp(vet), 5)));
        }
        // When two rows share a key, the later one replaces the earlier.
        m_typen[text(z[0])] = std::move(t);
    }
}

QString GruppenKataloge::VerfahrenName(qint32 nummer) const
{
    const auto it = m_verfahrenNamen.find(nummer);
    // The test for 0 comes first because a record whose number did not convert is stored under 0
    // and must not lend its name to "no procedure".
    return nummer == 0 || it == m_verfahrenNamen.end() ? QStringLiteral("<kein Verfahren>") : it->second;
}

QString GruppenKataloge::ServiceKennung(qint32 nummer) const
{
    const auto it = m_serviceKennungen.find(nummer);
    return nummer == 0 || it == m_serviceKennungen.end() ? QStringLiteral("<kein Service") : it->second;
}

QString GruppenKataloge::VorsystemBeschreibung(qint32 nummer)
{
    const auto it = m_vorsysteme.find(nummer);
    if (it != m_vorsysteme.end())
        return it->second;
    // A number without a record is kept with what the server answers, so it is asked once.
    const Variant v = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Vorsystem"), true),
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Beschreibung")),
            Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))});
    // An empty description is stored too. If the call throws, nothing is stored and the next
    // request asks the server again.
    return m_vorsysteme[nummer] = text(v);
}

const GruppenKataloge::DateiGruppenTyp* GruppenKataloge::DateiGruppenTypHolen(const QString& typ) const
{
    const auto it = m_typen.find(typ);
    // The pointer refers into the map and is owned by it; it holds until the types are read again.
    return it == m_typen.end() ? nullptr : &it->second;
}

const std::vector<GruppenKataloge::Verfahren>& GruppenKataloge::VerfahrenDesGesetzes(qint32 gesetz) const
{
    // Gives an unknown law a list that outlives the call, since the result is a reference. Looking
    // up with find also keeps this const method from adding empty entries.
    static const std::vector<Verfahren> keine;
    const auto it = m_verfahrenJeGesetz.find(gesetz);
    return it == m_verfahrenJeGesetz.end() ? keine : it->second;
}
