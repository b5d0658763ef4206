// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation message module: error grid and FHL segments, routing, partners,
// attachment names and the text routines the rehabilitation dialogs share.
#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/dokumentation.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/ui/control_error.h"
#include "platform/ui/grid.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

#include <QApplication>
#include <QFont>
#include <QVariant>
#include <QWidget>

namespace rehax
{

using namespace intern;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S = framework::dialog::DialogStrukturTabellen;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

// Titles of grid columns 1 to 7. Their order must match FhlPosition: "Code" is the fifth title,
// stands in column 5 and belongs to FHL position 6.
const QStringList& fehlerTitel()
{
    static const QStringList titel {QStringLiteral("Typ"),
        QStringLiteral("Pos."),
        QStringLiteral("Feld"),
        QStringLiteral("Fehlertext"),
        QStringLiteral("Code"),
        QStringLiteral("XPath"),
        QStringLiteral("Parser")};
    return titel;
}

/// FHL position of grid columns 1 … 7.
constexpr int FhlPosition[] {2, 3, 4, 5, 6, 10, 12};

QString ikBedingung(const QString& ik)
{
    return QStringLiteral("IK = ") + framework::dialog::kalVORITesDialog::SQLText(ik);
}

QString partnerName(const QString& schlüssel, const char* art)
{
    QString a = QString::fromLatin1(art);
    return L::PartnerName(schlüssel, a);
}

} // namespace

// --- Error grid ------------------------------------------------------------------------------

void kalVORITesDialogNachrichtRehaX::FehlerGridInitialisieren(platform::ui::Grid* grid)
{
    FehlerGridSpaltenErgänzen();
    // The empty title put in front belongs to column 0, which holds the running row number, so the
    // seven titles land in columns 1 to 7. A null grid is tolerated because PrüfFehlerÜbernehmen
    // calls this before its own null check.
    if (grid)
        D::GridInitialisieren(grid, QStringList {QString()} + fehlerTitel(), 1);
}

QString kalVORITesDialogNachrichtRehaX::NachrichtenTypSeite(const QString& kennung)
{
    // The sending side in the installation's side codes ("KH" its own side): at an insurer's a
    // type the clinic sends comes from the partner, as in the section-301 messages (the check's
    // direction refused every message there). The error message's flag is already its own
    // side's, taken from the message it read.
    const bool kasse = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
    // Clinic sends, seen at the insurer: true != true gives false, so "KK". Clinic sends, seen at
    // the clinic: true != false gives "KH". Insurer sends, seen at the insurer: false != true
    // gives "KH". Types starting with "FEH" take the flag as it is.
    const bool eigeneSeite = kennung.startsWith(QLatin1String("FEH")) ? KlinikSendet : KlinikSendet != kasse;
    return eigeneSeite ? QStringLiteral("KH") : QStringLiteral("KK");
}

// Shows a check result twice: as a star on the error tab and as rows of the error grid. The list
// is read from element 1, and entries that are not arrays neither count nor get a row.
void kalVORITesDialogNachrichtRehaX::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    auto* reiter = qobject_cast<platform::ui::TabControl*>(st(QStringLiteral("sstBenutzer")));
    qint32 anzahl = 0;
    if (fehlerListe.isArray())
        for (qint32 i = 1; i <= fehlerListe.asArray().upperBound(); ++i)
            if (fehlerListe.asArray().at(i).isArray())
                ++anzahl;
    // The error tab is the last but one; the bound of two tabs keeps the index from going
    // negative.
    if (reiter && reiter->Tabs() >= 2) {
        const int seite = reiter->Tabs() - 2;
        // Old stars are removed first, so repeated checks do not pile them up and a check without
        // errors clears the mark.
        QString titel = reiter->TabCaption(seite).remove(QLatin1Char('*'));
        if (anzahl > 0)
            titel += QLatin1Char('*');
        reiter->setTabCaption(seite, titel);
    }
    auto* grid = qobject_cast<platform::ui::Grid*>(st(QStringLiteral("grdFehler")));
    // The grid is set up afresh before filling. The loop below relies on row 1 being there
    // afterwards, since it adds rows only from the second error on: three errors add two rows.
    FehlerGridInitialisieren(grid);
    if (!grid)
        return;
    qint32 zeile = 0;
    for (qint32 i = 1; fehlerListe.isArray() && i <= fehlerListe.asArray().upperBound(); ++i) {
        const Variant& fehler = fehlerListe.asArray().at(i);
        if (!fehler.isArray())
            continue;
        ++zeile;
        if (zeile > 1)
            grid->setRows(grid->Rows() + 1);
        D::GridZelleSetzen(grid, 0, zeile, QString::number(zeile));
        for (int k = 0; k < 7; ++k) {
            // The table translates grid columns to FHL positions: k = 5 reads position 10 and
            // writes column 6. FHLSegmenteAuslesen uses the same table the other way round, so
            // both change together.
            QString wert = element(fehler, FhlPosition[k]);
            if (k == 6)
                wert = wert.trimmed();
            D::GridZelleSetzen(grid, k + 1, zeile, wert);
        }
    }
}

