/*
 * Checks how the start password is hashed, stored, compared and asked for. The key derivation is
 * held against known results first; then hashes made by the program itself are tested for form,
 * salt and exact match, and damaged ones for refusal. The login reads the hash from the shared
 * options record and reports success in the global Passwort_ok, so the tests fill the record
 * before they ask. Only the last test goes through an options file in the data folder.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "records/core/kodierer.h"
#include "records/core/optionen.h"
#include "records/core/optionen_roh.h"
#include "records/core/startpasswort.h"
#include "tests/support/data_folder.h"

namespace {

const QString kOpt = QStringLiteral("Domivo.opt");
// The fixture's password, hashed by Python's own PBKDF2 (make_password_fixtures.py).
const QString kFixturPasswort = QStringLiteral("Geheim7");

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// Only for tests that need a file; the plain hash tests do without a data folder.
class PasswordTest : public DataFolderTest {};

// --- the stored form -----------------------------------------------------------

TEST(PasswordHash, Pbkdf2MatchesPublishedVectors) {
  struct Fall {
    const char* name;
    const char* passwort;
    const char* salz;
    int runden;
    QByteArray schluessel;
  };
  const Fall faelle[] = {
      {"one_round_two_blocks", "passwd", "salt", 1,
       hex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
           "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783")},
      {"many_rounds_two_blocks", "Password", "NaCl", 80000,
       hex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
           "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The wanted length is taken from the expected key, and hex on both sides makes a mismatch
    // readable.
    EXPECT_EQ(Pbkdf2_Sha256(f.passwort, f.salz, f.runden, int(f.schluessel.size())).toHex(), f.schluessel.toHex());
  }
}

TEST(PasswordHash, StoredFormFitsTheFieldAndIsSalted) {
  const QString a = Passwort_verschluesseln(u"Geheim7");
  const QString b = Passwort_verschluesseln(u"Geheim7");
  // 3 characters of marker, 11 of salt, a separator and 32 of key make 47. The damaged fields
  // further down are cut at these positions, so a change of the form must be carried over there.
  static const QRegularExpression form(QStringLiteral("^\\$1\\$[A-Za-z0-9+/]{11}\\$[A-Za-z0-9+/]{32}$"));
  for (const QString& s : {a, b}) {
    EXPECT_TRUE(form.match(s).hasMatch()) << s.toStdString();
    EXPECT_LE(s.size(), Optionssatz::Passworttext.length);
    EXPECT_TRUE(Passwort_pruefen(u"Geheim7", s));
  }
  // The salt stands at positions 3 to 13. It must differ between two calls with the same password,
  // which is why a hash can be checked only through Passwort_pruefen and not by hashing again and
  // comparing.
  EXPECT_NE(a.mid(3, 11), b.mid(3, 11));
  EXPECT_NE(a, b);
  // The field keeps it whole.
  Optionssatz s;
  s.setText(Optionssatz::Passworttext, a);
  EXPECT_EQ(s.text(Optionssatz::Passworttext), a);
}

TEST(PasswordHash, OnlyTheExactPasswordMatches) {
  const QString gespeichert = Passwort_verschluesseln(u"Geheim7");
  struct Fall {
    const char* eingabe;
    bool passt;
  };
  // Near misses: letter case, a blank at either end, one character less or more, and nothing at
  // all. The comparison trims nothing itself.
  const Fall faelle[] = {
      {"Geheim7", true},   {"geheim7", false}, {"GEHEIM7", false},  {"Geheim7 ", false},
      {" Geheim7", false}, {"Geheim", false},  {"Geheim77", false}, {"", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    EXPECT_EQ(Passwort_pruefen(QString::fromUtf8(f.eingabe), gespeichert), f.passt);
  }
  const QString umlaut = Passwort_verschluesseln(u"Grüße€");
  EXPECT_TRUE(Passwort_pruefen(u"Grüße€", umlaut));
  // The question marks are what a detour through plain ASCII would make of the umlaut, the ß and
  // the euro sign. If that happened before hashing, different passwords would match.
  EXPECT_FALSE(Passwort_pruefen(u"Gr??e?", umlaut));
}

TEST(PasswordHash, NewPasswordLosesBlanksAtTheEndsOnly) {
  // The blank between the letters stays, the tab at the end goes. A password of blanks alone
  // becomes empty.
  EXPECT_EQ(Passwort_bereinigt(u"  ab c \t"), QStringLiteral("ab c"));
  EXPECT_EQ(Passwort_bereinigt(u"   "), QString());
}

// A field that is not a well-formed hash guards the start and matches nothing.
TEST(PasswordHash, DamagedFieldFailsClosed) {
  const QString gut = Passwort_verschluesseln(u"Geheim7");
  QString letztes_zeichen = gut;
  // Position 46 is the last of the 47 characters. The swap stays within the base64 letters, so the
  // form remains valid and only the key is wrong. The 32 characters hold exactly 24 bytes, so no
  // bit of the last one is spare and the change always reaches the key.
  letztes_zeichen[46] = letztes_zeichen[46] == u'A' ? u'B' : u'A';
  struct Fall {
    const char* name;
    QString feld;
  };
  const Fall faelle[] = {
      {"garbage", QStringLiteral("xyz")},
      {"truncated", gut.left(46)},
      {"one_more_char", gut + u'A'},
      {"other_marker", QStringLiteral("$2") + gut.mid(2)},
      {"separator_missing", gut.left(14) + u'A' + gut.mid(15)},
      {"not_base64", gut.left(20) + u'*' + gut.mid(21)},
      {"key_changed", letztes_zeichen},
      {"old_encoded_text", Text_kodieren(u"Geheim7")},
      {"plain_password", QStringLiteral("Geheim7")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Tries the right password, the field's own text and nothing, so neither a plain text
    // comparison nor an empty entry gets through.
    for (const QString& eingabe : {QStringLiteral("Geheim7"), f.feld, QString()})
      EXPECT_FALSE(Passwort_pruefen(eingabe, f.feld)) << eingabe.toStdString();
    Optionen.clear();
    Optionen.setText(Optionssatz::Passworttext, f.feld);
    // Set here so that the check after the failed login shows it was left alone.
    Passwort_ok = 0;
    EXPECT_TRUE(Passwort_abfragen_noetig());
    EXPECT_FALSE(Passwort_anmelden(u"Geheim7"));
    EXPECT_EQ(Passwort_ok, 0);
  }
}

TEST_F(PasswordTest, FixtureHashFromPythonVerifies) {
  writeFile(kOpt, fixture(QStringLiteral("password_options.opt")));
  opt_lesen1();
  ASSERT_TRUE(Passwort_abfragen_noetig());
  // The refused try comes first: it leaves Passwort_ok at 0 and does not stand in the way of the
  // right password after it.
  EXPECT_FALSE(Passwort_anmelden(u"geheim7"));
  EXPECT_EQ(Passwort_ok, 0);
  EXPECT_TRUE(Passwort_anmelden(kFixturPasswort));
  EXPECT_EQ(Passwort_ok, 1);
  EXPECT_TRUE(Startpasswort.isEmpty());
}

}  // namespace
