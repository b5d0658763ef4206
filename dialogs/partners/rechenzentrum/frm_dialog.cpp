// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/rechenzentrum/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/channels/frm_kommunikation.h"
#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/rechenzentrum/frm_schluesselparameter.h"
#include "dialogs/partners/rechenzentrum/rz_regeln.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"

#include <QApplication>
#include <QDateTime>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
const QString Programm = QStringLiteral("Rechenzentrum");

/// Rows of `RecordSetLesen` on a class: the first field of each row, as text.
QStringList ersteFelder(const QString& klasse, const char* feld, const QString& bedingung)
{
    // The field list has a missing value in element 0, because the requested field belongs in
    // element 1. The rows come back the same way, and the first field of row i is read from
    // at(i).at(1).
    std::vector<Variant> f {Variant::missing(), Variant(QString::fromUtf8(feld))};
    const Variant z = platform::automation::callMethod(D::ServerObjektErzeugen(klasse),
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of(f)), Variant(bedingung)});
    QStringList werte;
    // Rows count from 1, so an upper bound of 3 means rows 1 to 3. A result that is no array gives
    // an empty list, and a row that is no array or has no element 1 is left out, so the list can
    // be shorter than the result.
    if (z.isArray())
        for (qint32 i = 1; i <= z.asArray().upperBound(); ++i)
            if (z.asArray().at(i).isArray() && z.asArray().at(i).asArray().upperBound() >= 1)
                werte << partnerform::Text(z.asArray().at(i).asArray().at(1));
    return werte;
}

} // namespace

// setupUi has to come first, since every later step takes widgets out of ui. The channel editor
// m_kanäle is opened only in ObjektDialogStarten, so the handlers connected here can run while it
// is still null.
frmDialog::frmDialog(QWidget* parent)
    : PartnerForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    schlüsselParameter = new rechenzentrum::SchlüsselParameterRahmen(ui->tabZertifikat, ui->fraVerschlüsselung);
    // Qt does not paint the background of a child widget by default, so controls lying beneath
    // these two panels would show through when they are made visible.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->fraNotizen, ui->fraHistorie})
        w->setAutoFillBackground(true);
    kitEinrichten(partnerform::KitKontrollen(ui.get()));
    m_filter = dialogs::partners::kalVORINachrichtenFilterDialog::AufSeite(ui->picNachrichtenFilter, this);
    verbinden();
}

// Defaulted here and not in the class, because deleting the Ui::frmDialog held by the unique_ptr
// needs its complete type, which ui_frm_dialog.h supplies in this source.
frmDialog::~frmDialog() = default;

