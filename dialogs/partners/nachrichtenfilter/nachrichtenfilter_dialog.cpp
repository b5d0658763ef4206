// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_dialog.h"

#include "ui_nachrichtenfilter_rahmen.h"

#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_tabellen.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/scroll_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace dialogs::partners
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;
using platform::ui::CheckBox;
using platform::ui::Label;
using platform::ui::OptionButton;
using platform::ui::ScrollBar;

namespace nf = nachrichtenfilter;

// Shows and edits a message filter: which message codes are admitted for test and for production,
// or one of three blanket modes. The frame owns the controls, and the dialog class finds them by
// name and keeps the data. Four long tables are shown through ten lines each, so the flags of the
// visible page are newest in its check boxes and those of the other rows in the row lists; paging
// and saving first copy the boxes back. Loading resets everything, applies the stored value to
// lists and options, and only then shows the first pages. Label widths are measured late, through
// a job the frame runs before its first layout.
NachrichtenFilterRahmen::NachrichtenFilterRahmen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::NachrichtenFilterRahmen>())
{
    ui->setupUi(this);
}

// Defaulted here and not in the class, because the unique_ptr needs the complete Ui type to delete
// it.
NachrichtenFilterRahmen::~NachrichtenFilterRahmen() = default;

// Keeps one job at a time: a new one replaces a job that has not run, and an empty function
// cancels it. The attribute test finds a frame that was told to show while its parent is still
// hidden; for that one, as for a visible frame, the job runs at once.
void NachrichtenFilterRahmen::VorDemErstenLayout(std::function<void()> tun)
{
    m_vorbereiten = std::move(tun);
    // Shown, or to be shown with its page: its layout may be laid out without asking its size.
    if (isVisible() || (testAttribute(Qt::WA_WState_ExplicitShowHide) && !testAttribute(Qt::WA_WState_Hidden)))
        vorbereiten();
}

void NachrichtenFilterRahmen::vorbereiten() const
{
    // The member is emptied before the job runs, so the job runs once. The job sets minimum
    // widths, which can make the layout ask for sizes again; such a nested call then finds nothing
    // to do.
    if (m_vorbereiten)
        std::exchange(m_vorbereiten, {})();
}

// The job widens labels, so it must run before the base class works out the size, or the first
// hint would be too narrow.
QSize NachrichtenFilterRahmen::sizeHint() const
{
    vorbereiten();
    return QWidget::sizeHint();
}

QSize NachrichtenFilterRahmen::minimumSizeHint() const
{
    vorbereiten();
    return QWidget::minimumSizeHint();
}

// A layout may ask this question before any size, so it also has to trigger the pending job.
bool NachrichtenFilterRahmen::hasHeightForWidth() const
{
    vorbereiten();
    return QWidget::hasHeightForWidth();
}

int NachrichtenFilterRahmen::heightForWidth(int breite) const
{
    vorbereiten();
    return QWidget::heightForWidth(breite);
}

void NachrichtenFilterRahmen::setVisible(bool visible)
{
    // Runs before the base class shows the frame, so that the first layout already has the final
    // widths. Hiding leaves the job waiting.
    if (visible)
        vorbereiten();
    QWidget::setVisible(visible);
}

