// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/follow_up_rehab/nachricht_3013.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QPalette>
#include <QWidget>

namespace anschlussreha
{

using namespace rehax::intern;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

QString ikBedingung(const QString& ik)
{
    // An IK is a text of the message: quoted, its apostrophes doubled.
    return QStringLiteral("IK = ") + D::SQLText(ik);
}

// Returns an empty name for an empty key without asking the partner list, so a routing step that
// found nothing clears its name label.
QString partnerName(const QString& schlüssel, const char* art)
{
    if (schlüssel.isEmpty())
        return {};
    QString a = QString::fromLatin1(art);
    return L::PartnerName(schlüssel, a);
}

} // namespace

// `m_form` is kept as a reference and `m_rehax` is built on the same form, so the form has to
// outlive this module.
kalVORITesDialogNachricht3013::kalVORITesDialogNachricht3013(rehax::RehaHauptForm& form)
    : m_form(form)
    , m_rehax(form)
{ }

// The control is looked up anew at each call and may come back null. Callers therefore test the
// result or pass it through `qobject_cast`, which turns null into null.
QWidget* kalVORITesDialogNachricht3013::st(const QString& name, int index) const
{
    return steuerelement(m_form.rehaFormular(), name, index);
}

QList<QWidget*> kalVORITesDialogNachricht3013::feld(const QString& name) const
{
    if (Steuerelementfelder)
        return Steuerelementfelder(name);
    return steuerelementFeld(m_form.rehaFormular(), name);
}

// The name is decoded as UTF-8 because control names such as "txtEmpfänger" contain umlauts; read
// as Latin-1 they would match no control.
void kalVORITesDialogNachricht3013::setzen(const char* name, int index, const QString& text) const
{
    textSetzen(st(QString::fromUtf8(name), index), text);
}

void kalVORITesDialogNachricht3013::FehlerGridInitialisieren(platform::ui::Grid* grid)
{
    m_rehax.FehlerGridInitialisieren(grid);
}

QString kalVORITesDialogNachricht3013::NachrichtenTypSeite(const QString&)
{
    // The sending side in the installation's side codes ("KH" its own side): at an insurer's the
    // clinic's application, cancellation and error message come from the partner and the answer
    // from its own side, as in the rehabilitation XML messages (the check's direction refused
    // every message there).
    const bool kasse = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
    // The comparison works as an exclusive or. At a clinic (`kasse` false) a message the clinic
    // sends gives "KH" and the answer "KK"; at an insurer (`kasse` true) the same two give "KK"
    // and "KH".
    return KlinikSendet != kasse ? QStringLiteral("KH") : QStringLiteral("KK");
}

// The grid is set up before the list is looked at, so this also happens when the list is no array
// and no error row follows.
void kalVORITesDialogNachricht3013::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    auto* grid = qobject_cast<platform::ui::Grid*>(st(QStringLiteral("grdFehler")));
    FehlerGridInitialisieren(grid);
    if (!grid || !fehlerListe.isArray())
        return;
    const SafeArray& a = fehlerListe.asArray();
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& f = a.at(i);
        if (!f.isArray())
            continue;
        // The first record goes into the row the set-up leaves below the headers; only later
        // records add one.
        if (i > 1)
            grid->setRows(grid->Rows() + 1);
        const int zeile = grid->Rows() - 1;
        // Column 0 shows the record's position in the list, not the row. If record 2 of three is
        // no array and is skipped, the numbers shown are 1 and 3.
        D::GridZelleSetzen(grid, 0, zeile, QString::number(i));
        // Columns 1 to 5 take elements 2 to 6. Column 2 thus holds element 3, the error position
        // that a double-click on the row reads back.
        for (int k = 1; k <= 5; ++k)
            D::GridZelleSetzen(grid, k, zeile, element(f, k + 1));
        D::GridZelleSetzen(grid, 6, zeile, element(f, 10));
        D::GridZelleSetzen(grid, 7, zeile, element(f, 12).trimmed());
    }
}

