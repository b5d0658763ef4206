// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/etiketten.h"

#include "framework/dialog/einstellungen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/drucken.h"
#include "framework/messagelist/drucker_ermittlung.h"
#include "framework/messagelist/etiketten_logik.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"

#include <QCoreApplication>
#include <QMap>

namespace framework::messagelist::DialogDruckFunktionen
{

namespace D = framework::dialog::kalVORITesDialog;
namespace Druck = framework::messagelist::kalVORITesDrucken;
using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::callMethod;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::print::Printer;

namespace
{

/// One label: the invoice fields 1 … 11, name and first name, and the merged positions.
struct Eintrag
{
    QStringList felder; ///< index 1 … 11 (index 0 unused)
    // The raw field 5, kept next to its text form so that EtikettDatum can tell a date value from
    // a text.
    Variant datum;
    QString name;
    QString vorname;
    std::vector<Position> positionen;
    // Set for the label that opens a file: etikettDrucken then prints only name and first name, on
    // one line.
    bool dateiEtikett = false;

    // An index past the end gives an empty text, so an entry whose fields were cleared can still
    // be filtered and grouped.
    QString feld(int i) const { return i < felder.size() ? felder.at(i) : QString(); }
};

// Values without a plain text form become an empty text here instead of reaching toText.
QString text(const Variant& v)
{
    return v.isArray() || v.isObject() || v.isNull() || v.isEmpty() || v.isError() ? QString()
                                                                                   : platform::automation::toText(v);
}

// Indexes outside the bounds give a shared empty value, so short server arrays need no check at
// the call. The result is a reference: it is valid only as long as `a` lives.
const Variant& element(const SafeArray& a, qint32 i)
{
    static const Variant leer;
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : leer;
}

/// The print run: sheet layout, grid position and the current printer.
class Etikettendruck
{
public:
    // Printer and layout are held by reference and must outlive the run; start is (column, row),
    // as StartPosition returns it.
    Etikettendruck(Printer& p, const Bogen& b, std::pair<qint32, qint32> start)
        : p(p)
        , b(b)
        , spalte(start.first)
        , zeile(start.second)
    { }

    void bogenBeginnen()
    {
        // False only before the first sheet, which needs no page feed; from then on it means that
        // a sheet has been begun.
        if (ersterBogen)
            p.NewPage();
        ersterBogen = true;
        p.setOrientation(1);
        p.Line(b.links, b.oben, b.rechts, b.oben);
        p.Line(b.rechts, b.oben, b.rechts, b.unten);
        p.Line(b.rechts, b.unten, b.links, b.unten);
        p.Line(b.links, b.unten, b.links, b.oben);
        p.setCurrentY(100);
    }
    /// A new sheet when the previous group filled the last one.
    void bogenVollPrüfen()
    {
        // weiter(false) leaves the grid at column 0 below the last row, e.g. row 10 of 10. The
        // sheet is fed only here, when another group really follows, so a run ending on a full
        // sheet adds no blank one.
        if (zeile >= b.zeilen && spalte == 0) {
            bogenBeginnen();
            zeile = 0;
        }
    }
    /// Prints the group's labels; answers whether one was printed.
    bool gruppeDrucken(const std::vector<Eintrag>& gruppe, bool ohneSummen);

private:
    double etikettX() const { return b.links + spalte * b.etikettBreite() + 25; }
    double etikettY() const { return b.oben + zeile * b.etikettHöhe() + 10; }
    // Steps to the next cell, left to right and then down. With `mehrFolgen` a full sheet is
    // replaced at once; without it the position stays past the end for bogenVollPrüfen to find.
    void weiter(bool mehrFolgen)
    {
        if (++spalte >= b.spalten) {
            spalte = 0;
            ++zeile;
        }
        if (zeile >= b.zeilen && mehrFolgen) {
            bogenBeginnen();
            spalte = 0;
            zeile = 0;
        }
    }
    // Underline is switched off each time, as font settings stay on the printer between texts.
    void schrift(double größe, bool fett)
    {
        p.setFontSize(größe);
        p.setFontBold(fett);
        p.setFontUnderline(false);
    }
    /// Two texts on one line at x and x2; y moves down by the line's height.
    void paar(double& y, double x, const QString& links, const QString& rechts)
    {
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.Print(links);
        if (!rechts.isEmpty()) {
            p.setCurrentX(x + b.halbeBreite());
            p.setCurrentY(y);
            p.Print(rechts);
        }
        // The height is measured in the current font, so schrift must be called before paar. Only
        // the left text counts, even when the right one is left out.
        y += p.TextHeight(links);
    }
    void etikettDrucken(const Eintrag& e, bool ohneSummen);

