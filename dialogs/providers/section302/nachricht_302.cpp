// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/section302/nachricht_302.h"

#include "dialogs/shared/nachricht_dienste/nachricht_regeln.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QCoreApplication>

namespace section302
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{
/// The element of a pre-check error in columns 1 … 12 (0: the column stays empty).
constexpr int PrüfElemente[13] = {0, 2, 3, 4, 5, 6, 8, 9, 12, 10, 11, 7, 0};

// Empty, null and array values all become an empty string before any conversion is tried, so
// callers can test a field the server left blank with the same check as an empty text.
QString zahlText(const Variant& wert)
{
    if (wert.isEmpty() || wert.isNull() || wert.isArray())
        return {};
    return platform::automation::toText(wert).trimmed();
}

// Text that is no whole number, or one outside the qint32 range, gives 0. The callers rely on
// this: 0 stands for "no such record" in every number they look up.
qint32 zahl(const Variant& wert)
{
    bool ok = false;
    const qint32 n = zahlText(wert).toInt(&ok);
    return ok ? n : 0;
}

// `bedingung` is passed on as a complete WHERE clause, so the caller must quote text values
// itself, as PartnerNummer does with SQLText.
Variant feldLesen(const QString& klasse, const QString& feld, const QString& bedingung)
{
    return platform::automation::callMethod(
        D::ServerObjektErzeugen(klasse), QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)});
}
} // namespace

// The instance is built on the first call and lives until the program ends. Its fields therefore
// outlast a single form, which is why a new form has to call Zurücksetzen before using it.
KALVORITesDialogNachricht302& Modul302()
{
    static KALVORITesDialogNachricht302 modul;
    return modul;
}

// Clears only the values kept between calls. The form set in `m_eingabe` stays, so a caller that
// changes forms must also call setForm.
void KALVORITesDialogNachricht302::Zurücksetzen()
{
    FehlerZeileInBearbeitung = 0;
    GemerkteIKs = {QString(), QString(), QString()};
    LeistungserbringerNummerGemerkt = 0;
    RechnungsstellerIK.clear();
    LeistungserbringerIK.clear();
    LeistungserbringerAbrechnungsCode.clear();
    LeistungserbringerTarifkennzeichen.clear();
    LeistungserbringerRechnungsArt.clear();
    KrankenhausGruppeNummer = 0;
}

// A control the form does not have reads as an empty text, so the rules built on this treat a
// missing IK box like an empty one.
QString KALVORITesDialogNachricht302::text(const QString& name) const
{
    auto* t = m_eingabe.feld(name);
    return t ? t->Text() : QString();
}

QStringList KALVORITesDialogNachricht302::FehlerSpaltenTitel()
{
    return {QStringLiteral("Typ"),
        QStringLiteral("Pos."),
        QStringLiteral("Feld"),
        QStringLiteral("Text"),
        QStringLiteral("Code"),
        QStringLiteral("Datum"),
        QStringLiteral("Zeit"),
        QStringLiteral("DateiNr."),
        QStringLiteral("NachrichtgruppeNr."),
        QStringLiteral("NachrichtNr."),
        QStringLiteral("Datei"),
        QStringLiteral("Absender")};
}

// Columns outside 1 … 12 give 0, just like a column without an element. The order is not
// continuous: column 6 shows element 8, column 8 element 12, column 11 element 7, and column 12
// has none.
int KALVORITesDialogNachricht302::PrüfFehlerElement(int spalte)
{
    return spalte >= 1 && spalte <= 12 ? PrüfElemente[spalte] : 0;
}

QStringList KALVORITesDialogNachricht302::FehlerFeldNamen()
{
    return nachricht_dienste::ZwölfFehlerFelder();
}

// "Nr" takes column 0, which puts the twelve titles in columns 1 … 12, the numbering that
// `PrüfElemente` and the entry fields use.
void KALVORITesDialogNachricht302::FehlerGridInitialisieren(platform::ui::Grid* grid)
{
    FehlerEingabeLeeren();
    D::GridInitialisieren(grid, QStringList {QStringLiteral("Nr")} + FehlerSpaltenTitel());
}

