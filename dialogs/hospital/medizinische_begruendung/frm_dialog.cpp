// SPDX-License-Identifier: GPL-3.0-or-later
// The request for a medical justification and the justification on the message main-form
// template: set-up, key lists, text modules, start parameters, format versions, header of a new
// message, form lock and case data.
#include "dialogs/hospital/medizinische_begruendung/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/start_parameter_301.h"
#include "dialogs/hospital/section301/versichertenkarte_301.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/rtf_zeilen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"

#include <QDateTime>
#include <QEvent>
#include <QRegularExpression>

#include <functional>

namespace begruendung
{

using namespace information301::kurznamen;

namespace
{

/// Reports the focus of a control that has no focus events of its own.
class FokusFilter final : public QObject
{
public:
    FokusFilter(QObject* eltern, std::function<void()> rein, std::function<void()> raus)
        : QObject(eltern)
        , m_rein(std::move(rein))
        , m_raus(std::move(raus))
    { }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            m_rein();
        else if (e->type() == QEvent::FocusOut)
            m_raus();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_rein;
    std::function<void()> m_raus;
};

/// The caption `text` whole in front of its boxes: the label widens to it and the boxes (and
/// the picker after them) move along by as much.
void beschriften(platform::ui::Label* beschriftung, const QString& text, std::initializer_list<QWidget*> felder)
{
    beschriftung->setCaption(text);
    const int breite = beschriftung->fontMetrics().horizontalAdvance(text) + 6;
    const int mehr = std::max(0, breite - beschriftung->width());
    beschriftung->resize(beschriftung->width() + mehr, beschriftung->height());
    for (QWidget* w : felder)
        w->move(w->x() + mehr, w->y());
}

} // namespace

Art Art::MedizinischeBegründung()
{
    return {QStringLiteral("MBEG"),
        QStringLiteral("medizinische Begründung"),
        QStringLiteral("Medizinische Begründung"),
        true};
}

Art Art::Anforderung()
{
    return {QStringLiteral("ANFM"),
        QStringLiteral("medical_reason_request"),
        QStringLiteral("Anforderung med. Begründung"),
        false};
}

namespace
{

/// The arguments of the text modules' read: key, name and the number of the module's text.
platform::automation::Args textBausteinFrage()
{
    return {Variant(SafeArray::of({Variant::null(),
                Variant(QStringLiteral("Kennung")),
                Variant(QStringLiteral("Bezeichnung")),
                Variant(QStringLiteral("Hinweis"))})),
        Variant(QStringLiteral("WHERE Typ = 'T'"))};
}

/// From the start's thread: the text modules as textBausteineLaden reads them (their object, its
/// record set and each module's text on the shared text object).
void textBausteineVorabFragen(const D::VorabStart& start)
{
    namespace ahead = platform::automation::answersahead;
    const Variant objekt = ahead::ask(start.sitzung,
        QStringLiteral("CreateObject"),
        D::SitzungsObjektArgumente(QStringLiteral("Wartungseintrag"), false));
    if (!objekt.isObject() || !objekt.asObject())
        return;
    const Variant zeilen = ahead::ask(objekt.asObject(), QStringLiteral("RecordSetLesen"), textBausteinFrage());
    if (!zeilen.isArray())
        return;
    const platform::automation::ObjectRef texte
        = D::GemeinsamesObjektVorabFragen(start.sitzung, QStringLiteral("Texte"));
    if (!texte)
        return;
    const SafeArray& a = zeilen.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        if (a.at(i).isArray() && a.at(i).asArray().upperBound() >= 3)
            ahead::ask(texte, QStringLiteral("TextLesen"), {a.at(i).asArray().at(3)});
}

} // namespace

void StartVorabLesen(const Art& art)
{
    framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(art.programm);
    D::SchlüsselListenVorabLesen(information301::GemeinsameKatalogKennungen());
    if (art.freitext)
        D::StartFrageEintragen(&textBausteineVorabFragen);
    framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(QStringLiteral("§301 Abs 1 SGB V"));
}

frmDialog::frmDialog(Art art, QWidget* parent)
    : Informationsformular(art.programm, parent)
    , ui(std::make_unique<Ui::frmDialog>())
    , m_art(std::move(art))
{
    ui->setupUi(this);
    setWindowTitle(m_art.titel + QStringLiteral(" im Tessaro Server"));
    if (!m_art.freitext) {
        ui->mnuObjekt->setTitle(QStringLiteral("An&forderung med. Begründung"));
        for (QAction* a : {ui->mnuObjektAnlegen,
                 ui->mnuObjektAnzeigen,
                 ui->mnuObjektÄndern,
                 ui->mnuObjektLöschen,
                 ui->mnuObjektExportieren})
            a->setText(a->text().replace(QStringLiteral("med. Begründung"), QLatin1String("Anforderung")));
        ui->sstBenutzer->setTabText(1, QStringLiteral("K&rankenkasse"));
        ui->sstBenutzer->setTabText(4, QStringLiteral("Fehler &KK"));
        // The request names the stored format of its two dates.
        beschriften(ui->lblText_4,
            QStringLiteral("Geburtsdatum (JJJJMMTT)"),
            {ui->txtGeburtsdatumVersicherter, ui->txtGeburtsdatumVersicherterAnzeige});
        beschriften(ui->lblText_16,
            QStringLiteral("Beginndatum (JJJJMMTT)"),
            {ui->txtBeginnVersicherungsschutz, ui->txtBeginnVersicherungsschutzAnzeige, ui->dtpDatumsBox_0});
        ui->mnuTextbausteine->setVisible(false);
    }
    for (QWidget* w : {static_cast<QWidget*>(ui->rtfText),
             static_cast<QWidget*>(ui->lblTextBausteine),
             static_cast<QWidget*>(ui->lstTextBausteine),
             static_cast<QWidget*>(ui->cmdWartungseintragAufrufen),
             static_cast<QWidget*>(ui->cmdTextBausteineUmsetzen)})
        w->setVisible(m_art.freitext);
    for (int i = 1; i <= 10; ++i)
        steuer<QWidget>(QStringLiteral("txtTextzeile"), i)->setVisible(!m_art.freitext);
    // The justification's insurer errors are shown only; the request's are edited.
    ui->frmFehlerKKAnzeige->setVisible(!m_art.freitext);
    ui->cmdFehlerKKÄndern->setVisible(!m_art.freitext);
    ui->cmdFehlerKKLöschen->setVisible(!m_art.freitext);
    Einrichten301(m_art.typwort + QStringLiteral("16"),
        {m_art.typwort, [this](qint16 version) { return VariantenKennung(version); }});
    verbinden();
}

frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    VersionsleisteVerbinden();
    information301::EingabenVerbinden(this, QString());
    connect(ui->cmdKartenLeser, &platform::ui::CommandButton::Click, this, [this] {
        section301::KarteInsFormularLesen(this);
    });
    ui->rtfText->installEventFilter(new FokusFilter(
        ui->rtfText, [this] { ui->sstBenutzer->setTab(2); }, [this] { rtfText_LostFocus(); }));
    connect(ui->cmdTextBausteineUmsetzen, &platform::ui::CommandButton::Click, this, [this] {
        cmdTextBausteineUmsetzen_Click();
    });
    connect(ui->lstTextBausteine, &platform::ui::ListBox::DblClick, this, [this] {
        if (!EreignisseAktiv || ui->rtfText->Locked())
            return;
        cmdTextBausteineUmsetzen_Click();
        if (ui->rtfText->isEnabled())
            ui->rtfText->setFocus();
    });
    auto wartung = [] { D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QString()); };
    connect(ui->cmdWartungseintragAufrufen, &platform::ui::CommandButton::Click, this, wartung);
    platform::ui::AktionVerbinden(ui->mnuTextbausteine, this, wartung);
}

