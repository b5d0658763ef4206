// SPDX-License-Identifier: GPL-3.0-or-later
// The user's printers and the settings the workstation applies at login (tab "Steuerung" and
// the printer and system-information boxes of tab "Verwaltung").
#include "ui_frm_dialog.h"

#include "dialogs/administration/benutzer/frm_dialog.h"
#include "dialogs/administration/benutzer/frm_dialog_p.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"

namespace
{

// Fills the selection lists for printers and workstation settings and carries their values between
// the record map and the controls. The lists have to be filled before SteuerungLesen runs, as it
// only selects among existing entries; cmbStartModul gets its entries from ModuleAufbauen. Most
// lists begin with a "none" entry at index 0, and number lists keep the server's number as item
// data. SteuerungSchreiben turns the selections back into the same field names, so both methods
// must agree on names, offsets and box order.
const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");

using feldwert::text;

// Null, empty and missing values count as 0 and never reach the conversion, so a field without a
// value reads as "nothing chosen".
qint32 zahl(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() ? 0 : platform::automation::toLong(v);
}

// The same rule for flags: a field without a value counts as false.
bool wahr(const Variant& v)
{
    return !v.isNull() && !v.isEmpty() && !v.isMissing() && platform::automation::toBoolean(v);
}

/// The first entry from the second on that carries the number, else the first entry.
void nachNummerWählen(platform::ui::ComboBox* box, qint32 nummer)
{
    // The first entry is selected up front, so a number that is not found ends on "none". With
    // item data 0, 7, 9 the number 9 selects index 2 and the number 5 index 0. An empty box gets
    // -1.
    box->setListIndex(box->ListCount() > 0 ? 0 : -1);
    for (int i = 1; i < box->ListCount(); ++i)
        if (box->ItemData(i) == nummer) {
            box->setListIndex(i);
            return;
        }
}

/// The check boxes of the table and their fields.
struct Schalter
{
    const char* feld;
    platform::ui::CheckBox* Ui::frmDialog::*box;
};
// Used three times: to clear the boxes, to read them and to write them. A new flag also needs its
// name in the field list of ObjektLesen, otherwise it always reads as off.
const Schalter schalter[] = {{"mnukalVORI", &Ui::frmDialog::chkmnukalVORI},
    {"mnuAnzeige", &Ui::frmDialog::chkmnuAnzeige},
    {"mnuKKSKH", &Ui::frmDialog::chkmnuKKSKH},
    {"mnuEDialog", &Ui::frmDialog::chkmnuEDialog},
    {"mnuTolvGate", &Ui::frmDialog::chkmnuTolvGate},
    {"ÜbermeldungenInformieren", &Ui::frmDialog::chkÜbermeldungenInformieren},
    {"ProzessAnzeige", &Ui::frmDialog::chkProzessAnzeige},
    {"InfoListenAnzeigen", &Ui::frmDialog::chkInfoListenAnzeigen},
    {"AnzeigeAMD", &Ui::frmDialog::chkAnzeigeAMD},
    {"VersandQuittung", &Ui::frmDialog::chkVersandQuittung},
    {"MailsPGPVerschlüsseln", &Ui::frmDialog::chkMailsPGPVerschlüsseln}};

// Each text is both the visible entry and the key for GesetzesVorlageHolen. A changed spelling can
// make the lookup miss, and the entry then carries number 0.
const char* const Gesetzesvorlagen[] = {"§21 KHEntgG",
    "§295 SGB V",
    "§300 SGB V",
    "§301 Abs 1 SGB V",
    "§301 Abs 4 SGB V",
    "§302 SGB V",
    "§105 SGB XI",
    "Statistik BPflV",
    "PKV 301",
    "DALE-UV",
    "§301 Abs 4 SGB V XML",
    "ASV_TA2a",
    "EDIKUR",
    "DICM",
    "§105 SGB XI XML",
    "§115f SGB V"};

} // namespace

