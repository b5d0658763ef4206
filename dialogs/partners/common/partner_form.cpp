// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/common/partner_form.h"

#include "dialogs/partners/common/partner_datensatz.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "framework/dialog/dialog_start.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/text_box.h"

namespace partnerform
{

using platform::automation::Variant;

PartnerForm::PartnerForm(QWidget* parent)
    : Form(parent)
{ }

PartnerForm::~PartnerForm() = default;

void PartnerForm::kitEinrichten(const Kontrollen& kontrollen)
{
    setObjectName(QStringLiteral("frmDialog"));
    setFixedSize(size());
    kontrollen.lblHistory->raise();
    m_kontrollen = kontrollen;
    m_historie = std::make_unique<Historie>(kontrollen.lstHistorie, kontrollen.shpHistory);
}

bool PartnerForm::ObjektLöschenMeldung()
{
    return ObjektLöschenFragen(objektWorte(), m_kontrollen.txtName->Text(), m_kontrollen.txtKennung->Text());
}

bool PartnerForm::ObjektNichtSpeichernMeldung()
{
    return NichtSpeichernFragen(objektWorte(), m_kontrollen.txtName->Text(), m_kontrollen.txtKennung->Text());
}

void PartnerForm::KeinObjektMeldung()
{
    KeinObjektMelden(objektWorte());
}

Variant PartnerForm::AppIni() const
{
    const QString wort = einstellungsWort();
    return wort.isEmpty() ? Variant() : m_historie->AppIni(wort);
}

void PartnerForm::setAppIni(const Variant& wert)
{
    if (!einstellungsWort().isEmpty())
        m_historie->setAppIni(wert, m_kontrollen.StatusBar);
}

void PartnerForm::HistorieErgänzen(const QString& eintrag)
{
    m_historie->HistorieErgänzen(eintrag, m_kontrollen.comKennung->ListIndex() >= 0);
}

void PartnerForm::notizenZeigen(bool vorhanden)
{
    m_kontrollen.lblKeineNotiz->setVisible(!vorhanden);
    m_kontrollen.lblNotizVorhanden->setVisible(vorhanden);
}

void PartnerForm::notizenLesen(const Variant& zeilen)
{
    const QStringList z = NotizListe(zeilen);
    m_kontrollen.txtHinweisText->setText(z.join(QStringLiteral("\r\n")));
    notizenZeigen(!z.isEmpty());
}

void PartnerForm::einstellungEinmalLaden()
{
    EinstellungEinmalLaden(
        m_einstellungGeladen, einstellungsWort(), m_kontrollen.StatusBar, [this](const Variant& v) { setAppIni(v); });
}

bool PartnerForm::dialogEntladen(int& cancel)
{
    qint16 abbrechen = 0;
    framework::dialog::kalVORITesVorgabe::DialogEntladen(abbrechen);
    cancel = abbrechen;
    return !cancel;
}

} // namespace partnerform
