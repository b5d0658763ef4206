// SPDX-License-Identifier: GPL-3.0-or-later
// The log view's actions on entries (jump into the full log, open the entry's object, name the
// program that wrote it), the stack-trace files, printing and the day protocol.
#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/protokoll/frm_dialog.h"
#include "dialogs/administration/protokoll/frm_dialog_p.h"
#include "dialogs/shared/list_template/listen_druck.h"
#include "framework/base/debug.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{

using feldwert::zeitText;

using feldwert::felder;

// An automation error is reported and then turned into an empty string, so the caller goes on and
// cannot tell an unreadable session value from an empty one.
QString sitzungsText(const char* name)
{
    try {
        return zeitText(platform::automation::getProperty(D::Sitzung, QString::fromUtf8(name)));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Sitzungswert lesen"));
        return {};
    }
}

/// The hospital a file belongs to, found by its four IKs; empty when none matches.
QString krankenhausDerDatei(const QStringList& iks)
{
    const auto kh = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
    const Variant zeilen = platform::automation::callMethod(
        kh, QStringLiteral("RecordSetLesen"), {felder({"Nummer"}), Variant(protokoll::KrankenhausBedingung(iks))});
    // Rows and columns count from 1, so an upper bound below 1 means that no hospital matched.
    // With several matches the first row's number is taken.
    if (!zeilen.isArray() || zeilen.asArray().upperBound() < 1)
        return {};
    return zeitText(zeilen.asArray().at(1).asArray().at(1));
}

/// Reads the four IKs of a file record by the named out-arguments of `member`.
QStringList dateiIKs(const platform::automation::ObjectRef& datei, const QString& member)
{
    platform::automation::Args a;
    // The order of these names fixes the positions in a.named that are read back after the call.
    // Nummer is passed as the fifth argument, but its value is not used.
    for (const char* n : {"PhysikalischerEmpfängerIK", "EmpfängerIK", "AbsenderIK", "EigentümerIK", "Nummer"})
        a.name(QString::fromUtf8(n), Variant(), true);
    platform::automation::invoke(datei, member, platform::automation::InvokeKind::Method, a);
    QStringList iks;
    // Collects the first four arguments in call order. They are returned in reverse, and value()
    // fills a missing position with an empty string, so the result has four elements in any case.
    for (size_t i = 0; i < 4 && i < a.named.size(); ++i)
        iks << zeitText(a.named[i].value);
    // Owner, sender, receiver, physical receiver, as the look-up lists them.
    return {iks.value(3), iks.value(2), iks.value(1), iks.value(0)};
}

} // namespace

