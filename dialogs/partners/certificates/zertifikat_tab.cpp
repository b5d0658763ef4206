// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/certificates/zertifikat_tab.h"

#include "dialogs/partners/certificates/frm_zertifikat.h"
#include "dialogs/partners/certificates/zertifikat_logik.h"
#include "dialogs/partners/common/directory.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/os/shell_open.h"
#include "platform/ui/check_box.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/screen.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <utility>

namespace kalVORITesZertifikat
{

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
using framework::dialog::Meldung;

namespace
{

// The tab's whole state, held once for the process by z(). DialogStarten fills host and mode,
// ZertifikatFüllen the certificate table, SchlüsselDateiWählen the file choice and
// SchlüsselBeantragen the watch. The controls carry the remaining state, so most functions read
// their input back from the form.
struct Zustand
{
    // A QPointer becomes null when the widget is destroyed. The c() lookups then return null
    // instead of searching a dead form, for example when the timer's work outlasts the dialog.
    QPointer<QWidget> host;
    // Null while there are no certificates; otherwise the two-dimensional array ZertifikatFüllen
    // received, with rows counted from 1. ZertifikatAnzeigen hands it on as it is.
    Variant zertifikate = Variant::null();
    bool nurAnzeige = false;
    // Set by SchlüsselDateiWählen and used up by SchlüsselAusDateiEinlesen, so that one choice
    // leads to at most one import.
    bool dateiAuswahlOffen = false;
    // Remembers that the click and tick connections exist. Without it, each further DialogStarten
    // would connect them again and one click would run its handler several times.
    bool verbunden = false;
    std::function<void()> dateiBestimmen;
    /// The request watch: the partner entry and trust centre of the request scheduled last.
    bool wache = false;
    QString wacheEintrag;
    QString wacheTrustCenter;
    QString wacheKontakt;
};

Zustand& z()
{
    // Built at the first call and shared by all callers, so there is one certificate tab at a
    // time. Zurücksetzen assigns a fresh value and leaves the object itself in place, so
    // references to it stay valid.
    static Zustand zustand;
    return zustand;
}

// Finds a control of the host by name. The result is null without a host, for an unknown name, or
// when the control is of another type than T, so callers test the pointer before using it. The
// name is read as UTF-8 because control names contain umlauts.
template <class T> T* c(const char* name)
{
    if (!z().host)
        return nullptr;
    return qobject_cast<T*>(platform::ui::findControl(z().host, QString::fromUtf8(name)));
}

// The same lookup for one element of a control array; arrayElementName builds the element's name
// from the array name and index.
template <class T> T* c(const char* name, int index)
{
    if (!z().host)
        return nullptr;
    return qobject_cast<T*>(
        platform::ui::findControl(z().host, platform::ui::arrayElementName(QString::fromUtf8(name), index)));
}

void sichtbar(QWidget* w, bool an)
{
    if (w)
        w->setVisible(an);
}

void aktiv(QWidget* w, bool an)
{
    if (w)
        w->setEnabled(an);
}

// A missing text box reads as an empty text, so a check on the result treats it like a field left
// blank.
QString text(const char* name)
{
    auto* t = c<platform::ui::TextBox>(name);
    return t ? t->Text() : QString();
}

void setText(const char* name, const QString& wert)
{
    if (auto* t = c<platform::ui::TextBox>(name))
        t->setText(wert);
}

// Null, Empty, Missing and arrays become an empty text before toText is reached, so a database
// null can go straight into a text box or a comparison.
QString alsText(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray())
        return {};
    return platform::automation::toText(v);
}

/// A validity date of a new request: four-digit years, which the request's date check reads.
QString antragsDatum(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

/// The arguments of the session's `EinstellungLesen` of a key format's switch date.
std::vector<Variant> wechselDatumArgumente(const char* eintrag)
{
    return {Variant(QStringLiteral("DATUM_SECURITYTYP")), Variant(QString::fromUtf8(eintrag)), Variant(QString())};
}

// The switch date stored under one entry, or none when the setting is empty or no date. The
// argument list is shared with DialogStartenVorabFragen, so both ask with the same arguments;
// change it there and not here.
std::optional<QDate> wechselDatum(const char* eintrag)
{
    const std::vector<Variant> a = wechselDatumArgumente(eintrag);
    const Variant w = framework::dialog::kalVORITesDialog::EinstellungHolen(a[0].asString(), a[1], a[2]);
    return zertifikat::DatumAusWert(w);
}

/// The arguments of the trust centres' OpenRecordSet of `DialogStarten`.
std::vector<Variant> trustCenterListeArgumente()
{
    return {Variant::missing(), Variant(QStringLiteral("Kennung")), Variant(true)};
}

/// Key length and format by the switch dates for a reference date.
void formatVorgeben(const QDate& stichtag)
{
    // With no switch date before the reference date the function leaves length and options
    // untouched. Otherwise both change together: for option 2 with 4096 bits the text becomes
    // "4096", button 2 is set and buttons 0 and 1 are cleared.
    const auto f = zertifikat::FormatVorgabe(wechselDatum("1"), wechselDatum("2"), wechselDatum("3"), stichtag);
    if (!f)
        return;
    setText("txtSchlüssellänge", QString::number(f->schlüssellänge));
    for (int i = 0; i < 3; ++i)
        if (auto* o = c<platform::ui::OptionButton>("optSchlüsselParameter", i))
            o->setValue(i == f->option);
}

ObjectRef zertifikatObjekt()
{
    return D::ServerObjektErzeugen(QStringLiteral("Zertifikat"));
}

// Opens the record set with the condition and tells whether it has a row. The record set stays
// open, standing on the first row found, so that the caller can read fields from it; closing it is
// the caller's part.
bool gibtEs(const ObjectRef& o, const QString& bedingung)
{
    platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
    return !platform::automation::toBoolean(platform::automation::callMethod(o, QStringLiteral("EOF")));
}

void licht(quint32 farbe, const QString& t)
{
    if (auto* s = c<platform::ui::Shape>("shpGültigerSchlüssel"))
        s->setFillColor(farbe);
    if (auto* l = c<platform::ui::Label>("lblZertifikat", 11))
        l->setCaption(t);
}

// The lowest byte is red, the middle one green: 0x0000FF is red, 0x00FF00 green, and both
// together, 0x00FFFF, give yellow.
constexpr quint32 Rot = 0x0000FF;
constexpr quint32 Grün = 0x00FF00;
constexpr quint32 Gelb = 0x00FFFF;

// The upper bound serves as the row count because data rows start at 1. A two-dimensional array
// with rows 0 to 3 counts 3; an array with upper bound 0 counts as empty, as does a value that is
// no array.
int zeilen(const Variant& liste)
{
    if (!liste.isArray())
        return 0;
    const SafeArray& a = liste.asArray();
    return a.dimensions() == 2 ? a.upperBound(1) : (a.dimensions() == 1 ? a.upperBound() : 0);
}

// A row or column beyond the upper bounds gives an empty value, so a table with fewer columns than
// expected leads to an empty text instead of an access outside the array.
Variant element(const Variant& liste, int zeile, int spalte)
{
    if (!liste.isArray() || liste.asArray().dimensions() != 2)
        return Variant();
    const SafeArray& a = liste.asArray();
    if (zeile > a.upperBound(1) || spalte > a.upperBound(2))
        return Variant();
    return a.at(zeile, spalte);
}

bool offenerAntrag()
{
    auto* chk = c<platform::ui::CheckBox>("chkOffenerZertifikatsrequest");
    return chk && chk->Value() == 1;
}

/// The condition for "Beantragen": trust centre, contact, a key length of 768 or more, no open
/// request and both validity dates.
bool beantragenMöglich()
{
    auto* tc = c<platform::ui::ComboBox>("comTrustCenter");
    const Variant länge = K::ZahlAusText(text("txtSchlüssellänge"));
    // Entry 0 of the trust centre list is "<kein Trustcenter>", hence an index above 0. The limit
    // of 768 admits the shortest key length of the known formats; 767 fails. Whether the end lies
    // after the start is not tested here but by bisNachAb.
    return tc && tc->ListIndex() > 0 && !text("txtVerschlüsselungAnsprechpartner").isEmpty()
        && platform::automation::toDouble(länge) >= 768 && !offenerAntrag()
        && K::IstDatum(Variant(text("txtSchlüsselGültigAb"))) && K::IstDatum(Variant(text("txtSchlüsselGültigBis")));
}

// True only when both dates can be read and the end is strictly later. The same day in both fields
// gives false, which keeps the request button disabled.
bool bisNachAb()
{
    const auto ab = zertifikat::DatumAusWert(Variant(text("txtSchlüsselGültigAb")));
    const auto bis = zertifikat::DatumAusWert(Variant(text("txtSchlüsselGültigBis")));
    return ab && bis && *bis > *ab;
}

// The third flag governs two buttons, taking over and reading from a file, because both import a
// key and share their conditions.
void aktionen(bool beantragen, bool abholen, bool übernehmen)
{
    aktiv(c<platform::ui::CommandButton>("cmdSchlüsselBeantragen"), beantragen);
    aktiv(c<platform::ui::CommandButton>("cmdSchlüsselAbholen"), abholen);
    aktiv(c<platform::ui::CommandButton>("cmdCoCoNetÜbernehmen"), übernehmen);
    aktiv(c<platform::ui::CommandButton>("cmdSchlüsselAusDateiEinlesen"), übernehmen);
}

void felderAktiv(bool an)
{
    // The names belong to combo and text boxes alike, so the lookup goes through the common
    // QWidget base and not through c() with one control type.
    for (const char* n : {"comTrustCenter",
             "txtVerschlüsselungAnsprechpartner",
             "txtSchlüssellänge",
             "txtSchlüsselGültigAb",
             "txtSchlüsselGültigBis"})
        aktiv(
            qobject_cast<QWidget*>(z().host ? platform::ui::findControl(z().host, QString::fromUtf8(n)) : nullptr), an);
}

/// The condition of the certificates of the partner of `ik`.
QString zertifikatBedingung(const QString& ik)
{
    // The bare condition without WHERE, as OpenRecordSet takes it; statusArgumente puts the
    // keyword in front. SQLText turns the text into an SQL literal.
    return QStringLiteral("Kennung = ") + D::SQLText(ik);
}

/// The arguments of the status's RecordSetLesen of the partner's certificates, the newest first.
std::vector<Variant> statusArgumente(const QString& ik)
{
    // The empty first element makes the field numbers start at 1, so GültigAb is 1, Seriennummer 4
    // and PrivateKey 9. statusBerechnen reads by these numbers, so a field inserted in between
    // shifts them. The descending sort supplies the order SchlüsselStatus requires.
    return {Variant(SafeArray::of({Variant(),
                Variant(QStringLiteral("GültigAb")),
                Variant(QStringLiteral("GültigBis")),
                Variant(QStringLiteral("AufgehobenZum")),
                Variant(QStringLiteral("Seriennummer")),
                Variant(QStringLiteral("TrustCenter")),
                Variant(QStringLiteral("ZertifiziererZertifikat")),
                Variant(QStringLiteral("ZertifikatsRequest")),
                Variant(QStringLiteral("Zertifikat")),
                Variant(QStringLiteral("PrivateKey")),
                Variant(QStringLiteral("PublicKey"))})),
        Variant(QStringLiteral("WHERE ") + zertifikatBedingung(ik) + QStringLiteral(" ORDER BY GültigBis DESC"))};
}

void statusBerechnen(const QString& ik)
{
    // Cleared before the server is asked: if one of the calls throws, the field is empty rather
    // than showing the status of the partner displayed before.
    setText("txtSchlüsselStatus", QString());
    const ObjectRef o = zertifikatObjekt();
    platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(zertifikatBedingung(ik))});
    const Variant rs = platform::automation::callMethod(o, QStringLiteral("RecordSetLesen"), statusArgumente(ik));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    std::vector<zertifikat::StatusZeile> zeilenListe;
    if (rs.isArray()) {
        const SafeArray& a = rs.asArray();
        const bool zwei = a.dimensions() == 2;
        const int n = zwei ? a.upperBound(1) : a.upperBound();
        for (int r = 1; r <= n; ++r) {
            // The result may be one two-dimensional array or a list of row arrays. Both are read
            // through this one function; a row that is too short, or is no array, yields an empty
            // value.
            const auto feld = [&](int f) -> Variant {
                if (zwei)
                    return a.at(r, f);
                const Variant& z = a.at(r);
                return z.isArray() && z.asArray().upperBound() >= f ? z.asArray().at(f) : Variant();
            };
            zertifikat::StatusZeile s;
            s.gültigAb = zertifikat::DatumAusWert(feld(1)).value_or(QDate());
            s.gültigBis = zertifikat::DatumAusWert(feld(2)).value_or(QDate());
            s.aufgehobenZum = zertifikat::DatumAusWert(feld(3));
            s.seriennummer = alsText(feld(4));
            const Variant p = feld(9);
            // Null and Empty are excluded before the conversion to a number. What remains counts
            // as a private key when it is not 0: a stored 17 gives true, 0 gives false.
            s.privaterSchlüssel = !(p.isNull() || p.isEmpty()) && platform::automation::toDouble(p) != 0;
            zeilenListe.push_back(s);
        }
    }
    const zertifikat::Status s = zertifikat::SchlüsselStatus(zeilenListe, QDate::currentDate());
    setText("txtSchlüsselStatus", s.text);
    if (auto* t = c<platform::ui::TextBox>("txtSchlüsselStatus"))
        t->setBackColor(s.farbe);
}

