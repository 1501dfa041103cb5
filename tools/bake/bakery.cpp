/*
 * Runs bake jobs, keeps their results in a cache and assembles packages from it. Flush turns each
 * pending job into a key made from its name, recipe and inputs, runs the jobs whose key has no
 * cached result, and then writes the packages whose contents changed. Results add up over several
 * flushes, since jobs of different flushes may fill one package. Errors are collected as
 * complaints and thrown together, so one run shows as many as possible. Finish must come after the
 * last job, because it deletes every package that no result names.
 */
#include "bake/bakery.h"

#include <openssl/evp.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "build_settings.h"
#include "engine/assets/library.h"
#include "engine/core/cipher.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

std::string Digest(ByteSpan bytes) {
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_sha1(), nullptr);
    // Keeps 16 of the 20 bytes of SHA-1, as 32 hex digits. These become file names in the cache,
    // so a change here makes every job bake again.
    return fmt::format("{:02x}", fmt::join(digest, digest + 16, ""));
}

// A cached result is two files: the entries, and the short list of their packages, which is all that most runs read.
void Store(const Output& output, const Path& file) {
    ByteWriter out;
    std::string packages;
    for (const auto& [package, name, bytes] : output.entries) {
        out.WriteString(package);
        out.WriteString(name);
        out.WriteArray(bytes);
        packages += package + "\n";
    }
    WriteFile(file, out.bytes);
    // Written last, because RunMissing takes this file as the sign of a complete result. If a run
    // stops between the two writes, the job simply runs again.
    WriteFile(Path(file).concat(".packages"), AsBytes(packages));
}

std::vector<Output::Entry> Restore(const Path& file) {
    const Bytes stored = ReadFile(file);
    std::vector<Output::Entry> entries;
    for (ByteReader in(stored); in.Remaining() > 0;) {
        // The braces matter: they make the three reads happen from left to right, in the order in
        // which Store wrote them. Function arguments would give no such promise.
        entries.push_back({in.ReadString(), in.ReadString(), in.ReadArray<std::uint8_t>()});
    }
    return entries;
}

}  // namespace

void Output::Add(std::string_view package, std::string_view name, std::string_view extension, Bytes bytes) {
    // The manifest alone is opened by a name with a capital.
    const std::string fileName = package == build::kPlatformFolder ? std::string(package) : ToLower(package);
    entries.push_back({fileName, fmt::format("{}.{}", name, extension), std::move(bytes)});
}

Bakery::Bakery(Path projectFolder, Path build) : project(std::move(projectFolder)), buildFolder(std::move(build)) {
    const char* sharedCache = std::getenv("BAKE_CACHE");
    cacheFolder = sharedCache ? Path(sharedCache) : buildFolder / "bake-cache";
    library.Scan(project);
    // Mounts what an earlier bake left, so that assets can be loaded before the first Flush.
    Assets().Mount(PackageFolder(), build::kScrambleKey);
}

Path Bakery::PackageFolder() const {
    return DataFolder() / "AllAssetBundles" / build::kPlatformFolder;
}

std::vector<Path> Bakery::Files(const Path& folder, std::string_view extension) const {
    std::vector<Path> files;
    if (!fs::is_directory(project / folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(project / folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) {
            // Paths relative to the project keep fingerprints of folders the same in every
            // checkout, which a shared cache relies on.
            files.push_back(entry.path().lexically_relative(project));
        }
    }
    // The file system lists files in no fixed order, and a folder's fingerprint depends on the
    // order here.
    std::ranges::sort(files);
    return files;
}

void Bakery::Add(Job job) {
    pending.push_back(std::move(job));
}

void Bakery::Complain(std::string message) {
    // Several jobs may trip over the same broken source, which is then reported once. The list has
    // no lock of its own, so worker threads must hold one when they call this.
    if (std::ranges::count(complaints, message) == 0) complaints.push_back(std::move(message));
}

void Bakery::Try(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Complain(error.what());
    }
}

void Bakery::FailIfComplaints() {
    // The complaints are not cleared, so once this has thrown, every later Flush throws too.
    if (!complaints.empty()) Fail("{}", fmt::join(complaints, "\n"));
}

const std::string& Bakery::Fingerprint(const Path& input) {
    // Each input is read once and remembered as long as the Bakery lives, so a file edited during
    // a run isn't noticed until the next.
    if (const auto known = fingerprints.find(input); known != fingerprints.end()) return known->second;
    std::string fingerprint;
    if (fs::is_directory(project / input)) {
        // An empty extension matches every file. Names count as well as contents, so renaming a
        // file bakes again.
        for (const Path& file : Files(input, "")) fingerprint += file.string() + Fingerprint(file);
    } else if (input.is_absolute()) {
        fingerprint = fmt::format("{} {}", fs::file_size(input), fs::last_write_time(input).time_since_epoch().count());
    } else {
        fingerprint = ReadTextFile(project / input);
    }
    return fingerprints[input] = Digest(AsBytes(fingerprint));
}

