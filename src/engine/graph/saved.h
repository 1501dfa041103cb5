// How a class joins a saved object graph: SAVED_FIELDS names it and lists its fields, once, for reading and writing.
//
// A field may be a bool, int, std::int64_t, float, std::string, DateTime, BigInteger, std::vector (a list),
// SavedArray, OrderedMap, a std::shared_ptr to another saved class, or a std::optional where null differs from empty.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The class's name in the file, then its fields. Names and order are the file format.
#define SAVED_FIELDS(name, ...)                                    \
    static constexpr std::string_view kSavedName = name;           \
    static constexpr std::string_view kSavedFields = #__VA_ARGS__; \
    template <class Visitor>                                       \
    void VisitFields(Visitor&& visitor) {                          \
        visitor(__VA_ARGS__);                                      \
    }

namespace engine {

/// A vector that the file records as an array rather than as a list.
template <class T>
struct SavedArray : std::vector<T> {
    using std::vector<T>::vector;
    SavedArray(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}
};

/// Specialise with a kName to save an enumeration.
template <class Enum>
struct SavedEnum;

/// Records are shared, so that a manager can keep one while the list it is in grows. None is ever null.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

}  // namespace engine