// Connects the controls once, from the constructor. The search object made first is handed on to
// the history and notes connection, so it has to exist before that call.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    const auto suchen = partnerform::SucheVerbinden(this, ui.get(), {QStringLiteral("IK"), QStringLiteral("Name")});
    partnerform::BefehleVerbinden(this, ui.get());
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [] { V::SucheZurücksetzen(); });
    auswahlVerbinden(ui.get(), true);
    partnerform::AnlegenVerbinden(this, ui.get());
    // The two captions are worked out each time the menu opens, so they follow the editor's
    // current arrays. An upper bound of 4 shows as "GVGeladen (4)"; without an editor or a loaded
    // array the menu shows 0.
    connect(ui->mnuWartung, &QMenu::aboutToShow, this, [this] {
        qint32 geladen = 0;
        qint32 aktuell = 0;
        if (m_kanäle && m_kanäle->mvGVGeladen.isArray())
            geladen = m_kanäle->mvGVGeladen.asArray().upperBound();
        if (m_kanäle && m_kanäle->mvGVAktuell.isArray())
            aktuell = m_kanäle->mvGVAktuell.asArray().upperBound();
        ui->mnuGVGeladen->setText(QStringLiteral("GVGeladen (") + QString::number(geladen) + QLatin1Char(')'));
        ui->mnuGVAktuell->setText(QStringLiteral("GVAktuell (") + QString::number(aktuell) + QLatin1Char(')'));
    });
    partnerform::KanalMenüsVerbinden(this, ui.get(), m_kanäle);
    partnerform::HistorieUndNotizenVerbinden(this, ui.get(), {true, true}, suchen);
    connect(ui->cmdNotizSpeichern, &CommandButton::Click, this, [this] {
        // Notes alone: the record is written with its notes and nothing else.
        const int nummer = ui->txtNummer->Text().toInt();
        // An empty number field converts to 0, which stands for no record on display, and the
        // write is then not tried. After a failed write the handler also returns here, so the
        // panel stays open and the typed text is kept.
        if (nummer == 0
            || !partnerform::NotizenDesSatzesSchreiben(QStringLiteral("RechenZentrum"),
                nummer,
                QStringLiteral("RechenzentrumSchreiben"),
                NotizZeilen(ui->txtHinweisText->Text()),
                QStringLiteral("Rechenzentrum prüfen")))
            return;
        // Text made up of blanks alone counts as no notes.
        notizenZeigen(!ui->txtHinweisText->Text().trimmed().isEmpty());
        ui->fraNotizen->setVisible(false);
    });
    connect(ui->sstBenutzer, &QTabWidget::currentChanged, this, [this] { sstBenutzer_Click(); });
    connect(ui->grdNachrichten, &platform::ui::Grid::DblClick, this, [this] {
        framework::messagelist::kalVORITesDialogNachrichten::AusgewählteNachrichtÖffnen(ui->grdNachrichten, 1);
    });
    // The contact name: umlauts are written out while typing.
    connect(ui->txtAnsprechpartner, &platform::ui::TextBox::Change, this, [this] {
        const QString t = ui->txtAnsprechpartner->Text();
        QString neu = t;
        for (const auto& [von, nach] : {std::pair {u'ä', "ae"},
                 std::pair {u'ö', "oe"},
                 std::pair {u'ü', "ue"},
                 std::pair {u'Ä', "Ae"},
                 std::pair {u'Ö', "Oe"},
                 std::pair {u'Ü', "Ue"},
                 std::pair {u'ß', "ss"}})
            neu.replace(QChar(von), QString::fromLatin1(nach));
        // Setting the text only when it differs ends the chain of Change events: "Müller" becomes
        // "Mueller", and a further Change for that text finds nothing to replace. An unconditional
        // setText could call this handler again without end.
        if (neu != t)
            ui->txtAnsprechpartner->setText(neu);
    });
    // Certificate tab.
    kalVORITesZertifikat::KnöpfeVerbinden(this);
    connect(ui->timZert, &platform::ui::Timer::Tick, this, [] { kalVORITesZertifikat::ZertifikatsantragMailen(); });
    // Both buttons share one method; false creates a hospital and true a hospital group.
    connect(ui->cmdKrankenhausAnlegen, &CommandButton::Click, this, [this] { cmdKrankenhausAnlegen_Click(false); });
    connect(
        ui->cmdKrankenhausgruppeAnlegen, &CommandButton::Click, this, [this] { cmdKrankenhausAnlegen_Click(true); });
}

void frmDialog::Form_Load()
{
    // When DialogLaden returns false the rest of the set-up is skipped.
    if (!V::DialogLaden(*this))
        return;
    // The maintenance name decides only what is shown; the server checks every write.
    ui->mnuWartung->menuAction()->setVisible(partnerform::WartungsBenutzer());
    ui->sstBenutzer->setCurrentIndex(0);
}

// Picks up the result of the key-file search. The search window reports back through no signal
// here: once it is loaded but no longer visible, the search counts as finished, and its result is
// taken when this form becomes active. While it is still visible nothing is read.
void frmDialog::Form_Activate()
{
    if (kommunikation::frmDateiSuchen::geladen() && !kommunikation::frmDateiSuchen::geladen()->isVisible()) {
        // The file name has to be in the text box before the next call, which gets no argument of
        // its own.
        ui->txtZertifikatSchlüsselAusDateiEinlesen->setText(kommunikation::frmDateiSuchen::geladen()->Suchergebnis());
        kalVORITesZertifikat::SchlüsselAusDateiEinlesen();
    }
    einstellungEinmalLaden();
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    // The channel editor is closed only when dialogEntladen agrees to the unload. After a refusal
    // the form stays open and still needs its editor.
    if (dialogEntladen(cancel))
        frmKommunikation::Schließen(m_kanäle);
}

