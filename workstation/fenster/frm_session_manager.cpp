// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/fenster/frm_session_manager.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/ui/aktion_verbinden.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace workstation;
using namespace platform::automation;

namespace
{
// F1 with its menu item and the Hilfe button open this page; the help button of the toolbar opens
// ArbeitsplatzSeite instead.
const QString AnleitungSeite = QStringLiteral("Dialoge\\Lokale Session anzeigen.htm");
const QString ArbeitsplatzSeite = QStringLiteral("Prozesse\\Dialogarbeitsplatz\\Dialogarbeitsplatz.htm");
/// Check boxes of the hospital page.
constexpr int Zeilen = 9;
} // namespace

// Parses the right text on each call and keeps nothing, so KrankenhäuserLesen can ask it row by
// row with the same text.
bool workstation::mandantBerechtigt(const QString& recht, qint32 nummer)
{
    // 0 is no client number but the question whether the right covers all clients, so it is
    // answered from the flag `alle` and must not reach nennt().
    if (nummer == 0)
        return platform::automation::MandantenRechtLesen(recht).alle;
    return platform::automation::MandantenRechtLesen(recht).nennt(nummer);
}

// The order of the rows is a contract. Row i gives label lblRecht_i and the check boxes 2i and 2i
// + 1, and the constructor relabels row 1 by its object name. A tenth row would also need chkRecht
// and m_rechtWerte to grow beyond 18, or aufbauen() would write past their end.
const std::array<std::pair<const char*, const char*>, 9>& frmSessionManager::rechte()
{
    static const std::array<std::pair<const char*, const char*>, 9> r {{{"Benutzer", "Benutzer"},
        {"Krankenhäuser", "Krankenhaus"},
        {"Krankenkassen", "Krankenkasse"},
        {"Kataloge", "Katalog"},
        {"Termine", "Termin"},
        {"Services", "Service"},
        {"Nachrichten", "Nachricht"},
        {"Verfahren", "Verfahren"},
        {"Protokoll", "Protokoll"}}};
    return r;
}

