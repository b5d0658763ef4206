// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of what the workbench lists: the provider and its identifier, the law and the
// procedure, with the search as one types in their boxes.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/providers/otherprov_302/frm_dialog_p.h"
#include "dialogs/providers/otherprov_302/steuerelement_neu.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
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

#include <QDate>

namespace otherprov302
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;

// Fills and resets the choices of the dialog and reacts when the user picks or searches one.
// Choosing an entry in comKennung reads the matching providers into comLeistungserbringer, and the
// choice there sets m_leistungserbringer and releases the message actions. Choosing a procedure
// sets m_gesetz, the window title and the message types. m_bereit ties these together: while it is
// false, comKennung_Click reads nothing and IKGetippt selects nothing, so code that changes the
// lists clears it first and then calls the click handler itself. Failed reads are caught within
// the methods and end in a status text, a message or a fallback value.
void frmDialog::ObjektInitialisieren()
{
    // Stays false until the last statement, so that the list changes below neither start a
    // provider read nor select an entry through IKGetippt.
    m_bereit = false;
    m_treffer.clear();
    m_zeilen = Variant();
    comLeistungserbringer->Clear();
    comLeistungserbringer->AddItem(AlleLE);
    comLeistungserbringer->setListIndex(0);
    // Each list is read on its own, so that a list the user may not read leaves the others.
    try {
        // Read only while the combo is empty. A later reset through cmdDefault_Click keeps the
        // list, the chosen entry, m_vorsysteme and m_alleVorsysteme as they are.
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
                // The session's array counts from 1, and numbers of 0 or below are dropped so that
                // they never reach the SQL list.
                for (qint32 i = 1; i <= obergrenze(erlaubt); ++i)
                    if (const qint32 nr = zahlVon(erlaubt.asArray().at(i)); nr > 0)
                        nummern << D::SQLZahl(nr);
                // With 3 and 7 permitted this becomes "WHERE Nummer IN (3, 7)". The empty string
                // is the mark, tested below, that the server is not asked at all; an empty
                // condition must not be passed on to lesen.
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
                // The combo shows only the description, so the number travels as item data of the
                // entry just added.
                cmbVorsystem->setItemData(cmbVorsystem->NewIndex(), zahlVon(element(z, 1)));
                m_vorsysteme.push_back(QString::number(zahlVon(element(z, 1))));
            }
            // The query takes only numbers above 0, so 0 has to be added by hand for users with
            // the right to all. It goes into m_vorsysteme alone and gets no entry in the combo.
            if (m_alleVorsysteme)
                m_vorsysteme.push_back(QStringLiteral("0"));
            cmbVorsystem->setListIndex(0);
        }
    } catch (const AutomationError& f) {
        StatusBar->Panels(1)->setText(QStringLiteral("Vorsysteme: ") + f.description());
    }
    try {
        // Both combos get the same entries in the same order. AlleKK is added before the server is
        // asked, so it is there even when the read fails.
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
        // The failure may have come before or after AlleKK was added, hence the test for an empty
        // list. Both combos end on entry 0 either way.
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
        // An option that is already on gets its handler called directly, so that a reset fills
        // m_gesetz, the title and the message types again even though the option itself does not
        // change.
        if (optGesetz[2]->Value())
            optGesetz_Click(2);
        else
            optGesetz[2]->setValue(true);
    } else {
        const qint32 vorgabe = vorgabeGesetz();
        // The order decides: option 2 is tried first, then 1, 0, 3, 4 and 5, and the first
        // permitted one ends the loop. If options 1 and 3 are both permitted, 1 is chosen and 3 is
        // not looked at.
        for (int i : {2, 1, 0, 3, 4, 5}) {
            const Verfahren& v = AlleVerfahren()[std::size_t(i)];
            qint32 nummer = 0;
            try {
                nummer = zahlVon(element(T::GesetzesVorlageHolen(Variant(v.gesetz)), 0));
            } catch (const AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage lesen"));
                // A law whose template cannot be read is passed over, and the next in the order
                // gets its chance.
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

// Returns 0 when the session value cannot be read. ObjektInitialisieren then takes the path for
// display types other than 5 and chooses option 2.
qint32 frmDialog::anzeigeTyp() const
{
    try {
        return zahlVon(D::SitzungsEigenschaft(QStringLiteral("AnzeigeTyp")));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Anzeigetyp lesen"));
        return 0;
    }
}

// A failed read is reported and gives 0, which GesetzZugelassen then receives as the default law.
qint32 frmDialog::vorgabeGesetz() const
{
    try {
        return zahlVon(D::SitzungsEigenschaft(QStringLiteral("DefaultGesetzesvorlage")));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Vorgabe-Gesetzesvorlage lesen"));
        return 0;
    }
}

void frmDialog::cmdDefault_Click()
{
    // Dropping the selection first means that comKennung_Click, if it runs, stops after clearing
    // the provider list, because the index is below 0.
    comKennung->setListIndex(-1);
    ObjektInitialisieren();
    // Has to follow ObjektInitialisieren, which hides the first four options; here they are shown
    // and enabled again and the session's default law is chosen.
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
            // The template array counts from 0, with the number in element 0 and the name in
            // element 1, whereas the rows returned by lesen count their fields from 1. A name
            // without a matching procedure leaves the current option on.
            const QString name = text(element(T::GesetzesVorlageHolen(vorgabe), 1));
            if (const Verfahren* v = VerfahrenZuGesetz(name))
                optGesetz[std::size_t(v->index)]->setValue(true);
        }
    } catch (const AutomationError& fehler) {
        // Without a default law the procedure chosen so far stays.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Vorgabe-Gesetzesvorlage lesen"));
    }
}

void frmDialog::optGesetz_Click(int index)
{
    // Cleared before the lookup, so that a failed one leaves 0 and not the number of the law
    // chosen before.
    m_gesetz = 0;
    // The table is addressed by the option's position here, while AktuellesVerfahren and
    // GesetzesbereichEinrichten go from v.index to the option. Both ways agree only as long as
    // each entry's index equals its place in the table.
    const Verfahren& v = AlleVerfahren()[std::size_t(index)];
    try {
        m_gesetz = qint16(zahlVon(element(T::GesetzesVorlageHolen(Variant(v.gesetz)), 0)));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage lesen"));
        m_gesetz = 0;
    }
    setWindowTitle(v.fenster);
    // The mode line named §302 under every procedure: it follows the option, as the caption.
    m_objekt = QStringLiteral("Abrechnung ") + v.knopf;
    // Only a mode line is replaced. A text such as "Vorsysteme: ..." left by a failed read in
    // ObjektInitialisieren stays visible, although that method chooses a procedure afterwards.
    if (StatusBar && StatusBar->PanelCount() > 0 && StatusBar->Panels(1)->Text().startsWith(QLatin1String("Modus: ")))
        StatusBar->Panels(1)->setText(QStringLiteral("Modus: ") + m_objekt + QStringLiteral(" anzeigen"));
    NachrichtenTypenFüllen();
}

// Returns the entry of the first option that is on, or nullptr when none is, so callers have to
// test the result. The pointer leads into the table of AlleVerfahren and is not the caller's to
// delete.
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
    // The old providers, the message list header and the actions are reset before the test below,
    // so nothing from the previous choice remains even when no new read follows.
    comLeistungserbringer->Clear();
    NachrichtenListenKopfSetzen();
    NachrichtenAktionenFreigeben(false);
    if (!m_bereit || comKennung->ListIndex() < 0)
        return;
    try {
        const QString recht = sitzungsText("BerechtigungMandant").toUpper();
        m_alleLeistungserbringer = platform::automation::MandantenRechtLesen(recht).alle;
        // With the right to all, the chosen entry does not narrow the read; otherwise its item
        // data is the hospital number that the providers must carry.
        const QString bedingung = m_alleLeistungserbringer
            ? QStringLiteral("WHERE KrankenhausNr > 0")
            : QStringLiteral("WHERE KrankenhausNr = ") + D::SQLZahl(comKennung->ItemData(comKennung->ListIndex()));
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer"), Variant(true));
        // The field order fixes the positions used below: 1 is the number, 2 the IK and 3 the
        // name.
        const Variant zeilen = lesen(o, felder({"Nummer", "IK", "Name"}), bedingung);
        m_bereit = false;
        comLeistungserbringer->AddItem(AlleLE);
        for (qint32 r = 1; r <= obergrenze(zeilen); ++r) {
            const Variant z = zeilen.asArray().at(r);
            comLeistungserbringer->AddItem(text(element(z, 2)) + QStringLiteral("; ") + text(element(z, 3)));
            comLeistungserbringer->setItemData(comLeistungserbringer->NewIndex(), zahlVon(element(z, 1)));
        }
        // Column 2 holds the IKs, which are kept as an SQL list of the providers now on offer.
        // Without rows the text is empty, so whoever builds a condition from it must expect that.
        m_leInListe = obergrenze(zeilen) > 0 ? D::SQLInListeSpalte(2, zeilen) : QString();
        const QString eigenesIK = comKennung->Text().section(QStringLiteral("; "), 0, 0).trimmed();
        int wahl = 0;
        // A single provider is preselected only if its IK is the one in front of the first "; " in
        // comKennung. For "123456789; Haus A" the row must carry 123456789; otherwise entry 0,
        // AlleLE, is chosen.
        if (obergrenze(zeilen) == 1 && text(element(zeilen.asArray().at(1), 2)) == eigenesIK)
            wahl = 1;
        comLeistungserbringer->setListIndex(wahl);
        fraLeistungserbringer->setCaption(
            QStringLiteral("Auswahl aus ") + QString::number(obergrenze(zeilen)) + QStringLiteral(" Treffern"));
        m_bereit = true;
        // Called once the list is complete, so that m_leistungserbringer and the actions match the
        // entry set above.
        comLeistungserbringer_Click();
    } catch (const AutomationError& f) {
        // Must be restored here too, otherwise a failed read would leave later choices in
        // comKennung without effect. The actions stay locked.
        m_bereit = true;
        Meldung(fehlerText(QStringLiteral("otherprov_302:comKennung_Click"), f), Knöpfe::Kritisch);
    }
}

