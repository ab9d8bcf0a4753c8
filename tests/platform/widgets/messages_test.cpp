/*
 * Checks the message functions with scripted replies instead of a user. The fixture installs a
 * ScriptedAnswerer through messages::setAnswerer; each message then leaves a Box in its shown
 * list, and a question takes its reply from its script list. Two tables run through the notices
 * and the questions, and expectShown compares the one recorded box with the table row. The shown
 * list grows with each message, so it is cleared before the next.
 */
#include "platform/widgets/messages.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/antworten.h"

namespace {

using messages::Answer;
using messages::Kind;

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { messages::setAnswerer(&answerer_); }
  // The answerer is a member of the fixture, so it must be taken out before the fixture is
  // destroyed, or later messages would go to a dead object.
  void TearDown() override { messages::setAnswerer(nullptr); }

  // Expects exactly one box since the last clear. A failed ASSERT leaves only this helper; the
  // calling test goes on.
  void expectShown(Kind kind, const char* title, const char* text) {
    ASSERT_EQ(answerer_.shown.size(), 1);
    const messages::Box& box = answerer_.shown.front();
    EXPECT_EQ(box.kind, kind);
    EXPECT_EQ(box.title.toStdString(), title);
    EXPECT_EQ(box.text.toStdString(), text);
  }

  ScriptedAnswerer answerer_;
};

// show passes on the text alone; a row with its own title sets it inside its lambda.
struct NoticeCase {
  const char* what;
  std::function<void(const QString& text)> show;
  Kind kind;
  const char* title;
};

TEST_F(MessagesTest, NoticesAreRecordedWithTheirDefaultTitle) {
  const NoticeCase cases[] = {
      {"information", [](const QString& t) { messages::information(t); }, Kind::Information, "Information"},
      {"hint", [](const QString& t) { messages::hint(t); }, Kind::Hint, "Hinweis"},
      {"error", [](const QString& t) { messages::error(t); }, Kind::Error, "Fehler"},
      {"information titled", [](const QString& t) { messages::information(t, "Jahresabschluss"); }, Kind::Information,
       "Jahresabschluss"},
      {"error titled", [](const QString& t) { messages::error(t, "Datei"); }, Kind::Error, "Datei"},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.what);
    answerer_.shown.clear();
    c.show("Die Miete für März fehlt.");
    expectShown(c.kind, c.title, "Die Miete für März fehlt.");
  }
  messages::beep();  // silent while answered by script
}

struct QuestionCase {
  const char* what;
  std::function<bool(const QString& text, const QString& title)> ask;
  Kind kind;
  const char* title;
};

TEST_F(MessagesTest, QuestionsAreTrueOnlyForYes) {
  const QuestionCase cases[] = {
      {"question", [](auto& t, auto& title) { return messages::question(t, title); }, Kind::Question, "Bestätigen"},
      {"informationQuestion", [](auto& t, auto& title) { return messages::informationQuestion(t, title); },
       Kind::InformationQuestion, "Information"},
      {"warningYesAbort", [](auto& t, auto& title) { return messages::warningYesAbort(t, title); }, Kind::Warning,
       "Warnung"},
      {"warningYesNo", [](auto& t, auto& title) { return messages::warningYesNo(t, title); }, Kind::Warning, "Warnung"},
  };
  const struct {
    Answer answer;
    bool yes;
  } answers[] = {{Answer::Yes, true}, {Answer::No, false}, {Answer::Abort, false}, {Answer::Ok, false}};

  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& a : answers) {
      SCOPED_TRACE(int(a.answer));
      answerer_.shown.clear();
      answerer_.script = {a.answer};
      // The empty title asks for the default, which is the title column of the row. The call after
      // this loop passes "Mieter" and expects that instead.
      EXPECT_EQ(c.ask("Mieter löschen?", QString()), a.yes);
      expectShown(c.kind, c.title, "Mieter löschen?");
    }
    answerer_.shown.clear();
    answerer_.script = {Answer::Yes};
    EXPECT_TRUE(c.ask("Mieter löschen?", "Mieter"));
    expectShown(c.kind, "Mieter", "Mieter löschen?");
  }
  // Each question must use up its scripted reply; one left over would answer the next question.
  EXPECT_TRUE(answerer_.script.isEmpty());
}

}  // namespace
