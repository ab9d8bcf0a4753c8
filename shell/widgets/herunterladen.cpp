/*
 * Makes an asynchronous GET look like a blocking call: a local event loop runs until the reply
 * finishes, and both the timer and the size check end it early by aborting the reply. The tests
 * after the loop then decide whether the body is handed over.
 */
#include "shell/widgets/herunterladen.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

Ladeergebnis Herunterladen(const QUrl& adresse, int zeitlimit_ms, qint64 hoechstens) {
  Ladeergebnis ergebnis;
  if (!adresse.isValid() || adresse.isEmpty()) return ergebnis;
  QNetworkAccessManager netz;
  QNetworkRequest anfrage(adresse);
  anfrage.setTransferTimeout(zeitlimit_ms);
  const std::unique_ptr<QNetworkReply> antwort(netz.get(anfrage));
  QEventLoop warten;
  QTimer frist;
  frist.setSingleShot(true);
  bool zu_gross = false;
  QObject::connect(&frist, &QTimer::timeout, antwort.get(), &QNetworkReply::abort);
  // The announced total is -1 while unknown; then only the bytes received so far can trip the
  // limit.
  QObject::connect(antwort.get(), &QNetworkReply::downloadProgress, antwort.get(),
                   [&](qint64 empfangen, qint64 gesamt) {
                     if (empfangen > hoechstens || gesamt > hoechstens) {
                       zu_gross = true;
                       antwort->abort();
                     }
                   });
  QObject::connect(antwort.get(), &QNetworkReply::finished, &warten, &QEventLoop::quit);
  // A server that trickles its bytes is stopped at the limit as a whole.
  frist.start(zeitlimit_ms);
  if (!antwort->isFinished()) warten.exec(QEventLoop::ExcludeUserInputEvents);
  frist.stop();
  if (zu_gross || antwort->error() != QNetworkReply::NoError) return ergebnis;
  if (antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) return ergebnis;
  // One byte beyond the limit is asked for: with a limit of 1000, a longer body yields 1001 bytes
  // and is refused, not silently cut.
  ergebnis.Daten = antwort->read(hoechstens + 1);
  if (ergebnis.Daten.size() > hoechstens) {
    ergebnis.Daten.clear();
    return ergebnis;
  }
  ergebnis.ok = true;
  return ergebnis;
}
