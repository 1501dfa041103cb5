#include "engine/assets/package.h"

#include <zip.h>

#include "engine/core/error.h"

namespace engine {
namespace {

/// Larger than any font; a bigger size means the directory is garbage.
constexpr zip_uint64_t kMaxEntrySize = 64 << 20;

struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ~ZipError() { zip_error_fini(this); }
};

}  // namespace

std::shared_ptr<Package> Package::Open(const std::filesystem::path& file, std::size_t offset) {
    ZipError error;
    std::error_code sizeError;
    if (std::filesystem::file_size(file, sizeError) <= offset || sizeError) {
        Fail("can't open the package {}: {}", file.string(), sizeError ? sizeError.message() : "it is too short");
    }

    std::shared_ptr<Package> package(new Package);
    package->name = file.filename().string();
    zip_source_t* source = zip_source_file_create(file.c_str(), offset, -1, &error);
    if (source) package->archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!package->archive) {
        zip_source_free(source);
        Fail("can't open the package {}: {}", file.string(), zip_error_strerror(&error));
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(package->archive, 0); ++i) {
        if (const char* entry = zip_get_name(package->archive, i, ZIP_FL_ENC_RAW)) package->entries[entry].index = i;
    }
    return package;
}

Package::~Package() {
    if (archive) zip_discard(archive);
}

std::vector<std::string> Package::Names(std::string_view extension) const {
    const std::string suffix = fmt::format(".{}", extension);
    std::vector<std::string> names;
    for (const auto& [entry, _] : entries) {
        if (entry.ends_with(suffix)) names.push_back(entry.substr(0, entry.size() - suffix.size()));
    }
    return names;
}

Bytes Package::Read(std::string_view entry) const {
    const auto found = entries.find(entry);
    if (found == entries.end()) Fail("the package {} has no {}", name, entry);

    zip_stat_t stat;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, found->second.index, 0),
                                                                 zip_fclose);
    if (file && zip_stat_index(archive, found->second.index, 0, &stat) == 0 && stat.size <= kMaxEntrySize) {
        Bytes bytes(stat.size);
        char extra;
        // The checksum is only compared by the read that finds the end.
        if (zip_fread(file.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()) &&
            zip_fread(file.get(), &extra, 1) == 0) {
            return bytes;
        }
    }
    Fail("{} in the package {} is damaged", entry, name);
}

AssetRef<Asset> Package::Load(std::string_view assetName, std::string_view extension, Decoder decode) {
    const auto found = entries.find(fmt::format("{}.{}", assetName, extension));
    if (found == entries.end()) return nullptr;
    auto& [entryName, entry] = *found;
    if (auto loaded = entry.loaded.lock()) return loaded;
    if (entry.decoding) Fail("{}/{} refers to itself", name, entryName);

    Bytes bytes = Read(entryName);
    std::shared_ptr<Asset> asset;
    entry.decoding = true;
    try {
        asset = decode(std::move(bytes), *this);
    } catch (const std::exception& error) {
        entry.decoding = false;
        Fail("{} (in {}/{})", error.what(), name, entryName);
    }
    entry.decoding = false;
    asset->name = assetName;
    asset->packageName = name;
    entry.loaded = asset;
    return asset;
}

Bytes WritePackage(const std::map<std::string, Bytes>& entries, std::size_t offset) {
    ZipError error;
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(zip_source_buffer_create(nullptr, 0, 0, &error),
                                                                        zip_source_free);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) Fail("can't make a package: {}", zip_error_strerror(&error));
    zip_source_keep(buffer.get());

    for (const auto& [entry, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
        // The bulk is compressed already, and storing keeps both baking and loading quick.
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, index, 0, 0);
    }
    if (zip_close(archive) != 0) {
        const std::string cause = zip_strerror(archive);
        zip_discard(archive);
        Fail("can't make a package: {}", cause);
    }

    zip_stat_t stat;
    zip_source_stat(buffer.get(), &stat);
    Bytes file(offset + stat.size);
    zip_source_open(buffer.get());
    zip_source_read(buffer.get(), file.data() + offset, stat.size);
    zip_source_close(buffer.get());
    return file;
}

}  // namespace engine
