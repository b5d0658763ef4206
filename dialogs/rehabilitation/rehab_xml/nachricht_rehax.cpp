// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation message module: message type, family and format version, header layout
// and locking, the header, insured-person and document-id segments, and the case data.
#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"

#include <QDateTime>
#include <QLocale>
#include <QPalette>
#include <QWidget>

namespace rehax
{

using namespace intern;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S = framework::dialog::DialogStrukturTabellen;

namespace
{

// Procedure part of the message type key: variantenListe appends a dot and the short type, giving
// "§301 Abs 4 SGB V XML.BEW" for BEW.
const QString Verfahren = QStringLiteral("§301 Abs 4 SGB V XML");

// Marks the RV and MV buttons in familienAnzeigen when the case has a notification recipient;
// otherwise they get the normal button colour.
QColor hellcyan()
{
    return QColor(192, 255, 255);
}

void hintergrund(QWidget* w, const QColor& farbe)
{
    // Controls are looked up by name and can be absent from a form, so a null widget is passed
    // over without a message.
    if (!w)
        return;
    QPalette p = w->palette();
    // Both roles are set because Qt paints plain widgets from Window and entry fields from Base.
    // One helper can thus colour buttons, IK boxes and text fields alike.
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::Base, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

/// Selects or clears a family button without its click (an option button in a group cannot
/// otherwise be cleared in code).
void optionSetzen(platform::ui::OptionButton* o, bool wert)
{
    // The blocker keeps the button's signals from reaching any handler, so callers that want the
    // family change handled must call NachrichtArtWechseln themselves. Auto-exclusivity is
    // switched off because Qt refuses to uncheck the checked button of an exclusive group; the
    // former setting is restored afterwards.
    const QSignalBlocker sperre(o);
    const bool exklusiv = o->autoExclusive();
    o->setAutoExclusive(false);
    o->setValue(wert);
    o->setAutoExclusive(exklusiv);
}

QColor schaltflächenfarbe()
{
    // Taken from the application palette at each call, so a changed system colour scheme is
    // followed.
    return QPalette().color(QPalette::Button);
}

/// The variant numbers of a message type of the procedure, as an SQL list.
QString variantenListe(const QString& kurztyp)
{
    // Element 7 of the type row holds the variant numbers. If the row or the list is missing, "IN
    // (0)" still yields a valid condition, because callers put the column name, or NOT and the
    // column name, directly before the result.
    const Variant zeile = S::NachrichtenTypHolen(Variant(Verfahren + QLatin1Char('.') + kurztyp));
    Variant liste;
    if (zeile.isArray() && zeile.asArray().upperBound() >= 7)
        liste = zeile.asArray().at(7);
    if (!liste.isArray())
        return QStringLiteral("IN (0)");
    return D::SQLInListe(liste);
}

/// The number after a start-parameter key, up to the next blank; 0 when it is no number.
qint32 parameterZahl(const QString& parameter, const QString& schlüssel)
{
    // With "-FKK4711 -X" and the key "-FKK" the rest is "4711 -X", cut at the blank to "4711", so
    // the result is 4711. A missing key, an empty rest, other characters or a number beyond the
    // integer range all give 0, which callers treat as no case.
    const qsizetype p = parameter.indexOf(schlüssel);
    if (p < 0)
        return 0;
    QString rest = parameter.mid(p + schlüssel.size());
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        rest = rest.left(blank);
    // The number is converted before it enters any condition.
    bool ok = false;
    const qint32 zahl = rest.trimmed().toInt(&ok);
    return ok ? zahl : 0;
}

} // namespace

RehaHauptForm::~RehaHauptForm() = default;

int RehaHauptForm::Startmodus() const
{
    return V::Bearbeitungsmodus;
}

QString RehaHauptForm::StartParameter() const
{
    return D::StartParameter;
}

void RehaHauptForm::DialogBeenden()
{
    // close() sends the normal close event, so the form's own close handling still runs. Without a
    // form nothing happens.
    if (QWidget* w = const_cast<RehaHauptForm*>(this)->rehaFormular())
        w->close();
}

kalVORITesDialogNachrichtRehaX::kalVORITesDialogNachrichtRehaX(RehaHauptForm& form)
    : m_form(form)
{ }

QWidget* kalVORITesDialogNachrichtRehaX::f() const
{
    return m_form.rehaFormular();
}

QWidget* kalVORITesDialogNachrichtRehaX::st(const QString& name, int index) const
{
    // An index below 0 means a single control; otherwise the name of the control array element is
    // the key. Controls found are remembered under that key, and a remembered entry that has
    // become null is searched for again. Absent controls are not remembered, so each request for
    // one searches the form anew.
    const QString schlüssel = index < 0 ? name : platform::ui::arrayElementName(name, index);
    const auto gefunden = m_steuerelemente.constFind(schlüssel);
    if (gefunden != m_steuerelemente.constEnd() && *gefunden)
        return *gefunden;
    QWidget* w = steuerelement(f(), schlüssel);
    if (w)
        m_steuerelemente.insert(schlüssel, w);
    return w;
}

QString kalVORITesDialogNachrichtRehaX::text(const char* name, int index) const
{
    // The name is decoded as UTF-8 because control names contain umlauts, such as "txtEmpfänger".
    return textVon(st(QString::fromUtf8(name), index));
}

void kalVORITesDialogNachrichtRehaX::setzen(const char* name, int index, const QString& wert) const
{
    textSetzen(st(QString::fromUtf8(name), index), wert);
}

void kalVORITesDialogNachrichtRehaX::comboWählen(int index, const QString& schlüssel) const
{
    // A missing combo, or a control of another class, is skipped, so the same calls work for forms
    // with different header fields.
    if (auto* c = qobject_cast<platform::ui::ComboBox*>(st(QStringLiteral("cmbAuswahl"), index)))
        D::ComboSchlüsselAuswählen(c, schlüssel);
}

void kalVORITesDialogNachrichtRehaX::varianteSetzen(const QString& name)
{
    // The number is looked up once and written with the name to the message header, the dialog's
    // own message and the module. The three pairs must stay in step: VersionAnzeigen writes the
    // same six values when the version changes.
    const qint32 nummer = N::NachrichtenTypVarianteNummer(name);
    N::Kopf.NachrichtenKennung = name;
    N::Kopf.NachrichtenTypVariante = nummer;
    N::EigeneNachrichtenKennung = name;
    N::EigeneNachrichtenTypVariante = nummer;
    ModulVariante = name;
    ModulVariantenNummer = nummer;
}

bool kalVORITesDialogNachrichtRehaX::varianteVorhanden(const QString& name) const
{
    // A variant counts as known when its number is above 0; the family and version fallbacks all
    // rest on this test.
    return N::NachrichtenTypVarianteNummer(name) > 0;
}

bool kalVORITesDialogNachrichtRehaX::familieVorhanden(const QString& familie, int version) const
{
    // Keeps the three-letter type and exchanges the rest: from "ERG_KV11", the family "_RV" and
    // version 5 give "ERG_RV5". The version has no leading zero here, unlike in the version
    // display box.
    return varianteVorhanden(ModulVariante.left(3) + familie + QString::number(version));
}

// --- Type, family and version ---------------------------------------------------------------

void kalVORITesDialogNachrichtRehaX::NachrichtenTypVersionSetzen(const QString& typPräfix)
{
    // The prefix already contains the family, so the standard version is simply appended. For a
    // prefix without a dialog entry, NiedrigsteVersion keeps its earlier value.
    TypPräfix = typPräfix;
    if (const RehaDialog* d = RehaDialogVon(typPräfix))
        NiedrigsteVersion = d->niedrigsteVersion;
    varianteSetzen(typPräfix + StandardVersion(QDateTime::currentDateTime()));
}

void kalVORITesDialogNachrichtRehaX::NachrichtenTypInitialisieren(bool klinikSendet)
{
    // Expects ModulVariante to be set, since the type is read from its first three letters. The
    // families are settled first, then the header boxes are emptied, and only after that are they
    // filled from the start parameter, so its values survive the clearing.
    KlinikSendet = klinikSendet;
    DRVKlinik = einstellungWahr(QStringLiteral("3014XML_DRV_KLINIK"), Variant(0), Variant(0));
    const QString typ = ModulVariante.left(3);
    // The flag is only ever raised here. It later decides whether KOP box 19 is shown and whether
    // position 23 is written.
    if (QStringList {QStringLiteral("AAB"), QStringLiteral("ANB"), QStringLiteral("AZB"), QStringLiteral("BEW")}
            .contains(typ))
        PseudonymErlaubt = true;

    const Familien erlaubt = ErlaubteFamilien(typ);
    // The order matches the indexes of optNachrichtArt: 0 is KV, 1 is RV, 2 is MV. The other
    // family tables in this module use the same order.
    const bool an[] {erlaubt.kv, erlaubt.rv, erlaubt.mv};
    for (int i = 0; i < 3; ++i) {
        if (auto* o = qobject_cast<platform::ui::OptionButton*>(st(QStringLiteral("optNachrichtArt"), i))) {
            // Cleared without signals, since the family is not chosen yet and a handler would act
            // on a half-initialised header.
            optionSetzen(o, false);
            fettSetzen(o, false);
            o->setEnabled(an[i]);
        }
    }
    QWidget* mv = st(QStringLiteral("optNachrichtArt"), 2);
    // The button's effective state is taken, which is also false when a parent widget is disabled.
    // Forms without the button fall back on the rule for the type.
    MVErlaubt = mv ? mv->isEnabled() : erlaubt.mv;

    setzen("txtBearbeitungsStatus", QString());
    setzen("txtHerkunft", framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    setzen("txtEmpfänger", framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    setzen("txtStatus", D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    setzen("txtNachrichtenVersion", QString());
    for (const char* ik : {"txtAbsenderIK", "txtEmpfängerIK"}) {
        setzen(ik, QString());
        hintergrund(st(QString::fromUtf8(ik)), schaltflächenfarbe());
    }
    setzen("lblAbsenderIK", 1, QString());
    setzen("lblEmpfängerIK", 1, QString());
    for (int i : {16, 17, 18, 22})
        setzen("lblKOP", i, QString());

    // The IK follows its key directly with nine characters: "IKKH123456789" puts "123456789" into
    // KOP box 3, and "IKKK" does the same for box 1. The offset 4 is the length of the key.
    const QString parameter = m_form.StartParameter();
    if (const qsizetype p = parameter.indexOf(QLatin1String("IKKH")); p >= 0)
        setzen("txtKOP", 3, parameter.mid(p + 4, 9));
    if (const qsizetype p = parameter.indexOf(QLatin1String("IKKK")); p >= 0)
        setzen("txtKOP", 1, parameter.mid(p + 4, 9));
    if (parameter.contains(QLatin1String("-FKK"))) {
        // The case number goes to the header and to the module, because later queries use one or
        // the other. FallNachrichtenVersion also sets the test flag, so this call does more than
        // fill the version box.
        const qint32 fall = parameterZahl(parameter, QStringLiteral("-FKK"));
        N::Kopf.FallNrKK = fall;
        FallNrKK = fall;
        setzen("txtNachrichtenVersion", FallNachrichtenVersion(fall));
    }
    // Only the number is kept here; FalldatenEinfügen later uses it to find the newest FallKK
    // record when no FallNrKK is known.
    if (parameter.contains(QLatin1String("-FKH")))
        FallNrKH = parameterZahl(parameter, QStringLiteral("-FKH"));

    auto* scr = qobject_cast<platform::ui::ScrollBar*>(st(QStringLiteral("scrVersion")));
    if (m_form.Startmodus() == 2) {
        setzen("txtNameBenutzer", alsText(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung"))));
        QString version = FallNachrichtenVersion(N::Kopf.FallNrKK);
        if (version.isEmpty())
            version = StandardVersion(QDateTime::currentDateTime());
        // Text that is no number becomes 0. A version outside the range moves to the highest one,
        // even when it was too low: with a lowest version of 5, a case last sent in version 3
        // opens in HöchsteVersion, not in 5.
        int v = version.toInt();
        if (v < NiedrigsteVersion || v > HöchsteVersion)
            v = HöchsteVersion;
        // Setting the selector runs its change when the value moves; the change runs once more
        // in any case, as the display must follow the version also when it stays.
        if (scr)
            scr->setValue(v);
        m_form.scrVersion_Change();
    } else {
        setzen("txtNameBenutzer", QString());
    }

    // The error editing controls start hidden in both start modes.
    for (const char* name : {"cmdFehlerÄndern", "cmdFehlerLöschen", "fraFehlerfelder"})
        sichtbarSetzen(st(QString::fromUtf8(name)), false);
    for (int i = 0; i < 3; ++i)
        setzen("txtDokID", i, QString());
    // The elements the form has, found in one walk: probing 32 indexes searched for each absent one.
    for (const auto& [i, r] : platform::ui::ControlArray<QWidget>(f(), QStringLiteral("rtbText")))
        if (i >= 0 && i < 32)
            hintergrund(r, QPalette().color(QPalette::Base));
}

QString kalVORITesDialogNachrichtRehaX::FallNachrichtenVersion(qint32 fallNrKK)
{
    // Finds the version of the newest message of a case: first among the BEW messages, then among
    // all messages that are not of type FEH. Messages with status 'L' are left out. As a side
    // effect the test flag of the message found is copied to the check box and the header, and
    // BewilligungÜbernehmen calls this method for that effect alone.
    const QString fall = QString::number(fallNrKK);
    // Both places of %1 are replaced by the one argument, so the number is compared with FallNrKK
    // and FallNrBST. The descending order puts the newest message first.
    const QString fallBedingung
        = QStringLiteral(" AND NachrichtStatus <> 'L' AND (FallNrKK = %1 OR FallNrBST = %1) ORDER BY Nummer DESC")
              .arg(fall);
    const QStringList felder {QStringLiteral("NachrichtenTypVariante"), QStringLiteral("TestNachricht")};
    Variant gefunden = felderLesen("Nachricht",
        felder,
        QStringLiteral("NachrichtenTypVariante ") + variantenListe(QStringLiteral("BEW")) + fallBedingung);
    // Results count from 1 in the order of the field list, so an upper bound below 1 means that no
    // row was found.
    if (!gefunden.isArray() || gefunden.asArray().upperBound() < 1)
        gefunden = felderLesen("Nachricht",
            felder,
            QStringLiteral("NOT NachrichtenTypVariante ") + variantenListe(QStringLiteral("FEH")) + fallBedingung);
    if (!gefunden.isArray() || gefunden.asArray().upperBound() < 1)
        return {};
    const QString name = element(S::NachrichtenTypVarianteHolen(gefunden.asArray().at(1)), 1);
    // Only names with a family part have the version from the seventh character on: "BEW_KV11"
    // gives "11". For other names the result is empty and the test flag stays as it was.
    if (!name.contains(QLatin1String("_KV")) && !name.contains(QLatin1String("_RV"))
        && !name.contains(QLatin1String("_MV")))
        return {};
    const Variant test = gefunden.asArray().at(2);
    // A missing flag counts as no test message; it is tested first so that the conversion to a
    // truth value never sees null or empty.
    const bool testNachricht = !test.isNull() && !test.isEmpty() && platform::automation::toBoolean(test);
    if (auto* c = qobject_cast<platform::ui::CheckBox*>(st(QStringLiteral("chkTestnachricht"))))
        c->setValue(testNachricht ? 1 : 0);
    N::Kopf.TestNachricht = testNachricht;
    return name.mid(6);
}

bool kalVORITesDialogNachrichtRehaX::NachrichtenVarianteAnwenden()
{
    // The query is run only where MV is possible for the type. The result later colours the RV and
    // MV buttons.
    if (MVErlaubt)
        MitteilungsempfängerVorhanden = !alsText(feldLesen("FallKK",
                                                     QStringLiteral("IKMitteilungsempfänger"),
                                                     QStringLiteral("Nummer = ") + QString::number(FallNrKK)))
                                             .isEmpty();
    const QString name = N::Kopf.NachrichtenKennung;
    ArtMV = name.mid(3, 3) == QLatin1String("_MV");
    // MV counts as a special form of RV, so ArtRV is true for "_RV" and "_MV" alike: "ERG_MV10"
    // sets both flags, "ERG_KV11" sets neither. The rest of the module relies on ArtMV never being
    // true without ArtRV.
    ArtRV = name.mid(3, 3) != QLatin1String("_KV");
    Version = qint16(VarianteZerlegen(name).version);
    // The version is checked first: a variant that cannot be shown changes nothing more.
    const int v = NachrichtenVersionErmitteln(name);
    // The user has already been told and the dialog is closing, so the caller must not go on
    // filling the form when this returns false.
    if (v < 0)
        return false;
    // The family is looked up for the variant being shown, since the version shown before may lack
    // it (a health insurer's ERG_KV11 read after ERG_RV5).
    ModulVariante = name;
    NachrichtArtSetzen(ArtRV, ArtMV);
    // The family choice can run the version selector's change, and VersionAnzeigen writes
    // ModulVariante as well. The name read at the start is therefore put back before the selector
    // is moved.
    ModulVariante = name;
    ModulVariantenNummer = N::Kopf.NachrichtenTypVariante;
    auto* scr = qobject_cast<platform::ui::ScrollBar*>(st(QStringLiteral("scrVersion")));
    if (scr)
        scr->setValue(v);
    // Called in addition to setValue, which triggers no change when the selector already stands at
    // v.
    m_form.scrVersion_Change();
    return true;
}

int kalVORITesDialogNachrichtRehaX::NachrichtenVersionErmitteln(const QString& variante)
{
    // Both limits belong to the permitted range. A result of -1 means the message box was shown
    // and the dialog was told to close, so callers test for a negative value before using the
    // version.
    const int v = VersionMitMindestwert(variante);
    if (v < NiedrigsteVersion || v > HöchsteVersion) {
        // The dialog closes in order after the message; nothing of the message is shown or saved.
        platform::ui::MsgBox(QStringLiteral("Unbekannte Nachrichtenversion: ") + variante + QStringLiteral("!\r\n\r\n")
                + QStringLiteral("Nachrichtenansicht nicht möglich!"),
            platform::ui::MsgBoxStyle::Critical);
        m_form.DialogBeenden();
        return -1;
    }
    return v;
}

void kalVORITesDialogNachrichtRehaX::NachrichtArtSetzen(bool rvGewünscht, bool mvGewünscht)
{
    // The wishes are checked against the known variants in the current version and the next one.
    // For "ERG_KV5" with RV wanted, "ERG_RV5" and "ERG_RV6" are tried; if neither exists, the
    // choice turns to KV. A missing MV falls back to the family named by rvGewünscht.
    const int v = VarianteZerlegen(ModulVariante).version;
    if (mvGewünscht && !familieVorhanden(QStringLiteral("_MV"), v) && !familieVorhanden(QStringLiteral("_MV"), v + 1))
        mvGewünscht = false;
    if (!mvGewünscht) {
        const QString familie = rvGewünscht ? QStringLiteral("_RV") : QStringLiteral("_KV");
        if (!familieVorhanden(familie, v) && !familieVorhanden(familie, v + 1))
            rvGewünscht = !rvGewünscht;
    }
    // Exactly one entry is true: KV without rvGewünscht, otherwise MV or RV depending on
    // mvGewünscht. An MV wish without rvGewünscht therefore ends at KV.
    const bool wert[] {!rvGewünscht, rvGewünscht && !mvGewünscht, rvGewünscht && mvGewünscht};
    for (int i = 0; i < 3; ++i)
        if (auto* o = qobject_cast<platform::ui::OptionButton*>(st(QStringLiteral("optNachrichtArt"), i))) {
            optionSetzen(o, wert[i]);
            fettSetzen(o, wert[i]);
        }
    // Selecting in code runs the same handling as the user's click.
    NachrichtArtWechseln();
}

void kalVORITesDialogNachrichtRehaX::familienAnzeigen() const
{
    // Shows the accepted state from ArtRV and ArtMV, not the buttons' values, so the bold caption
    // stays with the family in force even when a click was not accepted.
    const bool fett[] {!ArtRV, ArtRV && !ArtMV, ArtRV && ArtMV};
    for (int i = 0; i < 3; ++i)
        fettSetzen(st(QStringLiteral("optNachrichtArt"), i), fett[i]);
    const QColor farbe = MitteilungsempfängerVorhanden ? hellcyan() : schaltflächenfarbe();
    hintergrund(st(QStringLiteral("optNachrichtArt"), 1), farbe);
    hintergrund(st(QStringLiteral("optNachrichtArt"), 2), farbe);
}

void kalVORITesDialogNachrichtRehaX::NachrichtArtWechseln()
{
    // Compares the buttons with ArtRV and ArtMV and takes over a difference only if the variant
    // exists in the current version. Buttons must be set before the call. MV is settled first,
    // because the choice between KV and RV matters only without it.
    auto option = [this](int i) {
        auto* o = qobject_cast<platform::ui::OptionButton*>(st(QStringLiteral("optNachrichtArt"), i));
        return o && o->Value();
    };
    auto* scr = qobject_cast<platform::ui::ScrollBar*>(st(QStringLiteral("scrVersion")));
    auto versionSetzen = [&](int ziel) {
        // Moving the selector triggers its change by itself; when it already stands at the target,
        // no change would come, so the handler is called directly. Either way the version is
        // displayed.
        if (scr && scr->Value() != ziel)
            scr->setValue(ziel); // its change shows the new version
        else
            m_form.scrVersion_Change();
    };
    const bool mvGewählt = option(2);
    if (mvGewählt != ArtMV) {
        if (familieVorhanden(mvGewählt ? QStringLiteral("_MV") : QStringLiteral("_RV"), Version)) {
            ArtMV = mvGewählt;
            // MV messages start at version 10, so a lower version is lifted there; from 10 on the
            // version stays and only the display is renewed.
            if (mvGewählt && Version < 10)
                versionSetzen(10);
            else
                m_form.scrVersion_Change();
        }
        // Unless KV is selected, the RV button is aligned with ArtMV. It is therefore set again
        // when the change to MV found no matching variant.
        if (!option(0))
            if (auto* o = qobject_cast<platform::ui::OptionButton*>(st(QStringLiteral("optNachrichtArt"), 1))) {
                optionSetzen(o, !ArtMV);
            }
    }
    if (ArtMV) {
        // The recipient is fetched from the case only while the box is empty, so a typed or
        // received value is not overwritten.
        if (text("txtKOP", 21).isEmpty() && FallNrKK > 0)
            setzen("txtKOP",
                21,
                alsText(feldLesen("FallKK",
                    QStringLiteral("IKMitteilungsempfänger"),
                    QStringLiteral("Nummer = ") + QString::number(FallNrKK))));
        // Restores the rule that MV implies RV, for example after a direct change from KV to MV,
        // and shows the version again under the new family.
        if (!ArtRV) {
            ArtRV = true;
            m_form.scrVersion_Change();
        }
    } else {
        const bool rvGewählt = option(1);
        if (rvGewählt != ArtRV
            && familieVorhanden(rvGewählt ? QStringLiteral("_RV") : QStringLiteral("_KV"), Version)) {
            ArtRV = rvGewählt;
            // RV messages start at version 5; VersionAnzeigen enforces the same limit when the
            // selector is moved below it.
            if (rvGewählt && Version < 5)
                versionSetzen(5);
            else
                m_form.scrVersion_Change();
        }
    }
    // Runs on every path, so bold type and colours also return to the valid state after a choice
    // that was not accepted.
    familienAnzeigen();
}

void kalVORITesDialogNachrichtRehaX::VersionAnzeigen(const QString& titel)
{
    auto* scr = qobject_cast<platform::ui::ScrollBar*>(st(QStringLiteral("scrVersion")));
    // Below the family's lowest version the selector is moved and the method leaves, because the
    // selector's change takes over the display for the new version. The comparison with the
    // selector's value stops this from repeating when it already stands at the target.
    if (ArtRV && Version < 5 && scr && scr->Value() != 5) {
        scr->setValue(5);
        return;
    }
    if (ArtMV && Version <= 9 && scr && scr->Value() != 10) {
        scr->setValue(10);
        return;
    }
    if (MVErlaubt)
        if (QWidget* mv = st(QStringLiteral("optNachrichtArt"), 2))
            mv->setEnabled(Version > 9);
    // MV is tested before RV because ArtRV is true for both.
    const QString familie = ArtMV ? QStringLiteral("_MV") : (ArtRV ? QStringLiteral("_RV") : QStringLiteral("_KV"));
    const QString name = N::Kopf.NachrichtenKennung.left(3) + familie + QString::number(Version);
    // From this row come the variant number (element 0), the XML version (9) and the version of
    // the business transaction (11). If the number is not readable as one, the header gets 0.
    const Variant zeile = S::NachrichtenTypVarianteHolen(Variant(name));
    N::Kopf.NachrichtenKennung = name;
    N::Kopf.NachrichtenTypVariante = element(zeile, 0).toInt();
    N::EigeneNachrichtenKennung = name;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    ModulVariante = name;
    ModulVariantenNummer = N::Kopf.NachrichtenTypVariante;
    // Padded to two digits for display only: version 5 shows as "05", while the variant name keeps
    // the plain "5".
    setzen("txtNachrichtenVersion", QStringLiteral("%1").arg(Version, 2, 10, QLatin1Char('0')));
    // The pseudonymised occupancy messages never name the insured person in the caption.
    const QString namensTeil = Pseudonymisiert || text("txtVRS", 0).isEmpty()
        ? QString()
        : QStringLiteral(" - ") + text("txtVRS", 0) + QStringLiteral(", ") + text("txtVRS", 1);
    if (QWidget* w = f())
        w->setWindowTitle(titel + QStringLiteral(" (") + name + QStringLiteral(") - Fall: ") + text("txtKOP", 5)
            + namensTeil + QStringLiteral(" - im Tessaro Server"));
    setzen("lblXMLVersion", QStringLiteral("XML-Vers. ") + element(zeile, 9));
    QString gv = QStringLiteral("Geschäftsvorfall Version ") + element(zeile, 11);
    if (MVErlaubt) {
        // The setting is looked up for the hospital IK in KOP box 3 and the upstream system, so
        // that box should be filled by then. BewilligungÜbernehmen uses the result for ENT_RV
        // messages.
        MitteilungDurchServer = einstellungWahr(QStringLiteral("3014XML_MITTEILUNGSVERFAHREN_DURCH_TS"),
            Variant(text("txtKOP", 3)),
            Variant(qint32(N::Kopf.Vorsystem)));
        gv += QStringLiteral("  /  ")
            + (MitteilungDurchServer ? QStringLiteral("# MV # Durch KTS #")
                                     : QStringLiteral("# Mitteilungsverfahren #"));
    }
    setzen("lblVersionGeschaeftsvorfall", gv);
}

void kalVORITesDialogNachrichtRehaX::KopfFelderAnordnen()
{
    auto sicht
        = [this](const char* name, int index, bool an) { sichtbarSetzen(st(QString::fromUtf8(name), index), an); };
    // Index -1 stands for a control that is not part of a control array.
    for (auto [name, index] :
        {std::pair {"lblKOP", 21}, {"lblKOP", 22}, {"txtKOP", 21}, {"cmdKrankenkasseAnzeigen", -1}})
        sicht(name, index, ArtMV);
    // On leaving MV the recipient is moved from box 21 into a memory, and on returning it is put
    // back, so switching families back and forth does not lose it. The memory is emptied on return
    // and refilled at the next departure.
    if (ArtMV && !GemerkterMitteilungsempfänger.isEmpty()) {
        setzen("txtKOP", 21, GemerkterMitteilungsempfänger);
        GemerkterMitteilungsempfänger.clear();
    } else if (!ArtMV && !text("txtKOP", 21).isEmpty()) {
        GemerkterMitteilungsempfänger = text("txtKOP", 21);
        setzen("txtKOP", 21, QString());
    }
    const bool rv = ArtRV;
    const int v = Version;
    // For KV, box 6 exists from version 5 on, the same limit at which KOPSegmentAuslesen writes
    // position 10. The limits here and there must be changed together.
    sicht("lblKOP", 6, rv || v >= 5);
    sicht("txtKOP", 6, rv || v >= 5);
    // The labels 7 to 9 serve both families: under them lie boxes 7, 8 and 9 for KV and 16, 17 and
    // 18 for RV, and the loops below show just one set.
    setzen("lblKOP", 7, rv ? QStringLiteral("Maßnahmenummer") : QStringLiteral("Vertragskennzeichen"));
    setzen("lblKOP", 8, rv ? QStringLiteral("Berechtigtennummer") : QStringLiteral("KV-Nummer"));
    setzen("lblKOP", 9, rv ? QStringLiteral("Bearbeiterkennzeichen") : QStringLiteral("IK Versichertenkarte"));
    for (int i : {7, 8, 9})
        sicht("txtKOP", i, !rv);
    for (int i : {16, 17, 18})
        sicht("txtKOP", i, rv);
    for (const char* n : {"lblKOP", "txtKOP"}) {
        sicht(n, 10, !rv);
        // For KV, boxes 13 and 14 exist up to version 2, boxes 19 and 20 from version 9. Box 19
        // also needs PseudonymErlaubt, so in version 9 a type without it shows 20 but not 19.
        sicht(n, 13, !rv && v <= 2);
        sicht(n, 14, !rv && v <= 2);
        sicht(n, 19, !rv && v >= 9 && PseudonymErlaubt);
        sicht(n, 20, !rv && v >= 9);
    }
    sicht("lblKOP", 15, !rv);
    sicht("cmbAuswahl", 3, !rv);
    // Hidden in every family, yet still in use: KOPSegmentAuslesen takes position 20 from this
    // box.
    sicht("txtKOP", 12, false);
    const QString kk = (ArtRV || DRVKlinik) ? QStringLiteral("(KK)") : QStringLiteral("(KKG)");
    const QString khg = QStringLiteral("(KHG)");
    // The two captions swap their addition with the direction of the message, so the sender shows
    // "(KHG)" when the hospital sends and the recipient shows it otherwise.
    setzen("lblAbsenderIK", 0, QStringLiteral("IK Absender ") + (KlinikSendet ? khg : kk));
    setzen("lblEmpfängerIK", 0, QStringLiteral("IK Empfänger ") + (KlinikSendet ? kk : khg));
}

void kalVORITesDialogNachrichtRehaX::SteuerelementeSperren(bool gesperrt)
{
    Gesperrt = gesperrt;
    // Menu entries need not be widgets, so they are found as plain objects and switched through
    // their "Enabled" property.
    for (const char* menü : {"mnuPrüfungÜbergehen", "mnuFachverfahren", "mnuFalldatenEinfügen"})
        if (QObject* m = platform::ui::findControl(f(), QString::fromUtf8(menü)))
            m->setProperty("Enabled", !gesperrt);
    QList<QWidget*> familien;
    for (int i = 0; i < 3; ++i)
        if (QWidget* o = st(QStringLiteral("optNachrichtArt"), i))
            familien << o;
    // The automatic drag mode blocks the buttons' clicks while the form is locked.
    D::SteuerelementeZiehenErlauben(QList<QList<QWidget*>> {familien}, gesperrt);
    // The buttons ignore the mouse but keep their enabled state, which shows the permitted
    // families and is managed by NachrichtenTypInitialisieren and VersionAnzeigen. Unlocking
    // therefore has nothing to restore.
    for (QWidget* o : familien)
        o->setAttribute(Qt::WA_TransparentForMouseEvents, gesperrt);
    for (const char* name : {"chkTestnachricht", "scrVersion", "txtNachrichtenVersion"})
        if (QWidget* w = st(QString::fromUtf8(name)))
            w->setEnabled(!gesperrt);
    // Stays locked even in an unlocked form, since the version is chosen with the selector and the
    // box only displays it.
    if (auto* t = qobject_cast<platform::ui::TextBox*>(st(QStringLiteral("txtNachrichtenVersion"))))
        t->setLocked(true);
    D::SteuerelementeZiehenErlauben(m_form.mvKataloge(), gesperrt);
    // Walks the elements the form really has. Indexes outside 0 to 31 are left alone, here and in
    // the two loops below.
    for (const char* feld : {"txtAnzeigeDatum", "txtDokID"})
        for (const auto& [i, t] : platform::ui::ControlArray<platform::ui::TextBox>(f(), QString::fromUtf8(feld)))
            if (i >= 0 && i < 32)
                t->setLocked(gesperrt);
    for (const auto& [i, r] : platform::ui::ControlArray<platform::ui::RichTextBox>(f(), QStringLiteral("rtbText")))
        if (i >= 0 && i < 32)
            r->setLocked(gesperrt);
    for (const auto& [i, d] : platform::ui::ControlArray<QWidget>(f(), QStringLiteral("dtpDatumsBox")))
        if (i >= 0 && i < 32)
            d->setEnabled(!gesperrt);
    sichtbarSetzen(st(QStringLiteral("cmdKartenLeser")), false);
    if (auto* c = qobject_cast<platform::ui::ComboBox*>(st(QStringLiteral("cmbVorsystem"))))
        c->setVisible(!gesperrt && c->ListCount() > 0);
}

void kalVORITesDialogNachrichtRehaX::FallNrKKAnzeigen()
{
    // A FallNrBST of 0 means there is none. In that case only the caption is set and the text box
    // is not written.
    if (N::Kopf.FallNrBST != 0) {
        setzen("lblStatusAnzeige", 4, QStringLiteral("FallNr KK / FallNr BST"));
        setzen("txtStatusAnzeige",
            4,
            QString::number(N::Kopf.FallNrKK) + QStringLiteral(" / ") + QString::number(N::Kopf.FallNrBST));
    } else {
        setzen("lblStatusAnzeige", 4, QStringLiteral("FallNr KK"));
    }
}

// --- KOP, VRS, DID ---------------------------------------------------------------------------

void kalVORITesDialogNachrichtRehaX::KOPSegmentFüllen(const Variant& s)
{
    // The display box gets the formatted date and KOP box 0 the raw value; KOPSegmentAuslesen
    // writes the raw one back to position 2.
    setzen("txtAnzeigeDatum", 0, D::DatumAnzeigeFormatieren(element(s, 2), QStringLiteral("JJJJMMTTHHMMSS")));
    // The stored value itself, so that it never depends on reading the display text back.
    setzen("txtKOP", 0, element(s, 2));
    setzen("txtKOP", 21, element(s, 25));
    setzen("txtKOP", 2, element(s, 6));
    setzen("txtKOP", 1, element(s, 5));
    setzen("txtKOP", 3, element(s, 7));
    comboWählen(0, element(s, 8));
    // Pairs are (box, segment position), the reverse of the order in KOPSegmentAuslesen: {5, 17}
    // puts position 17 into box 5, and reading out uses {17, 5}.
    const std::pair<int, int> felder1[] {{5, 17}, {6, 10}, {7, 9}, {8, 12}, {9, 13}, {10, 19}};
    for (auto [box, pos] : felder1)
        setzen("txtKOP", box, element(s, pos));
    comboWählen(1, element(s, 21));
    setzen("rtbText", 0, element(s, 20));
    setzen("txtKOP", 13, element(s, 15));
    setzen("txtKOP", 14, element(s, 18));
    comboWählen(3, element(s, 22));
    const std::pair<int, int> felder2[] {{16, 11}, {17, 14}, {18, 16}, {19, 23}, {20, 24}};
    for (auto [box, pos] : felder2)
        setzen("txtKOP", box, element(s, pos));
    // The stored sender and recipient win over what the IK boxes' handlers derived.
    setzen("txtAbsenderIK", element(s, 3));
    setzen("txtEmpfängerIK", element(s, 4));
    // The buttons are set from the flags without signals, so filling the header does not start
    // another family change.
    const bool wert[] {!ArtRV, ArtRV && !ArtMV, ArtRV && ArtMV};
    for (int i = 0; i < 3; ++i)
        if (auto* o = qobject_cast<platform::ui::OptionButton*>(st(QStringLiteral("optNachrichtArt"), i))) {
            optionSetzen(o, wert[i]);
            fettSetzen(o, wert[i]);
        }
    QString titel = QStringLiteral("Kopfdaten KOP");
    // The file number comes from the case record, not from the segment, and is queried only for RV
    // and MV.
    if (ArtRV)
        titel += QStringLiteral("  --  Az.: ")
            + alsText(feldLesen("FallKK",
                QStringLiteral("AktenzeichenKK"),
                QStringLiteral("Nummer = ") + QString::number(N::Kopf.FallNrKK)));
    setzen("frmKOP", titel);
}

Variant kalVORITesDialogNachrichtRehaX::KOPSegmentAuslesen()
{
    // Must run first: the selected keys are copied into text boxes from which the positions are
    // read below. Combo 0 goes through box 4 to position 8, combo 1 through box 11 to 21, combo 3
    // through box 15 to 22.
    const std::pair<int, int> combos[] {{0, 4}, {1, 11}, {3, 15}};
    for (auto [combo, box] : combos) {
        auto* c = qobject_cast<platform::ui::ComboBox*>(st(QStringLiteral("cmbAuswahl"), combo));
        QWidget* t = st(QStringLiteral("txtKOP"), box);
        if (c && t)
            D::ComboSchlüsselÜbertragen(c, t);
    }
    const int v = Version;
    // MV uses the RV schema name too, since ArtRV is true for it; its only extra is the recipient
    // at position 25.
    SegmentForm s(QStringLiteral("KOP"), ArtRV ? QStringLiteral("rxKOP_RV") : QStringLiteral("rxKOP_KV"), 25);
    s.setze(2, text("txtKOP", 0));
    s.setze(3, text("txtAbsenderIK"));
    s.setze(4, text("txtEmpfängerIK"));
    for (auto [pos, box] : {std::pair {5, 1}, {6, 2}, {7, 3}, {8, 4}, {17, 5}, {20, 12}, {21, 11}})
        s.setze(pos, text("txtKOP", box));
    // Only the boxes of the family in force are read, because the other family's boxes are merely
    // hidden and may still hold text. A KV message in version 9 with PseudonymErlaubt writes 10,
    // 23 and 24, but not 15 and 18.
    if (ArtRV) {
        for (auto [pos, box] : {std::pair {10, 6}, {11, 16}, {14, 17}, {16, 18}})
            s.setze(pos, text("txtKOP", box));
        if (ArtMV)
            s.setze(25, text("txtKOP", 21));
    } else {
        for (auto [pos, box] : {std::pair {9, 7}, {12, 8}, {13, 9}, {19, 10}, {22, 15}})
            s.setze(pos, text("txtKOP", box));
        if (v >= 5)
            s.setze(10, text("txtKOP", 6));
        if (v <= 2) {
            s.setze(15, text("txtKOP", 13));
            s.setze(18, text("txtKOP", 14));
        }
        if (v >= 9 && PseudonymErlaubt)
            s.setze(23, text("txtKOP", 19));
        if (v >= 9)
            s.setze(24, text("txtKOP", 20));
    }
    return s.segment();
}

void kalVORITesDialogNachrichtRehaX::VRSSegmentFüllen(const Variant& s)
{
    // The pseudonymised insured person is the dialog's own segment.
    if (Pseudonymisiert)
        return;
    // The birth date at position 10 is kept twice, formatted for display and raw in box 2, from
    // which VRSSegmentAuslesen reads it.
    setzen("txtVRS", 0, element(s, 5));
    setzen("txtVRS", 1, element(s, 8));
    setzen("txtAnzeigeDatum", 1, D::DatumAnzeigeFormatieren(element(s, 10), QStringLiteral("JJJJMMTT")));
    setzen("txtVRS", 2, element(s, 10));
    setzen("txtVRS", 3, element(s, 11));
    setzen("txtVRS", 4, element(s, 14));
    setzen("txtVRS", 5, element(s, 25));
}

Variant kalVORITesDialogNachrichtRehaX::VRSSegmentAuslesen()
{
    // The empty result tells the caller that this module supplies no insured-person segment.
    if (Pseudonymisiert)
        return {};
    SegmentForm s(QStringLiteral("VRS"), QStringLiteral("rxVRS_ALL"), 30);
    s.setze(5, text("txtVRS", 0));
    s.setze(8, text("txtVRS", 1));
    s.setze(10, text("txtVRS", 2));
    // Version 6 adds positions 11 and 14, version 7 adds 25. VRSFelderNachVersion shows the boxes
    // by the same limits, so a box that is hidden for its version is not written either.
    if (Version > 5) {
        s.setze(11, text("txtVRS", 3));
        s.setze(14, text("txtVRS", 4));
    }
    if (Version > 6)
        s.setze(25, text("txtVRS", 5));
    return s.segment();
}

void kalVORITesDialogNachrichtRehaX::DIDSegmentFüllen(const Variant& s)
{
    // Boxes 0 to 2 hold positions 2 to 4; DIDSegmentAuslesen uses the same offset of 2.
    for (int i = 0; i < 3; ++i)
        setzen("txtDokID", i, element(s, i + 2));
}

Variant kalVORITesDialogNachrichtRehaX::DIDSegmentAuslesen()
{
    SegmentForm s(QStringLiteral("DID"), QStringLiteral("rxDOKID"), 4);
    for (int i = 0; i < 3; ++i)
        s.setze(i + 2, text("txtDokID", i));
    return s.segment();
}

namespace
{

Variant steuerListe(const QWidget* form, const QList<std::pair<const char*, int>>& einträge)
{
    // Builds the list that leads from a segment position to its control. Entry i goes to list
    // place i + 1 and stands for position i + 2, so the order of the entries carries the meaning
    // and a gap needs a placeholder.
    SafeArray liste(0, qint32(einträge.size()));
    liste.set(0, Variant(SafeArray::of({Variant::null(), Variant(0)})));
    for (qsizetype i = 0; i < einträge.size(); ++i) {
        const auto& [name, index] = einträge[i];
        // An entry without a name is a placeholder, and its number is stored in place of a
        // control.
        if (!name) {
            liste.set(qint32(i + 1), Variant(index));
            continue;
        }
        QWidget* w = steuerelement(form, QString::fromUtf8(name), index);
        // If the form lacks the control, its segment position is stored instead: for the first
        // entry i is 0, which gives 2. The later entries keep their places.
        liste.set(qint32(i + 1), w ? framework::message::Steuerelement(w) : Variant(qint32(i + 2)));
    }
    return Variant(std::move(liste));
}

} // namespace

Variant kalVORITesDialogNachrichtRehaX::KOPSteuerelemente()
{
    // The entries follow the segment positions, not the box numbers: the seventh one, combo 0,
    // stands for position 8, which KOPSegmentFüllen reads into the same combo. For the date the
    // visible display box is named, not the raw value in KOP box 0.
    return steuerListe(f(),
        {{"txtAnzeigeDatum", 0},
            {"txtAbsenderIK", -1},
            {"txtEmpfängerIK", -1},
            {"txtKOP", 1},
            {"txtKOP", 2},
            {"txtKOP", 3},
            {"cmbAuswahl", 0},
            {"txtKOP", 7},
            {"txtKOP", 6},
            {"txtKOP", 16},
            {"txtKOP", 8},
            {"txtKOP", 9},
            {"txtKOP", 17},
            {"txtKOP", 13},
            {"txtKOP", 18},
            {"txtKOP", 5},
            {"txtKOP", 14},
            {"txtKOP", 10},
            {"rtbText", 0},
            {"cmbAuswahl", 1},
            {"cmbAuswahl", 3},
            {"txtKOP", 21}});
}

Variant kalVORITesDialogNachrichtRehaX::VRSSteuerelemente()
{
    if (Pseudonymisiert)
        return {};
    // The placeholders carry their own segment position. Box 0 appears twice, for positions 2 and
    // 5, although the name is read and written at 5 only.
    QList<std::pair<const char*, int>> e {{"txtVRS", 0},
        {nullptr, 3},
        {nullptr, 4},
        {"txtVRS", 0},
        {nullptr, 6},
        {nullptr, 7},
        {"txtVRS", 1},
        {nullptr, 9},
        {"txtAnzeigeDatum", 1},
        {"txtVRS", 3},
        {nullptr, 12},
        {nullptr, 13},
        {"txtVRS", 4}};
    // Ten placeholders for positions 15 to 24, so that box 5 lands at position 25.
    for (int n = 15; n <= 24; ++n)
        e.push_back({nullptr, n});
    e.push_back({"txtVRS", 5});
    return steuerListe(f(), e);
}

void kalVORITesDialogNachrichtRehaX::VRSFelderNachVersion()
{
    if (Pseudonymisiert)
        return;
    // Label and box are switched together, so no caption is left without its field.
    for (const char* n : {"lblVRS", "txtVRS"}) {
        sichtbarSetzen(st(QString::fromUtf8(n), 3), Version > 5);
        sichtbarSetzen(st(QString::fromUtf8(n), 4), Version > 5);
        sichtbarSetzen(st(QString::fromUtf8(n), 5), Version > 6);
    }
}

// --- Case data ------------------------------------------------------------------------------

const QStringList& kalVORITesDialogNachrichtRehaX::FalldatenFelder()
{
    // The order is a contract: FalldatenEinfügen and FalldatenKOPEintragen address the values by
    // place, counted from 1, for example 2 for IKKK, 18 for FunktionKostenträger and 35 for
    // IKMitteilungsempfänger. A field inserted in the middle would shift all later numbers, so new
    // ones belong at the end.
    static const QStringList felder = QStringLiteral(
        "IKKH,IKKK,Fachabteilung,FallNrKH,VersicherungsnummerAnspruchsberechtigter,MaßnahmeNummer,"
        "BerechtigtenNummer,Bearbeiterkennzeichen,Vertragskennzeichen,KrankenversichertenNr,FallNrKK,IKKarte,"
        "NameVersicherter,VornameVersicherter,NamensZusatz,TitelVersicherter,GeburtsdatumVersicherter,"
        "FunktionKostenträger,FunktionBewilligungsstelle,KostenträgerNr,AufnahmeDatum,AufnahmeGrund,"
        "IndikationsGruppenZuordnung,EntlaßDatum,EinweisendesKH,EinweisenderArzt,BewilligungsDiagnose,"
        "Vorsatzwort,CIFallnummer,PseudoKVNummer,Geschlecht,Postleitzahl,Wohnort,Länderkennzeichen,"
        "IKMitteilungsempfänger")
                                          .split(QLatin1Char(','));
    return felder;
}

qint32 kalVORITesDialogNachrichtRehaX::neuesterFallKK(qint32 fallNrKH) const
{
    // Several FallKK records can belong to one hospital case; the descending order makes the
    // highest number the one read. 0 means there is none.
    const Variant nr = feldLesen(
        "FallKK", QStringLiteral("Nummer"), QStringLiteral("FallNr = %1 ORDER BY Nummer DESC").arg(fallNrKH));
    return alsText(nr).isEmpty() ? 0 : platform::automation::toLong(nr);
}

void kalVORITesDialogNachrichtRehaX::FalldatenEinfügen()
{
    if (FallNrKK <= 0 && FallNrKH <= 0)
        return;
    const platform::ui::HourglassGuard sanduhr;
    // The number found is kept in the member, so later queries for this case use it as well.
    if (FallNrKK <= 0)
        FallNrKK = neuesterFallKK(FallNrKH);
    const QStringList& felder = FalldatenFelder();
    Variant gelesen = felderLesen("FallKK", felder, QStringLiteral("Nummer = ") + QString::number(FallNrKK));
    // Place 0 stays unused so that the places match the field list. All places start as empty
    // text, so a case that is not found still yields a complete list and the form can be filled
    // from the hospital record.
    SafeArray werte(0, qint32(felder.size()));
    for (qint32 i = 0; i <= werte.upperBound(); ++i)
        werte.set(i, Variant(QString()));
    if (gelesen.isArray() && gelesen.asArray().upperBound() >= 1)
        for (qint32 i = 1; i <= werte.upperBound() && i <= gelesen.asArray().upperBound(); ++i) {
            // Values keep their kind (dates stay dates); missing ones are empty texts.
            const Variant& v = gelesen.asArray().at(i);
            werte.set(i, v.isNull() || v.isEmpty() ? Variant(QString()) : v);
        }
    auto wert = [&](int i) { return alsText(werte.at(i)); };
    // The IK of the insurance card is dropped when it equals the insurer's IK. The lambda reads
    // the list by reference, so later calls see the change.
    if (wert(2) == wert(12))
        werte.set(12, Variant(QString()));
    const Variant kh = felderLesen("FallKH",
        {QStringLiteral("Fachabteilung"),
            QStringLiteral("Name"),
            QStringLiteral("Vorname"),
            QStringLiteral("NamensZusatz"),
            QStringLiteral("Titel"),
            QStringLiteral("Geburtsdatum"),
            QStringLiteral("Vorsatzwort")},
        QStringLiteral("Nummer = ") + QString::number(FallNrKH));
    if (kh.isArray() && kh.asArray().upperBound() >= 1) {
        // Target places for the seven hospital fields in query order: Fachabteilung goes to 3,
        // Name to 13, Vorsatzwort to 28. They fill gaps only, so the values of the insurer's
        // record take precedence. They arrive as text, whatever kind they had before.
        const int ziel[] {3, 13, 14, 15, 16, 17, 28};
        for (int i = 0; i < 7; ++i)
            if (wert(ziel[i]).isEmpty())
                werte.set(ziel[i], Variant(element(kh, i + 1)));
    }
    // The list is moved away here, so neither it nor the lambda may be used afterwards.
    m_form.FalldatenEintragen(Variant(std::move(werte)));
    // Runs after the entry because the caption in VersionAnzeigen is built from boxes that have
    // just been filled.
    m_form.scrVersion_Change();
}

void kalVORITesDialogNachrichtRehaX::FalldatenKOPEintragen(const Variant& werte)
{
    auto wert = [&](int i) { return element(werte, i); };
    N::Kopf.NachrichtDatum = framework::base::kalVORITesKonvertierung::DatumAusWert(
        Variant(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))));
    // AMV messages always ask for MV. For the others only the exact value "KV" leads to KV; an
    // empty or different value asks for RV. NachrichtArtSetzen may still change the choice if the
    // variant does not exist.
    if (ModulVariante.startsWith(QLatin1String("AMV")))
        NachrichtArtSetzen(true, true);
    else
        NachrichtArtSetzen(wert(18) != QLatin1String("KV"), false);
    if (MVErlaubt) {
        MitteilungsempfängerVorhanden = !wert(35).isEmpty();
        familienAnzeigen();
    }
    // Comes after the family choice, because the offer depends on type and family, and before the
    // case values. Boxes 1 to 3 then keep what the approval brought in, while most of the boxes
    // below are overwritten from the case.
    BewilligungÜbernehmen();
    // With the value "2" the number of the cost bearer (20) goes to box 1 and the insurer's IK to
    // box 2; otherwise the insurer's IK goes to box 1 and box 2 is not touched.
    if (wert(19) == QLatin1String("2")) {
        if (text("txtKOP", 1).isEmpty())
            setzen("txtKOP", 1, wert(20));
        if (text("txtKOP", 2).isEmpty())
            setzen("txtKOP", 2, wert(2));
    } else if (text("txtKOP", 1).isEmpty()) {
        setzen("txtKOP", 1, wert(2));
    }
    if (text("txtKOP", 3).isEmpty())
        setzen("txtKOP", 3, wert(1));
    comboWählen(0, wert(3));
    setzen("txtKOP", 5, wert(4));
    const QString rv = wert(5);
    // Only a value of exactly twelve characters that starts with a digit is taken over; otherwise
    // box 6 keeps its content. The size is tested first, so at(0) is never reached on an empty
    // text.
    if (rv.size() == 12 && rv.at(0).isDigit())
        setzen("txtKOP", 6, rv);
    setzen("txtKOP", 16, wert(6));
    const QString berechtigt = wert(7);
    // The number is converted and written back as text, which normalises its form. An empty value
    // is handled apart, so it stays empty and does not become a number.
    setzen("txtKOP",
        17,
        berechtigt.isEmpty()
            ? QString()
            : platform::automation::toText(framework::base::kalVORITesKonvertierung::ZahlAusText(berechtigt)));
    // Pairs are (box, place in the field list): {21, 35} puts the notification recipient into box
    // 21.
    for (auto [box, i] : {std::pair {18, 8}, {7, 9}, {8, 10}, {10, 11}, {9, 12}, {20, 29}, {19, 30}, {21, 35}})
        setzen("txtKOP", box, wert(i));
    if (!Pseudonymisiert) {
        for (auto [box, i] : {std::pair {0, 13}, {1, 14}, {3, 15}, {4, 16}, {5, 28}})
            setzen("txtVRS", box, wert(i));
        setzen("txtAnzeigeDatum", 1, D::DatumAnzeigeFormatieren(wert(17), QStringLiteral("JJJJMMTT")));
    }
    // One reading of the clock serves the display and the raw value, so the two cannot differ by a
    // second. The raw form has 14 digits, for example "20240305140709".
    const QString jetzt = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    setzen("txtAnzeigeDatum", 0, D::DatumAnzeigeFormatieren(jetzt, QStringLiteral("JJJJMMTTHHMMSS")));
    setzen("txtKOP", 0, jetzt);
    comboWählen(2, QStringLiteral("10"));
    setzen("txtADM", 1, QStringLiteral("01"));
}

void kalVORITesDialogNachrichtRehaX::BewilligungÜbernehmen()
{
    // The offer is made once per module object. The flag is set before any check, so a call that
    // ends early also counts and a call made during the filling returns at once.
    if (BewilligungAngeboten)
        return;
    BewilligungAngeboten = true;
    // Six letters cover type and family without the version: "AUF_KV11" gives "AUF_KV".
    const QString typ = ModulVariante.left(6);
    static const QStringList typen {QStringLiteral("AAV_KV"),
        QStringLiteral("AAV_RV"),
        QStringLiteral("ATV_KV"),
        QStringLiteral("ATV_RV"),
        QStringLiteral("AUF_KV"),
        QStringLiteral("EBE_RV"),
        QStringLiteral("ENT_KV"),
        QStringLiteral("ENT_RV")};
    if ((FallNrKK <= 0 && FallNrKH <= 0) || !typen.contains(typ))
        return;
    if (FallNrKK <= 0)
        FallNrKK = neuesterFallKK(FallNrKH);
    if (FallNrKK <= 0)
        return;
    // The returned version is not needed; the call is made to take the test flag over from the
    // case's newest message.
    FallNachrichtenVersion(FallNrKK);
    // Looks for the newest approval sent from the insurer to the hospital with status 'S' or 'C'.
    // It must match the hospital case and also the insurer's case under one of its two numbers.
    const Variant nr = feldLesen("Nachricht",
        QStringLiteral("Nummer"),
        QStringLiteral("FallNr = %1 AND (FallNrKK = %2 OR FallNrBST = %2) AND Herkunft = 'KK' AND Empfänger = 'KH' "
                       "AND (NachrichtStatus = 'S' OR NachrichtStatus = 'C') AND NachrichtenTypVariante %3 "
                       "ORDER BY Nummer DESC")
            .arg(FallNrKH)
            .arg(FallNrKK)
            .arg(variantenListe(QStringLiteral("BEW"))));
    if (alsText(nr).isEmpty())
        return;
    platform::automation::Args args;
    // The server object returns the segments through the second argument, which is read back as
    // named[1]. The order of the two calls therefore matters.
    args.name(QStringLiteral("Nummer"), nr, true);
    args.name(QStringLiteral("Segmente"), Variant(), true);
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        args);
    const Variant segmente = args.named[1].value;

    QSet<QString> tags;
    // Collects the tags of all segments at any depth. A list whose first element is null or empty
    // is a group and is searched in turn; any other list is a segment with its tag in element 1.
    // std::function is needed so that the lambda can call itself.
    std::function<void(const Variant&)> sammeln = [&](const Variant& liste) {
        if (!liste.isArray())
            return;
        const SafeArray& a = liste.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            const Variant& e = a.at(i);
            if (!e.isArray())
                continue;
            const Variant kopf = e.asArray().upperBound() >= 0 ? e.asArray().at(e.asArray().lowerBound()) : Variant();
            if (kopf.isNull() || kopf.isEmpty())
                sammeln(e); // a segment group
            else
                tags.insert(element(e, 1));
        }
    };
    sammeln(segmente);
    struct Angebot
    {
        const char* tag;
        QStringList typen;
        const char* zeile;
    };
    const QStringList kv4 {
        QStringLiteral("AAV_KV"), QStringLiteral("ATV_KV"), QStringLiteral("AUF_KV"), QStringLiteral("ENT_KV")};
    const QStringList rv2 {QStringLiteral("AAV_RV"), QStringLiteral("ATV_RV")};
    QStringList ohneAAV = typen;
    ohneAAV.removeAll(QStringLiteral("AAV_KV"));
    ohneAAV.removeAll(QStringLiteral("AAV_RV"));
    // Each row names a tag, the types it is offered for and its line in the question. AUF_KV with
    // DIA and KND segments gives the lines "Diagnosen" and "Kinder". BPS stands twice because its
    // place in the order differs for RV; kv4 and rv2 share no type, so it is listed once at most.
    const Angebot angebote[] {{"DIA", ohneAAV, "  --  Diagnosen"},
        {"IAU", {QStringLiteral("AUF_KV")}, "  --  Information Aufnahme"},
        {"LBS", kv4, "  --  Lebendspender"},
        {"BPS", kv4, "  --  Begleitung"},
        {"KND", kv4, "  --  Kinder"},
        {"THE", rv2, "  --  Therapie(Sucht)"},
        {"BPS", rv2, "  --  Begleitung"}};
    QString zeilen;
    for (const Angebot& a : angebote)
        if (a.typen.contains(typ) && tags.contains(QString::fromLatin1(a.tag)))
            zeilen += QString::fromUtf8(a.zeile) + QStringLiteral("\r\n");
    bool übernehmen = false;
    // ENT_RV is never asked about: it takes the approval over exactly when the server handles the
    // notification procedure. For the other types, no matching segment means no question and no
    // take-over.
    if (typ == QLatin1String("ENT_RV"))
        übernehmen = MitteilungDurchServer;
    else if (!zeilen.isEmpty())
        übernehmen = platform::ui::MsgBox(
                         QStringLiteral("Sollen folgende Werte aus der Bewilligung übernommen werden?\r\n") + zeilen,
                         platform::ui::MsgBoxStyle::YesNo + platform::ui::MsgBoxStyle::Exclamation)
            != platform::ui::MsgBoxResult::No;
    if (!übernehmen)
        return;
    // The error list is reduced to its null element 0, so errors recorded before the filling do
    // not remain.
    N::Kopf.Fehler = Variant(SafeArray::of({Variant::null()}));
    // Both flags must enclose the filling and be cleared again. The viewer's flag is static and
    // would otherwise hold back attachments beyond this dialog.
    BewilligungLädt = true;
    framework::dialog::rehabilitation::frmPDFViewer::AnhängeUnterdrücken = true;
    m_form.FormfelderFüllen(segmente);
    framework::dialog::rehabilitation::frmPDFViewer::AnhängeUnterdrücken = false;
    BewilligungLädt = false;
    // Run by hand after BewilligungLädt is cleared, so the three IK boxes are handled once in the
    // normal state with their final values.
    for (int i : {1, 2, 3})
        m_form.txtKOP_Change(i);
    // Combo 1 and the free text belong to the approval's own header, where KOPSegmentFüllen reads
    // them from positions 21 and 20. They are reset so that the new message does not repeat them.
    comboWählen(1, QStringLiteral("N"));
    setzen("rtbText", 0, QString());
}

} // namespace rehax