// Prepares the dialog before the first record is read. The order matters: ObjektReloadReferenzen
// does nothing until m_kanäle is open, and ObjektLesen and ObjektSchreiben both call the server
// object stored in D::DialogObjekt.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Rechenzentrum pflegen.htm"));
    D::VerweiseLesen = true;
    ui->txtVorgabe->setText(rechenzentrum::StartBedingung(D::StartParameter));
    m_kanäle = frmKommunikation::Öffnen(QStringLiteral("DAV"));
    kalVORITesZertifikat::DialogStarten(this, false);
    // The callback creates the search window at its first use and shows the same one again as long
    // as it stays loaded. It returns no file name; Form_Activate fetches the result later.
    kalVORITesZertifikat::SchlüsselDateiBestimmenSetzen([] {
        auto* wahl = kommunikation::frmDateiSuchen::geladen();
        if (!wahl) {
            wahl = new kommunikation::frmDateiSuchen();
            platform::ui::Load(wahl);
        }
        wahl->Show();
    });
    ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("RechenZentrum"));
    MandantenEinschränken();
}

void frmDialog::ObjektReloadReferenzen()
{
    // Without a channel editor there is nothing to refill. The third argument is an array whose
    // only element is null, the same form ObjektLesen passes when a record has no channels.
    if (m_kanäle)
        m_kanäle->ReloadReferenzen(partnerform::EditorListe(QStringLiteral("Rechenzentrum"), QStringLiteral("IK")),
            partnerform::EditorListe(QStringLiteral("DAV"), QStringLiteral("Kennung")),
            Variant(SafeArray::of({Variant::null()})));
}

// Turns the user's clients into a condition on the IK in three lookups: clients to hospital
// groups, groups to data centre numbers, numbers to IKs. For example, clients 3 and 7 may both
// lead to group 12, group 12 to data centre 5, and the IK of number 5 then forms the IN list kept
// in m_mandantenBedingung. Each lookup feeds the next, so their order is fixed.
void frmDialog::MandantenEinschränken()
{
    QString berechtigung;
    try {
        berechtigung
            = partnerform::Text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant")));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht BerechtigungMandant lesen"));
    }
    const QString mandanten = rechenzentrum::MandantenListe(berechtigung);
    // Without a client list the condition of an earlier call is dropped, so searches are not
    // narrowed by client.
    if (mandanten.isEmpty()) {
        m_mandantenBedingung.clear();
        return;
    }
    const auto liste = [](const QStringList& werte, bool zahlen) {
        QStringList teile;
        // Numbers are converted with toInt, so a text that is no number, such as an empty field,
        // enters the list as 0.
        for (const QString& w : werte)
            teile << (zahlen ? D::SQLZahl(w.toInt()) : D::SQLText(w));
        // SQL does not accept an empty IN list. With no values the list becomes (0), so the next
        // lookup still runs as a valid statement, for example "WHERE Nummer IN (0)" when the
        // clients have no group.
        if (teile.isEmpty())
            teile << QStringLiteral("0");
        return QLatin1Char('(') + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
    };
    QStringList ziffern;
    // mid drops the first and last character, the brackets around the list: "(3, 7)" becomes "3,
    // 7" and splits into "3" and "7". The separator must be a comma followed by exactly one blank.
    for (const QString& m : mandanten.mid(1, mandanten.size() - 2).split(QStringLiteral(", ")))
        ziffern << m;
    QStringList gruppen, zentren, iks;
    try {
        gruppen = ersteFelder(QStringLiteral("Krankenhaus"),
            "KrankenhausGruppeSendenKH",
            QStringLiteral("WHERE Nummer IN ") + liste(ziffern, true) + QStringLiteral(" ORDER BY IK"));
        zentren = ersteFelder(QStringLiteral("InhausPartner"),
            "RechenZentrumNr",
            QStringLiteral("WHERE Nummer IN ") + liste(gruppen, true) + QStringLiteral(" ORDER BY IK"));
        iks = ersteFelder(QStringLiteral("Rechenzentrum"),
            "IK",
            QStringLiteral("WHERE Nummer IN ") + liste(zentren, true) + QStringLiteral(" ORDER BY Nummer"));
    } catch (const AutomationError& e) {
        // A failure in any of the three lookups leaves iks empty, so the user gets the same
        // condition as one whose clients have no data centre. The search is not widened by the
        // error.
        ui->StatusBar->Panels(1)->setText(e.description());
    }
    // The restriction is the hidden condition of every search, not only a hidden search field; a
    // user whose clients have no data centre lists none.
    m_mandantenBedingung = QStringLiteral("IK IN ") + (iks.isEmpty() ? QStringLiteral("('')") : liste(iks, false));
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    partnerform::ObjektlisteÖffnen(sVorgabe, QStringLiteral("IK"));
}

