// The JSON objects and CSV rows lee-route prints, one a line.
#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <cstdint>
#include <string>
#include <vector>

namespace lee::route {

// One JSON object whose members keep the order they are added in (a QJsonObject would sort
// them by key); each key and value is written by QJsonDocument.
class JsonLine {
public:
  JsonLine &Add(const char *Key, const QJsonValue &Value);
  JsonLine &Add(const char *Key, const JsonLine &Object);
  // A string, read as UTF-8: a byte that is not UTF-8 is written as U+FFFD.
  JsonLine &Add(const char *Key, const std::string &Text);
  JsonLine &Add(const char *Key, std::int64_t Number);
  JsonLine &Add(const char *Key, int Number) { return Add(Key, std::int64_t{Number}); }
  JsonLine &Add(const char *Key, std::size_t Number);
  JsonLine &Add(const char *Key, bool Flag) { return Add(Key, QJsonValue(Flag)); }
  JsonLine &Add(const char *Key, const char *Text) = delete; // would be taken as a bool
  // The object, compact, with no line break.
  std::string Text() const;

private:
  JsonLine &AddText(const char *Key, const QByteArray &Value);
  QByteArray Members;
};

// Seconds as a JSON number with six significant digits, as a stream prints a double.
QJsonValue JsonSeconds(double Seconds);

// One CSV row, its line break included: a field holding a comma, a quote or a line break is
// quoted, its quotes doubled.
std::string CsvRow(const std::vector<std::string> &Fields);

} // namespace lee::route
