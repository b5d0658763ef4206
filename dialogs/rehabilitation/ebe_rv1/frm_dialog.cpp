// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge report's own members: its form set-up, the lock with the proposals, the
// treatment forms by version, the case data, the segment layout through its rows, the epicrisis
// in two elements and the note on the discharge document.
#include "dialogs/rehabilitation/ebe_rv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"

#include <QDate>

namespace ebe
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace I = rehax::intern;

namespace
{

// Serves twice: as text in the captions and notes, and as the value that element 6 of a DOK
// segment must equal exactly for the report attachment to count as present.
const QString Bericht = QStringLiteral("EBericht G0810 (KTS)");
/// The epicrisis goes into element 16 up to this length, the rest into element 23.
constexpr int EpikriseTeil = 1050;
/// Light yellow of a missing report attachment.
constexpr platform::ui::OleColor Hellgelb = 0x00C0FFFF;

// The report page's frame widths in pixels: locked, and widened for the proposals.
constexpr int BerichtGesperrt = 463;
constexpr int BerichtOffen = 637;
// Frame and column share the page width: 463 + 7 + 513 = 983 when locked, 637 + 7 + 337 = 981 when
// open. A change to one width needs its partner changed too.
constexpr int ZeitraumGesperrt = 513;
constexpr int ZeitraumOffen = 337;
constexpr int Abstand = 7;

// A date of 0 counts as not set, since a case without a discharge date can carry it as a date
// variant; a check of the type alone would show 30 December 1899.
bool datumGesetzt(const Variant& v)
{
    return v.isDate() && v.asDate() != 0;
}

QString anzeige(const QDate& d)
{
    return D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy"), d.toString(QStringLiteral("dd.MM.yyyy")));
}

// Clears first, so a repeated call adds no duplicates. Index 0 is always "no selection" and the
// one real entry has index 1, which ObjektInitialisieren relies on when it resets the boxes.
void festeEinträge(platform::ui::ComboBox* c, const QString& eintrag)
{
    c->Clear();
    c->AddItem(QStringLiteral("<keine Auswahl>"));
    c->AddItem(eintrag);
    c->setListIndex(0);
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("EBE_RV1"), QStringLiteral("EBE_RV"), rehax::EBEZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    ui->sstBenutzer->setTab(0);
    ui->lblEBE_4->setCaption(QStringLiteral("Weitere Diagnosen\r\n") + Bericht);
    ui->frmEDK->setCaption(QStringLiteral("Entlassdokument -- Blatt 2 -- ") + Bericht + QStringLiteral(" -- EDK"));
    festeEinträge(ui->cmbAuswahl_33, QStringLiteral("J; Ja"));
    festeEinträge(ui->cmbAuswahl_34, QStringLiteral("F; Fett"));
    rehaEinrichten();
    connect(ui->cmdBericht_0, &platform::ui::CommandButton::Click, this, [this] { cmdBericht_Click(0); });
    connect(ui->cmdBericht_1, &platform::ui::CommandButton::Click, this, [this] { cmdBericht_Click(1); });
    // The page is taken from the control, not from the signal's argument. Opening page 1 refreshes
    // both proposals; as the clinic's data are kept per IK, switching back and forth causes no new
    // reads.
    connect(ui->sstBenutzer, &platform::ui::TabControl::Click, this, [this](int) {
        if (ui->sstBenutzer->Tab() == 1) {
            KlinikAnschriftVorschlagen();
            RehaAbteilungVorschlagen();
        }
    });
}

frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtEBE"),
                       QStringLiteral("txtBZE"),
                       QStringLiteral("txtDIA"),
                       QStringLiteral("txtEMP"),
                       QStringLiteral("txtUNS"),
                       QStringLiteral("txtSML"),
                       QStringLiteral("txtLEI"),
                       QStringLiteral("txtMAS"),
                       QStringLiteral("txtEDK")},
        true);
    ui->cmbAuswahl_33->setListIndex(0);
    ui->cmbAuswahl_34->setListIndex(0);
    ui->sstBenutzer->setTab(0);
    formularBereit();
    neueNachrichtVorbelegen();
}

