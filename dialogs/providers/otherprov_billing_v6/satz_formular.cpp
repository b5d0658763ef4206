// SPDX-License-Identifier: GPL-3.0-or-later
// The shared mechanics of the record forms: window, grids and their entry areas, key lists,
// the context menu "Auswahl", learning of positions and the control map of an error.
#include "dialogs/providers/otherprov_billing_v6/satz_formular.h"

#include "dialogs/providers/otherprov_billing_v6/datumsfelder.h"
#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "dialogs/shared/nachricht_dienste/betrag_eingabe.h"
#include "framework/base/global_objects.h"
#include "framework/base/konvertierung.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace otherprov
{

using platform::automation::SafeArray;
using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::Frame;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
using Modul = section302::KALVORITesDialogNachricht302;

// Builds what the variants share: the info boxes, two buttons and an empty tab control. The
// derived form adds its pages with seite() and then its frames; nothing here depends on a message
// yet.
SatzFormular::SatzFormular(const QString& buchstabe, const QString& beschriftung, QWidget* parent)
    : platform::ui::Form(parent)
    , m_buchstabe(buchstabe)
    , m_beschriftung(beschriftung)
{
    setObjectName(QStringLiteral("frmSLLA06") + buchstabe);
    // The caption arrives with an open bracket, closed here. Initialisieren sets the title again
    // with the message's name between the brackets.
    setWindowTitle(beschriftung + QLatin1Char(')'));
    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);
    auto* spalte = new QVBoxLayout(mitte);
    auto* kopf = new QWidget(mitte);
    auto* kopfRaster = new QGridLayout(kopf);
    kopfRaster->setContentsMargins(0, 0, 0, 0);
    const QStringList info {QStringLiteral("Patient"),
        QStringLiteral("Sammel-Rechnungsnummer"),
        QStringLiteral("Einzel-Rechnungsnummer"),
        QStringLiteral("Belegnummer"),
        QStringLiteral("Betrag"),
        QStringLiteral("Zuzahlung")};
    // The index is part of the name, and InfoEintragen relies on this order: 0 is the patient, 1
    // to 3 are the numbers. The boxes are locked, as they only show data.
    for (int i = 0; i < info.size(); ++i) {
        auto* l = new platform::ui::Label(kopf);
        l->setObjectName(QStringLiteral("lblInfo_%1").arg(i));
        l->setCaption(info[i]);
        auto* t = new TextBox(kopf);
        t->setObjectName(QStringLiteral("txtInfo_%1").arg(i));
        t->setLocked(true);
        kopfRaster->addWidget(l, 0, i);
        kopfRaster->addWidget(t, 1, i);
    }
    auto* basis = new CommandButton(kopf);
    // The forms O to S share the button name of form D.
    const bool wieD = buchstabe.size() == 1 && buchstabe >= QLatin1String("O");
    // So form R gets cmdForm1D and form B gets cmdForm1B.
    basis->setObjectName(QStringLiteral("cmdForm1") + (wieD ? QStringLiteral("D") : buchstabe));
    basis->setCaption(QStringLiteral("-> Basisdaten"));
    kopfRaster->addWidget(basis, 1, int(info.size()));
    // "ausblenden" hides the form; its entries stay for the next showing.
    auto* ausblenden = new CommandButton(kopf);
    ausblenden->setObjectName(QStringLiteral("cmdSchließen"));
    ausblenden->setCaption(buchstabe == QLatin1String("E") ? QStringLiteral("&ausblenden")
            : buchstabe == QLatin1String("F")              ? QStringLiteral("&Schließen")
                                                           : QStringLiteral("&Ausblenden"));
    kopfRaster->addWidget(ausblenden, 0, int(info.size()));
    connect(ausblenden, &CommandButton::Click, this, [this] { hide(); });
    // Without a main form or its window the button does nothing.
    connect(basis, &CommandButton::Click, this, [] {
        if (auto* h = V::Hauptform(); h && h->fenster())
            D::FensterNachVorne(h->fenster());
    });
    spalte->addWidget(kopf);
    m_register = new platform::ui::TabControl(mitte);
    m_register->setObjectName(QStringLiteral("sstBenutzer"));
    spalte->addWidget(m_register, 1);
    resize(1000, 640);
}

SatzFormular::~SatzFormular() = default;

// The window's own close button acts like "ausblenden": the event is refused and the form hidden,
// so the object and its entries survive.
void SatzFormular::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

void SatzFormular::setVisible(bool visible)
{
    // Before its first show after a set-up the window is given the room the controls of the
    // variant need (laid out once, at that size); a screen smaller than that makes the window
    // smaller, and the pages scroll.
    if (visible && !m_bemessen) {
        // Set first, so that later shows leave alone a size the user has chosen. Initialisieren
        // resets it.
        m_bemessen = true;
        resize(sizeHint().expandedTo(QSize(1000, 640)));
    }
    platform::ui::Form::setVisible(visible);
}

// The capture calls FormfelderAuslesen now, not when the returned function runs. Entries changed
// in between therefore do not alter the result.
std::function<Variant()> SatzFormular::FormfelderVormerken()
{
    return [segmente = FormfelderAuslesen()] { return segmente; };
}

// Watches two kinds of objects: display boxes that have a date picker, and the viewport of the
// position grid.
bool SatzFormular::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // These events also come when a box is shown or hidden while its page is not on screen, so the
    // picker follows on hidden tabs as well.
    if (ereignis->type() == QEvent::ShowToParent || ereignis->type() == QEvent::HideToParent) {
        if (QWidget* kalender = m_kalenderBoxen.value(objekt))
            kalender->setVisible(ereignis->type() == QEvent::ShowToParent);
    }
    // The right button opens or closes the "Auswahl" frame. Returning true keeps the press from
    // the grid, so its current cell, which WertEinfügen uses, does not move.
    if (m_positionen && objekt == m_positionen->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::RightButton) {
            AuswahlUmschalten();
            return true;
        }
    }
    return platform::ui::Form::eventFilter(objekt, ereignis);
}

// --- Building ---------------------------------------------------------------------------

namespace
{

/// A page of the tab control that scrolls while the window is smaller than the page's controls
/// need (a screen of 800 lines is lower than the larger forms): the window is given the room the
/// controls need, but may be made smaller than that.
class Seitenrolle final : public QScrollArea
{
public:
    explicit Seitenrolle(QWidget* parent)
        : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        viewport()->setAutoFillBackground(false);
    }
    /// The controls' room, with the vertical scroll bar's beside them: a window lowered to fit the
    /// screen then needs no horizontal bar.
    QSize sizeHint() const override
    {
        const QWidget* w = widget();
        const QSize inhalt = w ? w->minimumSizeHint() : QSize();
        return {inhalt.width() + verticalScrollBar()->sizeHint().width(), inhalt.height()};
    }
    // A small minimum, so that the pages do not stop the window from becoming smaller than their
    // controls.
    QSize minimumSizeHint() const override { return {120, 120}; }
};

} // namespace

// Returns the inner widget, not the scroll area, since frames are placed on it. count() is read
// before addTab, so the first page is named seite_0, matching its tab index.
QWidget* SatzFormular::seite(const QString& titel)
{
    auto* rolle = new Seitenrolle(m_register);
    rolle->setObjectName(QStringLiteral("rolle_%1").arg(m_register->count()));
    auto* s = new QWidget(rolle);
    s->setObjectName(QStringLiteral("seite_%1").arg(m_register->count()));
    s->setAutoFillBackground(false);
    // Passing the widget installs the layout on it, and the widget owns it; raster() finds it
    // there.
    new QGridLayout(s);
    rolle->setWidget(s);
    m_register->addTab(rolle, titel);
    return s;
}

