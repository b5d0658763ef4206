// SPDX-License-Identifier: GPL-3.0-or-later
// Requesting the files missing in the received sequence from the partner: error messages
// (FEHL, PFEH for private insurers) through the data transfer, a pickup order for the eXTra
// transport, or mails opened in the desktop's mail program; then showing and cutting off the
// error messages written.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/segments/segment_layout.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/tab_control.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHash>
#include <QSet>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;
using platform::automation::Args;
using platform::automation::callMethod;
using platform::automation::InvokeKind;

namespace
{

// This text is both display and data: AnforderungsEinträge appends it to entries that cannot be
// requested by data transfer, LückenPerDTAAnfordern searches for it to skip them, and
// LückenPerMailAnfordern cuts it out again. A change to the wording has to go through this one
// constant.
const QString NichtMöglich = QStringLiteral("'via DTA' nicht möglich!");
// With the XML procedure this is the one partner IK whose entries are not marked as impossible,
// and AbholAuftragSchreiben puts it into each parameter row.
const QString AbholIK = QStringLiteral("110999007");
// These three texts are compared for equality with AktuellesVerfahren(), so they must match its
// result character by character; a difference would send the procedure into the "nicht zulässig"
// branch.
const QString Abs1 = QStringLiteral("§301 Abs 1 SGB V");
const QString Pkv = QStringLiteral("PKV 301");
const QString Xml = QStringLiteral("§301 Abs 4 SGB V XML");

// Reads one column through the server object for the given class. An automation error is reported
// here and turned into an empty Variant, so callers do not see the exception and go on with
// whatever zahlVon or text makes of an empty value.
Variant feld(const QString& klasse, const QString& name, const QString& bedingung)
{
    try {
        return callMethod(D::ServerObjektErzeugen(klasse, Variant(true)),
            QStringLiteral("FeldLesen"),
            {Variant(name), Variant(bedingung)});
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Feld lesen"));
        return Variant();
    }
}

qint32 nummerMitIK(const QString& klasse, const QString& ik)
{
    // The IK comes from the text of a list entry, so it is turned into an SQL literal by SQLText
    // instead of being joined in raw.
    return zahlVon(feld(klasse, QStringLiteral("Nummer"), QStringLiteral("WHERE IK = ") + D::SQLText(ik)));
}

/// The parts of a request entry: partner IK, client text, own IK and run text.
struct Eintrag
{
    QString partner, mandant, eigen, lauf;
};

// Takes a list entry apart by position and separators, the reverse of what AnforderungsEinträge
// puts together: nine characters from offset 2 are the partner IK, the text between " an " and "
// -> " is the client, and the rest is the run. Parts whose separators are not found stay empty.
Eintrag zerlegen(const QString& e)
{
    Eintrag t;
    t.partner = e.mid(2, 9);
    const qsizetype an = e.indexOf(QStringLiteral(" an "));
    // The search for the arrow starts at " an ", so that the client text is cut from a pair
    // standing in the right order; without " an " it starts at the beginning and the client stays
    // empty.
    const qsizetype pfeil = e.indexOf(QStringLiteral(" -> "), an < 0 ? 0 : an);
    if (an >= 0 && pfeil > an)
        t.mandant = e.mid(an + 4, pfeil - an - 4);
    // The client text is expected to begin with its own IK, so its first nine characters serve as
    // the own IK; a shorter text is taken whole.
    t.eigen = t.mandant.left(9);
    const qsizetype lauf = e.indexOf(QStringLiteral(" -> "));
    // The run is everything after the first arrow, including the "nicht möglich" suffix if the
    // entry has one. Callers have to skip such entries or remove the suffix before they use the
    // run.
    if (lauf >= 0)
        t.lauf = e.mid(lauf + 4);
    return t;
}

// Puts a null in front of the values, so the first real entry is the second element. An empty list
// therefore still gives an array with one element, not an empty array.
Variant liste(std::vector<Variant> werte)
{
    werte.insert(werte.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(werte)));
}

void setzeFett(CommandButton* b, bool fett)
{
    QFont f = b->font();
    f.setBold(fett);
    b->setFont(f);
}

} // namespace

