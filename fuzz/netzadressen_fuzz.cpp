// The address file "Adressen.ini": read when a web page or the news are
// due. Whatever it holds, only web addresses come out of it.
#include <QUrl>

#include "fuzz/fuzzordner.h"
#include "records/core/datenhaltung.h"
#include "shell/core/netzadressen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("Adressen.ini"), bytes);
  const Netzadressen a = Netzadressen_lesen(Datenordner);
  for (const QUrl& url : {a.Homepage, a.Angebot, a.Programme, a.Seite_Domivo, a.Seite_Mahnwart, a.Nachricht1,
                          a.Nachricht2, a.Nachrichtenbild}) {
    if (url.isEmpty()) continue;
    const QString schema = url.scheme().toLower();
    if (schema != QLatin1String("http") && schema != QLatin1String("https")) std::abort();
    fuzz::Verwenden(url.toString());
  }
  if (a.Zeitlimit_ms < 1000 || a.Zeitlimit_ms > 60000) std::abort();
  fuzz::Verwenden(a.Autor + a.Anschrift + a.Telefon + a.EMail);
  return 0;
}