partnerform::ObjektWorte frmDialog::objektWorte() const
{
    return {QStringLiteral("das Rechenzentrum"),
        QStringLiteral("RZ-Kennung"),
        QStringLiteral("dieses Rechenzentrum"),
        QStringLiteral("Rechenzentrum"),
        QStringLiteral("keine Rechenzentrum")};
}

QString frmDialog::einstellungsWort() const
{
    return Programm;
}

// Brings the form back to the state without a record. The emptied number field also keeps the
// notes button from writing to the record shown before.
void frmDialog::ObjektInitialisieren()
{
    m_historie->ListeLeeren();
    ui->fraHistorie->setVisible(false);
    // The search goes through nested children on every tab page, but clears only boxes whose name
    // starts with "txt"; a box named otherwise keeps its text. A new input box needs that prefix
    // to be reset here.
    for (platform::ui::TextBox* t : ui->sstBenutzer->findChildren<platform::ui::TextBox*>())
        if (t->objectName().startsWith(QLatin1String("txt")))
            t->setText(QString());
    ui->txtHinweisText->setText(QString());
    ui->txtKennung->setText(QString());
    ui->txtNummer->setText(QString());
    if (m_kanäle)
        m_kanäle->Initialisieren();
    m_filter->FilterInitialisieren();
    kalVORITesZertifikat::Initialisieren();
    // The code lists are loaded from the server side once per form; later calls only reset the
    // selection below.
    if (!m_listenGefüllt) {
        m_listenGefüllt = true;
        D::SchlüsselListenFüllen({{QStringLiteral("302_BUNDESLAND"), {ui->cmbBundesland}},
            {QStringLiteral("KTS_ALLE_KVBEZIRK"), {ui->cmbKVBezirk}}});
    }
    D::AuswahlListenZurücksetzen({ui->cmbBundesland, ui->cmbKVBezirk});
    notizenZeigen(false);
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeEinrichten(ui->grdNachrichten, 1);
    // Worked out again at every reset, so that the condition follows the permission the session
    // reports at that time.
    MandantenEinschränken();
    const bool w = partnerform::WartungsBenutzer();
    ui->chkKrankenhaus->setVisible(w);
    ui->chkKrankenhausgruppe->setVisible(w);
    // Whether a hospital or group can be created is known only after ObjektLesen has looked up the
    // IK, so both buttons stay hidden until then.
    ui->cmdKrankenhausAnlegen->setVisible(false);
    ui->cmdKrankenhausgruppeAnlegen->setVisible(false);
}

void frmDialog::sperren(bool gesperrt)
{
    for (platform::ui::TextBox* t : anschrift().Kontrollen())
        t->setEnabled(!gesperrt);
    ui->cmbBundesland->setEnabled(!gesperrt);
    ui->cmbKVBezirk->setEnabled(!gesperrt);
    // The message grid works the other way round from the input fields: it is usable while the
    // record is locked and disabled during editing, so messages are opened by double click only
    // outside editing.
    ui->grdNachrichten->setEnabled(gesperrt);
}

// The counterpart of ObjektSchließen. A section that is opened here must also be closed there, or
// it would stay editable after the record is locked.
void frmDialog::ObjektÖffnen()
{
    sperren(false);
    m_filter->FilterÖffnen();
    kalVORITesZertifikat::Öffnen();
    if (m_kanäle)
        m_kanäle->Öffnen();
}

