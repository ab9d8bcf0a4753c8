/*
 * Builds the German message boxes and turns the clicked button into an answer. The public box
 * functions differ just in the kind and the pair of answers they pass to show(), which fills in a
 * missing title and then either asks the installed Answerer or runs a modal QMessageBox.
 * g_answerer is the one piece of shared state, and while it is set beep() stays silent too.
 */
#include "platform/widgets/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace messages {
namespace {

// Not owned: the pointer is used until setAnswerer() replaces it, so the object must live at least
// that long.
Answerer* g_answerer = nullptr;

// Passing the same answer as `yes` and `no` gives a box with one button, and however it is closed
// that answer comes back.
Answer show(Kind kind, const QString& title, const QString& text, Answer yes, Answer no) {
  const Box box{kind, title.isEmpty() ? defaultTitle(kind) : title, text};
  // Asked after the default title is filled in, so the Answerer gets the title a user would read.
  if (g_answerer) return g_answerer->answer(box);

  QMessageBox mb(QApplication::activeWindow());
  mb.setWindowTitle(box.title);
  mb.setText(box.text);
  switch (kind) {
    case Kind::Information:
    case Kind::Hint: mb.setIcon(QMessageBox::Information); break;
    case Kind::Question: mb.setIcon(QMessageBox::Question); break;
    case Kind::InformationQuestion: mb.setIcon(QMessageBox::Information); break;
    case Kind::Warning: mb.setIcon(QMessageBox::Warning); break;
    case Kind::Error: mb.setIcon(QMessageBox::Critical); break;
  }
  auto label = [](Answer a) {
    switch (a) {
      case Answer::Ok: return QStringLiteral("OK");
      case Answer::Yes: return QStringLiteral("Ja");
      case Answer::No: return QStringLiteral("Nein");
      case Answer::Abort: return QStringLiteral("Abbrechen");
    }
    return QString();
  };
  QPushButton* first = mb.addButton(label(yes), QMessageBox::AcceptRole);
  QPushButton* second = nullptr;
  if (no != yes) second = mb.addButton(label(no), QMessageBox::RejectRole);
  mb.setDefaultButton(first);
  // Escape or closing the window counts as the second button, so a question left unanswered comes
  // back as `no`: warningYesAbort() then returns false.
  mb.setEscapeButton(second ? second : first);
  mb.exec();
  return mb.clickedButton() == first ? yes : no;
}

}  // namespace

void setAnswerer(Answerer* answerer) { g_answerer = answerer; }

QString defaultTitle(Kind kind) {
  switch (kind) {
    case Kind::Information: return QStringLiteral("Information");
    case Kind::Question: return QStringLiteral("Bestätigen");
    case Kind::InformationQuestion: return QStringLiteral("Information");
    case Kind::Warning: return QStringLiteral("Warnung");
    case Kind::Error: return QStringLiteral("Fehler");
    case Kind::Hint: return QStringLiteral("Hinweis");
  }
  return QString();
}

void information(const QString& text, const QString& title) {
  show(Kind::Information, title, text, Answer::Ok, Answer::Ok);
}
bool question(const QString& text, const QString& title) {
  return show(Kind::Question, title, text, Answer::Yes, Answer::No) == Answer::Yes;
}
bool informationQuestion(const QString& text, const QString& title) {
  return show(Kind::InformationQuestion, title, text, Answer::Yes, Answer::No) == Answer::Yes;
}
bool warningYesAbort(const QString& text, const QString& title) {
  return show(Kind::Warning, title, text, Answer::Yes, Answer::Abort) == Answer::Yes;
}
bool warningYesNo(const QString& text, const QString& title) {
  return show(Kind::Warning, title, text, Answer::Yes, Answer::No) == Answer::Yes;
}
void error(const QString& text, const QString& title) { show(Kind::Error, title, text, Answer::Ok, Answer::Ok); }
void hint(const QString& text) { show(Kind::Hint, QString(), text, Answer::Ok, Answer::Ok); }

void beep() {
  if (g_answerer) return;
  QApplication::beep();
}

}  // namespace messages
