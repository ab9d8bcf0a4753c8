/*
 * Creates flats and copies record files between flats of the active house. Creation runs through a
 * chain of refusals that change nothing, then switches AktiveWohnung and Wohnungspuffer, because
 * the routine that writes the file works from them. Both copies follow one path: check the names,
 * rule out copying a file onto itself, read whole records into memory, then rewrite the target.
 * The copies change files only; Bew_lesen brings a copied resident record into Wohnungspuffer.
 */
#include "records/core/wohnungen.h"

#include <QFileInfo>
#include <limits>

#include "platform/core/files.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/hausdateien.h"
#include "records/core/optionen.h"
#include "records/core/wohnung.h"

namespace {

const QString kWohnungsendung = QStringLiteral(".Bew");

const QString kLeer = QStringLiteral("     Das Eingabefeld ist leer.      \n Bitte geben Sie einen Namen ein.   ");
const QString kVorhanden = QStringLiteral("  Der Name ist bereits vorhanden. \n    Bitte ändern Sie den Namen.   ");
const QString kFremd = QStringLiteral(
    "Die Datei einer Wohnung dieses Namens gehörte zu einem anderen Objekt,\n"
    "dessen Name mit dem Namen dieses Objekts und \"_\" beginnt.\n"
    "Bitte ändern Sie den Namen.");

// Path of a file of flat `wohnung` of the active house.
QString Wohnungspfad(const QString& wohnung, const QString& endung) {
  // Joins the names unchecked, so callers pass both through files::isSafeName first.
  return Datenpfad(AktivesObjekt + QLatin1Char('_') + wohnung + endung);
}

bool Ziel_moeglich() { return files::isSafeName(AktivesObjekt) && files::isSafeName(AktiveWohnung); }

// The whole records of `von`, or why there are none to copy.
Uebernahme Saetze_lesen(const QString& von, int satzgroesse, qint64 hoechstens, QByteArray& saetze) {
  const RecordScan scan(von, satzgroesse);
  if (!scan.exists()) return Uebernahme::Quelle_fehlt;
  if (scan.unreadable()) return Uebernahme::Dateifehler;
  // A file without a whole record has nothing to give; copying it would
  // empty the target.
  if (scan.count() == 0) return Uebernahme::Quelle_fehlt;
  // The byte array takes its own copy, which must outlive the scan. With a limit of 1, a file of
  // three 416-byte records gives 416 bytes. `saetze` is set only when the result is Kopiert.
  saetze = QByteArray(scan.data(), qMin(scan.count(), hoechstens) * satzgroesse);
  return Uebernahme::Kopiert;
}

}  // namespace

Wohnungsanlage Wohnung_anlegen(const QString& name) {
  if (name.trimmed().isEmpty()) return Wohnungsanlage::Name_leer;
  if (!Wohnungsname_Fehler(name).isEmpty()) return Wohnungsanlage::Name_unzulaessig;
  if (!files::isSafeName(AktivesObjekt)) return Wohnungsanlage::Kein_Objekt;

  // "w1" beside "W1" would open W1's file: the data folder finds files in any case.
  for (const QString& wohnung : Wohnungen_lesen())
    if (wohnung.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) return Wohnungsanlage::Name_vorhanden;
  const QString datei = AktivesObjekt + QLatin1Char('_') + name + kWohnungsendung;
  // Looks for the file itself as well, since Wohnungen_lesen leaves out files whose flat name was
  // cut short.
  if (files::existsAnyCase(Datenordner, datei)) return Wohnungsanlage::Name_vorhanden;
  // With houses "A" and "A_B", flat "B_1" of "A" would give "A_B_1.Bew", which is also the file of
  // flat "1" of "A_B".
  if (!Datei_gehoert_zu_Objekt(AktivesObjekt, datei, Objektnamen())) return Wohnungsanlage::Name_fremd;

  // Bew_anlegen takes the path from AktiveWohnung and the content from Wohnungspuffer, so both
  // must be switched before the call. The old values are kept to undo the switch when the write
  // fails.
  const QString vorher = AktiveWohnung;
  const WohnungsSatz puffer = Wohnungspuffer;
  AktiveWohnung = name;
  Wohnungspuffer.clear();
  Wohnungspuffer.setText(WohnungsSatz::Wohnungsname, name);
  if (!Bew_anlegen()) {
    AktiveWohnung = vorher;
    Wohnungspuffer = puffer;
    return Wohnungsanlage::Dateifehler;
  }
  // The options name the new flat only once its file exists.
  Optionen.setText(Optionssatz::Wohnung_gespeichert, name);
  // A failed write of the options has been reported; the flat exists.
  opt_speichern();
  return Wohnungsanlage::Angelegt;
}

