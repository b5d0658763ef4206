// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/produktionsaufnahme_fenster/produktionsaufnahme_fenster.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace dialogs::partners
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::CheckBox;
using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::OptionButton;
using platform::ui::TextBox;
namespace konv = framework::base::kalVORITesKonvertierung;

namespace
{

const QString kPlatzhalter = QStringLiteral("<bitte Einrichtung auswählen>");
const QString kJePartner = QStringLiteral(
    "Diese Einstellung wird je Kommunikationspartner gepflegt und hier weder angezeigt noch gespeichert.");

// Column positions within one row of the host's table, counted from 0, so Testverfahren is column
// 8. The order is the storage layout: inserting or moving a name shifts the columns that
// zeileSuchen, anzeigen and übernehmen read and write.
enum Feld { Nummer, Kennung, GesetzesVorlage, IKKrankenkassenGruppe, IKKH, IsDrucken, IsAktiv, AktivAb, Testverfahren };

// The platform's text for date 0, which stands for "no start date". leeren writes it into the date
// field, and EingabenGültig and übernehmen compare against it, so they all have to take it from
// here.
QString nullzeitText()
{
    return platform::automation::toText(Variant::date(0));
}

/// A stored start date as the user types it ("31.12.2010"); the zero time as the platform writes it.
QString datumText(const Variant& ab)
{
    // A pure day gets the German form: 40543.0 becomes "31.12.2010". A value with a time of day,
    // such as 40543.5, falls through to the platform's text, because the short form would drop the
    // time.
    if (ab.isDate() && ab.asDate() != 0.0) {
        const platform::automation::OADateParts teile = platform::automation::splitOADate(ab.asDate());
        if (teile.date.isValid() && teile.time.msecsSinceStartOfDay() == 0)
            return teile.date.toString(QStringLiteral("dd.MM.yyyy"));
    }
    return platform::automation::toText(ab);
}

// The Qt parent owns the box, so callers can keep the bare pointer or pass it straight on.
CheckBox* kasten(QWidget* eltern, const QString& name, const QString& text)
{
    auto* k = new CheckBox(eltern);
    k->setObjectName(name);
    k->setCaption(text);
    return k;
}

// With hinweis set the label becomes an explanatory note: blue, and wrapped so that a long
// sentence does not widen the window.
Label* beschriftung(QWidget* eltern, const QString& text, bool hinweis = false)
{
    auto* l = new Label(eltern);
    l->setCaption(text);
    if (hinweis) {
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: #0000c0;"));
    }
    return l;
}

// A box that no part of the system fills or stores: offered greyed, so that no setting looks
// saved that is not.
CheckBox* nichtGespeichert(CheckBox* k)
{
    k->setEnabled(false);
    k->setToolTip(kJePartner);
    // Handing the box back lets the call wrap kasten inside addWidget, for boxes that need no
    // member of their own.
    return k;
}

} // namespace

ProduktionsaufnahmeFenster::ProduktionsaufnahmeFenster(const ProduktionsaufnahmeArt& art, ProduktionsaufnahmeHost* host)
    : m_art(art)
    , m_host(host)
{
    setObjectName(art.name);
    setCaption(art.caption);
    aufbauen();
}

ProduktionsaufnahmeFenster::~ProduktionsaufnahmeFenster() = default;

