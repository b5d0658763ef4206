// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/dauerauftraege/dauerauftraege_logik.h"
#include "dialogs/administration/dauerauftraege/frm_dialog_p.h"
#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"

#include <QAction>
#include <QCoreApplication>

namespace
{

} // namespace

// Connects the controls of the standing-order form to the framework controller in V and to the
// form's own handlers, and supplies what that controller asks of the form. A search passes from
// txtVorgabe through suchen, which rewrites the text, to V::SucheAusführen;
// ListeAuswählbarerObjekteÖffnen opens the hits on D::DialogObjekt, which ObjektDialogStarten has
// to create first. ObjektReloadReferenzen fills m_services and comService row for row, and the
// record methods use the combo index as index into m_services. m_historie holds earlier selections
// for the history list and travels through AppIni and setAppIni.
frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // setupUi creates the widgets, so it has to precede the two calls below, which use them.
    ui->setupUi(this);
    statusLeisteSetzen(ui->StatusBar);
    verbinden();
}

// Defined here because the header only forward-declares Ui::frmDialog; the unique_ptr needs the
// complete type to delete it.
frmDialog::~frmDialog() = default;

// Called once, from the constructor; a second call would connect the handlers again and run them
// twice per click.
void frmDialog::verbinden()
{
    // Search and selection.
    connect(ui->cmdSuchen, &platform::ui::CommandButton::Click, this, [this] { suchen(false); });
    connect(ui->cmdSelektionLöschen, &platform::ui::CommandButton::Click, this, [] { V::SucheZurücksetzen(); });
    connect(ui->cmdSelektieren, &platform::ui::CommandButton::Click, this, [] { V::VorgabeBearbeiten(); });
    connect(ui->txtVorgabe, &platform::ui::TextBox::GotFocus, this, [] { V::VorgabeMarkieren(); });
    connect(ui->txtVorgabe, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13) {
            // The key arrives by reference, so the 0 reaches the sender of the signal and Enter is
            // used up before the search starts.
            taste = 0;
            suchen(true);
        }
    });
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    // History.
    connect(ui->lblHistory, &platform::ui::Label::Click, this, [this] {
        ui->fraHistorie->setVisible(!ui->fraHistorie->isVisible());
        // Form_Load moves the frame level with the top of the tab widget; raise() keeps
        // overlapping siblings from covering it.
        ui->fraHistorie->raise();
    });
    connect(ui->cmdHistorieSchließen, &platform::ui::CommandButton::Click, this, [this] { ui->fraHistorie->hide(); });
    connect(ui->lstHistorie, &platform::ui::ListBox::Click, this, [this] {
        const QString eintrag = ui->lstHistorie->Text();
        // An entry such as "FORMULARE_DRUCKEN; Formulare nachts drucken" is cut at the first "; ",
        // which leaves "FORMULARE_DRUCKEN"; suchen(true) then turns that into a LIKE condition on
        // Kennung.
        ui->txtVorgabe->setText(eintrag.section(QStringLiteral("; "), 0, 0));
        ui->fraHistorie->hide();
        suchen(true);
    });
    // Buttons of the form.
    connect(ui->cmdNeu, &platform::ui::CommandButton::Click, this, [] { V::AktionAusführen(); });
    connect(ui->cmdSchließen, &platform::ui::CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdHilfe, &platform::ui::CommandButton::Click, this, [] { V::DialogHilfe(); });
    connect(ui->cmdWartungseintrag, &platform::ui::CommandButton::Click, this, [this] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, msObjekt());
    });
    connect(ui->cmdJetztStarten, &platform::ui::CommandButton::Click, this, [this] { jetztStarten(); });
    connect(ui->cmdDruckerÜbernehmen, &platform::ui::CommandButton::Click, this, [this] { druckerÜbernehmen(); });
    connect(ui->cmdService, &platform::ui::CommandButton::Click, this, [this] {
        // Without a chosen service the number is 0 and the parameter reads "-P:-N0".
        D::DialogAufrufen(QStringLiteral("Service"), 0, QStringLiteral("-P:-N") + QString::number(serviceNummer()));
    });
    // Toolbar and menus.
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnlegen, this, [] { V::ModusAnlegenSetzen(); });
    programmbasis::objektMenüVerbinden(this, ui.get());
    platform::ui::AktionVerbinden(ui->mnuEinstellungSpeichern, this, [this](bool an) { m_einstellungSpeichern = an; });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogVerlassen(); });
    platform::ui::AktionVerbinden(ui->mnuFelderLöschen, this, [] { V::FelderLeeren(); });
    platform::ui::AktionVerbinden(ui->mnuBearbeitenRückgängig, this, [] { V::ÄnderungenVerwerfen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
}

// --- start and end

void frmDialog::Form_Load()
{
    ui->sstDauerauftrag->setTab(0);
    // DruckerAuswahlZeigen measures the designed height of the parameter box on its first call, so
    // it runs here before a record can resize that box.
    DruckerAuswahlZeigen(false);
    // When loading fails, the settings for rights and the printer list below are skipped as well.
    if (!V::DialogLaden(*this))
        return;
    ui->fraHistorie->move(ui->fraHistorie->x(), ui->sstDauerauftrag->y());
    ui->ToolObjekt->Buttons(QStringLiteral("Prüfen"))->setVisible(false);
    if (!darfÄndern()) {
        ui->cmdJetztStarten->setEnabled(false);
        for (QAction* eintrag : {ui->mnuObjektAnlegen, ui->mnuObjektÄndern, ui->mnuObjektLöschen})
            eintrag->setVisible(false);
        // "Anzeigen", "Export" and "Rückgängig" stay.
        for (int position : {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14})
            if (platform::ui::ToolbarButton* knopf = ui->ToolObjekt->Buttons(position))
                knopf->setVisible(false);
    }
    ui->comDrucker->Clear();
    try {
        const Variant drucker = platform::automation::callMethod(D::Sitzung, QStringLiteral("PrinterListeServer"));
        // Element 0 is passed over even when the array has one: bounds 0 to 3 give the printers 1,
        // 2 and 3. Null elements are left out.
        if (drucker.isArray() && drucker.asArray().dimensions() == 1)
            for (qint32 i = qMax(1, drucker.asArray().lowerBound()); i <= drucker.asArray().upperBound(); ++i)
                if (!drucker.asArray().at(i).isNull())
                    ui->comDrucker->AddItem(feldwert::text(drucker.asArray().at(i)));
    } catch (const AutomationError& fehler) {
        // Without the server's printer list the printer line stays empty.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Druckerliste des Servers lesen"));
    }
    // No printer is preselected. The line is also reached after a reported error, since the
    // handler does not return.
    ui->comDrucker->setListIndex(-1);
}

// Asks the session anew on each call. A missing session and a failed read both count as "no
// right", so callers need no error handling of their own; the failed read is reported to the user
// as well.
bool frmDialog::darfÄndern() const
{
    try {
        return D::Sitzung
            && platform::automation::toBoolean(
                platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungTerminÄndern")));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht BerechtigungTerminÄndern lesen"));
        return false;
    }
}

