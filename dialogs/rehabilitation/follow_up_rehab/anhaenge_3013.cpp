// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/follow_up_rehab/anhaenge_3013.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_pdf_viewer.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/label.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>

namespace anschlussreha::anhang
{

using platform::automation::SafeArray;
using rehax::intern::element;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Elements from 1 on are attachments and element 0 is the total, so index 0, like any index past
// the end or a list that is no array, gives an empty text instead of an access outside the
// attachments.
QString inhalt(const Variant& liste, qint32 i)
{
    return liste.isArray() && i >= 1 && i <= liste.asArray().upperBound() ? element(liste.asArray().at(i), 3)
                                                                          : QString();
}

// Megabytes are decimal here, 1,000,000 characters each, written with the default locale's decimal
// separator: 1234567 characters with three places give 1.235 in an English locale and 1,235 in a
// German one.
QString mb(qint64 zeichen, int stellen)
{
    return QLocale().toString(double(zeichen) / 1000000.0, 'f', stellen);
}

QMenu* menü(QWidget* fenster)
{
    if (!fenster)
        return nullptr;
    // The menu is the menu bar's: looked for there before a search through the whole form,
    // which each caption of the attachments' items made again.
    if (auto* hauptfenster = qobject_cast<QMainWindow*>(fenster))
        if (QWidget* leiste = hauptfenster->menuWidget())
            if (auto* m = leiste->findChild<QMenu*>(QStringLiteral("mnuAnhänge")))
                return m;
    return fenster->findChild<QMenu*>(QStringLiteral("mnuAnhänge"));
}

/// An action of the window by its name. The window's actions are its own children, which a
/// search through the whole form looks at first too: they are looked at alone before it.
QAction* aktion(QWidget* fenster, const QString& name)
{
    if (auto* a = fenster->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
        return a;
    return fenster->findChild<QAction*>(name);
}

// Menu items count from 0 and attachments from 1, so item mnuAnhang_0 belongs to attachment 1.
// With anlegen false this is a pure lookup, whose null result tells MenüBeschriften that it has
// passed the last item.
QAction* eintrag(QWidget* fenster, qint32 i, bool anlegen)
{
    QMenu* m = menü(fenster);
    if (!m)
        return nullptr;
    const QString name = QStringLiteral("mnuAnhang_") + QString::number(i);
    if (auto* a = aktion(fenster, name))
        return a;
    if (!anlegen)
        return nullptr;
    // A further item goes behind the last one, before the separator.
    QAction* vor = nullptr;
    // Without a separator in the menu vor stays null, and insertAction then appends the item at
    // the end.
    for (QAction* a : m->actions())
        if (a->isSeparator()) {
            vor = a;
            break;
        }
    // The window is the parent, so the direct-children lookup in aktion finds the new item again.
    auto* a = new QAction(QStringLiteral("Anhang ") + QString::number(i + 1), fenster);
    // The object name is the key of the next lookup. Without it each new captioning would create
    // the same item once more.
    a->setObjectName(name);
    m->insertAction(vor, a);
    return a;
}

} // namespace

AnhangForm::~AnhangForm() = default;

// The upper bound equals the count because element 0 is taken by the total. The clamp to 0 makes
// an array with a negative upper bound count as empty.
qint32 Anzahl(const Variant& liste)
{
    return liste.isArray() ? std::max<qint32>(liste.asArray().upperBound(), 0) : 0;
}

// Both numbers are padded to two digits: index 2 of 12 with the stored type ".PDF" gives "Anhang
// (02-12).pdf". An index outside the list keeps its numbers but gets no file type, since there is
// no segment to read it from.
QString AnhangName(qint32 index, const Variant& liste)
{
    const qint32 n = Anzahl(liste);
    const QString name
        = QStringLiteral("Anhang (%1-%2)").arg(index, 2, 10, QLatin1Char('0')).arg(n, 2, 10, QLatin1Char('0'));
    if (index < 1 || index > n)
        return name + QStringLiteral(" Falscher Index");
    return name + element(liste.asArray().at(index), 2).toLower();
}

// Total and captions are computed anew from the contents on each call, so a caller changes the
// list first and calls this afterwards. Nothing is carried over from the previous captions.
void MenüBeschriften(Variant& liste, QWidget* fenster)
{
    const qint32 n = Anzahl(liste);
    qint64 summe = 0;
    for (qint32 i = 1; i <= n; ++i)
        summe += inhalt(liste, i).size();
    // A list that is not an array yet becomes one holding just the total, so that the write to
    // element 0 has a place to go. The count n was taken before and is 0 in this case.
    if (!liste.isArray())
        liste = Variant(SafeArray::of({Variant(0)}));
    // The total is stored before the menu is looked for, so the list stays consistent even for a
    // window without this menu.
    liste.array().set(0, Variant(qint32(summe)));
    QMenu* m = menü(fenster);
    if (!m)
        return;
    m->menuAction()->setVisible(n > 0);
    for (qint32 i = 1; i <= n; ++i)
        if (QAction* a = eintrag(fenster, i - 1, true)) {
            // Attachment 1 of 2 with 250000 characters of type ".pdf" reads "Anhang (01-02).pdf -
            // 0.250 MB", with the locale's separator. The numbers in the caption include the
            // count, so all items are rewritten when one is added.
            a->setText(
                AnhangName(i, liste) + QStringLiteral(" - ") + mb(inhalt(liste, i).size(), 3) + QStringLiteral(" MB"));
            a->setEnabled(true);
            a->setVisible(true);
        }
    // Items beyond the list after a deletion: back to their plain caption, disabled.
    for (qint32 i = n;; ++i) {
        // Items are looked up but not created here, otherwise the loop would find a next item
        // without end. It stops at the first missing number, which relies on the items being
        // numbered without gaps.
        QAction* a = eintrag(fenster, i, false);
        if (!a)
            break;
        a->setText(QStringLiteral("Anhang ") + QString::number(i + 1));
        a->setEnabled(false);
        // Item 0 is reached here just when the list is empty. It stays visible as a disabled
        // placeholder inside the menu, whose own entry was hidden above.
        a->setVisible(i == 0);
    }
    m->setTitle(
        QStringLiteral("Anhänge/") + QString::number(n) + QLatin1Char('/') + mb(summe, 1) + QStringLiteral("MB"));
    if (auto* a = aktion(fenster, QStringLiteral("mnuAnhangAusgabe")))
        a->setText(QStringLiteral("Ausgabe/Anzeige - ") + mb(summe, 3) + QStringLiteral(" MB"));
}

void AnhängeFüllen(Variant& liste, const Variant& segment, QWidget* fenster)
{
    if (!segment.isArray())
        return;
    if (!liste.isArray())
        liste = Variant(SafeArray::of({Variant(0)}));
    // Appending puts the segment behind the last attachment and leaves element 0 to
    // MenüBeschriften, which brings the total up to date.
    liste.array().append(segment);
    MenüBeschriften(liste, fenster);
}

bool AnhangAnhängen(const QString& pfad, Variant& liste, QWidget* fenster)
{
    QFile datei(pfad);
    // The isFile test also turns away directories. A file that cannot be opened ends here as well,
    // without a message and with the list unchanged.
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return false;
    const QString name = QFileInfo(pfad).fileName();
    // The type is the part after the last dot with the dot in front: "bericht.neu.PDF" gives
    // ".PDF", a name without a dot gives an empty type. The case is kept here and lowered in
    // AnhangName.
    const QString typ
        = name.contains(QLatin1Char('.')) ? QStringLiteral(".") + name.section(QLatin1Char('.'), -1) : QString();
    // Latin-1 maps each byte to one character, so binary content survives, the text's length is
    // the file size in bytes, and comparing two texts compares the files byte by byte.
    const QString text = QString::fromLatin1(datei.readAll());
    for (qint32 i = 1; i <= Anzahl(liste); ++i)
        if (inhalt(liste, i) == text) {
            const int antwort = platform::ui::MsgBox(QStringLiteral("Datei \"") + name
                    + QStringLiteral("\" bereits als Anhang vorhanden!\r\n\r\n"
                                     "Soll das Speichern des Dokumentes abgebrochen werden?"),
                platform::ui::MsgBoxStyle::YesNo | platform::ui::MsgBoxStyle::Exclamation);
            // The question asks about cancelling, so Yes leaves the list as it is. No ends the
            // search with the break below, so that several equal attachments lead to one question.
            if (antwort == platform::ui::MsgBoxResult::Yes)
                return false;
            break;
        }
    // The four elements are those the readers rely on: AnhangName takes the type from element 2
    // and inhalt the content from element 3.
    SafeArray dok(0, 3);
    dok.set(0, Variant(QStringLiteral("arDOK")));
    dok.set(1, Variant(QStringLiteral("DOK")));
    dok.set(2, Variant(typ));
    dok.set(3, Variant(text));
    AnhängeFüllen(liste, Variant(std::move(dok)), fenster);
    framework::dialog::kalVORITesDialog::FensterNachVorne(fenster);
    platform::ui::MsgBox(QStringLiteral("Datei \"") + name + QStringLiteral("\" als Anhang übernommen!"),
        platform::ui::MsgBoxStyle::Information);
    return true;
}

// The remaining attachments are copied in order into a new list, so the later ones move down:
// after deleting 2 of 3 the former attachment 3 is number 2. Numbers remembered elsewhere are
// stale after this call.
void AnhangLöschen(qint32 nummer, Variant& liste, QWidget* fenster)
{
    const qint32 n = Anzahl(liste);
    if (nummer < 1 || nummer > n)
        return;
    SafeArray neu = SafeArray::of({Variant(0)});
    for (qint32 i = 1; i <= n; ++i)
        if (i != nummer)
            neu.append(liste.asArray().at(i));
    liste = Variant(std::move(neu));
    MenüBeschriften(liste, fenster);
}

QString AusgabeName(const QString& präfix, qint32 index, const Variant& liste)
{
    // The content alone decides the ending: a stored file type never ends an output name.
    const QString name = framework::dialog::frmPDFViewer::AnhangDateinameBereinigen(
        präfix + QStringLiteral(" - ") + AnhangName(index, liste));
    return framework::dialog::frmPDFViewer::AusgabeDateiName(name, inhalt(liste, index));
}

void AnhängeAusgeben(const Variant& liste, const QString& präfix)
{
    const qint32 n = Anzahl(liste);
    if (n == 0) {
        platform::ui::MsgBox(QStringLiteral("Kein Anhang vorhanden"));
        return;
    }
    // Element 0 is an array with the prefix, and each element from 1 on holds a missing value, the
    // output name and the content. The viewer's button builds the same shape for a single
    // attachment.
    SafeArray ausgabe(0, n);
    ausgabe.set(0, Variant(SafeArray::of({Variant(präfix)})));
    for (qint32 i = 1; i <= n; ++i)
        ausgabe.set(i,
            Variant(SafeArray::of(
                {Variant::missing(), Variant(AusgabeName(präfix, i, liste)), Variant(inhalt(liste, i))})));
    platform::automation::callMethod(
        D::Sitzung, QStringLiteral("DokumentAusgabe"), {Variant(QStringLiteral("DateiausgabeSet")), Variant(ausgabe)});
}

// --- The viewer ---------------------------------------------------------------------------

frmAnhangAnzeige::frmAnhangAnzeige(AnhangForm& form, QWidget* eltern)
    : platform::ui::Form(eltern)
    , m_form(form)
{
    setObjectName(QStringLiteral("frmPDFViewer"));
    // The Window flag makes this a window of its own although it has a parent, which still owns
    // it.
    setWindowFlag(Qt::Window);
    setCaption(QStringLiteral("Dokument Anzeige"));
    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);
    resize(420, 120);
    auto beschriftung = [mitte](const char* text, int x, int y) {
        auto* l = new platform::ui::Label(mitte);
        l->setCaption(QString::fromUtf8(text));
        l->setGeometry(x, y + 2, 100, 20);
    };
    beschriftung("Dateityp", 8, 10);
    txtDateiArt = new platform::ui::TextBox(mitte);
    txtDateiArt->setObjectName(QStringLiteral("txtDateiArt"));
    txtDateiArt->setGeometry(110, 10, 100, 22);
    txtDateiArt->setMaxLength(9);
    txtDateiArt->setLocked(true);
    beschriftung("Größe (Bytes)", 220, 10);
    txtDateiGröße = new platform::ui::TextBox(mitte);
    txtDateiGröße->setObjectName(QStringLiteral("txtDateiGröße"));
    txtDateiGröße->setGeometry(320, 10, 92, 22);
    txtDateiGröße->setLocked(true);
    auto knopf = [mitte](const char* name, const char* text, int x) {
        auto* k = new platform::ui::CommandButton(mitte);
        k->setObjectName(QString::fromUtf8(name));
        k->setCaption(QString::fromUtf8(text));
        k->setGeometry(x, 60, 128, 26);
        return k;
    };
    cmdAnhangAnzeigen = knopf("cmdAnhangAnzeigen", "Ausgabe/Anzeige", 8);
    cmdAnhangLöschen = knopf("cmdAnhangLöschen", "Löschen", 146);
    cmdBeenden = knopf("cmdBeenden", "Beenden", 284);
    connect(cmdAnhangAnzeigen, &platform::ui::CommandButton::Click, this, [this] { cmdAnhangAnzeigen_Click(); });
    connect(cmdAnhangLöschen, &platform::ui::CommandButton::Click, this, [this] { cmdAnhangLöschen_Click(); });
    connect(cmdBeenden, &platform::ui::CommandButton::Click, this, [this] { cmdBeenden_Click(); });
}

