// SPDX-License-Identifier: GPL-3.0-or-later
// The option buttons below the message overview and the row-menu entries that share them:
// deleting the marked messages, the filter of faulty or positive rows, the bound file, the case
// or billing of a message, the export frame, and sorting the rows by a column.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/base/mapping.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"

namespace dateien
{

namespace T = framework::dialog::DialogStrukturTabellen;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::callMethod;
using platform::automation::getProperty;

namespace
{

QString seitenCode(const Variant& wert)
{
    const QString t = text(wert).trimmed().toUpper();
    return t == QLatin1String("KL") ? QStringLiteral("KH") : t;
}

/// The message a compressed message is bound to (binding of object type 27), else the number.
qint32 verdichtendeNachricht(qint32 nummer)
{
    platform::automation::Args lesen;
    lesen.name(QStringLiteral("Nummer"), Variant(int(nummer)));
    lesen.name(QStringLiteral("GebundenAn"), Variant(), true);
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        lesen);
    const Variant an = lesen.named.back().value;
    if (an.isArray())
        for (qint32 b = std::max(1, an.asArray().lowerBound()); b <= an.asArray().upperBound(); ++b)
            if (zahlVon(element(an.asArray().at(b), 1)) == 27)
                return zahlVon(element(an.asArray().at(b), 2));
    return nummer;
}

} // namespace

void frmDialog::cmdOptionen_Click(int index)
{
    try {
        switch (index) {
        case 0:
            MarkierteNachrichtenLöschen();
            break;
        case 1:
            NachrichtenFiltern(m_optionen[1]->Caption() == QLatin1String("Fehlerhafte"));
            break;
        case 2:
            GebundeneDateiÖffnen();
            break;
        case 3:
            FallÖffnen();
            break;
        case 4:
            ExportRahmenUmschalten();
            break;
        default:
            break;
        }
    } catch (const platform::automation::AutomationError& e) {
        D::BeschäftigtAnzeigen(false);
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
    }
}

void frmDialog::cmdOptionen_MouseDown(int index, int knopf)
{
    if (index != 1 || knopf != 2)
        return;
    m_optionen[1]->setCaption(m_optionen[1]->Caption() == QLatin1String("Fehlerhafte") ? QStringLiteral("Positive")
                                                                                       : QStringLiteral("Fehlerhafte"));
}