// Selects the entry whose ItemData equals the number. Zero, a negative or an unknown number leaves
// entry 0, "<kein Trustcenter>", selected; an empty list gets index -1.
void trustCenterWählenNachNummer(qint32 nummer)
{
    auto* tc = c<platform::ui::ComboBox>("comTrustCenter");
    if (!tc)
        return;
    tc->setListIndex(tc->ListCount() > 0 ? 0 : -1);
    if (nummer <= 0)
        return;
    for (int i = 0; i < tc->ListCount(); ++i)
        if (tc->ItemData(i) == nummer) {
            tc->setListIndex(i);
            return;
        }
}

// Shared course of the scheduling buttons: with a partner selected it tells the dialog object the
// key, calls the named member and shows the confirmation, otherwise it shows the refusal. An error
// from the object leaves the function before any message appears.
bool planen(const char* member, const QString& bestätigung, const QString& verweigerung)
{
    QApplication::processEvents();
    auto* kennung = c<platform::ui::ComboBox>("comKennung");
    QString t;
    if (!kennung || kennung->ListIndex() < 0) {
        t = verweigerung;
    } else {
        // The key must be set before the member is called, since the call itself carries no
        // argument that names the partner.
        platform::automation::letProperty(D::DialogObjekt, QStringLiteral("IK"), Variant(PartnerSchlüssel()));
        platform::automation::callMethod(D::DialogObjekt, QString::fromUtf8(member));
        t = bestätigung;
    }
    Meldung(t);
    // The outcome is read from the text that was shown, so the two texts passed in have to differ.
    return t == bestätigung;
}

} // namespace

const Variant& Zertifikate()
{
    return z().zertifikate;
}

bool NurAnzeige()
{
    return z().nurAnzeige;
}

