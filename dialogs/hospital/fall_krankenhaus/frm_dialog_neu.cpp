// SPDX-License-Identifier: GPL-3.0-or-later
// A new message for the case shown or the first message of a new case: the type lists, the
// choice of the insurer case and the start of the message dialog with its parameter text.
#include "ui_frm_dialog.h"
#include "ui_frm_neue_nachricht.h"

#include "dialogs/hospital/fall_krankenhaus/fall_kk_regeln.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/hospital/fall_krankenhaus/neue_nachricht.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/gui_handling.h"

namespace fallkh
{

// Starts a new message, either for the case shown or as the first one of a new case. For a shown
// case the pick in comNachrichtTyp sets msNachrichtTyp, cmdNachrichtNeu_Click settles which
// insurer case is meant, and NachrichtNeuStarten checks the type against that case before it calls
// DialogAufrufen. For a new case NeuanlageFallStarten switches V::Bearbeitungsmodus to Anlegen and
// locks tabs and search, and NeuerFallAnlegen takes this back after its dialog call. The insurer
// controls exist only once neuVerbinden has run, so it must come before the methods that read
// uiNeu.
void frmDialog::neuVerbinden()
{
    using platform::ui::CommandButton;
    // The insurer choice belongs to the message tab; its controls come from a form file of
    // their own and are placed onto the tab.
    auto* halter = new QWidget(this);
    uiNeu = std::make_unique<Ui::NeueNachricht>();
    uiNeu->setupUi(halter);
    // The frame has to leave halter before halter is deleted, because a QWidget deletes its
    // children. Whatever stays on halter goes with it.
    uiNeu->frmNeuAuswahlKrankenkasse->setParent(ui->tabNachrichten);
    // An explicit hide is needed: a child that was never hidden would appear together with its
    // tab.
    uiNeu->frmNeuAuswahlKrankenkasse->setVisible(false);
    delete halter;

    connect(ui->comNachrichtTyp, &platform::ui::ComboBox::Click, this, [this] { comNachrichtTyp_Click(); });
    // After the overview took a clicked row: the type list of the row's procedure.
    connect(ui->grdNachrichten, &platform::ui::Grid::Click, this, [this] {
        const ÜbersichtsZustand& z = Übersicht();
        const int r = ui->grdNachrichten->Row();
        // Only a click on the row the overview has made its current one counts; row 0 and a list
        // that is not ready leave the type list as it is.
        if (!z.listeBereit || r < 1 || r != z.aktuelleZeile)
            return;
        // Column 4 can hold several parts separated by "; " and the first is the key: "AB; CD"
        // looks up "AB".
        const Variant variante = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(
            Variant(z.Element(r, 4).section(QStringLiteral("; "), 0, 0)));
        // Element 2 of the variant row leads to the law template, whose element 1 is the
        // procedure. If either lookup gives no array or one that is too short, the procedure is
        // empty and the list is still refilled.
        const Variant gesetz = variante.isArray() && variante.asArray().upperBound() >= 2
            ? framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(variante.asArray().at(2))
            : Variant();
        NachrichtTypListeVerfahren(
            gesetz.isArray() && gesetz.asArray().upperBound() >= 1 ? feldText(gesetz.asArray().at(1)) : QString());
    });
    connect(ui->cmdNachrichtNeu, &CommandButton::Click, this, [this] { cmdNachrichtNeu_Click(); });
    connect(uiNeu->cmdNeuAuswahlKrankenkasse_0, &CommandButton::Click, this, [this] {
        cmdNeuAuswahlKrankenkasse_Click(0);
    });
    connect(uiNeu->cmdNeuAuswahlKrankenkasse_1, &CommandButton::Click, this, [this] {
        cmdNeuAuswahlKrankenkasse_Click(1);
    });
    connect(uiNeu->cmbNeuAuswahlKrankenkasse, &platform::ui::ComboBox::KeyPress, this, [this](int& taste) {
        // 13 is the Enter key, which acts like the confirming button with index 0.
        if (taste == 13)
            cmdNeuAuswahlKrankenkasse_Click(0);
    });
    connect(ui->lstNachrichtenTypen, &platform::ui::ListBox::DblClick, this, [this] { NeuerFallAnlegen(); });
    connect(ui->cmdFallAnlegen, &CommandButton::Click, this, [this] { NeuerFallAnlegen(); });
    connect(ui->cmdFallVerwerfen, &CommandButton::Click, this, [this] {
        ui->frmNeuerFall->setVisible(false);
        suchsteuerungNachNeuanlage();
    });
}

void frmDialog::NachrichtTypListeFüllen()
{
    bFormLoad = false;
    ui->comNachrichtTyp->Clear();
    for (const QString& e : fallkh::NachrichtTypListe(bKassenSicht))
        ui->comNachrichtTyp->AddItem(e);
    // Choosing entry 0 runs the pick handler: the chosen type starts as that entry's.
    ui->comNachrichtTyp->setListIndex(0);
    // Set without regard to the earlier value, so bFormLoad is true after each normal run of this
    // method.
    bFormLoad = true;
}

void frmDialog::NachrichtTypListeVerfahren(const QString& verfahren)
{
    // Nothing is chosen: the chosen type stays in force until the user picks an entry.
    ui->comNachrichtTyp->Clear();
    for (const QString& e : fallkh::NachrichtTypListeVerfahren(verfahren, bKassenSicht))
        ui->comNachrichtTyp->AddItem(e);
}

void frmDialog::comNachrichtTyp_Click()
{
    const int i = ui->comNachrichtTyp->ListIndex();
    // Without a chosen entry msNachrichtTyp keeps its value, which NachrichtTypListeVerfahren
    // relies on when it refills the list.
    if (i < 0)
        return;
    // Entry 0 no longer swaps the overview's rows for older copies the grid does not show.
    msNachrichtTyp = NachrichtTypCode(ui->comNachrichtTyp->List(i));
}

void frmDialog::cmdNachrichtNeu_Click()
{
    // The overview is loaded first because the number of entries in the insurer list decides below
    // whether the user is asked.
    if (!FallKKGeladen())
        FallKKUebersicht();
    platform::ui::ComboBox* liste = uiNeu->cmbNeuAuswahlKrankenkasse;
    // A single entry leaves nothing to choose, so the frame is skipped. An empty list still opens
    // it, and confirming then goes on with insurer case 0.
    if (liste->ListCount() == 1) {
        NachrichtNeuStarten();
        return;
    }
    platform::ui::Frame* rahmen = uiNeu->frmNeuAuswahlKrankenkasse;
    const QRect knopf = ui->cmdNachrichtNeu->geometry();
    // Bottom edge on the button's bottom edge, left edge on its right edge; kept on the tab.
    const int links = std::min(knopf.right() + 1, ui->tabNachrichten->width() - rahmen->width());
    // QRect::right() is the last pixel inside, hence the + 1: a button at x 100 with width 80
    // gives 179 and the frame starts at 180. On a tab 400 wide a frame of 300 is pulled back to
    // 100, and max keeps a frame larger than the tab at 0.
    rahmen->move(std::max(0, links), std::max(0, knopf.bottom() + 1 - rahmen->height()));
    rahmen->setVisible(true);
    rahmen->raise();
    if (liste->ListCount() > 0) {
        const int zeile = ui->grdNachrichten->Row();
        ui->grdNachrichten->setCol(1);
        const QString ik = zeile > 0 ? ui->grdNachrichten->TextMatrix(zeile, 1).left(9) : QString();
        // Preselects the entry that starts with the first nine characters of column 1 in the
        // current row. Without a current row or a match the last entry is taken, index 2 of three.
        int gefunden = liste->ListCount() - 1;
        for (int i = 0; !ik.isEmpty() && i < liste->ListCount(); ++i)
            if (liste->List(i).startsWith(ik)) {
                gefunden = i;
                break;
            }
        liste->setListIndex(gefunden);
    }
    // With the focus on the list, Enter reaches its KeyPress handler and confirms the preselected
    // entry at once.
    liste->setFocus();
    platform::ui::GUIHandling::ListeAufklappen(liste);
}

void frmDialog::cmdNeuAuswahlKrankenkasse_Click(int index)
{
    // Index 0 confirms, any other index only closes the frame. It is hidden first, so it is gone
    // when NachrichtNeuStarten shows its questions.
    uiNeu->frmNeuAuswahlKrankenkasse->setVisible(false);
    if (index == 0)
        NachrichtNeuStarten();
}

// Asks for the case's own number under the condition that one of the two function columns is RV or
// KV. Getting a number above 0 back therefore means the condition holds, while Null, Empty or 0
// mean it does not.
bool frmDialog::IstRehaXMLFall(qint32 fallKK)
{
    if (fallKK <= 0)
        return false;
    const Variant n = platform::automation::callMethod(oFallKK,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")),
            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fallKK)
                + QStringLiteral(" AND (FunktionKostenträger IN ('RV', 'KV') OR FunktionBewilligungsstelle IN "
                                 "('RV', 'KV'))"))});
    return !n.isNull() && !n.isEmpty() && platform::automation::toLong(n) > 0;
}

