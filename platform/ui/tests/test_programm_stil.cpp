// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/bild_datei.h"
#include "platform/ui/programm_stil.h"
#include "platform/ui/schrift_vorbereitung.h"
#include "platform/ui/toolbar.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <link.h>
#include <memory>

using namespace platform::ui;

namespace
{

/// How many of Qt's image plug-ins the process has loaded.
int geladeneBildPlugins()
{
    int anzahl = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* zähler) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/"))
                ++*static_cast<int*>(zähler);
            return 0;
        },
        &anzahl);
    return anzahl;
}

/// A picture of `größe` on a background of changing colours, with `malen` painting on it from
/// `lage` on.
template <class Malen> QImage aufEinemVerlauf(QSize größe, QPoint lage, Malen malen)
{
    QImage bild(größe, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient verlauf(0, 0, bild.width(), bild.height());
    verlauf.setColorAt(0, QColor(250, 240, 200));
    verlauf.setColorAt(1, QColor(40, 90, 160));
    QPainter p(&bild);
    p.fillRect(bild.rect(), verlauf);
    p.translate(lage);
    malen(p);
    p.end();
    return bild;
}

/// The name of the style Qt chose, also once the program's style has been put over it.
QString basisstilName()
{
    const auto* programmStil = qobject_cast<ProgrammStil*>(QApplication::style());
    return programmStil ? programmStil->baseStyle()->name() : QApplication::style()->name();
}

} // namespace

