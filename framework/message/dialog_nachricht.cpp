// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/dialog_nachricht.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/anhang_inhalt.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "framework/message/dialog_nachricht_p.h"
#include "framework/message/dokumentation.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"
#include "platform/os/locale_info.h"
#include "platform/ui/check_box.h"
#include "platform/ui/colors.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace framework::message::KALVORITesDialogNachricht
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;
using framework::dialog::Meldung;

// Holds the header of the message shown in the dialog as shared state, carries it between server
// object and form, and decides how its status is painted and whether it may be changed or deleted.
// DialogEinrichten reads the switches and start parameters and creates the server object;
// KopfLesen fills Kopf and notes in `gelesen` what the server handed out; KopfSchreiben compares
// with that note to send only real changes of the fields other users write too. The functions with
// VorabLesen in their names put the same questions to the server ahead of the dialog, so their
// arguments and order have to follow the real calls. ZustandZurücksetzen returns the state to that
// of a fresh dialog.
Nachrichtenkopf Kopf;
qint32 StartNachrichtNummer = 0;
qint32 StartFallNr = 0;
qint32 StartFallNrKK = 0;
bool Kartenleser = false;
bool Komforterfassung = false;
QString MandantBerechtigung;
QString GeprüfteVariante;
QString EigeneNachrichtenKennung;
qint32 EigeneNachrichtenTypVariante = 0;
Variant VersandEinheitenKopie;
Variant GebundeneNachrichten;
bool ZusatzinformationenGeladen = false;
// The references from here on are further names for the variables above, not copies: a write
// through TypKennung also changes AktuelleVariante and DialogNachrichtenTyp. Resetting the
// variable therefore resets its other names.
QString& AktuelleVariante = EigeneNachrichtenKennung;
QString& DialogNachrichtenTyp = EigeneNachrichtenKennung;
QString& TypKennung = EigeneNachrichtenKennung;
qint32& AktuelleVariantenNummer = EigeneNachrichtenTypVariante;
qint32& DialogTypVariante = EigeneNachrichtenTypVariante;
qint32& TypNummer = EigeneNachrichtenTypVariante;
Variant& BindungsListe = GebundeneNachrichten;
Variant& Dateiliste = VersandEinheitenKopie;
qint32& StartNummer = StartNachrichtNummer;
qint32& StartNachrichtNr = StartNachrichtNummer;
qint32& StartFallNrKH = StartFallNr;
bool& IsKartenleser = Kartenleser;
bool& IstKartenleser = Kartenleser;
bool& IsKomforterfassung = Komforterfassung;
bool& IstKomforterfassung = Komforterfassung;

namespace
{

/// Of the header fields that other users' actions write too, what the last read handed out:
/// the messages bound into the message and the number of its system note.
struct GelesenerStand
{
    qint32 nummer = 0;
    std::vector<qint32> bindungen;
    qint32 systemHinweis = 0;
};
// Filled by KopfLesen and brought up to date by KopfSchreiben after a successful write. `nummer`
// tells which message the note belongs to; 0 stands for no message read.
GelesenerStand gelesen;

/// The numbers of the messages a binding list holds (from element 1), sorted, each once.
std::vector<qint32> bindungsNummern(const Variant& liste)
{
    std::vector<qint32> n;
    if (liste.isArray() && liste.asArray().dimensions() == 1) {
        const SafeArray& a = liste.asArray();
        // Starts at 1 even when the array begins at 0, because element 0 carries no number. A list
        // of Null, 7, 3, 7, 0 comes out as 3, 7.
        for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
            if (const Variant& v = a.at(i); v.isNumeric() && platform::automation::toLong(v) > 0)
                n.push_back(platform::automation::toLong(v));
    }
    // unique removes only neighbouring duplicates, so the sort has to come first. `ohne` and the
    // comparison in KopfSchreiben depend on the sorted order too.
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
    return n;
}

/// The numbers of sorted `a` that sorted `b` lacks.
std::vector<qint32> ohne(const std::vector<qint32>& a, const std::vector<qint32>& b)
{
    std::vector<qint32> n;
    // 3, 7, 9 without 3, 9 leaves 7. Unsorted input would give a wrong result.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(n));
    return n;
}

/// A list of message numbers as the server takes it: from element 1, element 0 Null.
Variant nummernListe(const std::vector<qint32>& nummern)
{
    // With no numbers the result is still an array, holding just the Null element, so the server
    // gets a list in that case as well.
    SafeArray a = SafeArray::of({Variant::null()});
    for (qint32 n : nummern)
        a.append(Variant(n));
    return Variant(a);
}

} // namespace

// Also clears what the alias names show. The choice made with AnhangInhalteBeiBedarfLesen and the
// questions registered with NachKopfVorabFragen are left as they are.
void ZustandZurücksetzen()
{
    Kopf = Nachrichtenkopf();
    gelesen = GelesenerStand();
    StartNachrichtNummer = StartFallNr = StartFallNrKK = 0;
    Kartenleser = Komforterfassung = false;
    MandantBerechtigung.clear();
    GeprüfteVariante.clear();
    EigeneNachrichtenKennung.clear();
    EigeneNachrichtenTypVariante = 0;
    VersandEinheitenKopie = Variant();
    GebundeneNachrichten = Variant();
    ZusatzinformationenGeladen = false;
    framework::message::DokumentationDialogNachricht::ZustandZurücksetzen();
}

namespace intern
{

// Throws instead of handing out a null pointer, so callers can use the reference without a test.
framework::dialog::HauptForm& Hauptform()
{
    framework::dialog::HauptForm* form = V::Hauptform();
    if (!form)
        throw AutomationError::runtime(platform::automation::RuntimeError::ObjectNotSet);
    return *form;
}

// A missing main form already fails in Hauptform; a form that exists but is of another class ends
// in runtime error 438.
framework::dialog::NachrichtenHauptForm& Nachrichtenform()
{
    auto* form = dynamic_cast<framework::dialog::NachrichtenHauptForm*>(&Hauptform());
    if (!form)
        throw AutomationError::runtime(438);
    return *form;
}

// The form object can exist without a window; that case raises the same error as a missing form.
QWidget* Formfenster()
{
    QWidget* w = Hauptform().fenster();
    if (!w)
        throw AutomationError::runtime(platform::automation::RuntimeError::ObjectNotSet);
    return w;
}

Variant Sitzungswert(const QString& member)
{
    return D::SitzungsEigenschaft(member);
}

// A session value that is empty or Null counts as a right not granted, and is not passed to the
// conversion.
bool SitzungsRecht(const QString& recht)
{
    const Variant wert = Sitzungswert(recht);
    return !wert.isEmpty() && !wert.isNull() && platform::automation::toBoolean(wert);
}

QString BenutzerKennung()
{
    return platform::automation::toText(Sitzungswert(QStringLiteral("BenutzerKennung")));
}

Variant VariantenZeile(const Variant& schlüssel)
{
    return framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(schlüssel);
}

// Sides other than "KH" and "KK" come back unchanged; StatusVerändertSetzen recognises by this
// that there is no counterpart.
QString Gegenseite(const QString& seite)
{
    if (seite == QLatin1String("KH"))
        return QStringLiteral("KK");
    if (seite == QLatin1String("KK"))
        return QStringLiteral("KH");
    return seite;
}

Variant Jetzt()
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
}

