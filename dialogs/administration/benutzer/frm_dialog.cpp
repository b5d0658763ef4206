// SPDX-License-Identifier: GPL-3.0-or-later
// The main form of the user maintenance: start, search, modes, questions, notes and history.
#include "dialogs/administration/benutzer/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/benutzer/benutzer_regeln.h"
#include "dialogs/administration/benutzer/frm_dialog_p.h"
#include "dialogs/shared/programmbasis/eintrag_suche.h"
#include "dialogs/shared/programmbasis/historie.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/control_array.h"
#include "platform/ui/hilfe.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QStyle>

namespace
{

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent,
        {QStringLiteral(" zu Löschen ausgewählt."),
            QStringLiteral("Wollen Sie diesen Benutzer wirklich löschen?"),
            QStringLiteral("Benutzer löschen"),
            QStringLiteral("Wollen Sie die Änderungen für diesen Benutzer verwerfen?"),
            QStringLiteral("Benutzer pflegen"),
            QStringLiteral("Sie haben keinen Benutzer ausgewählt!")})
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    statusLeisteSetzen(ui->StatusBar);
    setFixedSize(size());
    ui->imgHinweis_0->setPicture(style()->standardPixmap(QStyle::SP_FileIcon));
    ui->imgHinweis_1->setPicture(style()->standardPixmap(QStyle::SP_FileDialogDetailedView));
    ui->lblHistory->raise();
    verbinden();
}

frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    using platform::ui::CheckBox;
    using platform::ui::CommandButton;
    // Search, selection and the action buttons.
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] { SuchbedingungAusführen(); });
    for (platform::ui::TextBox* feld : {ui->txtSuchName, ui->txtSuchVorname, ui->txtSuchKennung})
        connect(feld, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
            if (taste == 13) {
                taste = 0;
                SuchbedingungAusführen();
            }
        });
    connect(ui->cmdSuchfelderLeeren, &CommandButton::Click, this, [this] {
        for (platform::ui::TextBox* feld : {ui->txtSuchName, ui->txtSuchVorname, ui->txtSuchKennung})
            feld->setText(QString());
        if (ui->cmbMandant->ListCount() > 0)
            ui->cmbMandant->setListIndex(0);
    });
    connect(ui->cmbMandant, &platform::ui::ComboBox::KeyPress, this, [this](int& taste) {
        if (taste == 13 || taste == 23) {
            MandantSuchen(taste);
            taste = 0;
        }
    });
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    connect(ui->cmdNeu, &CommandButton::Click, this, [] {
        V::AktionAusführen();
        if (V::Bearbeitungsmodus == V::Löschen) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            V::SucheAusführen();
            QApplication::restoreOverrideCursor();
        }
    });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdHilfe, &CommandButton::Click, this, [] { V::DialogHilfe(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [this] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, msObjekt());
    });

    // Toolbar and menus; the changing actions need the right to change users.
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
        const QString k = knopf->Key();
        if ((k == QStringLiteral("Anlegen") || k == QStringLiteral("Ändern") || k == QStringLiteral("Löschen"))
            && !darfÄndern(QStringLiteral("Sie haben keine Berechtigung zum Ändern von Benutzern!")))
            return;
        V::AktionNachSchlüssel(k);
    });
    const QString menüText = QStringLiteral("Sie haben keine Berechtigungen zum Ändern von Benutzern!");
    platform::ui::AktionVerbinden(ui->mnuObjektAnlegen, this, [this, menüText] {
        if (darfÄndern(menüText))
            V::ModusAnlegenSetzen();
    });
    platform::ui::AktionVerbinden(ui->mnuObjektÄndern, this, [this, menüText] {
        if (darfÄndern(menüText))
            V::ModusÄndernSetzen();
    });
    platform::ui::AktionVerbinden(ui->mnuObjektLöschen, this, [this, menüText] {
        if (darfÄndern(menüText))
            V::ModusLöschenSetzen();
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnzeigen, this, [] { V::ModusAnzeigenSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuDruckerauswahl, this, [] { V::DruckerAuswahlÖffnen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektDrucken, this, [] { V::ObjektDrucken(); });
    platform::ui::AktionVerbinden(ui->mnuObjektExportieren, this, [] { V::ObjektExportieren(); });
    platform::ui::AktionVerbinden(ui->mnuObjektImportieren, this, [] { V::ImportAusführen(); });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuFelderLöschen, this, [] { V::FelderLeeren(); });
    platform::ui::AktionVerbinden(ui->mnuBearbeitenRückgängig, this, [] { V::ÄnderungenVerwerfen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });

    // Rights: "verändern" implies "lesen".
    for (int i = 0; i < 9; ++i) {
        connect(änderBoxen()[i], &CheckBox::Click, this, [this, i] { rechtKlick(i, true); });
        connect(leseBoxen()[i], &CheckBox::Click, this, [this, i] { rechtKlick(i, false); });
    }

    // Grids of the clients, programs and source systems.
    connect(ui->grdMandant, &platform::ui::Grid::Click, this, [this] { MandantenKlick(); });
    connect(ui->cmdSucheIK, &CommandButton::Click, this, [this] { SucheIK(); });
    connect(ui->cmdNurIK, &CommandButton::Click, this, [this] { NurIK(); });
    connect(ui->grdVorsystem, &platform::ui::Grid::Click, this, [this] { VorsystemKlick(); });
    connect(ui->grdModul, &platform::ui::Grid::Click, this, [this] { ModulKlick(); });
    connect(ui->cmdModulAnzeigen, &CommandButton::Click, this, [this] { ModuleUmschalten(true); });
    connect(ui->cmdModulNichtAnzeigen, &CommandButton::Click, this, [this] { ModuleUmschalten(false); });

    // Notes and history.
    for (platform::ui::Image* bild : {ui->imgHinweis_0, ui->imgHinweis_1})
        connect(bild, &platform::ui::Image::Click, this, [this] {
            ui->fraNotizen->move(ui->fraNotizen->x(), ui->tabBenutzer->y());
            ui->fraNotizen->setVisible(!ui->fraNotizen->isVisible());
            ui->fraNotizen->raise();
        });
    // Hovering over a note picture shows the notes beside the toolbar; over the label it goes.
    for (platform::ui::Image* bild : {ui->imgHinweis_0, ui->imgHinweis_1})
        connect(bild, &platform::ui::Image::MouseMove, this, [this](int, int, int, int) {
            const QString notizen = ui->txtNotizen->Text();
            if (notizen.trimmed().isEmpty())
                return;
            ui->lblHinweisText->setCaption(QString(notizen).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
            ui->lblHinweisText->setVisible(true);
            ui->lblHinweisText->raise();
        });
    connect(ui->lblHinweisText, &platform::ui::Label::MouseMove, this, [this](int, int, int, int) {
        ui->lblHinweisText->setVisible(false);
    });
    connect(ui->cmdNotizenSpeichern, &CommandButton::Click, this, [this] { notizenSpeichern(); });
    connect(ui->cmdNotizenSchließen, &CommandButton::Click, this, [this] { ui->fraNotizen->setVisible(false); });
    connect(ui->lblHistory, &platform::ui::Label::Click, this, [this] {
        ui->fraHistorie->move((width() - ui->fraHistorie->width()) / 2, ui->tabBenutzer->y());
        ui->fraHistorie->setVisible(!ui->fraHistorie->isVisible());
        ui->fraHistorie->raise();
    });
    connect(ui->cmdHistorieSchließen, &CommandButton::Click, this, [this] { ui->fraHistorie->setVisible(false); });
    connect(ui->lstHistorie, &platform::ui::ListBox::Click, this, [this] {
        const QString eintrag
            = ui->lstHistorie->ListIndex() >= 0 ? ui->lstHistorie->List(ui->lstHistorie->ListIndex()) : QString();
        ui->fraHistorie->setVisible(false);
        if (!eintrag.contains(QLatin1String("; ")))
            return;
        ui->txtVorgabe->setText(eintrag.section(QStringLiteral("; "), 0, 0));
        qint16 taste = 13;
        V::SchnellsucheAusführen(
            taste, Variant(SafeArray::of({Variant(QStringLiteral("A")), Variant(QStringLiteral("Kennung"))})));
    });
}

bool frmDialog::darfÄndern(const QString& meldung)
{
    if (programmbasis::SitzungsRecht("BerechtigungBenutzerÄndern"))
        return true;
    Meldung(meldung);
    return false;
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Benutzer pflegen.htm"));
    if (D::KonfigWert(QStringLiteral("EinrichtungsTyp")).toUpper() == QLatin1String("KL")) {
        ui->tabBenutzer->setTabCaption(4, QStringLiteral("&Rehakliniken"));
        ui->lblBereich_1->setCaption(QStringLiteral("Rehakliniken"));
    } else if (D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK")) {
        ui->tabBenutzer->setTabCaption(4, QStringLiteral("Mandanten"));
    }
    D::VerweiseLesen = true;
    ObjektReloadReferenzen();
    SystemInfoFüllen();
    const Variant tage = D::EinstellungHolen(QStringLiteral("PASSWORT"), Variant(qint16(2)), Variant(qint16(0)));
    qint32 n = 0;
    m_tage = framework::base::kalVORITesKonvertierung::LongVersuchen(tage, n) ? n : 0;
    ui->cmbGültigkeit->Clear();
    ui->cmbGültigkeit->AddItem(QStringLiteral("unbegrenzt"));
    ui->cmbGültigkeit->AddItem(QStringLiteral("läuft sofort ab"));
    if (m_tage > 0)
        ui->cmbGültigkeit->AddItem(QString::number(m_tage) + QStringLiteral(" Tage"));
    ui->cmbGültigkeit->setListIndex(0);
    const QRegularExpressionMatch nr
        = QRegularExpression(QStringLiteral("N:\\s*(-?[0-9]+)"), QRegularExpression::CaseInsensitiveOption)
              .match(D::StartParameter);
    m_startNummer = nr.hasMatch() ? nr.captured(1).toInt() : 0;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Benutzer"));
}

void frmDialog::ObjektReloadReferenzen()
{
    MandantenLaden();
    ServerDruckerLaden();
}

QString frmDialog::meldungsKopf() const
{
    return QStringLiteral("Sie haben den Benutzer ") + ui->txtVorname->Text().trimmed() + QLatin1Char(' ')
        + ui->txtName->Text().trimmed() + CRLF + QStringLiteral("mit der Benutzerkennung ")
        + ui->txtKennung->Text().trimmed().toUpper();
}

QList<platform::ui::CheckBox*> frmDialog::leseBoxen() const
{
    return {ui->chkLesen_0,
        ui->chkLesen_1,
        ui->chkLesen_2,
        ui->chkLesen_3,
        ui->chkLesen_4,
        ui->chkLesen_5,
        ui->chkLesen_6,
        ui->chkLesen_7,
        ui->chkLesen_8};
}

QList<platform::ui::CheckBox*> frmDialog::änderBoxen() const
{
    return {ui->chkÄndern_0,
        ui->chkÄndern_1,
        ui->chkÄndern_2,
        ui->chkÄndern_3,
        ui->chkÄndern_4,
        ui->chkÄndern_5,
        ui->chkÄndern_6,
        ui->chkÄndern_7,
        ui->chkÄndern_8};
}

void frmDialog::rechtKlick(int bereich, bool verändern)
{
    if (verändern && änderBoxen()[bereich]->Value() == 1)
        leseBoxen()[bereich]->setValue(1);
    if (!verändern && änderBoxen()[bereich]->Value() == 1)
        leseBoxen()[bereich]->setValue(1);
}

bool frmDialog::imBearbeiten() const
{
    return V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern;
}

void frmDialog::mandantenBoxFüllen()
{
    if (m_mandantBoxGefüllt)
        return;
    m_mandantBoxGefüllt = true;
    const bool kk = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK");
    const QString recht = programmbasis::SitzungsText("BerechtigungMandant");
    const bool alle = platform::automation::MandantenRechtLesen(recht).alle;
    ui->cmbMandant->Clear();
    ui->cmbMandant->AddItem(
        alle ? QStringLiteral("<alle Mandanten>") : QStringLiteral("<alle Mandanten des Benutzers>"));
    QString bedingung;
    if (alle) {
        bedingung = QStringLiteral("WHERE Nummer > 0 ORDER BY IK");
    } else {
        QStringList nummern;
        for (qint32 n : benutzer::Ziffernfolgen(recht))
            nummern << QString::number(n);
        if (!nummern.isEmpty())
            bedingung = QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", "))
                + QStringLiteral(") ORDER BY IK");
    }
    int anzahl = 0;
    if (!bedingung.isEmpty()) {
        const auto objekt
            = D::ServerObjektErzeugen(kk ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus"));
        const Variant zeilen = platform::automation::callMethod(objekt,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("IK")),
                 Variant(QStringLiteral("Name")),
                 Variant(QStringLiteral("Nummer"))})),
                Variant(bedingung)});
        const SafeArray& a = zeilen.asArray();
        for (qint32 i = 1; i <= a.upperBound(); ++i) {
            const SafeArray& z = a.at(i).asArray();
            ui->cmbMandant->AddItem(
                platform::automation::toText(z.at(1)) + QStringLiteral("; ") + platform::automation::toText(z.at(2)));
            ui->cmbMandant->setItemData(ui->cmbMandant->NewIndex(), platform::automation::toLong(z.at(3)));
            ++anzahl;
        }
    }
    ui->cmbMandant->setListIndex(anzahl == 1 ? 1 : 0);
}

