// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/bild_datei.h"
#include "platform/ui/programm_stil.h"
#include "platform/ui/schrift_vorbereitung.h"
#include "platform/ui/stueckweise_maler.h"
#include "platform/ui/toolbar.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <link.h>
#include <memory>

using namespace platform::ui;

namespace
{

/// How many of Qt's image plug-ins the process has loaded.
int geladeneBildPlugins()
{
    // The count lives here and reaches the callback as a void pointer, because dl_iterate_phdr
    // takes a plain C function and a lambda converts to one only when it captures nothing.
    int anzahl = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* zähler) {
            // The path decides: Qt keeps its image plug-ins in a directory named imageformats, so
            // a loaded object with that part in its path counts as one. The name may be null, and
            // strstr must not get a null pointer, hence the check before it.
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/"))
                ++*static_cast<int*>(zähler);
            // Zero tells dl_iterate_phdr to go on to the next loaded object; another value would
            // end the walk, and the count would stop at the first object.
            return 0;
        },
        &anzahl);
    return anzahl;
}

/// A picture of `größe` on a background of changing colours, with `malen` painting on it from
/// `lage` on.
template <class Malen> QImage aufEinemVerlauf(QSize größe, QPoint lage, Malen malen)
{
    // Premultiplied ARGB is the format the raster painter works in directly. The changing
    // background matters for pictures kept with transparency: had such a picture taken up the
    // background of an earlier drawing, or were it blended twice, its pixels would differ here,
    // where a plain background might hide it.
    QImage bild(größe, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient verlauf(0, 0, bild.width(), bild.height());
    verlauf.setColorAt(0, QColor(250, 240, 200));
    verlauf.setColorAt(1, QColor(40, 90, 160));
    QPainter p(&bild);
    p.fillRect(bild.rect(), verlauf);
    // Moved only after the background is filled, so the gradient covers the picture from its
    // corner and just the drawing of `malen` starts at `lage`. With a lage of (3, 5), a rectangle
    // at (0, 0) lands at pixel (3, 5).
    p.translate(lage);
    malen(p);
    // Ended by hand so that painting on the picture is finished before the picture is returned.
    p.end();
    return bild;
}

/// The name of the style Qt chose, also once the program's style has been put over it.
QString basisstilName()
{
    // The cast gives null as long as the application's style is not a ProgrammStil; then that
    // style's own name is the answer. Otherwise the name comes from the style underneath, which is
    // the one QStyleFactory can create again. The tests that call this therefore work before and
    // after ProgrammStilEinrichten() has run in the process.
    const auto* programmStil = qobject_cast<ProgrammStil*>(QApplication::style());
    return programmStil ? programmStil->baseStyle()->name() : QApplication::style()->name();
}

} // namespace

TEST(ProgrammStil, ErweiterungspfeileSindDieDesBasisstils)
{
    const QString name = QApplication::style()->name();
    // A separate instance from the factory serves as the reference, so that nothing the program's
    // style does to the instance it wraps can change the expected pictures.
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(name));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(name));
    struct Fall
    {
        QStyle::StandardPixmap symbol;
        Qt::LayoutDirection richtung;
    };
    // Both symbols are asked for in both writing directions, because the direction in the option
    // is what a style can mirror an arrow by.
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
        // The sets of sizes are compared as well as the pictures: QIcon::pixmap() chooses from the
        // sizes an icon has and scales down where needed, so two icons with different sets could
        // still agree at some of the sizes asked for below.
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

// This test puts the program's style over the application's and leaves it there for the rest of
// the process. Later tests must not take QApplication::style() for Qt's own choice, which is why
// they ask basisstilName().
TEST(ProgrammStil, EinrichtenBehaeltDenStilUndEineWerkzeugleisteLaedtKeinBildPlugin)
{
    const QString name = QApplication::style()->name();
    // The count before is the measure, not zero: a test that ran earlier in the same process may
    // have loaded plug-ins, and they stay loaded.
    const int vorher = geladeneBildPlugins();
    ProgrammStilEinrichten();
    auto* stil = qobject_cast<ProgrammStil*>(QApplication::style());
    ASSERT_NE(stil, nullptr);
    EXPECT_EQ(stil->baseStyle()->name(), name);
    // A second call keeps the style it set.
    ProgrammStilEinrichten();
    // Compared by address: a second ProgrammStil put over the first would have the same class but
    // another address.
    EXPECT_EQ(QApplication::style(), stil);
    Toolbar leiste;
    leiste.resize(200, 30);
    // grab() paints the toolbar into a pixmap without showing it, so whatever pictures its
    // painting needs are loaded by the time the plug-ins are counted again.
    leiste.grab();
    EXPECT_EQ(geladeneBildPlugins(), vorher);
}

TEST(SchriftVorbereitung, LaedtDieKonfigurationDieQtNimmt)
{
    // Start and wait are each called twice on purpose. The second start comes while the first may
    // still be running, and the second wait when there is nothing left to wait for; neither may
    // hang or load anew.
    SchriftenVorbereitungStarten();
    SchriftenVorbereitungStarten();
    SchriftenVorbereitungAbwarten();
    SchriftenVorbereitungAbwarten();
    // Asked only after the wait, since FcConfigGetCurrent() would load a configuration by itself
    // if there were none yet. The pointer is kept to recognise this configuration again after Qt
    // has used it.
    FcConfig* konfiguration = FcConfigGetCurrent();
    ASSERT_NE(konfiguration, nullptr);
    // Listing the families makes Qt fill its font database, which is the moment it could set up a
    // configuration of its own. Without this call the comparison below would compare the pointer
    // before Qt had done anything.
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    // Qt's font database took the configuration that was loaded, not a second one.
    EXPECT_EQ(FcConfigGetCurrent(), konfiguration);
}

