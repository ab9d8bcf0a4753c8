/*
 * Keeps the field captions in memory and in a file. Reading takes the first record into
 * Beschriftungen, or creates the defaults when the file is missing; saving rewrites the file from
 * Beschriftungen.
 */
#include "records/core/beschriftung.h"

#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"

Beschriftungssatz Beschriftungen;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Beschriftungen.clear(); });

RecordFile beschriftungsdatei() {
  return RecordFile(Datenpfad(QStringLiteral("Beschriftung") + QStringLiteral(".men")), Beschriftungssatz::Size);
}

}  // namespace

void Menuetexte_lesen() {
  const RecordFile datei = beschriftungsdatei();
  if (!datei.exists()) {
    Menuetexte_anlegen();
    return;
  }
  datei.readFirst(Beschriftungen);
}

bool Menuetexte_anlegen() {
  static const char16_t* const kStandard[Beschriftungssatz::Slots] = {
      u"",           u"Wohnung",      u"Rubrik",     u"Bezeichnung",
      u"Gezahlt an", u"Betrag",       u"Gekauft am", u"Termindatum",
      u"Bild Beleg", u"Sonstiges",    u"Hersteller", u"Kundendienst",
      u"Bemerkung",  u"Erhalten von", u"",           u""};
  Beschriftungssatz satz;
  for (int i = 0; i < Beschriftungssatz::Slots; ++i) satz.setSlot(i, QString::fromUtf16(kStandard[i]));
  // Set before the file is written, so that the default captions apply in memory even when the
  // rewrite fails.
  Beschriftungen = satz;
  return beschriftungsdatei().rewrite(satz.bytes());
}

bool Menuetexte_speichern() { return beschriftungsdatei().rewrite(Beschriftungen.bytes()); }
