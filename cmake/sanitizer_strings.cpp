// Every member of std::string, compiled optimised a little with the sanitizers (see the top CMakeLists.txt).
//
// With the undefined-behaviour checks of object sizes Clang hardly inlines std::string's members, even optimised, so
// a program calls one shared copy of each: the copy of the first object on the link line that has one. Without this
// file that is a test's or a program's own unoptimised object, whose copies call a dozen more unoptimised helpers for
// every character appended; the libraries optimised for the tests then run their text work through those. This file
// is linked first into every program of the sanitizer build, so that all code uses the optimised copies, which carry
// the same checks.
#include <iterator>
#include <string>

template class std::basic_string<char>;

// The class's instantiation leaves out its member templates and the free templates around it, which the libraries'
// text work calls as often: making a string from a C string or a range, and walking one with its iterators (a
// range-for's comparison is the free operator==, which reads each iterator's base()).
template std::string::basic_string(const char*, const std::allocator<char>&);
template void std::string::_M_construct(const char*, const char*, std::forward_iterator_tag);
template void std::string::_M_construct(char*, char*, std::forward_iterator_tag);
template class __gnu_cxx::__normal_iterator<char*, std::string>;
template class __gnu_cxx::__normal_iterator<const char*, std::string>;
template bool __gnu_cxx::operator==(const __gnu_cxx::__normal_iterator<char*, std::string>&,
                                    const __gnu_cxx::__normal_iterator<char*, std::string>&);
template bool __gnu_cxx::operator==(const __gnu_cxx::__normal_iterator<const char*, std::string>&,
                                    const __gnu_cxx::__normal_iterator<const char*, std::string>&);
template bool std::operator==(const std::string&, const char*);
