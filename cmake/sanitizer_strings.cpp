// Every member of std::string, compiled optimised a little with the sanitizers (see the top CMakeLists.txt).
//
// With the undefined-behaviour checks of object sizes Clang hardly inlines std::string's members, even optimised, so
// a program calls one shared copy of each: the copy of the first object on the link line that has one. Without this
// file that is a test's or a program's own unoptimised object, whose copies call a dozen more unoptimised helpers for
// every character appended; the libraries optimised for the tests then run their text work through those. This file
// is linked first into every program of the sanitizer build, so that all code uses the optimised copies, which carry
// the same checks.
#include <string>

template class std::basic_string<char>;
