// SPDX-License-Identifier: GPL-3.0-or-later
// The billing workbench's main form: its controls, the start, the search, the list and the
// actions on the listed messages.
#include "dialogs/providers/otherprov_302/frm_dialog.h"

#include "dialogs/providers/otherprov_302/frm_dialog_p.h"
#include "dialogs/providers/otherprov_302/start_vorab.h"
#include "dialogs/providers/otherprov_302/steuerelement_neu.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/nachricht_neu_pruefen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>

namespace otherprov302
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;

namespace
{

QString S(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

const QString AlleLE = QStringLiteral("<alle Leistungserbringer>");
const QString& AlleKK = AlleKostenträger;

Variant felder(std::initializer_list<const char*> namen)
{
    return startlisten::Felder(namen);
}

// The start's first reads with arguments known ahead are asked on the start's thread while the
// form is built.
[[maybe_unused]] const bool startVorab = (D::StartFrageEintragen(startlisten::VorabFragen), true);

/// A right of the session; false when the session cannot say. Read through the start's kept
/// values while the workbench starts, else asked each time.
bool sitzungsRecht(const char* recht)
{
    try {
        return platform::automation::toBoolean(D::SitzungsEigenschaft(QString::fromUtf8(recht)));
    } catch (const AutomationError&) {
        return false;
    }
}

/// A text property of the session, as `sitzungsRecht` reads it; empty when it has none.
QString sitzungsText(const char* name)
{
    try {
        const Variant v = D::SitzungsEigenschaft(QString::fromUtf8(name));
        return v.isString() ? v.asString() : QString();
    } catch (const AutomationError&) {
        return {};
    }
}

Variant lesen(const platform::automation::ObjectRef& o, const Variant& felder, const QString& bedingung)
{
    return platform::automation::callMethod(o, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)});
}

QString fehlerText(const QString& modul, const AutomationError& f)
{
    return QStringLiteral("Modul:\t") + modul + QStringLiteral("\r\nFehler:\t") + QString::number(f.number())
        + QStringLiteral("\r\n\t") + f.description();
}

/// Hands a widget's events to a function, which never consumes them.
class Ereignisse final : public QObject
{
public:
    Ereignisse(QWidget* ziel, std::function<void(QEvent*)> tun)
        : QObject(ziel)
        , m_tun(std::move(tun))
    {
        ziel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        m_tun(e);
        return false;
    }

private:
    std::function<void(QEvent*)> m_tun;
};

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("frmDialog"));
    aufbauen();
    menüsBauen();
}

frmDialog::~frmDialog() = default;

