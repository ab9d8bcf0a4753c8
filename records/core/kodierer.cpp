/*
 * Packs the Windows-1252 bytes of a text into groups of four table symbols and unpacks them again.
 * Both directions also leave a shortened copy of their result in Kodiertext, so each call
 * overwrites what the one before left there. Decoding reports no errors: unknown characters and
 * incomplete groups still give some text.
 */
#include "records/core/kodierer.h"

#include "platform/core/cp1252.h"
#include "records/core/datenhaltung.h"

QString Kodiertext;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Kodiertext.clear(); });

constexpr int kKodiertextLaenge = 70;

QChar symbol(int wert) { return QLatin1Char(Kodiertabelle[wert]); }

// A character outside the table counts as the first digit symbol.
int wert(QChar c) {
  // The loop includes the fill symbol's position, so that the decoder can recognise the end of a
  // text.
  for (int i = 0; i <= Kodierfuellzeichen; ++i)
    if (c == QLatin1Char(Kodiertabelle[i])) return i;
  return 0;
}

QString ohne_randblanks(const QString& s) {
  qsizetype von = 0, bis = s.size();
  while (von < bis && s[von] == QLatin1Char(' ')) ++von;
  while (bis > von && s[bis - 1] == QLatin1Char(' ')) --bis;
  return s.mid(von, bis - von);
}

}  // namespace

QString Text_kodieren(QStringView text) {
  const QByteArray bytes = cp1252::encode(text);
  const qsizetype n = bytes.size();
  QString out;
  out.reserve((n + 2) / 3 * 4);
  for (qsizetype i = 0; i < n; i += 3) {
    const int b1 = quint8(bytes[i]);
    const int b2 = i + 1 < n ? quint8(bytes[i + 1]) : 0;
    const int b3 = i + 2 < n ? quint8(bytes[i + 2]) : 0;
    // A lone byte 65 gives the values 16 and 16, then two fill symbols; decoding joins them again
    // as 16 * 4 + 1 = 65.
    out += symbol(b1 >> 2);
    out += symbol((b1 & 3) << 4 | b2 >> 4);
    out += symbol(i + 1 < n ? (b2 & 15) << 2 | b3 >> 6 : Kodierfuellzeichen);
    out += symbol(i + 2 < n ? b3 & 63 : Kodierfuellzeichen);
  }
  Kodiertext = out.left(kKodiertextLaenge);
  return out;
}

QString Text_dekodieren(QStringView text) {
  const qsizetype n = text.size();
  QByteArray bytes;
  // A group starts only where at least two characters are left; a single
  // character at the end carries no whole byte.
  for (qsizetype i = 0; i + 1 < n; i += 4) {
    int s[4];
    // Characters missing from the last group count as fill symbols, so it yields only the bytes it
    // fully holds.
    for (int k = 0; k < 4; ++k) s[k] = i + k < n ? wert(text[i + k]) : Kodierfuellzeichen;
    bytes.append(char((s[0] & 63) << 2 | (s[1] & 48) >> 4));
    if (s[2] == Kodierfuellzeichen) continue;
    bytes.append(char((s[1] & 15) << 4 | (s[2] & 60) >> 2));
    if (s[3] == Kodierfuellzeichen) continue;
    bytes.append(char((s[2] & 3) << 6 | (s[3] & 63)));
  }
  const QString out = cp1252::decode(bytes);
  Kodiertext = ohne_randblanks(out).left(kKodiertextLaenge);
  return out;
}