// Turns the gap groups into list entries, folding consecutive numbers into runs. The numbers 4, 5,
// 6, 9 become two entries, "4 bis 6" and "9". The separators " - an " and " -> " are what zerlegen
// looks for later, so both sides must be changed together.
QStringList frmDialog::AnforderungsEinträge(const QList<BackoFunktionen::LückenGruppe>& gruppen,
    const std::function<bool(const QString& partnerIK)>& abgewiesen)
{
    QStringList einträge;
    QHash<QString, QSet<QString>> gesehen;
    for (const auto& g : gruppen) {
        // Gaps in sent files cannot be requested from the partner, so groups without EMPFANGEN in
        // their key are left out. The check for an empty list also protects the call of first()
        // further down.
        if (!g.schlüssel.contains(QLatin1String("EMPFANGEN")) || g.nummern.isEmpty())
            continue;
        // The caller decides through the callback whether a partner takes requests by data
        // transfer. It is asked once per group, and a refusal marks the entries of the group but
        // leaves them in the list, because they can still be requested by mail.
        const QString zusatz = abgewiesen(g.schlüssel.mid(2, 9)) ? QStringLiteral(" - ") + NichtMöglich : QString();
        // The reference is fetched anew for each group and used only within this pass, since
        // inserting another key may make the hash move its values.
        QSet<QString>& schon = gesehen[g.schlüssel];
        const auto schreiben = [&](const QString& erste, const QString& letzte) {
            const QString lauf = erste == letzte ? erste : erste + QStringLiteral(" bis ") + letzte;
            einträge << LückenZeileKürzen(
                g.schlüssel + QStringLiteral(" - an ") + g.mandant + QStringLiteral(" -> ") + lauf + zusatz);
        };
        // For 4, 5, 6, 9 the run starts as 4 to 4, grows to 5 and 6, and is written when 9 does
        // not follow 6; 9 then opens the next run.
        QString erste = g.nummern.first();
        QString letzte = erste;
        for (qsizetype i = 1; i < g.nummern.size(); ++i) {
            const QString& n = g.nummern[i];
            if (schon.contains(n))
                continue;
            // The comparison is numeric while the entries keep the original strings, so leading
            // zeros survive in the text but do not break a run.
            if (n.toLongLong() == letzte.toLongLong() + 1) {
                letzte = n;
            } else {
                schreiben(erste, letzte);
                erste = letzte = n;
            }
            schon.insert(n);
        }
        // The loop writes a run only when the next one begins, so the last run is still open here
        // and would be lost without this call.
        schreiben(erste, letzte);
    }
    return einträge;
}

// Expands a run text into one row per file number: "7" gives one row, "7 bis 9" gives the rows 7,
// 8 and 9, all with the same own IK. Text that fits neither form adds nothing and raises no
// message, and the rows already collected are kept.
void frmDialog::AbholNummernSammeln(
    QList<std::pair<QString, qint32>>& zeilen, const QString& eigenIK, const QString& lauf)
{
    const QString t = lauf.trimmed();
    bool zahl = false;
    const qint32 einzeln = t.toInt(&zahl);
    if (zahl) {
        zeilen.append({eigenIK, einzeln});
        return;
    }
    const QStringList teile = t.split(QStringLiteral(" bis "));
    if (teile.size() != 2)
        return;
    bool a = false, b = false;
    const qint32 von = teile[0].trimmed().toInt(&a);
    const qint32 bis = teile[1].trimmed().toInt(&b);
    // A range must rise: equal bounds do not occur in the texts of AnforderungsEinträge, which
    // writes such a run as a single number.
    if (!a || !b || von >= bis)
        return;
    for (qint32 n = von; n <= bis; ++n)
        zeilen.append({eigenIK, n});
}

QUrl frmDialog::AnforderungsMail(const QString& adresse, const QString& betreff, const QString& text)
{
    // Subject and body are percent-encoded, so that no "&", "?" or "#" of a name starts another
    // header; the line separator of the templates becomes the encoded line break it stands for.
    const auto kodiert = [](QString t) {
        // The templates carry line breaks as the literal text "%0d%0a". It must become a real line
        // break before encoding, otherwise its percent signs would be encoded as "%25" and the
        // mail would show the characters themselves.
        t.replace(QStringLiteral("%0d%0a"), CRLF, Qt::CaseInsensitive);
        return QUrl::toPercentEncoding(t);
    };
    // The parts are already encoded, so the URL is built with fromEncoded. The "@" of the address
    // is exempted and stays readable; a name such as "A & B" in the subject arrives as
    // "A%20%26%20B".
    return QUrl::fromEncoded(QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(adresse.trimmed(), "@")
        + QByteArrayLiteral("?Subject=") + kodiert(betreff) + QByteArrayLiteral("&Body=") + kodiert(text));
}

