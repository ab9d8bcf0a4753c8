#pragma once
// Energy books of the flat "EG links" of "Haus Sonnenweg" for the tests of
// the monthly calculation, the window and the report: an electricity book
// of two years with a meter change and one stray gas record, a gas book
// with a gas factor and a heating-oil book, and the flat's master record.
// Beside them an independent working of the monthly formulas, so that the
// tests compare the program with values not made by the program.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

#include "energy/core/energiebuch.h"

namespace energiebuecher {

struct Monat {
  qint32 jahr;
  int monat;  // 1 to 12; 0 is a month text that names no month
  QString art;
  double stand;
  double anfang;  // -1: none
  double preis, abschlag, grundpreis, guthaben, gasfaktor;
};

inline const char* kMonate[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

inline QList<Monat> Strom() {
  QList<Monat> b;
  double stand = 0;
  for (qint32 j : {2021, 2022}) {
    for (int m = 1; m <= 12; ++m) {
      double anfang = -1;
      if (j == 2022 && m == 7) {  // a new meter
        anfang = 0;
        stand = 0;
      }
      stand += 100 + m * 3 + (j - 2021) * 7;
      b.append({j, m, QStringLiteral("Strom"), stand, anfang, j == 2021 ? 0.30 : 0.3125, 50.0, 10.0,
                j == 2021 && m == 12 ? -20.0 : 0.0, 0.0});
      if (j == 2022 && m == 4)  // a record of another kind inside the book
        b.append({2022, 4, QStringLiteral("Gas"), stand + 5, -1, 0.5, 1.0, 1.0, 0.0, 0.0});
    }
  }
  return b;
}

inline QList<Monat> Gas() {
  QList<Monat> b;
  for (int m = 1; m <= 6; ++m)
    b.append({2022, m, QStringLiteral("Gas"), 100.0 * m + m * m, m == 1 ? 50.0 : -1.0, 0.12, 80.0, 12.0, 0.0, 10.5});
  return b;
}

inline QList<Monat> Heizoel() {
  QList<Monat> b;
  for (int m = 1; m <= 3; ++m)
    b.append({2022, m, QStringLiteral("Heizöl"), 300.0 * m, -1.0, 0.95, 200.0, 0.0, m == 3 ? 15.0 : 0.0, 0.0});
  return b;
}

// An electricity book for the yearly totals and the comparison: 2020 from
// March, no record in 2021, 2022 with February twice, no March, a record
// whose month text names no month and nothing after September, 2023 whole
// and without advance payments in its last quarter.
inline QList<Monat> Jahresbuch() {
  QList<Monat> b;
  double stand = 1000;
  const auto monat = [&](qint32 j, int m, double abschlag, double guthaben = 0) {
    stand += 80 + m * 4 + (j - 2020) * 3;
    b.append({j, m, QStringLiteral("Strom"), stand, -1, j < 2023 ? 0.28 : 0.31, abschlag, 9.5, guthaben, 0.0});
  };
  for (int m = 3; m <= 12; ++m) monat(2020, m, 45.0, m == 12 ? 35.0 : 0.0);
  for (int m : {1, 2, 2, 0, 4, 5, 6, 7, 8, 9}) monat(2022, m, 40.0);
  for (int m = 1; m <= 12; ++m) monat(2023, m, m > 9 ? 0.0 : 38.0, m == 12 ? -12.5 : 0.0);
  return b;
}

inline QByteArray Buchbytes(const QList<Monat>& b) {
  QByteArray bytes;
  for (const Monat& m : b) {
    Energiedatensatz s = Energiedatensatz::Neu();
    s.setText(Energiedatensatz::Monat,
              m.monat >= 1 ? QString::fromUtf8(kMonate[m.monat - 1]) : QStringLiteral("Sommer"));
    s.setText(Energiedatensatz::Art, m.art);
    s.setInt32(Energiedatensatz::Jahr, m.jahr);
    s.setNumber(Energiedatensatz::Zaehlerstand, m.stand);
    s.setNumber(Energiedatensatz::Anfangszaehlerstand, m.anfang);
    s.setNumber(Energiedatensatz::Preis, m.preis);
    s.setNumber(Energiedatensatz::Abschlag, m.abschlag);
    s.setNumber(Energiedatensatz::Grundpreis, m.grundpreis);
    s.setNumber(Energiedatensatz::Guthaben, m.guthaben);
    s.setNumber(Energiedatensatz::Gasfaktor, m.gasfaktor);
    bytes += s.bytes();
  }
  return bytes;
}

// VAT Strom 19, Gas 7, Wasser 0, Heizöl 19; heating oil in operating hours.
inline QByteArray Stammbytes() {
  EnergieStammsatz s = EnergieStammsatz::Vorgabe();
  s.setNumber(EnergieStammsatz::MwSt_Strom, 19);
  s.setNumber(EnergieStammsatz::MwSt_Gas, 7);
  s.setNumber(EnergieStammsatz::MwSt_Heizoel, 19);
  s.setInt32(EnergieStammsatz::Heizoel_Einheit, 3);
  return s.bytes();
}

struct Zeile {
  qint32 jahr;
  int monat;
  double stand, verbrauch, preis, zw, grund, ges, abschlag, guthaben, diff;
};

struct Ergebnis {
  QList<Zeile> zeilen;
  double verbrauch = 0, preis = 0, zw = 0, grund = 0, ges = 0, abschlag = 0, guthaben = 0, diff = 0;
};

// The month formulas worked out on their own: consumption from the
// record's initial reading or the reading before it, gas converted, every
// amount raised by `mwst` percent, the mean price unweighted.
inline Ergebnis Erwartet(const QList<Monat>& buch, const QString& art, double mwst,
                         const std::function<bool(qint32 jahr, int monat)>& im_zeitraum) {
  Ergebnis e;
  double vorher = 0;
  const double f = 1 + mwst / 100;
  for (const Monat& m : buch) {
    if (m.anfang != -1) vorher = m.anfang;
    if (m.art == art && im_zeitraum(m.jahr, m.monat)) {
      Zeile z{};
      z.jahr = m.jahr;
      z.monat = m.monat;
      z.stand = m.stand;
      z.verbrauch = (m.stand - vorher) * (art == QLatin1String("Gas") ? m.gasfaktor : 1.0);
      z.preis = m.preis * f;
      z.zw = z.verbrauch * m.preis * f;
      z.grund = m.grundpreis * f;
      z.ges = z.zw + z.grund;
      z.abschlag = m.abschlag * f;
      z.guthaben = m.guthaben * f;
      z.diff = z.abschlag - z.ges + z.guthaben;
      e.zeilen.append(z);
      e.verbrauch += z.verbrauch;
      e.preis += z.preis;
      e.zw += z.zw;
      e.grund += z.grund;
      e.abschlag += z.abschlag;
      e.guthaben += z.guthaben;
      e.diff += z.diff;
    }
    vorher = m.stand;
  }
  if (!e.zeilen.isEmpty()) e.preis /= e.zeilen.size();
  e.ges = e.zw + e.grund;
  return e;
}

}  // namespace energiebuecher
