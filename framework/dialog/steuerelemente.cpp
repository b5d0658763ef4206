// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/steuerelemente.h"

#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/werte.h"
#include "platform/automation/variant.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_error.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "platform/ui/spalten_schaetzung.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <algorithm>

namespace framework::dialog
{

using platform::automation::Variant;

TextFeld::TextFeld(QWidget* steuerelement)
    : m_w(steuerelement)
{
    if (m_w && !qobject_cast<platform::ui::TextBox*>(m_w) && !qobject_cast<QLineEdit*>(m_w)
        && !qobject_cast<QPlainTextEdit*>(m_w) && !qobject_cast<QComboBox*>(m_w))
        m_w = nullptr;
}

QString TextFeld::text() const
{
    if (auto* t = qobject_cast<platform::ui::TextBox*>(m_w))
        return t->Text();
    if (auto* l = qobject_cast<QLineEdit*>(m_w))
        return l->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(m_w))
        return p->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(m_w))
        return c->currentText();
    return {};
}

void TextFeld::setText(const QString& text)
{
    if (auto* t = qobject_cast<platform::ui::TextBox*>(m_w))
        t->setText(text);
    else if (auto* l = qobject_cast<QLineEdit*>(m_w))
        l->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(m_w))
        p->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(m_w)) {
        platform::ui::ComboBox::stileAnwenden(c);
        if (c->isEditable())
            c->setEditText(text);
    }
}

void TextFeld::selectAll()
{
    if (auto* t = qobject_cast<platform::ui::TextBox*>(m_w)) {
        t->setSelStart(0);
        t->setSelLength(int(t->Text().size()));
    } else if (auto* l = qobject_cast<QLineEdit*>(m_w)) {
        l->selectAll();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(m_w)) {
        p->selectAll();
    }
}