    Printer& p;
    const Bogen& b;
    qint32 spalte;
    qint32 zeile;
    bool ersterBogen = false;
};

// Draws into the current cell and leaves the step to the next one to gruppeDrucken, except when
// the positions overflow.
void Etikettendruck::etikettDrucken(const Eintrag& e, bool ohneSummen)
{
    const double x = etikettX() + b.abstandX;
    double y = etikettY() + b.abstandY;
    p.setFontName(QStringLiteral("Arial"));
    schrift(6, true);
    if (e.dateiEtikett) {
        paar(y, x, e.name + e.vorname, {});
        return;
    }
    paar(y, x, QStringLiteral("IK LE: ") + e.feld(8), EtikettName(e.name, e.vorname));
    schrift(6, false);
    paar(y, x, QStringLiteral("RechNr: ") + e.feld(3), QStringLiteral("BelNr: ") + e.feld(4));
    schrift(5, false);
    paar(y, x, QStringLiteral("Ktr :") + e.feld(9), QStringLiteral("Datum: ") + EtikettDatum(e.datum));
    // Leaves out the position lines as well as the two totals.
    if (ohneSummen)
        return;
    schrift(6, true);
    paar(
        y, x, QStringLiteral("GesBrut: ") + BetragText(e.feld(6)), QStringLiteral("GesZuz.: ") + BetragText(e.feld(7)));
    schrift(6, false);
    // Six position lines fit on a label, two a line; further ones go on the next labels.
    double zeilenX = x;
    // Counts positions, not lines. With 8 positions, i = 0, 2 and 4 fill the first label; at i = 6
    // the count is 6 and the fourth line opens the next label.
    int aufEtikett = 0;
    for (size_t i = 0; i < e.positionen.size(); i += 2) {
        if (aufEtikett == 6) {
            // At least one more line is certain here, so a full sheet may be replaced at once. x
            // and y must be taken anew afterwards, since the cell has changed; the continuation
            // label repeats no heading.
            weiter(true);
            zeilenX = etikettX() + b.abstandX;
            y = etikettY() + b.abstandY;
            aufEtikett = 0;
        }
        // With an odd number of positions the last line has an empty right half, which paar skips.
        paar(y,
            zeilenX,
            PositionsZeile(e.positionen[i]),
            i + 1 < e.positionen.size() ? PositionsZeile(e.positionen[i + 1]) : QString());
        aufEtikett += 2;
    }
}

bool Etikettendruck::gruppeDrucken(const std::vector<Eintrag>& gruppe, bool ohneSummen)
{
    bool gedruckt = false;
    for (size_t i = 0; i < gruppe.size(); ++i) {
        const Eintrag& e = gruppe[i];
        // Index 0 plus eleven fields make 12. An entry of another length is passed over without
        // using up a cell.
        if (e.felder.size() != 12)
            continue;
        // Lets waiting events be handled between labels, so that the application keeps responding
        // in a long run. Their handlers run in the middle of the print job.
        QCoreApplication::processEvents();
        etikettDrucken(e, ohneSummen);
        gedruckt = true;
        QCoreApplication::processEvents();
        // After the group's last entry no sheet is begun; that is left to bogenVollPrüfen before
        // the next group.
        weiter(i + 1 < gruppe.size());
    }
    return gedruckt;
}

// Reads one row of the layout table and turns it into twips for the page size of `p`, whose
// orientation must therefore be set beforehand.
Bogen bogenLesen(const QString& kennung, const Printer& p)
{
    ObjectRef etiketten = D::ServerObjektErzeugen(QStringLiteral("Etiketten"));
    SafeArray felder(0, 8);
    felder(0) = Variant::missing();
    // The order is the one BogenAusWerten expects: name 0 is asked for in element 1, comes back in
    // element 1 and becomes werte[0].
    const char* namen[] = {"TopY", "Height", "Width", "TopX", "SkipX", "SkipY", "CountX", "CountY"};
    for (int i = 0; i < 8; ++i)
        felder(i + 1) = Variant(QString::fromUtf8(namen[i]));
    const Variant zeile = callMethod(etiketten,
        QStringLiteral("FelderLesen"),
        {Variant(felder),
            Variant(QStringLiteral("WHERE Kennung = ") + framework::dialog::kalVORITesDialog::SQLText(kennung))});
    // Closed before the answer is checked, so that an unknown layout does not leave the object
    // open.
    callMethod(etiketten, QStringLiteral("CloseObject"));
    if (!zeile.isArray() || zeile.asArray().upperBound() < 1)
        // Without a layout the labels would get no size; nothing is printed and nothing marked.
        throw AutomationError(-90000,
            QStringLiteral("Das Etikettenformat '") + kennung + QStringLiteral("' ist nicht vorhanden."),
            QStringLiteral("DialogDruckFunktionen"));
    std::vector<double> werte;
    for (qint32 i = 1; i <= 8; ++i) {
        // Missing or null columns count as 0; for the two label counts BogenAusWerten then puts in
        // its defaults.
        const Variant& v = element(zeile.asArray(), i);
        werte.push_back(v.isEmpty() || v.isNull() ? 0.0 : platform::automation::toDouble(v));
    }
    return BogenAusWerten(werte, p.ScaleWidth(), p.ScaleHeight());
}

// Whether the labels of this provider leave out totals and positions. An empty setting, "0",
// "False" and "Falsch" mean no; any other text, such as "1" or "True", means yes.
bool ohneSummen(const QString& ik)
{
    const QString wert
        = text(D::EinstellungHolen(QStringLiteral("ETIKETTEN_OHNE_SUMMEN"), Variant(ik), Variant(QString()))).trimmed();
    return !wert.isEmpty() && wert != QLatin1String("0")
        && wert.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0
        && wert.compare(QLatin1String("Falsch"), Qt::CaseInsensitive) != 0;
}

// Turns the answer of ZusatzErmitteln into entries. In each item, element 1 holds the fields, 2
// the pair of name and first name, 3 the positions; items without fields are dropped.
std::vector<Eintrag> einträgeLesen(const Variant& antwort, const QString& kostenträger)
{
    std::vector<Eintrag> liste;
    if (!antwort.isArray())
        return liste;
    const SafeArray& a = antwort.asArray();
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray())
            continue;
        const SafeArray& item = a.at(i).asArray();
        const Variant& felder = element(item, 1);
        if (!felder.isArray() || felder.asArray().upperBound() < 1)
            continue;
        Eintrag e;
        const SafeArray& f = felder.asArray();
        // Filler for index 0, so that feld(n) has the same number as in the server's array.
        e.felder << QString();
        // An entry prints only with all eleven fields; a shorter one keeps its length.
        for (qint32 n = 1; n <= f.upperBound(); ++n)
            e.felder << text(element(f, n));
        e.datum = element(f, 5);
        if (element(item, 2).isArray() && element(item, 2).asArray().upperBound() == 2) {
            e.name = text(element(element(item, 2).asArray(), 1));
            e.vorname = text(element(element(item, 2).asArray(), 2));
        } else {
            // Without a proper name pair the entry must not print: the cleared list fails the
            // length check in gruppeDrucken.
            e.felder.clear();
        }
        e.positionen = PositionenZusammenfassen(element(item, 3));
        // An exact text comparison with field 9. Entries with cleared fields never match a payer
        // and drop out here too.
        if (!kostenträger.isEmpty() && e.feld(9) != kostenträger)
            continue;
        liste.push_back(std::move(e));
    }
    return liste;
}

} // namespace

