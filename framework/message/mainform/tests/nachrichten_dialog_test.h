// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A message main form started headless against the server stand-in in this process, with the
// nursing-care demo message and every message box answered by the test.

#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_105.h"

#include <string>
#include <vector>

namespace messagetest
{

/// The texts of a segment, element 0 first.
inline QStringList segmentTexte(const platform::automation::Variant& segment)
{
    QStringList t;
    if (!segment.isArray())
        return t;
    for (qint32 i = 0; i <= segment.asArray().upperBound(); ++i)
        t << platform::automation::toText(segment.asArray().at(i));
    return t;
}

/// Segments 1 … of a segment array, each as its texts joined by "|".
inline std::vector<std::string> alleSegmente(const platform::automation::Variant& segmente)
{
    std::vector<std::string> l;
    if (segmente.isArray())
        for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i)
            l.push_back(segmentTexte(segmente.asArray().at(i)).join(QLatin1Char('|')).toStdString());
    return l;
}

template <class Form, class U> class NachrichtenDialogTest : public programmbasis::test::DialogTest<Form, U>
{
protected:
    using Basis = programmbasis::test::DialogTest<Form, U>;

    void SetUp() override
    {
        Basis::SetUp();
        m_demo = platform::server::pflegeDemoNachrichtAnlegen(platform::server::Server::instanz().db());
        framework::message::KALVORITesDialogNachricht::ZustandZurücksetzen();
        NachrichtenSitzung::doppelt = {};
    }
    void TearDown() override
    {
        Basis::TearDown();
        NachrichtenSitzung::abmelden();
        framework::message::KALVORITesDialogNachricht::ZustandZurücksetzen();
    }
    /// Starts the program as the user for the message of the number (0: a new message), with
    /// further start parameters after the number.
    void öffnen(qint32 nummer, const QString& benutzer = QStringLiteral("ADMIN"), const QString& zusatz = {})
    {
        const QString parameter = (nummer > 0 ? QStringLiteral("-N") + QString::number(nummer) : QString()) + zusatz;
        framework::dialog::kalVORITesDialog::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT")
            + (parameter.isEmpty() ? QString() : QStringLiteral(" -P:") + parameter);
        NachrichtenSitzung::registrieren(benutzer);
        this->form = new Form();
        platform::ui::Load(this->form);
        ASSERT_TRUE(this->form);
        this->ui = this->form->ui.get();
    }
    /// A stored field of the message, read as the dialog reads it.
    platform::automation::Variant gelesen(qint32 nummer, const char* feld) const
    {
        platform::automation::Args args;
        args.name(QStringLiteral("Nummer"), platform::automation::Variant(nummer), true);
        args.name(QString::fromUtf8(feld), platform::automation::Variant(), true);
        platform::automation::invoke(
            framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("NachrichtLesen"),
            platform::automation::InvokeKind::Method,
            args);
        return args.named[1].value;
    }
    /// The demo's nursing-care billing message.
    qint32 demo() const { return m_demo; }

    qint32 m_demo = 0;
};

} // namespace messagetest
