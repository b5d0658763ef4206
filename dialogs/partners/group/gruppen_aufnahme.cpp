// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/gruppen_aufnahme.h"

#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/produktionsaufnahme_fenster/produktionsaufnahme_fenster.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/combo_box.h"

#include <map>
#include <set>

namespace gruppenaufnahme
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

const char* const Spalten[] = {"Nummer",
    "Kennung",
    "GesetzesVorlage",
    "IKKrankenkassenGruppe",
    "IKKH",
    "IsDrucken",
    "IsAktiv",
    "AktivAb",
    "Testverfahren"};

SafeArray kopf()
{
    SafeArray k(0, 8);
    for (int i = 0; i < 9; ++i)
        k(i) = Variant(QString::fromUtf8(Spalten[i]));
    return k;
}

QString text(const Variant& v)
{
    try {
        return v.isNull() || v.isEmpty() || v.isArray() ? QString() : platform::automation::toText(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Aufnahmewert als Text"));
        return {};
    }
}

qint32 zahl(const Variant& v)
{
    try {
        return v.isNull() || v.isEmpty() || v.isArray() ? 0 : platform::automation::toLong(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Aufnahmewert als Zahl"));
        return 0;
    }
}

bool wahr(const Variant& v)
{
    try {
        return !v.isNull() && !v.isEmpty() && !v.isArray() && platform::automation::toBoolean(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Aufnahmewert als Kennzeichen"));
        return false;
    }
}

double datum(const Variant& v)
{
    try {
        if (v.isDate())
            return v.asDate();
        return v.isNull() || v.isEmpty() || v.isArray() ? 0.0 : platform::automation::toDouble(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Aufnahmewert als Datum"));
        return 0.0;
    }
}

/// The procedure number and hospital IK of a row; an empty IK for a row that names none.
std::pair<qint32, QString> schlüssel(const Variant& zeile)
{
    if (!zeile.isArray() || zeile.asArray().upperBound() < 4)
        return {0, QString()};
    return {zahl(zeile.asArray().at(2)), text(zeile.asArray().at(4)).trimmed()};
}

/// The values a save compares and stores: key, procedure, group, hospital, print, active,
/// from, test override.
struct Werte
{
    QString kennung;
    qint32 gesetz = 0;
    QString gruppe;
    QString kh;
    bool drucken = false;
    bool aktiv = false;
    double ab = 0.0;
    qint32 test = 0;
    bool operator==(const Werte&) const = default;
};

Werte werte(const SafeArray& z)
{
    return {text(z.at(1)),
        zahl(z.at(2)),
        text(z.at(3)),
        text(z.at(4)).trimmed(),
        wahr(z.at(5)),
        wahr(z.at(6)),
        datum(z.at(7)),
        zahl(z.at(8))};
}

} // namespace

const std::vector<const char*>& Fensternamen()
{
    static const std::vector<const char*> n {
        "frm3011", "frm3014", "frmPKV", "frm302", "frm105", "frm300", "frm21", "frmStatistik", "frm295", "frm3014XML"};
    return n;
}

const QStringList& Verfahren()
{
    static const QStringList v {QStringLiteral("§301 Abs 1 SGB V"),
        QStringLiteral("§301 Abs 4 SGB V"),
        QStringLiteral("PKV 301"),
        QStringLiteral("§302 SGB V"),
        QStringLiteral("§105 SGB XI"),
        QStringLiteral("Statistik BPflV"),
        QStringLiteral("§300 SGB V"),
        QStringLiteral("§21 KHEntgG"),
        QStringLiteral("DALE-UV"),
        QStringLiteral("§295 SGB V"),
        QStringLiteral("§301 Abs 4 SGB V XML"),
        QStringLiteral("EDIKUR")};
    return v;
}

SafeArray Vorbelegung(const QString& gruppenIK,
    const QStringList& krankenhäuser,
    const std::function<qint32(const QString&)>& gesetzesNummer)
{
    const qint32 m = qint32(krankenhäuser.size());
    SafeArray t(0, qint32(Verfahren().size()) * m);
    t(0) = Variant(kopf());
    for (qint32 p = 0; p < qint32(Verfahren().size()); ++p) {
        const QString& name = Verfahren()[p];
        const qint32 nummer = gesetzesNummer(name);
        for (qint32 h = 0; h < m; ++h) {
            const QString& kh = krankenhäuser[h];
            t(p * m + h + 1) = Variant(SafeArray::of({Variant(0),
                Variant(gruppenIK + QLatin1Char('.') + kh + QLatin1Char('.') + name),
                Variant(nummer),
                Variant(gruppenIK),
                Variant(kh),
                Variant(false),
                Variant(true),
                Variant::date(0),
                Variant::integer(0)}));
        }
    }
    return t;
}

SafeArray Ergänzen(const SafeArray& gespeichert, const SafeArray& vorgabe)
{
    std::vector<Variant> zeilen;
    std::set<std::pair<qint32, QString>> vorhanden;
    zeilen.push_back(gespeichert.upperBound() >= 0 ? gespeichert.at(0) : vorgabe.at(0));
    for (qint32 i = 1; i <= gespeichert.upperBound(); ++i) {
        zeilen.push_back(gespeichert.at(i));
        vorhanden.insert(schlüssel(gespeichert.at(i)));
    }
    for (qint32 i = 1; i <= vorgabe.upperBound(); ++i)
        if (!vorhanden.count(schlüssel(vorgabe.at(i))))
            zeilen.push_back(vorgabe.at(i));
    SafeArray t(0, qint32(zeilen.size()) - 1);
    for (size_t i = 0; i < zeilen.size(); ++i)
        t(qint32(i)) = zeilen[i];
    return t;
}

void NeuVerschlüsseln(SafeArray& tabelle, const QString& gruppenIK)
{
    for (qint32 i = tabelle.lowerBound() + 1; i <= tabelle.upperBound(); ++i) {
        if (!tabelle.at(i).isArray())
            continue;
        SafeArray& z = tabelle(i).array();
        if (z.upperBound() < 4)
            continue;
        const QString kennung = text(z.at(1));
        const qsizetype punkt = kennung.indexOf(QLatin1Char('.'));
        if (punkt < 0)
            continue;
        z.set(1, Variant(gruppenIK + kennung.mid(punkt)));
        z.set(3, Variant(gruppenIK));
    }
}

void EinrichtungenFüllen(dialogs::partners::ProduktionsaufnahmeFensterSatz& satz)
{
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant(QStringLiteral("IK")), Variant(true)});
    const Variant liste = platform::automation::callMethod(o, QStringLiteral("Liste"));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    const auto häuser = partnerform::ListenZeilen(liste);
    for (const char* n : Fensternamen()) {
        auto* f = satz.fenster(QString::fromUtf8(n));
        if (!f)
            continue;
        platform::ui::ComboBox* box = f->comEinrichtung;
        box->Clear();
        box->AddItem(QStringLiteral("<bitte Einrichtung auswählen>"));
        box->setTag(Variant(QString()));
        for (const auto& [nummer, eintrag] : häuser) {
            box->AddItem(eintrag);
            box->setItemData(box->NewIndex(), nummer);
        }
        box->setListIndex(0);
    }
}

QStringList EinrichtungsIKs(dialogs::partners::ProduktionsaufnahmeFensterSatz& satz)
{
    QStringList iks;
    if (auto* f = satz.fenster(QString::fromUtf8(Fensternamen().front())))
        for (int i = 1; i < f->comEinrichtung->ListCount(); ++i)
            iks << f->comEinrichtung->List(i).section(QLatin1Char(';'), 0, 0).trimmed();
    return iks;
}

SafeArray Lesen(const QString& gruppenIK)
{
    std::vector<Variant> zeilen {Variant(kopf())};
    const Variant satz
        = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("ProduktionsAufnahme")),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant(),
                 Variant(QStringLiteral("Nummer")),
                 Variant(QStringLiteral("Kennung")),
                 Variant(QStringLiteral("Gesetzesvorlage")),
                 Variant(QStringLiteral("IKKrankenkassenGruppe")),
                 Variant(QStringLiteral("IKKH")),
                 Variant(QStringLiteral("IsDrucken")),
                 Variant(QStringLiteral("IsAktiv")),
                 Variant(QStringLiteral("AktivAb")),
                 Variant(QStringLiteral("TestVerfahren"))})),
                Variant(QStringLiteral("WHERE IKKrankenkassenGruppe = ") + D::SQLText(gruppenIK)
                    + QStringLiteral(" ORDER BY Nummer"))});
    if (satz.isArray())
        for (qint32 r = 1; r <= satz.asArray().upperBound(); ++r) {
            const Variant z = satz.asArray().at(r);
            if (!z.isArray() || z.asArray().upperBound() < 9)
                continue;
            const SafeArray& a = z.asArray();
            const Variant ab = a.at(8);
            zeilen.emplace_back(SafeArray::of({Variant(zahl(a.at(1))),
                Variant(text(a.at(2))),
                Variant(zahl(a.at(3))),
                Variant(text(a.at(4))),
                Variant(text(a.at(5)).trimmed()),
                Variant(wahr(a.at(6))),
                Variant(wahr(a.at(7))),
                ab.isNull() || ab.isEmpty() ? Variant::date(0) : ab,
                Variant::integer(qint16(zahl(a.at(9))))}));
        }
    SafeArray t(0, qint32(zeilen.size()) - 1);
    for (size_t i = 0; i < zeilen.size(); ++i)
        t(qint32(i)) = zeilen[i];
    return t;
}

