// The data-screen layout "Datenbild.dtb": read at start, then the panel's
// place computed for every entry on the screens the program meets.
#include "fuzz/fuzzordner.h"
#include "records/core/datenbild.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("Datenbild.dtb"), bytes);
  Datenbild_lesen();
  // An empty file holds nothing to keep: it gets the defaults.
  if (!bytes.isEmpty()) fuzz::Unveraendert(QStringLiteral("Datenbild.dtb"), bytes);
  for (const auto& [breite, hoehe] : {std::pair{800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}, {3840, 2160}}) {
    for (double dichte : {96.0, 144.0}) {
      for (int k : Datenbild_Eintraege(breite, hoehe, dichte)) {
        // What the data screen takes of it.
        const QRect platz = Datenbild_Platz(Datenbild, k, breite, hoehe);
        fuzz::Verwenden(QString::number(platz.x() + qint64(platz.y()) + platz.width() + platz.height()));
      }
    }
  }
  Datenbild_speichern();
  return 0;
}
