// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre: the file search, the files grid with the file's details, its log and
// its note.
#include "ui_frm_dialog.h"

#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "dialogs/administration/traffic_desk/datei_suche.h"
#include "dialogs/administration/traffic_desk/frm_dialog.h"
#include "dialogs/administration/traffic_desk/frm_dialog_p.h"
#include "dialogs/administration/traffic_desk/server_lesen.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"

using namespace TrafficDesk;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
// Marks a partner file in the last column of the files grid, where the other handlers test for it.
// The class read from the database is called DateiKomPartner, so the two names must not be
// swapped.
const QString PartnerTabelle = QStringLiteral("DateiKommunikationsPartner");

// Turns typed text into a point in time, or into nothing if it is no date. The search relies on
// this to tell a usable bound from a missing one.
std::optional<QDateTime> datum(const QString& text)
{
    if (!K::IstDatum(Variant(text)))
        return std::nullopt;
    return platform::automation::fromOADate(K::DatumAusWert(Variant(text)).asDate());
}

QString wertText(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isArray())
        return {};
    return v.isDate() ? Dauerauftrag::ZeitpunktText(v) : platform::automation::toText(v);
}

} // namespace

void frmDialog::verbindenDateien()
{
    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    connect(ui->cmdDateienSuchen, &CommandButton::Click, this, [this] { cmdDateienSuchen_Click(); });
    for (TextBox* t : {ui->txtRefNr, ui->txtRefNrBis, ui->txtDateiname})
        connect(t, &TextBox::KeyDown, this, [this](int& taste, int) {
            if (taste == 13)
                cmdDateienSuchen_Click();
        });
    // On Enter, text that is not yet a date goes through DatumKurzeingabe with the field's own
    // format, which for the upper bound carries the fixed time 23:59. A complete date stays as
    // typed, and the search starts either way.
    for (auto [feld, format] :
        {std::pair {ui->txtDatumVon, "dd. mm. yyyy hh:mm"}, std::pair {ui->txtDatumBis, "dd. mm. yyyy 23:59"}})
        connect(feld, &TextBox::KeyDown, this, [this, feld, format](int& taste, int) {
            if (taste != 13)
                return;
            if (!K::IstDatum(Variant(feld->Text())))
                feld->setText(D::DatumKurzeingabe(QString::fromUtf8(format), feld->Text()));
            cmdDateienSuchen_Click();
        });
    for (TextBox* t : {ui->txtDatumVon, ui->txtDatumBis, ui->txtRefNr, ui->txtRefNrBis, ui->txtDateiname})
        connect(t, &TextBox::GotFocus, this, [t] {
            t->setSelStart(0);
            t->setSelLength(int(t->Text().size()));
        });
    // A picked day starts at 00:00:00 as lower bound and ends at 23:59:59 as upper bound, so the
    // same day in both pickers covers it whole. The EreignisseAktiv test keeps the text from being
    // overwritten while events are off.
    for (auto [picker, feld, zeit] : {std::tuple {ui->ccrDatumVon, ui->txtDatumVon, " 00:00:00"},
             std::tuple {ui->ccrDatumBis, ui->txtDatumBis, " 23:59:59"}})
        connect(picker, &platform::ui::DatePicker::Change, this, [this, picker, feld, zeit] {
            if (!EreignisseAktiv)
                return;
            feld->setText(picker->date().toString(QStringLiteral("dd.MM.yyyy")) + QString::fromUtf8(zeit));
            feld->setFocus();
        });
    connect(ui->cmdRefNrlöschen, &CommandButton::Click, this, [this] {
        for (TextBox* t : {ui->txtRefNr, ui->txtRefNrBis, ui->txtDateiname})
            t->setText(QString());
    });
    connect(ui->grdDateien, &platform::ui::Grid::Click, this, [this] { grdDateien_Click(); });
    connect(ui->grdDateien, &platform::ui::Grid::DblClick, this, [this] { grdDateien_DblClick(); });
    connect(ui->cmdDateiÖffnen, &CommandButton::Click, this, [this] {
        if (ui->grdDateien->isVisible())
            grdDateien_DblClick();
    });
    connect(ui->sstDateiInfo, &platform::ui::TabControl::Click, this, [this](int) { sstDateiInfo_Click(); });
    connect(ui->cmdProtokollAktualisieren, &CommandButton::Click, this, [this] {
        ui->sstDateiInfo->setEnabled(false);
        DateiProtokollLaden();
        ui->sstDateiInfo->setEnabled(true);
    });
    connect(ui->lstProtokoll, &platform::ui::ListBox::DblClick, this, [this] {
        QString text;
        for (int i = 0; i < ui->lstProtokoll->ListCount(); ++i) {
            ui->lstProtokoll->setListIndex(i);
            text += ui->lstProtokoll->List(i) + CRLF;
        }
        if (!text.trimmed().isEmpty())
            framework::base::kalVORITesDebug::WertAnzeigen(Variant(text));
    });
    connect(ui->txtDateiVorschau, &TextBox::DblClick, this, [this] {
        if (!ui->txtDateiVorschau->Text().trimmed().isEmpty())
            framework::base::kalVORITesDebug::WertAnzeigen(Variant(ui->txtDateiVorschau->Text()));
    });
    platform::ui::AktionVerbinden(ui->mnuDateinummern, this, [this] { mnuDateinummern_Click(); });
    connect(ui->txtDateiNummern, &TextBox::DblClick, this, [this] { ui->txtDateiNummern->hide(); });
    connect(ui->imgNotizDateiVorhanden, &platform::ui::Image::MouseMove, this, [this](int, int, int, int) {
        imgNotizDatei_MouseMove(true);
    });
    connect(ui->imgNotizDateiNichtVorhanden, &platform::ui::Image::MouseMove, this, [this](int, int, int, int) {
        imgNotizDatei_MouseMove(false);
    });
    connect(ui->lblHinweisDatei, &platform::ui::Label::MouseMove, this, [this](int, int, int, int) {
        ui->frmNotizDatei->hide();
    });
    connect(ui->cmdÜbersichtaktualisieren, &CommandButton::Click, this, [this] { cmdÜbersichtaktualisieren_Click(); });
    connect(ui->scrNachrichten, &platform::ui::ScrollBar::Change, this, [this] { scrNachrichten_Change(); });
    connect(ui->grdNachrichten_0, &platform::ui::Grid::Click, this, [this] {
        ui->lblNachrichtenInfo->setCaption(ui->grdNachrichten_0->TextMatrix(ui->grdNachrichten_0->Row(), 7));
    });
    platform::ui::AktionVerbinden(ui->mnuNachrichtennummern, this, [this] { ui->txtNachrichtenNummern->show(); });
    connect(ui->txtNachrichtenNummern, &TextBox::DblClick, this, [this] { ui->txtNachrichtenNummern->hide(); });
    connect(
        ui->cmdReferenznummernAnzeigen, &CommandButton::Click, this, [this] { cmdReferenznummernAnzeigen_Click(); });
    connect(ui->grdReferenzNummern, &platform::ui::Grid::Click, this, [this] { grdReferenzNummern_Click(); });
    connect(ui->txtRefNrÜbernehmen, &TextBox::Change, this, [this] { txtRefNrÜbernehmen_Change(); });
    connect(ui->cmdRefNrÜbernehmen, &CommandButton::Click, this, [this] { cmdRefNrÜbernehmen_Click(); });
    connect(ui->cmdSendeAufträge, &CommandButton::Click, this, [this] { cmdSendeAufträge_Click(); });
    // The timer runs the same handler as the button, so the send orders can also be reloaded
    // without a user action.
    connect(ui->tmSendeAufträge, &platform::ui::Timer::Tick, this, [this] { cmdSendeAufträge_Click(); });
    connect(ui->cmdVersenden, &CommandButton::Click, this, [this] { cmdVersenden_Click(); });
    connect(ui->cmdAlleDateienVersenden, &CommandButton::Click, this, [this] { cmdAlleDateienVersenden_Click(); });
    connect(
        ui->cmdMehrereDateienVersenden, &CommandButton::Click, this, [this] { cmdMehrereDateienVersenden_Click(); });
    connect(ui->cmdNeueRefNr, &CommandButton::Click, this, [this] { cmdNeueRefNr_Click(); });
    connect(ui->cmdMultiDateiInfo, &CommandButton::Click, this, [this] { cmdMultiDateiInfo_Click(); });
    connect(
        ui->cmdMehrereDateienAbbrechen, &CommandButton::Click, this, [this] { cmdMehrereDateienAbbrechen_Click(); });
    connect(ui->cmdSendeProtokoll, &CommandButton::Click, this, [this] { cmdSendeProtokoll_Click(); });
}

