// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/fenster/fenster_bausteine.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "platform/automation/automation_error.h"
#include "platform/os/event_log.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/form_registry.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/bilder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QWindow>

namespace workstation
{

// Supplies the small widgets and helper functions that the workstation's windows are built from.
// The widgets turn mouse clicks into signals that carry a button or a position, and they draw
// their colours from platform colour numbers. The client-update menu stores its actions in a hash
// owned by the caller, and each opening of the program menu looks them up there again by name.
// Handlers run through `ereignisAusführen` or the menu's own wrapper, so a server error becomes a
// message box. The remaining helpers open and unload the about box, write the remembered user name
// back, place a window's frame and look up a program file.
KlickLabel::KlickLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{ }

void KlickLabel::mousePressEvent(QMouseEvent* event)
{
    // The signal goes out before the base class handles the press, so a connected handler runs
    // first.
    Q_EMIT geklickt(event->button());
    QLabel::mousePressEvent(event);
}

// The number holds red in its lowest byte, then green, then blue: 0x00FF00 gives 0, 255, 0, which
// is green, and 0x0000FF gives 255, 0, 0, which is red. A negative number stands for a system
// colour, and whichever one it is, the palette's button colour is used.
QColor plattformFarbe(qint32 farbe)
{
    if (farbe < 0)
        return QApplication::palette().color(QPalette::Button);
    return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}

Lampe::Lampe(QWidget* parent, bool rund)
    : QFrame(parent)
    , m_rund(rund)
{
    // The fixed size belongs to the radius of 7 in `setFarbe`, which makes a 16-pixel square look
    // round.
    setFixedSize(16, 16);
    setFarbe(Farbe::Grün);
}

void Lampe::setFarbe(qint32 farbe)
{
    // The number is stored as given, so `farbe()` returns exactly what was set, even where a
    // negative number was drawn in the button colour.
    m_farbe = farbe;
    const QColor c = plattformFarbe(farbe);
    // The first `arg` call fills %1 and %2 together and the second fills %3. The border is the
    // fill colour darkened by a factor of 1.5.
    setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2; border-radius: %3px;")
                      .arg(c.name(), c.darker(150).name())
                      .arg(m_rund ? 7 : 0));
}

Werkzeugleiste::Werkzeugleiste(const QString& name, const std::vector<Leistenknopf>& knöpfe, QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
    for (const Leistenknopf& k : knöpfe) {
        QAction* a = nullptr;
        // Separators are entered in the map under their position too, so the positions of the
        // buttons behind them stay as the table gives them.
        if (k.anfangs == Anfangs::Trenner) {
            a = addSeparator();
        } else {
            a = addAction(k.bild > 0 ? bildAusListe(k.bild) : QIcon(), QString());
            a->setToolTip(QString::fromUtf8(k.tooltip));
            // Buttons of any other initial state are created hidden; they keep their position and
            // can be shown later through `knopf`.
            a->setVisible(k.anfangs == Anfangs::Sichtbar || k.anfangs == Anfangs::NachAMD);
            // The position is copied because the handler outlives the loop's reference `k`.
            const int position = k.position;
            platform::ui::AktionVerbinden(a, this, [this, position] { Q_EMIT knopfGeklickt(position); });
        }
        a->setObjectName(name + QStringLiteral("_") + QString::number(k.position));
        m_knöpfe[k.position] = a;
    }
}

QAction* Werkzeugleiste::knopf(int position) const
{
    const auto it = m_knöpfe.find(position);
    return it == m_knöpfe.end() ? nullptr : it->second;
}

void Werkzeugleiste::klicken(int position)
{
    QAction* a = knopf(position);
    if (!a)
        return;
    // The constructor connects no handler to a separator, so triggering it would report nothing.
    // The signal is emitted here directly, without the check for visible and enabled.
    if (a->isSeparator()) {
        Q_EMIT knopfGeklickt(position);
        return;
    }
    if (a->isVisible() && a->isEnabled())
        a->trigger();
}

void Werkzeugleiste::leeren()
{
    // The map has to be emptied together with the toolbar; otherwise `knopf` would still hand out
    // actions that are no longer on it.
    clear();
    m_knöpfe.clear();
}

