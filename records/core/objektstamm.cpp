#include "records/core/objektstamm.h"

#include "platform/core/files.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"

ObjektStammSatz Objektstamm;
QString Objektstamm_Objekt;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Objektstamm_leeren(); });

const QString kStammendung = QStringLiteral(".sti");

bool schreiben(const QString& pfad) { return RecordFile(pfad, ObjektStammSatz::Size).rewrite(Objektstamm.bytes()); }

}  // namespace

QString Stammdateiname() {
  if (!files::isSafeName(AktivesObjekt)) return QString();
  return Datenpfad(AktivesObjekt + kStammendung);
}

bool stamminh_anlegen() {
  const QString pfad = Stammdateiname();
  if (pfad.isEmpty()) return false;
  if (Objektstamm_Objekt != AktivesObjekt) {
    Objektstamm.clear();
    Objektstamm_Objekt = AktivesObjekt;
  }
  return schreiben(pfad);
}

bool stamminh_lesen() {
  if (AktivesObjekt.isEmpty()) {
    // Before any house is active there is no master file to read, and none
    // named ".sti" is made.
    Objektstamm_leeren();
    return false;
  }
  const QString pfad = Stammdateiname();
  if (pfad.isEmpty()) return false;
  const RecordFile datei(pfad, ObjektStammSatz::Size);
  if (!datei.exists()) {
    Objektstamm.clear();
    Objektstamm_Objekt = AktivesObjekt;
    return schreiben(pfad);
  }
  // A file that cannot be read leaves the record, and the house it belongs
  // to, as they were.
  if (!datei.readFirst(Objektstamm)) return false;
  Objektstamm_Objekt = AktivesObjekt;
  return true;
}

bool stamminh_speichern() {
  const QString pfad = Stammdateiname();
  if (pfad.isEmpty() || Objektstamm_Objekt != AktivesObjekt) return false;
  return schreiben(pfad);
}

void Objektstamm_leeren() {
  Objektstamm.clear();
  Objektstamm_Objekt.clear();
}
