// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_vorgabe.h"

#include "ui_frm_vorgabe.h"

#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>

namespace framework::dialog
{

namespace
{

// Set by the constructor and emptied in Form_Unload, or by the destructor if the form goes away
// without being unloaded. VorgabeForm therefore returns null once the dialog is unloaded, even
// while the object itself still exists.
QPointer<frmVorgabe> offen;

// The order matters to VorgabeAbgleichen, which wraps the names one after the other: "<=" has to
// come before "<" and "=", or it would be split into two operators. Once wrapped, "<=" counts as
// quoted and the shorter signs no longer match inside it. The list also serves to recognise column
// 2 tokens.
const QStringList& funktionen()
{
    static const QStringList liste {QStringLiteral("<="),
        QStringLiteral("<>"),
        QStringLiteral(">="),
        QStringLiteral("="),
        QStringLiteral("<"),
        QStringLiteral(">"),
        QStringLiteral("Zwischen"),
        QStringLiteral("Wie"),
        QStringLiteral("In")};
    return liste;
}

// "ExOder" stands before "Oder" for the same reason: the shorter word must not be found inside the
// longer one.
const QStringList& verknüpfungen()
{
    static const QStringList liste {QStringLiteral("Und"),
        QStringLiteral("ExOder"),
        QStringLiteral("Oder"),
        QStringLiteral("Nicht"),
        QStringLiteral("Imp"),
        QStringLiteral("Äqv")};
    return liste;
}

// Keeps the order of Kriterien, because Form_Load fills lstKriterien from it and the handlers use
// that list's ListIndex directly as an index into Kriterien. Sorting or filtering here would pair
// a display name with another criterion's type and values.
QStringList anzeigeNamen()
{
    QStringList namen;
    for (const Kriterium& k : kalVORITesVorgabe::Kriterien.eintraege())
        namen << k.anzeigeName;
    return namen;
}

// Empty entries are skipped, so a criterion without a display name matches nothing.
bool enthältOhneFall(const QStringList& liste, const QString& wort)
{
    return std::any_of(liste.begin(), liste.end(), [&wort](const QString& e) {
        return !e.isEmpty() && e.compare(wort, Qt::CaseInsensitive) == 0;
    });
}

/// Replaces every occurrence of `suche` outside double-quoted parts (without regard to case).
QString außerhalbErsetzen(const QString& text, const QString& suche, const QString& ersatz)
{
    // An empty search text would match at every position without advancing i, and the loop would
    // not end.
    if (suche.isEmpty())
        return text;
    QString ergebnis;
    bool zitat = false;
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) == QLatin1Char('"')) {
            zitat = !zitat;
            ergebnis += text.at(i++);
        } else if (!zitat && QStringView(text).mid(i, suche.size()).compare(suche, Qt::CaseInsensitive) == 0) {
            // The replacement goes straight to the result and is not searched again, so it may
            // contain the search text itself, as in ")" to " ) ".
            ergebnis += ersatz;
            i += suche.size();
        } else {
            ergebnis += text.at(i++);
        }
    }
    return ergebnis;
}

QString klammerText(int spalte, int anzahl)
{
    return QString(anzahl, spalte == 0 ? QLatin1Char('(') : QLatin1Char(')'));
}

} // namespace

frmVorgabe* VorgabeForm()
{
    return offen;
}

