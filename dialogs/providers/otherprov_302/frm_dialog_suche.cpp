// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the billing messages, its limit and period, the list it shows with the
// files of a row, and the lists that narrow a search's hits.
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
#include "framework/dialog/fehler_melden.h"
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

#include <QDate>

namespace otherprov302
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;

// The menu entry and the button carry the same text, so both are set here after a change to
// m_grenze. The flag verdoppeln only changes the wording: with m_grenze at 500 the text is
// "Nachrichtengrenze (500)" or "Nachrichtengrenze verdoppeln (500)", and the limit itself stays as
// it is. The button may be absent, the menu entry must exist.
void frmDialog::grenzeAnzeigen(bool verdoppeln)
{
    const QString text = (verdoppeln ? S("Nachrichtengrenze verdoppeln (") : S("Nachrichtengrenze ("))
        + QString::number(m_grenze) + QLatin1Char(')');
    mnuTrefferGrenze->setText(text);
    if (m_grenzeKnopf)
        m_grenzeKnopf->setCaption(text);
}

// Sets the limit without searching again. It takes effect when AbrechnungsNachrichtenSuchen next
// compares its number of hits with m_grenze.
void frmDialog::GrenzeÜbernehmen()
{
    m_grenze = TrefferGrenzeAusEingabe(txtGrenze->Text());
    grenzeAnzeigen(false);
    fraGrenze->hide();
}

// Continues a search that stopped because it had more hits than m_grenze: the hits are cut to the
// chosen range and then listed.
void frmDialog::VonBisAnzeigen()
{
    const int anzahl = int(m_treffer.size());
    // An end beyond the last hit is pulled back, so "950" with 800 hits becomes "800". Text that
    // is no number counts as 0 in this comparison and goes on unchanged to TrefferBereich.
    if (txtTrefferBis->Text().trimmed().toInt() > anzahl)
        txtTrefferBis->setText(QString::number(anzahl));
    if (anzahl > 0) {
        std::vector<qint32> bereich;
        // Positions in the range count from 1 and the vector from 0, so position 1 reads
        // m_treffer[0].
        for (int i : TrefferBereich(txtTrefferVon->Text(), txtTrefferBis->Text(), anzahl))
            bereich.push_back(m_treffer[std::size_t(i - 1)]);
        // The hits outside the range are gone after this; only a new search brings them back.
        m_treffer = bereich;
    }
    // The list comes first, because the selection lists are built from the rows it loads.
    NachrichtenListeAnzeigen();
    AuswahlListenFüllen();
}

void frmDialog::NachrichtenAktionenFreigeben(bool frei)
{
    cmdNachrichtNeu->setEnabled(frei);
    cmdNachrichtAktualisieren->setEnabled(frei);
    comNachrichtTyp->setEnabled(frei);
}

// Without a chosen m_gesetz the method leaves the list and m_typCode untouched. If reading the
// template fails, both stay empty, and cmdNachrichtNeu_Click then asks for a message type instead
// of opening a dialog.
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
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage lesen"));
        return;
    }
    const TypListe l = NachrichtenTypen(name, heute);
    for (const QString& e : l.einträge)
        comNachrichtTyp->AddItem(e);
    // A negative default means that no entry is preselected, and m_typCode then stays empty until
    // the user picks one.
    if (l.vorgabe >= 0) {
        comNachrichtTyp->setListIndex(l.vorgabe);
        // The direct call sets m_typCode without relying on setListIndex to raise a click.
        comNachrichtTyp_Click();
    }
}

// The code is derived from the visible text of the entry, so a change to the wording of the
// entries also concerns TypCode.
void frmDialog::comNachrichtTyp_Click()
{
    m_typCode = otherprov302::TypCode(comNachrichtTyp->Text());
}

