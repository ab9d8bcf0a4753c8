#include "records/core/datenhaltung.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/record_file.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/objektdatei.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/core/wohnung.h"

QString Datenordner;
QString AktivesObjekt;
QString AktiveWohnung;
QString Energieendung;
QString Pruefdatum;
QString Jahrtext;
QString Datumtext;
qint32 Objektsaetze = 0;
QString Jahr_min, Jahr_max, Datum_erstes, Datum_letztes;
QString Gemerktes_Objekt;
QString Belegname;
QString Scanname;
qint32 Scan_offen = 0;
qint32 Bild_in_Liste = 0;
qint32 Satznummer = 0;
qint32 Satzanzahl = 0;
QString Kodiertext;
qint32 Programmversion = 0;
QString Versionstext;
qint32 Backup_anzeigen = 0;
Versionssatz Versionsdaten;

namespace {
Hauptfenster_Dienste g_dienste;
Initialisierungsschritte g_schritte;
const QString kVersionsdatei = QStringLiteral("Version.ver");
}  // namespace

bool Datum_pruefen() { return dates::parse(Pruefdatum).has_value(); }

QString Datenpfad(const QString& dateiname) { return files::resolve(Datenordner, dateiname); }

void Version_lesen() {
  const RecordFile datei(Datenpfad(kVersionsdatei), Versionssatz::Size);
  if (!datei.exists()) {
    Versionsdaten.setInt32(Versionssatz::Version, 0);
    return;
  }
  datei.readFirst(Versionsdaten);
}

bool Version_speichern() {
  const RecordFile datei(Datenpfad(kVersionsdatei), Versionssatz::Size);
  if (!datei.exists()) return Version_anlegen();
  Versionsdaten.setInt32(Versionssatz::Version, Programmversion);
  return datei.replaceFirst(Versionsdaten);
}

bool Version_anlegen() {
  Versionsdaten.setInt32(Versionssatz::Version, Programmversion);
  return RecordFile(Datenordner + kVersionsdatei, Versionssatz::Size).rewrite(Versionsdaten.bytes());
}

void Datenhaltung_Initialisieren() { Datenhaltung_Initialisieren(QCoreApplication::applicationDirPath()); }

void Datenhaltung_Initialisieren(const QString& ordner) {
  // The full path is kept: cutting it would send every file access elsewhere.
  Datenordner = QDir::cleanPath(ordner) + QLatin1Char('/');
  Version_lesen();
  Versionstext = QStringLiteral("4.03");
  Programmversion = 403;
  if (g_schritte.farben_lesen) g_schritte.farben_lesen();
  Backup_anzeigen = 1;
  Menuetexte_lesen();
  // No house is active yet: this reads nothing and creates no file; the
  // active house's record is read once the options have named it.
  stamminh_lesen();
  if (g_schritte.Datenbild_lesen) g_schritte.Datenbild_lesen();
}

void Initialisierungsschritte_setzen(Initialisierungsschritte schritte) { g_schritte = std::move(schritte); }

void Datenhaltung_Zuruecksetzen() {
  Datenordner.clear();
  AktivesObjekt.clear();
  AktiveWohnung.clear();
  Energieendung.clear();
  Pruefdatum.clear();
  Jahrtext.clear();
  Datumtext.clear();
  Objektsaetze = 0;
  Jahr_min.clear();
  Jahr_max.clear();
  Datum_erstes.clear();
  Datum_letztes.clear();
  Gemerktes_Objekt.clear();
  Belegname.clear();
  Scanname.clear();
  Scan_offen = 0;
  Bild_in_Liste = 0;
  Satznummer = 0;
  Satzanzahl = 0;
  Kodiertext.clear();
  Programmversion = 0;
  Versionstext.clear();
  Backup_anzeigen = 0;
  Versionsdaten.clear();
  Optionen.clear();
  Beschriftungen.clear();
  Objektdatei_Puffer_leeren();
  Wohnungspuffer_leeren();
  Objektstamm_leeren();
  Buchungsscans_Zuruecksetzen();
  g_dienste = {};
}

QString Titelzeile(const QDate& heute) {
  return QString(102, QLatin1Char(' ')) + QStringLiteral("Domivo V") + QStringLiteral("  ") + Versionstext +
         QStringLiteral("      -      ") + QStringLiteral("Heute ist ") + QLatin1Char(' ') + dates::weekdayName(heute) +
         QLatin1Char(' ') + QStringLiteral("der") + QStringLiteral("  ") + dates::format(heute);
}

void Hauptfenster_Dienste_setzen(Hauptfenster_Dienste dienste) { g_dienste = std::move(dienste); }

void Titel_setzen() {
  if (g_dienste.Titel_setzen) g_dienste.Titel_setzen();
}

void Datenbild_wieder_zeigen() {
  if (g_dienste.Datenbild_zeigen) g_dienste.Datenbild_zeigen();
}

void Statustext_zeigen(const QString& text) {
  if (g_dienste.Statustext) g_dienste.Statustext(text);
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}
