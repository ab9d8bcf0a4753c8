/*
 * Guards the program start with a password kept in Optionen as a salted PBKDF2 hash, never as
 * plain text. Passwort_abfragen_noetig copies the stored form into Startpasswort or, when there is
 * none, sets Passwort_ok at once; Passwort_anmelden then checks the input against that copy.
 * Passwort_aendern compares Eingabe1 and Eingabe2, sets or removes the hash and saves the options.
 * Checking derives the key again from the input and the stored salt and compares the two keys.
 */
#include "records/core/startpasswort.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>

#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"

qint32 Passwort_ok = 0;
QString Startpasswort;
QString Eingabe1;
QString Eingabe2;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Passwort_ok = 0;
  Startpasswort.clear();
  Eingabe1.clear();
  Eingabe2.clear();
});

const QString kKennung = QStringLiteral("$1$");
constexpr auto kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

// Base64 length of `bytes` bytes without padding.
constexpr int base64_laenge(int bytes) { return (bytes * 4 + 2) / 3; }
// Rounded up without padding: 4 bytes, for example, give (16 + 2) / 3 = 6 characters.
constexpr int kSalzzeichen = base64_laenge(Passwort_Salzbytes);
constexpr int kSchluesselzeichen = base64_laenge(Passwort_Schluesselbytes);
// The 3 is the length of kKennung and the 1 is the "$" between salt and key. Passwort_pruefen
// accepts this exact length only.
constexpr int kFormlaenge = 3 + kSalzzeichen + 1 + kSchluesselzeichen;
static_assert(kFormlaenge <= Optionssatz::Passworttext.length);

QByteArray schluessel(QStringView passwort, QByteArrayView salz) {
  return Pbkdf2_Sha256(passwort.toUtf8(), salz, Passwort_Runden, Passwort_Schluesselbytes);
}

// Decodes strict Base64 without padding; empty when `text` is not that or
// does not give `bytes` bytes.
QByteArray base64_teil(QStringView text, int bytes) {
  if (text.size() != base64_laenge(bytes)) return {};
  // isLetterOrNumber also accepts letters beyond ASCII, hence the limit of 128. A "=" is refused
  // too, as the form is written without padding.
  for (QChar c : text)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'+' && c != u'/') return {};
  const auto ergebnis = QByteArray::fromBase64Encoding(
      text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!ergebnis || ergebnis.decoded.size() != bytes) return {};
  return ergebnis.decoded;
}

// Writes the field whole: nothing of an earlier hash stays behind the
// length byte.
void passwortfeld_setzen(const QString& text) {
  constexpr TextField feld = Optionssatz::Passworttext;
  std::fill(Optionen.data() + feld.offset, Optionen.data() + feld.end(), '\0');
  Optionen.setText(feld, text);
}

// Equal bytes, in a time that does not depend on where they first differ.
bool gleich(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char unterschied = 0;
  for (qsizetype i = 0; i < a.size(); ++i) unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
  return unterschied == 0;
}

}  // namespace

QByteArray Pbkdf2_Sha256(QByteArrayView passwort, QByteArrayView salz, int runden, int laenge) {
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, passwort.toByteArray());
  QByteArray ergebnis;
  // Each block yields 32 bytes, so a `laenge` of 40 takes two blocks, 64 bytes, which are cut to
  // 40 at the end. Blocks count from 1, and their big-endian number follows the salt in the first
  // MAC.
  for (quint32 block = 1; ergebnis.size() < laenge; ++block) {
    char nummer[4];
    qToBigEndian(block, nummer);
    mac.reset();
    mac.addData(salz.data(), salz.size());
    mac.addData(nummer, 4);
    QByteArray u = mac.result();
    QByteArray t = u;
    // Starts at 1 because the MAC over salt and block number was the first round. Each further
    // round hashes the previous result and is XORed into t.
    for (int i = 1; i < runden; ++i) {
      mac.reset();
      mac.addData(u);
      u = mac.result();
      for (qsizetype k = 0; k < t.size(); ++k) t[k] = static_cast<char>(t[k] ^ u[k]);
    }
    ergebnis += t;
  }
  ergebnis.truncate(laenge);
  return ergebnis;
}

static QString gespeicherte_form(QStringView passwort, QByteArrayView salz) {
  return kKennung + QString::fromLatin1(salz.toByteArray().toBase64(kBase64)) + QLatin1Char('$') +
         QString::fromLatin1(schluessel(passwort, salz).toBase64(kBase64));
}

