// SPDX-License-Identifier: GPL-3.0-or-later
// The system status: its start, the client list, the refresh, the lights and button rows, and
// the list of the row chosen.
#include "dialogs/administration/vimo/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/vimo/frm_dialog_p.h"
#include "dialogs/administration/vimo/frm_vimo_regeln.h"
#include "dialogs/administration/vimo/server_quelle.h"
#include "dialogs/administration/vimo/status_ansicht.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/debug.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/colors.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/shape.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QRegularExpression>

using platform::ui::CommandButton;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::Shape;

namespace
{

// Runs the system status window: it builds the rows of lights and buttons in code, opens the
// session, has the evaluation m_a count, and arranges the rows by those counts. Form_Load creates
// the server object, the source m_quelle and m_a in that order, and then reads clients and user
// defaults before the first evaluation. StatusErmitteln starts each evaluation and hands over to
// StatusAnzeigen, which stacks the visible rows with the running position mnTop and opens the
// first list that needs attention. The handlers set up in verbinden lead back to these methods.
// FormularBeschäftigt and FormularBereit lock and release the selection around longer work.
const QString CRLF = QStringLiteral("\r\n");
// Colour numbers with red in the lowest byte: 255 is red alone, 65280 is green alone, and yellow
// is their sum, 65535.
constexpr qint32 Rot = 255;
constexpr qint32 Gelb = 65535;
constexpr qint32 Grün = 65280;
constexpr int ZeilenHöhe = 300; // twips

// Values without a single text, arrays included, answer an empty text and do not reach the
// conversion.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

qint32 knopfFläche()
{
    return platform::ui::SystemColor::ButtonFace;
}

using feldwert::einträge;

// A column the row does not have reads as empty, so rows of different length can be read without a
// check beforehand.
QString feld(const Variant& zeile, qint32 i)
{
    if (!zeile.isArray())
        return {};
    const SafeArray& a = zeile.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? text(a.at(i)) : QString();
}

/// The rows of the form in the order of their captions, with the caption of element 0.
struct ReihenDef
{
    // The key by which reihe() finds the row and StatusListeZeigen gets its list. It may differ
    // from the control name: "DateiLückenKP" has the buttons cmdDateiLückeKP_0 and
    // cmdDateiLückeKP_1.
    const char* typ;
    const char* name; ///< the control array's name without "cmd"
    const char* beschriftung;
    bool licht;
};

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : WerkzeugForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    ui->Timer->setEnabled(false);
    // The mouse events of the grid's cells arrive at its viewport, so the filter for the right
    // click sits there.
    ui->grdStatus->viewport()->installEventFilter(this);
    // The context and note frames lie over the list: they cover it.
    for (QWidget* rahmen : {static_cast<QWidget*>(ui->frmKontext), static_cast<QWidget*>(ui->frmNotiz)}) {
        // A stylesheet background on a plain widget is painted only with this attribute.
        rahmen->setAttribute(Qt::WA_StyledBackground, true);
        // The selector names the frame itself, so the border does not spread to the labels and
        // buttons inside it.
        rahmen->setStyleSheet(QStringLiteral("#%1 { border: 1px solid gray; background-color: palette(window); }")
                                  .arg(rahmen->objectName()));
    }
    // The rows have to exist before verbinden, which connects the buttons it finds in m_reihen.
    reihenAnlegen();
    verbinden();
}

bool frmDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ui->grdStatus->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        // Without m_a there is no list to act on, so a right click before the evaluation exists
        // takes the normal way. The position is converted at 15 twips per pixel: 40 pixels down
        // are 600 twips, plus the height of the header row.
        if (maus->button() == Qt::RightButton && m_a) {
            // Twips from the grid's top, its header row included.
            grdStatus_RechtsKlick(
                int(maus->position().y()) * 15 + ui->grdStatus->RowHeight(0), int(maus->position().x()) * 15);
            return true;
        }
    }
    return Form::eventFilter(objekt, ereignis);
}

frmDialog::~frmDialog() = default;

// Answers nullptr for an unknown type. Most callers dereference the result at once, so a type they
// pass needs a row made in reihenAnlegen.
frmDialog::Reihe* frmDialog::reihe(const QString& typ)
{
    for (Reihe& r : m_reihen)
        if (r.typ == typ)
            return &r;
    return nullptr;
}

