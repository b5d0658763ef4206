// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance user's menu "Textansicht": plain-text views of the message as the import
// produced it, as it is stored and as the form shows it, comparisons with its bound messages,
// and the star markers that tell at which step the content deviates.
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht_p.h"
#include "framework/message/dokumentation.h"
#include "framework/message/dokumentation_p.h"
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_viewer.h"

#include <QAction>
#include <QHash>
#include <QLocale>
#include <QMenu>

namespace framework::message::DokumentationDialogNachricht
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace D = framework::dialog::kalVORITesDialog;
namespace Struktur = framework::dialog::DialogStrukturTabellen;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

// State behind the views. The texts form a chain: verfahrenText, einlesenText, the stored text,
// and the text built from the form. Menu items 6, 4, 2 and 0 show one link each, items 5, 3 and 1
// compare two neighbouring links. The two number lists at the end belong to BindungenMarkieren and
// are independent of the import.
struct Ansicht
{
    QString verfahrenTyp;
    QString verfahrenText;
    QString einlesenTyp;
    QString einlesenText;
    QString einleseInfo;
    /// The message whose import text the fields above hold, and whether it has been evaluated.
    qint32 importVon = 0;
    // Stays true after a declined size question, an unusable array or an exception as well, so one
    // message is evaluated once until textansichtZurücksetzen runs or the message number changes.
    bool ausgewertet = false;
    // Bound messages whose status is 'V', shown by item 7. The remaining bound messages go to the
    // list below, shown by item 8.
    QList<qint32> verdichtet;
    QList<qint32> andere;
};
Ansicht a;

QWidget* form()
{
    return N::intern::Formfenster();
}
QMenu* menü()
{
    return textansichtMenü();
}
QAction* punkt(int i)
{
    return textansichtPunkt(i);
}
void freigeben(int i, bool ja)
{
    if (QAction* p = punkt(i))
        p->setEnabled(ja);
}
void menüMarkieren(const QString& marker)
{
    MenüMarkerSetzen(menü(), marker);
}

Variant typNummer()
{
    return Variant(N::Kopf.NachrichtenTypVariante);
}
Variant typName()
{
    return Variant(zustand().typName);
}
// Reads the form fields and builds the text anew on each call, so a caller that compares and
// prints the same state has to keep the result in a local variable.
QString aktuellerText()
{
    return NachrichtenEditieren::NachrichtAlsText(N::intern::Nachrichtenform().FormfelderAuslesen(), typNummer());
}

// An index outside the array gives an empty text. A missing part therefore counts as 0 where a
// number is expected and as "no" for IstJa.
QString teil(const SafeArray& t, qint32 i)
{
    return i >= t.lowerBound() && i <= t.upperBound() ? platform::automation::toText(t.at(i)) : QString();
}

