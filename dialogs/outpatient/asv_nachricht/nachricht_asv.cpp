// SPDX-License-Identifier: GPL-3.0-or-later
// The message module of the specialist-outpatient and hybrid-care invoices.
#include "dialogs/outpatient/asv_nachricht/nachricht_asv.h"

#include "dialogs/shared/nachricht_dienste/fehler_eingabe.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QRegularExpression>

namespace asv
{

using platform::automation::SafeArray;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Every control lookup in the functions below goes through this window, so while no main form is
// registered they all find nothing and the functions fall back to their null branches.
QWidget* form()
{
    framework::dialog::HauptForm* h = framework::dialog::kalVORITesVorgabe::Hauptform();
    return h ? h->fenster() : nullptr;
}

// The control is searched anew by name on each call and nothing is cached. Null stands for three
// cases: no form, no control of that name, or a control of another type, so callers test the
// pointer before use. With QWidget as T a widget of any kind matches.
template <class T> T* steuer(const QString& name)
{
    QWidget* f = form();
    return f ? qobject_cast<T*>(platform::ui::findControl(f, name)) : nullptr;
}

// Text that is not a whole number, or that does not fit 32 bits, counts as 0: " 7 " gives 7, "12a"
// and "" give 0.
qint32 zahlOderNull(const QString& text)
{
    bool ok = false;
    const qint32 z = text.trimmed().toInt(&ok);
    return ok ? z : 0;
}

/// The column widths in twips.
constexpr int Breiten[] = {375, 350, 350, 5650, 550, 1800, 650, 650, 650, 450, 1350, 1350, 450, 1350};

} // namespace

