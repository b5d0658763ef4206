// SPDX-License-Identifier: GPL-3.0-or-later
// The main form of the billing editor of formats 3 and 5: start, clearing, reading, writing,
// checking, locking and the header; the segments are in frm_dialog_felder.cpp, the grids in
// frm_dialog_zeilen.cpp.
#include "dialogs/providers/otherprov_billing_v3/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "dialogs/shared/nachricht_dienste/betrag_eingabe.h"
#include "framework/base/kartenleser.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>

namespace otherprov3
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace F = section302::frmDialog302;
using section302::Modul302;

// Drives the billing editor from the reset of its fields to their locking. Form_Load runs the base
// load and, when a message is being created, fills in the biller. ObjektInitialisieren resets
// fields, grids and the header N::Kopf, and takes the provider and message type from the start
// parameters. The signal handlers connected in verbinden share the flag mbInitialisiert: while it
// is false, those that test it ignore changes made by the program. Values that other forms of the
// module need, such as the biller's IK, are kept in Modul302().
frmDialog::frmDialog(QWidget* parent)
    : Nachrichtenform302(QStringLiteral("otherprov_billing_v3"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The controls must exist before the pages are built and before their geometry is read.
    ui->setupUi(this);
    seitenAufbauen();
    // The processing code is typed here: the box takes the place of the list.
    ui->txtVerarbeitungsKennzeichen->setGeometry(ui->cmbVKZ->geometry());
    // Two characters are enough for a code such as the default "01" set in VorgabeDatenEinfügen.
    ui->txtVerarbeitungsKennzeichen->setMaxLength(2);
    ui->txtVerarbeitungsKennzeichen->setVisible(true);
    ui->cmbVKZ->setVisible(false);
    ui->cmdEmpfängerAnzeigen->setVisible(true);
    Modul302Einrichten();
    // Handlers are connected last, so the set-up steps above do not run them.
    verbinden();
}

// The message module and Modul302() hold a reference to this form that outlives it. Both are reset
// here, so later calls do not reach a destroyed window.
frmDialog::~frmDialog()
{
    framework::message::NachrichtenModulSetzen(nullptr);
    Modul302().setForm(nullptr);
}

platform::ui::TextBox* frmDialog::box(const QString& name, int index) const
{
    return steuer<platform::ui::TextBox>(name, index);
}

platform::ui::ComboBox* frmDialog::combo(const QString& name) const
{
    return steuer<platform::ui::ComboBox>(name);
}

platform::ui::Grid* frmDialog::grid(const QString& name) const
{
    return steuer<platform::ui::Grid>(name);
}

// Reads as an empty string when the box does not exist, so callers cannot tell a missing box from
// an empty one.
QString frmDialog::text(const QString& name, int index) const
{
    auto* t = box(name, index);
    return t ? t->Text() : QString();
}

// A name or index without a box is skipped silently. This lets loops run over whole index ranges,
// but a mistyped name goes unnoticed. Callers pass index -1 for a control that is not part of an
// array.
void frmDialog::setzen(const QString& name, int index, const QString& wert)
{
    if (auto* t = box(name, index))
        t->setText(wert);
}

// Connects the controls by name. Controls are looked up when connecting and again inside most
// handlers, and a missing one is skipped instead of failing.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    F::GemeinsameHandlerVerbinden(this);
    // Passing this as the context ends the connection together with the form, so a handler does
    // not run on a destroyed object.
    auto knopf = [this](const QString& name, auto handler) {
        if (auto* k = steuer<CommandButton>(name))
            connect(k, &CommandButton::Click, this, handler);
    };
    F::KassenSucheMitEnterVerbinden(this);
    knopf(QStringLiteral("cmdKartenLeser"), [this] { cmdKartenLeser_Click(); });
    knopf(QStringLiteral("cmdENFÜbernehmen"), [this] { cmdENFÜbernehmen_Click(); });
    knopf(QStringLiteral("cmdENFÄndern"), [this] { cmdENFÄndern_Click(); });
    knopf(QStringLiteral("cmdENFLöschen"), [this] { cmdENFLöschen_Click(); });
    knopf(QStringLiteral("cmdSplitten"), [this] { cmdSplitten_Click(); });
    knopf(QStringLiteral("cmd15"), [this] { cmd15_Click(); });
    knopf(QStringLiteral("cmdENFVergrössern"), [this] {
        auto* k = steuer<CommandButton>(QStringLiteral("cmdENFVergrössern"));
        auto* g = grid(QStringLiteral("grdENF"));
        if (!mbInitialisiert || !k || !g)
            return;
        // The caption is the only record of the state. "+" means small: the click turns it into
        // "-", raises the minimum height from 110 to 300 and hides the four entry frames to make
        // room. The next click reverses all of it.
        const bool gross = k->Caption() == QLatin1String("+");
        k->setCaption(gross ? QStringLiteral("-") : QStringLiteral("+"));
        g->setMinimumHeight(gross ? 300 : 110);
        for (const char* name : {"fraENF", "fraSUT", "fraTXT", "fraMWS"})
            if (auto* w = steuer<QWidget>(QString::fromUtf8(name)))
                w->setVisible(!gross);
    });
    knopf(QStringLiteral("cmdGesamtsummeÜbernehmen"),
        [this] { setzen(QStringLiteral("txtBES"), 0, text(QStringLiteral("txtGesamtsummeGrid"))); });
    // The type is tested at the time of the click, not when connecting, because msNachrichtenTyp
    // can change while the form lives. For SLLA03 the co-payment total goes to txtBES 1, for other
    // types to txtBES 2.
    knopf(QStringLiteral("cmdGesamtzuzahlungÜbernehmen"), [this] {
        setzen(QStringLiteral("txtBES"),
            msNachrichtenTyp == QLatin1String("SLLA03") ? 1 : 2,
            text(QStringLiteral("txtGesamtsummezuzahlunggrid")));
    });
    // The 6 is the number of boxes, txtZUZ 0 to 5. It must match the bounds used for clearing in
    // ObjektInitialisieren and ObjektÖffnen. mnZUZZeile is shared by the take-over and change
    // buttons and by the double click on the grid.
    knopf(QStringLiteral("cmdZUZÜbernehmen"),
        [this] { ZeileÜbernehmen(grid(QStringLiteral("grdZUZ")), QStringLiteral("txtZUZ"), 6, mnZUZZeile); });
    knopf(QStringLiteral("cmdZUZÄndern"),
        [this] { ZeileÄndern(grid(QStringLiteral("grdZUZ")), QStringLiteral("txtZUZ"), 6, mnZUZZeile); });
    knopf(QStringLiteral("cmdZUZLöschen"), [this] {
        ZeileLöschen(grid(QStringLiteral("grdZUZ")));
        // After a deletion a remembered row number could point at a different row, so it goes back
        // to 0, the value it has after initialisation.
        mnZUZZeile = 0;
    });
    knopf(QStringLiteral("cmdSKOÜbernehmen"),
        [this] { ZeileÜbernehmen(grid(QStringLiteral("grdSKO")), QStringLiteral("txtSKO"), 2, mnSKOZeile); });
    knopf(QStringLiteral("cmdSKOÄndern"),
        [this] { ZeileÄndern(grid(QStringLiteral("grdSKO")), QStringLiteral("txtSKO"), 2, mnSKOZeile); });
    knopf(QStringLiteral("cmdSKOLöschen"), [this] {
        ZeileLöschen(grid(QStringLiteral("grdSKO")));
        // Same rule as for the co-payment grid: the remembered row does not survive a deletion.
        mnSKOZeile = 0;
    });
    if (auto* r = register_())
        connect(r, &platform::ui::TabControl::Click, this, [this](int) {
            // The corner of the service grid reads "Nr" again when the page is shown.
            auto* g = grid(QStringLiteral("grdENF"));
            if (register_()->Tab() == 1 && g && g->TextMatrix(0, 0) == QLatin1String("0"))
                g->setTextMatrix(0, 0, QStringLiteral("Nr"));
        });
    if (auto* c = combo(QStringLiteral("cmbTarifKennzeichen")))
        connect(c, &platform::ui::ComboBox::GotFocus, this, [this, c] {
            // A special tariff marked with its tariff for an error is cleared with the marks.
            auto* sonder = box(QStringLiteral("txtSonderTarif"));
            constexpr platform::ui::OleColor fehler = 0xC0C0FF;
            if (!sonder || platform::ui::BackColor(c) != fehler)
                return;
            platform::ui::setBackColor(sonder, fehler);
            // ObjektInitialisieren puts an array here, which makes the append possible. The test
            // covers the time before that and other content. The extended array has to be stored
            // back in MarkierteFelder for the new mark to count.
            if (MarkierteFelder.isArray()) {
                SafeArray a = MarkierteFelder.asArray();
                a.append(framework::message::Steuerelement(sonder));
                MarkierteFelder = Variant(a);
            }
        });
    if (auto* g = grid(QStringLiteral("grdENF"))) {
        connect(g, &platform::ui::Grid::DblClick, this, [this] { cmdENFÄndern_Click(); });
        // Qt emits customContextMenuRequested only under this policy. The right click then shows
        // or hides the selection frame frmAuswahl instead of opening a menu.
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this, [this] {
            if (auto* a = steuer<QWidget>(QStringLiteral("frmAuswahl")))
                a->setVisible(!a->isVisible());
        });
    }
    if (auto* g = grid(QStringLiteral("grdZUZ")))
        connect(g, &platform::ui::Grid::DblClick, this, [this] {
            // A double click during initialisation, while the grid is being rebuilt, must not load
            // a row into the boxes.
            if (mbInitialisiert)
                ZeileÄndern(grid(QStringLiteral("grdZUZ")), QStringLiteral("txtZUZ"), 6, mnZUZZeile);
        });
    if (auto* g = grid(QStringLiteral("grdSKO")))
        connect(g, &platform::ui::Grid::DblClick, this, [this] {
            if (mbInitialisiert)
                ZeileÄndern(grid(QStringLiteral("grdSKO")), QStringLiteral("txtSKO"), 2, mnSKOZeile);
        });
    // The index is captured by value, so each label passes its own number 0 to 3 to the shared
    // handler.
    for (int i = 0; i < 4; ++i)
        if (auto* l = steuer<platform::ui::Label>(QStringLiteral("lblAuswahl"), i))
            connect(l, &platform::ui::Label::Click, this, [this, i] { lblAuswahl_Click(i); });
    if (auto* t = box(QStringLiteral("txtENF"), 2))
        connect(t, &TextBox::LostFocus, this, [this] { PositionNachschlagen(); });
    // Suggests the co-payment mark from the total, but only while the list has no entry or its
    // first one selected, so a later choice by the user is kept. "5,00" becomes 5.0 and selects
    // key "3"; "0,00" selects "0". Empty or unreadable text and negative sums change nothing.
    if (auto* t = box(QStringLiteral("txtGesamtsummezuzahlunggrid")))
        connect(t, &TextBox::Change, this, [this] {
            auto* c = combo(QStringLiteral("cmbZuzahlungskennzeichen"));
            if (!mbInitialisiert || !c || c->ListIndex() > 0)
                return;
            bool ok = false;
            const double summe = QString(text(QStringLiteral("txtGesamtsummezuzahlunggrid")))
                                     .replace(QLatin1Char(','), QLatin1Char('.'))
                                     .toDouble(&ok);
            if (ok && summe > 0)
                D::ComboSchlüsselAuswählen(c, QStringLiteral("3"));
            else if (ok && summe == 0)
                D::ComboSchlüsselAuswählen(c, QStringLiteral("0"));
        });

    // Amounts take a decimal comma and show two decimals when left.
    for (const auto& [name, index] : {std::pair {"txtBES", 0},
             std::pair {"txtBES", 1},
             std::pair {"txtBES", 2},
             std::pair {"txtBES", 3},
             std::pair {"txtBES", 4},
             std::pair {"txtSKO", 0},
             std::pair {"txtMWS", 1},
             std::pair {"txtENF", 5},
             std::pair {"txtENF", 9},
             std::pair {"txtZUZ", 1},
             std::pair {"txtZUZ", 3},
             std::pair {"txtZUZ", 4}}) {
        auto* t = box(QString::fromUtf8(name), index);
        if (!t)
            continue;
        // The box pointer is captured by value, so each handler keeps its own box after the loop
        // has moved on.
        connect(t, &TextBox::KeyPress, this, [t](int& taste) { nachricht_dienste::BetragTaste(t, taste); });
        connect(t, &TextBox::LostFocus, this, [t] {
            const QString wert = t->Text().trimmed();
            if (wert.isEmpty())
                return;
            bool ok = false;
            const double d = QString(wert).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (ok)
                t->setText(QString::number(d, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        });
    }

    // Dates: display box, stored box, picker.
    const std::tuple<const char*, const char*, int, int> daten[] = {
        {"txtAbrechnungsDatumAnzeige", "txtENF", 6, 0},
        {"txtRechnungsDatumAnzeige", "txtREC", 2, 1},
        {"txtGenehmigungsDatumAnzeige", "txtSKZ", 1, 2},
        {"txtVerordnungsDatumAnzeige", "txtZUV", 1, 3},
        {"txtGeburtsDatumAnzeige", "txtNAD", 2, -1},
    };
    // Each entry ties the box the user sees to the box that holds the value. 24.12.1985 on display
    // corresponds to 19851224 in the stored box. A picker number of -1, as for the date of birth,
    // means there is no calendar for it.
    for (const auto& [anzeige, feld, index, picker] : daten) {
        DatumPaarVerbinden(QString::fromUtf8(anzeige),
            platform::ui::arrayElementName(QString::fromUtf8(feld), index),
            QStringLiteral("dd.mm.yyyy"),
            QStringLiteral("yyyymmdd"));
        if (picker >= 0)
            KalenderVerbinden({{steuer<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), picker),
                box(QString::fromUtf8(anzeige))}});
    }

    // Insured status.
    for (const char* name : {"cmbVersichertenStatus12", "cmbVersichertenStatus34", "cmbVersichertenStatus5"})
        if (auto* c = combo(QString::fromUtf8(name)))
            connect(c, &platform::ui::ComboBox::Click, this, [this] {
                QWidget* aktiv = QApplication::focusWidget();
                auto* status = box(QStringLiteral("txtINV"), 1);
                // The focus may lie on an inner widget of the box, so descendants count as well.
                // While the user types there, txtINV_Change passes the text to the three lists; a
                // Click raised by that must not write a composed status over the half-typed text.
                const bool getippt = aktiv && status && (aktiv == status || status->isAncestorOf(aktiv));
                if (mbInitialisiert && !getippt)
                    VersichertenStatusZusammensetzen();
            });
    if (auto* t = box(QStringLiteral("txtINV"), 1))
        connect(t, &TextBox::Change, this, [this] { txtINV_Change(1); });
}