// Builds the request page once and leaves it hidden until LückenAnfordernAnzeigen fills it.
// frmDateinummernprüfung, sstLücken and cmdLückenAnfordernAnzeigen are used here, so they must
// have been created before this call.
void frmDialog::seiteAnfordernAufbauen(QWidget* eltern)
{
    frmLückenAnfordern = neu<Frame>(eltern, QStringLiteral("frmLückenAnfordern"), 10, 60, 820, 320);
    frmLückenAnfordern->setCaption(QStringLiteral("Anfordern -- Extern"));
    frmLückenAnfordern->setAutoFillBackground(true);
    lstLückenAnfordern = neu<ListBox>(frmLückenAnfordern, QStringLiteral("lstLückenAnfordern"), 8, 20, 804, 250);
    lstLückenAnfordern->setMultiSelect(2);
    const char* texte[] = {"via DTA  (Fehlnachricht erzeugen)",
        "via EMail",
        "Fehlnachrichten anzeigen (0)",
        "Fehlnachrichten abgrenzen (0)"};
    const int breite[] = {230, 100, 200, 250};
    // The buttons are laid out from left to right with a gap of 6: they start at 8, 244, 350 and
    // 556, and the last one ends at 806, inside the frame width of 820.
    int x = 8;
    for (int i = 0; i < 4; ++i) {
        cmdLückenAnfordern[i] = neu<CommandButton>(
            frmLückenAnfordern, QStringLiteral("cmdLückenAnfordern_%1").arg(i), x, 280, breite[i], 28);
        cmdLückenAnfordern[i]->setCaption(QString::fromUtf8(texte[i]));
        // The index is captured by value because the loop variable is gone when the click arrives.
        // It is the case number in LückenAnfordern, so the order of the captions and the cases
        // there belong together.
        connect(cmdLückenAnfordern[i], &CommandButton::Click, this, [this, i] { LückenAnfordern(i); });
        x += breite[i] + 6;
    }
    auto* abbrechen
        = neu<CommandButton>(frmLückenAnfordern, QStringLiteral("cmdFehlNachrichtenAbbrechen"), 782, 0, 30, 20);
    abbrechen->setCaption(QStringLiteral("X"));
    connect(abbrechen, &CommandButton::Click, this, [this] { frmLückenAnfordern->hide(); });
    frmLückenAnfordern->hide();
    // The progress label sits on the checking frame, not on the request page, because
    // LückenPerDTAAnfordern brings that frame to the front while it writes.
    lblSchreibeFehlnachrichten
        = neu<Label>(frmDateinummernprüfung, QStringLiteral("lblSchreibeFehlnachrichten"), 10, 56, 480, 18);
    connect(cmdLückenAnfordernAnzeigen, &CommandButton::Click, this, [this] {
        // Without external gaps the page would have nothing to offer, so the user gets a message
        // and the page stays as it is.
        if (mbExternAnzeigen && !mbLückenExtern) {
            Meldung(QStringLiteral("Es liegen keine Dateilücken vor!"));
            return;
        }
        LückenAnfordernAnzeigen();
    });
    // Requests go to the partner: offered while the external side is shown.
    connect(sstLücken, &TabControl::Click, this, [this](int) {
        cmdLückenAnfordernAnzeigen->setEnabled(sstLücken->Tab() == 1);
    });
    // The click handler only reacts to later tab changes, so the state for the tab shown at the
    // start is set here.
    cmdLückenAnfordernAnzeigen->setEnabled(sstLücken->Tab() == 1);
}

// Brings both buttons for written messages in line with mvFehlnachrichtenNr. It has to run after
// each change of that list, as on opening the page and at the end of a transfer run, or the counts
// and the enabled state would be stale.
void frmDialog::FehlnachrichtenKnöpfeSetzen()
{
    const QString n = QString::number(mvFehlnachrichtenNr.size());
    cmdLückenAnfordern[2]->setCaption(QStringLiteral("Fehlnachrichten anzeigen (") + n + QLatin1Char(')'));
    cmdLückenAnfordern[3]->setCaption(QStringLiteral("Fehlnachrichten abgrenzen (") + n + QLatin1Char(')'));
    const bool da = !mvFehlnachrichtenNr.isEmpty();
    setzeFett(cmdLückenAnfordern[3], da);
    cmdLückenAnfordern[2]->setEnabled(da);
    cmdLückenAnfordern[3]->setEnabled(da);
}

