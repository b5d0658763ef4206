// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/common/partner_hauptform.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"

#include <QRegularExpression>

namespace partnerform
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// The kinds tested here have no text of their own and become "" before `toText` sees them. Nothing
// is caught, so a conversion that throws reaches the caller.
QString textVon(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray())
        return {};
    return platform::automation::toText(v);
}

} // namespace

// Looks the name up exactly, case included; an unknown program gets a default-constructed entry
// instead of an error.
ProgrammKonstanten Konstanten(const QString& programm)
{
    // Built at the first call and kept; callers receive copies, so they cannot change the table.
    static const std::map<QString, ProgrammKonstanten> tabelle {
        {QStringLiteral("Krankenkasse"),
            {QStringLiteral("Krankenkasse"), QStringLiteral("IK"), {QStringLiteral("IK"), QStringLiteral("Name")}}},
        {QStringLiteral("Leistungserbringer"),
            {QStringLiteral("Leistungserbringer"),
                QStringLiteral("IK"),
                {QStringLiteral("IK"), QStringLiteral("Name")}}},
        {QStringLiteral("Krankenhaus"), {QStringLiteral("Krankenhaus"), QStringLiteral("IK"), {}}},
        {QStringLiteral("Rehaklinik"), {QStringLiteral("Rehaklinik"), QStringLiteral("IK"), {}}},
        {QStringLiteral("Rechenzentrum"), {QStringLiteral("Rechenzentrum"), QStringLiteral("IK"), {}}},
        {QStringLiteral("Datenannahme- und -verteilstelle"),
            {QStringLiteral("Datenannahme- und -verteilstelle"), QStringLiteral("Kennung"), {}}},
        {QStringLiteral("Trust Center"),
            {QStringLiteral("Trust Center"),
                QStringLiteral("Kennung"),
                {QStringLiteral("Kennung"), QStringLiteral("Name")}}},
        {QStringLiteral("Service"), {QStringLiteral("Service"), QStringLiteral("Kennung"), {}}},
        {QStringLiteral("Schlüsselverzeichnis"),
            {QStringLiteral("Schlüsselverzeichnis"),
                QStringLiteral("Nummer"),
                {QStringLiteral("Nummer"), QStringLiteral("Kennung")}}}};
    const auto it = tabelle.find(programm);
    return it == tabelle.end() ? ProgrammKonstanten {} : it->second;
}

// `m_liste` holds the entries shown, `m_menge` the entries by case-folded text with a flag for
// those shown as a record, and `m_reihenfolge` the same keys by age. `setAppIni` fills only
// `m_liste`; `HistorieErgänzen` merges it into `m_menge` and rebuilds `m_liste` from there.
Historie::Historie(platform::ui::ListBox* liste, platform::ui::Shape* marke)
    : m_lst(liste)
    , m_marke(marke)
{ }

Variant Historie::AppIni(const QString& objektWort) const
{
    const QStringList e = Einträge();
    // One slot more than there are entries: three entries give bounds 0 to 3, with the word at 0
    // and the texts at 1 to 3. An empty history still yields the word alone.
    SafeArray a(0, qint32(e.size()));
    a(0) = Variant(objektWort);
    for (qsizetype i = 0; i < e.size(); ++i)
        a(qint32(i + 1)) = Variant(e[i]);
    return a;
}