TEST(ProgrammStil, ErweiterungspfeileSindDieDesBasisstils)
{
    const QString name = QApplication::style()->name();
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(name));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(name));
    struct Fall
    {
        QStyle::StandardPixmap symbol;
        Qt::LayoutDirection richtung;
    };
    for (const Fall& f : {Fall {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
             Fall {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
             Fall {QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight},
             Fall {QStyle::SP_ToolBarVerticalExtensionButton, Qt::RightToLeft}}) {
        SCOPED_TRACE(testing::Message() << "Symbol " << f.symbol << ", Richtung " << f.richtung);
        QStyleOption option;
        option.direction = f.richtung;
        const QIcon erwartet = basis->standardIcon(f.symbol, &option);
        const QIcon ist = stil.standardIcon(f.symbol, &option, nullptr);
        ASSERT_FALSE(erwartet.isNull());
        EXPECT_EQ(ist.availableSizes(), erwartet.availableSizes());
        for (int größe : {5, 8, 10, 16, 20, 24, 32, 48})
            for (QIcon::Mode modus : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                SCOPED_TRACE(testing::Message() << "Größe " << größe << ", Modus " << modus);
                EXPECT_EQ(ist.pixmap(größe, modus).toImage(), erwartet.pixmap(größe, modus).toImage());
            }
    }
    // Every other symbol is the base style's.
    EXPECT_EQ(stil.standardIcon(QStyle::SP_DialogOkButton, nullptr, nullptr).pixmap(16).toImage(),
        basis->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
}

TEST(ProgrammStil, EinrichtenBehaeltDenStilUndEineWerkzeugleisteLaedtKeinBildPlugin)
{
    const QString name = QApplication::style()->name();
    const int vorher = geladeneBildPlugins();
    ProgrammStilEinrichten();
    auto* stil = qobject_cast<ProgrammStil*>(QApplication::style());
    ASSERT_NE(stil, nullptr);
    EXPECT_EQ(stil->baseStyle()->name(), name);
    // A second call keeps the style it set.
    ProgrammStilEinrichten();
    EXPECT_EQ(QApplication::style(), stil);
    Toolbar leiste;
    leiste.resize(200, 30);
    leiste.grab();
    EXPECT_EQ(geladeneBildPlugins(), vorher);
}

TEST(SchriftVorbereitung, LaedtDieKonfigurationDieQtNimmt)
{
    SchriftenVorbereitungStarten();
    SchriftenVorbereitungStarten();
    SchriftenVorbereitungAbwarten();
    SchriftenVorbereitungAbwarten();
    FcConfig* konfiguration = FcConfigGetCurrent();
    ASSERT_NE(konfiguration, nullptr);
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    // Qt's font database took the configuration that was loaded, not a second one.
    EXPECT_EQ(FcConfigGetCurrent(), konfiguration);
}

TEST(SchriftVorbereitung, WartetVorDemErstenFensterWennFontconfigsFcInitVorgehtWieHier)
{
    // This test program links fontconfig before the library: its search order reaches
    // fontconfig's FcInit first, so the start waits before its first window.
    void* fontconfig = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(fontconfig, nullptr);
    EXPECT_EQ(::dlsym(fontconfig, "FcInit"), ::dlsym(RTLD_DEFAULT, "FcInit"));
    ::dlclose(fontconfig);
    SchriftenVorbereitungStarten();
    SchriftenVorbereitungVorDemErstenFenster();
    EXPECT_TRUE(SchriftenVorbereitet());
}

TEST(BildDatei, LiestWieQtUndLaedtFuerEigeneFormateKeinPlugin)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString png = QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png");
    const QImage muster = BildDateiLesen(png);
    ASSERT_FALSE(muster.isNull());
    const auto schreiben = [&](const QString& name, const char* format) {
        const QString pfad = ordner.filePath(name);
        EXPECT_TRUE(muster.save(pfad, format));
        return pfad;
    };
    struct Fall
    {
        QString datei;
        bool eigenesFormat;
        QImage gelesen = {};
    };
    Fall fälle[] = {
        {png, true},
        {QStringLiteral(":/qt-project.org/styles/commonstyle/images/refresh-24.png"), true},
        {schreiben(QStringLiteral("bild.bmp"), "BMP"), true},
        {schreiben(QStringLiteral("bild.XPM"), "XPM"), true},
        // Contents that are not what the name says, and a name without an ending: as Qt reads them.
        {schreiben(QStringLiteral("falsch.png"), "BMP"), false},
        {schreiben(QStringLiteral("ohne_endung"), "PNG"), false},
        {ordner.filePath(QStringLiteral("fehlt.png")), false},
    };
    // Files in Qt's own formats first: they load no image plug-in (when none was loaded before).
    const int vorher = geladeneBildPlugins();
    for (Fall& f : fälle)
        if (f.eigenesFormat)
            f.gelesen = Bild(f.datei).toImage();
    EXPECT_EQ(geladeneBildPlugins(), vorher);
    for (Fall& f : fälle) {
        SCOPED_TRACE(f.datei.toStdString());
        if (!f.eigenesFormat)
            f.gelesen = Bild(f.datei).toImage();
        const QImage erwartet = QPixmap(f.datei).toImage();
        EXPECT_EQ(f.gelesen, erwartet);
        EXPECT_EQ(BildDateiLesen(f.datei).isNull(), erwartet.isNull());
    }
}

TEST(BildDatei, EinBildDesProgrammsWirdEinmalGelesenEineDateiJedesMal)
{
    // A picture built into the program is read once and then handed out again (the same
    // pixmap, so no second decoding); a file on disk is read anew, as it may have changed.
    const QString eingebaut = QStringLiteral(":/qt-project.org/styles/commonstyle/images/filecontents-16.png");
    const QPixmap erstes = Bild(eingebaut);
    const QPixmap zweites = Bild(eingebaut.toUtf8().constData());
    ASSERT_FALSE(erstes.isNull());
    EXPECT_EQ(erstes.cacheKey(), zweites.cacheKey());
    EXPECT_EQ(zweites.toImage(), QPixmap(eingebaut).toImage());
    EXPECT_TRUE(Bild(QStringLiteral(":/gibt/es/nicht.png")).isNull());

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("bild.png"));
    ASSERT_TRUE(erstes.toImage().save(datei, "PNG"));
    const QPixmap vorher = Bild(datei);
    QImage anders(7, 5, QImage::Format_ARGB32);
    anders.fill(Qt::red);
    ASSERT_TRUE(anders.save(datei, "PNG"));
    const QPixmap nachher = Bild(datei);
    EXPECT_EQ(vorher.size(), erstes.size());
    EXPECT_EQ(nachher.size(), QSize(7, 5));
    EXPECT_EQ(nachher.toImage().convertToFormat(QImage::Format_ARGB32), anders);
}