// Only creates the controls and gives them their horizontal place. Their top, and with it the
// order on screen, is set by StatusAnzeigen on each pass.
void frmDialog::reihenAnlegen()
{
    Frame* f = ui->fraStatus;
    auto licht = [f](const QString& name) {
        auto* s = new Shape(f);
        s->setObjectName(name);
        s->setShape(3);
        s->setFillStyle(0);
        s->setLeft(120);
        s->setWidth(240);
        s->setHeight(240);
        return s;
    };
    // A row is two buttons side by side, the caption in knopf[0] and the count in knopf[1]. The
    // first ends at 420 + 2540 = 2960, just before the second at 3000. Light and menu may be
    // nullptr; ZeileAnzeigen checks both.
    auto paar = [&](const QString& typ, const QString& name, const QString& beschriftung, Shape* l, QAction* menü) {
        Reihe r;
        r.typ = typ;
        for (int i = 0; i < 2; ++i) {
            auto* k = new CommandButton(f);
            k->setObjectName(QStringLiteral("cmd") + name + QLatin1Char('_') + QString::number(i));
            k->setLeft(i == 0 ? 420 : 3000);
            k->setWidth(i == 0 ? 2540 : 900);
            k->setHeight(ZeilenHöhe);
            k->setCaption(i == 0 ? beschriftung : QStringLiteral("0"));
            r.knopf[i] = k;
        }
        r.licht = l;
        r.menü = menü;
        m_reihen.push_back(r);
    };
    // The pointers are taken by reference so that the new controls land in the form's members. The
    // frames are 60 twips higher than a button, which blockAnzeigen evens out by placing them 30
    // higher.
    auto block
        = [&](const QString& name, const QString& titel, Frame*& t, Frame*& a, Label*& tl, Label*& al, Shape*& s) {
              s = licht(QStringLiteral("shp") + name);
              t = new Frame(f);
              t->setObjectName(QStringLiteral("fra") + name);
              t->setLeft(420);
              t->setWidth(2540);
              t->setHeight(ZeilenHöhe + 60);
              tl = new Label(t);
              tl->setObjectName(QStringLiteral("lbl") + name);
              tl->setCaption(titel);
              tl->setGeometry(2, 3, 166, 18);
              a = new Frame(f);
              a->setObjectName(QStringLiteral("fra") + name + QStringLiteral("Anz"));
              a->setLeft(3000);
              a->setWidth(900);
              a->setHeight(ZeilenHöhe + 60);
              al = new Label(a);
              al->setObjectName(QStringLiteral("lbl") + name + QStringLiteral("Anz"));
              al->setCaption(QStringLiteral("0"));
              al->setGeometry(4, 3, 50, 18);
          };
    const ReihenDef oben[] = {{"DateiIP", "DateiIP", "Datei Krankenhaus", true},
        {"DateiKP", "DateiKP", "Datei Krankenkasse", true},
        {"DateiLückenKP", "DateiLückeKP", "Dateilücken Extern", true},
        {"DateiLückenIP", "DateiLückeIP", "Dateilücken Intern", true}};
    for (const ReihenDef& d : oben)
        paar(QString::fromUtf8(d.typ),
            QString::fromUtf8(d.name),
            QString::fromUtf8(d.beschriftung),
            licht(QStringLiteral("shp") + QString::fromUtf8(d.name)),
            nullptr);
    // Index 0 is the received direction and index 1 the sent one; StatusAnzeigen relies on this
    // when it picks flags and sums by index.
    block(QStringLiteral("FEHL_E"),
        QStringLiteral("FEHL Empfangen  (von KK)"),
        m_fehlTitel[0],
        m_fehlAnzahl[0],
        m_fehlLabel[0],
        m_fehlAnzLabel[0],
        m_fehlLicht[0]);
    block(QStringLiteral("FEHL_S"),
        QStringLiteral("FEHL Senden  (an KK)"),
        m_fehlTitel[1],
        m_fehlAnzahl[1],
        m_fehlLabel[1],
        m_fehlAnzLabel[1],
        m_fehlLicht[1]);
    // These rows have no light of their own; the light of their block stands for all of them.
    for (const vimo::FehlZeile& z : vimo::fehlZeilen())
        paar(z.typ, z.typ, z.verfahren, nullptr, nullptr);
    block(QStringLiteral("Nachrichten"),
        QStringLiteral("Nachrichten"),
        m_nachrichtenTitel,
        m_nachrichtenAnzahl,
        m_nachrichtenLabel,
        m_nachrichtenAnzLabel,
        m_nachrichtLicht);
    // The name derived inside block() would be shpNachrichten; the light is known by the singular
    // instead.
    m_nachrichtLicht->setObjectName(QStringLiteral("shpNachricht"));
    for (const vimo::Verfahrenszeile& v : vimo::verfahrenszeilen()) {
        // The item is looked up by name. A procedure without one gets nullptr, and its row then
        // shows and hides no menu item.
        QAction* menü = findChild<QAction*>(QStringLiteral("mnuNegativListe") + v.kürzel);
        // DGUV and PKV share the menu item of §301 (they have none of their own).
        if (!menü && (v.kürzel == QLatin1String("DGUV") || v.kürzel == QLatin1String("PKV")))
            menü = nullptr;
        // The name serves as the key, since StatusAnzeigen asks the evaluation for its count by
        // the same name. It also stands in for a missing caption.
        paar(v.name, v.kürzel, v.beschriftung.isEmpty() ? v.name : v.beschriftung, nullptr, menü);
    }
    paar(QStringLiteral("Dauerauftrag"),
        QStringLiteral("Dauerauftrag"),
        QStringLiteral("Daueraufträge"),
        licht(QStringLiteral("shpDauerauftrag")),
        nullptr);
    paar(QStringLiteral("VerzeichnisIP"),
        QStringLiteral("Verzeichnis"),
        QStringLiteral("Verzeichnisse"),
        licht(QStringLiteral("shpVerzeichnis")),
        nullptr);
    paar(QStringLiteral("Zertifikat"),
        QStringLiteral("Zertifikat"),
        QStringLiteral("Zertifikate"),
        licht(QStringLiteral("shpZertifikat")),
        nullptr);
    paar(QStringLiteral("Meldung"), QStringLiteral("Protokoll"), QStringLiteral("Protokoll"), nullptr, nullptr);
    // The protocol keeps its entry in m_reihen but shows no buttons; its list is opened from the
    // menu.
    reihe(QStringLiteral("Meldung"))->knopf[0]->setVisible(false);
    reihe(QStringLiteral("Meldung"))->knopf[1]->setVisible(false);
}