void frmDialog::aufbauen()
{
    setWindowTitle(S("Abrechnung Leistungserbringer §302 im Tessaro Server"));
    // The client and cost unit boxes hold an installation's longest 'IK; name' in the frame's bold
    // type (about 425 pixels); the search fields right of them stand 120 pixels further right, the
    // buttons at the frame's end and the paper DAV box below 200, the window as much wider.
    setFixedSize(FormBreite, 784);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(mitte);
    ToolObjekt = neu<Toolbar>(mitte, "ToolObjekt", 0, 0, 1180, 28);
    ToolObjekt->setButtons({S("Anlegen|0||Abrechnung anlegen|"),
        S("Anzeigen|0||Abrechnung anzeigen|"),
        S("Ändern|0||Abrechnung ändern|"),
        S("Löschen|0||Abrechnung löschen|"),
        S("|3|||"),
        S("Drucken|0||Drucken|"),
        S("Export|0||Export|"),
        S("|3|||"),
        S("Radieren|0||Felder löschen|"),
        S("Rückgängig|0||Änderungen verwerfen|"),
        S("|3|||"),
        S("Prüfen|0||Prüfen|"),
        S("|3|||"),
        S("Hilfe|0||Hilfe aufrufen|")});
    ToolObjekt->hide();

    // Procedures.
    auto* fraGesetz = neu<Frame>(mitte, "fraGesetz", 4, 4, 1172, 44);
    fraGesetz->setCaption(QStringLiteral("Gesetzesbereich"));
    for (const Verfahren& v : AlleVerfahren()) {
        auto* o = neu<OptionButton>(fraGesetz, "optGesetz", 12 + v.index * 90, 18, 84, 20);
        o->setCaption(v.knopf);
        optGesetz[std::size_t(v.index)] = o;
        connect(o, &OptionButton::Click, this, [this, i = v.index] { optGesetz_Click(i); });
    }

    // Facility, provider and search fields.
    fraObjekt = neu<Frame>(mitte, "fraObjekt", 4, 52, 1172, 190);
    fraObjekt->setCaption(QStringLiteral("Suche"));
    beschriftung(fraObjekt, QStringLiteral("Einrichtung"), 10, 24, 130);
    comKennung = neu<ComboBox>(fraObjekt, "comKennung", 144, 22, 430, 22);
    comKennung->setStyle(2);
    // The facilities read in descending IK order are listed by their text, IK first.
    comKennung->setSorted(true);
    connect(comKennung, &ComboBox::Click, this, [this] { comKennung_Click(); });
    txtVorgabe = neu<TextBox>(fraObjekt, "txtVorgabe", 0, 0, 10, 10);
    txtVorgabe->hide();
    txtVorgabe->setEnabled(false);
    // The hidden field only keeps the framework's contract: its keys go to the quick search.
    connect(txtVorgabe, &TextBox::KeyPress, this, [](int& taste) {
        qint16 t = qint16(taste);
        V::SchnellsucheAusführen(
            t, Variant(SafeArray::of({Variant(QStringLiteral("Ik")), Variant(QStringLiteral("Name"))})));
        taste = t;
    });
    fraLeistungserbringer = neu<Frame>(fraObjekt, "fraLeistungserbringer", 580, 10, 584, 44);
    fraLeistungserbringer->setCaption(QStringLiteral("Auswahl aus 0 Treffern"));
    comLeistungserbringer = neu<ComboBox>(fraLeistungserbringer, "comLeistungserbringer", 8, 16, 568, 22);
    comLeistungserbringer->setStyle(2);
    connect(comLeistungserbringer, &ComboBox::Click, this, [this] { comLeistungserbringer_Click(); });

    // Find-next in the facility and provider lists: Enter remembers the text, Ctrl+W goes on.
    lblWeitersuchenKennung = neu<Label>(fraObjekt, "lblWeitersuchenKennung", 144, 44, 200, 16);
    lblWeitersuchenLeistungserbringer
        = neu<Label>(fraLeistungserbringer, "lblWeitersuchenLeistungserbringer", 380, 0, 196, 16);
    for (Label* l : {lblWeitersuchenKennung, lblWeitersuchenLeistungserbringer}) {
        l->setCaption(QStringLiteral("Weitersuchen mit Ctrl W"));
        l->hide();
    }
    connect(comKennung, &ComboBox::KeyPress, this, [this](int& taste) {
        if (suchTaste(taste, comKennung, m_kennungSuchText))
            KennungWeitersuchen(m_kennungSuchText);
    });
    connect(comLeistungserbringer, &ComboBox::KeyPress, this, [this](int& taste) {
        if (suchTaste(taste, comLeistungserbringer, m_leSuchText))
            LeistungserbringerWeitersuchen(m_leSuchText);
    });
    for (ComboBox* c : {comKennung, comLeistungserbringer})
        connect(c, &ComboBox::Change, this, [this, c] { IKGetippt(c); });

    beschriftung(fraObjekt, S("Kostenträger"), 10, 62, 130);
    cmbKostenträger = neu<ComboBox>(fraObjekt, "cmbKostenträger", 144, 60, 430, 22);
    cmbKostenträger->setStyle(2);
    connect(cmbKostenträger, &ComboBox::KeyPress, this, [this](int& taste) {
        if (suchTaste(taste, cmbKostenträger, m_kasseSuchText))
            EintragWeitersuchen(cmbKostenträger, m_kasseSuchText);
    });
    connect(cmbKostenträger, &ComboBox::Change, this, [this] { IKGetippt(cmbKostenträger); });
    beschriftung(fraObjekt, QStringLiteral("Vorsystem"), 590, 62, 120);
    cmbVorsystem = neu<ComboBox>(fraObjekt, "cmbVorsystem", 716, 60, 252, 22);
    cmbVorsystem->setStyle(2);

    beschriftung(fraObjekt, QStringLiteral("Rechnungsnummer"), 10, 92, 130);
    lblAufnahmeNummerEnthält = neu<Label>(fraObjekt, "lblAufnahmeNummerEnthält", 144, 92, 64, 18);
    lblAufnahmeNummerEnthält->setCaption(ModusText(m_modus));
    QFont fett = font();
    fett.setBold(true);
    lblAufnahmeNummerEnthält->setFont(fett);
    connect(lblAufnahmeNummerEnthält, &Label::Click, this, [this] {
        m_modus = NächsterModus(m_modus);
        lblAufnahmeNummerEnthält->setCaption(ModusText(m_modus));
        const bool bereich = m_modus == NummernModus::VonBis;
        if (!bereich)
            txtRechnungsNummerSuchenBis->setText(QString());
        txtRechnungsNummerSuchenBis->setVisible(bereich);
    });
    txtRechnungsNummerSuchen = neu<TextBox>(fraObjekt, "txtRechnungsNummerSuchen", 212, 90, 118, 22);
    txtRechnungsNummerSuchen->setMaxLength(20);
    txtRechnungsNummerSuchenBis = neu<TextBox>(fraObjekt, "txtRechnungsNummerSuchenBis", 336, 90, 118, 22);
    txtRechnungsNummerSuchenBis->setMaxLength(20);
    txtRechnungsNummerSuchenBis->hide();
    connect(txtRechnungsNummerSuchenBis, &TextBox::Change, this, [this] {
        m_modus = ModusNachBisÄnderung(m_modus, txtRechnungsNummerSuchen->Text(), txtRechnungsNummerSuchenBis->Text());
        lblAufnahmeNummerEnthält->setCaption(ModusText(m_modus));
    });
    beschriftung(fraObjekt, QStringLiteral("Rechnungsdatum"), 590, 92, 120);
    txtAbrechnungVon = neu<TextBox>(fraObjekt, "txtAbrechnungVon", 716, 90, 100, 22);
    beschriftung(fraObjekt, QStringLiteral("bis"), 822, 92, 24);
    txtAbrechnungBis = neu<TextBox>(fraObjekt, "txtAbrechnungBis", 848, 90, 100, 22);

    cmdErweiterteSuche = neu<CommandButton>(fraObjekt, "cmdErweiterteSuche", 1140, 90, 24, 22);
    cmdErweiterteSuche->setCaption(QStringLiteral("+"));
    beschriftung(fraObjekt, QStringLiteral("Name, Vorname"), 10, 128, 130);
    txtName = neu<TextBox>(fraObjekt, "txtName", 144, 126, 152, 22);
    txtVorname = neu<TextBox>(fraObjekt, "txtVorname", 302, 126, 152, 22);
    beschriftung(fraObjekt, QStringLiteral("Dateiname"), 590, 128, 120);
    txtDateiname = neu<TextBox>(fraObjekt, "txtDateiname", 716, 126, 312, 22);
    beschriftung(fraObjekt, QStringLiteral("RefNr / TransferNr"), 10, 158, 130);
    txtRefNr = neu<TextBox>(fraObjekt, "txtRefNr", 144, 156, 80, 22);
    txtRefNr->setMaxLength(5);
    txtTransfernummer = neu<TextBox>(fraObjekt, "txtTransfernummer", 230, 156, 80, 22);
    txtTransfernummer->setMaxLength(5);
    connect(cmdErweiterteSuche, &CommandButton::Click, this, [this] {
        m_erweitert = !m_erweitert;
        for (QWidget* w :
            std::initializer_list<QWidget*> {txtName, txtVorname, txtDateiname, txtRefNr, txtTransfernummer})
            w->setVisible(m_erweitert);
        fraObjekt->resize(fraObjekt->width(), m_erweitert ? 190 : 120);
        anordnen();
    });
    // "D": back to the start state of the form.
    cmdDefault = neu<CommandButton>(fraObjekt, "cmdDefault", 1116, 60, 24, 22);
    cmdDefault->setCaption(QStringLiteral("D"));
    connect(cmdDefault, &CommandButton::Click, this, [this] { cmdDefault_Click(); });
    cmdNachrichtAktualisieren = neu<CommandButton>(fraObjekt, "cmdNachrichtAktualisieren", 1036, 88, 100, 26);
    cmdNachrichtAktualisieren->setCaption(QStringLiteral("&Suchen"));
    connect(cmdNachrichtAktualisieren, &CommandButton::Click, this, [this] { cmdNachrichtAktualisieren_Click(); });
    for (TextBox* t : {txtRechnungsNummerSuchen,
             txtRechnungsNummerSuchenBis,
             txtName,
             txtVorname,
             txtDateiname,
             txtRefNr,
             txtTransfernummer})
        connect(t, &TextBox::KeyPress, this, [this](int& taste) {
            if (taste == 13 && comLeistungserbringer->ListIndex() >= 0) {
                taste = 0;
                cmdNachrichtAktualisieren_Click();
            }
        });

    // Messages.
    fraNachrichten = neu<Frame>(mitte, "fraNachrichten", 4, 246, 1172, 344);
    fraNachrichten->setCaption(QStringLiteral("Nachrichten"));
    grdNachrichten = neu<Grid>(fraNachrichten, "grdNachrichten", 8, 18, 1156, 270);
    connect(grdNachrichten, &Grid::DblClick, this, [this] { NachrichtÖffnen(); });
    grdNachrichten->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdNachrichten, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (Zeilenzahl() < 1)
            return;
        frmAuswahl->move(std::min(grdNachrichten->x() + p.x(), fraNachrichten->width() - frmAuswahl->width()), 20);
        frmAuswahl->setVisible(frmAuswahl->isHidden());
        frmAuswahl->raise();
    });
    // The left button hides the action panel; moving with the right button held selects the
    // row under the pointer whole and shows the panel there.
    new Ereignisse(grdNachrichten->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            frmAuswahl->hide();
            return;
        }
        if (e->type() != QEvent::MouseMove)
            return;
        const auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        if (p.y() <= 0 || !m_bereit || m->buttons() != Qt::RightButton || Zeilenzahl() < 1)
            return;
        const int zeile = std::clamp(grdNachrichten->rowAt(p.y()), 1, Zeilenzahl());
        grdNachrichten->setRow(zeile);
        grdNachrichten->setCol(1);
        grdNachrichten->setRowSel(zeile);
        grdNachrichten->setColSel(grdNachrichten->Cols() - 1);
        frmAuswahl->move(std::min(grdNachrichten->x() + p.x(), fraNachrichten->width() - frmAuswahl->width()), 20);
        frmAuswahl->show();
        frmAuswahl->raise();
    });
    connect(grdNachrichten, &Grid::RowColChange, this, [this] {
        if (!m_bereit)
            return;
        DateienZeigen(grdNachrichten->Row());
        InfoZeileSetzen();
    });
    zeilenBauen();
    // Scrolling the grid itself moves the markers with it.
    connect(grdNachrichten->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_bereit)
            ZeilenMarkierungenAnzeigen(grdNachrichten->TopRow());
    });
    beschriftung(fraNachrichten, QStringLiteral("Nachrichtentyp"), 8, 298, 100);
    comNachrichtTyp = neu<ComboBox>(fraNachrichten, "comNachrichtTyp", 110, 296, 360, 22);
    comNachrichtTyp->setStyle(2);
    connect(comNachrichtTyp, &ComboBox::Click, this, [this] { comNachrichtTyp_Click(); });
    cmdNachrichtNeu = neu<CommandButton>(fraNachrichten, "cmdNachrichtNeu", 476, 295, 56, 24);
    cmdNachrichtNeu->setCaption(QStringLiteral("Neu"));
    connect(cmdNachrichtNeu, &CommandButton::Click, this, [this] { cmdNachrichtNeu_Click(); });
    // The routing image opens (or brings to the front) the routing dialog.
    imgRouting = neu<Label>(fraNachrichten, "imgRouting", 536, 297, 20, 20);
    imgRouting->setCaption(QStringLiteral("R"));
    imgRouting->setFont(fett);
    imgRouting->setAlignment(Qt::AlignCenter);
    imgRouting->setFrameShape(QFrame::Box);
    imgRouting->setToolTip(QStringLiteral("Routing"));
    connect(imgRouting, &Label::Click, this, [] { D::DialogAufrufen(QStringLiteral("Routing"), 0, QString()); });

    // Selections over the list, right of the type combo.
    cmbAuswahlTyp = neu<ComboBox>(fraNachrichten, "cmbAuswahlTyp", 560, 296, 150, 22);
    cmbAuswahlTyp->setStyle(2);
    for (const char* t :
        {"<keine Selektion>", "Datum Verarbeitung", "Kostenträger", "Rechnungsdatum", "RechnungsNummer"})
        cmbAuswahlTyp->AddItem(S(t));
    cmbAuswahlTyp->setListIndex(0);
    connect(cmbAuswahlTyp, &ComboBox::Click, this, [this] { cmbAuswahlTyp_Click(); });
    for (int a = 0; a < 4; ++a) {
        cmbAuswahl[std::size_t(a)] = neu<ComboBox>(fraNachrichten, "cmbAuswahl", 716, 296, 448, 22);
        cmbAuswahl[std::size_t(a)]->setStyle(2);
        cmbAuswahl[std::size_t(a)]->AddItem(QStringLiteral("<keine Auswahl>"));
        cmbAuswahl[std::size_t(a)]->setVisible(a == 1);
        connect(cmbAuswahl[std::size_t(a)], &ComboBox::Click, this, [this, a] { AuswahlGewählt(a); });
    }
    cmbAuswahl[0]->setObjectName(S("cmbKasseAuswahl"));
    cmbAuswahl[1]->setObjectName(S("cmbEingelesenAuswahl"));
    cmbAuswahl[2]->setObjectName(S("cmbRechnungsdatumAuswahl"));
    cmbAuswahl[3]->setObjectName(S("cmbRechnungsNrAuswahl"));

    // Search history.
    lblHistory = neu<Label>(fraObjekt, "lblHistory", 1146, 62, 14, 18);
    lblHistory->setCaption(QStringLiteral("H"));
    lblHistory->setFont(fett);
    fraSuchHistorie = neu<Frame>(mitte, "fraSuchHistorie", 400, 52, 380, 200);
    fraSuchHistorie->setCaption(QStringLiteral("Such-Historie"));
    lstSuchHistorie = neu<ListBox>(fraSuchHistorie, "lstSuchHistorie", 8, 18, 364, 150);
    auto* historieZu = neu<CommandButton>(fraSuchHistorie, "cmdSuchHistorieSchließen", 340, 172, 32, 22);
    historieZu->setCaption(QStringLiteral("x"));
    connect(historieZu, &CommandButton::Click, this, [this] { fraSuchHistorie->hide(); });
    connect(lblHistory, &Label::Click, this, [this] {
        HistorieMarkeSetzen();
        fraSuchHistorie->setVisible(fraSuchHistorie->isHidden());
        fraSuchHistorie->raise();
    });
    connect(lstSuchHistorie, &ListBox::Click, this, [this] {
        if (!m_bereit || lstSuchHistorie->ListIndex() < 0)
            return;
        const QString eintrag = lstSuchHistorie->List(lstSuchHistorie->ListIndex());
        fraSuchHistorie->hide();
        HistorieEintragWählen(eintrag);
    });
    fraSuchHistorie->setAutoFillBackground(true);
    fraSuchHistorie->hide();
    suchFelderBauen();

    // Files of the current message, paper acceptance office, labels and printer.
    dateienBauen(mitte);

    // Hit panel.
    fraTreffer = neu<Frame>(fraNachrichten, "fraTreffer", 400, 60, 360, 126);
    fraTreffer->setCaption(QStringLiteral("Gefundene Nachrichten"));
    lblTreffer = beschriftung(fraTreffer, QString(), 10, 24, 340);
    cmdAlleAnzeigen = neu<CommandButton>(fraTreffer, "cmdAlleAnzeigen", 10, 52, 120, 26);
    cmdAlleAnzeigen->setCaption(QStringLiteral("&Alle anzeigen"));
    connect(cmdAlleAnzeigen, &CommandButton::Click, this, [this] {
        NachrichtenListeAnzeigen();
        AuswahlListenFüllen();
    });
    txtTrefferVon = neu<TextBox>(fraTreffer, "txtTrefferVon", 140, 54, 40, 22);
    txtTrefferBis = neu<TextBox>(fraTreffer, "txtTrefferBis", 184, 54, 40, 22);
    cmdVonBisAnzeigen = neu<CommandButton>(fraTreffer, "cmdVonBisAnzeigen", 10, 90, 120, 26);
    cmdVonBisAnzeigen->setCaption(QStringLiteral("Von bis anzeigen"));
    connect(cmdVonBisAnzeigen, &CommandButton::Click, this, [this] { VonBisAnzeigen(); });
    for (TextBox* t : {txtTrefferVon, txtTrefferBis})
        connect(t, &TextBox::KeyPress, this, [this](int& taste) {
            if (taste == 13) {
                taste = 0;
                VonBisAnzeigen();
            }
        });
    auto* grenzeKnopf = neu<CommandButton>(fraTreffer, "cmdTrefferGrenze", 140, 90, 210, 26);
    auto* trefferSchließen = neu<CommandButton>(fraTreffer, "cmdTrefferSchließen", 230, 52, 120, 26);
    trefferSchließen->setCaption(S("Schließen"));
    connect(trefferSchließen, &CommandButton::Click, this, [this] {
        fraTreffer->hide();
        m_treffer.clear();
    });
    fraTreffer->setAutoFillBackground(true);
    fraTreffer->hide();

    // Hit limit.
    fraGrenze = neu<Frame>(mitte, "fraGrenze", 340, 200, 500, 130);
    fraGrenze->setCaption(S("Nachrichtenübersicht"));
    auto* grenzeText = beschriftung(fraGrenze,
        S("Dieser Wert gibt an, bis zu wievielen Nachrichten die Nachrichtenübersicht ohne Nachfrage angezeigt wird. "
          "Sind mehr Nachrichten vorhanden, erfolgt eine Fragebox, welcher Bereich angezeigt werden soll."),
        10,
        20,
        480,
        60);
    grenzeText->setWordWrap(true);
    txtGrenze = neu<TextBox>(fraGrenze, "txtGrenze", 10, 94, 60, 24);
    txtGrenze->setMaxLength(3);
    auto* übernehmen = neu<CommandButton>(fraGrenze, "cmdGrenzeÜbernehmen", 300, 94, 110, 26);
    übernehmen->setCaption(S("&Übernehmen"));
    connect(übernehmen, &CommandButton::Click, this, [this] { GrenzeÜbernehmen(); });
    auto* grenzeZu = neu<CommandButton>(fraGrenze, "cmdGrenzeSchließen", 420, 94, 70, 26);
    grenzeZu->setCaption(QStringLiteral("x"));
    connect(grenzeZu, &CommandButton::Click, this, [this] { fraGrenze->hide(); });
    m_grenzeÖffnen = [this] {
        if (txtGrenze->Text().trimmed().isEmpty())
            txtGrenze->setText(QString::number(m_grenze));
        fraGrenze->show();
        fraGrenze->raise();
        txtGrenze->setFocus();
    };
    connect(grenzeKnopf, &CommandButton::Click, this, [this] { m_grenzeÖffnen(); });
    m_grenzeKnopf = grenzeKnopf;
    fraGrenze->setAutoFillBackground(true);
    fraGrenze->hide();

    // Action panel over the grid.
    frmAuswahl = neu<Frame>(fraNachrichten, "frmAuswahl", 20, 20, 200, 234);
    frmAuswahl->setCaption(QStringLiteral("Auswahl"));
    const std::pair<int, const char*> einträge[] = {{1, "Nachricht öffnen"},
        {0, "Nachricht kopieren"},
        {8, "Mehrere Nachrichten kopieren"},
        {2, "Nachricht abgrenzen"},
        {3, "Kasse abgrenzen"},
        {10, "Alle Kassen abgrenzen"},
        {9, "Nachricht löschen"},
        {7, "Nachricht Hinweis"}};
    int y = 20;
    for (const auto& [index, beschrift] : einträge) {
        Label* l = beschriftung(frmAuswahl, S(beschrift), 10, y, 180);
        l->setObjectName(QStringLiteral("lblAuswahl_") + QString::number(index));
        lblAuswahl[std::size_t(index)] = l;
        connect(l, &Label::Click, this, [this, i = index] { lblAuswahl_Click(i); });
        auswahlTasteMerken(l);
        y += 22;
    }
    const std::pair<int, const char*> unten[] = {{4, "<--"}, {6, "Abbrechen"}, {5, "-->"}};
    int x = 10;
    for (const auto& [index, beschrift] : unten) {
        Label* l = beschriftung(frmAuswahl, S(beschrift), x, y + 4, index == 6 ? 80 : 40);
        l->setObjectName(QStringLiteral("lblAuswahl_") + QString::number(index));
        lblAuswahl[std::size_t(index)] = l;
        connect(l, &Label::Click, this, [this, i = index] { lblAuswahl_Click(i); });
        auswahlTasteMerken(l);
        x += index == 6 ? 90 : 50;
    }
    frmAuswahl->setAutoFillBackground(true);
    frmAuswahl->hide();

    // The multi-copy panel is built when it is first opened.

    // Batch check.
    frmPrüfung = neu<Frame>(mitte, "frmPrüfung", 400, 300, 380, 120);
    frmPrüfung->setCaption(S("Prüfung"));
    prgPrüfungFortschritt = neu<ProgressBar>(frmPrüfung, "prgPrüfungFortschritt", 10, 22, 360, 16);
    beschriftung(frmPrüfung, QStringLiteral("gesamt"), 10, 50, 80);
    lblGes = beschriftung(frmPrüfung, QStringLiteral("0(0)"), 100, 50, 100);
    beschriftung(frmPrüfung, QStringLiteral("ok"), 10, 70, 80);
    lblOK = beschriftung(frmPrüfung, QStringLiteral("0(0)"), 100, 70, 100);
    beschriftung(frmPrüfung, QStringLiteral("fehlerhaft"), 10, 90, 80);
    lblFehler = beschriftung(frmPrüfung, QStringLiteral("0(0)"), 100, 90, 100);
    prgOK = neu<ProgressBar>(frmPrüfung, "prgOK", 210, 72, 160, 12);
    prgFehler = neu<ProgressBar>(frmPrüfung, "prgFehler", 210, 92, 160, 12);
    frmPrüfung->setAutoFillBackground(true);
    frmPrüfung->hide();

    bearbeitungsStatusBauen();

    cmdSchließen = neu<CommandButton>(mitte, "cmdSchließen", 1056, 0, 120, 26);
    cmdSchließen->setCaption(QStringLiteral("&Beenden"));
    connect(cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    StatusBar = neu<platform::ui::StatusBar>(mitte, "StatusBar", 0, 0, 1180, 20);
    StatusBar->setPanels({QStringLiteral("|17000|0|0|0")});
    verbreitern();
    anordnen();
}

