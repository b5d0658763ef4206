// SPDX-License-Identifier: GPL-3.0-or-later
// The life cycle of the section-295 forms: emptying the form with its key lists and grids,
// reading, writing, opening and closing a message, the version list and the variant display,
// the mandatory fields and the row editors.
#include "ui_frm_dialog_295.h"

#include "dialogs/outpatient/message295/formular_295.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/dokumentation.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"
#include "platform/ui/tree_view.h"

#include <QAction>
#include <QDateTime>
#include <QScopedValueRollback>

namespace m295
{

using platform::automation::SafeArray;
using platform::ui::ComboBox;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace Doku = framework::message::DokumentationDialogNachricht;
namespace K = framework::dialog::Knöpfe;
using framework::message::hauptform::Pflichtfeld;
using framework::message::hauptform::SeitenKnöpfe;

namespace
{

// The current local date and time as a date Variant, the form in which ObjektSchreiben puts it
// into the header fields.
Variant jetzt()
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
}

// The 16 billing columns. auslegen puts "Nr" into column 0, so a title at list index i stands over
// grid column i + 1: "Uhrzeit Leistung" has index 13 and is column 14. ZeileÄndern and
// ZeileÜbernehmen rely on that position and on the count of 16, so an inserted or moved title
// needs a change there too.
const QStringList& abrTitel()
{
    static const QStringList t {QStringLiteral("BSNR"),
        QStringLiteral("LANR"),
        QStringLiteral("Leistungserbringer"),
        QStringLiteral("Gebührennummer"),
        QStringLiteral("Gebührennr ID"),
        QStringLiteral("Text"),
        QStringLiteral("Anzahl"),
        QStringLiteral("Wert Gebührennr."),
        QStringLiteral("Punktzahl Gebührennr."),
        QStringLiteral("DialyseSachkosten"),
        QStringLiteral("Sachkosten"),
        QStringLiteral("Sachkostenbezeichnung"),
        QStringLiteral("1. Datum Leistung"),
        QStringLiteral("Uhrzeit Leistung"),
        QStringLiteral("Datum letzte Leistung"),
        QStringLiteral("Info DRG")};
    return t;
}

// Used twice: as the whole title row of grdMND, and appended to abrTitel from format version 6 on,
// where these three become columns 17 to 19 of grdABR.
const QStringList& mndTitel()
{
    static const QStringList t {
        QStringLiteral("Minderungsbetrag"), QStringLiteral("Minderungsart"), QStringLiteral("Datum Minderung")};
    return t;
}

// The titles for an editor's grid, without the leading "Nr". gridsAuslegen and ZeileLöschen send
// ABR to abrGridAuslegen instead, because the columns of that grid depend on the format version
// and not on the key alone.
QStringList gridTitel(const QString& kürzel)
{
    if (kürzel == QLatin1String("DIA"))
        return {QStringLiteral("Diagnose"),
            QStringLiteral("Diagnosesicherheit"),
            QStringLiteral("Seitenlokalisation"),
            QStringLiteral("Diagnosedatum")};
    if (kürzel == QLatin1String("OPS"))
        return {QStringLiteral("Operationsschlüssel"),
            QStringLiteral("Seitenlokalisation"),
            QStringLiteral("Operationsdatum")};
    if (kürzel == QLatin1String("MND"))
        return mndTitel();
    if (kürzel == QLatin1String("RGD"))
        return {QStringLiteral("Status"),
            QStringLiteral("Gebührennummern"),
            QStringLiteral("Dialysesachkosten"),
            QStringLiteral("Sachkosten"),
            QStringLiteral("gesetzliche Zuzahlungen"),
            QStringLiteral("vertragliche Zuzahlungen"),
            QStringLiteral("Minderung"),
            QStringLiteral("Nettobetrag")};
    return abrTitel() + mndTitel();
}

// Lays a grid out with a numbering column in front, so that data columns start at 1 and match the
// 1-based columns of ZeilenEditor. A null grid is skipped, which lets callers name grids that a
// form type does not have.
void auslegen(platform::ui::Grid* grid, const QStringList& titel)
{
    if (grid)
        D::GridInitialisieren(grid, QStringList {QStringLiteral("Nr")} + titel, 1);
}

} // namespace

// --- Emptying ------------------------------------------------------------------------------

