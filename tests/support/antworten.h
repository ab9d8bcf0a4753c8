#pragma once
// Message boxes answered by script: every box is recorded, the questions
// take the scripted answers in order.
#include <QList>

#include "platform/widgets/messages.h"

class ScriptedAnswerer : public messages::Answerer {
 public:
  // Answers for the next boxes that ask something, in order.
  QList<messages::Answer> script;
  QList<messages::Box> shown;
  messages::Answer answer(const messages::Box& box) override;
};
