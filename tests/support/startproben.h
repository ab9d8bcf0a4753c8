#pragma once
// The whole-program bad-input table: a built program started as a process
// on a realistic data folder in which one file is replaced by a damaged
// form, once for each damage. Each run must end, or wait for the user with
// a window shown (the program's test run, DOMIVO_PROBELAUF), within a time
// limit, must not crash (no signal, no sanitizer report) and must leave
// every byte of every file of the folder as it was: the damaged file too,
// which holds what is left of the user's data. Only an empty file may be
// filled, since it held nothing; a field the start repairs by design (the
// options' row height, chart kind, currency, tax rate, button width) may be
// set in place when its value cannot be used, and a cut options record may
// be made whole behind the bytes it kept.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

#include "tests/support/data_folder.h"

namespace startproben {

// The house, its three flats and the flat whose energy book is kept.
inline constexpr char16_t kObjekt[] = u"Haus Sonnenweg";

// A data folder as a user's looks after some work, in `ordner` (ending in
// "/"), written through the data layer (Datenordner is moved there): the
// program files (version, options naming the house and flat, captions,
// colours, own colours, data screen, print settings, styles of both
// programs, the help file), a house with its master record, bookings (one
// watched and due today), three flats with resident records, an energy book
// and its master record, and appointments (one due today).
void Ordner_anlegen(const QString& ordner);

// Stores the start password `passwort` in the folder's "Domivo.opt".
void Passwort_setzen(const QString& ordner, const QString& passwort);

// The files of that folder the table damages, one at a time.
const QStringList& Dateiarten();

enum class Schaden { Gekuerzt, Leer, Alles_FF, Laengen_255, Zufall, Riesig, Ordner, Pipe, Verweis_ins_Leere };

struct Probe {
  QString name;  // for the report, e.g. "gekürzt auf 801 Bytes"
  Schaden schaden = Schaden::Gekuerzt;
  qint64 laenge = 0;  // of a cut file
};

// Every damage for the file `datei` whose intact bytes are `inhalt`: cuts
// (one byte, mid-record, one byte short, and where the file has them before
// a field that matters, such as the password at 802 of "Domivo.opt"),
// empty, every byte 0xFF, every text length byte 255, random bytes, a sparse
// file of 300 MB, a folder, a named pipe, a link to nowhere.
QList<Probe> Proben(const QString& datei, const QByteArray& inhalt);

struct Ergebnis {
  QString probe;
  Probe art;              // the damage (Gekuerzt to 0 bytes for the intact folder)
  bool haengt = false;    // neither ended nor waited within the limit
  bool absturz = false;   // ended by a signal or with a sanitizer report
  QString ende;           // the test-run line, or "beendet (<code>)"
  QStringList meldungen;  // the message boxes answered on the way, "<title> | <text>"
  QStringList geaendert;  // files whose bytes or kind changed, or that appeared
  QString ausgabe;        // what the program wrote to stdout and stderr
  bool ok() const { return !haengt && !absturz && geaendert.isEmpty(); }
};

// The run reached the main window (whose title gives the day).
bool Hauptfenster_erreicht(const Ergebnis& e);

// Runs `programm` (copied or linked into each run's own copy of `vorlage`,
// since a program's data folder is its own folder) once per damage of
// `datei`, all at once, each stopped after `grenze_ms`.
QList<Ergebnis> Tabelle_pruefen(const QString& programm, const QString& vorlage, const QString& datei, int grenze_ms);

// One run on the intact folder.
Ergebnis Unversehrt_pruefen(const QString& programm, const QString& vorlage, int grenze_ms);

// Every entry of `ordner` (recursively) and what it is: kind, size and a
// hash of the bytes (of the first MiB and the time of the last change for a
// file beyond 64 MiB, which the table makes sparse).
QMap<QString, QByteArray> Abbild(const QString& ordner);

// One line per failed run, and the counts of the table.
QString Bericht(const QList<Ergebnis>& ergebnisse);

// Each test of the table starts from the realistic folder (the template
// every run copies).
class Vorlage : public DataFolderTest {
 protected:
  void SetUp() override;
  // The template folder, ending in "/".
  QString vorlage() const { return dir_.path() + QLatin1Char('/'); }
  // A program's start wait: long enough for a start under the sanitizers
  // with the runs of one file side by side, short of CTest's limit.
  static int Grenze_ms();
};

// One test per file kind, the file's name its parameter.
class Tabelle : public Vorlage, public ::testing::WithParamInterface<QString> {};

// "Domivo_opt" for "Domivo.opt".
std::string Testname(const ::testing::TestParamInfo<QString>& info);

}  // namespace startproben

// A file name as the parameter of a failed test: the name itself (found by
// argument lookup, QString's namespace being the global one).
void PrintTo(const QString& datei, std::ostream* os);
