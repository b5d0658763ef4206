// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice's own members: the form set-up, the segment layout, the fee editor with its day
// counter, history and multiple copy, and the amount suggestions.
#include "dialogs/rehabilitation/rec_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_rechnung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/msg_box.h"

#include <QDate>

#include <cmath>
#include <utility>

namespace rec
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace I = rehax::intern;
using rehax::kalVORITesDialogNachrichtRehaX;

namespace
{

// Runs the invoice form around a grid of fee lines, filled through the editor ent, from a received
// message or by copying existing lines. Before a line is written the form extends the history, and
// after a change it recalculates the invoice amount. Amounts flow one way: days and daily rate
// suggest the co-payment in txtREC_6, and this together with the grid suggests the invoice amount
// in txtREC_7. A suggestion gives way to an amount the user typed. Handlers for amounts wait for
// mbInitialisiert, and the history is stored once it has been loaded.
const QString Fehler = QStringLiteral("#Fehler#");

} // namespace

// The editor's last argument is a question it can ask at any time: is the form ready? It tests
// mitglieder for null first, so it can also be answered before that object exists.
frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("REC_KV1"), QStringLiteral("REC_KV"), rehax::RECZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
    , ent(this, {QStringLiteral("grdENT"), QStringLiteral("txtENT"), 3, 4, QStringLiteral("ENT"), false}, [this] {
        return mitglieder && mitglieder->mbInitialisiert;
    })
{
    ui->setupUi(this);
    // Needs the controls that setupUi has just created.
    rehaEinrichten();
    ent.rechnung = true;
    // The history is extended for a changed line, a new line and a copied line alike. The preset
    // in txtENTKopie_2 and txtENTKopie_3 is cleared just for a new line entered by hand with the
    // same key.
    ent.vorSchreiben = [this](bool änderung) {
        // A line with the copy's new key ends the copy's preset, but not while the copy runs.
        if (!änderung && !m_kopieLäuft && ui->txtENT_0->Text() == ui->txtENTKopie_2->Text()) {
            ui->txtENTKopie_2->setText(QString());
            ui->txtENTKopie_3->setText(QString());
        }
        EntgeltHistorieErgänzen();
    };
    ent.nachÄnderung = [this] { RechnungsbetragBerechnen(); };
    ent.verbinden();
    // With option 1 a click on a history entry takes it over; with option 0 the click deletes it.
    ui->optENTHistorie_1->setValue(true);

    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    for (TextBox* t : {ui->txtENT_2, ui->txtENT_3})
        connect(t, &TextBox::Change, this, [this] { TageZählen(); });
    // Keeps the remaining days in step with the count typed. Both numbers are read in units of
    // 1/10000: 21 days and a count of 18 give (210000 - 180000) / 10000 = 3. If either text is not
    // a number, the old remainder stays.
    connect(ui->txtENT_4, &TextBox::Change, this, [this] {
        const std::optional<qint64> anzahl = rehax::BetragLesen(ui->txtENT_4->Text());
        const std::optional<qint64> tage = rehax::BetragLesen(ui->txtEntgeltanzahl_0->Text());
        if (anzahl && tage)
            ui->txtEntgeltanzahl_1->setText(QString::number((*tage - *anzahl) / 10000));
    });
    const std::pair<CommandButton*, int> anzahl[] {
        {ui->cmdEntgeltanzahl_0, 0}, {ui->cmdEntgeltanzahl_1, 1}, {ui->cmdEntgeltanzahl_2, 2}};
    // The index is captured by value because the table ends with the constructor while the
    // connections live on.
    for (const auto& [k, i] : anzahl)
        connect(k, &CommandButton::Click, this, [this, i] { cmdEntgeltanzahl_Click(i); });
    connect(ui->cmdEntgeltLeeren_0, &CommandButton::Click, this, [this] { cmdEntgeltLeeren_Click(0); });
    connect(ui->cmdEntgeltLeeren_1, &CommandButton::Click, this, [this] { cmdEntgeltLeeren_Click(1); });
    const std::pair<CommandButton*, int> rechnung[] {
        {ui->cmdRechnung_0, 0}, {ui->cmdRechnung_1, 1}, {ui->cmdRechnung_2, 2}};
    for (const auto& [k, i] : rechnung)
        connect(k, &CommandButton::Click, this, [this, i] { cmdRechnung_Click(i); });
    connect(ui->cmdENTKopie, &CommandButton::Click, this, [this] { cmdENTKopie_Click(); });
    connect(ui->grdENT, &platform::ui::Grid::Click, this, [this] { grdENT_Click(); });
    connect(ui->lstENTHistorie, &platform::ui::ListBox::Click, this, [this] { lstENTHistorie_Click(); });
    connect(ui->cmbAuswahl_6, &platform::ui::ComboBox::Click, this, [this] { cmbAuswahl_Click(6); });
    // Without the test for mbInitialisiert, filling the boxes during the set-up would already
    // write suggestions.
    connect(ui->txtREC_4, &TextBox::Change, this, [this] {
        if (mitglieder->mbInitialisiert)
            ZuzahlungGesamtBerechnen();
    });
    connect(ui->txtREC_5, &TextBox::Change, this, [this] {
        if (mitglieder->mbInitialisiert)
            ZuzahlungGesamtBerechnen();
    });
    // This carries a new co-payment on to the invoice amount, whether it was typed, taken over by
    // button or set by ZuzahlungGesamtBerechnen.
    connect(ui->txtREC_6, &TextBox::Change, this, [this] {
        if (mitglieder->mbInitialisiert)
            RechnungsbetragBerechnen();
    });
    // Entering the tab with index 1 refreshes its suggestions. The co-payment comes first because
    // the invoice amount reads it from txtREC_6.
    connect(ui->sstBenutzer, &platform::ui::TabControl::Click, this, [this](int) {
        if (ui->sstBenutzer->Tab() != 1)
            return;
        ui->txtRechnung_0->setText(ui->txtKOP_3->Text());
        ZuzahlungGesamtBerechnen();
        RechnungsbetragBerechnen();
    });
}