void frmDialog::ObjektInitialisieren()
{
    for (platform::ui::TextBox* feld : QList<platform::ui::TextBox*> {ui->txtKennung, ui->txtNummer} + personenFelder()
            + QList<platform::ui::TextBox*> {ui->txtLetztesLogin, ui->txtNotizen})
        feld->setText(QString());
    for (platform::ui::CheckBox* box : leseBoxen() + änderBoxen())
        box->setValue(0);
    ui->chkMailsPGPVerschlüsseln->setValue(0);
    ui->lstHistorie->Clear();
    ui->fraHistorie->setVisible(false);
    MandantenInitialisieren();
    VorsystemeAufbauen();
    ModuleAufbauen();
    SteuerungInitialisieren();
    mandantenBoxFüllen();
    if (m_startNummer != 0) {
        platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(m_startNummer))});
        if (!platform::automation::MandantenRechtLesen(programmbasis::SitzungsText("BerechtigungMandant")).alle)
            for (QWidget* feld :
                QList<QWidget*> {ui->txtSuchName, ui->txtSuchVorname, ui->cmbMandant, ui->txtSuchKennung})
                feld->setEnabled(false);
    }
}

QList<platform::ui::TextBox*> frmDialog::personenFelder() const
{
    return {ui->txtName,
        ui->txtVorname,
        ui->txtKennwort,
        ui->txtBestätigung,
        ui->txtStraße,
        ui->txtPLZ,
        ui->txtOrt,
        ui->txtTelefonPrivat,
        ui->txtHinweis,
        ui->txtArbeitsplatz,
        ui->txtDirektruf,
        ui->txtTelefonDienst,
        ui->txtFax,
        ui->txtVertreter,
        ui->txtEMail};
}

