/*
 * Defines the shared receipt state and registers a callback that returns it to empty names and
 * zeros.
 */
#include "records/core/beleg.h"

#include "records/core/datenhaltung.h"

QString Belegname;
QString Scanname;
qint32 Scan_offen = 0;
qint32 Bild_in_Liste = 0;

namespace {

[[maybe_unused]] const bool kAngemeldet = Zuruecksetzen_anmelden([] {
  Belegname.clear();
  Scanname.clear();
  Scan_offen = 0;
  Bild_in_Liste = 0;
});

}  // namespace
