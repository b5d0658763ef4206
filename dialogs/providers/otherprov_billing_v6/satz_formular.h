// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/providers/section302/datenformular.h"
#include "platform/ui/form.h"
#include "platform/ui/named_control.h"
#include "platform/ui/spalten_schaetzung.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QGridLayout;

namespace platform::ui
{
class ComboBox;
class CommandButton;
class Frame;
class Grid;
class Label;
class TabControl;
class TextBox;
} // namespace platform::ui

namespace otherprov
{

using platform::automation::Variant;

/// A grid column and the entry field it is written from and loaded into.
struct Zuordnung
{
    int spalte = 0;
    QString feld;
};

/// A grid with its entry fields and its "&Übernehmen", "&Ändern" and "L&öschen" buttons.
struct Eingabegitter
{
    platform::ui::Grid* grid = nullptr;
    QList<Zuordnung> spalten;
    /// The field that must be filled for a take-over.
    QString schlüsselFeld;
    /// The row under edit; 0: the next take-over makes a new row.
    int zeile = 0;
};

/// The columns of the position grid the context-menu entries work on (-1: the form has none):
/// "% Zuzahlung berechnen" writes the percentage of the unit amount into the co-payment
/// column; "Leistungen Aufsplitten" reads the number of days from the count column, writes
/// `menge` into the quantity column and asks the dates for the date column.
struct Spaltenrollen
{
    int einzelbetrag = -1;
    int zuzahlung = -1;
    int anzahl = -1;
    int menge = -1;
    int datum = -1;
    QString mengeText = QStringLiteral("001");
};

/// The shared part of the record forms of the section-302 billing message: window, info line,
/// tab control, the grids with their entry areas, the key lists, the context menu "Auswahl",
/// the learning of positions in the key table of their billing code and the control map of a
/// reported error. Each provider group's form derives and lays out its own fields and segments.
class SatzFormular : public platform::ui::Form, public section302::Datenformular302
{
    Q_OBJECT

public:
    /// `buchstabe` the provider-group letter, `beschriftung` the caption's fixed beginning.
    SatzFormular(const QString& buchstabe, const QString& beschriftung, QWidget* parent = nullptr);
    ~SatzFormular() override;

    QWidget* fenster() override { return this; }
    void setVisible(bool visible) override;
    void Initialisieren(QString& cNachrichtenKennung) override;
    void InfoEintragen(const Variant& vFelder) override;
    /// What `FormfelderAuslesen` gives now, made when called, however the form changes
    /// meanwhile. The default reads the form out at once; a form of hundreds of rows takes their
    /// texts now and builds the segments when asked.
    virtual std::function<Variant()> FormfelderVormerken();

    /// The controls of a segment's data elements and the page of the form that shows them.
    struct Steuerelemente
    {
        bool gefunden = false;
        int seite = 0;
        QList<QObject*> elemente;
    };
    Steuerelemente SteuerElementeSegment(const QString& tag, int version) const;
    void SeiteZeigen(int seite);

    // The context menu of the position grid.
    void AuswahlUmschalten();
    /// Whether the form's grid has the columns the entry needs.
    bool ZuzahlungBerechnenMöglich() const;
    bool AufsplittenMöglich() const;
    void ZuzahlungBerechnen();
    void WertEinfügen();
    void LeistungenAufsplitten();

    // The position grid.
    virtual void PositionÜbernehmen() = 0;
    virtual void PositionÄndern() = 0;
    void PositionLöschen();
    virtual void GesamtsummeBerechnen() = 0;

    /// The variant the form was last set up for; the format version.
    QString Variante() const { return m_variante; }
    int Formatversion = 0;
    bool Initialisiert = false;
    /// The position row under edit (0: none).
    int PositionZeile = 0;

