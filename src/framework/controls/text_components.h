// Two companions of a label, on the same node: one translates it, the other opens its links.
#pragma once

#include "engine/input/pointer_router.h"

namespace ringlight {

/// Shows the translation of its field `key`.
class UILocalization : public Component {
public:
    static inline std::function<std::string(UILocalization&, const std::string& key)> localizationGetter;

    std::string key;

    virtual void refreshView();
    void fields(Fields& f) override { f("key", key); }

private:
    void onEnable() override;
    void onDisable() override;
};

/// Opens the address of the link that is clicked.
class LinkHandlerForTMPText : public PointerHandler {
public:
    void onClick(Vec2 point) override;
};

}  // namespace ringlight
