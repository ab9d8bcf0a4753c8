#pragma once
// The cost evaluation of a house's bookings: the bookings of one flat, of
// every flat or of the whole house that count for a period and an optional
// criterion, one row each in booking-file order (date order), with the
// running total of their signed amounts. The result grid, its export and
// the evaluation reports all show such a result, so that the totals on
// screen and on paper are the same.
//
// The booking file is read once. A booking whose date does not convert
// belongs to no period: every period evaluation leaves it out and counts
// it, so that the caller can say once that the result is not complete; the
// whole-house total, which has no period, lists it.
#include <QDate>
#include <QString>
#include <string_view>
#include <vector>

// What is evaluated; the values are those of the result grid's help page
// (Berechnungsansicht).
enum class Auswertungsbereich : qint32 {
  Wohnung = 0,         // the bookings of one flat, for a period
  Alle_Wohnungen = 1,  // the bookings of every flat, for a period
  Gesamt = 2,          // every booking of the house, no period, no criterion
};

// The criteria of one evaluation, as the criteria dialog leaves them.
struct Auswertungskriterien {
  Auswertungsbereich Bereich = Auswertungsbereich::Wohnung;
  // Bereich Wohnung: the flat (AktiveWohnung), compared exactly, letter case included.
  QString Wohnung;
  // The period mode: 1 month and year, 3 year, 5 date range, 7 month within
  // a date range; one more (2, 4, 6, 8) with the criterion. Any other value
  // lists nothing (except under Bereich Gesamt, which has no period).
  qint32 Berechnungsart = 0;
  qint32 Auswahlmonat = 0;  // 1 to 12
  qint32 Berechnungsjahr = 0;
  QDate Datum_von;  // both days included
  QDate Datum_bis;
  // Compared exactly, letter case included, with the criterion field.
  QString Kriterium;
  // The criterion field: 0 Rubrik, 1 Bezeichnung, 2 payee, 3 Hersteller.
  // Any other position (no field chosen, a typed text) is Rubrik.
  qint32 Kriterienfeld = 0;
};

// The columns of a result row.
enum Auswertungsspalte : int {
  kSpalteNr = 0,           // running row number, from 1
  kSpalteWohnung = 1,      // the flat
  kSpalteRubrik = 2,       //
  kSpalteBezeichnung = 3,  //
  kSpalteDatum = 4,        // the date text as stored
  kSpalteBetrag = 5,       // the signed amount
  kSpalteGesamt = 6,       // the running total after this row
};
inline constexpr int kAuswertungsspalten = 7;
// The sort kind of each column: whole number, texts, date, money.
inline constexpr char kAuswertungsspaltenarten[kAuswertungsspalten] = {'I', ' ', ' ', ' ', 'D', 'C', 'C'};

// The result of one evaluation. Its rows are kept compact: the record
// number and the stored bytes of the fields shown, no text per cell.
class Auswertungsergebnis {
 public:
  Auswertungsbereich bereich = Auswertungsbereich::Wohnung;
  QString objekt;
  QString pfad;            // the booking file read; empty when the house's name can name none
  bool vorhanden = false;  // the booking file is there
  bool unlesbar = false;   // the file is there but could not be read whole
  qint64 saetze = 0;       // records read
  qint64 uebergangen = 0;  // bookings of the scope and criterion left out for their date
  double Einnahmen = 0;    // sum of the positive amounts listed
  double Ausgaben = 0;     // sum of the negative amounts listed (negative)
  double Saldo = 0;        // the running total of the last row; 0 without rows

  int anzahl() const { return int(nummern_.size()); }
  bool leer() const { return nummern_.empty(); }
  // Record number of row i in the booking file, from 1.
  qint32 satznummer(int i) const { return nummern_[size_t(i)]; }
  double betrag(int i) const { return betraege_[size_t(i)]; }
  double gesamt(int i) const { return summen_[size_t(i)]; }
  // Flat, Rubrik, Bezeichnung or date of row i (kSpalteWohnung to
  // kSpalteDatum) as stored, Windows-1252.
  std::string_view feld(int i, int spalte) const;
  QString text(int i, int spalte) const;

  // Adds a listed booking (record number from 1, the record's bytes).
  void aufnehmen(qint32 nummer, const char* satz);

 private:
  std::vector<qint32> nummern_;
  std::vector<double> betraege_;
  std::vector<double> summen_;
  std::vector<quint32> anfang_;
  std::vector<char> bytes_;
};

// Evaluates the booking file of house `objekt` ("<objekt>.kvd" in the data
// folder, any letter case) for `kriterien`. A missing file, a house name
// that can name no file and a file that cannot be read (`unlesbar`, named
// by Auswertungsluecken_Text) give no rows.
Auswertungsergebnis Auswertung_berechnen(const QString& objekt, const Auswertungskriterien& kriterien);

// The text of cell (i, spalte) as the result grid shows it: "%5d" for the
// number; the flat "%-15s", or "%25s" (padded in front) when every flat
// is evaluated; Rubrik and Bezeichnung "%-25s"; the date "%10s"; amount
// and total "%12.2n", a blank and `waehrung`. Texts are padded, never cut.
QString Auswertungszelle(const Auswertungsergebnis& ergebnis, int i, int spalte, const QString& waehrung);
// The title of a column: "Nr", the captions 1, 2, 3, 6 and 5 of
// Beschriftungen, "Gesamt".
QString Auswertungsspaltentitel(int spalte);

// What the result lacks, for the user, once: empty when nothing is missing.
QString Auswertungsluecken_Text(const Auswertungsergebnis& ergebnis);

// The last evaluation run by Auswertung_ausfuehren, which the result grid,
// its export and the reports show.
extern Auswertungsergebnis Auswertung;
// Auswertung := the evaluation of the active house for `kriterien`; true
// when it lists at least one booking.
bool Auswertung_ausfuehren(const Auswertungskriterien& kriterien);
