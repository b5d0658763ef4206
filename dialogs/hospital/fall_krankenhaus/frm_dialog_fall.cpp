// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital case record: clearing, reading with the 34 slots of FallKHLesen, checking,
// writing, the two-stage deletion, the restore and the notes of the case.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/fall_datum.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

namespace fallkh
{

namespace
{

/// The slots of FallKHLesen the form reads (1-based, as the call counts them).
enum Position {
    PNummer = 1,
    PIKKH,
    PKHNr,
    PFallNrKH,
    PName,
    PVorname,
    PGeburtsdatum,
    PStrasse,
    PPostleitzahl,
    PWohnort,
    PTitel,
    PLänderkennzeichen,
    PAufnahmedatum,
    PEntlaßDatum,
    // Numbering jumps wherever the call has a slot the form does not read: after PEntlaßDatum at
    // 14 the next one read is 17. An enumerator without a value continues from its predecessor, so
    // PKHVersichertenKennz is 26 and PVorsystem 27; inserting a name in the middle would shift
    // those behind it.
    PVorläufig = 17,
    PNamenszusatz = 19,
    PAdressenzusatz = 21,
    PGeschlecht = 23,
    PFachabteilung = 25,
    PKHVersichertenKennz,
    PVorsystem,
    PHinweisText = 30,
    PStatus,
    PPatID,
    PVorsatzwort = 34
};
// Has to be at least the highest enumerator: PVorsatzwort, slot 34, is read at index 33 of the
// argument list.
constexpr size_t kPositionen = 34;
// ObjektLesen marks these slots as by reference. A slot that is added to Position and read there
// must be listed here too, otherwise it goes into the call as a plain missing argument.
constexpr Position kGelesen[] = {PNummer,
    PIKKH,
    PKHNr,
    PFallNrKH,
    PName,
    PVorname,
    PGeburtsdatum,
    PStrasse,
    PPostleitzahl,
    PWohnort,
    PTitel,
    PLänderkennzeichen,
    PAufnahmedatum,
    PEntlaßDatum,
    PVorläufig,
    PNamenszusatz,
    PAdressenzusatz,
    PGeschlecht,
    PFachabteilung,
    PKHVersichertenKennz,
    PVorsystem,
    PHinweisText,
    PStatus,
    PPatID,
    PVorsatzwort};

// Null, empty and missing values all become an empty string, so callers can assign a field to a
// text box without testing it first.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() ? QString() : platform::automation::toText(v);
}

/// Numbers and states of the messages of a case.
QList<std::pair<qint32, QString>> nachrichten(const platform::automation::ObjectRef& oNachricht, qint32 fall)
{
    // The leading missing element occupies place 0 of the field list, so the names stand at 1 and
    // 2, the same places at which the columns of each row are read below.
    const Variant z = platform::automation::callMethod(oNachricht,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of(
             {Variant::missing(), Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("NachrichtStatus"))})),
            Variant(QStringLiteral("WHERE FallNr = ") + D::SQLZahl(fall) + QStringLiteral(" ORDER BY Nummer"))});
    QList<std::pair<qint32, QString>> n;
    // An answer that is not an array means there are no rows; the callers then loop over an empty
    // list.
    if (!z.isArray())
        return n;
    const SafeArray& a = z.asArray();
    // Rows count from 1, even if the array's lower bound is 0. The state is trimmed here because
    // the callers compare it with single letters such as "S" and "L".
    for (qint32 r = std::max(1, a.lowerBound(1)); r <= a.upperBound(1); ++r)
        n.append({platform::automation::toLong(a.at(r).asArray().at(1)), text(a.at(r).asArray().at(2)).trimmed()});
    return n;
}

} // namespace

void frmDialog::datumAnzeigen(const QString& jjjjmmtt, platform::ui::TextBox* feld)
{
    // An empty date clears the box directly and does not go through the formatter.
    feld->setText(jjjjmmtt.isEmpty() ? QString() : D::DatumAnzeigeFormatieren(jjjjmmtt, QStringLiteral("JJJJMMTT")));
}

void frmDialog::falldatenVerbinden()
{
    using platform::ui::TextBox;
    // Despite its name, bFormLoad is true while the form is ready for the user and false while
    // code fills it. The date handlers do nothing in the second case, so loading a record does not
    // feed display text back into the stored dates.
    connect(ui->txtAufnahmeDatumAnzeige, &TextBox::Change, this, [this] {
        if (!bFormLoad)
            return;
        // The visible box holds what the user types, the other one the date as year, month and day
        // without separators. The helper takes its pattern with a small mm, whereas QDate below
        // needs MM, since mm means minutes in Qt.
        D::DatumEingabeÜbernehmen(ui->txtAufnahmeDatum, ui->txtAufnahmeDatumAnzeige, QStringLiteral("yyyymmdd"));
        // An admission in the future stands out in light yellow.
        const QDate d = QDate::fromString(ui->txtAufnahmeDatum->Text(), QStringLiteral("yyyyMMdd"));
        // Today itself does not count as future. An empty or unreadable date fails isValid and
        // gets the ordinary background, borrowed from the name box, which also removes an earlier
        // highlight.
        ui->txtAufnahmeDatumAnzeige->setBackColor(
            d.isValid() && d > QDate::currentDate() ? 0xC0FFFF : ui->txtName->BackColor());
    });
    // Discharge and birth date need the transfer alone, without a highlight. The box pointers are
    // captured by value because the loop's pair no longer exists when the signal arrives.
    for (auto [ziel, eingabe] : {std::pair {ui->txtEntlaßDatum, ui->txtEntlaßDatumAnzeige},
             std::pair {ui->txtGeburtsdatum, ui->txtGeburtsdatumAnzeige}})
        connect(eingabe, &TextBox::Change, this, [this, ziel, eingabe] {
            if (bFormLoad)
                D::DatumEingabeÜbernehmen(ziel, eingabe, QStringLiteral("yyyymmdd"));
        });
    // Both letters and digits are accepted: w, W or 2 shows "weiblich", m, M or 1 shows
    // "männlich", and other text leaves the label blank. There is no bFormLoad test, so the label
    // also follows changes made by code.
    connect(ui->txtGeschlecht, &TextBox::Change, this, [this] {
        const QString g = ui->txtGeschlecht->Text();
        ui->lblGeschlechtAnzeige->setCaption(
            g == QLatin1String("w") || g == QLatin1String("W") || g == QLatin1String("2") ? QStringLiteral("weiblich")
                : g == QLatin1String("m") || g == QLatin1String("M") || g == QLatin1String("1")
                ? QStringLiteral("männlich")
                : QString());
    });
    // Button 0 carries the last name of the shown case into the search fields, button 1 the first
    // name. The admission date of the search is emptied, so a date left from an earlier search
    // does not narrow the new one.
    for (int i : {0, 1})
        connect(i == 0 ? ui->cmdNachSuche_0 : ui->cmdNachSuche_1, &platform::ui::CommandButton::Click, this, [this, i] {
            TextBox* ziel = i == 0 ? ui->txtVorgabeName : ui->txtVorgabeVorname;
            ziel->setText((i == 0 ? ui->txtName : ui->txtVorname)->Text());
            ziel->setFocus();
            ui->txtVorgabeAufnahmeDatum->setText(QString());
        });
}

