#pragma once
// The version record "Version.ver" and the program's version.
#include <QString>

#include "platform/core/record.h"

extern qint32 Programmversion;
extern QString Versionstext;

// "Version.ver": the program version at offset 16, the rest reserved.
class Versionssatz : public FixedRecord<104> {
 public:
  static constexpr Int32Field Version{16};
};
extern Versionssatz Versionsdaten;

// Reads the record; without a file the version read is 0.
void Version_lesen();
// Writes Programmversion into the record, in place; creates a missing file.
bool Version_speichern();
bool Version_anlegen();
