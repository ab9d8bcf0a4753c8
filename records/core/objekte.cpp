#include "records/core/objekte.h"

#include <QDir>
#include <QFile>

#include "platform/core/files.h"
#include "records/core/datenhaltung.h"
#include "records/core/hausdateien.h"
#include "records/core/objektdatei.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"

namespace {

Umbenennschritt g_schritt;

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { g_schritt = {}; });

const QString kBuchungsendung = QStringLiteral(".kvd");
const QString kStammendung = QStringLiteral(".sti");
const QString kWohnungsendung = QStringLiteral(".Bew");

const QString kNameFehlt =
    QStringLiteral(" Sie müssen Ihrem neuen Objekt zuerst einen \n Namen geben bevor Sie es speichern könnnen.    \n");
const QString kVorhanden =
    QStringLiteral(" Dieser Dateiname ist bereits vorhanden, \n   wählen Sie bitte einen anderen Namen.  \n");
const QString kMarkieren = QStringLiteral(" Bitte markieren Sie ein Objekt.  ");
const QString kAktiv = QStringLiteral(" Sie dürfen nicht das aktive Objekt auswählen.  ");
const QString kFehlt = QStringLiteral(" Das Objekt \"%1\" ist nicht mehr vorhanden.  ");
const QString kZielVorhanden =
    QStringLiteral(" Die Datei \"%1\" ist bereits vorhanden. \n Das Objekt wurde nicht umbenannt.  \n");
const QString kZielFremd = QStringLiteral(
    " Die Datei \"%1\" gehörte mit dem neuen Namen zu einem anderen Objekt. \n"
    " Das Objekt wurde nicht umbenannt.  \n");
const QString kGescheitert = QStringLiteral(
    " Die Datei \"%1\" konnte nicht umbenannt werden. \n"
    " Das Objekt wurde nicht umbenannt, alle seine Dateien tragen ihren alten Namen.  \n");
const QString kHalb = QStringLiteral(
    " Die Datei \"%1\" konnte nicht umbenannt werden. \n"
    " Diese Dateien tragen schon den neuen Namen und konnten ihren alten nicht zurückerhalten: \n%2\n");

}  // namespace

Objektergebnis Objekt_anlegen(const QString& name) {
  if (name.isEmpty()) return {Objektstatus::Name_fehlt, kNameFehlt};
  const QString fehler = Objektname_Fehler(name);
  if (!fehler.isEmpty()) return {Objektstatus::Name_unzulaessig, fehler};
  if (files::existsAnyCase(Datenordner, name + kBuchungsendung)) return {Objektstatus::Objekt_vorhanden, kVorhanden};

  const QString vorher = AktivesObjekt;
  const QString stamm_vorher = Objektstamm_Objekt;
  AktivesObjekt = name;
  // The new house starts with a copy of the master data last loaded.
  Objektstamm_Objekt = name;
  const auto zurueck = [&] {
    AktivesObjekt = vorher;
    Objektstamm_Objekt = stamm_vorher;
    return Objektergebnis{Objektstatus::Dateifehler, QString()};
  };
  if (!Objektdatei_anlegen()) return zurueck();
  if (!stamminh_anlegen()) {
    // A booking file alone would list a house without its master data.
    QFile::remove(Objektdateiname());
    return zurueck();
  }
  Optionen.setText(Optionssatz::Objekt_gespeichert, name);
  // A flat of the house before is no flat of this one: kept active, it
  // would be read under the new house's name and create a flat file there.
  AktiveWohnung.clear();
  Optionen.setText(Optionssatz::Wohnung_gespeichert, QString());
  return {};
}

Objektergebnis Objekt_wechseln(const QString& name) {
  if (name.isEmpty()) return {Objektstatus::Name_fehlt, kMarkieren};
  if (!files::isSafeName(name) || !files::existsAnyCase(Datenordner, name + kBuchungsendung))
    return {Objektstatus::Objekt_fehlt, kFehlt.arg(name)};
  AktivesObjekt = name;
  Optionen.setText(Optionssatz::Objekt_gespeichert, name);
  Optionen.setText(Optionssatz::Wohnung_gespeichert, QString());
  opt_speichern();
  Objektsaetze_zaehlen();
  stamminh_lesen();
  AktiveWohnung.clear();
  return {};
}

bool Ist_aktives_Objekt(const QString& name) {
  if (AktivesObjekt.isEmpty() || name.isEmpty()) return false;
  if (name == AktivesObjekt) return true;
  return files::samePath(Datenpfad(name + kBuchungsendung), Datenpfad(AktivesObjekt + kBuchungsendung));
}

Objektergebnis Objekt_umbenennen(const QString& alt, const QString& neu) {
  if (alt.isEmpty()) return {Objektstatus::Name_fehlt, kMarkieren};
  if (Ist_aktives_Objekt(alt)) return {Objektstatus::Aktives_Objekt, kAktiv};
  const Ordnerbild ordner;
  if (!files::isSafeName(alt) || !ordner.enthaelt(alt + kBuchungsendung))
    return {Objektstatus::Objekt_fehlt, kFehlt.arg(alt)};
  const QString fehler = Objektname_Fehler(neu);
  if (!fehler.isEmpty()) return {Objektstatus::Name_unzulaessig, fehler};
  if (ordner.enthaelt(neu + kBuchungsendung)) return {Objektstatus::Objekt_vorhanden, kVorhanden};
  // Files left with the new name without a house of it (a master file,
  // flat or energy files) would fall to the renamed house.
  const QStringList herrenlos = ordner.dateien_von(neu);
  if (!herrenlos.isEmpty()) return {Objektstatus::Datei_vorhanden, kZielVorhanden.arg(herrenlos.first())};

  // The houses as they will be: a file of the new name must belong to it,
  // not to a longer house that starts with "<neu>_".
  QStringList nachher = ordner.objekte();
  nachher.removeAll(alt);
  nachher.append(neu);
  const QStringList quellen = ordner.dateien_von(alt);
  QStringList ziele;
  ziele.reserve(quellen.size());
  for (const QString& q : quellen) {
    const QString z = neu + q.mid(alt.size());
    if (ordner.enthaelt(z)) return {Objektstatus::Datei_vorhanden, kZielVorhanden.arg(z)};
    if (z.startsWith(neu + QLatin1Char('_')) && !Datei_gehoert_zu_Objekt(neu, z, nachher))
      return {Objektstatus::Datei_vorhanden, kZielFremd.arg(z)};
    ziele.append(z);
  }

  for (qsizetype i = 0; i < quellen.size(); ++i) {
    if (g_schritt) g_schritt(quellen[i], ziele[i]);
    // QFile::rename never replaces an existing file.
    if (QFile::rename(Datenordner + quellen[i], Datenordner + ziele[i])) continue;
    QStringList geblieben;
    for (qsizetype j = i - 1; j >= 0; --j)
      if (!QFile::rename(Datenordner + ziele[j], Datenordner + quellen[j])) geblieben.prepend(ziele[j]);
    if (geblieben.isEmpty()) return {Objektstatus::Dateifehler, kGescheitert.arg(quellen[i])};
    return {Objektstatus::Dateifehler, kHalb.arg(quellen[i], QStringLiteral("   ") + geblieben.join(u"\n   "))};
  }
  return {};
}

void Umbenennschritt_setzen(Umbenennschritt schritt) { g_schritt = std::move(schritt); }
