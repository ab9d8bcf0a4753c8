#pragma once
// The energy view of the data screen: the active flat's book of one kind,
// one row per calendar year from the smallest to the largest year of the
// book with months, consumption, costs, advance, credit, difference and
// percentage, and a row "Summen". Worked out without a window; the data
// screen only shows the texts.
#include <QList>
#include <QString>
#include <optional>

#include "energy/core/energiebuch.h"

struct Energiejahr {
  qint32 jahr = 0;
  qint32 monate = 0;
  double verbrauch = 0;
  double kosten = 0;    // consumption × price + base price, raised by the VAT
  double abschlag = 0;  // raised by the VAT
  double guthaben = 0;  // raised by the VAT
  double differenz = 0;
  double prozent = 0;  // difference ÷ advance × 100; 0 for no difference, -100 without advance
};

struct Energieansicht {
  bool vorhanden = false;  // the book exists and could be read
  QString art;             // the kind word
  QString einheit;         // consumption unit: "kWh", "m³", "Ltr.", "kW/h", "h"
  QList<Energiejahr> jahre;
  std::optional<Energiejahr> summen;  // when any year counted a month
};

// The book at `pfad` of `energieart` with the flat's master record `stamm`.
// A record counts for its year when its reading is above 0; its
// consumption is measured as in the monthly calculation. Years outside
// kJahr_min..kJahr_max (a damaged record) widen no range and get no row.
Energieansicht Energieansicht_berechnen(const QString& pfad, const QString& energieart, const EnergieStammsatz& stamm);

// The grid's 8 columns: two title rows, then the year rows and "Summen".
inline constexpr int kEnergieansichtspalten = 8;
QString Energieansicht_titel(const Energieansicht& a, int zeile, int spalte);
QString Energieansicht_zelle(const Energieansicht& a, int zeile, int spalte, const QString& waehrung);
// The data rows: the years and, when there, "Summen".
int Energieansicht_zeilen(const Energieansicht& a);
