// SPDX-License-Identifier: GPL-3.0-or-later
// The shared field handlers of the section-301 main forms.
#include "dialogs/hospital/section301/handler_301.h"

#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/nachricht_301_p.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"

#include <QPointer>
#include <QRegularExpression>

namespace section301::Handler301
{

using platform::ui::ComboBox;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace M = KALVORITesDialogNachricht301;
using namespace detail;
using framework::message::hauptform::NachrichtenVorlage;

// Handles the events of a message form's version bar, status box, processing code list, IK boxes
// and two grid editors. Verbinden has to run first: it stores the form and the options in
// file-wide state, resets the edit rows and connects the handlers, which later find their controls
// by name. That state holds one form at a time, so a further call replaces it. In both grid
// editors a change button copies a row into the boxes and remembers its number, and the take-over
// writes the boxes back to that row, or to a free or new one.
qint16 FehlerKKZeile = 0;
qint16 STAZeile = 0;
bool STAÄnderung = false;

namespace
{

// Becomes null by itself when the form is destroyed, so a handler that tests it then returns
// early.
QPointer<NachrichtenVorlage> s_form;
Optionen s_optionen;

bool aktiv()
{
    return s_form && s_form->EreignisseAktiv;
}

// A negative index looks up the plain name; 0 and above address an element of a control array.
TextBox* feld(const char* name, int index = -1)
{
    return index < 0 ? steuer<TextBox>(QString::fromUtf8(name)) : steuer<TextBox>(QString::fromUtf8(name), index);
}

QString text(const char* name, int index = -1)
{
    TextBox* t = feld(name, index);
    return t ? t->Text() : QString();
}

// A box that the form lacks is skipped, so the callers need no check of their own.
void setzen(const char* name, const QString& wert, int index = -1)
{
    if (TextBox* t = feld(name, index))
        t->setText(wert);
}

/// The rows of a list edit grid: the fields into the row under edit, into row 1 when the grid's
/// current row is empty, else into a new last row.
int zielZeile(Grid* grid, qint16 unterBearbeitung, int ersteSpalte = 0)
{
    // A remembered row that no longer lies inside the grid falls through to the search for a free
    // row.
    if (unterBearbeitung > 0 && unterBearbeitung < grid->Rows())
        return unterBearbeitung;
    // Row 0 is the heading, so the current row counts from 1. A grid with a heading alone first
    // grows to two rows, and the min below keeps the row read inside the grid.
    const int aktuell = std::max(1, grid->Row());
    if (grid->Rows() < 2)
        grid->setRows(2);
    bool leer = true;
    for (int c = ersteSpalte; leer && c < grid->Cols(); ++c)
        leer = grid->TextMatrix(std::min(aktuell, grid->Rows() - 1), c).isEmpty();
    if (leer)
        return std::min(aktuell, grid->Rows() - 1);
    // The current row holds a value, so a row is appended: 4 rows become 5 and index 4 is
    // returned.
    grid->setRows(grid->Rows() + 1);
    return grid->Rows() - 1;
}

} // namespace

void Verbinden(NachrichtenVorlage* form, Optionen optionen)
{
    s_form = form;
    s_optionen = std::move(optionen);
    FehlerKKZeile = 0;
    STAZeile = 0;
    STAÄnderung = false;
    if (!form)
        return;
    // The form is not yet the framework's main form while it is built: found below the form.
    auto an
        = [form]<class T>(const QString& name, T*) { return qobject_cast<T*>(platform::ui::findControl(form, name)); };
    if (auto* bar = an(QStringLiteral("scrVersion"), static_cast<platform::ui::ScrollBar*>(nullptr)))
        QObject::connect(bar, &platform::ui::ScrollBar::Change, form, &scrVersion_Change);
    if (TextBox* t = an(QStringLiteral("txtVersichertenstatus"), static_cast<TextBox*>(nullptr)))
        QObject::connect(t, &TextBox::Change, form, &txtVersichertenstatus_Change);
    if (auto* c = an(QStringLiteral("cmbVKZ"), static_cast<ComboBox*>(nullptr)))
        QObject::connect(c, &ComboBox::LostFocus, form, &cmbVKZ_LostFocus);
    // The template shows the recipient's insurer for every user; here the side follows the
    // user area, and the invoice and payment switch their type by the insurer's kind.
    if (TextBox* t = an(QStringLiteral("txtEmpfängerIK"), static_cast<TextBox*>(nullptr))) {
        // A null slot removes the connections from this signal to the form, the template's handler
        // among them. The new connection has to follow, since in the reverse order it would be
        // removed as well.
        QObject::disconnect(t, &TextBox::Change, form, nullptr);
        QObject::connect(t, &TextBox::Change, form, &txtEmpfängerIK_Change);
    }
    if (TextBox* t = an(QStringLiteral("txtAbsenderIK"), static_cast<TextBox*>(nullptr))) {
        QObject::disconnect(t, &TextBox::Change, form, nullptr);
        QObject::connect(t, &TextBox::Change, form, &txtAbsenderIK_Change);
    }
    auto knopf = [form, an](const QString& name, auto routine) {
        if (auto* k = an(name, static_cast<platform::ui::CommandButton*>(nullptr)))
            QObject::connect(k, &platform::ui::CommandButton::Click, form, routine);
    };
    // A typed error text enables the take-over again.
    for (int i = 0; i < 10; ++i)
        if (TextBox* t
            = an(platform::ui::arrayElementName(QStringLiteral("txtFehlerKK"), i), static_cast<TextBox*>(nullptr)))
            QObject::connect(t, &TextBox::Change, form, [] {
                // The button depends on box 3, the error text, whichever of the ten boxes has
                // changed.
                if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerKKÜbernehmen")))
                    k->setEnabled(!text("txtFehlerKK", 3).isEmpty());
            });
    knopf(QStringLiteral("cmdFehlerKKÄndern"), &cmdFehlerKKÄndern_Click);
    knopf(QStringLiteral("cmdFehlerKKÜbernehmen"), &cmdFehlerKKÜbernehmen_Click);
    knopf(QStringLiteral("cmdFehlerKKLöschen"), &cmdFehlerKKLöschen_Click);
    // The three buttons share one handler; the index is captured by value because the loop
    // variable is gone when a click arrives.
    for (int i = 0; i <= 2; ++i)
        knopf(platform::ui::arrayElementName(QStringLiteral("cmdSTA"), i), [i] { cmdSTA_Click(i); });
}

// Asks the dialog's own rule first and falls back to type and version when there is none or it
// answers with an empty string. A private message takes the twin of the type, but a type without a
// twin keeps its own code.
QString VersionsKennung(qint16 version)
{
    if (s_optionen.kennung)
        if (QString k = s_optionen.kennung(version); !k.isEmpty())
            return k;
    const QString typ = M::PKVNachricht && !M::ZwillingsTyp(s_optionen.typ).isEmpty() ? M::ZwillingsTyp(s_optionen.typ)
                                                                                      : s_optionen.typ;
    return M::KennungDerVersion(typ, version);
}

void scrVersion_Change()
{
    auto* bar = steuer<platform::ui::ScrollBar>(QStringLiteral("scrVersion"));
    if (!bar)
        return;
    const qint16 version = qint16(bar->Value());
    // Padded to two digits: version 3 is shown as "03", version 16 as "16".
    setzen("txtNachrichtenVersion", QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0')));
    const QString kennung = VersionsKennung(version);
    // The code and its variant number are both set before VarianteAnzeigen is called, so they
    // already describe the new version when the form shows it.
    N::EigeneNachrichtenKennung = kennung;
    N::EigeneNachrichtenTypVariante = N::NachrichtenTypVarianteNummer(kennung);
    if (framework::dialog::NachrichtenHauptForm* hf = nachrichtenForm())
        hf->VarianteAnzeigen();
}

void txtVersichertenstatus_Change()
{
    if (s_form)
        VersichertenstatusAusText(*s_form);
}

void VersichertenstatusAusText(NachrichtenVorlage& form)
{
    // A typed status follows the rule of the typed status by its length, as in the information
    // dialogs, besides being spread over the three lists.
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    const QString status = text("txtVersichertenstatus");
    // The first four characters must be digits, while a fifth may be a letter: "1000a" passes,
    // "10a" does not. With input tracking off the method returns here, which the branch for a
    // second digit of 0 relies on.
    if (!form.EreignisseAktiv || status.isEmpty() || !ziffern.match(status.left(4)).hasMatch())
        return;
    auto* c12 = steuer<ComboBox>(QStringLiteral("cmbVersichertenStatus12"));
    auto* c34 = steuer<ComboBox>(QStringLiteral("cmbVersichertenStatus34"));
    auto* c5 = steuer<ComboBox>(QStringLiteral("cmbVersichertenStatus5"));
    if (!c12 || !c34 || !c5)
        return;
    // Every selection keeps the lists hidden for a private insurer.
    auto wählen = [](ComboBox* c, const QString& schlüssel) {
        D::ComboSchlüsselAuswählen(c, schlüssel);
        c->setVisible(!M::PKVNachricht);
    };
    // An empty list gets -1, no selection, as it has no entry 0.
    auto erster = [](ComboBox* c) { c->setListIndex(c->ListCount() > 0 ? 0 : -1); };
    // Lengths 2, 4 and 5 have a rule; any other length leaves the lists as they are, so a status
    // that is half typed does not disturb them.
    switch (status.size()) {
    case 2:
        wählen(c12, status);
        if (status[1] == QLatin1Char('0')) {
            // Writing the status box raises its Change again. With tracking off that nested call
            // returns at once instead of applying the rule to the text just set.
            form.EreignisseAktiv = false;
            erster(c34);
            setzen("txtVersichertenstatus", c12->ListIndex() > 0 ? c12->List(c12->ListIndex()).left(2) : status);
            form.EreignisseAktiv = true;
        } else if (status == QLatin1String("99")) {
            // Handled as a status of five characters, then the fifth list goes to its first entry.
            setzen("txtVersichertenstatus", QStringLiteral("99999"));
            // Tracking stays on in this branch, so the write above runs this method again with
            // five characters and sets the lists from "99", "99" and "9". This line has to come
            // after it, or the fifth list would end on the choice for "9".
            erster(c5);
        }
        break;
    case 4:
        if (status[1] == QLatin1Char('0'))
            erster(c34);
        else
            wählen(c34, status.mid(2, 2));
        break;
    case 5: {
        // "1000a" is split into "10", "00" and "A"; the last character is raised to upper case
        // before it is looked up.
        wählen(c12, status.left(2));
        wählen(c34, status.mid(2, 2));
        wählen(c5, status.mid(4, 1).toUpper());
        // The call works on a local copy of the tracking flag, and whatever it leaves there is
        // written back to the form.
        bool ereignisse = form.EreignisseAktiv;
        M::VersichertenstatusZusammensetzen(ereignisse);
        form.EreignisseAktiv = ereignisse;
        break;
    }
    default:
        break;
    }
}

void cmbVKZ_LostFocus()
{
    if (!aktiv())
        return;
    auto* c = steuer<ComboBox>(QStringLiteral("cmbVKZ"));
    if (!c)
        return;
    // Entry 0 counts as no choice, just like index -1, and clears the box.
    setzen("txtVerarbeitungsKennzeichen", c->ListIndex() > 0 ? D::ComboSchlüsselLesen(c) : QString());
    if (auto* rahmen = steuer<QWidget>(QStringLiteral("frmVKZ")))
        rahmen->setVisible(false);
    if (TextBox* t = feld("txtVerarbeitungsKennzeichen")) {
        t->setVisible(true);
        // The tab bit is added to the policy the box already has, so other ways of taking the
        // focus are kept.
        t->setFocusPolicy(Qt::FocusPolicy(t->focusPolicy() | Qt::TabFocus));
    }
}

namespace
{

// Both IK handlers end here. Where the dialog switches its type by IK, the name comes from the
// call that applies the insurer's kind; elsewhere it is simply read.
void nameZeigen(const QString& ik)
{
    const QString name = s_optionen.typWechselNachIK ? M::KostenträgerArtAnwenden(ik) : M::KrankenkassenNameLesen(ik);
    setzen("txtNameKostenträger", name);
}

} // namespace

// Counterpart of txtAbsenderIK_Change: both test the same condition with opposite sign, so for a
// given setting one of them acts and the other IK box cannot overwrite the name. kasseSendet
// decides when it is set, otherwise the user area does.
void txtEmpfängerIK_Change()
{
    if (!s_optionen.kasseSendet.value_or(nutzerKK()))
        nameZeigen(text("txtEmpfängerIK"));
}

void txtAbsenderIK_Change()
{
    if (s_optionen.kasseSendet.value_or(nutzerKK()))
        nameZeigen(text("txtAbsenderIK"));
}

void cmdFehlerKKÄndern_Click()
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehlerKK"));
    if (!grid || grid->Rows() < 2)
        return;
    // The heading as current row is turned into row 1. The number is kept so that the take-over
    // overwrites this row instead of looking for a free one.
    FehlerKKZeile = qint16(std::max(1, grid->Row()));
    // A column that the grid lacks empties its box, so no text of an earlier edit stays behind.
    for (int c = 0; c < 10; ++c)
        setzen("txtFehlerKK", c < grid->Cols() ? grid->TextMatrix(FehlerKKZeile, c) : QString(), c);
    if (TextBox* t = feld("txtFehlerKK", 0))
        t->setFocus();
}

void cmdFehlerKKÜbernehmen_Click()
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehlerKK"));
    if (!grid || text("txtFehlerKK", 3).isEmpty())
        return;
    const int zeile = zielZeile(grid, FehlerKKZeile);
    for (int c = 0; c < 10 && c < grid->Cols(); ++c) {
        grid->setTextMatrix(zeile, c, text("txtFehlerKK", c));
        setzen("txtFehlerKK", QString(), c);
    }
    FehlerKKZeile = 0;
    if (TextBox* t = feld("txtFehlerKK", 3))
        t->setFocus();
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerKKÜbernehmen")))
        k->setEnabled(false);
    // Errors of the partner's message: the error record goes back to the partner.
    const bool eintrag = framework::messagelist::kalVORITesDialogNachrichten::GridHatEintrag(grid);
    // The message head and the two visible boxes are set from the same values, so form and message
    // name the same sides.
    N::Kopf.Herkunft = eintrag ? QStringLiteral("KH") : QStringLiteral("KK");
    N::Kopf.Empfänger = eintrag ? QStringLiteral("KK") : QStringLiteral("KH");
    setzen("txtHerkunft", framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    setzen("txtEmpfänger", framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
}

void cmdFehlerKKLöschen_Click()
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehlerKK"));
    if (!grid)
        return;
    // The last data row is blanked rather than removed, which leaves an empty row for zielZeile to
    // fill next. From three rows on the current row goes, or row 1 when the heading is current.
    if (grid->Rows() < 3) {
        for (int c = 0; c < grid->Cols() && grid->Rows() > 1; ++c)
            grid->setTextMatrix(1, c, QString());
    } else {
        grid->RemoveItem(std::max(1, grid->Row()));
    }
    // A removal shifts the rows below it, so a remembered number could now point at a different
    // record.
    FehlerKKZeile = 0;
}

void cmdSTA_Click(int index)
{
    auto* grid = steuer<Grid>(QStringLiteral("grdSTA"));
    if (!grid)
        return;
    // Fields 0 to 2 are the grid's columns 1 to 3 (site, end day yyyymmdd, end time hhmm); 3 and
    // 4 the readable day and time that feed 1 and 2.
    const auto imÄnderungszugriff = [] {
        // Text in one of the five boxes is enough to count as an open edit, and the delete branch
        // then refuses.
        for (int i = 0; i < 5; ++i)
            if (!text("txtSTA", i).isEmpty())
                return true;
        return false;
    };
    switch (index) {
    case 0: // change
        if (grid->Rows() < 2)
            return;
        if (grid->Row() == 0)
            grid->setRow(1);
        STAZeile = qint16(grid->Row());
        // Flag and row number belong together: the take-over overwrites a row when the flag is set
        // and the number lies inside the grid.
        STAÄnderung = true;
        // The readable boxes first: their change handlers would rewrite the stored boxes.
        setzen("txtSTA", D::DatumAnzeigeFormatieren(grid->TextMatrix(STAZeile, 2), QStringLiteral("JJJJMMTT")), 3);
        setzen("txtSTA", D::DatumAnzeigeFormatieren(grid->TextMatrix(STAZeile, 3), QStringLiteral("HHMM")), 4);
        for (int c = 0; c < 3; ++c)
            setzen("txtSTA", c + 1 < grid->Cols() ? grid->TextMatrix(STAZeile, c + 1) : QString(), c);
        if (TextBox* t = feld("txtSTA", 0))
            t->setFocus();
        break;
    case 1: // delete
        if (imÄnderungszugriff()) {
            framework::dialog::Meldung(QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"),
                framework::dialog::Knöpfe::Kritisch,
                QStringLiteral("Tabellenzeile löschen"));
            return;
        }
        // With one data row or none the grid is set up afresh with its headings instead of losing
        // its last row.
        if (grid->Rows() <= 2) {
            D::GridInitialisieren(
                grid, {QString(), QStringLiteral("Standortnr."), QStringLiteral("Ende"), QStringLiteral("Uhrzeit")});
        } else {
            // The start of the selection is used when it lies among the data rows, otherwise row
            // 1.
            const int zeile = grid->SelStartRow() > 0 && grid->SelStartRow() < grid->Rows() ? grid->SelStartRow() : 1;
            grid->RemoveItem(zeile);
            // Column 0 carries the running number. After row 2 of three data rows is removed, the
            // former row 3 has to be numbered 2.
            for (int r = 1; r < grid->Rows(); ++r)
                grid->setTextMatrix(r, 0, QString::number(r));
        }
        break;
    case 2: // take over
        if (text("txtSTA", 0).isEmpty())
            return;
        {
            int zeile = 0;
            // The target is the row under edit, else row 1 while its site cell is empty, else a
            // new last row.
            if (STAÄnderung && STAZeile > 0 && STAZeile < grid->Rows()) {
                zeile = STAZeile;
            } else if (grid->Rows() >= 2 && grid->TextMatrix(1, 1).isEmpty()) {
                zeile = 1;
            } else {
                // A grid without rows grows to 2, not 1, so that row 0 stays free for the heading;
                // 4 rows become 5 and row 4 is filled.
                grid->setRows(std::max(2, grid->Rows() + 1));
                zeile = grid->Rows() - 1;
            }
            grid->setTextMatrix(zeile, 0, QString::number(zeile));
            // Box c goes to column c + 1, as column 0 holds the running number.
            for (int c = 0; c < 3 && c + 1 < grid->Cols(); ++c)
                grid->setTextMatrix(zeile, c + 1, text("txtSTA", c));
            // The readable boxes first: clearing them clears the stored boxes they feed.
            for (int i = 4; i >= 0; --i)
                setzen("txtSTA", QString(), i);
        }
        STAZeile = 0;
        STAÄnderung = false;
        break;
    default:
        break;
    }
}

} // namespace section301::Handler301