void clientUpdateMenüAufbauen(QMenu* programmMenü,
    Arbeitsplatz& ap,
    QHash<QString, QAction*>& einträge,
    std::function<void(bool geplant)> nachVersorgen,
    std::function<void()> nachLocalAppData)
{
    // Creates an entry, files it in `einträge` under its object name and guards its action. Only
    // an `AutomationError` is turned into a message; other exceptions pass through.
    auto eintrag = [&](QMenu* menü, const char* name, const char* caption, std::function<void()> aktion) {
        QAction* a = menü->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        einträge.insert(a->objectName(), a);
        // A failing setting or server call is reported; it never leaves the menu's event.
        platform::ui::AktionVerbinden(a, a, [&ap, aktion = std::move(aktion)] {
            try {
                aktion();
            } catch (const platform::automation::AutomationError& f) {
                ap.meldung(
                    QStringLiteral("Fehler ") + QString::number(f.number()) + QStringLiteral(": ") + f.description(),
                    Mb::Critical);
            }
        });
        return a;
    };
    auto untermenü = [&](QMenu* menü, const char* name, const char* caption) {
        QMenu* m = menü->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromUtf8(name));
        // The submenu's action gets the same name as the menu and is the one filed, so a whole
        // submenu can be captioned and disabled like a single entry.
        m->menuAction()->setObjectName(m->objectName());
        einträge.insert(m->objectName(), m->menuAction());
        return m;
    };

    QMenu* update = untermenü(programmMenü, "mnuClientUpdate", "Client Update");
    eintrag(update, "mnuClientUpdateAusführen", "Client Update ausführen (alle Module)", [&ap] {
        ap.ClientUpdateAusführen(platform::automation::Variant::missing(), false, false);
    });
    update->addSeparator();
    eintrag(update, "mnuClientUpdateVersorgen", "Client Update versorgen", [&ap, nachVersorgen] {
        const bool geplant = ap.ClientVersorgen();
        // Both callbacks are optional, and calling an empty `std::function` would throw.
        if (nachVersorgen)
            nachVersorgen(geplant);
    });
    update->addSeparator();
    QMenu* automatisch = untermenü(update, "mnuClientUpdateAutomatisch", "Automatisches Update");
    eintrag(
        automatisch, "mnuClientUpdateAutomatischAktiv", "Aktivieren", [&ap] { ap.AutomatischesUpdateAktivieren(); });
    eintrag(automatisch, "mnuClientUpdateAutomatischDeaktiv", "Deaktivieren", [&ap] {
        ap.AutomatischesUpdateDeaktivieren();
    });
    QMenu* appData = untermenü(update, "mnuClientUseLocalAppData", "Lokale Programmkopie");
    eintrag(appData, "mnuClientUseLocalAppDataAktiv", "Aktivieren", [&ap, nachLocalAppData] {
        ap.LocalAppDataAktivieren();
        if (nachLocalAppData)
            nachLocalAppData();
    });
    eintrag(appData, "mnuClientUseLocalAppDataDeaktiv", "Deaktivieren", [&ap, nachLocalAppData] {
        ap.LocalAppDataDeaktivieren();
        if (nachLocalAppData)
            nachLocalAppData();
    });

    // The handler keeps `ap` and `einträge` by reference, so both have to live as long as the
    // program menu can be opened.
    QObject::connect(programmMenü, &QMenu::aboutToShow, programmMenü, [&ap, &einträge] {
        const UpdateMenue m = ap.UpdateMenüAufbereiten();
        auto setzen = [&](const char* name, const QString& text, bool an) {
            // Each name passed below has to be one registered above, because the action found is
            // used directly. An empty text leaves the caption as it is.
            QAction* a = einträge.value(QString::fromUtf8(name));
            if (!text.isEmpty())
                a->setText(text);
            a->setEnabled(an);
        };
        setzen("mnuClientUpdateVersorgen", m.versorgenText, true);
        setzen("mnuClientUpdateAusführen", QString(), m.ausfuehrenAktiv);
        setzen("mnuClientUpdateAutomatisch", m.automatischText, m.automatischAktiv);
        setzen("mnuClientUseLocalAppData", m.localAppDataText, m.localAppDataAktiv);
        if (!m.automatischAktiv)
            return; // the server installation: the switches below keep their state
        setzen("mnuClientUpdateAutomatischAktiv", QString(), m.automatischAktivierenAktiv);
        setzen("mnuClientUpdateAutomatischDeaktiv", QString(), m.automatischDeaktivierenAktiv);
        setzen("mnuClientUseLocalAppDataAktiv", QString(), m.localAppDataAktivierenAktiv);
        setzen("mnuClientUseLocalAppDataDeaktiv", QString(), m.localAppDataDeaktivierenAktiv);
    });
}

namespace
{

framework::dialog::frmInfo* geladeneInfo()
{
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* info = qobject_cast<framework::dialog::frmInfo*>(f))
            return info;
    return nullptr;
}

} // namespace

