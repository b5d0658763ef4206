// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <functional>

class QWidget;

namespace section302
{

using platform::automation::Variant;

/// The record form of one provider group of the section-302 billing message: it edits the
/// services below the invoice data. The main form drives it only through these members.
class Datenformular302
{
public:
    virtual ~Datenformular302() = default;

    /// Prepares the form for the variant ("SLLA14C"): version-dependent fields, caption.
    virtual void Initialisieren(QString& cNachrichtenKennung) = 0;
    /// The info line: (1) collective invoice number, (2) single invoice number, (3) voucher
    /// number, (4) first name + "; " + surname; element 0 unused.
    virtual void InfoEintragen(const Variant& vFelder) = 0;
    /// Presets of a new message from the provider's master record.
    virtual void AnlegenWerte(const QString& sLE) = 0;
    /// Picks its segments out of the whole segment array of the message.
    virtual void FormfelderFüllen(Variant& mvSegmente) = 0;
    virtual void ObjektSchließen() = 0;
    virtual void ObjektÖffnen() = 0;
    /// Element 0 Null, then the form's segments and groups; may be called at any time.
    virtual Variant FormfelderAuslesen() = 0;

    /// The window of the form.
    virtual QWidget* fenster() = 0;
};

/// The record type and the format version of a variant name: the last character when it is a
/// letter, else "GN"; the version from characters 5 and 6 (1 for a name of fewer than seven
/// characters ending in a letter).
struct Satzart
{
    QString sart;
    int version = 0;
};
Satzart SatzartErmitteln(const QString& kennung);

/// The record type a new message of the variant chooses at start: the text from character 7
/// ("" chooses "GN"); "" for a name whose record type has no record form in the procedure.
QString StartSatzart(const QString& kennung);

/// The record types of the procedure ("A" … "F", "GN", "O" … "S").
bool SatzartBekannt(const QString& sart);

/// Registers the record form of a record type; the program registers the forms it is built
/// with. The form is created at its first use and kept while the program runs.
using DatenformularFabrik = std::function<Datenformular302*()>;
void DatenformularRegistrieren(const QString& sart, DatenformularFabrik fabrik);
/// The record form of the type, created on first use; nullptr for a type without one.
Datenformular302* DatenformularZuSatzart(const QString& sart);
/// Deletes the forms created so far (the end of a test, a new main form).
void DatenformulareVerwerfen();

/// The billing code of the first service line of the open message, shared by the main form and
/// the record forms.
extern QString ErsterAbrechnungsCode;

} // namespace section302