// The clicked column decides what happens: columns 0 and 1 jump to the entry's time in the full
// log, the others open the object named in column 2. An object type without a case of its own
// becomes a search for that object.
void frmDialog::Doppelklick()
{
    auto* g = ui->grdProtokoll;
    const int zeile = g->Row();
    const int spalte = g->Col();
    // Row 0 is the header and has no entry behind it.
    if (zeile == 0) {
        Meldung(QStringLiteral("Unzulässige Zeile!"));
        return;
    }
    if (spalte <= 1) {
        // The time is read before any reload, because ProtokollLaden refills the grid and the
        // clicked row number may then show another entry.
        const QString zeit = g->TextMatrix(zeile, 0);
        // With a search set, the list may hold matches only, so the full list is brought back
        // first. m_filterAus makes SuchbedingungBilden return nothing, and m_keinNachladen stops
        // the fetch of newer entries. The search fields must be tested before m_filterAus is set,
        // as the test reports false afterwards.
        if (suchfelderGesetzt()) {
            m_filterAus = true;
            m_keinNachladen = true;
            ProtokollLaden();
            m_filterAus = false;
            m_keinNachladen = false;
        }
        AbZeitAnzeigen(zeit);
        return;
    }
    g->setCol(2);
    const QString objekt = g->TextMatrix(zeile, 2);
    if (objekt.isEmpty())
        return;
    // The cell holds type and number joined by a colon, as zeileAnhängen writes it: "5:1234" gives
    // type 5 and number 1234. Text that is not a number gives 0, and type 0 ends in the default
    // branch.
    const qint32 typ = objekt.section(QLatin1Char(':'), 0, 0).toInt();
    qint32 nummer = objekt.section(QLatin1Char(':'), 1).toInt();
    const QString berechtigung = sitzungsText("BerechtigungMandant");
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper();
    // Opens a file's dialog after two checks: the record must exist, and the user's permission
    // must cover the hospital found through the file's IKs. The number is captured by reference,
    // so case 10 can replace it before the call.
    auto dateiÖffnen = [&](const QString& klasse, const QString& lesen, const QString& schlüssel) {
        const auto datei = D::ServerObjektErzeugen(klasse);
        const Variant gefunden = platform::automation::callMethod(datei,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))});
        // Null, empty and numbers up to 0 all count as a missing file.
        if (gefunden.isNull() || gefunden.isEmpty() || platform::automation::toLong(gefunden) <= 0) {
            Meldung(QStringLiteral("Die angeforderte Datei existiert nicht!"));
            return;
        }
        platform::automation::callMethod(
            datei, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
        // The IKs have to be read while the record set is open, that is between OpenRecordSet and
        // CloseRecordSet. The permission can only be checked afterwards, since the hospital is not
        // known before.
        const QString krankenhaus = krankenhausDerDatei(dateiIKs(datei, lesen));
        try {
            // A failed close is only logged, so it does not keep the user from opening a file that
            // was already read.
            platform::automation::callMethod(datei, QStringLiteral("CloseRecordSet"));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Datei schließen"));
        }
        if (!protokoll::DateiÖffnenErlaubt(berechtigung, krankenhaus)) {
            Meldung(QStringLiteral("Sie haben keine Berechtigung, um für diesen Mandanten die Datei zu öffnen!"));
            return;
        }
        D::DialogAufrufen(schlüssel, 0, QStringLiteral("-N:") + QString::number(nummer));
    };
    try {
        switch (typ) {
        case 3:
            // A user's dialog opens with the right to all clients, or if the permission text holds
            // the number between two '>' signs. The signs on both sides keep 12 from being found
            // inside ">112>". Without permission the click does nothing and shows no message.
            if (nummer > 0
                && (platform::automation::MandantenRechtLesen(berechtigung).alle
                    || berechtigung.contains(QLatin1Char('>') + QString::number(nummer) + QLatin1Char('>'))))
                D::DialogAufrufen(QStringLiteral("Benutzer"), 0, QStringLiteral("-N:") + QString::number(nummer));
            break;
        case 4:
        case 7:
            // For types 4 and 7 the dialog matches the user's own area, DateiKK for "KK" and
            // DateiKH otherwise. Types 5 and 8 below choose the other way round, because there the
            // file belongs to the partner's side.
            dateiÖffnen(QStringLiteral("DateiInhausPartner"),
                QStringLiteral("DateiInhauspartnerLesen"),
                bereich == QLatin1String("KK") ? QStringLiteral("DateiKK") : QStringLiteral("DateiKH"));
            break;
        case 10: {
            // A type 10 entry names a DateiVonKP record, whose Objekt field holds the number of
            // the file itself. That number replaces the entry's, and the case then runs on into
            // the handling of types 5 and 8. A missing value becomes 0.
            const auto von = D::ServerObjektErzeugen(QStringLiteral("DateiVonKP"));
            const Variant objektNr = platform::automation::callMethod(von,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Objekt")),
                    Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))});
            nummer = objektNr.isNull() || objektNr.isEmpty() ? 0 : qint32(platform::automation::toLong(objektNr));
            [[fallthrough]];
        }
        case 5:
        case 8:
            dateiÖffnen(QStringLiteral("DateiKomPartner"),
                QStringLiteral("DateiKommunikationspartnerLesen"),
                bereich == QLatin1String("KK") ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK"));
            break;
        case 24: {
            g->setCol(5);
            const QString wort = D::KonfigWert(QStringLiteral("EinrichtungsTyp")).toUpper() == QLatin1String("KH")
                ? QStringLiteral("Krankenhausgruppe")
                : QStringLiteral("Rehaklinikgruppe");
            // The group's number is not taken from the object column but cut out of the message
            // text, behind the word chosen above.
            const QString meldung = g->TextMatrix(zeile, 5);
            const qsizetype stelle = meldung.indexOf(wort);
            // Skips the word and one separator, then reads up to nine characters. In
            // "Rehaklinikgruppe 42" the word has 16 characters, so reading starts at position 17
            // and gives 42. A missing word or a part that is not a number gives 0.
            const qint32 gruppe = stelle < 0 ? 0 : meldung.mid(stelle + wort.size() + 1, 9).trimmed().toInt();
            D::DialogAufrufen(bereich == QLatin1String("KK") ? QStringLiteral("KrankenkassenGruppe")
                                                             : QStringLiteral("KrankenHausGruppe"),
                0,
                QStringLiteral("-N") + QString::number(gruppe));
            break;
        }
        case 183:
            // No hospital is looked up for an e-mail, so a permission for single clients is not
            // enough here.
            if (!platform::automation::MandantenRechtLesen(berechtigung).alle) {
                Meldung(QStringLiteral(
                    "Keine Berechtigung für die Anzeige von EMails.\r\n\r\nBerechtigung <alle Mandanten> "
                    "erfoderlich!"));
                break;
            }
            // The second argument is a nested array: first an inner array holding only the window
            // title, then the number of the e-mail.
            platform::automation::callMethod(D::Sitzung,
                QStringLiteral("DokumentAusgabe"),
                {Variant(QStringLiteral("EMail")),
                    Variant(SafeArray::of({Variant(SafeArray::of({Variant(windowTitle())})), Variant(nummer)}))});
            break;
        default:
            // Shows the entries about this object instead. The method returns at once, because the
            // search refills the grid and the remembered row and column no longer fit its
            // contents.
            MitVorgabeSuchen(objekt, QString());
            return;
        }
    } catch (const platform::automation::AutomationError& e) {
        Meldung(e.description());
    }
    // Column 2 or 5 was selected along the way, so the clicked cell is selected again. This also
    // happens after an automation error, which is reported above and does not leave the method.
    g->setRow(zeile);
    g->setCol(spalte);
}