bool DateiAuswahlOffen()
{
    return z().dateiAuswahlOffen;
}

// Replaces the state with its defaults. This also ends a running request watch, forgets the file
// callback and clears the connection flag, so DialogStarten and SchlüsselDateiBestimmenSetzen have
// to run again for a new form.
void Zurücksetzen()
{
    z() = Zustand();
}

// The key is the part of the selected entry before the first semicolon, trimmed and in upper case:
// "ab123; Praxis" gives "AB123". An entry without a semicolon is taken whole; without a selection
// the result is empty.
QString PartnerSchlüssel()
{
    auto* kennung = c<platform::ui::ComboBox>("comKennung");
    if (!kennung || kennung->ListIndex() < 0)
        return {};
    const QString t = kennung->List(kennung->ListIndex());
    const qsizetype i = t.indexOf(QLatin1Char(';'));
    return (i >= 0 ? t.left(i) : t).trimmed().toUpper();
}

// Prepares the form for one of two modes. Display only hides the request controls and shrinks the
// frame; the full mode loads the trust centre list. Initialisieren, ZertifikatFüllen,
// ZertifikatAuslesen and Öffnen rely on the mode stored here, so this has to run before them.
void DialogStarten(QWidget* host, bool nurAnzeige)
{
    z().host = host;
    z().nurAnzeige = nurAnzeige;
    // The connections are made once, at the first start with a host, and not again until
    // Zurücksetzen clears the flag. The host is their context object, so Qt removes them when it
    // is destroyed.
    if (!z().verbunden && host) {
        z().verbunden = true;
        if (auto* tc = c<platform::ui::ComboBox>("comTrustCenter"))
            QObject::connect(tc, &platform::ui::ComboBox::Click, host, [] { SchlüsselParameterVorbelegen(); });
        if (auto* t = c<platform::ui::Timer>("timZert"))
            QObject::connect(t, &platform::ui::Timer::Tick, host, [] { ZertifikatsantragMailen(); });
    }
    const bool voll = !nurAnzeige;
    for (const char* n : {"comTrustCenter",
             "cmdTrustCenterAnzeigen",
             "txtVerschlüsselungAnsprechpartner",
             "txtSchlüssellänge",
             "txtSchlüsselGültigAb",
             "txtSchlüsselGültigBis",
             "chkOffenerZertifikatsrequest",
             "cmdSchlüsselBeantragen",
             "cmdSchlüsselAbholen",
             "cmdCoCoNetÜbernehmen"})
        sichtbar(qobject_cast<QWidget*>(platform::ui::findControl(host, QString::fromUtf8(n))), voll);
    // Covers labels 1 to 8, including label 7, which display only shows again further down. The
    // order matters: run later, this loop would hide it once more.
    for (int i = 1; i <= 8; ++i)
        sichtbar(c<platform::ui::Label>("lblZertifikat", i), voll);
    sichtbar(c<platform::ui::Frame>("ZertifikatFrame", 1), voll);
    if (auto* f = c<platform::ui::Frame>("ZertifikatFrame", 0))
        platform::ui::setHeight(f, nurAnzeige ? 1740 : 3900);
    if (nurAnzeige) {
        if (auto* l = c<platform::ui::Label>("lblZertifikat", 12)) {
            l->setCaption(QString());
            l->setVisible(false);
        }
        if (auto* l = c<platform::ui::Label>("lblZertifikat", 7)) {
            l->setVisible(true);
            platform::ui::setTop(l, 750);
        }
        if (auto* b = c<platform::ui::CommandButton>("cmdSchlüsselAusDateiEinlesen"))
            platform::ui::setTop(b, 1225);
    } else {
        auto* tc = c<platform::ui::ComboBox>("comTrustCenter");
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("TrustCenter"));
        platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), trustCenterListeArgumente());
        const Variant liste = platform::automation::callMethod(o, QStringLiteral("Liste"));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        if (tc) {
            tc->Clear();
            tc->AddItem(QStringLiteral("<kein Trustcenter>"));
            // Number 0 stands for "no trust centre". ZertifikatAuslesen stores this ItemData, and
            // trustCenterWählenNachNummer maps 0 back to this entry.
            tc->setItemData(0, 0);
            for (const auto& [nummer, eintrag] : partnerform::ListenZeilen(liste)) {
                tc->AddItem(eintrag);
                tc->setItemData(tc->NewIndex(), nummer);
            }
            tc->setListIndex(0);
        }
        aktionen(false, false, false);
    }
    z().dateiAuswahlOffen = false;
}

// Asks in advance the questions DialogStarten and formatVorgeben will put, in DialogStarten's
// order: create the object, open, list, close. Display only loads no trust centres and therefore
// asks nothing. A change to the calls there has to be repeated here.
void DialogStartenVorabFragen(const ObjectRef& sitzung, bool nurAnzeige, int runden, bool listeSchließen)
{
    using platform::automation::answersahead::ask;
    if (!sitzung || nurAnzeige)
        return;
    const Variant o = ask(
        sitzung, QStringLiteral("CreateObject"), D::SitzungsObjektArgumente(QStringLiteral("TrustCenter"), false));
    const ObjectRef liste = o.isObject() ? o.asObject() : ObjectRef();
    // When the list is to be closed as well, the three calls are asked one by one; otherwise
    // opening and listing go out as one linked pair.
    if (liste && listeSchließen) {
        ask(liste, QStringLiteral("OpenRecordSet"), platform::automation::Args(trustCenterListeArgumente()));
        ask(liste, QStringLiteral("Liste"), {});
        ask(liste, QStringLiteral("CloseRecordSet"), {});
    } else if (liste)
        platform::automation::answersahead::askThen(liste,
            QStringLiteral("OpenRecordSet"),
            platform::automation::Args(trustCenterListeArgumente()),
            QStringLiteral("Liste"),
            {});
    // One round covers the three switch dates that a single formatVorgeben reads, so 2 rounds make
    // 6 questions.
    for (int r = 0; r < runden; ++r)
        for (const char* eintrag : {"1", "2", "3"})
            ask(sitzung,
                QStringLiteral("EinstellungLesen"),
                platform::automation::Args(wechselDatumArgumente(eintrag)));
}

// Asks ahead what statusBerechnen needs, using the same condition and field list. The two objects
// follow the order in which ZertifikatFüllen and then statusBerechnen create theirs.
void StatusVorabFragen(const ObjectRef& sitzung, const QString& ik)
{
    namespace A = platform::automation::answersahead;
    if (!sitzung)
        return;
    const auto objekt = [&sitzung] {
        const Variant o = A::ask(
            sitzung, QStringLiteral("CreateObject"), D::SitzungsObjektArgumente(QStringLiteral("Zertifikat"), false));
        return o.isObject() ? o.asObject() : ObjectRef();
    };
    // The first is the one ZertifikatFüllen creates for the display-only check.
    objekt();
    if (const ObjectRef o = objekt())
        A::askThen(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(zertifikatBedingung(ik))},
            QStringLiteral("RecordSetLesen"),
            platform::automation::Args(statusArgumente(ik)));
}

// Connects the buttons found on the host passed in and skips those the form lacks. It uses no
// stored state, so it can run before DialogStarten. A second call for the same host would add a
// second connection, and each click would then run its action twice.
void KnöpfeVerbinden(QWidget* host)
{
    const std::pair<const char*, void (*)()> knöpfe[] = {{"cmdZertifikat", ZertifikatAnzeigen},
        {"cmdSchlüsselBeantragen", SchlüsselBeantragen},
        {"cmdSchlüsselAbholen", SchlüsselAbholen},
        {"cmdSchlüsselAusDateiEinlesen", SchlüsselDateiWählen},
        {"cmdCoCoNetÜbernehmen", CoCoNetSchlüsselÜbernehmen}};
    for (const auto& [name, aktion] : knöpfe)
        if (auto* b
            = qobject_cast<platform::ui::CommandButton*>(platform::ui::findControl(host, QString::fromUtf8(name))))
            QObject::connect(b, &platform::ui::CommandButton::Click, host, aktion);
}

