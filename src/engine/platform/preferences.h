// A few small values kept by key in the writable folder, apart from the saved game. Each change is written at once.
#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

/// A key that is missing, or holds another type, reads as the fallback.
class Preferences {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, std::string fallback = {});
    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    /// Reads the file. A damaged one counts as empty.
    Preferences();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, T fallback) const;
    void Set(const std::string& key, Value value);
    std::string Text() const;

    std::map<std::string, Value> values;
    /// The keys that this run has looked at or set: the game's own, which a file too large to keep keeps first.
    mutable std::set<std::string> asked;
};

}  // namespace engine
