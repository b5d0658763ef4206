// SPDX-License-Identifier: GPL-3.0-or-later
// Page 0 "Verarbeitung": the transfer files of the period with their counts and processing
// state, the distribution over senders and receivers, and the actions on listed files.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;

namespace
{

// The captions follow the order in which VerarbeitungPrüfen fills a row: running number, "number;
// kind", then elements 2 to 8 and 13 to 16 of the record. Other methods rely on the positions:
// column 1 yields number and kind of the file, column 8 its status. A new column has to be added
// here and in that filling loop. VerarbeitungZurücksetzen uses the first nine, up to "Status".
const QStringList Titel {QStringLiteral("Nr"),
    QStringLiteral("Nummer TS"),
    QStringLiteral("Name"),
    QStringLiteral("AnzahlGes"),
    QStringLiteral("AnzahlOk"),
    QStringLiteral("AnzahlFehler"),
    QStringLiteral("RefNr"),
    QStringLiteral("TransferNr"),
    QStringLiteral("Status"),
    QStringLiteral("EigentümerIK"),
    QStringLiteral("AbsenderIK"),
    QStringLiteral("EmpfängerIK"),
    QStringLiteral("PhysikalischerEmpfängerIK")};

// Upper limit for the files that are evaluated and put into the grid. With 15000 files found, the
// frame caption and the distribution cover 15000, while the grid and the bars work with the first
// 12000.
constexpr qsizetype Höchstens = 12000;

// Handles pending events so that labels and bars are repainted during a long read. Waiting clicks
// are handled as well, so a caller has to reckon with slots of this dialog running inside this
// call.
void schleife()
{
    QCoreApplication::processEvents();
}

// Picks the server class from the kind of the row, matching VerarbeitungPrüfen, which reads own
// files from DateiInhausPartner and the others from DateiKomPartner. Numbers are counted per
// table, so the wrong class would address a different file with the same number.
QString dateiKlasse(bool eigen, bool krankenkasse)
{
    // The own kind's files are the in-house partner's records.
    (void)krankenkasse;
    return eigen ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner");
}

} // namespace

