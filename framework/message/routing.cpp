// SPDX-License-Identifier: GPL-3.0-or-later
// Routing of a message and its frame on the main form, partner names, look-ups by name and the
// sparse segment form.
#include "framework/base/global_objects.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/dialog_nachricht_p.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/tab_control.h"

namespace framework::message::KALVORITesDialogNachricht
{

using namespace intern;
using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace S = framework::dialog::DialogStrukturTabellen;

namespace
{

/// The partner kinds and the server classes that hold their names by IK.
QString klasseDerArt(const QString& art)
{
    if (art == QLatin1String("KH"))
        return QStringLiteral("Krankenhaus");
    if (art == QLatin1String("KK"))
        return QStringLiteral("Krankenkasse");
    if (art == QLatin1String("KKG"))
        return QStringLiteral("KrankenkassenGruppe");
    if (art == QLatin1String("KHG"))
        return QStringLiteral("KrankenhausGruppe");
    if (art == QLatin1String("DAV"))
        return QStringLiteral("DAV");
    if (art == QLatin1String("RZ"))
        return QStringLiteral("RechenZentrum");
    // An unknown kind gives "", which makes PartnerName return without asking the server.
    return {};
}

void labelSetzen(int index, const QString& text)
{
    if (auto* l = Feld<platform::ui::Label>(QStringLiteral("lblRoutingAnzeige"), index))
        l->setCaption(text);
}

} // namespace

// Returns "" for an unknown kind, a blank IK, a partner without a name and a failed call alike.
// Callers use this to try one kind after another, but cannot tell an unknown partner from an
// error; the error is reported here.
QString PartnerName(const QString& ik, const QString& art)
{
    const QString klasse = klasseDerArt(art);
    if (klasse.isEmpty() || ik.trimmed().isEmpty())
        return {};
    try {
        const ObjectRef objekt = D::ServerObjektErzeugen(klasse, Variant(true));
        const Variant name = platform::automation::callMethod(objekt,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
        // The single value is wrapped in an array so that ElementText applies its rules to it:
        // Null and Empty become "", and other values are converted.
        return ElementText(Variant(SafeArray::of({name})), 0);
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Name des Partners"));
        return {};
    }
}

// Asks the server for the routing twice, with a different code each time, and shows the combined
// result on the labels. The return value is Empty on every path; what the caller gets back is
// text, which both calls may change.
Variant RoutingErmitteln(qint32 verfahren,
    Variant& text,
    const QString& absenderIK,
    const QString& empfängerIK,
    const Variant& papierweg,
    const Variant& elektronischerWeg,
    const Variant&,
    const Variant& nachrichtenArt)
{
    if (D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK"))
        return {};
    QString hausIK = absenderIK, anderesIK = empfängerIK;
    // The server expects the hospital's IK first. The two are swapped only when the sender has no
    // hospital name and the recipient has one; if both or neither are known as hospitals, the
    // given order stays.
    if (PartnerName(absenderIK, QStringLiteral("KH")).isEmpty()
        && !PartnerName(empfängerIK, QStringLiteral("KH")).isEmpty())
        std::swap(hausIK, anderesIK);
    // The procedure's own name from its row (the cache holds it from the caller's look-up),
    // compared with each name, instead of a look-up per name; a number without a row is compared
    // as before.
    const QString eigenerName
        = verfahren > 0 ? ElementText(S::GesetzesVorlageHolen(Variant(verfahren)), 1).toCaseFolded() : QString();
    // With a known own name this is a plain comparison that ignores case and needs no server.
    // Otherwise each name tested costs a look-up of its number.
    auto ist = [verfahren, &eigenerName](const char* name) {
        if (!eigenerName.isEmpty())
            return QString::fromUtf8(name).toCaseFolded() == eigenerName;
        return GesetzesVorlageNummer(QString::fromUtf8(name)) == verfahren;
    };
    // A procedure matching none of the names leaves both codes empty, and ASV_TA2a sets only the
    // first. Both server calls are made all the same.
    QString erster, zweiter;
    if (ist("§302 SGB V")) {
        erster = QStringLiteral("07"), zweiter = QStringLiteral("21");
    } else if (ist("§300 SGB V")) {
        // The type is tested before asString, so an argument that is missing or not a text counts
        // as "not RECP" and gives "02" and "23".
        const bool recp = nachrichtenArt.isString() && nachrichtenArt.asString() == QLatin1String("RECP");
        erster = recp ? QStringLiteral("01") : QStringLiteral("02");
        zweiter = recp ? QStringLiteral("21") : QStringLiteral("23");
    } else if (ist("§105 SGB XI") || ist("§295 SGB V")) {
        erster = QStringLiteral("07"), zweiter = QStringLiteral("28");
    } else if (ist("§301 Abs 1 SGB V") || ist("PKV 301")) {
        erster = QStringLiteral("08"), zweiter = QStringLiteral("12");
    } else if (ist("ASV_TA2a")) {
        erster = QStringLiteral("07");
    }
    // From here on a failure of the server leaves the labels as they are.
    try {
        // The two calls differ in their tail: the electronic route goes in position 6 with
        // position 5 left missing, while the paper route of the second call goes in position 5.
        Args a1 {Variant(verfahren),
            text,
            Variant(hausIK),
            Variant(anderesIK),
            Variant(erster),
            Variant::missing(),
            elektronischerWeg};
        a1.markByRef(1);
        Variant erstes
            = platform::automation::invoke(D::DialogObjekt, QStringLiteral("Routing"), InvokeKind::Method, a1);
        // The text changed by the first call is the input of the second, so the two calls cannot
        // change places.
        text = a1.positional[1];
        Args a2 {Variant(verfahren), text, Variant(hausIK), Variant(anderesIK), Variant(zweiter), papierweg};
        a2.markByRef(1);
        const Variant zweites
            = platform::automation::invoke(D::DialogObjekt, QStringLiteral("Routing"), InvokeKind::Method, a2);
        text = a2.positional[1];
        // Without an array there is nothing to show. The labels keep their contents, but text
        // already holds the result of both calls.
        if (!erstes.isArray())
            return {};
        // Element 4 of the second answer becomes the new last element of the first, where
        // RoutingAnzeigen looks for it. An Empty value is appended when the second answer has
        // none, so the last element does not turn out to be one of the first answer's own.
        erstes.array().append(
            zweites.isArray() && zweites.asArray().upperBound() >= 4 ? zweites.asArray().at(4) : Variant());
        RoutingAnzeigen(erstes);
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Routing"));
    }
    return {};
}

Variant RoutingAnzeigen(const Variant& ergebnis)
{
    auto e = [&ergebnis](qint32 i) { return ElementText(ergebnis, i); };
    labelSetzen(7, e(1));
    labelSetzen(6, PartnerName(e(1), QStringLiteral("KHG")));
    labelSetzen(9, e(3));
    labelSetzen(8, PartnerName(e(3), QStringLiteral("RZ")));
    // Without an array the bound is -1: the block below is skipped, and the other labels are
    // cleared because e gives "" for each index.
    const qint32 ober = ergebnis.isArray() ? ergebnis.asArray().upperBound() : -1;
    // The last element is the one RoutingErmitteln appended. With bounds 0 to 9 label 5 shows
    // element 9, while the first name look-up uses element 8. The name is searched as DAV, then
    // KKG, then KK, and the first hit is shown.
    if (ober > 7) {
        const QString letztes = e(ober);
        labelSetzen(5, letztes);
        QString name = PartnerName(e(8), QStringLiteral("DAV"));
        if (name.isEmpty())
            name = PartnerName(letztes, QStringLiteral("KKG"));
        if (name.isEmpty())
            name = PartnerName(letztes, QStringLiteral("KK"));
        labelSetzen(4, name);
    }
    labelSetzen(0, e(5));
    labelSetzen(1, PartnerName(e(5), QStringLiteral("KKG")));
    labelSetzen(2, e(4));
    labelSetzen(3, PartnerName(e(4), QStringLiteral("DAV")));
    return {};
}

void RoutingRahmenUmschalten()
{
    QWidget* form = Formfenster();
    auto* rahmen = Feld<platform::ui::Frame>(QStringLiteral("frmRouting"));
    if (!rahmen)
        return;
    auto* w = Feld<QWidget>(QStringLiteral("cmdWartungseintrag"));
    auto* leiste = Statusleiste();
    auto* knopf = Feld<platform::ui::CommandButton>(QStringLiteral("cmdRoutingÖffnen"));
    // Taken once before anything changes, so that opening and closing move the form by the same
    // amount.
    const int höhe = platform::ui::Height(rahmen);
    // The inner height is that of the area the controls stand in (below the menu bar).
    QWidget* innen = w && w->parentWidget() ? w->parentWidget() : form;
    // Read before the form is resized, because the resize can change it at once or later. The
    // opening branch adds the frame height to this old value and so does not depend on when the
    // layout follows.
    const int innenVorher = platform::ui::Height(innen);
    // isHidden tells whether the frame itself was hidden. isVisible would also be false while the
    // form is not on screen yet.
    if (!rahmen->isHidden()) {
        platform::ui::setHeight(form, platform::ui::Height(form) - höhe);
        if (auto* register_ = Feld<QWidget>(QStringLiteral("sstBenutzer"))) {
            // On closing, the controls move up to the lower edge of the tab control.
            const int unten = platform::ui::Top(register_) + platform::ui::Height(register_);
            if (w)
                platform::ui::setTop(w, unten);
            if (leiste)
                platform::ui::setTop(leiste, unten);
        }
        if (knopf)
            knopf->setCaption(QStringLiteral("->"));
        rahmen->setVisible(false);
    } else {
        platform::ui::setHeight(form, platform::ui::Height(form) + höhe);
        // On opening, the controls sit at the bottom of the enlarged area. An inner height of 6000
        // and a frame of 1500 give 7500, so a button 300 high gets the top 7200.
        const int innenHöhe = innenVorher + höhe;
        if (w)
            platform::ui::setTop(w, innenHöhe - platform::ui::Height(w));
        if (leiste)
            platform::ui::setTop(leiste, innenHöhe - platform::ui::Height(leiste));
        if (knopf)
            knopf->setCaption(QStringLiteral("<-"));
        rahmen->setVisible(true);
    }
    D::LogoLeisteAnordnen();
}

QString FallNachrichtenTyp(qint32 fallNrKK)
{
    // Messages with status 'L' are left out. There is no catch here, so a server error reaches the
    // caller.
    const Variant typ = platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("NachrichtenTypVariante")),
            Variant(QStringLiteral("WHERE NachrichtStatus <> 'L' AND FallNrKK = ") + QString::number(fallNrKK))});
    // The value read is the variant's number; its row is fetched from it, and element 9 of that
    // row is returned, or "" if there is none.
    return ElementText(VariantenZeile(typ), 9);
}

