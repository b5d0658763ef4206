// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of every message of the stand-in's demo installation, read back into entries
// and written again from them: the same text, and no entry reports an error.
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace messagetest
{
namespace
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace A = framework::message::NachrichtenAbgleich;
namespace E = framework::message::NachrichtenEditieren;

/// The text form written again from its entries: each entry's key with its values.
QString ausEinträgen(const QList<A::Eintrag>& einträge)
{
    // Entries take one of three shapes: key=value for keys that begin with "0.TYP.", "Fehler: "
    // with the content for error entries, and numbered value lines for the rest. An error entry
    // therefore lands in the result as a visible block, which makes the comparison with the source
    // text fail instead of hiding the error.
    QStringList blöcke;
    for (const A::Eintrag& e : einträge) {
        if (e.schlüssel.startsWith(QLatin1String("0.TYP.")))
            blöcke << e.schlüssel + QLatin1Char('=') + e.werte.value(1);
        else if (e.typPfad == QLatin1String("Fehler"))
            blöcke << QStringLiteral("Fehler: ") + e.inhalt;
        else {
            // The key carries the first value, and later values stand on lines of their own. With
            // key K and the values A, empty and B at positions 1 to 3 this gives "K1:=A" and then
            // ".3:=B".
            QStringList zeilen {e.schlüssel + QStringLiteral("1:=") + e.werte.value(1)};
            // Empty values are left out but the position is still counted, so the number in front
            // of ":=" is the value's real place and not a running count of the lines.
            for (qsizetype i = 2; i < e.werte.size(); ++i)
                if (!e.werte.at(i).isEmpty())
                    zeilen << QLatin1Char('.') + QString::number(i) + QStringLiteral(":=") + e.werte.at(i);
            blöcke << zeilen.join(QStringLiteral("\r\n"));
        }
    }
    // A blank line separates the blocks, while a single line break separates the lines within one
    // block.
    return blöcke.join(QStringLiteral("\r\n\r\n"));
}

TEST(TextformDemo, RundreiseÜberJedeNachrichtDerDemo)
{
    QTemporaryDir ordner;
    platform::server::ServerOptionen o;
    o.datenOrdner = ordner.filePath(QStringLiteral("daten"));
    o.kennwortRunden = 1000;
    o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    platform::server::Server::starten(o);
    D::ZustandZurücksetzen();
    framework::dialog::DialogStrukturTabellen::CachesLeeren();
    A::FeldNamenVergessen();
    D::Sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
    const platform::automation::ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    const Variant nummern = platform::automation::callMethod(nachricht,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(), Variant("Nummer")})), Variant("WHERE Nummer > 0")});
    // A table's field names never stand for those of a table whose name continues its name.
    EXPECT_FALSE(A::FeldName(QStringLiteral("Segment301"), 40).isEmpty());
    // Asked after Segment301, whose name is a prefix of this one: a lookup that matched by prefix
    // could mix up the two tables. Position 0 is read as a number here and must be at least 40.
    EXPECT_GE(A::FeldName(QStringLiteral("Segment3014"), 0).toInt(), 40);
    ASSERT_TRUE(nummern.isArray());
    const SafeArray& zeilen = nummern.asArray();
    ASSERT_GT(zeilen.upperBound(), 10) << "the demo holds messages";
    // The rows are read from 1, and element 1 of each row is the message number.
    for (qint32 z = 1; z <= zeilen.upperBound(); ++z) {
        const qint32 nummer = platform::automation::toLong(zeilen.at(z).asArray().at(1));
        Args args;
        args.name(QStringLiteral("Nummer"), Variant(nummer));
        args.name(QStringLiteral("Segmente"), Variant(), true);
        args.name(QStringLiteral("NachrichtenTypVariante"), Variant(), true);
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, args);
        // The results are taken by position, so these indexes follow the order of the args.name
        // calls: 0 is Nummer, 1 is Segmente, 2 is NachrichtenTypVariante.
        const QString text = E::NachrichtAlsText(args.named[1].value, args.named[2].value);
        EXPECT_EQ(ausEinträgen(A::SegmentBaumLaden(text.split(QStringLiteral("\r\n")))), text) << "message " << nummer;
    }
    // The dialog state is global to the process, so the session and the caches are dropped here,
    // before the server behind them ends.
    D::Sitzung.reset();
    D::ZustandZurücksetzen();
    framework::dialog::DialogStrukturTabellen::CachesLeeren();
    platform::server::Server::beenden();
}

} // namespace
} // namespace messagetest
