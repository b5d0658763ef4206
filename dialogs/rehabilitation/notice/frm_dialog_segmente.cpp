// SPDX-License-Identifier: GPL-3.0-or-later
// The notice's segments: the form read out into the segment array of the message, the message
// filled into the form, and the changes a save makes on the form before it reads it out.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/notice/frm_dialog.h"
#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"

#include <QDate>

namespace quarzel02
{

using framework::message::ElementText;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

// Text made only of white space counts as blank. The read-out uses this for the rich text boxes,
// where a few leftover spaces or line breaks must not produce text segments; most plain fields are
// tested with `isEmpty` instead.
bool blank(const QString& t)
{
    return t.trimmed().isEmpty();
}

/// The key of a combo's text: the part before the first "; ", "" without one.
QString textSchlüssel(const QComboBox* c)
{
    if (!c)
        return {};
    const QString t = c->currentText();
    const qsizetype p = t.indexOf(QStringLiteral("; "));
    // An entry without the separator gives no key here, unlike in `gewählterSchlüssel`. "12; Text"
    // gives "12" and "Text" gives "".
    return p < 0 ? QString() : t.left(p);
}

/// The key of the chosen entry after entry 0; nothing for entry 0.
std::optional<QString> gewählterSchlüssel(const QComboBox* c)
{
    // Index -1 (nothing chosen) is treated like entry 0. The empty optional tells the caller to
    // keep the value in the code box, which an empty string could not express.
    if (!c || c->currentIndex() <= 0)
        return std::nullopt;
    const QString t = c->currentText();
    const qsizetype p = t.indexOf(QStringLiteral("; "));
    // Without the separator the first character is taken as the key: "3 Text" gives "3", while
    // "12; Text" gives "12".
    return p < 0 ? t.left(1) : t.left(p);
}

} // namespace

// ---- form to segments --------------------------------------------------------------------------

