/*
 * Works out from file names alone which files of the data folder belong to a house or to one of
 * its flats. Ordnerbild lists the folder once and derives the house names from the booking files;
 * the ownership test then needs those names to tell a house from a longer one that begins alike.
 * The free functions mostly take a fresh listing for each call, while a caller with several
 * questions keeps one Ordnerbild. Such an object is a snapshot and does not see files created or
 * renamed afterwards.
 */
#include "records/core/hausdateien.h"

#include <QFileInfo>

#include "platform/core/files.h"
#include "records/core/datenhaltung.h"

namespace {
const QString kBuchungsendung = QStringLiteral(".kvd");
const QString kWohnungsendung = QStringLiteral(".Bew");
const QString kStammendung = QStringLiteral(".sti");

const QString kUnsicher = QStringLiteral(
    "Dieser Name kann nicht als Dateiname dienen.\n"
    "Er darf weder \"/\" noch \"\\\" noch Steuerzeichen enthalten, nicht \".\" oder \"..\" lauten\n"
    "und nicht mit einem Leerzeichen beginnen oder enden.");
const QString kUnterstrich = QStringLiteral(
    "Ein Objektname darf keinen Unterstrich \"_\" enthalten:\n"
    "er trennt in den Dateinamen das Objekt von seinen Wohnungen.");

}  // namespace

Ordnerbild::Ordnerbild() {
  // Every plain file, sorted as files::listBySuffix sorts.
  namen_ = files::listBySuffix(Datenordner, QString());
  for (const QString& n : namen_) {
    klein_.insert(n.toLower());
    // The size test leaves out a file named just ".kvd", which would give a house without a name.
    if (n.size() > kBuchungsendung.size() && n.endsWith(kBuchungsendung, Qt::CaseInsensitive)) {
      const QString objekt = n.chopped(kBuchungsendung.size());
      if (files::isSafeName(objekt)) objekte_.append(objekt);
    }
  }
}

bool Ordnerbild::enthaelt(const QString& name) const { return klein_.contains(name.toLower()); }

QString Ordnerbild::vorhanden(const QString& name) const {
  if (!enthaelt(name)) return QString();
  // Where the file system tells letter cases apart, two names may differ only in case: the exact
  // one wins, otherwise the first in listing order.
  if (namen_.contains(name)) return name;
  for (const QString& n : namen_)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
  return QString();
}

QStringList Ordnerbild::dateien_von(const QString& objekt) const {
  QStringList out;
  if (!files::isSafeName(objekt)) return out;
  for (const QString& endung : {kBuchungsendung, kStammendung}) {
    const QString datei = vorhanden(objekt + endung);
    if (!datei.isEmpty()) out.append(datei);
  }
  QStringList endungen{kWohnungsendung};
  endungen << Energiebuchendungen() << Energiestammendung();
  // The extension matches in any letter case, but the house prefix must match exactly. The result
  // is grouped by extension, not sorted as a whole.
  for (const QString& endung : endungen)
    for (const QString& n : namen_)
      if (n.size() > endung.size() && n.endsWith(endung, Qt::CaseInsensitive) &&
          Datei_gehoert_zu_Objekt(objekt, n, objekte_))
        out.append(n);
  return out;
}

QStringList Objektnamen() { return Ordnerbild().objekte(); }

bool Datei_gehoert_zu_Objekt(const QString& objekt, const QString& dateiname, const QStringList& objekte) {
  const QString prefix = objekt + QLatin1Char('_');
  if (!dateiname.startsWith(prefix)) return false;
  // With the houses "A" and "A_B", the file "A_B_X.Bew" is refused for "A" because it starts with
  // "A_B_". "A_B.Bew" does not, so it stays with "A" as its flat "B".
  for (const QString& anderes : objekte)
    if (anderes.size() > objekt.size() && anderes.startsWith(prefix) &&
        dateiname.startsWith(anderes + QLatin1Char('_')))
      return false;
  return true;
}

QStringList Wohnungsdateien(const QString& objekt) {
  QStringList out;
  if (objekt.isEmpty()) return out;
  const QStringList objekte = Objektnamen();
  for (const QString& datei : files::listBySuffix(Datenordner, kWohnungsendung)) {
    if (!Datei_gehoert_zu_Objekt(objekt, datei, objekte)) continue;
    const QString wohnung = Wohnungsname_aus_Datei(objekt, datei);
    if (files::isSafeName(wohnung)) out.append(datei);
  }
  return out;
}

QString Wohnungsname_aus_Datei(const QString& objekt, const QString& dateiname) {
  // For house "Haus", "Haus_EG.Bew" loses five characters in front and four behind, which leaves
  // "EG". The extensions used here are four characters long; at least that many must remain after
  // the prefix, as chopped() requires.
  return dateiname.mid(objekt.size() + 1).chopped(4).left(40);
}

const QStringList& Energiebuchendungen() {
  static const QStringList endungen{QStringLiteral(".Seg"), QStringLiteral(".Geg"), QStringLiteral(".Weg"),
                                    QStringLiteral(".Heg")};
  return endungen;
}

QString Energiestammendung() { return QStringLiteral(".Ste"); }

QStringList Objektdateien(const QString& objekt) { return Ordnerbild().dateien_von(objekt); }

QStringList Energiedateien(const QString& objekt, const QString& wohnung, bool mit_stammdaten) {
  QStringList out;
  if (!files::isSafeName(objekt) || !files::isSafeName(wohnung)) return out;
  QStringList endungen = Energiebuchendungen();
  if (mit_stammdaten) endungen << Energiestammendung();
  const Ordnerbild ordner;
  for (const QString& endung : endungen) {
    const QString datei = ordner.vorhanden(objekt + QLatin1Char('_') + wohnung + endung);
    // A flat name may itself hold "_": flat "B_X" of house "A" builds the same file name as flat
    // "X" of house "A_B". The ownership test gives the file to the longer house.
    if (!datei.isEmpty() && Datei_gehoert_zu_Objekt(objekt, datei, ordner.objekte())) out.append(datei);
  }
  return out;
}

QString Wohnungsname_Fehler(const QString& name) { return files::isSafeName(name) ? QString() : kUnsicher; }

QString Objektname_Fehler(const QString& name) {
  if (!files::isSafeName(name)) return kUnsicher;
  if (name.contains(QLatin1Char('_'))) return kUnterstrich;
  return QString();
}