void frmDialog::verbinden()
{
    // The rows: both buttons of a pair show its list.
    for (Reihe& r : m_reihen)
        for (CommandButton* k : r.knopf) {
            // The type is copied for the handler, which runs long after the loop variable is gone.
            const QString typ = r.typ;
            connect(k, &CommandButton::Click, this, [this, typ] { StatusListeZeigen(typ); });
        }
    // The top row.
    connect(ui->cmdAktualisieren, &CommandButton::Click, this, [this] { cmdAktualisieren_Click(); });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [this] { close(); });
    connect(ui->cmdStatusÜberprüfen, &CommandButton::Click, this, [this] {
        StatusÜberprüfenStarten();
        // The hint appears once per window, and not for the maintenance user. The flag is set
        // before the message opens, so a second click meanwhile does not bring it up again.
        if (!mbWartenHinweisGezeigt && !mbWartung) {
            mbWartenHinweisGezeigt = true;
            // The timer rests while the message is open and then gets its former state back, so a
            // timer that was off is not started by the hint.
            const bool lief = ui->Timer->Enabled();
            ui->Timer->setEnabled(false);
            Meldung(QStringLiteral("Während die Anwendung auf eine neue Auswertung wartet,") + CRLF
                + QStringLiteral("steht Ihnen weiterhin der Dialog im vollen Umfang zur Verfügung!"));
            ui->Timer->setEnabled(lief);
        }
    });
    platform::ui::AktionVerbinden(ui->mnuStatusÜberprüfen, ui->cmdStatusÜberprüfen, &CommandButton::click);
    connect(ui->cmbMandant, &platform::ui::ComboBox::Click, this, [this] { cmbMandant_Click(); });
    // A typed IK (nine digits) moves the selection to the client it begins.
    for (platform::ui::ComboBox* box : {ui->cmbMandant, ui->cmbMandantFilter})
        connect(box, &platform::ui::ComboBox::Change, this, [box] {
            const QString t = box->Text();
            // A selected item reads "IK; name" and is longer than nine characters, so the text set
            // by the selection below does not start another search.
            if (t.size() != 9 || !QRegularExpression(QStringLiteral("^[0-9]{9}$")).match(t).hasMatch())
                return;
            for (int i = 0; i < box->ListCount(); ++i)
                if (box->List(i).startsWith(t)) {
                    box->setListIndex(i);
                    break;
                }
        });
    connect(ui->cmbMandant, &platform::ui::ComboBox::KeyPress, this, [this](int& taste) {
        if (taste == 13)
            cmdAktualisieren_Click();
    });
    connect(ui->cmdMandantFilter, &CommandButton::Click, this, [this] { MandantenFilterAufbauen(); });
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [this] { cmdSelektionLöschen_Click(); });
    // Enter in the filter list shows the chosen client, also before the list is complete.
    connect(ui->cmbMandantFilter, &platform::ui::ComboBox::KeyUp, this, [this](int& taste, int) {
        // The filter list holds only some of the clients; m_filterZeilen translates its position
        // into the one in cmbMandant.
        const int i = ui->cmbMandantFilter->ListIndex();
        if (taste == 13 && i >= 0 && size_t(i) < m_filterZeilen.size())
            ui->cmbMandant->setListIndex(m_filterZeilen[size_t(i)]);
    });
    connect(ui->cmbMandantFilter, &platform::ui::ComboBox::Click, this, [this] {
        // While the list is being built, MandantenFilterAufbauen selects each new item itself.
        // Without this return every one of those selections would switch the client and start an
        // evaluation.
        if (!auswertung().mandantenFilterAktuell)
            return;
        const int i = ui->cmbMandantFilter->ListIndex();
        if (i >= 0 && size_t(i) < m_filterZeilen.size())
            ui->cmbMandant->setListIndex(m_filterZeilen[size_t(i)]);
    });
    // Menus.
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] {
        D::DialogAbschließen();
        QCoreApplication::exit(0);
    });
    platform::ui::AktionVerbinden(ui->mnuStandAktualisieren, this, [this] { mnuStandAktualisieren_Click(); });
    platform::ui::AktionVerbinden(ui->mnuStatusExperte, this, [this](bool an) {
        m_a->expertenansicht = an;
        StatusErmitteln();
        AnzeigeAktualitätPrüfen();
    });
    platform::ui::AktionVerbinden(ui->mnuVimoRegeln, this, [this] {
        // The rules form is created at the first call and shown again after that, so it keeps its
        // state between calls.
        if (!m_regeln) {
            m_regeln = new frmVimoRegeln(*this);
            platform::ui::Load(m_regeln);
        }
        m_regeln->Show();
    });
    platform::ui::AktionVerbinden(ui->mnuHilfeInfo, this, [] { framework::dialog::kalVORITesVorgabe::InfoAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInformation, this, [this] { mnuInformation_Click(); });
    platform::ui::AktionVerbinden(ui->mnuProtokoll, this, [this] { StatusListeZeigen(QStringLiteral("Meldung")); });
    platform::ui::AktionVerbinden(
        ui->mnuProtokollService, this, [this] { StatusListeZeigen(QStringLiteral("MeldungService")); });
    const std::pair<QAction*, const char*> negativ[] = {{ui->mnuNegativListe3011, "Negativliste3011"},
        {ui->mnuNegativListe3014, "Negativliste3014"},
        {ui->mnuNegativListe3014XML, "Negativliste3014XML"},
        {ui->mnuNegativListe302, "Negativliste302"},
        {ui->mnuNegativListe300, "Negativliste300"},
        {ui->mnuNegativListe105, "Negativliste105"},
        {ui->mnuNegativListeDALE, "NegativlisteDALE"},
        {ui->mnuNegativListe295, "Negativliste295"},
        {ui->mnuNegativListeASV, "NegativlisteASV"},
        {ui->mnuNegativListeKTS, "NegativlisteKTS"}};
    for (const auto& [menü, kennung] : negativ) {
        const QString k = QString::fromUtf8(kennung);
        platform::ui::AktionVerbinden(menü, this, [this, k] { NegativlisteGenerieren(k); });
    }
    // The list and its actions.
    connect(ui->cmdAnzeigen, &CommandButton::Click, this, [this] { cmdAnzeigen_Click(); });
    connect(ui->cmdAnzeigenAlle, &CommandButton::Click, this, [this] { cmdAnzeigenAlle_Click(); });
    connect(ui->cmdBearbeitet, &CommandButton::Click, this, [this] { cmdBearbeitet_Click(); });
    connect(ui->cmdBearbeitetAlle, &CommandButton::Click, this, [this] { cmdBearbeitetAlle_Click(); });
    connect(ui->cmdEmailText, &CommandButton::Click, this, [this] { cmdEmailText_Click(); });
    // A double click obeys the same lock as the button, so a disabled action cannot be started by
    // way of the grid.
    connect(ui->grdStatus, &platform::ui::Grid::DblClick, this, [this] {
        if (ui->cmdAnzeigen->isEnabled())
            cmdAnzeigen_Click();
    });
    connect(ui->txtStatus, &platform::ui::TextBox::DblClick, this, [this] {
        framework::base::kalVORITesDebug::WertAnzeigen(
            Variant(ui->txtStatus->Text()), Variant(QStringLiteral("Systemstatus Info ") + msListenTyp));
    });
    connect(ui->cmdNummernSchliessen, &CommandButton::Click, this, [this] {
        ui->txtNummern->setVisible(false);
        ui->cmdNummernSchliessen->setVisible(false);
    });
    // The context frame.
    auto kontext = [this](Label* l, auto aktion) { connect(l, &Label::Click, this, aktion); };
    // FormularBereit also hides the context frame. The show actions call it first, so the frame is
    // gone before the display starts; the mark actions call it last, once their work is done.
    kontext(ui->lblKontAnzeigen, [this] {
        FormularBereit();
        cmdAnzeigen_Click();
    });
    kontext(ui->lblKontAlleAnzeigen, [this] {
        FormularBereit();
        cmdAnzeigenAlle_Click();
    });
    kontext(ui->lblKontBearbeitet, [this] {
        cmdBearbeitet_Click();
        FormularBereit();
    });
    kontext(ui->lblKontAlleBearbeitet, [this] {
        cmdBearbeitetAlle_Click();
        FormularBereit();
    });
    kontext(ui->lblKontAbbruch, [this] { FormularBereit(); });
    kontext(ui->lblKontNummernVS, [this] {
        ui->txtNummern->setText(vimo::nummernVS(m_a->liste(msListenTyp), ZeilenSchlüssel()));
        ui->txtNummern->setVisible(true);
        ui->cmdNummernSchliessen->setVisible(true);
        ui->txtNummern->raise();
        ui->cmdNummernSchliessen->raise();
        FormularBereit();
    });
    kontext(ui->lblKontNummernObjekte, [this] {
        const QString s = ZeilenSchlüssel();
        // The key of the chosen row tells where the numbers come from. Rows of the negative list
        // carry one of two markers and take their text from mvNegativAktuell; for all others it is
        // derived from the current list.
        ui->txtNummern->setText(s.contains(vimo::NegativEnthalten) ? mvNegativAktuell.objekte
                : s.contains(vimo::NegativNichtEnthalten)          ? mvNegativAktuell.nichtEnthalten
                                                                   : vimo::nummernObjekte(m_a->liste(msListenTyp), s));
        ui->txtNummern->setVisible(true);
        ui->cmdNummernSchliessen->setVisible(true);
        ui->txtNummern->raise();
        ui->cmdNummernSchliessen->raise();
        FormularBereit();
    });
    kontext(ui->lblKontAbschließen, [this] { lblKontAbschließen_Click(); });
    // The note prompt.
    connect(ui->cmdNotizSpeichern, &CommandButton::Click, this, [this] {
        QString t = ui->txtNotiz->Text().trimmed();
        while (t.endsWith(CRLF))
            t.chop(2);
        // Saving differs from "no" only in setting msNotiz. The waiting prompt reads
        // mnNotizAntwort: 1 goes on, 2 cancels.
        msNotiz = t;
        mnNotizAntwort = 1;
    });
    connect(ui->cmdNotizNein, &CommandButton::Click, this, [this] { mnNotizAntwort = 1; });
    connect(ui->cmdNotizAbbrechen, &CommandButton::Click, this, [this] { mnNotizAntwort = 2; });
    connect(ui->Timer, &platform::ui::Timer::Tick, this, [this] { Timer_Timer(); });
}

void frmDialog::fehlerMelden(const QString& aktion, const QString& t)
{
    Meldung(
        aktion + QStringLiteral(" ist fehlgeschlagen:") + CRLF + t, Knöpfe::Kritisch, QStringLiteral("Systemstatus"));
}