// --- Key lists, text modules and versions ----------------------------------------------------

QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    auto r = information301::GemeinsameKataloge(this);
    return r;
}

void frmDialog::textBausteineLaden()
{
    // The modules stay in the program: nothing goes to a file on the way.
    mvTextBausteine.clear();
    ui->lstTextBausteine->Clear();
    Variant zeilen;
    try {
        const platform::automation::ObjectRef w = D::ServerObjektErzeugen(QStringLiteral("Wartungseintrag"));
        platform::automation::Args frage = textBausteinFrage();
        platform::automation::invoke(
            w, QStringLiteral("RecordSetLesen"), platform::automation::InvokeKind::Method, frage);
        zeilen = frage.result;
        platform::automation::callMethod(w, QStringLiteral("CloseObject"), {});
    } catch (const platform::automation::AutomationError& fehler) {
        // Without modules the box is written by hand.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Textbausteine lesen"));
        return;
    }
    if (!zeilen.isArray())
        return;
    const SafeArray& a = zeilen.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray())
            continue;
        const SafeArray& z = a.at(i).asArray();
        const QString eintrag
            = platform::automation::toText(z.at(1)) + QStringLiteral("; ") + platform::automation::toText(z.at(2));
        ui->lstTextBausteine->AddItem(eintrag);
        QStringList text;
        try {
            const Variant lang = D::LangtextLesen(z.at(3));
            text = platform::automation::toText(lang).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Langtext lesen"));
            text.clear();
        }
        mvTextBausteine.insert(eintrag, text);
    }
}

