// The steps that safe writing is made of. Each is an Error if it fails; a test overrides them to fail on purpose.
#pragma once

#include "engine/core/bytes.h"

namespace engine {

class Disk {
public:
    virtual ~Disk() = default;

    virtual Bytes Read(const std::filesystem::path& file);
    /// Like Rename, returns only once the change would survive a power cut.
    virtual void Write(const std::filesystem::path& file, ByteSpan contents);
    /// Replaces `to` in one move.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual void Remove(const std::filesystem::path& file);

    /// Whatever happens, the file afterwards holds either all it held before or all of the new contents.
    void Replace(const std::filesystem::path& file, ByteSpan contents);
};

}  // namespace engine
