// SPDX-License-Identifier: GPL-3.0-or-later
// The record printer and the form printer of the printing module.
#include "framework/messagelist/drucken.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/druck_optionen.h"
#include "framework/messagelist/druck_satz.h"
#include "framework/messagelist/frm_drucker_auswaehlen.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/serialization.h"
#include "platform/os/file_write.h"
#include "platform/os/paths.h"
#include "platform/os/system_fehler.h"
#include "platform/os/text_viewer.h"
#include "platform/print/printers.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/status_bar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <exception>

namespace framework::messagelist
{

// Prints server records as laid-out sheets and offers a separate form printer that sets rows of
// cells into framed pages. For a record, `DatensatzDrucken` begins a job, turns the object's
// export into lines, has `SatzZerlegen` split them and lets `Satzdrucker` lay them out; in
// text-file mode the lines are collected and written when the job ends. The batch functions set a
// flag so that one job spans several records, and end it themselves. The form printer keeps its
// margins, position and page count in the variables of the namespace, so its calls depend on each
// other's order.
DruckOptionen Druckoptionen;
bool NotepadModus = false;

namespace kalVORITesDrucken
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::callMethod;
using platform::automation::getProperty;
using platform::automation::SafeArray;
using platform::automation::toBoolean;
using platform::automation::toLong;
using platform::print::Printer;
using platform::print::PrintFont;

// The margins must be set before the first row is printed. With equal left and right margins the
// usable width is 0 and left-aligned text is cut away completely.
double RandLinks = 0;
double RandRechts = 0;
double RandOben = 0;
double RandUnten = 0;
double ZeilenPosition = 0;
// Tells `SeiteBeginnen` that the printer's current page is in use. The first call prints on that
// page instead of asking for a new one, which would leave an empty page in front.
bool ErsteSeiteBegonnen = false;
qint32 Seitenzähler = 0;
// Set for each record before its sheet is printed and read by every page head, so that
// continuation pages carry the same title.
QString TitelText;

namespace
{

const PrintFont Titelschrift {QStringLiteral("Times New Roman"), 15.96, true, true};
const PrintFont Überschrift {QStringLiteral("Times New Roman"), 10, true, true};
const PrintFont Normalschrift {QStringLiteral("Times New Roman"), 8, false, false};
const QString Produkt = QStringLiteral("Tessaro Server");

/// The state of the record printer's job.
struct Auftrag
{
    // While this is set, `jobBeginnen` returns at once, which lets the records of a batch share
    // one job and one text file.
    bool begonnen = false;
    // Set by the batch functions: `DatensatzDrucken` then leaves the end of the job to them.
    bool stapel = false;
    qint32 seiten = 0; ///< pages of the last sheet
    QString dateiPfad; ///< the text file of the text-file mode
    QStringList dateiZeilen;
};

// One job state for the whole program, created on first use.
Auftrag& auftrag()
{
    static Auftrag a;
    return a;
}

// Values without a plain text form give an empty text here and do not reach the conversion.
QString alsText(const Variant& v)
{
    if (v.isArray() || v.isObject() || v.isNull() || v.isEmpty() || v.isError())
        return {};
    return platform::automation::toText(v);
}

/// A list value as a reader sees it: its filled elements joined by "; ", a nested list in
/// brackets.
QString listenText(const Variant& v)
{
    if (!v.isArray())
        return alsText(v);
    // Empty elements are left out together with their separator: the list "A", "", ("B", "C")
    // gives "A; (B; C)".
    QStringList teile;
    const SafeArray& a = v.asArray();
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        const QString t = listenText(e);
        if (!t.isEmpty())
            teile << (e.isArray() ? QLatin1Char('(') + t + QLatin1Char(')') : t);
    }
    return teile.join(QStringLiteral("; "));
}

} // namespace

QString DruckWert(const QString& exportWert)
{
    // The export writes list columns as their wire form in Base64, for the import to read back;
    // the sheet shows the list itself. Any other text stays as it is.
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]{8,}={0,2}$"));
    // A cheap test before decoding. A name with an umlaut or a blank fails it, but "Krankenhaus1"
    // passes, having twelve permitted characters, so the decoding below has to cope with ordinary
    // text too.
    if (exportWert.size() % 4 != 0 || !base64.match(exportWert).hasMatch())
        return exportWert;
    try {
        const Variant v = platform::automation::deserialize(QByteArray::fromBase64(exportWert.toLatin1()));
        // Only a decoded list replaces the text. If the decoding yields any other kind of value,
        // the original text is printed.
        return v.isArray() ? listenText(v) : exportWert;
    } catch (const platform::automation::AutomationError& fehler) {
        // A text that only looks like Base64 is no list: it is printed as it stands.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::automation::RuntimeError::Failure}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Druckwert lesen"));
        // An unexpected kind of error is logged first, but in both cases the sheet is still
        // printed with the text as exported.
        return exportWert;
    }
}

namespace
{

QStringList exportZeilen(const ObjectRef& objekt)
{
    QStringList zeilen;
    const Variant antwort = callMethod(objekt, QStringLiteral("Export"));
    if (!antwort.isArray())
        return zeilen;
    const SafeArray& a = antwort.asArray();
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const QString zeile = alsText(a.at(i));
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        // Only the part after the first "=" is tested for an encoded list, since the name and the
        // "=" would make the pattern fail. Lines without a name before "=", such as block headers,
        // pass unchanged.
        zeilen << (gleich > 0 ? zeile.left(gleich + 1) + DruckWert(zeile.mid(gleich + 1)) : zeile);
    }
    return zeilen;
}