namespace KALVORITesDialogNachrichtASV
{

// The order is the grid's column order and runs parallel to the widths in Breiten. Both hold 14
// entries, and the loops in this module count to 14, so a further column has to be added in all of
// these places together.
const QStringList& FehlerSpalten()
{
    static const QStringList titel {QStringLiteral("Typ"),
        QStringLiteral("Pos."),
        QStringLiteral("Feld"),
        QStringLiteral("Text"),
        QStringLiteral("Code"),
        QStringLiteral("Datei"),
        QStringLiteral("IKOrginal"),
        QStringLiteral("IKFehler"),
        QStringLiteral("Datum"),
        QStringLiteral("Zeit"),
        QStringLiteral("Nachricht"),
        QStringLiteral("DateiNr."),
        QStringLiteral("Kennz."),
        QStringLiteral("RechNr.")};
    return titel;
}

const QStringList& FehlerFeldNamen()
{
    return nachricht_dienste::ZehnFehlerFelder();
}

// Entry i is the grid column of field i in FehlerFeldNamen, so both lists must keep the same order
// and length. The sixth field goes to column 5 and the seventh to column 8: columns 6 and 7 (the
// two IKs), 12 and 13 have no entry field.
const QList<int>& FehlerFeldSpalten()
{
    static const QList<int> spalten {0, 1, 2, 3, 4, 5, 8, 9, 10, 11};
    return spalten;
}

void FehlerFelderLeeren()
{
    for (const QString& name : FehlerFeldNamen())
        if (auto* t = steuer<TextBox>(name))
            t->setText(QString());
}

const QStringList& ReiterEinstiege()
{
    static const QStringList einstiege {QStringLiteral("txtTabStopper0"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("txtTabStopper2"),
        QStringLiteral("txtTabStopper3")};
    return einstiege;
}

// The entry fields are cleared even when there is no grid. The grid is left with its heading row
// and one blank data row; PrüfFehlerÜbernehmen writes its first error into that blank row, and
// FehlerÜbernehmen removes it once a real row exists.
void FehlerGridInitialisieren(Grid* grid)
{
    FehlerFelderLeeren();
    if (!grid)
        return;
    // The size is set before the cells are written, since row 1 and all 14 columns must exist by
    // then. Cutting to two rows keeps row 1, which may still hold an old error, so the loop blanks
    // it cell by cell.
    grid->setRows(2);
    grid->setCols(14);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    for (int c = 0; c < 14; ++c) {
        grid->setColWidth(c, Breiten[c]);
        grid->setTextMatrix(0, c, FehlerSpalten().at(c));
        grid->setTextMatrix(1, c, QString());
    }
}

// Only the first six characters of the message kind decide. An invoice gets the user's own area,
// an error message the opposite one: in area KH, ASVREC gives KH and ASVFEH gives KK. Other
// message kinds and other areas give an empty text.
QString NachrichtenTypSeite(const QString& kennung)
{
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich"));
    const QString typ = kennung.left(6);
    // The hybrid-care invoice and its error message follow the rule of the specialist-outpatient
    // pair: with no side the common module applied no direction rule to them.
    const bool rechnung = typ == QLatin1String("ASVREC") || typ == QLatin1String("115FRE");
    const bool fehler = typ == QLatin1String("ASVFEH") || typ == QLatin1String("115FEH");
    if (!rechnung && !fehler)
        return {};
    if (bereich == QLatin1String("KH"))
        return rechnung ? QStringLiteral("KH") : QStringLiteral("KK");
    if (bereich == QLatin1String("KK"))
        return rechnung ? QStringLiteral("KK") : QStringLiteral("KH");
    return {};
}

// Turns the list of check errors into grid rows, one per entry that is itself an array; other
// entries are skipped without leaving a gap.
void PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehler"));
    // Resetting comes before the test of the list, so a check that returns no array still wipes
    // the errors of the previous one.
    FehlerGridInitialisieren(grid);
    if (!grid || !fehlerListe.isArray())
        return;
    const SafeArray& liste = fehlerListe.asArray();
    bool erste = true;
    // An element at index 0 is passed over even if the array's lower bound is 0.
    for (qint32 i = std::max(1, liste.lowerBound()); i <= liste.upperBound(); ++i) {
        if (!liste.at(i).isArray())
            continue;
        const SafeArray& f = liste.at(i).asArray();
        // The first error uses the blank row left by the reset, and only later ones append a row.
        // Three errors therefore end with Rows() at 4, heading included.
        if (!erste)
            grid->setRows(grid->Rows() + 1);
        erste = false;
        const int zeile = grid->Rows() - 1;
        // Values start at element 2 of the entry, so column 0 takes element 2 and column 4 takes
        // element 6. A short entry with upper bound 4 fills columns 0 to 2 and leaves 3 and 4
        // empty.
        for (int c = 0; c <= 4; ++c)
            grid->setTextMatrix(
                zeile, c, c + 2 <= f.upperBound() ? platform::automation::toText(f.at(c + 2)) : QString());
    }
}

// The result has the same five elements in every case: null, an empty text, the segment name in
// capitals and two numbers. Without a usable grid the name is empty and both numbers are 0, so the
// caller need not check the shape.
Variant FehlerPositionKKLesen()
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehlerKK"));
    if (!grid || grid->Rows() < 2 || grid->Cols() < 3)
        return Variant(
            SafeArray::of({Variant::null(), Variant(QString()), Variant(QString()), Variant(0), Variant(0)}));
    // With the heading row as the current row, the first data row is read instead.
    const int zeile = std::max(1, grid->Row());
    const QString tag = grid->TextMatrix(zeile, 0).toUpper();
    return Variant(SafeArray::of({Variant::null(),
        Variant(QString()),
        Variant(tag),
        Variant(zahlOderNull(grid->TextMatrix(zeile, 1))),
        Variant(zahlOderNull(grid->TextMatrix(zeile, 2)))}));
}

// Stops at the first failure, the sender before the recipient, so the user sees one message at a
// time. A box missing from the form is treated like an empty one. Only presence is tested, not
// length or digits.
bool IKPrüfen()
{
    const QString titel = QStringLiteral("Verordnungsdaten/Rechnungsdaten prüfen");
    auto* absender = steuer<TextBox>(QStringLiteral("txtAbsenderIK"));
    auto* empfänger = steuer<TextBox>(QStringLiteral("txtEmpfängerIK"));
    if (!absender || absender->Text().trimmed().isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("Die Absender-IK muß gefüllt sein!"), framework::dialog::Knöpfe::Kritisch, titel);
        return false;
    }
    if (!empfänger || empfänger->Text().trimmed().isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("Die Empfänger-IK muß gefüllt sein!"), framework::dialog::Knöpfe::Kritisch, titel);
        return false;
    }
    return true;
}