// The file number sits in the second-last grid column and the table name in the last. With the 11
// columns filled by the search, 11 - 2 = 9 is the column that receives the number. A new column
// has to leave these two at the end.
int frmDialog::dateiSpalte() const
{
    return ui->grdDateien->Cols() - 2;
}

// Finds the IK of the selected partner: the data centre or DAV for "phys", the hospital or fund
// group for any other value. The string is empty if a selection is missing, and "phys" also needs
// a selected group. On leaving, EreignisseAktiv is true whatever it was before, so a caller that
// needs events off must switch them off again.
QString frmDialog::PartnerIK(const QString& art)
{
    EreignisseAktiv = false;
    QString ik;
    const bool physisch = art == QLatin1String("phys");
    if (ui->SSTab1->Tab() == 1) {
        const int rz = ui->cmbRZ->ListIndex();
        const int g = ui->cmbKHG->ListIndex();
        if (g >= 0 && rz >= 0 && size_t(rz) < RechenzentrenListe.size()) {
            if (physisch)
                ik = FeldText(RechenzentrenListe[size_t(rz)], 2);
            else if (size_t(rz) < HausgruppenJeRZ.size() && HausgruppenJeRZ[size_t(rz)]
                && size_t(g) < HausgruppenJeRZ[size_t(rz)]->size())
                ik = FeldText((*HausgruppenJeRZ[size_t(rz)])[size_t(g)], 2);
        }
    } else {
        // Selects the first entry when none is chosen, so this lookup can change the screen.
        // Events are off at this point, so davZeigen() is called directly once the DAV is set.
        if (ui->cmbKKG->ListCount() > 0 && ui->cmbKKG->ListIndex() < 0)
            ui->cmbKKG->setListIndex(0);
        if (ui->cmbDAV->ListCount() > 0 && ui->cmbDAV->ListIndex() < 0) {
            ui->cmbDAV->setListIndex(0);
            davZeigen();
        }
        const int d = ui->cmbDAV->ListIndex();
        if (ui->cmbKKG->ListIndex() >= 0 && d >= 0 && size_t(d) < DAVListe.size()) {
            if (physisch)
                ik = FeldText(DAVListe[size_t(d)], 2);
            else if (const Variant* z = kassengruppe())
                ik = FeldText(*z, 2);
        }
    }
    EreignisseAktiv = true;
    return ik;
}

