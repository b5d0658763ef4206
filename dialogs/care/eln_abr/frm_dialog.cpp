// SPDX-License-Identifier: GPL-3.0-or-later
// The main form's contract with the dialog framework, its menus, toolbar and save button.
#include "dialogs/care/eln_abr/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/frm_pdf_viewer.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/dokumentation.h"
#include "framework/message/nachrichten_form_handler.h"
#include "framework/messagelist/nachricht_loeschen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/key_codes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>

namespace eln
{

using framework::message::FeldEintrag;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace Doku = framework::message::DokumentationDialogNachricht;
namespace H = framework::message::frmDialogNachricht;
namespace A = framework::dialog::Antwort;
namespace K = framework::dialog::Knöpfe;

namespace
{

/// The field map of the header and the billing data; the attachments, the document
/// identifiers and the error rows have code of their own.
QList<FeldEintrag> feldkarte()
{
    auto zeile = [](const char* name, int index, const char* segment, const char* tag, int element) {
        FeldEintrag e;
        e.steuerelement = QString::fromUtf8(name);
        e.index = index;
        e.segment = QString::fromUtf8(segment);
        e.tag = QString::fromUtf8(tag);
        e.element = element;
        // The header and the billing segment are written whether or not a field is filled.
        e.pflicht = true;
        return e;
    };
    QList<FeldEintrag> karte {zeile("txtHDR", 0, "elnHDR", "HDR", 2),
        zeile("txtHDR", 1, "elnHDR", "HDR", 3),
        zeile("txtHDR", 2, "elnHDR", "HDR", 4),
        zeile("txtDatum", 0, "elnHDR", "HDR", 5),
        zeile("txtHDR", 3, "elnHDR", "HDR", 6),
        zeile("txtHDR", 4, "elnHDR", "HDR", 7),
        zeile("txtABR", 0, "elnABR", "ABR", 2)};
    const QStringList bezeichnungen {QStringLiteral("KIM-Mailadresse"),
        QStringLiteral("IK Absender"),
        QStringLiteral("IK Empfänger"),
        QStringLiteral("Erstellungsdatum"),
        QStringLiteral("Erstellungsuhrzeit"),
        QStringLiteral("Datei-ID"),
        QStringLiteral("Abrechnungsdaten")};
    for (int i = 0; i < karte.size(); ++i) {
        karte[i].bezeichnung = bezeichnungen[i];
        karte[i].registerSeite = i < 6 ? 0 : 1;
    }
    return karte;
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
    , karte(this, feldkarte())
    , markiert(SafeArray::of({Variant::null()}))
{
    ui->setupUi(this);
    framework::message::NachrichtenModulSetzen(&modul);
    verbinden();
    nachrichtenlisteVerbinden();
}

frmDialog::~frmDialog()
{
    framework::message::NachrichtenModulSetzen(nullptr);
}

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdSuchen, &CommandButton::Click, this, [] { V::SucheAusführen(); });
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [] { V::SucheZurücksetzen(); });
    connect(ui->cmdSelektieren, &CommandButton::Click, this, [] { V::VorgabeBearbeiten(); });
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    connect(ui->cmdNeu, &CommandButton::Click, this, [this] { speichernKnopf(); });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
        werkzeugKnopf(knopf->Key());
    });

    connect(ui->mnuObjektAnzeigen, &QAction::triggered, this, [] { V::ModusAnzeigenSetzen(); });
    connect(ui->mnuObjektÄndern, &QAction::triggered, this, [] {
        if (N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
            V::ModusÄndernSetzen();
    });
    connect(ui->mnuObjektLöschen, &QAction::triggered, this, [] { V::ModusLöschenSetzen(); });
    connect(ui->mnuObjektDrucken, &QAction::triggered, this, [] { N::NachrichtenformulareDrucken(); });
    connect(ui->mnuObjektExportieren, &QAction::triggered, this, [] { V::ObjektExportieren(); });
    connect(ui->mnuBeenden, &QAction::triggered, this, [] { V::DialogSchließen(); });
    connect(
        ui->mnuFelderLöschen, &QAction::triggered, this, [] { V::AktionNachSchlüssel(QStringLiteral("Radieren")); });
    connect(ui->mnuBearbeitenRückgängig, &QAction::triggered, this, [] {
        V::ÄnderungenVerwerfen();
        if (V::Bearbeitungsmodus == V::Ändern)
            N::StatusVerändertSetzen();
    });
    connect(ui->mnuPrüfen, &QAction::triggered, this, [this] {
        H::PrüfenMenü(markiert, nullptr, false, [this] { return PflichtfelderPrüfen(); });
    });
    connect(ui->mnuPrüfungÜbergehen, &QAction::triggered, this, [this] {
        H::PrüfenMenü(markiert, nullptr, true, [this] { return PflichtfelderPrüfen(); });
    });
    connect(ui->mnuFachverfahren, &QAction::triggered, this, [] {
        bool still = false;
        N::FachverfahrenAusführen(N::Kopf.Segmente, still);
    });
    connect(ui->mnuStatusAnzeige, &QAction::triggered, this, [] { N::SteuerungsinformationenUmschalten(); });
    connect(
        ui->cmdStatusAnzeigeSchliessen, &CommandButton::Click, this, [] { N::SteuerungsinformationenUmschalten(); });
    connect(ui->mnuHilfeInhalt, &QAction::triggered, this, [] { V::HilfeAnzeigen(); });
    connect(ui->mnuWartung, &QMenu::aboutToShow, this, [] { Doku::AbweichungMarkieren(); });
    for (int i = 0; i <= 9; ++i)
        if (auto* punkt = qobject_cast<QAction*>(
                platform::ui::findControl(this, platform::ui::arrayElementName(QStringLiteral("mnuEditiere"), i))))
            connect(punkt, &QAction::triggered, this, [i] { Doku::TextansichtZeigen(i); });
    connect(ui->treSegmente, &platform::ui::TreeView::DblClick, this, [this] {
        ui->sstBenutzer->setFocus();
        Doku::TextansichtNachricht();
    });
    connect(ui->chkTestnachricht, &platform::ui::CheckBox::Click, this, [this] {
        N::TestFarbeSetzen(ui->chkTestnachricht);
    });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("ABR"));
    });
    connect(ui->cmdRoutingÖffnen, &CommandButton::Click, this, [this] { cmdRoutingÖffnen_Click(); });
    for (int i = 0; i <= 2; ++i)
        if (auto* knopf = qobject_cast<CommandButton*>(
                platform::ui::findControl(this, platform::ui::arrayElementName(QStringLiteral("cmdRouting"), i))))
            connect(knopf, &CommandButton::Click, this, [this, i] { cmdRouting_Click(i); });

    // Errors, additional information.
    connect(ui->grdFehler, &platform::ui::Grid::DblClick, this, [this] {
        H::FehlerGridDoppelklick(markiert, ui->grdFehler, ui->sstBenutzer);
    });
    connect(ui->sstBenutzer, &platform::ui::TabControl::Click, this, [](int) {
        N::ZusatzinformationenLaden(N::GebundeneNachrichten);
    });
    connect(ui->grdDateien, &platform::ui::Grid::Click, this, [this] {
        N::GebundeneTexteAnzeigen(N::VersandEinheitenKopie, ui->grdDateien->Row());
    });
    connect(ui->grdDateien, &platform::ui::Grid::DblClick, this, [this] { N::DateiDialogÖffnen(ui->grdDateien); });
    connect(ui->grdNachrichten, &platform::ui::Grid::KeyDown, this, [this](int& taste, int) {
        if (taste == platform::ui::KeyCode::Delete)
            framework::messagelist::kalVORITesDialogNachrichten::NachrichtLöschen(ui->grdNachrichten);
    });
    connect(ui->cmdGebundeneTexteDrucken, &CommandButton::Click, this, [this] {
        const int zeile = ui->grdDateien->Row();
        if (N::VersandEinheitenKopie.isArray() && zeile <= N::VersandEinheitenKopie.asArray().upperBound())
            N::GebundeneTexteAusgeben(N::VersandEinheitenKopie.asArray().at(zeile));
    });

    // Attachments.
    connect(ui->grdABR, &platform::ui::Grid::Click, this, [this] { grdABR_Click(); });
    connect(ui->grdABR, &platform::ui::Grid::DblClick, this, [this] { grdABR_DblClick(); });
    connect(ui->cmdÜbernehmen, &CommandButton::Click, this, [this] { cmdÜbernehmen_Click(); });
    connect(ui->cmdLöschen, &CommandButton::Click, this, [this] { cmdLöschen_Click(); });
    connect(ui->cmbABULaden, &CommandButton::Click, this, [this] { cmbABULaden_Click(); });
    connect(ui->mnuAnhänge, &QMenu::triggered, this, [this](QAction* a) {
        const QString präfix = QStringLiteral("mnuAnhang_");
        if (a->objectName().startsWith(präfix))
            mnuAnhang_Click(a->objectName().mid(präfix.size()).toInt());
    });
    connect(ui->mnuAnhangAusgabe, &QAction::triggered, this, [this] {
        platform::ui::formInstance<framework::dialog::frmPDFViewer>()->AnhängeAusgeben(m_anhänge);
    });

    // Header fields.
    connect(ui->txtHDR_1, &platform::ui::TextBox::Change, this, [this] {
        ui->txtLeistungserbringerIK->setText(ui->txtHDR_1->Text());
    });
    connect(ui->txtHDR_2, &platform::ui::TextBox::Change, this, [this] {
        ui->txtKostenträgerIK->setText(ui->txtHDR_2->Text());
    });
    connect(ui->txtLeistungserbringerIK, &platform::ui::TextBox::Change, this, [this] {
        ui->lblLeistungserbringerName->setCaption(
            N::PartnerName(ui->txtLeistungserbringerIK->Text(), QStringLiteral("KH")));
    });
    connect(ui->txtKostenträgerIK, &platform::ui::TextBox::Change, this, [this] {
        ui->lblKostenträgerName->setCaption(N::PartnerName(ui->txtKostenträgerIK->Text(), QStringLiteral("KK")));
    });
    connect(ui->txtAnzeigeDatum_0, &platform::ui::TextBox::Change, this, [this] { txtAnzeigeDatum_Change(); });
    connect(ui->txtAnzeigeDatum_0, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == platform::ui::KeyCode::Return)
            txtAnzeigeDatum_Enter();
    });
    connect(ui->dtpDatumsBox_0, &platform::ui::DatePicker::Change, this, [this] { dtpDatumsBox_Change(); });
}

