#pragma once
// Fixture: a fresh data folder per test, message boxes answered by script,
// write failures recorded instead of shown.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/widgets/messages.h"

class ScriptedAnswerer : public messages::Answerer {
 public:
  // Answers for the next boxes that ask something, in order.
  QList<messages::Answer> script;
  QList<messages::Box> shown;
  messages::Answer answer(const messages::Box& box) override;
};

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Path of a file in the data folder.
  QString path(const QString& name) const;
  QByteArray readFile(const QString& name) const;
  void writeFile(const QString& name, const QByteArray& bytes) const;

  QTemporaryDir dir_;
  ScriptedAnswerer answerer_;
  QStringList writeErrors_;
};

// Bytes of a hand-made fixture in tests/data.
QByteArray fixture(const QString& name);
