// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/fenster/bilder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace workstation
{

const std::map<int, const char*>& leistenBilder()
{
    // clang-format off
    static const std::map<int, const char*> bilder {
        {1, "x-office-document"},          // Fall Krankenhaus pflegen
        {2, "text-x-generic"},             // Fall Krankenkasse pflegen
        {3, "x-office-drawing"},           // Fall beauftragte Stelle pflegen
        {4, "x-office-spreadsheet"},       // Gesamtabrechnung § 302
        {5, "accessories-calculator"},     // Abrechnung Leistungserbringer § 302
        {6, "accessories-calculator"},     // Leistungserbringer für § 302
        {7, "x-office-presentation"},      // Krankenhaus L4/L5 Statistik
        {8, "x-office-presentation"},      // Krankenkasse L4/L5 Statistik
        {9, "folder-remote"},              // Datei Krankenkasse
        {10, "folder-documents"},          // Datei Krankenhaus
        {11, "folder"},                    // Datei Leistungserbringer
        {12, "folder-templates"},          // Datei beauftragte Stelle
        {13, "folder-publicshare"},        // Datei Krankenhausgesellschaft
        {14, "folder-saved-search"},       // Datei Verband
        {15, "x-office-calendar"},         // Terminplan
        {16, "accessories-text-editor"},   // Protokoll
        {17, "network-server"},            // Serverstatus
        {18, "package-x-generic"},         // Archiv
        {19, "emblem-documents"},          // Dokumentation
        {20, "document-print"},            // Objekte drucken, Drucker pflegen
        {21, "document-send"},             // Objekte exportieren
        {22, "document-open"},             // Objekte importieren
        {23, "insert-object"},             // VdAK Kostenträgerdatei importieren
        {24, "computer"},                  // Lokale Session anzeigen
        {25, "help-browser"},              // Hilfe anzeigen
        {26, "system-users"},              // Benutzer pflegen
        {27, "drive-harddisk"},            // Rechenzentrum pflegen
        {28, "network-workgroup"},         // Krankenhausgruppe pflegen
        {29, "user-home"},                 // Krankenhaus pflegen
        {30, "avatar-default"},            // Leistungserbringer pflegen
        {31, "security-high"},             // Trust-Center pflegen
        {32, "mail-send-receive"},         // Datenannahme- und -verteilstelle pflegen
        {33, "x-office-address-book"},     // Krankenhausgesellschaft pflegen
        {34, "address-book-new"},          // Krankenkassengruppe pflegen
        {35, "user-info"},                 // Krankenkasse pflegen
        {36, "emblem-generic"},            // Gruppe beauftragte Stelle pflegen
        {37, "mail-forward"},              // beauftragte Stelle pflegen
        {38, "preferences-system"},        // Konfiguration pflegen
        {39, "media-playlist-repeat"},     // Daueraufträge pflegen
        {40, "emblem-system"},             // Service pflegen
        {41, "dialog-warning"},            // Konfliktmanagement pflegen
        {42, "system-run"},                // Verfahren pflegen
        {43, "accessories-dictionary"},    // Katalog pflegen
        {44, "accessories-character-map"}, // Zeichencode
        {46, "view-sort-ascending"},       // Nummernkreise verwalten
        {49, "network-workgroup"},         // externe Krankenhausgruppe pflegen
        {50, "address-book-new"},          // externe Krankenkassengruppe pflegen
        {51, "x-office-address-book"},     // Krankenhausgesellschaft pflegen
        {52, "emblem-generic"},            // externe Gruppe beauftragte Stelle pflegen
        {53, "go-jump"},                   // Fall Krankenhaus disponieren
        {54, "x-office-spreadsheet"},      // Krankenhausgruppe für § 105
        {55, "accessories-calculator"},    // Krankenhaus für § 105
        {56, "accessories-calculator"},    // Leistungserbringer für § 105
        {59, "dialog-information"},        // Meldungen anzeigen
        {62, "network-transmit-receive"},  // traffic_desk
        {64, "mail-send"},                 // Versendeprotokoll
        {65, "emblem-default"},            // Einzelquittierung
        {66, "accessories-calculator"},    // Kostenmanagement
        {67, "document-properties"},       // Dateistatistik
        {68, "dialog-password"},           // Schlüsselverzeichnisse verwalten
        {69, "network-transmit"},          // Dateitransfer
        {70, "process-stop"},              // Negativliste
        {71, "x-office-presentation"},     // Versandstatistik
        {72, "format-justify-fill"},       // Versandliste
        {74, "applications-system"},       // Systemstatus
        {75, "go-next"},                   // ambulant statt stationär
    };
    // clang-format on
    return bilder;
}

const std::map<int, const char*>& eintragsBilder()
{
    // clang-format off
    static const std::map<int, const char*> bilder {
        {0, "go-jump"},                    // Fall zuweisen
        {1, "emblem-default"},             // Einzelquittierung
        {2, "x-office-document"},          // Fall Krankenhaus
        {3, "text-x-generic"},             // Fall Krankenkasse
        {4, "x-office-presentation"},      // Statistiken KK
        {5, "x-office-presentation"},      // Statistiken Akut
        {6, "accessories-calculator"},     // Einz.Abrechnung §302
        {7, "x-office-spreadsheet"},       // Ges.Abrechnung §302
        {8, "folder"},                     // Datei Leistungserbringer
        {9, "folder-documents"},           // Datei Krankenhaus
        {10, "accessories-calculator"},    // Einz.Abrechnung §105
        {11, "x-office-spreadsheet"},      // Ges.Abrechnung §105
        {12, "x-office-calendar"},         // Termine
        {13, "folder-saved-search"},       // Datei Verband
        {14, "folder-publicshare"},        // Datei Krankenhausgesellschaft
        {15, "folder-remote"},             // Datei Krankenkasse
        {16, "accessories-calculator"},    // Kostenmanagement
        {17, "mail-send"},                 // Versendeprotokoll
        {18, "network-server"},            // Serverstatus
        {19, "accessories-text-editor"},   // Protokoll
        {20, "document-print"},            // Objekte Drucken
        {21, "emblem-documents"},          // Dokumente
        {22, "package-x-generic"},         // Archivierung
        {23, "network-transmit-receive"},  // traffic_desk
        {24, "go-next"},                   // ambulant statt stationär
        {25, "insert-object"},             // VDAK Kostenträger Datei
        {26, "document-send"},             // object_export
        {27, "document-open"},             // Objekte importieren
        {45, "view-sort-ascending"},       // Nummernkreis
        {46, "help-browser"},              // Hilfe
        {47, "dialog-warning"},            // Konfliktmanagement
        {48, "system-run"},                // Verfahren
        {49, "accessories-dictionary"},    // Kataloge
        {50, "accessories-character-map"}, // Zeichencode
        {51, "mail-forward"},              // Beauftragte Stelle
        {52, "preferences-system"},        // Konfiguration
        {53, "media-playlist-repeat"},     // Daueraufträge
        {54, "emblem-system"},             // Service
        {55, "address-book-new"},          // Krankenkassengruppe extern
        {56, "user-info"},                 // Krankenkasse
        {57, "emblem-generic"},            // Beauftragte Stelle Gruppe
        {58, "emblem-generic"},            // Beauftragte Stelle Gruppe extern
        {59, "mail-send-receive"},         // DAV
        {60, "x-office-address-book"},     // Krankenhausgesellschaft
        {61, "x-office-address-book"},     // Krankenhausgesellschaft extern
        {62, "address-book-new"},          // Krankenkassengruppe
        {63, "network-workgroup"},         // Krankenhausgruppe extern
        {64, "user-home"},                 // Krankenhaus
        {65, "avatar-default"},            // Leistungserbringer
        {66, "security-high"},             // Trustcenter
        {67, "network-workgroup"},         // Krankenhausgruppe
        {68, "drive-harddisk"},            // Rechenzentrum
        {69, "printer"},                   // Drucker
        {70, "system-users"},              // Benutzer
        {71, "document-properties"},       // Datei Statistik
        {72, "dialog-password"},           // Schlüsselverzeichnis
        {73, "network-transmit"},          // Dateitransfer
        {74, "process-stop"},              // Negativliste
        {75, "x-office-presentation"},     // dispatch_statistics
        {76, "format-justify-fill"},       // Versandliste
        {77, "applications-system"},       // Systemstatus
    };
    // clang-format on
    return bilder;
}

namespace
{
const int größen[] = {24, 22, 32, 16, 48};
const char* const bereiche[] = {"legacy", "actions", "apps", "places", "devices", "mimetypes", "status", "categories"};

QStringList adwaitaOrdner()
{
    QStringList ordner;
    for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (QFileInfo(d + QStringLiteral("/icons/Adwaita")).isDir())
            ordner << d + QStringLiteral("/icons/Adwaita");
    if (ordner.isEmpty() && QFileInfo(QStringLiteral("/usr/share/icons/Adwaita")).isDir())
        ordner << QStringLiteral("/usr/share/icons/Adwaita");
    return ordner;
}

/// Every size of the icon in the installed Adwaita theme.
QStringList bildDateien(const QString& name)
{
    static const QStringList ordner = adwaitaOrdner();
    QStringList dateien;
    for (const QString& o : ordner)
        for (int g : größen)
            for (const char* b : bereiche) {
                const QString pfad = QStringLiteral("%1/%2x%2/%3/%4.png").arg(o).arg(g).arg(QLatin1String(b), name);
                if (QFileInfo(pfad).isFile()) {
                    dateien << pfad;
                    break;
                }
            }
    return dateien;
}
} // namespace

QString bildDatei(const QString& name)
{
    return bildDateien(name).value(0);
}

QIcon themenBild(const QString& name)
{
    QIcon ersatz;
    for (const QString& d : bildDateien(name))
        ersatz.addFile(d);
    return QIcon::fromTheme(name, ersatz);
}

QIcon bildAusListe(int index)
{
    const auto it = leistenBilder().find(index);
    return it == leistenBilder().end() ? QIcon() : themenBild(QString::fromUtf8(it->second));
}

QIcon eintragsBild(int eintrag)
{
    const auto it = eintragsBilder().find(eintrag);
    return it == eintragsBilder().end() ? QIcon() : themenBild(QString::fromUtf8(it->second));
}

} // namespace workstation
