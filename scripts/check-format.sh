#!/usr/bin/env bash
# Checks that every C++ source of the project follows .clang-format; prints the files that do not.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "every C++ source follows .clang-format"