void frmDialog::ObjektSchließen()
{
    sperren(true);
    m_filter->FilterSchließen();
    kalVORITesZertifikat::Schließen();
    if (m_kanäle)
        m_kanäle->Schließen();
}

partnerform::Anschrift frmDialog::anschrift() const
{
    partnerform::Anschrift a = partnerform::AnschriftVon(ui.get(), QStringLiteral("IK"));
    // The server names the address values with a leading s, as in the sIK and sName that
    // ObjektSchreiben passes.
    a.präfix = QStringLiteral("s");
    return a;
}

void frmDialog::schlüsselWählen(platform::ui::ComboBox* box, const QString& schlüssel)
{
    D::ComboSchlüsselAuswählen(box, schlüssel);
}

// Collects the names of all wanted values, fetches them in one server call and then spreads them
// over the sections of the form. A new value needs its name in this list as well as a line that
// shows it.
void frmDialog::ObjektLesen()
{
    QStringList felder {QStringLiteral("nNummer")};
    felder << anschrift().Felder();
    for (const char* f : {"vNachrichtenFilter",
             "vZertifikat",
             "vVerschlüsselung",
             "vBindungen",
             "sBundesland",
             "sKVBezirk",
             "HinweisText",
             "Kommunikation"})
        felder << QString::fromUtf8(f);
    std::map<QString, Variant> w
        = partnerform::FelderLesen(D::DialogObjekt, QStringLiteral("RechenZentrumLesen"), felder);
    // The map operator creates an empty value for a name that was not fetched, so a misspelt name
    // raises no error and only shows up as an empty field.
    const auto f = [&w](const char* n) { return w[QString::fromUtf8(n)]; };
    ui->txtNummer->setText(QString::number(partnerform::Zahl(f("nNummer"))));
    anschrift().Lesen([&w](const QString& n) { return w[n]; });
    notizenZeigen(!partnerform::Text(f("sHinweis")).trimmed().isEmpty());
    // Anything but an array is replaced by an array with a single null, so the editor gets an
    // array in either case.
    if (m_kanäle)
        m_kanäle->Lesen(
            f("Kommunikation").isArray() ? f("Kommunikation") : Variant(SafeArray::of({Variant::null()})), true);
    m_filter->FilterFüllen(f("vNachrichtenFilter"));
    kalVORITesZertifikat::ZertifikatFüllen(f("vZertifikat"), f("vVerschlüsselung"));
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeFüllen(
        ui->grdNachrichten, f("vBindungen"), false, 1);
    schlüsselWählen(ui->cmbBundesland, partnerform::Text(f("sBundesland")));
    schlüsselWählen(ui->cmbKVBezirk, partnerform::Text(f("sKVBezirk")));
    if (f("HinweisText").isArray())
        notizenLesen(f("HinweisText"));
    ui->fraNotizen->setVisible(false);
    const bool w2 = partnerform::WartungsBenutzer();
    ui->cmdKrankenhausAnlegen->setVisible(false);
    ui->cmdKrankenhausgruppeAnlegen->setVisible(false);
    if (w2) {
        // The lookups use the IK shown on the form, so this block has to come after the address
        // has been filled.
        const QString ik = ui->txtKennung->Text().trimmed();
        for (const auto& [klasse, box, knopf] :
            {std::tuple {QStringLiteral("Krankenhaus"), ui->chkKrankenhaus, ui->cmdKrankenhausAnlegen},
                std::tuple {
                    QStringLiteral("KrankenhausGruppe"), ui->chkKrankenhausgruppe, ui->cmdKrankenhausgruppeAnlegen}}) {
            // Asks for the number of the hospital or group with the same IK; 0 means that there is
            // none.
            const Variant nr = platform::automation::callMethod(D::ServerObjektErzeugen(klasse),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
            // Box and button exclude each other: number 48 ticks the box and hides the button,
            // number 0 clears the box and offers the button.
            box->setValue(partnerform::Zahl(nr) != 0 ? 1 : 0);
            knopf->setVisible(partnerform::Zahl(nr) == 0);
        }
    }
    // ListIndex is negative when no entry is selected, and the history then gets an empty text.
    const int i = ui->comKennung->ListIndex();
    HistorieErgänzen(i >= 0 ? ui->comKennung->List(i) : QString());
}

Variant frmDialog::NotizZeilen(const QString& text)
{
    return partnerform::NotizZeilen(text);
}

// The values are passed by name, so the order of these lines is free but each name has to match
// the parameter of the server method. Errors are not caught here and reach the caller.
void frmDialog::ObjektSchreiben(bool)
{
    using rechenzentrum::UmlauteUmschreiben;
    platform::automation::Args a;
    const auto feld = [&a](const char* n, const QString& v) { a.name(QString::fromUtf8(n), Variant(v)); };
    feld("sIK", ui->txtKennung->Text().trimmed().toUpper());
    // Name, street, place and contact are rewritten without umlauts; the other texts are passed on
    // without that step.
    feld("sName", UmlauteUmschreiben(ui->txtName->Text()));
    feld("sStraße", UmlauteUmschreiben(ui->txtStraße->Text()));
    feld("sPLZ", ui->txtPLZ->Text());
    feld("sOrt", UmlauteUmschreiben(ui->txtOrt->Text()));
    feld("sTelefon", ui->txtTelefon->Text());
    feld("sHinweis", ui->txtHinweis->Text());
    feld("sAnsprechpartner", UmlauteUmschreiben(ui->txtAnsprechpartner->Text()));
    feld("sAnsprechpartnerDirektruf", ui->txtAnsprechpartnerRuf->Text().trimmed());
    feld("sAnsprechpartnerTelefon", ui->txtAnsprechpartnerTelefon->Text().trimmed());
    feld("sAnsprechpartnerFax", ui->txtAnsprechpartnerFax->Text().trimmed());
    feld("sAnsprechpartnerVertreter", ui->txtAnsprechpartnerVertreter->Text().trimmed());
    feld("sBundesland", D::ComboSchlüsselLesen(ui->cmbBundesland));
    feld("sKVBezirk", D::ComboSchlüsselLesen(ui->cmbKVBezirk));
    // The filter is told whether the record is being newly created.
    a.name(QStringLiteral("vNachrichtenFilter"), m_filter->FilterAuslesen(V::Bearbeitungsmodus == V::Anlegen));
    a.name(QStringLiteral("vVerschlüsselung"), kalVORITesZertifikat::ZertifikatAuslesen());
    a.name(QStringLiteral("HinweisText"), NotizZeilen(ui->txtHinweisText->Text()));
    // Without a channel editor the argument is left out altogether, not sent as an empty value.
    if (m_kanäle)
        a.name(QStringLiteral("Kommunikation"), m_kanäle->Schreiben());
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("RechenzentrumSchreiben"), platform::automation::InvokeKind::Method, a);
}

