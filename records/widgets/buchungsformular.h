#pragma once
// What the booking entry dialog (TForm2) and the booking change dialog
// (TForm13) share: the input group with the pick list that follows the
// focused input, the receipt picture (pick, load, scan, enlarged view) and
// the manufacturer and service panels that take the input group's place.
//
// The two dialogs differ in a few points of these panels; each such point
// is a virtual hook below whose default is the entry dialog's behaviour.
// Controls whose names differ between the two dialogs have neutral names
// here (Speichernknopf, Herstellerknopf, Bemerkungsfeld ...); each dialog
// keeps its own names as aliases and sets the object names.
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>

#include "platform/widgets/scanner.h"

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class TCurrencyEdit;
class TDateEdit;
struct Buchungsdialog_Listen;
class Objektsatz;

// The appearance roles the main window's command copies into a booking
// dialog (colours of the colour record, already turned into QColor).
struct Buchungsformular_Aussehen {
  bool eigene_farben = true;  // false under a named style: its palette stays
  QColor balken;              // button bar Panel1
  QColor innenflaechen;       // group boxes GroupBox1 to GroupBox4
  QColor listen_grund;        // pick lists and the receipt file list
  QColor listen_schrift;
  QString listen_schriftart;  // empty: the font stays
  int listen_groesse = 0;     // points; 0: the size stays
};

// The look of the booking dialogs from Farbwerte.
Buchungsformular_Aussehen Eingabe_Aussehen();

// A button of the booking dialogs' bar: as wide as its text needs, at
// least 100 pixels; Return never presses it.
QPushButton* Leistenknopf(const QString& text, QWidget* leiste, const QString& name = QString());

// The due date a click proposes: the same day two years later (a 29th of
// February becomes the 28th when that year has none).
QDate Terminvorschlag(const QDate& heute);

class TBuchungsformular : public QDialog {
  Q_OBJECT

 public:
  // `listen` are the pick lists this dialog shows (TForm2_Listen or
  // TForm13_Listen); they outlive the dialog.
  explicit TBuchungsformular(Buchungsdialog_Listen& listen, QWidget* parent = nullptr);
  ~TBuchungsformular() override;

  // --- what tests replace: the scanner and the open dialog --------------------

  // Starts one scan of the SANE device `name`; true when it started. The
  // default asks Scanner1; tests replace it and emit Scanner1->Fertig.
  std::function<bool(const QString& name)> Scan_starten;
  // How long a started scan may take before the user is told that it does
  // not end and the dialog stops waiting for it.
  int Scan_frist_ms = 120000;
  // Asks for a picture file to load; empty when the user cancels. The
  // default is the open dialog with the filter of BMP and JPG files.
  std::function<QString()> Bilddatei_waehlen;

  // --- routines the openers and the dialogs call ------------------------------

  // The pick list that follows the focused input.
  void wasistfocusiert();
  // Shows `liste` (one of ListBox1..ListBox9, FileListBox1), hides the others.
  void Liste_zeigen(QWidget* liste);
  // The receipt file list: the ".bmp" and ".jpg" files of Datenordner +
  // "Belege/" (any letter case), sorted by name.
  void Belegliste_auffrischen();
  // ListBox1 := the flats of the active house (Wohnungen_lesen).
  void Wohnungsliste_fuellen();
  // Labels, group and button captions from Beschriftungen, the currency
  // label from the options record.
  void Beschriftungen_setzen();
  void Aussehen_setzen(const Buchungsformular_Aussehen& aussehen);
  // The inputs into `satz`: the texts, the dates, the due-date watch, the
  // contacts and `betrag` with the sign of "Ausgaben" or "Einnahmen"
  // (whatever sign was typed). The checks come first, in the dialog.
  void Eingaben_in_Satz(Objektsatz& satz, double betrag) const;
  // The contact panels into and out of a booking record.
  void Kontakte_in_Satz(Objektsatz& satz) const;
  void Kontakte_aus_Satz(const Objektsatz& satz);
  void Kontakte_leeren();
  // The input group in place of an open contact panel, with "Speichern >>"
  // and "Beenden" back (no focus move).
  void Eingabegruppe_zeigen();
  // Saving a pending scan ("Speichern >>" runs it first while Scan_offen is
  // 1). False when the receipt could not be stored; the user has been told.
  bool Scan_speichern();
  // True when EBild_Beleg is empty or names a file in the receipt folder.
  bool Bild_pruefen() const;
  // The picture Image1 shows (the scan, the picked or loaded receipt).
  const QImage& Vorschau() const { return vorschau_; }
  void Vorschau_setzen(const QImage& bild);
  // The two scanner buttons "S" and "Scanner wählen" on or off.
  void Scanknoepfe(bool scan, bool waehlen);
  // True while a scan started by "S" has not come back.
  bool Scan_laeuft() const { return scan_laeuft_; }
  // The SANE sources listed in LBSources, in their order.
  const QList<Scannerquelle>& Quellen() const { return quellen_; }

