// SPDX-License-Identifier: GPL-3.0-or-later
// The form services of the rehabilitation dialogs: row editing of the repeating-segment grids,
// clearing controls, the mandatory-field message and the case data.
#include "dialogs/rehabilitation/quarzel/quarzel.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"

#include <QDateTime>
#include <QRegularExpression>

namespace Quarzel
{

using framework::message::ElementText;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

// The cmbAuswahl index of the combo that FalldatenEinfügen fills with Geschlecht from the FallKK
// record. With 0 the step is left out, so a dialog that has such a combo must set its index here
// before the case data are inserted.
int GeschlechtIndex = 0;

namespace
{

// The two captions carry state as well as text: ZielZeileErmitteln compares the button's caption
// with Ändern to tell a change of the current row from a new entry. A changed wording or
// accelerator has to come from these constants, or the comparison fails and a change lands in the
// first empty row.
const QString Ändern = QStringLiteral("&ändern");
const QString Übernehmen = QStringLiteral("&übernehmen");

// Both IKs are taken over by FalldatenEinfügen when it finds a FallKK record. A later call without
// a hit leaves the values of the earlier one in place.
QString g_ikkh;
QString g_ikkk;

// Widens a column to the text plus a margin of 100 and does not narrow it: a text measuring 900
// needs 1000, and a column already at 1200 stays as it is. To shrink a column, set it to a small
// width first and measure its cells again, as ZeileÜbernehmen does after removing a row.
void spalteAnpassen(platform::ui::Grid* grid, int spalte, const QString& text)
{
    // An empty cell needs the margin only: its text is not measured.
    const int breite = (text.isEmpty() ? 0 : grid->TextWidth(text)) + 100;
    if (breite > grid->ColWidth(spalte))
        grid->setColWidth(spalte, breite);
}

void fokus(QWidget* feld)
{
    // A field that is hidden, for example on another tab page, or disabled is passed over, and the
    // focus stays where it was.
    if (feld && feld->isVisible() && feld->isEnabled())
        feld->setFocus();
}

// Column 0 is left out because it holds the row number, which is there even when the row has no
// data.
bool zeileLeer(const platform::ui::Grid* grid, int zeile)
{
    for (int c = 1; c < grid->Cols(); ++c)
        if (!grid->TextMatrix(zeile, c).isEmpty())
            return false;
    return true;
}

// Null as long as no main form is registered, so callers must test the result.
QWidget* hauptFenster()
{
    framework::dialog::HauptForm* form = framework::dialog::kalVORITesVorgabe::Hauptform();
    return form ? form->fenster() : nullptr;
}

// Finds a control of the main form by name, or the element of a control array when index is 0 or
// more. The result is null without a main window, without such a control, and when the control has
// another type than T; the helpers below rely on that to skip fields a dialog does not have.
template <class T> T* steuer(const QString& name, int index = -1)
{
    QWidget* fenster = hauptFenster();
    if (!fenster)
        return nullptr;
    return qobject_cast<T*>(
        platform::ui::findControl(fenster, index < 0 ? name : platform::ui::arrayElementName(name, index)));
}

// Overwrites the field in any case, also with an empty text. Use textWennLeer where an existing
// entry has to survive.
void textSetzen(const QString& name, const QString& wert)
{
    if (auto* box = steuer<platform::ui::TextBox>(name))
        box->setText(wert);
}

void textWennLeer(const QString& name, const QString& wert)
{
    if (auto* box = steuer<platform::ui::TextBox>(name); box && box->Text().isEmpty())
        box->setText(wert);
}

void comboWennLeer(int index, const QString& wert)
{
    // Index -1 (nothing selected) and index 0 (the first entry) both count as not chosen, so a
    // value is selected just for a combo the user or an earlier step has not set.
    if (auto* combo = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), index);
        combo && combo->ListIndex() <= 0)
        D::ComboSchlüsselAuswählen(combo, wert);
}

// Turns a server value into field text. Null, empty and missing values become an empty string, and
// a date takes the stored form: 5 March 2024 gives "20240305". The time of day is dropped, and a
// date that cannot be converted gives an empty string.
QString wertText(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing())
        return {};
    if (v.isDate()) {
        const QDateTime zeit = platform::automation::fromOADate(v.asDate());
        return zeit.isValid() ? zeit.toString(QStringLiteral("yyyyMMdd")) : QString();
    }
    return platform::automation::toText(v);
}

} // namespace

