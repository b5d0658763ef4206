// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/trustcentre/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/channels/frm_kommunikation.h"
#include "dialogs/partners/common/dauerauftrag_liste.h"
#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/common/responder_login.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace DA = kalVORITesDialogDauerauftrag;
using framework::dialog::Meldung;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
const QString Programm = QStringLiteral("Trust Center");
const QString Schlüsselauftrag = QStringLiteral("TC.SCHLUESSEL.HOLEN");

const char* const SecurityTexte[]
    = {"Automatisch (DEFAULT)", "PEM", "PKCS#7 (SHA-1)", "SECON2.0 (SHA-256)", "Fremdsystem (EXTERN)"};
const char* const SecurityWerte[] = {"DEFAULT", "PEM", "PKCS#7", "SECON2.0", "EXTERN"};

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : PartnerForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    kitEinrichten(partnerform::KitKontrollen(ui.get()));
    verbinden();
}

frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    const auto suchen = partnerform::SucheVerbinden(this, ui.get(), partnerform::Konstanten(Programm).suchSpalten);
    partnerform::BefehleVerbinden(this, ui.get());
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [] { V::SucheZurücksetzen(); });
    // Search-next in the selection list: Enter remembers the text and searches, Ctrl+W goes on.
    auswahlVerbinden(ui.get(), false);
    partnerform::AnlegenVerbinden(this, ui.get());
    partnerform::KanalMenüsVerbinden(this, ui.get(), m_kanäle);
    partnerform::HistorieUndNotizenVerbinden(this, ui.get(), {true, false}, suchen);
    connect(ui->cmdNotizSpeichern, &CommandButton::Click, this, [this] {
        // Notes alone: the record is written with its notes and nothing else.
        // The notes go to the shown record, opened by its number: the dialog's own object closes
        // its record set once the record is shown.
        const int nummer = ui->txtNummer->Text().toInt();
        if (nummer == 0
            || !partnerform::NotizenDesSatzesSchreiben(QStringLiteral("TrustCenter"),
                nummer,
                QStringLiteral("TrustcenterSchreiben"),
                partnerform::NotizZeilen(ui->txtHinweisText->Text()),
                QStringLiteral("Trustcenter prüfen")))
            return;
        notizenZeigen(!ui->txtHinweisText->Text().trimmed().isEmpty());
        ui->fraNotizen->setVisible(false);
    });
    // Fetches and tabs.
    connect(ui->cmdSofortAbholen, &CommandButton::Click, this, [this] { cmdSofortAbholen_Click(); });
    connect(ui->cmdPartnerAbholen, &CommandButton::Click, this, [this] { cmdPartnerAbholen_Click(); });
    connect(ui->cmdZertifikatAbholen, &CommandButton::Click, this, [this] { cmdZertifikatAbholen_Click(); });
    connect(ui->sstBenutzer, &QTabWidget::currentChanged, this, [this] { sstBenutzer_Click(); });
    // Certificate tab.
    connect(ui->cmdZertifikat, &CommandButton::Click, this, [] { kalVORITesZertifikat::ZertifikatAnzeigen(); });
    connect(ui->cmdSchlüsselAusDateiEinlesen, &CommandButton::Click, this, [] {
        kalVORITesZertifikat::SchlüsselDateiWählen();
    });
    partnerform::ResponderVerbinden(this, ui.get());
}

void frmDialog::Form_Load()
{
    if (!V::DialogLaden(*this))
        return;
    ui->mnuWartung->menuAction()->setVisible(partnerform::WartungsBenutzer());
    if (D::StartParameter.size() >= 4) {
        const qsizetype n = D::StartParameter.indexOf(QLatin1Char('N'));
        const QString anfang = n >= 0 ? D::StartParameter.mid(n + 1).trimmed() : QString();
        int treffer = -1;
        for (int i = 0; i < ui->comKennung->ListCount() && !anfang.isEmpty(); ++i)
            if (ui->comKennung->List(i).startsWith(anfang)) {
                treffer = i;
                break;
            }
        ui->comKennung->setListIndex(treffer);
    }
    ui->sstBenutzer->setCurrentIndex(0);
}

