/*
 * Moves the version record between its file and Versionsdaten. Saving copies Programmversion into
 * that record first, while reading leaves Programmversion alone, so a caller can compare the two.
 */
#include "records/core/version.h"

#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"

qint32 Programmversion = 0;
QString Versionstext;
Versionssatz Versionsdaten;

namespace {

const QString kVersionsdatei = QStringLiteral("Version.ver");

[[maybe_unused]] const bool kAngemeldet = Zuruecksetzen_anmelden([] {
  Programmversion = 0;
  Versionstext.clear();
  Versionsdaten.clear();
});

}  // namespace

void Version_lesen() {
  const RecordFile datei(Datenpfad(kVersionsdatei), Versionssatz::Size);
  if (!datei.exists()) {
    // Only the version field is set, and no file is created here.
    Versionsdaten.setInt32(Versionssatz::Version, 0);
    return;
  }
  datei.readFirst(Versionsdaten);
}

bool Version_speichern() {
  const RecordFile datei(Datenpfad(kVersionsdatei), Versionssatz::Size);
  if (!datei.exists()) return Version_anlegen();
  // The other bytes go out as they stand in Versionsdaten, so what was read before is kept.
  Versionsdaten.setInt32(Versionssatz::Version, Programmversion);
  return datei.replaceFirst(Versionsdaten);
}

bool Version_anlegen() {
  Versionsdaten.setInt32(Versionssatz::Version, Programmversion);
  return RecordFile(Datenordner + kVersionsdatei, Versionssatz::Size).rewrite(Versionsdaten.bytes());
}