  // --- controls -------------------------------------------------------------

  // Input group (caption set by the dialog: "Daten eingeben" / "Daten ändern").
  QGroupBox* GroupBox2;
  QGridLayout* Eingaberaster;  // GroupBox2's grid: label, input, buttons per row
  QLabel* Lwohnung;
  QLabel* Lrubrik;
  QLabel* Lbezeichnung;
  QLabel* Lgekauft_bei;
  QLabel* LBild_Beleg;
  QLabel* LSonstiges;
  QLabel* LHersteller;
  QLabel* LKundendienst;
  QLabel* LBemerkung;
  QLabel* LBetrag;
  QLabel* LGekauft_am;
  QLabel* LGarantie_bis;
  QLabel* Label10;  // currency text beside the amount
  QLabel* Label34;  // "Tage  vorher warnen"
  QLineEdit* EWohnung;
  QLineEdit* ERubrik;
  QLineEdit* EBezeichnung;
  QLineEdit* EGekauft_bei;
  QLineEdit* EBild_Beleg;
  QLineEdit* ESonstiges;
  QLineEdit* EHersteller;
  QLineEdit* EKundendienst;
  QLineEdit* Bemerkungsfeld;   // EBemerkung in TForm2, EBemerk in TForm13
  QCheckBox* CheckBox1;        // "Termin überwachen?"
  QSpinBox* RxSpinEdit1;       // advance days
  QRadioButton* RadioButton1;  // "Ausgaben"
  QRadioButton* RadioButton2;  // "Einnahmen"
  TDateEdit* DateEdit1;
  TDateEdit* DateEdit2;
  QToolButton* SpeedButton1;  // clears DateEdit1
  QToolButton* SpeedButton2;  // clears DateEdit2
  TCurrencyEdit* CurrencyEdit1;
  QToolButton* SpeedButton6;       // "S": scan
  QToolButton* SpeedButton7;       // load a picture
  QToolButton* SpeedButton8;       // enlarged view
  QPushButton* Button9;            // "Scanner wählen"
  QListWidget* LBSources;          // hidden list of scanner sources (product names)
  QPushButton* Herstellerknopf;    // "Hersteller" (TForm2: Button6)
  QPushButton* Kundendienstknopf;  // "Kundendienst" (TForm2: Button5)

  // Pick-list group with its lists, one visible at a time, and the picture below.
  QGroupBox* GroupBox3;
  QListView* ListBox1;
  QListView* ListBox2;
  QListView* ListBox3;
  QListView* ListBox4;
  QListView* ListBox5;
  QListView* ListBox6;
  QListView* ListBox7;
  QListView* ListBox8;
  QListView* ListBox9;
  QListWidget* FileListBox1;
  QGroupBox* GroupBox5;  // "Bild Beleg"
  QLabel* Image1;