// Looks in the clicked message for the identifier of a service and shows that service's program
// with its file date, module date and version. If no service matches, the whole message opens in
// the debug window instead.
void frmDialog::RechtsKlick()
{
    auto* g = ui->grdProtokoll;
    if (g->Col() != 5 || g->Row() < 1)
        return;
    const QString meldung = g->TextMatrix(g->Row(), 5);
    ui->txtExe->setText(QStringLiteral("Kein Eintrag gefunden!"));
    if (!m_servicesGeladen) {
        // The flag is set before the call, so the services are read once per form. After a failure
        // the list stays as far as it was filled, and later clicks do not ask the server again.
        m_servicesGeladen = true;
        try {
            const auto service = D::ServerObjektErzeugen(QStringLiteral("Service"));
            const Variant zeilen = platform::automation::callMethod(service,
                QStringLiteral("RecordSetLesen"),
                {felder({"Kennung", "Programm"}), Variant(QStringLiteral("WHERE Nummer > 0"))});
            if (zeilen.isArray())
                for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
                    const SafeArray& z = zeilen.asArray().at(i).asArray();
                    m_services.emplace_back(zeitText(z.at(1)), zeitText(z.at(2)));
                }
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Dienste lesen"));
        }
    }
    for (const auto& [kennung, programm] : m_services) {
        // The identifier must stand between two spaces, so "ABC" is found in "from ABC to" but not
        // in "ABCD" or at the very start of the message. The first service that matches ends the
        // search.
        if (kennung.isEmpty() || !meldung.contains(QLatin1Char(' ') + kennung + QLatin1Char(' ')))
            continue;
        QString zeile = programm;
        // The text is set again after each step. If reading the module date or version fails, the
        // field still shows what was found up to then.
        ui->txtExe->setText(zeile);
        const QFileInfo datei(QDir(QCoreApplication::applicationDirPath()).filePath(programm));
        if (datei.exists()) {
            zeile += QStringLiteral(" vom ") + datei.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
            ui->txtExe->setText(zeile);
            try {
                zeile += QStringLiteral("  Modul: ") + zeitText(D::ModulDatumLesen(programm));
                ui->txtExe->setText(zeile);
                zeile += QStringLiteral("   Version: ") + zeitText(D::ModulVersionLesen(programm));
                ui->txtExe->setText(zeile);
            } catch (const platform::automation::AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Modulstand lesen"));
            }
        }
        // The field lies over the lowest 20 pixels of the grid and has to be raised, or the grid
        // could cover it.
        ui->txtExe->setGeometry(0, g->y() + g->height() - 20, g->width(), 20);
        ui->txtExe->setVisible(true);
        ui->txtExe->raise();
        ui->txtExe->setFocus();
        return;
    }
    framework::base::kalVORITesDebug::WertAnzeigen(Variant(meldung), Variant(QStringLiteral("Text")));
}

