#pragma once
// A house for the evaluation tests: two flats over three years, income and
// expenses, Rubrik texts that differ only in letter case or a trailing
// blank, a flat typed in lower case, and one undated booking.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

#include "records/core/objektdatei.h"

namespace auswertung_haus {

struct Buchung {
  const char16_t* wohnung;
  const char16_t* rubrik;
  const char16_t* bezeichnung;
  const char16_t* zahlungspartner;
  const char16_t* hersteller;
  int tag, monat, jahr;  // 0, 0, 0: undated
  double betrag;
  bool datiert() const { return jahr != 0; }
  QDate datum() const { return QDate(jahr, monat, tag); }
  QString datumstext() const {
    return datiert() ? QString::asprintf("%02d.%02d.%04d", tag, monat, jahr) : QStringLiteral("  .  .    ");
  }
  QString feld(int position) const {
    const char16_t* f[] = {rubrik, bezeichnung, zahlungspartner, hersteller};
    return QString::fromUtf16(f[position >= 0 && position < 4 ? position : 0]);
  }
};

// Two flats over three years, income and expenses, Rubrik texts that differ
// only in letter case or a trailing blank, a flat typed in lower case, and
// one undated booking in the middle of March 2023.
inline const std::vector<Buchung> kHaus = {
    {u"EG", u"Miete", u"Miete Januar", u"Meier", u"", 1, 1, 2022, 500.00},               // 1
    {u"OG", u"Heizung", u"Heizöl", u"Öl-Müller", u"Brenner AG", 15, 1, 2022, -1234.56},  // 2
    {u"EG", u"heizung", u"Wartung", u"Müller", u"Brenner AG", 3, 3, 2022, -89.90},       // 3
    {u"OG", u"Miete", u"Miete März", u"Schulz", u"", 31, 3, 2022, 650.00},               // 4
    {u"EG", u"Wasser", u"Abschlag", u"Stadtwerke", u"", 31, 12, 2022, -45.50},           // 5
    {u"EG", u"Miete", u"Miete Januar", u"Meier", u"", 1, 1, 2023, 500.00},               // 6
    {u"OG", u"HEIZUNG", u"Heizöl", u"Öl-Müller", u"brenner ag", 28, 2, 2023, -980.10},   // 7
    {u"EG", u"Heizung", u"Heizöl", u"Öl-Müller", u"Brenner AG", 1, 3, 2023, -310.00},    // 8
    {u"OG", u"Garten", u"Rasen", u"Gärtner", u"", 0, 0, 0, -75.00},                      // 9
    {u"eg", u"Heizung", u"Wartung", u"Müller", u"Brenner AG", 15, 3, 2023, -60.00},      // 10
    {u"OG", u"Miete", u"Miete März", u"Schulz", u"", 15, 3, 2023, 650.00},               // 11
    {u"EG", u"Heizung ", u"Ablesung", u"Ista", u"", 30, 6, 2023, -20.00},                // 12
    {u"OG", u"Wasser", u"Abschlag", u"Stadtwerke", u"", 1, 1, 2024, -45.50},             // 13
    {u"EG", u"Miete", u"Miete Januar", u"Meier", u"", 31, 1, 2024, 520.00},              // 14
    {u"OG", u"Heizung", u"Heizöl", u"Öl-Müller", u"Brenner AG", 1, 3, 2024, -1000.00},   // 15
    {u"EG", u"Sonstiges", u"Gutschrift", u"Versicherung", u"", 31, 12, 2024, 100.00},    // 16
};

inline QByteArray satz(const Buchung& b) {
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, QString::fromUtf16(b.wohnung));
  s.setText(Objektsatz::Rubrik, QString::fromUtf16(b.rubrik));
  s.setText(Objektsatz::Bezeichnung, QString::fromUtf16(b.bezeichnung));
  s.setText(Objektsatz::Zahlungspartner, QString::fromUtf16(b.zahlungspartner));
  s.setText(Objektsatz::Hersteller, QString::fromUtf16(b.hersteller));
  s.setText(Objektsatz::Datum, b.datumstext());
  s.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
  s.setNumber(Objektsatz::Betrag, b.betrag);
  return s.bytes();
}

inline QByteArray datei(const std::vector<Buchung>& buchungen) {
  QByteArray b;
  for (const Buchung& x : buchungen) b += satz(x);
  return b;
}

}  // namespace auswertung_haus
