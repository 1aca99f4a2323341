// One property of one node, keyframed: what an animator's states are made of.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace ringlight {

struct Sprite;

class NodeTrack {
public:
    /// Whichever of the two the property uses.
    struct Value {
        Vec2 numbers{0};
        const Sprite* sprite = nullptr;
    };
    struct Property;

    /// `keys` is "TIME: VALUE [EASE], …". An empty path is the animator's own node. Throws on what it cannot read.
    NodeTrack(std::string path, std::string_view property, std::string_view keys, Ease defaultEase);

    /// Finds the node below `root`. The first time, what the node holds then is taken as its value at rest.
    void bind(Node& root);
    float length() const { return keys_.back().time; }
    void apply(float time) const;
    void rest() const;

private:
    struct Key {
        float time = 0;
        Value value;
        /// Of the move that ends at this key.
        Ease ease = Ease::Linear;
    };

    Key readKey(std::string_view text, Ease defaultEase) const;
    Value valueAt(float time) const;

    std::string path_;
    const Property* property_;
    std::vector<Key> keys_;
    Ref<Node> target_;
    std::optional<Value> atRest_;
};

}  // namespace ringlight