// Adds a '#' to the menu texts while stack-trace files exist. Where to look is worked out on the
// first call only; the folder itself is read again on each call that gets past the check of
// m_serverRechner.
void frmDialog::StackTraceMarkieren()
{
    if (!m_stackTraceGeprüft) {
        m_stackTraceGeprüft = true;
        const QString ordner = D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient"));
        // The computer counts as the server if the program file lies in the configured folder. An
        // empty setting is ruled out first, since QDir would take an empty path as the current
        // directory.
        m_serverRechner = !ordner.isEmpty()
            && QFileInfo::exists(QDir(ordner).filePath(QStringLiteral("KALVORI Datenbank Management System.exe")));
        m_stackTraceMuster = m_serverRechner ? QDir(ordner).filePath(QStringLiteral("StackTrace/TS.StackTrace.*.log"))
                                             : QStringLiteral("\\Server\\Bin\\StackTrace\\TS.StackTrace.*.log");
    }
    if (!m_serverRechner)
        return;
    // QFileInfo only splits the pattern into folder and file name here, and entryList then applies
    // the wildcard. A folder that does not exist gives an empty list and so no mark.
    const QFileInfo muster(m_stackTraceMuster);
    const bool vorhanden = !QDir(muster.absolutePath()).entryList({muster.fileName()}, QDir::Files).isEmpty();
    // Both texts are set in either case, so the mark also disappears once the files are gone.
    ui->mnuObjekt->setTitle(vorhanden ? QStringLiteral("&Protokoll#") : QStringLiteral("&Protokoll"));
    ui->mnuStackTrace->setText(vorhanden ? QStringLiteral("StackTrace#") : QStringLiteral("StackTrace"));
}

