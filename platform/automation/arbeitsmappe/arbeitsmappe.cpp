// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/arbeitsmappe/arbeitsmappe.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/automation/oa_date.h"
#include "platform/os/file_write.h"
#include "platform/os/system_fehler.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cerrno>
#include <mutex>
#include <xlsxwriter.h>

namespace platform::automation::arbeitsmappe
{

namespace
{

// Answers a program's spreadsheet calls from a workbook held in memory, without a spreadsheet
// application. Application owns one Dokument and passes it by shared pointer to the workbook,
// sheet, range and border objects it hands out, so they all change the same state. Mappen::Open
// has to come first: it fills the Dokument through VorlageLesen, and until then Application's
// calls for sheets, cells or a selection raise an error. Sheets and ranges keep only positions,
// which are looked up again at each use. SaveAs passes the cells to MappeSchreiben, which writes
// them through libxlsxwriter to a temporary file and then puts that in place.
const QString Quelle = QStringLiteral("Excel.Application");

// Every error raised here goes through this function, so a caller sees one number and one source
// and tells the cases apart by the text. Being noreturn, it also lets blattIndex end in a call to
// it without returning a value.
[[noreturn]] void fehler(const QString& text)
{
    throw AutomationError(-90000, text, Quelle);
}

/// A workbook that could not be written, with the cause: the system's error number, or the
/// text `grund`.
[[noreturn]] void schreibFehler(const QString& datei, int nummer, const QString& grund = QString())
{
    // The system's number wins over `grund`, and the general sentence is used only when both are
    // absent, for example when closing the workbook fails with errno still 0. The full stop is
    // added below, so `grund` comes without one.
    const QString ursache = nummer != 0 ? platform::os::systemFehlerText(nummer)
        : grund.isEmpty() ? QStringLiteral("Die Arbeitsmappe konnte nicht vollständig geschrieben werden")
                          : grund;
    fehler(QStringLiteral("Die Datei ") + datei + QStringLiteral(" kann nicht geschrieben werden: ") + ursache
        + QLatin1Char('.'));
}

/// The parts of a cell's format text: split at a "," only where a known part ("bold",
/// "border", "num:", "width:") follows, so that a number format keeps its own commas
/// ("num:#,##0.00,bold" is "num:#,##0.00" and "bold").
QStringList formatTeile(const QString& format)
{
    // The lookahead consumes only the comma, so the word after it stays at the start of the next
    // part, where the callers test for it.
    static const QRegularExpression trenner(QStringLiteral(",(?=(?:bold|border|num:|width:))"));
    QStringList teile = format.split(trenner);
    // An empty format splits into one empty string; removing it gives an empty list, so the
    // callers' loops do nothing.
    teile.removeAll(QString());
    return teile;
}

// Column number from 1 to letters, the reverse of the letter loop in ZellAdresse. There is no
// digit for zero, hence the c - 1: 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, "A", so "AB"; 26
// gives "Z" and stops. Zero or less gives an empty text.
QString spalte(int c)
{
    QString s;
    for (; c > 0; c = (c - 1) / 26)
        s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

/// "A24:F25" → the corners; a single cell gives the same corner twice.
std::pair<std::pair<int, int>, std::pair<int, int>> bereich(const QString& adresse)
{
    const QStringList teile = adresse.split(QLatin1Char(':'));
    const auto a = ZellAdresse(teile.value(0));
    const auto b = teile.size() > 1 ? ZellAdresse(teile.value(1)) : a;
    // Row 0 stands for an unreadable address and also catches "A0", which matches the pattern. The
    // corners are then sorted, so "F25:A24" gives (24, 1) and (25, 6), and the loops over a range
    // can count upwards from first to second.
    if (a.first <= 0 || b.first <= 0)
        fehler(QStringLiteral("Ungültiger Bereich: ") + adresse);
    return {{std::min(a.first, b.first), std::min(a.second, b.second)},
        {std::max(a.first, b.first), std::max(a.second, b.second)}};
}

// Rand needs only a shared pointer to it; setLineStyle reads its members and is therefore defined
// after the struct.
struct Dokument;

class Bereich;
class Tabelle;

/// A border of a range (`Borders(index)`): a line style, weight and colour; a continuous line on
/// an edge or inside line marks the range's cells as framed.
class Rand final : public DeclaredObject<Rand>
{
public:
    Rand(std::shared_ptr<Dokument> d, int blatt, std::pair<std::pair<int, int>, std::pair<int, int>> b, int index)
        : m_dokument(std::move(d))
        , m_blatt(blatt)
        , m_bereich(b)
        , m_index(index)
    { }
    QString typeName() const override { return QStringLiteral("Border"); }
    static void declareMembers(Members<Rand>& m)
    {
        m.let("LineStyle", &Rand::setLineStyle)
            .let("Weight", &Rand::setIgnoriert)
            .let("ColorIndex", &Rand::setIgnoriert);
    }
    void setLineStyle(const Variant& v);
    void setIgnoriert(const Variant&) { }

private:
    std::shared_ptr<Dokument> m_dokument;
    int m_blatt;
    std::pair<std::pair<int, int>, std::pair<int, int>> m_bereich;
    int m_index;
};

// The state shared by all objects of one Application. It lives as long as any of them holds it;
// Close and Quit empty the workbook but keep the struct, so a sheet object still held by the
// program gets the error from blatt() and not a dangling pointer.
struct Dokument
{
    Mappe mappe;
    bool offen = false;
    int aktivesBlatt = 0;
    // Rows count from 1, so a first row of 0 means that nothing has been selected; Selection tests
    // for that.
    std::pair<std::pair<int, int>, std::pair<int, int>> auswahl {{0, 0}, {0, 0}};
    // The one place where a sheet position (from 0) is checked; the message counts from 1, as the
    // program does. The reference points into the vector, so don't keep it across adding or
    // erasing a sheet.
    Blatt& blatt(int i)
    {
        if (i < 0 || size_t(i) >= mappe.blätter.size())
            fehler(QStringLiteral("Das Tabellenblatt ") + QString::number(i + 1)
                + QStringLiteral(" ist nicht vorhanden."));
        return mappe.blätter[size_t(i)];
    }
};

void Rand::setLineStyle(const Variant& v)
{
    // 5 and 6 are the diagonals; 7 to 12 the edges and the inside lines.
    if (m_index < 7 || m_index > 12)
        return;
    // A cell has one flag for its whole frame, not one per side. Any index from 7 to 12 therefore
    // sets it for every cell of the range, inner ones included, and a line style other than 1
    // clears it again; the last call decides.
    const bool an = toLong(v) == 1;
    Blatt& b = m_dokument->blatt(m_blatt);
    for (int r = m_bereich.first.first; r <= m_bereich.second.first; ++r)
        for (int c = m_bereich.first.second; c <= m_bereich.second.second; ++c)
            b.zellen[{r, c}].rahmen = an;
}

/// A range of a sheet (`Range`, `Cells`, `Selection`).
class Bereich final : public DeclaredObject<Bereich>
{
public:
    // The corners are (row, column) from 1, both inclusive, with the smaller one first. The sheet
    // position is not checked here but at the first access to cells.
    Bereich(std::shared_ptr<Dokument> d, int blatt, std::pair<std::pair<int, int>, std::pair<int, int>> b)
        : m_dokument(std::move(d))
        , m_blatt(blatt)
        , m_bereich(b)
    { }
    QString typeName() const override { return QStringLiteral("Range"); }
    static void declareMembers(Members<Bereich>& m)
    {
        m.method("Select", &Bereich::Select)
            .get("Value", &Bereich::Value)
            .let("Value", &Bereich::setValue)
            .method("AutoFill", &Bereich::AutoFill, {"Destination", Param::opt("Type", Variant(0))})
            .get("Borders", &Bereich::Borders, {"Index"})
            .get("Address", &Bereich::Address);
    }
    Variant Select()
    {
        m_dokument->aktivesBlatt = m_blatt;
        m_dokument->auswahl = m_bereich;
        return Variant(true);
    }
    Variant Value()
    {
        const Blatt& b = m_dokument->blatt(m_blatt);
        // Looks up the top left cell only, whatever the size of the range. It uses find because
        // operator[] would add a cell to the sheet by merely reading it.
        const auto it = b.zellen.find(m_bereich.first);
        return it == b.zellen.end() ? Variant() : it->second.wert;
    }
    void setValue(const Variant& v)
    {
        Blatt& b = m_dokument->blatt(m_blatt);
        // Every cell of the range gets the same value; missing cells are created, and format and
        // frame of existing ones stay.
        for (int r = m_bereich.first.first; r <= m_bereich.second.first; ++r)
            for (int c = m_bereich.first.second; c <= m_bereich.second.second; ++c)
                b.zellen[{r, c}].wert = v;
    }
    /// Fills the destination from this range downwards: the formats of the range's rows (its
    /// formatted line) are copied into the new rows, values stay empty there.
    Variant AutoFill(const Variant& ziel, const Variant&)
    {
        const auto z = ziel.isObject() ? dynamic_cast<Bereich*>(objectOf(ziel).get()) : nullptr;
        // A destination that is not a range object is read as address text. Only its corners
        // count: the cells filled are in this range's own sheet.
        const auto d = z ? z->m_bereich : bereich(toText(ziel));
        Blatt& b = m_dokument->blatt(m_blatt);
        const int höhe = m_bereich.second.first - m_bereich.first.first + 1;
        for (int r = m_bereich.second.first + 1; r <= d.second.first; ++r)
            for (int c = d.first.second; c <= d.second.second; ++c) {
                // The source rows repeat in turn. With A24:F25 filled to A24:F28, höhe is 2: row
                // 26 takes row 24 (2 % 2 = 0), row 27 takes row 25, row 28 takes row 24 again. A
                // destination ending at or above the source's last row changes nothing.
                const int quelle = m_bereich.first.first + (r - m_bereich.first.first) % höhe;
                const auto it = b.zellen.find({quelle, c});
                Zelle& neu = b.zellen[{r, c}];
                // A source cell that does not exist clears format and frame of the new one. The
                // value is not assigned here. Inserting the new cell leaves `it` valid, as a
                // std::map keeps its iterators.
                neu.format = it == b.zellen.end() ? QString() : it->second.format;
                neu.rahmen = it != b.zellen.end() && it->second.rahmen;
            }
        return Variant(true);
    }
    Variant Borders(const Variant& index)
    {
        return Variant(ObjectRef(std::make_shared<Rand>(m_dokument, m_blatt, m_bereich, int(toLong(index)))));
    }
    Variant Address()
    {
        // Names the top left cell only: A24:F25 gives "$A$24".
        return Variant(QStringLiteral("$") + spalte(m_bereich.first.second) + QStringLiteral("$")
            + QString::number(m_bereich.first.first));
    }

private:
    std::shared_ptr<Dokument> m_dokument;
    int m_blatt;
    std::pair<std::pair<int, int>, std::pair<int, int>> m_bereich;
};

/// A sheet (`Sheets(name or position)`).
class Tabelle final : public DeclaredObject<Tabelle>
{
public:
    Tabelle(std::shared_ptr<Dokument> d, int blatt)
        : m_dokument(std::move(d))
        , m_blatt(blatt)
    { }
    QString typeName() const override { return QStringLiteral("Worksheet"); }
    static void declareMembers(Members<Tabelle>& m)
    {
        m.method("Select", &Tabelle::Select)
            .get("Name", &Tabelle::Name)
            .let("Name", &Tabelle::setName)
            .get("Cells", &Tabelle::Cells, {"Row", "Column"})
            .get("Range", &Tabelle::Range, {"Cell1"})
            .method("Delete", &Tabelle::Delete);
    }
    Variant Select()
    {
        // Called only for its check, so that a missing sheet never becomes the active one.
        m_dokument->blatt(m_blatt);
        m_dokument->aktivesBlatt = m_blatt;
        return Variant(true);
    }
    Variant Name() { return Variant(m_dokument->blatt(m_blatt).name); }
    void setName(const Variant& v) { m_dokument->blatt(m_blatt).name = toText(v); }
    Variant Cells(const Variant& r, const Variant& c)
    {
        const std::pair<int, int> z {int(toLong(r)), int(toLong(c))};
        if (z.first <= 0 || z.second <= 0)
            fehler(QStringLiteral("Ungültige Zelle."));
        return Variant(ObjectRef(std::make_shared<Bereich>(m_dokument, m_blatt, std::pair {z, z})));
    }
    Variant Range(const Variant& adresse)
    {
        return Variant(ObjectRef(std::make_shared<Bereich>(m_dokument, m_blatt, bereich(toText(adresse)))));
    }
    Variant Delete()
    {
        // Checks the position before erase, which must not get an iterator past the end. The
        // sheets behind the erased one move down by one position, so the active sheet is set back
        // to the first.
        m_dokument->blatt(m_blatt);
        m_dokument->mappe.blätter.erase(m_dokument->mappe.blätter.begin() + m_blatt);
        m_dokument->aktivesBlatt = 0;
        return Variant(true);
    }

private:
    std::shared_ptr<Dokument> m_dokument;
    int m_blatt;
};

// Gives the position from 0. A number counts from 1 and is not checked here: Sheets(9) gives an
// object whose first access to the sheet raises the error. A name must match exactly, including
// case, and fails at once.
int blattIndex(Dokument& d, const Variant& wer)
{
    if (wer.isNumeric())
        return int(toLong(wer)) - 1;
    const QString name = toText(wer);
    for (size_t i = 0; i < d.mappe.blätter.size(); ++i)
        if (d.mappe.blätter[i].name == name)
            return int(i);
    fehler(QStringLiteral("Das Tabellenblatt ") + name + QStringLiteral(" ist nicht vorhanden."));
}

/// The opened workbook.
class Arbeitsmappe final : public DeclaredObject<Arbeitsmappe>
{
public:
    explicit Arbeitsmappe(std::shared_ptr<Dokument> d)
        : m_dokument(std::move(d))
    { }
    QString typeName() const override { return QStringLiteral("Workbook"); }
    static void declareMembers(Members<Arbeitsmappe>& m)
    {
        m.get("Sheets", &Arbeitsmappe::Sheets, {"Index"})
            .method("SaveAs", &Arbeitsmappe::SaveAs, {"Filename"})
            .method("Close", &Arbeitsmappe::Close, {Param::opt("SaveChanges", Variant(false))});
    }
    Variant Sheets(const Variant& wer)
    {
        return Variant(ObjectRef(std::make_shared<Tabelle>(m_dokument, blattIndex(*m_dokument, wer))));
    }
    Variant SaveAs(const Variant& name)
    {
        // Writes the current state and leaves the workbook open, so it can be changed and saved
        // again under another name.
        MappeSchreiben(m_dokument->mappe, toText(name));
        return Variant(true);
    }
    Variant Close(const Variant&)
    {
        // Nothing is saved, whatever SaveChanges says; changes since the last SaveAs are gone.
        // Application's calls for sheets and cells raise an error until the next Open.
        m_dokument->offen = false;
        m_dokument->mappe = {};
        return Variant(true);
    }

private:
    std::shared_ptr<Dokument> m_dokument;
};

class Application;

class Mappen final : public DeclaredObject<Mappen>
{
public:
    explicit Mappen(std::shared_ptr<Dokument> d)
        : m_dokument(std::move(d))
    { }
    QString typeName() const override { return QStringLiteral("Workbooks"); }
    static void declareMembers(Members<Mappen>& m) { m.method("Open", &Mappen::Open, {"Filename"}); }
    Variant Open(const Variant& name)
    {
        // VorlageLesen throws before the assignment, so a template that cannot be read leaves the
        // workbook opened before as it was. On success that one is replaced, and objects still
        // held from it now look into the new one.
        m_dokument->mappe = VorlageLesen(toText(name));
        m_dokument->offen = true;
        m_dokument->aktivesBlatt = 0;
        return Variant(ObjectRef(std::make_shared<Arbeitsmappe>(m_dokument)));
    }

private:
    std::shared_ptr<Dokument> m_dokument;
};

/// The application: one open workbook at a time.
class Application final : public DeclaredObject<Application>
{
public:
    QString typeName() const override { return QStringLiteral("Application"); }
    static void declareMembers(Members<Application>& m)
    {
        m.get("Workbooks", &Application::Workbooks)
            .get("ActiveWorkbook", &Application::ActiveWorkbook)
            .get("Sheets", &Application::Sheets, {"Index"})
            .get("Range", &Application::Range, {"Cell1"})
            .get("Cells", &Application::Cells, {"Row", "Column"})
            .get("Selection", &Application::Selection)
            .get("DisplayAlerts", &Application::DisplayAlerts)
            .let("DisplayAlerts", &Application::setDisplayAlerts)
            .method("Quit", &Application::Quit);
    }
    Variant Workbooks() { return Variant(ObjectRef(std::make_shared<Mappen>(m_dokument))); }
    Variant ActiveWorkbook()
    {
        offen();
        return Variant(ObjectRef(std::make_shared<Arbeitsmappe>(m_dokument)));
    }
    Variant Sheets(const Variant& wer)
    {
        offen();
        return Variant(ObjectRef(std::make_shared<Tabelle>(m_dokument, blattIndex(*m_dokument, wer))));
    }
    Variant Range(const Variant& adresse)
    {
        offen();
        // The temporary sheet object only reuses Tabelle's parsing and checks; the range it
        // returns holds its own share of the Dokument and outlives it.
        return Tabelle(m_dokument, m_dokument->aktivesBlatt).Range(adresse);
    }
    Variant Cells(const Variant& r, const Variant& c)
    {
        offen();
        return Tabelle(m_dokument, m_dokument->aktivesBlatt).Cells(r, c);
    }
    Variant Selection()
    {
        offen();
        if (m_dokument->auswahl.first.first <= 0)
            fehler(QStringLiteral("Es ist nichts ausgewählt."));
        // The selection holds corners only and is taken on the active sheet; Bereich::Select sets
        // both together.
        return Variant(ObjectRef(std::make_shared<Bereich>(m_dokument, m_dokument->aktivesBlatt, m_dokument->auswahl)));
    }
    Variant DisplayAlerts() { return Variant(m_warnungen); }
    void setDisplayAlerts(const Variant& v) { m_warnungen = toBoolean(v); }
    Variant Quit()
    {
        m_dokument->mappe = {};
        m_dokument->offen = false;
        return Variant(true);
    }

private:
    void offen()
    {
        if (!m_dokument->offen)
            fehler(QStringLiteral("Es ist keine Arbeitsmappe geöffnet."));
    }
    // Each Application creates its own, so two of them never see each other's workbook.
    std::shared_ptr<Dokument> m_dokument = std::make_shared<Dokument>();
    bool m_warnungen = true;
};

} // namespace

std::pair<int, int> ZellAdresse(const QString& adresse)
{
    // Up to three letters and seven digits, each optionally after a "$", so the row always fits an
    // int.
    static const QRegularExpression muster(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?(\\d{1,7})$"));
    const auto m = muster.match(adresse.trimmed());
    if (!m.hasMatch())
        return {0, 0};
    int c = 0;
    // Reads the letters as digits from 1 to 26: "AB12" gives 1, then 1 * 26 + 2 = 28, so the
    // result is (12, 28), row first.
    for (QChar ch : m.captured(1).toUpper())
        c = c * 26 + (ch.unicode() - u'A' + 1);
    return {m.captured(2).toInt(), c};
}

Mappe VorlageLesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        fehler(QStringLiteral("Die Vorlage ") + pfad + QStringLiteral(" kann nicht gelesen werden."));
    Mappe m;
    int nummer = 0;
    while (!f.atEnd()) {
        // Counts empty lines and comments too, so the number in the message is the line an editor
        // shows.
        ++nummer;
        const QString zeile = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList t = zeile.split(QLatin1Char('\t'));
        // value() gives an empty text for a missing column, so a short line can be parsed before
        // its length is checked below.
        const auto z = ZellAdresse(t.value(1));
        if (t.size() < 2 || t[0].isEmpty() || z.first <= 0)
            fehler(QStringLiteral("Die Vorlage ") + pfad + QStringLiteral(" hat in Zeile ") + QString::number(nummer)
                + QStringLiteral(" keine gültige Zelle."));
        // Searched anew for each line, so the lines of different sheets may be mixed. The pointer
        // is good for this line only, since adding a sheet can move the vector's elements.
        Blatt* b = nullptr;
        for (Blatt& x : m.blätter)
            if (x.name == t[0])
                b = &x;
        if (!b) {
            m.blätter.push_back({t[0], {}, {}});
            b = &m.blätter.back();
        }
        // A second line for the same address meets the same cell: its format and frame replace the
        // earlier ones, while an empty value leaves the earlier value.
        Zelle& zelle = b->zellen[z];
        const QString wert = t.value(2);
        if (wert.startsWith(QLatin1String("=n:")))
            zelle.wert = Variant(wert.mid(3).toDouble());
        else if (!wert.isEmpty())
            zelle.wert = Variant(wert);
        zelle.format = t.value(3);
        const QStringList teile = formatTeile(zelle.format);
        // A width belongs to the column, not the cell: "width:12" at C4 sets column 3, and the
        // last line naming a width for that column wins.
        for (const QString& teil : teile)
            if (teil.startsWith(QLatin1String("width:")))
                b->spaltenBreite[z.second] = teil.mid(6).toDouble();
        // The frame becomes a flag of its own because MappeSchreiben draws it from the flag alone;
        // that way Borders can also take away a frame the template set.
        zelle.rahmen = teile.contains(QStringLiteral("border"));
    }
    return m;
}

void MappeSchreiben(const Mappe& mappe, const QString& pfad)
{
    // The application's ".xls" name gets the format's own ending.
    QString datei = pfad;
    // "liste.xls" becomes "liste.xlsx"; a name already ending in ".xlsx" does not match and stays.
    if (datei.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        datei += QLatin1Char('x');
    // Written beside its file and put in place when whole, so a full disk leaves no broken
    // workbook and an earlier one of that name whole; a link at the name is not followed.
    const QFileInfo info(datei);
    if (info.isSymLink())
        schreibFehler(datei,
            0,
            QStringLiteral("Sie ist eine Verknüpfung auf ") + info.symLinkTarget()
                + QStringLiteral("; ein Export folgt keiner Verknüpfung"));
    platform::os::AtomicFileWriter zwischen;
    int nummer = 0;
    if (!zwischen.open(datei, &nummer, platform::os::Verknüpfung::ablehnen))
        schreibFehler(datei, nummer);
    lxw_workbook* wb = workbook_new(zwischen.temporaryPath().constData());
    if (!wb)
        fehler(QStringLiteral("Die Datei ") + datei + QStringLiteral(" kann nicht angelegt werden."));
    // One library format for each distinct look, shared by all cells that have it. They belong to
    // the workbook and are freed with it, so nothing here deletes them.
    QHash<QString, lxw_format*> formate;
    const auto format = [&](const Zelle& z) -> lxw_format* {
        // The key holds everything that shapes the format. The date mark is needed because the
        // same text gives a date a default number format that a number does not get. A cell with
        // none of these needs no format at all.
        const QString schlüssel = z.format + (z.rahmen ? QStringLiteral("|rahmen") : QString())
            + (z.wert.isDate() ? QStringLiteral("|datum") : QString());
        if (schlüssel.isEmpty())
            return nullptr;
        if (const auto it = formate.constFind(schlüssel); it != formate.constEnd())
            return *it;
        lxw_format* f = workbook_add_format(wb);
        bool zahlformat = false;
        for (const QString& teil : formatTeile(z.format)) {
            if (teil == QLatin1String("bold"))
                format_set_bold(f);
            else if (teil.startsWith(QLatin1String("num:"))) {
                format_set_num_format(f, teil.mid(4).toUtf8().constData());
                zahlformat = true;
            }
        }
        if (z.rahmen)
            format_set_border(f, LXW_BORDER_THIN);
        // Without a number format a date would show as its bare day count; one given by the
        // template takes precedence.
        if (z.wert.isDate() && !zahlformat)
            format_set_num_format(f, "dd.mm.yyyy");
        formate.insert(schlüssel, f);
        return f;
    };
    for (const Blatt& b : mappe.blätter) {
        // Sheet names are limited to 31 characters in this file format. The named byte array keeps
        // the pointer passed below valid.
        const QByteArray blattName = b.name.left(31).toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(wb, blattName.constData());
        if (!ws) {
            // Closing frees the library's workbook before the error leaves the function; commit is
            // not reached, so nothing is put in place under the target name.
            workbook_close(wb);
            fehler(QStringLiteral("Das Tabellenblatt ") + b.name + QStringLiteral(" kann nicht angelegt werden."));
        }
        // Rows and columns count from 1 here and from 0 in the library, hence the - 1, as for the
        // cells below.
        for (const auto& [c, breite] : b.spaltenBreite)
            worksheet_set_column(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), breite, nullptr);
        for (const auto& [ort, z] : b.zellen) {
            const lxw_row_t r = lxw_row_t(ort.first - 1);
            const lxw_col_t c = lxw_col_t(ort.second - 1);
            lxw_format* f = format(z);
            const Variant& w = z.wert;
            // The library skips a blank cell without a format, so only formatted empty cells, such
            // as a framed line, reach the file.
            if (w.isEmpty() || w.isNull() || w.isMissing())
                worksheet_write_blank(ws, r, c, f);
            else if (w.isDate())
                worksheet_write_number(ws, r, c, w.asDate(), f);
            else if (w.isNumeric())
                worksheet_write_number(ws, r, c, toDouble(w), f);
            else
                worksheet_write_string(ws, r, c, toText(w).toUtf8().constData(), f);
        }
    }
    // The library writes the file while closing. Clearing errno first keeps an older error from
    // being named as the cause, and it is saved before cancel, which may change it.
    errno = 0;
    if (workbook_close(wb) != LXW_NO_ERROR) {
        const int ursache = errno;
        zwischen.cancel();
        schreibFehler(datei, ursache);
    }
    // Only now does the file appear under its name; a failure here is reported with the system's
    // number.
    if (!zwischen.commit(&nummer))
        schreibFehler(datei, nummer);
}

void ExcelRegistrieren()
{
    static std::once_flag einmal;
    // Threads arriving at the same time wait until the class is registered. The factory makes a
    // new Application for each object created.
    std::call_once(einmal, [] {
        ClassRegistry::instance().registerClass(Quelle, [] { return ObjectRef(std::make_shared<Application>()); });
    });
}

} // namespace platform::automation::arbeitsmappe
