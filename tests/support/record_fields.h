#pragma once
// Checks of a record layout against hand-made bytes, both ways.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/core/cp1252.h"
#include "platform/core/record.h"

// The field reads `wert` from the hand-made `bytes`, and writing `wert`
// into a fresh record gives those bytes (length byte and text).
inline void expectTextField(const QByteArray& bytes, TextField feld, const QString& wert) {
  SCOPED_TRACE(feld.offset);
  EXPECT_EQ(readText(bytes.constData(), feld), wert);
  Record neu(int(bytes.size()));
  neu.setText(feld, wert);
  const int n = 1 + int(cp1252::encode(wert).size());
  EXPECT_EQ(neu.bytes().mid(feld.offset, n), bytes.mid(feld.offset, n));
}