/// The import text of the message (a long text read as an array of parts).
void importAuswerten()
{
    // Each message evaluates its own import views; a second message read in the same dialog does
    // not show the first one's.
    if (a.importVon != N::Kopf.Nummer) {
        // Clears the import fields only. The lists of bound messages stay as BindungenMarkieren
        // left them.
        a.verfahrenTyp.clear();
        a.verfahrenText.clear();
        a.einlesenTyp.clear();
        a.einlesenText.clear();
        a.einleseInfo.clear();
        a.importVon = N::Kopf.Nummer;
        a.ausgewertet = false;
    }
    // A message without an import text leaves the flag false, so a later call evaluates it once
    // OriginalText has been set.
    if (a.ausgewertet || N::Kopf.OriginalText == 0)
        return;
    // Set before the question and the server read. If it were set at the end, every early return
    // below would bring the question up again on the next call.
    a.ausgewertet = true;
    // Exactly 300000 characters still pass without a question. After any answer but Ja the import
    // fields stay empty, which disables items 3 to 6 and leaves item 2 available for a stored text
    // that is not empty.
    if (gespeicherterText().size() > 300000) {
        if (QWidget* f = form())
            f->raise();
        const qint32 antwort = framework::dialog::Meldung(QStringLiteral("Lieber Benutzer WARTUNG!") + CRLF + CRLF
                + QStringLiteral("Die Nachricht hat als Textansicht ")
                + QLocale(QLocale::German).toString(gespeicherterText().size()) + QStringLiteral(" Zeichen!") + CRLF
                + CRLF + QStringLiteral("Abweichungen in der Textansicht prüfen?"),
            framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::Ausrufezeichen
                | framework::dialog::Knöpfe::ZweiterStandard);
        if (antwort != framework::dialog::Antwort::Ja)
            return;
    }
    const Variant text = D::LangtextLesen(Variant(N::Kopf.OriginalText));
    if (!text.isArray())
        return;
    const SafeArray& t = text.asArray();
    // Parts count from index 1; a part at index 0 is ignored. Bounds 0 to 9 give 9 - 1 + 1 = 9
    // parts.
    const qint32 anzahl = t.upperBound() - std::max(t.lowerBound(), 1) + 1;
    if (anzahl < 1)
        return;
    // Part 1 holds the index n at which the result of the procedure begins. With n = 4 the type is
    // part 4, its text part 5, a note part 6, the type after reading part 7, two lengths parts 8
    // and 9, and the changed middle part 10. A part 1 that is no number becomes 0 and ends the
    // evaluation.
    const qint32 n = teil(t, 1).trimmed().toInt();
    if (n < 1 || t.upperBound() < n + 1)
        return;
    a.einleseInfo = QStringLiteral("Einlesen:") + teil(t, 2);
    if (IstJa(teil(t, 3)))
        a.einleseInfo += CRLF + QStringLiteral("Hinweis: Datei enthält Protokollmeldungen aus dem Einleseverfahren!");
    a.verfahrenTyp = teil(t, n);
    a.verfahrenText = teil(t, n + 1);
    // Without the parts up to n + 6 there is no separate result of reading. Taking over type and
    // text of the procedure makes both texts equal, so items 4 and 5 stay disabled and the warning
    // is seen through item 6.
    if (t.upperBound() < n + 6) {
        a.einleseInfo
            += CRLF + QStringLiteral("Warnung: Das Einlesen wurde nicht mit dem Fachverfahren abgeschlossen!");
        a.einlesenTyp = a.verfahrenTyp;
        a.einlesenText = a.verfahrenText;
        return;
    }
    a.einleseInfo += CRLF + QStringLiteral("Fach:") + teil(t, n + 2);
    a.einlesenTyp = teil(t, n + 3);
    // The text after reading is stored as a difference from verfahrenText: p characters are kept
    // from its start, q from its end, and mitte stands between them. With "ABCDEF", p = 2, q = 1
    // and "xy" the result is "ABxyF".
    const qint32 p = teil(t, n + 4).trimmed().toInt();
    const qint32 q = teil(t, n + 5).trimmed().toInt();
    const QString mitte = teil(t, n + 6);
    // With both lengths 0 an empty middle part means that nothing changed, and a filled one
    // replaces the whole text.
    if (p == 0 && q == 0)
        a.einlesenText = mitte.isEmpty() ? a.verfahrenText : mitte;
    else
        a.einlesenText = a.verfahrenText.left(p) + mitte + (q != 0 ? a.verfahrenText.right(q) : QString());
}

} // namespace

// Gives nullptr when there is no form window or it has no such menu. MenüMarkerSetzen accepts that
// and does nothing, other callers have to test the result.
QMenu* textansichtMenü()
{
    return form() ? qobject_cast<QMenu*>(platform::ui::findControl(form(), QStringLiteral("mnuWartung"))) : nullptr;
}

// The index is the element number in the control array mnuEditiere and the same number that
// TextansichtZeigen switches on. It gives nullptr when the form or the item is absent.
QAction* textansichtPunkt(int index)
{
    return form() ? qobject_cast<QAction*>(
               platform::ui::findControl(form(), platform::ui::arrayElementName(QStringLiteral("mnuEditiere"), index)))
                  : nullptr;
}

QString klar(const QString& text, const Variant& typ)
{
    return NachrichtenAbgleich::NachrichtKlarText(text, typ);
}

QString abgleich(const QString& alt, const QString& neu, bool kompakt, const Variant& bezeichnung)
{
    return NachrichtenAbgleich::NachrichtenAbgleichen(alt, neu, Variant(kompakt), bezeichnung);
}

