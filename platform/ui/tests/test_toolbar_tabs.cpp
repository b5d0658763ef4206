// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frm_test.h"

#include "frm_test.h"
#include "platform/automation/automation_error.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTabBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace platform::ui;

TEST(Toolbar, PositionenZaehlenTrennerUndPlatzhalter)
{
    FrmTest form;
    Toolbar* bar = form.ui->ToolObjekt;
    EXPECT_EQ(bar->Buttons(5)->Style(), ToolbarButton::Placeholder);
    EXPECT_EQ(bar->Buttons(6)->Key(), QStringLiteral("Drucken"));
    EXPECT_EQ(bar->Buttons(7)->Style(), ToolbarButton::Separator);
    EXPECT_EQ(bar->Buttons(8)->ToolTipText(), QStringLiteral("Hilfe aufrufen"));
    EXPECT_EQ(bar->Buttons(QStringLiteral("ändern"))->Index(), 3);
}

TEST(Toolbar, VersteckteKnoepfeBehaltenIhrePositionen)
{
    FrmTest form;
    Toolbar* bar = form.ui->ToolObjekt;
    for (int i : {1, 3, 4})
        bar->Buttons(i)->setVisible(false);
    EXPECT_EQ(bar->Buttons(6)->Key(), QStringLiteral("Drucken"));
    EXPECT_FALSE(bar->Buttons(3)->action()->isVisible());
    bar->Buttons(2)->setValue(1);
    bar->Buttons(6)->setEnabled(false);
    EXPECT_EQ(bar->Buttons(2)->Value(), 1);
    EXPECT_TRUE(bar->Buttons(2)->action()->isChecked());
    EXPECT_FALSE(bar->Buttons(QStringLiteral("Drucken"))->Enabled());
}

TEST(Toolbar, ButtonClickGibtDenKnopf)
{
    FrmTest form;
    Toolbar* bar = form.ui->ToolObjekt;
    QStringList keys;
    QObject::connect(bar, &Toolbar::ButtonClick, [&](ToolbarButton* b) { keys << b->Key(); });
    bar->Buttons(2)->setValue(1);
    bar->Buttons(2)->action()->trigger();
    bar->Buttons(8)->action()->trigger();
    EXPECT_EQ(keys, (QStringList {QStringLiteral("Anzeigen"), QStringLiteral("Hilfe")}));
    // A pressed plain button stays pressed when clicked.
    EXPECT_EQ(bar->Buttons(2)->Value(), 1);
}

TEST(Toolbar, BilderAusDerBildlisteNachIndexUndSchluessel)
{
    FrmTest form;
    form.show();
    EXPECT_FALSE(form.ui->ToolObjekt->Buttons(1)->action()->icon().isNull());
    EXPECT_FALSE(form.ui->ToolObjekt->Buttons(QStringLiteral("Hilfe"))->action()->icon().isNull());
}

TEST(Toolbar, UnbekannterSchluesselUndIndex)
{
    FrmTest form;
    try {
        form.ui->ToolObjekt->Buttons(QStringLiteral("Routing"));
        ADD_FAILURE();
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), 35601);
    }
    try {
        form.ui->ToolObjekt->Buttons(9);
        ADD_FAILURE();
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), 35600);
    }
}

TEST(TabControl, TabAusCodeLoestClickMitDemVorigenAus)
{
    FrmTest form;
    TabControl* tabs = form.ui->sstBenutzer;
    QList<int> previous;
    QObject::connect(tabs, &TabControl::Click, [&](int p) { previous << p; });
    tabs->setTab(2);
    tabs->setTab(2);
    tabs->setTab(0);
    EXPECT_EQ(previous, (QList<int> {0, 2}));
    EXPECT_EQ(tabs->Tabs(), 3);
    EXPECT_EQ(tabs->TabCaption(1), QStringLiteral("&Krankenkasse"));
}

TEST(TabControl, UnsichtbarerTabBehaeltDieNummern)
{
    FrmTest form;
    TabControl* tabs = form.ui->sstBenutzer;
    tabs->setTabVisible(1, false);
    EXPECT_FALSE(tabs->TabVisible(1));
    tabs->setTab(2);
    EXPECT_EQ(tabs->Tab(), 2);
    EXPECT_EQ(tabs->Caption(), QStringLiteral("&Diagnose"));
    tabs->setTabEnabled(0, false);
    EXPECT_FALSE(tabs->TabEnabled(0));
    EXPECT_THROW(tabs->setTab(3), platform::automation::AutomationError);
}