namespace
{

// Also the number of control lines the frame must hold for each table, so it cannot be changed
// without changing the frame. The paging step and the scroll range follow from it.
constexpr int kZeilenJeSeite = 10;

// Ties the row data of a table to its controls. ersteZeile is the number in the name of the first
// line: 101 stands for the controls ending in _101 to _110.
struct TabellenArt
{
    nf::TabellenDaten (*daten)();
    int ersteZeile;
    const char* scrollBar;
};

// In the order of kalVORINachrichtenFilterDialog::Tabelle.
constexpr std::array<TabellenArt, 4> kArten = {{
    {&nf::AkutZeilen, 101, "vsAkut"},
    {&nf::PKVZeilen, 401, "vsPKV"},
    {&nf::RehaZeilen, 501, "vsReha"},
    {&nf::RehaXMLZeilen, 901, "vsRehaXML"},
}};

// Order of the tables in the stored assignment array: the rehabilitation table comes before the
// PKV table, unlike the page order.
constexpr std::array<int, 4> kSpeicherReihenfolge = {kalVORINachrichtenFilterDialog::Akut,
    kalVORINachrichtenFilterDialog::Reha,
    kalVORINachrichtenFilterDialog::PKV,
    kalVORINachrichtenFilterDialog::RehaXML};

// The tables as freshly built (texts and codes, flags 0); every build copies them, which shares
// the texts instead of converting them again.
const std::vector<kalVORINachrichtenFilterDialog::Zeile>& neueTabelle(int t)
{
    // Built at the first call and kept for the life of the program. Row 0 of each table stays
    // empty, so rows count from 1 like the scroll bar's value, and callers loop from 1 to size() -
    // 1.
    static const auto tabellen = [] {
        std::array<std::vector<kalVORINachrichtenFilterDialog::Zeile>, 4> ergebnis;
        for (std::size_t i = 0; i < kArten.size(); ++i) {
            const nf::TabellenDaten daten = kArten[i].daten();
            ergebnis[i].resize(std::size_t(daten.anzahl) + 1);
            for (int r = 0; r < daten.anzahl; ++r) {
                ergebnis[i][std::size_t(r) + 1].text = QString::fromUtf8(daten.zeilen[r].text);
                ergebnis[i][std::size_t(r) + 1].code = QString::fromUtf8(daten.zeilen[r].code);
            }
        }
        return ergebnis;
    }();
    return tabellen[std::size_t(t)];
}

/// The frame's controls by name, from one walk over the frame: each of the 168 controls looked
/// up with findChild walked the whole frame again. A name that several objects carry is looked
/// up as findChild does.
class Steuerelemente
{
public:
    explicit Steuerelemente(const QWidget* rahmen)
        : m_rahmen(rahmen)
    {
        const QList<QObject*> alle = rahmen->findChildren<QObject*>();
        m_namen.reserve(alle.size());
        for (QObject* o : alle) {
            const QString name = o->objectName();
            if (name.isEmpty())
                continue;
            // The first object with a name goes into the map; later ones only mark the name as
            // ambiguous, which sends holen to findChild.
            if (!m_namen.contains(name))
                m_namen.insert(name, o);
            else
                m_doppelt.insert(name);
        }
    }

    // Never returns null: a missing name and a control of another type both throw. The dialog's
    // constructor therefore fails as a whole instead of keeping a null pointer.
    template <class T> T* holen(const QString& name) const
    {
        T* element = m_doppelt.contains(name) ? m_rahmen->findChild<T*>(name) : qobject_cast<T*>(m_namen.value(name));
        if (!element)
            throw AutomationError::runtime(340);
        return element;
    }

private:
    const QWidget* m_rahmen;
    QHash<QString, QObject*> m_namen;
    QSet<QString> m_doppelt;
};

// Joins name and number with an underscore, so 101 gives "chkNachrichtenFilterTest_101". The names
// in the frame must follow this pattern.
QString elementName(const char* name, int index)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(index);
}

// Element i of an array value, Empty outside its bounds or for a value that is no array.
Variant element(const Variant& wert, int i)
{
    if (!wert.isArray())
        return Variant();
    const SafeArray& feld = wert.asArray();
    if (feld.dimensions() != 1 || i < feld.lowerBound() || i > feld.upperBound())
        return Variant();
    return feld.at(i);
}

// Reads a stored flag without failing: null, empty and array values count as false. A value that
// cannot be converted is reported and also counts as false, so one bad entry does not stop the
// loading.
bool alsFlag(const Variant& wert)
{
    if (wert.isNull() || wert.isEmpty() || wert.isArray())
        return false;
    try {
        return platform::automation::toBoolean(wert);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Kennzeichen des Nachrichtenfilters"));
        return false;
    }
}