// Creates the controls of the page and wires them to the methods below. The other methods use
// these pointers without a null check, so this has to run before them. The four bar rows are 30
// pixels apart: y = 20 + 30 * i gives 20, 50, 80 and 110, and the "->" buttons at 18, 78 and 108
// sit beside rows 0, 2 and 3.
void frmDialog::seiteVerarbeitungAufbauen(QWidget* seite)
{
    // The index means the same in these titles, in the bar and label arrays, in the value arrays
    // of VerarbeitungPrüfen and, for the files, in the switch of AuswertungsBalkenKlick.
    // Reordering one of them requires reordering the rest.
    const char* dateiTitel[] = {"Dateien gesamt", "Dateien positiv", "Dateien fehlerhaft", "leere Dateien"};
    const char* nachrichtTitel[]
        = {"Nachrichten gesamt", "Nachrichten positiv", "Nachrichten fehlerhaft", "Nachrichten verdichtet"};
    auto* frmVerarbeitung = neu<Frame>(seite, QStringLiteral("frmVerarbeitung"), 6, 4, 1154, 150);
    for (int i = 0; i < 4; ++i) {
        const int y = 20 + 30 * i;
        beschriftung(frmVerarbeitung, QString::fromUtf8(dateiTitel[i]), 10, y, 120);
        prgAuswertung[size_t(i)]
            = neu<ProgressBar>(frmVerarbeitung, QStringLiteral("prgAuswertung_%1").arg(i), 130, y + 2, 200, 14);
        // The dialog sees the events of the file bars before the bars do. The message bars created
        // below get no such filter.
        prgAuswertung[size_t(i)]->installEventFilter(this);
        lblAuswertung[size_t(i)]
            = neu<Label>(frmVerarbeitung, QStringLiteral("lblAuswertung_%1").arg(i), 336, y, 60, 18);
        lblAuswertung[size_t(i)]->setCaption(QStringLiteral("Anzahl"));
        beschriftung(frmVerarbeitung, QString::fromUtf8(nachrichtTitel[i]), 440, y, 140);
        prgNachrichten[size_t(i)]
            = neu<ProgressBar>(frmVerarbeitung, QStringLiteral("prgNachrichten_%1").arg(i), 580, y + 2, 200, 14);
        lblNachrichten[size_t(i)]
            = neu<Label>(frmVerarbeitung, QStringLiteral("lblNachrichten_%1").arg(i), 786, y, 60, 18);
        lblNachrichten[size_t(i)]->setCaption(QStringLiteral("Anzahl"));
    }
    cmdAlleDateien = neu<CommandButton>(frmVerarbeitung, QStringLiteral("cmdAlleDateien"), 400, 18, 30, 20);
    cmdAlleDateien->setCaption(QStringLiteral("->"));
    // Hiding has to follow the call, because VerarbeitungPrüfen shows this button again at its
    // end. In the reverse order it would stay visible beside the full list.
    connect(cmdAlleDateien, &CommandButton::Click, this, [this] {
        VerarbeitungPrüfen();
        cmdAlleDateien->hide();
    });
    cmdFehlerDateienAnzeigen
        = neu<CommandButton>(frmVerarbeitung, QStringLiteral("cmdFehlerDateienAnzeigen"), 400, 78, 30, 20);
    cmdFehlerDateienAnzeigen->setCaption(QStringLiteral("->"));
    connect(cmdFehlerDateienAnzeigen, &CommandButton::Click, this, [this] { FehlerhafteAnzeigen(); });
    cmdLerreAnzeigen = neu<CommandButton>(frmVerarbeitung, QStringLiteral("cmdLerreAnzeigen"), 400, 108, 30, 20);
    cmdLerreAnzeigen->setCaption(QStringLiteral("->"));
    connect(cmdLerreAnzeigen, &CommandButton::Click, this, [this] { LeereAnzeigen(); });
    chkSenden = neu<CheckBox>(frmVerarbeitung, QStringLiteral("chkSenden"), 940, 20, 100, 20);
    chkSenden->setCaption(QStringLiteral("Senden"));
    chkSenden->setValue(1);
    chkEmpfangen = neu<CheckBox>(frmVerarbeitung, QStringLiteral("chkEmpfangen"), 940, 44, 100, 20);
    chkEmpfangen->setCaption(QStringLiteral("Empfangen"));
    chkEmpfangen->setValue(1);
    cmdAkutalisieren = neu<CommandButton>(frmVerarbeitung, QStringLiteral("cmdAkutalisieren"), 1040, 18, 104, 28);
    cmdAkutalisieren->setCaption(QStringLiteral("&Aktualisieren"));
    connect(cmdAkutalisieren, &CommandButton::Click, this, [this] {
        // Caches and flags belong together: an emptied cache with its flag still set would make
        // DateienLesen report no files. With both reset, the call below reads from the server
        // again, using the dates and check boxes as they stand now.
        gDateiCacheKH.clear();
        gDateiCacheKK.clear();
        m_cacheKHGefüllt = m_cacheKKGefüllt = false;
        VerarbeitungPrüfen();
        mbSeiteGeladen[0] = true;
        // The grid holds the full list again, so the distribution button returns and the actions
        // offered for faulty or empty files disappear.
        cmdDateienZählen->show();
        cmdDateiLöschen->hide();
        cmdDateiSatusAufOK->hide();
        chbDateiStatusAlle->hide();
    });
    cmdDateienZählen = neu<CommandButton>(frmVerarbeitung, QStringLiteral("cmdDateienZählen"), 940, 76, 204, 26);
    cmdDateienZählen->setCaption(QStringLiteral("&Verteilung Dateien"));
    connect(cmdDateienZählen, &CommandButton::Click, this, [this] {
        // The distribution frame covers the same rectangle as the grid, so the two are shown in
        // turn. mvDateien holds the list before it was cut to Höchstens, so files that did not fit
        // into the grid are counted too.
        grdDateien->hide();
        VerteilungAnzeigen(mvDateien);
        frmVerteilung->show();
        frmVerteilung->raise();
    });
    cmdDateienMitSende = neu<CommandButton>(frmVerarbeitung, QStringLiteral("cmdDateienMitSende"), 940, 108, 204, 26);
    cmdDateienMitSende->setCaption(QStringLiteral("-> Dateien mit Sendeauftrag"));
    connect(cmdDateienMitSende, &CommandButton::Click, this, [this] { DateienMitSendeauftrag(); });

    grdDateien = neu<Grid>(seite, QStringLiteral("grdDateien"), 6, 160, 1154, 300);
    connect(grdDateien, &Grid::Click, this, [this] { gridZeileZeigen(); });
    connect(grdDateien, &Grid::DblClick, this, [this] { DateiDoppelklick(); });
    frmVerteilung = neu<Frame>(seite, QStringLiteral("frmVerteilung"), 6, 160, 1154, 300);
    frmVerteilung->setCaption(QStringLiteral("Verteilung"));
    frmVerteilung->setAutoFillBackground(true);
    txtVerteilung = neu<TextBox>(frmVerteilung, QStringLiteral("txtVerteilung"), 8, 20, 1100, 272);
    txtVerteilung->setMultiLine(true);
    txtVerteilung->setLocked(true);
    auto* schließen = neu<CommandButton>(frmVerteilung, QStringLiteral("cmdVerteilungSchliessen"), 1116, 20, 30, 24);
    schließen->setCaption(QStringLiteral("X"));
    connect(schließen, &CommandButton::Click, this, [this] {
        grdDateien->show();
        frmVerteilung->hide();
    });
    frmVerteilung->hide();
    frmVerarbeitungprüfen = neu<Frame>(seite, QStringLiteral("frmVerarbeitungprüfen"), 340, 220, 480, 110);
    frmVerarbeitungprüfen->setCaption(QStringLiteral("Verarbeitung von Dateien prüfen"));
    frmVerarbeitungprüfen->setAutoFillBackground(true);
    lblVerarbeitungsStatusPrüfen
        = neu<Label>(frmVerarbeitungprüfen, QStringLiteral("lblVerarbeitungsStatusPrüfen"), 10, 20, 460, 80);
    lblVerarbeitungsStatusPrüfen->setWordWrap(true);
    frmVerarbeitungprüfen->hide();

    const char* lichter[] = {"Einlesen", "Prüfen", "Versenden"};
    // The first three lights are 16 pixels wide and captioned, the fourth is 24 and has no
    // caption. There are three captions for four lights, so the check on i also keeps the index
    // inside the array.
    for (int i = 0; i < 4; ++i) {
        shpVerarbeitung[size_t(i)] = neu<Shape>(
            seite, QStringLiteral("shpVerarbeitung_%1").arg(i), 10 + 90 * i, 470, i == 3 ? 24 : 16, i == 3 ? 24 : 16);
        shpVerarbeitung[size_t(i)]->setShape(3);
        shpVerarbeitung[size_t(i)]->setFillStyle(0);
        shpVerarbeitung[size_t(i)]->setFillColor(SystemColor::ButtonFace);
        if (i < 3)
            beschriftung(seite, QString::fromUtf8(lichter[i]), 30 + 90 * i, 469, 66);
    }
    beschriftung(seite, QStringLiteral("(bei Verarbeitung über Schnittstelle)"), 10, 500, 260);
    cmdDateiLöschen = neu<CommandButton>(seite, QStringLiteral("cmdDateiLöschen"), 640, 468, 130, 28);
    cmdDateiLöschen->setCaption(QStringLiteral("&Datei löschen"));
    connect(cmdDateiLöschen, &CommandButton::Click, this, [this] { DateiLöschen(); });
    cmdDateiSatusAufOK = neu<CommandButton>(seite, QStringLiteral("cmdDateiSatusAufOK"), 780, 468, 300, 28);
    cmdDateiSatusAufOK->setCaption(QStringLiteral("Datei-Status auf 'bearbeitet' setzen"));
    connect(cmdDateiSatusAufOK, &CommandButton::Click, this, [this] { DateiStatusAufBearbeitet(); });
    chbDateiStatusAlle = neu<CheckBox>(seite, QStringLiteral("chbDateiStatusAlle"), 1090, 472, 60, 20);
    chbDateiStatusAlle->setCaption(QStringLiteral("alle"));
}

// Empties m_auswertung together with the display, including its lists of positive, faulty and
// empty files. Whoever wants to show one of those lists needs a copy of it before this runs. The
// bars get the range 0 to 1, so that the value 0 is drawn as an empty bar over a range that is not
// itself empty.
void frmDialog::VerarbeitungZurücksetzen()
{
    m_auswertung = {};
    D::GridInitialisieren(grdDateien, Titel.mid(0, 9), 1);
    for (auto* p : prgAuswertung) {
        p->setMin(0);
        p->setMax(1);
        p->setValue(0);
    }
    for (auto* p : prgNachrichten) {
        p->setMin(0);
        p->setMax(1);
        p->setValue(0);
    }
    for (auto* l : lblAuswertung)
        l->setCaption(QStringLiteral("0"));
    for (auto* l : lblNachrichten)
        l->setCaption(QStringLiteral("0"));
}