int Speichern(const SafeArray& tabelle, const SafeArray& gelesen)
{
    std::map<qint32, Werte> vorher;
    for (qint32 i = 1; i <= gelesen.upperBound(); ++i)
        if (gelesen.at(i).isArray() && gelesen.at(i).asArray().upperBound() >= 8)
            vorher[zahl(gelesen.at(i).asArray().at(0))] = werte(gelesen.at(i).asArray());
    const Werte vorgabe {QString(), 0, QString(), QString(), false, true, 0.0, 0};
    int geschrieben = 0;
    for (qint32 i = 1; i <= tabelle.upperBound(); ++i) {
        if (!tabelle.at(i).isArray() || tabelle.at(i).asArray().upperBound() < 8)
            continue;
        const SafeArray& z = tabelle.at(i).asArray();
        const qint32 nummer = zahl(z.at(0));
        const Werte w = werte(z);
        if (w.gesetz <= 0 || w.kh.isEmpty())
            continue;
        if (nummer > 0) {
            const auto it = vorher.find(nummer);
            if (it != vorher.end() && it->second == w)
                continue;
        } else {
            // A default row the user left as it is stays unstored.
            Werte leer = vorgabe;
            leer.kennung = w.kennung;
            leer.gesetz = w.gesetz;
            leer.gruppe = w.gruppe;
            leer.kh = w.kh;
            if (w == leer)
                continue;
        }
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("ProduktionsAufnahme"));
        if (nummer > 0) {
            platform::automation::callMethod(
                o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
            platform::automation::callMethod(o, QStringLiteral("Edit"));
        } else {
            platform::automation::callMethod(o, QStringLiteral("AddNew"));
        }
        platform::automation::callMethod(o,
            QStringLiteral("ProduktionsAufnahmeSchreiben"),
            {Variant(w.kennung),
                Variant(w.gesetz),
                Variant(w.gruppe),
                Variant(w.kh),
                Variant::missing(),
                Variant(w.aktiv),
                Variant::date(w.ab),
                Variant(w.test)});
        platform::automation::letProperty(o, QStringLiteral("IsDrucken"), Variant(w.drucken));
        platform::automation::callMethod(o, QStringLiteral("Update"));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        ++geschrieben;
    }
    return geschrieben;
}

} // namespace gruppenaufnahme
