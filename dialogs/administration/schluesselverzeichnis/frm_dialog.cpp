// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/schluesselverzeichnis/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/shared/programmbasis/datensatz_fragen.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/hilfe.h"

#include <QMouseEvent>

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace Antwort = framework::dialog::Antwort;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;

namespace
{

// Drives a dialog that browses and edits directories of keys, where an entry may branch into a
// further directory. ObjektLesen loads the opened record as the first level, verzweigungÖffnen
// pushes a level for the branch entered, and ebeneWählen cuts the path back. Once a record is
// read, m_ebenen (key tables), m_ebenenStände (stamps) and the entries of lstAuswahl run in
// parallel, one per level. For editing, änderungsGridFüllen copies the last level into the grid,
// and gridZeilen turns the grid back into a table for ObjektSchreiben. m_bereit is false while
// code fills the lists, and the browse handlers that test it then do nothing.
const QString kUnterschlüssel = QStringLiteral("Unterschlüssel");
const QString kKeinUnterschlüssel = QStringLiteral("kein Unterschlüssel");

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid for the connections made in verbinden.
const QStringList& schnellsuche()
{
    static const QStringList s {QStringLiteral("N"), QStringLiteral("Nummer"), QStringLiteral("Kennung")};
    return s;
}

/// Element k of row r (1 …) of a key table.
Variant element(const Variant& zeilen, qint32 r, qint32 k)
{
    // Rows count from 1 and index 0 is unused. A value that is no array, or a row out of range,
    // yields an empty Variant, so callers need no check of their own. The lower bound of k is not
    // tested; callers pass 1 to 6.
    if (!zeilen.isArray() || r < 1 || r > zeilen.asArray().upperBound())
        return {};
    const Variant& z = zeilen.asArray().at(r);
    // Rows may be shorter than six columns; a missing column reads as empty.
    if (!z.isArray() || k > z.asArray().upperBound())
        return {};
    return z.asArray().at(k);
}

// Anything that is not an array counts as zero rows, and a table built as SafeArray(0, 0) has
// upper bound 0, so loops running from 1 to this count are skipped for both.
qint32 anzahl(const Variant& zeilen)
{
    return zeilen.isArray() ? std::max(zeilen.asArray().upperBound(), 0) : 0;
}

// Column 2 is the branch flag. Null and empty are sorted out before the conversion, so a row
// without a flag is an ordinary key.
bool istVerzweigung(const Variant& zeilen, qint32 r)
{
    const Variant v = element(zeilen, r, 2);
    return !v.isNull() && !v.isEmpty() && platform::automation::toBoolean(v);
}

/// The text before " - " of a list entry, and from " - " on.
QString vorne(const QString& t)
{
    // The first separator decides: "12 - Nord - Ost" gives "12" here and " - Nord - Ost" in
    // hinten.
    const qsizetype i = t.indexOf(QStringLiteral(" - "));
    return i < 0 ? t : t.left(i);
}
QString hinten(const QString& t)
{
    const qsizetype i = t.indexOf(QStringLiteral(" - "));
    // The separator stays in the result, so captions of several entries can simply be appended to
    // each other.
    return i < 0 ? QString() : t.mid(i);
}

/// Reads a directory's fields from the record opened on the object.
Args lesen(const platform::automation::ObjectRef& objekt)
{
    Args a;
    // The order of these names is a contract: ObjektLesen and verzweigungÖffnen fetch the results
    // by position, for example named[1] for sKennung and named[6] for vSchlüsselWerte. Insert or
    // move a name and those indexes must change too.
    for (const char* n : {"nNummer",
             "sKennung",
             "nSchlüsselPosition",
             "nSchlüsselLänge",
             "sBezeichnung",
             "bWerteErhalten",
             "vSchlüsselWerte"})
        a.name(QString::fromUtf8(n), Variant(), true);
    // The values are placed in the argument list by the call itself, which is why the list, and
    // not a return value, is handed back.
    platform::automation::invoke(objekt, QStringLiteral("SchlüsselVerzeichnisLesen"), InvokeKind::Method, a);
    return a;
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    formEinrichten(ui.get());
    verbinden();
}

frmDialog::~frmDialog() = default;

// Runs once from the constructor, after formEinrichten has set up the controls that are connected
// here.
void frmDialog::verbinden()
{
    programmbasis::standardVerbinden(this, ui.get(), msObjekt(), schnellsuche());
    programmbasis::historieVerbinden(this, ui.get(), schnellsuche());
    // Browsing.
    connect(ui->lstVerzweigung, &platform::ui::ListBox::Click, this, [this] {
        if (m_bereit && ui->lstVerzweigung->ListIndex() >= 0)
            verzweigungÖffnen(ui->lstVerzweigung->ListIndex());
    });
    connect(ui->lstSchlüssel, &platform::ui::ListBox::Click, this, [this] {
        if (m_bereit && ui->lstSchlüssel->ListIndex() >= 0)
            schlüsselGewählt(ui->lstSchlüssel->ListIndex());
    });
    connect(ui->lstSchlüssel, &platform::ui::ListBox::DblClick, this, [this] { schlüsselAusgeben(); });
    connect(ui->lstAuswahl, &platform::ui::ListBox::DblClick, this, [this] {
        if (m_bereit && ui->lstAuswahl->ListIndex() >= 0)
            ebeneWählen(ui->lstAuswahl->ListIndex());
    });
    connect(ui->cmdZurück, &platform::ui::CommandButton::Click, this, [this] {
        // The last entry is the level shown, so its parent sits at ListCount() - 2. With three
        // levels (indexes 0 to 2) this goes to index 1; with one level there is nothing to go back
        // to.
        if (m_bereit && ui->lstAuswahl->ListCount() > 1)
            ebeneWählen(ui->lstAuswahl->ListCount() - 2);
    });
    // Routes the output box's events through eventFilter, which is what lets a right click hide
    // the box.
    ui->txtAusgabe->installEventFilter(this);
    // The change grid.
    connect(ui->grdÄnderung, &platform::ui::Grid::DblClick, this, [this] { änderungBearbeiten(); });
    connect(ui->cmdÜbernehmen, &platform::ui::CommandButton::Click, this, [this] { änderungÜbernehmen(); });
    connect(ui->cmdÄnderungLöschen, &platform::ui::CommandButton::Click, this, [this] { änderungLöschen(); });
}

bool frmDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The right mouse button on the output box hides it again.
    if (objekt == ui->txtAusgabe && ereignis->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton) {
        ui->txtAusgabe->setVisible(false);
        // Returning true consumes the press, so the text box itself never sees it.
        return true;
    }
    return Form::eventFilter(objekt, ereignis);
}