// Returns the records of one table for the chosen period. With prüfung it goes to the server,
// ignores both direction check boxes, returns a short field list and leaves the caches alone.
// Otherwise the first call fills the cache of its side and later calls answer from it. Missing
// dates or no selected Mandant give an empty list, which a caller can't tell from "no files
// found".
QList<Variant> frmDialog::DateienLesen(const ObjectRef& tabelle,
    const QString& feldBeginn,
    const QString& feldEnde,
    const QString& seite,
    const QString& gruppe,
    bool prüfung,
    bool einschränken)
{
    const auto von = tagDatum(0);
    const auto bis = tagDatum(1);
    if (!von || !bis || cmbMandanten->ListIndex() < 0)
        return {};
    const QString mandant = mandantIK();
    BackoFunktionen::DateiAuswahl auswahl;
    auswahl.gesendet = prüfung || chkSenden->Value() == 1;
    auswahl.empfangen = prüfung || chkEmpfangen->Value() == 1;
    auswahl.von = *von;
    auswahl.bis = *bis;
    auswahl.mandantIK = mandant;
    auswahl.test = chkTestNachrichten->Value() == 1;
    auswahl.gruppeIK = gruppe;
    auswahl.prüfung = prüfung;
    auswahl.seite = seite;
    auswahl.verfahren = Verfahrenseintrag();
    auswahl.krankenkasse = mbKrankenkasse;
    auswahl.einschränken = einschränken;
    const QString bedingung = BackoFunktionen::DateiBedingungBilden(auswahl);
    const bool kh = seite.toUpper() == QLatin1String("DATEIKH");
    txtWHERE[kh ? 1 : 0]->setText(bedingung);
    const bool inhaus = tabelle->typeName().toUpper() == QLatin1String("DATEIINHAUSPARTNER");
    // Each side has its own cache and flag. A filled cache answers without comparing the current
    // condition, so a change of dates, directions or test setting takes effect once the flag has
    // been reset, as the refresh button does.
    auto& cache = kh ? gDateiCacheKH : gDateiCacheKK;
    bool& gefüllt = kh ? m_cacheKHGefüllt : m_cacheKKGefüllt;
    if (prüfung || !gefüllt) {
        if (prüfung) {
            // The positions here differ from the full list below: StatusVerarbeitung is element 5,
            // not 8. Rows from this branch must not be passed to code that expects the full list,
            // such as the grid filling or the cache key.
            std::vector<Variant> f {Variant(QStringLiteral("DateiReferenzNr")),
                Variant(QStringLiteral("Richtung")),
                Variant(QStringLiteral("EigentümerIK")),
                Variant(QStringLiteral("EmpfängerIK")),
                Variant(QStringLiteral("StatusVerarbeitung"))};
            if (inhaus)
                f.emplace_back(QStringLiteral("Vorsystem"));
            return zeilenVon(platform::automation::callMethod(tabelle,
                QStringLiteral("RecordSetLesen"),
                {Variant(SafeArray::of(std::move(f), 1)), Variant(bedingung)}));
        }
        // This order fixes the element numbers used elsewhere: 1 Nummer, 8 StatusVerarbeitung, 11
        // Richtung, 13 EigentümerIK, 15 EmpfängerIK. Vorsystem is appended as element 18 for the
        // in-house table, so it shifts nothing. A field inserted in the middle would shift both
        // the cache key and the grid columns without any error.
        std::vector<Variant> f;
        for (const QString& n : {QStringLiteral("Nummer"),
                 QStringLiteral("Name"),
                 QStringLiteral("AnzahlNachrichten"),
                 QStringLiteral("AnzahlNachrichtenOk"),
                 QStringLiteral("AnzahlNachrichtenFehler"),
                 QStringLiteral("DateiReferenzNr"),
                 QStringLiteral("Transfernummer"),
                 QStringLiteral("StatusVerarbeitung"),
                 feldBeginn,
                 feldEnde,
                 QStringLiteral("Richtung"),
                 QStringLiteral("Verzeichnis"),
                 QStringLiteral("EigentümerIK"),
                 QStringLiteral("AbsenderIK"),
                 QStringLiteral("EmpfängerIK"),
                 QStringLiteral("PhysikalischerEmpfängerIK"),
                 QStringLiteral("PrüfungEnde")})
            f.emplace_back(n);
        if (inhaus)
            f.emplace_back(QStringLiteral("Vorsystem"));
        const QList<Variant> zeilen = zeilenVon(platform::automation::callMethod(
            tabelle, QStringLiteral("RecordSetLesen"), {Variant(SafeArray::of(std::move(f), 1)), Variant(bedingung)}));
        // The progress bar is borrowed for this read and its former maximum is put back
        // afterwards, as at least 1. Size plus one keeps the range from being empty when no row
        // was found.
        const int vorher = prgFortschritt->Max();
        prgFortschritt->setMin(0);
        prgFortschritt->setMax(int(zeilen.size()) + 1);
        cache.clear();
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const Variant& z = zeilen[i];
            // The key is EigentümerIK-EmpfängerIK-Richtung. A file owned by A, addressed to B and
            // with direction E lands under "A-B-E", together with the other files of that pair and
            // direction. The lookup below builds its keys the same way, so the two must be changed
            // together.
            cache[text(element(z, 13)) + QLatin1Char('-') + text(element(z, 15)) + QLatin1Char('-')
                + text(element(z, 11))]
                << z;
            // The read yields now and then, so that the label and bar are drawn while it works.
            if (i % 200 == 0) {
                // With 450 rows this runs for i = 0, 200 and 400, and the label shows 1(450),
                // 201(450) and 401(450).
                prgFortschritt->setValue(int(i));
                lblVerarbeitungsStatusPrüfen->setCaption(QStringLiteral("Dateien werden ermittelt  ")
                    + QString::number(i + 1) + QLatin1Char('(') + QString::number(zeilen.size()) + QLatin1Char(')'));
                schleife();
            }
        }
        // Set after the loop, so a read that ends in an exception leaves the flag false and the
        // next call starts over with an emptied cache.
        gefüllt = true;
        prgFortschritt->setMax(std::max(1, vorher));
        lblVerarbeitungsStatusPrüfen->setCaption(QStringLiteral("Dateien werden ermittelt"));
        return zeilen;
    }
    QList<Variant> zeilen;
    // With Mandant and group given, four keys cover both roles and both directions: the group as
    // owner and the Mandant as receiver, then the reverse, each with E and S. A missing key
    // contributes nothing, as value() returns an empty list for it. A group without a Mandant
    // matches neither branch and gives an empty result.
    if (!mandant.isEmpty() && !gruppe.isEmpty()) {
        for (const QString& k : {gruppe + QLatin1Char('-') + mandant + QStringLiteral("-E"),
                 gruppe + QLatin1Char('-') + mandant + QStringLiteral("-S"),
                 mandant + QLatin1Char('-') + gruppe + QStringLiteral("-E"),
                 mandant + QLatin1Char('-') + gruppe + QStringLiteral("-S")})
            zeilen << cache.value(k);
    } else if (gruppe.isEmpty()) {
        // Sorting the keys makes the order of the rows independent of how the container stores
        // them. Within a key the rows keep the order of the read. The call that filled the cache
        // returned them unsorted, in read order, so the same files can be numbered differently in
        // the grid afterwards.
        QStringList schlüssel = cache.keys();
        std::sort(schlüssel.begin(), schlüssel.end(), BackoFunktionen::TextOrdnung());
        for (const QString& k : schlüssel)
            zeilen << cache.value(k);
    }
    return zeilen;
}