TEST(ProgrammStil, DerRahmenEinerGruppeKommtAusDemVorgehaltenenBild)
{
    const QString datei = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    QPixmapCache::clear();
    const int vorher = geladeneBildPlugins();
    StilBilderVorhalten();
    QPixmap gefunden;
    ASSERT_TRUE(QPixmapCache::find(PixmapCacheSchlüssel(datei), &gefunden));
    // QPixmap's own loading of the file finds it there: no plug-in is asked.
    const QPixmap geladen(datei);
    EXPECT_EQ(geladen.cacheKey(), gefunden.cacheKey());
    QGroupBox gruppe(QStringLiteral("Auswahl"));
    gruppe.resize(160, 80);
    const QImage vorgehalten = gruppe.grab().toImage();
    EXPECT_EQ(geladeneBildPlugins(), vorher);
    // The same frame as from the file read the default way.
    QPixmapCache::clear();
    EXPECT_EQ(gruppe.grab().toImage(), vorgehalten);
}

TEST(ProgrammStil, EingabefelderAusDemZwischenspeicherWieVomBasisstil)
{
    // The panel of a line edit, drawn through the cache, has the pixels the base style draws on a
    // background of one colour: for each size, state, frame and colour, the first time and from
    // the cache, and on painters the cache leaves alone.
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(basisstilName()));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(basisstilName()));
    QPixmapCache::clear();
    QLineEdit feld;
    struct Maler
    {
        const char* art;
        QTransform lage;
        qreal deckung;
    };
    const Maler maler[] = {{"verschoben", QTransform::fromTranslate(3, 2), 1.0},
        {"halb verschoben", QTransform::fromTranslate(2.5, 1), 1.0},
        {"vergrößert", QTransform::fromScale(1.5, 1.5), 1.0},
        {"halb durchsichtig", QTransform::fromTranslate(1, 1), 0.5}};
    int fälle = 0;
    for (const QSize größe :
        {QSize(5, 5), QSize(13, 20), QSize(14, 21), QSize(20, 18), QSize(81, 22), QSize(200, 22), QSize(351, 25)})
        for (int zustand = 0; zustand < 8; ++zustand)
            for (int linie : {0, 1})
                for (const QColor grund : {QColor(), QColor(Qt::yellow)})
                    for (const Maler& m : maler) {
                        SCOPED_TRACE(testing::Message() << größe.width() << "x" << größe.height() << " Zustand "
                                                        << zustand << " Linie " << linie << " " << m.art);
                        QStyleOptionFrame option;
                        option.initFrom(&feld);
                        option.rect = QRect(QPoint(0, 0), größe);
                        option.lineWidth = linie;
                        option.state = QStyle::State_Sunken;
                        if (zustand & 1)
                            option.state |= QStyle::State_Enabled;
                        else
                            option.palette.setCurrentColorGroup(QPalette::Disabled);
                        if (zustand & 2)
                            option.state |= QStyle::State_HasFocus;
                        if (zustand & 4)
                            option.state |= QStyle::State_ReadOnly;
                        if (grund.isValid())
                            option.palette.setColor(option.palette.currentColorGroup(), QPalette::Base, grund);
                        const auto zeichnen = [&](const QStyle& s) {
                            QImage bild(größe * 2 + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
                            bild.fill(option.palette.window().color());
                            QPainter p(&bild);
                            p.setTransform(m.lage);
                            p.setOpacity(m.deckung);
                            s.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, &feld);
                            p.end();
                            return bild;
                        };
                        const QImage erwartet = zeichnen(*basis);
                        EXPECT_EQ(zeichnen(stil), erwartet);
                        EXPECT_EQ(zeichnen(stil), erwartet);
                        ++fälle;
                    }
    EXPECT_EQ(fälle, 896);
}