Variant frmDialog::FormfelderAuslesen()
{
    // Every read-out first brings the form into the shape the message is written from (the
    // pending rows taken over, keys into their boxes, the fields the reason leaves out emptied),
    // so that a second read-out gives the same segments as the first.
    FormularZumSpeichern();
    // The header `N::Kopf` is shared state outside the form. Its error list is reset here and
    // filled from the error grid only at the very end, so in between it holds a single empty
    // element.
    N::Kopf.Fehler = Variant(SafeArray::of({Variant()}));
    N::Kopf.TestNachricht = ui->chkTestNachricht->Value() == 1;
    const QString a = anlass();
    // True when the reason equals one of the codes, compared as exact strings. The conditions
    // below rely on this to decide which segments a reason may carry.
    const auto grund = [&a](std::initializer_list<const char*> liste) {
        for (const char* l : liste)
            if (a == QLatin1String(l))
                return true;
        return false;
    };
    // The cancellation reasons. `FormularZumSpeichern` holds the same four codes in a list of its
    // own, and so does the "(ABSAGE)" row of the error positions; a new cancellation code has to
    // be added in all three.
    const bool absage = grund({"07", "51", "12", "52"});
    const auto t = [this](const char* n, int index = -1) { return fdText(QString::fromUtf8(n), index); };

    // Three steps in rising priority: the code box, then the key chosen in the combo, and last the
    // hidden combo, which empties the value whatever the other two say.
    QString prüfergebnis = ui->txtPrüfergebnis->Text();
    if (const auto k = gewählterSchlüssel(ui->cmbAuswahl_13))
        prüfergebnis = *k;
    // `isHidden` is true only for a control hidden explicitly. `isVisible` would also be false
    // while the combo merely lies on a tab that is not in front, and the value would then be lost
    // depending on the tab shown.
    if (ui->cmbAuswahl_13->isHidden())
        prüfergebnis.clear();
    QString geschäftsvorfall = ui->txtGrundGeschäftsvorfall->Text();
    if (const auto k = gewählterSchlüssel(ui->cmbAuswahl_3))
        geschäftsvorfall = *k;

    // Element 0 is a Null placeholder and the segments start at 1, which is where
    // `FormfelderFüllen` begins to read. `l` refers to the array inside `ergebnis`, so `ergebnis`
    // must not be assigned anew while segments are still being appended.
    Variant ergebnis(SafeArray::of({Variant::null()}));
    SafeArray& l = ergebnis.array();
    const auto anhängen = [&l](const Variant& v) { l.append(v); };
    const auto glied = [](Variant& g, const Variant& s) { g.array().append(s); };
    // Splits a rich text box into pieces with the limit 70 and appends one 4FTXT for each. The
    // target is a group for most reasons, but reason "19" passes the whole result, so the lines
    // can also stand at the top level.
    const auto textZeilen = [this](int box, Variant& ziel) {
        auto* r = st<platform::ui::RichTextBox>(QStringLiteral("rtfEingabe"), box);
        if (!r)
            return;
        const Variant zeilen = Quarzel::RtfTextZerlegen(r, {70});
        // The pieces count from 1. `isArray` is tested first in the condition, so a result that is
        // no array simply adds nothing.
        for (qint32 z = 1; zeilen.isArray() && z <= zeilen.asArray().upperBound(); ++z) {
            const SafeArray& zeile = zeilen.asArray().at(z).asArray();
            // A piece whose flag is empty is skipped. Otherwise the flag becomes "F" for true and
            // "B" for false in element 5, with the text in element 7; the fill hands both elements
            // back to the text box.
            if (zeile.at(1).isEmpty())
                continue;
            ziel.array().append(Quarzel::Segment("4FTXT",
                "FTX",
                13,
                {{2, QStringLiteral("TXT")},
                    {5, zeile.at(1).asBoolean() ? QStringLiteral("F") : QStringLiteral("B")},
                    {7, ElementText(zeilen.asArray().at(z), 2)}}));
        }
    };
    const auto rtfText = [this](int box) {
        auto* r = st<platform::ui::RichTextBox>(QStringLiteral("rtfEingabe"), box);
        return r ? r->Text() : QString();
    };

    // The pairs are element index and value. Element 0 holds the structure key ("4BGM"), by which
    // the fill recognises the segment, and the number after the segment name must cover the
    // highest index used. 4BGM has to stay first: the fill takes the reason from it, and the
    // patient's salutation depends on that reason.
    anhängen(Quarzel::Segment("4BGM", "BGM", 5, {{2, a}, {4, t("txtVerarbeitungsKennzeichen")}, {5, prüfergebnis}}));
    anhängen(Quarzel::DatumSegment("4D137", "137", t("txtErstelldatumFachverfahren")));
    anhängen(Quarzel::Segment("4RFNG", "RFF", 3, {{2, QStringLiteral("ACD")}, {3, t("txtLaufendeNummer")}}));
    // Only two of the four cancellation codes carry this segment, so `absage` cannot replace the
    // list here.
    if (grund({"07", "12", "18"}) && !geschäftsvorfall.isEmpty())
        anhängen(Quarzel::Segment("4RFGG", "RFF", 3, {{2, QStringLiteral("AFZ")}, {3, geschäftsvorfall}}));
    // Each party gets a group of its own. The fill handles group members and top-level segments in
    // separate functions, so moving a segment into or out of a group also changes which of the two
    // must know its key.
    if (!t("txtIKAbsender").isEmpty()) {
        Variant g = Quarzel::NeueGruppe();
        glied(g, Quarzel::Segment("4PNMS", "PNA", 20, {{2, QStringLiteral("MS")}, {6, t("txtIKAbsender")}}));
        anhängen(g);
    }
    if (!t("txtIKEmpfänger").isEmpty()) {
        Variant g = Quarzel::NeueGruppe();
        glied(g, Quarzel::Segment("4PNMR", "PNA", 20, {{2, QStringLiteral("MR")}, {6, t("txtIKEmpfänger")}}));
        anhängen(g);
    }
    // One filled field is enough for the group, and each segment in it depends on its own field.
    // With only the file reference filled, the group holds just 4RFFI.
    if (!t("txtIKKostenträger").isEmpty() || !t("txtZuordnungBearbeiter").isEmpty()
        || !t("txtAktenzeichenBearbeiter").isEmpty()) {
        Variant g = Quarzel::NeueGruppe();
        if (!t("txtIKKostenträger").isEmpty())
            glied(g, Quarzel::Segment("4PNBY", "PNA", 20, {{2, QStringLiteral("BY")}, {6, t("txtIKKostenträger")}}));
        if (!t("txtZuordnungBearbeiter").isEmpty())
            glied(
                g, Quarzel::Segment("4CTBE", "CTA", 3, {{2, QStringLiteral("BEA")}, {3, t("txtZuordnungBearbeiter")}}));
        if (!t("txtAktenzeichenBearbeiter").isEmpty())
            glied(g,
                Quarzel::Segment("4RFFI", "RFF", 3, {{2, QStringLiteral("FI")}, {3, t("txtAktenzeichenBearbeiter")}}));
        anhängen(g);
    }
    {
        // The clinic group is written for every reason, even with an empty IK.
        // `FormularZumSpeichern` has already put the default into the box, so `KlinikIK()` gives
        // the same value that the form now shows.
        Variant g = Quarzel::NeueGruppe();
        glied(g, Quarzel::Segment("4PNMT", "PNA", 20, {{2, QStringLiteral("MT")}, {6, KlinikIK()}}));
        if (!t("txtRehaAbteilung").isEmpty())
            glied(g, Quarzel::Segment("4CTRA", "CTA", 3, {{2, QStringLiteral("ABT")}, {3, t("txtRehaAbteilung")}}));
        if (!t("txtKlinikinternesKZ").isEmpty())
            glied(g, Quarzel::Segment("4RFAE", "RFF", 3, {{2, QStringLiteral("AES")}, {3, t("txtKlinikinternesKZ")}}));
        anhängen(g);
    }
    if (!t("txtBeauftragteStelle").isEmpty() || !t("txtAktenzeichenBeauftragte").isEmpty()
        || !t("txtBearbeiterBeauftrageStelle").isEmpty()) {
        Variant g = Quarzel::NeueGruppe();
        // 4PNAB has to come before 4CTBE. The clerk's segment has the same key as in the payer
        // group above, and the fill sends it to txtBearbeiterBeauftrageStelle only after 4PNAB has
        // set its marker to "AB".
        if (!t("txtBeauftragteStelle").isEmpty())
            glied(g, Quarzel::Segment("4PNAB", "PNA", 20, {{2, QStringLiteral("AB")}, {6, t("txtBeauftragteStelle")}}));
        if (!t("txtBearbeiterBeauftrageStelle").isEmpty())
            glied(g,
                Quarzel::Segment(
                    "4CTBE", "CTA", 3, {{2, QStringLiteral("BEA")}, {3, t("txtBearbeiterBeauftrageStelle")}}));
        if (!t("txtAktenzeichenBeauftragte").isEmpty())
            glied(g,
                Quarzel::Segment(
                    "4RFAB", "RFF", 3, {{2, QStringLiteral("AHN")}, {3, t("txtAktenzeichenBeauftragte")}}));
        anhängen(g);
    }
    if (grund({"01", "02"}) && !t("txtRPVeranlassendesKH").isEmpty()) {
        Variant g = Quarzel::NeueGruppe();
        glied(g, Quarzel::Segment("4PNRP", "PNA", 20, {{2, QStringLiteral("RP")}, {6, t("txtRPVeranlassendesKH")}}));
        anhängen(g);
    }
    if (grund({"01", "02"}) && !t("txtArztnummer").isEmpty()) {
        Variant g = Quarzel::NeueGruppe();
        glied(g,
            Quarzel::Segment(
                "4PNOP", "PNA", 20, {{2, QStringLiteral("OP")}, {5, t("txtArztnummer")}, {8, QStringLiteral("AZT")}}));
        anhängen(g);
    }
    anhängen(Quarzel::Segment("4AGR", "AGR", 4, {{2, QStringLiteral("BY")}, {3, t("txtFunktionKostenträger")}}));
    if (!t("txtFunktionBeauftragteStelle").isEmpty())
        anhängen(
            Quarzel::Segment("4AGFB", "AGR", 4, {{2, QStringLiteral("FB")}, {4, t("txtFunktionBeauftragteStelle")}}));
    // A fixed segment without any form value. The fill has no branch for it and passes over it.
    anhängen(Quarzel::Segment("4FCAD", "FCA", 2, {{2, QStringLiteral("AD")}}));
    {
        // The salutation belongs to reason "02" alone, also when it is written as "2". The
        // address, birthplace and nationality segments below accept only the two-digit form.
        const QString anrede = a == QLatin1String("02") || a == QLatin1String("2") ? t("txtAnredePatient") : QString();
        const QString kv = absage ? QString() : t("txtKrankenversichertennummerPatient");
        const QString ikKv = absage ? QString() : t("txtIKKrankenversichertennummerPatient");
        const QString name = t("txtNamePatient"), vorname = t("txtVornamePatient"),
                      zusatz = t("txtNamenszusatzPatient"), titel = t("txtTitelPatient"),
                      geburtsname = t("txtGeburtsnamePatient");
        // One of these six values is enough for the segment. Salutation and name at birth are
        // written along with it, but do not bring it about on their own.
        if (!kv.isEmpty() || !ikKv.isEmpty() || !name.isEmpty() || !vorname.isEmpty() || !zusatz.isEmpty()
            || !titel.isEmpty()) {
            // Each name part is preceded by its qualifier, and a blank part has an empty one. A
            // surname with no title gives "1" in element 10 and the name in 11, while 16 and 17
            // stay empty.
            const auto q = [](const QString& wert, const char* qualifier) {
                return blank(wert) ? QString() : QString::fromUtf8(qualifier);
            };
            anhängen(Quarzel::Segment("4PNBM",
                "PNA",
                20,
                {{2, QStringLiteral("BM")},
                    {4, kv},
                    {7, ikKv},
                    {9, anrede},
                    {10, q(name, "1")},
                    {11, name},
                    {12, q(vorname, "2")},
                    {13, vorname},
                    {14, q(zusatz, "A")},
                    {15, zusatz},
                    {16, q(titel, "B")},
                    {17, titel},
                    {18, q(geburtsname, "C")},
                    {19, geburtsname}}));
        }
    }
    if (!t("txtVersicherungsnummer").isEmpty())
        anhängen(Quarzel::Segment("4RFVN", "RFF", 3, {{2, QStringLiteral("AGU")}, {3, t("txtVersicherungsnummer")}}));
    anhängen(Quarzel::Segment("4RFBN", "RFF", 3, {{2, QStringLiteral("AGF")}, {3, t("txtBerechtigtennummer")}}));
    anhängen(Quarzel::Segment("4RFMN", "RFF", 3, {{2, QStringLiteral("ADE")}, {3, t("txtMaßnahmenummer")}}));
    // For a cancellation this number and the insured status below are left out of the message
    // only. Their boxes keep the content, unlike the two insurance fields that
    // `FormularZumSpeichern` empties.
    if (!absage && !t("txtVersicherungsnummerAB").isEmpty())
        anhängen(Quarzel::Segment("4RFVA", "RFF", 3, {{2, QStringLiteral("AEN")}, {3, t("txtVersicherungsnummerAB")}}));
    if (!t("txtOstWest").isEmpty())
        anhängen(Quarzel::Segment("4RFOW", "RFF", 3, {{2, QStringLiteral("ALX")}, {3, t("txtOstWest")}}));
    if (!absage && !t("txtVersichertenstatusKVKarte").isEmpty())
        anhängen(
            Quarzel::Segment("4RFVS", "RFF", 3, {{2, QStringLiteral("AEG")}, {3, t("txtVersichertenstatusKVKarte")}}));
    if (a == QLatin1String("02") && (!t("txtStraßePatient").isEmpty() || !t("txtWohnortPatient").isEmpty()))
        anhängen(Quarzel::Segment("4ADR1",
            "ADR",
            11,
            {{2, QStringLiteral("1")},
                {4, t("txtStraßePatient")},
                {7, t("txtAdresszusatzPatient")},
                {8, t("txtWohnortPatient")},
                {9, t("txtPostleitzahlPatient")},
                {10, t("txtLKZPatient")}}));
    // A second ADR segment with a structure key of its own. The key alone lets the fill tell the
    // birthplace in element 6 from the postal address of 4ADR1.
    if (a == QLatin1String("02") && !t("txtGeburtsortPatient").isEmpty())
        anhängen(Quarzel::Segment("4ADR2", "ADR", 11, {{2, QStringLiteral("1")}, {6, t("txtGeburtsortPatient")}}));
    anhängen(Quarzel::DatumSegment("4D329", "329", t("txtGeburtsdatumPatient")));
    anhängen(Quarzel::Segment("4PDI", "PDI", 3, {{2, t("txtGeschlecht")}, {3, t("txtFamilienstand")}}));
    // Row 0 holds the title. Reading stops at the first row without a country, so the
    // nationalities have to stand without gaps from row 1 on; the diagnosis and companion grids
    // skip empty rows instead.
    if (a == QLatin1String("02"))
        for (int r = 1; r < ui->grdStaatsangehörigkeit->Rows(); ++r) {
            const QString land = ui->grdStaatsangehörigkeit->TextMatrix(r, 1);
            if (land.isEmpty())
                break;
            anhängen(Quarzel::Segment("4NAT", "NAT", 3, {{2, QStringLiteral("2")}, {3, land}}));
        }

    // The processing group of the reason.
    const auto diagnosen = [](platform::ui::Grid* grid, const QString& kennz, Variant& g) {
        for (int r = 1; r < grid->Rows(); ++r) {
            bool gefüllt = false;
            for (int c = 1; c <= 6; ++c)
                gefüllt = gefüllt || !grid->TextMatrix(r, c).isEmpty();
            if (!gefüllt)
                continue;
            g.array().append(Quarzel::Segment("4CIDI",
                "CIN",
                12,
                {{2, QStringLiteral("DIA")},
                    {4, grid->TextMatrix(r, 1)},
                    {5, kennz},
                    {7, grid->TextMatrix(r, 2)},
                    {8, grid->TextMatrix(r, 3)},
                    {10, grid->TextMatrix(r, 4)},
                    {11, grid->TextMatrix(r, 5)},
                    {12, grid->TextMatrix(r, 6)}}));
        }
    };
    // Opens a processing group: 3 gives the key "4PRA3" and the code "ADMIN3". It has to be the
    // first member, because the fill derives its marker "SG8Var3" from it and uses that to place
    // the segments which share a key between groups. The temporary behind `constData` lives until
    // `Segment` has returned.
    const auto prc = [](int n) {
        return Quarzel::Segment(
            QStringLiteral("4PRA%1").arg(n).toUtf8().constData(), "PRC", 3, {{2, QStringLiteral("ADMIN%1").arg(n)}});
    };
    if (grund({"08", "09"})
        && (!blank(rtfText(0)) || !t("txtAufnahmeGeplant").isEmpty() || !t("txtRückstellungBis").isEmpty())) {
        Variant g = Quarzel::NeueGruppe();
        glied(g, prc(1));
        if (!t("txtAufnahmeGeplant").isEmpty())
            glied(g, Quarzel::DatumSegment("4D291", "291", t("txtAufnahmeGeplant")));
        // The end of the deferral is sent for reason "08" only, although reason "09" uses the same
        // group and the same fields.
        if (!t("txtRückstellungBis").isEmpty() && a == QLatin1String("08"))
            glied(g, Quarzel::DatumSegment("4D341", "341", t("txtRückstellungBis")));
        if (!blank(rtfText(0)))
            textZeilen(0, g);
        anhängen(g);
    }
    if (absage && (!blank(rtfText(1)) || !t("txtAbsagedatum").isEmpty())) {
        Variant g = Quarzel::NeueGruppe();
        glied(g, prc(2));
        glied(g, Quarzel::DatumSegment("4D046", "46", t("txtAbsagedatum")));
        if (!blank(rtfText(1)))
            textZeilen(1, g);
        anhängen(g);
    }
    // This group is written whatever the fields contain. Reason "14" uses it for an internal
    // transfer: it leaves out the admission date and time and sends the transfer date instead.
    if (grund({"01", "53", "02", "14"})) {
        Variant g = Quarzel::NeueGruppe();
        glied(g, prc(3));
        glied(g, Quarzel::Segment("4IM11", "IMD", 7, {{3, t("txtArtVersorgung")}, {7, QStringLiteral("B11")}}));
        diagnosen(ui->grdDiagnose_0, ui->cmbDiagnoseKZLeistung->currentText(), g);
        if (!t("txtAufnahmedatum").isEmpty() && a != QLatin1String("14"))
            glied(g, Quarzel::DatumSegment("4D194", "194", t("txtAufnahmedatum")));
        if (!t("txtAufnahmeUhrzeit").isEmpty() && a != QLatin1String("14"))
            glied(g, Quarzel::DatumSegment("4D163", "163", t("txtAufnahmeUhrzeit"), "401"));
        if (!t("txtEntlassdatum").isEmpty())
            glied(g, Quarzel::DatumSegment("4D293", "293", t("txtEntlassdatum")));
        // 4DMEV has two meanings. In this group it is the transfer date with qualifier "334", in
        // groups 4 and 5 the end of the extension with "48". The fill does not look at the
        // qualifier but tells them apart by the group marker.
        if (!t("txtVerlegungsdatum").isEmpty() && a == QLatin1String("14"))
            glied(g, Quarzel::DatumSegment("4DMEV", "334", t("txtVerlegungsdatum")));
        if (!blank(rtfText(2)))
            textZeilen(2, g);
        anhängen(g);
    }
    if (grund({"03", "54", "05", "10", "55", "16"})) {
        Variant g = Quarzel::NeueGruppe();
        glied(g, prc(4));
        // `diagnosen` skips empty rows itself; this condition decides whether the grid is read at
        // all. A number of days (for "03", "54" and "05"), a text, or a filled first cell is
        // enough.
        if ((!t("txtAnzahlVerl").isEmpty() && grund({"03", "54", "05"})) || !blank(rtfText(3))
            || !ui->grdDiagnose_1->TextMatrix(1, 1).isEmpty())
            diagnosen(ui->grdDiagnose_1, ui->cmbDiagnoseKZVerlängerung->currentText(), g);
        if (!t("txtEndeVerlängerung").isEmpty() && a != QLatin1String("05"))
            glied(g, Quarzel::DatumSegment("4DMEV", "48", t("txtEndeVerlängerung")));
        if (!blank(rtfText(3)))
            textZeilen(3, g);
        // Reason "05" sends neither the end date nor the number of days, even when the boxes are
        // filled. The number still counts for it in the condition for the diagnoses above.
        if (!t("txtAnzahlVerl").isEmpty() && a != QLatin1String("05"))
            glied(g,
                Quarzel::Segment("4Q192",
                    "QTY",
                    4,
                    {{2, QStringLiteral("192")}, {3, t("txtAnzahlVerl")}, {4, QStringLiteral("DAY")}}));
        anhängen(g);
    }
    // The payer's answers use the same date, number and text box 3 as the request group, but open
    // group 5 and carry no diagnoses. Without one of the three values the whole group is left out.
    if (grund({"15", "62", "17"})
        && (!t("txtEndeVerlängerung").isEmpty() || !t("txtAnzahlVerl").isEmpty() || !rtfText(3).isEmpty())) {
        Variant g = Quarzel::NeueGruppe();
        glied(g, prc(5));
        if (!t("txtEndeVerlängerung").isEmpty())
            glied(g, Quarzel::DatumSegment("4DMEV", "48", t("txtEndeVerlängerung")));
        if (!blank(rtfText(3)))
            textZeilen(3, g);
        if (!t("txtAnzahlVerl").isEmpty())
            glied(g,
                Quarzel::Segment("4Q192",
                    "QTY",
                    4,
                    {{2, QStringLiteral("192")}, {3, t("txtAnzahlVerl")}, {4, QStringLiteral("DAY")}}));
        anhängen(g);
    }
    if (grund({"06", "56"})
        && (!t("txtArtVersorgungUnterbrechung").isEmpty() || !t("txtErläuterungUnterbrechung").isEmpty()
            || !t("txtBeginUnterbrechung").isEmpty() || !t("txtEndeUnterbrechung").isEmpty()
            || !t("txtZeitraumUnterbrechung").isEmpty() || !rtfText(4).isEmpty())) {
        Variant g = Quarzel::NeueGruppe();
        glied(g, prc(6));
        if (!t("txtArtVersorgungUnterbrechung").isEmpty())
            glied(g,
                Quarzel::Segment(
                    "4IM11", "IMD", 7, {{3, t("txtArtVersorgungUnterbrechung")}, {7, QStringLiteral("B11")}}));
        // Written even without an explanation as soon as the group exists.
        glied(g,
            Quarzel::Segment("4IM08", "IMD", 7, {{3, t("txtErläuterungUnterbrechung")}, {7, QStringLiteral("B08")}}));
        if (!t("txtBeginUnterbrechung").isEmpty())
            glied(g, Quarzel::DatumSegment("4D158", "158", t("txtBeginUnterbrechung")));
        if (!t("txtEndeUnterbrechung").isEmpty())
            glied(g, Quarzel::DatumSegment("4D159", "159", t("txtEndeUnterbrechung")));
        // Start and end are joined into one value: 8 + 8 characters make 16, the length at which
        // the fill splits it again. `left(8)` keeps an end date that may already stand in the
        // first box from being sent twice.
        if (!t("txtZeitraumUnterbrechung").isEmpty() || !t("txtZeitraumUnterbrechung2").isEmpty())
            glied(g,
                Quarzel::DatumSegment(
                    "4D324", "324", t("txtZeitraumUnterbrechung").left(8) + t("txtZeitraumUnterbrechung2"), "711"));
        if (!blank(rtfText(4)))
            textZeilen(4, g);
        anhängen(g);
    }
    if (a == QLatin1String("13")) {
        Variant g = Quarzel::NeueGruppe();
        glied(g, prc(7));
        if (!blank(t("txtArtVersorgungWechsel")))
            glied(g,
                Quarzel::Segment("4IM11", "IMD", 7, {{3, t("txtArtVersorgungWechsel")}, {7, QStringLiteral("B11")}}));
        glied(g, Quarzel::DatumSegment("4DMWV", "334", t("txtDatumWechsel")));
        if (!rtfText(5).isEmpty())
            textZeilen(5, g);
        anhängen(g);
    }

    // Phase change, companions, living donor, document, attachments, indication group.
    if (a == QLatin1String("19")) {
        anhängen(Quarzel::Segment("4XML",
            "XML",
            42,
            {{10, t("txtIAU", 4)}, {13, t("txtPhasenwechselÄnderung")}, {23, t("txtPhasenwechselAntwort")}}));
        // For reason "19" the text lines go straight into the result, not into a group. The fill
        // matches this by sending a 4FTXT at the top level to box 3.
        if (!blank(rtfText(3)))
            textZeilen(3, ergebnis);
    } else if (a != QLatin1String("18") && !t("txtIAU", 4).isEmpty()) {
        anhängen(Quarzel::Segment("4XML", "XML", 42, {{10, t("txtIAU", 4)}}));
    }
    {
        Variant g = Quarzel::NeueGruppe();
        // Grid column c goes to element `elemente[c - 1]`, so column 6 lands in element 10. The
        // fill uses the same list in `begleitung`; a change in one alone would move the
        // companion's data to other columns.
        const int elemente[] = {3, 5, 8, 11, 14, 10, 25, 26, 27, 28, 29};
        for (int r = 1; r < ui->grdVRSB->Rows(); ++r) {
            // A row counts as a companion only if column 1 is filled.
            if (ui->grdVRSB->TextMatrix(r, 1).isEmpty())
                continue;
            Variant s = Quarzel::Segment("4BPS", "BPS", 30);
            for (int c = 1; c <= 11; ++c)
                s.array()(elemente[c - 1])
                    = Variant(c < ui->grdVRSB->Cols() ? ui->grdVRSB->TextMatrix(r, c) : QString());
            glied(g, s);
        }
        // A fresh group has nothing at index 1. Without companions it is dropped here and no empty
        // group gets into the message.
        if (g.asArray().upperBound() >= 1)
            anhängen(g);
    }
    {
        QStringList lbs;
        for (int i = 0; i <= 16; ++i)
            lbs << t("txtLBS", i);
        // Values 0, 5 and 11 come from the combos and replace what was read from the boxes. A
        // combo text without "; " gives an empty value.
        lbs[0] = textSchlüssel(ui->cmbAuswahl_21);
        lbs[5] = textSchlüssel(ui->cmbAuswahl_20);
        lbs[11] = textSchlüssel(ui->cmbAuswahl_19);
        bool gefüllt = false;
        // The test ends at 15, so value 16 is sent along with the others but does not make a
        // segment by itself.
        for (int i = 0; i <= 15; ++i)
            gefüllt = gefüllt || !lbs[i].isEmpty();
        // The element numbers do not follow the box numbers: box 7 goes to element 9 and box 3 to
        // element 11. The list `paare` in the fill is the exact reverse of this mapping.
        if (gefüllt)
            anhängen(Quarzel::Segment("4LBS",
                "LBS",
                30,
                {{4, lbs[0]},
                    {5, lbs[1]},
                    {8, lbs[2]},
                    {9, lbs[7]},
                    {10, lbs[6]},
                    {11, lbs[3]},
                    {12, lbs[8]},
                    {13, lbs[9]},
                    {14, lbs[4]},
                    {15, lbs[10]},
                    {16, lbs[5]},
                    {17, lbs[11]},
                    {18, lbs[12]},
                    {20, lbs[13]},
                    {21, lbs[14]},
                    {22, lbs[15]},
                    {25, lbs[16]}}));
    }
    if (!msDokText.isEmpty())
        anhängen(Quarzel::Segment("4DOK", "DOK", 2, {{2, msDokText}}));
    for (const Variant& dkx : Quarzel::AnhangSegmente(Anhänge()))
        anhängen(dkx);
    if (!t("txtFeld", 6).isEmpty())
        anhängen(Quarzel::Segment("4IM09", "IMD", 7, {{3, t("txtFeld", 6)}, {7, QStringLiteral("B09")}}));
    // Replaces the placeholder set at the start, so the header's error list is complete only when
    // the function returns.
    N::Kopf.Fehler = Quarzel::FehlerSegmenteAusGrid(ui->grdFehler);
    return ergebnis;
}

