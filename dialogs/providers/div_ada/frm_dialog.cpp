// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch notification of the fax and mail families: its segments both ways, the QS
// record and the names of its logical sender and recipient.
#include "dialogs/providers/div_ada/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/providers/div_ada/div_ada.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace divada
{

using platform::automation::SafeArray;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

// Reads one element without failing on odd data: a segment that is no array, one that is too
// short, and an Empty, Null or nested array element all give an empty string.
QString text(const Variant& segment, int element)
{
    if (!segment.isArray() || element > segment.asArray().upperBound())
        return {};
    const Variant& v = segment.asArray().at(element);
    return v.isEmpty() || v.isNull() || v.isArray() ? QString() : platform::automation::toText(v);
}

// Tells a nested group from a plain segment by its first element: a group has none, or Null or
// Empty there, while a segment carries its key. A value that is no array is not a group.
bool istGruppe(const Variant& s)
{
    if (!s.isArray())
        return false;
    const SafeArray& a = s.asArray();
    return a.upperBound() < a.lowerBound() || a.at(a.lowerBound()).isNull() || a.at(a.lowerBound()).isEmpty();
}

/// An error record "FHL" of the ten values at positions 2 to 11, laid over the record as read
/// when there is one (its further positions stay as they were).
Variant fehlerSegment(const Variant& gelesen, const QString& schlüssel, const QStringList& werte)
{
    // The record as read is reused only if it reaches element 11, since the last value goes to 9 +
    // 2 = 11. A shorter one is replaced by a new record of elements 0 to 13, filled with empty
    // strings so that 12 and 13 are defined too.
    SafeArray a = gelesen.isArray() && gelesen.asArray().upperBound() >= 11 ? gelesen.asArray() : SafeArray(0, 13);
    if (!gelesen.isArray() || gelesen.asArray().upperBound() < 11) {
        for (qint32 i = 0; i <= 13; ++i)
            a.set(i, Variant(QString()));
        a.set(0, Variant(schlüssel));
        a.set(1, Variant(QStringLiteral("FHL")));
    }
    // `werte` must hold ten entries; gefüllteZeilen always delivers that many.
    for (int s = 0; s < 10; ++s)
        a.set(s + 2, Variant(werte[s]));
    return Variant(a);
}

/// The ten cells of each row with a value: (row, values).
QList<std::pair<int, QStringList>> gefüllteZeilen(const platform::ui::Grid* g)
{
    // The grid row number travels with the values because empty rows are left out: with rows 1 and
    // 3 filled, the result carries 1 and 3, and the caller can still find the record that belongs
    // to row 3.
    QList<std::pair<int, QStringList>> zeilen;
    for (int z = 1; z < g->Rows(); ++z) {
        QStringList werte;
        bool belegt = false;
        for (int s = 0; s < 10; ++s) {
            // Zellwert turns "0" into an empty string, so a row holding nothing but zeros gives no
            // record, and a "0" in a filled row is written back as empty.
            werte << div_ada::Zellwert(g->TextMatrix(z, s));
            belegt = belegt || !werte.last().isEmpty();
        }
        if (belegt)
            zeilen.append({z, werte});
    }
    return zeilen;
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("DIV_ADA"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Creates the controls, so it has to precede every access through `ui`.
    ui->setupUi(this);
    Modul().setForm(this);
    framework::message::NachrichtenModulSetzen(&Modul());
    vorlageEinrichten();
    // The error edit area has no actions here: the errors are shown, not edited.
    for (auto* k : {ui->cmdFehlerÄndern, ui->cmdFehlerLöschen}) {
        // disconnect() removes only connections that already exist, so this loop must stay behind
        // vorlageEinrichten() to catch those made there.
        disconnect(k, nullptr, this, nullptr);
        k->setVisible(false);
    }
    // The QS record is read, never written: its fields show it and take no input.
    for (TextBox* t : {ui->txtAbsenderIK, ui->txtEmpfängerIK, ui->txtExterneId})
        t->setLocked(true);
    // The name fields follow the IK fields through their Change signals. Code that sets an IK
    // therefore also starts a server lookup and overwrites the name beside it.
    connect(ui->txtAbsenderIK, &TextBox::Change, this, [this] {
        ui->txtPhysAbsender->setText(KHAnzeigen(ui->txtAbsenderIK->Text()));
    });
    connect(ui->txtEmpfängerIK, &TextBox::Change, this, [this] {
        ui->txtPhysEmpfänger->setText(KostenträgerAnzeigen(ui->txtEmpfängerIK->Text()));
    });
}

frmDialog::~frmDialog()
{
    // The module is a static object that lives longer than this form. Without these two calls the
    // framework would keep a module whose form pointer refers to a destroyed window.
    framework::message::NachrichtenModulSetzen(nullptr);
    Modul().setForm(nullptr);
}

void frmDialog::Form_Load()
{
    NachrichtenVorlage::Form_Load();
}

QStringList frmDialog::FehlerFelder() const
{
    return div_ada::FeldNamen();
}

QString frmDialog::KHAnzeigen(const QString& ik)
{
    // Answered without asking the server. An IK that is filled but not found gives an empty string
    // instead, so the two cases look different on the form.
    if (ik.isEmpty())
        return QStringLiteral("unbekannt");
    try {
        const Variant name = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Krankenhaus")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
        return name.isEmpty() || name.isNull() ? QString() : platform::automation::toText(name);
    } catch (const platform::automation::AutomationError& fehler) {
        // The failure is reported here and ends as an empty name, so the Change handler that
        // called does not have to deal with this exception.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Name des Krankenhauses lesen"));
        return {};
    }
}

QString frmDialog::KostenträgerAnzeigen(const QString& ik)
{
    // Any other length returns before a server call; "10100001" with its eight digits gives an
    // empty name.
    if (ik.size() != 9)
        return {};
    // A card IK is first replaced by the insurer's IK it belongs to. If there is no such mapping,
    // the IK is looked up as given, so an insurer's own IK works as well.
    QString kasse = L::KassenIKZuKartenIK(ik);
    if (kasse.isEmpty())
        kasse = ik;
    try {
        const Variant name = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Krankenkasse")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(kasse))});
        return name.isEmpty() || name.isNull() ? QString() : platform::automation::toText(name);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Name der Krankenkasse lesen"));
        return {};
    }
}

void frmDialog::ObjektInitialisieren()
{
    // Events stay off while the fields are emptied and come back on in the last line, so a return
    // added in between would leave the form without them.
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    // These lists are written back on save. Left filled, they would carry segments of the previous
    // message into the next one.
    m_andere.clear();
    m_fehlerKK.clear();
    m_frühereInhalte.clear();
    m_inhalt = Variant();
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    for (TextBox* t : {ui->txtBearbeitungsStatus,
             ui->txtPhysAbsender,
             ui->txtPhysEmpfänger,
             ui->txtDateiInhalt,
             ui->txtAbsenderIK,
             ui->txtEmpfängerIK,
             ui->txtExterneId})
        t->setText(QString());
    // Emptied a second time on purpose: clearing txtAbsenderIK in the loop above can fire its
    // Change handler, and KHAnzeigen answers an empty IK with "unbekannt".
    ui->txtPhysAbsender->setText(QString());
    ui->txtPhysEmpfänger->setText(QString());
    ui->txtNameBenutzer->setText(D::StartModus == 2 ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                    : QString());
    // Brings both error grids back to two rows, the state FehlerAnzeigen relies on when
    // FormfelderFüllen fills them later.
    Modul().FehlerGridInitialisieren(ui->grdFehler);
    Modul().FehlerGridInitialisieren(ui->grdFehlerKK);
    NachrichtKopfVorbelegen();
    EreignisseAktiv = true;
}

void frmDialog::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
    // Taken after the base class has read, so that the copy matches the header of the message now
    // shown.
    N::VersandEinheitenKopie = N::Kopf.VersandEinheiten;
    // The button is looked up by name and may be absent, hence the test.
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdPdf")))
        k->setVisible(false);
}

void frmDialog::QSLesen(qint32 nummer)
{
    platform::automation::Args args({Variant(nummer), Variant(QString()), Variant(QString()), Variant(QString())});
    // The number only goes in; the three strings are passed by reference and hold the sender IK,
    // recipient IK and identification after the call. The flags must match the order of the
    // arguments.
    args.byRef = {false, true, true, true};
    try {
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("NachrichtenZusatzQS")),
            QStringLiteral("NachrichtenZusatzQSLesen"),
            platform::automation::InvokeKind::Method,
            args);
    } catch (const platform::automation::AutomationError& fehler) {
        // After a failed read the three fields keep what they showed before.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Zusatzdaten QS lesen"));
        return;
    }
    // Setting the two IKs also fills the hospital's and insurer's names through the Change
    // handlers.
    ui->txtAbsenderIK->setText(platform::automation::toText(args.positional[1]));
    ui->txtEmpfängerIK->setText(platform::automation::toText(args.positional[2]));
    ui->txtExterneId->setText(platform::automation::toText(args.positional[3]));
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // A message without a number has no record to look up, so its QS fields stay as they are.
    if (N::Kopf.Nummer > 0)
        QSLesen(N::Kopf.Nummer);
    m_andere.clear();
    m_fehlerKK.clear();
    m_frühereInhalte.clear();
    m_inhalt = Variant();
    // Element 0 is a mere placeholder, because the grid filling starts at the element after the
    // lower bound.
    SafeArray fehlerKK = SafeArray::of({Variant::null()});
    if (mvSegmente.isArray()) {
        const SafeArray& a = mvSegmente.asArray();
        for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
            const Variant& s = a.at(i);
            // A group gets an empty tag and so falls through to m_andere, which keeps it whole for
            // the save.
            const QString tag = istGruppe(s) ? QString() : text(s, 1);
            if (tag == QLatin1String("SDI")) {
                // The last file content wins; the earlier ones are kept as read.
                if (!m_inhalt.isEmpty())
                    m_frühereInhalte.append(m_inhalt);
                // With contents A, B and C in this order, the form shows C and m_frühereInhalte
                // holds A and B; the save then writes A, B, C again.
                m_inhalt = s;
                ui->txtDateiInhalt->setText(text(s, 2));
            } else if (tag == QLatin1String("FHL")) {
                // The insurer's errors are shown and written back (they were dropped on save).
                fehlerKK.append(s);
                // Entry n belongs to grid row n + 1. This holds because a segment with a tag is
                // always an array, so the grid filling skips none of these records;
                // FormfelderAuslesen depends on the pairing.
                m_fehlerKK.append(s);
            } else {
                // Takes whatever the form does not show, including entries that are no array, so
                // that a save does not lose them.
                m_andere.append(s);
            }
        }
    }
    div_ada::FehlerAnzeigen(ui->grdFehlerKK, Variant(fehlerKK));
    div_ada::FehlerAnzeigen(ui->grdFehler, N::Kopf.Fehler);
}

Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    SafeArray segmente = SafeArray::of({Variant::null()});
    // A message's earlier file contents stay in front of the one the form shows, so that the save
    // keeps them and a new read still shows that one.
    for (const Variant& s : m_frühereInhalte)
        segmente.append(s);
    // Built anew from the text box and appended on every save, even when the box is empty. It must
    // follow the earlier contents, because reading shows the last SDI.
    SafeArray sdi(0, 2);
    sdi.set(0, Variant(QStringLiteral("pSDI")));
    sdi.set(1, Variant(QStringLiteral("SDI")));
    sdi.set(2, Variant(ui->txtDateiInhalt->Text()));
    segmente.append(Variant(sdi));
    for (const auto& [zeile, werte] : gefüllteZeilen(ui->grdFehlerKK)) {
        // Row 3 takes m_fehlerKK[2], which preserves the positions the grid does not show. A row
        // beyond the records read gets a new record, and a row that was emptied is dropped.
        const Variant gelesen = zeile - 1 < m_fehlerKK.size() ? m_fehlerKK[zeile - 1] : Variant();
        segmente.append(fehlerSegment(gelesen, QStringLiteral("FHL"), werte));
    }
    // These keep their order among themselves but now stand behind the file contents and errors,
    // wherever they were read.
    for (const Variant& s : m_andere)
        segmente.append(s);
    SafeArray fehler = SafeArray::of({Variant::null()});
    for (const auto& [zeile, werte] : gefüllteZeilen(ui->grdFehler))
        fehler.append(fehlerSegment(Variant(), QStringLiteral("FHL"), werte));
    // Besides returning the segments, the method changes the shared header, here and with the test
    // flag above. Code that stores the header needs this call first.
    N::Kopf.Fehler = Variant(fehler);
    return Variant(segmente);
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // For any other tag the answer is an array whose only element is Null.
    if (sSegm != QLatin1String("FHL"))
        return Variant(SafeArray::of({Variant::null()}));
    // Positions 2 to 11 of an error record stand in the grid's columns 0 to 9 (they were
    // numbered 1 to 12, one column off); the page is the one that holds the grid.
    SafeArray l
        = SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(ui->sstBenutzer->indexOf(ui->tabFehlerKK))})),
            framework::message::Steuerelement(ui->grdFehlerKK)});
    // Elements 0 and 1 are taken by the page and the grid, so the columns start at element 2 and
    // each index equals the position in the error record: an error at position 5 finds column 3,
    // "Text".
    for (int s = 0; s < 10; ++s)
        l.append(Variant(s));
    return Variant(l);
}

void frmDialog::ObjektÖffnen()
{
    NachrichtenVorlage::ObjektÖffnen();
}

void frmDialog::ObjektSchließen()
{
    NachrichtenVorlage::ObjektSchließen();
    // Stays behind the base class call, so that closing there cannot leave the box visible.
    ui->cmbVorsystem->setVisible(false);
}

void frmDialog::FormularSperren(bool gesperrt)
{
    const bool offen = !gesperrt;
    // Only the enabled state changes here. The two IK fields were locked in the constructor and
    // still take no input once the form is open.
    for (QWidget* w : {static_cast<QWidget*>(ui->txtAbsenderIK),
             static_cast<QWidget*>(ui->txtPhysAbsender),
             static_cast<QWidget*>(ui->txtEmpfängerIK),
             static_cast<QWidget*>(ui->txtPhysEmpfänger),
             static_cast<QWidget*>(ui->chkTestnachricht)})
        w->setEnabled(offen);
    // The file content is locked, not disabled like the fields above; it is the text the user may
    // edit in change mode.
    ui->txtDateiInhalt->setLocked(gesperrt);
}

} // namespace divada
