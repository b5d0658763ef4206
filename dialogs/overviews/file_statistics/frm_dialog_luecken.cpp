// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1 "Dateinummern": the reference-number sequence check per client and side, its report
// with the protocol blocks and the gap groups for the further steps.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "dialogs/overviews/file_statistics/verfahrens_tabelle.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QSet>

#include <map>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;

void frmDialog::seiteDateinummernAufbauen(QWidget* seite)
{
    auto* frmDateinummern = neu<Frame>(seite, QStringLiteral("frmDateinummern"), 6, 4, 1154, 530);
    frmDateinummern->setCaption(QStringLiteral("Dateilücken"));
    cmdReferenznummern = neu<CommandButton>(frmDateinummern, QStringLiteral("cmdReferenznummern"), 10, 20, 110, 28);
    cmdReferenznummern->setCaption(QStringLiteral("&Aktualisieren"));
    connect(cmdReferenznummern, &CommandButton::Click, this, [this] { DateinummernAktualisieren(); });
    optLücken[0] = neu<OptionButton>(frmDateinummern, QStringLiteral("optLücken_0"), 140, 18, 200, 18);
    optLücken[0]->setCaption(QStringLiteral("Nur fehlende Dateinummern"));
    optLücken[1] = neu<OptionButton>(frmDateinummern, QStringLiteral("optLücken_1"), 140, 36, 200, 18);
    optLücken[1]->setCaption(QStringLiteral("Alle Meldungen"));
    auto* analyse = neu<CommandButton>(frmDateinummern, QStringLiteral("cmdDateiLüdkenAnalyse"), 740, 20, 120, 28);
    analyse->setCaption(QStringLiteral("Analyse"));
    connect(analyse, &CommandButton::Click, this, [this] { LückenAnalyseÖffnen(); });
    cmdLückenAuffüllenAnzeigen
        = neu<CommandButton>(frmDateinummern, QStringLiteral("cmdLückenAuffüllenAnzeigen"), 870, 20, 120, 28);
    cmdLückenAuffüllenAnzeigen->setCaption(QStringLiteral("Auffüllen"));
    cmdLückenAnfordernAnzeigen
        = neu<CommandButton>(frmDateinummern, QStringLiteral("cmdLückenAnfordernAnzeigen"), 1000, 20, 120, 28);
    cmdLückenAnfordernAnzeigen->setCaption(QStringLiteral("Anfordern"));
    sstLücken = neu<TabControl>(frmDateinummern, QStringLiteral("sstLücken"), 10, 60, 1054, 460);
    // Both boxes are created without a parent and get their place through addTab below.
    txtLückenIP = new RichTextBox();
    txtLückenIP->setObjectName(QStringLiteral("txtLückenIP"));
    txtLückenKP = new RichTextBox();
    txtLückenKP->setObjectName(QStringLiteral("txtLückenKP"));
    for (RichTextBox* t : {txtLückenIP, txtLückenKP}) {
        t->setReadOnly(true);
        // In a Qt scroll area mouse events arrive at the viewport, so a filter on the box itself
        // would miss them.
        t->viewport()->installEventFilter(this);
    }
    // The order fixes the indexes used throughout: tab 0 is internal, tab 1 external. The click
    // handler, the captions with the counts and the final tab choice depend on it.
    sstLücken->addTab(txtLückenIP, QStringLiteral("Intern"));
    sstLücken->addTab(txtLückenKP, QStringLiteral("Extern"));
    connect(sstLücken, &TabControl::Click, this, [this](int) { mbExternAnzeigen = sstLücken->Tab() == 1; });
    frmDateinummernprüfung = neu<Frame>(frmDateinummern, QStringLiteral("frmDateinummernprüfung"), 327, 220, 500, 80);
    frmDateinummernprüfung->setCaption(QString());
    frmDateinummernprüfung->setAutoFillBackground(true);
    beschriftung(frmDateinummernprüfung, QStringLiteral("Prüfung Dateinummern für Kostenträger :"), 10, 10, 480);
    lblKostenträgerDateiPrüfung
        = neu<Label>(frmDateinummernprüfung, QStringLiteral("lblKostenträgerDateiPrüfung"), 10, 34, 480, 36);
    lblKostenträgerDateiPrüfung->setWordWrap(true);
    frmDateinummernprüfung->hide();
    txtWHERE[1] = neu<platform::ui::TextBox>(frmDateinummern, QStringLiteral("txtWHERE_1"), 360, 24, 290, 22);
    txtWHERE[1]->setLocked(true);
    txtWHERE[1]->hide();
    txtWHERE[1]->installEventFilter(this);
    seiteAuffüllenAufbauen(frmDateinummern);
    seiteAnalyseAufbauen(frmDateinummern);
    seiteAnfordernAufbauen(frmDateinummern);
}