void frmDialog::SystemInfoFüllen()
{
    ui->cmbSystemInfo->Clear();
    // The index of an entry is the stored SystemInfo value, and ObjektPrüfen demands an address
    // from index 2 on, so the order is fixed.
    for (const char* t : {"Systeminformationen nicht melden",
             "Systeminformationen als Meldung bereitstellen",
             "Systeminformationen als e-mail bereitstellen",
             "Systeminformationen als Meldung und e-mail bereitstellen"})
        ui->cmbSystemInfo->AddItem(QString::fromUtf8(t));
    ui->cmbSystemInfo->setListIndex(0);
    ui->cmbModulTyp->Clear();
    // ModuleUmschalten compares the chosen text with the type column of the program grid, so these
    // words must equal what benutzer::ModulTypText returns.
    for (const char* t : {"Daten", "Konfiguration", "TolvGate", "CoCoNet"})
        ui->cmbModulTyp->AddItem(QString::fromUtf8(t));
    ui->cmbModulTyp->setListIndex(0);
}

// The order must match the serverFelder lists in SteuerungLesen and SteuerungSchreiben, which pair
// box and field by index.
QList<platform::ui::ComboBox*> frmDialog::serverDruckerBoxen() const
{
    return {ui->cmbEtikettDrucker, ui->cmbFormularDrucker3011, ui->cmbFormularDrucker3014, ui->cmbFormularDrucker302};
}

// Asks the server once for the printers that are not locked and fills all four boxes from that one
// list.
void frmDialog::ServerDruckerLaden()
{
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Drucker"));
    platform::automation::callMethod(objekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("SperrKennzeichen = False")), Variant(QStringLiteral("Kennung")), Variant(true)});
    // Taken before the record set is closed; the loop below works on this value alone.
    const Variant liste = platform::automation::getProperty(objekt, QStringLiteral("Liste"));
    platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
    for (platform::ui::ComboBox* box : serverDruckerBoxen()) {
        box->Clear();
        box->AddItem(QStringLiteral("<kein Drucker zugeordnet>"));
        // Number 0 stands for "no printer" and is what gets saved while this entry is selected.
        box->setItemData(0, 0);
        if (liste.isArray()) {
            const SafeArray& a = liste.asArray();
            // Index 0 is skipped even when the array starts there: bounds 0 to 3 give the rows 1,
            // 2 and 3.
            for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
                if (!a.at(i).isArray())
                    continue;
                box->AddItem(text(a.at(i).asArray().at(1)));
                // A row holds the number at 0 and the text at 1. NewIndex() names the entry just
                // added, so the number lands on the right one.
                box->setItemData(box->NewIndex(), zahl(a.at(i).asArray().at(0)));
            }
        }
        box->setListIndex(0);
    }
}

