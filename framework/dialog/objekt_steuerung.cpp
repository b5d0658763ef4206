// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/objekt_steuerung.h"

#include "ui_frm_vorgabe.h"

#include "framework/dialog/aendern_pruefung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_vorgabe.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nach_dem_ersten_bild.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"
#include "platform/os/paths.h"
#include "platform/print/printers.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/named_control.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace framework::dialog::kalVORITesVorgabe
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
namespace D = kalVORITesDialog;

qint16 Bearbeitungsmodus = Anzeigen;
KriterienListe Kriterien;
QHash<QString, QString> KrankenhausNamen;

namespace
{

/// The process's follow-up of a confirmed save (NachBestätigtemSpeichernSetzen).
std::function<void()>& nachBestätigtemSpeichern()
{
    static std::function<void()> aufruf;
    return aufruf;
}

/// The save has landed: what is to follow it runs.
void speichernBestätigt()
{
    if (nachBestätigtemSpeichern())
        nachBestätigtemSpeichern()();
}

const QString CRLF = QStringLiteral("\r\n");
constexpr qint32 Trefferschwelle = 1000;
constexpr qsizetype ListenGrenze = 31000;
constexpr qsizetype ListenKürzung = 30000;

HauptForm* form = nullptr;
std::function<bool(HauptForm&)> änderungsPrüfung;
std::function<bool(HauptForm&)> änderungsRecht;
qint32 schwelle = Trefferschwelle;
int listenStil = 0; // 0 not decided, 1 hospital case, 2 general
DruckRoutine druckRoutine;
ExportRoutine exportRoutine;
std::function<bool()> druckerPrüfung;

template <class T> T* element(const QString& name)
{
    if (!form || !form->fenster())
        return nullptr;
    QWidget* fenster = form->fenster();
    if (fenster->objectName() == name)
        return qobject_cast<T*>(fenster);
    return platform::ui::findNamedControl<T>(fenster, name);
}

QComboBox* comKennung()
{
    return element<QComboBox>(QStringLiteral("comKennung"));
}

QStatusBar* statusBar()
{
    return element<QStatusBar>(QStringLiteral("StatusBar"));
}

/// The status bar for the busy display: looked up only when the display shows pictures (a
/// search of the whole form, which finds nothing on forms with the platform's status bar).
QStatusBar* beschäftigtLeiste()
{
    return D::BeschäftigtBilderVorhanden() ? statusBar() : nullptr;
}

void statusText(const QString& text)
{
    if (auto* plattform = element<platform::ui::StatusBar>(QStringLiteral("StatusBar"))) {
        // The platform's status bar: its first panel, or the simple text without panels.
        if (plattform->PanelCount() > 0)
            plattform->Panels(1)->setText(text);
        else
            plattform->setSimpleText(text);
        return;
    }
    QStatusBar* leiste = statusBar();
    if (!leiste)
        return;
    // The first panel: a label named Panel_1 when the form has one, else the bar's message.
    if (auto* panel = leiste->findChild<QLabel*>(QStringLiteral("Panel_1")))
        panel->setText(text);
    else
        leiste->showMessage(text);
}

void rahmenText(const QString& text)
{
    if (auto* rahmen = element<QGroupBox>(QStringLiteral("fraObjekt")))
        rahmen->setTitle(text);
}

void aktivieren(const char* name, bool an)
{
    const QString n = QString::fromUtf8(name);
    if (auto* w = element<QWidget>(n))
        w->setEnabled(an);
    else if (auto* a = element<QAction>(n))
        a->setEnabled(an);
}

void sichtbar(const char* name, bool an)
{
    if (auto* w = element<QWidget>(QString::fromUtf8(name)))
        w->setVisible(an);
}

/// Message and search-list forms, whose key the server gives, keep the key box and the selection
/// combo as placeholders of a few pixels in the frame's corner: they stay hidden there instead of
/// covering the frame's caption.
bool platzhalter(const QWidget* w)
{
    return w->width() <= 10 && w->height() <= 10;
}

/// Shows the key box in place of the selection combo.
void kennungsFeldZeigen()
{
    auto* w = element<QWidget>(QStringLiteral("txtKennung"));
    if (w && !platzhalter(w))
        w->setVisible(true);
}

void kennungsListeZeigen(QComboBox* liste)
{
    if (liste && !platzhalter(liste))
        liste->setVisible(true);
}

/// The toolbar's buttons by position 1 … n (placeholders count).
QAction* knopf(int position)
{
    auto* leiste = element<QToolBar>(QStringLiteral("ToolObjekt"));
    if (!leiste)
        return nullptr;
    const QList<QAction*> aktionen = leiste->actions();
    return position >= 1 && position <= aktionen.size() ? aktionen.at(position - 1) : nullptr;
}

void knöpfe(std::initializer_list<int> positionen, bool an)
{
    for (int p : positionen)
        if (QAction* a = knopf(p))
            a->setEnabled(an);
}

void gedrückt(int position)
{
    for (int p = 1; p <= 4; ++p)
        if (QAction* a = knopf(p)) {
            a->setCheckable(true);
            a->setChecked(p == position);
        }
}

void menüs(std::initializer_list<const char*> namen, bool an)
{
    for (const char* n : namen)
        if (auto* a = element<QAction>(QString::fromUtf8(n)))
            a->setEnabled(an);
}

void menüHaken(const char* gewählt)
{
    for (const char* n : {"mnuObjektLöschen", "mnuObjektAnlegen", "mnuObjektÄndern", "mnuObjektAnzeigen"})
        if (auto* a = element<QAction>(QString::fromUtf8(n))) {
            a->setCheckable(true);
            a->setChecked(qstrcmp(n, gewählt) == 0);
        }
}

void aktionsKnopf(bool zeigen, bool an, const QString& text)
{
    if (auto* k = element<QAbstractButton>(QStringLiteral("cmdNeu"))) {
        if (!text.isEmpty())
            k->setText(text);
        k->setVisible(zeigen);
        k->setEnabled(an);
    }
}

void sucheFreigeben(bool an)
{
    aktivieren("txtVorgabe", an);
    aktivieren("cmdSuchen", an);
    aktivieren("cmdSelektieren", an);
}

bool druckerVorhanden()
{
    if (druckerPrüfung)
        return druckerPrüfung();
    // The PDF printer counts: only where not even it exists is printing off.
    return !platform::print::Printers().isEmpty();
}

/// The printer question waiting for the window: for its first paint, or (`nachDemStart`) for the
/// event loop once the start is done.
void nachDemErstenBild(QWidget* fenster, std::function<void()> tun, bool nachDemStart = false)
{
    static QPointer<QObject> wartend;
    if (wartend)
        return;
    if (!nachDemStart) {
        wartend = framework::dialog::NachDemErstenBild(fenster, std::move(tun));
        return;
    }
    auto* warten = new QObject(fenster);
    QTimer::singleShot(0, warten, [warten, tun = std::move(tun)] {
        warten->deleteLater();
        tun();
    });
    wartend = warten;
}

// The selection list: a platform combo box keeps its item data in its own role and fires its
// Click event when another entry is selected (the main form wires it to comKennung_Click); a
// plain QComboBox keeps the data as user data, and the controller runs the click itself.
platform::ui::ComboBox* plattformListe(QComboBox* liste)
{
    return qobject_cast<platform::ui::ComboBox*>(liste);
}

void listeLeeren(QComboBox* liste)
{
    if (auto* p = plattformListe(liste))
        p->Clear();
    else
        liste->clear();
}

void eintragAnfügen(QComboBox* liste, const QString& text, qint32 nummer)
{
    if (auto* p = plattformListe(liste)) {
        p->AddItem(text);
        p->setItemData(p->NewIndex(), nummer);
    } else {
        liste->addItem(text, nummer);
    }
}

// All entries in one go: the platform's list then tells its view once, not once per entry.
void einträgeAnfügen(QComboBox* liste, const QStringList& texte, const QList<qint32>& nummern)
{
    if (auto* p = plattformListe(liste)) {
        p->AddItems(texte, nummern);
        return;
    }
    for (qsizetype i = 0; i < texte.size(); ++i)
        liste->addItem(texte.at(i), nummern.at(i));
}

qint32 eintragsNummer(QComboBox* liste, int index)
{
    if (auto* p = plattformListe(liste))
        return p->ItemData(index);
    return liste->itemData(index).toInt();
}

void eintragsNummerSetzen(QComboBox* liste, int index, qint32 nummer)
{
    if (auto* p = plattformListe(liste))
        p->setItemData(index, nummer);
    else
        liste->setItemData(index, nummer);
}

void auswahlAufheben(QComboBox* liste)
{
    if (auto* p = plattformListe(liste)) {
        p->setListIndex(-1);
        return;
    }
    const QSignalBlocker stumm(liste);
    liste->setCurrentIndex(-1);
}

/// Selects an entry and loads it, as the user's click does.
void eintragWählen(QComboBox* liste, int index)
{
    auto* p = plattformListe(liste);
    if (p && p->ListIndex() != index) {
        p->setListIndex(index);
        return;
    }
    if (!p) {
        const QSignalBlocker stumm(liste);
        liste->setCurrentIndex(index);
    }
    form->comKennung_Click();
}

bool ausgewählt()
{
    QComboBox* liste = comKennung();
    return liste && liste->currentIndex() >= 0;
}

qint32 gewählteNummer()
{
    QComboBox* liste = comKennung();
    return liste && liste->currentIndex() >= 0 ? eintragsNummer(liste, liste->currentIndex()) : 0;
}

void sessionFreigabe()
{
    platform::automation::callMethod(D::Sitzung, QStringLiteral("SessionFreigabe"));
}

Variant objekt(const char* member, std::vector<Variant> argumente = {})
{
    return platform::automation::callMethod(D::DialogObjekt, QString::fromUtf8(member), std::move(argumente));
}

void datensatzÖffnen(qint32 nummer);

bool amEnde()
{
    return platform::automation::toBoolean(objekt("EOF"));
}

QString alsText(const Variant& wert)
{
    if (wert.isEmpty() || wert.isNull() || wert.isArray() || wert.isObject() || wert.isError())
        return {};
    return platform::automation::toText(wert);
}

QString klassenName()
{
    if (!D::DialogObjekt)
        return {};
    QString name = D::DialogObjekt->typeName();
    return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
}

void warten()
{
    QCoreApplication::processEvents();
}

// --- Saves the user can trust ------------------------------------------------------------

/// The change stamp of the record the form shows, as the server read it with the record, and
/// the class of the dialog's server object (known while the connection stood).
struct GeladenerStand
{
    qint32 nummer = 0;
    Variant stand;
    QString klasse;
} geladen;
/// The last save or delete ended on a lost connection, a refused stale record or the form's own
/// refusal (`ObjektPrüfen`): nothing was stored, the form keeps what the user typed.
bool unterbrochen = false;
/// The dialog's server object was lost with its connection: a new one is made for the next use.
bool objektErneuern = false;

/// Remembers the stamp of the current record of the dialog's server object. Only a server
/// object of another process keeps stamps; a stamp that cannot be read is none.
void standMerken(qint32 nummer)
{
    geladen.nummer = 0;
    geladen.stand = Variant();
    if (!D::DialogObjekt || !platform::ipc::isRemote(D::DialogObjekt) || nummer <= 0)
        return;
    try {
        geladen.klasse = klassenName();
        const Variant stand = platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Änderungsstand"));
        if (stand.isNumeric()) {
            geladen.nummer = nummer;
            geladen.stand = stand;
        }
    } catch (const AutomationError& fehler) {
        if (platform::ipc::isConnectionLost(fehler))
            throw;
    }
}

/// Between Edit and the form's write: the server refuses the save when the stored record is no
/// longer the one the user loaded.
void standSetzen(qint32 nummer)
{
    if (geladen.nummer == nummer && nummer > 0 && !geladen.stand.isEmpty())
        platform::automation::letProperty(D::DialogObjekt, QStringLiteral("Änderungsstand"), geladen.stand);
}

/// Whether the stamp of record `nummer` was read with it.
bool stempelGeladen(qint32 nummer)
{
    return geladen.nummer == nummer && nummer > 0 && !geladen.stand.isEmpty();
}

/// Deletes the opened record; with its loaded stamp sent after Edit, so that the server refuses
/// the delete when another user saved the record meanwhile.
void datensatzLöschen(qint32 nummer)
{
    if (stempelGeladen(nummer)) {
        objekt("Edit");
        standSetzen(nummer);
    }
    objekt("Delete");
}

/// After a lost connection: once the session is back (SessionFreigabe), the dialog's server
/// object is made anew, since the old one went with its connection.
QString dialogObjektKlasse()
{
    return geladen.klasse.isEmpty() ? D::ServerObjektKlasse(D::DialogObjekt) : geladen.klasse;
}

void dialogObjektErneuern()
{
    const QString klasse = dialogObjektKlasse();
    if (!objektErneuern || klasse.isEmpty())
        return;
    D::GemeinsameServerObjekteFreigeben();
    D::DialogObjekt = D::ServerObjektErzeugen(klasse);
    objektErneuern = false;
}

/// Opens a record of the dialog's server object. An object that went with a lost connection
/// (the session came back as a new one) is made anew and the read sent once more: a read has
/// written nothing, so the save that follows goes through with the user's input.
void datensatzÖffnen(qint32 nummer)
{
    const Variant bedingung(QStringLiteral("Nummer = ") + QString::number(nummer));
    try {
        objekt("OpenRecordSet", {bedingung});
        return;
    } catch (const AutomationError& fehler) {
        if (!platform::ipc::isConnectionLost(fehler) || dialogObjektKlasse().isEmpty())
            throw;
    }
    objektErneuern = true;
    sessionFreigabe();
    dialogObjektErneuern();
    objekt("OpenRecordSet", {bedingung});
}

/// The server's refusal of a save over a record another user saved meanwhile.
bool veraltet(const AutomationError& fehler)
{
    return fehler.number() == Fehler::Allgemein
        && fehler.description().contains(QStringLiteral("inzwischen von einem anderen Benutzer geändert"));
}

/// How far a save or delete came: nothing that writes sent yet, a write on its way, the write
/// answered. A connection lost on the way is told to the user as what is known of it; nothing
/// is repeated, so a write whose outcome is unknown is never sent twice.
class Schreibvorgang
{
public:
    explicit Schreibvorgang(bool löschen)
        : m_löschen(löschen)
    { }
    /// Before the first call that may write.
    void beginnt()
    {
        m_stand = Stand::Unterwegs;
        m_gesendet = platform::ipc::requestsMaybeExecuted();
    }
    /// The write call (Update, Delete) has answered.
    void bestätigt() { m_stand = Stand::Bestätigt; }

