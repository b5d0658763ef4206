// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-copy: the page of the messages to copy and the copies made.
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
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

namespace otherprov302
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;

// Copies several messages at once, each with its own changed values. m_multikopie holds the rows,
// while the controls show one page of them, Multikopie::Seite lines long. Edits go from the
// controls into m_multikopie through the handlers connected here, and MultikopieSeiteAnzeigen
// writes the rows back into the controls with m_bereit off, so that the two do not trigger each
// other. Copying reads m_multikopie and not the controls, so the values of the rows must be stored
// there as they are typed. The frame is built when first needed and then reused.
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
        // Lines are 26 apart: k = 0 lies at 38, k = 3 at 116. The buttons below use the same
        // formula.
        const int y = 38 + k * 26;
        const auto i = std::size_t(k);
        chkMultikopie[i] = neu<CheckBox>(frmMultikopie, "chkMultikopie", 10, y, 20, 22);
        lblNameMultiKopie[i] = beschriftung(frmMultikopie, QString(), 34, y + 2, 300);
        txtlfndNummerMultikopie[i] = neu<TextBox>(frmMultikopie, "txtlfndNummerMultikopie", 340, y, 80, 22);
        txtlfndNummerMultikopie[i]->setMaxLength(10);
        // The number is for display: it is locked and has no handler that would store a change.
        txtlfndNummerMultikopie[i]->setLocked(true);
        txtVKZMultikopie[i] = neu<TextBox>(frmMultikopie, "txtVKZMultikopie", 426, y, 40, 22);
        txtVKZMultikopie[i]->setMaxLength(2);
        txtIKKKMultikopie[i] = neu<TextBox>(frmMultikopie, "txtIKKKMultikopie", 472, y, 100, 22);
        txtIKKKMultikopie[i]->setMaxLength(9);
        txtRECNrMultikopie[i] = neu<TextBox>(frmMultikopie, "txtRECNrMultikopie", 578, y, 170, 22);
        // The row is looked up when an event arrives, not when the control is built, because
        // paging changes which row line k stands for. It is null while the page is being filled
        // and for a line without a row, and the handlers then do nothing.
        const auto zeile = [this, k]() -> MultikopieZeile* { return m_bereit ? m_multikopie.AufSeite(k) : nullptr; };
        connect(chkMultikopie[i], &CheckBox::Click, this, [this, k, zeile] {
            if (MultikopieZeile* z = zeile()) {
                z->ausgewählt = chkMultikopie[std::size_t(k)]->Value() == 1;
                // The line touched last is offered as the template for the other lines, counted
                // from 1: a click on the third line (k = 2) puts 3 into txtVorlage.
                txtVorlage->setText(QString::number(k + 1));
            }
        });
        connect(txtIKKKMultikopie[i], &TextBox::Change, this, [this, k, zeile] {
            if (MultikopieZeile* z = zeile()) {
                // The typed IK stands alone: the name shown beside it was the old insurer's.
                z->kasse = Multikopie::NurZiffern(txtIKKKMultikopie[std::size_t(k)]->Text());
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
    // This is where line number Seite would begin, plus a gap of 4, so the buttons move down by
    // themselves when the page gets longer.
    const int y = 38 + Multikopie::Seite * 26 + 4;
    cmdMultikopieAlle = neu<CommandButton>(frmMultikopie, "cmdMultikopieAlle", 10, y, 150, 24);
    cmdMultikopieAlle->setCaption(QStringLiteral("alle Zeilen wie Zeile"));
    txtVorlage = neu<TextBox>(frmMultikopie, "txtVorlage", 164, y, 30, 24);
    txtVorlage->setMaxLength(1);
    chkGanzeAuswahl = neu<CheckBox>(frmMultikopie, "chkGanzeAuswahl", 200, y, 200, 24);
    chkGanzeAuswahl->setCaption(S("für alle Seiten übernehmen"));
    // The rows are changed in m_multikopie, which the controls do not follow by themselves, hence
    // the redisplay. The last argument tells whether the current procedure has start code 295, the
    // same test that unlocks the VKZ fields.
    connect(cmdMultikopieAlle, &CommandButton::Click, this, [this] {
        const Verfahren* v = AktuellesVerfahren();
        m_multikopie.WieZeile(
            txtVorlage->Text(), chkGanzeAuswahl->Value() == 1, v && v->startCode == QStringLiteral("295"));
        MultikopieSeiteAnzeigen();
    });
    cmdMultiKopieRückwärts = neu<CommandButton>(frmMultikopie, "cmdMultiKopieRückwärts", 420, y, 40, 24);
    cmdMultiKopieRückwärts->setCaption(QStringLiteral("<<"));
    // A false result means that there is nothing to redraw.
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
    // The frame lies over other controls of the form, which would show through without a filled
    // background.
    frmMultikopie->setAutoFillBackground(true);
    frmMultikopie->hide();
}

void frmDialog::MultikopieListeAufbauen()
{
    // The frame has to exist before the paging buttons are set below.
    if (!frmMultikopie)
        multikopieBauen(centralWidget());
    // The rows are taken from the list as it stands now; a later refresh of the list does not
    // reach them until this runs again.
    m_multikopie.Aufbauen(ZeilenDaten());
    cmdMultiKopieRückwärts->setVisible(m_multikopie.Blättern());
    cmdMultiKopieVorWärts->setVisible(m_multikopie.Blättern());
}

void frmDialog::MultikopieSeiteAnzeigen()
{
    if (!frmMultikopie)
        multikopieBauen(centralWidget());
    // Setting the controls raises their Click and Change events. With m_bereit on, the handlers
    // would write the displayed text back into the rows and move txtVorlage to the line filled
    // last.
    m_bereit = false;
    const Verfahren* v = AktuellesVerfahren();
    // The VKZ can be edited for start code 295; without a current procedure it stays locked.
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
        // A page may have fewer rows than lines. The lines left over are hidden above and keep
        // their old contents, which do no harm because the handlers find no row for them.
        if (!z)
            continue;
        txtVKZMultikopie[i]->setLocked(!mitVKZ);
        chkMultikopie[i]->setValue(z->ausgewählt ? 1 : 0);
        lblNameMultiKopie[i]->setCaption(m_multikopie.Beschriftung(k));
        txtlfndNummerMultikopie[i]->setText(z->laufendeNummer);
        txtVKZMultikopie[i]->setText(z->vkz);
        txtRECNrMultikopie[i]->setText(z->rechnungsNummer);
        // The row's kasse can be longer than the nine characters the field takes. Since the
        // handler is off, the row keeps its full text until somebody edits the field.
        txtIKKKMultikopie[i]->setText(z->kasse.left(9).trimmed());
    }
    // This sets true rather than the earlier value, so the method is meant for a form that has
    // finished loading.
    m_bereit = true;
}

// Returns the numbers of the copies made. A row that fails is noted and skipped, so one bad
// message does not stop the others.
std::vector<qint32> frmDialog::cmdMultikopieKopieren_Click()
{
    std::vector<qint32> kopien;
    const Verfahren* v = AktuellesVerfahren();
    // The right is tested last, so it is asked for when there are rows and a procedure to copy
    // with.
    if (m_multikopie.Zeilen().empty() || !v || !rechtPrüfen("BerechtigungNachrichtÄndern"))
        return kopien;
    int fehlerhaft = 0;
    QStringList fehler;
    for (const MultikopieZeile& z : m_multikopie.Zeilen()) {
        if (!z.ausgewählt)
            continue;
        const std::vector<Ersetzung> ersetzungen = Multikopie::Ersetzungen(v->gesetz, z);
        // Index 0 stays null and the replacements start at 1: three of them give indexes 0 to 3.
        // With none the list still reaches index 1, which then holds the number 0 instead of an
        // entry.
        SafeArray liste(0, qint32(std::max<std::size_t>(ersetzungen.size(), 1)));
        liste(0) = Variant::null();
        if (ersetzungen.empty())
            liste(1) = Variant(0);
        for (std::size_t e = 0; e < ersetzungen.size(); ++e) {
            const Ersetzung& r = ersetzungen[e];
            // An entry holds null, segment, value and position. The fifth element exists for
            // nurVorhanden and is left out otherwise, not set to false.
            liste(qint32(e + 1)) = r.nurVorhanden
                ? Variant(SafeArray::of(
                    {Variant::null(), Variant(r.segment), Variant(r.wert), Variant(r.position), Variant(true)}))
                : Variant(SafeArray::of({Variant::null(), Variant(r.segment), Variant(r.wert), Variant(r.position)}));
        }
        // Receives the numbers of the new messages and starts empty for each row. Inside this loop
        // it hides the function template neu that builds the controls.
        std::vector<qint32> neu;
        try {
            // One message goes into each call, so that an error can be tied to its number and the
            // next row still gets its turn.
            N::NachrichtenKopieren(Variant(SafeArray::of({Variant(z.nummer)}, 1)),
                Variant::missing(),
                {},
                Variant::missing(),
                QStringLiteral("C"),
                false,
                Variant(std::move(liste)),
                &neu);
        } catch (const AutomationError& f) {
            // Message 4711 appears in the report as "4711: " followed by the error text.
            fehler << QString::number(z.nummer) + QStringLiteral(": ") + f.description();
            continue;
        }
        // A copy written as checked is checked indeed before it counts as such.
        for (qint32 n : neu) {
            Variant fehlerListe;
            bool ausgenommen = false;
            const QString r = framework::message::DokumentationDialog::NachrichtNeuPrüfen(n, fehlerListe, ausgenommen);
            // Either a returned text or at least one entry in the error list makes the copy
            // faulty. It counts once, however many errors it has.
            if (!r.isEmpty() || (fehlerListe.isArray() && fehlerListe.asArray().upperBound() >= 1))
                ++fehlerhaft;
            // Faulty copies are returned too, since they exist and belong in the refreshed list.
            kopien.push_back(n);
        }
    }
    // The frame may not have been built if this is called without the page having been shown.
    if (frmMultikopie)
        frmMultikopie->hide();
    if (!fehler.isEmpty())
        Meldung(QStringLiteral("Nicht kopiert:\r\n") + fehler.join(QStringLiteral("\r\n")), Knöpfe::Ausrufezeichen);
    if (fehlerhaft > 0)
        Meldung(QString::number(fehlerhaft) + QStringLiteral(" Kopien sind fehlerhaft."), Knöpfe::Information);
    // If every copy failed, the list is left as it is.
    if (!kopien.empty())
        cmdNachrichtAktualisieren_Click();
    return kopien;
}

} // namespace otherprov302