QList<QWidget*> frmDialog::sperrbareFelder() const
{
    return {ui->cmbSystemInfo,
        ui->cmbDefaultPrinter,
        ui->cmbGültigkeit,
        ui->cmbEtikettDrucker,
        ui->cmbFormularDrucker3011,
        ui->cmbFormularDrucker3014,
        ui->cmbFormularDrucker302,
        ui->cmbEtiketten,
        ui->cmbDefaultGesetzesVorlage,
        ui->cmbAnzeigeTyp,
        ui->cmbStartModul,
        ui->chkMailsPGPVerschlüsseln,
        ui->chkmnukalVORI,
        ui->chkmnuAnzeige,
        ui->chkmnuKKSKH,
        ui->chkmnuEDialog,
        ui->chkmnuTolvGate,
        ui->chkÜbermeldungenInformieren,
        ui->chkProzessAnzeige,
        ui->chkInfoListenAnzeigen,
        ui->chkAnzeigeAMD,
        ui->chkVersandQuittung,
        ui->txtSperrGrund,
        ui->grdMandant,
        ui->grdVorsystem,
        ui->txtSucheIK,
        ui->cmdSucheIK,
        ui->cmdNurIK,
        ui->cmbModulTyp,
        ui->cmdModulAnzeigen,
        ui->cmdModulNichtAnzeigen};
}

void frmDialog::eingabenFreigeben(bool frei)
{
    for (platform::ui::TextBox* feld : personenFelder() + QList<platform::ui::TextBox*> {ui->txtSperrGrund})
        feld->setLocked(!frei);
    for (QWidget* w : sperrbareFelder())
        w->setEnabled(frei);
    ui->txtLetztesLogin->setEnabled(false);
    for (platform::ui::CheckBox* box : leseBoxen() + änderBoxen())
        box->setEnabled(frei);
    // The notes can be written in every mode.
    ui->txtNotizen->setLocked(false);
}

void frmDialog::ObjektÖffnen()
{
    eingabenFreigeben(true);
    // Only the display: the right to change users is the server's to check.
    if (ui->txtKennung->Text().trimmed().toUpper() == QLatin1String("SUPERUSER")) {
        ui->chkLesen_0->setValue(1);
        ui->chkÄndern_0->setValue(1);
        ui->chkLesen_0->setEnabled(false);
        ui->chkÄndern_0->setEnabled(false);
    }
}

void frmDialog::ObjektSchließen()
{
    eingabenFreigeben(false);
}

Variant frmDialog::AppIni() const
{
    SafeArray a(0, qint32(m_historie.size()));
    a(0) = Variant(QStringLiteral("Benutzer"));
    QStringList sortiert = m_historie;
    sortiert.sort(Qt::CaseInsensitive);
    for (qsizetype i = 0; i < sortiert.size(); ++i)
        a(qint32(i + 1)) = Variant(sortiert[i]);
    return a;
}

