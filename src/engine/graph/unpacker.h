// Checked access to a graph that came from a file. Anything but the expected type is an Error.
#pragma once

#include <memory>
#include <string_view>

#include "engine/graph/graph.h"

namespace engine::graph {

class Unpacker {
public:
    /// Refuses a graph that holds a class of the game's library which can't be reached from `rootType`.
    Unpacker(const Graph& graph, const Type& rootType);

    static std::uint64_t Bits(Value value, Primitive expected);
    const Object& Open(Value reference, const Type& expected);
    /// Null if the file's class has no such member.
    Value Member(const Object& object, std::string_view name);

    /// Where the record made from an object is kept, so that every reference to it gets the same one.
    std::shared_ptr<void>& Made(Value reference, const Type& expected);

private:
    const Object& Check(Value reference, const Type& expected) const;
    /// Containers are copied, so a file that refers to one over and over could otherwise ask for any amount of work.
    void Spend(std::size_t work);

    const Graph& graph;
    std::vector<std::shared_ptr<void>> made;
    std::size_t workLeft = 0;
};

}  // namespace engine::graph
