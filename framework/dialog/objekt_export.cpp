// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/objekt_export.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/file_write.h"
#include "platform/os/paths.h"
#include "platform/os/system_fehler.h"
#include "platform/os/text_viewer.h"
#include "platform/ui/msg_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QThread>

#include <memory>

namespace framework::dialog::kalVORITesExportieren
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::VarType;

bool ExportDateiOffen = false;
bool ExportOffenHalten = false;
const QString ServiceKennwortEinstellung = QStringLiteral("ServiceKennwort");

namespace
{

const QString CRLF = QStringLiteral("\r\n");

/// The open export file: written beside the target and put in its place when it is closed, so
/// that a full disk or a lost folder never leaves the user's earlier file half overwritten.
/// A file still open when the program ends is closed and put in place then.
struct ExportDateiHalter
{
    std::unique_ptr<platform::os::AtomicFileWriter> datei;
    QString pfad;
    ~ExportDateiHalter()
    {
        if (datei)
            datei->commit();
    }
};

ExportDateiHalter& exportDatei()
{
    static ExportDateiHalter halter;
    return halter;
}

QString schreibFehlerText(const QString& pfad, int fehlernummer)
{
    return QStringLiteral("Die Exportdatei ") + platform::os::displayPath(pfad)
        + QStringLiteral(" kann nicht geschrieben werden: ") + platform::os::systemFehlerText(fehlernummer);
}

[[noreturn]] void fehler(const QString& text)
{
    throw AutomationError(-90000, text, QStringLiteral("kalVORITesExportieren"));
}

bool fehlt(const Variant& v)
{
    return v.isMissing();
}

QString standardPfad(const ObjectRef& objekt)
{
    QString ordner;
    kalVORITesDialog::PfadAbschließen(ordner, kalVORITesDialog::KonfigWert(QStringLiteral("InstallationsVerzeichnis")));
    ordner += QStringLiteral("Export\\");
    QDir().mkpath(platform::os::nativePath(ordner));
    QString zeit = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    zeit.replace(QLatin1Char(':'), QLatin1Char(' '));
    return ordner + objekt->typeName() + QStringLiteral(" Export ") + zeit + QStringLiteral(".exp");
}

/// Opens the file for output (an existing one is replaced); false when it cannot be opened.
bool öffnen(const QString& pfad)
{
    auto datei = std::make_unique<platform::os::AtomicFileWriter>();
    if (!datei->open(platform::os::nativePath(pfad)))
        return false;
    exportDatei().datei = std::move(datei);
    exportDatei().pfad = pfad;
    return true;
}

/// The line of one element of the `Export` answer: single values as their text, trimmed;
/// arrays, objects, Null, numbers with fractions and currency as an empty line.
QString elementZeile(const Variant& v)
{
    if (v.isArray())
        return {};
    switch (VarType(v.varType())) {
    case VarType::Empty:
        return {};
    case VarType::String:
    case VarType::Long:
    case VarType::Integer:
    case VarType::Byte:
    case VarType::Boolean:
    case VarType::Date:
        return framework::base::kalVORITesKonvertierung::TextWandeln(v).trimmed();
    default:
        return {};
    }
}

/// The record's lines, checked before any is written: a value with a line break would become
/// several lines that the import reads as other objects or control lines, and a character
/// outside the file's code page would turn into "?". Such a record is reported, not written.
QStringList datensatzZeilen(const Variant& werte)
{
    QStringList zeilen;
    if (!werte.isArray())
        return zeilen;
    const SafeArray& a = werte.asArray();
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const QString zeile = elementZeile(a.at(i));
        if (zeile.contains(QLatin1Char('\r')) || zeile.contains(QLatin1Char('\n')))
            fehler(QStringLiteral("Der Wert in Zeile ") + QString::number(i)
                + QStringLiteral(" enthält einen Zeilenumbruch"));
        bool ok = true;
        platform::automation::textToBytes(zeile, &ok);
        if (!ok)
            fehler(QStringLiteral("Der Wert in Zeile ") + QString::number(i)
                + QStringLiteral(" enthält Zeichen, die die Exportdatei nicht aufnehmen kann"));
        zeilen << zeile;
    }
    return zeilen;
}

QString dateiText(const QString& pfad)
{
    if (pfad.isEmpty())
        return {};
    QFile datei(platform::os::nativePath(pfad));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return platform::automation::bytesToText(datei.readAll());
}

/// Closes the export file and puts it in place; the error text when that failed (the earlier
/// file then stays as it was), else the empty text.
QString schließen()
{
    ExportDateiHalter& h = exportDatei();
    if (!h.datei)
        return {};
    const std::unique_ptr<platform::os::AtomicFileWriter> datei = std::move(h.datei);
    int nummer = 0;
    return datei->commit(&nummer) ? QString() : schreibFehlerText(h.pfad, nummer);
}

/// Tells that the export did not reach its file, in the export's own box.
void abschlussFehlerZeigen(const QString& fehlerText, const QString& pfad)
{
    platform::ui::MsgBox(
        QStringLiteral("Feher: ") + fehlerText + QStringLiteral(" --C") + CRLF + platform::os::displayPath(pfad),
        platform::ui::MsgBoxStyle::OKOnly,
        QStringLiteral("ExportierenObjekt"));
}