TEST(SchriftVorbereitung, WartetVorDemErstenFensterWennFontconfigsFcInitVorgehtWieHier)
{
    // This test program links fontconfig before the library: its search order reaches
    // fontconfig's FcInit first, so the start waits before its first window.
    void* fontconfig = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD gives a handle only for a library that is in the process already. A null handle
    // thus means that fontconfig is not loaded under this name, and the symbol lookups below would
    // tell nothing.
    ASSERT_NE(fontconfig, nullptr);
    // The lookup through the handle finds fontconfig's own FcInit, the one with RTLD_DEFAULT the
    // first in the global search order. Equal addresses mean that no other object's FcInit comes
    // before it, which is the situation this test is about.
    EXPECT_EQ(::dlsym(fontconfig, "FcInit"), ::dlsym(RTLD_DEFAULT, "FcInit"));
    ::dlclose(fontconfig);
    // The preparation is started here too, so the test does not depend on an earlier one having
    // done it, for instance when it is run alone by a filter.
    SchriftenVorbereitungStarten();
    SchriftenVorbereitungVorDemErstenFenster();
    // Asked without SchriftenVorbereitungAbwarten() in between: the call made before the first
    // window has to have done the waiting itself.
    EXPECT_TRUE(SchriftenVorbereitet());
}

TEST(BildDatei, LiestWieQtUndLaedtFuerEigeneFormateKeinPlugin)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The sample is a resource built into Qt's widgets library, so the test needs no picture file
    // of its own on disk.
    const QString png = QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png");
    const QImage muster = BildDateiLesen(png);
    ASSERT_FALSE(muster.isNull());
    // The format is given apart from the name, so that ending and contents can disagree, as in
    // falsch.png, which holds a BMP. The check is an EXPECT because gtest's ASSERT macros return
    // without a value and cannot stand in a lambda that returns a path.
    const auto schreiben = [&](const QString& name, const char* format) {
        const QString pfad = ordner.filePath(name);
        EXPECT_TRUE(muster.save(pfad, format));
        return pfad;
    };
    // One file, whether it is to be read without a plug-in, and the picture it gave. The result is
    // kept here because the files are read in two passes and compared only afterwards.
    struct Fall
    {
        QString datei;
        bool eigenesFormat;
        QImage gelesen = {};
    };
    // The files are written while this array is built, before the plug-ins are counted, so a
    // plug-in that saving loads is not put down to reading. bild.XPM has its ending in capitals to
    // show that case makes no difference. fehlt.png is never written and stands for the file that
    // is missing.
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
    // These files have to be read through Bild() before QPixmap touches a file of the list: Qt's
    // default reading may load plug-ins, and after that the count could no longer show which of
    // the two did it.
    for (Fall& f : fälle)
        if (f.eigenesFormat)
            f.gelesen = Bild(f.datei).toImage();
    EXPECT_EQ(geladeneBildPlugins(), vorher);
    for (Fall& f : fälle) {
        SCOPED_TRACE(f.datei.toStdString());
        // The rest is read only now, after the count was checked, since finding out a format from
        // the contents may load plug-ins.
        if (!f.eigenesFormat)
            f.gelesen = Bild(f.datei).toImage();
        const QImage erwartet = QPixmap(f.datei).toImage();
        // For the missing file both pictures are null, and null pictures are equal, so this line
        // covers it too.
        EXPECT_EQ(f.gelesen, erwartet);
        // BildDateiLesen() is checked on its own beside Bild(): it has to fail for the same files
        // as Qt's reading, here for fehlt.png, and to succeed for the others.
        EXPECT_EQ(BildDateiLesen(f.datei).isNull(), erwartet.isNull());
    }
}

TEST(BildDatei, EinBildDesProgrammsWirdEinmalGelesenEineDateiJedesMal)
{
    // A picture built into the program is read once and then handed out again (the same
    // pixmap, so no second decoding); a file on disk is read anew, as it may have changed.
    const QString eingebaut = QStringLiteral(":/qt-project.org/styles/commonstyle/images/filecontents-16.png");
    const QPixmap erstes = Bild(eingebaut);
    // The second request passes the name as a C string, the first as a QString; both spellings
    // must lead to the same kept picture.
    const QPixmap zweites = Bild(eingebaut.toUtf8().constData());
    ASSERT_FALSE(erstes.isNull());
    // The cache key tells more than the pixels would: copies of one QPixmap share it, while a
    // picture decoded a second time gets a new key even if every pixel is the same.
    EXPECT_EQ(erstes.cacheKey(), zweites.cacheKey());
    EXPECT_EQ(zweites.toImage(), QPixmap(eingebaut).toImage());
    // A resource that does not exist gives a null pixmap, which callers can test for.
    EXPECT_TRUE(Bild(QStringLiteral(":/gibt/es/nicht.png")).isNull());

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("bild.png"));
    ASSERT_TRUE(erstes.toImage().save(datei, "PNG"));
    const QPixmap vorher = Bild(datei);
    // The new contents differ from the old in size and colour. Were the first picture handed out
    // again for the same path, the size check below would already show it.
    QImage anders(7, 5, QImage::Format_ARGB32);
    anders.fill(Qt::red);
    ASSERT_TRUE(anders.save(datei, "PNG"));
    const QPixmap nachher = Bild(datei);
    // Checked after the file was overwritten: a pixmap handed out earlier keeps its picture and
    // does not follow the file.
    EXPECT_EQ(vorher.size(), erstes.size());
    EXPECT_EQ(nachher.size(), QSize(7, 5));
    // Converted first because the way through a PNG file and a pixmap may change the pixel format,
    // and pictures of different formats need not compare equal. The colour is opaque, so the
    // conversion loses nothing.
    EXPECT_EQ(nachher.toImage().convertToFormat(QImage::Format_ARGB32), anders);
}

