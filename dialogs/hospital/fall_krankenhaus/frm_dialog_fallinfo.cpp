// SPDX-License-Identifier: GPL-3.0-or-later
// The frame "Fallinformation": the case's section-301 messages evaluated per insurer group
// ("Fall Info" on the tab "Nachrichten"), built at run time over the tab control.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/fall_info.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/hospital/fall_krankenhaus/uebersicht_zustand.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/drucken.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/ui/check_box.h"
#include "platform/ui/shape.h"

namespace fallkh
{

/// The controls of the frame and the evaluation it shows.
struct frmDialog::FallInfoRahmen
{
    platform::ui::Frame* rahmen = nullptr;
    platform::ui::ComboBox* kostenträger = nullptr;
    platform::ui::TextBox* startDatum = nullptr;
    platform::ui::TextBox* gesamt = nullptr;
    // The index 0 to 3 stands for the same line in these four arrays: admission, discharge,
    // extension, invoice. FallinfoStatusAnzeigen copies its display values by that index, so
    // another line means changing the sizes, the titles and both loops together.
    std::array<platform::ui::Shape*, 4> licht {};
    std::array<platform::ui::CheckBox*, 4> ok {};
    std::array<platform::ui::Label*, 4> vkz {};
    std::array<platform::ui::Label*, 4> status {};
    platform::ui::Grid* rechnungen = nullptr;
    platform::ui::CommandButton* schließen = nullptr;
    FallInfoAuswertung auswertung;
};

namespace
{

// Column 0 has no title and takes the running number. The order is tied to the list zellen in
// FallinfoStatusAnzeigen, which fills the columns by position.
const QStringList kRechnungsTitel {QString(),
    QStringLiteral("RechnungsNr"),
    QStringLiteral("Betrag"),
    QStringLiteral("Zahlung"),
    QStringLiteral("Prüfergebnis")};

} // namespace

// Builds the frame hidden. It has to run before cmdFallInformation_Click, FallinfoStatusAnzeigen
// and Fallinformation, which dereference m_fallInfo without testing it; fallKKVerbinden therefore
// calls it ahead of its own connections.
void frmDialog::fallInfoBauen()
{
    m_fallInfo = std::make_shared<FallInfoRahmen>();
    FallInfoRahmen& f = *m_fallInfo;
    auto* knopf
        = steuerelement<platform::ui::CommandButton>(ui->tabNachrichten, "cmdFallInformation", QRect(590, 337, 70, 24));
    knopf->setCaption(QStringLiteral("Fall Info"));
    connect(knopf, &platform::ui::CommandButton::Click, this, [this] { cmdFallInformation_Click(); });

    // The frame is a sibling of the tab control with the same geometry, not a child of a tab page.
    // That lets raise() put it over the whole control, and the filled background keeps the tabs
    // from showing through.
    f.rahmen = steuerelement<platform::ui::Frame>(
        ui->sstObjekt->parentWidget(), "frmFallInformation", ui->sstObjekt->geometry());
    f.rahmen->setCaption(QStringLiteral("Fallinformation"));
    f.rahmen->setAutoFillBackground(true);
    f.rahmen->setVisible(false);
    QWidget* r = f.rahmen;
    steuerelement<platform::ui::Label>(r, "lblKostenträger", QRect(10, 24, 90, 18))
        ->setCaption(QStringLiteral("Kostenträger"));
    f.kostenträger = steuerelement<platform::ui::ComboBox>(r, "cmbKostenträger", QRect(104, 22, 330, 22));
    f.kostenträger->setStyle(2);
    steuerelement<platform::ui::Label>(r, "lblStartDatum", QRect(450, 24, 80, 18))
        ->setCaption(QStringLiteral("Startdatum"));
    f.startDatum = steuerelement<platform::ui::TextBox>(r, "txtStartDatum", QRect(534, 22, 170, 22));
    f.startDatum->setLocked(true);
    f.schließen = steuerelement<platform::ui::CommandButton>(r, "cmdFallinfoSchliessen", QRect(744, 20, 30, 24));
    f.schließen->setCaption(QStringLiteral("x"));
    f.gesamt = steuerelement<platform::ui::TextBox>(r, "txtFallinformationGesamtstatus", QRect(10, 52, 764, 44));
    f.gesamt->setMultiLine(true);
    f.gesamt->setLocked(true);
    steuerelement<platform::ui::Label>(r, "lblFallinfoNachricht", QRect(10, 102, 230, 18))
        ->setCaption(QStringLiteral("Nachricht"));
    steuerelement<platform::ui::Label>(r, "lblFallinfoLetzteOK", QRect(246, 102, 70, 18))
        ->setCaption(QStringLiteral("letzte OK"));
    steuerelement<platform::ui::Label>(r, "lblFallinfoVKZ", QRect(320, 102, 80, 18))
        ->setCaption(QStringLiteral("letztes VKZ"));
    const char* titel[] = {"Aufnahme", "Entlassung", "Verlängerung", "Rechnung / Rechnung ambulante Operation"};
    for (int i = 0; i < 4; ++i) {
        const int y = 124 + i * 40;
        const QByteArray n = QByteArray::number(i);
        f.licht[size_t(i)]
            = steuerelement<platform::ui::Shape>(r, ("shpFallinformation_" + n).constData(), QRect(10, y + 2, 14, 14));
        f.licht[size_t(i)]->setShape(3);
        f.licht[size_t(i)]->setFillStyle(0);
        auto* t = steuerelement<platform::ui::Label>(r, ("lblFallinfoArt_" + n).constData(), QRect(30, y, 210, 34));
        t->setWordWrap(true);
        t->setCaption(QString::fromUtf8(titel[i]));
        f.ok[size_t(i)]
            = steuerelement<platform::ui::CheckBox>(r, ("chkFallinformation_" + n).constData(), QRect(266, y, 20, 20));
        f.ok[size_t(i)]->setEnabled(false);
        f.vkz[size_t(i)]
            = steuerelement<platform::ui::Label>(r, ("lblFallinfoLetztesVKZ_" + n).constData(), QRect(320, y, 60, 18));
        f.status[size_t(i)] = steuerelement<platform::ui::Label>(
            r, ("lblFallinformationStatus_" + n).constData(), QRect(390, y, 384, 38));
        f.status[size_t(i)]->setWordWrap(true);
    }
    f.rechnungen = steuerelement<platform::ui::Grid>(r, "grdFallinformation", QRect(10, 288, 764, 100));
    // The signal can also fire while code clears and fills the list. cmdFallInformation_Click
    // holds bFormLoad at false during that time and then displays once itself; with the flag at
    // true the user's choice is shown directly.
    connect(f.kostenträger, &QComboBox::currentIndexChanged, this, [this] {
        if (bFormLoad)
            FallinfoStatusAnzeigen();
    });
    connect(f.schließen, &platform::ui::CommandButton::Click, this, [this] { m_fallInfo->rahmen->setVisible(false); });
}

void frmDialog::fallInfoSchließen()
{
    if (m_fallInfo)
        m_fallInfo->rahmen->setVisible(false);
}

// The reference is bound to the stored evaluation, so its content changes with the next click on
// cmdFallInformation. A caller that needs the earlier state has to copy it.
const FallInfoAuswertung& frmDialog::Fallinformation() const
{
    return m_fallInfo->auswertung;
}

// Evaluates the rows of the overview, fills the list of groups and displays the preselected one.
// With no hospital text, no overview rows or bKassenSicht set, it returns before it changes
// anything.
void frmDialog::cmdFallInformation_Click()
{
    const ÜbersichtsZustand& ü = Übersicht();
    const QString krankenhaus = ui->comKrankenhaus->Text();
    if (krankenhaus.isEmpty() || ü.Zeilen() == 0 || bKassenSicht)
        return;
    FallInfoRahmen& f = *m_fallInfo;
    f.rahmen->setGeometry(ui->sstObjekt->geometry());
    f.rahmen->setVisible(true);
    f.rahmen->raise();
    D::Beschäftigt busy(nullptr);
    bFormLoad = false;
    D::GridInitialisieren(f.rechnungen, kRechnungsTitel, 1);
    // The IK is nine characters long and starts a chosen hospital entry. With no hospital chosen
    // it comes from the case entry, behind the first " -- ": "4711 -- 123456789 Haus" gives
    // 123456789.
    const QString khIK = krankenhaus == QLatin1String("<keine Auswahl>")
        ? ui->comKennung->Text().section(QStringLiteral(" -- "), 1).left(9)
        : krankenhaus.left(9);
    const int k = ui->comKennung->ListIndex();
    const qint32 fall = k >= 0 ? ui->comKennung->ItemData(k) : gFallKH_Nummer;
    const auto kassenfeld = [this, fall](const char* feld, const QString& ik) {
        return feldTextGetrimmt(platform::automation::callMethod(oFallKK,
            QStringLiteral("FeldLesen"),
            {Variant(QString::fromUtf8(feld)),
                Variant(QStringLiteral("WHERE FallNr = ") + D::SQLZahl(fall) + QStringLiteral(" AND IKKK = ")
                    + D::SQLText(ik))}));
    };
    // The callbacks capture locals of this method by reference, among them kassenfeld, khIK and
    // gesetz, so quellen must not be kept beyond this method.
    FallInfoQuellen quellen;
    quellen.gruppe = [&](const QString& ik) { return kassenfeld("IKKrankenkassenGruppe", ik); };
    quellen.aufnahmeGrund = [&](const QString& ik) { return kassenfeld("AufnahmeGrund", ik); };
    quellen.gruppenName = [](const QString& gruppe) {
        QString art = QStringLiteral("KKG");
        try {
            return N::PartnerName(gruppe, art);
        } catch (const platform::automation::AutomationError& fehler) {
            if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
                framework::dialog::UnerwartetenFehlerMelden(
                    fehler, QStringLiteral("Name der Krankenkassengruppe lesen"));
            return QString();
        }
    };
    // Stays 0 when the structure table yields no array, when index 0 lies outside its bounds or
    // when the element there is blank. The blank test spares toLong an empty text. The number ends
    // up in the WHERE condition of produktionsStart.
    qint32 gesetz = 0;
    if (const Variant v
        = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(QStringLiteral("§301 Abs 1 SGB V")));
        v.isArray() && v.asArray().lowerBound() <= 0 && v.asArray().upperBound() >= 0)
        gesetz = feldTextGetrimmt(v.asArray().at(0)).isEmpty() ? 0 : platform::automation::toLong(v.asArray().at(0));
    // Tells whether production is active for a group and from when. The missing entry at the head
    // of the field list takes position 0, so AktivAb is read at 1 and IsAktiv at 2. A result that
    // is no array or ends before 2 gives nullopt, which stays distinguishable from a record that
    // exists but is not active.
    quellen.produktionsStart = [&](const QString& gruppe) -> std::optional<std::pair<bool, QString>> {
        const auto produktion = D::ServerObjektErzeugen(QStringLiteral("Produktionsaufnahme"), Variant(true));
        const Variant z = platform::automation::callMethod(produktion,
            QStringLiteral("FelderLesen"),
            {Variant(SafeArray::of(
                 {Variant::missing(), Variant(QStringLiteral("AktivAb")), Variant(QStringLiteral("IsAktiv"))})),
                Variant(QStringLiteral("WHERE IKKH = ") + D::SQLText(khIK)
                    + QStringLiteral(" AND IKKrankenkassenGruppe = ") + D::SQLText(gruppe)
                    + QStringLiteral(" AND Gesetzesvorlage = ") + D::SQLZahl(gesetz))});
        if (!z.isArray() || z.asArray().upperBound() < 2)
            return std::nullopt;
        // A date value is formatted, for example 45292 as 01.01.2024. Zero would come out as
        // 30.12.1899, so it takes the same path as a value that is no date.
        const Variant ab = z.asArray().at(1);
        const QString start = ab.isDate() && ab.asDate() != 0
            ? platform::automation::fromOADate(ab.asDate()).date().toString(QStringLiteral("dd.MM.yyyy"))
            : feldTextGetrimmt(ab);
        const Variant aktiv = z.asArray().at(2);
        return std::pair {!aktiv.isNull() && !aktiv.isEmpty() && platform::automation::toBoolean(aktiv), start};
    };
    std::vector<FallInfoZeile> zeilen;
    // Rows count from 1 up to and including Zeilen(). The braces fill FallInfoZeile by position,
    // so the order of these column numbers has to follow the order of its fields.
    for (int r = 1; r <= ü.Zeilen(); ++r)
        zeilen.push_back({ü.Element(r, 1),
            ü.Element(r, 4),
            ü.Element(r, 5),
            ü.Element(r, 6),
            ü.Element(r, 7),
            ü.Element(r, 11),
            ü.Element(r, 12),
            ü.Element(r, 14)});
    f.kostenträger->Clear();
    try {
        f.auswertung = FallInfoAuswerten(zeilen, quellen);
    } catch (const platform::automation::AutomationError& fehler) {
        f.auswertung = {};
        f.gesamt->setText(QStringLiteral("Fallinformation - Fehler: ") + fehler.description());
    }
    for (const QString& g : f.auswertung.gruppen)
        f.kostenträger->AddItem(g);
    // The last group is preselected, with three groups index 2. Without groups nothing is
    // selected, and the display call below still runs so that the values of the previous
    // evaluation are replaced by those of an empty group.
    if (f.kostenträger->ListCount() > 0)
        f.kostenträger->setListIndex(f.kostenträger->ListCount() - 1);
    FallinfoStatusAnzeigen();
    bFormLoad = true;
}

