// SPDX-License-Identifier: GPL-3.0-or-later
// The search frame's own keys: searching on in the two combos (Enter, Ctrl+W), choosing an
// entry by its typed IK or number, the date shorthand, the quick search of the hidden search
// text and the small helps of the search fields.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/safe_array.h"

#include <QRegularExpression>

namespace fallkh
{

namespace
{

constexpr int kEnter = 13;
constexpr int kStrgW = 23;

bool neunZiffern(const QString& t)
{
    static const QRegularExpression muster(QStringLiteral("^\\d{9}$"));
    return muster.match(t).hasMatch();
}

/// The entry that begins with the text; -1 for none.
int eintragMitAnfang(const platform::ui::ComboBox* liste, const QString& anfang)
{
    for (int i = 0; i < liste->ListCount(); ++i)
        if (liste->List(i).startsWith(anfang))
            return i;
    return -1;
}

Variant kriterium(const char* feld)
{
    return Variant(SafeArray::of(
        {Variant(QStringLiteral("N")), Variant(QString::fromUtf8(feld)), Variant(QString::fromUtf8(feld))}));
}

} // namespace

void frmDialog::suchtastenVerbinden()
{
    using platform::ui::ComboBox;
    using platform::ui::TextBox;
    connect(ui->comKrankenhaus, &ComboBox::KeyPress, this, [this](int& taste) {
        if (taste == kEnter) {
            m_krankenhausSuche = ui->comKrankenhaus->Text();
            taste = 0;
            KrankenhausWeitersuchen(m_krankenhausSuche);
        } else if (taste == kStrgW) {
            taste = 0;
            KrankenhausWeitersuchen(m_krankenhausSuche);
        }
    });
    connect(ui->comKennung, &ComboBox::KeyPress, this, [this](int& taste) {
        if (taste == kEnter) {
            m_kennungSuche = ui->comKennung->Text();
            taste = 0;
            KennungWeitersuchen(m_kennungSuche);
        } else if (taste == kStrgW) {
            taste = 0;
            KennungWeitersuchen(m_kennungSuche);
        }
    });
    // A typed IK (or case number) of nine digits chooses its entry at once.
    for (ComboBox* liste : {ui->comKrankenhaus, ui->comKennung})
        connect(liste, &ComboBox::Change, this, [this, liste] {
            const QString t = liste->Text().trimmed();
            if (!bFormLoad || !neunZiffern(t))
                return;
            if (const int i = eintragMitAnfang(liste, t); i >= 0 && i != liste->ListIndex())
                liste->setListIndex(i);
        });
    // A typed department key of four characters chooses its entry at once.
    connect(ui->cmbFachabteilungSuche, &ComboBox::Change, this, [this] {
        const QString t = ui->cmbFachabteilungSuche->Text();
        if (!bFormLoad || t.size() != 4)
            return;
        if (const int i = eintragMitAnfang(ui->cmbFachabteilungSuche, t);
            i >= 0 && i != ui->cmbFachabteilungSuche->ListIndex())
            ui->cmbFachabteilungSuche->setListIndex(i);
    });
    for (TextBox* t : {ui->txtVorgabeName,
             ui->txtVorgabeVorname,
             ui->txtVorgabeFallNummer,
             ui->txtSucheRechnungsNr,
             ui->txtVorgabeAufnahmeDatum})
        connect(t, &TextBox::GotFocus, this, [t] {
            t->setSelStart(0);
            t->setSelLength(int(t->Text().size()));
        });
    for (TextBox* t : {ui->txtVorgabeName, ui->txtVorgabeVorname})
        connect(t, &TextBox::KeyPress, this, [this](int& taste) {
            if (taste != kEnter && ui->txtVorgabeName->Text().size() > 2)
                ui->txtVorgabeAufnahmeDatum->setText(QString());
        });
    connect(ui->txtSucheRechnungsNr, &TextBox::Change, this, [this] {
        if (ui->txtSucheRechnungsNr->Text().trimmed().isEmpty())
            return;
        ui->mnuGelöschteFälle->setChecked(true);
        ui->mnuNichtGelöschteFälle->setChecked(true);
    });
    connect(ui->txtVorgabe, &TextBox::KeyPress, this, [this](int& taste) {
        qint16 code = qint16(taste);
        if (framework::base::kalVORITesKonvertierung::IstDatum(Variant(sSuchbedingung)))
            V::SchnellsucheAusführen(code, kriterium("AufnahmeDatum"));
        if (code != 0)
            V::SchnellsucheAusführen(code, kriterium("FallNrKH"));
        taste = code;
    });
}

bool frmDialog::weitersuchen(platform::ui::ComboBox* liste, const QString& text)
{
    const int anzahl = liste->ListCount();
    const QString suche = text.toUpper();
    if (anzahl == 0 || suche.isEmpty())
        return false;
    // Behind the chosen entry to the end, then from the first entry on: every entry is looked
    // at once, the first one too.
    const int start = liste->ListIndex();
    int gefunden = -1;
    for (int k = 1; k <= anzahl && gefunden < 0; ++k) {
        const int i = (std::max(start, -1) + k + anzahl) % anzahl;
        if (liste->List(i).toUpper().contains(suche))
            gefunden = i;
    }
    if (gefunden >= 0) {
        bFormLoad = false;
        liste->setListIndex(gefunden);
        bFormLoad = true;
        Q_EMIT liste->Click();
    }
    ui->lblWeitersuchen->setVisible(true);
    bFormLoad = true;
    return gefunden >= 0;
}

void frmDialog::KennungWeitersuchen(const QString& text)
{
    weitersuchen(ui->comKennung, text);
}

void frmDialog::KrankenhausWeitersuchen(const QString& text)
{
    weitersuchen(ui->comKrankenhaus, text);
}

} // namespace fallkh