TEST(TabControl, SeiteWirdBeimZeigenEinmalAnIhremPlatzAngeordnet)
{
    // A tab control shown with its window: the page shown gets one size, its place, and bar and
    // pages lie where the style puts them, as Qt's own layout of a shown tab control has them.
    QWidget fenster;
    auto* tabs = new TabControl(&fenster);
    auto* seite = new QWidget;
    auto* raster = new QGridLayout(seite);
    raster->addWidget(new QLineEdit(seite), 0, 0);
    tabs->addTab(seite, QStringLiteral("Erste"));
    tabs->addTab(new QWidget, QStringLiteral("Zweite"));
    tabs->setGeometry(10, 10, 400, 300);
    struct Größen : QObject
    {
        QList<QSize> gesehen;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize)
                gesehen << static_cast<QResizeEvent*>(e)->size();
            return false;
        }
    } größen;
    seite->installEventFilter(&größen);
    fenster.resize(420, 320);
    fenster.show();
    QCoreApplication::processEvents();
    auto* stapel = tabs->findChild<QStackedWidget*>();
    ASSERT_TRUE(stapel);
    EXPECT_EQ(größen.gesehen, QList<QSize> {stapel->size()});
    EXPECT_EQ(seite->size(), stapel->size());
    // Laid out once more as Qt does for a shown control: nothing moves.
    const QRect bar = tabs->tabBar()->geometry();
    const QRect seiten = stapel->geometry();
    tabs->resize(tabs->size() + QSize(1, 0));
    tabs->resize(tabs->size() - QSize(1, 0));
    EXPECT_EQ(tabs->tabBar()->geometry(), bar);
    EXPECT_EQ(stapel->geometry(), seiten);
}

// A new caption draws the bar anew, the rest of the control stays as drawn; what the window
// shows after a longer and a shorter caption is what a paint of all of it shows.
TEST(TabControl, NeueBeschriftungZeichnetNurDieLeiste)
{
    QWidget fenster;
    auto* tabs = new TabControl(&fenster);
    auto* seite = new QLabel(QStringLiteral("Bericht"));
    seite->setAutoFillBackground(true);
    tabs->addTab(new QLabel(QStringLiteral("Intern")), QStringLiteral("Intern"));
    tabs->addTab(seite, QStringLiteral("Extern"));
    tabs->setCurrentIndex(1);
    tabs->setGeometry(10, 10, 400, 300);
    fenster.resize(420, 320);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QCoreApplication::processEvents();
    struct Bilder : QObject
    {
        QRegion gemalt;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                gemalt += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } bilder;
    tabs->installEventFilter(&bilder);
    const auto gezeigt = [&] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(fenster.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    for (const char* text : {"Extern / 12", "Extern"}) {
        SCOPED_TRACE(text);
        const QRect leisteVorher = tabs->tabBar()->geometry();
        bilder.gemalt = QRegion();
        tabs->setTabCaption(1, QString::fromUtf8(text));
        QCoreApplication::processEvents();
        EXPECT_EQ(tabs->TabCaption(1), QString::fromUtf8(text));
        EXPECT_FALSE(bilder.gemalt.isEmpty());
        EXPECT_TRUE(bilder.gemalt.subtracted(leisteVorher.united(tabs->tabBar()->geometry())).isEmpty())
            << bilder.gemalt.boundingRect().width() << "x" << bilder.gemalt.boundingRect().height();
        const QImage bild = gezeigt();
        tabs->removeEventFilter(&bilder);
        EXPECT_EQ(bild, fenster.grab().toImage().convertToFormat(QImage::Format_RGB32));
        tabs->installEventFilter(&bilder);
    }
}

// Tabs that would not fit side by side give up part of their margins, so the bar shows every
// caption whole instead of scrolling; a control wide enough keeps the style's tabs, and one
// too narrow even for the captions scrolls as before.
TEST(TabControl, ZuVieleReiterRueckenZusammenStattZuRollen)
{
    const QStringList titel = {QStringLiteral("&Verwaltung"),
        QStringLiteral("A&dresse"),
        QStringLiteral("Datei&referenznr"),
        QStringLiteral("Nachrichten&filter"),
        QStringLiteral("&Nachrichten"),
        QStringLiteral("&Zertifikat"),
        QStringLiteral("&Konfiguration"),
        QStringLiteral("&Protokoll")};
    QWidget fenster;
    auto* tabs = new TabControl(&fenster);
    for (const QString& t : titel)
        tabs->addTab(new QWidget, t);
    fenster.resize(1000, 200);
    tabs->setGeometry(0, 0, 1000, 200);
    fenster.show();
    QCoreApplication::processEvents();
    QTabBar* bar = tabs->tabBar();
    int natürlich = 0;
    QList<int> breiten;
    for (int i = 0; i < bar->count(); ++i) {
        breiten << bar->tabRect(i).width();
        natürlich += breiten.last();
    }
    ASSERT_LT(natürlich, 990);
    struct Fall
    {
        int breite;
        bool ganz;
    };
    // Somewhat narrower than all tabs side by side, then far too narrow for their captions.
    for (const Fall fall : {Fall {natürlich - 40, true}, Fall {natürlich / 2, false}}) {
        tabs->setGeometry(0, 0, fall.breite, 200);
        QCoreApplication::processEvents();
        bool alleZuSehen = bar->width() <= fall.breite;
        for (int i = 0; i < bar->count(); ++i)
            alleZuSehen = alleZuSehen && bar->rect().contains(bar->tabRect(i));
        EXPECT_EQ(alleZuSehen, fall.ganz) << fall.breite;
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(QString(titel[i]).remove('&')) + 8);
    }
    // Wide again: the style's own margins.
    tabs->setGeometry(0, 0, 1000, 200);
    QCoreApplication::processEvents();
    for (int i = 0; i < bar->count(); ++i)
        EXPECT_EQ(bar->tabRect(i).width(), breiten[i]) << i;
}