// Fills and shows the request page from mvLückenExtern. The two other gap pages are hidden first.
// If no entry results, a message is shown and the page is hidden again.
void frmDialog::LückenAnfordernAnzeigen()
{
    frmLückenAuffüllen->hide();
    frmLückenAnalyse->hide();
    const bool xml = AktuellesVerfahren() == Xml;
    cmdLückenAnfordern[0]->setCaption(
        xml ? QStringLiteral("via eXTra  (DSRV)") : QStringLiteral("via DTA  (Fehlnachricht erzeugen)"));
    lstLückenAnfordern->Clear();
    // Numbers and IK pairs are cleared together, so the buttons for showing and cutting off refer
    // only to messages written since the page was last opened.
    mvFehlnachrichtenNr.clear();
    mvFehlnachrichtenIK.clear();
    FehlnachrichtenKnöpfeSetzen();
    const qint32 verfahren = Verfahrenseintrag().verfahren;
    // Remembers the answer per partner IK. A partner can appear in several groups, and each first
    // question costs a lookup of the partner number and a read of the setting.
    QHash<QString, bool> abgewiesen;
    const QStringList einträge = AnforderungsEinträge(mvLückenExtern, [&](const QString& ik) {
        // In the XML procedure the setting plays no part: only the one pickup partner can be
        // asked, and all others are marked as not possible.
        if (xml)
            return ik != AbholIK;
        const auto it = abgewiesen.constFind(ik);
        if (it != abgewiesen.cend())
            return *it;
        const qint32 partner = nummerMitIK(QStringLiteral("KommunikationsPartner"), ik);
        const bool nein = wahrVon(D::EinstellungHolen(
            QStringLiteral("Abgrenzen_Keine_FEHL"), Variant(int(partner)), Variant(int(verfahren))));
        abgewiesen.insert(ik, nein);
        return nein;
    });
    if (einträge.isEmpty()) {
        Meldung(QStringLiteral("Keine externen Dateilücken in Empfangsrichtung gefunden!"));
        frmLückenAnfordern->hide();
        return;
    }
    for (const QString& e : einträge)
        lstLückenAnfordern->AddItem(e);
    frmLückenAnfordern->show();
    frmLückenAnfordern->raise();
}

// Dispatches the four buttons by their index. Data transfer depends on the current procedure: Abs1
// and Pkv write error messages, Xml writes a pickup order, and any other is refused with a
// message.
void frmDialog::LückenAnfordern(int index)
{
    switch (index) {
    case 0:
        if (mvLückenExtern.isEmpty()) {
            Meldung(QStringLiteral("Es liegen keine Dateilücken Extern vor."));
            return;
        }
        if (const QString v = AktuellesVerfahren(); v == Abs1 || v == Pkv)
            LückenPerDTAAnfordern(false);
        else if (v == Xml)
            LückenPerDTAAnfordern(true);
        else
            Meldung(QStringLiteral("Das Anfordern von Dateilücken per DTA ist nicht zulässig!"));
        return;
    case 1:
        LückenPerMailAnfordern();
        return;
    case 2: {
        if (mvFehlnachrichtenNr.isEmpty())
            return;
        QStringList n;
        for (qint32 nr : mvFehlnachrichtenNr)
            n << QString::number(nr);
        // The message numbers are passed as one filter in the parameter text: for 17 and 18 it
        // begins with " -P:-N(17, 18) -GV", followed by the number of the procedure.
        D::DialogAufrufen(QStringLiteral("dispatch_log"),
            0,
            QStringLiteral(" -P:-N(") + n.join(QStringLiteral(", ")) + QStringLiteral(") -GV")
                + QString::number(Verfahrenseintrag().verfahren));
        return;
    }
    case 3:
        FehlnachrichtenAbgrenzen();
        return;
    default:
        return;
    }
}