// The history is stored on every change and by the framework when the program ends.
frmDialog::~frmDialog() = default;

// Empties the form for a new message. It can run many times in one program run, so two steps are
// tied to flags that let them happen once: presetting the currency and loading the history.
void frmDialog::ObjektInitialisieren()
{
    formularLeeren(rehax::RechnungsFelder() << QStringLiteral("txtENTKopie"), true);
    // The first emptying of the run, which fills the key lists, presets the euro; later ones set
    // every list back to its first entry.
    if (!std::exchange(m_währungGewählt, true))
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_4, QStringLiteral("EUR"));
    ent.Initialisieren();
    for (platform::ui::TextBox* t : {ui->txtRechnung_0,
             ui->txtRechnung_1,
             ui->txtRechnung_2,
             ui->txtEntgeltanzahl_0,
             ui->txtEntgeltanzahl_1,
             ui->txtEntgeltanzahl_2,
             ui->txtEntgeltanzahl_3})
        t->setText(QString());
    // The history is the user's: read once per run, so that entries made since stay.
    if (!m_historieGeladen && D::Sitzung) {
        // Set before the read, so a failed load is reported once and not repeated at the next
        // emptying. Without a session the flag stays false and the next call tries again.
        m_historieGeladen = true;
        try {
            setAppIni(platform::automation::getProperty(
                D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(D::ProgrammName)}));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        }
    }
    formularBereit();
    // The clinic writes to the payer.
    neueNachrichtVorbelegen(QStringLiteral("KH"), QStringLiteral("KK"));
}