// This module reports no position through the contract method and returns an empty Variant. The
// position of the chosen grid row is kept separately in FehlerPosition.
Variant kalVORITesDialogNachrichtRehaX::FehlerPositionKKLesen()
{
    return Variant();
}

Variant kalVORITesDialogNachrichtRehaX::FHLSegmenteAuslesen()
{
    // Element 0 stays an empty entry so that the segments start at 1. With no grid or no filled
    // row the result is therefore an array with upper bound 0, not an empty Variant.
    SafeArray liste(0, 0);
    liste.set(0, Variant());
    auto* grid = qobject_cast<platform::ui::Grid*>(st(QStringLiteral("grdFehler")));
    for (int r = 1; grid && r < grid->Rows(); ++r) {
        // Column 0 is left out of the test because it carries the row number; counting it would
        // turn a numbered but otherwise blank row into a segment.
        bool gefüllt = false;
        for (int k = 1; k <= 7; ++k)
            gefüllt = gefüllt || !grid->TextMatrix(r, k).isEmpty();
        if (!gefüllt)
            continue;
        SegmentForm s(QStringLiteral("FHL"), QStringLiteral("FHL"), 13);
        for (int k = 0; k < 7; ++k)
            s.setze(FhlPosition[k], grid->TextMatrix(r, k + 1));
        liste.append(s.segment());
    }
    return Variant(std::move(liste));
}