void frmDialog::Form_Load()
{
    // The menus for rules and maintenance start hidden and are shown below, once the rights of the
    // session are known.
    ui->mnuAnleitung->setVisible(false);
    ui->mnuVimoRegeln->setVisible(false);
    ui->mnuWartung->menuAction()->setVisible(false);
    // Names the step in progress. The catch below puts it into the message, since the error text
    // alone does not tell how far the start got.
    QString schritt = QStringLiteral("Mandanten_Bestimmen");
    try {
        // Without a session the method ends here and m_a stays empty, which is why Form_Activate
        // and eventFilter test it.
        if (!programmbasis::DialogMitSitzungEröffnen(msDialogName(), QString(), *this))
            return;
        auto sitzung
            = [](const char* name) { return platform::automation::getProperty(D::Sitzung, QString::fromUtf8(name)); };
        mbWartung = text(sitzung("BenutzerKennung")).toUpper() == QLatin1String("WARTUNG");
        // The frame is cut off where the entry for the object numbers begins, so that entry and
        // whatever lies below it are out of sight for everyone but the maintenance user.
        if (!mbWartung)
            ui->frmKontext->setHeight(ui->lblKontNummernObjekte->Top());
        // The configuration is asked first; the session is called only when the configuration does
        // not already answer "KK".
        mbKrankenkasse = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK");
        if (!mbKrankenkasse)
            mbKrankenkasse
                = text(platform::automation::callMethod(D::Sitzung, QStringLiteral("NutzerBereich"))).toUpper()
                == QLatin1String("KK");
        // For a health fund the other side is the hospital, so the captions of the two file rows
        // trade places. The type keys stay, and counts and lists are still found under them.
        if (mbKrankenkasse) {
            reihe(QStringLiteral("DateiKP"))->knopf[0]->setCaption(QStringLiteral("Datei Krankenhaus"));
            reihe(QStringLiteral("DateiIP"))->knopf[0]->setCaption(QStringLiteral("Datei Krankenkasse"));
            m_fehlLabel[0]->setCaption(QStringLiteral("PFEH Empfangen  (von KH)"));
            m_fehlLabel[1]->setCaption(QStringLiteral("PFEH Senden  (an KH)"));
        }
        mbServerRechner = QFile::exists(
            QCoreApplication::applicationDirPath() + QStringLiteral("/KALVORI Datenbank Management System.exe"));
        const bool alle = platform::automation::MandantenRechtLesen(text(sitzung("BerechtigungMandant"))).alle;
        ui->mnuVimoRegeln->setVisible(alle);
        ui->mnuWartung->menuAction()->setVisible(mbWartung);

        m_status = D::ServerObjektErzeugen(QStringLiteral("VerarbeitungsStatus"));
        // The source can report texts at any time; only the maintenance user gets to see them.
        m_quelle = std::make_unique<vimo::ServerQuelle>(m_status, [this](const QString& t) {
            if (mbWartung)
                Meldung(t);
        });
        // The evaluation is built on the source, so the source has to exist first. The two reading
        // methods below already write into m_a and need it in turn.
        m_a = std::make_unique<vimo::Auswertung>(*m_quelle);
        m_a->wartung = mbWartung;
        m_a->krankenkasse = mbKrankenkasse;
        VorsystemeLesen();
        MandantenLesen();

        schritt = QStringLiteral("Aufbau");
        mbAuswertungFertig = true;
        // Both keys have to be in place before the first StatusErmitteln below.
        m_quelle->schlDateiStatus = framework::base::Schluessel::create();
        m_quelle->schlDateiStatus->setKennung(QStringLiteral("DateiStatus"));
        m_quelle->schlNachrichtStatus = framework::base::Schluessel::create();
        m_quelle->schlNachrichtStatus->setKennung(QStringLiteral("NachrichtStatus"));
        mnTop = ui->grdStatus->Top();
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Berechnung"));

        schritt = QStringLiteral("Benutzer_Default");
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer"));
        Benutzer_Default();
        BenutzerVorgabenLesen();
        // Decided only after the defaults are read, because Benutzer_Default has just switched the
        // expert view off. The maintenance user gets it regardless of the stored default.
        m_a->expertenansicht = mbWartung || gbStatusExperte;

        schritt = QStringLiteral("Status_Ermitteln");
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Status offen"));
        // The first evaluation is started here on purpose; selecting the client in MandantenLesen
        // only set the condition.
        StatusErmitteln();

        schritt = QStringLiteral("DialogInitialisierenEnde");
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Ende"));
        D::StartAbschließen();
        // The right arrives as text and may be the German or the English word for true; any other
        // text leaves the entry disabled.
        const QString recht = text(sitzung("BerechtigungServiceÄndern"));
        ui->lblKontAbschließen->setEnabled(recht == QLatin1String("Wahr") || recht == QLatin1String("True"));

        schritt = QStringLiteral("FormOpen");
        ui->StatusBar->Panels(1)->setText(QStringLiteral("FormOpen"));
        FormularBereit();
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Fehler bei: ") + schritt + CRLF + CRLF + f.description());
        D::DialogAbschließen();
        QCoreApplication::exit(1);
    }
}

void frmDialog::Form_Activate()
{
    // Does its work at the first activation only, and not at all when the start ended without an
    // evaluation.
    if (!m_ersteAktivierung || !m_a)
        return;
    // Cleared before the checks: they can open a message, and closing it may activate the window
    // again.
    m_ersteAktivierung = false;
    ui->mnuStatusExperte->setChecked(m_a->expertenansicht);
    try {
        AuswertungsStandPrüfen();
        AnzeigeAktualitätPrüfen();
    } catch (const AutomationError& f) {
        fehlerMelden(QStringLiteral("Die Prüfung der Auswertung"), f.description());
    }
}

void frmDialog::Form_QueryUnload(int&, int)
{
    // A note prompt still waiting is cancelled; a late activation does nothing.
    mnNotizAntwort = 2;
    m_ersteAktivierung = false;
    try {
        ÜberprüfenBeimBeenden();
    } catch (const AutomationError& fehler) {
        // The program ends in any case.
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Überprüfen beim Beenden"));
    }
    // Stopped before the session is closed, so that no further tick works with it.
    ui->Timer->setEnabled(false);
    D::DialogAbschließen();
}

void frmDialog::ÜberprüfenBeimBeenden()
{
    // A check at the end is started only when no evaluation is still running and one is needed.
    if (mbAuswertungFertig && mbÜberprüfenNötig)
        StatusÜberprüfenStarten();
}

void frmDialog::VorsystemeLesen()
{
    const ObjectRef vorsystem = D::ServerObjektErzeugen(QStringLiteral("Vorsystem"), true);
    // Element 0 stays empty so that the names count from 1, in step with the columns read by
    // feld() below.
    const Variant felder = Variant(SafeArray::of({Variant(),
        Variant(QStringLiteral("Nummer")),
        Variant(QStringLiteral("Kennung")),
        Variant(QStringLiteral("Bezeichnung"))}));
    for (const Variant& z : einträge(platform::automation::callMethod(
             vorsystem, QStringLiteral("RecordSetLesen"), {felder, Variant(QString())}))) {
        QString wert = QStringLiteral("; ") + feld(z, 2);
        // The designation is added only when it says something new: "ABC" and "Nord" give "; ABC /
        // Nord", while "ABC" twice gives "; ABC".
        if (feld(z, 3) != feld(z, 2))
            wert += QStringLiteral(" / ") + feld(z, 3);
        m_a->vorsysteme[feld(z, 1)] = wert;
    }
}

