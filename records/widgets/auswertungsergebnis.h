#pragma once
// The result grid of a cost evaluation: the bookings of one flat, of every
// flat or of the whole house that count for the chosen period and
// criterion, one row each in date order with the running total of their
// signed amounts, and its text export. Created once at start, shown
// without blocking; each evaluation fills the same window again.
#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/widgets/filter_grid.h"
#include "records/core/auswertung.h"

class QFrame;
class QMenu;
class QPushButton;
struct Auswertungswahl;

inline const QString Keine_Auswertung_Text =
    QStringLiteral("   Keine Daten zum berechnen vorhanden.    \n  Bitte wählen Sie einen anderen Zeitraum. ");

// The export of a result grid in Windows-1252: the data rows in their
// displayed order, no title line, each line over columns 1 to 6 and ended by
// CR LF, with the cell rules of the booking list's export.
QByteArray Auswertungsexport(const TFilterGrid& grid);

class TForm7 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm7(QWidget* parent = nullptr);
  ~TForm7() override;

  // The fillings. The two period fillings read the criteria dialog's state
  // (Berechnungsart, Auswahlmonat, Berechnungsjahr, Datum_von, Datum_bis,
  // Kriterium, Kriterienfeld; AktiveWohnung for the one flat). Each shows
  // the window when it lists a booking, otherwise says so and brings the
  // data screen back; bookings left out are named once.
  void zeitraum_aktuelle_wohnung_berechnen();
  void zeitraum_alle_wohnungen_berechnen();
  void gesamt_berechnen();
  // The same for `kriterien`: the number of rows listed.
  int berechnen(const Auswertungskriterien& kriterien);

  // The export's save dialog: the chosen file name, empty when cancelled.
  std::function<QString(const QString& filter)> Exportdatei_waehlen;
  // "Neue Berechnung ?" after the window closed: the criteria dialog again
  // for the active flat, on screen.
  std::function<void()> Neue_Berechnung;

  TFilterGrid* FilterGrid1;
  QFrame* Panel1;
  QPushButton* Button1;  // "Neue Berechnung ?"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"
  QPushButton* Button4;  // "Export nach *.csv"
  QMenu* PopupMenu1;

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void FilterGrid1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void leeren();
  void FilterGrid1RowColorProc(TGridDrawState state, TCellLook& look) const;

  std::shared_ptr<const Auswertungsergebnis> ergebnis_;
  QColor auswahlschrift_;
  bool neu_berechnen_ = false;  // closed by "Neue Berechnung ?"
};

extern TForm7* Form7;

// The criteria dialog's "Berechnen >>" on screen: the choice becomes the
// evaluation's criteria, the caption it names is set, and Form7 shows the
// result (or says that there is none).
void Auswertung_zeigen(const Auswertungswahl& wahl);