void kalVORITesDialogNachrichtRehaX::FehlerRahmenBeschriften()
{
    // The counterpart type keeps the first four characters of the variant and swaps the family:
    // for a variant starting "ENT_" it is "ENT_RV" when ArtMV is set, otherwise "ENT_MV". That
    // makes six characters, the length compared below. Without a notification recipient it stays
    // empty and nothing is searched for.
    QString gegenstück;
    if (MitteilungsempfängerVorhanden)
        gegenstück = ModulVariante.left(4) + (ArtMV ? QStringLiteral("RV") : QStringLiteral("MV"));
    QString herkunft;
    bool gegenstückGefunden = false;
    const Variant& gebunden = N::GebundeneNachrichten;
    if (gebunden.isArray()) {
        const SafeArray& a = gebunden.asArray();
        // Runs from the last bound message back to the first, so the error message bound last
        // decides the origin. Element 0 is skipped even where the array starts there.
        for (qint32 i = a.upperBound(); i >= std::max(a.lowerBound(), 1); --i) {
            const Variant e = a.at(i);
            // An entry is either the message number itself or a row with the number in element 1.
            const qint32 nummer = e.isArray() ? element(e, 1).toInt() : alsText(e).toInt();
            if (nummer <= 0)
                continue;
            const Variant werte = felderLesen("Nachricht",
                {QStringLiteral("NachrichtenTypVariante"), QStringLiteral("Herkunft"), QStringLiteral("Empfänger")},
                QStringLiteral("Nummer = %1 AND NachrichtStatus <> 'V'").arg(nummer));
            if (!werte.isArray() || werte.asArray().upperBound() < 1)
                continue;
            const QString kopf = element(S::NachrichtenTypVarianteHolen(werte.asArray().at(1)), 1).left(6);
            if (herkunft.isEmpty() && kopf.startsWith(QLatin1String("FEH_"))) {
                const QString von = element(werte, 2);
                const QString an = element(werte, 3);
                // The sender becomes the origin only when a recipient is entered and differs from
                // it; otherwise the origin stays empty and can end as "TS".
                if (!an.isEmpty() && an != von)
                    herkunft = von;
                // Without a counterpart to look for, the first error message met ends the search,
                // whether or not it gave an origin. With one, the loop goes on through the earlier
                // messages.
                if (!MitteilungsempfängerVorhanden)
                    break;
                continue;
            }
            if (!gegenstück.isEmpty() && kopf == gegenstück)
                gegenstückGefunden = true;
        }
    }
    if (herkunft.isEmpty())
        herkunft = QStringLiteral("TS");
    auto* reiter = qobject_cast<platform::ui::TabControl*>(st(QStringLiteral("sstBenutzer")));
    if (reiter && reiter->Tabs() >= 2) {
        const int seite = reiter->Tabs() - 2;
        // The caption is rebuilt completely, so the star set by PrüfFehlerÜbernehmen is noted
        // first and put back. As that method in turn keeps the rest of the caption, the two can
        // run in either order.
        const bool stern = reiter->TabCaption(seite).endsWith(QLatin1Char('*'));
        reiter->setTabCaption(seite, QStringLiteral("Fehler &") + herkunft + (stern ? QStringLiteral("*") : QString()));
        if (gegenstückGefunden)
            reiter->setTabCaption(reiter->Tabs() - 1, QStringLiteral("&Nachrichten***"));
    }
    setzen("fraFehlergrid", QStringLiteral("Fehler") + herkunft + QStringLiteral("   FHL"));
}

void kalVORITesDialogNachrichtRehaX::FehlerZeileGewählt()
{
    auto* grid = qobject_cast<platform::ui::Grid*>(st(QStringLiteral("grdFehler")));
    if (!grid)
        return;
    grid->setCol(2);
    bool ok = false;
    // Column 2 is "Pos.". Text that is not a whole number gives 0: " 7 " becomes 7, while an empty
    // cell or the title row becomes 0.
    const int pos = grid->TextMatrix(grid->Row(), 2).trimmed().toInt(&ok);
    FehlerPosition = ok ? pos : 0;
}

void kalVORITesDialogNachrichtRehaX::ServerFehlerReferenzLeeren()
{
    const Variant& fehler = N::Kopf.Fehler;
    if (!fehler.isArray() || fehler.asArray().upperBound() < 1)
        return;
    // Only the first error is looked at, and its code is at position 6, the one the grid shows
    // under "Code". With any other code nothing is changed.
    const QString code = element(fehler.asArray().at(1), 6);
    if (code == QLatin1String("00000") || code == QLatin1String("00001"))
        framework::message::DokumentationDialogNachricht::FehlerTSTextKorrekt(
            Variant(SafeArray::of({Variant::null()})));
}

// --- Routing and partners ------------------------------------------------------------------

