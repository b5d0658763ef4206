// SPDX-License-Identifier: GPL-3.0-or-later
// Reasons and message types, the window title, the start switches, the error grid with its
// "FHL" segments, the message-module contract and the offer of the converted XML original.
#include "dialogs/rehabilitation/quarzel/quarzel.h"

#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/msg_box.h"

#include <QMetaObject>
#include <QWidget>

namespace Quarzel
{

using framework::message::ElementText;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

// Turns reason codes into variant names and numbers, carries errors between the error grid and the
// "FHL" segments, and offers the XML original of a converted message. The reason table yields a
// name, which the structure tables resolve to a number, a description and a procedure; the result
// is also left in the framework's global type fields. Grid writers and readers share one layout,
// column k in element k + 1, so a change to one side needs the same change to the other.
// `ModulEinrichten()` has to run before the framework can reach the overrides of `Modul`. The
// offer depends on the message head being loaded and on this flag, which lets it run once.
bool g_originalGeprüft = false;
// Registered by address in `ModulEinrichten()`, so it has to live as long as the program; hence
// namespace scope and not a local.
Modul g_modul;

// Null while no main form is set; callers test for it and then skip their work on the controls.
QWidget* hauptFenster()
{
    framework::dialog::HauptForm* form = framework::dialog::kalVORITesVorgabe::Hauptform();
    return form ? form->fenster() : nullptr;
}

// Null, Empty, missing and array values become "" here, so that `toText` is only given a single
// value.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

// An index outside the bounds, or a row that is no array, gives Empty. A failed table lookup can
// therefore be passed straight in without a check of its own.
Variant zeilenElement(const Variant& zeile, qint32 i)
{
    return zeile.isArray() && i <= zeile.asArray().upperBound() && i >= zeile.asArray().lowerBound()
        ? zeile.asArray().at(i)
        : Variant();
}

/// Widens every column to its widest cell + 100 twips.
void spaltenAnpassen(platform::ui::Grid* grid)
{
    // Row 0 is measured too, so titles count as well as data. Columns only grow: one that is
    // already wide enough keeps its width.
    for (int c = 0; c < grid->Cols(); ++c)
        for (int r = 0; r < grid->Rows(); ++r) {
            const int breite = grid->TextWidth(grid->TextMatrix(r, c)) + 100;
            if (breite > grid->ColWidth(c))
                grid->setColWidth(c, breite);
        }
}

} // namespace

// ---- reasons and message types ----------------------------------------------------------------

const QList<AnlassTyp>& AnlassTabelle()
{
    // Built on the first call and kept, so the returned reference stays valid. Each code stands in
    // one row only; a code entered twice would resolve to the earlier row.
    static const QList<AnlassTyp> tabelle {
        {QStringLiteral("MEDR01"), {"11", "18", "50"}, false},
        {QStringLiteral("MEDR02"),
            {"01",
                "02",
                "03",
                "05",
                "06",
                "07",
                "08",
                "09",
                "10",
                "12",
                "13",
                "14",
                "15",
                "16",
                "17",
                "51",
                "52",
                "53",
                "54",
                "55",
                "56",
                "62"},
            true},
        {QStringLiteral("MEDR03"), {"04", "20", "21", "57", "58", "59"}, true},
        {QStringLiteral("MEDR04"), {"30", "31", "32", "60", "61", "63"}, true},
    };
    return tabelle;
}

std::optional<QString> VarianteAusAnlass(const QString& anlass)
{
    // Codes are compared as text, so "1" does not find "01". With the table above, "18" gives
    // "MEDR01-18" and "30" gives "MEDR04-30a".
    for (const AnlassTyp& zeile : AnlassTabelle())
        if (zeile.anlässe.contains(anlass))
            return zeile.typ + QLatin1Char('-') + anlass + (zeile.endungA ? QStringLiteral("a") : QString());
    return std::nullopt;
}

qint32 NachrichtenTypAusAnlass(QString& typName, const QString& anlass)
{
    // The name is resolved first, so an unknown reason returns before `typName` or the global type
    // fields are touched; they keep their earlier values.
    const std::optional<QString> name = VarianteAusAnlass(anlass);
    if (!name) {
        framework::dialog::Meldung(QStringLiteral("Nachrichtentyp unbekannt"));
        return 0;
    }
    typName = *name;
    const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(Variant(*name));
    // Element 0 of the variant's row is its number. A name that the structure tables lack gives an
    // Empty element and so the number 0, although `typName` is already set by then.
    const qint32 nummer
        = platform::automation::toLong(zeilenElement(zeile, 0).isEmpty() ? Variant(0) : zeilenElement(zeile, 0));
    // The global type fields are set together, so name and number describe the same variant for
    // whoever reads them later.
    N::TypKennung = *name;
    N::TypNummer = nummer;
    return nummer;
}

