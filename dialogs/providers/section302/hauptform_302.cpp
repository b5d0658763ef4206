// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/section302/hauptform_302.h"

#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/base/global_objects.h"
#include "framework/base/konvertierung.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/text_box.h"

#include <QComboBox>
#include <QRegularExpression>

namespace section302::frmDialog302
{

using platform::automation::Variant;
namespace N = framework::message::KALVORITesDialogNachricht;

// Maps a billing code to the one used for routing. The commas around code and list make only a
// whole entry match: "A3" is found as ",A3,", while "A" is not. Other codes stay if they read as a
// number above 0, as "15" does; "0" becomes "00". An empty code stays empty.
QString RoutingCode(const QString& ersterCode)
{
    if (ersterCode.isEmpty()
        || QStringLiteral(",A1,A2,A3,A4,A5,A6,A7,A8,B1,").contains(QLatin1Char(',') + ersterCode + QLatin1Char(',')))
        return ersterCode;
    const Variant zahl = framework::base::kalVORITesKonvertierung::ZahlAusText(ersterCode);
    return platform::automation::toDouble(zahl) > 0 ? ersterCode : QStringLiteral("00");
}

QString RoutingGesetz302()
{
    return QStringLiteral("§302 SGB V");
}

void Routing302Anzeigen(const QString& gesetz, const QString& ersterCode, const QString& ikLE, const QString& ikKT)
{
    Variant code(RoutingCode(ersterCode));
    N::RoutingErmitteln(N::GesetzesVorlageNummer(gesetz), code, ikLE, ikKT, Variant(ikLE));
}

// Keeps three values in step: the name in the message header, the dialog's own name and the number
// of the variant looked up from it. Setting one of them alone would leave the dialog working with
// two different message types.
void NachrichtenTypSetzen(const QString& cNachrichtenKennung)
{
    N::Kopf.NachrichtenKennung = cNachrichtenKennung;
    N::EigeneNachrichtenKennung = cNachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::NachrichtenTypVarianteNummer(cNachrichtenKennung);
}

void IKNameSetzen(platform::ui::TextBox* nameBox, const QString& ik)
{
    if (nameBox)
        nameBox->setText(framework::messagelist::kalVORITesDialogNachrichten::IKName(ik));
}

// Builds the status from the first character of each combo and a fixed "00": entries beginning
// with 1, 0 and 1 give "10100". An index below 1 means no choice, as entry 0 does not count, and
// one missing choice makes the whole status empty.
QString VersichertenStatusAusCombos(const QComboBox* c12, const QComboBox* c34, const QComboBox* c5)
{
    QString status;
    for (const QComboBox* c : {c12, c34, c5}) {
        if (!c || c->currentIndex() < 1 || c->currentText().isEmpty())
            return {};
        status += c->currentText().at(0);
    }
    return status + QStringLiteral("00");
}

// Unlike VersichertenStatusAusCombos, this takes two, two and one characters: "10", "00" and "1"
// give "10001". One combo without a choice gives an empty text.
QString VersichertenStatusFünfstellig(const QComboBox* c12, const QComboBox* c34, const QComboBox* c5)
{
    for (const QComboBox* c : {c12, c34, c5})
        if (!c || c->currentIndex() < 1)
            return {};
    return c12->currentText().left(2) + c34->currentText().left(2) + c5->currentText().left(1);
}

// Follows a status while it is typed and returns the text to show for it. Two digits set the first
// combo, four the second, five the third; other lengths change nothing. A five-digit text sets c5
// alone, so the first two combos keep what the shorter texts have set. Text with other characters
// than digits comes back as it is.
QString VersichertenStatusInCombos(const QString& text, QComboBox* c12, QComboBox* c34, QComboBox* c5)
{
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    if (!ziffern.match(text).hasMatch())
        return text;
    namespace D = framework::dialog::kalVORITesDialog;
    QString ergebnis = text;
    if (text.size() == 2) {
        D::ComboSchlüsselAuswählen(c12, text);
        // A zero as second digit settles the second combo at once: "10" selects "00" there.
        if (text.at(1) == QLatin1Char('0')) {
            D::ComboSchlüsselAuswählen(c34, QStringLiteral("00"));
        } else if (text == QLatin1String("99")) {
            // "99" is completed to "99999" without further typing. The other two combos go to
            // entry 0, which the functions above read as no choice.
            ergebnis = QStringLiteral("99999");
            for (QComboBox* c : {c34, c5})
                if (c && c->count() > 0)
                    c->setCurrentIndex(0);
        }
    } else if (text.size() == 4) {
        // After a zero in second place the next two digits can only be "00", so "1012" becomes
        // "1000". The second combo was already set when the text had two digits.
        if (text.at(1) == QLatin1Char('0'))
            ergebnis = text.left(2) + QStringLiteral("00");
        else
            D::ComboSchlüsselAuswählen(c34, text.mid(2, 2));
    } else if (text.size() == 5) {
        D::ComboSchlüsselAuswählen(c5, text.right(1));
    }
    return ergebnis;
}

// Joins both parts and cuts them to a length of two, four or five: "101" gives "10", "1000" stays,
// "10001" stays, and of six characters the first four remain. Up to one character comes back
// unchanged.
QString VersichertenStatusAusKarte(const QString& status, const QString& ergänzung)
{
    const QString s = status + ergänzung;
    if (s.size() <= 1)
        return s;
    QString ergebnis = s.left(2);
    if (s.size() > 3)
        ergebnis += s.mid(2, 2);
    if (s.size() == 5)
        ergebnis += s.right(1);
    return ergebnis;
}

namespace
{
// Gives nullptr both for a missing control and for one of another class; the callers rely on this
// to skip what a form does not have. The names contain umlauts, hence fromUtf8.
template <class T> T* kind(QWidget* form, const char* name)
{
    return qobject_cast<T*>(platform::ui::findControl(form, QString::fromUtf8(name)));
}
} // namespace

// Connects the controls that the forms have in common, finding them by name, so they must exist
// before the call. Call it once for a form: a second call would connect the handlers again and run
// them twice. The form is the context of the connections, which end with it.
void GemeinsameHandlerVerbinden(QWidget* form, bool leistungserbringerName)
{
    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    namespace L = framework::messagelist::kalVORITesDialogNachrichten;
    auto& m = Modul302();
    auto knopf = [form](const char* name, auto handler) {
        // A form without this button is left as it is.
        if (auto* k = kind<CommandButton>(form, name))
            QObject::connect(k, &CommandButton::Click, form, handler);
    };
    knopf("cmdFehlerÄndern", [&m] { m.FehlerZeileBearbeiten(); });
    knopf("cmdFehlerLöschen", [&m] { m.FehlerZeileLöschen(); });
    knopf("cmdFehlerÜbernehmen", [&m] { m.FehlerZeileÜbernehmen(); });
    for (const char* name : {"txtFehlercode", "txtFehlertext", "txtSegmentName"})
        if (auto* t = kind<TextBox>(form, name))
            QObject::connect(t, &TextBox::Change, form, [&m] { m.FehlerEingabeLeer(); });
    const std::pair<const char*, const char*> namen[] = {{"txtLeistungserbringerIK", "txtNameLeistungserbringer"},
        {"txtKostenträgerIK", "txtNameKostenträger"},
        {"txtIKKarte", "txtNameKartenIK"},
        {"txtRechnungsstellerIK", "txtNameRechnungsSteller"}};
    // Change also fires when the program sets the text, so the name follows an IK that is loaded
    // as well as one that is typed.
    for (const auto& [ik, name] : namen) {
        // With false the provider's name is left to the calling form, which then has to fill it
        // itself.
        if (!leistungserbringerName && QByteArray(ik) == "txtLeistungserbringerIK")
            continue;
        auto* ikBox = kind<TextBox>(form, ik);
        auto* nameBox = kind<TextBox>(form, name);
        if (ikBox && nameBox)
            QObject::connect(ikBox, &TextBox::Change, form, [ikBox, nameBox] { IKNameSetzen(nameBox, ikBox->Text()); });
    }
    // Reads the box when the button is clicked, not when it is connected. The handlers copy this
    // function, because they outlive the call.
    auto ik = [form](const char* name) {
        auto* t = kind<TextBox>(form, name);
        return t ? t->Text() : QString();
    };
    knopf("cmdAbsenderAnzeigen",
        [ik] { L::ReferenzDialogÖffnen(QStringLiteral("Leistungserbringer"), ik("txtLeistungserbringerIK")); });
    knopf("cmdKostenträgerAnzeigen",
        [ik] { L::ReferenzDialogÖffnen(QStringLiteral("Krankenkasse"), ik("txtKostenträgerIK")); });
    knopf("cmdRechnungsstellerAnzeigen", [ik] { RechnungsstellerAnzeigen(ik("txtRechnungsstellerIK")); });
}

// Return in a name box looks up the insurer by the typed name and is given the IK box beside it. A
// pair of which the form lacks one box is skipped.
void KassenSucheMitEnterVerbinden(QWidget* form)
{
    using platform::ui::TextBox;
    const std::pair<const char*, const char*> paare[]
        = {{"txtNameKostenträger", "txtKostenträgerIK"}, {"txtNameKartenIK", "txtIKKarte"}};
    for (const auto& [name, ik] : paare) {
        auto* nameBox = kind<TextBox>(form, name);
        auto* ikBox = kind<TextBox>(form, ik);
        if (!nameBox || !ikBox)
            continue;
        QObject::connect(nameBox, &TextBox::KeyPress, form, [nameBox, ikBox](int& taste) {
            // Other keys go on untouched to the box.
            if (taste != platform::ui::KeyCode::Return)
                return;
            framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(true);
            framework::dialog::kalVORITesDialog::KrankenkasseNachschlagen(nameBox, ikBox);
            framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(false);
        });
    }
}

// Opens the reference dialog of the kind that fits the biller: a provider if the IK is found among
// the providers, else a hospital group.
void RechnungsstellerAnzeigen(const QString& ik)
{
    namespace D = framework::dialog::kalVORITesDialog;
    namespace L = framework::messagelist::kalVORITesDialogNachrichten;
    // The biller is looked up as the text it is: an IK is no number (leading zeros, and a typed
    // text must not reach the condition unquoted).
    const Variant nummer
        = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
    // Empty and Null must be ruled out before the conversion to a number. They and a number of 0
    // mean that no provider has this IK.
    const bool erbringer = !nummer.isEmpty() && !nummer.isNull() && platform::automation::toLong(nummer) != 0;
    L::ReferenzDialogÖffnen(erbringer ? QStringLiteral("Leistungserbringer") : QStringLiteral("Krankenhausgruppe"), ik);
}

// Records a position with its amount, copayment and text in the key table that belongs to the
// billing code, where PositionNachschlagen finds it again. Without a code, a table for it or a
// position, nothing is written.
void PositionLernen(
    const QString& code, const QString& position, const QString& betrag, const QString& zuzahlung, const QString& text)
{
    const QString tabelle = KALVORITesDialogNachricht302::SchlüsselTabelleZuAbrechnungsCode(code);
    if (code.isEmpty() || tabelle.isEmpty() || position.isEmpty())
        return;
    namespace D = framework::dialog::kalVORITesDialog;
    try {
        // Only this key is written, on the server and under its check of the right to change
        // key tables; writing the whole table back would lose other users' keys.
        platform::automation::Args args;
        args.name(QStringLiteral("sKennung"), Variant(tabelle))
            .name(QStringLiteral("sSchlüssel"), Variant(position))
            .name(QStringLiteral("vDaten2"), Variant(betrag))
            .name(QStringLiteral("vBezeichnung"), Variant(text));
        // A null text means that no copayment is given and leaves that value out of the call. An
        // empty text that is not null is passed on and written as empty.
        if (!zuzahlung.isNull())
            args.name(QStringLiteral("vDaten3"), Variant(zuzahlung));
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("SchluesselVerzeichnis")),
            QStringLiteral("SchlüsselEintragSchreiben"),
            platform::automation::InvokeKind::Method,
            args);
        namespace G = framework::base::kalVoriTesGlobalObjects;
        // This is the shared table object that PositionNachschlagen reads from. It gets its key
        // again after the write, so this step must follow the call to the server.
        const auto t = std::dynamic_pointer_cast<framework::base::Schluessel>(
            G::GlobalesObjekt(framework::base::Schluessel::create(), tabelle));
        if (t)
            t->setKennung(tabelle);
    } catch (const platform::automation::AutomationError& fehler) {
        // A refused or failed recording leaves the position as it was taken.
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::UnerwartetenFehlerMelden(
                fehler, QStringLiteral("Position in der Schlüsseltabelle aufzeichnen"));
    }
}

