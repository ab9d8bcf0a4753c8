#include "shell/widgets/hauptfenster.h"

#include <QLabel>
#include <QStatusBar>

#include "records/core/datenhaltung.h"

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("TForm1"));
  resize(1024, 720);
  StatusPanel0_ = new QLabel(this);
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  statusBar()->addWidget(StatusPanel0_, 1);
  Hauptfenster_Dienste_setzen({[this](const QString& t) { Statustext(t); }, [this] { Titel_setzen(); }});
  Titel_setzen();
}

void TForm1::Titel_setzen() {
  const QDate heute = QDate::currentDate();
  Jahrtext = heute.toString(QStringLiteral("yyyy"));
  Datumtext = heute.toString(QStringLiteral("dd.MM.yyyy"));
  setWindowTitle(Titelzeile(heute));
}

void TForm1::Statustext(const QString& text) { StatusPanel0_->setText(text); }