// Runs the file search: checks the input, empties grid and details, gathers the filters into a
// DateiSuche, reads the rows and fills the grid, then opens the first hit through
// grdDateien_Click. Each way out calls ende(), which also refreshes the reference numbers.
void frmDialog::cmdDateienSuchen_Click()
{
    D::Beschäftigt beschäftigt;
    const bool partnerTab = ui->SSTab1->Tab() == 0;
    const std::optional<QDateTime> von = datum(ui->txtDatumVon->Text());
    const std::optional<QDateTime> bis = datum(ui->txtDatumBis->Text());
    const auto ende = [this] {
        ui->grdDateien->setColWidth(4, 30);
        cmdReferenznummernAnzeigen_Click();
    };
    // A search needs both dates or at least one of the three text fields. With only a lower bound
    // and no number or name, the message appears and the old result stays.
    if (!(von && bis) && ui->txtRefNr->Text().isEmpty() && ui->txtRefNrBis->Text().isEmpty()
        && ui->txtDateiname->Text().isEmpty()) {
        Meldung(QStringLiteral("Kein gültiges Datumsformat für Zeitraum angegeben, keine Referenznummer und auch "
                               "keinen ")
            + CRLF + QStringLiteral("Datenamen angegeben. Es ist keine Suche möglich!"));
        EreignisseAktiv = true;
        ende();
        return;
    }
    // 3. The grid and the markers are reset.
    dateienGridFürTreffer();
    // LetzteDateiZeile goes back to -1 so that row 1 of the new result does not pass for the row
    // already shown, which would keep the old messages on screen. The empty DateiZeilen makes the
    // note handler return at once.
    DateiZeilen.clear();
    LetzteDateiZeile = -1;
    for (int i = 0; i < NachrichtenJeSeite && size_t(i) < m_markierungen.size(); ++i)
        for (QWidget* w : {static_cast<QWidget*>(m_markierungen[size_t(i)].richtung),
                 static_cast<QWidget*>(m_markierungen[size_t(i)].status),
                 static_cast<QWidget*>(m_markierungen[size_t(i)].notizVorhanden),
                 static_cast<QWidget*>(m_markierungen[size_t(i)].notizNichtVorhanden)})
            w->hide();
    for (platform::ui::Shape* licht :
        {ui->shpVerarbeitung_0, ui->shpVerarbeitung_1, ui->shpVerarbeitung_2, ui->shpVerarbeitung_3})
        licht->setFillColor(platform::ui::SystemColor::ButtonFace);
    ui->imgNotizDateiNichtVorhanden->show();
    ui->imgNotizDateiVorhanden->hide();
    ui->txtDateiVorschau->setText(QString());
    // 4.–17. The condition.
    DateiSuche s;
    s.inhaus = !partnerTab;
    s.optionDAV = ui->optDateiTyp_0->Value();
    s.senden = ui->mnuSenden->isChecked();
    s.empfangen = ui->mnuEmpfangen->isChecked();
    s.echtdaten = ui->mnuEchtdaten->isChecked();
    s.testdaten = ui->mnuTestdaten->isChecked();
    // The loop runs to the end of the list, so several type numbers can be collected for the
    // selected entry.
    for (const auto& [gv, nr] : partnerTab ? VersandeinheitsTypenPartner : VersandeinheitsTypenInhaus)
        if (gv == Gesetzesvorlagen.value(GesetzesvorlageIndex))
            s.typen << nr;
    // This comes after the reset, so without a selected client the search ends with an emptied
    // result and no message.
    if (ui->cmbMandanten->ListIndex() < 0) {
        EreignisseAktiv = true;
        ende();
        return;
    }
    const QString mandant = ui->cmbMandanten->Text();
    // Only the part before the first "; " is used, so "A; B" filters by "A". The entry for all
    // clients, or one without the separator, sets no filter.
    if (mandant != QLatin1String("<alle Mandanten>") && mandant.contains(QLatin1String("; ")))
        s.mandant = mandant.section(QStringLiteral("; "), 0, 0);
    s.physisch = PartnerIK(QStringLiteral("phys"));
    s.logisch = PartnerIK(QStringLiteral("log"));
    // Position 0 of this list, as of cmbVorsystem below, sets no filter; restrictions start at 1.
    if (!partnerTab && ui->cmbKKGIntern->ListIndex() >= 1)
        s.kasseIntern = ui->cmbKKGIntern->Text().left(9);
    if (!MandantIK.isEmpty() && !Krankenkasse)
        s.mandantBedingung = MandantBedingung;
    s.refNr = ui->txtRefNr->Text();
    s.refNrBis = ui->txtRefNrBis->Text();
    s.dateiname = ui->txtDateiname->Text();
    // The period counts only as a pair. A single valid date is dropped when a number or name made
    // the search possible.
    if (von && bis) {
        s.von = von;
        s.bis = bis;
    }
    s.nichtVersendete = ui->mnuNichtVersendete->isChecked();
    s.gelöschte = ui->mnuGelöschteDateien->isChecked();
    s.sortierungReferenzNummer = ui->mnuSortierungReferenzNummer->isChecked();
    if (ui->cmbVorsystem->ListIndex() >= 1)
        s.vorsystem = ui->cmbVorsystem->ItemData(ui->cmbVorsystem->ListIndex());
    s.vorsysteme = Vorsysteme;
    const DateiSuchBedingung b = DateiSuchBedingungBauen(s);
    if (!b.fehler.isEmpty()) {
        Meldung(b.fehler, Knöpfe::Ausrufezeichen);
        EreignisseAktiv = true;
        ende();
        return;
    }
    // 18.–19.
    const QString klasse = partnerTab ? QStringLiteral("DateiKomPartner") : QStringLiteral("DateiInhausPartner");
    const QString beginn = partnerTab ? QStringLiteral("ÜbertragungBeginn") : QStringLiteral("EinspielungBeginn");
    // The order of this list fixes the field numbers used to fill the grid: 1 is Nummer, 2
    // Richtung, 5 the begin, 10 Hinweistext. Add new fields at the end or renumber the calls
    // below.
    const QStringList felder {QStringLiteral("Nummer"),
        QStringLiteral("Richtung"),
        QStringLiteral("Name"),
        QStringLiteral("Verzeichnis"),
        beginn,
        QStringLiteral("Bereitstellung"),
        QStringLiteral("StatusVerarbeitung"),
        QStringLiteral("Testdaten"),
        QStringLiteral("DateiReferenzNr"),
        QStringLiteral("Hinweistext")};
    Zeilen zeilen = ZeilenLesen(klasse, felder, b.mitZeitraum);
    // The question is asked only when nothing was found; Yes repeats the read with the condition
    // built without the period.
    if (zeilen.empty()
        && Meldung(QStringLiteral("Im ausgewählten Zeitfenster wurden keine Daten gefunden!") + CRLF + CRLF
                   + QStringLiteral("Soll eine erneute Suche ohne Datumseinschränkung erfolgen?"),
               Knöpfe::JaNein | Knöpfe::Frage)
            == framework::dialog::Antwort::Ja)
        zeilen = ZeilenLesen(klasse, felder, b.ohneZeitraum);
    // 20. The rows.
    if (!zeilen.empty()) {
        ui->cmdVersenden->show();
        ui->cmdDateiÖffnen->show();
        ui->grdDateien->setRows(int(zeilen.size()) + 1);
        // Holds the number of each file's note, indexed by grid row. The extra entry stands for
        // the heading row: 3 hits give size 4, with entries 1 to 3 in use. A value of 0 means no
        // note.
        DateiZeilen = QVector<qint32>(int(zeilen.size()) + 1, 0);
        for (size_t i = 0; i < zeilen.size(); ++i) {
            const Variant& z = zeilen[i];
            const int r = int(i) + 1;
            const bool senden = FeldText(z, 2) == QLatin1String("S");
            // A received partner file or a sent in-house file shows when its processing began.
            const bool verarbeitung = partnerTab ? !senden : senden;
            const auto zelle
                = [&](int spalte, const QString& text) { D::GridZelleSetzen(ui->grdDateien, spalte, r, text); };
            zelle(0, QString::number(r));
            zelle(1, FeldText(z, 9));
            zelle(2, senden ? QStringLiteral("Senden") : QStringLiteral("Empfangen"));
            zelle(3, FeldText(z, 3));
            zelle(4, FeldText(z, 4));
            // With verarbeitung, column 5 gets the begin and column 6 the Bereitstellung; without
            // it, column 5 gets the Bereitstellung and column 6 stays blank. On the partner tab a
            // received file follows the first pattern, a sent one the second.
            zelle(5, verarbeitung ? FeldText(z, 5) : FeldText(z, 6));
            zelle(6, verarbeitung ? FeldText(z, 6) : QString());
            zelle(7, FeldText(z, 7));
            // Only a boolean that is true counts as test; a missing value or one of another type
            // is shown as live.
            zelle(
                8, Feld(z, 8).isBoolean() && Feld(z, 8).asBoolean() ? QStringLiteral("Test") : QStringLiteral("Echt"));
            zelle(9, FeldText(z, 1));
            zelle(10, partnerTab ? PartnerTabelle : QStringLiteral("DateiInhausPartner"));
            DateiZeilen[r] = FeldZahl(z, 10);
        }
        ui->grdDateien->setRow(1);
        grdDateien_Click();
        EreignisseAktiv = true;
    }
    ende();
}