// Opens on the first page and, for a new message only, fills in the defaults.
void frmDialog::Form_Load()
{
    if (auto* r = register_())
        r->setTab(0);
    NachrichtenVorlage::Form_Load();
    // Chosen again after the base load, so the form starts on page 0 whatever page that step
    // leaves open.
    if (auto* r = register_())
        r->setTab(0);
    if (V::Bearbeitungsmodus == V::Anlegen) {
        // The biller has to be determined first, because VorgabeDatenEinfügen copies
        // RechnungsstellerIK from the module into the box.
        Modul302().RechnungsstellerErmitteln();
        VorgabeDatenEinfügen();
    }
}

void frmDialog::VorgabeDatenEinfügen()
{
    ui->txtRechnungsstellerIK->setText(Modul302().RechnungsstellerIK);
    ui->txtVerarbeitungsKennzeichen->setText(QStringLiteral("01"));
}

// Pairs each list with its catalogue and fills them in one call. ObjektInitialisieren runs this on
// each reset, but the lists are filled once per form.
void frmDialog::kataloge()
{
    const std::pair<const char*, const char*> liste[] = {{"cmbWährung", "KTS_3011_Währungskennzeichen"},
        {"cmbZuzahlungskennzeichen", "KTS_302_Zuzahlung"},
        {"cmbRechnungsArt", "KTS_302_RechnungsArt"},
        {"cmbAbrechnungsCode", "KTS_302_AbrechnungsCode"},
        {"cmbTarifKennzeichen", "KTS_302_Tarifbereich"},
        {"cmbMWST", "KTS_302_KZMWS"},
        {"cmbVersichertenStatus12", "KTS_3011_VersichertenStatus12"},
        {"cmbVersichertenStatus34", "KTS_3011_VersichertenStatus34"},
        {"cmbVersichertenStatus5", "KTS_3011_VersichertenStatus5"},
        {"cmbKZWiedereinsatz", "KTS_302_KZWiedereinsatz"},
        {"cmbZuzahlungsart", "KTS_302_ZUZAHLUNGSART"},
        {"cmbUmsatzSteuerBefreiung", "KTS_302_USTBefreiung"},
        {"cmbHilfsmittel", "KTS_302_KennzHilfsmittel"},
        {"cmbVerordnungsbesonderheiten", "KTS_302_VERORDNUNGSBESONDERHEIT"},
        {"cmbVerordnungsartHeilmittel", "KTS_302_VERORDNUNGSARTHEILMITTEL"}};
    if (m_katalogeGeladen)
        return;
    QList<std::pair<QString, QList<QComboBox*>>> registrierungen;
    // A list that is not on the form is left out of the request.
    for (const auto& [c, katalog] : liste)
        if (auto* box = combo(QString::fromUtf8(c)))
            registrierungen.append({QString::fromUtf8(katalog), {box}});
    D::KatalogListenFüllen(registrierungen);
    // Set only after the filling, so if that throws, the next call tries again.
    m_katalogeGeladen = true;
}