// Fills the lists that do not depend on the user and sets the defaults for a record without values
// of its own.
void frmDialog::SteuerungInitialisieren()
{
    // Label layouts.
    ui->cmbEtiketten->Clear();
    ui->cmbEtiketten->AddItem(KeineAuswahl);
    const auto etiketten = D::ServerObjektErzeugen(QStringLiteral("Etiketten"));
    // The field list starts with a missing value as a placeholder, so the names sit at 1 and 2,
    // the same positions at which each row returns its columns.
    const Variant zeilen = platform::automation::callMethod(etiketten,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of(
             {Variant::missing(), Variant(QStringLiteral("Kennung")), Variant(QStringLiteral("Bezeichnung"))})),
            Variant(QStringLiteral("WHERE Nummer > 0"))});
    if (zeilen.isArray())
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
            const SafeArray& z = zeilen.asArray().at(i).asArray();
            // SteuerungSchreiben cuts the entry at "; " to get the Kennung back, so the separator
            // must stay the same in both places.
            ui->cmbEtiketten->AddItem(text(z.at(1)) + QStringLiteral("; ") + text(z.at(2)));
        }
    ui->cmbEtiketten->setListIndex(0);

    // Default procedure, with its number from the cached procedure table.
    ui->cmbDefaultGesetzesVorlage->Clear();
    ui->cmbDefaultGesetzesVorlage->AddItem(KeineAuswahl);
    ui->cmbDefaultGesetzesVorlage->setItemData(0, 0);
    for (const char* name : Gesetzesvorlagen) {
        const Variant zeile
            = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(QString::fromUtf8(name)));
        // A name without a row in the table gets number 0 but still appears in the list.
        const qint32 nummer = zeile.isArray() && zeile.asArray().upperBound() >= 0 ? zahl(zeile.asArray().at(0)) : 0;
        ui->cmbDefaultGesetzesVorlage->AddItem(QString::fromUtf8(name));
        ui->cmbDefaultGesetzesVorlage->setItemData(ui->cmbDefaultGesetzesVorlage->NewIndex(), nummer);
    }
    ui->cmbDefaultGesetzesVorlage->setListIndex(0);

    ui->cmbAnzeigeTyp->Clear();
    for (const char* t : {"einzeilig", "zweizeilig", "individuell", "Aufruf mit Startmoduls"})
        ui->cmbAnzeigeTyp->AddItem(QString::fromUtf8(t));
    // Index 2 is "individuell", stored as 3. It stays selected when a record holds no usable
    // AnzeigeTyp.
    ui->cmbAnzeigeTyp->setListIndex(2);

    // The printers installed on this workstation.
    ui->cmbDefaultPrinter->Clear();
    ui->cmbDefaultPrinter->AddItem(KeineAuswahl);
    for (const platform::print::PrinterInfo& p : platform::print::Printers())
        ui->cmbDefaultPrinter->AddItem(p.DeviceName);
    ui->cmbDefaultPrinter->setListIndex(0);

    ui->cmbSystemInfo->setListIndex(0);
    for (const Schalter& s : schalter)
        (ui.get()->*s.box)->setValue(0);
    // After all flags have been cleared, the five menu flags are switched on as the default.
    for (platform::ui::CheckBox* box :
        {ui->chkmnukalVORI, ui->chkmnuAnzeige, ui->chkmnuKKSKH, ui->chkmnuEDialog, ui->chkmnuTolvGate})
        box->setValue(1);
    ui->txtEMail->setText(QString());
}

void frmDialog::SteuerungLesen(const QMap<QString, Variant>& w)
{
    const qint32 systemInfo = zahl(w.value(QStringLiteral("SystemInfo")));
    // Values 1 to 3 are list indexes; anything else falls back to "nicht melden" at index 0.
    ui->cmbSystemInfo->setListIndex(systemInfo >= 1 && systemInfo <= 3 ? systemInfo : 0);

    ui->cmbDefaultPrinter->setListIndex(0);
    const QString drucker = text(w.value(QStringLiteral("DefaultPrinter")));
    if (!drucker.isEmpty())
        for (int i = 1; i < ui->cmbDefaultPrinter->ListCount(); ++i)
            if (ui->cmbDefaultPrinter->List(i) == drucker) {
                ui->cmbDefaultPrinter->setListIndex(i);
                break;
            }

    const QStringList serverFelder {QStringLiteral("EtikettDrucker"),
        QStringLiteral("FormularDrucker3011"),
        QStringLiteral("FormularDrucker3014"),
        QStringLiteral("FormularDrucker302")};
    const QList<platform::ui::ComboBox*> boxen = serverDruckerBoxen();
    for (qsizetype i = 0; i < boxen.size(); ++i)
        nachNummerWählen(boxen[i], zahl(w.value(serverFelder[i])));

    const QString etikett = text(w.value(QStringLiteral("Etiketten")));
    if (etikett.isEmpty())
        ui->cmbEtiketten->setListIndex(0);
    else
        D::ComboSchlüsselAuswählen(ui->cmbEtiketten, etikett);

    const qint32 vorlage = zahl(w.value(QStringLiteral("DefaultGesetzesVorlage")));
    // Number 0 must not be searched: procedures that were not found also carry 0, and the first of
    // them would be selected instead of "<keine Auswahl>".
    if (vorlage != 0)
        nachNummerWählen(ui->cmbDefaultGesetzesVorlage, vorlage);

    const qint32 anzeige = zahl(w.value(QStringLiteral("AnzeigeTyp")));
    // The stored value is one higher than the index: 3 selects index 2. Other values keep the
    // default.
    if (anzeige >= 1 && anzeige <= 4)
        ui->cmbAnzeigeTyp->setListIndex(anzeige - 1);

    const qint32 start = zahl(w.value(QStringLiteral("StartModul")));
    ui->cmbStartModul->setListIndex(0);
    // Programs without a number carry 0 in this list, so only positive numbers are searched.
    if (start > 0)
        nachNummerWählen(ui->cmbStartModul, start);

    for (const Schalter& s : schalter)
        (ui.get()->*s.box)->setValue(wahr(w.value(QString::fromUtf8(s.feld))) ? 1 : 0);
    ui->txtEMail->setText(text(w.value(QStringLiteral("EMail"))));
}