TEST(ProgrammStil, EingabefelderInAnderenFeldernZeichnetDerBasisstil)
{
    // The line edits of a combo box and a spin box, and one of their size on its own: each as the
    // base style draws it, in any order.
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(basisstilName()));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(basisstilName()));
    QPixmapCache::clear();
    QComboBox auswahl;
    auswahl.setEditable(true);
    QSpinBox zahl;
    QLineEdit allein;
    for (QLineEdit* feld : {auswahl.lineEdit(), zahl.findChild<QLineEdit*>(), &allein, auswahl.lineEdit()}) {
        ASSERT_NE(feld, nullptr);
        QStyleOptionFrame option;
        option.initFrom(feld);
        option.rect = QRect(0, 0, 90, 22);
        option.lineWidth = 1;
        option.state |= QStyle::State_Sunken;
        const auto zeichnen = [&](const QStyle& s) {
            QImage bild(100, 30, QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::darkCyan);
            QPainter p(&bild);
            s.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, feld);
            p.end();
            return bild;
        };
        EXPECT_EQ(zeichnen(stil), zeichnen(*basis)) << feld->parentWidget();
    }
}

TEST(ProgrammStil, KnopfflaechenAusDemZwischenspeicherWieVomBasisstil)
{
    // A button's panel, and the combo boxes that draw one, have the pixels the base style draws,
    // on any background: for each size, state and kind of button, the first time and from the
    // cache (the base style's own cache emptied before each of its pictures).
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(basisstilName()));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(basisstilName()));
    QPixmapCache::clear();
    const QStyle::State zustände[] = {QStyle::State_Enabled | QStyle::State_Raised,
        QStyle::State_Raised,
        QStyle::State_Enabled | QStyle::State_Sunken,
        QStyle::State_Enabled | QStyle::State_On,
        QStyle::State_Enabled | QStyle::State_MouseOver,
        QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange};
    int fälle = 0;
    for (const QSize größe : {QSize(8, 20), QSize(13, 22), QSize(14, 23), QSize(75, 24), QSize(260, 28)})
        for (const QStyle::State zustand : zustände)
            for (const auto art :
                {QStyleOptionButton::None, QStyleOptionButton::DefaultButton, QStyleOptionButton::Flat})
                for (const QPoint lage : {QPoint(0, 0), QPoint(3, 5)}) {
                    SCOPED_TRACE(testing::Message() << größe.width() << "x" << größe.height() << " Zustand "
                                                    << uint(zustand) << " Art " << uint(art));
                    QStyleOptionButton option;
                    option.rect = QRect(QPoint(0, 0), größe);
                    option.state = zustand;
                    option.features = art;
                    if (!(zustand & QStyle::State_Enabled))
                        option.palette.setCurrentColorGroup(QPalette::Disabled);
                    const auto zeichnen = [&](const QStyle& s) {
                        return aufEinemVerlauf(größe + QSize(8, 8), lage, [&](QPainter& p) {
                            s.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &p, nullptr);
                        });
                    };
                    const QImage ersteMal = zeichnen(stil);
                    const QImage ausDemSpeicher = zeichnen(stil);
                    QPixmapCache::clear();
                    const QImage erwartet = zeichnen(*basis);
                    QPixmapCache::clear();
                    EXPECT_EQ(ersteMal, erwartet);
                    EXPECT_EQ(ausDemSpeicher, erwartet);
                    ++fälle;
                }
    EXPECT_EQ(fälle, 180);
    for (const int breite : {40, 121, 300})
        for (const bool editierbar : {false, true})
            for (const bool frei : {true, false}) {
                SCOPED_TRACE(testing::Message() << "Auswahl " << breite << " editierbar " << editierbar);
                QComboBox auswahl;
                auswahl.setEditable(editierbar);
                auswahl.addItem(QStringLiteral("11; Bewilligung"));
                auswahl.setEnabled(frei);
                auswahl.resize(breite, 22);
                auswahl.setStyle(&stil);
                QPixmapCache::clear();
                const QImage ist = auswahl.grab().toImage();
                auswahl.setStyle(basis.get());
                QPixmapCache::clear();
                EXPECT_EQ(ist, auswahl.grab().toImage());
            }
}