// Writes the header values of a new message into the shared N::Kopf. It can run twice in one
// initialisation, with the start type and at the end, so each assignment must be repeatable.
void frmDialog::neueNachrichtVorbelegen()
{
    // A variant that is already set is kept; only 0 is replaced by the form's own one.
    if (N::Kopf.NachrichtenTypVariante == 0)
        N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    N::Kopf.Empfänger = QStringLiteral("KK");
    N::Kopf.FallNr = 0;
    N::Kopf.FallNrKK = 0;
    N::Kopf.Herkunft = QStringLiteral("KH");
    // Stored as an automation date, days with a fraction for the time, not as text.
    N::Kopf.Eingelesen = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    N::Kopf.NachrichtStatus = QStringLiteral("M");
}

// Brings the form back to the state of an empty message. The order matters: boxes are emptied
// before the start parameters fill them, and the lists are filled before keys are selected in
// them.
void frmDialog::ObjektInitialisieren()
{
    // Keeps the handlers quiet while the fields change. It is set back to true on the last line,
    // so a return added in between would leave those handlers switched off.
    mbInitialisiert = false;
    // Starts as an array with a single null entry instead of an empty value, so handlers can
    // append marked controls at once.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    mnENFZeile = mnSKOZeile = mnZUZZeile = 0;
    N::VersandEinheitenKopie = Variant();
    N::ZusatzinformationenGeladen = false;
    ui->cmdKartenLeser->setVisible(N::Komforterfassung);
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    for (const char* name : {"txtBearbeitungsStatus",
             "txtGesamtsummezuzahlunggrid",
             "txtGesamtsummeGrid",
             "txtNameKostenträger",
             "txtRechnungsstellerIK",
             "txtNameRechnungsSteller",
             "txtNameLeistungserbringer",
             "txtSonderTarif",
             "txtWertEingabe"})
        setzen(QString::fromUtf8(name), -1, QString());
    setzen(QStringLiteral("txtZuzahlungsProzentsatz"), -1, QStringLiteral("10"));
    setzen(QStringLiteral("txtWertVon"), -1, QStringLiteral("1"));
    setzen(QStringLiteral("txtWertBis"), -1, QStringLiteral("1"));
    // Must come before the selections of EUR and of the provider's defaults, which look for their
    // keys in the filled lists.
    kataloge();
    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbWährung")), QStringLiteral("EUR"));
    const QString start = D::StartParameter;
    if (const qsizetype l = start.indexOf(QLatin1String("-L:")); l >= 0) {
        // The nine characters after "-L:" are the IK; in "-L:123456789 -NT:SLLA05" this gives
        // 123456789. A shorter value followed by a blank would take in characters of the next
        // parameter.
        const QString ik = start.mid(l + 3, 9).trimmed();
        ui->txtLeistungserbringerIK->setText(ik);
        ui->txtRechnungsstellerIK->setText(ik);
        // Reads the IK from the box, so the box has to be filled beforehand.
        LeistungserbringerDatenLesen();
    }
    if (const qsizetype t = start.indexOf(QLatin1String("-NT:")); t >= 0) {
        // The type runs to the next blank: further start parameters are no part of it.
        qsizetype bis = start.indexOf(QLatin1Char(' '), t + 4);
        if (bis < 0)
            bis = start.size();
        // For "-NT:SLLA03 -L:123456789" the start is t = 0 and the blank lies at 10, so six
        // characters from position 4 are taken: SLLA03. Lower case is accepted because of toUpper.
        const QString typ = start.mid(t + 4, bis - t - 4).trimmed().toUpper();
        // An unknown type gives no positive number and is ignored; window title and header are
        // then not touched here.
        if (N::NachrichtenTypVarianteNummer(typ) > 0) {
            msNachrichtenTyp = typ;
            setWindowTitle(
                QStringLiteral("Abrechnungsdaten Version ") + typ.right(1) + QStringLiteral(" im Tessaro Server"));
            F::NachrichtenTypSetzen(msNachrichtenTyp);
            neueNachrichtVorbelegen();
        }
    }
    // A new message is always entered in the layout of format 5.
    msNachrichtenTyp = QStringLiteral("SLLA05");
    FelderNachNachrichtenTyp(msNachrichtenTyp);
    D::GridInitialisieren(grid(QStringLiteral("grdSKO")),
        {QString(), QStringLiteral("Skonto in Pozent"), QStringLiteral("Zahlungsziel")},
        1);
    D::GridInitialisieren(grid(QStringLiteral("grdZUZ")),
        {QString(),
            QStringLiteral("IdentNr."),
            QStringLiteral("Brutto"),
            QStringLiteral("Zuzahlungsart"),
            QStringLiteral("ges. Zuzahlung"),
            QStringLiteral("Eigenanteil"),
            QStringLiteral("Versorgungszeitraum")},
        1);
    // The provider's and the biller's IK are not in this list on purpose of order: "-L:" may have
    // filled them above, and emptying them here would lose the start parameter.
    for (QWidget* w : {static_cast<QWidget*>(ui->txtVerarbeitungsKennzeichen),
             static_cast<QWidget*>(ui->txtKostenträgerIK),
             static_cast<QWidget*>(ui->txtIKKarte),
             static_cast<QWidget*>(ui->txtNameKartenIK)})
        if (auto* t = qobject_cast<platform::ui::TextBox*>(w))
            t->setText(QString());
    // The number is the highest index, not the count: txtENF with 11 means twelve boxes, 0 to 11,
    // and txtTXT with 0 means one.
    const std::pair<const char*, int> felder[] = {{"txtREC", 4},
        {"txtINV", 2},
        {"txtNAD", 5},
        {"txtIMG", 2},
        {"txtENF", 11},
        {"txtSUT", 5},
        {"txtTXT", 0},
        {"txtMWS", 1},
        {"txtZUV", 8},
        {"txtSKZ", 1},
        {"txtBES", 4},
        {"txtSKO", 1},
        {"txtZUZ", 5},
        {"txtUST", 1}};
    for (const auto& [name, bis] : felder)
        for (int i = 0; i <= bis; ++i)
            setzen(QString::fromUtf8(name), i, QString());
    // The display boxes are emptied along with their stored partners, so no old date stays
    // visible.
    for (const char* name : {"txtAbrechnungsDatumAnzeige",
             "txtRechnungsDatumAnzeige",
             "txtGenehmigungsDatumAnzeige",
             "txtVerordnungsDatumAnzeige",
             "txtGeburtsDatumAnzeige"})
        setzen(QString::fromUtf8(name), -1, QString());
    Modul302().FehlerGridInitialisieren(ui->grdFehler);
    Modul302().FehlerGridInitialisieren(ui->grdFehlerKK);
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    ui->txtNameBenutzer->setText(D::StartModus == 2 ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                    : QString());
    // Runs even without "-NT:", so each initialisation leaves the header with the values of a new
    // message.
    neueNachrichtVorbelegen();
    mbInitialisiert = true;
}

