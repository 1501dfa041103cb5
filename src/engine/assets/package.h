// An asset package: a zip archive that starts some bytes into its file.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/core/bytes.h"

struct zip;

namespace engine {

/// What tells a file from one rewritten in place or put in its place since.
struct FileIdentity {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0;

    /// None if it can't be told.
    static std::optional<FileIdentity> Of(int descriptor);
    static std::optional<FileIdentity> Of(const std::filesystem::path& file);
    bool operator==(const FileIdentity&) const = default;
};

/// An entry's bytes where the package file holds them, read only as far as they are used. Should the file be cut short
/// beneath the game, as copying over it does, the pages it lost read as zeros; should it be rewritten or replaced, the
/// bytes may be anything. ChangedBeneath() tells either.
class MappedEntry {
public:
    /// Takes the descriptor, and `opened` is the file as its package found it.
    MappedEntry(const void* start, std::size_t length, std::size_t offset, int descriptor, FileIdentity opened);
    ~MappedEntry();

    /// Whether any mapped file has lost pages that were still mapped, or is no longer the file its package opened.
    /// Then what was read from it may be garbage, and the game can only save and stop.
    static bool ChangedBeneath();
    MappedEntry(const MappedEntry&) = delete;

    ByteSpan Span() const { return {static_cast<const std::uint8_t*>(start) + offset, length - offset}; }

private:
    const void* start;
    std::size_t length, offset;
    int descriptor;
    FileIdentity opened;
};

/// An asset that reads its bulk later keeps shared_from_this() and calls Read when it needs it.
class Package : public std::enable_shared_from_this<Package> {
public:
    /// Throws an Error if the file is missing or damaged.
    static std::shared_ptr<Package> Open(const std::filesystem::path& file, std::size_t offset);
    ~Package();

    const std::string& Name() const { return name; }

    /// Null if there is no such asset; an Error if it is damaged. While someone holds it, it is decoded only once.
    template <class T>
    AssetRef<T> Load(std::string_view assetName) {
        return std::static_pointer_cast<const T>(Load(assetName, T::kExtension, [](Bytes bytes, Package& package) {
            return std::shared_ptr<Asset>(T::Decode(std::move(bytes), package));
        }));
    }
    /// In name order.
    template <class T>
    std::vector<AssetRef<T>> LoadAll() {
        std::vector<AssetRef<T>> assets;
        for (const std::string& assetName : Names(T::kExtension)) assets.push_back(Load<T>(assetName));
        return assets;
    }

    /// The names of the assets of one kind, in order.
    std::vector<std::string> Names(std::string_view extension) const;
    bool Contains(std::string_view entry) const { return entries.contains(entry); }
    /// The bytes of an entry; an Error if it is missing or damaged.
    Bytes Read(std::string_view entry) const;
    /// The first entry found damaged since the engine was reset, or empty. The check at launch reads only each
    /// package's index, and without that entry the game would go on short of a panel or a scene, stuck.
    static const std::string& DamageFound();
    /// Keeps `said` as DamageFound(), unless something was found first.
    static void NoteDamage(std::string said);
    /// The file that a problem found with the packages begins by naming, without the English words around it.
    static std::string_view NamedIn(std::string_view problem) { return problem.substr(0, problem.find_first_of(": ")); }
    /// The same bytes mapped from the file, so that a large entry of which little is used costs little to open: a font
    /// with every Chinese character is twenty megabytes. Null if the entry is compressed, damaged or not as it was when
    /// the package was opened, or can't be mapped.
    std::shared_ptr<const MappedEntry> Map(std::string_view entry) const;

private:
    using Decoder = std::shared_ptr<Asset> (*)(Bytes, Package&);
    struct Entry {
        std::uint64_t index = 0;
        std::weak_ptr<const Asset> loaded;
        bool decoding = false;
    };

    Package() = default;
    AssetRef<Asset> Load(std::string_view assetName, std::string_view extension, Decoder decode);

    std::string name;
    std::filesystem::path file;
    std::size_t offset = 0;
    /// The file as it was opened; none if that couldn't be told.
    std::optional<FileIdentity> identity;
    zip* archive = nullptr;
    std::map<std::string, Entry, std::less<>> entries;
};

/// Stops the game, with the player told in their own words, once a file that it reads has changed beneath it or been
/// found damaged. Between frames, so that leaving can still save before anything read from such a file does harm.
void StopIfFilesFailed();

/// The bytes of a package file holding these entries.
Bytes WritePackage(const std::map<std::string, Bytes>& entries, std::size_t offset);

}  // namespace engine
