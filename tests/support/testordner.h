#pragma once
// Fixture: a fresh folder per test, write failures recorded instead of shown.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class Testordner : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Path of a file in the folder under test.
  virtual QString path(const QString& name) const;
  QByteArray readFile(const QString& name) const;
  void writeFile(const QString& name, const QByteArray& bytes) const;

  QTemporaryDir dir_;
  QStringList writeErrors_;
};

// Bytes of a hand-made fixture in tests/data.
QByteArray fixture(const QString& name);