void SchlüsselDateiBestimmenSetzen(std::function<void()> bestimmen)
{
    z().dateiBestimmen = std::move(bestimmen);
}

// Brings the tab to the state of a partner without certificates: no table, empty status and, in
// full mode, a request proposal starting today.
void Initialisieren()
{
    z().zertifikate = Variant::null();
    aktiv(c<platform::ui::CommandButton>("cmdZertifikat"), false);
    setText("txtZertifikat", QStringLiteral("Es ist kein Zertifikat vorhanden!"));
    if (!z().nurAnzeige) {
        if (auto* tc = c<platform::ui::ComboBox>("comTrustCenter"); tc && tc->ListCount() > 0)
            tc->setListIndex(0);
        setText("txtVerschlüsselungAnsprechpartner", QString());
        const QDate heute = QDate::currentDate();
        formatVorgeben(heute);
        setText("txtSchlüsselGültigAb", antragsDatum(heute));
        // The proposal runs two years: for 15.05.2025 it ends on 15.05.2027, for 29.02.2024 on
        // 28.02.2026.
        setText("txtSchlüsselGültigBis", antragsDatum(zertifikat::GültigBisVorgabe(heute)));
        if (auto* chk = c<platform::ui::CheckBox>("chkOffenerZertifikatsrequest"))
            chk->setValue(0);
        aktionen(false, false, false);
    }
    setText("txtSchlüsselStatus", QString());
    if (auto* l = c<platform::ui::Label>("lblZertifikat", 12))
        l->setCaption(QString());
}

// Shows a partner's certificates and stored encryption part. The table settles the count and
// status; the part then fills the request fields, the key light and the open-request mark; the
// buttons come last because their conditions read those fields back. Display only needs just the
// light and returns early.
void ZertifikatFüllen(const Variant& liste, const Variant& teil)
{
    const int n = zeilen(liste);
    if (n < 1) {
        setText("txtZertifikat", QStringLiteral("Es ist kein Zertifikat vorhanden!"));
        z().zertifikate = Variant::null();
        aktiv(c<platform::ui::CommandButton>("cmdZertifikat"), false);
    } else {
        setText("txtZertifikat",
            n == 1 ? QStringLiteral("Es ist ein Zertifikat vorhanden!")
                   : QStringLiteral("Es sind ") + QString::number(n) + QStringLiteral(" Zertifikate vorhanden!"));
        z().zertifikate = liste;
        aktiv(c<platform::ui::CommandButton>("cmdZertifikat"), true);
    }
    const QString ik = text("txtKennung").trimmed();
    const QString jetzt = D::SQLDatum(QDateTime::currentDateTime());
    const ObjectRef o = zertifikatObjekt();
    if (z().nurAnzeige) {
        const bool gültig
            = gibtEs(o, QStringLiteral("Kennung = ") + D::SQLText(ik) + QStringLiteral(" AND GültigBis > ") + jetzt);
        licht(gültig ? Grün : Rot,
            gültig ? QStringLiteral("Es liegt ein gültiger öffentlicher Schlüssel vor")
                   : QStringLiteral("Es liegt kein gültiger öffentlicher Schlüssel vor"));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        return;
    }
    statusBerechnen(ik);
    // Without an array there is no part to show: the request fields and buttons keep their state,
    // while count and status are already up to date.
    if (!teil.isArray())
        return;
    const QDate heute = QDate::currentDate();
    auto* chk = c<platform::ui::CheckBox>("chkOffenerZertifikatsrequest");
    const SafeArray& t = teil.asArray();
    // An array without a row 1 means the partner has no stored part yet, which leads to the same
    // proposal as in Initialisieren.
    const bool abwesend = t.dimensions() < 1 || t.upperBound(1) < 1;
    if (abwesend) {
        trustCenterWählenNachNummer(0);
        setText("txtVerschlüsselungAnsprechpartner", QString());
        // A part never stored gets the formats of today's date rule, not a fixed 768 bits.
        formatVorgeben(heute);
        setText("txtSchlüsselGültigAb", antragsDatum(heute));
        setText("txtSchlüsselGültigBis", antragsDatum(zertifikat::GültigBisVorgabe(heute)));
        if (chk)
            chk->setValue(0);
    } else {
        // Reads a column of the single data row; a missing column gives an empty value. The
        // numbers match those ZertifikatAuslesen writes: 2 trust centre, 3 contact, 5 and 6
        // validity.
        const auto e = [&](int spalte) {
            return t.dimensions() == 2 && t.upperBound(2) >= spalte ? t.at(1, spalte) : Variant();
        };
        const Variant tcNr = e(2);
        trustCenterWählenNachNummer(tcNr.isNumeric() ? platform::automation::toLong(tcNr) : 0);
        setText("txtVerschlüsselungAnsprechpartner", alsText(e(3)));
        // Length and format follow today's switch dates and not the length stored in column 4, so
        // a part saved with 2048 bits shows 4096 once the newest switch date has passed.
        formatVorgeben(heute);
        const auto ab = zertifikat::DatumAusWert(e(5));
        const auto bis = zertifikat::DatumAusWert(e(6));
        // Dates in the past, or missing ones, are raised to today. If today is 10.03. and the part
        // holds 01.02. to 01.03., both fields show 10.03.; the end is then not after the start,
        // and the request button stays disabled until the user enters a later end.
        setText("txtSchlüsselGültigAb", zertifikat::DatumFormatiert(!ab || *ab < heute ? heute : *ab));
        setText("txtSchlüsselGültigBis", zertifikat::DatumFormatiert(!bis || *bis < heute ? heute : *bis));
        // The key light.
        const QString basis = QStringLiteral("Kennung = ") + D::SQLText(ik) + QStringLiteral(" AND PrivateKey <> ")
            + D::SQLZahl(0) + QStringLiteral(" AND GültigBis > ") + jetzt;
        // Tells whether the open record set stands on a row. The trust centre lookup below reads a
        // field from that row, so the flag has to follow each reopening.
        bool zeile = gibtEs(o, basis);
        if (!zeile) {
            licht(Rot, QStringLiteral("Es liegt kein gültiger privater Schlüssel vor"));
        } else {
            // The wide condition has answered its question; the set is closed before the same
            // object is opened again with the narrower one that also demands a certifier's
            // certificate.
            platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
            if (gibtEs(o, basis + QStringLiteral(" AND ZertifiziererZertifikat <> 0"))) {
                licht(Grün, QStringLiteral("Es liegt ein gültiger privater Schlüssel vor"));
            } else {
                zeile = gibtEs(o, basis + QStringLiteral(" AND ZertifiziererZertifikat = 0"));
                licht(Gelb,
                    zeile ? QStringLiteral("Es liegt ein unvollständiger Schlüssel ohne ZertifiziererZertifikat vor")
                          : QStringLiteral("Es liegt kein vollständiger gültiger Schlüssel vor"));
            }
        }
        auto* tc = c<platform::ui::ComboBox>("comTrustCenter");
        // Only when the stored part named no trust centre is it taken from the key just found.
        if (zeile && tc && tc->ListIndex() <= 0) {
            const QString nr = alsText(
                platform::automation::getProperty(o, QStringLiteral("Feld"), {Variant(QStringLiteral("Trustcenter"))}));
            if (!nr.isEmpty()) {
                // List entries begin with a nine-digit code, while the field may come without
                // leading zeros: "12" becomes "000000012" and then matches the first nine
                // characters.
                const QString kennung = nr.rightJustified(9, QLatin1Char('0'));
                for (int i = 0; i < tc->ListCount(); ++i)
                    if (tc->List(i).left(9) == kennung) {
                        tc->setListIndex(i);
                        break;
                    }
            }
        }
        // An empty contact is filled from column 5 of the first certificate row; a contact from
        // the stored part takes precedence.
        if (text("txtVerschlüsselungAnsprechpartner").isEmpty() && n >= 1)
            setText("txtVerschlüsselungAnsprechpartner", alsText(element(liste, 1, 5)));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        // A request counts as open when a certificate request is stored but the certificate is
        // still 0 or null. The preceding close frees the object for this new question.
        const bool offen = gibtEs(o,
            QStringLiteral("Kennung = ") + D::SQLText(ik)
                + QStringLiteral(" AND ZertifikatsRequest <> 0 AND (Zertifikat = 0 OR Zertifikat IS ") + D::SQLNull()
                + QLatin1Char(')'));
        if (chk)
            chk->setValue(offen ? 1 : 0);
        if (n >= 1)
            if (auto* l = c<platform::ui::Label>("lblZertifikat", 12))
                l->setCaption(QLatin1Char('(') + alsText(element(liste, 1, 5)) + QLatin1Char(')'));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    }
    namespace M = framework::dialog::kalVORITesVorgabe;
    // While a record is being edited, no key action may start, so all four buttons go off. Mode 0
    // and pure display continue to the conditions below.
    if (M::Bearbeitungsmodus != 0 && M::Bearbeitungsmodus != M::Anzeigen) {
        aktionen(false, false, false);
        return;
    }
    // beantragenMöglich is already false for an open request, so at most one of the two buttons is
    // switched on here: requesting in this branch, fetching in the next.
    if (beantragenMöglich()) {
        aktiv(c<platform::ui::CommandButton>("cmdSchlüsselBeantragen"), bisNachAb());
        aktiv(c<platform::ui::CommandButton>("cmdSchlüsselAbholen"), false);
    } else if (offenerAntrag()) {
        if (auto* b = c<platform::ui::CommandButton>("cmdSchlüsselAbholen")) {
            b->setEnabled(true);
            b->setVisible(true);
        }
    } else {
        aktiv(c<platform::ui::CommandButton>("cmdSchlüsselBeantragen"), false);
        aktiv(c<platform::ui::CommandButton>("cmdSchlüsselAbholen"), false);
    }
    aktiv(c<platform::ui::CommandButton>("cmdCoCoNetÜbernehmen"), true);
    aktiv(c<platform::ui::CommandButton>("cmdSchlüsselAusDateiEinlesen"), true);
}