    /// Shows the message for a lost connection or a stale record and answers true; false for
    /// any other error, which goes on to the caller.
    bool melden(const AutomationError& fehler) const
    {
        if (veraltet(fehler)) {
            Meldung(fehler.description(), Knöpfe::Ausrufezeichen);
            return true;
        }
        if (!platform::ipc::isConnectionLost(fehler))
            return false;
        objektErneuern = true;
        // Nothing went out once the writing began: the failed request never left, and no other
        // request that a server may have acted on was sent since.
        const bool nichts = m_stand == Stand::Keiner
            || (m_stand == Stand::Unterwegs && platform::ipc::isConnectionLostNotSent(fehler)
                && platform::ipc::requestsMaybeExecuted() == m_gesendet);
        const bool nachricht
            = geladen.klasse == QLatin1String("Nachricht") || klasseOhneAufruf() == QLatin1String("Nachricht");
        const QString was = nachricht ? QStringLiteral("die Nachricht") : QStringLiteral("der Datensatz");
        const QString Was = nachricht ? QStringLiteral("Die Nachricht") : QStringLiteral("Der Datensatz");
        const QString sie = nachricht ? QStringLiteral("sie") : QStringLiteral("ihn");
        const QString getan = m_löschen ? QStringLiteral("gelöscht") : QStringLiteral("gespeichert");
        const QString unterbrochen = QStringLiteral("Die Verbindung zum Server ist unterbrochen. ");
        QString text;
        if (m_stand == Stand::Bestätigt)
            text = Was + QStringLiteral(" wurde ") + getan
                + QStringLiteral("; danach wurde die Verbindung zum Server unterbrochen. Bitte öffnen Sie ")
                + (m_löschen ? QStringLiteral("die Liste") : sie) + QStringLiteral(" neu.");
        else if (nichts)
            text = unterbrochen + Was + QStringLiteral(" wurde nicht ") + getan
                + (m_löschen ? QStringLiteral(".")
                             : QStringLiteral("; Ihre Eingaben bleiben erhalten. Bitte speichern Sie erneut, sobald "
                                              "die Verbindung wiederhergestellt ist."));
        else
            text = unterbrochen + QStringLiteral("Ob ") + was + QStringLiteral(" ") + getan
                + QStringLiteral(" wurde, ist nicht bekannt; bitte öffnen Sie ") + sie + QStringLiteral(" neu.");
        Meldung(text, Knöpfe::Kritisch);
        return true;
    }

private:
    /// The class of the dialog's server object when its type name is known without a call.
    static QString klasseOhneAufruf()
    {
        try {
            if (D::DialogObjekt && !platform::ipc::isRemote(D::DialogObjekt))
                return klassenName();
        } catch (const AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Klasse des Dialogobjekts"));
        }
        return {};
    }

