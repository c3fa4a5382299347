#include "data/heroes/hero_config.h"

#include <cwchar>
#include <locale>

#include "data/unique_save_key.h"

namespace Dumbwaiter {
namespace {

std::string LettersAndDigitsOf(std::string_view text) {
    const std::locale unicode("C.UTF-8");
    const auto& decoder = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(unicode);
    std::string kept;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        const char* const first = next;
        std::mbstate_t state{};
        wchar_t character = 0;
        wchar_t* written = nullptr;
        decoder.in(state, first, end, next, &character, &character + 1, written);
        if (next == first) {
            ++next;
        } else if (std::isalnum(character, unicode)) {
            kept.append(first, next);
        }
    }
    return kept;
}

}  // namespace

void HeroConfig::UpgradeValuePair::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("Values", Values);
}

void HeroConfig::Describe(Fields& fields) {
    EntityConfig::Describe(fields);
    fields.Required("SaveKey", SaveKey);
    fields.Required("DisplayName", DisplayName);
    fields.Optional("HeroDescription", HeroDescription);
    fields.Optional("UnlockAtStage", UnlockAtStage);
    fields.Required("Icon", Icon);
    fields.Optional("WeaponType", WeaponType);
    fields.Optional("HandUsage", HandUsage);
    fields.Optional("BodyOffset", BodyOffset);
    fields.Optional("LeftHandSlotOffset", LeftHandSlotOffset);
    fields.Optional("LeftHandSlotAngle", LeftHandSlotAngle);
    fields.Optional("RightHandSlotOffset", RightHandSlotOffset);
    fields.Optional("RightHandSlotAngle", RightHandSlotAngle);
    fields.Required("Head", Head);
    fields.Required("Body", Body);
    fields.Required("LeftHand", LeftHand);
    fields.Required("RightHand", RightHand);
    fields.Required("UpgradeCosts", UpgradeCosts);
    fields.Optional("UpgradeValues", UpgradeValues);
    fields.Check("SaveKey", "must not be empty or hold \"_\"",
                 [this] { return !SaveKey.empty() && SaveKey.find('_') == std::string::npos; });
    fields.Check("SaveKey", "another hero has the same key", [this] { return HasUniqueSaveKey(*this); });
}

const HeroUpgradeValues* HeroConfig::GetUpgradeValues(HeroUpgradeType type) const {
    for (const UpgradeValuePair& pair : UpgradeValues) {
        if (pair.Type == type) return pair.Values;
    }
    return nullptr;
}

int HeroConfig::GetUpgradeBonus(HeroUpgradeType type, int level) const {
    const HeroUpgradeValues* table = GetUpgradeValues(type);
    return table ? table->GetValue(level) : 0;
}

void HeroConfig::OnSaveIdReferenceChanged() {
    SaveKey = LettersAndDigitsOf(DisplayName);
}

}  // namespace Dumbwaiter
