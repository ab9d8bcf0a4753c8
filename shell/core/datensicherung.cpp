#include "shell/core/datensicherung.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/core/files.h"

namespace {

QString mit_schraegstrich(QString ordner) {
  if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
  return ordner;
}

// "C:\Domivo", "c:", "\\Server\Freigabe": written for Windows, no folder here.
bool windowspfad(const QString& ziel) {
  if (ziel.startsWith(QLatin1String("\\\\"))) return true;
  return ziel.size() >= 2 && ziel.at(0).isLetter() && ziel.at(0).unicode() < 128 && ziel.at(1) == QLatin1Char(':');
}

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
  if (ziel.isEmpty() || windowspfad(ziel)) return mit_schraegstrich(Standard_Sicherungsziel());
  QString pfad = ziel;
  pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // A relative path would depend on the folder the program was started in.
  if (!QDir::isAbsolutePath(pfad)) return mit_schraegstrich(Standard_Sicherungsziel());
  return mit_schraegstrich(pfad);
}

const QStringList& Sicherungsmasken() {
  static const QStringList masken = {
      QStringLiteral("*.kvd"), QStringLiteral("*.Sti"), QStringLiteral("*.Bew"), QStringLiteral("*.Geg"),
      QStringLiteral("*.Seg"), QStringLiteral("*.Weg"), QStringLiteral("*.Heg"), QStringLiteral("*.Drk"),
      QStringLiteral("*.Cfg"), QStringLiteral("*.Frb"), QStringLiteral("*.txt"),
  };
  return masken;
}

QString Datumsordner(const QDate& heute) { return heute.toString(QStringLiteral("dd_MM_yyyy")); }

bool DiskInDrive(QChar laufwerk, QString* meldung) {
  if (meldung) *meldung = QStringLiteral("Keine Diskette im Laufwerk ") + laufwerk;
  return false;
}

bool Datei_kopieren(const QString& quelle, const QString& ziel, QString* meldung) {
  // Never written in place: the older copy stays until the new one is whole.
  const int fehler = files::copyFile(quelle, ziel);
  if (fehler != 0 && meldung) {
    *meldung = kopierfehler(quelle, ziel);
    const QString grund = files::failureReason(fehler);
    if (!grund.isEmpty()) *meldung += QLatin1Char('\n') + grund;
  }
  return fehler == 0;
}

bool Dir_lesen(const QString& quelle, const QString& ziel, const QString& maske, const Sicherungsmelder& melder,
               Sicherungsstatus& status) {
  // Plain files only: a pipe or device named like a data file would never end.
  QStringList namen = QDir(quelle).entryList({maske}, QDir::Files | QDir::Hidden, QDir::NoSort);
  std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  for (const QString& name : namen) {
    if (melder.Datei) melder.Datei(quelle + name, ziel + name);
    QString meldung;
    if (!Datei_kopieren(quelle + name, ziel + name, &meldung)) {
      status.Ergebnis = Sicherungsergebnis::Kopierfehler;
      status.Meldung = meldung;
      return false;
    }
    status.Kopiert << name;
  }
  return true;
}

Sicherungsstatus Automatische_Datensicherung(const QString& sicherungsziel, const QString& datenordner,
                                             const QDate& heute, const Sicherungsmelder& melder) {
  Sicherungsstatus status;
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
  if (!QDir().mkpath(status.Ziel)) {
    status.Ergebnis = Sicherungsergebnis::Zielfehler;
    status.Meldung = QStringLiteral("Beim Anlegen von ") + status.Ziel + QStringLiteral(" ist ein Fehler aufgetreten!");
    return status;
  }
  status.Ziel += Datumsordner(heute) + QLatin1Char('/');
  if (!QFileInfo(status.Ziel).isDir()) QDir().mkdir(status.Ziel);
  if (!QFileInfo(status.Ziel).isDir()) {
    status.Ergebnis = Sicherungsergebnis::Datumsordnerfehler;
    status.Meldung =
        QStringLiteral("Verzeichnis ") + status.Ziel +
        QStringLiteral(" kann nicht erstellt werden. \n\nLesen Sie bitte die Hilfedatei über Datensicherung.\n");
    return status;
  }
  const QString quelle = mit_schraegstrich(datenordner);
  for (const QString& maske : Sicherungsmasken())
    if (!Dir_lesen(quelle, status.Ziel, maske, melder, status)) break;
  return status;
}
