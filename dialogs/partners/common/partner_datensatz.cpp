// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/common/partner_datensatz.h"

#include "dialogs/partners/common/partner_hauptform.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QDateTime>

namespace partnerform
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Carries partner data between the dialogs' controls and the server objects: it turns Variants
// into texts, numbers and flags, reads tables and lists, checks codes, and writes notes and
// addresses. The conversions share one test for "no value", which also counts an array as none.
// Lists exchanged with the server keep element 0 unused, so readers start at 1 and builders put a
// placeholder first. The functions that ask ahead take their arguments from the same helpers as
// the later real calls. Address fields and text boxes are paired only by their position in two
// lists.
bool leer(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray();
}

} // namespace

// No value gives an empty text; an error from `toText` is not caught here, unlike in `Zahl` and
// `Wahr`.
QString Text(const Variant& v)
{
    return leer(v) ? QString() : platform::automation::toText(v);
}

// Dates lose their time of day: a date value of 2.75 prints its day only, while `Zeitpunkt` adds
// "18:00". The date value 0.0 counts as no date and gives an empty text.
QString FeldText(const Variant& v)
{
    if (leer(v))
        return {};
    if (v.isDate())
        return v.asDate() == 0.0
            ? QString()
            : platform::automation::fromOADate(v.asDate()).date().toString(QStringLiteral("dd.MM.yyyy"));
    return platform::automation::toText(v);
}

