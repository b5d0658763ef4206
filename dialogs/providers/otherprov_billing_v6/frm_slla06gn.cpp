// SPDX-License-Identifier: GPL-3.0-or-later
// Record form GN: the other providers of the groups without a type letter ("Sonstige").
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QGridLayout>

namespace otherprov
{

namespace S = section302::Segmente;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
using Modul = section302::KALVORITesDialogNachricht302;
using Art = Positionsspalte::Art;
using platform::ui::CommandButton;
using platform::ui::Frame;
using platform::ui::TextBox;

namespace
{

QString f(const char* basis, int i)
{
    return Feldname(basis, i);
}

/// The ENF element of each of the grid's first eight columns.
constexpr int enfElement[] = {2, 4, 5, 3, 6, 7, 9, 11};

// The constructor passes these settings to the base class. Tag, key and highest element (ENF,
// 6ENF06, 14) and the BES key 6BES5 appear again as literals in FormfelderAuslesen, so a change
// here has to be made there as well.
Formularmerkmale merkmaleGN()
{
    Formularmerkmale m;
    m.buchstabe = QStringLiteral("GN");
    m.beschriftung = QStringLiteral("Daten Sonstige (");
    m.tag = QStringLiteral("ENF");
    m.schlüssel = QStringLiteral("6ENF06");
    m.höchster = 14;
    m.rahmenTitel = QStringLiteral("Einzelfallnachweis (ENF)");
    auto sut = [](int i) { return f("txtSUT", i); };
    // The order of this list is the order of the grid columns, counted from 1. Columns 1 to 8
    // belong to ENF, 9 to 14 to SUT; column 9 + i gets the field txtSUT_i, so "Dauer" in column 12
    // uses index 3. GitterEinrichten appends columns 15 to 17. Inserting an entry shifts the role
    // numbers below, enfElement and the literal column numbers in the reading and writing code.
    m.spalten = {{QStringLiteral("Ident.Nr."), QStringLiteral("IdentNr."), 3, Art::Text},
        {QStringLiteral("Abrechnungscode"), QStringLiteral("Abrechnungscode"), 2, Art::Code},
        {QStringLiteral("Tarifkz."), QStringLiteral("Tarifkennzeichen"), 5, Art::Tarif},
        {QStringLiteral("Positionsnummer"), QStringLiteral("Art der Leistung"), 10, Art::Text},
        {QStringLiteral("Anzahl"), QStringLiteral("Anzahl"), 8, Art::Betrag},
        {QStringLiteral("Einzelbetrag"), QStringLiteral("Einzelbetrag"), 14, Art::Betrag},
        {QStringLiteral("Datum"),
            QStringLiteral("Abrechnungsdatum"),
            8,
            Art::Datum,
            QStringLiteral("txtAbrechnungsDatumAnzeige")},
        {QStringLiteral("Zuzahlung"), QStringLiteral("Zuzahlung"), 14, Art::Text},
        {QStringLiteral("KM"), QStringLiteral("gefahrene KM"), 6, Art::Text, {}, sut(0)},
        {QStringLiteral("Zeit"), QStringLiteral("Zeit"), 4, Art::Text, {}, sut(1)},
        {QStringLiteral("Zeit bis"), QStringLiteral("Zeit bis"), 4, Art::Text, {}, sut(2)},
        {QStringLiteral("Dauer"), QStringLiteral("Dauer"), 4, Art::Text, {}, sut(3)},
        {QStringLiteral("Versorgung von"), QStringLiteral("Versorgung von"), 8, Art::Text, {}, sut(4)},
        {QStringLiteral("bis"), QStringLiteral("Versorgung bis"), 8, Art::Text, {}, sut(5)}};
    m.vorschlagBetrag = true;
    m.centRunden = true;
    m.codesBehalten = true;
    // Object names are case-sensitive, and this form spells the combo with a capital K in
    // Kennzeichen. The constructor and Schlüssellisten have to use the same spelling.
    m.tarifListe = QStringLiteral("cmbTarifKennzeichen");
    m.codeTabelle = QStringLiteral("302_ABRECHNUNGSCODE_GN");
    m.besSchlüssel = QStringLiteral("6BES5");
    m.diagnosen = true;
    m.kostenzusagen = false;
    // One-based grid columns: position number 4, count 5, unit amount 6, date 7, co-payment 8.
    // Count and quantity share column 5. GesamtsummeBerechnen uses 5, 6 and 8 as literals, so both
    // places must move together.
    m.positionsSpalte = 4;
    m.anzahlSpalte = 5;
    m.betragsSpalte = 6;
    m.rollen.einzelbetrag = 6;
    m.rollen.zuzahlung = 8;
    m.rollen.anzahl = 5;
    m.rollen.menge = 5;
    m.rollen.datum = 7;
    return m;
}

/// The other providers: positions (ENF with SUT, TXT, MWS in one grid row), co-payments (ZUZ),
/// the prescription (ZUV), diagnoses, one cost approval and the five totals.
class FrmSLLA06GN final : public ZeilenFormular
{
public:
    // Extends controls that the base constructor has already created: some are renamed, then come
    // the extra ENF buttons and the tax frame on the first page, co-payments, prescription and
    // approval on the second, and further rows in the existing totals frame. Lookups go by object
    // name, so the order of renaming and looking up matters throughout.
    FrmSLLA06GN()
        : ZeilenFormular(merkmaleGN())
    {
        codeListeVerbreitern(QStringLiteral("cmbAbrechnungsCode"));
        // A tariff combo marked for a reported error marks the special tariff beside it too.
        if (auto* tarif = liste(QStringLiteral("cmbTarifKennzeichen")))
            connect(tarif, &platform::ui::ComboBox::GotFocus, this, [this, tarif] {
                // The colour is compared when the combo receives the focus. With another back
                // colour txtSonderTarif stays as it is; this handler does not take a mark away
                // again.
                if (tarif->BackColor() == D::FarbeFehlerhaft)
                    if (TextBox* sonder = feld(QStringLiteral("txtSonderTarif")))
                        sonder->setBackColor(tarif->BackColor());
            });
        // The names of this form's controls.
        positionsRahmen()->setObjectName(QStringLiteral("fraENF"));
        // From here on the frame answers to frmENF, and the next line already looks it up under
        // that name. A lookup of frmPositionen would no longer match this frame. rahmenNamen and
        // Fehlerkarte use the new names too.
        steuer<Frame>(QStringLiteral("frmPositionen"))->setObjectName(QStringLiteral("frmENF"));
        steuer<Frame>(QStringLiteral("frmENF"))->setCaption(QStringLiteral("Positionsnummern"));
        m_positionen->setObjectName(QStringLiteral("grdENF"));
        steuer<Frame>(QStringLiteral("frmTXT"))->setObjectName(QStringLiteral("fraTXT"));
        steuer<CommandButton>(QStringLiteral("cmdPOSÄndern"))->setObjectName(QStringLiteral("cmdPosition_2"));
        steuer<CommandButton>(QStringLiteral("cmdPOSLöschen"))->setObjectName(QStringLiteral("cmdPosition_3"));
        steuer<CommandButton>(QStringLiteral("cmdPOSÜbernehmen"))->setObjectName(QStringLiteral("cmdPosition_4"));
        Frame* enf = steuer<Frame>(QStringLiteral("frmENF"));
        auto* splitten = knopf(enf, QStringLiteral("cmdPosition_0"), QStringLiteral("&Splitten"), 2, 0);
        auto* zehn = knopf(enf, QStringLiteral("cmdPosition_1"), QStringLiteral("10% pro Le"), 2, 1);
        connect(splitten, &CommandButton::Click, this, [this] { PositionSplitten(); });
        connect(zehn, &CommandButton::Click, this, [this] { ZuzahlungZehnProzent(); });

        mehrwertsteuerAufbauen(
            ersteSeite(), QStringLiteral("fraMWS"), 3, QStringLiteral("Kz MwSt"), QStringLiteral("MwSt Betrag"));

        QWidget* z = zweiteSeite();
        Frame* zuz = rahmen(z, QStringLiteral("frmZUZ"), QStringLiteral("Zuzahlung (ZUZ)"), 2, 0, 1, 2);
        m_zuz.grid = gitter(zuz, QStringLiteral("grdZUZ"), 0, 0, 4);
        eingabe(zuz, f("txtZUZ", 0), QStringLiteral("IdentifikationsNr."), 3, 1, 0);
        eingabe(zuz, f("txtZUZ", 1), QStringLiteral("Bruttobetrag"), 14, 1, 1);
        // The hidden field holds the stored value of the co-payment kind, while the combo after it
        // is what the user sees. That is why index 2 takes part in the column mapping below.
        versteckt(zuz, f("txtZUZ", 2), 2);
        auswahl(zuz, QStringLiteral("cmbZuzahlungsart"), QStringLiteral("Zuzahlungsart"), 1, 2);
        eingabe(zuz, f("txtZUZ", 3), QStringLiteral("gesetzl. Zuzahlung"), 14, 1, 3);
        eingabe(zuz, f("txtZUZ", 4), QStringLiteral("Eigenanteil"), 14, 2, 0);
        eingabe(zuz, f("txtZUZ", 5), QStringLiteral("Versorgungszeitraum (in Monaten)"), 2, 2, 1);
        // The money fields of the row. Index 0 is an identifier, 2 the kind and 5 a number of
        // months, so those are not treated as amounts.
        for (int i : {1, 3, 4})
            betragsfeld(f("txtZUZ", i));
        // Field i feeds grid column i + 1, and FormfelderAuslesen writes column c as element c +
        // 1: txtZUZ_3 sits in column 4 and goes out as ZUZ element 5.
        for (int i = 0; i <= 5; ++i)
            m_zuz.spalten.append({i + 1, f("txtZUZ", i)});
        m_zuz.schlüsselFeld = f("txtZUZ", 0);
        knopf(zuz, QStringLiteral("cmdZUZ_0"), QStringLiteral("&Ändern"), 6, 0);
        knopf(zuz, QStringLiteral("cmdZUZ_1"), QStringLiteral("&Löschen"), 6, 1);
        knopf(zuz, QStringLiteral("cmdZUZ_2"), QStringLiteral("&Übernehmen"), 6, 2);
        eingabeVerbinden(m_zuz, QStringLiteral("cmdZUZ_2"), QStringLiteral("cmdZUZ_0"), QStringLiteral("cmdZUZ_1"));
        auto zuzLaden = [this] {
            if (Initialisiert && m_zuz.zeile >= 1)
                auswählen(QStringLiteral("cmbZuzahlungsart"), text(f("txtZUZ", 2)));
        };
        // Has to stay behind eingabeVerbinden. Qt calls the slots of one signal in the order of
        // their connection, so zuzLaden runs after whatever that call has connected to the same
        // button, and can then rely on the loaded row number and the hidden txtZUZ_2.
        connect(steuer<CommandButton>(QStringLiteral("cmdZUZ_0")), &CommandButton::Click, this, zuzLaden);
        connect(m_zuz.grid, &platform::ui::Grid::DblClick, this, zuzLaden);

        Frame* zuv = rahmen(z, QStringLiteral("fraZUV"), QStringLiteral("Zusatzinfo Verordnung  (ZUV)"), 3, 0, 1, 2);
        eingabe(zuv, f("txtZUV", 0), QStringLiteral("Vertragsarzt"), 9, 0, 0);
        eingabe(zuv, f("txtZUV", 9), QStringLiteral("Betriebsstätte"), 9, 0, 1);
        // The date exists twice: once for display and once in txtZUV_1, in the yyyymmdd form that
        // goes into the segment. Code that loads a record must set both, as ebeneEinsLesen does.
        datumsfeld(zuv,
            QStringLiteral("txtVerordnungsDatumAnzeige"),
            f("txtZUV", 1),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Verordnungsdatum"),
            0,
            2);
        // txtZUV_2 and txtZUV_5 are the hidden partners of the two combos. FormfelderAuslesen
        // refreshes them from the combos, so do not take them for the user's current choice before
        // that.
        versteckt(zuv, f("txtZUV", 2), 1);
        auswahl(zuv, QStringLiteral("cmbZuzahlungskennzeichen"), QStringLiteral("Zuzahlungskz."), 1, 0);
        eingabe(zuv, f("txtZUV", 3), QStringLiteral("Unfallkz."), 1, 1, 1);
        eingabe(zuv, f("txtZUV", 4), QStringLiteral("Sonstige"), 1, 1, 2);
        versteckt(zuv, f("txtZUV", 5), 12);
        auswahl(zuv, QStringLiteral("cmbVerordnungsbesonderheiten"), QStringLiteral("VO Besonderheiten"), 1, 3);

        kostenzusageAufbauen(z, QStringLiteral("fraSKZ"), QStringLiteral("Datum"), 12, 4, 0, 0, 2);
        steuer<Frame>(QStringLiteral("fraSKZ"))->setCaption(QStringLiteral("Kostenzusage  (SKZ)"));

        Frame* bes = steuer<Frame>(QStringLiteral("frmBES"));
        bes->setObjectName(QStringLiteral("fraBES"));
        bes->setCaption(QStringLiteral("Betrags-Summen  (BES)"));
        steuer<CommandButton>(QStringLiteral("cmdGesamtsummeÜbernehmen"))->setObjectName(QStringLiteral("cmdZUZ_3"));
        const QStringList besText {QStringLiteral("Gesamt Zuzahlung"),
            QStringLiteral("prozent. Zuzahlung"),
            QStringLiteral("pausch. Zuzahlung"),
            QStringLiteral("Gesamt Eigenanteil")};
        // txtBES_0 comes with the base class's frame, so the loop starts at 1. Row i + 1 puts
        // txtBES_1 into row 2 and txtBES_2 into row 3, beside the calculated fields that are
        // placed in column 2 of the same rows further down.
        for (int i = 1; i <= 4; ++i) {
            eingabe(bes, f("txtBES", i), besText[i - 1], 14, i + 1, 0);
            betragsfeld(f("txtBES", i));
        }
        findChild<QWidget*>(QStringLiteral("lblBES_0"))->setProperty("caption", QStringLiteral("Gesamt Brutto"));
        if (auto* l = findChild<platform::ui::Label*>(QStringLiteral("lblBES_0")))
            l->setCaption(QStringLiteral("Gesamt Brutto"));
        if (auto* l = findChild<platform::ui::Label*>(QStringLiteral("lblGesamtsummeGrid"))) {
            l->setObjectName(QStringLiteral("lblSummeausGrid"));
            l->setCaption(QStringLiteral("Summen aus Leistungen"));
        }
        // Both calculated fields are locked against typing. They show what GesamtsummeBerechnen
        // finds, and the two "<-" buttons copy them into txtBES_2 and txtBES_1, so a calculated
        // sum does not overwrite an entered total by itself.
        eingabe(bes, QStringLiteral("txtGesamtsummezuzahlunggrid"), QString(), 0, 3, 2)->setLocked(true);
        eingabe(bes, QStringLiteral("txtGesamtsummeZuzahlung"), QString(), 0, 2, 2)->setLocked(true);
        auto* k4 = knopf(bes, QStringLiteral("cmdZUZ_4"), QStringLiteral("<-"), 7, 1);
        auto* k5 = knopf(bes, QStringLiteral("cmdZUZ_5"), QStringLiteral("<-"), 5, 1);
        connect(k4, &CommandButton::Click, this, [this] {
            // In display mode the click has no effect, so viewing a record cannot alter its
            // totals. This button takes the sum of the grid alone; the other one takes the sum
            // that also contains txtBES_3 and txtBES_4.
            if (V::Bearbeitungsmodus != V::Anzeigen)
                setzen(f("txtBES", 2), text(QStringLiteral("txtGesamtsummezuzahlunggrid")));
        });
        connect(k5, &CommandButton::Click, this, [this] {
            if (V::Bearbeitungsmodus != V::Anzeigen)
                setzen(f("txtBES", 1), text(QStringLiteral("txtGesamtsummeZuzahlung")));
        });
        // GesamtsummeBerechnen writes this locked field and GitterEinrichten empties it. Listening
        // for its change lets a new co-payment sum lead to a suggested co-payment mark without a
        // separate call wherever the grid is altered.
        connect(feld(QStringLiteral("txtGesamtsummezuzahlunggrid")), &TextBox::Change, this, [this] {
            zuzahlungskennzeichenVorschlagen(QStringLiteral("txtGesamtsummezuzahlunggrid"));
        });
    }