// Creates the server object held in D::DialogObjekt. The list, read and write methods below call
// it, so this has to run before them.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Schlüsselverzeichnis.htm"));
    D::VerweiseLesen = false;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Schluesselverzeichnis"));
}

// The trimmed text serves only for the emptiness test: a filter of blanks counts as none, while a
// real one is passed on unchanged.
void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // The unfiltered list shows the directories whose key starts at position 1.
    const QString bedingung = sVorgabe.trimmed().isEmpty() ? QStringLiteral("SchlüsselPosition = 1") : sVorgabe;
    platform::automation::callMethod(
        D::DialogObjekt, QStringLiteral("OpenRecordSet"), {Variant(bedingung), Variant::missing(), Variant(true)});
}

QString frmDialog::meldungsKopf() const
{
    // The path's first entry names the opened directory. The list is empty after
    // ObjektInitialisieren, as for a new record, and the heading then starts with an empty line.
    const QString pfad = ui->lstAuswahl->ListCount() > 0 ? ui->lstAuswahl->List(0).trimmed() : QString();
    return pfad + CRLF + QStringLiteral("mit der Schlüsselverzeichniskennung ")
        + ui->txtKennung->Text().trimmed().toUpper();
}

bool frmDialog::ObjektLöschenMeldung()
{
    return programmbasis::DatensatzFrage(QStringLiteral("Sie haben die VorSchlüsselverzeichnisn ") + meldungsKopf(),
        QStringLiteral(" zum Löschen ausgewählt."),
        QStringLiteral("Wollen Sie diese VorSchlüsselverzeichnisn wirklich löschen?"),
        QStringLiteral("VorSchlüsselverzeichnisn löschen"));
}

bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return programmbasis::DatensatzFrage(QStringLiteral("Sie haben das Schlüsselverzeichnis ") + meldungsKopf(),
        QStringLiteral(" nicht gespeichert."),
        QStringLiteral("Wollen Sie die Änderungen für diese Schlüsselverzeichnis verwerfen?"),
        QStringLiteral("Schlüsselverzeichnisn pflegen"));
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keine VorSchlüsselverzeichnisn ausgewählt!"));
}

void frmDialog::ObjektInitialisieren()
{
    // Clearing lists and setting the combo box can raise events; the flag keeps the browse
    // handlers quiet until the state is consistent again.
    m_bereit = false;
    ui->fraHistorie->setVisible(false);
    for (platform::ui::TextBox* f : {ui->txtKennung,
             ui->txtPosition,
             ui->txtLänge,
             ui->txtBezeichnung,
             ui->txtSchlüssel,
             ui->txtDaten_1,
             ui->txtDaten_2,
             ui->txtDaten_3,
             ui->txtÄnderung_1,
             ui->txtÄnderung_2,
             ui->txtÄnderung_3,
             ui->txtÄnderung_4,
             ui->txtÄnderung_5,
             ui->txtÄnderung_6})
        f->setText(QString());
    ui->chkWerteErhalten->setValue(0);
    m_bearbeiteteZeile = 0;
    // One empty level is kept rather than none, because listenFüllen, the browse methods and
    // änderungsGridFüllen call m_ebenen.back(), which is undefined on an empty vector.
    m_ebenen = {Variant(SafeArray(0, 0))};
    m_ebenenStände = {Variant()};
    m_änderungsEbene = 1;
    ui->lstAuswahl->Clear();
    ui->lstVerzweigung->Clear();
    ui->lstSchlüssel->Clear();
    m_verzweigungZeilen.clear();
    m_schlüsselZeilen.clear();
    ui->lblSchlüsselBezeichnung->setCaption(QString());
    ui->comUnterschlüssel->Clear();
    // The order matters: index 0 stands for a branch and index 1 for a plain key, and
    // änderungBearbeiten and änderungÜbernehmen rely on these numbers.
    ui->comUnterschlüssel->AddItem(kUnterschlüssel);
    ui->comUnterschlüssel->AddItem(kKeinUnterschlüssel);
    ui->comUnterschlüssel->setListIndex(1);
    m_bereit = true;
}

void frmDialog::ObjektLesen()
{
    // The reset comes first because it also empties m_ebenen and the fields; run after the read,
    // it would wipe the loaded record.
    ObjektInitialisieren();
    const Args a = lesen(D::DialogObjekt);
    m_ebenen = {a.named[6].value};
    // The first level gets no stamp of its own. ObjektSchreiben uses stamps only for levels below
    // the opened directory.
    m_ebenenStände = {Variant()};
    ui->txtKennung->setText(feldwert::anzeigeText(a.named[1].value));
    ui->txtPosition->setText(feldwert::anzeigeText(a.named[2].value));
    ui->txtLänge->setText(feldwert::anzeigeText(a.named[3].value));
    ui->txtBezeichnung->setText(feldwert::anzeigeText(a.named[4].value));
    ui->chkWerteErhalten->setValue(platform::automation::toBoolean(a.named[5].value) ? 1 : 0);
    // ObjektInitialisieren has switched the flag back on, so it must be turned off again before
    // the path entry is added and selected.
    m_bereit = false;
    ui->lstAuswahl->AddItem(
        feldwert::anzeigeText(a.named[0].value) + QStringLiteral(" - ") + feldwert::anzeigeText(a.named[4].value));
    // Each path entry carries the number of its directory as item data; for deeper levels
    // ObjektSchreiben finds the record to save through it.
    ui->lstAuswahl->setItemData(0, platform::automation::toLong(a.named[0].value));
    ui->lstAuswahl->setListIndex(0);
    m_bereit = true;
    // Needs m_ebenen to hold the new table already, since it displays the last level.
    listenFüllen();
    if (ui->comKennung->ListIndex() >= 0)
        historieErgänzen(ui->comKennung->List(ui->comKennung->ListIndex()));
}