TEST(ProgrammStil, DerRahmenEinerGruppeKommtAusDemVorgehaltenenBild)
{
    const QString datei = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    // Emptied first, so that what is found below was put there by StilBilderVorhalten() and not by
    // an earlier painting of a group box.
    QPixmapCache::clear();
    const int vorher = geladeneBildPlugins();
    StilBilderVorhalten();
    QPixmap gefunden;
    // find() reports whether there is an entry under the key and fills `gefunden` with it. The
    // test ends here when there is none, as the comparisons below need that picture.
    ASSERT_TRUE(QPixmapCache::find(PixmapCacheSchlüssel(datei), &gefunden));
    // QPixmap's own loading of the file finds it there: no plug-in is asked.
    const QPixmap geladen(datei);
    // This ties the program's key to Qt's. If PixmapCacheSchlüssel() built another key than
    // QPixmap does for the same file, the lookup above could still succeed, but QPixmap would
    // decode the file again and its cache key would differ.
    EXPECT_EQ(geladen.cacheKey(), gefunden.cacheKey());
    QGroupBox gruppe(QStringLiteral("Auswahl"));
    gruppe.resize(160, 80);
    const QImage vorgehalten = gruppe.grab().toImage();
    EXPECT_EQ(geladeneBildPlugins(), vorher);
    // The same frame as from the file read the default way.
    QPixmapCache::clear();
    // With the cache empty, this second painting has to get the frame's picture from the file. The
    // plug-ins are not counted any more, because this way of reading is allowed to load one.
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
    // Four kinds of painter. The first moves by whole pixels, so a kept picture can be laid down
    // pixel for pixel. With 2.5 the edges fall between pixels, with a scale of 1.5 one pixel
    // becomes one and a half, and an opacity of 0.5 mixes the panel with the background.
    const Maler maler[] = {{"verschoben", QTransform::fromTranslate(3, 2), 1.0},
        {"halb verschoben", QTransform::fromTranslate(2.5, 1), 1.0},
        {"vergrößert", QTransform::fromScale(1.5, 1.5), 1.0},
        {"halb durchsichtig", QTransform::fromTranslate(1, 1), 0.5}};
    int fälle = 0;
    // The sizes run from smaller than a panel's rounded corners and edges could need up to wide
    // fields, with 13x20 and 14x21 just one pixel apart, where a picture put together from parts
    // is most easily off by one.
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
                        // Assigned, not added: the flags initFrom() took from the widget are
                        // dropped, so that the bits of `zustand` alone decide about enabled, focus
                        // and read-only.
                        option.state = QStyle::State_Sunken;
                        // `zustand` counts through the combinations of three flags as bits: 1 is
                        // enabled, 2 has the focus, 4 is read-only. The value 5, for example, is
                        // an enabled, read-only field without focus; 0 is a disabled one with the
                        // disabled colours.
                        if (zustand & 1)
                            option.state |= QStyle::State_Enabled;
                        else
                            option.palette.setCurrentColorGroup(QPalette::Disabled);
                        if (zustand & 2)
                            option.state |= QStyle::State_HasFocus;
                        if (zustand & 4)
                            option.state |= QStyle::State_ReadOnly;
                        // Set after the colour group was chosen above, since the colour goes into
                        // the current group only. For a disabled field the yellow must be in the
                        // disabled group, or the style would paint with the old base colour. An
                        // invalid colour means the palette stays as it is.
                        if (grund.isValid())
                            option.palette.setColor(option.palette.currentColorGroup(), QPalette::Base, grund);
                        const auto zeichnen = [&](const QStyle& s) {
                            // Twice the size and 8 more leaves room for the largest drawing: a
                            // field 200 wide takes 300 pixels at the scale of 1.5, and the picture
                            // is 408 wide. Painting beyond the panel's edge would therefore show
                            // as well.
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
                        // Drawn twice against the same expected picture: the first call may have
                        // to make the kept picture, the second can use it. An error in storing or
                        // in laying it down again shows only in the second.
                        EXPECT_EQ(zeichnen(stil), erwartet);
                        EXPECT_EQ(zeichnen(stil), erwartet);
                        ++fälle;
                    }
    // 7 sizes, 8 states, 2 line widths, 2 colours and 4 painters make 896. The number guards the
    // loops: a list emptied by mistake would otherwise let the test pass without comparing
    // anything.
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
    // The four fields get the same rectangle and line width, so they differ by the widget alone.
    // The combo box's field comes again after the one on its own: a picture kept for the lone
    // field must not be given to it just because the size matches.
    for (QLineEdit* feld : {auswahl.lineEdit(), zahl.findChild<QLineEdit*>(), &allein, auswahl.lineEdit()}) {
        // findChild() gives null if the spin box has no line edit as a child; the option below
        // would then be filled from nothing.
        ASSERT_NE(feld, nullptr);
        QStyleOptionFrame option;
        option.initFrom(feld);
        option.rect = QRect(0, 0, 90, 22);
        option.lineWidth = 1;
        // Added to the flags from initFrom(), unlike in the test before, so the field's own state,
        // such as enabled, stays in the option.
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
    // The second entry lacks State_Enabled; for it the loop below also switches the palette to the
    // disabled colours, as flag and colours have to go together.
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
                        // The picture is 8 pixels larger each way than the button. At the offset
                        // (3, 5) this leaves 5 pixels to the right and 3 below, so painting
                        // outside the button's rectangle is noticed.
                        return aufEinemVerlauf(größe + QSize(8, 8), lage, [&](QPainter& p) {
                            s.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &p, nullptr);
                        });
                    };
                    const QImage ersteMal = zeichnen(stil);
                    const QImage ausDemSpeicher = zeichnen(stil);
                    // The base style keeps button pictures in QPixmapCache too, and the style
                    // wrapped by `stil` may have put one there. Emptied here, the reference is
                    // really painted anew; emptied again after it, the next case starts without
                    // pictures and its first drawing is a first one.
                    QPixmapCache::clear();
                    const QImage erwartet = zeichnen(*basis);
                    QPixmapCache::clear();
                    EXPECT_EQ(ersteMal, erwartet);
                    EXPECT_EQ(ausDemSpeicher, erwartet);
                    ++fälle;
                }
    // 5 sizes, 6 states, 3 kinds and 2 offsets.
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
                // QWidget::setStyle() does not take ownership. Both styles are declared before the
                // combo box and so outlive it.
                auswahl.setStyle(&stil);
                QPixmapCache::clear();
                const QImage ist = auswahl.grab().toImage();
                // The same combo box is painted again with only the style exchanged, so text, size
                // and state cannot be the reason for a difference. The cache is emptied before
                // each of the two pictures.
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
    // Linux lists the threads of a process under /proc/self/task, one directory per thread, with
    // the thread's name in the file comm. Counting there also finds pools that have no public
    // access in Qt.
    int anzahl = 0;
    const QDir fäden(QStringLiteral("/proc/self/task"));
    for (const QString& faden : fäden.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(fäden.filePath(faden + QStringLiteral("/comm")));
        // Qt names its pool threads "Thread (pooled)", exactly the 15 characters Linux keeps of a
        // thread's name. The file ends in a newline, hence startsWith. A thread that ends between
        // the listing and the opening has no file any more and is skipped.
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)"))
            ++anzahl;
    }
    return anzahl;
}