// Counterpart of PositionLernen: returns what the key table of the code holds for the position.
// Without a code, a table or a position the result stays empty and gefunden is not set.
GelernterWert PositionNachschlagen(const QString& code, const QString& position)
{
    GelernterWert w;
    const QString tabelle = KALVORITesDialogNachricht302::SchlüsselTabelleZuAbrechnungsCode(code);
    if (code.isEmpty() || tabelle.isEmpty() || position.isEmpty())
        return w;
    try {
        namespace G = framework::base::kalVoriTesGlobalObjects;
        const auto t = std::dynamic_pointer_cast<framework::base::Schluessel>(
            G::GlobalesObjekt(framework::base::Schluessel::create(), tabelle));
        if (!t)
            return w;
        w.text = t->Bezeichnung(position);
        w.betrag = t->Daten2(position);
        w.zuzahlung = t->Daten3(position);
        // One filled value is enough, so a key with a text but no amount counts as found. The flag
        // is set last: if one of the reads above fails, it stays unset even though text may
        // already be filled.
        w.gefunden = !w.text.isEmpty() || !w.betrag.isEmpty() || !w.zuzahlung.isEmpty();
    } catch (const platform::automation::AutomationError& fehler) {
        // An unknown key table finds nothing.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüsseltabelle lesen"));
    }
    return w;
}

