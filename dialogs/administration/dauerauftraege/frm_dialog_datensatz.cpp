// SPDX-License-Identifier: GPL-3.0-or-later
// The standing-order record on the form: empty, read, check, write, lock, start now.
#include "ui_frm_dialog.h"

#include "dialogs/administration/dauerauftraege/dauerauftraege_logik.h"
#include "dialogs/administration/dauerauftraege/frm_dialog_p.h"
#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

#include <QCoreApplication>

namespace
{

// Moves one standing order between the form and the server: empties the boxes, reads a record into
// them, checks the input and writes it back. ObjektLesen and ObjektSchreiben work on the shared
// D::DialogObjekt, while the duplicate check and the immediate start use server objects of their
// own. m_letztesPasswort links reading to checking, since it tells whether the password box was
// changed. Locking the inputs also sets the start button, which startknopfRegeln then has to
// narrow down.
bool wahr(const Variant& v)
{
    return !v.isEmpty() && !v.isNull() && !v.isMissing() && platform::automation::toBoolean(v);
}

// Blank text gives the date value 0, which is how an order without a last time is written.
// ObjektPrüfen refuses other text that is no date before it gets here on saving.
Variant datumAusFeld(const QString& text)
{
    return K::IstDatum(Variant(text)) ? K::DatumAusWert(Variant(text)) : Variant::date(0);
}

} // namespace

void frmDialog::ObjektInitialisieren()
{
    ui->lstHistorie->Clear();
    ui->fraHistorie->hide();
    // Refills the list just cleared from m_historie; the empty text adds no entry.
    HistorieErgänzen(QString());
    for (platform::ui::TextBox* feld : {ui->txtKennung,
             ui->txtNummer,
             ui->txtBezeichnung,
             ui->txtZeitberechnung,
             ui->txtStartzeitpunkt,
             ui->txtLetzterZeitpunkt,
             ui->txtParameter,
             ui->txtPasswort_0,
             ui->txtPasswort_1,
             ui->txtParameterInfo,
             ui->txtDauerauftragInfo})
        feld->setText(QString());
    // In both option pairs _0 means yes and _1 means no, so an empty form stands for an order that
    // is neither locked nor scheduled.
    ui->optGesperrt_1->setValue(true);
    ui->optEingeplant_1->setValue(true);
    if (ui->comService->ListCount() > 0)
        ui->comService->setListIndex(0);
    // Reset together with the password boxes: for a new order the comparison value is empty, so a
    // password typed in needs its confirmation.
    m_letztesPasswort.clear();
    if (!darfÄndern())
        ui->cmdJetztStarten->hide();
}

// Fills the form from the current record of D::DialogObjekt. m_services must be loaded before, or
// the service cannot be matched to a combo row.
void frmDialog::ObjektLesen()
{
    // The three names ask for fields beyond those that DatensatzLesen delivers by itself.
    const Args a = Dauerauftrag::DatensatzLesen(D::DialogObjekt, {"ParameterInfo", "DauerauftragInfo", "Passwort"});
    const auto w = [&a](const char* name) { return Dauerauftrag::Wert(a, name); };
    ui->txtNummer->setText(feldwert::text(w("Nummer")));
    ui->txtKennung->setText(feldwert::text(w("Kennung")));
    ui->txtBezeichnung->setText(feldwert::text(w("Bezeichnung")));
    ui->txtStartzeitpunkt->setText(Dauerauftrag::ZeitpunktText(w("StartZeitpunkt")));
    ui->txtLetzterZeitpunkt->setText(Dauerauftrag::ZeitpunktText(w("LetzterZeitpunkt")));
    ui->txtZeitberechnung->setText(feldwert::text(w("Zeitberechnung")));
    (wahr(w("SperrKennzeichen")) ? ui->optGesperrt_0 : ui->optGesperrt_1)->setValue(true);
    (wahr(w("Eingeplant")) ? ui->optEingeplant_0 : ui->optEingeplant_1)->setValue(true);
    const qint32 service = w("Service").isEmpty() ? 0 : platform::automation::toLong(w("Service"));
    // Starting at 0 sends a service number that is not in the list to the row "<kein Service>".
    int index = 0;
    for (size_t i = 0; i < m_services.size(); ++i)
        if (m_services[i].nummer == service)
            index = int(i);
    ui->comService->setListIndex(index);
    // The size is tested first because m_services is empty until the references are loaded.
    DruckerAuswahlZeigen(size_t(index) < m_services.size() && m_services[size_t(index)].drucker);
    ui->txtParameter->setText(Dauerauftrag::ZeilenAlsText(w("Parameter")));
    ui->txtParameterInfo->setText(Dauerauftrag::ZeilenAlsText(w("ParameterInfo")));
    ui->txtDauerauftragInfo->setText(Dauerauftrag::ZeilenAlsText(w("DauerauftragInfo")));
    // The server answers a marker for a stored password, never the password itself.
    m_letztesPasswort = feldwert::text(w("Passwort"));
    // Box and m_letztesPasswort now hold the same marker; ObjektPrüfen takes any difference as a
    // new password.
    ui->txtPasswort_0->setText(m_letztesPasswort);
    ui->txtPasswort_1->setText(QString());
    // The combo text has the form "KENNUNG; Bezeichnung"; a click in the history list cuts it at
    // "; ".
    HistorieErgänzen(ui->comKennung->Text());
}

