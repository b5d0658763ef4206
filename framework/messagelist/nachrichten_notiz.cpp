// SPDX-License-Identifier: GPL-3.0-or-later
// The note frame "Notiz zur Nachricht": processing status, note and system notes of a message.
#include "framework/base/debug.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_box.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::dialog::Knöpfe;
using namespace framework::messagelist::intern;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
const QString Strich = QStringLiteral("====================");
const QString Abgrenzen = QStringLiteral("\r\n-- Abgrenzen -- ");

/// The lines of a long text as read: an array of lines, or a text split at CR LF.
QStringList zeilenAus(const Variant& t)
{
    QStringList l;
    if (t.isArray()) {
        for (qint32 i = 1; i <= obergrenze(t); ++i)
            l << text(element(t, i));
        return l;
    }
    // Only one closing line break is dropped, so "a CR LF b CR LF" gives two lines, while a blank
    // line at the end survives as an empty entry. An empty text must give an empty list, because
    // split would return one empty line and the isEmpty tests of the callers would fail.
    QString s = text(t);
    if (s.endsWith(CRLF))
        s.chop(2);
    return s.isEmpty() ? QStringList() : s.split(CRLF);
}

/// The lines of a long text.
QStringList zeilen(qint32 nummer)
{
    // Number 0 means that the message has no such text, so the server is not asked.
    if (nummer == 0)
        return {};
    return zeilenAus(D::LangtextLesen(Variant(nummer)));
}

/// The system note with its last cut-off section in front once more.
QString systemHinweisText(const QStringList& l)
{
    QString t = l.join(CRLF);
    if (l.size() > 1 && l.last().contains(Abgrenzen))
        t = l.last() + CRLF + Strich + CRLF + t;
    return t;
}

// The position of each entry is its status number. BearbeitungsStatusAnzeigen selects by status
// and BearbeitungsStatusÄndern stores the index, so the order must not change. The list is cleared
// first because it is filled again at every showing.
void statusEinträge(platform::ui::ComboBox* combo)
{
    combo->clear();
    combo->addItems({QStringLiteral("0; nicht bearbeitet"),
        QStringLiteral("1; zur Wiedervorlage"),
        QStringLiteral("2; Nachricht bearbeitet")});
}

// Recognises the closing line that BearbeitungsStatusÄndern puts under a saved note: "-- ", the
// time, " Benutzer ", the user and " --". If the format changes there, this test must change with
// it, or old signatures are taken for note text and pile up.
bool istUnterschrift(const QString& zeile)
{
    return zeile.startsWith(QLatin1String("-- ")) && zeile.endsWith(QLatin1String(" --"))
        && zeile.contains(QLatin1String(" Benutzer "));
}

// Works on its own copy and removes one signature at most, and only from the last line; a similar
// line further up remains part of the note.
QStringList ohneUnterschrift(QStringList l)
{
    if (!l.isEmpty() && istUnterschrift(l.last()))
        l.removeLast();
    return l;
}

/// The note as the frame showed it: the message's note number and the change stamp of its text,
/// read before the text.
struct GezeigterHinweis
{
    // BearbeitungsStatusAnzeigen sets all three fields together and the save compares against
    // them. 0 means that no message has been shown yet.
    qint32 nachricht = 0;
    qint32 text = 0;
    // Empty when the message had no note text, as textStand opens no record for number 0.
    Variant stand;
} gezeigt;