namespace
{
/// Row 1 for the first of a grid of one empty data row, else a new row; numbered in column 0.
int fehlerZeile(platform::ui::Grid* grid, bool& erste)
{
    if (!erste)
        grid->setRows(grid->Rows() + 1);
    erste = false;
    // Takes the last row, so the grid must be down to its heading and one empty row before the
    // first error. With two rows the errors go to rows 1, 2 and so on; with four rows left over,
    // the first one would land in row 3.
    const int zeile = grid->Rows() - 1;
    grid->setTextMatrix(zeile, 0, QString::number(zeile));
    return zeile;
}

// Builds an FHL segment from pairs of element number and text, the common shape of the errors from
// both grids.
Variant fhl(const QList<std::pair<int, QString>>& werte)
{
    return Segmente::Segment(QStringLiteral("FHL"), QStringLiteral("6FHL"), 13, werte);
}
} // namespace

void FehlerKKAnzeigen(platform::ui::Grid* grid, const Variant& segmente)
{
    if (!grid)
        return;
    // Shared by the calls of this loop, so that the first error fills the empty row and the later
    // ones add theirs. Without segments the empty row stays.
    bool erste = true;
    for (const Variant& s : Segmente::Elemente(segmente)) {
        const int zeile = fehlerZeile(grid, erste);
        // One column per element both ways: columns 1 to 12 hold elements 2 to 13.
        for (int spalte = 1; spalte <= 12 && spalte < grid->Cols(); ++spalte)
            framework::dialog::kalVORITesDialog::GridZelleSetzen(grid, spalte, zeile, Segmente::Text(s, spalte + 1));
    }
}