// Stops at the first failed check and shows one message. The checks of the form come first, so the
// server is asked only when they have passed.
bool frmDialog::ObjektPrüfen()
{
    // Always returns false, so a check can report and leave in one statement.
    auto fehler = [](const QString& text, const QString& titel = QStringLiteral("Dauerauftrag prüfen")) {
        Meldung(text, Knöpfe::Kritisch, titel);
        return false;
    };
    if (ui->txtKennung->Text().trimmed().isEmpty())
        return fehler(QStringLiteral("Die Dauerauftragskennung muß gefüllt sein!"));
    if (ui->txtBezeichnung->Text().trimmed().isEmpty())
        return fehler(QStringLiteral("Die Bezeichnung muß gefüllt sein!"));
    if (!K::IstDatum(Variant(ui->txtStartzeitpunkt->Text())))
        return fehler(
            QStringLiteral("Es muß ein zulässiger Startzeitpunkt in der Form 'TT.MM.JJJJ SS:MM' eingegeben werden!"));
    // Unlike the start time, the last time may stay blank.
    if (!ui->txtLetzterZeitpunkt->Text().trimmed().isEmpty() && !K::IstDatum(Variant(ui->txtLetzterZeitpunkt->Text())))
        return fehler(QStringLiteral("Es darf kein letzter Zeitpunkt oder ein zulässiger letzter Zeitpunkt in der Form "
                                     "'TT.MM.JJJJ SS:MM' eingegeben werden!"));
    // An untouched marker needs no confirmation. After typing "geheim" in the first box, "anders"
    // in the second is refused.
    if (ui->txtPasswort_0->Text() != m_letztesPasswort && ui->txtPasswort_1->Text() != ui->txtPasswort_0->Text())
        return fehler(QStringLiteral("Das Passwort und die Bestätigung sind nicht indentisch!"),
            QStringLiteral("Passwort Änderung"));
    // The identification is looked up even when the selection list is empty: the list holds only
    // what the last search found, and an order outside it must not get a second record.
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    // When changing, the lookup runs only if the identification differs from the selected one;
    // otherwise the order would find itself and be reported as a duplicate.
    if (V::Bearbeitungsmodus == V::Anlegen
        || (V::Bearbeitungsmodus == V::Ändern && kennung != V::ComboKennungLesen(ui->comKennung))) {
        // A separate object keeps the lookup from replacing the record set open on
        // D::DialogObjekt, which is still needed for writing.
        const ObjectRef prüfung = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
        platform::automation::callMethod(prüfung,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Kennung = ") + D::SQLText(kennung)), Variant::missing(), Variant(true)});
        // Not being at the end right after opening means that at least one order has this
        // identification. The answer is fetched before the record set is closed.
        const bool vergeben
            = !platform::automation::toBoolean(platform::automation::getProperty(prüfung, QStringLiteral("EOF")));
        platform::automation::callMethod(prüfung, QStringLiteral("CloseRecordSet"));
        if (vergeben)
            return fehler(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\n"
                                         "Bitte wählen Sie eine andere Kennung."));
    }
    return true;
}

// Sends the same named fields for a new and a changed order. Eingeplant is shown on the form but
// not sent. An unchanged password goes out as the marker that ObjektLesen received.
void frmDialog::ObjektSchreiben(bool)
{
    Args a;
    a.name(QStringLiteral("Typ"), Variant(QStringLiteral("DA")))
        .name(QStringLiteral("Kennung"), Variant(ui->txtKennung->Text()))
        .name(QStringLiteral("Bezeichnung"), Variant(ui->txtBezeichnung->Text()))
        .name(QStringLiteral("ObjektNr"), Variant(0))
        .name(QStringLiteral("SperrKennzeichen"), Variant(ui->optGesperrt_0->Value()))
        .name(QStringLiteral("StartZeitpunkt"), datumAusFeld(ui->txtStartzeitpunkt->Text()))
        .name(QStringLiteral("LetzterZeitpunkt"), datumAusFeld(ui->txtLetzterZeitpunkt->Text()))
        .name(QStringLiteral("Zeitberechnung"), Variant(ui->txtZeitberechnung->Text()))
        .name(QStringLiteral("Service"), Variant(serviceNummer()))
        .name(QStringLiteral("Parameter"), Dauerauftrag::ZeilenAusText(ui->txtParameter->Text()))
        .name(QStringLiteral("ParameterInfo"), Dauerauftrag::ZeilenAusText(ui->txtParameterInfo->Text()))
        .name(QStringLiteral("DauerauftragInfo"), Dauerauftrag::ZeilenAusText(ui->txtDauerauftragInfo->Text()))
        .name(QStringLiteral("Passwort"), Variant(ui->txtPasswort_0->Text()));
    platform::automation::invoke(D::DialogObjekt, QStringLiteral("DauerauftragSchreiben"), InvokeKind::Method, a);
}

