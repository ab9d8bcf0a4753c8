/*
 * Reads the options record into a local first, so that a failed read leaves Optionen unchanged.
 */
#include "records/core/optionen_roh.h"

#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"

void opt_lesen1() {
  const RecordFile datei(Datenpfad(QStringLiteral("Domivo.opt")), Optionssatz::Size);
  if (!datei.exists()) return;
  Optionssatz gelesen;
  if (datei.readFirst(gelesen)) Optionen = gelesen;
}
