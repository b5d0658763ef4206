// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_logo.h"

#include "platform/os/special_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace framework::dialog
{

namespace
{

QLabel* label(QWidget* form, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, form);
    l->setObjectName(name);
    return l;
}

QFrame* logoLeiste(QWidget* form)
{
    auto* leiste = new QFrame(form);
    auto* layout = new QHBoxLayout(leiste);
    layout->setContentsMargins(0, 0, 0, 0);
    const char* farben[] = {"#c00000", "#ffc000", "#0070c0"};
    for (int i = 0; i < 3; ++i) {
        auto* form = new QFrame(leiste);
        form->setObjectName(QStringLiteral("shpLogo_") + QString::number(i));
        form->setFixedSize(24, 8);
        form->setStyleSheet(QStringLiteral("background:") + QString::fromLatin1(farben[i]));
        layout->addWidget(form);
    }
    layout->addStretch();
    return leiste;
}

} // namespace

LogoBlock::LogoBlock(QWidget* form)
{
    auto* layout = new QVBoxLayout;
    auto* titel = label(form, QStringLiteral("lblTitel"), QStringLiteral("Tessaro Server"));
    QFont fett = titel->font();
    fett.setBold(true);
    fett.setPointSize(fett.pointSize() + 4);
    titel->setFont(fett);
    layout->addWidget(titel);
    layout->addWidget(logoLeiste(form));
    Picture3 = label(form, QStringLiteral("Picture3"), QString());
    Picture3->setAlignment(Qt::AlignHCenter);
    layout->addWidget(Picture3);
    // The operator's contact lines, until an installation brings its own "logo.txt".
    const char* texte[] = {"", "kalVORI Tessaro", "Datenaustausch im Gesundheitswesen", "", "", ""};
    for (int i = 1; i <= 5; ++i)
        Label2[i] = label(form, QStringLiteral("Label2_") + QString::number(i), QString::fromUtf8(texte[i]));
    Label3 = label(form, QStringLiteral("Label3"), QStringLiteral("Unterstützung: über Ihren Systembetreuer"));
    for (int i : {4, 3, 2, 1, 5})
        layout->addWidget(Label2[i]);
    layout->addWidget(Label3);
    m_layout = layout;
}

void LogoBlock::zeilenSetzen(const QStringList& zeilen)
{
    for (int i = 1; i <= 5; ++i)
        Label2[i]->setText(zeilen.value(i - 1));
    Label3->setText(zeilen.value(5));
}

void LogoBlock::laden(const QString& ordner, qint64 mindestLänge, qint64 txtMindestLänge, bool txtNurMitBild)
{
    const QDir dir(ordner.isEmpty() ? platform::os::programFolder() : ordner);
    const QFileInfo gif(dir.filePath(QStringLiteral("logo.gif")));
    if (!gif.exists())
        return;
    const bool bild = gif.size() > mindestLänge;
    if (bild) {
        Picture3->setPixmap(QPixmap(gif.filePath()));
        Picture3->setAlignment(Qt::AlignHCenter);
    } else if (txtNurMitBild) {
        return;
    }
    QFile txt(dir.filePath(QStringLiteral("logo.txt")));
    if (!txt.exists())
        return;
    QStringList zeilen;
    if (txt.size() > txtMindestLänge && txt.open(QIODevice::ReadOnly)) {
        QString inhalt = QString::fromLocal8Bit(txt.readAll());
        inhalt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (inhalt.endsWith(QLatin1Char('\n')))
            inhalt.chop(1);
        if (!inhalt.isEmpty())
            zeilen = inhalt.split(QLatin1Char('\n'));
    }
    zeilenSetzen(zeilen);
}

void fensterZentrieren(QWidget* fenster)
{
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        fenster->adjustSize();
        const QRect r = bildschirm->availableGeometry();
        fenster->move(r.x() + (r.width() - fenster->width()) / 2, r.y() + (r.height() - fenster->height()) / 2);
    }
}

frmLogo::frmLogo(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen)
    , logo(this)
{
    setObjectName(QStringLiteral("frmLogo"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(logo.layout());
    lblDialogName = label(this, QStringLiteral("lblDialogName"), QStringLiteral("Der Dialog wird initialisiert"));
    lblAktivität = label(this, QStringLiteral("lblAktivität"), QString());
    layout->addWidget(lblDialogName);
    layout->addWidget(lblAktivität);
    frmLogfile = new QGroupBox(QStringLiteral("Logfile"), this);
    frmLogfile->setObjectName(QStringLiteral("frmLogfile"));
    auto* log = new QVBoxLayout(frmLogfile);
    rtfLogfile = new QTextEdit(frmLogfile);
    rtfLogfile->setObjectName(QStringLiteral("rtfLogfile"));
    rtfLogfile->setReadOnly(true);
    lblFehler = label(frmLogfile, QStringLiteral("lblFehler"), QStringLiteral("Meldungen sind fehlerhaft !!!!"));
    lblFehler->setStyleSheet(QStringLiteral("color: red"));
    lblDateinummer = label(frmLogfile, QStringLiteral("lblDateinummer"), QStringLiteral("Dateinummer Server"));
    shpDateinummer = new QFrame(frmLogfile);
    shpDateinummer->setObjectName(QStringLiteral("shpDateinummer"));
    shpDateinummer->setFrameShape(QFrame::Box);
    log->addWidget(rtfLogfile);
    log->addWidget(lblFehler);
    log->addWidget(lblDateinummer);
    log->addWidget(shpDateinummer);
    layout->addWidget(frmLogfile);
    frmLogfile->hide();
}

frmLogo::~frmLogo() = default;

void frmLogo::Form_Load(const QString& programmOrdner)
{
    logo.laden(programmOrdner, 1, 1, false);
    fensterZentrieren(this);
}

} // namespace framework::dialog