    enum class Stand { Keiner, Unterwegs, Bestätigt };
    bool m_löschen;
    Stand m_stand = Stand::Keiner;
    quint64 m_gesendet = 0;
};

QString tausender(qsizetype zahl)
{
    // "#,###,###,000" in the German locale: at least three digits, dots between thousands.
    QString ziffern = QString::number(zahl).rightJustified(3, QLatin1Char('0'));
    for (qsizetype i = ziffern.size() - 3; i > 0; i -= 3)
        ziffern.insert(i, QLatin1Char('.'));
    return ziffern;
}

void fensterNachVorne()
{
    if (form && form->fenster() && form->fenster()->isVisible()) {
        form->fenster()->raise();
        form->fenster()->activateWindow();
    }
}

} // namespace

void HauptFormSetzen(HauptForm* hauptForm)
{
    form = hauptForm;
}

HauptForm* Hauptform()
{
    return form;
}

void SucheAusführen(const Variant& suchText)
{
    if (!form)
        return;
    D::Beschäftigt busy(beschäftigtLeiste());
    rahmenText(QStringLiteral("es wird noch gesucht"));
    auto vorgabe = TextFeld(element<QWidget>(QStringLiteral("txtVorgabe")));
    QString bedingung;
    try {
        bedingung = SuchbedingungBilden(
            suchText, vorgabe ? vorgabe->text() : QString(), form->ObjektVorgabeUnsichtbar(), Kriterien);
    } catch (const AutomationError& fehler) {
        Meldung(QStringLiteral("Suchvorgabe - Fehler: ") + fehler.description() + CRLF + CRLF
                + QStringLiteral("Fehlerhafte Vorgabe: ") + (vorgabe ? vorgabe->text() : QString()),
            Knöpfe::Ausrufezeichen);
        if (QComboBox* liste = comKennung())
            listeLeeren(liste);
        rahmenText(QStringLiteral("Auswahl"));
        return;
    }
    KennungFüllen(bedingung);
    KennungAufklappen();
    statusText(QStringLiteral("Es stehen neue Suchergebnisse in der Auswahlliste bereit"));
}

namespace
{

/// A fill of the selection list that is running, its condition, and the condition of one asked
/// for meanwhile.
bool füllungLäuft = false;
QString füllungBedingung;
std::optional<QString> füllungDanach;

bool kennungEinmalFüllen(const QString& bedingung);

} // namespace

bool KennungFüllen(const QString& bedingung)
{
    // A search started while the list is being filled (the form's activation during the wait for
    // the server, say) runs once the running fill is done, so that it does not close the fill's
    // record set.
    if (füllungLäuft) {
        // The same search brings the same list: the running fill answers it.
        if (bedingung != füllungBedingung)
            füllungDanach = bedingung;
        return false;
    }
    füllungLäuft = true;
    füllungBedingung = bedingung;
    bool gefüllt = false;
    try {
        gefüllt = kennungEinmalFüllen(bedingung);
    } catch (...) {
        füllungLäuft = false;
        füllungDanach.reset();
        throw;
    }
    füllungLäuft = false;
    if (std::optional<QString> danach = std::exchange(füllungDanach, std::nullopt))
        return KennungFüllen(*danach);
    return gefüllt;
}