void frmDialog::verbreitern()
{
    // At 1180 pixels the list's columns stay inside the grid and the status is shown: the controls
    // are placed in that layout and widened or moved here.
    const auto benannt = [this](const char* name) { return findChild<QWidget*>(QString::fromUtf8(name)); };
    for (const char* name : {"ToolObjekt",
             "fraGesetz",
             "fraObjekt",
             "fraLeistungserbringer",
             "comLeistungserbringer",
             "fraNachrichten",
             "grdNachrichten",
             "lblInfotext",
             "prgFortschritt",
             "fraDateien",
             "cmbPapierDAV",
             "lblPapierannahmestelle",
             "StatusBar"})
        if (QWidget* w = benannt(name))
            w->resize(w->width() + Mehrbreite, w->height());
    for (ComboBox* c : cmbAuswahl)
        if (c)
            c->resize(c->width() + Mehrbreite, c->height());
    std::vector<QWidget*> rechts;
    for (const char* name : {"lblWeitersuchenLeistungserbringer",
             "cmdErweiterteSuche",
             "cmdDefault",
             "cmdNachrichtAktualisieren",
             "cmdSelektionLöschen",
             "lblHistory",
             "shpHistory",
             "scrNachrichten",
             "cmdSchließen",
             "cmdSchnittstellenformateSchliessen"})
        rechts.push_back(benannt(name));
    for (std::size_t i = 0; i < lblNachrichtRichtung.size(); ++i)
        rechts.insert(rechts.end(),
            {lblNachrichtRichtung[i],
                shpNachricht[i],
                imgNotizNachrichtVorhanden[i],
                imgNotizNachrichtNichtVorhanden[i]});
    for (QWidget* w : rechts)
        if (w)
            w->move(w->x() + Mehrbreite, w->y());
    // The interface texts share the wider frame half and half.
    if (fraSchnittstellen) {
        fraSchnittstellen->resize(fraSchnittstellen->width() + Mehrbreite, fraSchnittstellen->height());
        if (QWidget* intern = benannt("txtDateiInhauspartner"))
            intern->resize(intern->width() + Mehrbreite / 2, intern->height());
        if (QWidget* extern_ = benannt("txtDateiKommunikationsPartner"))
            extern_->setGeometry(
                extern_->x() + Mehrbreite / 2, extern_->y(), extern_->width() + Mehrbreite / 2, extern_->height());
        for (QObject* o : fraSchnittstellen->children())
            if (auto* l = qobject_cast<Label*>(o); l && l->Caption() == QLatin1String("extern"))
                l->move(l->x() + Mehrbreite / 2, l->y());
    }
}

void frmDialog::anordnen()
{
    const int nachrichten = fraObjekt->y() + fraObjekt->height() + 4;
    fraNachrichten->move(fraNachrichten->x(), nachrichten);
    fraDateien->move(fraDateien->x(), nachrichten + fraNachrichten->height() + 4);
    const int knöpfe = fraDateien->y() + fraDateien->height() + 4;
    for (QWidget* w : std::initializer_list<QWidget*> {cmbStandardDrucker302,
             cmdBegleitzettel,
             cmdEtiketten,
             cmdDateiNeuVersenden,
             cmdDateienZuRechnungen,
             cmdSchließen,
             findChild<QWidget*>(QStringLiteral("lblDrucker"))})
        if (w)
            w->move(w->x(), knöpfe + (qobject_cast<Label*>(w) ? 4 : 0));
    StatusBar->move(0, knöpfe + 30);
    setFixedSize(FormBreite, knöpfe + 30 + StatusBar->height() + (menuBar() ? menuBar()->sizeHint().height() : 0));
    if (fraSchnittstellen && fraSchnittstellen->isVisible())
        fraSchnittstellen->setGeometry(fraNachrichten->geometry());
}

void frmDialog::menüsBauen()
{
    QMenuBar* leiste = menuBar();
    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    QAction* beenden = datei->addAction(QStringLiteral("&Beenden"));
    connect(beenden, &QAction::triggered, this, [] { V::DialogSchließen(); });
    QMenu* optionen = leiste->addMenu(QStringLiteral("&Optionen"));
    mnuGelöschte = optionen->addAction(S("Gelöschte Nachrichten anzeigen"));
    mnuGelöschte->setCheckable(true);
    mnuAbgegrenzte = optionen->addAction(QStringLiteral("Abgegrenzte Nachrichten"));
    mnuAbgegrenzte->setCheckable(true);
    mnuAlle = optionen->addAction(QStringLiteral("Alle Nachrichten"));
    mnuAlle->setCheckable(true);
    mnuAlle->setChecked(true);
    connect(mnuAlle, &QAction::triggered, this, [this] {
        // The item keeps its own mark and clears "Abgegrenzte Nachrichten".
        mnuAlle->setChecked(true);
        mnuAbgegrenzte->setChecked(false);
    });
    // Checked at start; it toggles its own mark only.
    mnuEinstellungSpeichern = optionen->addAction(QStringLiteral("Einstellung speichern"));
    mnuEinstellungSpeichern->setCheckable(true);
    mnuEinstellungSpeichern->setChecked(true);
    mnuEinzelrechnung = optionen->addAction(QStringLiteral("Suche nach Einzelrechnungsnummer"));
    mnuEinzelrechnung->setCheckable(true);
    optionen->addSeparator();
    mnuTrefferGrenze = optionen->addAction(QString());
    connect(mnuTrefferGrenze, &QAction::triggered, this, [this] {
        if (m_grenzeÖffnen)
            m_grenzeÖffnen();
    });
    mnuNachrichtenNummern = optionen->addAction(QStringLiteral("Nachrichtennummern"));
    mnuNachrichtenNummern->setObjectName(QStringLiteral("mnuNachrichtenNummern"));
    connect(mnuNachrichtenNummern, &QAction::triggered, this, [this] { mnuNachrichtenNummern_Click(); });
    mnuSchnittstelle = optionen->addAction(QStringLiteral("Schnittstelle ausgeben"));
    mnuSchnittstelle->setObjectName(QStringLiteral("mnuSchnittstelle"));
    connect(mnuSchnittstelle, &QAction::triggered, this, [this] { mnuSchnittstelle_Click(); });
    mnuBegleitzettelZurücksetzen = optionen->addAction(S("Begleitzettel für alle Rechnungen zurücksetzen"));
    connect(mnuBegleitzettelZurücksetzen, &QAction::triggered, this, [this] { BegleitzettelZurücksetzen(); });
    mnuPrüfen = optionen->addAction(S("Prüfen"));
    mnuPrüfen->setObjectName(S("mnuPrüfen"));
    mnuPrüfen->setEnabled(false);
    connect(mnuPrüfen, &QAction::triggered, this, [this] { mnuPrüfen_Click(); });
    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    QAction* anleitung = hilfe->addAction(QStringLiteral("Anleitung"));
    connect(anleitung, &QAction::triggered, this, [] { V::HilfeAnzeigen(); });
}

void frmDialog::grenzeAnzeigen(bool verdoppeln)
{
    const QString text = (verdoppeln ? S("Nachrichtengrenze verdoppeln (") : S("Nachrichtengrenze ("))
        + QString::number(m_grenze) + QLatin1Char(')');
    mnuTrefferGrenze->setText(text);
    if (m_grenzeKnopf)
        m_grenzeKnopf->setCaption(text);
}

void frmDialog::GrenzeÜbernehmen()
{
    m_grenze = TrefferGrenzeAusEingabe(txtGrenze->Text());
    grenzeAnzeigen(false);
    fraGrenze->hide();
}

void frmDialog::VonBisAnzeigen()
{
    const int anzahl = int(m_treffer.size());
    if (txtTrefferBis->Text().trimmed().toInt() > anzahl)
        txtTrefferBis->setText(QString::number(anzahl));
    if (anzahl > 0) {
        std::vector<qint32> bereich;
        for (int i : TrefferBereich(txtTrefferVon->Text(), txtTrefferBis->Text(), anzahl))
            bereich.push_back(m_treffer[std::size_t(i - 1)]);
        m_treffer = bereich;
    }
    NachrichtenListeAnzeigen();
    AuswahlListenFüllen();
}