// Creates D::DialogObjekt, on which the list is opened and records are read and written.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Daueraufträge pflegen.htm"));
    D::VerweiseLesen = true;
    ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    const QString parameter = D::StartParameter.trimmed();
    // "-NKP_X" becomes the condition Kennung = followed by KP_X as a literal from SQLText, so
    // quotation marks in the parameter stay part of the value. Only the search box is filled here;
    // other parameters leave it unchanged.
    if (parameter.startsWith(QLatin1String("-N"), Qt::CaseInsensitive))
        ui->txtVorgabe->setText(QStringLiteral("Kennung = ") + D::SQLText(parameter.mid(2).trimmed()));
}

// Rebuilds m_services and comService in the same order. Whoever sorts or filters one of them must
// do the same with the other, because the row number is the only link between them.
void frmDialog::ObjektReloadReferenzen()
{
    const ObjectRef service = D::ServerObjektErzeugen(QStringLiteral("Service"));
    // Element 0 of the field list stays empty, so Nummer, Kennung and DruckerVorgabe are elements
    // 1, 2 and 3, both here and in the rows read below.
    const Variant zeilen = platform::automation::callMethod(service,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant(),
             Variant(QStringLiteral("Nummer")),
             Variant(QStringLiteral("Kennung")),
             Variant(QStringLiteral("DruckerVorgabe"))})),
            Variant(QStringLiteral("WHERE Nummer > 0 ORDER BY Kennung ASC"))});
    // The entry without a service is always row 0 with number 0. It is set after the server call,
    // so an error thrown there leaves the old list in place.
    m_services = {{QStringLiteral("<kein Service>"), 0, false}};
    if (zeilen.isArray() && zeilen.asArray().dimensions() == 1)
        for (qint32 i = qMax(1, zeilen.asArray().lowerBound()); i <= zeilen.asArray().upperBound(); ++i) {
            const Variant& z = zeilen.asArray().at(i);
            if (!z.isArray())
                continue;
            const SafeArray& f = z.asArray();
            // Null and empty are tested before toBoolean and mean that the service has no printer
            // line.
            m_services.push_back({feldwert::text(f.at(2)),
                platform::automation::toLong(f.at(1)),
                !f.at(3).isNull() && !f.at(3).isEmpty() && platform::automation::toBoolean(f.at(3))});
        }
    ui->comService->Clear();
    for (const Service& s : m_services) {
        ui->comService->AddItem(s.kennung);
        ui->comService->setItemData(ui->comService->ListCount() - 1, s.nummer);
    }
    ui->comService->setListIndex(0);
}