// Null for a widget without a grid layout. The builders use the result unchecked, so they must be
// given widgets made by seite() or rahmen().
QGridLayout* SatzFormular::raster(QWidget* w) const
{
    return qobject_cast<QGridLayout*>(w->layout());
}

// zeile and spalte are cells of the page's grid; the frame gets a grid of its own, in which the
// other builders place their controls.
Frame* SatzFormular::rahmen(
    QWidget* s, const QString& name, const QString& titel, int zeile, int spalte, int zeilen, int spalten)
{
    auto* r = new Frame(s);
    r->setObjectName(name);
    r->setCaption(titel);
    auto* g = new QGridLayout(r);
    g->setContentsMargins(6, 14, 6, 6);
    g->setVerticalSpacing(2);
    raster(s)->addWidget(r, zeile, spalte, zeilen, spalten);
    return r;
}

// One entry line takes two layout rows, label above box: zeile 1 uses rows 2 and 3. gitter() and
// knopf() count plain layout rows instead, so the two must not be mixed up when placing controls.
TextBox* SatzFormular::eingabe(
    Frame* r, const QString& name, const QString& beschriftung, int länge, int zeile, int spalte)
{
    auto* l = new platform::ui::Label(r);
    // The label shares the name behind the prefix: txtDIA_0 gets lblDIA_0.
    l->setObjectName(QStringLiteral("lbl") + name.mid(3));
    l->setCaption(beschriftung);
    auto* t = new TextBox(r);
    t->setObjectName(name);
    if (länge > 0)
        t->setMaxLength(länge);
    raster(r)->addWidget(l, zeile * 2, spalte);
    raster(r)->addWidget(t, zeile * 2 + 1, spalte);
    return t;
}

// A box outside the layout that is never meant to be seen. It carries the value as the message
// stores it, while a display box or a combo beside it serves the user.
TextBox* SatzFormular::versteckt(QWidget* r, const QString& name, int länge)
{
    auto* t = new TextBox(r);
    t->setObjectName(name);
    if (länge > 0)
        t->setMaxLength(länge);
    t->setVisible(false);
    return t;
}

ComboBox* SatzFormular::auswahl(Frame* r, const QString& name, const QString& beschriftung, int zeile, int spalte)
{
    auto* l = new platform::ui::Label(r);
    l->setObjectName(QStringLiteral("lbl") + name.mid(3));
    l->setCaption(beschriftung);
    auto* c = new ComboBox(r);
    c->setObjectName(name);
    c->setStyle(2);
    // No fixed minimum width: the box is as wide as its longest entry, measured once its key
    // list is filled, so that a chosen key's text is never cut.
    raster(r)->addWidget(l, zeile * 2, spalte);
    raster(r)->addWidget(c, zeile * 2 + 1, spalte);
    return c;
}

Grid* SatzFormular::gitter(Frame* r, const QString& name, int zeile, int spalte, int spalten)
{
    auto* g = new Grid(r);
    g->setObjectName(name);
    g->setMinimumHeight(90);
    raster(r)->addWidget(g, zeile, spalte, 1, spalten);
    return g;
}

CommandButton* SatzFormular::knopf(QWidget* r, const QString& name, const QString& text, int zeile, int spalte)
{
    auto* k = new CommandButton(r);
    k->setObjectName(name);
    k->setCaption(text);
    raster(r)->addWidget(k, zeile, spalte);
    return k;
}