// The dialog keeps one condition in two forms, the text box and the grid of up to Zeilen rows, and
// m_ort ("TEXT" or "GRID") says which of them was edited last and is the source. Text goes into
// the grid through VorgabeAbgleichen and TextInGitter, the grid goes into the text through
// GitterInText. The focus handlers wired here keep m_ort current.
frmVorgabe::frmVorgabe(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmVorgabe>())
{
    ui->setupUi(this);
    offen = this;
    // Closing the window must not delete the object; its lifetime stays with whoever created it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    connect(ui->txtVorgabe, &platform::ui::TextBox::GotFocus, this, [this] { m_ort = QStringLiteral("TEXT"); });
    connect(ui->txtVorgabe, &platform::ui::TextBox::LostFocus, this, [this] {
        // Leaving the text for the cancel or help button keeps the text as typed.
        QWidget* neu = QApplication::focusWidget();
        if (neu == ui->cmdAbbrechen || neu == ui->cmdHilfe)
            return;
        ui->txtVorgabe->setEnabled(false);
        // Abgleichen picks its direction by m_ort; with "GRID" it would overwrite the typed text
        // with the old grid contents.
        m_ort = QStringLiteral("TEXT");
        Abgleichen();
        ui->txtVorgabe->setEnabled(true);
    });
    connect(ui->grdVorgabe, &platform::ui::Grid::GotFocus, this, [this] { m_ort = QStringLiteral("GRID"); });
    // Typed characters change just the cell, so leaving the grid is the moment they reach the
    // text.
    connect(ui->grdVorgabe, &platform::ui::Grid::LostFocus, this, [this] { GitterInText(); });
    connect(ui->grdVorgabe, &platform::ui::Grid::Click, this, [this] { GitterKlick(); });
    connect(ui->grdVorgabe, &platform::ui::Grid::KeyPress, this, [this](int& taste) { GitterTaste(taste); });
    connect(ui->grdVorgabe, &platform::ui::Grid::KeyUp, this, [this](int& taste, int) {
        if (taste == Qt::Key_Delete || taste == 0x2E) {
            // Works on the cell remembered by the last click. In a bracket column the empty text
            // sets the count to 0.
            ZelleSchreiben(m_zelleZeile, m_zelleSpalte, QString());
            GitterInText();
        }
    });

    connect(ui->lstKriterien, &platform::ui::ListBox::Click, this, [this] { WerteHinweise(); });
    connect(ui->lstKriterien, &platform::ui::ListBox::DblClick, this, [this] {
        // EintragEinfügen reads the target column from m_zielSpalte, so each list sets it before
        // the call: 1 criterion, 2 operator, 3 value, 5 link.
        m_zielSpalte = 1;
        EintragEinfügen(ui->lstKriterien->Text());
    });
    connect(ui->lstFunktionen, &platform::ui::ListBox::DblClick, this, [this] {
        m_zielSpalte = 2;
        EintragEinfügen(ui->lstFunktionen->Text());
    });
    connect(ui->lstVerknüpfung, &platform::ui::ListBox::DblClick, this, [this] {
        m_zielSpalte = 5;
        EintragEinfügen(ui->lstVerknüpfung->Text());
    });
    connect(ui->lstKriterienWerte, &platform::ui::ListBox::DblClick, this, [this] {
        m_zielSpalte = 3;
        // Only list and Boolean criteria offer values; the other entries are hints.
        const int k = ui->lstKriterien->ListIndex();
        const auto& kriterien = kalVORITesVorgabe::Kriterien.eintraege();
        // Stays empty for types whose list entry is a hint, so that a text such as "Zeichenfolge"
        // is not inserted as a value.
        QString wert;
        if (k >= 0 && size_t(k) < kriterien.size()) {
            // Types are compared by their first five letters, here and in WerteHinweise: "Boolean"
            // becomes "Boole".
            const QString typ = kriterien[size_t(k)].typName.left(5);
            if (typ.compare(QLatin1String("Liste"), Qt::CaseInsensitive) == 0 || typ == QLatin1String("Boole"))
                wert = QLatin1Char('"') + ui->lstKriterienWerte->Text() + QLatin1Char('"');
        }
        EintragEinfügen(wert);
    });

    connect(ui->cmdAbgleichen, &platform::ui::CommandButton::Click, this, [this] { Abgleichen(); });
    connect(ui->cmdÜbernehmen, &platform::ui::CommandButton::Click, this, [this] {
        // What is handed over is the content of the text box, not the grid. Without a main form,
        // its window or a usable txtVorgabe field nothing is written, and the dialog is unloaded
        // all the same.
        if (HauptForm* haupt = kalVORITesVorgabe::Hauptform(); haupt && haupt->fenster())
            if (auto ziel = TextFeld(haupt->fenster()->findChild<QWidget*>(QStringLiteral("txtVorgabe"))))
                ziel.setText(ui->txtVorgabe->Text());
        platform::ui::Unload(this);
    });
    connect(ui->cmdAbbrechen, &platform::ui::CommandButton::Click, this, [this] { platform::ui::Unload(this); });
    connect(ui->cmdHilfe, &platform::ui::CommandButton::Click, this, [] {
        Meldung(QStringLiteral("Das Hilfesystem des Tessaro Servers ist nicht verfügbar."));
    });
}

frmVorgabe::~frmVorgabe()
{
    // The comparison keeps an older instance from clearing the entry of a newer one.
    if (offen == this)
        offen = nullptr;
}