void frmDialog::Form_Load()
{
    // The whole load with its first search is the start: the user's rights are read once in it.
    const D::StartWerteBereich start;
    // The law set-up, the facility's providers and the first search use the reads asked ahead.
    const D::VorabAntwortenBereich vorab;
    m_grenze = 50;
    grenzeAnzeigen(true);
    if (!V::DialogLaden(*this))
        return;
    GesetzesbereichEinrichten();
    cmdErweiterteSuche->click();
    try {
        setAppIni(platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(QStringLiteral("otherprov_302"))}));
    } catch (const AutomationError&) {
        StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
    rechteAnwenden();
    startParameterAnwenden();
    if (comKennung->ListCount() > 0 && comKennung->ListIndex() < 0
        && platform::automation::MandantenRechtLesen(sitzungsText("BerechtigungMandant")).alle) {
        comKennung->setListIndex(0);
        comKennung_Click();
    }
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

void frmDialog::rechteAnwenden()
{
    const bool ändern = sitzungsRecht("BerechtigungNachrichtÄndern");
    const bool termin = sitzungsRecht("BerechtigungTerminÄndern");
    cmdNachrichtNeu->setVisible(ändern);
    comNachrichtTyp->setVisible(ändern);
    cmdBegleitzettel->setVisible(ändern);
    cmdEtiketten->setVisible(ändern);
    cmdDateienZuRechnungen->setVisible(ändern);
    mnuBegleitzettelZurücksetzen->setVisible(ändern);
    for (int i : {0, 7, 8, 9})
        lblAuswahl[std::size_t(i)]->setVisible(ändern);
    for (int i : {2, 3, 10})
        lblAuswahl[std::size_t(i)]->setVisible(termin);
    cmdDateiNeuVersenden->setVisible(termin);
}

bool frmDialog::rechtPrüfen(const char* recht)
{
    // Hidden controls are not the only guard: every action asks the session itself.
    if (sitzungsRecht(recht))
        return true;
    Meldung(QStringLiteral("Sie haben keine Berechtigung für diese Aktion!"), Knöpfe::Ausrufezeichen);
    return false;
}

void frmDialog::startParameterAnwenden()
{
    const QString text = D::StartParameter;
    if (text.trimmed().isEmpty())
        return;
    const StartParameter p = StartParameterLesen(text);
    if (p.mitN) {
        // A key no entry carries selects the first entry; the placeholder the selection added
        // for it is taken out again.
        const auto wählen = [&p](ComboBox* combo) {
            framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(combo, p.ik);
            if (combo->Text().contains(QStringLiteral("<nicht im Schlüsselverzeichnis enthalten>"))) {
                combo->RemoveItem(combo->ListIndex());
                combo->setListIndex(combo->ListCount() > 0 ? 0 : -1);
            }
        };
        // The selection runs the facility's click itself; only an unchanged one is run here, so
        // that the providers are read once.
        const int klicks = m_kennungKlicks;
        wählen(comKennung);
        if (m_kennungKlicks == klicks)
            comKennung_Click();
        wählen(comLeistungserbringer);
        comLeistungserbringer_Click();
    }
    if (p.mitR)
        txtRechnungsNummerSuchen->setText(p.rechnungsNummer);
    if (!p.gesetzCode.isEmpty()) {
        for (OptionButton* o : optGesetz) {
            const QSignalBlocker still(o);
            o->setAutoExclusive(false);
            o->setValue(false);
            o->setAutoExclusive(true);
        }
        if (const Verfahren* v = VerfahrenZuCode(p.gesetzCode))
            optGesetz[std::size_t(v->index)]->setValue(true);
    }
    if (p.mitN || p.mitR || p.mitT)
        cmdNachrichtAktualisieren_Click();
}

void frmDialog::ObjektDialogStarten()
{
    D::StartModus = 0;
    platform::ui::Hilfe::setHilfeSeiteDialog(S("Dialoge\\Leistungserbringer für § 302.htm"));
    ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
}

void frmDialog::ObjektReloadReferenzen()
{
    txtVorgabe->setText(MandantBedingung(sitzungsText("BerechtigungMandant")));
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    const Variant bedingung = !sVorgabe.trimmed().isEmpty()
        ? Variant(sVorgabe)
        : Variant(
            QStringLiteral("EXISTS (SELECT * FROM Leistungserbringer LE WHERE LE.KrankenhausNr = Krankenhaus.Nummer)"));
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {bedingung, Variant(QStringLiteral("IK DESC")), Variant(true)});
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben noch keinen Leistungserbringer ausgewählt!"), Knöpfe::Ausrufezeichen);
}

void frmDialog::ObjektInitialisieren()
{
    m_bereit = false;
    m_treffer.clear();
    m_zeilen = Variant();
    comLeistungserbringer->Clear();
    comLeistungserbringer->AddItem(AlleLE);
    comLeistungserbringer->setListIndex(0);
    // Each list is read on its own, so that a list the user may not read leaves the others.
    try {
        if (cmbVorsystem->ListCount() == 0) {
            m_vorsysteme.clear();
            m_alleVorsysteme = sitzungsRecht("BerechtigungAlleVorsysteme");
            cmbVorsystem->AddItem(QStringLiteral("<keine Auswahl>"));
            // Without the right to all pre-systems only the permitted ones are read; none
            // permitted reads nothing.
            QString bedingung = QStringLiteral("WHERE Nummer > 0");
            if (!m_alleVorsysteme) {
                QStringList nummern;
                const Variant erlaubt
                    = platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigteVorsysteme"));
                for (qint32 i = 1; i <= obergrenze(erlaubt); ++i)
                    if (const qint32 nr = zahlVon(erlaubt.asArray().at(i)); nr > 0)
                        nummern << D::SQLZahl(nr);
                bedingung = nummern.isEmpty()
                    ? QString()
                    : QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')');
            }
            const auto o = D::ServerObjektErzeugen(QStringLiteral("Vorsystem"), Variant(true));
            const Variant zeilen
                = bedingung.isEmpty() ? Variant() : lesen(o, felder({"Nummer", "Beschreibung"}), bedingung);
            for (qint32 r = 1; r <= obergrenze(zeilen); ++r) {
                const Variant z = zeilen.asArray().at(r);
                cmbVorsystem->AddItem(text(element(z, 2)));
                cmbVorsystem->setItemData(cmbVorsystem->NewIndex(), zahlVon(element(z, 1)));
                m_vorsysteme.push_back(QString::number(zahlVon(element(z, 1))));
            }
            if (m_alleVorsysteme)
                m_vorsysteme.push_back(QStringLiteral("0"));
            cmbVorsystem->setListIndex(0);
        }
    } catch (const AutomationError& f) {
        StatusBar->Panels(1)->setText(QStringLiteral("Vorsysteme: ") + f.description());
    }
    try {
        for (ComboBox* c : {cmbKostenträger, cmbPapierDAV}) {
            c->Clear();
            c->AddItem(AlleKK);
        }
        const auto kasse = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"), Variant(true));
        const Variant kassen = lesen(kasse, felder({"IK", "Name"}), QStringLiteral("WHERE Nummer > 0"));
        for (qint32 r = 1; r <= obergrenze(kassen); ++r)
            for (ComboBox* c : {cmbKostenträger, cmbPapierDAV})
                c->AddItem(text(element(kassen.asArray().at(r), 1)) + QStringLiteral("; ")
                    + text(element(kassen.asArray().at(r), 2)));
        cmbKostenträger->setListIndex(0);
        cmbPapierDAV->setListIndex(0);
    } catch (const AutomationError& f) {
        for (ComboBox* c : {cmbKostenträger, cmbPapierDAV}) {
            if (c->ListCount() == 0)
                c->AddItem(AlleKK);
            c->setListIndex(0);
        }
        StatusBar->Panels(1)->setText(QString::fromUtf8("Kostenträger: ") + f.description());
    }
    lblPapierannahmestelle->setCaption(QString());
    m_historie.Leeren();
    HistorieMarkeSetzen();
    fraSuchHistorie->hide();
    m_notizen = Variant();
    fraNotizNachricht->hide();
    lblHinweisNachricht->setCaption(QString());
    txtNachrichtenNummern->hide();
    NachrichtenListenKopfSetzen();
    // The selections and their maps start empty, each combo holding "<keine Auswahl>".
    m_auswahl.Aufbauen({});
    m_auswahlNummern.clear();
    for (ComboBox* c : cmbAuswahl) {
        c->Clear();
        c->AddItem(QStringLiteral("<keine Auswahl>"));
        c->setListIndex(0);
    }
    cmbAuswahlTyp->setListIndex(0);
    txtAbrechnungVon->setText(
        QDate::currentDate().addDays(-AbrechnungszeitraumTage).toString(QStringLiteral("dd.MM.yyyy")));
    txtAbrechnungBis->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    txtRechnungsNummerSuchen->setText(QString());
    txtRechnungsNummerSuchenBis->setText(QString());
    txtRechnungsNummerSuchenBis->hide();
    for (TextBox* t : {txtName, txtVorname, txtDateiname, txtRefNr, txtTransfernummer})
        t->setText(QString());
    DateiGridInitialisieren();
    m_dateiListen = Variant();
    m_dateiNotizen = Variant();
    for (Shape* licht : shpVerarbeitung)
        licht->setFillColor(qint32(0x8000000F));
    txtStartetikett->setText(QStringLiteral("1"));
    frmBearbeitungsStatus->hide();
    // Procedures: the four statutory options are hidden until the law set-up shows them again;
    // in display type 5 only the first law the session's default law allows is chosen and shown.
    for (int i : {0, 1, 2, 3})
        optGesetz[std::size_t(i)]->hide();
    if (anzeigeTyp() != 5) {
        if (optGesetz[2]->Value())
            optGesetz_Click(2);
        else
            optGesetz[2]->setValue(true);
    } else {
        const qint32 vorgabe = vorgabeGesetz();
        for (int i : {2, 1, 0, 3, 4, 5}) {
            const Verfahren& v = AlleVerfahren()[std::size_t(i)];
            qint32 nummer = 0;
            try {
                nummer = zahlVon(element(T::GesetzesVorlageHolen(Variant(v.gesetz)), 0));
            } catch (const AutomationError&) {
                continue;
            }
            if (GesetzZugelassen(5, nummer, vorgabe)) {
                if (optGesetz[std::size_t(i)]->Value())
                    optGesetz_Click(i);
                else
                    optGesetz[std::size_t(i)]->setValue(true);
                optGesetz[std::size_t(i)]->show();
                break;
            }
        }
    }
    DruckerEinrichten();
    rechteAnwenden();
    m_bereit = true;
}

qint32 frmDialog::anzeigeTyp() const
{
    try {
        return zahlVon(D::SitzungsEigenschaft(QStringLiteral("AnzeigeTyp")));
    } catch (const AutomationError&) {
        return 0;
    }
}

qint32 frmDialog::vorgabeGesetz() const
{
    try {
        return zahlVon(D::SitzungsEigenschaft(QStringLiteral("DefaultGesetzesvorlage")));
    } catch (const AutomationError&) {
        return 0;
    }
}

void frmDialog::cmdDefault_Click()
{
    comKennung->setListIndex(-1);
    ObjektInitialisieren();
    GesetzesbereichEinrichten();
    mnuAlle->setChecked(true);
    mnuAbgegrenzte->setChecked(true);
    m_modus = NummernModus::Teil;
    lblAufnahmeNummerEnthält->setCaption(ModusText(m_modus));
    if (cmbStandardDrucker302->ListCount() > 0)
        cmbStandardDrucker302->setListIndex(0);
}