// Builds the part common to all windows first, then the frames that depend on m_art.name. Some
// check box members are created for certain windows only, which is why Schließen and Bearbeitbar
// test them for null before use.
void ProduktionsaufnahmeFenster::aufbauen()
{
    const QString& p = m_art.suffix;
    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);
    auto* haupt = new QHBoxLayout(mitte);
    auto* links = new QVBoxLayout;
    haupt->addLayout(links, 1);

    auto* fra = new Frame(mitte);
    fra->setObjectName(QStringLiteral("fraProduktionsaufnahme"));
    fra->setCaption(QStringLiteral("Produktionsaufnahme"));
    auto* g = new QGridLayout(fra);
    comEinrichtung = new ComboBox(fra);
    comEinrichtung->setObjectName(QStringLiteral("comEinrichtung") + p);
    comEinrichtung->setStyle(2);
    comEinrichtung->setMinimumWidth(300);
    g->addWidget(beschriftung(fra, QStringLiteral("Einrichtung auswählen")), 0, 0);
    g->addWidget(comEinrichtung, 0, 1);
    chkDruckverfahren = kasten(fra, QStringLiteral("chkDruckverfahren") + p, QStringLiteral("Druckverfahren aktiv"));
    g->addWidget(chkDruckverfahren, 1, 0);
    g->addWidget(beschriftung(fra,
                     QStringLiteral("aktiv = die Nachrichten der Einrichtung sollen nicht versendet sondern "
                                    "ausgedruckt werden."),
                     true),
        1,
        1);
    chkProduktion = kasten(fra, QStringLiteral("chkProduktion") + p, m_art.produktionText);
    g->addWidget(chkProduktion, 2, 0);
    g->addWidget(
        beschriftung(fra,
            QStringLiteral("aktiv = die Nachrichten der Einrichtung sollen versendet oder ausgedruckt werden."),
            true),
        2,
        1);
    g->addWidget(beschriftung(fra, QStringLiteral("Produktion ab Zeitpunkt")), 3, 0);
    txtProduktionAb = new TextBox(fra);
    txtProduktionAb->setObjectName(QStringLiteral("txtProduktionAb") + p);
    txtProduktionAb->setMaxLength(35);
    // The date field and the two test options start disabled; Bearbeitbar(true) releases them.
    txtProduktionAb->setEnabled(false);
    g->addWidget(txtProduktionAb, 3, 1);
    // The test controls have a suffix of their own because the two suffixes can differ: the
    // frmStatistik entry in Arten() carries both "Statistik" and "L4L5".
    const QString& tp = m_art.testSuffix;
    chkTestverfahren
        = kasten(fra, QStringLiteral("chkTestverfahren") + tp, QStringLiteral("Testkennung überschreiben"));
    g->addWidget(chkTestverfahren, 4, 0);
    auto* optionen = new QWidget(fra);
    auto* ol = new QHBoxLayout(optionen);
    ol->setContentsMargins(0, 0, 0, 0);
    const QString optTexte[2] = {QStringLiteral("immer als Testnachricht"), QStringLiteral("immer als Echtnachricht")};
    // With the suffix "3011" the names become optTestVerfahren3011_0 and optTestVerfahren3011_1.
    // Index 0 means always test and index 1 always live; the table stores them as 1 and 2, so
    // übernehmen and anzeigen shift by one.
    for (int i = 0; i < 2; ++i) {
        optTestVerfahren[i] = new OptionButton(optionen);
        optTestVerfahren[i]->setObjectName(QStringLiteral("optTestVerfahren%1_%2").arg(tp).arg(i));
        optTestVerfahren[i]->setCaption(optTexte[i]);
        optTestVerfahren[i]->setEnabled(false);
        ol->addWidget(optTestVerfahren[i]);
    }
    // Live is preselected, so ticking the override without choosing an option stores 2, not 1.
    optTestVerfahren[1]->setValue(true);
    g->addWidget(optionen, 4, 1);
    g->setColumnStretch(1, 1);
    links->addWidget(fra);

    const QString& n = m_art.name;
    // These names must match the entries in Arten() exactly. A renamed entry would lose its frame
    // without any error.
    const bool übermittlung = n == u"frm3011" || n == u"frmPKV" || n == u"frm302" || n == u"frmEDIKUR";
    if (übermittlung) {
        auto* fraU = new Frame(mitte);
        fraU->setObjectName(QStringLiteral("fraÜbermittlung"));
        fraU->setCaption(QStringLiteral("Übermittlung"));
        auto* ul = new QVBoxLayout(fraU);
        chkKTIKErsetzen
            = kasten(fraU, QStringLiteral("chkKTIKErsetzen"), QStringLiteral("IK im Geschäftsvorfall ermitteln"));
        ul->addWidget(chkKTIKErsetzen);
        // frm302 gets the §302 box in place of chkIKZentrale and chkKOUBAbwarten, so both of those
        // stay uncreated in that window.
        if (n == u"frm302") {
            chkLEInUNB302
                = kasten(fraU, QStringLiteral("chkLEInUNB302"), QStringLiteral("Leistungserbringer IK in UNB (§302)"));
            ul->addWidget(chkLEInUNB302);
        } else {
            chkIKZentrale = kasten(fraU, QStringLiteral("chkIKZentrale"), QStringLiteral("Zentral-IK"));
            chkIKZentrale->setEnabled(false);
            ul->addWidget(chkIKZentrale);
            chkKOUBAbwarten = kasten(
                fraU, QStringLiteral("chkKOUBAbwarten"), QStringLiteral("Kostenübernahme abwarten (§301 Abs. 1)"));
            ul->addWidget(chkKOUBAbwarten);
        }
        // The two boxes are hidden rather than left out, because the click connection and
        // ikGeklickt below still use them in this window.
        if (n == u"frmPKV") {
            chkKTIKErsetzen->setVisible(false);
            chkIKZentrale->setVisible(false);
        }
        if (n == u"frmEDIKUR") {
            // No host fills or stores the transmission boxes of this window.
            nichtGespeichert(chkKTIKErsetzen);
            nichtGespeichert(chkIKZentrale);
            nichtGespeichert(chkKOUBAbwarten);
        } else if (chkIKZentrale) {
            // Reached by frm3011 and frmPKV: frmEDIKUR takes the branch above, and frm302 has no
            // chkIKZentrale. The flag lets ikGeklickt work in these windows alone.
            m_ikRegel = true;
            connect(chkKTIKErsetzen, &CheckBox::Click, this, &ProduktionsaufnahmeFenster::ikGeklickt);
        }
        links->addWidget(fraU);
    }
    if (n == u"frm302" || n == u"frm105" || n == u"frm295" || n == u"frm300") {
        auto* fraS = new Frame(mitte);
        fraS->setObjectName(QStringLiteral("fraSondervereinbarungen"));
        fraS->setCaption(QStringLiteral("Sondervereinbarungen"));
        auto* sl = new QVBoxLayout(fraS);
        sl->addWidget(beschriftung(fraS, QStringLiteral("Rechnungserstellung")));
        sl->addWidget(nichtGespeichert(kasten(fraS,
            QStringLiteral("chkRechnungsnummer%1Erhalten").arg(p),
            QStringLiteral("Rechnungsnummern des Leistungserbringers erhalten"))));
        sl->addWidget(nichtGespeichert(
            kasten(fraS, QStringLiteral("chkAbgrenzung%1ProKK").arg(p), QStringLiteral("Abgrenzen pro Krankenkasse"))));
        // This box has its own member, apart from chkKTIKErsetzen in the transmission frame,
        // because no chkIKZentrale depends on it. Unlike its neighbours here it is not greyed for
        // good; Bearbeitbar switches it.
        if (n == u"frm105" || n == u"frm295") {
            chkKTIKErsetzenGV = kasten(
                fraS, QStringLiteral("chkKTIKErsetzen") + p, QStringLiteral("IK im Geschäftsvorfall ermitteln"));
            sl->addWidget(chkKTIKErsetzenGV);
        }
        if (n == u"frm300")
            sl->addWidget(nichtGespeichert(
                kasten(fraS, QStringLiteral("chkBegleitzettel300"), QStringLiteral("Begleitzettel drucken"))));
        links->addWidget(fraS);
    }
    links->addStretch(1);

    auto* rechts = new QVBoxLayout;
    comSchließen = new CommandButton(mitte);
    comSchließen->setObjectName(QStringLiteral("comSchließen"));
    comSchließen->setCaption(QStringLiteral("&Schließen"));
    comSchließen->setDefault(true);
    comSchließen->setCancel(true);
    rechts->addWidget(comSchließen);
    rechts->addStretch(1);
    haupt->addLayout(rechts);

    // CustomizeWindowHint turns off the default title bar buttons, so just the listed ones appear.
    // Without schließfeld there is no close box, and the Schließen button is the way out that the
    // window itself offers.
    if (m_art.schließfeld)
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    else
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    // These handlers reach across several controls, so they are connected once all of those exist.
    connect(comEinrichtung, &ComboBox::Click, this, &ProduktionsaufnahmeFenster::EinrichtungGewählt);
    connect(chkTestverfahren, &CheckBox::Click, this, &ProduktionsaufnahmeFenster::testverfahrenGeklickt);
    connect(txtProduktionAb, &TextBox::Change, this, &ProduktionsaufnahmeFenster::datumPrüfen);
    connect(comSchließen, &CommandButton::Click, this, &ProduktionsaufnahmeFenster::Schließen);
}

