// "Domivo.opt" as both programs read it: Domivo's read with its repairs
// and write-back and the values the program takes from it, then Mahnwart's
// read of its leading bytes and its in-place write of its own settings.
// The login's raw read has a target of its own (startpasswort_fuzz).
#include <cstdlib>

#include "fuzz/fuzzordner.h"
#include "platform/core/numbers.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "shell/core/datensicherung.h"
#include "watcher/core/waechter.h"

namespace {

const QString kDatei = QStringLiteral("Domivo.opt");

bool waechterbyte(int i) {
  for (const auto& bereich : Optionssatz::WaechterBereiche)
    if (i >= bereich[0] && i < bereich[1]) return true;
  return false;
}

void domivo_lesen(const QByteArray& bytes) {
  opt_lesen();
  fuzz::Verwenden(Waehrung());
  fuzz::Verwenden(numbers::money(-1234.5, Waehrung()));
  for (int n = 1; n <= 3; ++n) fuzz::Verwenden(Terminspalte(n));
  fuzz::Verwenden(Sicherungsordner(Optionen.text(Optionssatz::Sicherungsziel)));
  fuzz::Verwenden(Datenpfad(Optionen.text(Optionssatz::Fusszeilendatei)));
  // A stored password survives the repairs and the write-back.
  constexpr TextField feld = Optionssatz::Passworttext;
  if (bytes.size() >= feld.end() && fuzz::Schreibfehler() == 0) {
    const QByteArray danach = fuzz::Datei_lesen(kDatei);
    const int laenge = 1 + kurztextLength(bytes.constData() + feld.offset, feld.length);
    if (danach.mid(feld.offset, laenge) != bytes.mid(feld.offset, laenge)) std::abort();
  }
}

void waechter_lesen(const QByteArray& bytes) {
  fuzz::Datei_schreiben(kDatei, bytes);
  Optionen.clear();
  waechter::opt_lesen();
  fuzz::Unveraendert(kDatei, bytes);
  fuzz::Verwenden(Optionen.text(Optionssatz::Schriftname));
  waechter::Grundwerte_setzen(Optionen);
  if (!waechter::opt_speichern() || fuzz::Schreibfehler() != 0) return;
  // Only the watcher's bytes change; the file keeps its length (a short one
  // grows to a whole record).
  const QByteArray danach = fuzz::Datei_lesen(kDatei);
  if (danach.size() != std::max<qsizetype>(bytes.size(), Optionssatz::Size)) std::abort();
  for (int i = 0; i < bytes.size(); ++i)
    if (!waechterbyte(i) && danach[i] != bytes[i]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  // The house and flat a seed names, so that the repairs keep them.
  fuzz::Datei_schreiben(QStringLiteral("Haus Sonnenweg.kvd"), QByteArray());
  fuzz::Datei_schreiben(QStringLiteral("Haus Sonnenweg_EG links.Bew"), QByteArray());
  fuzz::Datei_schreiben(kDatei, bytes);
  domivo_lesen(bytes);
  waechter_lesen(bytes);
  return 0;
}