// The central step of the page, to which the bars, the "->" buttons and the refresh button lead.
// Without a list it loads both tables for the chosen period through DateienLesen. With a list,
// even an empty one, it reads just those numbers and ignores dates, check boxes and caches.
// Afterwards grid, bars and m_auswertung describe the files now listed, so the next click on a bar
// selects from these and not from the whole period.
void frmDialog::VerarbeitungPrüfen(const std::optional<QList<std::pair<QString, qint32>>>& liste)
{
    const QDateTime start = QDateTime::currentDateTime();
    const auto bis = tagDatum(1);
    // Tells DateienVonHeuteAusblenden whether files of today can be in the list at all. The end
    // has to lie after today's midnight; an end of exactly 00:00 today or a missing date gives
    // false.
    mbZeitraumBisHeute = bis && *bis > QDateTime(QDate::currentDate(), QTime(0, 0));
    VerarbeitungZurücksetzen();
    // Green is the starting value and turns red below once a file is unprocessed or empty. It
    // stays green when no files are found, and also when the dialog is not ready and the method
    // returns here.
    shpStatusVerarbeitung->setFillColor(Grün);
    if (!mbBereit)
        return;
    mvDateien.clear();
    frmVerarbeitungprüfen->show();
    frmVerarbeitungprüfen->raise();
    lblVerarbeitungsStatusPrüfen->setCaption(QString());
    QList<BackoFunktionen::Dateizeile> zeilen;
    const ObjectRef inhaus = D::ServerObjektErzeugen(QStringLiteral("DateiInhausPartner"));
    const ObjectRef partner = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    // At an insurer the in-house table holds its own files and the partner table the partners', so
    // that a double click opens the file listed.
    const ObjectRef& eigen = inhaus;
    const ObjectRef& fremd = partner;
    if (!liste) {
        QString meldung = QStringLiteral("Dateien werden ermittelt");
        lblVerarbeitungsStatusPrüfen->setCaption(meldung);
        // The two tables name their time fields differently, Einspielung in-house and Übertragung
        // for the partner, so the names are passed in. In both results they take positions 9 and
        // 10, and the rows can share one list from here on.
        const QList<Variant> eigene = DateienLesen(
            eigen, QStringLiteral("EinspielungBeginn"), QStringLiteral("EinspielungEnde"), msDateiartEigen, gruppeIK());
        for (const Variant& z : eigene)
            zeilen << BackoFunktionen::Dateizeile {msDateiartEigen, z};
        meldung += CRLF + QString::number(eigene.size())
            + QStringLiteral(" DateienKrankenhaus wurden im Zeitraum gefunden");
        lblVerarbeitungsStatusPrüfen->setCaption(meldung);
        schleife();
        const QList<Variant> fremde = DateienLesen(fremd,
            QStringLiteral("ÜbertragungBeginn"),
            QStringLiteral("ÜbertragungEnde"),
            msDateiartPartner,
            gruppeIK());
        for (const Variant& z : fremde)
            zeilen << BackoFunktionen::Dateizeile {msDateiartPartner, z};
        meldung += CRLF + QString::number(fremde.size())
            + QStringLiteral(" DateienKrankenkasse wurden im Zeitraum gefunden");
        lblVerarbeitungsStatusPrüfen->setCaption(meldung);
        schleife();
    } else {
        // Numbers are unique within a table only, so the pairs are split by kind before reading.
        // The list ("own", 12), ("own", 15), ("partner", 12) becomes 12 and 15 for the one table
        // and 12 for the other.
        QStringList nrEigen, nrFremd;
        for (const auto& [art, nr] : *liste)
            (art == msDateiartEigen ? nrEigen : nrFremd) << D::SQLZahl(nr);
        // Reads the records of one table by number, for example with "WHERE Nummer IN (12, 15)".
        // Without numbers it has to return early, because "IN ()" is not valid SQL. A number named
        // twice still yields one row.
        const auto lesen = [&](const ObjectRef& t, bool istEigen, const QStringList& nummern) {
            if (nummern.isEmpty())
                return;
            const bool ih = t == inhaus;
            // The first 16 fields must keep the order of the long list in DateienLesen, since
            // evaluation and grid address the elements by position whichever way the rows were
            // read. PrüfungEnde and Vorsystem are not requested here, so elements 17 and 18 do not
            // exist in these rows.
            const Variant felder = feldliste({"Nummer",
                "Name",
                "AnzahlNachrichten",
                "AnzahlNachrichtenOk",
                "AnzahlNachrichtenFehler",
                "DateiReferenzNr",
                "Transfernummer",
                "StatusVerarbeitung",
                ih ? "EinspielungBeginn" : "ÜbertragungBeginn",
                ih ? "EinspielungEnde" : "ÜbertragungEnde",
                "Richtung",
                "Verzeichnis",
                "EigentümerIK",
                "AbsenderIK",
                "EmpfängerIK",
                "PhysikalischerEmpfängerIK"});
            for (const Variant& z : zeilenVon(platform::automation::callMethod(t,
                     QStringLiteral("RecordSetLesen"),
                     {felder,
                         Variant(QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", "))
                             + QLatin1Char(')'))})))
                zeilen << BackoFunktionen::Dateizeile {istEigen ? msDateiartEigen : msDateiartPartner, z};
        };
        lesen(eigen, true, nrEigen);
        lesen(fremd, false, nrFremd);
    }
    // Stored before the cut to Höchstens below, so that the distribution button works with the
    // complete list. The caption and the distribution text that follow also use the uncut list.
    mvDateien = zeilen;
    D::GridInitialisieren(grdDateien, Titel, 1);
    frmDateien->setCaption(zeilen.size() == 1
            ? QStringLiteral("Es wurde eine Datei gefunden")
            : QStringLiteral("Es wurden ") + QString::number(zeilen.size()) + QStringLiteral(" Dateien gefunden"));
    VerteilungAnzeigen(zeilen);
    if (!zeilen.isEmpty()) {
        if (zeilen.size() > Höchstens)
            zeilen = zeilen.mid(0, Höchstens);
        // One row more than files, for the header in row 0. Data starts at row 1, which is where
        // the loops over the grid in the other methods end.
        grdDateien->setRows(int(zeilen.size()) + 1);
        prgFortschritt->setMin(0);
        prgFortschritt->setMax(int(zeilen.size()) + 1);
        lblVerarbeitungsStatusPrüfen->setCaption(
            lblVerarbeitungsStatusPrüfen->Caption() + CRLF + QStringLiteral("Dateien werden in Übersicht eingetragen"));
        schleife();
        grdDateien->hide();
        // Sorts the files into the lists of positive, faulty and empty ones, which the bars and
        // the "->" buttons later hand back to this method. It runs over the list after the cut, so
        // its counts fit the rows in the grid.
        m_auswertung = BackoFunktionen::DateienAuswerten(zeilen,
            msDateiartEigen,
            BackoFunktionen::BindungsFrageVon(D::ServerObjektErzeugen(QStringLiteral("Nachricht"))));
        const auto& a = m_auswertung;
        if (a.nichtVerarbeitet > 0 || a.leerEigen + a.leerPartner > 0)
            shpStatusVerarbeitung->setFillColor(Rot);
        QList<QStringList> zellen;
        zellen.reserve(zeilen.size());
        for (qsizetype r = 0; r < zeilen.size(); ++r) {
            const auto& z = zeilen[r];
            QStringList reihe {QString::number(r + 1), z.text(1) + QStringLiteral("; ") + z.art};
            // Elements 9 to 12, the two times, direction and directory, have no column and are
            // left out. Column 8 therefore holds element 8, the status, and column 9 already holds
            // element 13, EigentümerIK.
            for (int e : {2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16})
                reihe << z.text(e);
            zellen << reihe;
        }
        D::GridZeilenSetzen(grdDateien, 1, zellen);
        grdDateien->show();
        prgFortschritt->setValue(prgFortschritt->Max());
        const qint32 werte[] = {
            qint32(zeilen.size()), a.positivEigen + a.positivPartner, a.nichtVerarbeitet, a.leerEigen + a.leerPartner};
        for (int i = 0; i < 4; ++i) {
            // The maximum is set before the value, because the reset left the range at 0 to 1 and
            // a larger value would not fit into it yet.
            prgAuswertung[size_t(i)]->setMax(std::max<qint32>(1, qint32(zeilen.size())));
            prgAuswertung[size_t(i)]->setValue(werte[i]);
            lblAuswertung[size_t(i)]->setCaption(QString::number(werte[i]));
        }
        const qint32 gesamt = a.gesamtEigen + a.gesamtPartner;
        const qint32 ok = a.okEigen + a.okPartner;
        const qint32 fehler = a.fehlerEigen + a.fehlerPartner;
        // The condensed messages: those neither without nor with errors, never below 0.
        const qint32 verdichtet = std::max(0, gesamt - ok - fehler);
        const qint32 n[] = {gesamt, ok, fehler, verdichtet};
        // The common maximum has to hold the largest of the four values. Total 100, ok 80, faulty
        // 5 gives 15 condensed and a sum of 100, raised to 101 by the check on the total. Total
        // 10, ok 8, faulty 5 gives 0 condensed and a maximum of 13, since 11 is smaller. With
        // nothing but zeros it is 1.
        qint32 höchst = ok + fehler + verdichtet;
        if (höchst == 0)
            höchst = 1;
        if (gesamt + 1 > höchst)
            höchst = gesamt + 1;
        for (int i = 0; i < 4; ++i) {
            prgNachrichten[size_t(i)]->setMax(höchst);
            prgNachrichten[size_t(i)]->setValue(n[i]);
            lblNachrichten[size_t(i)]->setCaption(QString::number(n[i]));
        }
        StatusBar->Panels(1)->setText(QStringLiteral("Prüfzeit für Dateiverarbeitung ")
            + QString::number(start.secsTo(QDateTime::currentDateTime())) + QStringLiteral(" Sekunden"));
    }
    cmdAlleDateien->show();
    frmVerarbeitungprüfen->hide();
    // Selects the first file so that the lights match the marked row. In an empty grid column 1
    // holds no number, and gridZeileZeigen returns without asking the server.
    grdDateien->setRow(1);
    gridZeileZeigen();
}

