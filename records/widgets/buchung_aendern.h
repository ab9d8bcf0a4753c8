#pragma once
// The booking change dialog: one booking of the active house's booking
// file at a time, stepped through record by record, changed, deleted or
// printed. A change is one atomic rewrite that takes the booking out of
// its place and puts it back at its place in date order.
#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>

#include "records/widgets/buchungsformular.h"

class QFrame;
class RecordScan;

// Receipt name without a picture extension (".bmp" or ".jpg", any case):
// the name a scan for that receipt is stored under, without ".bmp".
QString Scanbasis(const QString& belegname);

class TForm13 : public TBuchungsformular {
  Q_OBJECT

 public:
  explicit TForm13(QWidget* parent = nullptr);
  ~TForm13() override;

  // The booking list's way in: prepared, booking Satznummer shown, centred
  // and run modally.
  void Oeffnen();

  // The opener's preparation: picture flags reset, pick lists, flat list and
  // receipt list filled, look and captions, the first pick list, the input
  // group in front, Satznummer at least 1.
  void Vorbereiten();
  // Shows booking Satznummer of the active house's booking file.
  void ausgeben();
  // True when an input differs from the booking as shown.
  bool Geaendert() const;

  QLineEdit* EBemerk;     // the note input (Bemerkungsfeld)
  QFrame* Panel3;         // record bar
  QLabel* Label38;        // number shown
  QLabel* Label40;        // record count
  QPushButton* Button11;  // "<<"
  QPushButton* Button12;  // "<"
  QPushButton* Button13;  // ">"
  QPushButton* Button14;  // ">>"
  QPushButton* Button1;   // "Speichern >>"
  QPushButton* Button2;   // "Beenden"
  QPushButton* Button3;   // "<< Zurück"
  QPushButton* Button4;   // "Löschen"
  QPushButton* Button5;   // "Drucken"
  QPushButton* Button6;   // "Hilfe"

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button4Click();
  void Button5Click();
  void Button6Click() { Hilfe_zeigen(); }
  void Button11Click();
  void Button12Click();
  void Button13Click();
  void Button14Click();
  void EWohnungClick();
  void RadioButton1Click() override;
  void RadioButton2Click() override;
  void SpeedButton8Click() override;
  // The close box and Escape leave the dialog too.
  void reject() override;

 protected:
  QString Tastentitel() const override;
  int Hilfekontext() const override { return 800; }
  void Knoepfe_platzieren() override;
  void Zahlungspartner_gewaehlt() override;
  bool Bildwahl_geht_weiter() const override { return false; }
  bool Fokus_setzt_Belegname() const override { return false; }
  bool Kontakt_braucht_Eintrag() const override { return false; }
  bool Kontakt_setzt_Listentitel() const override { return false; }
  void Scannamen_setzen(const QString& name) override;
  QString Scan_basisname(const QString& name) const override { return Scanbasis(name); }
  QString Scan_vorhanden_Meldung() const override;
  QString Bild_vorhanden_Meldung() const override;
  bool Pfeil_erlaubt(QWidget* feld, int taste) const override;
  void Eingabe_geklickt(QWidget* feld) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Satzleiste_bauen();
  void Schrittknoepfe_setzen();
  // Steps to record `nummer` unless the user keeps unsaved input.
  void Schritt(qint32 nummer);
  bool Aenderungen_verwerfen();
  // The record count of the booking file (0 when it is missing).
  qint32 Satzanzahl_lesen() const;
  // Record Satznummer still holds what the dialog shows; otherwise the
  // user is told and the dialog shows the file as it is now.
  bool Satz_unveraendert();
  // Every input as text, the amount by its value.
  QStringList Stand() const;
  void Eingaben_leeren();
  // Leaving: the house the search over all houses saved is active again, once.
  void Verlassen();

  QByteArray gezeigt_;  // the record as read by ausgeben; empty when none
  QStringList stand_;   // the inputs right after ausgeben
};

// The change dialog of the run (created once at start).
extern TForm13* Form13;