void EtikettenDrucken(const Variant& dateien,
    const QString& sortierung,
    const QString& druckerName,
    const QString& bogen,
    qint32 startEtikett,
    const Variant& kostenträger)
{
    QString nurKostenträger;
    // Missing, False and values without text all leave the filter empty, which keeps every payer.
    if (!kostenträger.isMissing() && !(kostenträger.isBoolean() && !kostenträger.asBoolean()))
        nurKostenträger = text(kostenträger);

    namespace E = framework::messagelist::DruckerErmittlungDialog;
    const Variant satz = E::DruckerSatzPrüfen(E::DruckerSatz(1, druckerName));
    E::DruckerSetzen(satz);
    // Fetched only after DruckerSetzen, which may have changed the current printer.
    Printer& p = platform::print::currentPrinter();
    // Set before the layout is read, because bogenLesen takes the page width and height from the
    // printer.
    p.setOrientation(1);
    const Bogen b
        = bogenLesen(bogen == QStringLiteral("<keine Auswahl>") ? QStringLiteral("ZWECKFORM_4780") : bogen, p);
    Druck::RandOben = b.oben;
    Druck::RandUnten = b.unten;
    Druck::RandRechts = b.rechts;
    Druck::RandLinks = b.links;

    Etikettendruck druck(p, b, StartPosition(startEtikett, b.spalten, b.zeilen));
    ObjectRef dateiObjekt = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    // Numbers are collected while printing and written only after EndDoc, so a failed job marks no
    // file.
    std::vector<qint32> gedruckt;
    // A run that fails part-way (a file the server refuses) drops the sheets it began, so that
    // the next print starts a document of its own instead of drawing over them.
    try {
        druck.bogenBeginnen();
        const SafeArray liste = dateien.isArray() ? dateien.asArray() : SafeArray();
        for (qint32 i = liste.isEmpty() ? 0 : liste.lowerBound(); !liste.isEmpty() && i <= liste.upperBound(); ++i) {
            // An item may also be the bare file number instead of an array.
            const qint32 nummer = liste.at(i).isArray()
                ? platform::automation::toLong(element(liste.at(i).asArray(), 1))
                : platform::automation::toLong(liste.at(i));
            if (nummer <= 0)
                continue;
            Args args {Variant(nummer), Variant(QString()), Variant()};
            // Arguments 1 and 2 are passed by reference so that the server can write to them; the
            // invoices are read from argument 2 after the call.
            args.markByRef(1);
            args.markByRef(2);
            platform::automation::invoke(dateiObjekt, QStringLiteral("ZusatzErmitteln"), InvokeKind::Method, args);
            // The map orders the providers by their field 8 as text; within a provider the
            // server's order stays until sorted.
            QMap<QString, std::vector<Eintrag>> gruppen;
            for (Eintrag& e : einträgeLesen(args.positional[2], nurKostenträger))
                gruppen[e.feld(8)].push_back(std::move(e));
            bool ersteGruppe = true;
            bool dateiGedruckt = false;
            for (auto g = gruppen.begin(); g != gruppen.end(); ++g) {
                std::vector<Eintrag> gruppe = g.value();
                // The sort keys compare as texts, so "10" comes before "9". Entries with equal
                // keys come out in reverse: of A1, A2 the first is the pivot and A2 goes before
                // it.
                if (sortierung == QLatin1String("Name"))
                    gruppe = Sortieren(std::move(gruppe), [](const Eintrag& e) { return e.name; });
                else if (sortierung == QLatin1String("Vorname"))
                    gruppe = Sortieren(std::move(gruppe), [](const Eintrag& e) { return e.vorname; });
                else if (sortierung == QLatin1String("Sequenz"))
                    gruppe = Sortieren(std::move(gruppe), [](const Eintrag& e) { return e.feld(10); });
                druck.bogenVollPrüfen();
                // Only the first provider group of a file gets the file label. It is inserted
                // after sorting, so that its made-up name cannot move it from the front.
                if (ersteGruppe) {
                    Eintrag datei;
                    // Twelve empty texts let the label pass the length check in gruppeDrucken.
                    datei.felder = QStringList(12, QString());
                    datei.felder[8] = g.key();
                    datei.name = QStringLiteral("Datei Krankenkasse");
                    datei.vorname = QStringLiteral("Nr.:") + QString::number(nummer);
                    datei.dateiEtikett = true;
                    gruppe.insert(gruppe.begin(), std::move(datei));
                    ersteGruppe = false;
                }
                // gruppeDrucken stands left of the || so that it runs even when an earlier group
                // has already printed. The file label counts as printed too.
                dateiGedruckt = druck.gruppeDrucken(gruppe, ohneSummen(g.key())) || dateiGedruckt;
            }
            if (dateiGedruckt)
                gedruckt.push_back(nummer);
        }
        p.EndDoc();
    } catch (...) {
        p.KillDoc();
        // Passing the error on also skips the marking below.
        throw;
    }
    // Only files of which labels were printed are marked: a file whose invoices were all
    // filtered out keeps its unprinted state.
    for (const qint32 nummer : gedruckt) {
        // This runs outside the try block: an error here reaches the caller with the job already
        // ended, and files marked before it stay marked.
        Args schreiben;
        schreiben.name(QStringLiteral("Nummer"), Variant(nummer))
            .name(QStringLiteral("EtikettenGedruckt"), Variant(true));
        platform::automation::invoke(
            dateiObjekt, QStringLiteral("DateiKommunikationsPartnerSchreiben"), InvokeKind::Method, schreiben);
    }
}