void zeigen(const QString& text, const QString& titel)
{
    platform::ui::showText(titel, text);
}

// Drops the import texts, the lists of bound messages and the result of the hospital procedure.
// The next evaluation reads the import again even if the message number is the same.
void textansichtZurücksetzen()
{
    a = Ansicht();
    fachverfahrenKHZurücksetzen();
}

// Only the first character after trimming decides, in either case: " ja " and "true" are yes,
// while "nein", "0", "-1" and an empty text are no.
bool IstJa(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && QStringLiteral("JWE1TYX").contains(t.at(0).toUpper());
}

// Puts a star marker at the end of a menu title, an action text or a label caption. Everything
// from the first star onwards is replaced, so an empty marker removes the stars. Any other object,
// and a null pointer, is ignored.
void MenüMarkerSetzen(QObject* steuerelement, const QString& marker)
{
    auto neu = [&marker](QString text) {
        // Has to come before the cut: a longer marker contains the shorter ones and so is kept.
        // "Textansicht**" stays as it is when "*" is set, and becomes "Textansicht***" when "***"
        // is set.
        if (!marker.isEmpty() && text.contains(marker))
            return text;
        const qsizetype stern = text.indexOf(QLatin1Char('*'));
        if (stern >= 0)
            text.truncate(stern);
        return text + marker;
    };
    if (auto* m = qobject_cast<QMenu*>(steuerelement))
        m->setTitle(neu(m->title()));
    else if (auto* aktion = qobject_cast<QAction*>(steuerelement))
        aktion->setText(neu(aktion->text()));
    else if (auto* label = qobject_cast<platform::ui::Label*>(steuerelement))
        label->setCaption(neu(label->Caption()));
}

// Brings the menu to the state that belongs to the loaded message: it evaluates the import,
// removes old stars, enables the items by comparing neighbouring texts and sets the stars again.
// It can run repeatedly, because title and items are reset each time.
void textansichtAuswerten()
{
    try {
        // A failed import is reported, but the items below are still set from whatever the fields
        // hold, so none keeps its state from an earlier message.
        importAuswerten();
    } catch (const AutomationError& fehler) {
        WartungFehlerMelden(fehler.description(), QStringLiteral("Auswertung Textansicht"));
    }
    const QString& gespeichert = gespeicherterText();
    menüMarkieren(QString());
    // Items 0 and 1 wait for a deviation of the form. Disabling item 0 also makes
    // AbweichungMarkieren compare again, since it skips the work while that item is enabled.
    freigeben(0, false);
    freigeben(1, false);
    // A stored text equal to the one after reading needs no view of its own. If all three texts
    // are equal and not empty, item 6 alone of items 0 to 6 remains enabled.
    freigeben(2, a.einlesenText != gespeichert);
    // An empty import text means that there is nothing to compare with, which must not count as a
    // deviation.
    const bool abweichungNachricht = !a.einlesenText.isEmpty() && a.einlesenText != gespeichert;
    freigeben(3, abweichungNachricht);
    const bool abweichungEinlesen = !a.verfahrenText.isEmpty() && a.verfahrenText != a.einlesenText;
    freigeben(4, abweichungEinlesen);
    freigeben(5, abweichungEinlesen);
    freigeben(6, !a.verfahrenText.isEmpty());
    if (abweichungEinlesen)
        menüMarkieren(QStringLiteral("*"));
    // A deviation of the stored text outranks one that arose while reading: "**" replaces "*" in
    // the title.
    if (abweichungNachricht)
        menüMarkieren(QStringLiteral("**"));
    // Runs last because it may add its own stars to the menu title, which the reset above would
    // remove.
    fachverfahrenKHAuswerten();
}

// Besides showing the highest marker this sets the state that AbweichungMarkieren tests, so the
// deviation stays marked until textansichtAuswerten disables item 0 again.
void DialogAbweichungZeigen()
{
    freigeben(0, true);
    freigeben(1, true);
    menüMarkieren(QStringLiteral("***"));
}

