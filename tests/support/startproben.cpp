/*
 * Builds a full data folder, starts the program on copies of it in which one file is damaged, and
 * judges each run by its log and by what changed on disk. Ordner_anlegen writes the template
 * through the data layer's globals; Tabelle_pruefen and Unversehrt_pruefen both lead to Laeufe,
 * which copies, damages, takes a picture of the folder, starts all processes together and then
 * evaluates them in turn. The picture before the run has to follow the damage and the placing of
 * the program, or both would be reported as changes the program made.
 */
#include "tests/support/startproben.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/dates.h"
#include "records/core/beschriftung.h"
#include "records/core/datenbild.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/objektdatei.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/core/startpasswort.h"
#include "records/core/termine.h"
#include "records/core/version.h"
#include "records/core/wohnung.h"

namespace startproben {

namespace {

const QString kObjektname = QString::fromUtf16(kObjekt);
const QStringList kWohnungen{QStringLiteral("EG"), QStringLiteral("OG"), QStringLiteral("DG")};
// Has to stay above kGanzGehasht: a file of this size is then hashed at its two ends only.
constexpr qint64 kRiesig = 300LL * 1024 * 1024;
constexpr qint64 kGanzGehasht = 64LL * 1024 * 1024;

// Replaces the whole file. A failed assertion leaves only this function; the caller goes on unless
// it checks for fatal failures itself.
void schreiben(const QString& pfad, const QByteArray& bytes) {
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty array as an empty file. Not for a pipe, where
// opening would block.
QByteArray lesen(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void buchen(const QString& datum, const QString& rubrik, const QString& bezeichnung, double betrag,
            const QString& termin = QString()) {
  // Starting from a new record keeps fields of the previous booking out of this one. Without
  // `termin` the date is the blank mask and the watch flag 0; with one the flag is 1.
  Neuer_Objektsatz = Objektsatz();
  Neuer_Objektsatz.setText(Objektsatz::Wohnung, kWohnungen.at(0));
  Neuer_Objektsatz.setText(Objektsatz::Rubrik, rubrik);
  Neuer_Objektsatz.setText(Objektsatz::Bezeichnung, bezeichnung);
  Neuer_Objektsatz.setText(Objektsatz::Zahlungspartner, QStringLiteral("Stadtwerke Musterstadt"));
  Neuer_Objektsatz.setText(Objektsatz::Datum, datum);
  Neuer_Objektsatz.setText(Objektsatz::Termindatum, termin.isEmpty() ? QStringLiteral("  .  .    ") : termin);
  Neuer_Objektsatz.setInt32(Objektsatz::Termin_ueberwacht, termin.isEmpty() ? 0 : 1);
  Neuer_Objektsatz.setText(Objektsatz::Bemerkung, QStringLiteral("bezahlt per Überweisung"));
  Neuer_Objektsatz.setNumber(Objektsatz::Betrag, betrag);
  ASSERT_TRUE(Objektsatz_speichern());
}

void termin(const QDate& datum, const QString& ort, const QString& bezeichnung) {
  // The global buffer is reset first, so fields not set here hold nothing of the previous
  // appointment.
  Terminpuffer = TerminSatz();
  Terminpuffer.setText(TerminSatz::Ort, ort);
  Terminpuffer.setText(TerminSatz::Name, QStringLiteral("Familie Berger"));
  Terminpuffer.setText(TerminSatz::Terminbezeichnung, bezeichnung);
  Terminpuffer.setText(TerminSatz::Datum, dates::format(datum));
  Terminpuffer.setText(TerminSatz::Uhrzeit, QStringLiteral("10:30"));
  Terminpuffer.setInt32(TerminSatz::Vorlauf, 3);
  ASSERT_TRUE(Termin_speichern());
}

// The start of every text field the record holds: a length byte followed by
// that many printable characters.
QList<qint64> Laengenbytes(const QByteArray& b) {
  // The search goes by the bytes alone and knows no layout, so a number's byte counts too when
  // enough printable bytes follow it. Example: for 02 'A' 'B' 00 the start 0 is found, the scan
  // skips the two letters and goes on at index 3.
  QList<qint64> stellen;
  for (qint64 i = 0; i + 1 < b.size(); ++i) {
    const int n = quint8(b.at(i));
    // A length of 0 is an empty field, and a text whose last byte i + n lies beyond the array
    // cannot be one.
    if (n == 0 || i + n >= b.size()) continue;
    bool druckbar = true;
    // Bytes from 0x80 up pass, so umlauts in a one-byte encoding count as text.
    for (qint64 k = i + 1; k <= i + n && druckbar; ++k) druckbar = quint8(b.at(k)) >= 0x20 && b.at(k) != 0x7f;
    if (!druckbar) continue;
    stellen.append(i);
    i += n;
  }
  return stellen;
}

// Record size by the file's ending, for cuts in the second record.
qint64 Satzgroesse(const QString& datei) {
  // 440 is the record length Ordner_anlegen writes to the .Seg file. A 0 tells Proben to add no
  // cut inside a second record.
  const QString endung = datei.section(QLatin1Char('.'), -1).toLower();
  if (endung == QLatin1String("kvd")) return Objektsatz::Size;
  if (endung == QLatin1String("trm")) return TerminSatz::Size;
  if (endung == QLatin1String("seg")) return 440;
  return 0;
}

// Names the kinds of damage in the report. For cuts Proben makes a text of its own that holds the
// length.
QString schadenname(Schaden s) {
  switch (s) {
    case Schaden::Gekuerzt: return QStringLiteral("gekürzt");
    case Schaden::Leer: return QStringLiteral("leer");
    case Schaden::Alles_FF: return QStringLiteral("alle Bytes 0xFF");
    case Schaden::Laengen_255: return QStringLiteral("Längenbytes 255");
    case Schaden::Zufall: return QStringLiteral("Zufallsbytes");
    case Schaden::Riesig: return QStringLiteral("300 MB (dünn)");
    case Schaden::Ordner: return QStringLiteral("ein Ordner");
    case Schaden::Pipe: return QStringLiteral("eine benannte Pipe");
    case Schaden::Verweis_ins_Leere: return QStringLiteral("ein Verweis ins Leere");
  }
  return QString();
}

// The fields a start repairs in place when their value cannot be used (the
// options' row height, chart kind, currency, tax rate and button width):
// [first, end) byte ranges. A changed byte anywhere else is lost data.
QList<QPair<int, int>> Reparaturfelder(const QString& datei) {
  // In the other files no field may be repaired, so there any changed byte counts as lost.
  if (datei != QLatin1String("Domivo.opt")) return {};
  QList<QPair<int, int>> felder;
  for (Int32Field f :
       {Optionssatz::Zeilenhoehe, Optionssatz::Diagrammart, Optionssatz::Mehrwertsteuer, Optionssatz::Knopfbreite})
    felder.append({f.offset, f.end()});
  felder.append({Optionssatz::Waehrungstext.offset, Optionssatz::Waehrungstext.end()});
  return felder;
}

// The length a settings file is brought to when its record was cut short.
qint64 Einstellungssatz(const QString& datei) { return datei == QLatin1String("Domivo.opt") ? Optionssatz::Size : 0; }

// True when every byte of `vorher` is still in `nachher` at its place, but
// for the repaired fields; a cut settings record may have been made whole.
bool nichts_verloren(const QString& datei, const QByteArray& vorher, const QByteArray& nachher) {
  // `vorher` is also empty when the damaged form was not read (huge file, folder, pipe, link), and
  // then no change is excused here.
  if (vorher.isEmpty()) return false;
  const qint64 ganz = Einstellungssatz(datei);
  // The size must stay as it was, except that a settings file shorter than its record may grow to
  // exactly that record's size. For other files `ganz` is 0, so the second case cannot hold.
  const bool laenge_ok = nachher.size() == vorher.size() || (vorher.size() < ganz && nachher.size() == ganz);
  if (!laenge_ok) return false;
  const QList<QPair<int, int>> felder = Reparaturfelder(datei);
  // Only the bytes present before are compared; what a repair appended is not judged.
  for (qsizetype i = 0; i < vorher.size(); ++i) {
    if (vorher.at(i) == nachher.at(i)) continue;
    bool erlaubt = false;
    for (const auto& [anfang, ende] : felder) erlaubt = erlaubt || (i >= anfang && i < ende);
    if (!erlaubt) return false;
  }
  return true;
}

// Puts the damaged form of `datei` in place of the intact one.
void Beschaedigen(const QString& ordner, const QString& datei, const Probe& probe, const QByteArray& inhalt,
                  const QString& aussen) {
  const QString pfad = ordner + datei;
  // The file must exist in the copy, and it has to go first: mkdir, mkfifo and link all fail on a
  // name that is taken.
  ASSERT_TRUE(QFile::remove(pfad));
  switch (probe.schaden) {
    case Schaden::Gekuerzt: schreiben(pfad, inhalt.left(probe.laenge)); break;
    case Schaden::Leer: schreiben(pfad, QByteArray()); break;
    case Schaden::Alles_FF: schreiben(pfad, QByteArray(inhalt.size(), char(0xff))); break;
    case Schaden::Laengen_255: {
      QByteArray b = inhalt;
      const QList<qint64> stellen = Laengenbytes(b);
      // A file without any text field gets its first byte set instead, so it is damaged too. That
      // needs at least one byte of contents.
      if (stellen.isEmpty())
        b[0] = char(0xff);
      else
        for (qint64 i : stellen) b[i] = char(0xff);
      schreiben(pfad, b);
      break;
    }
    case Schaden::Zufall: {
      // A fixed seed per file, so that a failing run can be repeated.
      std::mt19937 zufall(16u + uint(datei.size()) * 31u + uint(datei.at(0).unicode()));
      // For "farb.txt" the seed is 16 + 8 * 31 + 102 = 366. Names of equal length and first letter
      // share a seed. The array may start uninitialised because the loop sets each byte.
      QByteArray b(inhalt.size(), Qt::Uninitialized);
      for (char& c : b) c = char(zufall() & 0xff);
      schreiben(pfad, b);
      break;
    }
    case Schaden::Riesig:
      schreiben(pfad, inhalt);
      // Stretches the file behind its intact contents with zeros. Where the file system knows
      // sparse files this takes hardly any disk space.
      ASSERT_EQ(::truncate(QFile::encodeName(pfad).constData(), kRiesig), 0);
      break;
    case Schaden::Ordner: ASSERT_TRUE(QDir().mkdir(pfad)); break;
    // Nobody holds the other end, so a plain blocking open for reading would wait until the time
    // limit.
    case Schaden::Pipe: ASSERT_EQ(::mkfifo(QFile::encodeName(pfad).constData(), 0644), 0); break;
    // The target does not exist in `aussen`. Should the program write through the link, the file
    // comes into being there and Auswerten reports it.
    case Schaden::Verweis_ins_Leere: ASSERT_TRUE(QFile::link(aussen + datei, pfad)); break;
  }
}

void Ordner_kopieren(const QString& von, const QString& nach) {
  // Both paths must end in "/", since names are simply appended. Only files directly in the folder
  // are copied, hidden ones included, but no subfolders.
  ASSERT_TRUE(QDir().mkpath(nach));
  for (const QString& name : QDir(von).entryList(QDir::Files | QDir::Hidden)) {
    ASSERT_TRUE(QFile::copy(von + name, nach + name)) << name.toStdString();
  }
}

// The program in the run's folder: a hard link where the file system allows
// one (the programs are large), else a copy.
void Programm_hinlegen(const QString& programm, const QString& ordner) {
  const QString ziel = ordner + QFileInfo(programm).fileName();
  if (::link(QFile::encodeName(programm).constData(), QFile::encodeName(ziel).constData()) == 0) return;
  ASSERT_TRUE(QFile::copy(programm, ziel));
}

// State of one run from its preparation to its evaluation. It owns the process, so it can be moved
// but not copied.
struct Lauf {
  Ergebnis ergebnis;
  QString datei;  // the damaged file, empty for the intact folder
  // Means nothing for the intact folder: `datei` is empty there and matches no name in the
  // comparison.
  Schaden schaden = Schaden::Gekuerzt;
  QString ordner;
  QString aussen;
  // Lies beside the run's folder, not in it, so the log does not turn up as a new file.
  QString protokoll;
  // The picture of the folder just before the start, with the damage and the program already in
  // it.
  QMap<QString, QByteArray> vorher;
  QByteArray beschaedigt;  // the damaged file's bytes, when a small regular file
  std::unique_ptr<QProcess> prozess;
};

void Starten(Lauf& lauf, const QString& programm, const QString& wurzel) {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  umgebung.insert(QStringLiteral("DOMIVO_PROBELAUF"), QStringLiteral("1"));
  // The automatic backup and Qt's own settings stay inside the run.
  umgebung.insert(QStringLiteral("HOME"), wurzel + QStringLiteral("home"));
  // All runs of a table share this one home folder.
  umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), wurzel + QStringLiteral("home"));
  lauf.prozess = std::make_unique<QProcess>();
  lauf.prozess->setProcessEnvironment(umgebung);
  lauf.prozess->setWorkingDirectory(wurzel);
  // Brings standard error into the same log, where Auswerten looks for sanitizer reports.
  lauf.prozess->setProcessChannelMode(QProcess::MergedChannels);
  // A file instead of a pipe: while one run is being waited for, nobody would empty the pipes of
  // the others, and a talkative program would block on a full one.
  lauf.prozess->setStandardOutputFile(lauf.protokoll);
  // A read from standard input gets end of file at once instead of waiting.
  lauf.prozess->setStandardInputFile(QProcess::nullDevice());
  // `programm` gives only the name here; what runs is the copy or link in the run's own folder.
  lauf.prozess->start(lauf.ordner + QFileInfo(programm).fileName(), {});
  EXPECT_TRUE(lauf.prozess->waitForStarted(10'000))
      << lauf.ergebnis.probe.toStdString() << ": " << lauf.prozess->errorString().toStdString();
}

void Auswerten(Lauf& lauf, QDeadlineTimer frist) {
  Ergebnis& e = lauf.ergebnis;
  QProcess& p = *lauf.prozess;
  // The deadline is common to all runs: with 10 s in all, a run evaluated after 4 s has 6 s left.
  // Once it has passed, each remaining run still gets 1 ms.
  if (!p.waitForFinished(int(qMax<qint64>(1, frist.remainingTime())))) {
    e.haengt = true;
    p.kill();
    // Waits for the end after the kill, so that log and folder stand still while they are read.
    p.waitForFinished(5'000);
  }
  e.ausgabe = QString::fromUtf8(lesen(lauf.protokoll));
  for (const QString& zeile : e.ausgabe.split(QLatin1Char('\n'))) {
    // A later line replaces an earlier one, so `ende` holds the last state the program reported.
    if (zeile.startsWith(QLatin1String("Probelauf: wartet: "))) e.ende = zeile;
    if (zeile.startsWith(QLatin1String("Probelauf: Meldung: ")))
      e.meldungen.append(zeile.mid(int(qstrlen("Probelauf: Meldung: "))).simplified());
  }
  // A program that ended by itself without reporting a state is described by its exit code, such
  // as "beendet (0)".
  if (e.ende.isEmpty() && !e.haengt) e.ende = QStringLiteral("beendet (%1)").arg(p.exitCode());
  // Hangs are left out because the kill above would itself be seen as a crash exit. A sanitizer
  // report in the log counts as a crash even when the program ended normally.
  e.absturz = !e.haengt && (p.exitStatus() == QProcess::CrashExit || e.ausgabe.contains(QLatin1String("Sanitizer")) ||
                            e.ausgabe.contains(QLatin1String("runtime error:")));

  const QMap<QString, QByteArray> nachher = Abbild(lauf.ordner);
  // Names from both pictures, so that files that vanished and files that are new are compared as
  // well.
  QSet<QString> namen;
  for (auto it = lauf.vorher.cbegin(); it != lauf.vorher.cend(); ++it) namen.insert(it.key());
  for (auto it = nachher.cbegin(); it != nachher.cend(); ++it) namen.insert(it.key());
  QStringList geaendert;
  for (const QString& name : namen) {
    // A missing name gives an empty value, which differs from any entry, since a picture's entries
    // are never empty.
    if (lauf.vorher.value(name) == nachher.value(name)) continue;
    // An empty file held nothing: the program may fill it with its defaults.
    if (name == lauf.datei && lauf.schaden == Schaden::Leer && nachher.value(name).startsWith("datei ")) continue;
    // Only the damaged file itself can be excused, by comparing its bytes from before the start
    // with those on disk now.
    if (name == lauf.datei && nichts_verloren(name, lauf.beschaedigt, lesen(lauf.ordner + name))) continue;
    geaendert.append(name + QStringLiteral(": ") + QString::fromLatin1(lauf.vorher.value(name, "fehlte")) +
                     QStringLiteral(" → ") + QString::fromLatin1(nachher.value(name, "fehlt")));
  }
  // Nothing may come into being through a link.
  for (const QString& name :
       QDir(lauf.aussen).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    geaendert.append(QStringLiteral("außerhalb des Ordners angelegt: ") + name);
  // A QSet has no fixed order; sorting keeps the report the same from run to run.
  geaendert.sort();
  e.geaendert = geaendert;
}

QList<Ergebnis> Laeufe(const QString& programm, const QString& vorlage, const QString& datei,
                       const QList<Probe>& proben, bool unversehrt, int grenze_ms) {
  // Declared before `laeufe`, so the processes are gone before the folder is deleted on return.
  QTemporaryDir wurzel_dir;
  EXPECT_TRUE(wurzel_dir.isValid());
  const QString wurzel = wurzel_dir.path() + QLatin1Char('/');
  QDir().mkpath(wurzel + QStringLiteral("home"));
  // Also serves as XDG_RUNTIME_DIR, which must be open to its owner alone; Qt warns otherwise.
  QFile::setPermissions(wurzel + QStringLiteral("home"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // One copy of the program beside the runs, when the build lies on another
  // file system; every run links to it.
  QDir().mkpath(wurzel + QStringLiteral("programm"));
  Programm_hinlegen(programm, wurzel + QStringLiteral("programm/"));
  const QString eigenes = wurzel + QStringLiteral("programm/") + QFileInfo(programm).fileName();
  const QByteArray inhalt = datei.isEmpty() ? QByteArray() : lesen(vorlage + datei);

  // For the intact folder `proben` is ignored and there is exactly one run.
  const qsizetype anzahl = unversehrt ? 1 : proben.size();
  std::vector<Lauf> laeufe(static_cast<size_t>(anzahl));
  for (qsizetype i = 0; i < anzahl; ++i) {
    Lauf& lauf = laeufe[size_t(i)];
    lauf.ordner = wurzel + QStringLiteral("lauf%1/").arg(i);
    lauf.aussen = wurzel + QStringLiteral("aussen%1/").arg(i);
    lauf.protokoll = wurzel + QStringLiteral("lauf%1.txt").arg(i);
    Ordner_kopieren(vorlage, lauf.ordner);
    QDir().mkpath(lauf.aussen);
    if (unversehrt) {
      lauf.ergebnis.probe = QStringLiteral("unversehrter Ordner");
    } else {
      const Probe& probe = proben.at(i);
      lauf.datei = datei;
      lauf.schaden = probe.schaden;
      lauf.ergebnis.probe = datei + QStringLiteral(": ") + probe.name;
      lauf.ergebnis.art = probe;
      Beschaedigen(lauf.ordner, datei, probe, inhalt, lauf.aussen);
      // Reading the huge form would hold 300 MB per run in memory, and opening a pipe would block;
      // for these, folders and links `beschaedigt` stays empty.
      if (probe.schaden != Schaden::Riesig && QFileInfo(lauf.ordner + datei).isFile() &&
          !QFileInfo(lauf.ordner + datei).isSymLink())
        lauf.beschaedigt = lesen(lauf.ordner + datei);
    }
    // Has to come before the picture, or the program file would be reported as newly made.
    Programm_hinlegen(eigenes, lauf.ordner);
    lauf.vorher = Abbild(lauf.ordner);
  }
  // All at once: the table of a file takes as long as its slowest run.
  for (Lauf& lauf : laeufe) Starten(lauf, programm, wurzel);
  // Starts counting only when all processes have been started, and applies to the table as a
  // whole.
  const QDeadlineTimer frist(grenze_ms);
  QList<Ergebnis> ergebnisse;
  for (Lauf& lauf : laeufe) {
    Auswerten(lauf, frist);
    ergebnisse.append(lauf.ergebnis);
  }
  return ergebnisse;
}

// Reads from the file's current position, so the caller can seek first. An early end of file or a
// read error simply ends the sum.
QByteArray hash(QFile& f, qint64 hoechstens) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  qint64 gelesen = 0;
  while (gelesen < hoechstens) {
    // Pieces of at most 1 MiB; a limit of 2.5 MiB is read as 1, 1 and 0.5.
    const QByteArray stueck = f.read(qMin<qint64>(1 << 20, hoechstens - gelesen));
    if (stueck.isEmpty()) break;
    h.addData(stueck);
    gelesen += stueck.size();
  }
  return h.result().toHex();
}

// Adds one entry per name, keyed by its path relative to the top folder: `vorne` is empty there
// and "name/" one level down.
void abbilden(const QString& ordner, const QString& vorne, QMap<QString, QByteArray>& abbild) {
  const QStringList namen =
      QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : namen) {
    const QString pfad = ordner + name;
    const QByteArray roh = QFile::encodeName(pfad);
    struct stat st {};
    // lstat describes a link itself and not its target, and a pipe is recognised without being
    // opened. An entry that has vanished in the meantime is left out.
    if (::lstat(roh.constData(), &st) != 0) continue;
    QByteArray& eintrag = abbild[vorne + name];
    if (S_ISLNK(st.st_mode)) {
      eintrag = "verweis auf " + QFile::encodeName(QFile::symLinkTarget(pfad));
    } else if (S_ISDIR(st.st_mode)) {
      eintrag = "ordner";
      abbilden(pfad + QLatin1Char('/'), vorne + name + QLatin1Char('/'), abbild);
    } else if (S_ISFIFO(st.st_mode)) {
      eintrag = "pipe";
    } else if (S_ISREG(st.st_mode)) {
      QFile f(pfad);
      if (!f.open(QIODevice::ReadOnly)) {
        // A text of its own, so a file that became unreadable shows as changed.
        eintrag = "datei, nicht lesbar";
        continue;
      }
      eintrag = "datei " + QByteArray::number(qint64(st.st_size)) + " Bytes, sha1 ";
      // Of a large file only the first and last MiB are hashed; the bytes between are covered by
      // the size alone. At 300 MiB the second part starts at 299 MiB.
      if (st.st_size > kGanzGehasht) {
        eintrag += hash(f, 1 << 20) + " vorn, ";
        f.seek(st.st_size - (1 << 20));
        eintrag += hash(f, 1 << 20) + " hinten";
      } else
        eintrag += hash(f, st.st_size);
    } else {
      eintrag = "anderes";
    }
  }
}

}  // namespace

// `ordner` must end in "/" and becomes the global Datenordner. A failed step may leave the folder
// half built, so callers should wrap this in ASSERT_NO_FATAL_FAILURE, as Vorlage::SetUp does.
void Ordner_anlegen(const QString& ordner) {
  Datenordner = ordner;
  // The program files, with the program's own defaults.
  ASSERT_TRUE(Version_anlegen());
  Farbsatz farben;
  ASSERT_TRUE(farben_anlegen(farben));
  ASSERT_TRUE(Menuetexte_anlegen());
  ASSERT_TRUE(Datenbild_anlegen());
  Farbliste eigene{};
  eigene[0] = 0x00336699;
  eigene[3] = 0x00ccffcc;
  ASSERT_TRUE(Eigene_Farben_speichern(eigene));
  Stilname = QStringLiteral("Windows");
  ASSERT_TRUE(style_speichern());
  schreiben(ordner + QStringLiteral("Styledat1.txt"), "Windows");
  schreiben(ordner + QStringLiteral("Drucker.drk"), lesen(QStringLiteral(DOMIVO_TEST_DATA "/default_printer.drk")));
  schreiben(ordner + QStringLiteral("Domivo-Hilfe.chm"), "ITSF");

  // The house with its master record and bookings.
  AktivesObjekt = kObjektname;
  ASSERT_TRUE(Objektdatei_anlegen());
  schreiben(ordner + kObjektname + QStringLiteral(".sti"),
            lesen(QStringLiteral(DOMIVO_TEST_DATA "/house_sonnenweg.sti")));
  const QDate heute = QDate::currentDate();
  buchen(QStringLiteral("15.01.2026"), QStringLiteral("Heizung"), QStringLiteral("Wartung Brenner"), -189.50);
  buchen(QStringLiteral("01.03.2026"), QStringLiteral("Miete"), QStringLiteral("Miete März"), 750.00);
  // Both dates move with the calendar: a booking from 30 days ago whose watched date falls on the
  // day of the test.
  buchen(dates::format(heute.addDays(-30)), QStringLiteral("Versicherung"), QStringLiteral("Gebäudeversicherung"),
         -412.30, dates::format(heute));

  // Three flats with their residents; the first keeps an energy book.
  for (const QString& w : kWohnungen) {
    WohnungsSatz s;
    s.setText(WohnungsSatz::Wohnungsname, w);
    s.setText(WohnungsSatz::Name, QStringLiteral("Berger"));
    s.setText(WohnungsSatz::Vorname, QStringLiteral("Jana"));
    s.setText(WohnungsSatz::Strasse, QStringLiteral("Sonnenweg 4"));
    s.setText(WohnungsSatz::PLZ, QStringLiteral("12345"));
    s.setText(WohnungsSatz::Ort, QStringLiteral("Musterstadt"));
    schreiben(ordner + kObjektname + QLatin1Char('_') + w + QStringLiteral(".Bew"), s.bytes());
  }
  // Three records of 440 bytes, 1320 in all, dated three, two and one month ago. Each starts with
  // the date's length byte and its text; the rest stays zero.
  QByteArray energie;
  for (int satz = 0; satz < 3; ++satz) {
    QByteArray b(440, '\0');
    const QByteArray datum = dates::format(heute.addMonths(satz - 3)).toLatin1();
    b[0] = char(datum.size());
    b.replace(1, datum.size(), datum);
    energie += b;
  }
  schreiben(ordner + kObjektname + QStringLiteral("_EG.Seg"), energie);
  schreiben(ordner + kObjektname + QStringLiteral("_EG.Ste"), QByteArray(416, '\0'));

  // Appointments, one of them today.
  termin(heute, QStringLiteral("Sonnenweg 4"), QStringLiteral("Ablesung Heizung"));
  termin(heute.addDays(20), QStringLiteral("Sonnenweg 4"), QStringLiteral("Eigentümerversammlung"));

  // The options name the house and its first flat.
  ASSERT_TRUE(opt_anlegen());
  Optionen.setText(Optionssatz::Objekt_gespeichert, kObjektname);
  Optionen.setText(Optionssatz::Wohnung_gespeichert, kWohnungen.at(0));
  Optionen.setText(Optionssatz::Energieendung_gespeichert, QStringLiteral(".Seg"));
  Optionen.setInt32(Optionssatz::Knopfbreite, 106);
  ASSERT_TRUE(opt_speichern());
  // Mahnwart's settings, as Mahnwart writes them: into the file's bytes.
  Optionssatz satz;
  // Reads back what opt_speichern has just written and changes single fields, so the other
  // settings are kept. The global Optionen does not receive these values.
  satz.assign(lesen(ordner + QStringLiteral("Domivo.opt")));
  satz.setInt32(Optionssatz::Groesse_Ueberschrift, 14);
  satz.setInt32(Optionssatz::Groesse_Termine, 12);
  satz.setInt32(Optionssatz::Farbe_Termine, 0x00800000);
  satz.setText(Optionssatz::Schriftname, QStringLiteral("Arial"));
  schreiben(ordner + QStringLiteral("Domivo.opt"), satz.bytes());
}

void Passwort_setzen(const QString& ordner, const QString& passwort) {
  // Changes one field of the options file that Ordner_anlegen wrote, so that has to run first; the
  // other settings are kept.
  const QString pfad = ordner + QStringLiteral("Domivo.opt");
  Optionssatz satz;
  satz.assign(lesen(pfad));
  satz.setText(Optionssatz::Passworttext, Passwort_verschluesseln(passwort));
  schreiben(pfad, satz.bytes());
}

// Looks at the last reported state only: a program that got there and later waited elsewhere gives
// false.
bool Hauptfenster_erreicht(const Ergebnis& e) { return e.ende.contains(QLatin1String("Heute ist")); }

// Each name must exist in the folder Ordner_anlegen builds, since Beschaedigen removes the intact
// file first. The house name is taken from kObjekt and not from kObjektname, which may not be
// built yet when another source file calls this during its static initialisation.
const QStringList& Dateiarten() {
  static const QStringList arten{
      QStringLiteral("Domivo.opt"),
      QStringLiteral("Version.ver"),
      QStringLiteral("farben.frb"),
      QStringLiteral("farb.txt"),
      QStringLiteral("Beschriftung.men"),
      QStringLiteral("Datenbild.dtb"),
      QStringLiteral("Drucker.drk"),
      QStringLiteral("Styledat.txt"),
      QStringLiteral("Styledat1.txt"),
      QStringLiteral("Termin.trm"),
      QString::fromUtf16(kObjekt) + QStringLiteral(".kvd"),
      QString::fromUtf16(kObjekt) + QStringLiteral(".sti"),
      QString::fromUtf16(kObjekt) + QStringLiteral("_EG.Bew"),
      QString::fromUtf16(kObjekt) + QStringLiteral("_EG.Seg"),
      QString::fromUtf16(kObjekt) + QStringLiteral("_EG.Ste"),
  };
  return arten;
}

QList<Probe> Proben(const QString& datei, const QByteArray& inhalt) {
  const qint64 n = inhalt.size();
  QList<qint64> schnitte{1, n / 2, n - 1};
  // Example: the .Seg file has 1320 bytes, giving cuts at 1, 660 and 1319. As 1320 > 2 * 440, the
  // cut 440 + 220 = 660 is added and falls together with the half.
  if (const qint64 satz = Satzgroesse(datei); satz > 0 && n > 2 * satz) schnitte.append(satz + satz / 2);
  // The options: inside the watcher's part, just before and inside the password.
  if (datei == QLatin1String("Domivo.opt")) schnitte.append({655, 801, 802, 830});
  // std::unique removes only equal neighbours, so the cuts must be sorted first.
  std::sort(schnitte.begin(), schnitte.end());
  schnitte.erase(std::unique(schnitte.begin(), schnitte.end()), schnitte.end());
  QList<Probe> proben;
  // Drops cuts that would leave nothing or not shorten the file, as happens with very small files
  // or an option offset beyond the end.
  for (qint64 s : schnitte)
    if (s > 0 && s < n) proben.append({QStringLiteral("gekürzt auf %1 Bytes").arg(s), Schaden::Gekuerzt, s});
  for (Schaden s : {Schaden::Leer, Schaden::Alles_FF, Schaden::Laengen_255, Schaden::Zufall, Schaden::Riesig,
                    Schaden::Ordner, Schaden::Pipe, Schaden::Verweis_ins_Leere})
    proben.append({schadenname(s), s});
  return proben;
}

// The results come in the order of Proben.
QList<Ergebnis> Tabelle_pruefen(const QString& programm, const QString& vorlage, const QString& datei, int grenze_ms) {
  return Laeufe(programm, vorlage, datei, Proben(datei, lesen(vorlage + datei)), false, grenze_ms);
}

Ergebnis Unversehrt_pruefen(const QString& programm, const QString& vorlage, int grenze_ms) {
  return Laeufe(programm, vorlage, QString(), {}, true, grenze_ms).value(0);
}

// Keys are relative to `ordner`, which must end in "/", so pictures taken at different times can
// be compared name by name.
QMap<QString, QByteArray> Abbild(const QString& ordner) {
  QMap<QString, QByteArray> abbild;
  abbilden(ordner, QString(), abbild);
  return abbild;
}

void Vorlage::SetUp() {
  DataFolderTest::SetUp();
  ASSERT_NO_FATAL_FAILURE(Ordner_anlegen(Datenordner));
  // The template is written; the runs' program must not find the test's
  // own state of the data layer.
  Datenhaltung_Zuruecksetzen();
  // Set after the reset, so the tests find the template's path here whatever the reset leaves
  // behind.
  Datenordner = dir_.path() + QLatin1Char('/');
}

// Milliseconds for a whole table, not for a single run. AddressSanitizer slows the program down,
// hence the longer limit.
int Vorlage::Grenze_ms() {
#if defined(__SANITIZE_ADDRESS__)
  return 25'000;
#else
  return 10'000;
#endif
}

// GoogleTest accepts only ASCII letters, digits and underscores here: "Domivo.opt" becomes
// "Domivo_opt". Names that differ only in replaced characters would collide.
std::string Testname(const ::testing::TestParamInfo<QString>& info) {
  std::string name;
  for (QChar c : info.param) name += c.isLetterOrNumber() && c.unicode() < 128 ? char(c.unicode()) : '_';
  return name;
}

QString Bericht(const QList<Ergebnis>& ergebnisse) {
  int haenger = 0, abstuerze = 0, verluste = 0, meldungen = 0;
  QString text;
  for (const Ergebnis& e : ergebnisse) {
    // Counted before the skip below, so the totals cover the good runs too, while details appear
    // only for the others. One run can add to several totals.
    haenger += e.haengt;
    abstuerze += e.absturz;
    verluste += !e.geaendert.isEmpty();
    meldungen += int(e.meldungen.size());
    if (e.ok()) continue;
    text += e.probe + QStringLiteral(":") + (e.haengt ? QStringLiteral(" HÄNGT") : QString()) +
            (e.absturz ? QStringLiteral(" ABSTURZ") : QString()) + QStringLiteral(" [") + e.ende +
            QStringLiteral("]\n");
    for (const QString& m : e.meldungen) text += QStringLiteral("    Meldung: ") + m + QLatin1Char('\n');
    for (const QString& g : e.geaendert) text += QStringLiteral("    ") + g + QLatin1Char('\n');
    if (e.absturz) text += e.ausgabe.right(2000) + QLatin1Char('\n');
  }
  // The arg calls apply to this literal alone and not to `text`, so a "%1" in a program message is
  // left as it is.
  return text + QStringLiteral(
                    "%1 Eingaben, %2 Abstürze, %3 Hänger, %4 mit verlorenen oder geänderten Bytes, "
                    "%5 Meldungen")
                    .arg(ergebnisse.size())
                    .arg(abstuerze)
                    .arg(haenger)
                    .arg(verluste)
                    .arg(meldungen);
}

}  // namespace startproben

// Stands outside the namespace because GoogleTest finds PrintTo through the argument's type, and
// QString is a global class.
void PrintTo(const QString& datei, std::ostream* os) { *os << datei.toStdString(); }