QString frmDialog::VariantenKennung(int version) const
{
    return version <= 1 ? m_art.typwort : m_art.typwort + QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0'));
}

int frmDialog::VersionAusKennung(const QString& kennung) const
{
    if (kennung == m_art.typwort)
        return 1;
    bool ok = false;
    const int v = kennung.right(2).toInt(&ok);
    if (ok && v >= 1 && v <= 16)
        return v;
    // A name without a version of its own: the layout of its time.
    return Heute() < QDate(2015, 1, 1) ? 11 : 12;
}

void frmDialog::VarianteAnzeigen()
{
    const int v = Version();
    ui->txtPostleitzahl->setMaxLength(v <= 2 ? 5 : v <= 11 ? 7 : 10);
    ui->txtVertragskennzeichen->setVisible(v >= 7);
    ui->lblVertragskennzeichen->setVisible(v >= 7);
    ui->txtKKFallNr->setMaxLength(v <= 6 ? 12 : 17);
    ui->txtNameVersicherter->setMaxLength(v <= 11 ? 47 : 45);
    if (v >= 12 && v <= 15)
        ui->txtINV_0->setVisible(false);
    S301::VersichertenFelderNachVersion(qint16(v));
    // The caption "VertragsNr." goes with its box.
    ui->lblText_20->setVisible(!ui->txtINV_0->isHidden());
}

// --- Set-up ----------------------------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    const bool anlegen = EinrichtungBeginnen();
    if (m_art.freitext && !m_bausteineGeladen) {
        textBausteineLaden();
        m_bausteineGeladen = true;
    }
    if (N::Kopf.Herkunft.isEmpty())
        N::Kopf.Herkunft = QStringLiteral("KK");
    information301::KopfAnzeigen(this, anlegen, QStringLiteral("10"));
    ui->txtNameKostenträger->setText(QString());
    // The justification goes from the hospital, the request from the insurer.
    const QString p = D::StartParameter;
    const QString kh = section301::StartIK(p, QStringLiteral("IKKH"));
    const QString kk = section301::StartIK(p, QStringLiteral("IKKK"));
    ui->txtAbsenderIK->setText(m_art.freitext ? kh : kk);
    ui->txtEmpfängerIK->setText(m_art.freitext ? kk : kh);
    // A case version outside 1 to 16 is not taken.
    const int fallVersion = section301::StartFallÜbernehmen(p);
    if (fallVersion >= 1)
        VersionEinstellen(fallVersion);
    else if (!m_versionVorbelegt || anlegen)
        VersionEinstellen(VersionNachDatum());
    else
        VersionEinstellen(Version());
    m_versionVorbelegt = true;
    ui->txtNameBenutzer->setText(anlegen ? section301::Benutzerkennung() : QString());
    information301::ReiterLeeren(this, {ui->tabVersicherter, ui->tabKrankenkasse, ui->tabText, ui->tabFehlerKK});
    ui->rtfText->setText(QString());
    msWeitereZeilen.clear();
    information301::EinrichtenAbschließen(this);
    EreignisseAktiv = true;
    if (anlegen) {
        nachrichtKopfVorbelegen();
        FalldatenEinfügen();
    }
}

void frmDialog::nachrichtKopfVorbelegen()
{
    N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    N::Kopf.NachrichtenKennung = N::EigeneNachrichtenKennung;
    N::Kopf.FallNr = N::StartFallNr;
    N::Kopf.FallNrKK = N::StartFallNrKK;
    N::Kopf.Eingelesen = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    N::Kopf.NachrichtStatus = QStringLiteral("M");
    // The justification comes from the hospital, the request from the insurer: by the
    // installation's user area, so that the insurer's own request comes from its own side.
    const auto seiten = framework::message::KALVORITesNachrichtAllg::NachrichtenSeiten(m_art.freitext);
    N::Kopf.Herkunft = seiten.herkunft;
    N::Kopf.Empfänger = seiten.empfänger;
}