// Builds a pair of boxes: the user types into the display box, and each change is converted into
// the stored box. Forms read the stored name for the message and the display name for showing.
TextBox* SatzFormular::datumsfeld(Frame* r,
    const QString& anzeige,
    const QString& gespeichert,
    const QString& format,
    const QString& beschriftung,
    int zeile,
    int spalte)
{
    TextBox* box = eingabe(r, anzeige, beschriftung, 0, zeile, spalte);
    // A stored box created earlier is used again, so that no second one with the same name
    // appears. A new one is as long as its format: 8 characters for "yyyymmdd", 4 for "hhmm".
    TextBox* ziel = steuer<TextBox>(gespeichert);
    if (!ziel)
        ziel = versteckt(r, gespeichert, format.size());
    const bool zeit = format == QLatin1String("hhmm");
    // Lets untergitterÄndern find the display box for a stored field when it loads a grid row.
    m_anzeigeFelder.insert(gespeichert, {anzeige, zeit});
    const Datumsregel regel = DatumsregelFür(m_buchstabe, anzeige, zeit);
    connect(box, &TextBox::Change, this, [box, ziel, format] { D::DatumEingabeÜbernehmen(ziel, box, format); });
    // Only Return expands a short entry; how depends on the rule for this form and box. The rule's
    // key is copied into the handler because regel ends with this call.
    connect(box, &TextBox::KeyPress, this, [box, taste = regel.taste](int& t) {
        if (t != platform::ui::KeyCode::Return)
            return;
        switch (taste) {
        case Eingabetaste::Datumskurzform:
            box->setText(D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy"), box->Text()));
            break;
        case Eingabetaste::Uhrzeit:
            box->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
            break;
        case Eingabetaste::Zeitkurzform:
            box->setText(D::DatumKurzeingabe(QStringLiteral("hh:mm"), box->Text()));
            break;
        case Eingabetaste::Keine:
            break;
        }
    });
    // A negative index in the rule means that the box gets no picker.
    if (regel.kalender >= 0)
        kalenderAnlegen(r, box, ziel, regel.kalender, zeile, spalte);
    return box;
}

void SatzFormular::kalenderAnlegen(Frame* r, TextBox* box, TextBox* ziel, int index, int zeile, int spalte)
{
    auto* kalender = new platform::ui::DatePicker(r);
    kalender->setObjectName(Feldname("dtpDatumsBox", index));
    kalender->setFixedWidth(22);
    // The picker sits right of its display box in the box's cell and is shown and hidden with it.
    raster(r)->removeWidget(box);
    // The box was taken out of its cell above and now shares the cell with the picker through this
    // row. zeile * 2 + 1 is the same layout row that eingabe() used.
    auto* paar = new QHBoxLayout;
    paar->setSpacing(2);
    paar->addWidget(box, 1);
    paar->addWidget(kalender);
    raster(r)->addLayout(paar, zeile * 2 + 1, spalte);
    // isHidden() and not isVisible(): while the form is being built nothing is on screen, and
    // isVisible() would hide every picker.
    kalender->setVisible(!box->isHidden());
    m_kalenderBoxen.insert(box, kalender);
    box->installEventFilter(this);
    // Writes to the display box only; its change handler passes the date on to the stored box.
    // During a set-up the picker must not write anything.
    connect(kalender, &platform::ui::DatePicker::Change, this, [this, kalender, box] {
        if (!Initialisiert || !kalender->Value().isDate())
            return;
        box->setText(kalender->date().toString(QStringLiteral("dd.MM.yyyy")));
    });
    // The picker opens on the date the box holds; setting it says nothing back to the box.
    connect(ziel, &TextBox::Change, this, [kalender, ziel] {
        const QDate d = QDate::fromString(ziel->Text(), QStringLiteral("yyyyMMdd"));
        // Without the blocker the picker would answer with its own Change and write the box the
        // user is typing in.
        const QSignalBlocker still(kalender);
        // An unreadable text or a year before 1753 puts the picker on its minimum date.
        kalender->setDate(d.isValid() && d.year() >= 1753 ? d : kalender->minimumDate());
    });
}

void SatzFormular::codeListeVerbreitern(const QString& name)
{
    ComboBox* c = liste(name);
    if (!c)
        return;
    // Open, the list is 5000 twips wide, so that long texts can be read; leaving it gives the
    // combo its width back.
    connect(c, &ComboBox::DropDown, this, [this, c] {
        // m_codeBreite is 0 while the list has its normal width. A second DropDown before the
        // focus leaves would otherwise store the widened size as the original. There is one such
        // pair of members, so a form can widen one list this way.
        if (m_codeBreite != 0)
            return;
        m_codeBreite = c->Width();
        m_codeMindestbreite = c->minimumWidth();
        // The minimum is raised as well, since the layout could take a mere width back at its next
        // pass.
        c->setMinimumWidth(platform::ui::twipsToPixelsX(5000));
        c->setWidth(5000);
    });
    connect(c, &ComboBox::LostFocus, this, [this, c] {
        if (m_codeBreite == 0)
            return;
        c->setMinimumWidth(m_codeMindestbreite);
        c->setWidth(m_codeBreite);
        m_codeBreite = 0;
    });
}

// Call it after the box has been created, because it looks it up by name; for a missing box it
// does nothing.
void SatzFormular::betragsfeld(const QString& name)
{
    TextBox* t = feld(name);
    if (!t)
        return;
    connect(t, &TextBox::KeyPress, this, [t](int& taste) { nachricht_dienste::BetragTaste(t, taste); });
    // Tidies the amount when the box is left: "12,5" becomes "12,50". An empty box stays empty
    // instead of turning into zero, and text that is no number stays for the user to correct.
    connect(t, &TextBox::LostFocus, this, [t] {
        if (t->Text().trimmed().isEmpty())
            return;
        // Two decimals with the decimal comma the message carries, whatever the locale.
        bool ok = false;
        const double wert = zahl(t->Text(), &ok);
        if (ok)
            t->setText(betrag(wert));
    });
}

// The handlers keep a reference to g, so it has to be a member that lives as long as the form, and
// g.grid must be set before the call. A button name that does not exist is skipped.
void SatzFormular::eingabeVerbinden(
    Eingabegitter& g, const QString& übernehmen, const QString& ändern, const QString& löschen)
{
    if (auto* k = steuer<CommandButton>(übernehmen))
        connect(k, &CommandButton::Click, this, [this, &g] { untergitterÜbernehmen(g); });
    if (auto* k = steuer<CommandButton>(ändern))
        connect(k, &CommandButton::Click, this, [this, &g] { untergitterÄndern(g); });
    if (auto* k = steuer<CommandButton>(löschen))
        connect(k, &CommandButton::Click, this, [this, &g] { untergitterLöschen(g); });
    connect(g.grid, &Grid::DblClick, this, [this, &g] {
        if (Initialisiert)
            untergitterÄndern(g);
    });
}

// Builds the names from the short tag: "ASK" gives cmdASKÜbernehmen, cmdASKÄndern and
// cmdASKLöschen. Derived forms look the buttons up by these names to add handlers of their own.
void SatzFormular::untergitterKnöpfe(Frame* r, Eingabegitter& g, const QString& kürzel, int zeile)
{
    const QString ü = QStringLiteral("cmd") + kürzel + QStringLiteral("Übernehmen");
    const QString ä = QStringLiteral("cmd") + kürzel + QStringLiteral("Ändern");
    const QString l = QStringLiteral("cmd") + kürzel + QStringLiteral("Löschen");
    knopf(r, ü, QStringLiteral("&Übernehmen"), zeile, 0);
    knopf(r, ä, QStringLiteral("&Ändern"), zeile, 1);
    knopf(r, l, QStringLiteral("L&öschen"), zeile, 2);
    eingabeVerbinden(g, ü, ä, l);
}

void SatzFormular::pauschalenAufbauen(
    QWidget* s, Eingabegitter& g, const QString& titel, int zeile, int spalte, int spalten)
{
    Frame* elp = rahmen(s, QStringLiteral("frmELP"), titel, zeile, spalte, 1, spalten);
    g.grid = gitter(elp, QStringLiteral("grdELP"), 0, 0, 3);
    eingabe(elp, QStringLiteral("txtELP_0"), QStringLiteral("Positionsnummer"), 10, 1, 0);
    eingabe(elp, QStringLiteral("txtELP_1"), QStringLiteral("Anzahl"), 8, 1, 1);
    g.spalten = {{1, QStringLiteral("txtELP_0")}, {2, QStringLiteral("txtELP_1")}};
    // While this box is empty, taking over does nothing.
    g.schlüsselFeld = QStringLiteral("txtELP_0");
    untergitterKnöpfe(elp, g, QStringLiteral("ELP"), 4);
}

void SatzFormular::kostenzusagenAufbauen(QWidget* s, Eingabegitter& g, int zeile, int spalte)
{
    Frame* skz = rahmen(s, QStringLiteral("frmSKZ"), QStringLiteral("Kostenzusage (SKZ)"), zeile, spalte);
    g.grid = gitter(skz, QStringLiteral("grdSKZ"), 0, 0, 3);
    eingabe(skz, QStringLiteral("txtSKZ_0"), QStringLiteral("Genehmigungskennz"), 20, 1, 0);
    datumsfeld(skz,
        QStringLiteral("txtGenehmigungsDatumAnzeige"),
        QStringLiteral("txtSKZ_1"),
        QStringLiteral("yyyymmdd"),
        QStringLiteral("Datum der Genehmigung"),
        1,
        1);
    auswahl(skz, QStringLiteral("cmbArtGenehmigung"), QStringLiteral("Art der Genehmigung"), 1, 2);
    // Receives the key chosen in cmbArtGenehmigung, because only text boxes are copied into the
    // grid. The date's hidden box, txtSKZ_1, was made by datumsfeld.
    versteckt(skz, QStringLiteral("txtSKZ_2"), 20);
    g.spalten = {{1, QStringLiteral("txtSKZ_0")}, {2, QStringLiteral("txtSKZ_1")}, {3, QStringLiteral("txtSKZ_2")}};
    // Besides guarding the take-over, this name tells untergitterÄndern to select the approval
    // kind again. A form that clears it must load that combo itself.
    g.schlüsselFeld = QStringLiteral("txtSKZ_0");
    untergitterKnöpfe(skz, g, QStringLiteral("SKZ"), 4);
}

void SatzFormular::betragssummeAufbauen(QWidget* s, int zeile, int spalte)
{
    Frame* bes = rahmen(s, QStringLiteral("frmBES"), QStringLiteral("Betragssummen (BES)"), zeile, spalte, 1, 2);
    eingabe(bes, QStringLiteral("txtBES_0"), QStringLiteral("Gesamtbetrag Brutto"), 14, 0, 0);
    betragsfeld(QStringLiteral("txtBES_0"));
    eingabe(bes, QStringLiteral("txtGesamtsummeGrid"), QStringLiteral("Summen aus Leistungen"), 0, 0, 2)
        ->setLocked(true);
    auto* k = knopf(bes, QStringLiteral("cmdGesamtsummeÜbernehmen"), QStringLiteral("<-"), 1, 1);
    connect(k, &CommandButton::Click, this, [this] {
        setzen(QStringLiteral("txtBES_0"), text(QStringLiteral("txtGesamtsummeGrid")));
    });
}

// Names that the form does not have are skipped.
void SatzFormular::sichtbar(const QStringList& namen, bool an)
{
    for (const QString& n : namen)
        if (auto* w = steuer<QWidget>(n))
            w->setVisible(an);
}

void SatzFormular::diagnosenAufbauen(QWidget* s, Eingabegitter& g, int zeile, int spalte, int spalten)
{
    Frame* dia = rahmen(s, QStringLiteral("frmDIA"), QStringLiteral("Diagnose (DIA)"), zeile, spalte, 1, spalten);
    g.grid = gitter(dia, QStringLiteral("grdDIA"), 0, 0, 3);
    eingabe(dia, QStringLiteral("txtDIA_0"), QStringLiteral("Diagnoseschlüssel"), 12, 1, 0);
    eingabe(dia, QStringLiteral("txtDIA_1"), QStringLiteral("Diagnosetext"), 70, 1, 1);
    g.spalten = {{1, QStringLiteral("txtDIA_0")}, {2, QStringLiteral("txtDIA_1")}};
    // Makes the key compulsory; a form that also accepts a diagnosis given only as text clears
    // this name after the call.
    g.schlüsselFeld = QStringLiteral("txtDIA_0");
    untergitterKnöpfe(dia, g, QStringLiteral("DIA"), 4);
}

// Adds one DIA segment per grid row that has a key; a row with nothing but a text is left out
// here. Columns 1 and 2 become elements 2 and 3.
void SatzFormular::diagnosenAnhängen(Variant& liste, const Eingabegitter& g) const
{
    namespace S = section302::Segmente;
    for (int r = 1; r < g.grid->Rows(); ++r)
        if (!zelle(g.grid, r, 1).isEmpty())
            S::Anhängen(liste,
                S::Segment(QStringLiteral("DIA"),
                    QStringLiteral("6DIA06"),
                    3,
                    {{2, zelle(g.grid, r, 1)}, {3, zelle(g.grid, r, 2)}}));
}

// Replaces the grid's contents with the children of one owner. Column c shows element c + 1, the
// shift that listeNachführen reverses. The edit row is reset because it belonged to the rows shown
// before.
void SatzFormular::listeZeigen(Eingabegitter& kind, const QStringList& titel, const QList<Variant>& liste)
{
    namespace S = section302::Segmente;
    gitterAnlegen(kind.grid, titel);
    for (const Variant& e : liste) {
        const int r = nächsteZeile(kind.grid);
        for (int c = 1; c <= int(titel.size()); ++c)
            zelle(kind.grid, r, c, S::Text(e, c + 1));
    }
    kind.zeile = 0;
}

// Saves the child grid under the current row of the parent grid, or under the first row when the
// header is current. A child row counts only if its first column is filled.
void SatzFormular::listeNachführen(
    QList<QList<Variant>>& listen, Grid* eltern, Eingabegitter& kind, const QString& tag, const QString& schlüssel)
{
    namespace S = section302::Segmente;
    const int zeile = eltern->Row() >= 1 ? eltern->Row() : 1;
    while (listen.size() < zeile)
        listen.append(QList<Variant> {});
    QList<Variant> neu;
    const int spalten = kind.grid->Cols() - 1;
    for (int r = 1; r < kind.grid->Rows(); ++r) {
        if (zelle(kind.grid, r, 1).isEmpty())
            continue;
        QList<std::pair<int, QString>> w;
        for (int c = 1; c <= spalten; ++c)
            w.append({c + 1, zelle(kind.grid, r, c)});
        neu << S::Segment(tag, schlüssel, spalten + 1, w);
    }
    // The old list is replaced as a whole, so the child grid must be showing the children of
    // exactly this parent.
    listen[zeile - 1] = neu;
}

// The variant for forms that remember the owner themselves: eltern is its row number, and below 1
// nothing is saved. Here one filled cell in any column is enough, so a diagnosis with only a text
// is kept.
void SatzFormular::listeNachführen(
    QList<QList<Variant>>& listen, int eltern, Eingabegitter& kind, const QString& tag, const QString& schlüssel)
{
    namespace S = section302::Segmente;
    if (eltern < 1)
        return;
    listenVerlängern(listen, eltern);
    QList<Variant> neu;
    const int spalten = kind.grid->Cols() - 1;
    for (int r = 1; r < kind.grid->Rows(); ++r) {
        QList<std::pair<int, QString>> w;
        bool gefüllt = false;
        for (int c = 1; c <= spalten; ++c) {
            // With four data columns the grid has five, and the segment gets elements 2 to 5 of 5.
            w.append({c + 1, zelle(kind.grid, r, c)});
            gefüllt = gefüllt || !zelle(kind.grid, r, c).isEmpty();
        }
        if (gefüllt)
            neu << S::Segment(tag, schlüssel, spalten + 1, w);
    }
    listen[eltern - 1] = neu;
}

// Only lengthens, with empty lists; existing entries stay, and a list that is long enough is not
// touched.
void SatzFormular::listenVerlängern(QList<QList<Variant>>& listen, int anzahl)
{
    while (listen.size() < anzahl)
        listen.append(QList<Variant> {});
}

// Builds the position grid with its buttons and the hidden "Auswahl" frame. Double click and the
// "Ändern" button lead to the same method; what the buttons do beyond the grid is up to the
// derived form.
void SatzFormular::positionenEinrichten(Frame* r, int zeile, int spalte)
{
    m_positionen = gitter(r, QStringLiteral("grdPositionsnummern"), zeile, spalte, 6);
    m_positionen->setMinimumHeight(150);
    // Mouse presses reach the viewport of a scrolling view, not the view itself, so the filter for
    // the right button has to sit there.
    m_positionen->viewport()->installEventFilter(this);
    auto* ü = knopf(r, QStringLiteral("cmdPOSÜbernehmen"), QStringLiteral("&Übernehmen"), zeile + 1, 0);
    auto* ä = knopf(r, QStringLiteral("cmdPOSÄndern"), QStringLiteral("&Ändern"), zeile + 1, 1);
    auto* l = knopf(r, QStringLiteral("cmdPOSLöschen"), QStringLiteral("&Löschen"), zeile + 1, 2);
    connect(ü, &CommandButton::Click, this, [this] {
        if (Initialisiert)
            PositionÜbernehmen();
    });
    connect(ä, &CommandButton::Click, this, [this] { PositionÄndern(); });
    connect(m_positionen, &Grid::DblClick, this, [this] { PositionÄndern(); });
    connect(l, &CommandButton::Click, this, [this] { PositionLöschen(); });

    m_auswahl = new Frame(r);
    m_auswahl->setObjectName(QStringLiteral("frmAuswahl"));
    m_auswahl->setCaption(QStringLiteral("Auswahl"));
    auto* g = new QGridLayout(m_auswahl);
    // The forms spell two of the entries each in their own way.
    const bool ef = m_buchstabe == QLatin1String("E") || m_buchstabe == QLatin1String("F");
    const bool ad = m_buchstabe.size() == 1 && QStringLiteral("ABCD").contains(m_buchstabe);
    const QStringList texte {QStringLiteral("% Zuzahlung berechnen"),
        ef ? QStringLiteral("von bis Wert einfügen") : QStringLiteral("Von bis Wert einfügen"),
        ef || ad ? QStringLiteral("Leistungen Aufsplitten") : QStringLiteral("Leistungen aufsplitten"),
        QStringLiteral("Zeile Löschen")};
    for (int i = 0; i < 4; ++i) {
        auto* eintrag = new platform::ui::Label(m_auswahl);
        eintrag->setObjectName(QStringLiteral("lblAuswahl_%1").arg(i));
        eintrag->setCaption(texte[i]);
        g->addWidget(eintrag, i, 0, 1, 2);
        connect(eintrag, &platform::ui::Label::Click, this, [this, i] {
            // While the flag for the right button is set, the click neither acts nor closes the
            // menu.
            if (m_rechteTaste)
                return;
            // The entries change data only when the dialog is changing or creating a message; in
            // other modes a click just closes the menu.
            if (V::Bearbeitungsmodus == V::Ändern || V::Bearbeitungsmodus == V::Anlegen) {
                if (i == 0)
                    ZuzahlungBerechnen();
                else if (i == 1)
                    WertEinfügen();
                else if (i == 2)
                    LeistungenAufsplitten();
                else
                    PositionLöschen();
                NachAuswahlmenü();
            }
            m_auswahl->setVisible(false);
        });
    }
    for (const auto& [name, zeile] : {std::pair {"txtZuzahlungsProzentsatz", 4},
             std::pair {"txtWertVon", 5},
             std::pair {"txtWertBis", 6},
             std::pair {"txtWertEingabe", 7}}) {
        auto* t = new TextBox(m_auswahl);
        t->setObjectName(QString::fromUtf8(name));
        t->setMaxLength(QByteArray(name) == "txtWertEingabe" ? 0 : 3);
        g->addWidget(t, zeile, 1);
        auto* l = new platform::ui::Label(m_auswahl);
        // The label is the name without its prefix: "WertVon" for txtWertVon.
        l->setCaption(QString::fromUtf8(name).mid(3));
        g->addWidget(l, zeile, 0);
    }
    // The grid spans columns 0 to 5, so the menu stands in column 6 to its right.
    raster(r)->addWidget(m_auswahl, zeile, 6);
    m_auswahl->setVisible(false);
}

// --- Accessors ------------------------------------------------------------------------------

TextBox* SatzFormular::feld(const QString& name) const
{
    return steuer<TextBox>(name);
}

ComboBox* SatzFormular::liste(const QString& name) const
{
    return steuer<ComboBox>(name);
}

// A box that the form lacks reads as empty, so shared code can ask for fields that only some forms
// have.
QString SatzFormular::text(const QString& name) const
{
    const TextBox* t = feld(name);
    return t ? t->Text() : QString();
}

void SatzFormular::setzen(const QString& name, const QString& wert) const
{
    if (TextBox* t = feld(name))
        t->setText(wert);
}

// The first entry, index 0, counts as no choice, just like an index of -1; both give an empty key.
QString SatzFormular::schlüssel(const QString& combo) const
{
    const ComboBox* c = liste(combo);
    return c && c->ListIndex() > 0 ? D::ComboSchlüsselLesen(c) : QString();
}

QString SatzFormular::ersterBuchstabe(const QString& combo) const
{
    const ComboBox* c = liste(combo);
    return c && c->ListIndex() > 0 && !c->currentText().isEmpty() ? c->currentText().left(1) : QString();
}

void SatzFormular::auswählen(const QString& combo, const QString& s)
{
    if (ComboBox* c = liste(combo))
        D::ComboSchlüsselAuswählen(c, s);
}

// --- Contract -----------------------------------------------------------------------------

void SatzFormular::Initialisieren(QString& cNachrichtenKennung)
{
    // Off until the end of the set-up: handlers check it, so that filling lists and boxes is not
    // mistaken for entries by the user.
    Initialisiert = false;
    m_eingerichtet = true;
    m_variante = cNachrichtenKennung;
    bool ok = false;
    // Characters 5 and 6 are the version: "SLLA06R" gives 6. If they are no number, the former
    // version stays.
    const int version = cNachrichtenKennung.mid(4, 2).toInt(&ok);
    if (ok)
        Formatversion = version;
    for (int i = 0; i <= 5; ++i)
        setzen(QStringLiteral("txtInfo_%1").arg(i), QString());
    // For "SLLA06R" the part in brackets reads "SLLA06 Typ R".
    setWindowTitle(m_beschriftung + cNachrichtenKennung.left(6) + QStringLiteral(" Typ ") + cNachrichtenKennung.mid(6)
        + QLatin1Char(')'));
    VarianteEinrichten(cNachrichtenKennung);
    for (const char* name : {"txtSondertarif", "txtWertVon", "txtWertBis", "txtWertEingabe"})
        setzen(QString::fromUtf8(name), QString());
    setzen(QStringLiteral("txtZuzahlungsProzentsatz"), QStringLiteral("10"));
    QList<std::pair<QString, QList<QComboBox*>>> listen;
    // A table whose combo is not on this form is left out.
    for (const auto& [tabelle, combo] : Schlüssellisten())
        if (ComboBox* c = liste(combo))
            listen.append({tabelle, {c}});
    D::SchlüsselListenFüllen(listen);
    // Restricts the entries of a list that must already be filled, so it follows the call above.
    Modul::AuswahlEinschränken(Genehmigungsarten(), liste(QStringLiteral("cmbArtGenehmigung")));
    // What was known about the grids belongs to the message shown before. It is cleared ahead of
    // GitterEinrichten, where gitterAnlegen starts it afresh for each grid.
    m_belegt.clear();
    m_füllZeile.clear();
    m_vorgehalten.clear();
    GitterEinrichten();
    for (const QString& name : LeereFelder())
        setzen(name, QString());
    PositionZeile = 0;
    // Menu entries are greyed out on forms without the columns the calculation needs.
    if (auto* a = findChild<QWidget*>(QStringLiteral("lblAuswahl_0")))
        a->setEnabled(ZuzahlungBerechnenMöglich());
    if (auto* a = findChild<QWidget*>(QStringLiteral("lblAuswahl_2")))
        a->setEnabled(AufsplittenMöglich());
    // A hidden form is measured anew at its next show, since another variant may need other room.
    // A visible one counts as measured and keeps its size.
    m_bemessen = isVisible();
    Initialisiert = true;
}

// Elements 1 to 3 are the three numbers, and element 4 is the patient, who stands in the first
// box. Amount and co-payment stay empty here. Anything but an array, or a short one, leaves the
// boxes concerned empty.
void SatzFormular::InfoEintragen(const Variant& vFelder)
{
    for (int i = 0; i <= 5; ++i)
        setzen(QStringLiteral("txtInfo_%1").arg(i), QString());
    auto element = [&vFelder](int i) {
        return vFelder.isArray() && i <= vFelder.asArray().upperBound()
            ? platform::automation::toText(vFelder.asArray().at(i))
            : QString();
    };
    setzen(QStringLiteral("txtInfo_1"), element(1));
    setzen(QStringLiteral("txtInfo_2"), element(2));
    setzen(QStringLiteral("txtInfo_3"), element(3));
    setzen(QStringLiteral("txtInfo_0"), element(4));
}

void SatzFormular::SeiteZeigen(int seite)
{
    if (m_register && seite >= 0 && seite < m_register->count())
        m_register->setTab(seite);
}

// Turns the names of the error map into controls. For an unknown tag, gefunden is not set. A
// missing control stays in the list as null, so the others keep their places.
SatzFormular::Steuerelemente SatzFormular::SteuerElementeSegment(const QString& tag, int version) const
{
    Steuerelemente s;
    const auto karte = Fehlerkarte(version);
    const auto it = karte.find(tag);
    if (it == karte.end())
        return s;
    s.gefunden = true;
    s.seite = it->first;
    for (const QString& name : it->second)
        s.elemente << steuer<QWidget>(name);
    return s;
}

void SatzFormular::rahmenSperren(const QStringList& namen, bool gesperrt)
{
    for (const QString& name : namen)
        if (auto* w = steuer<QWidget>(name))
            w->setEnabled(!gesperrt);
}

// --- Grids ------------------------------------------------------------------------------

void SatzFormular::gitterAnlegen(Grid* grid, const QStringList& titel)
{
    D::GridInitialisieren(grid, QStringList {QStringLiteral("Nr")} + titel);
    m_belegt[grid] = false;
    m_füllZeile[grid] = 0;
    m_vorgehalten.remove(grid);
}

// An empty grid still has the header and one blank row, so two rows alone do not tell whether row
// 1 holds data; the flag does.
bool SatzFormular::belegt(Grid* grid) const
{
    return grid && (grid->Rows() > 2 || m_belegt.value(grid));
}

void SatzFormular::belegtSetzen(Grid* grid, bool b)
{
    m_belegt[grid] = b;
}

// Picks the row for an entry taken over by the user: the row being edited if it still exists, the
// blank first row of an empty grid, or else a new last row. With header and one filled row, Rows()
// goes from 2 to 3 and the result is 2.
int SatzFormular::zielZeile(Grid* grid, int unterEdit)
{
    if (unterEdit >= 1 && unterEdit < grid->Rows())
        return unterEdit;
    if (!belegt(grid)) {
        m_belegt[grid] = true;
        return 1;
    }
    grid->setRows(grid->Rows() + 1);
    return grid->Rows() - 1;
}

// Reserves rows ahead of a fill of known length. On a fresh grid with anzahl 3, von is 1 and bis
// is 3, and the grid gets 4 rows including the header. nächsteZeile then hands them out one by
// one.
void SatzFormular::zeilenVorhalten(Grid* grid, int anzahl)
{
    // One insertion for all rows: the view lays its rows and headers out again per insertion.
    const int von = m_füllZeile.value(grid) + 1;
    const int bis = von - 1 + anzahl;
    if (anzahl < 1)
        return;
    if (grid->Rows() < bis + 1)
        grid->setRows(bis + 1);
    // The row numbers as one block as well: each number of the fixed column alone makes the
    // view measure its header again.
    QList<QStringList> nummern;
    nummern.reserve(anzahl);
    for (int r = von; r <= bis; ++r)
        nummern.append(QStringList {QString::number(r)});
    grid->setTextBlock(von, 0, nummern);
    m_vorgehalten[grid] = bis;
}

// Counts the rows of a fill by itself, because Rows() cannot tell reserved or blank rows from
// filled ones.
int SatzFormular::nächsteZeile(Grid* grid)
{
    int& n = m_füllZeile[grid];
    ++n;
    m_belegt[grid] = true;
    // A reserved row already exists and has its number, so there is nothing to add.
    if (n <= m_vorgehalten.value(grid))
        return n;
    // Row 1 is the blank row of the empty grid; only later rows need to be inserted.
    if (n > 1)
        grid->setRows(grid->Rows() + 1);
    grid->setTextMatrix(n, 0, QString::number(n));
    return n;
}

// Writes a cell and widens its column where needed. A row or column beyond the grid is ignored.
void SatzFormular::zelle(Grid* grid, int zeile, int spalte, const QString& text)
{
    if (!grid || spalte >= grid->Cols() || zeile >= grid->Rows())
        return;
    grid->setTextMatrix(zeile, spalte, text);
    // The column is widened to the text, the current cell stays where it is; a text that
    // surely fits is not measured, each other distinct text once per grid (a message repeats
    // its codes and dates in every row).
    if (!schätzung(grid).könnteBreiterSein(text, grid->ColWidth(spalte)))
        return;
    // Fetched only after schätzung() has run, since that call may drop this grid's widths when the
    // font has changed.
    QHash<QString, int>& breiten = m_textBreiten[grid];
    auto it = breiten.find(text);
    if (it == breiten.end())
        it = breiten.insert(text, grid->TextWidth(text) + 100);
    // Columns only grow; a shorter text does not narrow them again.
    if (*it > grid->ColWidth(spalte))
        grid->setColWidth(spalte, *it);
}

platform::ui::SpaltenSchätzung& SatzFormular::schätzung(Grid* grid)
{
    // A fill writes the cells of one grid after another: the estimate of the grid written last
    // is kept at hand instead of being looked up for every cell. A font changed since makes
    // the grid's estimate anew, and its texts are measured again in that font.
    if (grid != m_letzteSchätzungFür || m_letzteSchätzung->schrift() != grid->font()) {
        // The estimates are held by shared pointer, so the plain pointer kept below stays valid
        // when the hash moves its entries.
        std::shared_ptr<platform::ui::SpaltenSchätzung>& s = m_schätzungen[grid];
        if (!s || s->schrift() != grid->font()) {
            s = std::make_shared<platform::ui::SpaltenSchätzung>(*grid, 100);
            // These widths were measured in the former font.
            m_textBreiten.remove(grid);
        }
        m_letzteSchätzungFür = grid;
        m_letzteSchätzung = s.get();
    }
    return *m_letzteSchätzung;
}

// Reading beyond the grid, or without a grid, gives an empty text.
QString SatzFormular::zelle(Grid* grid, int zeile, int spalte) const
{
    return grid && spalte < grid->Cols() && zeile < grid->Rows() ? grid->TextMatrix(zeile, spalte) : QString();
}

// Removes a row by moving the contents below it up by one and dropping the last row. A row number
// outside the data falls back to 1.
void SatzFormular::zeileEntfernen(Grid* grid, int zeile)
{
    if (!grid || grid->Rows() < 2)
        return;
    if (zeile < 1 || zeile >= grid->Rows())
        zeile = 1;
    for (int r = zeile; r < grid->Rows() - 1; ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, grid->TextMatrix(r + 1, c));
    // The only data row is emptied instead of removed, because an empty grid keeps one blank row;
    // the flag then marks it as free.
    if (grid->Rows() < 3) {
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setTextMatrix(1, c, QString());
        m_belegt[grid] = false;
    } else {
        grid->setRows(grid->Rows() - 1);
    }
}

// Serves both the button and the menu entry. The row being edited is forgotten, as the rows below
// have moved, and the derived form then learns the old row number to tidy its lists.
void SatzFormular::PositionLöschen()
{
    const int zeile = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
    zeileEntfernen(m_positionen, zeile);
    PositionZeile = 0;
    NachPositionLöschen(zeile);
}

// Takes the entry boxes into the grid: check, choose the row, copy and empty the boxes, then tell
// the derived form. Each check that fails leaves the boxes filled.
void SatzFormular::untergitterÜbernehmen(Eingabegitter& g)
{
    if (!g.schlüsselFeld.isEmpty() && text(g.schlüsselFeld).isEmpty())
        return;
    if (!VorUntergitter(g))
        return;
    // g.zeile is the row loaded by untergitterÄndern, which is overwritten; 0 adds a new one.
    const int zeile = zielZeile(g.grid, g.zeile);
    zelle(g.grid, zeile, 0, QString::number(zeile));
    for (const Zuordnung& z : g.spalten) {
        // GridZelleSetzen takes the column before the row, unlike zelle().
        D::GridZelleSetzen(g.grid, z.spalte, zeile, text(z.feld));
        setzen(z.feld, QString());
    }
    // Back to adding, so that the next entry does not overwrite this row.
    g.zeile = 0;
    // Comes last, so that the derived form finds the finished row when it saves the grid to its
    // lists.
    NachUntergitter(g);
}

// Loads a grid row into the boxes and remembers it as the target of the next take-over. The grid
// itself is not changed before that.
void SatzFormular::untergitterÄndern(Eingabegitter& g)
{
    int zeile = g.grid->Row();
    if (zeile < 1)
        zeile = 1;
    g.zeile = zeile;
    if (!Initialisiert)
        return;
    // The stored boxes must be complete first, since the display boxes and the combo below are
    // derived from them.
    for (const Zuordnung& z : g.spalten)
        setzen(z.feld, zelle(g.grid, zeile, z.spalte));
    // The user works with the display boxes and the combos: they show the loaded values too.
    for (const Zuordnung& z : g.spalten)
        if (const auto a = m_anzeigeFelder.constFind(z.feld); a != m_anzeigeFelder.cend())
            setzen(a->first,
                a->second ? D::DatumAnzeigeFormatieren(text(z.feld), QStringLiteral("HHMM"))
                          : section302::Segmente::Anzeigedatum(text(z.feld)));
    if (g.schlüsselFeld == QLatin1String("txtSKZ_0")
        && steuer<platform::ui::ComboBox>(QStringLiteral("cmbArtGenehmigung")))
        auswählen(QStringLiteral("cmbArtGenehmigung"), text(QStringLiteral("txtSKZ_2")));
}

// The derived form may refuse before anything is changed. Afterwards it gets the row number as it
// was before the deletion, which is the one its lists still use.
void SatzFormular::untergitterLöschen(Eingabegitter& g)
{
    if (!VorUntergitterLöschen(g))
        return;
    const int zeile = g.grid->Row() >= 1 ? g.grid->Row() : 1;
    zeileEntfernen(g.grid, zeile);
    g.zeile = 0;
    NachUntergitterLöschen(g, zeile);
}

// --- Keys, tariffs, learning -------------------------------------------------------------

QString SatzFormular::tarifkennzeichen(const QString& tarifListe, const QString& sonderFeld)
{
    if (text(sonderFeld).size() < 3)
        setzen(sonderFeld, (QStringLiteral("000") + text(sonderFeld)).right(3));
    const QString bereich = schlüssel(tarifListe);
    return bereich.isEmpty() ? QString() : bereich + text(sonderFeld);
}

// The reverse of tarifkennzeichen: "12007" selects "12" and puts "007" in the box.
void SatzFormular::tarifLaden(const QString& tarifListe, const QString& sonderFeld, const QString& kennzeichen)
{
    auswählen(tarifListe, kennzeichen.left(2));
    setzen(sonderFeld, kennzeichen.mid(2));
}

// Presets accounting code and tariff from the provider's record. Without a record, or with values
// of another length, the controls concerned stay as they are.
void SatzFormular::anbieterVorgaben(const QString& sLE, const QString& tarifListe, const QString& sonderFeld)
{
    const Variant felder
        = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer")),
            QStringLiteral("FelderLesen"),
            {Variant(SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("AbrechnungsCode")),
                 Variant(QStringLiteral("TarifKennzeichen"))})),
                Variant(QStringLiteral("WHERE IK = ") + D::SQLText(sLE))});
    if (!felder.isArray() || felder.asArray().upperBound() < 2)
        return;
    auto wert = [&felder](int i) {
        const Variant& v = felder.asArray().at(i);
        return v.isNull() || v.isEmpty() ? QString() : platform::automation::toText(v).trimmed();
    };
    const QString code = wert(1);
    const QString tarif = wert(2);
    if (code.size() == 2)
        auswählen(QStringLiteral("cmbAbrechnungsCode"), code);
    // Two characters are enough for the area; the special tariff is filled only from a full mark
    // of five: "12345" gives "12" and "345".
    if (tarif.size() >= 2)
        auswählen(tarifListe, tarif.left(2));
    if (tarif.size() == 5)
        setzen(sonderFeld, tarif.right(3));
}