void frmDialog::FallinfoStatusAnzeigen()
{
    FallInfoRahmen& f = *m_fallInfo;
    const int i = f.kostenträger->ListIndex();
    const QString gruppe = i >= 0 ? f.kostenträger->List(i) : QString();
    // The lookup uses find because the subscript operator would insert an entry for an unknown
    // group. With no selection the key is empty, and a key that is not found is displayed as a
    // default FallInfoGruppe.
    const auto g = f.auswertung.daten.find(gruppe);
    const FallInfoAnzeige a = FallInfoAnzeigen(g == f.auswertung.daten.end() ? FallInfoGruppe {} : g->second,
        QDate::fromString(ui->txtAufnahmeDatum->Text(), QStringLiteral("yyyyMMdd")));
    f.startDatum->setText(a.startDatum);
    f.gesamt->setText(a.gesamt);
    for (size_t r = 0; r < 4; ++r) {
        f.ok[r]->setValue(a.ok[r] ? 1 : 0);
        f.vkz[r]->setCaption(a.vkz[r]);
        f.status[r]->setCaption(a.status[r]);
        f.licht[r]->setFillColor(platform::ui::OleColor(a.farbe[r]));
    }
    D::GridInitialisieren(f.rechnungen, kRechnungsTitel, 1);
    int zeile = 0;
    // The invoices belong to the evaluation as a whole, so they do not depend on the chosen group.
    // The first one uses the data row GridInitialisieren has set up; from the second on the grid
    // grows, so zeile = 2 sets three rows, header included.
    for (const auto& [nummer, rechnung] : f.auswertung.rechnungen) {
        if (++zeile > 1) {
            f.rechnungen->setRows(zeile + 1);
            f.rechnungen->setTextMatrix(zeile, 0, QString::number(zeile));
        }
        const QStringList zellen {
            QString::number(zeile), rechnung.nummer, rechnung.betrag, rechnung.zahlung, rechnung.prüfergebnis};
        for (int c = 0; c < zellen.size(); ++c)
            D::GridZelleSetzen(f.rechnungen, c, zeile, zellen[c]);
    }
}

