#pragma once

#include <cctype>
#include <ostream>
#include <string>

// A test-case description as a name GoogleTest and ctest accept: words joined by underscores.
inline std::string CaseName(const std::string& description) {
    std::string name;
    for (char ch : description) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            name += ch;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    return name;
}

// Lets a table row print as its description, so that ctest lists readable names.
#define PRINTS_AS_ITS_NAME(Case)                                                                   \
    inline void PrintTo(const Case& c, std::ostream* out) {                                        \
        *out << c.name;                                                                            \
    }