    // The zero totals are set after the base call and so replace whatever it leaves in txtBES_1 to
    // txtBES_4; txtBES_0 is not touched here. The choice of the approval kind at the end is made
    // only when StartNachrichtNummer is 0.
    void AnlegenWerte(const QString& sLE) override
    {
        setzen(f("txtZUV", 9), QStringLiteral("999999999"));
        auswählen(QStringLiteral("cmbZuzahlungskennzeichen"), QStringLiteral("0"));
        ZeilenFormular::AnlegenWerte(sLE);
        for (int i = 1; i <= 4; ++i)
            setzen(f("txtBES", i), QStringLiteral("0,00"));
        // A new message takes the kind of approval of its billing code.
        if (N::StartNachrichtNummer != 0)
            return;
        static const QHash<QString, int> platz {{QStringLiteral("55"), 1},
            {QStringLiteral("56"), 1},
            {QStringLiteral("57"), 1},
            {QStringLiteral("61"), 2},
            {QStringLiteral("62"), 3},
            {QStringLiteral("65"), 4},
            {QStringLiteral("66"), 5},
            {QStringLiteral("63"), 6},
            {QStringLiteral("67"), 6},
            {QStringLiteral("68"), 7},
            {QStringLiteral("69"), 8}};
        // Turns the billing code into a list position: 62 gives 3, while 63 and 67 both give 6. A
        // code missing from the table gives 0, which the condition below takes as "leave the
        // choice alone". The code is read after the base call, so a value set there counts.
        const int p = platz.value(schlüssel(QStringLiteral("cmbAbrechnungsCode")), 0);
        // A shorter list of kinds keeps its choice.
        if (auto* c = liste(QStringLiteral("cmbArtGenehmigung")); c && p > 0 && p < c->ListCount())
            c->setListIndex(p);
    }