// ---- row editing ------------------------------------------------------------------------------

namespace
{
/// The first row without a text after the key column, or 0.
qint32 ersteLeereZeile(const platform::ui::Grid* grid)
{
    // The search starts at row 1 because row 0 is the title row; that is also why 0 can stand for
    // "no empty row".
    for (int r = 1; r < grid->Rows(); ++r)
        if (zeileLeer(grid, r))
            return r;
    return 0;
}
} // namespace

// Picks the row an entry is written to: the current one while the button reads Ändern, otherwise
// the first empty one. The result is 0 when there is no grid or no row is free, and the current
// cell is the same afterwards as before.
qint32 ZielZeileErmitteln(platform::ui::Grid* grid, platform::ui::CommandButton* knopf)
{
    if (!grid)
        return 0;
    if (knopf && knopf->Caption() == Ändern)
        return grid->Row();
    const int zeile = grid->Row();
    const int spalte = grid->Col();
    const qint32 ziel = ersteLeereZeile(grid);
    grid->setRow(zeile);
    grid->setCol(spalte);
    return ziel;
}

// Returns an empty row and makes it the current one, adding a row when the grid is full. Unlike
// ZeileÜbernehmen it has no upper limit on rows.
qint32 FreieZeile(platform::ui::Grid* grid)
{
    // The row is made current below in any case: the search leaves the current cell alone.
    qint32 ziel = grid ? ersteLeereZeile(grid) : 0;
    // With 5 rows (0 to 4) all filled, Rows becomes 6 and the new row is 5, with "5" as its number
    // in column 0.
    if (ziel <= 0) {
        grid->setRows(grid->Rows() + 1);
        ziel = grid->Rows() - 1;
        grid->setTextMatrix(ziel, 0, QString::number(ziel));
    }
    // ZelleSetzen writes into the grid's current row, so the cells of a new entry can be set one
    // after another from here.
    grid->setRow(ziel);
    return ziel;
}

// The three kinds of input control are tried in turn. A null pointer or another kind of widget
// yields an empty text, which LeerePflichtfelderMelden then counts as not filled.
QString SteuerelementText(const QWidget* feld)
{
    if (const auto* box = qobject_cast<const platform::ui::TextBox*>(feld))
        return box->Text();
    if (const auto* combo = qobject_cast<const platform::ui::ComboBox*>(feld))
        return combo->Text();
    if (const auto* rtf = qobject_cast<const platform::ui::RichTextBox*>(feld))
        return rtf->Text();
    return {};
}

void SteuerelementeLeeren(const QList<QWidget*>& felder)
{
    for (QWidget* feld : felder) {
        if (auto* box = qobject_cast<platform::ui::TextBox*>(feld))
            box->setText(QString());
        else if (auto* combo = qobject_cast<platform::ui::ComboBox*>(feld))
            combo->setListIndex(combo->count() > 0 ? 0 : -1);
        else if (auto* rtf = qobject_cast<platform::ui::RichTextBox*>(feld))
            rtf->setText(QString());
    }
}