void frmDialog::MandantenLesen()
{
    const QString recht = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant")));
    const bool alle = platform::automation::MandantenRechtLesen(recht).alle;
    const QString klasse = mbKrankenkasse ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus");
    const ObjectRef mandant = D::ServerObjektErzeugen(klasse, true);
    const ObjectRef le = D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer"), true);
    // Reads the named columns of an object's records under a condition. As above, an empty element
    // 0 makes the first name column 1.
    auto lesen = [](const ObjectRef& o, std::initializer_list<const char*> namen, const QString& bedingung) {
        std::vector<Variant> f {Variant()};
        for (const char* n : namen)
            f.emplace_back(QString::fromUtf8(n));
        return einträge(platform::automation::callMethod(
            o, QStringLiteral("RecordSetLesen"), {Variant(SafeArray::of(f)), Variant(bedingung)}));
    };
    ui->cmbMandant->Clear();
    QString bedingung = QStringLiteral("WHERE Nummer > 0");
    if (alle) {
        ui->cmbMandant->AddItem(QStringLiteral("<alle Mandanten>"));
    } else {
        ui->cmbMandant->AddItem(QStringLiteral("<alle Mandanten des Benutzers>"));
        QStringList nummern;
        nummern << platform::automation::MandantenRechtLesen(recht).nummernTexte();
        // Without any number the condition would end in "IN ()", which is not valid SQL. The error
        // is caught in Form_Load and ends the start.
        if (nummern.isEmpty())
            throw AutomationError(-90000, QStringLiteral("Der Benutzer hat keine Mandanten."));
        bedingung = QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    m_a->ersterMandant = ui->cmbMandant->List(0);
    const auto mandanten = lesen(mandant, {"IK", "Nummer", "Name"}, bedingung);
    // Answers all IKs of a class as one text. A failure is only logged: the text is then empty and
    // the clients get the general label instead of that of a group or computing centre.
    auto iks = [&](const QString& k) {
        try {
            return framework::base::kalVORITesDebug::WertAlsText(
                platform::automation::callMethod(D::ServerObjektErzeugen(k, true),
                    QStringLiteral("RecordSetLesen"),
                    {Variant(QStringLiteral("IK")), Variant(QString())}));
        } catch (const AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("IK-Liste lesen"));
            return QString();
        }
    };
    const QString gruppen
        = iks(mbKrankenkasse ? QStringLiteral("KrankenkassenGruppe") : QStringLiteral("KrankenhausGruppe"));
    const QString rechenzentren = iks(QStringLiteral("Rechenzentrum"));
    QString liste;
    QStringList einträgeListe;
    const auto anbieter = lesen(le, {"IK", "KrankenhausNr", "Name"}, QString());
    for (const Variant& m : mandanten) {
        const QString ik = feld(m, 1);
        // The search includes the quotation marks, so an IK matches only as a whole value and not
        // as part of a longer one.
        const QString inAnf = QLatin1Char('"') + ik + QLatin1Char('"');
        // The computing centre is tested first, so a client found in both texts is shown as one.
        const QString art = rechenzentren.contains(inAnf) ? QStringLiteral("    [ RZ ]")
            : gruppen.contains(inAnf) ? (mbKrankenkasse ? QStringLiteral("    [ KKG ]") : QStringLiteral("    [ KHG ]"))
                                      : (mbKrankenkasse ? QStringLiteral("    [ KK ]") : QStringLiteral("    [ KH ]"));
        einträgeListe << ik + QStringLiteral("; ") + feld(m, 3) + art;
        liste += QLatin1Char('\'') + ik + QStringLiteral("', ");
        for (const Variant& l : anbieter)
            if (feld(l, 2) == feld(m, 2) && feld(l, 1) != ik) {
                einträgeListe << feld(l, 1) + QStringLiteral("; ") + feld(l, 3) + QStringLiteral("    [ LE ]");
                liste += QLatin1Char('\'') + feld(l, 1) + QStringLiteral("', ");
            }
    }
    // Sorted as the list shows them, the item beginning with "<" staying first.
    einträgeListe.sort();
    for (const QString& e : einträgeListe)
        ui->cmbMandant->AddItem(e);
    // Each IK was added with a comma and a blank behind it. chopped(2) takes off the last pair, so
    // "'111111111', '222222222', " ends as a proper list in brackets.
    if (liste.isEmpty())
        m_a->mandantenIKListe = QStringLiteral("('')");
    else
        m_a->mandantenIKListe = (alle ? QStringLiteral("('000000000', '999888777', ") : QStringLiteral("("))
            + liste.chopped(2) + QLatin1Char(')');
    // The selection raises the combo's click, which on this first call only sets the client
    // condition; when the first item was already selected it is raised here.
    ui->cmbMandant->setListIndex(0);
    if (!mbMandantGewählt)
        cmbMandant_Click();
}

// Turns the selection into a condition that starts with AND, ready to be added to an existing
// WHERE. Apart from the two collective entries, an item begins with its nine-digit IK, which
// left(9) picks out.
void frmDialog::cmbMandant_Click()
{
    const QString t = ui->cmbMandant->Text();
    if (t == QLatin1String("<alle Mandanten>"))
        m_a->mandantBedingung.clear();
    else if (t == QLatin1String("<alle Mandanten des Benutzers>"))
        m_a->mandantBedingung = QStringLiteral(" AND IK IN ") + m_a->mandantenIKListe;
    else
        m_a->mandantBedingung = QStringLiteral(" AND IK = ") + D::SQLText(t.left(9));
    // The first call comes from MandantenLesen, when Form_Load has not yet created the keys of the
    // source; an evaluation would come too early.
    if (!mbMandantGewählt) {
        mbMandantGewählt = true;
        return;
    }
    // While the filter is being built, a selection evaluates just that client. Otherwise the full
    // refresh runs, with its checks of how current the result is.
    if (m_a->mandantenFilterAufbau) {
        FormularBeschäftigt();
        StatusErmitteln(t.left(9));
        FormularBereit();
    } else {
        cmdAktualisieren_Click();
    }
}

// Brings a name to about the same width, so that the counts behind it line up in a proportional
// font. Widths are measured with the form's font in twips.
QString frmDialog::TextAufBreite(const QString& text, int twips) const
{
    const QFontMetrics maß(font());
    const auto breite = [&maß](const QString& t) { return platform::ui::pixelsToTwipsX(maß.horizontalAdvance(t)); };
    if (breite(text + QStringLiteral("  ")) > twips) {
        // A name that is too wide is cut at the first length from 30 characters on that no longer
        // fits with three blanks. At least 30 characters remain, even if they take more than the
        // width.
        for (qsizetype n = 30; n <= text.size(); ++n)
            if (breite(text.left(n) + QStringLiteral("   ")) > twips)
                return text.left(n) + QStringLiteral("  ");
        return text + QStringLiteral("  ");
    }
    QString t = text;
    // The limit of 100 blanks ends the loop even when the width is not reached.
    for (int i = 0; i < 100 && breite(t) < twips; ++i)
        t += QLatin1Char(' ');
    return t;
}

