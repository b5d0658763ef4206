// SPDX-License-Identifier: GPL-3.0-or-later
// An image list of a form file reads its pictures when first asked for: the answers are those
// of pictures read at once.
#include "platform/automation/automation_error.h"
#include "platform/ui/bild_datei.h"
#include "platform/ui/image_list.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::ui;

namespace
{

qint32 fehlerVon(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::automation::AutomationError& e) {
        return e.number();
    }
    return 0;
}

QString bildSchreiben(const QTemporaryDir& ordner, const QString& name, QColor farbe)
{
    QImage bild(16, 16, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.fillRect(2, 2, 12, 12, farbe);
    maler.end();
    const QString pfad = ordner.filePath(name);
    bild.save(pfad);
    return pfad;
}

} // namespace

TEST(BilderListe, BilderAusDerFormdateiWieSofortGelesen)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString rot = bildSchreiben(ordner, QStringLiteral("rot.png"), Qt::red);
    const QString blau = bildSchreiben(ordner, QStringLiteral("blau.png"), Qt::blue);
    const QStringList einträge {QStringLiteral("Rot=") + rot,
        blau,
        QStringLiteral("fehlt = ") + ordner.filePath(QStringLiteral("fehlt.png")),
        QStringLiteral("leer=")};

    ImageList liste;
    liste.setImages(einträge);
    EXPECT_EQ(liste.Images(), einträge);
    EXPECT_EQ(liste.Count(), 4);
    EXPECT_EQ(liste.Key(1), QStringLiteral("Rot"));
    EXPECT_EQ(liste.Key(2), QString());
    EXPECT_EQ(liste.IndexOf(QStringLiteral("FEHLT")), 3);
    EXPECT_EQ(liste.ListImage(QStringLiteral("rot")).toImage(), Bild(rot).toImage());
    EXPECT_EQ(liste.ListImage(2).toImage(), Bild(blau).toImage());
    EXPECT_FALSE(liste.ListImage(2).isNull());
    // Asked again, the same picture.
    EXPECT_EQ(liste.ListImage(2).cacheKey(), liste.ListImage(2).cacheKey());
    EXPECT_TRUE(liste.ListImage(3).isNull());
    EXPECT_TRUE(liste.ListImage(4).isNull());
    EXPECT_EQ(fehlerVon([&] { liste.ListImage(5); }), 35600);
    EXPECT_EQ(fehlerVon([&] { liste.ListImage(QStringLiteral("grün")); }), 35601);

    // Entries moved by one added before them keep their files.
    QPixmap grün(8, 8);
    grün.fill(Qt::green);
    liste.Add(1, QStringLiteral("grün"), grün);
    liste.Remove(3);
    EXPECT_EQ(liste.ListImage(1).toImage(), grün.toImage());
    EXPECT_EQ(liste.ListImage(2).toImage(), Bild(rot).toImage());
    EXPECT_TRUE(liste.ListImage(3).isNull());

    // A list read anew forgets the pictures it had.
    liste.setImages({blau});
    EXPECT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.ListImage(1).toImage(), Bild(blau).toImage());
}
