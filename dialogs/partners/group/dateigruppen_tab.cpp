// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/dateigruppen_tab.h"

#include "ui_frm_gruppe.h"

#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/group/gruppe_kataloge.h"
#include "dialogs/partners/group/gruppe_regeln.h"
#include "dialogs/partners/group/gruppe_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
namespace G = kalVORITesGruppe;

using gruppenwerte::text;
using gruppenwerte::wahr;
using gruppenwerte::zahl;

namespace
{

/// The elements of a file group that the tabs read and write.
enum Element {
    // Fixed positions inside the one-dimensional array that holds a file group. The numbers are
    // the storage layout, since feld and setzen use them as raw indices, so renumbering one would
    // read and overwrite a different element of existing rows.
    TypElement = 2,
    Verzeichnis = 4,
    Muster = 5,
    Satzende = 6,
    Zeichencode = 7,
    VerfahrenNr = 8,
    Aufbereitung = 9,
    Vorsystem = 10,
    EinleseService = 11,
    DateiProKKG = 12,
    KKGIK = 13,
    TransferNr = 14
};

// Reads one element without assuming how long the row is: a value that is no one-dimensional
// array, or an index outside its bounds, gives an empty Variant. A row ending at 12 can thus be
// asked for TransferNr (14).
Variant feld(const Variant& gruppe, int i)
{
    if (!gruppe.isArray() || gruppe.asArray().dimensions() != 1 || i < gruppe.asArray().lowerBound()
        || i > gruppe.asArray().upperBound())
        return Variant();
    return gruppe.asArray().at(i);
}

/// Writes an element, lengthening a short row; the elements the tabs do not know stay.
void setzen(Variant& gruppe, int i, const Variant& wert)
{
    if (!gruppe.isArray() || gruppe.asArray().dimensions() != 1)
        return;
    SafeArray& a = gruppe.array();
    // Only a row that is too short is resized. Writing TransferNr (14) to a row ending at 12
    // extends it to 14 and keeps what was stored up to 12.
    if (a.upperBound() < i)
        a.redimPreserve(i);
    a(i) = wert;
}

// Selects the entry whose item data equals the number. Without a match the first entry stays
// selected, and an empty box gets -1, so the box can show something other than the stored number.
void wählen(platform::ui::ComboBox* box, qint32 nummer)
{
    box->setListIndex(box->ListCount() > 0 ? 0 : -1);
    for (int i = 0; i < box->ListCount(); ++i)
        if (box->ItemData(i) == nummer) {
            box->setListIndex(i);
            return;
        }
}

/// The item data of the chosen entry after the first ("<kein …>"), else 0.
qint32 gewählt(const platform::ui::ComboBox* box)
{
    // Index 0 is the "<kein …>" entry and -1 means no selection; both give 0.
    return box->ListIndex() > 0 ? box->ItemData(box->ListIndex()) : 0;
}

// Entries are added in code order, so the list index is itself the code 0 to 2. EintragBearbeiten
// and EintragÜbernehmen rely on this and use ListIndex without item data; reordering the entries
// would change what is stored.
void aufbereitungFüllen(platform::ui::ComboBox* box)
{
    box->Clear();
    for (int code = 0; code <= 2; ++code)
        box->AddItem(G::DateiaufbereitungText(code));
    box->setListIndex(0);
}

// Reduces the box to its placeholder with item data 0. The placeholder has to stay first, because
// gewählt treats index 0 as no choice.
void verfahrenLeeren(platform::ui::ComboBox* box)
{
    box->Clear();
    box->AddItem(QStringLiteral("<kein Verfahren>"));
    box->setItemData(0, 0);
    box->setListIndex(0);
}

} // namespace

