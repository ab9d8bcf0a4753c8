/*
 * Gives each test a temporary folder to read and write by file name, and collects the texts of
 * write errors in writeErrors_ through a handler that SetUp installs and TearDown removes.
 */
#include "tests/support/testordner.h"

#include <QFile>

#include "platform/core/files.h"

void Testordner::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  files::setWriteErrorHandler([this](const QString& text) { writeErrors_.append(text); });
}

// The handler captures this, so it must be gone before the fixture is destroyed.
void Testordner::TearDown() { files::setWriteErrorHandler({}); }

QString Testordner::path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

// A missing file and an empty one both read as no bytes.
QByteArray Testordner::readFile(const QString& name) const {
  QFile f(path(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Testordner::writeFile(const QString& name, const QByteArray& bytes) const {
  QFile f(path(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray fixture(const QString& name) {
  QFile f(QStringLiteral(DOMIVO_TEST_DATA "/") + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  return f.readAll();
}
