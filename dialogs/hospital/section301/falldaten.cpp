// SPDX-License-Identifier: GPL-3.0-or-later
// The section-301 module: the case data of a message from its insurer case and hospital case.
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/nachricht_301_p.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QApplication>
#include <QCursor>
#include <QRegularExpression>

namespace section301
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace K = framework::base::kalVORITesKonvertierung;

namespace KALVORITesDialogNachricht301
{

namespace
{

/// The insurer case's 52 fields in the order of the case record (positions 0 to 3, then 6 to
/// 52), the last one read but not handed on. The stand-in keeps the hospital's insured marker
/// under its shorter column name.
const QStringList& fallKKFelder()
{
    static const QStringList f {QStringLiteral("Nummer"),
        QStringLiteral("IKKH"),
        QStringLiteral("FallNrKH"),
        QStringLiteral("FallNr"),
        QStringLiteral("IKKK"),
        QStringLiteral("IKKarte"),
        QStringLiteral("KostenträgerNr"),
        QStringLiteral("FallNrKK"),
        QStringLiteral("AktenzeichenKK"),
        QStringLiteral("SperrKennzeichen"),
        QStringLiteral("FallKKStorniert"),
        QStringLiteral("AnzahlAufnahmen"),
        QStringLiteral("AnzahlVerlängerungen"),
        QStringLiteral("AnzahlMedizinischeBegründungen"),
        QStringLiteral("AnzahlRechnungssätze"),
        QStringLiteral("AnzahlEntlassungen"),
        QStringLiteral("AnzahlRechnungssätzeAmbu"),
        QStringLiteral("AnzahlKostenübernahmen"),
        QStringLiteral("AnzahlAnforderungenMedizinischeBegründung"),
        QStringLiteral("AnzahlZahlungen"),
        QStringLiteral("AnzahlZahlungenAmbu"),
        QStringLiteral("AnzahlFehler"),
        QStringLiteral("KrankenversichertenNr"),
        QStringLiteral("Versichertenstatus"),
        QStringLiteral("VersichertenkarteGültigBis"),
        QStringLiteral("KHVersichertenKennz"),
        QStringLiteral("BeginnVersicherungsschutz"),
        QStringLiteral("NameVersicherter"),
        QStringLiteral("VornameVersicherter"),
        QStringLiteral("GeburtsdatumVersicherter"),
        QStringLiteral("Strasse"),
        QStringLiteral("Postleitzahl"),
        QStringLiteral("Wohnort"),
        QStringLiteral("TitelVersicherter"),
        QStringLiteral("Länderkennzeichen"),
        QStringLiteral("AufnahmeDatum"),
        QStringLiteral("EntlaßDatum"),
        QStringLiteral("StatusKostenübernahme"),
        QStringLiteral("StatusZahlung"),
        QStringLiteral("StatusZahlungAmbu"),
        QStringLiteral("StatusMedizinischeBegründung"),
        QStringLiteral("Anrede"),
        QStringLiteral("Fachabteilung"),
        QStringLiteral("PersonenNr"),
        QStringLiteral("VoraussichtlichesEntlaßDatum"),
        QStringLiteral("Versichertenart"),
        QStringLiteral("BesondererPersonenkreis"),
        QStringLiteral("DMPTeilnahme"),
        QStringLiteral("AdressenZusatz"),
        QStringLiteral("Vorsatzwort"),
        QStringLiteral("NamensZusatz"),
        QStringLiteral("KrankenversichertenNrvKH")};
    return f;
}

const QStringList& fallKHFelder()
{
    static const QStringList f {QStringLiteral("Nummer"),
        QStringLiteral("IKKH"),
        QStringLiteral("FallNrKH"),
        QStringLiteral("Name"),
        QStringLiteral("Vorname"),
        QStringLiteral("Geburtsdatum"),
        QStringLiteral("Strasse"),
        QStringLiteral("Postleitzahl"),
        QStringLiteral("Wohnort"),
        QStringLiteral("Titel"),
        QStringLiteral("Länderkennzeichen"),
        QStringLiteral("AufnahmeDatum"),
        QStringLiteral("EntlaßDatum"),
        QStringLiteral("Anrede"),
        QStringLiteral("NamensZusatz"),
        QStringLiteral("GeburtsName"),
        QStringLiteral("AdressenZusatz"),
        QStringLiteral("GeburtsOrt"),
        QStringLiteral("Geschlecht"),
        QStringLiteral("SachbearbeiterLE"),
        QStringLiteral("Fachabteilung"),
        QStringLiteral("Vorsystem"),
        QStringLiteral("Vorsatzwort")};
    return f;
}

/// Position in the 0-based list of the insurer case's field.
int kk(const char* feld)
{
    return int(fallKKFelder().indexOf(QString::fromUtf8(feld)));
}

int kh(const char* feld)
{
    return int(fallKHFelder().indexOf(QString::fromUtf8(feld)));
}

bool leer(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return true;
    if (v.isDate())
        return v.asDate() == 0;
    return platform::automation::toText(v).isEmpty();
}

/// The row's values (1-based answer) as a 0-based list of the field count; empty when no row.
QList<Variant> lesen(const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    std::vector<Variant> namen {Variant::missing()};
    for (const QString& n : felder)
        namen.emplace_back(n);
    const ObjectRef objekt = D::ServerObjektErzeugen(klasse, Variant(true));
    const Variant w = platform::automation::callMethod(
        objekt, QStringLiteral("FelderLesen"), {Variant(SafeArray::of(std::move(namen))), Variant(bedingung)});
    QList<Variant> werte;
    if (!w.isArray() || w.asArray().upperBound() < 1)
        return werte;
    for (qint32 i = 1; i <= qint32(felder.size()); ++i)
        werte << (i <= w.asArray().upperBound() ? w.asArray().at(i) : Variant(QString()));
    return werte;
}

/// A date stored as "yyyymmdd" in a form that reads as a date: "dd.mm.yyyy". Other texts stay
/// as they are.
Variant datumLesbar(const Variant& v)
{
    if (leer(v) || K::IstDatum(v))
        return v;
    const QString t = platform::automation::toText(v);
    // "dd.mm yyyy" reads as a date; a text of another length is no date.
    static const QRegularExpression achtZiffern(QStringLiteral("^[0-9]{8}$"));
    if (!achtZiffern.match(t).hasMatch())
        return v;
    return Variant(t.right(2) + u'.' + t.mid(4, 2) + u'.' + t.left(4));
}

} // namespace

Variant Fallsatz(const QList<Variant>& fallKK, const QList<Variant>& fallKH)
{
    QList<Variant> f = fallKK;
    while (f.size() < fallKKFelder().size())
        f << Variant(QString());
    const bool mitKH = fallKH.size() >= fallKHFelder().size();
    auto hk = [&](const char* feld) { return fallKH.at(kh(feld)); };
    if (mitKH) {
        const std::pair<const char*, const char*> daten[] {{"GeburtsdatumVersicherter", "Geburtsdatum"},
            {"AufnahmeDatum", "AufnahmeDatum"},
            {"EntlaßDatum", "EntlaßDatum"}};
        for (const auto& [eigen, fremd] : daten) {
            Variant& wert = f[kk(eigen)];
            if (leer(wert))
                wert = hk(fremd);
            wert = datumLesbar(wert);
        }
        for (const char* feld : {"Strasse",
                 "Postleitzahl",
                 "Wohnort",
                 "Länderkennzeichen",
                 "AdressenZusatz",
                 "Vorsatzwort",
                 "NamensZusatz"})
            if (leer(f[kk(feld)]))
                f[kk(feld)] = hk(feld);
        if (leer(f[kk("Anrede")]))
            f[kk("Anrede")] = hk("Geschlecht");
        if (!leer(hk("Fachabteilung")))
            f[kk("Fachabteilung")] = hk("Fachabteilung");
        if (!leer(hk("Titel")))
            f[kk("TitelVersicherter")] = hk("Titel");
    }
    SafeArray satz(0, 52);
    for (int p = 0; p <= 3; ++p)
        satz(p) = f[p];
    satz(4) = mitKH ? hk("Name") : Variant(QString());
    satz(5) = mitKH ? hk("Vorname") : Variant(QString());
    for (int p = 6; p <= 52; ++p)
        satz(p) = f[p - 2];
    return Variant(satz);
}

void FalldatenEinfügen()
{
    if (N::StartFallNrKK == 0 && N::StartFallNr == 0)
        return;
    try {
        if (N::StartFallNrKK == 0) {
            const ObjectRef fallKK = D::ServerObjektErzeugen(QStringLiteral("FallKK"), Variant(true));
            const Variant nummer = platform::automation::callMethod(fallKK,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Nummer")),
                    Variant(QStringLiteral("WHERE FallNr = ") + D::SQLZahl(N::StartFallNr)
                        + QStringLiteral(" ORDER BY Nummer DESC"))});
            N::StartFallNrKK = leer(nummer) ? 0 : platform::automation::toLong(nummer);
            if (N::StartFallNrKK == 0)
                return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Zeiger
        {
            ~Zeiger() { QApplication::restoreOverrideCursor(); }
        } zeiger;
        const QList<Variant> kkZeile = lesen(
            QStringLiteral("FallKK"), fallKKFelder(), QStringLiteral("WHERE Nummer = ") + D::SQLZahl(N::StartFallNrKK));
        if (kkZeile.isEmpty())
            return;
        qint32 fallKH = N::StartFallNr;
        if (fallKH == 0)
            fallKH = platform::automation::toLong(kkZeile.at(kk("FallNr")));
        const QList<Variant> khZeile = fallKH == 0
            ? QList<Variant>()
            : lesen(QStringLiteral("FallKH"), fallKHFelder(), QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fallKH));
        FallIKKH = platform::automation::toText(kkZeile.at(kk("IKKH")));
        FallIKKK = platform::automation::toText(kkZeile.at(kk("IKKK")));
        const Variant satz = Fallsatz(kkZeile, khZeile);
        if (framework::dialog::NachrichtenHauptForm* hf = detail::nachrichtenForm())
            hf->FalldatenEintragen(satz);
    } catch (const AutomationError& fehler) {
        framework::dialog::Meldung(fehler.description(), framework::dialog::Knöpfe::Kritisch);
    }
}

} // namespace KALVORITesDialogNachricht301

} // namespace section301
