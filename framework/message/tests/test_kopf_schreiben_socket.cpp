// SPDX-License-Identifier: GPL-3.0-or-later
// The save of a message's header against the program tessaro-server over its socket, on SQLite
// and PostgreSQL, with a second user: what he binds to the message (which leaves the message's
// stamp) and the first system note his list action writes while the clerk has it open (which moves
// it: the clerk's save is refused until he loads the message anew) stay when the clerk saves a
// change; a binding the clerk takes out of the header, or puts in, is stored, and
// only his change of the bindings goes to the stored list: the other user's binding or unbinding
// made meanwhile stays.
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/dialog/tests/server_am_socket.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace
{

using platform::automation::Args;
using platform::automation::callMethod;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

qint32 zahl(const Variant& v)
{
    return v.isNumeric() ? platform::automation::toLong(v) : 0;
}

class KopfSchreibenÜberDenSocket : public ::testing::TestWithParam<servertest::Backend>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(m_server.starten(
            GetParam(), QStringLiteral("Versandstatistik"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        D::ZustandZurücksetzen();
        N::ZustandZurücksetzen();
        D::Sitzung = std::make_shared<dialogtest::LocalSession>(m_server.anmelden());
        m_fremd = m_server.fremdesObjekt(QStringLiteral("Nachricht"));
    }
    void TearDown() override
    {
        m_sachbearbeiter.reset();
        N::ZustandZurücksetzen();
        D::ZustandZurücksetzen();
        m_fremd.reset();
        m_server.beenden();
    }

    /// Messages without a system note and without bound messages, `anzahl` of them.
    std::vector<qint32> nachrichten(qint32 anzahl)
    {
        std::vector<qint32> n;
        for (qint32 nummer : dialogtest::ersteNummern(m_fremd, QStringLiteral("NachrichtStatus = 'E'"), INT32_MAX))
            if (qint32(n.size()) < anzahl && zahl(feld(nummer, "SystemHinweis")) == 0 && gebunden(nummer).empty())
                n.push_back(nummer);
        return n;
    }
    Variant feld(qint32 nummer, const char* name)
    {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer)).name(QString::fromUtf8(name), Variant(), true);
        platform::automation::invoke(m_fremd, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        return a.named[1].value;
    }
    /// The messages the stored header lists as bound into `nummer`.
    std::vector<qint32> gebunden(qint32 nummer)
    {
        std::vector<qint32> n;
        const Variant b = feld(nummer, "Bindungen");
        if (b.isArray())
            for (qint32 i = std::max(b.asArray().lowerBound(), 1); i <= b.asArray().upperBound(); ++i)
                if (b.asArray().at(i).isNumeric())
                    n.push_back(platform::automation::toLong(b.asArray().at(i)));
        return n;
    }
    /// Whether a binding row binds `nachricht` into `an`.
    bool bindungsZeile(qint32 nachricht, qint32 an)
    {
        const ObjectRef b = m_server.fremdesObjekt(QStringLiteral("NachrichtenBindung"));
        callMethod(b,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("GebundenAn = %1 AND Nachricht = %2").arg(an).arg(nachricht))});
        const bool da = !platform::automation::toBoolean(platform::automation::getProperty(b, QStringLiteral("EOF")));
        callMethod(b, QStringLiteral("CloseRecordSet"));
        return da;
    }
    /// The other user binds `nachricht` into `an`, as the list's tools do: the stored list and one more.
    void fremdBinden(qint32 nachricht, qint32 an)
    {
        SafeArray b = SafeArray::of({Variant::null()});
        for (qint32 n : gebunden(an))
            b.append(Variant(n));
        b.append(Variant(nachricht));
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(an), true).name(QStringLiteral("Bindungen"), Variant(b));
        platform::automation::invoke(m_fremd, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    }
    /// The other user takes `nachricht` out of `an`, as the list's tools do: the stored list without it.
    void fremdLösen(qint32 nachricht, qint32 an)
    {
        SafeArray b = SafeArray::of({Variant::null()});
        for (qint32 n : gebunden(an))
            if (n != nachricht)
                b.append(Variant(n));
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(an), true).name(QStringLiteral("Bindungen"), Variant(b));
        platform::automation::invoke(m_fremd, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    }
    /// The other user's status change notes it in the message's system note, its first one here;
    /// answers the text's number.
    qint32 fremdNotieren(qint32 nummer)
    {
        const ObjectRef texte = m_server.fremdesObjekt(QStringLiteral("Texte"));
        Args a {
            Variant(0), Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("Vom anderen Benutzer."))}))};
        a.markByRef(0);
        platform::automation::invoke(texte, QStringLiteral("TextAnhängen"), InvokeKind::Method, a);
        const qint32 text = platform::automation::toLong(a.positional[0]);
        callMethod(m_fremd,
            QStringLiteral("FelderUpdaten"),
            {Variant(nummer),
                Variant(SafeArray::of({Variant::missing(),
                    Variant(QStringLiteral("SystemHinweis")),
                    Variant(text),
                    Variant(QStringLiteral("Benutzer")),
                    Variant(QStringLiteral("ANDERER"))}))});
        return text;
    }
    /// The clerk's dialog opens the message and reads its header and stamp, as the controller does.
    void öffnen(qint32 nummer)
    {
        m_sachbearbeiter = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        callMethod(
            m_sachbearbeiter, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
        m_stand = platform::automation::getProperty(m_sachbearbeiter, QStringLiteral("Änderungsstand"));
        N::KopfLesen(m_sachbearbeiter, nummer);
    }
    /// The clerk's save: Edit, the stamp he loaded, the header, Update; or, as a dialog without a
    /// record of its own writes, the header alone.
    void speichern(bool überDenDatensatz = true)
    {
        if (!überDenDatensatz) {
            N::KopfSchreiben(m_sachbearbeiter);
            callMethod(m_sachbearbeiter, QStringLiteral("CloseRecordSet"));
            return;
        }
        callMethod(m_sachbearbeiter, QStringLiteral("Edit"));
        platform::automation::letProperty(m_sachbearbeiter, QStringLiteral("Änderungsstand"), m_stand);
        N::KopfSchreiben(m_sachbearbeiter);
        callMethod(m_sachbearbeiter, QStringLiteral("Update"));
        callMethod(m_sachbearbeiter, QStringLiteral("CloseRecordSet"));
    }

    dialogtest::ServerAmSocket m_server;
    ObjectRef m_fremd;
    ObjectRef m_sachbearbeiter;
    Variant m_stand;
};