    // Passes over the segments twice: first to count the positions so that the grid has its rows
    // beforehand, then to fill them. SUT, TXT and MWS name no row themselves, so zeile remembers
    // the row of the last ENF. The sequence ENF, SUT, ENF, TXT puts the first two into row 1 and
    // the others into row 2.
    void FormfelderFüllen(Variant& mvSegmente) override
    {
        int positionen = 0;
        durchlaufen(mvSegmente, [&positionen](const Variant& s, int tiefe) {
            positionen += tiefe == 2 && S::Tag(s) == QLatin1String("ENF");
        });
        zeilenVorhalten(m_positionen, positionen);
        int zeile = 0;
        durchlaufen(mvSegmente, [&](const Variant& s, int tiefe) {
            const QString tag = S::Tag(s);
            if (tiefe == 1) {
                ebeneEinsLesen(s);
            } else if (tiefe == 2 && tag == QLatin1String("ENF")) {
                zeile = nächsteZeile(m_positionen);
                // The columns are not in element order: column 2 takes element 4 and column 4
                // takes element 3. FormfelderAuslesen writes with the same table, which keeps both
                // directions in step.
                for (int c = 1; c <= 8; ++c)
                    zelle(m_positionen, zeile, c, S::Text(s, enfElement[c - 1]));
                // This value lives outside the form and is set only while it is empty, so later
                // positions do not replace the code of the first one. Element 4 is the billing
                // code shown in column 2.
                if (section302::ErsterAbrechnungsCode.isEmpty())
                    section302::ErsterAbrechnungsCode = S::Text(s, 4);
            } else if (tiefe == 2 && zeile > 0) {
                // Segments before the first ENF have no row and are passed over by the test on
                // zeile. The offset of 7 turns column 9 into SUT element 2 and column 14 into
                // element 7.
                if (tag == QLatin1String("SUT"))
                    for (int c = 9; c <= 14; ++c)
                        zelle(m_positionen, zeile, c, S::Text(s, c - 7));
                else if (tag == QLatin1String("TXT"))
                    zelle(m_positionen, zeile, 15, S::Text(s, 2));
                else if (tag == QLatin1String("MWS")) {
                    // Column 16 has two meanings: from format version 16 on it holds the tax rate
                    // from element 4, before that the tax mark from element 2. The header in
                    // GitterEinrichten and the control named in Fehlerkarte change at the same
                    // version.
                    zelle(m_positionen, zeile, 16, S::Text(s, Formatversion >= 16 ? 4 : 2));
                    zelle(m_positionen, zeile, 17, S::Text(s, 3));
                }
            }
        });
        m_positionen->setTextMatrix(0, 0, QStringLiteral("Nr"));
        m_positionen->setRow(1);
        // Must follow the second pass, because the sums are taken from the grid cells and not from
        // the segments.
        GesamtsummeBerechnen();
    }

