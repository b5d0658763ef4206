// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/listen.h"

#include "framework/base/global_objects.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"

#include <QComboBox>
#include <QHash>
#include <QRegularExpression>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;

namespace
{

// Fills combo boxes with entries of key, separator and text, reads keys back from them, and looks
// up catalogue rows, directory fields and insurers through the session and server objects. Two
// static caches outlive each call: catalogue rows, stored by KatalogListeLesen and read by
// KatalogZeile, and finished entry lists, which count only while the stand of the global objects
// is unchanged. Both key list fillers run through schlüsselListenSetzen, which loads missing
// directories in one call, makes the entries and hands them to a setter. Writers and readers of
// entries must share this separator.
const QString Trenner = QStringLiteral("; ");

/// The argument of the session's `SchluesselListe`: the identifiers from index 1.
Variant schlüsselListeAnfrage(const QStringList& kennungen)
{
    // The empty element 0 is a placeholder: for A and B the array holds Empty, A, B.
    SafeArray anfrage = SafeArray::of({Variant()});
    for (const QString& k : kennungen)
        anfrage.append(Variant(k));
    return Variant(std::move(anfrage));
}

/// Gives every combo the entries and selects entry 0.
void listeSetzen(const QList<QComboBox*>& combos, const QStringList& liste)
{
    for (QComboBox* combo : combos) {
        if (!combo)
            continue;
        combo->clear();
        combo->addItems(liste);
        combo->setCurrentIndex(0);
    }
}

QHash<QString, QHash<QString, Variant>>& katalogCache()
{
    // Maps catalogue name to key to row. The reference handed out is the shared cache itself, and
    // names and keys are compared with case.
    static QHash<QString, QHash<QString, Variant>> cache;
    return cache;
}

// Values without a usable text, such as null, arrays, objects and errors, become an empty string,
// so a gap in an answer does not stop a whole list from being filled.
QString text(const Variant& v)
{
    if (v.isString())
        return v.asString();
    if (v.isEmpty() || v.isNull() || v.isArray() || v.isObject() || v.isError())
        return {};
    return platform::automation::toText(v);
}

/// Elements lower … upper of a one-dimensional array; nothing for anything else.
std::vector<Variant> elemente(const Variant& v, bool abEins)
{
    std::vector<Variant> liste;
    if (!v.isArray() || v.asArray().dimensions() != 1)
        return liste;
    const SafeArray& a = v.asArray();
    // With abEins a placeholder at index 0 is passed over: bounds 0 to 3 give elements 1 to 3,
    // while bounds 2 to 3 still start at 2.
    for (qint32 i = abEins ? std::max(1, a.lowerBound()) : a.lowerBound(); i <= a.upperBound(); ++i)
        liste.push_back(a.at(i));
    return liste;
}

Variant element(const Variant& zeile, qint32 index)
{
    if (!zeile.isArray() || zeile.asArray().dimensions() != 1)
        return {};
    const SafeArray& a = zeile.asArray();
    // An index outside the bounds gives an empty value, so short rows can be read without a check
    // at the caller.
    return index >= a.lowerBound() && index <= a.upperBound() ? a.at(index) : Variant();
}

} // namespace

// Cuts the current text at the first separator: "12; Herz" gives "12". An entry without a
// separator, such as "<keine Auswahl>", gives an empty key. A key must therefore not contain the
// separator itself.
QString ComboSchlüsselLesen(const QComboBox* combo)
{
    if (!combo)
        return {};
    const QString t = combo->currentText();
    const qsizetype p = t.indexOf(Trenner);
    return p < 0 ? QString() : t.left(p);
}

void ComboSchlüsselÜbertragen(const QComboBox* combo, QWidget* textFeld)
{
    TextFeld(textFeld).setText(ComboSchlüsselLesen(combo));
}