// Loads the names of both group tables on first use and keeps them, so later changes to a name
// don't show up while the map is filled. If an IK occurs in both tables, the entry from
// KrankenkassenGruppe wins because it is inserted last. For an unknown IK the callback returns an
// empty string, leaving its handling to VerteilungErstellen.
void frmDialog::VerteilungAnzeigen(const QList<BackoFunktionen::Dateizeile>& zeilen)
{
    if (mIKNamen.isEmpty())
        for (const char* klasse : {"KrankenhausGruppe", "KrankenkassenGruppe"})
            for (const Variant& z :
                datensätze(QString::fromUtf8(klasse), feldliste({"IK", "Name"}), QStringLiteral("WHERE Nummer > 0")))
                mIKNamen.insert(text(element(z, 1)), text(element(z, 1)) + QLatin1Char(' ') + text(element(z, 2)));
    txtVerteilung->setText(QStringLiteral("Auswertung aller Dateien vom ") + txtTag[0]->Text()
        + QStringLiteral("  bis ") + txtTag[1]->Text() + CRLF + QString(53, QLatin1Char('#')) + CRLF + CRLF
        + BackoFunktionen::VerteilungErstellen(
            zeilen, [this](const QString& ik) { return mIKNamen.value(ik); }, cmbMandanten->Text()));
}

// Takes the part after "; " in column 1, so "4711; DateiKH" gives "DateiKH". The text is the one
// VerarbeitungPrüfen puts together, and its separator must stay the same in both places.
bool frmDialog::zeileEigeneArt(int zeile) const
{
    return grdDateien->TextMatrix(zeile, 1).section(QStringLiteral("; "), 1).trimmed() == msDateiartEigen;
}

// Takes the part before "; " in column 1, so "4711; DateiKH" gives 4711. An empty or unreadable
// cell gives 0, which the callers treat as "no file in this row".
qint32 frmDialog::zeileNummer(int zeile) const
{
    return grdDateien->TextMatrix(zeile, 1).section(QStringLiteral("; "), 0, 0).toInt();
}

