#pragma once
// Every message box of the program: German buttons, and one seam through
// which tests answer the boxes and read their texts.
#include <QString>

class QWidget;

namespace messages {

enum class Kind { Information, Question, InformationQuestion, Warning, Error, Hint };
enum class Answer { Ok, Yes, No, Abort };

struct Box {
  Kind kind;
  QString title;
  QString text;
};

// Answers a box instead of the user.
class Answerer {
 public:
  virtual ~Answerer() = default;
  virtual Answer answer(const Box& box) = 0;
};
// Null restores the real boxes.
void setAnswerer(Answerer* answerer);

// Information with "OK".
void information(const QString& text, const QString& title = QString());
// Question with "Ja" and "Nein"; true on "Ja".
bool question(const QString& text, const QString& title = QString());
// The same question under the information icon.
bool informationQuestion(const QString& text, const QString& title = QString());
// Warning with "Ja" and "Abbrechen"; true on "Ja".
bool warningYesAbort(const QString& text, const QString& title = QString());
// Warning with "Ja" and "Nein"; true on "Ja".
bool warningYesNo(const QString& text, const QString& title = QString());
// Error with "OK".
void error(const QString& text, const QString& title = QString());
// The box titled "Hinweis" with "OK", for refused input.
void hint(const QString& text);
void beep();

// The titles used when a caller gives none.
QString defaultTitle(Kind kind);

}  // namespace messages