void AbweichungMarkieren()
{
    ladeSchnappschussNehmen();
    try {
        // Without a stored text there is no basis for a comparison, and once item 0 is enabled the
        // form need not be read again. Testing the pointer first keeps a dialog without this item
        // working.
        if (gespeicherterText().isEmpty() || (punkt(0) && punkt(0)->isEnabled()))
            return;
        if (aktuellerText() != gespeicherterText())
            DialogAbweichungZeigen();
    } catch (const AutomationError& fehler) {
        WartungFehlerMelden(fehler.description(), QStringLiteral("Textansicht"));
    }
}

void TextansichtNachricht()
{
    zeigen(klar(gespeicherterText(), typName()), QStringLiteral("Textansicht Nachricht"));
}

// Opens the view for a menu index; unknown indexes do nothing. One handler covers all items, so in
// items 7 and 8 an exception also ends the loop and the remaining messages are not shown.
void TextansichtZeigen(int index)
{
    ladeSchnappschussNehmen();
    const QString leer = CRLF + CRLF;
    try {
        switch (index) {
        case 0:
            zeigen(klar(aktuellerText(), typNummer()), QStringLiteral("Textansicht Dialog"));
            break;
        case 1: {
            // Read once, so that the comparison with the snapshot and the one with the stored text
            // describe the same state of the form.
            const QString aktuell = aktuellerText();
            QString protokoll = dokumentationsText();
            // Changes made since the last snapshot are compared here and added to the log. The
            // dashed separator appears only if the log already had content.
            if (aktuell != letzterSchnappschuss()) {
                const QString benutzer = klar(
                    abgleich(letzterSchnappschuss(), aktuell, true, Variant(QStringLiteral("Benutzer"))), typNummer());
                protokoll = protokoll.isEmpty()
                    ? benutzer
                    : protokoll + CRLF + QStringLiteral("-- -- -- -- -- -- -- -- --") + CRLF + benutzer;
            }
            zeigen(QStringLiteral("======  Abweichung Dialog Protokoll  ======") + leer + protokoll + leer
                    + QStringLiteral("======  Nachricht  ======") + leer
                    + klar(abgleich(gespeicherterText(), aktuell, false), typNummer()),
                QStringLiteral("Textansicht Abweichung Dialog"));
            break;
        }
        case 2:
            TextansichtNachricht();
            break;
        case 3:
            // Both halves compare the same pair, first with the compact flag set and then without
            // it. The older text comes first, so the result reads as the change from import to
            // stored message.
            zeigen(QStringLiteral("======  Abweichung Nachricht  ======") + leer
                    + klar(abgleich(a.einlesenText, gespeicherterText(), true), typName()) + leer
                    + QStringLiteral("======  Nachricht  ======") + leer
                    + klar(abgleich(a.einlesenText, gespeicherterText(), false), typName()),
                QStringLiteral("Textansicht Abweichung Nachricht"));
            break;
        case 4:
            // The single views of the import use the type that came with the text, since it can
            // differ from the current type of the message. The comparisons in items 3 and 5 use
            // the current one.
            zeigen(klar(a.einlesenText, Variant(a.einlesenTyp)) + leer + a.einleseInfo,
                QStringLiteral("Textansicht Einlesen"));
            break;
        case 5:
            zeigen(QStringLiteral("======  Abweichung Einlesen  ======") + leer
                    + klar(abgleich(a.verfahrenText, a.einlesenText, true), typName()) + leer
                    + QStringLiteral("======  Nachricht  ======") + leer
                    + klar(abgleich(a.verfahrenText, a.einlesenText, false), typName()) + leer + a.einleseInfo,
                QStringLiteral("Textansicht Abweichung Einlesen"));
            break;
        case 6:
            zeigen(klar(a.verfahrenText, Variant(a.verfahrenTyp)) + leer + a.einleseInfo,
                QStringLiteral("Textansicht Verfahren"));
            break;
        case 7:
            for (int k = 0; k < a.verdichtet.size(); ++k)
                NachrichtVergleichZeigen(a.verdichtet[k],
                    QStringLiteral("Textansicht Ablgeich Verdichtung ") + QString::number(k + 1)
                        + QStringLiteral(" von ") + QString::number(a.verdichtet.size()));
            break;
        case 8:
            for (int k = 0; k < a.andere.size(); ++k)
                NachrichtVergleichZeigen(a.andere[k],
                    QStringLiteral("Textansicht Abgleich Bindung ") + QString::number(k + 1) + QStringLiteral(" von ")
                        + QString::number(a.andere.size()));
            break;
        case 9:
            TextansichtFachverfahrenKH();
            break;
        default:
            break;
        }
    } catch (const AutomationError& fehler) {
        WartungFehlerMelden(fehler.description(), QStringLiteral("Textansicht"));
    }
}

