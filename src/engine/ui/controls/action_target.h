// For a component that answers to <Button action="Name"/> on or below its node.
#pragma once

#include <string_view>

namespace engine {

class ActionTarget {
public:
    /// False passes the name on to those further up.
    virtual bool RunAction(std::string_view name) = 0;

protected:
    ~ActionTarget() = default;
};

}  // namespace engine