QString frmDialog::KlinikIK() const
{
    // An entry in the box wins over the default. Once `FormularZumSpeichern` has written the
    // default into the box, later calls return that value, even if the sender or recipient is
    // changed afterwards.
    const QString ik = ui->txtIKKlinik->Text();
    if (!ik.isEmpty())
        return ik;
    // The area is compared in upper case, so "kh" works like "KH". For KH, VB and KG the clinic
    // defaults to the sender, for KK to the recipient; any other area gives an empty IK.
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper();
    if (bereich == QLatin1String("KH") || bereich == QLatin1String("VB") || bereich == QLatin1String("KG"))
        return ui->txtIKAbsender->Text();
    if (bereich == QLatin1String("KK"))
        return ui->txtIKEmpfänger->Text();
    return {};
}

void frmDialog::FormularZumSpeichern()
{
    // This has to run before the editors are emptied, or a row typed in but not yet taken over
    // would be lost.
    AusstehendeEingabenÜbernehmen();
    Quarzel::SteuerelementeLeeren({ui->txtStaatsangehörigkeit});
    for (int i = 0; i <= 1; ++i)
        Quarzel::SteuerelementeLeeren(diagnoseFelder(i));
    for (int i = 0; i <= 5; ++i)
        fdSetzen(QStringLiteral("txtFehler"), QString(), i);
    if (const auto k = gewählterSchlüssel(ui->cmbAuswahl_13))
        ui->txtPrüfergebnis->setText(*k);
    // Checked after the key has been copied, so a hidden combo wins and leaves the box empty. The
    // read-out follows the same order for its own copy of the value.
    if (ui->cmbAuswahl_13->isHidden())
        ui->txtPrüfergebnis->setText(QString());
    if (const auto k = gewählterSchlüssel(ui->cmbAuswahl_3))
        ui->txtGrundGeschäftsvorfall->setText(*k);
    ui->txtIKKlinik->setText(KlinikIK());
    const QString a = anlass();
    if (a != QLatin1String("02") && a != QLatin1String("2"))
        ui->txtAnredePatient->setText(QString());
    if (QStringList {"07", "51", "12", "52"}.contains(a)) {
        ui->txtKrankenversichertennummerPatient->setText(QString());
        ui->txtIKKrankenversichertennummerPatient->setText(QString());
    }
    // Cuts the first box to the start date. A value already cut stays as it is, so this function
    // can run several times for one save.
    if ((a == QLatin1String("06") || a == QLatin1String("56"))
        && (!ui->txtZeitraumUnterbrechung->Text().isEmpty() || !ui->txtZeitraumUnterbrechung2->Text().isEmpty()))
        ui->txtZeitraumUnterbrechung->setText(ui->txtZeitraumUnterbrechung->Text().left(8));
    // The boxes follow the combos even when these have no key: a combo text without "; " empties
    // its box.
    ui->txtLBS_0->setText(textSchlüssel(ui->cmbAuswahl_21));
    ui->txtLBS_5->setText(textSchlüssel(ui->cmbAuswahl_20));
    ui->txtLBS_11->setText(textSchlüssel(ui->cmbAuswahl_19));
}