void frmDialog::Form_Load()
{
    setWindowTitle(QString::fromUtf16(Fenstertitel));
    V::DialogLaden(*this);
}

void frmDialog::Form_Activate()
{
    setWindowTitle(QString::fromUtf16(Fenstertitel));
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

void frmDialog::ObjektDialogStarten()
{
    // The kind the workstation opens this program for ("105X#ABR"); a new message is stored as it.
    N::EigeneNachrichtenKennung = QStringLiteral("ELNABR");
    N::EigeneNachrichtenTypVariante = N::NachrichtenTypVarianteNummer(N::EigeneNachrichtenKennung);
    N::GeprüfteVariante = N::EigeneNachrichtenKennung;
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Nachrichtendialoge\\Fallbezogene Nachrichten.htm"));
    platform::ui::Hilfe::setHilfeSeiteDurchführungshinweise(
        QStringLiteral("Nachrichtendialoge\\NachrichtenTypen\\AUFN.htm"));
    N::DialogEinrichten();
}

QString frmDialog::ObjektVorgabeUnsichtbar()
{
    return QStringLiteral("Nummer = ") + QString::number(N::StartNachrichtNummer);
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    N::NachrichtenÖffnen(Variant(sVorgabe));
}

bool frmDialog::ObjektLöschenMeldung()
{
    return N::LöschenBestätigen();
}

bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return N::VerwerfenBestätigen();
}

