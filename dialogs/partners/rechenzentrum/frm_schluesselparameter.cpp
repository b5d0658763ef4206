// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/rechenzentrum/frm_schluesselparameter.h"

#include "dialogs/partners/certificates/zertifikat_logik.h"
#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "framework/dialog/einstellungen.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

namespace rechenzentrum
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::Variant;
using platform::ui::CheckBox;
using platform::ui::CommandButton;
using platform::ui::Frame;
using platform::ui::OptionButton;

// Presets key length and request format from a start date and builds the frame in which the user
// picks trust centre, validity and format. ParameterVorgabe is a plain decision over two switch
// dates. The constructor creates the controls, sets their starting choices and connects the clicks
// to the routines of kalVORITesZertifikat or to handlers here. ParameterÖffnen reads the start
// date from the form, applies the decision and only then shows the frame. The flag m_setzen is
// shared by the check box handlers.
std::optional<SchlüsselVorgabe> ParameterVorgabe(
    const std::optional<QDate>& wechselPKCS7, const std::optional<QDate>& wechselSEC2019, const QDate& stichtag)
{
    // SEC2019 is tested first because a date past both switches meets the PKCS#7 test as well.
    // With switches on 1 January 2008 and 1 January 2020, 1 May 2024 gives {2, 4096} and 31
    // December 2019 falls through to {0, 2048}. The switch day itself counts as after.
    if (wechselSEC2019 && *wechselSEC2019 <= stichtag)
        return SchlüsselVorgabe {2, 4096};
    if (wechselPKCS7 && *wechselPKCS7 <= stichtag)
        return SchlüsselVorgabe {0, 2048};
    // Also reached when both switch dates are missing, since an empty optional skips its test.
    return std::nullopt;
}

namespace
{

// A setting that yields no date gives an empty optional, which ParameterVorgabe takes as a switch
// that has not happened.
std::optional<QDate> wechselDatum(const char* eintrag)
{
    return zertifikat::DatumAusWert(D::EinstellungHolen(
        QStringLiteral("DATUM_SECURITYTYP"), Variant(QString::fromUtf8(eintrag)), Variant(QString())));
}

// T needs a constructor taking the parent and a setCaption. The parent deletes the control, so the
// pointers kept in the members own nothing.
template <class T> T* neu(QWidget* eltern, const QString& name, const QString& text, const QRect& lage)
{
    auto* w = new T(eltern);
    w->setObjectName(name);
    w->setCaption(text);
    w->setGeometry(lage);
    return w;
}

} // namespace