// Builds the controls first, because everything after that uses them, and then reads the session
// at once. The readings are not wrapped in ereignis(), so an error they throw leaves the
// constructor and reaches whoever creates the window.
frmSessionManager::frmSessionManager(Arbeitsplatz& ap, QWidget* parent)
    : QDialog(parent)
    , m_ap(ap)
{
    setObjectName(QStringLiteral("frmSessionManager"));
    setWindowTitle(QStringLiteral("Dialogarbeitsplatz im Tessaro Server"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    aufbauen();
    if (Arbeitsplatzaktionen::von(ap).rehaklinikBeschriftung) {
        // Tab 2 is the hospital page, the third one aufbauen() adds; inserting a page before it
        // would shift this index here and in KrankenhäuserLesen.
        sstBenutzer->setTabText(2, QStringLiteral("&Rehakliniken"));
        findChild<QLabel*>(QStringLiteral("lblRecht_1"))->setText(QStringLiteral("Rehakliniken"));
    }
    // Centred on the screen.
    adjustSize();
    // The size must be final here, since rect().center() is half of it. With a free area of 1920 x
    // 1040 at the origin and a window of 400 x 300 the result is (959 - 199, 519 - 149) = (760,
    // 370). Without a screen the window stays where Qt puts it.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    const QString& bereich = ap.konfiguration.nutzerBereich;
    // This is the only place that can show the page. KrankenhäuserLesen below only hides it, for
    // every area but "KH".
    sstBenutzer->setTabVisible(2, bereich != QLatin1String("KG") && bereich != QLatin1String("KK"));
    BenutzerLesen();
    KrankenhäuserLesen();
    DialogeAnzeigen();
}

frmSessionManager::~frmSessionManager() = default;

void frmSessionManager::ereignis(const std::function<void()>& handler)
{
    ereignisAusführen(m_ap, handler);
}

void frmSessionManager::hilfe(const QString& seite)
{
    Arbeitsplatzaktionen::von(m_ap).HilfeAnzeigen(seite);
}

void frmSessionManager::menüAufbauen(QVBoxLayout* haupt)
{
    auto* leiste = new QMenuBar(this);
    QMenu* dialoge = leiste->addMenu(QStringLiteral("&Dialoge"));
    dialoge->setObjectName(QStringLiteral("mnuDialoge"));
    QAction* schließen = dialoge->addAction(QStringLiteral("&Schließen"));
    schließen->setObjectName(QStringLiteral("mnuDialogeSchließen"));
    platform::ui::AktionVerbinden(schließen, this, &QWidget::hide);
    QMenu* hilfeMenü = leiste->addMenu(QStringLiteral("&Hilfe"));
    hilfeMenü->setObjectName(QStringLiteral("mnuHilfe"));
    QAction* anleitung = hilfeMenü->addAction(QStringLiteral("Anleitung"));
    anleitung->setObjectName(QStringLiteral("mnuHilfeAnleitung"));
    anleitung->setShortcut(QKeySequence(Qt::Key_F1));
    platform::ui::AktionVerbinden(anleitung, this, [this] { hilfe(AnleitungSeite); });
    QAction* info = hilfeMenü->addAction(QStringLiteral("Info..."));
    info->setObjectName(QStringLiteral("mnuHilfeInfo"));
    platform::ui::AktionVerbinden(info, this, [this] { ereignis([this] { InfoZeigen(m_ap); }); });
    haupt->setMenuBar(leiste);

    ToolObjekt = new Werkzeugleiste(
        QStringLiteral("ToolObjekt"), {{1, "Hilfe", 25, Anfangs::Sichtbar, Knopfziel::Hilfe}}, this);
    connect(ToolObjekt, &Werkzeugleiste::knopfGeklickt, this, [this] { hilfe(ArbeitsplatzSeite); });
    haupt->addWidget(ToolObjekt);
}

void frmSessionManager::aufbauen()
{
    auto* haupt = new QVBoxLayout(this);
    // A fixed border: the window keeps the size of its controls.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    menüAufbauen(haupt);

    auto* benutzer = new QGroupBox(QStringLiteral("Benutzer"), this);
    auto* bl = new QGridLayout(benutzer);
    txtKennung = new QLineEdit(benutzer);
    txtKennung->setObjectName(QStringLiteral("txtKennung"));
    txtNameVorname = new QLineEdit(benutzer);
    txtNameVorname->setObjectName(QStringLiteral("txtNameVorname"));
    for (QLineEdit* t : {txtKennung, txtNameVorname})
        t->setReadOnly(true);
    bl->addWidget(new QLabel(QStringLiteral("Kennung")), 0, 0);
    bl->addWidget(txtKennung, 0, 1);
    bl->addWidget(new QLabel(QStringLiteral("Name, Vorname")), 1, 0);
    bl->addWidget(txtNameVorname, 1, 1);
    haupt->addWidget(benutzer);

    sstBenutzer = new QTabWidget(this);
    sstBenutzer->setObjectName(QStringLiteral("sstBenutzer"));
    auto* dialoge = new QWidget;
    auto* dl = new QGridLayout(dialoge);
    txtSessionNummer = new QLineEdit(dialoge);
    txtSessionNummer->setObjectName(QStringLiteral("txtSessionNummer"));
    txtSessionNummer->setReadOnly(true);
    lstDialoge = new QListWidget(dialoge);
    lstDialoge->setObjectName(QStringLiteral("lstDialoge"));
    lstDialoge->setEnabled(false);
    auto* cmdVersion = new QPushButton(QStringLiteral("&Version"), dialoge);
    cmdVersion->setObjectName(QStringLiteral("cmdVersion"));
    auto* cmdWartung = new QPushButton(QStringLiteral("&Wartung"), dialoge);
    cmdWartung->setObjectName(QStringLiteral("cmdWartung"));
    dl->addWidget(new QLabel(QStringLiteral("Sessionnummer")), 0, 0);
    dl->addWidget(txtSessionNummer, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Dialoge")), 1, 0);
    dl->addWidget(lstDialoge, 1, 1, 3, 1);
    dl->addWidget(cmdVersion, 1, 2);
    dl->addWidget(cmdWartung, 2, 2);
    sstBenutzer->addTab(dialoge, QStringLiteral("&Dialoge"));

    auto* rechteSeite = new QWidget;
    auto* rl = new QGridLayout(rechteSeite);
    for (size_t i = 0; i < rechte().size(); ++i) {
        auto* l = new QLabel(QString::fromUtf8(rechte()[i].first), rechteSeite);
        l->setObjectName(QStringLiteral("lblRecht_") + QString::number(i));
        rl->addWidget(l, int(i), 0);
        for (size_t art = 0; art < 2; ++art) {
            // Two boxes per area, the even index for showing and the odd one for changing.
            // rechtMitglied() takes the index apart again, so both must keep the same formula.
            const size_t index = i * 2 + art;
            auto* c = new QCheckBox(art == 0 ? QStringLiteral("anzeigen") : QStringLiteral("verändern"), rechteSeite);
            c->setObjectName(QStringLiteral("chkRecht_") + QString::number(index));
            chkRecht[index] = c;
            rl->addWidget(c, int(i), int(art) + 1);
            // A click changes nothing: the box goes back to the session's answer.
            connect(c, &QCheckBox::clicked, this, [this, index] { rechtZurücksetzen(index); });
        }
    }
    sstBenutzer->addTab(rechteSeite, QStringLiteral("&Berechtigung"));

    auto* kh = new QWidget;
    auto* kl = new QGridLayout(kh);
    for (int i = 0; i < Zeilen; ++i) {
        chkKrankenhaus[size_t(i)] = new QCheckBox(kh);
        chkKrankenhaus[size_t(i)]->setObjectName(QStringLiteral("chkKrankenhaus_") + QString::number(i));
        kl->addWidget(chkKrankenhaus[size_t(i)], i, 0);
        // A click changes nothing: the box goes back to the flag of the entry it shows.
        connect(chkKrankenhaus[size_t(i)], &QCheckBox::clicked, this, [this] { KrankenhausSeiteAnzeigen(); });
    }
    vsKrankenhaus = new QScrollBar(Qt::Vertical, kh);
    vsKrankenhaus->setObjectName(QStringLiteral("vsKrankenhaus"));
    // The scroll value is m_position, which counts from 1. Raising the minimum moves the value
    // from 0 to 1 here, before valueChanged is connected.
    vsKrankenhaus->setMinimum(1);
    vsKrankenhaus->setPageStep(Zeilen);
    kl->addWidget(vsKrankenhaus, 0, 1, Zeilen, 1);
    sstBenutzer->addTab(kh, QStringLiteral("&Krankenhäuser"));
    haupt->addWidget(sstBenutzer);

    auto* knöpfe = new QHBoxLayout;
    auto* cmdSchließen = new QPushButton(QStringLiteral("&Schließen"), this);
    cmdSchließen->setObjectName(QStringLiteral("cmdSchließen"));
    cmdSchließen->setDefault(true);
    auto* cmdHilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    cmdHilfe->setObjectName(QStringLiteral("cmdHilfe"));
    knöpfe->addStretch();
    knöpfe->addWidget(cmdSchließen);
    knöpfe->addWidget(cmdHilfe);
    haupt->addLayout(knöpfe);
    StatusBar2 = new QStatusBar(this);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setSizeGripEnabled(false);
    haupt->addWidget(StatusBar2);

    connect(cmdSchließen, &QPushButton::clicked, this, &QWidget::hide);
    connect(cmdHilfe, &QPushButton::clicked, this, [this] { hilfe(AnleitungSeite); });
    connect(cmdVersion, &QPushButton::clicked, this, [this] {
        // 136 and, for the maintenance button, 156 are the program numbers that programmMenü()
        // lists as "Versionsstand" and "Wartungseintrag".
        ereignis([this] { m_ap.ModulStarten(136, Variant::missing(), Variant::missing()); });
    });
    connect(cmdWartung, &QPushButton::clicked, this, [this] {
        ereignis([this] { m_ap.ModulStarten(156, Variant::missing(), Variant::missing()); });
    });
    // The boxes are stored while m_position still names the entries they show; only then may the
    // position move. In the other order the states of the old page would be written into the
    // entries of the new one.
    connect(vsKrankenhaus, &QScrollBar::valueChanged, this, [this](int wert) {
        KrankenhausAuswahlMerken();
        m_position = wert;
        KrankenhausSeiteAnzeigen();
    });

    // The timer is only prepared here. showEvent starts it and hideEvent stops it, so a hidden
    // window does not poll.
    m_dialogeFolgen = new QTimer(this);
    m_dialogeFolgen->setInterval(1000);
    connect(m_dialogeFolgen, &QTimer::timeout, this, [this] {
        QStringList gezeigt;
        for (int i = 0; i < lstDialoge->count(); ++i)
            gezeigt << lstDialoge->item(i)->text();
        // Rebuilds only on a difference, so an unchanged list is not cleared every second. The
        // comparison includes the order: the same names in another sequence count as a change.
        if (gezeigt != m_ap.angemeldeteDialoge)
            DialogeAnzeigen();
    });
}

QString frmSessionManager::rechtMitglied(size_t i) const
{
    // Box 7 gives area 7 / 2 = 3 ("Katalog") and remainder 1, hence "BerechtigungKatalogÄndern";
    // box 6 gives "BerechtigungKatalogAnzeigen".
    return QStringLiteral("Berechtigung") + QString::fromUtf8(rechte()[i / 2].second)
        + (i % 2 == 0 ? QStringLiteral("Anzeigen") : QStringLiteral("Ändern"));
}

void frmSessionManager::BenutzerLesen()
{
    // Comes before the first field is touched: if the check throws, the window keeps its former
    // contents as a whole. An error further down leaves the fields read so far renewed and the
    // others as they were.
    m_ap.VerbindungPrüfen();
    txtKennung->setText(m_ap.benutzerKennung);
    txtNameVorname->setText(toText(m_ap.serverEigenschaft(QStringLiteral("BenutzerName"))));
    txtSessionNummer->setText(toText(m_ap.serverEigenschaft(QStringLiteral("SessionNummer"))));
    for (size_t i = 0; i < chkRecht.size(); ++i) {
        // The value is kept beside the box as the last answer of the session; rechtZurücksetzen
        // falls back on it when a new reading fails.
        m_rechtWerte[i] = toBoolean(m_ap.serverEigenschaft(rechtMitglied(i)));
        chkRecht[i]->setChecked(m_rechtWerte[i]);
    }
}

// Qt has already toggled the box when clicked arrives, so it has to be set in any case, even if
// the right is unchanged. setChecked does not emit clicked, so this does not call itself again.
void frmSessionManager::rechtZurücksetzen(size_t i)
{
    try {
        m_rechtWerte[i] = toBoolean(m_ap.serverEigenschaft(rechtMitglied(i)));
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("Recht der Sitzung lesen"), fehler);
        // The session cannot answer now: the box keeps what it showed.
    }
    chkRecht[i]->setChecked(m_rechtWerte[i]);
}

// Depends on einrichtungsTyp, while the tab caption and the label in the constructor follow
// rehaklinikBeschriftung.
QString frmSessionManager::alleText() const
{
    return m_ap.konfiguration.einrichtungsTyp == QLatin1String("KL") ? QStringLiteral("alle Rehakliniken")
                                                                     : QStringLiteral("alle Krankenhäuser");
}

// Replaces the whole list and goes back to the first page, as event() calls it again after a
// reconnect. For an area other than "KH" the list stays empty and the server is not asked for
// hospitals.
void frmSessionManager::KrankenhäuserLesen()
{
    m_position = 1;
    m_liste.clear();
    if (m_ap.konfiguration.nutzerBereich != QLatin1String("KH")) {
        sstBenutzer->setTabVisible(2, false);
        return;
    }
    bool istCorba = false;
    const ObjectRef kh = m_ap.ServerObjektHolen(QStringLiteral("Krankenhaus"), false, istCorba);
    callMethod(kh, QStringLiteral("OpenRecordSet"), {Variant(), Variant(QStringLiteral("IK")), Variant(true)});
    const Variant liste = getProperty(kh, QStringLiteral("Liste"));
    callMethod(kh, QStringLiteral("CloseRecordSet"));
    const QString recht = toText(m_ap.serverEigenschaft(QStringLiteral("BerechtigungMandant")));
    // The entry for all hospitals must be the first one. The count below subtracts it, and
    // KrankenhausSeiteAnzeigen recognises it by index 0 alone.
    m_liste.push_back({0, {}, {}, mandantBerechtigt(recht, 0)});
    // The list's rows stand from element 1; each row holds the row number and "IK; Name".
    if (liste.isArray()) {
        const SafeArray& a = liste.asArray();
        for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
            if (!a.at(i).isArray())
                continue;
            const SafeArray& z = a.at(i).asArray();
            // A row needs two cells, counted from its own lower bound, which need not be 0; a
            // shorter row is passed over.
            if (z.upperBound() < z.lowerBound() + 1)
                continue;
            const QString text = toText(z.at(z.lowerBound() + 1));
            const qsizetype semi = text.indexOf(QLatin1Char(';'));
            Krankenhaus k;
            k.nummer = toLong(z.at(z.lowerBound()));
            // "12; Nord" has its semicolon at 2, which gives the ik "12" and, from position 4
            // after the blank, the name "Nord". A text without a semicolon becomes the ik as a
            // whole and the name stays empty.
            k.ik = semi >= 0 ? text.left(semi) : text;
            k.name = semi >= 0 ? text.mid(semi + 2) : QString();
            k.berechtigt = mandantBerechtigt(recht, k.nummer);
            m_liste.push_back(k);
        }
    }
    const int anzahl = int(m_liste.size()) - 1;
    // Box 0 is left out because it has an entry even without hospitals. With 3 hospitals the boxes
    // 1 to 3 are shown and 4 to 8 hidden; setting both states matters when a later reading brings
    // another number.
    for (int i = 1; i < Zeilen; ++i)
        chkKrankenhaus[size_t(i)]->setVisible(i <= anzahl);
    // Eight hospitals and entry 0 just fill the nine boxes, so scrolling starts with the ninth
    // hospital.
    vsKrankenhaus->setVisible(anzahl >= Zeilen);
    if (anzahl >= Zeilen) {
        // The nine boxes show the entries from position − 1 on, entry 0 ("alle …") included:
        // the last hospital is in the bottom box at position anzahl − 7.
        QSignalBlocker sperre(vsKrankenhaus);
        // With 12 hospitals the maximum is 5, where the boxes show the entries 4 to 12. The
        // signals are blocked because a change of value would run KrankenhausAuswahlMerken, which
        // would copy the old states of the boxes over the flags just read.
        vsKrankenhaus->setMaximum(anzahl - (Zeilen - 2));
        vsKrankenhaus->setValue(1);
    }
    KrankenhausSeiteAnzeigen();
}

// Entry i belongs in box i - m_position + 1: at position 4 the boxes 0 to 8 show the entries 3 to
// 11. Indexes outside the list are skipped and leave their box untouched; with a short list those
// boxes have been hidden by KrankenhäuserLesen.
void frmSessionManager::KrankenhausSeiteAnzeigen()
{
    for (int i = m_position - 1; i <= m_position + Zeilen - 2; ++i) {
        if (i < 0 || i >= int(m_liste.size()))
            continue;
        QCheckBox* c = chkKrankenhaus[size_t(i - m_position + 1)];
        c->setChecked(m_liste[size_t(i)].berechtigt);
        c->setText(i == 0 ? alleText() : m_liste[size_t(i)].ik + QStringLiteral("; ") + m_liste[size_t(i)].name);
    }
}

// The reverse of KrankenhausSeiteAnzeigen with the same index formula; it is valid only while the
// boxes still show the page of m_position.
void frmSessionManager::KrankenhausAuswahlMerken()
{
    for (int i = m_position - 1; i <= m_position + Zeilen - 2; ++i)
        if (i >= 0 && i < int(m_liste.size()))
            m_liste[size_t(i)].berechtigt = chkKrankenhaus[size_t(i - m_position + 1)]->isChecked();
}

void frmSessionManager::DialogeAnzeigen()
{
    lstDialoge->clear();
    lstDialoge->addItems(m_ap.angemeldeteDialoge);
}

void frmSessionManager::showEvent(QShowEvent* e)
{
    DialogeAnzeigen();
    // The list has just been filled, so the first comparison can wait for the first interval.
    m_dialogeFolgen->start();
    QDialog::showEvent(e);
}

void frmSessionManager::hideEvent(QHideEvent* e)
{
    m_dialogeFolgen->stop();
    QDialog::hideEvent(e);
}

bool frmSessionManager::event(QEvent* e)
{
    // Without a login there is no session to ask, so the server call is left out. The dialog list
    // comes from the workstation itself and is renewed outside the try block.
    if (e->type() == QEvent::WindowActivate && m_ap.angemeldet) {
        DialogeAnzeigen();
        // The session was renewed since the last reading (a reconnect): read it again. The
        // activation has no caller to hand an error to; the workstation's own connection
        // check reports a lost server.
        try {
            // Only a session that is no longer current costs the full reading, which also takes
            // the hospital page back to position 1.
            if (!toBoolean(m_ap.serverMethode(QStringLiteral("SessionAktuell")))) {
                BenutzerLesen();
                KrankenhäuserLesen();
            }
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("SessionAktuell"), fehler);
        }
    }
    // The activation is only observed here; it goes on to QDialog like every other event.
    return QDialog::event(e);
}