// Compares one bound message with the stored text of the open one. If both belong to the same
// procedure the texts are compared directly, otherwise the fields are matched by their values. The
// other message follows in full below the result.
void NachrichtVergleichZeigen(qint32 nummer, const QString& titel)
{
    const Zustand& z = zustand();
    platform::automation::Args args;
    args.name(QStringLiteral("Nummer"), Variant(nummer));
    // Segments and type are handed over empty and read back after the call through named[1] and
    // named[2]. An argument inserted before them would shift these positions.
    args.name(QStringLiteral("Segmente"), Variant(), true);
    args.name(QStringLiteral("NachrichtenTypVariante"), Variant(), true);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, args);
    const Variant andereSegmente = args.named[1].value;
    const Variant andererTyp = args.named[2].value;
    const Variant andereZeile = Struktur::NachrichtenTypVarianteHolen(andererTyp);
    const QString andererName = ElementText(andereZeile, 1);
    // Leads from a type row to the name of its procedure: element 2 of the row is the key for
    // GesetzesVorlageHolen, and element 1 of that row is the name. A missing or short row is
    // looked up with an empty key.
    auto verfahrenName = [](const Variant& zeile) {
        const Variant verfahren
            = zeile.isArray() && zeile.asArray().upperBound() >= 2 ? zeile.asArray().at(2) : Variant();
        return ElementText(Struktur::GesetzesVorlageHolen(verfahren), 1);
    };
    const QString anderesVerfahren = verfahrenName(andereZeile);
    const QString eigenesVerfahren = verfahrenName(Struktur::NachrichtenTypVarianteHolen(typNummer()));
    const QString andererText = NachrichtenEditieren::NachrichtAlsText(andereSegmente, andererTyp);
    // Names the earliest step whose text equals the stored one. If procedure text, text after
    // reading and stored text are all equal, the heading says Verfahren.
    const QString ansicht = gespeicherterText() == a.verfahrenText ? QStringLiteral("Verfahren")
        : gespeicherterText() == a.einlesenText                    ? QStringLiteral("Einlesen")
                                                                   : QStringLiteral("Nachricht");
    const QString kopf = andererName + QStringLiteral(" --> ") + z.typName + QStringLiteral("   ")
        + QString::number(nummer) + QLatin1Char('/') + QString::number(N::Kopf.Nummer) + QStringLiteral("   (ANSICHT:")
        + ansicht + QLatin1Char(')');
    // Treats "PKV 301" like "§301 Abs 1 SGB V", so a pair from these two is compared as text and
    // not as a conversion. The parameters are copies because they are overwritten.
    auto gleichesVerfahren = [](QString x, QString y) {
        const QString pkv = QStringLiteral("PKV 301"), abs1 = QStringLiteral("§301 Abs 1 SGB V");
        if (x == pkv)
            x = abs1;
        if (y == pkv)
            y = abs1;
        return x == y;
    };
    QString text;
    // KonvertierungAbgleichen works on lines of the form name=value, so both texts pass through
    // klar before it. In the other branch the comparison comes first and klar formats its result.
    if (!gleichesVerfahren(anderesVerfahren, eigenesVerfahren))
        text = QStringLiteral("KONVERTIERUNG:   ") + kopf + CRLF + CRLF
            + KonvertierungAbgleichen(klar(andererText, Variant(andererName)), klar(gespeicherterText(), typName()));
    else
        text = QStringLiteral("ABGLEICH:   ") + kopf + CRLF + CRLF + QStringLiteral("======  Abweichung  ======") + CRLF
            + CRLF + klar(abgleich(andererText, gespeicherterText(), true), typName()) + CRLF + CRLF
            + QStringLiteral("======  Nachricht  ======") + CRLF + CRLF
            + klar(abgleich(andererText, gespeicherterText(), false), typName());
    zeigen(text + CRLF + CRLF + CRLF + CRLF + QStringLiteral("=================  ") + titel
            + QStringLiteral("  =================") + CRLF + CRLF + klar(andererText, Variant(andererName)),
        titel);
}