void frmDialog::MandantenFilterAufbauen()
{
    ui->cmbMandantFilter->setVisible(true);
    ui->cmbMandantFilter->raise();
    ui->cmdMandantFilter->setVisible(false);
    ui->cmdAktualisieren->setVisible(false);
    ui->cmdSelektionLöschen->setLeft(ui->cmbMandantFilter->Left() + ui->cmbMandantFilter->Width() - 30);
    ui->cmdSelektionLöschen->raise();
    vimo::Auswertung& a = *m_a;
    // The list is built once and reused until the evaluation marks it as outdated; each build
    // costs one evaluation per open client.
    if (!a.mandantenFilterAktuell) {
        KürzelAnzeigen(true);
        a.mandantenFilterAufbau = true;
        // The window is locked because processEvents below lets input through while the counts in
        // m_a keep changing.
        setEnabled(false);
        m_filterZeilen.clear();
        ui->cmbMandantFilter->Clear();
        // Item 0 is the collective entry and has no IK of its own.
        for (int i = 1; i < ui->cmbMandant->ListCount(); ++i) {
            const QString item = ui->cmbMandant->List(i);
            const QString ik = item.left(9);
            if (!a.offeneIKs[ik])
                continue;
            // Overwrites the counts in m_a with those of this client, so the sums below have to be
            // read before the next round.
            StatusErmitteln(ik);
            QString summe;
            // Leaves out counts of zero: 3 hospital files and nothing else give "  --  DKH/3".
            auto teil = [&summe](const char* code, qint32 n) {
                if (n > 0)
                    summe += QStringLiteral("  --  ") + QString::fromUtf8(code) + QString::number(n);
            };
            teil("DKH/", a.zähler(QStringLiteral("DateiIP")));
            teil("DKK/", a.zähler(QStringLiteral("DateiKP")) + a.gelbZähler(QStringLiteral("DateiKP")));
            teil("DLE/", a.zähler(QStringLiteral("DateiLückenKP")) + a.gelbZähler(QStringLiteral("DateiLückenKP")));
            teil("DLI/", a.zähler(QStringLiteral("DateiLückenIP")) + a.gelbZähler(QStringLiteral("DateiLückenIP")));
            qint32 fe = 0;
            qint32 fs = 0;
            for (const vimo::FehlZeile& f : vimo::fehlZeilen())
                (f.empfangen ? fe : fs) += a.zähler(f.typ);
            if (a.fehlEAnzeigen)
                teil("FEE/", fe);
            if (a.fehlSAnzeigen)
                teil("FES/", fs);
            teil("NAC/", a.nachrichten);
            teil("VER/", a.zähler(QStringLiteral("VerzeichnisIP")));
            teil("ZER/", a.zähler(QStringLiteral("Zertifikat")) + a.gelbZähler(QStringLiteral("Zertifikat")));
            if (summe.isEmpty())
                continue;
            // Stored together with the list item so that both stay in step. If the second of three
            // clients has nothing open, this holds 1 and 3, and the second filter item leads to
            // client item 3.
            m_filterZeilen.push_back(i);
            // The part from the two blanks and the bracket on is the kind of client, which is
            // dropped here.
            const QString name = TextAufBreite(item.section(QStringLiteral("  ["), 0, 0).trimmed(), 3300);
            ui->cmbMandantFilter->AddItem(name + summe);
            // Lets the user watch the list grow; the click it raises is ignored until the list
            // counts as current.
            ui->cmbMandantFilter->setListIndex(ui->cmbMandantFilter->ListCount() - 1);
            QCoreApplication::processEvents();
        }
        setEnabled(true);
        // Both flags change before the selection below, so that it switches the client and takes
        // the full refresh instead of the short way used while building.
        a.mandantenFilterAktuell = true;
        a.mandantenFilterAufbau = false;
    }
    // When no client had anything to report, m_filterZeilen is empty as well and front() must not
    // be called.
    if (ui->cmbMandantFilter->ListCount() > 0) {
        ui->cmbMandantFilter->setListIndex(0);
        ui->cmbMandant->setListIndex(m_filterZeilen.front());
        ui->cmbMandantFilter->setFocus();
    }
}

void frmDialog::cmdSelektionLöschen_Click()
{
    if (ui->cmbMandantFilter->isVisible()) {
        // Back beside the filter button, undoing the move made in MandantenFilterAufbauen. The
        // list itself is kept and need not be built again next time.
        ui->cmdSelektionLöschen->setLeft(ui->cmdMandantFilter->Left() + ui->cmdMandantFilter->Width() + 30);
        ui->cmbMandantFilter->setVisible(false);
        ui->cmdMandantFilter->setVisible(true);
        ui->cmdAktualisieren->setVisible(true);
        KürzelAnzeigen(false);
    }
    // Returns to the collective entry, and the click this raises brings its figures back.
    ui->cmbMandant->setListIndex(0);
    ui->cmbMandant->setFocus();
}

// Adds the codes used in the filter list to the row captions, so that "DKH/3" there can be matched
// to its row. The expert view keeps its captions.
void frmDialog::KürzelAnzeigen(bool zeigen)
{
    if (m_a->expertenansicht)
        return;
    const std::tuple<const char*, const char*, const char*> namen[] = {{"DateiIP", "Datei Krankenhaus", "  -  DKH"},
        {"DateiKP", "Datei Krankenkasse", "  -  DKK"},
        {"DateiLückenKP", "Dateilücken Extern", "  -  DLE"},
        {"DateiLückenIP", "Dateilücken Intern", "  -  DLI"},
        {"VerzeichnisIP", "Verzeichnisse", "  -  VER"},
        {"Zertifikat", "Zertifikate", "  -  ZER"}};
    for (const auto& [typ, titel, code] : namen)
        reihe(QString::fromUtf8(typ))
            ->knopf[0]
            ->setCaption(QString::fromUtf8(titel) + (zeigen ? QString::fromUtf8(code) : QString()));
    m_nachrichtenLabel->setCaption(QStringLiteral("Nachrichten") + (zeigen ? QStringLiteral("  -  NAC") : QString()));
    m_fehlLabel[0]->setCaption(
        zeigen ? QStringLiteral("FEHL Empfangen  -  FEE") : QStringLiteral("FEHL Empfangen  (von KK)"));
    m_fehlLabel[1]->setCaption(zeigen ? QStringLiteral("FEHL Senden  -  FES") : QStringLiteral("FEHL Senden  (an KK)"));
}

void frmDialog::FormularBeschäftigt()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AuswahlFreigeben(false);
}

void frmDialog::FormularBereit()
{
    AuswahlFreigeben(true);
    // Override cursors form a stack. Emptying it completely lets one call make up for several of
    // FormularBeschäftigt, and a call without one does no harm.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void frmDialog::AuswahlFreigeben(bool an)
{
    // The list that has the focus is left as it is, since a widget loses the focus when it is
    // disabled.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmbMandant, ui->cmbMandantFilter})
        if (w != QApplication::focusWidget())
            w->setEnabled(an);
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->cmdMandantFilter, ui->cmdSelektionLöschen, ui->cmdAktualisieren, ui->cmdStatusÜberprüfen})
        w->setEnabled(an);
    if (an) {
        // Overrides the loop above: a new check can be started only when the last evaluation has
        // finished.
        ui->cmdStatusÜberprüfen->setEnabled(mbAuswertungFertig);
        ui->frmKontext->setVisible(false);
    }
}