void frmDialog::vorsystemeFüllen()
{
    // The fixed first entry is added on each filling, so a filled combo is never empty and the
    // count tells whether the work has been done.
    if (ui->cmbVorsystem->ListCount() > 0)
        return;
    // With the right to all previous systems this condition stands. Number 0 is left out because
    // it means "no previous system" in mlVorsystem and in the saved record.
    QString bedingung = QStringLiteral("WHERE Nummer > 0");
    if (!programmbasis::SitzungsRecht("BerechtigungAlleVorsysteme")) {
        // The session answers the permitted previous systems as an array of numbers.
        QStringList n;
        try {
            // Null and empty elements are skipped. The rest pass through toLong and
            // QString::number, so nothing but numbers enters the SQL text.
            const Variant erlaubt
                = platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigteVorsysteme"));
            if (erlaubt.isArray())
                for (qint32 i = erlaubt.asArray().lowerBound(1); i <= erlaubt.asArray().upperBound(1); ++i)
                    if (const Variant& v = erlaubt.asArray().at(i); !v.isNull() && !v.isEmpty())
                        n << QString::number(platform::automation::toLong(v));
        } catch (const platform::automation::AutomationError& fehler) {
            // Without an answer no previous system is permitted.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Berechtigte Vorsysteme lesen"));
        }
        // Permitted systems 3 and 7 give "WHERE Nummer IN (3, 7)". With an empty list the 0 keeps
        // the statement valid, as IN () is a syntax error in common SQL dialects, and it selects
        // none of the systems numbered from 1.
        bedingung = QStringLiteral("WHERE Nummer IN (")
            + (n.isEmpty() ? QStringLiteral("0") : n.join(QStringLiteral(", "))) + QLatin1Char(')');
    }
    // The fixed entry comes first in both combos, which is why other methods treat a list index
    // above 0 as a real choice.
    for (platform::ui::ComboBox* c : {ui->cmbVorsystem, ui->cmbVorsystemSuche}) {
        c->Clear();
        c->AddItem(QStringLiteral("<kein Vorsystem>"));
    }
    try {
        const auto vorsystem = D::ServerObjektErzeugen(QStringLiteral("Vorsystem"));
        const Variant z = platform::automation::callMethod(vorsystem,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of(
                 {Variant::missing(), Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("Beschreibung"))})),
                Variant(bedingung)});
        if (z.isArray()) {
            const SafeArray& a = z.asArray();
            // Each row goes into both combos in the same pass, so the record form and the search
            // offer the same systems.
            for (qint32 r = std::max(1, a.lowerBound(1)); r <= a.upperBound(1); ++r)
                for (platform::ui::ComboBox* c : {ui->cmbVorsystem, ui->cmbVorsystemSuche}) {
                    c->AddItem(text(a.at(r).asArray().at(2)));
                    // NewIndex is the place of the entry just added, so the number is attached to
                    // the right text. ObjektLesen finds the entry again through this number and
                    // ObjektSchreiben saves it.
                    c->setItemData(c->NewIndex(), platform::automation::toLong(a.at(r).asArray().at(1)));
                }
        }
    } catch (const platform::automation::AutomationError& fehler) {
        // Without the previous systems the combos offer "<kein Vorsystem>" alone.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Vorsysteme lesen"));
    }
    // Placed after the catch, so both combos have a selected entry even when reading the systems
    // failed.
    ui->cmbVorsystem->setListIndex(0);
    ui->cmbVorsystemSuche->setListIndex(0);
}