QString DialogTitel(const QString& variante, const QString&)
{
    // Element 5 of the variant's row holds the description; without one the bare name is returned,
    // with no suffix. The second parameter is not used.
    const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(Variant(variante));
    const QString beschreibung = text(zeilenElement(zeile, 5));
    return beschreibung.isEmpty() ? variante : beschreibung + QStringLiteral(" im Tessaro Server ");
}

QString PartnerBezeichnung(const QString& seite)
{
    // Case does not matter for the side or the facility type: side "kh" with the type "kl" gives
    // "Klinik". Any other facility type gives "", as does an unknown side.
    const QString s = seite.toUpper();
    if (s == QLatin1String("KH")) {
        const QString typ = D::KonfigWert(QStringLiteral("EinrichtungsTyp")).toUpper();
        if (typ == QLatin1String("KH"))
            return QStringLiteral("Krankenhaus");
        if (typ == QLatin1String("KL"))
            return QStringLiteral("Klinik");
        return {};
    }
    if (s == QLatin1String("KK"))
        return QStringLiteral("Krankenkasse");
    return {};
}

QString AufrufParameterLesen(const QString& schalter, const QString& parameter, qint32 länge)
{
    // An empty switch counts as not found, because `indexOf("")` would report position 0. The
    // value starts at a fixed offset of 3, whatever the length of the switch: "-P:" in " -P:KH" is
    // found at 1, so two characters from position 4 give "KH". A negative `länge` is raised to 0,
    // since `mid` would otherwise return the whole rest.
    const qsizetype at = schalter.isEmpty() ? -1 : parameter.indexOf(schalter);
    return at < 0 ? QString() : parameter.mid(at + 3, qMax(0, länge));
}

QStringList BegleitpersonTitel()
{
    // The empty first title belongs to the number column, so a title's index here equals its grid
    // column: "Geburtsdatum" has index 6 and column 6.
    return {QString(),
        QStringLiteral("Hinweis Kostenübernahme"),
        QStringLiteral("Vorname"),
        QStringLiteral("Nachname"),
        QStringLiteral("Namenszusatz"),
        QStringLiteral("Titel"),
        QStringLiteral("Geburtsdatum"),
        QStringLiteral("Vorsatzwort"),
        QStringLiteral("Art Beg.")};
}

// ---- the error grid and the FHL segments ------------------------------------------------------

QStringList FehlerGridTitel()
{
    // There is no entry for the number column, so index i belongs to column i + 1 and segment
    // element i + 2: "Fehlertext" has index 3, column 4 and element 5.
    return {QStringLiteral("SegmentName"),
        QStringLiteral("Wdhl"),
        QStringLiteral("Feld"),
        QStringLiteral("Fehlertext"),
        QStringLiteral("Fehlercode"),
        QStringLiteral("Dateiname"),
        QStringLiteral("Erstellungsdatum"),
        QStringLiteral("Erstellungsuhrzeit"),
        QStringLiteral("NachrichtenReferenzNr"),
        QStringLiteral("DateiNr")};
}

Variant FehlerSegmenteAusGrid(const platform::ui::Grid* grid)
{
    // Column k goes to element k + 1 everywhere, in the writers as in the readers (elements 2 to
    // 11).
    Variant fehler(SafeArray::of({Variant()}));
    // Even without a grid the list holds its unused element 0, so its upper bound is the number of
    // segments, here 0.
    if (!grid)
        return fehler;
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList spalten;
        bool leer = true;
        for (int c = 1; c <= 10; ++c) {
            // A column that the grid does not have reads as empty, so every segment has the same
            // length even from a narrower grid.
            const QString zelle = c < grid->Cols() ? grid->TextMatrix(r, c) : QString();
            leer = leer && zelle.isEmpty();
            spalten << zelle;
        }
        // Empty rows leave no gap: if only rows 1 and 3 are filled, they become segments 1 and 2
        // and are read back into rows 1 and 2.
        if (leer)
            continue;
        SafeArray segment(0, 13);
        segment(0) = Variant("FHL");
        segment(1) = Variant("FHL");
        for (int c = 1; c <= 10; ++c)
            segment(c + 1) = Variant(spalten[c - 1]);
        // The two closing elements are written as empty text. "DateiNr" goes to element 11, so the
        // reader's fallback to element 12 finds nothing in segments written here.
        segment(12) = Variant(QString());
        segment(13) = Variant(QString());
        fehler.array().append(Variant(segment));
    }
    return fehler;
}