void frmDialog::cmdAktualisieren_Click()
{
    // Locks the whole window, while FormularBeschäftigt locks only the selection. Errors are
    // caught below, so both locks are also released after a failure.
    setEnabled(false);
    FormularBeschäftigt();
    try {
        StatusErmitteln();
        AuswertungsStandPrüfen();
        AnzeigeAktualitätPrüfen();
    } catch (const AutomationError& f) {
        fehlerMelden(QStringLiteral("Die Aktualisierung"), f.description());
    }
    FormularBereit();
    setEnabled(true);
}

void frmDialog::Benutzer_Default()
{
    if (m_a)
        m_a->expertenansicht = false;
    ui->mnuStatusExperte->setChecked(false);
}

// --- the evaluation and its display

void frmDialog::StatusErmitteln(const QString& ik)
{
    // The frame is hidden while its rows are hidden, moved and shown again, so the rebuilding is
    // not seen.
    ui->fraStatus->setVisible(false);
    // Every pass stacks the rows anew from the top of the grid.
    mnTop = ui->grdStatus->Top();
    m_a->ermitteln(ui->cmbMandant->Text(), ik);
    StatusAnzeigen();
    ui->fraStatus->setVisible(true);
}

void frmDialog::ZeileAnzeigen(bool zeigen, Reihe& r)
{
    for (CommandButton* k : r.knopf)
        k->setVisible(zeigen);
    if (r.licht)
        r.licht->setVisible(zeigen);
    if (r.menü)
        r.menü->setVisible(zeigen);
    // A hidden row does not move mnTop, so the next one closes up and leaves no gap.
    if (!zeigen)
        return;
    for (CommandButton* k : r.knopf)
        k->setTop(mnTop);
    // Centres the light beside its button: (300 - 240) / 2 = 30.
    if (r.licht)
        r.licht->setTop(mnTop + 30);
    // The next row starts 300 + 90 = 390 twips further down.
    mnTop = r.knopf[0]->Top() + r.knopf[0]->Height() + 90;
}

void frmDialog::blockAnzeigen(bool zeigen, Frame* titel, Frame* anzahl, Shape* licht)
{
    titel->setVisible(zeigen);
    anzahl->setVisible(zeigen);
    licht->setVisible(zeigen);
    if (!zeigen)
        return;
    licht->setTop(mnTop + 30);
    // The frame is 360 high and starts 30 above the row position, so it has the same middle as a
    // button of 300. The next row follows after -30 + 360 + 90 = 420 twips.
    titel->setTop(mnTop - 30);
    anzahl->setTop(mnTop - 30);
    mnTop = titel->Top() + titel->Height() + 90;
}

void frmDialog::ZeilenNormalSchrift()
{
    for (Reihe& r : m_reihen)
        for (CommandButton* k : r.knopf) {
            // Works on a copy of the font, so size and family stay and only the bold face goes.
            QFont f = k->font();
            f.setBold(false);
            k->setFont(f);
        }
}

void frmDialog::StatusAnzeigen()
{
    vimo::Auswertung& a = *m_a;
    const qint32 fläche = knopfFläche();
    for (Reihe& r : m_reihen) {
        r.knopf[1]->setCaption(QStringLiteral("0"));
        if (r.licht)
            r.licht->setFillColor(fläche);
        // The two file rows are always shown again below and therefore skip the hiding; all others
        // start hidden.
        if (r.typ != QLatin1String("DateiIP") && r.typ != QLatin1String("DateiKP"))
            ZeileAnzeigen(false, r);
    }
    for (int i = 0; i < 2; ++i) {
        m_fehlLicht[i]->setFillColor(fläche);
        m_fehlAnzLabel[i]->setCaption(QStringLiteral("0"));
        blockAnzeigen(false, m_fehlTitel[i], m_fehlAnzahl[i], m_fehlLicht[i]);
    }
    m_nachrichtLicht->setFillColor(fläche);
    m_gewählt = false;
    // Opens the list of the first row that reports something and ignores later calls. The order of
    // the calls below is therefore the order of importance.
    auto wählen = [this](const QString& typ) {
        if (m_gewählt)
            return;
        m_gewählt = true;
        StatusListeZeigen(typ);
    };
    // Places a row, shows the sum of both counts and colours its light; the row must have one.
    // gelbWählt decides whether yellow counts matter by themselves. With 0 red and 4 yellow,
    // "DateiKP" shows 4, turns yellow and is opened, while "DateiLückenKP" shows 4 and stays
    // green.
    auto anzeigen = [&](const QString& typ, bool immer, qint32 rotZahl, qint32 gelbZahl, bool gelbWählt) {
        Reihe& r = *reihe(typ);
        const bool sichtbar = immer || a.zeileSichtbar(typ);
        ZeileAnzeigen(sichtbar, r);
        r.knopf[1]->setCaption(QString::number(rotZahl + gelbZahl));
        if (rotZahl != 0 || (gelbWählt && gelbZahl != 0)) {
            r.licht->setFillColor(rotZahl >= 1 ? Rot : Gelb);
            // A row that is not on screen must not have its list opened.
            if (sichtbar)
                wählen(typ);
        } else {
            r.licht->setFillColor(Grün);
        }
    };
    anzeigen(QStringLiteral("DateiIP"), true, a.zähler(QStringLiteral("DateiIP")), 0, false);
    anzeigen(QStringLiteral("DateiKP"),
        true,
        a.zähler(QStringLiteral("DateiKP")),
        a.gelbZähler(QStringLiteral("DateiKP")),
        true);
    anzeigen(QStringLiteral("DateiLückenKP"),
        false,
        a.zähler(QStringLiteral("DateiLückenKP")),
        a.gelbZähler(QStringLiteral("DateiLückenKP")),
        false);
    anzeigen(QStringLiteral("DateiLückenIP"),
        false,
        a.zähler(QStringLiteral("DateiLückenIP")),
        a.gelbZähler(QStringLiteral("DateiLückenIP")),
        false);
    for (int i = 0; i < 2; ++i) {
        // The evaluation decides for each direction whether its block appears; otherwise it stays
        // hidden from the reset above.
        if (!(i == 0 ? a.fehlEAnzeigen : a.fehlSAnzeigen))
            continue;
        blockAnzeigen(true, m_fehlTitel[i], m_fehlAnzahl[i], m_fehlLicht[i]);
        qint32 summe = 0;
        for (const vimo::FehlZeile& f : vimo::fehlZeilen())
            if (f.empfangen == (i == 0))
                summe += a.zähler(f.typ);
        m_fehlAnzLabel[i]->setCaption(QString::number(summe));
        m_fehlLicht[i]->setFillColor(summe != 0 ? Rot : Grün);
        // Below the block, only the procedures with a count of their own get a row; the sum above
        // covers all of them.
        for (const vimo::FehlZeile& f : vimo::fehlZeilen())
            if (f.empfangen == (i == 0) && a.zähler(f.typ) > 0) {
                Reihe& r = *reihe(f.typ);
                ZeileAnzeigen(true, r);
                r.knopf[1]->setCaption(QString::number(a.zähler(f.typ)));
                wählen(f.typ);
            }
    }
    qint32 negativ = 0;
    for (const auto& [name, s] : a.negativ)
        negativ += s.anzahl;
    blockAnzeigen(true, m_nachrichtenTitel, m_nachrichtenAnzahl, m_nachrichtLicht);
    // Entries in the negative lists alone also turn the light yellow, although the number beside
    // it counts only the messages.
    m_nachrichtLicht->setFillColor(a.nachrichten + negativ == 0 ? Grün : Gelb);
    m_nachrichtenAnzLabel->setCaption(QString::number(a.nachrichten));
    for (const vimo::Verfahrenszeile& v : vimo::verfahrenszeilen()) {
        const qint32 n = a.zähler(v.name);
        // A procedure with negative entries but no messages still gets its row, which then shows
        // 0.
        if (n + a.negativ[v.name].anzahl <= 0)
            continue;
        Reihe& r = *reihe(v.name);
        ZeileAnzeigen(true, r);
        r.knopf[1]->setCaption(QString::number(n));
        wählen(v.name);
    }
    for (const char* typ : {"Dauerauftrag", "VerzeichnisIP"})
        anzeigen(QString::fromUtf8(typ), true, a.zähler(QString::fromUtf8(typ)), 0, false);
    anzeigen(QStringLiteral("Zertifikat"),
        true,
        a.zähler(QStringLiteral("Zertifikat")),
        a.gelbZähler(QStringLiteral("Zertifikat")),
        true);

    // The list area and the form fit the rows shown.
    for (CommandButton* k : {ui->cmdAnzeigen, ui->cmdAnzeigenAlle, ui->cmdBearbeitet, ui->cmdBearbeitetAlle})
        k->setTop(mnTop);
    ui->cmdEmailText->setTop(mnTop + 360);
    // mnTop already includes the gap of 90 behind the last row, which is taken off again. With the
    // grid at 500 and mnTop at 4400 the height is 3810; with few rows it does not fall below 1500.
    const int höhe = std::max(mnTop - ui->grdStatus->Top() - 90, 1500);
    ui->grdStatus->setHeight(höhe);
    ui->txtStatus->setHeight(höhe);
    ui->proStatus->setLeft(ui->grdStatus->Left());
    ui->proStatus->setWidth(ui->grdStatus->Width());
    // Sets the progress bar on the lower edge of the grid.
    ui->proStatus->setTop(ui->grdStatus->Top() + höhe - ui->proStatus->Height());
    ui->proStatus->setVisible(false);
    ui->txtNummern->setTop(ui->cmdAnzeigen->Top());
    ui->cmdNummernSchliessen->setTop(ui->cmdAnzeigen->Top());
    ui->txtNummern->setVisible(false);
    ui->cmdNummernSchliessen->setVisible(false);
    // With the minimum height the grid can reach below the buttons, so the lower of the two
    // decides.
    ui->fraStatus->setHeight(
        std::max(ui->cmdAnzeigen->Top(), ui->grdStatus->Top() + höhe + 90) + ui->cmdAnzeigen->Height() + 450);
    ui->proWarten->setTop(ui->fraStatus->Top() + ui->fraStatus->Height() + 30);
    ui->StatusBar->setTop(ui->proWarten->Top() + ui->proWarten->Height() + 30);
    // The window height follows the rows and is fixed, so the user cannot change it. A form
    // without a menu bar adds nothing for it.
    setFixedHeight(int(ui->StatusBar->y() + ui->StatusBar->height() + (menuBar() ? menuBar()->height() : 0) + 8));
    D::LogoLeisteAnordnen();
    // When nothing needs attention, the list of the first row is shown so that the area is not
    // left with an earlier list.
    if (!m_gewählt)
        StatusListeZeigen(QStringLiteral("DateiIP"));
}