/// The record lines for a field list: one block per record, named by its first field.
QStringList feldListenZeilen(const ObjectRef& objekt, const SafeArray& liste)
{
    // The first element names the class and the criterion, the others are field names.
    // "Nachricht:Nummer > 5" gives the lines "[Nachricht]" and "Kriterium=Nummer > 5"; without a
    // colon a placeholder stands for the type.
    const QString kopf = alsText(liste.at(liste.lowerBound()));
    const qsizetype doppelpunkt = kopf.indexOf(QLatin1Char(':'));
    QString klasse = doppelpunkt >= 0 ? kopf.left(doppelpunkt) : QStringLiteral("[unbekannter Objekttyp]");
    if (!klasse.startsWith(QLatin1Char('[')))
        klasse = QLatin1Char('[') + klasse + QLatin1Char(']');
    QStringList zeilen {klasse,
        QStringLiteral("Version=") + D::KonfigWert(QStringLiteral("Version")),
        QStringLiteral("Kriterium=") + (doppelpunkt >= 0 ? kopf.mid(doppelpunkt + 1) : QString())};
    // Prints from the current record to the end of the record set, so the object stands at EOF
    // afterwards.
    while (!toBoolean(getProperty(objekt, QStringLiteral("EOF")))) {
        const QStringList satz = exportZeilen(objekt);
        for (qint32 i = liste.lowerBound() + 1; i <= liste.upperBound(); ++i) {
            // The "=" belongs to the prefix, so that "Name" does not also match a line
            // "NameAnzeige=...".
            const QString präfix = alsText(liste.at(i)) + QLatin1Char('=');
            for (const QString& zeile : satz)
                if (zeile.startsWith(präfix, Qt::CaseInsensitive)) {
                    // The value of the first listed field becomes a block header that
                    // `SatzZerlegen` understands: "Nummer=17" turns into "<17>". The further
                    // fields follow as ordinary field lines of that block.
                    zeilen << (i == liste.lowerBound() + 1
                            ? QLatin1Char('<') + zeile.mid(präfix.size()) + QLatin1Char('>')
                            : zeile);
                    break;
                }
        }
        callMethod(objekt, QStringLiteral("MoveNext"));
    }
    return zeilen;
}

/// Prints one record sheet on the current printer; positions in twips.
class Satzdrucker
{
public:
    // The page size is read once, so paper and orientation must be settled before the object is
    // created.
    explicit Satzdrucker(Printer& p)
        : p(p)
        , W(p.ScaleWidth())
        , H(p.ScaleHeight())
    { }

    void drucken(const DruckSatz& satz);
    qint32 seiten() const { return seite; }

private:
    void schrift(const PrintFont& f)
    {
        p.setFont(f);
        p.setFontName(f.name);
    }
    // Text height plus a fifth, rounded: 180 gives 216. It depends on the current font, so `L` has
    // to be computed again after a change to a font of another size.
    double zeilenhöhe() const
    {
        const double h = p.TextHeight(QStringLiteral("Zeilenhöhe"));
        return double(std::lround(h + h / 5));
    }
    void text(double x, double y, const QString& t)
    {
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.Print(t);
    }
    // With the limits 1200 and 9000 and a text 800 wide, the result is 1200 + (7800 - 800) / 2 =
    // 4700.
    double zentriert(double von, double bis, const QString& t) const { return von + (bis - von - p.TextWidth(t)) / 2; }
    void senkrecht(double x, double y1, double y2) { p.Line(x, y1, x, y2); }
    void waagrecht(double y) { p.Line(1200, y, W, y); }
    /// Y += L, with a new page when Y passes the lower limit of the text area.
    void weiter()
    {
        // `L` and `untereGrenze` come from the page head, so a head must have been printed before
        // the first call. A page break leaves Normalschrift as the current font; a caller that
        // prints in another one has to set it again.
        Y += L;
        if (Y > untereGrenze) {
            ++seite;
            p.NewPage();
            Y = 0;
            seitenKopf();
            Y += L;
        }
    }
    /// A text cut into pieces: a piece is closed after the character that makes it, plus two
    /// blanks, wider than the limit.
    QStringList stücke(const QString& t, double grenze) const
    {
        QStringList teile;
        QString stück;
        for (const QChar c : t) {
            stück += c;
            // The character that crosses the limit stays in the piece, so callers pass a limit
            // with some reserve. With a limit of 1000, characters 300 wide and two blanks of 200
            // together, seven characters give pieces of 3, 3 and 1.
            if (p.TextWidth(stück + QStringLiteral("  ")) > grenze) {
                teile << stück;
                stück.clear();
            }
        }
        // An empty text gives one empty piece, so that the row of an empty value still gets its
        // vertical lines.
        if (!stück.isEmpty() || teile.isEmpty())
            teile << stück;
        return teile;
    }
    void seitenKopf();
    void seitenFuß();
    void feldTabelle(const DruckSatz& satz);
    void unterTabelle(const DruckTabelle& tabelle, int tiefe);

