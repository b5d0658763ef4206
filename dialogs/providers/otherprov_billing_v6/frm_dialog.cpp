// SPDX-License-Identifier: GPL-3.0-or-later
// The main form of the billing dialog: start, clearing, reading, writing, checking, locking and
// the small handlers; the segments of the basic data are in frm_dialog_felder.cpp.
#include "dialogs/providers/otherprov_billing_v6/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing_v6/satz_formular.h"
#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/base/kartenleser.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/pruef_fehler.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/key_codes.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTimer>

namespace otherprov
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace S = section302::Segmente;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
namespace F = section302::frmDialog302;
using section302::Modul302;

namespace
{

/// The key directories of the main form's selection lists, in the order of their combos.
const QStringList& schlüsselTabellen()
{
    static const QStringList kennungen {QStringLiteral("302_RECHNUNGSART"),
        QStringLiteral("302_Versichertenart"),
        QStringLiteral("302_BesondererPresonenkreis"),
        QStringLiteral("302_DMP_Teilnahme"),
        QStringLiteral("ALLE_Länderkennzeichen"),
        QStringLiteral("302_BELEGINFORMATION"),
        QStringLiteral("302_VKZF12")};
    return kennungen;
}
// Asked on the start's thread before the message: the form's first initialisation reads them
// before it reads the message.
[[maybe_unused]] const bool schlüsselVorab = (D::SchlüsselListenVorabLesen(schlüsselTabellen()), true);

// The form reads its message (up to thousands of positions) through the template's read on the
// dialog object: that read is asked on the start's thread while the form is still being built.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("otherprov_billing_v6")),
        true);

// The load's further reads whose arguments are fixed, asked on the start's thread after the
// ones above: the partners the user may see and the previous systems (the routing law's row with
// the routing, below).
[[maybe_unused]] const bool ladeVorab = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(), true);

/// What the routing asked ahead needs of the message's read: the provider's and the insurer's IK
/// and the routing code of the first service; set on the start's thread by the question after
/// the read, taken by the routing's question after it.
struct RoutingVorab
{
    bool gelesen = false;
    QString ikLE;
    QString ikKT;
    QString code;
};

RoutingVorab& routingVorab()
{
    static RoutingVorab r;
    return r;
}

/// The first billing code of the services as the record form's fill finds it: element 2 of the
/// first segment `tag` at the depth `ziel` (1 inside a top-level group, and so on; "" when there
/// is none).
QString ersterCode(const Variant& gruppe, QLatin1StringView tag, int ziel, int tiefe = 0)
{
    for (const Variant& s : S::Elemente(gruppe)) {
        if (S::IstGruppe(s)) {
            if (QString code = ersterCode(s, tag, ziel, tiefe + 1); !code.isEmpty())
                return code;
        } else if (tiefe == ziel && S::Tag(s) == tag) {
            return S::Text(s, 2);
        }
    }
    return {};
}

/// A field of the message's read as the server answered it.
Variant gelesenesFeld(const platform::automation::Args& gelesen, QLatin1StringView name)
{
    for (const auto& n : gelesen.named)
        if (n.name == name)
            return n.value;
    return {};
}

