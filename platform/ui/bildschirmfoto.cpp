// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/bildschirmfoto.h"

#include "platform/ui/beschriftung.h"
#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/inhalt_rollen.h"
#include "platform/ui/shape.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMainWindow>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace platform::ui
{

namespace
{
bool vorgemerkt = false;

/// Shown as the user would see it once its tab page is chosen: every widget up to the window
/// is shown, pages of tab controls excepted.
bool sichtbar(const QWidget* w, const QWidget* fenster)
{
    for (; w && w != fenster; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    return w == fenster;
}

/// The text as drawn: without the "&" of a mnemonic ("&&" is one "&").
QString angezeigt(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

int breite(const QWidget* w, const QString& text)
{
    int b = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        b = std::max(b, w->fontMetrics().horizontalAdvance(zeile));
    return b;
}

/// Asked for, a text holding a month name (a date written out, "22. Mai 2026") is measured with
/// the month name widest in the control's font, as another date of the same field would show it.
QString mitLängstemMonat(const QWidget* w, QString text)
{
    if (!qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER_LAENGSTE"))
        return text;
    for (const QLocale& sprache : {QLocale(), QLocale(QLocale::German)}) {
        QString längster;
        for (int monat = 1; monat <= 12; ++monat)
            if (const QString n = sprache.monthName(monat); breite(w, n) > breite(w, längster))
                längster = n;
        for (int monat = 1; monat <= 12; ++monat)
            if (const QString n = sprache.monthName(monat);
                text.contains(QRegularExpression(QStringLiteral("\\b") + n + QStringLiteral("\\b"))))
                return text.replace(n, längster);
    }
    return text;
}

QString name(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

void textPrüfen(QWidget* w, const QWidget* fenster, QStringList& befund)
{
    constexpr int spiel = 1; // a pixel of rounding from twips
    auto melden = [&](const QString& text) {
        befund << QStringLiteral("abgeschnitten: ") + name(w) + QStringLiteral(" \u201e") + text
                + QStringLiteral("\u201c");
    };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (OhneFeld(w))
            return;
        const QString text = l->textFormat() == Qt::RichText ? QString() : mitLängstemMonat(l, angezeigt(l->text()));
        if (text.isEmpty() || !l->pixmap().isNull())
            return;
        const int innen = l->contentsRect().width() - 2 * std::max(0, l->margin());
        if (l->wordWrap() ? l->heightForWidth(l->width()) > l->height() + spiel : breite(l, text) > innen + spiel)
            melden(text);
    } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
        const QString text = angezeigt(k->text());
        // Toolbar buttons show their picture; their text is the tool tip.
        if (text.isEmpty() || qobject_cast<QToolButton*>(k))
            return;
        int nötig = breite(k, text);
        if (qobject_cast<QCheckBox*>(k) || qobject_cast<QRadioButton*>(k))
            nötig += k->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, k)
                + k->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, k);
        else
            nötig += 4;
        if (nötig > k->width() + spiel)
            melden(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const QString text = angezeigt(g->title());
        if (!text.isEmpty() && breite(g, text) + 12 > g->width())
            melden(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QString text = c->currentText();
        // Asked for, a box is measured by the widest of its entries, whichever is chosen.
        if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER_LAENGSTE"))
            for (int i = 0; i < c->count(); ++i)
                if (breite(c, c->itemText(i)) > breite(c, text))
                    text = c->itemText(i);
        // The box draws its entry in the style's edit field, a pixel in from either side; the
        // frame and the arrow take more than the arrow's width alone.
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        option.frame = c->hasFrame();
        const int feld
            = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c).width();
        if (!text.isEmpty() && breite(c, text) > feld - 2 + spiel)
            melden(text);
    } else if (auto* raster = qobject_cast<Grid*>(w)) {
        // The column titles (the last fixed row): the header draws each inside its margins. A
        // column of a few twips is one the program hides.
        if (raster->FixedRows() < 1)
            return;
        const int rand = 2 * raster->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, raster);
        for (int c = raster->FixedCols(); c < raster->Cols(); ++c) {
            const int spalte = raster->horizontalHeader()->sectionSize(c - raster->FixedCols());
            if (const QString text = raster->TextMatrix(raster->FixedRows() - 1, c);
                raster->ColWidth(c) >= 100 && !text.isEmpty() && breite(raster, text) + rand > spalte + spiel)
                melden(text);
        }
    } else if (auto* t = qobject_cast<QTabBar*>(w)) {
        // A tab too narrow for its text, or lying wholly or partly beyond the bar (the bar
        // then shows scroll buttons and the tabs past its end are out of sight).
        for (int i = 0; i < t->count(); ++i)
            if (const QString text = angezeigt(t->tabText(i)); t->isTabVisible(i)
                && (breite(t, text) + 8 > t->tabRect(i).width() || !t->rect().contains(t->tabRect(i))))
                melden(text);
    } else if (const QString klasse = QString::fromLatin1(w->metaObject()->className());
               klasse.endsWith(QLatin1String("TextBox"))
               // A rich text box wraps its lines and scrolls, as a multi-line text box does.
               && !klasse.endsWith(QLatin1String("RichTextBox")) && !w->property("MultiLine").toBool()) {
        QString text = mitLängstemMonat(w, w->property("Text").toString());
        // A masked box (a password, a key) shows a mask character for each of its characters.
        if (const QString maske = w->property("PasswordChar").toString(); !maske.isEmpty())
            text = QString(text.size(), maske.at(0));
        if (!text.isEmpty() && breite(w, text) + 6 > w->width() + spiel)
            melden(text);
    }
    Q_UNUSED(fenster)
}

/// A shown label all of whose fields are hidden: the label names nothing.
void beschriftungPrüfen(QWidget* l, const QWidget* fenster, QStringList& befund)
{
    auto* label = qobject_cast<QLabel*>(l);
    const QList<QWidget*> felder = BeschrifteteFelder(l);
    if (OhneFeld(l))
        return;
    if (!label || felder.isEmpty()
        || std::any_of(felder.begin(), felder.end(), [fenster](const QWidget* f) { return sichtbar(f, fenster); }))
        return;
    befund << QStringLiteral("ohne Feld: ") + name(l) + QStringLiteral(" \u201e") + angezeigt(label->text())
            + QStringLiteral("\u201c");
}

/// Showing a page gives each frame on it that lays out its own controls but that no one sized
/// and no layout places the size its layout asks for (Qt's adjustSize on the first show); the
/// frame is left to be sized again when it is shown.
void wieBeimZeigenBemessen(QWidget* w)
{
    const bool verborgen = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden();
    if (!w->layout() || w->isWindow() || verborgen || w->testAttribute(Qt::WA_Resized) || !w->parentWidget()
        || w->parentWidget()->layout() || qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
        return;
    w->adjustSize();
    w->setAttribute(Qt::WA_Resized, false);
}

/// Reaches the tab control's style option, which Qt keeps for the control and its styles.
struct ReiterZugang : QTabWidget
{
    using QTabWidget::initStyleOption;
};

/// A tab control not shown yet places its tab bar and its pages only when shown: placed here as
/// it will place them then.
void reiterAnordnen(QTabWidget* reiter, QStackedWidget* stapel)
{
    QStyleOptionTabWidgetFrame option;
    (reiter->*(&ReiterZugang::initStyleOption))(&option);
    const auto platz = [&](QStyle::SubElement teil) { return reiter->style()->subElementRect(teil, &option, reiter); };
    reiter->tabBar()->setGeometry(platz(QStyle::SE_TabWidgetTabBar));
    stapel->setGeometry(platz(QStyle::SE_TabWidgetTabContents));
    if (QWidget* ecke = reiter->cornerWidget(Qt::TopLeftCorner))
        ecke->setGeometry(platz(QStyle::SE_TabWidgetLeftCorner));
    if (QWidget* ecke = reiter->cornerWidget(Qt::TopRightCorner))
        ecke->setGeometry(platz(QStyle::SE_TabWidgetRightCorner));
}

/// The pages of the tab controls that were never chosen are laid out as if they were: a page
/// with layouts has its controls' places only once it has been shown. So are all pages of a tab
/// control on such a page, the one it shows first too.
void verdeckteSeitenAnordnen(QWidget* fenster)
{
    for (QStackedWidget* stapel : fenster->findChildren<QStackedWidget*>()) {
        auto* reiter = qobject_cast<QTabWidget*>(stapel->parentWidget());
        if (reiter && !reiter->isVisible())
            reiterAnordnen(reiter, stapel);
        for (int i = 0; i < stapel->count(); ++i) {
            QWidget* seite = stapel->widget(i);
            if (seite == stapel->currentWidget() && stapel->isVisible())
                continue;
            if (seite->size() != stapel->contentsRect().size())
                seite->setGeometry(stapel->contentsRect());
            // Outer layouts first: each places the frames whose own layouts follow. A hidden
            // widget learns of its new size only when shown, so each layout is given it here.
            QList<QWidget*> mitLayout {seite};
            mitLayout << seite->findChildren<QWidget*>();
            for (QWidget* w : mitLayout) {
                if (w != seite)
                    wieBeimZeigenBemessen(w);
                if (QLayout* l = w->layout()) {
                    l->activate();
                    l->setGeometry(w->rect());
                }
            }
        }
    }
}

/// Where the controls of a window must lie to be reached: the central widget of a main window
/// (which a scrolled form makes as large as its controls), else the window itself.
QWidget* reichweite(QWidget* fenster)
{
    auto* haupt = qobject_cast<QMainWindow*>(fenster);
    return haupt && haupt->centralWidget() ? haupt->centralWidget() : fenster;
}

/// A control of the program (not a part Qt builds into a control, nor a widget inside a view
/// that scrolls itself, nor a shape adorning the form) placed partly or wholly outside the
/// reachable area: the user can
/// neither see it whole nor scroll to it. A control inside one that is reported already is not
/// reported again.
void lagePrüfen(QWidget* w, QWidget* feld, QList<const QWidget*>& gemeldet, QStringList& befund)
{
    constexpr int spiel = 1; // a pixel of rounding from twips
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->size().isEmpty()
        || qobject_cast<Shape*>(w))
        return;
    QPoint ort(0, 0);
    for (const QWidget* v = w; v != feld; v = v->parentWidget()) {
        if (!v || v->isWindow() || qobject_cast<const QAbstractScrollArea*>(v->parentWidget())
            || std::find(gemeldet.cbegin(), gemeldet.cend(), v) != gemeldet.cend())
            return;
        // A page of a tab control lies where the page shown lies, and is as large; the size of
        // a page not shown yet means nothing.
        const auto* stapel = qobject_cast<const QStackedWidget*>(v->parentWidget());
        if (stapel && v == w)
            return;
        ort += stapel && stapel->currentWidget() ? stapel->currentWidget()->pos() : v->pos();
    }
    if (feld->rect().adjusted(-spiel, -spiel, spiel, spiel).contains(QRect(ort, w->size())))
        return;
    gemeldet << w;
    befund << QStringLiteral("außerhalb des Fensters: ") + name(w);
}

} // namespace

QStringList FensterPrüfen(QWidget* fenster)
{
    QStringList befund;
    if (!fenster)
        return befund;
    if (QScreen* s = fenster->screen();
        s && fenster->isVisible() && !s->availableGeometry().contains(fenster->frameGeometry()))
        befund << QStringLiteral("außerhalb des Bildschirms: ") + name(fenster);
    verdeckteSeitenAnordnen(fenster);
    // A grid not shown yet builds its view now, as showing its page would: building replaces
    // its header widgets, which must not happen while the controls below are gone through.
    for (Grid* raster : fenster->findChildren<Grid*>())
        raster->horizontalHeader();
    QWidget* feld = reichweite(fenster);
    QList<const QWidget*> gemeldet;
    // Parents come before their children, so that a frame cut off is named without its controls.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->isWindow() || !sichtbar(w, fenster))
            continue;
        textPrüfen(w, fenster, befund);
        beschriftungPrüfen(w, fenster, befund);
        if (feld->isAncestorOf(w))
            lagePrüfen(w, feld, gemeldet, befund);
    }
    return befund;
}