/// Where two pictures first differ.
std::string ersteMalAnders(const QImage& a, const QImage& b)
{
    // Comes first because the loops below run over the size of `a` and read the same places in
    // `b`; with a smaller `b` they would reach outside it.
    if (a.size() != b.size() || a.format() != b.format())
        return "Größe oder Format";
    int anders = 0;
    std::string wo;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                // The old value is tested while the count goes up, so only the first difference,
                // row by row from the top, is written down. The result reads like "3 Pixel, zuerst
                // 12,4: ff203040 statt ff203041", the colours as eight hexadecimal digits. For
                // equal pictures it would be "0 Pixel" with no place.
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
    // `mal` is how often the window is painted: with 1 the loop below does not run, with 2 the
    // window is painted once more and that second picture returned. Each call builds its own
    // window and destroys it at the end, so no state passes from one style to the other through a
    // widget.
    const auto gemalt = [&](QStyle* s, int mal) {
        const std::unique_ptr<QWidget> fenster = bauen();
        fenster->setStyle(s);
        // A widget's style is not handed down to its children, so every child at any depth gets it
        // too. Otherwise parts such as a tab widget's tab bar would be painted by the
        // application's style in both pictures and prove nothing.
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
    // gtest evaluates what is streamed after the check only when the check fails, so the pixel by
    // pixel search costs nothing in the many cases that match.
    EXPECT_EQ(ersteMal, erwartet) << ersteMalAnders(ersteMal, erwartet);
    EXPECT_EQ(ausDemSpeicher, erwartet) << ersteMalAnders(ausDemSpeicher, erwartet);
}

/// Paints with `malen` in the program style and then in the base style: the program style starts
/// no thread of the raster engine's pool; the base style does, when the pool had fewer than two.
template <class Malen> void keineFädenWieDerBasisstil(Malen malen)
{
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(basisstilName()));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(basisstilName()));
    QThreadPool* pool = QThreadPool::globalInstance();
    const int ablauf = pool->expiryTimeout();
    // A negative timeout keeps idle pool threads from ending. Were one to end while `malen` runs,
    // a newly started one could make up for it and the count would look unchanged. The old value
    // is put back at the end, as the pool belongs to the whole process.
    pool->setExpiryTimeout(-1);
    const int vorher = poolFäden();
    // The program's style has to paint first: after the base style the pool holds threads that are
    // ready for more work, and a painting that uses them would no longer raise the count.
    malen(&stil);
    EXPECT_EQ(poolFäden(), vorher);
    malen(basis.get());
    // With two or more threads there already, the base style may find enough of them idle and
    // start none, so an increase can be demanded only below that. The check on the program's style
    // holds either way.
    if (vorher < 2) {
        EXPECT_GT(poolFäden(), vorher);
    }
    pool->setExpiryTimeout(ablauf);
}

} // namespace

TEST(ProgrammStil, ReiterUndGruppenrahmenWieVomBasisstil)
{
    // Tab widgets and group boxes of every size have the pixels the base style draws, for each tab
    // position, state, title, font and writing direction, the first time and from the cache.
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(basisstilName()));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(basisstilName()));
    // From a size too small for title and tabs up to a large window, with one very narrow and
    // tall, so that a frame put together from corners and edges is also tried where the parts
    // hardly have room.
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
                            // The second tab is the current one, so the current tab does not sit
                            // at the start of the bar, and a tab that is not chosen stands before
                            // it.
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
                                // Set on the window and not on the group box: children inherit the
                                // writing direction, as they do in a real dialogue.
                                fenster->setLayoutDirection(richtung);
                                fenster->resize(größe + QSize(10, 10));
                                auto* gruppe = new QGroupBox(titel, fenster.get());
                                gruppe->setCheckable(ankreuzbar);
                                // Disabled only when checkable and in the 20 point font, so
                                // disabled boxes are covered without another loop. Checkable with
                                // 0 points stays enabled, and so does a box that is not checkable.
                                gruppe->setEnabled(!ankreuzbar || punkte == 0);
                                // 0 stands for the font the box has anyway; a font takes only
                                // sizes above zero.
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
    // 5 sizes, 4 positions, 2 states and 2 directions make 80 tab widgets; 5 sizes, 2 titles, and
    // 2 each of checkable, font and direction make 80 group boxes.
    EXPECT_EQ(fälle, 160);
    // The frames drawn directly on a background of changing colours, at an offset.
    for (const QSize größe : größen)
        for (const auto element : {QStyle::PE_FrameTabWidget, QStyle::PE_FrameGroupBox}) {
            SCOPED_TRACE(
                testing::Message() << "Element " << int(element) << " " << größe.width() << "x" << größe.height());
            QGroupBox gruppe(QStringLiteral("Auswahl"));
            QStyleOptionTabWidgetFrame reiterOption;
            QStyleOptionFrame rahmenOption;
            // A style looks at the real type of the option it gets, so each element needs its own
            // kind: the tab frame one with the fields for tabs, the group box the plain frame
            // option. The reference to the common base lets the lines below fill either one.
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
    keineFädenWieDerBasisstil([](QStyle* s) {
        // Both frames are painted at sizes where the base style's painting does start threads; the
        // helper checks this in its second run. With small widgets the first half of the check
        // would pass without meaning much.
        QTabWidget reiter;
        reiter.addTab(new QWidget, QStringLiteral("Übersicht"));
        reiter.resize(640, 470);
        reiter.setStyle(s);
        QGroupBox gruppe(QStringLiteral("Auswahl"));
        gruppe.resize(400, 300);
        gruppe.setStyle(s);
        reiter.grab();
        gruppe.grab();
    });
}