void frmVorgabe::Form_Load()
{
    // While this is set, GitterKlick and GitterTaste return at once, so events raised during
    // filling do not change cells or rewrite the text.
    m_aktualisieren = true;
    ui->lstKriterien->Clear();
    for (const QString& name : anzeigeNamen())
        ui->lstKriterien->AddItem(name);
    GitterVorbereiten();
    ui->lstFunktionen->Clear();
    for (const QString& f : funktionen())
        ui->lstFunktionen->AddItem(f);
    ui->lstVerknüpfung->Clear();
    for (const QString& v : verknüpfungen())
        ui->lstVerknüpfung->AddItem(v);
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect bereich = bildschirm->availableGeometry();
        // Centres the window on the usable screen area. With an area of 1920 x 1040 at the origin
        // and a window of 600 x 400 the centres are (959, 519) and (299, 199), which gives the
        // position (660, 320).
        move(bereich.center() - rect().center());
    }
    m_aktualisieren = false;
}

// Accepting and cancelling both unload the form, so the main form's window is enabled again in
// either case.
void frmVorgabe::Form_Unload(int&)
{
    offen = nullptr;
    if (HauptForm* haupt = kalVORITesVorgabe::Hauptform(); haupt && haupt->fenster())
        haupt->fenster()->setEnabled(true);
}

// Resets headings, widths, bracket counts and the current cell, but leaves the text of columns 1,
// 2, 3 and 5 alone; TextInGitter clears those itself.
void frmVorgabe::GitterVorbereiten()
{
    platform::ui::Grid* g = ui->grdVorgabe;
    const int breiten[6] = {180, 2500, 1000, 2430, 180, 1000};
    const char* titel[6] = {"((.", "Suchkriterien", "Suchoperanden", "Suchwerte", ".))", "Verknüpfung"};
    for (int s = 0; s < 6; ++s) {
        g->setColWidth(s, breiten[s]);
        g->setTextMatrix(0, s, QString::fromUtf8(titel[s]));
    }
    for (int z = 1; z <= Zeilen; ++z) {
        KlammerZeigen(z, 0, 0);
        KlammerZeigen(z, 4, 0);
    }
    g->setRow(1);
    g->setCol(1);
    m_zelleZeile = 1;
    m_zelleSpalte = 1;
}

// The count, 0 to 3, comes from m_klammern and not from the cell text. Rows or columns without
// brackets give 0, so callers need not check first.
int frmVorgabe::Klammern(int zeile, int spalte) const
{
    if (zeile < 1 || zeile > Zeilen || (spalte != 0 && spalte != 4))
        return 0;
    return m_klammern[zeile][spalte == 0 ? 0 : 1];
}

// Keeps the count and the shown brackets in step, so bracket cells should be changed through here.
// The row is not checked and must lie in 1 to Zeilen.
void frmVorgabe::KlammerZeigen(int zeile, int spalte, int anzahl)
{
    // A count of 4 or more shows (and counts) as none.
    if (anzahl >= 4 || anzahl < 0)
        anzahl = 0;
    m_klammern[zeile][spalte == 0 ? 0 : 1] = anzahl;
    ui->grdVorgabe->setTextMatrix(zeile, spalte, klammerText(spalte, anzahl));
}

// For the bracket columns the text is a number, not brackets: "2" in column 0 shows "((", and
// empty or non-numeric text shows none. The heading row and rows beyond the grid are ignored.
void frmVorgabe::ZelleSchreiben(int zeile, int spalte, const QString& text)
{
    if (zeile < 1 || zeile > Zeilen)
        return;
    if (spalte == 0 || spalte == 4)
        KlammerZeigen(zeile, spalte, text.isEmpty() ? 0 : text.toInt());
    else
        ui->grdVorgabe->setTextMatrix(zeile, spalte, text);
}