void kalVORITesDialogNachrichtRehaX::EmpfängerGruppeErmitteln(int index)
{
    // Reacts to a change in one header IK box. Boxes 1 and 2 determine the routing IK of the
    // insurer side and box 3 that of the hospital side; box 21 affects only labels. Other indexes
    // do nothing.
    QWidget* form = f();
    auto label = [&](int i) { return steuerelement(form, QStringLiteral("lblKOP"), i); };
    if (index >= 1 && index <= 3) {
        QString ik = text("txtKOP", index);
        // The name label lies 15 above its box: boxes 1, 2 and 3 use labels 16, 17 and 18. It is
        // set before the IK is exchanged below, so it names the partner in the changed box itself.
        textSetzen(label(index + 15), L::IKName(ik));
        if (index == 2) {
            // Labels 2 and 17 are bold only while box 2 holds nine characters and box 21 does not.
            // The branch for box 21 applies the same rule, so the result does not depend on which
            // box changed last.
            const bool fett = ik.size() == 9 && text("txtKOP", 21).size() != 9;
            fettSetzen(label(2), fett);
            fettSetzen(label(17), fett);
        }
        // Box 2 takes precedence over box 1 for routing. A change in box 1 still routes to a
        // filled box 2, and emptying box 2 falls back to box 1.
        if (index == 1 && !text("txtKOP", 2).isEmpty())
            ik = text("txtKOP", 2);
        if (index == 2 && ik.isEmpty())
            ik = text("txtKOP", 1);
        if (index == 1 || index == 2) {
            QString routing = ik;
            // Group routing takes two lookups: from the IK to the group number, then from the
            // number to the group's IK. It applies only when neither ArtRV nor DRVKlinik is set
            // and the IK has nine characters. If no group is found, the partner's own IK remains.
            if (gruppenRouting() && ik.size() == 9) {
                const QString gruppe = alsText(feldLesen("KrankenkassenGruppe",
                    QStringLiteral("IK"),
                    QStringLiteral("Nummer = ")
                        + QString::number(platform::automation::toLong(Variant(alsText(
                            feldLesen("Krankenkasse", QStringLiteral("KrankenkassenGruppe3014XML"), ikBedingung(ik)))
                                                                                   .toInt())))));
                if (!gruppe.isEmpty())
                    routing = gruppe;
            }
            // The insurer side is the recipient when the clinic sends and the sender otherwise;
            // the hospital branch fills the opposite box.
            setzen(KlinikSendet ? "txtEmpfängerIK" : "txtAbsenderIK", routing);
        } else {
            // The setting for this IK comes first, the hospital's master data second. The member
            // is renewed even when group routing is off, because RoutingAnzeigen displays it; if
            // neither source has a group it ends empty.
            KrankenhausGruppeIK = alsText(D::EinstellungHolen(QStringLiteral("KRANKENHAUSGRUPPE_SENDEN_KK"),
                Variant(ik),
                Variant(QStringLiteral("§301 Abs 4 SGB V XML"))));
            if (KrankenhausGruppeIK.isEmpty() && ik.size() == 9) {
                const qint32 gruppe
                    = alsText(feldLesen("Krankenhaus", QStringLiteral("KrankenhausGruppeSendenKK"), ikBedingung(ik)))
                          .toInt();
                if (gruppe > 0)
                    KrankenhausGruppeIK = alsText(feldLesen("KrankenhausGruppe",
                        QStringLiteral("IK"),
                        QStringLiteral("Nummer = ") + QString::number(gruppe)));
            }
            QString routing = ik;
            if (gruppenRouting() && ik.size() == 9 && !KrankenhausGruppeIK.isEmpty())
                routing = KrankenhausGruppeIK;
            setzen(KlinikSendet ? "txtAbsenderIK" : "txtEmpfängerIK", routing);
        }
    } else if (index == 21) {
        const QString ik = text("txtKOP", 21);
        textSetzen(label(22), L::IKName(ik));
        fettSetzen(label(21), ik.size() == 9);
        fettSetzen(label(22), ik.size() == 9);
        const bool fett = ik.size() != 9 && text("txtKOP", 2).size() == 9;
        fettSetzen(label(2), fett);
        fettSetzen(label(17), fett);
    }
}

QString kalVORITesDialogNachrichtRehaX::KassenGruppeErmitteln()
{
    // The group stored with the case wins over anything derived from the form. FallNrBST is used
    // when it is not 0, otherwise FallNrKK.
    const qint32 fall = N::Kopf.FallNrBST != 0 ? N::Kopf.FallNrBST : N::Kopf.FallNrKK;
    QString ik = alsText(feldLesen(
        "FallKK", QStringLiteral("IKKrankenkassenGruppe"), QStringLiteral("Nummer = ") + QString::number(fall)));
    if (!ik.isEmpty())
        return ik;
    ik = text(KlinikSendet ? "txtEmpfängerIK" : "txtAbsenderIK");
    // With ArtRV, EmpfängerGruppeErmitteln leaves the partner's own IK in the routing box, so its
    // group is looked up here; the result is empty if there is none. Otherwise the box content is
    // returned unchanged.
    if (ArtRV && !ik.isEmpty()) {
        const qint32 gruppe
            = alsText(feldLesen("Krankenkasse", QStringLiteral("KrankenkassenGruppe3014XML"), ikBedingung(ik))).toInt();
        return alsText(feldLesen(
            "KrankenkassenGruppe", QStringLiteral("IK"), QStringLiteral("Nummer = ") + QString::number(gruppe)));
    }
    return ik;
}

