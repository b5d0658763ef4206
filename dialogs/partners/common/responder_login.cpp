// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/common/responder_login.h"

#include "framework/dialog/meldung.h"
#include "framework/dialog/werte.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QPointer>

#include <vector>

namespace KALVORITesResponderLogin
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Access letters in the order of `Boxen`: index i here belongs to check box i there, for example
// "x" at index 6 to `chkResponderExtend`. `EintragBearbeiten` and `EintragÜbernehmen` walk both
// with one index from 0 to 8, so a change to one needs the same change to the other.
const char* const Buchstaben = "rcpedixah";
const char* const Boxen[] = {"chkResponderRead",
    "chkResponderCreate",
    "chkResponderReplace",
    "chkResponderErase",
    "chkResponderDelete",
    "chkResponderInsert",
    "chkResponderExtend",
    "chkResponderReadAttr",
    "chkResponderChangeAttr"};
// Fixed length, so the grid shows that a password is set but not how long it is.
const QString Sterne = QStringLiteral("********");

/// One login as the grid row shows it; the password is kept here only.
struct Login
{
    // `LoginsFüllen` fills these by position, so the order of the members matters; a reordering
    // here would silently swap fields there.
    QString name, passwort, account, verzeichnis, access, absender, empfänger, callUser, netz;
};

// State shared by all functions of this namespace. Entry i of `logins` is shown in grid row i + 1,
// and code that adds or removes on one side does the same on the other.
struct Zustand
{
    // Turns null by itself when the form is destroyed; `c` then finds nothing and `Öffnen` and
    // `Schließen` return at once.
    QPointer<QWidget> host;
    std::vector<Login> logins; ///< grid rows 1 … n
    // Grid row whose login is loaded in the input fields, counted from 1; 0 means that taking over
    // appends a new login.
    int bearbeitet = 0;
};

Zustand& z()
{
    static Zustand s;
    return s;
}

// Looks a control up by name on the current host. The result is null without a host, for an
// unknown name or for a control of another type, so callers test it before use.
template <class T> T* c(const char* name)
{
    return z().host ? qobject_cast<T*>(platform::ui::findControl(z().host, QString::fromUtf8(name))) : nullptr;
}

QString t(const char* name)
{
    auto* b = c<platform::ui::TextBox>(name);
    return b ? b->Text() : QString();
}

void setzen(const char* name, const QString& wert)
{
    if (auto* b = c<platform::ui::TextBox>(name))
        b->setText(wert);
}

// Null, empty, missing and array values become an empty text instead of reaching the conversion.
QString textVon(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

void zeileZeigen(platform::ui::Grid* g, int r, int nr, const Login& l)
{
    const QString werte[] = {QString::number(nr),
        l.name,
        l.passwort.isEmpty() ? QString() : Sterne,
        l.account,
        l.verzeichnis,
        l.access,
        l.absender,
        l.empfänger,
        l.callUser,
        l.netz};
    for (int col = 0; col < 10; ++col)
        g->setTextMatrix(r, col, werte[col]);
}

// Position in the two x25 combo boxes for a stored text, read from its first letter: "I:4711"
// gives 2. The numbers must match the order in which `Initialisieren` fills the boxes; anything
// unknown falls to entry 0.
int x25Index(const QString& text)
{
    const QString a = text.left(1).toUpper();
    return a == QLatin1String("T") ? 1 : a == QLatin1String("I") ? 2 : a == QLatin1String("B") ? 3 : 0;
}

void piep()
{
    QApplication::beep();
}

} // namespace

// Walks the fixed letters rather than the input, so the result has a set order, lower case and no
// duplicates, and unknown characters drop out: "XRr?" becomes "rx".
QString AccessBuchstaben(const QString& gelesen)
{
    QString a;
    for (const char* b = Buchstaben; *b; ++b)
        if (gelesen.contains(QLatin1Char(*b), Qt::CaseInsensitive))
            a += QLatin1Char(*b);
    return a;
}

// Joins type and data into the one text the grid shows. Type "U" is shown as "B:", and an unknown
// or empty type becomes "K:"; "U" with "123" gives "B:123". The prefix is two characters long,
// which the `mid(2)` calls elsewhere rely on.
QString X25Text(const QString& typ, const QString& daten)
{
    const QString t = typ.trimmed().toUpper();
    const QString präfix = t == QLatin1String("T") ? QStringLiteral("T:")
        : t == QLatin1String("I")                  ? QStringLiteral("I:")
        : t == QLatin1String("U")                  ? QStringLiteral("B:")
                                                   : QStringLiteral("K:");
    return präfix + daten;
}