void ProduktionsaufnahmeFenster::Form_Load()
{
    // The size must be settled before centring, since width() and height() enter the position. On
    // a free area of 1920 x 1040 at 0,0, a window of 720 x 400 lands at 600,320. Adding r.left()
    // and r.top() keeps it right on a screen whose free area does not start at 0.
    adjustSize();
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect r = bildschirm->availableGeometry();
        move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
    }
}

// Keeps the window from staying open over a minimised main window: the main window is restored
// first, then this one hides, and hideEvent enables the main window again. The host may have no
// main window, hence the null tests.
void ProduktionsaufnahmeFenster::Form_Activate()
{
    QWidget* haupt = m_host->Hauptfenster();
    if (!isVisible() || (haupt && haupt->isMinimized())) {
        if (haupt) {
            haupt->showNormal();
            haupt->setFocus();
        }
        hide();
    }
}

void ProduktionsaufnahmeFenster::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The close box hides the window like Schließen; the window stays loaded.
    if (unloadMode == platform::ui::UnloadMode::FormControlMenu) {
        // A nonzero cancel refuses the unload. For other unload reasons cancel is left as it came,
        // so this handler does not hold up an unload that the program itself starts.
        cancel = 1;
        Schließen();
    }
}

void ProduktionsaufnahmeFenster::hideEvent(QHideEvent* event)
{
    // A spontaneous event comes from the window system, for instance when the window is minimised.
    // The window is then still in use, so the main window must stay disabled and the code below is
    // skipped.
    Form::hideEvent(event);
    if (event->spontaneous())
        return;
    // Every way out (Schließen, the close box, the activation rule) gives the main window back.
    if (QWidget* haupt = m_host->Hauptfenster()) {
        // Undoes the setEnabled(false) of ProduktionsaufnahmeFensterSatz::zeigen. Without it the
        // main window would accept no input after this window has gone.
        haupt->setEnabled(true);
        haupt->raise();
        haupt->activateWindow();
    }
}