QWidget* Statusleiste()
{
    return Feld<QWidget>(QStringLiteral("StatusBar"));
}

void Beschäftigt(bool an)
{
    framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(an, Feld<QStatusBar>(QStringLiteral("StatusBar")));
}

// The text is formed with the message type in Kopf, not with one taken from the segments, so Kopf
// must already belong to the segments handed in.
void Schnappschuss(const QString& label, const Variant& segmente)
{
    framework::message::DokumentationDialogNachricht::SchnappschussHinzufügen(label,
        framework::message::NachrichtenEditieren::NachrichtAlsText(segmente, Variant(Kopf.NachrichtenTypVariante)));
}

// Empty, Null and Missing count as 0, so an argument the server left unfilled reads as "no
// number".
qint32 ZahlOderNull(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return 0;
    return platform::automation::toLong(v);
}

QString TextOderLeer(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return {};
    return platform::automation::toText(v);
}

} // namespace intern

using namespace intern;

namespace
{

/// The fields of the header by their server names, for reading and writing.
struct KopfFeld
{
    // UTF-8 text, hence fromUtf8 wherever the name becomes a QString: "Empfänger" would not
    // survive a Latin-1 conversion.
    const char* name;
    // False for fields that are read but not sent back by the loop in KopfSchreiben; "Nummer" is
    // one of them because it is passed separately.
    bool schreiben;
};
// One table serves reading and writing. A new field also needs a branch in feldSetzen, otherwise
// its value is dropped silently, and, if it is written, an entry in wertDesFelds.
constexpr KopfFeld KopfFelder[] = {{"Nummer", false},
    {"NachrichtenTypVariante", true},
    {"Empfänger", true},
    {"FallNr", true},
    {"FallNrKK", true},
    {"NachrichtStatus", true},
    {"NachrichtDatum", true},
    {"Eingelesen", true},
    {"Geprüft", true},
    {"Manipuliert", true},
    {"Ausgegeben", true},
    {"Gedruckt", true},
    {"TestNachricht", true},
    {"Herkunft", true},
    {"NachrichtenKennung", false},
    {"Segmente", true},
    {"VersandEinheiten", true},
    {"Bindungen", true},
    {"GebundenAn", true},
    {"LevelQuittung", true},
    {"Quittung", true},
    {"Fehler", true},
    {"Vorsystem", true},
    {"BearbeitungsStatus", false},
    {"HinweisText", false},
    {"Benutzer", true},
    {"AblagePfad", false},
    {"SystemHinweis", true},
    {"NachrichtVersandAbwarten", true},
    {"OriginalText", true},
    {"FallNrBST", true}};

// An absent value becomes date 0 instead of staying empty, so that the header's date fields hold a
// date that can be compared and formatted.
Variant datum(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return Variant::date(0);
    return framework::base::kalVORITesKonvertierung::DatumAusWert(v);
}

Variant wertDesFelds(const QString& name)
{
    const Nachrichtenkopf& k = Kopf;
    // Built once, at the first call. The functions take the header as a parameter instead of
    // capturing it, so the map holds no reference to a particular header.
    static const QHash<QString, std::function<Variant(const Nachrichtenkopf&)>> leser = {
        {QStringLiteral("Nummer"), [](const Nachrichtenkopf& k) { return Variant(k.Nummer); }},
        {QStringLiteral("NachrichtenTypVariante"),
            [](const Nachrichtenkopf& k) { return Variant(k.NachrichtenTypVariante); }},
        {QStringLiteral("Empfänger"), [](const Nachrichtenkopf& k) { return Variant(k.Empfänger); }},
        {QStringLiteral("FallNr"), [](const Nachrichtenkopf& k) { return Variant(k.FallNr); }},
        {QStringLiteral("FallNrKK"), [](const Nachrichtenkopf& k) { return Variant(k.FallNrKK); }},
        {QStringLiteral("NachrichtStatus"), [](const Nachrichtenkopf& k) { return Variant(k.NachrichtStatus); }},
        {QStringLiteral("NachrichtDatum"), [](const Nachrichtenkopf& k) { return k.NachrichtDatum; }},
        {QStringLiteral("Eingelesen"), [](const Nachrichtenkopf& k) { return k.Eingelesen; }},
        {QStringLiteral("Geprüft"), [](const Nachrichtenkopf& k) { return k.Geprüft; }},
        {QStringLiteral("Manipuliert"), [](const Nachrichtenkopf& k) { return k.Manipuliert; }},
        {QStringLiteral("Ausgegeben"), [](const Nachrichtenkopf& k) { return k.Ausgegeben; }},
        {QStringLiteral("Gedruckt"), [](const Nachrichtenkopf& k) { return k.Gedruckt; }},
        {QStringLiteral("TestNachricht"), [](const Nachrichtenkopf& k) { return Variant(k.TestNachricht); }},
        {QStringLiteral("Herkunft"), [](const Nachrichtenkopf& k) { return Variant(k.Herkunft); }},
        {QStringLiteral("NachrichtenKennung"), [](const Nachrichtenkopf& k) { return Variant(k.NachrichtenKennung); }},
        {QStringLiteral("Segmente"), [](const Nachrichtenkopf& k) { return k.Segmente; }},
        {QStringLiteral("VersandEinheiten"), [](const Nachrichtenkopf& k) { return k.VersandEinheiten; }},
        {QStringLiteral("Bindungen"), [](const Nachrichtenkopf& k) { return k.Bindungen; }},
        {QStringLiteral("GebundenAn"), [](const Nachrichtenkopf& k) { return k.GebundenAn; }},
        {QStringLiteral("LevelQuittung"), [](const Nachrichtenkopf& k) { return Variant(k.LevelQuittung); }},
        {QStringLiteral("Quittung"), [](const Nachrichtenkopf& k) { return k.Quittung; }},
        {QStringLiteral("Fehler"), [](const Nachrichtenkopf& k) { return k.Fehler; }},
        {QStringLiteral("Vorsystem"), [](const Nachrichtenkopf& k) { return Variant(k.Vorsystem); }},
        {QStringLiteral("BearbeitungsStatus"), [](const Nachrichtenkopf& k) { return Variant(k.BearbeitungsStatus); }},
        {QStringLiteral("HinweisText"), [](const Nachrichtenkopf& k) { return Variant(k.HinweisText); }},
        {QStringLiteral("Benutzer"), [](const Nachrichtenkopf& k) { return Variant(k.Benutzer); }},
        {QStringLiteral("AblagePfad"), [](const Nachrichtenkopf& k) { return Variant(k.AblagePfad); }},
        {QStringLiteral("SystemHinweis"), [](const Nachrichtenkopf& k) { return Variant(k.SystemHinweis); }},
        {QStringLiteral("NachrichtVersandAbwarten"),
            [](const Nachrichtenkopf& k) { return Variant(k.NachrichtVersandAbwarten); }},
        {QStringLiteral("OriginalText"), [](const Nachrichtenkopf& k) { return Variant(k.OriginalText); }},
        {QStringLiteral("FallNrBST"), [](const Nachrichtenkopf& k) { return Variant(k.FallNrBST); }}};
    // An unknown name yields an empty std::function, and calling that throws
    // std::bad_function_call. The writable names in KopfFelder each have their entry.
    return leser.value(name)(k);
}

void feldSetzen(const QString& n, const Variant& v)
{
    Nachrichtenkopf& k = Kopf;
    // Missing means the server gave no value: the field keeps what it has, which after the reset
    // in KopfLesen is its default.
    if (v.isMissing())
        return;
    // Names with umlauts are compared through QStringLiteral; as QLatin1String their UTF-8 bytes
    // would be read as separate characters and not match. Names without a branch, such as
    // "AnhangInhalte", pass through with no effect.
    if (n == QLatin1String("Nummer"))
        k.Nummer = ZahlOderNull(v);
    else if (n == QLatin1String("NachrichtenTypVariante"))
        k.NachrichtenTypVariante = ZahlOderNull(v);
    else if (n == QStringLiteral("Empfänger"))
        k.Empfänger = TextOderLeer(v);
    else if (n == QLatin1String("FallNr"))
        k.FallNr = ZahlOderNull(v);
    else if (n == QLatin1String("FallNrKK"))
        k.FallNrKK = ZahlOderNull(v);
    else if (n == QLatin1String("NachrichtStatus"))
        k.NachrichtStatus = TextOderLeer(v);
    else if (n == QLatin1String("NachrichtDatum"))
        k.NachrichtDatum = datum(v);
    else if (n == QLatin1String("Eingelesen"))
        k.Eingelesen = datum(v);
    else if (n == QStringLiteral("Geprüft"))
        k.Geprüft = datum(v);
    else if (n == QLatin1String("Manipuliert"))
        k.Manipuliert = datum(v);
    else if (n == QLatin1String("Ausgegeben"))
        k.Ausgegeben = datum(v);
    else if (n == QLatin1String("Gedruckt"))
        k.Gedruckt = datum(v);
    else if (n == QLatin1String("TestNachricht"))
        k.TestNachricht = !v.isEmpty() && !v.isNull() && platform::automation::toBoolean(v);
    else if (n == QLatin1String("Herkunft"))
        k.Herkunft = TextOderLeer(v);
    else if (n == QLatin1String("NachrichtenKennung"))
        k.NachrichtenKennung = TextOderLeer(v);
    else if (n == QLatin1String("Segmente"))
        k.Segmente = v;
    else if (n == QLatin1String("VersandEinheiten"))
        k.VersandEinheiten = v;
    else if (n == QLatin1String("Bindungen"))
        k.Bindungen = v;
    else if (n == QLatin1String("GebundenAn"))
        k.GebundenAn = v;
    else if (n == QLatin1String("LevelQuittung"))
        k.LevelQuittung = TextOderLeer(v);
    else if (n == QLatin1String("Quittung"))
        k.Quittung = v;
    else if (n == QLatin1String("Fehler"))
        k.Fehler = v;
    else if (n == QLatin1String("Vorsystem"))
        k.Vorsystem = ZahlOderNull(v);
    else if (n == QLatin1String("BearbeitungsStatus"))
        k.BearbeitungsStatus = ZahlOderNull(v);
    else if (n == QLatin1String("HinweisText"))
        k.HinweisText = ZahlOderNull(v);
    else if (n == QLatin1String("Benutzer"))
        k.Benutzer = TextOderLeer(v);
    else if (n == QLatin1String("AblagePfad"))
        k.AblagePfad = TextOderLeer(v);
    else if (n == QLatin1String("SystemHinweis"))
        k.SystemHinweis = ZahlOderNull(v);
    else if (n == QLatin1String("NachrichtVersandAbwarten"))
        k.NachrichtVersandAbwarten = ZahlOderNull(v);
    else if (n == QLatin1String("OriginalText"))
        k.OriginalText = ZahlOderNull(v);
    else if (n == QLatin1String("FallNrBST"))
        k.FallNrBST = ZahlOderNull(v);
}

/// The number after the switch in the upper-cased start parameters, 0 without it.
qint32 zahlNach(const QString& parameter, const QString& schalter)
{
    // Takes the first occurrence. Upper and lower case matter here, so the callers hand in the
    // parameters already upper-cased.
    const qsizetype stelle = parameter.indexOf(schalter);
    if (stelle < 0)
        return 0;
    // The whole rest of the line goes along, later switches included; ZahlAusText has to find the
    // number in it.
    const Variant zahl = framework::base::kalVORITesKonvertierung::ZahlAusText(parameter.mid(stelle + schalter.size()));
    return qint32(std::llround(platform::automation::toDouble(zahl)));
}

void sichtbar(QObject* objekt, bool an)
{
    // The menu has to be tested first, because a QMenu is a QWidget as well: setVisible on it
    // would pop the menu up, while its menuAction is the entry in the menu bar. A null object
    // fails the three casts and is left alone, so callers may pass controls a form does not have.
    if (auto* menü = qobject_cast<QMenu*>(objekt))
        menü->menuAction()->setVisible(an);
    else if (auto* aktion = qobject_cast<QAction*>(objekt))
        aktion->setVisible(an);
    else if (auto* w = qobject_cast<QWidget*>(objekt))
        w->setVisible(an);
}

/// A cell outside the fixed rows and columns that is neither empty nor "0".
bool gridHatEintrag(const platform::ui::Grid* grid)
{
    if (!grid)
        return false;
    // Starts behind the fixed rows and columns, whose headings would otherwise count as entries.
    // Only the exact text "0" is taken as blank; "0,00" counts as an entry.
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
        for (int c = grid->FixedCols(); c < grid->Cols(); ++c) {
            const QString zelle = grid->TextMatrix(r, c);
            if (!zelle.isEmpty() && zelle != QLatin1String("0"))
                return true;
        }
    return false;
}

} // namespace