// Splits each line at its first equals sign, so a value may contain further ones; a line without
// one becomes a name with an empty value. Lines that continue a "[...]" field get that field's
// name as a prefix.
QList<std::pair<QString, QString>> KlarTextZerlegen(const QStringList& zeilen)
{
    QList<std::pair<QString, QString>> ergebnis;
    QString block;
    for (const QString& zeile : zeilen) {
        // After "Text=[...]" the line "001->abc" becomes the name "Text:001" with the value
        // "->abc". The first line without the arrow at this position ends the block and is split
        // normally.
        if (!block.isEmpty() && zeile.mid(3, 2) == QLatin1String("->")) {
            ergebnis.append({block + QLatin1Char(':') + zeile.left(3), zeile.mid(3)});
            continue;
        }
        block.clear();
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        std::pair<QString, QString> eintrag
            = gleich < 0 ? std::pair {zeile, QString()} : std::pair {zeile.left(gleich), zeile.mid(gleich + 1)};
        if (eintrag.second == QLatin1String("[...]"))
            block = eintrag.first;
        ergebnis.append(std::move(eintrag));
    }
    return ergebnis;
}

// Matches the fields of two differently structured messages by equal values. Old fields are listed
// in their order: "=" for a unique match, "?" for an ambiguous one, "!-" and "!+" for values that
// contain each other, "-" for no match. New fields without a match are not listed.
QString KonvertierungAbgleichen(const QString& alt, const QString& neu)
{
    const auto alte = KlarTextZerlegen(alt.split(CRLF));
    const auto neue = KlarTextZerlegen(neu.split(CRLF));
    QHash<QString, QStringList> neuNachWert, altNachWert;
    for (const auto& [name, wert] : neue)
        if (!wert.isEmpty())
            neuNachWert[wert] << name;
    // Values missing from the new message are left out, so the old count is 0 whenever the new
    // count is 0.
    for (const auto& [name, wert] : alte)
        if (!wert.isEmpty() && neuNachWert.contains(wert))
            altNachWert[wert] << name;
    QString text;
    QStringList mehrfach;
    for (const auto& [name, wert] : alte) {
        if (name.isEmpty()) {
            text += CRLF;
            continue;
        }
        const qsizetype b = neuNachWert.value(wert).size();
        const qsizetype anz = altNachWert.value(wert).size();
        // Anything but one old and one new field is ambiguous. A value found in two old fields and
        // one new field is listed as "Mehrfach  2 / 1" and collected once for the table at the
        // end.
        if (b > 0 && (anz != 1 || b != 1)) {
            text += QStringLiteral(" ?  ") + name + QLatin1Char('=') + wert + QStringLiteral(" --> Mehrfach  ")
                + QString::number(anz) + QStringLiteral(" / ") + QString::number(b) + CRLF;
            if (!mehrfach.contains(wert))
                mehrfach << wert;
        } else if (b == 1) {
            text += QStringLiteral(" =  ") + name + QStringLiteral(" --> ") + neuNachWert.value(wert).first()
                + QLatin1Char('=') + wert + CRLF;
        } else {
            // Remains true if no similar value turns up, and then the field is listed as missing.
            // Otherwise the old field is printed once, ahead of its first similar new field.
            bool erste = true;
            // Values of up to three characters are not searched for as parts, since they would
            // occur by chance in many longer ones. "Müller" and "Müller GmbH" do match.
            if (wert.size() > 3)
                for (const auto& [neuName, neuWert] : neue)
                    if (neuWert.size() > 3 && (neuWert.contains(wert) || wert.contains(neuWert))) {
                        if (erste)
                            text += QStringLiteral(" !-  ") + name + QLatin1Char('=') + wert + CRLF;
                        erste = false;
                        text += QStringLiteral(" !+  ") + neuName + QLatin1Char('=') + neuWert + CRLF;
                    }
            if (erste)
                text += QStringLiteral(" -  ") + name + QLatin1Char('=') + wert + CRLF;
        }
    }
    if (!mehrfach.isEmpty()) {
        text += CRLF + CRLF + QStringLiteral("MEHRFACH:") + CRLF + QStringLiteral("=========") + CRLF;
        for (const QString& wert : mehrfach) {
            const QStringList altNamen = altNachWert.value(wert);
            const QStringList neuNamen = neuNachWert.value(wert);
            text += CRLF + QStringLiteral("Mehrfach=") + wert + QStringLiteral("  ") + QString::number(altNamen.size())
                + QStringLiteral(" / ") + QString::number(neuNamen.size()) + CRLF;
            const qsizetype bis = std::max(altNamen.size(), neuNamen.size());
            for (qsizetype j = 0; j < bis; ++j) {
                // When the old names run out, blanks as wide as the last old name, at most 30,
                // take their place. Old A1 against new B1 and B2 gives a second line in which B2
                // stands below B1.
                QString zeile = QStringLiteral(" ?  ")
                    + (j < altNamen.size()
                            ? altNamen[j]
                            : QString(std::min<qsizetype>(altNamen.isEmpty() ? 0 : altNamen.last().size(), 30),
                                QLatin1Char(' ')));
                if (j < neuNamen.size())
                    zeile += QStringLiteral("  /  ") + neuNamen[j];
                text += zeile + CRLF;
            }
        }
    }
    return text;
}