// The checks run from the mode and the user's right to the selections, and the first that fails
// ends the method. Nothing is stored here: the dialog named by m_typCode opens with number 0 and
// the parameters for a new message.
void frmDialog::cmdNachrichtNeu_Click()
{
    // In a mode other than display the click is ignored without a message.
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
        return;
    // A list whose first entry is blank counts as having no object, just like an empty list.
    if (comKennung->ListCount() == 0 || comKennung->List(0).isEmpty()) {
        KeinObjektMeldung();
        return;
    }
    if (m_typCode.isEmpty()) {
        Meldung(QStringLiteral("Sie haben noch keinen Nachrichtentyp ausgewählt!"), Knöpfe::Ausrufezeichen);
        return;
    }
    // A new message needs one particular provider. Index -1 (nothing selected), index 0 and the
    // text for all providers are therefore turned down alike.
    if (comLeistungserbringer->Text() == AlleLE || comLeistungserbringer->ListIndex() <= 0) {
        KeinObjektMeldung();
        return;
    }
    D::DialogAufrufen(m_typCode, 0, NeuParameter(comLeistungserbringer->Text(), m_typCode));
}

// Runs a complete search: hits, selection lists, history, saved settings. The steps after the
// search also run when it ended early, for example because the input was refused or the range
// frame was opened.
void frmDialog::cmdNachrichtAktualisieren_Click()
{
    // AbrechnungsNachrichtenSuchen only appends to m_treffer, so without this the hits of the
    // previous search would stay in the list.
    m_treffer.clear();
    AbrechnungsNachrichtenSuchen();
    AuswahlListenFüllen();
    m_historie.Ergänzen(
        txtRechnungsNummerSuchen->Text(), txtRechnungsNummerSuchenBis->Text(), comLeistungserbringer->Text());
    HistorieMarkeSetzen();
    // Saving the settings is secondary to the search. A failure is logged and shown in the status
    // bar, and the method still reaches its last two lines.
    try {
        if (D::Sitzung) {
            std::vector<Variant> e;
            // Limit and history are written together as one array, so a change to either of them
            // saves both.
            for (const QString& t : EinstellungSchreiben(m_grenze, m_historie))
                e.emplace_back(t);
            platform::automation::letProperty(D::Sitzung,
                QStringLiteral("BenutzerEinstellung"),
                Variant(SafeArray::of(std::move(e))),
                {Variant(QStringLiteral("otherprov_302"))});
        }
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Benutzer-Einstellungen speichern"));
        StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht gespeichert werden!"));
    }
    // A search that ended early never reached NachrichtenListeAnzeigen, and AuswahlListenFüllen
    // only restores the value it found. Setting the flag here lets the handlers that test it work
    // again in each case.
    m_bereit = true;
    D::BeschäftigtAnzeigen(false);
}