// Shows the selected file: preview text, lights, note icon and, depending on the open tab, its log
// or messages. The grid is disabled during the reads to keep further clicks out, so each way out
// has to enable it again. NachrichtenAktuell is cleared first, because the messages on screen may
// belong to another file.
void frmDialog::grdDateien_Click()
{
    NachrichtenAktuell = false;
    D::Beschäftigt beschäftigt;
    platform::ui::Grid* g = ui->grdDateien;
    g->setEnabled(false);
    const int spalte = g->Col();
    const int zeile = g->Row();
    const auto wiederherstellen = [&] {
        g->setRow(zeile);
        g->setCol(spalte);
    };
    // A row without a reference number in column 1 loads nothing, and LetzteDateiZeile keeps its
    // value.
    if (g->TextMatrix(zeile, 1).isEmpty()) {
        g->setCol(spalte);
        g->setEnabled(true);
        return;
    }
    const bool partner = g->TextMatrix(zeile, g->Cols() - 1) == PartnerTabelle;
    const qint32 nummer = g->TextMatrix(zeile, dateiSpalte()).toInt();
    QStringList felder {QStringLiteral("Nummer"),
        QStringLiteral("Richtung"),
        QStringLiteral("Name"),
        QStringLiteral("Verzeichnis"),
        QStringLiteral("Bereitstellung"),
        QStringLiteral("StatusVerarbeitung"),
        QStringLiteral("Testdaten"),
        QStringLiteral("AnzahlNachrichten"),
        QStringLiteral("AnzahlNachrichtenOk"),
        QStringLiteral("AnzahlNachrichtenFehler"),
        QStringLiteral("AnzahlZeilenDefekt"),
        QStringLiteral("DateiReferenzNr"),
        QStringLiteral("EinspielungBeginn"),
        QStringLiteral("EinspielungEnde"),
        QStringLiteral("PrüfungBeginn"),
        QStringLiteral("PrüfungEnde")};
    // The transfer times are requested for partner files only. The list may vary in length because
    // f() below finds fields by name.
    if (partner)
        felder << QStringLiteral("ÜbertragungBeginn") << QStringLiteral("ÜbertragungEnde");
    felder << QStringLiteral("EigentümerIK") << QStringLiteral("AbsenderIK") << QStringLiteral("EmpfängerIK")
           << QStringLiteral("PhysikalischerEmpfängerIK") << QStringLiteral("Versandeinheitstyp");
    const Variant satz = FelderLesen(partner ? QStringLiteral("DateiKomPartner") : QStringLiteral("DateiInhausPartner"),
        felder,
        QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer));
    if (FeldAnzahl(satz) > 0) {
        // Turns a name into the 1-based field number: "Richtung" has index 1 in the list and is
        // therefore field 2. The name must be spelt as in felder.
        const auto f = [&](const char* name) { return Feld(satz, int(felder.indexOf(QString::fromUtf8(name))) + 1); };
        QString t;
        const auto zeileText
            = [&](const char* titel, const Variant& wert) { t += QString::fromUtf8(titel) + wertText(wert) + CRLF; };
        zeileText("Nummer : ", f("Nummer"));
        zeileText("Richtung : ", f("Richtung"));
        zeileText("Dateiname : ", f("Name"));
        zeileText("Verzeichnis : ", f("Verzeichnis"));
        zeileText("Bereitstellung : ", f("Bereitstellung"));
        zeileText("DateiReferenzNr : ", f("DateiReferenzNr"));
        if (ui->SSTab1->Tab() == 0) {
            // Both values must be dates before the difference is taken. A begin of 10:05:00 with
            // an end of 10:04:30 gives -30 seconds, so they are swapped.
            Variant beginn = f("ÜbertragungBeginn");
            Variant ende = f("ÜbertragungEnde");
            // An end before the begin is shown the right way round.
            if (K::IstDatum(beginn) && K::IstDatum(ende)
                && platform::automation::toDouble(K::DatumDifferenz(QStringLiteral("s"), beginn, ende)) < 0)
                std::swap(beginn, ende);
            zeileText("Übertragung Beginn : ", beginn);
            zeileText("Übertragung Ende : ", ende);
        }
        zeileText("logischer Absender : ", f("EigentümerIK"));
        zeileText("physikalischer Absender : ", f("AbsenderIK"));
        zeileText("logischer Empfänger : ", f("EmpfängerIK"));
        zeileText("physikalischer Empfänger : ", f("PhysikalischerEmpfängerIK"));
        zeileText("Status : ", f("StatusVerarbeitung"));
        zeileText("Testdaten : ", f("Testdaten"));
        zeileText("Anzahl Nachrichten : ", f("AnzahlNachrichten"));
        zeileText("Nachrichten ok : ", f("AnzahlNachrichtenOk"));
        zeileText("Nachrichten fehlerhaft : ", f("AnzahlNachrichtenFehler"));
        zeileText("Nachrichten defekt : ", f("AnzahlZeilenDefekt"));
        zeileText("Einspielung Beginn : ", f("EinspielungBeginn"));
        zeileText("Einspielung Ende : ", f("EinspielungEnde"));
        zeileText("Prüfung Beginn : ", f("PrüfungBeginn"));
        zeileText("Prüfung Ende : ", f("PrüfungEnde"));
        ui->txtDateiVorschau->setText(t);
        // Builds a list with a single file for the lights. Both levels start with an empty
        // element, so the file stands at index 1, the number passed along, and its type and number
        // at 1 and 2.
        const Variant einheiten(platform::automation::SafeArray::of({Variant(),
            Variant(platform::automation::SafeArray::of({Variant(), f("Versandeinheitstyp"), f("Nummer")}))}));
        framework::messagelist::kalVORITesDialogNachrichten::VerarbeitungsAmpel(
            einheiten, 1, ui->shpVerarbeitung_0, ui->shpVerarbeitung_1, ui->shpVerarbeitung_2, ui->shpVerarbeitung_3);
        if (ui->sstDateiInfo->Tab() == 2)
            DateiProtokollLaden();
        wiederherstellen();
    }
    // Messages are read again only when another row is selected. LetzteDateiZeile must be set
    // after this test, or no change of row would ever be noticed.
    if (ui->sstDateiInfo->Tab() == 1 && zeile != LetzteDateiZeile)
        cmdÜbersichtaktualisieren_Click();
    LetzteDateiZeile = zeile;
    // DateiZeilen can be shorter than the grid, for example empty, so the row is checked before it
    // is used as an index.
    if (zeile < DateiZeilen.size()) {
        ui->imgNotizDateiVorhanden->setVisible(DateiZeilen[zeile] > 0);
        ui->imgNotizDateiNichtVorhanden->setVisible(DateiZeilen[zeile] <= 0);
    }
    g->setEnabled(true);
    wiederherstellen();
}

