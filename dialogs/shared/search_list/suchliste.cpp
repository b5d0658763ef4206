// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers the search lists share.
#include "dialogs/shared/search_list/suchliste.h"

#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/csv_text.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/label.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>

#include <stdexcept>
#include <vector>

namespace suchliste
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
using listenvorlage::element;
using listenvorlage::text;

namespace
{

// Supplies what search forms over hospital data share: filling selection boxes from server reads,
// turning the user's rights and typed input into SQL conditions, exporting a grid, and painting
// the marker strip beside it. Rows and their fields come back from the server as arrays counted
// from 1. The rights read from the session decide both what a box offers and what a condition lets
// through, so the two have to change together. An absent optional means no restriction in one
// function and nothing usable in another.
Variant felder(const QStringList& namen)
{
    // Element 0 is a placeholder so that the names count from 1: IK and Name become elements 1 and
    // 2, the positions at which the callers read the fields of a result row.
    std::vector<Variant> v {Variant::missing()};
    for (const QString& n : namen)
        v.emplace_back(n);
    return Variant(SafeArray::of(std::move(v)));
}

// Reads through a newly created server object of the class. The condition is a complete clause
// including its WHERE, and the field order given here fixes the element numbers in each row.
Variant lesen(const QString& klasse, const QStringList& namen, const QString& bedingung)
{
    return platform::automation::callMethod(
        D::ServerObjektErzeugen(klasse), QStringLiteral("RecordSetLesen"), {felder(namen), Variant(bedingung)});
}

qint32 obergrenze(const Variant& v)
{
    // Zero for anything but an array, so loops from 1 to this bound do not run when a read gives
    // no rows.
    return v.isArray() ? v.asArray().upperBound() : 0;
}

// The numbers 3 and 7 give "(3, 7)". An empty list would give "()", so callers deal with that case
// first.
QString nummernListe(const QList<qint32>& nummern)
{
    QStringList t;
    for (qint32 n : nummern)
        t << QString::number(n);
    return QLatin1Char('(') + t.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

qint32 GrenzeAusEinstellung(const Variant& wert, qint32 vorgabe)
{
    const Variant e = element(wert, 1);
    // Without a stored limit the default applies, and no conversion error is reported.
    if (e.isEmpty() || e.isNull() || e.isMissing())
        return vorgabe;
    try {
        const double g = platform::automation::toDouble(
            framework::base::kalVORITesKonvertierung::ZahlAusText(listenvorlage::text(e)));
        // The upper bound keeps the conversion within qint32. A value of 250.7 becomes 250; 0,
        // negative values and 1e9 give the default.
        return g >= 1 && g < 1e9 ? qint32(g) : vorgabe;
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Zahl der Liste"));
        return vorgabe;
    }
}

Variant Einstellung(const QString& schlüssel, qint32 grenze)
{
    // (key, limit), so that element 1, which the restore reads, is the limit.
    return Variant(SafeArray::of({Variant(schlüssel), Variant(grenze)}));
}

// No value means that every number is permitted, while an empty list means that none is. Callers
// must keep the two apart.
std::optional<QList<qint32>> MandantenNummern(const QString& berechtigung)
{
    const platform::automation::MandantenRecht recht = platform::automation::MandantenRechtLesen(berechtigung);
    if (recht.alle)
        return std::nullopt;
    return QList<qint32>(recht.nummern.begin(), recht.nummern.end());
}

// Gives the bare condition without WHERE, and an empty text when every number is permitted. The
// numbers 4 and 9 give "Nummer IN (4, 9)"; an empty list becomes "(0)", because standard SQL has
// no empty IN list.
QString KrankenhausBedingung(const QString& berechtigung)
{
    const auto nummern = MandantenNummern(berechtigung);
    if (!nummern)
        return {};
    return QStringLiteral("Nummer IN ") + (nummern->isEmpty() ? QStringLiteral("(0)") : nummernListe(*nummern));
}

QString KrankenhausListe::erlaubteIKs() const
{
    // Callers must check for the empty text, since "IKKH in" with nothing behind it is no
    // condition.
    if (häuser.isEmpty())
        return {};
    QStringList t;
    for (const Krankenhaus& h : häuser)
        t << D::SQLText(h.ik);
    return QStringLiteral("( ") + t.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString KrankenhausListe::VorgabeBedingung() const
{
    // Begins with " AND" because it is appended to an existing condition. An empty häuser adds no
    // restriction either, so the absent result of comKrankenhausFüllen has to be handled before
    // this is used.
    return alle || häuser.isEmpty() ? QString() : QStringLiteral(" AND IKKH in ") + erlaubteIKs();
}

// Fills the box with the hospitals the user may see and returns the same hospitals as a list.
// Without a single one the result is absent, and the box holds just its "no choice" entry.
std::optional<KrankenhausListe> comKrankenhausFüllen(platform::ui::ComboBox* combo, const QString& ik)
{
    combo->Clear();
    const QString berechtigung = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
    KrankenhausListe liste;
    liste.alle = !MandantenNummern(berechtigung).has_value();
    QString bedingung = KrankenhausBedingung(berechtigung);
    // An empty condition stands for every hospital; the WHERE is added here because
    // KrankenhausBedingung leaves it out.
    bedingung = (bedingung.isEmpty() ? QStringLiteral("WHERE Nummer > 0") : QStringLiteral("WHERE ") + bedingung)
        + QStringLiteral(" ORDER BY IK");
    const Variant zeilen
        = lesen(QStringLiteral("Krankenhaus"), {QStringLiteral("IK"), QStringLiteral("Name")}, bedingung);
    combo->AddItem(QStringLiteral("<keine Auswahl>"));
    int gewählt = -1;
    for (qint32 i = 1; i <= obergrenze(zeilen); ++i) {
        // Elements 1 and 2 are IK and Name, in the order of the field list above. The trimmed IK
        // is what the preselection compares.
        const Krankenhaus h {text(element(element(zeilen, i), 1)).trimmed(), text(element(element(zeilen, i), 2))};
        if (h.ik.isEmpty())
            continue;
        liste.häuser << h;
        combo->AddItem(h.text());
        // Nine digits fit into an int, ten might not. An IK that is not a number is stored as 0.
        combo->setItemData(combo->NewIndex(), h.ik.left(9).toInt());
        if (!ik.isEmpty() && h.ik == ik)
            gewählt = combo->NewIndex();
    }
    if (liste.häuser.isEmpty())
        return std::nullopt;
    // Two entries are the "no choice" line and one hospital, so that hospital is selected without
    // being asked for.
    if (gewählt < 0 && combo->ListCount() == 2)
        gewählt = 1;
    // An IK that was not found leaves -1, which becomes entry 0, the line that KrankenhausGewählt
    // treats as no choice.
    combo->setListIndex(std::max(gewählt, 0));
    return liste;
}

QList<qint32> Vorsysteme::nummern() const
{
    QList<qint32> n;
    for (const auto& [nr, _] : zeilen)
        n << nr;
    // Number 0 stands for messages without a system, which a user with the right for all of them
    // may see too.
    if (alle)
        n << 0;
    return n;
}

Vorsysteme VorsystemeLesen()
{
    Vorsysteme v;
    v.alle = listenvorlage::wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungAlleVorsysteme")));
    QString bedingung = QStringLiteral("WHERE Nummer > 0");
    if (!v.alle) {
        // The session gives a list (from 1) of numbers; an older one a text of numbers.
        QList<qint32> erlaubt;
        const Variant liste = D::SitzungsEigenschaft(QStringLiteral("BerechtigteVorsysteme"));
        if (liste.isArray()) {
            // Counts from 1, and entries that are not positive numbers are dropped.
            for (qint32 i = 1; i <= obergrenze(liste); ++i)
                if (const qint32 n = listenvorlage::zahlVon(element(liste, i)); n > 0)
                    erlaubt << n;
        } else {
            // Every run of digits counts as a number, whatever separates them: "3;12" gives 3 and
            // 12. Cutting at nine digits keeps each within int.
            static const QRegularExpression ziffern(QStringLiteral("\\d+"));
            for (auto it = ziffern.globalMatch(text(liste)); it.hasNext();)
                erlaubt << it.next().captured(0).left(9).toInt();
        }
        // Leaves alle false and zeilen empty, the state that VorsystemBedingung turns into a
        // condition no row meets. It also avoids an empty IN list.
        if (erlaubt.isEmpty())
            return v;
        bedingung = QStringLiteral("WHERE Nummer IN ") + nummernListe(erlaubt);
    }
    const Variant zeilen
        = lesen(QStringLiteral("Vorsystem"), {QStringLiteral("Nummer"), QStringLiteral("Beschreibung")}, bedingung);
    for (qint32 i = 1; i <= obergrenze(zeilen); ++i)
        v.zeilen.append({listenvorlage::zahlVon(element(element(zeilen, i), 1)), text(element(element(zeilen, i), 2))});
    return v;
}

void VorsystemeEintragen(platform::ui::ComboBox* combo, const Vorsysteme& v)
{
    combo->Clear();
    combo->AddItem(QStringLiteral("<keine Auswahl>"));
    for (const auto& [nr, beschreibung] : v.zeilen) {
        combo->AddItem(beschreibung);
        // The entry's data holds the number, so a choice can be traced back without parsing the
        // description.
        combo->setItemData(combo->NewIndex(), nr);
    }
    combo->setListIndex(0);
}

// Builds the condition without a leading AND or WHERE. With systems 3 and 7 permitted, a choice of
// 7 gives "= 7" and no choice gives "IN (3, 7)". The check for a user without any system comes
// first, so that a chosen number cannot get past it.
QString VorsystemBedingung(const Vorsysteme& v, qint32 gewählt, const QString& spalte)
{
    // A user without the right for every system and with no permitted one sees none of them.
    if (!v.alle && v.zeilen.isEmpty())
        return spalte + QStringLiteral(" IN (0) AND 1 = 0");
    if (gewählt > 0)
        return spalte + QStringLiteral(" = ") + QString::number(gewählt);
    // A user who may see every system sees the messages without one too, whether they carry 0
    // or nothing.
    if (v.alle || v.zeilen.isEmpty())
        return {};
    return spalte + QStringLiteral(" IN ") + nummernListe(v.nummern());
}

void KassengruppenEintragen(platform::ui::ComboBox* combo)
{
    // The third field is the number stored with each entry below; reordering the fields means
    // changing the element numbers there.
    const Variant gruppen = lesen(QStringLiteral("KrankenkassenGruppe"),
        {QStringLiteral("IK"), QStringLiteral("Name"), QStringLiteral("Nummer")},
        QStringLiteral("WHERE Nummer > 0 AND IsAnzeige AND EXISTS(SELECT * FROM KommunikationsPartner KP WHERE "
                       "KP.IK = KrankenkassenGruppe.IK AND DAV > 0)"));
    combo->Clear();
    combo->AddItem(QStringLiteral("<Alle Krankenkassengruppen>"));
    for (qint32 i = 1; i <= obergrenze(gruppen); ++i) {
        const Variant z = element(gruppen, i);
        combo->AddItem(text(element(z, 1)) + QStringLiteral("; ") + text(element(z, 2)));
        combo->setItemData(combo->NewIndex(), listenvorlage::zahlVon(element(z, 3)));
    }
    combo->setListIndex(0);
}

// The days end in a dot and carry no year, which is the form Zeitraum completes: "01.04." and 2024
// become "01.04.2024".
std::pair<QString, QString> QuartalsTage(int quartal)
{
    switch (quartal) {
    case 1:
        return {QStringLiteral("01.01."), QStringLiteral("31.03.")};
    case 2:
        return {QStringLiteral("01.04."), QStringLiteral("30.06.")};
    case 3:
        return {QStringLiteral("01.07."), QStringLiteral("30.09.")};
    // Covers the fourth quarter and also any number outside 1 to 4.
    default:
        return {QStringLiteral("01.10."), QStringLiteral("31.12.")};
    }
}

std::optional<QDateTime> DatumLesen(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // A format has to match the whole text, so a date with a time fails the date-only formats. A
    // date without a time is read as midnight.
    for (const char* f : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy", "yyyy-MM-dd H:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

// Turns the two date boxes and the year box into a start and an end. The result is absent when a
// date is blank or cannot be read, such as "31.02." in any year.
std::optional<std::pair<QDateTime, QDateTime>> Zeitraum(const QString& von, const QString& bis, const QString& jahr)
{
    QString v = von.trimmed(), b = bis.trimmed();
    if (v.isEmpty() || b.isEmpty())
        return std::nullopt;
    // Day and month only: the year comes from the year box.
    // Full dates of another year than the year box are taken as typed.
    const bool volleDaten = v.right(4) == jahr.trimmed() || (DatumLesen(v) && DatumLesen(b));
    if (!volleDaten) {
        // "01.04." neither ends in the year nor reads as a date, so it becomes "01.04.2024" for
        // the year 2024. Both ends get the same year.
        v += jahr.trimmed();
        b += jahr.trimmed();
    }
    const auto a = DatumLesen(v);
    const auto e = DatumLesen(b);
    if (!a || !e)
        return std::nullopt;
    // An end of "30.06.2024" becomes 23:59:59 of that day, while "30.06.2024 12:00" keeps its time
    // because of the colon.
    QDateTime ende = *e;
    // The period takes the whole last day, not only its first moment.
    if (!b.contains(QLatin1Char(':')))
        ende = QDateTime(e->date(), QTime(23, 59, 59));
    return std::pair {*a, ende};
}

// Tells whether a hospital is chosen and the form is in show or delete mode. krankenhausIK is set
// in every mode, so false alone does not mean that no hospital was chosen.
bool KrankenhausGewählt(platform::ui::ComboBox* krankenhaus,
    platform::ui::Frame* auswahl,
    platform::ui::ComboBox* kennung,
    QString& krankenhausIK)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    // Index 0 is the "no choice" entry and -1 no entry at all. Both clear the IK and the old hits,
    // so nothing of the previous hospital stays on show.
    if (krankenhaus->ListIndex() <= 0) {
        krankenhausIK.clear();
        if (auswahl)
            auswahl->setCaption(QStringLiteral("Auswahl aus 0 Treffern"));
        if (kennung)
            kennung->Clear();
        return false;
    }
    // Relies on the entry's text beginning with the nine-digit IK.
    krankenhausIK = krankenhaus->Text().left(9);
    return V::Bearbeitungsmodus == V::Anzeigen || V::Bearbeitungsmodus == V::Löschen;
}

void SchalterUmschalten(platform::ui::Label* schalter)
{
    // The caption itself is the stored state; IstGleich reads it back, so the two words must match
    // what that function expects.
    schalter->setCaption(IstGleich(schalter->Caption()) ? QStringLiteral("enthält") : QStringLiteral("gleich"));
}

// The typed text passes through the literal helpers, but feld goes into the SQL as it is and must
// be a column name given by the program.
QString Vergleich(const QString& feld, const QString& text, bool gleich)
{
    // In the LIKE pattern "%" and "_" of the typed text stand for themselves.
    return gleich ? feld + QStringLiteral(" = ") + D::SQLText(text)
                  : feld + QStringLiteral(" LIKE ") + D::SQLLikeMuster(text, QStringLiteral("%"), QStringLiteral("%"));
}

// Cuts the first part off the text and shortens the text itself, so repeated calls walk through
// it: "A; B; C" with "; " returns "A" and leaves "B; C".
QString TextBisTrenner(QString& text, const QString& trenner)
{
    const qsizetype p = text.indexOf(trenner, 0, Qt::CaseInsensitive);
    // Without a separator the text stays unchanged, so the last part is found there and not in the
    // result. An empty first part also returns an empty text, but its separator is removed.
    if (p < 0)
        return {};
    const QString teil = text.left(p);
    text.remove(0, p + trenner.size());
    return teil;
}

// Writes the whole grid as a CSV file and returns its path. A folder that cannot be created or a
// failed write raises std::runtime_error with the message to show.
QString GridExportieren(const platform::ui::Grid* grid, const QString& ordner, const QString& name)
{
    QDir dir(ordner);
    if (!dir.exists() && !QDir().mkpath(ordner))
        throw std::runtime_error(
            (QStringLiteral("Der Ordner ") + ordner + QStringLiteral(" konnte nicht angelegt werden.")).toStdString());
    // The name (with a hospital's "IK; Name") becomes a safe file name. Each cell loses its
    // ";", and the cells are joined by ";" without quoting; a quote or line break left in a
    // cell is quoted so that the row holds, a formula stays text.
    QString datei = framework::base::CsvText::Dateiname(name);
    if (datei.isEmpty())
        datei = QStringLiteral("Export");
    const QString pfad = dir.filePath(datei + QStringLiteral(".csv"));
    QString text;
    // Starts at row 0 and column 0, so the fixed title rows and columns are exported as well.
    for (int r = 0; r < grid->Rows(); ++r) {
        QStringList zellen;
        for (int c = 0; c < grid->Cols(); ++c)
            zellen << framework::base::CsvText::ZelleOhne(grid->TextMatrix(r, c), QStringLiteral(";"));
        text += zellen.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    QString fehler;
    if (!framework::base::DateiAusgabe::TabelleErsetzen(pfad, text, &fehler))
        throw std::runtime_error(fehler.toStdString());
    return pfad;
}

ZeilenMarker::ZeilenMarker(platform::ui::Grid* grid, QWidget* parent)
    : QWidget(parent)
    , m_grid(grid)
{
    // Without tracking, move events arrive only while a button is held, and pointing at a note
    // would go unnoticed.
    setMouseTracking(true);
    // The marks are placed by the grid's scroll position, so they have to be redrawn whenever it
    // changes.
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

// Gives the top of a grid row in this widget's coordinates, or -1 when its top edge is outside the
// visible area. Row numbers include the fixed rows, the view's do not: with one fixed row, row 3
// is view row 2.
int ZeilenMarker::zeilenOben(int zeile) const
{
    const int modell = zeile - m_grid->FixedRows();
    if (modell < 0 || zeile >= m_grid->Rows())
        return -1;
    const int y = m_grid->rowViewportPosition(modell);
    if (y < 0 || y >= m_grid->viewport()->height())
        return -1;
    // Goes through the parent's coordinates, so the grid has to lie within the same parent widget
    // as this strip.
    return m_grid->viewport()->mapTo(parentWidget(), QPoint(0, y)).y() - this->y();
}

// The reverse of zeilenOben: from a height in this widget to the grid's row number, with 0 for no
// row. With one fixed row, view row 2 gives 3.
int ZeilenMarker::ZeileBei(int y) const
{
    const QPoint p = m_grid->viewport()->mapFrom(parentWidget(), QPoint(0, y + this->y()));
    // Above the viewport lie the titles, which belong to no entry.
    if (p.y() < 0)
        return 0;
    const int r = m_grid->rowAt(p.y());
    return r < 0 ? 0 : r + m_grid->FixedRows();
}

void ZeilenMarker::paintEvent(QPaintEvent*)
{
    if (!markierung)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int zeile = m_grid->TopRow(); zeile < m_grid->Rows(); ++zeile) {
        const int oben = zeilenOben(zeile);
        // Rows are visited from top to bottom, so painting stops at the first one without a
        // visible top edge.
        if (oben < 0)
            break;
        const Markierung m = markierung(zeile);
        if (!m.sichtbar)
            continue;
        const int h = m_grid->rowHeight(zeile - m_grid->FixedRows());
        const int mitte = oben + h / 2;
        p.setPen(QPen(Qt::white, m.rahmen ? 2 : 1));
        // A negative colour means that none was set, since 0 is a real colour, black. Green is the
        // fallback here and the palette's text colour for the arrow.
        p.setBrush(m.füllfarbe >= 0 ? platform::ui::toQColor(platform::ui::OleColor(m.füllfarbe)) : QColor(Qt::green));
        p.drawRoundedRect(QRect(1, mitte - 5, 9, 10), 3, 3);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(m.pfeilfarbe >= 0 ? platform::ui::toQColor(platform::ui::OleColor(m.pfeilfarbe))
                                   : palette().color(QPalette::Text));
        // The text ends at kNotizX, where the note box begins; the mouse handlers use the same
        // limit.
        p.drawText(QRect(12, oben, kNotizX - 12, h),
            Qt::AlignVCenter | Qt::AlignLeft,
            (m.ausruf ? QStringLiteral("!") : QString()) + m.pfeil);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(m.notiz ? QBrush(QColor(255, 230, 90)) : QBrush(Qt::NoBrush));
        // The wide box starts 3 pixels further left and is 14 instead of 9 wide, so it reaches 2
        // pixels further right.
        p.drawRect(QRect(m.breit ? kNotizX - 3 : kNotizX, mitte - 5, m.breit ? 14 : 9, 10));
    }
}

void ZeilenMarker::mouseMoveEvent(QMouseEvent* event)
{
    const int zeile = ZeileBei(int(event->position().y()));
    // markierung may be unset, so it is tested before the call. It is asked twice for one event
    // and should therefore be cheap and free of side effects.
    if (zeile > 0 && event->position().x() >= kNotizX && markierung && markierung(zeile).sichtbar) {
        Q_EMIT NotizBewegt(zeile, markierung(zeile).notiz);
        return;
    }
    // Sent on every move off a note box, not just on the first, so receivers must cope with
    // repeats.
    Q_EMIT Verlassen();
}

void ZeilenMarker::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int zeile = ZeileBei(int(event->position().y()));
    // The same hit test as for moving, so a double click works exactly where a note was announced.
    if (zeile > 0 && event->position().x() >= kNotizX && markierung && markierung(zeile).sichtbar)
        Q_EMIT NotizDoppelklick(zeile, markierung(zeile).notiz);
}

// Builds the mark of one row from two parallel arrays: row n of zeilen belongs to element n of
// notizen. The fixed element numbers depend on the field order of the query that filled them.
Markierung MarkierungDerZeile(const Variant& zeilen, const Variant& notizen, int zeile)
{
    Markierung m;
    // Title rows and rows past the data get a mark as constructed.
    if (zeile < 1 || zeile > obergrenze(zeilen))
        return m;
    const Variant z = element(zeilen, zeile);
    m.sichtbar = true;
    const Variant farbe = element(z, 16);
    // An empty field keeps the preset colour; converting it to a number could turn "no colour"
    // into black.
    if (!text(farbe).isEmpty())
        m.füllfarbe = listenvorlage::zahlVon(farbe);
    m.pfeil = text(element(z, 15));
    if (!text(element(z, 18)).isEmpty())
        m.pfeilfarbe = listenvorlage::zahlVon(element(z, 18));
    const Variant notiz = element(notizen, zeile);
    // A positive first element sets both the thick border and the exclamation mark. The second one
    // fills the note box for any value but 0, -1 included.
    m.rahmen = listenvorlage::zahlVon(element(notiz, 1)) > 0;
    m.ausruf = m.rahmen;
    m.notiz = listenvorlage::zahlVon(element(notiz, 2)) != 0;
    return m;
}

std::optional<KrankenhausListe> KrankenhäuserLesen(platform::ui::ComboBox* combo, const QString& parameter)
{
    // Only nine digits behind "N" are taken as the hospital to preselect.
    static const QRegularExpression ik(QStringLiteral("N(\\d{9})"));
    // The match may lie anywhere in the parameter: "N123456789" preselects 123456789. Without a
    // match the empty IK preselects nothing.
    const auto m = ik.match(parameter);
    auto häuser = comKrankenhausFüllen(combo, m.hasMatch() ? m.captured(1) : QString());
    // The dialog is told to close here, but the caller still gets the absent result and has to
    // stop its own start.
    if (!häuser) {
        framework::dialog::Meldung(QStringLiteral("Sie haben keine Berechtigung Krankenhaus-Daten anzusehen!"));
        framework::dialog::kalVORITesVorgabe::DialogSchließen();
    }
    return häuser;
}

// Changes the dialog's shared state, not just the form: the help page, the flag for reading
// references and the dialog object, which is a new FallKH object.
void FallListeStarten(framework::dialog::HauptForm& form)
{
    namespace D = framework::dialog::kalVORITesDialog;
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Fall Krankenhaus.htm"));
    D::VerweiseLesen = true;
    form.ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
}

void GrenzeZeigen(QAction* eintrag, qint32 grenze)
{
    // A limit of 500 shows as "Nachrichtengrenze (500)".
    eintrag->setText(QStringLiteral("Nachrichtengrenze (") + QString::number(grenze) + QLatin1Char(')'));
}

void EinstellungÜbernehmen(const Variant& wert, qint32& grenze, QAction* eintrag)
{
    // A setting without an element 1 leaves both the limit and the menu text as they are.
    if (!wert.isArray() || wert.asArray().upperBound() < 1)
        return;
    // If element 1 holds no usable number, the function's own default replaces the current limit.
    grenze = GrenzeAusEinstellung(wert);
    GrenzeZeigen(eintrag, grenze);
}

} // namespace suchliste
