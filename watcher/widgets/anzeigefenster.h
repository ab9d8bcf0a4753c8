#pragma once
// Mahnwart's window: one due item at a time, two headings over four bands
// of caption and value, and the run that shows the items and waits for
// "Nächster" between them.
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "watcher/core/waechter.h"

namespace waechter {

class TForm15;

// The hand-over from the window's buttons and the settings dialog to the
// wait: 1 = the current item may be left.
extern qint32 Naechster_Signal;
extern qint32 Fenster_erzeugt;
extern qint32 Termin_angezeigt;
// The watcher's style, the only content of "Styledat1.txt".
extern QString Stilname;

class Tanzeigen : public QWidget {
  Q_OBJECT
 public:
  explicit Tanzeigen(QWidget* parent = nullptr);

  void FormCreate();
  void Daten_setzen();
  void style_lesen();
  void style_speichern();
  // Plays "termin.wav" of the data folder when it exists; the sound part and
  // its audio libraries are loaded only then.
  void hupen();
  void opt_lesen();
  void opt_speichern();
  void opt_anlegen();

  // Caption, band captions and values of one item.
  void Zeigen(const Faelliges& eintrag, const QString& titel);
  // Names the files that could not be read under the bands; none hides the line.
  void Lesefehler_zeigen(const QStringList& unlesbar);

  void Button1Click();  // "Nächster"
  void Button2Click();  // "Ändern"
  void Button3Click();  // "Beenden"
  void Button4Click();  // "Style/Schrift"

  // The settings dialog opened last, while it is open.
  TForm15* Einstellungen() const;

  // True while the scan runs: the close box then only asks to end.
  bool scanLaeuft = false;
  // Set by "Beenden" and by the close box; the run ends as soon as it can.
  bool endeGewuenscht = false;

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
  QLabel *Panel3, *Panel5, *Panel7, *Panel10;
  QLabel* Label7;  // the files that could not be read
  QPushButton *Button1, *Button2, *Button3, *Button4;
  QWidget* Knopfleiste;

  QList<QLabel*> Ueberschriften() const { return {Label1, Label2}; }
  QList<QLabel*> Bandbeschriftungen() const { return {Label3, Label4, Label5, Label6}; }
  QList<QLabel*> Werte() const { return {Panel3, Panel5, Panel7, Panel10}; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  // The sound, created by the sound part on the first play.
  QPointer<QObject> klang_;
  QPointer<TForm15> dialog_;
};

// Font colour of a label (0x00BBGGRR value).
void Schriftfarbe_setzen(QWidget* w, qint32 farbe);

// The window once the first item was shown.
extern QPointer<Tanzeigen> Anzeige;

// Lets events run until Naechster_Signal is 1 (then clears it) or the
// user ended the program.
void auf_Naechster_warten();

// The whole run for `heute`: settings, scan, one item after the other.
// True when the program must go on in its message loop afterwards.
bool Waechter_starten(const QDate& heute);
// The run once settings and scan are done: `eintraege` one after the other,
// the window naming the files in `unlesbar`; with nothing due, those files
// are named in a message.
bool Waechter_zeigen(const QDate& heute, const QList<Faelliges>& eintraege, const QStringList& unlesbar = {});

}  // namespace waechter
