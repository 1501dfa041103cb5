// Screens for trying the bridges out by hand: --scene UtilsTest, BuglyTest or FirebaseTest.
#pragma once

#include "engine/ui/controls/action_target.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace devtools {

/// Each button's action is one call of the device's utilities, or one post to the server.
class UtilsTest : public Component, public ActionTarget {
public:
    void Bind(Fields& fields) override;
    bool RunAction(std::string_view name) override;

    Handle<Text> txt;

protected:
    void OnStart() override;

private:
    bool ShowFact(std::string_view name);
    void SendPost();
    void SendEvent();
};

/// Fails on purpose after a while.
class BuglyTest : public Component {
protected:
    void OnStart() override;
};

class FirebaseTest : public Component {
protected:
    void OnStart() override;
};

/// A pop-up with one button, which calls back once for each showing.
class TestResultShow : public Component {
public:
    void Bind(Fields& fields) override;
    void Show(Action action);

    static inline Handle<TestResultShow> Instance;

    Handle<Button> Btn;

protected:
    void OnWake() override;

private:
    Action callBack;
};

}  // namespace devtools