// Only positive numbers pass. Null, empty, arrays, zero and negative values give 0, and so does a
// value whose conversion fails, after it has been reported.
qint32 alsNummer(const Variant& wert)
{
    if (wert.isNull() || wert.isEmpty() || wert.isArray())
        return 0;
    try {
        if (platform::automation::toDouble(wert) > 0)
            return platform::automation::toLong(wert);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Nummer des Nachrichtenfilters"));
    }
    return 0;
}

// Element 0 is a filler, so code, test and production sit at 1, 2 and 3, where zuordnungAnwenden
// reads them.
Variant zuordnungsZeile(const QString& code, bool test, bool produktion)
{
    return Variant(SafeArray::of({Variant::integer(0), Variant(code), Variant(test), Variant(produktion)}));
}

} // namespace

// The frame belongs to the page as its Qt child, while the module belongs to the caller. Either
// can be destroyed first.
std::unique_ptr<kalVORINachrichtenFilterDialog> kalVORINachrichtenFilterDialog::AufSeite(
    QWidget* seite, NachrichtenFilterHost* host)
{
    auto* rahmen = new NachrichtenFilterRahmen(seite);
    rahmen->move(0, 0);
    return std::make_unique<kalVORINachrichtenFilterDialog>(rahmen, host);
}

// Binds the controls and throws if a required one is missing. The label for a missing assignment
// is looked up separately and may be null, so its uses are guarded.
kalVORINachrichtenFilterDialog::kalVORINachrichtenFilterDialog(
    QWidget* rahmen, NachrichtenFilterHost* host, QObject* parent)
    : QObject(parent)
    , m_rahmen(rahmen)
    , m_rahmenWache(rahmen)
    , m_host(host)
    , m_hinweisZuordnung(rahmen->findChild<QWidget*>(QStringLiteral("lblZuordnungFehlt")))
{
    const Steuerelemente steuerelemente(rahmen);
    m_alle = steuerelemente.holen<OptionButton>(QStringLiteral("optNachrichtenAlle"));
    m_echt = steuerelemente.holen<OptionButton>(QStringLiteral("optNachrichtenEcht"));
    m_test = steuerelemente.holen<OptionButton>(QStringLiteral("optNachrichtenTest"));
    m_typ = steuerelemente.holen<OptionButton>(QStringLiteral("optNachrichtenTyp"));
    for (OptionButton* option : {m_alle, m_echt, m_test, m_typ}) {
        option->installEventFilter(this);
        connect(option, &OptionButton::Click, this, [this] {
            // While m_modusRuht is set, a click caused by setting an option in code is ignored;
            // the caller applies the mode itself afterwards.
            if (!m_modusRuht)
                ModusAnwenden();
        });
    }

    for (int t = 0; t < TabellenAnzahl; ++t) {
        TabellenZustand& z = m_tabellen[t];
        z.ersteZeile = kArten[std::size_t(t)].ersteZeile;
        z.scrollBar = steuerelemente.holen<ScrollBar>(QLatin1String(kArten[std::size_t(t)].scrollBar));
        const auto& zeilen = neueTabelle(t);
        for (int k = 0; k < kZeilenJeSeite; ++k) {
            z.test.push_back(steuerelemente.holen<CheckBox>(elementName("chkNachrichtenFilterTest", z.ersteZeile + k)));
            z.produktion.push_back(
                steuerelemente.holen<CheckBox>(elementName("chkNachrichtenFilterProduktion", z.ersteZeile + k)));
            z.texte.push_back(steuerelemente.holen<Label>(elementName("txtNachrichtenFilter", z.ersteZeile + k)));
            m_alleKästen.push_back(z.test.back());
            m_alleKästen.push_back(z.produktion.back());
        }
        // Keys are in upper case because stored codes are converted the same way before the
        // look-up. If a code occurs twice, the later entry replaces the earlier one in the index.
        for (std::size_t r = 1; r < zeilen.size(); ++r)
            m_codeIndex.insert(zeilen[r].code.toUpper(), Fundstelle {t, int(r)});
        z.scrollBar->setMin(1);
        // The value is the first visible row, so the maximum leaves a full page below it: with 25
        // rows it is 16, and the last page shows rows 16 to 25. A table needs at least ten rows
        // for this.
        z.scrollBar->setMax(int(zeilen.size()) - 1 - (kZeilenJeSeite - 1));
        z.scrollBar->setSmallChange(1);
        z.scrollBar->setLargeChange(kZeilenJeSeite);
        // m_blätternRuht mutes the signal while zeigeBlätterStart sets the value, as that method
        // turns the page itself.
        connect(z.scrollBar, &ScrollBar::Change, this, [this, t] {
            if (!m_blätternRuht)
                tabelleBlättern(t);
        });
    }

    const nf::TabellenDaten fest = nf::FesteZeilen();
    for (int i = 0; i < fest.anzahl; ++i) {
        const nf::TabellenZeile& zeile = fest.zeilen[i];
        FesteZeile f;
        f.code = QString::fromUtf8(zeile.code);
        // Check boxes and caption carry separate numbers here, unlike in the scrolling tables,
        // where one number serves the whole line.
        f.test = steuerelemente.holen<CheckBox>(elementName("chkNachrichtenFilterTest", zeile.kontrollkasten));
        f.produktion
            = steuerelemente.holen<CheckBox>(elementName("chkNachrichtenFilterProduktion", zeile.kontrollkasten));
        steuerelemente.holen<Label>(elementName("txtNachrichtenFilter", zeile.beschriftung))
            ->setCaption(QString::fromUtf8(zeile.text));
        // Table -1 marks a fixed row. Its index counts from 0 into m_fest, while table rows count
        // from 1.
        m_codeIndex.insert(f.code.toUpper(), Fundstelle {-1, i});
        m_alleKästen.push_back(f.test);
        m_alleKästen.push_back(f.produktion);
        m_fest.push_back(f);
    }

    // Measuring every row's text is most of the frame's set-up: it waits for the frame's first
    // layout, which a start that never shows the filter page does not make.
    if (auto* filterRahmen = qobject_cast<NachrichtenFilterRahmen*>(rahmen))
        filterRahmen->VorDemErstenLayout([this] { zeilenBreitenSetzen(); });
    else
        zeilenBreitenSetzen();
}

