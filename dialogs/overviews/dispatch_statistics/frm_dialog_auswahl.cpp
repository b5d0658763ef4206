// SPDX-License-Identifier: GPL-3.0-or-later
// The row menu of the details list: copy, open and cut off the row's message, step through the
// rows, print the message form, and the re-check of every message of the list.
#include "dialogs/overviews/dispatch_statistics/frm_dialog.h"
#include "dialogs/overviews/dispatch_statistics/frm_dialog_p.h"
#include "dialogs/overviews/shared/pruefung_rahmen.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/nachricht_neu_pruefen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/progress_bar.h"

#include <QMouseEvent>

namespace versandstatistik
{

using namespace intern;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::callMethod;

namespace
{

// The order of the pairs is the order on screen, and the number is the key under which the label
// is kept and by which lblAuswahl_Click picks its action. The two are independent, so "Abbrechen"
// can stand last with number 6. It has no case of its own there: the default branch does nothing
// and the menu closes.
const std::pair<int, const char*> Einträge[] = {{0, "Nachricht kopieren"},
    {1, "Nachricht öffnen"},
    {3, "Kasse abgrenzen"},
    {4, "<--"},
    {5, "-->"},
    {8, "Nachricht neu prüfen"},
    {9, "Nachrichtenformular drucken"},
    {6, "Abbrechen"}};

} // namespace

// The comparison is for the whole name, so the "Abs 4" name and its XML variant cannot be mistaken
// for each other whatever the order of the tests. Names with "§" need QStringLiteral, because
// QLatin1String would read the UTF-8 bytes of that sign as separate characters.
QString AbgrenzDienst(const QString& verfahren)
{
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V"))
        return QStringLiteral("KP_NACHRICHTEN_ABGRENZEN");
    if (verfahren == QLatin1String("PKV 301"))
        return QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_PKV");
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V"))
        return QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_3014");
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V XML"))
        return QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_3014XML");
    return {};
}

// SSTab1 and grdNachrichten must exist before this runs: the first becomes the parent of both
// frames, the second has its viewport watched for right clicks.
void frmDialog::zeilenMenüBauen()
{
    frmPrüfung = new uebersichten::PrüfungsRahmen(SSTab1);
    frmPrüfung->move(325, 140);
    frmAuswahl = new platform::ui::Frame(SSTab1);
    frmAuswahl->setObjectName(QStringLiteral("frmAuswahl"));
    frmAuswahl->setCaption(QStringLiteral("Auswahl"));
    frmAuswahl->setAutoFillBackground(true);
    frmAuswahl->hide();
    // Entries are 19 high at a pitch of 21, which leaves a gap of 2. With eight entries oben runs
    // from 18 to 18 + 8 * 21 = 186, and the frame becomes 192 high.
    int oben = 18;
    for (const auto& [index, caption] : Einträge) {
        auto* l = new platform::ui::Label(frmAuswahl);
        l->setObjectName(platform::ui::arrayElementName(QStringLiteral("lblAuswahl"), index));
        l->setCaption(QString::fromUtf8(caption));
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        l->setGeometry(6, oben, 208, 19);
        oben += 21;
        m_auswahl.insert(index, l);
        // The Click handler below receives no mouse button, so the press that precedes it is noted
        // here. lblAuswahl_Click then ignores a right click.
        new platform::ui::MausFilter(l, [this](QMouseEvent* maus) {
            if (maus->type() == QEvent::MouseButtonPress)
                m_auswahlRechts = maus->button() == Qt::RightButton;
        });
        // The init capture gives each label its own copy of its number; a structured binding
        // cannot be captured by plain name before C++20.
        connect(l, &platform::ui::Label::Click, this, [this, i = index] { lblAuswahl_Click(i); });
    }
    frmAuswahl->resize(220, oben + 6);
    new platform::ui::MausFilter(grdNachrichten->viewport(), [this](QMouseEvent* maus) {
        if (maus->type() != QEvent::MouseButtonPress || maus->button() != Qt::RightButton || !m_bereit)
            return;
        const int zeile = grdNachrichten->rowAt(int(maus->position().y()));
        // rowAt counts without the title rows and gives -1 below the last row: with one fixed row,
        // view row 0 is grid row 1. The test for more than one row also keeps the bounds of
        // std::clamp in order. When it fails, the menu still opens, for the row that was already
        // current.
        if (zeile >= 0 && grdNachrichten->Rows() > 1)
            grdNachrichten->setRow(std::clamp(zeile + grdNachrichten->FixedRows(), 1, grdNachrichten->Rows() - 1));
        ZeilenMenüÖffnen(grdNachrichten->viewport()->mapTo(SSTab1, maus->position().toPoint()).x());
    });
}

// Entries are only hidden, not moved, so a missing right leaves a gap in the menu. Each number
// used here must occur in Einträge, since operator[] of QHash would insert a null label for an
// unknown one.
void frmDialog::ZeilenMenüÖffnen(int x)
{
    // The entries follow the user's rights and the mode.
    m_auswahl[0]->setVisible(recht("BerechtigungNachrichtÄndern"));
    m_auswahl[3]->setVisible(recht("BerechtigungTerminÄndern"));
    m_auswahl[3]->setCaption(m_kk ? QStringLiteral("Krankenhaus abgrenzen") : QStringLiteral("Kasse abgrenzen"));
    m_auswahl[8]->setVisible(recht("BerechtigungNachrichtÄndern") && chkFehlerVomKostenträger->Value() == 1);
    // The right edge stays inside the tab: with a tab 600 wide and the frame 220, a click at 500
    // places the menu at 380.
    frmAuswahl->move(std::min(x, SSTab1->width() - frmAuswahl->width()), 30);
    frmAuswahl->show();
    frmAuswahl->raise();
}

void frmDialog::lblAuswahl_Click(int index)
{
    if (m_auswahlRechts)
        return;
    platform::ui::Grid* g = grdNachrichten;
    const int r = g->Row();
    // The row's message and its type as the message list holds them.
    const Variant satz = r >= 1 && r <= Zeilenzahl() ? element(m_zeilendaten, r) : Variant();
    // Field 17 of a row record is the message number, which the re-check reads too. The actions on
    // a single message run only when it is above 0.
    const qint32 nummer = zahlVon(element(satz, 17));
    // Only the two step entries set this, so the menu stays open for the next step and closes
    // after any other choice.
    bool offen = false;
    switch (index) {
    case 0:
        if (nummer > 0
            && Meldung(QStringLiteral("Möchten Sie vom Datensatz : ") + text(element(satz, 4)) + QStringLiteral("; ")
                       + text(element(satz, 7)) + QStringLiteral(" eine Kopie anlegen?"),
                   Knöpfe::JaNein)
                == Antwort::Ja)
            N::NachrichtenKopieren(Variant(SafeArray::of({Variant(int(nummer))}, 1)));
        break;
    case 1:
        grdNachrichten_DblClick();
        break;
    case 3: {
        // The procedure is found in two steps: the message type in field 4 leads to its variant,
        // whose element 2 leads to the entry that holds the name as element 1.
        const QString verfahren = nummer > 0
            ? text(element(T::GesetzesVorlageHolen(element(T::NachrichtenTypVarianteHolen(element(satz, 4)), 2)), 1))
            : QString();
        const QString dienst = AbgrenzDienst(verfahren);
        // Leaving here comes before any server object is created, so nothing has to be closed.
        if (nummer <= 0 || dienst.isEmpty())
            break;
        const qint32 fall = N::FallNummerLesen(D::ServerObjektErzeugen(QStringLiteral("Nachricht")), nummer, verfahren);
        const auto fallKK = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
        // Without a case number the query is skipped and the order is written with an empty group.
        const QString gruppe = fall > 0 ? text(callMethod(fallKK,
                                                   QStringLiteral("FeldLesen"),
                                                   {Variant(QStringLiteral("IKKrankenkassengruppe")),
                                                       Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fall))}))
                                              .trimmed()
                                        : QString();
        // The order names the group that sends for the client by its IK, or the user without one.
        N::AbgrenzAuftragSchreiben(gruppe,
            !text(element(satz, 10)).isEmpty(),
            dienst,
            Variant::missing(),
            Variant::missing(),
            QString(),
            listenvorlage::MandantGruppeIK(cmbMandanten->Text()));
        callMethod(fallKK, QStringLiteral("CloseObject"));
        break;
    }
    case 4:
    case 5: {
        // Stepping wraps around and passes over the title row. With five messages letzte is 5:
        // back from row 1 goes to 5, forward from 5 goes to 1. With the title row alone letzte is
        // 0 and the row is left as it is.
        const int letzte = g->Rows() - 1;
        int neu = r;
        if (index == 4)
            neu = r < 2 ? letzte : r - 1;
        else
            neu = r >= letzte ? 1 : r + 1;
        if (letzte >= 1)
            g->setRow(neu);
        // Raised by hand so that whatever is connected to the grid's Click follows the new row as
        // it would after a mouse click.
        Q_EMIT g->Click();
        offen = true;
        break;
    }
    case 8:
        NachrichtenNeuPrüfen();
        break;
    case 9:
        if (nummer > 0)
            callMethod(D::Sitzung,
                QStringLiteral("DokumentAusgabe"),
                {Variant(QStringLiteral("Nachrichtenformulare")),
                    Variant(SafeArray::of({Variant(SafeArray::of({Variant(windowTitle())})), Variant(int(nummer))}))});
        break;
    default:
        break;
    }
    frmAuswahl->setVisible(offen);
}