void frmDialog::FormularSperren(bool gesperrt)
{
    RehaDialogForm::FormularSperren(gesperrt);
    // A locked form's fixed choices cannot be opened.
    ui->cmbAuswahl_33->setEnabled(!gesperrt);
    ui->cmbAuswahl_34->setEnabled(!gesperrt);
    for (QWidget* w :
        std::initializer_list<QWidget*> {ui->cmdBericht_0, ui->cmdBericht_1, ui->rtbBericht, ui->txtBericht})
        w->setVisible(!gesperrt);
    // The resize has to come before the column's left edge is worked out, because that edge
    // follows from the frame's new width. With the frame at x = 10 the column starts at 10 + 463 +
    // 7 = 480 when locked and at 10 + 637 + 7 = 654 when open.
    ui->frmEBE->resize(gesperrt ? BerichtGesperrt : BerichtOffen, ui->frmEBE->height());
    const int links = ui->frmEBE->x() + ui->frmEBE->width() + Abstand;
    const int breite = gesperrt ? ZeitraumGesperrt : ZeitraumOffen;
    for (QWidget* f : std::initializer_list<QWidget*> {ui->frmBZE, ui->frmUNS, ui->frmEMP})
        f->setGeometry(links, f->y(), breite, f->height());
}

void frmDialog::FelderNachVersion()
{
    RehaDialogForm::FelderNachVersion();
    // The treatment forms have their own key table from version 8; the chosen key stays.
    D::ComboSchlüsselÜbertragen(ui->cmbAuswahl_8, ui->txtBZE_3);
    // The key is held here while the list is refilled from the other table, and selected again
    // afterwards. A key the new table lacks is not dropped: "X9" then shows as "X9; <nicht im
    // Schlüsselverzeichnis enthalten>".
    const QString schlüssel = ui->txtBZE_3->Text();
    D::SchlüsselListenFüllen({{modul.Version > 7 ? QStringLiteral("3014_XML_BEHANDLUNGSFORMEN_V8")
                                                 : QStringLiteral("3014_XML_BEHANDLUNGSFORMEN"),
        {ui->cmbAuswahl_8}}});
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_8, schlüssel);
}

void frmDialog::KlinikAnschriftVorschlagen()
{
    const QString ik = ui->txtKOP_3->Text();
    // On a fresh form the remembered IK is a null string, which Qt treats as equal to an empty
    // one, so a form without a clinic reads nothing.
    if (ik == m_anschriftIK)
        return;
    // Remembered before the read, so a failed read is reported once and not repeated each time the
    // page is opened; only a different IK triggers the next attempt.
    m_anschriftIK = ik;
    // Emptied before the read, so that no failure or missing row can leave the previous clinic's
    // address standing as the proposal.
    ui->rtbBericht->setText(QString());
    Variant z;
    try {
        z = I::felderLesen("Krankenhaus",
            {QStringLiteral("Name"), QStringLiteral("Straße"), QStringLiteral("PLZ"), QStringLiteral("Ort")},
            QStringLiteral("WHERE IK = ") + D::SQLText(ik));
        // Reached only when the read did not throw; failed attempts are not counted.
        ++AnschriftGelesen;
    } catch (const platform::automation::AutomationError& fehler) {
        // An unreadable clinic leaves the proposal empty.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Anschrift der Klinik lesen"));
        return;
    }
    // The four columns are elements 1 to 4, so a shorter result leaves the box empty.
    if (!z.isArray() || z.asArray().upperBound() < 4)
        return;
    const auto feld = [&z](int i) { return I::element(z, i).trimmed(); };
    // Gives three lines such as "Rehaklinik Musterstadt", "Am Kurpark 1", "12345 Musterstadt". The
    // outer trim removes the stray blank when postcode or town is empty.
    ui->rtbBericht->setText(feld(1) + QStringLiteral("\r\n") + feld(2) + QStringLiteral("\r\n")
        + (feld(3) + QLatin1Char(' ') + feld(4)).trimmed());
}

void frmDialog::RehaAbteilungVorschlagen()
{
    const QString ik = ui->txtKOP_3->Text();
    // Only the setting is kept per IK, an empty one included. The fallback to the header's key is
    // evaluated on every call, so a later choice in that box still reaches the proposal.
    if (ik != m_abteilungIK) {
        m_abteilungIK = ik;
        m_abteilung
            = I::alsText(D::EinstellungHolen(QStringLiteral("3014XML_REHA_ABTEILUNG"), Variant(ik), Variant(0)));
    }
    ui->txtBericht->setText(m_abteilung.isEmpty() ? D::ComboSchlüsselLesen(ui->cmbAuswahl_0) : m_abteilung);
}