TEST(ProgrammStil, LangeBildlaufleistenWieVomBasisstil)
{
    // Scroll bars of every length have the pixels the base style draws, in each direction, at
    // each position, enabled or not, in both writing directions, and with a part under the mouse
    // or pressed.
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(basisstilName()));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(basisstilName()));
    for (const auto richtung : {Qt::Horizontal, Qt::Vertical})
        for (const int länge : {60, 96, 140, 300, 900})
            for (const int wert : {0, 37, 100})
                for (const int seite : {5, 1000})
                    for (const bool frei : {true, false})
                        for (const auto schrift : {Qt::LeftToRight, Qt::RightToLeft}) {
                            SCOPED_TRACE(testing::Message()
                                << "Leiste " << int(richtung) << " Länge " << länge << " Wert " << wert << " Seite "
                                << seite << " frei " << frei << " Richtung " << int(schrift));
                            wieDerBasisstil(
                                [&] {
                                    auto leiste = std::make_unique<QScrollBar>(richtung);
                                    // The range comes before the value: a slider limits its value
                                    // to the current range, which ends at 99 by default, so a
                                    // value of 100 set first would be cut to 99 and the end
                                    // position never painted.
                                    leiste->setRange(0, 100);
                                    // The page step sets the slider's length as its share of range
                                    // plus page step. 1000 over a range of 100 gives 1000/1100,
                                    // about nine tenths of the groove; 5 gives 5/105, under a
                                    // twentieth, which short bars raise to the style's smallest
                                    // length.
                                    leiste->setPageStep(seite);
                                    leiste->setValue(wert);
                                    leiste->setEnabled(frei);
                                    leiste->setLayoutDirection(schrift);
                                    leiste->resize(richtung == Qt::Horizontal ? QSize(länge, 16) : QSize(16, länge));
                                    return std::unique_ptr<QWidget>(std::move(leiste));
                                },
                                stil,
                                *basis);
                        }
    // Drawn directly on a background of changing colours, at an offset, with a part active.
    QScrollBar leiste(Qt::Horizontal);
    for (const auto richtung : {Qt::Horizontal, Qt::Vertical})
        for (const auto teil : {QStyle::SC_None,
                 QStyle::SC_ScrollBarSlider,
                 QStyle::SC_ScrollBarAddLine,
                 QStyle::SC_ScrollBarSubLine,
                 QStyle::SC_ScrollBarAddPage})
            for (const auto zustand : {QStyle::State_MouseOver, QStyle::State_Sunken}) {
                SCOPED_TRACE(testing::Message()
                    << "Leiste " << int(richtung) << " Teil " << int(teil) << " Zustand " << int(zustand));
                QStyleOptionSlider option;
                option.initFrom(&leiste);
                option.orientation = richtung;
                // The widget behind the option is a horizontal bar throughout, while the
                // orientation changes with the loop. The flag is therefore cleared and set again
                // from `richtung`, so that it agrees with the orientation field whichever of the
                // two a style reads.
                option.state = (option.state & ~QStyle::State_Horizontal) | zustand
                    | (richtung == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
                option.rect = richtung == Qt::Horizontal ? QRect(0, 0, 500, 16) : QRect(0, 0, 16, 500);
                option.minimum = 0;
                option.maximum = 100;
                option.pageStep = 30;
                option.sliderPosition = option.sliderValue = 40;
                option.subControls = QStyle::SC_All;
                // SC_None together with a mouse or pressed state means that the bar is under the
                // mouse, but none of its parts is the active one.
                option.activeSubControls = teil;
                const auto zeichnen = [&](const QStyle& s) {
                    return aufEinemVerlauf(option.rect.size() + QSize(8, 8), QPoint(3, 5), [&](QPainter& p) {
                        s.drawComplexControl(QStyle::CC_ScrollBar, &option, &p, &leiste);
                    });
                };
                const QImage erwartet = zeichnen(*basis);
                const QImage gezeichnet = zeichnen(stil);
                EXPECT_EQ(gezeichnet, erwartet) << ersteMalAnders(gezeichnet, erwartet);
            }
}

TEST(ProgrammStil, LangeBildlaufleistenUndKopfzeilenStartenKeineFädenDesRasters)
{
    // The base style's long scroll bars and wide header sections make the raster engine start
    // threads of its pool for their lines and fills; the program style's start none.
    keineFädenWieDerBasisstil([](QStyle* s) {
        for (const auto richtung : {Qt::Horizontal, Qt::Vertical}) {
            QScrollBar leiste(richtung);
            leiste.setRange(0, 10);
            // A page step of 1000 over a range of 10 makes the slider fill about 99 hundredths of
            // the groove, so groove and slider are both long surfaces.
            leiste.setPageStep(1000);
            leiste.setStyle(s);
            leiste.resize(richtung == Qt::Horizontal ? QSize(900, 16) : QSize(16, 600));
            leiste.grab();
        }
        QHeaderView kopf(Qt::Horizontal);
        QStandardItemModel modell(1, 2);
        kopf.setModel(&modell);
        kopf.setStyle(s);
        // Only possible once the model is set, since the header takes its sections from the
        // model's columns. One section 700 wide in a header of 900 gives the wide fill that this
        // test needs.
        kopf.resizeSection(0, 700);
        kopf.resize(900, 24);
        kopf.grab();
    });
}

