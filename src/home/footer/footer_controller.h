#pragma once

#include "corvane/essentials/base/serialized_dictionary.h"
#include "corvane/essentials/base/singleton.h"
#include "home/footer/footer_button.h"

namespace Dumbwaiter::Home {

/// The tab bar of the home scene. Its dots show the state at the last change of tab.
class FooterController final : public Singleton<FooterController> {
public:
    /// A tab is labelled with its member's name.
    enum class Type { Home, Collection, Heroes };

    friend constexpr auto EnumEntries(Type) {
        return Engine::EnumTable<Type>(
            {{"Home", Type::Home}, {"Collection", Type::Collection}, {"Heroes", Type::Heroes}});
    }

    using FooterButtonDictionary = SerializedDictionary<Type, Handle<FooterButton>>;

    void Describe(Fields& fields) override;

    /// Opens that tab and marks what it shows as seen. Throws `std::out_of_range` for an undeclared type.
    void ClickFooter(Type type);
    /// Locks the tab if the player has not reached its level.
    static void CheckFooterLocked(FooterButton& button);
    /// Refreshes both dots and the bar's layout.
    void RearrangeFooterButtons();

    void CheckNotifications(Type type, bool show);
    void CheckCollectionNotification();
    void CheckHeroesNotification();

    FooterButtonDictionary FooterButtons;

private:
    void OnFirstFrame() override;
    void OnTap(Type type);
};

}  // namespace Dumbwaiter::Home