DateiGruppenTab::DateiGruppenTab(Ui::frmGruppe* u, Richtung richtung, GruppenKataloge& kataloge)
    : ui(u)
    , m_richtung(richtung)
    , m_kataloge(kataloge)
{
    // In both directions the first three fields are area, file name pattern and directory, which
    // lets the entry code address m_felder[0] to [2] without asking for the direction. The send
    // tab adds the transfer number (3) and the KKG-IK (4), which are handled by their control
    // names.
    if (m_richtung == Senden) {
        m_grid = ui->grdSenden;
        m_ändern = ui->cmdSendenÄndern;
        m_übernehmen = ui->cmdSendenÜbernehmen;
        m_ordner = ui->cmdSendenNachrichten;
        m_verfahren = ui->comVerfahrenNachrichtenSenden;
        m_aufbau = ui->comDateiaufbauNachrichtenSenden;
        m_felder = {ui->txtSenden_0, ui->txtSenden_1, ui->txtSenden_2, ui->txtSenden_3, ui->txtSenden_4};
    } else {
        m_grid = ui->grdEmpfangen;
        m_ändern = ui->cmdEmpfangÄndern;
        m_übernehmen = ui->cmdEmpfangÜbernehmen;
        m_ordner = ui->cmdEmpfangNachrichten;
        m_verfahren = ui->comVerfahrenEmpfangNachrichten;
        m_aufbau = ui->comDateiaufbauEmpfangNachrichten;
        m_felder = {ui->txtEmpfang_0, ui->txtEmpfang_1, ui->txtEmpfang_2};
    }
}

void DateiGruppenTab::DialogStarten()
{
    verfahrenLeeren(m_verfahren);
    aufbereitungFüllen(m_aufbau);
    if (m_richtung == Senden) {
        // The character codes of both frames, from one list of the server.
        for (platform::ui::ComboBox* box : {ui->comZeichencodeProtokoll, ui->comZeichencodeKonfiguration}) {
            box->Clear();
            box->AddItem(QStringLiteral("<kein Zeichencode>"));
            box->setItemData(0, 0);
        }
        // The list is fetched between opening and closing the record set and kept in a local
        // Variant, so both boxes are filled from a single query after the set has been closed.
        const platform::automation::ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Zeichencode"));
        platform::automation::callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant::missing(), Variant(QStringLiteral("Kennung")), Variant(true)});
        const Variant liste = platform::automation::callMethod(o, QStringLiteral("Liste"));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        for (const auto& [nummer, eintrag] : partnerform::ListenZeilen(liste))
            for (platform::ui::ComboBox* box : {ui->comZeichencodeProtokoll, ui->comZeichencodeKonfiguration}) {
                // The item data must be attached right after AddItem, while NewIndex still refers
                // to the entry just added.
                box->AddItem(eintrag);
                box->setItemData(box->NewIndex(), nummer);
            }
        for (platform::ui::ComboBox* box : {ui->comZeichencodeProtokoll, ui->comZeichencodeKonfiguration})
            box->setListIndex(0);
    }
    gridInitialisieren();
    eintragLeeren();
    Schließen();
}

// Cuts the grid back to its header row and forgets the row mapping. Column order must match
// zeileAnzeigen, which writes by column number; column 5 differs between the directions.
void DateiGruppenTab::gridInitialisieren()
{
    const QStringList köpfe = m_richtung == Senden ? QStringList {QStringLiteral("Bereich"),
                                  QStringLiteral("Muster Dateiname"),
                                  QStringLiteral("Verzeichnis"),
                                  QStringLiteral("Verfahren"),
                                  QStringLiteral("Dateiaufbereitung"),
                                  QStringLiteral("Datei pro KKG"),
                                  QStringLiteral("KKG-IK an KH"),
                                  QStringLiteral("Transfernummer")}
                                                   : QStringList {QStringLiteral("Bereich"),
                                                       QStringLiteral("Muster Dateiname"),
                                                       QStringLiteral("Verzeichnis"),
                                                       QStringLiteral("Verfahren"),
                                                       QStringLiteral("Dateiaufbereitung"),
                                                       QStringLiteral("Dateieinleseservice")};
    m_grid->setRows(1);
    m_grid->setCols(int(köpfe.size()));
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(1);
    for (int c = 0; c < köpfe.size(); ++c)
        D::GridZelleSetzen(m_grid, c, 0, köpfe[c]);
    // Slot 0 stands for the header, so that m_zeilen can be indexed directly with the grid row
    // number.
    m_zeilen.assign(1, 0);
}