void frmDialog::SteuerungSchreiben(QMap<QString, Variant>& w) const
{
    w[QStringLiteral("EMail")] = Variant(ui->txtEMail->Text());
    // Without a selection the index is -1, which is written as 0.
    w[QStringLiteral("SystemInfo")] = Variant(qint32(std::max(ui->cmbSystemInfo->ListIndex(), 0)));
    w[QStringLiteral("DefaultPrinter")] = Variant(ui->cmbDefaultPrinter->ListIndex() > 0
            ? ui->cmbDefaultPrinter->List(ui->cmbDefaultPrinter->ListIndex())
            : QString());
    const QStringList serverFelder {QStringLiteral("EtikettDrucker"),
        QStringLiteral("FormularDrucker3011"),
        QStringLiteral("FormularDrucker3014"),
        QStringLiteral("FormularDrucker302")};
    const QList<platform::ui::ComboBox*> boxen = serverDruckerBoxen();
    // A box without entries or selection adds nothing to the map, so its field is not passed to
    // BenutzerSchreiben at all.
    for (qsizetype i = 0; i < boxen.size(); ++i)
        if (boxen[i]->ListCount() > 0 && boxen[i]->ListIndex() >= 0)
            w[serverFelder[i]] = Variant(boxen[i]->ItemData(boxen[i]->ListIndex()));
    // Only the part before "; " is stored: "A4; Bogen" is written as "A4".
    w[QStringLiteral("Etiketten")] = Variant(ui->cmbEtiketten->ListIndex() > 0
            ? ui->cmbEtiketten->List(ui->cmbEtiketten->ListIndex()).section(QStringLiteral("; "), 0, 0)
            : QString());
    const int vorlage = ui->cmbDefaultGesetzesVorlage->ListIndex();
    w[QStringLiteral("DefaultGesetzesVorlage")]
        = Variant(vorlage > 0 ? ui->cmbDefaultGesetzesVorlage->ItemData(vorlage) : qint32(0));
    // Reverse of the offset in SteuerungLesen: index 3 is written as 4. No selection gives 0,
    // which reading ignores.
    w[QStringLiteral("AnzeigeTyp")] = Variant(qint32(ui->cmbAnzeigeTyp->ListIndex() + 1));
    const int start = ui->cmbStartModul->ListIndex();
    w[QStringLiteral("StartModul")] = Variant(start > 0 ? ui->cmbStartModul->ItemData(start) : qint32(0));
    for (const Schalter& s : schalter)
        w[QString::fromUtf8(s.feld)] = Variant((ui.get()->*s.box)->Value() == 1);
    // The three hidden menu flags are always written False.
    for (const char* feld : {"mnuKKSKH", "mnuEDialog", "mnuTolvGate"})
        w[QString::fromUtf8(feld)] = Variant(false);
}
