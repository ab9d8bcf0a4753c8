/*
 * Reads the network addresses and contact texts from a small settings file and decodes the news
 * texts a server sends. Netzadressen_lesen fetches the limited file content and
 * Netzadressen_aus_Text parses it line by line, passing each address through webadresse. An entry
 * that fails its test leaves an empty address or the default, without an error. Nachrichtentext
 * stands apart from this and works on a reply already received.
 */
#include "shell/core/netzadressen.h"

#include <QFile>
#include <QList>

#include <QStringDecoder>

#include "platform/core/cp1252.h"
#include "platform/core/files.h"

namespace {

// Only pages of the web: a "file:" or other scheme from a changed file
// would open anything on this machine.
QUrl webadresse(const QString& wert) {
  // Strict mode rejects a malformed address instead of repairing it. A bare host name without a
  // scheme has no host part for QUrl and gives an empty address too.
  const QUrl url(wert, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  const QString schema = url.scheme().toLower();
  if (schema != QLatin1String("http") && schema != QLatin1String("https")) return {};
  return url;
}

}  // namespace

Netzadressen Netzadressen_aus_Text(const QByteArray& text) {
  Netzadressen a;
  // Limited here as well, since the text need not come from Netzadressen_lesen.
  const QList<QByteArray> zeilen = text.left(kAdressdatei_hoechstens).split('\n');
  for (const QByteArray& roh : zeilen) {
    // Trimming also removes the "\r" of Windows line ends.
    const QString zeile = QString::fromUtf8(roh).trimmed();
    if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')) || zeile.startsWith(QLatin1Char(';'))) continue;
    // The first "=" divides the line, so a value may contain more of them. Without one, or without
    // a name before it, the line is skipped.
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich <= 0) continue;
    const QString name = zeile.left(gleich).trimmed().toLower();
    // Texts for labels: one line, of a length a label can show.
    const QString wert = zeile.mid(gleich + 1).trimmed().left(200);
    // When a name occurs twice, the later line wins, even if its address is rejected and empties
    // the field.
    if (name == QLatin1String("homepage"))
      a.Homepage = webadresse(wert);
    else if (name == QLatin1String("angebot"))
      a.Angebot = webadresse(wert);
    else if (name == QLatin1String("programme"))
      a.Programme = webadresse(wert);
    else if (name == QLatin1String("seite_domivo"))
      a.Seite_Domivo = webadresse(wert);
    else if (name == QLatin1String("seite_mahnwart"))
      a.Seite_Mahnwart = webadresse(wert);
    else if (name == QLatin1String("nachricht1"))
      a.Nachricht1 = webadresse(wert);
    else if (name == QLatin1String("nachricht2"))
      a.Nachricht2 = webadresse(wert);
    else if (name == QLatin1String("nachrichtenbild"))
      a.Nachrichtenbild = webadresse(wert);
    else if (name == QLatin1String("autor"))
      a.Autor = wert;
    else if (name == QLatin1String("anschrift"))
      a.Anschrift = wert;
    else if (name == QLatin1String("telefon"))
      a.Telefon = wert;
    else if (name == QLatin1String("email"))
      a.EMail = wert;
    else if (name == QLatin1String("zeitlimit")) {
      bool ok = false;
      const int sekunden = wert.toInt(&ok);
      // "30" gives 30000 ms; "0", "61" or "abc" leave the value as it was.
      if (ok && sekunden >= 1 && sekunden <= 60) a.Zeitlimit_ms = sekunden * 1000;
    }
  }
  return a;
}

Netzadressen Netzadressen_lesen(const QString& ordner) {
  QFile datei;
  if (!files::openRead(datei, files::resolve(ordner, QString::fromLatin1(kAdressdatei))).ok()) return {};
  return Netzadressen_aus_Text(datei.read(kAdressdatei_hoechstens));
}

QString Nachrichtentext(const QByteArray& antwort) {
  // Only "%" with two hex digits is an escape; any other "%" stays as sent.
  QByteArray bytes;
  bytes.reserve(antwort.size());
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Works on the input, so a decoded byte is not looked at again: "a%2Bb+c" gives "a+b c". Bytes
  // are collected first because one character can take several escapes, as in "%C3%A4".
  for (qsizetype i = 0; i < antwort.size(); ++i) {
    const char c = antwort.at(i);
    if (c == '+') {
      bytes += ' ';
    } else if (c == '%' && i + 2 < antwort.size() && hex(antwort.at(i + 1)) >= 0 && hex(antwort.at(i + 2)) >= 0) {
      bytes += char(hex(antwort.at(i + 1)) * 16 + hex(antwort.at(i + 2)));
      i += 2;
    } else {
      bytes += c;
    }
  }
  // Stateless makes a character cut off at the end count as an error instead of being held back
  // for more input.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoding happens in this conversion to QString, so hasError can only be asked afterwards.
  QString text = utf8(bytes);
  if (utf8.hasError()) text = cp1252::decode(bytes.constData(), int(bytes.size()));
  // Pairs first, or each "\r\n" would end up as two line ends.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