void frmDialog::Form_Activate()
{
    if (kommunikation::frmDateiSuchen::geladen())
        cmdSchlüsselDateiBenutzen();
    einstellungEinmalLaden();
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    if (dialogEntladen(cancel))
        frmKommunikation::Schließen(m_kanäle);
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Trust.htm"));
    D::VerweiseLesen = true;
    ui->comSecurityTyp->Clear();
    for (const char* t : SecurityTexte)
        ui->comSecurityTyp->AddItem(QString::fromUtf8(t));
    m_kanäle = frmKommunikation::Öffnen(QStringLiteral("TC"));
    ObjektReloadReferenzen();
    KALVORITesResponderLogin::Initialisieren(this);
    kalVORITesZertifikat::DialogStarten(this, true);
    kalVORITesZertifikat::SchlüsselDateiBestimmenSetzen([this] { cmdSchlüsselDateiBestimmen(); });
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("TrustCenter"));
}

void frmDialog::ObjektReloadReferenzen()
{
    partnerform::ListeFüllen(
        ui->comService, QStringLiteral("Service"), QStringLiteral("<kein>"), QStringLiteral("Kennung"));
    partnerform::ListeFüllen(ui->comZeichenCode,
        QStringLiteral("Zeichencode"),
        QStringLiteral("<kein Zeichencode zugeordnet>"),
        QStringLiteral("Kennung"));
    if (m_kanäle)
        m_kanäle->ReloadReferenzen(partnerform::EditorListe(QStringLiteral("Rechenzentrum"), QStringLiteral("IK")),
            partnerform::EditorListe(QStringLiteral("Trustcenter"), QStringLiteral("Kennung")),
            Variant(SafeArray::of({Variant::null()})));
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    partnerform::ObjektlisteÖffnen(sVorgabe, partnerform::Konstanten(Programm).sortierFeld);
}

partnerform::ObjektWorte frmDialog::objektWorte() const
{
    return {QStringLiteral("die Trustcenter"),
        QStringLiteral("Trustcenter-Kennung"),
        QStringLiteral("diese Trustcenter"),
        QStringLiteral("Trustcenter"),
        QStringLiteral("keine Trustcenter")};
}

QString frmDialog::einstellungsWort() const
{
    return Programm;
}

void frmDialog::ObjektInitialisieren()
{
    bFormLoad = false;
    m_historie->ListeLeeren();
    ui->fraHistorie->setVisible(false);
    partnerform::EingabenLeeren(ui->sstBenutzer);
    ui->txtKennung->setText(QString());
    ui->txtNummer->setText(QString());
    if (m_kanäle)
        m_kanäle->Initialisieren();
    if (ui->comService->ListCount() > 0)
        ui->comService->setListIndex(0);
    ui->comSecurityTyp->setListIndex(0);
    if (ui->comZeichenCode->ListCount() > 0)
        ui->comZeichenCode->setListIndex(0);
    ui->chkSperrKennzeichen->setValue(0);
    ui->optEingeplant->setValue(false);
    ui->txtSatzEndeKennung->setText(QStringLiteral("0D0A"));
    notizenZeigen(false);
    KALVORITesResponderLogin::GridInitialisieren();
    kalVORITesZertifikat::Initialisieren();
    Daueraufträge = DA::ListeAnlegen();
    m_daueraufträgeGelesen = Daueraufträge;
    ui->cmdSofortAbholen->setEnabled(false);
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeEinrichten(ui->grdNachrichten, 1);
    bFormLoad = true;
}

void frmDialog::sperren(bool gesperrt)
{
    for (platform::ui::TextBox* t : anschrift().Kontrollen())
        t->setEnabled(!gesperrt);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtNummer,
             ui->txtKonfigurationKontaktversuche,
             ui->txtKonfigurationZeitberechnung,
             ui->comService,
             ui->comSecurityTyp,
             ui->txtZeitBerechnung,
             ui->txtStartZeitpunkt,
             ui->chkSperrKennzeichen,
             ui->comZeichenCode,
             ui->txtSatzEndeKennung,
             ui->txtEmailSchluesselAntrag,
             ui->txtD2DUserID})
        w->setEnabled(!gesperrt);
    ui->txtLetzterZeitpunkt->setEnabled(false);
    ui->optEingeplant->setEnabled(false);
}

