// SPDX-License-Identifier: GPL-3.0-or-later
// Notes and information of the overview's messages: the note frame with the processing
// status, the hover notes beside the rows, the list of message numbers with the jump into the
// dispatch log, the dispatch information for the clipboard and the printing of message forms.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/hospital/fall_krankenhaus/markierungs_leiste.h"
#include "dialogs/shared/notiz_rahmen/notiz_rahmen.h"
#include "framework/base/debug.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/combo_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

namespace fallkh
{

namespace
{

// Builds two note frames at run time and connects them, the marker strip and the options menu to
// the overview's rows. The note being edited lives in the shared variables of N:
// NachrichtHinweisÖffnen fills them, BearbeitungsStatusKnopf has them changed and copies them back
// into the row. Hovering runs from the signals of m_markierungen to NotizZeigen and
// NotizVerbergen, which read the notes kept in m_übersicht. notizenVerbinden must run before these
// methods, as it creates the frames they use, and needs m_markierungen to exist. Field values pass
// through zahl, which turns Null, Empty, missing values and arrays into 0.
qint32 zahl(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? 0 : platform::automation::toLong(v);
}

/// A right mouse press on a widget.
class RechtsKlick final : public QObject
{
public:
    // The target is the parent and so owns the filter, which is why callers need not keep the
    // pointer. A press goes to the child under the pointer, so the children are filtered too, but
    // only those that exist at this moment.
    RechtsKlick(QWidget* ziel, std::function<void()> aktion)
        : QObject(ziel)
        , m_aktion(std::move(aktion))
    {
        ziel->installEventFilter(this);
        for (QWidget* kind : ziel->findChildren<QWidget*>())
            kind->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A press that a child ignores travels on to its parent and is seen here again, so the
        // action must bear being run twice for one click. Hiding a widget does.
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
            m_aktion();
        // Returning false lets the widget handle the event as usual after the action.
        return false;
    }

private:
    std::function<void()> m_aktion;
};

} // namespace

void frmDialog::notizenVerbinden()
{
    using platform::ui::CommandButton;
    // Both frames become siblings of the grid, so they can lie above it and use the same
    // coordinates.
    QWidget* seite = ui->grdNachrichten->parentWidget();

    // The note frame of the current message.
    notizrahmen::Art art;
    art.titel = QStringLiteral("Notiz zur Nachricht");
    const auto rahmen = notizrahmen::Bauen(seite, art, this, [this](int index) { BearbeitungsStatusKnopf(index); });
    m_frmBearbeitungsStatus = rahmen.rahmen;
    m_frmBearbeitungsStatus->move(170, 24);
    auto* notiz = rahmen.notiz;
    auto* system = rahmen.system;
    // The text box pointer is captured by value, because the local variable is gone by the time
    // the signal arrives.
    connect(notiz, &platform::ui::TextBox::DblClick, this, [this, notiz] {
        framework::base::kalVORITesDebug::WertAnzeigen(Variant(notiz->Text()), Variant(QStringLiteral("HinweisText")));
        m_frmBearbeitungsStatus->setAutoFillBackground(true);
        m_frmBearbeitungsStatus->hide();
    });
    connect(system, &platform::ui::TextBox::DblClick, this, [this, system] {
        framework::base::kalVORITesDebug::WertAnzeigen(
            Variant(system->Text()), Variant(QStringLiteral("SystemHinweis")));
        m_frmBearbeitungsStatus->setAutoFillBackground(true);
        m_frmBearbeitungsStatus->hide();
    });

    // The hover frame of a row's note.
    m_frmNotizNachricht = new platform::ui::Frame(seite);
    m_frmNotizNachricht->setObjectName(QStringLiteral("frmNotizNachricht"));
    m_frmNotizNachricht->setCaption(QStringLiteral("Notiz zur Nachricht"));
    m_frmNotizNachricht->setGeometry(50, 20, 281, 283);
    auto* hinweis = new platform::ui::Label(m_frmNotizNachricht);
    hinweis->setObjectName(QStringLiteral("lblHinweisNachricht"));
    hinweis->setWordWrap(true);
    hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hinweis->setAutoFillBackground(true);
    hinweis->setBackColor(platform::ui::SystemColor::WindowBackground);
    hinweis->setForeColor(platform::ui::SystemColor::WindowText);
    hinweis->setGeometry(8, 20, 265, 255);
    auto* schließen = new CommandButton(m_frmNotizNachricht);
    schließen->setObjectName(QStringLiteral("cmdNotizNachrichtSchließen"));
    schließen->setCaption(QStringLiteral("X"));
    // The button ends at y 18 and the label begins at y 20, so the label does not cover it.
    schließen->setGeometry(253, 0, 24, 18);
    // The frame lies over the grid and must paint its own background, or the rows would show
    // through.
    m_frmNotizNachricht->setAutoFillBackground(true);
    m_frmNotizNachricht->hide();
    connect(schließen, &CommandButton::Click, this, [this] { m_frmNotizNachricht->hide(); });
    // Moving the pointer onto the text closes the frame, so it does not stay in the way of the
    // rows beneath.
    connect(
        hinweis, &platform::ui::Label::MouseMove, this, [this](int, int, int, int) { m_frmNotizNachricht->hide(); });
    // The flag tells whether the row has a note; moving on to a row without one closes the frame
    // of the previous row.
    connect(m_markierungen, &MarkierungsLeiste::NotizBewegt, this, [this](int index, bool vorhanden) {
        if (vorhanden)
            NotizZeigen(index);
        else
            NotizVerbergen();
    });
    connect(m_markierungen, &MarkierungsLeiste::Verlassen, this, [this] { m_frmNotizNachricht->hide(); });
    connect(m_markierungen, &MarkierungsLeiste::NotizDoppelklick, this, [this](int index, bool vorhanden) {
        if (vorhanden)
            NotizDoppelklick(index);
    });

    // Options menu.
    platform::ui::AktionVerbinden(ui->mnuNachrichtenNummern, this, [this] {
        // The menu entry works as a switch, and the box is raised so that its siblings do not
        // cover it.
        ui->txtNachrichtenNummern->setVisible(!ui->txtNachrichtenNummern->isVisible());
        ui->txtNachrichtenNummern->raise();
    });
    new RechtsKlick(ui->txtNachrichtenNummern, [this] { ui->txtNachrichtenNummern->hide(); });
    connect(ui->txtNachrichtenNummern, &platform::ui::TextBox::DblClick, this, [this] {
        D::DialogAufrufen(QStringLiteral("dispatch_log"), 0, VersandprotokollParameter());
    });
    platform::ui::AktionVerbinden(ui->mnuVersandInfo, this, [this] {
        // Leaves before the clipboard is cleared, so an empty overview does not cost the user its
        // content.
        if (m_übersicht->Zeilen() == 0)
            return;
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(VersandInformation(ui->grdNachrichten->Row()));
    });
    platform::ui::AktionVerbinden(ui->mnuNachrichtenFormulare, this, [this] {
        std::vector<qint32> nummern;
        // The query numbers are counted from 1 up to and including Abfragen().
        for (int i = 1; i <= m_übersicht->Abfragen(); ++i)
            nummern.push_back(m_übersicht->AbfrageNummer(i));
        NachrichtenFormulareDrucken(nummern);
    });
}

void frmDialog::NachrichtHinweisÖffnen()
{
    const int r = ui->grdNachrichten->Row();
    // The number is stored even if it is below 1 and no frame opens, because
    // BearbeitungsStatusKnopf later compares the row with it.
    N::HinweisNachrichtNummer = m_übersicht->Nummer(r);
    if (N::HinweisNachrichtNummer < 1)
        return;
    // The missing value takes up place 0, so the three names stand at 1 to 3, the places the
    // results are read from below.
    const Variant felder = platform::automation::callMethod(oNachricht,
        QStringLiteral("FelderLesen"),
        {Variant(SafeArray::of({Variant::missing(),
             Variant(QStringLiteral("BearbeitungsStatus")),
             Variant(QStringLiteral("HnweisText")),
             Variant(QStringLiteral("SystemHinweis"))})),
            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(N::HinweisNachrichtNummer))});
    // A result that is no array, or too short, counts as 0 for the field concerned.
    const auto feld = [&felder](int i) {
        return felder.isArray() && i <= felder.asArray().upperBound() ? zahl(felder.asArray().at(i)) : 0;
    };
    N::HinweisBearbeitungsStatus = qint16(feld(1));
    N::HinweisTextNummer = feld(2);
    N::SystemHinweisNummer = feld(3);
    // This call takes no arguments, so the values in N have to be set before it.
    N::BearbeitungsStatusAnzeigen();
    m_frmBearbeitungsStatus->show();
    m_frmBearbeitungsStatus->raise();
}

