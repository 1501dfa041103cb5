// Turns sources into packages. Bakers add jobs; a job runs only if something it depends on has changed.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "bake/markup/markup.h"
#include "engine/core/bytes.h"

namespace bake {

using namespace engine;
using Path = std::filesystem::path;

/// What one job makes.
class Output {
public:
    /// The package's name is lower-cased. Several jobs may fill one package.
    void Add(std::string_view package, std::string_view name, std::string_view extension, Bytes bytes);
    template <class T>
    void Add(std::string_view package, std::string_view name, Bytes bytes) {
        Add(package, name, T::kExtension, std::move(bytes));
    }

    struct Entry {
        std::string package, name;
        Bytes bytes;
    };
    std::vector<Entry> entries;
};

struct Job {
    std::string name;
    /// Files and folders whose contents decide the result, relative to the project. List the baker's own source
    /// folder too, so that changing the code bakes again. A file outside the project counts by size and date.
    std::vector<Path> inputs;
    /// Anything else that decides the result, such as an expanded element's Encode().
    Bytes recipe;
    /// Throws an Error that names the file, line and cause.
    std::function<void(Output&)> run;
    /// Jobs run side by side unless they use nodes or assets, which belong to the main thread.
    bool onMainThread = false;
};

class Bakery {
public:
    /// The cache is kept in the build folder, unless BAKE_CACHE names one to share between checkouts.
    Bakery(Path project, Path buildFolder);

    const Path& Project() const { return project; }
    /// Where the game finds its read-only data.
    Path DataFolder() const { return buildFolder / "data"; }
    Path PackageFolder() const;

    /// Files at any depth below a folder of the project, in order. None if there is no such folder.
    std::vector<Path> Files(const Path& folder, std::string_view extension) const;
    /// Knows every piece, style and constant of the content. Not for use inside a job.
    Markup& markup() { return library; }

    void Add(Job job);
    /// Runs the jobs added so far and writes their packages, so that later jobs and checks can load them.
    void Flush();
    /// Flushes, and removes the packages that nothing makes any more.
    void Finish();

    /// Notes a broken source and carries on, so that one run shows them all. The next Flush fails.
    void Complain(std::string message);
    /// Complains of the Error that the action throws, if any.
    void Try(const std::function<void()>& action);

private:
    struct Result {
        std::string key;
        std::set<std::string> packages;
    };

    std::string KeyOf(const Job& job);
    const std::string& Fingerprint(const Path& input);
    void RunMissing(const std::vector<std::string>& keys);
    void WritePackages();
    void FailIfComplaints();

    Path project, buildFolder, cacheFolder;
    Markup library;
    std::vector<Job> pending;
    std::vector<Result> results;
    std::map<Path, std::string> fingerprints;
    std::vector<std::string> complaints;
};

}  // namespace bake