namespace kalVORITesDialog
{

namespace
{

void sperren(QWidget* w, bool an)
{
    if (auto* t = qobject_cast<platform::ui::TextBox*>(w))
        t->setLocked(an);
    else if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setReadOnly(an);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setReadOnly(an);
    else if (w)
        w->setProperty("Locked", an);
}

} // namespace

void SteuerelementeLeeren(const QList<QWidget*>& steuerelemente)
{
    for (QWidget* w : steuerelemente)
        TextFeld(w).clear();
}

void SteuerelementeSperren(const QList<QWidget*>& steuerelemente, bool an)
{
    for (QWidget* w : steuerelemente)
        sperren(w, an);
}

void SteuerelementeFreigeben(const QList<QWidget*>& steuerelemente, bool freigeben)
{
    for (QWidget* w : steuerelemente)
        if (w)
            w->setEnabled(freigeben);
}

bool SteuerelementeLeer(const QList<QWidget*>& steuerelemente)
{
    for (QWidget* w : steuerelemente)
        if (!TextFeld(w).text().isEmpty())
            return false;
    return true;
}

void FeldFehlerhaftMarkieren(QWidget* feld)
{
    if (!feld)
        return;
    const qint32 farbe = platform::ui::BackColor(feld);
    platform::ui::setBackColor(
        feld, farbe == FarbeGrau || farbe == FarbeGrauFehlerhaft ? FarbeGrauFehlerhaft : FarbeFehlerhaft);
}

void FeldKorrektMarkieren(QWidget* feld)
{
    if (!feld)
        return;
    const qint32 farbe = platform::ui::BackColor(feld);
    platform::ui::setBackColor(feld,
        farbe == FarbeGrau || farbe == FarbeGrauFehlerhaft ? FarbeGrau : platform::ui::SystemColor::WindowBackground);
}

namespace
{

/// A whole German date as the date boxes show it ("dd.MM.yyyy", a year from 1900 on) as its
/// digits "yyyyMMdd"; "" for any other text, which the general date reading takes.
QString tagMonatJahrAlsZiffern(const QString& text)
{
    if (text.size() != 10 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.'))
        return {};
    int teil[3] = {0, 0, 0};
    const std::pair<int, int> stellen[3] = {{0, 2}, {3, 2}, {6, 4}};
    for (int i = 0; i < 3; ++i) {
        for (int k = stellen[i].first; k < stellen[i].first + stellen[i].second; ++k) {
            const QChar z = text.at(k);
            if (z < QLatin1Char('0') || z > QLatin1Char('9'))
                return {};
            teil[i] = teil[i] * 10 + (z.unicode() - '0');
        }
    }
    if (teil[2] < 1900 || !QDate(teil[2], teil[1], teil[0]).isValid())
        return {};
    return text.mid(6, 4) + text.mid(3, 2) + text.left(2);
}

} // namespace

void DatumEingabeÜbernehmen(QWidget* zielFeld, QWidget* eingabeFeld, const QString& formatArg, bool nullDatumErlaubt)
{
    TextFeld ziel(zielFeld);
    TextFeld eingabe(eingabeFeld);
    const QString roh = eingabe.text();
    // An emptied entry empties the stored date and leaves the box unmarked.
    if (roh.isEmpty()) {
        ziel.setText(roh);
        FeldKorrektMarkieren(eingabeFeld);
        return;
    }
    QString text = roh;
    const QString format = formatArg.toUpper();
    // The date a box shows, stored as its digits: read by its digits, as the general date
    // reading would read it.
    if (format == QLatin1String("YYYYMMDD")) {
        if (const QString ziffern = tagMonatJahrAlsZiffern(text); !ziffern.isEmpty()) {
            ziel.setText(ziffern);
            FeldKorrektMarkieren(eingabeFeld);
            return;
        }
    }
    static const QRegularExpression vierZiffern(QStringLiteral("^[0-9]{4}$"));
    if (vierZiffern.match(text).hasMatch()) {
        if (format == QLatin1String("HHMM"))
            text = text.left(2) + QLatin1Char(':') + text.mid(2);
        else if (format == QLatin1String("YYMM") && text.mid(2).toInt() < 13)
            text = QStringLiteral("01.") + text.mid(2) + QLatin1Char('.') + text.left(2);
    }
    static const QRegularExpression monatJahr(QStringLiteral("^[0-9]{2}/[0-9]{2}$"));
    static const QRegularExpression ohneTag(QStringLiteral("^00\\.[0-9]{2}\\.[0-9]{4}$"));
    // The card validity as its Enter shorthand writes it ("12. 2026"), month and year.
    static const QRegularExpression monatLangesJahr(QStringLiteral("^([0-9]{1,2})\\.\\s*([0-9]{4})$"));
    const QRegularExpressionMatch monatJahrLang = monatLangesJahr.match(text.trimmed());
    if (format == QLatin1String("YYMM") && monatJahr.match(text).hasMatch()) {
        ziel.setText(text.mid(3, 2) + text.left(2));
    } else if (format == QLatin1String("YYMM") && monatJahrLang.hasMatch() && monatJahrLang.captured(1).toInt() >= 1
        && monatJahrLang.captured(1).toInt() <= 12) {
        ziel.setText(
            monatJahrLang.captured(2).right(2) + monatJahrLang.captured(1).rightJustified(2, QLatin1Char('0')));
        FeldKorrektMarkieren(eingabeFeld);
    } else if (const auto datum = DatumEingabeLesen(Variant(text))) {
        ziel.setText(datum->toString(DatumsformatNachQt(formatArg)));
        FeldKorrektMarkieren(eingabeFeld);
    } else if (nullDatumErlaubt && text == QLatin1String("19000000")) {
        ziel.setText(text);
        FeldKorrektMarkieren(eingabeFeld);
    } else if (format == QLatin1String("YYYYMMDD") && nullDatumErlaubt && ohneTag.match(text).hasMatch()) {
        ziel.setText(text.mid(6, 4) + text.mid(3, 2) + QStringLiteral("00"));
    } else {
        // The entry goes in whole, as the message will carry it, also when it is no date
        // ("00.05.1950"): the stored box's length would cut it.
        if (auto* t = qobject_cast<platform::ui::TextBox*>(zielFeld);
            t && t->MaxLength() > 0 && roh.size() > t->MaxLength())
            t->setMaxLength(0);
        ziel.setText(roh);
        FeldFehlerhaftMarkieren(eingabeFeld);
    }
    if (ziel.text().isEmpty())
        FeldKorrektMarkieren(eingabeFeld);
}

void UmlautErsetzen(QWidget* feld, int& tastenCode)
{
    QString ersatz;
    switch (tastenCode) {
    case 0xF6:
        ersatz = QStringLiteral("oe");
        break;
    case 0xD6:
        ersatz = QStringLiteral("Oe");
        break;
    case 0xE4:
        ersatz = QStringLiteral("ae");
        break;
    case 0xC4:
        ersatz = QStringLiteral("Ae");
        break;
    case 0xFC:
        ersatz = QStringLiteral("ue");
        break;
    case 0xDC:
        ersatz = QStringLiteral("Ue");
        break;
    case 0xDF:
        ersatz = QStringLiteral("ss");
        break;
    default:
        return;
    }
    tastenCode = 0;
    if (auto* t = qobject_cast<platform::ui::TextBox*>(feld)) {
        const int start = t->SelStart();
        const QString text = t->Text();
        t->setText(text.left(start) + ersatz + text.mid(start));
        t->setSelStart(start + int(ersatz.size()));
    } else if (auto* l = qobject_cast<QLineEdit*>(feld)) {
        const int start = l->cursorPosition();
        const QString text = l->text();
        l->setText(text.left(start) + ersatz + text.mid(start));
        l->setCursorPosition(start + int(ersatz.size()));
    }
}

void GridInitialisieren(platform::ui::Grid* grid, const QStringList& titel, int zeilen, int nummernBreite)
{
    if (!grid)
        return;
    // Titles 1 … n; element 0 of the caller's array is not a column. Every title is written
    // below and the columns beyond them go, so the old titles need no emptying first (each
    // change of a title lays the header out).
    grid->setRows(1);
    grid->setRows(zeilen >= 0 ? zeilen + 1 : 2);
    grid->setCols(int(titel.size()));
    // Titles first, then widths: a title changed between two widths would lay the header out
    // again for each column. Changed titles go to the header as one row: each title on its own
    // had the header laid out and every column measured once more.
    QStringList kopf {QStringLiteral("Nr")};
    for (int i = 1; i < titel.size(); ++i)
        kopf.append(titel[i]);
    for (int i = 0; i < kopf.size(); ++i)
        if (grid->TextMatrix(0, i) != kopf[i]) {
            grid->setTextBlock(0, 0, {kopf});
            break;
        }
    grid->setColWidth(0, nummernBreite >= 0 ? nummernBreite : grid->TextWidth(QStringLiteral("Nr")) + 100);
    for (int i = 1; i < titel.size(); ++i)
        grid->setColWidth(i, grid->TextWidth(titel[i]) + 100);
    // The row numbers as one block: one change of the row header instead of one per row. The
    // texts are made once and shared by every grid that is set up again (GUI thread only).
    static QStringList nummern;
    for (qsizetype r = nummern.size() + 1; r < grid->Rows(); ++r)
        nummern.append(QString::number(r));
    grid->setTextBlock(1, 0, grid->Rows() - 1, 1, [](int i, int) { return nummern.at(i); });
    if (grid->Rows() < 2)
        grid->setRows(2);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
}

void GridZelleSetzen(platform::ui::Grid* grid, int spalte, int zeile, const QString& text)
{
    if (!grid)
        return;
    if (zeile >= 0 && zeile < grid->Rows())
        grid->setRow(zeile);
    if (spalte < 0 || spalte >= grid->Cols())
        return;
    grid->setCol(spalte);
    const QString kurz = text.left(1500);
    const int breite = grid->TextWidth(kurz) + grid->ZellenRand();
    if (breite >= grid->ColWidth(spalte))
        grid->setColWidth(spalte, breite);
    grid->setText(kurz);
}

void GridZeilenSetzen(platform::ui::Grid* grid, int ersteZeile, const QList<QStringList>& zeilen)
{
    if (!grid)
        return;
    // The texts as one block, each column as wide as its widest text: a text is measured only
    // when even its widest possible glyphs might not fit the column (the grid keeps the widths
    // of the texts it measured).
    const int rand = grid->ZellenRand();
    // A quick estimate decides whether a text might widen its column.
    platform::ui::SpaltenSchätzung schätzung(*grid, rand);
    constexpr qsizetype Länge = 1500;
    const int spalten = std::max(grid->Cols(), 0);
    const int zeilenDesGrids = grid->Rows();
    struct Spalte
    {
        int breite = -1; // the column's width, read at its first text
        int sicherBis = -1; // the longest Latin text that surely fits it
        // A text the column had in a row before: the same text again, or one as wide for sure
        // (the same form of digits: amounts, dates, numbers), cannot widen it further (a column
        // keeps the width a text once gave it).
        QString davor;
    };
    std::vector<Spalte> spaltenStand(static_cast<size_t>(spalten));
    int oben = -1;
    int letzteZeile = -1;
    int letzteSpalte = -1;
    bool gekürzt = false;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const int zeile = ersteZeile + int(i);
        if (zeile < 0 || zeile >= zeilenDesGrids)
            continue;
        if (oben < 0)
            oben = zeile;
        const QStringList& texte = zeilen[i];
        const int bis = int(std::min<qsizetype>(texte.size(), spalten));
        for (int spalte = 0; spalte < bis; ++spalte) {
            const QString& voll = texte[spalte];
            QString kurz;
            if (voll.size() > Länge) {
                gekürzt = true;
                kurz = voll.left(Länge);
            }
            const QString& text = kurz.isNull() ? voll : kurz;
            Spalte& s = spaltenStand[size_t(spalte)];
            if (s.breite < 0) {
                s.breite = grid->ColWidth(spalte);
                s.sicherBis = schätzung.sicherBis(s.breite);
            }
            // Cheapest first: a short text of Latin letters, then the text above, then the
            // estimate of its characters.
            if (platform::ui::SpaltenSchätzung::passtSicher(text, s.sicherBis) || schätzung.gleichBreit(s.davor, text))
                continue;
            s.davor = text;
            if (schätzung.geschätztBreiter(text, s.breite)) {
                if (const int b = grid->TextWidth(text) + rand; b > s.breite) {
                    grid->setColWidth(spalte, b);
                    s.breite = grid->ColWidth(spalte);
                    s.sicherBis = schätzung.sicherBis(s.breite);
                }
            }
        }
        if (bis > 0) {
            letzteZeile = zeile;
            letzteSpalte = bis - 1;
        }
    }
    if (oben < 0)
        return;
    if (!gekürzt && oben == ersteZeile) {
        // The rows as they are: the grid cuts them at its edge itself.
        grid->setTextBlock(oben, 0, zeilen);
    } else {
        QList<QStringList> block;
        block.reserve(zeilen.size());
        for (qsizetype i = oben - ersteZeile; i < zeilen.size() && ersteZeile + int(i) < grid->Rows(); ++i) {
            QStringList texte;
            texte.reserve(zeilen[i].size());
            for (const QString& t : zeilen[i])
                texte << (t.size() > Länge ? t.left(Länge) : t);
            block << texte;
        }
        grid->setTextBlock(oben, 0, block);
    }
    if (letzteZeile >= 0) {
        grid->setRow(letzteZeile);
        grid->setCol(letzteSpalte);
    }
}

void GridSpaltenAnpassen(platform::ui::Grid* grid, int zeilen)
{
    if (!grid)
        return;
    const int bis = std::min(grid->Rows(), grid->FixedRows() + std::max(0, zeilen));
    for (int c = grid->FixedCols(); c < grid->Cols(); ++c) {
        if (grid->ColWidth(c) < 100)
            continue;
        // A text equal to the one above it is not measured again: lists repeat their clients,
        // types, dates and insurers from row to row.
        int breite = 0;
        QString darüber;
        for (int r = 0; r < bis; ++r) {
            QString text = grid->TextMatrix(r, c);
            if (r > 0 && text == darüber)
                continue;
            breite = std::max(breite, grid->TextWidth(text));
            darüber = std::move(text);
        }
        if (breite + 100 > grid->ColWidth(c))
            grid->setColWidth(c, breite + 100);
    }
}

void GridLeeren(platform::ui::Grid* grid)
{
    if (!grid)
        return;
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, QString());
}