bool GridHatEintrag(const platform::ui::Grid* grid)
{
    return gridHatEintrag(grid);
}

namespace
{
// Read by the start's thread too (KopfVorabLesen).
std::atomic<bool> anhangInhalteBeiBedarf = false;

/// The arguments of the header read: every field by name, the number first.
Args kopfLeseArgumente(qint32 nummer)
{
    // The fields go in as empty arguments that the call fills, and KopfLesen takes the values from
    // the same list afterwards. The questions asked ahead build their arguments here too, so that
    // they equal those of the real read.
    Args args;
    args.name(QStringLiteral("Nummer"), Variant(nummer), true);
    // The number already stands at the front; without this test it would be passed twice, the
    // second time empty.
    for (const KopfFeld& f : KopfFelder)
        if (qstrcmp(f.name, "Nummer") != 0)
            args.name(QString::fromUtf8(f.name), Variant(), true);
    // An input, not a field to be filled. The contents left out are fetched by KopfSchreiben
    // before it saves.
    if (anhangInhalteBeiBedarf)
        args.name(QStringLiteral("AnhangInhalte"), Variant(false));
    return args;
}

/// The message number of the upper-cased start parameters ("-N" and a digit), 0 without one.
qint32 nachrichtNummerAus(const QString& parameter);

} // namespace

