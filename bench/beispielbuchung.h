#pragma once
// The booking the house benchmarks fill their files with: twelve flats,
// forty categories, five hundred descriptions, costs going out.
#include <QDate>

#include "platform/core/dates.h"
#include "records/core/objektdatei.h"

inline Objektsatz Beispielbuchung(int i, const QDate& datum) {
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, QStringLiteral("Wohnung %1").arg(i % 12 + 1));
  s.setText(Objektsatz::Rubrik, QStringLiteral("Rubrik %1").arg(i % 40));
  s.setText(Objektsatz::Bezeichnung, QStringLiteral("Buchung %1").arg(i % 500));
  s.setText(Objektsatz::Datum, dates::format(datum));
  s.setNumber(Objektsatz::Betrag, -12.5 - i % 300);
  return s;
}

// A booking file of `buchungen` such bookings, ten a day from 1 January 2000.
inline QByteArray Beispielhaus(int buchungen) {
  QByteArray inhalt;
  inhalt.reserve(qsizetype(buchungen) * Objektsatz::Size);
  for (int i = 0; i < buchungen; ++i) inhalt.append(Beispielbuchung(i, QDate(2000, 1, 1).addDays(i / 10)).bytes());
  return inhalt;
}