void frmDialog::GesetzesbereichEinrichten()
{
    for (OptionButton* o : optGesetz) {
        o->show();
        o->setEnabled(true);
    }
    try {
        const Variant vorgabe = D::SitzungsEigenschaft(QStringLiteral("DefaultGesetzesvorlage"));
        if (!vorgabe.isEmpty() && !vorgabe.isNull()) {
            const QString name = text(element(T::GesetzesVorlageHolen(vorgabe), 1));
            if (const Verfahren* v = VerfahrenZuGesetz(name))
                optGesetz[std::size_t(v->index)]->setValue(true);
        }
    } catch (const AutomationError&) {
        // Without a default law the procedure chosen so far stays.
    }
}

void frmDialog::optGesetz_Click(int index)
{
    m_gesetz = 0;
    const Verfahren& v = AlleVerfahren()[std::size_t(index)];
    try {
        m_gesetz = qint16(zahlVon(element(T::GesetzesVorlageHolen(Variant(v.gesetz)), 0)));
    } catch (const AutomationError&) {
        m_gesetz = 0;
    }
    setWindowTitle(v.fenster);
    // The mode line named §302 under every procedure: it follows the option, as the caption.
    m_objekt = QStringLiteral("Abrechnung ") + v.knopf;
    if (StatusBar && StatusBar->PanelCount() > 0 && StatusBar->Panels(1)->Text().startsWith(QLatin1String("Modus: ")))
        StatusBar->Panels(1)->setText(QStringLiteral("Modus: ") + m_objekt + QStringLiteral(" anzeigen"));
    NachrichtenTypenFüllen();
}

const Verfahren* frmDialog::AktuellesVerfahren() const
{
    for (const Verfahren& v : AlleVerfahren())
        if (optGesetz[std::size_t(v.index)]->Value())
            return &v;
    return nullptr;
}

void frmDialog::comKennung_Click()
{
    ++m_kennungKlicks;
    comLeistungserbringer->Clear();
    NachrichtenListenKopfSetzen();
    NachrichtenAktionenFreigeben(false);
    if (!m_bereit || comKennung->ListIndex() < 0)
        return;
    try {
        const QString recht = sitzungsText("BerechtigungMandant").toUpper();
        m_alleLeistungserbringer = platform::automation::MandantenRechtLesen(recht).alle;
        const QString bedingung = m_alleLeistungserbringer
            ? QStringLiteral("WHERE KrankenhausNr > 0")
            : QStringLiteral("WHERE KrankenhausNr = ") + D::SQLZahl(comKennung->ItemData(comKennung->ListIndex()));
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer"), Variant(true));
        const Variant zeilen = lesen(o, felder({"Nummer", "IK", "Name"}), bedingung);
        m_bereit = false;
        comLeistungserbringer->AddItem(AlleLE);
        for (qint32 r = 1; r <= obergrenze(zeilen); ++r) {
            const Variant z = zeilen.asArray().at(r);
            comLeistungserbringer->AddItem(text(element(z, 2)) + QStringLiteral("; ") + text(element(z, 3)));
            comLeistungserbringer->setItemData(comLeistungserbringer->NewIndex(), zahlVon(element(z, 1)));
        }
        m_leInListe = obergrenze(zeilen) > 0 ? D::SQLInListeSpalte(2, zeilen) : QString();
        const QString eigenesIK = comKennung->Text().section(QStringLiteral("; "), 0, 0).trimmed();
        int wahl = 0;
        if (obergrenze(zeilen) == 1 && text(element(zeilen.asArray().at(1), 2)) == eigenesIK)
            wahl = 1;
        comLeistungserbringer->setListIndex(wahl);
        fraLeistungserbringer->setCaption(
            QStringLiteral("Auswahl aus ") + QString::number(obergrenze(zeilen)) + QStringLiteral(" Treffern"));
        m_bereit = true;
        comLeistungserbringer_Click();
    } catch (const AutomationError& f) {
        m_bereit = true;
        Meldung(fehlerText(QStringLiteral("otherprov_302:comKennung_Click"), f), Knöpfe::Kritisch);
    }
}

void frmDialog::comLeistungserbringer_Click()
{
    if (comLeistungserbringer->ListCount() <= 1 && comLeistungserbringer->ListIndex() <= 0)
        return;
    m_leistungserbringer = comLeistungserbringer->ListIndex() > 0
        ? comLeistungserbringer->ItemData(comLeistungserbringer->ListIndex())
        : 0;
    NachrichtenAktionenFreigeben(true);
}

bool frmDialog::suchTaste(int& taste, ComboBox* combo, QString& gemerkt)
{
    if (taste == 13)
        gemerkt = combo->Text();
    else if (taste != 23)
        return false;
    taste = 0;
    return true;
}

bool frmDialog::EintragWeitersuchen(ComboBox* combo, const QString& suchText)
{
    QStringList einträge;
    for (int i = 0; i < combo->ListCount(); ++i)
        einträge << combo->List(i);
    const int treffer = Weitersuchen(einträge, combo->ListIndex(), suchText);
    if (treffer < 0)
        return false;
    const bool bereit = m_bereit;
    m_bereit = false;
    combo->setListIndex(treffer);
    m_bereit = bereit;
    return true;
}

void frmDialog::KennungWeitersuchen(const QString& suchText)
{
    if (EintragWeitersuchen(comKennung, suchText)) {
        m_bereit = true;
        comKennung_Click();
    }
    lblWeitersuchenKennung->show();
    m_bereit = true;
}

void frmDialog::LeistungserbringerWeitersuchen(const QString& suchText)
{
    if (EintragWeitersuchen(comLeistungserbringer, suchText)) {
        m_bereit = true;
        comLeistungserbringer_Click();
    }
    lblWeitersuchenLeistungserbringer->show();
    m_bereit = true;
}

void frmDialog::IKGetippt(ComboBox* combo)
{
    // A typed IK selects its entry directly (no keystroke is sent to the list).
    const QString t = combo->Text();
    bool zahl = false;
    t.toLongLong(&zahl);
    if (!m_bereit || !zahl || t.size() != 9)
        return;
    for (int i = 1; i < combo->ListCount(); ++i)
        if (combo->List(i).startsWith(t)) {
            combo->setListIndex(i);
            return;
        }
}

void frmDialog::NachrichtenAktionenFreigeben(bool frei)
{
    cmdNachrichtNeu->setEnabled(frei);
    cmdNachrichtAktualisieren->setEnabled(frei);
    comNachrichtTyp->setEnabled(frei);
}

void frmDialog::NachrichtenTypenFüllen(const QDate& heute)
{
    if (m_gesetz == 0)
        return;
    comNachrichtTyp->Clear();
    // A list without entries clears the code, so that "Neu" never creates a message of the
    // procedure chosen before.
    m_typCode.clear();
    QString name;
    try {
        name = text(element(T::GesetzesVorlageHolen(Variant(int(m_gesetz))), 1));
    } catch (const AutomationError&) {
        return;
    }
    const TypListe l = NachrichtenTypen(name, heute);
    for (const QString& e : l.einträge)
        comNachrichtTyp->AddItem(e);
    if (l.vorgabe >= 0) {
        comNachrichtTyp->setListIndex(l.vorgabe);
        comNachrichtTyp_Click();
    }
}

void frmDialog::comNachrichtTyp_Click()
{
    m_typCode = otherprov302::TypCode(comNachrichtTyp->Text());
}

void frmDialog::cmdNachrichtNeu_Click()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
        return;
    if (comKennung->ListCount() == 0 || comKennung->List(0).isEmpty()) {
        KeinObjektMeldung();
        return;
    }
    if (m_typCode.isEmpty()) {
        Meldung(QStringLiteral("Sie haben noch keinen Nachrichtentyp ausgewählt!"), Knöpfe::Ausrufezeichen);
        return;
    }
    if (comLeistungserbringer->Text() == AlleLE || comLeistungserbringer->ListIndex() <= 0) {
        KeinObjektMeldung();
        return;
    }
    D::DialogAufrufen(m_typCode, 0, NeuParameter(comLeistungserbringer->Text(), m_typCode));
}

void frmDialog::cmdNachrichtAktualisieren_Click()
{
    m_treffer.clear();
    AbrechnungsNachrichtenSuchen();
    AuswahlListenFüllen();
    m_historie.Ergänzen(
        txtRechnungsNummerSuchen->Text(), txtRechnungsNummerSuchenBis->Text(), comLeistungserbringer->Text());
    HistorieMarkeSetzen();
    try {
        if (D::Sitzung) {
            std::vector<Variant> e;
            for (const QString& t : EinstellungSchreiben(m_grenze, m_historie))
                e.emplace_back(t);
            platform::automation::letProperty(D::Sitzung,
                QStringLiteral("BenutzerEinstellung"),
                Variant(SafeArray::of(std::move(e))),
                {Variant(QStringLiteral("otherprov_302"))});
        }
    } catch (const AutomationError&) {
        StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht gespeichert werden!"));
    }
    m_bereit = true;
    D::BeschäftigtAnzeigen(false);
}

void frmDialog::AbrechnungsNachrichtenSuchen()
{
    const Verfahren* v = AktuellesVerfahren();
    m_bedingung.clear();
    m_zeilen = Variant();
    m_notizen = Variant();
    if (!v)
        return;
    SuchEingaben e;
    e.rechnungVon = txtRechnungsNummerSuchen->Text();
    e.rechnungBis = txtRechnungsNummerSuchenBis->Text();
    e.modus = m_modus;
    e.einzelRechnungsnummer = mnuEinzelrechnung->isChecked();
    e.kostenträgerText = cmbKostenträger->Text();
    e.kostenträgerGewählt = cmbKostenträger->ListIndex() > 0;
    e.leistungserbringerText = comLeistungserbringer->ListCount() > 0 ? comLeistungserbringer->Text() : AlleLE;
    e.alleLeistungserbringer = m_alleLeistungserbringer;
    e.leistungserbringerInListe = m_leInListe;
    e.gelöschteAnzeigen = mnuGelöschte->isChecked();
    e.nurAbgegrenzte = mnuAbgegrenzte->isChecked();
    e.erweitert = m_erweitert;
    e.name = txtName->Text();
    e.vorname = txtVorname->Text();
    e.dateiname = txtDateiname->Text();
    e.referenzNummer = txtRefNr->Text();
    e.transferNummer = txtTransfernummer->Text();
    e.jahr = QDate::currentDate().year();
    e.vorsysteme = m_vorsysteme;
    e.alleVorsysteme = m_alleVorsysteme;
    if (cmbVorsystem->ListIndex() > 0)
        e.vorsystemGewählt = QString::number(cmbVorsystem->ItemData(cmbVorsystem->ListIndex()));
    const QString von = txtAbrechnungVon->Text().trimmed();
    const QString bis = txtAbrechnungBis->Text().trimmed();
    namespace K = framework::base::kalVORITesKonvertierung;
    if (!von.isEmpty() && !bis.isEmpty()) {
        if (K::IstDatum(Variant(von)) && K::IstDatum(Variant(bis))) {
            e.datumVon
                = platform::automation::fromOADate(platform::automation::toDouble(K::DatumAusWert(Variant(von))));
            QDateTime ende
                = platform::automation::fromOADate(platform::automation::toDouble(K::DatumAusWert(Variant(bis))));
            if (ende.time() == QTime(0, 0))
                ende.setTime(QTime(23, 59, 59));
            e.datumBis = ende;
        } else {
            Meldung(QStringLiteral("Bitte gültiges Datum erfassen."));
            const QDateTime null(QDate(1899, 12, 30), QTime(0, 0));
            e.datumVon = null;
            e.datumBis = null;
        }
    }
    const SuchBedingung b = SuchbedingungBilden(*v, e);
    if (!b.verweigert.isEmpty()) {
        Meldung(b.verweigert, Knöpfe::Ausrufezeichen);
        return;
    }
    m_bedingung = b.bedingung;
    D::BeschäftigtAnzeigen(true);
    try {
        const auto zusatz = D::ServerObjektErzeugen(v->zusatzTabelle, Variant(true));
        Variant zeilen = lesen(zusatz, felder({"NachrichtNr"}), m_bedingung + QStringLiteral(" ORDER BY NachrichtNr"));
        if (obergrenze(zeilen) == 0 && e.datumBis
            && (!e.rechnungVon.trimmed().isEmpty() || !e.referenzNummer.trimmed().isEmpty()
                || !e.dateiname.trimmed().isEmpty())) {
            const Variant datum = platform::automation::callMethod(
                zusatz, QStringLiteral("FeldLesen"), {Variant(v->datumSpalte), Variant(b.basis)});
            if (K::IstDatum(datum)) {
                const QDateTime gefunden
                    = platform::automation::fromOADate(platform::automation::toDouble(K::DatumAusWert(datum)));
                if (Meldung(QStringLiteral("Die Rechnungsnummer wurde mit Rechnungsdatum ")
                            + gefunden.toString(QStringLiteral("dd.MM. yyyy"))
                            + QStringLiteral(" erzeugt. Zeitfenster erweitern?"),
                        Knöpfe::JaNein | Knöpfe::Frage)
                    == Antwort::Ja) {
                    const QDateTime a = std::min(*e.datumBis, gefunden);
                    QDateTime z = std::max(*e.datumBis, gefunden);
                    m_bedingung = b.basis + QStringLiteral(" AND ") + DatumsTeil(*v, a, z);
                    zeilen
                        = lesen(zusatz, felder({"NachrichtNr"}), m_bedingung + QStringLiteral(" ORDER BY NachrichtNr"));
                }
            }
        }
        for (qint32 r = 1; r <= obergrenze(zeilen); ++r)
            m_treffer.push_back(zahlVon(element(zeilen.asArray().at(r), 1)));
    } catch (const AutomationError& f) {
        D::BeschäftigtAnzeigen(false);
        Meldung(fehlerText(QStringLiteral("otherprov_302:AbrechnungsNachrichtenSuchen"), f), Knöpfe::Kritisch);
        return;
    }
    D::BeschäftigtAnzeigen(false);
    fraNachrichten->setCaption(QString::number(m_treffer.size()) + QStringLiteral(" Nachrichten gefunden."));
    if (int(m_treffer.size()) > m_grenze) {
        lblTreffer->setCaption(QString::number(m_treffer.size()) + QStringLiteral(" Nachrichten"));
        txtTrefferVon->setText(QStringLiteral("1"));
        txtTrefferBis->setText(QString::number(m_treffer.size()));
        fraTreffer->show();
        fraTreffer->raise();
        return;
    }
    NachrichtenListeAnzeigen();
}