// The setting becomes part of the read's arguments, so it should be made before the start asks
// ahead; changed in between, the question asked ahead and the real read would differ.
void AnhangInhalteBeiBedarfLesen(bool ja)
{
    anhangInhalteBeiBedarf = ja;
}

// Replaces the whole header with that of the given message. Unsaved changes in Kopf are lost.
void KopfLesen(const ObjectRef& nachricht, qint32 nummer)
{
    Args args = kopfLeseArgumente(nummer);
    platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, args);
    // Cleared only after the call has returned: if the read throws, the former header stays whole.
    // Without the clearing, fields the server leaves out would keep the previous message's values.
    Kopf = Nachrichtenkopf();
    for (const auto& n : args.named)
        feldSetzen(n.name, n.value);
    // A server that does not return the number still leaves a header that belongs to the message
    // asked for.
    if (Kopf.Nummer == 0)
        Kopf.Nummer = nummer;
    // The bindings are kept sorted and without duplicates, the form in which KopfSchreiben
    // compares them.
    gelesen = {Kopf.Nummer, bindungsNummern(Kopf.Bindungen), Kopf.SystemHinweis};
}

void KopfSchreiben(const ObjectRef& nachricht)
{
    // Contents left on the server by the read are read now, so that none is lost.
    framework::dialog::AnhangInhalt::SegmenteLesen(Kopf.Segmente);
    // Of the message read, the bindings and the system note's number go only when the form changed
    // them, so that a message bound in meanwhile and a first system note another user's action
    // wrote (neither moves the stamp) are kept.
    const bool gelesenerKopf = Kopf.Nummer > 0 && Kopf.Nummer == gelesen.nummer;
    // Compared as a set of numbers, so a different order or a repeated entry in the form's list is
    // not a change.
    const std::vector<qint32> bindungenJetzt = bindungsNummern(Kopf.Bindungen);
    // A new message, or one whose number does not match the note, counts as changed in both
    // respects and is sent in full.
    const bool bindungenGeändert = !gelesenerKopf || bindungenJetzt != gelesen.bindungen;
    const bool hinweisGeändert = !gelesenerKopf || Kopf.SystemHinweis != gelesen.systemHinweis;
    Args args;
    args.name(QStringLiteral("Nummer"), Variant(Kopf.Nummer), true);
    for (const KopfFeld& f : KopfFelder) {
        // For a message that was read, the complete binding list is left out even when it changed;
        // the two lists of differences below take its place.
        if (!f.schreiben || (gelesenerKopf && qstrcmp(f.name, "Bindungen") == 0)
            || (!hinweisGeändert && qstrcmp(f.name, "SystemHinweis") == 0))
            continue;
        args.name(QString::fromUtf8(f.name), wertDesFelds(QString::fromUtf8(f.name)));
    }
    // Of the message read only the change of the bindings goes, which the server applies to the
    // list it holds, so that a binding another session made or took out after the read stays as it
    // is.
    if (gelesenerKopf && bindungenGeändert) {
        // If 3 and 5 were read and the form now holds 5 and 8, 8 goes as added and 3 as removed; 5
        // is not mentioned.
        args.name(QStringLiteral("BindungenHinzugefügt"), nummernListe(ohne(bindungenJetzt, gelesen.bindungen)));
        args.name(QStringLiteral("BindungenEntfernt"), nummernListe(ohne(gelesen.bindungen, bindungenJetzt)));
    }
    // If this throws, `gelesen` keeps its old state, so the next attempt finds the same changes
    // again.
    platform::automation::invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, args);
    // The number was passed so that the server can fill it in: a new message learns its number
    // here. A 0 coming back does not overwrite the present one.
    for (const auto& n : args.named)
        if (n.name == QLatin1String("Nummer") && ZahlOderNull(n.value) > 0)
            Kopf.Nummer = ZahlOderNull(n.value);
    // What was written is what the server holds now: a second save without a new read compares
    // with it (a new message's fields were all written); a further change of the bindings is the
    // one against the form's list.
    gelesen.nummer = Kopf.Nummer;
    if (bindungenGeändert)
        gelesen.bindungen = bindungenJetzt;
    if (hinweisGeändert)
        gelesen.systemHinweis = Kopf.SystemHinweis;
}