void frmDialog::KeinObjektMeldung()
{
    H::KeinObjektMeldung(msObjekt());
}

bool frmDialog::ObjektLöschen()
{
    return H::ObjektLöschen();
}

void frmDialog::ObjektÖffnen()
{
    // Nothing is locked or unlocked: the fields stay editable in every mode.
    N::StatusVerändertSetzen();
}

void frmDialog::ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren)
{
    H::ObjektPrüfenExtern(markiert, nullptr, bPrüfungÜbergehen, bFachverfahren);
}

void frmDialog::cmdRoutingÖffnen_Click()
{
    N::RoutingRahmenUmschalten();
}

void frmDialog::cmdRouting_Click(int index)
{
    namespace L = framework::messagelist::kalVORITesDialogNachrichten;
    if (index == 2) {
        L::SendeAuftragSchreiben(ui->lblRoutingAnzeige_2->Caption());
        return;
    }
    // The partner of the cut-off: the communication partner the message goes to, or the
    // in-house partner for a message to the installation's own side; its setting names the service.
    const bool inhaus = N::Kopf.Empfänger == QLatin1String("KH");
    const QString partner = inhaus ? ui->txtLeistungserbringerIK->Text() : ui->txtKostenträgerIK->Text();
    const QString service = platform::automation::toText(D::EinstellungHolen(
        QString::fromUtf16(inhaus ? AbgrenzenInhauspartner : AbgrenzenKommunikationspartner), Variant(partner)));
    const Variant nachrichten
        = index == 1 ? Variant(SafeArray::of({Variant::null(), Variant(N::Kopf.Nummer)})) : Variant::missing();
    L::AbgrenzAuftragSchreiben(partner, ui->chkTestnachricht->Value() == 1, service, nachrichten);
}

