/*
 * Backs up the data folder into a folder named by the day and reports the outcome in a
 * Sicherungsstatus. Automatische_Datensicherung settles the target, creates its folders, runs
 * Dir_lesen once for each mask and then copies the receipt pictures. Both kinds of copy go through
 * paare_kopieren, which hands the pairs to the shared Dateien_kopieren and turns its result into
 * this status. The first failure ends the run, and files copied up to then stay listed in the
 * status.
 */
#include "shell/core/datensicherung.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/core/files.h"
#include "shell/core/sicherung.h"

namespace {

QString mit_schraegstrich(QString ordner) {
  if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
  return ordner;
}

// "C:\Domivo", "c:", "\\Server\Freigabe": written for Windows, no folder here.
bool windowspfad(const QString& ziel) {
  // The literal stands for two backslashes, the start of a network path.
  if (ziel.startsWith(QLatin1String("\\\\"))) return true;
  // isLetter also accepts letters such as "ä", so the limit of 128 narrows the test to the ASCII
  // letters a drive can have.
  return ziel.size() >= 2 && ziel.at(0).isLetter() && ziel.at(0).unicode() < 128 && ziel.at(1) == QLatin1Char(':');
}

// Looks at the first two characters alone, so "a:" and "A:\Sicherung" both count.
bool auf_laufwerk_a(const QString& ziel) {
  return ziel.size() >= 2 && ziel.at(0).toUpper() == QLatin1Char('A') && ziel.at(1) == QLatin1Char(':');
}

QString kopierfehler(const QString& quelle, const QString& ziel) {
  return QStringLiteral(
             "Die Datei %1 konnte nicht nach %2 kopiert werden.\n"
             "Die automatische Datensicherung wurde abgebrochen; "
             "eine ältere Sicherung dieser Datei ist unverändert.")
      .arg(QDir::toNativeSeparators(quelle), QDir::toNativeSeparators(ziel));
}

}  // namespace

QString Standard_Sicherungsziel() { return QDir::homePath() + QStringLiteral("/Domivo-Sicherung"); }

QString Sicherungsordner(const QString& sicherungsziel) {
  const QString ziel = sicherungsziel.trimmed();
  // Has to be tested before the backslashes are replaced: "\\Server\Freigabe" would turn into
  // "//Server/Freigabe" and pass as an absolute path below.
  if (ziel.isEmpty() || windowspfad(ziel)) return mit_schraegstrich(Standard_Sicherungsziel());
  QString pfad = ziel;
  // A path such as "\home\sicherung" becomes "/home/sicherung/" in the end and is accepted.
  pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // A relative path would depend on the folder the program was started in.
  if (!QDir::isAbsolutePath(pfad)) return mit_schraegstrich(Standard_Sicherungsziel());
  return mit_schraegstrich(pfad);
}

const QStringList& Sicherungsmasken() {
  // Built at the first call and kept, so the returned reference stays valid. Each mask gets its
  // own pass over the folder; a file matching two of them would be copied twice.
  static const QStringList masken = {
      QStringLiteral("*.kvd"),
      QStringLiteral("*.Sti"),
      QStringLiteral("*.Bew"),
      QStringLiteral("*.Geg"),
      QStringLiteral("*.Seg"),
      QStringLiteral("*.Weg"),
      QStringLiteral("*.Heg"),
      QStringLiteral("*.Drk"),
      QStringLiteral("*.Cfg"),
      QStringLiteral("*.Frb"),
      QStringLiteral("*.txt"),
      // Appointments, energy master data, print layouts, options, captions,
      // data-screen layout and version: a restore needs them as much.
      QStringLiteral("*.trm"),
      QStringLiteral("*.Ste"),
      QStringLiteral("*.ald"),
      QStringLiteral("*.opt"),
      QStringLiteral("*.men"),
      QStringLiteral("*.dtb"),
      QStringLiteral("*.ver"),
  };
  return masken;
}

QString Datumsordner(const QDate& heute) { return heute.toString(QStringLiteral("dd_MM_yyyy")); }

bool DiskInDrive(QChar laufwerk, QString* meldung) {
  // The message is optional: a null pointer skips it.
  if (meldung) *meldung = QStringLiteral("Keine Diskette im Laufwerk ") + laufwerk;
  return false;
}