// --- search

void frmDialog::suchen(bool schnell)
{
    QString text = ui->txtVorgabe->Text();
    const QString t = text.trimmed();
    // A plain value searches the identification, as the quick search of kind "A" does.
    if (schnell && !t.isEmpty() && !t.contains(QLatin1Char('=')) && !t.contains(QLatin1String("LIKE"))
        && !t.contains(QLatin1String("SperrKennzeichen")))
        text = QStringLiteral("Kennung LIKE \"%") + t + QStringLiteral("%\"");
    // With "aktiv" ticked, a quick search for abc puts Kennung LIKE "%abc%" AND NOT
    // SperrKennzeichen into the box. The result is written back before the search runs, so the
    // user sees the condition.
    ui->txtVorgabe->setText(DauerauftraegeLogik::SuchtextAktivAnpassen(text, ui->chkAktiv->Value() == 1));
    V::SucheAusführen();
    // The start button stays off after a search until EingabenSperren or startknopfRegeln switches
    // it on again.
    ui->cmdJetztStarten->setEnabled(false);
}

// Finds the sort direction by trial: it opens in descending order and looks at the first row. If
// true is stored as -1, descending puts the 0 of the unlocked orders first and the set stays; if
// true is 1, a locked order comes first and the set is opened again in ascending order.
void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // An empty condition is passed on without a sort clause, and the look at the first row is
    // skipped.
    if (sVorgabe.trimmed().isEmpty()) {
        platform::automation::callMethod(
            D::DialogObjekt, QStringLiteral("OpenRecordSet"), {Variant(QString()), Variant::missing(), Variant(true)});
        return;
    }
    // Unlocked orders first, whatever the database's truth values are.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(sVorgabe + QStringLiteral(" ORDER BY SperrKennzeichen DESC, Kennung")),
            Variant::missing(),
            Variant(true)});
    // Without a hit there is no row whose field could be read.
    if (!platform::automation::toBoolean(platform::automation::getProperty(D::DialogObjekt, QStringLiteral("EOF")))) {
        const Variant gesperrt = platform::automation::getProperty(
            D::DialogObjekt, QStringLiteral("Feld"), {Variant(QStringLiteral("SperrKennzeichen"))});
        // A null or empty flag counts as unlocked and keeps the first order. If all hits are
        // locked, the second opening changes nothing but costs one more query.
        if (!gesperrt.isNull() && !gesperrt.isEmpty() && platform::automation::toBoolean(gesperrt))
            platform::automation::callMethod(D::DialogObjekt,
                QStringLiteral("OpenRecordSet"),
                {Variant(sVorgabe + QStringLiteral(" ORDER BY SperrKennzeichen ASC, Kennung")),
                    Variant::missing(),
                    Variant(true)});
    }
}