void frmDialog::ObjektÖffnen()
{
    EingabenSperren(false);
}

void frmDialog::ObjektSchließen()
{
    // Has to come first: locking enables the start button unconditionally, and startknopfRegeln
    // then takes it back where its conditions fail.
    EingabenSperren(true);
    startknopfRegeln();
}

// txtNummer and the pair optEingeplant are left out here; ObjektSchreiben does not send them
// either.
void frmDialog::EingabenSperren(bool sperren)
{
    for (platform::ui::TextBox* feld : {ui->txtKennung,
             ui->txtBezeichnung,
             ui->txtStartzeitpunkt,
             ui->txtLetzterZeitpunkt,
             ui->txtZeitberechnung,
             ui->txtParameter,
             ui->txtPasswort_0,
             ui->txtParameterInfo,
             ui->txtDauerauftragInfo})
        feld->setLocked(sperren);
    ui->optGesperrt_0->setEnabled(!sperren);
    ui->optGesperrt_1->setEnabled(!sperren);
    D::ComboZiehenErlauben(ui->comService, sperren);
    // The confirmation is visible only while the record can be edited.
    ui->txtPasswort_1->setVisible(!sperren);
    ui->txtPasswort_1->setLocked(sperren);
    ui->cmdJetztStarten->setEnabled(sperren);
    ui->cmdDruckerÜbernehmen->setEnabled(!sperren);
}

// A start needs the right, a number in the box and a service; row 0 of the combo is the entry
// without a service, hence the comparison with 0.
void frmDialog::startknopfRegeln()
{
    ui->cmdJetztStarten->setEnabled(
        darfÄndern() && !ui->txtNummer->Text().trimmed().isEmpty() && ui->comService->ListIndex() > 0);
}

// Relies on the combo rows matching m_services. No selection (-1) or a row beyond the list gives
// 0, the number for "no service".
qint32 frmDialog::serviceNummer() const
{
    const int i = ui->comService->ListIndex();
    return i >= 0 && size_t(i) < m_services.size() ? m_services[size_t(i)].nummer : 0;
}

void frmDialog::DruckerAuswahlZeigen(bool sichtbar)
{
    // Height 0 means "not yet measured". Measuring again later could take an already enlarged box
    // for the designed one.
    if (m_parameterHöheMitDrucker == 0) {
        m_parameterHöheMitDrucker = ui->txtParameter->height();
        // Lets the box reach down over the hidden printer line. With the box at y 100 and the
        // combo at y 280, 20 high, bottom() is 299 and the height becomes 199.
        m_parameterHöheOhneDrucker = ui->comDrucker->geometry().bottom() - ui->txtParameter->y();
    }
    ui->lblDrucker->setVisible(sichtbar);
    ui->comDrucker->setVisible(sichtbar);
    ui->cmdDruckerÜbernehmen->setVisible(sichtbar);
    ui->txtParameter->resize(
        ui->txtParameter->width(), sichtbar ? m_parameterHöheMitDrucker : m_parameterHöheOhneDrucker);
}

// Appends the chosen printer as a new last line. The service name is handed over because it
// decides on the prefix: under FORMULARE_3011 the printer PRN1 becomes "DR:PRN1".
void frmDialog::druckerÜbernehmen()
{
    const int i = ui->comService->ListIndex();
    const QString service = i >= 0 && size_t(i) < m_services.size() ? m_services[size_t(i)].kennung : QString();
    ui->txtParameter->setText(ui->txtParameter->Text() + QStringLiteral("\r\n")
        + DauerauftraegeLogik::DruckerParameter(ui->comDrucker->Text(), service));
}

// Starts the order with the parameters and times now in the boxes, and finds the record by the
// number shown.
void frmDialog::jetztStarten()
{
    const Variant parameter = DauerauftraegeLogik::JetztParameter(ui->txtParameter->Text());
    try {
        // Lets pending events, such as repaints, run before the server calls block the program.
        QCoreApplication::processEvents();
        // Lives until the end of the try block, so it is gone before either message box opens.
        D::Beschäftigt beschäftigt;
        const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
        platform::automation::callMethod(da,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(ui->txtNummer->Text().trimmed().toInt()))});
        platform::automation::callMethod(da,
            QStringLiteral("JetztStarten"),
            {parameter, datumAusFeld(ui->txtStartzeitpunkt->Text()), datumAusFeld(ui->txtLetzterZeitpunkt->Text())});
        platform::automation::callMethod(da, QStringLiteral("CloseRecordSet"));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Fehler: ") + f.description(), Knöpfe::Ausrufezeichen);
        // Leaves here so that the success message below appears only after a start without error.
        return;
    }
    Meldung(QStringLiteral("Der Auftrag '") + ui->txtKennung->Text() + QStringLiteral("' wurde eingeplant!"));
}