    platform::ui::Grid* Positionen() const { return m_positionen; }
    /// The control as findChild finds it. Once the form is set up for use (Initialisieren), from
    /// the form's remembered names: the load asks for hundreds of fields by name, each a walk over
    /// the whole form otherwise. While it is built, by findChild itself: the memory notes every
    /// name at the form's first search, and a half-built form noted so would leave each control
    /// added later to a walk of its own.
    template <class T> T* steuer(const QString& name) const
    {
        return m_eingerichtet ? platform::ui::findNamedControl<T>(this, name) : findChild<T*>(name);
    }
    platform::ui::TextBox* feld(const QString& name) const;
    platform::ui::ComboBox* liste(const QString& name) const;
    QString text(const QString& name) const;
    void setzen(const QString& name, const QString& text) const;

protected:
    /// A closed window is hidden, never unloaded: entries made since the last save stay, and a
    /// reload would set the form up without a variant.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // Building the window.
    QWidget* seite(const QString& titel);
    platform::ui::Frame* rahmen(QWidget* seite,
        const QString& name,
        const QString& titel,
        int zeile,
        int spalte,
        int zeilen = 1,
        int spalten = 1);
    QGridLayout* raster(QWidget* w) const;
    platform::ui::TextBox* eingabe(
        platform::ui::Frame* r, const QString& name, const QString& beschriftung, int länge, int zeile, int spalte);
    platform::ui::TextBox* versteckt(QWidget* r, const QString& name, int länge = 0);
    platform::ui::ComboBox* auswahl(
        platform::ui::Frame* r, const QString& name, const QString& beschriftung, int zeile, int spalte);
    platform::ui::Grid* gitter(platform::ui::Frame* r, const QString& name, int zeile, int spalte, int spalten = 4);
    platform::ui::CommandButton* knopf(QWidget* r, const QString& name, const QString& text, int zeile, int spalte);
    /// A date or time display box for a hidden stored field ("yyyymmdd" or "hhmm").
    platform::ui::TextBox* datumsfeld(platform::ui::Frame* r,
        const QString& anzeige,
        const QString& gespeichert,
        const QString& format,
        const QString& beschriftung,
        int zeile,
        int spalte);
    /// The date picker `dtpDatumsBox_<index>` right of a display box: a date chosen writes the
    /// box ("dd.mm.yyyy"), the stored field sets the date it opens on.
    void kalenderAnlegen(platform::ui::Frame* r,
        platform::ui::TextBox* box,
        platform::ui::TextBox* ziel,
        int index,
        int zeile,
        int spalte);
    /// The billing-code combo widens to 5000 twips while its list is open and gets its width
    /// back when it loses the focus.
    void codeListeVerbreitern(const QString& name);
    /// An amount field: one decimal comma, two decimals when left (a blank field stays blank).
    void betragsfeld(const QString& name);
    /// The buttons of a grid's entry area.
    void eingabeVerbinden(Eingabegitter& g, const QString& übernehmen, const QString& ändern, const QString& löschen);
    /// A sub-grid's three buttons ("cmd" + code + "Übernehmen", "Ändern", "Löschen") in the row
    /// of the frame, connected to its entry area.
    void untergitterKnöpfe(platform::ui::Frame* r, Eingabegitter& g, const QString& kürzel, int zeile);
    /// The frame of the breakdown per flat rate (ELP) with its grid, position number and count.
    void pauschalenAufbauen(QWidget* seite, Eingabegitter& g, const QString& titel, int zeile, int spalte, int spalten);
    /// The frame "Kostenzusage (SKZ)" with its grid, approval mark, date and kind.
    void kostenzusagenAufbauen(QWidget* seite, Eingabegitter& g, int zeile, int spalte);
    /// The frame "Betragssummen (BES)" with the gross total, the sum of the positions and the
    /// button that takes the sum over.
    void betragssummeAufbauen(QWidget* seite, int zeile, int spalte);
    /// Shows or hides the named controls.
    void sichtbar(const QStringList& namen, bool an);
    /// The frame "Diagnose (DIA)" with its grid, key and text.
    void diagnosenAufbauen(QWidget* seite, Eingabegitter& g, int zeile, int spalte, int spalten = 1);
    /// A "DIA" segment (key and text) for every row of the diagnosis grid that has a key.
    void diagnosenAnhängen(Variant& liste, const Eingabegitter& g) const;
    /// The child grid shows the segments of a list (columns 1 … from elements 2 …).
    void listeZeigen(Eingabegitter& kind, const QStringList& titel, const QList<Variant>& liste);
    /// The child list of the parent grid's current row (row 1 when none) from the child grid.
    void listeNachführen(QList<QList<Variant>>& listen,
        platform::ui::Grid* eltern,
        Eingabegitter& kind,
        const QString& tag,
        const QString& schlüssel);
    /// The child list of the parent row `eltern` (none for 0) rebuilt from every row of the
    /// child grid with any cell filled.
    void listeNachführen(
        QList<QList<Variant>>& listen, int eltern, Eingabegitter& kind, const QString& tag, const QString& schlüssel);
    /// The lists extended with empty ones to `anzahl` entries.
    static void listenVerlängern(QList<QList<Variant>>& listen, int anzahl);
    /// The position grid, its buttons, the info line and the context menu.
    void positionenEinrichten(platform::ui::Frame* r, int zeile, int spalte);