// Adds dates to what the base class enters: the admission date as start and end of the fee line,
// and today in txtAnzeigeDatum_2.
void frmDialog::FalldatenEintragen(const Variant& werte)
{
    RehaDialogForm::FalldatenEintragen(werte);
    // The bound is checked before element 21 is read, so a shorter array or no array at all counts
    // as no admission date.
    const Variant aufnahme = werte.isArray() && werte.asArray().upperBound() >= 21 ? werte.asArray().at(21) : Variant();
    // A date value of 0 stands for no date. A real one such as 45383 becomes 20240401 before it is
    // formatted for display.
    if (aufnahme.isDate() && aufnahme.asDate() != 0) {
        const QString tag = platform::automation::fromOADate(aufnahme.asDate()).toString(QStringLiteral("yyyyMMdd"));
        for (platform::ui::TextBox* t : {ui->txtAnzeigeDatum_3, ui->txtAnzeigeDatum_4})
            t->setText(D::DatumAnzeigeFormatieren(tag, QStringLiteral("JJJJMMTT")));
    }
    ui->txtAnzeigeDatum_2->setText(D::DatumAnzeigeFormatieren(
        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")), QStringLiteral("JJJJMMTT")));
}

// Builds the segments in a fixed order: ADM, SAC, VRS, LBS, REC and then the fees. SAC needs
// version 5 or later and LBS a case that is not ArtRV, and both are left out when their fields are
// empty.
Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen();
    s.append(segmentNachZeilen(QStringLiteral("ADM")));
    if (modul.Version >= 5 && !felder.feldLeer(QStringLiteral("txtSAC")))
        s.append(segmentNachZeilen(QStringLiteral("SAC")));
    s.append(modul.VRSSegmentAuslesen());
    if (!modul.ArtRV && !felder.feldLeer(QStringLiteral("txtLBS")))
        s.append(segmentNachZeilen(QStringLiteral("LBS")));
    Variant rec = segmentNachZeilen(QStringLiteral("REC"));
    // The three amounts are brought into the message's notation before the segment is appended.
    for (qint32 i : {7, 8, 9})
        rec.array().set(i, Variant(kalVORITesDialogNachrichtRehaX::BetragFormatieren(I::element(rec, i))));
    s.append(rec);
    for (const Variant& e : rehax::EntgeltSegmente(ui->grdENT, true))
        s.append(e);
    return segmenteAbschließen(s);
}

// Spreads a message over the form. modulSegmentFüllen is asked first, and what it does not take
// goes to the SAC and ENT branches or to the field table; a tag the table does not know is
// skipped.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    bool sacGelesen = false;
    int entgelte = 0;
    // The invoice reads no segment groups.
    segmenteFüllen(mvSegmente, nullptr, [&](const QString& tag, const Variant& e) {
        if (modulSegmentFüllen(tag, e, true))
            return;
        if (tag == QLatin1String("SAC")) {
            // The first contact only, and never one of an approval.
            if (!sacGelesen && !modul.BewilligungLädt)
                felder.füllen(*zeilen.segment(tag), e);
            sacGelesen = true;
        } else if (tag == QLatin1String("ENT")) {
            ++entgelte;
            // A further line goes into the row just added, also after an empty first line, which
            // would otherwise be overwritten while the added row stays empty.
            int ziel = 1;
            if (entgelte > 1) {
                // With the title row and one line Rows is 2, so the second fee makes it 3 and goes
                // into row 2.
                ui->grdENT->setRows(ui->grdENT->Rows() + 1);
                ziel = ui->grdENT->Rows() - 1;
            }
            rehax::EntgeltZeileFüllen(ui->grdENT, e, ziel, entgelte);
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
        }
    });
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    // Recalculated once all segments are in, the co-payment first, as the invoice amount depends
    // on it.
    ZuzahlungGesamtBerechnen();
    RechnungsbetragBerechnen();
    N::ZusatzinformationenGeladen = false;
    versionAusNachricht();
}

// Hides the entry aids of a locked invoice and closes the gap that the history leaves. It may be
// called repeatedly with the same value.
void frmDialog::FormularSperren(bool gesperrt)
{
    RehaDialogForm::FormularSperren(gesperrt);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmdEntgeltLeeren_0,
             ui->cmdEntgeltanzahl_0,
             ui->cmdEntgeltanzahl_1,
             ui->txtEntgeltanzahl_0,
             ui->txtEntgeltanzahl_1,
             ui->cmdRechnung_0,
             ui->cmdRechnung_1,
             ui->cmdRechnung_2,
             ui->txtRechnung_0,
             ui->txtRechnung_1,
             ui->txtRechnung_2,
             ui->frmENTKopie})
        w->setVisible(!gesperrt);
    // The fee area stands at its place and the history left of it while the form is open; the
    // places are always taken from the first ones, so repeating a call changes nothing.
    if (m_entgeltOrte.empty())
        for (QObject* o : ui->frmENT->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w != ui->frmENTHistorie)
                m_entgeltOrte.emplace_back(w, w->pos());
    // Open: the fee area moves right by the history's width and a gap of 12 pixels.
    const int versatz = gesperrt ? 0 : ui->frmENTHistorie->width() + 12;
    // With a history 200 pixels wide a control first placed at x 10 stands at 222 while the form
    // is open and at 10 while it is locked.
    for (const auto& [w, ort] : m_entgeltOrte)
        w->move(ort.x() + versatz, ort.y());
    ui->frmENTHistorie->move(8, ui->frmENTHistorie->y());
    ui->frmENTHistorie->setVisible(!gesperrt);
}

// The history as it is stored: element 0 is a null placeholder and the entries start at 1.
// setAppIni relies on this and skips element 0.
Variant frmDialog::AppIni() const
{
    SafeArray a = SafeArray::of({Variant::null()});
    for (int i = 0; i < ui->lstENTHistorie->ListCount(); ++i)
        a.append(Variant(ui->lstENTHistorie->List(i)));
    return Variant(std::move(a));
}