void ProduktionsaufnahmeFenster::Schließen()
{
    // frm3011 and frmPKV are linked as partners by ProduktionsaufnahmeFensterSatz::fenster. The
    // value is copied on closing, so the partner shows the same setting when it is opened next.
    // Other windows have no partner and skip this.
    if (m_koubPartner && chkKOUBAbwarten && m_koubPartner->chkKOUBAbwarten)
        m_koubPartner->chkKOUBAbwarten->setValue(chkKOUBAbwarten->Value());
    hide();
}

// Switches the window between editable and read-only. Values are left alone; just the enabled
// states change.
void ProduktionsaufnahmeFenster::Bearbeitbar(bool an)
{
    chkDruckverfahren->setEnabled(an);
    chkProduktion->setEnabled(an);
    txtProduktionAb->setEnabled(an);
    chkTestverfahren->setEnabled(an);
    // The options follow the override box even in an editable window: while it is unticked,
    // neither option has a meaning.
    const bool optionen = an && chkTestverfahren->Value() != 0;
    optTestVerfahren[0]->setEnabled(optionen);
    optTestVerfahren[1]->setEnabled(optionen);
    // The transmission boxes of frmEDIKUR were greyed for good by nichtGespeichert, and the loop
    // below would enable them again.
    if (m_art.name != u"frmEDIKUR") {
        for (CheckBox* k : {chkKTIKErsetzen, chkKOUBAbwarten, chkLEInUNB302, chkKTIKErsetzenGV})
            if (k)
                k->setEnabled(an);
        // chkIKZentrale is missing from the list above because its state depends on
        // chkKTIKErsetzen. This must come after the loop, since ikGeklickt reads whether that box
        // is enabled.
        if (chkIKZentrale)
            ikGeklickt();
    }
}