void SatzFormular::lernen(const QString& code,
    const QString& position,
    const QString& daten2,
    const QString& daten3,
    const QString& bezeichnung)
{
    section302::frmDialog302::PositionLernen(code, position, daten2, daten3, bezeichnung);
}

// Completes a position from the key table of its accounting code. Only empty boxes are filled, so
// text and amount typed by the user stay. An empty field name skips that value.
void SatzFormular::nachschlagen(
    const QString& code, const QString& position, const QString& textFeld, const QString& betragFeld)
{
    const QString tabelle = Modul::SchlüsselTabelleZuAbrechnungsCode(code);
    if (code.isEmpty() || tabelle.isEmpty() || position.isEmpty())
        return;
    try {
        namespace G = framework::base::kalVoriTesGlobalObjects;
        // The table comes from the global objects by its name; if the object found there is of
        // another type, nothing is filled in.
        const auto t = std::dynamic_pointer_cast<framework::base::Schluessel>(
            G::GlobalesObjekt(framework::base::Schluessel::create(), tabelle));
        if (!t)
            return;
        if (!textFeld.isEmpty() && text(textFeld).isEmpty())
            setzen(textFeld, t->Bezeichnung(position));
        if (!betragFeld.isEmpty() && text(betragFeld).isEmpty())
            setzen(betragFeld, t->Daten2(position));
    } catch (const platform::automation::AutomationError& fehler) {
        // An unknown key table leaves the fields as they are.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüsseltabelle lesen"));
    }
}

