#include "platform/widgets/scanner.h"

// Placeholder until the SANE layer lands: no sources, no scans.
struct Scanner::Impl {};

QList<Scannerquelle> Scannerquellen() { return {}; }

Scanner::Scanner(QObject* parent) : QObject(parent), d_(std::make_unique<Impl>()) {}
Scanner::~Scanner() = default;
void Scanner::Quellen_suchen() { Q_EMIT Quellen_gefunden({}); }
bool Scanner::Scannen(const QString&) { return false; }
bool Scanner::Laeuft() const { return false; }
void Scanner::Warten() {}
