#pragma once
// The cost chart window TForm17: one chart of the active house, computed
// by Kostendiagramm_berechnen and drawn by the chart frame, with printing,
// a new chart and the way out. A new window for every chart, shown
// without blocking and maximised; earlier ones stay open.
#include <QDialog>

#include "records/core/kostendiagramm.h"

class QFrame;
class QPushButton;
class Diagrammrahmen;

class TForm17 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm17(QWidget* parent = nullptr);

  // Whole house: one point per entry of `wahl.Eintraege`; the window is
  // shown afterwards.
  void Listbox_lesen(Diagrammwahl wahl);
  // Single entry, per month of `wahl.Zeitraum_bis` or per year; false
  // (nothing drawn) when a year text is no whole number.
  bool monatlich_berechnen(Diagrammwahl wahl);
  bool jaehrlich_berechnen(Diagrammwahl wahl);
  // Shows the window maximised and says once what the chart lacks.
  void Zeigen();

  // The chart as computed last.
  const Kostendiagramm& Diagramm() const { return diagramm_; }

  // --- controls -------------------------------------------------------------

  Diagrammrahmen* Chart1;
  QFrame* Panel1;
  QPushButton* Button1;  // "Diagramm drucken >>"
  QPushButton* Button2;  // "Neues Diagramm ?"
  QPushButton* Button3;  // "Beenden"
  QPushButton* Button4;  // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool berechnen(Diagrammwahl wahl);
  Kostendiagramm diagramm_;
};
