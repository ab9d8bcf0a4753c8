#pragma once
// One HTTP download for the news window.
#include <QByteArray>
#include <QUrl>

struct Ladeergebnis {
  bool ok = false;
  QByteArray Daten;  // the whole answer, when ok
};

// GET `adresse` and wait until the answer is whole, at most `zeitlimit_ms`;
// meanwhile the windows repaint but take no input. Only an answer "200"
// of at most `hoechstens` bytes counts; anything else (no connection, an
// error status, too slow, too big) gives ok = false and no data.
Ladeergebnis Herunterladen(const QUrl& adresse, int zeitlimit_ms, qint64 hoechstens);