void kalVORINachrichtenFilterDialog::zeilenBreitenSetzen()
{
    // The lines are rebound to other rows while scrolling: wide enough for the longest text,
    // so that no text is cut off and the page does not change its width.
    for (int t = 0; t < TabellenAnzahl; ++t) {
        const TabellenZustand& z = m_tabellen[t];
        const auto& zeilen = neueTabelle(t);
        // The font of the first line stands for all ten lines of the table.
        const QFontMetrics metrik(z.texte.front()->font());
        int breite = 0;
        for (std::size_t r = 1; r < zeilen.size(); ++r)
            breite = std::max(breite, metrik.horizontalAdvance(zeilen[r].text));
        for (Label* text : z.texte)
            text->setMinimumWidth(breite + 8);
    }
}

kalVORINachrichtenFilterDialog::~kalVORINachrichtenFilterDialog()
{
    // A frame that outlives the module no longer measures for it.
    if (auto* filterRahmen = qobject_cast<NachrichtenFilterRahmen*>(m_rahmenWache.data()))
        filterRahmen->VorDemErstenLayout({});
}

// Names the columns of element 0 of the stored value, in the order in which element 1 holds its
// data: number, all, test, production, assignment.
SafeArray kalVORINachrichtenFilterDialog::Kopfzeile()
{
    return SafeArray::of({Variant("Nummer"),
        Variant("KeineEinschränkung"),
        Variant("KeineEinschränkungTest"),
        Variant("KeineEinschränkungProduktion"),
        Variant("NachrichtenFilterZuordnung")});
}

// Counts the known codes. As element 0 of the assignment stays unused, this count is also its
// highest index: 12 fixed and 100 table rows would give 112.
int kalVORINachrichtenFilterDialog::ZuordnungsObergrenze()
{
    int anzahl = nf::FesteZeilen().anzahl;
    for (const TabellenArt& art : kArten)
        anzahl += art.daten().anzahl;
    return anzahl;
}

