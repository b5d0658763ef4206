// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The section-295 forms started headless against the server stand-in in this process, with the
// demo's section-295 messages and every message box answered by the test.

#include "ui_frm_dialog_295.h"

#include "dialogs/outpatient/message295/formular_295.h"
#include "dialogs/outpatient/message295/segmente_295.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_295.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

namespace test295
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

template <m295::Art295 A295> class Form295 final : public m295::frmDialog295
{
public:
    Form295()
        : frmDialog295(A295)
    { }
};

using Einzelfall = Form295<m295::Art295::Einzelfallrechnung>;
using Fehlersatz = Form295<m295::Art295::Fehlersatz>;
using Sammel = Form295<m295::Art295::Sammelrechnung>;

/// The texts of a segment (Empty elements as "<leer>").
inline QStringList texte(const Variant& segment)
{
    QStringList t;
    if (!segment.isArray())
        return t;
    for (qint32 i = 0; i <= segment.asArray().upperBound(); ++i) {
        const Variant& e = segment.asArray().at(i);
        t << (e.isNull()      ? QStringLiteral("<null>")
                : e.isEmpty() ? QStringLiteral("<leer>")
                              : platform::automation::toText(e));
    }
    return t;
}

/// The tags of a segment array, a group as "[ABR MND]".
inline QStringList tags(const Variant& segmente)
{
    QStringList l;
    for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i) {
        const Variant& s = segmente.asArray().at(i);
        if (m295::IstSegmentgruppe(s)) {
            QStringList g;
            for (qint32 j = 1; j <= s.asArray().upperBound(); ++j)
                g << framework::message::ElementText(s.asArray().at(j), 1);
            l << QStringLiteral("[") + g.join(QLatin1Char(' ')) + QStringLiteral("]");
        } else {
            l << framework::message::ElementText(s, 1);
        }
    }
    return l;
}

/// The first segment of the tag (groups searched too).
inline Variant segment(const Variant& segmente, const QString& tag, int welches = 1)
{
    int n = 0;
    for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i) {
        const Variant& s = segmente.asArray().at(i);
        QList<Variant> kandidaten;
        if (m295::IstSegmentgruppe(s))
            for (qint32 j = 1; j <= s.asArray().upperBound(); ++j)
                kandidaten << s.asArray().at(j);
        else
            kandidaten << s;
        for (const Variant& k : kandidaten)
            if (framework::message::ElementText(k, 1) == tag && ++n == welches)
                return k;
    }
    return {};
}

template <class F> class Test295 : public messagetest::NachrichtenDialogTest<F, Ui::frmDialog295>
{
protected:
    using Basis = messagetest::NachrichtenDialogTest<F, Ui::frmDialog295>;
    void SetUp() override
    {
        Basis::SetUp();
        nummern = platform::server::abrechnung295DemoNachrichtenAnlegen(platform::server::Server::instanz().db());
    }
    /// The demo message of the variant.
    qint32 demo295(const char* variante) const
    {
        QSqlQuery q = this->abfrage(
            QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?"),
            {QString::fromLatin1(variante)});
        return q.value(0).toInt();
    }
    m295::frmDialog295& f() { return *this->form; }
    platform::ui::TextBox* text(const QString& name, int index = -1) { return f().text(name, index); }
    platform::ui::Grid* grid(const QString& name) { return f().grid(name); }
    platform::ui::ComboBox* liste(const QString& name, int index = -1) { return f().liste(name, index); }
    void setzen(const QString& name, int index, const QString& wert) { text(name, index)->setText(wert); }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        this->antworten = {A::Nein, A::Ja};
        f().cmdNeu_Click();
    }
    /// The stored segments of the message, as the dialog reads them.
    Variant gespeichert(qint32 nummer) { return this->gelesen(nummer, "Segmente"); }

    QList<qint32> nummern;
};

} // namespace test295