// Sets the four lights below the grid for the marked row. It runs on each click in the grid and
// once after every completed load. On a row without a number the lights keep their last state.
void frmDialog::gridZeileZeigen()
{
    const int zeile = grdDateien->Row();
    const int spalte = grdDateien->Col();
    const qint32 nr = zeileNummer(zeile);
    if (nr == 0)
        return;
    // The file's dispatch-unit type: the procedure's in-house type for a row of the own kind,
    // its partner type otherwise; the lights show its processing state as in every message list.
    const bool eigen = grdDateien->TextMatrix(zeile, 1).contains(msDateiartEigen);
    const qint32 typ = eigen ? Verfahrenseintrag().typIntern : Verfahrenseintrag().typExtern;
    try {
        // A currency value is a 64-bit integer scaled by 10000, so file 4711 is passed as
        // 47110000. The number is widened before the multiplication; in 32 bits the product would
        // overflow from 214749 on.
        const Variant eintrag(SafeArray::of({element(T::VersandEinheitsTypHolen(Variant(typ)), 1),
            Variant(typ),
            Variant::currencyRaw(qint64(nr) * 10000)}));
        framework::messagelist::kalVORITesDialogNachrichten::VerarbeitungsAmpel(
            Variant(SafeArray::of({Variant::null(), eintrag})),
            1,
            shpVerarbeitung[0],
            shpVerarbeitung[1],
            shpVerarbeitung[2],
            shpVerarbeitung[3]);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verarbeitungsstand lesen"));
    }
    // Reached after a reported server error too, so the marked column is restored in either case.
    grdDateien->setCol(spalte);
}

// Takes a file out of the list without touching its record on the server. The last remaining data
// row is blanked instead of removed, so the grid keeps a row 1. Its column 1 is then empty,
// zeileNummer gives 0, and the other methods can recognise the row as unused.
void frmDialog::DateiZeileEntfernen(int zeile)
{
    if (zeile == 1 && grdDateien->Rows() == 2) {
        for (int c = 1; c < grdDateien->Cols(); ++c)
            grdDateien->setTextMatrix(1, c, QString());
        return;
    }
    grdDateien->RemoveItem(zeile);
}

// The index is that of the file bar: total, positive, faulty, empty. The total goes back to all
// files of the period, from the caches if they are filled, and hides the "->" button that the load
// has just shown.
void frmDialog::AuswertungsBalkenKlick(int index)
{
    switch (index) {
    case 0:
        VerarbeitungPrüfen();
        cmdAlleDateien->hide();
        break;
    case 1:
        // Passing the list creates a temporary optional with its own copy, so the list survives
        // when the load resets m_auswertung. There is no check for an empty list here: it leads to
        // an empty grid, not to the full period.
        VerarbeitungPrüfen(m_auswertung.positiv);
        break;
    case 2:
        ListeMitLöschenAnzeigen(m_auswertung.fehlerhaft);
        break;
    case 3:
        ListeMitLöschenAnzeigen(m_auswertung.leer);
        break;
    default:
        break;
    }
}

// Lists the faulty files and offers the status change to users who hold both rights. Unlike a
// click on the faulty bar, which goes through ListeMitLöschenAnzeigen, it does not offer the
// delete button. Without faulty files the current list stays as it is.
void frmDialog::FehlerhafteAnzeigen()
{
    if (m_auswertung.fehlerhaft.isEmpty())
        return;
    VerarbeitungPrüfen(m_auswertung.fehlerhaft);
    cmdDateienZählen->hide();
    const bool beide = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern")))
        && wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungProtokollÄndern")));
    cmdDateiSatusAufOK->setVisible(beide);
    chbDateiStatusAlle->setVisible(beide);
    // The order matters: hiding today's files merely shortens the grid, while the next step
    // deletes records on the server and looks at the rows still listed. Files the user has hidden
    // are thereby kept out of the deletion.
    DateienVonHeuteAusblenden();
    UnkritischeDateienEntfernen();
}

void frmDialog::LeereAnzeigen()
{
    ListeMitLöschenAnzeigen(m_auswertung.leer);
}

// Shows a part of the last evaluation together with the actions allowed on it. Deleting needs the
// right BerechtigungProtokollÄndern; setting the status needs BerechtigungNachrichtÄndern as well.
// An empty list leaves page and buttons unchanged.
void frmDialog::ListeMitLöschenAnzeigen(const QList<std::pair<QString, qint32>>& liste)
{
    if (liste.isEmpty())
        return;
    // The refresh below may rebuild the counts; the list shown is the one clicked.
    const QList<std::pair<QString, qint32>> dateien = liste;
    VerarbeitungPrüfen(dateien);
    cmdDateienZählen->hide();
    const bool protokoll = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungProtokollÄndern")));
    const bool beide = protokoll && wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern")));
    cmdDateiLöschen->setVisible(protokoll);
    cmdDateiSatusAufOK->setVisible(beide);
    chbDateiStatusAlle->setVisible(beide);
    DateienVonHeuteAusblenden();
    UnkritischeDateienEntfernen();
}

// Offers to take files provided today out of the grid, since they may still be in processing. The
// records themselves stay untouched, and a new load lists them again. Each row costs one server
// read for the count and, after a yes, another one for the removal.
void frmDialog::DateienVonHeuteAusblenden()
{
    if (!mbZeitraumBisHeute)
        return;
    const QDateTime heute(QDate::currentDate(), QTime(0, 0));
    const auto vonHeute = [&](int zeile) {
        const QString art = grdDateien->TextMatrix(zeile, 1).section(QStringLiteral("; "), 1).trimmed();
        if (art != msDateiartEigen && art != msDateiartPartner)
            return false;
        const auto d = framework::dialog::DatumLesen(platform::automation::callMethod(
            D::ServerObjektErzeugen(dateiKlasse(art == msDateiartEigen, mbKrankenkasse)),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Bereitstellung")),
                Variant(QStringLiteral("Where Nummer = ") + D::SQLZahl(zeileNummer(zeile)))}));
        // The time has to be later than today's midnight; a file of exactly 00:00 is not counted.
        // Without a readable date the file stays in the list.
        return d && *d > heute;
    };
    int anzahl = 0;
    for (int z = grdDateien->Rows() - 1; z >= 1; --z)
        if (vonHeute(z))
            ++anzahl;
    if (anzahl == 0)
        return;
    const QString frage = (anzahl > 1 ? QStringLiteral("Sollen ") + QString::number(anzahl)
                                      + QStringLiteral(" fehlerhafte Dateien von heute ausgeblendet werden?")
                                      : QStringLiteral("Soll die fehlerhafte Datei von heute ausgeblendet werden?"))
        + CRLF + CRLF + QStringLiteral("Fehlerhafte Dateien von heute können sich noch in der Verarbeitung befinden!")
        + CRLF + QStringLiteral("Ausblenden wird daher empfohlen!");
    if (Meldung(frage, Knöpfe::JaNein) != Antwort::Ja)
        return;
    // Runs from the bottom up because removing a row moves the rows below it. Removing row 5 turns
    // row 6 into row 5; counting upwards, that row would be skipped.
    for (int z = grdDateien->Rows() - 1; z >= 1; --z)
        if (vonHeute(z))
            DateiZeileEntfernen(z);
}