void FehlerSegmenteInsGrid(platform::ui::Grid* grid, const Variant& fehler)
{
    if (!grid || !fehler.isArray())
        return;
    const SafeArray& liste = fehler.asArray();
    // Element 0 is unused, so the upper bound is the number of segments; a list without errors
    // leaves the grid as it is.
    const qint32 n = liste.upperBound();
    if (n < 1)
        return;
    // One row more than segments, for the titles. The grid is only enlarged; rows after the last
    // segment keep their contents.
    if (grid->Rows() < n + 1)
        grid->setRows(n + 1);
    for (qint32 i = 1; i <= n; ++i) {
        const Variant& segment = liste.at(i);
        grid->setTextMatrix(i, 0, QString::number(i));
        for (int c = 1; c <= 10 && c < grid->Cols(); ++c) {
            QString wert = ElementText(segment, c + 1);
            // A message stored by the earlier writers keeps "DateiNr" in element 12.
            if (c == 10 && wert.isEmpty())
                wert = ElementText(segment, 12);
            grid->setTextMatrix(i, c, wert);
        }
    }
    spaltenAnpassen(grid);
}

void Modul::FehlerGridInitialisieren(platform::ui::Grid* grid)
{
    if (!grid)
        return;
    // The empty title in front moves the error titles to columns 1 to 10 and leaves column 0 for
    // the row numbers.
    D::GridInitialisieren(grid, QStringList {QString()} + FehlerGridTitel(), 1);
    if (QWidget* fenster = hauptFenster()) {
        // By name through the form's control index, not a walk over every child; the names are
        // made once and looked up in one go (the form is emptied at every read).
        static const QStringList namen = [] {
            QStringList n;
            for (int i = 0; i <= 9; ++i)
                n << platform::ui::arrayElementName(QStringLiteral("txtFehler"), i);
            return n;
        }();
        QList<QWidget*> liste;
        // The cast drops null entries and objects that are no widgets, so a form lacking some of
        // the `txtFehler` fields still gets the others emptied.
        for (QObject* objekt : platform::ui::findControls(fenster, namen))
            if (auto* feld = qobject_cast<QWidget*>(objekt))
                liste << feld;
        SteuerelementeLeeren(liste);
    }
}

QString Modul::NachrichtenTypSeite(const QString&)
{
    return {};
}

void Modul::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    QWidget* fenster = hauptFenster();
    // The grid is looked up by name; without a main form or a `grdFehler` the errors are dropped
    // silently.
    auto* grid = fenster
        ? qobject_cast<platform::ui::Grid*>(platform::ui::findControl(fenster, QStringLiteral("grdFehler")))
        : nullptr;
    if (!grid)
        return;
    const qint32 alle = framework::message::PrüfFehlerAnzahl(fehlerListe);
    // With 130 errors, `n` is 100: the grid gets 101 rows including the titles, and the message at
    // the end reports 30 as not listed.
    const qint32 n = qMin(alle, HöchsteFehlerZeilen);
    grid->setRows(n + 1);
    for (qint32 k = 1; k <= n; ++k) {
        const Variant& fehler = fehlerListe.asArray().at(k);
        grid->setTextMatrix(k, 0, QString::number(k));
        // Columns 1 to 9 take elements 2 to 10. Column 10, "DateiNr", is blanked below, as the row
        // may still show an earlier error.
        for (int c = 1; c <= 9; ++c)
            grid->setTextMatrix(k, c, ElementText(fehler, c + 1));
        if (grid->Cols() > 10)
            grid->setTextMatrix(k, 10, QString());
    }
    // Without errors one blank data row stays under the titles, and its old cells are cleared.
    if (n == 0) {
        grid->setRows(2);
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setTextMatrix(1, c, QString());
    }
    spaltenAnpassen(grid);
    // The errors after the 100th are counted in a line of their own.
    if (alle > n)
        framework::dialog::Meldung(QStringLiteral("Die Vorprüfung hat ") + QString::number(alle)
                + QStringLiteral(" Fehler gemeldet; angezeigt werden die ersten ") + QString::number(n)
                + QStringLiteral(", ") + QString::number(alle - n) + QStringLiteral(" Fehler sind nicht aufgeführt."),
            framework::dialog::Knöpfe::Ausrufezeichen);
}