void DateiGruppenTab::Füllen(Variant* liste)
{
    // Only the pointer is kept. The list must outlive its use here, and later edits go straight
    // into the caller's data.
    m_liste = liste;
    gridInitialisieren();
    // 0 means that the list has no such row. Without this reset, positions from the previous list
    // would let Auslesen write the frames into unrelated rows of the new one.
    if (m_richtung == Senden)
        m_protokoll = m_konfiguration = 0;
    const bool istListe = m_liste && m_liste->isArray() && m_liste->asArray().dimensions() == 1;
    // Groups are counted from position 1. Anything that is not a one-dimensional array gives 0, so
    // the loop is skipped and the grid stays empty.
    const int ende = istListe ? m_liste->asArray().upperBound() : 0;
    const QString richtung = m_richtung == Senden ? QStringLiteral("S") : QStringLiteral("E");
    for (int i = 1; i <= ende; ++i) {
        const Variant& g = m_liste->asArray().at(i);
        if (!g.isArray())
            continue;
        // On the send tab the two special types go to their frames and get no grid row. If a type
        // occurs twice, the later position wins. The receive tab leaves them to the direction test
        // below.
        const QString typ = text(feld(g, TypElement));
        if (m_richtung == Senden && (typ == QLatin1String("IPSP") || typ == QLatin1String("IPSK"))) {
            const bool protokoll = typ == QLatin1String("IPSP");
            (protokoll ? m_protokoll : m_konfiguration) = i;
            rahmenFüllen(g, protokoll);
            continue;
        }
        const GruppenKataloge::DateiGruppenTyp* t = m_kataloge.DateiGruppenTypHolen(typ);
        // A group of a type the server does not know is shown on both tabs by its raw key, read
        // only: which direction it has is unknown.
        if (t && t->richtung != richtung)
            continue;
        QString bereich = typ;
        if (t) {
            bereich = t->beschreibung;
            bereich.replace(m_richtung == Senden ? QStringLiteral("Senden ") : QStringLiteral("Empfang "), QString());
        }
        // Several groups may share a type, and the upstream system in brackets tells them apart.
        // Zero or less adds nothing.
        if (const qint32 vs = zahl(feld(g, Vorsystem)); vs > 0)
            bereich += QStringLiteral(" (") + m_kataloge.VorsystemBeschreibung(vs) + QLatin1Char(')');
        // Records the list position under the new grid row. If positions 1 and 3 are skipped and 2
        // and 4 are shown, m_zeilen becomes {0, 2, 4}, and grid row 2 leads to list position 4.
        m_zeilen.push_back(i);
        const int zeile = int(m_zeilen.size()) - 1;
        m_grid->setRows(zeile + 1);
        D::GridZelleSetzen(m_grid, 0, zeile, bereich);
        zeileAnzeigen(zeile);
    }
    // With no group to show, one blank row is left under the header. It has no slot in m_zeilen,
    // so gruppe(1) returns nullptr and the row cannot be opened.
    if (m_zeilen.size() == 1)
        m_grid->setRows(2);
    eintragLeeren();
}

// Translates a grid row into a pointer to the list element itself, so a change made through it is
// a change to the list. The header, row 0 and the blank filler row give nullptr.
Variant* DateiGruppenTab::gruppe(int zeile)
{
    if (!m_liste || !m_liste->isArray() || zeile <= 0 || zeile >= int(m_zeilen.size()))
        return nullptr;
    const int i = m_zeilen[size_t(zeile)];
    // The position was recorded in Füllen; the list may have become shorter since.
    if (i > m_liste->asArray().upperBound())
        return nullptr;
    return &m_liste->array()(i);
}

