/*
 * Checks the login dialog TPasswort and the password settings dialog TPassw against an options
 * file on disk. PasswordTest replaces the main window's services with lambdas that log their
 * calls, so a test can compare what was asked for and in which order. A test typically writes a
 * prepared options file, hands over the steps for the dialog, opens it with FormCreate or Oeffnen,
 * and then looks at messages, globals and the bytes of the file. Two parameterised suites hold
 * tables of entries and results; single tests cover cases such as a damaged field, a failed write
 * and reopening.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "records/core/hauptfenster_dienste.h"
#include "records/core/kodierer.h"
#include "records/core/optionen.h"
#include "records/core/optionen_roh.h"
#include "records/core/startpasswort.h"
#include "shell/widgets/passwort_dialoge.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_size_limit.h"

namespace {

const QString kOpt = QStringLiteral("Domivo.opt");
// The fixture's password, hashed by Python's own PBKDF2 (make_password_fixtures.py).
const QString kFixturPasswort = QStringLiteral("Geheim7");
constexpr int kFeld = 802;  // Passworttext: length byte, then 50 bytes
// One past the field: 802 + 1 length byte + 50 text bytes = 853.
constexpr int kFeldEnde = 853;

const QString kFalschLogin =
    QStringLiteral("\n               Das Paßwort ist falsch.        \n  Die Programmausführung wird abgebrochen.   \n");
const QString kAbweichend = QStringLiteral("\n   Die Passwörter stimmen nicht überein.     \n");
const QString kGeloescht = QStringLiteral(
    "\n                 Das Passwort war richtig.       \n           Das alte Passwort wurde gelöscht.           ");
const QString kGespeichert = QStringLiteral("\n    Neues Passwort gespeichert.      \n");
const QString kFalsch = QStringLiteral(
    "\n                 Das Passwort war falsch.     \n         Das alte Passwort wurde nicht gelöscht.           ");

// Returns a copy with the password field replaced and no other field set; an empty feldtext stands
// for options without a password.
QByteArray mit_passwortfeld(QByteArray opt, const QString& feldtext) {
  Optionssatz s;
  s.assign(opt);
  // All 51 bytes are cleared first, so that no remains of a longer old text can stand behind a
  // shorter new one.
  std::fill(s.data() + kFeld, s.data() + kFeldEnde, '\0');
  s.setText(Optionssatz::Passworttext, feldtext);
  return s.bytes();
}

class PasswordTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // What the dialogs ask of the main window.
    Hauptfenster_Dienste_setzen({
        .Datenbild_zeigen = [this] { datenbild_.push_back(true); },
        .Befehl_vorbereiten = [this](bool) { datenbild_.push_back(false); },
        .Hilfe = [this](int kontext) { hilfe_.push_back(kontext); },
        .Bildschirm = [this] { ++bildschirm_; },
        .Fenster = &fenster_,
    });
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }

  QWidget fenster_;
  // true for each request to show the data screen, false for each command prepared, in the order
  // they came. {false, true} thus means put away, then brought back.
  std::vector<bool> datenbild_;
  int bildschirm_ = 0;
  std::vector<int> hilfe_;
};

// --- the login ---------------------------------------------------------------

TEST_F(PasswordTest, NoPasswordNoLogin) {
  writeFile(kOpt, fixture(QStringLiteral("default_options.opt")));
  TPasswort login;
  bool geoeffnet = false;
  // Would run only if FormCreate started an event loop; it then closes the dialog, so the test
  // fails instead of hanging. Otherwise the timer dies with login.
  QTimer::singleShot(0, &login, [&] {
    geoeffnet = true;
    login.reject();
  });
  login.FormCreate();
  EXPECT_FALSE(geoeffnet);
  EXPECT_EQ(Passwort_ok, 1);
  EXPECT_TRUE(datenbild_.empty());
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

enum class Abschluss { Weiter, Beenden, Schliessfeld };

struct Loginfall {
  const char* name;
  const char* eingabe;
  Abschluss abschluss;
  // Goes into byte 240 of the options; with 1 the data screen stays off after the login.
  int datenbild_aus;
  bool ok;
};

void PrintTo(const Loginfall& f, std::ostream* os) { *os << f.name; }

class LoginTest : public PasswordTest, public ::testing::WithParamInterface<Loginfall> {};

TEST_P(LoginTest, AnswersDecideWhetherTheProgramRuns) {
  const Loginfall& f = GetParam();
  QByteArray opt = fixture(QStringLiteral("password_options.opt"));
  opt[240] = char(f.datenbild_aus);
  writeFile(kOpt, opt);
  TPasswort login;
  Im_Dialog(login, [&] {
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Domivo Zugangskontrolle"));
    EXPECT_EQ(datenbild_, std::vector<bool>{false});  // hidden while asking
    QTest::keyClicks(login.Edit1, QString::fromUtf8(f.eingabe));
    // One # for each typed character: "Geheim7 " with its blank gives eight. strlen counts bytes,
    // which fits because the entries are plain ASCII.
    EXPECT_EQ(login.Edit1->displayText(), QString(int(strlen(f.eingabe)), u'#'));
    switch (f.abschluss) {
      case Abschluss::Weiter: QTest::mouseClick(login.Button1, Qt::LeftButton); break;
      case Abschluss::Beenden: QTest::mouseClick(login.Button2, Qt::LeftButton); break;
      case Abschluss::Schliessfeld: login.close(); break;
    }
  });
  login.FormCreate();
  EXPECT_FALSE(login.isVisible());
  EXPECT_EQ(Passwort_ok, f.ok ? 1 : 0);
  if (f.ok) {
    EXPECT_TRUE(answerer_.shown.isEmpty());
    EXPECT_TRUE(Startpasswort.isEmpty());
    // The second entry depends on the case: {false, true} with datenbild_aus 0, {false, false}
    // with 1.
    EXPECT_EQ(datenbild_, (std::vector<bool>{false, f.datenbild_aus != 1}));
    EXPECT_TRUE(fenster_.windowState() & Qt::WindowMaximized);
  } else if (f.abschluss == Abschluss::Weiter) {
    EXPECT_EQ(texte(), QStringList{kFalschLogin});
    EXPECT_EQ(datenbild_, std::vector<bool>{false});
  } else {
    EXPECT_TRUE(answerer_.shown.isEmpty());
  }
  EXPECT_EQ(readFile(kOpt), opt);  // the login writes nothing
}

// The entry must match exactly: a small first letter or a blank behind it is refused. Typing the
// right text counts for nothing unless Button1 is clicked.
INSTANTIATE_TEST_SUITE_P(Password, LoginTest,
                         ::testing::Values(Loginfall{"right_data_screen_off", "Geheim7", Abschluss::Weiter, 1, true},
                                           Loginfall{"right_data_screen_on", "Geheim7", Abschluss::Weiter, 0, true},
                                           Loginfall{"lower_case", "geheim7", Abschluss::Weiter, 0, false},
                                           Loginfall{"blank_behind", "Geheim7 ", Abschluss::Weiter, 0, false},
                                           Loginfall{"empty", "", Abschluss::Weiter, 0, false},
                                           Loginfall{"beenden_with_right_text", "Geheim7", Abschluss::Beenden, 0,
                                                     false},
                                           Loginfall{"close_box", "Geheim7", Abschluss::Schliessfeld, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordTest, LoginAsksForDamagedFieldAndRefusesEverything) {
  // The field holds the result of Text_kodieren here, which is not a form the login accepts.
  // Neither the plain password nor the field's own text may open it.
  const QString feld = Text_kodieren(u"Geheim7");
  writeFile(kOpt, mit_passwortfeld(fixture(QStringLiteral("default_options.opt")), feld));
  for (const QString& eingabe : {kFixturPasswort, feld}) {
    SCOPED_TRACE(eingabe.toStdString());
    Passwort_ok = 0;
    TPasswort login;
    bool geoeffnet = false;
    Im_Dialog(login, [&] {
      geoeffnet = true;
      QTest::keyClicks(login.Edit1, eingabe);
      QTest::mouseClick(login.Button1, Qt::LeftButton);
    });
    login.FormCreate();
    EXPECT_TRUE(geoeffnet);
    EXPECT_EQ(Passwort_ok, 0);
  }
}

TEST_F(PasswordTest, LoginLabelClickFocusesTheField) {
  writeFile(kOpt, fixture(QStringLiteral("password_options.opt")));
  TPasswort login;
  Im_Dialog(login, [&] {
    // Takes the focus away from Edit1 first, so that the check cannot pass without the click.
    login.Button2->setFocus();
    QTest::mouseClick(login.Label1, Qt::LeftButton);
    EXPECT_TRUE(login.Edit1->hasFocus());
    login.reject();
  });
  login.FormCreate();
}

// --- the password settings ---------------------------------------------------

enum class Danach { Unveraendert, Leer, Neu };

struct Aenderungsfall {
  const char* name;
  const char* gespeichert;  // nullptr: none; "fixture": the fixture's hash; otherwise the raw field
  const char* eingabe1;
  const char* eingabe2;
  std::optional<QString> meldung;
  Danach danach;
  // Needed with Danach::Neu, where it is the password the stored field must accept; it differs
  // from eingabe1 if blanks were cut off.
  const char* neues_passwort = "";
};

void PrintTo(const Aenderungsfall& f, std::ostream* os) { *os << f.name; }

class SettingsTest : public PasswordTest, public ::testing::WithParamInterface<Aenderungsfall> {};

TEST_P(SettingsTest, SaveSetsRemovesOrKeeps) {
  const Aenderungsfall& f = GetParam();
  QByteArray vorher = fixture(QStringLiteral("password_options.opt"));
  // Without a stored password the field is emptied, with "fixture" the file keeps its hash, and
  // any other text goes into the field as it is.
  if (!f.gespeichert)
    vorher = mit_passwortfeld(vorher, QString());
  else if (strcmp(f.gespeichert, "fixture") != 0)
    vorher = mit_passwortfeld(vorher, QString::fromUtf8(f.gespeichert));
  writeFile(kOpt, vorher);
  opt_lesen1();

  TPassw dialog;
  Im_Dialog(dialog, [&] {
    EXPECT_EQ(dialog.PageControl1->tabText(0), QStringLiteral("Passwort"));
    if (f.gespeichert) {
      EXPECT_EQ(dialog.Label6->text(), QStringLiteral("     Passwort vorhanden"));
      EXPECT_EQ(dialog.Label4->text(),
                QStringLiteral("Zum ändern des Passwortes bitte das gültige Passwort 2 x eingeben:"));
    } else {
      EXPECT_EQ(dialog.Label6->text(), QStringLiteral("Kein Passwort vorhanden"));
      EXPECT_EQ(dialog.Label4->text(), QStringLiteral("Neues Passwort eingeben und wiederholen."));
    }
    QTest::keyClicks(dialog.Edit1, QString::fromUtf8(f.eingabe1));
    QTest::keyClicks(dialog.Edit2, QString::fromUtf8(f.eingabe2));
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
  });
  dialog.Oeffnen();

  EXPECT_EQ(texte(), f.meldung ? QStringList{*f.meldung} : QStringList{});
  EXPECT_EQ(bildschirm_, 1);
  EXPECT_EQ(datenbild_, (std::vector<bool>{false, false}));  // the fixture has the data screen off
  const QByteArray nachher = readFile(kOpt);
  ASSERT_EQ(nachher.size(), 1076);
  switch (f.danach) {
    case Danach::Unveraendert: EXPECT_EQ(nachher, vorher); break;
    case Danach::Leer: EXPECT_EQ(nachher, mit_passwortfeld(vorher, QString())); break;
    case Danach::Neu: {
      Optionssatz s;
      s.assign(nachher);
      // The stored text is not compared with a fixed value. It is put into the old options, which
      // must then equal the new file, and is tested with Passwort_pruefen.
      const QString feld = s.text(Optionssatz::Passworttext);
      EXPECT_EQ(nachher, mit_passwortfeld(vorher, feld));  // nothing else changed, no old bytes behind it
      EXPECT_TRUE(Passwort_pruefen(QString::fromUtf8(f.neues_passwort), feld));
      // Applies to the entry " neu 1 ": stored is "neu 1", with the outer blanks cut and the inner
      // one kept, so the untrimmed text must be refused.
      if (strcmp(f.eingabe1, f.neues_passwort) != 0) {
        EXPECT_FALSE(Passwort_pruefen(QString::fromUtf8(f.eingabe1), feld));
      }
      break;
    }
  }
  // Any later save of the options keeps what the dialog left.
  ASSERT_TRUE(opt_speichern());
  EXPECT_EQ(readFile(kOpt).mid(kFeld, kFeldEnde - kFeld), nachher.mid(kFeld, kFeldEnde - kFeld));
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// A stored password has to be removed before a new one can be set: replace_without_remove types
// neu1 twice, which is checked against the old password and refused. Unequal entries are reported
// first, so remove_mismatch gets that message although its first entry is right. Empty entries, or
// blanks alone where nothing is stored, end without a message.
INSTANTIATE_TEST_SUITE_P(
    Password, SettingsTest,
    ::testing::Values(
        Aenderungsfall{"new", nullptr, "neu1", "neu1", kGespeichert, Danach::Neu, "neu1"},
        Aenderungsfall{"new_with_blanks_at_ends", nullptr, " neu 1 ", " neu 1 ", kGespeichert, Danach::Neu, "neu 1"},
        Aenderungsfall{"new_mismatch", nullptr, "neu1", "neu2", kAbweichend, Danach::Unveraendert},
        Aenderungsfall{"new_both_empty", nullptr, "", "", std::nullopt, Danach::Unveraendert},
        Aenderungsfall{"new_only_blanks", nullptr, "   ", "   ", std::nullopt, Danach::Unveraendert},
        Aenderungsfall{"remove", "fixture", "Geheim7", "Geheim7", kGeloescht, Danach::Leer},
        Aenderungsfall{"remove_other_case", "fixture", "geheim7", "geheim7", kFalsch, Danach::Unveraendert},
        Aenderungsfall{"remove_blank_behind", "fixture", "Geheim7 ", "Geheim7 ", kFalsch, Danach::Unveraendert},
        Aenderungsfall{"remove_mismatch", "fixture", "Geheim7", "Geheim8", kAbweichend, Danach::Unveraendert},
        Aenderungsfall{"replace_without_remove", "fixture", "neu1", "neu1", kFalsch, Danach::Unveraendert},
        Aenderungsfall{"stored_both_empty", "fixture", "", "", std::nullopt, Danach::Unveraendert},
        Aenderungsfall{"damaged_field_typed", "xyz", "xyz", "xyz", kFalsch, Danach::Unveraendert}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordTest, FailedWriteIsNoSuccessAndKeepsNoPassword) {
  const QByteArray vorher = fixture(QStringLiteral("default_options.opt"));
  writeFile(kOpt, vorher);
  opt_lesen1();
  TPassw dialog;
  Im_Dialog(dialog, [&] {
    QTest::keyClicks(dialog.Edit1, QStringLiteral("neu1"));
    QTest::keyClicks(dialog.Edit2, QStringLiteral("neu1"));
    // An options file has 1076 bytes, so a limit of 100 makes the write fail. voll goes out of
    // scope with these steps, before the file is read again.
    FileSizeLimit voll(100);
    ASSERT_TRUE(voll.ok());
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
  });
  dialog.Oeffnen();
  EXPECT_FALSE(writeErrors_.isEmpty());
  EXPECT_FALSE(texte().contains(kGespeichert));
  EXPECT_EQ(readFile(kOpt), vorher);
  // A later save by another dialog must not store the password after all.
  EXPECT_FALSE(Passwort_vorhanden());
  EXPECT_EQ(Optionen.bytes().mid(kFeld, kFeldEnde - kFeld), vorher.mid(kFeld, kFeldEnde - kFeld));
}

// What is stored is what the field holds, however it got there.
TEST_F(PasswordTest, EntriesFollowTheFieldsWhetherHiddenOrNot) {
  writeFile(kOpt, fixture(QStringLiteral("default_options.opt")));
  opt_lesen1();
  TPassw dialog;
  Im_Dialog(dialog, [&] {
    ASSERT_TRUE(dialog.CheckBox1->isChecked());
    QLineEdit* e = dialog.Edit1;
    QTest::keyClicks(e, QStringLiteral("abc12"));
    EXPECT_EQ(e->displayText(), QStringLiteral("#####"));
    EXPECT_EQ(Eingabe1, QStringLiteral("abc12"));
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(Eingabe1, QStringLiteral("abc1"));
    // Typing at the front shows that Eingabe1 follows the text of the field and not the order of
    // the keys.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClicks(e, QStringLiteral("X"));
    EXPECT_EQ(Eingabe1, QStringLiteral("Xabc1"));
    // Xabc1 has five characters and the limit is ten, so d to h fit in behind the X, while i and j
    // are dropped.
    QTest::keyClicks(e, QStringLiteral("defghij"));  // the eleventh and twelfth are ignored
    EXPECT_EQ(Eingabe1, QStringLiteral("Xdefghabc1"));
    e->selectAll();
    // The text has eleven characters, one too many even though the selection would make room for
    // ten.
    e->insert(QStringLiteral("elf Zeichen"));  // an over-long paste is refused, not cut
    EXPECT_EQ(Eingabe1, QStringLiteral("Xdefghabc1"));
    QTest::mouseClick(dialog.CheckBox1, Qt::LeftButton);
    EXPECT_EQ(e->displayText(), QStringLiteral("Xdefghabc1"));
    EXPECT_EQ(Eingabe1, QStringLiteral("Xdefghabc1"));
    // The click on CheckBox1 must hand the focus back, so that typing can go on in Edit1.
    EXPECT_TRUE(e->hasFocus());
    QTest::keyClicks(dialog.Edit2, QStringLiteral("Xdefghabc1"));
    EXPECT_EQ(Eingabe2, QStringLiteral("Xdefghabc1"));
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
  });
  dialog.Oeffnen();
  EXPECT_EQ(texte(), QStringList{kGespeichert});
  // Loads the options again, so that the check reads the saved password and not what the dialog
  // left in memory.
  opt_lesen1();
  EXPECT_TRUE(Passwort_pruefen(u"Xdefghabc1", Optionen.text(Optionssatz::Passworttext)));
}

TEST_F(PasswordTest, ReopenedSettingsStartEmpty) {
  writeFile(kOpt, fixture(QStringLiteral("default_options.opt")));
  opt_lesen1();
  TPassw dialog;
  Im_Dialog(dialog, [&] {
    QTest::keyClicks(dialog.Edit1, QStringLiteral("abc"));
    // Button2 leaves without saving: the data screen comes back, and Bildschirm is not called.
    QTest::mouseClick(dialog.Button2, Qt::LeftButton);
  });
  dialog.Oeffnen();
  EXPECT_EQ(datenbild_, (std::vector<bool>{false, true}));
  EXPECT_EQ(bildschirm_, 0);
  // The same dialog object is opened a second time, so text left in the field or in Eingabe1 would
  // show here.
  Im_Dialog(dialog, [&] {
    EXPECT_TRUE(dialog.Edit1->text().isEmpty());
    EXPECT_TRUE(Eingabe1.isEmpty());
    EXPECT_TRUE(dialog.Edit1->hasFocus());
    QTest::mouseClick(dialog.Button3, Qt::LeftButton);
    dialog.close();
  });
  dialog.Oeffnen();
  EXPECT_EQ(hilfe_, std::vector<int>{2400});
  EXPECT_EQ(datenbild_, (std::vector<bool>{false, true, false, true}));
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_EQ(readFile(kOpt), fixture(QStringLiteral("default_options.opt")));
}

TEST_F(PasswordTest, ArrowKeysMoveBetweenControls) {
  TPassw dialog;
  Im_Dialog(dialog, [&] {
    struct Schritt {
      Qt::Key taste;
      QWidget* danach;
    };
    const Schritt schritte[] = {
        {Qt::Key_Down, dialog.CheckBox1}, {Qt::Key_Down, dialog.Edit2},   {Qt::Key_Down, dialog.Button1},
        {Qt::Key_Up, dialog.Edit2},       {Qt::Key_Up, dialog.CheckBox1}, {Qt::Key_Up, dialog.Edit1},
    };
    ASSERT_TRUE(dialog.Edit1->hasFocus());
    for (const Schritt& s : schritte) {
      SCOPED_TRACE(s.danach->objectName().toStdString());
      // The key goes to whichever control has the focus now, so each step starts where the last
      // one ended: three steps down from Edit1 to Button1, three back up.
      QTest::keyClick(QApplication::focusWidget(), s.taste);
      EXPECT_EQ(QApplication::focusWidget(), s.danach);
    }
    EXPECT_TRUE(dialog.CheckBox1->isChecked());  // arrows never toggle it
    dialog.reject();
  });
  dialog.Oeffnen();
}

}  // namespace