QString Zeitpunkt(const Variant& v)
{
    // Values that are not dates fall back to `Text`, so a column of mixed content can still be
    // shown.
    if (!v.isDate())
        return Text(v);
    return v.asDate() == 0.0
        ? QString()
        : platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// Returns 0 both for no value and for a value that cannot be converted; the latter is reported
// first. Callers cannot tell either from a real 0.
qint32 Zahl(const Variant& v)
{
    try {
        return leer(v) ? 0 : platform::automation::toLong(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Partnerwert als Zahl"));
        return 0;
    }
}

// As in `Zahl`, a failed conversion is reported and does not reach the caller; it counts as false.
bool Wahr(const Variant& v)
{
    try {
        return !leer(v) && platform::automation::toBoolean(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Partnerwert als Kennzeichen"));
        return false;
    }
}

// Anything but a one-dimensional array gives no rows, so callers can loop over the result without
// a test.
std::vector<Variant> Zeilen(const Variant& v)
{
    std::vector<Variant> z;
    if (!v.isArray() || v.asArray().dimensions() != 1)
        return z;
    const SafeArray& a = v.asArray();
    // Element 0 is skipped: bounds 0 to 3 give the elements 1, 2 and 3. An array that starts
    // higher, say at 2, is read from its own first element.
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        z.push_back(a.at(i));
    return z;
}

// The index is the array's own, so element 0 can be read here. An index outside the bounds, or a
// value that is no array, gives an empty Variant instead of an error.
Variant Element(const Variant& zeile, qint32 i)
{
    if (!zeile.isArray())
        return {};
    const SafeArray& a = zeile.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

namespace
{

/// The arguments of `Tabelle`'s RecordSetLesen.
std::vector<Variant> tabellenArgumente(const QStringList& felder, const QString& bedingung)
{
    // Element 0 is the placeholder: the fields "Nummer" and "Name" go out as [missing, "Nummer",
    // "Name"].
    std::vector<Variant> f {Variant::missing()};
    for (const QString& n : felder)
        f.emplace_back(n);
    return {Variant(SafeArray::of(f)), Variant(bedingung)};
}

/// The arguments of `Auswahl`'s OpenRecordSet.
std::vector<Variant> auswahlArgumente(const Variant& bedingung, const QString& ordnung)
{
    // `Auswahl` and `AuswahlVorabFragen` both take their arguments from here, so the call made
    // ahead and the later one cannot drift apart.
    return {bedingung, Variant(ordnung), Variant(true)};
}

/// The session's CreateObject of a class, as ServerObjektErzeugen asks it, on the start's thread.
platform::automation::ObjectRef objektVorab(const platform::automation::ObjectRef& sitzung, const QString& klasse)
{
    const Variant o = platform::automation::answersahead::ask(sitzung,
        QStringLiteral("CreateObject"),
        framework::dialog::kalVORITesDialog::SitzungsObjektArgumente(klasse, false));
    // An answer that is not an object becomes nullptr, and the callers then ask nothing further.
    return o.isObject() ? o.asObject() : nullptr;
}

} // namespace

Variant TabelleVorabFragen(const platform::automation::ObjectRef& sitzung,
    const QString& klasse,
    const QStringList& felder,
    const QString& bedingung)
{
    const platform::automation::ObjectRef o = objektVorab(sitzung, klasse);
    if (!o)
        return {};
    return platform::automation::answersahead::ask(
        o, QStringLiteral("RecordSetLesen"), platform::automation::Args(tabellenArgumente(felder, bedingung)));
}

// Asks the same three methods in the same order as `Auswahl` and drops the answers. A change to
// the calls there has to be repeated here.
void AuswahlVorabFragen(const platform::automation::ObjectRef& sitzung,
    const QString& klasse,
    const Variant& bedingung,
    const QString& ordnung)
{
    using platform::automation::answersahead::ask;
    const platform::automation::ObjectRef o = objektVorab(sitzung, klasse);
    if (!o)
        return;
    ask(o, QStringLiteral("OpenRecordSet"), platform::automation::Args(auswahlArgumente(bedingung, ordnung)));
    ask(o, QStringLiteral("Liste"), {});
    ask(o, QStringLiteral("CloseRecordSet"), {});
}

// Takes either shape of answer, a two-dimensional array or an array of row arrays, and passes each
// cell through `text`. The result counts from 0, so the server's row 1, column 1 becomes
// `ergebnis[0][0]`. An answer that is no array gives no rows.
std::vector<std::vector<QString>> Tabelle(
    const QString& klasse, const QStringList& felder, const QString& bedingung, Zelltext text)
{
    const Variant t
        = platform::automation::callMethod(framework::dialog::kalVORITesDialog::ServerObjektErzeugen(klasse),
            QStringLiteral("RecordSetLesen"),
            tabellenArgumente(felder, bedingung));
    std::vector<std::vector<QString>> ergebnis;
    if (!t.isArray())
        return ergebnis;
    const SafeArray& a = t.asArray();
    if (a.dimensions() == 2) {
        // Row 0 and column 0 are left out: bounds 0 to 2 by 0 to 3 give two rows of three cells.
        for (qint32 r = 1; r <= a.upperBound(1); ++r) {
            std::vector<QString> z;
            for (qint32 c = std::max(1, a.lowerBound(2)); c <= a.upperBound(2); ++c)
                z.push_back(text(a.at(r, c)));
            ergebnis.push_back(std::move(z));
        }
        return ergebnis;
    }
    // One row array per element.
    for (qint32 r = std::max(1, a.lowerBound()); r <= a.upperBound(); ++r) {
        std::vector<QString> z;
        const Variant& zeile = a.at(r);
        if (zeile.isArray())
            for (qint32 c = std::max(1, zeile.asArray().lowerBound()); c <= zeile.asArray().upperBound(); ++c)
                z.push_back(text(zeile.asArray().at(c)));
        // An element that is no array still adds an empty row, so the positions of the rows after
        // it do not shift.
        ergebnis.push_back(std::move(z));
    }
    return ergebnis;
}

std::vector<std::pair<qint32, QString>> Auswahl(const QString& klasse, const Variant& bedingung, const QString& ordnung)
{
    const platform::automation::ObjectRef o = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(klasse);
    platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), auswahlArgumente(bedingung, ordnung));
    // Fetched between opening and closing on the same object; the answer is turned into pairs of
    // number and text only after the record set is closed.
    const Variant liste = platform::automation::callMethod(o, QStringLiteral("Liste"));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    return ListenZeilen(liste);
}

namespace
{

void ersterEintrag(platform::ui::ComboBox* box, const QString& erster)
{
    box->Clear();
    box->AddItem(erster);
    // The first entry gets the number 0, so `NummerWählen` with 0 finds it.
    box->setItemData(0, 0);
}

void einträgeAnhängen(platform::ui::ComboBox* box, const std::vector<std::pair<qint32, QString>>& einträge)
{
    // In one insertion with their numbers: each entry added on its own told the box's model and
    // view of a new row (a sorted box still places them one by one).
    QStringList texte;
    QList<qint32> nummern;
    texte.reserve(qsizetype(einträge.size()));
    nummern.reserve(qsizetype(einträge.size()));
    // Both lists grow in the same step, because `AddItems` matches text and number by position.
    for (const auto& [nummer, eintrag] : einträge) {
        texte.append(eintrag);
        nummern.append(nummer);
    }
    box->AddItems(texte, nummern);
}

} // namespace

void Füllen(platform::ui::ComboBox* box, const QString& erster, const std::vector<std::pair<qint32, QString>>& einträge)
{
    ersterEintrag(box, erster);
    einträgeAnhängen(box, einträge);
    // Selected last, once the box has all its entries.
    box->setListIndex(0);
}

// Unlike `Füllen` this selects nothing; the caller chooses the entry, for example with
// `NummerWählen`. The box is emptied before the server is asked, so after an error it holds just
// the first entry.
void ListeFüllen(platform::ui::ComboBox* box, const QString& klasse, const QString& erster, const QString& ordnung)
{
    ersterEintrag(box, erster);
    einträgeAnhängen(box, Auswahl(klasse, Variant::missing(), ordnung));
}

void NummerWählen(platform::ui::ComboBox* box, qint32 nummer)
{
    // The fallback is set before the search: an unknown number leaves the first entry selected, an
    // empty box gets -1. With the numbers 0, 4 and 7, asking for 7 selects index 2 and asking for
    // 5 leaves index 0. Of equal numbers the first one wins.
    box->setListIndex(box->ListCount() > 0 ? 0 : -1);
    for (int i = 0; i < box->ListCount(); ++i)
        if (box->ItemData(i) == nummer) {
            box->setListIndex(i);
            return;
        }
}

// Tells whether the code still has to be checked for being taken: for a new record it does, for a
// changed one only if it differs from the selected entry's code. `kennung` must already be trimmed
// and in capitals, as `KennungUndNamePrüfen` returns it.
bool KennungPrüfen(const platform::ui::ComboBox* auswahl, const QString& kennung, int ab)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    if (V::Bearbeitungsmodus == V::Anlegen)
        return true;
    // `ab` is the first index that stands for a record; entries before it, such as a leading one
    // with number 0, have no code to compare.
    if (V::Bearbeitungsmodus != V::Ändern || auswahl->ListIndex() < ab)
        return false;
    // The code is the part before the first semicolon: "ab12; Nord" is compared as "AB12".
    return auswahl->List(auswahl->ListIndex()).section(QLatin1Char(';'), 0, 0).trimmed().toUpper() != kennung;
}

// Reads the number of a record that has this code; `Zahl` turns "no value" into 0, which means the
// code is free. `feld` enters the condition as it stands and must be a column name, while the code
// goes through `SQLText`.
bool KennungVergeben(const QString& klasse, const QString& feld, const QString& kennung)
{
    namespace D = framework::dialog::kalVORITesDialog;
    const Variant nr = platform::automation::callMethod(D::ServerObjektErzeugen(klasse),
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")),
            Variant(QStringLiteral("WHERE ") + feld + QStringLiteral(" = ") + D::SQLText(kennung))});
    return Zahl(nr) != 0;
}