// Prints the rows as the grid shows them, not the loaded list, so a filtered or shortened view is
// printed as it stands.
void frmDialog::ProtokollDrucken()
{
    auto* g = ui->grdProtokoll;
    std::vector<QStringList> zeilen;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList z;
        for (int c = 0; c < 6; ++c)
            z << g->TextMatrix(r, c);
        // A single row with six empty cells is the placeholder of an empty grid. Leaving it out
        // keeps the list empty, and the method ends without a question.
        if (r == 1 && g->Rows() == 2 && z.join(QString()).isEmpty())
            break;
        zeilen.push_back(z);
    }
    if (zeilen.empty())
        return;
    auto alsText = [](const QStringList& z) {
        QStringList q;
        for (const QString& t : z)
            q << QLatin1Char('"') + t + QLatin1Char('"');
        return q.join(QLatin1Char(','));
    };
    const QString vorschau = QStringLiteral("\r\n\r\nVorschau:\r\n") + alsText(zeilen.front())
        + QStringLiteral("\r\n...\r\n") + alsText(zeilen.back());
    const QString n = QString::number(zeilen.size());
    if (Meldung(QStringLiteral("Sollen ") + n + QStringLiteral(" Einträge gedruckt werden?") + vorschau,
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return;
    // More than 1000 entries need a second confirmation; exactly 1000 do not.
    if (zeilen.size() > 1000
        && Meldung(QStringLiteral("Bitte bestätigen Sie das Ausdrucken von ") + n + QStringLiteral(" Einträgen!")
                   + vorschau,
               Knöpfe::OKAbbrechen | Knöpfe::Information | Knöpfe::ZweiterStandard)
            != Antwort::OK)
        return;
    // Button and cursor are changed only after both questions, because the returns above do not
    // pass the lines at the end that set them back.
    ui->cmdDrucken->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto& p = platform::print::currentPrinter();
    const double oben = 750;
    const double unten = p.ScaleHeight() - 750;
    const double rechts = p.ScaleWidth() - 100;
    const double links = 100;
    // The lambdas below share this position: druckText moves it on by what it printed, while
    // seiteBeginnen and kopf set it anew.
    double y = 0;
    auto druckText = [&](const QString& t, double größe, bool fett, bool unterstrichen) {
        y = listenvorlage::DruckZeile(p, t, y, größe, fett, unterstrichen);
    };
    bool ersteSeite = true;
    auto seiteBeginnen = [&] {
        // The printer starts with a page of its own, so NewPage is called from the second page on.
        // Otherwise an empty sheet would come first.
        if (!ersteSeite)
            p.NewPage();
        ersteSeite = false;
        p.Line(links, oben, rechts, oben);
        p.Line(links, oben, links, unten);
        p.Line(links, unten, rechts, unten);
        p.Line(rechts, oben, rechts, unten);
        y = oben + 150;
    };
    auto kopf = [&] {
        y = oben + 50;
        p.setCurrentX(links + 50);
        druckText(QStringLiteral("kalVORI-Tessaro Server  -  Protokollmeldungen"), 14, false, true);
        p.setCurrentX(links + 50);
        druckText(QStringLiteral("Protokolldatum: ") + ui->txtDatum->Text() + QStringLiteral("  -  Erstellt: ")
                + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")),
            12,
            false,
            false);
        y += 100;
        p.Line(links, y, rechts, y);
        y += 25;
        p.Line(links, y, rechts, y);
        y += 100;
        p.setFontSize(8);
    };
    // A single entry is printed without frame and heading, as long as it needs no page change.
    if (zeilen.size() > 1) {
        seiteBeginnen();
        kopf();
    }
    const QFontMetrics maß(font());
    int breite[6] = {0, 0, 0, 0, 0, 0};
    // The widths are measured over all entries before printing starts, so the columns line up on
    // every page. Pixels of the form's font are scaled by 15 to the printer's units.
    for (const QStringList& z : zeilen)
        for (int c = 0; c < 6; ++c)
            breite[c] = std::max(breite[c], maß.horizontalAdvance(z[c]) * 15);
    y = oben + 850;
    double x = links + 50;
    for (const QStringList& z : zeilen) {
        // Starts a new page if fewer than 500 units are left above the lower frame line. The
        // heading moves y itself, so y is put back to the fixed start of the entries afterwards.
        if (y > unten - 500) {
            seiteBeginnen();
            kopf();
            y = oben + 850;
        }
        // The first five columns share one line in small type. Font and position are set for each
        // cell, so nothing depends on where the previous output left the printer.
        for (int c = 0; c < 5; ++c) {
            p.setFontSize(6);
            p.setFontBold(false);
            p.setFontUnderline(false);
            p.setCurrentX(x);
            p.setCurrentY(y);
            p.PrintOn(z[c]);
            x += breite[c] + 100;
        }
        y += 150;
        x = links + 100;
        QString rest = z[5];
        p.setFontSize(8);
        while (!rest.isEmpty()) {
            QString kopfTeil = rest;
            // Splits a message that is too wide. With 11000 units between the frame lines, a text
            // of 12000 exceeds 10000, so a first piece of about 8500 is printed and the remaining
            // 3500 follow whole. A piece has at least one character, so the loop comes to an end.
            if (p.TextWidth(rest) > rechts - links - 1000) {
                int länge = 1;
                while (länge < rest.size() && p.TextWidth(rest.left(länge)) < rechts - links - 2500)
                    ++länge;
                kopfTeil = rest.left(länge);
            }
            // A long message can run over the page end. It goes on a little higher than a new
            // entry would, as its first five columns are not repeated.
            if (y > unten - 500) {
                seiteBeginnen();
                kopf();
                y = oben + 750;
            }
            p.setCurrentX(x);
            druckText(kopfTeil, 8, false, false);
            x = links + 50;
            rest = rest.mid(kopfTeil.size());
        }
        y += 50;
        p.Line(links, y, rechts, y);
        y += 50;
    }
    p.EndDoc();
    QApplication::restoreOverrideCursor();
    ui->cmdDrucken->setEnabled(true);
}

QString frmDialog::TagesprotokollText(const Variant& zeilen)
{
    QString ergebnis;
    if (!zeilen.isArray())
        return ergebnis;
    qsizetype w = 0;
    for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
        // The column numbers follow the field list in TagesprotokollAnzeigen: 2 is the time, 3 the
        // message, 4 the user, 5 and 6 the object. Both places have to change together.
        const SafeArray& z = zeilen.asArray().at(i).asArray();
        const QString meldung = zeitText(z.at(3));
        // Lines up the brackets without letting one long message push all later ones far to the
        // right. Lengths 40, 30 and 10 give widths 40, 40 and 35, so 0, 10 and 25 spaces are
        // added. The width is at least the message's length in all cases, so the number of spaces
        // does not become negative.
        if (meldung.size() > w)
            w = meldung.size();
        else if (meldung.size() <= w - 25)
            w = meldung.size() + 25;
        ergebnis += zeitText(z.at(2)) + QStringLiteral("   ") + meldung + QString(w - meldung.size(), QLatin1Char(' '))
            + QStringLiteral("     [") + zeitText(z.at(5)) + QLatin1Char(':') + zeitText(z.at(6)) + QLatin1Char(' ')
            + zeitText(z.at(4)) + QStringLiteral("]\r\n");
    }
    return ergebnis;
}