// Reverse of the prefix in `X25Text`: "B:123" gives "U" again, and a text without a known first
// letter gives "K".
QString X25Typ(const QString& text)
{
    const QString a = text.left(1).toUpper();
    return a == QLatin1String("T") ? QStringLiteral("T")
        : a == QLatin1String("I")  ? QStringLiteral("I")
        : a == QLatin1String("B")  ? QStringLiteral("U")
                                   : QStringLiteral("K");
}

// Binds the namespace to this form, and must run before the other functions can reach any control.
// Logins left from an earlier host are dropped by the grid reset at the end.
void Initialisieren(QWidget* host)
{
    z().host = host;
    for (const char* n : {"comResponderX25Absender", "comResponderX25Empfänger"})
        if (auto* box = c<platform::ui::ComboBox>(n)) {
            box->Clear();
            // The order is fixed by `x25Index` and by the prefixes in `EintragÜbernehmen`: K, T,
            // I, B for entries 0 to 3.
            for (const char* e : {"keine Prüfung", "Telefonnummer", "Institutskennung", "freie Benutzerdaten"})
                box->AddItem(QString::fromUtf8(e));
        }
    if (auto* pw = c<platform::ui::TextBox>("txtResponderLoginPasswort"))
        pw->setPasswordChar(QStringLiteral("*"));
    GridInitialisieren();
}

void GridInitialisieren()
{
    z().logins.clear();
    if (auto* g = c<platform::ui::Grid>("grdResponder")) {
        // Header plus one blank row. That blank row stands for an empty list, and the first login
        // is written into it instead of adding a row.
        g->setRows(2);
        g->setCols(10);
        g->setFixedRows(1);
        g->setFixedCols(1);
        const std::pair<const char*, int> köpfe[] = {{"Nr.", 300},
            {"Name", 1000},
            {"Passwort", 1000},
            {"Account", 1000},
            {"Verzeichnis", 5500},
            {"Access", 750},
            {"x25 Absender", 1800},
            {"x25 Empfänger", 1800},
            {"x25 Calluser", 1800},
            {"Netzadressen", 3900}};
        for (int col = 0; col < 10; ++col) {
            g->setTextMatrix(0, col, QString::fromUtf8(köpfe[col].first));
            g->setColWidth(col, köpfe[col].second);
            g->setFixedAlignment(col, 4);
            // An empty number cell is how `gewählteZeile` recognises the blank row.
            g->setTextMatrix(1, col, QString());
        }
    }
    // Also ends an edit in progress, whose row number would point into the list just cleared.
    EintragLeeren();
}

void LoginsFüllen(const Variant& liste)
{
    // Resets first, so a value that is not an array leaves an empty list rather than the logins of
    // the previous object.
    GridInitialisieren();
    auto* g = c<platform::ui::Grid>("grdResponder");
    if (!g || !liste.isArray())
        return;
    const SafeArray& a = liste.asArray();
    // Starts at 1 because element 0 is the row of column names, as `LoginsAuslesen` writes it.
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray() || a.at(i).asArray().upperBound() < 12)
            continue;
        const SafeArray& r = a.at(i).asArray();
        const auto f = [&](int j) { return textVon(r.at(r.lowerBound() + j)); };
        Login l {f(2), f(3), f(4), f(5), f(6), X25Text(f(8), f(9)), X25Text(f(10), f(11)), f(12), f(7)};
        z().logins.push_back(l);
        // Counted from the logins taken, not from `i`: when a malformed row is skipped, grid rows
        // and `logins` still run in step. If row 2 of 3 is skipped, the third lands in grid row 2.
        const int zeile = int(z().logins.size());
        if (zeile > 1)
            g->setRows(zeile + 1);
        zeileZeigen(g, zeile, zeile, l);
    }
}

void LoginsAuslesen(Variant& liste)
{
    // The names stand in the same order as the values below, and `LoginsFüllen` reads by these
    // positions: 2 is the login name, 7 the net addresses, 12 the call user data.
    std::vector<Variant> kopf;
    for (const char* n : {"Nummer",
             "Kennung",
             "LoginName",
             "LoginPasswort",
             "LoginAccount",
             "Verzeichnis",
             "VerzeichnisAccess",
             "Netzadressen",
             "x25AbsenderTyp",
             "x25AbsenderDaten",
             "x25EmpfängerTyp",
             "x25EmpfängerDaten",
             "x25CallUserData"})
        kopf.emplace_back(QString::fromUtf8(n));
    std::vector<Variant> zeilen {Variant(SafeArray::of(kopf))};
    // Number and key go out as 0 and empty because `Login` holds neither. The x25 texts are split
    // again into type and data, so "T:0301" becomes "T" and "0301".
    for (const Login& l : z().logins)
        zeilen.emplace_back(SafeArray::of({Variant(0),
            Variant(QString()),
            Variant(l.name),
            Variant(l.passwort),
            Variant(l.account),
            Variant(l.verzeichnis),
            Variant(l.access),
            Variant(l.netz.trimmed()),
            Variant(X25Typ(l.absender)),
            Variant(l.absender.mid(2)),
            Variant(X25Typ(l.empfänger)),
            Variant(l.empfänger.mid(2)),
            Variant(l.callUser)}));
    liste = SafeArray::of(zeilen);
}