QString Passwort_verschluesseln(QStringView passwort) {
  // Whole 32-bit words, rounded up: 5 salt bytes would need 2 words. Only the first
  // Passwort_Salzbytes bytes are used.
  quint32 zufall[(Passwort_Salzbytes + 3) / 4];
  QRandomGenerator::system()->fillRange(zufall);
  return gespeicherte_form(passwort, QByteArrayView(reinterpret_cast<const char*>(zufall), Passwort_Salzbytes));
}

bool Passwort_pruefen(QStringView eingabe, QStringView gespeichert) {
  // The length is tested before the separator is indexed, so a short or empty stored text is
  // refused without reading past its end.
  if (eingabe.isEmpty() || gespeichert.size() != kFormlaenge || !gespeichert.startsWith(kKennung) ||
      gespeichert[3 + kSalzzeichen] != u'$')
    return false;
  const QByteArray salz = base64_teil(gespeichert.mid(3, kSalzzeichen), Passwort_Salzbytes);
  const QByteArray soll = base64_teil(gespeichert.mid(3 + kSalzzeichen + 1), Passwort_Schluesselbytes);
  if (salz.isEmpty() || soll.isEmpty()) return false;
  return gleich(schluessel(eingabe, salz), soll);
}

QString Passwort_bereinigt(QStringView passwort) {
  // Cuts control characters as well as spaces at both ends and keeps those inside; a text of
  // nothing else becomes empty.
  qsizetype anfang = 0, ende = passwort.size();
  while (anfang < ende && passwort[anfang].unicode() <= u' ') ++anfang;
  while (ende > anfang && passwort[ende - 1].unicode() <= u' ') --ende;
  return passwort.mid(anfang, ende - anfang).toString();
}

bool Passwort_vorhanden() { return !Optionen.text(Optionssatz::Passworttext).isEmpty(); }

bool Passwort_abfragen_noetig() {
  Startpasswort = Optionen.text(Optionssatz::Passworttext);
  if (!Startpasswort.isEmpty()) return true;
  Passwort_ok = 1;
  return false;
}

bool Passwort_anmelden(QStringView eingabe) {
  // Needs Passwort_abfragen_noetig first: with an empty Startpasswort the check fails. Success
  // clears it, so a second call returns false.
  if (!Passwort_pruefen(eingabe, Startpasswort)) return false;
  Startpasswort.clear();
  Passwort_ok = 1;
  return true;
}

Passwortaenderung Passwort_aendern() {
  if (Eingabe1 != Eingabe2) return Passwortaenderung::Abweichend;
  const QString gespeichert = Optionen.text(Optionssatz::Passworttext);
  const QString neu = Passwort_bereinigt(Eingabe1);
  // The field's old bytes, not only its text: on a failed write a damaged
  // field stays as it was and so keeps guarding the start.
  constexpr TextField feld = Optionssatz::Passworttext;
  const QByteArray vorher = Optionen.bytes().mid(feld.offset, feld.end() - feld.offset);
  Passwortaenderung ergebnis;
  // Entering the current password removes it. A new one is accepted only while none is stored, so
  // a change takes two passes: remove, then set.
  if (!gespeichert.isEmpty() && Passwort_pruefen(Eingabe1, gespeichert)) {
    passwortfeld_setzen(QString());
    ergebnis = Passwortaenderung::Geloescht;
  } else if (gespeichert.isEmpty() && !neu.isEmpty()) {
    passwortfeld_setzen(Passwort_verschluesseln(neu));
    ergebnis = Passwortaenderung::Gespeichert;
  } else if (!gespeichert.isEmpty() && !Eingabe1.isEmpty()) {
    return Passwortaenderung::Falsch;
  } else {
    return Passwortaenderung::Keine;
  }
  // Without Entfernen, opt_speichern would find the field empty and take the old hash back from
  // the file, undoing the removal.
  const Passwortfeld feldwahl =
      ergebnis == Passwortaenderung::Geloescht ? Passwortfeld::Entfernen : Passwortfeld::Behalten;
  if (opt_speichern(feldwahl)) return ergebnis;
  std::copy(vorher.begin(), vorher.end(), Optionen.data() + feld.offset);
  return Passwortaenderung::Schreibfehler;
}
