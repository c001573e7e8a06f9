#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The bits of JSON that scenario scripts read and dumps write.
namespace courtmark::json {

// Reads a whole JSON string literal (quotes included) into UTF-8; false if it is not one.
bool parseString(std::string_view literal, std::string& out);
// A JSON string literal for UTF-8 text.
std::string quote(std::string_view text);
// Microseconds as seconds, shortest exact decimal with at least one fraction digit ("6.1").
std::string seconds(std::int64_t micros);
// A float as the shortest decimal that reads back as the same float ("0.8", "1.0").
std::string number(float value);

}  // namespace courtmark::json