// Joins a range broken over two lines and drops the colon after "EN": "12-\r\n-15" becomes
// "12-15". The text is taken by value, so the caller's string stays as it was.
QString frmDialog::LückenZeileKürzen(QString t)
{
    t.replace(QStringLiteral("-\r\n-"), QStringLiteral("-"));
    t.replace(QStringLiteral("EN:"), QStringLiteral("EN"));
    return t;
}

// Runs the check for the external side, then the internal one, and opens the tab that has
// something to show. The shared state (period, caches, gap lists, status colour) is reset here,
// because DateilückenPrüfen only adds to the lists and only ever turns the status red.
void frmDialog::DateinummernAktualisieren()
{
    if (!mbBereit)
        return;
    const QString verfahren = AktuellesVerfahren();
    // For these two procedures no check is run: the notice goes to the external box, and the
    // status shape takes the neutral button colour instead of green or red.
    if (verfahren == QStringLiteral("§302 SGB V") || verfahren == QStringLiteral("§105 SGB XI")) {
        txtLückenKP->setText(
            QStringLiteral("+++ für den ausgewählten Gesetzesbereich ist die Prüfung nicht zulässig. +++"));
        txtLückenIP->setText(QString());
        shpStatusDateinummern->setFillColor(SystemColor::ButtonFace);
        return;
    }
    // Both ends of the period must be valid dates; otherwise the page keeps its previous content.
    if (!tagDatum(0) || !tagDatum(1))
        return;
    frmLückenAuffüllen->hide();
    frmLückenAnalyse->hide();
    frmLückenAnfordern->hide();
    mdPrüfungVon = *tagDatum(0);
    mdPrüfungBis = *tagDatum(1);
    sstLücken->setTabCaption(0, QStringLiteral("Intern"));
    sstLücken->setTabCaption(1, QStringLiteral("Extern"));
    // The check calls processEvents between clients, so a click on this button could start a
    // second run inside the first one; it stays disabled until both sides are done.
    cmdReferenznummern->setEnabled(false);
    SSTab1->setTab(1);
    gDateiCacheKH.clear();
    gDateiCacheKK.clear();
    m_cacheKHGefüllt = m_cacheKKGefüllt = false;
    // Green is the starting value for both runs together. A finding on either side sets red, and
    // the later run does not take it back.
    shpStatusDateinummern->setFillColor(Grün);
    // Cleared even when only the internal side is checked, so that no gap groups of an earlier run
    // remain for the side left out.
    mvLückenExtern.clear();
    mbLückenExtern = false;
    if (!mbNurIntern) {
        DateilückenPrüfen(true);
        cmdLückenAnfordern[0]->setCaption(AktuellesVerfahren() == QStringLiteral("§301 Abs 4 SGB V XML")
                ? QStringLiteral("via eXTra  (DSRV)")
                : QStringLiteral("via DTA  (Fehlnachricht erzeugen)"));
    }
    mvLückenIntern.clear();
    mbLückenIntern = false;
    if (!mbNurExtern)
        DateilückenPrüfen(false);
    mbSeiteGeladen[1] = true;
    cmdReferenznummern->setEnabled(true);
    // Internal comes to the front only if it alone has findings; with findings on both sides or on
    // none the external tab is shown. A restriction to one side overrides this.
    int tab = mbLückenIntern && !mbLückenExtern ? 0 : 1;
    if (mbNurIntern)
        tab = 0;
    else if (mbNurExtern)
        tab = 1;
    sstLücken->setTab(tab);
    // Set directly, so that the flag is right whether or not setTab raises the Click that
    // otherwise maintains it.
    mbExternAnzeigen = tab == 1;
}