void kalVORITesDialogNachrichtRehaX::RoutingAnzeigen()
{
    QWidget* rahmen = st(QStringLiteral("frmRouting"));
    // Nothing is looked up while the frame is hidden, so this has to be called again once the
    // frame is visible.
    if (!rahmen || !rahmen->isVisible())
        return;
    // KrankenhausGruppeIK must already have been determined by EmpfängerGruppeErmitteln for box 3.
    // On the hospital side the IKs go to labels 7 and 9 with the names in 6 and 8; on the insurer
    // side the keys go to 0 and 2 with the names in 1 and 3.
    setzen("lblRoutingAnzeige", 7, KrankenhausGruppeIK);
    setzen("lblRoutingAnzeige", 6, partnerName(KrankenhausGruppeIK, "KHG"));
    const QString rz = rechenzentrumIK(KrankenhausGruppeIK);
    setzen("lblRoutingAnzeige", 9, rz);
    setzen("lblRoutingAnzeige", 8, partnerName(rz, "RZ"));
    const QString kk = KassenGruppeErmitteln();
    setzen("lblRoutingAnzeige", 0, kk);
    setzen("lblRoutingAnzeige", 1, partnerName(kk, "KKG"));
    const QString dav = davKennung(kk);
    setzen("lblRoutingAnzeige", 2, dav);
    setzen("lblRoutingAnzeige", 3, partnerName(dav, "DAV"));
}

void kalVORITesDialogNachrichtRehaX::PartnerAnzeigen(const QString& ik)
{
    // Only the hospital table is checked. An IK not found there is opened as an insurer, even if
    // it is unknown there too.
    const bool krankenhaus = !alsText(feldLesen("Krankenhaus", QStringLiteral("IK"), ikBedingung(ik))).isEmpty();
    L::ReferenzDialogÖffnen(krankenhaus ? QStringLiteral("Krankenhaus") : QStringLiteral("Krankenkasse"), ik);
}

void kalVORITesDialogNachrichtRehaX::PartnerGruppeAnzeigen(const QString& ik)
{
    // Hospital groups are tried first. For other IKs, ArtRV leads to the single partner, matching
    // the routing, which uses no groups in that case.
    if (!alsText(feldLesen("KrankenhausGruppe", QStringLiteral("IK"), ikBedingung(ik))).isEmpty())
        L::ReferenzDialogÖffnen(QStringLiteral("KrankenhausGruppe"), ik);
    else if (ArtRV)
        PartnerAnzeigen(ik);
    else
        L::ReferenzDialogÖffnen(QStringLiteral("KrankenkassenGruppe"), ik);
}

void kalVORITesDialogNachrichtRehaX::FallKKÖffnen()
{
    // Same precedence as in KassenGruppeErmitteln, but only positive numbers count, so a negative
    // FallNrBST falls through to FallNrKK.
    const qint32 fall = N::Kopf.FallNrBST > 0 ? N::Kopf.FallNrBST : (N::Kopf.FallNrKK > 0 ? N::Kopf.FallNrKK : 0);
    if (fall <= 0) {
        platform::ui::MsgBox(QStringLiteral("Kein Fall Krankenkasse ermittelbar!"));
        return;
    }
    L::ReferenzDialogÖffnen(QStringLiteral("fallkk"),
        L::KassenIKZuKartenIK(L::FallIK(fall, QStringLiteral("KK"))),
        Variant(QString::number(fall)));
}

// --- Attachments --------------------------------------------------------------------------