QString frmDialog::neuesKrankenhausIK()
{
    // Only a listed hospital counts: a text typed over the combo never reaches the parameter
    // text; without one the open case's own hospital is used.
    const int i = ui->comKrankenhaus->ListIndex();
    // Both -1 and entry 0 fall through to the hospital of the open case.
    if (i > 0) {
        const QString ik = GewähltesIK(ui->comKrankenhaus->Text(), ui->comKrankenhaus->List(i));
        if (!ik.isEmpty())
            return ik;
    }
    if (gFallKH_Nummer == 0)
        return {};
    const QString ik = feldText(platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("IKKH")), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(gFallKH_Nummer))}));
    // Only the first nine characters are used, and the result is empty unless they pass IstIK, so
    // callers get a checked number or nothing.
    return IstIK(ik.left(9)) ? ik.left(9) : QString();
}

// Builds the dialog key and its parameter text in three ways. A MEDR type is refused for a
// Reha-XML case and otherwise gets a subtype, a three-character type for an insurer case outside
// Reha-XML needs the user's consent, and the rest passes unchanged.
void frmDialog::NachrichtNeuStarten()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    if (msNachrichtTyp.isEmpty()) {
        Meldung(QStringLiteral("Bitte wählen Sie zuerst einen Nachrichtentyp aus!"), Knöpfe::Ausrufezeichen);
        return;
    }
    platform::ui::ComboBox* liste = uiNeu->cmbNeuAuswahlKrankenkasse;
    // ItemData carries the number of the insurer case. With nothing selected it is 0, for which
    // IstRehaXMLFall is false and the consent branch is not entered.
    const qint32 fallKK = liste->ListIndex() >= 0 ? liste->ItemData(liste->ListIndex()) : 0;
    const bool fallGewählt = ui->comKennung->ListIndex() >= 0;
    const QString ik = neuesKrankenhausIK();
    QString parameter = NeueNachrichtParameter(fallGewählt, fallKK, gFallKH_FallNrKH, ik);
    QString schlüssel = msNachrichtTyp;
    if (IstMEDRTyp(msNachrichtTyp)) {
        if (IstRehaXMLFall(fallKK)) {
            Meldung(QStringLiteral("'MEDR'-Nachrichten sind unzulässig für diesen Fall!") + CRLF + CRLF
                    + QStringLiteral("Bitte wählen Sie eine Nachricht für das Reha-XML-Verfahren aus!"),
                Knöpfe::Ausrufezeichen);
            return;
        }
        const QString untertyp = MEDRUntertyp(ui->comNachrichtTyp->List(ui->comNachrichtTyp->ListIndex()));
        // The subtype goes into both texts: type MEDR with subtype 01 gives the key "MEDR-01" and
        // appends " -A:01" to the parameters.
        parameter += QStringLiteral(" -A:") + untertyp;
        schlüssel = msNachrichtTyp + QLatin1Char('-') + untertyp;
    } else if (msNachrichtTyp.size() == 3 && fallKK > 0 && !IstRehaXMLFall(fallKK)) {
        const QString kopf = QStringLiteral("Dieser Fall bassiert nicht auf dem Reha-XML-Verfahren!") + CRLF + CRLF
            + QStringLiteral("Regulär wäre eine 'MEDR'-Nachricht erforderlich.") + CRLF + CRLF;
        const QString fortfahren
            = QStringLiteral("Soll mit dem Anlegen einer Nachricht für das Reha-XML-Verfahren fortgefahren werden?");
        const QString medr = MEDRTypZuXMLTyp(msNachrichtTyp);
        // If a MEDR counterpart exists, the first question offers it and Yes swaps only the key. A
        // No leads to the second question, whether to go on with the chosen type. Without a
        // counterpart one question covers both, and anything but Yes ends without a dialog.
        if (!medr.isEmpty()) {
            if (Meldung(kopf + QStringLiteral("Soll deshalb eine '") + medr + QStringLiteral("' angelegt werden?"),
                    Knöpfe::Ausrufezeichen | Knöpfe::JaNein)
                == Antwort::Ja)
                schlüssel = MEDRDialogZuXMLTyp(msNachrichtTyp);
            else if (Meldung(fortfahren, Knöpfe::Frage | Knöpfe::JaNein) != Antwort::Ja)
                return;
        } else if (Meldung(kopf + fortfahren, Knöpfe::Ausrufezeichen | Knöpfe::JaNein) != Antwort::Ja) {
            return;
        }
    }
    D::DialogAufrufen(schlüssel, 0, parameter);
}