void frmDialog::cmdBericht_Click(int index)
{
    // The target's content is replaced, not extended; an empty proposal empties the field.
    if (index == 0)
        I::textSetzen(ui->rtbText_1, ui->rtbBericht->Text());
    else if (index == 1)
        ui->txtEBE_1->setText(ui->txtBericht->Text());
}

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    // Gives an empty variant for elements beyond the array's end, so shorter case data leave
    // fields unset instead of failing.
    auto wert = [&werte](int i) {
        return werte.isArray() && i <= werte.asArray().upperBound() ? werte.asArray().at(i) : Variant();
    };
    modul.FalldatenKOPEintragen(werte);
    // Admission date: 5 March 2024 puts "2024" into the year field, the long form into the display
    // and the full date into the date box.
    if (const Variant aufnahme = wert(21); datumGesetzt(aufnahme)) {
        const QDate tag = platform::automation::fromOADate(aufnahme.asDate()).date();
        ui->txtADM_2->setText(QString::number(tag.year()));
        ui->txtAnzeigeDatum_2->setText(anzeige(tag));
        ui->dtpDatumsBox_2->setValue(aufnahme);
    }
    if (const Variant entlassung = wert(24); datumGesetzt(entlassung))
        ui->txtAnzeigeDatum_3->setText(anzeige(platform::automation::fromOADate(entlassung.asDate()).date()));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_7, I::alsText(wert(22)));
    falldatenDiagnoseEintragen(werte);
    ui->txtUNS_5->setText(QStringLiteral("04"));
    // Each proposal must be filled before its "<-" step copies it. Both look the clinic up by the
    // IK in txtKOP_3, which therefore has to be set by this point.
    KlinikAnschriftVorschlagen();
    cmdBericht_Click(0);
    RehaAbteilungVorschlagen();
    cmdBericht_Click(1);
}

