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

#include <QApplication>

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

QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

/// A point in time as the user reads it, in every locale: "dd.MM.yyyy HH:mm".
QString zeitpunkt(const Variant& v)
{
    if (!v.isDate())
        return text(v);
    return v.asDate() == 0.0
        ? QString()
        : platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

qint32 zahl(const Variant& v)
{
    try {
        return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? 0 : platform::automation::toLong(v);
    } catch (const AutomationError&) {
        return 0;
    }
}

const char* const SecurityTexte[]
    = {"Automatisch (DEFAULT)", "PEM", "PKCS#7 (SHA-1)", "SECON2.0 (SHA-256)", "Fremdsystem (EXTERN)"};
const char* const SecurityWerte[] = {"DEFAULT", "PEM", "PKCS#7", "SECON2.0", "EXTERN"};

/// A selection list of a class (rows from 1: number, text) as a combo box's entries.
void listeFüllen(platform::ui::ComboBox* box, const QString& klasse, const QString& erster, const QString& ordnung)
{
    box->Clear();
    box->AddItem(erster);
    box->setItemData(0, 0);
    const ObjectRef o = D::ServerObjektErzeugen(klasse);
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant(ordnung), Variant(true)});
    const Variant liste = platform::automation::callMethod(o, QStringLiteral("Liste"));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    for (const auto& [nummer, eintrag] : partnerform::ListenZeilen(liste)) {
        box->AddItem(eintrag);
        box->setItemData(box->NewIndex(), nummer);
    }
}

void mitWarten(const std::function<void()>& f)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        f();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDialog"));
    setFixedSize(size());
    ui->lblHistory->raise();
    m_historie = std::make_unique<partnerform::Historie>(ui->lstHistorie, ui->shpHistory);
    verbinden();
}

frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    const QStringList suchSpalten = partnerform::Konstanten(Programm).suchSpalten;
    const auto schnellsuche = [suchSpalten](qint16 taste) {
        std::vector<Variant> spalten {Variant::missing()};
        for (const QString& s : suchSpalten)
            spalten.emplace_back(s);
        V::SchnellsucheAusführen(taste, Variant(SafeArray::of(spalten)));
        return taste;
    };
    connect(ui->cmdSuchen, &CommandButton::Click, this, [schnellsuche] { schnellsuche(13); });
    connect(ui->txtVorgabe, &platform::ui::TextBox::KeyPress, this, [schnellsuche](int& taste) {
        taste = schnellsuche(qint16(taste));
    });
    partnerform::BefehleVerbinden(this, ui.get());
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [] { V::SucheZurücksetzen(); });
    // Search-next in the selection list: Enter remembers the text and searches, Ctrl+W goes on.
    partnerform::AuswahlVerbinden(
        this,
        ui.get(),
        false,
        m_ereignisseAktiv,
        [this]() -> QString& { return m_suchText; },
        [this] { comKennung_Click(); });
    connect(ui->cmdNeu, &CommandButton::Click, this, [] { V::AktionAusführen(); });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
    });
    connect(ui->mnuObjektAnlegen, &QAction::triggered, this, [] { V::ModusAnlegenSetzen(); });
    connect(ui->mnuGVGeladen, &QAction::triggered, this, [this] {
        if (m_kanäle)
            framework::base::kalVORITesDebug::WertAnzeigen(Variant(m_kanäle->GVGeladenAnzeigen()));
    });
    connect(ui->mnuGVAktuell, &QAction::triggered, this, [this] {
        if (m_kanäle)
            framework::base::kalVORITesDebug::WertAnzeigen(Variant(m_kanäle->GVAktuellAnzeigen()));
    });
    connect(ui->mnuAlleEinträge, &QAction::triggered, this, [this] {
        if (m_kanäle)
            m_kanäle->AlleEinträgeAnzeigen();
    });
    partnerform::HistorieUndNotizenVerbinden(this, ui.get(), {true, false}, [schnellsuche] { schnellsuche(13); });
    connect(ui->cmdNotizSpeichern, &CommandButton::Click, this, [this] {
        // Notes alone: the record is written with its notes and nothing else.
        if (!D::DialogObjekt || ui->txtNummer->Text().isEmpty())
            return;
        platform::automation::callMethod(D::DialogObjekt, QStringLiteral("Edit"));
        platform::automation::Args a;
        a.name(QStringLiteral("HinweisText"), NotizZeilen(ui->txtHinweisText->Text()));
        platform::automation::invoke(
            D::DialogObjekt, QStringLiteral("TrustcenterSchreiben"), platform::automation::InvokeKind::Method, a);
        platform::automation::callMethod(D::DialogObjekt, QStringLiteral("Update"));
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
    // Responder logins.
    connect(ui->btnResponderÄndern, &CommandButton::Click, this, [] { KALVORITesResponderLogin::EintragBearbeiten(); });
    connect(ui->btnResponderLöschen, &CommandButton::Click, this, [] { KALVORITesResponderLogin::EintragLöschen(); });
    connect(ui->btnResponderÜbernehmen, &CommandButton::Click, this, [this] {
        KALVORITesResponderLogin::EintragÜbernehmen(msObjekt());
    });
    connect(ui->grdResponder, &platform::ui::Grid::DblClick, this, [this] {
        if (ui->btnResponderÄndern->isEnabled())
            KALVORITesResponderLogin::EintragBearbeiten();
    });
}

void frmDialog::Form_Load()
{
    if (!V::DialogLaden(*this))
        return;
    QString benutzer;
    try {
        benutzer = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    } catch (const AutomationError&) { }
    ui->mnuWartung->menuAction()->setVisible(benutzer.toUpper() == QLatin1String("WARTUNG"));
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
    partnerform::EinstellungEinmalLaden(
        m_einstellungGeladen, Programm, ui->StatusBar, [this](const Variant& v) { setAppIni(v); });
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
    if (!cancel)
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
    listeFüllen(ui->comService, QStringLiteral("Service"), QStringLiteral("<kein>"), QStringLiteral("Kennung"));
    listeFüllen(ui->comZeichenCode,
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

bool frmDialog::ObjektLöschenMeldung()
{
    return partnerform::ObjektLöschenFragen(objektWorte(), ui->txtName->Text(), ui->txtKennung->Text());
}

bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return partnerform::NichtSpeichernFragen(objektWorte(), ui->txtName->Text(), ui->txtKennung->Text());
}

void frmDialog::KeinObjektMeldung()
{
    partnerform::KeinObjektMelden(objektWorte());
}

void frmDialog::ObjektInitialisieren()
{
    bFormLoad = false;
    m_historie->ListeLeeren();
    ui->fraHistorie->setVisible(false);
    for (platform::ui::TextBox* t : ui->sstBenutzer->findChildren<platform::ui::TextBox*>())
        if (t->objectName().startsWith(QLatin1String("txt"))
            && !t->objectName().startsWith(QLatin1String("txtResponder")))
            t->setText(QString());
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
    ui->cmdSofortAbholen->setEnabled(false);
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeEinrichten(ui->grdNachrichten, 1);
    bFormLoad = true;
}

void frmDialog::sperren(bool gesperrt)
{
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtKennung,
             ui->txtNummer,
             ui->txtName,
             ui->txtStraße,
             ui->txtPLZ,
             ui->txtOrt,
             ui->txtTelefon,
             ui->txtHinweis,
             ui->txtAnsprechpartner,
             ui->txtAnsprechpartnerRuf,
             ui->txtAnsprechpartnerTelefon,
             ui->txtAnsprechpartnerFax,
             ui->txtAnsprechpartnerVertreter,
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

Variant frmDialog::NotizZeilen(const QString& t)
{
    std::vector<Variant> zeilen {Variant()};
    if (!t.trimmed().isEmpty()) {
        QStringList teile = t.split(CRLF);
        if (!teile.isEmpty() && teile.last().isEmpty())
            teile.removeLast();
        for (const QString& z : teile)
            zeilen.emplace_back(z);
    }
    return SafeArray::of(zeilen);
}

void frmDialog::notizenZeigen(bool vorhanden)
{
    ui->lblKeineNotiz->setVisible(!vorhanden);
    ui->lblNotizVorhanden->setVisible(vorhanden);
}

void frmDialog::ObjektLesen()
{
    static const char* const felder[] = {"Nummer",
        "Kennung",
        "Name",
        "Straße",
        "PLZ",
        "Ort",
        "Telefon",
        "Hinweis",
        "Ansprechpartner",
        "AnsprechpartnerDirektruf",
        "AnsprechpartnerTelefon",
        "AnsprechpartnerFax",
        "AnsprechpartnerVertreter",
        "AnzahlKontakte",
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
        "Kommunikation"};
    platform::automation::Args a;
    for (const char* f : felder)
        a.name(QString::fromUtf8(f), Variant(), true);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("TrustCenterLesen"), platform::automation::InvokeKind::Method, a);
    std::map<QString, Variant> w;
    for (const auto& n : a.named)
        w[n.name] = n.value;
    const auto f = [&w](const char* n) { return w[QString::fromUtf8(n)]; };
    if (m_kanäle)
        m_kanäle->Lesen(f("Kommunikation"), false);
    ui->txtNummer->setText(QString::number(zahl(f("Nummer"))));
    ui->txtKennung->setText(text(f("Kennung")));
    ui->txtName->setText(text(f("Name")));
    ui->txtStraße->setText(text(f("Straße")));
    ui->txtPLZ->setText(text(f("PLZ")));
    ui->txtOrt->setText(text(f("Ort")));
    ui->txtTelefon->setText(text(f("Telefon")));
    ui->txtHinweis->setText(text(f("Hinweis")));
    ui->txtAnsprechpartner->setText(text(f("Ansprechpartner")));
    ui->txtAnsprechpartnerRuf->setText(text(f("AnsprechpartnerDirektruf")));
    ui->txtAnsprechpartnerTelefon->setText(text(f("AnsprechpartnerTelefon")));
    ui->txtAnsprechpartnerFax->setText(text(f("AnsprechpartnerFax")));
    ui->txtAnsprechpartnerVertreter->setText(text(f("AnsprechpartnerVertreter")));
    ui->txtD2DUserID->setText(QString());
    ui->txtKonfigurationKontaktversuche->setText(QString::number(zahl(f("AnzahlKontakte"))));
    ui->txtKonfigurationZeitberechnung->setText(text(f("ZeitberechnungFehler")));
    ui->comService->setListIndex(0);
    for (int i = 0; i < ui->comService->ListCount(); ++i)
        if (ui->comService->ItemData(i) == zahl(f("FehlerService"))) {
            ui->comService->setListIndex(i);
            break;
        }
    ui->comSecurityTyp->setListIndex(SecurityTypIndex(text(f("SecurityTyp"))));
    Daueraufträge = f("Daueraufträge").isArray() ? f("Daueraufträge") : DA::ListeAnlegen();
    const Variant auftrag = DA::DauerauftragHolen(Daueraufträge, Schlüsselauftrag);
    const SafeArray& z = auftrag.asArray();
    ui->chkSperrKennzeichen->setValue(
        !z.at(DA::SperrKennzeichen).isEmpty() && platform::automation::toBoolean(z.at(DA::SperrKennzeichen)) ? 1 : 0);
    ui->txtStartZeitpunkt->setText(zeitpunkt(z.at(DA::StartZeitpunkt)));
    ui->txtLetzterZeitpunkt->setText(zeitpunkt(z.at(DA::TatsächlicherLetzterZeitpunkt)));
    ui->txtZeitBerechnung->setText(text(z.at(DA::ZeitBerechnung)));
    ui->optEingeplant->setValue(
        !z.at(DA::Eingeplant).isEmpty() && platform::automation::toBoolean(z.at(DA::Eingeplant)));
    ui->comZeichenCode->setListIndex(0);
    for (int i = 0; i < ui->comZeichenCode->ListCount(); ++i)
        if (ui->comZeichenCode->ItemData(i) == zahl(f("ZertifikatZeichencode"))) {
            ui->comZeichenCode->setListIndex(i);
            break;
        }
    ui->txtSatzEndeKennung->setText(text(f("ZertifikatSatzendeKennung")));
    KALVORITesResponderLogin::LoginsFüllen(f("ResponderLogin"));
    kalVORITesZertifikat::ZertifikatFüllen(f("Zertifikat"));
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeFüllen(
        ui->grdNachrichten, f("Bindungen"), false, 1);
    ui->cmdSofortAbholen->setEnabled(V::Bearbeitungsmodus == V::Anzeigen);
    QStringList zeilen;
    const Variant hinweis = f("HinweisText");
    if (hinweis.isArray())
        for (qint32 i = 1; i <= hinweis.asArray().upperBound(); ++i)
            zeilen << text(hinweis.asArray().at(i));
    ui->txtHinweisText->setText(zeilen.join(CRLF));
    notizenZeigen(!zeilen.isEmpty());
    const int i = ui->comKennung->ListIndex();
    HistorieErgänzen(i >= 0 ? ui->comKennung->List(i) : QString());
    ui->fraNotizen->setVisible(false);
    ui->txtEmailSchluesselAntrag->setText(text(f("EmailSchluesselAntrag")));
}

void frmDialog::ObjektSchreiben(bool)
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
    a.name(QStringLiteral("Kennung"), Variant(ui->txtKennung->Text().trimmed().toUpper()));
    a.name(QStringLiteral("Name"), Variant(ui->txtName->Text()));
    a.name(QStringLiteral("Straße"), Variant(ui->txtStraße->Text()));
    a.name(QStringLiteral("PLZ"), Variant(ui->txtPLZ->Text()));
    a.name(QStringLiteral("Ort"), Variant(ui->txtOrt->Text()));
    a.name(QStringLiteral("Telefon"), Variant(ui->txtTelefon->Text()));
    a.name(QStringLiteral("Hinweis"), Variant(ui->txtHinweis->Text()));
    a.name(QStringLiteral("Ansprechpartner"), Variant(ui->txtAnsprechpartner->Text()));
    a.name(QStringLiteral("AnsprechpartnerDirektruf"), Variant(ui->txtAnsprechpartnerRuf->Text()));
    a.name(QStringLiteral("AnsprechpartnerTelefon"), Variant(ui->txtAnsprechpartnerTelefon->Text()));
    a.name(QStringLiteral("AnsprechpartnerFax"), Variant(ui->txtAnsprechpartnerFax->Text()));
    a.name(QStringLiteral("AnsprechpartnerVertreter"), Variant(ui->txtAnsprechpartnerVertreter->Text()));
    const Variant kontakte = K::ZahlAusText(ui->txtKonfigurationKontaktversuche->Text());
    a.name(QStringLiteral("AnzahlKontakte"), Variant(kontakte.isNumeric() ? zahl(kontakte) : 0));
    a.name(QStringLiteral("ZeitberechnungFehler"), Variant(ui->txtKonfigurationZeitberechnung->Text()));
    const int s = ui->comService->ListIndex();
    a.name(QStringLiteral("FehlerService"), Variant(s >= 0 ? ui->comService->ItemData(s) : 0));
    a.name(QStringLiteral("SecurityTyp"), Variant(SecurityTypWert(ui->comSecurityTyp->ListIndex())));
    a.name(QStringLiteral("AktivesAbholen"), Variant(false));
    a.name(QStringLiteral("Daueraufträge"), Daueraufträge);
    a.name(QStringLiteral("ResponderLogin"), logins);
    const int c = ui->comZeichenCode->ListIndex();
    a.name(QStringLiteral("ZertifikatZeichencode"), Variant(c >= 0 ? ui->comZeichenCode->ItemData(c) : 0));
    a.name(QStringLiteral("ZertifikatSatzendeKennung"), Variant(ui->txtSatzEndeKennung->Text()));
    a.name(QStringLiteral("HinweisText"), NotizZeilen(ui->txtHinweisText->Text()));
    a.name(QStringLiteral("EmailSchluesselAntrag"), Variant(ui->txtEmailSchluesselAntrag->Text().trimmed()));
    if (m_kanäle)
        a.name(QStringLiteral("Kommunikation"), m_kanäle->Schreiben());
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("TrustcenterSchreiben"), platform::automation::InvokeKind::Method, a);
}