// The printer is kept by reference and must outlive the list; the layout is copied.
Rechnungsliste302::Rechnungsliste302(Printer& drucker, const Bogen& bogen)
    : p(drucker)
    , b(bogen)
{ }

qint32 Rechnungsliste302::Seiten(qint32 anzahl, const Bogen& bogen)
{
    // With 4 × 10 labels d is 36: 36 invoices give 71 / 36 = 1 page, 37 give 72 / 36 = 2, none
    // gives 0. A layout with a single row has d = 0 and gives 0 pages instead of dividing by it.
    const qint32 d = bogen.spalten * (bogen.zeilen - 1);
    return d > 0 ? (anzahl + d - 1) / d : 0;
}

// The caller must begin the first page itself: ZeileDrucken calls this only when a line no longer
// fits.
void Rechnungsliste302::SeiteBeginnen()
{
    if (m_begonnen)
        p.NewPage();
    m_begonnen = true;
    p.setOrientation(1);
    p.Line(b.links, b.oben, b.rechts, b.oben);
    p.Line(b.rechts, b.oben, b.rechts, b.unten);
    p.Line(b.rechts, b.unten, b.links, b.unten);
    p.Line(b.links, b.unten, b.links, b.oben);
    // Sets the font again on each page, as KopfDrucken leaves 10 point behind.
    p.setFontSize(8);
    p.setFontBold(false);
    p.setFontUnderline(false);
    p.setCurrentY(b.oben + 150);
}