QString KennungVergebenText()
{
    return QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung.");
}

// Qt stacks override cursors, so each set needs exactly one restore. The catch restores on an
// exception too and passes it on; otherwise the wait cursor would stay.
void MitWarten(const std::function<void()>& f)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        f();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

bool PrüfungFehlgeschlagen(const QString& text, const QString& titel)
{
    framework::dialog::Meldung(text, framework::dialog::Knöpfe::Kritisch, titel);
    // The constant false lets a check show its message and fail in one return statement.
    return false;
}

// Returns the cleaned code, " ab1 " as "AB1", or an empty text after a message. The code is tested
// first, so if both are missing only the message about the code appears. A successful check never
// returns an empty text.
QString KennungUndNamePrüfen(const platform::ui::TextBox* kennung,
    const platform::ui::TextBox* name,
    const QString& kennungFehlt,
    const QString& nameFehlt,
    const QString& titel)
{
    const QString k = kennung->Text().trimmed().toUpper();
    const QString fehlt = k.isEmpty() ? kennungFehlt : name->Text().trimmed().isEmpty() ? nameFehlt : QString();
    if (fehlt.isEmpty())
        return k;
    PrüfungFehlgeschlagen(fehlt, titel);
    return {};
}

// Turns a start parameter into a search condition, or into an empty text if it holds nothing
// usable. "N4711" gives a LIKE on "%4711%", nine digits after the "N" give an exact comparison,
// and "N12" is too short with its three characters. Without an "N" the whole parameter is taken. A
// `höchstens` of 0 sets no limit on the length.
QString IKStartBedingung(const QString& parameter, qsizetype höchstens)
{
    if (parameter.size() <= 3)
        return {};
    const qsizetype n = parameter.indexOf(QLatin1Char('N'));
    const QString ik = (n >= 0 ? parameter.mid(n + 1) : parameter).trimmed();
    // Only an IK of digits from the parameter enters the condition.
    if (ik.isEmpty() || (höchstens > 0 && ik.size() > höchstens))
        return {};
    // Compared with '0' to '9' directly, because `QChar::isDigit` also accepts the digits of other
    // scripts.
    for (const QChar c : ik)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    if (ik.size() == 9)
        return QStringLiteral("IK = \"") + ik + QLatin1Char('"');
    return QStringLiteral("IK LIKE \"%") + ik + QStringLiteral("%\"");
}