void ProduktionsaufnahmeFenster::testverfahrenGeklickt()
{
    // A disabled box means a read-only window, in which the options have to stay disabled whatever
    // the value is.
    if (!chkTestverfahren->isEnabled())
        return;
    const bool an = chkTestverfahren->Value() != 0;
    optTestVerfahren[0]->setEnabled(an);
    optTestVerfahren[1]->setEnabled(an);
}

void ProduktionsaufnahmeFenster::ikGeklickt()
{
    if (!m_ikRegel)
        return;
    // The central IK can be chosen only while the IK is determined from the business case and that
    // box is itself editable. Its tick is kept when it is disabled.
    chkIKZentrale->setEnabled(chkKTIKErsetzen->Value() != 0 && chkKTIKErsetzen->isEnabled());
}

// Empty text and the zero time both count as valid, because übernehmen stores either of them as
// date 0. Other text must be recognised as a date by the conversion library.
bool ProduktionsaufnahmeFenster::EingabenGültig() const
{
    const QString text = txtProduktionAb->Text().trimmed();
    return text.isEmpty() || text == nullzeitText() || konv::IstDatum(Variant(text));
}

// Marks the field but does not change the text, so a half-typed date can turn red and clear again
// as typing goes on. übernehmen calls it too when it refuses to store.
void ProduktionsaufnahmeFenster::datumPrüfen()
{
    const bool gültig = EingabenGültig();
    if (QWidget* editor = txtProduktionAb->editor())
        editor->setStyleSheet(gültig ? QString() : QStringLiteral("background-color: #ffc8c8;"));
    txtProduktionAb->setToolTip(
        gültig ? QString() : QStringLiteral("Kein gültiges Datum: >%1<").arg(txtProduktionAb->Text()));
}

// Finds the row for this window's law and the given facility, and returns its index or 0 if there
// is none. With duplicates the first match wins.
int ProduktionsaufnahmeFenster::zeileSuchen(const QString& ik)
{
    // The table mixes rows of several laws, so the facility alone does not identify a row; the law
    // number has to match as well.
    const qint32 gesetz = m_host->GesetzesVorlageNummer(m_art.gesetz);
    const SafeArray& tabelle = m_host->ProduktionsaufnahmeTabelle();
    // Starting at 1 or above keeps 0 free as the "not found" result, even if the array has an
    // element 0.
    for (qint32 i = std::max(1, tabelle.lowerBound()); i <= tabelle.upperBound(); ++i) {
        const Variant& zeile = tabelle.at(i);
        if (!zeile.isArray() || zeile.asArray().upperBound() < Testverfahren)
            continue;
        const SafeArray& z = zeile.asArray();
        // The try block sits inside the loop, so a row with an unconvertible cell is reported and
        // skipped while the search goes on with the next one.
        try {
            if (platform::automation::toLong(z.at(GesetzesVorlage)) == gesetz
                && platform::automation::toText(z.at(IKKH)) == ik)
                return i;
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UmwandlungMisslungen(
                fehler, QStringLiteral("Zeile der Produktionsaufnahme vergleichen"));
        }
    }
    return 0;
}