void kalVORINachrichtenFilterDialog::optionWählen(OptionButton* option)
{
    // The caller applies the mode once the option is final.
    m_modusRuht = true;
    option->setValue(true);
    m_modusRuht = false;
}

// Position 0 means that no page is shown, and zurückschreiben then does nothing. Otherwise the
// next page change would copy the old ticks into the new rows.
void kalVORINachrichtenFilterDialog::tabellenAufbauen()
{
    for (int t = 0; t < TabellenAnzahl; ++t) {
        m_tabellen[t].zeilen = neueTabelle(t);
        m_tabellen[t].position = 0;
    }
}

// Shows the first page of each table from the row lists. The position goes to 0 first, so that the
// boxes, which still hold older ticks, do not overwrite freshly loaded flags. The page is turned
// by a direct call because the scroll bar may already stand at 1.
void kalVORINachrichtenFilterDialog::zeigeBlätterStart()
{
    for (int t = 0; t < TabellenAnzahl; ++t) {
        m_tabellen[t].position = 0;
        m_blätternRuht = true;
        m_tabellen[t].scrollBar->setValue(1);
        m_blätternRuht = false;
        tabelleBlättern(t);
    }
}

void kalVORINachrichtenFilterDialog::FilterInitialisieren()
{
    zurücksetzen();
    ModusAnwenden();
    zeigeBlätterStart();
}

// Restores the state "all messages" with no ticks and no kept unknown codes. The table boxes are
// not touched, so a caller must follow with ModusAnwenden and zeigeBlätterStart.
void kalVORINachrichtenFilterDialog::zurücksetzen()
{
    m_host->setMnNachrichtenFilter(0);
    m_unbekannteZeilen.clear();
    m_unbekannteIndex.clear();
    if (m_hinweisZuordnung)
        m_hinweisZuordnung->setVisible(false);
    optionWählen(m_alle);
    for (const FesteZeile& f : m_fest) {
        f.test->setValue(0);
        f.produktion->setValue(0);
    }
    tabellenAufbauen();
}

void kalVORINachrichtenFilterDialog::FilterFüllen(const Variant& vNachrichtenFilter)
{
    // The initial state without showing it: the pages and the mode are shown once, at the end.
    zurücksetzen();
    wertAnwenden(vNachrichtenFilter);
    ModusAnwenden();
    zeigeBlätterStart();
}

// Applies a stored value on top of the reset state. Element 0 holds the column names and element 1
// the one record; a value without this shape leaves "all messages" and the number 0.
void kalVORINachrichtenFilterDialog::wertAnwenden(const Variant& vNachrichtenFilter)
{
    if (!vNachrichtenFilter.isArray() || vNachrichtenFilter.asArray().dimensions() != 1
        || vNachrichtenFilter.asArray().upperBound() < 1)
        return;
    optionWählen(m_alle);
    const SafeArray& wert = vNachrichtenFilter.asArray();
    const Variant v = element(vNachrichtenFilter, 1);
    if (wert.elementType() != VarType::Variant || !v.isArray())
        return;
    m_host->setMnNachrichtenFilter(alsNummer(element(v, 0)));
    // The first flag that is set wins, in the order all, test, production. If none is set, the
    // per-message mode applies and the assignment in element 4 is read.
    if (alsFlag(element(v, 1))) {
        optionWählen(m_alle);
    } else if (alsFlag(element(v, 2))) {
        optionWählen(m_test);
    } else if (alsFlag(element(v, 3))) {
        optionWählen(m_echt);
    } else {
        optionWählen(m_typ);
        const Variant zuordnung = element(v, 4);
        if (zuordnung.isArray() && zuordnung.asArray().dimensions() == 1) {
            zuordnungAnwenden(zuordnung);
        } else if (m_hinweisZuordnung) {
            // No assignment to read: nothing is admitted (never every message), and the frame
            // says why the per-message mode shows no tick.
            m_hinweisZuordnung->setVisible(true);
        }
    }
}

