#include "records/core/datenbild.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"

Datenbildsatz Datenbild;
qint32 Datenbild_Sperre = 0;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Datenbild.clear();
  Datenbild_Sperre = 0;
});

RecordFile datenbilddatei() { return RecordFile(Datenpfad(QStringLiteral("Datenbild.dtb")), Datenbildsatz::Size); }

struct Standardeintrag {
  qint32 breite, hoehe, oben, links;
};
constexpr Standardeintrag kStandard[Datenbildsatz::Eintraege] = {
    {900, 460, 15, -25},  {800, 430, 15, -25},   // no class
    {740, 420, -9, -3},   {650, 380, 10, -15},   // 800 × 600
    {850, 480, 15, -7},   {696, 452, 20, -9},    // from 1024 × 768
    {870, 500, 15, -20},  {830, 460, 0, -12},    // from 1280 × 1024
    {1050, 650, 15, -12}, {1000, 650, 15, -10},  // from 1600 × 1200
};

Datenbildsatz standardwerte() {
  Datenbildsatz satz;
  for (int k = 0; k < Datenbildsatz::Eintraege; ++k) {
    satz.setInt32(Datenbildsatz::Breite(k), kStandard[k].breite);
    satz.setInt32(Datenbildsatz::Hoehe(k), kStandard[k].hoehe);
    satz.setInt32(Datenbildsatz::Oben(k), kStandard[k].oben);
    satz.setInt32(Datenbildsatz::Links(k), kStandard[k].links);
  }
  return satz;
}

}  // namespace

void Datenbild_lesen() {
  const RecordFile datei = datenbilddatei();
  const QFileInfo info(datei.path());
  // An empty file holds nothing to keep.
  if (!info.exists() || (info.isFile() && info.size() == 0)) {
    Datenbild_anlegen();
    return;
  }
  // A short file gives its bytes and zeros behind them and stays as it is.
  // Unreadable now: work with the defaults, but never put them in place of
  // the user's file.
  if (!datei.readFirst(Datenbild)) Datenbild = standardwerte();
}

bool Datenbild_speichern() { return datenbilddatei().replaceFirst(Datenbild); }

bool Datenbild_anlegen() {
  Datenbild = standardwerte();
  return datenbilddatei().rewrite(Datenbild.bytes());
}

QList<int> Datenbild_Eintraege(int breite, int hoehe, double pixelProZoll) {
  const int dichte = pixelProZoll <= 96.0 ? 1 : 0;
  QList<int> eintraege;
  if (breite == 800 && hoehe == 600) eintraege << 2 * 1 + dichte;
  if (breite >= 1024 && hoehe >= 768) eintraege << 2 * 2 + dichte;
  if (breite >= 1280 && hoehe >= 1024) eintraege << 2 * 3 + dichte;
  if (breite >= 1600 && hoehe >= 1200) eintraege << 2 * 4 + dichte;
  if (eintraege.isEmpty()) eintraege << dichte;
  return eintraege;
}

int Datenbild_Index(int breite, int hoehe, double pixelProZoll) {
  return Datenbild_Eintraege(breite, hoehe, pixelProZoll).last();
}

namespace {

// What a widget can be at most (QWIDGETSIZE_MAX). A damaged file may hold
// any value; with place and size each within it, QRect's own sum of the two
// cannot wrap.
constexpr qint64 kGroesstesMass = (1 << 24) - 1;

qint32 begrenzt(qint64 wert) { return qint32(std::clamp(wert, -kGroesstesMass, kGroesstesMass)); }

// Half the free room plus the offset, in 64 bits.
int versetzt(int bildschirm, qint32 groesse, qint32 versatz) {
  return begrenzt(numbers::roundHalfEven(double(qint64(bildschirm) - groesse) / 2.0) + versatz);
}

}  // namespace

QRect Datenbild_Platz(const Datenbildsatz& satz, int k, int breite, int hoehe) {
  const qint32 w = begrenzt(satz.int32(Datenbildsatz::Breite(k)));
  const qint32 h = begrenzt(satz.int32(Datenbildsatz::Hoehe(k)));
  return QRect(versetzt(breite, w, satz.int32(Datenbildsatz::Links(k))),
               versetzt(hoehe, h, satz.int32(Datenbildsatz::Oben(k))), w, h);
}