void frmDialog::TagesprotokollAnzeigen()
{
    D::BeschäftigtAnzeigen(true);
    DatumÜbernehmen();
    const QDateTime von(m_tag.date(), QTime(0, 0));
    QString bedingung = QStringLiteral("WHERE Zeitpunkt BETWEEN ") + D::SQLDatum(von) + QStringLiteral(" AND ")
        + D::SQLDatum(von.addDays(1));
    // The list's entries read "IK; Name", so the part before the first "; " is the IK to compare
    // with. MandantenFüllen builds them with the same separator.
    const QString mandant = ui->cmbMandanten->Text();
    // Without any client there is nothing to show but the entries of every client.
    if (ui->cmbMandanten->ListCount() == 0)
        bedingung += QStringLiteral(" AND IKIP = 'KEINE BERECHTIGUNG'");
    else if (mandant != QLatin1String("<Alle Protokollmeldungen>"))
        bedingung += QStringLiteral(" AND IKIP = ") + D::SQLText(mandant.section(QStringLiteral("; "), 0, 0));
    // A failed query is shown as a message and not passed on, so the busy display is still
    // switched off below.
    try {
        const Variant zeilen = platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("RecordSetLesen"),
            {felder({"Nummer", "Zeitpunkt", "Meldung", "Benutzer", "ObjektTyp", "ObjektNr"}), Variant(bedingung)});
        framework::base::kalVORITesDebug::WertAnzeigen(
            Variant(TagesprotokollText(zeilen)), Variant(QStringLiteral("Tagesprotokoll")));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description());
    }
    D::BeschäftigtAnzeigen(false);
}
