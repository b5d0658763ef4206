// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/coerce.h"
#include "platform/ipc/object_server.h"
#include "platform/ipc/peer_info.h"
#include "platform/ipc/runtime_folder.h"
#include "testsupport/wait_until.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"
#include "workstation/core/prozesse_schliessen.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using namespace platform::automation;

// Runs a real dialog program against the workstation, with the calls crossing process borders in
// both directions. An ObjectServer hands out LocalSession objects on a local socket; the started
// program creates one, registers with a callback object, and the two hooks set on the workstation
// reach it through that callback, found by process id. The runtime folder has to be in the
// environment before the server listens and before the program starts, since the child inherits
// it.
TEST(DialogProzess, RegistriertSichKommtNachVorneUndSchliesst)
{
    QTemporaryDir laufzeit;
    QFile::setPermissions(laufzeit.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("TESSARO_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));

    Arbeitsplatz ap;
    QTemporaryDir programme;
    ap.konfiguration.updateVerzeichnis = programme.path() + QLatin1Char('/');
    // The link puts the test program into the update folder under the name Verfahren, so that
    // ModulStarten(41) launches it like an installed module.
    ASSERT_TRUE(QFile::link(QStringLiteral(TESSARO_TEST_DIALOG), programme.filePath(QStringLiteral("Verfahren"))));
    setzeSchliessAnfrage([&ap](qint64 pid) {
        // A process id without a registered callback yields an empty reference, and the hook then
        // answers false without calling anything.
        const auto o = ap.dialogRueckrufe.value(pid);
        return o && toBoolean(callMethod(o, QStringLiteral("DialogSchliessen")));
    });
    ap.system.prozessFensterZeigen = [&ap](qint64 pid) {
        const auto o = ap.dialogRueckrufe.value(pid);
        return o && toBoolean(callMethod(o, QStringLiteral("DialogNachVorne")));
    };

    platform::ipc::ObjectServer dienst;
    dienst.registerClass(QStringLiteral("kalVORITesClient.LocalSession"), [&ap] {
        const auto* peer = platform::ipc::currentPeer();
        // The id is read while the creating request is being served and copied into the session's
        // function, so later calls do not depend on currentPeer.
        const qint64 pid = peer ? peer->pid : 0;
        return std::static_pointer_cast<Object>(std::make_shared<LocalSession>(ap, [pid] { return pid; }));
    });
    QString fehler;
    ASSERT_TRUE(dienst.listenLocal(platform::ipc::workstationSocketPath(), &fehler)) << fehler.toStdString();

    const qint64 pid = ap.ModulStarten(41, Variant::missing(), Variant::missing());
    ASSERT_GT(pid, 0);
    // A valid process id only shows that the program was started; raising and closing need its
    // callback, so the test waits for the registration.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            const auto* e = ap.gestarteteDialoge.eintrag(pid);
            return e && e->angemeldet;
        },
        15000));
    EXPECT_EQ(ap.angemeldeteDialoge, QStringList {QStringLiteral("Testdialog")});
    EXPECT_TRUE(ap.ProzessNachVorne(pid));
    EXPECT_TRUE(ap.ProzessLäuftNoch(pid));

    ap.AlleDialogeSchließen();
    EXPECT_TRUE(testsupport::waitUntil([&] { return !prozessLäuft(pid); }, 5000));
    EXPECT_TRUE(ap.gestarteteDialoge.leer());
    // The hook holds a reference to the local ap and is kept outside it, so it is taken back
    // before ap goes out of scope.
    setzeSchliessAnfrage({});
    qunsetenv("TESSARO_RUNTIME_DIR");
}
