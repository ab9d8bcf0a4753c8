#include "records/core/optionen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "platform/core/files.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"

Optionssatz Optionen;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Optionen.clear(); });

const QString kOptionsdatei = QStringLiteral("Domivo.opt");
const QString kEuro = QString(QChar(0x20AC));

RecordFile optionsdatei() { return RecordFile(Datenpfad(kOptionsdatei), Optionssatz::Size); }

void setze_standardwerte() {
  Optionen.setInt32(Optionssatz::Zeilenhoehe, 22);
  Optionen.setInt32(Optionssatz::Diagrammart, 1);
  Optionen.setText(Optionssatz::Waehrungstext, kEuro);
  Optionen.setInt32(Optionssatz::Minusfarbe_Datenbild, 1);
  Optionen.setInt32(Optionssatz::Datenbild_aus, 0);
  Optionen.setText(Optionssatz::Reservetext_1, QString());
  Optionen.setText(Optionssatz::Reservetext_2, QString());
  Optionen.setText(Optionssatz::Sicherungsziel, QString());
  Optionen.setInt32(Optionssatz::Mehrwertsteuer, 19);
}

// The watcher may have saved its settings since we read the file: take
// its bytes from the file as it is now. So too a start password the file
// holds and Optionen lacks, unless the save removes it on purpose.
void bytes_aus_der_datei_uebernehmen(const QString& pfad, Passwortfeld passwort) {
  QFile f;
  if (!files::openRead(f, pfad).ok()) return;
  const QByteArray jetzt = f.read(Optionssatz::Size);
  if (f.error() != QFileDevice::NoError) return;
  for (const auto& bereich : Optionssatz::WaechterBereiche)
    for (int i = bereich[0]; i < bereich[1] && i < jetzt.size(); ++i) Optionen.data()[i] = jetzt[i];
  constexpr TextField feld = Optionssatz::Passworttext;
  if (passwort == Passwortfeld::Entfernen || jetzt.size() <= feld.offset || jetzt[feld.offset] == '\0' ||
      Optionen.data()[feld.offset] != '\0')
    return;
  const QByteArray gespeichert = jetzt.mid(feld.offset, feld.end() - feld.offset);
  std::fill(Optionen.data() + feld.offset, Optionen.data() + feld.end(), '\0');
  std::copy(gespeichert.begin(), gespeichert.end(), Optionen.data() + feld.offset);
}

// The file's first record holds these bytes already.
bool haelt_schon(const QString& pfad, const Optionssatz& satz) {
  QFile f;
  if (!files::openRead(f, pfad).ok()) return false;
  return f.read(Optionssatz::Size) == satz.bytes();
}

}  // namespace

bool opt_anlegen() {
  setze_standardwerte();
  return optionsdatei().rewrite(Optionen.bytes());
}

bool opt_speichern(Passwortfeld passwort) {
  if (Optionen.int32(Optionssatz::Diagrammart) == 0) Optionen.setInt32(Optionssatz::Diagrammart, 1);
  const RecordFile datei = optionsdatei();
  bytes_aus_der_datei_uebernehmen(datei.path(), passwort);
  // Every start saves the options; a file that holds them already is not
  // rewritten (nor is one far longer than its record copied for nothing).
  if (haelt_schon(datei.path(), Optionen)) return true;
  // Bytes behind the record are not ours to drop.
  return datei.replaceFirst(Optionen);
}

QString Optionsdatei_Lesefehler(const QString& ordner) {
  const QString pfad = files::resolve(ordner, kOptionsdatei);
  const QFileInfo info(pfad);
  if (!info.exists() && !info.isSymLink()) return {};
  QString grund;
  if (!info.exists()) {
    grund = QStringLiteral("Sie ist eine Verknüpfung, deren Ziel nicht vorhanden ist.");
  } else if (!info.isFile()) {
    grund = QStringLiteral("Sie ist keine gewöhnliche Datei.");
  } else {
    QFile f;
    const files::ReadOpen geoeffnet = files::openRead(f, pfad);
    if (!geoeffnet.ok()) {
      grund = geoeffnet.errnum == EACCES || geoeffnet.errnum == EPERM
                  ? QStringLiteral("Es fehlt die Berechtigung zum Lesen.")
                  : QStringLiteral("Sie lässt sich nicht öffnen.");
    } else {
      f.read(Optionssatz::Size);
      if (f.error() == QFileDevice::NoError) return {};
      grund = QStringLiteral("Beim Lesen ist ein Fehler aufgetreten.");
    }
  }
  return QStringLiteral(
             "Die Einstellungsdatei \"%1\" kann nicht gelesen werden.\n%2\n\n"
             "Domivo wird beendet, ohne etwas zu speichern, damit keine Einstellung und kein Passwort "
             "verloren gehen. Bitte prüfen Sie die Datei im Programmordner:\n%3")
      .arg(info.fileName(), grund, QDir::toNativeSeparators(info.absolutePath()));
}

void opt_lesen() {
  const RecordFile datei = optionsdatei();
  // Without the start password's bytes the file is kept as it is: what it
  // lacks is not known, so it is not written over at start.
  const QFileInfo info(datei.path());
  const bool ganz = !info.exists() || info.size() >= Optionssatz::Passworttext.end();
  if (!datei.exists()) {
    opt_anlegen();
  } else if (!datei.readFirst(Optionen)) {
    // Unreadable now (for example locked): work with the defaults, but never
    // replace the user's file with them.
    setze_standardwerte();
    return;
  }
  const QString objekt = Optionen.text(Optionssatz::Objekt_gespeichert);
  AktivesObjekt = files::isSafeName(objekt) && files::existsAnyCase(Datenordner, objekt + QStringLiteral(".kvd"))
                      ? objekt
                      : QString();
  const QString wohnung = Optionen.text(Optionssatz::Wohnung_gespeichert);
  const QString wohnungsdatei = AktivesObjekt + QLatin1Char('_') + wohnung + QStringLiteral(".Bew");
  AktiveWohnung = !AktivesObjekt.isEmpty() && files::isSafeName(wohnung) && files::isSafeName(wohnungsdatei) &&
                          files::existsAnyCase(Datenordner, wohnungsdatei)
                      ? wohnung
                      : QString();
  Energieendung = Optionen.text(Optionssatz::Energieendung_gespeichert);
  if (Optionen.int32(Optionssatz::Zeilenhoehe) == 0) Optionen.setInt32(Optionssatz::Zeilenhoehe, 22);
  if (Optionen.text(Optionssatz::Waehrungstext).isEmpty()) Optionen.setText(Optionssatz::Waehrungstext, kEuro);
  if (Optionen.int32(Optionssatz::Mehrwertsteuer) == 0) Optionen.setInt32(Optionssatz::Mehrwertsteuer, 19);
  if (ganz) opt_speichern();
}

QString Waehrung() { return Optionen.text(Optionssatz::Waehrungstext); }