// Opens the selected file in its own dialog and passes the number as an argument such as
// "-N:4711". A row without a number opens nothing.
void frmDialog::grdDateien_DblClick()
{
    if (!EreignisseAktiv)
        return;
    D::Beschäftigt beschäftigt;
    platform::ui::Grid* g = ui->grdDateien;
    const bool partner = g->TextMatrix(g->Row(), g->Cols() - 1).compare(PartnerTabelle, Qt::CaseInsensitive) == 0;
    // Equal flags choose DateiKH: a partner file while Krankenkasse is true, or an in-house file
    // while it is false. The two mixed cases choose DateiKK.
    const QString schlüssel = partner == Krankenkasse ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK");
    const QString nummer = g->TextMatrix(g->Row(), dateiSpalte());
    if (!nummer.isEmpty())
        D::DialogAufrufen(schlüssel, 0, QStringLiteral("-N:") + nummer);
}

// Loads what the chosen detail tab shows. The controls are all shown first and then hidden per
// case, so the result does not depend on the tab open before. The tab control is disabled during
// loading so that the tab cannot be changed halfway.
void frmDialog::sstDateiInfo_Click()
{
    if (!EreignisseAktiv)
        return;
    ui->txtDateiVorschau->show();
    ui->lstProtokoll->show();
    ui->cmdProtokollAktualisieren->show();
    switch (ui->sstDateiInfo->Tab()) {
    case 0:
        ui->lstProtokoll->hide();
        ui->cmdProtokollAktualisieren->hide();
        break;
    case 1: {
        ui->lstProtokoll->hide();
        ui->cmdProtokollAktualisieren->hide();
        ui->grdDateien->setCol(1);
        // Messages are loaded only if the reference number is a whole number; an empty cell or
        // other text ends the case here.
        const QString zelle = ui->grdDateien->TextMatrix(ui->grdDateien->Row(), 1);
        if (zelle.isEmpty() || !IstGanzeZahl(zelle))
            break;
        ui->sstDateiInfo->setEnabled(false);
        DateiNachrichtenLaden();
        ui->sstDateiInfo->setEnabled(true);
        break;
    }
    case 2:
        ui->sstDateiInfo->setEnabled(false);
        DateiProtokollLaden();
        ui->sstDateiInfo->setEnabled(true);
        break;
    }
}