// Finds each row by its code and not by its position, so a stored list in another order or of
// another length still loads. Codes missing from the list stay unticked, and for a repeated code
// the last row counts.
void kalVORINachrichtenFilterDialog::zuordnungAnwenden(const Variant& zuordnung)
{
    const SafeArray& feld = zuordnung.asArray();
    // Starts at 1 even if the array begins at 0, because element 0 holds no assignment.
    for (qint32 i = std::max(1, feld.lowerBound()); i <= feld.upperBound(); ++i) {
        const Variant& zeile = feld.at(i);
        const Variant codeWert = element(zeile, 1);
        if (!zeile.isArray() || codeWert.isArray() || codeWert.isObject())
            continue;
        QString code;
        try {
            code = platform::automation::toText(codeWert).toUpper();
        } catch (const AutomationError& fehler) {
            framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Nachrichtencode des Filters"));
            continue;
        }
        const int t = alsFlag(element(zeile, 2)) ? 1 : 0;
        const int p = alsFlag(element(zeile, 3)) ? 1 : 0;
        const auto fund = m_codeIndex.constFind(code);
        if (fund == m_codeIndex.constEnd()) {
            // Kept as stored and written back at the next save, so that codes a newer client
            // admitted are not erased by this one.
            const auto bekannt = m_unbekannteIndex.constFind(code);
            if (bekannt != m_unbekannteIndex.constEnd()) {
                // A repeated unknown code replaces the earlier row in its place, so it is written
                // back once.
                m_unbekannteZeilen[std::size_t(*bekannt)] = zeile;
            } else {
                m_unbekannteIndex.insert(code, int(m_unbekannteZeilen.size()));
                m_unbekannteZeilen.push_back(zeile);
            }
            continue;
        }
        // Fixed rows have boxes of their own and are set directly. Table rows change only in the
        // list, and zeigeBlätterStart brings them into the boxes later.
        if (fund->tabelle < 0) {
            const FesteZeile& f = m_fest[std::size_t(fund->zeile)];
            f.test->setValue(t);
            f.produktion->setValue(p);
        } else {
            Zeile& z = m_tabellen[fund->tabelle].zeilen[std::size_t(fund->zeile)];
            z.test = t;
            z.produktion = p;
        }
    }
}

// Builds the stored form: column names in element 0, one record in element 1. With bAnlegen the
// host's number is set to 0 first, so the value is written as a new record's.
void kalVORINachrichtenFilterDialog::FilterAuslesen(Variant& vNachrichtenFilter, bool bAnlegen)
{
    if (bAnlegen)
        m_host->setMnNachrichtenFilter(0);
    SafeArray wert(0, 1);
    wert.set(0, Variant(Kopfzeile()));
    const Variant nummer = Variant::fromLong(m_host->mnNachrichtenFilter());
    // In the three blanket modes the assignment is null, so ticks still in the boxes are not
    // stored.
    if (m_alle->Value()) {
        wert.set(1, Variant(SafeArray::of({nummer, Variant(true), Variant(false), Variant(false), Variant::null()})));
    } else if (m_test->Value()) {
        wert.set(1, Variant(SafeArray::of({nummer, Variant(false), Variant(true), Variant(false), Variant::null()})));
    } else if (m_echt->Value()) {
        wert.set(1, Variant(SafeArray::of({nummer, Variant(false), Variant(false), Variant(true), Variant::null()})));
    } else {
        // Ticks on the visible pages exist only in the boxes until this point; without this step
        // the last changes would be lost.
        for (int t = 0; t < TabellenAnzahl; ++t)
            zurückschreiben(t);
        const int obergrenze = ZuordnungsObergrenze();
        // Known codes come first and the kept unknown rows after them. With 112 known and 2
        // unknown codes the bounds are 0 to 114, and the loops below fill 1 to 114.
        SafeArray zuordnung(0, obergrenze + qint32(m_unbekannteZeilen.size()));
        qint32 i = 1;
        for (const FesteZeile& f : m_fest)
            zuordnung.set(i++, zuordnungsZeile(f.code, f.test->Value() != 0, f.produktion->Value() != 0));
        // Follows the stored order and not the page order. This must stay in step with readers
        // that go by position.
        for (const int t : kSpeicherReihenfolge) {
            const auto& zeilen = m_tabellen[t].zeilen;
            for (std::size_t r = 1; r < zeilen.size(); ++r)
                zuordnung.set(i++, zuordnungsZeile(zeilen[r].code, zeilen[r].test == 1, zeilen[r].produktion == 1));
        }
        for (const Variant& unbekannt : m_unbekannteZeilen)
            zuordnung.set(i++, unbekannt);
        wert.set(1,
            Variant(SafeArray::of(
                {nummer, Variant(false), Variant(false), Variant(false), Variant(std::move(zuordnung))})));
    }
    vNachrichtenFilter = Variant(std::move(wert));
}

