// Modules of the device, reached by class and method name. A port would forward these calls to the real ones;
// here they are objects of our own, and any of them may be absent.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/service.h"

namespace engine {

class NativeObject;
using NativeRef = std::shared_ptr<NativeObject>;
using NativeValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, std::string, std::vector<std::string>, NativeRef>;

class NativeArguments {
public:
    explicit NativeArguments(std::span<const NativeValue> values) : values(values) {}

    /// An Error unless there is one of exactly this type.
    template <class T>
    const T& At(std::size_t index) const {
        const T* value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
        if (!value) FailArgument(index);
        return *value;
    }

private:
    [[noreturn]] static void FailArgument(std::size_t index);

    std::span<const NativeValue> values;
};

/// A class, an instance, or a proxy through which a module calls back. Once defined, any thread may call it.
class NativeObject {
public:
    using Method = std::function<NativeValue(NativeArguments)>;

    static constexpr const char* kConstructor = "<init>";

    static NativeRef Make(std::string className);

    /// The body takes NativeArguments or nothing, and returns a value or nothing.
    template <class Body>
    NativeObject& Define(std::string name, Body body) {
        if constexpr (std::is_invocable_v<Body>) {
            return Define(std::move(name), [body](NativeArguments) { return body(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Body, NativeArguments>>) {
            methods[std::move(name)] = [body](NativeArguments given) { return body(given), NativeValue(); };
        } else {
            methods[std::move(name)] = body;
        }
        return *this;
    }

    /// An Error if there is no such method, or it returns something else.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... arguments) const {
        const std::initializer_list<NativeValue> values{ValueOf(arguments)...};
        [[maybe_unused]] const NativeValue result = Invoke(method, values);
        if constexpr (!std::is_void_v<Result>) return NativeArguments({&result, 1}).At<Result>(0);
    }

    std::string className;

private:
    static NativeValue ValueOf(NativeValue value) { return value; }
    static NativeValue ValueOf(std::same_as<std::string_view> auto text) { return std::string(text); }
    NativeValue Invoke(std::string_view method, std::span<const NativeValue> arguments) const;

    std::map<std::string, Method, std::less<>> methods;
};

class NativeModules {
public:
    /// A new class, whose static methods and constructor are then defined on it.
    static NativeObject& Add(const std::string& className);
    static void Remove(const std::string& className) { Service<NativeModules>().classes.erase(className); }

    /// These give null if the class is absent.
    static NativeRef Bind(const std::string& className);
    static NativeRef GetInstance(const std::string& className);
    template <class... Args>
    static NativeRef New(const std::string& className, const Args&... arguments) {
        const NativeRef type = Bind(className);
        return type ? type->Call<NativeRef>(NativeObject::kConstructor, arguments...) : nullptr;
    }

    /// What some modules want as their first argument.
    static NativeRef CurrentActivity() { return Service<NativeModules>().activity; }

private:
    std::map<std::string, NativeRef> classes;
    NativeRef activity = NativeObject::Make("Activity");
};

}  // namespace engine
