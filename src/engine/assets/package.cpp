#include "engine/assets/package.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <zip.h>
#include <zlib.h>
#include <atomic>
#include <csignal>
#include <mutex>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/core/stop.h"

namespace engine {
namespace {

/// Larger than any font; a bigger size means the directory is garbage.
constexpr zip_uint64_t kMaxEntrySize = 64 << 20;
/// A mapped entry up to this size has its checksum compared, which costs well under a millisecond.
constexpr zip_uint64_t kMostChecked = 2 << 20;

struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ~ZipError() { zip_error_fini(this); }
};

/// A little-endian number in a zip header.
template <class T>
T Number(ByteSpan bytes, std::size_t at) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(bytes[at + i]) << (8 * i);
    return value;
}

bool ReadAt(int descriptor, std::uint64_t at, Bytes& into) {
    return pread(descriptor, into.data(), into.size(), static_cast<off_t>(at)) == static_cast<ssize_t>(into.size());
}

/// Where an entry's data begins in the file, or 0 if that can't be told: libzip doesn't say, so the central directory
/// and the entry's local header do, as the zip format lays them out. Both must agree with what libzip opened, so that a
/// damaged header or a file changed since can't have another entry's bytes mapped, nor any past the directory.
std::uint64_t DataStart(int descriptor, std::uint64_t zipStart, std::uint64_t fileSize, std::string_view entry,
                        const zip_stat_t& opened) {
    constexpr std::uint32_t kEnd = 0x06054b50, kCentral = 0x02014b50, kLocal = 0x04034b50;
    constexpr std::size_t kEndSize = 22, kCentralSize = 46, kLocalSize = 30, kMostComment = 0xffff;
    constexpr std::uint32_t kWide = 0xffffffff;
    if (fileSize < zipStart + kEndSize) return 0;
    Bytes tail(std::min<std::uint64_t>(fileSize - zipStart, kEndSize + kMostComment));
    if (!ReadAt(descriptor, fileSize - tail.size(), tail)) return 0;
    std::size_t end = tail.size() - kEndSize;
    while (Number<std::uint32_t>(tail, end) != kEnd) {
        if (end == 0) return 0;
        --end;
    }
    const auto directorySize = Number<std::uint32_t>(tail, end + 12), directory = Number<std::uint32_t>(tail, end + 16);
    // A zip64 directory is for files larger than any package.
    if (directory == kWide || zipStart + directory + directorySize > fileSize) return 0;
    Bytes central(directorySize);
    if (!ReadAt(descriptor, zipStart + directory, central)) return 0;
    for (std::size_t at = 0; at + kCentralSize <= central.size();) {
        if (Number<std::uint32_t>(central, at) != kCentral) return 0;
        const std::size_t nameSize = Number<std::uint16_t>(central, at + 28);
        const std::size_t next = at + kCentralSize + nameSize + Number<std::uint16_t>(central, at + 30) +
                                 Number<std::uint16_t>(central, at + 32);
        if (at + kCentralSize + nameSize > central.size()) return 0;
        const std::string_view name(reinterpret_cast<const char*>(central.data() + at + kCentralSize), nameSize);
        if (name != entry) {
            at = next;
            continue;
        }
        if (Number<std::uint16_t>(central, at + 10) != ZIP_CM_STORE ||
            Number<std::uint32_t>(central, at + 16) != opened.crc ||
            Number<std::uint32_t>(central, at + 20) != opened.size ||
            Number<std::uint32_t>(central, at + 24) != opened.size) {
            return 0;
        }
        const auto header = Number<std::uint32_t>(central, at + 42);
        Bytes local(kLocalSize + nameSize);
        if (header == kWide || !ReadAt(descriptor, zipStart + header, local)) return 0;
        if (Number<std::uint32_t>(local, 0) != kLocal || Number<std::uint16_t>(local, 8) != ZIP_CM_STORE ||
            Number<std::uint16_t>(local, 26) != nameSize ||
            !std::ranges::equal(std::span(local).subspan(kLocalSize), AsBytes(entry))) {
            return 0;
        }
        const std::uint64_t start = zipStart + header + kLocalSize + nameSize + Number<std::uint16_t>(local, 28);
        return start + opened.size <= zipStart + directory ? start : 0;
    }
    return 0;
}

/// The mapped ranges, where the bus-error handler looks. Fixed, since a signal handler may not allocate.
struct MappedRange {
    std::atomic<std::uintptr_t> start{0}, end{0};
};
constexpr std::size_t kMostMapped = 64;
MappedRange mappedRanges[kMostMapped];
std::atomic<bool> changedBeneath{false};
/// Every live entry, for ChangedBeneath() to look at its file.
std::mutex liveMutex;
std::vector<const MappedEntry*> live;
std::uintptr_t pageSize = 0;
struct sigaction usualBusError {};

struct DamageNote {
    std::string first;
};

/// Reading a page of a file that has been cut short is a bus error. Within a mapped entry, the page becomes a page of
/// zeros and the frame goes on, to be told by ChangedBeneath(); any other bus error is left to the usual handler.
void OnBusError(int, siginfo_t* info, void*) {
    // Only a fault has an address; a bus error sent by another process carries none.
    const bool fault = info->si_code > 0;
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (const MappedRange& range : mappedRanges) {
        if (!fault) break;
        if (address < range.start.load() || address >= range.end.load()) continue;
        void* page = static_cast<char*>(info->si_addr) - address % pageSize;
        if (mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
            changedBeneath = true;
            return;
        }
    }
    // A fault comes again as soon as this returns, and then the usual way; a sent one has to be sent again.
    sigaction(SIGBUS, &usualBusError, nullptr);
    if (!fault) raise(SIGBUS);
}

