/*
 * Holds the values in a map that the constructor fills from a JSON file; reads are answered from
 * the map, and a changed value rewrites the whole file. Each key looked up or set is also noted in
 * asked, which decides what may go when the text outgrows the size that can be read back.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace engine {

namespace {
using nlohmann::json;

/// A few dozen short entries; a larger file is not ours, and parsing it could take the whole memory.
constexpr std::uintmax_t kMostFileSize = 64 << 10;

std::filesystem::path File() {
    return Device::WritableFolder() / "Preferences.json";
}

/// At least what the entry adds to the file.
template <class Value>
std::string EntryText(const std::string& key, const Value& value) {
    return std::visit(
        [&](const auto& held) {
            // Without the replace handler, dump would throw on text that isn't valid UTF-8.
            return json(key).dump(-1, ' ', false, json::error_handler_t::replace) +
                   json(held).dump(-1, ' ', false, json::error_handler_t::replace);
        },
        value);
}
}  // namespace

Preferences::Preferences() {
    std::error_code ignored;
    json stored;
    if (exists(File(), ignored))
        Guarded([&] { stored = json::parse(ReadTextFile(File(), kMostFileSize), nullptr, false); });
    // A missing file leaves null and broken JSON a discarded value. Neither is an object, so the
    // map stays empty.
    if (!stored.is_object()) return;
    for (const auto& [key, value] : stored.items()) {
        // Other kinds, such as booleans and nested objects, are skipped, so the next write drops
        // them from the file.
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) const {
    asked.insert(key);
    const auto entry = values.find(key);
    // Types aren't converted: a key that holds the int 3 gives GetFloat its fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Preferences::Set(const std::string& key, Value value) {
    asked.insert(key);
    // Setting the same value again costs no write. The type counts too, so an int 1 replaced by a
    // float 1 is written.
    if (values.contains(key) && values[key] == value) return;
    values[key] = std::move(value);
    std::string text = Text();
    // Only a file that isn't ours grows this large. Its entries that the game never asked for go, longest first, so
    // that the next start can read back all that the game keeps.
    if (text.size() > kMostFileSize) {
        std::vector<std::pair<std::size_t, std::string>> strangers;
        for (const auto& [name, held] : values) {
            // The key being set is in asked by now, so it can't be dropped for its own sake.
            if (!asked.contains(name)) strangers.emplace_back(EntryText(name, held).size(), name);
        }
        std::ranges::sort(strangers, std::greater());
        std::size_t over = text.size() - kMostFileSize;
        for (const auto& [size, name] : strangers) {
            if (over == 0) break;
            values.erase(name);
            // The size is unsigned, so no more is taken off than is left: with 100 over, entries
            // of 70 and 50 bring it to 30, then 0. Separators aren't counted, so this may drop an
            // entry too many but not too few.
            over -= std::min(over, size);
        }
        text = Text();
    }
    Guarded([&] {
        // If the game's own entries are too large by themselves, the old file stays as it was,
        // while the map keeps the new value for this run.
        if (text.size() > kMostFileSize) Fail("the preferences can't be kept: they'd be too large to read back");
        Device::CheckWritableFolder();
        WriteFile(File(), AsBytes(text));
    });
}

std::string Preferences::Text() const {
    json stored = json::object();
    for (const auto& entry : values) std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
    return stored.dump(1, ' ', false, json::error_handler_t::replace);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Service<Preferences>().Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Service<Preferences>().Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) {
    return Service<Preferences>().Get(key, std::move(fallback));
}

bool Preferences::HasKey(const std::string& key) {
    Preferences& preferences = Service<Preferences>();
    // Asking counts even when the key is absent.
    preferences.asked.insert(key);
    return preferences.values.contains(key);
}

void Preferences::SetInt(const std::string& key, int value) {
    Service<Preferences>().Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Service<Preferences>().Set(key, value);
}

void Preferences::SetString(const std::string& key, std::string value) {
    Service<Preferences>().Set(key, std::move(value));
}

}  // namespace engine
