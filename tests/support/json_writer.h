// SPDX-License-Identifier: GPL-3.0-or-later
// JSON for the programs that print the native engine's results for the tests of the editions
// (web_expected, web_class_expected, parity_expected): texts, booleans and tables of texts, put
// together into lists and objects value by value. Each function returns a value's JSON text.
#pragma once

#include "engine/common/text_table.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace json {

// The engine's texts are UTF-8, which JSON carries as it is; only quotes, backslashes and control
// characters are escaped.
inline std::string text(std::string_view value)
{
    std::string out = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

inline std::string boolean(bool value)
{
    return value ? "true" : "false";
}

// A list, its values added as JSON texts.
class List {
public:
    List& add(const std::string& value)
    {
        if (out_.size() > 1)
            out_ += ',';
        out_ += value;
        return *this;
    }
    std::string str() const { return out_ + ']'; }

private:
    std::string out_ = "[";
};

// An object, its fields added in order with their values as JSON texts.
class Object {
public:
    Object& add(std::string_view name, const std::string& value)
    {
        if (out_.size() > 1)
            out_ += ',';
        out_ += text(name);
        out_ += ':';
        out_ += value;
        return *this;
    }
    std::string str() const { return out_ + '}'; }

private:
    std::string out_ = "{";
};

// A table as a list of rows, each a list of its cells' texts; the header row first.
inline std::string table(const TextTable& cells)
{
    List rows;
    for (int row = 0; row < cells.rows(); ++row) {
        List columns;
        for (int column = 0; column < cells.columns(); ++column)
            columns.add(text(cells.cell(column, row)));
        rows.add(columns.str());
    }
    return rows.str();
}

} // namespace json