    Printer& p;
    const double W;
    const double H;
    double Y = 0;
    double L = 0;
    // Set by `seitenFuß`. It is 0 until then, so that the first `weiter` without a page head would
    // start a new page.
    double untereGrenze = 0;
    qint32 seite = 1;
};

// Draws frame, head and foot of a page and leaves `Y` below the head, `L` as the line height of
// the body and Normalschrift as the font. The body code relies on these three, on the first page
// as after each page break.
void Satzdrucker::seitenKopf()
{
    p.Rectangle(1200, 0, W - 10, H - 10);
    schrift(Titelschrift);
    const QString datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString zeit = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    const double datumBreite = p.TextWidth(datum);
    const double zeitBreite = p.TextWidth(zeit);
    text(zentriert(1200, W - 100 - datumBreite, Produkt), 100, Produkt);
    text(W - (datumBreite + 100), 100, datum);
    // The pen's height after the date has been printed gives the second line, on which both the
    // time and the title stand.
    const double zweite = p.CurrentY();
    text(W - (zeitBreite + 100), zweite, zeit);
    // The title is never cut: its size goes down until it fits beside date and time.
    PrintFont titel = Titelschrift;
    titel.underline = false;
    schrift(titel);
    const double grenze = W - (1300 + p.TextWidth(QStringLiteral("     ")) + datumBreite);
    // The size falls by 1 each time, and the loop also ends once it is 1 or less, so that even an
    // extremely long title cannot keep it running.
    while (p.TextWidth(TitelText) >= grenze && titel.size > 1) {
        titel.size -= 1;
        schrift(titel);
    }
    text(zentriert(1200, W - 100 - zeitBreite, TitelText), zweite, TitelText);
    // The title may have been shrunk, so the title font is set again before measuring. Otherwise
    // the line under the head, at twice `L`, would move up with a long title.
    schrift(Titelschrift);
    L = zeilenhöhe();
    p.Line(1200, 2 * L, W, 2 * L);
    senkrecht(W - (100 + zeitBreite + 40), 0, 2 * L);
    // The table starts where the printer stands: at the end of that line, below the head.
    Y = p.CurrentY();
    schrift(Überschrift);
    // Must come after `Y` is set, because the foot puts the pen back to `Y` when it is done.
    seitenFuß();
    schrift(Normalschrift);
    L = zeilenhöhe();
}

void Satzdrucker::seitenFuß()
{
    // Measured in the font the caller has set; both callers set Überschrift first. The limit
    // computed below depends on it too.
    const double l = zeilenhöhe();
    const QString seitenText = QStringLiteral("Seite ") + QString::number(seite);
    text(zentriert(1200, W - 100, seitenText), H - 2 * l, seitenText);
    PrintFont f = p.font();
    f.underline = false;
    schrift(f);
    text(zentriert(1200, W - 100, Produkt), H - l, Produkt);
    // Keeps the body above the two foot lines. With H = 16000 and l = 240 the page number stands
    // at 15520, the product name at 15760, and the body ends at 15280.
    untereGrenze = H - 3 * l;
    p.setCurrentY(Y);
}

void Satzdrucker::feldTabelle(const DruckSatz& satz)
{
    schrift(Normalschrift);
    double w1 = 0;
    double w2 = 0;
    for (const auto& [name, wert] : satz.felder) {
        w1 = std::max(w1, p.TextWidth(name));
        // Only the first 200 characters count for the column width. The value itself is printed in
        // full, cut into pieces below.
        w2 = std::max(w2, p.TextWidth(wert.left(200)));
    }
    PrintFont fett = Normalschrift;
    fett.bold = true;
    schrift(fett);
    // The headings are measured in bold because they are printed in bold; the 150 keeps text and
    // vertical lines apart.
    w1 = std::max(w1, p.TextWidth(QStringLiteral("Feld"))) + 150;
    w2 = std::max(w2, p.TextWidth(QStringLiteral("Inhalt"))) + 150;
    Y += L;
    text(1300, Y, QStringLiteral("Feld"));
    text(w1 + 1300, Y, QStringLiteral("Inhalt"));
    senkrecht(w1 + 1250, Y - L, Y + L);
    senkrecht(w1 + w2 + 1250, Y - L, Y + L);
    Y += L;
    waagrecht(Y);
    schrift(Normalschrift);
    // The width left for a value beside the name column. With W = 11000, blanks of 100 and w1 =
    // 2000 it is 11000 - 3800 = 7200.
    const double grenze = W - (1200 + p.TextWidth(QStringLiteral("  ")) + 500 + w1);
    for (const auto& [name, wert] : satz.felder) {
        weiter();
        // Fields whose name starts with "ZEILE." show only their value; the name column stays
        // empty.
        text(1300, Y, name.startsWith(QLatin1String("ZEILE.")) ? QString() : name);
        senkrecht(w1 + 1250, Y, Y + L);
        const QStringList teile = stücke(wert, grenze);
        for (const QString& teil : teile) {
            text(w1 + 1300, Y, teil);
            senkrecht(w1 + w2 + 1250, Y, Y + L);
            // A value in one piece leaves the line feed to the next turn of the outer loop. A
            // value in several pieces feeds after each one, the last included, so a blank line
            // follows it.
            if (teile.size() > 1) {
                weiter();
                senkrecht(w1 + 1250, Y, Y + L);
            }
        }
    }
    weiter();
    waagrecht(Y);
    weiter();
}