void frmDialog::setAppIni(const Variant& wert)
{
    m_appIni = wert;
    if (!wert.isArray())
        return;
    const SafeArray& a = wert.asArray();
    m_historie.clear();
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
        const QString e = a.at(i).isString() ? a.at(i).asString() : QString();
        if (!e.trimmed().isEmpty() && !m_historie.contains(e))
            m_historie << e;
    }
    historieAnzeigen();
}

void frmDialog::historieErgänzen(const QString& eintrag)
{
    if (!programmbasis::HistorieAufnehmen(m_historie, eintrag))
        return;
    historieAnzeigen();
}

void frmDialog::historieAnzeigen()
{
    QStringList sortiert = m_historie;
    sortiert.sort(Qt::CaseInsensitive);
    ui->lstHistorie->Clear();
    for (const QString& e : sortiert)
        ui->lstHistorie->AddItem(e);
    ui->shpHistorie->setFillColor(sortiert.isEmpty() ? 0xE0E0E0 : 0xFF0000);
}

void frmDialog::notizBilder(bool mitNotiz)
{
    ui->imgHinweis_0->setVisible(!mitNotiz);
    ui->imgHinweis_1->setVisible(mitNotiz);
}

void frmDialog::notizenSpeichern()
{
    ui->fraNotizen->setVisible(false);
    const int i = ui->comKennung->ListIndex();
    if (i < 0)
        return;
    const qint32 nummer = ui->comKennung->ItemData(i);
    const Variant zeilen = benutzer::HinweisZeilen(ui->txtNotizen->Text());
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Benutzer"));
    platform::automation::callMethod(
        objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
    platform::automation::callMethod(objekt, QStringLiteral("Edit"));
    // Checked against the user record the form shows; the stamp the notes leave is the next
    // save's, so that the notes never refuse the administrator's own save.
    V::StandSenden(objekt, nummer);
    platform::automation::Args args;
    args.name(QStringLiteral("HinweisText"), zeilen);
    platform::automation::invoke(
        objekt, QStringLiteral("BenutzerSchreiben"), platform::automation::InvokeKind::Method, args);
    try {
        platform::automation::callMethod(objekt, QStringLiteral("Update"));
    } catch (const platform::automation::AutomationError& f) {
        // Refused (another user saved the record meanwhile, or no right): the notes stay.
        platform::automation::callMethod(objekt, QStringLiteral("CancelUpdate"));
        platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
        ui->fraNotizen->setVisible(true);
        Meldung(QStringLiteral("Die Notiz konnte nicht gespeichert werden:\r\n") + f.description(), Knöpfe::Kritisch);
        return;
    }
    V::StandÜbernehmen(objekt, nummer);
    platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
    notizBilder(benutzer::HatHinweis(zeilen));
}

void frmDialog::SuchbedingungAusführen()
{
    QString mandantTeil;
    const int gewählt = ui->cmbMandant->ListIndex();
    if (gewählt > 0) {
        const qint32 mandant = ui->cmbMandant->ItemData(gewählt);
        const Variant zeilen = platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("Nummer")),
                 Variant(QStringLiteral("BerechtigungMandant"))})),
                Variant(QStringLiteral("WHERE Nummer > 0"))});
        QStringList behalten;
        const SafeArray& a = zeilen.asArray();
        for (qint32 i = 1; i <= a.upperBound(); ++i) {
            const SafeArray& z = a.at(i).asArray();
            const QString recht = z.at(2).isString() ? z.at(2).asString() : QString();
            if (benutzer::HatMandant(recht, mandant))
                behalten << QString::number(platform::automation::toLong(z.at(1)));
        }
        mandantTeil = behalten.isEmpty()
            ? QStringLiteral("Nummer < 0")
            : QStringLiteral("Nummer IN (") + behalten.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    V::SucheAusführen(Variant(benutzer::Suchbedingung(
        ui->txtSuchKennung->Text(), ui->txtSuchName->Text(), ui->txtSuchVorname->Text(), mandantTeil)));
}

void frmDialog::MandantSuchen(int taste)
{
    if (taste == 13)
        m_mandantSuchtext = ui->cmbMandant->Text();
    if (ui->cmbMandant->ListCount() == 0)
        return;
    const bool gefunden = programmbasis::EintragWeitersuchen(ui->cmbMandant, m_mandantSuchtext);
    if (!gefunden)
        ui->cmbMandant->setText(m_mandantSuchtext);
    ui->lblWeitersuchen->setVisible(gefunden);
}
