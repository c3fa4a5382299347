#pragma once

#include <string>
#include <vector>

#include "corvane/essentials/base/serialized_dictionary.h"
#include "general/currency_keys.h"
#include "general/top_bar/currency.h"

namespace Dumbwaiter {

using CurrencyDictionary = SerializedDictionary<std::string, Handle<Currency>>;

/// Shows the player's money: the soft currency at home, the run's currency in a fight. It refreshes itself
/// whenever `SaveHandler::UpdateCurrencyUI` asks.
class TopBarController final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateAllCurrency();
    /// Shows what belongs to the active scene and hides the rest.
    void UpdateInterface();
    /// Shows, animates and stores an amount. A key without a counter is not even stored.
    void SetCurrency(const std::string& key, int value);

    /// Null for a key without a counter.
    Currency* FindCounter(const std::string& key) const;

    CurrencyDictionary currencies;

private:
    void OnCreate() override;

    /// Shown only in a fight.
    std::vector<Handle<SceneObject>> inGameObjects;
};

}  // namespace Dumbwaiter
