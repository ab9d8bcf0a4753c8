#pragma once
// The windows TE_ges "Gesamt berechnen" (one energy book totalled per
// calendar year with the row "Summen") and Tallesvergleichen "Alle Jahre
// vergleichen" (every year of the book in one row, month beside month,
// with the year's totals). Both are created once at start, shown without
// blocking and filled again by each call; both export their table.
#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>

#include "energy/core/energiegesamt.h"
#include "platform/widgets/filter_grid.h"

class QFrame;
class QListWidget;
class QPushButton;

inline const QString Keine_Hausenergiedaten_Text =
    QStringLiteral("     Noch keine Hausenergiedaten vorhanden.      \n Bitte geben Sie Ihre Hausenergiedaten ein. ");

// The list chooser for the yearly totals (6), the comparison (7) or the
// printed totals (8) of a book of the active flat.
void Gesamtwahl_oeffnen(qint32 modus);
// Connects the chooser's modes 6 to 8 with the two windows and the report.
void Energiegesamt_anmelden();

// The part both windows share: the grid, the button bar, the export.
class Energiejahrfenster : public QWidget {
  Q_OBJECT

 public:
  // The export's save dialog: the chosen file name, empty when cancelled.
  std::function<QString(const QString& filter)> Exportdatei_waehlen;
  // "Eine neue Auswahl?" after the window closed: the chooser again.
  std::function<void()> Neue_Auswahl;

  TFilterGrid* FilterGrid1;
  QFrame* Panel1;
  QPushButton* Button1;  // "Eine neue Auswahl?"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"
  QPushButton* Button4;  // "Export nach *.csv"

 public Q_SLOTS:
  void Button1Click();
  virtual void Button2Click();
  void Button3Click();
  void Button4Click();
  virtual void FilterGrid1Click();

 protected:
  Energiejahrfenster(QWidget* parent, const QString& name, const QString& titel, const QString& neu, int spalten,
                     int kopfzeilen, int hilfe, qint32 modus);
  void closeEvent(QCloseEvent* event) override;
  void leeren();
  // Colours, fonts and alignments of the grid; `ausrichtung(c)` of each column.
  void Tabelle_gestalten(const std::function<int(int)>& ausrichtung);
  // The cell's look: the selected row's font, and a minus value's colours
  // in the columns `negativ` names when the options ask for them.
  void Zeilenfarbe(TGridDrawState state, int row, int col, TCellLook& look, const std::function<bool(int col)>& negativ,
                   const std::function<double(int r, int c)>& wert) const;
  virtual QStringList Exportzeilen() const = 0;
  virtual void Ergebnis_leeren() = 0;

  QString pfad_;
  QColor auswahlschrift_;
  bool neu_waehlen_ = false;

 private:
  int hilfe_;
};

class TE_ges : public Energiejahrfenster {
  Q_OBJECT

 public:
  explicit TE_ges(QWidget* parent = nullptr);
  ~TE_ges() override;

  // The book Energiedateiname of the kind Energieart per year; shows the
  // window when a record fell into a year, otherwise says so.
  void daten_berechnen();
  const Energiegesamt* Ergebnis() const { return ergebnis_.get(); }

 protected:
  QStringList Exportzeilen() const override;
  void Ergebnis_leeren() override { ergebnis_.reset(); }

 private:
  std::shared_ptr<const Energiegesamt> ergebnis_;
};

class Tallesvergleichen : public Energiejahrfenster {
  Q_OBJECT

 public:
  explicit Tallesvergleichen(QWidget* parent = nullptr);
  ~Tallesvergleichen() override;

  // The book of the active flat with Energieendung, all years month by month.
  void daten_ansehen();
  const Jahresvergleich* Ergebnis() const { return ergebnis_.get(); }

  QListWidget* ListBox1;  // hidden: the cells of the row clicked

 public Q_SLOTS:
  void Button2Click() override;
  void FilterGrid1Click() override;

 protected:
  QStringList Exportzeilen() const override;
  void Ergebnis_leeren() override { ergebnis_.reset(); }

 private:
  std::shared_ptr<const Jahresvergleich> ergebnis_;
};

extern TE_ges* E_gesamt;
extern Tallesvergleichen* allesvergleichen;
