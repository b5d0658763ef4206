// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/produktionsaufnahme.h"

#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

class ProduktionsAufnahme final : public KlassenObjekt<ProduktionsAufnahme>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<ProduktionsAufnahme>& m)
    {
        m.method("ProduktionsAufnahmeSchreiben",
            &ProduktionsAufnahme::Schreiben,
            {Param::opt("Kennung"),
                Param::opt("Gesetzesvorlage"),
                Param::opt("IKKrankenkassenGruppe"),
                Param::opt("IKKH"),
                Param::opt("Frei"),
                Param::opt("IsAktiv"),
                Param::opt("AktivAb"),
                Param::opt("TestVerfahren")});
    }
    void Schreiben(const Variant& kennung,
        const Variant& gesetzesvorlage,
        const Variant& ikKasse,
        const Variant& ikKh,
        const Variant&,
        const Variant& aktiv,
        const Variant& aktivAb,
        const Variant& testVerfahren)
    {
        ändernPrüfen();
        const QString kh = fehlt(ikKh) ? text(wert(QStringLiteral("IKKH"))) : text(ikKh).trimmed();
        const QString gruppe
            = fehlt(ikKasse) ? text(wert(QStringLiteral("IKKrankenkassenGruppe"))) : text(ikKasse).trimmed();
        mandantPrüfen(gruppe, kh);
        if (!fehlt(kennung))
            setzen(QStringLiteral("Kennung"), Variant(text(kennung).trimmed()));
        if (!fehlt(gesetzesvorlage))
            setzen(QStringLiteral("Gesetzesvorlage"), Variant(toLong(gesetzesvorlage)));
        if (!fehlt(ikKasse))
            setzen(QStringLiteral("IKKrankenkassenGruppe"), Variant(text(ikKasse).trimmed()));
        if (!fehlt(ikKh))
            setzen(QStringLiteral("IKKH"), Variant(kh));
        if (!aktiv.isMissing())
            setzen(QStringLiteral("IsAktiv"), Variant(!fehlt(aktiv) && toBoolean(aktiv)));
        if (!aktivAb.isMissing())
            setzen(QStringLiteral("AktivAb"), aktivAb);
        if (!testVerfahren.isMissing()) {
            const qint32 t = fehlt(testVerfahren) ? 0 : toLong(testVerfahren);
            if (t < 0 || t > 2)
                serverFehler(QStringLiteral("TestVerfahren muss 0, 1 oder 2 sein."));
            setzen(QStringLiteral("TestVerfahren"), Variant(t));
        }
    }

protected:
    // The reads ask the same client rule as the writes.
    QString zugriffsFilter() override { return aufnahmeMandantenFilter(sitzung()); }

    // The stored row and the row as it is stored must both be the user's, so that a user limited to
    // some clients cannot change or delete another client's row by naming his own hospital or
    // group, or through the plain fields.
    void datensatzPrüfen() override
    {
        gespeichertePrüfen(aktuelleNummer());
        mandantPrüfen(
            text(wert(QStringLiteral("IKKrankenkassenGruppe"))), text(wert(QStringLiteral("IKKH"))).trimmed());
    }
    void löschenPrüfen(qint32 nummer) override { gespeichertePrüfen(nummer); }

private:
    /// The check of the stored row `nummer`; none for a row not stored yet.
    void gespeichertePrüfen(qint32 nummer)
    {
        if (nummer <= 0 || !erlaubteMandanten(sitzung()))
            return;
        QSqlQuery q = db().ausführen(
            QStringLiteral(
                "SELECT \"IKKrankenkassenGruppe\", \"IKKH\" FROM \"ProduktionsAufnahme\" WHERE \"Nummer\" = ?"),
            {qlonglong(nummer)});
        if (!q.next())
            return;
        const QString gruppe = q.value(0).toString();
        const QString kh = q.value(1).toString().trimmed();
        q.finish();
        mandantPrüfen(gruppe, kh);
    }
    /// Only clients the session may see: ">ALL", the hospital numbers of its client right, at an
    /// insurer the groups of its insurers.
    void mandantPrüfen(const QString& gruppe, const QString& kh)
    {
        if (!aufnahmeDerMandanten(db(), sitzung(), gruppe.trimmed(), kh))
            serverFehler(QStringLiteral("Sie haben keine Berechtigung für den Mandanten ")
                + (sitzung().kassenMandanten ? gruppe.trimmed() : kh) + QLatin1Char('.'));
    }
};

} // namespace

ObjectRef produktionsAufnahmeObjekt(const Klasse& klasse)
{
    return std::make_shared<ProduktionsAufnahme>(klasse);
}

} // namespace platform::server