QString KALVORITesDialogNachricht302::NachrichtenTypSeite(const QString& kennung)
{
    return nachricht_dienste::AbrechnungsSeite(kennung, QStringLiteral("FEHL302"));
}

// The grid is set up anew first, so rows of an earlier check do not mix with the new ones. The row
// number comes from the shared service; the lambda only fills the cells of that row.
void KALVORITesDialogNachricht302::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    platform::ui::Grid* grid = m_eingabe.grid();
    if (!grid)
        return;
    FehlerGridInitialisieren(grid);
    nachricht_dienste::PrüfFehlerEintragen(grid, fehlerListe, [grid](int zeile, const Variant& fehler) {
        // Column 12 has element 0 and is skipped, so it keeps whatever the new row holds there.
        for (int spalte = 1; spalte <= 12; ++spalte)
            if (const int element = PrüfElemente[spalte]; element > 0)
                D::GridZelleSetzen(grid, spalte, zeile, framework::message::ElementText(fehler, element));
    });
}

// The answer is an array with one null element rather than a null value, so a caller can read its
// bounds.
Variant KALVORITesDialogNachricht302::FehlerPositionKKLesen()
{
    return Variant(SafeArray::of({Variant::null()}));
}

void KALVORITesDialogNachricht302::FehlerEingabeLeeren()
{
    m_eingabe.leeren();
}

void KALVORITesDialogNachricht302::FehlerEingabeFreigeben()
{
    m_eingabe.schalten(true);
}

void KALVORITesDialogNachricht302::FehlerEingabeSperren()
{
    m_eingabe.schalten(false);
}

// Loads a row into the entry fields and remembers it; FehlerZeileÜbernehmen later writes the
// fields back to that row instead of adding one.
void KALVORITesDialogNachricht302::FehlerZeileBearbeiten()
{
    platform::ui::Grid* grid = m_eingabe.grid();
    if (!grid)
        return;
    // Row 0 holds the titles, so a selection there, or none, falls back to the first data row. The
    // next check covers a grid that has no data row.
    int r = grid->SelStartRow();
    if (r <= 0)
        r = 1;
    if (r >= grid->Rows())
        return;
    FehlerZeileInBearbeitung = r;
    // Each field is loaded from the column it is written into, so that both reference numbers
    // keep their places through a change (they used to swap between loading and storing).
    m_eingabe.zeileInFelder(r);
    if (auto* t = m_eingabe.feld(QStringLiteral("txtFehlertext")))
        t->setFocus();
}

// Writes the entry fields to the row under edit, or to a new row at the end when none is
// remembered or the remembered number no longer lies in the grid. Afterwards the entry is empty,
// no row is under edit and the focus returns to the error text.
void KALVORITesDialogNachricht302::FehlerZeileÜbernehmen()
{
    platform::ui::Grid* grid = m_eingabe.grid();
    if (!grid)
        return;
    QWidget* f = m_eingabe.form();
    auto* register_ = f
        ? qobject_cast<platform::ui::TabControl*>(platform::ui::findControl(f, QStringLiteral("sstBenutzer")))
        : nullptr;
    // The open tab is noted before anything changes; -1 means the form has no such tab control and
    // nothing is restored later.
    const int seite = register_ ? register_->Tab() : -1;
    const auto felder = m_eingabe.felder();
    int zeile = FehlerZeileInBearbeitung;
    if (zeile > 0 && zeile < grid->Rows()) {
        grid->setTextMatrix(zeile, 0, QString::number(zeile));
    } else {
        grid->setRows(grid->Rows() + 1);
        zeile = grid->Rows() - 1;
        // An unnumbered row 1 is the empty row of a fresh grid and gives way to the first real
        // entry. Example: 2 rows become 3 and `zeile` is 2; row 1 is removed, 2 rows remain and
        // `zeile` is 1, so the entry is numbered 1.
        if (grid->Rows() > 2 && grid->TextMatrix(1, 0).isEmpty()) {
            grid->RemoveItem(1);
            zeile = grid->Rows() - 1;
        }
        grid->setTextMatrix(zeile, 0, QString::number(zeile));
    }
    // Field i belongs to column i + 1. The loop stops at the shorter of fields and columns, and a
    // missing control writes an empty cell.
    for (int i = 0; i < felder.size() && i + 1 < grid->Cols(); ++i)
        grid->setTextMatrix(zeile, i + 1, felder[i] ? felder[i]->Text() : QString());
    FehlerZeileInBearbeitung = 0;
    FehlerEingabeLeeren();
    // Pending events are handled before the tab is set back, so a tab switch they cause does not
    // last.
    QCoreApplication::processEvents();
    if (register_ && seite >= 0)
        register_->setTab(seite);
    if (auto* t = m_eingabe.feld(QStringLiteral("txtFehlertext")))
        t->setFocus();
}