QString DateiGruppenTab::gruppenTyp(int zeile)
{
    const Variant* g = gruppe(zeile);
    return g ? text(feld(*g, TypElement)) : QString();
}

// Rewrites the columns from 1 on out of the stored group, after filling and again after an edit.
// Column 0 is left alone because Füllen composes its text from type and upstream system.
void DateiGruppenTab::zeileAnzeigen(int zeile)
{
    const Variant* g = gruppe(zeile);
    if (!g)
        return;
    D::GridZelleSetzen(m_grid, 1, zeile, text(feld(*g, Muster)));
    D::GridZelleSetzen(m_grid, 2, zeile, text(feld(*g, Verzeichnis)));
    D::GridZelleSetzen(m_grid, 3, zeile, m_kataloge.VerfahrenName(zahl(feld(*g, VerfahrenNr))));
    D::GridZelleSetzen(m_grid, 4, zeile, G::DateiaufbereitungText(zahl(feld(*g, Aufbereitung))));
    if (m_richtung == Senden) {
        D::GridZelleSetzen(
            m_grid, 5, zeile, wahr(feld(*g, DateiProKKG)) ? QStringLiteral("Ja") : QStringLiteral("Nein"));
        D::GridZelleSetzen(m_grid, 6, zeile, text(feld(*g, KKGIK)));
        D::GridZelleSetzen(m_grid, 7, zeile, text(feld(*g, TransferNr)));
    } else {
        D::GridZelleSetzen(m_grid, 5, zeile, m_kataloge.ServiceKennung(zahl(feld(*g, EinleseService))));
    }
}

void DateiGruppenTab::rahmenFüllen(const Variant& g, bool protokoll)
{
    (protokoll ? ui->txtSendenProtokoll : ui->txtSendenKonfiguration)->setText(text(feld(g, Verzeichnis)));
    (protokoll ? ui->txtDateinameProtokoll : ui->txtDateinameKonfiguration)->setText(text(feld(g, Muster)));
    wählen(protokoll ? ui->comZeichencodeProtokoll : ui->comZeichencodeKonfiguration, zahl(feld(g, Zeichencode)));
    (protokoll ? ui->txtSatzendeKennungProtokoll : ui->txtSatzendeKennungKonfiguration)
        ->setText(text(feld(g, Satzende)));
}

// Position 0 means Füllen found no such group; the frame's contents are then not stored, and no
// row is created for them.
void DateiGruppenTab::rahmenAuslesen(int position, bool protokoll)
{
    if (!m_liste || !m_liste->isArray() || position <= 0 || position > m_liste->asArray().upperBound())
        return;
    Variant& g = m_liste->array()(position);
    setzen(g, Verzeichnis, Variant((protokoll ? ui->txtSendenProtokoll : ui->txtSendenKonfiguration)->Text()));
    setzen(g, Muster, Variant((protokoll ? ui->txtDateinameProtokoll : ui->txtDateinameKonfiguration)->Text()));
    setzen(g, Zeichencode, Variant(gewählt(protokoll ? ui->comZeichencodeProtokoll : ui->comZeichencodeKonfiguration)));
    setzen(g,
        Satzende,
        Variant((protokoll ? ui->txtSatzendeKennungProtokoll : ui->txtSatzendeKennungKonfiguration)->Text()));
}

// Grid rows need no handling here, since EintragÜbernehmen has already written them to the list.
// An entry still open in the frame is not included.
void DateiGruppenTab::Auslesen()
{
    if (m_richtung != Senden)
        return;
    rahmenAuslesen(m_protokoll, true);
    rahmenAuslesen(m_konfiguration, false);
}

bool DateiGruppenTab::änderbar() const
{
    return V::Bearbeitungsmodus == V::Ändern || V::Bearbeitungsmodus == V::Anlegen;
}

