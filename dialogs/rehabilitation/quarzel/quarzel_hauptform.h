// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/quarzel/quarzel.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;

namespace Quarzel
{

/// A control of the form by name and index (-1: no array).
struct Steuerelement
{
    QString name;
    int index = -1;
};

/// What a rehabilitation main form changes when it is unlocked (`ObjektÖffnen`) and locked
/// (`ObjektSchließen`): enabled, disabled or unchanged.
struct Sperrzeile
{
    enum Wirkung { Frei, Gesperrt, Bleibt, Sichtbar, Unsichtbar };
    QList<Steuerelement> steuerelemente;
    Wirkung beimÖffnen;
    Wirkung beimSchließen;
};

/// A display box of the array `txtAnzeigeDatum` and the hidden box holding its stored date.
struct Datumspaar
{
    int anzeige;
    Steuerelement gespeichert;
    /// The form Enter gives a short entry ("T+1") in the display box; empty: Enter expands nothing.
    QString kurzFormat = QStringLiteral("dd.mm.yyyy");
};

/// What differs between the rehabilitation main forms, one value set per dialog.
struct RehaDialogWerte
{
    /// The program ("Quarzel01").
    QString programm;
    /// The prefix of the variant names ("MEDR01-").
    QString präfix;
    /// The reasons of the dialog.
    QStringList anlässe;
    /// Whether the variant names end in "a".
    bool endungA = false;
    /// The variant the dialog starts with ("MEDR01-11").
    QString startVariante;
    /// The message type's help page under "Nachrichtendialoge\NachrichtenTypen\".
    QString hilfeSeite;
    /// The mandatory fields of the check before saving, in the order of their message.
    QList<std::pair<Steuerelement, QString>> pflichtfelder;
    /// Whether the check before saving refuses a reason outside `anlässe`.
    bool anlassPrüfen = true;
    /// The locking of the input controls.
    QList<Sperrzeile> sperren;
    /// The page each control brings to the front when it gets the focus.
    QList<std::pair<QString, int>> fokusSeiten;
    /// The first input control of each page, which the tab strip leads into.
    QList<std::pair<int, Steuerelement>> ersteSteuerelemente;
    /// The date boxes and their stored boxes.
    QList<Datumspaar> datumspaare;
    /// The box showing the town of the clinic the IK names.
    Steuerelement ortBehandlungsstätte {QStringLiteral("txtFeld"), 10};
};

/// The key of a combo entry: the text before "; " (the first character without one); "" for
/// entry 0.
QString EintragSchlüssel(const QComboBox* c);

/// The main form the rehabilitation message dialogs share: start, caption, reading and writing,
/// locking, the check before saving with the duplicate-case question, the side display, routing
/// with the cut-off and send orders of "§301 Abs 4 SGB V", the clinic look-up, the date boxes,
/// "Felder löschen" and the attachment members. A dialog derives, gives its values and its
/// layout members (`ObjektInitialisieren`, `FormfelderFüllen`, `FormfelderAuslesen`,
/// `SteuerElementeSegment`) and calls `rehaEinrichten` after its form is set up.
class QuarzelHauptform : public framework::message::hauptform::NachrichtenVorlage,
                         public framework::dialog::rehabilitation::AnhangVerwaltung
{
    Q_OBJECT

public:
    explicit QuarzelHauptform(RehaDialogWerte werte, QWidget* parent = nullptr);
    ~QuarzelHauptform() override;

    const RehaDialogWerte& rehaWerte() const { return m_reha; }

    void ObjektDialogStarten() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    void ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren) override;
    /// Refuses a save of a reason the form does not know, also where the check is skipped: the
    /// read-out writes the segments that hang on the reason only for reasons it knows.
    bool ObjektPrüfen() override;
    /// Whether the reason is one of the form's (forms without a list take any), told otherwise.
    bool AnlassZulässig();
    void cmdRouting_Click(int index) override;