// Reverses FehlerKKAnzeigen: column n goes to element n + 1. A row counts as soon as one of the
// columns 1 to 12 has text, so a row with nothing but its number in column 0 gives no segment.
Variant FehlerKKSegmente(const platform::ui::Grid* grid)
{
    // Starts as an empty group, so the caller gets a usable list even without a grid or without
    // filled rows.
    Variant liste = Segmente::Gruppe({});
    if (!grid)
        return liste;
    for (int zeile = 1; zeile < grid->Rows(); ++zeile) {
        QList<std::pair<int, QString>> werte;
        bool gefüllt = false;
        for (int spalte = 1; spalte <= 12 && spalte < grid->Cols(); ++spalte) {
            const QString zelle = grid->TextMatrix(zeile, spalte);
            gefüllt = gefüllt || !zelle.isEmpty();
            // Empty cells are passed on too, and the element number comes from the column, so a
            // gap does not shift the values after it.
            werte.append({spalte + 1, zelle});
        }
        if (gefüllt)
            Segmente::Anhängen(liste, fhl(werte));
    }
    return liste;
}

void PrüfFehlerAnzeigen(platform::ui::Grid* grid, const Variant& fehler)
{
    if (!grid)
        return;
    const qint32 anzahl = framework::message::PrüfFehlerAnzahl(fehler);
    bool erste = true;
    // The errors start at element 1; element 0 of the array is not one of them.
    for (qint32 i = 1; i <= anzahl; ++i) {
        const Variant& f = fehler.asArray().at(i);
        const int zeile = fehlerZeile(grid, erste);
        for (int spalte = 1; spalte <= 12 && spalte < grid->Cols(); ++spalte)
            framework::dialog::kalVORITesDialog::GridZelleSetzen(grid, spalte, zeile, Segmente::Text(f, spalte + 1));
    }
}

