#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// JSON as scenario scripts, dumps and the match export read and write it.
namespace courtmark::json {

// Reads a whole JSON string literal (quotes included) into UTF-8; false if it is not one.
bool parseString(std::string_view literal, std::string& out);
// A JSON string literal for UTF-8 text.
std::string quote(std::string_view text);
// Microseconds as seconds, shortest exact decimal with at least one fraction digit ("6.1").
std::string seconds(std::int64_t micros);
// A float as the shortest decimal that reads back as the same float ("0.8", "1.0").
std::string number(float value);

// A parsed JSON value, with the line of the text it began on.
struct Value {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;  // a string's contents, or a number as written
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> members;
    int line = 1;

    // The member of an object, or nullptr.
    const Value* find(std::string_view key) const;
};

struct ParseError {
    int line = 1;
    std::string what;
};

// The whole text as one JSON value, or where and why it is not one.
std::variant<Value, ParseError> parse(std::string_view text);

}  // namespace courtmark::json