// Handles the selected entries in one of two ways. With abholen set, the loop only collects file
// numbers and one order is written after it; otherwise each entry becomes its own message at once,
// and its number is kept for showing and cutting off.
void frmDialog::LückenPerDTAAnfordern(bool abholen)
{
    const bool privat = AktuellesVerfahren() == Pkv;
    const D::Beschäftigt beschäftigt;
    lblKostenträgerDateiPrüfung->setCaption(QString());
    frmDateinummernprüfung->setCaption(QStringLiteral("Versendung Fehlnachrichten an Kostenträger :"));
    frmDateinummernprüfung->show();
    frmDateinummernprüfung->raise();
    // Read once before the loop, so the messages of one run carry the same date and the version
    // chosen below fits that date.
    const QDateTime jetzt = QDateTime::currentDateTime();
    Variant variante, einheitsTyp;
    if (!abholen) {
        // The version changes with the date: up to 31 March 2023 the name ends in 15, from 1 April
        // 2023 in 16, for example FEHL16, or PFEH16 for private insurers. Pickup orders need
        // neither the variant nor the unit type.
        const QString name = QString::fromLatin1(privat ? "PFEH" : "FEHL")
            + (jetzt.date() >= QDate(2023, 4, 1) ? QStringLiteral("16") : QStringLiteral("15"));
        variante = element(T::NachrichtenTypVarianteHolen(Variant(name)), 0);
        einheitsTyp = element(T::VersandEinheitsTypHolen(
                                  Variant(privat ? QStringLiteral("DateiKH-PKV") : QStringLiteral("DateiKH-301-1"))),
            0);
    }
    const int anzahlListe = lstLückenAnfordern->ListCount();
    prgFortschritt->setMin(1);
    // The maximum lies beyond the last row, so the bar is not full until abschließen sets it. With
    // 3 entries the range is 1 to 5, and the last row reaches 3.
    prgFortschritt->setMax(anzahlListe + 2);
    QList<std::pair<QString, qint32>> abholZeilen;
    int zähl = 0;
    const QString präfix = privat ? QStringLiteral("9") : QString();
    // Shared by the normal end and the error path, so that in both cases the frame disappears, the
    // captions are emptied and the buttons count the messages written so far.
    const auto abschließen = [&] {
        frmDateinummernprüfung->hide();
        frmDateinummernprüfung->setCaption(QString());
        lblSchreibeFehlnachrichten->setCaption(QString());
        FehlnachrichtenKnöpfeSetzen();
        prgFortschritt->setValue(prgFortschritt->maximum());
    };
    try {
        for (int i = 0; i < anzahlListe; ++i) {
            if (!lstLückenAnfordern->Selected(i))
                continue;
            prgFortschritt->setValue(i + 1);
            const QString e = lstLückenAnfordern->List(i);
            const Eintrag t = zerlegen(e);
            // An entry marked as impossible is explained and skipped, and the other selected ones
            // are still handled. The name shown is the part of the entry from offset 2 up to the
            // first " - ".
            if (e.contains(NichtMöglich)) {
                const qsizetype ende = e.indexOf(QStringLiteral(" - "), 2);
                Meldung(QStringLiteral("Dateilücken anfordern ") + NichtMöglich
                        + (abholen ? QString()
                                   : CRLF + CRLF + QStringLiteral("Einstellung 'Abgrenzen_Keine_FEHL' ist aktiv für"))
                        + CRLF + e.mid(2, ende > 2 ? ende - 2 : -1),
                    Knöpfe::Information);
                continue;
            }
            if (abholen) {
                AbholNummernSammeln(abholZeilen, t.eigen, t.lauf);
                continue;
            }
            // Both figures are list positions counted from 0, not counts of the selected entries:
            // the last of 5 rows shows as 4(4).
            lblSchreibeFehlnachrichten->setCaption(QStringLiteral(" Schreibe Nachricht Nr ") + QString::number(i)
                + QLatin1Char('(') + QString::number(anzahlListe - 1) + QStringLiteral(") an ") + t.partner
                + QStringLiteral("..."));
            using DBFunctions::SegmentBauen;
            // Builds an error segment around the given text. For private insurers the prefix turns
            // FHL into 9FHL, as it turns FKT into 9FKT below, so both kinds of segment must use
            // it.
            const auto fhl = [&](const QString& text) {
                return Variant(SegmentBauen(präfix + QStringLiteral("FHL"),
                    {QStringLiteral("UNB"),
                        QStringLiteral("001"),
                        QStringLiteral("01"),
                        text,
                        QStringLiteral("10047"),
                        {},
                        {},
                        {},
                        {},
                        {}}));
            };
            // The function segment names the own IK before the partner IK. Two error segments
            // follow: the expected run, for example "(erwartet 4 bis 6)", and the client it is
            // missing for.
            const Variant segmente = liste({Variant(SegmentBauen(präfix + QStringLiteral("FKT"),
                                                {QStringLiteral("10"), QStringLiteral("01"), t.eigen, t.partner})),
                fhl(QStringLiteral("Dateinummernfolge nicht korrekt (erwartet ") + t.lauf + QLatin1Char(')')),
                fhl(QStringLiteral("Für IK ") + t.mandant)});
            const auto bindung = [](qint32 typ, qint32 nummer) {
                return Variant(SafeArray::of({Variant(), Variant(int(typ)), Variant(int(nummer))}));
            };
            std::vector<Variant> gebunden;
            // Which IK is looked up as insurer and which as hospital depends on the side this
            // installation stands on. The type numbers stay tied to the class, 25 to Krankenkasse
            // and 23 to Krankenhaus, and the own side comes first in both branches.
            if (mbKrankenkasse) {
                gebunden.push_back(bindung(25, nummerMitIK(QStringLiteral("Krankenkasse"), t.eigen)));
                gebunden.push_back(bindung(23, nummerMitIK(QStringLiteral("Krankenhaus"), t.partner)));
            } else {
                gebunden.push_back(bindung(23, nummerMitIK(QStringLiteral("Krankenhaus"), t.eigen)));
                gebunden.push_back(bindung(25, nummerMitIK(QStringLiteral("Krankenkasse"), t.partner)));
            }
            const Variant einheit = Variant(SafeArray::of({Variant::null(),
                einheitsTyp,
                Variant(0),
                Variant(i),
                Variant(0),
                Variant(0),
                Variant(0),
                Variant(SafeArray::of({Variant::null()}))}));
            const Variant zeit = datumWert(jetzt);
            Args a;
            // Nummer goes in as 0 and is read back after the call. It must stay the first named
            // argument, because the result is fetched with named.front().
            a.name(QStringLiteral("Nummer"), Variant(0), true);
            a.name(QStringLiteral("NachrichtenTypVariante"), variante);
            a.name(QStringLiteral("Empfänger"), Variant(QStringLiteral("KK")));
            a.name(QStringLiteral("FallNr"), Variant(0));
            a.name(QStringLiteral("FallNrKK"), Variant(0));
            a.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("R")));
            a.name(QStringLiteral("NachrichtDatum"), zeit);
            a.name(QStringLiteral("Eingelesen"), zeit);
            for (const char* f : {"Geprüft", "Manipuliert", "Ausgegeben", "Gedruckt"})
                a.name(QString::fromUtf8(f), Variant::null());
            a.name(QStringLiteral("TestNachricht"), Variant(false));
            a.name(QStringLiteral("Herkunft"), Variant(QStringLiteral("KH")));
            a.name(QStringLiteral("Segmente"), segmente);
            a.name(QStringLiteral("VersandEinheiten"), liste({einheit}));
            a.name(QStringLiteral("Bindungen"), liste({}));
            a.name(QStringLiteral("GebundenAn"), Variant(SafeArray::of(std::move(gebunden), 1)));
            a.name(QStringLiteral("BearbeitungsStatus"), Variant(2));
            a.name(QStringLiteral("LevelQuittung"), Variant(QString()));
            a.name(QStringLiteral("Quittung"), liste({}));
            a.name(QStringLiteral("Fehler"), liste({}));
            a.name(QStringLiteral("Vorsystem"), Variant(0));
            platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
                QStringLiteral("NachrichtSchreiben"),
                InvokeKind::Method,
                a);
            const qint32 neu = zahlVon(a.named.front().value);
            // Only a positive number is a message that can be shown or cut off later. Number and
            // IK pair are recorded together, and the pair holds the partner first, the order in
            // which FehlnachrichtenAbgrenzen unpacks it.
            if (neu > 0) {
                D::SystemHinweisAnhängen(neu, QStringLiteral("Dateilücke angefordert"));
                mvFehlnachrichtenNr << neu;
                mvFehlnachrichtenIK.append({t.partner, t.eigen});
            }
            ++zähl;
            // The loop blocks the event loop, so without this call the label and the progress bar
            // would not be repainted between two messages.
            QCoreApplication::processEvents();
        }
    } catch (const platform::automation::AutomationError& f) {
        // The messages written before the error stay written.
        abschließen();
        Meldung(QStringLiteral("Dateilücken anfordern wurde abgebrochen!") + CRLF + CRLF + QStringLiteral("Fehler ")
                + QString::number(f.number()) + QStringLiteral(": ") + f.description(),
            Knöpfe::Ausrufezeichen);
        return;
    }
    if (abholen) {
        // The right is checked after collecting and before writing: without it the collected rows
        // are dropped and no order is written.
        if (!wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungTerminÄndern"))))
            Meldung(QStringLiteral("Sie haben keine Berechtigung für das Abholen!"));
        else if (!abholZeilen.isEmpty()) {
            AbholAuftragSchreiben(abholZeilen, chkTestNachrichten->Value() == 1);
            Meldung(QStringLiteral("Abholaufträge via eXTra - Anzahl: ") + QString::number(abholZeilen.size()));
        } else
            Meldung(QStringLiteral("Es wurden keine Einträge ausgewählt!"));
    } else if (zähl > 0)
        Meldung(QStringLiteral("Fehlnachrichten via DTA - Anzahl: ") + QString::number(zähl));
    else
        Meldung(QStringLiteral("Es wurden keine Einträge ausgewählt!"));
    abschließen();
}