// --- the user's defaults of the rules form

namespace
{

// The order is binding: ziele in BenutzerVorgabenLesen and werte in BenutzerVorgabenSchreiben pair
// their flags with these names by index. A new name needs its place in both.
const char* const kVorgaben[]
    = {"DefaultNurAdmin", "DefaultNurFachlich", "DefaultStatusExperte", "DefaultStatusAlles", "DefaultVimoAufrufen"};

} // namespace

// Reads the user's stored defaults into the flags. A default without a rule leaves its flag as it
// was.
void frmDialog::BenutzerVorgabenLesen()
{
    const QString login = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    const Variant regeln = platform::automation::callMethod(m_status,
        QStringLiteral("RegelnLesen"),
        {Variant(QStringLiteral("WHERE Typ = 'Benutzer' AND Ausprägung1 = ") + D::SQLText(login))});
    bool* ziele[] = {&gbNurAdmin, &gbNurFachlich, &gbStatusExperte, &gbStatusAlles, &gbVimoAufrufen};
    for (const Variant& r : einträge(regeln)) {
        const QString name = feld(r, 7);
        // Put in capitals so that the "True" written by BenutzerVorgabenSchreiben is recognised,
        // just like the German word and -1; any other value switches the flag off.
        const QString wert = feld(r, 8).toUpper();
        for (size_t i = 0; i < std::size(kVorgaben); ++i)
            if (name == QLatin1String(kVorgaben[i]))
                *ziele[i]
                    = wert == QLatin1String("TRUE") || wert == QLatin1String("WAHR") || wert == QLatin1String("-1");
    }
    // The setting of the server counts as well; it is the one the workstation reads.
    const Variant benutzer = framework::dialog::DialogStrukturTabellen::BenutzerHolen(Variant(login));
    // Only the first element of the user's record is needed, at whatever index the array begins;
    // without a record the setting is asked for with an Empty value.
    const Variant erster = benutzer.isArray() && benutzer.asArray().upperBound() >= 0
        ? benutzer.asArray().at(benutzer.asArray().lowerBound())
        : Variant();
    const Variant einstellung = D::EinstellungHolen(QStringLiteral("Verarbeitungsstatus"), erster, Variant(0));
    // The setting can only switch the flag on. If it is false or not a Boolean, the value from the
    // rules stands.
    if (einstellung.isBoolean() && einstellung.asBoolean())
        gbVimoAufrufen = true;
}

void frmDialog::BenutzerVorgabenSchreiben(bool experte)
{
    // Set before the array below is filled, so that the new value is among those written; the
    // other flags are written as they currently stand.
    gbStatusExperte = experte;
    const QString login = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    const bool werte[] = {gbNurAdmin, gbNurFachlich, gbStatusExperte, gbStatusAlles, gbVimoAufrufen};
    for (size_t i = 0; i < std::size(kVorgaben); ++i) {
        // Created anew for each default, so the names of the previous call are not carried along.
        platform::automation::Args a;
        a.name(QStringLiteral("Typ"), Variant(QStringLiteral("Benutzer")))
            .name(QStringLiteral("Ausprägung1"), Variant(login))
            .name(QStringLiteral("Ausprägung2"), Variant(QString::fromUtf8(kVorgaben[i])))
            .name(QStringLiteral("RegelDialog"), Variant(werte[i] ? QStringLiteral("True") : QStringLiteral("False")));
        platform::automation::invoke(
            m_status, QStringLiteral("RegelSchreiben"), platform::automation::InvokeKind::Method, a);
    }
}
