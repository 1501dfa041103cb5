// The pattern that every table follows. One list of columns gives the row, its holders and its facade:
//
//     auto food = StallFood_DataBase::GetPropertyByID(12013);     // the current chapter's; may be empty
//     for (const auto& item : Item_DataBase::All(2)) ...
//
// A table that is loaded also needs its line in catalogue.cpp.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/big_integer.h"
#include "engine/core/service.h"
#include "engine/core/type_name.h"
#include "namespaces.h"

namespace config {

/// As a chapter argument: the one that the player is in.
inline constexpr int kCurrentChapter = -1;

namespace detail {
[[noreturn]] void FailNoRow(std::string_view type);
[[noreturn]] void FailIndex(std::ptrdiff_t index, std::size_t count);
void LogMissingId(int id);
void LogBadIndex(int index);
/// 1 or 2; anything else is logged and gives 0.
int ResolveChapter(int chapterID);
}  // namespace detail

/// An array column, or a table's rows. It can be null, which isn't the same as empty, and its [] is checked.
template <class T>
class Array : public std::vector<T> {
public:
    Array() = default;
    Array(std::initializer_list<T> items) : std::vector<T>(items), present(true) {}
    static Array Empty() { return Array(std::initializer_list<T>()); }

    bool IsNull() const { return !present && this->empty(); }
    int Count() const { return static_cast<int>(this->size()); }
    const T& operator[](std::ptrdiff_t index) const {
        if (index < 0 || index >= Count()) [[unlikely]]
            detail::FailIndex(index, this->size());
        return this->data()[index];
    }

private:
    bool present = false;
};

using Long = std::int64_t;
using String = std::string;
using Ints = Array<int>;
using Floats = Array<float>;
using Strings = Array<std::string>;

/// A row or none. Reading through none is an error rather than a crash. Rows last for the run.
template <class Row>
class RowPtr {
public:
    RowPtr(const Row* row = nullptr) : row(row) {}

    const Row* operator->() const {
        if (!row) [[unlikely]]
            detail::FailNoRow(TypeName<Row>());
        return row;
    }
    const Row& operator*() const { return *operator->(); }
    operator const Row*() const { return row; }

private:
    const Row* row;
};

/// The first row that passes the test.
template <class Row, class Test>
RowPtr<Row> FindRow(const Array<Row>& rows, Test test) {
    for (const Row& row : rows) {
        if (test(row)) return &row;
    }
    return {};
}

/// The rows of one id in a table where they stand together, one a level; empty if it has none.
template <class Row>
std::span<const Row> LevelBlock(const Array<Row>& rows, int id) {
    const Row* first = FindRow(rows, [id](const Row& row) { return row.Key() == id; });
    const Row* last = first;
    while (last && last != rows.data() + rows.size() && last->Key() == id) ++last;
    return {first, last};
}

/// Level 0 gives the first row. Outside the id's block there is no row.
template <class Row>
RowPtr<Row> RowOfLevel(const Array<Row>& rows, int id, int level) {
    const std::span<const Row> block = LevelBlock(rows, id);
    const std::size_t index = level == 0 ? 0 : static_cast<std::size_t>(level) - 1;
    return index < block.size() ? &block[index] : nullptr;
}

/// The rows of one file. Variant 0 is a table that both chapters share.
template <class Row, int Variant>
struct Holder {
    /// Only the loader and tests write to it.
    static Array<Row>& DataArray() { return Service<Holder>().rows; }
    static int ArrayLenth() { return DataArray().Count(); }

    /// The first row with this key; a miss is logged.
    static RowPtr<Row> ByID(int id) {
        const RowPtr<Row> found = FindRow(DataArray(), [id](const Row& row) { return row.Key() == id; });
        if (!found) detail::LogMissingId(id);
        return found;
    }
    /// A bad index is logged and gives the first row.
    static RowPtr<Row> ByIndex(int index) {
        if (index >= 0 && index < ArrayLenth()) return &DataArray()[index];
        detail::LogBadIndex(index);
        return ArrayLenth() > 0 ? &DataArray()[0] : nullptr;
    }

    Array<Row> rows;
};

/// A table with one variant ignores the chapter.
template <class Row, bool PerChapter>
struct Facade {
    static RowPtr<Row> GetPropertyByID(int id, int chapterID = kCurrentChapter) {
        return With(chapterID, RowPtr<Row>(), [id]<class H>(H*) { return H::ByID(id); });
    }
    static RowPtr<Row> GetPropertyByIndex(int index, int chapterID = kCurrentChapter) {
        return With(chapterID, RowPtr<Row>(), [index]<class H>(H*) { return H::ByIndex(index); });
    }
    static int GetArrayLenth(int chapterID = kCurrentChapter) { return All(chapterID).Count(); }
    static const Array<Row>& GetArray(int /*index*/, int chapterID = kCurrentChapter) { return All(chapterID); }

    static const Array<Row>& All(int chapterID = kCurrentChapter) {
        static const Array<Row> none;
        return *With(chapterID, &none, []<class H>(H*) -> const Array<Row>* { return &H::DataArray(); });
    }
    static RowPtr<Row> AtLevel(int id, int level, int chapterID = kCurrentChapter) {
        return RowOfLevel(All(chapterID), id, level);
    }

private:
    template <class Result, class Action>
    static Result With(int chapterID, Result otherwise, Action action) {
        if constexpr (PerChapter) {
            switch (detail::ResolveChapter(chapterID)) {
                case 1: return action(static_cast<Holder<Row, 1>*>(nullptr));
                case 2: return action(static_cast<Holder<Row, 2>*>(nullptr));
                default: return otherwise;
            }
        } else {
            return action(static_cast<Holder<Row, 0>*>(nullptr));
        }
    }
};

}  // namespace config

// clang-format off
#define CONFIG_MEMBER(type, name) type name{};

#define CONFIG_ROW(family, extras)                                                  \
    struct family##_PropertyBase {                                                  \
        family##_COLUMNS(CONFIG_MEMBER)                                             \
        extras                                                                      \
    };                                                                              \
    using family##_Property = family##_PropertyBase;

#define CONFIG_HOLDER(family, name, variant)                                        \
    struct name##_Data : Holder<family##_PropertyBase, variant> {                   \
        template <class Self = Holder>                                              \
        static auto Get##name##_DataByID(int id) { return Self::ByID(id); }         \
        template <class Self = Holder>                                              \
        static auto Get##name##_DataByIndex(int at) { return Self::ByIndex(at); }   \
    };

#define CONFIG_SINGLE(family)                                                       \
    CONFIG_HOLDER(family, family, 0)                                                \
    using family##_DataBase = Facade<family##_PropertyBase, false>;

#define CONFIG_CHAPTERS(family)                                                     \
    using family##_1_Property = family##_PropertyBase;                              \
    using family##_2_Property = family##_PropertyBase;                              \
    CONFIG_HOLDER(family, family##_1, 1)                                            \
    CONFIG_HOLDER(family, family##_2, 2)                                            \
    using family##_DataBase = Facade<family##_PropertyBase, true>;

/// A ..._TABLE has a key column to look rows up by; a ..._LIST has none.
#define SINGLE_TABLE(family, key) CONFIG_ROW(family, int Key() const { return key; }) CONFIG_SINGLE(family)
#define CHAPTER_TABLE(family, key) CONFIG_ROW(family, int Key() const { return key; }) CONFIG_CHAPTERS(family)
#define SINGLE_LIST(family) CONFIG_ROW(family, ) CONFIG_SINGLE(family)
#define CHAPTER_LIST(family) CONFIG_ROW(family, ) CONFIG_CHAPTERS(family)
// clang-format on