// Returns false to stop the save. It also changes the form: missing or past validity dates of the
// key are filled in while checking.
bool frmDialog::ObjektPrüfen()
{
    const QString titel = QStringLiteral("Rechenzentrum prüfen");
    const auto fehler = [&titel](const QString& t) { return partnerform::PrüfungFehlgeschlagen(t, titel); };
    const QString kennung = partnerform::KennungUndNamePrüfen(ui->txtKennung,
        ui->txtName,
        QStringLiteral("Die RZ-Kennung muß gefüllt sein!"),
        QStringLiteral("Der RZ-Name muß gefüllt sein!"),
        titel);
    // An empty result means that the identifier or the name failed the check for required fields.
    if (kennung.isEmpty())
        return false;
    // The server is asked for a duplicate only when KennungPrüfen calls for it; an identifier
    // already in use ends the check with a message.
    if (partnerform::KennungPrüfen(ui->comKennung, kennung, 1)
        && partnerform::KennungVergeben(QStringLiteral("RechenZentrum"), QStringLiteral("IK"), kennung))
        return fehler(partnerform::KennungVergebenText());
    // The key's validity: no date becomes today (start) or two years on (end); an end in the past
    // is corrected and the save stopped so that the user sees the new date.
    const QDate heute = QDate::currentDate();
    if (!K::IstDatum(Variant(ui->txtSchlüsselGültigAb->Text())))
        ui->txtSchlüsselGültigAb->setText(heute.toString(QStringLiteral("dd.MM.yyyy")));
    const QString bis = ui->txtSchlüsselGültigBis->Text();
    if (!K::IstDatum(Variant(bis))) {
        // 730 days are two years only when no leap day lies between: from 01.03.2023 they lead to
        // 28.02.2025. A missing end is filled in without a message and the save goes on.
        ui->txtSchlüsselGültigBis->setText(heute.addDays(730).toString(QStringLiteral("dd.MM.yyyy")));
    } else if (platform::automation::fromOADate(K::DatumAusWert(Variant(bis)).asDate()).date() < heute) {
        ui->txtSchlüsselGültigBis->setText(heute.addDays(730).toString(QStringLiteral("dd.MM.yyyy")));
        // A past end is refused with a message.
        return fehler(QStringLiteral("Das Datum 'Gültig bis' lag in der Vergangenheit und wurde auf den ")
            + ui->txtSchlüsselGültigBis->Text() + QStringLiteral(" gesetzt. Bitte prüfen und erneut speichern."));
    }
    return true;
}