void frmDialog::ObjektÖffnen()
{
    sperren(false);
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->cmdSofortAbholen, ui->cmdPartnerAbholen, ui->txtZertifikatIK, ui->cmdZertifikatAbholen})
        w->setEnabled(false);
    ui->grdNachrichten->setEnabled(false);
    kalVORITesZertifikat::Öffnen();
    KALVORITesResponderLogin::Öffnen();
    if (m_kanäle)
        m_kanäle->Öffnen();
}

void frmDialog::ObjektSchließen()
{
    sperren(true);
    const bool abholen = ui->comKennung->ListIndex() >= 0 && V::Bearbeitungsmodus == V::Anzeigen;
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->cmdSofortAbholen, ui->cmdPartnerAbholen, ui->txtZertifikatIK, ui->cmdZertifikatAbholen})
        w->setEnabled(abholen);
    ui->grdNachrichten->setEnabled(true);
    kalVORITesZertifikat::Schließen();
    KALVORITesResponderLogin::Schließen();
    if (m_kanäle)
        m_kanäle->Schließen();
}

int frmDialog::SecurityTypIndex(const QString& gespeichert)
{
    const QString t = gespeichert.trimmed().toUpper();
    if (t == QLatin1String("DEFAULT") || t == QLatin1String("KALVORI"))
        return 0;
    for (int i = 1; i < 5; ++i)
        if (t == QLatin1String(SecurityWerte[i]))
            return i;
    return 4;
}

QString frmDialog::SecurityTypWert(int index)
{
    return QString::fromLatin1(SecurityWerte[index >= 0 && index < 5 ? index : 4]);
}

Variant frmDialog::NotizZeilen(const QString& text)
{
    return partnerform::NotizZeilen(text);
}

partnerform::Anschrift frmDialog::anschrift() const
{
    return partnerform::AnschriftVon(ui.get(), QStringLiteral("Kennung"));
}