// Reads only the change stamp of a text, while its record set is open; the text itself is fetched
// separately by zeilen.
Variant textStand(qint32 nummer)
{
    if (nummer <= 0)
        return {};
    const ObjectRef texte = D::ServerObjektErzeugen(QStringLiteral("Texte"), Variant(true));
    platform::automation::callMethod(
        texte, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
    const Variant stand = platform::automation::getProperty(texte, QStringLiteral("Änderungsstand"));
    platform::automation::callMethod(texte, QStringLiteral("CloseRecordSet"));
    return stand;
}

/// Writes the note's text `nummer` (0: a new one) as LangtextSchreiben does, checked against the
/// note as the frame showed it; the server's refusal is raised.
void hinweisSchreiben(Variant& nummer, const QString& text)
{
    const qint32 nr = zahl(nummer);
    // The stamp belongs to one particular text. A new text, a text other than the shown one or a
    // stamp that is not a number leaves nothing to compare, so these cases take the plain write.
    if (nr <= 0 || nr != gezeigt.text || !gezeigt.stand.isNumeric()) {
        D::LangtextSchreiben(nummer, text);
        return;
    }
    const ObjectRef texte = D::ServerObjektErzeugen(QStringLiteral("Texte"), Variant(true));
    platform::automation::callMethod(
        texte, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nr))});
    try {
        platform::automation::callMethod(texte, QStringLiteral("Edit"));
        // The shown stamp replaces the one just read by OpenRecordSet. Without this line the
        // record would carry its current stamp and a change made since the showing would go
        // unnoticed.
        platform::automation::letProperty(texte, QStringLiteral("Änderungsstand"), gezeigt.stand);
        platform::automation::Args args {nummer, Variant(text)};
        // The first argument goes by reference so that the call can hand back a text number, which
        // is then copied into the caller's variable.
        args.markByRef(0);
        platform::automation::invoke(
            texte, QStringLiteral("TextSchreiben"), platform::automation::InvokeKind::Method, args);
        nummer = args.positional[0];
    } catch (const platform::automation::AutomationError&) {
        // The edit is ended and the record set closed before the error goes on to the caller. The
        // remembered stamp stays as it was, so another try is compared against the same shown
        // state.
        platform::automation::callMethod(texte, QStringLiteral("CancelUpdate"));
        platform::automation::callMethod(texte, QStringLiteral("CloseRecordSet"));
        throw;
    }
    // The write gives the text a new stamp. It is kept so that a second save from the same frame
    // is not refused because of the first one; it has to be read before the record set is closed.
    gezeigt.stand = platform::automation::getProperty(texte, QStringLiteral("Änderungsstand"));
    platform::automation::callMethod(texte, QStringLiteral("CancelUpdate"));
    platform::automation::callMethod(texte, QStringLiteral("CloseRecordSet"));
}

} // namespace

void NotizSymbolAnzeigen(QWidget* bildNotiz, QWidget* bildOhne)
{
    if (!bildNotiz || !bildOhne)
        return;
    // A status other than 0, a note text or a system note is each enough to show the note picture;
    // the two pictures are never both set visible.
    const bool notiz = HinweisBearbeitungsStatus != 0 || HinweisTextNummer != 0 || SystemHinweisNummer != 0;
    // The picture is wider when there is a note text: at 96 dpi, 300 twips are 20 pixels and 195
    // twips are 13.
    bildNotiz->resize(platform::ui::twipsToPixelsX(HinweisTextNummer != 0 ? 300 : 195), bildNotiz->height());
    bildNotiz->setVisible(notiz);
    bildOhne->setVisible(!notiz);
}

void NotizBildSetzen(QWidget* bildNotiz, QWidget* bildOhne)
{
    NotizSymbolAnzeigen(bildNotiz, bildOhne);
}

// Fills the frame from the module's current message values, which must be set beforehand; with
// message number 0 it leaves everything untouched. Each control may be absent from the form and is
// then skipped.
void BearbeitungsStatusAnzeigen(QWidget* bildNotiz, QWidget* bildOhne)
{
    if (HinweisNachrichtNummer == 0)
        return;
    auto* notiz = formElement<platform::ui::TextBox>(QStringLiteral("txtBearbeitungsStatus"));
    auto* combo = formElement<platform::ui::ComboBox>(QStringLiteral("cmbBearbeitungsStatus"));
    auto* system = formElement<platform::ui::TextBox>(QStringLiteral("txtSystemMeldungen"));
    if (notiz)
        notiz->setText(QString());
    if (combo) {
        statusEinträge(combo);
        combo->setCurrentIndex(0);
        // A status outside the list keeps the first entry: with three entries, status 3 is shown
        // as "0; nicht bearbeitet".
        if (HinweisBearbeitungsStatus > 0 && HinweisBearbeitungsStatus < combo->count())
            combo->setCurrentIndex(HinweisBearbeitungsStatus);
    }
    // The stamp must be fetched before the text. If another user saves between the two reads, the
    // remembered stamp is too old and a later save is refused; the other way round, it would pass
    // and overwrite a text that was never shown.
    gezeigt = {HinweisNachrichtNummer, HinweisTextNummer, textStand(HinweisTextNummer)};
    if (notiz && HinweisTextNummer != 0)
        notiz->setText(zeilen(HinweisTextNummer).join(CRLF));
    if (system) {
        system->setText(SystemHinweisNummer != 0 ? systemHinweisText(zeilen(SystemHinweisNummer)) : QString());
        platform::ui::setBackColor(system, Schaltfläche);
    }
    NotizSymbolAnzeigen(bildNotiz, bildOhne);
}

void UnterschriftZeileEntfernen(Variant& l)
{
    const qint32 o = obergrenze(l);
    if (o >= 1 && istUnterschrift(text(element(l, o))))
        l.array().redimPreserve(o - 1);
}