// Lets the user search a service by its name although the record stores its number. Other criteria
// come back unchanged.
QString frmDialog::ObjektVorgabeWert(const QString& kriterium, const QString& wert) const
{
    if (kriterium.toUpper() != QLatin1String("SERVICE"))
        return wert;
    for (const Service& s : m_services)
        if (s.nummer > 0 && s.kennung.toUpper() == wert.trimmed().toUpper())
            return QString::number(s.nummer);
    // An unknown name gives "0", the number of the entry without a service.
    return QStringLiteral("0");
}

// --- messages

bool frmDialog::ObjektLöschenMeldung()
{
    return Meldung(QStringLiteral("Sie haben den Dauerauftrag ") + ui->txtBezeichnung->Text().trimmed()
                   + QStringLiteral("\r\nmit der Dauerauftragskennung ") + ui->txtKennung->Text().toUpper()
                   + QStringLiteral(" zum Löschen ausgewählt.\r\n\nWollen Sie diesen Dauerauftrag wirklich löschen?"),
               Knöpfe::JaNein | Knöpfe::Frage | Knöpfe::ZweiterStandard,
               QStringLiteral("Dauerauftrag löschen"))
        == Antwort::Ja;
}

// True means that the changes may be discarded, not that they were saved.
bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return Meldung(QStringLiteral("Sie haben den Dauerauftrag ") + ui->txtBezeichnung->Text().trimmed()
                   + QStringLiteral("\r\nmit der Dauerauftragskennung ") + ui->txtKennung->Text().toUpper()
                   + QStringLiteral(
                       " nicht gespeichert.\r\n\nWollen Sie die Änderungen für diesen Dauerauftrag verwerfen?"),
               Knöpfe::JaNein | Knöpfe::Frage | Knöpfe::ZweiterStandard,
               QStringLiteral("Dauerauftrag pflegen"))
        == Antwort::Ja;
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keinen Dauerauftrag ausgewählt!"));
}

// --- settings and history

Variant frmDialog::AppIni() const
{
    std::vector<Variant> werte {Variant(QStringLiteral("Daueraufträge"))};
    for (const QString& eintrag : m_historie)
        werte.emplace_back(eintrag);
    return Variant(SafeArray::of(werte));
}

void frmDialog::setAppIni(const Variant& wert)
{
    // Anything but a one-dimensional array leaves the present history untouched.
    if (!wert.isArray() || wert.asArray().dimensions() != 1)
        return;
    m_historie.clear();
    for (qint32 i = qMax(1, wert.asArray().lowerBound()); i <= wert.asArray().upperBound(); ++i) {
        const QString eintrag = feldwert::text(wert.asArray().at(i)).trimmed();
        // Blank and repeated entries are dropped here, as HistorieErgänzen does for new ones.
        if (!eintrag.isEmpty() && !m_historie.contains(eintrag))
            m_historie << eintrag;
    }
    // The empty text adds nothing; the call cuts the history to 30 entries and refills the list.
    HistorieErgänzen(QString());
}

// m_historie keeps the order of arrival, and the list shows a sorted copy. An entry already
// present is not moved to the end, so its age counts from its first use.
void frmDialog::HistorieErgänzen(const QString& eintrag)
{
    if (!eintrag.trimmed().isEmpty() && !m_historie.contains(eintrag))
        m_historie << eintrag;
    // The front holds the oldest entry: with 30 stored, a 31st new one pushes out the first.
    while (m_historie.size() > 30)
        m_historie.removeFirst();
    // Sorting m_historie itself would make the loop above drop the alphabetically first entry
    // instead of the oldest.
    QStringList sortiert = m_historie;
    sortiert.sort();
    ui->lstHistorie->Clear();
    for (const QString& e : sortiert)
        ui->lstHistorie->AddItem(e);
    ui->lblHistory->setForeColor(m_historie.isEmpty() ? 0xE0E0E0 : 0xFF0000);
}