void frmDialog::ObjektInitialisieren()
{
    // The letter names the section being worked on and is appended to the error message, so a
    // failure can be located. It has to be advanced before a section starts, not after it.
    QString schritt = QStringLiteral("A");
    try {
        vorsystemeFüllen();
        schritt = QStringLiteral("B");
        ui->lblGelöscht->setVisible(false);
        ui->cmdWiederherstellen->setVisible(false);
        ui->fraHistorie->setVisible(false);
        // Centres the history frame in the form: with a form 800 wide and a frame 300 wide, the
        // left edge lies at 250.
        ui->fraHistorie->move((width() - ui->fraHistorie->width()) / 2, (height() - ui->fraHistorie->height()) / 2);
        schritt = QStringLiteral("C");
        // The path label is optional; without it the pointer is null and the step is skipped.
        if (auto* pfad = m_lblPfad)
            pfad->setCaption(framework::base::HelferVerzeichnisDatei::ProgrammVerzeichnis());
        // From here on the date handlers are silent. Otherwise each box emptied below would start
        // a date transfer of its own.
        bFormLoad = false;
        ui->lblInfotext->setCaption(QString());
        // The emptied form names no case any more.
        setWindowTitle(QStringLiteral("Fall ") + einrichtung() + QStringLiteral(" im Tessaro Server"));
        // The overview loses its rows, its query and its loaded mark together, so nothing from the
        // previous case can pass for the contents of the next one.
        Übersicht().Leeren();
        Übersicht().abfrage = Variant();
        Übersicht().geladen = false;
        NachrichtenKopfSetzen();
        NachrichtenBedienungSperren();
        DateienKopfSetzen();
        // Both catalogue lists are read once and then kept; clearing the form for another case
        // finds them filled and saves the query.
        if (ui->cmbFachabteilungSuche->ListCount() == 0)
            D::SchlüsselListenFüllen({{QStringLiteral("ALLE_Fachabteilung"), {ui->cmbFachabteilungSuche}}},
                Variant(QStringLiteral("<alle Fachabteilungen>")));
        if (ui->cmbLänderkennzeichen->ListCount() == 0)
            D::KatalogListenFüllen({{QStringLiteral("KTS_ALLE_Länderkennzeichen"), {ui->cmbLänderkennzeichen}}});
        schritt = QStringLiteral("D");
        // Entry 0 stands for no choice from the list: ObjektSchreiben takes the country from the
        // combo for a higher index and from the text box otherwise.
        ui->cmbLänderkennzeichen->setListIndex(0);
        for (platform::ui::TextBox* t : {ui->txtName,
                 ui->txtVorname,
                 ui->txtGeburtsdatum,
                 ui->txtGeburtsdatumAnzeige,
                 ui->txtStrasse,
                 ui->txtPostleitzahl,
                 ui->txtWohnort,
                 ui->txtTitel,
                 ui->txtLänderkennzeichen,
                 ui->txtAufnahmeDatum,
                 ui->txtAufnahmeDatumAnzeige,
                 ui->txtEntlaßDatum,
                 ui->txtEntlaßDatumAnzeige,
                 ui->txtNamenszusatz,
                 ui->txtAnschriftenzusatz,
                 ui->txtGeschlecht,
                 ui->txtFachabteilung,
                 ui->txtKHVersichertenKennz,
                 ui->txtPatID,
                 ui->txtVorsatzwort,
                 ui->txtHinweisText,
                 ui->txtVorrausDauer,
                 ui->txtMDK_0,
                 ui->txtMDK_1,
                 ui->txtMDK_2})
            t->setText(QString());
        ui->chkVorläufigerFall->setValue(0);
        ui->lblGeschlechtAnzeige->setCaption(QString());
        ui->lblNameFachabteilung->setCaption(QString());
        ui->mnuLiegebescheinigung->setVisible(false);
        ui->txtIKKKanKH->setText(QString());
        // The insurer cases belong to the case being cleared, so their list counts as unloaded and
        // gets fresh headings.
        m_fallKK.geladen = false;
        FallKKKopfSetzen();
        fallInfoSchließen();
        ui->imgNotizVorhanden->setVisible(false);
        ui->imgKeineNotiz->setVisible(true);
        // Number 0 means that no case is shown. ObjektSchreiben tests for a number above 0 before
        // it compares the record with the database.
        gFallKH_Nummer = 0;
        mlVorsystem = 0;
        schritt = QStringLiteral("F");
        ui->frmNeuerFall->setVisible(false);
        // Input handling is switched on again once the boxes are empty, before the focus moves to
        // the case number.
        bFormLoad = true;
        // The search fields are arranged on the first run alone. The flag is cleared before the
        // call, so the arrangement is not started a second time by a later clearing.
        if (m_ersteInitialisierung) {
            m_ersteInitialisierung = false;
            SuchfelderAnordnen();
        }
        schritt = QStringLiteral("Z");
        FallNummerFokussieren();
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(
            QStringLiteral("ObjektInitialisieren - Fehler: ") + fehler.description() + QStringLiteral(" --:") + schritt,
            Knöpfe::Kritisch);
    }
}

