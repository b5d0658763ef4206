// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/konfliktmanagement/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/hilfe.h"

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using framework::dialog::Meldung;

namespace
{

// The row position doubles as the list index of cmbTyp: ObjektDialogStarten fills the box in this
// order, ObjektLesen turns a stored code into its row, and ObjektSchreiben turns the selected row
// back into the code. Row 0 is the fallback for an unknown code or an invalid index, so it has to
// stay first. A further row also needs the bound 4 raised in both of those methods.
const char* const Typen[][2] = {
    {"", "<keine Zuordnung>"}, {"V", "Verfahrensbezogen"}, {"C", "Tessaro Server bezogen"}, {"U", "Benutzer bezogen"}};

using feldwert::text;

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent,
        {QStringLiteral(" zum Löschen ausgewählt."),
            QStringLiteral("Wollen Sie diesen Fehler wirklich löschen?"),
            QStringLiteral("Fehler löschen"),
            QStringLiteral("Wollen Sie die Änderungen für diesen Fehler verwerfen?"),
            QStringLiteral("Fehler pflegen"),
            QStringLiteral("Sie haben keinen Fehler ausgewählt!")})
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The widgets have to exist before the lines below, which freeze the dialog at its laid-out
    // size and hand the ui to the shared wiring.
    ui->setupUi(this);
    setFixedSize(size());
    programmbasis::standardVerbinden(
        this, ui.get(), QStringLiteral("Konfliktmanagement"), {QStringLiteral("A"), QStringLiteral("Kennung")});
}

frmDialog::~frmDialog() = default;

void frmDialog::Form_Activate()
{
    // The settings are restored once, when the dialog first shows; later activations keep
    // what the user did since.
    if (m_einstellungenGeladen)
        return;
    // Set before the settings are applied, so an activation arriving during that call does not
    // apply them again.
    m_einstellungenGeladen = true;
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar);
}

Variant frmDialog::AppIni() const
{
    // The index of each element is a fixed contract with setAppIni, which reads elements 1 to 4 by
    // the same positions.
    platform::automation::SafeArray a(0, 4);
    a(0) = Variant(QStringLiteral("Konfliktmanagement"));
    a(1) = Variant(ui->mnuEinstellungSpeichern->isChecked());
    a(2) = Variant(qint32(ui->tabFehler->Tab()));
    a(3) = Variant(qint32(ui->comKennung->ListIndex()));
    a(4) = Variant(ui->txtVorgabe->Text());
    return a;
}

void frmDialog::setAppIni(const Variant& wert)
{
    // A value of another shape, such as an array with fewer than five elements, is ignored as a
    // whole and the dialog keeps its current state.
    if (!wert.isArray() || wert.asArray().dimensions() != 1 || wert.asArray().upperBound() < 4)
        return;
    const platform::automation::SafeArray& a = wert.asArray();
    // Null and empty become -1, which the range checks below reject, so a missing position changes
    // nothing.
    auto zahl
        = [](const Variant& v) { return v.isNull() || v.isEmpty() ? -1 : qint32(platform::automation::toLong(v)); };
    const bool speichern = !a.at(1).isNull() && !a.at(1).isEmpty() && platform::automation::toBoolean(a.at(1));
    ui->mnuEinstellungSpeichern->setChecked(speichern);
    // With saving switched off only the menu tick is taken over; tab, search and selection stay as
    // they are.
    if (!speichern)
        return;
    if (const qint32 tab = zahl(a.at(2)); tab >= 0 && tab < ui->tabFehler->Tabs())
        ui->tabFehler->setCurrentIndex(tab);
    const QString suche = a.at(4).isString() ? a.at(4).asString() : QString();
    if (!suche.isEmpty()) {
        ui->txtVorgabe->setText(suche);
        V::SucheAusführen();
    }
    // The saved value is a list position, not an error number, and it is checked against the list
    // as it stands after the search above.
    if (const qint32 i = zahl(a.at(3)); i >= 0 && i < ui->comKennung->ListCount())
        ui->comKennung->setListIndex(i);
}

