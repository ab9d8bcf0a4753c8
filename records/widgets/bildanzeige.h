#pragma once
// The receipt picture viewer: a booking's receipt shown over the whole
// window or unscaled, and printed at the scale of the options record.
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;

// Folder of the receipt pictures below Datenordner.
inline constexpr char16_t Belegordner[] = u"Belege/";

// Datenordner + "Belege/", created with its parents when missing.
bool Belegordner_anlegen();

// Where a picture of the size `bild` lands on the printer page, in printer
// pixels: from (200, 100), its size multiplied by the scale. A scale below 1
// (a new options file holds 0) prints at 1 rather than not at all.
QRect Druckrechteck(QSize bild, qint32 massstab);

// Tells the user that `name` cannot be a receipt file name (see files::isSafeName).
void Bildname_ablehnen(const QString& name);

// Reads a picture file; on failure the user is told and the image is null.
QImage Bild_lesen(const QString& pfad);

enum class Umwandlung { Keine, Umgewandelt, Abgelehnt, Fehler };

// A scan still pending in a booking dialog (`scan_offen`, stored under
// `belegname` = `scanname` + ".bmp") is written as Belege/<scanname>.jpg
// in JPEG quality 20 through a bitmap that is removed afterwards.
// Nothing is written when a receipt of that name already exists as ".bmp"
// or ".jpg" (it may belong to another booking) -> Keine. An unsafe name is
// refused with a message -> Abgelehnt. `liste_auffrischen` refreshes the
// dialog's picture file list after each change of the folder.
Umwandlung Scan_umwandeln(const QImage& vorschau, const QString& scanname, bool scan_offen, const QString& belegname,
                          const std::function<void()>& liste_auffrischen = {});

class TBild : public QWidget {
  Q_OBJECT
 public:
  explicit TBild(QWidget* parent = nullptr);
  ~TBild() override;

  // Prepares the viewer for `bild` under the caption of Belegname, in the
  // whole view, and shows it in front (the entry dialog's thumbnail).
  void Anzeigen(const QImage& bild);
  // The change dialog's way: the file Belege/Belegname when it exists;
  // false (and nothing changes) when it does not or cannot be read.
  bool Belegdatei_anzeigen();

  // Creates the printer of a print job; the default is the system's
  // default printer. Tests print to PDF.
  std::function<std::unique_ptr<QPrinter>()> Drucker_erzeugen;

  QScrollArea* ScrollBox1;
  QLabel* Image1;
  QLabel* Image2;
  QFrame* Panel1;
  QLabel* Label1;
  QLabel* Label2;
  QSpinBox* RxSpinEdit1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void RxSpinEdit1Change(int wert);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormCreate();
  void Knoepfe_setzen();
  void Gesamtansicht_zeigen();
  bool Drucken(const QString& pfad);
};

// The viewer of the run (created once at start).
extern TBild* Bild;
