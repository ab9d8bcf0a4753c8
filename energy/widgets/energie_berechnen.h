#pragma once
// The window TE_berech "Hausenergie berechnen": one book computed month by
// month for the chosen period, a row per record and the row "Sum.", with
// the text export. Created once at start, shown without blocking; each
// calculation fills the same window again.
#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>

#include "energy/core/energieberechnung.h"
#include "platform/widgets/filter_grid.h"

class QFrame;
class QPushButton;

inline const QString Keine_Energiedaten_Text =
    QStringLiteral("     Noch keine Energiedaten vorhanden.      \n Bitte geben Sie Ihre Energiedaten ein. ");

class TE_berech : public QWidget {
  Q_OBJECT

 public:
  explicit TE_berech(QWidget* parent = nullptr);
  ~TE_berech() override;

  // The book Energiedateiname of the kind Energieart over the period the
  // period dialog (or the data screen) left; shows the window when a record
  // lies in the period, otherwise says so and brings the data screen back.
  void daten_berechnen();
  // The same for `zeitraum`: the number of rows computed.
  int berechnen(const Energiezeitraum& zeitraum);
  const Energieberechnung* Ergebnis() const { return ergebnis_.get(); }

  // The export's save dialog: the chosen file name, empty when cancelled.
  std::function<QString(const QString& filter)> Exportdatei_waehlen;
  // "Eine neue Auswahl ?" after the window closed: the period dialog again.
  std::function<void()> Neue_Auswahl;

  TFilterGrid* FilterGrid1;
  QFrame* Panel1;
  QPushButton* Button1;  // "Eine neue Auswahl ?"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"
  QPushButton* Button4;  // "Export nach *.csv"

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void FilterGrid1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void leeren();
  void FilterGrid1RowColorProc(TGridDrawState state, int row, int col, TCellLook& look) const;

  std::shared_ptr<const Energieberechnung> ergebnis_;
  QString pfad_;
  QColor auswahlschrift_;
  bool neu_waehlen_ = false;
};

extern TE_berech* E_berechnen;