void frmDialog::BearbeitungsStatusKnopf(int index)
{
    const int r = ui->grdNachrichten->Row();
    N::BearbeitungsStatusÄndern(qint16(index), nullptr, nullptr);
    // The grid's current row may have changed since the frame was opened. If it was opened for
    // message 50 and the current row now holds 51, the numbers differ and that row's note stays
    // untouched. Index 2 never writes back.
    if (index != 2 && r >= 1 && m_übersicht->Nummer(r) == N::HinweisNachrichtNummer) {
        m_übersicht->NotizSetzen(r, {N::HinweisBearbeitungsStatus, N::HinweisTextNummer, N::SystemHinweisNummer});
        // The strip is repainted because the row's note has just changed.
        m_markierungen->update();
    }
}

void frmDialog::NotizZeigen(int index)
{
    // The index counts the rows in view from 0: with TopRow 5, index 2 means row 7.
    const int zeile = index + ui->grdNachrichten->TopRow();
    // While the overview is rebuilt its notes do not cover every row yet.
    if (!m_übersicht->NotizenVollständig() || m_übersicht->Zeilen() < ui->grdNachrichten->Rows() - 1)
        return;
    // From here on each row below the heading is known to have its note, since Rows() - 1 leaves
    // out row 0.
    const ZeilenNotiz n = m_übersicht->Notiz(zeile);
    auto* hinweis = m_frmNotizNachricht->findChild<platform::ui::Label*>(QStringLiteral("lblHinweisNachricht"));
    // Uses the same layout as the field query, with place 0 unused and the three values at 1 to 3.
    hinweis->setCaption(N::BearbeitungsHinweisText(Variant(SafeArray::of(
        {Variant::null(), Variant(n.bearbeitungsStatus), Variant(n.hinweisText), Variant(n.systemHinweis)}))));
    m_frmNotizNachricht->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(zeile));
    // The row's top is measured within the strip, so the strip's own y is added; a row that begins
    // above the view counts as 0.
    const int oben = std::max(m_markierungen->ZeilenOben(zeile), 0) + m_markierungen->y();
    // Keeps the lower edge on the page: with a page height of 500 and a frame height of 283, a top
    // of 300 becomes 217. If the page is lower than the frame, the top is 0.
    m_frmNotizNachricht->move(m_markierungen->x() + m_markierungen->width(),
        std::min(oben, std::max(m_frmNotizNachricht->parentWidget()->height() - m_frmNotizNachricht->height(), 0)));
    m_frmNotizNachricht->show();
    m_frmNotizNachricht->raise();
}