// Leaves early when there is nothing to choose from, that is with an empty list or with AlleLE
// alone; the actions then stay locked as comKennung_Click left them. Otherwise entry 0 gives
// provider 0, meaning all, and any other entry gives the number in its item data.
void frmDialog::comLeistungserbringer_Click()
{
    if (comLeistungserbringer->ListCount() <= 1 && comLeistungserbringer->ListIndex() <= 0)
        return;
    m_leistungserbringer = comLeistungserbringer->ListIndex() > 0
        ? comLeistungserbringer->ItemData(comLeistungserbringer->ListIndex())
        : 0;
    NachrichtenAktionenFreigeben(true);
}

// Key 13, Enter, stores the combo's text as the search text, while key 23 keeps the one stored
// before. Both are used up by setting taste to 0 and return true; any other key is left untouched
// and returns false.
bool frmDialog::suchTaste(int& taste, ComboBox* combo, QString& gemerkt)
{
    if (taste == 13)
        gemerkt = combo->Text();
    else if (taste != 23)
        return false;
    taste = 0;
    return true;
}

// Looks for the next hit from the current entry and moves the selection there. The index is set
// with m_bereit false, and the earlier value is put back afterwards, so the caller has to run the
// click handler itself. Without a hit the selection stays and false is returned.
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
        // comKennung_Click reads the providers only while m_bereit is true, so it is set before
        // the call.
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
    // Waits for nine characters that read as a number, so a half-typed IK such as "12345" selects
    // nothing yet.
    if (!m_bereit || !zahl || t.size() != 9)
        return;
    // Starts at 1 because entry 0 of the provider list is AlleLE. The provider entries begin with
    // the IK, so "123456789" finds "123456789; Haus A"; the first match wins, and without one the
    // typed text stays.
    for (int i = 1; i < combo->ListCount(); ++i)
        if (combo->List(i).startsWith(t)) {
            combo->setListIndex(i);
            return;
        }
}

} // namespace otherprov302