namespace
{

/// The card-reader and comfort-entry switches of the configuration in one read; a server
/// object that cannot read several fields at once is asked for each.
void KonfigurationsSchalterLesen(const ObjectRef& konfiguration)
{
    // An error here is logged and not passed on, because the single reads below can still deliver
    // both switches.
    try {
        const Variant werte = platform::automation::callMethod(konfiguration,
            QStringLiteral("FelderLesen"),
            {Variant(SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("IsKartenleser")),
                 Variant(QStringLiteral("IsKomforterfassung"))})),
                Variant(QString())});
        // The values stand from element 1, in the order of the names.
        if (werte.isArray() && werte.asArray().dimensions() == 1 && werte.asArray().lowerBound() <= 1
            && werte.asArray().upperBound() == 2) {
            const SafeArray& a = werte.asArray();
            Kartenleser = platform::automation::toBoolean(a.at(1));
            Komforterfassung = platform::automation::toBoolean(a.at(2));
            return;
        }
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(
            fehler, QStringLiteral("Einstellungen des Kartenlesers zusammen lesen"));
        // read one by one below
    }
    // Reached after an error and also when the answer was not an array ending at 2. Both switches
    // are set again, so a value taken over before a failed conversion does not remain.
    Kartenleser = platform::automation::toBoolean(
        platform::automation::getProperty(konfiguration, QStringLiteral("IsKartenleser")));
    Komforterfassung = platform::automation::toBoolean(
        platform::automation::getProperty(konfiguration, QStringLiteral("IsKomforterfassung")));
}

} // namespace

void DialogEinrichten()
{
    const ObjectRef konfiguration = D::ServerObjektErzeugen(QStringLiteral("Konfiguration"), Variant(true));
    KonfigurationsSchalterLesen(konfiguration);
    // Must run before StartModus is set below, which depends on the message number found here.
    StartParameterAuswerten();
    D::VerweiseLesen = false;
    Hauptform().ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // A start with "-N42" shows message 42; without a number the dialog opens for a new message.
    D::StartModus = StartNachrichtNummer != 0 ? qint16(V::Anzeigen) : qint16(V::Anlegen);
    // The buttons start out visible and are only hidden here; indexes a form does not have are
    // skipped by `sichtbar`.
    if (!SitzungsRecht(QStringLiteral("BerechtigungTerminÄndern")))
        for (int i = 0; i <= 3; ++i)
            sichtbar(Feld<QWidget>(QStringLiteral("cmdRouting"), i), false);
    sichtbar(platform::ui::findControl(Formfenster(), QStringLiteral("mnuWartung")), Wartungsbenutzer());
}

namespace
{

// In "-NT:5 -N42" the first hit is followed by T and passed over; the second gives 42. Expects
// upper-cased text: "-n42" would not be found.
qint32 nachrichtNummerAus(const QString& parameter)
{
    // "-N" counts only when a digit follows: the switches "-NT:" and the like begin with "-N"
    // too and would otherwise give the number 0 and open the dialog for a new message.
    // Plain text search, no shared expression: the start's thread reads it too.
    for (qsizetype stelle = parameter.indexOf(QLatin1String("-N")); stelle >= 0;
         stelle = parameter.indexOf(QLatin1String("-N"), stelle + 1))
        if (stelle + 2 < parameter.size() && parameter.at(stelle + 2) >= u'0' && parameter.at(stelle + 2) <= u'9')
            return zahlNach(parameter.mid(stelle), QStringLiteral("-N"));
    return 0;
}

} // namespace

namespace
{

/// The questions that follow from the read asked ahead (NachKopfVorabFragen).
std::vector<std::function<void(const D::VorabStart&, const Args&)>>& folgeFragen()
{
    // Created at first use, so registering works no matter when during program start it happens.
    static std::vector<std::function<void(const D::VorabStart&, const Args&)>> fragen;
    return fragen;
}

} // namespace

void NachKopfVorabFragen(std::function<void(const D::VorabStart&, const Args&)> frage)
{
    // Questions run in the order they were registered. The list has no lock, so registering has to
    // be finished before the start begins to ask.
    folgeFragen().push_back(std::move(frage));
}

void KopfVorabLesen(const QString& eigenerNachrichtenTyp)
{
    // Nothing is asked yet: the function is registered and runs once the start data are there. The
    // type is captured by value because the caller's string may be gone by then.
    D::StartFrageEintragen([eigenerNachrichtenTyp](const D::VorabStart& start) {
        // As the structure tables ask for a row they do not hold yet.
        if (!eigenerNachrichtenTyp.isEmpty())
            platform::automation::answersahead::ask(
                start.sitzung, QStringLiteral("dbNachrichtenTypVariante"), {Variant(eigenerNachrichtenTyp)});
        // Upper-cased and searched as in StartParameterAuswerten, so that both arrive at the same
        // message number.
        const qint32 nummer = nachrichtNummerAus(start.startParameter.toUpper());
        if (!start.nachricht || nummer <= 0)
            return;
        Args gelesen;
        // The answers go into a local list that hides the module's `gelesen`. Kopf stays
        // untouched; it is filled by the dialog's own KopfLesen.
        platform::automation::answersahead::ask(
            start.nachricht, QStringLiteral("NachrichtLesen"), kopfLeseArgumente(nummer), InvokeKind::Method, &gelesen);
        // No named arguments means the read brought nothing, so the follow-up questions would have
        // no header to work from.
        if (gelesen.named.empty())
            return;
        for (const auto& frage : folgeFragen())
            frage(start, gelesen);
    });
}

// Differs from KopfVorabLesen in the object: the read goes to a newly created message object, not
// to the one the dialog works with.
void KopfVorabLesenNeuesObjekt(const D::VorabStart& start)
{
    const qint32 nummer = nachrichtNummerAus(start.startParameter.toUpper());
    if (!start.sitzung || nummer <= 0)
        return;
    // As ServerObjektErzeugen asks for the new object: the first identical creation after the
    // dialog object's takes it, with the read done.
    const Variant nachricht = platform::automation::answersahead::ask(
        start.sitzung, QStringLiteral("CreateObject"), D::SitzungsObjektArgumente(QStringLiteral("Nachricht"), false));
    // The answer can be an object value that holds no object, so both tests are needed before the
    // read.
    if (!nachricht.isObject() || !nachricht.asObject())
        return;
    Args gelesen;
    platform::automation::answersahead::ask(nachricht.asObject(),
        QStringLiteral("NachrichtLesen"),
        kopfLeseArgumente(nummer),
        InvokeKind::Method,
        &gelesen);
    if (gelesen.named.empty())
        return;
    for (const auto& frage : folgeFragen())
        frage(start, gelesen);
}

