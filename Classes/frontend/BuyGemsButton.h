#pragma once
// One card of the gem panel: a picture with its title and amount, and a button with a caption whose
// touches go to the panel's callback.
#include <string>

#include "engine/ui/Button.h"

class BuyGemsButton : public engine::Button {
public:
    static BuyGemsButton* create(const std::string& picture, const std::string& title, const std::string& caption,
                                 const std::string& name, int amount, const TouchEventCallback& callback);
    virtual bool init(const std::string& picture, const std::string& title, const std::string& caption,
                      const std::string& name, int amount, const TouchEventCallback& callback);

    engine::Button* getCardButton() const { return cardButton; }

protected:
    BuyGemsButton() = default;
    using engine::Button::init;

private:
    // A descendant of this card.
    engine::Button* cardButton = nullptr;
};
