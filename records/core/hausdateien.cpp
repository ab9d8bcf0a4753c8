#include "records/core/hausdateien.h"

#include "platform/core/files.h"
#include "records/core/datenhaltung.h"

namespace {
const QString kBuchungsendung = QStringLiteral(".kvd");
const QString kWohnungsendung = QStringLiteral(".Bew");
}  // namespace

QStringList Objektnamen() {
  QStringList namen;
  for (const QString& datei : files::listBySuffix(Datenordner, kBuchungsendung)) {
    const QString name = datei.left(datei.size() - kBuchungsendung.size());
    if (files::isSafeName(name)) namen.append(name);
  }
  return namen;
}

bool Datei_gehoert_zu_Objekt(const QString& objekt, const QString& dateiname, const QStringList& objekte) {
  const QString prefix = objekt + QLatin1Char('_');
  if (!dateiname.startsWith(prefix)) return false;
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
  return dateiname.mid(objekt.size() + 1).chopped(4).left(40);
}