    // Hooks of the forms.
    /// The key lists (key table, combo name).
    virtual QList<std::pair<QString, QString>> Schlüssellisten() const = 0;
    /// Version-dependent visibility; the grids' titles.
    virtual void VarianteEinrichten(const QString& variante) = 0;
    virtual void GitterEinrichten() = 0;
    virtual QStringList LeereFelder() const = 0;
    virtual Spaltenrollen Rollen() const = 0;
    /// The control names of each segment tag: page, then elements 1 … n; the first may be a grid.
    virtual QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int version) const = 0;
    /// A sub-grid take-over's own steps before (false: nothing is taken) and after the write.
    virtual bool VorUntergitter(Eingabegitter&) { return true; }
    virtual void NachUntergitter(Eingabegitter&) { }
    /// A sub-grid deletion's own test before the row goes (false: nothing is deleted).
    virtual bool VorUntergitterLöschen(Eingabegitter&) { return true; }
    virtual void NachUntergitterLöschen(Eingabegitter&, int) { }
    /// The first characters of the kinds of approval the form offers.
    virtual QString Genehmigungsarten() const { return m_buchstabe; }
    /// After an operation of the context menu changed the position grid.
    virtual void NachAuswahlmenü() { }
    /// After a position row was deleted: the totals.
    virtual void NachPositionLöschen(int) { GesamtsummeBerechnen(); }

    // Entry mechanics.
    /// The row the next take-over writes: the row under edit, row 1 while nothing was taken
    /// into it, else a new last row.
    int zielZeile(platform::ui::Grid* grid, int unterEdit);
    /// Whether a data row of the grid holds a taken entry (row 1 is tracked explicitly: a cell
    /// the form tests may legitimately be empty).
    bool belegt(platform::ui::Grid* grid) const;
    void belegtSetzen(platform::ui::Grid* grid, bool belegt);
    /// Removes a data row, the rows below moving up; a single data row is emptied instead.
    void zeileEntfernen(platform::ui::Grid* grid, int zeile);
    /// Lays a grid out with its titles and one blank row.
    void gitterAnlegen(platform::ui::Grid* grid, const QStringList& titel);
    /// A segment row: the next row of the grid while filling.
    int nächsteZeile(platform::ui::Grid* grid);
    /// The grid grows at once by the rows the next `anzahl` segment rows need.
    void zeilenVorhalten(platform::ui::Grid* grid, int anzahl);
    void zelle(platform::ui::Grid* grid, int zeile, int spalte, const QString& text);
    QString zelle(platform::ui::Grid* grid, int zeile, int spalte) const;
    platform::ui::SpaltenSchätzung& schätzung(platform::ui::Grid* grid);
    void untergitterÜbernehmen(Eingabegitter& g);
    void untergitterÄndern(Eingabegitter& g);
    void untergitterLöschen(Eingabegitter& g);
    /// The key of the selected entry ("" for entry 0), or its first character.
    QString schlüssel(const QString& combo) const;
    QString ersterBuchstabe(const QString& combo) const;
    void auswählen(const QString& combo, const QString& schlüssel);
    /// `txtSondertarif` padded to three digits; the tariff code of the tariff area and it.
    QString tarifkennzeichen(const QString& tarifListe, const QString& sonderFeld);
    void tarifLaden(const QString& tarifListe, const QString& sonderFeld, const QString& kennzeichen);
    /// The provider's billing code and tariff code preselected.
    void anbieterVorgaben(const QString& sLE, const QString& tarifListe, const QString& sonderFeld);
    /// Records the position in the key table of its billing code; errors are ignored.
    void lernen(const QString& code,
        const QString& position,
        const QString& daten2,
        const QString& daten3,
        const QString& bezeichnung);
    /// The text and the unit amount of a known position, for empty fields only.
    void nachschlagen(const QString& code, const QString& position, const QString& textFeld, const QString& betragFeld);
    /// The amount of a cell; 0 for a cell that is no number.
    static double zahl(const QString& text, bool* ok = nullptr);
    /// Every segment of the message with its depth: 1 inside a top-level group, 2 inside a
    /// group of that, and so on; top-level segments are passed over.
    static void durchlaufen(
        const Variant& segmente, const std::function<void(const Variant&, int)>& besuch, int tiefe = 0);
    /// The texts of the fields.
    QList<std::pair<int, QString>> werte(const QList<std::pair<int, QString>>& positionenUndFelder) const;
    static QString betrag(double wert);
    void rahmenSperren(const QStringList& namen, bool gesperrt);

