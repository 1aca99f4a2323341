/*
 * Keeps the table from a component's bare class name to the function that makes one; `className`
 * gives the name that `add` files it under and `create` looks up.
 */
#include "engine/templates/component_type.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/scene/component.h"

namespace ringlight {
namespace {

auto& factories() {
    // Built on first use, so that static `ComponentType` objects in other source files can
    // register whatever order they are initialized in.
    static std::map<std::string, ComponentTypes::Factory, std::less<>> byName;
    return byName;
}

}  // namespace

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view qualified = readable.get();
    // "ringlight::Slider" gives "Slider"; without a colon, npos + 1 wraps to 0 and the whole name
    // stays.
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

void ComponentTypes::add(const std::string& name, Factory factory) {
    if (!factories().emplace(name, factory).second) throw std::logic_error("two components are named " + name);
}

std::unique_ptr<Component> ComponentTypes::create(std::string_view name) {
    const auto factory = factories().find(name);
    if (factory == factories().end()) throw std::runtime_error(fmt::format("no component or piece is named {}", name));
    return factory->second();
}

}  // namespace ringlight
