#include "records/core/loeschen.h"

#include <QFile>
#include <QFileInfo>

#include "platform/core/files.h"
#include "records/core/datenhaltung.h"
#include "records/core/hausdateien.h"
#include "records/core/objekte.h"

namespace {

const QString kWohnungsendung = QStringLiteral(".Bew");
const QString kBuchungsendung = QStringLiteral(".kvd");
const QString kTerminendung = QStringLiteral(".trm");

Dateientferner& entferner() {
  static Dateientferner e;
  return e;
}

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { entferner() = nullptr; });

// An entry of that name, a link whose file has gone included.
bool vorhanden(const QString& pfad) {
  const QFileInfo info(pfad);
  return info.exists() || info.isSymLink();
}

// The name of the entry in the data folder that `name` means in any letter
// case; empty when there is none.
QString eintrag(const QString& name) {
  const QString pfad = files::resolve(Datenordner, name);
  return vorhanden(pfad) ? QFileInfo(pfad).fileName() : QString();
}

void entfernen(const QString& name, Loeschergebnis& e) {
  const QString pfad = Datenordner + name;
  // QFile::remove unlinks: a link goes, the file it points to stays.
  if (entferner() ? entferner()(pfad) : QFile::remove(pfad)) {
    e.geloescht << name;
    return;
  }
  // A file that was not there is skipped; one that stays is a failure.
  if (!vorhanden(pfad)) return;
  e.nicht_geloescht << name;
  e.status = Loeschstatus::Fehlgeschlagen;
}

// Every file of `dateien`; `schluessel`, the file that makes the house or
// flat exist, goes last and only when all others went, so that what could
// not be deleted still belongs to it.
Loeschergebnis nacheinander(const QStringList& dateien, const QString& schluessel) {
  Loeschergebnis e;
  for (const QString& datei : dateien)
    if (datei != schluessel) entfernen(datei, e);
  if (schluessel.isEmpty()) return e;
  if (e.nicht_geloescht.isEmpty())
    entfernen(schluessel, e);
  else
    e.behalten = schluessel;
  return e;
}

Loeschergebnis abgelehnt(Loeschstatus status) {
  Loeschergebnis e;
  e.status = status;
  return e;
}

bool endet_auf(const QString& datei, const QStringList& endungen) {
  for (const QString& endung : endungen)
    if (datei.size() > endung.size() && datei.endsWith(endung, Qt::CaseInsensitive)) return true;
  return false;
}

// One file of a kind the caller names by its extensions.
Loeschergebnis einzeln(const QString& datei, const QStringList& endungen) {
  if (!files::isSafeName(datei) || !endet_auf(datei, endungen)) return abgelehnt(Loeschstatus::Name_unzulaessig);
  Loeschergebnis e;
  const QString name = eintrag(datei);
  if (!name.isEmpty()) entfernen(name, e);
  return e;
}

}  // namespace

QString Loeschergebnis::Meldung() const {
  if (nicht_geloescht.isEmpty()) return QString();
  QString text;
  if (nicht_geloescht.size() == 1) {
    text = QStringLiteral(
               "Die Datei \"%1\" konnte nicht gelöscht werden.\n"
               "Sie ist vielleicht schreibgeschützt oder von einem anderen Programm geöffnet.")
               .arg(nicht_geloescht.first());
  } else {
    text = QStringLiteral("Diese Dateien konnten nicht gelöscht werden:\n");
    for (const QString& name : nicht_geloescht) text += QStringLiteral("    \"%1\"\n").arg(name);
    text += QStringLiteral("Sie sind vielleicht schreibgeschützt oder von einem anderen Programm geöffnet.");
  }
  if (!behalten.isEmpty())
    text += QStringLiteral(
                "\nDamit sie zugeordnet bleiben, wurde auch \"%1\" nicht gelöscht.\n"
                "Sie können das Löschen später wiederholen.")
                .arg(behalten);
  return text;
}

Loeschergebnis Objekt_loeschen(const QString& objekt) {
  if (!files::isSafeName(objekt)) return abgelehnt(Loeschstatus::Name_unzulaessig);
  // Also another spelling that reaches the active house's booking file.
  if (objekt.trimmed() == AktivesObjekt.trimmed() || Ist_aktives_Objekt(objekt)) return abgelehnt(Loeschstatus::Aktiv);
  // The house is named as its booking file is: a name in other letters
  // would find the booking and master file but none of the flats' files.
  const QString buchungsdatei = eintrag(objekt + kBuchungsendung);
  const QString haus = buchungsdatei.isEmpty() ? objekt : buchungsdatei.chopped(kBuchungsendung.size());
  return nacheinander(Objektdateien(haus), buchungsdatei);
}

Loeschergebnis energie_loeschen(const QString& datei) { return einzeln(datei, Energiebuchendungen()); }

Loeschergebnis wohnung_loeschen(const QString& objekt, const QString& wohnung) {
  if (!files::isSafeName(objekt) || !files::isSafeName(wohnung)) return abgelehnt(Loeschstatus::Name_unzulaessig);
  if (objekt.trimmed() == AktivesObjekt.trimmed() && wohnung.trimmed() == AktiveWohnung.trimmed())
    return abgelehnt(Loeschstatus::Aktiv);
  QStringList dateien = Energiedateien(objekt, wohnung, true);
  QString bew = eintrag(objekt + QLatin1Char('_') + wohnung + kWohnungsendung);
  // "A_B_X.Bew" is a flat of house "A_B" when that house exists, not flat "B_X" of "A".
  if (!bew.isEmpty() && !Datei_gehoert_zu_Objekt(objekt, bew, Objektnamen())) bew.clear();
  if (!bew.isEmpty()) dateien << bew;
  return nacheinander(dateien, bew);
}

Loeschergebnis Termin_loeschen(const QString& datei) { return einzeln(datei, {kTerminendung}); }

void Dateientferner_setzen(Dateientferner e) { entferner() = std::move(e); }