// Selects the entry whose text starts with the key and the separator, and adds a marked entry if
// there is none, so an unknown key stays readable through ComboSchlüsselLesen. A given sichtbar
// decides the visibility at the end; otherwise the earlier state returns.
void ComboSchlüsselAuswählen(QComboBox* combo, const QString& schlüssel, const Variant& sichtbar)
{
    if (!combo)
        return;
    QWidget* form = combo->window();
    const bool hatteFokus = combo->hasFocus();
    // The focus is parked on this button before the combo is hidden, because Qt moves the focus on
    // by itself when a focused widget disappears.
    if (hatteFokus && form)
        if (auto* schließen = form->findChild<QWidget*>(QStringLiteral("cmdSchließen")))
            schließen->setFocus();
    // The combo's own flag: on a page not in front, isVisible() is false and the combo was
    // hidden for good by choosing an entry.
    const bool warSichtbar = !combo->isHidden();
    const QString key = schlüssel.trimmed();
    // A blank key means no choice: the first entry is selected and sichtbar is not looked at.
    if (key.isEmpty()) {
        if (combo->count() > 0)
            combo->setCurrentIndex(0);
        return;
    }
    if (form && form->isVisible())
        combo->hide();
    int gefunden = -1;
    // The separator belongs to the comparison, so key "1" does not match "12; Herz". The first
    // match ends the loop.
    for (int i = 0; i < combo->count() && gefunden < 0; ++i)
        if (combo->itemText(i).startsWith(schlüssel + Trenner))
            gefunden = i;
    if (gefunden < 0) {
        // Inserting behind the current entry leaves the current index as it is: with entry 3
        // current, the new one is 4, which the next statement computes again.
        combo->insertItem(
            combo->currentIndex() + 1, schlüssel + QStringLiteral("; <nicht im Schlüsselverzeichnis enthalten>"));
        gefunden = combo->currentIndex() + 1;
    }
    combo->setCurrentIndex(gefunden);
    if (!sichtbar.isMissing() && !sichtbar.isEmpty()) {
        combo->setVisible(platform::automation::toBoolean(sichtbar));
        return;
    }
    combo->setVisible(warSichtbar);
    // The focus goes back only to a combo that can take it; on a page not in front isVisible() is
    // false and the focus stays where it was parked.
    if (hatteFokus && combo->isEnabled() && combo->isVisible())
        combo->setFocus();
}

// Asks the session and files each answered row under its catalogue (element 0) and key (element
// 1), spelled as in the answer. A row already cached is replaced. The raw answer is returned, so
// callers skip its element 0 themselves.
Variant KatalogListeLesen(const Variant& anfragen)
{
    const Variant zeilen = platform::automation::callMethod(Sitzung, QStringLiteral("KatalogListe"), {anfragen});
    for (const Variant& zeile : elemente(zeilen, true))
        katalogCache()[text(element(zeile, 0))].insert(text(element(zeile, 1)), zeile);
    return zeilen;
}

// Looks only in the cache and never asks the session, so KatalogListeLesen must have read the row
// before.
Variant KatalogZeile(const QString& katalog, const QString& schlüssel)
{
    const auto k = katalogCache().constFind(katalog);
    if (k != katalogCache().constEnd())
        if (const auto z = k->constFind(schlüssel); z != k->constEnd())
            return *z;
    // A miss is a one-element array holding Null, not an empty value, so a caller may still index
    // element 0.
    return Variant(SafeArray::of({Variant::null()}));
}

// Requests every catalogue in one call and deals the rows out with a single running index. The
// registrations must therefore be walked in the order in which they were requested.
void KatalogListenFüllen(const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen)
{
    SafeArray anfragen = SafeArray::of({Variant()});
    for (const auto& r : registrierungen)
        anfragen.append(Variant(SafeArray::of({Variant(r.first), Variant(QStringLiteral("*"))})));
    const std::vector<Variant> zeilen = elemente(KatalogListeLesen(Variant(anfragen)), true);
    size_t z = 0;
    for (const auto& [katalog, combos] : registrierungen) {
        QList<QStringList> einträge;
        QStringList liste {QStringLiteral("<keine Auswahl>")};
        // The session answers the rows grouped by catalogue, in request order.
        while (z < zeilen.size() && text(element(zeilen[z], 0)).compare(katalog, Qt::CaseInsensitive) == 0) {
            liste << text(element(zeilen[z], 1)) + Trenner + text(element(zeilen[z], 2));
            ++z;
        }
        listeSetzen(combos, liste);
    }
}

