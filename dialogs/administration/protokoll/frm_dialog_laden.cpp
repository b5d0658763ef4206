// SPDX-License-Identifier: GPL-3.0-or-later
// The log view's loading: the query of the selection, the incremental refresh of today, the
// search on the server or over the loaded entries, and the display of at most 16,000 rows.
#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/protokoll/frm_dialog.h"
#include "dialogs/administration/protokoll/frm_dialog_p.h"
#include "framework/base/debug.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QElapsedTimer>

using protokoll::Eintrag;

namespace
{

// Offered as the first choice to users with the right to all clients. TagesprotokollAnzeigen
// compares with the same text written out there, so the two must stay equal.
const QString AlleMeldungen = QStringLiteral("<Alle Protokollmeldungen>");

using feldwert::felder;

using feldwert::text;

} // namespace

// Clears m_filter together with the fields, because ProtokollFiltern compares the entries with
// m_filter and not with the fields. The grid is not reloaded here.
void frmDialog::SuchfelderLeeren()
{
    ui->txtVorgabe->setText(QString());
    ui->txtEnthaltenerText->setText(QString());
    ui->txtObjektNummer->setText(QString());
    ui->txtBenutzerText->setText(QString());
    m_filter = {};
}

// Reads the search fields into m_filter, builds the condition from it and shows that in
// txtVorgabe. The object and text fields are then written back from m_filter, so they show the
// values the condition was built with.
QString frmDialog::SuchbedingungBilden()
{
    // While the filter is switched off, neither the fields nor m_filter are touched, so the same
    // search can be run again afterwards.
    if (m_filterAus)
        return {};
    ui->txtVorgabe->setText(QString());
    m_filter = {ui->txtObjektNummer->Text(), ui->txtEnthaltenerText->Text(), ui->txtBenutzerText->Text()};
    const QString bedingung = protokoll::SuchbedingungBilden(m_filter);
    ui->txtObjektNummer->setText(m_filter.objekt);
    ui->txtEnthaltenerText->setText(m_filter.text);
    ui->txtVorgabe->setText(bedingung);
    return bedingung;
}

// This is more than a test: it also brings m_filter up to date, which Suchen relies on before it
// calls ProtokollFiltern. It reports false while m_filterAus is set.
bool frmDialog::suchfelderGesetzt()
{
    return !SuchbedingungBilden().isEmpty();
}

