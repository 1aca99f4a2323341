// Makes a component class known to templates under its own name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ringlight {

class Component;

/// A class's name without its namespaces.
std::string className(const std::type_info& type);

template <class T>
const std::string& className() {
    static const std::string name = className(typeid(T));
    return name;
}

namespace ComponentTypes {
using Factory = std::unique_ptr<Component> (*)();
void add(const std::string& name, Factory factory);
/// Throws if no class has that name.
std::unique_ptr<Component> create(std::string_view name);
}  // namespace ComponentTypes

/// Define one in the class's source file: `const ComponentType<Slider> sliderType;`
template <class... Classes>
struct ComponentType {
    ComponentType() { (ComponentTypes::add(className<Classes>(), make<Classes>), ...); }

private:
    template <class T>
    static std::unique_ptr<Component> make() {
        return std::make_unique<T>();
    }
};

}  // namespace ringlight