bool SchlüsselVorhanden(const QString& tabelle, const QString& schlüssel)
{
    const ObjectRef tabellenObjekt = framework::base::kalVoriTesGlobalObjects::GlobalesObjekt(
        std::make_shared<framework::base::Schluessel>(), tabelle);
    return platform::automation::toBoolean(
        platform::automation::callMethod(tabellenObjekt, QStringLiteral("Exists"), {Variant(schlüssel)}));
}

// Builds a full segment from a sparse form. Element 0 of the form is a header of three values, the
// last being the highest position; each further element carries a value at index 1 and its
// position at index 2. {{a, b, 4}, {-, x, 3}} becomes {b, a, "", x, ""}. Positions must lie
// between 0 and that highest one, and the last entry wins if a position occurs twice.
Variant SegmentAusPositionen(const Variant& form)
{
    const SafeArray& f = form.asArray();
    const SafeArray& kopf = f.at(0).asArray();
    const qint32 höchster = platform::automation::toLong(kopf.at(2));
    SafeArray segment(0, höchster);
    // Filled with empty texts first, so that positions without an entry hold "" and not Empty.
    for (qint32 i = 0; i <= höchster; ++i)
        segment.set(i, Variant(QString()));
    // The first two header values change places: value 1 goes to index 0 and value 0 to index 1.
    segment.set(0, kopf.at(1));
    segment.set(1, kopf.at(0));
    for (qint32 i = 1; i <= f.upperBound(); ++i) {
        const SafeArray& eintrag = f.at(i).asArray();
        segment.set(platform::automation::toLong(eintrag.at(2)), eintrag.at(1));
    }
    return Variant(std::move(segment));
}

// An unknown name gives 0, because ElementText returns "" and toInt makes 0 of it.
qint32 NachrichtenTypVarianteNummer(const QString& name)
{
    return ElementText(S::NachrichtenTypVarianteHolen(Variant(name)), 0).toInt();
}

// Gives 0 for an unknown name in the same way. RoutingErmitteln falls back on it when the
// procedure's own name is not known.
qint32 GesetzesVorlageNummer(const QString& name)
{
    return ElementText(S::GesetzesVorlageHolen(Variant(name)), 0).toInt();
}

} // namespace framework::message::KALVORITesDialogNachricht
