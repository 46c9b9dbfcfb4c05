#pragma once
// A one-line text entry. It is focused while it is the world's selected
// object: typed text goes in at the end (within characterLimit code points,
// 0 = no limit, filtered by contentType), backspace removes the last
// character, Enter submits (onSubmit, then onEndEdit) and focus ends;
// losing the selection or Escape ends editing (onEndEdit only). The text is
// shown by `textComponent`; `placeholder` is shown while the text is empty
// and the field is not focused. Listeners without an argument receive the text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Listener.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCallbacks.h"

namespace rl::ui {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
RL_ENUM(ContentType, {{"Standard", ContentType::Standard},
                      {"IntegerNumber", ContentType::IntegerNumber},
                      {"DecimalNumber", ContentType::DecimalNumber},
                      {"Alphanumeric", ContentType::Alphanumeric}})

class InputField final : public Selectable {
    RL_COMPONENT(InputField)
public:
    using TextListener = std::function<void(const std::string&)>;

    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    std::vector<Listener> onValueChanged;
    std::vector<Listener> onEndEdit;
    std::vector<Listener> onSubmit;

    // Replaces the text (trimmed to the limit); value-changed listeners run on a change.
    void setText(std::string value);
    // Appends what the filter and the limit allow; value-changed listeners run on a change.
    void insert(std::string_view utf8);
    void deleteBack();
    void submit();  // onSubmit, then onEndEdit
    void endEdit(); // onEndEdit

    bool isFocused() const { return focused_; }
    void setFocused(bool focused) { focused_ = focused; }

    int addValueChangedListener(TextListener fn, const Component* owner = nullptr) {
        return changed_.add(std::move(fn), owner);
    }
    int addEndEditListener(TextListener fn, const Component* owner = nullptr) { return endEdit_.add(std::move(fn), owner); }
    int addSubmitListener(TextListener fn, const Component* owner = nullptr) { return submit_.add(std::move(fn), owner); }
    void removeAllListeners() {
        changed_.clear();
        endEdit_.clear();
        submit_.clear();
    }

    // Copies the text to the text component and shows or hides the placeholder.
    void updateVisuals();

    static void reflect(TypeBuilder<InputField>& t);
    void attach(UiParts& parts) override {
        if (!parts.input) parts.input = this;
        attachSelectable(parts);
    }

private:
    bool accepts(char32_t c, const std::u32string& current) const;
    void changed();

    bool focused_ = false;
    CallbackList<const std::string&> changed_;
    CallbackList<const std::string&> endEdit_;
    CallbackList<const std::string&> submit_;
};

} // namespace rl::ui