// Stores the controls into the facility's row. False means that the date was refused and nothing
// was written; true also covers a facility without a row, where there is nothing to store.
bool ProduktionsaufnahmeFenster::übernehmen(const QString& ik)
{
    // The row is looked up before the date is checked, so a bad date cannot hold the user at a
    // facility that has no row.
    const int nr = zeileSuchen(ik);
    if (nr == 0)
        return true;
    // A text that is no date is refused instead of being stored as the zero time.
    if (!EingabenGültig()) {
        datumPrüfen();
        return false;
    }
    // z refers to the row inside the host's table, so each set below changes the host's data
    // directly. A copy here would lose the input.
    SafeArray& z = m_host->ProduktionsaufnahmeTabelle()(nr).array();
    z.set(IsDrucken, Variant(chkDruckverfahren->Value() != 0));
    z.set(IsAktiv, Variant(chkProduktion->Value() != 0));
    const QString text = txtProduktionAb->Text().trimmed();
    z.set(AktivAb, text.isEmpty() || text == nullzeitText() ? Variant::date(0) : konv::DatumAusWert(Variant(text)));
    // 0 means no override, 1 always test, 2 always live. A ticked box with the second option
    // selected gives 2, which anzeigen turns back into option index 1.
    const qint16 test = chkTestverfahren->Value() == 0 ? 0 : (optTestVerfahren[0]->Value() ? 1 : 2);
    z.set(Testverfahren, Variant::integer(test));
    return true;
}

// Covers the two flags and the date. The test override is not part of it; EinrichtungGewählt
// resets that itself for a facility without a row.
void ProduktionsaufnahmeFenster::leeren()
{
    chkDruckverfahren->setValue(0);
    chkProduktion->setValue(0);
    txtProduktionAb->setText(nullzeitText());
}

// Expects a row index found by zeileSuchen, which has already checked that the row reaches column
// 8; the cells are read here without another bounds check.
void ProduktionsaufnahmeFenster::anzeigen(int nr)
{
    const SafeArray& z = m_host->ProduktionsaufnahmeTabelle().at(nr).asArray();
    // Null and empty cells count as off. A value that cannot be converted is reported and also
    // shown as off, so one bad cell does not stop the rest of the row from being displayed.
    auto flag = [](const Variant& v) {
        try {
            return !v.isNull() && !v.isEmpty() && platform::automation::toBoolean(v);
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Kennzeichen der Produktionsaufnahme"));
            return false;
        }
    };
    chkDruckverfahren->setValue(flag(z.at(IsDrucken)) ? 1 : 0);
    chkProduktion->setValue(flag(z.at(IsAktiv)) ? 1 : 0);
    const Variant ab = z.at(AktivAb);
    // The date is shown in German form beside the German input, not in the platform's US form
    // ("12/31/2010").
    txtProduktionAb->setText(ab.isEmpty() || ab.isNull() ? nullzeitText() : datumText(ab));
    // -1 stands for a value that could not be converted and matches neither branch below.
    int test = -1;
    try {
        test = platform::automation::toLong(z.at(Testverfahren));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Testverfahren der Produktionsaufnahme"));
    }
    // Showing a row must not unlock a read-only window, so the options' enabled state is touched
    // only while the override box is itself enabled. The values are set in either case.
    const bool frei = chkTestverfahren->isEnabled();
    if (test == 0) {
        chkTestverfahren->setValue(0);
        if (frei) {
            optTestVerfahren[0]->setEnabled(false);
            optTestVerfahren[1]->setEnabled(false);
        }
    } else if (test == 1 || test == 2) {
        chkTestverfahren->setValue(1);
        if (frei) {
            optTestVerfahren[0]->setEnabled(true);
            optTestVerfahren[1]->setEnabled(true);
        }
        optTestVerfahren[test == 1 ? 0 : 1]->setValue(true);
    }
}

