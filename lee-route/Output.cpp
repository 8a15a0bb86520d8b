// The JSON objects and CSV rows lee-route prints, one a line.
#include "lee-route/Output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <charconv>

namespace lee::route {

namespace {

// Value as QJsonDocument writes it, compact: the one element of an array, its brackets cut.
QByteArray JsonText(const QJsonValue &Value) {
  // QJsonDocument holds only an array or an object at its top level, hence the wrapping: 24
  // becomes [24], four bytes, of which the middle two are kept.
  const QByteArray Array = QJsonDocument(QJsonArray{Value}).toJson(QJsonDocument::Compact);
  return Array.mid(1, Array.size() - 2);
}

} // namespace

// Value is appended as it stands and must already be JSON text; Key is quoted and escaped here.
JsonLine &JsonLine::AddText(const char *Key, const QByteArray &Value) {
  if (!Members.isEmpty())
    Members += ',';
  Members += JsonText(QString::fromUtf8(Key)) + ':' + Value;
  return *this;
}

JsonLine &JsonLine::Add(const char *Key, const QJsonValue &Value) {
  return AddText(Key, JsonText(Value));
}

JsonLine &JsonLine::Add(const char *Key, const JsonLine &Object) {
  return AddText(Key, QByteArray::fromStdString(Object.Text()));
}

JsonLine &JsonLine::Add(const char *Key, const std::string &Text) {
  return Add(Key, QJsonValue(QString::fromStdString(Text)));
}

JsonLine &JsonLine::Add(const char *Key, std::int64_t Number) {
  return Add(Key, QJsonValue(static_cast<qint64>(Number)));
}

JsonLine &JsonLine::Add(const char *Key, std::size_t Number) {
  return Add(Key, static_cast<std::int64_t>(Number));
}

std::string JsonLine::Text() const { return '{' + Members.toStdString() + '}'; }

QJsonValue JsonSeconds(double Seconds) {
  char Digits[32];
  // Rounds by way of text: 0.12345678 becomes "0.123457", which is parsed back into the double
  // returned.
  const auto Written =
      std::to_chars(Digits, Digits + sizeof Digits, Seconds, std::chars_format::general, 6);
  double Rounded = Seconds;
  std::from_chars(Digits, Written.ptr, Rounded);
  return Rounded;
}

std::string CsvRow(const std::vector<std::string> &Fields) {
  std::string Row;
  for (const std::string &F : Fields) {
    // Compares addresses, not contents, so a later field equal to the first still gets its comma.
    if (&F != &Fields.front())
      Row += ',';
    if (F.find_first_of(",\"\n\r") == std::string::npos) {
      Row += F;
      continue;
    }
    // A field a"b comes out as "a""b".
    Row += '"';
    for (const char C : F) {
      if (C == '"')
        Row += '"';
      Row += C;
    }
    Row += '"';
  }
  return Row + '\n';
}

} // namespace lee::route