// Follows the start's search step by step: open, list, close, then load the single hit. The
// answers fit only if the dialog later asks the same things in the same order, so a change to the
// search has to be repeated here.
void SucheVorabLesen(bool nummerVorDemStand)
{
    D::StartFrageEintragen([nummerVorDemStand](const D::VorabStart& start) {
        const qint32 nummer = nachrichtNummerAus(start.startParameter.toUpper());
        // Without the object's criteria the search condition cannot be built as the dialog builds
        // it, so nothing is asked ahead.
        if (!start.nachricht || nummer <= 0 || start.objektKriterien.isEmpty())
            return;
        namespace V = framework::dialog::kalVORITesVorgabe;
        QString bedingung;
        // A condition that cannot be built ends the asking ahead and leaves a log entry; the start
        // itself goes on.
        try {
            // As the start's search builds it: the search box empty, the template's hidden
            // condition (ObjektVorgabeUnsichtbar), upper-cased as the selection list hands it on.
            bedingung = V::GroßSchreiben(V::SuchbedingungBilden(Variant(QString()),
                QString(),
                QStringLiteral("Nummer = ") + QString::number(nummer),
                framework::dialog::KriterienListe::ausObjektKriterien(start.objektKriterien))
                                             .trimmed());
        } catch (const AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Suchbedingung der Nachricht"));
            return;
        }
        if (bedingung.isEmpty())
            return;
        // As NachrichtenÖffnen opens the list, then the list's rows.
        namespace A = platform::automation::answersahead;
        const Variant liste = A::askThen(start.nachricht,
            QStringLiteral("OpenRecordSet"),
            {Variant(bedingung), Variant::missing(), Variant(true)},
            QStringLiteral("Liste"),
            {});
        // The maintenance user's search counts its hits between the opening and the list.
        const Variant& benutzer = start.benutzerKennung;
        // An unknown user is treated like the maintenance user, since it cannot be told whether
        // the count comes in between; from here on the order of the questions would be uncertain.
        if (!benutzer.isString() || V::GroßSchreiben(benutzer.asString()) == QLatin1String("WARTUNG"))
            return;
        // The search closes the list; a list of one hit chooses it, which loads its record
        // (ObjektLaden): opened by its number, then its change stamp.
        A::askAfter(start.nachricht, QStringLiteral("CloseRecordSet"), {});
        // 0 stands for a list without a single hit to choose. No record is loaded by itself then,
        // so there is nothing further to ask.
        const qint32 treffer = framework::dialog::kalVORITesVorgabe::EinzigerTreffer(liste);
        if (treffer == 0)
            return;
        A::askAfter(start.nachricht,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(treffer))});
        // Set for forms that ask for the record's number before its change stamp, to keep the
        // order of their questions.
        if (nummerVorDemStand)
            A::askAfter(start.nachricht, QStringLiteral("Nummer"), {}, InvokeKind::PropertyGet);
        if (platform::ipc::isRemote(start.nachricht))
            A::askAfter(start.nachricht, QStringLiteral("Änderungsstand"), {}, InvokeKind::PropertyGet);
    });
}

void StartParameterAuswerten()
{
    // Upper-casing makes "-n42" and "-N42" equal, since the searches below distinguish case.
    const QString parameter = D::StartParameter.toUpper();
    StartNachrichtNummer = nachrichtNummerAus(parameter);
    // A message number takes precedence: the case switches are then not looked at, and both case
    // numbers keep their former values.
    if (StartNachrichtNummer != 0)
        return;
    StartFallNrKK = zahlNach(parameter, QStringLiteral("-FKK"));
    StartFallNr = zahlNach(parameter, QStringLiteral("-FKH"));
}

void StartParameterLesen()
{
    StartParameterAuswerten();
}

void KopfAnzeigen()
{
    if (auto* t = Feld<platform::ui::TextBox>(QStringLiteral("txtHerkunft")))
        t->setText(KALVORITesNachrichtAllg::PartnerArtText(Kopf.Herkunft, false));
    if (auto* t = Feld<platform::ui::TextBox>(QStringLiteral("txtEmpfänger")))
        t->setText(KALVORITesNachrichtAllg::PartnerArtText(Kopf.Empfänger, false));
    if (auto* t = Feld<platform::ui::TextBox>(QStringLiteral("txtStatus")))
        t->setText(D::NachrichtStatusText(Kopf.NachrichtStatus));
    // A filled text marks that the buttons have been set, so later calls stop here and refresh
    // just the texts. ZustandZurücksetzen clears it, and the next display reads the right anew.
    if (!MandantBerechtigung.isEmpty())
        return;
    MandantBerechtigung = TextOderLeer(Sitzungswert(QStringLiteral("BerechtigungMandant")));
    // The buttons for sender, recipient and routing stay visible only for a right that covers all
    // clients.
    const bool alle = platform::automation::MandantenRechtLesen(MandantBerechtigung).alle;
    sichtbar(Feld<QWidget>(QStringLiteral("cmdAbsenderAnzeigen")), alle);
    sichtbar(Feld<QWidget>(QStringLiteral("cmdEmpfängerAnzeigen")), alle);
    for (int i = 0; i <= 4; ++i)
        sichtbar(Feld<QWidget>(QStringLiteral("cmdRoutingAnzeigen"), i), alle);
}