void frmDialog295::schlüssellistenFüllen()
{
    // Builds the table of code lists and their combo boxes for the form type, then either fills
    // the boxes (first call) or only resets them. The index of a cmbAuswahl box differs between
    // the three types, so each index below has to be read together with its condition.
    const bool sammel = m_art == Art295::Sammelrechnung;
    const bool fehlersatz = m_art == Art295::Fehlersatz;
    auto c = [this](int i) -> QComboBox* { return liste(QStringLiteral("cmbAuswahl"), i); };
    auto n = [this](const char* name) -> QComboBox* { return liste(QString::fromUtf8(name)); };
    QList<std::pair<QString, QList<QComboBox*>>> paare;
    // Groups the boxes by code list, so that each list appears once in the table:
    // TS_295_SEITLOKALISATION is named for boxes 6 and 7 and ends as one entry with two boxes. A
    // box the form lacks is null and is left out.
    auto paar = [&paare](const QString& kennung, QComboBox* combo) {
        if (!combo)
            return;
        for (auto& [k, l] : paare)
            if (k == kennung) {
                l << combo;
                return;
            }
        paare.append({kennung, {combo}});
    };
    paar(QStringLiteral("TS_295_VKZ"), n("cmbVKZ"));
    // Box 0 has this list only in the collective invoice; in the other two types box 0 shows the
    // accident codes and this list moves to box 9.
    paar(QStringLiteral("TS_295_KENNZEICHENSAMMELRECHNU"), c(sammel ? 0 : 9));
    if (!sammel) {
        paar(QStringLiteral("TS_295_UNFALLKENNZEICHEN"), c(0));
        paar(QStringLiteral("TS_295_ART_INANSPRUCHNAHME"), c(1));
        paar(QStringLiteral("TS_295_GESCHLECHT"), c(2));
        paar(QStringLiteral("3011_VersichertenStatus12"), n("cmbVersichertenStatus12"));
        paar(QStringLiteral("3011_VersichertenStatus34"), n("cmbVersichertenStatus34"));
        paar(QStringLiteral("3011_VersichertenStatus5"), n("cmbVersichertenStatus5"));
        paar(QStringLiteral("ALLE_LÄNDERKENNZEICHEN"), c(4));
        paar(QStringLiteral("TS_295_DIAGNOSESICHERHEIT"), c(5));
        paar(QStringLiteral("TS_295_SEITLOKALISATION"), c(6));
        paar(QStringLiteral("TS_295_SEITLOKALISATION"), c(7));
        paar(QStringLiteral("TS_295_MINDERUNGSART"), c(8));
        paar(QStringLiteral("TS_295_ZAHLUNGSTAUS"), c(3));
    }
    // Box 10 holds the status codes in the error record, but the dentist contract area in the
    // single-case invoice, where that list takes 10 instead of 11. The two conditions must stay in
    // step.
    if (sammel || fehlersatz)
        paar(QStringLiteral("TS_295_STATUSKENNZEICHEN"), c(sammel ? 1 : 10));
    if (!sammel) {
        paar(QStringLiteral("295_VERSICHERTENART"), n("cmbVersichertenArt"));
        // Only the starting tables: VarianteAnzeigen picks the table for these two boxes again
        // once the format version of the message is known.
        paar(fehlersatz ? QStringLiteral("295_BESONDERER_PERSONENKREIS")
                        : QStringLiteral("295_BESONDERER_PERSONENKREISV2"),
            n("cmbBesondererPersonenkreis"));
        paar(fehlersatz ? QStringLiteral("295_DMP_TEILNAHME") : QStringLiteral("295_DMP_TEILNAHMEV2"),
            n("cmbDMPTeilnahme"));
        paar(QStringLiteral("295_VERTRAGSBEREICH_ZAHNARZT"), c(fehlersatz ? 11 : 10));
        paar(QStringLiteral("TS_295_MINDERUNGSART"), c(fehlersatz ? 12 : 11));
    }
    // ObjektInitialisieren raises this flag after its first call here, so the lists are loaded
    // once for the life of the form.
    if (!SchlüssellistenGefüllt) {
        D::SchlüsselListenFüllen(paare);
        return;
    }
    // The lists go back to "<keine Auswahl>" with their code boxes: an entry left from the last
    // message would otherwise stand beside an empty code box and be written with the next save.
    QList<QComboBox*> alle;
    for (const auto& [k, l] : std::as_const(paare))
        alle << l;
    D::AuswahlListenZurücksetzen(alle);
}

// Lays out the grid of each row editor. ABR goes its own way because its column count follows
// FormatVersion.
void frmDialog295::gridsAuslegen()
{
    for (const ZeilenEditor& e : std::as_const(m_editoren))
        if (e.kürzel == QLatin1String("ABR"))
            abrGridAuslegen();
        else
            auslegen(grid(e.grid), gridTitel(e.kürzel));
}

// Reads the member FormatVersion, so that has to be current before the call: 5 gives 16 data
// columns, 6 gives 19. Rows already in the grid do not survive the new layout.
void frmDialog295::abrGridAuslegen()
{
    // The reduction columns belong to the billing line from format version 6 on.
    auslegen(grid(QStringLiteral("grdABR")), FormatVersion > 5 ? abrTitel() + mndTitel() : abrTitel());
}