void SchlüsselTabellenLaden(const QStringList& kennungen)
{
    namespace G = framework::base::kalVoriTesGlobalObjects;
    using framework::base::Schluessel;
    // The key directories not cached yet come in one call and stay in the process-wide cache.
    const ObjectRef probe = Schluessel::create();
    QStringList fehlend;
    // Only directories missing from the cache are requested, so a repeated call with the same
    // identifiers normally costs no round trip.
    for (const QString& kennung : kennungen) {
        if (!G::GlobalesObjektVorhanden(probe, kennung))
            fehlend << kennung;
    }
    if (fehlend.isEmpty() || !Sitzung)
        return;
    const Variant antwort = platform::automation::callMethod(
        Sitzung, QStringLiteral("SchluesselListe"), {schlüsselListeAnfrage(fehlend)});
    for (const Variant& zeile : elemente(antwort, true)) {
        if (zeile.isArray())
            Schluessel::create()->Initialisieren(zeile);
    }
}

namespace
{

/// The entries made for a directory with a first entry, kept while the cached key directories
/// stay as they were (`GlobaleObjekteStand`): a form switching its version fills the same combos
/// from the same directories at every change. Only a directory in the cache is kept; one the
/// server does not have is asked for again at every filling, as before. GUI thread only.
struct GemachteListe
{
    // Value of GlobaleObjekteStand when the entries were made; a different value at lookup makes
    // them outdated.
    quint64 stand = 0;
    // Part of the match as well: one list is kept per directory, so asking with another first
    // entry makes the list again and replaces it.
    QString erster;
    QStringList einträge;
};

QHash<QString, GemachteListe>& gemachteListen()
{
    static QHash<QString, GemachteListe> listen;
    return listen;
}

/// The kept entries of `kennung` with `erster` first, or null where they are to be made.
const QStringList* gemachteListe(const QString& kennung, const QString& erster)
{
    const auto it = gemachteListen().constFind(kennung);
    if (it == gemachteListen().constEnd()
        || it->stand != framework::base::kalVoriTesGlobalObjects::GlobaleObjekteStand() || it->erster != erster)
        return nullptr;
    // Points into the static hash and holds only until the next insert there, so callers copy the
    // list at once.
    return &it->einträge;
}

/// The first entry, then key + "; " + `Bezeichnung` of each key of the directory in order;
/// kept where the directory is in the cache.
QStringList listeMachen(const QString& kennung, const QString& erster)
{
    namespace G = framework::base::kalVoriTesGlobalObjects;
    using framework::base::Schluessel;
    QStringList einträge {erster};
    const auto tabelle = std::dynamic_pointer_cast<Schluessel>(G::GlobalesObjekt(Schluessel::create(), kennung));
    // Without a directory the list consists of the first entry alone and is not kept, so the next
    // filling tries again.
    if (!tabelle)
        return einträge;
    for (const Variant& schlüssel : elemente(tabelle->AllKeys(), false)) {
        const QString k = text(schlüssel);
        if (!k.isEmpty())
            einträge << k + Trenner + tabelle->Bezeichnung(k);
    }
    // The stand is read after the directory was fetched; if fetching changed it, the list is
    // already kept under the new value.
    if (G::GlobalesObjektVorhanden(tabelle, kennung))
        gemachteListen().insert(kennung, GemachteListe {G::GlobaleObjekteStand(), erster, einträge});
    return einträge;
}

/// Per registration its combos and the entries SchlüsselListenFüllen gives them (`listeMachen`).
/// A directory named by several registrations gets its entries made once; where every
/// directory's entries are kept, nothing is loaded or made.
template <class Setzen>
void schlüsselListenSetzen(
    const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen, const Variant& ersterEintrag, Setzen&& setzen)
{
    // Null, missing and empty arguments all mean the standard first entry. The text must be
    // settled here because the lookup of kept lists compares it.
    const QString erster = ersterEintrag.isNull() || ersterEintrag.isMissing() || ersterEintrag.isEmpty()
        ? QStringLiteral("<keine Auswahl>")
        : text(ersterEintrag);
    QStringList kennungen;
    bool alleGemacht = true;
    for (const auto& r : registrierungen) {
        kennungen << r.first;
        alleGemacht = alleGemacht && gemachteListe(r.first, erster);
    }
    // Loading comes before any list is made: a load that changes the stand in between would
    // outdate the lists just kept.
    if (!alleGemacht)
        SchlüsselTabellenLaden(kennungen);
    // Forms give several combos the same directory (the countries, the currencies …): its
    // entries are made once per call and shared by each of them.
    QHash<QString, QStringList> gemacht;
    for (const auto& [kennung, combos] : registrierungen) {
        auto liste = gemacht.constFind(kennung);
        if (liste == gemacht.constEnd()) {
            const QStringList* gehalten = gemachteListe(kennung, erster);
            // The kept list is copied into the local hash, since listeMachen for a later directory
            // may insert into the static one and invalidate the pointer.
            liste = gemacht.insert(kennung, gehalten ? *gehalten : listeMachen(kennung, erster));
        }
        setzen(combos, *liste);
    }
}

/// Whether `combo` is a drop-down list without free text whose entries are `liste` with item
/// data 0, as emptying and filling it would leave them.
bool hältListe(const QComboBox* combo, const QStringList& liste)
{
    // An editable combo may hold typed text that its entries do not show, so it is always
    // refilled.
    if (combo->isEditable() || combo->count() != liste.size())
        return false;
    // Item data is compared only for the platform's own combo class; any other QComboBox is judged
    // by its texts alone.
    const auto* eigene = qobject_cast<const platform::ui::ComboBox*>(combo);
    if (eigene && eigene->Style() != 2)
        return false;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) != liste[i])
            return false;
        if (eigene && eigene->ItemData(i) != 0)
            return false;
    }
    return true;
}

} // namespace

