#pragma once
// The background picture chooser TF_Hb ("Hauptbildschirm verändern"): the
// bitmaps of Datenordner + "Hintergrund/" with a preview; "Speichern" writes
// the colour record and shows the picture behind the main window. Created
// once at start; shown without waiting by the colours dialog.
#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The pictures the chooser offers: the ".bmp" files of the folder, sorted
// case-insensitively; names that cannot be a file name of the folder are left out.
QStringList Hintergrundbilder(const QString& ordner);
// Why a picture name cannot be stored (the "Hinweis" text), empty when it can.
QString Hintergrundbild_Fehler(const QString& name);

// The picture Hintergrundbild of Farbwerte names in Datenordner +
// "Hintergrund/"; a null image when the name is not a safe file name or the
// file is missing or does not decode.
QImage Hintergrundbild_laden();

class TF_Hb : public QDialog {
  Q_OBJECT

 public:
  explicit TF_Hb(QWidget* parent = nullptr);
  ~TF_Hb() override;

  // Lists the pictures, shows the stored name and picture, and shows the
  // window without waiting.
  void Oeffnen();
  // The pictures of Datenordner + "Hintergrund/" into the list.
  void Liste_lesen();

  void FileListBox1Click();
  void Button1Click();  // "Speichern"
  void Button2Click();  // "Beenden"

  QFrame* Panel2;
  QLabel* Image1;
  QFrame* Panel3;
  QListWidget* FileListBox1;
  QLabel* Panel5;  // status: the chosen name
  QFrame* Panel1;
  QPushButton* Button1;
  QPushButton* Button2;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Bild_laden();
  void Knoepfe_legen();
};

extern TF_Hb* F_Hb;
