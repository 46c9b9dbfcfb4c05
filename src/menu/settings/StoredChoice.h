#pragma once
//   { "type": "StoredChoice", "key": "GraphicHighLow", "value": 1,
//     "chosenSprite": "buttonGreen", "otherSprite": "buttonGray" }
// One button of a stored choice (graphics level, battery saver): its image
// shows chosenSprite while the integer stored under `key` equals `value`, and
// otherSprite otherwise, checked every frame so a press elsewhere shows at once.
// `defaultValue` is what an absent key reads as. `Choose` stores `value` with
// the interface click, for choices no navigator operation stores.
#include <string>

#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class StoredChoice : public rl::Component {
    RL_COMPONENT(StoredChoice)
public:
    std::string key;
    int value = 1;
    int defaultValue = 0;
    std::string chosenSprite = "buttonGreen";
    std::string otherSprite = "buttonGray";

    bool isChosen() const;
    void Choose();
    void Refresh();

    static void reflect(rl::TypeBuilder<StoredChoice>& t);

protected:
    void onEnable() override { Refresh(); }
    void onUpdate() override { Refresh(); }
};

} // namespace ridgeline