void frmDialog::NotizVerbergen()
{
    // Empties the text as well, unlike the other ways of closing the frame, which only hide it.
    // NotizZeigen sets it anew for the next row.
    m_frmNotizNachricht->findChild<platform::ui::Label*>(QStringLiteral("lblHinweisNachricht"))->setCaption(QString());
    m_frmNotizNachricht->hide();
}

void frmDialog::NotizDoppelklick(int index)
{
    // Filled again first, since moving over the text or leaving the strip may have closed the
    // frame. The text is then read from the label, so the larger display matches the hover text.
    NotizZeigen(index);
    const QString text
        = m_frmNotizNachricht->findChild<platform::ui::Label*>(QStringLiteral("lblHinweisNachricht"))->Caption();
    framework::base::kalVORITesDebug::WertAnzeigen(Variant(text), Variant(m_frmNotizNachricht->Caption()));
    m_frmNotizNachricht->hide();
}

QString frmDialog::VersandprotokollParameter()
{
    qint32 gesetz = 0;
    // The law is taken from the first queried message alone and stands for the whole list. Without
    // queried messages it remains 0 and the parameter is left out.
    if (m_übersicht->Abfragen() > 0) {
        const Variant variante = platform::automation::callMethod(oNachricht,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("NachrichtenTypVariante")),
                Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(m_übersicht->AbfrageNummer(1)))});
        const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(variante);
        if (zeile.isArray() && zeile.asArray().upperBound() >= 2)
            gesetz = zahl(zeile.asArray().at(2));
    }
    // With "12,13" in the box and law 5 the result is " -P:-N12,13 -GV5".
    QString p = QStringLiteral(" -P:-N") + ui->txtNachrichtenNummern->Text();
    if (gesetz != 0)
        p += QStringLiteral(" -GV") + QString::number(gesetz);
    return p;
}