namespace
{

/// The selection list and the search fields and buttons, locked while a new case is laid out.
void sucheFreigeben(Ui::frmDialog& ui, bool frei)
{
    // One list serves locking and unlocking, so a control added here is covered in both
    // directions.
    for (QWidget* w : std::initializer_list<QWidget*> {ui.comKennung,
             ui.txtVorgabeName,
             ui.txtVorgabeVorname,
             ui.txtVorgabeFallNummer,
             ui.txtVorgabeAufnahmeDatum,
             ui.cmdSuchen,
             ui.cmdSelektionLöschen_0,
             ui.cmdSelektionLöschen_1})
        w->setEnabled(frei);
}

} // namespace

void frmDialog::NeuanlageFallStarten()
{
    // The first tab is made current before the other two are disabled, so that the current tab is
    // not one of those being switched off.
    ui->sstObjekt->setCurrentIndex(0);
    ui->sstObjekt->setTabEnabled(1, false);
    ui->sstObjekt->setTabEnabled(2, false);
    V::Bearbeitungsmodus = V::Anlegen;
    // The frame is laid over the whole tab at the size the tab has at this moment.
    ui->frmNeuerFall->setGeometry(0, 0, ui->tabPerson->width(), ui->tabPerson->height());
    ui->frmNeuerFall->setVisible(true);
    ui->frmNeuerFall->raise();
    ObjektSchließen();
    NeuanlageTypenFüllen();
    sucheFreigeben(*ui, false);
    // Leaves "Anlegen" as the one pressed button of the four. The keys contain umlauts and are
    // therefore converted from UTF-8, and a key without a button is passed over.
    for (const auto& [schlüssel, gedrückt] : {std::pair {"Anlegen", 1}, {"Anzeigen", 0}, {"Ändern", 0}, {"Löschen", 0}})
        if (auto* knopf = ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel)))
            knopf->setValue(gedrückt);
}