namespace
{

bool kennungEinmalFüllen(const QString& bedingung)
{
    QComboBox* liste = comKennung();
    if (!form || !liste)
        return false;
    if (listenStil == 0)
        listenStil = D::ProgrammName == QLatin1String("Fall Krankenhaus") || D::ProgrammName == QLatin1String("FallKH")
            ? 1
            : 2;
    auto vorgabe = TextFeld(element<QWidget>(QStringLiteral("txtVorgabe")));
    try {
        form->ListeAuswählbarerObjekteÖffnen(GroßSchreiben(bedingung.trimmed()));
    } catch (const AutomationError& fehler) {
        Meldung(QStringLiteral("Suchvorgabe - Fehler: ") + fehler.description() + CRLF + CRLF
                + QStringLiteral("Fehlerhafte Vorgabe: ") + (vorgabe ? vorgabe->text() : QString()),
            Knöpfe::Ausrufezeichen);
        listeLeeren(liste);
        rahmenText(QStringLiteral("Auswahl"));
        return false;
    }
    try {
        form->ObjektInitialisieren();
    } catch (const AutomationError& fehler) {
        Meldung(QStringLiteral("ObjektInitialisieren - Fehler: ") + fehler.description());
        return false;
    }
    try {
        listeLeeren(liste);
        bool lesen = true;
        const QString benutzer = alsText(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")));
        if (GroßSchreiben(benutzer) == QLatin1String("WARTUNG")) {
            const qint32 treffer = platform::automation::toLong(objekt("RowCount"));
            if (treffer > schwelle) {
                fensterNachVorne();
                if (Meldung(QStringLiteral("Suchabfrage ergibt ") + tausender(treffer) + QStringLiteral(" Treffer!")
                            + CRLF + CRLF + QStringLiteral("Auswahl anzeigen?"),
                        Knöpfe::Frage | Knöpfe::JaNein)
                    == Antwort::Ja)
                    schwelle = treffer + 1000;
                else
                    lesen = false;
            }
        }
        SafeArray zeilen;
        if (lesen) {
            const Variant antwort = objekt("Liste");
            if (antwort.isArray() && antwort.asArray().dimensions() == 1)
                zeilen = antwort.asArray();
        }
        objekt("CloseRecordSet");
        listeLeeren(liste);
        qint32 anzahl = zeilen.dimensions() == 1 ? std::max<qint32>(0, zeilen.upperBound()) : 0;
        if (anzahl > ListenGrenze) {
            Meldung(QStringLiteral("Ihre Suchabfrage ergibt ") + tausender(anzahl) + QStringLiteral(" Treffer!") + CRLF
                    + CRLF + QStringLiteral("Das Suchergebnis wird auf die ersten 30.000 Einträge reduziert!"),
                Knöpfe::Kritisch);
            anzahl = ListenKürzung;
        }
        liste->setVisible(false);
        liste->setUpdatesEnabled(false);
        std::optional<QSignalBlocker> stumm;
        if (!plattformListe(liste))
            stumm.emplace(liste);
        QStringList texte;
        QList<qint32> nummern;
        texte.reserve(anzahl);
        nummern.reserve(anzahl);
        // A row that cannot be read ends the filling; the rows before it stay in the list.
        std::exception_ptr lesefehler;
        try {
            for (qint32 i = 1; i <= anzahl; ++i) {
                const Variant& zeile = zeilen.at(i);
                if (!zeile.isArray() || zeile.asArray().dimensions() != 1)
                    continue;
                const SafeArray& z = zeile.asArray();
                auto wert = [&z](qint32 j) { return j <= z.upperBound() ? z.at(j) : Variant(); };
                QString text = alsText(wert(1));
                if (listenStil == 1) {
                    const QString ik = alsText(wert(2));
                    text += QStringLiteral(" -- ") + ik + QStringLiteral("  ") + KrankenhausNamen.value(ik);
                }
                const qint32 nummer = platform::automation::toLong(wert(0));
                texte.append(std::move(text));
                nummern.append(nummer);
            }
        } catch (const AutomationError&) {
            lesefehler = std::current_exception();
        }
        einträgeAnfügen(liste, texte, nummern);
        if (lesefehler)
            std::rethrow_exception(lesefehler);
        stumm.reset();
        liste->setUpdatesEnabled(true);
        auswahlAufheben(liste);
        kennungsListeZeigen(liste);
        rahmenText(QStringLiteral("Auswahl  aus  ") + QString::number(anzahl) + QStringLiteral("  Treffern"));
        if (anzahl == 1)
            eintragWählen(liste, 0);
        return true;
    } catch (const AutomationError& fehler) {
        liste->setUpdatesEnabled(true);
        kennungsListeZeigen(liste);
        Meldung(QStringLiteral("KennungFüllen - Fehler: ") + fehler.description(), Knöpfe::Ausrufezeichen);
        return false;
    }
}

} // namespace

void KennungAufklappen()
{
    QComboBox* liste = comKennung();
    if (liste && liste->count() >= 2 && liste->isVisible() && liste->isEnabled()) {
        liste->setFocus();
        liste->showPopup();
    }
}

void SchnellsucheAusführen(qint16& tastenCode, const Variant& spalten)
{
    if (tastenCode != 13)
        return;
    auto vorgabe = TextFeld(element<QWidget>(QStringLiteral("txtVorgabe")));
    if (vorgabe && spalten.isArray() && spalten.asArray().dimensions() == 1 && !vorgabe->text().isEmpty()) {
        const SafeArray& s = spalten.asArray();
        const qint32 anzahl = s.upperBound() - s.lowerBound() + 1;
        // Typed text reaches the condition only as a quoted value (inner quotes doubled, typed by
        // its criterion when the condition is translated) or as a literal LIKE pattern, so quotes,
        // "%" and "_" in it are searched for and cannot change the condition.
        const QString roh = vorgabe->text();
        const QString t = roh.trimmed();
        const Variant flagWert = s.at(s.lowerBound());
        const bool flagFehlt = flagWert.isMissing() || flagWert.isEmpty();
        const QString flag = alsText(flagWert);
        auto spalte = [&s](qint32 i) { return alsText(s.at(s.lowerBound() + i)); };
        auto istZahl = [](const QString& text) {
            bool ok = false;
            text.toDouble(&ok);
            return ok && !text.isEmpty();
        };
        const auto gleich = [&](qint32 i, const QString& wert) {
            return spalte(i) + QStringLiteral(" = \"")
                + QString(wert).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
        };
        const auto enthält = [&](qint32 i, const QString& wert) {
            return spalte(i) + QStringLiteral(" LIKE ")
                + D::SQLLikeMuster(wert, QStringLiteral("%"), QStringLiteral("%"));
        };
        bool schnell = !t.contains(QLatin1Char('=')) && !t.contains(QLatin1String("LIKE"));
        if (anzahl == 3) {
            schnell = schnell && !t.contains(QLatin1Char('>')) && !t.contains(QLatin1Char('<'));
            if (schnell) {
                if (!istZahl(t))
                    vorgabe->setText(enthält(2, t));
                else if (t.size() == 9 || (!flagFehlt && flag == QLatin1String("N")))
                    vorgabe->setText(gleich(1, roh));
                else if (flagFehlt)
                    vorgabe->setText(enthält(1, t));
            }
        } else if (anzahl == 2 && !flagFehlt && schnell) {
            if (istZahl(t) && flag != QLatin1String("A"))
                vorgabe->setText(gleich(1, roh));
            else
                vorgabe->setText(enthält(1, t));
        }
    }
    SucheAusführen();
    tastenCode = 0;
}

void SucheZurücksetzen()
{
    if (auto vorgabe = TextFeld(element<QWidget>(QStringLiteral("txtVorgabe"))))
        vorgabe->clear();
    SucheAusführen();
}

void VorgabeMarkieren()
{
    if (auto vorgabe = TextFeld(element<QWidget>(QStringLiteral("txtVorgabe"))))
        vorgabe->selectAll();
}

void VorgabeBearbeiten()
{
    if (!form || !form->fenster())
        return;
    frmVorgabe* builder = VorgabeForm() ? VorgabeForm() : new frmVorgabe();
    platform::ui::Load(builder);
    auto vorgabe = TextFeld(element<QWidget>(QStringLiteral("txtVorgabe")));
    builder->ui->txtVorgabe->setText(vorgabe ? vorgabe->text() : QString());
    form->fenster()->setEnabled(false);
    builder->Show();
}

void ObjektLaden()
{
    if (!form || !ausgewählt())
        return;
    D::Beschäftigt busy(beschäftigtLeiste());
    try {
        sessionFreigabe();
        const qint32 nummer = gewählteNummer();
        dialogObjektErneuern();
        datensatzÖffnen(nummer);
        if (nummer > 0) {
            form->ObjektLesen();
            standMerken(nummer);
        }
        if (Bearbeitungsmodus == Löschen)
            aktivieren("cmdNeu", true);
        objekt("CloseRecordSet");
        form->ObjektSchließen();
    } catch (const AutomationError& fehler) {
        // A record that cannot be loaded must not end the dialog: the user is told, the form is
        // emptied and the selection cleared, and the user may choose again.
        Meldung(QStringLiteral("ObjektLaden - Fehler: ") + fehler.description(), Knöpfe::Kritisch);
        try {
            objekt("CloseRecordSet");
        } catch (const AutomationError& folge) {
            framework::dialog::FehlerProtokollieren(folge, QStringLiteral("ObjektLaden - CloseRecordSet"));
        }
        try {
            form->ObjektInitialisieren();
        } catch (const AutomationError& folge) {
            framework::dialog::FehlerProtokollieren(folge, QStringLiteral("ObjektLaden - ObjektInitialisieren"));
        }
        if (QComboBox* liste = comKennung())
            auswahlAufheben(liste);
    }
}

qint32 EinzigerTreffer(const Variant& liste)
{
    if (!liste.isArray() || liste.asArray().dimensions() != 1 || liste.asArray().upperBound() != 1)
        return 0;
    const Variant& zeile = liste.asArray().at(1);
    if (!zeile.isArray() || zeile.asArray().dimensions() != 1 || zeile.asArray().upperBound() < 0
        || zeile.asArray().lowerBound() > 0)
        return 0;
    try {
        return std::max<qint32>(0, platform::automation::toLong(zeile.asArray().at(0)));
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Einziger Treffer"));
        return 0;
    }
}

void ModusLöschenSetzen()
{
    if (!form)
        return;
    if (!ausgewählt()) {
        form->KeinObjektMeldung();
        return;
    }
    Bearbeitungsmodus = Löschen;
    menüHaken("mnuObjektLöschen");
    gedrückt(4);
    knöpfe({2, 4}, true);
    knöpfe({1, 3, 6, 7, 9, 10, 12}, false);
    statusText(QStringLiteral("Modus: ") + form->msObjekt() + QStringLiteral(" löschen"));
    menüs({"mnuObjektAnzeigen", "mnuObjektLöschen"}, true);
    menüs({"mnuObjektAnlegen",
              "mnuObjektÄndern",
              "mnuObjektDrucken",
              "mnuObjektExportieren",
              "mnuFelderLöschen",
              "mnuBearbeitenRückgängig",
              "mnuPrüfen"},
        false);
    aktionsKnopf(true, true, QStringLiteral("&Löschen"));
    sucheFreigeben(true);
    form->ObjektSchließen();
}

void ModusAnlegenSetzen()
{
    if (!form)
        return;
    Bearbeitungsmodus = Anlegen;
    menüHaken("mnuObjektAnlegen");
    gedrückt(1);
    knöpfe({1, 2, 9, 10, 11, 13}, true);
    knöpfe({3, 4, 5, 6, 7, 8}, false);
    statusText(QStringLiteral("Modus: ") + form->msObjekt() + QStringLiteral(" anlegen"));
    menüs({"mnuObjektAnlegen", "mnuObjektAnzeigen", "mnuFelderLöschen", "mnuBearbeitenRückgängig", "mnuPrüfen"}, true);
    menüs({"mnuObjektÄndern", "mnuObjektLöschen", "mnuObjektDrucken", "mnuObjektExportieren"}, false);
    aktionsKnopf(true, true, QStringLiteral("&Anlegen"));
    if (auto kennung = TextFeld(element<QWidget>(QStringLiteral("txtKennung"))))
        kennung->clear();
    kennungsFeldZeigen();
    sichtbar("comKennung", false);
    sucheFreigeben(false);
    form->ObjektÖffnen();
}

void ÄndernPrüfungSetzen(std::function<bool(HauptForm&)> prüfung)
{
    änderungsPrüfung = std::move(prüfung);
}

void ÄnderungsrechtSetzen(std::function<bool(HauptForm&)> recht)
{
    änderungsRecht = std::move(recht);
}

void ModusÄndernSetzen()
{
    if (!form)
        return;
    if (!ausgewählt()) {
        form->KeinObjektMeldung();
        return;
    }
    if (änderungsPrüfung && !änderungsPrüfung(*form))
        return;
    Bearbeitungsmodus = Ändern;
    menüHaken("mnuObjektÄndern");
    gedrückt(3);
    knöpfe({2, 3, 9, 10, 11, 13}, true);
    knöpfe({1, 4, 5, 6, 7, 8}, false);
    statusText(QStringLiteral("Modus: ") + form->msObjekt() + QStringLiteral(" ändern"));
    menüs({"mnuObjektAnzeigen", "mnuObjektÄndern", "mnuFelderLöschen", "mnuBearbeitenRückgängig", "mnuPrüfen"}, true);
    menüs({"mnuObjektAnlegen", "mnuObjektLöschen", "mnuObjektDrucken", "mnuObjektExportieren"}, false);
    aktionsKnopf(true, true, QStringLiteral("&Speichern"));
    if (auto kennung = TextFeld(element<QWidget>(QStringLiteral("txtKennung"))))
        kennung->setText(ComboKennungLesen(comKennung()));
    kennungsFeldZeigen();
    sichtbar("comKennung", false);
    sucheFreigeben(false);
    form->ObjektÖffnen();
}

void ModusAnzeigenSetzen(const Variant& ohneFrage)
{
    if (!form)
        return;
    const qint16 alt = Bearbeitungsmodus;
    const bool bearbeitet = alt == Anlegen || alt == Ändern;
    if (bearbeitet && (ohneFrage.isMissing() || ohneFrage.isEmpty()) && !form->ObjektNichtSpeichernMeldung())
        return;
    Bearbeitungsmodus = Anzeigen;
    menüHaken("mnuObjektAnzeigen");
    gedrückt(2);
    // A form not shown yet (the dialog's start) asks for a printer once it is shown: the first
    // query loads the printing system, several milliseconds before the window could appear. A
    // form its start has shown already (a message dialog shows its form with the message read)
    // asks once the start is done. Printing stays off until the answer is there.
    QWidget* fenster = form->fenster();
    const bool nachDemZeigen = fenster && !fenster->isVisible();
    const bool nachDemStart = fenster && !nachDemZeigen && D::StartLäuft();
    const bool drucker = !nachDemZeigen && !nachDemStart && druckerVorhanden();
    if (nachDemZeigen || nachDemStart)
        nachDemErstenBild(
            fenster,
            [] {
                if (Bearbeitungsmodus != Anzeigen)
                    return;
                const bool vorhanden = druckerVorhanden();
                knöpfe({6}, vorhanden);
                menüs({"mnuObjektDrucken"}, vorhanden);
            },
            nachDemStart);
    knöpfe({1, 2, 3, 4, 5, 7, 8}, true);
    knöpfe({6}, drucker);
    knöpfe({9, 10, 11}, false);
    statusText(QStringLiteral("Modus: ") + form->msObjekt() + QStringLiteral(" anzeigen"));
    menüs(
        {"mnuObjektAnlegen", "mnuObjektAnzeigen", "mnuObjektÄndern", "mnuObjektLöschen", "mnuObjektExportieren"}, true);
    if (änderungsRecht && !änderungsRecht(*form)) {
        knöpfe({1, 3, 4}, false);
        menüs({"mnuObjektAnlegen", "mnuObjektÄndern", "mnuObjektLöschen"}, false);
    }
    menüs({"mnuObjektDrucken"}, drucker);
    menüs({"mnuFelderLöschen", "mnuBearbeitenRückgängig", "mnuPrüfen"}, false);
    if (D::VerweiseLesen)
        aktionsKnopf(true, true, QStringLiteral("&Verweise lesen"));
    else
        aktionsKnopf(false, false, QString());
    kennungsListeZeigen(comKennung());
    sichtbar("txtKennung", false);
    sucheFreigeben(true);
    if (bearbeitet)
        ÄnderungenVerwerfen();
    form->ObjektSchließen();
}

bool SpeichernBestätigen()
{
    if (Bearbeitungsmodus == Löschen || Bearbeitungsmodus == Anzeigen)
        return true;
    const QString was = Bearbeitungsmodus == Anlegen ? QStringLiteral("neu anlegen") : QStringLiteral("ändern");
    return Meldung(QStringLiteral("Möchten Sie den Datensatz ") + was + QStringLiteral("?"),
               Knöpfe::Ausrufezeichen | Knöpfe::JaNein | Knöpfe::ZweiterStandard)
        == Antwort::Ja;
}

void AktionAusführen(const Variant& ohneListe, const Variant& ohneFrage)
{
    unterbrochen = false;
    const bool flag = ohneListe.isBoolean() && ohneListe.asBoolean();
    if ((ohneFrage.isMissing() || ohneFrage.isEmpty()) && !SpeichernBestätigen()) {
        ÄnderungenVerwerfen();
        return;
    }
    ModusAktionAusführen(flag);
}

bool SpeichernUnterbrochen()
{
    return unterbrochen;
}

void NachBestätigtemSpeichernSetzen(std::function<void()> aufruf)
{
    nachBestätigtemSpeichern() = std::move(aufruf);
}

void StandSenden(const ObjectRef& objekt, qint32 nummer)
{
    if (objekt && geladen.nummer == nummer && nummer > 0 && !geladen.stand.isEmpty())
        platform::automation::letProperty(objekt, QStringLiteral("Änderungsstand"), geladen.stand);
}

void StandÜbernehmen(const ObjectRef& objekt, qint32 nummer)
{
    if (!objekt || geladen.nummer != nummer || nummer <= 0 || geladen.stand.isEmpty())
        return;
    const Variant stand = platform::automation::getProperty(objekt, QStringLiteral("Änderungsstand"));
    if (stand.isNumeric())
        geladen.stand = stand;
}

void StandNachFeldern(const QString& klasse, qint32 nummer, const Variant& neuerStand)
{
    if (geladen.nummer != nummer || nummer <= 0 || geladen.stand.isEmpty() || !neuerStand.isNumeric()
        || geladen.klasse.compare(klasse, Qt::CaseInsensitive) != 0)
        return;
    // Only the form's own write since the load: one step on from the loaded stamp.
    if (platform::automation::toLong(neuerStand) == platform::automation::toLong(geladen.stand) + 1)
        geladen.stand = neuerStand;
}

bool StandVeraltet(const ObjectRef& objekt, qint32 nummer)
{
    if (!objekt || geladen.nummer != nummer || nummer <= 0 || geladen.stand.isEmpty())
        return false;
    const Variant stand = platform::automation::getProperty(objekt, QStringLiteral("Änderungsstand"));
    return stand.isNumeric() && platform::automation::toLong(stand) != platform::automation::toLong(geladen.stand);
}

void StandNeuLesen()
{
    if (!form || !D::DialogObjekt || !platform::ipc::isRemote(D::DialogObjekt) || !ausgewählt())
        return;
    const qint32 nummer = gewählteNummer();
    datensatzÖffnen(nummer);
    standMerken(amEnde() ? 0 : nummer);
    objekt("CloseRecordSet");
}

void ModusAktionAusführen(bool ohneListe)
{
    unterbrochen = false;
    if (!form)
        return;
    D::Beschäftigt busy(beschäftigtLeiste());
    warten();
    QComboBox* liste = comKennung();
    // A save or delete that loses its connection or meets a record saved meanwhile by another
    // user ends here with what is known of it; the form keeps the user's input and its mode.
    const qint16 modus = Bearbeitungsmodus;
    Schreibvorgang vorgang(modus == Löschen);
    try {
        switch (Bearbeitungsmodus) {
        case Anzeigen:
            form->ObjektReloadReferenzen();
            if (ausgewählt()) {
                sessionFreigabe();
                dialogObjektErneuern();
                datensatzÖffnen(gewählteNummer());
                if (!amEnde()) {
                    form->ObjektLesen();
                    standMerken(gewählteNummer());
                }
                objekt("CloseRecordSet");
            }
            break;
        case Löschen: {
            if (!ausgewählt()) {
                form->KeinObjektMeldung();
                return;
            }
            if (!form->ObjektLöschenMeldung())
                return;
            const qint32 nummer = gewählteNummer();
            // A record another user saved since it was loaded is not deleted: seen before the
            // program's own part of the delete writes anything, the delete is sent as it stands
            // for the server to refuse with its text. The delete below is checked in the same way.
            if (stempelGeladen(nummer)) {
                sessionFreigabe();
                dialogObjektErneuern();
                datensatzÖffnen(nummer);
                if (!amEnde() && StandVeraltet(D::DialogObjekt, nummer))
                    datensatzLöschen(nummer);
                objekt("CloseRecordSet");
            }
            // The program's own part of the delete may write already.
            vorgang.beginnt();
            if (form->ObjektLöschen()) {
                sessionFreigabe();
                dialogObjektErneuern();
                datensatzÖffnen(nummer);
                if (!amEnde()) {
                    datensatzLöschen(nummer);
                    vorgang.bestätigt();
                    const QString klasse = klassenName();
                    if (klasse == QLatin1String("DateiInhausPartner") || klasse == QLatin1String("DateiKomPartner")) {
                        const bool inhaus = klasse == QLatin1String("DateiInhausPartner");
                        const QString benutzer
                            = alsText(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
                        platform::automation::callMethod(D::Sitzung,
                            QStringLiteral("ProtokollSchreiben"),
                            {Variant(QStringLiteral("ND")),
                                Variant(0),
                                Variant(inhaus ? 7 : 8),
                                Variant(nummer),
                                Variant(benutzer),
                                Variant((inhaus ? QStringLiteral("DateiIP Nr. ") : QStringLiteral("DateiKP Nr. "))
                                    + QString::number(nummer)
                                    + QStringLiteral(" wurde physikalisch gelöscht von Benutzer:") + benutzer)});
                    }
                }
                objekt("CloseRecordSet");
                if (!ohneListe && liste) {
                    const int index = liste->currentIndex();
                    auswahlAufheben(liste);
                    if (auto* p = plattformListe(liste))
                        p->RemoveItem(index);
                    else
                        liste->removeItem(index);
                }
                form->ObjektInitialisieren();
                aktivieren("cmdNeu", false);
            } else {
                form->ObjektLesen();
            }
            ModusAnzeigenSetzen();
            break;
        }
        case Ändern: {
            if (!form->ObjektPrüfen()) {
                unterbrochen = true;
                return;
            }
            if (!ausgewählt()) {
                form->KeinObjektMeldung();
                return;
            }
            const qint32 nummer = gewählteNummer();
            sessionFreigabe();
            dialogObjektErneuern();
            datensatzÖffnen(nummer);
            if (!amEnde()) {
                objekt("Edit");
                standSetzen(nummer);
                vorgang.beginnt();
                form->ObjektSchreiben(false);
            } else {
                // Deleted meanwhile: the record is created again; the entry keeps its number until
                // the new one is known after AddNew.
                objekt("AddNew");
                const qint32 neu = platform::automation::toLong(objekt("Nummer"));
                vorgang.beginnt();
                form->ObjektSchreiben(true);
                if (!ohneListe && liste && neu > 0)
                    eintragsNummerSetzen(liste, liste->currentIndex(), neu);
            }
            const QString eintrag = !ohneListe && liste ? alsText(objekt("ObjektEintrag")) : QString();
            objekt("Update");
            vorgang.bestätigt();
            speichernBestätigt();
            // The list shows the new text once the save has landed.
            if (!ohneListe && liste)
                liste->setItemText(liste->currentIndex(), eintrag);
            if (ohneListe) {
                form->ObjektInitialisieren();
            } else {
                form->ObjektLesen();
                standMerken(gewählteNummer());
            }
            objekt("CloseRecordSet");
            ModusAnzeigenSetzen(Variant(false));
            break;
        }
        case Anlegen: {
            if (!form->ObjektPrüfen()) {
                unterbrochen = true;
                return;
            }
            sessionFreigabe();
            dialogObjektErneuern();
            datensatzÖffnen(0);
            objekt("AddNew");
            const qint32 neu = platform::automation::toLong(objekt("Nummer"));
            vorgang.beginnt();
            form->ObjektSchreiben(true);
            const QString eintrag = !ohneListe && liste ? alsText(objekt("ObjektEintrag")) : QString();
            objekt("Update");
            vorgang.bestätigt();
            speichernBestätigt();
            if (!ohneListe && liste)
                eintragAnfügen(liste, eintrag, neu);
            if (klassenName() == QLatin1String("Nachricht"))
                D::SystemHinweisAnhängen(neu, QStringLiteral("Nachricht neu angelegt."));
            if (ohneListe) {
                form->ObjektInitialisieren();
            } else {
                form->ObjektLesen();
                standMerken(neu);
            }
            objekt("CloseRecordSet");
            if (!ohneListe && liste)
                eintragWählen(liste, liste->count() - 1);
            ModusAnzeigenSetzen(Variant(false));
            break;
        }
        default:
            break;
        }
    } catch (const AutomationError& fehler) {
        if (modus == Anzeigen || !vorgang.melden(fehler))
            throw;
        unterbrochen = true;
        if (!platform::ipc::isConnectionLost(fehler)) {
            // Refused as stale: the server object gives up the edit, the user's input stays.
            try {
                objekt("CancelUpdate");
                objekt("CloseRecordSet");
            } catch (const AutomationError& folge) {
                framework::dialog::FehlerProtokollieren(folge, QStringLiteral("Bearbeitung verwerfen"));
            }
        }
        return;
    }
    warten();
}

void ÄnderungenVerwerfen()
{
    if (!form)
        return;
    const bool auswahl = ausgewählt();
    if (Bearbeitungsmodus == Anzeigen) {
        form->comKennung_Click();
        return;
    }
    if (Bearbeitungsmodus == Anlegen && !auswahl) {
        D::Beschäftigt busy(beschäftigtLeiste());
        form->ObjektInitialisieren();
        return;
    }
    if ((Bearbeitungsmodus == Anlegen || Bearbeitungsmodus == Ändern) && auswahl) {
        D::Beschäftigt busy(beschäftigtLeiste());
        sessionFreigabe();
        dialogObjektErneuern();
        datensatzÖffnen(gewählteNummer());
        form->ObjektLesen();
        standMerken(gewählteNummer());
        objekt("CloseRecordSet");
    }
}

void FelderLeeren()
{
    if (!form)
        return;
    form->ObjektInitialisieren();
    form->ObjektÖffnen();
}

void AktionNachSchlüssel(const QString& schlüssel, const Variant&)
{
    if (!form)
        return;
    if (schlüssel == QLatin1String("Anlegen"))
        ModusAnlegenSetzen();
    else if (schlüssel == QStringLiteral("Ändern"))
        ModusÄndernSetzen();
    else if (schlüssel == QStringLiteral("Löschen"))
        ModusLöschenSetzen();
    else if (schlüssel == QLatin1String("Anzeigen"))
        ModusAnzeigenSetzen();
    else if (schlüssel == QLatin1String("Drucken"))
        ObjektDrucken();
    else if (schlüssel == QLatin1String("Import"))
        ImportAusführen();
    else if (schlüssel == QLatin1String("Export"))
        ObjektExportieren();
    else if (schlüssel == QLatin1String("Radieren"))
        FelderLeeren();
    else if (schlüssel == QStringLiteral("Rückgängig"))
        ÄnderungenVerwerfen();
    else if (schlüssel == QLatin1String("Routing"))
        RoutingÖffnen();
    else if (schlüssel == QStringLiteral("Prüfen") || schlüssel == QStringLiteral("FachPrüfen")) {
        if (Bearbeitungsmodus == Anzeigen) {
            form->ObjektÖffnen();
            Bearbeitungsmodus = Ändern;
        }
        PrüfungAusführen(schlüssel == QStringLiteral("FachPrüfen"));
    } else if (schlüssel == QLatin1String("Hilfe"))
        HilfeAnzeigen();
    else if (schlüssel == QStringLiteral("Durchführungshinweise"))
        HilfeAnzeigen(true);
    else if (schlüssel == QLatin1String("MailToOrvelian"))
        SupportMailÖffnen();
    if (form->fenster())
        form->fenster()->update();
}

void ObjektDrucken()
{
    if (!D::DialogObjekt || !ausgewählt()) {
        Meldung(QStringLiteral("Sie haben kein Objekt zum Drucken ausgewählt!"));
        return;
    }
    sessionFreigabe();
    datensatzÖffnen(gewählteNummer());
    if (druckRoutine)
        druckRoutine(D::DialogObjekt);
    objekt("CloseRecordSet");
    statusText(QStringLiteral("Druckauftrag ausgeführt"));
}

void ObjektExportieren()
{
    if (!ausgewählt()) {
        Meldung(QStringLiteral("Sie haben kein Objekt zum Exportieren ausgewählt!"));
        return;
    }
    QString pfad;
    if (Meldung(QStringLiteral("Möchten Sie einen Pfad & Dateinamen angeben?"), Knöpfe::JaNein) == Antwort::Ja) {
        const QString vorschlag = D::KonfigWert(QStringLiteral("InstallationsVerzeichnis")) + QStringLiteral("Export\\")
            + klassenName() + QStringLiteral(" Export ")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyy MM. dd. HHmmss")) + QStringLiteral(".exp");
        // The box shows the Linux path where the export goes; the export takes either form.
        pfad = platform::os::programPath(
            Eingabe(QStringLiteral("Pfadauswahl"), QStringLiteral("Pfad"), platform::os::displayPath(vorschlag)));
        if (pfad.isEmpty()
            && Meldung(QStringLiteral("Möchten Sie den Export abbrechen?"), Knöpfe::JaNein) == Antwort::Ja)
            return;
    }
    D::Beschäftigt busy(beschäftigtLeiste());
    if (D::DialogObjekt) {
        sessionFreigabe();
        datensatzÖffnen(gewählteNummer());
        if (exportRoutine)
            exportRoutine(D::DialogObjekt, pfad);
        objekt("CloseRecordSet");
        statusText(QStringLiteral("Exportauftrag ausgeführt"));
    }
}

void ImportAusführen() { }

void PrüfungAusführen(bool bFachverfahren)
{
    if (form)
        form->ObjektPrüfenExtern(false, bFachverfahren);
}

void PrüfungÜbergehen()
{
    if (form)
        form->ObjektPrüfenExtern(true, false);
}

void RoutingÖffnen()
{
    if (form)
        form->cmdRoutingÖffnen_Click();
    warten();
}

void AuftragEinplanen(const QString& serviceSchlüssel, Variant& parameter)
{
    try {
        const qint32 obergrenze
            = parameter.isArray() && parameter.asArray().dimensions() == 1 ? parameter.asArray().upperBound() : 0;
        SafeArray auftragsParameter(-2, std::max(obergrenze, 0));
        auftragsParameter(-2) = Variant(qint16(0));
        auftragsParameter(-1) = Variant(QString());
        auftragsParameter(0) = Variant::null();
        for (qint32 i = 1; i <= obergrenze; ++i)
            auftragsParameter(i) = Variant(alsText(parameter.asArray().at(i)));
        parameter = Variant(SafeArray::of({Variant::null(), Variant(auftragsParameter)}));

        ObjectRef service = D::ServerObjektErzeugen(QStringLiteral("Service"));
        platform::automation::callMethod(
            service, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = ") + [&] {
                QString s = serviceSchlüssel;
                return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
            }())});
        if (platform::automation::toBoolean(platform::automation::callMethod(service, QStringLiteral("EOF")))) {
            platform::automation::callMethod(service, QStringLiteral("CloseRecordSet"));
            Meldung(QStringLiteral("Der Service '") + serviceSchlüssel
                + QStringLiteral("' ist nicht eingerichtet! Der Auftrag kann deshalb nicht eingeplant werden!"));
            return;
        }
        Args lesen;
        lesen.name(QStringLiteral("nTimeout"), Variant(), true)
            .name(QStringLiteral("sZeitregel"), Variant(), true)
            .name(QStringLiteral("nPriorität"), Variant(), true)
            .name(QStringLiteral("nNummer"), Variant(), true);
        platform::automation::invoke(service, QStringLiteral("ServiceLesen"), InvokeKind::Method, lesen);
        platform::automation::callMethod(service, QStringLiteral("CloseRecordSet"));
        service.reset();

