#include "tests/support/data_folder.h"

#include <QFile>

#include "platform/core/files.h"
#include "records/core/datenhaltung.h"

messages::Answer ScriptedAnswerer::answer(const messages::Box& box) {
  shown.append(box);
  const bool asks = box.kind == messages::Kind::Question || box.kind == messages::Kind::InformationQuestion ||
                    box.kind == messages::Kind::Warning;
  if (!asks) return messages::Answer::Ok;
  if (script.isEmpty()) {
    ADD_FAILURE() << "unexpected question: " << box.text.toStdString();
    return messages::Answer::No;
  }
  return script.takeFirst();
}

void DataFolderTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  Datenhaltung_Zuruecksetzen();
  Datenordner = dir_.path() + QLatin1Char('/');
  messages::setAnswerer(&answerer_);
  files::setWriteErrorHandler([this](const QString& text) { writeErrors_.append(text); });
}

void DataFolderTest::TearDown() {
  files::setWriteErrorHandler({});
  messages::setAnswerer(nullptr);
  Datenhaltung_Zuruecksetzen();
}

QString DataFolderTest::path(const QString& name) const { return Datenordner + name; }

QByteArray DataFolderTest::readFile(const QString& name) const {
  QFile f(path(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DataFolderTest::writeFile(const QString& name, const QByteArray& bytes) const {
  QFile f(path(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray fixture(const QString& name) {
  QFile f(QStringLiteral(DOMIVO_TEST_DATA "/") + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  return f.readAll();
}