void frmDialog::NeuanlageTypenFüllen()
{
    ui->sstObjekt->setCurrentIndex(0);
    // Cleared first, since each new start fills the list again and would otherwise double the
    // entries.
    ui->lstNachrichtenTypen->Clear();
    for (const QString& e : NeuanlageTypen())
        ui->lstNachrichtenTypen->AddItem(e);
}

void frmDialog::suchsteuerungNachNeuanlage()
{
    sucheFreigeben(*ui, true);
}

// Both checks return before anything has changed, so the frame stays open and the user can
// complete the choice. After the dialog call the state set by NeuanlageFallStarten is taken back.
void frmDialog::NeuerFallAnlegen()
{
    const int i = ui->lstNachrichtenTypen->ListIndex();
    if (i < 0) {
        Meldung(QStringLiteral("Bitte wählen Sie zuerst einen Nachrichtentyp aus!"), Knöpfe::Ausrufezeichen);
        return;
    }
    // The new case belongs to the hospital chosen from the list, never to a typed text.
    const int kh = ui->comKrankenhaus->ListIndex();
    const QString ik = kh > 0 ? GewähltesIK(ui->comKrankenhaus->Text(), ui->comKrankenhaus->List(kh)) : QString();
    if (ik.isEmpty()) {
        Meldung(QStringLiteral("Sie haben kein ") + einrichtung() + QStringLiteral(" ausgewählt!"));
        return;
    }
    const QString code = NeuanlageCode(ui->lstNachrichtenTypen->List(i));
    D::DialogAufrufen(code, 0, NeuerFallParameter(code, ik));
    // Two buttons are enough here, as "Ändern" and "Löschen" were already released at the start.
    for (const auto& [schlüssel, gedrückt] : {std::pair {"Anlegen", 0}, {"Anzeigen", 1}})
        if (auto* knopf = ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel)))
            knopf->setValue(gedrückt);
    ui->frmNeuerFall->setVisible(false);
    // NachrichtNeuStarten does nothing in any other mode, so new messages become possible again
    // from here on.
    V::Bearbeitungsmodus = V::Anzeigen;
    suchsteuerungNachNeuanlage();
    ui->sstObjekt->setTabEnabled(1, true);
    ui->sstObjekt->setTabEnabled(2, true);
}

} // namespace fallkh