Variant eigenschaft(const ObjectRef& objekt, const char* name)
{
    return platform::automation::getProperty(objekt, QString::fromUtf8(name));
}

} // namespace

void ZeileSchreiben(const QString& text)
{
    const ExportDateiHalter& h = exportDatei();
    if (!h.datei)
        fehler(QStringLiteral("Die Exportdatei ist nicht geöffnet."));
    // A failed write is told in German, and the file is not put in place with a gap.
    if (!h.datei->write(platform::automation::textToBytes(text + CRLF)))
        fehler(schreibFehlerText(h.pfad, h.datei->failure()));
}

bool ExportOrdnerVorhanden(const QString& pfad)
{
    if (pfad.isEmpty())
        return false;
    const qsizetype letzter = pfad.left(pfad.size() - 1).lastIndexOf(QLatin1Char('\\'));
    const QString teil = letzter >= 0 ? pfad.left(letzter + 1) : pfad;
    return QFileInfo::exists(platform::os::nativePath(teil));
}

void ExportFehlerSchreiben(const ObjectRef& objekt, const QString& text)
{
    try {
        if (objekt) {
            try {
                const QString satz = eigenschaft(objekt, "NameRecordSet").asString();
                ZeileSchreiben(QStringLiteral("(Suchanforderung=") + satz + QStringLiteral(")"));
            } catch (const AutomationError& fehler) {
                framework::dialog::FehlerProtokollieren(
                    fehler, QStringLiteral("ExportFehlerSchreiben - Suchanforderung"));
            }
            try {
                const QString quelle = eigenschaft(objekt, "NameConnection").asString();
                ZeileSchreiben(QStringLiteral("(Datenquelle=") + quelle + QStringLiteral(")"));
            } catch (const AutomationError& fehler) {
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("ExportFehlerSchreiben - Datenquelle"));
            }
        }
        ZeileSchreiben(QStringLiteral("(ExportFehler=") + text + QStringLiteral(")"));
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("ExportFehlerSchreiben"));
        // The error lines are a courtesy; the box has told the user already.
    }
}

void ExportierenObjekt(const ObjectRef& objekt, QString& pfad, const Variant& kopf, const Variant& zusatz)
{
    QString schritt = fehlt(zusatz) ? QStringLiteral("A.1") : QStringLiteral("A.2");
    try {
        if (!objekt)
            fehler(QStringLiteral("Es wurde kein Objekt übergeben."));
        const Variant werte = fehlt(zusatz)
            ? platform::automation::callMethod(objekt, QStringLiteral("Export"))
            : platform::automation::callMethod(objekt, QStringLiteral("Export"), {zusatz});
        if (!ExportDateiOffen) {
            schritt = QStringLiteral("B.1");
            if (pfad.isEmpty() || !ExportOrdnerVorhanden(pfad))
                pfad = standardPfad(objekt);
            schritt = QStringLiteral("B.5");
            if (!öffnen(pfad)) {
                QThread::msleep(100);
                schritt = QStringLiteral("B.5.1");
                if (!öffnen(pfad))
                    fehler(QStringLiteral("Die Datei kann nicht geöffnet werden: ") + platform::os::displayPath(pfad));
            }
            ExportDateiOffen = true;
            if (!fehlt(kopf) && !kopf.isEmpty())
                ZeileSchreiben(framework::base::kalVORITesKonvertierung::TextWandeln(kopf));
        }
        schritt = QStringLiteral("C");
        for (const QString& zeile : datensatzZeilen(werte))
            ZeileSchreiben(zeile);
        if (!ExportOffenHalten) {
            ExportAbschließen(pfad, Variant(true));
            ExportDateiOffen = false;
        }
    } catch (const AutomationError& e) {
        platform::ui::MsgBox(QStringLiteral("Feher: ") + e.description() + QStringLiteral(" --") + schritt + CRLF
                + platform::os::displayPath(pfad),
            platform::ui::MsgBoxStyle::OKOnly,
            QStringLiteral("ExportierenObjekt"));
        if (!ExportDateiOffen) {
            if (pfad.isEmpty() || !ExportOrdnerVorhanden(pfad)) {
                try {
                    pfad = objekt ? standardPfad(objekt) : pfad;
                } catch (const AutomationError& fehler) {
                    framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("ExportierenObjekt - Standardpfad"));
                }
            }
            if (!öffnen(pfad))
                return;
            ExportDateiOffen = true;
        }
        ExportFehlerSchreiben(objekt, e.description() + QStringLiteral(" --") + schritt);
    }
}

void ObjekteExportieren(const Variant& objekte, QString& pfad)
{
    ExportOffenHalten = true;
    if (objekte.isArray()) {
        const SafeArray& a = objekte.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            ExportierenObjekt(a.at(i).isObject() ? platform::automation::objectOf(a.at(i)) : ObjectRef(), pfad);
    }
    ExportAbschließen(pfad);
}