    /// The caption: the variant's title + " ; AufnahmeNr.: " + the clinic's case mark, or
    /// " ; VersicherungsNr.: " + the insurance number.
    QString Beschriftung(const QString& variante) const;
    void BeschriftungSetzen(const QString& variante);
    /// `txtVon`, `txtNach`, their words and `txtStatus` from the header.
    void Form_Status_Empfänger();
    /// The clinic of a nine-digit IK into the display boxes; another length empties them.
    void txtIKKlinik_Change();
    /// "Felder löschen": the form emptied, the side display refreshed.
    void mnuFelderLöschen_Click();
    /// The duplicate check of the check before saving; false when the user stops.
    virtual bool DoppelterFallPrüfen();
    /// Whether the defaults and the mandatory fields of the check also hold for a save that
    /// passes the check over.
    virtual bool VorgabenAuchOhnePrüfung() const { return false; }
    /// "&Karte lesen": the insurance card into the patient fields; a failed read leaves them as
    /// they were and the button enabled again.
    void cmdKartenLeser_Click();
    /// The bound texts of the message tab, shown in the program's own text viewer.
    void txtGebundeneTexte_Click();

    /// The number of a variant of the structure tables, kept while the program runs; 0 for an
    /// unknown one (without the structure tables the header keeps its variant).
    static qint32 VarianteNummer(const QString& variante);

    /// Part A (case mark, else insurance, entitled-person and measure number), part B (the
    /// patient's name when the setting asks for it) and the variant's title with the number.
    QString AnhangDateiNamePräfix() const override;

protected:
    void Form_Load() override;
    /// Connects the shared handlers; the dialog calls it after `vorlageEinrichten`.
    void rehaEinrichten();
    /// After the form is set up: the family's module, the template and the shared handlers.
    void hauptformEinrichten();
    void FormularSperren(bool gesperrt) override;
    void FalldatenEinfügen() override;
    QString RoutingGesetz() const override { return Gesetz; }
    /// The routing labels: at once while the routing frame is open, else when it is shown or
    /// the labels are read (`RoutingBereitstellen`), for the IKs of this moment.
    void RoutingErmitteln() override;
    void RoutingBereitstellen() override;
    QList<std::pair<QString, int>> FokusSeiten() const override { return m_reha.fokusSeiten; }
    QWidget* anhangFenster() override { return this; }
    bool AnhangLöschenErlaubt() const override;
    /// The dialog's reaction to a new reason (its views and variant).
    virtual void AnlassGeändert() { }
    /// The mandatory fields of the check before saving; a dialog may choose them by reason.
    virtual QList<std::pair<Steuerelement, QString>> RehaPflichtfelder() const { return m_reha.pflichtfelder; }

    /// A control of the form by name (and index), from a table built once: the read and the
    /// fill of the notice forms touch a few hundred controls each time.
    QWidget* fd(const QString& name, int index = -1) const;
    template <class T> T* st(const QString& name, int index = -1) const { return qobject_cast<T*>(fd(name, index)); }
    QString fdText(const QString& name, int index = -1) const;
    /// The same text again changes nothing; its change handlers are not run for it.
    void fdSetzen(const QString& name, const QString& text, int index = -1);

    /// A stored date ("JJJJMMTT", shown "05. März 2024") or time ("HHMM", shown "14:30") into the
    /// display box `anzeige`; a value that is none stays as it is.
    void datumZeigen(int anzeige, const QString& wert, const QString& format = QStringLiteral("JJJJMMTT"));

    /// The key lists of the key directory into the combos `cmbAuswahl` of each table, in the
    /// order given (a table may feed several combos); a table none of whose combos the form has
    /// is left out. False when the directory could not be read: the combos then offer nothing and
    /// the fields take keys as typed.
    bool schlüsselListenFüllen(const QList<std::pair<QString, QList<int>>>& tabellen,
        const platform::automation::Variant& ersterEintrag = platform::automation::Variant::missing());
    /// The user's settings of the program from the session; Empty without a session or when it
    /// has none (the dialog then works with its defaults).
    static platform::automation::Variant BenutzerEinstellungLesen();

    QWidget* element(const Steuerelement& s) const;
    QString feldText(const QString& name, int index = -1) const;
    void feldSetzen(const QString& name, const QString& text, int index = -1);

    /// The message date as read.
    platform::automation::Variant m_nachrichtDatum;

private:
    /// The IKs a routing is asked for.
    struct RoutingAnfrage
    {
        QString absender;
        QString empfänger;
        bool operator==(const RoutingAnfrage&) const = default;
    };
    void routingAnzeigen(const RoutingAnfrage& anfrage);

    RehaDialogWerte m_reha;
    mutable QHash<QString, QWidget*> m_steuerelemente;
    /// The routing frame, when its showing is watched (`rehaEinrichten`).
    QWidget* m_routingRahmen = nullptr;
    /// The routings asked for while the routing frame was hidden, in their order.
    QList<RoutingAnfrage> m_routingAusstehend;
};

} // namespace Quarzel
