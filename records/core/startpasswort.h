#pragma once
// The start password. Passworttext of the options record keeps it only as a
// salted, slow hash: "$1$", the salt, "$" and the derived key, both in
// Base64 without padding (47 characters, so it always fits the field). An
// empty field means no password; a field that is not such a hash still
// guards the start and is never matched by any input.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// 1 when the main loop may run: no password stored, or the right one typed.
extern qint32 Passwort_ok;
// The stored form while the login is open; emptied after a correct login.
extern QString Startpasswort;
// What was typed into the two fields of the password settings.
extern QString Eingabe1;
extern QString Eingabe2;

// Characters a password may have.
inline constexpr int Passwort_Hoechstlaenge = 10;
// PBKDF2 rounds of the stored form "$1$": a login takes about a tenth of a
// second, and so does every guess.
inline constexpr int Passwort_Runden = 60000;
inline constexpr int Passwort_Salzbytes = 8;
inline constexpr int Passwort_Schluesselbytes = 24;

// PBKDF2 with HMAC-SHA256: `laenge` bytes of key.
QByteArray Pbkdf2_Sha256(QByteArrayView passwort, QByteArrayView salz, int runden, int laenge);

// The stored form of `passwort` (taken as given) with a fresh random salt.
QString Passwort_verschluesseln(QStringView passwort);
// True only when `gespeichert` is a well-formed stored form and `eingabe`,
// exactly as typed, is its password. An empty input never matches.
bool Passwort_pruefen(QStringView eingabe, QStringView gespeichert);
// A new password as it is stored: without blanks at either end.
QString Passwort_bereinigt(QStringView passwort);

// Passworttext of Optionen is not empty: a password guards the start.
bool Passwort_vorhanden();

// The login's decision after the options were read: Startpasswort takes the
// stored form; without one Passwort_ok becomes 1 and false is returned,
// otherwise the login has to ask (true).
bool Passwort_abfragen_noetig();
// The login's answer: on the right password Startpasswort is emptied,
// Passwort_ok becomes 1 and the result is true; otherwise Passwort_ok
// stays as it is.
bool Passwort_anmelden(QStringView eingabe);

// What "Speichern >>" of the password settings did.
enum class Passwortaenderung {
  Abweichend,    // the two entries differ; nothing stored
  Geloescht,     // the stored password was entered: it is removed
  Gespeichert,   // no password was stored: the entry is the new one
  Falsch,        // a password is stored and the entry is not it; kept
  Keine,         // nothing entered; nothing stored
  Schreibfehler  // the options file could not be written; nothing changed
};
// Compares Eingabe1 and Eingabe2 with the stored password and removes or
// sets it; only then is the options record written. When the write fails,
// Optionen keeps its old password field, so no later save stores a change
// the user was told had failed.
Passwortaenderung Passwort_aendern();
