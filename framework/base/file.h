// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "framework/base/zeichencode.h"
#include "platform/automation/object.h"

#include <QFile>
#include <QString>

#include <memory>

namespace framework::base
{
/// A text file read and written character by character or line by line, every byte through a
/// character code, with a settable line-end marker (CR LF when created). It works through the
/// data object "kalVORIData.File" or directly on the file (a read-only mapping for input, an
/// exclusive handle for output); once the data object could not be created, every File of the
/// process goes directly.
///
/// An output file that is written from its start without moving the position ends up holding
/// exactly what was written: an old, longer content does not survive behind it.
///
/// Errors: -90000 with the member's text when the file is not open or has the wrong mode,
/// -90000 "Kann Datei <name> nicht öffnen" / "nicht lesen", -90005 "Unerwartetes Dateiende !".
class TESSARO_BASE_EXPORT File
{
public:
    File();
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    void OpenFile(const QString& name, bool ausgabe, bool ohneDatenObjekt = false);
    void CloseFile();
    QString Zeichencode() const;
    void setZeichencode(const QString& code);
    QString ZeilenendeKennung() const { return m_marker; }
    void setZeilenendeKennung(const QString& marker);
    bool atEOF() const;
    void setEOF(bool value);
    qint64 Position() const;
    void setPosition(qint64 offset);
    qint64 Länge() const;
    QString NächstesZeichen();
    void ZeichenAkzeptieren();
    QString ZeichenLesen();
    QString ZeileLesen();
    void ZeichenSchreiben(const QString& text);
    void ZeileSchreiben(const QString& line);
    void Sync();
    /// The open file's name; empty when closed.
    QString NameFile() const { return m_name; }
    bool viaDatenObjekt() const { return m_object != nullptr; }

    /// Forgets that the data object failed (for tests).
    static void resetDatenObjektFehler();

private:
    void requireOpen(const QString& member) const;
    void requireMode(bool output, const QString& member) const;
    platform::automation::Variant lineAutomaton() const;

    QString m_name;
    bool m_output = false;
    bool m_sequential = true;
    std::unique_ptr<QFile> m_file;
    const uchar* m_view = nullptr;
    qint64 m_pos = 0;
    qint64 m_end = 0;
    framework::base::Zeichencode m_code;
    QString m_marker = QStringLiteral("\r\n");
    QByteArray m_markerBytes = "\r\n";
    platform::automation::ObjectRef m_object;
    class DataFile* m_inProcess = nullptr; ///< m_object when it is this process's data object
};

} // namespace framework::base
