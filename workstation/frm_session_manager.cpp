// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/frm_session_manager.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "workstation/arbeitsplatz.h"
#include "workstation/arbeitsplatz_aktionen.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace workstation;
using namespace platform::automation;

// Fills a dialog with the session's user data, rights and clients, all read through the
// Arbeitsplatz it holds by reference. The constructor builds the widgets first and then runs the
// reading methods, which write straight into them. Clients go from the server's array into
// m_liste, and m_position picks the nine elements the check boxes show. Clicks on the boxes are
// undone by showing the stored or freshly read state again. When the window is activated after
// login, the dialog list is refreshed, and the rest is read again if the server says the session
// is no longer current.
bool workstation::mandantBerechtigt(const QString& recht, qint32 nummer)
{
    // Number 0 stands for the entry for all clients. The two tests are separate: a text holding
    // just ">ALL" answers false for number 5.
    if (nummer == 0)
        return recht.contains(QLatin1String(">ALL"));
    const QString such = QLatin1Char('>') + QString::number(nummer);
    // A hit followed by a further digit belongs to a longer number, so the search goes on behind
    // it. For number 3 in ">31;>3" the hit at 0 is followed by "1" and skipped; the hit at 4 ends
    // with the text and counts.
    for (qsizetype pos = recht.indexOf(such); pos >= 0; pos = recht.indexOf(such, pos + 1)) {
        const qsizetype ende = pos + such.size();
        if (ende >= recht.size() || !recht.at(ende).isDigit())
            return true;
    }
    return false;
}

// The first text of a pair is the label, the second the stem of the session's property names. The
// position in the table fixes the grid row, the label's object name and the two check boxes, so
// reordering it moves all of them; the constructor relies on "Krankenhäuser" being entry 1.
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