// Writes the fields into one row, felder[0] into column 1, felder[1] into column 2 and so on, then
// clears them for the next entry. The order of the list must therefore match the columns, and
// ZeileInSteuerelemente must be given the same list. If the fields written are all empty, the row
// is removed instead.
void ZeileÜbernehmen(platform::ui::Grid* grid, platform::ui::CommandButton* knopf, const QList<QWidget*>& felder)
{
    if (!grid)
        return;
    const int spalte = grid->Col();
    const qint32 ziel = ZielZeileErmitteln(grid, knopf);
    // A full grid gets a new row; the title row is never written.
    if (ziel <= 0 || ziel >= grid->Rows()) {
        // Nothing has been changed at this point: the fields keep their contents and the button
        // its caption, so the user's entry is not lost.
        framework::dialog::Meldung(QStringLiteral("die maximale Zeilenzahl wurde erreicht."));
        return;
    }
    grid->setRow(ziel);
    bool alleLeer = true;
    for (qsizetype k = 0; k < felder.size(); ++k) {
        const int c = int(k) + 1;
        // Fields beyond the last column are not written and do not count for alleLeer, but they
        // are cleared below with the others.
        if (c >= grid->Cols())
            break;
        QWidget* feld = felder[k];
        QString wert;
        // The first entry of a combo counts as no choice, whatever text it shows, and is stored as
        // an empty cell.
        if (auto* combo = qobject_cast<platform::ui::ComboBox*>(feld))
            wert = combo->ListIndex() <= 0 ? QString() : combo->Text();
        else
            wert = SteuerelementText(feld);
        alleLeer = alleLeer && wert.isEmpty();
        grid->setTextMatrix(ziel, c, wert);
        spalteAnpassen(grid, c, wert);
    }
    SteuerelementeLeeren(felder);
    // Taking over empty fields deletes the row. With 5 rows and target 2, row 3 moves to 2 and row
    // 4 to 3, and row 4 is emptied. Column 0 is not moved, so the numbering stays continuous, and
    // the number of rows stays the same.
    if (alleLeer) {
        for (int r = ziel; r < grid->Rows() - 1; ++r)
            for (int c = 1; c < grid->Cols(); ++c)
                grid->setTextMatrix(r, c, grid->TextMatrix(r + 1, c));
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setTextMatrix(grid->Rows() - 1, c, QString());
        // spalteAnpassen can only widen, so the data columns are first set nearly shut. The loop
        // after it measures the remaining cells again, including row 0 so that the titles still
        // fit.
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setColWidth(c, 10);
        for (int c = 0; c < grid->Cols(); ++c)
            for (int r = 0; r < grid->Rows(); ++r)
                spalteAnpassen(grid, c, grid->TextMatrix(r, c));
    }
    // The change is finished. With the caption left at Ändern, the next entry would overwrite this
    // same row.
    if (knopf)
        knopf->setCaption(Übernehmen);
    if (!felder.isEmpty())
        fokus(felder.first());
    // The column is put back and the row just written stays current.
    grid->setCol(spalte);
    grid->setRow(ziel);
}

// The way back from ZeileÜbernehmen: loads the current row into the fields and sets the button so
// that the next click changes this row, or adds an entry if the row was empty.
void ZeileInSteuerelemente(platform::ui::Grid* grid, platform::ui::CommandButton* knopf, const QList<QWidget*>& felder)
{
    if (!grid)
        return;
    const int spalte = grid->Col();
    const int zeile = grid->Row();
    bool alleLeer = true;
    for (qsizetype k = 0; k < felder.size(); ++k) {
        const int c = int(k) + 1;
        // A field without a column, or a row outside the grid, is treated as an empty cell. The
        // field is then cleared and does not keep the text of a row shown before.
        const QString zelle = c < grid->Cols() && zeile < grid->Rows() ? grid->TextMatrix(zeile, c) : QString();
        QWidget* feld = felder[k];
        if (auto* combo = qobject_cast<platform::ui::ComboBox*>(feld)) {
            // A combo's cell holds the whole entry text, while the selection goes by key: from
            // "04; Text" the separator is found at 2 and "04" is looked up. A cell without the
            // separator is used as the key as it stands.
            const qsizetype trenner = zelle.indexOf(QStringLiteral("; "));
            D::ComboSchlüsselAuswählen(combo, trenner > 0 ? zelle.left(trenner) : zelle);
        } else if (auto* box = qobject_cast<platform::ui::TextBox*>(feld)) {
            box->setText(zelle);
        } else if (auto* rtf = qobject_cast<platform::ui::RichTextBox*>(feld)) {
            rtf->setText(zelle);
        }
        const auto* combo = qobject_cast<platform::ui::ComboBox*>(feld);
        // Judged by what the field shows now and not by the cell, with the same rule for combos as
        // in ZeileÜbernehmen: index 0 or below is empty.
        const bool leer = combo ? combo->ListIndex() <= 0 : SteuerelementText(feld).isEmpty();
        alleLeer = alleLeer && leer;
    }
    if (knopf)
        knopf->setCaption(alleLeer ? Übernehmen : Ändern);
    if (!felder.isEmpty())
        fokus(felder.first());
    grid->setCol(spalte);
}

// Writes into the grid's current row, so that row must be chosen first, for instance with
// FreieZeile. A column out of range is ignored; column 0 is allowed.
void ZelleSetzen(platform::ui::Grid* grid, qint32 spalte, const QString& text)
{
    if (!grid || spalte < 0 || spalte >= grid->Cols())
        return;
    spalteAnpassen(grid, spalte, text);
    grid->setTextMatrix(grid->Row(), spalte, text);
}

