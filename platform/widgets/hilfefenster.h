#pragma once
// The program's help: one file of pages beside the program (a Qt resource
// archive built from the Markdown pages in hilfe/, one page per context
// number), shown in a help window of our own with its contents, a back
// button and a search. Both programs open the same file.
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

// The pages of the help file `datei`, as context numbers in ascending
// order (0 is the contents page); empty when the file is missing or holds
// no help.
QList<int> Hilfeseiten(const QString& datei);

class THilfefenster : public QWidget {
  Q_OBJECT
 public:
  explicit THilfefenster(QWidget* parent = nullptr);

  // Shows page `kontext`; a context without a page of its own shows the
  // contents. False when the file holds no help.
  bool Oeffnen(const QString& datei, int kontext);
  // The context shown, 0 for the contents.
  int Kontext() const { return kontext_; }

  QListWidget* Inhalt = nullptr;  // every page by its title
  QTextBrowser* Seite = nullptr;
  QLineEdit* Suche = nullptr;
  QPushButton* Zurueck = nullptr;
  QPushButton* Startseite = nullptr;

 private:
  void zeigen(int kontext);
  void suchen();

  QList<int> seiten_;
  QStringList titel_;
  int kontext_ = 0;
};

// Opens the help file `datei` at `kontext` in the one help window (created
// on the first call, raised on every call). False, and no window, when the
// file is missing or holds no help.
bool Hilfe_zeigen(const QString& datei, int kontext = 0);
// The help window, once opened; null before.
THilfefenster* Hilfefenster();
