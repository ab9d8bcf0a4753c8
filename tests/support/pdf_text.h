#pragma once
// What a printed PDF says, read back with poppler's pdftotext and pdfinfo.
#include <QList>
#include <QString>
#include <QStringList>

// The text of the whole file in its page layout ("-layout"), or plain.
QString Pdftext(const QString& datei, bool layout = true);
// The page texts, one entry per page.
QStringList Seitentexte(const QString& datei);
// What pdfinfo says of the file.
QString Pdfinfo(const QString& datei);

struct Wort {
  QString text;
  double x0, y0, x1, y1;
};
// Every word of page 1 with its box in PDF points.
QList<Wort> Woerter(const QString& datei);
// The first word of that text; a failure of the test when there is none.
Wort Erstes_Wort(const QList<Wort>& liste, const QString& text);