// Changes facility in a fixed order: store the controls for the facility shown so far, then read
// the new selection, then display it. Displaying first would overwrite input not yet stored.
void ProduktionsaufnahmeFenster::EinrichtungGewählt()
{
    // Resetting the list index further down can raise Click again, and so can the host while it
    // fills the list. Neither is a choice by the user, and neither may store or display anything.
    if (m_zurückstellen || m_host->EinrichtungslisteLädt())
        return;
    // The combo box's Tag holds the IK of the facility whose values are in the controls. An empty
    // Tag means that none is shown, so nothing is stored.
    const QString tag = platform::automation::toText(comEinrichtung->Tag());
    if (!tag.isEmpty() && !übernehmen(tag)) {
        // The shown facility keeps its window until its date is corrected.
        m_zurückstellen = true;
        comEinrichtung->setListIndex(m_gezeigterEintrag);
        m_zurückstellen = false;
        return;
    }
    const int index = comEinrichtung->ListIndex();
    // Index 0 is the placeholder and -1 means no selection; both give an empty entry.
    const QString eintrag = index > 0 ? comEinrichtung->List(index) : QString();
    // The IK is the part before the first semicolon: "123456789; Klinik" gives "123456789".
    const QString ik = eintrag.section(QLatin1Char(';'), 0, 0).trimmed();
    // Updated only after the old facility has been stored, so a refused date can still lead back
    // to the previous entry.
    m_gezeigterEintrag = index;
    // An entry without ";" names no facility and is shown like the placeholder.
    if (index <= 0 || !eintrag.contains(QLatin1Char(';')) || ik.isEmpty()) {
        // Clearing the Tag makes the next selection skip storing, so the emptied controls cannot
        // overwrite the row of the facility shown before.
        comEinrichtung->setTag(Variant(QString()));
        leeren();
        return;
    }
    comEinrichtung->setTag(Variant(ik));
    // The first matching row is shown, the same row that is stored into.
    const int nr = zeileSuchen(ik);
    if (nr == 0) {
        // A facility without a row shows empty controls, not the previous facility's values.
        leeren();
        chkTestverfahren->setValue(0);
        if (chkTestverfahren->isEnabled()) {
            optTestVerfahren[0]->setEnabled(false);
            optTestVerfahren[1]->setEnabled(false);
        }
        return;
    }
    anzeigen(nr);
}

// ---------------------------------------------------------------------------------------------

ProduktionsaufnahmeFensterSatz::ProduktionsaufnahmeFensterSatz(ProduktionsaufnahmeHost* host)
    : m_host(host)
{ }

ProduktionsaufnahmeFensterSatz::~ProduktionsaufnahmeFensterSatz()
{
    // The windows are created without a parent, so this set has to delete them. An entry may be
    // empty by now, and deleting null does nothing.
    for (auto& [name, f] : m_fenster)
        delete f.data();
}