// Action 2 closes the frame without saving, 1 deletes the note after a question, any other value
// saves the input. The note text is written first, then the message row, then the module's values,
// so a refused note leaves the row and those values as they were.
void BearbeitungsStatusÄndern(qint16 aktion, QWidget* bildNotiz, QWidget* bildOhne)
{
    if (HinweisNachrichtNummer == 0)
        return;
    auto* rahmen = formElement<QWidget>(QStringLiteral("frmBearbeitungsStatus"));
    auto* notiz = formElement<platform::ui::TextBox>(QStringLiteral("txtBearbeitungsStatus"));
    auto* combo = formElement<platform::ui::ComboBox>(QStringLiteral("cmbBearbeitungsStatus"));
    if (aktion == 2) {
        if (rahmen)
            rahmen->setVisible(false);
        return;
    }
    Variant textNummer(HinweisTextNummer);
    // The note is saved against the note the frame showed: when another user saved one since, the
    // save is refused and the frame keeps the typed note.
    const auto schreiben = [&](const QString& text) {
        // Catches a note that was added or exchanged meanwhile, for example text number 0 when
        // shown and 812 now. A change within the same text keeps its number and is left to the
        // stamp comparison in hinweisSchreiben.
        if (gezeigt.nachricht == HinweisNachrichtNummer) {
            const Variant jetzt = platform::automation::callMethod(objekt(QStringLiteral("Nachricht")),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("HinweisText")),
                    Variant(QStringLiteral("WHERE Nummer = ") + QString::number(HinweisNachrichtNummer))});
            if (zahl(jetzt) != HinweisTextNummer)
                throw platform::automation::AutomationError(-90000,
                    QStringLiteral(
                        "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu."),
                    QStringLiteral("kalVORITesServer"));
        }
        hinweisSchreiben(textNummer, text);
    };
    try {
        if (aktion == 1) {
            // Any answer but Ja returns before anything is written and leaves the frame open.
            if (framework::dialog::Meldung(QStringLiteral("Soll der Hinweis zu dieser Nachricht gelöscht werden?"),
                    K::JaNein | K::Ausrufezeichen | K::ZweiterStandard)
                != framework::dialog::Antwort::Ja)
                return;
            schreiben(QString());
            // The text is emptied first; number 0 then detaches it from the message when the row
            // is written below.
            textNummer = Variant(0);
            if (notiz)
                notiz->setText(QString());
        } else {
            const QString eingabe = notiz ? notiz->Text() : QString();
            QStringList neu = eingabe.isEmpty() ? QStringList() : eingabe.split(CRLF);
            neu = ohneUnterschrift(neu);
            const QStringList alt = ohneUnterschrift(zeilen(HinweisTextNummer));
            // Compared without signatures, so a save that only changes the status does not rewrite
            // the note, and its old signature with time and user remains.
            if (neu.join(CRLF) != alt.join(CRLF)) {
                if (neu.isEmpty()) {
                    schreiben(QString());
                    textNummer = Variant(0);
                } else {
                    neu << QStringLiteral("-- ")
                            + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                            + QStringLiteral(" Benutzer ") + sitzungsText(QStringLiteral("BenutzerKennung"))
                            + QStringLiteral(" --");
                    schreiben(neu.join(CRLF));
                }
            }
        }
    } catch (const platform::automation::AutomationError& f) {
        framework::dialog::Meldung(
            QStringLiteral("Der Hinweis konnte nicht gespeichert werden:") + CRLF + f.description(), K::Kritisch);
        // Returning here skips the update of the message row and keeps the frame open.
        return;
    }
    // Without a filled list the status becomes 2; a list with no selection has index -1 and gives
    // 0.
    const qint16 status = !combo || combo->count() == 0 ? 2 : qint16(std::max(combo->currentIndex(), 0));
    // After the unused first element come pairs of field name and value, so status and text number
    // reach the row in one update.
    SafeArray felder = SafeArray::of({Variant::missing(),
        Variant(QStringLiteral("BearbeitungsStatus")),
        Variant(status),
        Variant(QStringLiteral("HinweisText")),
        Variant(zahl(textNummer))});
    // A message dialog's own message takes the stamp of this write, so its next save goes through.
    framework::dialog::kalVORITesVorgabe::StandNachFeldern(QStringLiteral("Nachricht"),
        HinweisNachrichtNummer,
        platform::automation::callMethod(objekt(QStringLiteral("Nachricht")),
            QStringLiteral("FelderUpdaten"),
            {Variant(HinweisNachrichtNummer), Variant(felder)}));
    // Must run before the old status is overwritten below, since only a real change is logged. The
    // returned number is stored before the symbol is refreshed, which depends on it.
    if (status != HinweisBearbeitungsStatus && combo)
        SystemHinweisNummer = D::SystemHinweisAnhängen(HinweisNachrichtNummer,
            QStringLiteral("Bearbeitungsstatus geändert auf '") + combo->currentText() + QStringLiteral("'."));
    HinweisBearbeitungsStatus = status;
    HinweisTextNummer = zahl(textNummer);
    NotizSymbolAnzeigen(bildNotiz, bildOhne);
    if (rahmen)
        rahmen->setVisible(false);
}

