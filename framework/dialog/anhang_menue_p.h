// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/ui/control_array.h"

#include <QAction>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
namespace platform::ui
{
class Form;
class MenuArray;
} // namespace platform::ui
class QMenu;
class QWidget;

/// The attachment menu of a main form and the small helpers of the attachment viewer.
namespace framework::dialog::anhang
{

/// The menu `mnuAnhänge` of the main form's window, its array `mnuAnhang_<i>` and the entry
/// `mnuAnhangAusgabe`; every call does nothing when the form has no such menu.
class Menü
{
public:
    explicit Menü(QWidget* fenster);
    void sichtbar(bool ja);
    /// Loads entry i of the array when it does not exist yet (behind the last one).
    void eintragLaden(qint32 i);
    /// Loads the entries von … bis that do not exist yet.
    void einträgeLaden(qint32 von, qint32 bis);
    void eintragFreigeben(qint32 i, bool ja);
    void eintragBeschriften(qint32 i, const QString& text);
    void kopfBeschriften(const QString& anhänge, const QString& ausgabe);

private:
    /// Entry i of the menu array (none when it is not loaded).
    QAction* eintrag(qint32 i);
    /// The array `mnuAnhang` of the window, made on first use.
    platform::ui::MenuArray* array();

    QWidget* m_fenster;
    QMenu* m_menü = nullptr;
    platform::ui::MenuArray* m_array = nullptr;
};

/// True for a content beginning with "%PDF" in any case.
bool istPdf(const QString& inhalt);
/// The caption of the main form's window ("" without one).
QString hauptCaption();
/// Element 0 a one-element array with the main form's caption, then one (Missing, file name,
/// content) per document.
platform::automation::Variant ausgabeListe(const std::vector<std::pair<QString, QString>>& dokumente);
/// The documents to the local session's document output ("DateiausgabeSet").
void dokumentAusgabe(const platform::automation::Variant& liste);

/// "Löschen" of a viewer: after the question the main form removes the attachment and the
/// viewer is unloaded.
void löschenNachFrage(platform::ui::Form* viewer, qint32 anhang);

/// The sum of the content lengths of elements 1 … n into element 0.
void summeSetzen(platform::automation::Variant& anhänge);
/// Characters / 1,000,000 with the given decimals in the user's locale.
QString mb(qint64 zeichen, int stellen);
/// A number with thousands groups and at least four digits ("#,###,##0,000").
QString größeFormatieren(qint64 wert);

} // namespace framework::dialog::anhang