TEST(ProgrammStil, BreiteKopfzeilenWieVomBasisstil)
{
    // Wide header sections have the pixels the base style draws, for each position, state,
    // height and writing direction, drawn directly and in a table's header.
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(basisstilName()));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(basisstilName()));
    QHeaderView kopf(Qt::Horizontal);
    for (const int breite : {60, 96, 150, 400, 1000})
        for (const int höhe : {20, 31})
            for (const auto lage : {QStyleOptionHeader::Beginning,
                     QStyleOptionHeader::Middle,
                     QStyleOptionHeader::End,
                     QStyleOptionHeader::OnlyOneSection})
                for (const auto zustand :
                    {QStyle::State_None, QStyle::State_Sunken, QStyle::State_MouseOver, QStyle::State_On})
                    for (const auto schrift : {Qt::LeftToRight, Qt::RightToLeft})
                        for (const bool ziel : {false, true}) {
                            SCOPED_TRACE(testing::Message()
                                << "Kopf " << breite << "x" << höhe << " Lage " << int(lage) << " Zustand "
                                << int(zustand) << " Richtung " << int(schrift) << " Ziel " << ziel);
                            // This version of the header option is the one with the field for a
                            // drag target, which is set below.
                            QStyleOptionHeaderV2 option;
                            option.initFrom(&kopf);
                            option.rect = QRect(0, 0, breite, höhe);
                            option.orientation = Qt::Horizontal;
                            option.position = lage;
                            // Added to the flags from initFrom(), so State_None leaves the
                            // header's own state as it is and the others come on top.
                            option.state |= zustand;
                            option.direction = schrift;
                            option.isSectionDragTarget = ziel;
                            const auto zeichnen = [&](const QStyle& s) {
                                return aufEinemVerlauf(option.rect.size() + QSize(8, 8),
                                    QPoint(3, 5),
                                    [&](QPainter& p) { s.drawControl(QStyle::CE_HeaderSection, &option, &p, &kopf); });
                            };
                            const QImage gezeichnet = zeichnen(stil);
                            const QImage erwartet = zeichnen(*basis);
                            EXPECT_EQ(gezeichnet, erwartet) << ersteMalAnders(gezeichnet, erwartet);
                            // The second time from the kept picture.
                            const QImage wieder = zeichnen(stil);
                            // Compared with the base style's picture and not just with the first
                            // drawing, so that the message names the places that differ from what
                            // is right.
                            EXPECT_EQ(wieder, erwartet) << ersteMalAnders(wieder, erwartet);
                        }
    wieDerBasisstil(
        [] {
            auto tabelle = std::make_unique<QTableView>();
            // The model belongs to the table. The function returns the table alone, so the model
            // has to live as long as the window and go with it.
            auto* modell = new QStandardItemModel(3, 3, tabelle.get());
            modell->setHorizontalHeaderLabels({QStringLiteral("Nummer"), QStringLiteral("Empfänger"), QString()});
            tabelle->setModel(modell);
            tabelle->horizontalHeader()->setStretchLastSection(true);
            // One column made wide in the middle and the last one stretched over the rest, the
            // latter with an empty title, so the table's header has wide sections with and without
            // text.
            tabelle->setColumnWidth(1, 300);
            tabelle->resize(700, 200);
            return std::unique_ptr<QWidget>(std::move(tabelle));
        },
        stil,
        *basis);
}

TEST(ProgrammStil, BreiteKopfzeileMitNeuenFarbenNeuGezeichnet)
{
    // A wide header section's kept picture belongs to its colours: with other colours, and back,
    // the section has the base style's pixels each time.
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(basisstilName()));
    ASSERT_TRUE(basis);
    ProgrammStil stil(QStyleFactory::create(basisstilName()));
    QHeaderView kopf(Qt::Horizontal);
    QPalette anders = kopf.palette();
    anders.setColor(QPalette::Button, QColor(200, 60, 40));
    anders.setColor(QPalette::Window, QColor(30, 90, 160));
    // The first colours come back in the third round, when pictures for both palettes may be kept.
    // A picture stored without regard to the colours would be wrong in the second round, one
    // overwritten by the second palette in the third.
    for (const QPalette& farben : {kopf.palette(), anders, kopf.palette()}) {
        QStyleOptionHeaderV2 option;
        option.initFrom(&kopf);
        // Has to follow initFrom(), which fills the option with the widget's own palette and would
        // undo this.
        option.palette = farben;
        option.rect = QRect(0, 0, 300, 22);
        option.orientation = Qt::Horizontal;
        option.position = QStyleOptionHeader::Middle;
        const auto zeichnen = [&](const QStyle& s) {
            return aufEinemVerlauf(option.rect.size() + QSize(8, 8), QPoint(3, 5), [&](QPainter& p) {
                s.drawControl(QStyle::CE_HeaderSection, &option, &p, &kopf);
            });
        };
        const QImage erwartet = zeichnen(*basis);
        const QImage gezeichnet = zeichnen(stil);
        EXPECT_EQ(gezeichnet, erwartet) << ersteMalAnders(gezeichnet, erwartet);
    }
}