void frmDialog::NachrichtenListeAnzeigen()
{
    fraTreffer->hide();
    m_bereit = false;
    m_zeilen = Variant();
    m_notizen = Variant();
    prgFortschritt->setValue(0);
    prgFortschritt->show();
    try {
        N::NachrichtenListeEinrichten(grdNachrichten, 1);
        if (!m_treffer.empty()) {
            std::vector<Variant> liste;
            for (qint32 n : m_treffer)
                liste.emplace_back(n);
            N::ListenFüllung f;
            f.beschäftigt = false;
            f.bearbeitungsInfo = &m_notizen;
            m_zeilen
                = N::NachrichtenListeFüllen(grdNachrichten, Variant(SafeArray::of(std::move(liste), 1)), false, 0, f);
        }
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Fehler beim Eintragen der Nachrichten:\r\n\r\n") + f.description(), Knöpfe::Kritisch);
    }
    // Without hits the search's own caption ("0 Nachrichten gefunden.") stays.
    if (!m_treffer.empty())
        fraNachrichten->setCaption(ListenÜberschrift(Zeilenzahl()));
    mnuPrüfen->setEnabled(Zeilenzahl() > 0);
    // The files of all shown messages are read once, so that a row click needs no server.
    m_dateiListen = Variant();
    if (Zeilenzahl() > 0) {
        std::vector<Variant> nummern;
        for (const Zeile& z : ZeilenDaten())
            nummern.emplace_back(z.nummer);
        m_dateiListen = N::DateiNachrichtenListe(Variant(SafeArray::of(std::move(nummern), 1)));
    }
    if (grdNachrichten->Rows() > 1)
        grdNachrichten->setRow(1);
    m_bereit = true;
    ZeilenMarkierungenAnzeigen(grdNachrichten->TopRow());
    prgFortschritt->hide();
    DateienZeigen(grdNachrichten->Row());
    InfoZeileSetzen();
}

void frmDialog::DateienZeigen(int zeile)
{
    grdDateien->setRows(2);
    for (int c = 0; c < grdDateien->Cols(); ++c)
        grdDateien->setTextMatrix(1, c, QString());
    if (zeile < 1 || zeile > obergrenze(m_dateiListen))
        return;
    const Variant dateien = m_dateiListen.asArray().at(zeile);
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich"));
    int r = 0;
    for (qint32 k = 1; k <= obergrenze(dateien); ++k) {
        const Variant d = element(dateien, k);
        if (zahlVon(element(d, 1)) == 0)
            continue;
        ++r;
        if (r > 1)
            grdDateien->setRows(r + 1);
        grdDateien->setTextMatrix(r, 0, QString::number(k));
        for (qint32 c = 1; c <= 9; ++c) {
            const Variant wert = element(d, c);
            // Dates as the system shows them everywhere, whatever the locale.
            const QString zelle = c == 9 ? DateiArtText(text(wert), bereich)
                : wert.isDate()
                ? platform::automation::fromOADate(wert.asDate()).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                : text(wert);
            grdDateien->setTextMatrix(r, int(c), zelle);
        }
    }
    grdDateien->setRow(1);
    grdDateien_Click();
}

void frmDialog::cmdBegleitzettel_Click()
{
    if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
        return;
    const auto kasse = [this](int r) {
        const QString art = grdDateien->TextMatrix(r, 9);
        return art == QStringLiteral("DateiKommunikationsPartner") || art == QStringLiteral("Datei Krankenkasse");
    };
    int zeile = grdDateien->Row();
    if (zeile < 1 || !kasse(zeile)) {
        zeile = 0;
        for (int r = 1; r < grdDateien->Rows() && zeile == 0; ++r)
            if (kasse(r))
                zeile = r;
    }
    const qint32 datei = zeile > 0 ? grdDateien->TextMatrix(zeile, 1).trimmed().toInt() : 0;
    if (datei == 0) {
        Meldung(
            QStringLiteral("Es konnte kein Begleitzettel gedruckt werden, da keine Datei Krankenkasse vorhanden ist"));
        return;
    }
    Begleitzettel b;
    b.fenster = windowTitle();
    b.jetzt = QDateTime::currentDateTime();
    b.datei = datei;
    b.papierKennung = PapierSchlüssel(cmbPapierDAV->Text());
    // The slip names the user of the session, not the name in the local configuration.
    b.benutzer = sitzungsText("BenutzerKennung");
    const QStringList e = BegleitzettelElemente(b);
    SafeArray werte(0, 17);
    werte(0) = Variant(SafeArray::of({Variant(e.at(0))}));
    werte(1) = Variant::date(platform::automation::toOADate(b.jetzt));
    werte(2) = Variant::date(platform::automation::toOADate(b.jetzt));
    for (qint32 i = 3; i <= 17; ++i)
        werte(i) = Variant(e.at(i));
    try {
        platform::automation::callMethod(D::Sitzung,
            QStringLiteral("DokumentAusgabe"),
            {Variant(QStringLiteral("BegleitdokumenteDrucken")), Variant(std::move(werte))});
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Dokumentenausgabe nicht möglich!\r\n") + f.description(), Knöpfe::Kritisch);
    }
}

int frmDialog::Zeilenzahl() const
{
    return obergrenze(m_zeilen);
}

std::vector<Zeile> frmDialog::ZeilenDaten() const
{
    std::vector<Zeile> z;
    for (qint32 r = 1; r <= Zeilenzahl(); ++r) {
        const Variant s = m_zeilen.asArray().at(r);
        Zeile d;
        d.kasse = text(element(s, 1));
        d.rechnungsNummer = text(element(s, 2));
        d.eingelesen = text(element(s, 3));
        d.variante = text(element(s, 4));
        d.laufendeNummer = text(element(s, 5));
        d.vkz = text(element(s, 6));
        d.kassenName = text(element(s, 7));
        d.rechnungsDatum = text(element(s, 8));
        d.test = text(element(s, 10));
        d.von = text(element(s, 11));
        d.nach = text(element(s, 12));
        d.nummer = zahlVon(element(s, 17));
        z.push_back(d);
    }
    return z;
}

Variant frmDialog::aktuelleZeile() const
{
    const int r = grdNachrichten->Row();
    if (r < 1 || r > Zeilenzahl())
        return {};
    return m_zeilen.asArray().at(r);
}

qint32 frmDialog::aktuelleNummer() const
{
    const Variant z = aktuelleZeile();
    return z.isArray() ? zahlVon(element(z, 17)) : 0;
}

void frmDialog::HistorieEintragWählen(const QString& eintrag)
{
    const SuchHistorie::Auswahl a = SuchHistorie::Zerlegen(eintrag);
    framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(comLeistungserbringer, a.ik);
    txtRechnungsNummerSuchen->setText(a.von);
    txtRechnungsNummerSuchenBis->setText(a.bis);
    cmdNachrichtAktualisieren_Click();
}

void frmDialog::auswahlTasteMerken(platform::ui::Label* eintrag)
{
    // The button pressed last on an entry: after the right one the click does nothing.
    new platform::ui::MausFilter(eintrag, [this](QMouseEvent* maus) {
        if (maus->type() == QEvent::MouseButtonPress)
            m_auswahlRechts = maus->button() == Qt::RightButton;
    });
}

const Verfahren* frmDialog::ZeilenVerfahren(const Variant& zeile) const
{
    try {
        const Variant typ = T::NachrichtenTypVarianteHolen(element(zeile, 4));
        if (!typ.isArray())
            return nullptr;
        return VerfahrenZuGesetz(text(element(T::GesetzesVorlageHolen(element(typ, 2)), 1)));
    } catch (const AutomationError&) {
        return nullptr;
    }
}

void frmDialog::lblAuswahl_Click(int index)
{
    if (m_auswahlRechts || Zeilenzahl() < 1)
        return;
    switch (index) {
    case 0:
        NachrichtKopieren();
        break;
    case 1:
        NachrichtÖffnen();
        break;
    case 2:
    case 3:
        NachrichtAbgrenzen();
        break;
    case 4:
        grdNachrichten->setRow(grdNachrichten->Row() <= 1 ? Zeilenzahl() : grdNachrichten->Row() - 1);
        return;
    case 5:
        grdNachrichten->setRow(grdNachrichten->Row() >= Zeilenzahl() ? 1 : grdNachrichten->Row() + 1);
        return;
    case 8:
        if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
            break;
        MultikopieListeAufbauen();
        MultikopieSeiteAnzeigen();
        frmMultikopie->move(0, 0);
        frmMultikopie->show();
        frmMultikopie->raise();
        break;
    case 7:
        NachrichtHinweis();
        break;
    case 9:
        NachrichtLöschen();
        break;
    case 10:
        AlleKassenAbgrenzen();
        break;
    default:
        break;
    }
    frmAuswahl->hide();
}

void frmDialog::NachrichtÖffnen()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    const Variant z = aktuelleZeile();
    const qint32 nummer = aktuelleNummer();
    if (!z.isArray() || nummer <= 0)
        return;
    D::DialogAufrufen(ÖffnenDialogTyp(text(element(z, 4))), nummer, ÖffnenParameter(nummer, m_leistungserbringer));
}