namespace
{

/// How many threads of Qt's thread pools the process has now.
int poolFäden()
{
    int anzahl = 0;
    const QDir fäden(QStringLiteral("/proc/self/task"));
    for (const QString& faden : fäden.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(fäden.filePath(faden + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)"))
            ++anzahl;
    }
    return anzahl;
}

/// Where two pictures first differ.
std::string ersteMalAnders(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return "Größe oder Format";
    int anders = 0;
    std::string wo;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (anders++ == 0)
                    wo = QStringLiteral("%1,%2: %3 statt %4")
                             .arg(x)
                             .arg(y)
                             .arg(a.pixel(x, y), 8, 16)
                             .arg(b.pixel(x, y), 8, 16)
                             .toStdString();
            }
    return std::to_string(anders) + " Pixel, zuerst " + wo;
}

/// The window `bauen` makes, as `stil` paints it (twice: the second time from the cache) and as
/// `basis` paints the same window made anew.
template <class Bauen> void wieDerBasisstil(Bauen bauen, QStyle& stil, QStyle& basis)
{
    const auto gemalt = [&](QStyle* s, int mal) {
        const std::unique_ptr<QWidget> fenster = bauen();
        fenster->setStyle(s);
        for (QWidget* kind : fenster->findChildren<QWidget*>())
            kind->setStyle(s);
        QImage bild = fenster->grab().toImage();
        for (int i = 1; i < mal; ++i)
            bild = fenster->grab().toImage();
        return bild;
    };
    const QImage ersteMal = gemalt(&stil, 1);
    const QImage ausDemSpeicher = gemalt(&stil, 2);
    const QImage erwartet = gemalt(&basis, 1);
    EXPECT_EQ(ersteMal, erwartet) << ersteMalAnders(ersteMal, erwartet);
    EXPECT_EQ(ausDemSpeicher, erwartet) << ersteMalAnders(ausDemSpeicher, erwartet);
}

} // namespace

