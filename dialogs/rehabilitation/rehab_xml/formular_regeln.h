// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace rehax
{

using platform::automation::Variant;

/// A control of the form: its name and, for an element of a control array, its index.
struct Steuer
{
    QString name;
    int index = -1;
};

/// Which family a field belongs to.
enum class NurFamilie {
    Alle,
    KV, ///< shown only while the family is KV
    RV ///< shown only while the family is RV or MV
};

/// A field shown only from a version on (`ab`), below a version (`unter`), and for a family.
struct SichtRegel
{
    QList<Steuer> steuerelemente;
    int ab = -1;
    int unter = -1;
    NurFamilie familie = NurFamilie::Alle;
};

/// A step of the case data: combo k selects the key of element e, a text box takes element e, or
/// a text box takes the four-digit year of the date element e.
struct FalldatenRegel
{
    enum class Art { Combo, Text, Jahr } art = Art::Text;
    Steuer ziel;
    int element = 0;
};

/// The per-dialog rows of the three members every rehabilitation main form follows the same
/// way: `FormularSperren` (the text-box arrays locked and the segment buttons hidden),
/// `FelderNachVersion` (the fields by version and family) and `FalldatenEintragen` (the
/// dialog's own case values). Each dialog adds its row.
struct FormularRegeln
{
    QString dialog;
    /// The text-box arrays (txtKOP, txtADM …) locked with the form, in order.
    QStringList textFelder;
    /// The segment tags whose buttons "&Übernehmen", "&Ändern", "L&öschen" are hidden while locked.
    QStringList gruppenKnöpfe;
    QList<SichtRegel> sicht;
    QList<FalldatenRegel> falldaten;
};

/// The living-donor fields: Namenszusatz and Titel from version 6, Vorsatzwort from version 7.
QList<SichtRegel> LBSRegel();
/// The prefix words of the companions and children (lblBPS/txtBPS 2, lblKND/txtKND 2), shown
/// from version 7 in every family.
SichtRegel VorsatzwortRegel();
/// The rows of the dialogs built on these rules; an empty row (dialog name only) for others.
FormularRegeln FormularRegelnVon(const QString& dialog);

/// The three members on a form with its module.
class FormularMechanik
{
public:
    FormularMechanik(QWidget* form, kalVORITesDialogNachrichtRehaX& modul, FormularRegeln regeln);

    void FormularSperren(bool gesperrt);
    void FelderNachVersion();
    /// The header and insured person through the module, then the dialog's own steps.
    void FalldatenEintragen(const Variant& werte);

    const FormularRegeln& regeln() const { return m_regeln; }

private:
    QWidget* m_form;
    kalVORITesDialogNachrichtRehaX& m_modul;
    FormularRegeln m_regeln;
};

} // namespace rehax