// Empties the form for a new or a newly read message. ObjektLesen runs it first and then
// overwrites the presets, so whatever is set here has to be valid for an empty message too.
// FormularBereit is down until the end, which keeps scrVersion_Change from reacting to values set
// by the program.
void frmDialog295::ObjektInitialisieren()
{
    const bool sammel = m_art == Art295::Sammelrechnung;
    const bool fehlersatz = m_art == Art295::Fehlersatz;
    FormularBereit = false;
    NurAnzeige = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    // The collective invoice reads no card: its button stays hidden.
    s<QWidget>(QStringLiteral("cmdKartenLeser"))->setVisible(!sammel && N::Kartenleser);
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant()}));
    N::VersandEinheitenKopie = Variant(SafeArray::of({Variant()}));
    // The collective invoice is gone through up to display box 3, the other types up to box 11; an
    // index without a box is skipped.
    for (int i = 0; i <= (sammel ? 3 : 11); ++i)
        if (auto* a = text(QStringLiteral("txtDatumAnzeige"), i))
            a->setText(QString());
    schlüssellistenFüllen();
    text(QStringLiteral("txtHerkunft"))
        ->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    text(QStringLiteral("txtEmpfänger"))
        ->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    text(QStringLiteral("txtStatus"))->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    // The recipient's IK first: emptied after it, the name box (whose change looks the name up
    // from the IK) stays empty instead of showing the name of the message before.
    text(QStringLiteral("txtEmpfängerIK"))->setText(QString());
    text(QStringLiteral("txtNameEmpfänger"))->setText(QString());
    // The presets "10" and "01" are for a message being created. When one is opened the boxes
    // start empty and the read fills them.
    const bool neu = D::StartModus == V::Anlegen;
    text(QStringLiteral("txtVerarbeitungsKennzeichen"))->setText(neu ? QStringLiteral("10") : QString());
    text(QStringLiteral("txtLaufendeNummer"))->setText(neu ? QStringLiteral("01") : QString());
    text(QStringLiteral("txtAbsenderIK"))->setText(QString());
    const QString parameter = D::StartParameter;
    // The sender's IK from the start parameter: the nine characters after "IKKH", so
    // "IKKH123456789" gives "123456789". The single-case invoice also accepts "L:" as the marker,
    // but only if "IKKH" is absent. With neither marker the box stays as emptied above.
    if (const qsizetype p = parameter.indexOf(QStringLiteral("IKKH")); p >= 0)
        text(QStringLiteral("txtAbsenderIK"))->setText(parameter.mid(p + 4, 9));
    else if (const qsizetype l = parameter.indexOf(QStringLiteral("L:")); l >= 0 && m_art == Art295::Einzelfallrechnung)
        text(QStringLiteral("txtAbsenderIK"))->setText(parameter.mid(l + 2, 9));
    if (m_art == Art295::Einzelfallrechnung) {
        // Takes up to seven characters after "NT:" as the version code; the trim removes padding
        // around a shorter one. Box and header get the same code, since VarianteAnzeigen prefers
        // the header's.
        if (const qsizetype v = parameter.indexOf(QStringLiteral("NT:")); v >= 0) {
            const QString code = parameter.mid(v + 3, 7).trimmed();
            text(QStringLiteral("txtNachrichtenVersion"))->setText(code);
            N::Kopf.NachrichtenKennung = code;
        } else {
            text(QStringLiteral("txtNachrichtenVersion"))->setText(QString());
        }
    }
    // Set only after schlüssellistenFüllen has run: raised earlier, the first call would reset
    // boxes that have never been filled.
    SchlüssellistenGefüllt = true;
    text(QStringLiteral("txtNameBenutzer"))
        ->setText(neu ? platform::automation::toText(
                      platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                      : QString());
    text(QStringLiteral("txtIVK"), 0)->setText(QString());
    if (!fehlersatz)
        text(QStringLiteral("txtIVK"), 1)->setText(QString());
    // The segment boxes, gathered once: the form's controls never change after its set-up.
    if (m_segmentFelder.isEmpty()) {
        QStringList felder {QStringLiteral("txtRGI")};
        if (!sammel)
            felder << QStringLiteral("txtIBH") << QStringLiteral("txtIBL") << QStringLiteral("txtIBZ")
                   << QStringLiteral("txtINF") << QStringLiteral("txtINV") << QStringLiteral("txtDIA")
                   << QStringLiteral("txtOPS") << QStringLiteral("txtABR") << QStringLiteral("txtMND")
                   << QStringLiteral("txtFKI");
        if (sammel || fehlersatz)
            felder << QStringLiteral("txtRGD");
        // Tries the indexes 0 to 19 of each name and keeps the boxes that exist, so gaps in the
        // numbering do no harm. A segment with a box of index 20 or above would need a higher
        // limit, or that box would keep the text of the message before.
        for (const QString& f : std::as_const(felder))
            for (int i = 0; i < 20; ++i)
                if (auto* box = text(f, i))
                    m_segmentFelder << box;
    }
    for (const QPointer<TextBox>& box : std::as_const(m_segmentFelder))
        if (box)
            box->setText(QString());
    // Hidden until the version is known; VarianteAnzeigen shows them again for the variant groups
    // that use them.
    if (m_art == Art295::Einzelfallrechnung)
        for (const char* n : {"cmbVersichertenStatus12", "cmbVersichertenStatus34", "cmbVersichertenStatus5"})
            liste(QString::fromUtf8(n))->hide();
    modul.FehlerGridInitialisieren(grid(QStringLiteral("grdFehlerKK")));
    modul.FehlerGridInitialisieren(grid(QStringLiteral("grdFehler")));
    text(QStringLiteral("txtDokID"))->setText(QString());
    DokumentID.clear();
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(grid(QStringLiteral("grdDateien")));
    // Before a read these layouts still follow the FormatVersion of the message shown last;
    // VarianteAnzeigen lays the billing and reduction grids out again for the new one.
    gridsAuslegen();
    kopfVorbelegen();
    FormularBereit = true;
}

// Presets the header of an empty message. The generic presets come first, so that the direction
// and the variant set here replace theirs.
void frmDialog295::kopfVorbelegen()
{
    NachrichtKopfVorbelegen();
    // The direction follows the user's side: with "KK" configured, Empfänger becomes "KH" and
    // Herkunft "KK". Every other value, a missing one included, gives the reverse.
    const bool kk = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
    N::Kopf.Empfänger = kk ? QStringLiteral("KH") : QStringLiteral("KK");
    N::Kopf.Herkunft = kk ? QStringLiteral("KK") : QStringLiteral("KH");
    // Zero or less means that no variant was chosen for the dialog, and the preset one stays.
    if (N::DialogTypVariante > 0)
        N::Kopf.NachrichtenTypVariante = N::DialogTypVariante;
}

// --- Versions ------------------------------------------------------------------------------

bool frmDialog295::VersionSetzen(const QString& code)
{
    auto* version = s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"));
    // The position counts from 1, as the scroll bar does; a value that is not positive means the
    // list lacks the code.
    const int position = VersionsPosition(m_art, code);
    const bool bereit = FormularBereit;
    // With the flag down, moving the scroll bar does not run scrVersion_Change. Otherwise the
    // fallback position below would write its own code into the header and replace the code that
    // was read.
    FormularBereit = false;
    text(QStringLiteral("txtNachrichtenVersion"))->setText(code);
    // An unknown code parks the bar at position 3 while the box keeps the real code. The bar then
    // says nothing about the message, which is why the caller has to heed the return value.
    version->setValue(position > 0 ? position : 3);
    m_letzteVersion = version->Value();
    // Puts back the earlier value instead of true, so that a caller which has itself lowered the
    // flag keeps it lowered.
    FormularBereit = bereit;
    return position > 0;
}

// Tells whether the grid holds any text outside its titles: row 0 and the numbering in column 0
// are not looked at, so a single blank row counts as no rows. A grid the form lacks has none
// either.
bool frmDialog295::zeilenVorhanden(const QString& gridName) const
{
    auto* g = grid(gridName);
    if (!g)
        return false;
    for (int r = 1; r < g->Rows(); ++r)
        for (int c = 1; c < g->Cols(); ++c)
            if (!g->TextMatrix(r, c).isEmpty())
                return true;
    return false;
}