// Empties and refills every combo, even one that already holds the same entries; the former
// selection is lost and entry 0 is current.
void SchlüsselListenFüllen(
    const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen, const Variant& ersterEintrag)
{
    schlüsselListenSetzen(registrierungen, ersterEintrag, listeSetzen);
}

// Ends with the same entries and selection as SchlüsselListenFüllen, but a combo that already
// holds the list is only set back to entry 0. This spares the rebuild when a form is filled
// repeatedly from unchanged directories.
void SchlüsselListenAngleichen(
    const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen, const Variant& ersterEintrag)
{
    schlüsselListenSetzen(
        registrierungen, ersterEintrag, [](const QList<QComboBox*>& combos, const QStringList& liste) {
            for (QComboBox* combo : combos) {
                if (!combo)
                    continue;
                if (hältListe(combo, liste))
                    combo->setCurrentIndex(0);
                else
                    listeSetzen({combo}, liste);
            }
        });
}

// Uses the same helper for the argument as SchlüsselTabellenLaden, so the early question equals
// the later one when the identifiers and their order are the same. Change both together.
void SchlüsselListeVorabFragen(const ObjectRef& sitzung, const QStringList& kennungen)
{
    if (!kennungen.isEmpty())
        platform::automation::answersahead::ask(
            sitzung, QStringLiteral("SchluesselListe"), {schlüsselListeAnfrage(kennungen)});
}

void SchlüsselListenVorabLesen(const QStringList& kennungen)
{
    // The identifiers are captured by value because the callback may run after the caller's list
    // is gone.
    StartFrageEintragen([kennungen](const VorabStart& start) {
        if (start.sitzung)
            SchlüsselListeVorabFragen(start.sitzung, kennungen);
    });
}

void AuswahlListenZurücksetzen(const QList<QComboBox*>& combos)
{
    // Entries stay as they are; an empty combo is skipped, as it has no entry 0 to select.
    for (QComboBox* combo : combos)
        if (combo && combo->count() > 0)
            combo->setCurrentIndex(0);
}

QString SchlüsselTextLesen(const QString& kennung, const QString& wert, const Variant& leerWennFehlt)
{
    return SchlüsselFeldLesen(kennung, wert, 6, leerWennFehlt);
}