// Fills the list of clients: all partners of the user's area for a user with the right to all
// clients, otherwise the groups of the permitted partners. If a query fails, the old list stays.
void frmDialog::MandantenFüllen(const QString& berechtigung)
{
    QString nutzerBereich;
    // A user area that cannot be read counts as a hospital's; without a connection the list of
    // clients stays as it is.
    try {
        nutzerBereich = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("NutzerBereich")));
    } catch (const platform::automation::AutomationError& fehler) {
        if (framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Mandanten füllen")))
            return;
    }
    const bool kasse = nutzerBereich.trimmed().toUpper() == QLatin1String("KK");
    const QString gruppe = kasse ? QStringLiteral("KrankenkassenGruppe") : QStringLiteral("KrankenhausGruppe");
    const QString partner = kasse ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus");
    // The partner's field that names the group it belongs to: a hospital's sending group, an
    // insurer's group.
    const char* gruppenFeld = kasse ? "KrankenkassenGruppe" : "KrankenhausGruppeSendenKH";
    const bool alle = platform::automation::MandantenRechtLesen(berechtigung).alle;
    Variant zeilen;
    try {
        const auto p = D::ServerObjektErzeugen(partner);
        if (alle) {
            zeilen = platform::automation::callMethod(p,
                QStringLiteral("RecordSetLesen"),
                {felder({"IK", "Name"}), Variant(QStringLiteral("WHERE Nummer > 0"))});
        } else {
            // A restricted user's clients are the groups of his permitted partners: the log's
            // entries name the group's IK.
            const Variant gruppen = platform::automation::callMethod(p,
                QStringLiteral("RecordSetLesen"),
                {felder({gruppenFeld}),
                    Variant(QStringLiteral("WHERE Nummer IN ") + protokoll::MandantenListe(berechtigung))});
            // Several partners may belong to one group, whose number then appears more than once.
            // That does not change the result of an IN list.
            QStringList nummern;
            if (gruppen.isArray())
                for (qint32 i = 1; i <= gruppen.asArray().upperBound(); ++i) {
                    const qint32 n = qint32(platform::automation::toLong(gruppen.asArray().at(i).asArray().at(1)));
                    nummern << QString::number(n);
                }
            // An empty IN list is not valid SQL, so the method leaves before the second query and
            // keeps the current list.
            if (nummern.isEmpty())
                return;
            zeilen = platform::automation::callMethod(D::ServerObjektErzeugen(gruppe),
                QStringLiteral("RecordSetLesen"),
                {felder({"IK", "Name"}),
                    Variant(
                        QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'))});
        }
    } catch (const platform::automation::AutomationError& e) {
        if (!framework::dialog::VerbindungsverlustMelden(e, QStringLiteral("Mandanten füllen")))
            ui->StatusBar->Panels(1)->setText(QStringLiteral("Fehler: ") + e.description());
        return;
    }
    // The list is emptied only now, after the queries have succeeded.
    ui->cmbMandanten->Clear();
    if (alle)
        ui->cmbMandanten->AddItem(AlleMeldungen);
    if (zeilen.isArray())
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
            const SafeArray& z = zeilen.asArray().at(i).asArray();
            ui->cmbMandanten->AddItem(text(z.at(1)) + QStringLiteral("; ") + text(z.at(2)));
        }
    if (ui->cmbMandanten->ListCount() > 0) {
        // The flag is off while the first entry is selected, so code that checks it does not take
        // this for a choice by the user. Its former value is put back, as the method may also run
        // before the form is initialised.
        const bool war = m_initialisiert;
        m_initialisiert = false;
        ui->cmbMandanten->setListIndex(0);
        m_initialisiert = war;
    }
}

// Checks both times, first one by one and then as a pair, and writes them back to the fields.
// abfrageSchlüssel reads those fields, so this has to run before a key is compared. Suchen and
// Aktualisieren call it for that effect alone.
std::pair<QDateTime, QDateTime> frmDialog::zeitraumErmitteln()
{
    QString von = ui->txtZeitVon->Text();
    QString bis = ui->txtZeitBis->Text();
    UhrzeitPrüfen(von);
    UhrzeitPrüfen(bis);
    protokoll::ZeitraumPrüfen(von, bis);
    ui->txtZeitVon->setText(von);
    ui->txtZeitBis->setText(bis);
    return protokoll::Zeitraum(m_tag.date(), von, bis);
}

// Joins what determines the base query: day, times, view, client and the object flag. The search
// fields are left out on purpose of the comparison, so a list with an equal key can serve
// different searches.
QString frmDialog::abfrageSchlüssel(bool nurMitObjekt) const
{
    const QString von = ui->txtZeitVon->Text();
    const QString bis = ui->txtZeitBis->Text();
    return m_tag.date().toString(Qt::ISODate) + von + bis + QString::fromUtf8(Ansichten()[size_t(m_ansicht)].art)
        + ui->cmbMandanten->Text() + (nurMitObjekt ? QStringLiteral("True") : QStringLiteral("False"));
}

// Chooses between a search on the server, a full query, a list set aside earlier and the list
// already loaded, the last two with or without newer entries. It then updates the grid and the
// status line.
void frmDialog::ProtokollLaden(bool nurMitObjekt)
{
    if (m_schließend)
        return;
    ui->cmdAktualisieren->setEnabled(false);
    D::BeschäftigtAnzeigen(true);
    ui->StatusBar->Panels(1)->setText(ansichtTitel());
    // Has to run on every way out from here on, or the button stays disabled and the busy display
    // stays on.
    auto ende = [this] {
        ui->cmdAktualisieren->setEnabled(true);
        D::BeschäftigtAnzeigen(false);
    };

    if (!m_ersterLadenErledigt) {
        // Set before the question is asked, so it appears once per form. After Cancel nothing is
        // loaded, and the next load goes ahead without asking.
        m_ersterLadenErledigt = true;
        if (!m_fürTagGestartet) {
            const QString t = ZeitVorViertelstunde(QDateTime::currentDateTime());
            const qint32 antwort
                = Meldung(QStringLiteral("Suchabfrage auf Einträge nach ") + t + QStringLiteral(" Uhr einschränken?"),
                    Knöpfe::JaNeinAbbrechen | Knöpfe::Frage | Knöpfe::ZweiterStandard);
            // The form may have been closed while the question waited.
            if (m_schließend || antwort == Antwort::Abbrechen)
                return ende();
            // The time only goes into the field; zeitraumErmitteln picks it up from there a few
            // steps later.
            if (antwort == Antwort::Ja)
                ui->txtZeitVon->setText(t);
        }
    }
    DatumÜbernehmen();
    const auto [von, bis] = zeitraumErmitteln();
    const QString art = QString::fromUtf8(Ansichten()[size_t(m_ansicht)].art);
    const QString mandant = ui->cmbMandanten->ListIndex() >= 0 ? ui->cmbMandanten->Text() : QString();
    const QString c = protokoll::Mandantenbedingung(ui->cmbMandanten->ListCount(), mandant, nurMitObjekt);
    const QString b = protokoll::Grundbedingung(art, von, bis);
    const QString f = SuchbedingungBilden();

    // The mode records the way taken: "c" is a search on the server, "a" a full query, "d" a list
    // set aside and taken back, "b" an unchanged list. An added "1" means the day is not today, a
    // "2" that fetching newer entries was suppressed. It is shown in maintenance mode only.
    QString modus;
    QString bedingung;
    bool abfragen = false;
    bool anhängen = false;
    bool vonVorn = true;
    if (!f.isEmpty()) {
        modus = QStringLiteral("c");
        bedingung = b + QStringLiteral(" AND ") + f;
        // Keeps the full list before the matches replace it, so that ending the search does not
        // need a full query.
        gesamtlisteSichern();
        abfragen = true;
    } else {
        const QString k = abfrageSchlüssel(nurMitObjekt);
        // An empty list does not count as unchanged, so a query that found nothing or failed is
        // run in full again next time.
        const bool unverändert = k == m_schlüssel && !m_liste.einträge().empty();
        m_schlüssel = k;
        bool nachladen = unverändert;
        if (!unverändert) {
            // The list set aside is used only if it belongs to the same selection. Clearing the
            // moved-from vector matters, because an empty one means that nothing is set aside.
            if (!m_gesichert.empty() && m_gesichertSchlüssel == k) {
                m_liste.übernehmen(std::move(m_gesichert));
                m_gesichert.clear();
                modus = QStringLiteral("d");
                nachladen = true;
            } else {
                m_gesichert.clear();
                modus = QStringLiteral("a");
                m_gesichertSchlüssel = k;
                m_liste.leeren();
                bedingung = b;
                abfragen = true;
            }
        } else {
            modus = QStringLiteral("b");
            vonVorn = false;
        }
        if (nachladen) {
            // Only today's log is refreshed. For other days the loaded list is shown again without
            // a query.
            if (m_tag.date() != QDate::currentDate()) {
                modus += QLatin1Char('1');
                vonVorn = true;
            } else if (!m_keinNachladen) {
                // Asks only for what follows the highest number already loaded, and the result is
                // appended instead of replacing the list.
                bedingung = protokoll::Nachladebedingung(protokoll::HöchsteNummer(m_liste.einträge()), art);
                abfragen = true;
                anhängen = true;
                // After a list was taken back, the grid still shows the search result and must be
                // drawn from the start. In mode "b" it is enough to add the new rows.
                vonVorn = modus == QLatin1String("d");
            } else {
                modus += QLatin1Char('2');
                vonVorn = true;
            }
        }
    }

    QString dauer;
    // Taken before loading, this is the index of the first new entry when entries are appended.
    const qsizetype vorher = qsizetype(m_liste.einträge().size());
    if (abfragen) {
        try {
            QElapsedTimer uhr;
            uhr.start();
            const Variant feldliste
                = felder({"Zeitpunkt", "Typ", "ObjektTyp", "ObjektNr", "Code", "Benutzer", "Meldung", "Nummer"});
            Variant zeilen = platform::automation::callMethod(D::DialogObjekt,
                QStringLiteral("RecordSetLesen"),
                {feldliste, Variant(bedingung + c + QStringLiteral(" ORDER BY Zeitpunkt, Nummer"))});
            const bool leer = !zeilen.isArray() || zeilen.asArray().upperBound() < 1;
            // A search with a backslash that finds nothing is tried once more with each backslash
            // doubled, so C:\Temp becomes C:\\Temp. This serves databases that read the backslash
            // as an escape character. The replacement works on a copy and leaves the condition
            // itself unchanged.
            if (!f.isEmpty() && leer && f.contains(QLatin1Char('\\')))
                zeilen = platform::automation::callMethod(D::DialogObjekt,
                    QStringLiteral("RecordSetLesen"),
                    {feldliste,
                        Variant(QString(bedingung).replace(QStringLiteral("\\"), QStringLiteral("\\\\")) + c
                            + QStringLiteral(" ORDER BY Zeitpunkt, Nummer"))});
            m_liste.Laden(zeilen, anhängen);
            const qint64 ms = uhr.elapsed();
            dauer = QStringLiteral(" Dauer: ") + QTime(0, 0).addMSecs(int(ms)).toString(QStringLiteral("mm:ss"));
        } catch (const platform::automation::AutomationError& e) {
            // After an error the grid keeps at least the header and one row. The form is released
            // before the question about the condition, which is put in maintenance mode only.
            if (ui->grdProtokoll->Rows() < 2)
                ui->grdProtokoll->setRows(2);
            ui->StatusBar->Panels(1)->setText(QStringLiteral("Fehler: ") + e.description());
            ende();
            if (m_wartung
                && Meldung(QStringLiteral("Fehler: ") + e.description() + QStringLiteral("\r\n\r\nWHERE anzeigen?"),
                       Knöpfe::JaNein | Knöpfe::Ausrufezeichen)
                    == Antwort::Ja)
                framework::base::kalVORITesDebug::WertAnzeigen(
                    Variant(bedingung + c), Variant(QStringLiteral("WHERE")));
            return;
        }
    }

    // New rows are simply added only if the grid already shows the end of this list.
    // AbZeitAnzeigen sets m_neuAnzeigen because it may leave another section in the grid, and that
    // forces a full redraw.
    if (vonVorn || m_neuAnzeigen || !anhängen) {
        m_neuAnzeigen = false;
        zeilenAnzeigen(protokoll::AnzeigeBeginn(qsizetype(m_liste.einträge().size())), true);
    } else {
        zeilenAnzeigen(vorher, false);
    }
    anzeigeAbschließen();
    QString status = ansichtTitel() + QStringLiteral(" mit ") + QString::number(m_liste.einträge().size())
        + QStringLiteral(" Einträgen");
    if (m_wartung)
        status += QStringLiteral(" --") + dauer + QLatin1Char(' ') + modus;
    ui->StatusBar->Panels(1)->setText(status);
    ende();
    meldungsartenZählen();
}

// Adds one entry at the bottom and keeps the grid within its limit by dropping the top row.
// Callers can therefore pass any number of entries, and the last ones remain.
void frmDialog::zeileAnhängen(const Eintrag& e)
{
    auto* g = ui->grdProtokoll;
    // The first row of a grid that shows nothing yet is the empty placeholder row.
    const bool platzhalter = g->Rows() == 2 && g->TextMatrix(1, 0).isEmpty() && g->property("leer").toBool();
    // Rows() includes the header. At a limit of 16,000 a full grid has 16,001 rows; removing row 1
    // leaves 16,000, so the new entry goes to row 16,000 and the grid grows back to 16,001. The
    // target row must be worked out after the removal.
    if (!platzhalter && g->Rows() - 1 >= protokoll::kGrößteAnzeige)
        g->RemoveItem(1);
    const int zeile = platzhalter ? 1 : g->Rows();
    if (!platzhalter)
        g->setRows(g->Rows() + 1);
    g->setProperty("leer", false);
    g->setTextMatrix(zeile, 0, e.zeit);
    g->setTextMatrix(zeile, 1, e.typ);
    g->setTextMatrix(zeile, 2, QString::number(e.objektTyp) + QLatin1Char(':') + QString::number(e.objektNr));
    g->setTextMatrix(zeile, 3, QString::number(e.code));
    g->setTextMatrix(zeile, 4, e.benutzer);
    g->setTextMatrix(zeile, 5, e.meldung);
}

void frmDialog::zeilenAnzeigen(qsizetype ab, bool leeren)
{
    auto* g = ui->grdProtokoll;
    if (leeren) {
        g->setRows(2);
        for (int c = 0; c < 6; ++c)
            g->setTextMatrix(1, c, QString());
        // Marks the single empty row as a placeholder, so the first entry fills it instead of
        // going below it.
        g->setProperty("leer", true);
    }
    const auto& e = m_liste.einträge();
    // Redrawing is held back until all rows are in, as a repaint for each row would slow down long
    // lists.
    g->setUpdatesEnabled(false);
    for (qsizetype i = std::max<qsizetype>(ab, 0); i < qsizetype(e.size()); ++i)
        zeileAnhängen(e[size_t(i)]);
    g->setUpdatesEnabled(true);
}

void frmDialog::anzeigeAbschließen()
{
    for (bool& t : m_toggle)
        t = false;
    const auto& e = m_liste.einträge();
    // The times come from the loaded list, not from the grid, so they span the whole list even if
    // only part of it is shown.
    ui->txtZeitTop_0->setText(e.empty() ? QStringLiteral("00:00:00") : e.front().zeit);
    ui->txtZeitTop_1->setText(e.empty() ? QStringLiteral("00:00:00") : e.back().zeit);
    auto* g = ui->grdProtokoll;
    // The fixed header needs a row beneath it, so the grid is brought to two rows first. Then the
    // last row is selected and scrolled into view.
    if (g->Rows() < 2)
        g->setRows(2);
    g->setFixedRows(1);
    g->setRow(g->Rows() - 1);
    g->setCol(1);
    D::GridAnsEndeRollen(g);
}

void frmDialog::gesamtlisteSichern()
{
    // Only the first of several searches in a row saves the list. A later one would otherwise
    // replace the full list with the matches of the search before.
    if (m_gesichert.empty())
        m_gesichert = m_liste.einträge();
    // Keys from abfrageSchlüssel end in "True" or "False", so this one matches none of them, and
    // the next load cannot mistake search results for the full list.
    m_schlüssel = QStringLiteral("Dummy");
    m_liste.leeren();
}

// Searches the loaded entries without asking the server. It expects m_filter to be current, and it
// leaves m_liste as it is, so the next search covers all entries again.
void frmDialog::ProtokollFiltern()
{
    auto* g = ui->grdProtokoll;
    g->setRows(2);
    for (int c = 0; c < 6; ++c)
        g->setTextMatrix(1, c, QString());
    g->setProperty("leer", true);
    qsizetype treffer = 0;
    g->setUpdatesEnabled(false);
    for (const Eintrag& e : m_liste.einträge())
        if (protokoll::EintragPasst(e, m_filter)) {
            ++treffer;
            zeileAnhängen(e);
        }
    g->setUpdatesEnabled(true);
    anzeigeAbschließen();
    // All matches were counted, but zeileAnhängen kept only the last ones in the grid. The message
    // tells the user about the difference.
    if (treffer > protokoll::kGrößteAnzeige)
        Meldung(QStringLiteral("Einträge wurden beschränkt auf ") + QString::number(protokoll::kGrößteAnzeige)
            + QStringLiteral(" von ") + QString::number(treffer) + QStringLiteral("!"));
    ui->StatusBar->Panels(1)->setText(ansichtTitel() + QStringLiteral(" mit ") + QString::number(treffer)
        + QStringLiteral(" von ") + QString::number(m_liste.einträge().size())
        + QStringLiteral(" Einträgen in der Suche"));
}

void frmDialog::Suchen()
{
    ui->cmdSuchen->setEnabled(false);
    DatumÜbernehmen();
    zeitraumErmitteln();
    // Without a loaded list for this selection, the server does the search. That is also the case
    // after an earlier server search, because the key was then replaced by "Dummy".
    if (m_liste.einträge().empty() || m_schlüssel != abfrageSchlüssel(false)) {
        ProtokollLaden();
    } else if (suchfelderGesetzt()) {
        ProtokollFiltern();
    } else {
        // With no search set, the full list is to be shown again. Setting it aside makes
        // ProtokollLaden take it back under the same key, and the flag prevents a query for newer
        // entries.
        gesamtlisteSichern();
        m_keinNachladen = true;
        ProtokollLaden();
        m_keinNachladen = false;
    }
    ui->cmdSuchen->setEnabled(true);
    ui->cmdSuchen->setFocus();
}

void frmDialog::Aktualisieren()
{
    bool gefiltert = false;
    // If the full list is loaded and a search is set, the list is first refreshed without the
    // filter and then searched locally. That is cheaper than a server search and keeps the full
    // list.
    if (suchfelderGesetzt()) {
        DatumÜbernehmen();
        zeitraumErmitteln();
        if (!m_liste.einträge().empty() && m_schlüssel == abfrageSchlüssel(false)) {
            gefiltert = true;
            m_filterAus = true;
        }
    }
    ProtokollLaden();
    if (gefiltert) {
        // The filter has to be on again before Suchen, which would otherwise find no search set
        // and show the full list.
        m_filterAus = false;
        Suchen();
    }
    StackTraceMarkieren();
    ui->cmdAktualisieren->setFocus();
}

// Fills the grid from the given time on, starting one entry earlier so that the context is
// visible. If no entry is as late as that time, the grid stays empty.
void frmDialog::AbZeitAnzeigen(const QString& zeit)
{
    const auto& e = m_liste.einträge();
    if (e.empty())
        return;
    ui->cmdAktualisieren->setEnabled(false);
    ui->cmdSuchen->setEnabled(false);
    auto* g = ui->grdProtokoll;
    const qsizetype n = qsizetype(e.size());
    qsizetype fund = -1;
    for (qsizetype i = 0; i < n; ++i)
        if (!(e[size_t(i)].zeit < zeit)) {
            fund = i;
            break;
        }
    qsizetype start = fund > 0 ? fund - 1 : fund;
    qsizetype gemerkt = -1;
    // Near the end of a long list the start is moved back so that the grid is filled. With 20,000
    // entries, a limit of 16,000 and start 15,000, only 5,000 would be left, so the start becomes
    // 4,000 and 15,000 is remembered.
    if (fund >= 0 && n > protokoll::kGrößteAnzeige && n - start < protokoll::kGrößteAnzeige) {
        gemerkt = start;
        start = n - protokoll::kGrößteAnzeige;
    }
    g->setRows(2);
    for (int c = 0; c < 6; ++c)
        g->setTextMatrix(1, c, QString());
    g->setProperty("leer", true);
    if (start >= 0)
        for (qsizetype i = start; i < n && i - start < protokoll::kGrößteAnzeige; ++i)
            zeileAnhängen(e[size_t(i)]);
    for (bool& t : m_toggle)
        t = false;
    g->setFixedRows(1);
    // Brings the wanted entry to the top. In the example it is grid row 15,000 - 4,000 + 1 =
    // 11,001, where the 1 stands for the header.
    g->setTopRow(gemerkt >= 0 ? int(gemerkt - start + 1) : 1);
    g->setRow(g->TopRow());
    m_neuAnzeigen = true;
    ui->cmdAktualisieren->setEnabled(true);
    ui->cmdSuchen->setEnabled(true);
}

// Runs a search with given values through the normal fields, because Suchen reads its input there.
// The user's own input is put back afterwards, while the grid keeps showing the result.
void frmDialog::MitVorgabeSuchen(const QString& objekt, const QString& text)
{
    const QString altObjekt = ui->txtObjektNummer->Text();
    const QString altText = ui->txtEnthaltenerText->Text();
    const QString altBenutzer = ui->txtBenutzerText->Text();
    ui->txtObjektNummer->setText(objekt);
    ui->txtEnthaltenerText->setText(text);
    ui->txtBenutzerText->setText(QString());
    Suchen();
    ui->txtObjektNummer->setText(altObjekt);
    ui->txtEnthaltenerText->setText(altText);
    ui->txtBenutzerText->setText(altBenutzer);
}