TEST(ProgrammStil, ReiterUndGruppenrahmenWieVomBasisstil)
{
    // Tab widgets and group boxes of every size have the pixels the base style draws, for each tab
    // position, state, title, font and writing direction, the first time and from the cache.
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(basisstilName()));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(basisstilName()));
    const QSize größen[] = {QSize(12, 10), QSize(60, 40), QSize(300, 200), QSize(17, 300), QSize(640, 470)};
    int fälle = 0;
    for (const QSize größe : größen)
        for (const auto lage : {QTabWidget::North, QTabWidget::South, QTabWidget::West, QTabWidget::East})
            for (const bool frei : {true, false})
                for (const auto richtung : {Qt::LeftToRight, Qt::RightToLeft}) {
                    SCOPED_TRACE(testing::Message() << "Reiter " << größe.width() << "x" << größe.height() << " Lage "
                                                    << int(lage) << " frei " << frei << " Richtung " << int(richtung));
                    wieDerBasisstil(
                        [&] {
                            auto reiter = std::make_unique<QTabWidget>();
                            reiter->setTabPosition(lage);
                            reiter->addTab(new QWidget, QStringLiteral("Übersicht"));
                            reiter->addTab(new QWidget, QStringLiteral("Nachricht"));
                            reiter->setCurrentIndex(1);
                            reiter->setEnabled(frei);
                            reiter->setLayoutDirection(richtung);
                            reiter->resize(größe);
                            return std::unique_ptr<QWidget>(std::move(reiter));
                        },
                        stil,
                        *basis);
                    ++fälle;
                }
    for (const QSize größe : größen)
        for (const QString& titel : {QStringLiteral("Auswahl"), QString()})
            for (const bool ankreuzbar : {false, true})
                for (const int punkte : {0, 20})
                    for (const auto richtung : {Qt::LeftToRight, Qt::RightToLeft}) {
                        SCOPED_TRACE(testing::Message()
                            << "Gruppe " << größe.width() << "x" << größe.height() << " " << titel.toStdString()
                            << " ankreuzbar " << ankreuzbar << " Schrift " << punkte << " Richtung " << int(richtung));
                        wieDerBasisstil(
                            [&] {
                                auto fenster = std::make_unique<QWidget>();
                                fenster->setLayoutDirection(richtung);
                                fenster->resize(größe + QSize(10, 10));
                                auto* gruppe = new QGroupBox(titel, fenster.get());
                                gruppe->setCheckable(ankreuzbar);
                                gruppe->setEnabled(!ankreuzbar || punkte == 0);
                                if (punkte > 0) {
                                    QFont schrift = gruppe->font();
                                    schrift.setPointSize(punkte);
                                    gruppe->setFont(schrift);
                                }
                                gruppe->setGeometry(QRect(QPoint(5, 5), größe));
                                return fenster;
                            },
                            stil,
                            *basis);
                        ++fälle;
                    }
    EXPECT_EQ(fälle, 160);
    // The frames drawn directly on a background of changing colours, at an offset.
    for (const QSize größe : größen)
        for (const auto element : {QStyle::PE_FrameTabWidget, QStyle::PE_FrameGroupBox}) {
            SCOPED_TRACE(
                testing::Message() << "Element " << int(element) << " " << größe.width() << "x" << größe.height());
            QGroupBox gruppe(QStringLiteral("Auswahl"));
            QStyleOptionTabWidgetFrame reiterOption;
            QStyleOptionFrame rahmenOption;
            QStyleOption& option = element == QStyle::PE_FrameTabWidget ? static_cast<QStyleOption&>(reiterOption)
                                                                        : static_cast<QStyleOption&>(rahmenOption);
            option.initFrom(&gruppe);
            option.rect = QRect(QPoint(0, 0), größe);
            const auto zeichnen = [&](const QStyle& s) {
                return aufEinemVerlauf(größe + QSize(8, 8), QPoint(3, 5), [&](QPainter& p) {
                    s.drawPrimitive(element, &option, &p, &gruppe);
                });
            };
            const QImage ersteMal = zeichnen(stil);
            EXPECT_EQ(zeichnen(stil), ersteMal);
            EXPECT_EQ(zeichnen(*basis), ersteMal);
        }
}

TEST(ProgrammStil, GrosseReiterUndGruppenStartenKeineFädenDesRasters)
{
    // The base style's frames of a large tab widget and group box make the raster engine start
    // threads of its pool for their lines; the program style's start none.
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(basisstilName()));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(basisstilName()));
    QThreadPool* pool = QThreadPool::globalInstance();
    const int ablauf = pool->expiryTimeout();
    pool->setExpiryTimeout(-1);
    const auto malen = [](QStyle* s) {
        QTabWidget reiter;
        reiter.addTab(new QWidget, QStringLiteral("Übersicht"));
        reiter.resize(640, 470);
        reiter.setStyle(s);
        QGroupBox gruppe(QStringLiteral("Auswahl"));
        gruppe.resize(400, 300);
        gruppe.setStyle(s);
        reiter.grab();
        gruppe.grab();
    };
    const int vorher = poolFäden();
    malen(&stil);
    EXPECT_EQ(poolFäden(), vorher);
    malen(basis.get());
    if (vorher < 2) {
        EXPECT_GT(poolFäden(), vorher);
    }
    pool->setExpiryTimeout(ablauf);
}