    QString m_buchstabe;
    QString m_beschriftung;
    QString m_variante;
    platform::ui::TabControl* m_register = nullptr;
    platform::ui::Grid* m_positionen = nullptr;
    platform::ui::Frame* m_auswahl = nullptr;
    QHash<platform::ui::Grid*, bool> m_belegt;
    QHash<platform::ui::Grid*, int> m_füllZeile;
    /// The segment rows made beforehand (`zeilenVorhalten`).
    QHash<platform::ui::Grid*, int> m_vorgehalten;
    QHash<platform::ui::Grid*, QHash<QString, int>> m_textBreiten;
    /// Per grid: whether a text might widen its column, decided before it is measured.
    QHash<platform::ui::Grid*, std::shared_ptr<platform::ui::SpaltenSchätzung>> m_schätzungen;
    /// The grid whose cells were written last, and its estimate in `m_schätzungen`.
    platform::ui::Grid* m_letzteSchätzungFür = nullptr;
    platform::ui::SpaltenSchätzung* m_letzteSchätzung = nullptr;
    bool m_rechteTaste = false;
    /// The pickers by their display boxes.
    QHash<QObject*, QWidget*> m_kalenderBoxen;
    /// The display box of each stored date or time field, and whether it holds a time.
    QHash<QString, std::pair<QString, bool>> m_anzeigeFelder;
    /// The width of the billing-code combo while its list is open (twips, 0: none) and its
    /// minimum width before.
    int m_codeBreite = 0;
    int m_codeMindestbreite = 0;
    /// Whether the window has been given its size since the last set-up.
    bool m_bemessen = false;
    /// Set by the first Initialisieren: the form is built (see steuer).
    bool m_eingerichtet = false;
};

/// The name of element `i` of a control array ("txtEHI", 2 gives "txtEHI_2").
inline QString Feldname(const char* basis, int i)
{
    return QString::fromUtf8(basis) + QLatin1Char('_') + QString::number(i);
}

/// The key directories of record forms C and R with their combos, as each fills them at its set-up.
QList<std::pair<QString, QString>> SchlüssellistenC();
QList<std::pair<QString, QString>> SchlüssellistenR();
/// The key directories the record form of the record type `sart` reads at its set-up, in its
/// order, where they are fixed by the type (forms C and R); empty for the others.
QStringList SchlüsselTabellenDerSatzart(const QString& sart);

/// Registers the record forms A to D with the main form's dispatch table.
void SatzformulareRegistrieren();
SatzFormular* FormularA();
SatzFormular* FormularB();
SatzFormular* FormularC();
SatzFormular* FormularD();

} // namespace otherprov