void frmAnhangAnzeige::Form_Load()
{
    const Variant& liste = m_form.AnhangListe();
    angezeigt = m_form.GewählterAnhang();
    // With no valid selection angezeigt becomes 0 and the boxes stay empty. Both the output and
    // the deletion handler test for that and then do nothing to the list.
    if (angezeigt < 1 || angezeigt > Anzahl(liste)) {
        angezeigt = 0;
        return;
    }
    txtDateiArt->setText(element(liste.asArray().at(angezeigt), 2));
    txtDateiGröße->setText(QString::number(inhalt(liste, angezeigt).size()));
    setCaption(AnhangName(angezeigt, liste));
    cmdAnhangLöschen->setEnabled(!m_form.Gesperrt());
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect r = bildschirm->availableGeometry();
        // Centred horizontally, but above the middle vertically: with 1080 pixels available and a
        // height of 120 the top lies at 960 / 3.5, so 274 pixels down.
        move(r.x() + (r.width() - width()) / 2, r.y() + int((r.height() - height()) / 3.5));
    }
    cmdAnhangAnzeigen->setFocus();
}

void frmAnhangAnzeige::cmdAnhangAnzeigen_Click()
{
    const Variant& liste = m_form.AnhangListe();
    // The number is tested again against the present list, which may have become shorter since the
    // window was loaded.
    if (angezeigt >= 1 && angezeigt <= Anzahl(liste)) {
        const QString präfix = m_form.AusgabePräfix();
        SafeArray ausgabe(0, 1);
        ausgabe.set(0, Variant(SafeArray::of({Variant(präfix)})));
        ausgabe.set(1,
            Variant(SafeArray::of({Variant::missing(),
                Variant(AusgabeName(präfix, angezeigt, liste)),
                Variant(inhalt(liste, angezeigt))})));
        platform::automation::callMethod(D::Sitzung,
            QStringLiteral("DokumentAusgabe"),
            {Variant(QStringLiteral("DateiausgabeSet")), Variant(ausgabe)});
    }
    close();
}

void frmAnhangAnzeige::cmdAnhangLöschen_Click()
{
    if (angezeigt < 1)
        return;
    // The caption was set to the attachment's title on loading, so the question names it, for
    // example "Anhang (01-02).pdf".
    const int antwort = platform::ui::MsgBox(
        QStringLiteral("Sind Sie sicher, dass der ") + Caption() + QStringLiteral(" gelöscht werden soll?"),
        platform::ui::MsgBoxStyle::YesNo | platform::ui::MsgBoxStyle::Question);
    if (antwort != platform::ui::MsgBoxResult::Yes)
        return;
    // The main form owns the list and deletes from it. The window closes afterwards because
    // angezeigt would now stand for the following attachment or for none.
    m_form.AnhangEntfernen(angezeigt);
    close();
}

void frmAnhangAnzeige::cmdBeenden_Click()
{
    close();
}

} // namespace anschlussreha::anhang