FileIdentity IdentityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

void HandleBusErrors() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &usualBusError);
    });
}

}  // namespace

std::optional<FileIdentity> FileIdentity::Of(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    return IdentityOf(status);
}

std::optional<FileIdentity> FileIdentity::Of(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return IdentityOf(status);
}

MappedEntry::MappedEntry(const void* start, std::size_t length, std::size_t offset, int descriptor, FileIdentity opened)
    : start(start), length(length), offset(offset), descriptor(descriptor), opened(opened) {
    HandleBusErrors();
    {
        const std::lock_guard lock(liveMutex);
        live.push_back(this);
    }
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    for (MappedRange& range : mappedRanges) {
        std::uintptr_t free = 0;
        if (!range.start.compare_exchange_strong(free, first)) continue;
        range.end = first + length;
        return;
    }
}

MappedEntry::~MappedEntry() {
    {
        const std::lock_guard lock(liveMutex);
        std::erase(live, this);
    }
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    for (MappedRange& range : mappedRanges) {
        if (range.start.load() != first) continue;
        range.end = 0;
        range.start = 0;
        break;
    }
    munmap(const_cast<void*>(start), length);
    ::close(descriptor);
}

bool MappedEntry::ChangedBeneath() {
    if (changedBeneath.load()) return true;
    // Rewritten in place at the same length or longer, a file loses no pages: only its times tell.
    const std::lock_guard lock(liveMutex);
    for (const MappedEntry* entry : live) {
        if (FileIdentity::Of(entry->descriptor) != entry->opened) changedBeneath = true;
    }
    return changedBeneath.load();
}

std::shared_ptr<Package> Package::Open(const std::filesystem::path& file, std::size_t offset) {
    ZipError error;
    std::error_code sizeError;
    if (std::filesystem::file_size(file, sizeError) <= offset || sizeError) {
        Fail("can't open the package {}: {}", file.string(), sizeError ? sizeError.message() : "it is too short");
    }

    std::shared_ptr<Package> package(new Package);
    package->name = file.filename().string();
    package->file = file;
    package->offset = offset;
    package->identity = FileIdentity::Of(file);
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
    const std::string said = fmt::format("{} in the package {} is damaged", entry, name);
    // Installing over the running game does that; it isn't damage that installing again would mend.
    if (FileIdentity::Of(this->file) != identity) {
        changedBeneath = true;
    } else {
        NoteDamage(said);
    }
    Fail("{}", said);
}

void Package::NoteDamage(std::string said) {
    if (std::string& first = Service<DamageNote>().first; first.empty()) first = std::move(said);
}

const std::string& Package::DamageFound() {
    static const std::string none;
    const DamageNote* note = FindService<DamageNote>();
    return note ? note->first : none;
}

void StopIfFilesFailed() {
    if (MappedEntry::ChangedBeneath()) {
        FailTelling(Stop::FilesChanged, "", "the game's files changed while it ran; start it again");
    }
    if (const std::string& damage = Package::DamageFound(); !damage.empty()) {
        FailTelling(Stop::FilesDamaged, std::string(Package::NamedIn(damage)),
                    "the game's files are damaged ({}); install the game again", damage);
    }
}

std::shared_ptr<const MappedEntry> Package::Map(std::string_view entry) const {
    const auto found = entries.find(entry);
    if (found == entries.end()) Fail("the package {} has no {}", name, entry);
    zip_stat_t stat;
    constexpr zip_uint64_t kNeeded = ZIP_STAT_COMP_METHOD | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC;
    if (zip_stat_index(archive, found->second.index, 0, &stat) != 0 || (stat.valid & kNeeded) != kNeeded ||
        stat.comp_method != ZIP_CM_STORE || stat.size == 0 || stat.comp_size != stat.size ||
        stat.size > kMaxEntrySize) {
        return nullptr;
    }
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    // Bytes from a file other than the one whose index was read could be anything.
    if (!identity || FileIdentity::Of(descriptor) != identity) {
        ::close(descriptor);
        return nullptr;
    }
    const std::uint64_t where = DataStart(descriptor, offset, identity->size, entry, stat);
    std::shared_ptr<const MappedEntry> mapped;
    if (where != 0) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t aligned = where / page * page;
        const std::size_t length = where - aligned + stat.size;
        void* memory = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, static_cast<off_t>(aligned));
        if (memory != MAP_FAILED) {
            mapped = std::make_shared<const MappedEntry>(memory, length, where - aligned, descriptor, *identity);
        }
    }
    if (!mapped) ::close(descriptor);
    // Checking a large one would read all of it, which mapping is there to spare; the face's own readers copy what they
    // read and bound every table by the entry's length, so damage there can draw a wrong shape but not read past it.
    if (mapped && stat.size <= kMostChecked) {
        const ByteSpan bytes = mapped->Span();
        if (crc32_z(crc32_z(0, nullptr, 0), bytes.data(), bytes.size()) != stat.crc) return nullptr;
    }
    return mapped;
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
