// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/common/partner_form.h"

#include "dialogs/partners/common/partner_datensatz.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "framework/dialog/dialog_start.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QEvent>

#include <algorithm>
#include <functional>

namespace partnerform
{

using platform::automation::Variant;

PartnerForm::PartnerForm(QWidget* parent)
    : Form(parent)
{ }

// Defaulted here and not in the header, because `std::unique_ptr` needs the complete `Historie` to
// delete it and the header only forward-declares that class.
PartnerForm::~PartnerForm() = default;

namespace
{
/// Runs its action when the mouse leaves the watched control.
class VerlassenFilter : public QObject
{
public:
    // The watched control is passed as `eltern`, so Qt deletes the filter together with it.
    VerlassenFilter(QObject* eltern, std::function<void()> aktion)
        : QObject(eltern)
        , m_aktion(std::move(aktion))
    { }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Leave)
            m_aktion();
        // False lets the event go on to the control, which still handles its own leaving.
        return false;
    }

private:
    std::function<void()> m_aktion;
};
} // namespace

// Runs before the other methods: they read `m_kontrollen`, and most history calls go straight to
// `m_historie`, which is null until here. `m_kontrollen` is set before `notizHinweisEinrichten`,
// which takes the two note pictures from it.
void PartnerForm::kitEinrichten(const Kontrollen& kontrollen)
{
    setObjectName(QStringLiteral("frmDialog"));
    setFixedSize(size());
    kontrollen.lblHistory->raise();
    m_kontrollen = kontrollen;
    m_historie = std::make_unique<Historie>(kontrollen.lstHistorie, kontrollen.shpHistory);
    notizHinweisEinrichten();
}

void PartnerForm::notizHinweisEinrichten()
{
    // The mouse over a note picture shows the note's text beside it; moving off the picture or
    // onto the text hides it again.
    auto* hinweis = findChild<platform::ui::Label*>(QStringLiteral("lblHinweisText"));
    // A label the program's form brings along is reused with its own look; a new one is a child of
    // the form, which deletes it.
    if (!hinweis) {
        hinweis = new platform::ui::Label(this);
        hinweis->setObjectName(QStringLiteral("lblHinweisText"));
        hinweis->setWordWrap(true);
        hinweis->setAutoFillBackground(true);
        hinweis->setFrameShape(QFrame::Box);
    }
    hinweis->setVisible(false);
    const auto verbergen = [hinweis] { hinweis->setVisible(false); };
    connect(hinweis, &platform::ui::Label::MouseMove, this, verbergen);
    for (QWidget* bild : {m_kontrollen.lblKeineNotiz, m_kontrollen.lblNotizVorhanden}) {
        auto* l = qobject_cast<platform::ui::Label*>(bild);
        // The cast gives null for a missing picture as well as for one that is no `Label`; either
        // goes without hover text.
        if (!l)
            continue;
        connect(l, &platform::ui::Label::MouseMove, this, [this, hinweis, l] {
            // Read at each move, so the hover shows the notes as they stand in the text box,
            // including edits not yet saved.
            const QString text = m_kontrollen.txtHinweisText->Text().trimmed();
            if (text.isEmpty())
                return;
            hinweis->setCaption(text);
            // A third of the form's width, held between 200 and 400: a form 900 wide gives 300,
            // one of 450 gives 200, one of 1500 gives 400. The width is fixed before `adjustSize`,
            // so that the height follows from the wrapped text.
            hinweis->setFixedWidth(std::max(200, std::min(400, width() / 3)));
            hinweis->adjustSize();
            QPoint ort = l->mapTo(this, QPoint(0, l->height() + 2));
            // Keeps the right edge inside the form: at 900 with a label of 300, a picture at 750
            // puts the text at 600. The inner maximum prevents a negative position when the label
            // is wider than the form.
            ort.setX(std::min(ort.x(), std::max(0, width() - hinweis->width())));
            hinweis->move(ort);
            hinweis->raise();
            hinweis->setVisible(true);
        });
        l->installEventFilter(new VerlassenFilter(l, verbergen));
    }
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

// Without a settings word the answer is an Empty value, and `m_historie` is not touched.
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

// `m_einstellungGeladen` goes in by reference and is set there; the value read comes back through
// the virtual `setAppIni`, so a form's own override takes effect.
void PartnerForm::einstellungEinmalLaden()
{
    EinstellungEinmalLaden(
        m_einstellungGeladen, einstellungsWort(), m_kontrollen.StatusBar, [this](const Variant& v) { setAppIni(v); });
}

// The framework reports the cancel through a 16-bit variable, hence the local copy; any value but
// 0 means cancelled and gives false.
bool PartnerForm::dialogEntladen(int& cancel)
{
    qint16 abbrechen = 0;
    framework::dialog::kalVORITesVorgabe::DialogEntladen(abbrechen);
    cancel = abbrechen;
    return !cancel;
}

} // namespace partnerform