void frmDialog::setAppIni(const Variant& wert)
{
    // Cleared before the type check, so a value that is no array leaves an empty list.
    ui->lstENTHistorie->Clear();
    if (!wert.isArray())
        return;
    const SafeArray& a = wert.asArray();
    // Starts at 1 even if the array begins at 0, because of the placeholder; an array with a
    // higher lower bound is read from there.
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
        const QString eintrag = I::alsText(a.at(i));
        if (!eintrag.trimmed().isEmpty())
            ui->lstENTHistorie->AddItem(eintrag);
    }
}

void frmDialog::historieSpeichern()
{
    // A history that was not yet loaded must not be saved, as the short list on screen would
    // replace the stored one.
    if (!D::Sitzung || !m_historieGeladen)
        return;
    try {
        platform::automation::letProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), AppIni(), {Variant(D::ProgrammName)});
    } catch (const platform::automation::AutomationError& fehler) {
        // A failed save is logged and does not interrupt the entry of the fee line.
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Benutzer-Einstellungen speichern"));
    }
}

void frmDialog::TageZählen()
{
    // All four are emptied first, so dates that cannot be counted leave no numbers from the
    // previous period.
    for (platform::ui::TextBox* t :
        {ui->txtEntgeltanzahl_0, ui->txtEntgeltanzahl_1, ui->txtEntgeltanzahl_2, ui->txtEntgeltanzahl_3})
        t->setText(QString());
    const std::optional<rehax::Tageszählung> t = rehax::TageZählen(ui->txtENT_2->Text(), ui->txtENT_3->Text());
    if (!t)
        return;
    // A period of 21 days with three weekends shows 21, 0, 15 and 6. The 0 is the remainder, which
    // follows as soon as a count is entered in txtENT_4.
    ui->txtEntgeltanzahl_0->setText(QString::number(t->tage));
    ui->txtEntgeltanzahl_1->setText(QStringLiteral("0"));
    ui->txtEntgeltanzahl_2->setText(QString::number(t->ohneWochenende));
    ui->txtEntgeltanzahl_3->setText(QString::number(t->wochenende));
}

// Button 0 takes all days with no remainder, button 1 just the remainder, and button 2 splits
// working days and weekend. Writing txtENT_4 also updates the remainder: 15 of 21 days leave 6.
void frmDialog::cmdEntgeltanzahl_Click(int index)
{
    if (index == 0) {
        ui->txtENT_4->setText(ui->txtEntgeltanzahl_0->Text());
        ui->txtENT_5->setText(QStringLiteral("0"));
    } else if (index == 1) {
        ui->txtENT_5->setText(ui->txtEntgeltanzahl_1->Text());
    } else if (index == 2) {
        ui->txtENT_4->setText(ui->txtEntgeltanzahl_2->Text());
        ui->txtENT_5->setText(ui->txtEntgeltanzahl_3->Text());
    }
    ui->cmdENTÜbernehmen->setFocus();
}

void frmDialog::cmdEntgeltLeeren_Click(int index)
{
    if (index == 0) {
        ui->txtENT_0->setText(QString());
        ui->txtENT_1->setText(QString());
        ui->txtENT_0->setFocus();
    } else {
        ui->txtENTKopie_2->setText(QString());
        ui->txtENTKopie_3->setText(QString());
        ui->txtENTKopie_2->setFocus();
    }
}

void frmDialog::grdENT_Click()
{
    // Row 0 holds the titles. The key and amount of a clicked line become the pair that
    // cmdENTKopie_Click searches for.
    const int r = ui->grdENT->Row();
    if (r < 1)
        return;
    ui->txtENTKopie_0->setText(ui->grdENT->TextMatrix(r, 1));
    ui->txtENTKopie_1->setText(ui->grdENT->TextMatrix(r, 2));
}

void frmDialog::EntgeltHistorieErgänzen()
{
    QStringList liste;
    for (int i = 0; i < ui->lstENTHistorie->ListCount(); ++i)
        liste << ui->lstENTHistorie->List(i);
    const QStringList neu = rehax::HistorieErgänzen(liste, ui->txtENT_0->Text(), ui->txtENT_1->Text());
    // Most lines repeat a known pair or add nothing; an unchanged list is neither rebuilt nor
    // stored again.
    if (neu == liste)
        return;
    ui->lstENTHistorie->Clear();
    for (const QString& e : neu)
        ui->lstENTHistorie->AddItem(e);
    historieSpeichern();
}

