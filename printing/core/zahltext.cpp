/*
 * Turns a double into text with a decimal comma by taking digits and exponent from scientific
 * notation and placing the comma by hand.
 */
#include "printing/core/zahltext.h"

#include <cmath>

QString Zahl_allgemein(double wert) {
  if (std::isnan(wert)) return QStringLiteral("NAN");
  if (std::isinf(wert)) return wert > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (wert == 0) return QStringLiteral("0");

  // Rounded to 15 digits first, so that the exponent is that of the rounded value.
  const QString e = QString::number(std::abs(wert), 'e', 14);  // "d.dddddddddddddde+XX"
  const qsizetype ePos = e.indexOf(QLatin1Char('e'));
  QString ziffern = e.left(1) + e.mid(2, ePos - 2);
  const int exponent = e.mid(ePos + 1).toInt();
  while (ziffern.size() > 1 && ziffern.endsWith(QLatin1Char('0'))) ziffern.chop(1);

  QString text = wert < 0 ? QStringLiteral("-") : QString();
  if (exponent >= 15 || std::abs(wert) < 1e-5) {
    text += ziffern.left(1);
    if (ziffern.size() > 1) text += QLatin1Char(',') + ziffern.mid(1);
    text += QLatin1Char('E') + QString::number(exponent);
    return text;
  }
  // 0.012 has the digits "12" and exponent -2, so one zero follows the comma: "0,012".
  if (exponent < 0) return text + QStringLiteral("0,") + QString(-exponent - 1, QLatin1Char('0')) + ziffern;
  // 1234.5 has exponent 3, so four digits precede the comma; 1200 is down to "12" and gets two
  // zeros back.
  const int ganz = exponent + 1;
  if (ziffern.size() <= ganz) return text + ziffern + QString(ganz - ziffern.size(), QLatin1Char('0'));
  return text + ziffern.left(ganz) + QLatin1Char(',') + ziffern.mid(ganz);
}
