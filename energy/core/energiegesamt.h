#pragma once
// The yearly totals of one energy book and the all-years comparison month
// by month. Both take every record's values from the monthly formula
// (Energiesatz_berechnen), so their numbers are those of the monthly
// calculation; the windows, exports and the printed totals show only what
// these return. One walk over the book, whatever the number of years.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "energy/core/energiebuch.h"

// The years a book's table walks: from the smallest to the largest year of
// its records within kJahr_min..kJahr_max (a damaged year widens nothing);
// none when no record has such a year.
struct Jahresbereich {
  qint32 von = 0;
  qint32 bis = -1;
  void nehmen(qint32 jahr);
  bool leer() const { return bis < von; }
  int anzahl() const { return leer() ? 0 : bis - von + 1; }
};

// Difference in percent of the advance; none without an advance, shown "–".
std::optional<double> Energieprozent(double differenz, double abschlag);

struct Gesamtjahr {
  qint32 jahr = 0;
  qint32 monate = 0;  // records with a meter reading above 0
  qint32 saetze = 0;  // all records of the year
  double verbrauch = 0;
  double preis = 0;  // sum of the raised prices
  double zwsumme = 0;
  double grundpreis = 0;
  double gessumme = 0;
  double abschlag = 0;
  double guthaben = 0;
  double diff = 0;
  double mittelpreis() const { return saetze > 0 ? preis / saetze : 0; }
  std::optional<double> prozent() const { return Energieprozent(diff, abschlag); }
};

struct Energiegesamt {
  bool vorhanden = false;   // the book exists and could be read
  bool lesefehler = false;  // the book exists but could not be read
  QString energieart;
  qint32 heizoel_einheit = 1;
  QString letzte_art;  // Art of the last record read
  QList<Gesamtjahr> jahre;
  Gesamtjahr summe;
  int gezaehlt = 0;  // records that fell into a year row
};

// The yearly totals of the book at `pfad` of kind `energieart`, with the
// flat's master record `stamm` (VAT, heating-oil unit).
Energiegesamt Energie_gesamt_berechnen(const QString& pfad, const QString& energieart, const EnergieStammsatz& stamm);

// The table's twelve columns; `zeile` == jahre.size() is the row "Summen".
inline constexpr int kGesamtspalten = 12;
QString Gesamtspaltentitel(const Energiegesamt& g, int spalte, const QString& waehrung);
QString Gesamtzelle(const Energiegesamt& g, int zeile, int spalte, const QString& waehrung);
// The export lines: titles, years and "Summen", each trimmed cell followed
// by "#", and one more empty cell, so every line ends in "##".
QStringList Gesamtexportzeilen(const Energiegesamt& g, const QString& waehrung);

struct Vergleichsmonat {
  double verbrauch = 0;
  double kosten = 0;  // the raised Ges.Summe
  double abschlag = 0;
  double differenz() const { return abschlag - kosten; }  // the credit is left out
};

struct Vergleichsjahr {
  qint32 jahr = 0;
  int monate = 0;  // slots 1..monate are written; later ones stay blank
  std::array<Vergleichsmonat, 12> monat{};
  double verbrauch = 0;
  double kosten = 0;
  double abschlag = 0;
  double guthaben = 0;
  double differenz() const { return abschlag - kosten + guthaben; }
  std::optional<double> prozent() const { return Energieprozent(differenz(), abschlag); }
};

struct Jahresvergleich {
  bool vorhanden = false;
  QString energieart;
  QString einheit;  // "kWh", "m³", "Ltr.", "kwh", "h"
  QList<Vergleichsjahr> jahre;
  int gezaehlt = 0;
};

// All years of the book month by month. A record whose month text is no
// month name adds nothing; a second record of a month adds into its slot.
Jahresvergleich Alle_Jahre_vergleichen(const QString& pfad, const QString& energieart, const EnergieStammsatz& stamm);

// 55 columns: the year, four per month, six of the year's totals; two title rows.
inline constexpr int kVergleichsspalten = 55;
QString Vergleichstitel(const Jahresvergleich& v, int zeile, int spalte, const QString& waehrung);
QString Vergleichszelle(const Jahresvergleich& v, int zeile, int spalte, const QString& waehrung);
// The export lines: both title rows, then the years, 55 "#"-ended cells each.
QStringList Vergleichsexportzeilen(const Jahresvergleich& v, const QString& waehrung);