void kalVORITesDialogNachricht3013::SteuerelementeSperren(bool gesperrt, const QList<QWidget*>& kataloge)
{
    Gesperrt = gesperrt;
    QWidget* form = m_form.rehaFormular();
    for (const char* menü : {"mnuPrüfungÜbergehen", "mnuFachverfahren", "mnuFalldatenEinfügen"})
        if (auto* a = form->findChild<QAction*>(QString::fromUtf8(menü)))
            a->setEnabled(!gesperrt);
    for (const char* name : {"chkTestnachricht", "scrVersion", "txtNachrichtenVersion"})
        if (QWidget* w = st(QString::fromUtf8(name)))
            w->setEnabled(!gesperrt);
    // The loop above enables the version box along with the others, but it stays locked against
    // typing in both states.
    if (auto* v = qobject_cast<platform::ui::TextBox*>(st(QStringLiteral("txtNachrichtenVersion"))))
        v->setLocked(true);
    // A locked selection box cannot be opened; a click on it still shows its text in the preview.
    for (QWidget* w : kataloge)
        if (auto* c = qobject_cast<platform::ui::ComboBox*>(w))
            c->setLocked(gesperrt);
    D::SteuerelementeSperren(feld(QStringLiteral("txtAnzeigeDatum")), gesperrt);
    D::SteuerelementeSperren(feld(QStringLiteral("txtDID")), gesperrt);
    // The pickers are switched through their enabled state, while the display boxes belonging to
    // them are locked.
    for (QWidget* p : feld(QStringLiteral("dtpDatumsBox")))
        p->setEnabled(!gesperrt);
    sichtbarSetzen(st(QStringLiteral("cmdKartenLeser")), false);
    // The entry count is read at this moment, so the box has to be filled before the call; filled
    // later, it stays hidden until the next call.
    if (auto* vorsystem = qobject_cast<platform::ui::ComboBox*>(st(QStringLiteral("cmbVorsystem"))))
        vorsystem->setVisible(!gesperrt && vorsystem->count() > 0);
}