TEST_P(KopfSchreibenÜberDenSocket, BindungUndSystemHinweisDesAnderenBleiben)
{
    const std::vector<qint32> n = nachrichten(2);
    ASSERT_EQ(n.size(), 2u);
    öffnen(n[0]);
    fremdBinden(n[1], n[0]);
    const qint32 hinweis = fremdNotieren(n[0]);
    ASSERT_GT(hinweis, 0);

    // The other user's note moved the message's stamp: the clerk's save over what he loaded
    // before is refused, and the message keeps the binding and the note.
    N::Kopf.TestNachricht = !N::Kopf.TestNachricht;
    const bool vorher = platform::automation::toBoolean(feld(n[0], "TestNachricht"));
    try {
        speichern();
        ADD_FAILURE() << "über den alten Stand gespeichert";
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.description(),
            QStringLiteral(
                "Die Nachricht wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie sie neu."));
        callMethod(m_sachbearbeiter, QStringLiteral("CancelUpdate"));
        callMethod(m_sachbearbeiter, QStringLiteral("CloseRecordSet"));
    }
    EXPECT_EQ(platform::automation::toBoolean(feld(n[0], "TestNachricht")), vorher);
    EXPECT_EQ(zahl(feld(n[0], "SystemHinweis")), hinweis);

    // Loaded anew, his save writes his header and keeps both.
    öffnen(n[0]);
    N::Kopf.TestNachricht = !vorher;
    ASSERT_NO_THROW(speichern());
    EXPECT_EQ(platform::automation::toBoolean(feld(n[0], "TestNachricht")), !vorher);
    EXPECT_EQ(gebunden(n[0]), std::vector<qint32> {n[1]});
    EXPECT_TRUE(bindungsZeile(n[1], n[0]));
    EXPECT_EQ(zahl(feld(n[0], "SystemHinweis")), hinweis);
}

TEST_P(KopfSchreibenÜberDenSocket, BindungDerFormWirdGeschrieben)
{
    const std::vector<qint32> n = nachrichten(3);
    ASSERT_EQ(n.size(), 3u);
    fremdBinden(n[1], n[0]);
    öffnen(n[0]);
    // The clerk takes the bound message out of the header and binds another.
    N::Kopf.Bindungen = Variant(SafeArray::of({Variant::null(), Variant(n[2])}));
    ASSERT_NO_THROW(speichern());

    EXPECT_EQ(gebunden(n[0]), std::vector<qint32> {n[2]});
    EXPECT_FALSE(bindungsZeile(n[1], n[0]));
    EXPECT_TRUE(bindungsZeile(n[2], n[0]));
}

// While the clerk has the message open, the other user binds a message into it or takes one
// out; the clerk then binds another in and takes one he loaded out. Each keeps the other's change.
TEST_P(KopfSchreibenÜberDenSocket, BindungsänderungenBeiderBleiben)
{
    struct Fall
    {
        const char* name;
        bool fremdBindet; ///< else he takes the second loaded message out
        bool überDenDatensatz;
    };
    const Fall fälle[] = {{"anderer bindet, Speichern über den Datensatz", true, true},
        {"anderer bindet, Speichern des Kopfs allein", true, false},
        {"anderer löst, Speichern über den Datensatz", false, true},
        {"anderer löst, Speichern des Kopfs allein", false, false}};
    std::vector<qint32> frei = nachrichten(5 * qint32(std::size(fälle)));
    ASSERT_EQ(frei.size(), 5 * std::size(fälle));
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // n[0] the clerk's message, n[1] and n[2] bound into it when he loads it.
        const std::vector<qint32> n(frei.begin(), frei.begin() + 5);
        frei.erase(frei.begin(), frei.begin() + 5);
        fremdBinden(n[1], n[0]);
        fremdBinden(n[2], n[0]);
        öffnen(n[0]);
        if (f.fremdBindet)
            fremdBinden(n[3], n[0]);
        else
            fremdLösen(n[2], n[0]);
        // The clerk takes n[1] out and binds n[4] in.
        N::Kopf.Bindungen = Variant(SafeArray::of({Variant::null(), Variant(n[2]), Variant(n[4])}));
        ASSERT_NO_THROW(speichern(f.überDenDatensatz));

        std::vector<qint32> erwartet
            = f.fremdBindet ? std::vector<qint32> {n[2], n[3], n[4]} : std::vector<qint32> {n[4]};
        std::vector<qint32> liste = gebunden(n[0]);
        std::sort(liste.begin(), liste.end());
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(liste, erwartet);
        for (qint32 i = 1; i <= 4; ++i)
            EXPECT_EQ(bindungsZeile(n[size_t(i)], n[0]),
                std::find(erwartet.begin(), erwartet.end(), n[size_t(i)]) != erwartet.end())
                << "n[" << i << "]";
        m_sachbearbeiter.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends,
    KopfSchreibenÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
