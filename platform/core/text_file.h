#pragma once
// Text files of the data folder (style names, custom colours, footers,
// exports): Windows-1252, lines ended by CR LF; reading takes LF alone too.
#include <QString>
#include <QStringList>
#include <optional>

namespace textfile {

// The lines of the file, without line ends; nullopt when it cannot be read.
std::optional<QStringList> readLines(const QString& path);
// Writes every line followed by CR LF, atomically; a failure is reported.
bool writeLines(const QString& path, const QStringList& lines);

}  // namespace textfile