// Prints one block as a table and then calls itself for the blocks nested in it. The widths are
// measured in the font current on entry, so callers set Normalschrift beforehand.
void Satzdrucker::unterTabelle(const DruckTabelle& tabelle, int tiefe)
{
    const qsizetype spalten = tabelle.spalten.size();
    std::vector<double> breite(size_t(spalten), 0);
    for (qsizetype s = 0; s < spalten; ++s) {
        bool tabellenSpalte = false;
        double b = p.TextWidth(tabelle.spalten.at(s)) + 100;
        for (const auto& zeile : tabelle.zeilen) {
            if (zeile[size_t(s)].tabelle)
                tabellenSpalte = true;
            else
                b = std::max(b, p.TextWidth(zeile[size_t(s)].text) + 100);
        }
        // A column of deeper blocks is left out of the rows; its blocks follow as tables.
        breite[size_t(s)] = tabellenSpalte ? 0 : b;
    }

    schrift(Überschrift);
    text(zentriert(1200, W - 100, tabelle.name), Y, tabelle.name);
    weiter();
    weiter();
    schrift(Normalschrift);

    // A line such as "=Text" has an empty field name. A block in which all names are empty is
    // printed as plain lines, without headings or columns.
    const bool mitNamen
        = std::any_of(tabelle.spalten.begin(), tabelle.spalten.end(), [](const QString& n) { return !n.isEmpty(); });
    if (mitNamen) {
        // Columns that do not fit side by side are split into groups, and each group is printed
        // with all rows before the next one begins. With W = 11000 the limit is 8700: widths of
        // 4000, 3000 and 2000 with `drei` = 100 give two groups, since 7000 + 2000 + 100 is too
        // much.
        std::vector<std::vector<qsizetype>> gruppen(1);
        double laufend = 0;
        const double drei = p.TextWidth(QStringLiteral("   "));
        for (qsizetype s = 0; s < spalten; ++s) {
            if (breite[size_t(s)] <= 0)
                continue;
            // The test for an empty group lets a column wider than the page into a group of its
            // own instead of opening group after group.
            if (!gruppen.back().empty() && laufend + breite[size_t(s)] + drei > W - 2300) {
                gruppen.emplace_back();
                laufend = 0;
            }
            gruppen.back().push_back(s);
            laufend += breite[size_t(s)];
        }
        const double grenze = W - (1200 + p.TextWidth(QStringLiteral("  ")) + 500 + 1150);
        for (const auto& gruppe : gruppen) {
            // Happens when each column holds deeper blocks: then no column was put into the first
            // group.
            if (gruppe.empty())
                continue;
            // Row 0 is the heading in bold, so the values of row r are at index r - 1. The font is
            // set anew for each row, which also restores it after a page break.
            for (size_t r = 0; r <= tabelle.zeilen.size(); ++r) {
                PrintFont f = Normalschrift;
                f.bold = r == 0;
                schrift(f);
                double x = tiefe * 1000 + 1300;
                for (const qsizetype s : gruppe) {
                    const double b = breite[size_t(s)];
                    const QString zelle = r == 0 ? tabelle.spalten.at(s) : tabelle.zeilen[r - 1][size_t(s)].text;
                    // A wider column always stands alone in its group: every other column is at
                    // least 100 wide, and W - 2350 + 100 already exceeds the group limit of W -
                    // 2300. Its text can therefore take the full width, one piece per line.
                    if (b < W - 2350) {
                        text(x + (b - p.TextWidth(zelle)) / 2, Y, zelle);
                        senkrecht(x + b, Y, Y + L);
                        x += b;
                        continue;
                    }
                    for (const QString& teil : stücke(zelle, grenze)) {
                        text(2250 + (W - 1900 - p.TextWidth(teil)) / 2, Y, teil);
                        weiter();
                    }
                }
                weiter();
            }
        }
    } else {
        const double grenze = W - (1200 + p.TextWidth(QStringLiteral("  ")) + 500 + 150);
        for (qsizetype s = 0; s < spalten; ++s)
            for (const auto& zeile : tabelle.zeilen) {
                const QString& wert = zeile[size_t(s)].text;
                // Only a text too wide for the page is cut; a shorter one is printed whole.
                const QStringList teile = p.TextWidth(wert) >= W - 1350 ? stücke(wert, grenze) : QStringList {wert};
                for (const QString& teil : teile) {
                    text(1300, Y, teil);
                    weiter();
                }
            }
    }

    // The deeper blocks follow after the complete table, column by column and within a column row
    // by row, each level starting 1000 further right.
    for (qsizetype s = 0; s < spalten; ++s)
        for (const auto& zeile : tabelle.zeilen)
            if (zeile[size_t(s)].tabelle) {
                unterTabelle(*zeile[size_t(s)].tabelle, tiefe + 1);
            }
}

void Satzdrucker::drucken(const DruckSatz& satz)
{
    Y = 0;
    seite = 1;
    // Has to run before any table, since it provides `Y`, `L` and the lower limit.
    seitenKopf();
    feldTabelle(satz);
    for (const DruckTabelle& block : satz.blöcke) {
        schrift(Normalschrift);
        unterTabelle(block, 1);
    }
    if (Druckoptionen.fußzeile) {
        schrift(Überschrift);
        seitenFuß();
    }
    // Each sheet ends its own document, so a batch of records produces one document per sheet, not
    // one for the whole job.
    p.EndDoc();
}