    // Builds the record in the order positions, ZUZ, ZUV, diagnoses, SKZ, BES. A position is a
    // nested group led by its ENF, which is why FormfelderFüllen looks for it at depth 2; ZUZ,
    // ZUV, SKZ and BES go straight into the outer list and are read at depth 1.
    Variant FormfelderAuslesen() override
    {
        Variant liste = S::Gruppe({});
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            QList<std::pair<int, QString>> w;
            // The position number in column 4 goes out as element 3, the count in column 5 as
            // element 6. Elements 8, 10 and 12 to 14 get no value from the grid.
            for (int c = 1; c <= 8; ++c)
                w.append({enfElement[c - 1], zelle(m_positionen, r, c)});
            Variant gruppe = S::Gruppe({S::Segment(QStringLiteral("ENF"), QStringLiteral("6ENF06"), 14, w)});
            bool sut = false;
            QList<std::pair<int, QString>> sw;
            for (int c = 9; c <= 14; ++c) {
                sw.append({c - 7, zelle(m_positionen, r, c)});
                sut = sut || (c <= 12 && !zelle(m_positionen, r, c).isEmpty());
            }
            if (sut)
                S::Anhängen(gruppe, S::Segment(QStringLiteral("SUT"), QStringLiteral("6SUT5"), 7, sw));
            if (!zelle(m_positionen, r, 15).trimmed().isEmpty())
                S::Anhängen(gruppe,
                    S::Segment(QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, zelle(m_positionen, r, 15)}}));
            if (!zelle(m_positionen, r, 16).isEmpty())
                S::Anhängen(gruppe, mwsSegment(zelle(m_positionen, r, 16), zelle(m_positionen, r, 17)));
            S::Anhängen(liste, gruppe);
        }
        for (int r = 1; r < m_zuz.grid->Rows(); ++r) {
            // The identifier in column 1 makes a row a co-payment record; a row without it, such
            // as a blank one, writes no ZUZ.
            if (zelle(m_zuz.grid, r, 1).isEmpty())
                continue;
            QList<std::pair<int, QString>> w;
            for (int c = 1; c <= 6; ++c)
                w.append({c + 1, zelle(m_zuz.grid, r, c)});
            S::Anhängen(liste, S::Segment(QStringLiteral("ZUZ"), QStringLiteral("6ZUZ5"), 7, w));
        }
        // The hidden fields are brought up to date first, because the tests and segments below
        // read them and not the combos. The mark is the first letter of the choice, the other two
        // are the key of the chosen entry.
        setzen(f("txtZUV", 2), ersterBuchstabe(QStringLiteral("cmbZuzahlungskennzeichen")));
        setzen(f("txtZUV", 5), schlüssel(QStringLiteral("cmbVerordnungsbesonderheiten")));
        setzen(f("txtSKZ", 2), schlüssel(QStringLiteral("cmbArtGenehmigung")));
        // The prescription is written with any of its fields, the physician alone included.
        bool zuv = false;
        // A preset still standing in a field counts as filled, for instance the one AnlegenWerte
        // puts into txtZUV_9. This form has no fields with the indexes 6 to 8.
        for (int i : {0, 1, 2, 3, 4, 5, 9})
            zuv = zuv || !text(f("txtZUV", i)).isEmpty();
        // Field index and element number do not run in parallel: txtZUV_9 is element 3, txtZUV_1
        // element 4, and txtZUV_5 jumps to element 10. ebeneEinsLesen holds the same pairs for
        // reading and must be changed together with this list.
        if (zuv)
            S::Anhängen(liste,
                S::Segment(QStringLiteral("ZUV"),
                    QStringLiteral("6ZUV06"),
                    11,
                    {{2, text(f("txtZUV", 0))},
                        {3, text(f("txtZUV", 9))},
                        {4, text(f("txtZUV", 1))},
                        {5, text(f("txtZUV", 2))},
                        {6, text(f("txtZUV", 3))},
                        {7, text(f("txtZUV", 4))},
                        {10, text(f("txtZUV", 5))}}));
        diagnosenAnhängen(liste, m_dia);
        // An approval is written as soon as one of its fields is filled. A dialog started to
        // create a message presets the kind, so there the kind alone writes nothing; a typed mark
        // or date is written all the same (requiring all three would drop them unnoticed).
        const bool kennzeichenOderDatum = !text(f("txtSKZ", 0)).isEmpty() || !text(f("txtSKZ", 1)).isEmpty();
        if (kennzeichenOderDatum
            || (framework::dialog::kalVORITesDialog::StartModus != 2 && !text(f("txtSKZ", 2)).isEmpty()))
            S::Anhängen(liste,
                S::Segment(QStringLiteral("SKZ"),
                    QStringLiteral("6SKZ"),
                    4,
                    {{2, text(f("txtSKZ", 0))}, {3, text(f("txtSKZ", 1))}, {4, text(f("txtSKZ", 2))}}));
        // The totals are written without a condition, even when empty. txtBES_0 becomes element 2
        // and txtBES_4 element 6; element 7 is left without a value.
        QList<std::pair<int, QString>> bes;
        for (int i = 0; i <= 4; ++i)
            bes.append({i + 2, text(f("txtBES", i))});
        S::Anhängen(liste, S::Segment(QStringLiteral("BES"), QStringLiteral("6BES5"), 7, bes));
        return liste;
    }

    void PositionÄndern() override
    {
        ZeilenFormular::PositionÄndern();
        // Read after the base call, so that it names the position just loaded. The tax cells are
        // fetched here because columns 16 and 17 are not part of the column list given to the base
        // class.
        const int zeile = PositionZeile;
        setzen(f("txtMWS", 0), zelle(m_positionen, zeile, 16));
        setzen(QStringLiteral("txtMWSSatz"), zelle(m_positionen, zeile, 16));
        setzen(f("txtMWS", 1), zelle(m_positionen, zeile, 17));
        if (Formatversion < 16)
            auswählen(QStringLiteral("cmbMWST"), zelle(m_positionen, zeile, 16));
        positionsRahmen()->setCaption(QStringLiteral("Einzelfallnachweis ENF Zeile:") + QString::number(zeile));
    }

    // Adds up the grid row by row. Unit amount and co-payment are multiplied by the count and
    // rounded before they are added, so the sum matches the rounded rows: two rows of 1 x 0,333
    // give 0,33 + 0,33 = 0,66, not 0,67. The results go into the calculated fields; the entered
    // totals stay untouched.
    void GesamtsummeBerechnen() override
    {
        double brutto = 0;
        double steuer = 0;
        double zuzahlung = 0;
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            bool ok = false;
            double faktor = zahl(zelle(m_positionen, r, 5), &ok);
            // A count that cannot be read as a number is taken as 1, so the row's amounts still
            // enter the sums once.
            if (!ok)
                faktor = 1;
            bool b = false;
            const double s = zahl(zelle(m_positionen, r, 17), &b);
            // The tax is added as it stands in the row, without the count. Since b is set anew by
            // each zahl call, it has to be tested before the next one.
            if (b)
                steuer += s;
            const double einzel = zahl(zelle(m_positionen, r, 6), &b);
            if (b)
                brutto += platform::automation::toDouble(Modul::AufCentRunden(einzel * faktor));
            const double z = zahl(zelle(m_positionen, r, 8), &b);
            if (b)
                zuzahlung += platform::automation::toDouble(Modul::AufCentRunden(z * faktor));
        }
        setzen(QStringLiteral("txtGesamtsummezuzahlunggrid"), betrag(zuzahlung));
        setzen(QStringLiteral("txtGesamtsummeGrid"), betrag(brutto + steuer));
        // Adds the entered txtBES_3 and txtBES_4 to the grid's co-payments: 4,00 from the grid,
        // 10,00 and 1,50 show 15,50.
        setzen(QStringLiteral("txtGesamtsummeZuzahlung"),
            betrag(zuzahlung + zahl(text(f("txtBES", 3))) + zahl(text(f("txtBES", 4)))));
    }

    /// "&Splitten": the selected position split into single services when its count is above 1.
    void PositionSplitten()
    {
        // Row 0 is the header, so without a selected position the first one is taken.
        if (m_positionen->Row() < 1)
            m_positionen->setRow(1);
        m_positionen->setCol(5);
        bool ok = false;
        // zahl sets ok while the left operand is evaluated, so ok can be tested behind it. A count
        // of 1 or an unreadable one leaves the position whole.
        if (zahl(zelle(m_positionen, m_positionen->Row(), 5), &ok) > 1 && ok)
            LeistungenAufsplitten();
    }

    /// "10% pro Le": every position's co-payment is 10 % of its unit amount.
    void ZuzahlungZehnProzent()
    {
        namespace A = framework::dialog::Antwort;
        namespace Kn = framework::dialog::Knöpfe;
        if (framework::dialog::Meldung(QStringLiteral("Soll jede Zuhalung mit 10 % vom Einzelbetrag berechnet werden?"),
                Kn::JaNein | Kn::Frage)
            != A::Ja)
            return;
        for (int r = 1; r < m_positionen->Rows(); ++r) {
            bool ok = false;
            const double einzel = zahl(zelle(m_positionen, r, 6), &ok);
            // Ten percent of one unit, without the count: 12,30 gives 1,23 in column 8, and
            // GesamtsummeBerechnen then makes 3,69 of it for a count of 3. An earlier co-payment
            // is overwritten, while a row with an unreadable amount keeps its own.
            if (ok)
                zelle(m_positionen, r, 8, betrag(platform::automation::toDouble(Modul::AufCentRunden(einzel * 0.1))));
        }
        GesamtsummeBerechnen();
    }

