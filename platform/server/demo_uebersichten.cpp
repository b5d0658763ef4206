// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/demo_uebersichten.h"

#include "platform/server/datenbank.h"
#include "platform/server/demo_301.h"
#include "platform/server/demo_faelle.h"

#include <QSqlQuery>

namespace platform::server
{

using platform::automation::Variant;

void übersichtenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    // The cut-off services of the dispatch list's procedures, those not there yet.
    for (const auto& [kennung, bezeichnung] : {
             std::pair {"KP_NACHRICHTEN_ABGRENZEN", "Nachrichten abgrenzen (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_PKV", "Nachrichten abgrenzen PKV (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_3014XML", "Nachrichten abgrenzen §301 Abs 4 XML (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_3014", "Nachrichten abgrenzen §301 Abs 4 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_302", "Nachrichten abgrenzen §302 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_105", "Nachrichten abgrenzen §105 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_105XML", "Nachrichten abgrenzen §105 XML (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_295", "Nachrichten abgrenzen §295 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_300", "Nachrichten abgrenzen §300 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_L4L5", "Nachrichten abgrenzen Statistik BPflV (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_DALE", "Nachrichten abgrenzen DALE-UV (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_ASV", "Nachrichten abgrenzen ASV (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_115F", "Nachrichten abgrenzen §115f (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_DICM", "Nachrichten abgrenzen DICM (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_QS", "Nachrichten abgrenzen §137 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_EDIKUR", "Nachrichten abgrenzen EDIKUR (Kostenträger)"},
         }) {
        QSqlQuery da = db.ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Service\" WHERE \"Kennung\" = ?"), {QString::fromUtf8(kennung)});
        if (da.next() && da.value(0).toInt() > 0)
            continue;
        einfügen("Service",
            {{"Kennung", Variant(QString::fromUtf8(kennung))},
                {"Bezeichnung", Variant(QString::fromUtf8(bezeichnung))},
                {"Priorität", Variant(4)},
                {"Zeitregel", Variant(QStringLiteral("d"))},
                {"Timeout", Variant(600)}});
    }
    if (!nachrichten)
        return;

    // Receipts between the hospital's own systems of the first insurer cases.
    QSqlQuery q = db.ausführen(QStringLiteral(
        "SELECT k.\"Nummer\", k.\"IKKH\" FROM \"FallKK\" k JOIN \"FallKH\" h ON h.\"Nummer\" = k.\"FallNr\" "
        "ORDER BY k.\"Nummer\""));
    std::vector<std::pair<qint32, QString>> fälle;
    while (q.next() && fälle.size() < 3)
        fälle.emplace_back(qint32(q.value(0).toLongLong()), q.value(1).toString());
    if (fälle.empty())
        return;
    struct Quittung
    {
        const char* dokument;
        const char* status;
        const char* empfänger;
        bool fehlerhaft;
    };
    const Quittung quittungen[] = {{"MELD-2024-0001", "C", "KH", false},
        {"MELD-2024-0002", "E", "KH", true},
        {"MELD-2024-0003", "S", "KH", false},
        {"MELD-2024-0004", "C", "KK", false},
        {"MELD-2024-0005", "O", "KH", false},
        {"MELD-2024-0010", "C", "KH", true}};
    int i = 0;
    for (const Quittung& z : quittungen) {
        const auto& [fall, ik] = fälle[size_t(i) % fälle.size()];
        // A faulty receipt names a sender IK of five digits where nine are required.
        const Variant fkt = segmentAn("FKT",
            {{2, QStringLiteral("10")},
                {3, QStringLiteral("01")},
                {4, z.fehlerhaft ? QStringLiteral("12345") : ik},
                {5, ik}});
        const qint32 nr = demoNachricht301Anlegen(db,
            einfügen,
            QStringLiteral("MELD"),
            fall,
            true,
            {fkt, segmentAn("DOK", {{2, QString::fromUtf8(z.dokument)}})},
            i);
        ++i;
        if (nr <= 0)
            continue;
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Herkunft\" = 'KH', \"Empfänger\" = ?, "
                                    "\"NachrichtStatus\" = ? WHERE \"Nummer\" = ?"),
            {QString::fromUtf8(z.empfänger), QString::fromUtf8(z.status), qlonglong(nr)});
    }
}

} // namespace platform::server