// Opens the directory, reads its entries and searches them for the one whose element 1 equals
// wert. Nothing is cached here, so each call with a value reads the directory again. An empty wert
// gives an empty text without any call; an unknown one gives "<unbekannt>", or an empty text if
// leerWennFehlt is true. An entry too short for feld also gives an empty text.
QString SchlüsselFeldLesen(const QString& kennung, const QString& wert, int feld, const Variant& leerWennFehlt)
{
    if (wert.isEmpty())
        return {};
    const bool leer
        = !leerWennFehlt.isMissing() && !leerWennFehlt.isEmpty() && platform::automation::toBoolean(leerWennFehlt);
    const QString vorgabe = leer ? QString() : QStringLiteral("<unbekannt>");
    const ObjectRef verzeichnis = ServerObjektErzeugen(QStringLiteral("SchluesselVerzeichnis"), Variant(true));
    platform::automation::callMethod(
        verzeichnis, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = ") + SQLText(kennung))});
    if (platform::automation::toBoolean(platform::automation::getProperty(verzeichnis, QStringLiteral("EOF")))) {
        // The record set is closed on this early way out too, not only after reading.
        platform::automation::callMethod(verzeichnis, QStringLiteral("CloseRecordSet"));
        return vorgabe;
    }
    platform::automation::Args args;
    // The entries come back through this named argument rather than as a return value, which is
    // why it is read again after the call.
    args.named.push_back({QStringLiteral("vSchlüsselWerte"), Variant(), true});
    platform::automation::invoke(
        verzeichnis, QStringLiteral("SchlüsselVerzeichnisLesen"), platform::automation::InvokeKind::Method, args);
    const Variant werte = args.named.front().value;
    platform::automation::callMethod(verzeichnis, QStringLiteral("CloseRecordSet"));
    for (const Variant& eintrag : elemente(werte, false))
        if (text(element(eintrag, 1)) == wert)
            return text(element(eintrag, feld));
    return vorgabe;
}

// Chooses the search by what was typed into the name field: exactly nine digits fetch the name for
// that IK, other digits search by IK, and anything else searches by name. The last two put one hit
// after another into the IK field until the user declines or no hit is left.
void KrankenkasseNachschlagen(QWidget* nameFeldW, QWidget* ikFeldW, const QString& spalte)
{
    TextFeld nameFeld(nameFeldW);
    TextFeld ikFeld(ikFeldW);
    const QString getippt = nameFeld.text().trimmed();
    if (getippt.isEmpty())
        return;
    static const QRegularExpression nurZiffern(QStringLiteral("^[0-9]+$"));
    // The column takes part in the condition: only a plain field name may stand there.
    static const QRegularExpression feldName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // A column that is not a plain field name is dropped without a message, and the search runs
    // without this condition.
    const QString zusatz = spalte.isEmpty() || !feldName.match(spalte).hasMatch()
        ? QString()
        : QStringLiteral(" AND ") + spalte + QStringLiteral(" > 0");
    const ObjectRef kasse = ServerObjektErzeugen(QStringLiteral("Krankenkasse"), Variant(true));
    // Reads one field of an insurer whose Nummer lies above ab; raising ab is what moves the
    // search on to the next hit.
    auto erste = [&](const QString& feld, const QString& bedingung, qint32 ab) {
        return text(platform::automation::callMethod(kasse,
            QStringLiteral("FeldLesen"),
            {Variant(feld),
                Variant(QStringLiteral("WHERE Nummer > ") + QString::number(ab) + QStringLiteral(" AND ") + bedingung
                    + zusatz)}));
    };
    const bool ziffern = nurZiffern.match(getippt).hasMatch();
    if (ziffern && getippt.size() == 9) {
        nameFeld.setText(erste(QStringLiteral("Name"), QStringLiteral("IK = ") + SQLText(getippt), 0));
        return;
    }
    const QString muster = SQLLikeMuster(getippt, QStringLiteral("%"), QStringLiteral("%"));
    qint32 ab = 0;
    // Each round continues behind the hit shown: if that has Nummer 17, the next condition is
    // Nummer > 17.
    for (;;) {
        const QString ik = ziffern ? erste(QStringLiteral("IK"), QStringLiteral("IK LIKE ") + muster, ab)
                                   : erste(QStringLiteral("IK"), QStringLiteral("Name LIKE ") + muster, ab);
        ikFeld.setText(ik);
        // In a name search anything but a nine-character IK counts as no hit. This also ends the
        // search after the last hit, with the typed text put back and the IK field already
        // overwritten.
        if (!ziffern && ik.size() != 9) {
            nameFeld.setText(getippt);
            Meldung(QStringLiteral("Keine Krankenkasse gefunden!"));
            return;
        }
        // A search by digits ends here without a message, leaving the IK field empty.
        if (ik.isEmpty())
            return;
        const Variant nummer = platform::automation::callMethod(kasse,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE IK = ") + SQLText(ik) + zusatz)});
        ab = nummer.isNumeric() ? platform::automation::toLong(nummer) : 0;
        if (Meldung(QStringLiteral("Zur nächsten Krankenkasse?"), Knöpfe::JaNein | Knöpfe::Frage) != Antwort::Ja)
            return;
    }
}

// Drops only the catalogue rows; the finished key lists depend on the stand of the global objects
// and stay. Until the next KatalogListeLesen, KatalogZeile answers each request with its Null row.
void KatalogCacheLeeren()
{
    katalogCache().clear();
}

} // namespace framework::dialog::kalVORITesDialog