QString kalVORITesDialogNachrichtRehaX::AnhangNamensPräfixBilden()
{
    // Built for the message shown now: another message in the same run gets its own prefix.
    QString patient;
    const Variant verfahren
        = Variant(element(S::GesetzesVorlageHolen(Variant(QStringLiteral("§301 Abs 4 SGB V XML"))), 0).toInt());
    // The name is added only if the message is not pseudonymised and the setting allows it for the
    // IK in header box 3.
    if (!Pseudonymisiert
        && einstellungWahr(QStringLiteral("FORMULARE_MIT_PATIENTENNAMEN"), Variant(text("txtKOP", 3)), verfahren))
        patient = QStringLiteral(" - ") + text("txtVRS", 0) + QStringLiteral(", ") + text("txtVRS", 1);
    QString fall = text("txtKOP", 5);
    if (fall.isEmpty()) {
        // Box 5 is preferred. Without it, ArtRV joins box 6 with one character of box 17 and two
        // of box 16, padded with zeros: "12345", "3" and "7" give "12345307". The padding keeps
        // this tail at three characters even when both boxes are empty.
        if (ArtRV)
            fall = text("txtKOP", 6) + (QStringLiteral("0") + text("txtKOP", 17)).right(1)
                + (QStringLiteral("00") + text("txtKOP", 16)).right(2);
        else
            fall = text("txtKOP", 8) + QStringLiteral(" - ") + text("txtKOP", 10);
    }
    const QString beschreibung = element(S::NachrichtenTypVarianteHolen(Variant(ModulVariante)), 5);
    // The message number in brackets closes the prefix, for example "12345307 - description RV
    // (42)".
    return fall + patient + QStringLiteral(" - ") + beschreibung
        + (ArtRV ? QStringLiteral(" RV") : QStringLiteral(" KV")) + QStringLiteral(" (")
        + QString::number(N::Kopf.Nummer) + QStringLiteral(")");
}

Variant kalVORITesDialogNachrichtRehaX::AnhangSteuerelemente()
{
    auto* reiter = qobject_cast<platform::ui::TabControl*>(st(QStringLiteral("sstBenutzer")));
    SafeArray liste(0, 5);
    liste.set(0, Variant(SafeArray::of({Variant::null(), Variant(reiter ? reiter->Tabs() - 2 : 0)})));
    // The viewer is a window of its own, so it is searched by object name among the top-level
    // widgets and not in the form.
    QWidget* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmPDFViewer"))
            viewer = w;
    const char* namen[] {"txtDateiArt", "txtDateiGröße", "chkMedizinischeDaten", "txtPfad", "txtPfad"};
    for (int i = 0; i < 5; ++i) {
        QWidget* w = steuerelement(viewer, QString::fromUtf8(namen[i]));
        // A control that is not found leaves the number i + 2 in its slot, so slots 1 to 5 then
        // hold 2 to 6. Slots 4 and 5 both refer to "txtPfad".
        liste.set(i + 1, w ? framework::message::Steuerelement(w) : Variant(i + 2));
    }
    return Variant(std::move(liste));
}

// --- Text routines ------------------------------------------------------------------------