namespace
{
/// Holds back the repaint of the top-level windows while pending window messages run inside a
/// read: the rest of the read changes the form again, so it is painted once, as a whole, when
/// the read returns to the event loop, and not once here and again for what follows.
class NeuzeichnenZurückhalten : public QObject
{
public:
    NeuzeichnenZurückhalten()
    {
        // A filter on the application object sees events before the windows do, so no window has
        // to be registered.
        QCoreApplication::instance()->installEventFilter(this);
        // A loop that waits inside the yield (a box shown by a pending call) paints as always.
        if (auto* verteiler = QAbstractEventDispatcher::instance())
            connect(verteiler, &QAbstractEventDispatcher::aboutToBlock, this, &NeuzeichnenZurückhalten::freigeben);
    }
    // Leaving the scope releases the windows held back, also when an exception ends it.
    ~NeuzeichnenZurückhalten() override { freigeben(); }
    NeuzeichnenZurückhalten(const NeuzeichnenZurückhalten&) = delete;
    NeuzeichnenZurückhalten& operator=(const NeuzeichnenZurückhalten&) = delete;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        // Only repaint requests to top-level windows are held back, because such a request paints
        // the window's whole content; other events run normally.
        if (!m_aktiv || ereignis->type() != QEvent::UpdateRequest || !ziel->isWidgetType()
            || !static_cast<QWidget*>(ziel)->isWindow())
            return false;
        // Several requests for one window are remembered once and later lead to one repaint.
        if (std::find(m_fenster.begin(), m_fenster.end(), ziel) == m_fenster.end())
            m_fenster.emplace_back(ziel);
        // True swallows the event; the window gets a new one from `freigeben`, without which it
        // would keep showing its old content.
        return true;
    }

private:
    /// Ends the holding back: the windows held back are asked to paint again.
    void freigeben()
    {
        // Called by the signal and again by the destructor; the second call finds nothing to do.
        if (!m_aktiv)
            return;
        // Switched off before the requests are posted, so that the filter does not catch them
        // again.
        m_aktiv = false;
        QCoreApplication::instance()->removeEventFilter(this);
        // Takes the list out before walking it. A window destroyed in the meantime has become a
        // null pointer and is skipped.
        for (const QPointer<QObject>& fenster : std::exchange(m_fenster, {}))
            if (fenster)
                QCoreApplication::postEvent(fenster, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

    bool m_aktiv = true;
    std::vector<QPointer<QObject>> m_fenster;
};

/// Lets pending window messages run (timers, posted calls, input) without painting the form.
void ausstehendeMeldungenAbarbeiten()
{
    if (!QCoreApplication::instance())
        return;
    // Needs a name: a temporary would be destroyed at the end of this line, before processEvents
    // runs.
    const NeuzeichnenZurückhalten zurückhalten;
    // Timers, clicks and posted calls run in here and may call back into this dialog, so callers
    // should have finished their own work first.
    QCoreApplication::processEvents();
}
} // namespace

void StatusAnzeigeFüllen(platform::ui::Grid* fehlerGrid)
{
    const Nachrichtenkopf& k = Kopf;
    // The position is the index of the text box "txtStatusAnzeige", so the order must match the
    // forms. Index 6, the message date, is addressed again below.
    const Variant werte[14] = {Variant(k.Nummer),
        Variant(k.NachrichtenTypVariante),
        Variant(k.Empfänger),
        Variant(k.FallNr),
        Variant(k.FallNrKK),
        Variant(k.NachrichtStatus),
        k.NachrichtDatum,
        k.Eingelesen,
        k.Geprüft,
        k.Manipuliert,
        k.Gedruckt,
        Variant(k.TestNachricht),
        Variant(k.Herkunft),
        Variant(k.NachrichtVersandAbwarten)};
    // The fourteen fields in one walk: many forms have none of them.
    QStringList namen;
    for (int i = 0; i < 14; ++i)
        namen << platform::ui::arrayElementName(QStringLiteral("txtStatusAnzeige"), i);
    const QObjectList felder = platform::ui::findControls(Formfenster(), namen);
    // The results stand in the order of the names; a form without one of the boxes has no text box
    // at that position and the value is skipped.
    for (int i = 0; i < 14; ++i)
        if (auto* t = qobject_cast<platform::ui::TextBox*>(felder.at(i)))
            // Dates as the German program writes them, whatever the machine's locale (the
            // invariant text read "12/29/2026 00:07:38").
            t->setText(werte[i].isDate() ? framework::base::kalVORITesKonvertierung::TextWandeln(
                           werte[i], Variant(platform::os::LocaleId::German))
                                         : TextOderLeer(werte[i]));
    // True only for a message dated later than this moment; a date of today at 00:00 is already
    // past.
    const bool zukunft = platform::automation::toDouble(k.NachrichtDatum)
        > platform::automation::toOADate(QDateTime::currentDateTime());
    if (auto* t = Feld<platform::ui::TextBox>(QStringLiteral("txtStatusAnzeige"), 6))
        t->setBackColor(zukunft ? platform::ui::OleColor(0xC0FFFF) : platform::ui::SystemColor::WindowBackground);
    if (Wartungsbenutzer()) {
        // The marker is handed over when it is empty too, so the three places are updated for
        // messages that are not dated ahead as well.
        const QString marker = zukunft ? QStringLiteral("*") : QString();
        QWidget* form = Formfenster();
        framework::message::DokumentationDialogNachricht::MenüMarkerSetzen(
            platform::ui::findControl(form, QStringLiteral("mnuHilfe")), marker);
        framework::message::DokumentationDialogNachricht::MenüMarkerSetzen(
            platform::ui::findControl(form, QStringLiteral("mnuStatusAnzeige")), marker);
        framework::message::DokumentationDialogNachricht::MenüMarkerSetzen(
            Feld<QObject>(QStringLiteral("lblStatusAnzeige"), 6), marker);
    }
    bool fehler = false;
    // The grid is looked at only when the header has errors without an element 1. An empty error
    // field leaves the result false, whatever the grid shows.
    if (!k.Fehler.isEmpty())
        fehler = (k.Fehler.isArray() && k.Fehler.asArray().upperBound() > 0) || gridHatEintrag(fehlerGrid);
    // A message that was new at the start takes its number over here once it has one. A number
    // given at the start is not replaced.
    if (StartNachrichtNummer == 0 && k.Nummer > 0)
        StartNachrichtNummer = k.Nummer;
    auto* status = Feld<platform::ui::TextBox>(QStringLiteral("txtStatus"));
    // Forms without a status box also skip the processing of pending messages at the end.
    if (!status)
        return;
    const QString s = k.NachrichtStatus;
    // These colours have blue in the highest byte and red in the lowest: 0xC0C0FF is blue 192,
    // green 192, red 255, a light red.
    constexpr platform::ui::OleColor grün = 0xC0FFC0, gelb = 0xC0FFFF, rot = 0xC0C0FF;
    // A status not named in these branches leaves the box in its previous colour. "S" alone
    // depends on the errors found above: red with them, green without.
    if (s == QLatin1String("C") || s == QLatin1String("O"))
        status->setBackColor(grün);
    else if (s == QLatin1String("M") || s == QLatin1String("R"))
        status->setBackColor(gelb);
    else if (s == QLatin1String("E") || s == QLatin1String("F") || s == QLatin1String("L"))
        status->setBackColor(rot);
    else if (s == QLatin1String("S"))
        status->setBackColor(fehler ? rot : grün);
    QFont schrift = status->font();
    schrift.setBold(true);
    status->setFont(schrift);
    // Comes last because `k` refers to the shared header, which a handler running in here may
    // replace.
    ausstehendeMeldungenAbarbeiten();
}

void StatusVerändertSetzen()
{
    // "KH" as origin makes "KK" the recipient and the reverse. For another origin Gegenseite
    // returns its input, the two are equal, and the recipient stays. The change is made in Kopf
    // and on the form; the server learns of it with KopfSchreiben.
    Kopf.Empfänger = Gegenseite(Kopf.Herkunft) != Kopf.Herkunft ? Gegenseite(Kopf.Herkunft) : Kopf.Empfänger;
    Kopf.NachrichtStatus = QStringLiteral("M");
    KopfAnzeigen();
}

void DatenNeueNachricht()
{
    Kopf.Eingelesen = Jetzt();
    // The four dates get the same "no date" value, so a copied message does not appear checked,
    // changed, sent or printed.
    const Variant leer = framework::base::kalVORITesKonvertierung::DatumAusWert(Variant(0));
    Kopf.Geprüft = Kopf.Manipuliert = Kopf.Ausgegeben = Kopf.Gedruckt = leer;
}

bool NachrichtÄnderbar(const QString& status)
{
    const QString s = status.toUpper();
    // Looks for the letters anywhere in the text and without regard to case. A status free of S, V
    // and O may be changed straight away.
    if (!s.contains(QLatin1Char('S')) && !s.contains(QLatin1Char('V')) && !s.contains(QLatin1Char('O')))
        return true;
    // Exception to the lock: the configured user area, the origin and the recipient must each be
    // "KH" or "KL". With "KK" on one side the lock stays.
    auto intern = [](const QString& seite) { return seite == QLatin1String("KH") || seite == QLatin1String("KL"); };
    if (intern(D::KonfigWert(QStringLiteral("NutzerBereich"))) && intern(Kopf.Herkunft) && intern(Kopf.Empfänger))
        return true;
    // The user is told here, so a caller that gets false need not show a message of its own.
    Meldung(QStringLiteral("Eine Nachricht mit Status \"") + D::NachrichtStatusText(status)
            + QStringLiteral("\" kann/darf nicht verändert werden!"),
        K::Ausrufezeichen,
        QStringLiteral("Nachricht ändern"));
    return false;
}

bool ÄnderungsrechtVorhanden()
{
    return SitzungsRecht(QStringLiteral("BerechtigungNachrichtÄndern"));
}

bool Wartungsbenutzer()
{
    // The identifier is upper-cased first, so "Wartung" counts as well.
    return BenutzerKennung().toUpper() == QLatin1String("WARTUNG");
}

namespace
{
// Shared by the error LogischLöschen throws and the box LöschenBestätigen shows, so both say the
// same.
const QString OhneLöschrecht = QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu löschen!");
}

void LogischLöschen()
{
    // The right is checked here too, not only by the buttons the form shows.
    if (!ÄnderungsrechtVorhanden())
        throw AutomationError(-90000, OhneLöschrecht);
    // The message is marked, not removed: status "L" goes into the header and to the server, and
    // StatusAnzeigeFüllen shows it in red.
    Kopf.NachrichtStatus = QStringLiteral("L");
    D::NachrichtStatusSetzen(Kopf.Nummer, QStringLiteral("L"));
    framework::message::DokumentationDialogNachricht::StatusBeimLesenSetzen(QStringLiteral("L"));
}

bool LöschenBestätigen()
{
    // Comes before the check of the right, so a message with status "S" is refused for that reason
    // even to users who may delete.
    if (Kopf.NachrichtStatus == QLatin1String("S")) {
        Meldung(QStringLiteral("Nachricht im Status abgegrenzt darf nicht gelöscht werden!"), K::Ausrufezeichen);
        return false;
    }
    // Deleting changes the message: without the right the question is not even asked.
    if (!ÄnderungsrechtVorhanden()) {
        Meldung(OhneLöschrecht, K::Ausrufezeichen, QStringLiteral("Nachricht löschen"));
        return false;
    }
    // The second button is the default, so pressing Enter without reading does not delete. True
    // merely reports the consent; LogischLöschen does the marking.
    return Meldung(QStringLiteral("Sie haben die Nachricht zum Löschen ausgewählt.") + CRLF + QStringLiteral("\n")
                   + QStringLiteral("Wollen Sie diese Nachricht wirklich löschen?"),
               K::JaNein | K::Kritisch | K::ZweiterStandard,
               QStringLiteral("Nachricht löschen"))
        == A::Ja;
}

bool VerwerfenBestätigen()
{
    // True means that the changes may be thrown away; an answer other than Yes keeps them.
    return Meldung(QStringLiteral("Sie haben die Nachricht nicht gespeichert.") + CRLF + QStringLiteral("\n")
                   + QStringLiteral("Wollen Sie die Änderungen für diese Nachricht verwerfen?"),
               K::JaNein | K::Kritisch | K::ZweiterStandard,
               QStringLiteral("Nachricht speichern"))
        == A::Ja;
}

void NachrichtenÖffnen(const Variant& bedingung)
{
    // A blank text counts as no condition and is passed as a missing argument. SucheVorabLesen
    // asks ahead with the same three arguments, so a change here has to be made there too.
    const bool mit = bedingung.isString() && !bedingung.asString().trimmed().isEmpty();
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {mit ? bedingung : Variant::missing(), Variant::missing(), Variant(true)});
}