// Reverses PrüfFehlerAnzeigen with stricter rules than FehlerKKSegmente: "0" counts as empty, and
// columns 1 to 5 alone decide whether a row is an error.
Variant PrüfFehlerSegmente(const platform::ui::Grid* grid)
{
    Variant liste = Segmente::Gruppe({});
    if (!grid)
        return liste;
    for (int zeile = 1; zeile < grid->Rows(); ++zeile) {
        // Only an empty cell or "0" stands for no value: a segment or field position 1 and the
        // text "'" are values of their own and were lost when blanked too.
        auto zelle = [&](int spalte) {
            const QString z = spalte < grid->Cols() ? grid->TextMatrix(zeile, spalte) : QString();
            return z == QLatin1String("0") ? QString() : z;
        };
        bool gefüllt = false;
        // A row with text in column 12 alone is dropped here, while the insurer's grid would keep
        // it.
        for (int spalte = 1; spalte <= 5; ++spalte)
            gefüllt = gefüllt || !zelle(spalte).isEmpty();
        if (!gefüllt)
            continue;
        QList<std::pair<int, QString>> werte;
        // Needs no limit by Cols(), because zelle gives an empty text for a column the grid does
        // not have.
        for (int spalte = 1; spalte <= 12; ++spalte)
            werte.append({spalte + 1, zelle(spalte)});
        Segmente::Anhängen(liste, fhl(werte));
    }
    return liste;
}

// Carries out the function chosen by its name. The names must match exactly, umlauts included, and
// an unknown one does nothing. Names with umlauts are compared as QStringLiteral, since
// QLatin1String would read their UTF-8 bytes as separate characters.
void Funktionsauswertung(const QString& f, const std::function<void()>& vorbelegen, bool statusSetzen)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    namespace N = framework::message::KALVORITesDialogNachricht;
    if (f == QLatin1String("Anlegen")) {
        KALVORITesDialogNachricht302::AnlegenAbweisen();
    } else if (f == QLatin1String("Anzeigen")) {
        V::ModusAnzeigenSetzen();
    } else if (f == QStringLiteral("Ändern")) {
        // The mode changes only if the status of the open message allows it; otherwise the form
        // stays in the mode it had. Deleting is guarded in the same way by a check of its own.
        if (N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
            V::ModusÄndernSetzen();
    } else if (f == QStringLiteral("Löschen")) {
        if (KALVORITesDialogNachricht302::LöschenZulässig(N::Kopf.NachrichtStatus))
            V::ModusLöschenSetzen();
    } else if (f == QLatin1String("Radieren")) {
        // The fields are emptied first, as the presets would otherwise be wiped again. vorbelegen
        // may be empty.
        V::FelderLeeren();
        if (vorbelegen)
            vorbelegen();
    } else if (f == QStringLiteral("Rückgängig")) {
        V::ÄnderungenVerwerfen();
        // The mode is read after the changes are discarded, so the status is marked as changed
        // only if the form is in change mode at that point.
        if (statusSetzen && V::Bearbeitungsmodus == V::Ändern)
            N::StatusVerändertSetzen();
    } else if (f == QLatin1String("Drucken")) {
        V::ObjektDrucken();
    } else if (f == QLatin1String("Import")) {
        V::ImportAusführen();
    } else if (f == QLatin1String("Export")) {
        V::ObjektExportieren();
    } else if (f == QStringLiteral("Prüfen")) {
        V::PrüfungAusführen();
    } else if (f == QStringLiteral("Prüfung übegehen")) {
        V::PrüfungÜbergehen();
    } else if (f == QLatin1String("Hilfe")) {
        V::HilfeAnzeigen();
    } else if (f == QLatin1String("DruckerEinrichten")) {
        V::DruckerAuswahlÖffnen();
    }
}

} // namespace section302::frmDialog302