Variant kalVORINachrichtenFilterDialog::FilterAuslesen(bool bAnlegen)
{
    Variant wert;
    FilterAuslesen(wert, bAnlegen);
    return wert;
}

// Removes the write protection. The boxes become usable only if the per-message option is chosen,
// so ModusAnwenden decides that.
void kalVORINachrichtenFilterDialog::FilterÖffnen()
{
    m_schreibgeschützt = false;
    ModusAnwenden();
}

// Disables the boxes but leaves the options enabled; their input is stopped in eventFilter. The
// scroll bars are not locked, so the tables can still be paged.
void kalVORINachrichtenFilterDialog::FilterSchließen()
{
    m_schreibgeschützt = true;
    for (CheckBox* kasten : m_alleKästen)
        kasten->setEnabled(false);
}

// The boxes are free only if the per-message option is chosen and enabled and the filter is not
// write-protected. Run it after each change to one of these three.
void kalVORINachrichtenFilterDialog::ModusAnwenden()
{
    const bool frei = m_typ->Value() && m_typ->isEnabled() && !m_schreibgeschützt;
    for (CheckBox* kasten : m_alleKästen)
        kasten->setEnabled(frei);
}

bool kalVORINachrichtenFilterDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Read-only options keep their normal look; only their input is swallowed.
    if (m_schreibgeschützt) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            // Returning true ends the handling of the event, so the option never sees the click,
            // key or shortcut.
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Saves the ten visible lines into the rows starting at position: at 11 these are rows 11 to 20.
// Any box value other than 0 is stored as 1, which FilterAuslesen compares against.
void kalVORINachrichtenFilterDialog::zurückschreiben(int t)
{
    TabellenZustand& z = m_tabellen[t];
    if (z.position <= 0)
        return;
    for (int k = 0; k < kZeilenJeSeite; ++k) {
        Zeile& zeile = z.zeilen[std::size_t(z.position + k)];
        zeile.test = z.test[std::size_t(k)]->Value() == 0 ? 0 : 1;
        zeile.produktion = z.produktion[std::size_t(k)]->Value() == 0 ? 0 : 1;
    }
}

// Moves a table to the row its scroll bar shows. Going from 1 to 11 first saves the boxes into
// rows 1 to 10, then fills them from rows 11 to 20.
void kalVORINachrichtenFilterDialog::tabelleBlättern(int t)
{
    // Must come before the boxes are refilled, while position still names the old page.
    zurückschreiben(t);
    TabellenZustand& z = m_tabellen[t];
    const int v = z.scrollBar->Value();
    for (int k = 0; k < kZeilenJeSeite; ++k) {
        const Zeile& zeile = z.zeilen[std::size_t(v + k)];
        z.texte[std::size_t(k)]->setCaption(zeile.text);
        z.test[std::size_t(k)]->setValue(zeile.test);
        z.produktion[std::size_t(k)]->setValue(zeile.produktion);
    }
    // Set last, so that the next save goes to the rows now visible.
    z.position = v;
}

} // namespace dialogs::partners
