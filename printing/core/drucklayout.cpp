#include "printing/core/drucklayout.h"

#include <QFileInfo>

#include "platform/core/record_file.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"

Drucklayout Spaltenlayout;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Spaltenlayout = Drucklayout(); });

bool gueltige_art(qint32 art) { return art >= Layout_Konto && art <= Layout_Hausenergie; }

RecordFile layoutdatei(qint32 art) { return RecordFile(Datenpfad(Layoutdatei(art)), Drucklayout::Size); }

// Steps of the columns 1 to 14; 0 switches a column off.
constexpr qint32 kKonto[Drucklayout::Spalten] = {2, 100, 120, 130, 190, 40, 75, 40, 0, 0, 0, 0, 0, 0};
constexpr qint32 kObjekt[Drucklayout::Spalten] = {2, 100, 120, 140, 195, 40, 75, 40, 0, 0, 0, 0, 0, 0};
constexpr qint32 kHausenergie[Drucklayout::Spalten] = {10, 80, 100, 80, 70, 80, 80, 70, 80, 65, 70, 0, 0, 0};

// The defaults start from a clean record, so that they are the same bytes
// whatever layout was held before; only the orientation carries over.
void standardwerte_setzen(Drucklayout& gehalten, qint32 art) {
  Drucklayout satz;
  satz.setInt32(Drucklayout::Druckrichtung, gehalten.int32(Drucklayout::Druckrichtung));
  const qint32* schritte = art == Layout_Hausenergie ? kHausenergie : art == Layout_Objekt ? kObjekt : kKonto;
  for (int i = 1; i <= Drucklayout::Spalten; ++i) {
    const qint32 schritt = schritte[i - 1];
    QString name;
    if (schritt != 0) name = art == Layout_Hausenergie ? Hausenergie_Spaltennamen().at(i - 1) : Beschriftungen.slot(i);
    satz.setText(Drucklayout::Spaltennummer(i), QString::number(i));
    satz.setText(Drucklayout::Spaltenname(i), name);
    satz.setInt32(Drucklayout::Druckposition(i), schritt);
  }
  satz.setInt32(Drucklayout::Layoutart, art);
  gehalten = satz;
}

}  // namespace

QString Layoutdatei(qint32 art) {
  switch (art) {
    case Layout_Konto: return QStringLiteral("konto_druck.ald");
    case Layout_Objekt: return QStringLiteral("Objekt_druck.ald");
    case Layout_Hausenergie: return QStringLiteral("Hausenergie_druck.ald");
  }
  return {};
}

const QStringList& Hausenergie_Spaltennamen() {
  static const QStringList namen = {
      QStringLiteral("Monat"),        QStringLiteral("Jahr"),         QStringLiteral("Zählerst."),
      QStringLiteral("Verbr. Monat"), QStringLiteral("Preis kw/h"),   QStringLiteral("Abschlag"),
      QStringLiteral("Zwischens."),   QStringLiteral("Mwst."),        QStringLiteral("Gesamts."),
      QStringLiteral("Grundpr."),     QStringLiteral("Guth./Nachz."), QStringLiteral("Diff."),
      QStringLiteral("Bemerkung"),
  };
  return namen;
}

QStringList Layout_Auswahlliste(qint32 art) {
  QStringList liste;
  if (art == Layout_Hausenergie) {
    liste = Hausenergie_Spaltennamen();
  } else {
    for (int slot = 1; slot <= 13; ++slot) liste << Beschriftungen.slot(slot);
  }
  liste << QString();
  return liste;
}

bool Drucklayout_anlegen(qint32 art) {
  if (!gueltige_art(art)) return false;
  standardwerte_setzen(Spaltenlayout, art);
  return layoutdatei(art).rewrite(Spaltenlayout.bytes());
}

Layoutlesung Drucklayout_lesen(qint32 art) {
  if (!gueltige_art(art)) return Layoutlesung::Standard;
  const RecordFile datei = layoutdatei(art);
  const QFileInfo info(datei.path());
  if (!info.exists() || (info.isFile() && info.size() == 0))
    return Drucklayout_anlegen(art) ? Layoutlesung::Angelegt : Layoutlesung::Standard;
  // A short file holds no whole layout: rather than keep another kind's
  // columns behind its bytes, this kind's defaults serve until a save.
  Drucklayout gelesen;
  if (info.size() < Drucklayout::Size || !datei.readFirst(gelesen)) {
    standardwerte_setzen(Spaltenlayout, art);
    return Layoutlesung::Standard;
  }
  Spaltenlayout = gelesen;
  // The file decides the kind, whatever it says of itself: a damaged kind
  // must never lead a load to another file.
  Spaltenlayout.setInt32(Drucklayout::Layoutart, art);
  return Layoutlesung::Gelesen;
}

bool Drucklayout_speichern(qint32 art) {
  if (!gueltige_art(art)) return false;
  Drucklayout satz = Spaltenlayout;
  satz.setInt32(Drucklayout::Layoutart, art);
  if (!layoutdatei(art).rewrite(satz.bytes())) return false;
  Spaltenlayout = satz;
  return true;
}