void frmDialog::ObjektLesen()
{
    QStringList felder {QStringLiteral("Nummer")};
    felder << anschrift().Felder();
    for (const char* f : {"AnzahlKontakte",
             "ZeitberechnungFehler",
             "FehlerService",
             "SecurityTyp",
             "AktivesAbholen",
             "Daueraufträge",
             "Zertifikat",
             "Bindungen",
             "ResponderLogin",
             "ZertifikatZeichencode",
             "ZertifikatSatzendeKennung",
             "HinweisText",
             "EmailSchluesselAntrag",
             "Kommunikation"})
        felder << QString::fromUtf8(f);
    std::map<QString, Variant> w
        = partnerform::FelderLesen(D::DialogObjekt, QStringLiteral("TrustCenterLesen"), felder);
    const auto f = [&w](const char* n) { return w[QString::fromUtf8(n)]; };
    if (m_kanäle)
        m_kanäle->Lesen(f("Kommunikation"), false);
    ui->txtNummer->setText(QString::number(partnerform::Zahl(f("Nummer"))));
    anschrift().Lesen([&w](const QString& n) { return w[n]; });
    ui->txtD2DUserID->setText(QString());
    ui->txtKonfigurationKontaktversuche->setText(QString::number(partnerform::Zahl(f("AnzahlKontakte"))));
    ui->txtKonfigurationZeitberechnung->setText(partnerform::Text(f("ZeitberechnungFehler")));
    ui->comService->setListIndex(0);
    for (int i = 0; i < ui->comService->ListCount(); ++i)
        if (ui->comService->ItemData(i) == partnerform::Zahl(f("FehlerService"))) {
            ui->comService->setListIndex(i);
            break;
        }
    ui->comSecurityTyp->setListIndex(SecurityTypIndex(partnerform::Text(f("SecurityTyp"))));
    Daueraufträge = f("Daueraufträge").isArray() ? f("Daueraufträge") : DA::ListeAnlegen();
    m_daueraufträgeGelesen = Daueraufträge;
    const Variant auftrag = DA::DauerauftragHolen(Daueraufträge, Schlüsselauftrag);
    const SafeArray& z = auftrag.asArray();
    ui->chkSperrKennzeichen->setValue(
        !z.at(DA::SperrKennzeichen).isEmpty() && platform::automation::toBoolean(z.at(DA::SperrKennzeichen)) ? 1 : 0);
    ui->txtStartZeitpunkt->setText(partnerform::Zeitpunkt(z.at(DA::StartZeitpunkt)));
    ui->txtLetzterZeitpunkt->setText(partnerform::Zeitpunkt(z.at(DA::TatsächlicherLetzterZeitpunkt)));
    ui->txtZeitBerechnung->setText(partnerform::Text(z.at(DA::ZeitBerechnung)));
    ui->optEingeplant->setValue(
        !z.at(DA::Eingeplant).isEmpty() && platform::automation::toBoolean(z.at(DA::Eingeplant)));
    ui->comZeichenCode->setListIndex(0);
    for (int i = 0; i < ui->comZeichenCode->ListCount(); ++i)
        if (ui->comZeichenCode->ItemData(i) == partnerform::Zahl(f("ZertifikatZeichencode"))) {
            ui->comZeichenCode->setListIndex(i);
            break;
        }
    ui->txtSatzEndeKennung->setText(partnerform::Text(f("ZertifikatSatzendeKennung")));
    KALVORITesResponderLogin::LoginsFüllen(f("ResponderLogin"));
    kalVORITesZertifikat::ZertifikatFüllen(f("Zertifikat"));
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeFüllen(
        ui->grdNachrichten, f("Bindungen"), false, 1);
    ui->cmdSofortAbholen->setEnabled(V::Bearbeitungsmodus == V::Anzeigen);
    notizenLesen(f("HinweisText"));
    const int i = ui->comKennung->ListIndex();
    HistorieErgänzen(i >= 0 ? ui->comKennung->List(i) : QString());
    ui->fraNotizen->setVisible(false);
    ui->txtEmailSchluesselAntrag->setText(partnerform::Text(f("EmailSchluesselAntrag")));
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    Variant auftrag = DA::DauerauftragHolen(Daueraufträge, Schlüsselauftrag);
    SafeArray z = auftrag.asArray();
    z(DA::Objekt) = platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer"));
    z(DA::Bezeichnung) = Variant(Schlüsselauftrag);
    z(DA::SperrKennzeichen) = Variant(ui->chkSperrKennzeichen->Value() == 1);
    z(DA::StartZeitpunkt) = K::DatumAusWert(Variant(ui->txtStartZeitpunkt->Text()));
    z(DA::ZeitBerechnung) = Variant(ui->txtZeitBerechnung->Text());
    z(DA::Eingeplant) = Variant(ui->optEingeplant->isChecked());
    z(DA::Service) = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Service")),
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")),
            Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(QStringLiteral("TC_GESAMTKEY_ABHOLEN")))});
    DA::DauerauftragEintragen(Daueraufträge, Variant(z));
    Variant logins;
    KALVORITesResponderLogin::LoginsAuslesen(logins);
    platform::automation::Args a;
    anschrift().Schreiben(a);
    const Variant kontakte = K::ZahlAusText(ui->txtKonfigurationKontaktversuche->Text());
    a.name(QStringLiteral("AnzahlKontakte"), Variant(kontakte.isNumeric() ? partnerform::Zahl(kontakte) : 0));
    a.name(QStringLiteral("ZeitberechnungFehler"), Variant(ui->txtKonfigurationZeitberechnung->Text()));
    const int s = ui->comService->ListIndex();
    a.name(QStringLiteral("FehlerService"), Variant(s >= 0 ? ui->comService->ItemData(s) : 0));
    a.name(QStringLiteral("SecurityTyp"), Variant(SecurityTypWert(ui->comSecurityTyp->ListIndex())));
    a.name(QStringLiteral("AktivesAbholen"), Variant(false));
    // Only the orders the user changed go back, so that changes saved to the others meanwhile in
    // their maintenance stay.
    a.name(
        QStringLiteral("Daueraufträge"), DA::DaueraufträgeZumSpeichern(m_daueraufträgeGelesen, Daueraufträge, anlegen));
    a.name(QStringLiteral("ResponderLogin"), logins);
    const int c = ui->comZeichenCode->ListIndex();
    a.name(QStringLiteral("ZertifikatZeichencode"), Variant(c >= 0 ? ui->comZeichenCode->ItemData(c) : 0));
    a.name(QStringLiteral("ZertifikatSatzendeKennung"), Variant(ui->txtSatzEndeKennung->Text()));
    a.name(QStringLiteral("HinweisText"), partnerform::NotizZeilen(ui->txtHinweisText->Text()));
    a.name(QStringLiteral("EmailSchluesselAntrag"), Variant(ui->txtEmailSchluesselAntrag->Text().trimmed()));
    if (m_kanäle)
        a.name(QStringLiteral("Kommunikation"), m_kanäle->Schreiben());
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("TrustcenterSchreiben"), platform::automation::InvokeKind::Method, a);
}