// Offers to delete received partner files that a later file has made obsolete, along with their
// messages. First the matching rows are counted for the question, then each one is tested again
// right before its deletion, against the state the server has at that moment. The procedure "PKV
// 301" is left out entirely.
void frmDialog::UnkritischeDateienEntfernen()
{
    if (AktuellesVerfahren() == QLatin1String("PKV 301"))
        return;
    const ObjectRef partner = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    const auto unkritisch = [&](int zeile) {
        if (zeileEigeneArt(zeile) || zeileNummer(zeile) == 0)
            return false;
        const qint32 nr = zeileNummer(zeile);
        const QString bedingung = QStringLiteral("Where Nummer = ") + D::SQLZahl(nr);
        if (text(platform::automation::callMethod(
                partner, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("Richtung")), Variant(bedingung)}))
            != QLatin1String("E"))
            return false;
        const Variant f = platform::automation::callMethod(partner,
            QStringLiteral("FelderLesen"),
            {feldliste({"Name", "EigentümerIK", "AbsenderIK", "EmpfängerIK", "PhysikalischerEmpfängerIK"}),
                Variant(bedingung)});
        // Five fields were requested and are read as elements 1 to 5, so a shorter or missing
        // result means there is no usable record and the file is kept.
        if (!f.isArray() || f.asArray().upperBound() < 5)
            return false;
        // Looks for a file with a higher number, direction E and status 'G' that has the same name
        // and the same four IKs. File 120 counts as uncritical if such a file 135 exists, but not
        // because of a file 90. Names ending in 000 are excluded, so a file with such a name stays
        // in the list whatever followed it.
        const QString später = QStringLiteral("WHERE Richtung = 'E' and Nummer > ") + D::SQLZahl(nr)
            + QStringLiteral(" and StatusVerarbeitung = 'G' AND Name NOT LIKE '%000' AND Name = ")
            + D::SQLText(text(element(f, 1))) + QStringLiteral(" AND EigentümerIK = ") + D::SQLText(text(element(f, 2)))
            + QStringLiteral(" AND AbsenderIK = ") + D::SQLText(text(element(f, 3)))
            + QStringLiteral(" AND EmpfängerIK = ") + D::SQLText(text(element(f, 4)))
            + QStringLiteral(" AND PhysikalischerEmpfängerIK = ") + D::SQLText(text(element(f, 5)));
        return !text(platform::automation::callMethod(
                         partner, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("Nummer")), Variant(später)}))
                    .isEmpty();
    };
    int anzahl = 0;
    for (int z = grdDateien->Rows() - 1; z >= 1; --z) {
        if (grdDateien->TextMatrix(z, 1).isEmpty())
            break;
        if (unkritisch(z))
            ++anzahl;
    }
    if (anzahl == 0)
        return;
    if (Meldung(QStringLiteral("Sollen ") + QString::number(anzahl)
                + QStringLiteral(" unkritische Dateien gelöscht werden?"),
            Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    const D::Beschäftigt beschäftigt;
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // From the bottom up again, as DateiZeileEntfernen shifts the rows below the one removed.
    for (int z = grdDateien->Rows() - 1; z >= 1; --z) {
        if (grdDateien->TextMatrix(z, 1).isEmpty() || !unkritisch(z))
            continue;
        const qint32 nr = zeileNummer(z);
        platform::automation::Args args;
        // Arguments marked true are filled by the call. They are read back by position in the
        // order they are added here, counted from 0, so Bindungen is named[1]. Another argument
        // put before it would change that index.
        args.name(QStringLiteral("Nummer"), Variant(nr));
        args.name(QStringLiteral("Bindungen"), Variant(), true);
        args.name(QStringLiteral("StatusVerarbeitung"), Variant(), true);
        platform::automation::invoke(
            partner, QStringLiteral("DateiKommunikationsPartnerLesen"), platform::automation::InvokeKind::Method, args);
        const Variant bindungen = args.named[1].value;
        // The messages are deleted before the file, using the numbers just read from it. Entries
        // without a positive number are skipped, and a message is deleted only if a record with
        // its number is still found.
        if (bindungen.isArray())
            for (qint32 i = bindungen.asArray().lowerBound(); i <= bindungen.asArray().upperBound(); ++i) {
                const qint32 n = zahlVon(bindungen.asArray().at(i));
                if (n > 0
                    && !text(platform::automation::callMethod(nachricht,
                                 QStringLiteral("FeldLesen"),
                                 {Variant(QStringLiteral("Nummer")),
                                     Variant(QStringLiteral("Where Nummer = ") + D::SQLZahl(n))}))
                            .isEmpty())
                    platform::automation::callMethod(nachricht, QStringLiteral("Delete"), {Variant(n)});
            }
        platform::automation::callMethod(partner, QStringLiteral("Delete"), {Variant(nr)});
        DateiZeileEntfernen(z);
    }
}

// Deletes in two stages. The first time, file and messages merely get the status 'L'. If the file
// already has it, the user may choose physical deletion; after a no it is marked with 'L' once
// more. In each case the row leaves the grid.
void frmDialog::DateiLöschen()
{
    const int zeile = grdDateien->Row();
    const QString erste = grdDateien->TextMatrix(zeile, 1);
    if (Meldung(QStringLiteral("Soll die Datei > ") + erste + QStringLiteral("< gelöscht werden?"), Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    if (erste.isEmpty())
        return;
    const D::Beschäftigt beschäftigt;
    const qint32 nr = zeileNummer(zeile);
    // A row of the own kind is an in-house file on both sides, as the overview read it.
    const bool inhaus = zeileEigeneArt(zeile);
    const ObjectRef t = D::ServerObjektErzeugen(dateiKlasse(inhaus, mbKrankenkasse));
    platform::automation::Args args;
    args.name(QStringLiteral("Nummer"), Variant(nr));
    args.name(QStringLiteral("Bindungen"), Variant(), true);
    args.name(QStringLiteral("StatusVerarbeitung"), Variant(), true);
    // Reads bindings and status before anything is changed: the bindings lead to the messages and
    // could not be read once the file is gone. The results come back as named[1] and named[2], in
    // the order added above.
    platform::automation::invoke(t,
        inhaus ? QStringLiteral("DateiInhausPartnerLesen") : QStringLiteral("DateiKommunikationsPartnerLesen"),
        platform::automation::InvokeKind::Method,
        args);
    const Variant bindungen = args.named[1].value;
    bool physikalisch = false;
    // Asked only for files already marked 'L'. The second button is the default, so pressing Enter
    // by accident keeps the record.
    if (text(args.named[2].value) == QLatin1String("L"))
        physikalisch = Meldung(QStringLiteral("Wollen Sie die Datei wirklich physikalisch löschen?"),
                           Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard)
            == Antwort::Ja;
    if (physikalisch)
        platform::automation::callMethod(t, QStringLiteral("Delete"), {Variant(nr)});
    else {
        platform::automation::callMethod(
            t, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nr))});
        platform::automation::Args schreiben;
        schreiben.name(QStringLiteral("StatusVerarbeitung"), Variant(QStringLiteral("L")));
        platform::automation::invoke(t,
            inhaus ? QStringLiteral("DateiInhausPartnerSchreiben")
                   : QStringLiteral("DateiKommunikationsPartnerSchreiben"),
            platform::automation::InvokeKind::Method,
            schreiben);
    }
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    if (bindungen.isArray())
        for (qint32 i = bindungen.asArray().lowerBound(); i <= bindungen.asArray().upperBound(); ++i) {
            const qint32 n = zahlVon(bindungen.asArray().at(i));
            if (n <= 0)
                continue;
            platform::automation::callMethod(
                nachricht, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer=") + D::SQLZahl(n))});
            const QString status = text(platform::automation::getProperty(
                nachricht, QStringLiteral("Feld"), {Variant(QStringLiteral("NachrichtStatus"))}));
            // A message is removed physically only if the file is too and the message already has
            // the status 'L'. Any other message is just marked, even if its file has been deleted
            // for good.
            if (status == QLatin1String("L") && physikalisch) {
                platform::automation::Args löschen;
                löschen.name(QStringLiteral("Nummer"), Variant(n));
                platform::automation::invoke(
                    nachricht, QStringLiteral("Delete"), platform::automation::InvokeKind::Method, löschen);
            } else
                D::NachrichtStatusSetzen(n, QStringLiteral("L"));
            platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"));
        }
    Meldung(QStringLiteral("Die Datei > ") + erste + QStringLiteral("< wurde gelöscht!"), Knöpfe::NurOK);
    DateiZeileEntfernen(zeile);
}

// Sets the status 'B' for the marked row or, with "alle" ticked, for the rows left in the grid.
// That excludes today's files if they were hidden before. Rows set to 'B' leave the list.
void frmDialog::DateiStatusAufBearbeitet()
{
    const auto setzen = [this](int zeile) {
        const bool eigen = zeileEigeneArt(zeile);
        const qint32 nr = zeileNummer(zeile);
        if (nr == 0)
            return;
        // Column 8 shows the status from the last load. It has to be read before the row is
        // removed, because the log entry below names the old status and by then the row index may
        // belong to another file.
        const QString alt = grdDateien->TextMatrix(zeile, 8);
        const bool inhaus = eigen;
        const ObjectRef t = D::ServerObjektErzeugen(dateiKlasse(inhaus, mbKrankenkasse));
        // The calls depend on this order: the record is opened by number, put into edit mode,
        // given the new status, saved with Update and closed. Without Update the new status would
        // not be stored.
        platform::automation::callMethod(
            t, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nr))});
        platform::automation::callMethod(t, QStringLiteral("Edit"));
        platform::automation::Args schreiben;
        schreiben.name(QStringLiteral("StatusVerarbeitung"), Variant(QStringLiteral("B")));
        platform::automation::invoke(t,
            inhaus ? QStringLiteral("DateiInhausPartnerSchreiben")
                   : QStringLiteral("DateiKommunikationsPartnerSchreiben"),
            platform::automation::InvokeKind::Method,
            schreiben);
        platform::automation::callMethod(t, QStringLiteral("Update"));
        platform::automation::callMethod(t, QStringLiteral("CloseRecordSet"));
        DateiZeileEntfernen(zeile);
        protokollieren(eigen ? 7 : 8,
            nr,
            QStringLiteral("Status '") + alt + QStringLiteral("' auf bearbeitet geändert von Benutzer:"));
    };
    if (chbDateiStatusAlle->Value() != 1) {
        const int zeile = grdDateien->Row();
        if (Meldung(QStringLiteral("Soll der Status bei der Datei > ") + grdDateien->TextMatrix(zeile, 1)
                    + QStringLiteral(" < auf \"bearbeitet\" gesetzt werden?"),
                Knöpfe::JaNein)
            == Antwort::Ja) {
            const D::Beschäftigt beschäftigt;
            setzen(zeile);
        }
        return;
    }
    if (Meldung(QStringLiteral("Soll der Status bei allen Dateien auf \"bearbeitet\" gesetzt werden?"), Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    const D::Beschäftigt beschäftigt;
    // Each successful change removes its row, so the loop runs from the bottom up. A blanked row
    // has no number and is skipped in the lambda.
    for (int z = grdDateien->Rows() - 1; z >= 1; --z)
        setzen(z);
}

// Collects the files named in the two send job tables and shows them as a list, independent of
// period and check boxes. In-house jobs count with status 'P', partner jobs whatever their status.
// Without jobs the grid is empty. A file with several jobs appears once, because its number is
// merely repeated in the IN list.
void frmDialog::DateienMitSendeauftrag()
{
    // A send job's object is a file of its own table: the in-house send jobs name in-house files,
    // which are rows of the own kind on both sides (at an insurer's too, where listing them under
    // "DateiKH" would read the partner file of the same number).
    QList<std::pair<QString, qint32>> liste;
    for (const Variant& z : datensätze(
             QStringLiteral("DateiAnIP"), feldliste({"Objekt"}), QStringLiteral("WHERE StatusVerarbeitung = 'P'")))
        liste << std::pair {
            mbKrankenkasse ? QStringLiteral("DateiKK") : QStringLiteral("DateiKH"), zahlVon(element(z, 1))};
    for (const Variant& z :
        datensätze(QStringLiteral("DateiAnKP"), feldliste({"Objekt"}), QStringLiteral("WHERE Nummer > 0")))
        liste << std::pair {
            mbKrankenkasse ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK"), zahlVon(element(z, 1))};
    VerarbeitungPrüfen(liste);
}

// Opens the dialog for the file in the marked row, passing its number as in " -P:4711". A blank
// row opens nothing.
void frmDialog::DateiDoppelklick()
{
    // The grid is disabled while the call runs, so a further double click can't open a second
    // dialog. Row and column are noted first and set again at the end.
    grdDateien->setEnabled(false);
    const int zeile = grdDateien->Row();
    const int spalte = grdDateien->Col();
    const QString erste = grdDateien->TextMatrix(zeile, 1);
    if (!erste.isEmpty()) {
        const QString art = erste.section(QStringLiteral("; "), 1).trimmed().toUpper();
        D::DialogAufrufen(art == QLatin1String("DATEIKH") ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK"),
            1,
            QStringLiteral(" -P:") + QString::number(zeileNummer(zeile)));
    }
    grdDateien->setEnabled(true);
    grdDateien->setRow(zeile);
    grdDateien->setCol(spalte);
}

} // namespace dateistatistik