// Fills the log of the selected file and selects its last line. The list is cleared before the
// number is checked, so a row without a file leaves it empty instead of showing the previous log.
void frmDialog::DateiProtokollLaden()
{
    ui->lstProtokoll->Clear();
    platform::ui::Grid* g = ui->grdDateien;
    const QString nummer = g->TextMatrix(g->Row(), dateiSpalte());
    if (nummer.isEmpty())
        return;
    // Partner and in-house files are read from different classes, so a number alone does not
    // identify a file; the object type 8 or 7 completes the condition.
    const qint32 typ = g->TextMatrix(g->Row(), g->Cols() - 1) == PartnerTabelle ? 8 : 7;
    for (const Variant& z : ZeilenLesen(QStringLiteral("Protokoll"),
             {QStringLiteral("Zeitpunkt"), QStringLiteral("Meldung")},
             QStringLiteral("WHERE ObjektTyp = ") + D::SQLZahl(typ) + QStringLiteral(" AND ObjektNr = ")
                 + D::SQLZahl(nummer.toInt())))
        ui->lstProtokoll->AddItem(FeldText(z, 1) + QStringLiteral("   ") + FeldText(z, 2));
    if (ui->lstProtokoll->ListCount() > 0)
        ui->lstProtokoll->setListIndex(ui->lstProtokoll->ListCount() - 1);
}