// Writes a single order that holds one parameter row per file number, so "7 bis 9" leads to one
// order with three rows. The first element of the parameter list is an empty slot in front of the
// rows.
void frmDialog::AbholAuftragSchreiben(const QList<std::pair<QString, qint32>>& zeilen, bool test)
{
    std::vector<Variant> parameter {Variant()};
    for (const auto& [ik, nummer] : zeilen)
        parameter.push_back(Variant(SafeArray::of({Variant(QString()),
                                                      Variant(0),
                                                      Variant::null(),
                                                      Variant(AbholIK),
                                                      Variant(QString()),
                                                      Variant(ik),
                                                      Variant(int(nummer)),
                                                      Variant(test)},
            -2)));
    const Variant jetzt = datumWert(QDateTime::currentDateTime());
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(0), true);
    a.name(QStringLiteral("Parameter"), Variant(SafeArray::of(std::move(parameter))));
    a.name(QStringLiteral("ProzeßId"), Variant(0));
    a.name(QStringLiteral("DauerauftragKennung"), Variant(QString()));
    a.name(QStringLiteral("DauerauftragTyp"), Variant(QString()));
    a.name(QStringLiteral("DauerauftragNr"), Variant(0));
    a.name(QStringLiteral("TimeOut"), Variant(600));
    // Timeout, entry and plan time share one reading of the clock, so the order is planned for the
    // moment it is written.
    a.name(QStringLiteral("TimeOutZeitpunkt"), jetzt);
    a.name(QStringLiteral("ErfaßZeitpunkt"), jetzt);
    a.name(QStringLiteral("PlanZeitpunkt"), jetzt);
    a.name(QStringLiteral("Zeitregel"), Variant(QString()));
    a.name(QStringLiteral("Status"), Variant(QString()));
    a.name(QStringLiteral("Priorität"), Variant(2));
    // The service is stored by number, but its Kennung is what the code knows, so the number is
    // looked up at each order.
    a.name(QStringLiteral("Service"),
        Variant(int(zahlVon(feld(QStringLiteral("Service"),
            QStringLiteral("Nummer"),
            QStringLiteral("WHERE Kennung = 'KP_NACHRICHTENDATEI_SENDEN'"))))));
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Auftrag"), Variant(true)),
        QStringLiteral("AuftragSchreiben"),
        InvokeKind::Method,
        a);
}