namespace
{

// Needs a host; both callers check for one first.
void eingabeAktiv(bool an)
{
    for (const char* n : {"txtResponderLoginName",
             "txtResponderLoginPasswort",
             "txtResponderLoginAccount",
             "txtResponderVerzeichnis",
             "comResponderX25Absender",
             "txtResponderX25Absender",
             "comResponderX25Empfänger",
             "txtResponderX25Empfänger",
             "txtResponderX25CallUser",
             "txtResponderNetzadressen"})
        if (auto* w = qobject_cast<QWidget*>(platform::ui::findControl(z().host, QString::fromUtf8(n))))
            w->setEnabled(an);
    for (const char* n : Boxen)
        if (auto* w = c<platform::ui::CheckBox>(n))
            w->setEnabled(an);
}

// Selected grid row, or 0 when there is no grid, the header is selected or the row is the blank
// one. Callers subtract 1 to index `logins`, so they must rule out 0 first.
int gewählteZeile()
{
    auto* g = c<platform::ui::Grid>("grdResponder");
    if (!g || g->Row() < 1 || g->TextMatrix(g->Row(), 0).isEmpty())
        return 0;
    return g->Row();
}

} // namespace

void Öffnen()
{
    if (!z().host)
        return;
    if (auto* b = c<platform::ui::CommandButton>("btnResponderÄndern")) {
        b->setCaption(QStringLiteral("&Ändern"));
        b->setEnabled(true);
    }
    for (const char* n : {"btnResponderLöschen", "btnResponderÜbernehmen"})
        if (auto* b = c<platform::ui::CommandButton>(n))
            b->setEnabled(true);
    eingabeAktiv(true);
}

void Schließen()
{
    if (!z().host)
        return;
    // The button stays enabled with another caption: its click still loads the entry into the
    // fields, which are locked below, so a login can be viewed but not changed.
    if (auto* b = c<platform::ui::CommandButton>("btnResponderÄndern")) {
        b->setCaption(QStringLiteral("&Anzeigen"));
        b->setEnabled(true);
    }
    for (const char* n : {"btnResponderLöschen", "btnResponderÜbernehmen"})
        if (auto* b = c<platform::ui::CommandButton>(n))
            b->setEnabled(false);
    eingabeAktiv(false);
}

// Copies the selected login into the input fields and remembers its row. The list itself changes
// when `EintragÜbernehmen` runs.
void EintragBearbeiten()
{
    const int r = gewählteZeile();
    if (r == 0 || r > int(z().logins.size())) {
        piep();
        return;
    }
    const Login& l = z().logins[size_t(r - 1)];
    setzen("txtResponderLoginName", l.name);
    setzen("txtResponderLoginPasswort", l.passwort);
    setzen("txtResponderLoginAccount", l.account);
    setzen("txtResponderVerzeichnis", l.verzeichnis);
    for (int i = 0; i < 9; ++i)
        if (auto* chk = c<platform::ui::CheckBox>(Boxen[i]))
            chk->setValue(l.access.contains(QLatin1Char(Buchstaben[i]), Qt::CaseInsensitive) ? 1 : 0);
    if (auto* box = c<platform::ui::ComboBox>("comResponderX25Absender"))
        box->setListIndex(x25Index(l.absender));
    setzen("txtResponderX25Absender", l.absender.mid(2));
    if (auto* box = c<platform::ui::ComboBox>("comResponderX25Empfänger"))
        box->setListIndex(x25Index(l.empfänger));
    setzen("txtResponderX25Empfänger", l.empfänger.mid(2));
    setzen("txtResponderX25CallUser", l.callUser);
    setzen("txtResponderNetzadressen", l.netz);
    z().bearbeitet = r;
    if (auto* b = c<platform::ui::CommandButton>("btnResponderÜbernehmen"))
        b->setCaption(QStringLiteral("&Übernehmen"));
}

void EintragLöschen()
{
    const int r = gewählteZeile();
    auto* g = c<platform::ui::Grid>("grdResponder");
    if (r == 0 || !g || r > int(z().logins.size())) {
        piep();
        return;
    }
    // Drops any edit in progress before the erase, since later logins move up by one. With row 3
    // being edited and row 1 deleted, the remembered 3 would otherwise point at a different login.
    EintragLeeren();
    z().logins.erase(z().logins.begin() + (r - 1));
    // The grid keeps its header and one further row, so the last login is blanked instead of
    // removed, which restores the state `GridInitialisieren` sets up.
    if (g->Rows() > 2) {
        g->RemoveItem(r);
    } else {
        for (int col = 0; col < 10; ++col)
            g->setTextMatrix(1, col, QString());
    }
}