void jobBeginnen(const QString& typ)
{
    Auftrag& a = auftrag();
    if (a.begonnen)
        return;
    // Clears what the previous job left, so that its lines and page count do not show up in this
    // one.
    a.seiten = 0;
    a.dateiZeilen.clear();
    a.dateiPfad.clear();
    // The file is created now, before any record is read, so that a folder that cannot be written
    // stops the job at its start.
    if (NotepadModus) {
        QString ordner;
        framework::dialog::kalVORITesDialog::PfadAbschließen(
            ordner, D::KonfigWert(QStringLiteral("InstallationsVerzeichnis")));
        ordner += QStringLiteral("Druck\\");
        QDir().mkpath(platform::os::nativePath(ordner));
        QString zeit = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        // The time becomes part of the file name, where Windows allows no colon: "10:15:30" turns
        // into "10 15 30".
        zeit.replace(QLatin1Char(':'), QLatin1Char(' '));
        a.dateiPfad = ordner + typ + QStringLiteral(" drucken ") + zeit + QStringLiteral(".txt");
        QFile datei(platform::os::nativePath(a.dateiPfad));
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // The cause as the system names it (a read-only or missing folder).
            a.dateiPfad.clear();
            throw platform::automation::AutomationError(-90000,
                QStringLiteral("Die Datei '") + datei.fileName() + QStringLiteral("' kann nicht angelegt werden: ")
                    + platform::os::systemFehlerTextDeutsch(datei.errorString()),
                QStringLiteral("kalVORITesDrucken"));
        }
    }
    // Set last, so that a failure above leaves no job marked as begun and the next print tries
    // again.
    a.begonnen = true;
}