frmSessionManager::frmSessionManager(Arbeitsplatz& ap, QWidget* parent)
    : QDialog(parent)
    , m_ap(ap)
{
    setObjectName(QStringLiteral("frmSessionManager"));
    setWindowTitle(QStringLiteral("Dialogarbeitsplatz im Tessaro Server"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // Has to come first: the lines below use the tabs, the label lblRecht_1 and the input fields
    // created there.
    aufbauen();
    if (Arbeitsplatzaktionen::von(ap).rehaklinikBeschriftung) {
        sstBenutzer->setTabText(2, QStringLiteral("&Rehakliniken"));
        findChild<QLabel*>(QStringLiteral("lblRecht_1"))->setText(QStringLiteral("Rehakliniken"));
    }
    const QString& bereich = ap.konfiguration.nutzerBereich;
    sstBenutzer->setTabVisible(2, bereich != QLatin1String("KG") && bereich != QLatin1String("KK"));
    // An AutomationError from these reads leaves the constructor. The caller in main reports it
    // and still holds no window, so its next request builds a new one.
    BenutzerLesen();
    KrankenhäuserLesen();
    DialogeAnzeigen();
}

frmSessionManager::~frmSessionManager() = default;

// Creates the widgets and connections without reading any session data. The tabs are added in the
// order dialogs, rights, hospitals; other methods address the hospital tab by its index 2, so a
// tab inserted before it would break them.
void frmSessionManager::aufbauen()
{
    auto* haupt = new QVBoxLayout(this);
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
    // The page has no parent yet; addTab hands it to the tab widget, which then deletes it. The
    // same goes for the other two pages.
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
    rl->addWidget(new QLabel(QStringLiteral("anzeigen")), 0, 1);
    rl->addWidget(new QLabel(QStringLiteral("verändern")), 0, 2);
    // Area i owns box 2*i for "anzeigen" and 2*i+1 for "verändern". "Kataloge" is entry 3, so it
    // gets boxes 6 and 7 in grid row 4, below the heading row.
    for (size_t i = 0; i < rechte().size(); ++i) {
        auto* l = new QLabel(QString::fromUtf8(rechte()[i].first), rechteSeite);
        l->setObjectName(QStringLiteral("lblRecht_") + QString::number(i));
        rl->addWidget(l, int(i) + 1, 0);
        for (int art = 0; art < 2; ++art) {
            auto* c = new QCheckBox(rechteSeite);
            c->setObjectName(QStringLiteral("chkRecht_") + QString::number(i * 2 + size_t(art)));
            chkRecht[i * 2 + size_t(art)] = c;
            rl->addWidget(c, int(i) + 1, art + 1);
            // A click changes nothing: the box goes back to the session's answer.
            connect(c, &QCheckBox::clicked, this, [this] { BenutzerLesen(); });
        }
    }
    sstBenutzer->addTab(rechteSeite, QStringLiteral("&Berechtigung"));

    auto* kh = new QWidget;
    auto* kl = new QGridLayout(kh);
    for (int i = 0; i < 9; ++i) {
        chkKrankenhaus[size_t(i)] = new QCheckBox(kh);
        chkKrankenhaus[size_t(i)]->setObjectName(QStringLiteral("chkKrankenhaus_") + QString::number(i));
        kl->addWidget(chkKrankenhaus[size_t(i)], i, 0);
        // clicked comes from the user and not from setChecked, so putting the stored state back
        // does not call this handler again.
        connect(chkKrankenhaus[size_t(i)], &QCheckBox::clicked, this, [this] { KrankenhausSeiteAnzeigen(); });
    }
    vsKrankenhaus = new QScrollBar(Qt::Vertical, kh);
    vsKrankenhaus->setObjectName(QStringLiteral("vsKrankenhaus"));
    // Positions count from 1, as m_position does: position p shows the elements from p-1 on.
    vsKrankenhaus->setMinimum(1);
    vsKrankenhaus->setPageStep(9);
    kl->addWidget(vsKrankenhaus, 0, 1, 9, 1);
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

    // Hiding keeps the object and its contents; main shows the same window again on the next
    // request.
    connect(cmdSchließen, &QPushButton::clicked, this, &QWidget::hide);
    connect(cmdHilfe, &QPushButton::clicked, this, [this] {
        Arbeitsplatzaktionen::von(m_ap).HilfeAnzeigen(QStringLiteral("Dialoge\\Lokale Session anzeigen.htm"));
    });
    connect(cmdVersion, &QPushButton::clicked, this, [this] {
        m_ap.ModulStarten(136, Variant::missing(), Variant::missing());
    });
    connect(cmdWartung, &QPushButton::clicked, this, [this] {
        m_ap.ModulStarten(156, Variant::missing(), Variant::missing());
    });
    connect(vsKrankenhaus, &QScrollBar::valueChanged, this, [this](int wert) {
        // The boxes still show the old page here, so they must be stored before m_position
        // changes. On a move from 1 to 3, box 0 belongs to element 0; stored afterwards, its state
        // would land in element 2.
        KrankenhausAuswahlMerken();
        m_position = wert;
        KrankenhausSeiteAnzeigen();
    });
}

// Overwrites the fields and right boxes with the session's current answers. It also serves as the
// undo for a click on a right box, so each such click asks the server again.
void frmSessionManager::BenutzerLesen()
{
    m_ap.VerbindungPrüfen();
    txtKennung->setText(m_ap.benutzerKennung);
    txtNameVorname->setText(toText(m_ap.serverEigenschaft(QStringLiteral("BenutzerName"))));
    txtSessionNummer->setText(toText(m_ap.serverEigenschaft(QStringLiteral("SessionNummer"))));
    for (size_t i = 0; i < rechte().size(); ++i) {
        // For "Katalog" this gives BerechtigungKatalogAnzeigen for box 6 and
        // BerechtigungKatalogÄndern for box 7.
        const QString stamm = QStringLiteral("Berechtigung") + QString::fromUtf8(rechte()[i].second);
        chkRecht[i * 2]->setChecked(toBoolean(m_ap.serverEigenschaft(stamm + QStringLiteral("Anzeigen"))));
        chkRecht[i * 2 + 1]->setChecked(toBoolean(m_ap.serverEigenschaft(stamm + QStringLiteral("Ändern"))));
    }
}

// Caption of list element 0, which has no text of its own. It depends on the installation type,
// while the tab caption follows rehaklinikBeschriftung.
QString frmSessionManager::alleText() const
{
    return m_ap.konfiguration.einrichtungsTyp == QLatin1String("KL") ? QStringLiteral("alle Rehakliniken")
                                                                     : QStringLiteral("alle Krankenhäuser");
}

void frmSessionManager::KrankenhäuserLesen()
{
    // Position and list are reset together, before the early return. With an empty list, showing
    // and storing a page do nothing, because both check their indices against its size.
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
    // Element 0 is the entry for all clients, so real hospitals start at 1 and the list is one
    // longer than their number.
    m_liste.push_back({0, {}, {}, mandantBerechtigt(recht, 0)});
    if (liste.isArray()) {
        const SafeArray& a = liste.asArray();
        // Starts at 1 even if the array begins at 0: with bounds 0 to 3, rows 1 to 3 are read.
        // Elements that are not arrays are skipped without leaving a gap in m_liste.
        for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
            if (!a.at(i).isArray())
                continue;
            const SafeArray& z = a.at(i).asArray();
            // A row holds the number first and then a text of the form "ik; name". In "123; Nord"
            // the semicolon is at 3, so ik is "123" and the name starts at 5, behind the blank.
            // Without a semicolon the whole text becomes ik and the name stays empty.
            const QString text = toText(z.at(z.lowerBound() + 1));
            const qsizetype semi = text.indexOf(QLatin1Char(';'));
            Krankenhaus k;
            k.nummer = toLong(z.at(z.lowerBound()));
            k.ik = semi >= 0 ? text.left(semi) : text;
            k.name = semi >= 0 ? text.mid(semi + 2) : QString();
            k.berechtigt = mandantBerechtigt(recht, k.nummer);
            m_liste.push_back(k);
        }
    }
    const int anzahl = int(m_liste.size()) - 1;
    // Box 0 stays visible for the entry for all. With three hospitals boxes 1 to 3 show and 4 to 8
    // are hidden.
    for (int i = 1; i < 9; ++i)
        chkKrankenhaus[size_t(i)]->setVisible(i <= anzahl);
    // Nine boxes hold the entry for all and eight hospitals; from the ninth hospital on the bar is
    // needed.
    vsKrankenhaus->setVisible(anzahl >= 9);
    if (anzahl >= 9) {
        // Without the blocker a bar moved earlier would report its jump back to 1, and the handler
        // would store the old check marks over the rights just read.
        QSignalBlocker sperre(vsKrankenhaus);
        vsKrankenhaus->setMaximum(anzahl - 8);
        vsKrankenhaus->setValue(1);
    }
    KrankenhausSeiteAnzeigen();
}

void frmSessionManager::KrankenhausSeiteAnzeigen()
{
    // Element i belongs to box i - m_position + 1. Position 3 covers elements 2 to 10, so the
    // entry for all has scrolled out and element 2 sits in box 0. Indices outside the list leave
    // their box untouched.
    for (int i = m_position - 1; i <= m_position + 7; ++i) {
        if (i < 0 || i >= int(m_liste.size()))
            continue;
        QCheckBox* c = chkKrankenhaus[size_t(i - m_position + 1)];
        c->setChecked(m_liste[size_t(i)].berechtigt);
        c->setText(i == 0 ? alleText() : m_liste[size_t(i)].ik + QStringLiteral("; ") + m_liste[size_t(i)].name);
    }
}

// The reverse of KrankenhausSeiteAnzeigen with the same mapping, so it is valid only while the
// boxes show the page m_position names.
void frmSessionManager::KrankenhausAuswahlMerken()
{
    for (int i = m_position - 1; i <= m_position + 7; ++i)
        if (i >= 0 && i < int(m_liste.size()))
            m_liste[size_t(i)].berechtigt = chkKrankenhaus[size_t(i - m_position + 1)]->isChecked();
}

void frmSessionManager::DialogeAnzeigen()
{
    lstDialoge->clear();
    lstDialoge->addItems(m_ap.angemeldeteDialoge);
}

bool frmSessionManager::event(QEvent* e)
{
    // The dialog list comes from the workstation itself and is refreshed on each activation; the
    // user data and hospitals are read again only if SessionAktuell answers false.
    if (e->type() == QEvent::WindowActivate && m_ap.angemeldet) {
        DialogeAnzeigen();
        // Qt does not support exceptions leaving an event handler. A failed server call therefore
        // ends the refresh quietly, and the event still reaches QDialog.
        try {
            if (!toBoolean(m_ap.serverMethode(QStringLiteral("SessionAktuell")))) {
                BenutzerLesen();
                KrankenhäuserLesen();
            }
        } catch (const AutomationError&) { }
    }
    return QDialog::event(e);
}