SchlüsselParameterRahmen::SchlüsselParameterRahmen(QWidget* seite, QWidget* knopfRahmen)
    : QObject(seite)
    , m_seite(seite)
{
    cmdSchlüsselParameter[0] = neu<CommandButton>(
        knopfRahmen, QStringLiteral("cmdSchlüsselParameter_0"), QStringLiteral("&Parameter"), QRect(310, 108, 90, 26));
    frmSchlüsselparameter = neu<Frame>(
        seite, QStringLiteral("frmSchlüsselparameter"), QStringLiteral("Parameter"), QRect(6, 226, 896, 120));
    const auto gruppe = [&](const QString& titel, int x) {
        return neu<Frame>(frmSchlüsselparameter, QString(), titel, QRect(x, 20, 200, 92));
    };
    Frame* trust = gruppe(QStringLiteral("Trustcenter"), 10);
    Frame* laufzeit = gruppe(QStringLiteral("Laufzeit"), 220);
    Frame* format = gruppe(QStringLiteral("Format"), 430);
    const char* trustTexte[] = {"ITSG", "DKTIG", "DRV Bund"};
    const char* laufzeitTexte[] = {"1 Jahr", "2 Jahre", "3 Jahre"};
    const char* formatTexte[] = {"PKCS#7", "PEM", "SEC2019"};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 20, 42 and 64, so the last ends at 84 within the group's height of 92.
        // The index i also ties the texts to the handlers and to SchlüsselVorgabe::option, so the
        // order of the texts must not change alone.
        const QRect lage(10, 20 + 22 * i, 180, 20);
        chkTrustcenter[i]
            = neu<CheckBox>(trust, QStringLiteral("chkTrustcenter_%1").arg(i), QString::fromUtf8(trustTexte[i]), lage);
        chkParameter[i] = neu<CheckBox>(
            laufzeit, QStringLiteral("chkParameter_%1").arg(i), QString::fromUtf8(laufzeitTexte[i]), lage);
        optSchlüsselParameter[i] = neu<OptionButton>(
            format, QStringLiteral("optSchlüsselParameter_%1").arg(i), QString::fromUtf8(formatTexte[i]), lage);
    }
    // Set before the handlers below are connected, so a Click raised here does not reach them.
    chkParameter[2]->setValue(1);
    optSchlüsselParameter[2]->setValue(true);
    cmdSchlüsselParameter[1] = neu<CommandButton>(frmSchlüsselparameter,
        QStringLiteral("cmdSchlüsselParameter_1"),
        QStringLiteral("&Abbrechen"),
        QRect(780, 30, 100, 26));
    cmdSchlüsselParameter[2] = neu<CommandButton>(frmSchlüsselparameter,
        QStringLiteral("cmdSchlüsselParameter_2"),
        QStringLiteral("&Übernehmen"),
        QRect(780, 62, 100, 26));
    frmSchlüsselparameter->setVisible(false);
    // Nothing in this class enables the button again; that is left to the form's change of mode.
    cmdSchlüsselParameter[0]->setEnabled(false);

    connect(cmdSchlüsselParameter[0], &CommandButton::Click, this, &SchlüsselParameterRahmen::ParameterÖffnen);
    connect(cmdSchlüsselParameter[1], &CommandButton::Click, this, [] { kalVORITesZertifikat::ParameterVerbergen(); });
    connect(cmdSchlüsselParameter[2], &CommandButton::Click, this, [] { kalVORITesZertifikat::ParameterÜbernehmen(); });
    // The boxes raise Click when a routine sets them too: only the user's click is handled.
    for (int i = 0; i < 3; ++i) {
        connect(chkTrustcenter[i], &CheckBox::Click, this, [this, i] {
            if (m_setzen)
                return;
            // One flag covers both groups of boxes: while either handler runs, a Click from any of
            // the six boxes is dropped.
            m_setzen = true;
            kalVORITesZertifikat::TrustcenterWählen(i);
            kalVORITesZertifikat::TrustcenterÜbernehmen(i);
            m_setzen = false;
        });
        connect(chkParameter[i], &CheckBox::Click, this, [this, i] {
            if (m_setzen)
                return;
            m_setzen = true;
            kalVORITesZertifikat::LaufzeitWählen(i);
            m_setzen = false;
        });
    }
    // A PEM request has a key of 768 bits.
    connect(optSchlüsselParameter[1], &OptionButton::Click, this, [this] {
        if (auto* länge = m_seite->window()->findChild<platform::ui::TextBox*>(QStringLiteral("txtSchlüssellänge")))
            länge->setText(QStringLiteral("768"));
    });
}

void SchlüsselParameterRahmen::ParameterÖffnen()
{
    QWidget* form = m_seite->window();
    auto* länge = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtSchlüssellänge"));
    auto* ab = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtSchlüsselGültigAb"));
    // A missing box or a text that is no date leaves this empty, and today's date decides instead.
    const auto start = ab ? zertifikat::DatumAusWert(Variant(ab->Text())) : std::nullopt;
    if (const auto v = ParameterVorgabe(wechselDatum("2"), wechselDatum("3"), start.value_or(QDate::currentDate()))) {
        if (länge)
            länge->setText(QString::number(v->länge));
        // All three buttons are written, so PEM goes to false each time a preset applies: the
        // option is only ever 0 or 2.
        for (int i = 0; i < 3; ++i)
            optSchlüsselParameter[i]->setValue(i == v->option);
    }
    kalVORITesZertifikat::ParameterAnzeigen();
}

} // namespace rechenzentrum
