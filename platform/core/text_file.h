#pragma once
// Text files of the data folder (style names, custom colours, footers,
// exports): Windows-1252, lines ended by CR LF; reading takes LF alone too.
#include <QString>
#include <QStringList>
#include <optional>

namespace textfile {

// The lines of the file, without line ends; nullopt when it cannot be read.
std::optional<QStringList> readLines(const QString& path);
// The same for at most `maxBytes` bytes, a bound that fits the file's use
// (a style name, a colour list): of a longer file only the lines that end
// within the bound are taken and the rest is never read.
std::optional<QStringList> readLines(const QString& path, qint64 maxBytes);
// Writes every line followed by CR LF, atomically; a failure is reported.
bool writeLines(const QString& path, const QStringList& lines);

}  // namespace textfile
