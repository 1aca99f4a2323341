// A wallet: the player's own, or a loose one that stands for a price or a reward.
#pragma once

#include "framework/data/values.h"

namespace ringlight {

class Currency : public int64Array {
public:
    /// The positions in the saved list. `Exp` is the experience of the current stream day.
    enum class Type { Sub, Money, Diamond, Exp, Ticket };

    explicit Currency(int id) : int64Array(id) {}
    /// A loose wallet, as in `wallet.purchase({Currency::Type::Money, price})`.
    Currency(Type type, std::int64_t amount);

    /// A shared loose wallet, emptied each time it is asked for.
    static Currency& zero();

    std::int64_t get(Type type) const { return getValueAt(static_cast<int>(type)); }
    std::int64_t sum() const;

    // On the main wallet, these two announce the change and commit the save.
    Currency& set(Type type, std::int64_t v);
    /// What the player earns this way counts towards quests, milestones and the day's total.
    void add(Type type, std::int64_t v);

    // These announce the change but do not commit.
    void addValue(const Currency& reward, int sign);
    void acquire(const Currency& reward) { addValue(reward, +1); }
    /// False, and nothing changes, when the wallet cannot pay.
    bool purchase(const Currency& cost);

    /// -1 when any entry falls short of the cost, 0 when all are equal to it, else 1.
    int compare(const Currency& cost) const;
    bool canPurchase(const Currency& cost) const { return compare(cost) >= 0; }

    void checkClaimableSubReward();

    bool isMain = false;
    bool hasClaimableSubReward = false;

protected:
    /// A wallet holds no debt, so a stored negative amount is damage.
    std::int64_t parse(std::string_view s) override;

private:
    void write(Type type, std::int64_t v);
};

}  // namespace ringlight