void statusMelden(qint32 seiten)
{
    // The report needs the open list form with a status bar that has a panel. Without them it is
    // skipped silently, since printing also works without that form.
    platform::ui::Form* liste = platform::ui::findForm(QStringLiteral("frmDruckenListe"));
    if (!liste)
        return;
    auto* leiste = liste->findChild<platform::ui::StatusBar*>();
    if (!leiste || leiste->PanelCount() == 0)
        return;
    // Counts of 0 and 1 both read "eine Seite".
    const QString länge
        = seiten <= 1 ? QStringLiteral("eine Seite") : QString::number(seiten) + QStringLiteral(" Seiten");
    leiste->Panels(1)->setText(QStringLiteral("Druckauftrag ausgeführt;(Dokumentlänge: ") + länge + QStringLiteral(").")
        + QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void jobBeenden()
{
    Auftrag& a = auftrag();
    // Cleared before the file is written, so that a write error does not leave the next single
    // print waiting for a batch to end.
    a.stapel = false;
    statusMelden(a.seiten);
    if (!a.dateiPfad.isEmpty()) {
        // The text-file mode writes the record lines into its file before it shows it in the
        // program's text viewer, so the viewer never opens an empty file.
        const QString inhalt = a.dateiZeilen.join(QStringLiteral("\r\n"));
        // The close's flush is checked too: a full disk must not show as a printed job.
        const QString datei = platform::os::nativePath(a.dateiPfad);
        int nummer = 0;
        if (!platform::os::writeFileAtomically(datei, platform::automation::textToBytes(inhalt), nullptr, &nummer)) {
            // The empty file the job began with goes, so that no empty print is left behind
            // (a full disk); the job has ended.
            QFile::remove(datei);
            a.dateiPfad.clear();
            a.begonnen = false;
            throw platform::automation::AutomationError(-90000,
                QStringLiteral("Die Datei '") + datei + QStringLiteral("' kann nicht geschrieben werden")
                    + (nummer != 0 ? QStringLiteral(": ") + platform::os::systemFehlerText(nummer)
                                   : QStringLiteral(".")),
                QStringLiteral("kalVORITesDrucken"));
        }
        platform::os::TextAnzeigen(QFileInfo(datei).fileName(), inhalt);
        a.dateiPfad.clear();
    }
    a.begonnen = false;
}

/// Prints one sheet and answers its block "Bindungen" when that block has rows.
std::optional<DruckTabelle> satzBlattDrucken(const ObjectRef& objekt, const Variant& feldListe)
{
    Printer& p = platform::print::currentPrinter();
    // An empty field list counts as none, and the record is then exported completely.
    const QStringList zeilen = feldListe.isArray() && feldListe.asArray().size() > 0
        ? feldListenZeilen(objekt, feldListe.asArray())
        : exportZeilen(objekt);
    const DruckSatz satz = SatzZerlegen(zeilen);
    TitelText = satz.titel();
    Auftrag& a = auftrag();
    // The job's file path decides, not `NotepadModus`, so switching the mode while a job is
    // running does not split its output.
    if (!a.dateiPfad.isEmpty()) {
        // A blank line separates this record from the one before it in the file.
        if (!a.dateiZeilen.isEmpty())
            a.dateiZeilen << QString();
        a.dateiZeilen << zeilen;
        a.seiten = std::max<qint32>(a.seiten, 1);
    } else {
        // Discards whatever unfinished document the printer still holds, so that the sheet starts
        // on a clean page.
        p.KillDoc();
        Satzdrucker drucker(p);
        drucker.drucken(satz);
        a.seiten = drucker.seiten();
    }
    // The table is answered as a copy because `satz` ends with this function.
    if (const DruckTabelle* bindungen = satz.block(QStringLiteral("Bindungen"));
        bindungen && !bindungen->zeilen.empty())
        return *bindungen;
    return std::nullopt;
}

/// The number of the message a row of the block "Bindungen" names: its field "Nummer", else
/// its first value.
qint32 gebundeneNummer(const DruckTabelle& bindungen, size_t zeile)
{
    const QString nummer = bindungen.spalten.contains(QStringLiteral("Nummer"))
        ? bindungen.wert(zeile, QStringLiteral("Nummer")).text
        : (bindungen.zeilen[zeile].empty() ? QString() : bindungen.zeilen[zeile].front().text);
    // Text that is not a number gives 0.
    return nummer.trimmed().toInt();
}

/// A job that an error leaves is discarded: its unfinished document is killed, so that nothing
/// half printed reaches the printer later, and the next print starts a job of its own.
class AuftragsWache
{
public:
    // Remembers how many exceptions are already under way. The destructor compares with this
    // count, so a guard created during the handling of an earlier error does not take that error
    // for its own.
    AuftragsWache()
        : m_fehler(std::uncaught_exceptions())
    { }
    ~AuftragsWache()
    {
        if (std::uncaught_exceptions() <= m_fehler)
            return;
        // Also clears the batch flag. In a batch the guards are nested and both run, which does no
        // harm, as the second reset finds the job already empty.
        auftrag() = Auftrag();
        platform::print::discardCurrentDocument();
    }
    AuftragsWache(const AuftragsWache&) = delete;
    AuftragsWache& operator=(const AuftragsWache&) = delete;

private:
    int m_fehler;
};

bool gleicheKlasse(const ObjectRef& objekt, const char* klasse)
{
    return objekt->typeName().compare(QString::fromUtf8(klasse), Qt::CaseInsensitive) == 0;
}

} // namespace

// Prints the record and then the messages that belong to it. For a case these are all messages
// with its number; for a file, the messages named in its block "Bindungen".
void DatensatzDrucken(const ObjectRef& objekt, const Variant& feldListe)
{
    const AuftragsWache wache;
    // The type name becomes the start of the file name in text-file mode. In a batch only the
    // first record's call has an effect.
    jobBeginnen(objekt->typeName());
    const std::optional<DruckTabelle> bindungen = satzBlattDrucken(objekt, feldListe);

    const bool fall = gleicheKlasse(objekt, "FallKH") || gleicheKlasse(objekt, "FallKK");
    const bool datei = gleicheKlasse(objekt, "DateiInhausPartner")
        || gleicheKlasse(objekt, "DateiKommunikationsPartner") || gleicheKlasse(objekt, "DateiKomPartner");
    if (fall || (datei && bindungen)) {
        const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(false));
        const auto alleDrucken = [&nachricht] {
            while (!toBoolean(getProperty(nachricht, QStringLiteral("EOF")))) {
                // The bindings this call answers are ignored: messages are printed one level deep
                // and do not pull in further ones.
                satzBlattDrucken(nachricht, Variant::missing());
                callMethod(nachricht, QStringLiteral("MoveNext"));
            }
            // Closed after each run, because the loop over the bindings opens the same object
            // again with the next number.
            callMethod(nachricht, QStringLiteral("CloseRecordSet"));
        };
        if (fall) {
            callMethod(nachricht,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("FallNr = ")
                    + QString::number(toLong(getProperty(objekt, QStringLiteral("Nummer")))))});
            alleDrucken();
        } else {
            for (size_t z = 0; z < bindungen->zeilen.size(); ++z) {
                callMethod(nachricht,
                    QStringLiteral("OpenRecordSet"),
                    {Variant(QStringLiteral("Nummer = ") + QString::number(gebundeneNummer(*bindungen, z)))});
                alleDrucken();
            }
        }
    }
    // In a batch the job stays open for the next record; the batch function ends it.
    if (!auftrag().stapel)
        jobBeenden();
}

void ObjekteDrucken(QString& klasse, const Variant& bedingungen)
{
    namespace E = framework::dialog::kalVORITesExportieren;
    const AuftragsWache wache;
    // The batch starts a job of its own, even if an earlier one is still marked as begun.
    auftrag().begonnen = false;
    auftrag().stapel = true;
    ObjectRef sitzung = D::Sitzung;
    // Without a session of the dialog, one is opened for this print alone and logged off at the
    // end. A session of the dialog is only borrowed and stays logged in.
    const bool eigeneSitzung = !sitzung;
    if (eigeneSitzung) {
        sitzung = platform::automation::createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(sitzung,
            QStringLiteral("SessionAnmelden"),
            {Variant("Service"), Variant(D::KonfigWert(E::ServiceKennwortEinstellung)), Variant("Objekt drucken")});
    }
    ObjectRef objekt = E::ExportObjektErzeugen(sitzung, klasse);
    // A single condition is treated as a list of one.
    const SafeArray liste = bedingungen.isArray() ? bedingungen.asArray() : SafeArray::of({bedingungen});
    for (qint32 i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
        callMethod(objekt, QStringLiteral("OpenRecordSet"), {liste.at(i)});
        while (!toBoolean(getProperty(objekt, QStringLiteral("EOF")))) {
            // Called without a field list, because a field list would run this object to the end
            // of its records and the loop would print only once.
            DatensatzDrucken(objekt);
            callMethod(objekt, QStringLiteral("MoveNext"));
            // Keeps the windows responsive between two records. Event handlers can run here while
            // the job is still open, so they may find its state half way.
            QCoreApplication::processEvents();
        }
    }
    if (eigeneSitzung)
        callMethod(sitzung, QStringLiteral("SessionAbmelden"));
    // The object belongs to the session and is released before it.
    objekt.reset();
    sitzung.reset();
    jobBeenden();
}