void frmDialog::sstBenutzer_Click()
{
    partnerform::KanalEditorAndocken(m_kanäle, ui->sstBenutzer, 2, ui->picKommunikation);
}

// Creates a hospital or hospital group from the address shown on the form, for an IK that has none
// yet.
void frmDialog::cmdKrankenhausAnlegen_Click(bool gruppe)
{
    const QString klasse = gruppe ? QStringLiteral("KrankenhausGruppe") : QStringLiteral("Krankenhaus");
    const QString ik = ui->txtKennung->Text().trimmed();
    try {
        const ObjectRef o = D::ServerObjektErzeugen(klasse);
        const Variant nr = platform::automation::callMethod(o,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
        // The lookup is repeated because the button's state dates from the last ObjektLesen. A
        // record created in the meantime must not be added a second time.
        if (partnerform::Zahl(nr) != 0)
            return;
        platform::automation::callMethod(o, QStringLiteral("AddNew"));
        // These values are passed by position, so their order must match the parameters of the
        // server method; a value added in the middle would shift all that follow.
        std::vector<Variant> werte {Variant(ik),
            Variant(ui->txtName->Text()),
            Variant(ui->txtStraße->Text()),
            Variant(ui->txtPLZ->Text()),
            Variant(ui->txtOrt->Text()),
            Variant(ui->txtTelefon->Text()),
            Variant(ui->txtHinweis->Text()),
            Variant(ui->txtAnsprechpartner->Text()),
            Variant(ui->txtAnsprechpartnerRuf->Text()),
            Variant(ui->txtAnsprechpartnerTelefon->Text()),
            Variant(ui->txtAnsprechpartnerFax->Text()),
            Variant(ui->txtAnsprechpartnerVertreter->Text())};
        // The number goes in front of the other values. A group takes it from the object, which is
        // why AddNew has to run before; a hospital passes a missing value in that place.
        werte.insert(werte.begin(),
            gruppe ? platform::automation::getProperty(o, QStringLiteral("Nummer")) : Variant::missing());
        platform::automation::callMethod(
            o, gruppe ? QStringLiteral("KrankenhausGruppeSchreiben") : QStringLiteral("KrankenhausSchreiben"), werte);
        platform::automation::callMethod(o, QStringLiteral("Update"));
    } catch (const AutomationError& e) {
        Meldung(e.description(), Knöpfe::Kritisch, QStringLiteral("Rechenzentrum-Pflege"));
        // Leaving here skips the two lines below, so after an error the button stays visible for
        // another try and the box is not ticked.
        return;
    }
    (gruppe ? ui->cmdKrankenhausgruppeAnlegen : ui->cmdKrankenhausAnlegen)->setVisible(false);
    (gruppe ? ui->chkKrankenhausgruppe : ui->chkKrankenhaus)->setValue(1);
}
