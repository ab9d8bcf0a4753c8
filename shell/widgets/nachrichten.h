#pragma once
// The news window: shown by "Beenden" at most once a day with the maker's
// two news texts and picture, its help text, the maker's programs to
// download and the way out of the program.
#include <QDialog>
#include <array>
#include <functional>

#include "shell/core/netzadressen.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TWebs : public QDialog {
  Q_OBJECT
 public:
  explicit TWebs(QWidget* parent = nullptr);

  // The exit's news: the addresses of the address file fetched, and the
  // window shown modally when anything arrived whole. Without addresses,
  // or when nothing arrived, nothing is shown and the exit goes on.
  void Nachrichten_zeigen();

  // Fetch the first news text, the second news text and the news picture
  // from Adressen. What arrives whole replaces what the window showed;
  // false (the window unchanged) for a download that failed.
  bool ladeNachrichten();
  bool ladeNachrichten2();
  bool ladeNachrichten3();

  Netzadressen Adressen;

  // What the window needs of the main window; members left empty do nothing.
  std::function<void()> Webseite;              // the home-page question
  std::function<void(int programm)> Download;  // download page of RadioButton<programm>

  QLabel* Panel1;  // the heading
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QPlainTextEdit* Memo3;
  QLabel* Image1;
  QFrame* Panel3;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  QRadioButton* RadioButton7;
  QRadioButton* RadioButton8;
  QRadioButton* RadioButton9;
  QRadioButton* RadioButton10;
  QRadioButton* RadioButton11;
  QRadioButton* RadioButton12;
  QRadioButton* RadioButton13;
  QRadioButton* RadioButton14;
  QRadioButton* RadioButton15;
  QRadioButton* RadioButton16;
  QRadioButton* RadioButton17;
  QRadioButton* RadioButton18;
  QRadioButton* RadioButton19;
  QRadioButton* RadioButton20;
  QRadioButton* RadioButton21;
  QFrame* Panel2;
  QPushButton* Button1;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button2;

 public Q_SLOTS:
  void SpeedButton1Click();
  void SpeedButton2Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton5Click();
  void RadioButton6Click();
  void RadioButton7Click();
  void RadioButton8Click();
  void RadioButton9Click();
  void RadioButton10Click();
  void RadioButton11Click();
  void RadioButton12Click();
  void RadioButton13Click();
  void RadioButton14Click();
  void RadioButton15Click();
  void RadioButton17Click();
  void RadioButton18Click();
  void RadioButton19Click();
  void RadioButton20Click();
  void RadioButton21Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Download_waehlen();

  // RadioButton1 … RadioButton21 by number - 1.
  std::array<QRadioButton*, 21> programme_{};
};
