/*
 * Checks how the address file is found and parsed and how a news reply is turned into text.
 * Netzadressen_aus_Text is tested on text alone, Netzadressen_lesen on a real folder with various
 * things in the file's place, and Nachrichtentext on raw reply bytes. The common rule is that
 * unusable input leaves a field empty or at its default instead of failing.
 */
#include "shell/core/netzadressen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include "tests/support/testordner.h"

namespace {

class AddressFileTest : public Testordner {
 protected:
  // Ends in a slash, so a file name can be appended directly.
  QString ordner() const { return dir_.path() + QLatin1Char('/'); }
};

// Covers both line endings, spaces around the equals sign and keys in another letter case
// ("nachricht1"). Addresses with a file or javascript scheme or without a host leave their field
// empty.
TEST_F(AddressFileTest, EntriesAndWhatIsPassedBy) {
  const Netzadressen a = Netzadressen_aus_Text(
      "# Adressen der Redaktion\r\n"
      "Homepage = https://domivo.example/\r\n"
      "nachricht1=http://127.0.0.1:8080/n1.txt\n"
      "Nachricht2=file:///etc/passwd\n"
      "Nachrichtenbild=javascript:alert(1)\n"
      "Angebot=https://\n"
      "; Kommentar\n"
      "Unbekannt=https://x.example/\n"
      "=https://leer.example/\n"
      "Zeitlimit=5\n"
      "Autor=Domivo-Projekt\n"
      "EMail=info@domivo.example\n");
  EXPECT_EQ(a.Homepage, QUrl(QStringLiteral("https://domivo.example/")));
  EXPECT_EQ(a.Nachricht1, QUrl(QStringLiteral("http://127.0.0.1:8080/n1.txt")));
  EXPECT_TRUE(a.Nachricht2.isEmpty());
  EXPECT_TRUE(a.Nachrichtenbild.isEmpty());
  EXPECT_TRUE(a.Angebot.isEmpty());
  // The file gives seconds, the field holds milliseconds: 5 becomes 5000.
  EXPECT_EQ(a.Zeitlimit_ms, 5000);
  EXPECT_EQ(a.Autor, QStringLiteral("Domivo-Projekt"));
  EXPECT_EQ(a.EMail, QStringLiteral("info@domivo.example"));
  // Zero, 61, a word and a negative number all leave the default of 10000 ms.
  for (const char* grenze : {"Zeitlimit=0", "Zeitlimit=61", "Zeitlimit=zehn", "Zeitlimit=-3"}) {
    SCOPED_TRACE(grenze);
    EXPECT_EQ(Netzadressen_aus_Text(grenze).Zeitlimit_ms, 10000);
  }
}

// Whatever lies in the file's place, nothing is configured and nothing
// blocks: missing, a folder, a pipe, a link to nowhere, unreadable bytes.
TEST_F(AddressFileTest, NoReadableFileConfiguresNothing) {
  const struct {
    const char* fall;
    std::function<void(const QString&)> anlegen;
  } faelle[] = {
      {"missing", [](const QString&) {}},
      {"folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }},
      {"pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
      {"link to nowhere", [](const QString& p) { ASSERT_TRUE(QFile::link(p + QStringLiteral(".fehlt"), p)); }},
      {"binary",
       [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray(100000, '\xff'));
       }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const QString pfad = ordner() + QStringLiteral("adressen.INI");
    // The cases share one path. QFile::remove clears a file, pipe or link, removeRecursively a
    // folder, so both are needed.
    QFile::remove(pfad);
    QDir(pfad).removeRecursively();
    f.anlegen(pfad);
    const Netzadressen a = Netzadressen_lesen(ordner());
    EXPECT_TRUE(a.Homepage.isEmpty());
    EXPECT_TRUE(a.Nachricht1.isEmpty());
    EXPECT_TRUE(a.Autor.isEmpty());
  }
  writeFile(QStringLiteral("ADRESSEN.ini"), "Homepage=https://domivo.example/\n");
  // The last case left its binary file under this spelling; without it only "ADRESSEN.ini"
  // remains, which must be found despite its letter case.
  QFile::remove(ordner() + QStringLiteral("adressen.INI"));
  EXPECT_EQ(Netzadressen_lesen(ordner()).Homepage, QUrl(QStringLiteral("https://domivo.example/")));
}

// Bytes that are not valid UTF-8 are read as Windows-1252, so %FC gives "ü" and %80 the euro sign.
// A plus becomes a space, but %2B stays a plus. CR LF and a lone CR both become one line feed, and
// broken escapes such as "%ZZ" stay as they are.
TEST(NewsText, IsUrlDecodedInEitherEncoding) {
  const struct {
    QByteArray antwort;
    QString text;
  } faelle[] = {
      {"Hallo+Welt%21", QStringLiteral("Hallo Welt!")},
      {"Gr%C3%BC%C3%9Fe", QStringLiteral("Grüße")},
      {"Gr%FC%DFe+%80", QStringLiteral("Grüße €")},  // Windows-1252
      {"a%2Bb+%25", QStringLiteral("a+b %")},
      {"Zeile+1%0D%0AZeile+2%0DZeile+3", QStringLiteral("Zeile 1\nZeile 2\nZeile 3")},
      {"%ZZ%\x13\x15%4", QStringLiteral("%ZZ%\x13\x15%4")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.antwort.toStdString());
    EXPECT_EQ(Nachrichtentext(f.antwort), f.text);
  }
}

}  // namespace