// A tab control's tabs are as wide and high as those of a plain tab widget with the same tabs, in
// every state a tab takes: chosen or not, next to the chosen one, disabled, hidden, with a picture,
// first or last, in another font, another style and another shape, and after a rename. Measured
// once, a size is taken again only for the same caption, font, style and state.
TEST(TabControl, ReiterSindSoGrossWieDieEinesSchlichtenReiters)
{
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QPixmap bild(16, 16);
    bild.fill(Qt::red);
    struct Fall
    {
        const char* name;
        std::function<void(QTabWidget&)> ändern;
    };
    const std::vector<Fall> fälle {
        {"wie angelegt", [](QTabWidget&) {}},
        {"zweiter gewählt", [](QTabWidget& t) { t.setCurrentIndex(1); }},
        {"letzter gewählt", [](QTabWidget& t) { t.setCurrentIndex(t.count() - 1); }},
        {"dritter gesperrt", [](QTabWidget& t) { t.setTabEnabled(2, false); }},
        {"erster verborgen", [](QTabWidget& t) { t.setTabVisible(0, false); }},
        {"letzter verborgen", [](QTabWidget& t) { t.setTabVisible(t.count() - 1, false); }},
        {"mit Bild", [&bild](QTabWidget& t) { t.setTabIcon(1, QIcon(bild)); }},
        {"umbenannt", [](QTabWidget& t) { t.setTabText(0, QStringLiteral("&Ein viel längerer Titel")); }},
        {"größere Schrift",
            [](QTabWidget& t) {
                QFont f = t.font();
                f.setPointSize(f.pointSize() + 5);
                t.tabBar()->setFont(f);
            }},
        {"fette Schrift",
            [](QTabWidget& t) {
                QFont f = t.font();
                f.setBold(true);
                t.tabBar()->setFont(f);
            }},
        {"anderer Stil", [&windows](QTabWidget& t) { t.tabBar()->setStyle(windows.get()); }},
        {"unten", [](QTabWidget& t) { t.setTabPosition(QTabWidget::South); }},
        {"links", [](QTabWidget& t) { t.setTabPosition(QTabWidget::West); }},
        {"Dokumentmodus", [](QTabWidget& t) { t.setDocumentMode(true); }},
    };
    const QStringList titel = {QStringLiteral("&Verwaltung"),
        QStringLiteral("Schl&üssel"),
        QStringLiteral("Zertifikat&request"),
        QStringLiteral("Zer&tifikat"),
        QStringLiteral("Aufheben")};
    // Twice: measured first, then taken from what was measured, by a new control each time.
    for (int runde = 0; runde < 2; ++runde)
        for (const Fall& fall : fälle) {
            QWidget fenster;
            auto* ours = new TabControl(&fenster);
            auto* plain = new QTabWidget(&fenster);
            for (QTabWidget* t : {static_cast<QTabWidget*>(ours), plain}) {
                for (const QString& s : titel)
                    t->addTab(new QWidget, s);
                fall.ändern(*t);
            }
            ours->setGeometry(0, 0, 900, 200);
            plain->setGeometry(0, 200, 900, 200);
            fenster.resize(900, 400);
            fenster.show();
            QCoreApplication::processEvents();
            ASSERT_EQ(ours->tabBar()->count(), plain->tabBar()->count());
            for (int i = 0; i < ours->tabBar()->count(); ++i)
                EXPECT_EQ(ours->tabBar()->tabRect(i).size(), plain->tabBar()->tabRect(i).size())
                    << fall.name << ", Reiter " << i << ", Runde " << runde;
            EXPECT_EQ(ours->tabBar()->sizeHint(), plain->tabBar()->sizeHint()) << fall.name << ", Runde " << runde;
        }
}