void frmDialog::ObjektLesen()
{
    // The message list and the files of its row are emptied, set up and filled anew: their
    // views take them once.
    const platform::ui::GridUmbau umbau(ui->grdNachrichten);
    // Both guards are named objects so that they last until the method returns, including the
    // early return below; an unnamed temporary would end in its own statement.
    const platform::ui::GridUmbau dateienUmbau(ui->grdDateien);
    ObjektInitialisieren();
    // Number 0 means no case is selected. The form then stays as ObjektInitialisieren left it:
    // empty and ready for input.
    if (platform::automation::toLong(platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer"))) == 0)
        return;
    Args a;
    // The call takes its arguments by position, so all 34 places must exist, including the ones
    // that are not read. They start out as missing.
    a.positional.assign(kPositionen, Variant::missing());
    // Slots count from 1 and the argument list from 0, hence the minus one: PNummer is index 0.
    // After the call the answers are read from the same list.
    for (Position p : kGelesen)
        a.markByRef(size_t(p - 1));
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("FallKHLesen"), platform::automation::InvokeKind::Method, a);
    // Returns a reference into the argument list, not a copy, so the list must not be resized or
    // reused while values are still being taken from it.
    const auto w = [&a](Position p) -> const Variant& { return a.positional[size_t(p - 1)]; };
    // ObjektInitialisieren switched the handlers on at its end, so they have to be silenced again
    // before the boxes are filled.
    bFormLoad = false;
    // Has to be set before the insurer cases are read, because their query selects by this number.
    gFallKH_Nummer = platform::automation::toLong(w(PNummer));
    // A null hospital number is tested before the conversion and becomes 0.
    gFallKH_KHNr = w(PKHNr).isNull() ? 0 : platform::automation::toLong(w(PKHNr));
    const QString fallNrKH = text(w(PFallNrKH));
    ui->txtName->setText(text(w(PName)));
    ui->txtVorname->setText(text(w(PVorname)));
    // The birth date arrives as text and is copied as it is. Its display box follows further down,
    // after the insurer case has had the chance to supply a missing date.
    ui->txtGeburtsdatum->setText(text(w(PGeburtsdatum)));
    ui->txtStrasse->setText(text(w(PStrasse)));
    ui->txtPostleitzahl->setText(text(w(PPostleitzahl)));
    ui->txtWohnort->setText(text(w(PWohnort)));
    ui->txtTitel->setText(text(w(PTitel)));
    ui->txtLänderkennzeichen->setText(text(w(PLänderkennzeichen)));
    mlVorsystem = w(PVorsystem).isNull() ? 0 : platform::automation::toLong(w(PVorsystem));
    for (int i = 0; i < ui->cmbVorsystem->ListCount(); ++i)
        if (ui->cmbVorsystem->ItemData(i) == mlVorsystem)
            ui->cmbVorsystem->setListIndex(i);
    ui->lblVorsystem->setVisible(mlVorsystem > 0 && ui->cmbVorsystem->ListIndex() > 0);
    if (ui->lblVorsystem->isVisible())
        ui->lblVorsystem->setCaption(QStringLiteral("KIS : ") + ui->cmbVorsystem->List(ui->cmbVorsystem->ListIndex()));
    QString kennz = text(w(PKHVersichertenKennz));
    // Without an identifier of its own the case shows its case number: if the field is empty and
    // the number is "4711", title and identifier box show "4711". ObjektSchreiben applies the same
    // rule on saving.
    if (kennz.isEmpty())
        kennz = fallNrKH;
    const QString name = ui->txtName->Text(), vorname = ui->txtVorname->Text();
    // Built from the hospital record alone; in the insurer view this title is replaced below, once
    // the insurer case has been read.
    setWindowTitle(QStringLiteral("Fall ") + einrichtung() + QStringLiteral(" - ") + kennz + QStringLiteral(" - ")
        + name + QStringLiteral(", ") + vorname + QStringLiteral(" - im Tessaro Server"));
    gFallKH_IKKH = text(w(PIKKH));
    // Holds the internal record number as text at first. ObjektPrüfen puts the entered case number
    // in its place, and ObjektSchreiben stores whatever stands here.
    gFallKH_FallNrKH = QString::number(gFallKH_Nummer);
    // Admission and discharge come as date values and are turned into text, unlike the birth date,
    // which already is text.
    ui->txtAufnahmeDatum->setText(DatumAlsText(w(PAufnahmedatum)));
    ui->txtEntlaßDatum->setText(DatumAlsText(w(PEntlaßDatum)));

    // The first insurer case fills what the hospital case leaves empty.
    const Variant kk = platform::automation::callMethod(oFallKK,
        QStringLiteral("FelderLesen"),
        {Variant(SafeArray::of({Variant::missing(),
             Variant(QStringLiteral("NameVersicherter")),
             Variant(QStringLiteral("VornameVersicherter")),
             Variant(QStringLiteral("Strasse")),
             Variant(QStringLiteral("Postleitzahl")),
             Variant(QStringLiteral("Wohnort")),
             Variant(QStringLiteral("AufnahmeDatum")),
             Variant(QStringLiteral("EntlaßDatum")),
             Variant(QStringLiteral("GeburtsdatumVersicherter")),
             Variant(QStringLiteral("Länderkennzeichen")),
             Variant(QStringLiteral("VoraussichtlichesEntlaßDatum")),
             Variant(QStringLiteral("KrankenversichertenNr")),
             Variant(QStringLiteral("PersonenNr")),
             Variant(QStringLiteral("AnfrageFalldialog")),
             Variant(QStringLiteral("ZustimmungFalldialog")),
             Variant(QStringLiteral("AbgeschlossenFalldialog")),
             Variant(QStringLiteral("AufnahmeGrund"))})),
            Variant(QStringLiteral("WHERE FallNr = ") + D::SQLZahl(gFallKH_Nummer))});
    // Declared outside the block because the expected discharge date is shown later, after the
    // remaining fields; it stays empty without an insurer case.
    QString vorraus;
    // Sixteen fields are requested and read at places 1 to 16. The bound is tested so that the
    // access to the last one stays within the array; no array means no insurer case was found.
    if (kk.isArray() && kk.asArray().upperBound(1) >= 16) {
        const SafeArray& k = kk.asArray();
        // Writes into empty boxes alone, so a value of the hospital case takes precedence. If the
        // hospital case has a street but no town, the street stays and the town comes from the
        // insurer case.
        const auto füllen = [](platform::ui::TextBox* t, const Variant& v) {
            if (t->Text().isEmpty())
                t->setText(text(v));
        };
        füllen(ui->txtName, k.at(1));
        füllen(ui->txtVorname, k.at(2));
        füllen(ui->txtStrasse, k.at(3));
        füllen(ui->txtPostleitzahl, k.at(4));
        füllen(ui->txtWohnort, k.at(5));
        // The dates follow the same precedence as the helper above, but need DatumAlsText, so the
        // test for an empty box is written out.
        if (ui->txtAufnahmeDatum->Text().isEmpty())
            ui->txtAufnahmeDatum->setText(DatumAlsText(k.at(6)));
        if (ui->txtEntlaßDatum->Text().isEmpty())
            ui->txtEntlaßDatum->setText(DatumAlsText(k.at(7)));
        // The display comes after the fallback, so it shows a date taken from the insurer case as
        // well.
        datumAnzeigen(ui->txtAufnahmeDatum->Text(), ui->txtAufnahmeDatumAnzeige);
        datumAnzeigen(ui->txtEntlaßDatum->Text(), ui->txtEntlaßDatumAnzeige);
        ui->txtKHVersichertenKennz->setText(kennz);
        füllen(ui->txtGeburtsdatum, k.at(8));
        füllen(ui->txtLänderkennzeichen, k.at(9));
        vorraus = DatumAlsText(k.at(10));
        if (bKassenSicht)
            setWindowTitle(QStringLiteral("Fall Krankenhaus - VNr: ") + text(k.at(11)) + QStringLiteral(" PNr: ")
                + text(k.at(12)) + QStringLiteral(" - ") + ui->txtName->Text() + QStringLiteral(", ")
                + ui->txtVorname->Text() + QStringLiteral(" - im Tessaro Server"));
        ui->txtMDK_0->setText(text(k.at(13)));
        ui->txtMDK_1->setText(text(k.at(14)));
        ui->txtMDK_2->setText(text(k.at(15)));
        // The reason is compared as text, so its leading zero counts; a conversion to a number
        // would lose it. ObjektInitialisieren hid the menu, so it stays hidden without an insurer
        // case.
        ui->mnuLiegebescheinigung->setVisible(text(k.at(16)).trimmed() == QLatin1String("0801"));
    }
    // Null is tested before the conversion and counts as not provisional.
    ui->chkVorläufigerFall->setValue(!w(PVorläufig).isNull() && platform::automation::toBoolean(w(PVorläufig)) ? 1 : 0);
    ui->txtTitel->setText(text(w(PTitel)));
    datumAnzeigen(ui->txtGeburtsdatum->Text(), ui->txtGeburtsdatumAnzeige);
    ui->txtGeschlecht->setText(text(w(PGeschlecht)));
    const QString g = ui->txtGeschlecht->Text();
    ui->lblGeschlechtAnzeige->setCaption(g == QLatin1String("w") || g == QLatin1String("W") || g == QLatin1String("2")
            ? QStringLiteral("weiblich")
            : g == QLatin1String("m") || g == QLatin1String("M") || g == QLatin1String("1") ? QStringLiteral("männlich")
                                                                                            : QString());
    ui->txtFachabteilung->setText(text(w(PFachabteilung)));
    ui->txtPatID->setText(text(w(PPatID)));
    ui->txtNamenszusatz->setText(text(w(PNamenszusatz)));
    ui->txtVorsatzwort->setText(text(w(PVorsatzwort)));
    ui->txtAnschriftenzusatz->setText(text(w(PAdressenzusatz)));
    if (!vorraus.isEmpty())
        datumAnzeigen(vorraus, ui->txtVorrausDauer);
    // Must come after the insurer case has been read, since the country code in the box may have
    // been supplied by it.
    D::ComboSchlüsselAuswählen(ui->cmbLänderkennzeichen, ui->txtLänderkennzeichen->Text().trimmed());
    // The export box is optional and may be null. It receives the case number itself, not the
    // identifier used in the title.
    if (auto* export_ = m_txtExportCSV)
        export_->setText(fallNrKH);

    QStringList zeilen;
    // The note arrives as an array with one element per line; another kind of value leaves the
    // list empty and the form shows no note. The box joins the lines with CRLF, the separator at
    // which NotizSpeichern splits them again.
    if (w(PHinweisText).isArray()) {
        const SafeArray& h = w(PHinweisText).asArray();
        for (qint32 i = h.lowerBound(1); i <= h.upperBound(1); ++i)
            zeilen << text(h.at(i));
    }
    ui->txtHinweisText->setText(zeilen.join(CRLF));
    ui->imgNotizVorhanden->setVisible(!zeilen.isEmpty());
    ui->imgKeineNotiz->setVisible(zeilen.isEmpty());
    ui->lblHinweisText->setCaption(zeilen.join(QLatin1Char('\n')));

    // State "L" marks a case after the first stage of deletion. It is still read and shown in
    // full, with the label and the button for restoring it.
    const bool gelöscht = text(w(PStatus)).toUpper() == QLatin1String("L");
    ui->lblGelöscht->setVisible(gelöscht);
    ui->cmdWiederherstellen->setVisible(gelöscht);
    // The record is complete in the form, so changes count as user input again from here.
    bFormLoad = true;
    NachrichtenBedienungFreigeben();
    // The list index is -1 when no entry is selected; the history is then left alone.
    if (const int i = ui->comKennung->ListIndex(); i >= 0)
        FallHistorieErgänzen(ui->comKennung->List(i));
    // The insurer cases are listed right away if their page is open.
    if (ui->sstObjekt->currentIndex() == 1)
        FallKKUebersicht();
    // A list loaded for another case must not be taken for this one. The messages are read at once
    // if their page is in front; otherwise the mark stays at not loaded.
    Übersicht().geladen = false;
    if (ui->sstObjekt->Tab() == 2) {
        NachrichtenUebersicht();
        MarkierungenEintragen(ui->grdNachrichten->TopRow());
    }
}

bool frmDialog::ObjektPrüfen()
{
    // Reports the problem and returns false, so each check can leave with a single return. The
    // first failed check ends the test, and the user sees one message at a time.
    const auto fehler = [](const QString& t) {
        Meldung(t, Knöpfe::Kritisch, QStringLiteral("FallKH prüfen"));
        return false;
    };
    const int kh = ui->comKrankenhaus->ListIndex();
    // The first nine characters of the entry hold the hospital's identifier. An entry that is
    // blank there is refused just like no selection.
    if (kh < 0 || ui->comKrankenhaus->List(kh).left(9).trimmed().isEmpty())
        return fehler(QStringLiteral("Bitte wählen Sie ein Krankenhaus aus!"));
    const QString kennung = ui->txtKennung->Text();
    if (kennung.isEmpty())
        return fehler(QStringLiteral("Bitte geben Sie eine Fall-Nummer ein!"));
    // A length of 34 passes and 35 is refused. The text is measured as typed, so blanks at its
    // ends count although they are trimmed afterwards.
    if (kennung.size() >= 35)
        return fehler(QStringLiteral("Fall-Nummer max. 34stellig!"));
    if (ui->txtName->Text().isEmpty())
        return fehler(QStringLiteral("Bitte geben Sie den Namen ein!"));
    if (ui->txtVorname->Text().isEmpty())
        return fehler(QStringLiteral("Bitte geben Sie den Vornamen ein!"));
    // Empty dates are allowed for all three fields; a date that is present must be valid.
    if (!ui->txtGeburtsdatum->Text().isEmpty() && !DatumGültig(ui->txtGeburtsdatum->Text(), true))
        return fehler(QStringLiteral("Geburtstag ist kein gültiges Datum im Format JJJJMMTT!"));
    if (!ui->txtAufnahmeDatum->Text().isEmpty() && !DatumGültig(ui->txtAufnahmeDatum->Text(), false))
        return fehler(QStringLiteral("Aufnahmetag ist kein gültiges Datum im Format JJJJMMTT!"));
    if (!ui->txtEntlaßDatum->Text().isEmpty() && !DatumGültig(ui->txtEntlaßDatum->Text(), false))
        return fehler(QStringLiteral("Entlasstag ist kein gültiges Datum im Format JJJJMMTT!"));
    // An input of " ab12 " becomes "AB12". The comparison with the old number, the search for
    // duplicates and the stored value all use this form.
    const QString neu = kennung.trimmed().toUpper();
    const int k = ui->comKennung->ListIndex();
    // The list entry starts with the case number, followed by a semicolon and further text.
    // Without a selection the old number is empty and so differs from the one entered, which was
    // tested above.
    const QString bisher
        = k >= 0 ? ui->comKennung->List(k).section(QLatin1Char(';'), 0, 0).trimmed().toUpper() : QString();
    // When a case is changed under its old number the search would find the case itself and report
    // it as taken, so it is skipped. Modes other than changing and creating skip it too.
    if ((V::Bearbeitungsmodus == V::Ändern && neu == bisher)
        || (V::Bearbeitungsmodus != V::Ändern && V::Bearbeitungsmodus != V::Anlegen)) {
        gFallKH_FallNrKH = neu;
        return true;
    }
    // The uniqueness test compares the number as it will be stored: trimmed and upper-cased.
    const Variant vorhanden = platform::automation::callMethod(oFallKH,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")),
            Variant(QStringLiteral("WHERE IKKH = ") + D::SQLText(gFallKH_IKKH) + QStringLiteral(" AND FallNrKH = ")
                + D::SQLText(neu))});
    // Any record number in the answer means that the hospital already uses this case number; null
    // or empty means it is free.
    if (!vorhanden.isNull() && !vorhanden.isEmpty())
        return fehler(QStringLiteral("Die neu gewählte Fall-Kennung (") + ui->comKrankenhaus->List(kh).left(9)
            + QStringLiteral(", ") + kennung + QStringLiteral(") ist bereits vergeben. ") + CRLF + CRLF
            + QStringLiteral("Bitte wählen Sie eine andere IK/Fall-Nummer."));
    // Assigned after the last check, so a refused input leaves the previous number in place.
    gFallKH_FallNrKH = neu;
    return true;
}

