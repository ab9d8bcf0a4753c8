#pragma once
// The booking search: one criterion (a text field, the amount, the booking
// date, the due date or the booking year) tested against every booking of
// a house's booking file, in file order. The search dialog leaves the
// criterion here; the hits views of the active house and of all houses
// read it while they scan.
//
// A booking file is read once; of each record only the field the criterion
// compares is decoded. A booking whose compared date does not convert is
// no hit and is counted, so that the hits never pass for complete when
// they are not; the scan goes on with the next booking.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/record.h"
#include "records/core/objektdatei.h"

// Where the search runs: 1 the active house, 2 every house.
extern qint32 Suchart;
// 1 while the search dialog is open (from the opener's presets on).
extern qint32 Suchdialog_offen;

// The kinds of comparison (Suchmodus).
enum Suchmodi : qint32 {
  kSucheText = 0,
  kBetragAb = 1,  // amount >=
  kBetragBis = 2,
  kBetragGleich = 3,
  kDatumAb = 4,  // booking date >=
  kDatumBis = 5,
  kDatumGleich = 6,
  kTerminAb = 7,  // due date >=
  kTerminBis = 8,
  kTerminGleich = 9,
  kJahr = 10,  // year of the booking date
};

// The criterion of the last "Suchen >>"; it lasts until the next one.
extern qint32 Suchmodus;
extern QString Suchbegriff;  // the search text, or the year
extern qint64 Suchbetrag;    // the amount, in cents, signed (an expense is negative)
extern QDate Datum_von;      // the booking date compared with
extern QDate Datum_bis;      // the due date compared with
extern TextField Suchfeld;   // the booking field of a text criterion
extern bool Exakte_Suche;    // a text criterion matches the whole field

struct Suchkriterium {
  qint32 Suchmodus = kSucheText;
  TextField Feld = Objektsatz::Wohnung;
  bool Exakt = false;
  QString Suchbegriff;
  qint64 Suchbetrag = 0;  // cents
  QDate Datum_von;
  QDate Datum_bis;
};
// The criterion the search dialog left.
Suchkriterium Aktuelles_Suchkriterium();

// The amount of the amount criterion in cents: German notation with a
// sign and up to two decimals ("-12,50", "1.234,56", "12"); none when the
// text is no such amount.
std::optional<qint64> Suchbetrag_lesen(const QString& text);

// What the test of one booking gives.
enum class Suchpruefung { Nein, Treffer, Datum_ungueltig };

// The criterion made ready for many records. A copy per thread: it keeps
// the last date it converted.
class Buchungssuche {
 public:
  explicit Buchungssuche(const Suchkriterium& kriterium);
  Suchpruefung pruefen(const char* satz);

 private:
  Suchpruefung text_pruefen(const char* satz) const;
  Suchpruefung datum_pruefen(const char* satz, TextField feld, const QDate& mit, int vergleich);

  Suchkriterium k_;
  std::string begriff_;     // the search text as stored bytes, a to z upper-cased, trimmed
  bool begriff_ok_ = true;  // false when the text holds a character no booking can hold
  int jahr_ = -1;           // the year of the year criterion; -1 when the text is no year
  std::string letzter_text_;
  std::optional<QDate> letztes_datum_;
  bool letztes_gueltig_ = false;
};

// The fields a hit keeps for its row, in this order.
inline constexpr TextField kTrefferfelder[] = {
    Objektsatz::Wohnung,    Objektsatz::Rubrik,       Objektsatz::Bezeichnung, Objektsatz::Zahlungspartner,
    Objektsatz::Datum,      Objektsatz::Termindatum,  Objektsatz::Belegbild,   Objektsatz::Sonstiges,
    Objektsatz::Hersteller, Objektsatz::Kundendienst,
};
inline constexpr int kTrefferfeldanzahl = int(std::size(kTrefferfelder));

// The hits of one booking file, as compact as a row needs them: the record
// number and the bytes of the fields shown (no copy of whole records).
class Suchtreffer {
 public:
  void aufnehmen(qint32 nummer, const char* satz);
  int anzahl() const { return int(nummern_.size()); }
  qint32 nummer(int i) const { return nummern_[size_t(i)]; }
  // Field `feld` (index into kTrefferfelder) of hit i, as stored.
  std::string_view feld(int i, int feld) const;
  double betrag(int i) const;
  qint32 termin_ueberwacht(int i) const;
  qint32 vorlauf(int i) const;

 private:
  std::vector<qint32> nummern_;
  std::vector<quint32> anfang_;
  std::vector<char> bytes_;
};

// The search of one house's booking file.
struct Objekttreffer {
  QString objekt;     // the house
  QString dateiname;  // its booking file's name as the folder holds it ("Haus1.kvd")
  QString pfad;
  Suchtreffer treffer;
  qint64 saetze = 0;       // records read
  qint64 uebergangen = 0;  // bookings whose compared date does not convert
  bool unlesbar = false;   // the file is there but could not be read whole
};

// Every hit of the booking file of `objekt`, in file order. A house whose
// name cannot name a file, or without a booking file, has no hits.
Objekttreffer Objekt_durchsuchen(const QString& objekt, const Suchkriterium& kriterium);
// The same for every house of `objekte`, read side by side; the results in
// the order of `objekte`.
std::vector<Objekttreffer> Objekte_durchsuchen(const QStringList& objekte, const Suchkriterium& kriterium);

// What the hits lack, for the user: empty when nothing is missing.
// `uebergangen` bookings were left out for their date, `unlesbar` names the
// files that could not be read whole.
QString Suchluecken_Text(qint64 uebergangen, const QStringList& unlesbar);

// The year the search dialog's year field starts at: the smallest booking
// year the pick-list fill read (Jahr_min), the current year when it read
// none.
QString Suchjahr_Vorgabe();
// Before the search dialog's pick-list fill: the booking count and the
// years start from nothing, so that only the bookings read set them.
void Suchlisten_vorbereiten();

// The house saved in Gemerktes_Objekt active again, and Gemerktes_Objekt
// emptied; true when the active house changed by it.
bool Gemerktes_Objekt_aktivieren();