// Does nothing while an entry is still open. The last data row is not removed but replaced by a
// freshly set up grid, because the grid is meant to keep one empty row below the titles.
void KALVORITesDialogNachricht302::FehlerZeileLöschen()
{
    platform::ui::Grid* grid = m_eingabe.grid();
    if (!grid || m_eingabe.änderungOffen())
        return;
    if (grid->Rows() <= 2) {
        FehlerGridInitialisieren(grid);
        return;
    }
    nachricht_dienste::FehlerZeileEntfernen(grid);
}

// Once all entry fields are empty, the row under edit is forgotten, so the next takeover adds a
// row instead of overwriting the old one with a new error.
void KALVORITesDialogNachricht302::FehlerEingabeLeer()
{
    QWidget* f = m_eingabe.form();
    if (auto* w
        = f ? qobject_cast<QWidget*>(platform::ui::findControl(f, QStringLiteral("cmdFehlerÜbernehmen"))) : nullptr)
        w->setEnabled(true);
    if (m_eingabe.alleLeer())
        FehlerZeileInBearbeitung = 0;
}

// The two error kinds pass without a check, even with empty IK boxes. For every other kind the
// provider and payer IK are handed to the shared check, with `titel` for its message.
bool KALVORITesDialogNachricht302::IKsPrüfen(const QString& titel)
{
    const QString kennung = N::Kopf.NachrichtenKennung;
    if (kennung == QLatin1String("FEHL") || kennung == QLatin1String("FEHL302"))
        return true;
    return nachricht_dienste::PflichtIKsGefüllt(
        text(QStringLiteral("txtLeistungserbringerIK")), text(QStringLiteral("txtKostenträgerIK")), titel);
}

void KALVORITesDialogNachricht302::AnlegenAbweisen()
{
    framework::dialog::Meldung(QStringLiteral("Neue Nachrichten können nur über\r\n'Krankenhausgruppe für §302' oder "
                                              "'Leistungserbringer für §302'\r\nangelegt werden!"),
        framework::dialog::Knöpfe::Ausrufezeichen,
        QStringLiteral("Nachricht ändern"));
}

bool KALVORITesDialogNachricht302::LöschenZulässig(const QString& status)
{
    return nachricht_dienste::LöschenErlaubt(status);
}

// The order is fixed: 0 payer, 1 biller, 2 provider. BindungenAktualisieren compares by these
// positions.
void KALVORITesDialogNachricht302::PartnerIKsMerken()
{
    GemerkteIKs = {text(QStringLiteral("txtKostenträgerIK")),
        text(QStringLiteral("txtRechnungsstellerIK")),
        text(QStringLiteral("txtLeistungserbringerIK"))};
}

qint32 KALVORITesDialogNachricht302::PartnerNummer(const QString& klasse, const QString& ik)
{
    return zahl(feldLesen(klasse, QStringLiteral("Nummer"), QStringLiteral("WHERE IK = ") + D::SQLText(ik)));
}