  // Manufacturer panel GroupBox1 (Edit8..Edit18) and service panel GroupBox4
  // (Edit19..Edit29), in the order Name, Vorname, Firma, Strasse, Plz/Ort,
  // Telefon, Fax, Mobil, E-Mail, Internet, Bemerkung.
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox4;
  QLineEdit* Edit8;
  QLineEdit* Edit9;
  QLineEdit* Edit10;
  QLineEdit* Edit11;
  QLineEdit* Edit12;
  QLineEdit* Edit13;
  QLineEdit* Edit14;
  QLineEdit* Edit15;
  QLineEdit* Edit16;
  QLineEdit* Edit17;
  QLineEdit* Edit18;
  QLineEdit* Edit19;
  QLineEdit* Edit20;
  QLineEdit* Edit21;
  QLineEdit* Edit22;
  QLineEdit* Edit23;
  QLineEdit* Edit24;
  QLineEdit* Edit25;
  QLineEdit* Edit26;
  QLineEdit* Edit27;
  QLineEdit* Edit28;
  QLineEdit* Edit29;

  // Button bar at the bottom; the dialog places its buttons in
  // Knoepfe_platzieren. The bar holds no layout.
  QFrame* Panel1;
  QPushButton* Speichernknopf;  // "Speichern >>"
  QPushButton* Beendenknopf;    // "Beenden"
  QPushButton* Zurueckknopf;    // "<< Zurück", in the place of "Beenden" while a panel is open
  QPushButton* Hilfeknopf;      // "Hilfe"

  Scanner* Scanner1;
  QTimer* Scanwaechter;  // runs while a scan is awaited
  // 1 manufacturer panel open, 2 service panel open, 0 none yet.
  qint32 Kontaktmodus = 0;
  // Result of the picture check of the last save.
  bool Bild_vorhanden = false;

 public Q_SLOTS:
  // Picks: a click on an entry of a list.
  void ListBox1Click(const QModelIndex& index);
  void ListBox2Click(const QModelIndex& index);
  void ListBox3Click(const QModelIndex& index);
  void ListBox4Click(const QModelIndex& index);
  void ListBox5Click(const QModelIndex& index);
  void ListBox6Click(const QModelIndex& index);
  void ListBox7Click(const QModelIndex& index);
  void ListBox8Click(const QModelIndex& index);
  void ListBox9Click(const QModelIndex& index);
  void FileListBox1Click(QListWidgetItem* item);
  // "Hersteller", "Kundendienst" and "<< Zurück".
  void Hersteller_oeffnen();
  void Kundendienst_oeffnen();
  void Kontakt_zurueck();
  void SpeedButton1Click();  // clears the booking date
  void SpeedButton2Click();  // clears the due date
  void SpeedButton6Click();  // "S"
  void SpeedButton7Click();  // load
  // Enlarged view. Entry dialog: a pending scan is converted, then the
  // viewer shows Image1's picture.
  virtual void SpeedButton8Click();
  void Button9Click();  // "Scanner wählen"
  void LBSourcesClick(QListWidgetItem* item);
  void CheckBox1Click();
  void DateEdit1Click();
  void DateEdit2Click();
  // The payee label: slot 4 for "Ausgaben", slot 13 for "Einnahmen".
  virtual void RadioButton1Click();
  virtual void RadioButton2Click();
  void Hilfe_zeigen();

 protected:
  // --- differences of the two dialogs (defaults: the entry dialog) -----------

