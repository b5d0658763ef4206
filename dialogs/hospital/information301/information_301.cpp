// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/information301/information_301.h"

#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/text_box.h"

namespace information301
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::ComboBox;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;

QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder()
{
    return {{QStringLiteral("txtLaufendeNummer"), -1, QStringLiteral("Laufende Nummer")},
        {QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("Empfänger")},
        {QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("Verarbeitungskennzeichen")},
        {QStringLiteral("txtKHVersichertenKennzeichen"), -1, QStringLiteral("AufnahmeNr.")},
        {QStringLiteral("txtNameVersicherter"), -1, QStringLiteral("Name")},
        {QStringLiteral("txtVornameVersicherter"), -1, QStringLiteral("Vorname")}};
}

void AusstehendenFehlerÜbernehmen(QWidget* form)
{
    auto* k = qobject_cast<platform::ui::CommandButton*>(
        platform::ui::findControl(form, QStringLiteral("cmdFehlerÜbernehmen")));
    if (k && k->isEnabled())
        k->click();
}

QString Typname(const QString& typwort, int version)
{
    if (version == 12 || version == 13)
        return typwort + QStringLiteral("13");
    return typwort + QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0'));
}

QString Postleitzahl(const QString& plz, const QString& land)
{
    const QString p = plz.trimmed();
    if (land != QLatin1String("D") || p.isEmpty())
        return plz;
    return (QStringLiteral("00000") + p).right(5);
}

void FalldatenEintragen(QWidget* form, const Variant& fall, const FalldatenOptionen& o)
{
    if (!form || !fall.isArray())
        return;
    const SafeArray& f = fall.asArray();
    auto el = [&f](int i) {
        return i >= f.lowerBound() && i <= f.upperBound() ? platform::automation::toText(f.at(i)) : QString();
    };
    auto box = [form](const char* name, int index = -1) {
        const QString n = QString::fromUtf8(name);
        return qobject_cast<TextBox*>(
            platform::ui::findControl(form, index < 0 ? n : platform::ui::arrayElementName(n, index)));
    };
    auto combo = [form](const char* name) {
        return qobject_cast<ComboBox*>(platform::ui::findControl(form, QString::fromUtf8(name)));
    };
    auto setzen = [&box](const char* name, const QString& wert, int index = -1) {
        if (TextBox* t = box(name, index))
            t->setText(wert);
    };
    auto wählen = [&combo](const char* name, const QString& schlüssel) {
        if (ComboBox* c = combo(name))
            D::ComboSchlüsselAuswählen(c, schlüssel);
    };
    auto zahl = [](const QString& t) {
        return platform::automation::toDouble(framework::base::kalVORITesKonvertierung::ZahlAusText(t));
    };
    if (TextBox* t = box("txtAbsenderIK"); t && t->Text().isEmpty())
        t->setText(N::Kopf.Herkunft == QLatin1String("KK") ? el(6) : el(1));
    if (TextBox* t = box("txtEmpfängerIK"); t && t->Text().isEmpty())
        t->setText(N::Kopf.Empfänger == QLatin1String("KH") ? el(1) : el(6));
    if (o.privatErkennen) {
        if (TextBox* t = box("txtEmpfängerIK"))
            S301::PrivatKostenträgerErkennen(t->Text());
        if (o.versionAnwenden)
            o.versionAnwenden();
        S301::PKVAnzeigeEinstellen();
    }
    setzen("txtKrankenversichertennr", el(24));
    if (o.version < 12) {
        // Typed in steps, so that each step selects its status combo.
        const QString s = el(25);
        if (TextBox* t = box("txtVersichertenstatus")) {
            if (s.size() >= 2)
                t->setText(s.left(2));
            if (s.size() >= 4)
                t->setText(t->Text() + s.mid(2, 2));
            if (s.size() == 5)
                t->setText(t->Text() + s.right(1));
        }
    } else if (o.version <= 14) {
        if (zahl(el(47)) != 0)
            wählen("cmbVersichertenArt", el(47));
        if (zahl(el(48)) != 0)
            wählen("cmbBesondererPersonenkreis", el(48));
        if (zahl(el(49)) != 0)
            wählen("cmbDMPTeilnahme", el(49));
    } else {
        if (zahl(el(47)) != 0)
            wählen("cmbVersichertenArt", el(47));
        wählen("cmbBesondererPersonenkreis", el(48));
        wählen("cmbDMPTeilnahme", el(49));
    }
    if (o.version >= 12) {
        setzen("txtAnschriftenZusatz", el(50));
        setzen("txtVorsatzwort", el(51));
        setzen("txtNamenszusatz", el(52));
    }
    setzen("txtPNV", el(45), 0);
    // The display boxes first: their change writes the stored boxes.
    setzen("txtVersichertenkarteGültigBisAnzeige", D::DatumAnzeigeFormatieren(el(26), QStringLiteral("JJMM")));
    setzen("txtVersichertenkarteGültigBis", el(26));
    setzen("txtKHVersichertenKennzeichen", el(27));
    setzen("txtNameVersicherter", el(4));
    setzen("txtVornameVersicherter", el(5));
    if (f.upperBound() >= 31 && framework::base::kalVORITesKonvertierung::IstDatum(f.at(31))) {
        const Variant d = framework::base::kalVORITesKonvertierung::DatumAusWert(f.at(31));
        const double oa = d.isDate() ? d.asDate() : platform::automation::toDouble(d);
        const QString tag = platform::automation::fromOADate(oa).date().toString(QStringLiteral("yyyyMMdd"));
        setzen("txtGeburtsdatumVersicherterAnzeige", D::DatumAnzeigeFormatieren(tag, QStringLiteral("JJJJMMTT")));
        setzen("txtGeburtsdatumVersicherter", tag);
    }
    setzen("txtStrasse", el(32));
    setzen("txtPostleitzahl", Postleitzahl(el(33), el(36)));
    setzen("txtWohnort", el(34));
    setzen("txtTitelVersicherter", el(35));
    wählen("comLänderkennzeichen", el(36));
    setzen("txtGeschlecht", el(43));
    wählen("cmbGeschlecht3011", el(43));
}

} // namespace information301
