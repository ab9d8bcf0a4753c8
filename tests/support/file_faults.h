#pragma once
// The faults of the writer tables, each made so that it holds for root too:
// the file layer is told to act as if the system had refused a step
// (read-only folder, read-only file, full disk), the size limit is the real
// one, and a pipe or a link is really put in place of the file.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <cerrno>

#include "platform/core/files.h"

enum class Dateifehler {
  Groessengrenze,  // the file-size limit is reached midway
  Datentraeger_voll,
  Ordner_schreibgeschuetzt,
  Datei_schreibgeschuetzt,
  Pipe_statt_Datei,          // a FIFO in place of the file
  Verknuepfung_nach_aussen,  // a symbolic link to a file outside the folder
};

inline const char* Fehlername(Dateifehler f) {
  switch (f) {
    case Dateifehler::Groessengrenze: return "file-size limit midway";
    case Dateifehler::Datentraeger_voll: return "disk full";
    case Dateifehler::Ordner_schreibgeschuetzt: return "read-only folder";
    case Dateifehler::Datei_schreibgeschuetzt: return "read-only file";
    case Dateifehler::Pipe_statt_Datei: return "FIFO in place of the file";
    case Dateifehler::Verknuepfung_nach_aussen: return "symbolic link to a file outside";
  }
  return "?";
}

inline constexpr Dateifehler kAlleDateifehler[] = {
    Dateifehler::Groessengrenze,          Dateifehler::Datentraeger_voll, Dateifehler::Ordner_schreibgeschuetzt,
    Dateifehler::Datei_schreibgeschuetzt, Dateifehler::Pipe_statt_Datei,  Dateifehler::Verknuepfung_nach_aussen,
};

// The errno the file layer reports for a fault, as its message names it.
inline int Fehlernummer(Dateifehler f) {
  switch (f) {
    case Dateifehler::Groessengrenze: return EFBIG;
    case Dateifehler::Datentraeger_voll: return ENOSPC;
    case Dateifehler::Ordner_schreibgeschuetzt:
    case Dateifehler::Datei_schreibgeschuetzt: return EACCES;
    case Dateifehler::Pipe_statt_Datei: return files::kNotRegularFile;
    case Dateifehler::Verknuepfung_nach_aussen: return files::kSymbolicLink;
  }
  return 0;
}

// For the lifetime of the guard the file layer refuses steps as a
// read-only folder, a read-only file or a full disk would.
class Dateifehler_simulieren {
 public:
  explicit Dateifehler_simulieren(Dateifehler f) {
    files::setFaultInjector([f](const QString&, files::Access a) {
      switch (f) {
        case Dateifehler::Datentraeger_voll: return a == files::Access::Write ? ENOSPC : 0;
        case Dateifehler::Ordner_schreibgeschuetzt: return a == files::Access::Create ? EACCES : 0;
        case Dateifehler::Datei_schreibgeschuetzt: return a == files::Access::Modify ? EACCES : 0;
        default: return 0;
      }
    });
  }
  ~Dateifehler_simulieren() { files::setFaultInjector({}); }
  Dateifehler_simulieren(const Dateifehler_simulieren&) = delete;
  Dateifehler_simulieren& operator=(const Dateifehler_simulieren&) = delete;
};

// Puts a FIFO in place of `pfad` (whatever was there goes).
inline bool Pipe_anlegen(const QString& pfad) {
  QFile::remove(pfad);
  return ::mkfifo(QFile::encodeName(pfad).constData(), 0644) == 0;
}

inline bool Ist_Pipe(const QString& pfad) {
  struct stat st {};
  return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}