// Sides and status are read from `N::Kopf`, so the message header must be loaded before this runs.
// The version box is emptied first and filled again only when the start parameter names an insurer
// case.
void kalVORITesDialogNachricht3013::KopfInitialisieren()
{
    setzen("txtBearbeitungsStatus", -1, QString());
    setzen("txtHerkunft", -1, framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    setzen("txtEmpfänger", -1, framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    setzen("txtStatus", -1, D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    setzen("txtNachrichtenVersion", -1, QString());
    for (const char* ik : {"txtAbsenderIK", "txtEmpfängerIK"}) {
        setzen(ik, -1, QString());
        if (QWidget* w = st(QString::fromUtf8(ik))) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, w->palette().color(QPalette::Button));
            w->setPalette(p);
        }
    }
    setzen("lblAbsenderIK", 1, QString());
    setzen("lblEmpfängerIK", 1, QString());
    const QString parameter = m_form.StartParameter();
    if (const qsizetype p = parameter.indexOf(QLatin1String("-FKK")); p >= 0) {
        // Skips the four characters of "-FKK" and cuts at the next blank. " -FKK123 -FKH7" leaves
        // "123 -FKH7" and then "123"; without the cut, `toInt` would fail on the rest and give 0.
        const QString rest = parameter.mid(p + 4);
        const qint32 fall = rest.section(QLatin1Char(' '), 0, 0).toInt();
        // The case number is kept twice: in the message header, and in the XML module, where
        // `KrankenkassenGruppeErmitteln` reads it.
        N::Kopf.FallNrKK = fall;
        FallNrKK() = fall;
        setzen("txtNachrichtenVersion", -1, FallNachrichtenVersionErmitteln(fall));
    }
    setzen("txtNameBenutzer",
        -1,
        m_form.Startmodus() == 2 ? alsText(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung"))) : QString());
    for (const char* name : {"cmdFehlerÄndern", "cmdFehlerLöschen", "fraFehlerfelder"})
        sichtbarSetzen(st(QString::fromUtf8(name)), false);
    D::SteuerelementeLeeren(feld(QStringLiteral("txtDID")));
}

// Besides returning the version this changes state: the check box and `N::Kopf.TestNachricht` take
// the test flag of the message found. On each early return both stay as they were.
QString kalVORITesDialogNachricht3013::FallNachrichtenVersionErmitteln(qint32 fallNrKK)
{
    // `arg` replaces both places of %1, so the case matches in either column. The descending order
    // puts the highest message number first, and only that record is used.
    const Variant zeilen = felderLesen("Nachricht",
        {QStringLiteral("NachrichtenTypVariante"), QStringLiteral("TestNachricht")},
        QStringLiteral("NachrichtStatus <> 'L' AND (FallNrKK = %1 OR FallNrBST = %1) ORDER BY Nummer DESC")
            .arg(fallNrKK));
    if (!zeilen.isArray() || zeilen.asArray().upperBound() < 1)
        return {};
    const Variant variante
        = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(zeilen.asArray().at(1));
    const QString name = element(variante, 1);
    // Only names with one of these three parts carry a version here; for others `mid(6)` would
    // return an arbitrary remainder.
    if (!name.contains(QLatin1String("_KV")) && !name.contains(QLatin1String("_RV"))
        && !name.contains(QLatin1String("_MV")))
        return {};
    const bool test = platform::automation::toBoolean(zeilen.asArray().at(2));
    if (auto* c = qobject_cast<platform::ui::CheckBox*>(st(QStringLiteral("chkTestnachricht"))))
        c->setValue(test ? 1 : 0);
    N::Kopf.TestNachricht = test;
    return name.mid(6);
}

int kalVORITesDialogNachricht3013::NachrichtenVersionErmitteln() const
{
    // Locale-free: digits only, anything else (the bare kinds "ARH", "ARA" …) gives 0.
    bool zahl = false;
    // For a bare kind of three letters `mid(5)` already lies past the end and gives an empty text,
    // on which `toInt` sets `zahl` to false.
    const int v = N::Kopf.NachrichtenKennung.mid(5).trimmed().toInt(&zahl);
    return zahl ? v : 0;
}

QString kalVORITesDialogNachricht3013::KrankenkassenGruppeErmitteln() const
{
    return alsText(feldLesen("FallKK",
        QStringLiteral("IKKrankenkassenGruppe"),
        QStringLiteral("Nummer = ") + QString::number(m_rehax.FallNrKK)));
}

void kalVORITesDialogNachricht3013::RoutingAnzeigen()
{
    QWidget* rahmen = st(QStringLiteral("frmRouting"));
    // `isVisible` is also false while a parent, such as the tab page, is hidden. The labels then
    // keep their old content, and the routing has to be asked for again once the frame is shown.
    if (!rahmen || !rahmen->isVisible())
        return;
    // The hospital group starts from the sending hospital's IK (header element 2).
    const QString krankenhaus = textVon(st(QStringLiteral("txtHDR"), 2));
    QString gruppe;
    if (!krankenhaus.isEmpty()) {
        const qint32 nr
            = alsText(feldLesen("Krankenhaus", QStringLiteral("KrankenhausGruppeSendenKK"), ikBedingung(krankenhaus)))
                  .toInt();
        // Without a hospital record or group number `nr` is 0 and `gruppe` stays empty, so the
        // labels below are overwritten and show nothing of the previous message.
        if (nr > 0)
            gruppe = alsText(feldLesen(
                "KrankenhausGruppe", QStringLiteral("IK"), QStringLiteral("Nummer = ") + QString::number(nr)));
    }
    // The label indices are not in one order: on the hospital side the name stands one below its
    // key (7 and 6, 9 and 8), on the insurer side one above it (0 and 1, 2 and 3).
    setzen("lblRoutingAnzeige", 7, gruppe);
    setzen("lblRoutingAnzeige", 6, partnerName(gruppe, "KHG"));
    const QString rz = rechenzentrumIK(gruppe);
    setzen("lblRoutingAnzeige", 9, rz);
    setzen("lblRoutingAnzeige", 8, partnerName(rz, "RZ"));
    const QString kk = KrankenkassenGruppeErmitteln();
    setzen("lblRoutingAnzeige", 0, kk);
    setzen("lblRoutingAnzeige", 1, partnerName(kk, "KKG"));
    const QString dav = davKennung(kk);
    setzen("lblRoutingAnzeige", 2, dav);
    setzen("lblRoutingAnzeige", 3, partnerName(dav, "DAV"));
}

QString kalVORITesDialogNachricht3013::AnhangNamensPräfixBilden()
{
    // The flag, not an empty text, marks the caption as taken, so an empty caption is remembered
    // too. Later changes of the window title have no effect until `AnhangNamensPräfixVergessen`
    // clears the flag.
    if (!m_präfixGemerkt) {
        m_präfix = m_form.rehaFormular()->window()->windowTitle();
        m_präfixGemerkt = true;
    }
    return m_präfix;
}

void kalVORITesDialogNachricht3013::SegmentInSteuerelemente(const QList<QWidget*>& boxen, const Variant& segment)
{
    // A segment shorter than its boxes leaves the boxes beyond it empty.
    for (int i = 0; i < boxen.size(); ++i)
        textSetzen(boxen[i], element(segment, i));
}

void kalVORITesDialogNachricht3013::SteuerelementeInSegment(
    const QString& tag, const QString& schlüssel, const QList<QWidget*>& boxen, SafeArray& liste, bool immer)
{
    if (!immer && D::SteuerelementeLeer(boxen))
        return;
    // The second argument is the upper bound: 23 boxes give elements 0 to 22. The minimum of 2
    // keeps room for key and tag even when the list has fewer boxes.
    SafeArray s(0, qint32(std::max<qsizetype>(boxen.size(), 2) - 1));
    s.set(0, Variant(schlüssel));
    s.set(1, Variant(tag));
    // Starts at 2 because key and tag come from the arguments, not from the hidden boxes 0 and 1.
    // Empty boxes are written as empty texts, so the segment's length depends on the boxes alone.
    for (int i = 2; i < boxen.size(); ++i)
        s.set(i, Variant(textVon(boxen[i])));
    liste.append(Variant(std::move(s)));
}

} // namespace anschlussreha