// Gathers the input, lets SuchbedingungBilden turn it into a condition, and reads the matching
// message numbers into m_treffer. Up to m_grenze hits are listed at once; with more, the user
// first picks a range and VonBisAnzeigen goes on from there. Without a procedure or with refused
// input, m_bedingung, m_zeilen and m_notizen stay empty.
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
    // Index 0 means no particular choice, which is also what cmdSelektionLöschen_Click sets; -1 is
    // treated the same.
    e.kostenträgerGewählt = cmbKostenträger->ListIndex() > 0;
    // An empty provider list searches as if all providers were selected.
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
    // The search uses the number stored with the entry, not its text. At index 0 or -1 the field
    // keeps its initial value.
    if (cmbVorsystem->ListIndex() > 0)
        e.vorsystemGewählt = QString::number(cmbVorsystem->ItemData(cmbVorsystem->ListIndex()));
    const QString von = txtAbrechnungVon->Text().trimmed();
    const QString bis = txtAbrechnungBis->Text().trimmed();
    namespace K = framework::base::kalVORITesKonvertierung;
    // The period counts only when both fields are filled. With just one of them filled, neither
    // bound is set and no message appears.
    if (!von.isEmpty() && !bis.isEmpty()) {
        if (K::IstDatum(Variant(von)) && K::IstDatum(Variant(bis))) {
            e.datumVon
                = platform::automation::fromOADate(platform::automation::toDouble(K::DatumAusWert(Variant(von))));
            QDateTime ende
                = platform::automation::fromOADate(platform::automation::toDouble(K::DatumAusWert(Variant(bis))));
            // A day typed without a time is read as 00:00:00, which would shut out nearly all of
            // the last day. It is moved to 23:59:59, while an end at 14:00 stays as typed. A typed
            // 00:00 cannot be told apart and is moved as well.
            if (ende.time() == QTime(0, 0))
                ende.setTime(QTime(23, 59, 59));
            e.datumBis = ende;
        } else {
            Meldung(QStringLiteral("Bitte gültiges Datum erfassen."));
            // After the message the search is not aborted. Both bounds become day 0 of the
            // automation date count, so the condition is still built with a period, not without
            // one.
            const QDateTime null(QDate(1899, 12, 30), QTime(0, 0));
            e.datumVon = null;
            e.datumBis = null;
        }
    }
    const SuchBedingung b = SuchbedingungBilden(*v, e);
    // The returned text is the reason for the refusal. Leaving here keeps m_bedingung empty and
    // the server unasked.
    if (!b.verweigert.isEmpty()) {
        Meldung(b.verweigert, Knöpfe::Ausrufezeichen);
        return;
    }
    m_bedingung = b.bedingung;
    D::BeschäftigtAnzeigen(true);
    try {
        const auto zusatz = D::ServerObjektErzeugen(v->zusatzTabelle, Variant(true));
        // Only the numbers are read at this point; the rows follow for the hits that are shown.
        // The sort order gives the positions in the range frame their meaning: position 1 is the
        // lowest message number.
        Variant zeilen = lesen(zusatz, felder({"NachrichtNr"}), m_bedingung + QStringLiteral(" ORDER BY NachrichtNr"));
        // No hit although the user gave an invoice number, a reference number or a file name: the
        // period may be what excludes the message, so it is worth looking without it.
        if (obergrenze(zeilen) == 0 && e.datumBis
            && (!e.rechnungVon.trimmed().isEmpty() || !e.referenzNummer.trimmed().isEmpty()
                || !e.dateiname.trimmed().isEmpty())) {
            // The base condition has no period in it, so this finds the date of a message that
            // lies outside the window.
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
                    // The new window runs between the old end and the found date, whichever comes
                    // first: an end on day 30 and a message of day 12 give 12 to 30. The old start
                    // plays no part.
                    const QDateTime a = std::min(*e.datumBis, gefunden);
                    QDateTime z = std::max(*e.datumBis, gefunden);
                    m_bedingung = b.basis + QStringLiteral(" AND ") + DatumsTeil(*v, a, z);
                    zeilen
                        = lesen(zusatz, felder({"NachrichtNr"}), m_bedingung + QStringLiteral(" ORDER BY NachrichtNr"));
                }
            }
        }
        // Server arrays count from 1. An empty result has the upper bound 0 and adds nothing.
        for (qint32 r = 1; r <= obergrenze(zeilen); ++r)
            m_treffer.push_back(zahlVon(element(zeilen.asArray().at(r), 1)));
    } catch (const AutomationError& f) {
        // The busy display is switched off before the message box waits for the user. The normal
        // way out has its own call further down.
        D::BeschäftigtAnzeigen(false);
        Meldung(fehlerText(QStringLiteral("otherprov_302:AbrechnungsNachrichtenSuchen"), f), Knöpfe::Kritisch);
        return;
    }
    D::BeschäftigtAnzeigen(false);
    fraNachrichten->setCaption(QString::number(m_treffer.size()) + QStringLiteral(" Nachrichten gefunden."));
    // A count equal to the limit is still listed: with a limit of 500, 500 hits appear at once and
    // 501 open the frame with the range 1 to 501. m_treffer keeps all of them for VonBisAnzeigen.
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

