#pragma once
// The colours, fonts and style dialog TFarbe ("Farbwahl"): every colour and
// font of the colour record on five pages with a preview each, the font
// page, and the choice of the visual style. A pick changes Farbwerte at
// once; "farben.frb" only by "Speichern >>" or "Grundeinstellung". Created
// once at start; shown modally.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>
#include <QString>
#include <vector>

#include "platform/core/record.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TColorButton;
class TFilterGrid;

// The page-4 preview: a bar chart with walls, title, left axis title and
// foot text, drawn from the chart fields of the colour record.
class TVorschaudiagramm : public QWidget {
  Q_OBJECT

 public:
  struct Balken {
    QString Name;
    double Wert;
    QColor Farbe;
  };
  explicit TVorschaudiagramm(QWidget* parent = nullptr);

  QColor Umrandung, Rueckwand, Linke_Wand, Boden;
  QString Titel = QStringLiteral("TChart");
  QFont Titelschrift;
  QColor Titelfarbe;
  QString Achsentitel, Fusstext;
  QFont Achsenschrift, Fussschrift;
  QColor Achsenfarbe, Fussfarbe;
  std::vector<Balken> Series1;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TFarbe : public QDialog {
  Q_OBJECT

 public:
  explicit TFarbe(QWidget* parent = nullptr);
  ~TFarbe() override;

  // The command "Farben & Schriften einstellen": page 1 prepared from
  // Farbwerte, shown modally.
  void Oeffnen();

  // --- routines of the previews ------------------------------------------------

  // The column fonts and colours of the page-1 grid from Haupt_Schrift.
  void Farben_setzen();
  // The same for the page-3 grid from Ausgabe_Schrift.
  void Farben_setzen1();
  void Ausgabevorschau_setzen();
  // The colour dialog on its own current colour; Farbwahl_abgebrochen tells
  // whether it was confirmed. Returns the chosen colour.
  qint32 colored();
  // The background picture of Farbwerte under the page-1 preview, when the
  // background is a picture and the file can be read; hidden otherwise.
  void Vorschaubild_laden();
  // The font block this dialog edits: the one rule of the screen it shows on.
  int Schriftblock_aktuell() const;

  // --- handlers -------------------------------------------------------------------

  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton5Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void ColorButton1Click();
  void ColorButton2Click();
  void Button27Click();
  void Button29Click();
  void Button28Click();
  void Button30Click();
  void ComboBox1Click();
  void ComboBox2Click();
  void RxSpinEdit1Change();
  void RxSpinEdit2Change();
  void Button26Click();
  void Button1Click();
  void Button37Click();
  void ListBox2Click();
  void ListBox2DblClick();
  void Style_ButtonClick();
  void Button25Click();
  void Button18Click();
  void Button21Click();
  void Button22Click();
  void Button23Click();

  // --- controls -------------------------------------------------------------------

  QFrame* Panel10;  // title of the page
  QLabel* Panel10_Text;
  QFrame* Panel8;  // previews
  QFrame* Panel2;  // page selector
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QFrame* Panel5;         // bottom bar
  QPushButton* Button18;  // "Speichern >>"
  QPushButton* Button21;  // "Grundeinstellung"
  QPushButton* Button22;  // "Beenden"
  QPushButton* Button23;  // "Hilfe"

  // Page 1.
  QFrame* Panel3;
  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label27;
  QLabel* Label3;  // "Bestandsübersicht"
  TFilterGrid* FilterGrid1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QFrame* Panel41;
  QFrame* Panel42;
  TColorButton* ColorButton1;
  QFrame* Panel9;
  QPushButton* Button27;
  QPushButton* Button1;
  QPushButton* Button25;
  // Page 2.
  QFrame* Panel12;
  QListWidget* ListBox1;
  QGroupBox* GroupBox1;
  QFrame* Panel11;
  QPushButton* Button29;
  // Page 3.
  QFrame* Panel25;
  TFilterGrid* FilterGrid2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  QFrame* Panel6;
  QFrame* Panel7;
  TColorButton* ColorButton2;
  QFrame* Panel16;
  QPushButton* Button28;
  // Page 4.
  QFrame* Panel14;
  TVorschaudiagramm* Chart1;
  QFrame* Panel17;
  QPushButton* Button30;
  // Page 5.
  QFrame* Panel44;
  QFrame* Panel45;
  QLabel* Panel22;
  QListWidget* ListBox2;
  QPushButton* Style_Button;
  QFrame* Panel21;
  QPushButton* Button39;
  // Font page.
  QFrame* Panel18;
  QFrame* Panel19;
  QLabel* Label4;
  QLabel* Label5;
  QComboBox* ComboBox1;
  QLabel* Label6;
  QSpinBox* RxSpinEdit1;
  QFrame* Panel20;
  QLabel* Label7;
  QLabel* Label8;
  QComboBox* ComboBox2;
  QLabel* Label9;
  QSpinBox* RxSpinEdit2;
  QPushButton* Button26;

  // The colour buttons by object name ("Button7" ...).
  QPushButton* Farbknopf(const QString& name) const;

  // 1 to 4: which fields the font page edits.
  qint32 Schriftmodus = 1;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  struct Farbknopfeintrag {
    const char* name;
    const char* text;
    Int32Field feld;
    int seite;
    bool eigene_farbe;  // starts on the colour dialog's own colour
  };
  static const std::vector<Farbknopfeintrag>& Farbknoepfe();
  void Farbknopf_geklickt(const Farbknopfeintrag& eintrag);
  void Seite_zeigen(int seite);
  void Seitenvorschau(int seite);
  void Diagramm_faerben();
  void Listenseite_faerben();
  void Hauptvorschau_faerben();
  void Schriftseite_oeffnen(qint32 modus);
  void Schriftarten_fuellen(QComboBox* liste, const QString& name);
  void Style_uebernehmen(const QString& name);
  void Knoepfe_legen();
  void Kopfkasten(QCheckBox* kopf, QCheckBox* daten, QFrame* kopffeld, QFrame* datenfeld, Int32Field kopf3d,
                  Int32Field daten3d, TFilterGrid* grid);
  void Datenkasten(QCheckBox* daten, QFrame* kopffeld, QFrame* datenfeld, Int32Field daten3d, TFilterGrid* grid);

  QList<QPushButton*> farbknoepfe_;
  QColor dialogfarbe_ = Qt::black;  // the colour dialog's own colour
  bool fuellen_ = false;            // controls being set from the record: no handler stores
};

extern TFarbe* Farbdialog;
