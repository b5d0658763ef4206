// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/sammelaktionen.h"

#include "dialogs/partners/group/gruppe_werte.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <iterator>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
using gruppenwerte::wahr;
using gruppenwerte::zahl;

namespace kalVORITesGruppe
{

namespace
{

constexpr DAVVerfahren Verfahren[] = {{"§301 Abs 1 SGB V", "Param301", false},
    {"§301 Abs 4 SGB V", "Param3014", false},
    {"§301 Abs 4 SGB V XML", "Param3014XML", false},
    {"PKV 301", "ParamPKV", false},
    {"§302 SGB V", "Param302", true},
    {"Statistik BPflV", "ParamL4L5", false},
    {"§21 KHEntgG", "Param21", false},
    {"§300 SGB V", "Param300", true},
    {"§295 SGB V", "Param295", true},
    {"ASV_TA2a", "ParamASV", false},
    {"LDT", "ParamLDT", false},
    {"§137 SGB V", "ParamQS", false},
    {"DALE-UV", "ParamDALE", false},
    {"DICM", "ParamDICM", false},
    {"§105 SGB XI", "Param105", true},
    {"EDIKUR", "ParamEDIKUR", false},
    {"TS-FFX", "ParamFFX", false},
    {"TS-MMR", "ParamMMR", false}};

bool ende(const ObjectRef& o)
{
    return wahr(platform::automation::getProperty(o, QStringLiteral("EOF")));
}

/// The record being written is given up, so that the object is free for the next call.
void abbrechen(const ObjectRef& o)
{
    try {
        platform::automation::callMethod(o, QStringLiteral("CancelUpdate"));
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Datensatz verwerfen"));
    }
}

} // namespace

const DAVVerfahren* DAVVerfahrenFinden(const QString& text)
{
    for (const DAVVerfahren& v : Verfahren)
        if (text == QString::fromUtf8(v.text))
            return &v;
    return nullptr;
}

Sammelergebnis KrankenkassengruppenAnzeigeSetzen(const QString& davSpalte, bool anzeigen)
{
    Sammelergebnis e;
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("KrankenkassenGruppe"));
    platform::automation::callMethod(o,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("EXISTS (SELECT * FROM DAV D, Kommunikationspartner KP WHERE KP.") + davSpalte
            + QStringLiteral(" = D.Nummer AND KP.") + davSpalte
            + QStringLiteral(" > 0 AND KP.IK = Krankenkassengruppe.IK)"))});
    while (!ende(o)) {
        try {
            platform::automation::callMethod(o, QStringLiteral("Edit"));
            platform::automation::Args a;
            a.name(QStringLiteral("IsAnzeige"), Variant(anzeigen), true);
            platform::automation::invoke(
                o, QStringLiteral("KrankenkassenGruppeSchreiben"), platform::automation::InvokeKind::Method, a);
            platform::automation::callMethod(o, QStringLiteral("Update"));
        } catch (const AutomationError& f) {
            abbrechen(o);
            e.fehler = f.description();
            break;
        }
        ++e.geändert;
        platform::automation::callMethod(o, QStringLiteral("MoveNext"));
    }
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    return e;
}

Sammelergebnis AOKaufDAVUmstellen(const QString& verfahrenText, qint32 dav)
{
    Sammelergebnis e;
    const DAVVerfahren* v = DAVVerfahrenFinden(verfahrenText);
    if (!v)
        return e;
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("KommunikationsPartner"));
    platform::automation::callMethod(o,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("EXISTS (SELECT * FROM Krankenkassengruppe KKG WHERE KKG.IK = KommunikationsPartner.IK "
                                "AND KKG.KostenträgerTyp = 'AOK')"))});
    const bool behalten = QLatin1String(v->feld) == QLatin1String("Param301");
    while (!ende(o)) {
        try {
            SafeArray p(0, v->zehn ? 9 : 7);
            p(0) = Variant::missing();
            bool lesbar = true;
            if (behalten) {
                // §301 Abs 1: the office changes, the record's six flags stay.
                const qint32 nr = zahl(platform::automation::callMethod(o, QStringLiteral("Nummer")));
                const Variant w = platform::automation::callMethod(o,
                    QStringLiteral("FelderLesen"),
                    {Variant(SafeArray::of({Variant(),
                         Variant(QStringLiteral("DAV")),
                         Variant(QStringLiteral("DatenKomprimierenTest")),
                         Variant(QStringLiteral("DatenVerschlüsselnTest")),
                         Variant(QStringLiteral("DatenElektronischUnterschreibenTest")),
                         Variant(QStringLiteral("DatenKomprimierenEcht")),
                         Variant(QStringLiteral("DatenVerschlüsselnEcht")),
                         Variant(QStringLiteral("DatenElektronischUnterschreibenEcht"))})),
                        Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nr))});
                lesbar = w.isArray() && w.asArray().upperBound() >= 7;
                for (int i = 2; lesbar && i <= 7; ++i)
                    p(i) = Variant(wahr(w.asArray().at(i)));
            } else {
                const bool flags[] = {false, true, true, false, true, true};
                for (int i = 0; i < 6; ++i)
                    p(i + 2) = Variant(flags[i]);
                // Elements 8 and 9 (invoice numbers kept, cut-off per insurer) stay as stored.
                if (v->zehn) {
                    p(8) = Variant::missing();
                    p(9) = Variant::missing();
                }
            }
            if (lesbar) {
                p(1) = Variant(dav);
                platform::automation::callMethod(o, QStringLiteral("Edit"));
                platform::automation::Args a;
                a.name(QString::fromUtf8(v->feld), Variant(p));
                platform::automation::invoke(
                    o, QStringLiteral("KommunikationsPartnerSchreiben"), platform::automation::InvokeKind::Method, a);
                platform::automation::callMethod(o, QStringLiteral("Update"));
                ++e.geändert;
            }
        } catch (const AutomationError& f) {
            abbrechen(o);
            e.fehler = f.description();
            break;
        }
        platform::automation::callMethod(o, QStringLiteral("MoveNext"));
    }
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    return e;
}

QString SammelergebnisText(const Sammelergebnis& e)
{
    const QString anzahl = QStringLiteral("Geänderte Datensätze: ") + QString::number(e.geändert);
    if (e.fehler.isEmpty())
        return anzahl;
    return QStringLiteral("Die Änderung wurde abgebrochen.\r\n") + anzahl + QStringLiteral("\r\n\r\n") + e.fehler;
}

} // namespace kalVORITesGruppe