// Only an IK that differs from the remembered one causes a server lookup and a change of binding,
// so PartnerIKsMerken must have run for the message shown. The biller's IK is remembered but has
// no binding here.
void KALVORITesDialogNachricht302::BindungenAktualisieren()
{
    Variant& liste = N::Kopf.GebundenAn;
    if (liste.isNull() || liste.isEmpty())
        liste = nachricht_dienste::LeereBindungsliste();
    const QString kasse = text(QStringLiteral("txtKostenträgerIK"));
    if (kasse != GemerkteIKs.value(0)) {
        const qint32 nummer = PartnerNummer(QStringLiteral("Krankenkasse"), kasse);
        // An IK without a record removes the binding, since keeping it would leave the message
        // tied to the previous insurer.
        if (nummer != 0)
            BindungHinzufügen(104, QString::number(nummer), liste);
        else
            BindungenEntfernen(104, liste);
    }
    const QString erbringer = text(QStringLiteral("txtLeistungserbringerIK"));
    if (erbringer != GemerkteIKs.value(2)) {
        const qint32 nummer = PartnerNummer(QStringLiteral("Leistungserbringer"), erbringer);
        if (nummer != 0)
            BindungHinzufügen(103, QString::number(nummer), liste);
        else
            BindungenEntfernen(103, liste);
    }
}

void KALVORITesDialogNachricht302::BindungHinzufügen(qint32 typ, const QString& nummer, Variant& liste)
{
    nachricht_dienste::BindungSetzen(typ, nummer, liste);
}

void KALVORITesDialogNachricht302::BindungenEntfernen(qint32 typ, Variant& liste)
{
    nachricht_dienste::BindungEntfernen(typ, liste);
}

// Element 0 is skipped, and entries that are no array or are too short are passed over. In each
// entry, element 1 is the type and element 2 the number; if several have type 103, the last one
// counts. Entries with (104, 7) and (103, 12) give 12.
qint32 KALVORITesDialogNachricht302::LeistungserbringerNummer(const Variant& liste)
{
    if (!liste.isArray() || liste.asArray().upperBound() < 1)
        return 0;
    const SafeArray& a = liste.asArray();
    qint32 nummer = 0;
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        const Variant& b = a.at(i);
        if (b.isArray() && b.asArray().upperBound() >= 2 && zahl(b.asArray().at(1)) == 103)
            nummer = zahl(b.asArray().at(2));
    }
    return nummer;
}

// The missing value at position 0 shifts the field names to 1 … 4, the same positions at which
// RechnungsstellerErmitteln reads the answer.
std::vector<Variant> KALVORITesDialogNachricht302::LeistungserbringerLesenArgumente(qint32 nummer)
{
    return {Variant(SafeArray::of({Variant::missing(),
                Variant(QStringLiteral("IK")),
                Variant(QStringLiteral("KrankenhausNr")),
                Variant(QStringLiteral("AbrechnungsCode")),
                Variant(QStringLiteral("RechnungsArt"))})),
        Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))};
}

