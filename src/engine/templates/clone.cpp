#include "engine/templates/templates.h"

namespace ringlight::Templates {
namespace {

class Copier {
public:
    std::unique_ptr<Node> copyTree(const Node& original) {
        auto copy = std::make_unique<Node>(original.name);
        // Only the placement is taken over whole; the rest of the node is copied piece by piece below.
        static_cast<Placement&>(*copy) = original;  // NOLINT(cppcoreguidelines-slicing)
        copy->aliases = original.aliases;
        copy->setActive(original.isActive());
        copies_[&original] = copy.get();
        for (const auto& component : original.components()) copyComponent(*component, *copy);
        for (const auto& child : original.children()) copy->addChild(copyTree(*child));
        return copy;
    }

    /// Comes after the whole tree, since a field may point anywhere in it.
    void copyFields() {
        for (const auto& [original, copy] : components_) {
            Fields from;
            Fields to;
            original->fields(from);
            copy->fields(to);
            for (std::size_t i = 0; i < to.list().size(); ++i) {
                to.list()[i].copy(to.list()[i].member, from.list()[i].member, copies_);
            }
        }
        for (const auto& [original, copy] : components_) copy->onLoaded();
    }

private:
    void copyComponent(Component& original, Node& node) {
        Component& copy = node.addComponent(ComponentTypes::create(className(typeid(original))));
        copy.setEnabled(original.isEnabled());
        copies_[&original] = &copy;
        components_.emplace_back(&original, &copy);
    }

    CopyMap copies_;
    std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

Node& clone(const Node& original, Node& parent) {
    Copier copier;
    auto copy = copier.copyTree(original);
    copier.copyFields();
    return parent.addChild(std::move(copy));
}

}  // namespace ringlight::Templates