protected:
    QString Genehmigungsarten() const override { return QStringLiteral("GHIJKLMN"); }
    bool PositionPrüfen() override
    {
        // A position without position number is passed over without a message.
        if (text(f("txtENF", 3)).isEmpty())
            return false;
        // Before version 16 the tax mark is chosen in a combo. It has to be in txtMWS_0 before
        // PositionGenommen copies that field into column 16.
        if (Formatversion < 16)
            setzen(f("txtMWS", 0), schlüssel(QStringLiteral("cmbMWST")));
        return true;
    }
    void PositionGenommen(int zeile, bool) override
    {
        // GridZelleSetzen takes the column before the row, the reverse of zelle. Both cells are
        // stored before the fields are emptied below; emptying them keeps the tax of this position
        // from passing on to the next one entered.
        D::GridZelleSetzen(m_positionen, 16, zeile, text(f("txtMWS", 0)));
        D::GridZelleSetzen(m_positionen, 17, zeile, text(f("txtMWS", 1)));
        for (const QString& n : {f("txtMWS", 0), f("txtMWS", 1), QStringLiteral("txtMWSSatz")})
            setzen(n, QString());
        if (Formatversion < 16)
            auswählen(QStringLiteral("cmbMWST"), QString());
        positionsRahmen()->setCaption(QString());
    }
    void NachInitialisieren() override
    {
        setWindowTitle(QStringLiteral("Daten Sonstige (") + Variante() + QLatin1Char(')'));
        const QString v = Variante();
        // The special lengths and visibilities apply to a six-character variant in format versions
        // 7 to 20. There the identifiers may have 3 characters, otherwise 2, and version 7 hides
        // the kind of approval.
        const bool bereich = v.size() == 6 && Formatversion >= 7 && Formatversion <= 20;
        feld(f("txtENF", 0))->setMaxLength(bereich ? 3 : 2);
        feld(f("txtZUZ", 0))->setMaxLength(bereich ? 3 : 2);
        sichtbar({QStringLiteral("cmbArtGenehmigung"), QStringLiteral("lblArtGenehmigung")},
            !(bereich && Formatversion == 7));
        // Tax rate and tax mark exclude each other: exactly one of the two controls is shown, the
        // rate field from version 16 up to 20 and the combo otherwise.
        const bool satz = bereich && Formatversion > 15;
        sichtbar({QStringLiteral("cmbMWST"), QStringLiteral("lblMWST")}, !satz);
        sichtbar({QStringLiteral("txtMWSSatz"), QStringLiteral("lblMWSSatz")}, satz);
        // 0 stands for "no row loaded", so the combo is not set from a row of the record shown
        // before.
        m_zuz.zeile = 0;
    }
    void GitterEinrichten() override
    {
        ZeilenFormular::GitterEinrichten();
        QStringList titel;
        // The first 14 titles come from the column list; text line, tax mark or rate, and tax
        // amount follow as columns 15, 16 and 17. FormfelderFüllen and FormfelderAuslesen address
        // these three by number.
        for (const Positionsspalte& sp : m_merkmale.spalten)
            titel << sp.titel;
        titel << QStringLiteral("Textzeile")
              << (Formatversion >= 16 ? QStringLiteral("Satz MwSt.") : QStringLiteral("Kennz. MwSt."))
              << QStringLiteral("Betrag MwSt.");
        gitterAnlegen(m_positionen, titel);
        gitterAnlegen(m_zuz.grid,
            {QStringLiteral("IdentNr."),
                QStringLiteral("Brutto"),
                QStringLiteral("Zuzahlungsart"),
                QStringLiteral("ges. Zuzahlung"),
                QStringLiteral("Eigenanteil"),
                QStringLiteral("Versorgungszeitraum")});
        auswählen(QStringLiteral("cmbArtGenehmigung"), QString());
        for (const char* n : {"txtGesamtsummezuzahlunggrid", "txtGesamtsummeZuzahlung"})
            setzen(QString::fromUtf8(n), QString());
    }
    QList<std::pair<QString, QString>> Schlüssellisten() const override
    {
        return {{QStringLiteral("KTS302_ZUZAHLUNGSKENNZEICHENV6"), QStringLiteral("cmbZuzahlungskennzeichen")},
            {QStringLiteral("302_ABRECHNUNGSCODE_GN"), QStringLiteral("cmbAbrechnungsCode")},
            {QStringLiteral("302_TARIFBEREICH"), QStringLiteral("cmbTarifKennzeichen")},
            {QStringLiteral("302_MWS"), QStringLiteral("cmbMWST")},
            {QStringLiteral("KTS302_ZUZAHLUNGSART"), QStringLiteral("cmbZuzahlungsart")},
            {QStringLiteral("302_VERORDNUNGSBESONDERHEIT"), QStringLiteral("cmbVerordnungsbesonderheiten")},
            {QStringLiteral("302_ART_GENEHMIGUNG"), QStringLiteral("cmbArtGenehmigung")}};
    }
    QStringList LeereFelder() const override
    {
        QStringList l = ZeilenFormular::LeereFelder();
        for (int i : {0, 1, 2, 3, 4, 5, 9})
            l << f("txtZUV", i);
        for (int i = 0; i <= 5; ++i)
            l << f("txtZUZ", i);
        for (int i = 0; i <= 4; ++i)
            l << f("txtBES", i);
        for (int i = 0; i <= 2; ++i)
            l << f("txtSKZ", i);
        // The display fields of the dates are listed beside their hidden partners, since emptying
        // just one of them would leave the old date either on screen or in the segment.
        l << f("txtMWS", 0) << f("txtMWS", 1) << QStringLiteral("txtMWSSatz")
          << QStringLiteral("txtVerordnungsDatumAnzeige") << QStringLiteral("txtGenehmigungsDatumAnzeige");
        return l;
    }
    // Leads from a segment and element to the control to be marked. The number is 0 for ENF, whose
    // controls are on the first page, and 1 for ZUZ, ZUV and SKZ on the second. Where the segment
    // has a grid, the grid stands first and element 2 follows.
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int version) const override
    {
        QStringList enf {QStringLiteral("grdENF")};
        // Element e's control: ENF elements 2 to 11 by their column.
        for (int e = 2; e <= 11; ++e) {
            int spalte = 0;
            for (int c = 1; c <= 8; ++c)
                if (enfElement[c - 1] == e)
                    spalte = c;
            // An element without a column gets an empty name, so that the later entries keep their
            // places; this concerns 8 and 10. Element 3 is found in column 4 and asks for
            // elementSteuer(5).
            enf << (spalte ? elementSteuer(spalte + 1) : QString());
        }
        QStringList sut {QStringLiteral("grdENF")};
        for (int i = 0; i <= 5; ++i)
            sut << f("txtSUT", i);
        return {{QStringLiteral("ENF"), {0, enf}},
            {QStringLiteral("SUT"), {0, sut}},
            {QStringLiteral("TXT"), {0, {QStringLiteral("grdENF"), QStringLiteral("txtTXT_0")}}},
            {QStringLiteral("MWS"),
                {0,
                    {QStringLiteral("grdENF"),
                        version >= 16 ? QStringLiteral("txtMWSSatz") : QStringLiteral("cmbMWST"),
                        f("txtMWS", 1)}}},
            {QStringLiteral("ZUZ"),
                {1,
                    {QStringLiteral("grdZUZ"),
                        f("txtZUZ", 0),
                        f("txtZUZ", 1),
                        QStringLiteral("cmbZuzahlungsart"),
                        f("txtZUZ", 3),
                        f("txtZUZ", 4),
                        f("txtZUZ", 5)}}},
            {QStringLiteral("ZUV"),
                {1,
                    {f("txtZUV", 0),
                        f("txtZUV", 9),
                        QStringLiteral("txtVerordnungsDatumAnzeige"),
                        QStringLiteral("cmbZuzahlungskennzeichen"),
                        f("txtZUV", 3),
                        f("txtZUV", 4)}}},
            {QStringLiteral("DIA"), {1, {QStringLiteral("grdDIA"), f("txtDIA", 0), f("txtDIA", 1)}}},
            {QStringLiteral("SKZ"),
                {1,
                    {f("txtSKZ", 0),
                        QStringLiteral("txtGenehmigungsDatumAnzeige"),
                        QStringLiteral("cmbArtGenehmigung")}}},
            {QStringLiteral("BES"),
                {1, {f("txtBES", 0), f("txtBES", 1), f("txtBES", 2), f("txtBES", 3), f("txtBES", 4)}}}};
    }
    void ObjektÖffnen() override
    {
        N::StatusVerändertSetzen();
        rahmenSperren(rahmenNamen(), false);
        setzen(QStringLiteral("txtAbrechnungsDatumAnzeige"), QString());
        for (int i = 0; i <= 7; ++i)
            setzen(f("txtENF", i), QString());
        for (int i = 0; i <= 5; ++i)
            setzen(f("txtZUZ", i), QString());
        auswählen(QStringLiteral("cmbZuzahlungsart"), QString());
    }
    QStringList rahmenNamen() const override
    {
        // Uses the names given in the constructor, not those from the base class. Some buttons are
        // named singly beside the frames; a control renamed there has to be renamed here too, or
        // ObjektÖffnen no longer unlocks it.
        return {QStringLiteral("fraENF"),
            QStringLiteral("cmdPosition_1"),
            QStringLiteral("cmdPosition_2"),
            QStringLiteral("cmdPosition_3"),
            QStringLiteral("cmdPosition_4"),
            QStringLiteral("cmdZUZ_3"),
            QStringLiteral("cmdZUZ_4"),
            QStringLiteral("cmdZUZ_5"),
            QStringLiteral("fraTXT"),
            QStringLiteral("fraMWS"),
            QStringLiteral("fraZUV"),
            QStringLiteral("frmDIA"),
            QStringLiteral("fraSKZ"),
            QStringLiteral("fraBES"),
            QStringLiteral("frmZUZ")};
    }