Variant NotizZeilen(const QString& text)
{
    // Element 0 is the unused placeholder, so a blank text gives an array with this one element
    // and no lines.
    std::vector<Variant> zeilen {Variant()};
    if (!text.trimmed().isEmpty()) {
        QStringList teile = text.split(QStringLiteral("\r\n"));
        // A closing line break does not count as a line of its own. Only one is dropped:
        // "a\r\n\r\n" gives the lines "a" and "".
        if (!teile.isEmpty() && teile.last().isEmpty())
            teile.removeLast();
        for (const QString& z : teile)
            zeilen.emplace_back(z);
    }
    return SafeArray::of(zeilen);
}

// Expects an object already positioned on its record; opening and closing the record set is left
// to the caller. The steps between Edit and Update belong together and their order matters.
void NotizenSchreiben(const platform::automation::ObjectRef& objekt, const QString& methode, const Variant& zeilen)
{
    platform::automation::callMethod(objekt, QStringLiteral("Edit"));
    // Checked against the record the form shows, and the stamp it leaves taken over: the notes
    // neither overwrite another user's save nor refuse the user's own next one.
    const qint32 nummer
        = platform::automation::toLong(platform::automation::getProperty(objekt, QStringLiteral("Nummer")));
    V::StandSenden(objekt, nummer);
    platform::automation::Args a;
    a.name(QStringLiteral("HinweisText"), zeilen);
    platform::automation::invoke(objekt, methode, platform::automation::InvokeKind::Method, a);
    platform::automation::callMethod(objekt, QStringLiteral("Update"));
    // Comes after Update, because only the finished save leaves the new stamp.
    V::StandÜbernehmen(objekt, nummer);
}

// For notes whose record is not open yet: opens it by number, writes and closes. An automation
// error is shown under `titel` and returned as false; other exceptions pass through.
bool NotizenDesSatzesSchreiben(
    const QString& klasse, qint32 nummer, const QString& methode, const Variant& zeilen, const QString& titel)
{
    namespace D = framework::dialog::kalVORITesDialog;
    try {
        const platform::automation::ObjectRef o = D::ServerObjektErzeugen(klasse);
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
        NotizenSchreiben(o, methode, zeilen);
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    } catch (const AutomationError& e) {
        framework::dialog::Meldung(e.description(), framework::dialog::Knöpfe::Kritisch, titel);
        return false;
    }
    return true;
}