// Puts the file numbers of the grid into one text, such as "(12, 15, 18)"; with no files it is
// "()". Row 0 is the heading and is left out, and the selection is set again at the end.
void frmDialog::mnuDateinummern_Click()
{
    platform::ui::Grid* g = ui->grdDateien;
    const int spalte = g->Col();
    const int zeile = g->Row();
    QStringList nummern;
    for (int r = 1; r < g->Rows(); ++r)
        if (!g->TextMatrix(r, dateiSpalte()).isEmpty())
            nummern << g->TextMatrix(r, dateiSpalte());
    ui->txtDateiNummern->setText(QStringLiteral("(") + nummern.join(QStringLiteral(", ")) + QStringLiteral(")"));
    ui->txtDateiNummern->show();
    ui->txtDateiNummern->raise();
    g->setRow(zeile);
    g->setCol(spalte);
}

// Shows the note of the selected file while the mouse is over one of the icons. It runs on each
// mouse move, so added work here is repeated often. If there is no text, the caption is emptied
// and the frame hidden.
void frmDialog::imgNotizDatei_MouseMove(bool vorhanden)
{
    if (DateiZeilen.isEmpty())
        return;
    const int zeile = ui->grdDateien->Row();
    // A row outside DateiZeilen counts as note number 0, which skips the read and leads to the
    // hidden frame.
    const qint32 notiz = zeile < DateiZeilen.size() ? DateiZeilen[zeile] : 0;
    QString text;
    if (notiz > 0 && DateiZeilen.size() >= ui->grdDateien->Rows()) {
        const Variant zeilen = D::LangtextLesen(Variant(notiz));
        QStringList t;
        for (int i = 1; i <= FeldAnzahl(zeilen); ++i)
            t << FeldText(zeilen, i);
        text = t.join(CRLF);
    }
    if (text.trimmed().isEmpty()) {
        ui->lblHinweisDatei->setCaption(QString());
        ui->frmNotizDatei->hide();
        return;
    }
    ui->lblHinweisDatei->setCaption(text);
    if (vorhanden)
        ui->frmNotizDatei->setCaption(QStringLiteral("Notiz zu Datei ") + QString::number(zeile));
    ui->frmNotizDatei->show();
    ui->frmNotizDatei->raise();
}