// The base start comes first, so the type passed on is the one msNachrichtenTyp holds after it.
void frmDialog::ObjektDialogStarten()
{
    NachrichtenVorlage::ObjektDialogStarten();
    F::NachrichtenTypSetzen(msNachrichtenTyp);
}

// Fetches the defaults of the provider whose IK is in the box, remembers them in Modul302() and
// selects them in the lists. With an empty IK nothing is read and the earlier values stay.
void frmDialog::LeistungserbringerDatenLesen()
{
    const QString ik = ui->txtLeistungserbringerIK->Text().trimmed();
    if (ik.isEmpty())
        return;
    // The IK is compared as the text it is: read as a number it lost its leading zeros.
    const platform::automation::ObjectRef le = D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer"));
    // Makes one server call per field. SQLText turns the IK into an SQL literal, and an empty or
    // null result becomes an empty string, so callers need no test of their own.
    auto lesen = [&](const char* feld) {
        const Variant v = platform::automation::callMethod(le,
            QStringLiteral("FeldLesen"),
            {Variant(QString::fromUtf8(feld)), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
        return v.isEmpty() || v.isNull() ? QString() : platform::automation::toText(v);
    };
    auto& m = Modul302();
    // Without a result the text is empty and toInt yields 0.
    m.LeistungserbringerNummerGemerkt = lesen("Nummer").toInt();
    m.LeistungserbringerAbrechnungsCode = lesen("AbrechnungsCode");
    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbAbrechnungsCode")), m.LeistungserbringerAbrechnungsCode);
    const QString tarif = lesen("Tarifkennzeichen");
    // Only a five-character value is split: "12345" gives key "12" for the tariff list and "345"
    // for the special tariff. With another length both controls keep their content.
    if (tarif.size() == 5) {
        D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbTarifKennzeichen")), tarif.left(2));
        setzen(QStringLiteral("txtSonderTarif"), -1, tarif.right(3));
    }
    m.LeistungserbringerRechnungsArt = lesen("RechnungsArt");
    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbRechnungsArt")), m.LeistungserbringerRechnungsArt);
}

void frmDialog::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
    // The biller of the provider the form was started for or read last.
    Modul302().RechnungsstellerErmitteln();
}

// After the base has opened the message, the entry boxes for services and co-payments are cleared
// and two lists go to their first entry, so no input from before is taken for part of this
// message.
void frmDialog::ObjektÖffnen()
{
    Nachrichtenform302::ObjektÖffnen();
    // setCurrentIndex(0) is skipped for an empty list, which has no first entry.
    for (const char* name : {"cmbHilfsmittel", "cmbZuzahlungsart"})
        if (auto* c = combo(QString::fromUtf8(name)); c && c->count() > 0)
            c->setCurrentIndex(0);
    setzen(QStringLiteral("txtAbrechnungsDatumAnzeige"), -1, QString());
    for (int i = 0; i <= 11; ++i)
        setzen(QStringLiteral("txtENF"), i, QString());
    for (int i = 0; i <= 5; ++i)
        setzen(QStringLiteral("txtZUZ"), i, QString());
}

// The list is hidden after the base call, so it ends up hidden whatever the base does with it.
void frmDialog::ObjektSchließen()
{
    Nachrichtenform302::ObjektSchließen();
    if (auto* c = ui->cmbVorsystem)
        c->setVisible(false);
}

// Switches the form between editing and reading only.
void frmDialog::FormularSperren(bool gesperrt)
{
    const bool offen = !gesperrt;
    // Disabling a frame in Qt also disables the controls inside it, so the fields within the
    // listed frames need no entry. A new input field outside these frames has to be added here, or
    // it stays editable in a locked form.
    for (const char* name : {"chkTestnachricht",
             "txtVerarbeitungsKennzeichen",
             "txtLeistungserbringerIK",
             "txtKostenträgerIK",
             "txtIKKarte",
             "txtRechnungsstellerIK",
             "txtNameLeistungserbringer",
             "txtNameKostenträger",
             "txtNameKartenIK",
             "txtNameRechnungsSteller",
             "cmdGesamtsummeÜbernehmen",
             "cmdGesamtzuzahlungÜbernehmen",
             "fraREC",
             "fraINV",
             "fraNAD",
             "fraIMG",
             "fraENF",
             "fraSUT",
             "fraTXT",
             "fraMWS",
             "fraZUV",
             "fraSKZ",
             "fraBES",
             "frmSKO",
             "frmUST",
             "frmZUZ",
             "cmdENFLöschen",
             "cmdENFÄndern",
             "cmd15",
             "cmdENFÜbernehmen"})
        if (auto* w = steuer<QWidget>(QString::fromUtf8(name)))
            w->setEnabled(offen);
    // The totals of the grid stay readable in every mode.
    for (const char* name : {"txtGesamtsummezuzahlunggrid", "txtGesamtsummeGrid"})
        if (auto* t = box(QString::fromUtf8(name))) {
            t->setEnabled(true);
            t->setLocked(true);
        }
    // Menu entries are QAction objects, not widgets, so they are searched for separately.
    for (const char* name : {"mnuPrüfungÜbergehen", "mnuFachverfahren"})
        if (auto* a = findChild<QAction*>(QString::fromUtf8(name)))
            a->setEnabled(offen);
    // These two run the other way round: they are enabled while the form is locked, when the input
    // fields of their pages cannot take the focus.
    for (const char* name : {"txtTabStopper0", "txtTabStopper2"})
        if (auto* t = box(QString::fromUtf8(name)))
            t->setEnabled(gesperrt);
}

// Each entry holds control name, array index and the wording for the user; -1 marks a control that
// stands alone.
QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    return {{QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("Verarbeitungskennzeichen")},
        {QStringLiteral("txtKostenträgerIK"), -1, QStringLiteral("Kostenträger")},
        {QStringLiteral("txtLeistungserbringerIK"), -1, QStringLiteral("Leistungserbringer")}};
}