// The form is brought into its final shape before the main form's save runs. `FormfelderAuslesen`
// does the same work again when it is called, which changes nothing further.
void frmDialog::ObjektSchreiben(bool anlegen)
{
    FormularZumSpeichern();
    QuarzelHauptform::ObjektSchreiben(anlegen);
}

// ---- segments to form ------------------------------------------------------------------------

void frmDialog::FormfelderFüllen(const Variant& gelesen)
{
    // Segments stored with the number of their variant are read by its structure key.
    const Variant mvSegmente = Quarzel::StrukturSchlüsselAuflösen(gelesen);
    // Leaves before a flag or control is touched, so a call without segments keeps the form as it
    // was.
    if (!mvSegmente.isArray())
        return;
    mbFormularBereit = false;
    // The former state is restored at the end instead of simply switching events on, so a caller
    // that had already switched them off keeps them off. A return added between here and the end
    // would leave events off and the form marked as not ready.
    const bool ereignisse = EreignisseAktiv;
    EreignisseAktiv = false;
    // Remembers which party or processing group was opened last, since several segment keys mean
    // different fields in different groups. It is not reset when a new group begins, so the
    // segment that opens a group has to be read before the ones that depend on it.
    QString marker;
    const auto setzen = [this](const char* n, const Variant& s, int element, int index = -1) {
        fdSetzen(QString::fromUtf8(n), ElementText(s, element), index);
    };
    const auto box = [this](int i) { return st<platform::ui::RichTextBox>(QStringLiteral("rtfEingabe"), i); };
    // Shared by both dispatchers, because 4PNBM is accepted at the top level and inside a group.
    const auto patient = [&, this](const Variant& s) {
        setzen("txtKrankenversichertennummerPatient", s, 4);
        setzen("txtIKKrankenversichertennummerPatient", s, 7);
        setzen("txtNamePatient", s, 11);
        setzen("txtVornamePatient", s, 13);
        setzen("txtNamenszusatzPatient", s, 15);
        setzen("txtTitelPatient", s, 17);
        setzen("txtGeburtsnamePatient", s, 19);
        const QString a = anlass();
        // An empty reason is treated like "02", so the salutation is then filled and shown. For
        // other reasons the value is not read, and the box, its label and the combo are hidden.
        const bool anrede = a == QLatin1String("02") || a == QLatin1String("2") || a.isEmpty();
        if (anrede)
            setzen("txtAnredePatient", s, 9);
        ui->txtAnredePatient->setVisible(anrede);
        ui->lblFeld_8->setVisible(anrede);
        ui->cmbAuswahl_1->setVisible(anrede);
    };
    const auto text = [&](const Variant& s, platform::ui::RichTextBox* ziel) {
        if (ziel)
            Quarzel::ProtokollZeileAnhängen(ziel, ElementText(s, 7), ElementText(s, 5));
    };
    const auto diagnose = [this](const Variant& s, int index) {
        auto* grid = index == 0 ? ui->grdDiagnose_0 : ui->grdDiagnose_1;
        // `ZelleSetzen` takes no row number, so the free row has to be chosen before the cells are
        // written.
        Quarzel::FreieZeile(grid);
        const int elemente[] = {4, 7, 8, 10, 11, 12};
        for (int c = 1; c <= 6; ++c)
            Quarzel::ZelleSetzen(grid, c, ElementText(s, elemente[c - 1]));
        const QString kennz = ElementText(s, 5).toUpper();
        auto* c = index == 0 ? ui->cmbDiagnoseKZLeistung : ui->cmbDiagnoseKZVerlängerung;
        // The position in this list is used directly as the combo index, so it has to match the
        // order of the first three combo entries. The comparison ignores case because the marker
        // has been upper-cased before.
        static const QStringList kennzeichen {QStringLiteral("10R"), QStringLiteral("10K"), QStringLiteral("I10")};
        int i = kennzeichen.indexOf(kennz);
        // A stored marker outside the list is shown as an entry of its own and saved as it was.
        if (i < 0 && !kennz.isEmpty()) {
            const QString gespeichert = ElementText(s, 5);
            i = c->findText(gespeichert);
            if (i < 0) {
                c->addItem(gespeichert);
                i = c->count() - 1;
            }
        }
        // An empty marker leaves the combo as it is. The grid has only one combo for all its rows,
        // so with differing markers the last one read is shown.
        if (i >= 0)
            c->setCurrentIndex(i);
    };
    const auto zeitraum = [this](const QString& wert) {
        // A period of two dates goes into both fields, the end date into the second.
        if (wert.size() == 16) {
            ui->txtZeitraumUnterbrechung->setText(wert.left(8));
            ui->txtZeitraumUnterbrechung2->setText(wert.mid(8));
            datumZeigen(12, wert.mid(8));
        } else {
            // A value of any other length goes whole into the first box and the second is not
            // touched. Display box 11 gets the first eight characters, and nothing if the value is
            // shorter.
            ui->txtZeitraumUnterbrechung->setText(wert);
        }
        if (wert.size() >= 8)
            datumZeigen(11, wert.left(8));
    };
    // The companions are written at the end in one pass, each distinct text measured once.
    QList<QStringList> begleiter;
    const auto begleitung = [this, &begleiter](const Variant& s) {
        // The counter is a member and continues from its present value. From 0 the first companion
        // gets row 1, below the title; from 2 the new ones follow after row 2.
        ++mnBegleitpersonZeile;
        // The row's twelve texts go into a list of that size, made once.
        const int elemente[] = {3, 5, 8, 11, 14, 10, 25, 26, 27, 28, 29};
        QStringList zeile;
        zeile.reserve(qsizetype(std::size(elemente)) + 1);
        // The row number fills column 0, so the eleven values line up with columns 1 to 11.
        zeile << QString::number(mnBegleitpersonZeile);
        for (const int e : elemente)
            zeile << ElementText(s, e);
        begleiter << std::move(zeile);
    };

    // Handles the segments that stand directly in the list. Unknown keys fall through without
    // effect.
    const auto oben = [&](const Variant& s) {
        const QString k = ElementText(s, 0);
        // The repeated nationalities first (each key matches one branch only).
        if (k == QLatin1String("4NAT")) {
            Quarzel::FreieZeile(ui->grdStaatsangehörigkeit);
            Quarzel::ZelleSetzen(ui->grdStaatsangehörigkeit, 1, ElementText(s, 3));
        } else if (k == QLatin1String("4BGM")) {
            setzen("txtAnlassNachricht", s, 2);
            setzen("txtVerarbeitungsKennzeichen", s, 4);
            setzen("txtPrüfergebnis", s, 5);
            const QString a = ElementText(s, 2);
            // The reason also determines the message type in the shared state: "07" gives
            // "MEDR02-07", and the type number is looked up from that name.
            N::TypKennung = QStringLiteral("MEDR02-") + a;
            N::TypNummer = VarianteNummer(N::TypKennung);
        } else if (k == QLatin1String("4D137")) {
            setzen("txtErstelldatumFachverfahren", s, 3);
            // Dates are kept twice: the stored form in its own box, which the read-out uses, and a
            // display form that `datumZeigen` makes for the box with the given number.
            datumZeigen(14, ElementText(s, 3));
        } else if (k == QLatin1String("4RFNG")) {
            setzen("txtLaufendeNummer", s, 3);
        } else if (k == QLatin1String("4RFGG")) {
            setzen("txtGrundGeschäftsvorfall", s, 3);
        } else if (k == QLatin1String("4AGR")) {
            setzen("txtFunktionKostenträger", s, 3);
        } else if (k == QLatin1String("4AGFB")) {
            setzen("txtFunktionBeauftragteStelle", s, 4);
        } else if (k == QLatin1String("4PNBM")) {
            patient(s);
        } else if (k == QLatin1String("4RFVN")) {
            setzen("txtVersicherungsnummer", s, 3);
        } else if (k == QLatin1String("4RFBN")) {
            setzen("txtBerechtigtennummer", s, 3);
        } else if (k == QLatin1String("4RFMN")) {
            setzen("txtMaßnahmenummer", s, 3);
        } else if (k == QLatin1String("4RFVA")) {
            setzen("txtVersicherungsnummerAB", s, 3);
        } else if (k == QLatin1String("4RFOW")) {
            setzen("txtOstWest", s, 3);
        } else if (k == QLatin1String("4RFVS")) {
            setzen("txtVersichertenstatusKVKarte", s, 3);
        } else if (k == QLatin1String("4ADR1")) {
            setzen("txtStraßePatient", s, 4);
            setzen("txtAdresszusatzPatient", s, 7);
            setzen("txtWohnortPatient", s, 8);
            setzen("txtPostleitzahlPatient", s, 9);
            setzen("txtLKZPatient", s, 10);
        } else if (k == QLatin1String("4ADR2")) {
            setzen("txtGeburtsortPatient", s, 6);
        } else if (k == QLatin1String("4D329")) {
            setzen("txtGeburtsdatumPatient", s, 3);
            datumZeigen(0, ElementText(s, 3));
        } else if (k == QLatin1String("4PDI")) {
            setzen("txtGeschlecht", s, 2);
            setzen("txtFamilienstand", s, 3);
        } else if (k == QLatin1String("4LBS")) {
            const std::pair<int, int> paare[] = {{4, 0},
                {5, 1},
                {8, 2},
                {11, 3},
                {14, 4},
                {16, 5},
                {10, 6},
                {9, 7},
                {12, 8},
                {13, 9},
                {15, 10},
                {17, 11},
                {18, 12},
                {20, 13},
                {21, 14},
                {22, 15},
                {25, 16}};
            for (const auto& [e, i] : paare)
                setzen("txtLBS", s, e, i);
            datumZeigen(16, ElementText(s, 10));
        } else if (k == QLatin1String("4DOK")) {
            msDokText = ElementText(s, 2);
        } else if (k == QLatin1String("4XML")) {
            setzen("txtIAU", s, 10, 4);
            setzen("txtPhasenwechselÄnderung", s, 13);
            datumZeigen(17, ElementText(s, 13));
            setzen("txtPhasenwechselAntwort", s, 23);
            datumZeigen(18, ElementText(s, 23));
        } else if (k == QLatin1String("4DKX")) {
            framework::dialog::rehabilitation::frmPDFViewer::AnhängeFüllen(AnhängeFeld(), s);
        } else if (k == QLatin1String("4IM09")) {
            setzen("txtFeld", s, 3, 6);
        } else if (k == QLatin1String("4FTXT")) {
            // Outside a group there is no marker to go by; only the answer to a phase change
            // writes its text this way, and it uses box 3.
            text(s, box(3));
        }
    };
    const auto glied = [&](const Variant& s) {
        const QString k = ElementText(s, 0);
        // The segments a group repeats (companions, diagnoses) are asked for first: each key
        // matches one branch only, and these come by the dozen.
        if (k == QLatin1String("4BPS")) {
            begleitung(s);
        } else if (k == QLatin1String("4CIDI")) {
            // Diagnoses of group 3 go into the first grid and those of group 4 into the second. In
            // any other group they are passed over.
            if (marker == QLatin1String("SG8Var3"))
                diagnose(s, 0);
            else if (marker == QLatin1String("SG8Var4"))
                diagnose(s, 1);
        } else if (k == QLatin1String("4PNBM")) {
            patient(s);
        } else if (k == QLatin1String("4PNMS")) {
            // "MS", "MR", "SG2Var3" and "SG2Var4" are never compared with. Setting them replaces
            // an earlier "AB", so that a following 4CTBE goes to the payer's clerk again.
            marker = QStringLiteral("MS");
            setzen("txtIKAbsender", s, 6);
        } else if (k == QLatin1String("4PNMR")) {
            marker = QStringLiteral("MR");
            setzen("txtIKEmpfänger", s, 6);
        } else if (k == QLatin1String("4PNBY")) {
            marker = QStringLiteral("SG2Var3");
            setzen("txtIKKostenträger", s, 6);
        } else if (k == QLatin1String("4CTBE")) {
            setzen(marker == QLatin1String("AB") ? "txtBearbeiterBeauftrageStelle" : "txtZuordnungBearbeiter", s, 3);
        } else if (k == QLatin1String("4RFFI")) {
            setzen("txtAktenzeichenBearbeiter", s, 3);
        } else if (k == QLatin1String("4RFAB")) {
            setzen("txtAktenzeichenBeauftragte", s, 3);
        } else if (k == QLatin1String("4PNMT")) {
            marker = QStringLiteral("SG2Var4");
            setzen("txtIKKlinik", s, 6);
        } else if (k == QLatin1String("4CTRA")) {
            setzen("txtRehaAbteilung", s, 3);
        } else if (k == QLatin1String("4RFAE")) {
            setzen("txtKlinikinternesKZ", s, 3);
        } else if (k == QLatin1String("4PNAB")) {
            marker = QStringLiteral("AB");
            setzen("txtBeauftragteStelle", s, 6);
        } else if (k == QLatin1String("4AGFB")) {
            setzen("txtFunktionBeauftragteStelle", s, 4);
        } else if (k == QLatin1String("4PNRP")) {
            setzen("txtRPVeranlassendesKH", s, 6);
        } else if (k == QLatin1String("4PNOP")) {
            setzen("txtArztnummer", s, 5);
        } else if (k.size() == 5 && k.startsWith(QLatin1String("4PRA")) && k.at(4) >= QLatin1Char('1')
            && k.at(4) <= QLatin1Char('7')) {
            // Keys 4PRA1 to 4PRA7 become "SG8Var1" to "SG8Var7". The length test before it keeps
            // longer keys such as "4PRA12" out.
            marker = QStringLiteral("SG8Var") + k.at(4);
        } else if (k == QLatin1String("4D291")) {
            setzen("txtAufnahmeGeplant", s, 3);
            datumZeigen(1, ElementText(s, 3));
        } else if (k == QLatin1String("4D341")) {
            setzen("txtRückstellungBis", s, 3);
            datumZeigen(2, ElementText(s, 3));
        } else if (k == QLatin1String("4FTXT")) {
            // Groups 4 and 5 share box 3, as in the read-out, because request and answer of an
            // extension use the same text field. A text under any other marker is dropped.
            static const QHash<QString, int> boxen {{QStringLiteral("SG8Var1"), 0},
                {QStringLiteral("SG8Var2"), 1},
                {QStringLiteral("SG8Var3"), 2},
                {QStringLiteral("SG8Var4"), 3},
                {QStringLiteral("SG8Var5"), 3},
                {QStringLiteral("SG8Var6"), 4},
                {QStringLiteral("SG8Var7"), 5}};
            if (boxen.contains(marker))
                text(s, box(boxen.value(marker)));
        } else if (k == QLatin1String("4D046")) {
            setzen("txtAbsagedatum", s, 3);
            datumZeigen(3, ElementText(s, 3));
        } else if (k == QLatin1String("4IM11")) {
            // The kind of care has one key in three groups, and the marker picks the field. 4PRAn
            // must therefore have been read before it.
            if (marker == QLatin1String("SG8Var3"))
                setzen("txtArtVersorgung", s, 3);
            else if (marker == QLatin1String("SG8Var6"))
                setzen("txtArtVersorgungUnterbrechung", s, 3);
            else if (marker == QLatin1String("SG8Var7"))
                setzen("txtArtVersorgungWechsel", s, 3);
        } else if (k == QLatin1String("4D194")) {
            setzen("txtAufnahmedatum", s, 3);
            datumZeigen(6, ElementText(s, 3));
        } else if (k == QLatin1String("4D163")) {
            setzen("txtAufnahmeUhrzeit", s, 3);
            datumZeigen(7, ElementText(s, 3), QStringLiteral("HHMM"));
        } else if (k == QLatin1String("4D293")) {
            setzen("txtEntlassdatum", s, 3);
            datumZeigen(4, ElementText(s, 3));
        } else if (k == QLatin1String("4DMEV")) {
            // Here the marker separates the transfer date of group 3 from the end of the extension
            // in groups 4 and 5.
            if (marker == QLatin1String("SG8Var3")) {
                setzen("txtVerlegungsdatum", s, 3);
                datumZeigen(5, ElementText(s, 3));
            } else if (marker == QLatin1String("SG8Var4") || marker == QLatin1String("SG8Var5")) {
                setzen("txtEndeVerlängerung", s, 3);
                datumZeigen(8, ElementText(s, 3));
            }
        } else if (k == QLatin1String("4Q192")) {
            setzen("txtAnzahlVerl", s, 3);
        } else if (k == QLatin1String("4IM08")) {
            // This key and the three date keys below belong to the interruption only, so they set
            // the marker themselves. Text that follows them reaches box 4 even if no 4PRA6 came
            // first.
            marker = QStringLiteral("SG8Var6");
            setzen("txtErläuterungUnterbrechung", s, 3);
        } else if (k == QLatin1String("4D158")) {
            marker = QStringLiteral("SG8Var6");
            setzen("txtBeginUnterbrechung", s, 3);
            datumZeigen(9, ElementText(s, 3));
        } else if (k == QLatin1String("4D159")) {
            marker = QStringLiteral("SG8Var6");
            setzen("txtEndeUnterbrechung", s, 3);
            datumZeigen(10, ElementText(s, 3));
        } else if (k == QLatin1String("4D324")) {
            marker = QStringLiteral("SG8Var6");
            zeitraum(ElementText(s, 3));
        } else if (k == QLatin1String("4DMWV")) {
            setzen("txtDatumWechsel", s, 3);
            datumZeigen(13, ElementText(s, 3));
        }
    };

    const SafeArray& liste = mvSegmente.asArray();
    // Element 0 is the placeholder the read-out puts there, in the list as well as in a group, so
    // both loops start at 1.
    for (qint32 i = 1; i <= liste.upperBound(); ++i) {
        const Variant& s = liste.at(i);
        // A group is an array too, so it has to be asked for before the plain array test. Elements
        // that are no arrays are skipped.
        if (Quarzel::IstGruppe(s)) {
            for (qint32 k = 1; k <= s.asArray().upperBound(); ++k)
                glied(s.asArray().at(k));
        } else if (s.isArray()) {
            oben(s);
        }
    }
    if (!begleiter.isEmpty()) {
        auto* grid = ui->grdVRSB;
        // The counter stands on the last companion read. With 3 read and the counter at 5, the
        // block starts at 5 - 3 + 1 = 3 and fills rows 3 to 5.
        const int erste = mnBegleitpersonZeile - int(begleiter.size()) + 1;
        // The grid grows for companions beyond its rows; the title row is never written.
        if (mnBegleitpersonZeile >= grid->Rows())
            grid->setRows(mnBegleitpersonZeile + 1);
        D::GridZeilenSetzen(grid, erste, begleiter);
        // Width 0 hides columns 9 to 11, but their cells keep elements 27 to 29, which the
        // read-out takes from the grid again.
        for (int c = 9; c <= 11; ++c)
            grid->setColWidth(c, 0);
        grid->setRow(mnBegleitpersonZeile);
    }
    // Every code field shows its key in its combo; a key the list lacks is added to it.
    // The fields by their control names ("name_index" for an element of an array), made once;
    // the companion's note belongs to its editor, not to the message.
    static const QList<std::pair<int, QString>> codeFelder = [] {
        QList<std::pair<int, QString>> l;
        for (const auto& [combo, feld] : Bindungen())
            if (combo != 27)
                l.append({combo, QString::fromUtf8(feld)});
        return l;
    }();
    // Runs after all segments because it reads the filled boxes. An empty box leaves its combo
    // unchanged.
    for (const auto& [combo, feld] : codeFelder) {
        const QString wert = fdText(feld);
        if (!wert.isEmpty())
            D::ComboSchlüsselAuswählen(st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), combo), wert);
    }
    Quarzel::FehlerSegmenteInsGrid(ui->grdFehler, N::Kopf.Fehler);
    // Events are off during the fill, so the handler is called directly to bring the form in line
    // with the box.
    ui->chkTestNachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    chkTestNachricht_Click();
    const QString freigabe = FreigabeIK();
    // The release box appears only for a test message in which the sender or the recipient has the
    // release IK. This step only shows the box and never hides it.
    if (N::Kopf.TestNachricht && (ui->txtIKEmpfänger->Text() == freigabe || ui->txtIKAbsender->Text() == freigabe))
        ui->chkFreigabeNummer->setVisible(true);
    // Called after both period boxes have their final content and before events come back on.
    ZeitraumUmschalten();
    // Events are restored first and the form is marked ready last, when every box, grid and combo
    // holds the message's values.
    EreignisseAktiv = ereignisse;
    mbFormularBereit = true;
}

} // namespace quarzel02