void EintragÜbernehmen(const QString& objekt)
{
    namespace K = framework::dialog::Knöpfe;
    const QString titel = objekt + QStringLiteral(" prüfen");
    // Both mandatory fields are checked before anything is stored; on a refusal the input and the
    // remembered row stay, so the user can correct and repeat.
    if (t("txtResponderLoginName").trimmed().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Der Loginname muß immer angegeben werden!"), K::Kritisch, titel);
        return;
    }
    if (t("txtResponderVerzeichnis").trimmed().isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("Ein Kommunikationsverzeichnis muß immer angegeben werden!"), K::Kritisch, titel);
        return;
    }
    Login l;
    l.name = t("txtResponderLoginName").trimmed().toUpper().left(25);
    l.passwort = t("txtResponderLoginPasswort").trimmed().left(25);
    l.account = t("txtResponderLoginAccount").trimmed().toUpper().left(20);
    QString verzeichnis = t("txtResponderVerzeichnis").trimmed();
    // Appends the closing backslash where it is missing: "C:\DATEN" becomes "C:\DATEN\", and a
    // path that already ends in one is unchanged.
    if (!verzeichnis.endsWith(QLatin1Char('\\')))
        verzeichnis += QLatin1Char('\\');
    l.verzeichnis = verzeichnis.left(250);
    // Ticked boxes for read, create and extend give "rcx".
    for (int i = 0; i < 9; ++i)
        if (auto* chk = c<platform::ui::CheckBox>(Boxen[i]); chk && chk->Value() == 1)
            l.access += QLatin1Char(Buchstaben[i]);
    const auto präfix = [](const char* box) {
        auto* b = c<platform::ui::ComboBox>(box);
        static const char* const p[] = {"K:", "T:", "I:", "B:"};
        // A combo box without a selection reports a negative index, which the range test below
        // turns into "K:".
        const int i = b ? b->ListIndex() : 0;
        return QString::fromLatin1(p[i >= 0 && i < 4 ? i : 0]);
    };
    l.absender = präfix("comResponderX25Absender") + t("txtResponderX25Absender").trimmed();
    l.empfänger = präfix("comResponderX25Empfänger") + t("txtResponderX25Empfänger").trimmed();
    l.callUser = t("txtResponderX25CallUser").trimmed();
    l.netz = t("txtResponderNetzadressen").trimmed();
    auto* g = c<platform::ui::Grid>("grdResponder");
    if (!g)
        return;
    // Replaces the login being edited, otherwise appends. On a replacement the number already
    // shown in column 0 is read back and kept.
    if (z().bearbeitet > 0 && z().bearbeitet <= int(z().logins.size())) {
        z().logins[size_t(z().bearbeitet - 1)] = l;
        zeileZeigen(g, z().bearbeitet, g->TextMatrix(z().bearbeitet, 0).toInt(), l);
    } else {
        z().logins.push_back(l);
        const int zeile = int(z().logins.size());
        if (zeile > 1)
            g->setRows(zeile + 1);
        zeileZeigen(g, zeile, zeile, l);
    }
    // Returns to adding, so the next takeover does not overwrite the login just stored.
    EintragLeeren();
}

void EintragLeeren()
{
    z().bearbeitet = 0;
    for (const char* n : {"txtResponderLoginName",
             "txtResponderLoginPasswort",
             "txtResponderLoginAccount",
             "txtResponderVerzeichnis",
             "txtResponderX25Absender",
             "txtResponderX25Empfänger",
             "txtResponderX25CallUser",
             "txtResponderNetzadressen"})
        setzen(n, QString());
    for (const char* n : Boxen)
        if (auto* chk = c<platform::ui::CheckBox>(n))
            chk->setValue(0);
    // Entry 0 exists only once `Initialisieren` has filled the box, hence the count test.
    for (const char* n : {"comResponderX25Absender", "comResponderX25Empfänger"})
        if (auto* box = c<platform::ui::ComboBox>(n); box && box->ListCount() > 0)
            box->setListIndex(0);
    // The caption tells the two modes apart: this one for adding, the one set by
    // `EintragBearbeiten` for changing an existing login.
    if (auto* b = c<platform::ui::CommandButton>("btnResponderÜbernehmen"))
        b->setCaption(QStringLiteral("Hinzuf&ügen"));
}

} // namespace KALVORITesResponderLogin
