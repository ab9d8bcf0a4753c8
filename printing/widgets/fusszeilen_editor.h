#pragma once
// The footer editor TErweiterteFusszeilen "Fusszeilen erstellen / ändern
// oder löschen.": writes, loads, saves and deletes the footer texts of the
// data folder. Created once at start; shown beside the main window without
// a modal wait.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The footer that "Speichern" and "Löschen" act on: a file name without
// folder. Empty at program start.
extern QString Fusszeilenname;

class TErweiterteFusszeilen : public QDialog {
  Q_OBJECT

 public:
  explicit TErweiterteFusszeilen(QWidget* parent = nullptr);
  ~TErweiterteFusszeilen() override;

  // The settings dialog's way in (it closes itself first): `gewaehlt` is
  // the footer its field shows, which the editor loads now and returns to
  // after every save and delete.
  void Oeffnen(const QString& gewaehlt);
  // Lists the footers again and shows the footer named at the opening.
  void Auffrischen();
  // The editor's lines as they are saved: the lines typed, however the
  // window wraps them, without the empty caret line after a final break.
  QStringList Zeilen() const;

  // Asks for the name to save under, without folder; none when cancelled.
  // Tests replace it.
  std::function<std::optional<QString>()> Speichername_waehlen;

  QFrame* Flaeche;
  QPlainTextEdit* Memo1;
  QListWidget* ListBox1;
  QFrame* Panel1;
  QPushButton* Button1;  // "Speichern"
  QPushButton* Button2;  // "Löschen"
  QPushButton* Button3;  // "Beenden"
  QPushButton* Button4;  // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void ListBox1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Farben_setzen();
  // The footer into Memo1; false when it is missing or cannot be read.
  bool Laden(const QString& name);

  QString gewaehlt_;
};

extern TErweiterteFusszeilen* ErweiterteFusszeilen;