// Order matters here: first the question to the user, then the new code in the header, then the
// new display, and last the notice about hidden text. Up to the question nothing has been changed,
// so No only has to move the bar back.
void frmDialog295::scrVersion_Change()
{
    if (!FormularBereit)
        return;
    auto* version = s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"));
    const int position = version->Value();
    const QStringList& liste = VersionsListe(m_art);
    // m_letzteVersion is the position in force; a change event that ends on it is ignored, so the
    // user is not asked again for the same version.
    if (position < 1 || position > liste.size() || position == m_letzteVersion)
        return;
    // The variant display lays the billing grids out anew: rows typed so far would be lost
    // without a word, so the user is asked first and No keeps the version.
    if (zeilenVorhanden(QStringLiteral("grdABR")) || zeilenVorhanden(QStringLiteral("grdMND"))) {
        if (framework::dialog::Meldung(
                QStringLiteral("Beim Wechsel der Version werden die Abrechnungs- und Minderungszeilen geleert. "
                               "Möchten Sie die Version wechseln?"),
                K::JaNein | K::Frage)
            != framework::dialog::Antwort::Ja) {
            FormularBereit = false;
            // m_letzteVersion still names the version before the move, because it is updated only
            // after this question.
            version->setValue(m_letzteVersion);
            FormularBereit = true;
            return;
        }
    }
    // Position 1 is list entry 0.
    const QString code = liste.at(position - 1);
    m_letzteVersion = position;
    // The header is set before VarianteAnzeigen runs, because that method takes the code from the
    // header first and would otherwise show the old version again.
    N::Kopf.NachrichtenKennung = code;
    N::Kopf.NachrichtenTypVariante = N::NachrichtenTypVarianteNummer(code);
    text(QStringLiteral("txtNachrichtenVersion"))->setText(code);
    N::DialogNachrichtenTyp = code;
    // ObjektSchreiben takes the variant of a new message from here, and from the own variant below
    // when this one is not positive, so both have to follow the change.
    N::DialogTypVariante = N::Kopf.NachrichtenTypVariante;
    N::EigeneNachrichtenKennung = code;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    // Text in a frame the new version hides is not written: the user is told which frames.
    QStringList verborgen;
    const QList<std::pair<const char*, const char*>> rahmen {
        {"frmIBL", "Leistungserbringer IBL"}, {"frmIBZ", "Zahnarzt IBZ"}, {"frmINV", "Versicherter INV"}};
    // The visibility before the switch has to be noted first: only a frame that this switch hides
    // is reported, not one that was hidden all along.
    QHash<QString, bool> vorher;
    for (const auto& [r, _] : rahmen)
        vorher.insert(QString::fromUtf8(r), sichtbar(QString::fromUtf8(r)));
    VarianteAnzeigen();
    for (const auto& [r, titel] : rahmen) {
        const QString name = QString::fromUtf8(r);
        auto* w = s<QWidget>(name);
        if (!w || !vorher.value(name) || sichtbar(name))
            continue;
        bool gefüllt = false;
        // Hiding a frame leaves the text in its boxes, so they can still be searched after the
        // switch. The search covers nested boxes too; the name prefix limits it to the form's own
        // fields.
        for (TextBox* box : w->findChildren<TextBox*>())
            gefüllt = gefüllt || (!box->Text().isEmpty() && box->objectName().startsWith(QLatin1String("txt")));
        if (gefüllt)
            verborgen << QString::fromUtf8(titel);
    }
    if (!verborgen.isEmpty())
        framework::dialog::Meldung(QStringLiteral("Die Version ") + code + QStringLiteral(" zeigt die Segmente ")
                + verborgen.join(QStringLiteral(", "))
                + QStringLiteral(" nicht; ihre Eingaben werden nicht gespeichert."),
            K::Information);
}