        const ObjectRef auftrag = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
        const Variant jetzt = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
        Args schreiben;
        schreiben.name(QStringLiteral("Nummer"), Variant(0), true)
            .name(QStringLiteral("Service"), lesen.named[3].value)
            .name(QStringLiteral("Priorität"), lesen.named[2].value)
            .name(QStringLiteral("Zeitregel"), lesen.named[1].value)
            .name(QStringLiteral("ErfaßZeitpunkt"), jetzt)
            .name(QStringLiteral("TimeOutZeitpunkt"), jetzt)
            .name(QStringLiteral("TimeOut"), lesen.named[0].value)
            .name(QStringLiteral("Status"), Variant(QString()))
            .name(QStringLiteral("Parameter"), Variant(auftragsParameter))
            .name(QStringLiteral("DauerauftragTyp"), Variant(QString()))
            .name(QStringLiteral("DauerauftragNr"), Variant(0))
            .name(QStringLiteral("DauerauftragKennung"), Variant(QString()))
            .name(QStringLiteral("ProzeßId"), Variant(0));
        platform::automation::invoke(auftrag, QStringLiteral("AuftragSchreiben"), InvokeKind::Method, schreiben);
    } catch (const AutomationError& fehler) {
        Meldung(QStringLiteral("Der Auftrag kann in Folge des Fehlers '") + QString::number(fehler.number())
            + QStringLiteral(": ") + fehler.description() + QStringLiteral("'nicht eingeplant werden!"));
    }
}