TEST(StueckweiserMaler, ZeichnetWieDerMalerSelbst)
{
    // Each drawing, through the piecewise painter, has the pixels of the painter it draws on, with
    // half-transparent pens and brushes on a background of changing colours; that painter's state
    // is as before afterwards.
    QPixmap pfeil(9, 7);
    pfeil.fill(QColor(20, 120, 40, 140));
    // The gradient runs over the whole height of the picture, in the painter's coordinates. A fill
    // cut into pieces must keep it running through; were it to start anew in each piece, the
    // colours would jump at the cuts.
    QLinearGradient verlauf(0, 0, 0, 300);
    verlauf.setColorAt(0, QColor(255, 255, 255, 200));
    verlauf.setColorAt(1, QColor(10, 30, 90, 120));
    const QColor halb(60, 20, 20, 90);
    const std::pair<const char*, std::function<void(QPainter&)>> zeichnungen[] = {
        {"mit dem Zustand des Malers",
            [&](QPainter& p) {
                // This drawing sets no pen, brush or font. It comes out right only if the
                // piecewise painter has taken over what `vorbereiten` set on the painter
                // underneath.
                p.drawLine(2, 3, 390, 3);
                p.drawRect(QRect(10, 10, 200, 100));
                p.drawText(QPoint(30, 200), QStringLiteral("Übersicht"));
            }},
        {"lange Linien",
            [&](QPainter& p) {
                // Half-transparent so that overlaps show: an alpha of 90 covers about 35 percent,
                // and a pixel painted by two pieces would be covered by about 58 percent and stand
                // out. An opaque pen would hide it.
                p.setPen(halb);
                p.drawLine(2, 3, 390, 3);
                // The same kind of line from right to left, as cutting into pieces must not depend
                // on which end comes first.
                p.drawLine(390, 9, 2, 9);
                p.drawLine(5, 2, 5, 290);
                p.drawLine(11, 290, 11, 2);
                p.drawLine(20, 20, 83, 20);
                p.drawLine(30, 30, 300, 200);
            }},
        {"Rechtecke mit Rand",
            [&](QPainter& p) {
                p.setPen(halb);
                p.setBrush(QColor(0, 0, 200, 60));
                p.drawRect(QRect(4, 4, 380, 12));
                p.drawRect(QRect(10, 30, 12, 250));
                p.drawRect(QRect(40, 40, 200, 200));
                p.drawRect(QRect(250, 40, 63, 63));
                p.setBrush(Qt::NoBrush);
                // A rectangle one pixel high with a pen is drawn over two rows, 120 and 121: upper
                // and lower edge touch and no inside remains. Corners or edges painted twice would
                // show here, and likewise in the narrow one below.
                p.drawRect(QRect(260, 120, 120, 1));
                p.drawRect(QRect(300, 130, 1, 150));
            }},
        {"hohe Füllungen",
            [&](QPainter& p) {
                p.fillRect(QRect(3, 3, 100, 280), verlauf);
                p.fillRect(QRect(110, 3, 40, 280), QColor(200, 10, 10, 77));
                // Without a pen the rectangle is just its filling, 200 by 270 pixels, with no edge
                // around it.
                p.setPen(Qt::NoPen);
                p.setBrush(verlauf);
                p.drawRect(QRect(160, 10, 200, 270));
            }},
        {"Beschnitt, gesichert und zurück",
            [&](QPainter& p) {
                p.setPen(halb);
                p.setClipRect(QRect(20, 20, 300, 200));
                // Runs past the clip on both sides: of the columns 0 to 399 only 20 to 319 may be
                // painted.
                p.drawLine(0, 25, 399, 25);
                p.save();
                // Replaces the clip of the outer state until restore(); the area is now columns 50
                // to 149 and no longer the part it shares with the first clip.
                p.setClipRect(QRect(50, 0, 100, 299), Qt::ReplaceClip);
                p.drawRect(QRect(10, 30, 380, 100));
                // Narrows that area to rows 50 to 89, so the fill over the whole picture that
                // follows colours only 100 by 40 pixels.
                p.setClipRect(QRect(0, 50, 399, 40), Qt::IntersectClip);
                p.fillRect(QRect(0, 0, 399, 299), QColor(0, 200, 0, 50));
                p.restore();
                // After restore() the first clip must be back. It ends at row 219, so the lower
                // edge of this rectangle, at row 250, must not appear.
                p.drawRect(QRect(10, 150, 380, 100));
                p.setClipping(false);
                // Row 280 lies outside both clips used before, so the line is visible only if the
                // clip was really switched off.
                p.drawLine(0, 280, 399, 280);
            }},
        {"verschoben, halb deckend, Bilder und Text",
            [&](QPainter& p) {
                // Comes on top of the (1, 2) the picture starts with, so the origin is now at (8,
                // 13). Both shifts have to add up when a piece is laid down.
                p.translate(7, 11);
                p.setOpacity(0.6);
                p.setPen(halb);
                p.drawLine(0, 0, 350, 0);
                p.drawPixmap(QPoint(20, 20), pfeil);
                // The pixmap is 9 by 7, so this draws it at twice its size, where the line above
                // draws it unscaled.
                p.drawPixmap(QRect(40, 20, 18, 14), pfeil);
                p.setRenderHint(QPainter::Antialiasing);
                p.drawEllipse(QRectF(60.5, 40.5, 100, 60));
                const QPoint dreieck[] = {{200, 50}, {260, 120}, {180, 140}};
                p.setBrush(QColor(250, 200, 0, 120));
                p.drawPolygon(dreieck, 3);
                p.setPen(Qt::black);
                p.drawText(QPoint(30, 200), QStringLiteral("Übersicht"));
            }},
    };
    for (const auto& [name, zeichnen] : zeichnungen) {
        SCOPED_TRACE(name);
        QFont schrift = QApplication::font();
        schrift.setPointSize(15);
        // Done on both sides before drawing, with values that differ from a new painter's, so a
        // state that is not taken over cannot go unnoticed.
        const auto vorbereiten = [&](QPainter& p) {
            p.setPen(Qt::red);
            p.setBrush(QColor(0, 90, 0, 70));
            p.setFont(schrift);
        };
        const QImage erwartet = aufEinemVerlauf(QSize(400, 300), QPoint(1, 2), [&](QPainter& p) {
            vorbereiten(p);
            zeichnen(p);
        });
        QTransform danach;
        const QImage gezeichnet = aufEinemVerlauf(QSize(400, 300), QPoint(1, 2), [&](QPainter& p) {
            vorbereiten(p);
            {
                // The inner block sets the order of ending: `maler` is declared last and ends
                // first, as a painter must end before the device it paints on is destroyed, and
                // both are gone before the state of `p` is looked at.
                StückweiserMaler stückweise(&p);
                QPainter maler(&stückweise);
                // A new QPainter starts with its own defaults, such as a black pen and no brush,
                // and knows nothing of `p`. Hence this call before the drawing.
                stückweise.zustandÜbernehmen(maler);
                zeichnen(maler);
            }
            // Read in here because `p` is gone once aufEinemVerlauf() returns. The value starts as
            // the identity, so the comparison with (1, 2) below also shows that this line was
            // reached.
            danach = p.worldTransform();
            EXPECT_EQ(p.pen().color(), QColor(Qt::red));
            EXPECT_FALSE(p.hasClipping());
        });
        EXPECT_EQ(danach, QTransform::fromTranslate(1, 2));
        EXPECT_EQ(gezeichnet, erwartet) << ersteMalAnders(gezeichnet, erwartet);
    }
}

