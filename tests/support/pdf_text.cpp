/*
 * Runs poppler's command-line tools on a PDF and turns what they print into text, pages or word
 * boxes. The readers share one helper that hands back standard output only and reports no error,
 * so a tool that cannot be started shows up as empty text.
 */
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

namespace {

QString ausfuehren(const QString& programm, const QStringList& argumente) {
  QProcess p;
  p.start(programm, argumente);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

QString Pdftext(const QString& datei, bool layout) {
  QStringList argumente;
  if (layout) argumente << QStringLiteral("-layout");
  return ausfuehren(QStringLiteral("pdftotext"), argumente << datei << QStringLiteral("-"));
}

// The text ends in a form feed, so splitting leaves an empty last piece, which is dropped here.
QStringList Seitentexte(const QString& datei) { return Pdftext(datei).split(QLatin1Char('\f'), Qt::SkipEmptyParts); }

QString Pdfinfo(const QString& datei) { return ausfuehren(QStringLiteral("pdfinfo"), {datei}); }

QList<Wort> Woerter(const QString& datei) {
  const QString html =
      ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                               QStringLiteral("-l"), QStringLiteral("1"), datei, QStringLiteral("-")});
  // Groups 1 to 4 are the box, group 5 the text, with entities such as &amp; left undecoded.
  static const QRegularExpression wort(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  QList<Wort> liste;
  for (const auto& m : wort.globalMatch(html))
    liste.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                  m.captured(4).toDouble()});
  return liste;
}

Wort Erstes_Wort(const QList<Wort>& liste, const QString& text) {
  for (const Wort& w : liste)
    if (w.text == text) return w;
  // Non-fatal: the test goes on with an empty word and a box of zeros.
  ADD_FAILURE() << "no word " << text.toStdString();
  return {};
}