void TestFarbeSetzen(platform::ui::CheckBox* kontrollkästchen)
{
    if (!kontrollkästchen)
        return;
    // Only the value 1 is coloured; a box that is off or in another state gets the normal button
    // colour.
    kontrollkästchen->setBackColor(
        kontrollkästchen->Value() == 1 ? platform::ui::OleColor(0xC0FFFF) : platform::ui::SystemColor::ButtonFace);
}

Variant SteuerungsinformationenUmschalten()
{
    auto* rahmen = Feld<platform::ui::Frame>(QStringLiteral("frmStatusAnzeige"));
    if (!rahmen)
        return {};
    if (V::Bearbeitungsmodus == V::Anzeigen) {
        // isHidden reports the frame's own setting. isVisible would also be false while a parent
        // is hidden, and the switch would then go the wrong way.
        rahmen->setVisible(rahmen->isHidden());
        rahmen->setHeight(5490);
    } else {
        // Outside display mode the call does not toggle: the frame is closed whatever its state
        // was.
        rahmen->setVisible(false);
    }
    return {};
}

QString GridWertBereinigen(const QString& zelle)
{
    // The whole cell has to match: "1" becomes empty, "10" stays. GridHatEintrag judges
    // differently and counts a "1" as an entry.
    if (zelle == QLatin1String("0") || zelle == QLatin1String("1") || zelle == QLatin1String("'"))
        return {};
    return zelle;
}

void ReferenzenNeuLaden() { }

void LeererAufruf() { }

} // namespace framework::message::KALVORITesDialogNachricht