namespace {

// Copies the pairs through the shared copy, reporting each file first; the
// copied files' names are taken relative to `ziel`.
bool paare_kopieren(const QList<Kopierpaar>& paare, const QString& ziel, const Sicherungsmelder& melder,
                    Sicherungsstatus& status) {
  Kopiermelder kopiermelder;
  kopiermelder.Fortschritt = [&](const Kopierstand& stand) {
    // The shared copy reports once more at its end with an empty source; that call names no file
    // and is not passed on. The constant true means this copy is never cancelled.
    if (melder.Datei && !stand.Quelle.isEmpty()) melder.Datei(stand.Quelle, stand.Ziel);
    return true;
  };
  const Kopierstatus kopie = Dateien_kopieren(paare, kopiermelder);
  // Cuts off as many characters as `ziel` has, so each destination must begin with exactly that
  // folder, including its final "/".
  for (const QString& pfad : kopie.Kopiert) status.Kopiert << pfad.mid(ziel.size());
  if (kopie.ok()) return true;
  // The copied files are listed in the order of the pairs and the copy stops at the first failure,
  // so their number is the index of the failed pair: after three copies it is paare.at(3).
  const Kopierpaar& fehlt = paare.at(kopie.Kopiert.size());
  status.Ergebnis = Sicherungsergebnis::Kopierfehler;
  status.Meldung = kopierfehler(fehlt.Quelle, fehlt.Ziel);
  const QString grund = files::failureReason(kopie.Fehlernummer);
  if (!grund.isEmpty()) status.Meldung += QLatin1Char('\n') + grund;
  return false;
}

}  // namespace

bool Dir_lesen(const QString& quelle, const QString& ziel, const QString& maske, const Sicherungsmelder& melder,
               Sicherungsstatus& status) {
  // Plain files only: a pipe or device named like a data file would never end.
  QStringList namen = QDir(quelle).entryList({maske}, QDir::Files | QDir::Hidden, QDir::NoSort);
  // Names that differ only in letter case are ordered by a second, exact comparison, which makes
  // the order the same on each run.
  std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  QList<Kopierpaar> paare;
  // The size is left at 0 because the progress callback used here passes on names only. A mask
  // without matches gives an empty list, which counts as success.
  for (const QString& name : namen) paare.append({quelle + name, ziel + name, 0});
  return paare_kopieren(paare, ziel, melder, status);
}

Sicherungsstatus Automatische_Datensicherung(const QString& sicherungsziel, const QString& datenordner,
                                             const QDate& heute, const Sicherungsmelder& melder) {
  Sicherungsstatus status;
  // Asked of the target as stored, because Sicherungsordner would replace a drive path by the
  // default folder. Nothing has been created yet when the run ends here.
  if (auf_laufwerk_a(sicherungsziel.trimmed())) {
    QString meldung;
    if (!DiskInDrive(QLatin1Char('A'), &meldung)) {
      status.Ergebnis = Sicherungsergebnis::Keine_Diskette;
      status.Meldung = meldung;
      return status;
    }
  }
  if (melder.Beginn) melder.Beginn();

  status.Ziel = Sicherungsordner(sicherungsziel);
  // Also succeeds when the folder is already there.
  if (!QDir().mkpath(status.Ziel)) {
    status.Ergebnis = Sicherungsergebnis::Zielfehler;
    status.Meldung = QStringLiteral("Beim Anlegen von ") + status.Ziel + QStringLiteral(" ist ein Fehler aufgetreten!");
    return status;
  }
  status.Ziel += Datumsordner(heute) + QLatin1Char('/');
  // On a second run of the day the folder exists and is reused. Success is judged by the folder
  // being there afterwards, not by what mkdir returns.
  if (!QFileInfo(status.Ziel).isDir()) QDir().mkdir(status.Ziel);
  if (!QFileInfo(status.Ziel).isDir()) {
    status.Ergebnis = Sicherungsergebnis::Datumsordnerfehler;
    status.Meldung =
        QStringLiteral("Verzeichnis ") + status.Ziel +
        QStringLiteral(" kann nicht erstellt werden. \n\nLesen Sie bitte die Hilfedatei über Datensicherung.\n");
    return status;
  }
  const QString quelle = mit_schraegstrich(datenordner);
  // A failed mask returns at once, so the receipt pictures are not begun.
  for (const QString& maske : Sicherungsmasken())
    if (!Dir_lesen(quelle, status.Ziel, maske, melder, status)) return status;
  // The receipt pictures with their sub-folders; never a backup kept
  // among them, which would copy itself again every day.
  const QString belege = files::resolve(quelle, QStringLiteral("Belege"));
  if (QFileInfo(belege).isDir()) {
    QList<Kopierpaar> paare;
    const QString ziel = status.Ziel + QStringLiteral("Belege/");
    for (const Kopierpaar& p : Ordnerdateien(belege, ziel))
      if (!files::samePath(p.Quelle, status.Ziel) && !QFileInfo(p.Quelle).absoluteFilePath().startsWith(status.Ziel))
        paare.append(p);
    // The result needs no check here: a failure is already in the status that is returned next.
    paare_kopieren(paare, status.Ziel, melder, status);
  }
  return status;
}