// Shows the controls that belong to the version code and lays out the billing and reduction grids
// for it. Those two grids lose their rows, so it has to run before the fields are filled;
// scrVersion_Change asks the user beforehand for that reason.
void frmDialog295::VarianteAnzeigen()
{
    // The header's code wins; the box is used only while the header has none, and is then brought
    // into line.
    const QString code = N::Kopf.NachrichtenKennung.isEmpty() ? t(QStringLiteral("txtNachrichtenVersion"))
                                                              : N::Kopf.NachrichtenKennung;
    text(QStringLiteral("txtNachrichtenVersion"))->setText(code);
    const Variantengruppe gruppe = VariantenGruppe(m_art, code);
    // A name without a control is passed over, so one set of rules can serve form types with
    // different controls.
    auto zeigen = [this](const QString& name, bool an) {
        if (auto* w = s<QWidget>(name))
            w->setVisible(an);
    };
    auto ikDav = [&](bool an) {
        zeigen(platform::ui::arrayElementName(QStringLiteral("lblIVK"), 1), an);
        zeigen(platform::ui::arrayElementName(QStringLiteral("txtIVK"), 1), an);
    };
    // In the collective invoice the variant affects only the second IVK box. The return comes
    // before FormatVersion is set, so that member is not updated for this type; the other two
    // groups leave the box as it is.
    if (m_art == Art295::Sammelrechnung) {
        if (gruppe == Variantengruppe::Art1)
            ikDav(true);
        else if (gruppe == Variantengruppe::BasisBC || gruppe == Variantengruppe::Basis140)
            ikDav(false);
        return;
    }
    // The qualification is needed: inside the class the plain name means the member and not the
    // function. abrGridAuslegen at the end of this method depends on the new value.
    FormatVersion = m295::FormatVersion(code);
    const bool fall = m_art == Art295::Einzelfallrechnung;
    auto status = [&](bool an) {
        // Each caption goes with its field: no caption stands above empty space.
        zeigen(platform::ui::arrayElementName(QStringLiteral("lblINV"), 0), an);
        zeigen(platform::ui::arrayElementName(QStringLiteral("txtINV"), 0), an);
        for (const char* n : {"cmbVersichertenStatus12", "cmbVersichertenStatus34", "cmbVersichertenStatus5"})
            zeigen(QString::fromUtf8(n), an);
    };
    auto neueListen = [&](bool an) {
        for (const char* n : {"VersichertenArt", "BesondererPersonenkreis", "DMPTeilnahme"}) {
            zeigen(QStringLiteral("cmb") + QString::fromUtf8(n), an);
            zeigen(QStringLiteral("lbl") + QString::fromUtf8(n), an);
        }
    };
    // Two families: the Basis groups use the old status boxes, the Art groups use the three newer
    // lists and the IBZ frame. status and neueListen are set in opposite ways in both, so the old
    // and the new fields are not shown together.
    switch (gruppe) {
    case Variantengruppe::BasisBC:
    case Variantengruppe::Basis140:
        // The only difference between the two Basis groups: Basis140 has the IBL frame, BasisBC
        // has not.
        zeigen(QStringLiteral("frmIBL"), gruppe == Variantengruppe::Basis140);
        zeigen(QStringLiteral("frmIBZ"), false);
        ikDav(false);
        status(true);
        neueListen(false);
        if (fall)
            zeigen(QStringLiteral("frmINV"), true);
        break;
    case Variantengruppe::Art1:
    case Variantengruppe::Art2:
        if (gruppe == Variantengruppe::Art2)
            zeigen(QStringLiteral("frmIBL"), true);
        else if (!fall)
            zeigen(QStringLiteral("frmIBL"), false);
        zeigen(QStringLiteral("frmIBZ"), true);
        ikDav(true);
        status(false);
        neueListen(true);
        // In the single-case invoice Art2 has no INV frame, and Pflichtfelder then drops the
        // insured person's mandatory fields.
        if (fall)
            zeigen(QStringLiteral("frmINV"), gruppe == Variantengruppe::Art1);
        break;
    // A code of no group leaves frames and fields as they are; the steps after the switch still
    // run, governed by FormatVersion alone.
    case Variantengruppe::Keine:
        break;
    }
    // The key tables of the two newer insured-person lists.
    if (fall || FormatVersion > 4) {
        const bool v2 = !fall || FormatVersion >= 5;
        D::SchlüsselListenFüllen(
            {{v2 ? QStringLiteral("295_BESONDERER_PERSONENKREISV2") : QStringLiteral("295_BESONDERER_PERSONENKREIS"),
                 {liste(QStringLiteral("cmbBesondererPersonenkreis"))}},
                {v2 ? QStringLiteral("295_DMP_TEILNAHMEV2") : QStringLiteral("295_DMP_TEILNAHME"),
                    {liste(QStringLiteral("cmbDMPTeilnahme"))}}});
    }
    // The reductions: their own page up to format version 5, in the billing line from 6 on.
    const bool inZeile = FormatVersion > 5;
    ui->sstBenutzer->setTabVisible(Seite(QStringLiteral("MND")), !inZeile);
    for (int i = 0; i <= 2; ++i) {
        zeigen(platform::ui::arrayElementName(QStringLiteral("lblMND"), i), !inZeile);
        zeigen(platform::ui::arrayElementName(QStringLiteral("txtMND"), i), !inZeile);
    }
    for (int i = 3; i <= 5; ++i) {
        zeigen(platform::ui::arrayElementName(QStringLiteral("lblMND"), i), inZeile);
        zeigen(platform::ui::arrayElementName(QStringLiteral("txtMND"), i), inZeile);
    }
    // Has to follow the loop, which has just shown box 5 along with 3 and 4 from version 6 on:
    // this box stays hidden in every version.
    zeigen(platform::ui::arrayElementName(QStringLiteral("txtMND"), 5), false);
    // The same index by form type as in schlüssellistenFüllen, which gives this box the reduction
    // types.
    zeigen(platform::ui::arrayElementName(QStringLiteral("cmbAuswahl"), fall ? 11 : 12), inZeile);
    zeigen(platform::ui::arrayElementName(QStringLiteral("txtDatumAnzeige"), 11), inZeile);
    zeigen(platform::ui::arrayElementName(QStringLiteral("dtpDatumsBox"), 4), inZeile);
    abrGridAuslegen();
    auslegen(grid(QStringLiteral("grdMND")), mndTitel());
}

// --- Read and write ----------------------------------------------------------------------