// Builds the encryption part for storing from the form. An existing part is taken as the base, so
// columns 0, 1 and 7 keep their stored values; a new one gets defaults there. Display only returns
// an empty value, since the request fields are hidden in that mode.
Variant ZertifikatAuslesen(const Variant& objekt)
{
    if (z().nurAnzeige)
        return Variant();
    const ObjectRef o = objekt.isObject() ? platform::automation::objectOf(objekt) : D::DialogObjekt;
    Variant basis;
    try {
        if (o)
            basis = platform::automation::getProperty(
                o, QStringLiteral("Feld"), {Variant(QStringLiteral("Verschlüsselung"))});
    } catch (const platform::automation::AutomationError& fehler) {
        // A record not stored yet has no part: a new one is built.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verschlüsselung des Datensatzes lesen"));
    }
    auto* tc = c<platform::ui::ComboBox>("comTrustCenter");
    const qint32 tcNr = tc && tc->ListIndex() >= 0 ? tc->ItemData(tc->ListIndex()) : 0;
    SafeArray t;
    // Column 8 is written below, so a narrower array cannot serve as the base and is replaced by a
    // new one.
    const bool vorhanden = basis.isArray() && basis.asArray().dimensions() == 2 && basis.asArray().upperBound(1) >= 1
        && basis.asArray().upperBound(2) >= 8;
    if (vorhanden) {
        t = basis.asArray();
        t(1, 3) = Variant(text("txtVerschlüsselungAnsprechpartner").trimmed());
    } else {
        // Rows 0 to 1 and columns 0 to 8. The data goes into row 1, where ZertifikatFüllen looks
        // for it; row 0 stays empty.
        t = SafeArray(0, 1, 0, 8);
        t(1, 0) = Variant(0);
        t(1, 1) = Variant(text("txtKennung").trimmed().toUpper());
        t(1, 3) = Variant(text("txtVerschlüsselungAnsprechpartner"));
        t(1, 7) = Variant(false);
    }
    t(1, 2) = Variant(tcNr);
    t(1, 4) = K::ZahlAusText(text("txtSchlüssellänge"));
    t(1, 5) = K::DatumAusWert(Variant(text("txtSchlüsselGültigAb")));
    t(1, 6) = K::DatumAusWert(Variant(text("txtSchlüsselGültigBis")));
    t(1, 8) = Variant(text("txtName"));
    return t;
}

// Switches the tab to editing: the input fields open, except in display only, and the key actions
// close until Schließen decides on them again.
void Öffnen()
{
    aktiv(c<platform::ui::CommandButton>("cmdZertifikat"), zeilen(z().zertifikate) >= 1);
    felderAktiv(!z().nurAnzeige);
    // Disabled here and in Schließen too, because the mark is derived from the stored certificates
    // by ZertifikatFüllen and is not an input.
    aktiv(c<platform::ui::CheckBox>("chkOffenerZertifikatsrequest"), false);
    aktionen(false, false, false);
    aktiv(c<platform::ui::CommandButton>("cmdSchlüsselParameter", 0), true);
}

void Schließen(const Variant& flag)
{
    aktiv(c<platform::ui::CommandButton>("cmdZertifikat"), zeilen(z().zertifikate) >= 1);
    felderAktiv(false);
    aktiv(c<platform::ui::CheckBox>("chkOffenerZertifikatsrequest"), false);
    namespace M = framework::dialog::kalVORITesVorgabe;
    // Any argument counts, even a false one; only its absence leaves the decision to the editing
    // mode.
    const bool gesetzt = !flag.isMissing();
    if (gesetzt || M::Bearbeitungsmodus == M::Anzeigen || M::Bearbeitungsmodus == 0) {
        if (beantragenMöglich()) {
            aktiv(c<platform::ui::CommandButton>("cmdSchlüsselBeantragen"), bisNachAb());
            aktiv(c<platform::ui::CommandButton>("cmdSchlüsselAbholen"), false);
        } else {
            const bool offen = offenerAntrag();
            aktiv(c<platform::ui::CommandButton>("cmdSchlüsselBeantragen"), offen);
            aktiv(c<platform::ui::CommandButton>("cmdSchlüsselAbholen"), offen);
        }
        auto* kennung = c<platform::ui::ComboBox>("comKennung");
        // Both imports need a partner to assign the key to, which is why the selection alone
        // decides about these buttons.
        const bool gewählt = kennung && kennung->ListIndex() >= 0;
        aktiv(c<platform::ui::CommandButton>("cmdCoCoNetÜbernehmen"), gewählt);
        aktiv(c<platform::ui::CommandButton>("cmdSchlüsselAusDateiEinlesen"), gewählt);
    } else {
        aktionen(false, false, false);
    }
    aktiv(c<platform::ui::CommandButton>("cmdSchlüsselParameter", 0), false);
    sichtbar(c<platform::ui::Frame>("frmSchlüsselparameter"), false);
}