void InfoZeigen(Arbeitsplatz& ap)
{
    namespace zustand = framework::dialog::kalVORITesDialog;
    using platform::automation::Variant;
    // The about box reads the installation's settings from the process's client configuration;
    // the workstation keeps them as the session gave them at login, so they are taken anew at
    // every opening (before a login they are empty and the box shows what it has without them).
    static std::shared_ptr<framework::dialog::SpeicherKonfig> eigene;
    // A configuration that someone else has put in place is left alone. It is built anew only when
    // there is none or when the present one was made here, which `eigene` remembers from the last
    // call.
    if (!zustand::ClntKonfig || zustand::ClntKonfig == eigene) {
        auto k = std::make_shared<framework::dialog::SpeicherKonfig>();
        const ArbeitsplatzKonfiguration& c = ap.konfiguration;
        k->setzen(QStringLiteral("NutzerBereich"), Variant(c.nutzerBereich));
        k->setzen(QStringLiteral("EinrichtungsTyp"), Variant(c.einrichtungsTyp));
        k->setzen(QStringLiteral("NutzArt"), Variant(c.nutzArt));
        k->setzen(QStringLiteral("ProduktArt"), Variant(c.produktArt));
        k->setzen(QStringLiteral("Version"), Variant(c.version));
        k->setzen(QStringLiteral("VersionDatum"), Variant(c.versionDatum));
        zustand::ClntKonfig = k;
        eigene = k;
    }
    framework::dialog::frmInfo* info = geladeneInfo();
    if (!info)
        info = new framework::dialog::frmInfo();
    // Loading runs for a box that is already open as well, so it picks up the settings refreshed
    // above.
    info->Form_Load(ap.konfiguration.programmVerzeichnisClient);
    info->Show();
}

void InfoEntladen()
{
    // Does nothing when the box was never opened, so ending the workstation does not create it
    // first.
    if (framework::dialog::frmInfo* info = geladeneInfo())
        platform::ui::Unload(info);
}

void GemerktenBenutzerZurückschreiben(Arbeitsplatz& ap)
{
    if (ap.gemerkterBenutzer.isEmpty() || !ap.einstellungSchreiben)
        return;
    // The name is taken out before the write, so a second call finds it empty and returns, even
    // when the write failed.
    const QString name = std::exchange(ap.gemerkterBenutzer, QString());
    try {
        ap.einstellungSchreiben(QStringLiteral("UserName"), platform::automation::Variant(name));
        // Reached only after a successful write, so the configuration in memory does not run ahead
        // of the stored one.
        ap.konfiguration.userName = name;
    } catch (const platform::automation::AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("Benutzername in die Konfiguration schreiben"), fehler);
        // The workstation is ending: an unwritable configuration must not keep it alive.
    }
}

void ereignisAusführen(Arbeitsplatz& ap, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const platform::automation::AutomationError& fehler) {
        ap.meldung(
            QStringLiteral("Fehler ") + QString::number(fehler.number()) + QStringLiteral(": ") + fehler.description(),
            Mb::Critical);
    }
}

QString hilfeseiteFehltText(const QString& seite)
{
    return QStringLiteral("Die Hilfeseite\r\n") + seite + QStringLiteral("\r\nist auf Ihrem Client nicht verfügbar!");
}

QString keinProgrammText(const QString& pfad)
{
    return QStringLiteral("Für\r\n") + pfad
        + QStringLiteral("\r\nist auf diesem Rechner kein Programm zum Öffnen eingerichtet.");
}

void rahmenObenLinks(QWidget* fenster)
{
    // Falls back to the primary screen and, without any screen, to the point 0, 0.
    const QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    const QPoint ecke = bildschirm ? bildschirm->availableGeometry().topLeft() : QPoint();
    // Before the window exists Qt places its frame at the point; once it exists (it may, before
    // it is first shown), only the platform window can place the frame rather than the client
    // area.
    if (fenster->testAttribute(Qt::WA_WState_Created) && fenster->windowHandle())
        fenster->windowHandle()->setFramePosition(ecke);
    else
        fenster->move(ecke);
}

QString programmDatei(const QString& ordner, const QString& name)
{
    QString ohne = name;
    if (ohne.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        ohne.chop(4);
    // For "DBZugang.exe" this tries "DBZugang" first and then "DBZugang.exe". A folder with the
    // same name does not count as a match.
    for (const QString& n : {ohne, name}) {
        const QString pfad = QDir(ordner).filePath(n);
        if (QFileInfo(pfad).isFile())
            return pfad;
    }
    return {};
}

} // namespace workstation