// Gathers the selected entries into one mail per address, client and partner, then opens each mail
// in turn. Entries marked as impossible by data transfer are included, since the mark does not
// concern this route.
void frmDialog::LückenPerMailAnfordern()
{
    const D::Beschäftigt beschäftigt;
    QStringList vorlage;
    // The text can be maintained in the database: the entry holds the number of a long text, whose
    // lines are read from index 1 on. If there is no number, or no lines come back, the built-in
    // wording below is used.
    if (const qint32 lang = zahlVon(feld(QStringLiteral("Wartungseintrag"),
            QStringLiteral("Hinweis"),
            QStringLiteral("WHERE Kennung = 'KTS_DateinummernText'")));
        lang > 0) {
        const Variant zeilen = D::LangtextLesen(Variant(int(lang)));
        if (zeilen.isArray())
            for (qint32 z = std::max(1, zeilen.asArray().lowerBound()); z <= zeilen.asArray().upperBound(); ++z)
                vorlage << text(zeilen.asArray().at(z));
    }
    if (vorlage.isEmpty())
        vorlage = {QStringLiteral("Sehr geehrte Damen und Herren,"),
            QString(),
            QStringLiteral(
                "eine Überprüfung ergab, dass die Dateinummernfolge nicht fortlaufend ist.%0d%0aWir bitten um "
                "erneute Übermittlung an die o.g. IK."),
            QStringLiteral("[Dateinummern]"),
            QStringLiteral("Mit der Bitte um eine kurze Bestätigung per Email."),
            QStringLiteral("%0d%0aMit freundlichen Grüßen")};
    const int anzahl = lstLückenAnfordern->ListCount();
    if (anzahl > 1) {
        prgFortschritt->setMin(0);
        prgFortschritt->setMax(anzahl);
    }
    const qint32 verfahren = Verfahrenseintrag().verfahren;
    QHash<QString, QString> adressen;
    // QHash keeps no order, so the keys are also listed in the order of their first appearance,
    // and the mails open in the order of the list.
    QStringList reihenfolge;
    QHash<QString, QStringList> läufe;
    QHash<QString, std::tuple<QString, QString, QString>> gruppen;
    for (int i = 0; i < anzahl; ++i) {
        if (!lstLückenAnfordern->Selected(i))
            continue;
        if (anzahl > 1)
            prgFortschritt->setValue(i + 1);
        const Eintrag t = zerlegen(lstLückenAnfordern->List(i));
        QString adresse = adressen.value(t.partner);
        if (adresse.isEmpty()) {
            // The setting for this partner and procedure comes first; if it is missing or blank,
            // the address in the partner's master record is used. Only an address that was found
            // is remembered, so a partner without one is looked up again at its next entry.
            adresse = text(D::EinstellungHolen(
                QStringLiteral("DATEILÜCKEN_ANFORDERN_EMAIL"), Variant(t.partner), Variant(int(verfahren))));
            if (adresse.trimmed().isEmpty())
                adresse = text(feld(QStringLiteral("KommunikationsPartner"),
                    QStringLiteral("EMailAdresse"),
                    QStringLiteral("WHERE IK = ") + D::SQLText(t.partner)));
            if (!adresse.isEmpty())
                adressen.insert(t.partner, adresse);
        }
        // Runs with the same address, client and partner share one mail: "4 bis 6" and "9" for the
        // same pair give one mail with two lines.
        const QString schlüssel = adresse + QStringLiteral(" -> ") + t.mandant + QStringLiteral(" an ") + t.partner;
        if (!läufe.contains(schlüssel)) {
            reihenfolge << schlüssel;
            gruppen.insert(schlüssel, {adresse, t.mandant, t.partner});
        }
        QString lauf = t.lauf;
        // The suffix is part of the run that zerlegen returns and would otherwise appear in the
        // text sent to the partner.
        lauf.remove(QStringLiteral(" - ") + NichtMöglich);
        läufe[schlüssel] << lauf;
    }
    for (const QString& s : reihenfolge) {
        const auto& [adresse, mandant, partner] = gruppen[s];
        QString körper;
        for (const QString& zeile : vorlage) {
            // The placeholder counts only if it fills the whole template line. It is replaced by
            // one sentence per run: "Es fehlen die Dateinummern 4 bis 6." for a range, "Es fehlt
            // die Dateinummer 9." for a single number.
            if (zeile == QLatin1String("[Dateinummern]")) {
                for (const QString& lauf : läufe[s])
                    körper += (lauf.toUpper().contains(QLatin1String(" BIS "))
                                      ? QStringLiteral("Es fehlen die Dateinummern ")
                                      : QStringLiteral("Es fehlt die Dateinummer "))
                        + lauf + QStringLiteral(".%0d%0a");
            } else
                körper += zeile + QStringLiteral("%0d%0a");
        }
        const QUrl url = AnforderungsMail(adresse,
            QStringLiteral("Nachversand von Dateien für IK ") + mandant + QStringLiteral(" an ") + partner,
            körper);
        // If a mail cannot be opened, the user is told which address it was for, and the loop goes
        // on with the next group.
        if (!framework::dialog::kalVORITesVorgabe::MailÖffnen(url))
            Meldung(QStringLiteral("Das E-Mail-Programm für die Anforderung an ") + adresse
                    + QStringLiteral(" kann nicht geöffnet werden."),
                Knöpfe::Information);
    }
}