// Looks up the name only for an input of exactly nine characters, so a half-typed IK causes no
// server call.
QString KrankenkassenNameLesen(const QString& ik)
{
    if (ik.size() != 9)
        return {};
    QString kasse = framework::messagelist::kalVORITesDialogNachrichten::KassenIKZuKartenIK(ik);
    // An IK without a mapping is searched under its own number.
    if (kasse.isEmpty())
        kasse = ik;
    try {
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"), Variant(true));
        const Variant name = platform::automation::callMethod(objekt,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(kasse))});
        // The answer may be a single value or an array. The first element is taken at lowerBound()
        // because the base is not assumed, and an array whose upper bound lies below its lower one
        // yields an empty name.
        if (name.isArray()) {
            const SafeArray& a = name.asArray();
            return a.upperBound() >= a.lowerBound() ? platform::automation::toText(a.at(a.lowerBound())) : QString();
        }
        return name.isNull() || name.isEmpty() ? QString() : platform::automation::toText(name);
    } catch (const platform::automation::AutomationError& fehler) {
        // A server that cannot answer leaves the name empty; the IK stays as typed.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Name zur IK lesen"));
        return {};
    }
}

void FehlerÜbernehmen()
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehler"));
    if (!grid)
        return;
    if (grid->Rows() < 2)
        FehlerGridInitialisieren(grid);
    grid->setRows(grid->Rows() + 1);
    const int zeile = grid->Rows() - 1;
    for (qsizetype i = 0; i < FehlerFeldNamen().size(); ++i)
        if (auto* t = steuer<TextBox>(FehlerFeldNamen().at(i)))
            grid->setTextMatrix(zeile, FehlerFeldSpalten().at(i), t->Text());
    // Drops the blank placeholder row after the append. On a freshly reset grid the row count goes
    // from 2 to 3 and back to 2, and the new error moves up to row 1. With Rows() at 2 or less
    // nothing is removed, so at least one data row remains.
    if (grid->Rows() > 2 && grid->TextMatrix(1, 0).isEmpty())
        grid->RemoveItem(1);
    FehlerFelderLeeren();
}

// Taking over an error needs a segment name plus a code or a text. FehlerBereichVerbinden runs
// this on each change of those three boxes; a box that does not exist counts as empty.
void FehlerKnöpfeSetzen()
{
    auto* knopf = steuer<platform::ui::CommandButton>(QStringLiteral("cmdFehlerÜbernehmen"));
    auto text = [](const char* name) {
        auto* t = steuer<TextBox>(QString::fromUtf8(name));
        return t ? t->Text() : QString();
    };
    if (knopf)
        knopf->setEnabled(!text("txtSegmentName").isEmpty()
            && (!text("txtFehlercode").isEmpty() || !text("txtFehlertext").isEmpty()));
}

namespace
{

// Shared by opening and closing a message. The grid stays enabled in both states, while the entry
// fields and the delete button follow `offen`.
void bereichSetzen(bool offen)
{
    FehlerFelderLeeren();
    if (auto* g = steuer<Grid>(QStringLiteral("grdFehler")))
        g->setEnabled(true);
    // Disabled on opening too, because the fields have just been emptied; FehlerKnöpfeSetzen
    // enables it once enough has been typed.
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerÜbernehmen")))
        k->setEnabled(false);
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerLöschen")))
        k->setEnabled(offen);
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerÄndern")); k && offen)
        k->setEnabled(true);
    for (const QString& name : FehlerFeldNamen())
        if (auto* t = steuer<QWidget>(name))
            t->setEnabled(offen);
}

} // namespace

void ObjektÖffnenErgänzen()
{
    bereichSetzen(true);
}

void ObjektSchließenErgänzen()
{
    bereichSetzen(false);
}

// Builds one segment per data row, with 14 values each: columns the grid lacks are filled with
// empty texts, so positions stay fixed.
QList<Variant> FehlerSegmenteAusGrid(const Grid* g, const QString& schlüssel)
{
    QList<Variant> segmente;
    if (!g)
        return segmente;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList werte;
        bool gefüllt = false;
        for (int c = 0; c < 14; ++c) {
            QString t = c < g->Cols() ? g->TextMatrix(r, c) : QString();
            // A cell holding exactly "0" is treated as empty before the row is judged, so a row of
            // zeros and blanks produces no segment, and a zero beside real values is handed on as
            // an empty text.
            if (t == QLatin1String("0"))
                t.clear();
            gefüllt = gefüllt || !t.isEmpty();
            werte << t;
        }
        if (gefüllt)
            segmente << Variant(DBFunctions::SegmentBauen(schlüssel, werte));
    }
    return segmente;
}