/// The reads the fill makes with the message's values, asked on the start's thread right after
/// the message's read, each as the fill asks it and in its order: the row of the message's type
/// variant (the record type), the biller's provider row, the provider's name, then the names of
/// the insurer's, the biller's and the card's institution codes as their boxes change.
void NachDerNachrichtFragen(const D::VorabStart& start, const platform::automation::Args& gelesen)
{
    namespace A = platform::automation::answersahead;
    if (!start.sitzung)
        return;
    routingVorab() = {};
    QString sart;
    const Variant variante = gelesenesFeld(gelesen, QLatin1StringView("NachrichtenTypVariante"));
    if (!variante.isEmpty() && !variante.isNull()) {
        const Variant zeile = A::ask(start.sitzung,
            QStringLiteral("dbNachrichtenTypVariante"),
            {Variant(qint32(platform::automation::toLong(variante)))});
        // The record form's key directories, those the main form has not read already.
        if (zeile.isArray() && zeile.asArray().upperBound() >= 1 && zeile.asArray().at(1).isString()) {
            QStringList tabellen;
            sart = section302::SatzartErmitteln(zeile.asArray().at(1).asString()).sart;
            for (const QString& t : SchlüsselTabellenDerSatzart(sart))
                if (!schlüsselTabellen().contains(t))
                    tabellen << t;
            D::SchlüsselListeVorabFragen(start.sitzung, tabellen);
        }
    }
    auto leistungserbringer = [&start] {
        const Variant o = A::ask(start.sitzung,
            QStringLiteral("CreateObject"),
            D::SitzungsObjektArgumente(QStringLiteral("Leistungserbringer"), false));
        return o.isObject() ? o.asObject() : platform::automation::ObjectRef();
    };
    if (const qint32 nummer = section302::KALVORITesDialogNachricht302::LeistungserbringerNummer(
            gelesenesFeld(gelesen, QLatin1StringView("GebundenAn")));
        nummer != 0)
        if (const auto objekt = leistungserbringer())
            A::ask(objekt,
                QStringLiteral("FelderLesen"),
                platform::automation::Args(
                    section302::KALVORITesDialogNachricht302::LeistungserbringerLesenArgumente(nummer)));
    const Variant segmente = gelesenesFeld(gelesen, QLatin1StringView("Segmente"));
    QStringList iks;
    for (const Variant& element : S::Elemente(segmente))
        if (!S::IstGruppe(element) && S::Tag(element) == QLatin1String("FKT"))
            iks = {S::Text(element, 6), S::Text(element, 7), S::Text(element, 5), S::Text(element, 8)};
    if (iks.isEmpty())
        return;
    // The routing's first code as the fills of record forms C (its services, EHK) and R (AHK)
    // take it.
    if (sart == QLatin1String("C"))
        routingVorab() = {true, iks[0], iks[1], ersterCode(segmente, QLatin1StringView("EHK"), 3)};
    else if (sart == QLatin1String("R"))
        routingVorab() = {true, iks[0], iks[1], ersterCode(segmente, QLatin1StringView("AHK"), 2)};
    if (iks[0].size() == 9)
        if (const auto objekt = leistungserbringer())
            A::ask(objekt,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(iks[0]))});
    for (int i = 1; i < iks.size(); ++i)
        if (!iks[i].trimmed().isEmpty())
            A::ask(
                start.sitzung, QStringLiteral("IKInfo"), {Variant(SafeArray::of({Variant::null(), Variant(iks[i])}))});
}

[[maybe_unused]] const bool nachLesenVorab = (N::NachKopfVorabFragen(NachDerNachrichtFragen), true);
// The start's search of the message named, its record set opened and listed ahead.
[[maybe_unused]] const bool sucheVorab = (N::SucheVorabLesen(), true);