namespace
{

QString kennungAusText(const QString& text)
{
    QString kennung = GroßSchreiben(text.trimmed());
    const qsizetype semikolon = kennung.indexOf(QLatin1Char(';'));
    return semikolon >= 0 ? kennung.left(semikolon) : kennung;
}

} // namespace

QString ComboKennungLesen(const QComboBox* combo)
{
    if (!combo || combo->count() == 0)
        return {};
    return kennungAusText(combo->currentText());
}

QString ListeKennungLesen(const QListWidget* liste)
{
    if (!liste || liste->count() == 0 || !liste->currentItem())
        return {};
    return kennungAusText(liste->currentItem()->text());
}

void DruckRoutineSetzen(DruckRoutine routine)
{
    druckRoutine = std::move(routine);
}

void ExportRoutineSetzen(ExportRoutine routine)
{
    exportRoutine = std::move(routine);
}

void DruckerPrüfungSetzen(std::function<bool()> prüfung)
{
    druckerPrüfung = std::move(prüfung);
}

void SteuerungZurücksetzen()
{
    form = nullptr;
    Bearbeitungsmodus = Anzeigen;
    Kriterien = KriterienListe();
    KrankenhausNamen.clear();
    schwelle = Trefferschwelle;
    listenStil = 0;
    geladen = GeladenerStand();
    unterbrochen = false;
    objektErneuern = false;
}

} // namespace framework::dialog::kalVORITesVorgabe