void frmDialog::lstENTHistorie_Click()
{
    const int i = ui->lstENTHistorie->ListIndex();
    // No entry is selected.
    if (i < 0)
        return;
    const QString eintrag = ui->lstENTHistorie->List(i);
    // In delete mode the click ends here whatever the answer, so the entry is not taken over as
    // well.
    if (ui->optENTHistorie_0->Value()) {
        if (platform::ui::MsgBox(QStringLiteral("Soll der Eintrag '") + eintrag + QStringLiteral("' gelöscht werden?"),
                platform::ui::MsgBoxStyle::Question | platform::ui::MsgBoxStyle::YesNo)
            == platform::ui::MsgBoxResult::Yes) {
            ui->lstENTHistorie->RemoveItem(i);
            historieSpeichern();
        }
        return;
    }
    const auto teile = rehax::HistorieEintragTeilen(eintrag);
    if (!teile)
        return;
    // Key and amount go both into the edit line and into the preset for the multiple copy. The
    // cursor then moves to the date, the next thing to enter.
    ui->txtENT_0->setText(teile->first);
    ui->txtENTKopie_2->setText(teile->first);
    ui->txtENT_1->setText(teile->second);
    ui->txtENTKopie_3->setText(teile->second);
    ui->txtAnzeigeDatum_3->setFocus();
}

// Adds a line with the new key and amount for every line that has the selected old pair, with the
// other values taken from the old line. All checks come before the first change, so an abort
// leaves the grid as it was.
void frmDialog::cmdENTKopie_Click()
{
    const std::pair<platform::ui::TextBox*, const char*> prüfungen[] {
        {ui->txtENTKopie_0, "Auswahl Entgeltschlüssel unzulässig leer!"},
        {ui->txtENTKopie_1, "Auswahl Entgeltbetrag unzulässig leer!"},
        {ui->txtENTKopie_2, "Vorgabe Entgeltschlüssel unzulässig leer!"},
        {ui->txtENTKopie_3, "Vorgabe Entgeltbetrag unzulässig leer!"}};
    for (const auto& [feld, meldung] : prüfungen) {
        if (feld->Text().trimmed().isEmpty()) {
            platform::ui::MsgBox(QString::fromUtf8(meldung));
            return;
        }
    }
    const QString altSchlüssel = ui->txtENTKopie_0->Text().trimmed();
    const QString altBetrag = ui->txtENTKopie_1->Text().trimmed();
    const QString neuSchlüssel = ui->txtENTKopie_2->Text().trimmed();
    const QString neuBetrag = ui->txtENTKopie_3->Text().trimmed();
    platform::ui::Grid* g = ui->grdENT;
    // Fixed before the copying, because new lines are added at the end. With three lines Rows is
    // 4; two copies raise it to 6, but the loop still ends after row 3.
    const int zeilen = g->Rows();
    // The new pair must not occur anywhere yet, which also stops a second copy with the same
    // values.
    for (int r = 1; r < zeilen; ++r) {
        if (g->TextMatrix(r, 1) == neuSchlüssel && g->TextMatrix(r, 2) == neuBetrag) {
            platform::ui::MsgBox(QStringLiteral("Vorgaben für das neue Entgelt bereits vorhanden in Zeile ")
                + QString::number(r) + QStringLiteral("!\r\n\r\nMehrfach kopieren wird abgebrochen!"));
            return;
        }
    }
    int kopiert = 0;
    // While this is set, vorSchreiben leaves the preset alone; otherwise the first copied line
    // would empty it, as it carries the preset's key.
    m_kopieLäuft = true;
    for (int r = 1; r < zeilen; ++r) {
        if (g->TextMatrix(r, 1) != altSchlüssel || g->TextMatrix(r, 2) != altBetrag)
            continue;
        g->setRow(r);
        // Loads the old line into the edit boxes. Turning the change mode off makes Übernehmen add
        // a line instead of replacing this one, and the new key and amount have to follow because
        // loading overwrites them.
        ent.Ändern();
        ent.ÄnderungsModus = false;
        ui->txtENT_0->setText(neuSchlüssel);
        ui->txtENT_1->setText(neuBetrag);
        ent.Übernehmen();
        cmdEntgeltLeeren_Click(0);
        ++kopiert;
    }
    m_kopieLäuft = false;
    ui->cmdENTKopie->setFocus();
    D::GridAnsEndeRollen(g);
    platform::ui::MsgBox(QStringLiteral("Anzahl kopierter Einträge: ") + QString::number(kopiert));
}

