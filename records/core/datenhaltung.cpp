#include "records/core/datenhaltung.h"

#include <QCoreApplication>
#include <QDir>
#include <vector>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "records/core/beschriftung.h"
#include "records/core/datenbild.h"
#include "records/core/farben.h"
#include "records/core/objektstamm.h"
#include "records/core/version.h"

QString Datenordner;
QString AktivesObjekt;
QString AktiveWohnung;
QString Energieendung;
QString Pruefdatum;
QString Jahrtext;
QString Datumtext;
qint32 Satznummer = 0;
qint32 Satzanzahl = 0;
qint32 Backup_anzeigen = 0;

namespace {

// Filled while the program's files are initialised statically, before main.
std::vector<Ruecksetzer>& ruecksetzer() {
  static std::vector<Ruecksetzer> alle;
  return alle;
}

}  // namespace

bool Zuruecksetzen_anmelden(Ruecksetzer zuruecksetzen) {
  ruecksetzer().push_back(zuruecksetzen);
  return true;
}

bool Datum_pruefen() { return dates::parse(Pruefdatum).has_value(); }

QString Datenpfad(const QString& dateiname) { return files::resolve(Datenordner, dateiname); }

void Datenhaltung_Initialisieren() { Datenhaltung_Initialisieren(QCoreApplication::applicationDirPath()); }

void Datenhaltung_Initialisieren(const QString& ordner) {
  // The full path is kept: cutting it would send every file access elsewhere.
  Datenordner = QDir::cleanPath(ordner) + QLatin1Char('/');
  Version_lesen();
  Versionstext = QStringLiteral("4.03");
  Programmversion = 403;
  farben_lesen();
  Backup_anzeigen = 1;
  Menuetexte_lesen();
  // No house is active yet: this reads nothing and creates no file; the
  // active house's record is read once the options have named it.
  stamminh_lesen();
  Datenbild_lesen();
}

void Datenhaltung_Zuruecksetzen() {
  Datenordner.clear();
  AktivesObjekt.clear();
  AktiveWohnung.clear();
  Energieendung.clear();
  Pruefdatum.clear();
  Jahrtext.clear();
  Datumtext.clear();
  Satznummer = 0;
  Satzanzahl = 0;
  Backup_anzeigen = 0;
  for (Ruecksetzer zuruecksetzen : ruecksetzer()) zuruecksetzen();
}

QString Titelzeile(const QDate& heute) {
  return QString(102, QLatin1Char(' ')) + QStringLiteral("Domivo V") + QStringLiteral("  ") + Versionstext +
         QStringLiteral("      -      ") + QStringLiteral("Heute ist ") + QLatin1Char(' ') + dates::weekdayName(heute) +
         QLatin1Char(' ') + QStringLiteral("der") + QStringLiteral("  ") + dates::format(heute);
}
