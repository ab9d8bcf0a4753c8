/*
 * Copies lists of files with progress reports and builds the backup by hand, the check of its
 * target and the restore on top of that. Ordnerdateien turns a folder tree into source and
 * destination pairs; Dateien_kopieren works through them in order and stops at the first failure
 * or when the callback declines. CopyDir joins the two and syncs the disk at the end. For a
 * restore, Sicherungswurzel finds the top of a backup, Wiederherstellungsziel derives the matching
 * data folder, and Dateien_wiederherstellen copies the chosen names there.
 */
#include "shell/core/sicherung.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/files.h"
#include "shell/core/datensicherung.h"

namespace {

QString ohne_schraegstrich(QString ordner) {
  while (ordner.size() > 1 && ordner.endsWith(QLatin1Char('/'))) ordner.chop(1);
  return ordner;
}

// Exactly one "/" at the end, however many there were; the root "/" stays as it is.
QString mit_schraegstrich(const QString& ordner) {
  const QString o = ohne_schraegstrich(ordner);
  return o.endsWith(QLatin1Char('/')) ? o : o + QLatin1Char('/');
}

// The path as the file system resolves it: links of the part that exists
// followed, the rest appended as written.
QString aufgeloest(const QString& pfad) {
  // If "/mnt/s" is a link to "/platte" and "neu/tief" below it does not exist yet, `rest` grows to
  // "/tief", then "/neu/tief", and the result is "/platte/neu/tief".
  QString rest;
  QString teil = QDir::cleanPath(pfad);
  while (!teil.isEmpty() && !QFileInfo::exists(teil)) {
    const int schnitt = teil.lastIndexOf(QLatin1Char('/'));
    if (schnitt <= 0) return QDir::cleanPath(pfad);
    rest = teil.mid(schnitt) + rest;
    teil = teil.left(schnitt);
  }
  const QString kanonisch = QFileInfo(teil).canonicalFilePath();
  return QDir::cleanPath((kanonisch.isEmpty() ? teil : kanonisch) + rest);
}

bool liegt_in(const QString& pfad, const QString& ordner) {
  const QString p = aufgeloest(pfad);
  const QString o = aufgeloest(ordner);
  // The added "/" keeps neighbours apart: "/daten2" begins with "/daten" but does not lie in it.
  return p == o || p.startsWith(mit_schraegstrich(o));
}

QString kopierfehler(const QString& quelle, const QString& ziel, int fehler) {
  QString text = QStringLiteral("Die Datei %1 konnte nicht nach %2 kopiert werden.")
                     .arg(QDir::toNativeSeparators(quelle), QDir::toNativeSeparators(ziel));
  const QString grund = files::failureReason(fehler);
  if (!grund.isEmpty()) text += QLatin1Char('\n') + grund;
  return text;
}

// A copy into a fresh file beside `ziel` that takes its place when whole,
// not forced to the disk one by one: the backup by hand syncs its folder
// once at the end. The kernel copies the bytes where it can.
int frisch_kopieren(const QString& quelle, const QString& ziel) {
  QFile ein;
  const files::ReadOpen offen = files::openRead(ein, quelle);
  if (!offen.ok()) return offen.errnum;
  // The lambda can only answer true or false, so it leaves the actual error number here for the
  // end of the function.
  int fehler = 0;
  const int e = files::writeFresh(ziel, [&](const QString& frisch) {
    QFile aus(frisch);
    errno = 0;
    // Unbuffered, because the kernel copy writes to the descriptor directly and a buffer in QFile
    // would know nothing of it.
    if (!aus.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
      fehler = errno != 0 ? errno : EIO;
      return false;
    }
    const int von = ein.handle();
    const int nach = aus.handle();
    for (;;) {
      // Null offsets let the call use and advance the positions of both files. That is why the
      // loop can simply repeat and the buffer loop below can take over in the middle. At most 1
      // GiB is asked for at a time.
      const ssize_t n = ::copy_file_range(von, nullptr, nach, nullptr, std::size_t(1) << 30, 0);
      if (n > 0) continue;
      if (n == 0) return true;
      if (errno == EINTR) continue;
      // These four mean that the kernel cannot copy between this pair of files; any other error is
      // a real one and ends the copy.
      if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        fehler = errno;
        return false;
      }
      break;
    }
    // No kernel copy between these two: through a buffer, from where it stopped.
    QByteArray puffer(1 << 20, Qt::Uninitialized);
    for (;;) {
      const ssize_t n = ::read(von, puffer.data(), std::size_t(puffer.size()));
      if (n == 0) return true;
      if (n < 0) {
        if (errno == EINTR) continue;
        fehler = errno;
        return false;
      }
      // A read may deliver less than the buffer holds, so just the `n` bytes received are written;
      // the rest is uninitialised.
      if (!files::writeAll(aus, QByteArrayView(puffer.constData(), n), &fehler)) {
        if (fehler == 0) fehler = EIO;
        return false;
      }
    }
  });
  // Replaces a general EIO with the more exact number noted by the lambda, such as ENOSPC on a
  // full disk.
  return e == EIO && fehler != 0 ? fehler : e;
}