// The reverse of `NotizZeilen`: element 0 is skipped, and an empty element stays an empty line, so
// number and order of lines are kept.
QStringList NotizListe(const Variant& zeilen)
{
    QStringList t;
    for (const Variant& z : Zeilen(zeilen))
        t << Text(z);
    return t;
}

// Goes by object name, also in nested containers: boxes starting with "txt" are cleared, except
// those starting with "txtResponder". A new input box needs that prefix to be emptied here.
void EingabenLeeren(QWidget* seiten)
{
    for (platform::ui::TextBox* t : seiten->findChildren<platform::ui::TextBox*>())
        if (t->objectName().startsWith(QLatin1String("txt"))
            && !t->objectName().startsWith(QLatin1String("txtResponder")))
            t->setText(QString());
}

// Sends each field as an empty named argument, which the server's method fills in; the values are
// then read back from the same `Args`. The method's own return value is not used.
std::map<QString, Variant> FelderLesen(
    const platform::automation::ObjectRef& objekt, const QString& methode, const QStringList& felder)
{
    platform::automation::Args a;
    for (const QString& f : felder)
        a.name(f, Variant(), true);
    platform::automation::invoke(objekt, methode, platform::automation::InvokeKind::Method, a);
    std::map<QString, Variant> werte;
    for (const auto& n : a.named)
        werte[n.name] = n.value;
    return werte;
}

QStringList AnschriftFelder(const QString& kennungFeld, const QString& präfix)
{
    QStringList felder {kennungFeld,
        QStringLiteral("Name"),
        QStringLiteral("Straße"),
        QStringLiteral("PLZ"),
        QStringLiteral("Ort"),
        QStringLiteral("Telefon"),
        QStringLiteral("Hinweis"),
        QStringLiteral("Ansprechpartner"),
        QStringLiteral("AnsprechpartnerDirektruf"),
        QStringLiteral("AnsprechpartnerTelefon"),
        QStringLiteral("AnsprechpartnerFax"),
        QStringLiteral("AnsprechpartnerVertreter")};
    // The prefix goes before every name, the code field's included: prefix "Alt" and field
    // "Kennung" give "AltKennung", "AltName" and so on.
    for (QString& f : felder)
        f.prepend(präfix);
    return felder;
}

QStringList Anschrift::Felder() const
{
    return AnschriftFelder(kennungFeld, präfix);
}

// Must keep the order and length of `AnschriftFelder`, since `Lesen` and `Schreiben` pair both
// lists by index. A new field needs its place in both.
std::vector<platform::ui::TextBox*> Anschrift::Kontrollen() const
{
    return {kennung,
        name,
        straße,
        plz,
        ort,
        telefon,
        hinweis,
        ansprechpartner,
        direktruf,
        ansprechpartnerTelefon,
        fax,
        vertreter};
}

// `feld` gets the name with its prefix and may take the value from any source, such as the map of
// `FelderLesen`. The boxes are used without a null test, so all of them must be set.
void Anschrift::Lesen(const std::function<Variant(const QString&)>& feld, Zelltext text) const
{
    const QStringList felder = Felder();
    const std::vector<platform::ui::TextBox*> kontrollen = Kontrollen();
    for (size_t i = 0; i < kontrollen.size(); ++i)
        kontrollen[i]->setText(text(feld(felder[qsizetype(i)])));
}

std::vector<Variant> Anschrift::Werte(Schlüssel schlüssel) const
{
    std::vector<Variant> werte;
    for (platform::ui::TextBox* t : Kontrollen())
        werte.emplace_back(
            t == kennung && schlüssel == Schlüssel::Bereinigt ? t->Text().trimmed().toUpper() : t->Text());
    return werte;
}

// Adds the values as named arguments to `a`, next to those the caller has already put there, so
// their position in the call does not matter.
void Anschrift::Schreiben(platform::automation::Args& a, Schlüssel schlüssel) const
{
    const QStringList felder = Felder();
    const std::vector<Variant> werte = Werte(schlüssel);
    for (size_t i = 0; i < werte.size(); ++i)
        a.name(felder[qsizetype(i)], werte[i]);
}

} // namespace partnerform
