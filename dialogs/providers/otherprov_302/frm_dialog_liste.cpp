// SPDX-License-Identifier: GPL-3.0-or-later
// The listed rows and the current one, and the entries of the search history.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/providers/otherprov_302/frm_dialog_p.h"
#include "dialogs/providers/otherprov_302/start_vorab.h"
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

#include <QMouseEvent>

namespace otherprov302
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;

// Keeps the listed messages in m_zeilen, an array of rows that are arrays themselves, and starts
// the actions offered for the row current in grdNachrichten. Grid row r is read as array row r,
// counted from 1, so both have to keep the same order. lblAuswahl_Click sends a click on to
// copying, opening, the note or the multi-copy, and the latter takes its rows from ZeilenDaten. A
// history entry goes the other way: it fills the search fields and then refreshes the list.
int frmDialog::Zeilenzahl() const
{
    // A list not filled yet is no array and counts as 0 rows, so loops from 1 do not run.
    return obergrenze(m_zeilen);
}

std::vector<Zeile> frmDialog::ZeilenDaten() const
{
    // Columns are taken by position, so a change in the column order of m_zeilen has to be
    // followed here. Column 17 is the message number, as in aktuelleNummer.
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
    // With 5 rows, a grid row of 0 or 6 gives an empty Variant. Callers have to test isArray
    // before reading a column.
    if (r < 1 || r > Zeilenzahl())
        return {};
    return m_zeilen.asArray().at(r);
}

qint32 frmDialog::aktuelleNummer() const
{
    const Variant z = aktuelleZeile();
    // 0 stands for no current message; NachrichtHinweis stops on anything below 1.
    return z.isArray() ? zahlVon(element(z, 17)) : 0;
}

void frmDialog::HistorieEintragWählen(const QString& eintrag)
{
    // All three search fields are set before the refresh is called, so that it finds the complete
    // entry.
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
        // Other mouse events leave the flag alone, so the click that follows still sees which
        // button was pressed. A left press clears it again.
        if (maus->type() == QEvent::MouseButtonPress)
            m_auswahlRechts = maus->button() == Qt::RightButton;
    });
}

// Goes from the type variant in column 4 to its law template and from there to the procedure. A
// null pointer means either an unknown variant or a failed lookup; the failure has been reported
// by then.
const Verfahren* frmDialog::ZeilenVerfahren(const Variant& zeile) const
{
    try {
        const Variant typ = T::NachrichtenTypVarianteHolen(element(zeile, 4));
        if (!typ.isArray())
            return nullptr;
        return VerfahrenZuGesetz(text(element(T::GesetzesVorlageHolen(element(typ, 2)), 1)));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verfahren der Nachricht lesen"));
        return nullptr;
    }
}

void frmDialog::lblAuswahl_Click(int index)
{
    // An empty list ends here, since stepping in it would set grid row 0.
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
        // Stepping wraps around: in a list of 5, row 1 goes to 5 and row 3 to 2. The return skips
        // the hide below, so the entries stay open for the next step.
        grdNachrichten->setRow(grdNachrichten->Row() <= 1 ? Zeilenzahl() : grdNachrichten->Row() - 1);
        return;
    case 5:
        grdNachrichten->setRow(grdNachrichten->Row() >= Zeilenzahl() ? 1 : grdNachrichten->Row() + 1);
        return;
    case 8:
        // Without the right the break still closes the entries.
        if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
            break;
        // Building comes first: it creates frmMultikopie if needed and fills the rows that the
        // page display reads.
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

} // namespace otherprov302