// Everything written below `ordner` reaches the disk before the backup is
// called complete.
int auf_platte(const QString& ordner) {
  const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // syncfs flushes the whole file system that holds the folder. errno is kept before close, which
  // could overwrite it.
  const int e = ::syncfs(fd) == 0 ? 0 : errno;
  ::close(fd);
  return e;
}

constexpr int kTiefste_Ebene = 2;

bool datiert(const QString& name) {
  // Matches "15_12_2026" and "Sicherung_15_12_2026", the two forms a backup folder gets here. Only
  // digits are tested, not whether they make a date.
  static const QRegularExpression datum(QStringLiteral("(^|_)\\d\\d_\\d\\d_\\d\\d\\d\\d$"));
  return datum.match(name).hasMatch();
}

bool haelt_buchungen(const QString& ordner) {
  return !QDir(ordner).entryList({QStringLiteral("*.kvd")}, QDir::Files | QDir::Hidden).isEmpty();
}

}  // namespace

QList<Kopierpaar> Ordnerdateien(const QString& quelle, const QString& ziel) {
  const QString von = mit_schraegstrich(QDir::cleanPath(quelle));
  const QString nach = mit_schraegstrich(QDir::cleanPath(ziel));
  QList<Kopierpaar> paare;
  // Plain files only: a pipe or device would never end; links to folders
  // are not entered, so a loop of links cannot make the walk endless.
  QDirIterator it(von, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info = it.nextFileInfo();
    // The filter also lets through system entries such as pipes and broken links; they are dropped
    // here.
    if (!info.isFile()) continue;
    // `von` ends in "/", so the remainder is a relative path: "/d/Belege/2026/1.jpg" below
    // "/d/Belege/" leaves "2026/1.jpg".
    const QString relativ = info.filePath().mid(von.size());
    paare.append({info.filePath(), nach + relativ, info.size()});
  }
  std::sort(paare.begin(), paare.end(), [](const Kopierpaar& a, const Kopierpaar& b) {
    const int c = a.Quelle.compare(b.Quelle, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a.Quelle < b.Quelle;
  });
  return paare;
}

Kopierstatus Dateien_kopieren(const QList<Kopierpaar>& paare, const Kopiermelder& melder, Kopierart art) {
  Kopierstatus status;
  Kopierstand stand;
  stand.Dateien = int(paare.size());
  // The total comes from the sizes noted in the pairs; pairs listed with size 0 give no progress
  // in bytes.
  for (const Kopierpaar& p : paare) stand.Bytes_gesamt += p.Groesse;
  QString letzter_ordner;
  for (const Kopierpaar& p : paare) {
    stand.Quelle = p.Quelle;
    stand.Ziel = p.Ziel;
    // Asked before each file, so a cancelled run leaves whole files behind. Those already copied
    // stay and are listed in the status.
    if (melder.Fortschritt && !melder.Fortschritt(stand)) {
      status.Ergebnis = Kopierergebnis::Abgebrochen;
      return status;
    }
    const QString ordner = QFileInfo(p.Ziel).path();
    // Neighbouring files mostly share a folder, which is then created once. An unsorted list works
    // too, with more calls.
    if (ordner != letzter_ordner) {
      if (!QDir().mkpath(ordner)) {
        status.Ergebnis = Kopierergebnis::Fehler;
        status.Meldung =
            QStringLiteral("Das Verzeichnis %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ordner));
        return status;
      }
      letzter_ordner = ordner;
    }
    const int fehler =
        art == Kopierart::Jede_Datei_auf_Platte ? files::copyFile(p.Quelle, p.Ziel) : frisch_kopieren(p.Quelle, p.Ziel);
    if (fehler != 0) {
      status.Ergebnis = Kopierergebnis::Fehler;
      status.Meldung = kopierfehler(p.Quelle, p.Ziel, fehler);
      status.Fehlernummer = fehler;
      return status;
    }
    status.Kopiert << p.Ziel;
    ++stand.Datei;
    stand.Bytes += p.Groesse;
  }
  // The closing report has empty names and the full counts. Its answer is ignored, since nothing
  // is left to cancel.
  stand.Quelle.clear();
  stand.Ziel.clear();
  if (melder.Fortschritt) melder.Fortschritt(stand);
  return status;
}

Kopierstatus CopyDir(const QString& quelle, const QString& ziel, const Kopiermelder& melder) {
  // Created up front, so a source without files still leaves a folder that auf_platte can open.
  if (!QDir().mkpath(ziel)) {
    Kopierstatus status;
    status.Ergebnis = Kopierergebnis::Fehler;
    status.Meldung =
        QStringLiteral("Das Verzeichnis %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ziel));
    return status;
  }
  // The list is complete before the first copy starts, so files created by the copy itself are not
  // picked up.
  Kopierstatus status = Dateien_kopieren(Ordnerdateien(quelle, ziel), melder, Kopierart::Am_Ende_auf_Platte);
  // Synced after a full copy only. If the sync fails, the status turns to an error although its
  // list names all the files.
  if (status.ok()) {
    if (const int fehler = auf_platte(ziel)) {
      status.Ergebnis = Kopierergebnis::Fehler;
      status.Fehlernummer = fehler;
      status.Meldung =
          QStringLiteral("Die Sicherung in %1 konnte nicht vollständig auf den Datenträger geschrieben werden.")
              .arg(QDir::toNativeSeparators(ziel));
      const QString grund = files::failureReason(fehler);
      if (!grund.isEmpty()) status.Meldung += QLatin1Char('\n') + grund;
    }
  }
  return status;
}

QString Handsicherungsordner(const QString& ziel, const QDate& heute) {
  // The date is joined to the last name, not put below it: "/media/stick/Sicherung/" becomes
  // "/media/stick/Sicherung_15_12_2026".
  return ohne_schraegstrich(QDir::cleanPath(ziel.trimmed())) + QLatin1Char('_') + Datumsordner(heute);
}

// An empty result means the target can be used; otherwise it is the message for the user.
QString Sicherungsziel_Fehler(const QString& ziel, const QString& datenordner, const QDate& heute) {
  const QString z = ziel.trimmed();
  if (z.isEmpty()) return QStringLiteral("Bitte geben Sie ein Zielverzeichnis für die Datensicherung an.");
  if (!QDir::isAbsolutePath(z) || z.contains(QLatin1Char('\\')))
    return QStringLiteral(
               "Bitte geben Sie das Zielverzeichnis mit seinem vollständigen Pfad an,\n"
               "zum Beispiel %1.")
        .arg(Standard_Sicherungsziel());
  // Both are checked because the dated folder lies beside the target: it may itself be a link that
  // leads into the data folder.
  if (liegt_in(z, datenordner) || liegt_in(Handsicherungsordner(z, heute), datenordner))
    return QStringLiteral(
               "Das Zielverzeichnis liegt im Datenverzeichnis %1.\n"
               "Bitte wählen Sie ein Zielverzeichnis außerhalb davon.")
        .arg(QDir::toNativeSeparators(ohne_schraegstrich(datenordner)));
  return {};
}

QString Sicherungswurzel(const QString& ordner) {
  QString o = ohne_schraegstrich(QDir::cleanPath(ordner));
  // A backup's folders lie at most two deep ("Belege/2026"): further up
  // begins whatever else the disk holds.
  for (int tiefe = 0; tiefe <= kTiefste_Ebene && !o.isEmpty(); ++tiefe) {
    // The nearest match wins. From ".../15_12_2026/Belege/2026" the names "2026" and "Belege" fail
    // and the third step finds the dated folder. A folder without a date still counts when it
    // holds "*.kvd" files.
    if (datiert(QFileInfo(o).fileName()) || haelt_buchungen(o)) return o;
    const QString oben = QFileInfo(o).path();
    // At the root the parent is the folder itself, so the search ends.
    if (oben == o) break;
    o = oben;
  }
  return {};
}

QString Wiederherstellungsziel(const QString& ordner, const QString& datenordner) {
  const QString daten = mit_schraegstrich(datenordner);
  const QString wurzel = Sicherungswurzel(ordner);
  // Without a recognised backup the files go straight into the data folder.
  if (wurzel.isEmpty()) return daten;
  const QString relativ = QDir(wurzel).relativeFilePath(QDir::cleanPath(ordner));
  if (relativ.isEmpty() || relativ == QLatin1String(".")) return daten;
  // "Belege/2026" below the backup's top leads to "Belege/2026/" below the data folder, so
  // pictures return to their own sub-folder.
  return mit_schraegstrich(daten + relativ);
}

Kopierstatus Dateien_wiederherstellen(const QString& ordner, const QStringList& namen, const QString& ziel,
                                      const Kopiermelder& melder) {
  const QString von = mit_schraegstrich(ordner);
  const QString nach = mit_schraegstrich(ziel);
  QList<Kopierpaar> paare;
  for (const QString& name : namen) {
    // A name is one entry of the chosen folder, never a way out of it.
    if (!files::isSafeName(name)) continue;
    paare.append({von + name, nach + name, QFileInfo(von + name).size()});
  }
  return Dateien_kopieren(paare, melder);
}