void DateiGruppenTab::EintragBearbeiten()
{
    // Clearing first also sets m_zeile to 0, so if the current row holds no group, nothing remains
    // open that could be written back.
    eintragLeeren();
    const int zeile = m_grid->Row();
    Variant* g = gruppe(zeile);
    if (!g)
        return;
    // The opened row is remembered separately from the grid's current row, so moving the selection
    // while editing does not redirect the write-back.
    m_zeile = zeile;
    m_felder[0]->setText(m_grid->TextMatrix(zeile, 0));
    m_felder[1]->setText(text(feld(*g, Muster)));
    m_felder[2]->setText(text(feld(*g, Verzeichnis)));
    const QString typ = text(feld(*g, TypElement));
    const GruppenKataloge::DateiGruppenTyp* t = m_kataloge.DateiGruppenTypHolen(typ);
    // The choices depend on the type, so those of the previously opened row must go before new
    // ones are added.
    verfahrenLeeren(m_verfahren);
    if (t && t->mitVerfahren) {
        // A copy, because procedures of the base type may be appended and the catalogue's own list
        // must not grow. A key "ABCPKV" would also look up "ABC".
        std::vector<GruppenKataloge::Verfahren> verfahren = t->verfahren;
        // A private insurers' type also offers the procedures of its base type.
        if (typ.endsWith(QLatin1String("PKV")))
            if (const auto* basis = m_kataloge.DateiGruppenTypHolen(typ.chopped(3)); basis && basis->mitVerfahren)
                verfahren.insert(verfahren.end(), basis->verfahren.begin(), basis->verfahren.end());
        const bool mit = !verfahren.empty();
        for (const GruppenKataloge::Verfahren& v : verfahren) {
            m_verfahren->AddItem(v.name);
            m_verfahren->setItemData(m_verfahren->NewIndex(), v.nummer);
        }
        m_verfahren->setVisible(mit);
        m_aufbau->setVisible(mit);
        if (m_richtung == Senden)
            ui->lblVerfahrenSenden->setVisible(mit);
    }
    // Has to follow the filling of the box, as the number is searched among its entries.
    wählen(m_verfahren, zahl(feld(*g, VerfahrenNr)));
    if (m_richtung == Empfang)
        wählen(ui->comEinleseServiceEmpfangNachrichten, zahl(feld(*g, EinleseService)));
    const int aufbereitung = zahl(feld(*g, Aufbereitung));
    // The stored code serves as list index. With three entries, 2 selects the last one, while 5 or
    // -1 falls back to 0.
    m_aufbau->setListIndex(aufbereitung >= 0 && aufbereitung < m_aufbau->ListCount() ? aufbereitung : 0);
    if (m_richtung == Senden) {
        ui->chkDateiKHproKKG->setValue(wahr(feld(*g, DateiProKKG)) ? 1 : 0);
        ui->txtSenden_4->setText(text(feld(*g, KKGIK)));
        ui->txtSenden_3->setText(text(feld(*g, TransferNr)));
    }
    // A group of an unknown type stays read only.
    eintragFreigeben(änderbar() && t);
    m_ändern->setEnabled(true);
    // Enabled for read-only entries too, because this button is also the way to close them.
    m_übernehmen->setEnabled(true);
}