void BedingungExportieren(const QString& klasse, const QString& bedingung, QString& pfad)
{
    BedingungenExportieren(klasse, Variant(SafeArray::of({Variant(bedingung)}, 0)), pfad);
}

void BedingungenExportieren(const QString& klasse,
    const Variant& bedingungen,
    QString& pfad,
    QProgressBar* fortschritt,
    QLabel* beschriftung,
    const Variant& kopf,
    const Variant& anzeigen,
    const Variant& zusatz)
{
    // A file an earlier export left open is put in place first; when that fails, the user hears it.
    const QString vorherigerPfad = exportDatei().pfad;
    if (const QString fehlerText = schließen(); !fehlerText.isEmpty())
        abschlussFehlerZeigen(fehlerText, vorherigerPfad);
    ExportDateiOffen = false;
    ExportOffenHalten = true;

    ObjectRef sitzung = kalVORITesDialog::Sitzung;
    const bool eigeneSitzung = !sitzung;
    if (eigeneSitzung) {
        sitzung = platform::automation::createObject(QStringLiteral("kalVORITesServer.Session"));
        platform::automation::callMethod(sitzung,
            QStringLiteral("SessionAnmelden"),
            {Variant("Service"),
                Variant(kalVORITesDialog::KonfigWert(ServiceKennwortEinstellung)),
                Variant("Objekt exportieren")});
    }
    ObjectRef objekt = ExportObjektErzeugen(sitzung, klasse);

    SafeArray liste = bedingungen.isArray() ? bedingungen.asArray() : SafeArray::of({bedingungen}, 0);
    if (fortschritt) {
        fortschritt->setMinimum(liste.lowerBound());
        fortschritt->setMaximum(liste.upperBound() + 1);
    }
    if (beschriftung)
        beschriftung->clear();
    for (qint32 i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
        const Variant bedingung = liste.at(i);
        platform::automation::callMethod(objekt, QStringLiteral("OpenRecordSet"), {bedingung});
        if (fortschritt) {
            fortschritt->setValue(i);
            if (beschriftung)
                beschriftung->setText(framework::base::kalVORITesKonvertierung::TextWandeln(bedingung));
            QCoreApplication::processEvents();
        }
        while (!platform::automation::toBoolean(eigenschaft(objekt, "EOF"))) {
            ExportierenObjekt(objekt, pfad, kopf, zusatz);
            if (!platform::automation::toBoolean(eigenschaft(objekt, "EOF"))) {
                platform::automation::callMethod(objekt, QStringLiteral("MoveNext"));
                QCoreApplication::processEvents();
            }
        }
    }
    if (fortschritt) {
        fortschritt->setValue(fortschritt->maximum());
        if (beschriftung)
            beschriftung->clear();
    }
    objekt.reset();
    if (eigeneSitzung)
        platform::automation::callMethod(sitzung, QStringLiteral("SessionAbmelden"));
    sitzung.reset();
    ExportAbschließen(pfad, anzeigen);
}

void ExportAbschließen(const QString& pfad, const Variant& anzeigen)
{
    const QString fehlerText = schließen();
    ExportDateiOffen = false;
    ExportOffenHalten = false;
    // An export that did not reach its file is a failure, and the earlier file is not shown as its result.
    if (!fehlerText.isEmpty()) {
        abschlussFehlerZeigen(fehlerText, pfad);
        return;
    }
    if (fehlt(anzeigen) || platform::automation::toBoolean(anzeigen))
        platform::os::TextAnzeigen(platform::os::displayPath(pfad), dateiText(pfad));
}

ObjectRef ExportObjektErzeugen(const ObjectRef& sitzung, const QString& klasse)
{
    if (sitzung->typeName().toUpper() != QLatin1String("LOCALSESSION"))
        return platform::automation::objectOf(
            platform::automation::callMethod(sitzung, QStringLiteral("CreateObject"), {Variant(klasse)}));
    Args args {Variant(klasse), Variant(false), Variant(false)};
    args.markByRef(2);
    ObjectRef objekt = platform::automation::objectOf(
        platform::automation::invoke(sitzung, QStringLiteral("CreateObject"), InvokeKind::Method, args));
    if (!platform::automation::toBoolean(args.positional[2]))
        return objekt;
    ObjectRef proxy = platform::automation::createObject(QStringLiteral("KTSProxy.") + klasse);
    platform::automation::letProperty(proxy, QStringLiteral("stringref"), eigenschaft(objekt, "stringref"));
    platform::automation::letProperty(objekt, QStringLiteral("NoDestroy"), Variant(true));
    objekt.reset();
    return proxy;
}

void ExportEinrichten()
{
    kalVORITesVorgabe::ExportRoutineSetzen([](const ObjectRef& objekt, const QString& pfad) {
        QString p = pfad;
        ExportierenObjekt(objekt, p);
    });
}

void ExportZurücksetzen()
{
    schließen();
    ExportDateiOffen = false;
    ExportOffenHalten = false;
}

} // namespace framework::dialog::kalVORITesExportieren