void frmDialog::ObjektSchreiben(bool)
{
    QString ik = gFallKH_IKKH;
    // The loaded identifier takes precedence. If there is none, the part of the hospital entry
    // before "; " is used; entry 0 is not regarded as a choice.
    if (ik.isEmpty() && ui->comKrankenhaus->ListIndex() > 0)
        ik = ui->comKrankenhaus->List(ui->comKrankenhaus->ListIndex()).section(QStringLiteral("; "), 0, 0);
    // The normalised number left by ObjektPrüfen, not the raw text of the input box.
    const QString fallNr = gFallKH_FallNrKH;
    QString kennz = ui->txtKHVersichertenKennz->Text();
    if (kennz.trimmed().isEmpty())
        kennz = fallNr;
    const int vs = ui->cmbVorsystem->ListIndex();
    const int land = ui->cmbLänderkennzeichen->ListIndex();
    if (!fallNr.isEmpty() && gFallKH_Nummer > 0 && V::Bearbeitungsmodus == V::Ändern) {
        // The insurer cases take the number before the case is saved: a case another user saved
        // meanwhile is refused here, before they are written, not after by its own save.
        platform::automation::callMethod(oFallKH,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(gFallKH_Nummer))});
        // The comparison needs the opened record. The result is kept in a variable so that the
        // record set can be closed before the error is thrown; otherwise the shared object would
        // stay open for its next user.
        const bool veraltet = V::StandVeraltet(oFallKH, gFallKH_Nummer);
        platform::automation::callMethod(oFallKH, QStringLiteral("CloseRecordSet"));
        if (veraltet)
            throw platform::automation::AutomationError(framework::dialog::Fehler::Allgemein,
                QStringLiteral(
                    "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu."),
                QStringLiteral("kalVORITesServer"));
    }
    if (!fallNr.isEmpty()) {
        // The record numbers are collected completely before the first insurer case is opened,
        // because the loop body uses the same object for its changes. An empty answer gives an
        // empty list and no pass.
        for (qint32 kk : [&] {
                 QList<qint32> n;
                 const Variant z = platform::automation::callMethod(oFallKK,
                     QStringLiteral("RecordSetLesen"),
                     {Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("Nummer"))})),
                         Variant(QStringLiteral("WHERE FallNr = ") + D::SQLZahl(gFallKH_Nummer))});
                 if (z.isArray())
                     for (qint32 r = 1; r <= z.asArray().upperBound(1); ++r)
                         n << platform::automation::toLong(z.asArray().at(r).asArray().at(1));
                 return n;
             }()) {
            // Each insurer case goes through the same sequence: open, Edit, set the field, Update,
            // close. The field is written through the indexed property Feld, with the field name
            // as its index.
            platform::automation::callMethod(
                oFallKK, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(kk))});
            platform::automation::callMethod(oFallKK, QStringLiteral("Edit"));
            platform::automation::letProperty(
                oFallKK, QStringLiteral("Feld"), Variant(fallNr), {Variant(QStringLiteral("FallNrKH"))});
            platform::automation::callMethod(oFallKK, QStringLiteral("Update"));
            platform::automation::callMethod(oFallKK, QStringLiteral("CloseRecordSet"));
        }
    }
    Args a;
    // The arguments are passed by name, so their order here has no meaning, unlike the numbered
    // slots used for reading. The combos for country and previous system count from index 1;
    // otherwise the typed country code and system 0 are saved.
    a.name(QStringLiteral("IKKH"), Variant(ik))
        .name(QStringLiteral("KHNr"), Variant(gFallKH_KHNr))
        .name(QStringLiteral("FallNrKH"), Variant(fallNr))
        .name(QStringLiteral("Name"), Variant(ui->txtName->Text()))
        .name(QStringLiteral("Vorname"), Variant(ui->txtVorname->Text()))
        .name(QStringLiteral("Geburtsdatum"), Variant(ui->txtGeburtsdatum->Text()))
        .name(QStringLiteral("Strasse"), Variant(ui->txtStrasse->Text()))
        .name(QStringLiteral("Postleitzahl"), Variant(ui->txtPostleitzahl->Text()))
        .name(QStringLiteral("Wohnort"), Variant(ui->txtWohnort->Text()))
        .name(QStringLiteral("Titel"), Variant(ui->txtTitel->Text()))
        .name(QStringLiteral("Länderkennzeichen"),
            Variant(land > 0 ? ui->cmbLänderkennzeichen->List(land).section(QStringLiteral("; "), 0, 0)
                             : ui->txtLänderkennzeichen->Text().trimmed()))
        .name(QStringLiteral("Aufnahmedatum"), DatumAusText(ui->txtAufnahmeDatum->Text()))
        .name(QStringLiteral("EntlaßDatum"), DatumAusText(ui->txtEntlaßDatum->Text()))
        .name(QStringLiteral("VorläufugeID"), Variant(ui->chkVorläufigerFall->Value() == 1))
        .name(QStringLiteral("Geschlecht"), Variant(ui->txtGeschlecht->Text().toUpper()))
        .name(QStringLiteral("Fachabteilung"), Variant(ui->txtFachabteilung->Text().trimmed()))
        .name(QStringLiteral("KHVersichertenKennz"), Variant(kennz))
        .name(QStringLiteral("Vorsystem"), Variant(vs > 0 ? ui->cmbVorsystem->ItemData(vs) : 0))
        .name(QStringLiteral("Status"), Variant(ui->lblGelöscht->isVisible() ? QStringLiteral("L") : QString()))
        .name(QStringLiteral("PatID"), Variant(ui->txtPatID->Text().trimmed()))
        .name(QStringLiteral("Namenszusatz"), Variant(ui->txtNamenszusatz->Text().trimmed()))
        .name(QStringLiteral("Vorsatzwort"), Variant(ui->txtVorsatzwort->Text().trimmed()))
        .name(QStringLiteral("Adressenzusatz"), Variant(ui->txtAnschriftenzusatz->Text().trimmed()));
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("FallKHSchreiben"), platform::automation::InvokeKind::Method, a);
}