// Creates cut-off orders for the error messages written since the page was opened. The procedure
// selects the service; procedures other than Abs1 and Pkv are refused before the user is asked to
// confirm.
void frmDialog::FehlnachrichtenAbgrenzen()
{
    const QString v = AktuellesVerfahren();
    QString dienst;
    if (v == Abs1)
        dienst = QStringLiteral("KP_NACHRICHTEN_ABGRENZEN");
    else if (v == Pkv)
        dienst = QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_PKV");
    else {
        Meldung(QStringLiteral("Abgrenzen nicht möglich. Gesetzesvorlage unzulässig."));
        return;
    }
    if (Meldung(QStringLiteral("Sollen alle Fehlnachrichten jetzt abgegrenzt werden?"), Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return;
    // An order covers a pair of partner and own IK, not a single message, so repeated pairs are
    // dropped. Three messages for the same pair give one order, and the closing message counts 1.
    QList<std::pair<QString, QString>> paare;
    for (const auto& p : mvFehlnachrichtenIK)
        if (!paare.contains(p))
            paare << p;
    const bool test = chkTestNachrichten->Value() == 1;
    for (const auto& [partner, eigen] : paare)
        framework::messagelist::kalVORITesDialogNachrichten::AbgrenzAuftragSchreiben(
            partner, test, dienst, Variant::missing(), Variant(true), {}, eigen);
    Meldung(QStringLiteral("Abgrenzaufträge erstellt (Anzahl: ") + QString::number(paare.size()) + QLatin1Char(')'));
}

} // namespace dateistatistik
