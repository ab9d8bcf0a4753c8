// The version record "Version.ver": read at start and written back in place.
#include "fuzz/fuzzordner.h"
#include "records/core/version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("Version.ver"), bytes);
  Version_lesen();
  fuzz::Unveraendert(QStringLiteral("Version.ver"), bytes);
  fuzz::Verwenden(QString::number(Versionsdaten.int32(Versionssatz::Version)));
  Programmversion = 403;
  Version_speichern();
  return 0;
}