std::string Bakery::KeyOf(const Job& job) {
    // The recipe is reduced to a digest of fixed length first. Inputs are taken in the order
    // listed, so reordering them changes the key.
    std::string everything = job.name + Digest(job.recipe);
    for (const Path& input : job.inputs) everything += Fingerprint(input);
    return Digest(AsBytes(everything));
}

void Bakery::RunMissing(const std::vector<std::string>& keys) {
    std::mutex mutex;
    std::atomic<int> baked = 0;
    // Runs one job unless its result is cached. The exception is caught here because one that left
    // a worker thread would end the whole program.
    const auto run = [&](std::size_t index) {
        if (fs::exists(cacheFolder / (keys[index] + ".packages"))) return;
        try {
            Output output;
            pending[index].run(output);
            Store(output, cacheFolder / keys[index]);
            ++baked;
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            Complain(fmt::format("{} (baking {})", error.what(), pending[index].name));
        }
    };

    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each increment hands out a different index, so no job is run by two workers. Those
            // for the main thread are passed over and wait for the loop below.
            for (std::size_t index; (index = next++) < pending.size();) {
                if (!pending[index].onMainThread) run(index);
            }
        });
    }
    // Destroying the threads joins them, so all side-by-side jobs are done before the main thread
    // takes its turn.
    workers.clear();
    for (std::size_t index = 0; index < pending.size(); ++index) {
        if (pending[index].onMainThread) run(index);
    }
    if (baked > 0) fmt::print("baked {} of {}\n", baked.load(), pending.size());
}

void Bakery::Flush() {
    std::vector<std::string> keys;
    for (const Job& job : pending) Try([&] { keys.push_back(KeyOf(job)); });
    // A job whose key failed adds none, which would shift the keys after it away from their jobs.
    // Stopping here keeps keys[i] the key of pending[i].
    FailIfComplaints();
    RunMissing(keys);
    FailIfComplaints();

    pending.clear();
    for (const std::string& key : keys) {
        const std::string packages = ReadTextFile(cacheFolder / (key + ".packages"));
        Result& result = results.emplace_back(Result{key});
        for (const std::string_view package : Words(packages)) result.packages.emplace(package);
    }
    WritePackages();
    // Mounts again, so that later jobs and checks load the packages just written.
    Assets().Mount(PackageFolder(), build::kScrambleKey);
}

void Bakery::WritePackages() {
    std::map<std::string, std::vector<std::string>> keysByPackage;
    for (const Result& result : results) {
        for (const std::string& package : result.packages) keysByPackage[package].push_back(result.key);
    }
    // The manifest lists every other package with its size, so it comes last.
    std::string list;
    const auto write = [&](const std::string& package, const std::vector<std::string>& keys, bool isManifest) {
        const Path file = PackageFolder() / package, stampFile = buildFolder / "bake-stamps" / package;
        // The stamp records what a package was made from: the scramble key, the keys of its jobs
        // in order and, for the manifest, the list of the others.
        const std::string stamp = fmt::format("{} {} {}", build::kScrambleKey, fmt::join(keys, " "),
                                              isManifest ? Md5Text(AsBytes(list)) : "");
        // The package itself must exist too, since Finish deletes packages but leaves their
        // stamps.
        if (fs::exists(file) && fs::exists(stampFile) && ReadTextFile(stampFile) == stamp) return;

        std::map<std::string, Bytes> entries;
        for (const std::string& key : keys) {
            for (Output::Entry& entry : Restore(cacheFolder / key)) {
                // A cached result may hold entries for several packages, so the others are
                // skipped. A name made twice is an error, as one entry would silently replace the
                // other.
                if (entry.package == package && !entries.emplace(entry.name, std::move(entry.bytes)).second) {
                    Fail("two sources both make {} in the package {}", entry.name, package);
                }
            }
        }
        if (isManifest) entries[fmt::format("{}.{}", kPackageList, TextAsset::kExtension)] = ToBytes(list);
        WriteFile(file, WritePackage(entries, build::kScrambleKey));
        // Comes after the package, so a run that stops in between leaves no matching stamp and the
        // package is written again.
        WriteFile(stampFile, AsBytes(stamp));
    };
    for (const auto& [package, keys] : keysByPackage) {
        if (package == build::kPlatformFolder) continue;
        write(package, keys, false);
        // The size is read from the disk, so it is right for packages that were left as they were
        // too.
        list += fmt::format("{} {}\n", package, fs::file_size(PackageFolder() / package));
    }
    // A bake of part of the content leaves the manifest as the whole bake made it.
    if (const auto manifest = keysByPackage.find(build::kPlatformFolder); manifest != keysByPackage.end()) {
        write(build::kPlatformFolder, manifest->second, true);
    }
}

void Bakery::Finish() {
    Flush();
    std::set<std::string> made;
    for (const Result& result : results) made.insert(result.packages.begin(), result.packages.end());
    // The loop below throws if the folder is missing, as it would be when no job made anything.
    fs::create_directories(PackageFolder());
    for (const auto& entry : fs::directory_iterator(PackageFolder())) {
        if (!made.contains(entry.path().filename().string())) fs::remove(entry.path());
    }
}

}  // namespace bake
