// SPDX-License-Identifier: GPL-3.0-or-later
// The small helpers of the search fields: the history marker, "X" that clears the selection,
// the date pickers and the date shorthand on Enter, and whole-text selection on focus.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/providers/otherprov_302/steuerelement_neu.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/werte.h"
#include "platform/automation/variant.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"

#include <QDate>

namespace otherprov302
{

namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
using platform::automation::Variant;
using namespace platform::ui;

// Adds to fields that must already exist: the frame, the text boxes, the provider list and the
// history list are used here without being created.
void frmDialog::suchFelderBauen()
{
    shpHistory = neu<Shape>(fraObjekt, "shpHistory", 1161, 67, 7, 7);
    shpHistory->setShape(0);
    shpHistory->setFillStyle(0);
    // Needs the shape created just above, because it sets its fill color.
    HistorieMarkeSetzen();

    cmdSelektionLöschen = neu<CommandButton>(fraObjekt, "cmdSelektionLöschen", 1088, 60, 24, 22);
    cmdSelektionLöschen->setCaption(QStringLiteral("X"));
    connect(cmdSelektionLöschen, &CommandButton::Click, this, [this] { cmdSelektionLöschen_Click(); });

    // The date fields leave room for their pickers.
    txtAbrechnungVon->setGeometry(716, 90, 82, 22);
    txtAbrechnungBis->setGeometry(848, 90, 82, 22);
    // The time is what Enter appends to a shorthand date: the start gets the first minute of its
    // day, the end the last. The position in this array is also the index in dtpDatumsBox.
    const std::pair<TextBox*, const char*> felder[] = {{txtAbrechnungVon, " 00:00"}, {txtAbrechnungBis, " 23:59"}};
    for (int i = 0; i < 2; ++i) {
        TextBox* feld = felder[i].first;
        // The picker sits one pixel to the right of its field: 716 + 82 + 1 = 799 for the start,
        // 848 + 82 + 1 = 931 for the end.
        auto* picker = neu<DatePicker>(fraObjekt, "dtpDatumsBox", feld->x() + feld->width() + 1, 90, 19, 22);
        picker->setObjectName(QStringLiteral("dtpDatumsBox_") + QString::number(i));
        picker->setCalendarPopup(true);
        picker->setToolTip(QStringLiteral("Datum wählen"));
        dtpDatumsBox[std::size_t(i)] = picker;
        // Writes the day without a time; for the end field the search itself extends it to the
        // last second. The pointers are captured by value, as the loop variables are gone when the
        // handler runs.
        connect(picker, &DatePicker::Change, this, [this, picker, feld] {
            if (!m_bereit)
                return;
            feld->setText(picker->date().toString(QStringLiteral("dd.MM.yyyy")));
            feld->setFocus();
        });
        const QString zeit = QString::fromUtf8(felder[i].second);
        connect(feld, &TextBox::KeyPress, this, [this, feld, zeit](int& taste) {
            // Without a selected provider Enter is not handled here and the key keeps its value.
            if (taste != 13 || comLeistungserbringer->ListIndex() < 0)
                return;
            // The key arrives by reference, so setting it to 0 consumes the Enter.
            taste = 0;
            // A complete date starts the search at once. A shorthand is only replaced by its date,
            // so it takes a second Enter to search.
            if (K::IstDatum(Variant(feld->Text()))) {
                cmdNachrichtAktualisieren_Click();
                return;
            }
            // A shorthand ("T-7", "M-1", …) becomes a date with the day's first or last minute.
            const QString datum = D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy"), feld->Text());
            // Text that does not yield a date stays in the field for the user to correct.
            if (K::IstDatum(Variant(datum)))
                feld->setText(datum + zeit);
        });
    }
    // With the whole text selected, typing replaces the old value.
    for (TextBox* t : {txtAbrechnungVon, txtAbrechnungBis, txtRechnungsNummerSuchen, txtRechnungsNummerSuchenBis})
        connect(t, &TextBox::GotFocus, this, [t] {
            t->setSelStart(0);
            t->setSelLength(int(t->Text().size()));
        });
}

// Rebuilds the list from m_historie and colors the marker by whether there are entries. It has to
// run after each change to the history, as cmdNachrichtAktualisieren_Click does.
void frmDialog::HistorieMarkeSetzen()
{
    lstSuchHistorie->Clear();
    for (const QString& e : m_historie.Einträge())
        lstSuchHistorie->AddItem(e);
    shpHistory->setFillColor(m_historie.Einträge().isEmpty() ? qint32(0xE0E0E0) : qint32(0xFF0000));
}

// Only empties the input and starts no search. The provider, the limit and the checked menu
// entries keep their settings.
void frmDialog::cmdSelektionLöschen_Click()
{
    for (TextBox* t : {txtRechnungsNummerSuchen,
             txtRechnungsNummerSuchenBis,
             txtName,
             txtVorname,
             txtDateiname,
             txtRefNr,
             txtTransfernummer,
             txtAbrechnungVon,
             txtAbrechnungBis})
        t->setText(QString());
    // Index 0 is the entry the search treats as no choice; an empty list has no such entry to
    // select.
    if (cmbKostenträger->ListCount() > 0)
        cmbKostenträger->setListIndex(0);
}

} // namespace otherprov302