// Pairs control names with the number of the tab page they lie on, counted from 0 as in
// register_()->Tab(). If a control moves to another page, its number must change here too.
QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    QList<std::pair<QString, int>> l;
    for (int i = 0; i <= 5; ++i)
        l.append({platform::ui::arrayElementName(QStringLiteral("txtNAD"), i), 0});
    for (int i = 0; i <= 2; ++i)
        l.append({platform::ui::arrayElementName(QStringLiteral("txtINV"), i), 0});
    for (int i = 0; i <= 1; ++i)
        l.append({platform::ui::arrayElementName(QStringLiteral("txtMWS"), i), 1});
    l.append({QStringLiteral("grdENF"), 1});
    l.append({QStringLiteral("txtTabStopper0"), 0});
    l.append({QStringLiteral("txtTabStopper2"), 2});
    for (int i = 0; i <= 4; ++i)
        l.append({platform::ui::arrayElementName(QStringLiteral("txtREC"), i), 2});
    l.append({QStringLiteral("txtGesamtsummezuzahlunggrid"), 2});
    l.append({QStringLiteral("grdFehler"), 4});
    l.append({QStringLiteral("txtAbsender"), 4});
    l.append({QStringLiteral("grdFehlerKK"), 5});
    l.append({QStringLiteral("grdNachrichten"), 6});
    l.append({QStringLiteral("grdDateien"), 6});
    return l;
}

