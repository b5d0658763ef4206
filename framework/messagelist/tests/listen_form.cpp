// SPDX-License-Identifier: GPL-3.0-or-later
#include "listen_form.h"

#include "ui_listen_form.h"

#include "framework/messagelist/nachrichten_liste.h"

namespace listentest
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

// Stores the message list it is given and fills the grid from it: listeZeigen sets the grid up
// first, then ObjektLesen, which can run again later on the stored list.
ListenForm::ListenForm(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmListenDialog>())
{
    ui->setupUi(this);
}

ListenForm::~ListenForm() = default;

void ListenForm::listeZeigen(const platform::automation::Variant& liste)
{
    nachrichten = liste;
    N::NachrichtenListeEinrichten(ui->grdNachrichten, 1);
    ObjektLesen();
}

void ListenForm::ObjektLesen()
{
    ++gelesen;
    // The fill gets this member's address, so results of an earlier fill are dropped first.
    datensätze = platform::automation::Variant();
    N::ListenFüllung f;
    f.listenSpeicher = &datensätze;
    N::NachrichtenListeFüllen(ui->grdNachrichten, nachrichten, false, 0, f);
}

} // namespace listentest