// Splits the rows of the last level into branches and keys and notes the table row behind each
// list position. With rows 1 and 3 as keys and row 2 as a branch, m_schlüsselZeilen is {1, 3} and
// m_verzweigungZeilen is {2}, so position 1 in the key list means row 3.
void frmDialog::listenFüllen()
{
    // The former state is restored at the end instead of setting true, so a caller that has
    // switched the handlers off keeps them off.
    const bool bereit = m_bereit;
    m_bereit = false;
    ui->lstVerzweigung->Clear();
    ui->lstSchlüssel->Clear();
    m_verzweigungZeilen.clear();
    m_schlüsselZeilen.clear();
    const Variant& zeilen = m_ebenen.back();
    // One object serves all the lookups in the loop; each asks for a single field and opens no
    // record set.
    const auto suche = D::ServerObjektErzeugen(QStringLiteral("Schluesselverzeichnis"));
    for (qint32 r = 1; r <= anzahl(zeilen); ++r) {
        const QString eintrag = feldwert::anzeigeText(element(zeilen, r, 1)) + QStringLiteral(" - ")
            + feldwert::anzeigeText(element(zeilen, r, 6));
        if (istVerzweigung(zeilen, r)) {
            ui->lstVerzweigung->AddItem(eintrag);
            // Column 3 of a branch row holds the Kennung of the directory it leads to. Its number
            // is looked up here so that it can travel with the entry into the path.
            const Variant nr = platform::automation::callMethod(suche,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Nummer")),
                    Variant(QStringLiteral("WHERE Kennung = ")
                        + D::SQLText(feldwert::anzeigeText(element(zeilen, r, 3))))});
            // A branch whose directory is not found gets 0 as its number and still appears in the
            // list.
            ui->lstVerzweigung->setItemData(
                ui->lstVerzweigung->NewIndex(), nr.isNull() || nr.isEmpty() ? 0 : platform::automation::toLong(nr));
            m_verzweigungZeilen.push_back(r);
        } else {
            ui->lstSchlüssel->AddItem(eintrag);
            m_schlüsselZeilen.push_back(r);
        }
    }
    m_bereit = bereit;
}

