#pragma once
// The program's only addresses on the network and its maker's contact
// texts: read from "Adressen.ini" beside the program. Nothing is set by
// default, so without that file the program never goes online.
//
// One entry a line, "Name=Wert"; lines starting with "#" or ";" and
// unknown names are passed by. Addresses must be http or https.
#include <QByteArray>
#include <QString>
#include <QUrl>

struct Netzadressen {
  QUrl Homepage;      // the maker's home page
  QUrl Angebot;       // the special offer
  QUrl Programme;     // the maker's list of programs
  QUrl Seite_Domivo;  // pages about each program
  QUrl Seite_Mahnwart;
  QUrl Nachricht1;           // the news window's first text
  QUrl Nachricht2;           // its second text
  QUrl Nachrichtenbild;      // its picture (JPEG)
  int Zeitlimit_ms = 10000;  // per download, 1 to 60 seconds
  QString Autor;
  QString Anschrift;
  QString Telefon;
  QString EMail;
};

inline constexpr char kAdressdatei[] = "Adressen.ini";
// The file is small; a larger one is read only this far.
inline constexpr qint64 kAdressdatei_hoechstens = 64 * 1024;

// The entries of the file's text (UTF-8).
Netzadressen Netzadressen_aus_Text(const QByteArray& text);
// "Adressen.ini" of the folder `ordner` (ending in "/"), in any letter
// case; all empty when it is missing or is no readable plain file.
Netzadressen Netzadressen_lesen(const QString& ordner);

// A news text as the server sends it, URL-encoded ("+" a blank, "%XX" a
// byte): the text it stands for, read as UTF-8, or as Windows-1252 when
// the bytes are no UTF-8; line ends as "\n".
QString Nachrichtentext(const QByteArray& antwort);