bool frmDialog::ObjektPrüfen()
{
    const QString titel = QStringLiteral("Trustcenter prüfen");
    const auto fehler = [&](const QString& t) {
        Meldung(t, Knöpfe::Kritisch, titel);
        return false;
    };
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    if (kennung.isEmpty())
        return fehler(QStringLiteral("Die Trustcenter-Kennung muß gefüllt sein!"));
    if (ui->txtName->Text().trimmed().isEmpty())
        return fehler(QStringLiteral("Der Trustcenter-Name muß gefüllt sein!"));
    if (!K::IstDatum(Variant(ui->txtStartZeitpunkt->Text())))
        return fehler(
            QStringLiteral("Es muß ein zulässiger Startzeitpunkt in der Form 'TT.MM.JJJJ SS:MM' eingegeben werden!"));
    bool suchen = V::Bearbeitungsmodus == V::Anlegen;
    if (V::Bearbeitungsmodus == V::Ändern && ui->comKennung->ListIndex() > 0) {
        const QString alt
            = ui->comKennung->List(ui->comKennung->ListIndex()).section(QLatin1Char(';'), 0, 0).trimmed().toUpper();
        suchen = alt != kennung;
    }
    if (suchen) {
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("TrustCenter"));
        const Variant nr = platform::automation::callMethod(o,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))});
        if (zahl(nr) != 0)
            return fehler(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
                + QStringLiteral("Bitte wählen Sie eine andere Kennung."));
    }
    return true;
}