// Checks one side for the selected client or for all of them, appends the gap groups to that
// side's list and writes the report to its box. The caller must have emptied the list and set the
// status colour beforehand. Without a selected client the box is just cleared.
void frmDialog::DateilückenPrüfen(bool extern_)
{
    const QDateTime start = QDateTime::currentDateTime();
    RichTextBox* box = extern_ ? txtLückenKP : txtLückenIP;
    box->setText(QString());
    bool& gefunden = extern_ ? mbLückenExtern : mbLückenIntern;
    gefunden = false;
    // The loop moves the combo box selection from client to client; this index restores the user's
    // choice at the end.
    const int vorher = cmbMandanten->ListIndex();
    if (vorher < 0)
        return;
    // The internal side is the in-house files' table at every installation.
    const bool inhaus = !extern_;
    const ObjectRef tabelle = D::ServerObjektErzeugen(
        inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"), Variant(true));
    const ObjectRef zähler = D::ServerObjektErzeugen(QStringLiteral("DateiReferenzNummern"), Variant(true));
    const QString seite = extern_ ? msDateiartPartner : msDateiartEigen;
    const qint32 typ = extern_ ? Verfahrenseintrag().typExtern : Verfahrenseintrag().typIntern;
    const QString präfix = extern_ ? QStringLiteral("Prüfung Dateinummern Extern für Mandanten: ")
                                   : QStringLiteral("Prüfung Dateinummern Intern für Mandanten: ");
    // A reference, so that the groups appended below land in the member of the chosen side.
    QList<BackoFunktionen::LückenGruppe>& liste = extern_ ? mvLückenExtern : mvLückenIntern;

    QList<int> einträge;
    // The first entry, when there are others, stands for a run over the whole list, itself
    // included; any other selection checks just that one. The list is therefore never empty, and
    // last() below is valid.
    if (vorher == 0 && cmbMandanten->ListCount() > 1)
        for (int i = 0; i < cmbMandanten->ListCount(); ++i)
            einträge << i;
    else
        einträge << vorher;
    prgFortschritt->setMin(0);
    // One more than the last index, so that the bar is not full while the last client is being
    // checked: entries 0 to 4 give a maximum of 5.
    prgFortschritt->setMax(einträge.last() + 1);
    frmDateinummernprüfung->show();
    frmDateinummernprüfung->raise();

    // Collected first and written at the end, sorted by key. The letter before the client's name
    // ranks the blocks: A for report lines, B for no gaps, C for no files in the period, Z for
    // clients that could not be checked.
    std::map<QString, QString, BackoFunktionen::TextOrdnung> protokoll;
    // Runs on across clients, so that the numbers in brackets are unique within the report and the
    // last one is the total on the tab.
    int zähl = 0;
    // Local copies keep the period handed to the sequence check the same for all clients, even if
    // a handler run by processEvents changes the members.
    const QDateTime vonDatum = mdPrüfungVon;
    const QDateTime bisDatum = mdPrüfungBis;
    for (int index : einträge) {
        const QString eintrag = cmbMandanten->List(index);
        // msLückenIK holds the numbers between # signs; searching with both signs matches whole
        // entries only. The filter applies just to runs over several clients, so a single chosen
        // client is checked even if it is not in the list.
        if (!(msLückenIK.isEmpty() || einträge.size() == 1
                || msLückenIK.contains(QLatin1Char('#') + eintrag.left(9) + QLatin1Char('#'))))
            continue;
        cmbMandanten->setListIndex(index);
        // Drawn by the yield below, not at once and again there.
        prgFortschritt->WertVormerken(index);
        lblKostenträgerDateiPrüfung->setCaption(präfix + eintrag);
        QCoreApplication::processEvents();
        // Points into mvMandantenGruppen and is looked up after processEvents, so that handlers
        // run there cannot leave it dangling.
        const BackoFunktionen::IKName* mandant = nullptr;
        for (const auto& g : std::as_const(mvMandantenGruppen))
            if (g.ik == eintrag.left(9))
                mandant = &g;
        if (!mandant) {
            protokoll[QStringLiteral("Z") + eintrag]
                = QStringLiteral("    Keine Prüfung: Mandanten nicht als Krankenhausgruppe konfiguriert.") + CRLF;
            continue;
        }
        QString hinweise;
        // These lines only explain the result in the report; the check itself goes on below. The
        // setting is read with 0 for the client without a Vorsystem, then with the number of every
        // entry in mvVorsysteme.
        if (!extern_) {
            if (wahrVon(D::EinstellungHolen(
                    QStringLiteral("DateiLückenIntern_Ausschalten"), Variant(mandant->ik), Variant(0))))
                hinweise += QStringLiteral(
                                "    Hinweis: Für diesen Mandanten ohne Vorsystem werden Dateilücken nicht ermittelt, "
                                "weil die Einstellung 'DATEILÜCKENINTERN_AUSSCHALTEN' aktiv ist.")
                    + CRLF;
            for (const auto& [nr, beschreibung] : std::as_const(mvVorsysteme))
                if (wahrVon(D::EinstellungHolen(
                        QStringLiteral("DateiLückenIntern_Ausschalten"), Variant(mandant->ik), Variant(nr))))
                    hinweise += QStringLiteral("    Hinweis: Für diesen Mandanten mit dem Vorsystem <")
                        + QString::number(nr) + QStringLiteral("; ") + beschreibung
                        + QStringLiteral("> werden Dateilücken nicht ermittelt, weil die Einstellung "
                                         "'DATEILÜCKENINTERN_AUSSCHALTEN' aktiv ist.")
                        + CRLF;
            if (!hinweise.isEmpty())
                hinweise += QStringLiteral("  - - - - - - - - - - - - - - - - - - - - - - - - - - - -") + CRLF;
        }
        BackoFunktionen::Gruppen gruppen;
        const QString gruppenText = cmbKrankenkassengruppe->Text();
        if (!gruppenText.isEmpty() && gruppenText != KeineAuswahl) {
            // The text before the first "; " is the number, all the rest the name: "123456789;
            // Kasse A; Nord" gives the name "Kasse A; Nord".
            const QString gik = gruppenText.section(QStringLiteral("; "), 0, 0);
            const QList<Variant> zeilen = DateienLesen(
                tabelle, QStringLiteral("Bereitstellung"), QStringLiteral("Bereitstellung"), seite, gik, true);
            BackoFunktionen::DateiNummernSammeln(zeilen, gruppen, {gik, gruppenText.section(QStringLiteral("; "), 1)});
        } else {
            // Emptied again for every client checked across all partners. The flags must fall
            // together with the caches, or empty caches would pass for filled ones.
            gDateiCacheKH.clear();
            gDateiCacheKK.clear();
            m_cacheKHGefüllt = m_cacheKKGefüllt = false;
            const QList<Variant> zeilen = DateienLesen(
                tabelle, QStringLiteral("Bereitstellung"), QStringLiteral("Bereitstellung"), seite, {}, true, !extern_);
            // The rows by partner, so that each partner looks at its own rows only.
            const qint32 breite = zeilen.isEmpty() ? 0 : zeilen.first().asArray().upperBound();
            // Only rows with an upper bound of 5 or 6 are split by partner; for another width each
            // partner gets the full list further down. With no rows the width is 0 and the map
            // stays empty.
            const QHash<QString, QList<Variant>> jePartner = breite == 5 || breite == 6
                ? BackoFunktionen::PrüfzeilenJePartner(zeilen)
                : QHash<QString, QList<Variant>> {};
            // A partner listed twice is collected once, so that its files do not count as duplicates.
            QSet<QString> gesammelt;
            // The same list that filters the clients filters the partners here, so in a run over
            // several clients with the list set, both numbers must be in it.
            for (const auto& p : std::as_const(mvGruppenAuswahl))
                if ((msLückenIK.isEmpty() || msLückenIK.contains(QLatin1Char('#') + p.ik + QLatin1Char('#')))
                    && !gesammelt.contains(p.ik)) {
                    gesammelt.insert(p.ik);
                    if (breite == 5 || breite == 6)
                        BackoFunktionen::DateiNummernSammeln(jePartner.value(p.ik), gruppen, p);
                    else
                        BackoFunktionen::DateiNummernSammeln(zeilen, gruppen, p);
                }
            if (!extern_) {
                // The acceptance offices' pseudo IKs of the client's file groups.
                try {
                    // GROUP BY yields every number once, even if several of the client's file
                    // groups carry it. The complete rows are passed on, not the share of one
                    // partner.
                    for (const Variant& z : datensätze(QStringLiteral("DateiGruppe"),
                             feldliste({"DateiKHfürIK"}),
                             QStringLiteral("WHERE Eigentümer = ") + D::SQLText(mandant->ik)
                                 + QStringLiteral(" AND DateiKHfürIK <> '' AND EXISTS (SELECT * FROM Verfahren WHERE "
                                                  "Verfahren.Nummer = DateiGruppe.VerfahrenNr AND Typ = 'E') GROUP BY "
                                                  "DateiKHfürIK ORDER BY DateiKHfürIK"),
                             true))
                        BackoFunktionen::DateiNummernSammeln(
                            zeilen, gruppen, {text(element(z, 1)), QStringLiteral("PseudoIK für Annahmestelle")});
                } catch (const platform::automation::AutomationError& fehler) {
                    // The error is reported but does not end the check: what was collected before
                    // it is still examined below.
                    framework::dialog::UnerwartetenFehlerMelden(
                        fehler, QStringLiteral("Dateinummern der Pseudo-IKs lesen"));
                }
            }
        }
        // Nothing collected means there is no sequence to examine; the client gets a C block, with
        // its notes kept in front.
        if (gruppen.empty()) {
            protokoll[QStringLiteral("C") + eintrag]
                = hinweise + QStringLiteral("    Keine Dateien im Prüfungszeitraum.") + CRLF;
            continue;
        }
        // Hides the helper neu<> for the rest of the loop body. It receives this client's gap
        // groups, while the function returns the report lines.
        QList<BackoFunktionen::LückenGruppe> neu;
        QStringList bericht = BackoFunktionen::DateiNummernfolgePrüfen(gruppen,
            neu,
            *mandant,
            tabelle,
            optLücken[1]->Value(),
            typ,
            chkTestNachrichten->Value() == 1,
            vonDatum,
            bisDatum,
            zähler);
        // Adds the description to the bare number of the Vorsystem, in the report lines and in the
        // group keys alike, so that both keep the same wording.
        if (!extern_) {
            QHash<QString, QString> namen;
            for (const auto& [nr, beschreibung] : std::as_const(mvVorsysteme))
                namen.insert(QStringLiteral("- Vorsystem: ") + QString::number(nr) + QStringLiteral(" -"),
                    QStringLiteral("- Vorsystem: ") + QString::number(nr) + QStringLiteral("; ") + beschreibung
                        + QStringLiteral(" -"));
            const auto einsetzen = [&](QString& t) {
                const qsizetype p = t.indexOf(QLatin1String("- Vorsystem:"));
                if (p < 0)
                    return;
                // 12 is the length of "- Vorsystem:", so the search for the closing " -" starts
                // behind the colon. In "- Vorsystem: 12 -" it is found at 15, and the part cut out
                // is 17 characters long, exactly the form of the keys in namen. An unknown number
                // stays unchanged.
                const qsizetype e = t.indexOf(QLatin1String(" -"), p + 12);
                if (e < 0)
                    return;
                const QString teil = t.mid(p, e + 2 - p);
                if (namen.contains(teil))
                    t.replace(p, teil.size(), namen.value(teil));
            };
            for (QString& z : bericht)
                einsetzen(z);
            for (auto& g : neu)
                einsetzen(g.schlüssel);
        }
        // Must come after the replacement, because the groups are copied into the list here.
        liste << neu;
        if (!bericht.isEmpty()) {
            QString block = hinweise;
            for (const QString& z : bericht) {
                // The wording is the criterion: only lines with this phrase are numbered, counted
                // and turn the status red. Whoever changes the phrase in DateiNummernfolgePrüfen
                // must change it here too. Two such lines for one client and one for the next
                // become [1], [2] and [3].
                if (z.contains(QLatin1String(" nicht korrekt"))) {
                    ++zähl;
                    block += QLatin1Char('[') + QString::number(zähl) + QStringLiteral("] ");
                    shpStatusDateinummern->setFillColor(Rot);
                }
                block += z + CRLF;
            }
            protokoll[QStringLiteral("A") + eintrag] = block;
        } else
            protokoll[QStringLiteral("B") + eintrag]
                = hinweise + QStringLiteral("    Keine Dateilücken ermittelt.") + CRLF;
    }
    QString ausgabe;
    // The count decides, not the presence of report lines: with "Alle Meldungen" a client can have
    // an A block although nothing was counted, and the sentence below then stands above it.
    if (zähl > 0)
        gefunden = true;
    else
        ausgabe = CRLF
            + (extern_ ? QStringLiteral("    Es wurden keine offenen Dateilücken Extern ermittelt.")
                       : QStringLiteral("    Es wurden keine offenen Dateilücken Intern ermittelt."))
            + CRLF;
    const QString name = extern_ ? QStringLiteral("Extern") : QStringLiteral("Intern");
    // Three findings give "Extern / 3"; without any the plain name replaces a count from before.
    sstLücken->setTabCaption(extern_ ? 1 : 0, zähl > 0 ? name + QStringLiteral(" / ") + QString::number(zähl) : name);
    bool kopf = false;
    for (const auto& [schlüssel, block] : protokoll) {
        // A blocks sort first, so the heading separates them from the remaining ones and is
        // written once. If there are no A blocks it comes before the first client.
        if (!kopf && !schlüssel.startsWith(QLatin1Char('A'))) {
            ausgabe += CRLF + CRLF + QStringLiteral("============   Auswertung Protokoll   ============") + CRLF + CRLF;
            kopf = true;
        }
        // mid(1) drops the sorting letter, which is not meant for the reader.
        ausgabe += QStringLiteral("+ + + + +   ") + schlüssel.mid(1) + QStringLiteral("   + + + + +") + CRLF + block;
    }
    box->setText(ausgabe);
    frmDateinummernprüfung->hide();
    StatusBar->Panels(1)->setText(QStringLiteral("Prüfzeit für Dateilücken ")
        + QString::number(start.secsTo(QDateTime::currentDateTime())) + QStringLiteral(" Sekunden"));
    // Undoes the moves of the selection made in the loop.
    cmbMandanten->setListIndex(vorher);
    prgFortschritt->WertVormerken(prgFortschritt->Max());
}

} // namespace dateistatistik