// Shows whatever m_treffer holds; the search, the range frame and the selection lists all end
// here. m_bereit is false while the grid is being filled, so that handlers testing it do not react
// to a half-built list.
void frmDialog::NachrichtenListeAnzeigen()
{
    fraTreffer->hide();
    m_bereit = false;
    // Emptied before the fill, so that after an error the data of the previous list is not taken
    // for that of the new one.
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
            // The fill writes the notes through this pointer. Their positions must match those in
            // m_zeilen, because the markers read both with the same row number.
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
    // Uses the number of rows loaded, not the number of hits, so after a failed fill the menu
    // entry is off.
    mnuPrüfen->setEnabled(Zeilenzahl() > 0);
    // The files of all shown messages are read once, so that a row click needs no server.
    m_dateiListen = Variant();
    if (Zeilenzahl() > 0) {
        std::vector<Variant> nummern;
        // The order matters: DateienZeigen uses the grid row as index into m_dateiListen, so entry
        // 3 must hold the files of row 3.
        for (const Zeile& z : ZeilenDaten())
            nummern.emplace_back(z.nummer);
        m_dateiListen = N::DateiNachrichtenListe(Variant(SafeArray::of(std::move(nummern), 1)));
    }
    // Row 0 is the heading; without a message row there is nothing to select.
    if (grdNachrichten->Rows() > 1)
        grdNachrichten->setRow(1);
    m_bereit = true;
    ZeilenMarkierungenAnzeigen(grdNachrichten->TopRow());
    prgFortschritt->hide();
    DateienZeigen(grdNachrichten->Row());
    InfoZeileSetzen();
}

// Resets the file grid to its heading and one blank row before anything else. A row outside the
// loaded lists, or an empty message list, therefore shows no files of the row selected before.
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
        // Entries with number 0 are left out, but column 0 keeps the position in the full list:
        // numbers 41, 0, 43 give two rows marked 1 and 3.
        if (zahlVon(element(d, 1)) == 0)
            continue;
        ++r;
        // The first file uses the blank row that is already there; from the second on, one row is
        // added. For r = 2 the grid needs 3 rows, heading included.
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
    // Called directly so that whatever depends on the selected file follows the new first row.
    grdDateien_Click();
}

// Builds the four selection lists from the loaded rows. m_bereit is off meanwhile, because setting
// an index could otherwise run AuswahlGewählt and replace the hits; the earlier value is put back
// at the end.
void frmDialog::AuswahlListenFüllen()
{
    const bool bereit = m_bereit;
    m_bereit = false;
    const std::vector<Zeile> zeilen = ZeilenDaten();
    m_auswahl.Aufbauen(zeilen);
    m_auswahlNummern.clear();
    // Stored in the order of the rows given to m_auswahl, so an index it returns later leads
    // straight to the message number.
    for (const Zeile& z : zeilen)
        m_auswahlNummern.push_back(z.nummer);
    // The order is that of cmbAuswahl. AuswahlGewählt repeats it and the table in
    // cmbAuswahlTyp_Click relies on it, so all three have to change together.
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
    // Type entry 3 gives combo[3] = 2, so only cmbAuswahl[2], the invoice date, is shown. Entry 0
    // and no selection (-1, clamped to 0) give -1 and leave the visible list as it is.
    const int wahl = combo[std::clamp(cmbAuswahlTyp->ListIndex(), 0, 4)];
    if (wahl < 0)
        return;
    for (int a = 0; a < 4; ++a)
        cmbAuswahl[std::size_t(a)]->setVisible(a == wahl);
}

// Narrows the list to the messages behind the chosen entry; art is the index of the combo box.
// With stored numbers 120, 121, 125 and indexes 0 and 2, the hits become 120 and 125.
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
    // AuswahlListenFüllen is not called here, since it would rebuild the maps from the narrowed
    // rows and the other entries of the search would be lost.
    NachrichtenListeAnzeigen();
}

} // namespace otherprov302