QString kalVORITesDialogNachrichtRehaX::ZeilenumbrücheVereinheitlichen(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString t = text;
    // The order matters: pairs are reduced to LF first, or the CR and LF of one line end would
    // later count as two. "a\r\nb\rc" becomes "a\nb\nc" and then "a\r\nb\r\nc"; a second run
    // changes nothing.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QString kalVORITesDialogNachrichtRehaX::RichTextLesen(int index)
{
    const QString t = text("rtbText", index);
    // An empty box gets its length limit worked out again, since an earlier, longer text may have
    // left a reduced one.
    if (t.isEmpty())
        RichTextLängeAnpassen(index, 0);
    return ZeilenumbrücheVereinheitlichen(t);
}

void kalVORITesDialogNachrichtRehaX::RichTextLängeAnpassen(int index, int tastenCode)
{
    QWidget* box = st(QStringLiteral("rtbText"), index);
    if (!box)
        return;
    // The rich-text boxes keep their limit as the property "MaxLength" (0: none).
    if (RichTextGrenzen.value(index) == 0)
        RichTextGrenzen.insert(index, box->property("MaxLength").toInt());
    const int grenze = RichTextGrenzen.value(index);
    if (grenze <= 0)
        return;
    const QString t = textVon(box);
    const int länge = int(t.size());
    // Well below the limit the full value is restored, which undoes an earlier reduction.
    if (länge < grenze - 1) {
        box->setProperty("MaxLength", grenze);
        return;
    }
    // The box counts a line end as CR LF, as the message does: the text as it holds it never
    // grows when made uniform, and an Enter gets no extra character, which would let the text
    // end one character over the limit.
    (void)tastenCode;
    // Each line end that is not yet CR LF would lower the limit by one: with limit 100 and 99
    // characters containing two such line ends, the uniform length is 101 and the property becomes
    // 98. A text already uniform keeps 100.
    const int vereinheitlicht = int(ZeilenumbrücheVereinheitlichen(t).size());
    box->setProperty("MaxLength", grenze + (länge - vereinheitlicht));
}

QString kalVORITesDialogNachrichtRehaX::InListe(const Variant& werte)
{
    // An empty list would give "IN ()", which is not valid in standard SQL; "IN (0)" keeps the
    // condition well-formed.
    if (!werte.isArray() || werte.asArray().upperBound() < 1)
        return QStringLiteral("IN (0)");
    QStringList teile;
    const SafeArray& a = werte.asArray();
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        // An entry is a plain value or a row whose element 1 is used. Values are joined without
        // quotes, so the list suits numbers: 4 and 7 give "IN (4, 7)".
        teile << (e.isArray() ? element(e, 1) : alsText(e));
    }
    return QStringLiteral("IN (") + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString kalVORITesDialogNachrichtRehaX::BetragFormatieren(const QString& text)
{
    // The amounts are German ("1500" → "1500,00"), whatever the machine's locale says.
    QLocale deutsch(QLocale::German, QLocale::Germany);
    // One option keeps dots out of the result, the other refuses them in the input.
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    const QString t = text.trimmed();
    bool zahl = false;
    const double wert = deutsch.toDouble(t, &zahl);
    // Whatever is not a plain German number comes back exactly as passed, including its blanks:
    // "12,5" becomes "12,50", but "1.500", "abc" and an empty text stay unchanged.
    if (!zahl || t.contains(QLatin1Char('.')))
        return text;
    return deutsch.toString(wert, 'f', 2);
}

void kalVORITesDialogNachrichtRehaX::ZeilenNeuNummerieren(platform::ui::Grid* grid)
{
    if (!grid)
        return;
    // Removes the grid's current row and numbers the rest anew. A selection that starts in the
    // title row is moved to row 1 first, so the title row is not the one removed.
    if (grid->SelStartRow() == 0)
        grid->setRow(1);
    // The scroll position and row are noted before the removal, which may change both.
    const int oben = grid->TopRow();
    const int r = std::max(grid->Row(), 1);
    try {
        const bool letzte = r == grid->Rows() - 1;
        grid->RemoveItem(r);
        // After the last row is removed the selection moves up; otherwise the following row slides
        // into the same place. With rows 1 to 4, removing 4 selects 3 and removing 2 keeps 2.
        const int neu = letzte ? r - 1 : r;
        // Scrolls back step by step to the old top row. Pending events run between the steps and
        // may change the grid, so the row count is read again on each pass.
        for (int i = 1; i <= oben && i < grid->Rows(); ++i) {
            grid->setTopRow(i);
            QCoreApplication::processEvents();
        }
        grid->setRow(std::max(std::min(neu, grid->Rows() - 1), grid->FixedRows()));
    } catch (const platform::automation::AutomationError& fehler) {
        // The removal of the last row is refused by the grid; the numbering goes on.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidRow}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Zeile entfernen"));
    }
    // Runs after a refused removal as well, so column 0 always ends up counting from 1 without
    // gaps.
    for (int i = 1; i < grid->Rows(); ++i)
        D::GridZelleSetzen(grid, 0, i, QString::number(i));
}

} // namespace rehax