Variant frmDialog::AppIni() const
{
    return m_historie->AppIni(Programm);
}

void frmDialog::setAppIni(const Variant& wert)
{
    m_historie->setAppIni(wert, ui->StatusBar);
}

void frmDialog::HistorieErgänzen(const QString& eintrag)
{
    m_historie->HistorieErgänzen(eintrag, ui->comKennung->ListIndex() >= 0);
}

void frmDialog::sstBenutzer_Click()
{
    if (!m_kanäle)
        return;
    if (ui->sstBenutzer->currentIndex() == 3)
        m_kanäle->FormEinhängen(ui->picKommunikation);
    else
        m_kanäle->FormAushängen();
}

void frmDialog::cmdSofortAbholen_Click()
{
    mitWarten([this] {
        platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(ui->txtNummer->Text().toInt()))});
        platform::automation::callMethod(D::DialogObjekt, QStringLiteral("SchlüsselSofortAbholen"));
        platform::automation::callMethod(D::DialogObjekt, QStringLiteral("CloseRecordSet"));
    });
    Meldung(QStringLiteral("Das Abholen der globalen Schlüsseldatei wurde eingeplant."), Knöpfe::Information);
}

void frmDialog::cmdPartnerAbholen_Click()
{
    mitWarten([this] {
        platform::automation::letProperty(D::DialogObjekt,
            QStringLiteral("Feld"),
            Variant(ui->txtKennung->Text()),
            {Variant(QStringLiteral("Kennung"))});
        platform::automation::letProperty(D::DialogObjekt,
            QStringLiteral("Feld"),
            Variant(D::SQLZahl(ui->txtNummer->Text().toInt())),
            {Variant(QStringLiteral("Nummer"))});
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
    mitWarten([this, &ik] {
        platform::automation::letProperty(D::DialogObjekt,
            QStringLiteral("Feld"),
            Variant(ui->txtKennung->Text()),
            {Variant(QStringLiteral("Kennung"))});
        platform::automation::letProperty(D::DialogObjekt,
            QStringLiteral("Feld"),
            Variant(D::SQLZahl(ui->txtNummer->Text().toInt())),
            {Variant(QStringLiteral("Nummer"))});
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