QImage BildschirmBild()
{
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    const QRect bereich = s->geometry();
    QImage bild(bereich.size(), QImage::Format_RGB32);
    bild.fill(QColor(0x40, 0x55, 0x6a));
    QPainter maler(&bild);
    // The free area: the screen less the panels of the desktop.
    maler.fillRect(s->availableGeometry().translated(-bereich.topLeft()), QColor(0x5a, 0x70, 0x88));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup)
            continue;
        const QRect rahmen = w->frameGeometry().translated(-bereich.topLeft());
        const QRect innen = w->geometry().translated(-bereich.topLeft());
        maler.fillRect(rahmen, QColor(0x30, 0x30, 0x30));
        // The caption stands in the frame's top strip, only where the strip can hold it: the
        // offscreen frame of a few pixels had it overflow, over the screen's top edge.
        const QRect leiste(rahmen.left(), rahmen.top(), rahmen.width(), innen.top() - rahmen.top());
        if (leiste.height() >= maler.fontMetrics().height()) {
            maler.setPen(Qt::white);
            maler.drawText(leiste.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
        }
        maler.drawPixmap(innen.topLeft(), w->grab());
    }
    return bild;
}

void BildschirmfotoAbschalten()
{
    vorgemerkt = true;
}

void BildschirmfotoVormerken(Form*)
{
    const QString ordner = qEnvironmentVariable("TESSARO_DIALOG_BILDER");
    if (vorgemerkt || ordner.isEmpty() || !QFileInfo(ordner).isDir())
        return;
    vorgemerkt = true;
    // Time for the start's timers and the first fill of the form; the picture is of the largest
    // form then shown (the main form, not the logo of the start).
    QTimer::singleShot(1500, [ordner] {
        Form* haupt = nullptr;
        for (Form* f : Forms())
            if (f->isVisible() && (!haupt || f->width() * f->height() > haupt->width() * haupt->height()))
                haupt = f;
        const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        const QString datei = QDir(ordner).filePath(programm + QStringLiteral(".png"));
        const bool ok = haupt && haupt->grab().save(datei);
        std::printf("%s: %s\n",
            ok ? "Bildschirmfoto gespeichert" : "Bildschirmfoto fehlgeschlagen",
            datei.toLocal8Bit().constData());
        // The screen as the user sees it, and what a look at the window finds.
        BildschirmBild().save(QDir(ordner).filePath(programm + QStringLiteral("-bildschirm.png")));
        // A form larger than its window also as it is scrolled to its far end (<program>-gerollt.png).
        if (InhaltRollen* rollen = haupt ? haupt->rollen() : nullptr;
            rollen && rollen->senkrecht() && (rollen->senkrecht()->isVisible() || rollen->waagerecht()->isVisible())) {
            const QPoint vorher = rollen->versatz();
            rollen->senkrecht()->setValue(rollen->senkrecht()->maximum());
            rollen->waagerecht()->setValue(rollen->waagerecht()->maximum());
            haupt->grab().save(QDir(ordner).filePath(programm + QStringLiteral("-gerollt.png")));
            rollen->senkrecht()->setValue(vorher.y());
            rollen->waagerecht()->setValue(vorher.x());
        }
        for (const QString& zeile : FensterPrüfen(haupt))
            std::printf("%s: %s\n", programm.toLocal8Bit().constData(), zeile.toLocal8Bit().constData());
        std::fflush(stdout);
        // No unload: a form may ask about unsaved input, and no one is there to answer. A
        // program whose own end still waits on something is ended a few seconds later.
        const int code = ok ? 0 : 1;
        QCoreApplication::exit(code);
        std::thread([code] {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            std::_Exit(code);
        }).detach();
    });
}

} // namespace platform::ui