void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    FalldatenÜbernehmen(vFallKKDaten);
    if (ui->comLänderkennzeichen->ListIndex() > 0
        && D::ComboSchlüsselLesen(ui->comLänderkennzeichen) == QLatin1String("D")
        && !ui->txtPostleitzahl->Text().trimmed().isEmpty())
        ui->txtPostleitzahl->setText(
            information301::Postleitzahl(ui->txtPostleitzahl->Text().trimmed(), QStringLiteral("D")));
}

void frmDialog::AusstehendeEingabenÜbernehmen()
{
    Informationsformular::AusstehendeEingabenÜbernehmen();
}

bool frmDialog::RechnungsbetragPrüfen()
{
    // The request holds ten text lines by its format; one read with more says so before the lines
    // beyond the tenth are dropped.
    if (m_art.freitext || msWeitereZeilen.isEmpty())
        return true;
    return framework::dialog::Meldung(QStringLiteral("Die Nachricht enthält %1 Textzeilen, die Anforderung kann nur "
                                                     "10 Textzeilen aufnehmen. Die Zeilen ab der 11. gehen beim "
                                                     "Speichern verloren. Trotzdem speichern?")
                                          .arg(10 + msWeitereZeilen.size()),
               framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::Ausrufezeichen,
               QStringLiteral("Textzeilen"))
        == framework::dialog::Antwort::Ja;
}

QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    // The insurer's request names the case as the insurer knows it: it has no mandatory fields of
    // its own (the hospital's admission number among them), the server's pre-check judges it.
    if (!m_art.freitext)
        return {};
    return Informationsformular::Pflichtfelder();
}

// --- Free text -------------------------------------------------------------------------------

QStringList frmDialog::FreitextZeilen() const
{
    QStringList r;
    for (const auto& z : D::RTFInZeilen(ui->rtfText->document(), {70}))
        r << z.spalten.value(0);
    return r;
}

void frmDialog::rtfText_LostFocus()
{
    if (ui->rtfText->Locked())
        return;
    const QStringList zeilen = FreitextZeilen();
    QString text;
    for (const QString& z : zeilen)
        text += z + QStringLiteral("\r\n");
    ui->rtfText->setText(text);
}

void frmDialog::cmdTextBausteineUmsetzen_Click()
{
    const QString eintrag = ui->lstTextBausteine->Text();
    if (eintrag.isEmpty())
        return;
    const QStringList zeilen = mvTextBausteine.value(eintrag, QStringList {QString()});
    QString text;
    for (const QString& z : zeilen)
        text += z + QStringLiteral("\r\n");
    ui->rtfText->setText(text);
}

// --- Lock ------------------------------------------------------------------------------------

void frmDialog::FormularSperren(bool gesperrt)
{
    S301::SteuerelementeSperren(gesperrt);
    if (gesperrt)
        S301::ObjektSchließenErgänzen();
    else if (m_art.freitext)
        S301::ObjektÖffnenErgänzen();
    information301::NameAdresseSperren(this, gesperrt);
    for (int i = 0; i <= 10; ++i)
        steuer<TextBox>(QStringLiteral("txtTextzeile"), i)->setLocked(gesperrt);
    ui->rtfText->setLocked(gesperrt);
    D::SteuerelementeZiehenErlauben(QList<QList<QWidget*>> {{ui->lstTextBausteine}}, gesperrt);
    ui->cmdWartungseintragAufrufen->setVisible(m_art.freitext && !gesperrt);
    ui->cmdTextBausteineUmsetzen->setVisible(m_art.freitext && !gesperrt);
    if (!m_art.freitext) {
        ui->cmdFehlerKKÄndern->setVisible(!gesperrt);
        ui->cmdFehlerKKLöschen->setVisible(!gesperrt);
        ui->cmdFehlerKKÜbernehmen->setVisible(!gesperrt);
        ui->cmdFehlerKKÜbernehmen->setEnabled(false);
    }
    ui->cmbVorsystem->setVisible(!gesperrt && ui->cmbVorsystem->count() > 0);
}

// --- Focus pages and edit areas --------------------------------------------------------------

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    return Fokusseiten({{QStringLiteral("txtTabStopper2"), 2}, {QStringLiteral("rtfText"), 2}});
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    return {{3,
        QStringLiteral("cmdFehlerÄndern"),
        QStringLiteral("cmdFehlerÜbernehmen"),
        QStringLiteral("cmdFehlerLöschen")}};
}

} // namespace begruendung