void Rechnungsliste302::KopfDrucken(
    qint32 anzahl, const QString& leistungserbringer, const QString& datei, qint32 seite, const QDateTime& jetzt)
{
    const double y0 = b.oben + b.abstandY;
    p.setFontSize(14);
    p.setFontBold(true);
    p.setFontUnderline(true);
    p.setCurrentX(b.links + b.abstandX);
    p.setCurrentY(y0);
    p.Print(QStringLiteral("TessaroServer - Rechnungen 302 drucken"));
    p.setFontSize(10);
    p.setFontBold(false);
    p.setFontUnderline(false);
    // Remembers the height below the title, because the page number is printed back up at y0; it
    // is restored before the count line.
    const double weiter = p.CurrentY();
    const QString seiten = QStringLiteral("Seite ") + QString::number(seite) + QStringLiteral(" von ")
        + QString::number(Seiten(anzahl, b));
    // The width is measured in the 10-point font set above, the one the text is printed in. The
    // right edge is that of the last label column, which can differ from `rechts` by rounding.
    p.setCurrentX(b.links + b.spalten * b.etikettBreite() - p.TextWidth(seiten));
    p.setCurrentY(y0);
    p.Print(seiten);
    p.setCurrentY(weiter);
    p.setCurrentX(b.links + b.abstandX);
    p.Print(QStringLiteral("Es wurden ") + QString::number(anzahl)
        + QStringLiteral(" Rechnungsdaten für Leistungserbringer ") + leistungserbringer
        + QStringLiteral(" in der Datei ") + datei + QStringLiteral(" gefunden"));
    p.setCurrentX(b.links + b.abstandX);
    p.Print(QStringLiteral("Druckdatum : ") + jetzt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
}

void Rechnungsliste302::ZeileDrucken(const QStringList& werte, const std::vector<double>& breiten)
{
    // All values joined serve to measure the line height; a blank stands in when there are none.
    const QString probe = werte.isEmpty() ? QStringLiteral(" ") : werte.join(QString());
    if (p.CurrentY() > b.unten - p.TextHeight(probe) - 200)
        SeiteBeginnen();
    // Read after the page check, since a new page moves the height back to the top.
    const double y = p.CurrentY();
    double x = b.links + 50;
    for (qsizetype i = 0; i < werte.size(); ++i) {
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.PrintOn(QStringLiteral("  ") + werte.at(i));
        // A value without a width does not move x, so the last column needs none.
        x += size_t(i) < breiten.size() ? breiten[size_t(i)] : 0;
    }
    // Moves down once for the whole line, after all values were set at the same y.
    p.setCurrentY(y + p.TextHeight(probe));
}

// Makes no page check of its own, unlike ZeileDrucken; the caller has to see that the line fits.
void Rechnungsliste302::TextZeileDrucken(const QString& bezeichnung, const QString& wert, double versatz)
{
    const double y = p.CurrentY();
    p.setCurrentX(b.links + versatz);
    p.setCurrentY(y);
    p.PrintOn(bezeichnung);
    p.setCurrentX(b.links + (b.rechts - b.links) / 3);
    p.setCurrentY(y);
    p.Print(wert);
    p.setCurrentY(p.CurrentY() + 100);
}

} // namespace framework::messagelist::DialogDruckFunktionen