// The typed start of validity is the reference date, so a request starting after a switch date
// gets the newer format already today. An unreadable start falls back to the current date.
void SchlüsselParameterVorbelegen()
{
    const auto ab = zertifikat::DatumAusWert(Variant(text("txtSchlüsselGültigAb")));
    formatVorgeben(ab.value_or(QDate::currentDate()));
}

void ZertifikatAnzeigen()
{
    frmZertifikat::Zeigen(z().host, z().zertifikate);
}

// Replaces umlauts, sharp s and a few signs by plain letters or blanks: "Müller & Söhne" becomes
// "Mueller u Soehne". Other characters pass unchanged. The replacements contain no character the
// table looks for, so the order of its rows does not affect the result.
QString Transliterieren(const QString& t)
{
    static const std::pair<QChar, const char*> tabelle[] = {{QChar(0xDF), "ss"},
        {QChar(0xD6), "Oe"},
        {QChar(0xF6), "oe"},
        {QChar(0xE4), "ae"},
        {QChar(0xC4), "Ae"},
        {QChar(0xFC), "ue"},
        {QChar(0xDC), "Ue"},
        {QLatin1Char('&'), "u"},
        {QLatin1Char('\''), " "},
        {QLatin1Char('"'), " "}};
    QString s = t;
    for (const auto& [zeichen, ersatz] : tabelle) {
        QString neu;
        for (const QChar ch : s)
            neu += ch == zeichen ? QString::fromLatin1(ersatz) : QString(ch);
        s = neu;
    }
    return s;
}

// Ticks the trust centre box that matches the selected entry's text and opens the parameter frame.
// With no selection or an unknown name the boxes keep their state.
void ParameterAnzeigen()
{
    auto* tc = c<platform::ui::ComboBox>("comTrustCenter");
    if (tc && tc->ListIndex() > 0) {
        const QString t = tc->List(tc->ListIndex());
        int box = -1;
        if (t.contains(QLatin1String("ITSG")))
            box = 0;
        else if (t.contains(QLatin1String("DKTIG")))
            box = 1;
        else if (t.contains(QLatin1String("DRV")) || t.contains(QLatin1String("BFA")))
            box = 2;
        if (box >= 0)
            for (int i = 0; i < 3; ++i)
                if (auto* chk = c<platform::ui::CheckBox>("chkTrustcenter", i))
                    chk->setValue(i == box ? 1 : 0);
    }
    // The form's own fields are rewritten, so the transliterated texts remain after the frame is
    // hidden again.
    for (const char* n : {"txtStraße", "txtOrt", "txtName", "txtVerschlüsselungAnsprechpartner"})
        if (auto* t = c<platform::ui::TextBox>(n))
            t->setText(Transliterieren(t->Text()));
    sichtbar(c<platform::ui::Frame>("frmSchlüsselparameter"), true);
}

void ParameterVerbergen()
{
    sichtbar(c<platform::ui::Frame>("frmSchlüsselparameter"), false);
}

namespace
{

bool angehakt(const char* name, int i)
{
    auto* chk = c<platform::ui::CheckBox>(name, i);
    return chk && chk->Value() == 1;
}

bool option(int i)
{
    auto* o = c<platform::ui::OptionButton>("optSchlüsselParameter", i);
    return o && o->isChecked();
}

} // namespace

// Carries the choices of the parameter frame into the request fields: first the validity, then the
// trust centre, then a missing contact. Hiding the frame comes last.
void ParameterÜbernehmen()
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    if (angehakt("chkParameter", 0) || angehakt("chkParameter", 1)) {
        // The term is counted in days, not calendar years: from 01.03.2025, 365 days lead to
        // 01.03.2026 and 730 to 01.03.2027. If both boxes are ticked, the first one wins.
        const QDate bis = jetzt.date().addDays(angehakt("chkParameter", 0) ? 365 : 730);
        setText("txtSchlüsselGültigBis", zertifikat::DatumFormatiert(bis));
        // For the PEM option the end is capped at 30.06.2010; an earlier end stays as calculated.
        if (option(1) && bis > QDate(2010, 6, 30))
            setText("txtSchlüsselGültigBis", QDate(2010, 6, 30).toString(QStringLiteral("dd.MM.yyyy")));
    } else if (angehakt("chkParameter", 2)) {
        setText("txtSchlüsselGültigBis", zertifikat::DatumFormatiert(jetzt.date().addDays(1095)));
        // Maps the option to the entry of its switch date, the same pairing as in FormatVorgabe:
        // option 2 to "3", 0 to "2", 1 to "1".
        const char* eintrag = option(2) ? "3" : option(0) ? "2" : option(1) ? "1" : nullptr;
        if (eintrag) {
            const auto wechsel = wechselDatum(eintrag);
            const auto ab = zertifikat::DatumAusWert(Variant(text("txtSchlüsselGültigAb")));
            // The start moves forward to the switch date but not back: a start of 01.03. with a
            // switch on 01.06. becomes 01.06., while a switch on 01.01. leaves it alone. An
            // unreadable start is replaced as well.
            if (wechsel && (!ab || *wechsel >= *ab))
                setText("txtSchlüsselGültigAb", wechsel->toString(QStringLiteral("dd.MM.yyyy")));
        }
    }
    // The row is the index of the ticked box; the second column applies to the PEM option, the
    // first to the others.
    static const char* const kennungen[3][2]
        = {{"000000012", "000000002"}, {"000000013", "000000003"}, {"000000005", "000000005"}};
    for (int i = 0; i < 3; ++i) {
        if (!angehakt("chkTrustcenter", i))
            continue;
        if (auto* tc = c<platform::ui::ComboBox>("comTrustCenter")) {
            const QString k = QString::fromLatin1(kennungen[i][option(1) ? 1 : 0]);
            int gefunden = -1;
            // The search runs to the end of the list, so with several entries of the same code the
            // last one is selected.
            for (int j = 0; j < tc->ListCount(); ++j)
                if (tc->List(j).left(9) == k)
                    gefunden = j;
            if (gefunden >= 0) {
                tc->setListIndex(gefunden);
            } else {
                // A code missing from the list is inserted after the current selection. It keeps
                // the nine digits in front because the request watch and the lookups compare just
                // those.
                tc->AddItem(k + QStringLiteral("; <nicht im Schlüsselverzeichnis enthalten>"), tc->ListIndex() + 1);
                tc->setListIndex(tc->NewIndex());
            }
        }
        break;
    }
    if (text("txtVerschlüsselungAnsprechpartner").isEmpty()) {
        if (auto* l = c<platform::ui::Label>("lblZertifikat", 12)) {
            const QString t = l->Caption();
            // More than two characters means there is something between the brackets: "(Meier)"
            // gives "Meier", while "()" is skipped. The fixed label text is no contact either.
            if (t.size() > 2 && t != QStringLiteral("tatsächlicher Ansprechpartner"))
                setText("txtVerschlüsselungAnsprechpartner", t.mid(1, t.size() - 2));
        }
    }
    ParameterVerbergen();
}

// Makes the three boxes behave like options: the chosen one is ticked and the others cleared. An
// index outside 0 to 2 clears all three.
void LaufzeitWählen(int index)
{
    for (int i = 0; i < 3; ++i)
        if (auto* chk = c<platform::ui::CheckBox>("chkParameter", i))
            chk->setValue(i == index ? 1 : 0);
}

void TrustcenterWählen(int index)
{
    for (int i = 0; i < 3; ++i)
        if (auto* chk = c<platform::ui::CheckBox>("chkTrustcenter", i))
            chk->setValue(i == index ? 1 : 0);
}