private:
    // Takes the segments that stand outside a position group. Each ZUZ opens a new grid row, while
    // ZUV and BES fill single fields, so a second one of these would replace the first.
    void ebeneEinsLesen(const Variant& s)
    {
        const QString tag = S::Tag(s);
        if (tag == QLatin1String("ZUZ")) {
            const int r = nächsteZeile(m_zuz.grid);
            for (int c = 1; c <= 6; ++c)
                zelle(m_zuz.grid, r, c, S::Text(s, c + 1));
        } else if (tag == QLatin1String("ZUV")) {
            setzen(f("txtZUV", 0), S::Text(s, 2));
            setzen(f("txtZUV", 9), S::Text(s, 3));
            setzen(f("txtZUV", 1), S::Text(s, 4));
            setzen(QStringLiteral("txtVerordnungsDatumAnzeige"), S::Anzeigedatum(S::Text(s, 4)));
            setzen(f("txtZUV", 2), S::Text(s, 5));
            auswählen(QStringLiteral("cmbZuzahlungskennzeichen"), S::Text(s, 5));
            setzen(f("txtZUV", 3), S::Text(s, 6));
            setzen(f("txtZUV", 4), S::Text(s, 7));
            setzen(f("txtZUV", 5), S::Text(s, 10));
            auswählen(QStringLiteral("cmbVerordnungsbesonderheiten"), S::Text(s, 10));
        } else if (tag == QLatin1String("DIA")) {
            diagnoseLesen(s);
        } else if (tag == QLatin1String("SKZ")) {
            kostenzusageLesen(s);
        } else if (tag == QLatin1String("BES")) {
            for (int i = 0; i <= 4; ++i)
                setzen(f("txtBES", i), S::Text(s, i + 2));
            // Elements 2 and 3, the gross total and the overall co-payment, are also shown in two
            // info fields, which keep the values as read when the totals are edited.
            setzen(QStringLiteral("txtInfo_4"), S::Text(s, 2));
            setzen(QStringLiteral("txtInfo_5"), S::Text(s, 3));
        }
    }
    Eingabegitter m_zuz;
};

} // namespace

// The form class sits in an unnamed namespace, so other source files create the form through this
// function. The object comes from new and is handed over as a plain pointer.
SatzFormular* FormularGN()
{
    return new FrmSLLA06GN();
}

} // namespace otherprov
