#include "game/state/packs.h"

#include <limits>

#include "engine/core/bus.h"
#include "engine/core/run_state.h"
#include "framework/util/amounts.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "services/settings/config.h"

namespace ringlight {
namespace {

void grant(Currency::Type type, int amount) {
    if (amount <= 0) return;
    GameData::instance->currency.add(type, amount);
    raise(EventCurrencyBlast{type, IapPack::buttonPos});
}

}  // namespace

void IapPack::load() {
    FunData::load();
    // A grant counts up from here, so fewer than none would leave a granted pack unowned.
    purchaseCount.keepWithin(0, std::numeric_limits<int>::max());
}

void IapPack::onPurchase() {
    purchaseCount.setValue(Amount::sum(purchaseCount.value(), 1));
    if (data->Ad) Config::SetRemoveAd();
    grant(Currency::Type::Money, data->Money);
    grant(Currency::Type::Diamond, data->Diamond);
    GameData::instance->checkAdVisible();
    saveAndCommit();
}

IapGroup::IapGroup(int id) : FunData(id) {
    for (const IapData& record : JsonData::instance->iap) dataGroup.add<IapPack>(record);
}

bool IapGroup::isPurchased(IAP_ID pack) const {
    const IapPack* found = getPack(pack);
    return found && found->isPurchased();
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(IapPack::buttonPos);

}  // namespace ringlight