namespace
{

// Expects the status at 1, the note's text number at 2 and the system note's at 3; shorter data
// gives an empty text. The reader is passed in so that the same layout serves single reads from
// the server and texts read ahead.
QString hinweisText(const Variant& daten, const std::function<QStringList(qint32)>& zeilen)
{
    if (obergrenze(daten) <= 2)
        return {};
    const Variant status = element(daten, 1);
    QString kopf;
    switch (zahl(status)) {
    case 0:
        kopf = QStringLiteral("Status: nicht bearbeitet");
        break;
    case 1:
        kopf = QStringLiteral("Status: zur Wiedervorlage");
        break;
    case 2:
        kopf = QStringLiteral("Status: Nachricht bearbeitet");
        break;
    default:
        kopf = QStringLiteral("Status: ") + text(status) + QStringLiteral("; unbekannt");
    }
    const QStringList system = zeilen(zahl(element(daten, 3)));
    QString t = Strich + CRLF + kopf + CRLF + Strich + CRLF + zeilen(zahl(element(daten, 2))).join(CRLF) + CRLF + Strich
        + CRLF + system.join(CRLF);
    if (!system.isEmpty() && system.last().contains(Abgrenzen))
        t = Strich + CRLF + system.last() + CRLF + t;
    // Only the source marks that occur in the finished text are explained; without any of them the
    // legend is left out.
    QStringList legende;
    if (t.contains(QLatin1String("[N.")))
        legende << QStringLiteral("[N. ... ] := Nachricht Dialog");
    if (t.contains(QLatin1String("[D.")))
        legende << QStringLiteral("[D. ... ] := Dialog Allgemein");
    if (t.contains(QLatin1String("[S.")))
        legende << QStringLiteral("[S. ... ] := Service Angefordert Benutzer");
    if (!legende.isEmpty())
        t += CRLF + CRLF + CRLF + QStringLiteral("======= Erklärung Quelle =======") + CRLF + legende.join(CRLF);
    return t;
}

} // namespace

QString BearbeitungsHinweisText(const Variant& daten)
{
    return hinweisText(daten, zeilen);
}

QStringList BearbeitungsHinweisTexte(const QList<Variant>& daten)
{
    // Every text number of the list, read in one call; a list of thousands of messages is
    // checked for repeats through the set, not the growing list.
    QList<qint32> nummern;
    QSet<qint32> gesehen;
    // Uses the same bound as hinweisText, so only rows that will be laid out add numbers. Rows
    // with the texts 5 and 7, then 0 and 7, ask for 5 and 7 once each.
    for (const Variant& d : daten)
        if (obergrenze(d) > 2)
            for (qint32 i : {2, 3})
                if (const qint32 n = zahl(element(d, i)); n != 0 && !gesehen.contains(n)) {
                    gesehen.insert(n);
                    nummern << n;
                }
    QHash<qint32, QStringList> gelesen;
    if (!nummern.isEmpty()) {
        std::vector<Variant> liste;
        liste.reserve(size_t(nummern.size()));
        for (qint32 n : nummern)
            liste.emplace_back(n);
        // The numbers are sent as a 1-based array and the answer is matched by position:
        // nummern[0] belongs to element 1. The order of the list must therefore not change between
        // the call and the loop.
        const Variant texte
            = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Texte"), Variant(true)),
                QStringLiteral("TexteLesen"),
                {Variant(SafeArray::of(std::move(liste), 1))});
        for (qsizetype i = 0; i < nummern.size(); ++i)
            gelesen.insert(nummern[i], zeilenAus(element(texte, qint32(i + 1))));
    }
    QStringList l;
    l.reserve(daten.size());
    // Yields one entry per input row in the same order, empty ones included. Number 0 is not in
    // the hash, so value returns an empty list, just as zeilen does for 0.
    for (const Variant& d : daten)
        l << hinweisText(d, [&](qint32 n) { return gelesen.value(n); });
    return l;
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
