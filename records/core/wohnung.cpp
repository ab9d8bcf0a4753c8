#include "records/core/wohnung.h"

#include "platform/core/files.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/hausdateien.h"

WohnungsSatz Wohnungspuffer;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Wohnungspuffer_leeren(); });
const QString kWohnungsendung = QStringLiteral(".Bew");
}  // namespace

QString Wohnungsdateiname() {
  if (!files::isSafeName(AktivesObjekt) || !files::isSafeName(AktiveWohnung)) return QString();
  return Datenpfad(AktivesObjekt + QLatin1Char('_') + AktiveWohnung + kWohnungsendung);
}

bool Bew_anlegen() {
  const QString pfad = Wohnungsdateiname();
  if (pfad.isEmpty()) return false;
  return RecordFile(pfad, WohnungsSatz::Size).rewrite(Wohnungspuffer.bytes());
}

bool Bew_lesen() {
  const QString pfad = Wohnungsdateiname();
  if (pfad.isEmpty()) return false;
  const RecordFile datei(pfad, WohnungsSatz::Size);
  if (!datei.exists()) {
    Wohnungspuffer.clear();
    Wohnungspuffer.setText(WohnungsSatz::Wohnungsname, AktiveWohnung);
    return Bew_anlegen();
  }
  // Of several records the last one counts; a file without a whole record
  // gives the bytes it has.
  const qint64 n = datei.count();
  if (n > 0 ? datei.read(n - 1, Wohnungspuffer) : datei.readFirst(Wohnungspuffer)) return true;
  // Unreadable: the record of the flat read before must not pass for this one.
  Wohnungspuffer.clear();
  Wohnungspuffer.setText(WohnungsSatz::Wohnungsname, AktiveWohnung);
  return false;
}

bool Bew_speichern() {
  const QString pfad = Wohnungsdateiname();
  if (pfad.isEmpty()) return false;
  const RecordFile datei(pfad, WohnungsSatz::Size);
  if (!datei.exists()) return Bew_anlegen();
  return datei.rewrite(Wohnungspuffer.bytes());
}

QStringList Wohnungen_lesen() {
  QStringList namen;
  if (!files::isSafeName(AktivesObjekt)) return namen;
  for (const QString& datei : Wohnungsdateien(AktivesObjekt)) {
    const QString name = Wohnungsname_aus_Datei(AktivesObjekt, datei);
    // A name cut short would open another file than the one listed.
    const bool ganz = datei.size() == AktivesObjekt.size() + 1 + name.size() + kWohnungsendung.size();
    if (ganz && !name.isEmpty() && !namen.contains(name)) namen.append(name);
  }
  return namen;
}

void Wohnungspuffer_leeren() { Wohnungspuffer.clear(); }