void GridAnsEndeRollen(platform::ui::Grid* grid)
{
    if (!grid || grid->Row() != grid->Rows() - 1)
        return;
    try {
        for (int oben = grid->TopRow(); oben < grid->Rows(); ++oben) {
            grid->setTopRow(oben);
            if (grid->TopRow() != oben)
                break;
        }
    } catch (const platform::automation::AutomationError& fehler) {
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidRow}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("GridAnsEndeRollen"));
    }
}

void TastenSenden(const QString& tasten)
{
    struct Taste
    {
        Qt::Key taste;
        QString text;
    };
    std::vector<Taste> folge;
    for (qsizetype i = 0; i < tasten.size(); ++i) {
        const QChar c = tasten.at(i);
        if (c == QLatin1Char('{')) {
            const qsizetype ende = tasten.indexOf(QLatin1Char('}'), i + 2);
            if (ende < 0)
                throw Fehler::allgemein(QStringLiteral("Tastenfolge ungültig: >") + tasten + QStringLiteral("<"));
            const QString wort = tasten.mid(i + 1, ende - i - 1).toUpper();
            static const QHash<QString, Qt::Key> namen = {{QStringLiteral("ENTER"), Qt::Key_Return},
                {QStringLiteral("TAB"), Qt::Key_Tab},
                {QStringLiteral("ESC"), Qt::Key_Escape},
                {QStringLiteral("BACKSPACE"), Qt::Key_Backspace},
                {QStringLiteral("DELETE"), Qt::Key_Delete},
                {QStringLiteral("LEFT"), Qt::Key_Left},
                {QStringLiteral("RIGHT"), Qt::Key_Right},
                {QStringLiteral("HOME"), Qt::Key_Home},
                {QStringLiteral("END"), Qt::Key_End},
                // The arrow and page keys: the nine-digit IK rule of several dialogs sends {DOWN},
                // which raised "Unbekannte Taste" on every IK typed.
                {QStringLiteral("UP"), Qt::Key_Up},
                {QStringLiteral("DOWN"), Qt::Key_Down},
                {QStringLiteral("PGUP"), Qt::Key_PageUp},
                {QStringLiteral("PGDN"), Qt::Key_PageDown},
                {QStringLiteral("INSERT"), Qt::Key_Insert},
                {QStringLiteral("INS"), Qt::Key_Insert},
                {QStringLiteral("DEL"), Qt::Key_Delete},
                {QStringLiteral("BS"), Qt::Key_Backspace},
                {QStringLiteral("BKSP"), Qt::Key_Backspace}};
            Qt::Key taste = namen.value(wort, Qt::Key_unknown);
            if (taste == Qt::Key_unknown && wort.startsWith(QLatin1Char('F'))) {
                const int n = wort.mid(1).toInt();
                if (n >= 1 && n <= 12)
                    taste = Qt::Key(Qt::Key_F1 + n - 1);
            }
            if (taste == Qt::Key_unknown && wort.size() == 1)
                folge.push_back({Qt::Key_unknown, wort});
            else if (taste == Qt::Key_unknown)
                throw Fehler::allgemein(QStringLiteral("Unbekannte Taste: {") + wort + QStringLiteral("}"));
            else
                folge.push_back({taste, taste == Qt::Key_Return ? QStringLiteral("\r") : QString()});
            i = ende;
            continue;
        }
        if (c == QLatin1Char('~')) {
            folge.push_back({Qt::Key_Return, QStringLiteral("\r")});
            continue;
        }
        folge.push_back({Qt::Key_unknown, QString(c)});
    }
    for (const Taste& t : folge) {
        QWidget* ziel = QApplication::focusWidget();
        if (!ziel)
            return;
        const int key = t.taste != Qt::Key_unknown ? int(t.taste) : int(t.text.at(0).toUpper().unicode());
        QKeyEvent drücken(QEvent::KeyPress, key, Qt::NoModifier, t.text);
        QApplication::sendEvent(ziel, &drücken);
        QKeyEvent loslassen(QEvent::KeyRelease, key, Qt::NoModifier, t.text);
        QApplication::sendEvent(ziel, &loslassen);
    }
}

} // namespace kalVORITesDialog

} // namespace framework::dialog