// Both the stored value and the duplicate check go through this function, so they agree on one
// form: " 007 " becomes "7".
QString frmDialog::FehlernummerNormal(const QString& eingabe)
{
    const Variant zahl = framework::base::kalVORITesKonvertierung::ZahlAusText(eingabe.trimmed());
    return QString::number(platform::automation::toLong(zahl));
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Konfliktmanagement pflegen.htm"));
    D::VerweiseLesen = true;
    ui->cmbTyp->Clear();
    for (const auto& t : Typen)
        ui->cmbTyp->AddItem(QString::fromUtf8(t[1]));
    ObjektReloadReferenzen();
    // ObjektLesen and ObjektSchreiben both call this shared object, so it must be created before
    // either of them runs.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Fehler"));
}

void frmDialog::ObjektReloadReferenzen()
{
    ui->cmbService->Clear();
    ui->cmbService->AddItem(QStringLiteral("<kein Service>"));
    // Item data 0 means no service, the same value ObjektLesen assumes for null and
    // ObjektSchreiben passes when nothing is assigned.
    ui->cmbService->setItemData(0, 0);
    const auto service = D::ServerObjektErzeugen(QStringLiteral("Service"));
    platform::automation::callMethod(
        service, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant::missing(), Variant(true)});
    const Variant liste = platform::automation::getProperty(service, QStringLiteral("Liste"));
    // Rows are read from index 1 even if the array starts at 0; bounds of 0 to 3 give the three
    // entries 1, 2 and 3.
    if (liste.isArray())
        for (qint32 i = std::max(liste.asArray().lowerBound(), 1); i <= liste.asArray().upperBound(); ++i) {
            const SafeArray& z = liste.asArray().at(i).asArray();
            ui->cmbService->AddItem(text(z.at(1)));
            // Column 0 is the service number, kept behind the entry whose visible text is column
            // 1.
            ui->cmbService->setItemData(ui->cmbService->NewIndex(), platform::automation::toLong(z.at(0)));
        }
    // A reload drops the earlier service selection.
    ui->cmbService->setListIndex(0);
}

QString frmDialog::meldungsKopf() const
{
    return QStringLiteral("Sie haben den Fehler ") + ui->txtFehlerText->Text().trimmed() + CRLF
        + QStringLiteral("mit der Fehlernummer ") + ui->txtKennung->Text().trimmed().toUpper();
}

void frmDialog::ObjektInitialisieren()
{
    for (platform::ui::TextBox* f : {ui->txtKennung, ui->txtNummer, ui->txtFehlerText})
        f->setText(QString());
    ui->cmbTyp->setListIndex(0);
    // An empty list has no entry 0, so the selection is cleared with -1.
    ui->cmbService->setListIndex(ui->cmbService->ListCount() > 0 ? 0 : -1);
}

void frmDialog::sperren(bool gesperrt)
{
    for (platform::ui::TextBox* f : {ui->txtKennung, ui->txtNummer, ui->txtFehlerText})
        f->setLocked(gesperrt);
    ui->cmbTyp->setEnabled(!gesperrt);
    ui->cmbService->setEnabled(!gesperrt);
}