void frmDialog::cmbAuswahl_Click(int index)
{
    if (index != 6 || !mitglieder->mbInitialisiert)
        return;
    const QString t = ui->cmbAuswahl_6->currentText();
    // The semicolon is part of the comparison, so an entry beginning with 10; is not taken for
    // code 1.
    for (const char* code : {"1;", "3;", "4;", "9;"}) {
        if (t.startsWith(QLatin1String(code))) {
            ui->txtREC_4->setText(QStringLiteral("0"));
            ui->txtREC_5->setText(QStringLiteral("0,00"));
            // Emptied last: the zeros written before it give a total of 0, which suggests nothing,
            // so the box stays empty.
            ui->txtREC_6->setText(QString());
            return;
        }
    }
}

// Takes a suggestion over by button. Unlike vorschlagSetzen it also replaces an amount the user
// typed.
void frmDialog::cmdRechnung_Click(int index)
{
    if (index == 0) {
        ui->txtREC_9->setText(ui->txtRechnung_0->Text());
        ui->txtREC_0->setFocus();
    } else if (index == 1) {
        ui->txtREC_6->setText(ui->txtRechnung_1->Text());
        ui->txtREC_7->setFocus();
    } else if (index == 2) {
        ui->txtREC_7->setText(ui->txtRechnung_2->Text());
        ui->txtENT_0->setFocus();
    }
}

// Writes a suggestion if the target is empty, holds 0,00 or still shows the previous suggestion.
// If both boxes show 210,00, a new 220,00 is carried over; a typed 200,00 stays. The caller must
// therefore update the suggestion box after this call, not before.
void frmDialog::vorschlagSetzen(QWidget* ziel, QWidget* vorschlag, const QString& wert)
{
    const QString jetzt = I::textVon(ziel);
    if (jetzt.isEmpty() || jetzt == QLatin1String("0,00") || jetzt == I::textVon(vorschlag))
        I::textSetzen(ziel, wert);
}

void frmDialog::ZuzahlungGesamtBerechnen()
{
    // The amounts are read by one rule, German notation first ("1.500,00" is 1500,00).
    QString vorschlag;
    const std::optional<qint64> tage = rehax::BetragLesen(ui->txtREC_4->Text());
    const std::optional<qint64> proTag = rehax::BetragLesen(ui->txtREC_5->Text());
    if (tage && proTag) {
        // Both values are in units of 1/10000, so one factor is scaled back: 14 days at 10,00 give
        // 14 * 100000 = 1400000, which is 140,00.
        const double produkt = double(*tage) / 10000.0 * double(*proTag);
        // A total beyond what an amount field can hold is no result.
        if (std::abs(produkt) > 1e16) {
            // The error mark stands in the suggestion box, and txtREC_6 keeps what it has. Leaving
            // here also keeps the rounding below within the range of qint64.
            ui->txtRechnung_1->setText(Fehler);
            return;
        }
        const qint64 gesamt = qint64(std::llround(produkt));
        // A total of zero or less clears the suggestion but does not touch txtREC_6.
        if (gesamt > 0) {
            vorschlag = rehax::BetragText(gesamt);
            vorschlagSetzen(ui->txtREC_6, ui->txtRechnung_1, vorschlag);
        }
    }
    // Comes after vorschlagSetzen, which compares with the old text of this box.
    ui->txtRechnung_1->setText(vorschlag);
}

void frmDialog::RechnungsbetragBerechnen()
{
    platform::ui::Grid* g = ui->grdENT;
    QList<rehax::Entgeltzeile> zeilen;
    for (int r = 1; r < g->Rows(); ++r)
        zeilen << rehax::Entgeltzeile {g->TextMatrix(r, 1), g->TextMatrix(r, 2), g->TextMatrix(r, 5)};
    // The co-payment is handed over as text, just as it stands in the box.
    const std::optional<qint64> summe = rehax::Rechnungssumme(zeilen, ui->txtREC_6->Text());
    QString vorschlag;
    if (summe) {
        // A sum of exactly zero gives an empty suggestion, which also empties txtREC_7 if it still
        // showed the old one. Without any sum txtREC_7 is left alone and just the suggestion is
        // cleared.
        if (*summe != 0)
            vorschlag = rehax::BetragText(*summe);
        vorschlagSetzen(ui->txtREC_7, ui->txtRechnung_2, vorschlag);
    }
    ui->txtRechnung_2->setText(vorschlag);
}

} // namespace rec