void PositionierteObjekteDrucken(const Variant& objekte)
{
    const AuftragsWache wache;
    auftrag().begonnen = false;
    auftrag().stapel = true;
    if (objekte.isArray()) {
        const SafeArray& liste = objekte.asArray();
        for (qint32 i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
            // Elements that are not objects are passed over. A value that is no list prints
            // nothing, but the job is still ended below, which clears the batch flag.
            if (!liste.at(i).isObject())
                continue;
            DatensatzDrucken(platform::automation::objectOf(liste.at(i)));
            QCoreApplication::processEvents();
        }
    }
    jobBeenden();
}

void ZeileDrucken(const Variant& zellen)
{
    if (!zellen.isArray())
        return;
    Printer& p = platform::print::currentPrinter();
    const SafeArray& liste = zellen.asArray();
    // Start and width of a cell are percentages of this width. With margins at 1000 and 11000 it
    // is 10000, so a cell with start 20 and width 30 begins at 1000 + 100 + 2000 = 3100 and is
    // 3000 wide.
    const double P = std::abs(RandRechts - RandLinks);
    double höchste = 0;
    for (qint32 i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
        if (!liste.at(i).isArray())
            continue;
        const SafeArray& zelle = liste.at(i).asArray();
        // A cell may be shorter than seven elements; those it lacks are read as empty values. The
        // elements are text, bold, underline, size, start, width and right alignment, counted from
        // 1.
        const auto element = [&zelle](qint32 n) {
            return n >= zelle.lowerBound() && n <= zelle.upperBound() ? zelle.at(n) : Variant();
        };
        QString text = alsText(element(1));
        p.setFontBold(toBoolean(element(2)));
        p.setFontUnderline(toBoolean(element(3)));
        p.setFontSize(platform::automation::toDouble(element(4)));
        const double x0 = RandLinks + 100 + platform::automation::toDouble(element(5)) * P / 100;
        const double w = platform::automation::toDouble(element(6)) * P / 100;
        p.setCurrentY(ZeilenPosition);
        // Right-aligned text ends at the cell's right edge and is not shortened. Left-aligned text
        // loses characters at its end until it fits with 25 to spare.
        if (toBoolean(element(7))) {
            p.setCurrentX(x0 + w - p.TextWidth(text));
        } else {
            while (!text.isEmpty() && p.TextWidth(text) + 25 > w)
                text.chop(1);
            p.setCurrentX(x0);
        }
        p.Print(text);
        const double höhe = p.TextHeight(text);
        höchste = std::max(höchste, höhe);
        if (ZeilenPosition > RandUnten - höhe - 200)
            SeiteBeginnen();
        else
            p.setCurrentY(ZeilenPosition);
    }
    // A row without any cell still takes up the height of one line, so it can serve as a gap.
    if (höchste <= 0)
        höchste = p.TextHeight(QStringLiteral(" "));
    ZeilenPosition += höchste;
    p.setCurrentY(ZeilenPosition);
}

void TrennlinieDrucken()
{
    Printer& p = platform::print::currentPrinter();
    p.Line(RandLinks, ZeilenPosition, RandRechts, ZeilenPosition);
    // Moves on by a fixed 400, so that the next row stands clear of the line.
    ZeilenPosition += 400;
    p.setCurrentY(ZeilenPosition);
}

void SeiteBeginnen(const Variant& seitenNummer)
{
    Printer& p = platform::print::currentPrinter();
    // Only later pages need a page feed, since the printer's first page is already there.
    if (ErsteSeiteBegonnen)
        p.NewPage();
    else
        ErsteSeiteBegonnen = true;
    p.Line(RandLinks, RandOben, RandRechts, RandOben);
    p.Line(RandRechts, RandOben, RandRechts, RandUnten);
    p.Line(RandRechts, RandUnten, RandLinks, RandUnten);
    p.Line(RandLinks, RandUnten, RandLinks, RandOben);
    // Counts each page, including those printed without a number, so later numbers stay right.
    ++Seitenzähler;
    ZeilenPosition = RandOben + 100;
    p.setCurrentY(ZeilenPosition);
    // Leaving the argument out prints the page number; only a false value suppresses it.
    if (seitenNummer.isMissing() || toBoolean(seitenNummer)) {
        const QString text = QStringLiteral("Seite ") + QString::number(Seitenzähler);
        // Leaves one text width free on the right: with the margin at 11000 and a text 700 wide it
        // starts at 9600 and ends at 10300.
        p.setCurrentX(RandRechts - 2 * p.TextWidth(text));
        p.Print(text);
        // The first row then begins below the page number instead of on its line.
        ZeilenPosition = p.CurrentY();
    }
}

