#pragma once
// A data folder of three houses whose names start alike: "A", "A_B" (whose
// files all start with "A_" too) and "B", each with flats, energy books and
// energy master files, every file with contents of its own, so that a test
// can tell which files were touched.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include "records/core/objektdatei.h"
#include "records/core/objektstamm.h"
#include "records/core/wohnung.h"

namespace hausordner {

// Every file of the folder, by house.
inline const QStringList& Dateien_A() {
  static const QStringList d{"A.kvd",    "A.sti",    "A_EG.Bew", "A_EG.Seg", "A_EG.Weg", "A_EG.Ste",
                             "A_OG.Bew", "A_OG.Heg", "A_OG.Ste", "A_DG.bew", "A_DG.geg"};
  return d;
}
inline const QStringList& Dateien_A_B() {
  static const QStringList d{"A_B.kvd", "A_B.sti", "A_B_EG.Bew", "A_B_EG.Seg", "A_B_EG.Ste", "A_B_DG.Bew"};
  return d;
}
inline const QStringList& Dateien_B() {
  static const QStringList d{"B.kvd", "B.sti", "B_EG.Bew", "B_EG.Geg", "B_EG.Ste"};
  return d;
}
// Files of no house of the three: a house "AB" does not start with "A_",
// and the program's own files.
inline const QStringList& Andere_Dateien() {
  static const QStringList d{"AB.kvd", "AB_EG.Bew", "AB_EG.Seg", "Termin.trm", "Alt.trm", "Sortdatei.kvz"};
  return d;
}

// Contents of a file of that name: a record of its kind naming the file.
inline QByteArray Inhalt(const QString& name) {
  const QString endung = name.section(QLatin1Char('.'), -1).toLower();
  if (endung == QLatin1String("bew")) {
    WohnungsSatz s;
    s.setText(WohnungsSatz::Wohnungsname, name);
    return s.bytes();
  }
  if (endung == QLatin1String("sti")) {
    ObjektStammSatz s;
    s.setText(ObjektStammSatz::Inhaber_Name, name);
    return s.bytes();
  }
  if (endung == QLatin1String("kvd")) {
    Objektsatz s;
    s.setText(Objektsatz::Bezeichnung, name);
    return s.bytes();
  }
  // Energy books hold 440-byte records, master files one of 416 bytes.
  const int groesse = endung == QLatin1String("ste") ? 416 : 2 * 440;
  QByteArray b = name.toLatin1();
  b.append(QByteArray(groesse - b.size(), char(name.size())));
  return b;
}

inline void Anlegen(const QString& ordner, const QStringList& namen) {
  for (const QString& name : namen) {
    QFile f(ordner + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    const QByteArray b = Inhalt(name);
    ASSERT_EQ(f.write(b), b.size());
  }
}

// The three houses and the other files in `ordner` (ending in "/").
inline void Alle_anlegen(const QString& ordner) {
  for (const QStringList* d : {&Dateien_A(), &Dateien_A_B(), &Dateien_B(), &Andere_Dateien()}) Anlegen(ordner, *d);
}

// Every entry of the folder (files and links) with its bytes.
inline QMap<QString, QByteArray> Inhalte(const QString& ordner) {
  QMap<QString, QByteArray> out;
  for (const QString& name : QDir(ordner).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name)) {
    QFile f(ordner + name);
    out.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
  }
  return out;
}

// `vorher` without `weg`.
inline QMap<QString, QByteArray> Ohne(QMap<QString, QByteArray> vorher, const QStringList& weg) {
  for (const QString& name : weg) vorher.remove(name);
  return vorher;
}

}  // namespace hausordner