// The order of the appends is the order of the segments in the message. SML, LEI and the document
// lines are left out when empty, while UNS is always written.
Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen(Variant());
    s.append(segmentNachZeilen(QStringLiteral("ADM")));
    s.append(segmentNachZeilen(QStringLiteral("EBE")));
    s.append(modul.VRSSegmentAuslesen());
    s.append(segmentNachZeilen(QStringLiteral("BZE")));
    gridAnhängen(s, QStringLiteral("DIA"));
    gridAnhängen(s, QStringLiteral("EMP"));
    s.append(segmentNachZeilen(QStringLiteral("UNS")));
    const rehax::SegmentZeilen& sml = *zeilen.segment(QStringLiteral("SML"));
    felder.schlüsselÜbertragen(sml);
    if (!felder.feldLeer(QStringLiteral("txtSML"))) {
        Variant e = segmentNachZeilen(QStringLiteral("SML"));
        const QString epikrise = ui->txtSML_14->Text();
        // An epicrisis of 1200 characters gives 1050 in element 16 and 150 in element 23; up to
        // 1050 characters, element 23 is empty. Nothing is inserted at the cut, so joining both
        // parts on reading restores the text.
        e.array().set(16, Variant(epikrise.left(EpikriseTeil)));
        e.array().set(23, Variant(epikrise.mid(EpikriseTeil)));
        s.append(e);
    }
    if (!felder.feldLeer(QStringLiteral("txtLEI")))
        s.append(segmentNachZeilen(QStringLiteral("LEI")));
    gridAnhängen(s, QStringLiteral("MAS"));
    // A single empty document line is no line.
    const platform::ui::Grid* edk = ui->grdEDK;
    // Looks at row 1, the first below a single header row. Only a lone row with its first three
    // columns empty is skipped; as soon as there are two rows, the grid is written.
    const bool ohneZeilen = edk->Rows() - edk->FixedRows() == 1 && edk->TextMatrix(1, 1).isEmpty()
        && edk->TextMatrix(1, 2).isEmpty() && edk->TextMatrix(1, 3).isEmpty();
    if (!ohneZeilen)
        gridAnhängen(s, QStringLiteral("EDK"));
    return segmenteAbschließen(s);
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    if (sSegm == QLatin1String("EDK"))
        return Variant(SafeArray::of({Variant::null()}));
    Variant liste = RehaDialogForm::SteuerElementeSegment(sSegm);
    // The bound is checked first because only an existing element can be replaced.
    if (sSegm == QLatin1String("MAS") && liste.isArray() && liste.asArray().upperBound() >= 2)
        liste.array().set(2, framework::message::Steuerelement(ui->txtMAS_0));
    return liste;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // Hidden before filling, so the note on a long epicrisis does not carry over from the message
    // shown before.
    ui->lblSML_20->setVisible(false);
    std::map<QString, int> zeilenZähler;
    bool mitZeilen = false;
    bool mitBericht = false;
    // The report reads no segment groups.
    segmenteFüllen(mvSegmente, nullptr, [&](const QString& tag, const Variant& e) {
        // Checked ahead of modulSegmentFüllen, which may take the segment and end the handler. One
        // matching attachment is enough, whatever other documents follow.
        if (tag == QLatin1String("DOK"))
            mitBericht = mitBericht || I::element(e, 6) == Bericht;
        if (modulSegmentFüllen(tag, e, true))
            return;
        if (const rehax::GridZeilen* g = zeilen.grid(tag)) {
            // Rows are counted per grid from 1: the second DIA segment goes to row 2 even if other
            // segments stand between.
            felder.füllen(*g, e, ++zeilenZähler[g->tag]);
            mitZeilen = mitZeilen || tag == QLatin1String("EDK");
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
            if (tag == QLatin1String("SML"))
                I::textSetzen(ui->rtbText_3, I::element(e, 16) + I::element(e, 23));
        }
    });
    // The long texts read into their hidden fields show in their rich-text boxes.
    I::textSetzen(ui->rtbText_1, ui->txtEBE_0->Text());
    I::textSetzen(ui->rtbText_2, ui->txtEBE_6->Text());
    I::textSetzen(ui->rtbText_4, ui->txtLEI_1->Text());
    // Runs after all segments are in, since it needs both flags complete and the clinic's IK in
    // txtKOP_3.
    EntlassdokumentBeschriften(mitZeilen, mitBericht);
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    versionAusNachricht();
}

void frmDialog::EntlassdokumentBeschriften(bool mitZeilen, bool mitBericht)
{
    QString seite = QStringLiteral("Entlassdokument");
    QString hinweis;
    platform::ui::OleColor farbe = platform::ui::SystemColor::ButtonFace;
    // Without document lines the page keeps its plain caption and an empty note, even if the
    // attachment is there.
    if (mitZeilen && mitBericht) {
        seite += QLatin1Char('*');
        hinweis = QStringLiteral("*) Anhang '") + Bericht + QStringLiteral("' vorhanden");
    } else if (mitZeilen) {
        const Variant klinik(ui->txtKOP_3->Text());
        if (I::einstellungWahr(QStringLiteral("3014XML_KEIN_EBERICHT_PDF"), klinik, Variant(0))) {
            hinweis = QStringLiteral("Einstellung '3014XML_KEIN_EBERICHT_PDF' aktiv");
        } else {
            seite += QStringLiteral("**");
            // This setting changes only the last word of the note; asterisks and yellow appear
            // either way.
            const bool mehrere = I::einstellungWahr(
                QStringLiteral("3014XML_EBERICHT_MIT_MEHREREN_DOKUMENTEN"), klinik, Variant(N::Kopf.Vorsystem));
            hinweis = QStringLiteral("**) Anhang '") + Bericht
                + QStringLiteral("' nicht vorhanden -- Einstellung '3014XML_EBERICHT_MIT_MEHREREN_DOKUMENTEN' ")
                + (mehrere ? QStringLiteral("aktiv") : QStringLiteral("inaktiv"));
            farbe = Hellgelb;
        }
    }
    ui->sstBenutzer->setTabCaption(4, seite);
    ui->lblEDKInfo->setCaption(hinweis + QStringLiteral("  "));
    // Set on every call, so the yellow of an earlier message gives way to the normal button
    // colour.
    ui->lblEDKInfo->setBackColor(farbe);
}

} // namespace ebe
