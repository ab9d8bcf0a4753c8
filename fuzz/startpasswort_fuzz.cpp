// The login's read of "Domivo.opt": the raw record, the decision whether
// to ask for the password, and a wrong answer, which a damaged field must
// never let in; then the password settings given a wrong password, which
// neither remove the stored one nor write the file.
#include <cstdlib>

#include "fuzz/fuzzordner.h"
#include "records/core/optionen_roh.h"
#include "records/core/startpasswort.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("Domivo.opt"), bytes);
  opt_lesen1();
  fuzz::Unveraendert(QStringLiteral("Domivo.opt"), bytes);
  if (Passwort_abfragen_noetig()) {
    if (Passwort_anmelden(u"falsch") || Passwort_ok != 0) std::abort();
  } else if (Passwort_ok != 1) {
    std::abort();
  }
  if (Passwort_vorhanden()) {
    Eingabe1 = Eingabe2 = QStringLiteral("falsch");
    if (Passwort_aendern() != Passwortaenderung::Falsch) std::abort();
    fuzz::Unveraendert(QStringLiteral("Domivo.opt"), bytes);
  }
  return 0;
}