bool frmDialog::ObjektPrüfen()
{
    const QString titel = QStringLiteral("Trustcenter prüfen");
    const auto fehler = [&titel](const QString& t) { return partnerform::PrüfungFehlgeschlagen(t, titel); };
    const QString kennung = partnerform::KennungUndNamePrüfen(ui->txtKennung,
        ui->txtName,
        QStringLiteral("Die Trustcenter-Kennung muß gefüllt sein!"),
        QStringLiteral("Der Trustcenter-Name muß gefüllt sein!"),
        titel);
    if (kennung.isEmpty())
        return false;
    if (!K::IstDatum(Variant(ui->txtStartZeitpunkt->Text())))
        return fehler(
            QStringLiteral("Es muß ein zulässiger Startzeitpunkt in der Form 'TT.MM.JJJJ SS:MM' eingegeben werden!"));
    if (partnerform::KennungPrüfen(ui->comKennung, kennung, 1)
        && partnerform::KennungVergeben(QStringLiteral("TrustCenter"), QStringLiteral("Kennung"), kennung))
        return fehler(partnerform::KennungVergebenText());
    return true;
}

void frmDialog::sstBenutzer_Click()
{
    partnerform::KanalEditorAndocken(m_kanäle, ui->sstBenutzer, 3, ui->picKommunikation);
}

void frmDialog::cmdSofortAbholen_Click()
{
    partnerform::MitWarten([this] {
        platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(ui->txtNummer->Text().toInt()))});
        platform::automation::callMethod(D::DialogObjekt, QStringLiteral("SchlüsselSofortAbholen"));
        platform::automation::callMethod(D::DialogObjekt, QStringLiteral("CloseRecordSet"));
    });
    Meldung(QStringLiteral("Das Abholen der globalen Schlüsseldatei wurde eingeplant."), Knöpfe::Information);
}

void frmDialog::trustCenterFelderSetzen()
{
    platform::automation::letProperty(
        D::DialogObjekt, QStringLiteral("Feld"), Variant(ui->txtKennung->Text()), {Variant(QStringLiteral("Kennung"))});
    platform::automation::letProperty(D::DialogObjekt,
        QStringLiteral("Feld"),
        Variant(D::SQLZahl(ui->txtNummer->Text().toInt())),
        {Variant(QStringLiteral("Nummer"))});
}

void frmDialog::cmdPartnerAbholen_Click()
{
    partnerform::MitWarten([this] {
        trustCenterFelderSetzen();
        platform::automation::callMethod(
            D::DialogObjekt, QStringLiteral("KommunikationsPartnerSchlüsselSofortAbholen"));
    });
    Meldung(QStringLiteral("Das Abholen der Zertifikate aller Partner vom Trustcenter wurde eingeplant."),
        Knöpfe::Information);
}

void frmDialog::cmdZertifikatAbholen_Click()
{
    const QString ik = ui->txtZertifikatIK->Text().trimmed();
    if (ik.isEmpty())
        return;
    partnerform::MitWarten([this, &ik] {
        trustCenterFelderSetzen();
        platform::automation::callMethod(D::DialogObjekt, QStringLiteral("IKSchlüsselSofortAbholen"), {Variant(ik)});
    });
    Meldung(QStringLiteral("Das Abholen des Zertifikates für die IK '") + ik + QStringLiteral("' wurde eingeplant."),
        Knöpfe::Information);
}

void frmDialog::cmdSchlüsselDateiBestimmen()
{
    auto* wahl = kommunikation::frmDateiSuchen::geladen();
    if (!wahl) {
        wahl = new kommunikation::frmDateiSuchen();
        platform::ui::Load(wahl);
    }
    wahl->Show();
}

void frmDialog::cmdSchlüsselDateiBenutzen()
{
    auto* wahl = kommunikation::frmDateiSuchen::geladen();
    if (!wahl || wahl->isVisible())
        return;
    ui->txtZertifikatSchlüsselAusDateiEinlesen->setText(wahl->Suchergebnis());
    kalVORITesZertifikat::SchlüsselAusDateiEinlesen();
}