QString KatalogText(const QString& katalog, const QString& schlüssel)
{
    using framework::dialog::kalVORITesDialog::SQLText;
    ObjectRef definition = D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition"), Variant(false));
    // Entries refer to their catalogue by number, so the number is looked up by the identifier
    // first and then used in the second query.
    const qint32 nummer = toLong(callMethod(definition,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + SQLText(katalog))}));
    definition.reset();
    ObjectRef eintrag = D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag"), Variant(false));
    const QString text = alsText(callMethod(eintrag,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Bezeichnung")),
            Variant(QStringLiteral("WHERE KatalogNummer = ") + QString::number(nummer)
                + QStringLiteral(" AND Schlüssel = ") + SQLText(schlüssel))}));
    return text;
}

// Turns the number of a segment type into its name from the structure tables. Text that is not a
// number, and a number without a named entry, come back as they were given.
QString SegmentTypSchlüssel(const QString& segmentTyp)
{
    bool zahl = false;
    const qint32 nummer = segmentTyp.trimmed().toInt(&zahl);
    if (!zahl)
        return segmentTyp;
    const Variant zeile = framework::dialog::DialogStrukturTabellen::SegmentTypVarianteHolen(Variant(nummer));
    const QString name
        = zeile.isArray() && zeile.asArray().upperBound() >= 1 ? alsText(zeile.asArray().at(1)) : QString();
    return name.isEmpty() ? segmentTyp : name;
}

// Looks for the number among the hospitals, then among the insurers, and last among the insurers
// under the number a card number maps to. The result has four lines in each case, so callers can
// index it without checking.
QStringList IKAdresse(const QString& ik)
{
    using framework::dialog::kalVORITesDialog::SQLText;
    const auto adresse = [&ik](const QString& klasse, const QString& gesucht) -> QStringList {
        if (gesucht.trimmed().isEmpty())
            return {};
        const ObjectRef objekt = D::ServerObjektErzeugen(klasse, Variant(true));
        // The names start at index 1, behind a missing element, and the answer is read from 1 to 4
        // accordingly. An answer with fewer fields counts as not found and leads to the next
        // lookup.
        const Variant felder = callMethod(objekt,
            QStringLiteral("FelderLesen"),
            {Variant(SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("Name")),
                 Variant(QStringLiteral("Straße")),
                 Variant(QStringLiteral("PLZ")),
                 Variant(QStringLiteral("Ort"))})),
                Variant(QStringLiteral("WHERE IK = ") + SQLText(gesucht))});
        if (!felder.isArray() || felder.asArray().upperBound() < 4)
            return {};
        const SafeArray& f = felder.asArray();
        // Shows the number the caller asked about, even when the address was found under the
        // mapped one.
        return {alsText(f.at(1)) + QStringLiteral(" (IK ") + ik + QLatin1Char(')'),
            alsText(f.at(2)),
            alsText(f.at(3)),
            alsText(f.at(4))};
    };
    QStringList zeilen = adresse(QStringLiteral("Krankenhaus"), ik);
    if (zeilen.isEmpty())
        zeilen = adresse(QStringLiteral("Krankenkasse"), ik);
    if (zeilen.isEmpty()) {
        const QString kasse = kalVORITesDialogNachrichten::KassenIKZuKartenIK(ik);
        // The same number was already looked up among the insurers, so a second query would bring
        // nothing new.
        if (kasse != ik)
            zeilen = adresse(QStringLiteral("Krankenkasse"), kasse);
    }
    if (zeilen.isEmpty())
        zeilen = {QStringLiteral("IK ") + ik + QStringLiteral(" <unbekannt>"), QString(), QString(), QString()};
    return zeilen;
}

void DruckenEinrichten()
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    // The dialog layer calls printing only through these functions, so this has to run before its
    // print entries can work.
    V::DruckRoutineSetzen([](const ObjectRef& objekt) { DatensatzDrucken(objekt); });
    // The print entries follow the same printer collection that the printing uses.
    V::DruckerPrüfungSetzen([] { return PrinterDialog::DruckerAnzahl() > 0; });
    V::DruckerAuswahlFabrikSetzen([]() -> platform::ui::Form* { return new frmDruckerAuswählen(); });
    // Without a printer queue the documents go into PDF files of the user's documents folder:
    // each one is named, so that nothing is printed where the user cannot find it.
    // A program without its printing library has no printer: the user is told why, once.
    platform::print::setPrintLibraryNotice(
        [](const QString& grund) { framework::dialog::Meldung(grund, framework::dialog::Knöpfe::Kritisch); });
    platform::print::setPdfFileNotice([](const QString& pfad) {
        framework::dialog::Meldung(
            QStringLiteral("Das Dokument wurde als PDF-Datei gespeichert:\r\n") + QDir::toNativeSeparators(pfad),
            framework::dialog::Knöpfe::Information);
    });
}

void DruckenZurücksetzen()
{
    // Resets this module's variables only; the functions installed by `DruckenEinrichten` stay in
    // place.
    auftrag() = Auftrag();
    RandLinks = RandRechts = RandOben = RandUnten = ZeilenPosition = 0;
    ErsteSeiteBegonnen = false;
    Seitenzähler = 0;
    TitelText.clear();
    Druckoptionen = DruckOptionen();
    NotepadModus = false;
}

} // namespace kalVORITesDrucken

} // namespace framework::messagelist