void frmDialog295::ObjektLesen()
{
    // Empties everything first, so that nothing of the previous message is left where the new one
    // has no value. From here on the order is header, version, variant display, fields: each step
    // needs the result of the one before.
    ObjektInitialisieren();
    qint32 nummer = 0;
    // The number selected in the list wins; without a selection, or with a number that is not
    // positive, the dialog object's own number is taken.
    if (auto* kennung = liste(QStringLiteral("comKennung")); kennung && kennung->ListIndex() >= 0)
        nummer = kennung->ItemData(kennung->ListIndex());
    if (nummer <= 0)
        nummer = platform::automation::toLong(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer")));
    // Every header field is read, the printed stamp too, so that the save writes it back.
    N::KopfLesen(D::DialogObjekt, nummer);
    Doku::DokumentationNachLesen();
    // The header boxes show the message read, not the presets of the emptied form.
    text(QStringLiteral("txtHerkunft"))
        ->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    text(QStringLiteral("txtEmpfänger"))
        ->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    text(QStringLiteral("txtStatus"))->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    text(QStringLiteral("txtNameBenutzer"))
        ->setText(N::Kopf.Benutzer.isEmpty() ? QStringLiteral("<kein Benutzer ermittelbar>") : N::Kopf.Benutzer);
    VorsystemUndNotizLaden();
    // scrVersion_Change and ObjektSchreiben work with these dialog values, so they are set to the
    // message just read and no longer to the one the dialog was started with.
    N::DialogNachrichtenTyp = N::Kopf.NachrichtenKennung;
    N::DialogTypVariante = N::Kopf.NachrichtenTypVariante;
    // A code of no list keeps its name and is shown for display only: taking the list's third
    // code would save the message under another version.
    const QString gelesen = N::Kopf.NachrichtenKennung;
    NurAnzeige = !VersionSetzen(gelesen);
    // Before the fill and not after it: the layout of the billing and reduction grids would
    // discard the rows.
    VarianteAnzeigen();
    FormfelderFüllen(N::Kopf.Segmente);
    {
        // The snapshot after the load takes the grids' rows from the fill just made.
        const QScopedValueRollback frisch(m_frischGefüllt, true);
        Doku::DokumentationNachFüllen();
    }
    N::KopfAnzeigen();
    N::StatusAnzeigeFüllen(grid(QStringLiteral("grdFehlerKK")));
    RoutingErmitteln();
    Doku::BindungenLaden();
    N::VersandEinheitenKopie = N::Kopf.VersandEinheiten;
    // Only the collective invoice has its segments shown as a tree.
    if (m_art == Art295::Sammelrechnung)
        framework::messagelist::kalVORITesDialogNachrichten::SegmentBaumFüllen(
            s<platform::ui::TreeView>(QStringLiteral("treSegmente")), N::Kopf.Segmente);
    if (auto* k = s<QWidget>(QStringLiteral("cmdPDFAnzeigen")))
        k->setVisible(false);
    if (NurAnzeige)
        framework::dialog::Meldung(QStringLiteral("Die Version ") + gelesen
                + QStringLiteral(" der Nachricht kennt dieser Dialog nicht. Die Nachricht wird nur angezeigt und kann "
                                 "nicht geändert werden."),
            K::Information);
}

// The display box of the invoice date: 2 in the collective invoice, 9 in the other two.
// RechnungsbetragPrüfen names the same indexes again to mark the box.
QString frmDialog295::rechnungsdatumAnzeige() const
{
    return t(QStringLiteral("txtDatumAnzeige"), m_art == Art295::Sammelrechnung ? 2 : 9);
}

// Checks the invoice date, not an amount; false stops the save in ObjektPrüfen.
bool frmDialog295::RechnungsbetragPrüfen()
{
    // An invoice date that is no date is refused: it used to be saved as the time of saving.
    const QString datum = rechnungsdatumAnzeige();
    // An empty date is allowed: ObjektSchreiben puts the current time in place of a text that is
    // no date.
    if (datum.trimmed().isEmpty() || framework::base::kalVORITesKonvertierung::IstDatum(Variant(datum)))
        return true;
    const int anzeige = m_art == Art295::Sammelrechnung ? 2 : 9;
    // A stored date is shown spelled out ("05. April 2026"), which is no date to the check of a
    // typed one: it passes when it shows the valid date its field holds.
    if (const TextBox* gespeichert = text(QStringLiteral("txtRGI"), 5)) {
        // Both conditions are needed. A field of "20260231" is no calendar day and is refused
        // whatever the display shows; a valid "20260405" passes only if the display is exactly its
        // formatted form, so a text typed over it is still caught.
        const QString roh = gespeichert->Text();
        if (QDate::fromString(roh, QStringLiteral("yyyyMMdd")).isValid()
            && datum == D::DatumAnzeigeFormatieren(roh, QStringLiteral("JJJJMMTT")))
            return true;
    }
    auto* box = text(QStringLiteral("txtDatumAnzeige"), anzeige);
    D::FeldFehlerhaftMarkieren(box);
    // The page with the date comes to the front before the message appears, so that the user finds
    // the marked box.
    ui->sstBenutzer->setTab(Seite(QStringLiteral("RGI")));
    framework::dialog::Meldung(
        QStringLiteral("Das Rechnungsdatum '") + datum + QStringLiteral("' ist kein gültiges Datum!"),
        K::Ausrufezeichen);
    return false;
}

bool frmDialog295::ObjektPrüfen()
{
    // Stops a message whose version the list lacks before any other check: the scroll bar then
    // stands on a fallback position and the form has no layout of its own for that code.
    if (NurAnzeige) {
        framework::dialog::Meldung(QStringLiteral("Die Nachricht der Version ") + N::Kopf.NachrichtenKennung
                + QStringLiteral(" kann in diesem Dialog nicht gespeichert werden."),
            K::Ausrufezeichen);
        return false;
    }
    // The date is checked only after the IK check has passed, so a failed IK check does not bring
    // up the date message as well.
    return modul.IKPrüfen() && RechnungsbetragPrüfen();
}

// Gathers the form into N::Kopf and then stores it. It does no checking of its own; that is the
// task of ObjektPrüfen.
void frmDialog295::ObjektSchreiben(bool anlegen)
{
    N::Kopf.Segmente = FormfelderAuslesen();
    const QString datum = rechnungsdatumAnzeige();
    N::Kopf.NachrichtDatum = framework::base::kalVORITesKonvertierung::IstDatum(Variant(datum))
        ? framework::base::kalVORITesKonvertierung::DatumAusWert(Variant(datum))
        : jetzt();
    N::Kopf.Benutzer = platform::automation::toText(
        platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    N::Kopf.Manipuliert = jetzt();
    if (auto* c = liste(QStringLiteral("cmbVorsystem")))
        N::Kopf.Vorsystem = framework::messagelist::kalVORITesDialogNachrichten::ComboNummer(c);
    // An existing message keeps the number and the variant it was read with; only a new one takes
    // them from the dialog.
    if (anlegen) {
        N::Kopf.Nummer = platform::automation::toLong(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer")));
        if (N::DialogTypVariante > 0)
            N::Kopf.NachrichtenTypVariante = N::DialogTypVariante;
        else
            N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    }
    Doku::DokumentationBeimSchreiben();
    // The assignments above change the header in memory only. A further header field therefore has
    // to be set before this call.
    N::KopfSchreiben(D::DialogObjekt);
}

// --- Open and close ----------------------------------------------------------------------

void frmDialog295::FormularSperren(bool gesperrt)
{
    // Names of single controls and whole frames: in Qt a disabled parent disables its children, so
    // a frame covers the fields and buttons in it.
    QStringList namen {QStringLiteral("txtVerarbeitungsKennzeichen"),
        QStringLiteral("txtLaufendeNummer"),
        QStringLiteral("txtAbsenderIK"),
        QStringLiteral("txtEmpfängerIK"),
        QStringLiteral("chkTestnachricht"),
        QStringLiteral("scrVersion"),
        platform::ui::arrayElementName(QStringLiteral("txtIVK"), 0),
        platform::ui::arrayElementName(QStringLiteral("txtIVK"), 1),
        QStringLiteral("txtDokID"),
        QStringLiteral("frmRGI"),
        QStringLiteral("cmdKartenLeser")};
    if (m_art == Art295::Sammelrechnung) {
        namen << QStringLiteral("frmVKZ") << QStringLiteral("frmRGD");
        // In the collective invoice the recipient's name is locked here but not unlocked again,
        // unlike in the other two types.
        if (gesperrt)
            namen << QStringLiteral("txtNameEmpfänger");
    } else {
        namen << QStringLiteral("txtNameEmpfänger") << QStringLiteral("frmIBH") << QStringLiteral("frmIBL")
              << QStringLiteral("frmIBZ") << QStringLiteral("frmINF") << QStringLiteral("frmINV")
              << QStringLiteral("frmDIA") << QStringLiteral("frmOPS") << QStringLiteral("frmABR")
              << QStringLiteral("frmMND") << QStringLiteral("frmFKI");
        if (m_art == Art295::Fehlersatz)
            namen << QStringLiteral("frmRGD");
    }
    // A control the form type lacks is skipped, so the list may name more than each type has.
    for (const QString& n : std::as_const(namen))
        if (auto* w = s<QWidget>(n))
            w->setEnabled(!gesperrt);
    for (const char* m : {"mnuPrüfungÜbergehen", "mnuFachverfahren", "mnuFalldatenEinfügen"})
        if (auto* a = findChild<QAction*>(QString::fromUtf8(m)))
            a->setEnabled(!gesperrt);
    // Unlocking does not enable this box: the version is changed with the scroll bar, which is
    // among the names above.
    if (gesperrt)
        text(QStringLiteral("txtNachrichtenVersion"))->setEnabled(false);
}

void frmDialog295::ObjektÖffnen()
{
    N::StatusVerändertSetzen();
    FormularSperren(false);
    modul.ObjektÖffnenErgänzen();
    // The selection is shown only if it has entries; ObjektSchließen hides it in any case.
    if (auto* c = liste(QStringLiteral("cmbVorsystem")); c && c->count() > 0)
        c->setVisible(true);
}

// The counterpart of ObjektÖffnen: it locks the same controls and hides the selection again.
void frmDialog295::ObjektSchließen()
{
    FormularSperren(true);
    modul.ObjektSchließenErgänzen();
    if (auto* c = liste(QStringLiteral("cmbVorsystem")))
        c->setVisible(false);
}

// --- Mandatory fields ----------------------------------------------------------------------

QList<Pflichtfeld> frmDialog295::Pflichtfelder() const
{
    // An index of -1 means a control without an index. These three hold for every form type; the
    // others depend on the type and on the frames that the version shows.
    QList<Pflichtfeld> l {{QStringLiteral("txtLaufendeNummer"), -1, QStringLiteral("Laufende Nummer")},
        {QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("Empfänger")},
        {QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("Verarbeitungskennzeichen")}};
    if (m_art == Art295::Fehlersatz && sichtbar(QStringLiteral("frmIBL")))
        l << Pflichtfeld {QStringLiteral("txtIBL"), 0, QStringLiteral("IK Leistungserbringer.")};
    // The error record requires the insured person's fields in every version, the single-case
    // invoice only while the INV frame is visible: nobody can fill a field that is not shown.
    const bool inv
        = m_art == Art295::Fehlersatz || (m_art == Art295::Einzelfallrechnung && sichtbar(QStringLiteral("frmINV")));
    if (inv)
        l << Pflichtfeld {QStringLiteral("txtINV"), 1, QStringLiteral("Versicherungsnummer")}
          << Pflichtfeld {QStringLiteral("txtINV"), 3, QStringLiteral("Name Versicherter")}
          << Pflichtfeld {QStringLiteral("txtINV"), 4, QStringLiteral("Vorname Versicherter")};
    return l;
}

// Takes over rows that are still in the edit fields, so that they reach the grid without a click
// on the button. An editor with a disabled button or an empty key field is passed over;
// ZeileÜbernehmen would refuse an empty key anyway.
void frmDialog295::AusstehendeEingabenÜbernehmen()
{
    for (const ZeilenEditor& e : std::as_const(m_editoren))
        if (e.kürzel != QLatin1String("RGD") || m_art != Art295::Einzelfallrechnung)
            if (auto* k = s<QWidget>(e.übernehmen); k && k->isEnabled() && !t(e.schlüsselFeld).isEmpty())
                ZeileÜbernehmen(e.kürzel);
    if (auto* k = s<QWidget>(QStringLiteral("cmdFehlerÜbernehmen")); k && k->isEnabled())
        modul.FehlerÜbernehmen();
}

QList<SeitenKnöpfe> frmDialog295::Bearbeitungsbereiche() const
{
    QList<SeitenKnöpfe> l;
    for (const ZeilenEditor& e : m_editoren)
        l << SeitenKnöpfe {e.seite, e.ändern, e.übernehmen, e.löschen};
    // The own-error page has no ZeilenEditor entry, its rows being handled by modul, so its
    // buttons are added by hand.
    l << SeitenKnöpfe {Seite(QStringLiteral("FehlerTS")),
        QStringLiteral("cmdFehlerÄndern"),
        QStringLiteral("cmdFehlerÜbernehmen"),
        QStringLiteral("cmdFehlerLöschen")};
    return l;
}

// --- Row editors -------------------------------------------------------------------------

const ZeilenEditor* frmDialog295::editor(const QString& kürzel) const
{
    // The pointer leads into m_editoren and is valid only while that list is unchanged. An unknown
    // key gives null, which the callers turn into doing nothing.
    for (const ZeilenEditor& e : m_editoren)
        if (e.kürzel == kürzel)
            return &e;
    return nullptr;
}

// Copies the selected row into the edit fields and remembers its number at the grid. The row
// itself stays in place until ZeileÜbernehmen writes it back.
void frmDialog295::ZeileÄndern(const QString& kürzel)
{
    const ZeilenEditor* e = editor(kürzel);
    auto* g = e ? grid(e->grid) : nullptr;
    // Row 0 holds the titles, so with fewer than two rows there is nothing to edit.
    if (!g || g->Rows() < 2)
        return;
    FormatVersion = m295::FormatVersion(t(QStringLiteral("txtNachrichtenVersion")));
    // Without a usable selection, or with one past the end, the first data row is taken.
    int zeile = g->SelStartRow() > 0 ? g->SelStartRow() : 1;
    if (zeile >= g->Rows())
        zeile = 1;
    g->setRow(zeile);
    // The link to ZeileÜbernehmen: a number above 0 makes it overwrite this row, 0 makes it look
    // for a free or new one.
    g->setProperty("BearbeiteteZeile", zeile);
    // Up to version 5 the billing grid ends at column 16; the editor's further fields are for the
    // reduction columns and are left alone. Other editors use as many columns as they have fields.
    const int spalten = kürzel == QLatin1String("ABR") && FormatVersion <= 5 ? 16 : int(e->felder.size());
    const bool bereit = FormularBereit;
    // The fields are filled by the program here, so handlers that ask for this flag must not take
    // it for typing. The earlier value is put back afterwards.
    FormularBereit = false;
    for (int c = 1; c <= spalten; ++c) {
        // Columns count from 1 and the field list from 0, so column 1 belongs to felder[0]. A
        // column the grid lacks gives an empty field instead of a stale one.
        const QString wert = c < g->Cols() ? g->TextMatrix(zeile, c) : QString();
        if (auto* box = s<TextBox>(e->felder[c - 1]))
            box->setText(wert);
        if (e->listen.contains(c))
            D::ComboSchlüsselAuswählen(s<ComboBox>(e->listen.value(c)), wert);
        if (e->datumAnzeigen.contains(c)) {
            const int anzeige = e->datumAnzeigen.value(c);
            // Column 14 of the billing grid is the time of the service; the other columns with a
            // display box are formatted as dates.
            const QString format
                = kürzel == QLatin1String("ABR") && c == 14 ? QStringLiteral("HHMM") : QStringLiteral("JJJJMMTT");
            text(QStringLiteral("txtDatumAnzeige"), anzeige)->setText(D::DatumAnzeigeFormatieren(wert, format));
        }
    }
    FormularBereit = bereit;
    if (auto* erstes = s<QWidget>(e->fokus.isEmpty() ? e->felder.first() : e->fokus);
        erstes && erstes->isVisible() && erstes->isEnabled())
        erstes->setFocus();
}

// Writes the edit fields into the row being edited or into a further one, then empties the editor
// for the next entry. All values have to be in the grid before the fields are cleared.
void frmDialog295::ZeileÜbernehmen(const QString& kürzel)
{
    const ZeilenEditor* e = editor(kürzel);
    auto* g = e ? grid(e->grid) : nullptr;
    if (!g)
        return;
    FormatVersion = m295::FormatVersion(t(QStringLiteral("txtNachrichtenVersion")));
    if (t(e->schlüsselFeld).isEmpty())
        return;
    const int bearbeitet = g->property("BearbeiteteZeile").toInt();
    int zeile = bearbeitet;
    // No row under edit, or one that no longer exists. If the grid has only its title row and one
    // row whose first cell is empty, that row is used; otherwise one is added: with 4 rows the
    // count becomes 5 and the new row is number 4.
    if (zeile <= 0 || zeile >= g->Rows()) {
        if (g->Rows() == 2 && g->TextMatrix(1, 1).isEmpty()) {
            zeile = 1;
        } else {
            g->setRows(g->Rows() + 1);
            zeile = g->Rows() - 1;
        }
    }
    g->setRow(zeile);
    D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
    const int spalten = kürzel == QLatin1String("ABR") && FormatVersion <= 5 ? 16 : int(e->felder.size());
    const bool bereit = FormularBereit;
    FormularBereit = false;
    for (int c = 1; c <= spalten; ++c)
        if (c < g->Cols())
            D::GridZelleSetzen(g, c, zeile, t(e->felder[c - 1]));
    // Clears all fields of the editor, also those beyond the columns just written.
    for (const QString& f : e->felder)
        if (auto* box = s<TextBox>(f))
            box->setText(QString());
    // Entry 0 is the one for no selection; an empty list has none and is left alone.
    for (const QString& l : e->listen)
        if (auto* c = s<ComboBox>(l); c && c->count() > 0)
            c->setCurrentIndex(0);
    for (int anzeige : e->datumAnzeigen)
        text(QStringLiteral("txtDatumAnzeige"), anzeige)->setText(QString());
    FormularBereit = bereit;
    // Ends the edit. If the number stayed, the next take-over would overwrite this row instead of
    // adding one.
    g->setProperty("BearbeiteteZeile", 0);
    if (auto* erstes = s<QWidget>(e->fokus.isEmpty() ? e->felder.first() : e->fokus);
        erstes && erstes->isVisible() && erstes->isEnabled())
        erstes->setFocus();
}

// Removes the selected row, or the first one if the selection is not usable, and keeps the
// numbering free of gaps.
void frmDialog295::ZeileLöschen(const QString& kürzel)
{
    const ZeilenEditor* e = editor(kürzel);
    auto* g = e ? grid(e->grid) : nullptr;
    if (!g)
        return;
    // A filled lock field means that a row is still in the editor. Deleting now would shift the
    // rows under the number remembered for it, and the take-over would hit a different one.
    if (!t(e->löschSperre).isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Diagnose löschen"));
        return;
    }
    // Brought up to date because abrGridAuslegen chooses its columns by it.
    FormatVersion = m295::FormatVersion(t(QStringLiteral("txtNachrichtenVersion")));
    // Two rows are the titles and one data row. That last one is not removed; the grid is laid out
    // anew instead, with the titles that belong to it.
    if (g->Rows() > 2) {
        const int zeile = g->SelStartRow() > 0 && g->SelStartRow() < g->Rows() ? g->SelStartRow() : 1;
        g->RemoveItem(zeile);
    } else if (kürzel == QLatin1String("ABR")) {
        abrGridAuslegen();
    } else {
        auslegen(g, gridTitel(kürzel));
    }
    // Column 0 is plain text and does not follow a removal: after deleting row 2 of 3, the rows
    // numbered 1 and 3 become 1 and 2.
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
    g->setProperty("BearbeiteteZeile", 0);
}

} // namespace m295