// Starts from `LeistungserbringerNummerGemerkt`, which must be set beforehand. All results are
// cleared first, so a failed read or an unknown provider leaves no values of the previous one.
void KALVORITesDialogNachricht302::RechnungsstellerErmitteln()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LeistungserbringerIK.clear();
    LeistungserbringerAbrechnungsCode.clear();
    LeistungserbringerRechnungsArt.clear();
    KrankenhausGruppeNummer = 0;
    RechnungsstellerIK.clear();
    qint32 krankenhaus = 0;
    try {
        if (LeistungserbringerNummerGemerkt != 0) {
            const Variant felder
                = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer")),
                    QStringLiteral("FelderLesen"),
                    LeistungserbringerLesenArgumente(LeistungserbringerNummerGemerkt));
            // Without a full answer the billing kind stays empty, neither branch below applies,
            // and the biller's IK remains empty.
            if (felder.isArray() && felder.asArray().upperBound() >= 4) {
                const SafeArray& f = felder.asArray();
                LeistungserbringerIK = zahlText(f.at(1));
                krankenhaus = zahl(f.at(2));
                LeistungserbringerAbrechnungsCode = zahlText(f.at(3));
                LeistungserbringerRechnungsArt = zahlText(f.at(4));
            }
        }
        const QString art = LeistungserbringerRechnungsArt;
        if (art == QLatin1String("1") || art == QLatin1String("5")) {
            RechnungsstellerIK = LeistungserbringerIK;
        } else if ((art == QLatin1String("2") || art == QLatin1String("3") || art == QLatin1String("6")
                       || art == QLatin1String("7"))
            && krankenhaus != 0) {
            // Here the biller is found in two steps: the provider's hospital gives the number of a
            // hospital group, and that group gives the IK. A 0 at either step ends the search with
            // an empty IK.
            KrankenhausGruppeNummer = zahl(feldLesen(QStringLiteral("Krankenhaus"),
                QStringLiteral("KrankenhausGruppeSendenKK"),
                QStringLiteral("WHERE Nummer = ") + QString::number(krankenhaus)));
            if (KrankenhausGruppeNummer != 0)
                RechnungsstellerIK = zahlText(feldLesen(QStringLiteral("KrankenhausGruppe"),
                    QStringLiteral("IK"),
                    QStringLiteral("WHERE Nummer = ") + QString::number(KrankenhausGruppeNummer)));
        }
    } catch (...) {
        // Override cursors are stacked, so the wait cursor must be taken off on the error path
        // too, or it would stay after the exception has left.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// Only the first code of a list separated by semicolons decides: "15;22" is read as "15" and gives
// "HILFSMITTEL". The code must have exactly two characters, so "5" and "015" give nothing, as do
// numbers between the ranges such as 37 or 48.
QString KALVORITesDialogNachricht302::SchlüsselTabelleZuAbrechnungsCode(const QString& codes)
{
    const qsizetype semikolon = codes.indexOf(QLatin1Char(';'));
    const QString code = (semikolon < 0 ? codes : codes.left(semikolon)).trimmed();
    bool ok = false;
    const int n = code.toInt(&ok);
    if (!ok || code.size() != 2)
        return {};
    if (n >= 10 && n <= 19)
        return QStringLiteral("HILFSMITTEL");
    if (n >= 20 && n <= 29)
        return QStringLiteral("HEILMITTEL");
    if ((n >= 30 && n <= 36) || n == 39)
        return QStringLiteral("HAUSHALTSHILFE");
    if ((n >= 40 && n <= 47) || n == 49)
        return QStringLiteral("KRANKENTRANSPORT");
    if (n == 50)
        return QStringLiteral("HEBAMMEN");
    if (n >= 55 && n <= 57)
        return QStringLiteral("DIALYSELEISTUNGEN");
    if (n == 60)
        return QStringLiteral("BETRIEBSHILFE");
    if (n >= 65 && n <= 68)
        return QStringLiteral("SONSTIGE");
    return {};
}

// Keeps the entries whose first character occurs in `erlaubt`; with "12", an entry starting with
// "1" stays and one starting with "3" goes. Entry 0 is always kept and selected at the end. A
// combo box of another class is left unchanged.
void KALVORITesDialogNachricht302::AuswahlEinschränken(const QString& erlaubt, QComboBox* liste)
{
    auto* combo = qobject_cast<platform::ui::ComboBox*>(liste);
    if (!combo)
        return;
    // Runs from the end, because removing an entry moves the later ones up and a forward loop
    // would skip some.
    for (int n = combo->ListCount() - 1; n >= 1; --n) {
        const QString eintrag = combo->List(n);
        if (eintrag.isEmpty() || !erlaubt.contains(eintrag.at(0)))
            combo->RemoveItem(n);
    }
    if (combo->ListCount() > 0)
        combo->setListIndex(0);
}

Variant KALVORITesDialogNachricht302::AufCentRunden(double betrag)
{
    return framework::message::hauptform::NachrichtenVorlage::Vorprüfung_KaufmännischeRundung(betrag);
}

QString KALVORITesDialogNachricht302::SummenStatusText(const QString& code)
{
    return nachricht_dienste::SummenStatusText(code);
}

} // namespace section302