// Names the buttons for change, take over and delete, in this order, for the pages with an
// editable grid: 1 for the services and 4 for the errors, the same numbers as in FokusSeiten.
QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    return {{1, QStringLiteral("cmdENFÄndern"), QStringLiteral("cmdENFÜbernehmen"), QStringLiteral("cmdENFLöschen")},
        {4,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

// Uses the IKs as they stand in the boxes at the time of the call, then has the module remember
// the partners.
void frmDialog::RoutingErmitteln()
{
    Routing302(QString(), ui->txtLeistungserbringerIK->Text(), ui->txtKostenträgerIK->Text());
    Modul302().PartnerIKsMerken();
}

// Builds the five-character status from the three lists. The flag is off meanwhile, so that
// writing the box does not start txtINV_Change. It is set to true at the end regardless of its
// earlier value, so callers must check it first, as the Click handler does.
void frmDialog::VersichertenStatusZusammensetzen()
{
    mbInitialisiert = false;
    const QString status = F::VersichertenStatusFünfstellig(combo(QStringLiteral("cmbVersichertenStatus12")),
        combo(QStringLiteral("cmbVersichertenStatus34")),
        combo(QStringLiteral("cmbVersichertenStatus5")));
    // An empty result leaves the present status in the box.
    if (!status.isEmpty())
        setzen(QStringLiteral("txtINV"), 1, status);
    mbInitialisiert = true;
}

// Passes a typed status on to the three lists. Only index 1 holds the status, and changes made by
// the program are ignored because the box lacks the focus then.
void frmDialog::txtINV_Change(int index)
{
    auto* t = box(QStringLiteral("txtINV"), index);
    if (index != 1 || !mbInitialisiert || !t)
        return;
    QWidget* aktiv = QApplication::focusWidget();
    if (!aktiv || (aktiv != t && !t->isAncestorOf(aktiv)))
        return;
    const QString neu = F::VersichertenStatusInCombos(t->Text(),
        combo(QStringLiteral("cmbVersichertenStatus12")),
        combo(QStringLiteral("cmbVersichertenStatus34")),
        combo(QStringLiteral("cmbVersichertenStatus5")));
    // The text is replaced only if it differs, since setText moves the cursor; the cursor then
    // goes to the end so typing can continue. The flag stops the change from calling this method
    // again.
    if (neu != t->Text()) {
        mbInitialisiert = false;
        t->setText(neu);
        t->setSelStart(int(neu.size()));
        mbInitialisiert = true;
    }
}

// Reads the card and spreads its values over the payer, insured and address fields. The button is
// locked during the read, so both exits must enable it again.
void frmDialog::cmdKartenLeser_Click()
{
    ui->cmdKartenLeser->setEnabled(false);
    // Seventeen entries make the index match the parameter number 1 to 16; f[0] is not used.
    QString f[17];
    framework::base::Kartenleser::KarteLesen(
        f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15], f[16]);
    // A failed read has told the user and hands back nothing: the fields stay as they were
    // instead of taking "10" and blanks.
    bool gelesen = false;
    for (int i = 1; i <= 16; ++i)
        gelesen = gelesen || !f[i].isEmpty();
    if (!gelesen) {
        ui->cmdKartenLeser->setEnabled(true);
        return;
    }
    ui->txtKostenträgerIK->setText(QStringLiteral("10") + f[2]);
    ui->txtIKKarte->setText(QStringLiteral("10") + f[2]);
    setzen(QStringLiteral("txtINV"), 0, f[3]);
    setzen(QStringLiteral("txtINV"), 1, F::VersichertenStatusAusKarte(f[5], f[6]));
    setzen(QStringLiteral("txtNAD"), 0, f[8]);
    // Trimming removes the joining blank when one of the two parts is empty.
    setzen(QStringLiteral("txtNAD"), 1, (f[9] + QLatin1Char(' ') + f[10]).trimmed());
    setzen(QStringLiteral("txtNAD"), 3, f[12]);
    setzen(QStringLiteral("txtNAD"), 4, f[14]);
    setzen(QStringLiteral("txtNAD"), 5, f[15]);
    if (f[11].size() == 8) {
        // The card delivers day, month, year and the field stores year, month, day: "24121985"
        // becomes "1985" + "12" + "24" = "19851224". With a length other than 8 the present date
        // of birth is kept.
        const QString datum = f[11].mid(4, 4) + f[11].mid(2, 2) + f[11].left(2);
        setzen(QStringLiteral("txtGeburtsDatumAnzeige"), -1, section302::Segmente::Anzeigedatum(datum));
        setzen(QStringLiteral("txtNAD"), 2, datum);
    }
    ui->cmdKartenLeser->setEnabled(true);
}

} // namespace otherprov3
