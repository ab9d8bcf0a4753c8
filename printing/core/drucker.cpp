#include "printing/core/drucker.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"

Druckersatzdaten Druckersatz;

namespace {

const QString kDruckerdatei = QStringLiteral("Drucker.drk");

RecordFile druckerdatei() { return RecordFile(Datenpfad(kDruckerdatei), Druckersatzdaten::Size); }

struct Standardeintrag {
  qint32 zeichengroesse, linienstaerke, linker_rand, anzahl_zeilen, zeilenabstand;
};
constexpr Standardeintrag kStandard[Druckersatzdaten::Eintraege] = {
    {8, 2, 0, 50, 0},    // energy calculation
    {8, 2, 0, 60, 2},    // energy book listing
    {8, 2, 0, 55, 2},    // energy yearly totals
    {8, 1, 0, 53, 0},    // appointment list
    {9, 1, 0, 60, 0},    // evaluation of the current flat
    {10, 1, 0, 60, 10},  // single booking
    {9, 2, 0, 60, 2},    // evaluation of all flats
    {7, 1, 0, 34, 2},    // unused
    {7, 1, 0, 60, 1},    // self-configured, all flats
    {8, 1, 0, 50, 0},    // self-configured energy
    {8, 1, 0, 44, 1},    // self-configured, current flat
};

void standardwerte_setzen(Druckersatzdaten& satz) {
  for (int k = 0; k < Druckersatzdaten::Eintraege; ++k) {
    const Standardeintrag& s = kStandard[k];
    satz.setInt32(Druckersatzdaten::Zeichengroesse(k), s.zeichengroesse);
    satz.setInt32(Druckersatzdaten::Linienstaerke(k), s.linienstaerke);
    satz.setInt32(Druckersatzdaten::Linker_Rand(k), s.linker_rand);
    satz.setInt32(Druckersatzdaten::Anzahl_Zeilen(k), s.anzahl_zeilen);
    satz.setInt32(Druckersatzdaten::Zeilenabstand(k), s.zeilenabstand);
    satz.setText(Druckersatzdaten::Schriftart(k), u"Microsoft Sans Serif");
  }
}

}  // namespace

Druckeintrag Druckersatzdaten::Eintrag(int k) const {
  const auto begrenzt = [this](Int32Field feld) {
    return std::clamp(int32(feld), -Druckeintrag::Grenze, Druckeintrag::Grenze);
  };
  Druckeintrag e;
  e.Zeichengroesse = begrenzt(Zeichengroesse(k));
  e.Linienstaerke = begrenzt(Linienstaerke(k));
  e.Linker_Rand = begrenzt(Linker_Rand(k));
  e.Anzahl_Zeilen = begrenzt(Anzahl_Zeilen(k));
  e.Zeilenabstand = begrenzt(Zeilenabstand(k));
  e.Schriftart = text(Schriftart(k));
  return e;
}

bool Drucker_anlegen() {
  standardwerte_setzen(Druckersatz);
  return Drucker_speichern();
}

void Drucker_lesen() {
  const RecordFile datei = druckerdatei();
  const QFileInfo info(datei.path());
  // An empty file holds nothing to keep.
  if (!info.exists() || (info.isFile() && info.size() == 0)) {
    Drucker_anlegen();
    return;
  }
  // A short file is the user's settings in part: keep its bytes and leave
  // the file as it is rather than overwrite it with defaults. An unreadable
  // one is never replaced either; the reports then print with the defaults.
  if (!datei.readFirst(Druckersatz)) standardwerte_setzen(Druckersatz);
}

bool Drucker_speichern() { return druckerdatei().rewrite(Druckersatz.bytes()); }