// The caller keeps `erste` across a run of calls and starts it at true. The first usable segment
// then cuts the grid to one data row and overwrites it, and later ones append. A segment that is
// no array returns before `erste` is touched, so the next valid one still starts the grid afresh.
void FehlerZeileEintragen(Grid* g, bool& erste, const Variant& segment)
{
    if (!g || !segment.isArray())
        return;
    const SafeArray& s = segment.asArray();
    if (erste) {
        g->setRows(2);
        erste = false;
    } else {
        g->setRows(g->Rows() + 1);
    }
    const int z = g->Rows() - 1;
    // All 14 columns are written, column 0 from element 2 and column 13 from element 15. Elements
    // beyond the upper bound become empty texts, which also clears what row 1 held before.
    for (int c = 0; c < 14; ++c)
        D::GridZelleSetzen(g, c, z, c + 2 <= s.upperBound() ? platform::automation::toText(s.at(c + 2)) : QString());
}

// Searches the form passed in rather than the registered main form. Each call adds another
// connection, so it belongs once in a form's set-up.
void FehlerBereichVerbinden(QWidget* f)
{
    // The box is also the connection's context object, so the connection ends when the box is
    // destroyed.
    for (const char* name : {"txtFehlercode", "txtFehlertext", "txtSegmentName"})
        if (auto* t = qobject_cast<TextBox*>(platform::ui::findControl(f, QString::fromUtf8(name))))
            QObject::connect(t, &TextBox::Change, t, [] { FehlerKnöpfeSetzen(); });
}

// Reads one field of the supplement row belonging to a message. A number of 0 or less has no row
// and returns without a server call. A failed read is reported and then looks like an empty field
// to the caller.
QString ZusatzFeldLesen(const QString& klasse, const QString& feld, qint32 nachricht)
{
    if (nachricht <= 0)
        return {};
    try {
        const auto zusatz = D::ServerObjektErzeugen(klasse, Variant(true));
        const Variant w = platform::automation::callMethod(zusatz,
            QStringLiteral("FeldLesen"),
            {Variant(feld), Variant(QStringLiteral("WHERE NachrichtNr = ") + D::SQLZahl(nachricht))});
        // Unwraps one level only. An empty array stays an array here and is turned into an empty
        // text by the next line, as is an array within an array.
        const Variant e = w.isArray() && w.asArray().upperBound() >= w.asArray().lowerBound()
            ? w.asArray().at(w.asArray().lowerBound())
            : w;
        return e.isNull() || e.isEmpty() || e.isArray() ? QString() : platform::automation::toText(e);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Feld der Nachricht lesen"));
        return {};
    }
}

// An empty result means refusal. IK 123456789 with invoice R17 gives "-P:-N123456789-RR17"
// followed by the suffix. A hyphen inside the invoice number is accepted, as in "20-17"; one after
// a space, or a quotation mark, is not.
QString WerkbankParameter(const QString& ik, const QString& rechnungsNr, const QString& suffix)
{
    // The supplement's values go into another program's command line: only a nine-digit IK and
    // an invoice number that cannot add a switch of its own.
    static const QRegularExpression neunZiffern(QStringLiteral("^\\d{9}$"));
    if (!neunZiffern.match(ik).hasMatch() || rechnungsNr.contains(QStringLiteral(" -"))
        || rechnungsNr.contains(QLatin1Char('"')))
        return {};
    return QStringLiteral("-P:-N") + ik + QStringLiteral("-R") + rechnungsNr + suffix;
}

void AbrechnungAnzeigen(const QString& klasse, const QString& suffix)
{
    namespace K = framework::dialog::Knöpfe;
    const qint32 nummer = framework::message::KALVORITesDialogNachricht::Kopf.Nummer;
    if (nummer <= 0) {
        framework::dialog::Meldung(QStringLiteral("Keine Abrechnung ermittelbar!"), K::NurOK);
        return;
    }
    // A field that could not be read arrives as an empty text. An empty IK fails the nine-digit
    // test, so that case ends in the message below instead of opening the dialog.
    const QString parameter = WerkbankParameter(ZusatzFeldLesen(klasse, QStringLiteral("LeistungsErbringerIK"), nummer),
        ZusatzFeldLesen(klasse, QStringLiteral("RechnungsNR"), nummer),
        suffix);
    if (parameter.isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Die Abrechnung kann nicht angezeigt werden: Leistungserbringer-IK "
                                                  "oder Rechnungsnummer der Nachricht sind ungültig!"),
            K::Ausrufezeichen);
        return;
    }
    try {
        D::DialogAufrufen(QStringLiteral("otherprov_302"), 0, parameter);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::Meldung(fehler.description(), K::Kritisch);
    }
}

