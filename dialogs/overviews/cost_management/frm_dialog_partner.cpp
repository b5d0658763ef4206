// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's partner selection: the client combo from the user's client rights, the
// partner frame "Übersicht pro IK" with its seven partner kinds, list and search, and the partner
// condition that narrows every statistic to the chosen partners or client.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "dialogs/overviews/cost_management/server_lesen.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/search_list/suchliste.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"
#include "platform/ui/tree_view.h"

#include <QCoreApplication>
#include <QDate>
#include <QSignalBlocker>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::zahlVon;

namespace
{

// The position in Partnerarten is the number of the option button, the index that the settings
// store and the case in Partnerbedingung. A new order would have to be carried through all of
// them.
struct Partnerklasse
{
    // Names the server object whose rows PartnerartWählen reads; the two hospital kinds choose
    // theirs by the user's rights instead.
    const char* klasse;
    // The field shown first in the list entry.
    const char* schlüssel;
};

/// The partner kinds by the index of `optKostenträgerTyp`.
constexpr Partnerklasse Partnerarten[] = {{"DAV", "Kennung"},
    {"KrankenkassenGruppe", "IK"},
    {"Krankenkasse", "IK"},
    {"RechenZentrum", "IK"},
    {"KrankenhausGruppe", "IK"},
    {"Krankenhaus", "IK"},
    {"Leistungserbringer", "IK"}};

/// Rows of (IK, Nummer) as partner entries.
QList<Partnereintrag> einträge(const QList<Variant>& z)
{
    // The rows' fields count from 1, so the queries must ask for the IK first and the number
    // second.
    QList<Partnereintrag> e;
    for (const Variant& r : z)
        e << Partnereintrag {text(element(r, 1)), zahlVon(element(r, 2))};
    return e;
}

// The numbers 3 and 7 give "3, 7". An empty list gives an empty text and would leave "IN ()" in
// the statement, so callers test for that first.
QString zahlenliste(const QList<qint32>& n)
{
    QStringList t;
    for (qint32 i : n)
        t << QString::number(i);
    return t.join(QStringLiteral(", "));
}

} // namespace