void frmDialog::NachrichtKopieren()
{
    if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
        return;
    const Variant z = aktuelleZeile();
    const qint32 nummer = aktuelleNummer();
    if (nummer <= 0)
        return;
    if (Meldung(QStringLiteral("Möchten Sie vom Datensatz : ") + text(element(z, 4)) + QStringLiteral("; ")
                + text(element(z, 7)) + QStringLiteral(" eine Kopie anlegen?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return;
    try {
        N::NachrichtenKopieren(Variant(SafeArray::of({Variant(nummer)}, 1)));
    } catch (const AutomationError& f) {
        Meldung(fehlerText(QStringLiteral("otherprov_302:NachrichtKopieren"), f), Knöpfe::Kritisch);
    }
}

void frmDialog::NachrichtAbgrenzen()
{
    if (!rechtPrüfen("BerechtigungTerminÄndern"))
        return;
    // The cut-off follows the law of the row's message type.
    const Variant z = aktuelleZeile();
    const Verfahren* v = ZeilenVerfahren(z);
    const qint32 nummer = aktuelleNummer();
    if (!v || nummer <= 0)
        return;
    try {
        const auto o = D::ServerObjektErzeugen(v->abgrenzKlasse, Variant(true));
        const QString bedingung = QStringLiteral("WHERE NachrichtNr = ") + D::SQLZahl(nummer);
        const QString gruppe = text(platform::automation::callMethod(
            o, QStringLiteral("FeldLesen"), {Variant(v->gruppenFeld), Variant(bedingung)}));
        const QString kasse = v->kassenFeld.isEmpty()
            ? QString()
            : text(platform::automation::callMethod(
                o, QStringLiteral("FeldLesen"), {Variant(v->kassenFeld), Variant(bedingung)}));
        if (gruppe.trimmed().isEmpty())
            return;
        N::AbgrenzAuftragSchreiben(gruppe,
            !text(element(z, 10)).isEmpty(),
            v->abgrenzDienst,
            Variant::missing(),
            Variant::missing(),
            kasse,
            kasse.isEmpty() ? SendendeGruppeDerEinrichtung() : QString());
    } catch (const AutomationError& f) {
        Meldung(fehlerText(QStringLiteral("otherprov_302:NachrichtAbgrenzen"), f), Knöpfe::Kritisch);
    }
}

QString frmDialog::SendendeGruppeDerEinrichtung() const
{
    const QString ik = comKennung->Text().left(9);
    bool zahl = false;
    ik.toLongLong(&zahl);
    if (!zahl || ik.size() != 9)
        return {};
    try {
        return N::SendendeGruppeIK(ik);
    } catch (const AutomationError&) {
        return {};
    }
}

void frmDialog::AlleKassenAbgrenzen()
{
    if (!rechtPrüfen("BerechtigungTerminÄndern"))
        return;
    const Verfahren* v = ZeilenVerfahren(aktuelleZeile());
    if (!v)
        return;
    QStringList nummern;
    QHash<qint32, bool> test;
    for (const Zeile& z : ZeilenDaten())
        if (z.nummer > 0) {
            nummern << QString::number(z.nummer);
            test.insert(z.nummer, !z.test.isEmpty());
        }
    if (nummern.isEmpty())
        return;
    try {
        const auto o = D::ServerObjektErzeugen(v->abgrenzKlasse, Variant(true));
        const Variant zeilen = lesen(o,
            v->kassenFeld.isEmpty()
                ? felder({"NachrichtNr", v->gruppenFeld.toUtf8().constData()})
                : felder({"NachrichtNr", v->gruppenFeld.toUtf8().constData(), v->kassenFeld.toUtf8().constData()}),
            QStringLiteral("WHERE NachrichtNr IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'));
        const QString gruppe = SendendeGruppeDerEinrichtung();
        std::vector<AbgrenzSatz> sätze;
        for (qint32 r = 1; r <= obergrenze(zeilen); ++r) {
            const Variant s = zeilen.asArray().at(r);
            sätze.push_back({text(element(s, 2)),
                v->kassenFeld.isEmpty() ? QString() : text(element(s, 3)),
                test.value(zahlVon(element(s, 1)))});
        }
        for (const AbgrenzSatz& a : AbgrenzAufträge(sätze))
            N::AbgrenzAuftragSchreiben(a.gruppe,
                a.test,
                v->abgrenzDienst,
                Variant::missing(),
                Variant(true),
                a.kasse,
                a.kasse.isEmpty() ? gruppe : QString());
        Meldung(QStringLiteral("Das Abgrenzen aller Krankenkassengruppen wurde eingeplant!"), Knöpfe::Information);
    } catch (const AutomationError& f) {
        Meldung(fehlerText(QStringLiteral("otherprov_302:AlleKassenAbgrenzen"), f), Knöpfe::Kritisch);
    }
}

void frmDialog::NachrichtLöschen()
{
    if (V::Bearbeitungsmodus != V::Anzeigen || !rechtPrüfen("BerechtigungNachrichtÄndern"))
        return;
    if (comKennung->ListCount() == 0 || comKennung->List(0).isEmpty())
        return KeinObjektMeldung();
    const Verfahren* v = AktuellesVerfahren();
    const qint32 nummer = aktuelleNummer();
    if (nummer <= 0 || !v)
        return;
    const QString zelle = grdNachrichten->TextMatrix(grdNachrichten->Row(), 0);
    const QString titel = QStringLiteral("Nachricht ") + zelle + QStringLiteral(" löschen");
    if (Meldung(QStringLiteral("Wollen Sie die Nachricht Nr. ") + zelle + QStringLiteral(" wirklich löschen?"),
            Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
            titel)
        != Antwort::Ja)
        return;
    bool neuSuchen = false;
    try {
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true));
        const QString status = text(platform::automation::callMethod(o,
                                        QStringLiteral("FeldLesen"),
                                        {Variant(QStringLiteral("NachrichtStatus")),
                                            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))}))
                                   .toUpper();
        switch (LöschEntscheidung(status)) {
        case LöschSchritt::Verweigert:
            Meldung(QStringLiteral("Nachrichten mit Staus: '")
                    + framework::dialog::kalVORITesDialog::NachrichtStatusText(status)
                    + QStringLiteral("' können nicht gelöscht, aber archiviert werden!"),
                Knöpfe::Ausrufezeichen);
            break;
        case LöschSchritt::AlsGelöscht:
            framework::dialog::kalVORITesDialog::NachrichtStatusSetzen(nummer, QStringLiteral("L"));
            neuSuchen = true;
            break;
        case LöschSchritt::Physisch:
            if (Meldung(
                    QStringLiteral("Wollen Sie die Nachricht Nr. ") + zelle + QStringLiteral(" physikalisch löschen?"),
                    Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
                    titel)
                == Antwort::Ja) {
                // The supplement row goes with the message under every procedure.
                const auto zusatz = D::ServerObjektErzeugen(v->zusatzTabelle, Variant(true));
                platform::automation::callMethod(zusatz,
                    QStringLiteral("OpenRecordSet"),
                    {Variant(QStringLiteral("NachrichtNr = ") + D::SQLZahl(nummer))});
                if (!platform::automation::toBoolean(platform::automation::getProperty(zusatz, QStringLiteral("EOF"))))
                    platform::automation::callMethod(zusatz, QStringLiteral("Delete"));
                platform::automation::callMethod(zusatz, QStringLiteral("CloseRecordSet"));
                platform::automation::callMethod(
                    o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
                platform::automation::callMethod(o, QStringLiteral("Delete"));
                platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
                neuSuchen = true;
            }
            break;
        }
    } catch (const AutomationError& f) {
        // A failed delete is reported, not swallowed.
        Meldung(QStringLiteral("Die Nachricht konnte nicht gelöscht werden:\r\n") + f.description(), Knöpfe::Kritisch);
    }
    if (neuSuchen)
        cmdNachrichtAktualisieren_Click();
}

QString frmDialog::mnuPrüfen_Click()
{
    PrüfZähler z;
    const std::vector<Zeile> zeilen = ZeilenDaten();
    const int n = int(zeilen.size());
    const auto zählerText
        = [n](int k) { return QString::number(k) + QLatin1Char('(') + QString::number(n) + QLatin1Char(')'); };
    lblGes->setCaption(zählerText(0));
    lblOK->setCaption(zählerText(0));
    lblFehler->setCaption(zählerText(0));
    prgPrüfungFortschritt->setMin(0);
    prgPrüfungFortschritt->setMax(n + 1);
    for (ProgressBar* p : {prgOK, prgFehler}) {
        p->setMin(1);
        p->setMax(n + 1);
        p->setValue(1);
    }
    prgFortschritt->setValue(prgFortschritt->Min());
    prgFortschritt->show();
    frmPrüfung->show();
    frmPrüfung->raise();
    D::BeschäftigtAnzeigen(true);
    for (int j = 1; j <= n; ++j) {
        prgPrüfungFortschritt->setValue(j);
        lblGes->setCaption(zählerText(j));
        Variant fehler;
        bool ausgenommen = false;
        QString rückgabe;
        try {
            // Cut-off messages are checked too, but a check releases none for another cut-off.
            rückgabe = framework::message::DokumentationDialog::NachrichtNeuPrüfen(
                zeilen[std::size_t(j - 1)].nummer, fehler, ausgenommen, true, false, false, nullptr, true);
        } catch (const AutomationError& f) {
            rückgabe = S("Prüfung: ") + f.description();
        }
        z.Zählen(rückgabe, ausgenommen, fehler.isArray() && fehler.asArray().upperBound() >= 1);
        lblOK->setCaption(zählerText(z.ok));
        lblFehler->setCaption(zählerText(z.fehlerhaft));
        prgOK->setValue(1 + z.ok);
        prgFehler->setValue(1 + z.fehlerhaft);
    }
    prgFortschritt->setValue(prgFortschritt->Max());
    prgFortschritt->hide();
    frmPrüfung->hide();
    D::BeschäftigtAnzeigen(false);
    Meldung(z.Ergebnis(), Knöpfe::Information);
    if (!z.Warnung().isEmpty())
        Meldung(z.Warnung(), Knöpfe::Ausrufezeichen);
    return z.Ergebnis();
}

void frmDialog::multikopieBauen(QWidget* eltern)
{
    frmMultikopie = neu<Frame>(eltern, "frmMultikopie", 0, 0, 760, 330);
    frmMultikopie->setCaption(QStringLiteral("Kopieren"));
    beschriftung(frmMultikopie, QStringLiteral("Nachricht"), 34, 18, 300);
    beschriftung(frmMultikopie, QStringLiteral("LfdNr"), 340, 18, 80);
    beschriftung(frmMultikopie, QStringLiteral("VKZ"), 426, 18, 40);
    beschriftung(frmMultikopie, QStringLiteral("IKKasse"), 472, 18, 100);
    beschriftung(frmMultikopie, QStringLiteral("RechnungsNr"), 578, 18, 170);
    for (int k = 0; k < Multikopie::Seite; ++k) {
        const int y = 38 + k * 26;
        const auto i = std::size_t(k);
        chkMultikopie[i] = neu<CheckBox>(frmMultikopie, "chkMultikopie", 10, y, 20, 22);
        lblNameMultiKopie[i] = beschriftung(frmMultikopie, QString(), 34, y + 2, 300);
        txtlfndNummerMultikopie[i] = neu<TextBox>(frmMultikopie, "txtlfndNummerMultikopie", 340, y, 80, 22);
        txtlfndNummerMultikopie[i]->setMaxLength(10);
        txtlfndNummerMultikopie[i]->setLocked(true);
        txtVKZMultikopie[i] = neu<TextBox>(frmMultikopie, "txtVKZMultikopie", 426, y, 40, 22);
        txtVKZMultikopie[i]->setMaxLength(2);
        txtIKKKMultikopie[i] = neu<TextBox>(frmMultikopie, "txtIKKKMultikopie", 472, y, 100, 22);
        txtIKKKMultikopie[i]->setMaxLength(9);
        txtRECNrMultikopie[i] = neu<TextBox>(frmMultikopie, "txtRECNrMultikopie", 578, y, 170, 22);
        const auto zeile = [this, k]() -> MultikopieZeile* { return m_bereit ? m_multikopie.AufSeite(k) : nullptr; };
        connect(chkMultikopie[i], &CheckBox::Click, this, [this, k, zeile] {
            if (MultikopieZeile* z = zeile()) {
                z->ausgewählt = chkMultikopie[std::size_t(k)]->Value() == 1;
                txtVorlage->setText(QString::number(k + 1));
            }
        });
        connect(txtIKKKMultikopie[i], &TextBox::Change, this, [this, k, zeile] {
            if (MultikopieZeile* z = zeile()) {
                z->kasse = Multikopie::NurZiffern(txtIKKKMultikopie[std::size_t(k)]->Text())
                               .leftJustified(9, QLatin1Char(' '), true)
                    + z->kasse.mid(9);
                txtVorlage->setText(QString::number(k + 1));
            }
        });
        connect(txtRECNrMultikopie[i], &TextBox::Change, this, [this, k, zeile] {
            if (MultikopieZeile* z = zeile()) {
                z->rechnungsNummer = txtRECNrMultikopie[std::size_t(k)]->Text();
                txtVorlage->setText(QString::number(k + 1));
            }
        });
        connect(txtVKZMultikopie[i], &TextBox::Change, this, [this, k, zeile] {
            if (MultikopieZeile* z = zeile())
                z->vkz = Multikopie::VKZ(txtVKZMultikopie[std::size_t(k)]->Text());
        });
    }
    const int y = 38 + Multikopie::Seite * 26 + 4;
    cmdMultikopieAlle = neu<CommandButton>(frmMultikopie, "cmdMultikopieAlle", 10, y, 150, 24);
    cmdMultikopieAlle->setCaption(QStringLiteral("alle Zeilen wie Zeile"));
    txtVorlage = neu<TextBox>(frmMultikopie, "txtVorlage", 164, y, 30, 24);
    txtVorlage->setMaxLength(1);
    chkGanzeAuswahl = neu<CheckBox>(frmMultikopie, "chkGanzeAuswahl", 200, y, 200, 24);
    chkGanzeAuswahl->setCaption(S("für alle Seiten übernehmen"));
    connect(cmdMultikopieAlle, &CommandButton::Click, this, [this] {
        const Verfahren* v = AktuellesVerfahren();
        m_multikopie.WieZeile(
            txtVorlage->Text(), chkGanzeAuswahl->Value() == 1, v && v->startCode == QStringLiteral("295"));
        MultikopieSeiteAnzeigen();
    });
    cmdMultiKopieRückwärts = neu<CommandButton>(frmMultikopie, "cmdMultiKopieRückwärts", 420, y, 40, 24);
    cmdMultiKopieRückwärts->setCaption(QStringLiteral("<<"));
    connect(cmdMultiKopieRückwärts, &CommandButton::Click, this, [this] {
        if (m_multikopie.Rückwärts())
            MultikopieSeiteAnzeigen();
    });
    cmdMultiKopieVorWärts = neu<CommandButton>(frmMultikopie, "cmdMultiKopieVorWärts", 464, y, 40, 24);
    cmdMultiKopieVorWärts->setCaption(QStringLiteral(">>"));
    connect(cmdMultiKopieVorWärts, &CommandButton::Click, this, [this] {
        if (m_multikopie.Vorwärts())
            MultikopieSeiteAnzeigen();
    });
    cmdMultikopieKopieren = neu<CommandButton>(frmMultikopie, "cmdMultikopieKopieren", 540, y, 100, 24);
    cmdMultikopieKopieren->setCaption(QStringLiteral("&kopieren"));
    connect(cmdMultikopieKopieren, &CommandButton::Click, this, [this] { cmdMultikopieKopieren_Click(); });
    auto* schließen = neu<CommandButton>(frmMultikopie, "cmdMultiKopieSchliessen", 648, y, 100, 24);
    schließen->setCaption(S("&Schließen"));
    connect(schließen, &CommandButton::Click, this, [this] { frmMultikopie->hide(); });
    frmMultikopie->setAutoFillBackground(true);
    frmMultikopie->hide();
}

void frmDialog::MultikopieListeAufbauen()
{
    if (!frmMultikopie)
        multikopieBauen(centralWidget());
    m_multikopie.Aufbauen(ZeilenDaten());
    cmdMultiKopieRückwärts->setVisible(m_multikopie.Blättern());
    cmdMultiKopieVorWärts->setVisible(m_multikopie.Blättern());
}

void frmDialog::MultikopieSeiteAnzeigen()
{
    if (!frmMultikopie)
        multikopieBauen(centralWidget());
    m_bereit = false;
    const Verfahren* v = AktuellesVerfahren();
    const bool mitVKZ = v && v->startCode == QStringLiteral("295");
    for (int k = 0; k < Multikopie::Seite; ++k) {
        const auto i = std::size_t(k);
        const MultikopieZeile* z = m_multikopie.AufSeite(k);
        for (QWidget* w : std::initializer_list<QWidget*> {chkMultikopie[i],
                 lblNameMultiKopie[i],
                 txtlfndNummerMultikopie[i],
                 txtVKZMultikopie[i],
                 txtIKKKMultikopie[i],
                 txtRECNrMultikopie[i]})
            w->setVisible(z != nullptr);
        if (!z)
            continue;
        txtVKZMultikopie[i]->setLocked(!mitVKZ);
        chkMultikopie[i]->setValue(z->ausgewählt ? 1 : 0);
        lblNameMultiKopie[i]->setCaption(m_multikopie.Beschriftung(k));
        txtlfndNummerMultikopie[i]->setText(z->laufendeNummer);
        txtVKZMultikopie[i]->setText(z->vkz);
        txtRECNrMultikopie[i]->setText(z->rechnungsNummer);
        txtIKKKMultikopie[i]->setText(z->kasse.left(9).trimmed());
    }
    m_bereit = true;
}

std::vector<qint32> frmDialog::cmdMultikopieKopieren_Click()
{
    std::vector<qint32> kopien;
    const Verfahren* v = AktuellesVerfahren();
    if (m_multikopie.Zeilen().empty() || !v || !rechtPrüfen("BerechtigungNachrichtÄndern"))
        return kopien;
    int fehlerhaft = 0;
    QStringList fehler;
    for (const MultikopieZeile& z : m_multikopie.Zeilen()) {
        if (!z.ausgewählt)
            continue;
        const std::vector<Ersetzung> ersetzungen = Multikopie::Ersetzungen(v->gesetz, z);
        SafeArray liste(0, qint32(std::max<std::size_t>(ersetzungen.size(), 1)));
        liste(0) = Variant::null();
        if (ersetzungen.empty())
            liste(1) = Variant(0);
        for (std::size_t e = 0; e < ersetzungen.size(); ++e) {
            const Ersetzung& r = ersetzungen[e];
            liste(qint32(e + 1)) = r.nurVorhanden
                ? Variant(SafeArray::of(
                    {Variant::null(), Variant(r.segment), Variant(r.wert), Variant(r.position), Variant(true)}))
                : Variant(SafeArray::of({Variant::null(), Variant(r.segment), Variant(r.wert), Variant(r.position)}));
        }
        std::vector<qint32> neu;
        try {
            N::NachrichtenKopieren(Variant(SafeArray::of({Variant(z.nummer)}, 1)),
                Variant::missing(),
                {},
                Variant::missing(),
                QStringLiteral("C"),
                false,
                Variant(std::move(liste)),
                &neu);
        } catch (const AutomationError& f) {
            fehler << QString::number(z.nummer) + QStringLiteral(": ") + f.description();
            continue;
        }
        // A copy written as checked is checked indeed before it counts as such.
        for (qint32 n : neu) {
            Variant fehlerListe;
            bool ausgenommen = false;
            const QString r = framework::message::DokumentationDialog::NachrichtNeuPrüfen(n, fehlerListe, ausgenommen);
            if (!r.isEmpty() || (fehlerListe.isArray() && fehlerListe.asArray().upperBound() >= 1))
                ++fehlerhaft;
            kopien.push_back(n);
        }
    }
    if (frmMultikopie)
        frmMultikopie->hide();
    if (!fehler.isEmpty())
        Meldung(QStringLiteral("Nicht kopiert:\r\n") + fehler.join(QStringLiteral("\r\n")), Knöpfe::Ausrufezeichen);
    if (fehlerhaft > 0)
        Meldung(QString::number(fehlerhaft) + QStringLiteral(" Kopien sind fehlerhaft."), Knöpfe::Information);
    if (!kopien.empty())
        cmdNachrichtAktualisieren_Click();
    return kopien;
}

void frmDialog::AuswahlListenFüllen()
{
    const bool bereit = m_bereit;
    m_bereit = false;
    const std::vector<Zeile> zeilen = ZeilenDaten();
    m_auswahl.Aufbauen(zeilen);
    m_auswahlNummern.clear();
    for (const Zeile& z : zeilen)
        m_auswahlNummern.push_back(z.nummer);
    const AuswahlListen::Art arten[] = {
        AuswahlListen::Kasse, AuswahlListen::Eingelesen, AuswahlListen::Rechnungsdatum, AuswahlListen::RechnungsNummer};
    for (int a = 0; a < 4; ++a) {
        ComboBox* c = cmbAuswahl[std::size_t(a)];
        c->Clear();
        c->AddItem(QStringLiteral("<keine Auswahl>"));
        for (const QString& k : m_auswahl.Schlüssel(arten[a]))
            c->AddItem(k);
        c->setListIndex(0);
    }
    cmbAuswahlTyp->setListIndex(1);
    m_bereit = bereit;
}

void frmDialog::cmbAuswahlTyp_Click()
{
    if (!m_bereit)
        return;
    // Type entries: 1 read-in date, 2 insurer, 3 invoice date, 4 invoice number.
    static const int combo[] = {-1, 1, 0, 2, 3};
    const int wahl = combo[std::clamp(cmbAuswahlTyp->ListIndex(), 0, 4)];
    if (wahl < 0)
        return;
    for (int a = 0; a < 4; ++a)
        cmbAuswahl[std::size_t(a)]->setVisible(a == wahl);
}

void frmDialog::AuswahlGewählt(int art)
{
    if (!m_bereit)
        return;
    const AuswahlListen::Art arten[] = {
        AuswahlListen::Kasse, AuswahlListen::Eingelesen, AuswahlListen::Rechnungsdatum, AuswahlListen::RechnungsNummer};
    const std::vector<int> indizes = m_auswahl.Zeilen(arten[art], cmbAuswahl[std::size_t(art)]->Text());
    // "<keine Auswahl>" lists the whole last search again; the maps refer to that search, so the
    // rows are taken from its hits, not from what a selection shows now.
    m_treffer.clear();
    for (int i : indizes)
        if (i < int(m_auswahlNummern.size()))
            m_treffer.push_back(m_auswahlNummern[std::size_t(i)]);
    NachrichtenListeAnzeigen();
}

Variant frmDialog::AppIni() const
{
    std::vector<Variant> e;
    for (const QString& t : EinstellungSchreiben(m_grenze, m_historie))
        e.emplace_back(t);
    return Variant(SafeArray::of(std::move(e)));
}

void frmDialog::setAppIni(const Variant& wert)
{
    if (!wert.isArray() || wert.asArray().upperBound() < 1) {
        if (shpHistory)
            shpHistory->setFillColor(qint32(0xE0E0E0));
        return;
    }
    const SafeArray& a = wert.asArray();
    m_grenze = TrefferGrenzeAusEinstellung(text(a.at(a.lowerBound() + 1)));
    grenzeAnzeigen(false);
    QStringList historie;
    for (qint32 i = a.lowerBound() + 2; i <= a.upperBound(); ++i)
        if (!text(a.at(i)).isEmpty())
            historie << text(a.at(i));
    m_historie.Laden(historie);
    HistorieMarkeSetzen();
}

} // namespace otherprov302