// Rebuilds the value list for the selected criterion: real values for Boolean and list types,
// otherwise a single hint on what to type. Without a valid selection the list stays empty.
void frmVorgabe::WerteHinweise()
{
    ui->lstKriterienWerte->Clear();
    const int k = ui->lstKriterien->ListIndex();
    const auto& kriterien = kalVORITesVorgabe::Kriterien.eintraege();
    if (k < 0 || size_t(k) >= kriterien.size())
        return;
    const Kriterium& kriterium = kriterien[size_t(k)];
    const QString typ = kriterium.typName.left(5);
    if (typ == QLatin1String("Boole")) {
        ui->lstKriterienWerte->AddItem(QStringLiteral("Wahr"));
        ui->lstKriterienWerte->AddItem(QStringLiteral("Falsch"));
    } else if (typ == QLatin1String("Long") || typ == QLatin1String("Integ") || typ == QLatin1String("Byte")) {
        ui->lstKriterienWerte->AddItem(QStringLiteral("nummerischer Wert"));
    } else if (typ == QLatin1String("Strin")) {
        ui->lstKriterienWerte->AddItem(QStringLiteral("Zeichenfolge"));
    } else if (typ == QLatin1String("Liste")) {
        for (const auto& paar : kriterium.werteListe)
            ui->lstKriterienWerte->AddItem(paar.second);
    } else if (typ == QLatin1String("Date") || typ == QLatin1String("DateT")) {
        ui->lstKriterienWerte->AddItem(QStringLiteral("Datums- und/oder Zeitvorgabe"));
    } else {
        ui->lstKriterienWerte->AddItem(QStringLiteral("Weiß der Teufel"));
    }
}

// Puts a double-clicked list entry where the user last worked, then brings the other form into
// line: the text after a grid change, the grid after a text change.
void frmVorgabe::EintragEinfügen(const QString& eintrag)
{
    if (m_ort == QLatin1String("GRID")) {
        platform::ui::Grid* g = ui->grdVorgabe;
        m_aktualisieren = true;
        const int spalte = g->Col();
        if (spalte != 0 && m_zielSpalte != 0) {
            // With the cursor already in the target column, every selected row receives the entry;
            // the selection may have been drawn upwards, hence min and max, and the heading row is
            // left out.
            if (spalte == m_zielSpalte) {
                const int von = std::min(g->Row(), g->RowSel());
                const int bis = std::max(g->Row(), g->RowSel());
                for (int z = std::max(von, 1); z <= std::min(bis, Zeilen); ++z)
                    ZelleSchreiben(z, spalte, eintrag);
            } else {
                g->setCol(m_zielSpalte);
                // From another column the entry goes into the first empty target cell at or below
                // the current row. With the cursor on row 3 and rows 3 and 4 taken, row 5 gets it;
                // if none is free, nothing is written.
                for (int z = std::max(g->Row(), 1); z <= Zeilen; ++z)
                    if (g->TextMatrix(z, m_zielSpalte).isEmpty()) {
                        ZelleSchreiben(z, m_zielSpalte, eintrag);
                        break;
                    }
            }
        }
        m_aktualisieren = false;
        m_zielSpalte = 0;
        GitterInText();
        return;
    }
    platform::ui::TextBox* t = ui->txtVorgabe;
    const QString text = t->Text();
    const int anfang = t->SelStart();
    const int länge = t->SelLength();
    QString neu;
    // Replaces the selection and sets single blanks around the entry, except after "(" and before
    // ")". In "A = 1" with "=" selected, "<>" gives "A <> 1" with the cursor at 5, just before the
    // "1". In other cases the entry is appended to the text.
    if (länge > 0 && anfang > 0) {
        const QString vorher = text.left(anfang).trimmed();
        const QString nachher = text.mid(anfang + länge).trimmed();
        neu = vorher;
        if (!vorher.isEmpty() && !vorher.endsWith(QLatin1Char('(')) && !eintrag.startsWith(QLatin1Char(')')))
            neu += QLatin1Char(' ');
        neu += eintrag.trimmed();
        if (!neu.endsWith(QLatin1Char('(')) && !nachher.startsWith(QLatin1Char(')')))
            neu += QLatin1Char(' ');
        const int cursor = int(neu.size());
        neu += nachher;
        t->setText(neu);
        t->setSelStart(cursor);
    } else {
        neu = text.trimmed() + QLatin1Char(' ') + eintrag;
        t->setText(neu);
    }
    TextInGitter(neu);
}