  // The caption every key press sets ("Daten Eingeben").
  virtual QString Tastentitel() const;
  // The help context of "Hilfe".
  virtual int Hilfekontext() const = 0;
  // Places the buttons of Panel1 around half the window width.
  virtual void Knoepfe_platzieren() = 0;
  // After a Rubrik pick (the entry dialog prefills "Miete"/"Nebenkosten").
  virtual void Rubrik_gewaehlt(const QString& rubrik);
  // After a payee pick (the change dialog sets the amount to "0,00").
  virtual void Zahlungspartner_gewaehlt();
  // A picked receipt file moves the focus on to ESonstiges.
  virtual bool Bildwahl_geht_weiter() const { return true; }
  // Focusing EBild_Beleg sets Belegname to its text.
  virtual bool Fokus_setzt_Belegname() const { return true; }
  // The contact panels open only when their field holds text.
  virtual bool Kontakt_braucht_Eintrag() const { return true; }
  // Opening a contact panel also sets the pick-list group's caption.
  virtual bool Kontakt_setzt_Listentitel() const { return true; }
  // After a scan arrived for the receipt name `name` (the text of
  // EBild_Beleg when "S" was pressed): sets Scanname and Belegname (and
  // EBild_Beleg where the dialog renames). Entry dialog: Scanname := name,
  // Belegname := name + ".bmp".
  virtual void Scannamen_setzen(const QString& name);
  // The name a scan of receipt name `name` is stored under, without ".bmp"
  // (entry dialog: `name` itself); a scan is refused when this name exists
  // as ".bmp" or ".jpg".
  virtual QString Scan_basisname(const QString& name) const { return name; }
  // The message when a receipt of the scan's name exists already.
  virtual QString Scan_vorhanden_Meldung() const;
  // The message when a loaded picture's name exists already.
  virtual QString Bild_vorhanden_Meldung() const;
  // Whether an arrow key may move the focus out of `feld` (Qt::Key_Up/Down).
  virtual bool Pfeil_erlaubt(QWidget* feld, int taste) const;
  // A mouse click into an input of the input group (the scanner buttons
  // follow the click; a click into EBild_Beleg also shows Image1).
  virtual void Eingabe_geklickt(QWidget* feld);

  // --- helpers for the dialogs ------------------------------------------------

  // Enter and arrow moves, keypad -/+ in the dates, length checks, caption.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  // The typed-length limit of an input with a message (0: none).
  int Eingabegrenze(const QObject* feld) const;
  // The limit of `feld` becomes `laenge`; a typed character beyond it shows
  // the message "Es sind nur <laenge> Zeichen möglich.".
  void Eingabegrenze_setzen(QLineEdit* feld, int laenge);
  // Moves the focus to the next/previous control and lets the pick list follow.
  void Fokus_weiter(QWidget* feld, bool vor);
  // The scanner buttons by the input that now has the focus: the receipt
  // input enables both and shows Image1, any other input disables both.
  void Scanregel(QWidget* feld);
  // The scan's Fertig handler.
  void Scan_fertig(const QImage& bild, const QString& fehler);
  // The scan did not end within Scan_frist_ms.
  void Scan_endet_nicht();
  // "S" and "Speichern >>" back as they were before the scan.
  void Scanknoepfe_nach_Scan();
  // Quellen_gefunden: LBSources shows the product names, the first chosen.
  void Quellen_uebernehmen(const QList<Scannerquelle>& quellen);
  // A receipt name from a pick or a load: safe as a file name and at most
  // 20 characters before its extension; otherwise the user is told.
  bool Belegname_zulaessig(const QString& name);

  Buchungsdialog_Listen& listen_;

 private:
  void Eingaben_bauen();
  void Listen_bauen();
  void Kontakte_bauen();
  void Knopfleiste_bauen();
  QGroupBox* Kontaktgruppe_bauen(const QString& titel, const std::array<QLineEdit**, 11>& felder);
  void Kontakt_oeffnen(int modus);
  void Kontakte_suchen(int modus);
  void Pick(QListView* liste, const QModelIndex& index, QLineEdit* ziel, QWidget* weiter);
  void Datum_schritt(TDateEdit* feld, int tage);
  QList<QWidget*> Eingabefelder() const;
  QList<QLineEdit*> Herstellerfelder() const;
  QList<QLineEdit*> Kundendienstfelder() const;

  QImage vorschau_;
  QList<Scannerquelle> quellen_;
  QString gewaehlte_quelle_;  // SANE name of the source LBSources chose
  bool scan_laeuft_ = false;
  QString scan_name_;    // EBild_Beleg when "S" started the scan
  QString umgewandelt_;  // the ".jpg" the viewer made of the pending scan
  QHash<const QObject*, int> grenzen_;
};
