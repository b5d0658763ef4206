// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_export.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Ui
{
class NachrichtenFilterRahmen;
}

namespace platform::ui
{
class CheckBox;
class Label;
class OptionButton;
class ScrollBar;
} // namespace platform::ui

namespace dialogs::partners
{

/// What the message filter needs of the partner dialog that carries it: the filter number of
/// the partner on screen (`mnNachrichtenFilter` of the main form).
class TESSARO_NACHRICHTENFILTER_EXPORT NachrichtenFilterHost
{
public:
    virtual ~NachrichtenFilterHost() = default;
    virtual qint32 mnNachrichtenFilter() const = 0;
    virtual void setMnNachrichtenFilter(qint32 nummer) = 0;
};

/// The frame "Verfahrensübergreifende Definition des Nachrichtenfilters" that a partner dialog
/// places on a page of its main tab control. Its controls keep the names the module addresses
/// (`fraNachrichtenFilter_0`, `optNachrichten…`, `sstNachrichtenFilter`, the arrays
/// `chkNachrichtenFilterTest_<i>`, `chkNachrichtenFilterProduktion_<i>`, `txtNachrichtenFilter_<i>`
/// and the scroll bars `vsAkut`, `vsPKV`, `vsReha`, `vsRehaXML`).
class TESSARO_NACHRICHTENFILTER_EXPORT NachrichtenFilterRahmen : public QWidget
{
    Q_OBJECT
public:
    explicit NachrichtenFilterRahmen(QWidget* parent = nullptr);
    ~NachrichtenFilterRahmen() override;
    Q_DISABLE_COPY_MOVE(NachrichtenFilterRahmen)

    /// Runs `tun` once, right before the frame's layout is first needed: when its size is asked
    /// for or it is shown. A frame shown already runs it at once.
    void VorDemErstenLayout(std::function<void()> tun);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int breite) const override;
    void setVisible(bool visible) override;

private:
    void vorbereiten() const;

    std::unique_ptr<Ui::NachrichtenFilterRahmen> ui;
    mutable std::function<void()> m_vorbereiten;
};

/// The message filter of a transfer partner: which message-type variants may be exchanged in
/// test and in production. Holds the four scrolled tables (acute, PKV, rehabilitation,
/// rehabilitation XML; ten lines each on screen) and the 16 fixed rows, turns the stored value of
/// the partner field `NachrichtenFilter` into control states and back, and switches the frame
/// between editable and read-only. The host reads and writes the partner record; the module
/// never talks to the server.
///
/// The constructor binds the four mode options (`ModusAnwenden`) and all four scroll bars (the
/// `…TabelleBlättern` handlers), so that no host can leave one of them without its handler.
class TESSARO_NACHRICHTENFILTER_EXPORT kalVORINachrichtenFilterDialog : public QObject
{
    Q_OBJECT
public:
    using Variant = platform::automation::Variant;

    /// A row of a scrolled table: display text, code, test and production admitted (0 or 1).
    struct Zeile
    {
        QString text;
        QString code;
        int test = 0;
        int produktion = 0;
    };
    enum Tabelle { Akut, PKV, Reha, RehaXML, TabellenAnzahl };

    kalVORINachrichtenFilterDialog(QWidget* rahmen, NachrichtenFilterHost* host, QObject* parent = nullptr);
    /// The filter of a partner dialog: a new frame at the top left of its filter page `seite`,
    /// with the module on it for `host`.
    static std::unique_ptr<kalVORINachrichtenFilterDialog> AufSeite(QWidget* seite, NachrichtenFilterHost* host);
    ~kalVORINachrichtenFilterDialog() override;
    Q_DISABLE_COPY_MOVE(kalVORINachrichtenFilterDialog)

    void FilterInitialisieren();
    void FilterFüllen(const Variant& vNachrichtenFilter);
    void FilterAuslesen(Variant& vNachrichtenFilter, bool bAnlegen);
    Variant FilterAuslesen(bool bAnlegen);
    void FilterÖffnen();
    void FilterSchließen();
    void ModusAnwenden();
    void AkutTabelleBlättern() { tabelleBlättern(Akut); }
    void PKVTabelleBlättern() { tabelleBlättern(PKV); }
    void RehaTabelleBlättern() { tabelleBlättern(Reha); }
    void RehaXMLTabelleBlättern() { tabelleBlättern(RehaXML); }

    /// Rows 1 … n of a table (element 0 unused) and the row shown in its first line (0 while
    /// nothing has been shown since the last build).
    const std::vector<Zeile>& tabelle(Tabelle t) const { return m_tabellen[t].zeilen; }
    int position(Tabelle t) const { return m_tabellen[t].position; }
    bool schreibgeschützt() const { return m_schreibgeschützt; }

    /// The head row of the stored value and the upper bound of the assignment array.
    static platform::automation::SafeArray Kopfzeile();
    static int ZuordnungsObergrenze();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TabellenZustand
    {
        std::vector<Zeile> zeilen;
        int position = 0;
        int ersteZeile = 0; // index of the first of the ten lines
        platform::ui::ScrollBar* scrollBar = nullptr;
        std::vector<platform::ui::CheckBox*> test, produktion;
        std::vector<platform::ui::Label*> texte;
    };
    struct FesteZeile
    {
        QString code;
        platform::ui::CheckBox* test = nullptr;
        platform::ui::CheckBox* produktion = nullptr;
    };
    struct Fundstelle
    {
        int tabelle; // -1 for a fixed row
        int zeile;
    };

    void tabelleBlättern(int t);
    void zeilenBreitenSetzen();
    void zurückschreiben(int t);
    void tabellenAufbauen();
    void zurücksetzen();
    void wertAnwenden(const Variant& vNachrichtenFilter);
    void zuordnungAnwenden(const Variant& zuordnung);
    void zeigeBlätterStart();
    void optionWählen(platform::ui::OptionButton* option);

    QWidget* m_rahmen;
    QPointer<QWidget> m_rahmenWache;
    NachrichtenFilterHost* m_host;
    platform::ui::OptionButton* m_alle = nullptr;
    platform::ui::OptionButton* m_echt = nullptr;
    platform::ui::OptionButton* m_test = nullptr;
    platform::ui::OptionButton* m_typ = nullptr;
    QWidget* m_hinweisZuordnung;
    TabellenZustand m_tabellen[TabellenAnzahl];
    std::vector<FesteZeile> m_fest;
    std::vector<platform::ui::CheckBox*> m_alleKästen;
    QHash<QString, Fundstelle> m_codeIndex; // upper-case code → row
    // Assignment rows whose code no row knows, as stored, keyed by upper-case code: a newer
    // client may admit types this one does not list, and saving here must not erase them.
    std::vector<Variant> m_unbekannteZeilen;
    QHash<QString, int> m_unbekannteIndex;
    bool m_schreibgeschützt = false;
    bool m_blätternRuht = false;
    bool m_modusRuht = false;
};

} // namespace dialogs::partners
