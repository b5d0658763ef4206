// SPDX-License-Identifier: GPL-3.0-or-later
// The collective transfers of the demo installation: insurers paying many hospital invoices at
// once, in the format versions 6, 7, 15 and 16, with credit notes and offset claims.
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_301.h"

#include <QDate>
#include <QSqlQuery>

#include <vector>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

Variant seg(const char* schlüssel, const char* tag, int letzte, std::initializer_list<std::pair<int, QString>> werte)
{
    SafeArray a(0, letzte);
    a(0) = Variant(QString::fromUtf8(schlüssel));
    a(1) = Variant(QString::fromUtf8(tag));
    for (int i = 2; i <= letzte; ++i)
        a(i) = Variant(QString());
    for (const auto& [pos, wert] : werte)
        a(pos) = Variant(wert);
    return Variant(std::move(a));
}

QString betrag(qint64 cent)
{
    return QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QLatin1Char('0'));
}

struct KassenFall
{
    qint32 nummer = 0;
    QString ikKH;
    QString ikKK;
};

} // namespace

void sammelüberweisungDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    // The invoice types of the dialog's combos are the billing demo's key directory
    // "3011_Rechnungsart": a second one of that identification in other case would break the
    // directory's uniqueness and with it the export and import of the key directories.
    if (!nachrichten)
        return;
    // One insurer case per hospital, so that the transfers go to two hospitals.
    std::vector<KassenFall> fälle;
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"IKKH\", \"IKKK\" FROM \"FallKK\" ORDER BY \"Nummer\""));
    while (q.next()) {
        const KassenFall f {q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
        bool neu = true;
        for (const KassenFall& g : fälle)
            neu = neu && !(g.ikKH == f.ikKH && g.ikKK == f.ikKK);
        if (neu && !f.ikKH.isEmpty() && !f.ikKK.isEmpty())
            fälle.push_back(f);
    }
    if (fälle.empty())
        return;
    // The insurer sends every transfer; the message helper writes the sides relative to the
    // installation's user area (an insurer's own transfer comes from "KH"), as for every other
    // message. Told the opposite in an insurer's installation, its transfers came from the
    // partner side there.
    const int versionen[] = {6, 7, 15, 16};
    for (int n = 0; n < 30; ++n) {
        const KassenFall& f = fälle[size_t(n) % fälle.size()];
        const int v = versionen[n % 4];
        const QString kennung = QStringLiteral("SAMU%1").arg(v, 2, 10, QLatin1Char('0'));
        std::vector<Variant> s;
        s.push_back(
            seg("FKT", "FKT", 5, {{2, QStringLiteral("10")}, {3, QStringLiteral("01")}, {4, f.ikKK}, {5, f.ikKH}}));
        if (v >= 7)
            s.push_back(seg("CUX", "CUX", 2, {{2, QStringLiteral("EUR")}}));
        // The first transfer pays 200 invoices; the others two to five.
        const int rechnungen = n == 0 ? 200 : 2 + n % 4;
        qint64 summe = 0;
        qint64 gezahlt = 0;
        for (int r = 1; r <= rechnungen; ++r) {
            const qint64 cent = 50000 + qint64(n) * 1237 + qint64(r) * 311;
            // Every fourth invoice of the later layouts is a credit note.
            const bool gutschrift = v >= 7 && r % 4 == 0;
            const QString nummer = QStringLiteral("R%1-%2").arg(2000 + n).arg(r, 4, 10, QLatin1Char('0'));
            const QString datum = QDate::currentDate().addDays(-(20 + r % 30)).toString(QStringLiteral("yyyyMMdd"));
            // An admission number with an apostrophe, as some hospitals number their cases.
            const QString aufnahme
                = n == 3 && r == 1 ? QStringLiteral("A'%1").arg(1000 + r) : QStringLiteral("A%1-%2").arg(n).arg(r);
            const QString referenz = QStringLiteral("KK%1%2").arg(n, 3, 10, QLatin1Char('0')).arg(r);
            const qint64 zahlung = gutschrift ? cent : cent - (r % 3 == 0 ? 2500 : 0);
            summe += gutschrift ? -cent : cent;
            gezahlt += gutschrift ? -zahlung : zahlung;
            const Variant red = v < 7
                ? seg("RED04", "RED", 9, {{2, nummer}, {3, datum}, {4, betrag(cent)}, {5, referenz}, {7, aufnahme}})
                : seg("RED07",
                    "RED",
                    9,
                    {{2, nummer},
                        {3, datum},
                        {4, betrag(cent)},
                        {5, referenz},
                        {6, gutschrift ? QStringLiteral("04") : QStringLiteral("01")},
                        {7, aufnahme},
                        {8, betrag(zahlung)}});
            if (v < 15) {
                s.push_back(red);
                continue;
            }
            std::vector<Variant> gruppe {Variant::null(), red};
            // Every third invoice carries a claim offset against it.
            if (r % 3 == 0)
                gruppe.push_back(seg("REL15",
                    "REL",
                    7,
                    {{2, QStringLiteral("R%1-9%2").arg(1000 + n).arg(r)},
                        {3, betrag(2500)},
                        {4, QStringLiteral("02")},
                        {5, betrag(0)},
                        {6, betrag(2500)},
                        {7, QStringLiteral("A%1-9%2").arg(n).arg(r)}}));
            s.push_back(Variant(SafeArray::of(std::move(gruppe))));
        }
        auto ohneVorzeichen
            = [](qint64 c) { return (c < 0 ? QStringLiteral("-") : QString()) + betrag(c < 0 ? -c : c); };
        s.push_back(seg("UWD04",
            "UWD",
            5,
            {{2, ohneVorzeichen(summe)},
                {3, ohneVorzeichen(gezahlt)},
                {4, f.ikKK},
                {5, QStringLiteral("%1").arg(7100000 + n, 10, 10, QLatin1Char('0'))}}));
        if (n % 5 == 1)
            s.push_back(seg("DOK", "DOK", 4, {{2, QStringLiteral("SAMU-DOK-%1").arg(n)}}));
        const qint32 nr = demoNachricht301Anlegen(db, einfügen, kennung, f.nummer, false, std::move(s), 1 + n % 12);
        if (nr <= 0)
            continue;
        // The transfer's partners, as the search finds them: the hospital (object type 23) and
        // the insurer's group (26).
        const std::pair<int, QString> partner[]
            = {{23, QStringLiteral("SELECT \"Nummer\" FROM \"Krankenhaus\" WHERE \"IK\" = ?")},
                {26, QStringLiteral("SELECT \"KrankenkassenGruppe\" FROM \"Krankenkasse\" WHERE \"IK\" = ?")}};
        for (const auto& [typ, abfrage] : partner) {
            QSqlQuery p = db.ausführen(abfrage, {typ == 23 ? f.ikKH : f.ikKK});
            if (p.next() && p.value(0).toInt() > 0)
                einfügen("NachrichtenBindung",
                    {{"Nachricht", Variant(nr)},
                        {"GebundenAn", Variant(p.value(0).toInt())},
                        {"ObjektTyp", Variant(typ)},
                        {"Art", Variant(QStringLiteral("Partner"))}});
        }
    }
}

} // namespace platform::server