void Historie::setAppIni(const Variant& v, platform::ui::StatusBar* status)
{
    try {
        QStringList neu;
        // Any value that is no array, such as Empty for a user without a setting, leaves `neu`
        // empty and so clears the list.
        if (v.isArray()) {
            const SafeArray& a = v.asArray();
            if (a.dimensions() != 1)
                throw std::runtime_error("Einstellung");
            // Element 0 is the program's word and no entry, so reading starts at 1 even if the
            // array starts lower. Blank slots are dropped.
            for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
                const QString t = textVon(a.at(i));
                if (!t.isEmpty())
                    neu << t;
            }
        }
        // The working list keeps at most 30 slots.
        while (neu.size() > Plätze)
            neu.removeFirst();
        // The control and `m_liste` change only after every element has been converted; a value
        // that fails above leaves the history shown as it was.
        m_lst->Clear();
        for (const QString& t : neu)
            m_lst->AddItem(t);
        m_liste = neu;
        markieren();
    } catch (const std::exception& fehler) {
        // A value of another shape is refused above; an error of a conversion goes to the event log.
        if (const auto* wert = dynamic_cast<const platform::automation::AutomationError*>(&fehler))
            framework::dialog::FehlerProtokollieren(*wert, QStringLiteral("Benutzer-Einstellungen"));
        if (status && status->Panels(1))
            status->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

// Adds an entry or renews a known one. With `flag` true it counts as just shown and moves to the
// end of the order; with false a known entry keeps its flag and its place.
void Historie::aufnehmen(const QString& eintrag, bool flag)
{
    // Case is ignored for the key only: "Klinik A" and "KLINIK A" are one entry, which keeps the
    // spelling it was first added with.
    const QString schlüssel = eintrag.toCaseFolded();
    auto it = m_menge.find(schlüssel);
    if (it == m_menge.end()) {
        m_menge.emplace(schlüssel, std::pair {eintrag, flag});
        m_reihenfolge << schlüssel;
    } else if (flag) {
        it->second.second = true;
        m_reihenfolge.removeAll(schlüssel);
        m_reihenfolge << schlüssel;
    }
    // Bounded: the entry shown longest ago leaves first.
    while (m_menge.size() > size_t(Plätze)) {
        // `m_menge` and `m_reihenfolge` must hold the same keys, otherwise the order could run out
        // or name a key that is gone. Taking the first key removes it from both: the 31st entry
        // pushes out the oldest.
        m_menge.erase(m_reihenfolge.takeFirst());
    }
}

void Historie::HistorieErgänzen(const QString& eintrag, bool objektGewählt)
{
    if (!objektGewählt)
        return;
    // Entries that came with the user setting are known only to `m_liste` so far. They join
    // unflagged and before the new one, so they are older in the order and leave first.
    for (const QString& e : m_liste) {
        if (e.trimmed().isEmpty())
            continue;
        const auto it = m_menge.find(e.toCaseFolded());
        if (it == m_menge.end() || !it->second.second)
            aufnehmen(e, false);
    }
    // Added last, so it stands at the end of the order and cannot be the one pushed out.
    if (!eintrag.trimmed().isEmpty())
        aufnehmen(eintrag, true);
    // Read back from `m_menge`, so that entries pushed out disappear from the control as well.
    m_liste = Einträge();
    m_lst->Clear();
    for (const QString& t : m_liste)
        m_lst->AddItem(t);
    markieren();
}

// Empties the control only; `m_liste` and `m_menge` stay, and the next `HistorieErgänzen` with a
// selected object shows the entries again.
void Historie::ListeLeeren()
{
    m_lst->Clear();
}

QStringList Historie::Einträge() const
{
    QStringList e;
    for (const auto& [schlüssel, wert] : m_menge)
        if (!wert.first.trimmed().isEmpty())
            e << wert.first;
    return e;
}

// Judges by `m_liste`, so callers set that first. A form without the shape passes null.
void Historie::markieren()
{
    if (m_marke)
        m_marke->setFillColor(m_liste.isEmpty() ? 0xE0E0E0 : 0xFF0000);
}

// Searches onward from the selected entry, ignoring case, and goes round once. Each entry tested
// is also selected, so a hit is already chosen on return, and a search without one leaves the box
// on the last entry tested. An empty text is contained in every entry and thus just moves on by
// one.
bool AuswahlWeitersuchen(platform::ui::ComboBox* box, const QString& text, bool& ereignisseAktiv)
{
    const int n = box->ListCount();
    if (n == 0)
        return false;
    const QString gesucht = text.toUpper();
    // Off while the loop steps through the entries, since each step changes the selection and
    // would otherwise set off the form's loading; it is on again before the return.
    ereignisseAktiv = false;
    const bool warSichtbar = box->isVisible();
    box->setVisible(false);
    int start = box->ListIndex();
    // From the last entry there is nothing further down, so the search begins again behind entry
    // 0.
    if (start == n - 1)
        start = 0;
    // With no selection `start` is -1, and the first round already covers all entries from 0, so a
    // second is not needed.
    const bool gewählt = start >= 0;
    bool treffer = false;
    for (int runde = 0; runde < 2 && !treffer; ++runde) {
        // With 5 entries and 3 selected, the first round tests 4 and the second 1 to 4. Entry 0 is
        // tested only when nothing was selected.
        for (int i = start + 1; i < n; ++i) {
            box->setListIndex(i);
            if (box->List(i).toUpper().contains(gesucht)) {
                treffer = true;
                break;
            }
        }
        if (treffer || !gewählt)
            break;
        start = 0;
    }
    box->setVisible(warSichtbar);
    // Hiding the box took the focus from it; it gets it back only if it was visible before.
    if (warSichtbar)
        box->setFocus();
    ereignisseAktiv = true;
    return treffer;
}

Weitersuche TasteAuswerten(int taste, const QString& boxText, QString& gemerkt, bool ikBox)
{
    // Enter stores the text for later; Ctrl+W (23) searches again and leaves `gemerkt` as it is.
    if (taste == 13) {
        gemerkt = boxText;
        return Weitersuche::Suchen;
    }
    if (taste == 23)
        return Weitersuche::Suchen;
    // The key pressed is not yet in `boxText`, so eight digits there plus this one make nine:
    // "12345678" and then "9".
    static const QRegularExpression ik(QStringLiteral("^[0-9]{8}$"));
    // The ninth digit completes the IK.
    if (ikBox && taste >= '0' && taste <= '9' && ik.match(boxText).hasMatch())
        return Weitersuche::Runter;
    return Weitersuche::Keine;
}

// Only a complete number of nine digits is looked for, so a partly typed one cannot select the
// first entry that happens to begin with it. On false the selection is unchanged.
bool IKEintragWählen(platform::ui::ComboBox* box, const QString& ik)
{
    static const QRegularExpression neunStellen(QStringLiteral("^[0-9]{9}$"));
    if (!neunStellen.match(ik).hasMatch())
        return false;
    for (int i = 0; i < box->ListCount(); ++i)
        if (box->List(i).startsWith(ik)) {
            box->setListIndex(i);
            return true;
        }
    return false;
}

QString ExportOrdnerÜbernehmen(const QString& ordner)
{
    return ordner.endsWith(QLatin1Char('\\')) ? ordner : ordner + QLatin1Char('\\');
}

// Builds a bracketed list from elements 1 to n, as an SQL IN condition takes it: "A" and "B'C"
// give ('A', 'B''C') with `quoten`. A list without elements gives "" and no empty brackets, so
// callers can tell that there is nothing to restrict.
QString KlammerListe(const Variant& liste, bool quoten)
{
    if (!liste.isArray() || liste.asArray().dimensions() != 1 || liste.asArray().upperBound() < 1)
        return {};
    const SafeArray& a = liste.asArray();
    QStringList teile;
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& v = a.at(i);
        // An element may itself be a row of number and text; then its element 1, the text, counts,
        // and a row too short for that gives "".
        QString t = v.isArray() ? (v.asArray().upperBound() >= 1 ? textVon(v.asArray().at(1)) : QString()) : textVon(v);
        if (quoten)
            t = QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        teile << t;
    }
    return QLatin1Char('(') + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Accepts both shapes a list can have, a two-dimensional array or one row array per element, and
// gives number and text from columns 0 and 1. Rows count from 1; anything but an array gives no
// rows.
std::vector<std::pair<qint32, QString>> ListenZeilen(const Variant& liste)
{
    std::vector<std::pair<qint32, QString>> zeilen;
    if (!liste.isArray())
        return zeilen;
    const SafeArray& a = liste.asArray();
    // A number that cannot be converted is reported and becomes 0, so one bad row does not cost
    // the whole list.
    const auto nummer = [](const Variant& v) {
        try {
            return v.isNull() || v.isEmpty() ? 0 : platform::automation::toLong(v);
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Nummer der Liste"));
            return 0;
        }
    };
    if (a.dimensions() == 2) {
        for (qint32 r = 1; r <= a.upperBound(1); ++r)
            zeilen.emplace_back(nummer(a.at(r, 0)), textVon(a.at(r, 1)));
        return zeilen;
    }
    for (qint32 r = std::max(1, a.lowerBound()); r <= a.upperBound(); ++r) {
        const Variant& z = a.at(r);
        // Elements that are no array or have no element 1 are left out, as the text could not be
        // read from them.
        if (z.isArray() && z.asArray().upperBound() >= 1)
            zeilen.emplace_back(nummer(z.asArray().at(0)), textVon(z.asArray().at(1)));
    }
    return zeilen;
}

Variant EditorListe(const QString& klasse, const QString& ordnung)
{
    // An object of its own, so that opening and closing this list does not touch the record set
    // open on the dialog's object.
    const platform::automation::ObjectRef o = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(klasse);
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant(ordnung), Variant(true)});
    const Variant liste = platform::automation::callMethod(o, QStringLiteral("Liste"));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    // The Empty at the front takes position 0, so the rows count from 1 as in the server's lists:
    // two rows give three elements.
    std::vector<Variant> zeilen {Variant()};
    for (const auto& [nummer, eintrag] : ListenZeilen(liste))
        zeilen.emplace_back(SafeArray::of({Variant(nummer), Variant(eintrag)}));
    return SafeArray::of(zeilen);
}