// Brings typed text into the blank-separated form that TextInGitter needs, changing the argument
// in place and returning it too. Known names also take the spelling of their list, so "und"
// becomes "Und".
QString frmVorgabe::VorgabeAbgleichen(QString& text)
{
    setEnabled(false);
    // The quote in the marker makes a wrapped name count as quoted, so later names are not found
    // inside it; the second character tells these quotes from the user's own when they are
    // removed. "a<=5" passes through the wrapped form and ends as "a <= 5".
    const QString marke = QStringLiteral("\"") + QChar(0xFF);
    QStringList namen = anzeigeNamen();
    namen += funktionen();
    namen += verknüpfungen();
    for (const QString& name : namen)
        if (!name.isEmpty() && text.contains(name, Qt::CaseInsensitive))
            text = außerhalbErsetzen(text, name, QLatin1Char(' ') + marke + name + marke + QLatin1Char(' '));
    text = außerhalbErsetzen(text, QStringLiteral(")"), QStringLiteral(" ) "));
    // Padding turned "))" into " )  ) "; this joins the pair again so that it is read as one token
    // with count 2.
    text = außerhalbErsetzen(text, QStringLiteral(")  )"), QStringLiteral("))"));
    text = außerhalbErsetzen(text, QStringLiteral("["), QStringLiteral(" [ "));
    text = außerhalbErsetzen(text, QStringLiteral("]"), QStringLiteral(" ] "));
    // Must follow all the replacements above, since removing the markers ends the protection of
    // the wrapped names.
    text.replace(marke, QStringLiteral(" "));
    text.replace(QStringLiteral("   "), QStringLiteral(" "));
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    text = text.trimmed();
    setEnabled(true);
    return text;
}

// Finds the row from the column order: a column that is not to the right of the last one starts a
// new row. In `( Alter = "5" ) Und ( ...` the columns run 0, 1, 2, 3, 4, 5 in row 1, and the
// second "(" in column 0 opens row 2.
void frmVorgabe::ZelleSetzen(int spalte, const QString& roh)
{
    if (roh.isEmpty())
        return;
    if (m_letzteSpalte < 0 || spalte <= m_letzteSpalte)
        ++m_letzteZeile;
    m_letzteSpalte = spalte;
    if (m_letzteZeile > Zeilen)
        return; // the grid has no more rows; the text keeps the rest
    // Cells hold values without quotes and square brackets, because GitterInText adds them again:
    // `[ "1" ; "5" ]` is stored as `1 ; 5`.
    QString wert = roh;
    wert.remove(QLatin1Char('"'));
    wert.replace(QStringLiteral("[ "), QString()).replace(QStringLiteral(" ]"), QString());
    wert.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    ZelleSchreiben(m_letzteZeile, spalte, wert);
}

// Splits the text at blanks and sorts each token into its column. Brackets must already stand
// apart from words, which is what VorgabeAbgleichen arranges around known names.
void frmVorgabe::TextInGitter(QString& text)
{
    m_aktualisieren = true;
    GitterVorbereiten();
    for (int z = 1; z <= Zeilen; ++z)
        for (int s = 1; s <= 5; ++s)
            if (s != 4)
                ui->grdVorgabe->setTextMatrix(z, s, QString());
    // With these start values the first token, whatever its column, moves on to row 1.
    m_letzteZeile = 0;
    m_letzteSpalte = -1;
    const QStringList kriterien = anzeigeNamen();
    QString token;
    bool zitat = false;
    bool eckig = false;
    int auf = 0;
    int zu = 0;
    auto abschließen = [&] {
        if (auf > 0 || zu > 0) {
            // A token of brackets: the opening count, else the closing count.
            if (auf > 0)
                ZelleSetzen(0, QString::number(auf));
            if (zu > 0)
                ZelleSetzen(4, QString::number(zu));
        } else if (!token.isEmpty()) {
            int spalte = 3;
            // Quotes are tested first, so `"In"` is a value while a bare In is the operator. A
            // word found in none of the lists is taken as a value as well.
            if (token.contains(QLatin1Char('"')))
                spalte = 3;
            else if (enthältOhneFall(kriterien, token))
                spalte = 1;
            else if (enthältOhneFall(funktionen(), token))
                spalte = 2;
            else if (enthältOhneFall(verknüpfungen(), token))
                spalte = 5;
            ZelleSetzen(spalte, token);
        }
        token.clear();
        auf = zu = 0;
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            zitat = !zitat;
        else if (!zitat && c == QLatin1Char('['))
            eckig = true;
        else if (!zitat && c == QLatin1Char(']'))
            eckig = false;
        // Blanks inside quotes or square brackets belong to the token, so a value with blanks or a
        // whole list stays in one piece. Repeated blanks do no harm, as an empty token writes
        // nothing.
        if (c == QLatin1Char(' ') && !zitat && !eckig) {
            abschließen();
            continue;
        }
        if (!zitat && !eckig && c == QLatin1Char('('))
            ++auf;
        else if (!zitat && !eckig && c == QLatin1Char(')'))
            ++zu;
        else
            token += c;
    }
    // The last token has no blank after it and would be lost without this call.
    abschließen();
    m_aktualisieren = false;
}