// Divides the bound messages into the two lists, updates items 7 and 8 and marks the last tab: "*"
// if messages are bound, "**" if at least one has status 'V'. A later textansichtAuswerten removes
// the star that is set on the menu title here.
void BindungenMarkieren()
{
    a.verdichtet.clear();
    a.andere.clear();
    QString marker;
    const Variant& gebunden = N::GebundeneNachrichten;
    const qint32 anzahl = PrüfFehlerAnzahl(gebunden);
    if (anzahl > 0) {
        marker = QStringLiteral("*");
        for (qint32 i = 1; i <= anzahl; ++i) {
            const qint32 nummer = platform::automation::toLong(gebunden.asArray().at(i));
            // The condition on the status is part of the query, so an empty or null answer puts
            // the message among the other bindings. This costs one query per bound message.
            const Variant v = N::FeldLesenWiederholt(D::DialogObjekt,
                QStringLiteral("Nummer"),
                QStringLiteral("WHERE NachrichtStatus = 'V' AND Nummer = ") + QString::number(nummer));
            if (!v.isEmpty() && !v.isNull()) {
                a.verdichtet << nummer;
                marker = QStringLiteral("**");
            } else {
                a.andere << nummer;
            }
        }
    }
    if (!a.verdichtet.isEmpty() && menü() && !menü()->title().contains(QLatin1Char('*')))
        menüMarkieren(QStringLiteral("*"));
    if (QAction* p = punkt(7)) {
        // The text is built anew each time, for example "Abgleich Verdichtung (2)*", so count and
        // star never pile up over repeated calls.
        p->setText(QStringLiteral("Abgleich Verdichtung")
            + (a.verdichtet.isEmpty()
                    ? QString()
                    : QStringLiteral(" (") + QString::number(a.verdichtet.size()) + QStringLiteral(")*")));
        p->setEnabled(!a.verdichtet.isEmpty());
    }
    if (QAction* p = punkt(8)) {
        p->setText(QStringLiteral("Abgleich Bindung")
            + (a.andere.isEmpty() ? QString()
                                  : QStringLiteral(" (") + QString::number(a.andere.size()) + QLatin1Char(')')));
        p->setEnabled(!a.andere.isEmpty());
    }
    if (auto* register_ = N::intern::Feld<platform::ui::TabControl>(QStringLiteral("sstBenutzer")))
        if (register_->Tabs() > 0)
            register_->setTabCaption(register_->Tabs() - 1, QStringLiteral("&Nachrichten") + marker);
}

} // namespace framework::message::DokumentationDialogNachricht