namespace
{

/// A plain amount ("12,50", "-3", "0.5"): digits with at most one decimal separator, read
/// without the general conversion; nothing for any other text.
std::optional<double> schlichteZahl(const QString& t)
{
    // At most 30 characters, each giving at most one in the buffer, leave room for the closing
    // zero in its 32 places.
    if (t.size() > 30)
        return std::nullopt;
    char puffer[32];
    int n = 0, ziffern = 0;
    bool trenner = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            puffer[n++] = char(c);
            ++ziffern;
        } else if ((c == u',' || c == u'.') && !trenner) {
            puffer[n++] = '.';
            trenner = true;
        } else if ((c == u'-' || c == u'+') && i == 0) {
            puffer[n++] = char(c);
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or separator is no number.
    if (ziffern == 0)
        return std::nullopt;
    puffer[n] = 0;
    bool ok = false;
    // Reads the buffer in place without copying; it only has to live until the call returns.
    const double wert = QByteArray::fromRawData(puffer, n).toDouble(&ok);
    return ok ? std::optional<double>(wert) : std::nullopt;
}

} // namespace

// Returns 0 both for a real zero and for text that is no number, so a caller who must tell them
// apart needs ok. Blanks around the text are ignored, and an empty text counts as no number.
double SatzFormular::zahl(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    bool gut = !t.isEmpty();
    double wert = 0;
    // The amounts of the grids are plain numbers; the general conversion is for the rest.
    if (const auto schlicht = gut ? schlichteZahl(t) : std::nullopt) {
        if (ok)
            *ok = true;
        return *schlicht;
    }
    if (gut) {
        try {
            wert = K::DoubleAusWert(Variant(t));
        } catch (const platform::automation::AutomationError& fehler) {
            // A failed conversion is reported and ends here; the caller sees only ok = false.
            framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Betrag als Zahl"));
            gut = false;
        }
    }
    if (ok)
        *ok = gut;
    return gut ? wert : 0;
}