// Rebuilds the whole text from the cells, row by row and left to right, and overwrites the text
// box. Empty cells and rows add nothing, so gaps in the grid leave no trace in the text.
void frmVorgabe::GitterInText()
{
    const platform::ui::Grid* g = ui->grdVorgabe;
    QString text;
    for (int z = 1; z <= Zeilen; ++z) {
        const QString operand = g->TextMatrix(z, 2);
        const bool zwischen = operand.compare(QLatin1String("Zwischen"), Qt::CaseInsensitive) == 0;
        const bool liste = zwischen || operand.compare(QLatin1String("In"), Qt::CaseInsensitive) == 0;
        for (int s = 0; s <= 5; ++s) {
            if (s == 0 || s == 4) {
                if (const int n = Klammern(z, s); n > 0)
                    text += QLatin1Char(' ') + klammerText(s, n);
                continue;
            }
            const QString zelle = g->TextMatrix(z, s);
            if (zelle.isEmpty())
                continue;
            if (s == 3 && liste) {
                // The bounds of a range are joined by ";", which the translation reads as the
                // AND of BETWEEN; a comma there would give no valid range.
                QStringList teile;
                // The user may separate values by "," or ";" in the cell. With In, `1;2` becomes
                // `[ "1" , "2" ]`.
                for (const QString& teil : zelle.split(QRegularExpression(QStringLiteral("[,;]"))))
                    teile << QLatin1Char('"') + teil.trimmed() + QLatin1Char('"');
                text += QStringLiteral(" [ ") + teile.join(zwischen ? QStringLiteral(" ; ") : QStringLiteral(" , "))
                    + QStringLiteral(" ]");
            } else if (s == 3) {
                text += QStringLiteral(" \"") + zelle + QLatin1Char('"');
            } else {
                text += QLatin1Char(' ') + zelle;
            }
            text = text.trimmed();
        }
    }
    ui->txtVorgabe->setText(text.trimmed());
}

// Makes text and grid agree, taking the side named by m_ort as the source.
void frmVorgabe::Abgleichen()
{
    if (m_ort == QLatin1String("GRID")) {
        GitterInText();
        return;
    }
    const bool ohneOrt = m_ort.isEmpty();
    m_ort = QStringLiteral("TEXT");
    QString text = ui->txtVorgabe->Text();
    text = VorgabeAbgleichen(text);
    ui->txtVorgabe->setText(text);
    TextInGitter(text);
    // Before either field has had the focus, the text is also rebuilt from the freshly filled
    // grid, which puts values in quotes, and the cursor is placed in the text box.
    if (ohneOrt) {
        GitterInText();
        ui->txtVorgabe->setFocus();
    }
}

// Remembers the clicked cell for GitterTaste and the delete key, which both act on m_zelleZeile
// and m_zelleSpalte.
void frmVorgabe::GitterKlick()
{
    if (m_aktualisieren)
        return;
    platform::ui::Grid* g = ui->grdVorgabe;
    m_zelleZeile = g->Row();
    m_zelleSpalte = g->Col();
    // Each click on a bracket cell adds one bracket, and after three the next click clears it: (3
    // + 1) % 4 = 0.
    if (m_zelleZeile >= 1 && (m_zelleSpalte == 0 || m_zelleSpalte == 4))
        KlammerZeigen(m_zelleZeile, m_zelleSpalte, (Klammern(m_zelleZeile, m_zelleSpalte) + 1) % 4);
    GitterInText();
}

// Edits the remembered cell at its end. Bracket columns are left out because their counts change
// by clicking, and the heading row is not editable.
void frmVorgabe::GitterTaste(int& taste)
{
    if (m_aktualisieren || m_zelleZeile < 1 || m_zelleSpalte == 0 || m_zelleSpalte == 4)
        return;
    QString zelle = ui->grdVorgabe->TextMatrix(m_zelleZeile, m_zelleSpalte);
    // Backspace drops the last character and any blank then left at the end; other control
    // characters fall through to the return.
    if (taste == 8)
        zelle = zelle.left(zelle.size() - 1).trimmed();
    else if (taste >= 32)
        zelle += QChar(taste);
    else
        return;
    ZelleSchreiben(m_zelleZeile, m_zelleSpalte, zelle);
}

} // namespace framework::dialog
