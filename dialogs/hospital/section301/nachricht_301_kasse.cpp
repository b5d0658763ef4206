// SPDX-License-Identifier: GPL-3.0-or-later
// The section-301 module: insurer and hospital names, the private-insurer variant of the
// message types, the insured-person fields and the locking of the shared controls.
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/nachricht_301_p.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QDate>
#include <QRegularExpression>

#include <map>

namespace section301
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::ui::ComboBox;
using platform::ui::Label;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
using namespace detail;

namespace KALVORITesDialogNachricht301
{

namespace
{

constexpr std::pair<const char*, const char*> TypPaare[] {{"AUFN", "PAUF"},
    {"VERL", "PVER"},
    {"RECH", "PREC"},
    {"ENTL", "PENT"},
    {"FEHL", "PFEH"},
    {"KOUB", "PKOS"},
    {"ZAHL", "PZAH"}};

/// A field of the insurer with the IK; "" when there is none or the server refuses.
QString kassenFeld(const QString& feld, const QString& ik)
{
    try {
        const ObjectRef kasse = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"), Variant(true));
        const Variant wert = platform::automation::callMethod(kasse,
            QStringLiteral("FeldLesen"),
            {Variant(feld), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
        return framework::message::ElementText(Variant(SafeArray::of({wert})), 0);
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Krankenkassenfeld lesen"));
        return {};
    }
}

/// The insurer IK of a card IK, the IK itself when no mapping exists.
QString kassenIK(const QString& ik)
{
    const QString kasse = L::KassenIKZuKartenIK(ik);
    return neunZeichen(kasse) ? kasse : ik;
}

qint16 versionAusKennung(const QString& kennung)
{
    const Variant zahl = framework::base::kalVORITesKonvertierung::ZahlAusText(kennung.mid(4));
    return qint16(platform::automation::toLong(zahl));
}

} // namespace

QString ZwillingsTyp(const QString& typ)
{
    const QString t = typ.left(4);
    for (const auto& [gesetzlich, privat] : TypPaare) {
        if (t == QLatin1String(gesetzlich))
            return QString::fromLatin1(privat);
        if (t == QLatin1String(privat))
            return QString::fromLatin1(gesetzlich);
    }
    return {};
}

bool PrivaterTyp(const QString& kennung)
{
    const QString t = kennung.left(4);
    for (const auto& paar : TypPaare)
        if (t == QLatin1String(paar.second))
            return true;
    return false;
}

QString KrankenkassenNameLesen(const QString& ik)
{
    if (!neunZeichen(ik))
        return {};
    return kassenFeld(QStringLiteral("Name"), kassenIK(ik));
}

QString KostenträgerArtAnwenden(const QString& ik)
{
    if (!neunZeichen(ik))
        return {};
    if (nutzerKK()) {
        if (auto* l = steuer<Label>(QStringLiteral("Label2")))
            l->setCaption(QStringLiteral("Krankenhaus"));
        return N::PartnerName(ik, QStringLiteral("KH"));
    }
    const QString kasse = kassenIK(ik);
    const QString name = kassenFeld(QStringLiteral("Name"), kasse);
    if (name.isEmpty())
        return {};
    const bool privat = kassenFeld(QStringLiteral("KostenträgerArt"), kasse) == QLatin1String("PK");
    if (privat == PKVNachricht)
        return name;
    const QString eigene = N::EigeneNachrichtenKennung;
    const QString typ = eigene.left(4);
    // The switch goes only from the side the flag names to its twin.
    if (PrivaterTyp(typ) == privat || ZwillingsTyp(typ).isEmpty())
        return name;
    const QString suffix = eigene.size() == 6 ? eigene.right(2) : QString();
    const QString neu = ZwillingsTyp(typ) + suffix;
    PKVNachricht = privat;
    N::EigeneNachrichtenKennung = neu;
    N::Kopf.NachrichtenKennung = neu;
    const qint32 variante = N::NachrichtenTypVarianteNummer(neu);
    N::EigeneNachrichtenTypVariante = variante;
    N::Kopf.NachrichtenTypVariante = variante;
    PKVAnzeigeEinstellen();
    if (framework::dialog::NachrichtenHauptForm* hf = nachrichtenForm())
        hf->VarianteAnzeigen();
    return name;
}

void PrivatKostenträgerErkennen(const QString& ik)
{
    if (ik.trimmed().isEmpty())
        return;
    if (kassenFeld(QStringLiteral("KostenträgerArt"), ik) == QLatin1String("PK"))
        PKVNachricht = true;
}

void PKVAnzeigeEinstellen()
{
    QWidget* f = form();
    if (nutzerKK())
        if (auto* rahmen = steuer<QWidget>(QStringLiteral("frmStatusAnzeige"))) {
            // Read whole, in bold, in the frame's width.
            rahmen->setProperty("Caption", QStringLiteral("Steuerungsinfo  ( KH:=Inhaus- KK:=KommunikatonsPartner )"));
            // The insurer's view of the steering information stands out in bold; the fields and
            // labels inside keep their font, so that each is read whole in its width.
            QFont innen = rahmen->font();
            innen.setBold(false);
            QFont schrift = innen;
            schrift.setBold(true);
            rahmen->setFont(schrift);
            for (QWidget* kind : rahmen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                kind->setFont(innen);
        }
    const QString kennung = N::EigeneNachrichtenKennung;
    auto* karte = steuer<QWidget>(QStringLiteral("txtVersichertenkarteGültigBisAnzeige"));
    const QString prefix = QStringLiteral("PKV ");
    if (PrivaterTyp(kennung)) {
        PKVNachricht = true;
        auto* pnv0 = steuer<TextBox>(QStringLiteral("txtPNV"), 0);
        if (pnv0 && pnv0->Text().isEmpty())
            if (auto* status = steuer<TextBox>(QStringLiteral("txtVersichertenstatus")))
                pnv0->setText(status->Text());
        sichtbar(pnv0, true);
        sichtbar(steuer<QWidget>(QStringLiteral("lblPNV"), 0), true);
        if (versionAusKennung(kennung) >= 11)
            for (int i : {1, 2}) {
                sichtbar(steuer<QWidget>(QStringLiteral("txtPNV"), i), true);
                sichtbar(steuer<QWidget>(QStringLiteral("lblPNV"), i), true);
            }
        sichtbar(steuer<QWidget>(QStringLiteral("lblVersichertenStatus")), false);
        if (f && !f->windowTitle().startsWith(prefix))
            f->setWindowTitle(prefix + f->windowTitle());
        if (karte)
            platform::ui::setBackColor(karte, D::FarbeGrau);
        return;
    }
    PKVNachricht = false;
    for (int i = 0; i <= 2; ++i) {
        sichtbar(steuer<QWidget>(QStringLiteral("txtPNV"), i), false);
        sichtbar(steuer<QWidget>(QStringLiteral("lblPNV"), i), false);
    }
    sichtbar(steuer<QWidget>(QStringLiteral("lblVersichertenStatus")), true);
    if (f && f->windowTitle().startsWith(prefix))
        f->setWindowTitle(f->windowTitle().mid(4));
    if (karte)
        platform::ui::setBackColor(karte,
            kennung.left(4) == QLatin1String("AUFN") ? D::FarbeGrau : platform::ui::SystemColor::WindowBackground);
}

QString PKVStatusFormatieren(const QString& text)
{
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]{1,4}$"));
    if (!ziffern.match(text).hasMatch())
        return text;
    return QStringLiteral("P") + (QStringLiteral("000") + text).right(4);
}

void VersichertenFelderNachVersion(qint16 version, bool listenAngleichen)
{
    auto* art = steuer<ComboBox>(QStringLiteral("cmbVersichertenArt"));
    auto* kreis = steuer<ComboBox>(QStringLiteral("cmbBesondererPersonenkreis"));
    auto* dmp = steuer<ComboBox>(QStringLiteral("cmbDMPTeilnahme"));
    const QList<QWidget*> status {steuer<QWidget>(QStringLiteral("cmbVersichertenStatus12")),
        steuer<QWidget>(QStringLiteral("cmbVersichertenStatus34")),
        steuer<QWidget>(QStringLiteral("cmbVersichertenStatus5")),
        steuer<QWidget>(QStringLiteral("txtVersichertenstatus"))};
    auto* lblVertrag = steuer<QWidget>(QStringLiteral("lblINV"), 0);
    auto* txtVertrag = steuer<QWidget>(QStringLiteral("txtINV"), 0);
    for (QWidget* w : {static_cast<QWidget*>(art), static_cast<QWidget*>(kreis), static_cast<QWidget*>(dmp)})
        sichtbar(w, false);
    for (QWidget* w : status)
        sichtbar(w, false);
    sichtbar(lblVertrag, false);
    sichtbar(txtVertrag, false);
    if (PKVNachricht)
        return;
    if (version < 12) {
        for (QWidget* w : status)
            sichtbar(w, true);
        return;
    }
    const QString kreisAlt = kreis ? D::ComboSchlüsselLesen(kreis) : QString();
    const QString dmpAlt = dmp ? D::ComboSchlüsselLesen(dmp) : QString();
    auto füllen = [&](const QString& tabelleKreis, const QString& tabelleDmp) {
        QList<std::pair<QString, QList<QComboBox*>>> r;
        if (kreis)
            r.append({tabelleKreis, {kreis}});
        if (dmp)
            r.append({tabelleDmp, {dmp}});
        if (r.isEmpty())
            return;
        if (listenAngleichen)
            D::SchlüsselListenAngleichen(r);
        else
            D::SchlüsselListenFüllen(r);
    };
    if (version <= 14) {
        füllen(QStringLiteral("3011_BESONDERERPERSONENKREIS"), QStringLiteral("3011_DMP_TEILNAHME"));
        if (kreis)
            D::ComboSchlüsselAuswählen(kreis, kreisAlt.right(1));
        if (dmp)
            D::ComboSchlüsselAuswählen(dmp, dmpAlt.right(1));
    } else {
        if (version >= 16) {
            sichtbar(lblVertrag, true);
            sichtbar(txtVertrag, true);
        }
        füllen(QStringLiteral("3011_BESONDERERPERSONENKREISV2"), QStringLiteral("3011_DMP_TEILNAHMEV2"));
        auto zweistellig = [](const QString& k) { return k.isEmpty() ? k : (QStringLiteral("0") + k).right(2); };
        if (kreis && !kreisAlt.isEmpty())
            D::ComboSchlüsselAuswählen(kreis, zweistellig(kreisAlt));
        if (dmp && !dmpAlt.isEmpty())
            D::ComboSchlüsselAuswählen(dmp, dmpAlt == QLatin1String("9") ? QStringLiteral("99") : zweistellig(dmpAlt));
    }
    for (QWidget* w : {static_cast<QWidget*>(art), static_cast<QWidget*>(kreis), static_cast<QWidget*>(dmp)})
        sichtbar(w, true);
}

void VersichertenstatusZusammensetzen(bool& ereignisse)
{
    ereignisse = false;
    auto* c12 = steuer<ComboBox>(QStringLiteral("cmbVersichertenStatus12"));
    auto* c34 = steuer<ComboBox>(QStringLiteral("cmbVersichertenStatus34"));
    auto* c5 = steuer<ComboBox>(QStringLiteral("cmbVersichertenStatus5"));
    auto* status = steuer<TextBox>(QStringLiteral("txtVersichertenstatus"));
    if (!c12 || !c34 || !status) {
        ereignisse = true;
        return;
    }
    if (c34->ListCount() > 1)
        c34->setList(1, QStringLiteral("00; Geburts-Jahr"));
    const QString alt = status->Text();
    const QString fünfteAlt = alt.size() == 5 ? alt.right(1) : QString();
    auto fünfte = [&] { return c5 && c5->ListIndex() > 0 ? c5->Text().left(1) : fünfteAlt; };
    const QString text12 = c12->Text();
    QString neu;
    if (text12.mid(1, 2) == QLatin1String("00")) {
        if (c34->ListCount() > 1) {
            c34->setList(1, QStringLiteral("00; Versicherter nimmt nicht an der Stichprobe teil"));
            c34->setListIndex(1);
        }
        neu = text12.left(2) + QStringLiteral("00") + fünfte();
    } else if (text12.startsWith(QLatin1String("99"))) {
        c34->setListIndex(c34->ListCount() > 0 ? 0 : -1);
        if (c5)
            c5->setListIndex(c5->ListCount() > 0 ? 0 : -1);
        neu = QStringLiteral("99999");
    } else if (c12->ListIndex() <= 0 || c34->ListIndex() <= 0) {
        ereignisse = true;
        return;
    } else {
        neu = text12.left(2) + c34->Text().left(2) + fünfte();
    }
    status->setText(neu);
    ereignisse = true;
}

void DiagnoseKennzeichenErgänzen(TextBox* primär, TextBox* sekundär)
{
    if (!primär || !sekundär)
        return;
    const QString p = primär->Text().trimmed();
    const QString s = sekundär->Text().trimmed();
    if (p.isEmpty() || s.isEmpty())
        return;
    if (!platform::automation::toBoolean(D::EinstellungHolen(
            QStringLiteral("SPEZIAL_ERFASSUNG"), Variant(QStringLiteral("§301 Abs 1 SGB V")), Variant(0))))
        return;
    static const QString zeichen = QStringLiteral("#*!+.-");
    if (zeichen.contains(p.right(1)) || zeichen.contains(s.right(1)))
        return;
    primär->setText(p + QStringLiteral("#"));
    sekundär->setText(s + QStringLiteral("*"));
}

void PartnerAnzeigen(const QString& ik)
{
    if (!neunZeichen(ik))
        return;
    const bool krankenhaus = !N::PartnerName(ik, QStringLiteral("KH")).isEmpty();
    L::ReferenzDialogÖffnen(krankenhaus ? QStringLiteral("Krankenhaus") : QStringLiteral("Krankenkasse"), ik);
}

bool IKPrüfen()
{
    if (IKPrüfungAus)
        return true;
    auto leer = [](const char* name) {
        auto* t = steuer<TextBox>(QString::fromUtf8(name));
        return !t || t->Text().trimmed().isEmpty();
    };
    const char* fehlt = leer("txtAbsenderIK") ? "Die Absender-IK muß gefüllt sein!"
        : leer("txtEmpfängerIK")              ? "Die Empfänger-IK muß gefüllt sein!"
                                              : nullptr;
    if (!fehlt)
        return true;
    framework::dialog::Meldung(
        QString::fromUtf8(fehlt), framework::dialog::Knöpfe::Kritisch, QStringLiteral("Aufnahme prüfen"));
    return false;
}

void SteuerelementeSperren(bool bSperren)
{
    QWidget* f = form();
    if (!f)
        return;
    // Every control by its name in one search, the three control arrays in one walk: the
    // form lacks many of the names, and each missing one cost a walk of the form.
    static const QStringList namen = [] {
        QStringList n;
        for (const char* name : {"cmdKartenLeser",
                 "chkTestnachricht",
                 "scrVersion",
                 "txtNachrichtenVersion",
                 "txtAbsenderIK",
                 "txtEmpfängerIK",
                 "txtNameKostenträger",
                 "txtVerarbeitungsKennzeichen",
                 "txtLaufendeNummer",
                 "txtKrankenversichertennr",
                 "txtVersichertenstatus",
                 "txtVersichertenkarteGültigBis",
                 "txtVersichertenkarteGültigBisAnzeige",
                 "txtKHVersichertenKennzeichen",
                 "txtKKFallNr",
                 "txtKKAktenzeichen",
                 "txtBeginnVersicherungsschutz",
                 "txtBeginnVersicherungsschutzAnzeige",
                 "txtVertragskennzeichen"})
            n << QString::fromUtf8(name);
        return n;
    }();
    const QObjectList gefunden = platform::ui::findControls(f, namen);
    auto widget = [&gefunden](qsizetype i) { return qobject_cast<QWidget*>(gefunden.at(i)); };
    for (qsizetype i = 0; i < 4; ++i)
        if (QWidget* w = widget(i))
            w->setEnabled(!bSperren);
    if (auto* version = qobject_cast<TextBox*>(gefunden.at(3)))
        version->setLocked(true);
    for (const char* name : {"mnuPrüfungÜbergehen", "mnuFachverfahren", "mnuFalldatenEinfügen"})
        if (auto* a = f->findChild<QAction*>(QString::fromUtf8(name)))
            a->setEnabled(!bSperren);
    if (auto* f301 = dynamic_cast<Formular301*>(framework::dialog::kalVORITesVorgabe::Hauptform()))
        D::SteuerelementeZiehenErlauben(f301->mvKataloge(), bSperren);
    // The elements of each array as ControlArray gathers them, by index.
    static const QString präfixe[]
        = {QStringLiteral("dtpDatumsBox_"), QStringLiteral("txtPNV_"), QStringLiteral("txtDokID_")};
    std::map<int, QWidget*> reihen[3];
    for (QWidget* w : f->findChildren<QWidget*>()) {
        const QString n = w->objectName();
        for (int k = 0; k < 3; ++k)
            if (n.startsWith(präfixe[k])) {
                bool ok = false;
                const int index = n.mid(präfixe[k].size()).toInt(&ok);
                if (ok)
                    reihen[k].emplace(index, w);
            }
    }
    for (const auto& [i, w] : reihen[0])
        if (i >= 0 && i < 50)
            w->setEnabled(!bSperren);
    QList<QWidget*> sperren;
    for (qsizetype i = 4; i < namen.size(); ++i)
        if (QWidget* w = widget(i))
            sperren << w;
    for (int k = 1; k < 3; ++k)
        for (const auto& [i, w] : reihen[k])
            if (i >= 0 && i < 20)
                sperren << w;
    D::SteuerelementeSperren(sperren, bSperren);
    // The insurer's name and the processing code stay enabled.
    for (qsizetype i : {6, 7})
        if (QWidget* w = widget(i))
            w->setEnabled(true);
}

qint16 VersionDerKennung(const QString& kennung)
{
    const qint16 v = versionAusKennung(kennung);
    return v < 1 ? 1 : v;
}

QString KennungDerVersion(const QString& typ, qint16 version)
{
    const QString t = typ.left(4);
    return version <= 1 ? t : t + QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0'));
}

qint16 StandardVersion()
{
    if (N::StartFallNrKK > 0) {
        const QString fall = N::FallNachrichtenTyp(N::StartFallNrKK);
        bool ok = false;
        const int v = fall.toInt(&ok);
        if (ok && v >= 1 && v <= 16)
            return qint16(v);
    }
    static const qint16 nachDatum = QDate::currentDate() < QDate(2023, 4, 1) ? 15 : 16;
    return nachDatum;
}

QString InListe(const Variant& liste)
{
    QStringList werte;
    if (liste.isArray()) {
        const SafeArray& a = liste.asArray();
        for (qint32 i = 1; i <= a.upperBound(); ++i) {
            const Variant& w = a.at(i);
            if (w.isArray())
                werte << D::SQLText(framework::message::ElementText(w, w.asArray().lowerBound()));
            else
                werte << QString::number(platform::automation::toLong(w));
        }
    }
    return werte.isEmpty() ? QStringLiteral("IN (0)")
                           : QStringLiteral("IN (") + werte.join(QStringLiteral(", ")) + u')';
}

} // namespace KALVORITesDialogNachricht301

namespace KALVORITesDialogNachrichtPKV
{

void PKVFelderAnzeigen(qint16 version)
{
    auto* lbl = steuer<QWidget>(QStringLiteral("lblPNV"), 3);
    auto* txt = steuer<QWidget>(QStringLiteral("txtPNV"), 3);
    sichtbar(lbl, false);
    sichtbar(txt, false);
    if (!KALVORITesDialogNachricht301::PKVNachricht || version <= 15)
        return;
    auto* lblINV = steuer<QWidget>(QStringLiteral("lblINV"), 0);
    auto* txtINV = steuer<QWidget>(QStringLiteral("txtINV"), 0);
    if (lbl && lblINV)
        lbl->move(lblINV->pos());
    if (txt && txtINV)
        txt->move(txtINV->pos());
    sichtbar(lbl, true);
    sichtbar(txt, true);
}

} // namespace KALVORITesDialogNachrichtPKV

} // namespace section301