void frmDialog::RoutingAnzeigen()
{
    H::RoutingErmitteln(N::GesetzesVorlageNummer(QStringLiteral("§105 SGB XI XML")),
        ui->txtLeistungserbringerIK->Text(),
        ui->txtKostenträgerIK->Text(),
        N::Kopf.FallNrKK);
}

bool frmDialog::PflichtfelderPrüfen()
{
    // (control, caption) pairs whose text must not be empty; this form has none.
    const QList<std::pair<platform::ui::TextBox*, QString>> pflicht;
    for (const auto& [feld, bezeichnung] : pflicht)
        if (feld->Text().trimmed().isEmpty()) {
            H::PflichtfeldMeldung(bezeichnung);
            return false;
        }
    return true;
}

void frmDialog::nachAktion(int register_)
{
    QCoreApplication::processEvents();
    ui->sstBenutzer->setTab(register_);
    hide();
    show();
}

void frmDialog::werkzeugKnopf(const QString& schlüssel)
{
    const int register_ = ui->sstBenutzer->Tab();
    N::FehlerMarkierungAufheben(markiert);
    if ((schlüssel == QStringLiteral("Ändern") || schlüssel == QStringLiteral("Prüfen")
            || schlüssel == QStringLiteral("FachPrüfen"))
        && !N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
        return;
    if (schlüssel == QLatin1String("aktualisieren")) {
        KopfAktualisieren();
    } else if (schlüssel == QStringLiteral("Prüfen")) {
        if (!PflichtfelderPrüfen())
            return;
        V::AktionNachSchlüssel(schlüssel);
    } else if (schlüssel == QLatin1String("BearbeitungsStatus")) {
        BearbeitungsStatusZeigen();
    } else if (schlüssel == QLatin1String("NachrichtKopie")) {
        NachrichtKopieren();
    } else if (schlüssel == QLatin1String("Drucken")) {
        N::NachrichtenformulareDrucken();
        return;
    } else {
        V::AktionNachSchlüssel(schlüssel);
    }
    nachAktion(register_);
}

void frmDialog::speichernKnopf()
{
    const int register_ = ui->sstBenutzer->Tab();
    N::FehlerMarkierungAufheben(markiert);
    if (V::Bearbeitungsmodus == V::Löschen) {
        V::AktionAusführen();
    } else if (PflichtfelderPrüfen()) {
        const qint32 antwort
            = framework::dialog::Meldung(QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"),
                K::JaNeinAbbrechen | K::Frage);
        if (antwort == A::Ja)
            H::PrüfenMenü(markiert, nullptr, false, [this] { return PflichtfelderPrüfen(); });
        else if (antwort == A::Nein)
            V::AktionAusführen();
        N::ZusatzinformationenGeladen = false;
        N::ZusatzinformationenLaden(N::GebundeneNachrichten);
    }
    QCoreApplication::processEvents();
    hide();
    show();
    ui->sstBenutzer->setTab(register_);
}

void frmDialog::schlüsselTabellenEinrichten()
{
    if (m_schlüsselGefüllt) {
        D::AuswahlListenZurücksetzen({ui->cmbABR_0, ui->cmbABR_1});
        return;
    }
    D::SchlüsselListenFüllen(
        {{QStringLiteral("105_Inhaltstyp"), {ui->cmbABR_0}}, {QStringLiteral("105_Dateityp"), {ui->cmbABR_1}}});
    m_schlüsselGefüllt = true;
}

void frmDialog::ObjektInitialisieren()
{
    m_bereit = false;
    markiert = Variant(SafeArray::of({Variant::null()}));
    m_anhänge = Variant(SafeArray::of({Variant(0)}));
    m_anhang = 0;
    m_bearbeiteteZeile = 0;
    m_gewählterInhalt.clear();
    ui->mnuAnhänge->menuAction()->setVisible(false);
    for (QAction* a : ui->mnuAnhänge->actions())
        if (a->objectName().startsWith(QLatin1String("mnuAnhang_")))
            a->setEnabled(false);
    N::GebundeneNachrichten = Variant();
    N::VersandEinheitenKopie = Variant();
    schlüsselTabellenEinrichten();

    karte.leeren();
    ui->txtAnzeigeDatum_0->setText(QString());
    ui->txtABR_1->setText(QString());
    ui->txtABR_2->setText(QString());
    AnhängeGridFüllen();
    ui->lblLeistungserbringerName->setCaption(QString());
    ui->lblKostenträgerName->setCaption(QString());
    FHLInitialisieren(ui->grdFehler);
    D::SteuerelementeLeeren({ui->txtDokID_0, ui->txtDokID_1, ui->txtDokID_2});

    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);

    // The presets of a new message.
    ui->txtVersion->setText(QStringLiteral("01"));
    N::Kopf.Empfänger = QStringLiteral("KK");
    N::Kopf.FallNr = N::StartFallNr;
    N::Kopf.FallNrKK = N::StartFallNrKK;
    N::Kopf.Herkunft = QStringLiteral("KH");
    N::Kopf.Eingelesen = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    N::Kopf.NachrichtStatus = QStringLiteral("M");
    m_bereit = true;
}

