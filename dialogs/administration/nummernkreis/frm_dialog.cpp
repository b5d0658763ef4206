// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/nummernkreis/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/hilfe.h"

#include <QRegularExpression>

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using framework::dialog::Meldung;

namespace
{

using feldwert::text;

// Maintains number range records: the form's fields are filled from the server object and written
// back to it, with the checks made before saving. ObjektDialogStarten creates the shared
// D::DialogObjekt, which ObjektLesen and ObjektSchreiben then use, so it has to run first.
// ObjektPrüfen tests the fields locally and afterwards asks the server for duplicates through
// vorhanden, which opens a record set for a condition and looks at its row count. Identifications
// are trimmed and upper-cased in the check, in the message head and on writing, so " nk1 " and
// "NK1" are the same record.
bool vorhanden(const QString& bedingung)
{
    // An object of its own, so the query does not touch the record held in D::DialogObjekt.
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("NummernkreisTyp"));
    platform::automation::callMethod(
        objekt, QStringLiteral("OpenRecordSet"), {Variant(bedingung), Variant::missing(), Variant(true)});
    return platform::automation::toLong(platform::automation::getProperty(objekt, QStringLiteral("RowCount"))) > 0;
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent,
        {QStringLiteral(" zu Löschen ausgewählt."),
            QStringLiteral("Wollen Sie diesen Nummernkreis wirklich löschen?"),
            QStringLiteral("Nummernkreis löschen"),
            QStringLiteral("Wollen Sie die Änderungen für diesen Nummernkreis verwerfen?"),
            QStringLiteral("Nummernkreis pflegen"),
            QStringLiteral("Sie haben keinen Nummernkreis ausgewählt!")})
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The base class is constructed before ui exists, so the controls can be handed over only here
    // in the body.
    standardEinrichten(ui.get(), {QStringLiteral("N"), QStringLiteral("Nummer"), QStringLiteral("Kennung")});
}

// Defined here because the header only forward-declares Ui::frmDialog, and unique_ptr needs the
// complete type to delete it.
frmDialog::~frmDialog() = default;

// Used for checking and for writing, so both read a text alike. "abc" and "" fail the pattern;
// "-1" and "2147483648" pass it and fail the range.
std::optional<qint32> frmDialog::Zähler(const QString& t)
{
    const QString s = t.trimmed();
    // The locale-free reader stops at the first other character; a text that is no number fails.
    if (!QRegularExpression(QStringLiteral("^[-+]?[0-9][0-9.,]*$")).match(s).hasMatch())
        return std::nullopt;
    // Read as a double, which holds values beyond 32 bits, so the range can be tested before
    // narrowing; converting first would lose the overflow.
    const double wert = platform::automation::toDouble(framework::base::kalVORITesKonvertierung::ZahlAusText(s));
    if (wert < 0 || wert > 2147483647.0)
        return std::nullopt;
    return qint32(wert);
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Nummernkreis pflegen.htm"));
    D::VerweiseLesen = false;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("NummernkreisTyp"));
}

QString frmDialog::meldungsKopf() const
{
    return QStringLiteral("Sie haben den Nummernkreis ") + ui->txtTabellenName->Text().trimmed() + CRLF
        + QStringLiteral("mit der Nummernkreiskennung ") + ui->txtKennung->Text().trimmed().toUpper();
}

void frmDialog::ObjektInitialisieren()
{
    ui->fraHistorie->setVisible(false);
    for (platform::ui::TextBox* f : {ui->txtKennung, ui->txtNummer, ui->txtTabellenName})
        f->setText(QString());
    // "0" and not empty, because Zähler rejects an empty text and a new record could not be saved
    // without typing a counter.
    ui->txtZähler->setText(QStringLiteral("0"));
}

void frmDialog::sperren(bool gesperrt)
{
    for (platform::ui::TextBox* f : {ui->txtKennung, ui->txtNummer, ui->txtTabellenName, ui->txtZähler})
        f->setLocked(gesperrt);
}

void frmDialog::ObjektLesen()
{
    platform::automation::Args a {Variant(), Variant(), Variant(), Variant()};
    // The server returns the record through these four arguments; unless marked by reference they
    // would keep their empty values.
    for (size_t i = 0; i < 4; ++i)
        a.markByRef(i);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("NummernkreisLesen"), platform::automation::InvokeKind::Method, a);
    ui->txtNummer->setText(text(a.positional[0]));
    ui->txtKennung->setText(text(a.positional[1]));
    ui->txtTabellenName->setText(text(a.positional[2]));
    // A null counter is shown as 0, which Zähler accepts again on saving.
    ui->txtZähler->setText(
        QString::number(a.positional[3].isNull() ? 0 : platform::automation::toLong(a.positional[3])));
    // Without a selection ListIndex is -1, and there is no entry to add to the history.
    if (ui->comKennung->ListIndex() >= 0)
        historieErgänzen(ui->comKennung->List(ui->comKennung->ListIndex()));
}

// Creating and changing use the same call, so the parameter is ignored. The fallback 0 stands for
// a counter text that ObjektPrüfen refuses.
void frmDialog::ObjektSchreiben(bool)
{
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("NummernkreisSchreiben"),
        {Variant(ui->txtKennung->Text().trimmed().toUpper()),
            Variant(ui->txtTabellenName->Text()),
            Variant(Zähler(ui->txtZähler->Text()).value_or(0))});
}

// The first failed check reports and returns false. The field checks come first, so a server query
// is made only for complete input.
bool frmDialog::ObjektPrüfen()
{
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    if (kennung.isEmpty()) {
        prüfMeldung(QStringLiteral("Die Nummernkreiskennung muß gefüllt sein!"));
        return false;
    }
    if (ui->txtTabellenName->Text().trimmed().isEmpty()) {
        prüfMeldung(QStringLiteral("Der Tabellenname muß gefüllt sein!"));
        return false;
    }
    if (!Zähler(ui->txtZähler->Text())) {
        prüfMeldung(QStringLiteral("Der Zähler muß zwischen 0 und 2147483647 liegen!"));
        return false;
    }
    const bool anlegen = V::Bearbeitungsmodus == V::Anlegen;
    const int gewählt = ui->comKennung->ListIndex();
    // The identification is the part of the list entry before the first ";", brought to the same
    // form as the typed one.
    const QString bisher
        = gewählt >= 0 ? ui->comKennung->List(gewählt).section(QLatin1Char(';'), 0, 0).trimmed().toUpper() : QString();
    // A change asks only when the identification differs: " dip " on the record DIP becomes "DIP"
    // and equals bisher. Without that comparison the query would find the record itself and refuse
    // it.
    if ((anlegen || (V::Bearbeitungsmodus == V::Ändern && kennung != bisher))
        && vorhanden(QStringLiteral("Kennung = ") + D::SQLText(kennung))) {
        prüfMeldung(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
            + QStringLiteral("Bitte wählen Sie eine andere Kennung."));
        return false;
    }
    // One number range per table, checked here before the framework begins creating the record.
    if (anlegen && vorhanden(QStringLiteral("TabellenName = ") + D::SQLText(ui->txtTabellenName->Text().trimmed()))) {
        Meldung(QStringLiteral("Es existiert bereits ein Nummernkreis zu dieser Tabelle !"));
        return false;
    }
    return true;
}
