/*
 * Finds modules by class name and runs their methods by name. An absent class gives null, so
 * callers can do without it, but an absent method on a class that is there fails.
 */
#include "engine/platform/native_module.h"

#include "engine/core/error.h"

namespace engine {

void NativeArguments::FailArgument(std::size_t index) {
    // Call reads its result through At as well, so a method that returns the wrong type is
    // reported as value 1.
    Fail("value {} of a module call is missing or of the wrong type", index + 1);
}

NativeRef NativeObject::Make(std::string className) {
    auto object = std::make_shared<NativeObject>();
    object->className = std::move(className);
    return object;
}

NativeValue NativeObject::Invoke(std::string_view method, std::span<const NativeValue> arguments) const {
    const auto found = methods.find(method);
    if (found == methods.end()) Fail("{} has no method {}", className, method);
    return found->second(NativeArguments(arguments));
}

NativeObject& NativeModules::Add(const std::string& className) {
    // Adding a name again replaces its object; references handed out before keep the old one.
    return *(Service<NativeModules>().classes[className] = NativeObject::Make(className));
}

NativeRef NativeModules::Bind(const std::string& className) {
    const auto& classes = Service<NativeModules>().classes;
    const auto found = classes.find(className);
    return found == classes.end() ? nullptr : found->second;
}

NativeRef NativeModules::GetInstance(const std::string& className) {
    const NativeRef type = Bind(className);
    return type ? type->Call<NativeRef>("GetInstance") : nullptr;
}

}  // namespace engine