// Each IK goes through SQLText to become a text literal. No partners give "()", so
// Partnerbedingung handles the empty list itself.
QString PartnerINListe(const QList<Partnereintrag>& partner)
{
    QStringList t;
    for (const Partnereintrag& p : partner)
        t << D::SQLText(p.ik);
    return QLatin1Char('(') + t.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void frmDialog::partnerVerbinden()
{
    ui->frmÜbersichtIK->setAutoFillBackground(true);
    // An option button that is not found is left out instead of ending the set-up.
    for (int i = 0; i < 7; ++i)
        if (auto* o = ui->frmÜbersichtIK->findChild<platform::ui::OptionButton*>(
                QStringLiteral("optKostenträgerTyp_%1").arg(i)))
            connect(o, &platform::ui::OptionButton::Click, this, [this, i] { PartnerartWählen(i); });
    connect(ui->cmdIKSuchen, &QPushButton::clicked, this, [this] { PartnerSuchen(); });
    connect(ui->cmbMandanten, &platform::ui::ComboBox::Click, this, [this] {
        // During set-up and while the defaults are applied, the flag holds back this refill, which
        // would also reset the chosen provider.
        if (m_bereit)
            LeistungserbringerListeFüllen();
    });
    connect(ui->cmbStatistikZeitraum, &platform::ui::ComboBox::Click, this, [this] {
        if (!m_bereit)
            return;
        ZeitraumVorgabeAnwenden(ui->cmbStatistikZeitraum->ListIndex(), QDate::currentDate());
        // A new period lists the files provided in it.
        if (ui->frmÜbersichtNachDateien->isVisibleTo(this))
            DateienListeFüllen();
    });
}

// Turns a preset into the two date fields. The caller passes the day, so the result does not
// depend on the clock. Preset 0 goes seven days back and thus covers eight calendar days with
// today.
void frmDialog::ZeitraumVorgabeAnwenden(int vorgabe, const QDate& heute)
{
    QDate von;
    switch (vorgabe) {
    case 0:
        von = heute.addDays(-7);
        break;
    case 1:
        // Where the earlier month is shorter, its last day is taken: 31 March in a leap year gives
        // 29 February.
        von = heute.addMonths(-1);
        break;
    case 2:
        von = heute.addMonths(-3);
        break;
    case 3:
        von = heute.addYears(-1);
        break;
    default:
        // Any other index, also -1 for no choice, leaves the period fields as they are.
        return;
    }
    // The period runs from the start of its first day to the end of today.
    ui->txtDatumVon->setText(von.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00:00"));
    ui->txtDatumBis->setText(heute.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 23:59:59"));
}

// Finds the button by its object name and gives null when there is none, which callers have to
// check.
platform::ui::OptionButton* frmDialog::partnerOption(int index) const
{
    return ui->frmÜbersichtIK->findChild<platform::ui::OptionButton*>(
        QStringLiteral("optKostenträgerTyp_%1").arg(index));
}

// Gives the first button that is set, or 0 when none is, so the result can always be used as an
// index into Partnerarten.
int frmDialog::Partnerart() const
{
    for (int i = 0; i < 7; ++i)
        if (auto* o = partnerOption(i); o && o->Value())
            return i;
    return 0;
}

// Three cases: no value means a user of all clients, an empty list a user without any, and
// otherwise the numbers that are permitted. Callers must keep the first two apart.
std::optional<QList<qint32>> frmDialog::erlaubteMandanten() const
{
    return suchliste::MandantenNummern(text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant"))));
}

// Fills the client combo from the table that fits the installation: insurers for "KK", hospitals
// otherwise.
void frmDialog::MandantenListeFüllen()
{
    const bool kassen
        = text(D::InstallationsWerteLesen({QStringLiteral("NutzerBereich")}).value(0)) == QLatin1String("KK");
    const QString tabelle = kassen ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus");
    const auto erlaubt = erlaubteMandanten();
    auto* c = ui->cmbMandanten;
    c->Clear();
    QList<Variant> z;
    if (!erlaubt) {
        // Partnerbedingung compares the combo's text with this wording and then adds no client
        // condition, so both places must use the same text.
        c->AddItem(QStringLiteral("<alle Mandanten>"));
        z = datensätze(tabelle, {"IK", "Name", "Nummer"}, QStringLiteral("WHERE Nummer > 0 ORDER BY IK"));
    } else if (!erlaubt->isEmpty()) {
        z = datensätze(tabelle,
            {"IK", "Name", "Nummer"},
            QStringLiteral("WHERE Nummer IN (") + zahlenliste(*erlaubt) + QStringLiteral(") ORDER BY IK"));
    }
    for (const Variant& r : z) {
        c->AddItem(text(element(r, 1)) + QStringLiteral("; ") + text(element(r, 2)));
        // The client's number is kept with the entry just added, as the displayed text holds only
        // IK and name.
        c->setItemData(c->NewIndex(), zahlVon(element(r, 3)));
    }
    if (c->ListCount() > 0)
        c->setListIndex(0);
}

// Fills the provider combo and, from the same rows, the IN list that Partnerbedingung uses when no
// single provider is chosen.
void frmDialog::LeistungserbringerListeFüllen()
{
    const auto erlaubt = erlaubteMandanten();
    auto* c = ui->cmbLeistungserbringer;
    c->Clear();
    // Offered to a user with limited rights too: here the entry stands for the providers read
    // below, which are already narrowed to the permitted clients.
    c->AddItem(QStringLiteral("<alle Mandanten>"));
    QList<Variant> z;
    if (!erlaubt)
        z = datensätze(
            QStringLiteral("Leistungserbringer"), {"IK", "Name"}, QStringLiteral("WHERE Nummer > 0 ORDER BY IK"));
    else if (!erlaubt->isEmpty())
        z = datensätze(QStringLiteral("Leistungserbringer"),
            {"IK", "Name"},
            QStringLiteral("WHERE KrankenhausNr IN (") + zahlenliste(*erlaubt) + QStringLiteral(") ORDER BY IK"));
    QStringList iks;
    for (const Variant& r : z) {
        iks << D::SQLText(text(element(r, 1)));
        c->AddItem(text(element(r, 1)) + QStringLiteral("; ") + text(element(r, 2)));
    }
    // Left empty, not "()", when there are no providers; Partnerbedingung recognises that.
    m_leistungserbringerIKs
        = iks.isEmpty() ? QString() : QLatin1Char('(') + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
    m_leistungserbringerAngeboten = !iks.isEmpty();
    c->setListIndex(0);
    LeistungserbringerAnzeigen();
}

void frmDialog::LeistungserbringerAnzeigen()
{
    // The providers stand in place of the clients for the procedures billed by providers.
    const Verfahren* v = VerfahrenZu(m_verfahren);
    // An unknown procedure gives a null pointer and so keeps the client combo, as does a list
    // without providers.
    const bool zeigen = v && v->leistungserbringer && m_leistungserbringerAngeboten;
    // One of the two combos is shown at any time, and Partnerbedingung reads from this state which
    // of them applies.
    ui->cmbLeistungserbringer->setVisible(zeigen);
    ui->cmbMandanten->setVisible(!zeigen);
}

// Makes a partner kind current and reads its partners into the list. It serves the option buttons
// as well as the restoring of settings, so it also sets the button itself.
void frmDialog::PartnerartWählen(int index)
{
    // Keeps the access to Partnerarten within its seven entries.
    if (index < 0 || index > 6)
        return;
    // Only a button that is not yet set is set. A Click raised by this comes back here with the
    // value already true, so the nesting ends there.
    if (auto* o = partnerOption(index); o && !o->Value())
        o->setValue(true);
    const Partnerklasse& art = Partnerarten[index];
    const QString klasse = QString::fromUtf8(art.klasse);
    const QString schlüssel = QString::fromUtf8(art.schlüssel);
    QString zusatz;
    if (index == 0) {
        zusatz = QStringLiteral(" AND IsAnzeige");
        // With a known procedure, only the offices that some communication partner names in the
        // procedure's column are listed, sorted by the procedure's counter, highest first. The
        // ORDER BY means that nothing may be appended to zusatz after this.
        if (const Verfahren* v = VerfahrenZu(m_verfahren); v && !v->davSpalte.isEmpty())
            zusatz += QStringLiteral(" AND EXISTS (SELECT * FROM Kommunikationspartner KP WHERE KP.") + v->davSpalte
                + QStringLiteral(" > 0 AND KP.") + v->davSpalte + QStringLiteral(" = DAV.Nummer) ORDER BY ")
                + v->zählerSpalte + QStringLiteral(" DESC");
    } else if (index == 1) {
        zusatz = QStringLiteral(" AND IsAnzeige");
    }
    QList<Variant> z;
    if (klasse == QLatin1String("KrankenhausGruppe") || klasse == QLatin1String("Krankenhaus")) {
        // The hospital kinds: every group for a user of all clients, else the permitted hospitals.
        const auto erlaubt = erlaubteMandanten();
        if (!erlaubt)
            z = datensätze(
                QStringLiteral("KrankenhausGruppe"), {"IK", "Name", "Nummer"}, QStringLiteral("WHERE Nummer > 0"));
        else if (!erlaubt->isEmpty())
            z = datensätze(QStringLiteral("Krankenhaus"),
                {schlüssel, QStringLiteral("Name"), QStringLiteral("Nummer")},
                QStringLiteral("WHERE Nummer IN (") + zahlenliste(*erlaubt) + QLatin1Char(')'));
    } else {
        z = datensätze(klasse,
            {schlüssel, QStringLiteral("Name"), QStringLiteral("Nummer")},
            QStringLiteral("WHERE Nummer > 0") + zusatz);
    }
    auto* l = ui->lstKommunikationsPartner;
    l->Clear();
    for (const Variant& r : z) {
        l->AddItem(text(element(r, 1)) + QStringLiteral("; ") + text(element(r, 2)));
        // partnerAusgewählt reads the number back from here, and the key from the start of the
        // entry.
        l->setItemData(l->NewIndex(), zahlVon(element(r, 3)));
    }
    // The search is offered from six entries on; with five or fewer it stays disabled.
    const bool suchen = z.size() > 5;
    ui->txtIKSuchen->setEnabled(suchen);
    ui->cmdIKSuchen->setEnabled(suchen);
    if (l->ListCount() > 0)
        l->setListIndex(0);
    // Without a partner there is nothing to prepare a statistic for; DetailSucheUmschalten enables
    // the button again when the detail search ends.
    ui->cmdStatistikVorbereiten->setEnabled(l->ListCount() > 0);
}

// Moves to the next entry that contains the text, in the key or in the name, with upper and lower
// case kept apart. An empty text matches the first row looked at.
void frmDialog::PartnerSuchen()
{
    auto* l = ui->lstKommunikationsPartner;
    const QString gesucht = ui->txtIKSuchen->Text();
    const int n = l->ListCount();
    if (n == 0)
        return;
    const int aktuell = l->ListIndex();
    // Continues behind the current row unless that is the first or the last. With ten rows and row
    // 4 current, rows 5 to 9 come first and then the list from 0; from row 0 or 9 the search
    // starts at 0.
    const bool mitte = aktuell > 0 && aktuell < n - 1;
    // The list is hidden while its rows change and must be shown again below, so no return may
    // come in between.
    l->setVisible(false);
    const auto gehen = [&](int von) {
        for (int i = von; i < n; ++i) {
            if (l->List(i).contains(gesucht)) {
                l->setListIndex(i);
                return true;
            }
            // Takes the mark off the rows that are passed, so that it does not stay behind on the
            // way to the hit.
            l->setSelected(i, false);
        }
        return false;
    };
    bool gefunden = gehen(mitte ? aktuell + 1 : 0);
    // The second pass starts at the top and may end at the row where the search began.
    if (!gefunden && mitte)
        gefunden = gehen(0);
    // Without a hit the first row becomes current.
    if (!gefunden)
        l->setListIndex(0);
    l->setVisible(true);
}

void frmDialog::DetailSucheUmschalten(bool an)
{
    // The full width is noted once, at the first call and before the tree is resized; later its
    // width may already be the reduced one.
    if (m_baumBreite == 0)
        m_baumBreite = ui->treStatistiken->width();
    const int breite = m_baumBreite;
    ui->cmbAnzeigeTyp->setVisible(an);
    // Shown, the frame takes the right part of the tree's place; the tree keeps what is left of it.
    const int neben = ui->frmÜbersichtIK->x() - ui->treStatistiken->x() - 5;
    ui->treStatistiken->resize(an ? neben : breite, ui->treStatistiken->height());
    if (!an) {
        ui->frmÜbersichtIK->hide();
        ui->frmÜbersichtNachDateien->hide();
        // PartnerartWählen may have disabled the button for an empty list, which no longer matters
        // without the detail search.
        ui->cmdStatistikVorbereiten->setEnabled(true);
        return;
    }
    // Ticked, the detail search starts with the first display type and applies it.
    ui->frmÜbersichtIK->show();
    ui->frmÜbersichtNachDateien->hide();
    ui->frmÜbersichtIK->raise();
    {
        // AnzeigeTypGeklickt is called explicitly below; the blocker keeps the change of index
        // from running it as well.
        const QSignalBlocker still(ui->cmbAnzeigeTyp);
        ui->cmbAnzeigeTyp->setListIndex(0);
    }
    // The partners are read when first needed; a list already filled is kept with its selection.
    if (ui->lstKommunikationsPartner->ListCount() == 0)
        PartnerartWählen(Partnerart());
    AnzeigeTypGeklickt();
}

void frmDialog::ÜbersichtsrahmenUmschalten(bool bleiben)
{
    // A procedure without the file overview puts the partner frame in its place.
    if (!mnuDetailSuche->isChecked() || bleiben)
        return;
    ui->frmÜbersichtIK->show();
    ui->frmÜbersichtIK->raise();
    ui->frmÜbersichtNachDateien->hide();
}

// Gives the current row as a list of one entry, or an empty list. The key is cut to nine
// characters; for kind 0 it is the Kennung and not an IK, which is why Partnerbedingung goes by
// the number there.
QList<Partnereintrag> frmDialog::partnerAusgewählt() const
{
    auto* l = ui->lstKommunikationsPartner;
    if (l->ListIndex() < 0)
        return {};
    return {Partnereintrag {l->List(l->ListIndex()).left(9), l->ItemData(l->ListIndex())}};
}

// With the detail search on, the chosen partner is translated into the IKs that the queried rows
// hold, which become an IN condition; then the provider or the client narrows it further. The
// column used is kept in m_partnerspalte, together with the prefix.
QString frmDialog::Partnerbedingung(bool rechnungsliste, const QString& präfix)
{
    aktivität(QStringLiteral("IKen ermitteln"));
    QString bedingung;
    if (mnuDetailSuche->isChecked()) {
        QList<Partnereintrag> liste = partnerAusgewählt();
        // The procedure's key begins with "§"; a garbled key never matched it.
        const bool ist302 = m_verfahren == QStringLiteral("§302 SGB V");
        const bool leistung
            // The keys are compared as UTF-8 texts: a Latin-1 literal of "§" never matched them.
            = ist302 || m_verfahren == QStringLiteral("§300 SGB V") || m_verfahren == QStringLiteral("§105 SGB XI");
        // The invoice list and the other statistics name the insurer's column differently.
        const QString kassenSpalte
            = rechnungsliste ? QStringLiteral("KrankenkassenIK") : QStringLiteral("IKKrankenkassenGruppe");
        QString spalte;
        // One query per group. The numbers in the argument are compared with the hospitals'
        // KrankenhausGruppeSendenKK, whatever kind of entry the caller passes.
        const auto krankenhäuser = [](const QList<Partnereintrag>& gruppen) {
            QList<Partnereintrag> e;
            for (const Partnereintrag& g : gruppen)
                e << einträge(datensätze(QStringLiteral("Krankenhaus"),
                    {"IK", "Nummer"},
                    QStringLiteral("WHERE KrankenhausGruppeSendenKK = ") + QString::number(g.nummer)));
            return e;
        };
        // The same step from hospitals to their providers, again with one query each.
        const auto leistungserbringer = [](const QList<Partnereintrag>& häuser) {
            QList<Partnereintrag> e;
            for (const Partnereintrag& h : häuser)
                e << einträge(datensätze(QStringLiteral("Leistungserbringer"),
                    {"IK", "Nummer"},
                    QStringLiteral("WHERE KrankenhausNr = ") + QString::number(h.nummer)));
            return e;
        };
        switch (Partnerart()) {
        case 0: {
            // The insurers whose data acceptance office is the chosen one.
            QList<Partnereintrag> kassen;
            const Verfahren* v = VerfahrenZu(m_verfahren);
            // An unknown procedure, one without such a column and "§295 SGB V" all leave this
            // empty. No insurer is then found, and the condition ends in "(0)".
            const QString dav = v && m_verfahren != QStringLiteral("§295 SGB V") ? v->davSpalte : QString();
            if (!dav.isEmpty())
                for (const Partnereintrag& d : liste)
                    for (const Partnereintrag& p : einträge(datensätze(QStringLiteral("KommunikationsPartner"),
                             {"IK", "Nummer"},
                             QStringLiteral("WHERE ") + dav + QStringLiteral(" = ") + QString::number(d.nummer)))) {
                        const Variant gruppe = platform::automation::callMethod(
                            D::ServerObjektErzeugen(QStringLiteral("KrankenkassenGruppe")),
                            QStringLiteral("FeldLesen"),
                            {Variant(QStringLiteral("Nummer")),
                                Variant(QStringLiteral("WHERE IK = ") + D::SQLText(p.ik))});
                        // The IK is the communication partner's, the number that of the insurer
                        // group with the same IK; only the IK enters the condition.
                        kassen << Partnereintrag {p.ik, zahlVon(gruppe)};
                    }
            liste = kassen;
            spalte = kassenSpalte;
            break;
        }
        case 1:
            spalte = kassenSpalte;
            break;
        case 2: {
            // The insurer with the IKs on its cards.
            QList<Partnereintrag> mitKarten;
            for (const Partnereintrag& k : liste) {
                // The insurer's own IK stays in front: with two card IKs the condition names
                // three.
                mitKarten << k;
                const Variant karten
                    = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Krankenkasse")),
                        QStringLiteral("KartenIKRecordSetLesen"),
                        {feldliste({QStringLiteral("IKKarte")}),
                            Variant(QStringLiteral("WHERE IKKK = ") + D::SQLText(k.ik))});
                for (qint32 i = 1; karten.isArray() && i <= karten.asArray().upperBound(); ++i)
                    mitKarten << Partnereintrag {text(element(element(karten, i), 1)), k.nummer};
            }
            liste = mitKarten;
            spalte = QStringLiteral("IKKK");
            break;
        }
        // A computing centre is resolved in steps: its in-house partners, the hospitals that
        // belong to them by number and, for "§302 SGB V", the providers of those hospitals.
        case 3: {
            QList<Partnereintrag> inhaus;
            for (const Partnereintrag& r : liste)
                inhaus << einträge(datensätze(QStringLiteral("Inhauspartner"),
                    {"IK", "Nummer"},
                    QStringLiteral("WHERE RechenZentrumNr = ") + QString::number(r.nummer)));
            liste = krankenhäuser(inhaus);
            if (ist302)
                liste = leistungserbringer(liste);
            spalte = QStringLiteral("IKKH");
            break;
        }
        case 4:
            liste = krankenhäuser(liste);
            if (ist302)
                liste = leistungserbringer(liste);
            spalte = QStringLiteral("IKKH");
            break;
        case 5:
            // Unlike in the two cases above, a hospital without providers stays in the list
            // itself, so the condition does not become "(0)".
            if (ist302)
                if (const auto e = leistungserbringer(liste); !e.isEmpty())
                    liste = e;
            spalte = leistung ? QStringLiteral("LeistungsErbringerIK") : QStringLiteral("IKKH");
            break;
        default:
            spalte = leistung ? QStringLiteral("LeistungsErbringerIK") : QStringLiteral("IKKH");
            break;
        }
        m_partnerspalte = präfix + spalte;
        // A list without entries would give "IN ()", which is not valid SQL, so "(0)" takes its
        // place.
        bedingung = QStringLiteral("WHERE ") + m_partnerspalte + QStringLiteral(" IN ")
            + (liste.isEmpty() ? QStringLiteral("(0)") : PartnerINListe(liste));
    }
    // isHidden() asks whether the combo itself was hidden, so the answer is right also while the
    // form is not on the screen, when isVisible() would be false.
    if (rechnungsliste && !ui->cmbLeistungserbringer->isHidden()) {
        // The provider combo stands in for the clients: every offered provider, or the chosen one.
        const QString wahl = ui->cmbLeistungserbringer->Text();
        // This condition may be the first, so it brings its own WHERE when no partner condition
        // precedes it. "IN (NULL)" is true for no row, so without providers the list stays empty.
        if (wahl == QLatin1String("<alle Mandanten>") || wahl.isEmpty() || ui->cmbLeistungserbringer->ListCount() == 0)
            return bedingung + (bedingung.isEmpty() ? QStringLiteral("WHERE") : QStringLiteral(" AND"))
                + QStringLiteral(" LeistungsErbringerIK IN ")
                + (m_leistungserbringerIKs.isEmpty() ? QStringLiteral("(NULL)") : m_leistungserbringerIKs);
        // The key is the part before the first "; " of the entry, as LeistungserbringerListeFüllen
        // joined it.
        return bedingung + QStringLiteral(" AND LeistungsErbringerIK = ")
            + D::SQLText(wahl.section(QStringLiteral("; "), 0, 0));
    }
    const QString mandant = ui->cmbMandanten->Text();
    if (mandant == QLatin1String("<alle Mandanten>") || mandant.isEmpty())
        return bedingung;
    const QString ik = D::SQLText(mandant.section(QStringLiteral("; "), 0, 0));
    if (rechnungsliste)
        return bedingung + QStringLiteral(" AND LeistungsErbringerIK = ") + ik;
    // The same installation value decided in MandantenListeFüllen whether the combo holds insurers
    // or hospitals, so the column has to follow it.
    const bool kassen
        = text(D::InstallationsWerteLesen({QStringLiteral("NutzerBereich")}).value(0)) == QLatin1String("KK");
    return bedingung + QStringLiteral(" AND ") + präfix
        + (kassen ? QStringLiteral("IKKK = ") : QStringLiteral("IKKH = ")) + ik;
}

} // namespace kosten