namespace
{

/// A group box that gives out the option its paint would take.
class OffeneGruppe : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;
    // initStyleOption() is protected in QGroupBox, so it takes a derived class to reach it. It
    // fills in what the box itself would hand to the style, such as title, alignment and font
    // measures.
    QStyleOptionGroupBox option() const
    {
        QStyleOptionGroupBox o;
        initStyleOption(&o);
        return o;
    }
};

} // namespace

TEST(ProgrammStil, TitelUndKaestchenEinerGruppeWieVomBasisstil)
{
    // A group box's parts are where the base style puts them, for Fusion and Windows, titles,
    // fonts, check boxes, alignments, writing directions, flat frames, sizes and places, the first
    // time and when the title's size is known already.
    int fälle = 0;
    // Named outright instead of taken from the application, so that both ways of placing a title
    // are tested whatever style Qt chose for the platform.
    for (const QString& name : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        const std::unique_ptr<QStyle> basis(QStyleFactory::create(name));
        ASSERT_TRUE(basis);
        ProgrammStil stil(QStyleFactory::create(name));
        for (const QString& titel : {QStringLiteral("Leistungserbringer"),
                 QStringLiteral("&Übersicht"),
                 QString(),
                 QStringLiteral("Angaben zur häuslichen Krankenpflege (Verordnung)")})
            for (const int punkte : {0, 7, 20})
                for (const bool fett : {false, true})
                    for (const bool ankreuzbar : {false, true})
                        for (const auto ausrichtung : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight})
                            for (const auto richtung : {Qt::LeftToRight, Qt::RightToLeft})
                                for (const QRect ort :
                                    {QRect(0, 0, 400, 120), QRect(7, 3, 60, 40), QRect(0, 0, 5, 5)}) {
                                    SCOPED_TRACE(testing::Message()
                                        << name.toStdString() << " " << titel.toStdString() << " Schrift " << punkte
                                        << " fett " << fett << " ankreuzbar " << ankreuzbar << " Ausrichtung "
                                        << int(ausrichtung) << " Richtung " << int(richtung) << " " << ort.x() << ","
                                        << ort.y() << " " << ort.width() << "x" << ort.height());
                                    OffeneGruppe gruppe(titel);
                                    QFont schrift = gruppe.font();
                                    if (punkte > 0)
                                        schrift.setPointSize(punkte);
                                    schrift.setBold(fett);
                                    gruppe.setFont(schrift);
                                    gruppe.setCheckable(ankreuzbar);
                                    // Flat is tied to the 7 point font, which covers flat boxes
                                    // without doubling the number of cases.
                                    gruppe.setFlat(punkte == 7);
                                    gruppe.setAlignment(ausrichtung);
                                    gruppe.setLayoutDirection(richtung);
                                    gruppe.setStyle(&stil);
                                    QStyleOptionGroupBox option = gruppe.option();
                                    // Only the option gets the rectangle; the box itself keeps its
                                    // size. The style has to work from the option, and 5 by 5
                                    // pixels is a place smaller than title and check box.
                                    option.rect = ort;
                                    for (const auto teil : {QStyle::SC_GroupBoxLabel,
                                             QStyle::SC_GroupBoxCheckBox,
                                             QStyle::SC_GroupBoxFrame,
                                             QStyle::SC_GroupBoxContents}) {
                                        const QRect erwartet
                                            = basis->subControlRect(QStyle::CC_GroupBox, &option, teil, &gruppe);
                                        EXPECT_EQ(
                                            stil.subControlRect(QStyle::CC_GroupBox, &option, teil, &gruppe), erwartet)
                                            << "Teil " << int(teil);
                                        // The same question once more, when the title's size can
                                        // come from the earlier answer.
                                        EXPECT_EQ(
                                            stil.subControlRect(QStyle::CC_GroupBox, &option, teil, &gruppe), erwartet)
                                            << "Teil " << int(teil) << ", bekannt";
                                    }
                                    ++fälle;
                                }
    }
    // Written as the product of the lists, in the order of the loops: styles, titles, fonts, bold,
    // checkable, alignments, directions, places; 1728 in all.
    EXPECT_EQ(fälle, 2 * 4 * 3 * 2 * 2 * 3 * 2 * 3);
    // An option measured in another font than its widget's, and a widget whose font changes after
    // its title was measured.
    const std::unique_ptr<QStyle> basis(QStyleFactory::create(QStringLiteral("Fusion")));
    ProgrammStil stil(QStyleFactory::create(QStringLiteral("Fusion")));
    OffeneGruppe gruppe(QStringLiteral("Zuzahlung"));
    gruppe.setStyle(&stil);
    QStyleOptionGroupBox option = gruppe.option();
    QFont groß = gruppe.font();
    groß.setPointSize(24);
    // Here the option's font measures belong to 24 points while the widget still has its normal
    // font. A title size taken from the widget's font, or kept under it, would be too small.
    option.fontMetrics = QFontMetrics(groß);
    EXPECT_EQ(stil.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &gruppe),
        basis->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &gruppe));
    // The option is a snapshot of the box, so it is fetched again here to drop the foreign
    // measures, and once more after the font changes below.
    option = gruppe.option();
    const QRect vorher = stil.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &gruppe);
    gruppe.setFont(groß);
    option = gruppe.option();
    const QRect nachher = stil.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &gruppe);
    EXPECT_EQ(nachher, basis->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &gruppe));
    // Makes sure that the change of font really changes the title's size. Were both sizes equal,
    // an outdated kept size would pass the check before this one.
    EXPECT_NE(nachher.size(), vorher.size());
}