// Acts only on a ticked box, so unticking one does not ask the server for its security type.
void TrustcenterÜbernehmen(int index)
{
    static const char* const kennungen[] = {"000000012", "000000013", "000000005"};
    if (index < 0 || index > 2 || !angehakt("chkTrustcenter", index))
        return;
    SicherheitsTypText(QString::fromLatin1(kennungen[index]));
}

// Labels option 0 with the security type stored for the trust centre. For a default type the
// switch date of entry 1 decides between the two PKCS#7 variants; an unknown type is shown as
// stored.
void SicherheitsTypText(const QString& kennung)
{
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("TrustCenter"));
    const QString typ = alsText(platform::automation::callMethod(o,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("SecurityTyp")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))}));
    auto* opt = c<platform::ui::OptionButton>("optSchlüsselParameter", 0);
    if (!opt)
        return;
    opt->setCaption(QStringLiteral("PKCS#7"));
    const QString t = typ.toUpper();
    QString caption;
    if (t == QLatin1String("DEFAULT") || t == QLatin1String("KALVORI")) {
        const QString w = alsText(D::EinstellungHolen(QStringLiteral("DATUM_SECURITYTYP"), Variant(1), Variant(0)));
        const QDateTime jetzt = QDateTime::currentDateTime();
        // Without a setting 01.01.2013 is the limit. The comparison is strict, so the day itself
        // still gives SHA1 and the following day SHA256. The same holds for a date from the
        // setting; a value that is no date gives SHA1.
        if (w.isEmpty())
            caption = jetzt.date() > QDate(2013, 1, 1) ? QStringLiteral("SECON2.0 (SHA256)")
                                                       : QStringLiteral("PKCS#7 (SHA1)");
        else {
            const auto d = zertifikat::DatumAusWert(Variant(w));
            caption = d && jetzt.date() > *d ? QStringLiteral("SECON2.0 (SHA256)") : QStringLiteral("PKCS#7 (SHA1)");
        }
    } else if (t == QLatin1String("SECON2.0")) {
        caption = QStringLiteral("SECON2.0 (SHA256)");
    } else if (t == QLatin1String("PKCS#7")) {
        caption = QStringLiteral("PKCS#7 (SHA1)");
    } else {
        caption = typ;
    }
    opt->setCaption(caption);
}

// Removes the partner's earlier request file, schedules the new request and then arms the watch,
// whose timer calls ZertifikatsantragMailen until the request has been written.
void SchlüsselBeantragen()
{
    QApplication::processEvents();
    auto* kennung = c<platform::ui::ComboBox>("comKennung");
    if (kennung && kennung->ListIndex() >= 0) {
        const QString vor = kennung->List(kennung->ListIndex()).section(QStringLiteral("; "), 0, 0);
        if (!vor.isEmpty()) {
            const ObjectRef dateien = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
            // The file name uses the first eight characters of the code: "123456789; Praxis" leads
            // to "12345678.crq". A leftover file of that name could otherwise be taken by the
            // watch for the new request.
            const QString alt = vor.left(8) + QStringLiteral(".crq");
            try {
                const Variant namen
                    = platform::automation::callMethod(dateien, QStringLiteral("DIRDateienverzeichnis"));
                if (namen.isArray())
                    for (qint32 i = namen.asArray().lowerBound(); i <= namen.asArray().upperBound(); ++i)
                        if (alsText(namen.asArray().at(i)) == alt)
                            platform::automation::callMethod(
                                dateien, QStringLiteral("DateienVerzeichnisLöschen"), {Variant(alt)});
            } catch (const platform::automation::AutomationError& fehler) {
                // The stand-in keeps no partner file directory: nothing stale to remove.
                framework::dialog::UnerwartetenFehlerMelden(
                    fehler, QStringLiteral("Alten Zertifikatsantrag entfernen"));
            }
        }
    }
    const bool geplant = planen("SchlüsselBeantragen",
        QStringLiteral("Die Generierung eines Schlüssels und die Beantragung eines Zertifikates ist eingeplant.\r\n"
                       "Das für die Beantragung notwendige Formular können Sie nach der erfolgreichen "
                       "Schlüsselgenerierung\r\n über die Zertifikatsanzeige ausdrucken."),
        QStringLiteral(
            "Die Generierung eines Schlüssels und die Beantragung eines Zertifikates ist zur Zeit nicht zulässig!"));
    // The watch starts only after a scheduled request and stays with that partner, whichever
    // partner the user selects meanwhile.
    if (!geplant)
        return;
    auto* tc = c<platform::ui::ComboBox>("comTrustCenter");
    z().wache = true;
    // planen returns true only with a selected partner, so kennung is not null at this point.
    z().wacheEintrag = kennung->List(kennung->ListIndex());
    z().wacheTrustCenter = tc && tc->ListIndex() >= 0 ? tc->List(tc->ListIndex()).left(9) : QString();
    z().wacheKontakt = text("txtVerschlüsselungAnsprechpartner");
    if (auto* t = c<platform::ui::Timer>("timZert"))
        t->setEnabled(true);
}

void SchlüsselAbholen()
{
    planen("SchlüsselAbholen",
        QStringLiteral("Das Abholen eines beantragten Zertifikats wurde eingeplant."),
        QStringLiteral("Das Abholen eines beantragten Zertifikats ist zur Zeit nicht zulässig!"));
}

void CoCoNetSchlüsselÜbernehmen()
{
    planen("CoCoNetSchlüsselÜbernehmen",
        QStringLiteral("Das Übernehmen eines Zertifikates aus dem KKS-KH der Firma CoCoNet GmbH wurde eingeplant."),
        QStringLiteral(
            "Das Übernehmen eines Zertifikates aus dem KKS-KH der Firma CoCoNet GmbH ist zur Zeit nicht zulässig!"));
}

void SchlüsselDateiWählen()
{
    auto* kennung = c<platform::ui::ComboBox>("comKennung");
    if (!kennung || kennung->ListIndex() < 0) {
        z().dateiAuswahlOffen = false;
        Meldung(QStringLiteral("Das Übernehmen eines Zertifikates aus einer Datei ist zur Zeit nicht zulässig!"));
        return;
    }
    // Set before the callback runs, so that a callback leading straight to
    // SchlüsselAusDateiEinlesen finds the choice open.
    z().dateiAuswahlOffen = true;
    if (z().dateiBestimmen)
        z().dateiBestimmen();
}

// Reads the chosen file and schedules its import for the selected partner. It needs
// SchlüsselDateiWählen first; without an open choice it does nothing.
void SchlüsselAusDateiEinlesen()
{
    if (!z().dateiAuswahlOffen)
        return;
    // Taken back before any check, so a cancelled or failed import needs a new choice too.
    z().dateiAuswahlOffen = false;
    const QString name = text("txtZertifikatSchlüsselAusDateiEinlesen");
    const QString pfad = platform::os::nativePath(name.trimmed());
    if (name.isEmpty() || !QFileInfo(pfad).isFile()) {
        Meldung(QStringLiteral("Das Übernehmen eines Zertifikates aus einer Datei wurde abgebrochen!"));
        return;
    }
    const QByteArray roh = QFileInfo(pfad).size() == 0 ? QByteArray() : Directory::BytesLesen(name);
    // Latin-1 maps each byte to the character of the same value, so a binary file passes through
    // the text argument unchanged, zero bytes included.
    const QString bytes = QString::fromLatin1(roh);
    if (bytes.isEmpty()) {
        Meldung(QStringLiteral("Dateiinhalt ist leer!"));
        return;
    }
    const auto einlesen = [&](const QString& eigenschaft) {
        platform::automation::letProperty(D::DialogObjekt, eigenschaft, Variant(PartnerSchlüssel()));
        platform::automation::callMethod(
            D::DialogObjekt, QStringLiteral("ZertifikatSchlüsselAusDateiEinlesen"), {Variant(bytes)});
        Meldung(QStringLiteral("Das Übernehmen eines Zertifikates aus der Datei ") + name
            + QStringLiteral(" wurde eingeplant."));
    };
    // The partner key is first set through the property IK. If that attempt fails, the error is
    // logged and the import repeated through Kennung, or through IK again for a RechenZentrum
    // object. The message comes only after a successful call; an error in the second attempt
    // reaches the caller.
    try {
        einlesen(QStringLiteral("IK"));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Zertifikat über die IK einlesen"));
        const bool rz = D::DialogObjekt
            && D::DialogObjekt->typeName().compare(QLatin1String("RechenZentrum"), Qt::CaseInsensitive) == 0;
        einlesen(rz ? QStringLiteral("IK") : QStringLiteral("Kennung"));
    }
}