void frmDialog::MarkierteNachrichtenLöschen()
{
    if (ÜbersichtsNummern().isEmpty() || !m_nachrichtenZeilen.isArray())
        return;
    if (Meldung(QStringLiteral("Sollen die markierten Nachrichten gelöscht werden?"),
            Knöpfe::JaNein | Knöpfe::Ausrufezeichen | Knöpfe::ZweiterStandard)
        != Antwort::Ja)
        return;
    D::BeschäftigtAnzeigen(true);
    const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    qint32 abgegrenzt = 0;
    bool physischJa = false;
    const SafeArray zeilen = m_nachrichtenZeilen.asArray();
    for (qint32 r = 1; r <= zeilen.upperBound(); ++r) {
        const Variant zeile = zeilen.at(r);
        if (zahlVon(element(zeile, 13)) != 1)
            continue;
        const qint32 nummer = zahlVon(element(zeile, 17));
        if (nummer <= 0)
            continue;
        const QString bedingung = QStringLiteral("Nummer = ") + D::SQLZahl(nummer);
        callMethod(nachricht, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
        const QString status
            = text(callMethod(nachricht,
                       QStringLiteral("FeldLesen"),
                       {Variant(QStringLiteral("Nachrichtstatus")), Variant(QStringLiteral("WHERE ") + bedingung)}))
                  .toUpper();
        if (status == QLatin1String("S")) {
            ++abgegrenzt;
        } else if (status == QLatin1String("L")) {
            if (!physischJa)
                physischJa = Meldung(QStringLiteral("Sollen die Nachricht(en) physikalisch gelöscht werden?"),
                                 Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
                                 QStringLiteral("TS Datei Krankenkasse löschen"))
                    == Antwort::Ja;
            if (physischJa) {
                if (ZeilenVerfahren(zeile) == QStringLiteral("§300 SGB V")) {
                    const auto zusatz = D::ServerObjektErzeugen(QStringLiteral("NachrichtenZusatz300"));
                    callMethod(zusatz,
                        QStringLiteral("OpenRecordSet"),
                        {Variant(QStringLiteral("NachrichtNr = ") + D::SQLZahl(nummer))});
                    if (!wahrVon(getProperty(zusatz, QStringLiteral("EOF"))))
                        callMethod(zusatz, QStringLiteral("Delete"));
                    callMethod(zusatz, QStringLiteral("CloseRecordSet"));
                }
                platform::automation::Args a;
                a.name(QStringLiteral("Nummer"), Variant(int(nummer)));
                platform::automation::invoke(
                    nachricht, QStringLiteral("Delete"), platform::automation::InvokeKind::Method, a);
            }
        } else {
            D::NachrichtStatusSetzen(nummer, QStringLiteral("L"));
        }
        callMethod(nachricht, QStringLiteral("CloseRecordSet"));
    }
    D::BeschäftigtAnzeigen(false);
    if (abgegrenzt > 0)
        Meldung(QStringLiteral("Anzahl abgerenzter Nachrichten nicht gelöscht: ") + QString::number(abgegrenzt),
            Knöpfe::Ausrufezeichen);
    comKennung_Click();
}

void frmDialog::NachrichtenFiltern(bool fehlerhafte)
{
    if (ÜbersichtsNummern().isEmpty())
        return;
    // The filter always starts from all rows of the file.
    if (!m_sicherungZeilen.isArray()) {
        m_sicherungZeilen = m_nachrichtenZeilen;
        m_sicherungFehlerTexte = m_fehlerTexte;
    } else {
        m_nachrichtenZeilen = m_sicherungZeilen;
        m_fehlerTexte = m_sicherungFehlerTexte;
    }
    const qint32 farbe = fehlerhafte ? Rot : Grün;
    QList<qint32> nummern;
    const SafeArray& zeilen = m_nachrichtenZeilen.asArray();
    for (qint32 r = 1; r <= zeilen.upperBound(); ++r)
        if (!text(element(zeilen.at(r), 16)).isEmpty() && zahlVon(element(zeilen.at(r), 16)) == farbe)
            nummern << zahlVon(element(zeilen.at(r), 17));
    m_nachrichtenZeilen = Variant();
    übersichtFüllen(nummern, false);
    NachrichtenSeiteAnzeigen(1);
}

void frmDialog::GebundeneDateiÖffnen()
{
    const Variant zeile = aktuelleZeile();
    qint32 nummer = zahlVon(element(zeile, 17));
    if (ÜbersichtsNummern().isEmpty() || nummer == 0)
        return;
    const QString von = seitenCode(element(zeile, 11));
    const QString nach = seitenCode(element(zeile, 12));
    if (text(element(zeile, 14)) == QLatin1String("V"))
        nummer = verdichtendeNachricht(nummer);
    // The file that holds the message: the first of another dispatch-unit type, else the first
    // other than the shown file; the server applies each condition to the assignment rows.
    const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true));
    const auto zugehörig = [&](const QString& bedingung, bool& mitZeilen) {
        const Variant antwort = callMethod(nachricht,
            QStringLiteral("ÜbersichtsListe"),
            {Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer)),
                Variant(SafeArray::of({Variant::null(),
                    Variant(SafeArray::of({Variant(QStringLiteral("NachrichtenZuordnung")),
                        Variant(QStringLiteral("DateiNr")),
                        Variant(bedingung)}))}))});
        mitZeilen = antwort.isArray() && antwort.asArray().upperBound() >= 1;
        return mitZeilen ? zahlVon(element(antwort.asArray().at(1), 1)) : 0;
    };
    bool mitZeilen = false;
    qint32 datei = zugehörig(QStringLiteral("VersandeinheitsTyp <> ") + D::SQLZahl(m_typ), mitZeilen);
    if (mitZeilen && datei <= 0)
        datei = zugehörig(QStringLiteral("DateiNR <> ") + D::SQLZahl(m_datei), mitZeilen);
    if (datei == 0) {
        Meldung(QStringLiteral("Keine zugehörige Datei gefunden"));
        return;
    }
    const bool kk = m_bereich == QLatin1String("KK");
    QString schlüssel;
    if (kk == m_inhaus)
        schlüssel = nach == (kk ? QLatin1String("KH") : QLatin1String("KK"))
                && von != (kk ? QLatin1String("KK") : QLatin1String("KH"))
            ? QStringLiteral("DateiKK")
            : QStringLiteral("DateiKH");
    else
        schlüssel = nach == (kk ? QLatin1String("KK") : QLatin1String("KH"))
                && von != (kk ? QLatin1String("KH") : QLatin1String("KK"))
            ? QStringLiteral("DateiKH")
            : QStringLiteral("DateiKK");
    D::DialogAufrufen(schlüssel, 0, QStringLiteral("-P:") + QString::number(datei));
}

