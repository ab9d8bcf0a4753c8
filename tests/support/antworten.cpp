/*
 * Records every box before answering: notices get Ok, while asking boxes take the next scripted
 * answer, or No and a test failure once the script is empty.
 */
#include "tests/support/antworten.h"

#include <gtest/gtest.h>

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
