// SPDX-License-Identifier: GPL-3.0-or-later
// The form's own part on the message main-form template: its field map, attachments, header
// fields, key tables, error grid and routing partners.
#include "dialogs/care/eln_abr/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "framework/dialog/anhang_menue_verbinden.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/frm_pdf_viewer.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/nachrichten_form_handler.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/events.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_codes.h"

#include <QAction>
#include <QMenu>

namespace eln
{

using framework::message::FeldEintrag;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace H = framework::message::frmDialogNachricht;

namespace
{

// The form reads its message through the template's read on the dialog object: the start's
// first reads are asked already before the form exists.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("ELN_ABR")), true);
/// The key directories of the two attachment lists, which the form's first initialisation reads.
const QStringList& schlüsselTabellen()
{
    static const QStringList kennungen {QStringLiteral("105_Inhaltstyp"), QStringLiteral("105_Dateityp")};
    return kennungen;
}
[[maybe_unused]] const bool schlüsselVorab = (D::SchlüsselListenVorabLesen(schlüsselTabellen()), true);

/// The load's further reads whose arguments are fixed, asked on the start's thread after the
/// ones above, in the order the load asks them: the partners the user may see (the message
/// list's set-up, for the user area the start asked for), the previous systems of the read and
/// the shared insurer object whose name read captions the receiver's IK.
/// The law's row of the message text is not among them: the load no longer makes that text.
void ladeFragen(const D::VorabStart& start)
{
    namespace L = framework::messagelist::kalVORITesDialogNachrichten;
    const auto bereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
    if (bereich != start.installationsWerte.constEnd() && bereich->isString())
        L::MandantenBerechtigungVorabLesen(start.sitzung, bereich->asString());
    L::VorsystemeVorabLesen(start.sitzung);
    platform::automation::answersahead::ask(start.sitzung,
        QStringLiteral("CreateObject"),
        D::SitzungsObjektArgumente(QStringLiteral("Krankenkasse"), true));
}
[[maybe_unused]] const bool ladeVorab = (D::StartFrageEintragen(ladeFragen), true);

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
    : NachrichtenVorlage(QStringLiteral("ELN_ABR"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
    , karte(this, feldkarte())
{
    ui->setupUi(this);
    framework::message::NachrichtenModulSetzen(&modul);
    vorlageEinrichten();
    verbinden();
}

frmDialog::~frmDialog()
{
    framework::message::NachrichtenModulSetzen(nullptr);
}

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // Attachments.
    connect(ui->grdABR, &platform::ui::Grid::Click, this, [this] { grdABR_Click(); });
    connect(ui->grdABR, &platform::ui::Grid::DblClick, this, [this] { grdABR_DblClick(); });
    connect(ui->cmdÜbernehmen, &CommandButton::Click, this, [this] { cmdÜbernehmen_Click(); });
    connect(ui->cmdLöschen, &CommandButton::Click, this, [this] { cmdLöschen_Click(); });
    connect(ui->cmbABULaden, &CommandButton::Click, this, [this] { cmbABULaden_Click(); });
    framework::dialog::AnhangMenüVerbinden(ui->mnuAnhänge, this, [this](int i) { mnuAnhang_Click(i); });
    platform::ui::AktionVerbinden(ui->mnuAnhangAusgabe, this, [this] {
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
        // The sender may be any partner (a care service is a provider, not a hospital).
        ui->lblLeistungserbringerName->setCaption(
            framework::messagelist::kalVORITesDialogNachrichten::IKName(ui->txtLeistungserbringerIK->Text()));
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

void frmDialog::schlüsselTabellenEinrichten()
{
    if (m_schlüsselGefüllt) {
        D::AuswahlListenZurücksetzen({ui->cmbABR_0, ui->cmbABR_1});
        return;
    }
    D::SchlüsselListenFüllen({{schlüsselTabellen()[0], {ui->cmbABR_0}}, {schlüsselTabellen()[1], {ui->cmbABR_1}}});
    m_schlüsselGefüllt = true;
}

void frmDialog::ObjektInitialisieren()
{
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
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
    NachrichtKopfVorbelegen();
    EreignisseAktiv = true;
}

void frmDialog::FormularSperren(bool gesperrt)
{
    // Shown, a message's boxes take no typing and its choices and takeovers are off; opened for
    // a change they are open again. The boxes the form only shows stay locked.
    QList<QWidget*> felder {ui->txtHDR_0,
        ui->txtHDR_1,
        ui->txtHDR_2,
        ui->txtHDR_3,
        ui->txtHDR_4,
        ui->txtAnzeigeDatum_0,
        ui->txtABR_0,
        ui->txtABR_1};
    for (QWidget* f : ui->fraFehlerEingabe->findChildren<platform::ui::TextBox*>())
        felder << f;
    D::SteuerelementeSperren(felder, gesperrt);
    D::SteuerelementeFreigeben({ui->dtpDatumsBox_0,
                                   ui->chkTestnachricht,
                                   ui->cmbABR_0,
                                   ui->cmbABR_1,
                                   ui->cmbABULaden,
                                   ui->cmdÜbernehmen,
                                   ui->cmdLöschen,
                                   ui->cmdFehlerÄndern,
                                   ui->cmdFehlerLöschen,
                                   ui->cmdFehlerÜbernehmen},
        !gesperrt);
}

void frmDialog::FHLInitialisieren(platform::ui::Grid* grid)
{
    KALVORITesDialogNachricht105::ElnFehlerGridInitialisieren(grid);
}

Variant frmDialog::SteuerElementeSegment(const QString&)
{
    // No control is marked for a reported error.
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace eln