bool AntragsWacheAktiv()
{
    return z().wache;
}

// Returns the request folder below the user's application data, or below the home directory when
// Qt reports no such place. The folder is created if needed, and each call limits access to its
// owner.
QString AntragsOrdner()
{
    QString basis = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (basis.isEmpty())
        basis = QDir::homePath() + QStringLiteral("/.tessaro");
    const QString ordner = basis + QStringLiteral("/Zertifikatsantraege");
    QDir().mkpath(ordner);
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ordner;
}

// The name under which the request is looked for and stored: eight characters of the partner code,
// with .p10 for three trust centres and .crq for the rest. "123456789; Praxis" with "000000012"
// gives "12345678.p10".
QString AntragsDateiName(const QString& kennungEintrag, const QString& trustCenter)
{
    const QString tc = trustCenter.left(9);
    const bool p10
        = tc == QLatin1String("000000011") || tc == QLatin1String("000000012") || tc == QLatin1String("000000013");
    return kennungEintrag.section(QStringLiteral("; "), 0, 0).left(8)
        + (p10 ? QStringLiteral(".p10") : QStringLiteral(".crq"));
}

namespace
{

// Decides whether the text read is a finished request. The two trust centre names may stand
// anywhere in it; the message header is exactly 40 characters long and has to be at the very
// beginning.
bool antragFertig(const QString& t)
{
    return t.contains(QLatin1String("ITSG TrustCenter fuer sonstige Leistungserbringer"))
        || t.contains(QLatin1String("@DKTIG TrustCenter fuer Krankenhaeuser und Leistungserbringer PKC"))
        || t.left(40).startsWith(QLatin1String("-----BEGIN PRIVACY-ENHANCED MESSAGE-----"));
}

/// A mail file for the desktop's mail program, not sent: recipient, subject, text and the
/// request as attachment.
bool mailDateiSchreiben(const QString& pfad,
    const QString& an,
    const QString& betreff,
    const QString& text,
    const QString& anhangName,
    const QByteArray& anhang)
{
    const QByteArray grenze = "tessaro-antrag-grenze";
    QByteArray m;
    m += "X-Unsent: 1\r\nTo: " + an.toUtf8() + "\r\nSubject: " + betreff.toUtf8()
        + "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" + grenze + "\"\r\n\r\n";
    m += "--" + grenze + "\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    // The text marks its line ends with a lone CR, which becomes CR LF here. A text already
    // holding CR LF would end up with an extra LF, so callers pass CR only.
    m += QString(text).replace(QLatin1Char('\r'), QStringLiteral("\r\n")).toUtf8() + "\r\n";
    m += "--" + grenze + "\r\nContent-Type: application/octet-stream; name=\"" + anhangName.toUtf8()
        + "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\""
        + anhangName.toUtf8() + "\"\r\n\r\n";
    const QByteArray b64 = anhang.toBase64();
    // MIME limits encoded lines to 76 characters. A request of 100 bytes gives 136 Base64
    // characters, written as lines of 76 and 60.
    for (qsizetype i = 0; i < b64.size(); i += 76)
        m += b64.mid(i, 76) + "\r\n";
    m += "--" + grenze + "--\r\n";
    return framework::base::DateiAusgabe::DateiErsetzen(pfad, m, nullptr, 0600);
}

} // namespace

// Runs at each timer tick while the watch is on. As long as the request cannot be read or is
// incomplete it returns and leaves the watch running; once complete, the request is stored,
// offered as a mail, shown, and the watch ends. Partner, trust centre and contact come from the
// watch, not from the current selection.
void ZertifikatsantragMailen()
{
    if (!z().wache)
        return;
    const QString name = AntragsDateiName(z().wacheEintrag, z().wacheTrustCenter);
    QString inhalt;
    try {
        const Variant verzeichnis = platform::automation::callMethod(
            D::Sitzung, QStringLiteral("Verzeichnis"), {Variant(QStringLiteral("DATEIENVERZEICHNIS"))});
        inhalt = alsText(platform::automation::callMethod(
            platform::automation::objectOf(verzeichnis), QStringLiteral("DateiLesen"), {Variant(name)}));
    } catch (const platform::automation::AutomationError& fehler) {
        // The general error is expected while the file does not exist yet and would otherwise fill
        // the log with every tick; other errors are recorded.
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Zertifikatsantrag lesen"));
        return; // not written yet: the next tick tries again
    }
    if (!antragFertig(inhalt))
        return;
    // The request is kept in the user's own folder, not beside the program.
    // The request is written whole or not at all: a failed write is reported and the earlier
    // request stays whole.
    const QString pfad = framework::base::DateiAusgabe::ExportPfad(AntragsOrdner(), name, {});
    QString schreibFehler;
    if (pfad.isEmpty())
        schreibFehler = framework::base::DateiAusgabe::NameUnzulässigText(name);
    else
        framework::base::DateiAusgabe::DateiErsetzen(pfad, inhalt.toLatin1() + "\r\n", &schreibFehler, 0600);
    try {
        const QString adresse
            = alsText(platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("TrustCenter")),
                          QStringLiteral("FeldLesen"),
                          {Variant(QStringLiteral("EmailSchluesselantrag")),
                              Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(z().wacheTrustCenter))}))
                  .trimmed();
        // A trust centre without a stored address gets no mail; storing and showing the request do
        // not depend on it.
        if (!adresse.isEmpty()) {
            const QString text
                = QStringLiteral("Sehr geehrte Damen und Herren,\r\ranbei erhalten Sie die .p10 Datei zur "
                                 "Beantragung eines neuen Zertifikates für ")
                + z().wacheEintrag + QStringLiteral("\r\rMit freundlichen Grüßen\r\r") + z().wacheKontakt;
            const QString mail
                = AntragsOrdner() + QLatin1Char('/') + QFileInfo(name).completeBaseName() + QStringLiteral(".eml");
            // The mail file takes the request's base name, so "12345678.p10" is accompanied by
            // "12345678.eml". It is opened only when it was written successfully.
            if (mailDateiSchreiben(mail, adresse, name, text, name, inhalt.toLatin1() + "\r\n"))
                platform::os::openWithShell(mail);
        }
    } catch (const platform::automation::AutomationError& fehler) {
        // The mail is optional: the stored file and the text shown below remain.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Mail zum Zertifikatsantrag erstellen"));
    }
    // Shown only now, so that a failed write does not hold up the mail, which carries the request
    // from memory and not from the stored file.
    if (!schreibFehler.isEmpty())
        framework::dialog::Meldung(schreibFehler, framework::dialog::Knöpfe::Kritisch);
    framework::base::kalVORITesDebug::WertAnzeigen(Variant(inhalt));
    z().wache = false;
    if (auto* t = c<platform::ui::Timer>("timZert"))
        t->setEnabled(false);
    framework::dialog::kalVORITesVorgabe::ObjektLaden();
}

} // namespace kalVORITesZertifikat