// The right is tested here as well, because this method is public and can be called without the
// menu entry that ZeilenMenüÖffnen hides.
QString frmDialog::NachrichtenNeuPrüfen()
{
    if (!recht("BerechtigungNachrichtÄndern")) {
        Meldung(QStringLiteral("Sie haben keine ausreichenden Rechte."));
        return {};
    }
    qint32 geprüft = 0, ok = 0, fehlerhaft = 0, ausgenommen = 0, fehlgeschlagen = 0;
    QString bericht;
    {
        // The enclosing block ends the life of this object before the result messages appear.
        const D::Beschäftigt busy;
        const qint32 n = Zeilenzahl();
        frmPrüfung->beginnen(n);
        for (qint32 i = 0; i < n; ++i) {
            // Shown before the check with the number being worked on, and again after it with the
            // new counts. Row records count from 1, hence i + 1.
            frmPrüfung->stand(i + 1, ok, fehlerhaft);
            Variant fehler;
            bool aus = false;
            const QString t = framework::message::DokumentationDialog::NachrichtNeuPrüfen(
                zahlVon(element(element(m_zeilendaten, i + 1), 17)), fehler, aus, true);
            if (!t.isEmpty()) {
                bericht += QStringLiteral("\r\n") + t;
                ++fehlgeschlagen;
            }
            // Each message falls into exactly one of three groups, so geprüft equals ok +
            // fehlerhaft + ausgenommen. Being exempt takes precedence over errors found. An array
            // whose upper bound lies below its lower one, such as 0 to -1, holds no errors and
            // counts as ok.
            if (aus)
                ++ausgenommen;
            else if (!fehler.isEmpty() && !fehler.isNull()
                && !(fehler.isArray() && fehler.asArray().upperBound() < fehler.asArray().lowerBound()))
                ++fehlerhaft;
            else
                ++ok;
            ++geprüft;
            frmPrüfung->stand(i + 1, ok, fehlerhaft);
        }
        frmPrüfung->beenden();
    }
    const QString t = listenvorlage::PrüfErgebnisText(geprüft, ok, fehlerhaft, ausgenommen);
    Meldung(t);
    if (fehlgeschlagen > 0)
        Meldung(QString::number(fehlgeschlagen) + QStringLiteral(" Nachrichten konnten nicht geprüft werden!\r\n")
                + bericht,
            Knöpfe::Ausrufezeichen);
    return t;
}

} // namespace versandstatistik
