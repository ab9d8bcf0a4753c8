#pragma once
// The energy list TE_bearbeiten "Voruzazavizazer bearbeiten": every record
// of the current book (Energiedateiname), or the hits of the energy search,
// one row per record; a row opens the change dialog, the table is exported
// as text. Shown without blocking; it follows every write to its book, so
// the numbers in "Nr." always name the records the rows show.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "energy/core/energieliste.h"

class QFrame;
class QPushButton;
class TFilterGrid;

class TE_bearbeiten : public QWidget {
  Q_OBJECT

 public:
  explicit TE_bearbeiten(QWidget* parent = nullptr);
  ~TE_bearbeiten() override;

  // Every record of the book; shows the list, or says there are none and
  // brings the data screen back. The number of rows.
  int daten_ansehen();
  // The records that match Aktuelle_Energiesuche, likewise.
  int suchenlauf();

  // The export's save dialog: the chosen file name, empty when cancelled.
  std::function<QString(const QString& filter)> Exportdatei_waehlen;

  TFilterGrid* FilterGrid1;
  QFrame* Panel1;
  QPushButton* Button1;  // "Bearbeiten "
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"
  QPushButton* Button4;  // "Export nach *.csv"

 public Q_SLOTS:
  void FilterGrid1Click();
  void FilterGrid1DblClick();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void FormCreate();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  int fuellen(bool suchen);
  int zeigen(int gefunden);
  void Datei_geschrieben(const QString& pfad);
  void auffrischen();

  std::shared_ptr<Energieliste> liste_;
  QString pfad_;         // the book the rows belong to
  QString art_;          // its kind word, for the meter unit
  bool suchen_ = false;  // the rows are a search's hits
  bool auffrischen_geplant_ = false;
  bool zum_aendern_ = false;  // closed by "Bearbeiten "
};

extern TE_bearbeiten* E_bearbeiten;

// The list chooser's mode 3 (the book set by the chooser): its kind taken
// from the book's name, then the list.
void Energieliste_oeffnen();
// Installs the list chooser's calls of the energy list, the search and the
// book's listing report (modes 3, 4 and 5).
void Energieliste_anmelden();