// Returns true when every field has a text. Otherwise the names are collected first, so the user
// gets one message for all of them, and the result is false. A combo is judged by its text here,
// not by its index.
bool LeerePflichtfelderMelden(const QList<Pflichtfeld>& paare)
{
    QStringList fehlend;
    for (const Pflichtfeld& p : paare)
        if (SteuerelementText(p.feld).isEmpty())
            fehlend << p.bezeichnung;
    if (fehlend.isEmpty())
        return true;
    if (fehlend.size() == 1)
        framework::dialog::Meldung(QStringLiteral("Das Feld : '") + fehlend.first()
            + QStringLiteral("' muß gefüllt werden bevor die Nachricht geprüft und gespeichert werden kann."));
    else
        framework::dialog::Meldung(QStringLiteral("Die Felder : '") + fehlend.join(QStringLiteral(", "))
            + QStringLiteral("' müssen gefüllt werden bevor die Nachricht geprüft und gespeichert werden kann."));
    return false;
}

// ---- case data --------------------------------------------------------------------------------

const QStringList& FallKHFelder()
{
    // The position in this list is the index under which FalldatenEinfügen reads the answer,
    // counted from 1: Name is 1, VorläufugeID 14 and FallNrKH 15. Add new names at the end; one
    // inserted in the middle would shift the values into wrong fields. The names go to the server
    // as written, odd spellings included.
    static const QStringList felder {"Name",
        "Vorname",
        "Geburtsdatum",
        "Strasse",
        "Postleitzahl",
        "Wohnort",
        "Titel",
        "Länderkennzeichen",
        "AufnahmeDatum",
        "EntlaßDatum",
        "Fachabteilung",
        "Anrede",
        "Geschlecht",
        "VorläufugeID",
        "FallNrKH"};
    return felder;
}

const QStringList& FallKKFelder()
{
    // Read by position from 1, like FallKHFelder: IKKH is 2, IKKK is 5, AufnahmeDatum is 36 and
    // Geschlecht is 53. A change in the order has to be followed by the numbers in
    // FalldatenEinfügen.
    static const QStringList felder {"Nummer",
        "IKKH",
        "FallNrKH",
        "FallNr",
        "IKKK",
        "IKKarte",
        "KostenträgerNr",
        "FallNrKK",
        "AktenzeichenKK",
        "SperrKennzeichen",
        "FallKKStorniert",
        "AnzahlAufnahmen",
        "AnzahlVerlängerungen",
        "AnzahlMedizinischeBegründungen",
        "AnzahlRechnungssätze",
        "AnzahlEntlassungen",
        "AnzahlRechnungssätzeAmbu",
        "AnzahlKostenübernahmen",
        "AnzahlAnforderungenMedizinischeBegründung",
        "AnzahlZahlungen",
        "AnzahlZahlungenAmbu",
        "AnzahlFehler",
        "KrankenversichertenNr",
        "Versichertenstatus",
        "VersichertenkarteGültigBis",
        "KHVersichertenKennzeichen",
        "BeginnVersicherungsschutz",
        "NameVersicherter",
        "VornameVersicherter",
        "GeburtsdatumVersicherter",
        "Strasse",
        "Postleitzahl",
        "Wohnort",
        "TitelVersicherter",
        "Länderkennzeichen",
        "AufnahmeDatum",
        "EntlaßDatum",
        "StatusKostenübernahme",
        "StatusZahlung",
        "StatusZahlungAmbu",
        "StatusMedizinischeBegründung",
        "Anrede",
        "NamensZusatz",
        "GeburtsName",
        "AdressenZusatz",
        "GeburtsOrt",
        "FunktionBewilligungsstelle",
        "Massnahmenummer",
        "Berechtigtennummer",
        "FunktionKostenträger",
        "Fachabteilung",
        "Bearbeiterkennzeichen",
        "Geschlecht"};
    return felder;
}

// The codes in this list reverse the roles of sender and receiver in FalldatenEinfügen. The text
// is compared exactly, so one with surrounding spaces is not recognised.
bool AnlassDerKasse(const QString& anlass)
{
    static const QStringList liste {"11", "18", "50", "12", "52", "15", "62", "17"};
    return liste.contains(anlass);
}

// Empty until FalldatenEinfügen has found a FallKK record for the first time.
QString LetzteIKKH()
{
    return g_ikkh;
}

QString LetzteIKKK()
{
    return g_ikkk;
}

