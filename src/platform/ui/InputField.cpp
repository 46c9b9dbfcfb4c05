/*
 * Edits the text of an input field and tells listeners about it. Typed input passes a
 * per-character filter, while setText applies only the length limit; both, like deleteBack, end in
 * changed() when the text differs. Each event runs the content listeners first, then the code
 * listeners. updateVisuals separately copies the state to the Text and placeholder objects.
 */
#include "platform/ui/InputField.h"

#include "platform/render/Utf8.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(InputField)

namespace {

std::string encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += encodeUtf8(c);
    return out;
}

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

} // namespace

void InputField::reflect(TypeBuilder<InputField>& t) {
    reflectSelectable(t);
    t.field("text", &InputField::text)
        .field("characterLimit", &InputField::characterLimit)
        .field("contentType", &InputField::contentType)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .field("onSubmit", &InputField::onSubmit);
}

bool InputField::accepts(char32_t c, const std::u32string& current) const {
    if (c < 0x20 || c == 0x7F) return false; // control characters: one line only
    if (characterLimit > 0 && current.size() >= static_cast<std::size_t>(characterLimit)) return false;
    switch (contentType) {
        case ContentType::Standard: return true;
        case ContentType::IntegerNumber: return isDigit(c) || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            // "-1.5" passes: the minus comes first and there is one point. The minus in "1-" is
            // refused.
            return isDigit(c) || (c == '-' && current.empty()) || (c == '.' && current.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::changed() {
    // Listeners may destroy this field, so it is looked up again before the code listeners run.
    // The copied value gives both groups the same text even if one edits the field.
    const Ref<InputField> self(this);
    const std::string value = text;
    invokeListenersWithValue(onValueChanged, value);
    if (InputField* f = self.get()) f->changed_.invoke(value);
}

void InputField::setText(std::string value) {
    std::u32string kept;
    for (char32_t c : decodeUtf8(value)) {
        // The limit counts code points, not bytes.
        if (characterLimit > 0 && kept.size() >= static_cast<std::size_t>(characterLimit)) break;
        kept.push_back(c);
    }
    std::string next = characterLimit > 0 ? encode(kept) : std::move(value);
    // Setting the same text again is silent, which also stops a listener that sets it back from
    // recursing forever.
    if (next == text) return;
    text = std::move(next);
    changed();
}

void InputField::insert(std::string_view utf8) {
    std::u32string current = decodeUtf8(text);
    const std::size_t before = current.size();
    for (char32_t c : decodeUtf8(utf8)) {
        // Each check sees the characters accepted so far: "1.2.3" put into an empty DecimalNumber
        // field becomes "1.23".
        if (accepts(c, current)) current.push_back(c);
    }
    if (current.size() == before) return;
    text = encode(current);
    changed();
}

void InputField::deleteBack() {
    std::u32string current = decodeUtf8(text);
    if (current.empty()) return;
    // Removes one code point, so a letter with a separate combining accent takes two calls.
    current.pop_back();
    text = encode(current);
    changed();
}

void InputField::submit() {
    const Ref<InputField> self(this);
    const std::string value = text;
    invokeListenersWithValue(onSubmit, value);
    if (InputField* f = self.get()) f->submit_.invoke(value);
    // endEdit reads the text afresh, so its listeners see edits made by the submit listeners.
    if (InputField* f = self.get()) f->endEdit();
}

void InputField::endEdit() {
    const Ref<InputField> self(this);
    const std::string value = text;
    invokeListenersWithValue(onEndEdit, value);
    if (InputField* f = self.get()) f->endEdit_.invoke(value);
}

void InputField::updateVisuals() {
    if (Text* t = textComponent.get()) {
        if (t->text != text) t->text = text;
    }
    if (GameObject* p = placeholder.get()) {
        // An empty field hides its placeholder while focused.
        const bool show = text.empty() && !focused_;
        if (p->activeSelf() != show) p->setActive(show);
    }
}

} // namespace rl::ui