QString frmDialog::VersandInformation(int zeile) const
{
    const ÜbersichtsZustand& z = *m_übersicht;
    const int k = ui->comKennung->ListIndex();
    // Without a chosen entry the first line is empty but still there, so the number of lines does
    // not depend on the choice.
    QString t = (k >= 0 ? ui->comKennung->List(k) : QString()) + CRLF;
    QString referenz, übertragung;
    // The first file of the wanted type supplies reference and transfer date. If there is none,
    // both stay empty and the sentence below is written without them.
    for (int i = 1; i <= z.DateiAnzahl(zeile); ++i)
        if (DateiTypText(z.DateiElement(zeile, i, 9), bKassenSicht ? QStringLiteral("KK") : QStringLiteral("KH"))
            == QLatin1String("Datei Krankenkasse")) {
            referenz = z.DateiElement(zeile, i, 6);
            übertragung = z.DateiElement(zeile, i, 5);
            break;
        }
    const QString von = z.Element(zeile, 11), nach = z.Element(zeile, 12);
    const QString partner = ui->grdNachrichten->TextMatrix(zeile, 1);
    // Only the directions KH to KK and KK to KH add a transfer block. For other pairs the text
    // consists of the first line and the message type.
    if (von == QLatin1String("KH") && nach == QLatin1String("KK"))
        t += QStringLiteral("übermittelt mit Dateinummer ") + referenz + QStringLiteral(" am ") + übertragung + CRLF
            + QStringLiteral("an Kostenträger : ") + partner + CRLF; // its own line, as for received messages
    else if (von == QLatin1String("KK") && nach == QLatin1String("KH"))
        t += QStringLiteral("empfangen mit Dateinummer ") + referenz + QStringLiteral(" am ") + übertragung + CRLF
            + QStringLiteral("von Kostenträger : ") + partner + CRLF;
    return t + QStringLiteral("MeldungsTyp : ") + z.Element(zeile, 4);
}

void frmDialog::NachrichtenFormulareDrucken(const std::vector<qint32>& nummern)
{
    // Checked before the call, so an empty overview gives a message instead of a print job without
    // numbers.
    if (nummern.empty()) {
        Meldung(QStringLiteral("Keine Einträge in der Nachrichtenübersicht!"));
        return;
    }
    // The first element is an array of its own with the window title, followed by the plain
    // numbers: messages 7 and 9 give [[title], 7, 9].
    std::vector<Variant> p {Variant(SafeArray::of({Variant(windowTitle())}))};
    for (qint32 n : nummern)
        p.emplace_back(n);
    // An automation error ends in a message and the dialog remains usable; other exceptions are
    // passed on to the caller.
    try {
        platform::automation::callMethod(D::Sitzung,
            QStringLiteral("DokumentAusgabe"),
            {Variant(QStringLiteral("Nachrichtenformulare")), Variant(SafeArray::of(std::move(p)))});
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Nachrichtenformulare drucken - Fehler: ") + fehler.description(),
            framework::dialog::Knöpfe::Kritisch);
    }
}

} // namespace fallkh