void frmDialog::ObjektLesen()
{
    platform::automation::Args a {Variant(), Variant(), Variant(), Variant(), Variant()};
    // The server method returns its results through these arguments, so each must be marked by
    // reference before the call for the values to come back.
    for (size_t i = 0; i < 5; ++i)
        a.markByRef(i);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("FehlerLesen"), platform::automation::InvokeKind::Method, a);
    ui->txtNummer->setText(text(a.positional[0]));
    ui->txtKennung->setText(text(a.positional[1]));
    ui->txtFehlerText->setText(text(a.positional[3]));
    // Trimming lets a padded code match: "V " selects row 1. A code that matches no row leaves typ
    // at 0.
    const QString code = text(a.positional[2]).trimmed();
    int typ = 0;
    for (int i = 1; i < 4; ++i)
        if (code == QString::fromUtf8(Typen[i][0]))
            typ = i;
    ui->cmbTyp->setListIndex(typ);
    const qint32 service
        = a.positional[4].isNull() || a.positional[4].isEmpty() ? 0 : platform::automation::toLong(a.positional[4]);
    // Preselected so that a service number absent from the list does not keep the previous
    // record's entry; saving in that state passes 0.
    ui->cmbService->setListIndex(0);
    for (int i = 1; i < ui->cmbService->ListCount(); ++i)
        if (ui->cmbService->ItemData(i) == service) {
            ui->cmbService->setListIndex(i);
            break;
        }
}

void frmDialog::ObjektSchreiben(bool)
{
    const int typ = ui->cmbTyp->ListIndex();
    const int service = ui->cmbService->ListIndex();
    // A text typed into the service box that is no entry carries no service: 0.
    const bool dienst = service > 0 && ui->cmbService->Text() == ui->cmbService->List(service);
    // The arguments are number, type code, text and service, an order that differs from
    // FehlerLesen. Creating and changing use the same call, as the parameter is not evaluated.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("FehlerSchreiben"),
        {Variant(FehlernummerNormal(ui->txtKennung->Text())),
            Variant(QString::fromUtf8(Typen[typ >= 0 && typ < 4 ? typ : 0][0])),
            Variant(ui->txtFehlerText->Text()),
            Variant(dienst ? ui->cmbService->ItemData(service) : qint32(0))});
}

// Stops at the first failed rule after reporting it; the field checks come first, so the server is
// queried only for complete input.
bool frmDialog::ObjektPrüfen()
{
    const QString kennung = ui->txtKennung->Text().trimmed();
    if (kennung.isEmpty()) {
        prüfMeldung(QStringLiteral("Die Fehlernummer muß gefüllt sein!"));
        return false;
    }
    // Only the digits 0 to 9 pass, so "-5" and "4 2" are refused, while " 42 " is accepted because
    // it was trimmed above.
    for (const QChar c : kennung)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            prüfMeldung(QStringLiteral("Die Fehlernummer muß nummerisch sein!"));
            return false;
        }
    if (ui->txtFehlerText->Text().trimmed().isEmpty()) {
        prüfMeldung(QStringLiteral("Der Fehlertext muß gefüllt sein!"));
        return false;
    }
    // Compared as stored: "0042" is the number 42.
    const QString normal = FehlernummerNormal(kennung);
    const int gewählt = ui->comKennung->ListIndex();
    // The number is the part of the list entry before the first semicolon: "42; Text" yields "42".
    const QString bisher
        = gewählt >= 0 ? ui->comKennung->List(gewählt).section(QLatin1Char(';'), 0, 0).trimmed() : QString();
    // When changing, the query runs only if the number itself differs. Turning 42 into "042" skips
    // it, as the record would otherwise be found as its own duplicate.
    const bool prüfen = V::Bearbeitungsmodus == V::Anlegen
        || (V::Bearbeitungsmodus == V::Ändern && gewählt >= 0 && normal != FehlernummerNormal(bisher));
    if (prüfen) {
        // A separate object carries the query, so D::DialogObjekt is left alone for the later
        // write.
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Fehler"));
        platform::automation::callMethod(objekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Kennung = ") + D::SQLText(normal)), Variant::missing(), Variant(true)});
        if (platform::automation::toLong(platform::automation::getProperty(objekt, QStringLiteral("RowCount"))) > 0) {
            prüfMeldung(QStringLiteral("Die neu gewählte Fehlernummer ist schon vergeben. ") + CRLF
                + QStringLiteral("Bitte wählen Sie eine andere Fehlernummer."));
            return false;
        }
    }
    return true;
}