QString Wohnungsanlage_Meldung(Wohnungsanlage status, const QString& name) {
  switch (status) {
    case Wohnungsanlage::Name_leer: return kLeer;
    // Asks for the reason again, so `name` must be the one that was refused.
    case Wohnungsanlage::Name_unzulaessig: return Wohnungsname_Fehler(name);
    case Wohnungsanlage::Name_vorhanden: return kVorhanden;
    case Wohnungsanlage::Name_fremd: return kFremd;
    case Wohnungsanlage::Angelegt:
    case Wohnungsanlage::Kein_Objekt:
    case Wohnungsanlage::Dateifehler: break;
  }
  return QString();
}

Uebernahme Bewohner_uebernehmen(const QString& quelle) {
  if (!Ziel_moeglich()) return Uebernahme::Kein_Ziel;
  if (!files::isSafeName(quelle)) return Uebernahme::Quelle_fehlt;
  const QString von = Wohnungspfad(quelle, kWohnungsendung);
  const QString ziel = Wohnungsdateiname();
  // A source that does not exist is not reported as Selbst, even if it names the active flat; the
  // read below then answers Quelle_fehlt.
  if (QFileInfo::exists(von) && files::samePath(von, ziel)) return Uebernahme::Selbst;
  QByteArray saetze;
  const Uebernahme gelesen = Saetze_lesen(von, WohnungsSatz::Size, std::numeric_limits<qint64>::max(), saetze);
  if (gelesen != Uebernahme::Kopiert) return gelesen;
  WohnungsSatz satz;
  // Saetze_lesen delivers a multiple of the record size, so two records are handled at offsets 0
  // and 840. Each replacement has the length of what it replaces, which keeps the later offsets
  // valid.
  for (qsizetype o = 0; o < saetze.size(); o += WohnungsSatz::Size) {
    satz.assign(saetze.constData() + o, WohnungsSatz::Size);
    satz.setText(WohnungsSatz::Wohnungsname, AktiveWohnung);
    saetze.replace(o, WohnungsSatz::Size, satz.bytes());
  }
  return RecordFile(ziel, WohnungsSatz::Size).rewrite(saetze) ? Uebernahme::Kopiert : Uebernahme::Dateifehler;
}

Uebernahme Energiestammdaten_uebernehmen(const QString& quelle) {
  if (!Ziel_moeglich()) return Uebernahme::Kein_Ziel;
  if (!files::isSafeName(quelle)) return Uebernahme::Quelle_fehlt;
  const QString von = Wohnungspfad(quelle, Energiestammendung());
  const QString ziel = Wohnungspfad(AktiveWohnung, Energiestammendung());
  if (QFileInfo::exists(von) && files::samePath(von, ziel)) return Uebernahme::Selbst;
  QByteArray satz;
  // The limit of 1 takes just the first record, and its bytes are written unchanged.
  const Uebernahme gelesen = Saetze_lesen(von, Energiestammdaten_Groesse, 1, satz);
  if (gelesen != Uebernahme::Kopiert) return gelesen;
  return RecordFile(ziel, Energiestammdaten_Groesse).rewrite(satz) ? Uebernahme::Kopiert : Uebernahme::Dateifehler;
}