bool frmDialog::ObjektLöschenMeldung()
{
    // The second button is the default, so pressing Enter does not delete. Any answer other than
    // yes, including closing the box, returns false.
    return Meldung(QStringLiteral("Sie haben den Fall zum Löschen ausgewählt.") + CRLF
                   + QStringLiteral("Der Fall und die zugehörigen Nachrichten bekommen den Status 'gelöscht', "
                                    "können aber wiederhergestellt werden!")
                   + CRLF + QLatin1Char('\n') + QStringLiteral("Wollen Sie diesen Fall wirklich löschen?") + CRLF,
               Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Kritisch,
               QStringLiteral("Fall-") + einrichtung() + QStringLiteral(" löschen"))
        == Antwort::Ja;
}

bool frmDialog::ObjektLöschen()
{
    D::Beschäftigt busy(nullptr);
    // Kept in a local copy, so that the condition and the written record refer to the same case
    // throughout the method.
    const qint32 nummer = gFallKH_Nummer;
    const QString bedingung = QStringLiteral("Nummer = ") + D::SQLZahl(nummer);
    // The state is read from the database and not from the form, because it decides between the
    // reversible first stage and the final removal.
    const Variant status = platform::automation::callMethod(oFallKH,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Status")), Variant(QStringLiteral("WHERE ") + bedingung)});
    const auto liste = nachrichten(oNachricht, nummer);
    // Sent messages ("S") are never deleted: the first deletion leaves them as they are, and a
    // case that still holds some is not removed for good.
    qint32 gesendet = 0;
    // The comparison ignores case, so "s" counts as sent as well. For the states "S", "L" and "s"
    // the result is 2.
    for (const auto& [n, s] : liste)
        gesendet += s.toUpper() == QLatin1String("S") ? 1 : 0;
    // The case is already marked as deleted, so this is the second stage. It asks for its own
    // confirmation, since the records are removed for good.
    if (text(status).trimmed().toUpper() == QLatin1String("L")) {
        if (Meldung(QStringLiteral("Der Fall hat bereits den gelöscht Status und wird jetzt physikalisch inklusive "
                                   "der angehängten Nachrichten gelöscht. Möchten Sie fortfahren?"),
                Knöpfe::JaNein)
            != Antwort::Ja)
            return false;
        if (gesendet > 0) {
            Meldung(QStringLiteral("Der Fall hat ") + QString::number(gesendet)
                    + QStringLiteral(" gesendete Nachricht(en) und kann nicht endgültig gelöscht werden."),
                Knöpfe::Ausrufezeichen);
            return false;
        }
        // The messages go before the case itself. If one of the calls throws, the case still
        // exists and the remaining messages can be reached through its number.
        for (const auto& [n, s] : liste) {
            if (n == 0)
                continue;
            platform::automation::callMethod(
                oNachricht, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(n))});
            platform::automation::callMethod(oNachricht, QStringLiteral("Delete"));
            platform::automation::callMethod(oNachricht, QStringLiteral("CloseRecordSet"));
        }
        platform::automation::callMethod(oFallKH, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
        platform::automation::callMethod(oFallKH, QStringLiteral("Delete"));
        platform::automation::callMethod(oFallKH, QStringLiteral("CloseRecordSet"));
        // The method returns false on each of its paths, also after a successful deletion, so the
        // result does not tell whether something was removed.
        return false;
    }
    // With the states empty, "S" and "L" only the first message is changed: sent ones keep their
    // state, and those already deleted need no second write.
    for (const auto& [n, s] : liste)
        if (s.toUpper() != QLatin1String("S") && s.toUpper() != QLatin1String("L"))
            D::NachrichtStatusSetzen(n, QStringLiteral("L"));
    platform::automation::callMethod(oFallKH, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
    Args a;
    // Number and state are the only named arguments; the other fields of the case are not passed
    // here.
    a.name(QStringLiteral("Nummer"), Variant(nummer)).name(QStringLiteral("Status"), Variant(QStringLiteral("L")));
    platform::automation::invoke(
        oFallKH, QStringLiteral("FallKHSchreiben"), platform::automation::InvokeKind::Method, a);
    platform::automation::callMethod(oFallKH, QStringLiteral("Update"));
    platform::automation::callMethod(oFallKH, QStringLiteral("CloseRecordSet"));
    if (gesendet > 0)
        Meldung(QString::number(gesendet)
                + QStringLiteral(" gesendete Nachricht(en) wurden nicht gelöscht und behalten ihren Status."),
            Knöpfe::Information);
    // Loads the case again, so the form shows it with the deleted label and the button for
    // restoring it.
    V::ObjektLaden();
    return false;
}

void frmDialog::Wiederherstellen()
{
    const int k = ui->comKennung->ListIndex();
    // The question names the selected list entry; without a selection the name is left out and the
    // question is still asked.
    if (Meldung(QStringLiteral("Möchten Sie den Fall ") + (k >= 0 ? ui->comKennung->List(k) : QString())
                + QStringLiteral(" wiederherstellen"),
            Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    // The case number is copied before the writes and the reload, so all steps below concern the
    // case the user confirmed.
    const qint32 nummer = gFallKH_Nummer;
    for (const auto& [n, s] : nachrichten(oNachricht, nummer))
        if (s != QLatin1String("S"))
            D::NachrichtStatusSetzen(n, QStringLiteral("S"));
    platform::automation::callMethod(
        oFallKH, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
    Args a;
    // An empty state is what ObjektLesen takes for a case that is not deleted; it hides the label
    // and the restore button again.
    a.name(QStringLiteral("Nummer"), Variant(nummer)).name(QStringLiteral("Status"), Variant(QString()));
    platform::automation::invoke(
        oFallKH, QStringLiteral("FallKHSchreiben"), platform::automation::InvokeKind::Method, a);
    platform::automation::callMethod(oFallKH, QStringLiteral("Update"));
    platform::automation::callMethod(oFallKH, QStringLiteral("CloseRecordSet"));
    // Determined for the restored case before the reload, while the hint appears after it, when
    // the form already shows the case again.
    const bool qs = QSNachrichtImFall(nummer);
    V::ObjektLaden();
    if (qs)
        Meldung(QStringLiteral("Bitte Prüfen Sie für diesen Fall im QS-Client den Nachrichten-Status!"));
}

void frmDialog::NotizSpeichern()
{
    const int k = ui->comKennung->ListIndex();
    // Without a selected case there is no record to write to, and the method merely closes the
    // note panel.
    if (k >= 0) {
        QStringList zeilen = ui->txtHinweisText->Text().split(CRLF);
        // A line break at the end of the text yields an empty last element: "a", CRLF, "b", CRLF
        // splits into "a", "b" and "". Dropping it keeps the note from growing an empty line.
        if (!zeilen.isEmpty() && zeilen.last().isEmpty())
            zeilen.removeLast();
        // A text of blanks and line breaks alone counts as no note, so no lines are stored and the
        // symbol for an empty note appears.
        if (ui->txtHinweisText->Text().trimmed().isEmpty())
            zeilen.clear();
        // The values are a separate copy because they are moved into the call below; the line list
        // is still needed afterwards for the two symbols.
        std::vector<Variant> v;
        for (const QString& z : zeilen)
            v.emplace_back(z);
        const qint32 nummer = ui->comKennung->ItemData(k);
        platform::automation::callMethod(
            oFallKH, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
        platform::automation::callMethod(oFallKH, QStringLiteral("Edit"));
        // Checked against the case the form shows; the stamp the note leaves is the next save's,
        // so that the user's own note never refuses it.
        V::StandSenden(oFallKH, nummer);
        // An emptied note is sent as an array with the bounds 0 to -1, which has no elements. The
        // argument is thus an array in both cases, the form in which ObjektLesen expects the note.
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer))
            .name(QStringLiteral("HinweisText"),
                v.empty() ? Variant(SafeArray(0, -1)) : Variant(SafeArray::of(std::move(v))));
        // Both the writing call and Update are covered, since either may raise the error; the
        // handler has to end the edit begun above before it closes the record set.
        try {
            platform::automation::invoke(
                oFallKH, QStringLiteral("FallKHSchreiben"), platform::automation::InvokeKind::Method, a);
            platform::automation::callMethod(oFallKH, QStringLiteral("Update"));
        } catch (const platform::automation::AutomationError& f) {
            // Refused (another user saved the case meanwhile, or no right): the note stays.
            platform::automation::callMethod(oFallKH, QStringLiteral("CancelUpdate"));
            platform::automation::callMethod(oFallKH, QStringLiteral("CloseRecordSet"));
            Meldung(QStringLiteral("Die Notiz konnte nicht gespeichert werden:") + CRLF + f.description(),
                Knöpfe::Kritisch);
            // Returns before the panel is hidden, so the user's text stays visible and can be
            // saved again or copied.
            return;
        }
        // Has to run while the record set is still open, after Update has written the record.
        V::StandÜbernehmen(oFallKH, nummer);
        platform::automation::callMethod(oFallKH, QStringLiteral("CloseRecordSet"));
        // The two symbols are set from the stored lines and exclude each other, as they do after
        // loading a case.
        ui->imgKeineNotiz->setVisible(zeilen.isEmpty());
        ui->imgNotizVorhanden->setVisible(!zeilen.isEmpty());
    }
    // Reached after a successful save and when no case is selected; a refused save has returned
    // before.
    ui->frmHinweistext->setVisible(false);
}

} // namespace fallkh