void RoutingErmitteln(
    const QString& gesetz, const QString& klasse, const QString& absenderIK, const QString& empfängerIK)
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    // The server reads the reference by the record's number: that of the supplement row.
    const QString zusatz = ZusatzFeldLesen(klasse, QStringLiteral("Nummer"), N::Kopf.Nummer);
    // Without a supplement row, as with a message number of 0, the reference is passed as a
    // missing argument rather than as an array with number 0.
    const Variant bezug = zusatz.isEmpty()
        ? Variant::missing()
        : Variant(SafeArray::of({Variant(klasse), Variant(QStringLiteral("KKGIK")), Variant(zusatz.toInt())}));
    Variant text(QStringLiteral("00"));
    try {
        N::RoutingErmitteln(N::GesetzesVorlageNummer(gesetz), text, absenderIK, empfängerIK, Variant::missing(), bezug);
    } catch (const platform::automation::AutomationError& fehler) {
        // The labels keep what they showed.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Routing ermitteln"));
    }
}

// Works in two steps: the catalogue's number is read by its Kennung, then the entry whose key is
// the IK within that catalogue. Unlike the other readers here it lets an AutomationError through,
// which KostenträgerÜbernehmen catches.
QString KostenträgerUmschlüssel(const QString& ik)
{
    auto erstes = [](const Variant& w) {
        return w.isArray() && w.asArray().upperBound() >= w.asArray().lowerBound()
            ? w.asArray().at(w.asArray().lowerBound())
            : w;
    };
    const auto definition = D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition"), Variant(true));
    const Variant n = erstes(platform::automation::callMethod(definition,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = 'KVWL_ASV_VKNR'"))}));
    // Without the catalogue there is no number to search with, so the second query is not sent.
    if (n.isNull() || n.isEmpty())
        return {};
    const auto eintrag = D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag"), Variant(true));
    const Variant um = erstes(platform::automation::callMethod(eintrag,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Umschlüssel")),
            Variant(QStringLiteral("WHERE KatalogNummer = ") + D::SQLZahl(platform::automation::toLong(n))
                + QStringLiteral(" AND Schlüssel = ") + D::SQLText(ik))}));
    return um.isNull() || um.isEmpty() || um.isArray() ? QString() : platform::automation::toText(um);
}

// Acts only while a message is being created or changed, and only on an IK of nine characters;
// otherwise box and segment stay untouched.
void KostenträgerÜbernehmen(const QString& ik, TextBox* empfängerIK, Variant& dokSegment)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    if ((V::Bearbeitungsmodus != V::Anlegen && V::Bearbeitungsmodus != V::Ändern) || ik.size() != 9)
        return;
    // Set before the lookup, so the chosen IK stands in the box even if the server fails or knows
    // no entry for it.
    if (empfängerIK)
        empfängerIK->setText(ik);
    try {
        const QString text = KostenträgerUmschlüssel(ik);
        if (text.isEmpty() || !dokSegment.isArray() || dokSegment.asArray().upperBound() < 3)
            return;
        // Element 3 is replaced in a local array that is then assigned back, so the caller's
        // segment changes only after the lookup has succeeded.
        SafeArray dok = dokSegment.asArray();
        dok(3) = Variant(text);
        dokSegment = Variant(dok);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::Meldung(fehler.description(), framework::dialog::Knöpfe::Kritisch);
    }
}

} // namespace KALVORITesDialogNachrichtASV

void NachrichtASVModul::FehlerGridInitialisieren(Grid* grid)
{
    // The namespace has to be spelled out: inside the class the bare name finds this method first,
    // which would call itself without end. The same holds for the three methods that follow.
    KALVORITesDialogNachrichtASV::FehlerGridInitialisieren(grid);
}

QString NachrichtASVModul::NachrichtenTypSeite(const QString& kennung)
{
    return KALVORITesDialogNachrichtASV::NachrichtenTypSeite(kennung);
}

void NachrichtASVModul::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    KALVORITesDialogNachrichtASV::PrüfFehlerÜbernehmen(fehlerListe);
}

Variant NachrichtASVModul::FehlerPositionKKLesen()
{
    return KALVORITesDialogNachrichtASV::FehlerPositionKKLesen();
}

// The framework receives only a pointer, so the module is a static object that outlives the call
// and the form. Further calls set the same instance again.
void ModulInstallieren()
{
    static NachrichtASVModul modul;
    framework::message::NachrichtenModulSetzen(&modul);
}

} // namespace asv