// Visits the segments in message order, going into nested groups. A segment directly in a list
// walked with tiefe 0 is not visited; one in a group of that list is visited with depth 1, one in
// a group inside that with depth 2.
void SatzFormular::durchlaufen(
    const Variant& segmente, const std::function<void(const Variant&, int)>& besuch, int tiefe)
{
    namespace S = section302::Segmente;
    // The elements after the group's empty first one, as S::Elemente lists them, read in place:
    // a fill walks every segment of the message, and a list of copies per group cost more than
    // the visits (no visit changes the segments).
    if (!segmente.isArray())
        return;
    const platform::automation::SafeArray& a = segmente.asArray();
    // Starts one after the lower bound, past the empty first element.
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (S::IstGruppe(e))
            durchlaufen(e, besuch, tiefe + 1);
        else if (tiefe > 0)
            besuch(e, tiefe);
    }
}

// Replaces each field name by the box's text and keeps the element number, which gives the pairs
// that S::Segment takes.
QList<std::pair<int, QString>> SatzFormular::werte(const QList<std::pair<int, QString>>& positionenUndFelder) const
{
    QList<std::pair<int, QString>> w;
    for (const auto& [position, name] : positionenUndFelder)
        w.append({position, text(name)});
    return w;
}

QString SatzFormular::betrag(double wert)
{
    return QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// --- Context menu -----------------------------------------------------------------------------

void SatzFormular::AuswahlUmschalten()
{
    // Empty limits are preset to the whole grid, from row 1 to the last; limits entered by the
    // user are kept.
    if (text(QStringLiteral("txtWertVon")).isEmpty())
        setzen(QStringLiteral("txtWertVon"), QStringLiteral("1"));
    if (text(QStringLiteral("txtWertBis")).isEmpty())
        setzen(QStringLiteral("txtWertBis"), QString::number(m_positionen->Rows() - 1));
    m_auswahl->setVisible(!m_auswahl->isVisible());
    m_auswahl->raise();
}

// Column 0 is the row number, so a role of 0 or less means that the form has no such column.
bool SatzFormular::ZuzahlungBerechnenMöglich() const
{
    const Spaltenrollen r = Rollen();
    return r.einzelbetrag > 0 && r.zuzahlung > 0;
}

bool SatzFormular::AufsplittenMöglich() const
{
    const Spaltenrollen r = Rollen();
    return r.anzahl > 0 && r.menge > 0 && r.datum > 0;
}

// Sets the co-payment of each row to a percentage of its single amount, without regard to the
// quantity: 12,50 at 10 percent gives 1,25.
void SatzFormular::ZuzahlungBerechnen()
{
    // Each form names its own columns; the entry used fixed columns that hold other data on
    // most forms.
    if (!ZuzahlungBerechnenMöglich())
        return;
    const Spaltenrollen r = Rollen();
    bool ok = false;
    double prozent = zahl(text(QStringLiteral("txtZuzahlungsProzentsatz")), &ok);
    if (!ok) {
        // An unreadable percentage is replaced by 10 in the box too, so that the user sees what
        // was used.
        setzen(QStringLiteral("txtZuzahlungsProzentsatz"), QStringLiteral("10"));
        prozent = 10;
    }
    for (int zeile = 1; zeile < m_positionen->Rows(); ++zeile) {
        bool gültig = false;
        const double einzel = zahl(zelle(m_positionen, zeile, r.einzelbetrag), &gültig);
        // A row without a readable amount keeps the co-payment it has.
        if (!gültig)
            continue;
        const Variant zuzahlung = Modul::AufCentRunden(einzel * prozent / 100.0);
        D::GridZelleSetzen(m_positionen, r.zuzahlung, zeile, betrag(platform::automation::toDouble(zuzahlung)));
    }
    // The record forms E to S leave their totals as they are; the forms A to D sum again.
    if (m_buchstabe.size() == 1 && QStringLiteral("ABCD").contains(m_buchstabe))
        GesamtsummeBerechnen();
}

// Writes one value into the current column of a range of rows. If either limit is no whole number,
// nothing happens.
void SatzFormular::WertEinfügen()
{
    bool a = false;
    bool b = false;
    const int von = text(QStringLiteral("txtWertVon")).toInt(&a);
    const int bis = text(QStringLiteral("txtWertBis")).toInt(&b);
    if (!a || !b)
        return;
    const int spalte = m_positionen->Col();
    // Column 0 holds the row numbers and must not be overwritten.
    if (spalte < 1)
        return;
    for (int zeile = 1; zeile < m_positionen->Rows(); ++zeile)
        if (zeile >= von && zeile <= bis)
            m_positionen->setTextMatrix(zeile, spalte, text(QStringLiteral("txtWertEingabe")));
}

// Splits a row with a count of n into n rows, one per day, and asks for each date. The original
// row becomes the first part; the others are copies added at the end of the grid.
void SatzFormular::LeistungenAufsplitten()
{
    if (!Initialisiert || !AufsplittenMöglich())
        return;
    namespace A = framework::dialog::Antwort;
    namespace Kn = framework::dialog::Knöpfe;
    if (framework::dialog::Meldung(
            QStringLiteral("Möchten Sie die Leistung auf mehrere Tage aufsplitten?"), Kn::JaNein | Kn::Frage)
        != A::Ja)
        return;
    const Spaltenrollen r = Rollen();
    const int zeile = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
    const int spalte = m_positionen->Col();
    QDate start = QDate::fromString(zelle(m_positionen, zeile, r.datum), QStringLiteral("yyyyMMdd"));
    // Without a readable date in the row, today is the first suggestion.
    if (!start.isValid())
        start = QDate::currentDate();
    bool ok = false;
    const double anzahl = zahl(zelle(m_positionen, zeile, r.anzahl), &ok);
    // Only whole parts count: 3,5 gives three rows. With one part or none there is nothing to
    // split.
    const int teile = ok ? int(std::floor(anzahl)) : 0;
    if (teile <= 1)
        return;
    QDate vorher = start;
    for (int k = 1; k <= teile; ++k) {
        int ziel = zeile;
        if (k > 1) {
            m_positionen->setRows(m_positionen->Rows() + 1);
            ziel = m_positionen->Rows() - 1;
            // Copies all columns but the row number, which is written below together with quantity
            // and date.
            for (int c = 1; c < m_positionen->Cols(); ++c)
                m_positionen->setTextMatrix(ziel, c, m_positionen->TextMatrix(zeile, c));
        }
        // The suggestion follows the date entered last, not the start: after the 3rd, changed by
        // the user to the 5th, the next one offered is the 6th.
        const QDate vorschlag = k == 1 ? vorher : vorher.addDays(1);
        QDate datum;
        while (!datum.isValid()) {
            const QString eingabe = framework::dialog::Eingabe(
                QStringLiteral("Geben Sie das Datum für die ") + QString::number(k) + QStringLiteral(". Leistung ein"),
                QStringLiteral("Leistungen aufsplitten"),
                QLocale(QLocale::German).toString(vorschlag, QStringLiteral("dd.MMMM. yyyy")));
            if (eingabe.trimmed().isEmpty()) {
                // On cancelling, the row just added for this part has no date of its own yet and
                // is removed; parts already dated stay. For the first part no row was added.
                if (k > 1)
                    m_positionen->setRows(m_positionen->Rows() - 1);
                return;
            }
            // Tested before converting, so that a wrong entry leads to a message and another
            // question.
            if (K::IstDatum(Variant(eingabe)))
                datum = platform::automation::fromOADate(K::DatumAusWert(Variant(eingabe)).asDate()).date();
            else
                framework::dialog::Meldung(QStringLiteral("Kein gültiges Datum"));
        }
        m_positionen->setTextMatrix(ziel, 0, QString::number(ziel));
        m_positionen->setTextMatrix(ziel, r.menge, r.mengeText);
        m_positionen->setTextMatrix(ziel, r.datum, datum.toString(QStringLiteral("yyyyMMdd")));
        vorher = datum;
    }
    // Puts the cell back that was current before the split.
    m_positionen->setRow(zeile);
    if (spalte >= 0)
        m_positionen->setCol(spalte);
    GesamtsummeBerechnen();
}

} // namespace otherprov