// Built once on first use and shared from then on. The names are more than labels: aufbauen,
// Bearbeitbar and fenster branch on them, and the law text is what GesetzesVorlageNummer looks up
// to find the rows.
const std::vector<ProduktionsaufnahmeArt>& ProduktionsaufnahmeFensterSatz::Arten()
{
    static const std::vector<ProduktionsaufnahmeArt> arten = {
        {"frm3011",
            "§301 Absatz 1 und 3 SGB V im Tessaro Server",
            "§301 Abs 1 SGB V",
            "§301 &Akut",
            "3011",
            "3011",
            "Produktion aktiv",
            false,
            true},
        {"frm3014",
            "§301 Absatz 4 SGB V im Tessaro Server",
            "§301 Abs 4 SGB V",
            "§301 &Reha",
            "3014",
            "3014",
            "Produktionsaufnahme",
            false,
            true},
        {"frmPKV",
            "PKV angelehnt an §301 Absatz 1 SGB V im Tessaro Server",
            "PKV 301",
            "§301 &PKV",
            "PKV",
            "PKV",
            "Produktionsaufnahme",
            false,
            true},
        {"frm302",
            "§302 SGB V im Tessaro Server",
            "§302 SGB V",
            "§302 s&LE",
            "302",
            "302",
            "Produktionsaufnahme",
            false,
            true},
        {"frm105",
            "§105 SGB XI im Tessaro Server",
            "§105 SGB XI",
            "§105 &Pflege",
            "105",
            "105",
            "Produktion aktiv",
            false,
            true},
        {"frm300", "§300 im Tessaro Server", "§300 SGB V", "§300 Apo", "300", "300", "Produktionsaufnahme", true, true},
        {"frm21", "§21 KHEntgG", "§21 KHEntgG", "§21", "21", "21", "Produktionsaufnahme", true, true},
        {"frmStatistik",
            "§5 und 17 BPflV im Tessaro Server",
            "Statistik BPflV",
            "Statistik",
            "Statistik",
            "L4L5",
            "Produktionsaufnahme",
            false,
            true},
        {"frmLDT",
            "Labordatentransfer im Tessaro Server",
            "LDT",
            "LDT",
            "LDT",
            "LDT",
            "Produktionsaufnahme",
            true,
            false},
        {"frm295", "§295 SGB V im Tessaro Server", "§295 SGB V", "§295", "295", "295", "Produktion aktiv", false, true},
        {"frmEDIKUR",
            "EDIKUR im Tessaro Server",
            "EDIKUR",
            "EDIKUR",
            "EDIKUR",
            "EDIKUR",
            "Produktion aktiv",
            true,
            false},
        {"frm3014XML",
            "§301 Absatz 4 SGB V XML im Tessaro Server",
            "§301 Abs 4 SGB V XML",
            "§301 Abs.4 SGB V XML",
            "3014XML",
            "3014XML",
            "Produktionsaufnahme",
            true,
            true},
    };
    return arten;
}

// Returns the window for a name and creates it on first request, or again if its entry has become
// empty. An unknown name gives nullptr.
ProduktionsaufnahmeFenster* ProduktionsaufnahmeFensterSatz::fenster(const QString& name)
{
    if (const auto it = m_fenster.find(name); it != m_fenster.end() && it->second)
        return it->second.data();
    for (const ProduktionsaufnahmeArt& art : Arten()) {
        if (art.name != name)
            continue;
        auto* f = new ProduktionsaufnahmeFenster(art, m_host);
        // The entry must be in the map before the partner is fetched. fenster("frm3011") asks for
        // frmPKV, which in turn asks for frm3011; finding it here ends the recursion, which would
        // otherwise go on creating windows.
        m_fenster[name] = f;
        // frm3011 and frmPKV show the same cost-coverage setting.
        const QString partner = name == u"frm3011" ? QStringLiteral("frmPKV")
            : name == u"frmPKV"                    ? QStringLiteral("frm3011")
                                                   : QString();
        if (!partner.isEmpty()) {
            // Asking for either window therefore creates both. The result is not null, since both
            // names are in Arten().
            ProduktionsaufnahmeFenster* p = fenster(partner);
            f->setKOUBPartner(p);
            p->setKOUBPartner(f);
        }
        return f;
    }
    return nullptr;
}

void ProduktionsaufnahmeFensterSatz::zeigen(const QString& name)
{
    // Resolved before the main window is touched: for an unknown name it would otherwise be
    // disabled with no window whose closing enables it again.
    ProduktionsaufnahmeFenster* f = fenster(name);
    if (!f)
        return;
    // Disabling the main window makes the new window act as modal. hideEvent reverses it, so a
    // window shown by this route should be left by hiding it.
    if (QWidget* haupt = m_host->Hauptfenster())
        haupt->setEnabled(false);
    f->Show(0);
}

} // namespace dialogs::partners