// Returns the IK without surrounding blanks if exactly nine digits remain, otherwise nothing: "
// 123456789 " gives "123456789", while "12345678" and "12345678A" give no value. Use the returned
// text and not the input, since the input may still carry the blanks.
std::optional<QString> GeprüfteIK(const QString& ik)
{
    static const QRegularExpression neunZiffern(QStringLiteral("^[0-9]{9}$"));
    const QString t = ik.trimmed();
    if (!neunZiffern.match(t).hasMatch())
        return std::nullopt;
    return t;
}

// Fills the form from two server records. FallKH is read first and overwrites the patient fields;
// FallKK then mostly supplies what is still empty, so swapping the two would change which record
// wins. Without a FallKK number nothing happens at all, not even the FallKH part. Both text boxes
// may be null.
void FalldatenEinfügen(
    qint32 fallNr, qint32 fallNrKK, platform::ui::TextBox* aufnahme, platform::ui::TextBox* entlassung)
{
    if (fallNrKK == 0)
        return;
    D::BeschäftigtAnzeigen(true);
    // The destructor switches the busy display off on each way out, including the early return
    // without a FallKK record and an exception from a server call.
    struct Ende
    {
        ~Ende() { D::BeschäftigtAnzeigen(false); }
    } ende;
    const auto felderLesen
        = [](const platform::automation::ObjectRef& objekt, const QStringList& namen, qint32 nummer) {
              // The bounds run from 0 to the number of names. Slot 0 stays unused, so that the
              // names, and the values read from the answer, are counted from 1.
              SafeArray liste(0, qint32(namen.size()));
              for (qsizetype i = 0; i < namen.size(); ++i)
                  liste(qint32(i + 1)) = Variant(namen[i]);
              return platform::automation::callMethod(objekt,
                  QStringLiteral("FelderLesen"),
                  {Variant(liste), Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
          };
    // Anything but an array that reaches index 1 means no record; the values may be read by index
    // only after this test.
    const auto gefunden = [](const Variant& zeile) { return zeile.isArray() && zeile.asArray().upperBound() >= 1; };
    const platform::automation::ObjectRef fallKK = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    const platform::automation::ObjectRef fallKH = D::ServerObjektErzeugen(QStringLiteral("FallKH"));

    const Variant kh = felderLesen(fallKH, FallKHFelder(), fallNr);
    if (gefunden(kh)) {
        const auto e = [&kh](int i) { return wertText(kh.asArray().at(i)); };
        textSetzen(QStringLiteral("txtNamePatient"), e(1));
        textSetzen(QStringLiteral("txtVornamePatient"), e(2));
        textSetzen(QStringLiteral("txtGeburtsdatumPatient"), e(3));
        // The visible date box is filled besides the stored field: it shows the formatted day,
        // while txtGeburtsdatumPatient holds it as yyyyMMdd.
        if (auto* anzeige = steuer<platform::ui::TextBox>(QStringLiteral("txtAnzeigeDatum"), 0))
            anzeige->setText(D::DatumAnzeigeFormatieren(e(3), QStringLiteral("JJJJMMTT")));
        textSetzen(QStringLiteral("txtStraßePatient"), e(4));
        textSetzen(QStringLiteral("txtPostleitzahlPatient"), e(5));
        textSetzen(QStringLiteral("txtWohnortPatient"), e(6));
        textSetzen(QStringLiteral("txtTitelPatient"), e(7));
        if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), 4))
            D::ComboSchlüsselAuswählen(c, e(8));
        textSetzen(QStringLiteral("txtRehaAbteilung"), e(11));
        if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), 1))
            D::ComboSchlüsselAuswählen(c, e(12));
        if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), 7))
            D::ComboSchlüsselAuswählen(c, e(13));
        // A null or empty flag is replaced by false before the conversion, so a case without the
        // entry counts as not provisional.
        const bool vorläufig = platform::automation::toBoolean(
            kh.asArray().at(14).isNull() || kh.asArray().at(14).isEmpty() ? Variant(false) : kh.asArray().at(14));
        // The case number is entered just for a provisional case and a blank field. Because this
        // happens before the FallKK part, the value from there no longer replaces it.
        if (auto* box = steuer<platform::ui::TextBox>(QStringLiteral("txtKlinikinternesKZ"));
            box && box->Text().trimmed().isEmpty() && vorläufig)
            box->setText(e(15));
    }

    const Variant kk = felderLesen(fallKK, FallKKFelder(), fallNrKK);
    const bool kkGefunden = gefunden(kk);
    const auto k = [&kk](int i) { return wertText(kk.asArray().at(i)); };
    if (kkGefunden) {
        g_ikkh = k(2);
        g_ikkk = k(5);
    }
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper();
    QString anlass;
    if (auto* box = steuer<platform::ui::TextBox>(QStringLiteral("txtAnlassNachricht")))
        anlass = box->Text();
    const bool getauscht = AnlassDerKasse(anlass);
    // A new message gets its direction here, even if no FallKK record was found. User area KH
    // sends as KH to KK, and every other area as KK to KH. A reason from AnlassDerKasse turns this
    // round: KH with "11" gives Herkunft KK and Empfänger KH.
    if (framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus == framework::dialog::kalVORITesVorgabe::Anlegen) {
        QString eigene = bereich == QLatin1String("KH") ? QStringLiteral("KH") : QStringLiteral("KK");
        QString andere = eigene == QLatin1String("KH") ? QStringLiteral("KK") : QStringLiteral("KH");
        if (getauscht)
            std::swap(eigene, andere);
        N::Kopf.Herkunft = eigene;
        N::Kopf.Empfänger = andere;
    }
    if (!kkGefunden)
        return;
    textWennLeer(QStringLiteral("txtKlinikinternesKZ"), k(26));
    textWennLeer(QStringLiteral("txtNamePatient"), k(28));
    textWennLeer(QStringLiteral("txtVornamePatient"), k(29));
    textWennLeer(QStringLiteral("txtVersicherungsnummer"), k(23));
    textWennLeer(QStringLiteral("txtIKKrankenversichertennummerPatient"), k(6));
    textWennLeer(QStringLiteral("txtVersichertenstatusKVKarte"), k(24));
    textWennLeer(QStringLiteral("txtGeburtsdatumPatient"), k(30));
    if (bereich == QLatin1String("KH") || bereich == QLatin1String("KK")) {
        // Has to agree with the direction set above. For area KH and an ordinary reason the
        // receiver is IKKK (5) and the sender IKKH (2); area KK or a swapped reason reverses them,
        // and both together cancel out. For other areas the two fields are left alone.
        const bool kkZuerst = (bereich == QLatin1String("KH")) != getauscht;
        textWennLeer(QStringLiteral("txtIKEmpfänger"), kkZuerst ? k(5) : k(2));
        textWennLeer(QStringLiteral("txtIKAbsender"), kkZuerst ? k(2) : k(5));
    }
    textWennLeer(QStringLiteral("txtStraßePatient"), k(31));
    textWennLeer(QStringLiteral("txtPostleitzahlPatient"), k(32));
    textWennLeer(QStringLiteral("txtWohnortPatient"), k(33));
    textWennLeer(QStringLiteral("txtTitelPatient"), k(34));
    comboWennLeer(1, k(42));
    textWennLeer(QStringLiteral("txtMaßnahmenummer"), k(48));
    textWennLeer(QStringLiteral("txtBerechtigtennummer"), k(49));
    textWennLeer(QStringLiteral("txtAktenzeichenBearbeiter"), k(9));
    comboWennLeer(5, k(50));
    textWennLeer(QStringLiteral("txtIKKlinik"), k(2));
    textWennLeer(QStringLiteral("txtIKKostenträger"), k(5));
    textWennLeer(QStringLiteral("txtZuordnungBearbeiter"), k(52));
    // Here the FallKK value replaces the one from FallKH instead of just filling a gap.
    textSetzen(QStringLiteral("txtRehaAbteilung"), k(51));
    if (aufnahme)
        aufnahme->setText(k(36));
    if (entlassung)
        entlassung->setText(k(37));
    if (GeschlechtIndex != 0)
        comboWennLeer(GeschlechtIndex, k(53));
}

// Day 0 stands for "no admission date": it is returned without a valid case number as well as for
// a null or empty value, so callers get a date in these cases and should test for it. An error of
// the server call is passed on to the caller.
Variant AufnahmeDatumLesen(qint32 fallNr)
{
    if (fallNr <= 0)
        return Variant::date(0);
    const platform::automation::ObjectRef fallKH = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
    const Variant wert = platform::automation::callMethod(fallKH,
        QStringLiteral("FeldLesen"),
        {Variant("AufnahmeDatum"), Variant(QStringLiteral("Nummer = ") + D::SQLZahl(fallNr))});
    if (wert.isNull() || wert.isEmpty())
        return Variant::date(0);
    return wert;
}

} // namespace Quarzel
