// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/shared/listen_form.h"

#include "dialogs/overviews/shared/formbau.h"
#include "framework/dialog/dialog_zustand.h"
#include "platform/automation/object.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QFont>

namespace uebersichten
{

// Gives the overview lists their shared base: opening the record set of selectable objects, and
// helpers with which a derived form builds its window and controls in code. The controls become
// children of the widgets they stand on, so Qt deletes them with their parents. A form has to set
// `fraObjekt` before `auswahlAnlegen` or `gesetzesVorlageAnlegen`, since both place their controls
// on it.
ListenForm::ListenForm(QWidget* parent)
    : Form(parent)
{ }

ListenForm::~ListenForm() = default;

void ListenForm::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    using platform::automation::Variant;
    // A condition of nothing but blanks is passed as a missing argument, not as a blank text; any
    // other goes on untrimmed.
    platform::automation::callMethod(framework::dialog::kalVORITesDialog::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant::missing() : Variant(sVorgabe),
            Variant(QStringLiteral("Nummer")),
            Variant(true)});
}

QWidget* ListenForm::fensterAnlegen(const QString& titel, int breite, int höhe)
{
    setWindowTitle(titel);
    setFixedSize(breite, höhe);
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(mitte);
    return mitte;
}

void ListenForm::werkzeugleisteAnlegen(QWidget* eltern)
{
    // Size and place do not matter, since the toolbar stays hidden; it exists to be reached by its
    // name and member.
    ToolObjekt = neu<platform::ui::Toolbar>(eltern, QStringLiteral("ToolObjekt"), 0, 0, 1, 1);
    ToolObjekt->hide();
}

void ListenForm::auswahlAnlegen()
{
    comKennung = neu<platform::ui::ComboBox>(fraObjekt, QStringLiteral("comKennung"), 0, 0, 1, 1);
    comKennung->hide();
    txtKennung = neu<platform::ui::TextBox>(fraObjekt, QStringLiteral("txtKennung"), 0, 0, 1, 1);
    txtKennung->hide();
    txtVorgabe = neu<platform::ui::TextBox>(fraObjekt, QStringLiteral("txtVorgabe"), 0, 0, 1, 1);
    txtVorgabe->hide();
}

platform::ui::Label* ListenForm::gesetzesVorlageAnlegen(int x, int y, int b, int h, const QFont& schrift)
{
    auto* l = neu<platform::ui::Label>(fraObjekt, QStringLiteral("lblGestzesVorlage"), x, y, b, h);
    l->setCaption(QStringLiteral("Gesetzesvorlage"));
    l->setFrameShape(QFrame::Box);
    // The cast selects `QLabel`'s own `setAlignment`, which takes Qt's alignment flags.
    static_cast<QLabel*>(l)->setAlignment(Qt::AlignCenter);
    l->setFont(schrift);
    // A derived form has to override `eventFilter` to act on the clicks.
    l->installEventFilter(this);
    return l;
}

} // namespace uebersichten