void DateiGruppenTab::EintragÜbernehmen()
{
    // With no row open m_zeile is 0, gruppe returns nullptr and nothing happens.
    Variant* g = gruppe(m_zeile);
    if (!g)
        return;
    // Closing a row in display mode ("&Verwerfen") or one of an unknown type writes nothing
    // back: the shown values may differ from the stored ones (a procedure not in the list).
    if (änderbar() && m_kataloge.DateiGruppenTypHolen(text(feld(*g, TypElement)))) {
        setzen(*g, Muster, Variant(m_felder[1]->Text()));
        setzen(*g, Verzeichnis, Variant(m_richtung == Empfang ? m_felder[2]->Text().trimmed() : m_felder[2]->Text()));
        setzen(*g, VerfahrenNr, Variant(gewählt(m_verfahren)));
        // ListIndex is -1 when nothing is selected; this is stored as code 0.
        setzen(*g, Aufbereitung, Variant(qint32(std::max(m_aufbau->ListIndex(), 0))));
        if (m_richtung == Empfang) {
            setzen(*g, EinleseService, Variant(gewählt(ui->comEinleseServiceEmpfangNachrichten)));
        } else {
            setzen(*g, DateiProKKG, Variant(ui->chkDateiKHproKKG->Value() == 1));
            setzen(*g, KKGIK, Variant(ui->txtSenden_4->Text()));
            // Text that does not yield a number is stored as transfer number 0, so the element
            // never receives a string, null or error value from here.
            const Variant nr = K::ZahlAusText(ui->txtSenden_3->Text());
            setzen(*g, TransferNr, nr.isEmpty() || nr.isNull() || nr.isString() || nr.isError() ? Variant(0) : nr);
        }
        zeileAnzeigen(m_zeile);
    }
    // Closes the entry in every mode. m_zeile is 0 afterwards, so a second call has no effect.
    eintragLeeren();
}

void DateiGruppenTab::eintragLeeren()
{
    for (platform::ui::TextBox* t : m_felder)
        t->setText(QString());
    for (platform::ui::ComboBox* box : {m_verfahren, m_aufbau})
        box->setListIndex(box->ListCount() > 0 ? 0 : -1);
    if (m_richtung == Senden) {
        ui->chkDateiKHproKKG->setValue(0);
        // EintragBearbeiten hides these for types without procedures; the empty send frame shows
        // them again.
        for (QWidget* w : std::initializer_list<QWidget*> {m_verfahren, ui->lblVerfahrenSenden, m_aufbau})
            w->setVisible(true);
    } else {
        auto* s = ui->comEinleseServiceEmpfangNachrichten;
        s->setListIndex(s->ListCount() > 0 ? 0 : -1);
    }
    m_zeile = 0;
    m_ändern->setEnabled(true);
    m_übernehmen->setEnabled(false);
    // Leaves the fields locked, so a caller that wants them enabled must unlock them after this
    // call.
    eintragFreigeben(false);
}

void DateiGruppenTab::eintragFreigeben(bool an)
{
    for (platform::ui::TextBox* t : m_felder)
        t->setEnabled(an);
    for (QWidget* w : std::initializer_list<QWidget*> {m_verfahren, m_aufbau, m_ordner})
        w->setEnabled(an);
    if (m_richtung == Senden)
        ui->chkDateiKHproKKG->setEnabled(an);
    else
        ui->comEinleseServiceEmpfangNachrichten->setEnabled(an);
}

void DateiGruppenTab::rahmenFreigeben(bool an)
{
    // Both tab objects share the same form, but the two frames belong to the send side; the
    // receive object must not switch them.
    if (m_richtung != Senden)
        return;
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtSendenProtokoll,
             ui->txtDateinameProtokoll,
             ui->comZeichencodeProtokoll,
             ui->txtSatzendeKennungProtokoll,
             ui->txtSendenKonfiguration,
             ui->txtDateinameKonfiguration,
             ui->comZeichencodeKonfiguration,
             ui->txtSatzendeKennungKonfiguration})
        w->setEnabled(an);
}

void DateiGruppenTab::Öffnen()
{
    m_ändern->setCaption(QStringLiteral("&Ändern"));
    m_übernehmen->setCaption(QStringLiteral("&Übernehmen"));
    eintragLeeren();
    // Must come after eintragLeeren, which locks these fields.
    eintragFreigeben(true);
    rahmenFreigeben(true);
}

void DateiGruppenTab::Schließen()
{
    m_ändern->setCaption(QStringLiteral("&Anzeigen"));
    m_übernehmen->setCaption(QStringLiteral("&Verwerfen"));
    // Drops an open entry without writing it back and locks the entry fields, so only the two
    // frames remain to be locked.
    eintragLeeren();
    rahmenFreigeben(false);
}