/// The routing the load shows once the form is filled (RoutingErmitteln), for record forms C and
/// R, asked on the start's thread as the load asks it: the routing law's row, the hospital names
/// of the provider's and the insurer's IK that decide which is the house, then both routings on
/// the dialog object, the second with the kind the first answered.
void RoutingVorabFragen(const D::VorabStart& start)
{
    namespace A = platform::automation::answersahead;
    using framework::message::ElementText;
    const RoutingVorab r = std::exchange(routingVorab(), {});
    if (!start.sitzung)
        return;
    const Variant gesetz = A::ask(start.sitzung, QStringLiteral("dbGesetzesVorlage"), {Variant(F::RoutingGesetz302())});
    const auto bereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
    if (!r.gelesen || !start.nachricht || bereich == start.installationsWerte.constEnd()
        || platform::automation::toText(*bereich) == QLatin1String("KK"))
        return;
    const qint32 verfahren = ElementText(gesetz, 0).toInt();
    if (verfahren <= 0 || ElementText(gesetz, 1).toCaseFolded() != F::RoutingGesetz302().toCaseFolded())
        return;
    const auto krankenhaus = D::GemeinsamesObjektVorabFragen(start.sitzung, QStringLiteral("Krankenhaus"));
    auto hausName = [&krankenhaus](const QString& ik) {
        if (!krankenhaus || ik.trimmed().isEmpty())
            return QString();
        const Variant name = A::ask(krankenhaus,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
        return ElementText(Variant(SafeArray::of({name})), 0);
    };
    QString hausIK = r.ikLE, anderesIK = r.ikKT;
    if (hausName(r.ikLE).isEmpty() && !hausName(r.ikKT).isEmpty())
        std::swap(hausIK, anderesIK);
    platform::automation::Args erstes {Variant(verfahren),
        Variant(F::RoutingCode(r.code)),
        Variant(hausIK),
        Variant(anderesIK),
        Variant(QStringLiteral("07")),
        Variant::missing(),
        Variant::missing()};
    erstes.markByRef(1);
    platform::automation::Args beantwortet;
    A::ask(start.nachricht, QStringLiteral("Routing"), erstes, platform::automation::InvokeKind::Method, &beantwortet);
    if (beantwortet.positional.size() < 2)
        return;
    platform::automation::Args zweites {Variant(verfahren),
        beantwortet.positional[1],
        Variant(hausIK),
        Variant(anderesIK),
        Variant(QStringLiteral("21")),
        Variant(r.ikLE)};
    zweites.markByRef(1);
    A::ask(start.nachricht, QStringLiteral("Routing"), zweites);
}

[[maybe_unused]] const bool routingFrage = (D::StartFrageEintragen(RoutingVorabFragen), true);

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Nachrichtenform302(QStringLiteral("otherprov_billing_v6"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    SatzformulareRegistrieren();
    Modul302Einrichten();
    verbinden();
}

frmDialog::~frmDialog()
{
    section302::DatenformulareVerwerfen();
    framework::message::NachrichtenModulSetzen(nullptr);
    Modul302().setForm(nullptr);
}

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    // Error entry, IK names, the partner buttons of provider and biller: the shared handlers; the
    // provider is named from the provider table first.
    F::GemeinsameHandlerVerbinden(this, false);
    F::KassenSucheMitEnterVerbinden(this);
    connect(ui->cmbFormZwei, &CommandButton::Click, this, [this] { cmbFormZwei_Click(); });
    connect(ui->cmdKartenLeser, &CommandButton::Click, this, [this] { cmdKartenLeser_Click(); });
    connect(ui->txtLeistungserbringerIK, &TextBox::Change, this, [this] {
        ui->txtNameLeistungserbringer->setText(LeistungserbringerNameLesen(ui->txtLeistungserbringerIK->Text()));
    });
    connect(ui->cmdEmpfängerAnzeigen, &CommandButton::Click, this, [this] {
        L::ReferenzDialogÖffnen(QStringLiteral("Krankenkasse"), ui->txtKostenträgerIK->Text());
    });
    connect(ui->cmdKartenIKAnzeigen, &CommandButton::Click, this, [this] {
        L::ReferenzDialogÖffnen(QStringLiteral("Krankenkasse"), L::KassenIKZuKartenIK(ui->txtKostenträgerIK->Text()));
    });

    // Dates of REC, URI and NAD.
    DatumPaarVerbinden(QStringLiteral("txtRechnungsDatumAnzeige"),
        QStringLiteral("txtREC_2"),
        QStringLiteral("dd.mm.yyyy"),
        QStringLiteral("yyyymmdd"));
    DatumPaarVerbinden(QStringLiteral("txtUrRechnungsdatumAnzeige"),
        QStringLiteral("txtURI_3"),
        QStringLiteral("dd.mm.yyyy"),
        QStringLiteral("yyyymmdd"));
    DatumPaarVerbinden(QStringLiteral("txtGeburtsDatumAnzeige"),
        QStringLiteral("txtNAD_2"),
        QStringLiteral("dd.mm.yyyy"),
        QStringLiteral("yyyymmdd"));
    auto picker = [this](platform::ui::DatePicker* p, TextBox* anzeige) {
        connect(p, &platform::ui::DatePicker::Change, this, [this, p, anzeige] {
            if (!Initialisiert || !p->Value().isDate())
                return;
            anzeige->setText(
                platform::automation::fromOADate(p->Value().asDate()).date().toString(QStringLiteral("dd.MM.yyyy")));
        });
    };
    picker(ui->dtpDatumsBox_0, ui->txtUrRechnungsdatumAnzeige);
    picker(ui->dtpDatumsBox_1, ui->txtRechnungsDatumAnzeige);

    // Insured status.
    for (auto* c : {ui->cmbVersichertenStatus12, ui->cmbVersichertenStatus34, ui->cmbVersichertenStatus5})
        connect(c, &platform::ui::ComboBox::Click, this, [this] {
            QWidget* aktiv = QApplication::focusWidget();
            const bool getippt = aktiv && (aktiv == ui->txtINV_1 || ui->txtINV_1->isAncestorOf(aktiv));
            if (Initialisiert && !getippt)
                VersichertenStatusZusammensetzen();
        });
    connect(ui->txtINV_1, &TextBox::Change, this, [this] { txtINV_Change(1); });

    // The info line of the record form.
    for (TextBox* t :
        {ui->txtREC_0, ui->txtREC_1, ui->txtREC_2, ui->txtREC_3, ui->txtNAD_0, ui->txtNAD_1, ui->txtINV_2})
        connect(t, &TextBox::Change, this, [this] { infoSenden(); });

    // The prescription text in its pop-up.
    connect(ui->txtEVO_0, &TextBox::DblClick, this, [this] {
        ui->txtEVO_1->setText(ui->txtEVO_0->Text());
        ui->frmEVO_1->setVisible(true);
        ui->frmEVO_1->raise();
    });
    connect(ui->cmdEVO_0, &CommandButton::Click, this, [this] {
        ui->txtEVO_0->setText(ui->txtEVO_1->Text());
        ui->frmEVO_1->setVisible(false);
    });
    connect(ui->cmdEVO_1, &CommandButton::Click, this, [this] { ui->frmEVO_1->setVisible(false); });
}

void frmDialog::Form_Load()
{
    NachrichtenVorlage::Form_Load();
    if (m_beenden)
        return;
    if (V::Bearbeitungsmodus == V::Anlegen) {
        Modul302().RechnungsstellerErmitteln();
        VorgabeDatenEinfügen();
    }
}

void frmDialog::Form_QueryUnload(int& cancel, int unloadMode)
{
    // A start with an unknown message type ends without a question.
    if (m_beenden)
        return;
    NachrichtenVorlage::Form_QueryUnload(cancel, unloadMode);
}

void frmDialog::VorgabeDatenEinfügen()
{
    ui->txtRechnungsstellerIK->setText(Modul302().RechnungsstellerIK);
    D::ComboSchlüsselAuswählen(ui->cmbVKZ, QStringLiteral("01"));
}

void frmDialog::schlüsselListenEinrichten()
{
    const QList<QComboBox*> combos {ui->cmbRechnungsArt,
        ui->cmbVersichertenStatus12,
        ui->cmbVersichertenStatus34,
        ui->cmbVersichertenStatus5,
        ui->cmbLKZ,
        ui->cmbBeleginformation,
        ui->cmbVKZ};
    if (m_schlüsselGefüllt) {
        D::AuswahlListenZurücksetzen(combos);
        return;
    }
    const QStringList& tabellen = schlüsselTabellen();
    QList<std::pair<QString, QList<QComboBox*>>> listen;
    for (int i = 0; i < tabellen.size(); ++i)
        listen.append({tabellen[i], {combos[i]}});
    D::SchlüsselListenFüllen(listen);
    m_schlüsselGefüllt = true;
}

void frmDialog::neueNachrichtVorbelegen()
{
    if (N::Kopf.NachrichtenTypVariante == 0)
        N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    N::Kopf.Empfänger = QStringLiteral("KK");
    N::Kopf.FallNr = 0;
    N::Kopf.FallNrKK = 0;
    N::Kopf.Herkunft = QStringLiteral("KH");
    N::Kopf.Eingelesen = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    N::Kopf.NachrichtStatus = QStringLiteral("M");
}

QList<QWidget*> frmDialog::segmentFelder() const
{
    // The fields of REC, INV, NAD, IMG, URI and EVO the form has, by segment and element, and
    // the display boxes of the dates among them: taken from the form's members, the fields of
    // elements 0 to 6 it lacks are not searched for by name at each set-up.
    return {ui->txtREC_0,
        ui->txtREC_1,
        ui->txtREC_2,
        ui->txtREC_3,
        ui->txtINV_0,
        ui->txtINV_1,
        ui->txtINV_2,
        ui->txtINV_3,
        ui->txtINV_4,
        ui->txtNAD_0,
        ui->txtNAD_1,
        ui->txtNAD_2,
        ui->txtNAD_3,
        ui->txtNAD_4,
        ui->txtNAD_5,
        ui->txtNAD_6,
        ui->txtIMG_0,
        ui->txtIMG_1,
        ui->txtIMG_2,
        ui->txtURI_0,
        ui->txtURI_1,
        ui->txtURI_2,
        ui->txtURI_3,
        ui->txtURI_4,
        ui->txtURI_5,
        ui->txtEVO_0,
        ui->txtEVO_1,
        ui->txtRechnungsDatumAnzeige,
        ui->txtUrRechnungsdatumAnzeige,
        ui->txtGeburtsDatumAnzeige};
}

void frmDialog::ObjektInitialisieren()
{
    Initialisiert = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::VersandEinheitenKopie = Variant();
    N::ZusatzinformationenGeladen = false;
    section302::ErsterAbrechnungsCode.clear();
    NurAnzeigen = false;
    ui->cmdKartenLeser->setVisible(N::Komforterfassung);
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    for (auto* t : {ui->txtNameKostenträger,
             ui->txtRechnungsstellerIK,
             ui->txtNameRechnungsSteller,
             ui->txtNameLeistungserbringer})
        t->setText(QString());
    const QString start = D::StartParameter;
    if (const qsizetype l = start.indexOf(QLatin1String("-L:")); l >= 0) {
        ui->txtLeistungserbringerIK->setText(start.mid(l + 3, 9).trimmed());
        ui->txtRechnungsstellerIK->setText(start.mid(l + 3, 9).trimmed());
    }
    schlüsselListenEinrichten();
    if (start.contains(QLatin1String("-NT:")) && N::StartNachrichtNummer == 0 && !m_beenden)
        startTypAuswerten();
    // The right as the start read it with the user's other rights.
    const bool alle = platform::automation::MandantenRechtLesen(
        platform::automation::toText(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant"))))
                          .alle;
    ui->cmdKartenIKAnzeigen->setVisible(alle);
    ui->cmdRechnungsstellerAnzeigen->setVisible(alle);
    for (auto* t : {ui->txtVerarbeitungsKennzeichen, ui->txtKostenträgerIK, ui->txtIKKarte, ui->txtNameKartenIK})
        t->setText(QString());
    D::SteuerelementeLeeren(segmentFelder());
    Modul302().FehlerGridInitialisieren(ui->grdFehler);
    Modul302().FehlerGridInitialisieren(ui->grdFehlerKK);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    ui->txtNameBenutzer->setText(D::StartModus == 2 ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                    : QString());
    neueNachrichtVorbelegen();
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    Initialisiert = true;
}

void frmDialog::ObjektDialogStarten()
{
    NachrichtenVorlage::ObjektDialogStarten();
    if (!cNachrichtenKennung.isEmpty())
        F::NachrichtenTypSetzen(cNachrichtenKennung);
}

void frmDialog::startTypAuswerten()
{
    const QString start = D::StartParameter;
    // The name runs to the next blank: "-NT:" need not stand last, and the rest of the start
    // text is no part of the name.
    const qsizetype ab = start.indexOf(QLatin1String("-NT:")) + 4;
    qsizetype bis = start.indexOf(QLatin1Char(' '), ab);
    if (bis < 0)
        bis = start.size();
    cNachrichtenKennung = start.mid(ab, bis - ab).trimmed().toUpper();
    const QString art = section302::StartSatzart(cNachrichtenKennung);
    Datenformular = art.isEmpty() ? nullptr : section302::DatenformularZuSatzart(art);
    // The name must be a variant of the catalogue: a typed name is never taken on trust.
    if (!Datenformular || N::NachrichtenTypVarianteNummer(cNachrichtenKennung) <= 0) {
        Datenformular = nullptr;
        framework::dialog::Meldung(QStringLiteral("Nachrichtentyp unbekannt: ") + cNachrichtenKennung);
        m_beenden = true;
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    const section302::Satzart s = section302::SatzartErmitteln(cNachrichtenKennung);
    SART = s.sart;
    iVersion = s.version;
    const QString ik = ui->txtLeistungserbringerIK->Text();
    if (!ik.isEmpty()) {
        const Variant art
            = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer")),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("RechnungsArt")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
        const QString rechnungsArt = art.isEmpty() || art.isNull() ? QString() : platform::automation::toText(art);
        if (!rechnungsArt.isEmpty())
            D::ComboSchlüsselAuswählen(ui->cmbRechnungsArt, rechnungsArt);
    }
    Datenformular->Initialisieren(cNachrichtenKennung);
    Datenformular->AnlegenWerte(ik);
    Datenformular->fenster()->show();
    setWindowTitle(QStringLiteral("Abrechnungsdaten Version ") + cNachrichtenKennung.right(1)
        + QStringLiteral(" im Tessaro Server"));
    F::NachrichtenTypSetzen(cNachrichtenKennung);
    neueNachrichtVorbelegen();
}

void frmDialog::SatzartAbleiten()
{
    const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(
        Variant(N::Kopf.NachrichtenTypVariante));
    QString name;
    if (zeile.isArray() && zeile.asArray().upperBound() >= 1)
        name = platform::automation::toText(zeile.asArray().at(1));
    if (name.isEmpty())
        name = cNachrichtenKennung;
    if (name.isEmpty())
        return;
    cNachrichtenKennung = name;
    const section302::Satzart s = section302::SatzartErmitteln(name);
    SART = s.sart;
    iVersion = s.version;
}

section302::Datenformular302* frmDialog::Satzformular() const
{
    return SART.isEmpty() ? nullptr : section302::DatenformularZuSatzart(SART);
}

void frmDialog::ObjektÖffnen()
{
    SatzartAbleiten();
    if (!Satzformular()) {
        // Without its record form the services cannot be shown, so a save would drop them.
        NurAnzeigen = true;
        framework::dialog::Meldung(QStringLiteral("Für den Satztyp ") + SART
                + QStringLiteral(" ist kein Datenformular vorhanden. Die Nachricht kann nur angezeigt werden."),
            framework::dialog::Knöpfe::Ausrufezeichen,
            QStringLiteral("Abrechnungsdaten ändern"));
        V::Bearbeitungsmodus = V::Anzeigen;
        QTimer::singleShot(0, this, [] { V::ModusAnzeigenSetzen(Variant(true)); });
        return;
    }
    Nachrichtenform302::ObjektÖffnen();
    Satzformular()->ObjektÖffnen();
}

void frmDialog::ObjektSchließen()
{
    Nachrichtenform302::ObjektSchließen();
    if (auto* c = ui->cmbVorsystem)
        c->setVisible(false);
    if (auto* f = Satzformular())
        f->ObjektSchließen();
}

void frmDialog::FormularSperren(bool gesperrt)
{
    const bool offen = !gesperrt;
    for (QWidget* w : QList<QWidget*> {ui->chkTestnachricht,
             ui->cmbVKZ,
             ui->txtLeistungserbringerIK,
             ui->txtKostenträgerIK,
             ui->txtIKKarte,
             ui->txtRechnungsstellerIK,
             ui->txtNameLeistungserbringer,
             ui->txtNameKostenträger,
             ui->txtNameKartenIK,
             ui->txtNameRechnungsSteller,
             ui->fraREC,
             ui->fraINV,
             ui->fraNAD,
             ui->fraIMG,
             ui->frmURI,
             ui->frmEVO_0,
             ui->frmEVO_1})
        w->setEnabled(offen);
    for (const char* name : {"mnuPrüfungÜbergehen", "mnuFachverfahren"})
        if (auto* a = findChild<QAction*>(QString::fromUtf8(name)))
            a->setEnabled(offen);
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    SatzartAbleiten();
    if (NurAnzeigen || !Satzformular())
        throw platform::automation::AutomationError(-90000,
            QStringLiteral("Die Nachricht des Satztyps ") + SART
                + QStringLiteral(" kann ohne ihr Datenformular nicht gespeichert werden."));
    Nachrichtenform302::ObjektSchreiben(anlegen);
}

bool frmDialog::ObjektPrüfen()
{
    const bool iks = Modul302().IKsPrüfen(QStringLiteral("Abrechnungsdaten"));
    if (!ui->txtREC_2->Text().trimmed().isEmpty())
        return iks && UngültigeDatumsfelderBestätigt();
    framework::dialog::Meldung(QStringLiteral("Das Rechnungsdatum muß gefüllt sein!"),
        framework::dialog::Knöpfe::Kritisch,
        QStringLiteral("SLLA prüfen"));
    return false;
}

QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    return {{QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("Verarbeitungskennzeichen")},
        {QStringLiteral("txtKostenträgerIK"), -1, QStringLiteral("Kostenträger")},
        {QStringLiteral("txtLeistungserbringerIK"), -1, QStringLiteral("Leistungserbringer")}};
}

void frmDialog::AusstehendeEingabenÜbernehmen()
{
    D::ComboSchlüsselÜbertragen(ui->cmbVKZ, ui->txtVerarbeitungsKennzeichen);
}

QString frmDialog::AbgrenzDienst(bool inhauspartner) const
{
    // Format 6 delimits its messages through the template's services.
    return NachrichtenVorlage::AbgrenzDienst(inhauspartner);
}

void frmDialog::RoutingErmitteln()
{
    Routing302(section302::ErsterAbrechnungsCode, ui->txtLeistungserbringerIK->Text(), ui->txtKostenträgerIK->Text());
    Modul302().PartnerIKsMerken();
}

void frmDialog::cmbFormZwei_Click()
{
    try {
        SatzartAbleiten();
        if (auto* f = Satzformular()) {
            f->fenster()->show();
            f->fenster()->raise();
        }
    } catch (const platform::automation::AutomationError& fehler) {
        // "-> Daten" only shows the window.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Satzart ableiten"));
    }
}

QString frmDialog::LeistungserbringerNameLesen(const QString& ik) const
{
    if (m_füllt && m_gelesenerName && m_gelesenerName->first == ik)
        return m_gelesenerName->second;
    QString name;
    if (ik.size() == 9) {
        const Variant v
            = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer")),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
        name = v.isEmpty() || v.isNull() ? QString() : platform::automation::toText(v);
    }
    if (name.isEmpty())
        name = L::IKName(ik);
    if (m_füllt)
        m_gelesenerName = std::pair {ik, name};
    return name;
}

void frmDialog::VersichertenStatusZusammensetzen()
{
    Initialisiert = false;
    const QString status = F::VersichertenStatusAusCombos(
        ui->cmbVersichertenStatus12, ui->cmbVersichertenStatus34, ui->cmbVersichertenStatus5);
    if (!status.isEmpty())
        ui->txtINV_1->setText(status);
    Initialisiert = true;
}

void frmDialog::txtINV_Change(int index)
{
    if (index != 1 || !Initialisiert)
        return;
    const QString text = ui->txtINV_1->Text();
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    if (!ziffern.match(text).hasMatch())
        return;
    QWidget* aktiv = QApplication::focusWidget();
    if (!aktiv || (aktiv != ui->txtINV_1 && !ui->txtINV_1->isAncestorOf(aktiv)))
        return;
    const QList<QComboBox*> combos {
        ui->cmbVersichertenStatus12, ui->cmbVersichertenStatus34, ui->cmbVersichertenStatus5};
    for (int i = 0; i < 3 && i < text.size(); ++i)
        D::ComboSchlüsselAuswählen(combos[i], text.mid(i, 1));
}

void frmDialog::cmdKartenLeser_Click()
{
    ui->cmdKartenLeser->setEnabled(false);
    QString f[17];
    framework::base::Kartenleser::KarteLesen(
        f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15], f[16]);
    if (!f[2].isEmpty()) {
        ui->txtKostenträgerIK->setText(QStringLiteral("10") + f[2]);
        ui->txtIKKarte->setText(QStringLiteral("10") + f[2]);
    }
    if (!f[3].isEmpty())
        ui->txtINV_0->setText(f[3]);
    const QString s = f[5] + f[6];
    if (!f[5].isEmpty()) {
        QString status = s;
        if (s.size() > 1)
            status = s.left(2);
        if (s.size() > 3)
            status += s.mid(2, 2);
        if (s.size() == 5)
            status += s.right(1);
        ui->txtINV_1->setText(status);
    }
    if (!f[8].isEmpty())
        ui->txtNAD_0->setText(f[8]);
    if (const QString vorname = (f[9] + QLatin1Char(' ') + f[10]).trimmed(); !vorname.isEmpty())
        ui->txtNAD_1->setText(vorname);
    if (!f[12].isEmpty())
        ui->txtNAD_3->setText(f[12]);
    if (!f[14].isEmpty())
        ui->txtNAD_4->setText(f[14]);
    if (!f[15].isEmpty())
        ui->txtNAD_5->setText(f[15]);
    if (f[11].size() == 8) {
        const QString datum = f[11].mid(4, 4) + f[11].mid(2, 2) + f[11].left(2);
        ui->txtGeburtsDatumAnzeige->setText(S::Anzeigedatum(datum));
        ui->txtNAD_2->setText(datum);
    }
    ui->cmdKartenLeser->setEnabled(true);
}

Variant frmDialog::infoFelder() const
{
    return Variant(SafeArray::of({Variant::missing(),
        Variant(ui->txtREC_0->Text()),
        Variant(ui->txtREC_1->Text()),
        Variant(ui->txtINV_2->Text()),
        Variant(ui->txtNAD_1->Text() + QStringLiteral("; ") + ui->txtNAD_0->Text())}));
}

void frmDialog::infoSenden()
{
    if (Datenformular && Initialisiert)
        Datenformular->InfoEintragen(infoFelder());
}

} // namespace otherprov