void frmDialog::FallinfoKopfDrucken()
{
    // Draws 10 below the current position and moves it on by another 50: from 1000 the line lies
    // at 1010 and printing continues at 1060. The position is shared print state, so the order of
    // the calls decides the layout.
    const auto linie = [] {
        const double y = P::ZeilenPosition + 10;
        platform::print::currentPrinter().Line(P::RandLinks, y, P::RandRechts, y);
        P::ZeilenPosition = y + 50;
    };
    druckZeile({druckZelle(QStringLiteral("Fallinformationen drucken"), false, 12, 1, 100)});
    druckZeile(
        {druckZelle(QStringLiteral("Druckdatum : ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
            false,
            8,
            1,
            100)});
    linie();
    druckZeile({druckZelle(QStringLiteral(" "), false, 10, 5, 100)});
    const QString land = ui->txtLänderkennzeichen->Text();
    const auto datum = [](const QString& jjjjmmtt) {
        return jjjjmmtt.isEmpty() ? QString() : D::DatumAnzeigeFormatieren(jjjjmmtt, QStringLiteral("JJJJMMTT"));
    };
    // The case number is the part of comKennung before the first "; ", so "4711; Haus" prints
    // 4711; a text without that separator is printed whole.
    const std::pair<const char*, QString> felder[] = {{"Name", ui->txtName->Text()},
        {"Vorname", ui->txtVorname->Text()},
        {"Strasse", ui->txtStrasse->Text()},
        {"PLZ, Ort", ui->txtPostleitzahl->Text() + QLatin1Char(' ') + ui->txtWohnort->Text()},
        {"Titel", ui->txtTitel->Text()},
        {"Länderkennzeichen",
            land + QStringLiteral("; ") + P::KatalogText(QStringLiteral("KTS_ALLE_Länderkennzeichen"), land)},
        {"Aufnahmedatum", datum(ui->txtAufnahmeDatum->Text())},
        {"Entlassdatum", datum(ui->txtEntlaßDatum->Text())},
        {"Fallnummer", ui->comKennung->Text().section(QStringLiteral("; "), 0, 0)}};
    for (const auto& [name, wert] : felder)
        druckZeile({druckZelle(QString::fromUtf8(name), false, 10, 5, 25),
            druckZelle(QStringLiteral(": ") + wert, true, 10, 25, 100)});
    linie();
}

} // namespace fallkh