void frmDialog::FHLInitialisieren(platform::ui::Grid* grid)
{
    D::GridInitialisieren(grid,
        {QString(),
            QStringLiteral("Typ"),
            QStringLiteral("Pos."),
            QStringLiteral("Feld"),
            QStringLiteral("Text"),
            QStringLiteral("Code"),
            QStringLiteral("Datei"),
            QStringLiteral("Datum"),
            QStringLiteral("Zeit"),
            QStringLiteral("Datei-Absender"),
            QStringLiteral("Datei-Nummer"),
            QStringLiteral("Nachricht-Gruppe-Nummer"),
            QStringLiteral("Nachricht"),
            QStringLiteral("DateiNr.")},
        1);
}

void frmDialog::ObjektLesen()
{
    ObjektInitialisieren();
    qint32 nummer = ui->comKennung->ListIndex() >= 0 ? ui->comKennung->ItemData(ui->comKennung->ListIndex()) : 0;
    if (nummer <= 0)
        nummer = platform::automation::toLong(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer")));
    // Every header field is read, the printed stamp too: the save writes the header back, and
    // a stamp left empty here would wipe the stored one.
    N::KopfLesen(D::DialogObjekt, nummer);
    Doku::DokumentationNachLesen();
    ui->txtNameBenutzer->setText(
        N::Kopf.Benutzer.isEmpty() ? QStringLiteral("<kein Benutzer ermittelbar>") : N::Kopf.Benutzer);
    VorsystemUndNotizLaden();
    if (N::StartNachrichtNummer > 0) {
        N::StartFallNr = N::Kopf.FallNr;
        N::StartFallNrKK = N::Kopf.FallNrKK;
    }
    FormfelderFüllen(N::Kopf.Segmente);
    Doku::DokumentationNachFüllen();
    N::StatusAnzeigeFüllen(ui->grdFehler);
    N::KopfAnzeigen();
    Doku::BindungenLaden();
    N::VersandEinheitenKopie = N::Kopf.VersandEinheiten;
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    N::Kopf.Segmente = FormfelderAuslesen();
    N::Kopf.Benutzer = platform::automation::toText(
        platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    N::Kopf.Manipuliert = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    N::Kopf.Vorsystem = framework::messagelist::kalVORITesDialogNachrichten::ComboNummer(ui->cmbVorsystem);
    if (anlegen) {
        N::Kopf.Nummer = platform::automation::toLong(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer")));
        N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    }
    Doku::DokumentationBeimSchreiben();
    N::KopfSchreiben(D::DialogObjekt);
}

Variant frmDialog::SteuerElementeSegment(const QString&)
{
    // No control is marked for a reported error.
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace eln