// Also serves the question about discarding changes. The second button, No, is the default, so
// pressing Enter by habit destroys nothing; only an explicit Yes gives true.
bool LöschenFragen(const QString& text, const QString& titel)
{
    namespace K = framework::dialog::Knöpfe;
    return framework::dialog::Meldung(text, K::JaNein | K::Kritisch | K::ZweiterStandard, titel)
        == framework::dialog::Antwort::Ja;
}

// Ends without a blank or full stop, because both callers append the rest of the sentence. The key
// is trimmed and in upper case: " ab12 " reads "AB12".
QString MeldungsKopf(const ObjektWorte& worte, const QString& name, const QString& kennung)
{
    return QStringLiteral("Sie haben ") + worte.kopf + QLatin1Char(' ') + name.trimmed() + QStringLiteral("\r\n")
        + QStringLiteral("mit der ") + worte.kennung + QLatin1Char(' ') + kennung.trimmed().toUpper();
}

bool ObjektLöschenFragen(const ObjektWorte& worte, const QString& name, const QString& kennung)
{
    return LöschenFragen(MeldungsKopf(worte, name, kennung) + QStringLiteral(" zum Löschen ausgewählt.\r\n")
            + QStringLiteral("\nWollen Sie ") + worte.frage + QStringLiteral(" wirklich löschen?"),
        worte.titel + QStringLiteral(" löschen"));
}