Variant Modul::FehlerPositionKKLesen()
{
    return framework::message::FehlerpositionLeer();
}

void ModulEinrichten()
{
    framework::message::NachrichtenModulSetzen(&g_modul);
}

// ---- the converted original -------------------------------------------------------------------

void OriginalGeprüftZurücksetzen(bool geprüft)
{
    g_originalGeprüft = geprüft;
}

bool OriginalNachrichtAnzeigen()
{
    // The flag is set before the other checks, so a call that finds nothing to offer also uses up
    // the one offer; `OriginalGeprüftZurücksetzen()` allows another.
    if (g_originalGeprüft)
        return false;
    g_originalGeprüft = true;
    if (N::Kopf.Herkunft != QLatin1String("KK"))
        return false;
    QList<qint32> gebunden;
    if (N::Kopf.Bindungen.isArray()) {
        // The first element is passed over, and Null or Empty entries are left out.
        const SafeArray& b = N::Kopf.Bindungen.asArray();
        for (qint32 i = b.lowerBound() + 1; i <= b.upperBound(); ++i)
            if (!b.at(i).isNull() && !b.at(i).isEmpty())
                gebunden << platform::automation::toLong(b.at(i));
    }
    if (N::Kopf.GebundenAn.isArray()) {
        // Here each entry is a row of its own: only those with "27" in element 1 count, and
        // element 2 gives the message number.
        const SafeArray& an = N::Kopf.GebundenAn.asArray();
        for (qint32 i = an.lowerBound(); i <= an.upperBound(); ++i)
            if (ElementText(an.at(i), 1) == QLatin1String("27"))
                gebunden << platform::automation::toLong(zeilenElement(an.at(i), 2));
    }
    if (gebunden.isEmpty())
        return false;
    const platform::automation::ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    for (const qint32 nummer : gebunden) {
        // Only a message with status 'V' yields a variant; for other numbers the loop moves on to
        // the next.
        const Variant variante = platform::automation::callMethod(nachricht,
            QStringLiteral("FeldLesen"),
            {Variant("NachrichtenTypVariante"),
                Variant(QStringLiteral("NachrichtStatus = 'V' AND Nummer = ") + D::SQLZahl(nummer))});
        if (variante.isNull() || variante.isEmpty())
            continue;
        namespace S = framework::dialog::DialogStrukturTabellen;
        const QString name = text(zeilenElement(S::NachrichtenTypVarianteHolen(variante), 1));
        if (name.isEmpty())
            continue;
        // The stored variant first gives the name (element 1), then the row of that name gives the
        // procedure key (element 2), whose template must name `GesetzXML`. Messages of other
        // procedures are passed over without a question.
        const Variant gesetz = zeilenElement(S::NachrichtenTypVarianteHolen(Variant(name)), 2);
        if (text(zeilenElement(S::GesetzesVorlageHolen(gesetz), 1)) != GesetzXML)
            continue;
        // Any answer but Ja goes on to the next bound message, so the user may be asked more than
        // once within a call.
        if (framework::dialog::Meldung(QStringLiteral("Es liegt eine Konvertierung vor!\r\n\r\nOriginal XML-Nachricht ")
                    + name + QStringLiteral(" anzeigen?"),
                framework::dialog::Knöpfe::Ausrufezeichen | framework::dialog::Knöpfe::JaNein)
            != framework::dialog::Antwort::Ja)
            continue;
        // The program of the original comes from the workstation's program table.
        D::DialogAufrufen(name, nummer, QStringLiteral(" -P:-N") + QString::number(nummer));
        // The program closes its main form, which runs the end steps.
        if (QWidget* fenster = hauptFenster())
            QMetaObject::invokeMethod(fenster, &QWidget::close, Qt::QueuedConnection);
        // The close is only queued, so the caller receives true while the main form is still open.
        return true;
    }
    return false;
}

QString FreigabeIK()
{
    // The static is filled at the first call, so a setting changed later takes effect only at the
    // next program start.
    static const QString ik = [] {
        const Variant wert
            = framework::dialog::kalVORITesDialog::EinstellungHolen(QStringLiteral("FREIGABENUMMER_01A_IK"));
        const QString t
            = wert.isEmpty() || wert.isNull() || wert.isArray() ? QString() : platform::automation::toText(wert);
        // The release IK was built into the programs; a setting may name another.
        return t.trimmed().isEmpty() ? QStringLiteral("111170019") : t.trimmed();
    }();
    return ik;
}

} // namespace Quarzel