// Enters the directory behind a branch. All checks come before the first change to the levels, so
// a missing or empty target leaves path and lists as they were.
void frmDialog::verzweigungÖffnen(int position)
{
    if (position < 0 || size_t(position) >= m_verzweigungZeilen.size())
        return;
    const Variant& zeilen = m_ebenen.back();
    const qint32 r = m_verzweigungZeilen[size_t(position)];
    const auto unter = D::ServerObjektErzeugen(QStringLiteral("Schluesselverzeichnis"));
    platform::automation::callMethod(unter,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Kennung = ") + D::SQLText(feldwert::anzeigeText(element(zeilen, r, 3))))});
    if (platform::automation::toBoolean(platform::automation::getProperty(unter, QStringLiteral("EOF"))))
        return;
    const Variant neu = lesen(unter).named[6].value;
    // The stamp must be read while the record set is open. It belongs to the key table just read,
    // and ObjektSchreiben sends it back so that the server can compare.
    const Variant stand = platform::automation::getProperty(unter, QStringLiteral("Änderungsstand"));
    platform::automation::callMethod(unter, QStringLiteral("CloseRecordSet"));
    // A sub-directory without keys leaves the browse state as it is.
    if (anzahl(neu) <= 0)
        return;
    // The data of the branch entered.
    ui->txtDaten_1->setText(feldwert::anzeigeText(element(zeilen, r, 3)));
    ui->txtDaten_2->setText(feldwert::anzeigeText(element(zeilen, r, 4)));
    ui->txtDaten_3->setText(feldwert::anzeigeText(element(zeilen, r, 5)));
    // Entry text and number are taken now because listenFüllen clears this list. The three data
    // fields above are likewise filled before the push_back, since zeilen refers to an element of
    // m_ebenen and growing the vector can invalidate that reference.
    const QString eintrag = ui->lstVerzweigung->List(position);
    const qint32 nummer = ui->lstVerzweigung->ItemData(position);
    m_ebenen.push_back(neu);
    m_ebenenStände.push_back(stand);
    m_bereit = false;
    ui->lstAuswahl->AddItem(eintrag);
    ui->lstAuswahl->setItemData(ui->lstAuswahl->NewIndex(), nummer);
    ui->lstAuswahl->setListIndex(ui->lstAuswahl->NewIndex());
    m_bereit = true;
    listenFüllen();
    schlüsselZusammensetzen();
}

// Returns to a level counted from 0 and drops everything below it. Choosing 0 leaves just the
// opened directory; choosing the level already shown drops nothing but still refills the lists and
// empties the data fields.
void frmDialog::ebeneWählen(int ebene)
{
    if (ebene < 0 || ebene >= int(m_ebenen.size()))
        return;
    m_ebenen.resize(size_t(ebene) + 1);
    m_ebenenStände.resize(size_t(ebene) + 1);
    m_bereit = false;
    // Entries are removed from the end until the path is as long as m_ebenen; otherwise a path
    // index would point to the wrong table.
    while (ui->lstAuswahl->ListCount() > ebene + 1)
        ui->lstAuswahl->RemoveItem(ui->lstAuswahl->ListCount() - 1);
    ui->lstAuswahl->setListIndex(ebene);
    m_bereit = true;
    listenFüllen();
    for (platform::ui::TextBox* f : {ui->txtDaten_1, ui->txtDaten_2, ui->txtDaten_3})
        f->setText(QString());
    schlüsselZusammensetzen();
}

// Builds the key from the path by joining the front parts without a separator, while the caption
// shows only the last entry's rear part. The path "7 - Ort", "03 - Nord" gives the key "703" and
// the caption " - Nord".
void frmDialog::schlüsselZusammensetzen()
{
    QString schlüssel;
    for (int i = 0; i < ui->lstAuswahl->ListCount(); ++i)
        schlüssel += vorne(ui->lstAuswahl->List(i));
    ui->txtSchlüssel->setText(schlüssel);
    const int letzte = ui->lstAuswahl->ListCount() - 1;
    ui->lblSchlüsselBezeichnung->setCaption(letzte >= 0 ? hinten(ui->lstAuswahl->List(letzte)) : QString());
}

void frmDialog::schlüsselGewählt(int position)
{
    if (position < 0 || size_t(position) >= m_schlüsselZeilen.size())
        return;
    // Starts again from the bare path, because the lines below append to the fields; without this,
    // each further click would add another key to the previous one.
    schlüsselZusammensetzen();
    const QString eintrag = ui->lstSchlüssel->List(position);
    // With the path key "703" and the entry "15 - Mitte" the field reads "703 - 15", and the
    // caption becomes " - Nord - Mitte".
    ui->txtSchlüssel->setText(ui->txtSchlüssel->Text() + QStringLiteral(" - ") + vorne(eintrag));
    ui->lblSchlüsselBezeichnung->setCaption(ui->lblSchlüsselBezeichnung->Caption() + hinten(eintrag));
    const Variant& zeilen = m_ebenen.back();
    // The list position is not the table row, since branches are left out of this list; the
    // mapping from listenFüllen translates it.
    const qint32 r = m_schlüsselZeilen[size_t(position)];
    ui->txtDaten_1->setText(feldwert::anzeigeText(element(zeilen, r, 3)));
    ui->txtDaten_2->setText(feldwert::anzeigeText(element(zeilen, r, 4)));
    ui->txtDaten_3->setText(feldwert::anzeigeText(element(zeilen, r, 5)));
}

// Writes the key entries of the current level, one per line, into the output box. The selection
// moves along with the loop and ends on the last entry.
void frmDialog::schlüsselAusgeben()
{
    QString alle;
    for (int i = 0; i < ui->lstSchlüssel->ListCount(); ++i) {
        ui->lstSchlüssel->setListIndex(i);
        alle += ui->lstSchlüssel->List(i) + CRLF;
    }
    ui->txtAusgabe->setText(alle);
    ui->txtAusgabe->setVisible(true);
    ui->txtAusgabe->raise();
}

// Unlocks the fields for editing and loads the grid before its frame appears; ObjektSchließen
// undoes the unlocking and hides the frame.
void frmDialog::ObjektÖffnen()
{
    for (platform::ui::TextBox* f : {ui->txtPosition, ui->txtLänge, ui->txtBezeichnung})
        f->setLocked(false);
    ui->chkWerteErhalten->setEnabled(true);
    änderungsGridFüllen();
    ui->fraÄnderung->setVisible(true);
    ui->fraÄnderung->raise();
}

void frmDialog::ObjektSchließen()
{
    ui->fraÄnderung->setVisible(false);
    for (platform::ui::TextBox* f : {ui->txtPosition, ui->txtLänge, ui->txtBezeichnung})
        f->setLocked(true);
    ui->chkWerteErhalten->setEnabled(false);
}

void frmDialog::änderungsGridFüllen()
{
    // The grid holds the keys of the level shown, and the save writes them there.
    m_änderungsEbene = V::Bearbeitungsmodus == V::Anlegen ? 1 : int(m_ebenen.size());
    // A new record starts with an empty table, even if the browse state still holds levels.
    const Variant zeilen = V::Bearbeitungsmodus == V::Anlegen ? Variant(SafeArray(0, 0)) : m_ebenen.back();
    const qint32 n = anzahl(zeilen);
    // At least one row is requested, so an empty table still offers a blank line, which
    // änderungÜbernehmen then fills first.
    D::GridInitialisieren(ui->grdÄnderung,
        {QString(),
            QStringLiteral("Schlüsselwert"),
            QStringLiteral("Verzweigung"),
            QStringLiteral("Daten 1"),
            QStringLiteral("Daten 2"),
            QStringLiteral("Daten 3"),
            QStringLiteral("Bezeichnung")},
        std::max(n, 1));
    // GridZelleSetzen takes the column before the row, whereas TextMatrix takes the row first.
    // Grid columns 1 to 6 match the table columns of the same number.
    for (qint32 r = 1; r <= n; ++r)
        for (qint32 k = 1; k <= 6; ++k)
            D::GridZelleSetzen(ui->grdÄnderung, k, r, feldwert::anzeigeText(element(zeilen, r, k)));
    m_bearbeiteteZeile = 0;
}

void frmDialog::änderungBearbeiten()
{
    const int r = ui->grdÄnderung->Row();
    // Row 0 holds the headings and cannot be edited.
    if (r < 1)
        return;
    // Remembers the row, so that änderungÜbernehmen overwrites it instead of adding a new one.
    m_bearbeiteteZeile = r;
    platform::ui::TextBox* felder[] = {ui->txtÄnderung_1,
        ui->txtÄnderung_2,
        ui->txtÄnderung_3,
        ui->txtÄnderung_4,
        ui->txtÄnderung_5,
        ui->txtÄnderung_6};
    for (int k = 0; k < 6; ++k)
        felder[k]->setText(ui->grdÄnderung->TextMatrix(r, k + 1));
    ui->comUnterschlüssel->setListIndex(ui->grdÄnderung->TextMatrix(r, 2) == QLatin1String("Wahr") ? 0 : 1);
}

void frmDialog::änderungÜbernehmen()
{
    platform::ui::Grid* g = ui->grdÄnderung;
    // A value of 0 means that no row is being edited and the entry is new.
    int r = m_bearbeiteteZeile;
    if (r <= 0) {
        // The first row of an empty grid is used; otherwise a row is added.
        if (g->Rows() == 2 && g->TextMatrix(1, 1).isEmpty()) {
            r = 1;
        } else {
            // Row 0 counts in Rows(), so the last index is one less: a grid of 4 rows grows to 5
            // and the new entry goes into row 4.
            g->setRows(g->Rows() + 1);
            r = g->Rows() - 1;
        }
    }
    // The combo box decides the branch flag. Its text must be in the field before the loop below
    // copies the six fields into the grid.
    ui->txtÄnderung_2->setText(
        ui->comUnterschlüssel->ListIndex() == 0 ? QStringLiteral("Wahr") : QStringLiteral("Falsch"));
    platform::ui::TextBox* felder[] = {ui->txtÄnderung_1,
        ui->txtÄnderung_2,
        ui->txtÄnderung_3,
        ui->txtÄnderung_4,
        ui->txtÄnderung_5,
        ui->txtÄnderung_6};
    D::GridZelleSetzen(g, 0, r, QString::number(r));
    for (int k = 0; k < 6; ++k) {
        D::GridZelleSetzen(g, k + 1, r, felder[k]->Text());
        felder[k]->setText(QString());
    }
    ui->comUnterschlüssel->setListIndex(1);
    // Without this reset the next new entry would overwrite the row just stored.
    m_bearbeiteteZeile = 0;
}

void frmDialog::änderungLöschen()
{
    platform::ui::Grid* g = ui->grdÄnderung;
    // With no data row selected, the first one is proposed; the question shows its number and key
    // value.
    const int r = g->Row() >= 1 ? g->Row() : 1;
    if (Meldung(QStringLiteral("Soll die Zeile:") + QString::number(r) + QStringLiteral(" mit dem Schlüsselwert:")
                + g->TextMatrix(r, 1) + QStringLiteral(" gelöscht werden?"),
            Knöpfe::JaNein)
        == Antwort::Ja) {
        // The last data row is blanked, not removed, so the grid keeps a line to fill. gridZeilen
        // skips it because its key value is empty.
        if (g->Rows() < 3) {
            for (int k = 1; k <= 6; ++k)
                g->setTextMatrix(r, k, QString());
        } else {
            g->RemoveItem(r);
            // The rows after the removed one have moved up, so their numbers in column 0 are
            // rewritten from that position on.
            for (int i = r; i < g->Rows(); ++i)
                g->setTextMatrix(i, 0, QString::number(i));
            // Keeps the selection inside the grid: after removing row 4 of a 5-row grid, Rows() is
            // 4 and row 3 is selected.
            g->setRow(std::min(r, g->Rows() - 1));
        }
    }
    // Happens after either answer. The remembered row is forgotten as well, since a removal shifts
    // the row numbers.
    for (platform::ui::TextBox* f : {ui->txtÄnderung_1,
             ui->txtÄnderung_2,
             ui->txtÄnderung_3,
             ui->txtÄnderung_4,
             ui->txtÄnderung_5,
             ui->txtÄnderung_6})
        f->setText(QString());
    m_bearbeiteteZeile = 0;
}

// Builds the table in the layout element() reads: rows from 1, and within a row the columns 1 to
// 6, with index 0 left empty.
Variant frmDialog::gridZeilen() const
{
    const platform::ui::Grid* g = ui->grdÄnderung;
    std::vector<Variant> zeilen;
    for (int r = 1; r < g->Rows(); ++r) {
        // Rows without a key value are dropped and the rest close up: if row 2 of 3 is blank, the
        // result has upper bound 2 and grid row 3 becomes table row 2.
        if (g->TextMatrix(r, 1).isEmpty())
            continue;
        const QString flag = g->TextMatrix(r, 2).trimmed().toUpper();
        zeilen.push_back(SafeArray::of({Variant(),
            Variant(g->TextMatrix(r, 1)),
            Variant(flag == QLatin1String("WAHR") || flag == QLatin1String("TRUE")),
            Variant(g->TextMatrix(r, 3)),
            Variant(g->TextMatrix(r, 4)),
            Variant(g->TextMatrix(r, 5)),
            Variant(g->TextMatrix(r, 6))}));
    }
    SafeArray a(0, qint32(zeilen.size()));
    for (size_t i = 0; i < zeilen.size(); ++i)
        a(qint32(i + 1)) = zeilen[i];
    return a;
}

void frmDialog::ObjektSchreiben(bool)
{
    // The conversion to qint32 cuts off decimals, so 3.7 becomes 3.
    const auto zahl = [](const QString& t) {
        return Variant(
            qint32(platform::automation::toDouble(framework::base::kalVORITesKonvertierung::ZahlAusText(t))));
    };
    // Keys edited at a sub-directory are that directory's: they are written there, and the
    // opened directory keeps its own keys.
    const bool unterEbene = m_änderungsEbene > 1 && m_änderungsEbene <= ui->lstAuswahl->ListCount();
    Args a;
    // When a deeper level was edited, the opened directory is given m_ebenen.front(), the table it
    // was read with; otherwise it receives the grid.
    a.name(QStringLiteral("sKennung"), Variant(ui->txtKennung->Text()))
        .name(QStringLiteral("nSchlüsselPosition"), zahl(ui->txtPosition->Text()))
        .name(QStringLiteral("nSchlüsselLänge"), zahl(ui->txtLänge->Text()))
        .name(QStringLiteral("sBezeichnung"), Variant(ui->txtBezeichnung->Text()))
        .name(QStringLiteral("bWerteErhalten"), Variant(ui->chkWerteErhalten->Value() == 1))
        .name(QStringLiteral("vSchlüsselWerte"), unterEbene ? m_ebenen.front() : gridZeilen());
    if (unterEbene) {
        // m_änderungsEbene counts from 1 and the list from 0, so level 2 is entry 1.
        const qint32 nummer = ui->lstAuswahl->ItemData(m_änderungsEbene - 1);
        const auto unter = D::ServerObjektErzeugen(QStringLiteral("Schluesselverzeichnis"));
        platform::automation::callMethod(
            unter, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
        // The directory may have been deleted since it was entered. Throwing here stops the save
        // before anything is written to either directory.
        if (platform::automation::toBoolean(platform::automation::getProperty(unter, QStringLiteral("EOF"))))
            throw platform::automation::AutomationError(-90000,
                QStringLiteral("Das Unterverzeichnis ") + ui->lstAuswahl->List(m_änderungsEbene - 1)
                    + QStringLiteral(" ist nicht mehr vorhanden."),
                QStringLiteral("Schlüsselverzeichnis"));
        platform::automation::callMethod(unter, QStringLiteral("Edit"));
        // The sub-directory is saved with its stamp: the server refuses the save when another user
        // changed its keys meanwhile.
        const size_t ebene = size_t(m_änderungsEbene - 1);
        const Variant stand = ebene < m_ebenenStände.size() ? m_ebenenStände[ebene] : Variant();
        // A stamp that is empty or not numeric is not sent.
        if (stand.isNumeric())
            platform::automation::letProperty(unter, QStringLiteral("Änderungsstand"), stand);
        // Only the key table is passed; the edited text fields belong to the opened directory and
        // go to D::DialogObjekt instead.
        Args w;
        w.name(QStringLiteral("vSchlüsselWerte"), gridZeilen());
        platform::automation::invoke(unter, QStringLiteral("SchlüsselVerzeichnisSchreiben"), InvokeKind::Method, w);
        try {
            platform::automation::callMethod(unter, QStringLiteral("Update"));
        } catch (const platform::automation::AutomationError&) {
            // Ends the edit and closes the record set, then passes the same exception on, so the
            // caller learns of the failure and the opened directory's fields are not handed over.
            platform::automation::callMethod(unter, QStringLiteral("CancelUpdate"));
            platform::automation::callMethod(unter, QStringLiteral("CloseRecordSet"));
            throw;
        }
        // The level's next save is checked against the stamp this one left.
        if (ebene < m_ebenenStände.size())
            m_ebenenStände[ebene] = platform::automation::getProperty(unter, QStringLiteral("Änderungsstand"));
        platform::automation::callMethod(unter, QStringLiteral("CloseRecordSet"));
    }
    // Reached only once a sub-directory, if one was edited, has been updated. The fields are
    // handed to D::DialogObjekt here; its Update is not called in this method.
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("SchlüsselVerzeichnisSchreiben"), InvokeKind::Method, a);
}

// Returns false after showing a message if the Kennung is empty or already taken; otherwise the
// caller may go on.
bool frmDialog::ObjektPrüfen()
{
    const QString titel = QStringLiteral("VorSchlüsselverzeichnisn prüfen");
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    if (kennung.isEmpty()) {
        Meldung(QStringLiteral("Die VorSchlüsselverzeichniskennung muß gefüllt sein!"), Knöpfe::Kritisch, titel);
        return false;
    }
    const bool anlegen = V::Bearbeitungsmodus == V::Anlegen;
    const int gewählt = ui->comKennung->ListIndex();
    // List entries hold the Kennung before the first semicolon. Both sides are trimmed and put in
    // upper case, so "ab " typed for an entry "AB;Text" counts as unchanged.
    const QString bisher
        = gewählt >= 0 ? ui->comKennung->List(gewählt).section(QLatin1Char(';'), 0, 0).trimmed().toUpper() : QString();
    // A new record is always checked, a changed one only if its Kennung differs from the selected
    // entry; otherwise the lookup would find the record itself and report it as a duplicate. Other
    // modes skip the lookup.
    if ((anlegen || V::Bearbeitungsmodus == V::Ändern) && (anlegen || kennung != bisher)) {
        const auto suche = D::ServerObjektErzeugen(QStringLiteral("Schluesselverzeichnis"));
        const Variant nr = platform::automation::callMethod(suche,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))});
        // A null or empty result means that no directory has this Kennung yet.
        if (!nr.isNull() && !nr.isEmpty()) {
            Meldung(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
                    + QStringLiteral("Bitte wählen Sie eine andere Kennung."),
                Knöpfe::Kritisch,
                titel);
            return false;
        }
    }
    return true;
}