// True means that the user gives the changes up, not that they are to be saved.
bool NichtSpeichernFragen(const ObjektWorte& worte, const QString& name, const QString& kennung)
{
    return LöschenFragen(MeldungsKopf(worte, name, kennung) + QStringLiteral(" nicht gespeichert.\r\n")
            + QStringLiteral("\nWollen Sie die Änderungen für ") + worte.frage + QStringLiteral(" verwerfen?"),
        worte.titel + QStringLiteral(" pflegen"));
}

void KeinObjektMelden(const ObjektWorte& worte)
{
    framework::dialog::Meldung(QStringLiteral("Sie haben ") + worte.keinObjekt + QStringLiteral(" ausgewählt!"));
}

void EinstellungEinmalLaden(bool& geladen,
    const QString& programm,
    platform::ui::StatusBar* status,
    const std::function<void(const Variant&)>& setzen)
{
    if (geladen)
        return;
    // Set before the server is asked, so that a failed read is reported once and not again at
    // every activation of the form.
    geladen = true;
    try {
        setzen(platform::automation::getProperty(
            framework::dialog::kalVORITesDialog::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(programm)}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        status->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

// Compares in upper case, so "Wartung" counts as well. If the name cannot be read, the answer is
// false and the user is treated as an ordinary one.
bool WartungsBenutzer()
{
    try {
        return textVon(platform::automation::getProperty(
                           framework::dialog::kalVORITesDialog::Sitzung, QStringLiteral("BenutzerKennung")))
                   .toUpper()
            == QLatin1String("WARTUNG");
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzerkennung lesen"));
        return false;
    }
}

void SchnellsucheAusführen(qint16& taste, const QStringList& spalten)
{
    // The missing value fills position 0, so the columns count from 1: "IK" and "Name" give an
    // array of three.
    std::vector<Variant> s {Variant::missing()};
    for (const QString& spalte : spalten)
        s.emplace_back(spalte);
    framework::dialog::kalVORITesVorgabe::SchnellsucheAusführen(taste, Variant(SafeArray::of(s)));
}

// Opens the list on the dialog's shared object, unlike `EditorListe`. A blank condition is sent as
// a missing argument and not as empty text; any other goes out untrimmed.
void ObjektlisteÖffnen(const QString& vorgabe, const QString& ordnung)
{
    platform::automation::callMethod(framework::dialog::kalVORITesDialog::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {vorgabe.trimmed().isEmpty() ? Variant::missing() : Variant(vorgabe), Variant(ordnung), Variant(true)});
}

} // namespace partnerform