void frmDialog::FallÖffnen()
{
    const int aktuell = ui->grdNachrichten->Row();
    const Variant zeile = aktuelleZeile();
    qint32 nummer = zahlVon(element(zeile, 17));
    if (ÜbersichtsNummern().isEmpty() || nummer == 0)
        return;
    if (auswahlText(10) != QStringLiteral("Fall öffnen")) {
        // Billing files: the first row from here on with a running number gives the invoice.
        const SafeArray& zeilen = m_nachrichtenZeilen.asArray();
        QString lfd;
        for (int r = aktuell; r >= 1 && r <= zeilen.upperBound(); ++r) {
            lfd = text(element(zeilen.at(r), 5)).trimmed();
            if (!lfd.isEmpty()) {
                nummer = zahlVon(element(zeilen.at(r), 17));
                break;
            }
        }
        if (lfd.isEmpty())
            return;
        const QString verfahren
            = text(element(T::GesetzesVorlageHolen(element(T::VersandEinheitsTypHolen(Variant(int(m_typ))), 5)), 1));
        QString klasse = QStringLiteral("NachrichtenZusatz302"), art = QStringLiteral("302");
        if (verfahren == QStringLiteral("§105 SGB XI")) {
            klasse = QStringLiteral("NachrichtenZusatz105");
            art = QStringLiteral("105");
        } else if (verfahren == QStringLiteral("§300 SGB V")) {
            klasse = QStringLiteral("Nachrichtenzusatz300");
            art = QStringLiteral("300");
        }
        const QString ik = text(feldLesen(klasse,
            QStringLiteral("LeistungsErbringerIK"),
            QStringLiteral("WHERE NachrichtNr = ") + D::SQLZahl(nummer)));
        D::DialogAufrufen(QStringLiteral("otherprov_302"),
            0,
            QStringLiteral("-P:-N") + ik + QStringLiteral("-R") + lfd + QStringLiteral(" -T:") + art);
        return;
    }
    if (text(element(zeile, 14)) == QLatin1String("V"))
        nummer = verdichtendeNachricht(nummer);
    const qint32 fall = zahlVon(feldLesen(
        QStringLiteral("Nachricht"), QStringLiteral("FallNr"), QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer)));
    if (fall == 0)
        return;
    const QString ik = text(feldLesen(
        QStringLiteral("FallKH"), QStringLiteral("IKKH"), QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fall)));
    D::DialogAufrufen(
        QStringLiteral("FallKH"), 0, QStringLiteral("-P:-N") + ik + QStringLiteral("-F") + QString::number(fall));
}

void frmDialog::NachrichtenSortieren()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (!m_nachrichtenZeilen.isArray())
        return;
    const int spalte = g->Col();
    const int aktuell = g->Row();
    const SafeArray zeilen = m_nachrichtenZeilen.asArray();
    const qint32 n = zeilen.upperBound();
    // The keys compare without case, so numbers and dates sort as text.
    auto ordnung = framework::base::Mapping::create();
    for (qint32 r = 1; r <= n; ++r)
        ordnung->setItem(text(element(zeilen.at(r), spalte)) + QStringLiteral("####") + text(element(zeilen.at(r), 0)),
            Variant(int(r)));
    QList<qint32> folge;
    const qint32 cursor = ordnung->OpenCursor();
    for (ordnung->MoveFirst(cursor); !ordnung->atEOF(cursor); ordnung->MoveNext(cursor))
        folge << zahlVon(ordnung->Value(cursor));
    ordnung->CloseCursor(cursor);
    // Rows, grid texts, error lines, notes and the shared list's row memory follow the rows.
    QList<QStringList> texte;
    for (qint32 r = 0; r <= n && r < g->Rows(); ++r) {
        QStringList t;
        for (int c = 0; c < g->Cols(); ++c)
            t << g->TextMatrix(r, c);
        texte << t;
    }
    const auto umordnen = [&folge, n](Variant& liste) {
        if (!liste.isArray() || liste.asArray().upperBound() < n)
            return;
        const SafeArray alt = liste.asArray();
        SafeArray& neu = liste.array();
        for (qint32 i = 0; i < folge.size(); ++i)
            neu(i + 1) = alt.at(folge[i]);
    };
    umordnen(m_nachrichtenZeilen);
    umordnen(m_fehlerTexte);
    umordnen(m_notizenListe[0]);
    for (Variant* speicher : {&N::ListenNummern, &N::ListenKrankenhäuser, &N::ListenBerechtigungen})
        if (speicher->isArray() && speicher->asArray().upperBound() >= 1)
            umordnen(speicher->array()(1));
    for (qint32 i = 0; i < folge.size(); ++i) {
        const qint32 alt = folge[i];
        if (alt >= texte.size() || i + 1 >= g->Rows())
            continue;
        for (int c = 0; c < g->Cols(); ++c)
            g->setTextMatrix(i + 1, c, texte[alt][c]);
    }
    NachrichtenSeiteAnzeigen(1);
    g->setCol(spalte);
    if (aktuell >= 1 && aktuell < g->Rows())
        g->setRow(aktuell);
}

} // namespace dateien
