// SPDX-License-Identifier: GPL-3.0-or-later
// The error message of the XML procedure: its field map, the error details and the server
// errors, the creation date and the version of the message's name.
#include "dialogs/care/eln_feh/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/care/eln_gemeinsam/eln_gemeinsam.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/key_codes.h"

#include <QDateTime>

namespace elnfeh
{

using framework::message::ElementText;
using framework::message::FeldEintrag;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

/// The header and the file's identifiers; both segments are written whether or not a field is
/// filled.
QList<FeldEintrag> feldkarte()
{
    auto zeile = [](const char* name, int index, const char* segment, const char* tag, int element, const char* text) {
        FeldEintrag e;
        e.steuerelement = QString::fromUtf8(name);
        e.index = index;
        e.segment = QString::fromUtf8(segment);
        e.tag = QString::fromUtf8(tag);
        e.element = element;
        e.pflicht = true;
        e.bezeichnung = QString::fromUtf8(text);
        e.registerSeite = QByteArray(tag) == "HDR" ? 0 : 1;
        return e;
    };
    return {zeile("txtHDR", 0, "elnHDR", "HDR", 2, "KIM-Mailadresse"),
        zeile("txtHDR", 1, "elnHDR", "HDR", 3, "IK Absender"),
        zeile("txtHDR", 2, "elnHDR", "HDR", 4, "IK Empfänger"),
        zeile("txtDatum", 0, "elnHDR", "HDR", 5, "Erstellungsdatum"),
        zeile("txtHDR", 3, "elnHDR", "HDR", 6, "Erstellungsuhrzeit"),
        zeile("txtHDR", 4, "elnHDR", "HDR", 7, "Datei-ID"),
        zeile("txtFEH", 0, "elnFEH", "FEH", 2, "Datei-ID"),
        zeile("txtFEH", 1, "elnFEH", "FEH", 3, "MessageID")};
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("ELN_FEH"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
    , karte(this, feldkarte())
{
    ui->setupUi(this);
    modul.setForm(this);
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
    connect(ui->txtHDR_1, &platform::ui::TextBox::Change, this, [this] {
        ui->txtLeistungserbringerIK->setText(ui->txtHDR_1->Text());
    });
    connect(ui->txtHDR_2, &platform::ui::TextBox::Change, this, [this] {
        ui->txtKostenträgerIK->setText(ui->txtHDR_2->Text());
    });
    connect(ui->txtLeistungserbringerIK, &platform::ui::TextBox::Change, this, [this] {
        ui->lblLeistungserbringerName->setCaption(
            N::PartnerName(ui->txtLeistungserbringerIK->Text(), QStringLiteral("KK")));
    });
    connect(ui->txtKostenträgerIK, &platform::ui::TextBox::Change, this, [this] {
        // The recipient may be any partner (a care service is a provider, not a hospital).
        ui->lblKostenträgerName->setCaption(
            framework::messagelist::kalVORITesDialogNachrichten::IKName(ui->txtKostenträgerIK->Text()));
    });
    connect(ui->txtAnzeigeDatum_0, &platform::ui::TextBox::Change, this, [this] { txtAnzeigeDatum_Change(); });
    connect(ui->txtAnzeigeDatum_0, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == platform::ui::KeyCode::Return)
            ui->txtAnzeigeDatum_0->setText(
                D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy"), ui->txtAnzeigeDatum_0->Text()));
    });
    connect(ui->dtpDatumsBox_0, &platform::ui::DatePicker::Change, this, [this] { dtpDatumsBox_Change(); });
}

QList<platform::ui::TextBox*> frmDialog::dokumentFelder() const
{
    return {ui->txtDokID_0, ui->txtDokID_1, ui->txtDokID_2};
}

void frmDialog::FEHInitialisieren()
{
    D::GridInitialisieren(ui->grdFEH,
        {QStringLiteral("Nr"), QStringLiteral("Fehlercode"), QStringLiteral("Fehlertext"), QStringLiteral("XPath")});
}

void frmDialog::ObjektInitialisieren()
{
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant();
    N::VersandEinheitenKopie = Variant();
    karte.leeren();
    ui->txtAnzeigeDatum_0->setText(QString());
    ui->lblLeistungserbringerName->setCaption(QString());
    ui->lblKostenträgerName->setCaption(QString());
    FEHInitialisieren();
    KALVORITesDialogNachricht105::ElnFehlerGridInitialisieren(ui->grdFehler);
    D::SteuerelementeLeeren({ui->txtDokID_0, ui->txtDokID_1, ui->txtDokID_2});
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    NachrichtKopfVorbelegen();
    EreignisseAktiv = true;
}

void frmDialog::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
    // The version is the number in the message's name; a name without one shows version 1
    // (the number was once read from any text, also one that holds no number).
    bool ok = false;
    const int version = N::Kopf.NachrichtenKennung.right(2).toInt(&ok);
    ui->txtVersion->setText(QStringLiteral("%1").arg(ok && version > 0 ? version : 1, 2, 10, QLatin1Char('0')));
}

Variant frmDialog::SteuerElementeSegment(const QString&)
{
    // No control is marked for a reported error.
    return Variant(SafeArray::of({Variant::null()}));
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    karte.füllen(mvSegmente, QString());
    ui->txtAnzeigeDatum_0->setText(D::DatumAnzeigeFormatieren(ui->txtDatum_0->Text(), QStringLiteral("JJJJMMTT")));
    FEHInitialisieren();
    int zeile = 0;
    if (mvSegmente.isArray()) {
        const SafeArray& s = mvSegmente.asArray();
        for (qint32 i = std::max(1, s.lowerBound()); i <= s.upperBound(); ++i) {
            const Variant& segment = s.at(i);
            if (segment.isEmpty() || elngemeinsam::IstSegmentgruppe(segment))
                continue;
            const QString tag = ElementText(segment, 1);
            if (tag == QLatin1String("FHI")) {
                if (++zeile > 1)
                    ui->grdFEH->setRows(ui->grdFEH->Rows() + 1);
                D::GridZelleSetzen(ui->grdFEH, 0, zeile, QString::number(zeile));
                for (int spalte = 1; spalte <= 3; ++spalte)
                    D::GridZelleSetzen(ui->grdFEH, spalte, zeile, ElementText(segment, spalte + 1));
            } else if (tag == QLatin1String("DOK")) {
                KALVORITesDialogNachricht105::DokumentIDFüllen(segment, dokumentFelder());
            }
        }
    }
    KALVORITesDialogNachricht105::ElnFehlerGridFüllen(ui->grdFehler, N::Kopf.Fehler);
}

Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    Variant segmente = elngemeinsam::KarteAuslesen(karte, N::Kopf.TestNachricht);
    for (int zeile = 1; zeile < ui->grdFEH->Rows(); ++zeile) {
        const QStringList werte {
            ui->grdFEH->TextMatrix(zeile, 1), ui->grdFEH->TextMatrix(zeile, 2), ui->grdFEH->TextMatrix(zeile, 3)};
        if (!werte.join(QString()).isEmpty())
            segmente.array().append(Variant(DBFunctions::SegmentBauen(QStringLiteral("elnFHI"), werte)));
    }
    const QList<platform::ui::TextBox*> dok = dokumentFelder();
    if (!D::SteuerelementeLeer({dok[0], dok[1], dok[2]}))
        segmente.array().append(KALVORITesDialogNachricht105::DokumentIDAuslesen(dok));
    N::Kopf.Fehler = KALVORITesDialogNachricht105::ElnFehlerListe(ui->grdFehler);
    return segmente;
}

void frmDialog::txtAnzeigeDatum_Change()
{
    elngemeinsam::AnzeigeDatumÜbernehmen(ui->txtAnzeigeDatum_0, ui->dtpDatumsBox_0, ui->txtDatum_0);
}

void frmDialog::dtpDatumsBox_Change()
{
    if (!EreignisseAktiv || !ui->dtpDatumsBox_0->Value().isDate())
        return;
    const QDate tag = platform::automation::fromOADate(ui->dtpDatumsBox_0->Value().asDate()).date();
    ui->txtAnzeigeDatum_0->setText(tag.toString(QStringLiteral("dd.MM.yyyy")));
    ui->txtDatum_0->setText(tag.toString(QStringLiteral("yyyyMMdd")));
}

} // namespace elnfeh
